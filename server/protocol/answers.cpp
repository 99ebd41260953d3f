/*
 * Builds the text answers sent back to the handheld library and the desktop programs: an "ER"
 * message, or "OK" followed by fields. GETINFO and RECEIVE answers are fixed-width hex and are
 * trimmed to a prefix of their list so the whole stays within kMaxAnswer. The news list is decimal
 * text, length-prefixed, with no such trimming.
 */
#include "server/protocol/answers.h"

#include <algorithm>

#include "scorelib/sync/hex.h"

namespace server {

namespace {

constexpr size_t kHexU32 = 8;

}  // namespace

std::string ErrorAnswer(const std::string& message) { return "ER" + message; }

std::string InfoAnswer(const std::vector<ItemStamp>& entries) {
  // Each entry takes 16 hex digits after "OK" and the 8-digit count: (65000 - 10) / 16 = 4061
  // entries at most.
  size_t fit = std::min(entries.size(), (kMaxAnswer - 2 - kHexU32) / (2 * kHexU32));
  std::string out = "OK";
  out.reserve(2 + kHexU32 * (1 + 2 * fit));
  tallyo::AppendHexU32(&out, static_cast<uint32_t>(fit));
  for (size_t i = 0; i < fit; ++i) {
    tallyo::AppendHexU32(&out, entries[i].id);
    tallyo::AppendHexU32(&out, entries[i].time);
  }
  return out;
}

std::string ReceiveAnswer(uint32_t item_size, const std::vector<AnswerItem>& items) {
  size_t per_item = 2 * kHexU32 + 2 * size_t(item_size);
  // For 48-byte items, per_item is 16 + 96 = 112, so (65000 - 18) / 112 = 580 items fit.
  size_t fit = std::min(items.size(), (kMaxAnswer - 2 - 2 * kHexU32) / per_item);
  std::string out = "OK";
  out.reserve(2 + 2 * kHexU32 + fit * per_item);
  tallyo::AppendHexU32(&out, static_cast<uint32_t>(fit));
  tallyo::AppendHexU32(&out, item_size);
  std::string data;
  for (size_t i = 0; i < fit; ++i) {
    tallyo::AppendHexU32(&out, items[i].id);
    tallyo::AppendHexU32(&out, items[i].time);
    // The copy through `data` cuts longer data and zero-fills shorter data, so every item spans
    // exactly item_size bytes.
    data.assign(items[i].data, 0, std::min<size_t>(items[i].data.size(), item_size));
    data.resize(item_size, '\0');
    tallyo::AppendHexBytes(&out, reinterpret_cast<const uint8_t*>(data.data()), item_size);
  }
  return out;
}

std::string NewsListAnswer(const std::vector<NewsFile>& files) {
  std::string rest = std::to_string(files.size()) + ";";
  for (const NewsFile& f : files) {
    // Each half is written signed, so a low half of 0x80000000 prints as -2147483648.
    int32_t high = static_cast<int32_t>(static_cast<uint32_t>(f.filetime >> 32));
    int32_t low = static_cast<int32_t>(static_cast<uint32_t>(f.filetime));
    rest += f.name + ";" + std::to_string(high) + ";" + std::to_string(low) + ";";
  }
  // The length counts all of `rest`, including the file count and its ";".
  return "OK" + std::to_string(rest.size()) + ";" + rest;
}

}  // namespace server
