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

#include "tests/platform/support/png_read.h"

namespace fs = std::filesystem;


inline int RunCommand(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class RunScreens : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/teel-screens-e2e-XXXXXX";
        dir = ::mkdtemp(tmpl);
        device = dir / "device";
        ASSERT_EQ(RunCommand(cedev + " init --device " + device.string() + " > /dev/null"), 0);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the game under the script (pictures named in it land in the test's
    // folder); the trace's lines come back.
    std::vector<std::string> Run(std::string script, bool capture = false) {
        const std::string shot = " shot ";
        for (size_t at = script.find(shot); at != std::string::npos; at = script.find(shot, at + shot.size()))
            script.insert(at + shot.size(), dir.string() + "/");
        {
            std::ofstream out(dir / "script.txt");
            out << script;
        }
        fs::remove(dir / "trace.txt");  // the trace file is appended to
        EXPECT_EQ(RunCommand(cedev + " run --device " + device.string() + " --headless --script " +
                             (dir / "script.txt").string() + " --trace " + (dir / "trace.txt").string() +
                             (capture ? " --capture " + (dir / "frames").string() : std::string()) + " teeline2"),
                  0);
        std::vector<std::string> lines;
        std::ifstream in(dir / "trace.txt");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    static std::vector<std::string> Starting(const std::vector<std::string>& lines, const std::string& prefix) {
        std::vector<std::string> picked;
        for (const std::string& line : lines)
            if (line.rfind(prefix, 0) == 0) picked.push_back(line);
        return picked;
    }
    std::string Shot(const std::string& name) const { return (dir / name).string(); }
    PngImage Picture(const std::string& name) const {
        PngImage image;
        EXPECT_TRUE(ReadPng(Shot(name), &image)) << name;
        return image;
    }

    const std::string cedev = std::string(TEEL_BINARY_DIR) + "/tools/cedev/cedev";
    fs::path dir;
    fs::path device;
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
