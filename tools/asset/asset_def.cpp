/*
 * Parses the line-based asset sources. SplitWords breaks a line into words, honouring quotes and
 * "# " comments; ReadBlockDef and Palette::Read both use it on the lines ReadLines returns.
 * ReadBlockDef turns each line after the single "block MEMBER" line into a Def: words with '='
 * become options and all other words become names. Palette keeps named colours and resolves a spec
 * either as a "#RRGGBB"/"#RRGGBBAA" literal or by name. It records each miss so the caller can
 * check for them after drawing.
 */
#include "tools/asset/asset_def.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace asset {

std::string Def::Opt(const std::string& key, const std::string& fallback) const {
  auto it = opts.find(key);
  return it == opts.end() ? fallback : it->second;
}

double Def::Num(const std::string& key, double fallback) const {
  auto it = opts.find(key);
  // Text that strtod cannot read gives 0, not the fallback: "w=abc" yields 0.0.
  return it == opts.end() ? fallback : std::strtod(it->second.c_str(), nullptr);
}

bool ParseSize(const std::string& text, int* w, int* h) {
  char x = 0;
  std::istringstream in(text);
  // "72x21" gives w=72, x='x', h=21 and then end of input. "72x21px" fails the peek, and "0x5" and
  // "5000x10" fail the 1..4096 range. w and h may already be written when false is returned.
  return (in >> *w >> x >> *h) && x == 'x' && in.peek() == EOF && *w > 0 && *h > 0 && *w <= 4096 && *h <= 4096;
}

// Splits a line into words; a double-quoted word may hold blanks.
static bool SplitWords(const std::string& line, std::vector<std::string>* words, std::string* error) {
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    // "#" and a blank start a comment; "#RRGGBB" is a colour.
    if (line[i] == '#' && (i + 1 == line.size() || line[i + 1] == ' ' || line[i + 1] == '\t' || line[i + 1] == '\r'))
      break;
    std::string w;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
      // Quoted text is joined to any neighbouring characters of the same word and the quotes are
      // dropped, so key="a b" becomes the word key=a b.
      if (line[i] == '"') {
        size_t end = line.find('"', i + 1);
        if (end == std::string::npos) {
          *error = "a quote is not closed";
          return false;
        }
        w += line.substr(i + 1, end - i - 1);
        i = end + 1;
      } else {
        w += line[i++];
      }
    }
    // An empty pair of quotes still adds a word, which is empty.
    words->push_back(w);
  }
  return true;
}

static bool ReadLines(const std::string& path, std::vector<std::string>* lines, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = "cannot read " + path;
    return false;
  }
  // Lines are kept whole, so a trailing '\r' from CRLF files reaches SplitWords, which treats it
  // as a blank.
  for (std::string line; std::getline(in, line);) lines->push_back(line);
  return true;
}

bool ReadBlockDef(const std::string& path, BlockDef* out, std::string* error) {
  std::vector<std::string> lines;
  if (!ReadLines(path, &lines, error)) return false;
  // n counts from 1 so that "file:line" in messages matches an editor's line numbers.
  for (size_t n = 1; n <= lines.size(); ++n) {
    const std::string& line = lines[n - 1];
    std::vector<std::string> words;
    std::string where = path + ":" + std::to_string(n);
    if (!SplitWords(line, &words, error)) {
      *error = where + ": " + *error;
      return false;
    }
    if (words.empty()) continue;
    if (words[0] == "block") {
      // A second "block" line is refused, as is one with a missing or extra word.
      if (words.size() != 2 || !out->member.empty()) {
        *error = where + ": expected one \"block MEMBER\" line";
        return false;
      }
      out->member = words[1];
      continue;
    }
    if (out->member.empty()) {
      *error = where + ": the file must start with \"block MEMBER\"";
      return false;
    }
    Def d;
    d.kind = words[0];
    d.where = where;
    // A word with '=' splits at the first '=', and a repeated key keeps its last value. Words
    // without '=' keep their order in names.
    for (size_t i = 1; i < words.size(); ++i) {
      size_t eq = words[i].find('=');
      if (eq != std::string::npos)
        d.opts[words[i].substr(0, eq)] = words[i].substr(eq + 1);
      else
        d.names.push_back(words[i]);
    }
    out->items.push_back(std::move(d));
  }
  if (out->member.empty()) {
    *error = path + ": no \"block MEMBER\" line";
    return false;
  }
  return true;
}

static bool ParseHex(const std::string& spec, Rgba* out) {
  if (spec.size() != 7 && spec.size() != 9) return false;
  if (spec[0] != '#') return false;
  char* end = nullptr;
  unsigned long v = std::strtoul(spec.c_str() + 1, &end, 16);
  if (*end) return false;
  // A 7-character spec gets opaque alpha: "#112233" reads as 0x112233, becomes 0x112233FF and
  // unpacks to {0x11, 0x22, 0x33, 0xFF}.
  if (spec.size() == 7) v = (v << 8) | 0xFF;
  *out = {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
          static_cast<uint8_t>(v)};
  return true;
}

bool Palette::Read(const std::string& path, std::string* error) {
  std::vector<std::string> lines;
  if (!ReadLines(path, &lines, error)) return false;
  for (size_t n = 1; n <= lines.size(); ++n) {
    std::vector<std::string> words;
    bool split = SplitWords(lines[n - 1], &words, error);
    // A blank or comment-only line is skipped, but a quote error still falls through to the
    // message below.
    if (split && words.empty()) continue;
    Rgba c;
    if (!split || words.size() != 2 || !ParseHex(words[1], &c)) {
      *error = path + ":" + std::to_string(n) + ": expected \"name #RRGGBB\"";
      return false;
    }
    // A name given twice keeps the later colour.
    colours_[words[0]] = c;
  }
  return true;
}

bool Palette::Find(const std::string& spec, Rgba* out) const {
  // A literal hex spec is tried first, so a palette name that is itself a hex spec is never looked
  // up.
  if (ParseHex(spec, out)) return true;
  auto it = colours_.find(spec);
  if (it == colours_.end()) return false;
  *out = it->second;
  return true;
}

Rgba Palette::operator[](const std::string& spec) const {
  Rgba c{255, 0, 255, 255};
  // Every miss is appended, repeats included; missing_ is mutable so this const lookup can record
  // it.
  if (!Find(spec, &c)) missing_.push_back(spec);
  return c;
}

}  // namespace asset
