/*
 * Answers every remote call at once with a fixed value and opens no connection. Apart from
 * CeRapiUninit (S_OK), CeGetLastError (0) and CeRapiFreeBuffer (which does nothing), each value is
 * the call's failure result, so callers take their usual error paths.
 */
#include "platform/rapi/client.h"

namespace rapi {
HRESULT CeRapiInitEx(RAPIINIT*) { return E_FAIL; }
HRESULT CeRapiInit() { return E_FAIL; }
HRESULT CeRapiUninit() { return S_OK; }
ce::DWORD CeGetLastError() { return 0; }
HRESULT CeRapiGetError() { return E_FAIL; }
// INVALID_HANDLE_VALUE, as CeFindFirstFile gives below: no valid handle is handed out here.
ce::HANDLE CeCreateFile(ce::LPCWSTR, ce::DWORD, ce::DWORD, void*, ce::DWORD, ce::DWORD, ce::HANDLE) {
  return ce::INVALID_HANDLE_VALUE;
}
ce::BOOL CeReadFile(ce::HANDLE, void*, ce::DWORD, ce::LPDWORD, void*) { return ce::FALSE; }
ce::BOOL CeWriteFile(ce::HANDLE, const void*, ce::DWORD, ce::LPDWORD, void*) { return ce::FALSE; }
ce::BOOL CeCloseHandle(ce::HANDLE) { return ce::FALSE; }
ce::BOOL CeGetFileTime(ce::HANDLE, ce::FILETIME*, ce::FILETIME*, ce::FILETIME*) { return ce::FALSE; }
ce::BOOL CeSetFileTime(ce::HANDLE, const ce::FILETIME*, const ce::FILETIME*, const ce::FILETIME*) { return ce::FALSE; }
// INVALID_FILE_SIZE, the failure marker for a size; the high-part pointer is left untouched.
ce::DWORD CeGetFileSize(ce::HANDLE, ce::LPDWORD) { return ce::INVALID_FILE_SIZE; }
ce::BOOL CeDeleteFile(ce::LPCWSTR) { return ce::FALSE; }
ce::BOOL CeMoveFile(ce::LPCWSTR, ce::LPCWSTR) { return ce::FALSE; }
ce::DWORD CeGetFileAttributes(ce::LPCWSTR) { return ce::INVALID_FILE_ATTRIBUTES; }
ce::BOOL CeCreateDirectory(ce::LPCWSTR, void*) { return ce::FALSE; }
ce::HANDLE CeFindFirstFile(ce::LPCWSTR, CE_FIND_DATA*) { return ce::INVALID_HANDLE_VALUE; }
ce::BOOL CeFindNextFile(ce::HANDLE, CE_FIND_DATA*) { return ce::FALSE; }
ce::BOOL CeFindClose(ce::HANDLE) { return ce::FALSE; }
ce::LONG CeRegOpenKeyEx(ce::HKEY, ce::LPCWSTR, ce::DWORD, ce::DWORD, ce::HKEY*) { return ce::ERROR_FILE_NOT_FOUND; }
ce::LONG CeRegCreateKeyEx(ce::HKEY, ce::LPCWSTR, ce::DWORD, ce::LPWSTR, ce::DWORD, ce::DWORD, void*, ce::HKEY*,
                          ce::LPDWORD) {
  return ce::ERROR_FILE_NOT_FOUND;
}
// ERROR_INVALID_HANDLE, the same code the connected client gives when a request cannot be sent.
ce::LONG CeRegCloseKey(ce::HKEY) { return ce::ERROR_INVALID_HANDLE; }
ce::LONG CeRegQueryValueEx(ce::HKEY, ce::LPCWSTR, ce::LPDWORD, ce::LPDWORD, ce::BYTE*, ce::LPDWORD) {
  return ce::ERROR_FILE_NOT_FOUND;
}
ce::LONG CeRegSetValueEx(ce::HKEY, ce::LPCWSTR, ce::DWORD, ce::DWORD, const ce::BYTE*, ce::DWORD) {
  return ce::ERROR_FILE_NOT_FOUND;
}
ce::LONG CeRegDeleteValue(ce::HKEY, ce::LPCWSTR) { return ce::ERROR_FILE_NOT_FOUND; }
// ERROR_NO_MORE_ITEMS at every index, so an enumeration ends at once with nothing listed.
ce::LONG CeRegEnumValue(ce::HKEY, ce::DWORD, ce::LPWSTR, ce::LPDWORD, ce::LPDWORD, ce::LPDWORD, ce::BYTE*,
                        ce::LPDWORD) {
  return ce::ERROR_NO_MORE_ITEMS;
}
HRESULT CeRapiInvoke(ce::LPCWSTR, ce::LPCWSTR, ce::DWORD, const ce::BYTE*, ce::DWORD*, ce::BYTE**, IRAPIStream**,
                     ce::DWORD) {
  return E_FAIL;
}
// Frees nothing: CeRapiInvoke here never writes its output pointer, so no buffer from it reaches
// this call.
void CeRapiFreeBuffer(void*) {}
}  // namespace rapi
