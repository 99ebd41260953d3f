// A fresh device folder and a headless backend per test, with the trace
// going to a file in the device folder.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <fstream>
#include <sstream>
#include <string>
#include "platform/ce/device.h"
#include "platform/ce/trace.h"
#include "platform/ce/window/host.h"

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/teel-platform-XXXXXX";
    root_ = ::mkdtemp(tmpl);
    ce::SetDeviceRoot(root_);
    ce::MakeHostDirs(root_ + "/fs");
    ce::SetTraceFile(root_ + "/trace.txt");
  }
  void TearDown() override {
    ce::host::Stop();
    ce::SetTraceFile("");
    std::system(("rm -rf '" + root_ + "'").c_str());
  }
  void Start(const std::string& script = "", const std::string& capture = "") {
    ce::host::HeadlessOptions o;
    o.script = script;
    o.captureDir = capture;
    std::string error;
    ASSERT_TRUE(ce::host::StartHeadless(o, &error)) << error;
  }
  std::string Trace() const {
    std::ifstream in(root_ + "/trace.txt");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string root_;
};
