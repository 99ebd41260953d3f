// What `cedev init` installs on a device, in one place: the registry values
// an installation writes, and the files copied from the build.
#pragma once

namespace cedev {

constexpr const char16_t* kGameKey = u"Software\\Apps\\Orvane Teeline2";
constexpr const char16_t* kInstallDir = u"\\Vareded\\";
constexpr unsigned kVersion = 101;

struct InstallFile {
  const char* build;     // below the build folder; a folder copies everything in it
  const char* handheld;  // where it goes on the handheld (a folder ends with "\")
};

// Items missing from the build are skipped: later work adds them.
constexpr InstallFile kInstallFiles[] = {
    {"data", "\\Vareded\\"},                              // data file, fonts, courses, objects
    {"scorelib/libTallyoCE.so", "\\Windows\\TallyoCE.dll"},  // the score library
    {"scorelib/TallyoCE.so", "\\Windows\\TallyoCE.dll"},
};

}  // namespace cedev
