/*
 * Turns the database's keys and fixed-size values into bytes and back. Encoders start from a
 * zero-filled buffer of the record's size and write fields at fixed offsets, so unwritten space,
 * including each text terminator, stays zero. Decoders bound every read by the value's own length,
 * so a short value yields shorter text rather than a read past its end.
 */
#include "scorelib/store/records.h"

#include <algorithm>

#include "common/bytes/byte_reader.h"

namespace tallyo {

namespace {

// Writes `text` as NUL-terminated UTF-16 into a field of `bytes` bytes,
// cutting it so that the terminator always fits.
void PutText(uint8_t* out, size_t bytes, const std::u16string& text) {
  // Example: a 40-byte field holds at most 19 units, and its last two bytes stay zero from the
  // caller's zero-filled buffer.
  size_t units = std::min(text.size(), bytes / 2 - 1);
  for (size_t i = 0; i < units; ++i) {
    out[2 * i] = static_cast<uint8_t>(text[i]);
    out[2 * i + 1] = static_cast<uint8_t>(text[i] >> 8);
  }
}

std::u16string GetText(const uint8_t* in, size_t bytes) {
  std::u16string text;
  // Stops at the first NUL or at the field's end; an odd last byte is ignored.
  for (size_t i = 0; i + 1 < bytes; i += 2) {
    char16_t c = static_cast<char16_t>(in[i] | in[i + 1] << 8);
    if (c == 0) break;
    text.push_back(c);
  }
  return text;
}

const uint8_t* U8(const Bytes& b) { return reinterpret_cast<const uint8_t*>(b.data()); }
uint8_t* U8(Bytes& b) { return reinterpret_cast<uint8_t*>(b.data()); }

}  // namespace

void PutU32(uint8_t* out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Example: id 0x0102 gives the three bytes 'S', 0x02, 0x01.
Bytes SectionKey(uint16_t id) { return Bytes{'S', static_cast<char>(id & 0xFF), static_cast<char>(id >> 8)}; }

Bytes ItemKey(uint16_t section_id, uint32_t item_id) {
  Bytes key = SectionKey(section_id);
  key.push_back('-');
  // Pads "S"+id+"-" to eight bytes, and the four new bytes then receive the little-endian item id.
  key.resize(8);
  PutU32(U8(key) + 4, item_id);
  return key;
}

bool IsKeyOfSection(const Bytes& key, uint16_t id) {
  // Only header and item keys: "SDBINFO" and "SI_LIST" share the first
  // bytes of sections 0x4244 and 0x5F49 but never their length and shape.
  bool shaped = key.size() == 3 || (key.size() == 8 && key[3] == '-');
  // Compared through unsigned bytes, since a signed char byte of 0x80 or more would not equal the
  // id's byte.
  return shaped && key[0] == 'S' && U8(key)[1] == (id & 0xFF) && U8(key)[2] == (id >> 8);
}

bool IsItemKeyOf(const Bytes& key, uint16_t section_id, uint32_t* item_id) {
  if (key.size() != 8 || key[3] != '-' || !IsKeyOfSection(key, section_id)) return false;
  ByteReader in(U8(key), key.size());
  in.Skip(4);
  *item_id = in.U32();
  return true;
}

Bytes EncodeAccount(const AccountRecord& a) {
  Bytes v(kAccountRecordSize, '\0');
  PutText(U8(v), kUserNameBytes, a.user);
  PutText(U8(v) + kUserNameBytes, kPasswordBytes, a.password);
  return v;
}

AccountRecord DecodeAccount(const Bytes& v) {
  AccountRecord a;
  a.user = GetText(U8(v), std::min(v.size(), kUserNameBytes));
  if (v.size() > kUserNameBytes)
    a.password = GetText(U8(v) + kUserNameBytes, std::min(v.size() - kUserNameBytes, kPasswordBytes));
  return a;
}

Bytes EncodeSectionHeader(const SectionHeader& h) {
  Bytes v(kSectionHeaderSize, '\0');
  PutU32(U8(v), h.item_size);
  PutU32(U8(v) + 4, h.item_count);
  PutU32(U8(v) + 8, h.next_id);
  PutText(U8(v) + 12, kDescriptionBytes, h.description);
  return v;
}

bool DecodeSectionHeader(const Bytes& v, SectionHeader* h) {
  if (v.size() < 12) return false;
  ByteReader in(U8(v), v.size());
  h->item_size = in.U32();
  h->item_count = in.U32();
  h->next_id = in.U32();
  // The description is read from byte 12, up to 512 bytes or the value's end, whichever comes
  // first.
  h->description = GetText(U8(v) + in.Pos(), std::min(in.Left(), kDescriptionBytes));
  return true;
}

Bytes EncodeItem(const ItemHeader& h, const uint8_t* data, size_t item_size) {
  Bytes v(kItemHeaderSize + item_size, '\0');
  PutU32(U8(v), h.time);
  PutU32(U8(v) + 4, h.flags);
  // The caller's buffer must hold item_size bytes; they follow the eight-byte time and flags.
  std::copy(data, data + item_size, U8(v) + kItemHeaderSize);
  return v;
}

bool DecodeItem(const Bytes& v, size_t item_size, ItemHeader* h, const uint8_t** data) {
  if (v.size() < kItemHeaderSize + item_size) return false;
  ByteReader in(U8(v), v.size());
  h->time = in.U32();
  h->flags = in.U32();
  *data = U8(v) + kItemHeaderSize;
  return true;
}

}  // namespace tallyo
