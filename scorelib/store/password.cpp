// The password hash the score service expects: traditional DES crypt(3).
#include <crypt.h>

#include <cstring>

#include "platform/ce/text.h"
#include "scorelib/store/database.h"
#include "scorelib/tallyo_ce.h"

namespace {

constexpr char kSalt[] = "QeLu";  // crypt uses its first two characters
constexpr size_t kMaxAnsiBytes = 100;
constexpr size_t kHashLength = 13;

}  // namespace

extern "C" ce::WCHAR* TallyoEncryptPassword(const ce::WCHAR* password) {
  if (!password) return nullptr;
  std::string ansi = ce::WideToAnsi(password);
  if (ansi.size() > kMaxAnsiBytes) ansi.resize(kMaxAnsiBytes);
  crypt_data work;
  std::memset(&work, 0, sizeof work);
  const char* hash = crypt_r(ansi.c_str(), kSalt, &work);
  // A failed hash (unsupported setting) is "*"-prefixed or null, never 13 characters of the DES form.
  if (!hash || hash[0] == '*' || std::strlen(hash) != kHashLength) return nullptr;
  return tallyo::NewWideString(ce::AnsiToWide(hash));
}
