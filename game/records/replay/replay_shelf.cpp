// The replays in the game folder.
#include "game/records/replay/replay_shelf.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "game/records/folder/game_folder.h"
#include "game/records/safefile/safe_file.h"
#include "platform/ce/file.h"
#include "platform/ce/handle.h"
#include "platform/ce/text.h"

namespace {

// More files than a folder of kept replays can hold: the listing stops there.
constexpr int kListLimit = 1000;

// The game folder as text, with a fixed fallback when GetGameFolder returns null; the buffer it
// returns is released with free once copied.
std::u16string Folder() {
  ce::WCHAR* folder = GetGameFolder();
  std::u16string text = folder != nullptr ? folder : u"\\Vareded\\";
  std::free(folder);
  return text;
}

// Packs a date into one number that sorts like the date, each field scaled past the largest value
// of the next (13, 32, 24, 60): 2002-03-14 10:05 gives ((((2002*13+3)*32+14)*24+10)*60)+5 =
// 1199437085.
uint64_t DateKey(const ReplayDate& d) {
  return ((((uint64_t{d.year} * 13 + d.month) * 32 + d.day) * 24 + d.hour) * 60) + d.minute;
}

// `seen` also counts the files that are skipped, so at most kListLimit directory entries are
// looked at.
std::vector<KeptReplay> ReadAll() {
  std::vector<KeptReplay> out;
  ce::WIN32_FIND_DATAW data{};
  const std::u16string pattern = Folder() + u"*.rpl";
  ce::HANDLE search = ce::FindFirstFileW(pattern.c_str(), &data);
  if (search == ce::INVALID_HANDLE_VALUE) return out;
  int seen = 0;
  do {
    const std::u16string name = data.cFileName;
    if (ce::WideToUtf8(name) == ce::WideToUtf8(kLastRoundName)) continue;
    KeptReplay k{name, {}};
    if (ReadReplayFile(ReplayPath(name), &k.file) != kReplayOk) continue;
    // Only the header is kept, so a long listing holds no recorded play.
    k.file.roundStart.clear();
    k.file.seeds.clear();
    k.file.ops.clear();
    out.push_back(std::move(k));
  } while (++seen < kListLimit && ce::FindNextFileW(search, &data));
  ce::FindClose(search);
  // Newest first; among replays of the same minute the higher number first.
  std::stable_sort(out.begin(), out.end(), [](const KeptReplay& a, const KeptReplay& b) {
    const uint64_t ka = DateKey(a.file.date), kb = DateKey(b.file.date);
    if (ka != kb) return ka > kb;
    // A longer name carries a longer number, so "-10.rpl" comes before "-9.rpl", the reverse of
    // what plain text order gives.
    if (a.name.size() != b.name.size()) return a.name.size() > b.name.size();
    return a.name > b.name;
  });
  return out;
}

}  // namespace

std::u16string ReplayPath(const std::u16string& name) { return Folder() + name; }

int WriteLastRound(const ReplayFile& f) {
  const std::vector<uint8_t> bytes = EncodeReplay(f);
  return WriteFileWhole(ReplayPath(kLastRoundName).c_str(), bytes.data(), static_cast<uint32_t>(bytes.size()));
}

ReplayError ReadReplayFile(const std::u16string& path, ReplayFile* out) {
  std::vector<uint8_t> bytes;
  if (!ReadFileWhole(path.c_str(), kReplayMaxBytes, &bytes)) {
    *out = ReplayFile{};
    return ReplayError::kTooShort;
  }
  return DecodeReplay(bytes.data(), bytes.size(), out);
}

std::u16string KeepLastRound() {
  std::vector<uint8_t> bytes;
  ReplayFile f;
  if (!ReadFileWhole(ReplayPath(kLastRoundName).c_str(), kReplayMaxBytes, &bytes) ||
      DecodeReplay(bytes.data(), bytes.size(), &f) != kReplayOk)
    return {};
  char date[16];
  std::snprintf(date, sizeof date, "%04u%02u%02u", f.date.year, f.date.month, f.date.day);
  std::string shortName;
  // Characters that cannot stand in a file name are dropped from the course short name.
  for (char c : f.courseShort)
    if (c != '\\' && c != '/' && c != ':' && c != '*' && c != '?') shortName += c;
  if (shortName.empty()) shortName = "round";
  std::u16string name;
  // The first number whose file is not there yet is taken: with -1 and -2 present, the new one is
  // -3.
  for (int n = 1; n <= kListLimit; ++n) {
    name = ce::Utf8ToWide(shortName + "-" + date + "-" + std::to_string(n) + ".rpl");
    if (!FileExists(ReplayPath(name).c_str())) break;
  }
  // The bytes go out exactly as they were read, so the kept file is identical to the last round.
  if (!WriteFileWhole(ReplayPath(name).c_str(), bytes.data(), static_cast<uint32_t>(bytes.size()))) return {};
  std::vector<KeptReplay> kept = ReadAll();
  // Because the list is newest first, indices kKeptReplays and up are the oldest ones; files that
  // fail to decode are never listed, so they are never removed.
  for (size_t i = kKeptReplays; i < kept.size(); ++i) ce::DeleteFileW(ReplayPath(kept[i].name).c_str());
  return name;
}

std::vector<KeptReplay> ListKeptReplays() { return ReadAll(); }
