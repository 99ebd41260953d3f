/*
 * Opens nothing: each call returns 0, which reads as failure.
 */
#include "platform/desktop/shell.h"
namespace desk {
intptr_t ShellExecuteW(ce::HWND, ce::LPCWSTR, ce::LPCWSTR, ce::LPCWSTR, ce::LPCWSTR, int) { return 0; }
}  // namespace desk
