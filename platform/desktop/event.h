// Events of the desktop programs (one process): manual or automatic reset,
// optionally named within the process, waited on alone or several at once.
#pragma once

#include "platform/ce/handle.h"
#include "platform/ce/mutex.h"
#include "platform/ce/types.h"

namespace desk {

ce::HANDLE CreateEventW(void* security, ce::BOOL manualReset, ce::BOOL initialState, ce::LPCWSTR name);
ce::BOOL SetEvent(ce::HANDLE event);
// Waits on an event (or, through the core, a mutex); WAIT_OBJECT_0,
// WAIT_TIMEOUT or WAIT_FAILED. Real time.
ce::DWORD WaitForSingleObject(ce::HANDLE object, ce::DWORD milliseconds);
// Events only; WAIT_OBJECT_0 + index of the first signalled one.
ce::DWORD WaitForMultipleObjects(ce::DWORD count, const ce::HANDLE* objects, ce::BOOL waitAll, ce::DWORD milliseconds);

}  // namespace desk
