// Building the server's web pages: escaping, and the frame every page shares
// (readable on a phone: one column, large type, no scripts).
#pragma once

#include <string>

namespace server {

std::string Escape(const std::string& text);
std::string Page(const std::string& title, const std::string& body);

}  // namespace server
