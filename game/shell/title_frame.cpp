/*
 * Stands in for the title screen. Each frame polls keys and stylus and switches to the quit screen
 * on a left-key release. Otherwise it fills the back buffer with flat rectangles and presents it
 * at the paced rate. TitleFrameEnter resets LastPresentTick so pacing counts from entry.
 */
#include "game/shell/title_frame.h"

#include "game/shell/display.h"
#include "game/shell/pacing.h"
#include "platform/ce/clock.h"

namespace {

constexpr uint16_t kSky = 0x3A7F;     // blue
constexpr uint16_t kGrass = 0x2C45;   // green
constexpr uint16_t kBorder = 0xFFE0;  // yellow
constexpr uint16_t kFlag = 0xF800;    // red
constexpr uint16_t kPole = 0xFFFF;

// Fills columns left..right-1 of rows top..bottom-1; the caller keeps these inside the screen.
void Fill(uint16_t* pixels, int left, int top, int right, int bottom, uint16_t colour) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) pixels[y * kScreenWidth + x] = colour;
}

}  // namespace

void DrawTitleFrame(uint16_t* pixels) {
    Fill(pixels, 0, 0, kScreenWidth, 200, kSky);
    Fill(pixels, 0, 200, kScreenWidth, kScreenHeight, kGrass);
    // A flag on its pole above a cup, inside a yellow border.
    Fill(pixels, 118, 110, 121, 230, kPole);
    Fill(pixels, 121, 110, 160, 132, kFlag);
    Fill(pixels, 108, 228, 132, 234, 0x0000);
    // The border is drawn last, so its four-pixel edges overdraw the sky and grass.
    Fill(pixels, 0, 0, kScreenWidth, 4, kBorder);
    Fill(pixels, 0, kScreenHeight - 4, kScreenWidth, kScreenHeight, kBorder);
    Fill(pixels, 0, 0, 4, kScreenHeight, kBorder);
    Fill(pixels, kScreenWidth - 4, 0, kScreenWidth, kScreenHeight, kBorder);
}

void TitleFrameEnter() { LastPresentTick = ce::GetTickCount(); }

void TitleFrameInput(StylusPos, int32_t, ce::UINT) {
    PollKeys();
    ReadStylusPoint();
    if (KeyState(Display.keys.vkLeft) == kKeyReleased) SwitchScreen(kScreenQuit, kSwitchPlain);
}

void TitleFrameFrame() {
    TitleFrameInput({0, 0}, 0, 0);
    // The input step may already have switched screens, and then this frame is not drawn.
    if (CurrentScreen != kScreenTitle || Display.backBuffer == nullptr) return;
    DrawTitleFrame(Display.backBuffer);
    PresentPaced();
}
