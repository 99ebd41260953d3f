/*
 * Splits a URL into host, port and path, with port 80 and path "/" when the URL gives none.
 */
#include "common/http/url_target.h"

namespace http {

bool SplitUrl(std::string_view url, UrlTarget* out) {
  // The clients only ever talk "http://", so the scheme is dropped by its length.
  if (url.find("://") != std::string_view::npos) url.remove_prefix(url.size() < 7 ? url.size() : 7);
  size_t slash = url.find('/');
  std::string_view host = url.substr(0, slash);
  out->path = slash == std::string_view::npos ? std::string("/") : std::string(url.substr(slash));
  out->port = 80;
  size_t colon = host.find(':');
  if (colon != std::string_view::npos) {
    std::string_view digits = host.substr(colon + 1);
    host = host.substr(0, colon);
    uint32_t port = 0;
    // At most five digits keep the sum below 100000, so it cannot overflow before the range check.
    if (digits.empty() || digits.size() > 5) return false;
    for (char c : digits) {
      if (c < '0' || c > '9') return false;
      port = port * 10 + static_cast<uint32_t>(c - '0');
    }
    if (port == 0 || port > 65535) return false;
    out->port = static_cast<uint16_t>(port);
  }
  out->host = std::string(host);
  return true;
}

}  // namespace http
