// The fields of a web form ("a=b&c=d", "+" for a space, %XX escapes) and
// the value of a cookie; the protocol's own bodies are not encoded and are
// read by server/protocol instead.
#pragma once

#include <string>
#include <string_view>

namespace server {

// The decoded value of the first field `name` of an urlencoded body or
// query; empty when absent or badly escaped.
std::string FormField(std::string_view encoded, std::string_view name);

// A path's %XX escapes decoded ("+" stays); false when badly escaped.
bool DecodePath(std::string_view path, std::string* out);

// The value of cookie `name` in a Cookie header; empty when absent.
std::string CookieValue(std::string_view cookie_header, std::string_view name);

}  // namespace server
