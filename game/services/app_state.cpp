#include "game/services/app_state.h"

#include <algorithm>
#include <cstring>

#include "game/services/settings.h"
#include "platform/ce/text.h"

AppState App;

namespace {

// Copies as much of text as fits, always terminated.
void CopyCut(char* dest, size_t size, const std::string& text) {
  size_t n = std::min(text.size(), size - 1);
  std::memcpy(dest, text.data(), n);
  dest[n] = '\0';
}

}  // namespace

void ReadGamePaths() {
  App.installDir = ReadInstallDir();
  // A directory too long for the buffers is cut off rather than overrun;
  // the files under it are then simply not found.
  std::string ansi = ce::WideToAnsi(App.installDir);
  CopyCut(App.dataDir, sizeof App.dataDir, ansi);
  CopyCut(App.dataFilePath, sizeof App.dataFilePath, std::string(App.dataDir) + "\\teeline2.dat");
}
