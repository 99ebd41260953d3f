// A fresh handheld and desktop for one test: both folders under a temporary
// root, the game installed on the handheld with `cedev init`, and the
// handheld put in its cradle (the real device agent) unless asked not to.
// This process works as the desktop; OnDevice reaches the handheld's own
// files and registry directly to set a test up or look at the result.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/shell_command.h"
#include "platform/ce/device.h"
#include "platform/desktop/desktop_folder.h"

namespace setup_test {

inline std::string BuildPath(const std::string& relative) { return std::string(TEEL_BINARY_DIR) + "/" + relative; }
inline std::string Cedev() { return BuildPath("tools/cedev/cedev"); }

// Runs a command line through the shell; its exit code.
inline int Shell(const std::string& command) {
  return teel_test::Shell(command).code;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class CradledHandheld {
 public:
  explicit CradledHandheld(bool cradled = true) {
    char pattern[] = "/tmp/teel-setup-XXXXXX";
    root_ = ::mkdtemp(pattern);
    device_ = root_ + "/device";
    desktop_ = root_ + "/desktop";
    Shell(Cedev() + " init --device " + device_);
    desk::OpenDesktop(desktop_);
    if (cradled) Cradle();
  }
  ~CradledHandheld() {
    if (cradled_) Shell(Cedev() + " uncradle --device " + device_ + " --desktop " + desktop_);
    std::filesystem::remove_all(root_);
  }
  CradledHandheld(const CradledHandheld&) = delete;
  CradledHandheld& operator=(const CradledHandheld&) = delete;

  void Cradle() {
    cradled_ = Shell(Cedev() + " cradle --no-autostart --device " + device_ + " --desktop " + desktop_) == 0;
  }

  // Runs `f` with this process's core pointed at the handheld.
  template <typename F>
  void OnDevice(F f) {
    ce::SetDeviceRoot(device_);
    f();
    desk::OpenDesktop(desktop_);
  }

  std::string DeviceHost(const std::string& relative) const { return device_ + "/fs/" + relative; }
  const std::string& root() const { return root_; }
  const std::string& device() const { return device_; }
  const std::string& desktop() const { return desktop_; }
  bool cradled() const { return cradled_; }

 private:
  std::string root_, device_, desktop_;
  bool cradled_ = false;
};

}  // namespace setup_test
