// assetgen: makes the game's data at build time from the sources in assets/.
//   assetgen datafile OUT.dat --assets DIR --fonts DIR [--member NAME=FILE]...
//   assetgen fonts OUTDIR --assets DIR --fonts DIR
//   assetgen preview OUTDIR --data teeline2.dat --fnt DIR   (screens as PNG)
// The same sources always give the same bytes.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tools/asset/data_file.h"
#include "tools/asset/font_list.h"
#include "tools/asset/preview.h"

namespace {

// Prints under the "assetgen:" prefix and returns 1, which main passes on as the exit status; the
// usage message returns 2 instead.
int Fail(const std::string& message) {
  std::fprintf(stderr, "assetgen: %s\n", message.c_str());
  return 1;
}

bool WriteFile(const std::string& path, const asset::Bytes& b) {
  // Truncating in binary mode means a shorter rebuild leaves no old tail and no newline
  // translation.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  // The stream's state after the write reports both a failure to open and a short write.
  return static_cast<bool>(out);
}

bool ReadFile(const std::string& path, asset::Bytes* b) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // Reads the whole file as raw bytes.
  b->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: assetgen datafile OUT.dat --assets DIR --fonts DIR [--member NAME=FILE]...\n"
                 "       assetgen fonts OUTDIR --assets DIR --fonts DIR\n"
                 "       assetgen preview OUTDIR --data teeline2.dat --fnt DIR\n");
    return 2;
  }
  std::string cmd = argv[1], out = argv[2];
  std::map<std::string, std::string> opt;
  std::vector<asset::RarMember> extra;
  // Options come in key/value pairs after the command and output path. Every --member is kept, in
  // order; any other key keeps its last value.
  for (int i = 3; i + 1 < argc; i += 2) {
    std::string key = argv[i], value = argv[i + 1];
    if (key == "--member") {
      size_t eq = value.find('=');
      asset::RarMember m;
      if (eq == std::string::npos) return Fail("--member takes NAME=FILE");
      m.name = value.substr(0, eq);
      // The member's bytes are read now, so an unreadable file stops the run before any building.
      if (!ReadFile(value.substr(eq + 1), &m.data)) return Fail("cannot read " + value.substr(eq + 1));
      extra.push_back(std::move(m));
    } else {
      opt[key] = value;
    }
  }
  std::string error;
  // preview needs neither --assets nor --fonts, so it is handled before that check.
  if (cmd == "preview") {
    if (!opt.count("--data") || !opt.count("--fnt")) return Fail("give --data FILE and --fnt DIR");
    return asset::WritePreviews(opt["--data"], opt["--fnt"], out, &error) ? 0 : Fail(error);
  }
  if (!opt.count("--assets") || !opt.count("--fonts")) return Fail("give --assets DIR and --fonts DIR");
  if (cmd == "datafile") {
    asset::Bytes dat;
    // The archive is built in memory and written only after building succeeds, so a failed build
    // leaves OUT untouched.
    if (!asset::BuildDataFile(opt["--assets"], opt["--fonts"], extra, &dat, &error)) return Fail(error);
    if (!WriteFile(out, dat)) return Fail("cannot write " + out);
    return 0;
  }
  if (cmd == "fonts") {
    std::vector<asset::FontDef> fonts;
    if (!asset::ReadFontList(opt["--assets"] + "/fonts.txt", &fonts, &error)) return Fail(error);
    // Fonts are written one by one; a failure stops the loop and leaves the files already written
    // in place.
    for (const auto& f : fonts) {
      asset::Bytes fnt;
      if (!asset::BuildFont(f, opt["--fonts"], &fnt, &error)) return Fail(error);
      if (!WriteFile(out + "/" + f.file, fnt)) return Fail("cannot write " + out + "/" + f.file);
    }
    return 0;
  }
  return Fail("unknown command \"" + cmd + "\"");
}
