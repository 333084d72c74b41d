// The card chooser: the card back (unless the room has its own) and the card-face design (when
// the product offers designs), each with a preview. OK and Apply store the choices in the
// signed-in player's profile and redraw the table's cards.
#pragma once

#include <cstdint>

#include "kivlib/kivdialogbox.h"
#include "kivlib/kivlistbox.h"
#include "shell/helpgroupbox.h"

class CardsDialog;
class kivEvent;

enum : int32_t {
    CD_BUTTON_OK = 0,
    CD_BUTTON_CANCEL = 1,
    CD_BUTTON_APPLY = 2,
    CD_LIST_BACKS = 0,
    CD_LIST_FRONTS = 1,
    CD_PREVIEW_BACK = 0,
    CD_PREVIEW_FRONT = 1,
};

// The face a design's preview shows: the ace of spades of a face set.
constexpr int32_t kCardFrontPreviewCel = 51;

// A card-back row: the back's picture number.
class CardBacksListText : public kivListBoxItem {
public:
    explicit CardBacksListText(int32_t number) : m_nNumber(number) {}
    int32_t m_nNumber;
};

// A card-face row: the design's index.
class CardFrontsListText : public kivListBoxItem {
public:
    explicit CardFrontsListText(int32_t design) : m_nDesign(design) {}
    int32_t m_nDesign;
};

class CardsDialog : public kivDialogBox {
public:
    CardsDialog();
    ~CardsDialog() override;

    void Init() override;
    void ShowValues();
    void FillCardBacks();
    void FillCardFronts();
    void SelectCurrentCardBack();
    void SelectCurrentCardFront();
    // Stores the selected back and design (a list without a selection changes nothing), saves
    // the player and lets the room redraw its cards.
    void ApplyChanges();
    void OnButtonClicked(int32_t id) override;
    void OnScrollBoxChanged(int32_t id) override;
    const char* GetRolloverHelpKey(kivEvent& event);
    HelpGroupBox* GetHelpBox() const { return m_poHelpBox; }

private:
    // The preview of a card-face picture: the ace of spades, or the last frame of a shorter one.
    void ShowFrontPreview(int32_t picture);
    void Close();

    HelpGroupBox* m_poHelpBox = nullptr;
};
