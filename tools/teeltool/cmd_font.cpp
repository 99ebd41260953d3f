// teeltool font FILE.fnt TEXT OUT.png: draws a text with a ".fnt" font, in
// white on a black 240 x 320 back buffer, and writes it as PNG. "\n" in the
// text starts a new line.

#include <string>
#include <vector>

#include "game/media/font/bitmap_font.h"
#include "game/media/picture/pixel.h"
#include "tools/common/png/png_writer.h"
#include "tools/teeltool/command.h"

namespace {

int RunFont(const teeltool::Args& args) {
  if (args.size() != 3) return teeltool::Fail("font: usage: font FILE.fnt TEXT OUT.png");
  std::vector<unsigned char> bytes;
  if (!teeltool::ReadHostFile(args[0], &bytes)) return teeltool::Fail("font: cannot read " + args[0]);
  BitmapFont* font = CreateFont();
  if (!LoadFontFromBytes(font, bytes.data(), bytes.size())) {
    DestroyFont(font);
    return teeltool::Fail("font: " + args[0] + " is too short to be a .fnt font");
  }
  std::string text;
  for (size_t i = 0; i < args[1].size(); ++i) {
    if (args[1][i] == '\\' && i + 1 < args[1].size() && args[1][i + 1] == 'n') {
      text += '\n';
      ++i;
    } else {
      text += args[1][i];
    }
  }
  std::vector<uint16_t> screen(kScreenPixels, 0);
  DrawString(font, screen.data(), 2, 2, 0xFFFF, text.c_str());
  DestroyFont(font);
  std::string error;
  if (!tools::WritePngRgb565(args[2], screen.data(), kScreenWidth, kScreenHeight, &error))
    return teeltool::Fail("font: " + error);
  return 0;
}

}  // namespace

TEELTOOL_COMMAND("font", "font FILE.fnt TEXT OUT.png", RunFont);
