// A member's packed data read as a bit stream, most significant bit first,
// pulled from the archive in chunks. Past the end of the packed data it
// reads zero bits (the decoders look a little ahead of what they use), but
// only up to a small allowance; beyond that, or after a read error, Failed()
// is true and the decoders stop.
#pragma once

#include <cstdint>

#include "game/media/archive/archive_source.h"

class RarBitInput {
 public:
  // Zero bytes the decoders may consume past the end of the packed data.
  static constexpr uint32_t kSlackBytes = 4;

  void Start(ArchiveSource* src, uint64_t offset, uint64_t size);

  // The next 16 bits, without consuming them.
  uint32_t Peek16() {
    if (pos_ + 4 > len_) Refill();
    uint32_t v = uint32_t(buf_[pos_]) << 16 | uint32_t(buf_[pos_ + 1]) << 8 | buf_[pos_ + 2];
    return (v >> (8 - bit_)) & 0xFFFF;
  }
  void Skip(uint32_t n) {
    bit_ += n;
    pos_ += bit_ >> 3;
    bit_ &= 7;
  }
  // Reads n bits, 0 <= n <= 16.
  uint32_t Bits(uint32_t n) {
    uint32_t v = Peek16() >> (16 - n);
    Skip(n);
    return v;
  }

  // Whole packed bytes not yet touched.
  uint64_t BytesLeft() const { return base_ + pos_ < size_ ? size_ - (base_ + pos_) : 0; }
  bool Failed() const { return readError_ || base_ + pos_ > size_ + kSlackBytes; }

 private:
  static constexpr uint32_t kChunk = 16384;

  void Refill();

  ArchiveSource* src_ = nullptr;
  uint64_t offset_ = 0;   // of the packed data in the archive
  uint64_t size_ = 0;     // packed bytes
  uint64_t fetched_ = 0;  // packed bytes read into buf_ so far
  uint64_t base_ = 0;     // stream offset of buf_[0]
  uint32_t len_ = 0;      // valid bytes in buf_
  uint32_t pos_ = 0;
  uint32_t bit_ = 0;
  bool readError_ = false;
  uint8_t buf_[kChunk + 8];
};
