// ResumeFile: the stored form of a saved game ("resume1.inf" to
// "resume4.inf"): a fixed 980-byte part, the course pictures, the round
// header and one 56-byte record per player. Building and checking the bytes;
// no file access here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/records/resume/round_players.h"

inline constexpr uint32_t kResumeMagic = 0x20000428;
inline constexpr uint32_t kRoundStateVersion = 2001;
inline constexpr uint32_t kResumePictureMax = 2048;  // each of "LOGF" and "LOGM"

struct ResumeFixedPart {
  uint32_t magic;
  ce::WCHAR longName[64];
  ce::WCHAR shortName[32];
  ce::WCHAR description[64];
  ce::WCHAR firstPlayer[16];
  uint8_t reserved[96];
  RoundPlayers table;
  uint32_t pictureBytes;  // A: "LOGF" bytes that follow
  uint32_t maskBytes;     // B: "LOGM" bytes after the picture
};
static_assert(sizeof(ResumeFixedPart) == 980, "stored layout");

// The round header after the pictures.
struct SavedRoundHeader {
  uint32_t version;  // kRoundStateVersion
  uint32_t players;  // N, 1-4
  uint32_t holes;    // holes of the round
  uint32_t flags;    // the round's flags word
  uint32_t currentHole;
};
static_assert(sizeof(SavedRoundHeader) == 20, "stored layout");

// One player's saved round state; the round fills and reads the fields.
struct SavedPlayerState {
  uint32_t flags;  // kind and state bits
  uint32_t totalStrokes;
  ce::WCHAR name[16];
  float powerFactor;
  uint32_t afterPower;  // the player-record word that follows the power factor
  uint32_t controlLevel;
  uint32_t characterModel;
};
static_assert(sizeof(SavedPlayerState) == 56, "stored layout");

// What the player records cannot hold, appended after them: the play of the
// current hole, the practice list, the scoring mode and the statistics
// counted so far. A reader that knows only the records stops before it, so
// files with it still load there; files without it (older ones) still load
// here, the current hole then played again from the tee.
inline constexpr uint32_t kRoundExtraTag = 0x31585452;  // "RTX1", first character lowest
inline constexpr uint32_t kRoundExtraVersion = 1;

// SavedPlayerExtra::flags: the player finished the hole in play.
inline constexpr uint32_t kSavedHoledOut = 4;

struct SavedPlayerExtra {
  uint32_t flags;          // every state bit of the player (kSavedHoledOut, on the green ...)
  uint16_t strokes;        // on the current hole, penalties included
  uint16_t prevStrokes;    // before the last stroke (mulligan)
  float ball[3];           // where the ball lies
  float prevBall[3];       // before the last stroke
  uint16_t drives;
  uint16_t putts;
  float lastDrive;
  float longestDrive;
  uint8_t holeStrokes[18];  // per hole number - 1, 0 = not played
  uint8_t holeFlags[18];    // par class, fairway, green in regulation, strokes
  uint8_t pickedUp[18];
  uint8_t matchHolesWon;
  uint8_t cameraMode;
  uint8_t holeDone;
  uint8_t reserved[3];
};
static_assert(sizeof(SavedPlayerExtra) == 104, "stored layout");

struct SavedRoundExtra {
  uint32_t version;      // kRoundExtraVersion
  uint32_t scoringMode;  // 0 stroke play, 1 match play
  uint8_t practice;      // 1: the round plays holeList in list order
  uint8_t holeListCount;
  uint8_t holeListPos;
  int8_t currentPlayer;  // whose turn it was, -1 none
  uint8_t holeList[18];
  int8_t teeOrder[4];
  uint16_t wind[4];  // the current hole's: direction, strength, second direction and strength
  uint8_t reserved[2];
  SavedPlayerExtra players[4];
};
static_assert(sizeof(SavedRoundExtra) == 460, "stored layout");

inline constexpr uint32_t kResumeMaxBytes = sizeof(ResumeFixedPart) + 2 * kResumePictureMax + sizeof(SavedRoundHeader) +
                                            kTablePlayers * sizeof(SavedPlayerState) + 8 + sizeof(SavedRoundExtra);

// Everything a resume file holds, unpacked.
struct ResumeContents {
  ResumeFixedPart fixed;
  std::vector<uint8_t> picture;  // "LOGF" as saved (A bytes)
  std::vector<uint8_t> mask;     // "LOGM" as saved (B bytes)
  SavedRoundHeader header;
  SavedPlayerState players[kTablePlayers];  // the first header.players are used
  bool hasExtra;                            // the extra block followed the records
  SavedRoundExtra extra;
};

// Why a file is not a saved game; kResumeOk when it is one.
enum ResumeCheck {
  kResumeOk,
  kResumeShort,         // ends inside the fixed part
  kResumeBadMagic,      // not a saved game at all
  kResumeBadPictures,   // picture sizes over the cap or running past the file
  kResumeNoHeader,      // ends before the round header
  kResumeBadVersion,    // round header of another version
  kResumeBadPlayers,    // player count 0 or over 4
  kResumeShortPlayers,  // ends inside the player records
  kResumeBadTable,      // names or texts not terminated in their fields
};
// A sentence for people (teeltool).
const char* ResumeCheckText(ResumeCheck check);

// Checks and unpacks the bytes of a resume file; reads nothing outside them.
// Bytes after the records that are not a whole extra block are ignored.
ResumeCheck ParseResumeFile(const uint8_t* bytes, size_t size, ResumeContents* out);
// The bytes of a resume file; the pictures are stored only when both are
// present (else A = B = 0). header.players records of `players` are written,
// then the extra block (tag, length, block) when hasExtra.
std::vector<uint8_t> BuildResumeFile(const ResumeContents& contents);
