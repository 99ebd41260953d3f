// Record files (saved games, score files) are written whole beside the old
// file and put in its place only when every byte is down, so a full disk, a
// failed write or a killed program leaves the previous file as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ce/types.h"

// Writes `bytes` to path + "~" (flushed), then replaces `path` with it in one
// step and syncs the folder, so that once it says so the new file stays
// even through a power cut. 1 on success; 0 on any failure, with `path` untouched and the
// temporary file removed.
int WriteFileWhole(const ce::WCHAR* path, const void* bytes, uint32_t size);

// Reads the whole file when it exists and holds at most `maxBytes` bytes.
// 1 read (into *out), 0 when missing, unreadable or larger than the cap.
int ReadFileWhole(const ce::WCHAR* path, uint32_t maxBytes, std::vector<uint8_t>* out);

// 1 when a file (not a folder) of that name exists.
int FileExists(const ce::WCHAR* path);
