// The news files: plain files of one folder in the data folder, listed with
// their last-write times for GETNEWSFILES and served by name.
#pragma once

#include <string>

namespace server {

// A name the list may carry and a request may ask for: no path separators,
// no "..", no ";" (the list's separator), nothing hidden or unprintable.
bool SafeNewsName(const std::string& name);

std::string NewsList(const std::string& folder);
// False when the name is unsafe or no such file is there.
bool ReadNewsFile(const std::string& folder, const std::string& name, std::string* bytes);

}  // namespace server
