// Whether a text feature shows all of its wrapped lines: a box drops the lines that do not fit.
#pragma once

#include <gtest/gtest.h>

#include "kivlib/kivtext.h"

namespace dravo_test {

inline testing::AssertionResult ShowsWhole(kivText* text) {
    if (!text) return testing::AssertionFailure() << "no text";
    const int need = text->CountWrappedLines() * text->GetLineHeight();
    if (need <= text->GetHeight()) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "cut off (" << need << " of " << text->GetHeight() << " pixels high): " << text->GetText();
}

}  // namespace dravo_test
