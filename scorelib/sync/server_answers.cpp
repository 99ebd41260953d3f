/*
 * Parses the server's hex-coded answers that follow a two-character status: GETINFO becomes a list
 * of id and time entries sorted by id, and RECEIVE becomes items whose data is packed at index
 * times item_size. Each count is checked against the input left before anything is sized. The
 * output is cleared first and replaced only when the whole answer reads, so a failed parse leaves
 * it empty.
 */
#include "scorelib/sync/server_answers.h"

#include <algorithm>
#include <cstring>

#include "scorelib/sync/hex.h"

namespace tallyo {

namespace {

constexpr size_t kStatusLength = 2;
constexpr size_t kEntryBytes = 8;  // id and time

}  // namespace

bool AnswerStartsWith(const std::vector<uint8_t>& answer, const char* word) {
  return answer.size() >= kStatusLength && std::memcmp(answer.data(), word, kStatusLength) == 0;
}

bool ParseInfoAnswer(const uint8_t* answer, size_t length, std::vector<ServerEntry>* list) {
  list->clear();
  if (length < kStatusLength) return false;
  HexReader in(answer + kStatusLength, length - kStatusLength);
  uint32_t count = 0;
  // Bounding count by what is left before sizing the vector makes an inflated count fail here
  // instead of allocating a huge list.
  if (!in.U32(&count) || count > in.BytesLeft() / kEntryBytes) return false;
  std::vector<ServerEntry> entries(count);
  for (ServerEntry& e : entries)
    if (!in.U32(&e.id) || !in.U32(&e.time)) return false;
  // A stable sort keeps entries with the same id in server order, so a lower_bound search finds
  // the first of them.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const ServerEntry& a, const ServerEntry& b) { return a.id < b.id; });
  *list = std::move(entries);
  return true;
}

bool ParseReceiveAnswer(const uint8_t* answer, size_t length, uint32_t section_item_size, ReceivedItems* out) {
  *out = ReceivedItems();
  if (length < kStatusLength) return false;
  HexReader in(answer + kStatusLength, length - kStatusLength);
  uint32_t count = 0, item_size = 0;
  if (!in.U32(&count) || !in.U32(&item_size)) return false;
  // A zero count returns an empty result before the size check, so an empty answer is accepted
  // whatever item size it names.
  if (count == 0) return true;
  // Items of another size would be cut or overrun in the section.
  if (item_size != section_item_size) return false;
  // Computing per_item in 64 bits keeps 8 plus a size near 2^32 from wrapping; for example,
  // item_size 0xFFFFFFFF gives 4294967303, not 7.
  uint64_t per_item = kEntryBytes + static_cast<uint64_t>(item_size);
  if (count > in.BytesLeft() / per_item) return false;
  ReceivedItems got;
  got.item_size = item_size;
  got.items.resize(count);
  got.data.resize(static_cast<size_t>(count) * item_size);
  for (uint32_t i = 0; i < count; ++i) {
    ReceivedItem& item = got.items[i];
    if (!in.U32(&item.id) || !in.U32(&item.time) ||
        !in.Bytes(got.data.data() + static_cast<size_t>(i) * item_size, item_size))
      return false;
  }
  *out = std::move(got);
  return true;
}

}  // namespace tallyo
