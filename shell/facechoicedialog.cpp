/*
 * Lets the player pick a face, either a stock one or one made in the face maker, from a strip that
 * previews it on a live character. SelectFace is the hub: it settles kind and index, switches the
 * tab and moves the strip, whose NotifySelectionChanged dresses the preview figure and calls back
 * into the dialog to refresh its controls. m_bShowingStockFaces decides how a strip index is read,
 * so it has to be set before the selection moves. Choosers register themselves in one shared list,
 * through which added and deleted faces reach the other open dialogs. LoadFaceDialog and
 * WhichFaceVersionDialog serve the face editor and hand their answer back to it.
 */
#include "shell/facechoicedialog.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "kivlib/kivbutton.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivdroplist.h"
#include "kivlib/kivtext.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/facecreatordialog.h"
#include "shell/linerequest.h"
#include "shell/look/dialoglook.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/shell.h"

namespace {

using namespace dialoglook;

constexpr int32_t kFaceFramePicture = pictures::kFaceFrame;
constexpr int kVoiceSampleSituation = 6000;

// The face choosers alive, newest last.
std::vector<FaceChoiceDialog*>& Choosers() {
    // A function-local static is built on first use, so the list exists whenever a dialog
    // registers. The pointers are not owned: the constructor adds them and the destructor takes
    // them out.
    static std::vector<FaceChoiceDialog*> choosers;
    return choosers;
}

// The load dialog is left out of broadcasts because it belongs to the face editor and tells the
// others about deletions itself, in OnFaceDeleted.
bool IsOpenChooser(const FaceChoiceDialog* dialog) {
    return dialog && !dialog->IsDisposed() && !dynamic_cast<const LoadFaceDialog*>(dialog);
}

}  // namespace

void SayVoiceSampleOf(Player* player) {
    if (!player || !player->m_pCharacter) return;
    LineRequest request;
    request.m_nSpeaker = -1;
    request.m_nSituation = kVoiceSampleSituation;
    request.m_nGeneralSituation = -1;
    request.m_dGeneralChance = 0;
    request.m_dImportance = 1.0;
    player->m_pCharacter->DoLipSyncComplete(&request, nullptr, 0, -1, true);
}

// FacePictureScroll

FacePictureScroll::FacePictureScroll(FaceChoiceDialog* owner) : m_poOwner(owner) {
    // The strip owns this player whichever way it was made; it exists to carry the preview figure.
    // The figure stands 28 right of and 24 below the strip's corner, so a strip at (10, 20) puts
    // it at (38, 44).
    Shell* shell = GetShell();
    m_poPreviewPlayer = shell ? shell->CreatePlayer() : new Player;
    m_poPreviewPlayer->Initialize(-1, PLAYER_EMPTY);
    m_poPreviewPlayer->CreateCharacter(-1, owner, false, false, false);
    m_poPreviewPlayer->m_settings.m_nType = PLAYER_HUMAN_CUSTOM_FACE;
    if (m_poPreviewPlayer->m_pCharacter)
        m_poPreviewPlayer->m_pCharacter->SetPosition(owner->GetFaceStripX() + 28,
                                                     owner->GetFaceStripY() + 24);
    // Faces of pieces the player may not use are left out.
    m_oFaceList.LoadFaces(true);
}

FacePictureScroll::~FacePictureScroll() {
    if (m_poPreviewPlayer) {
        // The character goes first, while the player that holds it still exists.
        m_poPreviewPlayer->DeleteCharacter();
        delete m_poPreviewPlayer;
        m_poPreviewPlayer = nullptr;
    }
}

void FacePictureScroll::Hide() {
    kivScrollBox::Hide();
    // The figure is hidden and shown separately from the scroll box, so Hide and Show here must
    // stay a matching pair.
    if (m_poPreviewPlayer && m_poPreviewPlayer->m_pCharacter) m_poPreviewPlayer->m_pCharacter->Hide(true);
}

void FacePictureScroll::Show() {
    kivScrollBox::Show();
    if (m_poPreviewPlayer && m_poPreviewPlayer->m_pCharacter) m_poPreviewPlayer->m_pCharacter->Show(false, 0);
}

// The same strip serves both tabs, so the count follows m_bShowingStockFaces: the shell's premade
// faces or the saved list. Without a shell the stock tab has no items.
int32_t FacePictureScroll::GetNumItems() {
    if (m_poOwner && m_poOwner->m_bShowingStockFaces) {
        Shell* shell = GetShell();
        return shell ? shell->GetNumPremadeFaces() : 0;
    }
    return m_oFaceList.GetCount();
}

void FacePictureScroll::DrawRow(int32_t item, int32_t row) {
    // Scrolling selects the face that comes into view.
    SelectItem(item);
}

// Carries a new selection to the owner and the preview. The order matters: speech stops, the index
// is remembered for its tab, the player's type and face are set, the figure is shown, and only
// then does the owner refresh controls that read the selection back.
void FacePictureScroll::NotifySelectionChanged() {
    const int s = GetSelection();
    if (m_poOwner && m_poOwner->GetFaceStrip() == this)
        m_poOwner->OnFaceSelectionChanged(s, m_oFaceList.GetFileName(s));
    Character* character = m_poPreviewPlayer ? m_poPreviewPlayer->m_pCharacter : nullptr;
    // A voice sample still playing belongs to the previous face and must not run on under the new
    // one.
    if (character) character->StopSpeaking(false);
    const bool stock = !m_poOwner || m_poOwner->m_bShowingStockFaces;
    if (stock) {
        // SelectFace clears the selection to -1 before choosing again; max turns that into 0, so
        // the remembered index is not negative. It is kept in one byte, which limits it to 255.
        if (m_poOwner) m_poOwner->m_nStockFaceIndex = static_cast<uint8_t>(std::max(0, s));
        m_poPreviewPlayer->m_settings.m_nType = PLAYER_HUMAN;
        m_poPreviewPlayer->m_settings.m_nStockFace = std::max(0, s);
    } else {
        if (m_poOwner) m_poOwner->m_nCustomFaceIndex = std::max(0, s);
        m_poPreviewPlayer->m_settings.m_nType = PLAYER_HUMAN_CUSTOM_FACE;
        FaceRecord face;
        // When the list gives no record for this index, the figure keeps the face it had.
        if (character && character->GetFace() && m_oFaceList.GetFace(s, face))
            character->GetFace()->SetFace(face);
    }
    if (character) character->Show(false, 0);
    if (m_poOwner) {
        m_poOwner->UpdateControls();
        m_poOwner->OnFaceShown();
    }
}

// Null on the stock tab, where the index counts premade faces and would name an unrelated saved
// file. Callers take null to mean that there is no file to act on.
const char* FacePictureScroll::GetSelectedFile() const {
    if (m_poOwner && m_poOwner->m_bShowingStockFaces) return nullptr;
    return m_oFaceList.GetFileName(GetSelection());
}

// A stock face has no file to look a voice up by, so it reports DEFAULT_FACE_VOICE, 33.
int FacePictureScroll::GetSelectedVoice() const {
    const char* file = GetSelectedFile();
    return file ? GetFaceVoice(file) : DEFAULT_FACE_VOICE;
}

void FacePictureScroll::SetSelectedVoice(int voice) {
    const char* file = GetSelectedFile();
    if (!file) return;
    // Only a changed voice is written.
    if (GetFaceVoice(file) != voice) SetFaceVoice(file, voice);
    // Done even when the stored voice is unchanged, so the next sample uses the chosen voice.
    if (m_poPreviewPlayer) m_poPreviewPlayer->SetAICharacter(voice);
}

// Removes the entry and selects a neighbour. Deleting index 3 selects index 2; deleting index 0
// selects the entry that has moved up to 0. An emptied list falls back to the first stock face.
void FacePictureScroll::DeleteFaceAt(int index) {
    m_oFaceList.DeleteFaceAt(index);
    if (!m_poOwner) return;
    if (m_oFaceList.GetCount() > 0)
        m_poOwner->SelectFace(FACE_KIND_CUSTOM, 0, m_oFaceList.GetFileName(index > 0 ? index - 1 : 0), true);
    else
        m_poOwner->SelectFace(FACE_KIND_STOCK, 0, "", true);
}

// FaceChoiceDialog

FaceChoiceDialog::FaceChoiceDialog() : kivDialogBox(true, nullptr) {
    Choosers().push_back(this);
}

FaceChoiceDialog::~FaceChoiceDialog() {
    auto& choosers = Choosers();
    // Without this the broadcasts at the end of the file would call through a dangling pointer.
    choosers.erase(std::remove(choosers.begin(), choosers.end(), this), choosers.end());
}

// Builds the controls at positions supplied by the getters. An x of 0 means the dialog does
// without that control: the directions and voice controls are then not created, while the face
// maker button, delete button and tabs are created but hidden.
void FaceChoiceDialog::Init() {
    kivButton* faceMaker =
        AddButton(nullptr, FACECHOICE_FACE_MAKER, GetFaceMakerButtonView(), GetFaceMakerButtonX(),
                  GetFaceMakerButtonY(), 1, GetString("SID_SHELL_GOTOFACECREAT"), 72, 75, 74, -1, 0);
    if (GetFaceMakerButtonX() == 0) faceMaker->Hide();
    if (GetDirectionsX() != 0) {
        const int x = GetDirectionsX(), y = GetDirectionsY();
        AddGroupBox(nullptr, -1, "", 31, GetDirectionsWidth(), GetDirectionsHeight(), x, y, 1, 35, 60, 71, 35,
                    60, 71, false);
        AddText(nullptr, -1, GetString("SID_SHELL_FACECREAT_BUTTON_DIRECTIONS"), 31, 120, 40, x + 10, y + 6,
                1, 5, -1);
    }
    kivButton* remove = AddButton(nullptr, FACECHOICE_DELETE, pictures::kPushButton, GetDeleteButtonX(),
                                  GetDeleteButtonY(), 1, GetString("SID_GENERIC_DELETE"), 72, 75, 74, -1, 0);
    // Hidden instead of omitted because UpdateControls looks this button up and gives up when it
    // is missing.
    if (GetDeleteButtonX() == 0) remove->Hide();

    Shell* shell = GetShell();
    const bool talking = shell && shell->HasTalkingFaces();
    const int tabsX = GetTabsX(), tabsY = GetTabsY();
    kivRadioButtonGroup* tabs =
        AddRadioButton(nullptr, nullptr, FACECHOICE_STOCK_TAB, FACECHOICE_TAB_GROUP, pictures::kRadioButton,
                       tabsX - 6, tabsY + GetTabSpacing(), 1,
                       GetString(talking ? "SID_SHELL_PREMADEFACE" : "SID_SHELL_PREMADEFACE_NONTALKING"), 31,
                       69, 66, -1, 20, 0);
    // Passing tabs joins this button to the group made above. The face-maker tab sits at tabsY and
    // the stock tab one spacing lower: with tabsY 50 and a spacing of 20 they are at 50 and 70.
    AddRadioButton(nullptr, tabs, FACECHOICE_CUSTOM_TAB, FACECHOICE_TAB_GROUP, pictures::kRadioButton,
                   tabsX - 6, tabsY, 1,
                   GetString(talking ? "SID_SHELL_FACECREATFACE" : "SID_SHELL_FACECREATFACE_NONTALKING"), 31,
                   69, 66, -1, 20, 0);
    // The hidden buttons stay in the group, since SelectFace and IsFaceMakerTabSelected still keep
    // and read the current tab there.
    if (tabsX == 0) {
        for (int i = 0; i < tabs->Size(); ++i) {
            tabs->GetButton(i)->m_bKeptHidden = true;
            tabs->GetButton(i)->Hide();
        }
    }

    const int stripX = GetFaceStripX(), stripY = GetFaceStripY();
    AddText(nullptr, FACECHOICE_STRIP_TEXT, "", 31, 153, 17, stripX + 2, stripY + 5, 5, 48, -1);
    // The member is set before the box is added, so a callback raised while adding it finds the
    // strip in place.
    m_poFaceStrip = new FacePictureScroll(this);
    AddScrollBox(m_poFaceStrip, FACECHOICE_STRIP, pictures::kStripBackground, stripX, stripY, 1, 1,
                 pictures::kArrowRight, 138, 113, pictures::kArrowLeft, 4, 113, pictures::kThumbHorizontal,
                 112, 18, 118, 20, 112, 116, 16);

    if (talking && GetVoiceX() != 0) {
        AddButton(nullptr, FACECHOICE_HEAR_VOICE, kVoiceHearButton, GetVoiceX(), GetVoiceY(), 2, "", -1, -1,
                  -1, -1, 0);
        kivDropListButton* list =
            AddDropListButton(nullptr, FACECHOICE_VOICE_LIST, kVoiceListButton, GetVoiceX() + 34, GetVoiceY(),
                              1, kFaceChoiceVoiceMenu, true, "", 31, 31, 31, 31);
        list->SetLabel("", 31, 31, 31, 31, 5, 0);
        // Menu items are voice numbers shifted by VOICE_ITEM_BASE; OnDropListSelected subtracts it
        // again.
        list->OnMenuItemChosen(m_poFaceStrip->GetSelectedVoice() + VOICE_ITEM_BASE, 1);
    }
}

// Also the way back from the face maker. If the player went there from an empty face-maker tab and
// saved nothing, that tab is still selected with nothing to show, so the stock tab takes over.
void FaceChoiceDialog::Open() {
    m_bWaitingForFaceMaker = 0;
    Show();
    if (m_poFaceStrip) m_poFaceStrip->Show();
    kivRadioButtonGroup* tabs = GetRadioButtonGroup(FACECHOICE_TAB_GROUP);
    if (tabs && m_poFaceStrip && m_poFaceStrip->GetFaceList().GetCount() == 0 &&
        tabs->GetSelectedId() == FACECHOICE_CUSTOM_TAB)
        tabs->SelectId(FACECHOICE_STOCK_TAB);
    UpdateControls();
}

bool FaceChoiceDialog::IsFaceMakerTabSelected() {
    kivRadioButtonGroup* tabs = GetRadioButtonGroup(FACECHOICE_TAB_GROUP);
    return tabs && tabs->GetSelectedId() == FACECHOICE_CUSTOM_TAB;
}

// The tab alone is not enough: it can be selected while no face has been saved.
bool FaceChoiceDialog::IsCustomFaceShown() {
    return IsFaceMakerTabSelected() && m_poFaceStrip && m_poFaceStrip->GetFaceList().GetCount() > 0;
}

void FaceChoiceDialog::UpdateControls() {
    kivButton* remove = GetButton(FACECHOICE_DELETE);
    // The strip can report a selection while Init is still adding controls, so a missing one ends
    // the update quietly.
    if (!remove || !m_poFaceStrip || !GetRadioButtonGroup(FACECHOICE_TAB_GROUP)) return;
    const bool custom = IsCustomFaceShown();
    remove->SetEnabled(custom);
    Shell* shell = GetShell();
    if (!shell || !shell->HasTalkingFaces() || GetVoiceX() == 0) return;
    const bool tab = IsFaceMakerTabSelected();
    // The voice controls follow the tab, not the face, unlike the delete button, which needs a
    // saved face to act on.
    if (kivButton* hear = GetButton(FACECHOICE_HEAR_VOICE)) hear->SetEnabled(tab);
    if (kivDropListButton* list = GetDropListButton(FACECHOICE_VOICE_LIST)) {
        list->SetEnabled(tab);
        list->OnMenuItemChosen(
            VOICE_ITEM_BASE + (custom ? m_poFaceStrip->GetSelectedVoice() : DEFAULT_FACE_VOICE), 1);
    }
}

// Shows one face and brings flag, tab and strip into agreement. Requests that cannot be met are
// replaced: a custom face with an empty list becomes stock face 0, and a file not in the list
// becomes the first entry. OnFaceChosen receives the settled values, not the ones asked for.
void FaceChoiceDialog::SelectFace(char kind, char stockIndex, const char* file, bool selectTab) {
    if (!m_poFaceStrip) return;
    FaceSettings& list = m_poFaceStrip->GetFaceList();
    if (kind == FACE_KIND_CUSTOM && list.GetCount() == 0) {
        kind = FACE_KIND_STOCK;
        stockIndex = 0;
    }
    if (kind == FACE_KIND_CUSTOM && !list.HasFace(file)) file = list.GetFileName(0);
    OnFaceChosen(kind, stockIndex, file);
    kivRadioButtonGroup* tabs = GetRadioButtonGroup(FACECHOICE_TAB_GROUP);
    int index;
    if (kind == FACE_KIND_CUSTOM) {
        // Set before the strip moves, because GetNumItems, GetSelectedFile and
        // NotifySelectionChanged all read it to interpret the index.
        m_bShowingStockFaces = 0;
        index = list.FindFace(file);
    } else {
        m_bShowingStockFaces = 1;
        // Plain char may be signed: stock face 200 can arrive as -56, and the cast turns it back
        // into 200.
        index = static_cast<unsigned char>(stockIndex);
    }
    if (selectTab && tabs) {
        // While this is set OnCheckBoxChanged returns at once; otherwise switching the tab here
        // would lead back into SelectFace.
        m_bSelectingTab = 1;
        tabs->SelectId(kind == FACE_KIND_CUSTOM ? FACECHOICE_CUSTOM_TAB : FACECHOICE_STOCK_TAB);
        m_bSelectingTab = 0;
    }
    // The figure changes even when the index stays: the other tab's face may be at the same index.
    m_poFaceStrip->SetSelection(-1, false);
    m_poFaceStrip->SelectItem(index);
    if (list.GetCount() == 0 && !m_bNoFacesReported) {
        // Set before the call, so a nested SelectFace cannot report the empty list a second time.
        m_bNoFacesReported = 1;
        OnNoFaces();
    }
}

void FaceChoiceDialog::SetSelectedFaceVoice(int voice) {
    if (m_poFaceStrip) m_poFaceStrip->SetSelectedVoice(voice);
    Shell* shell = GetShell();
    if (!shell || !shell->HasTalkingFaces() || GetVoiceX() == 0) return;
    if (kivDropListButton* list = GetDropListButton(FACECHOICE_VOICE_LIST))
        list->OnMenuItemChosen(voice + VOICE_ITEM_BASE, 1);
}

void FaceChoiceDialog::AddFace(const char* file) {
    if (!m_poFaceStrip) return;
    // Unlike the strip's first load, this passes false for onlyAvailable. If the face does not
    // make it into the list, SelectFace falls back as usual.
    m_poFaceStrip->GetFaceList().AddFace(file, false);
    SelectFace(FACE_KIND_CUSTOM, 0, file, true);
}

void FaceChoiceDialog::RemoveFace(const char* file) {
    if (!m_poFaceStrip) return;
    FaceSettings& list = m_poFaceStrip->GetFaceList();
    // Looked up before the deletion, since afterwards the position can no longer be found.
    const int at = list.FindFace(file);
    list.DeleteFace(file);
    if (list.GetCount() == 0) {
        SelectFace(FACE_KIND_STOCK, 0, "", true);
        return;
    }
    // Entries behind the removed one move up. With index 4 current, removing 2 makes it 3, which
    // is still the same face; removing 4 also gives 3, the face before it; removing 5 changes
    // nothing. Index 0 stays 0.
    if (at >= 0 && m_nCustomFaceIndex >= at) {
        if (m_nCustomFaceIndex > 0) --m_nCustomFaceIndex;
        SelectFace(FACE_KIND_CUSTOM, 0, list.GetFileName(m_nCustomFaceIndex), true);
    }
}

void FaceChoiceDialog::DropMissingFaces() {
    if (!m_poFaceStrip) return;
    FaceSettings& list = m_poFaceStrip->GetFaceList();
    // The count is read again on each pass because RemoveFace shrinks the list.
    for (int i = 0; i < list.GetCount();) {
        const char* file = list.GetFileName(i);
        if (FaceFileExists(file)) {
            ++i;
            continue;
        }
        // The entry that moves up is examined next.
        const std::string name = file;
        // Passing a copy keeps the name valid while its own list entry is being erased.
        RemoveFace(name.c_str());
    }
    // RemoveFace already does this when it takes the last entry; this covers a list that was empty
    // from the start.
    if (list.GetCount() == 0) SelectFace(FACE_KIND_STOCK, 0, "", true);
}

void FaceChoiceDialog::DeleteSelectedFace() {
    if (!m_poFaceStrip) return;
    const char* selected = m_poFaceStrip->GetSelectedFile();
    if (!selected) return;
    // Copied because the name is needed after its list entry is gone, for OnFaceDeleted.
    const std::string file = selected;
    const bool inUse = IsFaceInUse(file.c_str());
    const int answer =
        ShowMessageBox(GetString(inUse ? "SID_SHELL_FACEINUSEMESSAGE" : "SID_SHELL_CONFIRMDELETEFACE"),
                       GetString(inUse ? "SID_SHELL_FACEINUSE" : "SID_SHELL_DELETEFACE"), plat::MB_YESNO);
    if (answer != plat::IDYES) return;
    const int selection = m_poFaceStrip->GetSelection();
    if (m_nCustomFaceIndex == selection)
        m_nCustomFaceIndex = std::max(0, m_poFaceStrip->GetFaceList().GetCount() - 1);
    m_poFaceStrip->DeleteFaceAt(selection);
    // Runs after the list has changed, so an override can have other dialogs recheck their faces.
    OnFaceDeleted(file.c_str());
    UpdateControls();
}

// Loads the profiles user0.log to user99.log one after another into a single scratch player and
// compares their face file names, stopping at the first match. Profiles that do not load, are
// empty or belong to a player in the current game are passed over.
bool FaceChoiceDialog::IsFaceInUse(const char* file) {
    if (!file || !file[0]) return false;
    Shell* shell = GetShell();
    Player* scratch = shell ? shell->CreatePlayer() : new Player;
    scratch->Initialize(-1, PLAYER_HUMAN);
    bool inUse = false;
    char profile[32];
    for (int n = 0; n < 100 && !inUse; ++n) {
        std::snprintf(profile, sizeof profile, "user%d.log", n);
        if (!scratch->Load(profile)) continue;
        if (scratch->IsEmpty() || (shell && shell->IsPlayerNameInGame(scratch))) continue;
        inUse = std::strcmp(scratch->GetFaceFile(), file) == 0;
    }
    delete scratch;
    return inUse;
}

void FaceChoiceDialog::OpenFaceMaker(const char* file) {
    // Marks this dialog for ReopenFaceChoosers, which opens it again later; Open clears the mark.
    // A null file asks for a new face.
    m_bWaitingForFaceMaker = 1;
    Shell* shell = GetShell();
    Room* room = shell ? shell->GetCurrentRoom() : nullptr;
    if (room) room->OpenFaceCreator(file);
}

void FaceChoiceDialog::SayVoiceSample() {
    if (m_poFaceStrip) SayVoiceSampleOf(m_poFaceStrip->GetPreviewPlayer());
}

void FaceChoiceDialog::OnCheckBoxChanged(int32_t id) {
    if (m_bSelectingTab || (id != FACECHOICE_STOCK_TAB && id != FACECHOICE_CUSTOM_TAB)) return;
    kivRadioButtonGroup* tabs = GetRadioButtonGroup(FACECHOICE_TAB_GROUP);
    // A tab that has just lost the selection is ignored, so one switch is handled once.
    if (!tabs || tabs->GetSelectedId() != id || !m_poFaceStrip) return;
    UpdateControls();
    m_poFaceStrip->SetSelection(-1, false);
    if (id == FACECHOICE_STOCK_TAB) {
        // Each tab returns to the index it last showed. selectTab is false because the tab has
        // already changed.
        SelectFace(FACE_KIND_STOCK, static_cast<char>(m_nStockFaceIndex), "", false);
    } else if (m_poFaceStrip->GetFaceList().GetCount() > 0) {
        SelectFace(FACE_KIND_CUSTOM, 0, m_poFaceStrip->GetFaceList().GetFileName(m_nCustomFaceIndex), false);
    } else {
        // No face-maker face yet: the face maker opens on a new one.
        Hide();
        OpenFaceMaker(nullptr);
    }
}

void FaceChoiceDialog::OnButtonClicked(int32_t id) {
    switch (id) {
        case FACECHOICE_FACE_MAKER: {
            std::string file;
            if (m_poFaceStrip && IsFaceMakerTabSelected()) {
                const char* name = m_poFaceStrip->GetFaceList().GetFileName(m_nCustomFaceIndex);
                // Copied before the dialog hides. From the stock tab the name stays empty, and the
                // face maker then gets null and starts a new face.
                file = name ? name : "";
            }
            Hide();
            OpenFaceMaker(file.empty() ? nullptr : file.c_str());
            break;
        }
        case FACECHOICE_HEAR_VOICE:
            SayVoiceSample();
            break;
        case FACECHOICE_DELETE:
            DeleteSelectedFace();
            break;
        default:
            break;
    }
}

void FaceChoiceDialog::OnDropListSelected(int32_t item, int32_t id) {
    // IsCustomFaceShown also checks that the strip exists, so it has to come before the strip is
    // used.
    if (id != FACECHOICE_VOICE_LIST || !IsCustomFaceShown() || !m_poFaceStrip->GetPreviewPlayer()) return;
    m_poFaceStrip->SetSelectedVoice(item - VOICE_ITEM_BASE);
}

// LoadFaceDialog

LoadFaceDialog::LoadFaceDialog(FaceCreatorDialog* editor) : m_poEditor(editor) {
    SetPicture(pictures::kFaceDialogFrame, 0);
    Center(0, 0);
}

void LoadFaceDialog::Init() {
    // Must come first: SelectFace below needs the strip and the tabs. If no face is saved, that
    // call ends in OnNoFaces, which reports it and cancels the dialog.
    FaceChoiceDialog::Init();
    AddTitle(*this, 0, GetString("SID_SHELL_LOADFACE"), 1);
    AddHorizontalRule(3, 218, 329);
    AddButton(nullptr, 0, pictures::kOkButton, 80, 225, 1, GetString("SID_SHELL_LOAD"), 72, 75, 74, -1, 13);
    AddButton(nullptr, 1, pictures::kPushButton, 170, 225, 1, GetString("SID_GENERIC_CANCEL"), 72, 75, 74, -1,
              27);
    SelectFace(FACE_KIND_CUSTOM, 0, m_poEditor ? m_poEditor->m_szFile : "", true);
}

void LoadFaceDialog::OnButtonClicked(int32_t id) {
    // The base handles its own buttons first. Ids 0 and 1, Load and Cancel here, must stay
    // distinct from the FACECHOICE_ ids it reacts to.
    FaceChoiceDialog::OnButtonClicked(id);
    if (m_poFaceStrip && m_poFaceStrip->GetSelection() < 0)
        if (kivButton* load = GetButton(0)) load->Disable();
    if (!m_poEditor) return;
    if (id == 0) {
        const char* selected = m_poFaceStrip ? m_poFaceStrip->GetSelectedFile() : nullptr;
        const std::string file = selected ? selected : "";
        // Closing disposes of this dialog: nothing of it is touched afterwards.
        m_poEditor->CloseLoadFaceDialog(file.c_str());
    } else if (id == 1) {
        // Null tells the editor that the choice was cancelled, as opposed to a file name.
        m_poEditor->CloseLoadFaceDialog(nullptr);
    }
}

void LoadFaceDialog::OnFaceDeleted(const char* file) {
    DropMissingFacesInOpenChoosers(this);
    // The editor must not go on editing a face whose file was just deleted, so it starts a new
    // one. The names are compared without regard to case.
    if (m_poEditor && file && strcasecmp(file, m_poEditor->m_szFile) == 0) m_poEditor->NewFace();
}

void LoadFaceDialog::OnNoFaces() {
    ShowMessageBox(GetString("SID_SHELL_NOFACES"), GetString("SID_SHELL_LOADFACE"), plat::MB_OK);
    OnButtonClicked(1);
}

// WhichFaceVersionDialog

WhichFaceVersionDialog::WhichFaceVersionDialog(FaceCreatorDialog* editor, int pendingCommand)
    : kivDialogBox(true, nullptr), m_nPendingCommand(pendingCommand), m_poEditor(editor) {
    SetPicture(pictures::kFaceDialogFrame, 0);
    Center(0, 0);
}

WhichFaceVersionDialog::~WhichFaceVersionDialog() {
    // Both faces are made in Init and owned here; deleting null is harmless if Init has not run.
    delete m_poOldFace;
    m_poOldFace = nullptr;
    delete m_poNewFace;
    m_poNewFace = nullptr;
}

void WhichFaceVersionDialog::Init() {
    AddTitle(*this, 0, GetString("SID_SHELL_FACE_CHANGED"), 1);
    AddText(nullptr, 0, GetString("SID_SHELL_FACE_CHANGED_INSTRUCTIONS"), 31, 322, 75, 10, 155, 1, 5, -1);
    AddHorizontalRule(3, 218, 329);
    AddButton(nullptr, 0, pictures::kPushButton, 10, 225, 1, GetString("SID_SHELL_ADD"), 72, 75, 74, -1, 0);
    AddButton(nullptr, 1, pictures::kPushButton, 110, 225, 1, GetString("SID_SHELL_UPDATE"), 72, 75, 74, -1,
              0);
    AddButton(nullptr, 2, pictures::kPushButton, 242, 225, 1, GetString("SID_GENERIC_CANCEL"), 72, 75, 74, -1,
              27);
    AddView(nullptr, -1, kFaceFramePicture, 40, 38, 1, 0, 255, false);
    AddView(nullptr, -1, kFaceFramePicture, 195, 38, 1, 0, 255, false);
    // The face is a child of this dialog's plane with no character behind it. SetFace merely
    // stores the record, so Refresh comes last to draw it at its position.
    auto makeFace = [&](const FaceRecord& record, int x) {
        auto* face = new FaceCreatorFace;
        face->Init(this, nullptr);
        face->SetFace(record);
        face->SetPosition(x, 38);
        face->Refresh();
        return face;
    };
    FaceRecord empty = {};
    // Left is the record as last saved, right the one now in the editor. Without an editor both
    // show a zeroed record.
    m_poOldFace = makeFace(m_poEditor ? m_poEditor->m_oSavedFace : empty, 40);
    m_poNewFace =
        makeFace(m_poEditor && m_poEditor->GetFace() ? m_poEditor->GetFace()->GetFace() : empty, 195);
    // The captions are 200 wide and the face box 100, so their middles match: -10 + 100 is 40 +
    // 50, and 145 + 100 is 195 + 50.
    AddText(nullptr, -1, GetString("SID_SHELL_OLD_VERSION"), 31, 200, 20, -10, 123, 2, 48, -1);
    AddText(nullptr, -1, GetString("SID_SHELL_NEW_VERSION"), 31, 200, 20, 145, 123, 2, 48, -1);
}

void WhichFaceVersionDialog::OnButtonClicked(int32_t id) {
    if (id < 0 || id > 2) return;
    // Closing disposes of this dialog: what the replay needs is copied first.
    FaceCreatorDialog* editor = m_poEditor;
    const int pending = m_nPendingCommand;
    if (!editor) return;
    editor->CloseVersionDialog();
    // Cancel also drops the pending command, leaving the editor as it was. Otherwise button 0
    // saves with true, adding a face, and button 1 with false, updating the present one.
    if (id == 2) return;
    // A face that could not be written keeps the command from going on.
    if (editor->SaveFace(id == 0)) editor->OnButtonClicked(pending);
}

// Returns whether at least one open chooser was given the face.
bool AddFaceToOpenChoosers(const char* file) {
    bool any = false;
    // Iterates over a copy, because a dialog created or destroyed during the calls changes the
    // shared list and would invalidate its iterators.
    const std::vector<FaceChoiceDialog*> choosers = Choosers();
    for (FaceChoiceDialog* chooser : choosers) {
        if (!IsOpenChooser(chooser)) continue;
        chooser->AddFace(file);
        any = true;
    }
    return any;
}

void DropMissingFacesInOpenChoosers(const FaceChoiceDialog* except) {
    const std::vector<FaceChoiceDialog*> choosers = Choosers();
    for (FaceChoiceDialog* chooser : choosers)
        if (chooser != except && IsOpenChooser(chooser)) chooser->DropMissingFaces();
}

// Brings back the choosers that stepped aside for the face maker. Open clears their mark, so a
// second call leaves them alone.
void ReopenFaceChoosers() {
    const std::vector<FaceChoiceDialog*> choosers = Choosers();
    for (FaceChoiceDialog* chooser : choosers)
        if (IsOpenChooser(chooser) && chooser->m_bWaitingForFaceMaker) chooser->Open();
}
