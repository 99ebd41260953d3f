#include "game/services/format_message.h"

#include <cstdint>
#include <cstdio>

namespace {

// Bounded output: keeps appending while room is left, drops the rest.
struct Output {
  char* dest;
  size_t cap;  // usable characters (capacity minus the terminator)
  size_t len = 0;

  void Put(char c) {
    if (len < cap) dest[len++] = c;
  }
  void Put(const char* s) {
    while (*s) Put(*s++);
  }
};

void PutDecimal(Output& out, int32_t value, int width) {
  char digits[16];
  int n = 0;
  // Work in 64 bits so the most negative value has a magnitude.
  int64_t v = value;
  bool negative = v < 0;
  if (negative) v = -v;
  do {
    digits[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  if (negative) out.Put('-');
  for (int fill = width - n - (negative ? 1 : 0); fill > 0; --fill) out.Put('0');
  while (n > 0) out.Put(digits[--n]);
}

void PutHex(Output& out, uint32_t value) {
  char digits[8];
  int n = 0;
  do {
    digits[n++] = "0123456789abcdef"[value & 15];
    value >>= 4;
  } while (value != 0);
  while (n > 0) out.Put(digits[--n]);
}

void PutFixed7(Output& out, double value) {
  // Seven decimal places, a leading zero before the point when the value
  // has no integer digits; snprintf keeps very large values exact in form.
  char text[400];
  std::snprintf(text, sizeof text, "%.7f", value);
  out.Put(text);
}

}  // namespace

size_t FormatMessageTextV(char* dest, size_t destSize, const char* format, va_list args) {
  if (dest == nullptr || destSize == 0) return 0;
  Output out{dest, destSize - 1};
  if (format == nullptr) {
    dest[0] = '\0';
    return 0;
  }
  for (const char* p = format; *p != '\0'; ++p) {
    if (*p != '%') {
      out.Put(*p);
      continue;
    }
    ++p;
    int width = 0;
    if (*p == '0' && p[1] >= '0' && p[1] <= '9') ++p;  // the fill is always zero
    if (*p >= '0' && *p <= '9') {
      width = *p - '0';  // only one width digit is read
      ++p;
    }
    switch (*p) {
      case 'd':
        PutDecimal(out, va_arg(args, int32_t), width);
        break;
      case 'x':
        PutHex(out, va_arg(args, uint32_t));
        break;
      case 'f':
        PutFixed7(out, va_arg(args, double));
        break;
      case 's': {
        const char* s = va_arg(args, const char*);
        if (s != nullptr) out.Put(s);
        break;
      }
      case '\0':
        --p;  // a percent sign at the very end writes nothing
        break;
      default:
        break;  // any other conversion writes nothing and takes no argument
    }
  }
  dest[out.len] = '\0';
  return out.len;
}

size_t FormatMessageText(char* dest, size_t destSize, const char* format, ...) {
  va_list args;
  va_start(args, format);
  size_t n = FormatMessageTextV(dest, destSize, format, args);
  va_end(args);
  return n;
}
