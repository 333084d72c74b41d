/*
 * Builds the chooser's controls, fills its lists from the shell and hands the selected rows back
 * to the shell. Init creates each list only when that choice is offered, and the other methods
 * look the controls up by id, so a missing list stands for a choice that is not offered. Moving
 * through a list changes only its preview; ApplyChanges alone writes to the shell, saves the
 * player and then tells the room. The rows carry the number or design they stand for, so selecting
 * and storing do not depend on a row's position.
 */
#include "shell/cardsdialog.h"

#include "kivlib/kivbutton.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/shell.h"

namespace {

using namespace dialoglook;

// The room's own card back hides the player's choice of back.
bool OffersCardBacks() {
    // With no current room nothing overrides the player's back, so the choice is offered.
    Room* room = CurrentRoom();
    return !room || room->GetRoomCardBack() == 0;
}

bool OffersCardFronts() {
    return GetShell() && GetShell()->HasCardChoices();
}

template <class Row>
Row* SelectedRow(kivListBox* list) {
    // The cast also gives null for a null item or a row of another type, so callers need a single
    // test.
    return list ? dynamic_cast<Row*>(list->GetItem(list->GetSelection())) : nullptr;
}

// Selects the first enabled row the test accepts; a choice the player can no longer have is
// left unselected rather than warned about.
template <class Row, class Accept>
void SelectRow(kivListBox* list, Accept accept) {
    // The list is tested in the loop condition, so a null list ends the search before GetNumItems
    // is called.
    for (int32_t i = 0; list && i < list->GetNumItems(); ++i) {
        auto* row = dynamic_cast<Row*>(list->GetItem(i));
        if (!row || !accept(*row)) continue;
        // The search ends at the first accepted row even when it is disabled; the list's selection
        // then stays as it was.
        if (row->IsEnabled()) list->SetSelection(i, true);
        return;
    }
}

}  // namespace

CardsDialog::CardsDialog() : kivDialogBox(true, nullptr) {
    SetPicture(pictures::kCardsDialogFrame, 0);
}

CardsDialog::~CardsDialog() {
    // The help box calls back into this dialog through a captured pointer, so it is deleted here,
    // while the dialog's own members still exist.
    delete m_poHelpBox;
    m_poHelpBox = nullptr;
}

void CardsDialog::Init() {
    Shell* shell = GetShell();
    AddTitle(*this, 0, "Cards");
    AddHorizontalRule(3, 337, 433);
    AddOkCancelApply(*this, 164, 347);

    // The list made here doubles as the flag for this section: ShowValues fills and selects only
    // when GetListBox finds it.
    if (OffersCardBacks()) {
        AddText(nullptr, -1, GetString("SID_SHELL_CARDBACKS_COLON"), kHeadingFont, 200, 20, 12, 165, 3,
                ALIGN_LEFT | ALIGN_TOP, -1);
        kivListBox* backs = AddSixRowList(*this, nullptr, CD_LIST_BACKS, 6, 163, 2);
        backs->SetDisabledItemMessage(GetString("SID_SHELL_REWARDS_CARDBACKS_UNAVAILABLE"),
                                      GetString("SID_SHELL_REWARDS_WARNING"));
        AddView(nullptr, CD_PREVIEW_BACK, shell ? shell->GetCardBack() : 0, 260, 110, 1, 0, 255, false);
    }
    if (OffersCardFronts()) {
        Room* room = CurrentRoom();
        AddView(nullptr, CD_PREVIEW_FRONT, 0, 340, 110, 1, 0, 255, false);
        // The view is created with picture 0 and gets its real picture through ShowFrontPreview,
        // so that the cel is chosen in one place.
        ShowFrontPreview(room ? room->GetCardFrontPicture() : 0);
        AddText(nullptr, -1, GetString("SID_SHELL_CARDFRONTS_COLON"), kHeadingFont, 200, 20, 12, 42, 3,
                ALIGN_LEFT | ALIGN_TOP, -1);
        kivListBox* fronts = AddFourRowList(*this, nullptr, CD_LIST_FRONTS, 6, 40, 2);
        fronts->SetDisabledItemMessage(GetString("SID_SHELL_REWARDS_CARDFRONTS_UNAVAILABLE"),
                                       GetString("SID_SHELL_REWARDS_WARNING"));
    }

    // Created on the first Init only; a later Init reuses the same box and just shows it again.
    if (!m_poHelpBox) {
        m_poHelpBox = new HelpGroupBox([this](kivEvent& event) { return GetRolloverHelpKey(event); });
        m_poHelpBox->SetPlane(this);
        SetupHelpBox(*m_poHelpBox, 247, 237, 184, 94);
    }
    m_poHelpBox->Show();

    // Comes last because it works only on lists that already exist.
    ShowValues();
}

void CardsDialog::ShowFrontPreview(int32_t picture) {
    kivView* preview = GetView(CD_PREVIEW_FRONT);
    if (!preview) return;
    preview->SetView(picture);
    // Other pictures keep the cel that SetView leaves them with.
    if (!Shell::IsCardBackPicture(picture)) return;
    const int32_t last = preview->GetLastCel();
    // The cel is the smaller of the last cel and 51: a picture ending at cel 60 shows 51, one
    // ending at cel 12 shows 12.
    preview->SetCel(last < kCardFrontPreviewCel ? last : kCardFrontPreviewCel);
}

// Each list is filled before its selection is made, since selecting searches the rows just added.
void CardsDialog::ShowValues() {
    if (GetListBox(CD_LIST_BACKS)) {
        FillCardBacks();
        SelectCurrentCardBack();
    }
    if (GetListBox(CD_LIST_FRONTS)) {
        FillCardFronts();
        SelectCurrentCardFront();
    }
}

void CardsDialog::FillCardBacks() {
    kivListBox* list = GetListBox(CD_LIST_BACKS);
    Shell* shell = GetShell();
    if (!list || !shell) return;
    list->RemoveAllItems();
    for (int i = 0; i < shell->GetNumCardBacks(); ++i) {
        // Two keys are in play: the index i finds the number and the availability, while the
        // number finds the name. The row keeps the number, because GetCardBack and SetCardBack
        // work with it.
        const int32_t number = shell->GetCardBackNumber(i);
        const char* name = shell->GetCardBackName(number);
        kivListBoxItem* row = list->AddItem(new CardBacksListText(number), name ? name : "", -1, 0);
        row->SetEnabled(shell->IsCardBackAvailable(i));
    }
    // Sorting may move rows away from their loop index, so the current back is later found by its
    // stored number.
    list->SortItems();
}

void CardsDialog::FillCardFronts() {
    kivListBox* list = GetListBox(CD_LIST_FRONTS);
    Shell* shell = GetShell();
    if (!list || !shell) return;
    list->RemoveAllItems();
    // For fronts the design index serves as the only key: for the name, the availability and the
    // value kept in the row.
    for (int design = 0; design < shell->GetNumCardFronts(); ++design) {
        const char* name = shell->GetCardFrontName(design);
        kivListBoxItem* row = list->AddItem(new CardFrontsListText(design), name ? name : "", -1, 0);
        row->SetEnabled(shell->IsCardFrontAvailable(design));
    }
    list->SortItems();
}

void CardsDialog::SelectCurrentCardBack() {
    if (Shell* shell = GetShell()) {
        const int32_t back = shell->GetCardBack();
        SelectRow<CardBacksListText>(GetListBox(CD_LIST_BACKS),
                                     [back](const CardBacksListText& row) { return row.m_nNumber == back; });
    }
}

void CardsDialog::SelectCurrentCardFront() {
    Shell* shell = GetShell();
    Player* player = shell ? shell->GetCurrentPlayer() : nullptr;
    // Without a signed-in player no design is selected, though the list is still filled.
    if (!player || player->IsEmpty()) return;
    const int32_t design = shell->GetCardFront();
    SelectRow<CardFrontsListText>(GetListBox(CD_LIST_FRONTS), [design](const CardFrontsListText& row) {
        return row.m_nDesign == design;
    });
}

void CardsDialog::OnScrollBoxChanged(int32_t id) {
    Shell* shell = GetShell();
    if (!shell) return;
    if (id == CD_LIST_BACKS) {
        auto* row = SelectedRow<CardBacksListText>(GetListBox(CD_LIST_BACKS));
        kivView* preview = GetView(CD_PREVIEW_BACK);
        if (row && preview) preview->SetView(row->m_nNumber);
    } else if (id == CD_LIST_FRONTS && OffersCardFronts()) {
        // The picture is the current room's base plus the design's offset; a base of 1000 and an
        // offset of 20 show picture 1020.
        if (auto* row = SelectedRow<CardFrontsListText>(GetListBox(CD_LIST_FRONTS)))
            ShowFrontPreview(shell->GetCurrentRoomCardFrontBase() +
                             shell->GetCardFrontOffset(row->m_nDesign));
    }
}

void CardsDialog::ApplyChanges() {
    Shell* shell = GetShell();
    Player* player = shell ? shell->GetCurrentPlayer() : nullptr;
    // Without a signed-in player nothing is stored, saved or redrawn.
    if (!player || player->IsEmpty()) return;
    if (auto* back = SelectedRow<CardBacksListText>(GetListBox(CD_LIST_BACKS)))
        shell->SetCardBack(back->m_nNumber);
    if (OffersCardFronts())
        if (auto* front = SelectedRow<CardFrontsListText>(GetListBox(CD_LIST_FRONTS)))
            shell->SetCardFront(front->m_nDesign);
    // One save after both setters covers both choices; the room is told afterwards, when the new
    // designs are already set.
    shell->SaveCurrentPlayer();
    if (Room* room = shell->GetCurrentRoom()) room->OnCardDesignChanged();
}

const char* CardsDialog::GetRolloverHelpKey(kivEvent& event) {
    kivListBox* list = GetListBox(CD_LIST_BACKS);
    Shell* shell = GetShell();
    const bool collection = !shell || shell->UsesCollectionHelpTexts();
    // The help key is looked up from pairs of control and key. The list's entry is null when the
    // backs are not offered, and without a shell the collection text is used.
    return FindRolloverHelp(
        {
            {GetButton(CD_BUTTON_OK), "SID_SHELL_CARDBACKS_ROLLOVER1"},
            {GetButton(CD_BUTTON_CANCEL), "SID_SHELL_CARDBACKS_ROLLOVER2"},
            {GetButton(CD_BUTTON_APPLY), "SID_SHELL_CARDBACKS_ROLLOVER3"},
            {list ? static_cast<kivFeature*>(list->GetBackground()) : nullptr,
             collection ? "SID_SHELL_CARDBACKS_ROLLOVER4_COLLECTION"
                        : "SID_SHELL_CARDBACKS_ROLLOVER4_STANDALONE"},
        },
        event);
}

void CardsDialog::Close() {
    // A current room closes the dialog itself; the dialog disposes of itself only when there is
    // none.
    if (Room* room = CurrentRoom())
        room->CloseCardsDialog();
    else
        Dispose();
}

void CardsDialog::OnButtonClicked(int32_t id) {
    // Other numbers stay with the dialog: the room would hand them to its table's buttons.
    OnOkCancelApply(
        id, [this](bool) { ApplyChanges(); }, [this] { Close(); });
}
