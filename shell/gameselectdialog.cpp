/*
 * Builds a small modal dialog of two or three radio buttons with OK and Cancel, and reports which
 * choice is checked. The two setup methods differ only in the rows' heights and share one builder,
 * which numbers the choices from 1. Either button just disposes of the dialog, so the caller
 * learns the choice from GetChoice and not from the button pressed.
 */
#include "shell/gameselectdialog.h"

#include "kivlib/kivbutton.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"

namespace {

using namespace dialoglook;

constexpr int32_t kOkButton = 4;
constexpr int32_t kCancelButton = 5;

}  // namespace

GameSelectDialog::GameSelectDialog() : kivDialogBox(true, nullptr) {
    SetPicture(pictures::kSmallDialogFrame, 0);
}

void GameSelectDialog::SetHeading(const char* text) {
    AddTitle(*this, 0, text, 1);
}

void GameSelectDialog::SetupTwoChoices(const char* heading, const char* choice1, const char* choice2) {
    const char* choices[] = {choice1, choice2};
    const int32_t ys[] = {47, 83};
    SetupChoices(heading, choices, ys, 2);
}

void GameSelectDialog::SetupThreeChoices(const char* heading, const char* choice1, const char* choice2,
                                         const char* choice3) {
    const char* choices[] = {choice1, choice2, choice3};
    const int32_t ys[] = {40, 65, 90};
    SetupChoices(heading, choices, ys, 3);
}

void GameSelectDialog::SetupChoices(const char* heading, const char* const* choices, const int32_t* ys,
                                    int count) {
    SetHeading(heading);
    Center(0, 0);
    // The first button is added without a group, and the group it returns is passed on to the next
    // ones, so all choices end up in one group.
    kivRadioButtonGroup* group = nullptr;
    for (int i = 0; i < count; ++i)
        group = AddRadioButton(nullptr, group, i + 1, 0, pictures::kRadioButton, 42, ys[i], 3, choices[i], 31,
                               69, 66, -1, 20, 0);
    if (group) group->SelectId(1);
    // The etched rule above the buttons.
    AddHorizontalRule(3, 120, 252);
    AddButton(nullptr, kCancelButton, pictures::kPushButton, 138, 127, 2, GetString("SID_GENERIC_CANCEL"), 72,
              75, 74, -1, 27);
    AddButton(nullptr, kOkButton, pictures::kOkButton, 38, 127, 2, GetString("SID_GENERIC_OK"), 72, 75, 74,
              -1, 13);
}

// Ids are tried in ascending order over every radio group, so the lowest checked id wins: with 2
// and 3 checked in different groups, the answer is 2.
int GameSelectDialog::GetChoice() {
    kivList& groups = GetControlList(kRadioGroups);
    for (int32_t id = 1; id <= 3; ++id)
        for (int i = 0; i < groups.Size(); ++i)
            if (auto* group = dynamic_cast<kivRadioButtonGroup*>(groups.At(i)))
                for (int32_t n = 0; n < group->Size(); ++n)
                    if (kivRadioButton* button = group->GetButton(n); button && button->GetId() == id)
                        if (button->IsChecked()) return id;
    return -1;
}

void GameSelectDialog::OnButtonClicked(int32_t id) {
    Dispose();
}
