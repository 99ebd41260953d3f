// A recorded round ("*.rpl"): who played what where, the round as it
// stood when the recording began, the seed of every hole load and every
// input in the order it reached the round, with the frame it came in. The
// round's own code turns the recording back into the same play; this file
// only writes and checks the bytes. The layout is in README.md ("Replays").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline constexpr char kReplayMagic[4] = {'T', 'L', 'R', 'P'};
// Version 2 added the option change (ReplayInputKind::kPlayOut). A
// recording without one is still written as version 1, so that a game of
// that version reads every round it can play exactly, and refuses the
// others as newer rather than damaged.
inline constexpr uint16_t kReplayVersion = 2;
inline constexpr uint16_t kReplayFirstVersion = 1;
// Far above a long round (four players, eighteen holes, many minutes of
// aiming); a file past these is refused rather than read.
inline constexpr uint32_t kReplayMaxBytes = 8u << 20;
inline constexpr uint32_t kReplayMaxStart = 64u << 10;
inline constexpr uint32_t kReplayMaxSeeds = 4096;
inline constexpr uint32_t kReplayMaxOps = 1u << 20;
inline constexpr int kReplayMaxPlayers = 4;
inline constexpr size_t kReplayMaxName = 63;
inline constexpr size_t kReplayMaxPath = 259;

// What the round was started with after its set-up.
enum class ReplayStart : uint8_t {
  kNewRound = 0,    // the first hole from the tee
  kHoleAgain = 1,   // a resumed round: the saved hole from the tee
  kResumeHole = 2,  // a resumed round: the saved hole where it was
};

struct ReplayPlayer {
  std::string name;  // UTF-8
  uint8_t kind;      // 0 human, 1 computer, 2-3 network kinds
  uint8_t level;     // control level 0-4
  uint16_t total;    // strokes when the recording was last written
};

// What the golfer can change between frames, as it stood when it changed:
// club and spin, the armed swing, the scheme, the cameras and the aim.
struct ReplayAdjust {
  uint8_t club, clubGroup, groupIndex[4], spin, swingArmed;
  uint8_t swingScheme, cameraMode, playerCamera[4];
  float aim[3], aimGround, aimDistance;
};

enum class ReplayInputKind : uint8_t {
  kSwing = 1,       // a stylus press or lift that reached the swing
  kMulligan = 2,    // the mulligan prompt answered yes
  kRetryHole = 3,   // a tap after a hole failed to load
  kGameSaved = 4,   // the round was saved (only the banner shows it)
  kSkipHole = 5,    // a hole that did not load left unplayed
  kPlayOut = 6,     // "Pick up at par + 5" changed mid-round (down: 1 unticked, people play out)
};
// The version a recording must be written as to hold this input.
uint16_t ReplayVersionFor(ReplayInputKind input);

enum class ReplayOpKind : uint8_t {
  kSteps = 1,   // `count` frames, each `delta` ms after the one before
  kAdjust = 2,  // the golfer's settings changed before frame `frame`
  kInput = 3,
};

struct ReplayOp {
  ReplayOpKind kind;
  uint32_t frame;  // the round's frame count when it came (adjust, input)
  uint32_t count;  // steps
  int32_t delta;   // steps: ms from the previous frame; input: ms after the last frame
  ReplayInputKind input;
  uint8_t down;
  ReplayAdjust adjust;
};

struct ReplayDate {
  uint16_t year;
  uint8_t month, day, hour, minute;
};

struct ReplayFile {
  // The version read; what is written is at least this and at least what
  // its inputs need, so a file read writes back the same bytes.
  uint16_t version = kReplayFirstVersion;
  std::string courseShort, courseLong;  // UTF-8
  std::string coursePath;               // the handheld path of the course file
  ReplayDate date{2000, 1, 1, 0, 0};
  std::vector<ReplayPlayer> players;
  ReplayStart start = ReplayStart::kNewRound;
  uint32_t firstTick = 0;           // the tick of the first recorded frame
  std::vector<uint8_t> roundStart;  // the round's state when it began (the round's own layout)
  std::vector<uint32_t> seeds;      // one per hole load, in order
  std::vector<ReplayOp> ops;
};

// Why a file was refused (kReplayOk when it was read).
enum class ReplayError {
  kOk = 0,
  kTooShort,
  kNotAReplay,   // wrong magic
  kNewerVersion,
  kDamaged,      // a length, count or value outside the format, or bytes after the end
  kChecksum,
};
inline constexpr ReplayError kReplayOk = ReplayError::kOk;

// A sentence for the golfer and for teeltool.
const char* ReplayErrorText(ReplayError e);

std::vector<uint8_t> EncodeReplay(const ReplayFile& f);
// The check sum a file ends with: FNV-1a (32 bits) of every byte before it.
uint32_t ReplayChecksum(const uint8_t* data, size_t size);
// Checks every length, count and value against the bytes; on failure `out`
// is left empty of ops and the reason is returned.
ReplayError DecodeReplay(const uint8_t* data, size_t size, ReplayFile* out);
