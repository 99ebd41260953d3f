// Reading the news list that the news script sends: "OK", then
// L ";" C ";" and C records of name ";" high ";" low ";", where L counts the
// characters after the first ";" and high/low are a FILETIME's halves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tallyo {

struct NewsRecord {
  std::u16string name;
  uint32_t time_high;
  uint32_t time_low;
};

// Result codes of reading the list, the same as the news procedure's.
enum NewsListResult : int {
  kNewsListOk = 0,
  kNewsListRefused = -2,   // the server answered "ER"
  kNewsListUnusable = -3,  // not "OK", wrong length, missing ";", bad name
};

int ParseNewsList(const uint8_t* answer, size_t length, std::vector<NewsRecord>* records);

}  // namespace tallyo
