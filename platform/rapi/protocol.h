// The remote API's wire format between the desktop client and the device
// agent, over the Unix socket <device>/agent.sock. All numbers are u32
// little-endian.
//
//   request:  op, length, payload (length bytes, at most kMaxPayload)
//   reply:    result, error, length, payload
//
// `result` is the call's own result (BOOL, LONG or HRESULT as the call has
// it) and `error` the handheld's last error after it. Text travels as
// UTF-16LE with its length in characters first (u32), never NUL-counted.
// A connection starts with kOpHello (payload: kMagic); the agent answers
// with its device's name, which is the connection event of CeRapiInitEx.
//
// kOpInvoke with the stream flag turns the connection into the stream:
// after the reply, raw bytes flow both ways until the entry point returns,
// when the agent closes the connection.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rapi {

constexpr uint32_t kMagic = 0x49504152;  // "RAPI"
// Largest request or reply payload: a whole library fits, a hostile length
// does not make the agent allocate more.
constexpr uint32_t kMaxPayload = 8u << 20;
// Longest path or value name, in characters.
constexpr uint32_t kMaxText = 1024;

enum Op : uint32_t {
  kOpHello = 1,
  kOpCreateFile = 10,         // path, access, share, disposition, attributes -> handle
  kOpReadFile = 11,           // handle, bytes wanted -> bytes
  kOpWriteFile = 12,          // handle, bytes -> count written
  kOpCloseHandle = 13,        // handle
  kOpGetFileTime = 14,        // handle -> 3 FILETIME
  kOpSetFileTime = 15,        // handle, 3 FILETIME (each with a present flag)
  kOpGetFileSize = 16,        // handle -> size
  kOpDeleteFile = 17,         // path
  kOpMoveFile = 18,           // from, to
  kOpGetFileAttributes = 19,  // path -> attributes
  kOpCreateDirectory = 20,    // path
  kOpFindAll = 21,            // pattern -> count, find records (bounded)
  kOpRegOpenKey = 30,         // root, sub-key, create flag -> key handle
  kOpRegCloseKey = 31,        // key
  kOpRegQueryValue = 32,      // key, name -> type, data
  kOpRegSetValue = 33,        // key, name, type, data
  kOpRegDeleteValue = 34,     // key, name
  kOpRegEnumValue = 35,       // key, index -> name, type, data
  kOpInvoke = 40,             // library, function, stream flag, input -> result, output
};

// Handles a connection may hold at once (files, keys, searches).
constexpr uint32_t kMaxHandles = 64;
// Find records one kOpFindAll returns at most.
constexpr uint32_t kMaxFindEntries = 4096;

// Little-endian writer and bounded reader of payloads.
class Writer {
 public:
  void U32(uint32_t v);
  void Text(const std::u16string& s);
  void Bytes(const void* data, size_t length);  // length first, then bytes
  std::vector<uint8_t>& data() { return data_; }

 private:
  std::vector<uint8_t> data_;
};

class Reader {
 public:
  Reader(const uint8_t* data, size_t length) : p_(data), end_(data + length) {}
  bool U32(uint32_t* v);
  // False when the text is longer than kMaxText or runs past the payload.
  bool Text(std::u16string* s);
  bool Bytes(std::vector<uint8_t>* out, uint32_t max = kMaxPayload);
  bool AtEnd() const { return p_ == end_; }

 private:
  const uint8_t* p_;
  const uint8_t* end_;
};

// Whole-message transfer over a socket; false on a short transfer or when
// a declared length is above kMaxPayload.
bool SendAll(int fd, const void* data, size_t length);
bool RecvAll(int fd, void* data, size_t length);
bool SendRequest(int fd, uint32_t op, const std::vector<uint8_t>& payload);
bool RecvRequest(int fd, uint32_t* op, std::vector<uint8_t>* payload);
bool SendReply(int fd, uint32_t result, uint32_t error, const std::vector<uint8_t>& payload);
bool RecvReply(int fd, uint32_t* result, uint32_t* error, std::vector<uint8_t>* payload);

// The socket of a device folder.
std::string AgentSocketPath(const std::string& deviceRoot);

}  // namespace rapi
