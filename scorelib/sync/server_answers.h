// Reading the score server's answers to GETINFO and RECEIVE. An answer is
// untrusted: every count is checked against the digits that follow, and a
// reader either accepts the whole answer or nothing of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tallyo {

// One entry of the server list: an item the server holds and its time.
struct ServerEntry {
  uint32_t id;
  uint32_t time;
};

// An item sent by the server: id, server time and item-size data bytes,
// which live in ReceivedItems::data at index * item_size.
struct ReceivedItem {
  uint32_t id;
  uint32_t time;
};

struct ReceivedItems {
  uint32_t item_size = 0;
  std::vector<ReceivedItem> items;
  std::vector<uint8_t> data;
  const uint8_t* DataOf(size_t index) const { return data.data() + index * item_size; }
};

// True when the answer starts with the two letters `word` ("OK", "ER").
bool AnswerStartsWith(const std::vector<uint8_t>& answer, const char* word);

// GETINFO: two status characters, count, count x (id, time). The list comes
// back sorted by id for binary search.
bool ParseInfoAnswer(const uint8_t* answer, size_t length, std::vector<ServerEntry>* list);

// RECEIVE after its "OK": count, item size, count x (id, time, data). Items
// of another size than the section's are refused (unless there are none).
bool ParseReceiveAnswer(const uint8_t* answer, size_t length, uint32_t section_item_size, ReceivedItems* out);

}  // namespace tallyo
