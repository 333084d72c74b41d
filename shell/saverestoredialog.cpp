/*
 * Lets the player save or restore a game through one dialog with two modes. The room creates the
 * dialog, Setup lays out the controls for the chosen mode, and Open shows it, or closes it again
 * when there is nothing to restore. Setup also registers the dialog as the GameSaver's source,
 * through which the saver can ask for the typed name, the selected path and the thumbnail. The
 * list and the name box follow each other: a typed name selects its row, and a selected row fills
 * in the details and the name.
 */
#include "shell/saverestoredialog.h"

#include <cstring>
#include <iterator>
#include <memory>

#include "kivlib/kivbutton.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivrect.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/bitmap.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/window.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"
#include "shell/room.h"
#include "shell/shell.h"

namespace {

using namespace dialoglook;

// Set by Room::ShowSaveRestoreDialog before Setup and Open run, so that a close from inside Open
// finds the dialog. Room::CloseSaveRestoreDialog and the destructor clear it.
SaveRestoreDialog* g_pSaveRestoreDialog = nullptr;

constexpr char kKeyDelete = 127;
// The warning under the name field is in the selected rows' gold.
constexpr int32_t kFontWarning = kRowSelectedFont;

}  // namespace

// strftime returns 0 when the text does not fit, and the buffer's contents are then unspecified,
// so that case gives an empty string. In the C locale a date takes 25 characters, well within the
// 64.
std::string FormatSaveDate(const std::tm& local) {
    char text[64] = "";
    if (std::strftime(text, sizeof text, "%a %b %d, %Y, %I:%M%p", &local) == 0) return {};
    return text;
}

SaveRestoreDialog* GetSaveRestoreDialog() {
    return g_pSaveRestoreDialog;
}

// BitmapFeature

BitmapFeature::BitmapFeature()
    : m_pBitmap(new Bitmap(kThumbnailWidth, kThumbnailHeight)), m_pixels(kThumbnailBytes, 0) {}

BitmapFeature::~BitmapFeature() {
    delete m_pBitmap;
}

// Three coordinate systems meet here: m_rect and dirty are in the plane, source is in the picture,
// dest is in the window. With m_rect starting at x 334, a dirty area starting at 400 and a plane
// at window x 100, the copy reads from picture column 66 and writes at window column 500.
void BitmapFeature::Draw(const Rect& dirty) {
    if (m_bHidden || !m_poPlane || !m_poPlane->GetWindow()) return;
    FrameBuffer* frameBuffer = m_poPlane->GetWindow()->GetFrameBuffer();
    Rect clip;
    if (!frameBuffer || !IntersectRects(clip, m_rect, dirty)) return;
    Rect source(clip.left - m_rect.left, clip.top - m_rect.top, clip.right - m_rect.left,
                clip.bottom - m_rect.top);
    Rect dest(clip.left + m_poPlane->GetLeft(), clip.top + m_poPlane->GetTop(),
              clip.right + m_poPlane->GetLeft(), clip.bottom + m_poPlane->GetTop());
    m_pBitmap->Draw(*frameBuffer, dest, source);
}

// Fills both the picture and m_pixels, the buffer that GetPixels hands out for the save. Setup
// calls it before Open shows the dialog. On an early return m_pixels keeps what it had, which is
// zeros after construction.
void BitmapFeature::CaptureScreen() {
    kivPlane* main = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    FrameBuffer* frameBuffer = main && main->GetWindow() ? main->GetWindow()->GetFrameBuffer() : nullptr;
    if (!frameBuffer || !m_pBitmap->GetData()) return;
    // The bitmap is the thumbnail's size, so the whole window scales into all of it.
    frameBuffer->StretchToBitmap(*m_pBitmap, 1.0, 1.0);
    // The bitmap's stride may be wider than a packed row, so rows are copied one at a time:
    // m_pixels holds them back to back, kThumbnailRowBytes apart.
    for (int y = 0; y < kThumbnailHeight; ++y)
        std::memcpy(
            m_pixels.data() + static_cast<size_t>(y) * kThumbnailRowBytes,
            m_pBitmap->GetData() + static_cast<size_t>(y) * static_cast<size_t>(m_pBitmap->GetStride()),
            kThumbnailRowBytes);
    Invalidate();
}

// Changes the picture alone. m_pixels, and with it GetPixels, still holds the last capture.
void BitmapFeature::LoadThumbnail(const char* path) {
    Hide();
    Show();
    auto header = std::make_unique<SaveGameHeader>();
    // A null path or a failed read blanks the thumbnail, so the picture never keeps the previously
    // selected save's image or a half-read one.
    if (!path || !GetGameSaver()->ReadHeader(path, *header))
        std::memset(header->thumbnail, 0, kThumbnailBytes);
    uint8_t* data = m_pBitmap->GetData();
    if (data)
        for (int y = 0; y < kThumbnailHeight; ++y)
            std::memcpy(data + static_cast<size_t>(y) * static_cast<size_t>(m_pBitmap->GetStride()),
                        header->thumbnail + static_cast<size_t>(y) * kThumbnailRowBytes, kThumbnailRowBytes);
    Invalidate();
}

// The list, the name box and the help box.

void SavedGamesListBox::NotifySelectionChanged() {
    kivListBox::NotifySelectionChanged();
    if (m_pDialog) m_pDialog->ShowSelectedDetails();
}

// The base class handles the key first, so SyncWithList already sees the edited text.
void FileNameEditBox::OnKey(kivEvent& event) {
    kivEditBox::OnKey(event);
    // Keys the box leaves alone go on to the buttons.
    if (event.m_bClaimed) SyncWithList();
}

// The old selection goes first, so a name that matches no save leaves no row selected. The text is
// copied because selecting a row can lead back through ShowSelectedDetails to SetText on this same
// box while the name is still in use.
void FileNameEditBox::SyncWithList() {
    if (!m_pDialog) return;
    if (SavedGamesListBox* list = m_pDialog->GetSavedGamesList()) list->ClearSelection();
    const std::string typed = GetText();
    if (!m_pDialog->SelectSavedGame(typed.c_str())) m_pDialog->ClearDetails();
}

// SaveRestoreDialog

SaveRestoreDialog::SaveRestoreDialog() : kivDialogBox(true, nullptr) {}

// Both shared pointers are compared with this before they are cleared: if a newer dialog has
// already taken either place, it must stay registered.
SaveRestoreDialog::~SaveRestoreDialog() {
    if (GetGameSaver()->GetSource() == this) GetGameSaver()->SetSource(nullptr);
    if (g_pSaveRestoreDialog == this) g_pSaveRestoreDialog = nullptr;
    // Features of this plane go before the plane takes itself apart.
    delete m_poThumbnail;
    m_poThumbnail = nullptr;
    delete m_poHelpBox;
    m_poHelpBox = nullptr;
}

SavedGamesListBox* SaveRestoreDialog::GetSavedGamesList() {
    return dynamic_cast<SavedGamesListBox*>(GetListBox(SAVEDLG_LIST));
}

// Null while restoring. ShowSelectedDetails uses that to choose between filling the name box and
// loading the thumbnail.
FileNameEditBox* SaveRestoreDialog::GetNameBox() {
    return m_bSaving ? dynamic_cast<FileNameEditBox*>(GetEditBox(SAVEDLG_NAME_BOX)) : nullptr;
}

// Order matters: m_bSaving comes first because GetNameBox depends on it, the thumbnail must exist
// before CaptureScreen, and the list box must exist before FillList. Controls of different kinds
// may share an id, as SAVEDLG_OK, SAVEDLG_TEXT_DATE and SAVEDLG_LIST are all 0, since each kind is
// looked up by its own getter.
void SaveRestoreDialog::Setup(bool saving) {
    m_bSaving = saving ? 1 : 0;
    m_bClaimAllEvents = true;
    SetPicture(kSaveDialogPicture, 0);
    GetGameSaver()->SetSource(this);
    Shell* shell = GetShell();

    AddButton(nullptr, SAVEDLG_OK, pictures::kOkButton, saving ? 374 : 284, 352, 2,
              GetString("SID_GENERIC_OK"), kHeadingFont, kButtonPressedFont, kButtonDisabledFont, -1,
              kKeyEnter);
    AddButton(nullptr, SAVEDLG_CANCEL, pictures::kPushButton, saving ? 464 : 374, 352, 2,
              GetString("SID_GENERIC_CANCEL"), kHeadingFont, kButtonPressedFont, kButtonDisabledFont, -1,
              kKeyEscape);

    AddText(nullptr, SAVEDLG_TEXT_DATE, "", kRowFont, 210, 15, 332, 308, 2, ALIGN_LEFT | ALIGN_VCENTER, -1);
    AddText(nullptr, SAVEDLG_TEXT_DATE_LABEL, "", kHeadingFont, 120, 25, 332, 280, 2,
            ALIGN_LEFT | ALIGN_VCENTER, -1);
    AddView(nullptr, -1, kSaveThumbnailFrame, 327, 38, 1, 0, 255, false);
    AddText(nullptr, SAVEDLG_TEXT_SAVE_NAME, "", kRowFont, 215, 17, 332, 41, 2, ALIGN_LEFT | ALIGN_VCENTER,
            -1);
    AddText(nullptr, SAVEDLG_TEXT_LIST_LABEL, GetString("SID_SHELL_SAVEDGAMES_COLON"), kHeadingFont, 215, 25,
            14, saving ? 104 : 40, 3, ALIGN_LEFT | ALIGN_TOP, -1);
    if (shell && shell->AreRewardsEnabled())
        AddText(nullptr, SAVEDLG_TEXT_REWARDS, GetString("SID_SHELL_REWARDS_RESTORE_WARNING"), kFontWarning,
                200, 50, 332, 226, 2, ALIGN_LEFT | ALIGN_TOP, -1);

    // Etched frame: the column rule and the rule above the buttons.
    AddVerticalRule(320, 35, 302);
    AddHorizontalRule(3, 344, 554);

    // Stays hidden until there is something to show: Open reveals it when saving, LoadThumbnail
    // when restoring.
    if (!m_poThumbnail) {
        m_poThumbnail = new BitmapFeature;
        m_poThumbnail->SetPlane(this);
        m_poThumbnail->InitAtSized(kThumbnailWidth, kThumbnailHeight, 334, 62, 3, -1);
        m_poThumbnail->Hide();
    }

    // Saving moves the list down by 64, from 38 to 102, to make room for the name field at 38. The
    // list's caption moves by the same 64, from 40 to 104, so the two must change together.
    const int32_t listY = saving ? 102 : 38;
    AddTitle(*this, SAVEDLG_TEXT_TITLE, GetString(saving ? "SID_SHELL_SAVEGAME" : "SID_SHELL_RESTOREGAME"));
    // Seven rows of 16 below the list's caption; the scroll parts along its right edge.
    AddListBox(new SavedGamesListBox(this), SAVEDLG_LIST, kSavedGamesListPicture, 8, listY, 2, 0,
               pictures::kArrowDown, 285, 126, pictures::kArrowUp, 285, 26, pictures::kThumbVertical, 284, 42,
               106, 284, 43, 16, 81, 7, 28, 274, 16, 7, kRowFont, kRowSelectedFont, kRowDisabledFont, 0, 0, 0,
               pictures::kListSelectionWide);
    if (saving) {
        AddText(nullptr, SAVEDLG_TEXT_NAME_LABEL, GetString("SID_SHELL_SAVEGAMEAS_COLON"), kHeadingFont, 140,
                25, 14, 40, 3, ALIGN_LEFT | ALIGN_TOP, -1);
        kivEditBox* name =
            AddEditBox(new FileNameEditBox(this), SAVEDLG_NAME_BOX, pictures::kSaveNameField, 8, 38, "",
                       kRowFont, 250, 16, 9, 24, 1, kSaveNameLength, ALIGN_LEFT | ALIGN_VCENTER);
        name->SetMaxWidth(250);
        m_poThumbnail->CaptureScreen();
    } else {
        AddButton(nullptr, SAVEDLG_DELETE, pictures::kPushButton, 464, 352, 2,
                  GetString("SID_GENERIC_DELETE"), kHeadingFont, kButtonPressedFont, kButtonDisabledFont, -1,
                  kKeyDelete);
    }

    FillList();
    // Restoring starts on the first save, so that OK and Delete have a target at once. A count
    // above zero also proves that the list exists, which is why the pointer is not tested. Saving
    // selects nothing and leaves the name box empty.
    if (!saving && GetSavedGameCount() > 0) GetSavedGamesList()->SetSelection(0, true);

    if (!m_poHelpBox) {
        m_poHelpBox = new HelpGroupBox([this](kivEvent& event) { return GetRolloverHelpKey(event); });
        m_poHelpBox->SetPlane(this);
        // Saving, the list stands lower: the box's title starts below the list's frame.
        const int32_t drop = saving ? 6 : 0;
        // Top and height change by opposite amounts, so the bottom edge stays at 336 in both
        // modes: 254 + 82 or 260 + 76.
        m_poHelpBox->Setup(9, 254 + drop, 1, 303, 82 - drop, kRuleRed, kRuleGreen, kRuleBlue, kRuleRed,
                           kRuleGreen, kRuleBlue, GetString("SID_GENERIC_HELP"), kHeadingFont, 5, 10, 291,
                           70 - drop, kHelpFont, false, -1);
    }
    m_poHelpBox->Show();
}

// After false the dialog has been closed or disposed, so the caller must not go on using it.
// Closing through the room also resets g_pSaveRestoreDialog.
bool SaveRestoreDialog::Open() {
    if (!m_bSaving && GetSavedGameCount() == 0) {
        ShowMessageBox(GetString("SID_SHELL_NOSAVEDGAMES"), GetString("SID_GENERIC_RESTORE"), plat::MB_OK);
        if (Room* room = GetShell() ? GetShell()->GetCurrentRoom() : nullptr)
            room->CloseSaveRestoreDialog();
        else
            Dispose();
        return false;
    }
    Show();
    if (m_bSaving && m_poThumbnail) m_poThumbnail->Show();
    return true;
}

// Rebuilds the rows from the saver's list. Sorting comes last and can move rows, so an index taken
// before this call no longer names the same save.
void SaveRestoreDialog::FillList() {
    SavedGamesListBox* list = GetSavedGamesList();
    if (!list) return;
    list->RemoveAllItems();
    for (const SavedGameEntry& entry : GetGameSaver()->ListSavedGames())
        AddListItem(entry.name.c_str(), entry.path.c_str());
    list->SortItems();
}

// Each row carries its file's path next to the visible name. A null path is stored as an empty
// one, which GetSelectedPath later reports as null.
void SaveRestoreDialog::AddListItem(const char* name, const char* path) {
    if (SavedGamesListBox* list = GetSavedGamesList())
        list->AddItem(new SavedGameListText(path ? path : ""), name ? name : "", -1, 0);
}

// Reached from the list's selection hook, so a click, a typed name and SetSelection can all end
// here. Without a selected row the details are cleared instead.
void SaveRestoreDialog::ShowSelectedDetails() {
    SavedGamesListBox* list = GetSavedGamesList();
    auto* item = list ? dynamic_cast<SavedGameListText*>(list->GetItem(list->GetSelection())) : nullptr;
    if (!item) {
        ClearDetails();
        return;
    }
    int64_t seconds = 0;
    std::string date;
    // If the file's time cannot be read or converted, date stays empty and the rest of the details
    // still appear. localtime may return null, and its result lives in shared storage, so it is
    // formatted at once.
    if (GetFileModifiedTime(item->GetPath().c_str(), seconds)) {
        const std::time_t stamp = static_cast<std::time_t>(seconds);
        if (const std::tm* local = std::localtime(&stamp)) date = FormatSaveDate(*local);
    }
    SetTextString(SAVEDLG_TEXT_DATE, date.c_str());
    SetTextString(SAVEDLG_TEXT_DATE_LABEL, GetString("SID_SHELL_SAVEDON_COLON"));
    SetTextString(SAVEDLG_TEXT_SAVE_NAME, item->GetText());
    if (FileNameEditBox* name = GetNameBox()) {
        // Text that already matches is left alone, so a name being typed is not rewritten by the
        // very selection it caused.
        if (std::strcmp(name->GetText(), item->GetText()) != 0) name->SetText(item->GetText());
    } else if (m_poThumbnail) {
        m_poThumbnail->LoadThumbnail(item->GetPath().c_str());
    }
}

// Leaves the name box untouched: SyncWithList calls this while the player is typing a name that
// matches no save.
void SaveRestoreDialog::ClearDetails() {
    SetTextString(SAVEDLG_TEXT_DATE, "");
    SetTextString(SAVEDLG_TEXT_DATE_LABEL, "");
    SetTextString(SAVEDLG_TEXT_SAVE_NAME, "");
}

const char* SaveRestoreDialog::GetRolloverHelpKey(kivEvent& event) {
    SavedGamesListBox* list = GetSavedGamesList();
    FileNameEditBox* name = GetNameBox();
    // The order is shared with kSaving and kRestoring below: the index of the control that is hit
    // picks its text. Slot 4 is null when restoring and slot 5 when saving, just where the
    // matching table has no text. A new control needs an entry in all three arrays.
    kivFeature* const controls[] = {
        GetButton(SAVEDLG_OK),
        GetButton(SAVEDLG_CANCEL),
        list ? static_cast<kivFeature*>(list->GetBackground()) : nullptr,
        m_poThumbnail,
        name ? static_cast<kivFeature*>(name->GetBackgroundView()) : nullptr,
        m_bSaving ? nullptr : GetButton(SAVEDLG_DELETE),
    };
    // clang-format off
    static const char* const kSaving[] = {
        "SID_SHELL_SAVEGAME_ROLLOVER1", "SID_SHELL_SAVEGAME_ROLLOVER2", "SID_SHELL_SAVEGAME_ROLLOVER3",
        "SID_SHELL_SAVEGAME_ROLLOVER4", "SID_SHELL_SAVEGAME_ROLLOVER5", nullptr,
    };
    static const char* const kRestoring[] = {
        "SID_SHELL_SAVEGAME_ROLLOVER6", "SID_SHELL_SAVEGAME_ROLLOVER7", "SID_SHELL_SAVEGAME_ROLLOVER8",
        "SID_SHELL_SAVEGAME_ROLLOVER9", nullptr, "SID_SHELL_SAVEGAME_ROLLOVER10",
    };
    // clang-format on
    for (size_t i = 0; i < std::size(controls); ++i)
        if (IsRolloverHit(controls[i], event)) return m_bSaving ? kSaving[i] : kRestoring[i];
    return nullptr;
}

void SaveRestoreDialog::OnButtonClicked(int32_t id) {
    Room* room = GetShell() ? GetShell()->GetCurrentRoom() : nullptr;
    auto close = [&] {
        if (room)
            room->CloseSaveRestoreDialog();
        else
            Dispose();
    };
    switch (id) {
        case SAVEDLG_OK:
            if (m_bSaving) {
                // The name box gives up the input before its text is read. SyncWithList then
                // brings the selection in line with the typed name, so the saver sees both agree.
                // If Save returns false, the dialog stays open for another try.
                SetActiveEditBox(nullptr);
                if (FileNameEditBox* name = GetNameBox()) name->SyncWithList();
                if (GetGameSaver()->Save()) close();
            } else {
                // Restoring closes the dialog whatever the outcome, unlike saving.
                GetGameSaver()->RestoreSelected();
                close();
            }
            break;
        case SAVEDLG_CANCEL:
            close();
            break;
        case SAVEDLG_DELETE:
            if (!m_bSaving) DeleteSelectedSave();
            break;
        default:
            break;
    }
}

// Works in a fixed order: confirm, delete the file, then drop the row. The row has to stay
// selected until the file is gone, because GetSelectedPath takes the path from it.
void SaveRestoreDialog::DeleteSelectedSave() {
    SavedGamesListBox* list = GetSavedGamesList();
    if (!list || list->GetSelection() < 0) return;
    if (ShowMessageBox(GetString("SID_GENERIC_AREYOUSURE"), GetString("SID_GENERIC_DELETE"),
                       plat::MB_YESNO) != plat::IDYES)
        return;
    // A file that stays keeps its row.
    if (!GetGameSaver()->DeleteSelected()) return;
    list->RemoveItem(list->GetSelection(), nullptr);
    if (list->GetNumItems() > 0) {
        list->SetSelection(0, true);
        return;
    }
    // With the last save gone there is nothing left to restore, so the dialog closes, just as Open
    // refuses to show an empty list.
    if (kivButton* button = GetButton(SAVEDLG_DELETE)) button->Disable();
    if (Room* room = GetShell() ? GetShell()->GetCurrentRoom() : nullptr)
        room->CloseSaveRestoreDialog();
    else
        Dispose();
}

// SaveGameSource

std::string SaveRestoreDialog::GetTypedName() {
    FileNameEditBox* name = GetNameBox();
    return name ? name->GetText() : "";
}

int SaveRestoreDialog::GetSavedGameCount() {
    SavedGamesListBox* list = GetSavedGamesList();
    return list ? list->GetNumItems() : 0;
}

// A null or unknown name returns false and leaves the selection as it was, so SyncWithList clears
// it beforehand.
bool SaveRestoreDialog::SelectSavedGame(const char* name) {
    SavedGamesListBox* list = GetSavedGamesList();
    const int32_t index = list && name ? list->FindItem(name) : -1;
    if (index < 0) return false;
    list->SetSelection(index, true);
    return true;
}

// The pointer belongs to the row's item, so it is good only while that row exists. Callers must
// not keep it across FillList or the removal of the row.
const char* SaveRestoreDialog::GetSelectedPath() {
    SavedGamesListBox* list = GetSavedGamesList();
    auto* item = list ? dynamic_cast<SavedGameListText*>(list->GetItem(list->GetSelection())) : nullptr;
    return item && !item->GetPath().empty() ? item->GetPath().c_str() : nullptr;
}

// Returns the pixels captured from the table, not the picture on view. Setup captures only when
// saving.
const uint8_t* SaveRestoreDialog::GetThumbnail() {
    return m_poThumbnail ? m_poThumbnail->GetPixels() : nullptr;
}

// The window is updated right after hiding, so what lies behind the dialog can be redrawn before
// the file work begins.
void SaveRestoreDialog::HideForFileWork() {
    Hide();
    if (VWindow* window = GetWindow()) window->UpdateAll();
}

void SaveRestoreDialog::ShowAgain() {
    Show();
    if (m_bSaving && m_poThumbnail) m_poThumbnail->Show();
}

// The room's open and close.

void Room::OpenSaveRestoreDialog(bool saving) {
    // A room without saved games has nothing to list or write.
    if (!SupportsSaving()) return;
    ShowSaveRestoreDialog(saving);
}

// A dialog in the other mode is closed first, because Setup builds the controls for one mode only.
// One in the same mode is reused without another Setup. Open may close the dialog again, so
// g_pSaveRestoreDialog can be null on return.
void Room::ShowSaveRestoreDialog(bool saving) {
    if (g_pSaveRestoreDialog && g_pSaveRestoreDialog->IsSaving() != saving) CloseSaveRestoreDialog();
    if (!g_pSaveRestoreDialog) {
        g_pSaveRestoreDialog = new SaveRestoreDialog;
        g_pSaveRestoreDialog->Setup(saving);
        g_pSaveRestoreDialog->Center(0, 0);
    }
    g_pSaveRestoreDialog->Open();
}

// Clears the global before disposing, so a second close returns early and GetSaveRestoreDialog no
// longer hands out a dialog on its way out. The saver lets go of it as well, unless another source
// has taken over.
void Room::CloseSaveRestoreDialog() {
    SaveRestoreDialog* dialog = g_pSaveRestoreDialog;
    if (!dialog) return;
    g_pSaveRestoreDialog = nullptr;
    if (GetGameSaver()->GetSource() == dialog) GetGameSaver()->SetSource(nullptr);
    dialog->Dispose();
}
