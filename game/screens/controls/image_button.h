// ImageButton: a child window of the class "Orvane_Button_Control" that shows
// pictures (GdiBitmap) with an optional 3D frame, tracks the stylus itself
// and tells its parent with WM_COMMAND when it is released over it. A
// button with several pictures lets the user pick one from a popup.
#pragma once

#include <cstdint>

#include "game/media/picture/gdi_bitmap.h"
#include "game/screens/controls/control_classes.h"
#include "platform/ce/window/window.h"

inline constexpr const ce::WCHAR* kButtonClassName = u"Orvane_Button_Control";

// state bits
inline constexpr uint32_t kButtonPressed = 1;
inline constexpr uint32_t kButtonCaptured = 0x10000;

// style bits
inline constexpr uint32_t kButtonFlat = 1;           // no 3D bevel
inline constexpr uint32_t kButtonDisabled = 2;       // flat, and no stylus input at all
inline constexpr uint32_t kButtonNoFrame = 4;        // no outer black frame
inline constexpr uint32_t kButtonToggle = 8;         // check button
inline constexpr uint32_t kButtonTwoState = 16;      // normal/pressed pictures, sized from the first
inline constexpr uint32_t kButtonPicturesById = 32;  // list entries are image-list identifiers

// Private messages: 0x402 sets the state (wParam, redraw when lParam != 0);
// 0x4C8 shows picture wParam of a multi-image button (redraw when lParam).
inline constexpr ce::UINT kButtonSetState = 0x402;
inline constexpr ce::UINT kButtonSetPicture = 0x4C8;
// Asked of the parent before a press or release while the hook flag is set
// (wParam the control id, lParam the control window); non-zero swallows it.
inline constexpr ce::UINT kButtonHookPress = 0x403;
inline constexpr ce::UINT kButtonHookRelease = 0x404;

struct ImageButton;
// Called after painting (window, DC, record) and once at destruction
// (null, null, record).
using ButtonPaintFn = void (*)(ce::HWND window, ce::HDC dc, ImageButton* button);

struct ImageButton {
  uint32_t state;
  int32_t inside;
  ce::RECT screenRect;
  uint32_t style;
  ce::HBRUSH backBrush;
  ce::HBRUSH pressedBackBrush;
  int32_t pressOffset;
  ce::HWND parent;
  ce::HWND window;
  int32_t id;
  int32_t pictureCount;
  GdiBitmap** pictures;
  int32_t currentPicture;
  ButtonPaintFn customPaint;
  ce::HINSTANCE instance;
};

// Where pictures given by identifier (style 32) come from: an image list
// and its look-up, which gives null for an identifier it does not hold.
struct ImageListSource {
  GdiBitmap* (*find)(const void* list, uint32_t id);
  const void* list;
};

// Placement: with style 16 left/top is the point and right/bottom an optional
// box size (0, 0 for none) the control is centred in, the size being the
// first picture's; otherwise a full rectangle in the parent's coordinates.
// `entries` ends with 0: GdiBitmap pointers, or identifiers with style 32.
// Null when the record or window cannot be made or an identifier is missing.
ImageButton* CreateImageButton(ce::HINSTANCE instance, ce::HWND parent, const ce::RECT& placement, int id,
                               ce::HBRUSH backBrush, ce::HBRUSH pressedBackBrush, ButtonPaintFn customPaint,
                               uint32_t style, const ImageListSource* source, const uintptr_t* entries);

// The record kept in a button window's user data (null for other windows).
ImageButton* ButtonFromWindow(ce::HWND window);

// Painting and the picker, shared by the button's procedure.
void PaintImageButton(ImageButton* button, ce::HDC dc);
bool IsMultiImage(const ImageButton* button);
// Runs the modal picker popup; the picked index becomes currentPicture.
void RunImagePicker(ImageButton* button);
