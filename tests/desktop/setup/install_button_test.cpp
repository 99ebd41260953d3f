// The Install button against a loopback score server and a real handheld in
// its cradle: every answer of the account check, the handheld's messages,
// the account stored as typed, the companion registered, no secret traced.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/setup/companion_autostart.h"
#include "desktop/setup/install_button.h"
#include "desktop/setup/setup_texts.h"
#include "platform/ce/msgbox.h"
#include "platform/ce/registry.h"
#include "platform/ce/text.h"
#include "platform/ce/trace.h"
#include "scorelib/tallyo_ce.h"
#include "tests/desktop/setup_support/cradled_handheld.h"
#include "tests/scorelib/support/fake_score_server.h"

namespace {

using namespace tallyo_setup;
using setup_test::CradledHandheld;
using tallyo_test::FakeScoreServer;

// The text of every box shown through RecordBox, in order; each test or case clears it before
// pressing.
std::vector<std::u16string> g_boxes;

// Answers every box with IDOK, as if the user pressed OK, so the install goes on without a dialog.
int RecordBox(ce::HWND, ce::LPCWSTR text, ce::LPCWSTR, ce::UINT) {
  g_boxes.push_back(text);
  return ce::IDOK;
}

// Replaces the pause in the install steps so the tests run without waiting.
void NoPause(unsigned) {}

class InstallButton : public ::testing::Test {
 protected:
  // Order matters: the box handler and trace file are set before anything can show or trace; the
  // server is started before its port is read into config_.server; and the real steps are copied
  // before their pause is replaced.
  void SetUp() override {
    g_boxes.clear();
    ce::SetMessageBoxHandler(RecordBox);
    trace_ = handheld_.root() + "/trace.txt";
    ce::SetTraceFile(trace_);
    server_.Start();
    config_.server = "http://127.0.0.1:" + std::to_string(server_.port());
    steps_ = RealInstallSteps();
    steps_.pause = NoPause;
  }
  // Clears the process-wide trace file and box handler so that later tests in this binary start
  // without them.
  void TearDown() override {
    ce::SetTraceFile("");
    ce::SetMessageBoxHandler(nullptr);
  }
  // Every request gets this same text back until the next call.
  void Answer(const std::string& text) {
    server_.SetAnswer([text](const tallyo_test::SeenRequest&) { return text; });
  }
  // Passes a null owner window and the fixture's server address and steps.
  InstallEnd Press(const std::u16string& user, const std::u16string& password) {
    return PressInstall(nullptr, config_, user, password, steps_);
  }
  // Opens the "score" database on the handheld and returns "user|password". If the open fails, the
  // zeroed buffers stay empty and the result is "|"; the buffers hold 255 and 20 characters.
  std::u16string HandheldAccount() {
    std::u16string account;
    handheld_.OnDevice([&] {
      TallyoDatabase db = TallyoOpenDatabase(u"score", 0, nullptr);
      ce::WCHAR user[255] = {}, password[20] = {};
      if (db) TallyoGetDatabaseInfo(db, user, password, nullptr);
      TallyoCloseDatabase(db);
      account = std::u16string(user) + u"|" + password;
    });
    return account;
  }

  CradledHandheld handheld_;
  FakeScoreServer server_;
  SetupConfig config_;
  InstallSteps steps_;
  std::string trace_;
};

// Reads the desktop's registry, since it is not inside OnDevice. The size leaves the last two
// bytes of the buffer free so the text keeps a terminating zero; the result is true only for
// exactly this path.
bool AutoStartWritten() {
  ce::HKEY key = nullptr;
  if (ce::RegOpenKeyExW(ce::HKEY_LOCAL_MACHINE, kAutoStartKey, 0, ce::KEY_READ, &key) != ce::ERROR_SUCCESS)
    return false;
  char16_t value[300] = {};
  ce::DWORD size = sizeof value - 2, type = 0;
  bool ok = ce::RegQueryValueExW(key, kAutoStartValue, nullptr, &type, reinterpret_cast<ce::BYTE*>(value), &size) ==
                ce::ERROR_SUCCESS &&
            std::u16string(value) == u"\\Windows\\TallyoPC.exe";
  ce::RegCloseKey(key);
  return ok;
}

TEST_F(InstallButton, MissingOrUnstorableAccountsAreRefusedBeforeAnyRequest) {
  struct Case {
    std::u16string user, password;
    const char16_t* message;
  };
  // Both empty gives the user-name message, so the user name is checked first; the password here
  // has exactly 20 characters and the user name has 195.
  const Case cases[] = {
      {u"", u"secret", kNoUserName},
      {u"bob", u"", kNoPassword},
      {u"", u"", kNoUserName},
      {u"bo+b", u"secret", kPlusInUserName},
      {u"bob", u"twenty-characters-xx", kPasswordTooLong},
      {std::u16string(195, u'b'), u"secret", kUserNameTooLong},
      {u"jos\u0107", u"secret", kUserNameNotLatin1},  // c with acute: beyond Latin-1
      {u"bob", u"\u20acuro", kPasswordNotLatin1},    // the euro sign
  };
  for (const Case& c : cases) {
    g_boxes.clear();
    // Each bad account gives exactly one box and keeps the dialog open; afterwards the server must
    // have seen no request at all.
    EXPECT_EQ(Press(c.user, c.password), InstallEnd::kStay);
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0], c.message);
  }
  EXPECT_TRUE(server_.Seen().empty());
  EXPECT_FALSE(AutoStartWritten());
}

TEST_F(InstallButton, ServerAnswersDecideWhetherTheDialogStays) {
  // After the "ER" prefix, the rest of the answer is shown verbatim as the box text, line break
  // included.
  Answer("ERThe password is wrong.\r\nTry again.");
  EXPECT_EQ(Press(u"bob", u"bad"), InstallEnd::kStay);
  ASSERT_EQ(g_boxes.size(), 1u);
  EXPECT_EQ(g_boxes[0], u"The password is wrong.\r\nTry again.");

  g_boxes.clear();
  // An answer with neither prefix keeps the dialog open without any box.
  Answer("<html>Server busy</html>");
  EXPECT_EQ(Press(u"bob", u"bad"), InstallEnd::kStay);
  EXPECT_TRUE(g_boxes.empty());

  g_boxes.clear();
  // With the server stopped, the failed connection shows kNoServer.
  server_.Stop();
  EXPECT_EQ(Press(u"bob", u"bad"), InstallEnd::kStay);
  ASSERT_EQ(g_boxes.size(), 1u);
  EXPECT_EQ(g_boxes[0], kNoServer);
  EXPECT_FALSE(AutoStartWritten());
}

// Only an accepted account closes the dialog. The form body must carry the characters as typed,
// '+', ' ', '&' and '=' included, and the same text must be stored on the handheld.
TEST_F(InstallButton, AcceptedAccountReachesTheHandheldIntactWithTheCompanionRegistered) {
  ASSERT_TRUE(handheld_.cradled());
  Answer("OK");
  EXPECT_EQ(Press(u"golfer7", u"p+ss w&rd=1"), InstallEnd::kClose);
  ASSERT_EQ(g_boxes.size(), 1u);
  EXPECT_EQ(g_boxes[0], kCompleted);

  std::vector<tallyo_test::SeenRequest> seen = server_.Seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].path, "/checkuser.asp");
  EXPECT_EQ(seen[0].body, "verb=CHECKUSER&user=golfer7&password=p+ss w&rd=1");
  EXPECT_EQ(seen[0].content_type, "application/x-www-form-urlencoded");

  EXPECT_EQ(HandheldAccount(), u"golfer7|p+ss w&rd=1");
  EXPECT_TRUE(AutoStartWritten());
  // The trace must show SetAccountInformation's result but neither the user name nor part of the
  // password, and the same goes for the device agent's log.
  std::string trace = setup_test::ReadFile(trace_);
  EXPECT_NE(trace.find("SetAccountInformation -> 0"), std::string::npos);
  EXPECT_EQ(trace.find("golfer7"), std::string::npos) << trace;
  EXPECT_EQ(trace.find("w&rd"), std::string::npos) << trace;
  std::string agent_log = setup_test::ReadFile(handheld_.device() + "/agent.log");
  EXPECT_EQ(agent_log.find("golfer7"), std::string::npos) << agent_log;
  EXPECT_EQ(agent_log.find("w&rd"), std::string::npos) << agent_log;
}

// Accented letters travel as the handheld and the server know them: one
// Latin-1 byte each in the check, the same characters on the handheld.
TEST_F(InstallButton, LatinOneAccountIsCheckedInLatinOneAndStoredAsTyped) {
  Answer("OK");
  EXPECT_EQ(Press(u"jos\u00e9", u"caf\u00e9123"), InstallEnd::kClose);
  ASSERT_EQ(g_boxes.size(), 1u);
  EXPECT_EQ(g_boxes[0], kCompleted);
  ASSERT_EQ(server_.Seen().size(), 1u);
  // Each é is the single byte 0xE9. The literal is split so that "123" is not read as part of the
  // hex escape.
  EXPECT_EQ(server_.Seen()[0].body, "verb=CHECKUSER&user=jos\xe9&password=caf\xe9" "123");
  EXPECT_EQ(HandheldAccount(), u"jos\u00e9|caf\u00e9123");

  g_boxes.clear();
  // A Latin-1 byte in the server's error text comes back as U+00E9 in the box.
  Answer("ERUnknown user jos\xe9.");
  EXPECT_EQ(Press(u"jos\u00e9", u"caf\u00e9123"), InstallEnd::kStay);
  ASSERT_EQ(g_boxes.size(), 1u);
  EXPECT_EQ(g_boxes[0], u"Unknown user jos\u00e9.");
}

TEST_F(InstallButton, HandheldWithoutTheLibraryCannotBeUpdated) {
  // The device file is removed while the server accepts the account; the dialog still closes, but
  // with kCannotUpdate as its only box.
  handheld_.OnDevice([&] { std::filesystem::remove(handheld_.DeviceHost("Windows/TallyoCE.dll")); });
  Answer("OK");
  EXPECT_EQ(Press(u"bob", u"secret"), InstallEnd::kClose);
  ASSERT_EQ(g_boxes.size(), 1u);
  EXPECT_EQ(g_boxes[0], kCannotUpdate);
}

// Not a fixture test, so it sets up its own box handler and server and clears the handler at the
// end. With no agent the handheld step times out with kRapiTimedOut, yet the desktop's auto-start
// value must still be written.
TEST(InstallButtonNoHandheld, AutoStartEntryIsWrittenEvenWithoutAHandheld) {
  CradledHandheld handheld(false);
  g_boxes.clear();
  ce::SetMessageBoxHandler(RecordBox);
  FakeScoreServer server;
  server.SetAnswer([](const tallyo_test::SeenRequest&) { return std::string("OK"); });
  server.Start();
  SetupConfig config{"http://127.0.0.1:" + std::to_string(server.port()), ""};
  InstallSteps steps = RealInstallSteps();
  steps.pause = NoPause;
  EXPECT_EQ(PressInstall(nullptr, config, u"bob", u"secret", steps), InstallEnd::kClose);
  ASSERT_EQ(g_boxes.size(), 1u);
  EXPECT_EQ(g_boxes[0], kRapiTimedOut);
  EXPECT_TRUE(AutoStartWritten());
  ce::SetMessageBoxHandler(nullptr);
}

}  // namespace
