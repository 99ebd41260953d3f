// ImageButton on real child windows of the headless handheld: press, slide
// off and back, release, toggles, the private messages, the parent's hook and
// the painted frame.
#include "game/screens/controls/image_button.h"

#include <string>
#include <vector>

#include "game/screens/controls/swing_control.h"
#include "tests/platform/support/headless_fixture.h"

namespace {

// One WM_COMMAND seen by the parent. The low word is the button id, the high word is the toggle
// state after release, and lParam is the sending window.
struct Notice {
  int id;
  int high;
  ce::HWND from;
};
// These globals are shared by ParentProc and the tests, and SetUp resets them before each test.
std::vector<Notice> Notices;
int HookAnswer = 0;
std::vector<ce::UINT> HookAsked;

// A nonzero HookAnswer to a hook message makes the button swallow that press or release, as the
// hook test shows.
ce::LRESULT ParentProc(ce::HWND window, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
  if (message == ce::WM_COMMAND) {
    Notices.push_back({ce::LOWORD(wParam), ce::HIWORD(wParam), reinterpret_cast<ce::HWND>(lParam)});
    return 0;
  }
  if (message == kButtonHookPress || message == kButtonHookRelease) {
    HookAsked.push_back(message);
    return HookAnswer;
  }
  return ce::DefWindowProcW(window, message, wParam, lParam);
}

class ImageButtonTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // Script() is virtual, and it is called here rather than in a constructor, so a subclass's
    // script is the one that runs.
    Start(Script());
    Notices.clear();
    HookAsked.clear();
    HookAnswer = 0;
    Controls.buttonHookFlags = 0;
    ce::WNDCLASSW wc{};
    wc.lpfnWndProc = ParentProc;
    wc.lpszClassName = u"ButtonTestParent";
    wc.hbrBackground = reinterpret_cast<ce::HBRUSH>(ce::GetStockObject(ce::WHITE_BRUSH));
    ce::RegisterClassW(&wc);
    // The parent is a 240 x 320 popup at (0, 0), so its coordinates equal screen coordinates.
    parent = ce::CreateWindowExW(0, u"ButtonTestParent", u"", ce::WS_POPUP | ce::WS_VISIBLE, 0, 0, 240, 320, nullptr,
                                 nullptr, nullptr, nullptr);
    ASSERT_NE(parent, nullptr);
  }
  // With the rectangle (20, 30)-(80, 50), the client area is 60 x 20. The list {0} holds no
  // pictures.
  ImageButton* Make(uint32_t style, int id = 7) {
    const uintptr_t none[] = {0};
    ImageButton* b = CreateImageButton(nullptr, parent, ce::RECT{20, 30, 80, 50}, id, nullptr, nullptr, nullptr, style,
                                       nullptr, none);
    EXPECT_NE(b, nullptr);
    return b;
  }
  // Coordinates are client-relative. MK_LBUTTON is set on every message except the release.
  static void Send(ImageButton* b, ce::UINT message, int x, int y) {
    ce::SendMessageW(b->window, message, message == ce::WM_LBUTTONUP ? 0 : ce::MK_LBUTTON, ce::MAKELPARAM(x, y));
  }
  // Destroying the parent destroys its buttons, which free their records.
  void TearDown() override {
    if (parent != nullptr) ce::DestroyWindow(parent);
    HeadlessTest::TearDown();
  }
  virtual std::string Script() const { return ""; }
  ce::HWND parent = nullptr;
};

TEST_F(ImageButtonTest, IsAChildWindowOfItsClassPlacedAsAsked) {
  ImageButton* b = Make(0);
  ce::WNDCLASSW wc{};
  ASSERT_TRUE(ce::GetClassInfoW(nullptr, kButtonClassName, &wc));
  // 0x0B is CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS.
  EXPECT_EQ(wc.style, 0x0Bu);  // redraws on resize, double clicks
  EXPECT_EQ(ce::GetParent(b->window), parent);
  EXPECT_TRUE(ce::IsWindowVisible(b->window));
  EXPECT_EQ(ButtonFromWindow(b->window), b);
  ce::RECT r{};
  ce::GetClientRect(b->window, &r);
  EXPECT_EQ(r.right, 60);
  EXPECT_EQ(r.bottom, 20);
}

TEST_F(ImageButtonTest, PlainButtonPressSlideAndRelease) {
  struct Step {
    ce::UINT message;
    int x, y;
    bool pressed;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    size_t notices;
  };
  // The client area is 60 wide and 20 high, so x = 60, x = -3 and y = 20 all lie outside, and (59,
  // 19) is the last pixel inside. Only a release inside sends a notice.
  const Case cases[] = {
      {"press and release inside", {{ce::WM_LBUTTONDOWN, 5, 5, true}, {ce::WM_LBUTTONUP, 5, 5, false}}, 1},
      {"slide off and release outside",
       {{ce::WM_LBUTTONDOWN, 5, 5, true}, {ce::WM_MOUSEMOVE, 60, 5, false}, {ce::WM_LBUTTONUP, 60, 5, false}},
       0},
      {"slide off to the left, negative x",
       {{ce::WM_LBUTTONDOWN, 5, 5, true}, {ce::WM_MOUSEMOVE, -3, 5, false}, {ce::WM_LBUTTONUP, -3, 5, false}},
       0},
      {"slide off and back",
       {{ce::WM_LBUTTONDOWN, 5, 5, true},
        {ce::WM_MOUSEMOVE, 5, 20, false},
        {ce::WM_MOUSEMOVE, 59, 19, true},
        {ce::WM_LBUTTONUP, 59, 19, false}},
       1},
  };
  for (const Case& c : cases) {
    Notices.clear();
    // Each case gets a fresh button and destroys it at the end, so no state carries over between
    // cases.
    ImageButton* b = Make(0);
    for (const Step& s : c.steps) {
      Send(b, s.message, s.x, s.y);
      EXPECT_EQ((b->state & kButtonPressed) != 0, s.pressed) << c.what << " message " << s.message;
    }
    // After any release, the capture flag and the system capture are both gone, whether the
    // release was inside or outside.
    EXPECT_EQ(b->state & kButtonCaptured, 0u) << c.what;
    EXPECT_EQ(ce::GetCapture(), nullptr) << c.what;
    ASSERT_EQ(Notices.size(), c.notices) << c.what;
    if (c.notices) {
      EXPECT_EQ(Notices[0].id, 7);
      EXPECT_EQ(Notices[0].high, 0);
      EXPECT_EQ(Notices[0].from, b->window);
    }
    ce::DestroyWindow(b->window);
  }
}

TEST_F(ImageButtonTest, PressCapturesTheStylus) {
  ImageButton* b = Make(0);
  Send(b, ce::WM_LBUTTONDOWN, 5, 5);
  EXPECT_EQ(ce::GetCapture(), b->window);
  EXPECT_NE(b->state & kButtonCaptured, 0u);
  // screenRect holds the button's rectangle, taken when the press captures the stylus.
  EXPECT_EQ(b->screenRect.left, 20);
  EXPECT_EQ(b->screenRect.top, 30);
}

// A toggle shows its coming state while the stylus is down and inside. Its notice's high word is
// the new state: 1 when it turns on and 0 when it turns off.
TEST_F(ImageButtonTest, ToggleChangesOnceAndReleasingOutsideKeepsIt) {
  ImageButton* b = Make(kButtonToggle);
  Send(b, ce::WM_LBUTTONDOWN, 5, 5);
  Send(b, ce::WM_LBUTTONUP, 5, 5);
  EXPECT_EQ(b->state, kButtonPressed);
  ASSERT_EQ(Notices.size(), 1u);
  EXPECT_EQ(Notices[0].high, 1);

  Send(b, ce::WM_LBUTTONDOWN, 5, 5);
  EXPECT_EQ(b->state & kButtonPressed, 0u);  // shows the state it will get
  Send(b, ce::WM_MOUSEMOVE, 70, 5);
  EXPECT_EQ(b->state & kButtonPressed, kButtonPressed);  // outside: the old state again
  Send(b, ce::WM_LBUTTONUP, 70, 5);
  EXPECT_EQ(b->state, kButtonPressed);
  EXPECT_EQ(Notices.size(), 1u);

  // Going out and then back in before the release still counts as a release inside, so the toggle
  // turns off.
  Send(b, ce::WM_LBUTTONDOWN, 5, 5);
  Send(b, ce::WM_MOUSEMOVE, 70, 5);
  Send(b, ce::WM_MOUSEMOVE, 6, 6);
  Send(b, ce::WM_LBUTTONUP, 6, 6);
  EXPECT_EQ(b->state, 0u);
  ASSERT_EQ(Notices.size(), 2u);
  EXPECT_EQ(Notices[1].high, 0);
}

TEST_F(ImageButtonTest, DisabledButtonIgnoresTheStylus) {
  ImageButton* b = Make(kButtonDisabled);
  Send(b, ce::WM_LBUTTONDOWN, 5, 5);
  Send(b, ce::WM_LBUTTONUP, 5, 5);
  EXPECT_EQ(b->state, 0u);
  EXPECT_TRUE(Notices.empty());
  // A disabled button refuses a set-state message as well as the stylus.
  ce::SendMessageW(b->window, kButtonSetState, kButtonPressed, 0);
  EXPECT_EQ(b->state, 0u);
}

TEST_F(ImageButtonTest, SetStateMessageUnlessCaptured) {
  ImageButton* b = Make(kButtonToggle);
  // Only the pressed bit is taken from the message. The captured bit in wParam does not end up in
  // the state.
  ce::SendMessageW(b->window, kButtonSetState, kButtonPressed | kButtonCaptured, 1);
  EXPECT_EQ(b->state, kButtonPressed);
  Send(b, ce::WM_LBUTTONDOWN, 5, 5);
  ce::SendMessageW(b->window, kButtonSetState, kButtonPressed, 0);
  EXPECT_EQ(b->state & kButtonPressed, 0u);  // ignored while the stylus is held
  Send(b, ce::WM_LBUTTONUP, 5, 5);
}

TEST_F(ImageButtonTest, ParentHookCanSwallowTheStylus) {
  ImageButton* b = Make(0);
  // With hook flags set, the parent is asked before a press. The swallowed press captures nothing,
  // so no release hook follows it.
  Controls.buttonHookFlags = 1;
  HookAnswer = 1;
  Send(b, ce::WM_LBUTTONDOWN, 5, 5);
  EXPECT_EQ(b->state, 0u);
  HookAnswer = 0;
  Send(b, ce::WM_LBUTTONDOWN, 5, 5);
  Send(b, ce::WM_LBUTTONUP, 5, 5);
  EXPECT_EQ(HookAsked, (std::vector<ce::UINT>{kButtonHookPress, kButtonHookPress, kButtonHookRelease}));
  EXPECT_EQ(Notices.size(), 1u);
  Controls.buttonHookFlags = 0;
}

TEST_F(ImageButtonTest, PaintsFrameAndBevelByState) {
  ImageButton* b = Make(0);
  ce::UpdateWindow(parent);
  ce::UpdateWindow(b->window);
  ce::HDC dc = ce::GetDC(b->window);
  // The frame is one dark pixel at x = 0 and x = 59. The bevel lies just inside it, at x = 1 and x
  // = 58.
  EXPECT_EQ(ce::GetPixel(dc, 0, 0), ce::RGB(0, 0, 0));        // outer frame
  EXPECT_EQ(ce::GetPixel(dc, 1, 5), ce::RGB(255, 255, 255));  // raised: light left edge
  EXPECT_EQ(ce::GetPixel(dc, 58, 5), ce::RGB(0, 0, 0));       // dark right edge
  ce::ReleaseDC(b->window, dc);
  // lParam 1 here makes the new state visible to the next GetDC without another UpdateWindow.
  ce::SendMessageW(b->window, kButtonSetState, kButtonPressed, 1);
  dc = ce::GetDC(b->window);
  const ce::COLORREF sunk = ce::GetPixel(dc, 1, 5);
  EXPECT_NE(sunk, ce::RGB(255, 255, 255));  // sunk: a grey outline
  ce::ReleaseDC(b->window, dc);
}

TEST_F(ImageButtonTest, PicturesByIdentifierMustAllBeFound) {
  static GdiBitmap picture{};
  // The source resolves identifier 5 only. Every identifier must resolve, so the list {5, 6, 0}
  // makes creation fail with nullptr.
  const ImageListSource list = {[](const void*, uint32_t id) { return id == 5 ? &picture : nullptr; }, nullptr};
  const uintptr_t found[] = {5, 0};
  const uintptr_t missing[] = {5, 6, 0};
  ImageButton* b = CreateImageButton(nullptr, parent, ce::RECT{0, 0, 10, 10}, 1, nullptr, nullptr, nullptr,
                                     kButtonPicturesById | kButtonFlat, &list, found);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->pictureCount, 1);
  EXPECT_EQ(b->pictures[0], &picture);
  EXPECT_EQ(CreateImageButton(nullptr, parent, ce::RECT{0, 0, 10, 10}, 2, nullptr, nullptr, nullptr,
                              kButtonPicturesById, &list, missing),
            nullptr);
}

TEST_F(ImageButtonTest, SwingControlClassIsRegisteredOnCreation) {
  ce::HWND swing = CreateSwingControl(nullptr, parent, ce::RECT{0, 200, 240, 260}, 9, nullptr);
  ASSERT_NE(swing, nullptr);
  ce::WNDCLASSW wc{};
  EXPECT_TRUE(ce::GetClassInfoW(nullptr, kSwingClassName, &wc));
  ce::UpdateWindow(swing);
}

// The popup opens below the button (20, 30)-(80, 50): three 16 x 16 pictures
// in cells of 20 x 20 from (22, 52); the script taps the third one.
class ImagePickerTest : public ImageButtonTest {
 protected:
  // The cells start at x = 22, 42 and 62, each 20 wide, and the row spans y 52 to 71. So (72, 62)
  // falls in the third cell, index 2.
  std::string Script() const override { return "at 100 move 50 62\nat 200 down 72 62\nat 250 up 72 62\n"; }
};

TEST_F(ImagePickerTest, ReleasingAMultiImageButtonPicksFromThePopup) {
  GdiBitmap pictures[3] = {};
  for (GdiBitmap& p : pictures) ASSERT_TRUE(CreateEmptyBitmap(&p, nullptr, 16, 16));
  // Without kButtonPicturesById, the entries are the bitmaps themselves. Three entries make a
  // multi-image button.
  const uintptr_t entries[] = {reinterpret_cast<uintptr_t>(&pictures[0]), reinterpret_cast<uintptr_t>(&pictures[1]),
                               reinterpret_cast<uintptr_t>(&pictures[2]), 0};
  ImageButton* b =
      CreateImageButton(nullptr, parent, ce::RECT{20, 30, 80, 50}, 4, nullptr, nullptr, nullptr, 0, nullptr, entries);
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(IsMultiImage(b));
  Send(b, ce::WM_LBUTTONDOWN, 5, 5);
  Send(b, ce::WM_LBUTTONUP, 5, 5);  // runs the popup until the script's tap
  EXPECT_EQ(b->currentPicture, 2);
  ASSERT_EQ(Notices.size(), 1u);
  EXPECT_EQ(Notices[0].id, 4);
  ce::SendMessageW(b->window, kButtonSetPicture, 1, 1);
  EXPECT_EQ(b->currentPicture, 1);
  // Pictures are numbered 0 to 2, so 3 is ignored and the current picture stays 1.
  ce::SendMessageW(b->window, kButtonSetPicture, 3, 1);  // no such picture
  EXPECT_EQ(b->currentPicture, 1);
  // The button holds these bitmaps, so it is destroyed before they are released.
  ce::DestroyWindow(b->window);
  for (GdiBitmap& p : pictures) ReleaseBitmap(&p);
}

}  // namespace
