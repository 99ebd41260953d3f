// A fresh device folder per test.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "platform/ce/device.h"

// Gives each test a new temporary device root with an fs folder for handheld paths, removed
// afterwards with rm -rf.
class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/teel-device-XXXXXX";
    root_ = ::mkdtemp(tmpl);
    ce::SetDeviceRoot(root_);
    ce::MakeHostDirs(root_ + "/fs");
  }
  void TearDown() override { std::system(("rm -rf '" + root_ + "'").c_str()); }
  std::string root_;
};
