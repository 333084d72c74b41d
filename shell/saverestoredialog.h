// The save and restore dialog: the player's saves of the current game in a list, and either a
// name box with a thumbnail of the table taken when the dialog opened (saving), or each save's
// date and thumbnail with a Delete button (restoring). The GameSaver does the file work.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "kivlib/kivdialogbox.h"
#include "kivlib/kiveditbox.h"
#include "kivlib/kivfeature.h"
#include "kivlib/kivlistbox.h"
#include "shell/gamesaver.h"
#include "shell/helpgroupbox.h"

class Bitmap;
class SaveRestoreDialog;

// Control ids.
enum : int32_t {
    SAVEDLG_OK = 0,
    SAVEDLG_CANCEL = 1,
    SAVEDLG_DELETE = 2,
    SAVEDLG_TEXT_DATE = 0,
    SAVEDLG_TEXT_DATE_LABEL = 1,
    SAVEDLG_TEXT_TITLE = 2,
    SAVEDLG_TEXT_NAME_LABEL = 3,
    SAVEDLG_TEXT_SAVE_NAME = 4,
    SAVEDLG_TEXT_LIST_LABEL = 5,
    SAVEDLG_TEXT_REWARDS = 6,
    SAVEDLG_LIST = 0,
    SAVEDLG_NAME_BOX = 0,
};

// The dialog's pictures.
constexpr int32_t kSaveDialogPicture = 3100245;
constexpr int32_t kSaveThumbnailFrame = 3300244;
constexpr int32_t kSavedGamesListPicture = 3300236;

// A thumbnail of the table: a 213 x 160 picture drawn into its plane, and the pixels of the
// table captured for the next save.
class BitmapFeature : public kivFeature {
public:
    BitmapFeature();
    ~BitmapFeature() override;

    void Draw(const Rect& dirty) override;
    // Scales the application window's frame buffer into the picture and keeps its pixels.
    void CaptureScreen();
    // Shows the thumbnail of a save; a save without a readable header shows an empty picture.
    void LoadThumbnail(const char* path);
    // The captured pixels, kThumbnailBytes.
    const uint8_t* GetPixels() const { return m_pixels.data(); }
    Bitmap* GetBitmap() const { return m_pBitmap; }

private:
    Bitmap* m_pBitmap;
    std::vector<uint8_t> m_pixels;
};

// A list row's save: its name is the row's text, the path its file.
class SavedGameListText : public kivListBoxItem {
public:
    explicit SavedGameListText(std::string path) : m_sPath(std::move(path)) {}
    const std::string& GetPath() const { return m_sPath; }

private:
    std::string m_sPath;
};

class SavedGamesListBox : public kivListBox {
public:
    explicit SavedGamesListBox(SaveRestoreDialog* dialog) : m_pDialog(dialog) {}
    // The selection hook: the selected save's details show.
    void NotifySelectionChanged() override;

private:
    SaveRestoreDialog* m_pDialog;
};

class FileNameEditBox : public kivEditBox {
public:
    explicit FileNameEditBox(SaveRestoreDialog* dialog) : m_pDialog(dialog) {}
    void OnKey(kivEvent& event) override;
    // Selects the save whose name is typed, or clears the details.
    void SyncWithList();

private:
    SaveRestoreDialog* m_pDialog;
};

class SaveRestoreDialog : public kivDialogBox, public SaveGameSource {
public:
    // Modal, over the main plane.
    SaveRestoreDialog();
    ~SaveRestoreDialog() override;

    void Setup(bool saving);
    // Restoring with no saves tells so and closes the dialog unshown; false then.
    bool Open();
    void OnButtonClicked(int32_t id) override;
    // The saves of the current game, sorted by name.
    void FillList();
    void AddListItem(const char* name, const char* path);
    // The selected save's details: date, name, and the name box or the thumbnail.
    void ShowSelectedDetails();
    void ClearDetails();
    // The rollover help key of the control under the event; null over none.
    const char* GetRolloverHelpKey(kivEvent& event);

    bool IsSaving() const { return m_bSaving != 0; }
    BitmapFeature* GetThumbnailFeature() const { return m_poThumbnail; }
    HelpGroupBox* GetHelpBox() const { return m_poHelpBox; }
    SavedGamesListBox* GetSavedGamesList();
    FileNameEditBox* GetNameBox();

    // SaveGameSource.
    std::string GetTypedName() override;
    int GetSavedGameCount() override;
    bool SelectSavedGame(const char* name) override;
    const char* GetSelectedPath() override;
    const uint8_t* GetThumbnail() override;
    void HideForFileWork() override;
    void ShowAgain() override;

private:
    void DeleteSelectedSave();

    BitmapFeature* m_poThumbnail = nullptr;
    HelpGroupBox* m_poHelpBox = nullptr;
    uint8_t m_bSaving = 0;
};

// The open dialog; null while it is closed.
SaveRestoreDialog* GetSaveRestoreDialog();

// The date line of a save: "Sun Mar 07, 2010, 03:07PM".
std::string FormatSaveDate(const std::tm& local);
