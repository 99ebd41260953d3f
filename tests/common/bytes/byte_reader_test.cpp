// The bounds-checked byte reader: values, short reads, peeking, seeking and
// zero-terminated strings, as one table of small scripts.
#include "common/bytes/byte_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs a script of space-separated reads ("u8", "has:3", "seek:4", ...) and
// returns what each gave, space-separated: numbers, 1/0 for the yes-or-no
// calls, a string's text or "null", a span's offset or "null".
std::string RunScript(ByteReader& r, const uint8_t* base, const std::string& script) {
  std::istringstream ops(script);
  std::ostringstream out;
  std::string op;
  while (ops >> op) {
    const size_t colon = op.find(':');
    const size_t n = colon == std::string::npos ? 0 : std::stoul(op.substr(colon + 1));
    const std::string name = op.substr(0, colon);
    if (out.tellp() > 0) out << ' ';
    if (name == "u8") {
      out << int(r.U8());
    } else if (name == "u16") {
      out << r.U16();
    } else if (name == "u32") {
      out << r.U32();
    } else if (name == "i16") {
      out << r.I16();
    } else if (name == "i32") {
      out << r.I32();
    } else if (name == "f32") {
      out << r.F32();
    } else if (name == "has") {
      out << r.Has(n);
    } else if (name == "seek") {
      out << r.Seek(n);
    } else if (name == "skip") {
      out << r.Skip(n);
    } else if (name == "bytes") {
      const uint8_t* p = r.Bytes(n);
      if (p)
        out << (p - base);
      else
        out << "null";
    } else if (name == "str") {
      const char* s = r.Str();
      out << (s ? s : "null");
    } else if (name == "fail") {
      r.Fail();
      out << '-';
    } else {
      ADD_FAILURE() << "unknown op " << op;
    }
  }
  return out.str();
}

struct Case {
  const char* what;
  std::vector<uint8_t> bytes;
  const char* script;
  const char* gives;
  bool ok;
  size_t pos, left;
};

const Case kCases[] = {
    {"values are little-endian",
     {0x01, 0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x80, 0x3F},
     "u8 u16 u32 i16 i32 f32",
     "1 4660 305419896 -1 -2 1",
     true,
     17,
     0},
    {"a short read yields 0, fails and does not move", {1, 2, 3}, "u32", "0", false, 0, 0},
    {"a failed reader stays failed though bytes are left", {1, 2, 3}, "u32 u8 u16 skip:0", "0 0 0 0", false, 0, 0},
    {"a short span is null", {1, 2, 3}, "u8 bytes:3", "1 null", false, 1, 0},
    {"a span that fits is in place", {1, 2, 3}, "u8 bytes:2 bytes:0", "1 1 3", true, 3, 0},
    {"asking for room never fails the reader", {1, 2}, "has:3 has:2 u16 has:1 has:0", "0 1 513 0 1", true, 2, 0},
    {"seek moves to an absolute offset", {10, 11, 12, 13}, "seek:2 u8 seek:0 u8 seek:4", "1 12 1 10 1", true, 4, 0},
    {"seek past the end fails every later read", {10, 11, 12}, "seek:4 u8 seek:0 u8", "0 0 0 0", false, 0, 0},
    {"skip past the end fails", {10, 11, 12}, "skip:2 skip:2 u8", "1 0 0", false, 2, 0},
    {"strings end at their terminator", {'a', 'b', 0, 0, 'c', 0}, "str str str", "ab  c", true, 6, 0},
    {"a string without its terminator fails", {'a', 'b', 'c'}, "str u8", "null 0", false, 0, 0},
    {"a string at the very end fails", {'a', 0}, "str str", "a null", false, 2, 0},
    {"a reader failed by its parser stays failed", {1, 2, 3}, "u8 fail u8 has:1", "1 - 0 0", false, 1, 0},
    {"an empty buffer has nothing", {}, "has:0 has:1 u8", "1 0 0", false, 0, 0},
};

TEST(ByteReader, EachScriptGivesItsValuesAndEndState) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    ByteReader r(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(RunScript(r, c.bytes.data(), c.script), c.gives);
    EXPECT_EQ(r.Ok(), c.ok);
    EXPECT_EQ(r.Pos(), c.pos);
    EXPECT_EQ(r.Left(), c.left);
  }
}

TEST(ByteReader, LeftCountsWhatIsStillToRead) {
  const uint8_t b[5] = {};
  ByteReader r(b, sizeof b);
  EXPECT_EQ(r.Left(), 5u);
  r.U16();
  EXPECT_EQ(r.Left(), 3u);
  r.U32();
  EXPECT_EQ(r.Left(), 0u);  // failed: nothing more to read
  EXPECT_EQ(r.Pos(), 2u);
}

}  // namespace
