#include "tools/asset/rar_writer.h"

#include <zlib.h>

namespace asset {

uint32_t Crc32(const uint8_t* data, size_t size) {
  uLong crc = crc32(0L, Z_NULL, 0);
  while (size > 0) {
    uInt n = size > 0x40000000 ? 0x40000000 : static_cast<uInt>(size);
    crc = crc32(crc, data, n);
    data += n;
    size -= n;
  }
  return static_cast<uint32_t>(crc);
}

// A header's first two bytes are the low 16 bits of the CRC-32 of the rest.
static void SealHeader(Bytes& out, size_t start) {
  uint32_t crc = Crc32(out.data() + start + 2, out.size() - start - 2);
  out[start] = static_cast<uint8_t>(crc);
  out[start + 1] = static_cast<uint8_t>(crc >> 8);
}

Bytes WriteRar(const std::vector<RarMember>& members) {
  Bytes out(kRarMarker, kRarMarker + 7);
  size_t head = out.size();
  PutU16(out, 0);
  out.push_back(kRarMainHead);
  PutU16(out, 0);   // flags: no volume, not solid, no comment, no lock
  PutU16(out, 13);  // header size
  PutU16(out, 0);   // reserved
  PutU32(out, 0);   // reserved
  SealHeader(out, head);
  for (const RarMember& m : members) {
    head = out.size();
    PutU16(out, 0);
    out.push_back(kRarFileHead);
    PutU16(out, 0x8000);  // a data area follows the header
    PutU16(out, static_cast<uint32_t>(32 + m.name.size()));
    PutU32(out, static_cast<uint32_t>(m.data.size()));  // packed size
    PutU32(out, static_cast<uint32_t>(m.data.size()));  // unpacked size
    out.push_back(0);                                   // host: MS-DOS names and attributes
    PutU32(out, Crc32(m.data.data(), m.data.size()));
    PutU32(out, kRarFixedTime);
    out.push_back(kRarUnpackVersion);
    out.push_back(kRarMethodStore);
    PutU16(out, static_cast<uint32_t>(m.name.size()));
    PutU32(out, 0x20);  // archive attribute
    out.insert(out.end(), m.name.begin(), m.name.end());
    SealHeader(out, head);
    out.insert(out.end(), m.data.begin(), m.data.end());
  }
  return out;
}

}  // namespace asset
