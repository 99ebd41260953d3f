// CeRapiInvoke: block mode over the session's connection; stream mode over
// a connection of its own, which becomes the stream.
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/rapi/client.h"
#include "platform/rapi/client_connection.h"

namespace rapi {

namespace {

// Owns the stream connection's socket; the destructor is private, so only Release frees it and
// closes the socket.
class SocketStream : public IRAPIStream {
 public:
  explicit SocketStream(int fd) : fd_(fd) {}
  HRESULT Read(void* buffer, ce::ULONG length, ce::ULONG* done) override {
    if (done) *done = 0;
    // With a timeout set, poll waits at most that long; SetRapiStat(3) gives 3000 ms, and a
    // timeout or poll error returns E_FAIL.
    if (timeout_ > 0) {
      pollfd p{fd_, POLLIN, 0};
      int n;
      do n = ::poll(&p, 1, int(timeout_ * 1000));
      while (n < 0 && errno == EINTR);
      if (n <= 0) return E_FAIL;
    }
    ssize_t n;
    // A return of 0 means the agent closed the connection after its export returned, reported as
    // S_OK with 0 bytes done.
    do n = ::recv(fd_, buffer, length, 0);
    while (n < 0 && errno == EINTR);
    if (n < 0) return E_FAIL;
    if (done) *done = ce::ULONG(n);
    return S_OK;
  }
  HRESULT Write(const void* buffer, ce::ULONG length, ce::ULONG* done) override {
    if (done) *done = 0;
    if (!SendAll(fd_, buffer, length)) return E_FAIL;
    if (done) *done = length;
    return S_OK;
  }
  HRESULT SetRapiStat(ce::DWORD timeoutSeconds) override {
    timeout_ = timeoutSeconds;
    return S_OK;
  }
  ce::ULONG Release() override {
    delete this;
    return 0;
  }

 private:
  ~SocketStream() override { ::close(fd_); }
  int fd_;
  ce::DWORD timeout_ = 0;
};

// The payload is the library, the function, a stream flag and the input bytes; a null input sends
// no bytes whatever inputLength says.
std::vector<uint8_t> Request(ce::LPCWSTR dll, ce::LPCWSTR function, bool stream, ce::DWORD inputLength,
                             const ce::BYTE* input) {
  Writer w;
  w.Text(dll);
  w.Text(function);
  w.U32(stream ? 1 : 0);
  w.Bytes(input, input ? inputLength : 0);
  return std::move(w.data());
}

}  // namespace

HRESULT CeRapiInvoke(ce::LPCWSTR dll, ce::LPCWSTR function, ce::DWORD inputLength, const ce::BYTE* input,
                     ce::DWORD* outputLength, ce::BYTE** output, IRAPIStream** stream, ce::DWORD) {
  if (outputLength) *outputLength = 0;
  if (output) *output = nullptr;
  if (!dll || !function || inputLength > kMaxPayload / 2) return E_INVALIDARG;
  uint32_t result = 0, error = 0;
  std::vector<uint8_t> reply;
  if (stream) {
    *stream = nullptr;
    // A fresh connection, because the agent hands this socket to the export and ends the
    // connection when it returns.
    int fd = ConnectAgent();
    if (fd < 0) {
      SetHandheldError(ERROR_EXCEPTION_IN_SERVICE);
      return E_FAIL;
    }
    if (!SendRequest(fd, kOpInvoke, Request(dll, function, true, inputLength, input)) ||
        !RecvReply(fd, &result, &error, &reply)) {
      ::close(fd);
      SetHandheldError(ERROR_EXCEPTION_IN_SERVICE);
      return E_FAIL;
    }
    // The handheld error is set from the reply even when the result is success.
    SetHandheldError(error);
    if (HRESULT(result) != S_OK) {
      ::close(fd);
      return HRESULT(result);
    }
    *stream = new SocketStream(fd);
    return S_OK;
  }
  if (!Call(kOpInvoke, Request(dll, function, false, inputLength, input), &result, &reply)) return E_FAIL;
  Reader in(reply.data(), reply.size());
  std::vector<uint8_t> block;
  uint32_t declared = 0;
  // outputLength gets the length the reply declares, not the size of the block; a reply that does
  // not parse leaves both outputs empty but still returns the result.
  if (in.Bytes(&block) && in.U32(&declared)) {
    if (outputLength) *outputLength = declared;
    if (output && !block.empty()) {
      *output = static_cast<ce::BYTE*>(std::malloc(block.size()));
      if (*output) std::memcpy(*output, block.data(), block.size());
    }
  }
  return HRESULT(result);
}

void CeRapiFreeBuffer(void* buffer) { std::free(buffer); }

}  // namespace rapi
