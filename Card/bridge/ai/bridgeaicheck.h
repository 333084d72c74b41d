// The computer player's invariant reports: the text is logged through Assert and the
// operation carries on with its fallback.
#pragma once

#include "kivlib/platform/kivassert.h"

// True when `condition` holds; otherwise reports `text` and answers false.
#define BRIDGE_CHECK(condition, text) ((condition) ? true : (Assert(text, __FILE__, __LINE__), false))

// A line's rule reached with another own line reports the comparison and goes on.
#define BRIDGE_CHECK_LINE(situation, name) \
    BRIDGE_CHECK((situation).m_nLineCode == LINE_##name, "bsaycpaias.m_nLineCode == LINE_" #name)
