// Reading what the headless wave device recorded (TEEL_WAV), and the
// program's own WAVE resources as that recording holds them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// The recorded sound, 16-bit mono; *rate is its sample rate (0 when there
// is no recording).
std::vector<int16_t> RecordedSamples(const std::filesystem::path& wav, uint32_t* rate);
// The program's WAVE resource `id` recorded at `rate`: its 8-bit samples
// widened to 16 bits, each repeated for the recording's samples that fall in
// it. Empty when the program has no such resource.
std::vector<int16_t> ResourceAsRecorded(unsigned id, uint32_t rate);
// Whether `part` occurs in `whole` sample for sample.
bool Holds(const std::vector<int16_t>& whole, const std::vector<int16_t>& part);
