// The answers the handheld library and the desktop programs parse: "OK" or
// "ER" first, then hexadecimal fields, never longer than the 65000 bytes the
// handheld reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace server {

constexpr size_t kMaxAnswer = 65000;

struct ItemStamp {
  uint32_t id = 0;
  uint32_t time = 0;
};

struct AnswerItem {
  uint32_t id = 0;
  uint32_t time = 0;
  std::string data;  // fitted to the answer's item size: cut, or zero-filled
};

struct NewsFile {
  std::string name;
  uint64_t filetime = 0;  // 100 ns units since 1601
};

std::string ErrorAnswer(const std::string& message);

// "OK", count, then id and time of each entry; entries that would pass the
// cap are left for a later sync.
std::string InfoAnswer(const std::vector<ItemStamp>& entries);

// "OK", count, item size, then id, time and data of each item, as many as fit.
std::string ReceiveAnswer(uint32_t item_size, const std::vector<AnswerItem>& items);

// "OK" L ";" C ";" then "name;high;low;" a file, L counting the characters
// after the first ";". Halves are written as the signed 32-bit decimals the
// handheld reads.
std::string NewsListAnswer(const std::vector<NewsFile>& files);

}  // namespace server
