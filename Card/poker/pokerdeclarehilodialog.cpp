/*
 * Keeps the declaration, the chosen split and the marked buttons in step with each other. Open
 * sets which splits can be chosen and then clicks the default's button, so a default and a press
 * by the player take the same path through Declare. Declare marks the buttons, stores the choice
 * and, when hands are shown, has the seat name the matching hand values. Close reports through the
 * room's dialog result, which Open has cleared.
 */
#include "Card/poker/pokerdeclarehilodialog.h"

#include "Card/poker/pokerpictures.h"
#include "Card/poker/pokerroom.h"
#include "Card/poker/pokerseatdisplay.h"
#include "Card/poker/pokertable.h"
#include "Card/poker/pokertabledisplay.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"

namespace pokerdeclare_detail {

struct Place {
    int x, y, width;
    const char* key;
    char hotKey, altHotKey;
};

// Entry i belongs to choice i + 1, the number passed to the button that Init builds from it.
constexpr Place kPlaces[PokerDeclareHiLoDialog::kChoices] = {
    {9, 31, 50, "SID_POKER_DECLARE_HIGH", '1', 'h'},
    {9, 51, 50, "SID_POKER_DECLARE_LOW", '2', 'l'},
    {9, 71, 80, "SID_POKER_DECLARE_BOTH", '3', 'p'},
    {33, 168, 15, nullptr, '4', 'c'},
    {104, 168, 15, nullptr, '5', 'r'},
};

}  // namespace pokerdeclare_detail

void PokerDeclareButton::Click() {
    owner->Declare(shChoice);
}

// Passes the press on to the split's choice button, so that picture and button both end in
// Declare. Only choices 4 and 5 have a picture.
void PokerDeclareButton2::Click() {
    if (shChoice != 4 && shChoice != 5) {
        KIV_ASSERT(0);
        return;
    }
    owner->GetDeclareButton(shChoice)->Click();
}

void PokerDeclareOKButton::Click() {
    owner->Close();
}

void PokerDeclareHiLoDialog::Init() {
    AddTitle("SID_POKER_DECLARE");
    for (int i = 0; i < kChoices; ++i) {
        const auto& place = pokerdeclare_detail::kPlaces[i];
        // The two split choices carry no label: their pictures above name them.
        pDeclareButtons[i] = static_cast<PokerDeclareButton*>(
            AddChoiceButton(new PokerDeclareButton(this, int16_t(i + 1)), POKER_CHOICE_BUTTON, place.x,
                            place.y, place.key ? place.width + 60 : place.width,
                            place.key ? GetString(place.key) : nullptr, place.hotKey, place.altHotKey));
    }
    pSplitButtons[0] = static_cast<PokerDeclareButton2*>(AddButton(
        new PokerDeclareButton2(this, 4), -1, POKER_FIRST_SPLIT, 25, 101, 1, nullptr, -1, -1, -1, -1, 0));
    pSplitButtons[1] = static_cast<PokerDeclareButton2*>(AddButton(
        new PokerDeclareButton2(this, 5), -1, POKER_SECOND_SPLIT, 81, 128, 1, nullptr, -1, -1, -1, -1, 0));
    // The frames have no place of their own yet; Open moves them around the suggested buttons or
    // hides them.
    for (kivView*& frame : pHintFrames) {
        frame = AddView(nullptr, -1, POKER_CHOICE_FRAME, 0, 0, 2, 0, 255, false);
        frame->Hide();
    }
    pOKButton = static_cast<PokerDeclareOKButton*>(AddDialogButton(
        new PokerDeclareOKButton(this), "SID_GENERIC_OK", pictures::kOkButton, 53, 196, 'o', kEnter));
    pOKButton->Show();
}

// The seat, the hand values and the split must all be stored before the default is clicked,
// because that click runs Declare, which reads them at once.
void PokerDeclareHiLoDialog::Open(int16_t shDefault, int16_t shHiLoStatus, bool bShowHandsIn, int nHandSeatIn,
                                  const PokerHandValue values[kValues]) {
    KIV_ASSERT(shDefault >= 0);
    KIV_ASSERT(shDefault <= 5);
    KIV_ASSERT(shHiLoStatus >= 1);
    KIV_ASSERT(shHiLoStatus <= 3);
    nHandSeat = nHandSeatIn;
    bShowHands = bShowHandsIn;
    for (int i = 0; i < kValues; ++i) handValues[i] = values[i];
    bool possible[2] = {true, true};
    // With only one split possible, shSplit is set to it, so that choosing both ways cannot fall
    // back on the other one. With both possible the first split is the start value.
    if (shHiLoStatus == 1) {
        KIV_ASSERT(shDefault != 5);
        possible[1] = false;
        shSplit = 1;
    } else if (shHiLoStatus == 2) {
        KIV_ASSERT(shDefault != 4);
        possible[0] = false;
        shSplit = 2;
    } else {
        shSplit = 1;
    }
    for (int split = 0; split < 2; ++split) {
        pDeclareButtons[3 + split]->SetEnabled(possible[split]);
        pSplitButtons[split]->SetEnabled(possible[split]);
        const int cel = possible[split] ? 1 : 0;
        pSplitButtons[split]->SetStateCels(cel, cel, cel, cel);
    }
    // A default of 0 suggests nothing: high is chosen so that a declaration exists, but no hint
    // frame is shown.
    if (shDefault < 1 || shDefault > 5) {
        pDeclareButtons[0]->Click();
        pHintFrames[0]->Hide();
        pHintFrames[1]->Hide();
    } else if (shDefault <= 3) {
        pDeclareButtons[shDefault - 1]->Click();
        FrameAround(pHintFrames[0], pDeclareButtons[shDefault - 1]);
        pHintFrames[1]->Hide();
    } else {
        // A default of 4 or 5 means both ways with a given split, so two buttons are framed:
        // number 3 for both ways and the split's own.
        pDeclareButtons[shDefault - 1]->Click();
        FrameAround(pHintFrames[0], pDeclareButtons[2]);
        FrameAround(pHintFrames[1], pDeclareButtons[shDefault - 1]);
    }
    GetRoom().GetHooks().anDialogResult[PokerRoomHooks::DECLARE_DIALOG] = 0;
    Show();
}

void PokerDeclareHiLoDialog::FrameAround(kivView* frame, kivButton* button) {
    frame->SetPosition(button->GetX() - 2, button->GetY() - 2);
    frame->Show();
}

// The results are numbers from 1 to 6, one above the index into handValues. Choice 3 with split 2
// gives 5 and 6, so handValues[4] and handValues[5] are named; choice 2 gives 0 and 2, which hides
// the first line.
void PokerDeclareHiLoDialog::GetShownValues(int16_t choice, int16_t split, int* first, int* second) {
    *first = 0;
    *second = 0;
    switch (choice) {
        case 1:
            *first = 1;
            break;
        case 2:
            *second = 2;
            break;
        case 3:
            *first = split == 2 ? 5 : 3;
            *second = split == 2 ? 6 : 4;
            break;
        case 4:
            *first = 3;
            *second = 4;
            break;
        case 5:
            *first = 5;
            *second = 6;
            break;
        default:
            break;
    }
}

// Clears the marks of the whole group before setting new ones, since both ways marks two buttons
// at once. Invalid choices return before anything has changed.
void PokerDeclareHiLoDialog::Declare(int16_t choice) {
    if (choice < 1 || choice > kChoices) {
        KIV_ASSERT(0);
        return;
    }
    if (choice == 3 && shSplit != 1 && shSplit != 2) {
        KIV_ASSERT(0);
        return;
    }
    for (int i = 0; i < kChoices; ++i) ShowPlain(pDeclareButtons[i]);
    ShowChosen(pDeclareButtons[choice - 1]);
    if (choice <= 3) {
        shDeclare = choice;
        // Both ways keeps the split chosen, marked on its own button.
        if (choice == 3) ShowChosen(pDeclareButtons[shSplit == 2 ? 4 : 3]);
    } else {
        // Choosing a split implies both ways, so the declaration becomes 3 and the split is the
        // choice less 3: choice 5 gives split 2.
        shDeclare = 3;
        shSplit = int16_t(choice - 3);
        ShowChosen(pDeclareButtons[2]);
    }
    int first = 0, second = 0;
    GetShownValues(choice, shSplit, &first, &second);
    if (bShowHands) ShowHandNames(first, second);
}

// A zero hides its line, so names left from an earlier choice disappear. Without a table, or with
// a seat outside 0 to 7, nothing is touched.
void PokerDeclareHiLoDialog::ShowHandNames(int first, int second) {
    PokerTable* table = GetRoom().GetTable();
    if (!table || nHandSeat < 0 || nHandSeat > 7) return;
    PokerSeatDisplay& seat = table->GetDisplay().GetSeat(nHandSeat);
    if (first)
        seat.ShowHandCategory(handValues[first - 1]);
    else
        seat.HideHandName();
    if (second)
        seat.ShowSecondHandName(handValues[second - 1]);
    else
        seat.HideSecondHandName();
}

void PokerDeclareHiLoDialog::Close() {
    Hide();
    GetRoom().GetHooks().anDialogResult[PokerRoomHooks::DECLARE_DIALOG] = PokerRoomHooks::RESULT_OK;
}
