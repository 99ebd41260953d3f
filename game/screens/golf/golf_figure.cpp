// The golfer figure's pose, picture and place.
#include "game/screens/golf/golf_figure.h"

#include <cstdio>

#include "game/golf/ball/clubs.h"
#include "game/media/hash/name_hash.h"
#include "game/render/objects/billboard.h"

namespace {

// Aiming: every 3 s the figure takes its idle pose for 0.7 s.
constexpr uint32_t kIdleEveryMs = 3000;
constexpr uint32_t kIdleForMs = 700;
// The swing pictures run 0-7; the last one is the follow-through.
constexpr int kFinishPicture = 7;
constexpr int kPuttFinish = 3;
// The figure stands this far to the left of the ball's line to the aim
// (where a right-handed golfer addresses it), so the ball and, on the
// green, the line to the cup stay in sight.
constexpr float kBesideBall = 0.9f;
// The billboard's blitter: keyed and bilinear, behind nearer ground and
// trees, near limit lifted (the player view stands close behind the ball).
constexpr int kFigureSpriteMode = kSpriteDepthTested | kSpriteNoNearLimit;
constexpr int kCourseSpriteMode = kSpriteDepth;

bool ShotOnShow(const RoundState& r) {
  const ShotState s = r.game.shot;
  return r.launched && (s == ShotState::Flight || s == ShotState::Message || s == ShotState::HoleOut);
}

// The putting stroke has four pictures; the swing's picture numbers map
// onto them: address, back, through, held finish.
int PuttPicture(int swingPicture) {
  if (swingPicture < 0) return kPuttFinish;
  if (swingPicture == 0) return 0;
  if (swingPicture <= 3) return 1;
  if (swingPicture <= 5) return 2;
  return kPuttFinish;
}

const char* PoseFormat(FigurePoseKind kind) {
  switch (kind) {
    case FigurePoseKind::Putt:
      return "putt%d";
    case FigurePoseKind::Idle:
      return "swing_turn%d";
    default:
      return "swing%d";
  }
}

int Find(const TextureTable& t, const char* format, int number) {
  char name[32];
  std::snprintf(name, sizeof name, format, number);
  return TextureFind(t, NameHash(name));
}

Vec3 FigurePlace(const RoundState& r) {
  const Vec3 ball = ShotOnShow(r) ? r.ball.launchPosition : r.ball.position;
  Vec3 line{r.hole->aim.x - ball.x, 0, r.hole->aim.z - ball.z};
  line = Length(line) > 0.01f ? SetLength(line, kBesideBall) : Vec3{0, 0, -kBesideBall};
  return Vec3{ball.x + line.z, ball.y, ball.z - line.x};
}

bool PlayerView(int viewMode) {
  return viewMode != kCameraTop && viewMode != kCameraNearCup && viewMode != kCameraLanding;
}

}  // namespace

FigurePose ChooseFigurePose(const RoundState& r, uint32_t aimingMs) {
  const GameState& g = r.game;
  if (ShotOnShow(r)) {
    const int picture = SwingPicture(r);
    if (r.animation == SwingAnimation::Putt) return {FigurePoseKind::Putt, PuttPicture(picture)};
    return {FigurePoseKind::Swing, picture < 0 ? kFinishPicture : picture};
  }
  const bool putt = r.club == kPutter;
  if (putt) return {FigurePoseKind::Putt, 0};
  const bool idle = g.shot == ShotState::Aiming && aimingMs >= kIdleEveryMs && aimingMs % kIdleEveryMs < kIdleForMs;
  if (idle && g.currentPlayer >= 0 && g.currentPlayer < kRoundPlayers)
    return {FigurePoseKind::Idle, static_cast<int>(g.players[g.currentPlayer].characterModel)};
  return {FigurePoseKind::Address, 0};
}

int FigureTexture(const TextureTable& t, FigurePose pose) {
  const char* format = PoseFormat(pose.kind);
  if (pose.kind == FigurePoseKind::Idle) {
    const int found = Find(t, format, pose.number);
    if (found >= 0) return found;
  } else {
    // Bounded: picture numbers are small; a set may lack the later ones.
    for (int n = pose.number > 15 ? 15 : pose.number; n >= 0; --n) {
      const int found = Find(t, format, n);
      if (found >= 0) return found;
    }
  }
  return Find(t, "swing%d", 0);
}

void StepGolferFigure(GolferFigure* f, RoundState* r, const TextureTable& t, int viewMode, uint32_t now) {
  const GameState& g = r->game;
  if (g.shot == ShotState::Aiming && (f->lastShot != ShotState::Aiming || f->lastPlayer != g.currentPlayer))
    f->aimingSince = now;
  f->lastShot = g.shot;
  f->lastPlayer = g.currentPlayer;
  Hole* h = r->hole;
  SpriteRecord* record = h != nullptr ? h->objects.swing : nullptr;
  f->shown = record != nullptr && !r->loadFailed && !h->route.empty() && g.currentPlayer >= 0 && !g.roundOver &&
             !r->skip && PlayerView(viewMode) && record->firstPoint >= 0 &&
             record->firstPoint < static_cast<int>(h->terrain.spritePoints.size());
  if (!f->shown) return;
  f->pose = ChooseFigurePose(*r, now - f->aimingSince);
  const int texture = FigureTexture(t, f->pose);
  record->frameOffset = texture >= 0 ? texture - record->texture : 0;
  h->terrain.spritePoints[static_cast<size_t>(record->firstPoint)].position = FigurePlace(*r);
}

void DrawGolferFigure(RenderContext* c, const GolferFigure& f, const Hole& h) {
  if (!f.shown || h.objects.swing == nullptr) return;
  ContextSetSpriteMode(c, kFigureSpriteMode);
  DrawSpriteRecord(c, h.terrain, *h.objects.swing);
  ContextSetSpriteMode(c, kCourseSpriteMode);
}
