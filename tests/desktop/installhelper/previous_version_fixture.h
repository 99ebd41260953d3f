// A handheld carrying a previous game version: its files, files of the
// system and of the user that must survive any clean-up, and the old
// version's registry values as the test gives them.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ce/registry.h"
#include "tests/desktop/setup_support/cradled_handheld.h"

namespace setup_test {

// A function-local static, built once; each path is relative to the handheld's file root as
// DeviceHost maps it.
inline const std::vector<std::string>& OldGameFiles() {
  static const std::vector<std::string> files = {"Old Teeline/teeline.exe", "Old Teeline/teeline.dat",
                                                 "Old Teeline/courses/links.crs"};
  return files;
}

// Files no clean-up may touch.
inline const std::vector<std::string>& BystanderFiles() {
  // Includes the handheld's TallyoCE.dll, which install_button_test deletes to simulate a handheld
  // without the library.
  static const std::vector<std::string> files = {"Windows/TallyoCE.dll",
                                                 "Windows/keep.txt",
                                                 "Windows/Start Menu/teeline.lnk",
                                                 "My Documents/notes.txt",
                                                 "Documents and Settings/system.hv",
                                                 "root.txt"};
  return files;
}

// Each field's empty or zero value means the matching registry value is left absent, so a test can
// leave out any combination of values.
struct OldValues {
  std::u16string folder;         // "InstlDir"; empty: not written
  std::u16string isv, cmd, cab;  // listed files; empty: not written
  uint32_t version = 0;          // "VER"; 0: not written
};

// The byte count covers the UTF-16 text plus its terminating zero: "\Old Teeline" has 12
// characters and gives (12 + 1) * 2 = 26 bytes. Empty text writes nothing.
inline void WriteText(const char16_t* name, const std::u16string& text, ce::HKEY key) {
  if (!text.empty())
    ce::RegSetValueExW(key, name, 0, ce::REG_SZ, reinterpret_cast<const ce::BYTE*>(text.c_str()),
                       static_cast<ce::DWORD>((text.size() + 1) * 2));
}

// Runs on the handheld's side through OnDevice, so the file and registry calls act on the device:
// it creates the game and bystander files, then creates or opens the game's key under
// HKEY_LOCAL_MACHINE and writes the given values.
inline void InstallPreviousVersion(CradledHandheld& h, const OldValues& values) {
  h.OnDevice([&] {
    for (const auto& list : {OldGameFiles(), BystanderFiles()})
      for (const std::string& file : list) {
        std::filesystem::path path = h.DeviceHost(file);
        std::filesystem::create_directories(path.parent_path());
        // A file that already exists, for example one placed by `cedev init`, keeps its content.
        if (!std::filesystem::exists(path)) std::ofstream(path) << "bytes of " << file;
      }
    ce::HKEY key = nullptr;
    ce::RegCreateKeyExW(ce::HKEY_LOCAL_MACHINE, u"Software\\Apps\\Orvane Teeline", 0, nullptr, 0, ce::KEY_ALL_ACCESS,
                        nullptr, &key, nullptr);
    WriteText(u"InstlDir", values.folder, key);
    WriteText(u"IsvFile", values.isv, key);
    WriteText(u"CmdFile", values.cmd, key);
    WriteText(u"CabFile", values.cab, key);
    // VER is written as a 4-byte DWORD, and only when it is nonzero.
    if (values.version)
      ce::RegSetValueExW(key, u"VER", 0, ce::REG_DWORD, reinterpret_cast<const ce::BYTE*>(&values.version), 4);
    ce::RegCloseKey(key);
  });
}

// Counts the host paths that exist; DeviceHost builds a plain path, so this works without
// OnDevice.
inline int PresentFiles(CradledHandheld& h, const std::vector<std::string>& files) {
  int present = 0;
  for (const std::string& file : files) present += std::filesystem::exists(h.DeviceHost(file)) ? 1 : 0;
  return present;
}

// Returns 0 when the key does not exist; otherwise it counts values until RegEnumValueW stops
// succeeding, up to 64.
inline int OldValueCount(CradledHandheld& h) {
  int count = 0;
  h.OnDevice([&] {
    ce::HKEY key = nullptr;
    if (ce::RegOpenKeyExW(ce::HKEY_LOCAL_MACHINE, u"Software\\Apps\\Orvane Teeline", 0, ce::KEY_READ, &key) !=
        ce::ERROR_SUCCESS)
      return;
    // A test key holds at most a handful of values.
    for (ce::DWORD i = 0; i < 64; ++i) {
      char16_t name[256];
      // Reset on every pass, because the call uses `chars` both to receive the buffer size and to
      // return the name length.
      ce::DWORD chars = 256;
      if (ce::RegEnumValueW(key, i, name, &chars, nullptr, nullptr, nullptr, nullptr) != ce::ERROR_SUCCESS) break;
      ++count;
    }
    ce::RegCloseKey(key);
  });
  return count;
}

}  // namespace setup_test
