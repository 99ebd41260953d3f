// The throttle's rules on its own clock: the waits worked by hand from the
// limits (5 free failures for a name from one address, 20 for an address,
// 200 for a name from everywhere; 1 s doubling to 15 min; an hour to forget).
#include <gtest/gtest.h>

#include "server/accounts/login_throttle.h"

namespace server_test {
namespace {

using Result = server::LoginThrottle::Result;
using std::chrono::seconds;

class ThrottleRules : public ::testing::Test {
 protected:
  // One whole wrong guess; the wait it met (0: it was checked).
  uint32_t Guess(const std::string& name, const std::string& address, Result result = Result::kWrong) {
    uint32_t wait = throttle_.Admit(name, address, now_);
    if (wait == 0) throttle_.Finish(name, address, result, now_);
    return wait;
  }
  server::LoginThrottle throttle_;
  server::LoginThrottle::Clock::time_point now_{seconds(1000000)};
};

TEST_F(ThrottleRules, WaitsDoubleAfterTheFreeFailuresUpToTheCap) {
  for (int i = 0; i < 5; ++i) ASSERT_EQ(Guess("amy", "10.0.0.1"), 0u) << i;
  // Failure n (n >= 5) blocks for 2^(n-5) s, at most 900: each next guess
  // is refused with the whole wait, then tried as the wait ends.
  const uint32_t waits[] = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 900, 900};
  for (uint32_t wait : waits) {
    EXPECT_EQ(Guess("amy", "10.0.0.1"), wait);
    now_ += seconds(wait);
    ASSERT_EQ(Guess("amy", "10.0.0.1"), 0u) << wait;
  }
  EXPECT_EQ(throttle_.Admit("amy", "10.0.0.1", now_), 900u);
}

TEST_F(ThrottleRules, FailuresAreForgottenAfterAnHourWithoutOne) {
  for (int i = 0; i < 5; ++i) ASSERT_EQ(Guess("amy", "10.0.0.1"), 0u);
  EXPECT_EQ(Guess("amy", "10.0.0.1"), 1u);
  now_ += seconds(3600);  // an hour to the second after the last failure: not forgotten yet
  EXPECT_EQ(Guess("amy", "10.0.0.1"), 0u);
  EXPECT_EQ(Guess("amy", "10.0.0.1"), 2u);
  now_ += seconds(3601);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Guess("amy", "10.0.0.1"), 0u) << i;  // five free again
  EXPECT_EQ(Guess("amy", "10.0.0.1"), 1u);
}

TEST_F(ThrottleRules, GuessesSentAtOnceAreCountedAsTheyArrive) {
  int admitted = 0;
  for (int i = 0; i < 40; ++i) admitted += throttle_.Admit("amy", "10.0.0.1", now_) == 0;
  EXPECT_EQ(admitted, 5);
  for (int i = 0; i < admitted; ++i) throttle_.Finish("amy", "10.0.0.1", Result::kWrong, now_);
  EXPECT_EQ(throttle_.Admit("amy", "10.0.0.1", now_), 1u);
  // Past the free failures, one at a time once the wait is over.
  now_ += seconds(1);
  EXPECT_EQ(throttle_.Admit("amy", "10.0.0.1", now_), 0u);
  EXPECT_GT(throttle_.Admit("amy", "10.0.0.1", now_), 0u);
}

TEST_F(ThrottleRules, OthersGuessesNeverLockTheOwnerOutFromACleanAddress) {
  // 5 wrong guesses each from 40 addresses: 200, the name's ceiling.
  for (int a = 0; a < 40; ++a)
    for (int i = 0; i < 5; ++i) ASSERT_EQ(Guess("amy", "10.1.0." + std::to_string(a)), 0u) << a << " " << i;
  // An address that has failed (at other names, 3 of its 20) may not try
  // the name now, although it never tried it...
  for (int i = 0; i < 3; ++i) ASSERT_EQ(Guess("n" + std::to_string(i), "10.2.0.1"), 0u);
  EXPECT_EQ(Guess("amy", "10.2.0.1"), 1u);
  // ...the owner's address has no failures and goes ahead, again and again.
  EXPECT_EQ(Guess("amy", "192.168.7.7", Result::kRight), 0u);
  EXPECT_EQ(Guess("amy", "192.168.7.7", Result::kRight), 0u);
  // Below the ceiling another address's failures hold nobody back.
  for (int i = 0; i < 5; ++i) ASSERT_EQ(Guess("ben", "10.3.0.1"), 0u);
  EXPECT_EQ(Guess("ben", "10.3.0.2", Result::kRight), 0u);
}

TEST_F(ThrottleRules, ARightPasswordForgetsTheNamesFailuresFromThatAddressOnly) {
  for (int i = 0; i < 4; ++i) ASSERT_EQ(Guess("amy", "10.0.0.1"), 0u);
  ASSERT_EQ(Guess("amy", "10.0.0.1", Result::kRight), 0u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Guess("amy", "10.0.0.1"), 0u) << i;  // five free again
  EXPECT_EQ(Guess("amy", "10.0.0.1"), 1u);
  // The address's own count stayed: 9 of its 20.
  for (int i = 0; i < 11; ++i) ASSERT_EQ(Guess("n" + std::to_string(i), "10.0.0.1"), 0u) << i;
  EXPECT_EQ(Guess("zed", "10.0.0.1"), 1u);
}

TEST_F(ThrottleRules, ManyPeopleBehindOneAddressSyncAtOnceUntilItFails) {
  for (int i = 0; i < 64; ++i) ASSERT_EQ(throttle_.Admit("p" + std::to_string(i), "10.0.0.9", now_), 0u) << i;
  for (int i = 0; i < 64; ++i) throttle_.Finish("p" + std::to_string(i), "10.0.0.9", Result::kRight, now_);
  // Once it has failed, its checks in flight count against its 20.
  ASSERT_EQ(Guess("zed", "10.0.0.9"), 0u);
  int admitted = 0;
  for (int i = 0; i < 40; ++i) admitted += throttle_.Admit("q" + std::to_string(i), "10.0.0.9", now_) == 0;
  EXPECT_EQ(admitted, 19);
}

TEST_F(ThrottleRules, AnUncheckedGuessCountsNothing) {
  for (int i = 0; i < 10; ++i) ASSERT_EQ(Guess("amy", "10.0.0.1", Result::kUnchecked), 0u);
}

}  // namespace
}  // namespace server_test
