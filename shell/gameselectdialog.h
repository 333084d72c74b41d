// A small modal choice between two or three game variants, with OK and Cancel.
#pragma once

#include <cstdint>

#include "kivlib/kivdialogbox.h"

class GameSelectDialog : public kivDialogBox {
public:
    // Modal, over the shell's main plane, on its background picture.
    GameSelectDialog();

    void SetHeading(const char* text);
    void SetupTwoChoices(const char* heading, const char* choice1, const char* choice2);
    void SetupThreeChoices(const char* heading, const char* choice1, const char* choice2,
                           const char* choice3);
    // The number (1 to 3) of the first selected choice; -1 when none is.
    int GetChoice();
    // OK and Cancel both close the dialog; the caller reads the choice.
    void OnButtonClicked(int32_t id) override;

private:
    void SetupChoices(const char* heading, const char* const* choices, const int32_t* ys, int count);
};
