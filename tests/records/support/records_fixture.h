// A fresh device folder per test, with helpers to write chunked files and
// registry values on it.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/media/lzhuf/lzhuf.h"
#include "game/services/settings.h"
#include "platform/ce/device.h"
#include "platform/ce/file.h"
#include "platform/ce/text.h"

class RecordsTest : public ::testing::Test {
 protected:
  // Each test gets a new unique directory as the device root. The fs/Vareded folder under it is
  // the one the "\\Vareded\\..." paths in the tests resolve to.
  void SetUp() override {
    char tmpl[] = "/tmp/teel-records-XXXXXX";
    root_ = ::mkdtemp(tmpl);
    ce::SetDeviceRoot(root_);
    ce::MakeHostDirs(root_ + "/fs/Vareded");
  }
  // The whole temporary tree is removed, so no file from one test is seen by another.
  void TearDown() override { std::system(("rm -rf '" + root_ + "'").c_str()); }

  // One chunk: stored, or packed with the payload's length in front.
  static void AddChunk(std::vector<uint8_t>* file, const char (&tag)[5], const std::vector<uint8_t>& payload,
                       bool packed = false) {
    // The chunk layout is: a u32 body length, a u32 packed flag (1 or 0), the 4-byte tag, then the
    // body. A stored 4-byte payload therefore takes 16 bytes.
    std::vector<uint8_t> body = packed ? Pack(payload) : payload;
    PutU32(file, static_cast<uint32_t>(body.size()));
    PutU32(file, packed ? 1 : 0);
    // Only the four tag characters are copied; the string literal's terminator is dropped.
    file->insert(file->end(), tag, tag + 4);
    file->insert(file->end(), body.begin(), body.end());
  }
  // The packed form starts with the unpacked length.
  static std::vector<uint8_t> Pack(const std::vector<uint8_t>& payload) {
    return LzhufPack(payload.data(), payload.size());
  }
  static void PutU32(std::vector<uint8_t>* out, uint32_t v) {
    // The value is written little-endian: 0x01020304 becomes the bytes 04 03 02 01.
    for (int i = 0; i < 4; ++i) out->push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  // Produces UTF-16LE with a two-byte zero terminator, so u"ab" becomes 6 bytes.
  static std::vector<uint8_t> Text(const std::u16string& text) {
    std::vector<uint8_t> out;
    for (char16_t c : text) {
      out.push_back(static_cast<uint8_t>(c));
      out.push_back(static_cast<uint8_t>(c >> 8));
    }
    out.push_back(0);
    out.push_back(0);
    return out;
  }
  static std::vector<uint8_t> Words(const std::vector<uint32_t>& values) {
    std::vector<uint8_t> out;
    for (uint32_t v : values) PutU32(&out, v);
    return out;
  }

  static void WriteFile(const std::u16string& path, const std::vector<uint8_t>& bytes) {
    // CREATE_ALWAYS replaces any existing file at that path.
    ce::HANDLE f = ce::CreateFileW(path.c_str(), ce::GENERIC_WRITE, 0, nullptr, ce::CREATE_ALWAYS, 0, nullptr);
    // A failed ASSERT here only returns from this helper; the calling test keeps running with a
    // failure recorded.
    ASSERT_NE(f, ce::INVALID_HANDLE_VALUE);
    ce::DWORD written = 0;
    ASSERT_TRUE(ce::WriteFile(f, bytes.data(), static_cast<ce::DWORD>(bytes.size()), &written, nullptr));
    ce::CloseHandle(f);
  }

  static void SetGameString(const ce::WCHAR* name, const std::u16string& value) {
    // WriteRegString must return 1, which the helper treats as success.
    ASSERT_EQ(WriteRegString(ce::HKEY_LOCAL_MACHINE, kGameKey, name, value.c_str()), 1);
  }

  std::string root_;
};
