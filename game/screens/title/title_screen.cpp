/*
 * Runs the title screen: TitleEnter loads the button and start blocks, finds the pictures, places
 * the four buttons and starts the looping title sound, and each TitleFrame polls input with an
 * empty message before drawing. A stylus press gives a button, or the Rankings or Replays corner,
 * its pressed look; the release acts on what lies under the release point: a new round or practice
 * by way of player selection, resume into the golf screen, quit, rankings or replays. TitleLeave
 * frees both blocks and zeroes the state.
 */
#include "game/screens/title/title_screen.h"

#include "game/media/font/bitmap_font.h"
#include "game/records/resume/saved_game.h"
#include "game/records/setup/round_setup.h"
#include "game/screens/common/screen_block.h"
#include "game/screens/common/screen_display.h"
#include "game/screens/controls/sprite_button.h"
#include "game/screens/title/title_animation.h"
#include "game/services/app_state.h"
#include "game/services/display.h"
#include "game/services/media_hooks.h"
#include "game/services/pacing.h"
#include "platform/ce/clock.h"

namespace {

// Each enumerator is the index into kButtonPlaces and Title.button; kTitleButtons is their count.
enum TitleButton { kNewRound, kQuit, kPractice, kResume, kTitleButtons };

struct ButtonPlace {
  int left, top;
  const char* normal;
  const char* pressed;
};
// In hit order: new round, quit, practice, resume.
constexpr ButtonPlace kButtonPlaces[kTitleButtons] = {
    {90, 277, "newrnd_n.lle", "newrnd_s.lle"},
    {167, 299, "quit_n.lle", "quit_s.lle"},
    {90, 299, "prac_n.lle", "prac_s.lle"},
    {167, 277, "resume_n.lle", "resume_s.lle"},
};

// The corner left of the buttons that opens the rankings.
constexpr int kRankingsLeft = 0, kRankingsTop = 280, kRankingsRight = 86, kRankingsBottom = 303;
// Above it, the corner that opens the kept replays.
constexpr int kReplaysTop = 257;

constexpr uint16_t kBlack = 0x0000;
constexpr uint16_t kWhite = 0xFFFF;
constexpr uint16_t kPressedYellow = 0xFFE0;
constexpr int kTitleSoundChannel = 3;

struct TitleState {
  ScreenBlock buttons;
  ScreenBlock start;
  // Found in the start block by TitleEnter; TitleLeave frees the blocks and then zeroes these
  // pointers with the rest of Title.
  const uint8_t* background;
  size_t backgroundBytes;
  const Picture* logo;
  const Picture* ws;
  const Picture* bs;
  const Picture* feel;
  SpriteButton button[kTitleButtons];
  bool rankingsPressed;  // the stylus went down on "Rankings" and is still down
  bool replaysPressed;   // the same for "Replays"
  TitleAnimation animation;
};

TitleState Title = {};

void ReleaseAll() {
  for (SpriteButton& b : Title.button) SetPressed(&b, false);
  Title.rankingsPressed = false;
  Title.replaysPressed = false;
}

bool OnRankings(int x, int y) {
  return x >= kRankingsLeft && x < kRankingsRight && y >= kRankingsTop && y < kRankingsBottom;
}

// Replays covers rows 257 to 279 and Rankings 280 to 302 over the same columns 0 to 85, so no
// point lies in both.
bool OnReplays(int x, int y) { return x >= kRankingsLeft && x < kRankingsRight && y >= kReplaysTop && y < kRankingsTop; }

// The first visible button in enum order whose HitTest holds wins.
int HitButton(int x, int y) {
  for (int i = 0; i < kTitleButtons; ++i)
    if (Title.button[i].visible && HitTest(&Title.button[i], x, y)) return i;
  return -1;
}

// SelectEnter reads the practice flag, so it has to be set before the switch.
void StartRound(uint32_t practice) {
  RoundSetupValues.practice = practice;
  SwitchScreen(kScreenPlayerSelect, kSwitchPlain);
}

// Acts on the button under the release point, whichever control the press was on.
void Release(int x, int y) {
  switch (HitButton(x, y)) {
    case kNewRound:
      StartRound(0);
      return;
    case kPractice:
      StartRound(1);
      return;
    case kQuit:
      SwitchScreen(kScreenQuit, kSwitchPlain);
      return;
    case kResume:
      // The look is cleared here because without a saved game the screen stays.
      SetPressed(&Title.button[kResume], false);
      // Only a whole saved game whose course is still there resumes.
      if (SavedGameExists(0)) {
        RoundSetupValues.resume = 1;
        SwitchScreen(kScreenGolf, kSwitchPlain);
      }
      return;
    default:
      // A release off every button clears all pressed looks, then the corners are checked by the
      // release point alone.
      ReleaseAll();
      if (OnRankings(x, y)) SwitchScreen(kScreenRanking, kSwitchPlain);
      if (OnReplays(x, y)) SwitchScreen(kScreenReplays, kSwitchPlain);
  }
}

// Back to front: background, banners, buttons, logo and its line, the two feel copies, then the
// labels.
void DrawTitle(uint16_t* dest) {
  if (Title.background != nullptr) DrawRawPicture(dest, Title.background, Title.backgroundBytes);
  TitleAnimation& a = Title.animation;
  DrawPictureBlended(dest, static_cast<int>(a.wsX), 10, Title.ws);
  DrawPictureBlended(dest, static_cast<int>(a.bsX), 11, Title.bs);
  for (const SpriteButton& b : Title.button) DrawSpriteButton(&b, dest);

  // The position is taken before the step, so the first frame draws the logo at the curve's start
  // (260, -20).
  AdvanceLogo(&a);
  const int logoX = static_cast<int>(a.logoX);
  const int logoY = static_cast<int>(a.logoY);
  DrawPicture(dest, logoX, logoY, Title.logo);
  if (Media.defaultFont != nullptr)
    DrawString(Media.defaultFont, dest, logoX + 45, logoY + 95, kBlack, "Tee off anywhere!");

  DrawPictureBlended(dest, 0, static_cast<int>(a.feelY[0]), Title.feel);
  DrawPictureBlended(dest, 0, static_cast<int>(a.feelY[1]), Title.feel);
  AdvanceFeel(&a);
  // The banners slide in on the first frame only.
  a.wsX = 20.0f;
  a.bsX = 20.0f;
  if (Media.defaultFont != nullptr) DrawString(Media.defaultFont, dest, 4, 306, kWhite, "1.01");
  if (Media.defaultFont != nullptr)
    DrawString(Media.defaultFont, dest, 4, kRankingsTop + 6, Title.rankingsPressed ? kPressedYellow : kWhite,
               "Rankings");
  if (Media.defaultFont != nullptr)
    DrawString(Media.defaultFont, dest, 4, kReplaysTop + 6, Title.replaysPressed ? kPressedYellow : kWhite, "Replays");
}

}  // namespace

void TitleEnter() {
  ClearRoundTables();
  LoadScreenBlock(&Title.buttons, "teeline2dat\\button\\button.blk");
  LoadScreenBlock(&Title.start, "teeline2dat\\start\\start.blk");
  Title.background = BlockRaw(Title.start, "teeline2.raw", &Title.backgroundBytes);
  Title.logo = BlockPicture(Title.start, "logo.lle");
  Title.ws = BlockPicture(Title.start, "ws.lle");
  Title.bs = BlockPicture(Title.start, "bs.lle");
  Title.feel = BlockPicture(Title.start, "feel.lle");
  for (int i = 0; i < kTitleButtons; ++i) {
    const ButtonPlace& place = kButtonPlaces[i];
    InitSpriteButton(&Title.button[i], place.left, place.top, BlockPicture(Title.buttons, place.normal),
                     BlockPicture(Title.buttons, place.pressed));
  }
  StartTitleAnimation(&Title.animation);
  PlayScreenSound("start.wav", kTitleSoundChannel, true);
  // Cleared on entry so that only the Resume button sets it.
  RoundSetupValues.resume = 0;
  Display.lastPresentTick = ce::GetTickCount();
}

void TitleLeave() {
  FreeScreenBlock(&Title.buttons);
  FreeScreenBlock(&Title.start);
  // TitleEnter never resets Title, so this zeroing is what clears the pressed flags before the
  // next entry.
  Title = {};
}

void TitleInput(StylusPos point, int32_t, ce::UINT message) {
  PollKeys();
  ReadStylusPoint();
  // Releasing the device's left key quits before any stylus message is looked at.
  if (KeyState(DeviceLeftKey()) == kKeyReleased) {
    SwitchScreen(kScreenQuit, kSwitchPlain);
    return;
  }
  if (message == ce::WM_LBUTTONDOWN) {
    const int hit = HitButton(point.x, point.y);
    if (hit >= 0) {
      PlayScreenSound("tick_8.wav", 0, false);
      TogglePressed(&Title.button[hit]);
    } else if (OnRankings(point.x, point.y)) {  // pressed like a button: it ticks and lights up
      PlayScreenSound("tick_8.wav", 0, false);
      Title.rankingsPressed = true;
    } else if (OnReplays(point.x, point.y)) {
      PlayScreenSound("tick_8.wav", 0, false);
      Title.replaysPressed = true;
    }
  } else if (message == ce::WM_LBUTTONUP) {
    Release(point.x, point.y);
  }
}

void TitleFrame() {
  // Message 0 matches neither stylus branch; the call still polls the keys each frame.
  TitleInput({0, 0}, 0, 0);
  // A switch made by the input, such as quitting by key, leaves nothing to draw here.
  if (ScreenTable.current != kScreenTitle || ScreenBackBuffer() == nullptr) return;
  DrawTitle(ScreenBackBuffer());
  PresentPaced();
}
