/*
 * Every dialog call here does nothing: StartDialogs and DialogsVisible report false,
 * ShowModelessDialog returns null.
 */
#include "platform/desktop/dialogs.h"
namespace desk {
bool StartDialogs() { return false; }
bool DialogsVisible() { return false; }
ModelessDialog* ShowModelessDialog(ce::LPCWSTR, ce::LPCWSTR) { return nullptr; }
void HideModelessDialog(ModelessDialog*) {}
void PumpDialogs() {}
}  // namespace desk
