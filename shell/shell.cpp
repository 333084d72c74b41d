#include "shell/shell.h"

#include <cstdio>
#include <cstring>

#include "kivlib/kivroom.h"
#include "kivlib/platform/StringManager.h"
#include "kivlib/platform/VSoundManager.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"
#include "kivlib/platform/resman.h"
#include "shell/card/cardpictures.h"
#include "shell/player.h"
#include "shell/room.h"

bool g_bConfirmQuit = true;

namespace {
constexpr int TEX_GENERIC_STRINGS = 3504000;
constexpr int TEX_CARDSHELL_STRINGS = 3504001;
constexpr int TEX_REWARDS_STRINGS = 3504002;
constexpr int kNumPatchArchives = 10;
constexpr int kMaxLanguageCode = 15;
constexpr int kExpandBufferSize = 2048;

void CopyText(std::string& target, const char* text) {
    target = text ? text : "";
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
constexpr int kNumCharacterNames = sizeof(kCharacterNameKeys) / sizeof(kCharacterNameKeys[0]);

void AddTextList(const char* const* list, void (*add)(const char*)) {
    for (; list && *list && **list; ++list) add(*list);
}

// A language code names a file, so it may hold only letters, digits, '-' and '_'.
bool IsSafeLanguageCode(const char* code) {
    if (!*code) return false;
    for (const char* c = code; *c; ++c) {
        bool ok = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') ||
                  *c == '-' || *c == '_';
        if (!ok) return false;
    }
    return true;
}

bool LoadStringTable(int number) {
    return pApp && pApp->poStringManager && pApp->poStringManager->LoadStrings(number);
}
}  // namespace

Shell* GetShell() {
    return dynamic_cast<Shell*>(pShell);
}

Shell::Shell(int width, int height) : kivShell(width, height) {
    m_bDemoRunning = false;
    m_bDemoInterrupted = true;
}

Shell::~Shell() {
    kivShell::NewRoom(-1);
    m_pCurrentRoom = nullptr;
    ClearArchiveDirectories();
    ClearResourceDirectories();
    ClearArchiveNames();
}

void Shell::Init() {
    kivShell::Init();
    if (m_characterLines.Initialize()) m_characterLines.ResetAll();
    CreateSoundManager();
    GoToRoom(GetFirstRoom(), false);
}

void Shell::CreateSoundManager() {
    if (!pApp) return;
    delete pApp->m_poSoundManager;
    pApp->m_poSoundManager = nullptr;
    pApp->m_poSoundManager = new VSoundManager;
    pApp->m_poSoundManager->SetMusicFolders(GetMusicFolders());
}

bool Shell::AreSoundsOn() {
    Player* player = GetCurrentPlayer();
    return !player || player->m_settings.m_bSounds != 0;
}

bool Shell::IsMusicOn() {
    Player* player = GetCurrentPlayer();
    return GetNumMusicTracks() > 0 && (!player || player->m_settings.m_bMusic != 0);
}

bool Shell::IsGameRoom(int room) {
    if (room == -1) room = GetCurrentRoomNum();
    return room >= 0 && room != GetFirstRoom() && room < GetNumberOfGames();
}

int Shell::GetMusic() {
    Player* player = GetCurrentPlayer();
    int choice = player ? player->GetMusicChoice() : GetDefaultMusic();
    if (choice != -1) return choice;
    // Rewards are off, so every track is available.
    int tracks = GetNumMusicTracks();
    return tracks > 0 ? GetMusicTrack(RandomInt(tracks)) : GetDefaultMusic();
}

void Shell::StartBackgroundMusic() {
    int music = -1;
    if (IsMusicOn()) {
        int room = GetCurrentRoomNum();
        if (room == SHELL_ROOM_CREDITS) music = GetDefaultMusic();
        if (room == GetFirstRoom()) music = GetThemeMusic();
        if (IsGameRoom(-1)) music = GetMusic();
    }
    if (music != -1 && IsMusicPlaying(music)) return;
    StopMusic();
    if (music != -1) PlayMusic(music, 1.0f);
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

void Shell::NewRoom(int room) {
    kivShell::NewRoom(room);
    m_pCurrentRoom = nullptr;
    if (room == -1) return;
    m_pCurrentRoom = CreateRoom(room);
    if (m_pCurrentRoom) {
        m_pCurrentRoom->Init();
        // Every room starts its music as it opens (the room base will do this itself).
        if (pApp && pApp->m_poSoundManager) StartBackgroundMusic();
    } else if (room != SHELL_ROOM_LEAVING) {
        Assert("room", "shell/shell", __LINE__);
    }
}

void Shell::Shutdown() {
    NewRoom(-1);
}

void Shell::InitProductStrings() {
    CopyText(g_sShortAppName, GetShortAppName());
    CopyText(g_sAppName, GetAppName());
    CopyText(g_sAppTitle, GetAppTitle());
    CopyText(g_sHelpFileName, GetHelpFileName());
}

const int* Shell::GetStringResources() {
    static const int none[] = {0};
    return none;
}

const char* Shell::GetStringResource(const char* key) {
    return ExpandString(kivShell::GetString(key));
}

const char* Shell::ExpandString(const char* text) {
    static char buffers[3][kExpandBufferSize];
    static int next = 0;
    if (text && text[0] == '~' && text[1] == '\0') return "";
    if (!text || !std::strpbrk(text, "%^|")) return text;
    char* out = buffers[next];
    next = (next + 1) % 3;
    int length = 0;
    bool replaced = false;
    auto put = [&](char c) {
        if (length < kExpandBufferSize - 1) out[length++] = c;
    };
    auto putText = [&](const std::string& insert) {
        for (char c : insert) put(c);
    };
    for (const char* p = text; *p && length < kExpandBufferSize - 1; ++p) {
        if (*p == '^') {
            put(' ');
            replaced = true;
        } else if (*p == '|') {
            put('\n');
            replaced = true;
        } else if (*p == '%' && p[1]) {
            ++p;
            bool pair = true;
            switch (*p) {
                case 'P':
                    putText(g_sAppName);
                    break;
                case 'p':
                    putText(g_sShortAppName);
                    break;
                // The room's title suffix or the current game's name; neither exists yet.
                case 'g':
                    break;
                case 'k':
                    put(static_cast<char>(0xA9));
                    break;
                case 'r':
                    put(static_cast<char>(0xAE));
                    break;
                case 't':
                    put(static_cast<char>(0xAA));
                    break;
                default:
                    // Any other pair is copied as it stands.
                    put('%');
                    put(*p);
                    pair = false;
                    break;
            }
            replaced = replaced || pair;
        } else {
            put(*p);
        }
    }
    out[length] = '\0';
    return replaced ? out : text;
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
    std::snprintf(buffer, size, "%s", GetCharacterName(character));
}

int Shell::FindAICharacterSlot(int id) {
    for (int slot = 0; slot < GetNumAICharacters(); ++slot)
        if (GetAICharacterId(slot) == id) return slot;
    Assert("false", "shell/shell", __LINE__);
    return 0;
}

int Shell::FindCharacter(int id) {
    for (int slot = 0; slot < GetNumCharacters(); ++slot)
        if (GetAICharacterId(slot) == id) return slot;
    Assert("false", "shell/shell", __LINE__);
    return -1;
}

int Shell::ChooseCharacterLine(int iCID, int iSituation, int addressee) {
    CharacterLines& lines = m_characterLines;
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

bool Shell::HasUnusedLine(int iCID, int iSituation, int addressee) {
    int count = m_characterLines.GetLineCount(iCID, iSituation);
    int base = CharacterLines::GetLineBase(iCID, iSituation);
    for (int line = 0; line < count; ++line)
        if (m_characterLines.LineExists(base + line)) return true;
    return false;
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
    auto find = [character](const char* pattern) {
        char name[sizeof(Situation::m_szName)];
        std::snprintf(name, sizeof(name), pattern, character);
        return CharacterLines::FindSituationByName(name)->m_nId;
    };
    for (const Column& column : kColumns) {
        if (column.answered != situation) continue;
        int answer = find(column.pattern);
        return answer == NO_SITUATION && column.otherwise ? find(column.otherwise) : answer;
    }
    return -1;
}

int Shell::GetCardFront() {
    Player* player = GetCurrentPlayer();
    return player ? player->GetCardFront() : kDefaultCardFrontDesign;
}

int Shell::GetCardFrontOffset(int design) {
    return GetCardFrontDesignOffset(design);
}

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

void Shell::AddLanguageArchives() {
    char code[kMaxLanguageCode + 1] = "en";
    if (pApp && pApp->GetSettings()) pApp->GetSettings()->GetString("LanguageCode", "en", code, sizeof(code));
    if (!IsSafeLanguageCode(code)) std::snprintf(code, sizeof(code), "en");
    for (const char* extension : {"prf", "zip", "pod"}) {
        char name[64];
        std::snprintf(name, sizeof(name), "%s%s.%s", GetLocalizationPrefix(), code, extension);
        AddArchiveName(name);
    }
}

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
    // Each game descriptor's own archives join here once the descriptors exist.
    for (int patch = 1; patch <= kNumPatchArchives; ++patch) {
        char name[32];
        std::snprintf(name, sizeof(name), "patch%d.prf", patch);
        AddArchiveName(name);
    }
}

void Shell::AddCharacterArchives() {
    for (int n = 0; n < GetNumCharacters(); ++n) {
        std::string name = GetCharacterName(GetAICharacterId(n));
        size_t blank = name.rfind(' ');
        if (blank != std::string::npos) name = name.substr(blank + 1);
        if (name.empty()) continue;
        for (const char* extension : {".prf", ".zip", ".pod"}) AddArchiveName((name + extension).c_str());
    }
}

kivRoom* Shell::CreateRoom(int room) {
    switch (room) {
        case SHELL_ROOM_MAIN_MENU:
            return new Room;
        case SHELL_ROOM_LEAVING:
            m_bQuit = true;
            return nullptr;
        default:
            return nullptr;
    }
}

void Shell::GoToRoom(int room, bool startTutorial) {
    m_bTutorialStart = startTutorial;
    SetNewRoom(room);
}

void RestartShellMusic() {
    if (Shell* shell = GetShell()) shell->StartBackgroundMusic();
}

bool Shell::IsInteractiveRoom(int32_t room) const {
    return room != SHELL_ROOM_INTRO_MOVIE && room != SHELL_ROOM_LEAVING;
}

void Shell::RequestQuit() {
    if (IsModalPlaneUp()) return;
    if (pApp && pApp->GetSettings())
        g_bConfirmQuit = pApp->GetSettings()->GetBool("confirmQuit", g_bConfirmQuit);
    Quit(!IsInteractiveRoom(GetCurrentRoomNum()) || !g_bConfirmQuit);
}
