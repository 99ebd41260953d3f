#include "scorelib/sync/news_list.h"

#include <cstring>

namespace tallyo {

namespace {

// The text ends at its first NUL, as the answer is read as a terminated
// string; the handheld's ANSI code page maps each byte to one character.
std::u16string AnswerText(const uint8_t* answer, size_t length) {
  const void* nul = std::memchr(answer, 0, length);
  size_t n = nul ? static_cast<size_t>(static_cast<const uint8_t*>(nul) - answer) : length;
  return std::u16string(answer, answer + n);
}

// Takes the field up to the next ";" and moves past it; false without one.
bool NextField(const std::u16string& text, size_t* pos, std::u16string* field) {
  size_t end = text.find(u';', *pos);
  if (end == std::u16string::npos) return false;
  field->assign(text, *pos, end - *pos);
  *pos = end + 1;
  return true;
}

bool Count(const std::u16string& field, uint64_t limit, uint64_t* value) {
  if (field.empty() || field.size() > 10) return false;
  uint64_t v = 0;
  for (char16_t c : field) {
    if (c < u'0' || c > u'9') return false;
    v = v * 10 + (c - u'0');
  }
  if (v > limit) return false;
  *value = v;
  return true;
}

// A time half is a signed 32-bit decimal; servers that write the upper half
// of the range unsigned are read the same way, as the same 32 bits.
bool TimeHalf(const std::u16string& field, uint32_t* value) {
  bool negative = !field.empty() && field[0] == u'-';
  uint64_t magnitude = 0;
  if (!Count(negative ? field.substr(1) : field, 0xFFFFFFFFull, &magnitude)) return false;
  if (negative && magnitude > 0x80000000ull) return false;
  *value = static_cast<uint32_t>(negative ? 0 - magnitude : magnitude);
  return true;
}

// The name becomes a file of the news folder: nothing that leaves it.
bool SafeName(const std::u16string& name) {
  if (name.empty() || name == u"." || name == u"..") return false;
  for (char16_t c : name)
    if (c < 32 || c == u'\\' || c == u'/' || c == u':' || c == u'*' || c == u'?') return false;
  return true;
}

}  // namespace

int ParseNewsList(const uint8_t* answer, size_t length, std::vector<NewsRecord>* records) {
  records->clear();
  std::u16string text = AnswerText(answer, length);
  if (text.compare(0, 2, u"ER") == 0) return kNewsListRefused;
  if (text.compare(0, 2, u"OK") != 0) return kNewsListUnusable;
  size_t pos = 2;
  std::u16string field;
  uint64_t declared = 0, files = 0;
  if (!NextField(text, &pos, &field) || !Count(field, 0xFFFFFFFFull, &declared) || declared != text.size() - pos)
    return kNewsListUnusable;
  if (!NextField(text, &pos, &field) || !Count(field, 0xFFFFFFFFull, &files)) return kNewsListUnusable;
  std::vector<NewsRecord> list;
  for (uint64_t i = 0; i < files; ++i) {
    NewsRecord r;
    std::u16string high, low;
    if (!NextField(text, &pos, &r.name) || !NextField(text, &pos, &high) || !NextField(text, &pos, &low) ||
        !SafeName(r.name) || !TimeHalf(high, &r.time_high) || !TimeHalf(low, &r.time_low))
      return kNewsListUnusable;
    list.push_back(std::move(r));
  }
  *records = std::move(list);
  return kNewsListOk;
}

}  // namespace tallyo
