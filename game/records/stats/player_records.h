// The local player's records in the game's registry key: best round and
// longest drive per course ("UDHS", "UDLH"), and the statistics block
// ("UDST", with its date in "UDSTUT").
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/ce/types.h"

inline constexpr size_t kStatisticsBytes = 64;

// One 8-byte entry of "UDHS" or "UDLH".
struct CourseRecordEntry {
  uint16_t course;  // course number (first word of "SERN")
  uint16_t value;
  uint32_t date;  // PackedDate
};
static_assert(sizeof(CourseRecordEntry) == 8, "stored layout");

enum CourseRecordKind { kBestRoundRecord, kLongestDriveRecord };

// Updates the course's entry in "UDHS" (lower better) or "UDLH" (higher
// better): replaced when the stored value is outside 1-699 or the new one
// is better, appended when the course has none. Failed writes are ignored.
void UpdateCourseRecord(CourseRecordKind kind, uint32_t course, uint32_t value);
// The course's entry; 0 when there is none.
int ReadCourseRecord(CourseRecordKind kind, uint32_t course, CourseRecordEntry* out);

// 1 when the name is the local player's (NetworkUserName, exact on the first
// 15 characters, all a player name keeps).
int IsNetworkUser(const ce::WCHAR* name);
// 1 when the name is the score account's user name, or NetworkUserName
// when no account is stored or the score library is absent.
int IsStatisticsOwner(const ce::WCHAR* name);

// The "UDST" block (new buffer, free with std::free) when the name is its
// owner and the value exists; null otherwise.
uint8_t* ReadStatistics(const ce::WCHAR* name, uint32_t* size);
// Writes "UDST" and "UDSTUT" (the current PackedDate) when the name is the
// block's owner.
void WriteStatistics(const ce::WCHAR* name, const void* block, uint32_t size);
