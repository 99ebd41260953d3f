/*
 * Parses an archive laid out as WriteRar lays it out, walking from the marker and main header
 * through each file header and its data into a member list that FindRarMember then searches. Each
 * header's stored 16-bit check and each member's CRC-32 are recomputed with Crc32 and compared,
 * and the first bad value stops the walk with a message. Members read before that point stay in
 * *out.
 */
#include "tools/asset/rar_check.h"

#include <cstring>

namespace asset {

// Folds both separators to '_' and a-z to upper case, so "data/a.bmp" and "DATA\A.BMP" both give
// "DATA_A.BMP".
static std::string Key(std::string s) {
  for (char& c : s) {
    if (c == '\\' || c == '/') c = '_';
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

// Returns the first match, so when two members share a key the earlier one wins; nullptr when none
// matches.
const RarMember* FindRarMember(const std::vector<RarMember>& members, const std::string& name) {
  for (const RarMember& m : members)
    if (Key(m.name) == Key(name)) return &m;
  return nullptr;
}

static bool HeaderCrcOk(const Bytes& a, size_t at, size_t size) {
  return (Crc32(a.data() + at + 2, size - 2) & 0xFFFF) == LoadU16(a.data() + at);
}

bool ReadStoredRar(const Bytes& a, std::vector<RarMember>* out, std::string* error) {
  auto fail = [&](const std::string& why) {
    *error = why;
    return false;
  };
  if (a.size() < 7 + 13 || std::memcmp(a.data(), kRarMarker, 7) != 0) return fail("no RAR marker block");
  if (a[9] != kRarMainHead || LoadU16(a.data() + 12) != 13 || !HeaderCrcOk(a, 7, 13)) return fail("bad main header");
  size_t p = 20;
  while (p < a.size()) {
    // 32 bytes is the fixed part of a file header before its name, so every field read below lies
    // inside the archive.
    if (a.size() - p < 32) return fail("a file header is cut short");
    size_t head = LoadU16(a.data() + p + 5);
    if (a[p + 2] != kRarFileHead || head < 32 || head > a.size() - p) return fail("bad file header");
    if (!HeaderCrcOk(a, p, head)) return fail("file header CRC mismatch");
    uint32_t packed = LoadU32(a.data() + p + 7), unpacked = LoadU32(a.data() + p + 11);
    uint32_t crc = LoadU32(a.data() + p + 16);
    uint8_t version = a[p + 24], method = a[p + 25];
    size_t nameLen = LoadU16(a.data() + p + 26);
    if (32 + nameLen > head) return fail("a member name passes its header");
    RarMember m;
    m.name.assign(reinterpret_cast<const char*>(a.data() + p + 32), nameLen);
    if (version < 13 || version > 20) return fail(m.name + ": unpack version " + std::to_string(version));
    if (method != kRarMethodStore || packed != unpacked) return fail(m.name + ": not a stored member");
    p += head;
    // Compared with the bytes left rather than computing p + packed, so the sum cannot overflow.
    if (packed > a.size() - p) return fail(m.name + ": data passes the end of the archive");
    m.data.assign(a.begin() + static_cast<std::ptrdiff_t>(p), a.begin() + static_cast<std::ptrdiff_t>(p + packed));
    if (Crc32(m.data.data(), m.data.size()) != crc) return fail(m.name + ": data CRC mismatch");
    p += packed;
    out->push_back(std::move(m));
  }
  return true;
}

}  // namespace asset
