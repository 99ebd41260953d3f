// The hexadecimal parameters of SEND (items with their times and data) and
// RECEIVE (the wanted item ids), checked against the bytes they come in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace server {

struct SentItem {
  uint32_t id = 0;
  uint32_t time = 0;  // the handheld's TallyoTime of the item
  std::string data;   // item-size bytes
};

struct SentItems {
  uint32_t item_size = 0;
  std::vector<SentItem> items;
};

// Caps of one request: sections hold items of a 16-bit size.
constexpr uint32_t kMaxItemSize = 0xFFFF;

// Both return an empty string, or why the parameter is unusable: bad hex,
// counts that disagree with the data, trailing bytes.
std::string ParseSendParam(const std::string& param, SentItems* out);
std::string ParseReceiveParam(const std::string& param, std::vector<uint32_t>* ids);

}  // namespace server
