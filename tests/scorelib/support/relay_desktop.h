// The desktop end of a relay run for tests: a socketpair stream for the
// handheld library, and a small loop that performs each relayed request
// against a loopback server, as the desktop companion does.
#pragma once

#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/http/http_request.h"
#include "scorelib/remote/rapi_stream.h"

namespace tallyo_test {

// The remote-invocation stream over one end of a socketpair.
struct SocketStream {
  RapiStream base;
  int fd;
};

inline int SocketRead(RapiStream* self, void* buffer, uint32_t length, uint32_t* done) {
  ssize_t n = ::read(reinterpret_cast<SocketStream*>(self)->fd, buffer, length);
  *done = n > 0 ? static_cast<uint32_t>(n) : 0;
  return n < 0;
}

inline int SocketWrite(RapiStream* self, const void* buffer, uint32_t length, uint32_t* done) {
  ssize_t n = ::write(reinterpret_cast<SocketStream*>(self)->fd, buffer, length);
  *done = n > 0 ? static_cast<uint32_t>(n) : 0;
  return n < 0;
}

inline const RapiStreamOps kSocketOps = {SocketRead, SocketWrite};

inline bool ReadExactly(int fd, void* out, size_t n) {
  auto* p = static_cast<uint8_t*>(out);
  while (n > 0) {
    ssize_t got = ::read(fd, p, n);
    if (got <= 0) return false;
    p += got;
    n -= static_cast<size_t>(got);
  }
  return true;
}

struct Message {
  uint32_t type = 0;
  std::string payload;
};

inline bool ReadMessage(int fd, Message* m) {
  uint32_t head[2];
  if (!ReadExactly(fd, head, sizeof head)) return false;
  m->type = head[0];
  m->payload.assign(head[1], '\0');
  return ReadExactly(fd, m->payload.data(), head[1]);
}

inline void WriteMessage(int fd, uint32_t type, const std::string& payload, uint32_t claimed_length) {
  uint32_t head[2] = {type, claimed_length};
  (void)!::write(fd, head, sizeof head);
  if (!payload.empty()) (void)!::write(fd, payload.data(), payload.size());
}

// The desktop side: performs each request, answers with type 4, and keeps
// every message it read. `lie_once` answers the first request with a length
// far beyond any sane message and no bytes.
struct Desktop {
  std::vector<Message> read;
  bool ended = false;
  int32_t status = 0;

  void Run(int fd, bool lie_once) {
    Message url, body;
    while (ReadMessage(fd, &url)) {
      read.push_back(url);
      if (url.type == 5) {
        ended = true;
        std::memcpy(&status, url.payload.data(), 4);
        return;
      }
      if (!ReadMessage(fd, &body)) return;
      read.push_back(body);
      if (lie_once) {
        lie_once = false;
        WriteMessage(fd, 4, "", 0x7FFFFFF0);
        continue;
      }
      std::vector<uint8_t> answer;
      http::Request(url.payload.c_str(), url.type == 1 ? "POST" : "GET", body.payload.data(), body.payload.size(),
                    &answer);
      WriteMessage(fd, 4, std::string(answer.begin(), answer.end()), static_cast<uint32_t>(answer.size()));
    }
  }
};

}  // namespace tallyo_test
