// The game's own small message formatter: %d, %<w>d, %0<w>d, %x, %f and %s,
// written into a caller's buffer that is never overrun.
#pragma once

#include <cstdarg>
#include <cstddef>

// Formats into dest (capacity destSize bytes, always terminated when
// destSize > 0); text that does not fit is cut off. Returns the length written.
size_t FormatMessageText(char* dest, size_t destSize, const char* format, ...);
size_t FormatMessageTextV(char* dest, size_t destSize, const char* format, va_list args);
