// The game's hole load on a device: the hole of the current course and the
// object library of the game folder, the ball on the tee, the failure as a
// value, and the golf screen's load-failure box when either is missing.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <string>

#include "game/golf/ball/lie_table.h"
#include "game/golf/load/load_hole.h"
#include "game/records/courses/course_identity.h"
#include "game/screens/golf/golf_hole_load.h"
#include "platform/ce/device.h"
#include "platform/ce/file.h"
#include "platform/ce/handle.h"
#include "platform/ce/msgbox.h"
#include "tests/golf/testkit/golf_fixture.h"

namespace {

std::u16string lastText, lastCaption;
int Answer(ce::HWND, ce::LPCWSTR text, ce::LPCWSTR caption, ce::UINT) {
  lastText = text;
  lastCaption = caption;
  return ce::IDIGNORE;
}

class LoadHoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/teel-golf-XXXXXX";
    root_ = ::mkdtemp(tmpl);
    ce::SetDeviceRoot(root_);
    ce::MakeHostDirs(root_ + "/fs/Vareded");
    ce::SetMessageBoxHandler(Answer);
    lastText.clear();
    std::u16string path = u"\\Vareded\\meadowbrook.crs";
    std::copy(path.begin(), path.end(), CurrentCourse.path);
    CurrentCourse.path[path.size()] = 0;
  }
  void TearDown() override {
    ce::SetMessageBoxHandler(nullptr);
    std::system(("rm -rf '" + root_ + "'").c_str());
  }
  static void Write(const std::u16string& path, const Bytes& bytes) {
    ce::HANDLE f = ce::CreateFileW(path.c_str(), ce::GENERIC_WRITE, 0, nullptr, ce::CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(f, ce::INVALID_HANDLE_VALUE);
    ce::DWORD written = 0;
    ASSERT_TRUE(ce::WriteFile(f, bytes.data(), static_cast<ce::DWORD>(bytes.size()), &written, nullptr));
    ce::CloseHandle(f);
  }
  std::string root_;
  TextureTable textures_;
};

TEST_F(LoadHoleTest, LoadsTheCurrentCoursesHoleAndPutsTheBallOnTheTee) {
  Write(u"\\Vareded\\meadowbrook.crs", BuiltData("meadowbrook.crs"));
  Write(u"\\Vareded\\odata.bno", BuiltData("odata.bno"));
  Hole h;
  Ball b{};
  ASSERT_TRUE(LoadHoleShowingFailure(3, textures_, &h, &b));
  EXPECT_EQ(h.number, 3);
  EXPECT_EQ(b.position, TeePosition(h));
  EXPECT_EQ(b.cup, CupPosition(h));
  EXPECT_EQ(b.motion, kMotionRest);
  EXPECT_EQ(b.lie, kLieTee);
  EXPECT_GE(h.objects.arrowGroup, 0);
  EXPECT_TRUE(lastText.empty());
}

TEST_F(LoadHoleTest, AMissingHoleOrLibraryShowsCantLoadHole) {
  Write(u"\\Vareded\\meadowbrook.crs", BuiltData("meadowbrook.crs"));
  Hole h;
  Ball b{};
  EXPECT_FALSE(LoadHoleShowingFailure(3, textures_, &h, &b));  // no object library
  EXPECT_EQ(lastText, u"Can't Load Hole [3]");
  EXPECT_EQ(lastCaption, u"Exception Error");
  Write(u"\\Vareded\\odata.bno", BuiltData("odata.bno"));
  EXPECT_FALSE(LoadHoleShowingFailure(19, textures_, &h, &b));  // no such hole
  EXPECT_EQ(lastText, u"Can't Load Hole [19]");
}

TEST_F(LoadHoleTest, TheLoadItselfNamesWhatWasMissingAndShowsNoBox) {
  Hole h;
  Ball b{};
  HoleLoadResult r = LoadHole(3, textures_, &h, &b);  // no course file
  EXPECT_EQ(r.failure, HoleLoadFailure::kNoHoleChunk);
  Write(u"\\Vareded\\meadowbrook.crs", BuiltData("meadowbrook.crs"));
  r = LoadHole(0, textures_, &h, &b);  // no object library; hole 0 is taken as hole 1
  EXPECT_EQ(r.failure, HoleLoadFailure::kNoObjectLibrary);
  EXPECT_EQ(r.hole, 1);
  Write(u"\\Vareded\\odata.bno", Bytes{1, 2, 3, 4});
  r = LoadHole(3, textures_, &h, &b);  // a library that does not build
  EXPECT_EQ(r.failure, HoleLoadFailure::kBadHole);
  EXPECT_EQ(r.hole, 3);
  EXPECT_TRUE(lastText.empty());
}

}  // namespace
