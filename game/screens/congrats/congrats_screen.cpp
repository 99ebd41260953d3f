/*
 * Shows the round's closing picture from the congratulation block and waits for a tap to go back
 * to the title. Enter loads the block, takes the raw picture, fills a round card from
 * RoundCardSource and ranks its players. Each frame copies the picture into the back buffer and
 * presents. Leave frees the block, and the file-level state is cleared with it so that the picture
 * pointer never outlives the block.
 */
#include "game/screens/congrats/congrats_screen.h"

#include "game/screens/common/screen_block.h"
#include "game/screens/common/screen_display.h"
#include "game/screens/scoreboard/round_link.h"
#include "game/services/pacing.h"
#include "platform/ce/trace.h"

namespace {

// One record shared by all four handlers; zero-initialized means no block and no picture.
struct CongratsState {
  ScreenBlock block;
  const uint8_t* picture;
  size_t pictureBytes;
};

CongratsState Congrats = {};

}  // namespace

void CongratsEnter() {
  // Freeing before the reset means an Enter that follows another Enter without a Leave still
  // releases the earlier block.
  FreeScreenBlock(&Congrats.block);
  Congrats = {};
  LoadScreenBlock(&Congrats.block, "teeline2dat\\congraturation\\congraturation.blk");
  Congrats.picture = BlockRaw(Congrats.block, "congry.raw", &Congrats.pictureBytes);
  RoundCard card = {};
  // With no source set, the card stays zeroed and the players are ranked from that empty card.
  if (RoundCardSource != nullptr) RoundCardSource(&card);
  RankRoundPlayers(card.players);
  ce::Trace("congratulation shown");
}

void CongratsLeave() {
  FreeScreenBlock(&Congrats.block);
  Congrats = {};
}

void CongratsInput(StylusPos, int32_t, ce::UINT message) {
  // Keys and stylus are polled for every message; only the lift ends the screen.
  PollKeys();
  ReadStylusPoint();
  if (message != ce::WM_LBUTTONUP) return;
  ce::Trace("congratulation done");
  SwitchScreen(kScreenTitle, kSwitchPlain);
  // The round is over: nothing reads it any more until a new one loads.
  RoundCardSource = ReadNoRound;
}

void CongratsFrame() {
  uint16_t* dest = ScreenBackBuffer();
  // Without a back buffer the frame draws nothing and is not presented.
  if (dest == nullptr) return;
  if (Congrats.picture != nullptr) DrawRawPicture(dest, Congrats.picture, Congrats.pictureBytes);
  PresentPaced();
}
