/*
 * Keeps the window's size and full-screen flag under one registry key: LoadWindowSettings reads
 * the three numbers and vets them, and SaveWindowSettings writes them back. When the key cannot be
 * opened or created, the defaults stand or nothing is written, with no error reported.
 */
#include "platform/sdl/window_settings.h"

#include "platform/ce/registry.h"
#include "platform/sdl/window_fit.h"

namespace ce::sdl {

namespace {
constexpr const char16_t* kKey = u"Software\\Platform\\Window";
// Larger than any screen this runs on; a value past it was not written here.
constexpr int kLargestSide = 16384;

// True only for a value that exists, is a DWORD and fills exactly four bytes.
bool ReadNumber(HKEY key, LPCWSTR name, DWORD* out) {
  DWORD type = 0, size = sizeof(DWORD);
  return RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(out), &size) == ERROR_SUCCESS &&
         type == REG_DWORD && size == sizeof(DWORD);
}

void WriteNumber(HKEY key, LPCWSTR name, DWORD value) {
  RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}
}  // namespace

WindowSettings LoadWindowSettings() {
  WindowSettings s;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return s;
  DWORD w = 0, h = 0, full = 0;
  // Width and height are taken together or not at all: a stored 200 x 400 fails the 240 minimum,
  // so both stay 0.
  if (ReadNumber(key, u"Width", &w) && ReadNumber(key, u"Height", &h) && w >= DWORD(kScreenW) &&
      h >= DWORD(kScreenH) && w <= DWORD(kLargestSide) && h <= DWORD(kLargestSide)) {
    s.width = int(w);
    s.height = int(h);
  }
  // Read apart from the size, so full screen is still honoured when the size was rejected.
  if (ReadNumber(key, u"FullScreen", &full)) s.fullScreen = full != 0;
  RegCloseKey(key);
  return s;
}

void SaveWindowSettings(const WindowSettings& s) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, kKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return;
  WriteNumber(key, u"Width", DWORD(s.width));
  WriteNumber(key, u"Height", DWORD(s.height));
  WriteNumber(key, u"FullScreen", s.fullScreen ? 1 : 0);
  RegCloseKey(key);
}

}  // namespace ce::sdl
