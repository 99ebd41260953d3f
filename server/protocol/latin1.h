// The handhelds send names and passwords in their ANSI code page (Latin-1);
// the web pages and the database speak UTF-8.
#pragma once

#include <string>

namespace server {

std::string Latin1ToUtf8(const std::string& latin1);
// False when the text is not UTF-8 or holds a character beyond Latin-1.
bool Utf8ToLatin1(const std::string& utf8, std::string* latin1);

}  // namespace server

namespace server {

// What makes two user names the same one: their letters without regard to
// case ("ALICE" is "alice", "JOSÉ" is "josé"), in UTF-8. Text beyond
// Latin-1 is its own key.
std::string NameKey(const std::string& utf8_name);

}  // namespace server
