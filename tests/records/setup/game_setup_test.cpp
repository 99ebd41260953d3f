// The new-game set-up: the first player, adding and removing players and
// the names they get by kind and order, and the hand-over to the round.
#include "game/records/setup/game_setup.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "game/records/folder/game_folder.h"
#include "game/records/setup/player_names.h"
#include "game/records/setup/round_setup.h"
#include "tests/records/support/records_fixture.h"

namespace {

// Fixture that clears the global AccountNameRoutine before and after each test, so an account
// routine installed by one test never carries over into the next.
class GameSetupTest : public RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    AccountNameRoutine = nullptr;
  }
  void TearDown() override {
    AccountNameRoutine = nullptr;
    RecordsTest::TearDown();
  }
  // A setup with the given kinds ('H' human, 'C' computer), named.
  static GameSetup Make(const std::string& kinds) {
    GameSetup s;
    InitGameSetup(&s);
    // The string's length becomes the player count, so "HCC" gives three players, and each letter
    // sets the kind of the row at the same index.
    s.count = static_cast<int32_t>(kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) s.players[i].kind = kinds[i] == 'H' ? kPlayerHuman : kPlayerComputer;
    // Default names are given only after every kind is set, because the names depend on kind and
    // on order.
    RenamePlayers(&s);
    return s;
  }
  static std::vector<std::u16string> Names(const GameSetup& s) {
    std::vector<std::u16string> names;
    // Only the first count rows are read; each name is taken up to its terminating zero.
    for (int i = 0; i < s.count; ++i) names.emplace_back(s.players[i].name);
    return names;
  }
};

TEST_F(GameSetupTest, AddAndRemoveRenameByKindAndOrder) {
  // The local player's name is stored before InitDefaultNames runs; the expected names show the
  // first human row taking it ("Alice").
  SetGameString(u"NetworkUser", u"Alice");
  InitDefaultNames();
  struct Case {
    const char* start;
    // When adding, addedKind is written into the free row first, because AddPlayer takes the kind
    // already stored there.
    int remove;  // -1: add a player (of the kind stored in that slot)
    char addedKind;
    std::vector<std::u16string> names;
  };
  // Humans after the first are numbered by their order among humans, and computers by their order
  // among computers. For example, "HCHC" with row 1 removed leaves H, H, C, named Alice, Human2,
  // Computer1. "HCCC" without its human has no Alice at all.
  const Case cases[] = {
      {"HCC", -1, 'C', {u"Alice", u"Computer1", u"Computer2", u"Computer3"}},
      {"H", -1, 'H', {u"Alice", u"Human2"}},
      {"CHCH", -1, 'C', {u"Computer1", u"Alice", u"Computer2", u"Human2"}},  // already four: no fifth
      {"HCHC", 1, 0, {u"Alice", u"Human2", u"Computer1"}},
      {"HCCC", 0, 0, {u"Computer1", u"Computer2", u"Computer3"}},
      {"HHHH", 3, 0, {u"Alice", u"Human2", u"Human3"}},
      {"H", 0, 0, {u"Alice"}},                 // the last player stays
      {"HC", 5, 0, {u"Alice", u"Computer1"}},  // no such player
  };
  for (const Case& c : cases) {
    GameSetup s = Make(c.start);
    if (c.remove < 0) {
      // The kind is written only while a row is free. The full "CHCH" case shows that AddPlayer
      // then leaves the count and the names unchanged.
      if (s.count < kMaxPlayers) s.players[s.count].kind = c.addedKind == 'H' ? kPlayerHuman : kPlayerComputer;
      AddPlayer(&s);
    } else {
      RemovePlayer(&s, c.remove);
    }
    // The start string and the removed index are streamed so a failing case can be identified.
    EXPECT_EQ(Names(s), c.names) << c.start << " remove " << c.remove;
  }
}

// Typed names survive removal and addition, while default names are renumbered. Zoe still counts
// as the first computer, so the last row becomes Computer2.
TEST_F(GameSetupTest, TypedNamesStayWhenPlayersComeAndGo) {
  SetGameString(u"NetworkUser", u"Alice");
  InitDefaultNames();
  GameSetup s = Make("HCCC");
  ce::StrCopyW(s.players[0].name, kPlayerNameChars, u"Bob");
  ce::StrCopyW(s.players[2].name, kPlayerNameChars, u"Zoe");
  RemovePlayer(&s, 1);
  EXPECT_EQ(Names(s), (std::vector<std::u16string>{u"Bob", u"Zoe", u"Computer2"}));
  s.players[3].kind = kPlayerComputer;
  // The leftover "Old" in the free row is not kept: AddPlayer gives the new row the default name
  // Computer3.
  ce::StrCopyW(s.players[3].name, kPlayerNameChars, u"Old");  // a removed row's leftover
  AddPlayer(&s);
  EXPECT_EQ(Names(s), (std::vector<std::u16string>{u"Bob", u"Zoe", u"Computer2", u"Computer3"}));
  // Removing the human Bob renames nothing, since the computers keep their order among computers.
  RemovePlayer(&s, 0);
  EXPECT_EQ(Names(s), (std::vector<std::u16string>{u"Zoe", u"Computer2", u"Computer3"}));
}

TEST_F(GameSetupTest, ComputersTakeTheChosenSkillAndHumansTheirProfile) {
  // RoundSetupValues is global, so it is reset here; otherwise values from an earlier test could
  // make the expectations pass.
  RoundSetupValues = {};
  GameSetup s = Make("CHCC");
  s.players[1].profile = 0;
  ApplyGameSetup(&s);
  const uint32_t levels[3] = {4, 1, 3};
  ApplyComputerLevels(levels, 2);  // a third computer takes the last level given
  // Rows 0, 2 and 3 are computers. They take 4, then 1, then 1 again: only two levels are passed,
  // so the third computer repeats levels[1], and levels[2] is never read.
  const uint32_t expected[4] = {4, 3, 1, 1};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(RoundSetupValues.players[i].controlLevel, expected[i]) << i;
}

TEST_F(GameSetupTest, RemovingMovesKindsAndProfilesUp) {
  GameSetup s = Make("HCHC");
  // Each profile equals its row index, so every shifted row can be traced back to where it came
  // from.
  for (int i = 0; i < 4; ++i) s.players[i].profile = static_cast<uint32_t>(i);
  RemovePlayer(&s, 1);
  ASSERT_EQ(s.count, 3);
  EXPECT_EQ(s.players[1].kind, kPlayerHuman);
  // Row 2 (a human with profile 2) has moved up into row 1, keeping both its kind and its profile.
  EXPECT_EQ(s.players[1].profile, 2u);
  EXPECT_EQ(s.players[2].kind, kPlayerComputer);
  EXPECT_EQ(s.players[2].profile, 3u);
}

TEST_F(GameSetupTest, FirstPlayerIsTheAccountOrTheLocalPlayer) {
  SetGameString(u"NetworkUser", u"Local");
  struct Case {
    AccountNameFn account;
    const char16_t* name;
  };
  // A null routine, a routine returning 0, and a routine returning 1 with an empty name all fall
  // back to the NetworkUser value "Local".
  const Case cases[] = {
      {nullptr, u"Local"},                               // no score library: as for an empty account name
      {[](ce::WCHAR*, size_t) { return 0; }, u"Local"},  // database cannot be opened
      {[](ce::WCHAR* out, size_t) {
         out[0] = 0;
         return 1;
       },
       u"Local"},  // no account stored
      {[](ce::WCHAR* out, size_t cap) {
         ce::StrCopyW(out, cap, u"AccountNameLongerThan15");
         return 1;
       },
       u"AccountNameLongerThan15"},
  };
  for (const Case& c : cases) {
    AccountNameRoutine = c.account;
    GameSetup s;
    // Filling the struct with 0xAB first proves that InitGameSetup writes every checked field
    // itself, rather than relying on zeroed memory.
    std::memset(&s, 0xAB, sizeof s);
    InitGameSetup(&s);
    EXPECT_EQ(s.count, 1);
    // Only kPlayerNameChars - 1 characters fit before the terminator, so the 23-character account
    // name is compared after being cut to that length.
    EXPECT_EQ(std::u16string(s.players[0].name), std::u16string(c.name).substr(0, kPlayerNameChars - 1));
    EXPECT_EQ(s.players[0].kind, kPlayerHuman);
    for (int i = 1; i < kMaxPlayers; ++i) {
      EXPECT_EQ(s.players[i].kind, kPlayerComputer);
      EXPECT_EQ(s.players[i].profile, 1u);
      EXPECT_EQ(s.players[i].flags, 0u);
      EXPECT_EQ(s.players[i].name[0], 0);
    }
    EXPECT_EQ(s.reserved, 0u);
  }
}

TEST_F(GameSetupTest, LocalPlayerDefaultsToDefault) {
  // With no NetworkUser value stored, the returned name is "default". The buffer belongs to the
  // caller and is released with std::free.
  ce::WCHAR* name = GetNetworkUserName(0);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(std::u16string(name), u"default");
  std::free(name);
  EXPECT_EQ(GetNetworkUserName(1), nullptr);  // no score library
}

TEST_F(GameSetupTest, ApplyGivesTheRoundItsPlayersAndLeavesTheRest) {
  RoundSetupValues = {};
  // Row 3 is given a marker kind, to check that ApplyGameSetup writes only the first playerCount
  // rows.
  RoundSetupValues.players[3].kind = 77;
  GameSetup s = Make("HCC");
  s.players[2].profile = 3;
  ApplyGameSetup(&s);
  EXPECT_EQ(RoundSetupValues.playerCount, 3u);
  EXPECT_EQ(std::u16string(RoundSetupValues.players[1].name), u"Computer1");
  EXPECT_EQ(RoundSetupValues.players[2].kind, kPlayerComputer);
  // A profile index is turned into a pointer into kPlayerProfiles, so index 3 gives
  // &kPlayerProfiles[3].
  EXPECT_EQ(RoundSetupValues.players[2].profile, &kPlayerProfiles[3]);
  EXPECT_EQ(RoundSetupValues.players[2].profile->characterModel, 3u);
  EXPECT_EQ(RoundSetupValues.players[3].kind, 77u);
}

}  // namespace

namespace {

// RepeatedNameRow returns the row of the first name that repeats an earlier one, or -1 if there is
// none. The comparison ignores case and looks only at the stored (truncated) characters.
TEST(RepeatedNames, NoTwoPlayersOfARoundShareANameAsTheRecordsCompareThem) {
  struct Case {
    std::vector<std::u16string> names;
    int row;
  };
  const Case cases[] = {
      {{u"Bob", u"Ann"}, -1},
      {{u"Bob", u"Bob"}, 1},
      {{u"Bob", u"bOB"}, 1},  // the history of totals ignores case
      {{u"Ann", u"Bob", u"Cid", u"Bob"}, 3},
      {{u"Christopherson01", u"Christopherson02"}, 1},  // the same first 15 characters
      {{u"Bob"}, -1},
  };
  for (const Case& c : cases) {
    // Zero-initialising the setup supplies the terminator that the memcpy below does not copy.
    GameSetup setup = {};
    setup.count = static_cast<int32_t>(c.names.size());
    for (size_t i = 0; i < c.names.size(); ++i) {
      // Each name is cut to kPlayerNameChars - 1 characters, as a stored name would be. This is
      // why the two "Christopherson" names compare equal.
      const size_t n = std::min(c.names[i].size(), kPlayerNameChars - 1);
      std::memcpy(setup.players[i].name, c.names[i].data(), n * sizeof(ce::WCHAR));
    }
    EXPECT_EQ(RepeatedNameRow(&setup), c.row) << c.names.size();
  }
}

}  // namespace
