// The error boxes as the player sees them: owner, title, text and buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services/app_state.h"
#include "game/services/error_report.h"
#include "platform/ce/msgbox.h"
#include "platform/ce/text.h"

namespace {

// Text and caption are held as UTF-8 so the expectations can compare plain strings.
struct Box {
  ce::HWND owner;
  std::string text;
  std::string caption;
  ce::UINT type;
};
std::vector<Box> Boxes;

// Replaces the message box: it records the call and answers IDOK, as if the player had pressed OK.
int Answer(ce::HWND owner, ce::LPCWSTR text, ce::LPCWSTR caption, ce::UINT type) {
  Boxes.push_back({owner, ce::WideToUtf8(text), ce::WideToUtf8(caption), type});
  return ce::IDOK;
}

class ErrorReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ce::SetMessageBoxHandler(Answer);
    Boxes.clear();
  }
  // Clearing the owner matters, because the test without an owner expects none to be left over.
  void TearDown() override {
    ce::SetMessageBoxHandler(nullptr);
    App.errorOwner = nullptr;
  }
};

TEST_F(ErrorReportTest, ReportIsFormattedAndOwnedByTheMainWindow) {
  auto* owner = reinterpret_cast<ce::HWND>(0x1234);
  App.errorOwner = owner;
  ReportError("Can't Support Mode [%d]", 4);
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].owner, owner);
  EXPECT_EQ(Boxes[0].text, "Can't Support Mode [4]");
  EXPECT_EQ(Boxes[0].caption, "Message");
  EXPECT_EQ(Boxes[0].type, ce::MB_OK);
}

// With no owner, ShowError first shows a box saying so, then shows the message itself, also with
// no owner.
TEST_F(ErrorReportTest, WithoutAnOwnerItSaysSoFirst) {
  ShowError("Memory Not Enough", "Message");
  ASSERT_EQ(Boxes.size(), 2u);
  EXPECT_EQ(Boxes[0].text, "ErrorHWND is NULL");
  EXPECT_EQ(Boxes[1].text, "Memory Not Enough");
  EXPECT_EQ(Boxes[1].owner, nullptr);
}

TEST_F(ErrorReportTest, LongMessagesAreCut) {
  App.errorOwner = reinterpret_cast<ce::HWND>(0x1234);
  std::string text(300, 'e');
  text += "\xE9";  // Latin-1 text comes through as such
  ShowError(text.c_str(), "Message");
  ASSERT_EQ(Boxes.size(), 1u);
  // The 301-byte text is cut to 99 characters, so the trailing 0xE9 byte never shows.
  EXPECT_EQ(Boxes[0].text, std::string(99, 'e'));
  ShowError("caf\xE9", "Message");
  // A Latin-1 0xE9 byte becomes the two UTF-8 bytes C3 A9.
  EXPECT_EQ(Boxes[1].text, "caf\xC3\xA9");
  // The formatted report stops at its 256-byte buffer before the cut.
  ReportError("%s%s", text.c_str(), text.c_str());
  // Two 301-byte copies overflow the 256-byte buffer, and what remains is still cut to 99 'e's.
  EXPECT_EQ(Boxes[2].text, std::string(99, 'e'));
}

}  // namespace
