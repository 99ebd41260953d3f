/*
 * Splits an urlencoded body or query on "&" and "=" and decodes each key and value, with "+" as a
 * space and %XX as one byte. Paths get the same decoding with "+" kept as it is. A Cookie header
 * is split on ";" and not decoded at all. FormField and DecodePath share Decode, while CookieValue
 * stands apart.
 */
#include "server/http/form_fields.h"

namespace server {

namespace {

// Gives the value of one hex digit in either case. A -1 marks a character that is not a hex digit,
// and Decode treats it as a bad escape.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool Decode(std::string_view in, std::string* out, bool plus_is_space = true) {
  out->clear();
  for (size_t i = 0; i < in.size(); ++i) {  // bounded by the field's length
    if (in[i] == '+' && plus_is_space) {
      out->push_back(' ');
    } else if (in[i] != '%') {
      out->push_back(in[i]);
    } else {
      // A "%" needs two more characters. In "a%4" the escape is at i=1, and i+2=3 is not below
      // size 3, so the whole decode fails.
      if (i + 2 >= in.size()) return false;
      int high = HexDigit(in[i + 1]), low = HexDigit(in[i + 2]);
      if (high < 0 || low < 0) return false;
      out->push_back(static_cast<char>(high * 16 + low));
      i += 2;
    }
  }
  return true;
}

}  // namespace

std::string FormField(std::string_view encoded, std::string_view name) {
  for (size_t at = 0; at <= encoded.size();) {  // bounded by the body's length
    size_t end = encoded.find('&', at);
    if (end == std::string_view::npos) end = encoded.size();
    std::string_view field = encoded.substr(at, end - at);
    size_t equals = field.find('=');
    std::string key, value;
    // The key is decoded before it is compared, so "us%65r=x" matches name "user". A field without
    // "=" is skipped. A bad value for the matching key gives "" and no later field is tried.
    if (equals != std::string_view::npos && Decode(field.substr(0, equals), &key) && key == name)
      return Decode(field.substr(equals + 1), &value) ? value : "";
    at = end + 1;
  }
  return "";
}

bool DecodePath(std::string_view path, std::string* out) { return Decode(path, out, false); }

std::string CookieValue(std::string_view cookies, std::string_view name) {
  for (size_t at = 0; at < cookies.size();) {  // bounded by the header's length
    size_t end = cookies.find(';', at);
    if (end == std::string_view::npos) end = cookies.size();
    std::string_view part = cookies.substr(at, end - at);
    // Leading spaces after ";" are skipped. Requiring the part to be longer than the name keeps
    // part[start + name.size()] in range. The "=" check keeps name "ab" from matching a cookie
    // "abc".
    size_t start = part.find_first_not_of(' ');
    if (start != std::string_view::npos && part.substr(start).size() > name.size() &&
        part.substr(start, name.size()) == name && part[start + name.size()] == '=')
      return std::string(part.substr(start + name.size() + 1));
    at = end + 1;
  }
  return "";
}

}  // namespace server
