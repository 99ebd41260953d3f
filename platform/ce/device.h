// The emulated handheld is a folder on this computer (the device root):
// fs/ is its file system, registry/ its registry, locks/ its named objects.
// Handheld paths ("\Vareded\teeline2.dat") map into fs/, case-insensitively,
// with "\" or "/" as separators; a path that would leave fs/ is refused.
#pragma once

#include <string>

#include "platform/ce/types.h"

namespace ce {

// The device root: TEEL_DEVICE from the environment, else "build/device".
const std::string& DeviceRoot();
// Points this process at another device (tests); also sets TEEL_DEVICE so
// that programs it starts and libraries it loads agree.
void SetDeviceRoot(const std::string& root);

// Maps a handheld path to a host path below <root>/fs. Existing components
// are found whatever their case; missing ones keep the case given. Returns
// false for a path with ".." or an empty path.
bool HostPath(LPCWSTR handheldPath, std::string* hostPath);

// Host folders of the device: <root>/registry and <root>/locks.
std::string DeviceRegistryDir();
std::string DeviceLocksDir();

// Creates a host folder and its parents; true when it exists afterwards.
bool MakeHostDirs(const std::string& path);

}  // namespace ce
