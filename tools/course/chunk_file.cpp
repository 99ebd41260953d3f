/*
 * Reads and writes the chunk container. Add packs the payload if asked, then appends a 12-byte
 * header and the stored bytes to one growing byte vector. ListChunks walks those headers from byte
 * 0 and records where each payload starts. UnpackChunk copies or LZHUF-unpacks one payload by that
 * record. GetChunk joins the two for a single tag, so callers either list once and unpack many, or
 * fetch one tag at a time.
 */
#include "tools/course/chunk_file.h"

#include <cstdlib>
#include <cstring>

#include "common/bytes/byte_reader.h"
#include "game/media/lzhuf/lzhuf.h"
#include "common/bytes/byte_writer.h"

namespace course {

void ChunkWriter::Add(const char* tag, const std::vector<uint8_t>& payload, bool pack) {
  // Packing comes first because the header's length field is the stored, packed size, not the
  // length of the payload passed in.
  std::vector<uint8_t> stored = pack ? LzhufPack(payload.data(), payload.size()) : payload;
  ByteWriter w;
  w.U32(uint32_t(stored.size()));
  w.U32(pack ? 1 : 0);
  w.Raw(tag, 4);
  w.Append(stored);
  bytes.insert(bytes.end(), w.bytes.begin(), w.bytes.end());
}

bool ListChunks(const std::vector<uint8_t>& file, std::vector<ChunkInfo>* chunks, std::string* error) {
  chunks->clear();
  ByteReader r(file.data(), file.size());
  // The loop ends only when the reader stands exactly at the end of the file; a header or payload
  // that overruns the end stops it with an error, and the chunks already pushed stay in the list.
  while (r.Pos() < file.size()) {
    size_t at = r.Pos();
    ChunkInfo c;
    c.storedLength = r.U32();
    c.packed = r.U32();
    const uint8_t* tag = r.Bytes(4);
    if (!tag) {
      *error = "chunk header at byte " + std::to_string(at) + " is cut short";
      return false;
    }
    c.tag.assign(reinterpret_cast<const char*>(tag), 4);
    c.offset = r.Pos();
    // Skip succeeds only when storedLength bytes remain, so offset + storedLength stays inside the
    // file that UnpackChunk later reads.
    if (!r.Skip(c.storedLength)) {
      *error = "chunk \"" + c.tag + "\" at byte " + std::to_string(at) + " runs past the end of the file";
      return false;
    }
    chunks->push_back(c);
  }
  return true;
}

bool UnpackChunk(const std::vector<uint8_t>& file, const ChunkInfo& c, std::vector<uint8_t>* payload,
                 std::string* error) {
  const uint8_t* p = file.data() + c.offset;
  if (!c.packed) {
    payload->assign(p, p + c.storedLength);
    return true;
  }
  uint32_t length = 0;
  // The unpacked length comes back through `length`; the returned buffer is released with
  // std::free once it has been copied.
  uint8_t* out = LzhufUnpackMemory(p, c.storedLength, &length);
  if (!out) {
    *error = "chunk \"" + c.tag + "\" cannot be unpacked";
    return false;
  }
  payload->assign(out, out + length);
  std::free(out);
  return true;
}

bool GetChunk(const std::vector<uint8_t>& file, const std::string& tag, std::vector<uint8_t>* payload,
              std::string* error) {
  std::vector<ChunkInfo> chunks;
  std::string listError;
  // A damaged tail does not hide the chunks listed before it: they are still searched, and the
  // listing error is reported only when the tag is not among them.
  bool whole = ListChunks(file, &chunks, &listError);
  for (const ChunkInfo& c : chunks)
    if (c.tag == tag) return UnpackChunk(file, c, payload, error);
  *error = whole ? "no chunk \"" + tag + "\"" : listError;
  return false;
}

}  // namespace course
