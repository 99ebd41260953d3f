// QueryCourseFile: what the screens show of one course file without making
// it the current course (its pictures, long name, par and number).
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/media/picture/gdi_bitmap.h"
#include "platform/ce/types.h"

// Fills every output that is given (null outputs are skipped): picture from
// "LOGO", picturePair from "LOGF" masked by "LOGM", the long name (cap
// characters in *nameChars on entry, the length on return), the par and the
// course number. 0 as soon as a needed chunk is missing or a picture cannot
// be built (bitmaps built so far are released), 1 otherwise.
int QueryCourseFile(const ce::WCHAR* path, ce::HDC dc, GdiBitmap* picture, GdiBitmap* picturePair, ce::WCHAR* longName,
                    uint32_t* nameChars, uint32_t* par, uint32_t* number);
