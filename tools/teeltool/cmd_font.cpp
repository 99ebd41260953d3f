// teeltool font FILE.fnt TEXT OUT.png: draws a text with a ".fnt" font, in
// white on a black 240 x 320 back buffer, and writes it as PNG. "\n" in the
// text starts a new line.

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "game/media/font/bitmap_font.h"
#include "game/media/picture/pixel.h"
#include "tools/common/png/png_writer.h"
#include "tools/teeltool/command.h"

namespace {

int RunFont(const teeltool::Args& args) {
  CLI::App app{"draw a text with a .fnt font, white on a black 240 x 320 screen, into a PNG", "teeltool font"};
  std::string path, words, out;
  app.add_option("FILE.fnt", path, "the font")->required();
  app.add_option("TEXT", words, "the text; \\n starts a new line")->required();
  app.add_option("OUT.png", out, "the picture to write")->required();
  int code = 0;
  if (!teeltool::Parse(app, args, &code)) return code;
  std::vector<unsigned char> bytes;
  if (!teeltool::ReadHostFile(path, &bytes)) return teeltool::Fail("font: cannot read " + path);
  BitmapFont* font = CreateFont();
  if (!LoadFontFromBytes(font, bytes.data(), bytes.size())) {
    DestroyFont(font);
    return teeltool::Fail("font: " + path + " is too short to be a .fnt font");
  }
  std::string text;
  for (size_t i = 0; i < words.size(); ++i) {
    if (words[i] == '\\' && i + 1 < words.size() && words[i + 1] == 'n') {
      text += '\n';
      ++i;
    } else {
      text += words[i];
    }
  }
  std::vector<uint16_t> screen(kScreenPixels, 0);
  DrawString(font, screen.data(), 2, 2, 0xFFFF, text.c_str());
  DestroyFont(font);
  std::string error;
  if (!tools::WritePngRgb565(out, screen.data(), kScreenWidth, kScreenHeight, &error))
    return teeltool::Fail("font: " + error);
  return 0;
}

}  // namespace

TEELTOOL_COMMAND("font", "font FILE.fnt TEXT OUT.png", RunFont);
