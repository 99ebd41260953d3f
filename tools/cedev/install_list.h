// What `cedev init` installs on a device, in one place: the registry values
// an installation writes, and the files copied from the build.
#pragma once

namespace cedev {

constexpr const char16_t* kGameKey = u"Software\\Apps\\Orvane Teeline2";
constexpr const char16_t* kInstallDir = u"\\Vareded\\";
constexpr unsigned kVersion = 101;

// The score library's settings as its installation writes them. The news
// address points at the stand-in score server of `make serve` on this
// computer; the processor is the handheld's (ARM).
constexpr const char16_t* kLibraryKey = u"Software\\Apps\\ORVANE Tallyo";
constexpr const char16_t* kLibraryDir = u"\\Program Files\\Tallyo\\";
constexpr const char16_t* kNewsAddress = u"http://127.0.0.1:8080";
constexpr const char16_t* kProcessor = u"2577";
constexpr const char16_t* kLibrary = u"\\Windows\\TallyoCE";

struct InstallFile {
  const char* build;     // below the build folder; a folder copies everything in it
  const char* handheld;  // where it goes on the handheld (a folder ends with "\")
};

// Items missing from the build are skipped: later work adds them.
constexpr InstallFile kInstallFiles[] = {
    {"data", "\\Vareded\\"},                                 // data file, fonts, courses, objects
    {"scorelib/libTallyoCE.so", "\\Windows\\TallyoCE.dll"},  // the score library
    {"scorelib/TallyoCE.so", "\\Windows\\TallyoCE.dll"},
};

}  // namespace cedev
