// Small archives built in the tests: the block layout of the data file
// around members whose packed bytes the test chooses, and a bit writer for
// hand-made compressed streams.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

struct FixtureMember {
  std::string name;
  Bytes packed;
  uint32_t unpSize = 0;
  uint32_t crc = 0;  // of the unpacked content
  uint8_t unpVer = 20;
  uint8_t method = 0x30;
  uint16_t flags = 0;
};

FixtureMember StoredMember(const std::string& name, const std::string& content);

// Marker, main header, one file header per member followed by its data,
// all header CRCs set.
Bytes BuildArchive(const std::vector<FixtureMember>& members, uint16_t mainFlags = 0);

// Writes bit fields most significant bit first.
class BitWriter {
 public:
  void Put(uint32_t value, int bits);
  Bytes Take();

 private:
  Bytes bytes_;
  int used_ = 8;  // bits used in the last byte
};
