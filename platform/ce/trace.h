// The event trace a test reads: one line per event (screen switches, title
// changes, message boxes, registry writes, files opened for writing), to
// the file named by TEEL_TRACE (`cedev run --trace FILE`). Lines from several
// processes never interleave within a line.
#pragma once

#include <string>

namespace ce {

void Trace(const char* format, ...) __attribute__((format(printf, 1, 2)));
bool TraceEnabled();
// Sends the trace to another file ("" turns it off); for tests.
void SetTraceFile(const std::string& path);

}  // namespace ce
