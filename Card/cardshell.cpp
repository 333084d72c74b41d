/*
 * Runs the card games from one list of rows, m_games, with each game's descriptor at the same
 * index in m_apDescriptors. The constructor copies the rows, InstallGameDescriptors fills the
 * descriptors, and CreateRoom turns a room number into a chooser, the demonstration, a game's room
 * or a room of the base shell. CreateRoom also notes the card room it made in m_pCardRoom, which
 * GetCurrentCardRoom hands out only while that room is on show. Card backs, character counts and
 * room numbers are answered from the row of the current room's game.
 */
#include "Card/cardshell.h"

#include <iterator>
#include <string>

#include "Card/cardroom.h"
#include "Card/cardtabledescriptor.h"
#include "Card/demoroom.h"
#include "Card/handfan.h"
#include "Shared/mainnavigation.h"
#include "kivlib/kivmenu.h"
#include "kivlib/kivplane.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/window.h"
#include "kivlib/stringlookup.h"
#include "shell/gameregistry.h"
#include "shell/optiondialogs.h"
#include "shell/player.h"
#include "shell/roommenus.h"

// Set by CreateCardShell and cleared by the destructor of the shell it points to; it does not own
// the shell.
CardShell* pCardShell = nullptr;

namespace {

// The computer characters (Hollis, Eloise, Jonah, Oswald, then Naomi, Greta, Zenith and Vince, who
// join them at the larger tables), then the ten human voices.
constexpr int kCharacterIds[] = {3, 1, 4, 7, 13, 14, 9, 18, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42};
// Both counts run from the front of kCharacterIds: 4 covers indexes 0 to 3, and 8 covers indexes 0
// to 7.
constexpr int kRegularAICharacters = 4;
constexpr int kAllAICharacters = 8;

// The background music the player can choose, in display order; the first is the card theme.
constexpr int kMusicTracks[] = {music::kCardTheme, music::kFloating,     music::kModernGroove,
                                music::kPianoSolo, music::kElectroMusic, music::kStringQuartet};

}  // namespace

CardShell::CardShell(CardGameList games) : Shell(800, 600) {
    m_bDemoRunning = false;
    m_bCardTutorialPanelOn = true;
    InstallOptionDialogs();
    SetShellRoomBuilder(SHELL_ROOM_MAIN_MENU, []() -> Room* { return new MainNavigation; });
    // Null entries are skipped, and of two rows with the same game number the first one stays.
    for (const CardGameModule* game : games)
        if (game && FindRow(game->nGame) < 0) m_games.push_back(*game);
    // The first game played alone is the one whose piles fan alike under the debug switch.
    for (const CardGameModule& game : m_games)
        if (game.nMinPlayers == 1) {
            SetSoloGameRoom(game.nGame);
            break;
        }
    // One empty slot for each row. The two vectors share their index, so a row added, removed or
    // moved later would pair games with the wrong descriptors.
    m_apDescriptors.resize(m_games.size());
    // The profile blocks are this shell's games, and go with it.
    ResetGameDataRegistry();
    RegisterCardGameData(games);
}

CardShell::~CardShell() {
    // A newer shell may already have taken over the pointer, and then it must stay.
    if (pCardShell == this) pCardShell = nullptr;
    m_pCardRoom = nullptr;
    SetSoloGameRoom(-1);
    SetShellRoomBuilder(SHELL_ROOM_MAIN_MENU, nullptr);
    ResetGameDataRegistry();
    // A demonstration still running goes with its shell.
    GetDemoState() = DemoState();
}

const char* CardShell::GetShortAppName() {
    return GetString("SID_CARD_SHORTAPPNAME");
}
const char* CardShell::GetAppName() {
    return GetString("SID_CARD_APPNAME");
}
const char* CardShell::GetAppTitle() {
    return GetString("SID_CARD_APPTITLE");
}
const char* CardShell::GetHelpFileName() {
    return GetString("SID_CARD_HELPFILE");
}

const char* CardShell::GetProductVersionName() {
    return GetString("SID_CARD_PRODUCT_VERSION_NAME");
}
const char* CardShell::GetRegistryName() {
    return GetString("SID_CARD_REGISTRYNAME");
}
const char* CardShell::GetIntroMovieFile() {
    return GetString("SID_CARD_AVIFILE");
}
const char* CardShell::GetMacHelpFileName() {
    return GetString("SID_CARD_HELPMACFILENAME");
}
const char* CardShell::GetMacMovieFile() {
    return GetString("SID_CARD_MACMOVIEFILE");
}
const char* CardShell::GetResourceDirectory() {
    return GetString("SID_CARD_RESOURCEDIRECTORY");
}

int32_t CardShell::GetMenuItemView(int32_t kind, int32_t index) {
    // Candidate backgrounds of menu rows, narrowest first; 0 ends each list.
    static const int32_t dropDown[] = {3300005, 3300006, 3300007, 3300008, 0};
    // A list widens for its longest row too ("Cribbage (classic table)").
    static const int32_t list[] = {3300005, 3300006, 0};
    static const int32_t other[] = {3100502, 0};
    const int32_t* views = kind == 0 ? dropDown : kind == 1 ? list : kind == 2 ? other : nullptr;
    if (!views || index < 0) return 0;
    // Walking from the front stops at the closing 0 before an index can run off the array: for
    // kind 2, index 1 and index 5 both end at views[1] and give 0.
    for (int i = 0; i <= index; ++i)
        if (views[i] == 0) return 0;
    return views[index];
}

const void* CardShell::GetMenuItemTable() {
    static const MenuItemDefinition items[] = {
        {3100000, "SID_SHELL_MENU_CURRENTSTANDINGS", -1, 0},
        {3100001, "SID_SHELL_MENU_SIGNIN", -1, 0},
        {-1, "SID_GENERIC_EMPTY", -1, 0},
    };
    return items;
}

// Off by default: a missing application, missing settings or a missing entry all read as no
// rewards.
bool CardShell::AreRewardsEnabled() {
    return pApp && pApp->GetSettings() && pApp->GetSettings()->GetInt("EnableRewards", 0) > 0;
}

int CardShell::GetNumberOfGames() {
    // The :: reaches the free function; without it the method would call itself without end.
    return ::GetNumberOfGames();
}

// A game's number is not its row index, so the rows are searched; -1 means that the game has no
// row.
int CardShell::FindRow(int game) const {
    for (size_t row = 0; row < m_games.size(); ++row)
        if (m_games[row].nGame == game) return static_cast<int>(row);
    return -1;
}

const CardGameModule* CardShell::FindGame(int game) const {
    const int row = FindRow(game);
    return row < 0 ? nullptr : &m_games[row];
}

// The result is kept together with the game count it was worked out for. Whatever changes the
// descriptors sets that count to -1, which forces a new pass, so a maximum taken before
// InstallGameDescriptors does not linger.
int CardShell::GetMaxPlayersInAnyGame() {
    const int games = GetNumberOfGames();
    if (games == m_nMostPlayersGames) return m_nMostPlayers;
    int most = 0;
    // A game without a row is looked up (and asserted on) each time.
    bool everyRow = true;
    for (int game = 0; game < games; ++game) {
        if (FindRow(game) < 0) everyRow = false;
        if (RoomInterface* descriptor = GetRoomInterface(game))
            most = std::max(most, descriptor->GetMaxPlayers());
    }
    if (everyRow) {
        m_nMostPlayersGames = games;
        m_nMostPlayers = most;
    }
    return most;
}

// Null can mean a row whose descriptor is not installed, or a gap in the numbering. With games 0,
// 1 and 5, number 3 gives null quietly, while 6 is out of range and asserts.
RoomInterface* CardShell::GetRoomInterface(int game) {
    const int row = FindRow(game);
    if (row >= 0) return m_apDescriptors[row].get();
    if (game < 0 || game >= GetNumRoomInterfaces()) Assert("false", "Card/cardshell", __LINE__);
    return nullptr;
}

// Takes ownership of descriptor in either case: it replaces and destroys the row's former one, or
// is deleted here when the game has no row. The caller must not delete it.
void CardShell::SetRoomInterface(int game, RoomInterface* descriptor) {
    const int row = FindRow(game);
    if (row >= 0) {
        m_apDescriptors[row].reset(descriptor);
        m_nMostPlayersGames = -1;
        return;
    }
    Assert("false", "Card/cardshell", __LINE__);
    delete descriptor;
}

void CardShell::InstallGameDescriptors() {
    m_nMostPlayersGames = -1;
    for (size_t row = 0; row < m_games.size(); ++row) {
        const CardGameModule& game = m_games[row];
        // Both the flag and the factory are needed for a game's own descriptor. Any other row gets
        // a CardTableDescriptor, the type by which HasPlayableGame tells such games apart.
        if (game.bRoomLanded && game.pfnCreateDescriptor)
            m_apDescriptors[row].reset(game.pfnCreateDescriptor());
        else
            m_apDescriptors[row] = std::make_unique<CardTableDescriptor>(game);
    }
}

void CardShell::DeleteRoomInterfaces() {
    m_nMostPlayersGames = -1;
    for (std::unique_ptr<RoomInterface>& descriptor : m_apDescriptors) descriptor.reset();
}

Room* CardShell::CreateRoom(int room) {
    // Cleared first, so that a chooser or a base shell room leaves no earlier card room noted
    // here.
    m_pCardRoom = nullptr;
    // A game's own chooser room (the solitaire chooser) once the game's room is in; it keeps the
    // window as it is and is no current card room.
    for (const CardGameModule& game : m_games)
        if (game.nChooserRoom == room) {
            // A matching chooser number ends the search even when its room cannot be made: the
            // result is then null, with no fallback to the base shell.
            Room* chooser =
                game.bRoomLanded && game.pfnCreateChooserRoom ? game.pfnCreateChooserRoom() : nullptr;
            if (auto* card = dynamic_cast<CardRoom*>(chooser)) card->SetCardRoomShell(this);
            return chooser;
        }
    if (room == DEMO_ROOM) {
        ResizeMainPlane(800, 600);
        auto* demo = new DemoRoom;
        demo->SetCardRoomShell(this);
        m_pCardRoom = demo;
        return demo;
    }
    const int row = IsRegisteredGame(room) ? FindRow(room) : -1;
    RoomInterface* descriptor = row >= 0 ? m_apDescriptors[row].get() : nullptr;
    // 800 by 600 holds unless a descriptor gives its own size. The plane is resized before the
    // room is made, so the room is built on a plane of its final size.
    int size[2] = {800, 600};
    if (descriptor) descriptor->GetScreenSize(size);
    ResizeMainPlane(size[0], size[1]);
    if (!descriptor) return Shell::CreateRoom(room);
    // A game's room is used whatever its kind; only a card room becomes the current card room.
    Room* made = descriptor->CreateRoom();
    m_pCardRoom = dynamic_cast<CardRoom*>(made);
    if (m_pCardRoom) {
        m_pCardRoom->SetCardRoomShell(this);
        // The room keeps a pointer into m_games, so the rows must stay in place while it lives.
        m_pCardRoom->SetGameModule(&m_games[row]);
    }
    return made;
}

bool CardShell::HasPlayableGame(int game) {
    const int row = IsRegisteredGame(game) ? FindRow(game) : -1;
    if (row < 0 || !m_games[row].bRoomLanded) return false;
    RoomInterface* descriptor = m_apDescriptors[row].get();
    return descriptor && !dynamic_cast<CardTableDescriptor*>(descriptor);
}

void CardShell::Doit() {
    Shell::Doit();
    RunDemoDriver(*this);
}

CardRoom* CardShell::GetCurrentCardRoom() {
    // The room goes before the next one is made; meanwhile the shell has no current room.
    Room* current = GetCurrentRoom();
    // The pointer is compared before it is handed out, so one left from a room that has gone is
    // never followed.
    return current && current == m_pCardRoom ? m_pCardRoom : nullptr;
}

CardRoom* GetCurrentCardRoom() {
    return pCardShell ? pCardShell->GetCurrentCardRoom() : nullptr;
}

bool CardShell::PrepareMenu(kivMenu* menu, int32_t menuId) {
    Room* room = GetCurrentRoom();
    // The extra items go in before the base shell prepares the menu. A room with its own cards or
    // its own background goes without the matching item.
    if (menu && menuId == 100037 && room && IsGameRoom(-1)) {
        if (!room->HasOwnCards()) menu->AddItemById(100043, -1, 100038, false);
        if (!room->HasOwnBackground()) menu->AddItemById(100042, -1, 100038, false);
    }
    return Shell::PrepareMenu(menu, menuId);
}

bool CardShell::DoMenuCommand(int command, int menu) {
    switch (command) {
        case 100064:
            // The setting flips before the room is told, because the panel shows or hides by
            // reading it back from this shell.
            m_bCardTutorialPanelOn = !m_bCardTutorialPanelOn;
            if (CardRoom* room = GetCurrentCardRoom()) room->ShowCardTutorialPanel();
            return true;
        case 3100001: {
            Room* room = GetCurrentRoom();
            // The room may refuse to be left, and then the game simply goes on. The command
            // returns false either way.
            if (room && IsGameRoom(-1) && !room->ConfirmLeaveGame()) return false;
            GoToRoom(SHELL_ROOM_MAIN_MENU, false);
            return false;
        }
        case 3100002:
        case 3100003:
            // The sibling card-game and solitaire programs do not exist on this system.
            DebugLog("Sibling program for command %d is not available\n", command);
            return false;
        default:
            return Shell::DoMenuCommand(command, menu);
    }
}

// The stored setting is masked here, not changed, so the player's choice returns with the next
// game that has the panel.
bool CardShell::IsCardTutorialPanelOn() {
    if (!IsGameRoom(-1)) return false;
    RoomInterface* game = GetCurrentRoomInterface();
    if (game && !game->UsesCardTutorialPanel()) return false;
    return m_bCardTutorialPanelOn;
}

void CardShell::CloseCardTutorialPanel() {
    // The order matters: the setting is off before the player is saved and before the room reads
    // it to hide the panel.
    m_bCardTutorialPanelOn = false;
    SaveCurrentPlayer();
    if (CardRoom* room = GetCurrentCardRoom()) room->ShowCardTutorialPanel();
}

// Each option ends in a space, the last one too, so more can be appended. With noise on and music
// off the line begins "-useBGNoise=1 -useBGMusic=0 ".
std::string BuildSiblingCommandLine(const GameSettings& settings) {
    std::string line;
    line += "-useBGNoise=" + std::to_string(settings.m_bBackgroundNoise ? 1 : 0) + " ";
    line += "-useBGMusic=" + std::to_string(settings.m_bMusic ? 1 : 0) + " ";
    line += "-BGMusicVolume=" + std::to_string(settings.m_nMusicVolume) + " ";
    return line;
}

// A room without a game row counts as offering the choices.
bool CardShell::HasCardChoices() {
    const CardGameModule* row = FindGame(GetCurrentRoomNum());
    return !row || !row->bFixedFaces;
}

int CardShell::GetCardBack() {
    const CardGameModule* row = FindGame(GetCurrentRoomNum());
    // A fixed back of 0 means the game has none, and the base shell's back is used.
    if (row && row->nFixedCardBack != 0) return row->nFixedCardBack;
    return Shell::GetCardBack();
}

void CardShell::SetCardBack(int back) {
    const CardGameModule* row = FindGame(GetCurrentRoomNum());
    // A game with fixed faces ignores the choice, which leaves the base shell's back as it was for
    // the other games.
    if (row && row->bFixedFaces) return;
    Shell::SetCardBack(back);
}

// The entry is matched against the row's room id, not its game number; -1 means no game has it.
int32_t CardShell::GetMainMenuEntryPicture(int32_t entry) {
    for (const CardGameModule& game : m_games)
        if (game.nRoomId == entry) return game.nWheelPicture;
    return -1;
}

void CardShell::ResizeMainPlane(int width, int height) {
    kivPlane* main = GetMainPlane();
    // An unchanged size returns early, so moving between rooms of the same size does not create
    // the window again.
    if (!main || (main->GetWidth() == width && main->GetHeight() == height)) return;
    if (VWindow* window = main->GetWindow()) window->Create(width, height);
    main->SetSize(width, height);
}

const int* CardShell::GetStringResources() {
    static const int tables[] = {3100000, 0};
    return tables;
}

const char* const* CardShell::GetResourceFolders() {
    static const char* const folders[] = {""};
    return folders;
}

const char* const* CardShell::GetArchiveFolders() {
    static const char* const folders[] = {".\\characters", ""};
    return folders;
}

const char* const* CardShell::GetArchiveNameList() {
    static const char* const names[] = {
        "clc.prf", "tutorials.pod", "Dravo Card Games.pod", "bonus.prf", "fonts.prf", "habits.prf", ""};
    return names;
}

// One past the highest game number, not the count of rows: games 0, 1 and 5 give 6. A loop up to
// this number can therefore meet games without a row.
int CardShell::GetNumRoomInterfaces() {
    int count = 0;
    for (const CardGameModule& game : m_games)
        if (game.nGame >= count) count = game.nGame + 1;
    return count;
}

int CardShell::GetGameRoomId(int game) {
    // -1 stands for the current room's game.
    if (game == -1) game = GetCurrentRoomNum();
    const CardGameModule* row = FindGame(game);
    if (!row) return -1;
    // While the game is played, the variation's own number.
    if (row->pfnGetPlayedRoomId && game == GetCurrentRoomNum()) return row->pfnGetPlayedRoomId();
    return row->nRoomId;
}

int CardShell::GetNumAICharacters() {
    const int row = FindRow(GetCurrentRoomNum());
    RoomInterface* game = row >= 0 ? m_apDescriptors[static_cast<size_t>(row)].get() : nullptr;
    // A game for up to 4 players draws on 4 characters, and one for 5 or more on all 8. Without a
    // descriptor it is 4.
    return game && game->GetMaxPlayers() > kRegularAICharacters ? kAllAICharacters : kRegularAICharacters;
}

int CardShell::GetAICharacterId(int n) {
    // The range is the whole list, human voices included, so 0 to 17 are valid and not just the
    // count GetNumAICharacters gives.
    if (n < 0 || n >= static_cast<int>(std::size(kCharacterIds))) {
        Assert("false", "Card/cardshell", __LINE__);
        return -1;
    }
    return kCharacterIds[n];
}

Shell* CreateCardShell(CardGameList games) {
    // The pointer is set only once the constructor has returned, so code that runs during
    // construction cannot reach the new shell through it.
    pCardShell = new CardShell(games);
    return pCardShell;
}

int CardShell::GetNumMusicTracks() {
    return static_cast<int>(std::size(kMusicTracks));
}

int CardShell::GetMusicTrack(int position) {
    // A position out of range asserts, then falls back to the first track so that the caller still
    // gets a playable one.
    if (position < 0 || position >= GetNumMusicTracks()) {
        Assert("false", "Card/cardshell", __LINE__);
        return kMusicTracks[0];
    }
    return kMusicTracks[position];
}

const char* const* CardShell::GetMusicFolders() {
    return ::GetMusicFolders();
}

const char* const* GetMusicFolders() {
    static const char* const folders[] = {".\\music", ""};
    return folders;
}

const void* CardShell::GetFaceMakerTable() {
    // The same ten ids as indexes 8 to 17 of kCharacterIds, closed by a 0. The two lists have to
    // be changed together.
    static const int32_t voices[] = {33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 0};
    return voices;
}
