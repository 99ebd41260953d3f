#include "game/shell/media_hooks.h"

#include <cstdlib>

#include "game/media/archive/extract_member.h"

uint8_t* SoundBlock = nullptr;
uint32_t SoundBlockSize = 0;

// Steps whose piece this build of the game does not have yet (the mixer,
// the bitmap fonts, the DIB surface) are the place their calls go, and do
// nothing meanwhile, as on a device where the pieces are missing.

void StartShellSound(ce::HINSTANCE, ce::HWND) {}

void CreateGdiSurface(ce::HWND) {}

void ExtractSoundBlock(const char* dataFilePath) {
    // A missing data file or member leaves the game silent, nothing more.
    SoundBlock = static_cast<uint8_t*>(ExtractMember(&SoundBlockSize, "teeline2dat\\sound\\sound.blk", dataFilePath, ""));
    if (SoundBlock == nullptr) SoundBlockSize = 0;
}

void LoadShellFonts(const char*) {}

ce::HDC GdiSurfaceDC() { return nullptr; }

void CopyToGdiSurface(const uint16_t*) {}

void ReleaseGdiSurface() {}

void StopShellSound() {}

void FreeSoundBlock() {
    std::free(SoundBlock);
    SoundBlock = nullptr;
    SoundBlockSize = 0;
}

void ReleaseShellFonts() {}
