// Reads the asset definitions kept under assets/: a palette file of named
// colours and one ".def" file per data block. A definition line is
//   KIND NAME... key=value key="a value with blanks"
// where NAME is a member name of the block (ending in .lle, .raw or .wav) and
// KIND names the painter or sound recipe that makes it. "#" followed by a
// blank starts a comment.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/asset/image.h"

namespace asset {

struct Def {
  std::string kind;
  std::vector<std::string> names;
  std::map<std::string, std::string> opts;
  std::string where;  // "file:line", for messages

  bool Has(const std::string& key) const { return opts.count(key) != 0; }
  std::string Opt(const std::string& key, const std::string& fallback = "") const;
  double Num(const std::string& key, double fallback) const;
};

struct BlockDef {
  std::string member;  // the archive member name, e.g. teeline2dat\start\start.blk
  std::vector<Def> items;
};

// The first non-comment line must be "block MEMBER-NAME".
bool ReadBlockDef(const std::string& path, BlockDef* out, std::string* error);

class Palette {
 public:
  bool Read(const std::string& path, std::string* error);
  // A palette name or "#RRGGBB" / "#RRGGBBAA"; false when neither.
  bool Find(const std::string& spec, Rgba* out) const;
  // As Find, but a missing colour is a programming slip in the art code:
  // it shows as magenta so it cannot go unnoticed.
  Rgba operator[](const std::string& spec) const;
  // Names asked for that the palette lacks; the generator fails on any.
  const std::vector<std::string>& Missing() const { return missing_; }

 private:
  std::map<std::string, Rgba> colours_;
  mutable std::vector<std::string> missing_;
};

// "72x21" into width and height.
bool ParseSize(const std::string& text, int* w, int* h);

}  // namespace asset
