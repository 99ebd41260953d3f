// The sync's readers and writers at their edges: every byte value through
// the hex form, counts that just fit or just overrun, a failed read that
// consumes nothing, and relay messages over a stream that moves one byte at
// a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "scorelib/sync/hex.h"
#include "scorelib/sync/server_answers.h"
#include "scorelib/sync/stream_message.h"

namespace tallyo {
namespace {

// Both overloads view text as the byte pointer that the hex reader and parsers take. The
// std::string overload points into the string's own buffer, so the string must outlive that use.
const uint8_t* Bytes(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }
const uint8_t* Bytes(const char* literal) { return reinterpret_cast<const uint8_t*>(literal); }

TEST(SyncRules, EveryByteValueGoesToTwoLowerCaseDigitsAndBack) {
  std::vector<uint8_t> all(256);
  std::string want;
  // The expected text is built independently with "%02x", giving two lower-case digits for each
  // byte value from 0 to 255.
  for (int i = 0; i < 256; ++i) {
    all[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    char two[3];
    std::snprintf(two, sizeof two, "%02x", i);
    want += two;
  }
  std::string out = "OK";
  // AppendHexBytes appends after what the string already holds, so the "OK" stays in front.
  AppendHexBytes(&out, all.data(), all.size());
  EXPECT_EQ(out, "OK" + want);
  HexReader in(Bytes(want), want.size());
  // 512 digits count as 256 bytes left.
  EXPECT_EQ(in.BytesLeft(), 256u);
  std::vector<uint8_t> back(256);
  ASSERT_TRUE(in.Bytes(back.data(), back.size()));
  EXPECT_EQ(back, all);
  EXPECT_EQ(in.BytesLeft(), 0u);
  uint32_t v = 0;
  // A value with all bits set reads back as 0xFFFFFFFF, the top of the range.
  HexReader high(Bytes("ffffffff"), 8);
  ASSERT_TRUE(high.U32(&v));
  EXPECT_EQ(v, 0xFFFFFFFFu);
}

TEST(SyncRules, OnlyTheSixteenDigitsAreRead) {
  // The characters just outside each digit range.
  for (const char* bad : {"/0", "0:", "`0", "0g", "0G", "@0"}) {
    uint8_t b = 0;
    // A length of 2 allows exactly one byte. Each bad text puts the outside character in one of
    // the two digit positions.
    HexReader in(Bytes(bad), 2);
    EXPECT_FALSE(in.Bytes(&b, 1)) << bad;
  }
  // The ends of the accepted ranges are read, in both positions.
  for (const char* good : {"09", "90", "af", "fa"}) {
    uint8_t b = 0;
    HexReader in(Bytes(good), 2);
    EXPECT_TRUE(in.Bytes(&b, 1)) << good;
  }
}

TEST(SyncRules, AFailedReadConsumesNothing) {
  // Ten digits hold five bytes, and the "zz" makes the third byte unreadable.
  const std::string text = "0102zz0304";
  HexReader in(Bytes(text), text.size());
  uint8_t b[3] = {};
  // Asking for three bytes meets "zz" after two good ones, yet the count stays at five.
  EXPECT_FALSE(in.Bytes(b, 3));
  EXPECT_EQ(in.BytesLeft(), 5u);
  // After the failure, the first two bytes are read as if nothing had happened.
  ASSERT_TRUE(in.Bytes(b, 2));
  EXPECT_EQ(b[0], 1);
  EXPECT_EQ(b[1], 2);
  EXPECT_EQ(in.BytesLeft(), 3u);
  EXPECT_FALSE(in.Bytes(b, 4)) << "more than the digits hold";
  // The reader's length bounds it, not the text: valid digits beyond it
  // are not read.
  const std::string longer = "01020304";
  // Six digits allow three bytes, so a four-byte read fails even though the text holds eight
  // digits.
  HexReader bounded(Bytes(longer), 6);
  EXPECT_FALSE(bounded.Bytes(b, 4));
  // An odd digit at the end holds no byte.
  HexReader odd(Bytes("010"), 3);
  EXPECT_EQ(odd.BytesLeft(), 1u);
  EXPECT_FALSE(odd.Bytes(b, 2));
}

TEST(SyncRules, AnInfoCountMustBeMetByItsEntries) {
  // The answer holds a count of 2, then the pairs (7, 1) and (3, 2). Sorting by id puts id 3
  // first.
  const std::string two = "OK02000000" "0700000001000000" "0300000002000000";
  std::vector<ServerEntry> list;
  ASSERT_TRUE(ParseInfoAnswer(Bytes(two), two.size(), &list));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].id, 3u);
  EXPECT_EQ(list[0].time, 2u);
  EXPECT_EQ(list[1].id, 7u);
  const std::string three = "OK03000000" "0700000001000000" "0300000002000000";
  // A count of 3 with only two pairs is refused, and the list left by the earlier parse is
  // cleared.
  EXPECT_FALSE(ParseInfoAnswer(Bytes(three), three.size(), &list));
  EXPECT_TRUE(list.empty());
  // Dropping the last two digits leaves the second pair's time one byte short.
  const std::string cut = two.substr(0, two.size() - 2);
  EXPECT_FALSE(ParseInfoAnswer(Bytes(cut), cut.size(), &list));
  EXPECT_FALSE(ParseInfoAnswer(Bytes("O"), 1, &list));
  const std::string none = "OK00000000";
  // A zero count with nothing after it is a valid, empty answer.
  EXPECT_TRUE(ParseInfoAnswer(Bytes(none), none.size(), &list));
  // A huge count is refused before anything is made for it.
  const std::string huge = "OKffffff7f" "0700000001000000";
  EXPECT_FALSE(ParseInfoAnswer(Bytes(huge), huge.size(), &list));
}

TEST(SyncRules, ReceivedItemsMustHaveTheSectionsSizeAndAllTheirBytes) {
  // Two items of three bytes each.
  const std::string two = "OK0200000003000000" "0900000005000000aabbcc" "0a00000006000000ddeeff";
  ReceivedItems got;
  // The item size "03000000" matches the 3 passed in. Each item is an id, a time and three bytes:
  // (9, 5, aabbcc) and then (10, 6, ddeeff).
  ASSERT_TRUE(ParseReceiveAnswer(Bytes(two), two.size(), 3, &got));
  ASSERT_EQ(got.items.size(), 2u);
  EXPECT_EQ(got.items[1].id, 10u);
  EXPECT_EQ(got.items[1].time, 6u);
  EXPECT_EQ(got.DataOf(1)[0], 0xdd);
  EXPECT_EQ(got.DataOf(0)[2], 0xcc);
  EXPECT_FALSE(ParseReceiveAnswer(Bytes(two), two.size(), 4, &got)) << "another item size";
  // The refused parse leaves none of the items from the successful parse before it.
  EXPECT_TRUE(got.items.empty());
  const std::string cut = two.substr(0, two.size() - 2);
  EXPECT_FALSE(ParseReceiveAnswer(Bytes(cut), cut.size(), 3, &got));
  const std::string none = "OK0000000009000000";
  EXPECT_TRUE(ParseReceiveAnswer(Bytes(none), none.size(), 3, &got)) << "no items, any size";
  EXPECT_FALSE(ParseReceiveAnswer(Bytes("OK000000"), 8, 3, &got)) << "no item size";
  const std::string huge = "OKffffff7f03000000" "0900000005000000aabbcc";
  EXPECT_FALSE(ParseReceiveAnswer(Bytes(huge), huge.size(), 3, &got)) << "a huge count";
  // The answer's first bytes are compared with the prefix. An answer shorter than the prefix, or
  // one differing in any byte, does not match.
  EXPECT_TRUE(AnswerStartsWith({'O', 'K', 'x'}, "OK"));
  EXPECT_FALSE(AnswerStartsWith({'O'}, "OK"));
  EXPECT_FALSE(AnswerStartsWith({'O', 'X'}, "OK"));
}

// A stream over a byte buffer that moves at most `chunk` bytes a call.
struct Pipe {
  // The stream sits first so that the RapiStream pointer the callbacks receive can be cast back to
  // the Pipe that holds it.
  RapiStream stream{nullptr};
  // Written bytes are appended here, and reads take them starting from position at.
  std::vector<uint8_t> bytes;
  size_t at = 0;
  // At most this many bytes move per call, so the message code has to loop over partial transfers.
  uint32_t chunk = 1;
  bool overclaim = false;  // a broken peer that says it took more than asked
};

int PipeRead(RapiStream* s, void* buffer, uint32_t length, uint32_t* done) {
  Pipe* p = reinterpret_cast<Pipe*>(s);
  // The count moved is the smallest of the request, the chunk and the unread bytes. Once every
  // byte has been read it is 0, and the test at the end of the relay run expects the read to fail
  // there.
  uint32_t n = std::min<uint32_t>({length, p->chunk, static_cast<uint32_t>(p->bytes.size() - p->at)});
  std::copy_n(p->bytes.begin() + static_cast<std::ptrdiff_t>(p->at), n, static_cast<uint8_t*>(buffer));
  p->at += n;
  *done = p->overclaim ? length + 1 : n;
  return 0;
}

int PipeWrite(RapiStream* s, const void* buffer, uint32_t length, uint32_t* done) {
  Pipe* p = reinterpret_cast<Pipe*>(s);
  // Writes also move at most chunk bytes, so WriteStreamMessage must call again for the rest.
  const uint32_t n = std::min(length, p->chunk);
  p->bytes.insert(p->bytes.end(), static_cast<const uint8_t*>(buffer), static_cast<const uint8_t*>(buffer) + n);
  *done = p->overclaim ? length + 1 : n;
  return 0;
}

// The table is static, so every Pipe, including the copy NewPipe returns, points at a table that
// outlives it.
const RapiStreamOps kPipeOps = {PipeRead, PipeWrite};

// The default chunk of 1 byte splits every header and payload into single-byte transfers.
Pipe NewPipe(uint32_t chunk = 1) {
  Pipe p;
  p.stream.ops = &kPipeOps;
  p.chunk = chunk;
  return p;
}

TEST(SyncRules, RelayMessagesCrossAStreamOneByteAtATime) {
  Pipe pipe = NewPipe();
  const std::string body = "verb=GETINFO";
  ASSERT_TRUE(WriteStreamMessage(&pipe.stream, kMessageBody, body.data(), static_cast<uint32_t>(body.size())));
  ASSERT_TRUE(WriteStreamMessage(&pipe.stream, kMessageEnd, nullptr, 0));
  // Type and length little-endian, then the payload.
  ASSERT_EQ(pipe.bytes.size(), 8 + body.size() + 8);
  EXPECT_EQ(pipe.bytes[0], 3);
  // The length starts at byte 4. The value 12 fits in its low byte, so the next byte is 0.
  EXPECT_EQ(pipe.bytes[4], body.size());
  EXPECT_EQ(pipe.bytes[5], 0);
  StreamMessage m;
  // The messages are read back through the same one-byte pipe, from position 0, one message at a
  // time.
  ASSERT_TRUE(ReadStreamMessage(&pipe.stream, &m));
  EXPECT_EQ(m.type, static_cast<uint32_t>(kMessageBody));
  EXPECT_EQ(std::string(m.payload.begin(), m.payload.end()), body);
  ASSERT_TRUE(ReadStreamMessage(&pipe.stream, &m));
  EXPECT_EQ(m.type, static_cast<uint32_t>(kMessageEnd));
  EXPECT_TRUE(m.payload.empty());
  EXPECT_FALSE(ReadStreamMessage(&pipe.stream, &m)) << "the stream has ended";
}

TEST(SyncRules, ARelayMessageLongerThanAllowedOrCutShortIsRefused) {
  // With 64 bytes per call, the 108-byte message needs two calls to write and two to read.
  Pipe pipe = NewPipe(64);
  const std::vector<uint8_t> payload(100, 7);
  ASSERT_TRUE(WriteStreamMessage(&pipe.stream, kMessageAnswer, payload.data(), 100));
  StreamMessage m;
  // The third argument is the largest payload accepted, and a length equal to it passes.
  EXPECT_TRUE(ReadStreamMessage(&pipe.stream, &m, 100)) << "exactly the limit";
  // Rewinding the read position lets the same written message be read again.
  pipe.at = 0;
  EXPECT_FALSE(ReadStreamMessage(&pipe.stream, &m, 99));
  pipe.at = 0;
  // Dropping the last byte leaves 99 of the 100 payload bytes that the length announces.
  pipe.bytes.resize(pipe.bytes.size() - 1);
  EXPECT_FALSE(ReadStreamMessage(&pipe.stream, &m, 100)) << "one byte missing";
  Pipe liar = NewPipe();
  // Each call on this pipe reports one byte more than was asked for.
  liar.overclaim = true;
  EXPECT_FALSE(WriteStreamMessage(&liar.stream, kMessageBody, "x", 1));
  liar.bytes.assign(20, 0);
  // The read still fails with twenty bytes available, because each call over-reports.
  EXPECT_FALSE(ReadStreamMessage(&liar.stream, &m));
  // Both calls refuse a null stream.
  EXPECT_FALSE(WriteStreamMessage(nullptr, kMessageBody, "x", 1));
  EXPECT_FALSE(ReadStreamMessage(nullptr, &m));
}

}  // namespace
}  // namespace tallyo
