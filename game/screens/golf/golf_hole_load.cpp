/*
 * Loads a hole and, on failure, shows a single box naming the hole from result.hole. The formatted
 * ANSI text is widened byte by byte for the box, and the box's choice is passed back through
 * answer.
 */
#include "game/screens/golf/golf_hole_load.h"

#include <cstddef>

#include "game/golf/load/load_hole.h"
#include "game/services/error_report.h"
#include "game/services/format_message.h"

bool LoadHoleShowingFailure(int number, const TextureTable& textures, Hole* h, Ball* ball, int* answer) {
  const HoleLoadResult result = LoadHole(number, textures, h, ball);
  if (result) return true;
  // Every failure reads the same to the player: which hole could not be had.
  char text[64];
  FormatMessageText(text, sizeof text, "Can't Load Hole [%d]", result.hole);
  ce::WCHAR wide[64];
  size_t i = 0;
  // The loop stops at 63 characters so the terminator always fits.
  for (; text[i] && i + 1 < 64; ++i) wide[i] = static_cast<ce::WCHAR>(static_cast<unsigned char>(text[i]));
  wide[i] = 0;
  const int chosen = ShowExceptionBox(wide);
  if (answer != nullptr) *answer = chosen;
  return false;
}
