// The pictures and the sound of the two end-of-round dialogs, made by the
// asset pipeline into the data file's congratulation block: an image list
// the dialogs take their pictures from by identifier (the closing picture,
// the two looks of the button under the names), and the fanfare of that
// button, registered as the program's WAVE resource 142.
#pragma once

#include <cstdint>

#include "game/media/picture/gdi_bitmap.h"
#include "game/screens/controls/image_button.h"

inline constexpr uint32_t kRoundEndPicture = 112;
inline constexpr uint32_t kNamesButtonPicture = 113;
inline constexpr uint32_t kNamesButtonPressedPicture = 114;
inline constexpr unsigned kFanfareWave = 142;

struct RoundPictures {
  GdiBitmap end, button, buttonPressed;  // empty when the data file lacks them
};

// Reads the block; what it lacks stays empty (the dialogs then show black
// and a plain button). Registers WAVE 142 the first time it is found.
void LoadRoundPictures(RoundPictures* pictures);
void ReleaseRoundPictures(RoundPictures* pictures);
// The image list's look-up for ImageListSource: null for an identifier it
// does not hold or a picture that did not load.
GdiBitmap* FindRoundPicture(const void* pictures, uint32_t id);
