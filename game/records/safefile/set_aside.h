// A damaged record file is never deleted: it is moved aside under a dated
// name beside it, so that a fresh one can take its place and the old bytes
// stay for whoever wants them back.
#pragma once

#include <string>

#include "platform/ce/types.h"

// Renames `path` to path + ".damaged-YYYYMMDD-HHMMSS" (UTC; "-2", "-3" ...
// added when that name is taken). 1 moved (*aside names it when given);
// 0 when it could not be moved (the file stays where it was).
int SetAsideDamagedFile(const ce::WCHAR* path, std::u16string* aside);
