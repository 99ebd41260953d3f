// The statistics block ("UDST", 64 bytes) of the local player: totals over
// every finished round and the five figures and count that go to the score
// server's statistics rankings.
#pragma once

#include <cstdint>

// One player's figures of one finished round, as the round counted them.
struct RoundStatistics {
  uint32_t holes;      // holes played
  uint32_t strokes;    // strokes over those holes
  uint32_t drives;     // drives counted
  float longestDrive;  // yards
  uint32_t putts;
  uint32_t fairwaysHit;
  uint32_t greensInRegulation;
};

// The stored block, little-endian. Bytes 8 (count) and 40-56 (five figures)
// are what the hand-over sends.
struct StatisticsBlock {
  uint32_t holes;               // 0: holes over all rounds
  uint32_t strokes;             // 4
  uint32_t rounds;              // 8: the count word
  uint32_t drives;              // 12
  uint32_t putts;               // 16
  uint32_t fairwaysHit;         // 20
  uint32_t greensInRegulation;  // 24
  uint32_t reserved[3];         // 28
  float averageRound;           // 40: strokes per 18 holes
  float longestDrive;           // 44: yards, over all rounds
  float puttsPerHole;           // 48
  float greensPercent;          // 52: greens in regulation, per cent of holes
  float fairwaysPercent;        // 56: fairways hit, per cent of drives
  uint32_t spare;               // 60
};
static_assert(sizeof(StatisticsBlock) == 64, "stored layout");

// Adds a round to the totals and works the five figures out again.
void AddRoundToStatistics(StatisticsBlock* block, const RoundStatistics& round);
