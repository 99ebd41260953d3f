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
    // A directory too long for the buffers is cut off rather than overrun;
    // the files under it are then simply not found.
    std::string ansi = ce::WideToAnsi(InstallDirW);
    std::snprintf(DataDir, sizeof DataDir, "%s", ansi.c_str());
    std::snprintf(DataFilePath, sizeof DataFilePath, "%s\\teeline2.dat", DataDir);
}
