/*
 * Converts between Latin-1 bytes and UTF-8 with one- and two-byte sequences only, and derives
 * case-folded user-name keys by passing through Latin-1. NameKey depends on Utf8ToLatin1 refusing
 * anything outside U+0000–U+00FF.
 */
#include "server/protocol/latin1.h"

namespace server {

std::string Latin1ToUtf8(const std::string& latin1) {
  std::string out;
  for (unsigned char c : latin1) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else {
      // A byte of 0x80 or above becomes two bytes, e.g. 0xE9 becomes 0xC3 0xA9.
      out.push_back(static_cast<char>(0xC0 | c >> 6));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

bool Utf8ToLatin1(const std::string& utf8, std::string* latin1) {
  latin1->clear();
  for (size_t i = 0; i < utf8.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      latin1->push_back(static_cast<char>(c));
    } else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size() && (utf8[i + 1] & 0xC0) == 0x80) {
      latin1->push_back(static_cast<char>((c & 0x03) << 6 | (utf8[i + 1] & 0x3F)));
      ++i;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace server

namespace server {

std::string NameKey(const std::string& utf8_name) {
  std::string key;
  // A name that is not Latin-1 is returned unchanged, so it only matches itself byte for byte.
  if (!Utf8ToLatin1(utf8_name, &key)) return utf8_name;
  for (char& c : key) {  // bounded by the name's length
    unsigned char u = static_cast<unsigned char>(c);
    // Latin-1's capitals: A-Z and 0xC0-0xDE but the multiplication sign.
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) c = static_cast<char>(u + 0x20);
  }
  return Latin1ToUtf8(key);
}

}  // namespace server
