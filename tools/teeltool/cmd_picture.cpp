// teeltool picture IN.lle|IN.raw OUT.png [--at X Y] [--blend | --tint RGB565]:
// draws a picture into a black 240 x 320 back buffer, as the game would, and
// writes the buffer as PNG.

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/media/picture/picture.h"
#include "tools/common/png/png_writer.h"
#include "tools/teeltool/command.h"

namespace {

bool EndsWith(const std::string& s, const std::string& tail) {
  if (s.size() < tail.size()) return false;
  for (size_t i = 0; i < tail.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - tail.size() + i])) != tail[i]) return false;
  return true;
}

bool ParseInt(const std::string& text, long* out) {
  char* end = nullptr;
  *out = std::strtol(text.c_str(), &end, 0);
  return !text.empty() && *end == 0;
}

int RunPicture(const teeltool::Args& args) {
  if (args.size() < 2) return teeltool::Fail("picture: usage: picture IN.lle|IN.raw OUT.png [--at X Y] [--blend | --tint RGB565]");
  long x = 0, y = 0, tint = 0;
  enum { kCopy, kBlend, kTint } mode = kCopy;
  for (size_t i = 2; i < args.size(); ++i) {
    if (args[i] == "--at" && i + 2 < args.size()) {
      if (!ParseInt(args[i + 1], &x) || !ParseInt(args[i + 2], &y))
        return teeltool::Fail("picture: --at needs two whole numbers");
      i += 2;
    } else if (args[i] == "--blend" && mode == kCopy) {
      mode = kBlend;
    } else if (args[i] == "--tint" && i + 1 < args.size() && mode == kCopy) {
      if (!ParseInt(args[++i], &tint) || tint < 0 || tint > 0xFFFF)
        return teeltool::Fail("picture: --tint needs an RGB565 value (0 to 0xFFFF)");
      mode = kTint;
    } else {
      return teeltool::Fail("picture: unexpected argument \"" + args[i] + "\"");
    }
  }
  std::vector<unsigned char> bytes;
  if (!teeltool::ReadHostFile(args[0], &bytes)) return teeltool::Fail("picture: cannot read " + args[0]);
  std::vector<uint16_t> screen(kScreenPixels, 0);
  if (EndsWith(args[0], ".raw")) {
    // Rows of 240 pixels, or 480 for a two-screen background.
    int width = bytes.size() >= 4 + 480 * 2 * kScreenHeight ? 480 : kScreenWidth;
    if (DrawRawPicture(screen.data(), bytes.data(), bytes.size(), width, 0) == 0)
      return teeltool::Fail("picture: " + args[0] + " holds no whole row of pixels");
  } else {
    const Picture* pic = PictureFromBytes(bytes.data(), bytes.size());
    if (!pic) return teeltool::Fail("picture: " + args[0] + " is not a valid .lle picture");
    int ix = static_cast<int>(x), iy = static_cast<int>(y);
    if (mode == kBlend)
      DrawPictureBlended(screen.data(), ix, iy, pic);
    else if (mode == kTint)
      DrawPictureTinted(screen.data(), ix, iy, pic, static_cast<uint16_t>(tint));
    else
      DrawPicture(screen.data(), ix, iy, pic);
  }
  std::string error;
  if (!tools::WritePngRgb565(args[1], screen.data(), kScreenWidth, kScreenHeight, &error))
    return teeltool::Fail("picture: " + error);
  return 0;
}

}  // namespace

TEELTOOL_COMMAND("picture", "picture IN.lle|IN.raw OUT.png [--at X Y] [--blend | --tint RGB565]", RunPicture);
