// Text conversion between UTF-16 (the handheld's wide text), UTF-8 (host
// file names, logs) and the ANSI code page (Latin-1 here), and a few
// bounded UTF-16 string helpers.
#pragma once

#include <string>
#include <string_view>

#include "platform/ce/types.h"

namespace ce {

constexpr UINT CP_ACP = 0;
constexpr UINT CP_UTF8 = 65001;

std::u16string Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::u16string_view wide);
// ANSI is Latin-1: characters above U+00FF become '?'.
std::string WideToAnsi(std::u16string_view wide);
std::u16string AnsiToWide(std::string_view ansi);

// The usual conversion calls. With a zero output size they return the size
// needed (including the terminator when the input length is -1).
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int wideLen, LPSTR out, int outSize,
                        LPCSTR defaultChar, BOOL* usedDefault);

size_t StrLenW(LPCWSTR s);
// Copies at most cap - 1 characters and always terminates (cap > 0).
void StrCopyW(LPWSTR dst, size_t cap, LPCWSTR src);
void StrCatW(LPWSTR dst, size_t cap, LPCWSTR src);
int StrCmpW(LPCWSTR a, LPCWSTR b);
// Case-insensitive for ASCII and Latin-1 letters.
int StrCmpIW(LPCWSTR a, LPCWSTR b);
char16_t ToUpperW(char16_t c);
char16_t ToLowerW(char16_t c);

// Bounded printf for wide text: %s wide text, %S narrow text, %c, %d, %i,
// %u, %x, %X, %ld, %lu, %%, with optional '-', '0' and a width. Always
// terminates; returns the characters written (truncated output counts what
// was kept).
int FormatW(LPWSTR dst, size_t cap, LPCWSTR fmt, ...);

}  // namespace ce
