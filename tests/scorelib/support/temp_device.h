// A fresh handheld for one test: a temporary device folder with the score
// library installed in "\Tallyo" (its "InstDir"), removed afterwards.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/ce/device.h"
#include "platform/ce/file.h"
#include "platform/ce/registry.h"
#include "scorelib/store/library_settings.h"

namespace tallyo_test {

class TempDevice {
 public:
  TempDevice() {
    char pattern[] = "/tmp/tallyo-device-XXXXXX";
    root_ = ::mkdtemp(pattern);
    ce::SetDeviceRoot(root_);
    ce::MakeHostDirs(root_ + "/fs/Tallyo");
    tallyo::WriteSettingString(u"InstDir", u"\\Tallyo");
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

  static void SetNumber(const char16_t* value, uint32_t number) {
    ce::HKEY key = nullptr;
    ce::RegCreateKeyExW(ce::HKEY_LOCAL_MACHINE, u"Software\\Apps\\ORVANE Tallyo", 0, nullptr, 0,
                        ce::KEY_ALL_ACCESS, nullptr, &key, nullptr);
    ce::RegSetValueExW(key, value, 0, ce::REG_DWORD, reinterpret_cast<const ce::BYTE*>(&number), 4);
    ce::RegCloseKey(key);
  }

 private:
  std::string root_;
};

}  // namespace tallyo_test
