// The swing meter window, class "Orvane_Swing_Control": registered and
// created here; what it draws and how it reacts come from the swing input,
// which plugs its procedure in.
#pragma once

#include "game/media/picture/gdi_bitmap.h"
#include "game/screens/controls/image_button.h"
#include "platform/ce/window/window.h"

inline constexpr const ce::WCHAR* kSwingClassName = u"Orvane_Swing_Control";
inline constexpr uint32_t kSwingImageList = 99;
inline constexpr uint32_t kSwingPictureIds[4] = {0x80, 0x81, 0x3EB, 0x3EC};

// Registers the class on first use (its pictures from `imageList99` when
// given) and creates the child window at `rect`. Null on failure.
ce::HWND CreateSwingControl(ce::HINSTANCE instance, ce::HWND parent, const ce::RECT& rect, int id,
                            const ImageListSource* imageList99);
