// The desktop's remote API to the handheld in the cradle: the Ce* calls of
// the desktop programs, each one request to the device agent (agent.h).
// One connection per process, opened by CeRapiInitEx and closed by
// CeRapiUninit; calls from several threads are serialised. The handheld in
// the cradle is the desktop's CradledDevice() (platform/desktop).
#pragma once

#include <cstdint>

#include "platform/ce/file.h"
#include "platform/ce/registry.h"
#include "platform/ce/types.h"

namespace rapi {

using HRESULT = int32_t;
constexpr HRESULT S_OK = 0;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
constexpr bool Succeeded(HRESULT hr) { return hr >= 0; }

// Errors of CeRapiInvoke, from CeGetLastError.
constexpr ce::DWORD ERROR_CALL_NOT_IMPLEMENTED = 120;
constexpr ce::DWORD ERROR_EXCEPTION_IN_SERVICE = 1064;

// cbSize is 12 on the handheld's 32-bit layout; here it is sizeof(RAPIINIT),
// and any size of at least 12 is taken.
struct RAPIINIT {
  ce::DWORD cbSize;
  ce::HANDLE heRapiInit;  // signalled (platform/desktop events) once connected
  HRESULT hrRapiInit;     // the connection's result, valid once signalled
};

// Starts connecting in the background and returns at once; the event is
// signalled when the handheld answers, and stays unsignalled while no
// handheld is cradled. E_FAIL when a connection is already being made.
HRESULT CeRapiInitEx(RAPIINIT* init);
// Connects and waits (at most 5 s, as a blocking start would).
HRESULT CeRapiInit();
HRESULT CeRapiUninit();
// The handheld's last error after the last call, and the transport's.
ce::DWORD CeGetLastError();
HRESULT CeRapiGetError();

// Files (handheld paths).
using CE_FIND_DATA = ce::WIN32_FIND_DATAW;
ce::HANDLE CeCreateFile(ce::LPCWSTR path, ce::DWORD access, ce::DWORD share, void* security, ce::DWORD disposition,
                        ce::DWORD flags, ce::HANDLE templateFile);
ce::BOOL CeReadFile(ce::HANDLE file, void* buffer, ce::DWORD toRead, ce::LPDWORD read, void* overlapped);
ce::BOOL CeWriteFile(ce::HANDLE file, const void* buffer, ce::DWORD toWrite, ce::LPDWORD written, void* overlapped);
ce::BOOL CeCloseHandle(ce::HANDLE handle);
ce::BOOL CeGetFileTime(ce::HANDLE file, ce::FILETIME* created, ce::FILETIME* accessed, ce::FILETIME* written);
ce::BOOL CeSetFileTime(ce::HANDLE file, const ce::FILETIME* created, const ce::FILETIME* accessed,
                       const ce::FILETIME* written);
ce::DWORD CeGetFileSize(ce::HANDLE file, ce::LPDWORD sizeHigh);
ce::BOOL CeDeleteFile(ce::LPCWSTR path);
ce::BOOL CeMoveFile(ce::LPCWSTR from, ce::LPCWSTR to);
ce::DWORD CeGetFileAttributes(ce::LPCWSTR path);
ce::BOOL CeCreateDirectory(ce::LPCWSTR path, void* security);
ce::HANDLE CeFindFirstFile(ce::LPCWSTR pattern, CE_FIND_DATA* data);
ce::BOOL CeFindNextFile(ce::HANDLE search, CE_FIND_DATA* data);
ce::BOOL CeFindClose(ce::HANDLE search);

// Registry (HKEY_LOCAL_MACHINE and the other roots of platform/ce).
ce::LONG CeRegOpenKeyEx(ce::HKEY root, ce::LPCWSTR subKey, ce::DWORD options, ce::DWORD access, ce::HKEY* result);
ce::LONG CeRegCreateKeyEx(ce::HKEY root, ce::LPCWSTR subKey, ce::DWORD reserved, ce::LPWSTR keyClass, ce::DWORD options,
                          ce::DWORD access, void* security, ce::HKEY* result, ce::LPDWORD disposition);
ce::LONG CeRegCloseKey(ce::HKEY key);
ce::LONG CeRegQueryValueEx(ce::HKEY key, ce::LPCWSTR name, ce::LPDWORD reserved, ce::LPDWORD type, ce::BYTE* data,
                           ce::LPDWORD size);
ce::LONG CeRegSetValueEx(ce::HKEY key, ce::LPCWSTR name, ce::DWORD reserved, ce::DWORD type, const ce::BYTE* data,
                         ce::DWORD size);
ce::LONG CeRegDeleteValue(ce::HKEY key, ce::LPCWSTR name);
ce::LONG CeRegEnumValue(ce::HKEY key, ce::DWORD index, ce::LPWSTR name, ce::LPDWORD nameChars, ce::LPDWORD reserved,
                        ce::LPDWORD type, ce::BYTE* data, ce::LPDWORD size);

// The byte stream of a stream-mode invocation: the handheld entry point's
// RapiStream on the other end. Read waits for at least one byte (or the
// end: S_OK with 0 bytes once the entry point has returned).
class IRAPIStream {
 public:
  virtual HRESULT Read(void* buffer, ce::ULONG length, ce::ULONG* done) = 0;
  virtual HRESULT Write(const void* buffer, ce::ULONG length, ce::ULONG* done) = 0;
  // Longest wait of a Read, in seconds (0: no limit, the default).
  virtual HRESULT SetRapiStat(ce::DWORD timeoutSeconds) = 0;
  virtual ce::ULONG Release() = 0;

 protected:
  virtual ~IRAPIStream() = default;
};

// Calls `function` of the handheld library `dll` ("\Windows\TallyoCE").
// Block mode (stream null): waits for the export and returns its int result
// as the HRESULT; its output block comes back in *output (release with
// CeRapiFreeBuffer). Stream mode: starts the export and returns S_OK with
// the stream at once. A missing library or export fails with E_FAIL and
// CeGetLastError 2 (ERROR_FILE_NOT_FOUND) or 120 (ERROR_CALL_NOT_IMPLEMENTED);
// a lost connection with 1064 (ERROR_EXCEPTION_IN_SERVICE).
HRESULT CeRapiInvoke(ce::LPCWSTR dll, ce::LPCWSTR function, ce::DWORD inputLength, const ce::BYTE* input,
                     ce::DWORD* outputLength, ce::BYTE** output, IRAPIStream** stream, ce::DWORD reserved);
void CeRapiFreeBuffer(void* buffer);

}  // namespace rapi
