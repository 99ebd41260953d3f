// Fuzz target for the data file reader: every member the input lists is
// extracted, once from the input as it is and once with its main and file
// header CRCs made right, so that changed header fields reach the
// decoders instead of stopping at the CRC check.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/bytes/byte_reader.h"
#include "game/media/archive/archive_source.h"
#include "game/media/archive/crc32.h"
#include "game/media/archive/rar_blocks.h"
#include "game/media/archive/rar_extract.h"

namespace {

void FixHeaderCrcs(std::vector<uint8_t>& b) {
  size_t pos = 7;
  while (pos + 7 <= b.size()) {
    uint8_t type = b[pos + 2];
    uint32_t flags = LoadU16(b.data() + pos + 3);
    size_t size = LoadU16(b.data() + pos + 5);
    if (size < 7 || size > b.size() - pos) return;
    size_t covered = size;
    uint64_t data = 0;
    if (type == 0x73 && size >= 13 && (flags & 0x02)) covered = 13;
    if (type == 0x74) {
      if (size < 32) return;
      data = LoadU32(b.data() + pos + 7);
      if (flags & 0x08) covered = std::min<size_t>(size, 32 + LoadU16(b.data() + pos + 26));
    } else if ((flags & 0x8000) && size >= 11) {
      data = LoadU32(b.data() + pos + 7);
    }
    if (type == 0x73 || type == 0x74) {
      uint32_t crc = Crc32(0, b.data() + pos + 2, covered - 2);
      b[pos] = uint8_t(crc);
      b[pos + 1] = uint8_t(crc >> 8);
    }
    if (data > b.size() - pos - size) return;
    pos += size + size_t(data);
  }
}

void ExtractAll(const std::vector<uint8_t>& bytes) {
  MemoryArchiveSource src(bytes.data(), bytes.size());
  std::vector<std::string> names;
  auto collect = [](void* context, const RarEntry& e) {
    auto& list = *static_cast<std::vector<std::string>*>(context);
    list.push_back(e.name);
    return list.size() >= 8;
  };
  RarWalkEntries(src, collect, &names, nullptr);
  names.push_back("absent");
  for (const std::string& name : names) {
    uint32_t size = 0;
    uint8_t* data = RarExtract(src, name.c_str(), &size);
    if (!data && size != 0) std::abort();
    std::free(data);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  ExtractAll(bytes);
  FixHeaderCrcs(bytes);
  ExtractAll(bytes);
  return 0;
}
