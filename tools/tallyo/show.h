// Printing what the score database holds, in plain text: ids in hex, times
// as dates.
#pragma once

#include <cstdint>

#include "scorelib/tallyo_ce.h"

namespace tallyo_tool {

void ShowAccount(TallyoDatabase db);
void ShowSections(TallyoDatabase db);
// False when the section does not exist.
bool ShowItems(TallyoDatabase db, uint16_t section_id);

// Words for a failure code of opening or synchronising.
const char* OpenFailure(int code);
const char* SyncOutcome(int code);
const char* NewsOutcome(int code);

}  // namespace tallyo_tool
