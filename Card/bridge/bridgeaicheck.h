// The computer player's invariant reports: the text is logged through Assert and the
// operation carries on with its fallback.
#pragma once

#include "kivlib/platform/kivassert.h"

// True when `condition` holds; otherwise reports `text` and answers false.
#define BRIDGE_CHECK(condition, text) ((condition) ? true : (Assert(text, __FILE__, __LINE__), false))
