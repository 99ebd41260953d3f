// The news list reader on arbitrary server bytes.
#include <cstdint>
#include <cstdlib>

#include "scorelib/sync/news_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<tallyo::NewsRecord> records;
  int code = tallyo::ParseNewsList(data, size, &records);
  // A parse that fails must leave the record list empty.
  if (code != tallyo::kNewsListOk && !records.empty()) std::abort();
  // Every record must have a non-empty name that contains neither a backslash nor a forward slash.
  for (const auto& r : records)
    if (r.name.empty() || r.name.find(u'\\') != std::u16string::npos || r.name.find(u'/') != std::u16string::npos)
      std::abort();
  return 0;
}
