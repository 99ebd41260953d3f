// The clean-up of a previous game version through the remote API to a real
// handheld in its cradle: its own files go, nothing else ever does.
#include <gtest/gtest.h>

#include "desktop/installhelper/device_cleanup.h"
#include "desktop/installhelper/handheld_paths.h"
#include "platform/ce/text.h"
#include "tests/desktop/installhelper/previous_version_fixture.h"

namespace {

using namespace lodestep;
using namespace setup_test;

bool NeverCancelled() { return false; }

OldValues Values(std::u16string folder, std::u16string isv = u"", std::u16string cmd = u"", std::u16string cab = u"",
                 uint32_t version = 0) {
  return OldValues{std::move(folder), std::move(isv), std::move(cmd), std::move(cab), version};
}

CleanReport Clean() { return CleanPreviousVersion(RemoteAccess(), NeverCancelled); }

TEST(DeviceCleanup, PreviousVersionGoesFromItsOwnFolderAndTheKeyIsEmptied) {
  CradledHandheld handheld;
  InstallPreviousVersion(handheld, Values(u"\\Old Teeline\\", u"\\Old Teeline\\courses\\links.crs", u"",
                                          u"\\OLD TEELINE\\teeline.dat", 100));
  CleanReport report = Clean();
  EXPECT_EQ(report.end, CleanEnd::kFinished);
  EXPECT_EQ(report.refused, 0);
  EXPECT_EQ(PresentFiles(handheld, OldGameFiles()), 0);
  EXPECT_EQ(PresentFiles(handheld, BystanderFiles()), static_cast<int>(BystanderFiles().size()));
  EXPECT_EQ(OldValueCount(handheld), 0);
}

TEST(DeviceCleanup, CurrentVersionDeletesNothing) {
  CradledHandheld handheld;
  InstallPreviousVersion(handheld, Values(u"\\Old Teeline", u"", u"", u"\\Old Teeline\\teeline.dat", kCurrentVersion));
  CleanReport report = Clean();
  EXPECT_EQ(report.end, CleanEnd::kFinished);
  EXPECT_EQ(report.deleted, 0);
  EXPECT_EQ(PresentFiles(handheld, OldGameFiles()), static_cast<int>(OldGameFiles().size()));
  EXPECT_EQ(OldValueCount(handheld), 3);
}

TEST(DeviceCleanup, HostileValuesDeleteNothingOutsideTheGamesFolder) {
  struct Case {
    OldValues values;
    bool folder_cleaned;  // the old game's own folder is a fair target
  };
  const Case cases[] = {
      {Values(u"\\"), false},
      {Values(u"/"), false},
      {Values(u"\\\\"), false},
      {Values(u"\\Windows"), false},
      {Values(u"\\windows\\"), false},
      {Values(u"\\Windows\\Start Menu"), false},
      {Values(u"\\Old Teeline\\..\\Windows"), false},
      {Values(u"\\Old Teeline\\..\\.."), false},
      {Values(u"Windows"), false},
      {Values(u"\\My Documents"), false},
      {Values(u"\\Documents and Settings"), false},
      {Values(u"\\Old Teeline\\*"), false},
      {Values(u"", u"\\Windows\\TallyoCE.dll"), false},
      {Values(u"\\Old Teeline", u"\\Windows\\TallyoCE.dll"), true},
      {Values(u"\\Old Teeline", u"", u"\\Old Teeline\\..\\Windows\\keep.txt"), true},
      {Values(u"\\Old Teeline", u"", u"", u"\\Documents and Settings\\system.hv"), true},
      {Values(u"\\Old Teeline", u"\\Old Teeline"), true},
      {Values(u"\\Old Teeline", u"\\root.txt"), true},
  };
  CradledHandheld handheld;
  for (const Case& c : cases) {
    InstallPreviousVersion(handheld, c.values);
    CleanReport report = Clean();
    std::string label =
        ce::WideToUtf8(c.values.folder + u" | " + c.values.isv + u" | " + c.values.cmd + u" | " + c.values.cab);
    EXPECT_EQ(report.end, CleanEnd::kFinished) << label;
    EXPECT_GE(report.refused, 1) << label;
    EXPECT_EQ(PresentFiles(handheld, BystanderFiles()), static_cast<int>(BystanderFiles().size())) << label;
    EXPECT_EQ(PresentFiles(handheld, OldGameFiles()), c.folder_cleaned ? 1 : 3) << label;  // subfolders stay
    EXPECT_GE(OldValueCount(handheld), 1) << label << ": a refused key is kept for a person to look at";
    handheld.OnDevice([] { ce::RegDeleteKeyW(ce::HKEY_LOCAL_MACHINE, u"Software\\Apps\\Orvane Teeline"); });
  }
}

TEST(DeviceCleanup, CancelledBeforeAStepDeletesNothing) {
  CradledHandheld handheld;
  InstallPreviousVersion(handheld, Values(u"\\Old Teeline"));
  int looks = 0;
  // The first look lets the worker start; the next one (before the first file) cancels.
  CleanReport report = CleanPreviousVersion(RemoteAccess(), [&] { return ++looks > 1; });
  EXPECT_EQ(report.end, CleanEnd::kCancelled);
  EXPECT_EQ(report.deleted, 0);
  EXPECT_EQ(PresentFiles(handheld, OldGameFiles()), static_cast<int>(OldGameFiles().size()));
}

TEST(DeviceCleanup, NoHandheldIsNotFinished) {
  CradledHandheld handheld(false);
  EXPECT_EQ(Clean().end, CleanEnd::kNoHandheld);
}

TEST(HandheldPaths, NormalFormsAndWhatLiesInAFolder) {
  std::u16string normal;
  ASSERT_TRUE(CleanableFolder(u"/Old Teeline//sub/", &normal));
  EXPECT_EQ(normal, u"\\Old Teeline\\sub");
  std::u16string file;
  EXPECT_TRUE(FileInFolder(u"\\old teeline\\SUB\\a.dat", normal, &file));
  EXPECT_FALSE(FileInFolder(u"\\Old Teeline\\subway\\a.dat", normal, &file));
  EXPECT_FALSE(FileInFolder(u"\\Old Teeline\\sub", normal, &file));
  EXPECT_FALSE(FileInFolder(u"\\Old Teeline\\sub\\..\\..\\Windows\\x", normal, &file));
}

}  // namespace
