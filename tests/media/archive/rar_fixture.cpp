/*
 * Builds small archives byte by byte for the extraction tests. Put16 and Put32 write little-endian
 * fields. BuildArchive emits the 7-byte marker, a main header, then for each member a file header
 * followed by its packed bytes. SetHeaderCrc stores the low 16 bits of a CRC32 in each header's
 * first two bytes. BitWriter packs fields most significant bit first for hand-made compressed
 * streams.
 */
#include "tests/media/archive/rar_fixture.h"

#include "game/media/archive/crc32.h"

namespace {

void Put16(Bytes& b, uint32_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
void Put32(Bytes& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
// The CRC covers every header byte after its own two, so it must run after the header is complete.
void SetHeaderCrc(Bytes& h) {
  uint32_t crc = Crc32(0, h.data() + 2, h.size() - 2);
  h[0] = uint8_t(crc);
  h[1] = uint8_t(crc >> 8);
}

}  // namespace

FixtureMember StoredMember(const std::string& name, const std::string& content) {
  FixtureMember m;
  m.name = name;
  m.packed.assign(content.begin(), content.end());
  m.unpSize = uint32_t(content.size());
  m.crc = Crc32(0, content.data(), content.size());
  return m;
}

Bytes BuildArchive(const std::vector<FixtureMember>& members, uint16_t mainFlags) {
  Bytes out = {0x52, 0x61, 0x72, 0x21, 0x1A, 0x07, 0x00};
  Bytes main = {0, 0, 0x73};
  Put16(main, mainFlags);
  // 13 is the main header's own size: CRC 2, type 1, flags 2, size 2, then 2 + 4.
  Put16(main, 13);
  Put16(main, 0);
  Put32(main, 0);
  SetHeaderCrc(main);
  out.insert(out.end(), main.begin(), main.end());
  for (const FixtureMember& m : members) {
    Bytes h = {0, 0, 0x74};
    Put16(h, m.flags | 0x8000);
    // The 32 fixed bytes are 2 + 1 + 2 + 2 + 4 + 4 + 1 + 4 + 4 + 1 + 1 + 2 + 4; the name follows
    // them.
    Put16(h, uint32_t(32 + m.name.size()));
    Put32(h, uint32_t(m.packed.size()));
    Put32(h, m.unpSize);
    h.push_back(2);  // host OS
    Put32(h, m.crc);
    Put32(h, 0);  // time
    h.push_back(m.unpVer);
    h.push_back(m.method);
    Put16(h, uint32_t(m.name.size()));
    Put32(h, 0x20);  // attributes
    h.insert(h.end(), m.name.begin(), m.name.end());
    SetHeaderCrc(h);
    out.insert(out.end(), h.begin(), h.end());
    out.insert(out.end(), m.packed.begin(), m.packed.end());
  }
  return out;
}

void BitWriter::Put(uint32_t value, int bits) {
  for (int i = bits - 1; i >= 0; --i) {
    // used_ starts at 8, so the first bit always opens a new byte.
    if (used_ == 8) {
      bytes_.push_back(0);
      used_ = 0;
    }
    // For example, Put(5, 3) into a fresh byte gives 0xA0.
    if ((value >> i) & 1) bytes_.back() |= uint8_t(0x80 >> used_);
    ++used_;
  }
}

Bytes BitWriter::Take() {
  // Setting used_ to 8 makes the next Put start a new byte instead of filling the last one.
  used_ = 8;
  return std::move(bytes_);
}
