/*
 * Encodes payload fields and frames messages over a stream socket. Writer appends u32s
 * little-endian, text as a character count plus two bytes per character, and bytes as a length
 * plus the data, and Reader takes the same layout off a cursor that will not pass the end. The
 * send calls write an 8- or 12-byte header and then the payload; the receive calls check the
 * declared length before allocating.
 */
#include "platform/rapi/protocol.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rapi {

namespace {
void PutU32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}
// p[3] is widened first because 0xFF shifted by 24 in an int would overflow; the bytes 01 02 03 04
// read as 0x04030201.
uint32_t GetU32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
}  // namespace

void Writer::U32(uint32_t v) {
  uint8_t b[4];
  PutU32(b, v);
  data_.insert(data_.end(), b, b + 4);
}

void Writer::Text(const std::u16string& s) {
  // The count is in characters: u"ab" becomes 02 00 00 00 61 00 62 00.
  U32(uint32_t(s.size()));
  for (char16_t c : s) {
    data_.push_back(uint8_t(c));
    data_.push_back(uint8_t(c >> 8));
  }
}

void Writer::Bytes(const void* data, size_t length) {
  U32(uint32_t(length));
  auto* p = static_cast<const uint8_t*>(data);
  if (length) data_.insert(data_.end(), p, p + length);
}

bool Reader::U32(uint32_t* v) {
  if (end_ - p_ < 4) return false;
  *v = GetU32(p_);
  p_ += 4;
  return true;
}

bool Reader::Text(std::u16string* s) {
  uint32_t n = 0;
  // The count is bounded by kMaxText and doubled in size_t, so the byte check cannot wrap; when
  // the check fails after the count is read, its four bytes stay consumed.
  if (!U32(&n) || n > kMaxText || size_t(end_ - p_) < size_t(n) * 2) return false;
  s->resize(n);
  for (uint32_t i = 0; i < n; ++i) (*s)[i] = char16_t(p_[2 * i] | p_[2 * i + 1] << 8);
  p_ += size_t(n) * 2;
  return true;
}

bool Reader::Bytes(std::vector<uint8_t>* out, uint32_t max) {
  uint32_t n = 0;
  if (!U32(&n) || n > max || size_t(end_ - p_) < n) return false;
  out->assign(p_, p_ + n);
  p_ += n;
  return true;
}

bool SendAll(int fd, const void* data, size_t length) {
  auto* p = static_cast<const uint8_t*>(data);
  // Each pass moves at least one byte or fails: bounded by `length`.
  while (length > 0) {
    ssize_t n = ::send(fd, p, length, MSG_NOSIGNAL);
    // MSG_NOSIGNAL turns a vanished peer into an error instead of SIGPIPE; a call interrupted by a
    // signal is retried.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    length -= size_t(n);
  }
  return true;
}

bool RecvAll(int fd, void* data, size_t length) {
  auto* p = static_cast<uint8_t*>(data);
  // Each pass moves at least one byte or fails: bounded by `length`.
  while (length > 0) {
    ssize_t n = ::recv(fd, p, length, 0);
    if (n < 0 && errno == EINTR) continue;
    // A return of 0 is the peer closing, and a receive timeout set on the socket shows up as -1:
    // both end the transfer with false.
    if (n <= 0) return false;
    p += n;
    length -= size_t(n);
  }
  return true;
}

bool SendRequest(int fd, uint32_t op, const std::vector<uint8_t>& payload) {
  // Checked before any byte is written, so an oversized payload leaves no partial frame on the
  // socket.
  if (payload.size() > kMaxPayload) return false;
  uint8_t head[8];
  PutU32(head, op);
  PutU32(head + 4, uint32_t(payload.size()));
  return SendAll(fd, head, 8) && SendAll(fd, payload.data(), payload.size());
}

bool RecvRequest(int fd, uint32_t* op, std::vector<uint8_t>* payload) {
  uint8_t head[8];
  if (!RecvAll(fd, head, 8)) return false;
  *op = GetU32(head);
  uint32_t n = GetU32(head + 4);
  if (n > kMaxPayload) return false;
  payload->resize(n);
  return RecvAll(fd, payload->data(), n);
}

bool SendReply(int fd, uint32_t result, uint32_t error, const std::vector<uint8_t>& payload) {
  if (payload.size() > kMaxPayload) return false;
  uint8_t head[12];
  PutU32(head, result);
  PutU32(head + 4, error);
  PutU32(head + 8, uint32_t(payload.size()));
  return SendAll(fd, head, 12) && SendAll(fd, payload.data(), payload.size());
}

bool RecvReply(int fd, uint32_t* result, uint32_t* error, std::vector<uint8_t>* payload) {
  uint8_t head[12];
  if (!RecvAll(fd, head, 12)) return false;
  *result = GetU32(head);
  *error = GetU32(head + 4);
  uint32_t n = GetU32(head + 8);
  if (n > kMaxPayload) return false;
  payload->resize(n);
  return RecvAll(fd, payload->data(), n);
}

std::string AgentSocketPath(const std::string& deviceRoot) { return deviceRoot + "/agent.sock"; }

}  // namespace rapi
