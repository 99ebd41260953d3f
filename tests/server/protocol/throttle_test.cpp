// Password guessing is slowed down per user name and per client address:
// refused unchecked for a while after a few failures, and the right
// password works again once the wait is over.
#include <chrono>
#include <thread>

#include "server/service/score_service.h"
#include "tests/server/support/server_fixture.h"

namespace server_test {
namespace {

class LoginThrottle : public ServerTest {
 protected:
  std::string Check(const std::string& user, const std::string& password) {
    return Post("/checkuser.asp", "verb=CHECKUSER&user=" + user + "&password=" + password);
  }
};

bool Throttled(const std::string& answer) { return answer.rfind("ERToo many wrong passwords", 0) == 0; }

TEST_F(LoginThrottle, WrongPasswordsForOneNameMakeItWaitThenTheRightOneWorksAgain) {
  AddAccount("amy", "secret");
  AddAccount("ben", "secret");
  for (uint32_t i = 0; i < server::LoginThrottle::kPerNameAndAddress.free_failures; ++i)
    ASSERT_EQ(Check("amy", "guess" + std::to_string(i)), std::string("ER") + server::kBadAccount) << i;
  // Even the right password waits now, and so does every sync request.
  std::string refused = Check("amy", "secret");
  EXPECT_TRUE(Throttled(refused)) << refused;
  EXPECT_TRUE(Throttled(Sync("GETINFO", "amy", "secret", "", false)));
  EXPECT_EQ(Check("ben", "secret"), "OK");  // other names from the same address go on
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  EXPECT_EQ(Check("amy", "secret"), "OK");
  // The success forgot the failures: one more wrong guess costs no wait.
  EXPECT_EQ(Check("amy", "wrong"), std::string("ER") + server::kBadAccount);
  EXPECT_EQ(Check("amy", "secret"), "OK");
}

TEST_F(LoginThrottle, ManyFailuresFromOneAddressHoldBackEveryNameTriedFromIt) {
  AddAccount("amy", "secret");
  for (uint32_t i = 0; i < server::LoginThrottle::kPerAddress.free_failures; ++i)
    ASSERT_EQ(Check("nobody" + std::to_string(i), "x"), std::string("ER") + server::kBadAccount) << i;
  std::string refused = Check("amy", "secret");
  EXPECT_TRUE(Throttled(refused)) << refused;
  EXPECT_NE(refused.find("try again in 1 second"), std::string::npos) << refused;
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  EXPECT_EQ(Check("amy", "secret"), "OK");
}

}  // namespace
}  // namespace server_test
