// Drawing one frame of the player-selection screen.
#include <cstdio>
#include <cstring>

#include "game/media/font/bitmap_font.h"
#include "game/records/setup/round_setup.h"
#include "game/screens/common/screen_display.h"
#include "game/screens/select/select_state.h"
#include "game/services/media_hooks.h"

namespace {

constexpr uint16_t kWhite = 0xFFFF;
constexpr uint16_t kYellow = 0xFFE0;
constexpr int kLogoLeft = 70;
constexpr int kLogoTop = 45;
constexpr int kLogoBoxWidth = 140;
constexpr int kLogoBoxHeight = 110;
constexpr uint16_t kBlack = 0x0000;
// Power, control and model of a row's profile, one digit each under the heads.
constexpr int kDetailsLeft = 191;
constexpr int kDetailsStep = 16;
// Under the fourth player's row, over the scoring toggle.
constexpr int kNoticeTop = 244;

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
  if (Select.courseBroken || c.previewPixels == nullptr || c.previewWidth <= 0) return;
  const int width = c.previewWidth < kLogoBoxWidth ? c.previewWidth : kLogoBoxWidth;
  const int height = c.previewHeight < kLogoBoxHeight ? c.previewHeight : kLogoBoxHeight;
  const int left = kLogoLeft + (kLogoBoxWidth - width) / 2;
  for (int y = 0; y < height; ++y)
    std::memcpy(dest + (kLogoTop + y) * kScreenWidth + left, c.previewPixels + y * c.previewWidth,
                static_cast<size_t>(width) * 2);
}

// One line of text centred across the course frame, cut to it.
void DrawFrameLine(uint16_t* dest, int top, const char* text) {
  int width = 0;
  int height = 0;
  MeasureString(Media.defaultFont, &width, &height, text);
  if (top + height > kLogoTop + kLogoBoxHeight) return;
  const FontRect box = {kLogoLeft, kLogoTop, kLogoLeft + kLogoBoxWidth, kLogoTop + kLogoBoxHeight};
  SetClipRect(Media.defaultFont, &box);
  DrawString(Media.defaultFont, dest, kLogoLeft + (kLogoBoxWidth - width) / 2, top, kBlack, text);
  SetClipRect(Media.defaultFont, nullptr);
}

// The file name of the current course (without folder), for a course whose
// own name cannot be read.
void CourseFileName(char* out, size_t size) {
  const ce::WCHAR* path = Select.courses.paths[Select.course];
  const ce::WCHAR* name = path;
  for (const ce::WCHAR* at = path; *at != 0 && at < path + kCoursePathChars; ++at)  // bounded by the path slot
    if (*at == u'\\' || *at == u'/') name = at + 1;
  NarrowFormat(name, out, size);
}

// The course's long name under its picture, when the frame has room for it;
// a word when the game folder holds no course, and the file name with a
// warning for a course that cannot be read.
void DrawCourseName(uint16_t* dest) {
  if (Media.defaultFont == nullptr) return;
  char name[kCourseNameChars];
  if (Select.courses.count == 0) {
    DrawFrameLine(dest, kLogoTop + 40, "No course files found");
  } else if (Select.courseBroken) {
    CourseFileName(name, sizeof name);
    DrawFrameLine(dest, kLogoTop + 34, name);
    DrawFrameLine(dest, kLogoTop + 52, "cannot be read");
  } else {
    NarrowFormat(Select.courses.previewName, name, sizeof name);
    DrawFrameLine(dest, kLogoTop + Select.courses.previewHeight + 8, name);
  }
}

// Computer skill, left of the course picture; a practice round has no computers.
void DrawComputerLevels(uint16_t* dest) {
  if (RoundSetupValues.practice) return;
  if (Media.defaultFont != nullptr) DrawString(Media.defaultFont, dest, 8, 45, kYellow, "Skill");
  for (int r = 0; r < kLevelRows; ++r) {
    char label[16];
    std::snprintf(label, sizeof label, "CPU %d", r + 1);
    if (Media.defaultFont != nullptr)
      DrawString(Media.defaultFont, dest, 8, Select.levels[r][0].rect.top - 14, kWhite, label);
    for (SpriteButton& box : Select.levels[r]) DrawSpriteButton(&box, dest);
  }
}

void DrawPageOne(uint16_t* dest) {
  for (int i = 0; i < Select.courseHoles; ++i) DrawSpriteButton(&Select.holes[i], dest);
  DrawSpriteButton(&Select.courseLeft, dest);
  DrawSpriteButton(&Select.courseRight, dest);
  DrawCourseLogo(dest);
  DrawCourseName(dest);
  DrawComputerLevels(dest);
  if (RoundSetupValues.practice && Media.defaultFont != nullptr)
    DrawString(Media.defaultFont, dest, 94, 188, kYellow, "(Select Holes To Practice)");
}

// A player's profile: its number between the arrows, and after the name
// what it sets (power, control level, model) under the page's column heads.
void DrawProfile(uint16_t* dest, int k) {
  const uint32_t index = Select.setup.players[k].profile % kProfileCount;
  DrawSpriteButton(&Select.profileLeft[k], dest);
  DrawSpriteButton(&Select.profileRight[k], dest);
  const int top = Select.profileLeft[k].rect.top;
  DrawPicture(dest, 36, top - 1, Select.pic.badges[index]);
  if (Media.defaultFont == nullptr) return;
  const PlayerProfile& profile = kPlayerProfiles[index];
  const uint32_t values[3] = {profile.powerLevel, PlayerControlLevel(k), profile.characterModel};
  for (int i = 0; i < 3; ++i) {
    char digit[4];
    std::snprintf(digit, sizeof digit, "%u", values[i]);
    DrawString(Media.defaultFont, dest, kDetailsLeft + kDetailsStep * i, top - 1, kWhite, digit);
  }
}

void DrawPageTwo(uint16_t* dest) {
  const bool round = !RoundSetupValues.practice;
  for (int k = 0; k < Select.setup.count && k < kMaxPlayers; ++k) {
    if (round) DrawSpriteButton(&Select.type[k], dest);
    if (round && k > 0) DrawSpriteButton(&Select.remove[k], dest);
    DrawProfile(dest, k);
    if (Media.defaultFont != nullptr) {
      char name[kPlayerNameChars * 2];
      NarrowFormat(Select.setup.players[k].name, name, sizeof name);
      int x = 0;
      int y = 0;
      NameFieldOrigin(k, &x, &y);
      DrawString(Media.defaultFont, dest, x + 4, Select.type[k].rect.top + 26, kWhite, name);
    }
  }
  DrawSpriteButton(&Select.scoring, dest);
  if (Select.add.visible) DrawSpriteButton(&Select.add, dest);
  if (Select.notice[0] != 0 && Media.defaultFont != nullptr) {
    int width = 0;
    int height = 0;
    MeasureString(Media.defaultFont, &width, &height, Select.notice);
    DrawString(Media.defaultFont, dest, (kScreenWidth - width) / 2, kNoticeTop, kYellow, Select.notice);
  }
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
