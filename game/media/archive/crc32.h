// CRC-32 with the polynomial of zip and png (reflected 0xEDB88320), which
// archive headers and members are checked with.
#pragma once

#include <cstddef>
#include <cstdint>

// Continues a running CRC: start with crc = 0, feed the bytes in any split.
uint32_t Crc32(uint32_t crc, const void* data, size_t n);
