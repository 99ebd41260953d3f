// The account and database entry points as the account setup invokes them.
#include <gtest/gtest.h>

#include <string>

#include "scorelib/tallyo_ce.h"
#include "tests/scorelib/support/temp_device.h"

namespace {

using tallyo_test::TempDevice;

// Lays the text out the way the entry points receive it: UTF-16 with its terminator, low byte
// first, so "bob" becomes 8 bytes.
std::string Utf16Input(const std::u16string& text) {
  std::string bytes;
  for (char16_t c : text + u'\0') {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}

// Calls an entry point with the text as input and no stream. out starts with a non-null value and
// is not read afterwards.
int Invoke(decltype(&SetAccountInformation) entry, const std::u16string& text, uint32_t* out_length) {
  std::string input = Utf16Input(text);
  uint8_t* out = reinterpret_cast<uint8_t*>(1);
  int result = entry(static_cast<uint32_t>(input.size()), reinterpret_cast<const uint8_t*>(input.data()), out_length,
                     &out, nullptr);
  return result;
}

TEST(AccountEntry, SplitsAtTheFirstPlus) {
  TempDevice device;
  struct Case {
    std::u16string input, user, password;
  };
  // With no "+", the user is empty and the whole text is the password. Only the first "+" splits,
  // so any later ones stay in the password.
  const Case cases[] = {
      {u"bob+secret", u"bob", u"secret"},
      {u"secret", u"", u"secret"},
      {u"bob+pass+word", u"bob", u"pass+word"},
      {u"+", u"", u""},
  };
  for (const Case& c : cases) {
    // out_length is set to 99 first so that the entry's writing of 0 can be seen.
    uint32_t out_length = 99;
    ASSERT_EQ(Invoke(SetAccountInformation, c.input, &out_length), 0);
    EXPECT_EQ(out_length, 0u);
    TallyoDatabase db = TallyoOpenDatabase(u"score", 0, nullptr);
    // The arrays of 255 and 20 characters receive the stored user and password.
    ce::WCHAR user[255], password[20];
    TallyoGetDatabaseInfo(db, user, password, nullptr);
    TallyoCloseDatabase(db);
    EXPECT_EQ(std::u16string(user), c.user);
    EXPECT_EQ(std::u16string(password), c.password);
  }
  // An input without its terminator is read only as far as it goes.
  const uint8_t cut[] = {'a', 0, '+', 0, 'b'};
  uint32_t out_length = 0;
  // Five bytes, the last of them half a character, still return 0.
  EXPECT_EQ(SetAccountInformation(sizeof cut, cut, &out_length, nullptr, nullptr), 0);
}

TEST(AccountEntry, DatabaseNotOpenedIsMinusOne) {
  TempDevice device;
  uint32_t out_length = 0;
  // CreateDefaultDatabase takes the same input but only creates the store file.
  EXPECT_EQ(Invoke(CreateDefaultDatabase, u"bob+pw", &out_length), 0);
  EXPECT_NE(ce::GetFileAttributesW(u"\\Tallyo\\score.udb"), ce::INVALID_FILE_ATTRIBUTES);
  TallyoDatabase db = TallyoOpenDatabase(u"score", 0, nullptr);
  ce::WCHAR user[255];
  TallyoGetDatabaseInfo(db, user, nullptr, nullptr);
  TallyoCloseDatabase(db);
  EXPECT_EQ(std::u16string(user), u"");  // the account is not written

  // Removing the InstDir value means the database is not opened, so both entry points return -1.
  // SetAccountInformation also sets out_length to 0xFFFFFFFF.
  ce::HKEY key = nullptr;
  ce::RegOpenKeyExW(ce::HKEY_LOCAL_MACHINE, u"Software\\Apps\\ORVANE Tallyo", 0, ce::KEY_ALL_ACCESS, &key);
  ce::RegDeleteValueW(key, u"InstDir");
  ce::RegCloseKey(key);
  EXPECT_EQ(Invoke(SetAccountInformation, u"bob+pw", &out_length), -1);
  EXPECT_EQ(out_length, 0xFFFFFFFFu);
  EXPECT_EQ(Invoke(CreateDefaultDatabase, u"bob+pw", &out_length), -1);
}

}  // namespace
