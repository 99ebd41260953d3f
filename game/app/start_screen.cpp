/*
 * Chooses the opening screen: a command line starting "/replay " names a replay file, which is
 * read and queued to end the game once watched.
 */
#include "game/app/start_screen.h"

#include <string>

#include "game/records/replay/replay_shelf.h"
#include "game/screens/golf/golf_playback.h"
#include "game/services/screen_table.h"
#include "platform/ce/text.h"
#include "platform/ce/trace.h"

namespace {

constexpr char16_t kReplayOption[] = u"/replay ";

}  // namespace

uint8_t FirstScreen(const ce::WCHAR* commandLine) {
  const std::u16string line = commandLine == nullptr ? u"" : std::u16string(commandLine);
  // rfind from position 0 matches only a leading option, so a null line or any other text opens
  // the title.
  if (line.rfind(kReplayOption, 0) != 0) return kScreenTitle;
  const std::u16string path = line.substr(std::char_traits<char16_t>::length(kReplayOption));
  ReplayFile file;
  const ReplayError error = ReadReplayFile(path, &file);
  if (error != kReplayOk) {
    ce::Trace("replay refused: %s", ReplayErrorText(error));
    // A refused replay quits rather than falling back to the title.
    return kScreenQuit;
  }
  WatchReplay(file, WatchEnd::kQuit);
  return kScreenGolf;
}
