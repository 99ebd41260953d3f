// A fresh device folder, a trace file and the headless handheld for each
// test that runs the shell in this process.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "game/shell/screen_table.h"
#include "platform/ce/device.h"
#include "platform/ce/trace.h"
#include "platform/ce/window/host.h"

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/teel-shell-XXXXXX";
        root_ = ::mkdtemp(tmpl);
        ce::SetDeviceRoot(root_);
        ce::MakeHostDirs(root_ + "/fs");
        ce::SetTraceFile(root_ + "/trace.txt");
        std::string error;
        ASSERT_TRUE(ce::host::StartHeadless({}, &error)) << error;
    }
    void TearDown() override {
        ce::host::Stop();
        ce::SetTraceFile("");
        ScreenListSource = GameScreenLists();
        std::system(("rm -rf '" + root_ + "'").c_str());
    }
    std::vector<std::string> TraceLines() const {
        std::vector<std::string> lines;
        std::ifstream in(root_ + "/trace.txt");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // The trace lines that start with prefix.
    std::vector<std::string> TraceLines(const std::string& prefix) const {
        std::vector<std::string> picked;
        for (const std::string& line : TraceLines())
            if (line.rfind(prefix, 0) == 0) picked.push_back(line);
        return picked;
    }
    std::string root_;
};
