// The window title that names whose turn it is (seen while the task bar shows).
#pragma once

#include <string>

#include "platform/ce/types.h"

// "Teeline2-<name>'s Turn", or "Teeline2-<name>' Turn" for a name ending in
// s or S. An empty or missing name leaves the title unchanged.
void SetTurnTitle(const ce::WCHAR* playerName);

// The title text for a name (empty when the title stays as it is).
std::u16string TurnTitleText(const ce::WCHAR* playerName);
