/*
 * Starts the card product on top of the engine's shell and moves it from room to room. Init reads
 * the settings, fills the player slots and requests the first room. GoToGame asks whether the
 * current game may be left, EnterGame checks the number of humans, and GoToRoom hands the room
 * number to SetNewRoom; NewRoom then removes the old room and creates and opens the next. The
 * current-room pointer and the player slots are shared by these steps, so the pointer is cleared
 * before a room is deleted. Further methods expand texts, pick character lines and look up faces,
 * names and archives.
 */
#include "shell/shell.h"

#include "shell/helpdialogs.h"
#include "shell/logindialog.h"
#include "shell/look/dialogmetrics.h"
#include "shell/shelldialogs.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <map>

#include "kivlib/kivmessagebox.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivroom.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/StringManager.h"
#include "kivlib/platform/VSoundManager.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/random.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/syswindow.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/platform/window.h"
#include "kivlib/stringlookup.h"
#include "shell/analytics.h"
#include "shell/card/carddisplay.h"
#include "shell/card/cardpictures.h"
#include "shell/creditsroom.h"
#include "shell/facemakerresource.h"
#include "shell/gameregistry.h"
#include "shell/helpdialogs.h"
#include "shell/intromovieroom.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/shelldialogs.h"
#include "shell/syncviewerroom.h"
#include "shell/writefailure.h"

// RequestQuit overwrites this from the confirmQuit setting, with the present value as the fallback
// when the setting is absent.
bool g_bConfirmQuit = true;
// These names stay empty until InitProductStrings copies the product's values into them.
std::string g_sMakerName;
std::string g_sMainArchiveName;
std::string g_sPublisherMovie;
std::string g_sMakerMovie;
std::string g_sIntroMovieFile;

namespace {
// LoadStringSets loads these three tables ahead of the product's own and the games'.
constexpr int TEX_GENERIC_STRINGS = 3504000;
constexpr int TEX_CARDSHELL_STRINGS = 3504001;
constexpr int TEX_REWARDS_STRINGS = 3504002;
constexpr int kNumPatchArchives = 10;
constexpr int kMaxLanguageCode = 15;
constexpr int kMaxPlayUrl = 99;
// The longest text ExpandString returns. Its loop tests the length before each step, so an
// inserted name can run past the limit and is cut afterwards.
constexpr size_t kMaxExpansion = 2047;

// No game is under way in the main menu, so leaving it asks nothing.
class BlankMainMenu : public Room {
public:
    bool IsGameOver() override { return true; }
};

// Commands 100081 to 100113 stand for characters 0 to 32. GetCharacterCommand and
// GetCharacterForCommand convert between the two and give -1 outside that range.
constexpr int kFirstCharacterCommand = 100081;
constexpr int kNumCharacterCommands = 33;

// A std::string must not be assigned a null pointer, so null becomes an empty text.
void CopyText(std::string& target, const char* text) {
    target = text ? text : "";
}

// The map is created on first use, so a builder can be registered during static initialisation,
// whatever the order of the source files.
std::map<int, ShellRoomBuilder>& RoomBuilders() {
    static std::map<int, ShellRoomBuilder> builders;
    return builders;
}

// Display-name keys by character number; 33 computer characters, then ten face-maker voices.
const char* const kCharacterNameKeys[] = {
    "SID_SHELL_BRODY",
    "SID_SHELL_ELOISE",
    "SID_SHELL_ZIBBO",
    "SID_SHELL_HOLLIS",
    "SID_SHELL_JONAH",
    "SID_SHELL_MORTIMER",
    "SID_SHELL_EDNA",
    "SID_SHELL_OSWALD",
    "SID_SHELL_WREN",
    "SID_SHELL_ZENITH",
    "SID_SHELL_TIBBS",
    "SID_SHELL_BARNACLE",
    "SID_SHELL_DUNCAN",
    "SID_SHELL_NAOMI",
    "SID_SHELL_GRETA",
    "SID_SHELL_MILO",
    "SID_SHELL_BEAU",
    "SID_SHELL_PRIYA",
    "SID_SHELL_VINCE",
    "SID_SHELL_CLAIRE",
    "SID_SHELL_FREDDIE",
    "SID_SHELL_SERENA",
    "SID_SHELL_HANK",
    "SID_SHELL_DANA",
    "SID_SHELL_DESMOND",
    "SID_SHELL_FIONA",
    "SID_SHELL_RUPERT",
    "SID_SHELL_LENNY",
    "SID_SHELL_COLETTE",
    "SID_SHELL_TRUFFLE",
    "SID_SHELL_BISCUIT",
    "SID_SHELL_HAZEL",
    "SID_SHELL_GENIE",
    "SID_SHELL_HUMAN_VOICE_MALE_1",
    "SID_SHELL_HUMAN_VOICE_MALE_2",
    "SID_SHELL_HUMAN_VOICE_MALE_3",
    "SID_SHELL_HUMAN_VOICE_MALE_4",
    "SID_SHELL_HUMAN_VOICE_MALE_5",
    "SID_SHELL_HUMAN_VOICE_FEMALE_1",
    "SID_SHELL_HUMAN_VOICE_FEMALE_2",
    "SID_SHELL_HUMAN_VOICE_FEMALE_3",
    "SID_SHELL_HUMAN_VOICE_FEMALE_4",
    "SID_SHELL_HUMAN_VOICE_FEMALE_5",
    "",
};
// The count is 44: 33 characters, ten voices and the empty last entry. Number 43 therefore passes
// the range check in GetCharacterName and is turned away by its empty key.
constexpr int kNumCharacterNames = sizeof(kCharacterNameKeys) / sizeof(kCharacterNameKeys[0]);

// The list may be null. It ends at a null pointer or at an empty string, whichever comes first, so
// a list can be closed in either way.
void AddTextList(const char* const* list, void (*add)(const char*)) {
    for (; list && *list && **list; ++list) add(*list);
}

// A language code names a file, so it may hold only letters, digits, '-' and '_'.
bool IsSafeLanguageCode(const char* code) {
    // An empty code is refused as well, which makes AddLanguageArchives fall back to "en".
    if (!*code) return false;
    for (const char* c = code; *c; ++c) {
        bool ok = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') ||
                  *c == '-' || *c == '_';
        if (!ok) return false;
    }
    return true;
}

// Gives false both when a table fails to load and when there is no application or string manager
// yet, so the callers' assertions cover both cases.
bool LoadStringTable(int number) {
    return pApp && pApp->poStringManager && pApp->poStringManager->LoadStrings(number);
}

// The premade faces' pictures belong to the face resources; the first rows are fixed, the
// rest are numbered on from them.
constexpr int kFirstFaces = 53;
// This and kFirstFaces must add up to kPremadeFaceRecords; GetPremadeFaceRecord checks the sum at
// compile time.
constexpr int kExtraFaces = 37;

// Faces 0 and 1 take pictures 1012027 and 1012016 out of turn, and the rest count up from 1012000
// and step over those two. Face 2 is 1012000, face 17 is 1012015, face 18 is 1012017 and face 52,
// the last, is 1012052.
const std::array<PremadeFace, kFirstFaces>& FirstFaceTable() {
    static const std::array<PremadeFace, kFirstFaces> table = [] {
        std::array<PremadeFace, kFirstFaces> faces{};
        faces[0] = {1012027, 1012027, 0};
        faces[1] = {1012016, 1012016, 0};
        int32_t picture = 1012000;
        for (int i = 2; i < kFirstFaces; ++i, ++picture) {
            while (picture == 1012016 || picture == 1012027) ++picture;
            faces[i] = {picture, picture, 0};
        }
        return faces;
    }();
    return table;
}

const std::array<PremadeFace, kExtraFaces>& ExtraFaceTable() {
    static const std::array<PremadeFace, kExtraFaces> table = [] {
        std::array<PremadeFace, kExtraFaces> faces{};
        // These rows also carry a third number, which is 0 in the first table. Row 0 is 1012072,
        // 1012072, 1012043 and row 36 is 1012108, 1012108, 1012079.
        for (int i = 0; i < kExtraFaces; ++i) faces[i] = {1012072 + i, 1012072 + i, 1012043 + i};
        return faces;
    }();
    return table;
}

}  // namespace

// A null builder removes the entry, after which CreateRoom uses its built-in room for that number
// again.
void SetShellRoomBuilder(int room, ShellRoomBuilder builder) {
    if (builder)
        RoomBuilders()[room] = builder;
    else
        RoomBuilders().erase(room);
}

namespace shell_current {
// The shell whose constructor has run and whose destructor has not finished.
Shell* g_pLiving = nullptr;
}  // namespace shell_current

Shell* GetShell() {
    // Asked many times a step: the living shell without a cast.
    Shell* living = shell_current::g_pLiving;
    if (living && static_cast<kivShell*>(living) == pShell) return living;
    // Reached when pShell is null or is not the registered shell. The cast gives null for a null
    // pointer and for a kivShell that is not a Shell.
    return dynamic_cast<Shell*>(pShell);
}

Room* CurrentRoom() {
    Shell* shell = GetShell();
    return shell ? shell->GetCurrentRoom() : nullptr;
}

namespace {

// The card pictures' answers: the signed-in player's back and face design in the current room.
CardPictureChoices GetShellCardPictureChoices() {
    // The fields keep their constructed defaults unless there is a choice to put in: no shell, an
    // empty player or a picture number of 0 leaves them alone.
    CardPictureChoices choices;
    Shell* shell = GetShell();
    if (!shell) return choices;
    choices.cardBack = shell->GetCardBack();
    Player* player = shell->GetCurrentPlayer();
    if (player && !player->IsEmpty()) {
        if (int front = player->GetCardFrontPicture()) choices.cardFrontPicture = front;
    }
    if (int base = shell->GetCardPictureBase()) choices.cardPictureBase = base;
    return choices;
}

}  // namespace

Shell::Shell(int width, int height) : kivShell(width, height) {
    m_bDemoRunning = false;
    m_bDemoInterrupted = true;
    std::fill(std::begin(m_anLatestHighScores), std::end(m_anLatestHighScores), -1);
    // These hooks are installed outside the shell object, so the destructor has to take them out
    // again.
    SetCardPictureChoicesSource(GetShellCardPictureChoices);
    // A card drag cannot end with a release the window will never see.
    SetCaptureLostHandler(ClearCardDragging);
    InstallWriteFailureReport();
    // From here on GetShell can return this object without a cast, as soon as pShell points to it
    // too.
    shell_current::g_pLiving = this;
}

Shell::~Shell() {
    // The hooks go first, so that nothing calls back into a shell that is being taken apart.
    RemoveWriteFailureReport();
    SetCardPictureChoicesSource(nullptr);
    SetCaptureLostHandler(nullptr);
    Analytics::Shutdown();
    // The room is removed before the players, because a room may still use them. The engine's
    // version is called directly; the one in this class would also touch the main plane's window.
    kivShell::NewRoom(-1);
    m_pCurrentRoom = nullptr;
    DeletePlayers();
    // GoToRoom releases computer players only while this flag is set, so it must not outlast the
    // slots.
    m_bPlayerArray = false;
    ClearArchiveDirectories();
    ClearResourceDirectories();
    ClearArchiveNames();
    // The dialogs' slots must not outlive the shell's planes.
    ForgetAllShellDialogs();
    // Another shell may have registered itself in the meantime, and its entry must stay.
    if (shell_current::g_pLiving == this) shell_current::g_pLiving = nullptr;
}

void Shell::Init() {
    // The counts have to stay below the limits; a count equal to the limit already asserts.
    if (GetNumberOfGames() >= MAX_POSSIBLE_GAMES)
        Assert("GetNumberOfGames() < MAX_POSSIBLE_GAMES", "shell/shell", __LINE__);
    if (GetNumAICharacters() >= MAX_POSSIBLE_CHARACTERS)
        Assert("GetNumAICharacters() < MAX_POSSIBLE_CHARACTERS", "shell/shell", __LINE__);
    kivShell::Init();
    InstallHelpDialogs();
    // A sign-in installed before the start (a test's) is kept.
    if (!HasShellDialogBuilder(SHELL_DIALOG_LOGIN)) InstallLoginDialog();
    // The number of slots is fixed once, by the game that takes the most players. A repeated Init
    // keeps the vector and only replaces the players in it.
    if (!m_bPlayerArray) {
        // A negative maximum would become a huge size in the cast, so it is raised to 0 first.
        m_apPlayers.assign(static_cast<size_t>(std::max(0, GetMaxPlayersInAnyGame())), nullptr);
        m_bPlayerArray = true;
    }
    VIniFile* settings = pApp ? pApp->GetSettings() : nullptr;
    if (settings) {
        char url[kMaxPlayUrl + 1] = "";
        settings->GetString("PlayURL", "", url, sizeof(url));
        m_sPlayUrl = url;
        m_bSkipMovie = settings->GetInt("SkipMovie", 0) != 0;
        m_bShowAllHands = settings->GetInt("ShowAllHands", 0) != 0;
        m_bForceAllHumans = settings->GetInt("ForceAllHumans", 0) != 0;
        m_bForceAllAIs = settings->GetInt("ForceAllAIs", 0) != 0;
        m_bNoThinkTime = settings->GetInt("NoThinkTime", 0) != 0;
        // Here -1 means that no choice is stored, and both usage flags keep their values. A stored
        // 0 is a refusal, and other values are consent.
        int usage = settings->GetInt("CustomerExperienceProgram", -1);
        if (usage != -1) {
            m_bUsageReportingSet = true;
            m_bUsageReportingAllowed = usage != 0;
        }
    }
    // An address from the settings wins; the product's own is used only when that one is empty.
    if (m_sPlayUrl.empty()) CopyText(m_sPlayUrl, GetInternetGamesUrl());
    for (size_t slot = 0; slot < m_apPlayers.size(); ++slot) {
        // On the first run the slots are null and the delete does nothing; on a repeated Init it
        // frees the earlier players.
        delete m_apPlayers[slot];
        m_apPlayers[slot] = CreatePlayer();
        m_apPlayers[slot]->Initialize(static_cast<int>(slot), PLAYER_EMPTY);
    }
    if (m_characterLines.Initialize()) m_characterLines.ResetAll();
    Analytics::Initialize("00000000000000000000000000000000", GetProductVersionName());
    Analytics::Start();
    // This path returns before CreateSoundManager, so Init itself sets up no sound manager when it
    // starts with the movie.
    if (!m_bSkipMovie && HasIntroMovieOption()) {
        GoToRoom(SHELL_ROOM_INTRO_MOVIE, false);
        return;
    }
    CreateSoundManager();
    GoToRoom(GetFirstRoom(), false);
}

void Shell::CreateSoundManager() {
    if (!pApp) return;
    delete pApp->m_poSoundManager;
    // Cleared before the new manager is constructed, so code that runs in between finds null and
    // not the deleted object.
    pApp->m_poSoundManager = nullptr;
    // The device opens after the first frame, or at the first sound.
    pApp->m_poSoundManager = new VSoundManager(nullptr, true);
    pApp->m_poSoundManager->SetMusicFolders(GetMusicFolders());
}

// Tells whether the signed-in player may use each piece of a face. It gives true when there is no
// room or no resource manager to ask, so true does not prove that the pieces were looked up.
bool Shell::AreFacePartsAvailable(const int32_t pieces[FACE_CATEGORY_COUNT]) {
    Room* room = m_pCurrentRoom;
    FMResourceManager* manager = room ? room->GetFaceResourceManager() : nullptr;
    if (!manager) return true;
    // Without face resources no piece can be checked, so the user is told and the face is let
    // through.
    if (!manager->HasResources()) {
        const std::string text =
            FormatText(GetString("SID_SHELL_MISSINGFACECREAT_FORMAT"), {g_sAppTitle.c_str()});
        ShowMessageBox(text.c_str(), g_sAppTitle.c_str(), plat::MB_OK);
        return true;
    }
    Player* player = GetCurrentPlayer();
    for (int c = CLOTHING; c <= GLASSES; ++c) {
        // The REYE and RBROW entries are passed over, so a piece missing there does not fail the
        // face.
        if (c == REYE || c == RBROW) continue;
        if (!manager->IsPieceAvailable(c, manager->FindPiece(c, pieces[c]), player, pieces[c])) return false;
    }
    return true;
}

// With no signed-in player sounds count as on.
bool Shell::AreSoundsOn() {
    Player* player = GetCurrentPlayer();
    return !player || player->m_settings.m_bSounds != 0;
}

// A product without music tracks counts as having its music off, whatever the player's switch
// says.
bool Shell::IsMusicOn() {
    Player* player = GetCurrentPlayer();
    return GetNumMusicTracks() > 0 && (!player || player->m_settings.m_bMusic != 0);
}

void Shell::StartBackgroundMusic() {
    if (m_pCurrentRoom && m_pCurrentRoom->HasOwnMusic()) return;
    // The value -1 means silence. It stays when music is off or the room has no track assigned,
    // and whatever is playing is then stopped.
    int music = -1;
    if (IsMusicOn()) {
        int room = GetCurrentRoomNum();
        if (room == SHELL_ROOM_CREDITS) music = GetDefaultMusic();
        if (room == GetFirstRoom()) music = GetThemeMusic();
        // The tests run in order and a later match replaces an earlier one. A game room is never
        // the first room, so the theme and a game's music do not compete.
        if (IsGameRoom(-1)) music = GetMusic();
    }
    // The right track is left running, so a second call does not start it again from the
    // beginning.
    if (music != -1 && IsMusicPlaying(music)) return;
    StopMusic();
    if (music != -1) PlayMusic(music, 1.0f);
}

const char* Shell::GetKeyName(int key) {
    switch (key) {
        case 1:
            return GetString("SID_SHELL_ALTENTER");
        case 8:
            return GetString("SID_SHELL_BACKSPACE");
        case 13:
            return GetString("SID_SHELL_ENTER");
        case 27:
            return GetString("SID_SHELL_ESC");
        case 32:
            return GetString("SID_SHELL_SPACEBAR");
        // An unlisted key gives an empty text and not null, so the result can be formatted
        // directly.
        default:
            return "";
    }
}

const char* Shell::GetTitleFormat() {
    return UsesWindowTitleFormat() ? GetString("SID_SHELL_WINDOW_TITLE_FORMAT") : "%s%s";
}

const char* Shell::GetQuitPromptFormat() {
    return GetString("SID_SHELL_CONFIRMQUIT_FORMAT");
}

const char* Shell::GetQuitCaption() {
    return GetString("SID_SHELL_QUITTING");
}

void Shell::SetPaused(bool paused) {
    // Only game rooms are paused; in the first room and the rooms outside the game range the call
    // does nothing.
    if (!IsValidGameIndex(GetCurrentRoomNum())) return;
    if (RoomInterface* game = GetCurrentRoomInterface()) game->SetPaused(paused);
}

void Shell::GetShadowColor(int& red, int& green, int& blue) {
    red = dialoglook::kRuleRed;
    green = dialoglook::kRuleGreen;
    blue = dialoglook::kRuleBlue;
}

void Shell::GetHighlightColor(int& red, int& green, int& blue) {
    GetShadowColor(red, green, blue);
}

// Replaces the current room. Passing -1 only removes the old one, which Shutdown relies on.
// Otherwise the main background is redrawn, except for the intro movie, before the new room is
// created and opened.
void Shell::NewRoom(int room) {
    kivPlane* main = GetMainPlane();
    VWindow* window = main ? main->GetWindow() : nullptr;
    if (window) window->ClearDirtyRects();
    // The old room is deleted below; nothing may reach it through the current-room pointer.
    m_pCurrentRoom = nullptr;
    kivShell::NewRoom(room);
    // No drag survives its room.
    ClearCardDragging();
    if (room == -1) return;
    if (room != SHELL_ROOM_INTRO_MOVIE && main && GetMainBackground() != 0) {
        main->Show();
        main->SetPicture(GetMainBackground(), 0);
        if (window) window->UpdateAll();
    }
    // The music is switched off before the room is opened below, since a room starts its music in
    // Init.
    if (room == SHELL_ROOM_SYNC_VIEWER)
        if (Player* player = GetCurrentPlayer()) player->GetGameSettings()->m_bMusic = 0;
    // The pointer is set before Init is called, so code that runs while the room opens already
    // finds it through CurrentRoom.
    m_pCurrentRoom = CreateRoom(room);
    // The room starts its music as it opens.
    if (m_pCurrentRoom) {
        m_pCurrentRoom->Init();
    } else if (room != SHELL_ROOM_LEAVING) {
        Assert("room", "shell/shell", __LINE__);
    }
}

// Shows a message box inside the current room. False means that no box was shown and the result
// was not written, so the caller has to put the question in another way.
bool Shell::ShowRoomMessageBox(const char* text, const char* caption, unsigned style, int picture,
                               int* result) {
    Room* room = m_pCurrentRoom;
    plat::Platform* platform = GetAppPlatform();
    if (!room || !GetMainPlane() || !platform || platform->GetMessageBoxes().AnswerForRooms()) return false;
    kivMessageBox* box = room->CreateMessageBox();
    if (!box) return false;
    // The caller holds a nested-loop mark, so the room cannot change while the box runs.
    box->Setup(caption, text, style, picture);
    // The answer is read before the room disposes of the box that holds it.
    if (result) *result = box->GetResult();
    room->DisposeMessageBox(box);
    return true;
}

Room* Shell::CreateRoom(int room) {
    switch (room) {
        case SHELL_ROOM_MAIN_MENU:
        case SHELL_ROOM_INTRO_MOVIE:
        case SHELL_ROOM_CREDITS:
        case SHELL_ROOM_SYNC_VIEWER: {
            // A registered builder takes precedence over the built-in room of the same number.
            auto it = RoomBuilders().find(room);
            if (it != RoomBuilders().end()) return it->second();
            if (room == SHELL_ROOM_INTRO_MOVIE) return new IntroMovieRoom;
            if (room == SHELL_ROOM_CREDITS) return new CreditsRoom;
            if (room == SHELL_ROOM_SYNC_VIEWER) return new SyncViewerRoom;
            // Without its builder the main menu is a blank room.
            return room == SHELL_ROOM_MAIN_MENU ? new BlankMainMenu : nullptr;
        }
        case SHELL_ROOM_LEAVING:
            m_bQuit = true;
            return nullptr;
        default:
            return nullptr;
    }
}

// The room goes first, because it may still use the players and the game descriptors that are
// deleted after it.
void Shell::Shutdown() {
    NewRoom(-1);
    DeletePlayers();
    DeleteRoomInterfaces();
}

void Shell::DeletePlayers() {
    DeleteEach(m_apPlayers);
}

// ExpandString inserts two of these names for %P and %p, so this has to run before texts with
// those codes are expanded.
void Shell::InitProductStrings() {
    CopyText(g_sShortAppName, GetShortAppName());
    CopyText(g_sAppName, GetAppName());
    CopyText(g_sAppTitle, GetAppTitle());
    CopyText(g_sMakerName, GetMakerName());
    CopyText(g_sMainArchiveName, GetMainArchiveName());
    CopyText(g_sHelpFileName, GetHelpFileName());
    CopyText(g_sPublisherMovie, GetPublisherMovieName());
    CopyText(g_sMakerMovie, GetMakerMovieName());
    CopyText(g_sIntroMovieFile, GetIntroMovieFile());
}

const int* Shell::GetStringResources() {
    // The list ends with 0, where LoadStringSets stops, so this one names no tables.
    static const int none[] = {0};
    return none;
}

const char* Shell::GetStringResource(const char* key) {
    const char* text = kivShell::GetString(key);
    std::string expanded = ExpandString(text);
    // A text without codes is returned as the engine's own pointer, and only changed ones are
    // stored. The null test must come first, as comparing a string with a null pointer is
    // undefined.
    if (!text || expanded == text) return text;
    if (expanded.empty()) return "";
    // Handed-out texts stay valid for the shell's life, however many follow.
    return m_expandedTexts.insert(std::move(expanded)).first->c_str();
}

// Replaces the text codes: ^ becomes a space, | a line break, and % with a letter a name or a
// sign. If the short name were Cards, "Quit^%p|Now" would give "Quit Cards", a line break and
// "Now".
std::string Shell::ExpandString(const char* text) {
    if (!text) return std::string();
    // Only a text that is exactly "~" stands for an empty one; inside a longer text the character
    // is copied.
    if (std::strcmp(text, "~") == 0) return std::string();
    std::string out;
    for (const char* p = text; *p && out.size() < kMaxExpansion; ++p) {
        if (*p == '^') {
            out += ' ';
        } else if (*p == '|') {
            out += '\n';
        } else if (*p == '%' && p[1]) {
            ++p;
            switch (*p) {
                case 'P':
                    out += g_sAppName;
                    break;
                case 'p':
                    out += g_sShortAppName;
                    break;
                case 'g': {
                    // The room's own suffix comes first and a game's name is the substitute. If
                    // neither exists, the code just disappears from the text.
                    const char* suffix = m_pCurrentRoom ? m_pCurrentRoom->GetTitleSuffix() : nullptr;
                    if (suffix && *suffix) {
                        out += suffix;
                    } else if (IsGameRoom(-1)) {
                        RoomInterface* game = GetCurrentRoomInterface();
                        const char* name = game ? game->GetName() : nullptr;
                        if (name) out += name;
                    }
                    break;
                }
                case 'k':
                    out += '\xA9';
                    break;
                case 'r':
                    out += '\xAE';
                    break;
                case 't':
                    out += '\xAA';
                    break;
                // Placeholders such as %s therefore survive for formatting later. In "%%P" the
                // first two characters are copied as a pair, so the P is not read as a code.
                default:
                    // Any other pair is copied as it stands.
                    out += '%';
                    out += *p;
                    break;
            }
        } else {
            out += *p;
        }
    }
    if (out.size() > kMaxExpansion) out.resize(kMaxExpansion);
    return out;
}

int Shell::GetMinPlayers(int game) {
    if (RoomInterface* descriptor = GetRoomInterface(game)) return descriptor->GetMinPlayers();
    // A number without a descriptor is the caller's mistake; 4 is the answer if execution goes on
    // after the assertion.
    Assert("false", "shell/shell", __LINE__);
    return 4;
}

int Shell::GetMaxPlayers(int game) {
    if (RoomInterface* descriptor = GetRoomInterface(game)) return descriptor->GetMaxPlayers();
    Assert("false", "shell/shell", __LINE__);
    return 4;
}

// The leading :: in the call is needed: without it the name would find this method, which would
// call itself without end.
int Shell::GetSizeOfGameSpecificSettings(int game) {
    // The profile registry is the one home of block sizes; it asserts and gives 1 for a
    // number outside the table.
    return ::GetSizeOfGameSpecificSettings(game);
}

// Sets the number of player slots in Init. Numbers without a descriptor are skipped, and with no
// descriptors at all the result is 0.
int Shell::GetMaxPlayersInAnyGame() {
    int most = 0;
    for (int game = 0; game < GetNumberOfGames(); ++game)
        if (RoomInterface* descriptor = GetRoomInterface(game))
            most = std::max(most, descriptor->GetMaxPlayers());
    return most;
}

// Turns a character id back into its index among all GetNumCharacters entries. A miss asserts and
// gives -1, which must not be used as an index.
int Shell::FindCharacter(int id) {
    for (int n = 0; n < GetNumCharacters(); ++n)
        if (GetAICharacterId(n) == id) return n;
    Assert("false", "shell/shell", __LINE__);
    return -1;
}

const char* Shell::GetCharacterName(int character) {
    if (character < 0 || character >= kNumCharacterNames || !*kCharacterNameKeys[character]) return "";
    return GetString(kCharacterNameKeys[character]);
}

void Shell::CopyCharacterName(int character, char* buffer, size_t size) {
    if (!buffer || size == 0) {
        Assert("buffer", "shell/shell", __LINE__);
        return;
    }
    // The name is passed as an argument and not as the format, so a percent sign in it does no
    // harm. A name that is too long is cut and still terminated.
    std::snprintf(buffer, size, "%s", GetCharacterName(character));
}

// Searches only the computer characters, and a miss gives slot 0 after the assertion, unlike the
// -1 of FindCharacter.
int Shell::FindAICharacterSlot(int id) {
    for (int slot = 0; slot < GetNumAICharacters(); ++slot)
        if (GetAICharacterId(slot) == id) return slot;
    Assert("false", "shell/shell", __LINE__);
    return 0;
}

int Shell::ChooseCharacterLine(int iCID, int iSituation, int addressee) {
    CharacterLines& lines = m_characterLines;
    // Once every line is used the marks are cleared and the round starts again. If there is still
    // no line after that, the situation has none to offer.
    if (!lines.HasUnusedLine(iCID, iSituation)) lines.ResetSituation(iCID, iSituation);
    if (!lines.HasUnusedLine(iCID, iSituation)) {
        Assert("false", "shell/shell", __LINE__);
        return -1;
    }
    // An unused line that exists is there, so the draws end.
    int count = lines.GetLineCount(iCID, iSituation);
    int base = CharacterLines::GetLineBase(iCID, iSituation);
    for (;;) {
        int line = RandomInt(count);
        if (!lines.IsLineUsed(iCID, iSituation, line) && lines.LineExists(base + line)) {
            lines.MarkLineUsed(iCID, iSituation, line);
            return base + line;
        }
    }
}

// The used marks are not looked at. One existing line is enough, because ChooseCharacterLine
// clears the marks when they have run out.
bool Shell::HasUnusedLine(int iCID, int iSituation, int addressee) {
    int count = m_characterLines.GetLineCount(iCID, iSituation);
    int base = CharacterLines::GetLineBase(iCID, iSituation);
    for (int line = 0; line < count; ++line)
        if (m_characterLines.LineExists(base + line)) return true;
    return false;
}

void Shell::PreloadSituationLines(int iCID, int iSituation) {
    ResourceManager* resources = pApp ? pApp->m_poResourceManager : nullptr;
    if (!resources) return;
    const int count = m_characterLines.GetLineCount(iCID, iSituation);
    const int base = CharacterLines::GetLineBase(iCID, iSituation);
    for (int line = 0; line < count; ++line) {
        // A line number names two resources, one of each type, and both are requested so that
        // neither has to be fetched when the line is played.
        resources->PreloadResource(kResCDS, base + line, Resource::kModeMemory);
        resources->PreloadResource(kResWAZ, base + line, Resource::kModeMemory);
    }
}

int Shell::GetSituationLineSlot(int situation, int characterId) {
    // The situation each column answers and the name of its answer for character N; the two
    // columns no situation reads (a partner's good play, addressing N) are left out.
    struct Column {
        int answered;
        const char* pattern;
        const char* otherwise;  // the name where the first does not exist
    };
    static const Column kColumns[] = {
        {GENERIC_POSITIVE_HAPPY, "GENERIC_GOOD_FOR_%s", nullptr},
        {GENERIC_NEGATIVE_SAD, "GENERIC_BAD_FOR_%s", nullptr},
        {1012, "GENERIC_LUCKY_FOR_%s", nullptr},
        {1014, "GENERIC_UNLUCKY_FOR_%s", nullptr},
        {1096, "GENERIC_LUCKY_FOR_OPPONENT_%s", nullptr},
        {1128, "GENERIC_UNLUCKY_FOR_OPPONENT_%s", nullptr},
        {1063, "GENERIC_GOOD_RESULT_FOR_OPPONENT_%s", nullptr},
        {1046, "GENERIC_BAD_RESULT_FOR_OPPONENT_%s", nullptr},
        {GENERIC_USER_AI_I_LOVE_MYSELF_DUMMY, "GENERIC_TO_%s_LOVE_YOU", "GENERIC_USER_SAYS_GOOD_FOR_%s"},
        {GENERIC_USER_AI_I_HATE_MYSELF_DUMMY, "GENERIC_TO_%s_HATE_YOU", "GENERIC_USER_SAYS_BAD_FOR_%s"},
    };
    // Only the computer characters have a row.
    if (characterId < 0 || characterId > GENIE) return -1;
    const char* character = CharacterLines::GetCharacterIdName(characterId);
    // Puts the character's id name into the pattern and looks up the situation of that name: an id
    // name X turns GENERIC_GOOD_FOR_%s into GENERIC_GOOD_FOR_X.
    auto find = [character](const char* pattern) {
        char name[sizeof(Situation::m_szName)];
        std::snprintf(name, sizeof(name), pattern, character);
        return CharacterLines::FindSituationByName(name)->m_nId;
    };
    for (const Column& column : kColumns) {
        if (column.answered != situation) continue;
        int answer = find(column.pattern);
        // The second name is tried only if the first is not found and the column has one;
        // otherwise the first lookup's answer is returned, even if it is NO_SITUATION.
        return answer == NO_SITUATION && column.otherwise ? find(column.otherwise) : answer;
    }
    return -1;
}

// Treats the two tables as one list: 52 is the last row of the first, 53 is row 0 of the second
// and 89 is its last. Negative numbers and those from 90 on give three zeros.
PremadeFace GetPremadeFaceRecord(int n) {
    static_assert(kFirstFaces + kExtraFaces == kPremadeFaceRecords);
    if (n < 0) return {0, 0, 0};
    if (n < kFirstFaces) return FirstFaceTable()[static_cast<size_t>(n)];
    if (n - kFirstFaces < kExtraFaces) return ExtraFaceTable()[static_cast<size_t>(n - kFirstFaces)];
    return {0, 0, 0};
}

PremadeFace Shell::GetPremadeFace(int n) {
    // The product may offer fewer faces than the tables hold, so its own count is checked before
    // the lookup.
    if (n < 0 || n >= GetNumFaces()) return {0, 0, 0};
    return GetPremadeFaceRecord(n);
}

// All three numbers must match. The search covers both tables whatever GetNumFaces says, and a
// miss gives 0, which is also the index of the first face.
int Shell::FindPremadeFace(int face, int talkingFace, int third) {
    auto same = [&](const PremadeFace& f) {
        return f.nFace == face && f.nTalkingFace == talkingFace && f.nThird == third;
    };
    for (int i = 0; i < kFirstFaces; ++i)
        if (same(FirstFaceTable()[static_cast<size_t>(i)])) return i;
    for (int i = 0; i < kExtraFaces; ++i)
        if (same(ExtraFaceTable()[static_cast<size_t>(i)])) return kFirstFaces + i;
    return 0;
}

// Init calls this once for each slot, and the shell deletes the player it returns.
Player* Shell::CreatePlayer() {
    return new Player;
}

int Shell::GetCharacterCommand(int n) {
    return n >= 0 && n < kNumCharacterCommands ? kFirstCharacterCommand + n : -1;
}

int Shell::GetCharacterForCommand(int command) {
    int n = command - kFirstCharacterCommand;
    return n >= 0 && n < kNumCharacterCommands ? n : -1;
}

int Shell::GetCardFront() {
    Player* player = GetCurrentPlayer();
    return player ? player->GetCardFront() : kDefaultCardFrontDesign;
}

int Shell::GetCardFrontOffset(int design) {
    return GetCardFrontDesignOffset(design);
}

// Start-up steps.

void Shell::AddResourceFolders() {
    AddResourceDirectory(".\\resource");
    AddResourceDirectory(".\\");
    AddTextList(GetResourceFolders(), AddResourceDirectory);
}

void Shell::AddArchiveFolders() {
    AddArchiveDirectory(".\\resource");
    AddArchiveDirectory(".\\");
    AddTextList(GetArchiveFolders(), AddArchiveDirectory);
}

// Adds the three possible archives of the chosen language. With a prefix of loc_ and the code fr
// these are loc_fr.prf, loc_fr.zip and loc_fr.pod.
void Shell::AddLanguageArchives() {
    // The buffer starts as "en", which stands when there are no settings to read.
    char code[kMaxLanguageCode + 1] = "en";
    if (pApp && pApp->GetSettings()) pApp->GetSettings()->GetString("LanguageCode", "en", code, sizeof(code));
    if (!IsSafeLanguageCode(code)) std::snprintf(code, sizeof(code), "en");
    for (const char* extension : {"prf", "zip", "pod"}) {
        char name[64];
        std::snprintf(name, sizeof(name), "%s%s.%s", GetLocalizationPrefix(), code, extension);
        AddArchiveName(name);
    }
}

// A table that fails to load only asserts; the others are still tried and the result is true
// regardless.
bool Shell::LoadStringSets() {
    if (!LoadStringTable(TEX_GENERIC_STRINGS))
        Assert("pApp->poStringManager->LoadStrings(TEX_GENERIC_STRINGS)", "shell/shell", __LINE__);
    if (!LoadStringTable(TEX_CARDSHELL_STRINGS))
        Assert("pApp->poStringManager->LoadStrings(TEX_CARDSHELL_STRINGS)", "shell/shell", __LINE__);
    if (!LoadStringTable(TEX_REWARDS_STRINGS))
        Assert("pApp->poStringManager->LoadStrings(TEX_REWARDS_STRINGS)", "shell/shell", __LINE__);
    for (const int* piStringResources = GetStringResources(); piStringResources && *piStringResources;
         ++piStringResources) {
        if (!LoadStringTable(*piStringResources))
            Assert("pApp->poStringManager->LoadStrings(*piStringResources)", "shell/shell", __LINE__);
    }
    for (int game = 0; game < GetNumRoomInterfaces(); ++game) {
        // A game's room id is also the number of its string table, and -1 marks an entry without
        // one.
        int iStringResource = GetGameRoomId(game);
        if (iStringResource == -1) continue;
        if (!LoadStringTable(iStringResource))
            Assert("pApp->poStringManager->LoadStrings(iStringResource)", "shell/shell", __LINE__);
    }
    return true;
}

void Shell::AddArchiveNames() {
    AddTextList(GetArchiveNameList(), AddArchiveName);
    if (const char* archive = GetArchiveName()) AddArchiveName(archive);
    for (int game = 0; game < GetNumberOfGames(); ++game)
        if (RoomInterface* descriptor = GetRoomInterface(game))
            AddTextList(descriptor->GetResourceArchives(), AddArchiveName);
    // The patch archives come last.
    for (int patch = 1; patch <= kNumPatchArchives; ++patch) {
        char name[32];
        std::snprintf(name, sizeof(name), "patch%d.prf", patch);
        AddArchiveName(name);
    }
}

// Archives are named after the last word of a character's displayed name: Old Tom would give
// Tom.prf, Tom.zip and Tom.pod. The names are looked up as strings, so the string tables must be
// loaded before this runs.
void Shell::AddCharacterArchives() {
    for (int n = 0; n < GetNumCharacters(); ++n) {
        std::string name = GetCharacterName(GetAICharacterId(n));
        size_t blank = name.rfind(' ');
        if (blank != std::string::npos) name = name.substr(blank + 1);
        // Without this test a character with no name would add archives called just ".prf", ".zip"
        // and ".pod".
        if (name.empty()) continue;
        for (const char* extension : {".prf", ".zip", ".pod"}) AddArchiveName((name + extension).c_str());
    }
}

// Navigation.

bool Shell::GoToGame(int game, int variation, bool startTutorial) {
    // The question comes first, so a refusal leaves the players and the game's variation as they
    // were. The result is also false when too few humans are signed in.
    return ConfirmLeavingCurrentGame() && EnterGame(game, variation, startTutorial);
}

bool Shell::ConfirmLeavingCurrentGame() {
    Room* room = GetCurrentRoom();
    // With no room open there is no game to leave, so the answer is yes.
    return !room || room->ConfirmLeaveGame();
}

// Enters a room without asking about the current game. Too few humans stop it and open the sign-in
// dialog with the wanted game and variation; too many are reduced to the game's maximum. A number
// without a descriptor skips these checks.
bool Shell::EnterGame(int game, int variation, bool startTutorial) {
    RoomInterface* descriptor = IsValidGameIndex(game) ? GetRoomInterface(game) : nullptr;
    if (descriptor) {
        PlayerCountLimits limits;
        descriptor->GetPlayerCountLimits(&limits, variation);
        const int humans = NumHumansInGame();
        DebugLog("In Shell::GoToGame(): gameNum = %d\n", game);
        DebugLog("In Shell::GoToGame(): minHumans playerCounts = %d\n", limits.m_nMinHumans);
        DebugLog("In Shell::GoToGame(): NumHumansInGame() = %d\n", humans);
        if (humans < limits.m_nMinHumans) {
            ShowMessageBox(GetString("SID_GENERIC_NEEDANOTHERPLAYER"),
                           GetString("SID_GENERIC_OPPONENTREQUIRED"), plat::MB_OK);
            // The box may have run frames; the room is looked up again.
            if (Room* current = GetCurrentRoom()) current->OpenLoginDialog(0, 0, game, variation, false);
            return false;
        }
        if (humans > limits.m_nMaxHumans) {
            // Everything after the slot of the last human the game takes is emptied.
            int keep = 0;
            // With a maximum of one and the slots human, human, computer, the loop ends with keep
            // at 1, so slots 1 and 2 are both emptied.
            int seen = 0;
            for (; keep < GetPlayerSlotCount() && seen < limits.m_nMaxHumans; ++keep)
                if (Player* player = GetPlayer(keep); player && player->IsHuman()) ++seen;
            for (int slot = keep; slot < GetPlayerSlotCount(); ++slot)
                if (Player* player = GetPlayer(slot)) player->Initialize(slot, PLAYER_EMPTY);
        }
        // Reached only when the number of humans fits, so a refused entry does not change the
        // variation.
        descriptor->StartVariation(game, variation);
    }
    GoToRoom(game, startTutorial);
    return true;
}

void Shell::GoToRoom(int room, bool startTutorial) {
    // The slots exist only after Init has created them, hence the test.
    if (m_bPlayerArray) ReleaseComputerPlayers();
    m_bTutorialStart = startTutorial;
    SetNewRoom(room);
}

void RestartShellMusic() {
    if (Shell* shell = GetShell()) shell->StartBackgroundMusic();
}

void Shell::GoToGameOrRoom(int room) {
    // Rooms that are not games, the first room among them, are entered without the question about
    // leaving.
    if (!IsGameRoom(room)) {
        GoToRoom(room, false);
        return;
    }
    RoomInterface* descriptor = GetRoomInterface(room);
    // A game with a variation dialog of its own takes over from here.
    if (!descriptor || !descriptor->ChooseVariation()) GoToGame(room, -1, false);
}

bool Shell::IsGameRoom(int room) {
    // Here -1 means the current room, which is how StartBackgroundMusic and ExpandString ask about
    // it.
    if (room == -1) room = GetCurrentRoomNum();
    return room >= 0 && room != GetFirstRoom() && room < GetNumberOfGames();
}

// The same range as IsGameRoom, but -1 is refused and not taken as the current room.
bool Shell::IsValidGameIndex(int game) {
    return game >= 0 && game != GetFirstRoom() && game < GetNumberOfGames();
}

// Leaves an empty text for a number that is no game or has no name, so a usable buffer always ends
// up terminated.
void Shell::GetGameName(int game, char* buffer, size_t size) {
    if (!buffer || size == 0) return;
    RoomInterface* descriptor = IsValidGameIndex(game) ? GetRoomInterface(game) : nullptr;
    const char* name = descriptor ? descriptor->GetName() : nullptr;
    std::snprintf(buffer, size, "%s", name ? name : "");
}

bool Shell::IsInteractiveRoom(int32_t room) const {
    return room != SHELL_ROOM_INTRO_MOVIE && room != SHELL_ROOM_LEAVING;
}

void Shell::OnPlaneDeleted(kivPlane* plane) {
    ForgetShellDialog(plane);
}

void Shell::OnModalPlaneSet() {
    if (m_pCurrentRoom) m_pCurrentRoom->OnModalPlaneChanged(GetModalPlane());
}

void Shell::OnModalPlaneCleared() {
    // Null tells the room that no modal plane is up any more.
    if (m_pCurrentRoom) m_pCurrentRoom->OnModalPlaneChanged(nullptr);
}

void Shell::RequestQuit() {
    // A modal plane has to be answered first, so the request is dropped and not kept for later.
    if (IsModalPlaneUp()) return;
    if (pApp && pApp->GetSettings())
        g_bConfirmQuit = pApp->GetSettings()->GetBool("confirmQuit", g_bConfirmQuit);
    // True quits without a question. That applies in the intro movie and leaving rooms, and
    // anywhere when the confirmQuit setting is off.
    Quit(!IsInteractiveRoom(GetCurrentRoomNum()) || !g_bConfirmQuit);
}

void Shell::QuitConfirmed() {
    if (IsModalPlaneUp()) return;
    // As a yes to the quit question: by way of the leaving room when there is one.
    const int32_t leaving = GetLeavingRoom();
    // With no leaving room, or when already in it, the shell quits at once; going to the leaving
    // room again would lead nowhere.
    if (leaving == -1 || GetCurrentRoomNum() == leaving)
        Quit(true);
    else
        SetNewRoom(leaving);
}
