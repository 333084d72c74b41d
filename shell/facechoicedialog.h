// The face chooser that every dialog picking a human's face shows: a strip with one face at a
// time on a live figure, tabs for stock faces and face-maker faces, the way to the face maker, a
// voice list and a delete button. The sign-in and player settings dialogs derive from it and
// place its controls through the layout operations; the face maker's load dialog does too.
// Also the face maker's question whether a changed face is added or updated.
#pragma once

#include <cstdint>

#include "kivlib/kivdialogbox.h"
#include "kivlib/kivscrollbox.h"
#include "shell/face.h"

class FaceChoiceDialog;
class FaceCreatorDialog;
class Player;

// The player's figure says its voice sample, as the voice buttons of the face dialogs ask.
void SayVoiceSampleOf(Player* player);

// Kinds of face: the player types of a stock face and of a face-maker face.
constexpr char FACE_KIND_STOCK = 2;
constexpr char FACE_KIND_CUSTOM = 3;
constexpr int32_t kFaceChoiceVoiceMenu = 5007;

// Control ids.
enum : int32_t {
    FACECHOICE_FACE_MAKER = 90,
    FACECHOICE_HEAR_VOICE = 91,
    FACECHOICE_VOICE_LIST = 92,
    FACECHOICE_STOCK_TAB = 95,
    FACECHOICE_CUSTOM_TAB = 96,
    FACECHOICE_STRIP = 98,
    FACECHOICE_DELETE = 99,
    FACECHOICE_TAB_GROUP = 0,
    FACECHOICE_STRIP_TEXT = 2,
};

// The strip: one face at a time on the owner's preview figure.
class FacePictureScroll : public kivScrollBox {
public:
    explicit FacePictureScroll(FaceChoiceDialog* owner);
    ~FacePictureScroll() override;

    void Hide() override;
    void Show() override;
    int32_t GetNumItems() override;
    int32_t GetNumVisibleItems() override { return 1; }
    void NotifySelectionChanged() override;
    void DrawRow(int32_t item, int32_t row) override;

    // The face-maker entry at the selection; null on the stock tab or past the list.
    const char* GetSelectedFile() const;
    int GetSelectedVoice() const;
    void SetSelectedVoice(int voice);
    void SelectItem(int index) { SetSelection(index, true); }
    void DeleteFaceAt(int index);
    FaceSettings& GetFaceList() { return m_oFaceList; }
    Player* GetPreviewPlayer() const { return m_poPreviewPlayer; }

    Player* m_poPreviewPlayer = nullptr;
    FaceSettings m_oFaceList;
    FaceChoiceDialog* m_poOwner;
};

class FaceChoiceDialog : public kivDialogBox {
public:
    FaceChoiceDialog();
    ~FaceChoiceDialog() override;

    void OnButtonClicked(int32_t id) override;
    void OnCheckBoxChanged(int32_t id) override;
    void OnDropListSelected(int32_t item, int32_t id) override;
    void Init() override;

    // Layout: an x of 0 leaves the control out.
    virtual int32_t GetFaceMakerButtonView() { return 3300239; }
    virtual int32_t GetFaceMakerButtonX() { return 0; }
    virtual int32_t GetFaceMakerButtonY() { return 0; }
    virtual int32_t GetFaceMakerButtonSpacing() { return 0; }
    virtual int32_t GetDirectionsWidth() { return 0; }
    virtual int32_t GetDirectionsHeight() { return 0; }
    virtual int32_t GetDirectionsX() { return 0; }
    virtual int32_t GetDirectionsY() { return 0; }
    virtual int32_t GetDeleteButtonX() { return 0; }
    virtual int32_t GetDeleteButtonY() { return 0; }
    virtual int32_t GetTabsX() { return 0; }
    virtual int32_t GetTabsY() { return 0; }
    virtual int32_t GetTabSpacing() { return 0; }
    virtual int32_t GetFaceStripX() { return 0; }
    virtual int32_t GetFaceStripY() { return 0; }
    virtual int32_t GetVoiceX() { return 0; }
    virtual int32_t GetVoiceY() { return 0; }
    // True when a profile that is not seated wears the face.
    virtual bool IsFaceInUse(const char* file);
    virtual void OnFaceSelectionChanged(int index, const char* file) {}
    virtual void OnFaceChosen(char kind, char stockIndex, const char* file) {}
    virtual void OnFaceShown() {}
    virtual void OnFaceDeleted(const char* file) {}
    virtual void OnNoFaces() {}

    virtual void Open();
    void UpdateControls();
    void SelectFace(char kind, char stockIndex, const char* file, bool selectTab);
    void SetSelectedFaceVoice(int voice);
    void AddFace(const char* file);
    void RemoveFace(const char* file);
    void DropMissingFaces();
    void DeleteSelectedFace();
    bool IsFaceMakerTabSelected();
    // A face-maker face is on show: its tab is checked and the list is not empty.
    bool IsCustomFaceShown();
    FacePictureScroll* GetFaceStrip() const { return m_poFaceStrip; }
    // The face maker opens for a face file, or on a new face for null.
    void OpenFaceMaker(const char* file);

    FacePictureScroll* m_poFaceStrip = nullptr;
    uint8_t m_bSelectingTab = 0;
    uint8_t m_bShowingStockFaces = 1;
    // Wider than a byte: the face maker keeps up to 1000 faces.
    int32_t m_nCustomFaceIndex = 0;
    uint8_t m_nStockFaceIndex = 0;
    uint8_t m_bNoFacesReported = 0;
    // Set while the chooser is hidden behind the face maker it opened.
    uint8_t m_bWaitingForFaceMaker = 0;

private:
    void SayVoiceSample();
};

// The face maker's chooser of a saved face to edit.
class LoadFaceDialog : public FaceChoiceDialog {
public:
    explicit LoadFaceDialog(FaceCreatorDialog* editor);

    void OnButtonClicked(int32_t id) override;
    void Init() override;
    int32_t GetDeleteButtonX() override { return 122; }
    int32_t GetDeleteButtonY() override { return 185; }
    int32_t GetFaceStripX() override { return 85; }
    int32_t GetFaceStripY() override { return 43; }
    void OnFaceDeleted(const char* file) override;
    void OnNoFaces() override;

private:
    FaceCreatorDialog* m_poEditor;
};

// Asks whether a changed face that came from a file is added as a new face or updates the file.
class WhichFaceVersionDialog : public kivDialogBox {
public:
    WhichFaceVersionDialog(FaceCreatorDialog* editor, int pendingCommand);
    ~WhichFaceVersionDialog() override;

    void Init() override;
    void OnButtonClicked(int32_t id) override;

    int32_t m_nPendingCommand;
    FaceCreatorFace* m_poOldFace = nullptr;
    FaceCreatorFace* m_poNewFace = nullptr;

private:
    FaceCreatorDialog* m_poEditor;
};

// Every face chooser that exists, other than the face maker's load dialog, lists a newly saved
// face and shows it; false when there is none.
bool AddFaceToOpenChoosers(const char* file);
// The choosers that hid themselves to open the face maker show again.
void ReopenFaceChoosers();
// The open face choosers other than the load dialog drop faces whose files are gone.
void DropMissingFacesInOpenChoosers(const FaceChoiceDialog* except);
