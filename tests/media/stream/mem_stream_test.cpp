/*
 * Exercises the in-memory stream: seeks clamped to the buffer, reads that stop at its end, a
 * borrowed write buffer that cannot grow, and an owned one that grows. Each test opens a stream
 * over a vector, array or nothing, drives it through the Stream calls and closes it, except the
 * owned one, whose buffer is taken and freed instead.
 */
#include "game/media/stream/mem_stream.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(MemStream, SeekOnBufferedReadStreamClampsToTheBuffer) {
  std::vector<uint8_t> buf(100);
  MemStream* s = OpenStreamMemory(buf.data(), 100, "rb");
  struct Case {
    long offset;
    int origin;
    uint32_t pos;
  } cases[] = {{10, 2, 90}, {200, 2, 0}, {-5, 2, 100}, {40, 0, 40}, {7, 1, 47}, {-100, 1, 0}, {150, 0, 100}};
  for (const auto& c : cases) {
    EXPECT_EQ(StreamSeek(s, c.offset, c.origin), 0);
    EXPECT_EQ(StreamTell(s), c.pos) << c.offset << " from " << c.origin;
  }
  CloseStream(s);
}

TEST(MemStream, ReadPastTheEndCopiesTheRestAndCountsWholeElements) {
  std::vector<uint8_t> buf(20);
  for (int i = 0; i < 20; ++i) buf[i] = static_cast<uint8_t>(i);
  MemStream* s = OpenStreamMemory(buf.data(), 20, "r");
  StreamSeek(s, 10, 0);
  uint8_t out[12] = {};
  // Three elements of 4 bytes are asked for with 10 bytes remaining.
  EXPECT_EQ(StreamRead(s, out, 4, 3), 2u);  // 10 bytes left: 2 whole elements
  EXPECT_EQ(out[9], 19);                    // the part-element is copied too
  EXPECT_EQ(StreamTell(s), 20u);
  EXPECT_EQ(StreamGetByte(s), -1);
  EXPECT_EQ(StreamRead(s, out, 1, 1), 0u);
  CloseStream(s);
}

TEST(MemStream, BorrowedBufferNeverGrowsAndWriteStreamsRefuseSeeks) {
  uint8_t buf[4] = {};
  // Over a caller's buffer the stream is marked borrowed as well as writing.
  MemStream* s = OpenStreamMemory(buf, sizeof buf, " w");
  EXPECT_EQ(s->flags, uint32_t{kStreamBorrowed | kStreamWriting});
  EXPECT_EQ(StreamWrite(s, "abc", 1, 3), 3u);
  EXPECT_EQ(StreamWrite(s, "de", 1, 2), 0u);  // would pass the caller's buffer
  EXPECT_EQ(StreamPutByte(s, 'z'), 'z');
  EXPECT_EQ(StreamPutByte(s, 'y'), -1);
  EXPECT_EQ(StreamSeek(s, 0, 0), -1);
  EXPECT_EQ(StreamTell(s), 4u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), 4), "abcz");
  CloseStream(s);  // must not free the caller's buffer
}

TEST(MemStream, OwnedBufferGrowsByTheRule) {
  auto* s = OpenStreamMemory(nullptr, 0, "w");
  // First write into no buffer needs 6 bytes and gets exactly 6; the next byte needs 7 and gets 7
  // + 1024 = 1031.
  s->flags = kStreamWriting;  // an owned, empty write stream
  EXPECT_EQ(StreamWrite(s, "abcdef", 2, 3), 3u);
  EXPECT_EQ(s->size, 6u);  // without a buffer: exactly what is needed
  EXPECT_EQ(StreamPutByte(s, 'g'), 'g');
  EXPECT_EQ(s->size, 7u + 1024u);  // with one: needed + 1024
  EXPECT_EQ(StreamTell(s), 7u);
  // The caller frees the taken buffer with std::free, and the stream is not closed afterwards.
  uint8_t* taken = StreamTakeBuffer(s);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(taken), 7), "abcdefg");
  std::free(taken);
}

}  // namespace
