// A scratch device folder for one fuzz run: in memory (/dev/shm) when it
// can be, since many targets write files for every input; removed when the
// run ends, and made the current device.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/ce/device.h"

namespace fuzz_support {

inline std::string& ScratchRoot() {
  static std::string root;
  return root;
}

inline void RemoveScratchDevice() {
  std::error_code ignored;
  if (!ScratchRoot().empty()) std::filesystem::remove_all(ScratchRoot(), ignored);
}

// `name` tells the runs' folders apart ("rapi", "store", ...).
inline const std::string& MakeScratchDevice(const std::string& name) {
  std::string shm = "/dev/shm/teel-fuzz-" + name + "-XXXXXX", tmp = "/tmp/teel-fuzz-" + name + "-XXXXXX";
  const char* dir = ::mkdtemp(shm.data()) != nullptr ? shm.c_str() : ::mkdtemp(tmp.data());
  if (dir == nullptr) std::abort();
  ScratchRoot() = dir;
  std::atexit(RemoveScratchDevice);
  ce::SetDeviceRoot(ScratchRoot());
  return ScratchRoot();
}

}  // namespace fuzz_support
