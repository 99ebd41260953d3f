// teeltool picture IN.lle|IN.raw OUT.png [--at X Y] [--blend | --tint RGB565]:
// draws a picture into a black 240 x 320 back buffer, as the game would, and
// writes the buffer as PNG.

#include <CLI/CLI.hpp>
#include <cctype>
#include <string>
#include <vector>

#include "game/media/picture/picture.h"
#include "tools/common/png/png_writer.h"
#include "tools/teeltool/command.h"

namespace {

// This is a case-insensitive suffix test. Only s is lowered, so tail must be given in lower case:
// "PIC.RAW" matches ".raw", but a tail of ".RAW" would never match.
bool EndsWith(const std::string& s, const std::string& tail) {
  if (s.size() < tail.size()) return false;
  for (size_t i = 0; i < tail.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - tail.size() + i])) != tail[i]) return false;
  return true;
}

int RunPicture(const teeltool::Args& args) {
  CLI::App app{"draw a picture into a black 240 x 320 screen, as the game would, and write it as PNG",
               "teeltool picture"};
  std::string in, out;
  std::vector<int> at;
  // -1 means no tint. The Range check keeps any given value between 0 and 0xFFFF, so the tint >= 0
  // test below tells whether --tint was given.
  long tint = -1;
  bool blend = false;
  app.add_option("IN", in, "the picture: IN.lle, or IN.raw rows of pixels")->required();
  app.add_option("OUT.png", out, "the picture to write")->required();
  app.add_option("--at", at, "X Y: where the picture's corner goes (.lle)")->expected(2)->allow_extra_args(false);
  CLI::Option* blendFlag = app.add_flag("--blend", blend, "draw half see-through");
  app.add_option("--tint", tint, "RGB565: draw in this colour (0 to 0xFFFF)")
      ->check(CLI::Range(0L, 0xFFFFL))
      ->excludes(blendFlag);
  int code = 0;
  if (!teeltool::Parse(app, args, &code)) return code;
  // expected(2) ensures at holds two values whenever --at was given. Without it the corner is 0,
  // 0.
  const int x = at.empty() ? 0 : at[0], y = at.empty() ? 0 : at[1];
  std::vector<unsigned char> bytes;
  if (!teeltool::ReadHostFile(in, &bytes)) return teeltool::Fail("picture: cannot read " + in);
  std::vector<uint16_t> screen(kScreenPixels, 0);
  if (EndsWith(in, ".raw")) {
    // Rows of 240 pixels, or 480 for a two-screen background.
    int width = bytes.size() >= 4 + 480 * 2 * kScreenHeight ? 480 : kScreenWidth;
    // --at, --blend and --tint only affect .lle pictures and are ignored for .raw. A return of 0
    // from the raw draw means nothing was drawn.
    if (DrawRawPicture(screen.data(), bytes.data(), bytes.size(), width, 0) == 0)
      return teeltool::Fail("picture: " + in + " holds no whole row of pixels");
  } else {
    const Picture* pic = PictureFromBytes(bytes.data(), bytes.size());
    if (!pic) return teeltool::Fail("picture: " + in + " is not a valid .lle picture");
    // --tint excludes --blend while parsing, so at most one of the two effects is chosen here.
    if (blend)
      DrawPictureBlended(screen.data(), x, y, pic);
    else if (tint >= 0)
      DrawPictureTinted(screen.data(), x, y, pic, static_cast<uint16_t>(tint));
    else
      DrawPicture(screen.data(), x, y, pic);
  }
  std::string error;
  if (!tools::WritePngRgb565(out, screen.data(), kScreenWidth, kScreenHeight, &error))
    return teeltool::Fail("picture: " + error);
  return 0;
}

}  // namespace

TEELTOOL_COMMAND("picture", "picture IN.lle|IN.raw OUT.png [--at X Y] [--blend | --tint RGB565]", RunPicture);
