#include "shell/backgroundsdialog.h"

#include <iterator>

#include "kivlib/kivbutton.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/shell.h"

namespace {

constexpr int32_t kDialogPicture = 3100245;
constexpr int32_t kOkPicture = 3300229;
constexpr int32_t kButtonPicture = 3300222;
constexpr int32_t kListBackground = 3300235;
constexpr int32_t kListHighlight = 3300217;
constexpr int32_t kArrowUp = 3300203;
constexpr int32_t kArrowDown = 3300204;
constexpr int32_t kScrollThumb = 3300207;
constexpr int32_t kPreviewFrame = 3300244;

constexpr int32_t kTitleFont = 73;
constexpr int32_t kHeadingFont = 72;
constexpr int32_t kButtonPressedFont = 75;
constexpr int32_t kButtonDisabledFont = 74;
constexpr int32_t kRowFont = 31;
constexpr int32_t kRowSelectedFont = 69;
constexpr int32_t kRowDisabledFont = 66;
constexpr int32_t kHelpFont = 35;
constexpr int kRule[3] = {35, 60, 71};
constexpr char kKeyEnter = 13;
constexpr char kKeyEscape = 27;

}  // namespace

BackgroundsDialog::BackgroundsDialog() : kivDialogBox(true, nullptr) {
    SetPicture(kDialogPicture, 0);
}

BackgroundsDialog::~BackgroundsDialog() {
    delete m_poHelpBox;
    m_poHelpBox = nullptr;
}

void BackgroundsDialog::Init() {
    Shell* shell = GetShell();
    AddText(nullptr, BGD_TEXT_TITLE, GetString("SID_SHELL_BACKGROUNDS"), kTitleFont, 546, 25, 3, 3, 2,
            ALIGN_RIGHT | ALIGN_VCENTER, -1);
    for (int32_t d = 0; d < 2; ++d)
        AddRect(nullptr, -1, 554, 1, 3 + d, 344 + d, 1, kRule[0], kRule[1], kRule[2], 0, 0, 0);

    const char* const buttons[] = {"SID_GENERIC_OK", "SID_GENERIC_CANCEL", "SID_GENERIC_APPLY"};
    const char keys[] = {kKeyEnter, kKeyEscape, 0};
    for (int32_t id = BGD_BUTTON_OK; id <= BGD_BUTTON_APPLY; ++id)
        AddButton(nullptr, id, id == BGD_BUTTON_OK ? kOkPicture : kButtonPicture, 284 + 90 * id, 352, 2,
                  GetString(buttons[id]), kHeadingFont, kButtonPressedFont, kButtonDisabledFont, -1,
                  keys[id]);

    AddText(nullptr, -1, GetString("SID_SHELL_BACKGROUNDS_COLON"), kHeadingFont, 200, 20, 25, 58, 3,
            ALIGN_LEFT | ALIGN_TOP, -1);
    kivListBox* list =
        AddListBox(nullptr, BGD_LIST, kListBackground, 19, 56, 2, 0, kArrowDown, 211, 206, kArrowUp, 211, 22,
                   kScrollThumb, 210, 38, 186, 210, 39, 16, 167, 7, 24, 200, 16, 12, kRowFont,
                   kRowSelectedFont, kRowDisabledFont, 0, 0, 0, kListHighlight);
    list->SetDisabledItemMessage(GetString("SID_SHELL_REWARDS_BACKGROUNDS_UNAVAILABLE"),
                                 GetString("SID_SHELL_REWARDS_WARNING"));

    // Until a row is selected the preview shows the first background's thumbnail: the full
    // table picture would not fit the frame.
    int32_t first = 0;
    if (shell && shell->GetNumBackgrounds() > 0)
        first = shell->GetBackgroundThumbnail(shell->GetBackgroundNumber(0));
    AddView(nullptr, BGD_PREVIEW, first, 307, 59, 2, 0, 255, false);
    AddView(nullptr, -1, kPreviewFrame, 300, 35, 1, 0, 255, false);
    AddText(nullptr, BGD_TEXT_NAME, "", kRowFont, 215, 17, 307, 40, 3, ALIGN_LEFT | ALIGN_TOP, -1);

    if (!m_poHelpBox) {
        m_poHelpBox = new HelpGroupBox([this](kivEvent& event) { return GetRolloverHelpKey(event); });
        m_poHelpBox->SetPlane(this);
        m_poHelpBox->Setup(293, 251, 1, 244, 84, kRule[0], kRule[1], kRule[2], kRule[0], kRule[1], kRule[2],
                           GetString("SID_GENERIC_HELP"), kHeadingFont, 10, 10, 230, 71, kHelpFont, false,
                           -1);
    }
    m_poHelpBox->Show();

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
    list->RemoveAllItems();
    for (int i = 0; i < shell->GetNumBackgrounds(); ++i) {
        const int32_t number = shell->GetBackgroundNumber(i);
        const char* name = shell->GetBackgroundName(number);
        kivListBoxItem* row = list->AddItem(new BackgroundsListText(number), name ? name : "", -1, 0);
        row->SetEnabled(shell->IsBackgroundAvailable(i));
    }
    list->SortItems();
    list->AddItem(new BackgroundsListText(-1), GetString("SID_SHELL_RANDOM"), -1, 0);
}

void BackgroundsDialog::SelectCurrent() {
    kivListBox* list = GetListBox(BGD_LIST);
    Shell* shell = GetShell();
    Player* player = shell ? shell->GetCurrentPlayer() : nullptr;
    if (!list || !player || player->IsEmpty()) return;
    const int32_t current = player->GetBackground();
    for (int32_t i = 0; i < list->GetNumItems(); ++i) {
        auto* row = dynamic_cast<BackgroundsListText*>(list->GetItem(i));
        if (!row || row->m_nNumber != current) continue;
        // A choice the player can no longer have is left unselected rather than warned about.
        if (row->IsEnabled()) list->SetSelection(i, true);
        return;
    }
}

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
    if (kivView* preview = GetView(BGD_PREVIEW))
        preview->SetView(number == -1 ? kRandomBackgroundPreview : shell->GetBackgroundThumbnail(number));
    SetTextString(BGD_TEXT_NAME, list->GetItemText(list->GetSelection()));
}

void BackgroundsDialog::ApplyChanges(bool applyButton) {
    Shell* shell = GetShell();
    Player* player = shell ? shell->GetCurrentPlayer() : nullptr;
    int32_t chosen = 0;
    if (!player || player->IsEmpty() || !GetSelectedNumber(chosen)) return;
    const int32_t previous = player->GetBackground();
    shell->SetBackground(chosen);
    shell->SaveCurrentPlayer();
    Room* room = shell->GetCurrentRoom();
    if (room && ((chosen == -1 && applyButton) || chosen != previous)) room->ShowBackground();
}

const char* BackgroundsDialog::GetRolloverHelpKey(kivEvent& event) {
    kivListBox* list = GetListBox(BGD_LIST);
    Shell* shell = GetShell();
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

void BackgroundsDialog::Close() {
    Room* room = GetShell() ? GetShell()->GetCurrentRoom() : nullptr;
    if (room)
        room->CloseBackgroundsDialog();
    else
        Dispose();
}

void BackgroundsDialog::OnButtonClicked(int32_t id) {
    switch (id) {
        case BGD_BUTTON_OK:
            ApplyChanges(false);
            Close();
            break;
        case BGD_BUTTON_CANCEL:
            Close();
            break;
        case BGD_BUTTON_APPLY:
            ApplyChanges(true);
            break;
        default:
            kivDialogBox::OnButtonClicked(id);
            break;
    }
}
