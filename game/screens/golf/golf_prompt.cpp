// Prompts and what their yes does.
#include "game/screens/golf/golf_prompt.h"

#include "game/golf/round/round_flow.h"
#include "game/golf/round/shot_state.h"
#include "game/screens/golf/golf_paint.h"
#include "game/screens/golf/golf_round_hooks.h"
#include "game/screens/golf/golf_state.h"
#include "game/services/screen_table.h"
#include "platform/ce/msgbox.h"
#include "platform/ce/trace.h"

namespace {

// Yes spans x 50 to 110 and No x 130 to 190, both from y 150 to 172, inside the box.
constexpr int kBoxLeft = 40, kBoxTop = 120, kBoxRight = 200, kBoxBottom = 180;
constexpr int kYesLeft = 50, kNoLeft = 130, kButtonTop = 150, kButtonWidth = 60, kButtonHeight = 22;

// Any state other than the first three gets the exit question; OpenPrompt only admits the states
// from the mulligan prompt to the exit prompt.
const char* Question(ShotState s) {
  switch (s) {
    case ShotState::MulliganPrompt:
      return "Take a mulligan?";
    case ShotState::SavePrompt:
      return "Save the game?";
    case ShotState::MainMenuPrompt:
      return "Back to the main menu?";
    default:
      return "Exit the game?";
  }
}

void Answer(bool yes) {
  RoundState& r = Golf.round;
  // The prompt is captured before ReturnFromPrompt, so the switch below still knows which question
  // was answered.
  const ShotState prompt = r.game.shot;
  Golf.prompt = false;
  ReturnFromPrompt(&r);
  if (!yes) return;
  switch (prompt) {
    case ShotState::MulliganPrompt:
      // Only while aiming: a mulligan during a shot would lose it.
      if (r.game.shot == ShotState::Aiming && MulliganAccepted(&r)) Golf.viewValid = false;
      break;
    case ShotState::SavePrompt:
      // The saved banner shows for kBannerFrames frames only when SaveRound succeeds.
      if (SaveRound(r)) Golf.savedMessageFrames = kBannerFrames;
      break;
    case ShotState::MainMenuPrompt:
      SwitchScreen(kScreenTitle, kSwitchPlain);
      break;
    case ShotState::ExitPrompt:
      SwitchScreen(kScreenQuit, kSwitchPush);
      break;
    default:
      break;
  }
}

// Half-open: a point on the right or bottom edge is outside the button.
bool In(int x, int y, int left, int top) {
  return x >= left && x < left + kButtonWidth && y >= top && y < top + kButtonHeight;
}

}  // namespace

void OpenPrompt(ShotState prompt) {
  // The range test relies on the prompt states lying together, mulligan first and exit last, in
  // ShotState's order.
  if (prompt < ShotState::MulliganPrompt || prompt > ShotState::ExitPrompt) return;
  EnterShotState(&Golf.round, prompt);
  Golf.prompt = true;
}

void PromptInput(int x, int y, bool down) {
  // Only a lift answers; a lift outside both buttons leaves the prompt open.
  if (down) return;
  if (In(x, y, kYesLeft, kButtonTop))
    Answer(true);
  else if (In(x, y, kNoLeft, kButtonTop))
    Answer(false);
}

void DrawPrompt(uint16_t* dest) {
  if (!Golf.prompt) return;
  FillBox(dest, kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, 0x0000);
  FrameBox(dest, kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, 0xFFFF);
  TextCentred(dest, 120, kBoxTop + 8, 0xFFE0, Question(Golf.round.game.shot));
  FillBox(dest, kYesLeft, kButtonTop, kYesLeft + kButtonWidth, kButtonTop + kButtonHeight, 0x2945);
  FillBox(dest, kNoLeft, kButtonTop, kNoLeft + kButtonWidth, kButtonTop + kButtonHeight, 0x2945);
  TextCentred(dest, kYesLeft + kButtonWidth / 2, kButtonTop + 4, 0xFFFF, " Yes ");
  TextCentred(dest, kNoLeft + kButtonWidth / 2, kButtonTop + 4, 0xFFFF, " No ");
}

void AnswerFailedLoad() {
  RoundState& r = Golf.round;
  const int answer = Golf.loadAnswer;
  // The answer is cleared at once, so each one acts on a single call; 0 means none has come yet
  // and does nothing.
  Golf.loadAnswer = 0;
  if (!r.loadFailed || r.game.roundOver || answer == ce::IDABORT) return;
  if (answer == ce::IDRETRY) {
    ce::Trace("hole %d: load tried again", r.game.hole);
    RetryHole(&r);
  } else if (answer != 0) {
    ce::Trace("hole %d: load ignored, hole left unplayed", r.game.hole);
    SkipHole(&r);
  }
}
