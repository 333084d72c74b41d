// The dialogs' one look: the title, rules, button rows and help box every dialog builds alike,
// by the sizes and fonts of dialogmetrics.h.
#pragma once

#include <cstdint>

#include "kivlib/kivplane.h"
#include "kivlib/kivtext.h"
#include "kivlib/stringlookup.h"
#include "shell/helpgroupbox.h"
#include "shell/look/dialogmetrics.h"
#include "shell/look/picturenumbers.h"

namespace dialoglook {

// The dialog's title, centred in its title band across the dialog's width.
inline kivText* AddTitle(kivPlane& dialog, int32_t id, const char* text, int32_t priority = 2) {
    return dialog.AddText(nullptr, id, text ? text : "", kTitleFont, dialog.GetWidth() - 2 * kTitleInset,
                          kTitleBandHeight - 1, kTitleInset, 1, priority, ALIGN_HCENTER | ALIGN_VCENTER, -1);
}

// Centres a title across the dialog again, after its picture has changed width.
inline void CentreTitle(kivPlane& dialog, kivText& title) {
    title.SetX(kTitleInset);
    title.SetWidth(dialog.GetWidth() - 2 * kTitleInset);
}

// A push button with the dialogs' caption fonts.
inline kivButton* AddPushButton(kivPlane& dialog, int32_t id, int32_t picture, int32_t x, int32_t y,
                                const char* caption, char key = 0, int32_t priority = 2) {
    return dialog.AddButton(nullptr, id, picture, x, y, priority, caption, kButtonFont, kButtonPressedFont,
                            kButtonDisabledFont, -1, key);
}

// A group's frame in the rule colour, with its title (or none) in the heading font.
inline void AddGroupFrame(kivPlane& dialog, const char* title, int32_t x, int32_t y, int32_t width,
                          int32_t height, int32_t font = kHeadingFont) {
    dialog.AddGroupBox(nullptr, -1, title, font, width, height, x, y, 1, kRuleRed, kRuleGreen, kRuleBlue,
                       kRuleRed, kRuleGreen, kRuleBlue, false);
}

// The buttons of a dialog that applies its choices: OK, Cancel and Apply (ids 0, 1 and 2) in a
// row from x.
constexpr int32_t kOkButtonId = 0;
constexpr int32_t kCancelButtonId = 1;
constexpr int32_t kApplyButtonId = 2;
inline void AddOkCancelApply(kivPlane& dialog, int32_t x, int32_t y) {
    const char* const captions[] = {"SID_GENERIC_OK", "SID_GENERIC_CANCEL", "SID_GENERIC_APPLY"};
    const char keys[] = {kKeyEnter, kKeyEscape, 0};
    for (int32_t id = kOkButtonId; id <= kApplyButtonId; ++id)
        AddPushButton(dialog, id, id == kOkButtonId ? pictures::kOkButton : pictures::kPushButton,
                      x + kButtonStep * id, y, GetString(captions[id]), keys[id]);
}

// What those three buttons do: OK applies and closes, Cancel closes, Apply applies (told that
// it was the Apply button). False for any other button.
template <class Apply, class Close>
bool OnOkCancelApply(int32_t id, Apply apply, Close close) {
    switch (id) {
        case kOkButtonId:
            apply(false);
            close();
            return true;
        case kCancelButtonId:
            close();
            return true;
        case kApplyButtonId:
            apply(true);
            return true;
        default:
            return false;
    }
}

// The dialogs' scrolling lists in the row fonts: six rows on kListOfSix or four on kListOfFour,
// each with its arrows, thumb and rows in the same places. box may be null for a plain list.
inline kivListBox* AddSixRowList(kivPlane& dialog, kivListBox* box, int32_t id, int32_t x, int32_t y,
                                 int32_t priority) {
    return dialog.AddListBox(box, id, pictures::kListOfSix, x, y, priority, 0, pictures::kArrowDown, 211, 108,
                             pictures::kArrowUp, 211, 22, pictures::kThumbVertical, 210, 38, 88, 210, 39, 16,
                             67, 7, 24, 200, 16, 6, kRowFont, kRowSelectedFont, kRowDisabledFont, 0, 0, 0,
                             pictures::kListSelection);
}
inline kivListBox* AddFourRowList(kivPlane& dialog, kivListBox* box, int32_t id, int32_t x, int32_t y,
                                  int32_t priority) {
    return dialog.AddListBox(box, id, pictures::kListOfFour, x, y, priority, 0, pictures::kArrowDown, 211, 76,
                             pictures::kArrowUp, 211, 5, pictures::kThumbVertical, 210, 20, 58, 210, 21, 16,
                             62, 7, 24, 200, 16, 4, kRowFont, kRowSelectedFont, kRowDisabledFont, 0, 0, 0,
                             pictures::kListSelection);
}

// The framed help box whose text follows the pointer, with its text inset by the margin.
inline void SetupHelpBox(HelpGroupBox& box, int32_t x, int32_t y, int32_t width, int32_t height) {
    box.Setup(x, y, 1, width, height, kRuleRed, kRuleGreen, kRuleBlue, kRuleRed, kRuleGreen, kRuleBlue,
              GetString("SID_GENERIC_HELP"), kHeadingFont, kMargin, kMargin, width - 2 * kMargin + 6,
              height - kMargin - 3, kHelpFont, false, -1);
}

}  // namespace dialoglook
