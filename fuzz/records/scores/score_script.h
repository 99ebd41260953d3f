// What a round does with the loaded score files, driven by fuzz bytes: a
// script of one-byte operations and their arguments, checked as it runs
// (std::abort on a broken rule, so the fuzzer keeps the input).
#pragma once

#include <cstddef>
#include <cstdint>

// Reads the script's bytes; past the end every read gives zero.
struct ScriptReader {
  const uint8_t* at;
  const uint8_t* end;

  bool Done() const { return at >= end; }
  uint8_t Byte() { return at < end ? *at++ : 0; }
  uint32_t Word() { return Byte() | Byte() << 8; }
  uint32_t Long() { return Word() | Word() << 16; }
  // Up to `wanted` bytes in place; *got says how many there were.
  const uint8_t* Take(size_t wanted, size_t* got) {
    const size_t left = static_cast<size_t>(end - at);
    *got = wanted < left ? wanted : left;
    const uint8_t* start = at;
    at += *got;
    return start;
  }
};

// Runs the operations until the bytes run out; *now is the clock the
// records read (seconds), moved forward by the script.
void RunScoreScript(ScriptReader* in, int64_t* now);
