// The game settings dialog: a Settings tab with the game's options page and a Players tab. The
// game builds its page through the builders here, which hide the dialog toolkit behind one
// numbering scheme: option o's own control is o*100 + 50, its radio group o*100 + 51 and radio
// item i o*100 + 52 + i. Each kind of control has its own list on the plane, so ids of different
// kinds never clash, nor with the dialog's own controls (0 to 46).
#pragma once

#include <cstdint>
#include <vector>

#include "kivlib/kivdialogbox.h"
#include "kivlib/kivtab.h"
#include "kivlib/kivtext.h"
#include "shell/room.h"
#include "shell/roominterface.h"

class AIBiographyDialog;
class HumanSettingsDialog;
class Player;
class kivCheckBox;
class kivDropListButton;
class kivEvent;
class kivGroupBox;
class kivListBox;
class kivRadioButtonGroup;

// One row of a page's rollover-help table.
struct RolloverHelpEntry {
    int32_t m_nOption;
    int32_t m_nItem;        // radio item, for type 'R' only
    char m_cType;           // 'C' check box, 'R' radio item, 'S' spin box, 'B' button, 'V' view,
                            // 'D' drop list, 'L' list box
    const char* m_pszText;  // the text, or in a key table its string key
};

// The dialog's own controls.
enum : int32_t {
    SETTINGS_BUTTON_OK = 0,
    SETTINGS_BUTTON_CANCEL = 1,
    SETTINGS_TAB_GROUP = 0,
    SETTINGS_TAB_SETTINGS = 3,
    SETTINGS_TAB_PLAYERS = 4,
    // What the dialog passes to the room's settings hooks: the control id of option 0.
    SETTINGS_ID_BASE = 50,
    // The players page: seat i's controls are these plus i.
    SETTINGS_SEAT_CHARACTER = 5,
    SETTINGS_SEAT_CLEAR = 13,
    SETTINGS_SEAT_FACE = 21,
    SETTINGS_SEAT_BIOGRAPHY = 29,
    SETTINGS_SEAT_PREFERRED = 37,
    SETTINGS_PAGE_PREVIOUS = 45,
    SETTINGS_PAGE_NEXT = 46,
    SETTINGS_MAX_SEATS = 8,
    // Menu items of the seat drop lists: a human, then the computer characters from 100081.
    SETTINGS_ITEM_HUMAN = 100080,
    SETTINGS_ITEM_FIRST_CHARACTER = 100081,
    SETTINGS_ITEM_LAST_CHARACTER = 100113,
};

// The two tabs: the Players tab shows the seats' figures while it is checked.
class SettingsDialogTab : public kivTab {
public:
    void Check() override;
    void Uncheck() override;
};

class SettingsDialog : public kivDialogBox {
public:
    SettingsDialog();
    ~SettingsDialog() override;

    // Title, OK and Cancel, the two tabs and the help text, then the game's page.
    void Init() override;
    // Shows the dialog on tab 3 (the game's options) or 4 (the players).
    void SelectPage(int page, bool openHumanSettings);
    void OnButtonClicked(int32_t id) override;
    void OnCheckBoxChanged(int32_t id) override;
    void OnSliderMoved(int32_t id) override;
    void OnSliderChanged(int32_t id) override;
    void OnDropListSelected(int32_t itemId, int32_t controlId) override;

    // Builders. Titles and labels are display texts unless said otherwise. Every control goes
    // on the Settings tab's page.
    using kivPlane::AddCheckBox;
    using kivPlane::AddGroupBox;
    using kivPlane::AddListBox;
    kivGroupBox* AddGroupBox(int option, const char* title, int x, int y, int width, int height);
    // secondColumnX -1 makes one column.
    kivRadioButtonGroup* AddRadioGroup(int option, const char* title, int x, int y, int width, int count,
                                       const char* const* labels, int secondColumnX);
    // The labels are string keys; at most 255 are used.
    kivRadioButtonGroup* AddRadioGroupByKeys(int option, const char* title, int x, int y, int width,
                                             int count, const char* const* keys, int secondColumnX);
    // Three buttons on one line, at x + 12, x2 and x3.
    kivRadioButtonGroup* AddRadioRow(int option, const char* title, int x, int y, int width, int numItems,
                                     const char* const* labels, int x2, int x3);
    kivCheckBox* AddCheckBox(int option, const char* label, int x, int y);
    // Sets up the caller's list box with the standard scroll parts and four rows.
    kivListBox* AddListBox(kivListBox* box, int option, int x, int y, int priority);
    // The choices are the items of room menu menuId.
    kivDropListButton* AddDropList(int option, int menuId, int x, int y);
    // A frame titled "Help", lines*16 + 24 high, with the caller's text inside it.
    kivGroupBox* AddHelpBox(int option, int x, int y, int width, int lines, kivText* text);

    // Selections. A control that does not exist is reported and left alone; the getters then
    // answer 0 or false.
    void SetRadioSelection(int option, int index);
    int GetRadioSelection(int option);
    // Pages are built fresh each time with every box off, so there is no unchecking.
    void CheckCheckBox(int option);
    bool IsCheckBoxChecked(int option);
    void SetDropListSelection(int option, int itemId);
    int GetDropListSelection(int option);
    void EnableCheckBox(int option);
    void DisableCheckBox(int option);
    void EnableRadioGroup(int option);
    void DisableRadioGroup(int option);
    void EnableRadioItem(int option, int item);
    void DisableRadioItem(int option, int item);

    // Id arithmetic; divisions truncate toward zero.
    static int GetControlId(int option, int item);
    static int GetOptionOfControlId(int id);
    static int GetOptionOfItemId(int id);
    static int GetItemOfId(int id);

    // Sets the help text from the first row whose control the event's point hits and returns the
    // row; a mouse move over none of them empties the text. -1 when no row is hit or no settings
    // dialog is open. Exactly one table is given: texts holds the help texts themselves, keys
    // their string keys.
    static int ShowRolloverHelp(kivText* help, kivEvent& event, const RolloverHelpEntry* texts, int count,
                                const RolloverHelpEntry* keys);

    kivTab* GetSettingsTab();
    kivTab* GetPlayersTab();

    // The players page (settingsplayers.cpp). The dialog works on copies of the shell's seats;
    // only OK writes them back.
    void HandleEvent(kivEvent& event) override;
    void BuildPlayersPage();
    void UpdatePlayersPage();
    void ClearSeat(int seat);
    int CountOccupiedSeats();
    bool IsCharacterSeated(int characterId);
    // Refuses (with a message) a character that another seat holds.
    bool CanSeatCharacter(int characterId);
    bool IsHumanNameInUse(const char* name);
    // The sign-in dialog's choice for the edited seat; the face choice is saved at once.
    void SetSeatProfile(const char* path, char type, char stockFace, const char* faceFile);
    // The face of a human seat, chosen in the human settings dialog; its answer goes to the copy.
    void OpenHumanSettings(int seat);
    // Type -1: cancelled. Nothing is saved here.
    void OnHumanSettingsDone(char type, char stockFace, const char* faceFile);
    HumanSettingsDialog* GetHumanSettingsDialog() const { return m_pHumanSettingsDialog; }
    void ForgetHumanSettings(const HumanSettingsDialog* dialog) {
        if (m_pHumanSettingsDialog == dialog) m_pHumanSettingsDialog = nullptr;
    }
    void OpenBiography(int seat);
    void CloseBiography();
    AIBiographyDialog* GetBiographyDialog() const { return m_pBiographyDialog; }
    void ForgetBiography() { m_pBiographyDialog = nullptr; }
    int GetCharacterMenu();
    // The seats' shared list, refilled as it opens: the computer characters no seat holds.
    void OfferUnseatedCharacters();
    void ApplyChanges();
    // Shows or hides the copies' figures with the Players tab.
    void ShowFigures(bool show);
    Player* GetSeatCopy(int seat);
    int GetSeatCount() const { return static_cast<int>(m_ppPlayers.size()); }
    int GetEditedSeat() const { return m_nEditedSeat; }
    void SetEditedSeat(int seat) { m_nEditedSeat = seat; }
    int GetSeatPage() const { return m_nSeatPage; }
    const PlayerCountLimits& GetCounts() const { return m_counts; }
    // The players page's help code of the control under the event's point; -1 over none.
    int GetPlayersHelpCode(kivEvent& event);
    const char* GetPlayersHelpKey(int code);

private:
    void SetSeatControl(kivFeature* control, bool wanted);
    void MakeFigure(int seat);
    bool IsPlayersTabChecked();
    void CompactCopies();
    void CloseHumanSettings();
    // OK's decision: false when the player keeps the dialog open.
    bool DecideRestart(bool& restart);

    void AddToPage(kivFeature* control);
    void SetEnabledRadioGroup(int option, bool enabled);
    void SetEnabledRadioItem(int option, int item, bool enabled);
    kivFeature* FindHelpControl(const RolloverHelpEntry& row);
    // OK: validate, decide about a restart, apply, close.
    void Accept();

    std::vector<Player*> m_ppPlayers;
    SeatPosition m_pSeatPositions[SETTINGS_MAX_SEATS] = {};
    int32_t m_nEditedSeat = -1;
    int32_t m_nSeatPage = 0;
    PlayerCountLimits m_counts;
    AIBiographyDialog* m_pBiographyDialog = nullptr;
    HumanSettingsDialog* m_pHumanSettingsDialog = nullptr;
};

// The dialog's own help line: the help of the dialog control under the pointer; over none of
// them a mouse move empties it and lets the room show its players-page help.
class SettingsHelpText : public kivText {
public:
    void HandleEvent(kivEvent& event) override;
};

// The open settings dialog; null while none is open. Room::OpenSettingsDialog sets it.
SettingsDialog* GetSettingsDialog();
void SetSettingsDialog(SettingsDialog* dialog);
