// Skipping a test whose outside need is missing. What `make test` installs
// (chromium, PostgreSQL, Xvfb, curl) and the shared test data must be there
// in CI: with CI=true a missing one fails the test instead of skipping it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace teel_test {

// The exit code of a test program with skipped cases and no failure; CTest
// knows it as the tests' SKIP_RETURN_CODE (cmake/teel.cmake).
inline constexpr int kSkippedExit = 77;

inline bool InCi() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::strcmp(ci, "true") == 0;
}

}  // namespace teel_test

// Skips the test with the reason unless CI=true, where it fails. Use as a
// statement: TEEL_SKIP_OUTSIDE_CI("chromium did not start: " << error);
#define TEEL_SKIP_OUTSIDE_CI(why)                                         \
  do {                                                                    \
    if (teel_test::InCi()) GTEST_FAIL() << why << " (CI=true: not skipped)"; \
    GTEST_SKIP() << why;                                                  \
  } while (false)
