// Streams over files and resources of a fresh device folder.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/media/stream/mem_stream.h"
#include "platform/ce/device.h"
#include "platform/ce/file.h"
#include "platform/ce/resource.h"

namespace {

// Each test gets a new temporary device root with its fs folder made, so handheld paths land
// inside it; TearDown removes the whole folder.
class StreamFile : public testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/teel-stream-XXXXXX";
    root_ = ::mkdtemp(tmpl);
    ce::SetDeviceRoot(root_);
    ce::MakeHostDirs(root_ + "/fs");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  std::string Contents(const char16_t* path) {
    MemStream* s = OpenStreamFile(path, "rb");
    if (!s) return "<none>";
    std::string out(reinterpret_cast<char*>(s->data), s->size);
    CloseStream(s);
    return out;
  }
  std::string root_;
};

TEST_F(StreamFile, ClosingAWriteStreamWritesExactlyPosBytes) {
  // A write-back stream starts with a 1024-byte buffer; writing 1501 bytes grows it, and closing
  // writes only those 1501 bytes, read back through an uppercase path.
  MemStream* w = OpenStreamFile(u"\\out.sav", "w b");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->flags, uint32_t{kStreamWriteBack | kStreamWriting});
  EXPECT_EQ(w->size, 1024u);
  std::string big(1500, 'x');
  EXPECT_EQ(StreamWrite(w, big.data(), 1, big.size()), big.size());
  EXPECT_EQ(StreamPutByte(w, '!'), '!');
  CloseStream(w);
  EXPECT_EQ(Contents(u"\\OUT.SAV"), big + "!");

  // With no path the stream lives only in memory and carries no write-back flag.
  MemStream* mem = OpenStreamFile(nullptr, "w");  // memory only
  ASSERT_NE(mem, nullptr);
  EXPECT_EQ(mem->flags, uint32_t{kStreamWriting});
  CloseStream(mem);
}

TEST_F(StreamFile, ReadModesAndFailures) {
  MemStream* w = OpenStreamFile(u"\\data.bin", "w");
  StreamWrite(w, "0123456789", 1, 10);
  CloseStream(w);
  ce::CloseHandle(ce::CreateFileW(u"\\empty.bin", ce::GENERIC_WRITE, 0, nullptr, ce::CREATE_ALWAYS, 0, nullptr));

  EXPECT_EQ(Contents(u"\\data.bin"), "0123456789");
  EXPECT_EQ(OpenStreamFile(u"\\missing.bin", "r"), nullptr);
  // An empty file gives no stream, just as a missing one does.
  EXPECT_EQ(OpenStreamFile(u"\\empty.bin", "r"), nullptr);
  // Modes lacking r or w, or carrying other letters such as x or a, are refused.
  for (const char* bad : {"", "b", "rx", "ra"}) EXPECT_EQ(OpenStreamFile(u"\\data.bin", bad), nullptr) << bad;

  // Direct: reads and seeks go to the file.
  MemStream* d = OpenStreamFile(u"\\data.bin", "\trR");
  ASSERT_NE(d, nullptr);
  // With the mode's R (the tab is skipped) no buffer is loaded, so data stays null.
  EXPECT_EQ(d->data, nullptr);
  char buf[4] = {};
  EXPECT_EQ(StreamRead(d, buf, 1, 3), 3u);
  EXPECT_EQ(std::string(buf, 3), "012");
  EXPECT_EQ(StreamSeek(d, -2, 2), 0);
  // Seeking -2 from the end puts the position at 8, so only '8' and '9' are left for the four-byte
  // request.
  EXPECT_EQ(StreamRead(d, buf, 2, 2), 2u);  // bytes read, not elements
  EXPECT_EQ(std::string(buf, 2), "89");
  CloseStream(d);

  ce::HANDLE h =
      ce::CreateFileW(u"\\data.bin", ce::GENERIC_READ, ce::FILE_SHARE_READ, nullptr, ce::OPEN_EXISTING, 0, nullptr);
  // Loads 4 bytes from the handle's current position into a buffered stream; the handle moves past
  // them, so the later request for 7 fails with 6 left.
  MemStream* part = OpenStreamHandle(h, 4);
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(part->data), part->size), "0123");
  CloseStream(part);
  EXPECT_EQ(OpenStreamHandle(h, 7), nullptr);  // only 6 bytes are left
  ce::CloseHandle(h);
}

TEST_F(StreamFile, ResourceStreamIsBorrowed) {
  static const char kBytes[] = "RIFF";
  // Bytes registered under type TEST and number 901 open as a four-byte stream; number 902 was
  // never registered, so opening it gives null.
  ce::RegisterResource(u"TEST", ce::MAKEINTRESOURCEW(901), kBytes, 4);
  MemStream* r = OpenStreamResource(nullptr, ce::MAKEINTRESOURCEW(901), u"TEST");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->flags, uint32_t{kStreamBorrowed | kStreamResource});
  EXPECT_EQ(r->size, 4u);
  EXPECT_EQ(StreamGetByte(r), 'R');
  CloseStream(r);
  EXPECT_EQ(OpenStreamResource(nullptr, ce::MAKEINTRESOURCEW(902), u"TEST"), nullptr);
}

}  // namespace
