// Ball sprites.
#include "game/screens/golf/golf_ball_sprite.h"

#include "game/render/objects/billboard.h"

// The shadow is drawn first, flat at the ball's ground height, and then the ball itself is drawn
// with depth testing. The sprite mode is restored to kSpriteDepth for the course drawing that
// follows.
void DrawBallAndShadow(RenderContext* c, Hole* h, const Ball& b) {
  if (h->objects.ball == nullptr) return;
  SceneModel& m = h->terrain;
  const int first = h->objects.ball->firstPoint;
  if (first < 0 || first >= static_cast<int>(m.spritePoints.size())) return;
  // This works on a copy, so the hole's template sprite point keeps its own position.
  SpritePoint ball = m.spritePoints[static_cast<size_t>(first)];
  ball.position = b.position;
  SpritePoint shadow = ball;
  // The shadow keeps the ball's x and z and takes groundCopy.y as its height.
  shadow.position = Vec3{b.position.x, b.groundCopy.y, b.position.z};
  ContextSelectSpriteTexture(c, h->objects.ballTexture);
  ContextSetSpriteMode(c, kSpriteShadow | kSpriteNoNearLimit);
  DrawGroundSprite(c, shadow, SpriteLimits{3, 3, 4, 4}, nullptr);
  ContextSetSpriteMode(c, kSpriteDepthTested | kSpriteNoNearLimit);
  DrawSizedSprite(c, ball, SpriteLimits{3, 3, 4, 4}, nullptr);
  ContextSetSpriteMode(c, kSpriteDepth);
}
