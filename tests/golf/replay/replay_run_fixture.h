// The fixture of the replay tests: the game run under a script on a fresh
// device, `teeltool replay` on what it recorded, and the scripts of the
// rounds they record.
#pragma once

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/platform/support/game_run_fixture.h"
#include "tests/screens/golf/scripted_human.h"

class ReplayRun : public GameRunTest {
 protected:
  // A picture's pixels in RGB 5-6-5.
  static std::vector<uint16_t> ReadPng565(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    std::vector<uint16_t> out;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return out;
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return out;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
      out.push_back(static_cast<uint16_t>((rgb[i] >> 3) << 11 | (rgb[i + 1] >> 2) << 5 | rgb[i + 2] >> 3));
    return out;
  }
  // The round's own lines: what a replay must give again.
  static std::vector<std::string> RoundLines(const std::vector<std::string>& trace) {
    std::vector<std::string> lines;
    for (const std::string& line : trace)
      if (line.rfind("shot hole ", 0) == 0 || line.rfind("rest hole ", 0) == 0 || line.rfind("holeout hole ", 0) == 0 ||
          line.rfind("round end", 0) == 0 || line.rfind("match ", 0) == 0)
        lines.push_back(line);
    return lines;
  }
  // `teeltool replay FILE --trace`: its exit code, and its lines.
  int Replay(const std::string& file, std::vector<std::string>* lines, const std::string& options = "--trace") {
    const std::string out = (dir / "replay.txt").string();
    const int code = RunCommand(std::string(TEEL_BINARY_DIR) + "/tools/teeltool/teeltool replay " + file + " " +
                                options + " > " + out + " 2>&1");
    std::ifstream in(out);
    lines->clear();
    for (std::string line; std::getline(in, line);) lines->push_back(line);
    return code;
  }
  std::string LastRound() const { return (device / "fs/Vareded/lastround.rpl").string(); }
  // lastround.rpl kept as the list's first replay (and `copies` - 1 more).
  void Keep(int copies = 1) const {
    for (int n = 1; n <= copies; ++n)
      std::filesystem::copy_file(LastRound(), device / ("fs/Vareded/Lakeside-20261213-" + std::to_string(n) + ".rpl"));
  }
  // The frames a run captured, in order.
  static std::vector<std::string> Frames(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
  }
};

// A new round on the first course (nine holes) with a computer added, in
// match play.
inline const std::string kPersonAndComputer =
    Tap(3100, 120, 285) + Tap(5000, 190, 300) + Tap(6600, 160, 105) + Tap(6900, 160, 268) + Tap(7200, 190, 300);

// The first hole played, its score card shown and taken away, and the game
// closed early on the second: the recording holds the first hole.
inline const std::string kFirstHole = kPersonAndComputer + ScriptedHuman(9000, 60000) + "at 60500 quit\n";

