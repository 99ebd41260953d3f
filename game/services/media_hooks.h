// The media the shell holds for the whole run: the sound mixer, the sound
// block, the two bitmap fonts and the GDI surface. Each start-up step is one
// call here; a piece that cannot be had is left out and start-up goes on.
#pragma once

#include <cstdint>

#include "game/media/font/bitmap_font.h"
#include "game/media/picture/dib_surface.h"
#include "platform/ce/window/window.h"

struct ShellMedia {
  // "teeline2dat\sound\sound.blk", kept until exit; null when absent.
  uint8_t* soundBlock = nullptr;
  uint32_t soundBlockSize = 0;
  // "default13.fnt" and "Verdana.fnt", loaded at start (empty when missing).
  BitmapFont* defaultFont = nullptr;
  BitmapFont* verdanaFont = nullptr;
  // The 240 x 320, 16-bit surface where GDI draws (text entry, pause
  // picture); null when it could not be made.
  DibSurface* gdiSurface = nullptr;
};

// Held for the whole run and shared by every screen.
extern ShellMedia Media;

// Starts the mixer: 8 bits, 11025 samples a second, 1000 ms blocks, a
// 10000 ms ring, 4 channels. Also points ScreenTable.stopChannel at the mixer.
void StartShellSound(ce::HINSTANCE instance, ce::HWND window);
// The 240 x 320, 16-bit GDI surface compatible with the window's DC.
void CreateGdiSurface(ce::HWND window);
void ExtractSoundBlock(const char* dataFilePath);
// "default13.fnt" and "Verdana.fnt" next to the data file.
void LoadShellFonts(const char* dataDir);

// The GDI surface's drawing context and pixels; null without the surface.
ce::HDC GdiSurfaceDC();
void CopyToGdiSurface(const uint16_t* pixels);

void ReleaseGdiSurface();
// Stops the mixer before the block its channels play from is freed.
void StopShellSound();
void FreeSoundBlock();
void ReleaseShellFonts();
