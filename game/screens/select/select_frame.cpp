// Drawing one frame of the player-selection screen.
#include <cstring>

#include "game/media/font/bitmap_font.h"
#include "game/records/setup/round_setup.h"
#include "game/screens/select/select_state.h"
#include "game/screens/common/screen_display.h"
#include "game/shell/media_hooks.h"

namespace {

constexpr uint16_t kWhite = 0xFFFF;
constexpr uint16_t kYellow = 0xFFE0;
constexpr int kLogoLeft = 70;
constexpr int kLogoTop = 45;
constexpr int kLogoBoxWidth = 140;
constexpr int kLogoBoxHeight = 110;
constexpr uint16_t kBlack = 0x0000;

bool Sliding() { return Select.slideForward || Select.slideBack; }

// The background's 240 columns from `fromX` of its 480.
void DrawBackground(uint16_t* dest, int fromX) {
    if (Select.pic.background == nullptr) {
        std::memset(dest, 0, kScreenPixels * 2);
        return;
    }
    if (fromX < 0) fromX = 0;
    if (fromX > kScreenWidth) fromX = kScreenWidth;
    DrawRawPicture(dest, Select.pic.background, Select.pic.backgroundBytes, 2 * kScreenWidth, fromX);
}

// The course picture in the frame of the background, 140 x 110 at (70, 45):
// a smaller picture is centred across it, a larger one cut to it.
void DrawCourseLogo(uint16_t* dest) {
    const CourseCatalogue& c = Select.courses;
    if (c.previewPixels == nullptr || c.previewWidth <= 0) return;
    const int width = c.previewWidth < kLogoBoxWidth ? c.previewWidth : kLogoBoxWidth;
    const int height = c.previewHeight < kLogoBoxHeight ? c.previewHeight : kLogoBoxHeight;
    const int left = kLogoLeft + (kLogoBoxWidth - width) / 2;
    for (int y = 0; y < height; ++y)
        std::memcpy(dest + (kLogoTop + y) * kScreenWidth + left, c.previewPixels + y * c.previewWidth,
                    static_cast<size_t>(width) * 2);
}

// The course's long name under its picture, when the frame has room for it;
// a word when the game folder holds no course.
void DrawCourseName(uint16_t* dest) {
    if (DefaultFont == nullptr) return;
    char name[kCourseNameChars];
    if (Select.courses.count == 0)
        std::strcpy(name, "No course files found");
    else
        NarrowFormat(Select.courses.previewName, name, sizeof name);
    int width = 0;
    int height = 0;
    MeasureString(DefaultFont, &width, &height, name);
    const int top = kLogoTop + Select.courses.previewHeight + 8;
    if (top + height > kLogoTop + kLogoBoxHeight) return;
    const FontRect box = {kLogoLeft, kLogoTop, kLogoLeft + kLogoBoxWidth, kLogoTop + kLogoBoxHeight};
    SetClipRect(DefaultFont, &box);
    DrawString(DefaultFont, dest, kLogoLeft + (kLogoBoxWidth - width) / 2, top, kBlack, name);
    SetClipRect(DefaultFont, nullptr);
}

void DrawPageOne(uint16_t* dest) {
    for (int i = 0; i < Select.courseHoles; ++i) DrawSpriteButton(&Select.holes[i], dest);
    DrawSpriteButton(&Select.courseLeft, dest);
    DrawSpriteButton(&Select.courseRight, dest);
    DrawCourseLogo(dest);
    DrawCourseName(dest);
    if (RoundSetupValues.practice && DefaultFont != nullptr)
        DrawString(DefaultFont, dest, 94, 188, kYellow, "(Select Holes To Practice)");
}

void DrawPageTwo(uint16_t* dest) {
    const bool round = !RoundSetupValues.practice;
    for (int k = 0; k < Select.setup.count && k < kMaxPlayers; ++k) {
        if (round) DrawSpriteButton(&Select.type[k], dest);
        if (round && k > 0) DrawSpriteButton(&Select.remove[k], dest);
        if (DefaultFont != nullptr) {
            char name[kPlayerNameChars * 2];
            NarrowFormat(Select.setup.players[k].name, name, sizeof name);
            DrawString(DefaultFont, dest, Select.type[k].rect.left + 16, Select.type[k].rect.top + 26, kWhite, name);
        }
    }
    DrawSpriteButton(&Select.scoring, dest);
    if (Select.add.visible) DrawSpriteButton(&Select.add, dest);
}

}  // namespace

void DrawSelectFrame(uint16_t* dest) {
    const int offset = static_cast<int>(Select.offset);
    DrawBackground(dest, Select.page == 0 ? offset : kScreenWidth - offset);
    DrawPicture(dest, 4, 2, Select.pic.title);
    if (!Sliding()) {
        if (Select.page == 0)
            DrawPageOne(dest);
        else
            DrawPageTwo(dest);
    }
    DrawSpriteButton(&Select.back, dest);
    DrawSpriteButton(&Select.next, dest);
}
