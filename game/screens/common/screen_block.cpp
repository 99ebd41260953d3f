/*
 * Extracts a screen's member of the data file into a ScreenBlock and finds its pictures and raw
 * entries by name, while sounds come from the shell's sound block instead. Each lookup checks for
 * a missing block or sound block first and then returns null or plays nothing.
 */
#include "game/screens/common/screen_block.h"

#include <cstdlib>

#include "game/media/archive/extract_member.h"
#include "game/media/block/data_block.h"
#include "game/media/sound/sound_mixer.h"
#include "game/services/app_state.h"
#include "game/services/media_hooks.h"

void LoadScreenBlock(ScreenBlock* block, const char* member) {
  block->data = static_cast<uint8_t*>(ExtractMember(&block->size, member, App.dataFilePath, ""));
  // A failed extract also zeroes size, so the empty block stays consistent.
  if (block->data == nullptr) block->size = 0;
}

void FreeScreenBlock(ScreenBlock* block) {
  std::free(block->data);
  block->data = nullptr;
  block->size = 0;
}

const Picture* BlockPicture(const ScreenBlock& block, const char* name) {
  return block.data != nullptr ? FindPicture(block.data, block.size, name) : nullptr;
}

const uint8_t* BlockRaw(const ScreenBlock& block, const char* name, size_t* bytes) {
  *bytes = 0;
  if (block.data == nullptr) return nullptr;
  return FindInBlockSized(block.data, block.size, name, bytes);
}

void PlayScreenSound(const char* name, int channel, bool loop) {
  if (Media.soundBlock == nullptr) return;
  size_t bytes = 0;
  const uint8_t* sound = FindInBlockSized(Media.soundBlock, Media.soundBlockSize, name, &bytes);
  if (sound != nullptr) PlaySoundSized(sound, bytes, channel, false, loop);
}
