// A request as the server's handlers see it, and the answer they fill in:
// plain records, free of the transport that read and writes them.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace server {

struct HttpRequest {
  std::string method;  // "GET", "POST", ...
  std::string path;    // the target before any "?"
  std::string query;   // after the "?", undecoded
  std::vector<std::pair<std::string, std::string>> headers;  // names in lower case
  std::string body;
  std::string remote_address;  // the client's (behind a trusted proxy: the one it names)

  // The first header of that (lower-case) name; empty when absent.
  std::string Header(const std::string& lower_name) const {
    for (const auto& [name, value] : headers)  // bounded by the parsed headers
      if (name == lower_name) return value;
    return "";
  }
};

struct HttpResponse {
  int status = 200;
  std::string content_type = "text/plain; charset=iso-8859-1";
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;  // Set-Cookie, Location, ...

  void Set(std::string content, const char* type) {
    body = std::move(content);
    content_type = type;
  }
  void Redirect(const std::string& location) {
    status = 303;
    headers.emplace_back("Location", location);
  }
};

}  // namespace server
