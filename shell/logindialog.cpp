/*
 * Runs the sign-in dialog over the numbered profile files of the local folder, and the small New
 * Player dialog it opens. Filling the list turns each usable file into a row that carries the file
 * name, type and face; LoadProfilePlayers then keeps one loaded Player per row, in row order.
 * Picking a face changes just the row. OK writes the rows' faces to their profiles, applies the
 * selected row to a seat, closes the dialog and moves on to the room. A new player's file is on
 * disk before its row is added, and rows are tied to files by file name, since names may repeat.
 */
#include "shell/logindialog.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "kivlib/kivbutton.h"
#include "kivlib/kivdroplist.h"
#include "kivlib/kiveditbox.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/face.h"
#include "shell/helpfile.h"
#include "shell/look/dialoglook.h"
#include "shell/player.h"
#include "shell/rewards.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/settingsdialog.h"
#include "shell/shell.h"
#include "shell/shelldialogs.h"

namespace {

using namespace dialoglook;

// The warning under the list is in the selected rows' gold.
constexpr int32_t kWarningFont = kRowSelectedFont;

// Ids are looked up by kind of control, so values repeat: LOGIN_OK is a button, LOGIN_LIST a list
// box and LOGIN_TEXT_TITLE a text, all 0. The NEWPLAYER ids belong to the other dialog.
enum : int32_t {
    LOGIN_OK = 0,
    LOGIN_CANCEL = 1,
    LOGIN_NEW = 2,
    LOGIN_DELETE = 3,
    LOGIN_CREDITS = 4,
    LOGIN_HELP = 5,
    LOGIN_SYNC_VIEWER = 1000,
    LOGIN_LIST = 0,
    LOGIN_TEXT_TITLE = 0,
    LOGIN_TEXT_PLAYERS = 1,
    LOGIN_TEXT_CAPTION = 2,
    NEWPLAYER_OK = 0,
    NEWPLAYER_CANCEL = 1,
    NEWPLAYER_NAME = 0,
};

// GetFaceStripY picks between the two: the face strip sits 10 lower when the shell has no talking
// faces.
constexpr int32_t kStripY = 44;
constexpr int32_t kStripYNoTalking = 54;

// Fifty characters and the terminator; WriteLastLogin cuts a longer name to that.
constexpr int kLastLoginSize = 51;

// Set by the constructor. The destructor clears it only if it still names that dialog, so the late
// deletion of an old dialog does not wipe the entry of a newer one.
LoginDialog* g_pLoginDialog = nullptr;

Shell* LoginShell() {
    return GetShell();
}

VIniFile* Settings() {
    return pApp ? pApp->GetSettings() : nullptr;
}

// Gives an empty string when there are no settings. The last byte is set to 0 whatever was read,
// so size must be at least 1.
void ReadLastLogin(char* buffer, int size) {
    buffer[0] = 0;
    if (VIniFile* settings = Settings()) settings->GetString("LastLogin", "", buffer, size);
    buffer[size - 1] = 0;
}

// The name is cleaned in a local copy, which leaves the caller's text alone. A null name is stored
// as an empty one; DeletePlayer passes "" to forget a deleted player.
void WriteLastLogin(const char* name) {
    char clean[kLastLoginSize];
    std::snprintf(clean, sizeof(clean), "%s", name ? name : "");
    CleanPlayerName(clean, sizeof(clean));
    if (VIniFile* settings = Settings()) settings->SetString("LastLogin", clean);
}

// Copies text into a fixed buffer; false (and an empty buffer) when it does not fit whole, so
// that a cut name never stands for another file.
bool CopyBounded(char* buffer, size_t size, const char* text) {
    const char* source = text ? text : "";
    // The terminator needs a byte too, so size - 1 characters is the longest text that passes: 9
    // fit a buffer of 10, 10 do not. Null counts as empty text and succeeds.
    if (std::strlen(source) >= size) {
        buffer[0] = 0;
        return false;
    }
    std::memcpy(buffer, source, std::strlen(source) + 1);
    return true;
}

// Numbers carry no leading zero: 7 gives user7.log, the form IsValidProfileFileName accepts.
void MakeProfileFileName(int n, char* buffer, size_t size) {
    std::snprintf(buffer, size, "user%d.log", n);
}

// A file counts here if it can be opened for reading, whatever is in it; an unreadable profile
// therefore still holds its number.
bool ProfileOpens(const char* fileName) {
    FILE* file = OpenStream(fileName, "rb");
    if (!file) return false;
    CloseStream(file);
    return true;
}

// Null equals nothing, not even another null. The cast matters because tolower is undefined for
// negative values, which a plain char may hold for accented letters.
bool EqualNoCase(const char* a, const char* b) {
    if (!a || !b) return false;
    for (; *a && *b; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
            return false;
    // At least one text has ended here. "Ann" against "Anna" compares the terminator with 'a' and
    // is unequal; two terminators mean equal.
    return *a == *b;
}

// Gives a player even when there is no shell or the shell makes none. The caller owns it and must
// delete it or store it where it will be deleted.
Player* NewPlayer(int seat, int type) {
    Shell* shell = LoginShell();
    Player* player = shell ? shell->CreatePlayer() : new Player;
    if (!player) player = new Player;
    player->Initialize(seat, type);
    return player;
}

// A row's file, type and face given to a player (type 2: stock face, type 3: face-maker face).
void SetRowFace(Player* player, int type, int stockFace, const char* faceFile) {
    GameSettings* settings = player->GetGameSettings();
    settings->m_nType = type;
    if (type == PLAYER_HUMAN) {
        settings->m_szFaceFile[0] = 0;
        settings->m_nStockFace = stockFace;
    } else if (!CopyBounded(settings->m_szFaceFile, sizeof(settings->m_szFaceFile), faceFile)) {
        // A file name that does not fit whole turns the player into one with stock face 0, so no
        // player is left with a face-maker type and an empty file.
        settings->m_nType = PLAYER_HUMAN;
        settings->m_nStockFace = 0;
    }
}

// Shell dialog hooks: the request's numbers are (start-up, become current, game, variation,
// seat mode).
kivDialogBox* BuildLoginDialog(const ShellDialogRequest& request) {
    auto* dialog = new LoginDialog(request.m_anArgs[0] != 0, request.m_anArgs[1] != 0, request.m_anArgs[2],
                                   request.m_anArgs[3], request.m_anArgs[4] != 0);
    dialog->Init();
    return dialog;
}

void PresentLoginDialog(kivDialogBox* dialog, const ShellDialogRequest&) {
    if (auto* login = dynamic_cast<LoginDialog*>(dialog)) login->Open();
}

}  // namespace

bool IsValidProfileFileName(const char* name) {
    if (!name || std::strncmp(name, "user", 4) != 0) return false;
    const char* digits = name + 4;
    size_t count = 0;
    while (std::isdigit(static_cast<unsigned char>(digits[count]))) ++count;
    if (count == 0 || count > 2 || (count == 2 && digits[0] == '0')) return false;
    return std::strcmp(digits + count, ".log") == 0;
}

LoginDialog* GetLoginDialog() {
    // A disposed dialog is closed; the shell deletes it after the frame.
    return g_pLoginDialog && !g_pLoginDialog->IsDisposed() ? g_pLoginDialog : nullptr;
}

void InstallLoginDialog() {
    ShellDialogHooks hooks;
    hooks.m_pBuild = BuildLoginDialog;
    hooks.m_pPresent = PresentLoginDialog;
    SetShellDialogHooks(SHELL_DIALOG_LOGIN, hooks);
}

// The list and the help box.

LoginListBoxItem* LoginListBox::GetLoginItem(int32_t index) const {
    return dynamic_cast<LoginListBoxItem*>(GetItem(index));
}

// The profile players come first: loading them also reloads the face list, in which ShowRowFace
// then selects the row's face.
void LoginListBox::NotifySelectionChanged() {
    if (!m_pDialog) return;
    m_pDialog->LoadProfilePlayers();
    m_pDialog->ShowRowFace(GetLoginItem(GetSelection()));
}

// NewPlayerDialog

NewPlayerDialog::NewPlayerDialog(LoginDialog* owner) : kivDialogBox(true, nullptr), m_pOwner(owner) {
    m_bClaimAllEvents = true;
}

NewPlayerDialog::~NewPlayerDialog() {
    // Keeps the owner from holding a pointer to a deleted dialog. The comparison matters when the
    // owner already has another New Player dialog.
    if (m_pOwner && m_pOwner->GetNewPlayerDialog() == this) m_pOwner->ForgetNewPlayerDialog();
}

void NewPlayerDialog::Init() {
    SetPicture(pictures::kSmallDialogFrame, 0);
    AddTitle(*this, -1, GetString("SID_SHELL_NEWPLAYER"));
    AddHorizontalRule(2, 124, 252);
    AddButton(new NewPlayerButton, NEWPLAYER_OK, pictures::kOkButton, 43, 131, 2, GetString("SID_GENERIC_OK"),
              kHeadingFont, kButtonPressedFont, kButtonDisabledFont, -1, kKeyEnter);
    // At start-up with no profiles there is no list to go back to, so Cancel reads Quit;
    // CloseNewPlayerDialog(false) then asks the shell to quit in just that case.
    const bool quit = m_pOwner && m_pOwner->IsStartup() && m_pOwner->GetNumProfiles() == 0;
    AddButton(new NewPlayerButton, NEWPLAYER_CANCEL, pictures::kPushButton, 133, 131, 2,
              GetString(quit ? "SID_GENERIC_QUIT" : "SID_GENERIC_CANCEL"), kHeadingFont, kButtonPressedFont,
              kButtonDisabledFont, -1, kKeyEscape);
    kivEditBox* name = AddEditBox(nullptr, NEWPLAYER_NAME, pictures::kPlayerNameField, 21, 46, "", kRowFont,
                                  200, 16, 9, 27, 1, kNewPlayerNameSize - 1, ALIGN_LEFT | ALIGN_VCENTER);
    Shell* shell = LoginShell();
    // A second limit beside the character count given to the box, which leaves one byte of
    // kNewPlayerNameSize for the terminator.
    if (name) name->SetMaxWidth(shell ? shell->GetPlayerNameMaxLength() : 100);
    AddText(nullptr, -1, GetString("SID_SHELL_NAME_COLON"), kHeadingFont, 116, 20, 28, 48, 2,
            ALIGN_LEFT | ALIGN_VCENTER, -1);
    if (name) SetActiveEditBox(name);
}

kivEditBox* NewPlayerDialog::GetNameBox() {
    return GetEditBox(NEWPLAYER_NAME);
}

// Returns the dialog's own buffer: the text is overwritten by the next call and is gone once the
// dialog is deleted. A name of spaces alone comes back empty, which ValidateNewPlayerName refuses.
const char* NewPlayerDialog::GetTrimmedName() {
    kivEditBox* box = GetNameBox();
    const char* text = box ? box->GetText() : "";
    std::snprintf(m_szName, sizeof(m_szName), "%s", text ? text : "");
    // Cleaning comes before trimming, so spaces it may leave at either end are cut as well.
    CleanPlayerName(m_szName, sizeof(m_szName));
    size_t start = 0;
    while (m_szName[start] == ' ') ++start;
    // "  Ann " has start 2 and becomes "Ann " here, then "Ann" below. The two ranges overlap,
    // hence memmove, and the extra byte carries the terminator along.
    std::memmove(m_szName, m_szName + start, std::strlen(m_szName + start) + 1);
    size_t length = std::strlen(m_szName);
    while (length > 0 && m_szName[length - 1] == ' ') m_szName[--length] = 0;
    return m_szName;
}

void NewPlayerDialog::OnButtonClicked(int32_t id) {
    if (!m_pOwner) return;
    if (id == NEWPLAYER_OK) {
        SetActiveEditBox(nullptr);
        // Validation also writes the profile, reading the name from this dialog again, so the
        // dialog has to stay until that has worked. After a failure it remains open for another
        // try.
        if (m_pOwner->ValidateNewPlayerName(GetTrimmedName())) m_pOwner->CloseNewPlayerDialog(true);
        return;
    }
    if (id != NEWPLAYER_CANCEL) return;
    m_pOwner->CloseNewPlayerDialog(false);
}

// LoginDialog

LoginDialog::LoginDialog(bool startup, bool becomeCurrent, int game, int variation, bool seatMode)
    : m_bStartup(startup ? 1 : 0),
      m_bBecomeCurrent(startup || becomeCurrent ? 1 : 0),
      m_bSeatMode(seatMode ? 1 : 0),
      m_nGame(game),
      m_nVariation(variation) {
    m_bClaimAllEvents = true;
    g_pLoginDialog = this;
}

// The New Player dialog is told to forget its owner first, as it may outlive this one. A new
// player kept for the setup wizard lives until here, so the wizard must not use it afterwards.
LoginDialog::~LoginDialog() {
    if (g_pLoginDialog == this) g_pLoginDialog = nullptr;
    DisposeNewPlayerDialog();
    delete m_poNewPlayer;
    m_poNewPlayer = nullptr;
    delete m_poHelpBox;
    m_poHelpBox = nullptr;
    FreeProfilePlayers();
}

void LoginDialog::Init() {
    Shell* shell = LoginShell();
    SetPicture(pictures::kDialogFrame, 0);
    FaceChoiceDialog::Init();
    // The constructor sets m_bBecomeCurrent at start-up as well, so both flags are needed to tell
    // a later change of player from the first sign-in.
    const bool different = m_bBecomeCurrent && !m_bStartup;
    AddTitle(*this, LOGIN_TEXT_TITLE,
             GetString(different ? "SID_SHELL_SIGNINDIFFERENT" : "SID_SHELL_SIGNIN"));
    AddVerticalRule(239, 35, 342);
    AddHorizontalRule(3, 384, 514);
    AddGroupFrame(*this, "", 245, 40, 270, 172, kRowFont);

    AddPushButton(*this, LOGIN_OK, pictures::kOkButton, 334, 392, GetString("SID_GENERIC_OK"));
    AddPushButton(*this, LOGIN_CANCEL, pictures::kPushButton, 424, 392, GetString("SID_GENERIC_CANCEL"));
    AddPushButton(*this, LOGIN_NEW, pictures::kPushButton, 24, 188, GetString("SID_GENERIC_NEW"));
    AddPushButton(*this, LOGIN_DELETE, pictures::kPushButton, 124, 188, GetString("SID_GENERIC_DELETE"));
    kivButton* credits =
        AddPushButton(*this, LOGIN_CREDITS, pictures::kPushButton, 10, 392, GetString("SID_SHELL_CREDITS"));
    kivButton* help =
        AddPushButton(*this, LOGIN_HELP, pictures::kPushButton, 110, 392, GetString("SID_GENERIC_HELP"));
    // The two buttons are made and then hidden, not left out, so their ids can still be looked up.
    if (!shell || shell->UsesWindowTitleFormat()) {
        credits->Hide();
        help->Hide();
    }
    if (shell && shell->IsDeveloperBuild())
        AddPushButton(*this, LOGIN_SYNC_VIEWER, pictures::kWideButton, 10, 5, "Sync Viewer");
    AddText(nullptr, LOGIN_TEXT_PLAYERS, GetString("SID_SHELL_PLAYERS_COLON"), kHeadingFont, 200, 20, 10, 40,
            2, ALIGN_LEFT | ALIGN_VCENTER, -1);

    AddListBox(new LoginListBox(this), LOGIN_LIST, pictures::kListOfSix, 4, 38, 2, 0, pictures::kArrowDown,
               211, 108, pictures::kArrowUp, 211, 22, pictures::kThumbVertical, 210, 38, 88, 210, 38, 16, 70,
               7, 24, 200, 16, 6, kRowFont, kRowSelectedFont, kRowDisabledFont, 0, 0, 0,
               pictures::kListSelection);

    // Made once and owned by this dialog, whose destructor deletes it; the function it is given
    // captures this dialog and so must not be called after that. It asks GetRolloverHelpKey which
    // text belongs to the control under the pointer.
    if (!m_poHelpBox) {
        m_poHelpBox = new HelpGroupBox([this](kivEvent& event) { return GetRolloverHelpKey(event); });
        m_poHelpBox->SetPlane(this);
        m_poHelpBox->Setup(9, 284, 1, 223, 83, kRuleRed, kRuleGreen, kRuleBlue, kRuleRed, kRuleGreen,
                           kRuleBlue, GetString("SID_GENERIC_HELP"), kHeadingFont, 10, 10, 200, 71, kHelpFont,
                           false, -1);
    }
    m_poHelpBox->Show();
    // The warning is for adding a further player: at start-up, or when the current player is
    // changed, it is left out.
    if (shell && shell->AreRewardsEnabled() && !m_bStartup && !m_bBecomeCurrent)
        AddText(nullptr, -1, GetString("SID_SHELL_REWARDS_2HUMAN_WARNING"), kWarningFont, 220, 50, 250, 310,
                2, ALIGN_LEFT | ALIGN_TOP, -1);

    // The list is filled first because LoadProfilePlayers takes the size of its array from the
    // rows. The second call also covers an empty list, for which no row is selected.
    InitProfileList();
    LoadProfilePlayers();
}

void LoginDialog::InitProfileList() {
    kivButton* cancel = GetButton(LOGIN_CANCEL);
    // GetRolloverHelpKey compares the label with this same string to choose between its quit and
    // cancel texts, so both places must change together.
    if (m_bStartup && cancel) cancel->SetLabelText(GetString("SID_GENERIC_QUIT"));
    if (kivButton* ok = GetButton(LOGIN_OK)) ok->SetHotKey(kKeyEnter);
    if (cancel) cancel->SetHotKey(kKeyEscape);
    FillProfileList();
    char lastLogin[kLastLoginSize];
    ReadLastLogin(lastLogin, sizeof(lastLogin));
    LoginListBox* list = GetProfileList();
    if (!list) return;
    if (list->GetNumItems() == 0) {
        // With no rows there is no face to take from one, so the chooser starts on stock face 0.
        SelectFace(FACE_KIND_STOCK, 0, "", true);
        return;
    }
    // Row 0 is the default. Only at start-up is the last player looked for, ignoring case; the
    // loop runs to the end, so of several matching rows the last wins: with "Ann", "bob" and "Bob"
    // listed and BOB stored, index ends at 2.
    int32_t index = 0;
    if (m_bStartup && lastLogin[0])
        for (int32_t i = 0; i < list->GetNumItems(); ++i)
            if (EqualNoCase(list->GetItemText(i), lastLogin)) index = i;
    list->SetSelection(index, true);
}

LoginListBox* LoginDialog::GetProfileList() {
    return dynamic_cast<LoginListBox*>(GetListBox(LOGIN_LIST));
}

LoginListBoxItem* LoginDialog::GetSelectedItem() {
    LoginListBox* list = GetProfileList();
    return list ? list->GetLoginItem(list->GetSelection()) : nullptr;
}

int LoginDialog::GetNumProfiles() {
    LoginListBox* list = GetProfileList();
    return list ? list->GetNumItems() : 0;
}

// A profile already playing is kept out of the list. At start-up nobody counts as seated, so no
// profile is left out for that reason.
bool LoginDialog::IsProfileSeated(Player* player) {
    if (m_bStartup) return false;
    Shell* shell = LoginShell();
    return shell && shell->IsPlayerNameInGame(player);
}

// Rebuilds the rows from the files. One Player is loaded again for each file, and AddProfileItem
// gets its values before the next load replaces them.
void LoginDialog::FillProfileList() {
    LoginListBox* list = GetProfileList();
    if (!list) return;
    list->RemoveAllItems();
    Player* player = NewPlayer(-1, PLAYER_EMPTY);
    player->GetGameSettings()->m_nType = PLAYER_HUMAN;
    for (int n = 0; n < kMaxProfiles; ++n) {
        char fileName[kProfileFileNameSize];
        MakeProfileFileName(n, fileName, sizeof(fileName));
        // A missing, unreadable or non-human profile is passed over and the search goes on, so
        // gaps in the numbering do no harm: with user0.log and user5.log both are reached.
        if (!LocalFileExists(fileName) || !player->Load(fileName) || !player->IsHuman()) continue;
        if (IsProfileSeated(player)) continue;
        const GameSettings* settings = player->GetGameSettings();
        AddProfileItem(settings->m_szName, fileName, settings->m_szFaceFile, settings->m_nType,
                       settings->m_nStockFace);
    }
    // After sorting, a row's index says nothing about its file number; LoadProfilePlayers and
    // DeletePlayer therefore find rows by m_szFileName.
    list->SortItems();
    delete player;
}

void LoginDialog::AddProfileItem(const char* name, const char* fileName, const char* faceFile, int type,
                                 int stockFace) {
    LoginListBox* list = GetProfileList();
    if (!list) return;
    auto* item = new LoginListBoxItem;
    // This name is the row's link to its profile. Loading, saving and deleting go by it, not by
    // the shown name.
    CopyBounded(item->m_szFileName, sizeof(item->m_szFileName), fileName);
    item->m_cPlayerType = static_cast<int8_t>(type);
    item->m_cStockFace = static_cast<uint8_t>(stockFace);
    // A face-maker face that is gone, or whose name does not fit the row, becomes stock face 0.
    if (type != PLAYER_HUMAN && (!CopyBounded(item->m_szFaceFile, sizeof(item->m_szFaceFile), faceFile) ||
                                 !FaceFileExists(faceFile))) {
        item->m_cPlayerType = PLAYER_HUMAN;
        item->m_cStockFace = 0;
        item->m_szFaceFile[0] = 0;
    }
    list->AddItem(item, name ? name : "", -1, 0);
}

// Pointer and count are reset together, so GetSelectedPlayer finds no row in range until the array
// is rebuilt. Rows without a player hold null, which delete ignores.
void LoginDialog::FreeProfilePlayers() {
    if (!m_ppProfilePlayers) return;
    for (int i = 0; i < m_nProfilePlayers; ++i) delete m_ppProfilePlayers[i];
    delete[] m_ppProfilePlayers;
    m_ppProfilePlayers = nullptr;
    m_nProfilePlayers = 0;
}

// Rebuilds the array that runs parallel to the list: entry i is the player of row i. It must be
// called again whenever rows are added, removed or moved. Each call deletes the old players, and a
// change of selection is such a call, so a pointer from GetSelectedPlayer must not be kept across
// one.
void LoginDialog::LoadProfilePlayers() {
    FreeProfilePlayers();
    LoginListBox* list = GetProfileList();
    if (!list) {
        Assert("false", "shell/logindialog", __LINE__);
        return;
    }
    const int rows = list->GetNumItems();
    m_nProfilePlayers = rows;
    // The trailing parentheses set the entries to null, which marks a row whose file has not been
    // placed yet. An empty list still gets an array, of one null entry.
    m_ppProfilePlayers = new Player*[rows > 0 ? rows : 1]();
    int placed = 0;
    // Stops once each row has its player: with 3 rows whose files are user0, user1 and user4,
    // numbers above 4 are not looked at.
    for (int n = 0; n < kMaxProfiles && placed < rows; ++n) {
        char fileName[kProfileFileNameSize];
        MakeProfileFileName(n, fileName, sizeof(fileName));
        if (!LocalFileExists(fileName)) continue;
        Player* player = NewPlayer(-1, PLAYER_EMPTY);
        player->GetGameSettings()->m_nType = PLAYER_HUMAN;
        int row = -1;
        // Rows are matched by file: two profiles may carry one name.
        if (player->Load(fileName))
            for (int i = 0; i < rows && row == -1; ++i)
                if (LoginListBoxItem* item = list->GetLoginItem(i);
                    !m_ppProfilePlayers[i] && item && std::strcmp(item->m_szFileName, fileName) == 0)
                    row = i;
        // The file did not load or has no row, as with a player already seated. Nothing else holds
        // this player, so it is deleted here.
        if (row == -1) {
            delete player;
            continue;
        }
        m_ppProfilePlayers[row] = player;
        ++placed;
    }
    if (m_poFaceStrip) {
        // The face list is loaded anew, so the selected row's own face has to be added to it again
        // if the loading left it out.
        m_poFaceStrip->GetFaceList().LoadFaces(true);
        ListRowFace(GetSelectedItem());
    }
}

void LoginDialog::ListRowFace(LoginListBoxItem* item) {
    // The row's own face is listed even when the rewards leave its pieces out of the chooser.
    if (item && item->m_cPlayerType != PLAYER_HUMAN && m_poFaceStrip && FaceFileExists(item->m_szFaceFile))
        m_poFaceStrip->GetFaceList().AddFace(item->m_szFaceFile, false);
}

// Gives the player of the selected row. Without a selection, or when that row has no player, it
// falls back on the shell's current player, and only if that one has a character; otherwise null.
// The player stays with the array or the shell, so the caller must not delete it.
Player* LoginDialog::GetSelectedPlayer() {
    LoginListBox* list = GetProfileList();
    const int index = list ? list->GetSelection() : -1;
    if (index >= 0 && index < m_nProfilePlayers) {
        if (!m_ppProfilePlayers || !m_ppProfilePlayers[index])
            Assert("tempFMPlayers && tempFMPlayers[index]", "shell/logindialog", __LINE__);
        else
            return m_ppProfilePlayers[index];
    }
    Shell* shell = LoginShell();
    Player* current = shell ? shell->GetCurrentPlayer() : nullptr;
    return current && current->m_pCharacter ? current : nullptr;
}

int32_t LoginDialog::GetFaceStripY() {
    Shell* shell = LoginShell();
    return shell && shell->HasTalkingFaces() ? kStripY : kStripYNoTalking;
}

void LoginDialog::ShowRowFace(LoginListBoxItem* item) {
    if (!item) return;
    // Local copies go to the chooser instead of the row's own buffer, which OnFaceSelectionChanged
    // and OnFaceChosen write to.
    const char type = static_cast<char>(item->m_cPlayerType);
    const char stockFace = static_cast<char>(item->m_cStockFace);
    const std::string faceFile = item->m_szFaceFile;
    // Has to come before SelectFace: a face the rewards filter out must be in the list before it
    // can be selected.
    ListRowFace(item);
    // Showing the row's face is no choice: the row keeps its values whatever the chooser shows.
    m_bShowingRow = 1;
    SelectFace(type, stockFace, faceFile.c_str(), true);
    SetSelectedFaceVoice(GetFaceVoice(faceFile.c_str()));
    // From here the user's own choices reach the row again; left set, the flag would make both
    // face callbacks ignore them.
    m_bShowingRow = 0;
    SetTextString(LOGIN_TEXT_CAPTION, item->GetText());
}

void LoginDialog::Open() {
    FaceChoiceDialog::Open();
    // An empty list offers nothing to sign in with, so the name is asked for at once.
    if (GetNumProfiles() == 0 && OpensNewPlayerDialogWhenEmpty()) OpenNewPlayerDialog();
}

// Faces of the rows.

bool LoginDialog::IsFaceInUse(const char* faceFile) {
    LoginListBox* list = GetProfileList();
    if (!list || !faceFile) return false;
    // The selected row does not count, so a face that it alone uses is reported as free. The type
    // is tested as well as the name, because a row switched to a stock face keeps its old face
    // file name.
    for (int32_t i = 0; i < list->GetNumItems(); ++i) {
        LoginListBoxItem* item = list->GetLoginItem(i);
        if (i != list->GetSelection() && item && item->m_cPlayerType == PLAYER_HUMAN_CUSTOM_FACE &&
            std::strcmp(item->m_szFaceFile, faceFile) == 0)
            return true;
    }
    return false;
}

// Called for a change within the kind of face the row already has: the type stays, and only the
// stock number or the file name is replaced. A negative index or a null file leaves the row as it
// is.
void LoginDialog::OnFaceSelectionChanged(int index, const char* faceFile) {
    LoginListBoxItem* item = GetSelectedItem();
    if (!item || m_bShowingRow) return;
    if (item->m_cPlayerType == PLAYER_HUMAN) {
        if (index >= 0) item->m_cStockFace = static_cast<uint8_t>(index);
    } else if (faceFile && !CopyBounded(item->m_szFaceFile, sizeof(item->m_szFaceFile), faceFile)) {
        // The name did not fit and CopyBounded has emptied the row's file name, so the row falls
        // back on the stock face number it still holds.
        item->m_cPlayerType = PLAYER_HUMAN;
    }
}

// Unlike OnFaceSelectionChanged, this also changes the kind of face. The value of the other kind
// is left in the row, so readers must look at m_cPlayerType first.
void LoginDialog::OnFaceChosen(char type, char stockFace, const char* faceFile) {
    LoginListBoxItem* item = GetSelectedItem();
    if (!item || m_bShowingRow) return;
    item->m_cPlayerType = static_cast<int8_t>(type);
    if (type == PLAYER_HUMAN)
        item->m_cStockFace = static_cast<uint8_t>(stockFace);
    else if (!CopyBounded(item->m_szFaceFile, sizeof(item->m_szFaceFile), faceFile))
        item->m_cPlayerType = PLAYER_HUMAN;
}

// New player.

bool LoginDialog::AreAllProfilesUsed() {
    // One number whose file does not open is enough. FindFreeProfileFile uses the same test, so
    // the two agree on what is free.
    for (int n = 0; n < kMaxProfiles; ++n) {
        char fileName[kProfileFileNameSize];
        MakeProfileFileName(n, fileName, sizeof(fileName));
        if (!ProfileOpens(fileName)) return false;
    }
    return true;
}

void LoginDialog::OpenNewPlayerDialog() {
    if (AreAllProfilesUsed()) {
        ShowMessageBox(GetString("SID_SHELL_100PLAYERS"), GetString("SID_SHELL_PLAYERLIMITREACHED"),
                       plat::MB_OK);
        return;
    }
    // A dialog that is still up is shown again with its text; a new one is made only after the
    // last was disposed of.
    if (!m_poNewPlayerDialog) {
        m_poNewPlayerDialog = new NewPlayerDialog(this);
        m_poNewPlayerDialog->Init();
        m_poNewPlayerDialog->Center(0, 0);
    }
    m_poNewPlayerDialog->Show();
}

// Three places are searched. The list alone is not enough, because FillProfileList leaves out
// players already seated; those are found in the shell's slots, and players set up in an open
// settings dialog are asked for there.
bool LoginDialog::IsNameTaken(const char* name) {
    LoginListBox* list = GetProfileList();
    if (list && list->HasItem(name, true)) return true;
    Shell* shell = LoginShell();
    if (shell)
        for (int slot = 0; slot < shell->GetMaxPlayersInAnyGame(); ++slot)
            if (shell->IsPlayerHuman(slot) && EqualNoCase(shell->GetPlayerName(slot), name)) return true;
    SettingsDialog* settings = GetSettingsDialog();
    return settings && settings->IsHumanNameInUse(name);
}

bool LoginDialog::ValidateNewPlayerName(const char* name) {
    if (IsNameTaken(name)) {
        ShowMessageBox(GetString("SID_SHELL_PLAYEREXISTS"), GetString("SID_SHELL_DUPLICATEPLAYER"),
                       plat::MB_OK);
        return false;
    }
    if (!name || !name[0]) {
        ShowMessageBox(GetString("SID_SHELL_MUSTCREATEPLAYER"), GetString("SID_SHELL_INVALIDNAME"),
                       plat::MB_OK);
        return false;
    }
    // The profile is created as part of the check, so true means that its file is on disk and
    // m_szNewFileName names it.
    return CreateNewPlayer();
}

// Takes the lowest free number, so that of a deleted player is used again: with user0.log and
// user2.log present the result is user1.log. When none is free the buffer is emptied.
bool LoginDialog::FindFreeProfileFile(char* fileName, int size) {
    for (int n = 0; n < kMaxProfiles; ++n) {
        MakeProfileFileName(n, fileName, static_cast<size_t>(size));
        if (!ProfileOpens(fileName)) return true;
    }
    fileName[0] = 0;
    return false;
}

// Writes the profile of the name now in the New Player dialog. After a failure m_poNewPlayer stays
// set; the next attempt, a cancelled dialog or the destructor deletes it.
bool LoginDialog::CreateNewPlayer() {
    delete m_poNewPlayer;
    m_poNewPlayer = NewPlayer(0, PLAYER_HUMAN_CUSTOM_FACE);
    const char* name = m_poNewPlayerDialog ? m_poNewPlayerDialog->GetTrimmedName() : "";
    GameSettings* settings = m_poNewPlayer->GetGameSettings();
    std::snprintf(settings->m_szName, sizeof(settings->m_szName), "%s", name);
    if (!FindFreeProfileFile(m_szNewFileName, sizeof(m_szNewFileName))) {
        ShowMessageBox(GetString("SID_SHELL_100PLAYERS"), GetString("SID_SHELL_PLAYERLIMITREACHED"),
                       plat::MB_OK);
        return false;
    }
    std::snprintf(m_poNewPlayer->m_szFileName, sizeof(m_poNewPlayer->m_szFileName), "%s", m_szNewFileName);
    if (!m_poNewPlayer->Save()) return false;
    // The reward files come with the profile; a profile without them is taken back.
    Rewards* rewards = m_poNewPlayer->rewards;
    if (rewards && (!rewards->CreateFiles() || !rewards->Load(m_poNewPlayer))) {
        // The folder is the file name up to the dot, user7 for user7.log. The dot is there because
        // FindFreeProfileFile made the name. With folder files and profile gone, the number is
        // free for the next attempt.
        const std::string folder(m_szNewFileName, std::strchr(m_szNewFileName, '.'));
        DeleteFolderFiles(folder.c_str(), ".log");
        DeleteLocalFile(m_szNewFileName);
        return false;
    }
    return true;
}

// Ends the New Player dialog. Accepted, the new profile gets a row and is selected. Refused, the
// list stays as it was; if it is empty, start-up asks to quit and any other use closes the sign-in
// dialog too.
void LoginDialog::CloseNewPlayerDialog(bool accepted) {
    LoginListBox* list = GetProfileList();
    if (!accepted) {
        delete m_poNewPlayer;
        m_poNewPlayer = nullptr;
        if (GetNumProfiles() == 0) {
            if (m_bStartup) {
                // Quit asks first; a declined quit leaves New Player up.
                if (KIVshell) KIVshell->Quit(false);
                return;
            }
            // The inner dialog goes first, while this one can still make it forget its owner.
            DisposeNewPlayerDialog();
            Close();
            return;
        }
    }
    if (accepted && list && m_poNewPlayerDialog) {
        // The name lives in the New Player dialog's buffer, so it is used up before that dialog is
        // disposed of below.
        const char* name = m_poNewPlayerDialog->GetTrimmedName();
        const FaceSettings* faces = m_poFaceStrip ? &m_poFaceStrip->GetFaceList() : nullptr;
        // A new player starts with the first face-maker face in the list, or with stock face 0
        // when there is none.
        if (faces && faces->GetCount() > 0)
            AddProfileItem(name, m_szNewFileName, faces->GetFileName(0), PLAYER_HUMAN_CUSTOM_FACE, 0);
        else
            AddProfileItem(name, m_szNewFileName, "", PLAYER_HUMAN, 0);
        list->SortItems();
        // Sorting may have moved the new row, so it is selected by its text and not by an index.
        list->ClearSelection();
        list->SelectItemByText(name, true);
    }
    DisposeNewPlayerDialog();
    Shell* shell = LoginShell();
    Room* room = CurrentRoom();
    // The wizard is offered only when no game was asked for and none is being played. After a
    // refusal m_poNewPlayer is already null, which skips it. The early return keeps the player
    // alive for the wizard; on the other path it is deleted.
    if (m_nGame == -1 && shell && !shell->IsGameRoom(-1) && m_poNewPlayer &&
        shell->GetNumSetupWizardPages() > 0 && room) {
        // The wizard works on the new player, which this dialog keeps.
        room->OpenSetupWizard(m_poNewPlayer);
        return;
    }
    delete m_poNewPlayer;
    m_poNewPlayer = nullptr;
}

void LoginDialog::DisposeNewPlayerDialog() {
    if (!m_poNewPlayerDialog) return;
    // It is deleted after the frame, perhaps after this dialog.
    m_poNewPlayerDialog->ForgetOwner();
    m_poNewPlayerDialog->Dispose();
    // Cleared at once although the dialog itself still exists, so that OpenNewPlayerDialog makes a
    // fresh one and does not show the disposed one.
    m_poNewPlayerDialog = nullptr;
}

// Delete.

void LoginDialog::DeleteSelectedPlayer() {
    LoginListBoxItem* item = GetSelectedItem();
    if (!item) return;
    if (ShowMessageBox(GetString("SID_SHELL_CONFIRMDELETEPLAYER"), GetString("SID_GENERIC_DELETE"),
                       plat::MB_YESNO) != plat::IDYES)
        return;
    // A copy, because DeletePlayer removes the row and the name must stay readable until the files
    // are gone.
    const std::string fileName = item->m_szFileName;
    DeletePlayer(fileName.c_str());
    LoginListBox* list = GetProfileList();
    if (list && list->GetNumItems() > 0)
        list->SetSelection(0, true);
    else
        OpenNewPlayerDialog();
}

// Removes a profile in a fixed order: its name is read first, from the row or else from the file,
// then the stored last login, the row, the file and the folder's contents go. OnPlayerDeleted is
// told after that, with the name and the folder. False means that nothing was touched.
bool LoginDialog::DeletePlayer(const char* fileName) {
    Shell* shell = LoginShell();
    // Only a profile of our own naming is ever deleted, with its own folder.
    if (!shell || !IsValidProfileFileName(fileName) || !ProfileOpens(fileName)) {
        DebugLog("Not deleting the profile file %s\n", fileName ? fileName : "(none)");
        return false;
    }
    // The row of that file; two profiles may carry one name.
    LoginListBox* list = GetProfileList();
    int32_t row = -1;
    for (int32_t i = 0; list && i < list->GetNumItems() && row == -1; ++i)
        if (LoginListBoxItem* item = list->GetLoginItem(i);
            item && std::strcmp(item->m_szFileName, fileName) == 0)
            row = i;
    Player profile;
    profile.Initialize(-1, PLAYER_EMPTY);
    const std::string name = row != -1                ? std::string(list->GetItemText(row))
                             : profile.Load(fileName) ? std::string(profile.GetGameSettings()->m_szName)
                                                      : std::string();
    char lastLogin[kLastLoginSize];
    ReadLastLogin(lastLogin, sizeof(lastLogin));
    // Otherwise the next start would look for a player who is gone. Here the names must match
    // exactly, case included.
    if (!name.empty() && std::strcmp(lastLogin, name.c_str()) == 0) WriteLastLogin("");
    if (row != -1) list->RemoveItem(row, nullptr);
    DeleteLocalFile(fileName);
    // user7.log gives the folder user7. The check at the top has made sure that there is a dot.
    const std::string folder(fileName, std::strchr(fileName, '.'));
    DeleteFolderFiles(folder.c_str(), ".sav");
    // The .log files in the folder belong to the rewards and stay when rewards are off. The folder
    // is then not empty, and the call below is meant for an empty one.
    if (shell->AreRewardsEnabled()) DeleteFolderFiles(folder.c_str(), ".log");
    RemoveLocalFolderIfEmpty(folder.c_str());
    OnPlayerDeleted(name.c_str(), folder.c_str());
    // The profile players follow the rows.
    LoadProfilePlayers();
    return true;
}

// Deletes the files of one extension in a profile's folder. The folder name passes the same test
// as a profile once ".log" is added, so user7 is accepted, while an empty name or a path is
// refused. A null folder fails that test too and gets no further.
bool LoginDialog::DeleteFolderFiles(const char* folder, const char* extension) {
    std::string profile = folder ? folder : "";
    profile += ".log";
    if (!IsValidProfileFileName(profile.c_str())) {
        DebugLog("Not deleting files of the folder %s\n", folder ? folder : "(none)");
        return false;
    }
    bool all = true;
    for (const std::string& file : ListLocalFiles(folder, extension)) {
        const std::string path = std::string(folder) + "\\" + file;
        // One file that cannot be deleted does not stop the rest; it only makes the result false.
        if (!DeleteLocalFile(path.c_str())) all = false;
    }
    RemoveLocalFolderIfEmpty(folder);
    return all;
}

// OK and Cancel.

void LoginDialog::LoadRowInto(Player* player, LoginListBoxItem* item) {
    player->Load(item->m_szFileName);
    // The row's face goes on after loading, because the row may hold a choice that is newer than
    // the file.
    SetRowFace(player, item->m_cPlayerType, item->m_cStockFace, item->m_szFaceFile);
}

// Writes a row's face into its profile. If a human of that name is seated, the shell's own player
// is changed and saved, so the game and the file agree; otherwise a temporary player is loaded and
// deleted at the end.
void LoginDialog::SaveProfileFace(LoginListBoxItem* item) {
    if (!item || !IsValidProfileFileName(item->m_szFileName)) return;
    Shell* shell = LoginShell();
    const int slot = shell ? shell->FindHumanPlayer(item->GetText()) : -1;
    Player* seated = slot != -1 ? shell->GetPlayer(slot) : nullptr;
    Player* player = seated;
    if (!player) {
        player = NewPlayer(0, PLAYER_EMPTY);
        if (!player->Load(item->m_szFileName)) {
            delete player;
            return;
        }
    }
    int type = item->m_cPlayerType;
    // The face file may have been deleted since the row was made. Such a row is saved with stock
    // face 0, while a real stock row keeps its number, say 5. The row itself is not changed.
    if (type == PLAYER_HUMAN_CUSTOM_FACE && !FaceFileExists(item->m_szFaceFile)) type = PLAYER_HUMAN;
    // A copy by value, since SetRowFace changes the player's settings in place and the comparison
    // below needs the old ones.
    const GameSettings before = *player->GetGameSettings();
    SetRowFace(player, type,
               type == PLAYER_HUMAN && item->m_cPlayerType != PLAYER_HUMAN ? 0 : item->m_cStockFace,
               item->m_szFaceFile);
    // A profile whose face stays as it was is not written.
    const GameSettings* after = player->GetGameSettings();
    if (before.m_nType != after->m_nType || before.m_nStockFace != after->m_nStockFace ||
        std::strcmp(before.m_szFaceFile, after->m_szFaceFile) != 0)
        player->Save();
    if (!seated) delete player;
}

// Puts the selected profile where the dialog was opened for; the first case that applies wins. An
// open settings dialog takes it for its seat, then comes the current player in slot 0, then the
// seat the room is asking about, and last the first slot without a human.
void LoginDialog::ApplyChosenProfile(LoginListBoxItem* item) {
    Shell* shell = LoginShell();
    if (!shell || !item) return;
    if (SettingsDialog* settings = GetSettingsDialog()) {
        settings->SetSeatProfile(item->m_szFileName, static_cast<char>(item->m_cPlayerType),
                                 static_cast<char>(item->m_cStockFace),
                                 item->m_cPlayerType == PLAYER_HUMAN ? "" : item->m_szFaceFile);
        return;
    }
    if (m_bBecomeCurrent) {
        Player* current = shell->GetPlayer(0);
        if (!current) return;
        // The player who is leaving slot 0 is saved before the chosen profile is loaded over it.
        if (current->GetGameSettings()->m_nType != PLAYER_EMPTY) current->Save();
        const int other = shell->FindHumanPlayer(item->GetText());
        // The chosen player may already sit elsewhere. With other 2, slots 0 and 2 change places,
        // so the same human does not end up in both. Slot 0 itself and -1, not found, need no
        // swap.
        if (other > 0) {
            shell->SwapPlayerSlots(0, other);
            current = shell->GetPlayer(0);
        }
        LoadRowInto(current, item);
        current->m_nSeat = 0;
        current->Save();
        WriteLastLogin(current->GetGameSettings()->m_szName);
        return;
    }
    Room* room = CurrentRoom();
    if (m_bSeatMode && room && room->GetSeatPlayer()) {
        Player* player = room->GetSeatPlayer();
        int seat = -1;
        // Turns the room's seat player into a slot number. It stays -1 if no slot holds that
        // player, and then SetSeatPlayer is not called.
        for (int slot = 0; slot < shell->GetPlayerSlotCount(); ++slot)
            if (shell->GetPlayer(slot) == player) seat = slot;
        Player* chosen = NewPlayer(0, PLAYER_EMPTY);
        LoadRowInto(chosen, item);
        chosen->Save();
        // Other seats with a human of the same name get the new face too, so that one player is
        // not shown with two faces.
        for (int slot = 0; slot < shell->GetMaxPlayersInAnyGame(); ++slot) {
            Player* same = shell->GetPlayer(slot);
            if (slot == seat || !same || !same->IsHuman() ||
                std::strcmp(same->GetGameSettings()->m_szName, chosen->GetGameSettings()->m_szName) != 0)
                continue;
            SetRowFace(same, item->m_cPlayerType, item->m_cStockFace, item->m_szFaceFile);
            if (same->m_pCharacter) same->m_pCharacter->Show(false, 0);
        }
        if (seat != -1) room->SetSeatPlayer(seat, chosen);
        room->ForgetSeatPlayer();
        delete chosen;
        return;
    }
    // Takes the first slot that is not human: with human, empty, empty it is slot 1, and m_nSeat
    // becomes 1. If all slots are human, nothing is changed.
    for (int slot = 0; slot < shell->GetMaxPlayersInAnyGame(); ++slot) {
        if (shell->IsPlayerHuman(slot)) continue;
        Player* player = shell->GetPlayer(slot);
        if (!player) return;
        LoadRowInto(player, item);
        player->m_nSeat = slot;
        player->Save();
        return;
    }
}

// The room closes the dialog if there is one, otherwise the shell does. Either may have disposed
// of it already, hence the test before disposing of it here.
void LoginDialog::Close() {
    if (Room* room = CurrentRoom()) {
        room->CloseLoginDialog();
        if (!IsDisposed()) Dispose();
    } else {
        CloseShellDialog(SHELL_DIALOG_LOGIN);
        if (!IsDisposed()) Dispose();
    }
}

void LoginDialog::SignIn() {
    LoginListBox* list = GetProfileList();
    // All rows are saved, not just the selected one, because the user may have changed faces on
    // several before pressing OK. This comes before the profile is applied, which loads from those
    // files.
    if (list)
        for (int32_t i = 0; i < list->GetNumItems(); ++i) SaveProfileFace(list->GetLoginItem(i));
    if (LoginListBoxItem* item = GetSelectedItem()) ApplyChosenProfile(item);
    // Copied before Close, so that what follows does not depend on a dialog that has been disposed
    // of.
    const int game = m_nGame;
    const int variation = m_nVariation;
    const bool seatMode = m_bSeatMode != 0;
    const bool becomeCurrent = m_bBecomeCurrent != 0;
    Close();
    // The choice went to a seat in the settings dialog, so the room behind it stays as it is.
    if (GetSettingsDialog()) return;
    Shell* shell = LoginShell();
    if (!shell) return;
    // With a game asked for, its variation is set before the room is entered. With -1 the current
    // room stays and only its players, menu bar and screen mode menu are brought up to date.
    if (game != -1) {
        if (shell->IsValidGameIndex(game))
            if (RoomInterface* descriptor = shell->GetRoomInterface(game))
                descriptor->StartVariation(game, variation);
        shell->GoToRoom(game, false);
    }
    Room* room = CurrentRoom();
    if (seatMode && room) room->OnPlayersChanged(0, -1);
    if (room) {
        room->CreateMenuBar();
        room->UpdateScreenModeMenu();
    }
    if (becomeCurrent) shell->StartBackgroundMusic();
}

void LoginDialog::Cancel() {
    Shell* shell = LoginShell();
    if (m_bStartup) {
        // At start-up the button means quit. If the quit does not go through, the dialog stays
        // open, since there is no player to go on with.
        if (!KIVshell || !KIVshell->Quit(false)) return;
        if (shell && shell->UsesWindowTitleFormat()) shell->StartBackgroundMusic();
    }
    Close();
}

void LoginDialog::OnButtonClicked(int32_t id) {
    // The base class gets each id first, for the buttons of the face chooser that share this
    // dialog.
    FaceChoiceDialog::OnButtonClicked(id);
    switch (id) {
        case LOGIN_OK:
            SignIn();
            break;
        case LOGIN_CANCEL:
            Cancel();
            break;
        case LOGIN_NEW:
            OpenNewPlayerDialog();
            break;
        case LOGIN_DELETE:
            DeleteSelectedPlayer();
            break;
        case LOGIN_CREDITS:
            // Credits signs in with the selected row first, which closes the dialog. Its own room
            // is asked for afterwards, so that this request comes after one SignIn may have made.
            SignIn();
            if (Shell* shell = LoginShell()) shell->GoToRoom(SHELL_ROOM_CREDITS, false);
            break;
        case LOGIN_HELP:
            OpenHelpFile();
            break;
        case LOGIN_SYNC_VIEWER:
            SignIn();
            if (Shell* shell = LoginShell()) shell->GoToRoom(SHELL_ROOM_SYNC_VIEWER, false);
            break;
        default:
            break;
    }
}

// Gives the string key of the help for the control under the pointer, or null when it is over none
// of them.
const char* LoginDialog::GetRolloverHelpKey(kivEvent& event) {
    kivButton* cancel = GetButton(LOGIN_CANCEL);
    const bool quits = cancel && cancel->GetLabel() &&
                       std::strcmp(cancel->GetLabel()->GetText(), GetString("SID_GENERIC_QUIT")) == 0;
    LoginListBox* list = GetProfileList();
    Shell* shell = LoginShell();
    // The face strip has three texts. The one about filtered faces goes before the talking one,
    // and shows only on the face-maker tab when the list has left faces out.
    const char* stripKey = "SID_SHELL_LOGINROLLOVER_PICTURE_NONTALKING";
    if (m_poFaceStrip && m_poFaceStrip->GetFaceList().m_bSkippedFaces && IsFaceMakerTabSelected())
        stripKey = "SID_SHELL_FACECREAT_FILTERED_NONTALKING";
    else if (shell && shell->HasTalkingFaces())
        stripKey = "SID_SHELL_LOGINROLLOVER_PICTURE_TALKING";
    const struct {
        kivFeature* control;
        const char* key;
    } rows[] = {
        {GetButton(LOGIN_OK), "SID_SHELL_LOGINROLLOVER_OK"},
        {cancel, quits ? "SID_SHELL_LOGINROLLOVER_QUIT" : "SID_SHELL_LOGINROLLOVER_CANCEL"},
        {GetButton(LOGIN_NEW), "SID_SHELL_LOGINROLLOVER_NEW"},
        {GetButton(LOGIN_DELETE), "SID_SHELL_LOGINROLLOVER_DELETE"},
        {GetButton(FACECHOICE_FACE_MAKER), "SID_SHELL_LOGINROLLOVER_FACECREAT"},
        {GetButton(LOGIN_CREDITS), "SID_SHELL_LOGINROLLOVER_CREDITS"},
        {GetButton(LOGIN_HELP), "SID_SHELL_LOGINROLLOVER_HELP"},
        {m_poFaceStrip, stripKey},
        {GetRadioButton(FACECHOICE_STOCK_TAB, FACECHOICE_TAB_GROUP),
         "SID_SHELL_LOGINROLLOVER_STANDARD_FACES"},
        {GetRadioButton(FACECHOICE_CUSTOM_TAB, FACECHOICE_TAB_GROUP), "SID_SHELL_LOGINROLLOVER_CUSTOM_FACES"},
        {list ? static_cast<kivFeature*>(list->GetBackground()) : nullptr,
         "SID_SHELL_LOGINROLLOVER_LIST_BOX"},
        {GetButton(FACECHOICE_DELETE), "SID_SHELL_LOGINROLLOVER_DELETE_FACE"},
        {GetButton(FACECHOICE_HEAR_VOICE), "SID_SHELL_LOGINROLLOVER_VOICE_PREVIEW"},
        {GetDropListButton(FACECHOICE_VOICE_LIST), "SID_SHELL_LOGINROLLOVER_VOICE_SELECTION"},
    };
    // The first control that is hit decides, so the order of the table matters where two of them
    // overlap.
    for (const auto& row : rows)
        if (IsRolloverHit(row.control, event)) return row.key;
    return nullptr;
}
