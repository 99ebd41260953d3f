/*
 * Provides the layer's text helpers: UTF-8 and Latin-1 conversions to and from UTF-16,
 * WideCharToMultiByte built on them, and bounded wide copy and concatenation. It also has
 * comparison with an ASCII/Latin-1 case fold and a small wide printf. Bounded writers take their
 * capacity in characters including the terminator and truncate rather than write past it. Lead
 * bytes and surrogates that form no character become U+FFFD.
 */
#include "platform/ce/text.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace ce {

std::u16string Utf8ToWide(std::string_view s) {
  std::u16string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte alone sets the length; a stray continuation byte, a lead too near the end or a
    // longer lead yields U+FFFD and consumes one byte.
    uint32_t cp = 0xFFFD;
    size_t len = 1;
    if (c < 0x80) {
      cp = c;
    } else if ((c >> 5) == 6 && i + 1 < s.size()) {
      cp = ((c & 0x1F) << 6) | (s[i + 1] & 0x3F);
      len = 2;
    } else if ((c >> 4) == 14 && i + 2 < s.size()) {
      cp = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
      len = 3;
    } else if ((c >> 3) == 30 && i + 3 < s.size()) {
      cp = ((c & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F);
      len = 4;
    }
    i += len;
    // Code points above the BMP become a surrogate pair: U+1F600 minus 0x10000 is 0xF600, giving
    // 0xD83D and 0xDE00.
    if (cp >= 0x10000 && cp <= 0x10FFFF) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp > 0xFFFF ? 0xFFFD : cp));
    }
  }
  return out;
}

std::string WideToUtf8(std::u16string_view w) {
  std::string out;
  out.reserve(w.size());
  for (size_t i = 0; i < w.size(); ++i) {
    uint32_t cp = w[i];
    // A high surrogate followed by a low one is joined: 0xD83D, 0xDE00 give 0x10000 + (0x3D<<10) +
    // 0x200 = 0x1F600, written as four bytes. Any other surrogate becomes U+FFFD.
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < w.size() && w[i + 1] >= 0xDC00 && w[i + 1] < 0xE000) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (w[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp < 0xE000) {
      cp = 0xFFFD;
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

std::string WideToAnsi(std::u16string_view w) {
  std::string out;
  out.reserve(w.size());
  // Latin-1: units up to 0xFF map to the same byte, and any other unit becomes '?'.
  for (char16_t c : w) out.push_back(c <= 0xFF ? static_cast<char>(c) : '?');
  return out;
}

std::u16string AnsiToWide(std::string_view a) {
  std::u16string out;
  out.reserve(a.size());
  for (char c : a) out.push_back(static_cast<unsigned char>(c));
  return out;
}

int WideCharToMultiByte(UINT codePage, DWORD, LPCWSTR wide, int wideLen, LPSTR out, int outSize, LPCSTR,
                        BOOL* usedDefault) {
  if (!wide) return 0;
  // A negative length means a terminated string whose terminator is converted and counted, so
  // u"ab" with -1 needs 3 bytes. A given length converts exactly that many units, with no
  // terminator.
  bool withTerminator = wideLen < 0;
  size_t n = withTerminator ? StrLenW(wide) : static_cast<size_t>(wideLen);
  std::u16string_view view(wide, n);
  std::string s = codePage == CP_UTF8 ? WideToUtf8(view) : WideToAnsi(view);
  if (usedDefault) {
    *usedDefault = FALSE;
    // Any code page but CP_UTF8 is treated as Latin-1, so usedDefault is set when some unit above
    // 0xFF became '?'.
    if (codePage != CP_UTF8)
      for (char16_t c : view)
        if (c > 0xFF) *usedDefault = TRUE;
  }
  size_t need = s.size() + (withTerminator ? 1 : 0);
  // outSize 0 is a size query: the bytes needed are returned and nothing is written.
  if (outSize == 0) return static_cast<int>(need);
  // A buffer too small receives nothing and the call returns 0.
  if (!out || need > static_cast<size_t>(outSize)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(out, s.data(), s.size());
  if (withTerminator) out[s.size()] = 0;
  return static_cast<int>(need);
}

size_t StrLenW(LPCWSTR s) {
  if (!s) return 0;
  size_t n = 0;
  while (s[n]) ++n;
  return n;
}

void StrCopyW(LPWSTR dst, size_t cap, LPCWSTR src) {
  if (!dst || cap == 0) return;
  size_t i = 0;
  if (src)
    for (; i + 1 < cap && src[i]; ++i) dst[i] = src[i];
  dst[i] = 0;
}

void StrCatW(LPWSTR dst, size_t cap, LPCWSTR src) {
  if (!dst || cap == 0) return;
  size_t n = 0;
  while (n < cap && dst[n]) ++n;
  // With no terminator within cap, the last slot is terminated and nothing is appended.
  if (n == cap) {
    dst[cap - 1] = 0;
    return;
  }
  StrCopyW(dst + n, cap - n, src);
}

char16_t ToUpperW(char16_t c) {
  // Only ASCII and Latin-1 letters are mapped, each 32 apart; 0xF7 and 0xD7 are excluded, as they
  // are not letters.
  if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return static_cast<char16_t>(c - 32);
  return c;
}

char16_t ToLowerW(char16_t c) {
  if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<char16_t>(c + 32);
  return c;
}

int StrCmpW(LPCWSTR a, LPCWSTR b) {
  if (!a) a = u"";
  if (!b) b = u"";
  for (;; ++a, ++b) {
    // Code units compare as unsigned values; a null string counts as empty.
    if (*a != *b) return *a < *b ? -1 : 1;
    if (!*a) return 0;
  }
}

int StrCmpIW(LPCWSTR a, LPCWSTR b) {
  if (!a) a = u"";
  if (!b) b = u"";
  for (;; ++a, ++b) {
    // Both sides are folded to lower case, so "ABC" against "abd" returns -1.
    char16_t x = ToLowerW(*a), y = ToLowerW(*b);
    if (x != y) return x < y ? -1 : 1;
    if (!x) return 0;
  }
}

namespace {

struct WideOut {
  LPWSTR dst;
  size_t cap;
  size_t n = 0;
  void put(char16_t c) {
    // One slot is kept free for the terminator written at the end; characters beyond cap-1 are
    // dropped.
    if (n + 1 < cap) dst[n++] = c;
  }
};

void PutPadded(WideOut& o, std::u16string_view s, int width, bool left, char16_t pad) {
  // Left-justified fields pad with spaces after the text; the zero pad applies only before it.
  int fill = width > static_cast<int>(s.size()) ? width - static_cast<int>(s.size()) : 0;
  if (!left)
    for (int i = 0; i < fill; ++i) o.put(pad);
  for (char16_t c : s) o.put(c);
  if (left)
    for (int i = 0; i < fill; ++i) o.put(u' ');
}

}  // namespace

int FormatW(LPWSTR dst, size_t cap, LPCWSTR fmt, ...) {
  if (!dst || cap == 0) return 0;
  WideOut o{dst, cap};
  va_list ap;
  va_start(ap, fmt);
  for (const char16_t* p = fmt ? fmt : u""; *p; ++p) {
    if (*p != u'%') {
      o.put(*p);
      continue;
    }
    ++p;
    bool left = false, zero = false;
    // The '-' and '0' flags may repeat in any order.
    for (; *p == u'-' || *p == u'0'; ++p) (*p == u'-' ? left : zero) = true;
    int width = 0;
    for (; *p >= u'0' && *p <= u'9'; ++p) width = width * 10 + (*p - u'0');
    bool isLong = false;
    if (*p == u'l') {
      isLong = true;
      ++p;
    }
    char buf[32];
    switch (*p) {
      case u's': {
        LPCWSTR s = va_arg(ap, LPCWSTR);
        PutPadded(o, s ? std::u16string_view(s) : u"(null)", width, left, u' ');
        break;
      }
      case u'S': {
        LPCSTR s = va_arg(ap, LPCSTR);
        PutPadded(o, AnsiToWide(s ? s : "(null)"), width, left, u' ');
        break;
      }
      case u'c':
        PutPadded(o, std::u16string(1, static_cast<char16_t>(va_arg(ap, int))), width, left, u' ');
        break;
      case u'd':
      case u'i':
        if (isLong)
          std::snprintf(buf, sizeof buf, "%ld", va_arg(ap, long));
        else
          std::snprintf(buf, sizeof buf, "%d", va_arg(ap, int));
        // Zero padding comes from the '0' flag without '-': %05d of 42 gives "00042".
        PutPadded(o, AnsiToWide(buf), width, left, zero && !left ? u'0' : u' ');
        break;
      case u'u':
      case u'x':
      case u'X': {
        const char* f = *p == u'u' ? "%lu" : (*p == u'x' ? "%lx" : "%lX");
        // Without 'l', the argument is read as unsigned int and widened for the %l formats.
        unsigned long v = isLong ? va_arg(ap, unsigned long) : va_arg(ap, unsigned int);
        std::snprintf(buf, sizeof buf, f, v);
        PutPadded(o, AnsiToWide(buf), width, left, zero && !left ? u'0' : u' ');
        break;
      }
      case u'%':
        o.put(u'%');
        break;
      // Stepping back lets the loop's ++p land on the terminator again and end the loop.
      case 0:
        --p;  // a lone '%' at the end
        break;
      // An unknown conversion prints nothing and takes no argument.
      default:
        break;
    }
  }
  va_end(ap);
  // o.n never exceeds cap-1, so the terminator fits; the count returned is of characters written,
  // not of those cut off.
  o.dst[o.n] = 0;
  return static_cast<int>(o.n);
}

}  // namespace ce
