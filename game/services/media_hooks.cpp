#include "game/services/media_hooks.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "game/media/archive/extract_member.h"
#include "game/media/sound/sound_mixer.h"
#include "game/services/display.h"
#include "game/services/screen_table.h"

uint8_t* SoundBlock = nullptr;
uint32_t SoundBlockSize = 0;
BitmapFont* DefaultFont = nullptr;
BitmapFont* VerdanaFont = nullptr;
DibSurface* GdiSurface = nullptr;

void StartShellSound(ce::HINSTANCE instance, ce::HWND window) {
  // A mixer that does not start leaves the game silent; stopping a
  // channel of a stopped mixer is harmless, so switches always may.
  StartSound(instance, window, 8, 11025, 1000, 10000, 4);
  StopChannelRoutine = StopChannel;
}

void CreateGdiSurface(ce::HWND window) {
  GdiSurface = new (std::nothrow) DibSurface;
  if (GdiSurface == nullptr) return;
  InitSurface(GdiSurface);
  ce::HDC dc = ce::GetDC(window);
  int made = CreateSurface(GdiSurface, dc, kScreenWidth, kScreenHeight, 16);
  ce::ReleaseDC(window, dc);
  if (!made) ReleaseGdiSurface();
}

void ExtractSoundBlock(const char* dataFilePath) {
  // A missing data file or member leaves the game silent, nothing more.
  SoundBlock = static_cast<uint8_t*>(ExtractMember(&SoundBlockSize, "teeline2dat\\sound\\sound.blk", dataFilePath, ""));
  if (SoundBlock == nullptr) SoundBlockSize = 0;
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
  DefaultFont = LoadShellFont(dataDir, "\\default13.fnt");
  VerdanaFont = LoadShellFont(dataDir, "\\Verdana.fnt");
}

ce::HDC GdiSurfaceDC() { return GdiSurface != nullptr ? GdiSurface->dc : nullptr; }

void CopyToGdiSurface(const uint16_t* pixels) {
  if (GdiSurface == nullptr || GdiSurface->bits == nullptr || pixels == nullptr) return;
  auto* rows = static_cast<uint8_t*>(GdiSurface->bits);
  for (int y = 0; y < kScreenHeight; ++y)
    std::memcpy(rows + static_cast<size_t>(y) * GdiSurface->stride, pixels + y * kScreenWidth, kScreenWidth * 2);
}

void ReleaseGdiSurface() {
  if (GdiSurface == nullptr) return;
  ReleaseSurface(GdiSurface);
  delete GdiSurface;
  GdiSurface = nullptr;
}

void StopShellSound() {
  StopSoundSystem();
  StopResourceWave();
}

void FreeSoundBlock() {
  std::free(SoundBlock);
  SoundBlock = nullptr;
  SoundBlockSize = 0;
}

void ReleaseShellFonts() {
  DestroyFont(DefaultFont);
  DestroyFont(VerdanaFont);
  DefaultFont = nullptr;
  VerdanaFont = nullptr;
}
