// When a computer counts as behind (and so plans with the finer row): a
// person of the round, playing here or from another device, has a lower
// total. Other computers, absent slots and ties never put it behind.
#include <gtest/gtest.h>

#include "game/golf/round/computer_behind.h"

namespace {

// The computer sits in slot 1 with 40 strokes; RoundWith puts the one other player in slot 0.
constexpr int kSelf = 1;
constexpr uint16_t kSelfTotal = 40;

struct Other {
  uint32_t flags;
  uint16_t total;
};

// Every slot starts absent and value-initialised, so the absent slots carry their initial totals;
// only slots 0 and 1 are filled, and the result depends on absent slots being skipped.
GameState RoundWith(Other other) {
  GameState g{};
  for (PlayerRecord& p : g.players) p.flags = kPlayerAbsent;
  g.players[0].flags = other.flags;
  g.players[0].totalStrokes = other.total;
  g.players[kSelf].flags = kKindComputer;
  g.players[kSelf].totalStrokes = kSelfTotal;
  return g;
}

// Only a strictly lower total counts. Kind 3 counts as no person, and the absent bit outweighs a
// human kind in the same flags.
TEST(ComputerBehind, OnlyAPersonWithALowerTotalPutsTheComputerBehind) {
  const struct {
    const char* who;
    Other other;
    bool behind;
  } cases[] = {
      {"a person here, one stroke better", {kKindHuman, kSelfTotal - 1}, true},
      {"a person from another device, one stroke better", {kKindNetworkPerson, kSelfTotal - 1}, true},
      {"a person level with it", {kKindHuman, kSelfTotal}, false},
      {"a person from another device, level", {kKindNetworkPerson, kSelfTotal}, false},
      {"a person one stroke worse", {kKindHuman, kSelfTotal + 1}, false},
      {"another computer far better", {kKindComputer, kSelfTotal - 10}, false},
      {"the other network kind (not a person) far better", {3, kSelfTotal - 10}, false},
      {"an absent slot holding a better total", {kKindHuman | kPlayerAbsent, kSelfTotal - 10}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(ComputerBehind(RoundWith(c.other), kSelf), c.behind) << c.who;
}

// Each ordered pair of slots takes a turn as computer and person, so no slot index is skipped; the
// person on 39 is never behind.
TEST(ComputerBehind, EverySlotOfTheRoundCountsAndNoneBeyond) {
  for (int self = 0; self < kRoundPlayers; ++self)
    for (int person = 0; person < kRoundPlayers; ++person) {
      if (person == self) continue;
      GameState g{};
      for (PlayerRecord& p : g.players) p.flags = kPlayerAbsent;
      g.players[self].flags = kKindComputer;
      g.players[self].totalStrokes = kSelfTotal;
      g.players[person].flags = kKindHuman;
      g.players[person].totalStrokes = kSelfTotal - 1;
      EXPECT_TRUE(ComputerBehind(g, self)) << "computer " << self << ", person " << person;
      EXPECT_FALSE(ComputerBehind(g, person)) << "a leader is not behind";
    }
  const GameState g = RoundWith({kKindHuman, 0});
  // Indices one past the last slot and -1 must give false rather than read outside the players.
  EXPECT_FALSE(ComputerBehind(g, kRoundPlayers));
  EXPECT_FALSE(ComputerBehind(g, -1));
}

}  // namespace
