// A fresh handheld for one test: a temporary device folder with the score
// library installed in "\Tallyo" (its "InstDir"), removed afterwards.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/ce/device.h"
#include "platform/ce/file.h"
#include "platform/ce/registry.h"

namespace tallyo_test {

class TempDevice {
 public:
  TempDevice() {
    char pattern[] = "/tmp/tallyo-device-XXXXXX";
    root_ = ::mkdtemp(pattern);
    ce::SetDeviceRoot(root_);
    ce::MakeHostDirs(root_ + "/fs/Tallyo");
    SetString(u"InstDir", u"\\Tallyo");
  }
  ~TempDevice() { std::filesystem::remove_all(root_); }
  TempDevice(const TempDevice&) = delete;
  TempDevice& operator=(const TempDevice&) = delete;

  const std::string& root() const { return root_; }
  std::string Host(const char16_t* handheld) const {
    std::string host;
    ce::HostPath(handheld, &host);
    return host;
  }
  std::string StorePath() const { return Host(u"\\Tallyo\\score.udb"); }

  // Values of the score library's registry key, as an installation writes them.
  static void SetNumber(const char16_t* value, uint32_t number) { SetValue(value, ce::REG_DWORD, &number, 4); }
  static void SetString(const char16_t* value, const std::u16string& text) {
    SetValue(value, ce::REG_SZ, text.c_str(), static_cast<ce::DWORD>(2 * (text.size() + 1)));
  }
  static void SetValue(const char16_t* value, ce::DWORD type, const void* data, ce::DWORD size) {
    ce::HKEY key = nullptr;
    ce::RegCreateKeyExW(ce::HKEY_LOCAL_MACHINE, u"Software\\Apps\\ORVANE Tallyo", 0, nullptr, 0, ce::KEY_ALL_ACCESS,
                        nullptr, &key, nullptr);
    ce::RegSetValueExW(key, value, 0, type, static_cast<const ce::BYTE*>(data), size);
    ce::RegCloseKey(key);
  }

 private:
  std::string root_;
};

}  // namespace tallyo_test
