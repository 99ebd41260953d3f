// The headless input script: what it accepts, what it refuses, and a shot.
#include "platform/headless/script.h"
#include <gtest/gtest.h>
#include "platform/ce/gdi/screen.h"
#include "platform/ce/gx/gx.h"
#include "platform/ce/msgbox.h"
#include "platform/ce/window/window.h"
#include "tests/platform/support/headless_fixture.h"
#include "tests/platform/support/png_read.h"
#include "tests/platform/window/recorder.h"

using namespace ce;
using headless::Action;

TEST(Script, ReadsEveryEventInTimeOrder) {
  std::vector<headless::ScriptEvent> ev;
  std::string error;
  // Events come out sorted by time, with equal times kept in file order (the two at 500). A #
  // starts a comment except in text, which keeps it. Blank lines and CRLF endings are accepted.
  ASSERT_TRUE(
      headless::ParseScript("# a round\n"
                            "at 900 key left down   # release later\n"
                            "at 500 down 120 290\n"
                            "\n"
                            "at 560 up 120 290\r\n"
                            "at 500 move 0 319\n"
                            "at 1000 text Bob # not a comment\n"
                            "at 1100 answer abort\n"
                            "at 3000 shot title.png\n"
                            "at 9000 quit\n",
                            &ev, &error))
      << error;
  ASSERT_EQ(ev.size(), 8u);
  EXPECT_EQ(ev[0].action, Action::Down);
  EXPECT_EQ(ev[0].x, 120);
  EXPECT_EQ(ev[1].action, Action::Move);  // same time: file order
  EXPECT_EQ(ev[2].action, Action::Up);
  EXPECT_EQ(ev[3].action, Action::KeyDown);
  EXPECT_EQ(ev[3].vk, VK_LEFT);
  EXPECT_EQ(ev[4].text, "Bob # not a comment");
  EXPECT_EQ(ev[5].answer, IDABORT);
  EXPECT_EQ(ev[6].text, "title.png");
  EXPECT_EQ(ev[7].action, Action::Quit);
  EXPECT_EQ(ev[7].at, 9000u);
}

TEST(Script, RefusesBadLinesNamingThem) {
  struct Case {
    const char* line;
    const char* why;
  };
  const Case cases[] = {
      {"down 1 2", "expected `at TIME EVENT`"},      {"at -5 quit", "bad time"},
      {"at 10 down 240 5", "down needs X"},          {"at 10 up 5", "up needs X"},
      {"at 10 key home down", "unknown key `home`"}, {"at 10 key left press", "key needs NAME down|up"},
      {"at 10 answer maybe", "answer needs"},        {"at 10 shot", "shot needs a file name"},
      {"at 10 quit now", "quit takes nothing"},      {"at 10 jump", "unknown event `jump`"},
  };
  for (auto& c : cases) {
    std::vector<headless::ScriptEvent> ev;
    std::string error;
    EXPECT_FALSE(headless::ParseScript(std::string("at 1 quit\n") + c.line + "\n", &ev, &error)) << c.line;
    // rfind at position 0 checks that the error starts with the prefix.
    EXPECT_EQ(error.rfind("script line 2: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
}

using Shots = HeadlessTest;

TEST_F(Shots, AShotWritesThePictureAsLastPresented) {
  std::string file = root_ + "/title.png";
  // The script takes its shot at 50 ms and then ends.
  Start("at 50 shot " + file + "\n");
  HWND top = MakeTop();
  UpdateWindow(top);  // painted black before the game takes the display
  ASSERT_EQ(GXOpenDisplay(top, GX_FULLSCREEN), 1);
  auto* fb = static_cast<uint16_t*>(GXBeginDraw());
  ASSERT_NE(fb, nullptr);
  std::fill(fb, fb + 240 * 320, uint16_t(0xF800));
  GXEndDraw();
  // Drawn but not presented: the shot still shows red.
  std::fill(fb, fb + 240 * 320, uint16_t(0x001F));
  EXPECT_EQ(RunLoop(), 7);  // the script ends, the window is closed
  PngImage img;
  ASSERT_TRUE(ReadPng(file, &img));
  // Red 0xF800 widened to 8 bits per channel is 0xFF0000.
  EXPECT_EQ(img.Pixel(100, 100), 0xFF0000u);
  GXCloseDisplay();
}
