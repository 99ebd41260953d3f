/*
 * Holds the expected results for the shared test archives: each member's archive, stored name,
 * unpacked size and hex SHA-256 digest, plus the list of archives and helpers that find them under
 * "rar/" in the shared test data. Members with identical content share one digest constant, so the
 * same archive content can be checked through different archives.
 */
#include "tests/media/archive/rar_known.h"

namespace {
// kEtalon is shared by all nine test_v2 members; kExe, kJpg and kTxt each serve the same file in
// Rar15.rar and Rar2.rar.
const char kEtalon[] = "91259fca6a8ded428cc24046f5b48b31d4043f2afbd9087d8946eaf4e10d71a5";
const char kExe[] = "8557928804f57ecc340b3bb38b095a3607474ec8deb0076f316fcfe02b562106";
const char kJpg[] = "b251c7501fb0f55dd4a92feabe0a6f5733bc40a02679498155fae9b30138fc53";
const char kTxt[] = "4d581d93d369f6e1c9b295ff38d82dabd577f927dfaf0c35818c015c85e322d9";
}  // namespace

// Tests pick entries by position (8, 9, 10, 11, 13), so reordering this table changes what they
// check.
const std::vector<KnownMember> kKnownMembers = {
    {"test_v2.rar", "p0.bin", 16384, kEtalon},
    {"test_v2.rar", "p1.bin", 16384, kEtalon},
    {"test_v2.rar", "p2.bin", 16384, kEtalon},
    {"test_v2.rar", "p3.bin", 16384, kEtalon},
    {"test_v2.rar", "p4.bin", 16384, kEtalon},
    {"test_v2.rar", "p5.bin", 16384, kEtalon},
    {"test_v2.rar", "pMM.bin", 16384, kEtalon},
    {"test_v2solid5.rar", "p5.bin", 16384, kEtalon},
    {"test_v2solid5.rar", "p5_solid.bin", 16384, kEtalon},
    {"Rar15.rar", "EXE\\TEST.EXE", 45056, kExe},
    {"Rar15.rar", "JPG\\TEST.JPG", 40372, kJpg},
    {"Rar15.rar", "TECT.TXT", 15498, kTxt},
    {"Rar2.rar", "exe\\test.exe", 45056, kExe},
    {"Rar2.rar", "jpg\\test.jpg", 40372, kJpg},
    {"Rar2.rar", "????.txt", 15498, kTxt},
    {"rar15-comment.rar", "FILE1.TXT", 7, "d7bca5c38fa696e969cf7335ede13e715dddc0c9dc618a1743463f3f84f145b8"},
    {"rar15-comment.rar", "FILE2.TXT", 8, "42c3ccb0c4f1b28eb2fbc62d9fb14aa04befd076183284bc82c3819478da5f94"},
    {"rar2-unix-owner.rar", "file.txt", 4, "b5bb9d8014a0f9b1d61e21e796d78dccdf1352f23cd32812f4850b878ae4944c"},
};

// Every archive named in kKnownMembers appears here; the damage and header tests loop over this
// list.
const std::vector<std::string> kKnownArchives = {"test_v2.rar", "test_v2solid5.rar", "Rar15.rar",
                                                 "Rar2.rar",    "rar15-comment.rar", "rar2-unix-owner.rar"};

// This and ReadTestArchive use the same "rar/" prefix, so a path and a read refer to the same
// file.
std::string TestArchivePath(const std::string& archive) { return teel_test::SharedTestDataPath("rar/" + archive); }

testing::AssertionResult ReadTestArchive(const std::string& archive, Bytes* out) {
  return teel_test::ReadSharedTestData("rar/" + archive, out);
}
