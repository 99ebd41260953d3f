// Where the golf screen's stylus areas lie that are no button of their
// own: parts of the info bar and the about box (golf_layout.cpp places the
// buttons).
#pragma once

// Left and top inside, right and bottom outside.
struct HitRect {
  int left, top, right, bottom;
};

// The swing button on the info bar: arms the swing and disarms it.
inline constexpr HitRect kSwingButtonArea = {162, 295, 187, 320};
// The club label at the info bar's left: shows and hides the club and spin buttons.
inline constexpr HitRect kClubLabelArea = {10, 295, 45, 320};
// The about box: a tap inside it closes it.
inline constexpr HitRect kAboutBoxArea = {40, 62, 199, 257};
