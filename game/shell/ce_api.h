// The handheld services the shell is written against, gathered in one place.
#pragma once

#include "platform/ce/types.h"
#include "platform/ce/clock.h"
#include "platform/ce/msgbox.h"
#include "platform/ce/registry.h"
#include "platform/ce/text.h"
#include "platform/ce/trace.h"
#include "platform/ce/window/window.h"
#include "platform/ce/gx/gx.h"
#include "platform/ce/gdi/gdi.h"
