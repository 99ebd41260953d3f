// The start screens as a user goes through them: title, course page,
// players page and the hand-over to the golf screen.
#include <algorithm>

#include "game/records/courses/course_catalogue.h"
#include "platform/ce/device.h"
#include "platform/ce/text.h"
#include "tests/screens/e2e/run_screens.h"

namespace {

TEST_F(RunScreens, NewRoundOnTheSecondCourseWithTwoComputersAndATypedName) {
  // The second course as the game lists it on this device.
  ce::SetDeviceRoot(device.string());
  CourseCatalogue courses = {};
  ASSERT_TRUE(AllocCoursePreview(&courses));
  ASSERT_EQ(ListCourses(&courses), 1);
  ASSERT_GE(courses.count, 2);
  ASSERT_EQ(PreviewCourse(1, &courses), 1);
  const std::string second = ce::WideToUtf8(courses.previewName);
  FreeCourseCatalogue(&courses);

  const std::vector<std::string> trace =
      Run("at 2500 shot title.png\n" + Tap(3100, 120, 285) + "at 3800 shot course1.png\n" + Tap(4000, 200, 180) +
          "at 4800 shot course2.png\n" + Tap(5000, 190, 300) + "at 6500 shot players1.png\n" + Tap(6600, 190, 107) +
          Tap(6800, 190, 152) + "at 7300 shot players3.png\n" + Tap(7400, 100, 83) + "at 7600 text Zed\n" +
          "at 7700 shot typing.png\n" + "at 7800 key enter down\nat 7850 key enter up\n" + "at 8200 shot named.png\n" +
          Tap(8400, 190, 300) + "at 9000 shot golf.png\nat 9500 quit\n");

  EXPECT_EQ(Starting(trace, "screen "),
            (std::vector<std::string>{"screen 0 -> 0 mode 0", "screen 0 -> 1 mode 0", "screen 1 -> 3 mode 0"}));
  // The course names the window; then the golf screen names the player to move.
  EXPECT_EQ(Starting(trace, "title \"Teeline2-"),
            (std::vector<std::string>{"title \"Teeline2-" + second + "\"", "title \"Teeline2-Zed's Turn\""}));
  EXPECT_EQ(Starting(trace, "round set up"),
            std::vector<std::string>{"round set up: practice 0, holes 18, start hole 1, scoring 0, players 3"});
  EXPECT_EQ(Starting(trace, "round player"),
            (std::vector<std::string>{"round player 0 \"Zed\" human profile 1 control 2",
                                      "round player 1 \"Computer1\" computer profile 1 control 2",
                                      "round player 2 \"Computer2\" computer profile 1 control 2"}));

  // Each page was shown: the two courses differ in their picture, the
  // players' page differs from the course page, the name changed.
  const PngImage course1 = Picture("course1.png");
  const PngImage course2 = Picture("course2.png");
  const PngImage players1 = Picture("players1.png");
  const PngImage players3 = Picture("players3.png");
  const PngImage named = Picture("named.png");
  EXPECT_NE(course1.rgb, course2.rgb);
  EXPECT_NE(course2.rgb, players1.rgb);
  EXPECT_NE(players1.rgb, players3.rgb);
  EXPECT_NE(players3.rgb, named.rgb);
  EXPECT_TRUE(fs::exists(Shot("title.png")));
  EXPECT_TRUE(fs::exists(Shot("typing.png")));
  EXPECT_TRUE(fs::exists(Shot("golf.png")));
}

TEST_F(RunScreens, PracticeNeedsATickedHoleToGoOn) {
  const std::vector<std::string> trace =
      Run(Tap(3100, 120, 309) + "at 3800 shot before.png\n" + Tap(4000, 190, 300) + "at 4800 shot after.png\n" +
              Tap(5000, 47, 228) + Tap(5200, 190, 300) + "at 6800 shot players.png\n" +
              // Match play needs two players: with one, next does nothing.
              Tap(6900, 190, 272) + Tap(7000, 190, 300) + "at 7300 shot match.png\n" + Tap(7400, 190, 272) +
              Tap(7600, 190, 300) + "at 8500 quit\n",
          true);
  const PngImage pageOne = Picture("after.png");
  const PngImage pageTwo = Picture("players.png");
  EXPECT_EQ(Picture("before.png").rgb, pageOne.rgb);  // still page one

  // Every presented frame was captured: between the last frame of page one
  // and the first of page two the pages slide.
  std::vector<fs::path> frames;
  for (const auto& entry : fs::directory_iterator(dir / "frames")) frames.push_back(entry.path());
  std::sort(frames.begin(), frames.end());
  int lastPageOne = -1;
  int firstPageTwo = -1;
  for (int i = 0; i < static_cast<int>(frames.size()) && firstPageTwo < 0; ++i) {
    PngImage frame;
    ASSERT_TRUE(ReadPng(frames[i].string(), &frame));
    if (frame.rgb == pageOne.rgb) lastPageOne = i;
    if (frame.rgb == pageTwo.rgb) firstPageTwo = i;
  }
  ASSERT_GE(lastPageOne, 0);
  ASSERT_GT(firstPageTwo, lastPageOne + 5);  // several frames of sliding
  // The slide's first frame (the first without the course picture) stands
  // at offset 0: right of the course frame, where page one draws nothing,
  // it still shows page one's background.
  PngImage firstSlide;
  for (int i = lastPageOne + 1; i < firstPageTwo; ++i) {
    ASSERT_TRUE(ReadPng(frames[i].string(), &firstSlide));
    if (Region(firstSlide, 70, 45, 210, 155) != Region(pageOne, 70, 45, 210, 155)) break;
  }
  EXPECT_EQ(Region(firstSlide, 215, 41, 240, 160), Region(pageOne, 215, 41, 240, 160));
  EXPECT_NE(Picture("after.png").rgb, Picture("players.png").rgb);
  EXPECT_NE(Picture("players.png").rgb, Picture("match.png").rgb);  // the scoring toggle shows match play
  EXPECT_EQ(Starting(trace, "round set up"),
            std::vector<std::string>{"round set up: practice 1, holes 1, start hole 1, scoring 0, players 1"});
  EXPECT_EQ(Starting(trace, "screen "),
            (std::vector<std::string>{"screen 0 -> 0 mode 0", "screen 0 -> 1 mode 0", "screen 1 -> 3 mode 0"}));
}

TEST_F(RunScreens, WithoutCourseFilesTheRoundCannotGoOn) {
  for (const auto& entry : fs::directory_iterator(device / "fs" / "Vareded"))
    if (entry.path().extension() == ".crs") fs::remove(entry.path());
  const std::vector<std::string> trace = Run(Tap(3100, 120, 285) + "at 3800 shot before.png\n" + Tap(4000, 190, 300) +
                                             "at 5000 shot after.png\n" + Tap(5200, 40, 300) + "at 6000 quit\n");
  EXPECT_EQ(Picture("before.png").rgb, Picture("after.png").rgb);
  EXPECT_EQ(Starting(trace, "screen "),
            (std::vector<std::string>{"screen 0 -> 0 mode 0", "screen 0 -> 1 mode 0", "screen 1 -> 0 mode 0"}));
}

TEST_F(RunScreens, QuitReleasedElsewhereKeepsTheTitleAndResumeNeedsTheSavedGame) {
  const std::vector<std::string> trace =
      Run("at 3000 down 200 309\nat 3100 up 120 150\n" + Tap(3300, 200, 287) + "at 3600 shot kept.png\n" +
          Tap(4000, 200, 309) + "at 60000 shot late.png\n");
  EXPECT_EQ(Starting(trace, "screen "), (std::vector<std::string>{"screen 0 -> 0 mode 0", "screen 0 -> 9 mode 0"}));
  EXPECT_TRUE(fs::exists(Shot("kept.png")));
  EXPECT_FALSE(fs::exists(Shot("late.png")));

  {
    std::ofstream saved(device / "fs" / "Vareded" / "resume1.inf");
    saved << "saved";
  }
  // A file that is not a whole saved game does not resume either.
  const std::vector<std::string> resumed = Run(Tap(3000, 200, 287) + "at 4000 quit\n");
  EXPECT_EQ(Starting(resumed, "screen "), (std::vector<std::string>{"screen 0 -> 0 mode 0"}));
}

}  // namespace
