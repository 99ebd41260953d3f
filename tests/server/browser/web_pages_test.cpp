// The sign-up and leaderboard pages as a person uses them, in headless
// chromium: sign up through the form, the account check then says OK, and
// after a sync the leaderboard shows the account's round and rank.
#include "tests/support/skip.h"
#include "tests/server/support/headless_chromium.h"
#include "tests/server/support/server_fixture.h"

namespace server_test {
namespace {

class WebPages : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    std::string error;
    if (!browser_.Start(profile_.path, &error)) TEEL_SKIP_OUTSIDE_CI("browser test skipped: " << error);
  }
  void Fill(const std::string& id, const std::string& value) {
    browser_.Evaluate("document.getElementById(" + JsonString(id) + ").value = " + JsonString(value));
  }

  TempDir profile_;
  HeadlessChromium browser_;
};

TEST_F(WebPages, SignUpThenCheckUserThenTheLeaderboardShowsTheRound) {
  const std::string password = "a&b +=c";
  AddAccount("other", "pwother");
  ASSERT_EQ(Sync("SEND", "other", "pwother", Hex({1, 30, 0x40001010, 0x10000000}) + HexBytes(GameItem(71))), "OK");

  ASSERT_TRUE(browser_.Navigate(server_.Url("/product/Flipwell/sign_up.asp")));
  ASSERT_TRUE(browser_.WaitForText("Create account"));
  // A taken name and two different passwords are refused with the reason.
  Fill("user", "other");
  Fill("password", password);
  Fill("again", password);
  browser_.Evaluate("document.getElementById('create').click()");
  ASSERT_TRUE(browser_.WaitForText("is taken")) << browser_.Text();
  Fill("user", "kay");
  Fill("password", password);
  Fill("again", "different");
  browser_.Evaluate("document.getElementById('create').click()");
  ASSERT_TRUE(browser_.WaitForText("The two passwords differ.")) << browser_.Text();
  Fill("password", password);
  Fill("again", password);
  browser_.Evaluate("document.getElementById('create').click()");
  ASSERT_TRUE(browser_.WaitForText("The account kay is ready")) << browser_.Text();

  EXPECT_EQ(Post("/checkuser.asp", "verb=CHECKUSER&user=kay&password=" + password), "OK");

  ASSERT_EQ(Sync("SEND", "kay", password, Hex({1, 30, 0x40001010, 0x10000001}) + HexBytes(GameItem(68))), "OK");
  // Signing up signed the browser in: the page shows the round and the rank.
  ASSERT_TRUE(browser_.Navigate(server_.Url("/leaderboard/Teeline2")));
  ASSERT_TRUE(browser_.WaitForText("Signed in as kay")) << browser_.Text();
  std::string text = browser_.Text();
  EXPECT_NE(text.find("Latest rounds"), std::string::npos) << text;
  EXPECT_NE(text.find("1\tkay\t68"), std::string::npos) << text;
  EXPECT_NE(text.find("2\tother\t71"), std::string::npos) << text;
  EXPECT_NE(text.find("1 of 2"), std::string::npos) << text;
  EXPECT_EQ(browser_.Evaluate("document.querySelector('meta[name=viewport]') !== null"), "true");
}

}  // namespace
}  // namespace server_test
