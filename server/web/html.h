// Building the server's web pages: escaping, and the frame every page shares
// (readable on a phone: one column, large type, no scripts).
#pragma once

#include <string>

namespace server {

std::string Escape(const std::string& text);
// `header`: the bar above the title (a game's name and signing in), or none.
std::string Page(const std::string& title, const std::string& body, const std::string& header = "");
std::string Link(const std::string& href, const std::string& text);
// Every byte but letters, digits and "-_.~" %-escaped, for a path segment.
std::string PathPart(const std::string& text);

}  // namespace server
