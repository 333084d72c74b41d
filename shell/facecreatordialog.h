// The face maker: a dialog in which the user builds a face from the catalogue's pieces on a live
// preview figure, moves pieces, picks a skin tone and a voice, and saves the face as a ".fac"
// file. One exists at a time; the room opens and closes it.
#pragma once

#include <cstdint>

#include "kivlib/kivcheckbox.h"
#include "kivlib/kivdialogbox.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "shell/face.h"
#include "shell/look/picturenumbers.h"

class FMResourceManager;
class FaceCreatorDialog;
class LoadFaceDialog;
class Player;
class WhichFaceVersionDialog;
class kivButton;

// Control ids.
enum : int32_t {
    FACECREAT_RANDOM = 1000,
    FACECREAT_REMOVE = 1001,
    FACECREAT_RESET_POSITION = 1002,
    FACECREAT_NEW = 1003,
    FACECREAT_HELP = 1004,
    FACECREAT_LOAD = 1005,
    FACECREAT_SAVE = 1006,
    FACECREAT_CLOSE = 1007,
    FACECREAT_PREVIOUS_PAGE = 1008,
    FACECREAT_NEXT_PAGE = 1009,
    FACECREAT_MOVE_UP = 1010,
    FACECREAT_MOVE_DOWN = 1011,
    FACECREAT_MOVE_LEFT = 1012,
    FACECREAT_MOVE_RIGHT = 1013,
    FACECREAT_SKIN = 1014,
    FACECREAT_CATEGORY_GROUP = 1018,
    FACECREAT_PAGE_GROUP = 1020,
    FACECREAT_SIDE_LEFT = 1021,
    FACECREAT_SIDE_RIGHT = 1022,
    FACECREAT_SIDE_BOTH = 1023,
    FACECREAT_VOICE_LIST = 1024,
    FACECREAT_HEAR_VOICE = 1025,
    FACECREAT_SIDE_GROUP = 1026,
    FACECREAT_CATEGORY_BASE = 1027,
    FACECREAT_PAGE_BASE = 1139,
    FACECREAT_CELL_BASE = 1239,
};

// The dialog's pictures.
constexpr int32_t kFaceCreatorPicture = pictures::kFaceMakerBackdrop;
constexpr int32_t kFaceCreatorPieceButton = pictures::kFaceMakerPieceCell;
constexpr int32_t kFaceCreatorPageButton = pictures::kFaceMakerPageButton;
constexpr int32_t kFaceCreatorCellFrame = pictures::kFaceMakerCellFrame;
constexpr int32_t kFaceCreatorBodyOutline = pictures::kFaceMakerBodyOutline;
constexpr int32_t kFaceCreatorCategoryTitle = pictures::kFaceMakerCategoryTitle;
constexpr int32_t kFaceCreatorSideBackdrop = pictures::kFaceMakerSideBackdrop;
constexpr int32_t kFaceCreatorCategoryButtons = 2000300;
constexpr int32_t kFaceCreatorLockedPiece = pictures::kFaceMakerLockedPiece;
constexpr int32_t kVoiceHearButton = pictures::kVoiceHearButton;
constexpr int32_t kVoiceListButton = pictures::kVoiceListButton;
// Voices show in the voice lists as menu items from here.
constexpr int32_t VOICE_ITEM_BASE = 100036;
constexpr int32_t kFaceVoiceMenu = 5008;
constexpr int FACECREAT_CELLS = 12;
constexpr int FACECREAT_PAGE_BUTTONS = 21;

// The corner of cell i (0..11) of the piece grid.
int GetFaceCreatorCellX(int cell);
int GetFaceCreatorCellY(int cell);
// The cel of the category title that names a category.
int GetFaceCategoryTitleCel(int category);

// One cell of the piece grid: a radio button with previews of a piece's pictures.
class PieceSelectButton : public kivRadioButton {
public:
    explicit PieceSelectButton(FaceCreatorDialog* dialog);
    ~PieceSelectButton() override;

    void Hide() override;
    void Click() override;

    // Views 0..5 in the dialog, 6..8 made without a plane.
    void CreateViews();
    void ShowPiece(int category, int index);
    void Select();
    kivView* GetPreview(int i) const { return i >= 0 && i < 9 ? m_apViews[i] : nullptr; }

    int32_t m_nIndex = -1;
    int32_t m_nCategory = 0;
    kivView* m_apViews[9] = {};

private:
    FaceCreatorDialog* m_poDialog;
};

// A page number: its label sits centred in the picture's number box.
class FaceCreatorDialogPageRadioButton : public kivRadioButton {
public:
    void PlaceLabel() override;
};

class FaceCreatorDialog : public kivDialogBox {
public:
    FaceCreatorDialog(FMResourceManager* resources, const char* faceFile);
    ~FaceCreatorDialog() override;

    void HandleEvent(kivEvent& event) override;
    void OnButtonClicked(int32_t id) override;
    void OnCheckBoxChanged(int32_t id) override;
    void OnDropListSelected(int32_t item, int32_t id) override;
    void Init() override;

    void Open();
    void Close();
    bool LoadFace(const char* name);
    void NewFace();
    void RandomFace();
    void ResetFace();
    bool SaveFace(bool newName);
    bool WriteFace(const char* name);
    // Whether the pending command may go on now.
    bool SaveIfChanged(bool ask, int pending);
    // The first free "%07d.fac" name; false (and the user told) when all 1000 are taken.
    bool FindFreeFileName(char* name, size_t size);

    void SelectCategory(int category);
    void ShowPage(int first, bool keepPageButtons);
    void NumberPageButtons();
    void UpdatePageButtons();
    void TurnPage(bool forward);
    int GetPageCount() const;
    int GetPieceIndex(int category) const;
    void SetSkinTone(int tone);
    void UpdateSkinPreviews();
    void UpdateMoveButtons();
    bool CanMoveAny() const;
    bool CanMove(int direction, int category) const;
    bool IsPairMovedTogether() const;
    void Move(int direction);
    void ResetPosition();
    void RemovePiece();
    void ChooseCell(int cell);
    void OpenHelp();

    void OpenLoadFaceDialog();
    void CloseLoadFaceDialog(const char* name);
    void OpenVersionDialog(int pending);
    void CloseVersionDialog();

    // The side selector: 0 left, 1 right, 2 both.
    int GetSide() const;
    // For LEYE/REYE and LBROW/RBROW the left and right members; -1 otherwise.
    static int GetPairLeft(int category);
    static int GetPairRight(int category);
    bool IsPairCategory() const { return GetPairLeft(m_nCategory) >= 0; }
    bool IsPieceAvailable(int category, int index) const;
    bool IsLocked(int category, int index) const;
    // The locked-piece message when rewards are on and the piece is not unlocked.
    bool RefuseLockedPiece(int category, int index);

    FMResourceManager* GetResources() const { return m_poResources; }
    FaceCreatorFace* GetFace() const { return m_poFace; }
    Player* GetPreviewPlayer() const { return m_poPreviewPlayer; }
    PieceSelectButton* GetPieceButton(int i) const {
        return i >= 0 && i < 12 ? m_apPieceButtons[i] : nullptr;
    }
    kivRadioButtonGroup* GetPieceGroup() const { return m_poPieceGroup; }
    kivRadioButtonGroup* GetCellGroup() const { return m_poCellGroup; }
    LoadFaceDialog* GetLoadFaceDialog() const { return m_poLoadDialog; }
    WhichFaceVersionDialog* GetVersionDialog() const { return m_poVersionDialog; }

    char m_szFile[FACE_FILE_NAME_SIZE] = {};
    Player* m_poPreviewPlayer = nullptr;
    FaceCreatorFace* m_poFace = nullptr;
    FaceRecord m_oSavedFace = {};
    FaceRecord m_oRandomFace = {};
    int32_t m_nCategory = 0;
    int32_t m_nPieceIndex = 0;
    int32_t m_nPage = 0;
    kivButton* m_poPreviousPage = nullptr;
    kivButton* m_poNextPage = nullptr;
    kivButton* m_apMoveButtons[4] = {};
    kivView* m_poCategoryTitle = nullptr;
    kivButton* m_apSkinButtons[4] = {};
    kivRadioButtonGroup* m_poCategoryGroup = nullptr;
    kivRadioButtonGroup* m_poPageGroup = nullptr;
    kivText* m_poPageText = nullptr;
    kivRadioButtonGroup* m_poCellGroup = nullptr;
    kivRadioButtonGroup* m_poSideGroup = nullptr;
    kivView* m_poSideBackdrop = nullptr;
    kivRadioButtonGroup* m_poPieceGroup = nullptr;
    PieceSelectButton* m_apPieceButtons[FACECREAT_CELLS] = {};
    FMResourceManager* m_poResources;

private:
    void CreateControls();
    void CreatePieceButtons();
    void SelectVoiceItem(int voice);

    LoadFaceDialog* m_poLoadDialog = nullptr;
    WhichFaceVersionDialog* m_poVersionDialog = nullptr;
};

// The open face maker; null while it is closed.
FaceCreatorDialog* GetFaceCreatorDialog();
// Makes and sets up a face maker on a face file or a new face (null), over the catalogue given
// or the current room's; null without one. It is not shown yet.
FaceCreatorDialog* MakeFaceCreatorDialog(FMResourceManager* resources, const char* faceFile);
// Makes the face maker (when none is open) on a face file or a new face, and shows it.
FaceCreatorDialog* OpenFaceCreatorDialog(FMResourceManager* resources, const char* faceFile);
// Disposes of the open face maker; the choosers that opened it show again.
void CloseFaceCreatorDialog();
