// Splitting a server URL into host, port and path the way the score service
// clients always have: the scheme is cut off by length, the port follows ":".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace http {

struct UrlTarget {
  std::string host;
  uint16_t port = 80;
  std::string path = "/";
};

// False when the port text is not a decimal number from 1 to 65535.
bool SplitUrl(std::string_view url, UrlTarget* out);

}  // namespace http
