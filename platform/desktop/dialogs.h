// Message boxes and modeless dialogs of the desktop programs. In a window
// session they are GTK 3 windows; headless (TEEL_HEADLESS=1, or no display)
// a message box takes its answer from the script (TEEL_SCRIPT, `answer`
// lines, in order) or else its first button, and a modeless dialog is only
// traced. Every box, answer and dialog goes to the trace.
#pragma once

#include "platform/ce/msgbox.h"
#include "platform/ce/types.h"

namespace desk {

// Chooses GTK or headless once (installs ce::MessageBoxW's handler, so
// desktop programs call ce::MessageBoxW as usual). True when windows show.
bool StartDialogs();
bool DialogsVisible();

// A modeless dialog showing a caption and a text, without buttons; it
// stays until hidden. Returns null when it cannot be shown.
struct ModelessDialog;
ModelessDialog* ShowModelessDialog(ce::LPCWSTR caption, ce::LPCWSTR text);
void HideModelessDialog(ModelessDialog* dialog);
// Lets shown dialogs draw; desktop programs call it between long steps.
void PumpDialogs();

}  // namespace desk
