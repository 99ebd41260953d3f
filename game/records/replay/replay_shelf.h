// Where the game keeps its replays: the round in play in "lastround.rpl",
// the golfer's kept ones as "<course short name>-<date>-<n>.rpl" (at most
// kKeptReplays; keeping one more removes the oldest), all in the game folder.
#pragma once

#include <string>
#include <vector>

#include "game/records/replay/replay_file.h"

inline constexpr int kKeptReplays = 20;
inline constexpr char16_t kLastRoundName[] = u"lastround.rpl";

// GameFolder + name.
std::u16string ReplayPath(const std::u16string& name);

// Writes the recording whole as "lastround.rpl". 1 written, 0 not (the
// previous file stays).
int WriteLastRound(const ReplayFile& f);

// Reads and checks a replay file of the handheld.
ReplayError ReadReplayFile(const std::u16string& path, ReplayFile* out);

// Keeps "lastround.rpl" under its own name; the oldest kept replays beyond
// kKeptReplays are removed. The new file's name, or empty when there was no
// readable last round or the copy failed.
std::u16string KeepLastRound();

struct KeptReplay {
  std::u16string name;  // the file name in the game folder
  ReplayFile file;      // header only: no round start, seeds or ops
};
// The kept replays that read, newest first (damaged ones are left out, and
// left where they are).
std::vector<KeptReplay> ListKeptReplays();
