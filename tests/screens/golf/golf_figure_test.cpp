// The golfer figure's pose as the round goes on, and the picture each pose
// takes from the texture set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/golf/ball/clubs.h"
#include "game/media/hash/name_hash.h"
#include "game/screens/golf/golf_figure.h"

namespace {

// Round with player 0 (character model 2) aiming with `club`; every other field is
// value-initialised. Model 2 is why the idle cases below expect pose number 2.
RoundState Aiming(int club) {
  RoundState r{};
  r.game.currentPlayer = 0;
  r.game.players[0].characterModel = 2;
  r.game.shot = ShotState::Aiming;
  r.club = club;
  return r;
}

// Starts from Aiming with the putter only for the Putt animation, so putting cases hold the putter
// and swing cases club 0. It then sets the shot state, marks the ball launched, and records the
// animation, strength class and current step.
RoundState InShot(ShotState s, SwingAnimation animation, int strengthClass, int animPicture) {
  RoundState r = Aiming(animation == SwingAnimation::Putt ? kPutter : 0);
  r.game.shot = s;
  r.launched = true;
  r.animation = animation;
  r.strengthClass = strengthClass;
  r.animPicture = animPicture;
  return r;
}

// One expectation for ChooseFigurePose: `what` labels a failing case, and `aimingMs` is the clock
// passed as its second argument.
struct PoseCase {
  const char* what;
  RoundState round;
  uint32_t aimingMs;
  FigurePoseKind kind;
  int number;
};

// The cases fix the idle clock's timing: the address until 2999 ms, the model's idle pose from
// 3000 to 3699 ms, the address again at 3700, and the idle pose again at 6100. Class 1 maps step 3
// to picture 4, and steps past the sequence hold picture 7.
TEST(GolferFigure, ThePoseFollowsTheTurnTheSwingAndTheIdleClock) {
  const std::vector<PoseCase> cases = {
      {"aiming, first seconds", Aiming(0), 0, FigurePoseKind::Address, 0},
      {"aiming, just before 3 s", Aiming(0), 2999, FigurePoseKind::Address, 0},
      {"aiming at 3 s: idle pose of the model", Aiming(0), 3000, FigurePoseKind::Idle, 2},
      {"idle for 0.7 s", Aiming(0), 3699, FigurePoseKind::Idle, 2},
      {"after 0.7 s back to the address", Aiming(0), 3700, FigurePoseKind::Address, 0},
      {"again at 6 s", Aiming(0), 6100, FigurePoseKind::Idle, 2},
      {"no idle pose with the putter", Aiming(kPutter), 3000, FigurePoseKind::Putt, 0},
      {"swing class 0, third step", InShot(ShotState::Flight, SwingAnimation::Full, 0, 3), 0, FigurePoseKind::Swing, 3},
      {"swing class 1 leaves out picture 3", InShot(ShotState::Flight, SwingAnimation::Normal, 1, 3), 0,
       FigurePoseKind::Swing, 4},
      {"swing class 2, second step", InShot(ShotState::Flight, SwingAnimation::Normal, 2, 2), 0, FigurePoseKind::Swing,
       4},
      {"sequence over: follow-through held", InShot(ShotState::Flight, SwingAnimation::Normal, 2, 5), 0,
       FigurePoseKind::Swing, 7},
      {"follow-through through the message", InShot(ShotState::Message, SwingAnimation::Full, 0, 8), 0,
       FigurePoseKind::Swing, 7},
      {"putting stroke: back", InShot(ShotState::Flight, SwingAnimation::Putt, 0, 2), 0, FigurePoseKind::Putt, 1},
      {"putting stroke: finish held at hole out", InShot(ShotState::HoleOut, SwingAnimation::Putt, 0, 8), 0,
       FigurePoseKind::Putt, 3},
      {"swinging: the address, whatever the clock",
       [] {
         // Swinging with the clock at 3200, which would be idle time while aiming, still gives the
         // address.
         RoundState r = Aiming(0);
         r.game.shot = ShotState::Swinging;
         return r;
       }(),
       3200, FigurePoseKind::Address, 0},
  };
  // Each case is checked for both kind and number, and its label is streamed so a failure names
  // the case.
  for (const PoseCase& c : cases) {
    const FigurePose pose = ChooseFigurePose(c.round, c.aimingMs);
    EXPECT_EQ(pose.kind, c.kind) << c.what;
    EXPECT_EQ(pose.number, c.number) << c.what;
  }
}

TEST(GolferFigure, EachPoseFindsItsPictureAndAMissingOneFallsBack) {
  TextureTable t;
  const std::vector<std::string> names = {"mountain", "swing0", "swing1",      "swing2",      "swing3",
                                          "swing4",   "swing5", "swing6",      "putt0",       "putt1",
                                          "putt2",    "putt3",  "swing_turn1", "swing_turn2", "swing_turn3"};
  // Each name goes in under its NameHash, and `index` looks up the same hash, so the expectations
  // hold wherever each entry landed in the table.
  for (const std::string& n : names) TextureAdd(&t, NameHash(n.c_str()));
  auto index = [&](const char* n) { return TextureFind(t, NameHash(n)); };
  EXPECT_EQ(FigureTexture(t, {FigurePoseKind::Address, 0}), index("swing0"));
  EXPECT_EQ(FigureTexture(t, {FigurePoseKind::Swing, 5}), index("swing5"));
  EXPECT_EQ(FigureTexture(t, {FigurePoseKind::Swing, 7}), index("swing6"));  // the set's last picture
  EXPECT_EQ(FigureTexture(t, {FigurePoseKind::Putt, 2}), index("putt2"));
  EXPECT_EQ(FigureTexture(t, {FigurePoseKind::Idle, 3}), index("swing_turn3"));
  EXPECT_EQ(FigureTexture(t, {FigurePoseKind::Idle, 9}), index("swing0"));  // no such model: the address
  // With nothing to fall back to, the lookup gives -1.
  EXPECT_EQ(FigureTexture(TextureTable{}, {FigurePoseKind::Swing, 3}), -1);
}

}  // namespace
