// The handhelds send names and passwords in their ANSI code page (Latin-1);
// the web pages and the database speak UTF-8.
#pragma once

#include <string>

namespace server {

std::string Latin1ToUtf8(const std::string& latin1);
// False when the text is not UTF-8 or holds a character beyond Latin-1.
bool Utf8ToLatin1(const std::string& utf8, std::string* latin1);

}  // namespace server
