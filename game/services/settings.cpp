/*
 * Reads and writes registry values and derives the install directory from them. ReadRegValue
 * returns either null or a calloc'd buffer that the caller releases with free. ReadInstallDir
 * falls back to kDefaultInstallDir and makes the path end in a backslash.
 */
#include "game/services/settings.h"

#include <cstdlib>
#include <cstring>

void* ReadRegValue(ce::HKEY root, const ce::WCHAR* keyPath, const ce::WCHAR* valueName, ce::DWORD* typeOut,
                   ce::DWORD* sizeOut) {
  ce::HKEY key = nullptr;
  if (ce::RegOpenKeyExW(root, keyPath, 0, ce::KEY_READ, &key) != ce::ERROR_SUCCESS) return nullptr;

  void* result = nullptr;
  ce::DWORD type = 0;
  ce::DWORD size = 0;
  // This first query passes no buffer and only reports the type and the byte size.
  if (ce::RegQueryValueExW(key, valueName, nullptr, &type, nullptr, &size) == ce::ERROR_SUCCESS) {
    // Callers read whole 32-bit words out of the buffer, so it is rounded
    // up to a multiple of 4; the padding is zeroed rather than left unset.
    size_t rounded = (static_cast<size_t>(size) + 3) & ~static_cast<size_t>(3);
    // A size of 10 rounds up to 12, and a size of 0 still gets 4 bytes, so an empty value yields a
    // non-null buffer.
    void* buffer = std::calloc(rounded == 0 ? 4 : rounded, 1);
    ce::DWORD got = size;
    // The read is kept only if it succeeds and reports no more bytes than were allocated for;
    // otherwise the buffer is freed and null is returned.
    if (buffer != nullptr &&
        ce::RegQueryValueExW(key, valueName, nullptr, &type, static_cast<ce::BYTE*>(buffer), &got) ==
            ce::ERROR_SUCCESS &&
        got <= size) {
      result = buffer;
      size = got;
    } else {
      std::free(buffer);
    }
  }
  ce::RegCloseKey(key);
  // The out values are written only on success; on failure they keep whatever the caller put in.
  if (result != nullptr) {
    if (typeOut != nullptr) *typeOut = type;
    if (sizeOut != nullptr) *sizeOut = size;
  }
  return result;
}

int WriteRegValue(ce::HKEY root, const ce::WCHAR* keyPath, const ce::WCHAR* valueName, ce::DWORD type, const void* data,
                  ce::DWORD size) {
  ce::HKEY key = nullptr;
  // This call only opens an existing key, so a missing key gives 0, whereas WriteRegString creates
  // the key.
  if (ce::RegOpenKeyExW(root, keyPath, 0, ce::KEY_WRITE, &key) != ce::ERROR_SUCCESS) return 0;
  bool ok = ce::RegSetValueExW(key, valueName, 0, type, static_cast<const ce::BYTE*>(data), size) == ce::ERROR_SUCCESS;
  ce::RegCloseKey(key);
  return ok ? 1 : 0;
}

int WriteRegString(ce::HKEY root, const ce::WCHAR* keyPath, const ce::WCHAR* valueName, const ce::WCHAR* text) {
  ce::HKEY key = nullptr;
  ce::DWORD disposition = 0;
  if (ce::RegCreateKeyExW(root, keyPath, 0, nullptr, 0, ce::KEY_ALL_ACCESS, nullptr, &key, &disposition) !=
      ce::ERROR_SUCCESS)
    return 0;
  size_t length = std::char_traits<ce::WCHAR>::length(text);
  // The byte count includes the terminator, so "abc" is 4 units and 8 bytes.
  ce::DWORD bytes = static_cast<ce::DWORD>((length + 1) * sizeof(ce::WCHAR));
  bool ok = ce::RegSetValueExW(key, valueName, 0, ce::REG_SZ, reinterpret_cast<const ce::BYTE*>(text), bytes) ==
            ce::ERROR_SUCCESS;
  ce::RegCloseKey(key);
  return ok ? 1 : 0;
}

std::u16string ReadInstallDir() {
  ce::DWORD type = 0;
  ce::DWORD size = 0;
  void* value = ReadRegValue(ce::HKEY_LOCAL_MACHINE, kGameKey, u"InstallDir", &type, &size);
  std::u16string dir;
  if (value != nullptr && (type == ce::REG_SZ || type == ce::REG_EXPAND_SZ)) {
    // The stored text need not be terminated: never read past its size.
    const auto* text = static_cast<const ce::WCHAR*>(value);
    // An odd byte count drops its last byte: 11 bytes give 5 units.
    size_t units = size / sizeof(ce::WCHAR);
    size_t length = 0;
    while (length < units && text[length] != 0) ++length;
    dir.assign(text, length);
  }
  std::free(value);
  // A missing value, a non-string type or an empty text falls back to the default, which is
  // returned without the backslash step.
  if (dir.empty()) return kDefaultInstallDir;
  if (dir.back() != u'\\') dir.push_back(u'\\');
  return dir;
}
