// The start screens run as a user goes through them: `cedev init`, then
// `cedev run --headless` with a script of taps, typing and pictures; the
// trace tells which screens were reached, the pictures what was shown.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/platform/support/game_run_fixture.h"
#include "tests/platform/support/png_read.h"

namespace fs = std::filesystem;

class RunScreens : public GameRunTest {
 protected:
  std::string Shot(const std::string& name) const { return (dir / name).string(); }
  PngImage Picture(const std::string& name) const {
    PngImage image;
    EXPECT_TRUE(ReadPng(Shot(name), &image)) << name;
    return image;
  }
};

// Taps: a press and a release 50 ms later.
inline std::string Tap(int at, int x, int y) {
  return "at " + std::to_string(at) + " down " + std::to_string(x) + " " + std::to_string(y) + "\n" + "at " +
         std::to_string(at + 50) + " up " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// The pixels of a rectangle (right and bottom exclusive), row by row.
inline std::vector<unsigned> Region(const PngImage& image, int left, int top, int right, int bottom) {
  std::vector<unsigned> pixels;
  for (int y = top; y < bottom && y < image.height; ++y)
    for (int x = left; x < right && x < image.width; ++x) pixels.push_back(image.Pixel(x, y));
  return pixels;
}
