#include "Card/cardshell.h"

#include <iterator>

#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"

CardShell* pCardShell = nullptr;

namespace {

// The registered games: game number (also its room number) and its room's resource number.
struct CardGame {
    int nGame;
    int nRoomId;
};
constexpr CardGame kGames[] = {
    {0, 3103000},  // Hearts
    {1, 3108000},  // Crazy Eights
    {2, 3114000},  // Go Fish
    {3, 3105000},  // Old Maid
};

constexpr int kCharacterIds[] = {3, 1, 4, 7, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42};

// The background music the player can choose, in display order; the first is the card theme.
constexpr int kMusicTracks[] = {2405010, 2405510, 2405550, 2405500, 2405540, 2405560};

}  // namespace

CardShell::CardShell(std::span<const CardGameRegistration> games) : Shell(800, 600) {
    m_bDemoRunning = false;
    m_bCardTutorialPanelOn = true;
    for (CardGameRegistration registerGame : games)
        if (registerGame) registerGame();
}

CardShell::~CardShell() {
    if (pCardShell == this) pCardShell = nullptr;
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

int CardShell::GetNumRoomInterfaces() {
    return static_cast<int>(std::size(kGames));
}

int CardShell::GetGameRoomId(int game) {
    if (game == -1) game = GetCurrentRoomNum();
    for (const CardGame& entry : kGames)
        if (entry.nGame == game) return entry.nRoomId;
    return -1;
}

int CardShell::GetAICharacterId(int n) {
    if (n < 0 || n >= static_cast<int>(std::size(kCharacterIds))) {
        Assert("false", "Card/cardshell", __LINE__);
        return -1;
    }
    return kCharacterIds[n];
}

Shell* CreateCardShell(std::span<const CardGameRegistration> games) {
    pCardShell = new CardShell(games);
    return pCardShell;
}

int CardShell::GetNumMusicTracks() {
    return static_cast<int>(std::size(kMusicTracks));
}

int CardShell::GetMusicTrack(int position) {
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
