// Reading the headless input script.
#include "platform/headless/script.h"
#include <algorithm>
#include <cstdlib>
#include <sstream>
#include "platform/ce/msgbox.h"
#include "platform/ce/text.h"
#include "platform/ce/window/window.h"

namespace ce::headless {

namespace {
struct Name {
  const char* name;
  int value;
};

// "start" and "enter" give the same code. Lookup returns 0 for an unknown name, so no entry may
// have the value 0.
constexpr Name kKeys[] = {
    {"up", VK_UP},        {"down", VK_DOWN}, {"left", VK_LEFT},     {"right", VK_RIGHT},
    {"a", VK_APP1},       {"b", VK_APP2},    {"c", VK_APP3},        {"start", VK_RETURN},
    {"enter", VK_RETURN}, {"back", VK_BACK}, {"escape", VK_ESCAPE},
};
constexpr Name kAnswers[] = {
    {"ok", IDOK},         {"cancel", IDCANCEL}, {"abort", IDABORT}, {"retry", IDRETRY},
    {"ignore", IDIGNORE}, {"yes", IDYES},       {"no", IDNO},
};

template <size_t N>
int Lookup(const Name (&table)[N], const std::string& s) {
  for (auto& n : table)
    if (s == n.name) return n.value;
  return 0;
}

// The empty check is needed because strtol on "" leaves `end` at the terminator, which would
// otherwise pass as 0. Trailing characters fail through *end: "12x" fails, while "120" passes for
// the range 0..239.
bool Number(const std::string& s, long lo, long hi, long* out) {
  if (s.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (*end || v < lo || v > hi) return false;
  *out = v;
  return true;
}
}  // namespace

int KeyCode(const std::string& name) { return Lookup(kKeys, name); }

bool ParseScript(const std::string& text, std::vector<ScriptEvent>* events, std::string* error) {
  events->clear();
  std::istringstream in(text);
  std::string line;
  // Every line is counted, blank and comment lines too, so the number in an error is the line's
  // place in the text.
  int number = 0;
  auto fail = [&](const std::string& why) {
    if (error) *error = "script line " + std::to_string(number) + ": " + why;
    return false;
  };
  while (std::getline(in, line)) {
    ++number;
    // Drops the carriage return of a CRLF line end, so the last word compares equal to the names
    // in the tables.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::string at, when, verb;
    if (!(words >> at) || at[0] == '#') continue;
    if (at != "at" || !(words >> when >> verb)) return fail("expected `at TIME EVENT`");
    ScriptEvent ev;
    long t;
    if (!Number(when, 0, 0x7FFFFFFF, &t)) return fail("bad time `" + when + "`");
    ev.at = DWORD(t);
    if (verb == "text") {
      // The rest of the line after one space, as it stands.
      size_t p = line.find("text");
      ev.action = Action::Text;
      // Adding 5 skips "text" and one separator. A line that ends at "text" gives empty text, and
      // a '#' after it is kept as typed text. For example, "at 1000 text Bob" gives "Bob".
      ev.text = p + 5 <= line.size() ? line.substr(p + 5) : "";
      events->push_back(ev);
      continue;
    }
    std::vector<std::string> args;
    for (std::string w; words >> w;) {
      // A word that starts with '#' opens a trailing comment, and the rest of the line is ignored.
      if (w[0] == '#') break;
      args.push_back(w);
    }
    // Argument counts must match exactly, so a line with extra words fails.
    auto want = [&](size_t n) { return args.size() == n; };
    if (verb == "down" || verb == "up" || verb == "move") {
      long x, y;
      // The bounds are those of the 240 x 320 screen; "down 240 0" fails.
      if (!want(2) || !Number(args[0], 0, 239, &x) || !Number(args[1], 0, 319, &y))
        return fail(verb + " needs X (0-239) and Y (0-319)");
      ev.action = verb == "down" ? Action::Down : verb == "up" ? Action::Up : Action::Move;
      ev.x = int(x);
      ev.y = int(y);
    } else if (verb == "key") {
      if (!want(2) || (args[1] != "down" && args[1] != "up")) return fail("key needs NAME down|up");
      ev.vk = KeyCode(args[0]);
      if (!ev.vk) return fail("unknown key `" + args[0] + "`");
      ev.action = args[1] == "down" ? Action::KeyDown : Action::KeyUp;
    } else if (verb == "answer") {
      // Lookup gives 0 for an unknown name, so the assignment doubles as the check.
      if (!want(1) || !(ev.answer = Lookup(kAnswers, args[0])))
        return fail("answer needs one of ok cancel abort retry ignore yes no");
      ev.action = Action::Answer;
    } else if (verb == "shot") {
      if (!want(1)) return fail("shot needs a file name");
      ev.action = Action::Shot;
      ev.text = args[0];
    } else if (verb == "quit") {
      if (!want(0)) return fail("quit takes nothing");
      ev.action = Action::Quit;
    } else {
      return fail("unknown event `" + verb + "`");
    }
    events->push_back(ev);
  }
  // Lines need not be in time order. The stable sort orders them by time and keeps events of equal
  // time in the order they were written.
  std::stable_sort(events->begin(), events->end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.at < b.at; });
  return true;
}

namespace {
struct InputKind {
  Action action;
  host::EventKind kind;
};
constexpr InputKind kInputKinds[] = {
    {Action::Down, host::EventKind::StylusDown}, {Action::Up, host::EventKind::StylusUp},
    {Action::Move, host::EventKind::StylusMove}, {Action::KeyDown, host::EventKind::KeyDown},
    {Action::KeyUp, host::EventKind::KeyUp},     {Action::Text, host::EventKind::Text},
    {Action::Quit, host::EventKind::Close},
};
}  // namespace

bool ToHostEvent(const ScriptEvent& e, host::Event* out) {
  *out = host::Event{};
  // Answer and Shot have no row here, so for them the loop ends without a match.
  for (const InputKind& k : kInputKinds) {
    if (k.action != e.action) continue;
    out->kind = k.kind;
    out->x = e.x;
    out->y = e.y;
    out->vk = e.vk;
    if (e.action == Action::Text) out->text = Utf8ToWide(e.text);
    return true;
  }
  return false;  // a shot or an answer
}

}  // namespace ce::headless
