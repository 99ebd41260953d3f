/*
 * Event calls that create and signal nothing: each event call fails or returns null, while single
 * waits still go to the core's WaitForSingleObject.
 */
#include "platform/desktop/event.h"
namespace desk {
ce::HANDLE CreateEventW(void*, ce::BOOL, ce::BOOL, ce::LPCWSTR) { return nullptr; }
ce::BOOL SetEvent(ce::HANDLE) { return ce::FALSE; }
ce::BOOL ResetEvent(ce::HANDLE) { return ce::FALSE; }
ce::DWORD WaitForSingleObject(ce::HANDLE o, ce::DWORD ms) { return ce::WaitForSingleObject(o, ms); }
ce::DWORD WaitForMultipleObjects(ce::DWORD, const ce::HANDLE*, ce::BOOL, ce::DWORD) { return ce::WAIT_FAILED; }
}  // namespace desk
