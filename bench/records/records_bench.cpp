// The records' file work: a saved game written whole and moved into place
// (with its flush), loaded back, and a course score file saved at the end
// of a round.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "game/records/courses/course_identity.h"
#include "game/records/resume/round_players.h"
#include "game/records/resume/saved_game.h"
#include "game/records/scores/history.h"
#include "game/records/scores/score_files.h"
#include "platform/ce/device.h"
#include "platform/ce/text.h"

namespace {

// A device folder with a course identity and a two-player round on hole 5.
class Device {
 public:
  // Points the device root at a fresh temporary folder and creates fs/Vareded in it. It then
  // resets the global CurrentCourse and CurrentRoundPlayers, so each benchmark that builds a
  // Device starts from the same state. Par is 4 on every hole. Holes 0 to 3 are scored at 4 for
  // Ann and 5 for Computer1.
  Device() {
    char tmpl[] = "/tmp/teel-records-bench-XXXXXX";
    root_ = ::mkdtemp(tmpl);
    ce::SetDeviceRoot(root_);
    ce::MakeHostDirs(root_ + "/fs/Vareded");
    CurrentCourse = {};
    ce::StrCopyW(CurrentCourse.shortName, kCourseNameChars, u"meadow");
    ce::StrCopyW(CurrentCourse.longName, kCourseNameChars, u"Meadow Links");
    CurrentCourse.emblemBytes = CurrentCourse.emblemMaskBytes = 630;
    CurrentRoundPlayers = {};
    for (uint32_t& par : CurrentRoundPlayers.pars) par = 4;
    SetRoundPlayer(0, u"Ann", 0, 1);
    SetRoundPlayer(1, u"Computer1", 1, 2);
    for (int h = 0; h < 4; ++h) {
      SetHoleScore(h, u"Ann", 4);
      SetHoleScore(h, u"Computer1", 5);
    }
  }
  // Removes the whole temporary tree. The device root set in the constructor is left as it was.
  ~Device() { std::filesystem::remove_all(root_); }

 private:
  std::string root_;
};

// A minimal saved round: two players, 18 holes, currently on hole 5. Every other field is zero.
SavedRound Round() {
  SavedRound round = {};
  round.playerCount = 2;
  round.holes = 18;
  round.currentHole = 5;
  return round;
}

// Every iteration writes slot 0 again, so each save replaces the previous one.
void BM_SaveGame(benchmark::State& state) {
  Device device;
  const SavedRound round = Round();
  for (auto _ : state) benchmark::DoNotOptimize(SaveGame(0, round));
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

// One save is made before timing so that the listing finds a filled slot. list has room for every
// slot.
void BM_ListSavedGames(benchmark::State& state) {
  Device device;
  SaveGame(0, Round());
  SavedGameInfo list[kSaveSlots];
  for (auto _ : state) benchmark::DoNotOptimize(ListSavedGames(list));
}
BENCHMARK(BM_ListSavedGames)->Unit(benchmark::kMicrosecond);

// Before timing, 49 rounds scored 80 are added under the names P0 to P48. Each iteration then adds
// one round for Ann and saves the whole course score file.
void BM_CourseScoresAfterARound(benchmark::State& state) {
  Device device;
  LoadCourseScores(u"meadow", 72);
  for (int i = 0; i < 49; ++i) {
    ce::WCHAR name[16];
    // The longest name, "P48", fits easily in the 16-character buffer.
    ce::FormatW(name, 16, u"P%d", i);
    AddRoundToHistory(name, 80);
  }
  for (auto _ : state) {
    AddRoundToHistory(u"Ann", 75);
    benchmark::DoNotOptimize(SaveCourseScores());
  }
}
BENCHMARK(BM_CourseScoresAfterARound)->Unit(benchmark::kMicrosecond);

}  // namespace
