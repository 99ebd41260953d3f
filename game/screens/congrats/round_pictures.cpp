/*
 * Loads the congratulation block once per call, decodes the closing picture and the button's two
 * looks onto a black ground, registers the fanfare, and frees the block again. The resulting
 * RoundPictures record serves as the image list behind ImageListSource through FindRoundPicture,
 * so it must outlive any button built from it.
 */
#include "game/screens/congrats/round_pictures.h"

#include <vector>

#include "game/screens/common/screen_block.h"
#include "platform/ce/resource.h"

namespace {

constexpr const char* kBlock = "teeline2dat\\congraturation\\congraturation.blk";
constexpr uint16_t kBlack = 0x0000;  // the dialogs' ground

// Resources stay valid for the whole run, so the fanfare is kept in a copy
// of its own once the block that held it is freed.
void RegisterFanfare(const ScreenBlock& block) {
  // The static copy lives for the whole run. Once it is filled, later loads skip registration. A
  // block without the wave leaves the copy empty, so the next load tries again.
  static std::vector<uint8_t> fanfare;
  if (!fanfare.empty()) return;
  size_t bytes = 0;
  const uint8_t* wave = BlockRaw(block, "fanfare.wav", &bytes);
  if (wave == nullptr || bytes == 0) return;
  fanfare.assign(wave, wave + bytes);
  ce::RegisterResource(u"WAVE", ce::MAKEINTRESOURCEW(kFanfareWave), fanfare.data(),
                       static_cast<ce::DWORD>(fanfare.size()));
}

}  // namespace

void LoadRoundPictures(RoundPictures* pictures) {
  ScreenBlock block = {};
  LoadScreenBlock(&block, kBlock);
  LoadPictureBitmap(&pictures->end, BlockPicture(block, "roundend.lle"), kBlack);
  LoadPictureBitmap(&pictures->button, BlockPicture(block, "namesok1.lle"), kBlack);
  LoadPictureBitmap(&pictures->buttonPressed, BlockPicture(block, "namesok2.lle"), kBlack);
  RegisterFanfare(block);
  FreeScreenBlock(&block);
}

void ReleaseRoundPictures(RoundPictures* pictures) {
  ReleaseBitmap(&pictures->end);
  ReleaseBitmap(&pictures->button);
  ReleaseBitmap(&pictures->buttonPressed);
}

GdiBitmap* FindRoundPicture(const void* list, uint32_t id) {
  // The look-up signature takes a const pointer, but buttons need mutable bitmaps, so the
  // constness is cast away.
  auto* pictures = const_cast<RoundPictures*>(static_cast<const RoundPictures*>(list));
  GdiBitmap* found = id == kRoundEndPicture             ? &pictures->end
                     : id == kNamesButtonPicture        ? &pictures->button
                     : id == kNamesButtonPressedPicture ? &pictures->buttonPressed
                                                        : nullptr;
  // Unloaded bitmaps give null, which makes the picture button fail and the names dialog fall back
  // to a plain button.
  return found != nullptr && found->bitmap != nullptr ? found : nullptr;
}
