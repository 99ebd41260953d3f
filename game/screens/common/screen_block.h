// A screen's block of the data file: extracted when the screen is entered,
// its pictures found by name, freed when the screen is left; and the
// screens' sounds, played from the shell's sound block.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/media/picture/picture.h"

struct ScreenBlock {
  uint8_t* data;  // null when the block could not be extracted
  uint32_t size;
};

// Extracts `member` from the data file (App.dataFilePath); an absent data file
// or member leaves the block empty, and its pictures are simply not drawn.
void LoadScreenBlock(ScreenBlock* block, const char* member);
// Tolerates a block that was never extracted.
void FreeScreenBlock(ScreenBlock* block);

// A ".lle" picture of the block, checked; null when absent or damaged.
const Picture* BlockPicture(const ScreenBlock& block, const char* name);
// A ".raw" picture (its 4-byte header included) and the bytes it may use.
const uint8_t* BlockRaw(const ScreenBlock& block, const char* name, size_t* bytes);

// Plays a sound of the shell's sound block on a mixer channel.
void PlayScreenSound(const char* name, int channel, bool loop);
