// The main of every test program. A program in which a case was skipped and
// none failed exits with kSkippedExit, which CTest reports as "Skipped", so
// a suite that could not run never counts as passed; the skipped cases and
// their reasons are listed at the end of its output.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/support/skip.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const int failed = RUN_ALL_TESTS();
  if (failed != 0) return failed;
  const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
  if (unit.skipped_test_count() == 0) return 0;
  std::printf("%d of %d cases skipped:\n", unit.skipped_test_count(), unit.test_to_run_count());
  for (int s = 0; s < unit.total_test_suite_count(); ++s) {
    const testing::TestSuite& suite = *unit.GetTestSuite(s);
    for (int t = 0; t < suite.total_test_count(); ++t) {
      const testing::TestInfo& info = *suite.GetTestInfo(t);
      const testing::TestResult& result = *info.result();
      if (!result.Skipped()) continue;
      std::printf("  %s.%s", suite.name(), info.name());
      for (int p = 0; p < result.total_part_count(); ++p)
        if (result.GetTestPartResult(p).skipped()) std::printf(": %s", result.GetTestPartResult(p).message());
      std::printf("\n");
    }
  }
  return teel_test::kSkippedExit;
}
