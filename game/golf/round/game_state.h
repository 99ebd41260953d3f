// GameState and PlayerRecord: the round in play and its four player slots,
// as the golf screen, the in-game menu, the scoreboard and the saved game
// read them. The working state of a shot (ball, meter, hole) lives beside
// them in RoundState (round_state.h).
#pragma once

#include <cstdint>

#include "game/world/math/vec3.h"
#include "platform/ce/types.h"

inline constexpr int kRoundPlayers = 4;
inline constexpr int kRoundMaxHoles = 18;
inline constexpr int kRoundNameChars = 16;  // 15 characters and the NUL

// PlayerRecord::flags
inline constexpr uint32_t kPlayerKindMask = 3;  // 0 human, 1 computer, 2 and 3 network kinds
inline constexpr uint32_t kKindHuman = 0;
inline constexpr uint32_t kKindComputer = 1;
inline constexpr uint32_t kKindNetworkPerson = 2;  // a person playing from another device

// True for the kinds that are people: here or from another device.
inline bool IsPersonKind(uint32_t kind) { return kind == kKindHuman || kind == kKindNetworkPerson; }
inline constexpr uint32_t kPlayerHoledOut = 4;  // holed out (or picked up) on this hole
inline constexpr uint32_t kPlayerAbsent = 16;   // slot not used
inline constexpr uint32_t kPlayerOnGreen = 32;  // the green was reached on this hole

// PlayerRecord::holeFlags[h]: par class in the two high bits, the hole's
// stroke count OR-ed into the low four bits at hole out.
inline constexpr uint8_t kParClassMask = 0xC0;  // 0 par 3, 64 par 4, 128 par 5
inline constexpr uint8_t kHoleFairwayHit = 16;
inline constexpr uint8_t kHoleGreenInRegulation = 32;
inline constexpr uint8_t kHoleStrokeBits = 15;

// A player who reaches par + kPickUpOver strokes on a hole without holing
// out picks up: the hole scores par + kPickUpOver. Keeps every hole finite
// and every score within the flag byte's four stroke bits.
inline constexpr int kPickUpOver = 5;
// A person in a round played out (kRoundPlayOut) plays on up to the most
// strokes the hole's flag byte stores; the hole then ends with that count.
inline constexpr int kMostHoleStrokes = kHoleStrokeBits;

// GameState::flags
inline constexpr uint32_t kRoundNetwork = 1;      // a player of a network kind takes part
inline constexpr uint32_t kRoundCustomHoles = 2;  // holeCount overrides the course's
inline constexpr uint32_t kRoundNetworkWind = 4;
inline constexpr uint32_t kRoundShotInProgress = 8;
// People play every hole out: no pick-up at par + kPickUpOver (the options
// dialog's "Pick up at par + 5" unticked). Computers always pick up.
inline constexpr uint32_t kRoundPlayOut = 16;

struct PlayerRecord {
  uint8_t holeDone;  // 1 once the player has finished the current hole
  uint32_t flags;    // kind and the state bits above
  ce::WCHAR name[kRoundNameChars];
  uint16_t totalStrokes;  // the round so far (finished holes)
  uint16_t strokes;       // on the current hole, penalties included
  Vec3 ball;              // where the player's ball lies
  uint16_t prevStrokes;   // before the last stroke (mulligan)
  Vec3 prevBall;
  uint8_t cameraMode;     // the player's own view (1-3 or 7)
  uint32_t controlLevel;  // 0-4: the meter's windows
  uint32_t characterModel;
  float powerFactor;
  uint32_t powerLevel;  // the profile's power level (meter pacing)
  uint32_t recordWord;  // kept through a saved game as it came
  int32_t parSoFar;     // par of the finished holes (score against par)

  // statistics
  uint16_t drives;
  float lastDrive;
  float longestDrive;
  uint16_t putts;
  uint8_t holeFlags[kRoundMaxHoles];    // indexed by hole number - 1
  uint8_t holeStrokes[kRoundMaxHoles];  // strokes per hole number - 1; 0 = not played
  uint8_t pickedUp[kRoundMaxHoles];     // 1 where the player picked up
  uint8_t matchHolesWon;                // match play: holes won outright
};

// Shot sub-states; the golf screen's frame step runs the handler of the
// current one. Transitions are made only by EnterShotState (shot_state.h).
enum class ShotState : uint8_t {
  Aiming = 0,          // view and head-up display; a computer's turn starts its shot at once
  Swinging = 1,        // the swing meter runs
  Flight = 2,          // the launch, swing animation and ball steps until rest
  Message = 3,         // the shot's message for 30 frames, then the shot ends
  HoleOut = 4,         // the scoring name for 30 frames, then the next turn
  MulliganPrompt = 5,  // " Yes / No "
  SavePrompt = 6,
  MainMenuPrompt = 7,
  ExitPrompt = 8,
};

struct GameState {
  uint8_t hole;          // current hole number, 1-based
  uint8_t playerCount;   // 1-4
  int8_t currentPlayer;  // -1 none
  uint8_t practice;      // 1: the round plays holeList in list order
  uint8_t holeList[kRoundMaxHoles];
  uint8_t holeListCount;
  uint8_t holeListPos;
  uint8_t holeCount;            // holes of the round (the course's, or the custom count)
  uint8_t courseHoles;          // holes of the course
  uint8_t par[kRoundMaxHoles];  // par of each hole number - 1
  uint8_t cameraMode;
  int8_t teeOrder[kRoundPlayers];
  uint32_t flags;
  uint32_t scoringMode;  // 0 stroke play, 1 match play
  uint8_t roundOver;     // 1 once the last hole is finished
  ShotState shot;
  ce::WCHAR message[64];      // "Ball Traveled ...", "Water hazard", "O.B."
  ce::WCHAR holeOutText[32];  // the scoring name of the last hole out
  ce::WCHAR courseName[64];   // the course's long name
  PlayerRecord players[kRoundPlayers];
};

// Score against par so far: strokes of the finished holes minus their par.
int ScoreAgainstPar(const PlayerRecord& p);
// "+0", "%d" below par, "+%d" above.
void FormatAgainstPar(int score, char* out, int size);
