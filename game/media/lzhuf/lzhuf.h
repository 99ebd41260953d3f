// LZHUF: the packing of compressed chunks of course files and of image
// lists. Packed data is a 32-bit little-endian unpacked length followed by
// the bit stream (LZSS over a 4096-byte ring, adaptive Huffman coding).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/media/stream/mem_stream.h"

// Unpacks from the stream's position: reads the length, then decodes exactly
// that many bytes into a new write stream in memory (its `pos` is the
// length; take the buffer with StreamTakeBuffer). Null when the length
// cannot be read or is 0, or when the bit stream ends before the length is
// reached. The source position ends after the bytes consumed.
MemStream* LzhufUnpack(MemStream* source);

// From memory: a malloc'd buffer of *length bytes, or null with *length 0.
uint8_t* LzhufUnpackMemory(const void* packed, size_t packedSize, uint32_t* length);

// Unpacks a stream just opened, then closes it; as LzhufUnpackMemory.
uint8_t* LzhufUnpackAndClose(MemStream* opened, uint32_t* length);

// The first 32-bit word of the stream, its position restored; 0 when four
// bytes cannot be read.
uint32_t LzhufUnpackedLength(MemStream* source);

// Packs `size` bytes (length word included). Packing then unpacking gives the
// input back byte for byte; an empty input packs to the length word alone.
std::vector<uint8_t> LzhufPack(const uint8_t* data, size_t size);

// The bit-stream decoder under every form: decodes `length` bytes from `in`
// into a malloc'd buffer, storing the input bytes used in *consumed. Null
// when the input ends early or memory runs out.
uint8_t* LzhufDecode(const uint8_t* in, size_t inSize, uint32_t length, size_t* consumed);
