// A test program's headless wave device: its sound recorded to a file of
// the program's own (removed at the end), its clock the test's.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

#include "platform/ce/clock.h"

// The recording's path: in the temporary folder, named after `name` and the
// process, so that test programs running together keep apart.
inline std::string HeadlessWavPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".wav")).string();
}

class HeadlessSoundEnvironment : public testing::Environment {
 public:
  // A null `sleep` keeps the real sleeps.
  HeadlessSoundEnvironment(std::string wav, ce::TickSource tick, ce::Sleeper sleep)
      : wav_(std::move(wav)), tick_(tick), sleep_(sleep) {}
  void SetUp() override {
    ::setenv("TEEL_HEADLESS", "1", 1);
    ::setenv("TEEL_WAV", wav_.c_str(), 1);
    ce::SetTickSource(tick_);
    ce::SetSleeper(sleep_);
  }
  void TearDown() override { std::filesystem::remove(wav_); }

 private:
  std::string wav_;
  ce::TickSource tick_;
  ce::Sleeper sleep_;
};
