#include "game/shell/media_hooks.h"

#include <cstdlib>

uint8_t* SoundBlock = nullptr;

// This build of the game has no mixer, data archive reader, bitmap fonts or
// DIB surfaces yet: every step below is the place their calls go, and does
// nothing meanwhile, as on a device where the pieces are missing.

void StartShellSound(ce::HINSTANCE, ce::HWND) {}

void CreateGdiSurface(ce::HWND) {}

void ExtractSoundBlock(const char*) { SoundBlock = nullptr; }

void LoadShellFonts(const char*) {}

ce::HDC GdiSurfaceDC() { return nullptr; }

void CopyToGdiSurface(const uint16_t*) {}

void ReleaseGdiSurface() {}

void StopShellSound() {}

void FreeSoundBlock() {
    std::free(SoundBlock);
    SoundBlock = nullptr;
}

void ReleaseShellFonts() {}
