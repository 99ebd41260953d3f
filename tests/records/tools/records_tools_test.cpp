// What a person sees of the records with the tools: `teeltool records show`
// on a saved game and the score files, refusing a damaged one with the
// reason, and `tallyo items 112` naming the game's items after a hand-over.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "game/records/scorelink/round_statistics.h"
#include "game/records/scorelink/score_library.h"
#include "game/records/scores/round_records.h"
#include "tests/records/support/saved_round_fixture.h"

namespace {

class RecordsToolsTest : public SavedRoundTest {
protected:
    void TearDown() override {
        UnbindScoreLibrary();
        SavedRoundTest::TearDown();
    }
    // Output and exit code of a command line.
    static std::pair<std::string, int> Run(const std::string& command) {
        std::string out;
        FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
        if (pipe == nullptr) return {out, -1};
        std::array<char, 512> buffer;
        while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) out += buffer.data();
        const int status = ::pclose(pipe);
        return {out, WEXITSTATUS(status)};
    }
    std::string Teeltool(const std::string& file) {
        return std::string(TEEL_BINARY_DIR) + "/tools/teeltool/teeltool records show '" + root_ + "/fs/" + file +
               "'";
    }
};

TEST_F(RecordsToolsTest, TeeltoolShowsSavedGamesAndScoreFilesAndRefusesDamagedOnes) {
    SetGameString(u"NetworkUser", u"Ann");
    WriteCourse(u"meadow", Pars18());
    StartRound(u"meadow", {{u"Ann", 0}, {u"Computer1", 1}}, 3);
    SavedRound round = {};
    round.playerCount = 2;
    round.holes = 18;
    round.currentHole = 4;
    ASSERT_EQ(SaveGame(0, round), 1);
    auto [saved, savedCode] = Run(Teeltool("Vareded/resume1.inf"));
    EXPECT_EQ(savedCode, 0) << saved;
    EXPECT_NE(saved.find("course:       meadow Links (meadow)"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Computer1        kind 1 profile 2  holes 4 4 4 - "), std::string::npos) << saved;
    EXPECT_NE(saved.find("version 2001, 2 players, 18 holes, flags 0x0, hole 4"), std::string::npos) << saved;

    for (int h = 3; h < 18; ++h) SetHoleScore(h, u"Ann", 5);
    for (int h = 3; h < 18; ++h) SetHoleScore(h, u"Computer1", 5);
    CourseScores = {};
    CourseScores.magic = kScoreMagic;
    CourseScores.par = 72;
    ce::StrCopyW(CourseScoresName, 64, u"meadow");
    CommitRound();
    auto [course, courseCode] = Run(Teeltool("Vareded/meadow.sco"));
    EXPECT_EQ(courseCode, 0) << course;
    EXPECT_NE(course.find("1. Ann              87"), std::string::npos) << course;

    WriteFile(u"\\Vareded\\bad.inf", {0x28, 0x04, 0x00, 0x20, 1, 2, 3});
    auto [bad, badCode] = Run(Teeltool("Vareded/bad.inf"));
    EXPECT_EQ(badCode, 1);
    EXPECT_NE(bad.find("too short for a saved game"), std::string::npos) << bad;
    WriteFile(u"\\Vareded\\cut.sco", {0x22, 0x01, 0x01, 0x20, 1, 2, 3});
    auto [cut, cutCode] = Run(Teeltool("Vareded/cut.sco"));
    EXPECT_EQ(cutCode, 1);
    EXPECT_NE(cut.find("not a course score file: not 3988 bytes long"), std::string::npos) << cut;
}

TEST_F(RecordsToolsTest, TallyoNamesTheGameItemsAfterAHandOver) {
    ce::MakeHostDirs(root_ + "/fs/Windows");
    ce::MakeHostDirs(root_ + "/fs/Tallyo");
    std::filesystem::copy_file(TALLYO_LIBRARY_FILE, root_ + "/fs/Windows/TallyoCE.dll");
    ce::HKEY key = nullptr;
    ce::RegCreateKeyExW(ce::HKEY_LOCAL_MACHINE, u"Software\\Apps\\ORVANE Tallyo", 0, nullptr, 0, ce::KEY_ALL_ACCESS,
                        nullptr, &key, nullptr);
    const std::u16string dir = u"\\Tallyo";
    ce::RegSetValueExW(key, u"InstDir", 0, ce::REG_SZ, reinterpret_cast<const ce::BYTE*>(dir.c_str()),
                       ce::DWORD(2 * (dir.size() + 1)));
    ce::RegCloseKey(key);
    ASSERT_EQ(BindScoreLibrary(), 1);
    WriteCourse(u"meadow", Pars18());
    StartRound(u"meadow", {{u"Ann", 0}}, 18, 4);
    uint8_t statistics[64] = {};
    const float first = 12.75f;
    std::memcpy(statistics + 40, &first, 4);
    ASSERT_EQ(SubmitRoundStatistics(statistics), 1);
    UnbindScoreLibrary();  // the database is closed; tallyo opens it on its own

    auto [items, code] =
        Run(std::string(TEEL_BINARY_DIR) + "/tools/tallyo/tallyo --device '" + root_ + "' items 112");
    EXPECT_EQ(code, 0) << items;
    EXPECT_NE(items.find("section 0x0070: 7 items of 30 bytes"), std::string::npos) << items;
    EXPECT_NE(items.find("round total = 72"), std::string::npos) << items;
    EXPECT_NE(items.find("statistic 1 (x1000) = 12000"), std::string::npos) << items;
}

}  // namespace
