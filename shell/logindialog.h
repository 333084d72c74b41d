// The sign-in dialog: the list of the local profiles ("user%d.log", 0 to 99) with their faces,
// New and Delete, and what OK does for each of its five callers (start-up, signing in as
// someone else, a seat of the table, a seat of the settings dialog, a game needing a human).
#pragma once

#include <cstdint>

#include "kivlib/kivbutton.h"
#include "kivlib/kivdialogbox.h"
#include "kivlib/kivlistbox.h"
#include "shell/facechoicedialog.h"
#include "shell/helpgroupbox.h"

class LoginDialog;
class Player;
class kivEditBox;

constexpr int kMaxProfiles = 100;
constexpr int kProfileFileNameSize = 13;
constexpr int kRowFaceFileSize = 25;
constexpr int kNewPlayerNameSize = 51;

// A profile's row: its name is the row text.
class LoginListBoxItem : public kivListBoxItem {
public:
    char m_szFileName[kProfileFileNameSize] = {};
    char m_szFaceFile[kRowFaceFileSize] = {};
    int8_t m_cPlayerType = 2;
    uint8_t m_cStockFace = 0;
};

class LoginListBox : public kivListBox {
public:
    explicit LoginListBox(LoginDialog* dialog) : m_pDialog(dialog) {}
    // Shows the row's face and name; the plane is not told.
    void NotifySelectionChanged() override;
    LoginListBoxItem* GetLoginItem(int32_t index) const;

private:
    LoginDialog* m_pDialog;
};

class NewPlayerButton : public kivButton {};

class NewPlayerDialog : public kivDialogBox {
public:
    explicit NewPlayerDialog(LoginDialog* owner);
    // Either dialog may go first when a room takes its planes with it.
    ~NewPlayerDialog() override;
    void ForgetOwner() { m_pOwner = nullptr; }
    void Init() override;
    void OnButtonClicked(int32_t id) override;
    // The edit box's text without leading and trailing spaces; may be empty.
    const char* GetTrimmedName();
    kivEditBox* GetNameBox();

private:
    LoginDialog* m_pOwner;
    char m_szName[kNewPlayerNameSize] = {};
};

// A profile file name the dialog may act on: "user<n>.log" with n from 0 to 99 written without
// leading zeros. Anything else (paths, other names) is refused.
bool IsValidProfileFileName(const char* name);

// Each row's face is chosen with the face chooser this dialog is.
class LoginDialog : public FaceChoiceDialog {
public:
    LoginDialog(bool startup, bool becomeCurrent, int game, int variation, bool seatMode);
    ~LoginDialog() override;

    void Init() override;
    // Shows the dialog; with no profile, New Player opens over it.
    void Open() override;
    void OnButtonClicked(int32_t id) override;

    // Where the face chooser's controls go.
    int32_t GetFaceMakerButtonView() override { return 3300239; }
    int32_t GetFaceMakerButtonX() override { return 315; }
    int32_t GetFaceMakerButtonY() override { return 267; }
    int32_t GetDirectionsWidth() override { return 270; }
    int32_t GetDirectionsHeight() override { return 80; }
    int32_t GetDirectionsX() override { return 245; }
    int32_t GetDirectionsY() override { return 225; }
    int32_t GetDeleteButtonX() override { return 418; }
    int32_t GetDeleteButtonY() override { return 90; }
    int32_t GetTabsX() override { return 412; }
    int32_t GetTabsY() override { return 145; }
    int32_t GetTabSpacing() override { return 20; }
    int32_t GetFaceStripX() override { return 251; }
    int32_t GetFaceStripY() override;
    int32_t GetVoiceX() override { return 251; }
    int32_t GetVoiceY() override { return 182; }

    // The selected row's player; else the signed-in player when it has a figure; else null.
    Player* GetSelectedPlayer();
    int GetNumProfiles();

    // The face choice of the rows.
    bool IsFaceInUse(const char* faceFile) override;
    void OnFaceSelectionChanged(int index, const char* faceFile) override;
    void OnFaceChosen(char type, char stockFace, const char* faceFile) override;
    virtual bool CreateNewPlayer();
    virtual bool OpensNewPlayerDialogWhenEmpty() { return true; }
    virtual bool OnPlayerDeleted(const char* name, const char* folder) { return true; }

    // Profiles.
    void FillProfileList();
    void AddProfileItem(const char* name, const char* fileName, const char* faceFile, int type,
                        int stockFace);
    void LoadProfilePlayers();
    bool IsProfileSeated(Player* player);

    // New player.
    void OpenNewPlayerDialog();
    bool AreAllProfilesUsed();
    bool ValidateNewPlayerName(const char* name);
    bool IsNameTaken(const char* name);
    // The lowest "user<n>.log" that does not exist; false when all 100 do.
    bool FindFreeProfileFile(char* fileName, int size);
    void CloseNewPlayerDialog(bool accepted);
    NewPlayerDialog* GetNewPlayerDialog() const { return m_poNewPlayerDialog; }
    void ForgetNewPlayerDialog() { m_poNewPlayerDialog = nullptr; }
    Player* GetPendingPlayer() const { return m_poNewPlayer; }

    // Delete.
    void DeleteSelectedPlayer();
    // Deletes the profile file of a row with its saved games (and reward files), and the row.
    bool DeletePlayer(const char* fileName);
    // Deletes the folder's regular files whose names end in the extension, then the folder
    // once it is empty. Only a profile's own folder ("user<n>") is accepted.
    static bool DeleteFolderFiles(const char* folder, const char* extension);

    // OK and Cancel.
    void SignIn();
    void Cancel();

    bool IsStartup() const { return m_bStartup != 0; }
    bool BecomesCurrent() const { return m_bBecomeCurrent != 0; }
    bool IsSeatMode() const { return m_bSeatMode != 0; }
    LoginListBox* GetProfileList();
    LoginListBoxItem* GetSelectedItem();
    // The help text of the control the event hits, as a string key; null over none.
    const char* GetRolloverHelpKey(kivEvent& event);
    // The row's face and voice in the face chooser and its name in the caption.
    void ShowRowFace(LoginListBoxItem* item);

private:
    void InitProfileList();
    void SaveProfileFace(LoginListBoxItem* item);
    // Puts the row's face-maker face in the chooser's list.
    void ListRowFace(LoginListBoxItem* item);
    void ApplyChosenProfile(LoginListBoxItem* item);
    // Gives the player the row's file, type and face.
    void LoadRowInto(Player* player, LoginListBoxItem* item);
    void FreeProfilePlayers();
    void DisposeNewPlayerDialog();
    void Close();

    NewPlayerDialog* m_poNewPlayerDialog = nullptr;
    Player* m_poNewPlayer = nullptr;
    HelpGroupBox* m_poHelpBox = nullptr;
    uint8_t m_bStartup;
    uint8_t m_bBecomeCurrent;
    uint8_t m_bSeatMode;
    // Set while the selected row's face is put into the chooser.
    uint8_t m_bShowingRow = 0;
    char m_szNewFileName[kProfileFileNameSize] = {};
    int32_t m_nGame;
    int32_t m_nVariation;
    int32_t m_nProfilePlayers = 0;
    Player** m_ppProfilePlayers = nullptr;
};

// The open sign-in dialog; null while none is open.
LoginDialog* GetLoginDialog();
// Installs the sign-in dialog as the shell's login dialog.
void InstallLoginDialog();
