// Every title of a dialog, in the dialogs' title font within the title band, stands centred
// across the dialog, as the dialogs' one look builds it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "kivlib/kivdialogbox.h"
#include "kivlib/kivtext.h"
#include "shell/look/dialoglook.h"

namespace dravo_test {

// The number of titles checked in `dialog`.
inline int ExpectTitlesCentred(kivDialogBox& dialog, const std::string& where) {
    int checked = 0;
    kivList& texts = dialog.GetControlList(kivPlane::kTexts);
    for (int i = 0; i < texts.Size(); ++i) {
        auto* title = dynamic_cast<kivText*>(texts.At(i));
        if (!title || title->GetFontNumber() != dialoglook::kTitleFont ||
            title->GetY() >= dialoglook::kTitleBandHeight)
            continue;
        ++checked;
        const std::string what = where + ": \"" + (title->GetText() ? title->GetText() : "") + "\"";
        EXPECT_TRUE(title->GetAlignment() & ALIGN_HCENTER) << what;
        EXPECT_EQ(2 * title->GetX() + title->GetBoxWidth(), dialog.GetWidth()) << what << " off centre";
    }
    return checked;
}

// The same for every dialog among `planes` (only those shown when `shownOnly`); the number of
// titles checked.
inline int ExpectDialogTitlesCentred(kivList& planes, const std::string& where, bool shownOnly) {
    int checked = 0;
    for (int p = 0; p < planes.Size(); ++p) {
        auto* dialog = dynamic_cast<kivDialogBox*>(planes.At(p));
        if (!dialog || dialog->GetWidth() == 0 || (shownOnly && !dialog->IsShown())) continue;
        checked += ExpectTitlesCentred(*dialog, where);
    }
    return checked;
}

}  // namespace dravo_test
