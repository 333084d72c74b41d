/*
 * Fills a chooser from the shell's backgrounds and writes the chosen number back to the current
 * player. Init builds the controls, then ShowValues fills the list and selects the player's row; a
 * selection change updates the preview and the name. Each row carries its background's number,
 * because sorting the list breaks the link between a row's place and the shell's index. The number
 * -1 stands for the random row throughout.
 */
#include "shell/backgroundsdialog.h"

#include <iterator>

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

}  // namespace

BackgroundsDialog::BackgroundsDialog() : kivDialogBox(true, nullptr) {
    SetPicture(pictures::kWideDialogFrame, 0);
}

// The help box's callback captures this dialog, so the box must go before the dialog does. If Init
// never ran, the pointer is null and the delete does nothing.
BackgroundsDialog::~BackgroundsDialog() {
    delete m_poHelpBox;
    m_poHelpBox = nullptr;
}

void BackgroundsDialog::Init() {
    Shell* shell = GetShell();
    AddTitle(*this, BGD_TEXT_TITLE, GetString("SID_SHELL_BACKGROUNDS"));
    AddHorizontalRule(3, 344, 554);
    AddOkCancelApply(*this, 284, 350);

    AddText(nullptr, -1, GetString("SID_SHELL_BACKGROUNDS_COLON"), kHeadingFont, 200, 20, 25, 58, 3,
            ALIGN_LEFT | ALIGN_TOP, -1);
    kivListBox* list = AddListBox(
        nullptr, BGD_LIST, pictures::kListOfTwelve, 19, 56, 2, 0, pictures::kArrowDown, 211, 206,
        pictures::kArrowUp, 211, 22, pictures::kThumbVertical, 210, 38, 186, 210, 39, 16, 167, 7, 24, 200, 16,
        12, kRowFont, kRowSelectedFont, kRowDisabledFont, 0, 0, 0, pictures::kListSelection);
    list->SetDisabledItemMessage(GetString("SID_SHELL_REWARDS_BACKGROUNDS_UNAVAILABLE"),
                                 GetString("SID_SHELL_REWARDS_WARNING"));

    // Until a row is selected the preview shows the first background's thumbnail: the full
    // table picture would not fit the frame.
    int32_t first = 0;
    if (shell && shell->GetNumBackgrounds() > 0)
        first = shell->GetBackgroundThumbnail(shell->GetBackgroundNumber(0));
    AddView(nullptr, BGD_PREVIEW, first, 307, 59, 2, 0, 255, false);
    AddView(nullptr, -1, pictures::kThumbnailFrame, 300, 35, 1, 0, 255, false);
    AddText(nullptr, BGD_TEXT_NAME, "", kRowFont, 215, 17, 307, 40, 3, ALIGN_LEFT | ALIGN_TOP, -1);

    // A repeated Init keeps the first box; creating another would lose the only pointer to it.
    if (!m_poHelpBox) {
        m_poHelpBox = new HelpGroupBox([this](kivEvent& event) { return GetRolloverHelpKey(event); });
        m_poHelpBox->SetPlane(this);
        SetupHelpBox(*m_poHelpBox, 293, 251, 244, 84);
    }
    m_poHelpBox->Show();

    // Comes last because FillList and SelectCurrent look up the list box added above.
    ShowValues();
}

void BackgroundsDialog::ShowValues() {
    FillList();
    SelectCurrent();
}

void BackgroundsDialog::FillList() {
    kivListBox* list = GetListBox(BGD_LIST);
    Shell* shell = GetShell();
    if (!list || !shell) return;
    // Without this, a second ShowValues would list each background twice.
    list->RemoveAllItems();
    for (int i = 0; i < shell->GetNumBackgrounds(); ++i) {
        const int32_t number = shell->GetBackgroundNumber(i);
        const char* name = shell->GetBackgroundName(number);
        kivListBoxItem* row = list->AddItem(new BackgroundsListText(number), name ? name : "", -1, 0);
        // Availability is asked by the index i, while the name above is asked by the background's
        // number; the two must not be mixed up.
        row->SetEnabled(shell->IsBackgroundAvailable(i));
    }
    list->SortItems();
    // Added after the sort, so the random row stays at the bottom whatever its text is.
    list->AddItem(new BackgroundsListText(-1), GetString("SID_SHELL_RANDOM"), -1, 0);
}

void BackgroundsDialog::SelectCurrent() {
    kivListBox* list = GetListBox(BGD_LIST);
    Shell* shell = GetShell();
    Player* player = shell ? shell->GetCurrentPlayer() : nullptr;
    if (!list || !player || player->IsEmpty()) return;
    const int32_t current = player->GetBackground();
    // The search goes by number, since the rows are no longer in the shell's order. The first
    // match ends it, enabled or not.
    for (int32_t i = 0; i < list->GetNumItems(); ++i) {
        auto* row = dynamic_cast<BackgroundsListText*>(list->GetItem(i));
        if (!row || row->m_nNumber != current) continue;
        // A choice the player can no longer have is left unselected rather than warned about.
        if (row->IsEnabled()) list->SetSelection(i, true);
        return;
    }
}

// Only the return value tells success, since -1 is a valid number here. On false, number keeps
// what the caller put in it.
bool BackgroundsDialog::GetSelectedNumber(int32_t& number) {
    kivListBox* list = GetListBox(BGD_LIST);
    auto* row = list ? dynamic_cast<BackgroundsListText*>(list->GetItem(list->GetSelection())) : nullptr;
    if (!row) return false;
    number = row->m_nNumber;
    return true;
}

void BackgroundsDialog::OnScrollBoxChanged(int32_t id) {
    kivListBox* list = GetListBox(BGD_LIST);
    Shell* shell = GetShell();
    int32_t number = 0;
    if (id != BGD_LIST || !list || !shell || !GetSelectedNumber(number)) return;
    // The random row's -1 is no background's number, so it must not reach GetBackgroundThumbnail.
    if (kivView* preview = GetView(BGD_PREVIEW))
        preview->SetView(number == -1 ? kRandomBackgroundPreview : shell->GetBackgroundThumbnail(number));
    SetTextString(BGD_TEXT_NAME, list->GetItemText(list->GetSelection()));
}

void BackgroundsDialog::ApplyChanges(bool applyButton) {
    Shell* shell = GetShell();
    Player* player = shell ? shell->GetCurrentPlayer() : nullptr;
    int32_t chosen = 0;
    if (!player || player->IsEmpty() || !GetSelectedNumber(chosen)) return;
    // Read before SetBackground, so that the test below compares with the old choice.
    const int32_t previous = player->GetBackground();
    shell->SetBackground(chosen);
    shell->SaveCurrentPlayer();
    Room* room = shell->GetCurrentRoom();
    // With 5 stored, choosing 5 again leaves the table alone. Going from 5 to -1 shows it again
    // with either button; staying at -1 does so only with Apply.
    if (room && ((chosen == -1 && applyButton) || chosen != previous)) room->ShowBackground();
}

const char* BackgroundsDialog::GetRolloverHelpKey(kivEvent& event) {
    kivListBox* list = GetListBox(BGD_LIST);
    Shell* shell = GetShell();
    // Without a shell the collection text is used.
    const bool collection = !shell || shell->UsesCollectionHelpTexts();
    return FindRolloverHelp(
        {
            {GetButton(BGD_BUTTON_OK), "SID_SHELL_BACKGROUNDS_ROLLOVER1"},
            {GetButton(BGD_BUTTON_CANCEL), "SID_SHELL_BACKGROUNDS_ROLLOVER2"},
            {GetButton(BGD_BUTTON_APPLY), "SID_SHELL_BACKGROUNDS_ROLLOVER3"},
            {list ? static_cast<kivFeature*>(list->GetBackground()) : nullptr,
             collection ? "SID_SHELL_BACKGROUNDS_ROLLOVER4_COLLECTION"
                        : "SID_SHELL_BACKGROUNDS_ROLLOVER4_STANDALONE"},
        },
        event);
}

// The room closes the dialog when there is one; otherwise the dialog disposes of itself.
void BackgroundsDialog::Close() {
    Room* room = GetShell() ? GetShell()->GetCurrentRoom() : nullptr;
    if (room)
        room->CloseBackgroundsDialog();
    else
        Dispose();
}

void BackgroundsDialog::OnButtonClicked(int32_t id) {
    // Other numbers stay with the dialog: the room would hand them to its table's buttons.
    OnOkCancelApply(
        id, [this](bool applyButton) { ApplyChanges(applyButton); }, [this] { Close(); });
}
