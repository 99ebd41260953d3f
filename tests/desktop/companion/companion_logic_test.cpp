// The companion's decisions that need no handheld: which copy of itself is
// running, and which addresses the relay fetches for a handheld.
#include <gtest/gtest.h>

#include "desktop/companion/companion_config.h"
#include "desktop/companion/update_check.h"

namespace {

using tallyo_pc::CompanionConfig;

TEST(Companion, TheRunningCopyIsChosenByTheCharacterBeforeItsName) {
  struct Case {
    const char16_t* module;
    const char16_t* running;
    const char16_t* other;
  };
  const Case cases[] = {
      {u"\\Windows\\TallyoPC.exe", u"\\Windows\\TallyoPC.exe", u"\\Windows\\_TallyoPC.exe"},
      {u"\\Windows\\_TallyoPC.exe", u"\\Windows\\_TallyoPC.exe", u"\\Windows\\TallyoPC.exe"},
      {u"\\WINDOWS\\_tallyopc.EXE", u"\\WINDOWS\\_TallyoPC.exe", u"\\WINDOWS\\TallyoPC.exe"},
      {u"TallyoPC.exe", u"TallyoPC.exe", u"_TallyoPC.exe"},
  };
  for (auto& c : cases) {
    auto copies = tallyo_pc::CopiesOf(c.module);
    EXPECT_EQ(copies.running, c.running);
    EXPECT_EQ(copies.other, c.other);
  }
}

TEST(Companion, TheRelayFetchesOnlyTheConfiguredScoreServer) {
  CompanionConfig config;
  config.scoreServer = "http://Scores.example:8080";
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"http://scores.example:8080/Teeline2.asp", true},
      {"http://SCORES.EXAMPLE:8080/news/News.exe", true},
      {"http://scores.example/Teeline2.asp", false},  // another port (80)
      {"http://scores.example:8081/Teeline2.asp", false},
      {"http://169.254.169.254/latest/meta-data", false},  // somewhere else entirely
      {"http://127.0.0.1:8080/Teeline2.asp", false},
      {"file:///etc/passwd", false},
      {"ftp://scores.example:8080/x", false},
      {"http://scores.example:8080@evil.example/x", false},  // the host is what follows "@"? never guessed
      {"", false},
  };
  for (auto& c : cases) EXPECT_EQ(tallyo_pc::RelayAllowed(config, c.url), c.allowed) << c.url;
}

}  // namespace
