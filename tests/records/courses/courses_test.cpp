// The courses of the game folder: listing, the preview, the course identity
// and the query, on course files written to a device folder.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "game/records/courses/course_catalogue.h"
#include "game/records/courses/course_identity.h"
#include "game/records/courses/query_course_file.h"
#include "tests/records/support/records_fixture.h"

namespace {

// A 4-bit Windows bitmap with its file header, `width` x `height`, colour
// index (x + y) % 2 of a black and white palette.
std::vector<uint8_t> Bitmap(int width, int height) {
  // Each row is padded to a multiple of 4 bytes at 4 bits a pixel: width 41 gives (164 + 31) / 32
  // = 6 words, so 24 bytes, and width 8 gives 4 bytes.
  const uint32_t stride = ((width * 4 + 31) / 32) * 4;
  std::vector<uint8_t> b;
  // Appends a 16-bit value low byte first, as the bitmap headers store it.
  auto u16 = [&](uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
  };
  auto u32 = [&](uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  b.push_back('B');
  b.push_back('M');
  // The file size is the 14-byte file header, the 40-byte info header, 16 palette entries of 4
  // bytes and the rows: an 8 x 8 picture gives 118 + 4 * 8 = 150 bytes.
  u32(14 + 40 + 64 + stride * height);
  u32(0);
  u32(14 + 40 + 64);
  u32(40);
  u32(width);
  // A positive height marks the rows as stored bottom-up, which the row loop below follows.
  u32(height);
  u16(1);
  u16(4);
  // No compression, followed by the size of the pixel data.
  u32(0);
  u32(stride * height);
  u32(0);
  u32(0);
  // All 16 palette entries are declared as used.
  u32(16);
  u32(0);
  // Only index 1 is white; every other entry, index 0 among them, is black.
  for (int i = 0; i < 16; ++i) u32(i == 1 ? 0x00FFFFFF : 0);
  // The last picture row is written first, so that the top-left pixel read back is at y = 0.
  for (int y = height - 1; y >= 0; --y)
    for (uint32_t x = 0; x < stride; ++x) {
      // `x` counts bytes, so byte x holds pixels 2x (high nibble) and 2x+1 (low nibble). Each gets
      // (pixel + y) % 2, and the padding bytes past the width follow the same pattern.
      int a = (2 * x + y) % 2, c = (2 * x + 1 + y) % 2;
      b.push_back(uint8_t(a << 4 | c));
    }
  return b;
}

class CoursesTest : public RecordsTest {
 protected:
  std::vector<uint8_t> Course(const std::u16string& name, const std::vector<uint32_t>& pars, int logoWidth = 40,
                              int logoHeight = 20) {
    // The names are derived from `name`: SNAM is "s_" + name and LNAM is name + " Links". The SERN
    // bytes read little-endian as 0x107, the number the tests expect.
    std::vector<uint8_t> f;
    AddChunk(&f, "PARS", Words(pars));
    AddChunk(&f, "SNAM", Text(u"s_" + name));
    AddChunk(&f, "LNAM", Text(name + u" Links"));
    AddChunk(&f, "SERN", {7, 1, 0, 0});
    AddChunk(&f, "LOGO", Bitmap(logoWidth, logoHeight), true);
    AddChunk(&f, "LOGF", Bitmap(8, 8));
    AddChunk(&f, "LOGM", Bitmap(8, 8));
    return f;
  }
};

// The listing order is not fixed, so the two paths are sorted before they are compared.
TEST_F(CoursesTest, ListsCourseFilesOfTheDefaultFolderWhenInstallDirIsAbsent) {
  CourseCatalogue c = {};
  EXPECT_EQ(ListCourses(&c), 0);
  EXPECT_EQ(c.count, 0);
  WriteFile(u"\\Vareded\\one.crs", Course(u"One", {4}));
  WriteFile(u"\\Vareded\\two.crs", Course(u"Two", {4}));
  WriteFile(u"\\Vareded\\notes.txt", {1});
  // notes.txt is not counted: only the two .crs files are listed.
  ASSERT_EQ(ListCourses(&c), 1);
  ASSERT_EQ(c.count, 2);
  std::vector<std::u16string> paths = {c.paths[0], c.paths[1]};
  std::sort(paths.begin(), paths.end());
  EXPECT_EQ(paths, (std::vector<std::u16string>{u"\\Vareded\\one.crs", u"\\Vareded\\two.crs"}));
  FreeCourseCatalogue(&c);
}

TEST_F(CoursesTest, ListsTheInstallDirWithABackslashAdded) {
  // The install folder is given without a trailing backslash, and the listed path must still have
  // one before the file name.
  SetGameString(u"InstallDir", u"\\Games\\Golf");
  // The device path maps to a host folder under root_/fs, made here before a file is written into
  // it.
  ce::MakeHostDirs(root_ + "/fs/Games/Golf");
  WriteFile(u"\\Games\\Golf\\one.crs", Course(u"One", {4}));
  CourseCatalogue c = {};
  ASSERT_EQ(ListCourses(&c), 1);
  EXPECT_EQ(std::u16string(c.paths[0]), u"\\Games\\Golf\\one.crs");
  FreeCourseCatalogue(&c);
}

TEST_F(CoursesTest, PreviewReadsNameAndPictureAndKeepsTheOldOneOnFailure) {
  // Width 41 pads each row to 24 bytes, which hold 48 pixels, so the preview must unpack the rows
  // at the picture's width and not at the stride.
  WriteFile(u"\\Vareded\\a.crs", Course(u"Alpha", {4}, 41, 20));
  std::vector<uint8_t> broken;
  AddChunk(&broken, "LNAM", Text(u"Broken"));  // no "LOGO"
  WriteFile(u"\\Vareded\\b.crs", broken);
  CourseCatalogue c = {};
  // The preview buffers are allocated before any PreviewCourse call.
  ASSERT_TRUE(AllocCoursePreview(&c));
  ASSERT_EQ(ListCourses(&c), 1);
  // The listing order is not fixed, so the index of a.crs is looked up.
  const int alpha = std::u16string(c.paths[0]).find(u"a.crs") != std::u16string::npos ? 0 : 1;
  ASSERT_EQ(PreviewCourse(alpha, &c), 1);
  EXPECT_EQ(std::u16string(c.previewName), u"Alpha Links");
  EXPECT_EQ(c.previewWidth, 41);
  EXPECT_EQ(c.previewHeight, 20);
  // The top-left pixel is colour 0 (black), its right neighbour white; rows
  // are packed at the picture's width.
  EXPECT_EQ(c.previewPixels[0], 0x0000);
  EXPECT_EQ(c.previewPixels[1], 0xFFFF);
  // Index 41 is the first pixel of the second row: (0 + 1) % 2 = 1, white.
  EXPECT_EQ(c.previewPixels[41], 0xFFFF);
  // b.crs has no LOGO chunk, so its preview fails with 0 and Alpha's name is kept.
  EXPECT_EQ(PreviewCourse(1 - alpha, &c), 0);
  EXPECT_EQ(std::u16string(c.previewName), u"Alpha Links");
  // Index 5 is past the two listed courses.
  EXPECT_EQ(PreviewCourse(5, &c), 0);
  FreeCourseCatalogue(&c);
}

TEST_F(CoursesTest, LargerPictureIsCutToThePreview) {
  WriteFile(u"\\Vareded\\big.crs", Course(u"Big", {4}, 300, 200));
  CourseCatalogue c = {};
  ASSERT_TRUE(AllocCoursePreview(&c));
  ASSERT_EQ(ListCourses(&c), 1);
  ASSERT_EQ(PreviewCourse(0, &c), 1);
  // The 300 x 200 picture is cut to 240 wide, and to as many rows as kPreviewPixels holds at that
  // width.
  EXPECT_EQ(c.previewWidth, 240);
  EXPECT_EQ(c.previewHeight, static_cast<int>(kPreviewPixels / 240));
  FreeCourseCatalogue(&c);
}

TEST_F(CoursesTest, IdentitySumsNineParsAndNeedsEveryChunk) {
  // 4+3+5+4+4+3+5+4+4 = 36, and the nine slots past the given pars stay 0.
  WriteFile(u"\\Vareded\\nine.crs", Course(u"Nine", {4, 3, 5, 4, 4, 3, 5, 4, 4}));
  ASSERT_EQ(LoadCourseIdentity(u"\\Vareded\\nine.crs"), 1);
  EXPECT_EQ(CurrentCourse.par, 36u);
  EXPECT_EQ(CurrentCourse.pars[8], 4u);
  for (int i = 9; i < 18; ++i) EXPECT_EQ(CurrentCourse.pars[i], 0u);
  EXPECT_EQ(std::u16string(CurrentCourse.shortName), u"s_Nine");
  EXPECT_EQ(std::u16string(CurrentCourse.longName), u"Nine Links");
  EXPECT_EQ(CurrentCourse.number, 0x107u);
  EXPECT_EQ(CurrentCourse.emblemBytes, Bitmap(8, 8).size());

  // This file lacks both LOGO and LOGM, so the identity load fails.
  std::vector<uint8_t> noEmblemMask;
  AddChunk(&noEmblemMask, "PARS", Words({4}));
  AddChunk(&noEmblemMask, "SNAM", Text(u"x"));
  AddChunk(&noEmblemMask, "LNAM", Text(u"x"));
  AddChunk(&noEmblemMask, "SERN", {1, 0});
  AddChunk(&noEmblemMask, "LOGF", Bitmap(8, 8));
  WriteFile(u"\\Vareded\\part.crs", noEmblemMask);
  EXPECT_EQ(LoadCourseIdentity(u"\\Vareded\\part.crs"), 0);
}

TEST_F(CoursesTest, IdentityEndsWithTheScoreFileLoaders) {
  // These are static because the lambdas capture nothing, so they can be stored as plain function
  // slots.
  static std::u16string loadedFor;
  static uint32_t loadedPar;
  static int overall;
  ScoreFileLoaderSlots = {[](const ce::WCHAR* name, uint32_t par) {
                            loadedFor = name;
                            loadedPar = par;
                          },
                          [] { ++overall; }};
  WriteFile(u"\\Vareded\\a.crs", Course(u"A", {3, 3}));
  ASSERT_EQ(LoadCourseIdentity(u"\\Vareded\\a.crs"), 1);
  // The slots are emptied so that later tests run without the loaders.
  ScoreFileLoaderSlots = {nullptr, nullptr};
  EXPECT_EQ(loadedFor, u"s_A");
  EXPECT_EQ(loadedPar, 6u);
  EXPECT_EQ(overall, 1);
}

TEST_F(CoursesTest, QueryFillsWhatIsAskedFor) {
  WriteFile(u"\\Vareded\\q.crs", Course(u"Query", {4, 5}));
  // The buffer holds 6 characters, so "Query Links" is cut to 5 characters and the terminator, and
  // `chars` comes back as 5.
  ce::WCHAR name[6];
  uint32_t chars = 6;
  uint32_t par = 0;
  uint32_t number = 0;
  GdiBitmap logo;
  GdiBitmap pair;
  ASSERT_EQ(QueryCourseFile(u"\\Vareded\\q.crs", nullptr, &logo, &pair, name, &chars, &par, &number), 1);
  EXPECT_EQ(std::u16string(name), u"Query");  // cut to the room given
  EXPECT_EQ(chars, 5u);
  // 4 + 5 = 9.
  EXPECT_EQ(par, 9u);
  EXPECT_EQ(number, 0x107u);
  EXPECT_NE(pair.mask, nullptr);
  ReleaseBitmap(&logo);
  ReleaseBitmap(&pair);

  std::vector<uint8_t> noPars;
  AddChunk(&noPars, "LNAM", Text(u"x"));
  WriteFile(u"\\Vareded\\n.crs", noPars);
  // With only LNAM present, asking just for the name still succeeds, but asking for the par fails
  // with 0.
  EXPECT_EQ(QueryCourseFile(u"\\Vareded\\n.crs", nullptr, nullptr, nullptr, name, &chars, nullptr, nullptr), 1);
  EXPECT_EQ(QueryCourseFile(u"\\Vareded\\n.crs", nullptr, nullptr, nullptr, nullptr, nullptr, &par, nullptr), 0);
}

}  // namespace
