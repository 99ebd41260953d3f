// What a handheld writes into the relay stream, read as the companion reads
// it: messages until the bytes end or one is refused.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "desktop/companion/relay_messages.h"

namespace {

// A stream over the fuzz input that hands out bytes in small, uneven pieces.
class BytesStream : public rapi::IRAPIStream {
 public:
  BytesStream(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  rapi::HRESULT Read(void* buffer, ce::ULONG length, ce::ULONG* done) override {
    size_t n = std::min<size_t>({size_t(length), size_ - at_, 1 + at_ % 7});
    if (n) std::memcpy(buffer, data_ + at_, n);
    at_ += n;
    *done = ce::ULONG(n);
    return rapi::S_OK;
  }
  rapi::HRESULT Write(const void*, ce::ULONG length, ce::ULONG* done) override {
    *done = length;
    return rapi::S_OK;
  }
  rapi::HRESULT SetRapiStat(ce::DWORD) override { return rapi::S_OK; }
  ce::ULONG Release() override { return 0; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BytesStream stream(data, size);
  uint32_t type = 0;
  std::vector<uint8_t> payload;
  // Each message takes at least 8 bytes of the input: bounded by its size.
  while (tallyo_pc::ReadRelayMessage(&stream, &type, &payload) && type != 5)
    tallyo_pc::WriteRelayMessage(&stream, 4, payload);
  return 0;
}
