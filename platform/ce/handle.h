// Kernel objects (files, mutexes, find searches) behind HANDLE, closed with
// CloseHandle whatever their kind.
#pragma once

#include "platform/ce/types.h"

namespace ce {

struct KernelObject {
  static constexpr uint32_t kMagic = 0x4b4f424a;  // "KOBJ"
  uint32_t magic = kMagic;
  virtual ~KernelObject() { magic = 0; }
};

// The object behind a handle, or null for an invalid handle.
KernelObject* ObjectOf(HANDLE h);
template <typename T>
T* ObjectAs(HANDLE h) {
  return dynamic_cast<T*>(ObjectOf(h));
}
HANDLE HandleOf(KernelObject* object);

BOOL CloseHandle(HANDLE h);

}  // namespace ce
