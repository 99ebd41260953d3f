#include "game/media/archive/rar_bit_input.h"

#include <cstring>

void RarBitInput::Start(ArchiveSource* src, uint64_t offset, uint64_t size) {
  src_ = src;
  offset_ = offset;
  size_ = size;
  fetched_ = base_ = 0;
  len_ = pos_ = bit_ = 0;
  readError_ = false;
}

void RarBitInput::Refill() {
  if (pos_ >= len_) {
    base_ += pos_;
    pos_ = len_ = 0;
  } else {
    std::memmove(buf_, buf_ + pos_, len_ - pos_);
    base_ += pos_;
    len_ -= pos_;
    pos_ = 0;
  }
  uint64_t left = size_ - fetched_;
  uint32_t n = left < kChunk - len_ ? uint32_t(left) : kChunk - len_;
  if (n && !readError_) {
    if (src_->ReadAt(offset_ + fetched_, buf_ + len_, n)) {
      fetched_ += n;
      len_ += n;
    } else {
      readError_ = true;
    }
  }
  // At the end of the packed data (or after a failed read) the rest reads
  // as zero bits; Failed() bounds how far.
  if (fetched_ == size_ || readError_) {
    std::memset(buf_ + len_, 0, kChunk + 8 - len_);
    len_ = kChunk;
  }
}
