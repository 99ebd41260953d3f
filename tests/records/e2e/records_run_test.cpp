// The records in the running game: `cedev init`, then the game headless
// under a script. The title resumes only a whole saved game whose course is
// there, an older installation's records are cleared at start, and the game
// runs with or without the score library.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/records/courses/course_identity.h"
#include "game/records/resume/round_players.h"
#include "game/records/resume/saved_game.h"
#include "game/shell/settings.h"
#include "platform/ce/device.h"
#include "tests/platform/support/game_run_fixture.h"

namespace fs = std::filesystem;

namespace {

class RecordsRun : public GameRunTest {
protected:
    void SetUp() override {
        GameRunTest::SetUp();
        ce::SetDeviceRoot(device.string());
    }
    static void SetVersion(uint32_t version) {
        ASSERT_EQ(WriteRegValue(ce::HKEY_LOCAL_MACHINE, kGameKey, u"VER", ce::REG_DWORD, &version, 4), 1);
    }
    // A round on the installed course saved into the first slot, as the
    // golf screen saves it.
    static void SaveRoundOnMeadowbrook() {
        ASSERT_EQ(LoadCourseIdentity(u"\\Vareded\\meadowbrook.crs"), 1);
        CurrentRoundPlayers = {};
        SetRoundPars(CurrentCourse.pars);
        SetRoundPlayer(0, u"Ann", 0, 1);
        SetHoleScore(0, u"Ann", 5);
        SavedRound round = {};
        round.playerCount = 1;
        round.holes = 18;
        round.currentHole = 2;
        round.players[0].name[0] = u'A';
        ASSERT_EQ(SaveGame(0, round), 1);
    }

    // The resume button, pressed and released.
    const std::string tapResume = "at 3000 down 200 287\nat 3050 up 200 287\nat 4000 quit\n";
};

TEST_F(RecordsRun, TheTitleResumesOnlyAWholeSavedGameWhoseCourseIsThere) {
    SaveRoundOnMeadowbrook();
    EXPECT_EQ(Starting(Run(tapResume), "screen "),
              (std::vector<std::string>{"screen 0 -> 0 mode 0", "screen 0 -> 3 mode 0"}));

    fs::rename(device / "fs/Vareded/meadowbrook.crs", dir / "meadowbrook.crs");
    EXPECT_EQ(Starting(Run(tapResume), "screen "), (std::vector<std::string>{"screen 0 -> 0 mode 0"}));
}

TEST_F(RecordsRun, AnOlderInstallationsRecordsAreClearedAtStart) {
    std::ofstream(device / "fs/Vareded/Meadowbrook.sco") << "scores";
    Run("at 2000 quit\n");
    EXPECT_TRUE(fs::exists(device / "fs/Vareded/Meadowbrook.sco"));  // "VER" is 101 after cedev init
    SetVersion(100);
    Run("at 2000 quit\n");
    EXPECT_FALSE(fs::exists(device / "fs/Vareded/Meadowbrook.sco"));
    EXPECT_TRUE(fs::exists(device / "fs/Vareded/meadowbrook.crs"));
}

TEST_F(RecordsRun, TheGameRunsWithAndWithoutTheScoreLibrary) {
    const std::vector<std::string> with = Run("at 2000 quit\n");
    EXPECT_EQ(Starting(with, "module-load"), (std::vector<std::string>{"module-load \\Windows\\TallyoCE.dll"}));
    fs::remove(device / "fs/Windows/TallyoCE.dll");
    const std::vector<std::string> without = Run("at 2000 quit\n");
    EXPECT_TRUE(Starting(without, "module-load").empty());
    EXPECT_EQ(Starting(without, "screen "), (std::vector<std::string>{"screen 0 -> 0 mode 0"}));
}

}  // namespace
