// teeltool records show [--as resume|course|overall] FILE: a saved game, a
// course score file or the overall score file in readable form. The kind is
// told by the file's magic and size unless --as names it; a damaged file is
// refused with the reason.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "game/golf/round/game_state.h"
#include "game/records/resume/resume_file.h"
#include "game/records/scores/score_files.h"
#include "game/records/setup/player_profile.h"
#include "platform/ce/text.h"
#include "tools/teeltool/command.h"

namespace {

// At most N characters are read, stopping at the first zero. A field filled to its full length
// with no terminator is still converted, without reading past it.
template <size_t N>
std::string Text(const ce::WCHAR (&field)[N]) {
  size_t length = 0;
  while (length < N && field[length] != 0) ++length;
  return ce::WideToUtf8(std::u16string_view(field, length));
}

// A zero score prints as "-", and the scores are joined by single spaces. For example, {4, 0, 5}
// gives "4 - 5".
std::string Scores(const uint32_t* scores, size_t count) {
  std::string out;
  for (size_t i = 0; i < count; ++i) out += (i ? " " : "") + (scores[i] ? std::to_string(scores[i]) : "-");
  return out;
}

// Slots with an empty name are skipped, but the printed rank keeps the table position. If slot 3
// is empty, the lines read "1.", "2.", "4.".
void ShowRanks(const char* title, const RankEntry* table) {
  std::printf("%s:\n", title);
  int shown = 0;
  for (int i = 0; i < kRankEntries; ++i) {
    if (table[i].name[0] == 0) continue;
    std::printf("  %d. %-16s %d\n", i + 1, Text(table[i].name).c_str(), table[i].value);
    ++shown;
  }
  if (shown == 0) std::printf("  (none)\n");
}

// The block after the player records: where the hole in play stood.
void ShowHoleInPlay(const ResumeContents& c) {
  if (!c.hasExtra) {
    std::printf("hole in play: not saved (an older saved game: the hole starts again from the tee)\n");
    return;
  }
  const SavedRoundExtra& x = c.extra;
  std::string list;
  // The hole list is capped at kTableHoles even when holeListCount claims more.
  for (int i = 0; i < x.holeListCount && i < kTableHoles; ++i) list += " " + std::to_string(x.holeList[i]);
  // The hole list is printed only for practice. A scoringMode of 1 is match play and any other
  // value is stroke play. currentPlayer is shown counted from 1.
  std::printf("hole in play: %s%s, %s, player %d to play, wind %u strength %u\n", x.practice ? "practice of" : "round",
              x.practice ? list.c_str() : "", x.scoringMode == 1 ? "match play" : "stroke play", x.currentPlayer + 1,
              x.wind[0], x.wind[1]);
  // The loop is bounded by both the header's player count and kTablePlayers.
  for (uint32_t i = 0; i < c.header.players && i < kTablePlayers; ++i) {
    const SavedPlayerExtra& p = x.players[i];
    // Only the x and z coordinates of the ball are printed; ball[1] is not shown.
    std::printf("  play %u:     strokes %u at x %.2f z %.2f%s, drives %u, putts %u\n", i + 1, p.strokes,
                static_cast<double>(p.ball[0]), static_cast<double>(p.ball[2]), (p.flags & kPlayerHoledOut) ? ", holed out" : "",
                p.drives, p.putts);
  }
}

// The file is parsed into a heap-allocated ResumeContents. Output goes in order: the fixed part,
// the round header, each player's saved state, then the hole in play.
int ShowResume(const std::string& path, const std::vector<unsigned char>& bytes) {
  auto c = std::make_unique<ResumeContents>();
  const ResumeCheck check = ParseResumeFile(bytes.data(), bytes.size(), c.get());
  // Any check result other than kResumeOk refuses the file, giving ResumeCheckText as the reason.
  if (check != kResumeOk) return teeltool::Fail("records: " + path + ": " + ResumeCheckText(check));
  const ResumeFixedPart& f = c->fixed;
  std::printf("saved game %s (%zu bytes)\n", path.c_str(), bytes.size());
  std::printf("course:       %s (%s)\n", Text(f.longName).c_str(), Text(f.shortName).c_str());
  std::printf("description:  %s\n", Text(f.description).c_str());
  std::printf("first player: %s\n", Text(f.firstPlayer).c_str());
  std::printf("pictures:     %u + %u bytes\n", f.pictureBytes, f.maskBytes);
  std::printf("pars:         %s\n", Scores(f.table.pars, kTableHoles).c_str());
  for (int i = 0; i < kTablePlayers; ++i) {
    const RoundPlayerEntry& p = f.table.players[i];
    // Table slots with an empty name are not printed.
    if (p.name[0] == 0) continue;
    std::printf("player %d:     %-16s kind %u profile %u  holes %s\n", i + 1, Text(p.name).c_str(), f.table.kinds[i],
                p.profile % kProfileCount, Scores(p.scores, kTableHoles).c_str());
  }
  // Each header field is printed as stored, with flags in hexadecimal.
  const SavedRoundHeader& h = c->header;
  std::printf("round:        version %u, %u players, %u holes, flags 0x%x, hole %u\n", h.version, h.players, h.holes,
              h.flags, h.currentHole);
  for (uint32_t i = 0; i < h.players; ++i) {
    const SavedPlayerState& s = c->players[i];
    std::printf("  state %u:    %-16s flags 0x%x strokes %u power %.3f control %u model %u\n", i + 1,
                Text(s.name).c_str(), s.flags, s.totalStrokes, static_cast<double>(s.powerFactor), s.controlLevel,
                s.characterModel);
  }
  ShowHoleInPlay(*c);
  return 0;
}

int ShowCourse(const std::string& path, const std::vector<unsigned char>& bytes) {
  auto course = std::make_unique<CourseScoreFile>();
  const char* reason = nullptr;
  if (!ParseCourseScoreFile(bytes.data(), bytes.size(), course.get(), &reason))
    return teeltool::Fail("records: " + path + ": not a course score file: " + reason);
  std::printf("course score file %s, par %u\n", path.c_str(), course->par);
  ShowRanks("best rounds", course->best);
  std::printf("history:\n");
  int shown = 0;
  // History entries with an empty name are skipped. "(none)" is printed when no entry has a name.
  for (const HistoryEntry& e : course->history) {
    if (e.name[0] == 0) continue;
    std::printf("  %-16s stamp %10u  %s\n", Text(e.name).c_str(), e.stamp, Scores(e.totals, kHistoryTotals).c_str());
    ++shown;
  }
  if (shown == 0) std::printf("  (none)\n");
  return 0;
}

int ShowOverall(const std::string& path, const std::vector<unsigned char>& bytes) {
  OverallScoreFile overall;
  const char* reason = nullptr;
  // The overall file is parsed into a local OverallScoreFile; on failure its reason is appended.
  if (!ParseOverallScoreFile(bytes.data(), bytes.size(), &overall, &reason))
    return teeltool::Fail("records: " + path + ": not an overall score file: " + reason);
  std::printf("overall score file %s\n", path.c_str());
  ShowRanks("longest drives", overall.drives);
  return 0;
}

int RunRecords(const teeltool::Args& args) {
  CLI::App app{"saved games and score files", "teeltool records"};
  app.require_subcommand(1);
  CLI::App* show = app.add_subcommand("show", "print a resume or score file");
  std::string file;
  std::string kind;
  show->add_option("FILE", file, "the file")->required();
  // --as accepts only the three listed words. When it is given, the magic and size checks below
  // are skipped.
  show->add_option("--as", kind, "the file's kind")->check(CLI::IsMember({"resume", "course", "overall"}));
  int code = 0;
  if (!teeltool::Parse(app, args, &code)) return code;
  std::vector<unsigned char> bytes;
  if (!teeltool::ReadHostFile(file, &bytes)) return teeltool::Fail("records: cannot read " + file);
  if (kind.empty()) {
    uint32_t magic = 0;
    // The first four bytes are copied in host byte order. A file shorter than four bytes is
    // compared with magic 0.
    if (bytes.size() >= 4) std::memcpy(&magic, bytes.data(), 4);
    // kScoreMagic is shared by both score kinds. A file whose size equals sizeof(OverallScoreFile)
    // is read as the overall file, and any other size as a course file.
    if (magic == kResumeMagic)
      kind = "resume";
    else if (magic == kScoreMagic)
      kind = bytes.size() == sizeof(OverallScoreFile) ? "overall" : "course";
    else
      return teeltool::Fail("records: " + file + ": not a saved game or score file (unknown magic)");
  }
  if (kind == "resume") return ShowResume(file, bytes);
  if (kind == "overall") return ShowOverall(file, bytes);
  // Every kind not handled above, including an explicit --as course, goes to ShowCourse.
  return ShowCourse(file, bytes);
}

}  // namespace

TEELTOOL_COMMAND("records", "records show [--as resume|course|overall] FILE", RunRecords);
