#include "game/services/media_hooks.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "game/media/archive/extract_member.h"
#include "game/media/sound/sound_mixer.h"
#include "game/services/display.h"
#include "game/services/screen_table.h"

ShellMedia Media;

void StartShellSound(ce::HINSTANCE instance, ce::HWND window) {
  // A mixer that does not start leaves the game silent; stopping a
  // channel of a stopped mixer is harmless, so switches always may.
  StartSound(instance, window, 8, 11025, 1000, 10000, 4);
  ScreenTable.stopChannel = StopChannel;
}

void CreateGdiSurface(ce::HWND window) {
  Media.gdiSurface = new (std::nothrow) DibSurface;
  if (Media.gdiSurface == nullptr) return;
  InitSurface(Media.gdiSurface);
  ce::HDC dc = ce::GetDC(window);
  int made = CreateSurface(Media.gdiSurface, dc, kScreenWidth, kScreenHeight, 16);
  ce::ReleaseDC(window, dc);
  if (!made) ReleaseGdiSurface();
}

void ExtractSoundBlock(const char* dataFilePath) {
  // A missing data file or member leaves the game silent, nothing more.
  Media.soundBlock =
      static_cast<uint8_t*>(ExtractMember(&Media.soundBlockSize, "teeline2dat\\sound\\sound.blk", dataFilePath, ""));
  if (Media.soundBlock == nullptr) Media.soundBlockSize = 0;
}

namespace {

// A font that cannot be read stays loaded without glyphs: its text is
// simply not drawn.
BitmapFont* LoadShellFont(const char* dataDir, const char* file) {
  BitmapFont* font = CreateFont();
  if (font != nullptr) LoadFont(font, (std::string(dataDir) + file).c_str());
  return font;
}

}  // namespace

void LoadShellFonts(const char* dataDir) {
  Media.defaultFont = LoadShellFont(dataDir, "\\default13.fnt");
  Media.verdanaFont = LoadShellFont(dataDir, "\\Verdana.fnt");
}

ce::HDC GdiSurfaceDC() { return Media.gdiSurface != nullptr ? Media.gdiSurface->dc : nullptr; }

void CopyToGdiSurface(const uint16_t* pixels) {
  if (Media.gdiSurface == nullptr || Media.gdiSurface->bits == nullptr || pixels == nullptr) return;
  auto* rows = static_cast<uint8_t*>(Media.gdiSurface->bits);
  for (int y = 0; y < kScreenHeight; ++y)
    std::memcpy(rows + static_cast<size_t>(y) * Media.gdiSurface->stride, pixels + y * kScreenWidth, kScreenWidth * 2);
}

void ReleaseGdiSurface() {
  if (Media.gdiSurface == nullptr) return;
  ReleaseSurface(Media.gdiSurface);
  delete Media.gdiSurface;
  Media.gdiSurface = nullptr;
}

void StopShellSound() {
  StopSoundSystem();
  StopResourceWave();
}

void FreeSoundBlock() {
  std::free(Media.soundBlock);
  Media.soundBlock = nullptr;
  Media.soundBlockSize = 0;
}

void ReleaseShellFonts() {
  DestroyFont(Media.defaultFont);
  DestroyFont(Media.verdanaFont);
  Media.defaultFont = nullptr;
  Media.verdanaFont = nullptr;
}
