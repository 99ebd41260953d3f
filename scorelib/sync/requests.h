// The form bodies the section synchronisation posts to a section's script.
// User name and password are inserted as they are (no URL escaping), in ANSI.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tallyo {

// An item on its way to the server: the section's item size bytes of data
// live in SendList::data at index * item_size.
struct SendItem {
  uint32_t id;
  uint32_t time;
};

struct SendList {
  uint32_t item_size = 0;
  std::vector<SendItem> items;
  std::vector<uint8_t> data;
  const uint8_t* DataOf(size_t index) const { return data.data() + index * item_size; }
};

// Each body ends with one NUL, which SEND and RECEIVE always transmit and
// GETINFO only through the relay.
std::string InfoBody(const std::string& user, const std::string& password);
std::string SendBody(const std::string& user, const std::string& password, const SendList& list);
std::string ReceiveBody(const std::string& user, const std::string& password, const std::vector<uint32_t>& ids);

}  // namespace tallyo
