/*
 * Implements the registry calls over RegistryStore. A key handle is either one of the three
 * predefined roots or a heap OpenKey holding a root name and a path below it. Every opened key is
 * recorded in a set under g_lock, so Lookup rejects a handle that was closed or never issued
 * before any store is touched. Each call resolves its handle to a root and path, builds a
 * RegistryStore on the device's registry folder, and maps the store's boolean results to error
 * codes. Writes and deletions are traced.
 */
#include "platform/ce/registry.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>

#include "platform/ce/device.h"
#include "platform/ce/regstore.h"
#include "platform/ce/text.h"
#include "platform/ce/trace.h"

namespace ce {

namespace {

// An opened key: its root's folder name and its backslash-joined path below the root, empty for
// the root itself.
struct OpenKey {
  std::string rootName;  // "HKLM", "HKCU", "HKCR"
  std::u16string path;
};

std::mutex g_lock;
// Open handles: a pointer is checked here before it is dereferenced and erased before it is
// deleted.
std::unordered_set<OpenKey*>& Live() {
  static std::unordered_set<OpenKey*> live;
  return live;
}

const char* RootName(HKEY root) {
  if (root == HKEY_LOCAL_MACHINE) return "HKLM";
  if (root == HKEY_CURRENT_USER) return "HKCU";
  if (root == HKEY_CLASSES_ROOT) return "HKCR";
  return nullptr;
}

// Resolves a root or an opened key to its root name and key path.
bool Lookup(HKEY key, OpenKey* out) {
  // Predefined roots need no entry in Live and resolve to an empty path.
  if (const char* r = RootName(key)) {
    out->rootName = r;
    out->path.clear();
    return true;
  }
  std::lock_guard<std::mutex> lock(g_lock);
  auto* k = reinterpret_cast<OpenKey*>(key);
  if (!Live().count(k)) return false;
  *out = *k;
  return true;
}

// A store holds only the folder and root name, so one is built per call.
RegistryStore StoreFor(const OpenKey& k) { return RegistryStore(DeviceRegistryDir(), k.rootName); }

// A null or empty sub-key yields the base itself; base "Software" and sub "Game" give
// "Software\Game".
std::u16string Join(const std::u16string& base, LPCWSTR sub) {
  std::u16string s = sub ? sub : u"";
  if (base.empty()) return s;
  if (s.empty()) return base;
  return base + u"\\" + s;
}

HKEY NewHandle(const OpenKey& k) {
  auto* obj = new OpenKey(k);
  std::lock_guard<std::mutex> lock(g_lock);
  Live().insert(obj);
  return reinterpret_cast<HKEY>(obj);
}

// With size null, only a null buffer is accepted. Otherwise *size always receives the full length,
// and the buffer is filled only if given and large enough. 10 bytes into a 4-byte buffer set *size
// to 10 and return ERROR_MORE_DATA without copying.
LONG CopyOut(const std::vector<uint8_t>& data, BYTE* out, LPDWORD size) {
  if (!size) return out ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
  DWORD have = *size;
  *size = static_cast<DWORD>(data.size());
  if (!out) return ERROR_SUCCESS;
  if (have < data.size()) return ERROR_MORE_DATA;
  if (!data.empty()) std::memcpy(out, data.data(), data.size());
  return ERROR_SUCCESS;
}

}  // namespace

LONG RegOpenKeyExW(HKEY root, LPCWSTR subKey, DWORD, DWORD, HKEY* result) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  OpenKey base;
  if (!Lookup(root, &base)) return ERROR_INVALID_HANDLE;
  OpenKey k{base.rootName, Join(base.path, subKey)};
  // An empty path is the root itself and opens without asking the store.
  if (!k.path.empty() && !StoreFor(k).KeyExists(k.path)) return ERROR_FILE_NOT_FOUND;
  *result = NewHandle(k);
  return ERROR_SUCCESS;
}

LONG RegCreateKeyExW(HKEY root, LPCWSTR subKey, DWORD, LPWSTR, DWORD, DWORD, void*, HKEY* result, LPDWORD disposition) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  OpenKey base;
  if (!Lookup(root, &base)) return ERROR_INVALID_HANDLE;
  OpenKey k{base.rootName, Join(base.path, subKey)};
  RegistryStore store = StoreFor(k);
  bool existed = store.KeyExists(k.path);
  // CreateKey also makes any missing parent keys; a store failure is reported as
  // ERROR_ACCESS_DENIED.
  if (!existed && !store.CreateKey(k.path)) return ERROR_ACCESS_DENIED;
  if (disposition) *disposition = existed ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
  *result = NewHandle(k);
  return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
  // Closing a predefined root is accepted and does nothing.
  if (RootName(key)) return ERROR_SUCCESS;
  auto* k = reinterpret_cast<OpenKey*>(key);
  {
    std::lock_guard<std::mutex> lock(g_lock);
    // Erasing first makes a second close of the same handle fail with ERROR_INVALID_HANDLE instead
    // of deleting twice.
    if (!Live().erase(k)) return ERROR_INVALID_HANDLE;
  }
  delete k;
  return ERROR_SUCCESS;
}

LONG RegQueryValueExW(HKEY key, LPCWSTR name, LPDWORD, LPDWORD type, BYTE* data, LPDWORD size) {
  OpenKey k;
  if (!Lookup(key, &k)) return ERROR_INVALID_HANDLE;
  RegValue v;
  // A null name means the key's unnamed default value.
  if (!StoreFor(k).GetValue(k.path, name ? name : u"", &v)) return ERROR_FILE_NOT_FOUND;
  if (type) *type = v.type;
  return CopyOut(v.data, data, size);
}

LONG RegSetValueExW(HKEY key, LPCWSTR name, DWORD, DWORD type, const BYTE* data, DWORD size) {
  OpenKey k;
  if (!Lookup(key, &k)) return ERROR_INVALID_HANDLE;
  // A null data pointer is allowed only with size 0, which stores an empty value.
  if (!data && size) return ERROR_INVALID_PARAMETER;
  RegValue v;
  v.name = name ? name : u"";
  v.type = type;
  if (size) v.data.assign(data, data + size);
  // SetValue fails when the key's folder no longer exists, such as after another process deleted
  // the key.
  if (!StoreFor(k).SetValue(k.path, v)) return ERROR_ACCESS_DENIED;
  Trace("reg-set %s\\%s\\%s type %u size %u", k.rootName.c_str(), WideToUtf8(k.path).c_str(),
        WideToUtf8(v.name).c_str(), type, size);
  return ERROR_SUCCESS;
}

LONG RegDeleteValueW(HKEY key, LPCWSTR name) {
  OpenKey k;
  if (!Lookup(key, &k)) return ERROR_INVALID_HANDLE;
  if (!StoreFor(k).DeleteValue(k.path, name ? name : u"")) return ERROR_FILE_NOT_FOUND;
  Trace("reg-del %s\\%s\\%s", k.rootName.c_str(), WideToUtf8(k.path).c_str(), WideToUtf8(name ? name : u"").c_str());
  return ERROR_SUCCESS;
}

LONG RegDeleteKeyW(HKEY root, LPCWSTR subKey) {
  OpenKey base;
  if (!Lookup(root, &base)) return ERROR_INVALID_HANDLE;
  OpenKey k{base.rootName, Join(base.path, subKey)};
  // DeleteKey refuses a path naming the root itself, which is reported as not found.
  if (!StoreFor(k).DeleteKey(k.path)) return ERROR_FILE_NOT_FOUND;
  Trace("reg-delkey %s\\%s", k.rootName.c_str(), WideToUtf8(k.path).c_str());
  return ERROR_SUCCESS;
}

LONG RegEnumValueW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameChars, LPDWORD, LPDWORD type, BYTE* data,
                   LPDWORD size) {
  OpenKey k;
  if (!Lookup(key, &k)) return ERROR_INVALID_HANDLE;
  // Values are listed afresh for each index in file-name order, so an index names the same value
  // only while none are added or removed.
  auto values = StoreFor(k).ListValues(k.path);
  if (index >= values.size()) return ERROR_NO_MORE_ITEMS;
  const RegValue& v = values[index];
  if (!name || !nameChars) return ERROR_INVALID_PARAMETER;
  // The buffer must also hold the terminator: a 5-character name needs nameChars of at least 6,
  // and with 5 the call reports 6 and returns ERROR_MORE_DATA.
  if (*nameChars <= v.name.size()) {
    *nameChars = static_cast<DWORD>(v.name.size() + 1);
    return ERROR_MORE_DATA;
  }
  StrCopyW(name, *nameChars, v.name.c_str());
  *nameChars = static_cast<DWORD>(v.name.size());
  if (type) *type = v.type;
  return CopyOut(v.data, data, size);
}

}  // namespace ce
