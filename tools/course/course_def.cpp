/*
 * Parses the line-based course source into a CourseDef. Each line loses its '#' comment and is
 * split into a key and the rest of the line. The names and the sky take the rest as it stands;
 * numbers and colours are read from it. The first bad line stops parsing and is named by its
 * number. The rules for the whole course, both names and 1 to 18 holes, are checked only after the
 * last line.
 */
#include "tools/course/course_def.h"

#include <fstream>
#include <sstream>

namespace course {

namespace {

bool ParseWater(const std::string& s, Water* w) {
  static const struct {
    const char* name;
    Water kind;
  } kKinds[] = {{"none", Water::kNone},          {"creek", Water::kCreek},          {"pond-front", Water::kPondFront},
                {"pond-left", Water::kPondLeft}, {"pond-right", Water::kPondRight}, {"lake", Water::kLake}};
  for (const auto& k : kKinds)
    if (s == k.name) {
      *w = k.kind;
      return true;
    }
  return false;
}

// Reads three whitespace-separated numbers; any further values on the line are ignored.
bool ParseColour(std::istringstream& in, Colour* c) { return bool(in >> c->r >> c->g >> c->b); }

}  // namespace

bool ParseCourseDef(const std::string& text, CourseDef* def, std::string* error) {
  std::istringstream lines(text);
  std::string line;
  int lineNo = 0;
  auto fail = [&](const std::string& why) {
    *error = "line " + std::to_string(lineNo) + ": " + why;
    return false;
  };
  while (std::getline(lines, line)) {
    ++lineNo;
    // A '#' anywhere on a line starts a comment, so no name can contain one.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream in(line);
    std::string key;
    if (!(in >> key)) continue;
    std::string rest;
    std::getline(in >> std::ws, rest);
    // Cuts trailing blanks and a CR left by Windows line ends. When the rest is all blanks, npos +
    // 1 wraps to 0 and the whole string is erased.
    rest.erase(rest.find_last_not_of(" \t\r") + 1);
    std::istringstream values(rest);
    if (key == "short")
      def->shortName = rest;
    else if (key == "long")
      def->longName = rest;
    else if (key == "sky")
      def->sky = rest;
    else if (key == "number") {
      // The upper bound keeps the number within the 16 bits that SERN stores.
      if (!(values >> def->number) || def->number < 0 || def->number > 65535) return fail("bad course number");
    } else if (key == "seed") {
      if (!(values >> def->seed)) return fail("bad seed");
    } else if (key == "water") {
      if (!ParseColour(values, &def->water)) return fail("water needs three colour values");
    } else if (key == "logo") {
      if (!ParseColour(values, &def->logo)) return fail("logo needs three colour values");
    } else if (key == "hole") {
      HoleDef h;
      std::string water;
      if (!(values >> h.number >> h.par >> h.yards >> h.bend >> water >> h.fairwayBunkers >> h.greenBunkers))
        return fail("hole needs: number par yards bend water fairway-bunkers green-bunkers");
      if (!ParseWater(water, &h.water)) return fail("unknown water kind '" + water + "'");
      // Hole numbers follow the order of the lines: the third hole line must say 3, so a gap and a
      // duplicate both fail.
      if (h.number != int(def->holes.size()) + 1) return fail("holes must be numbered 1, 2, 3... in order");
      if (h.par < 3 || h.par > 5) return fail("par must be 3, 4 or 5");
      if (h.yards < 90 || h.yards > 620) return fail("hole length out of range");
      if (h.bend < -60 || h.bend > 60) return fail("bend must be within 60 yards");
      if (h.fairwayBunkers < 0 || h.fairwayBunkers > 3 || h.greenBunkers < 0 || h.greenBunkers > 4)
        return fail("too many bunkers");
      def->holes.push_back(h);
    } else {
      return fail("unknown key '" + key + "'");
    }
  }
  if (def->shortName.empty() || def->longName.empty()) {
    *error = "short and long names are required";
    return false;
  }
  // Eighteen holes is also the most that PARS may hold.
  if (def->holes.empty() || def->holes.size() > 18) {
    *error = "a course has 1 to 18 holes";
    return false;
  }
  return true;
}

bool LoadCourseDef(const std::string& path, CourseDef* def, std::string* error) {
  // Binary mode keeps any CR on the lines, and ParseCourseDef strips it.
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    *error = "cannot read " + path;
    return false;
  }
  std::stringstream ss;
  ss << f.rdbuf();
  if (!ParseCourseDef(ss.str(), def, error)) {
    *error = path + ": " + *error;
    return false;
  }
  return true;
}

}  // namespace course
