/*
 * Plays one handheld's sync against the server in three POSTs. GETINFO learns which items the
 * server has and when each was stamped. SEND delivers this handheld's kItems items, stamped with a
 * time that grows each round. RECEIVE asks for the items whose server time is newer than the one
 * held locally. local_times_ remembers each received item's time, so later syncs of the same
 * object ask only for what changed.
 */
#include "server/loadgen/simulated_handheld.h"

#include <vector>

#include "scorelib/sync/hex.h"

namespace server {

namespace {

constexpr uint32_t kItemSize = 30;

std::string Post(LoadConnection* connection, const std::string& path, const std::string& body, bool* ok) {
  std::string answer;
  *ok = connection->Post(path, body, &answer) && answer.size() >= 2 && answer.compare(0, 2, "OK") == 0;
  return answer;
}

uint32_t ReadU32(const std::string& text, size_t at) {
  uint32_t v = 0;
  // A short answer gives 0, which also ends the loops that read a count.
  if (at + 8 <= text.size()) {
    tallyo::HexReader in(reinterpret_cast<const uint8_t*>(text.data()) + at, 8);
    in.U32(&v);
  }
  return v;
}

}  // namespace

SyncOutcome SimulatedHandheld::Sync(LoadConnection* client, const std::string& path) {
  SyncOutcome out;
  std::string head = "&user=" + user_ + "&password=" + password_;
  bool ok = false;
  std::string info = Post(client, path, "verb=GETINFO" + head, &ok);
  ++out.requests;
  if (!ok) {
    out.failed = true;
    return out;
  }
  // What the server has newer than this handheld.
  std::vector<uint32_t> wanted;
  uint32_t count = ReadU32(info, 2);
  // Reads the GETINFO answer as "OK", then a hex count from offset 2, then 16-character entries of
  // id and time starting at 10. The size test stops early on a short answer.
  for (uint32_t i = 0; i < count && 10 + 16 * (i + 1) <= info.size(); ++i) {  // bounded by the answer
    uint32_t id = ReadU32(info, 10 + 16 * i), time = ReadU32(info, 18 + 16 * i);
    auto it = local_times_.find(id);
    if (it == local_times_.end() || it->second < time) wanted.push_back(id);
  }

  ++round_;
  uint32_t time = 0x10000000 + round_;
  std::string send = "verb=SEND" + head + "&param=";
  tallyo::AppendHexU32(&send, kItems);
  tallyo::AppendHexU32(&send, kItemSize);
  for (uint32_t i = 0; i < kItems; ++i) {
    // Item 0 is 0x40001010, items 1 to 6 are 0x40002110 to 0x40002160 in steps of 16, and items 7
    // to 19 use their index as id.
    uint32_t id = i < 7 ? (i == 0 ? 0x40001010 : 0x40002110 + 16 * (i - 1)) : i;
    uint8_t data[kItemSize] = {};
    // Item 0's value stays within 60 to 109; for seed 3 in round 1 it is 60 + 22 % 50 = 82. The
    // value goes into bytes 20 to 23, low byte first.
    uint32_t value = i == 0 ? 60 + (seed_ * 7 + round_) % 50 : seed_ * 31 + round_ * 7 + i;
    for (int b = 0; b < 4; ++b) data[20 + b] = static_cast<uint8_t>(value >> (8 * b));
    tallyo::AppendHexU32(&send, id);
    tallyo::AppendHexU32(&send, time);
    tallyo::AppendHexBytes(&send, data, kItemSize);
  }
  send.push_back('\0');
  out.items_sent = kItems;
  std::string answer = Post(client, path, send, &out.sent_ok);
  ++out.requests;
  if (!out.sent_ok) {
    out.failed = true;
    return out;
  }

  std::string receive = "verb=RECEIVE" + head + "&param=";
  tallyo::AppendHexU32(&receive, static_cast<uint32_t>(wanted.size()));
  for (uint32_t id : wanted) tallyo::AppendHexU32(&receive, id);
  receive.push_back('\0');
  std::string got = Post(client, path, receive, &ok);
  ++out.requests;
  if (!ok) {
    out.failed = true;
    return out;
  }
  uint32_t received = ReadU32(got, 2), size = ReadU32(got, 10);
  for (uint32_t i = 0; i < received; ++i) {  // bounded by the answer's count
    // Each entry is an id and a time (16 characters), then the data at 2 characters a byte. With
    // size 30 the stride is 76, so entry 1 starts at 94.
    size_t at = 18 + i * (16 + 2 * size_t(size));
    if (at + 16 > got.size()) break;
    local_times_[ReadU32(got, at)] = ReadU32(got, at + 8);
  }
  out.items_received = received;
  return out;
}

}  // namespace server
