/*
 * Builds a saved game's one-line description from the save date, the next hole and that hole's
 * par, written into out with room for cap characters.
 */
#include "game/records/resume/resume_description.h"

#include "platform/ce/text.h"

void FormatResumeDescription(ce::WCHAR* out, size_t cap, const ce::SYSTEMTIME& date, uint32_t nextHole, uint32_t par) {
  static const ce::WCHAR* const kMonths[12] = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                               u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
  // A month outside 1-12 leaves its name out, giving "14,2002 Hole 5/Par 4".
  const ce::WCHAR* month = date.wMonth >= 1 && date.wMonth <= 12 ? kMonths[date.wMonth - 1] : u"";
  ce::FormatW(out, cap, u"%s%d,%d Hole %d/Par %d", month, int(date.wDay), int(date.wYear), int(nextHole), int(par));
}
