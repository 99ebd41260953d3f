// Web form bodies, cookie headers and request paths of any content through
// their decoders: never a crash or a read past the input, and a decoded
// value is never longer than what it was decoded from.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "server/http/form_fields.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 16)) return 0;
  std::string input(reinterpret_cast<const char*>(data), size);
  for (const char* name : {"user", "password", "section", "again", ""})
    if (server::FormField(input, name).size() > size) std::abort();
  if (server::CookieValue(input, "tallyo_session").size() > size) std::abort();
  std::string path;
  if (server::DecodePath(input, &path) && path.size() > size) std::abort();
  return 0;
}
