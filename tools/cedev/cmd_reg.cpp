// `cedev reg`: reads and writes the device registry (HKEY_LOCAL_MACHINE).
//   get KEY VALUE           prints the value's data
//   set KEY VALUE TYPE DATA TYPE: sz, expand_sz, dword (decimal or 0x hex), binary (hex bytes)
//   del KEY [VALUE]         deletes the value, or the key with everything below it
//   list KEY                prints "NAME TYPE DATA" for every value of the key
#include <cstdio>
#include <cstdlib>
#include <vector>
#include "platform/ce/registry.h"
#include "platform/ce/text.h"
#include "tools/cedev/cedev.h"

namespace cedev {

namespace {
// Pairs the command-line type names with registry types. Parse searches the table by name and
// NameOf by type.
struct TypeName {
  const char* name;
  ce::DWORD type;
};
constexpr TypeName kTypes[] = {
    {"sz", ce::REG_SZ},         {"expand_sz", ce::REG_EXPAND_SZ}, {"dword", ce::REG_DWORD},
    {"binary", ce::REG_BINARY}, {"multi_sz", ce::REG_MULTI_SZ},   {"none", ce::REG_NONE},
};

const char* NameOf(ce::DWORD type) {
  for (auto& t : kTypes)
    if (t.type == type) return t.name;
  return "unknown";
}

std::u16string KeyPath(std::string key) {
  for (const char* prefix : {"HKEY_LOCAL_MACHINE\\", "HKLM\\"})
    if (key.rfind(prefix, 0) == 0) key = key.substr(std::string(prefix).size());
  return ce::Utf8ToWide(key);
}

// String types are read as little-endian UTF-16 pairs, and an odd trailing byte is dropped. Single
// strings lose their trailing NULs, while a multi-string turns each NUL into ';', so a\0b\0\0
// prints as a;b;;.
std::string Format(ce::DWORD type, const std::vector<ce::BYTE>& data) {
  if (type == ce::REG_SZ || type == ce::REG_EXPAND_SZ || type == ce::REG_MULTI_SZ) {
    std::u16string s;
    for (size_t i = 0; i + 1 < data.size(); i += 2) s += char16_t(data[i] | (data[i + 1] << 8));
    if (type != ce::REG_MULTI_SZ)
      while (!s.empty() && s.back() == 0) s.pop_back();
    else
      for (auto& c : s)
        if (c == 0) c = u';';
    return ce::WideToUtf8(s);
  }
  // A DWORD is little-endian, so bytes 01 02 00 00 give 513. A DWORD of any other length, and
  // every other type, prints as lowercase hex bytes.
  if (type == ce::REG_DWORD && data.size() == 4) {
    ce::DWORD v = data[0] | (data[1] << 8) | (data[2] << 16) | (ce::DWORD(data[3]) << 24);
    return std::to_string(v);
  }
  std::string hex;
  char b[4];
  for (ce::BYTE c : data) {
    std::snprintf(b, sizeof b, "%02x", c);
    hex += b;
  }
  return hex;
}

// Fills data with the bytes that RegSetValueExW takes and returns false for bad text. An unknown
// type name leaves *type at 0xFFFFFFFF and fails. multi_sz and none reach the final return false.
bool Parse(const std::string& typeName, const std::string& text, ce::DWORD* type, std::vector<ce::BYTE>* data) {
  *type = 0xFFFFFFFF;
  for (auto& t : kTypes)
    if (typeName == t.name) *type = t.type;
  data->clear();
  // Stored as little-endian UTF-16 with a two-byte terminator, so "ab" becomes 61 00 62 00 00 00.
  if (*type == ce::REG_SZ || *type == ce::REG_EXPAND_SZ) {
    std::u16string s = ce::Utf8ToWide(text);
    for (char16_t c : s) {
      data->push_back(ce::BYTE(c));
      data->push_back(ce::BYTE(c >> 8));
    }
    data->push_back(0);
    data->push_back(0);
    return true;
  }
  if (*type == ce::REG_DWORD) {
    char* end = nullptr;
    // Base 0 accepts decimal, 0x hex or octal with a leading 0. The whole text must be consumed
    // and fit in 32 bits, so 4294967296 fails.
    unsigned long long v = std::strtoull(text.c_str(), &end, 0);
    if (text.empty() || *end || v > 0xFFFFFFFFull) return false;
    for (int i = 0; i < 4; ++i) data->push_back(ce::BYTE(v >> (8 * i)));
    return true;
  }
  if (*type == ce::REG_BINARY) {
    // Two hex digits make one byte, so 0aff gives 0a ff. An odd length or a pair that is not hex
    // fails.
    if (text.size() % 2) return false;
    for (size_t i = 0; i < text.size(); i += 2) {
      char* end = nullptr;
      std::string pair = text.substr(i, 2);
      long v = std::strtol(pair.c_str(), &end, 16);
      if (*end) return false;
      data->push_back(ce::BYTE(v));
    }
    return true;
  }
  return false;
}

int Usage() {
  std::fprintf(stderr, "cedev: usage: reg [--device DIR] get|set|del|list KEY [VALUE [TYPE DATA]]\n");
  return 2;
}

// With create, a missing key is made, which set relies on. Otherwise the key must already exist.
bool Open(const std::u16string& key, bool create, ce::HKEY* out) {
  if (create)
    return ce::RegCreateKeyExW(ce::HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, ce::KEY_ALL_ACCESS, nullptr, out,
                               nullptr) == ce::ERROR_SUCCESS;
  return ce::RegOpenKeyExW(ce::HKEY_LOCAL_MACHINE, key.c_str(), 0, ce::KEY_ALL_ACCESS, out) == ce::ERROR_SUCCESS;
}

int Get(const std::u16string& key, const std::string& value) {
  ce::HKEY k;
  if (!Open(key, false, &k)) {
    std::fprintf(stderr, "cedev: no key %s\n", ce::WideToUtf8(key).c_str());
    return 1;
  }
  std::u16string name = ce::Utf8ToWide(value);
  ce::DWORD type = 0, size = 0;
  int rc = 1;
  // The first query only learns the size. The second fills a buffer of that size, and the vector
  // is then trimmed to the size the second call reports.
  if (ce::RegQueryValueExW(k, name.c_str(), nullptr, &type, nullptr, &size) == ce::ERROR_SUCCESS) {
    std::vector<ce::BYTE> data(size);
    if (ce::RegQueryValueExW(k, name.c_str(), nullptr, &type, data.data(), &size) == ce::ERROR_SUCCESS) {
      data.resize(size);
      std::printf("%s\n", Format(type, data).c_str());
      rc = 0;
    }
  }
  if (rc) std::fprintf(stderr, "cedev: no value %s\n", value.c_str());
  ce::RegCloseKey(k);
  return rc;
}

int List(const std::u16string& key) {
  ce::HKEY k;
  if (!Open(key, false, &k)) {
    std::fprintf(stderr, "cedev: no key %s\n", ce::WideToUtf8(key).c_str());
    return 1;
  }
  // Values are read by index until a call fails, which ends the listing without an error. Each
  // index is read twice, the first time only for its data size.
  for (ce::DWORD i = 0;; ++i) {
    char16_t name[256];
    ce::DWORD chars = 256, type = 0, size = 0;
    if (ce::RegEnumValueW(k, i, name, &chars, nullptr, &type, nullptr, &size) != ce::ERROR_SUCCESS) break;
    std::vector<ce::BYTE> data(size);
    // The first call overwrote chars with the name's length, so it is reset to the buffer's 256.
    chars = 256;
    if (ce::RegEnumValueW(k, i, name, &chars, nullptr, &type, data.data(), &size) != ce::ERROR_SUCCESS) break;
    data.resize(size);
    std::printf("%s %s %s\n", ce::WideToUtf8(std::u16string(name, chars)).c_str(), NameOf(type),
                Format(type, data).c_str());
  }
  ce::RegCloseKey(k);
  return 0;
}
}  // namespace

int CmdReg(Args& args) {
  auto& r = args.rest;
  if (r.size() < 2) return Usage();
  const std::string& verb = r[0];
  // Each verb needs exactly its word count, verb included: get 3, set 5, del 2 or 3, list 2.
  // Anything else prints usage and returns 2.
  bool ok = (verb == "get" && r.size() == 3) || (verb == "set" && r.size() == 5) ||
            (verb == "del" && (r.size() == 2 || r.size() == 3)) || (verb == "list" && r.size() == 2);
  if (!ok) return Usage();
  if (!OpenDevice(args.device)) {
    std::fprintf(stderr, "cedev: cannot use the device %s\n", args.device.c_str());
    return 1;
  }
  std::u16string key = KeyPath(r[1]);
  if (verb == "get") return Get(key, r[2]);
  if (verb == "list") return List(key);
  if (verb == "set") {
    ce::DWORD type;
    std::vector<ce::BYTE> data;
    // Data is checked before the key is opened, so bad data never creates a key.
    if (!Parse(r[3], r[4], &type, &data)) {
      std::fprintf(stderr, "cedev: bad %s data `%s`\n", r[3].c_str(), r[4].c_str());
      return 2;
    }
    ce::HKEY k;
    if (!Open(key, true, &k)) return 1;
    std::u16string name = ce::Utf8ToWide(r[2]);
    bool done = ce::RegSetValueExW(k, name.c_str(), 0, type, data.data(), ce::DWORD(data.size())) == ce::ERROR_SUCCESS;
    ce::RegCloseKey(k);
    return done ? 0 : 1;
  }
  // Only del gets this far. With no VALUE the key itself is deleted; otherwise the key must
  // already exist to lose one value.
  if (r.size() == 2) return ce::RegDeleteKeyW(ce::HKEY_LOCAL_MACHINE, key.c_str()) == ce::ERROR_SUCCESS ? 0 : 1;
  ce::HKEY k;
  if (!Open(key, false, &k)) return 1;
  std::u16string name = ce::Utf8ToWide(r[2]);
  bool done = ce::RegDeleteValueW(k, name.c_str()) == ce::ERROR_SUCCESS;
  ce::RegCloseKey(k);
  return done ? 0 : 1;
}

}  // namespace cedev
