// TallyoTime, the packed 32-bit UTC time stamp of a stored item, and
// ItemKind, the part of an item id that decides how it is synchronised.
#pragma once

#include <cstdint>

namespace tallyo {

using TallyoTime = uint32_t;

struct CivilTime {
  int year;    // e.g. 2002
  int month;   // 1-12
  int day;     // 1-31
  int hour;    // 0-23
  int minute;  // 0-59
  int second;  // 0-59
};

// Bits 26-31 year - 1990 (modulo 64), 22-25 month, 17-21 day, 12-16 hour,
// 6-11 minute, 0-5 second: packed times compare in chronological order.
TallyoTime PackTallyoTime(const CivilTime& t);
CivilTime UnpackTallyoTime(TallyoTime packed);

// The handheld's system clock (UTC) at this moment, packed.
TallyoTime CurrentTallyoTime();

// How an item takes part in synchronisation: the top three bits of its id.
enum ItemKind : uint32_t {
  kKindTwoWay = 0,       // exchanged by time stamp
  kKindLocalOnly = 1,    // never sent
  kKindSendOnce = 2,     // sent while not yet Synced
  kKindServerOwned = 3,  // only received
};
inline ItemKind KindOf(uint32_t item_id) { return static_cast<ItemKind>(item_id >> 29); }

}  // namespace tallyo
