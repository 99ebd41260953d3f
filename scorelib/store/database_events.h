// The score library's events file ("score-events.txt" in its install
// folder): one dated line for each thing a user should know about, such as
// a damaged database set aside. `tallyo events` shows it.
#pragma once

#include <string>
#include <vector>

namespace tallyo {

void RecordDatabaseEvent(const std::string& text);
std::vector<std::string> ReadDatabaseEvents();

}  // namespace tallyo
