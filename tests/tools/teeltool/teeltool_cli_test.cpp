// teeltool as a person uses it: every command answers --help, wrong words
// get one line and exit code 2, and the older commands keep their forms
// with options anywhere on the line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/shell_command.h"

namespace {

using teel_test::Shell;
using Output = teel_test::ShellOutput;

// Runs teeltool with the words through the shell, unquoted, so each space in the words separates
// arguments.
Output T(const std::string& words) { return Shell(std::string(TEELTOOL) + " " + words); }

// Every top-level command whose help is checked; the sub-forms "block get" and "block dump" are
// checked on their own below.
const char* const kCommands[] = {"autoplay", "block",   "block-dump", "chunk", "course",  "extract", "font", "hash",
                                 "lzhuf",    "picture", "plan",       "rar",   "records", "render",  "shot"};

// Reads the whole file as bytes; a file that cannot be opened yields an empty string.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TeeltoolFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/teeltool-cli-XXXXXX";
    dir_ = mkdtemp(pattern);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // Binary mode writes the bytes exactly as given, and the full path is returned so it can go
  // straight onto a command line.
  std::string Write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ + "/" + name, std::ios::binary) << bytes;
    return dir_ + "/" + name;
  }
  std::string dir_;
};

TEST(TeeltoolHelp, EveryCommandPrintsItsHelpAndExitsZero) {
  for (const char* name : kCommands) {
    // Both spellings, "NAME --help" and "help NAME", must exit 0 with the same usage heading.
    for (const std::string& words : {std::string(name) + " --help", "help " + std::string(name)}) {
      const Output o = T(words);
      EXPECT_EQ(o.code, 0) << words << "\n" << o.out;
      EXPECT_NE(o.out.find("Usage: teeltool " + std::string(name) + " "), std::string::npos) << words << "\n" << o.out;
      EXPECT_EQ(o.out.find("caught in your main"), std::string::npos) << o.out;
    }
  }
  const Output get = T("block get --help");
  EXPECT_EQ(get.code, 0);
  EXPECT_NE(get.out.find("Usage: teeltool block get [OPTIONS] BLOCK NAME OUT"), std::string::npos) << get.out;
  // "block dump" with a space is answered with block-dump's usage, so both spellings reach one
  // command.
  EXPECT_NE(T("block dump --help").out.find("Usage: teeltool block-dump "), std::string::npos);
}

TEST(TeeltoolHelp, TheListShowsEachFormAndAnUnknownCommandIsNamed) {
  for (const char* words : {"--help", "help"}) {
    const Output o = T(words);
    EXPECT_EQ(o.code, 0) << o.out;
    for (const char* line : {"\n  teeltool block list BLOCK\n", "\n  teeltool block dump BLOCK DIR\n",
                             "\n  teeltool lzhuf unpack IN OUT\n", "\n  teeltool hash TEXT...\n",
                             "\n  teeltool render MODEL [TEXTURES] OUT.png"})
      EXPECT_NE(o.out.find(line), std::string::npos) << line << "\n" << o.out;
  }
  // No words at all counts as a mistake and exits 2, like an unknown command.
  EXPECT_EQ(T("").code, 2);
  const Output unknown = T("frobnicate x");
  EXPECT_EQ(unknown.code, 2);
  // The whole message is compared, so it must be exactly one line with nothing after it.
  EXPECT_EQ(unknown.out, "teeltool: unknown command \"frobnicate\" (`teeltool help` lists the commands)\n");
  EXPECT_EQ(T("help frobnicate").code, 2);
}

// Each case is a wrong use of one command: missing arguments, an unknown sub-word, or an option
// value out of range, such as --tint 0x10000, which needs one bit more than the 0x001F accepted
// below.
TEST(TeeltoolWords, WrongWordsGiveOneLineNamingTheCommandAndExitTwo) {
  const struct {
    const char* words;
    const char* command;
  } cases[] = {{"hash", "hash"},
               {"lzhuf squash a b", "lzhuf"},
               {"lzhuf pack a", "lzhuf"},
               {"chunk get file.crs PAR", "chunk"},
               {"chunk", "chunk"},
               {"picture a.lle", "picture"},
               {"picture a.lle b.png --blend --tint 5", "picture"},
               {"picture a.lle b.png --tint 0x10000", "picture"},
               {"picture a.lle b.png --at 1", "picture"},
               {"extract a b", "extract"},
               {"font a.fnt text", "font"},
               {"rar list", "rar"},
               {"block get x.blk y", "block"},
               {"block-dump a.blk", "block-dump"},
               {"course info", "course"},
               {"autoplay --players 5 x.crs", "autoplay"},
               {"autoplay --skill 5 x.crs", "autoplay"},
               {"autoplay --skill 1,2,3,4,1 x.crs", "autoplay"},
               {"records show", "records"},
               {"render a.crs", "render"},
               {"render m.obj out.png --eye 1 2 3", "render"},
               {"plan x.crs 1 --from 1,2", "plan"}};
  for (const auto& c : cases) {
    const Output o = T(c.words);
    EXPECT_EQ(o.code, 2) << c.words << "\n" << o.out;
    const std::string head = "teeltool: " + std::string(c.command) + ": ";
    // rfind with position 0 only matches at the start, so this is a starts-with test.
    EXPECT_EQ(o.out.rfind(head, 0), 0u) << c.words << "\n" << o.out;
    EXPECT_NE(o.out.find("(see `teeltool " + std::string(c.command) + " --help`)\n"), std::string::npos) << o.out;
    // The first newline must be the last character, so the output is a single line ending in a
    // newline.
    EXPECT_EQ(o.out.find('\n'), o.out.size() - 1) << c.words << "\n" << o.out;
  }
}

TEST_F(TeeltoolFiles, HashAndLzhufKeepTheirFormsAndATextMayFollowDoubleDash) {
  const Output hash = T("hash green -- -x");
  EXPECT_EQ(hash.code, 0) << hash.out;
  // The -- ends option parsing, so -x is taken as text; hashing both texts at once prints the same
  // lines as hashing each alone, and the text is printed after two spaces on its own line.
  EXPECT_EQ(hash.out, T("hash green").out + T("hash -- -x").out);
  EXPECT_NE(hash.out.find("  -x\n"), std::string::npos) << hash.out;

  // 5000 repeated bytes followed by a different tail make the round trip check both long repeats
  // and an odd ending, byte for byte.
  const std::string text(5000, 'a');
  const std::string in = Write("in.bin", text + "teeline");
  ASSERT_EQ(T("lzhuf pack " + in + " " + dir_ + "/packed").code, 0);
  ASSERT_EQ(T("lzhuf unpack " + dir_ + "/packed " + dir_ + "/back").code, 0);
  EXPECT_EQ(Slurp(dir_ + "/back"), text + "teeline");
  const Output bad = T("lzhuf unpack " + Write("empty", "") + " " + dir_ + "/x");
  EXPECT_EQ(bad.code, 1) << bad.out;  // the words were right; the data was not
}

TEST_F(TeeltoolFiles, PictureTakesItsOptionsAnywhereWithNegativeAndHexValues) {
  // A raw picture: a 4-byte header, then rows of 240 RGB565 pixels.
  const std::string raw = Write("pic.raw", std::string(4 + 240 * 2 * 320, '\x11'));
  // Options before, between and after the file names, with negative --at values and a hex --tint,
  // must all exit 0.
  for (const std::string& words :
       {"picture " + raw + " " + dir_ + "/a.png", "picture --at -5 7 " + raw + " --tint 0x001F " + dir_ + "/b.png",
        "picture " + raw + " --blend " + dir_ + "/c.png --at 0 -3"}) {
    const Output o = T(words);
    EXPECT_EQ(o.code, 0) << words << "\n" << o.out;
  }
  // A PNG file begins with one signature byte followed by the letters PNG, so bytes 1 to 3 read
  // "PNG".
  EXPECT_EQ(Slurp(dir_ + "/a.png").substr(1, 3), "PNG");
  // The words are right but the input file does not exist, so the exit code is 1, not 2.
  EXPECT_EQ(T("picture " + dir_ + "/none.raw " + dir_ + "/d.png").code, 1);
}

TEST(TeeltoolCourseData, ChunkListsAndGetsACoursesChunksWithItsOldWords) {
  const std::string course = std::string(TEEL_BINARY_DIR) + "/data/meadowbrook.crs";
  // The built course may be missing, so the test is skipped rather than failed.
  if (!std::filesystem::exists(course)) GTEST_SKIP() << "no course data built";
  const Output list = T("chunk list " + course);
  EXPECT_EQ(list.code, 0) << list.out;
  // The newline before PARS requires the chunk name to start a line of the listing.
  EXPECT_NE(list.out.find("\nPARS "), std::string::npos) << list.out;
  const Output pars = T("chunk get " + course + " PARS");
  EXPECT_EQ(pars.code, 0) << pars.out;
  EXPECT_FALSE(pars.out.empty());
}

TEST_F(TeeltoolFiles, CourseInfoReportsTheProblemsOfADamagedCourse) {
  // A few bytes that begin with the PARS name but are far too short to be a course.
  const std::string crs = Write("bad.crs", "PARS\x08\x00\x00\x00\x04");
  const Output info = T("course info " + crs);
  EXPECT_EQ(info.code, 1) << info.out;
  // The report starts with the file's path on a line of its own, then the list of problems.
  EXPECT_EQ(info.out.rfind(crs + "\n", 0), 0u) << info.out;
  EXPECT_NE(info.out.find(" problems:\n"), std::string::npos) << info.out;
}

}  // namespace
