// The client's registry calls: each one agent request.
#include <cstring>
#include <vector>

#include "platform/rapi/client.h"
#include "platform/rapi/client_connection.h"

namespace rapi {

namespace {

// Handles travel as 32 bits: the HKEY's pointer value is cut to its low 32 bits, and Open turns a
// returned id back into an HKEY the same way, so ids below 2^32 make the round trip.
uint32_t KeyId(ce::HKEY key) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(key)); }

// A failed send or receive becomes ERROR_INVALID_HANDLE; once the agent has answered, its own
// result is passed on unchanged.
ce::LONG Result(bool sent, uint32_t result) { return sent ? ce::LONG(result) : ce::ERROR_INVALID_HANDLE; }

// Serves both open and create: the request is the root id, the sub-key text (empty when null) and
// a 0/1 create flag; a successful reply holds the key id and then the disposition.
ce::LONG Open(ce::HKEY root, ce::LPCWSTR subKey, bool create, ce::HKEY* out, ce::LPDWORD disposition) {
  Writer w;
  w.U32(KeyId(root));
  w.Text(subKey ? subKey : u"");
  w.U32(create ? 1 : 0);
  uint32_t result = 0, id = 0, how = 0;
  std::vector<uint8_t> reply;
  bool sent = Call(kOpRegOpenKey, w.data(), &result, &reply);
  // A nonzero agent result is returned as it is, and no reply is parsed.
  if (!sent || result != 0) return Result(sent, result);
  Reader in(reply.data(), reply.size());
  // A reply too short for both numbers, or a null `out`, gives ERROR_INVALID_PARAMETER.
  if (!in.U32(&id) || !in.U32(&how) || !out) return ce::ERROR_INVALID_PARAMETER;
  *out = reinterpret_cast<ce::HKEY>(static_cast<uintptr_t>(id));
  if (disposition) *disposition = how;
  return ce::ERROR_SUCCESS;
}

// Copies a value's type and data to the caller's outputs as the registry
// call does: the size needed when the buffer is short.
ce::LONG CopyValue(uint32_t type, const std::vector<uint8_t>& bytes, ce::LPDWORD typeOut, ce::BYTE* data,
                   ce::LPDWORD size) {
  if (typeOut) *typeOut = type;
  // Without a size pointer only the type is reported, and a data buffer with no length is refused.
  if (!size) return data ? ce::ERROR_INVALID_PARAMETER : ce::ERROR_SUCCESS;
  // Fit is judged before *size is overwritten: with *size 4 and 10 value bytes, *size becomes 10
  // and a caller with a buffer gets ERROR_MORE_DATA, while a null `data` just learns the 10 with
  // success.
  bool fits = *size >= bytes.size();
  *size = ce::DWORD(bytes.size());
  if (!data) return ce::ERROR_SUCCESS;
  if (!fits) return ce::ERROR_MORE_DATA;
  if (!bytes.empty()) std::memcpy(data, bytes.data(), bytes.size());
  return ce::ERROR_SUCCESS;
}

}  // namespace

ce::LONG CeRegOpenKeyEx(ce::HKEY root, ce::LPCWSTR subKey, ce::DWORD, ce::DWORD, ce::HKEY* result) {
  return Open(root, subKey, false, result, nullptr);
}

ce::LONG CeRegCreateKeyEx(ce::HKEY root, ce::LPCWSTR subKey, ce::DWORD, ce::LPWSTR, ce::DWORD, ce::DWORD, void*,
                          ce::HKEY* result, ce::LPDWORD disposition) {
  return Open(root, subKey, true, result, disposition);
}

ce::LONG CeRegCloseKey(ce::HKEY key) {
  Writer w;
  w.U32(KeyId(key));
  uint32_t result = 0;
  std::vector<uint8_t> reply;
  return Result(Call(kOpRegCloseKey, w.data(), &result, &reply), result);
}

ce::LONG CeRegQueryValueEx(ce::HKEY key, ce::LPCWSTR name, ce::LPDWORD, ce::LPDWORD type, ce::BYTE* data,
                           ce::LPDWORD size) {
  Writer w;
  w.U32(KeyId(key));
  w.Text(name ? name : u"");
  uint32_t result = 0, valueType = 0;
  std::vector<uint8_t> reply, bytes;
  bool sent = Call(kOpRegQueryValue, w.data(), &result, &reply);
  if (!sent || result != 0) return Result(sent, result);
  Reader in(reply.data(), reply.size());
  if (!in.U32(&valueType) || !in.Bytes(&bytes)) return ce::ERROR_INVALID_PARAMETER;
  return CopyValue(valueType, bytes, type, data, size);
}

ce::LONG CeRegSetValueEx(ce::HKEY key, ce::LPCWSTR name, ce::DWORD, ce::DWORD type, const ce::BYTE* data,
                         ce::DWORD size) {
  Writer w;
  w.U32(KeyId(key));
  w.Text(name ? name : u"");
  w.U32(type);
  // A null `data` sends a zero-length value whatever `size` says.
  w.Bytes(data, data ? size : 0);
  uint32_t result = 0;
  std::vector<uint8_t> reply;
  return Result(Call(kOpRegSetValue, w.data(), &result, &reply), result);
}

ce::LONG CeRegDeleteValue(ce::HKEY key, ce::LPCWSTR name) {
  Writer w;
  w.U32(KeyId(key));
  w.Text(name ? name : u"");
  uint32_t result = 0;
  std::vector<uint8_t> reply;
  return Result(Call(kOpRegDeleteValue, w.data(), &result, &reply), result);
}

ce::LONG CeRegEnumValue(ce::HKEY key, ce::DWORD index, ce::LPWSTR name, ce::LPDWORD nameChars, ce::LPDWORD,
                        ce::LPDWORD type, ce::BYTE* data, ce::LPDWORD size) {
  Writer w;
  w.U32(KeyId(key));
  w.U32(index);
  uint32_t result = 0, valueType = 0;
  std::vector<uint8_t> reply, bytes;
  std::u16string valueName;
  bool sent = Call(kOpRegEnumValue, w.data(), &result, &reply);
  if (!sent || result != 0) return Result(sent, result);
  Reader in(reply.data(), reply.size());
  if (!in.Text(&valueName) || !in.U32(&valueType) || !in.Bytes(&bytes)) return ce::ERROR_INVALID_PARAMETER;
  if (name && nameChars) {
    // Room must remain for the terminator: with *nameChars 5 a five-character name gives
    // ERROR_MORE_DATA, while with 6 it is copied and *nameChars becomes 5; when either pointer is
    // null the name is not returned.
    if (*nameChars <= valueName.size()) return ce::ERROR_MORE_DATA;
    std::copy(valueName.begin(), valueName.end(), name);
    name[valueName.size()] = 0;
    *nameChars = ce::DWORD(valueName.size());
  }
  return CopyValue(valueType, bytes, type, data, size);
}

}  // namespace rapi
