// Mutexes. A named mutex is shared by every process on the same device (a
// lock file below the device's locks/ folder); it is recursive for the
// thread that owns it, and released by the system when its process ends.
#pragma once

#include "platform/ce/handle.h"
#include "platform/ce/types.h"

namespace ce {

constexpr DWORD INFINITE = 0xFFFFFFFFu;
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_ABANDONED = 0x80;
constexpr DWORD WAIT_TIMEOUT = 0x102;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFFu;

// Sets ERROR_ALREADY_EXISTS when this process already had the named mutex.
HANDLE CreateMutexW(void* security, BOOL initialOwner, LPCWSTR name);
// Waits in real time (not the virtual clock): a wait between processes.
DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds);
BOOL ReleaseMutex(HANDLE mutex);

}  // namespace ce
