/*
 * Sends POSTs over one client socket to an IPv4 address. The socket is opened on first use, and
 * again after the server has closed it or after any failure. Post writes the whole request, then
 * ReadAnswer buffers received bytes in in_ until the head and Content-Length bytes of body have
 * arrived. Bytes past that answer stay in in_ for the next one. Close resets both the socket and
 * that buffer, so a dropped connection leaves no old bytes behind.
 */
#include "server/loadgen/load_connection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <strings.h>
#include <cstdlib>
#include <cstring>

namespace server {

namespace {

constexpr size_t kMaxAnswer = 1 << 20;  // larger answers are not the server's

// The value of header `name` (lower case, with its colon) in `head`, or "".
std::string HeaderValue(const std::string& head, const char* name) {
  size_t length = std::strlen(name);
  // Each match starts just after a CRLF, so the status line is never taken as a header. A name
  // matches case-insensitively, and only as the start of a line.
  for (size_t at = head.find("\r\n"); at != std::string::npos; at = head.find("\r\n", at + 2)) {  // bounded by head
    if (strncasecmp(head.c_str() + at + 2, name, length) != 0) continue;
    // Spaces after the colon are skipped. A header with nothing after them gives "".
    size_t start = head.find_first_not_of(' ', at + 2 + length), end = head.find("\r\n", at + 2);
    return start < end ? head.substr(start, end - start) : "";
  }
  return "";
}

}  // namespace

LoadConnection::LoadConnection(std::string host, int port, int timeout_seconds)
    : host_(std::move(host)), port_(port), timeout_seconds_(timeout_seconds) {}

LoadConnection::~LoadConnection() { Close(); }

void LoadConnection::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  in_.clear();
}

bool LoadConnection::Connect() {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port_));
  int one = 1;
  // The receive and send timeouts make a silent server end a recv or send with an error rather
  // than block forever, which bounds ReadAnswer's loop.
  timeval timeout{timeout_seconds_, 0};
  // Any failed step closes the socket, so fd_ goes back to -1 and the next Post starts again from
  // a new socket.
  if (fd_ < 0 || inet_pton(AF_INET, host_.c_str(), &address.sin_addr) != 1 ||
      setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one) != 0 ||
      setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout) != 0 ||
      setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout) != 0 ||
      ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    Close();
    return false;
  }
  return true;
}

// A kept connection the server has closed meanwhile reads as its end.
bool LoadConnection::ClosedByServer() const {
  pollfd p{fd_, POLLIN, 0};
  char byte;
  // A poll with a zero timeout only checks. A readable socket whose peeked read gives 0 (the end)
  // or an error counts as closed, while pending data does not.
  return ::poll(&p, 1, 0) != 0 && ::recv(fd_, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
}

bool LoadConnection::Post(const std::string& path, const std::string& body, std::string* answer) {
  answer->clear();
  // A kept connection that has gone stale is replaced before the request goes out. Once the
  // request is sent, a failure is reported and the request is not sent again.
  if (fd_ >= 0 && ClosedByServer()) Close();
  if (fd_ < 0 && !Connect()) return false;
  std::string request =
      "POST " + path + " HTTP/1.1\r\nHost: " + host_ + ":" + std::to_string(port_) +
      "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(body.size()) +
      "\r\n\r\n";
  request += body;
  for (size_t sent = 0; sent < request.size();) {  // bounded by the request's length
    ssize_t n = ::send(fd_, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) {
      Close();
      return false;
    }
    sent += static_cast<size_t>(n);
  }
  bool close_after = false;
  if (!ReadAnswer(answer, &close_after)) {
    Close();
    return false;
  }
  if (close_after) Close();
  return true;
}

bool LoadConnection::ReadAnswer(std::string* answer, bool* close_after) {
  char chunk[16384];
  size_t head_end, wanted = 0;
  bool have_head = false;
  for (;;) {  // bounded by kMaxAnswer and the receive timeout
    // The head is parsed only once. It keeps the last header's CRLF so that HeaderValue can find
    // where that line ends. Example: with the head ending at 100 and Content-Length 5, wanted is
    // 100+4+5 = 109 bytes of in_.
    if (!have_head && (head_end = in_.find("\r\n\r\n")) != std::string::npos) {
      std::string head = in_.substr(0, head_end + 2);
      std::string length = HeaderValue(head, "content-length:");
      // Without Content-Length the end of the answer cannot be found, so the read fails and Post
      // drops the connection.
      if (length.empty()) return false;
      wanted = head_end + 4 + std::strtoull(length.c_str(), nullptr, 10);
      *close_after = strcasecmp(HeaderValue(head, "connection:").c_str(), "close") == 0;
      have_head = true;
    }
    if (have_head && in_.size() >= wanted) break;
    if (in_.size() > kMaxAnswer) return false;
    ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
    if (n <= 0) return false;
    in_.append(chunk, static_cast<size_t>(n));
  }
  // Only this answer's bytes are removed from in_; anything after them stays buffered.
  answer->assign(in_, head_end + 4, wanted - head_end - 4);
  in_.erase(0, wanted);
  return true;
}

}  // namespace server
