/*
 * Builds the face editor: a live preview figure wears pieces picked from a catalogue that is shown
 * by category and page. A category or side button leads through SelectCategory to ShowPage, which
 * fills the grid of piece buttons; a click on a piece goes through PieceSelectButton::Select into
 * the preview's face and back to the dialog's current category and index. An empty m_szFile means
 * the face has no file yet, and m_oSavedFace is the state that SaveIfChanged compares with to
 * decide whether work would be lost. Commands that replace the face or leave the editor pass that
 * test first. CreateControls and the preview figure must come before a face is reset or loaded, as
 * Init does.
 */
#include "shell/facecreatordialog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kivlib/kivbutton.h"
#include "kivlib/kivdroplist.h"
#include "kivlib/kivevent.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/random.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/facechoicedialog.h"
#include "shell/facemakerresource.h"
#include "shell/helpfile.h"
#include "shell/look/facemakerlayout.h"
#include "shell/look/picturenumbers.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/shell.h"

namespace {

// The dialog built last. The constructor sets it and the destructor clears it if it still points
// to that dialog; callers go through GetFaceCreatorDialog, which also turns away a disposed one.
FaceCreatorDialog* g_pFaceCreatorDialog = nullptr;

// clang-format off
// Category title cels, by category.
const int kTitleCels[FACE_CATEGORY_COUNT] = {1, 7, 0, 2, 2, 6, 4, 5, 3, 3, 9, 8};
// The categories that have a button, in the order of their pictures 2000301 up.
const int kCategoryButtons[9] = {CLOTHING, HEAD, LEYE, HAIR, NOSE, MOUTH, LBROW, FACIALHAIR, GLASSES};
// clang-format on

constexpr int32_t kSavedMessageStyle = plat::MB_OK;
constexpr int kPreviewX = 350;
constexpr int kPreviewY = 368;
// Page numbers and the page line in cream on the dialog's blue: the plain TrueType font draws grey.
constexpr int32_t kPageNumberFont = 78;
constexpr int32_t kPageTextFont = 31;

// Guards the index into kTitleCels, and keeps SelectCategory from taking a number that is no
// category.
bool IsCreatorCategory(int category) {
    return category >= 0 && category < FACE_CATEGORY_COUNT;
}

// Two records count as equal when they encode alike, so a difference that the encoding does not
// carry is no change to save.
bool SameRecord(const FaceRecord& a, const FaceRecord& b) {
    return EncodeFaceRecord(a) == EncodeFaceRecord(b);
}

const char* Text(const char* key) {
    return GetString(key);
}

}  // namespace

// Six columns, 103 apart from 92 on: cell 7 is in column 1, so its x is 1 * 103 + 92 = 195.
int GetFaceCreatorCellX(int cell) {
    return (cell % 6) * 103 + 92;
}

// Two rows of six: cells 0 to 5 lie at 29 and cells 6 to 11 at 116. Cell 12 would be back in the
// upper row.
int GetFaceCreatorCellY(int cell) {
    return cell % 12 < 6 ? 29 : 116;
}

// A category out of range gets cel 0 instead of a read past the table.
int GetFaceCategoryTitleCel(int category) {
    return IsCreatorCategory(category) ? kTitleCels[category] : 0;
}

// PieceSelectButton

PieceSelectButton::PieceSelectButton(FaceCreatorDialog* dialog) : m_poDialog(dialog) {}

// The views belong to the button, which made them in CreateViews.
PieceSelectButton::~PieceSelectButton() {
    DeleteEach(m_apViews);
}

// Hides the six piece views with the button but leaves views 6 to 8, the body outline and
// clothing. ShowPage and ShowPiece hide those themselves, and code that hides a button elsewhere
// has to do the same.
void PieceSelectButton::Hide() {
    kivRadioButton::Hide();
    for (int i = 0; i < 6; ++i)
        if (m_apViews[i]) m_apViews[i]->Hide();
}

void PieceSelectButton::Click() {
    if (!m_poDialog) return;
    // After a refusal the same page is drawn again, so that the mark returns to the piece the face
    // wears. The first button's index is the start of the page on show, which is what ShowPage
    // expects.
    if (m_poDialog->RefuseLockedPiece(m_nCategory, m_nIndex)) {
        const PieceSelectButton* first = m_poDialog->GetPieceButton(0);
        m_poDialog->ShowPage(first ? first->m_nIndex : 0, false);
        return;
    }
    Select();
    // The piece button now carries the choice, so a mark left on a cell frame has to go.
    if (m_poDialog->GetCellGroup()) m_poDialog->GetCellGroup()->UncheckAll();
}

// Needs the button's own InitView first, because position and priority are taken from it. Views 0
// to 2 hold a piece, or the left one of a pair, and views 3 to 5 the right one, with the same
// steps of 5, 4 and 3 in priority. Views 6 to 8 get their priority in ShowPiece. Views that exist
// are kept, so a second call does no harm.
void PieceSelectButton::CreateViews() {
    const int priorities[3] = {5, 4, 3};
    for (int i = 0; i < 9; ++i) {
        if (m_apViews[i]) continue;
        m_apViews[i] = new kivView;
        m_apViews[i]->SetPlane(m_poDialog);
        m_apViews[i]->InitView(0, GetX() + 1, GetY() + 1, GetPriority() + (i < 6 ? priorities[i % 3] : 0),
                               -1);
        m_apViews[i]->Hide();
    }
}

// Turns the button into the one for a catalogue index: the cell comes from the index modulo the
// page size, so the caller has to start pages at multiples of it. For an eye or brow the caller
// passes the left category, and the right piece with the same index is drawn along with it.
void PieceSelectButton::ShowPiece(int category, int index) {
    m_nCategory = category;
    m_nIndex = index;
    const int cell = index % FACECREAT_CELLS;
    const int x = GetFaceCreatorCellX(cell);
    const int y = GetFaceCreatorCellY(cell);
    FMResourceManager* resources = m_poDialog->GetResources();
    if (m_poDialog->IsLocked(category, index)) {
        SetView(kFaceCreatorLockedPiece);
        // The picture of a locked piece sits one pixel further in. The previews below are placed
        // from x and y, not from the button, so they stay where they are in both cases.
        SetPosition(x + 1, y + 1);
    } else {
        SetView(kFaceCreatorPieceButton);
        SetPosition(x, y);
    }
    // Tone 1 is also the one ResetFace sets.
    const int tone = m_poDialog->GetFace() ? m_poDialog->GetFace()->GetSkinTone() : 1;
    const int32_t piece = resources->GetPiece(category, index);
    const int pictures = GetFaceCategoryPictures(category);
    auto place = [&](int v, int32_t view, int cel) {
        kivView* preview = m_apViews[v];
        if (!preview) return;
        preview->SetView(view);
        preview->SetCel(cel);
        preview->SetPosition(x + 1, y + 1);
        preview->Show();
    };
    // The button may have shown another category before, with more views in use, so the six start
    // hidden and place shows the ones needed.
    for (int v = 0; v < 6; ++v)
        if (m_apViews[v]) m_apViews[v]->Hide();
    // Torso and head have a cel for the skin tone, which goes into view 0, where
    // UpdateSkinPreviews later changes it. Cel 4 is drawn in view 1 whatever the tone is.
    if (category == TORSO || category == HEAD) {
        place(0, piece, tone);
        place(1, piece, 4);
    } else if (category == HAIR) {
        // Hair is two cels of one view. They go into views 0 and 2, two steps of priority apart,
        // which leaves view 1 unused.
        place(0, piece, 0);
        place(2, piece, 1);
    } else {
        // The other pieces have their pictures in consecutive view numbers, from the piece number
        // up. A right piece starts at view 3; if the catalogue has none at this index, the left
        // one is shown alone.
        for (int i = 0; i < pictures; ++i) place(i, piece + i, 0);
        const int right = FaceCreatorDialog::GetPairRight(category);
        if (right >= 0) {
            const int32_t rightPiece = resources->GetPiece(right, index);
            if (rightPiece > 0)
                for (int i = 0; i < GetFaceCategoryPictures(right); ++i) place(3 + i, rightPiece + i, 0);
        }
    }
    // Torso and clothing are shown on a body outline. The priorities are set here on top of the
    // button's own, since CreateViews adds nothing for views 6 to 8.
    if (category == TORSO || category == CLOTHING) {
        auto outline = [&](int v, int32_t view, int cel, int dx, int dy, int priority) {
            kivView* preview = m_apViews[v];
            if (!preview) return;
            preview->SetView(view);
            preview->SetCel(cel);
            preview->SetPosition(x + dx, y + dy);
            preview->SetPriority(GetPriority() + priority);
            preview->Show();
        };
        outline(6, kFaceCreatorBodyOutline, 0, 1, 0, 10);
        outline(7, kFaceCreatorBodyOutline, 1, 1, 0, 4);
        // A torso is shown with the first clothing piece over it. For clothing view 8 is hidden,
        // as it may still hold that piece from the torso page.
        if (category == TORSO)
            outline(8, resources->GetPiece(CLOTHING, 0), 0, 1, 1, 9);
        else if (m_apViews[8])
            m_apViews[8]->Hide();
    } else {
        for (int v = 6; v < 9; ++v)
            if (m_apViews[v]) m_apViews[v]->Hide();
    }
}

// Puts the button's piece on the preview face. A button whose first view is hidden or not made
// shows no piece and does nothing.
void PieceSelectButton::Select() {
    if (!m_apViews[0] || m_apViews[0]->IsHidden()) return;
    FaceCreatorFace* face = m_poDialog->GetFace();
    FMResourceManager* resources = m_poDialog->GetResources();
    if (!face) return;
    // For a pair the side buttons decide: side 0 sets the left piece, 1 the right and 2 both. An
    // index with no piece on one side clears that side, whereas in the other categories a missing
    // piece leaves the old one on.
    const int left = FaceCreatorDialog::GetPairLeft(m_nCategory);
    if (left >= 0) {
        const int right = FaceCreatorDialog::GetPairRight(m_nCategory);
        const int side = m_poDialog->GetSide();
        auto set = [&](int category) {
            const int32_t piece = resources->GetPiece(category, m_nIndex);
            face->SetPiece(category, piece > 0 ? piece : 0);
        };
        if (side != 1) set(left);
        if (side != 0) set(right);
    } else {
        const int32_t piece = resources->GetPiece(m_nCategory, m_nIndex);
        if (piece > 0) face->SetPiece(m_nCategory, piece);
        // Clothing brings the torso that goes with it, so the two have to change together.
        if (m_nCategory == CLOTHING && piece > 0)
            face->SetPiece(TORSO, resources->GetTorsoForClothing(piece));
    }
    // The buttons of a pair carry the left category, so the dialog moves to the left one even when
    // just the right piece was set. Code that works on a side therefore asks GetPairLeft and
    // GetSide and does not rely on m_nCategory alone.
    m_poDialog->m_nCategory = m_nCategory;
    m_poDialog->m_nPieceIndex = m_nIndex;
    // The first piece of a pair makes moving possible, so the arrows are checked again.
    m_poDialog->UpdateMoveButtons();
}

// FaceCreatorDialogPageRadioButton

void FaceCreatorDialogPageRadioButton::PlaceLabel() {
    kivText* label = GetLabel();
    if (!label) return;
    label->SetAlignment(48);
    label->SetWidth(21);
    label->SetHeight(13);
    // The cel's own offset is added because the drawn button need not begin at the view's
    // position.
    label->SetPosition(GetX() + GetCelOffsetX() + 3, GetY() + GetCelOffsetY() + 2);
}

// FaceCreatorDialog

FaceCreatorDialog::FaceCreatorDialog(FMResourceManager* resources, const char* faceFile)
    : kivDialogBox(true, nullptr), m_poResources(resources) {
    // A name that is not a plain face file name is dropped, and the dialog then starts on a new
    // face.
    std::snprintf(m_szFile, sizeof m_szFile, "%s", faceFile && IsPlainFaceFileName(faceFile) ? faceFile : "");
    m_bClaimAllEvents = true;
    SetPicture(kFaceCreatorPicture, 0);
    g_pFaceCreatorDialog = this;
}

// The order matters. The piece group is emptied before it is deleted, since the dialog deletes the
// buttons itself, and the preview's character goes before its player. The face is part of that
// character, so its pointer is just cleared.
FaceCreatorDialog::~FaceCreatorDialog() {
    // A disposed dialog can still exist when a new one is opened. The test keeps the old one's end
    // from clearing the pointer to the new one.
    if (g_pFaceCreatorDialog == this) g_pFaceCreatorDialog = nullptr;
    delete m_poLoadDialog;
    m_poLoadDialog = nullptr;
    delete m_poVersionDialog;
    m_poVersionDialog = nullptr;
    if (m_poPieceGroup) {
        // The group holds the piece buttons without owning them.
        m_poPieceGroup->RemoveAll();
        delete m_poPieceGroup;
        m_poPieceGroup = nullptr;
    }
    DeleteEach(m_apPieceButtons);
    if (m_poPreviewPlayer) {
        m_poPreviewPlayer->DeleteCharacter();
        delete m_poPreviewPlayer;
        m_poPreviewPlayer = nullptr;
    }
    m_poFace = nullptr;
}

void FaceCreatorDialog::CreateControls() {
    auto button = [&](int id, int32_t picture, int priority) {
        return AddButton(nullptr, id, picture, 0, 0, priority, "", -1, -1, -1, -1, 0);
    };
    button(FACECREAT_RANDOM, pictures::kFaceMakerRandom, 2);
    button(FACECREAT_REMOVE, pictures::kFaceMakerRemovePiece, 2);
    button(FACECREAT_RESET_POSITION, pictures::kFaceMakerResetPosition, 2);
    button(FACECREAT_NEW, pictures::kFaceMakerNew, 2);
    button(FACECREAT_HELP, pictures::kFaceMakerHelp, 2);
    button(FACECREAT_LOAD, pictures::kFaceMakerLoad, 3);
    button(FACECREAT_SAVE, pictures::kFaceMakerSave, 4);
    button(FACECREAT_CLOSE, pictures::kFaceMakerClose, 5);
    m_poPreviousPage = button(FACECREAT_PREVIOUS_PAGE, pictures::kFaceMakerPreviousPage, 3);
    m_poNextPage = button(FACECREAT_NEXT_PAGE, pictures::kFaceMakerNextPage, 3);
    m_poPreviousPage->SetAutoRepeat(10, 10);
    m_poNextPage->SetAutoRepeat(10, 10);
    // The ids and pictures run on in the order up, down, left, right. Move numbers its directions
    // differently, as 0 up, 1 right, 2 down and 3 left, and OnButtonClicked translates.
    for (int d = 0; d < 4; ++d) {
        m_apMoveButtons[d] = button(FACECREAT_MOVE_UP + d, pictures::kFaceMakerMoveFirst + d, 2 + d);
        // Disabled until SelectCategory finds that the chosen category can be moved.
        m_apMoveButtons[d]->Disable();
        m_apMoveButtons[d]->SetAutoRepeat(10, 10);
        // The engine's codes of the Up, Down, Left and Right arrow keys.
        m_apMoveButtons[d]->SetHotKey(static_cast<char>(1 + d));
    }
    for (int t = 0; t < FACE_SKIN_TONES; ++t)
        if (!m_apSkinButtons[t])
            m_apSkinButtons[t] = button(FACECREAT_SKIN + t, pictures::kFaceMakerSkinFirst + t, 2);

    // The id is the base plus the category, not the button's place, so OnCheckBoxChanged gets the
    // category back by subtraction. Torso, right eye and right brow have no button: the torso
    // follows the clothing, and the right ones are reached through the side buttons.
    for (int n = 0; n < 9; ++n)
        m_poCategoryGroup = AddRadioButton(nullptr, nullptr, FACECREAT_CATEGORY_BASE + kCategoryButtons[n],
                                           FACECREAT_CATEGORY_GROUP, kFaceCreatorCategoryButtons + 1 + n, 0,
                                           0, 6, "", -1, -1, -1, -1, 20, 0);
    m_poCategoryTitle =
        AddView(nullptr, -1, kFaceCreatorCategoryTitle, 0, 0, 5, GetFaceCategoryTitleCel(TORSO), 255, false);
    // The buttons stand 28 apart from 106, so the third is at 162. These captions and ids hold for
    // the first pages; NumberPageButtons gives new ones when a category has more pages than
    // buttons.
    for (int k = 0; k < FACECREAT_PAGE_BUTTONS; ++k) {
        char label[8];
        std::snprintf(label, sizeof label, "%d", k + 1);
        m_poPageGroup = AddRadioButton(new FaceCreatorDialogPageRadioButton, nullptr, FACECREAT_PAGE_BASE + k,
                                       FACECREAT_PAGE_GROUP, kFaceCreatorPageButton, k * 28 + 106, 218, 2,
                                       label, kPageNumberFont, -1, -1, -1, 20, 0);
    }
    m_poPageText = AddText(nullptr, -1, "", kPageTextFont, 98, 18, 351, 241, 3, 48, -1);
    m_poSideBackdrop = AddView(nullptr, -1, kFaceCreatorSideBackdrop, 0, 0, 1, 0, 255, false);
    for (int s = 0; s < 3; ++s)
        m_poSideGroup = AddRadioButton(nullptr, nullptr, FACECREAT_SIDE_LEFT + s, FACECREAT_SIDE_GROUP,
                                       pictures::kFaceMakerSideFirst + s, 0, 0, 2, "", -1, -1, -1, -1, 20, 0);
    m_poSideGroup->SelectId(FACECREAT_SIDE_BOTH);
    Shell* shell = GetShell();
    // Without talking faces there is no voice list, so code that uses it has to cope with a null
    // from GetDropListButton.
    if (shell && shell->HasTalkingFaces()) {
        kivDropListButton* list =
            AddDropListButton(nullptr, FACECREAT_VOICE_LIST, kVoiceListButton, facemakerlayout::kVoiceListX,
                              facemakerlayout::kVoiceY, 1, kFaceVoiceMenu, true, "", 31, 31, 31, 31);
        list->SetLabel("", 31, 31, 31, 31, 5, 0);
        AddButton(nullptr, FACECREAT_HEAR_VOICE, kVoiceHearButton, facemakerlayout::kVoiceHearX,
                  facemakerlayout::kVoiceY, 2, "", -1, -1, -1, -1, 0);
    }
}

// Sets up the dialog in an order that later steps rely on: controls and cell frames, then the
// preview whose face they edit, then the default face, the file and its voice, and last the record
// to compare with.
void FaceCreatorDialog::Init() {
    SetDragBarHeight(0);
    CreateControls();
    for (int i = 0; i < FACECREAT_CELLS; ++i) {
        m_poCellGroup =
            AddRadioButton(nullptr, nullptr, FACECREAT_CELL_BASE + i, 0, kFaceCreatorCellFrame,
                           GetFaceCreatorCellX(i), GetFaceCreatorCellY(i), 3, "", -1, -1, -1, -1, 0, 0);
        if (kivRadioButton* frame = m_poCellGroup->FindById(FACECREAT_CELL_BASE + i))
            frame->SetPixelHitTest(true);
    }
    if (!m_poPreviewPlayer) {
        Shell* shell = GetShell();
        m_poPreviewPlayer = shell ? shell->CreatePlayer() : new Player;
        m_poPreviewPlayer->Initialize(-1, PLAYER_EMPTY);
        m_poPreviewPlayer->CreateCharacter(-1, this, false, false, false);
        m_poPreviewPlayer->m_settings.m_nType = PLAYER_HUMAN_CUSTOM_FACE;
        Character* character = m_poPreviewPlayer->m_pCharacter;
        character->SetPriority(1);
        character->SetPosition(kPreviewX, kPreviewY);
        // The face is borrowed from the preview's character, so edits show on the figure at once.
        // It is valid as long as the character is.
        m_poFace = character->GetFace();
    }
    // The default face goes on first, so a file that cannot be read still leaves a complete
    // figure.
    ResetFace();
    if (m_szFile[0]) LoadFace(m_szFile);
    SelectVoiceItem(m_szFile[0] ? GetFaceVoice(m_szFile) : DEFAULT_FACE_VOICE);
    // Taken once the face is complete, so that closing the dialog straight away asks nothing. The
    // empty random record says that this face was not made by the Random button.
    m_oSavedFace = m_poFace->GetFace();
    m_oRandomFace = {};
}

// Does nothing when there is no voice list.
void FaceCreatorDialog::SelectVoiceItem(int voice) {
    if (kivDropListButton* list = GetDropListButton(FACECREAT_VOICE_LIST))
        list->OnMenuItemChosen(VOICE_ITEM_BASE + voice, 1);
}

void FaceCreatorDialog::Open() {
    Show();
    if (m_poFace) m_poFace->Refresh();
}

// Goes through the global function because that also brings back the face choosers that hid
// themselves.
void FaceCreatorDialog::Close() {
    CloseFaceCreatorDialog();
}

// Puts on the first torso, clothing and head, tone 1, and opens the clothing page. The file name
// and the saved record are left alone; NewFace, RandomFace and Init see to those.
void FaceCreatorDialog::ResetFace() {
    if (!m_poFace) return;
    m_poFace->Reset();
    for (int c : {TORSO, CLOTHING, HEAD}) {
        const int32_t piece = m_poResources->GetPiece(c, 0);
        m_poFace->SetPiece(c, piece > 0 ? piece : 0);
    }
    // The group marks the button, and the direct call then rebuilds the page for the new pieces
    // even if clothing was already the category.
    if (m_poCategoryGroup) m_poCategoryGroup->SelectId(FACECREAT_CATEGORY_BASE + int{CLOTHING});
    SelectCategory(CLOTHING);
    SetSkinTone(1);
}

// The left member of the pair that a category belongs to, or -1 for a category that is no eye or
// brow. Callers use the -1 as the test for a single piece.
int FaceCreatorDialog::GetPairLeft(int category) {
    if (category == LEYE || category == REYE) return LEYE;
    if (category == LBROW || category == RBROW) return LBROW;
    return -1;
}

int FaceCreatorDialog::GetPairRight(int category) {
    // Relies on the right category coming straight after the left one in the enumeration, as do
    // the uses of left + 1 elsewhere.
    const int left = GetPairLeft(category);
    return left < 0 ? -1 : left + 1;
}

// 0 is left, 1 is right, 2 is both. Tests such as side != 1 then mean that the left piece is
// included, and side != 0 that the right one is.
int FaceCreatorDialog::GetSide() const {
    const int32_t id = m_poSideGroup ? m_poSideGroup->GetSelectedId() : FACECREAT_SIDE_BOTH;
    if (id == FACECREAT_SIDE_LEFT) return 0;
    if (id == FACECREAT_SIDE_RIGHT) return 1;
    return 2;
}

bool FaceCreatorDialog::IsPieceAvailable(int category, int index) const {
    return m_poResources->IsPieceAvailable(category, index, nullptr, 0);
}

bool FaceCreatorDialog::IsLocked(int category, int index) const {
    // Only the rewards economy locks pieces.
    Shell* shell = GetShell();
    return shell && shell->AreRewardsEnabled() && !IsPieceAvailable(category, index);
}

// True when the piece was locked and the player has been told. The caller then has to draw the
// page again, because the click may have moved the mark.
bool FaceCreatorDialog::RefuseLockedPiece(int category, int index) {
    if (!IsLocked(category, index)) return false;
    ShowMessageBox(Text("SID_SHELL_REWARDS_FACECREAT_UNAVAILABLE"), Text("SID_SHELL_REWARDS_WARNING"),
                   plat::MB_OK);
    return true;
}

// Makes a category current and brings title, side buttons, arrows and page into line with it. Does
// nothing for a number that is no category or before there is a face.
void FaceCreatorDialog::SelectCategory(int category) {
    if (!IsCreatorCategory(category) || !m_poFace) return;
    if (m_poCellGroup) m_poCellGroup->UncheckAll();
    if (m_poCategoryTitle) m_poCategoryTitle->SetCel(GetFaceCategoryTitleCel(category));
    // A pair opens on its left member, unless the face wears just the right one. A right category
    // passed in leaves m_nCategory as it is; the side buttons do this while the pair is already
    // current, to have the page redrawn.
    if (category == LEYE || category == LBROW) {
        const int right = category + 1;
        m_nCategory = m_poFace->GetPiece(category) || !m_poFace->GetPiece(right) ? category : right;
    } else if (category != REYE && category != RBROW) {
        m_nCategory = category;
    }
    const bool pair = IsPairCategory();
    // Cell frames take clicks for pairs alone, and IsPairMovedTogether counts on that by asking
    // for an enabled frame.
    if (m_poCellGroup) {
        if (pair)
            m_poCellGroup->EnableAll();
        else
            m_poCellGroup->DisableAll();
    }
    if (m_poSideBackdrop) {
        if (pair)
            m_poSideBackdrop->Show();
        else
            m_poSideBackdrop->Hide();
    }
    if (m_poSideGroup) {
        if (pair)
            m_poSideGroup->Show();
        else
            m_poSideGroup->Hide();
    }
    m_nPieceIndex = GetPieceIndex(m_nCategory);
    UpdateMoveButtons();
    // A figure needs a torso and a head, so these cannot be removed. Torso and clothing have no
    // position to reset.
    if (kivButton* remove = GetButton(FACECREAT_REMOVE))
        remove->SetEnabled(m_nCategory != TORSO && m_nCategory != HEAD);
    if (kivButton* reset = GetButton(FACECREAT_RESET_POSITION))
        reset->SetEnabled(m_nCategory != TORSO && m_nCategory != CLOTHING);
    // Rounds the index down to the start of its page: with 12 cells, piece 17 gives 12. A face
    // without a piece here opens the first page.
    ShowPage(m_nPieceIndex < 0 ? 0 : (m_nPieceIndex / FACECREAT_CELLS) * FACECREAT_CELLS, false);
}

int FaceCreatorDialog::GetPieceIndex(int category) const {
    if (!m_poFace) return -1;
    const int32_t piece = m_poFace->GetPiece(category);
    return piece ? m_poResources->FindPiece(category, piece) : -1;
}

// Rounds up, so a last page that is partly filled counts: 25 pieces at 12 to a page make 36 / 12 =
// 3 pages. A pair is counted by its left pieces.
int FaceCreatorDialog::GetPageCount() const {
    const int count = m_poResources->GetPieceCount(IsPairCategory() ? GetPairLeft(m_nCategory) : m_nCategory);
    return (count + FACECREAT_CELLS - 1) / FACECREAT_CELLS;
}

// Makes the buttons on the first call and uses them again later. Hiding and unchecking come before
// RemoveAll, since an emptied group no longer reaches its buttons.
void FaceCreatorDialog::CreatePieceButtons() {
    if (!m_poPieceGroup) {
        m_poPieceGroup = new kivRadioButtonGroup;
        m_poPieceGroup->SetPlane(this);
    }
    m_poPieceGroup->Hide();
    m_poPieceGroup->UncheckAll();
    m_poPieceGroup->RemoveAll();
    for (int i = 0; i < FACECREAT_CELLS; ++i) {
        // A reference to the array slot, so the new button is stored in it.
        PieceSelectButton*& button = m_apPieceButtons[i];
        if (!button) {
            button = new PieceSelectButton(this);
            m_poPieceGroup->AddButton(button);
            button->InitView(kFaceCreatorPieceButton, GetFaceCreatorCellX(i), GetFaceCreatorCellY(i), 2, i);
            button->SetCheckCels(0, 1, 2, 3, 1, 1, 1, 1);
            button->CreateViews();
        } else {
            m_poPieceGroup->AddButton(button);
        }
    }
    m_poPieceGroup->Show();
}

// Shows the pieces from catalogue index first on; a negative value picks the page with the piece
// the face wears. With keepPageButtons the caller has set m_nPage itself, and the page buttons
// keep their numbers and mark.
void FaceCreatorDialog::ShowPage(int first, bool keepPageButtons) {
    if (!m_poFace) return;
    CreatePieceButtons();
    if (m_poCellGroup) {
        m_poCellGroup->UncheckAll();
        for (int i = 0; i < FACECREAT_CELLS; ++i)
            if (kivRadioButton* frame = m_poCellGroup->FindById(FACECREAT_CELL_BASE + i))
                frame->SetPriority(m_nCategory == HAIR ? 6 : 3);
    }
    if (first < 0) {
        const int index = GetPieceIndex(m_nCategory);
        first = index < 0 ? 0 : (index / FACECREAT_CELLS) * FACECREAT_CELLS;
    }
    if (!keepPageButtons && m_poPageGroup) {
        // The mark has to go before the buttons are renumbered, as it would otherwise stay on a
        // button that now means another page. SelectId comes last because it looks for an id that
        // NumberPageButtons may only just have given out.
        m_poPageGroup->UncheckAll();
        m_nPage = first / FACECREAT_CELLS;
        NumberPageButtons();
        m_poPageGroup->SelectId(FACECREAT_PAGE_BASE + m_nPage);
    }
    const int pages = GetPageCount();
    if (m_poPageGroup) {
        for (int k = 0; k < m_poPageGroup->Size(); ++k) {
            kivRadioButton* button = m_poPageGroup->GetButton(k);
            // The id less the base is the page index from 0, so buttons past the last page
            // disappear.
            if (button->GetId() - FACECREAT_PAGE_BASE < pages)
                button->Show();
            else
                button->Hide();
        }
    }
    UpdatePageButtons();

    const int left = GetPairLeft(m_nCategory);
    const int side = GetSide();
    for (int i = 0; i < FACECREAT_CELLS; ++i) {
        PieceSelectButton* button = m_apPieceButtons[i];
        kivRadioButton* frame = m_poCellGroup ? m_poCellGroup->FindById(FACECREAT_CELL_BASE + i) : nullptr;
        const int k = first + i;
        const int category = left >= 0 ? left : m_nCategory;
        // No piece at this index, as on a last page that is partly filled. The outline views are
        // hidden here because the button's Hide leaves them.
        if (m_poResources->GetPiece(category, k) <= 0) {
            button->Hide();
            for (int v = 6; v < 9; ++v)
                if (button->m_apViews[v]) button->m_apViews[v]->Hide();
            if (frame) frame->Hide();
            continue;
        }
        button->ShowPiece(category, k);
        button->Show();
        bool checked;
        if (left >= 0) {
            const int right = left + 1;
            // A piece is marked if a side now being edited wears it. With both sides selected, a
            // left eye of index 3 and a right eye of index 5 make cells 3 and 5 both pass.
            checked = (GetPieceIndex(left) == k && side != 1) || (GetPieceIndex(right) == k && side != 0);
        } else {
            checked = GetPieceIndex(m_nCategory) == k;
        }
        if (checked) button->Check();
        if (frame) {
            frame->SetView(kFaceCreatorCellFrame);
            if (left < 0 && (m_nCategory == TORSO || m_nCategory == HEAD))
                frame->Hide();
            else
                frame->Show();
        }
    }
    if (m_nCategory != TORSO && m_nCategory != CLOTHING)
        for (PieceSelectButton* button : m_apPieceButtons)
            for (int v = 6; v < 9; ++v)
                if (button->m_apViews[v]) button->m_apViews[v]->Hide();
    // Repeated for every page, because the frames were just given their view and new previews are
    // on show; it puts them in the current tone.
    SetSkinTone(m_poFace->GetSkinTone());
    if (m_poPageText) {
        char text[40];
        std::snprintf(text, sizeof text, "Page %i of %i", m_nPage + 1, pages);
        m_poPageText->SetText(text);
    }
}

// Gives the page buttons their numbers and ids. The captions themselves hold the stretch of pages
// on show, which stays put while the current page is within it and shifts when the page leaves it.
void FaceCreatorDialog::NumberPageButtons() {
    if (!m_poPageGroup) return;
    const int current = m_nPage + 1;
    const int pages = GetPageCount();
    int firstNumber = 1;
    if (pages > FACECREAT_PAGE_BUTTONS) {
        kivRadioButton* firstButton = m_poPageGroup->GetButton(0);
        kivRadioButton* tenthButton = m_poPageGroup->GetButton(9);
        int f = firstButton && firstButton->GetText()[0] ? std::atoi(firstButton->GetText()) : 1;
        int l = tenthButton && tenthButton->GetText()[0] ? std::atoi(tenthButton->GetText()) : 10;
        // Going back, the page gets four lower numbers before it where there are that many: with 7
        // to 16 on show, page 6 gives 2 to 11, and pages below 5 give 1 to 10.
        if (current < f) {
            f = current < 5 ? 1 : current - 4;
        } else if (current > l) {
            // Going forward, five more pages follow if there are that many: with 25 pages and 1 to
            // 10 on show, page 11 gives 7 to 16. With 12 pages in all the last number is 12 and
            // the first 3.
            l = pages < current + 5 ? pages : current + 5;
            f = l - 9;
        }
        firstNumber = f;
    }
    for (int i = 0; i < m_poPageGroup->Size(); ++i) {
        kivRadioButton* button = m_poPageGroup->GetButton(i);
        const int number = pages > FACECREAT_PAGE_BUTTONS ? firstNumber + i : i + 1;
        char label[12];
        std::snprintf(label, sizeof label, "%d", number);
        button->SetLabelText(label);
        // A button's id is always the page base plus its page index.
        button->SetId(FACECREAT_PAGE_BASE - 1 + number);
    }
}

void FaceCreatorDialog::UpdatePageButtons() {
    const int pages = GetPageCount();
    if (m_poPreviousPage) m_poPreviousPage->SetEnabled(m_nPage > 0);
    if (m_poNextPage) m_poNextPage->SetEnabled(m_nPage + 1 < pages);
}

// Stops at the first and last page. The page buttons are numbered anew, since the turn may leave
// the stretch they show.
void FaceCreatorDialog::TurnPage(bool forward) {
    const int pages = GetPageCount();
    if (forward && m_nPage + 1 < pages) ++m_nPage;
    if (!forward && m_nPage > 0) --m_nPage;
    ShowPage(m_nPage * FACECREAT_CELLS, false);
}

// Keeps the tone within range, stores it in the face and brings the tone buttons, cell frames and
// previews into line. It also serves to refresh them when the tone has not changed.
void FaceCreatorDialog::SetSkinTone(int tone) {
    if (!m_poFace) return;
    tone = tone < 0 ? 0 : tone >= FACE_SKIN_TONES ? FACE_SKIN_TONES - 1 : tone;
    m_poFace->SetSkinTone(tone);
    for (int t = 0; t < FACE_SKIN_TONES; ++t)
        if (m_apSkinButtons[t]) {
            if (t == tone)
                m_apSkinButtons[t]->SetStateCels(4, 5, 6, 7);
            else
                m_apSkinButtons[t]->SetStateCels(0, 1, 2, 3);
        }
    if (m_poCellGroup)
        for (int i = 0; i < m_poCellGroup->Size(); ++i)
            m_poCellGroup->GetButton(i)->SetCheckCels(tone, tone, tone, tone + 8, tone + 4, tone + 4,
                                                      tone + 4, tone + 4);
    UpdateSkinPreviews();
}

void FaceCreatorDialog::UpdateSkinPreviews() {
    // In the other categories the cel of view 0 is part of the piece and not a tone, so it must
    // not be touched.
    if (m_nCategory != TORSO && m_nCategory != HEAD) return;
    const int tone = m_poFace ? m_poFace->GetSkinTone() : 1;
    for (PieceSelectButton* button : m_apPieceButtons)
        if (button && button->m_apViews[0] && !button->m_apViews[0]->IsHidden())
            button->m_apViews[0]->SetCel(tone);
}

// Torso and clothing do not move. The other single categories count as movable even with no piece
// on; a pair needs a piece on a side that is selected.
bool FaceCreatorDialog::CanMoveAny() const {
    if (!m_poFace || m_nCategory == TORSO || m_nCategory == CLOTHING) return false;
    const int left = GetPairLeft(m_nCategory);
    if (left < 0) return true;
    const bool hasLeft = m_poFace->GetPiece(left) != 0;
    const bool hasRight = m_poFace->GetPiece(left + 1) != 0;
    switch (GetSide()) {
        case 0:
            return hasLeft;
        case 1:
            return hasRight;
        default:
            return hasLeft || hasRight;
    }
}

void FaceCreatorDialog::UpdateMoveButtons() {
    const bool enabled = CanMoveAny();
    for (kivButton* button : m_apMoveButtons)
        if (button) button->SetEnabled(enabled);
}

// True when both sides are selected and the mark is on a visible, enabled cell frame instead of a
// piece button. CanMove then checks the pair as one.
bool FaceCreatorDialog::IsPairMovedTogether() const {
    if (!m_poPieceGroup || !m_poCellGroup || GetSide() != 2) return false;
    if (m_poPieceGroup->GetChecked()) return false;
    kivRadioButton* frame = m_poCellGroup->GetChecked();
    return frame && !frame->IsHidden() && frame->IsEnabled();
}

// Whether one more step stays within the limits. Directions are 0 up, 1 right, 2 down, 3 left, and
// y grows downwards. For a pair moved as one, with y offsets of -3 left and -1 right and a minimum
// of -3, the left piece decides and stops the upward step for both, which keeps their distance.
bool FaceCreatorDialog::CanMove(int direction, int category) const {
    if (!m_poFace) return false;
    const int left = GetPairLeft(category);
    if (left >= 0 && IsPairMovedTogether()) {
        const int right = left + 1;
        // The member nearer the limit decides; the right one on a tie.
        switch (direction) {
            case 0:
                category = m_poFace->GetOffsetY(left) < m_poFace->GetOffsetY(right) ? left : right;
                break;
            case 2:
                category = m_poFace->GetOffsetY(left) > m_poFace->GetOffsetY(right) ? left : right;
                break;
            case 3:
                category = m_poFace->GetOffsetX(left) < m_poFace->GetOffsetX(right) ? left : right;
                break;
            default:
                category = m_poFace->GetOffsetX(left) > m_poFace->GetOffsetX(right) ? left : right;
                break;
        }
    }
    switch (direction) {
        case 0:
            return m_poFace->GetOffsetY(category) - 1 >= m_poFace->GetMinOffsetY(category);
        case 2:
            return m_poFace->GetOffsetY(category) + 1 <= m_poFace->GetMaxOffsetY(category);
        case 3:
            return m_poFace->GetOffsetX(category) - 1 >= m_poFace->GetMinOffsetX(category);
        default:
            return m_poFace->GetOffsetX(category) + 1 <= m_poFace->GetMaxOffsetX(category);
    }
}

void FaceCreatorDialog::Move(int direction) {
    if (!m_poFace || m_nCategory == TORSO || m_nCategory == CLOTHING) return;
    // Works out what moves: the single category, the chosen side, or both sides. For both, the
    // left one is the probe, and CanMove puts the nearer one in its place when the pair is moved
    // as one.
    const int left = GetPairLeft(m_nCategory);
    int categories[2] = {m_nCategory, -1};
    int probe = m_nCategory;
    if (left >= 0) {
        const int side = GetSide();
        if (side == 0) categories[0] = probe = left;
        if (side == 1) categories[0] = probe = left + 1;
        if (side == 2) {
            categories[0] = left;
            categories[1] = left + 1;
            probe = left;
        }
    }
    if (!CanMove(direction, probe)) return;
    const bool horizontal = direction == 1 || direction == 3;
    // Up and left take one off the offset, down and right add one.
    const int delta = direction == 0 || direction == 3 ? -1 : 1;
    for (int category : categories)
        if (category >= 0) m_poFace->MoveCategory(category, horizontal, delta);
}

void FaceCreatorDialog::ResetPosition() {
    if (!m_poFace) return;
    const int left = GetPairLeft(m_nCategory);
    if (left < 0) {
        m_poFace->ResetOffsets(m_nCategory);
        return;
    }
    const int side = GetSide();
    if (side != 1) m_poFace->ResetOffsets(left);
    if (side != 0) m_poFace->ResetOffsets(left + 1);
}

void FaceCreatorDialog::RemovePiece() {
    if (!m_poFace) return;
    const int left = GetPairLeft(m_nCategory);
    // These three must not be empty, so removing means going back to the first piece. Clothing
    // again brings its own torso. Other pieces are cleared, for a pair on the selected sides.
    if (m_nCategory == TORSO || m_nCategory == CLOTHING || m_nCategory == HEAD) {
        const int32_t piece = m_poResources->GetPiece(m_nCategory, 0);
        m_poFace->SetPiece(m_nCategory, piece > 0 ? piece : 0);
        if (m_nCategory == CLOTHING && piece > 0)
            m_poFace->SetPiece(TORSO, m_poResources->GetTorsoForClothing(piece));
        m_nPieceIndex = 0;
    } else if (left >= 0) {
        const int side = GetSide();
        if (side != 1) m_poFace->ClearPiece(left);
        if (side != 0) m_poFace->ClearPiece(left + 1);
    } else {
        m_poFace->ClearPiece(m_nCategory);
    }
    if (m_poCellGroup) m_poCellGroup->UncheckAll();
    if (m_poPieceGroup) m_poPieceGroup->UncheckAll();
    m_nPieceIndex = -1;
    // Stays on the page the player was looking at instead of jumping to the start; the arrows
    // follow, as a pair may now be empty.
    ShowPage(m_nPage * FACECREAT_CELLS, true);
    UpdateMoveButtons();
}

// A click on a cell frame, treated like one on the piece inside it: a locked piece is refused and
// the page redrawn, else the piece button is checked and its piece put on.
void FaceCreatorDialog::ChooseCell(int cell) {
    PieceSelectButton* button = GetPieceButton(cell);
    if (!button || button->IsHidden()) return;
    if (RefuseLockedPiece(button->m_nCategory, button->m_nIndex)) {
        ShowPage(m_apPieceButtons[0]->m_nIndex, false);
        return;
    }
    if (m_poPieceGroup) m_poPieceGroup->UncheckAll();
    button->Check();
    button->Select();
}

// After the usual handling, gives the piece under the pointer the hover cel 3 and the others cel
// 0. The pointer may be over the piece or its frame. A checked button is left out so that its mark
// is not overwritten.
void FaceCreatorDialog::HandleEvent(kivEvent& event) {
    kivDialogBox::HandleEvent(event);
    if (event.m_nType != EVENT_MOUSE_MOVE) return;
    for (int i = 0; i < FACECREAT_CELLS; ++i) {
        PieceSelectButton* button = m_apPieceButtons[i];
        if (!button || button->IsHidden() || button->IsChecked()) continue;
        kivRadioButton* frame = m_poCellGroup ? m_poCellGroup->FindById(FACECREAT_CELL_BASE + i) : nullptr;
        const bool over = (frame && !frame->IsHidden() && frame->ContainsPoint(event.m_nX, event.m_nY)) ||
                          button->ContainsPoint(event.m_nX, event.m_nY);
        button->SetCel(over ? 3 : 0);
    }
}

void FaceCreatorDialog::OnCheckBoxChanged(int32_t id) {
    if (id >= FACECREAT_CATEGORY_BASE && id < FACECREAT_CATEGORY_BASE + FACE_CATEGORY_COUNT) {
        // Counts only if this button is the one now selected, so a notice from a button that lost
        // its mark changes nothing. The side buttons below are tested in the same way.
        if (m_poCategoryGroup && m_poCategoryGroup->GetSelectedId() == id)
            SelectCategory(id - FACECREAT_CATEGORY_BASE);
        return;
    }
    if (id < FACECREAT_SIDE_LEFT || id > FACECREAT_SIDE_BOTH) return;
    if (!m_poSideGroup || m_poSideGroup->GetSelectedId() != id || !m_poFace) return;
    const int left = GetPairLeft(m_nCategory);
    // The marks on the page depend on the side, so the page is drawn again.
    if (left >= 0) SelectCategory(id == FACECREAT_SIDE_RIGHT ? left + 1 : left);
    UpdateMoveButtons();
}

void FaceCreatorDialog::OnDropListSelected(int32_t item, int32_t id) {
    if (id != FACECREAT_VOICE_LIST) return;
    const int voice = item - VOICE_ITEM_BASE;
    // With a file, the voice is stored at once and is no part of what SaveIfChanged compares. A
    // face without a file gets its voice stored in WriteFace.
    if (m_szFile[0]) SetFaceVoice(m_szFile, voice);
    if (m_poPreviewPlayer) m_poPreviewPlayer->SetAICharacter(voice);
}

void FaceCreatorDialog::OnButtonClicked(int32_t id) {
    // Relies on the cell ids coming after the page ids. The id already holds the right page, also
    // after renumbering, so the buttons are kept as they are.
    if (id >= FACECREAT_PAGE_BASE && id < FACECREAT_CELL_BASE) {
        m_nPage = id - FACECREAT_PAGE_BASE;
        ShowPage(m_nPage * FACECREAT_CELLS, true);
        return;
    }
    if (id >= FACECREAT_CELL_BASE && id < FACECREAT_CELL_BASE + FACECREAT_CELLS) {
        ChooseCell(id - FACECREAT_CELL_BASE);
        return;
    }
    // These four would lose the face on show. False means the command must not go on now: the
    // player cancelled, saving failed, or the version dialog was opened and has been handed the
    // command's id.
    if ((id == FACECREAT_RANDOM || id == FACECREAT_NEW || id == FACECREAT_LOAD || id == FACECREAT_CLOSE) &&
        !SaveIfChanged(true, id))
        return;
    switch (id) {
        case FACECREAT_RANDOM:
            RandomFace();
            break;
        case FACECREAT_REMOVE:
            RemovePiece();
            break;
        case FACECREAT_RESET_POSITION:
            ResetPosition();
            break;
        case FACECREAT_NEW:
            NewFace();
            break;
        case FACECREAT_HELP:
            OpenHelp();
            break;
        case FACECREAT_LOAD:
            OpenLoadFaceDialog();
            break;
        case FACECREAT_SAVE:
            // No command waits behind a plain save, hence the -1.
            SaveIfChanged(false, -1);
            break;
        case FACECREAT_CLOSE:
            Close();
            break;
        case FACECREAT_PREVIOUS_PAGE:
            TurnPage(false);
            break;
        case FACECREAT_NEXT_PAGE:
            TurnPage(true);
            break;
        case FACECREAT_MOVE_UP:
            Move(0);
            break;
        case FACECREAT_MOVE_DOWN:
            Move(2);
            break;
        case FACECREAT_MOVE_LEFT:
            Move(3);
            break;
        case FACECREAT_MOVE_RIGHT:
            Move(1);
            break;
        case FACECREAT_SKIN:
        case FACECREAT_SKIN + 1:
        case FACECREAT_SKIN + 2:
        case FACECREAT_SKIN + 3:
            SetSkinTone(id - FACECREAT_SKIN);
            break;
        case FACECREAT_HEAR_VOICE:
            SayVoiceSampleOf(m_poPreviewPlayer);
            break;
        default:
            break;
    }
}

void FaceCreatorDialog::OpenHelp() {
    OpenHelpFile();
}

// Starts from the default face, so a beard or glasses not drawn this time are absent and not left
// over from the last face.
void FaceCreatorDialog::RandomFace() {
    if (!m_poFace) return;
    ResetFace();
    m_poFace->SetSkinTone(RandomInt(FACE_SKIN_TONES));
    auto pieceAt = [&](int category, int index) {
        const int32_t piece = index < 0 ? 0 : m_poResources->GetPiece(category, index);
        return piece > 0 ? piece : 0;
    };
    for (int c = CLOTHING; c <= GLASSES; ++c) {
        // Right eye and brow are skipped because they get the index drawn for the left one further
        // down, which makes the pair match.
        if (c == REYE || c == RBROW) continue;
        // Beards and glasses go to half of the faces.
        if ((c == FACIALHAIR || c == GLASSES) && RandomInt(2) != 0) continue;
        const int index = m_poResources->GetRandomPiece(c);
        const int32_t piece = pieceAt(c, index);
        // Clothing and head keep the default piece when the draw gives none, since the figure
        // cannot do without them.
        if (piece == 0 && (c == CLOTHING || c == HEAD)) continue;
        m_poFace->SetPiece(c, piece);
        if (c == CLOTHING) m_poFace->SetPiece(TORSO, m_poResources->GetTorsoForClothing(piece));
        if (c == LEYE || c == LBROW) m_poFace->SetPiece(c + 1, pieceAt(c + 1, index));
    }
    // The clothing drawn may lie on another page than the first, so the page is looked up from the
    // worn piece.
    ShowPage(-1, false);
    SetSkinTone(m_poFace->GetSkinTone());
    // The name is cleared before a voice is chosen, because OnDropListSelected stores a voice
    // under the name held here.
    m_szFile[0] = '\0';
    m_oSavedFace = m_poFace->GetFace();
    // Equal to the saved record on purpose: SaveIfChanged lets another Random through without a
    // question, but asks before New, Load or Close discard a random face that was not saved.
    m_oRandomFace = m_poFace->GetFace();
    if (GetDropListButton(FACECREAT_VOICE_LIST)) {
        int voice = DEFAULT_FACE_VOICE;
        Shell* shell = GetShell();
        const int32_t* voices = shell ? static_cast<const int32_t*>(shell->GetFaceMakerTable()) : nullptr;
        // The table ends with a 0. With no table or an empty one the default voice is used.
        int count = 0;
        while (voices && voices[count] != 0) ++count;
        if (count > 0) voice = voices[RandomInt(count)];
        SelectVoiceItem(voice);
    }
}

// The empty random record keeps SaveIfChanged from asking about the untouched default face.
void FaceCreatorDialog::NewFace() {
    ResetFace();
    m_szFile[0] = '\0';
    if (m_poFace) m_oSavedFace = m_poFace->GetFace();
    m_oRandomFace = {};
}

// If the file cannot be read, false is returned and the face, name and saved record stay as they
// were.
bool FaceCreatorDialog::LoadFace(const char* name) {
    FaceRecord face;
    if (!m_poFace || ReadFaceFile(name, face) != FaceFileStatus::Ok) return false;
    m_poFace->SetFace(face);
    // Selects the same category again so that the page and its marks show the loaded pieces.
    SelectCategory(m_nCategory);
    m_poFace->Refresh();
    SetSkinTone(face.m_nSkinTone);
    // The name may be this dialog's own.
    const std::string file = name;
    // Copying m_szFile onto itself with snprintf would be undefined, so the text goes through the
    // string above. Init makes just such a call.
    std::snprintf(m_szFile, sizeof m_szFile, "%s", file.c_str());
    SelectVoiceItem(GetFaceVoice(m_szFile));
    m_oSavedFace = m_poFace->GetFace();
    m_oRandomFace = {};
    return true;
}

// True means the caller may go on: nothing needed saving, the player chose not to save, or the
// face was written. With ask off, as for the Save button, there is no question, and a face without
// a file is written even if unchanged.
bool FaceCreatorDialog::SaveIfChanged(bool ask, int pending) {
    if (!m_poFace) return true;
    const FaceRecord& face = m_poFace->GetFace();
    const bool untouchedRandom = ask && !m_szFile[0] && SameRecord(face, m_oRandomFace);
    // An unchanged face passes, except an untouched random one when the command is not Random.
    // With ask off and no file the first part is false, so the save goes ahead.
    if ((ask || m_szFile[0]) && SameRecord(face, m_oSavedFace) &&
        (pending == FACECREAT_RANDOM || !untouchedRandom))
        return true;
    if (ask) {
        const int answer = ShowMessageBox(Text("SID_SHELL_SAVEFACE_QUESTION"),
                                          Text("SID_SHELL_SAVEFACE_TITLE"), plat::MB_YESNOCANCEL);
        if (answer == plat::IDCANCEL) return false;
        if (answer == plat::IDNO) return true;
    }
    if (m_szFile[0]) {
        // A face from a file is not overwritten here, as the player first chooses between a new
        // face and an update. The false holds the command back meanwhile.
        OpenVersionDialog(pending);
        return false;
    }
    char name[FACE_FILE_NAME_SIZE];
    if (!FindFreeFileName(name, sizeof name)) return false;
    const bool written = WriteFace(name);
    if (written) ShowMessageBox(Text("SID_SHELL_FACESAVED"), Text("SID_SHELL_FACECREAT"), kSavedMessageStyle);
    return written;
}

// False, after a message, when no name is free; name is then left unchanged.
bool FaceCreatorDialog::FindFreeFileName(char* name, size_t size) {
    const std::string free = FindFreeFaceFileName();
    if (free.empty()) {
        ShowMessageBox(Text("SID_SHELL_TOOMANYFACES_MESSAGE"), Text("SID_SHELL_PORTRAYO_TM"), plat::MB_OK);
        return false;
    }
    std::snprintf(name, size, "%s", free.c_str());
    return true;
}

bool FaceCreatorDialog::SaveFace(bool newName) {
    char name[FACE_FILE_NAME_SIZE];
    // A copy, because WriteFace copies its argument into m_szFile and the two must not overlap.
    std::snprintf(name, sizeof name, "%s", m_szFile);
    // Takes a new name if asked to, or if the face has no file to update.
    if ((newName || !name[0]) && !FindFreeFileName(name, sizeof name)) return false;
    return WriteFace(name);
}

bool FaceCreatorDialog::WriteFace(const char* name) {
    // The file comes first: if writing fails, the name and the saved record still describe the old
    // state, and the face still counts as changed.
    if (!m_poFace || !WriteFaceFile(name, m_poFace->GetFace())) return false;
    kivDropListButton* list = GetDropListButton(FACECREAT_VOICE_LIST);
    // An item below the base means that no voice has been chosen, so none is stored.
    if (list && list->GetSelectedItem() >= VOICE_ITEM_BASE)
        SetFaceVoice(name, list->GetSelectedItem() - VOICE_ITEM_BASE);
    std::snprintf(m_szFile, sizeof m_szFile, "%s", name);
    m_oSavedFace = m_poFace->GetFace();
    // The open face choosers list the new face; without one the signed-in player wears it.
    if (!AddFaceToOpenChoosers(name)) {
        Shell* shell = GetShell();
        Player* player = shell ? shell->GetCurrentPlayer() : nullptr;
        // Just a human player can wear the face. The type has to change along with the file name
        // for it to count as a face-maker face.
        if (player && player->IsHuman()) {
            std::snprintf(player->m_settings.m_szFaceFile, sizeof player->m_settings.m_szFaceFile, "%s",
                          name);
            player->m_settings.m_nType = PLAYER_HUMAN_CUSTOM_FACE;
            shell->SaveCurrentPlayer();
        }
    }
    return true;
}

void FaceCreatorDialog::OpenLoadFaceDialog() {
    if (!m_poLoadDialog) {
        // The pointer is set before Init, so that a close during Init finds the dialog and can
        // clear it.
        m_poLoadDialog = new LoadFaceDialog(this);
        m_poLoadDialog->Init();
    }
    // A load dialog with nothing to load has closed itself.
    if (m_poLoadDialog) m_poLoadDialog->Open();
}

void FaceCreatorDialog::CloseLoadFaceDialog(const char* name) {
    // The face is loaded while the dialog still exists, since name may belong to it. A null or
    // empty name closes the dialog without loading.
    if (name && name[0]) LoadFace(name);
    if (!m_poLoadDialog) return;
    LoadFaceDialog* dialog = m_poLoadDialog;
    // Cleared before Hide and Dispose, so that a call coming back here finds nothing to close and
    // the destructor does not delete the dialog a second time.
    m_poLoadDialog = nullptr;
    dialog->Hide();
    dialog->Dispose();
}

void FaceCreatorDialog::OpenVersionDialog(int pending) {
    if (!m_poVersionDialog) {
        m_poVersionDialog = new WhichFaceVersionDialog(this, pending);
        m_poVersionDialog->Init();
    }
    m_poVersionDialog->Show();
}

void FaceCreatorDialog::CloseVersionDialog() {
    if (!m_poVersionDialog) return;
    WhichFaceVersionDialog* dialog = m_poVersionDialog;
    // Cleared first for the same reason as in CloseLoadFaceDialog.
    m_poVersionDialog = nullptr;
    dialog->Hide();
    dialog->Dispose();
}

// A disposed dialog may not be gone yet, but it counts as none, so the next opening makes a new
// one.
FaceCreatorDialog* GetFaceCreatorDialog() {
    return g_pFaceCreatorDialog && !g_pFaceCreatorDialog->IsDisposed() ? g_pFaceCreatorDialog : nullptr;
}

// Takes the face resources from the current room if none are passed. Null when there are none to
// be had, as the dialog cannot work without them.
FaceCreatorDialog* MakeFaceCreatorDialog(FMResourceManager* resources, const char* faceFile) {
    if (!resources) {
        Shell* shell = GetShell();
        Room* room = shell ? shell->GetCurrentRoom() : nullptr;
        resources = room ? room->GetFaceResourceManager() : nullptr;
    }
    if (!resources) return nullptr;
    auto* dialog = new FaceCreatorDialog(resources, faceFile);
    dialog->Init();
    return dialog;
}

FaceCreatorDialog* OpenFaceCreatorDialog(FMResourceManager* resources, const char* faceFile) {
    // An editor that is already open is just shown again; faceFile is not loaded into it, so the
    // work in progress stays.
    FaceCreatorDialog* dialog = GetFaceCreatorDialog();
    if (!dialog) {
        dialog = MakeFaceCreatorDialog(resources, faceFile);
        if (!dialog) return nullptr;
        dialog->Center(0, 0);
    }
    dialog->Open();
    return dialog;
}

void CloseFaceCreatorDialog() {
    FaceCreatorDialog* dialog = GetFaceCreatorDialog();
    if (dialog) {
        dialog->Hide();
        dialog->Dispose();
    }
    // Done even if no editor was open, so that choosers hidden for the face maker are not left
    // hidden.
    ReopenFaceChoosers();
}
