#pragma once

// All of the namespace GlobalFuncs. The overlays, which have state, are reached through
// CoreContext::busy and CoreContext::videoOverlays.

#include "core/funcs/Dates.h"
#include "core/funcs/Device.h"
#include "core/funcs/Rows.h"
#include "core/funcs/Versions.h"
#include "core/funcs/Wording.h"
