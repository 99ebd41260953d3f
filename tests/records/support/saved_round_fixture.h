// A device folder with a course file and a round in progress on it, for the
// saved-game, score and hand-over tests.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "game/records/courses/course_identity.h"
#include "game/records/resume/round_players.h"
#include "game/records/resume/saved_game.h"
#include "game/records/scores/score_files.h"
#include "tests/records/support/records_fixture.h"

class SavedRoundTest : public RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    CurrentRoundPlayers = {};
    ScoreFiles.course = {};
    ScoreFiles.overall = {};
    ScoreFiles.courseName[0] = 0;
    for (int& flag : SavedSlotFlags) flag = 0;
  }

  // A course file "<shortName>.crs" in the game folder; the pictures are
  // plain bytes (nothing here decodes them).
  void WriteCourse(const std::u16string& shortName, const std::vector<uint32_t>& pars, bool withMask = true,
                   uint16_t number = 7) {
    std::vector<uint8_t> f;
    AddChunk(&f, "PARS", Words(pars));
    AddChunk(&f, "SNAM", Text(shortName));
    AddChunk(&f, "LNAM", Text(shortName + u" Links"));
    AddChunk(&f, "SERN", {uint8_t(number), uint8_t(number >> 8), 0, 0});
    AddChunk(&f, "LOGF", std::vector<uint8_t>(96, 0xAB), true);
    if (withMask) AddChunk(&f, "LOGM", std::vector<uint8_t>(40, 0xCD));
    WriteFile(u"\\Vareded\\" + shortName + u".crs", f);
  }

  static std::vector<uint32_t> Pars18() { return {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5}; }

  // Loads the course and starts a round of the given players (kind 0 or 1),
  // with `holes` holes played by each at `strokes` strokes.
  void StartRound(const std::u16string& course, const std::vector<std::pair<std::u16string, uint32_t>>& players,
                  int holes, uint32_t strokes = 4) {
    ASSERT_EQ(LoadCourseIdentity((u"\\Vareded\\" + course + u".crs").c_str()), 1);
    CurrentRoundPlayers = {};
    SetRoundPars(CurrentCourse.pars);
    for (size_t i = 0; i < players.size(); ++i)
      SetRoundPlayer(static_cast<int>(i), players[i].first.c_str(), players[i].second, uint32_t(i + 1));
    for (int h = 0; h < holes; ++h)
      for (const auto& p : players) SetHoleScore(h, p.first.c_str(), strokes);
  }

  static SavedRound RoundState(uint32_t players, uint32_t currentHole) {
    SavedRound round = {};
    round.playerCount = players;
    round.holes = 18;
    round.flags = 0x24;
    round.currentHole = currentHole;
    for (uint32_t i = 0; i < players; ++i) {
      SavedPlayerState& p = round.players[i];
      p.flags = i == 0 ? 0 : 1;
      p.totalStrokes = 10 + i;
      p.name[0] = char16_t(u'A' + i);
      p.powerFactor = 1.17f + 0.1f * i;
      p.afterPower = 0x55;
      p.controlLevel = 3;
      p.characterModel = 2;
    }
    return round;
  }

  std::vector<uint8_t> ReadHost(const std::string& relative) {
    std::vector<uint8_t> bytes;
    FILE* f = std::fopen((root_ + "/fs/" + relative).c_str(), "rb");
    if (f == nullptr) return bytes;
    int c;
    while ((c = std::fgetc(f)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
    std::fclose(f);
    return bytes;
  }
  bool HostExists(const std::string& relative) {
    FILE* f = std::fopen((root_ + "/fs/" + relative).c_str(), "rb");
    if (f != nullptr) std::fclose(f);
    return f != nullptr;
  }
};
