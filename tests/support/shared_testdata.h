// The real-world test data that lies beside the repository (TEEL_TESTDATA,
// found by cmake/teel.cmake). A clone made away from it skips the tests
// that need it, visibly, in CI too: `make test` cannot install that folder,
// and a clean clone on its own is a run CI makes. Where the folder is
// there, a missing file fails them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace teel_test {

inline std::string SharedTestDataDir() { return std::filesystem::path(TEEL_TESTDATA).lexically_normal().string(); }

inline bool HaveSharedTestData() { return std::filesystem::is_directory(SharedTestDataDir()); }

// NAME is relative to the shared folder, e.g. "rar/Rar2.rar".
inline std::string SharedTestDataPath(const std::string& name) { return SharedTestDataDir() + "/" + name; }

// Reads a whole file of the shared data. No file there is empty, so an
// empty one counts as damaged; use as ASSERT_TRUE(ReadSharedTestData(...)).
inline testing::AssertionResult ReadSharedTestData(const std::string& name, std::vector<uint8_t>* out) {
  const std::string path = SharedTestDataPath(name);
  std::ifstream in(path, std::ios::binary);
  if (!in) return testing::AssertionFailure() << "cannot open shared test file " << path;
  out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) return testing::AssertionFailure() << "cannot read shared test file " << path;
  if (out->empty()) return testing::AssertionFailure() << "shared test file " << path << " is empty";
  return testing::AssertionSuccess();
}

}  // namespace teel_test

// First line of a test (or its fixture's SetUp) that needs the shared data.
#define TEEL_SKIP_WITHOUT_SHARED_TESTDATA()                                                                    \
  if (!teel_test::HaveSharedTestData())                                                                        \
  GTEST_SKIP() << "shared test data folder " << teel_test::SharedTestDataDir() << " not found" \
               << " (it lies beside the repository)"
