// Setting up a round on the player-selection screen as a person does it:
// computer skill, typed names, profiles, adding and removing players, and a
// course file that cannot be read.
#include <algorithm>
#include <cstdint>
#include <set>

#include "game/records/courses/course_catalogue.h"
#include "platform/ce/device.h"
#include "platform/ce/text.h"
#include "tests/screens/e2e/run_screens.h"

namespace {

// Where a person taps: the new-round button, next, and the controls of
// player row k on page two.
constexpr int kNextX = 190, kNextY = 300;
std::string NewRound(int at) { return Tap(at, 120, 285); }
std::string Next(int at) { return Tap(at, kNextX, kNextY); }
std::string NameField(int at, int k) { return Tap(at, 130, 84 + 45 * k); }
std::string AddOrRemove(int at, int k) { return Tap(at, 190, 63 + 45 * k); }
std::string Type(int at, const std::string& text) {
  return "at " + std::to_string(at) + " text " + text + "\nat " + std::to_string(at + 200) + " key enter down\nat " +
         std::to_string(at + 250) + " key enter up\n";
}
// Skill box of computer row r, column c (the level c + 1).
std::string Skill(int at, int r, int c) { return Tap(at, 8 + 14 * c + 6, 78 + 28 * r + 6); }
// The inside of row k's profile badge (its number), between the arrows.
std::vector<unsigned> Badge(const PngImage& image, int k) { return Region(image, 40, 82 + 45 * k, 48, 90 + 45 * k); }

TEST_F(RunScreens, AFourPlayerRoundKeepsTypedNamesProfilesAndSkill) {
  const std::vector<std::string> trace =
      Run(NewRound(3100) + "at 3700 shot course.png\n" + Skill(3800, 0, 3) + Skill(4000, 1, 0) +
          "at 4200 shot skill.png\n" + Next(4300) +
          // Typing replaces the name; adding players keeps it.
          NameField(5900, 0) + Type(6100, "Bob") + AddOrRemove(6600, 1) + AddOrRemove(6800, 2) + AddOrRemove(7000, 3) +
          NameField(7200, 2) + Type(7400, "Cat") +
          // Removing the second player keeps "Cat"; the next computer gets the
          // next free default, the added one the last.
          AddOrRemove(7900, 1) + AddOrRemove(8100, 3) +
          // The right arrow's top left lies where the name field used to be.
          Tap(8300, 60, 80) + NameField(8500, 3) + Type(8700, "Maximilian-Ernst") +
          // A default name follows its player's new kind.
          Tap(9000, 80, 63 + 45 * 2) + "at 9200 shot four.png\n" + Next(9400) + "at 10200 quit\n");

  EXPECT_EQ(Starting(trace, "round player"),
            (std::vector<std::string>{"round player 0 \"Bob\" human profile 2 control 1",
                                      "round player 1 \"Cat\" computer profile 1 control 4",
                                      "round player 2 \"Human2\" human profile 1 control 2",
                                      "round player 3 \"Maximilian-Erns\" computer profile 1 control 1"}));
  EXPECT_EQ(Starting(trace, "screen ").back(), "screen 1 -> 3 mode 0");

  // The skill boxes show the chosen levels: the first two rows changed.
  const PngImage course = Picture("course.png");
  const PngImage skill = Picture("skill.png");
  EXPECT_NE(Region(course, 8, 78, 63, 91), Region(skill, 8, 78, 63, 91));
  EXPECT_NE(Region(course, 8, 106, 63, 119), Region(skill, 8, 106, 63, 119));
  EXPECT_EQ(Region(course, 8, 134, 63, 147), Region(skill, 8, 134, 63, 147));
  // Row one shows profile 3 (index 2), the others profile 2.
  const PngImage four = Picture("four.png");
  EXPECT_NE(Badge(four, 0), Badge(four, 1));
  EXPECT_EQ(Badge(four, 1), Badge(four, 2));
  EXPECT_EQ(Badge(four, 2), Badge(four, 3));
}

TEST_F(RunScreens, ProfileArrowsAreDrawnAndCycleThroughFourProfiles) {
  const std::vector<std::string> trace =
      Run(NewRound(3100) + Next(3800) + "at 5300 shot one.png\n" + AddOrRemove(5400, 1) + "at 5600 shot two.png\n" +
          // Right arrow at its bottom right corner, then left three times from profile 2.
          Tap(5700, 79, 93) + "at 5900 shot right.png\n" + Tap(6000, 8, 79) + Tap(6200, 20, 86) +
          "at 6400 shot left.png\n" + Tap(6500, 20, 86) + "at 6700 shot wrapped.png\n" + Next(6800) + "at 7600 quit\n");
  EXPECT_EQ(Starting(trace, "round player 0"),
            std::vector<std::string>{"round player 0 \"default\" human profile 3 control 1"});
  // The second row's arrows and badge appear with the second player.
  EXPECT_NE(Region(Picture("one.png"), 8, 124, 80, 139), Region(Picture("two.png"), 8, 124, 80, 139));
  // Each step shows another profile in the first row.
  const std::vector<unsigned> shown[] = {Badge(Picture("two.png"), 0), Badge(Picture("right.png"), 0),
                                         Badge(Picture("left.png"), 0), Badge(Picture("wrapped.png"), 0)};
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j) EXPECT_NE(shown[i], shown[j]) << i << " " << j;
}

size_t Colours(const std::vector<unsigned>& pixels) { return std::set<unsigned>(pixels.begin(), pixels.end()).size(); }

// A course file with hole pars but no name or picture.
void WriteCourseWithoutPreview(const fs::path& path) {
  std::ofstream out(path, std::ios::binary);
  const uint32_t header[2] = {9 * 4, 0};
  out.write(reinterpret_cast<const char*>(header), sizeof header);
  out.write("PARS", 4);
  for (int i = 0; i < 9; ++i) {
    const uint32_t par = 4;
    out.write(reinterpret_cast<const char*>(&par), sizeof par);
  }
}

TEST_F(RunScreens, ACourseWithoutReadablePreviewIsShownBrokenAndCannotBeStarted) {
  const fs::path folder = device / "fs" / "Vareded";
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".crs" && entry.path().filename() != "lakeside.crs") fs::remove(entry.path());
  WriteCourseWithoutPreview(folder / "broken.crs");
  ce::SetDeviceRoot(device.string());
  CourseCatalogue courses = {};
  ASSERT_TRUE(AllocCoursePreview(&courses));
  ASSERT_EQ(ListCourses(&courses), 1);
  ASSERT_EQ(courses.count, 2);
  const bool brokenFirst = ce::WideToUtf8(courses.paths[0]).find("broken.crs") != std::string::npos;
  FreeCourseCatalogue(&courses);

  // The good course first, then the broken one by the right arrow.
  const std::string toGood = brokenFirst ? Tap(3800, 196, 180) : std::string();
  const std::vector<std::string> trace =
      Run(NewRound(3100) + toGood + "at 4000 shot good.png\n" + Tap(4100, 196, 180) + "at 4300 shot broken.png\n" +
          Next(4400) + "at 5400 shot stays.png\n" + Tap(5500, 196, 180) + "at 5700 shot back.png\n" + Next(5800) +
          "at 7300 shot players.png\n" + Next(7400) + "at 8200 quit\n");

  const PngImage good = Picture("good.png");
  const PngImage broken = Picture("broken.png");
  EXPECT_EQ(broken.rgb, Picture("stays.png").rgb);  // next did nothing
  EXPECT_EQ(good.rgb, Picture("back.png").rgb);     // the arrows still work
  EXPECT_NE(Picture("players.png").rgb, good.rgb);  // and the good course goes on
  // No picture: the top of the frame is the plain card; the name and a
  // warning are written below; no hole boxes.
  EXPECT_LT(Colours(Region(broken, 70, 45, 210, 75)), Colours(Region(good, 70, 45, 210, 75))) << "picture left";
  EXPECT_NE(Region(broken, 70, 45, 210, 75), Region(good, 70, 45, 210, 75));
  EXPECT_GT(Colours(Region(broken, 70, 79, 210, 115)), Colours(Region(broken, 70, 45, 210, 75)));
  EXPECT_NE(Region(broken, 39, 220, 56, 237), Region(good, 39, 220, 56, 237));
  EXPECT_EQ(Starting(trace, "round set up").size(), 1u);
  // The good course names the window, then the golf screen the player to move.
  EXPECT_EQ(Starting(trace, "title \"Teeline2-").size(), 2u);
}

}  // namespace

namespace {

TEST_F(RunScreens, TwoPlayersOfOneNameCannotStartAndTheTypedNamesStay) {
  const std::vector<std::string> trace =
      Run(NewRound(3100) + Next(3800) + NameField(5900, 0) + Type(6100, "Bob") + AddOrRemove(6600, 1) +
          NameField(6800, 1) + Type(7000, "bob") + "at 7400 shot before.png\n" + Next(7500) +
          "at 7900 shot refused.png\n" + NameField(8000, 1) + Type(8200, "Ann") + Next(8700) + "at 9500 quit\n");
  EXPECT_EQ(Starting(trace, "round not started"),
            std::vector<std::string>{"round not started: two players named \"bob\""});
  // The screen says so, under the players.
  EXPECT_NE(Region(Picture("before.png"), 0, 244, 240, 258), Region(Picture("refused.png"), 0, 244, 240, 258));
  // One start only, after the rename, with the names as typed.
  EXPECT_EQ(Starting(trace, "screen 1 -> 3").size(), 1u);
  const std::vector<std::string> players = Starting(trace, "round player");
  ASSERT_EQ(players.size(), 2u);
  EXPECT_EQ(players[0].rfind("round player 0 \"Bob\" ", 0), 0u) << players[0];
  EXPECT_EQ(players[1].rfind("round player 1 \"Ann\" ", 0), 0u) << players[1];
}

}  // namespace
