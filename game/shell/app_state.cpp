#include "game/shell/app_state.h"

#include <cstdio>

#include "game/shell/settings.h"

ce::HWND MainWindow = nullptr;
ce::HINSTANCE AppInstance = nullptr;
ce::HWND ErrorOwnerWindow = nullptr;
char DataDir[kPathBytes] = {};
char DataFilePath[kPathBytes] = {};
std::u16string InstallDirW;

void ReadGamePaths() {
    InstallDirW = ReadInstallDir();
    char ansi[kPathBytes] = {};
    int n = ce::WideCharToMultiByte(ce::CP_ACP, 0, InstallDirW.c_str(), -1, ansi, sizeof ansi - 1, nullptr,
                                    nullptr);
    if (n <= 0) ansi[0] = '\0';
    ansi[sizeof ansi - 1] = '\0';
    // A directory too long for the buffers is cut off rather than overrun;
    // the files under it are then simply not found.
    std::snprintf(DataDir, sizeof DataDir, "%s", ansi);
    std::snprintf(DataFilePath, sizeof DataFilePath, "%s\\teeline2.dat", DataDir);
}
