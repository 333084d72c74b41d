// The shell's services for the games: the signed-in player's options and per-game block, the
// pace of play, game sounds and the Help menu.
#include <algorithm>
#include <cstdint>

#include "kivlib/kivmenu.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/inifile.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/shell.h"

namespace {

constexpr int kHelpMenu = 100059;
constexpr int kGettingStartedItem = 100062;
constexpr int kTutorialItem = 100063;
constexpr int kSlideShowItem = 100065;

// A new profile's record answers while nobody is signed in.
const GameSettings& Options(Shell& shell) {
    // The reference points into the current player's own record, so read the field at once instead
    // of holding it across a change of player.
    if (Player* player = shell.GetCurrentPlayer()) return *player->GetGameSettings();
    // Built once, on the first call without a player, and copied by value because the temporary
    // Player ends with the lambda.
    static const GameSettings defaults = [] {
        Player player;
        player.Initialize(0, PLAYER_HUMAN);
        return *player.GetGameSettings();
    }();
    return defaults;
}

}  // namespace

bool Shell::AreAnimationsOn() {
    // Low memory switches animations off whatever the player has chosen.
    return !m_bLowMemory && Options(*this).m_bAnimations != 0;
}

bool Shell::IsSpeechOn(bool) {
    return Options(*this).m_bSpeech != 0;
}

int Shell::GetAttitudeLevel() {
    return Options(*this).m_nAttitude;
}

int Shell::GetMusicVolume() {
    return Options(*this).m_nMusicVolume;
}

bool Shell::IsNoiseOn() {
    return Options(*this).m_bBackgroundNoise != 0;
}

int Shell::GetRewardTagOption() {
    return Options(*this).m_bRewardTagOpen;
}

int Shell::GetPaceSetting(int kind) {
    // The speed slider's range, whatever the record holds.
    const int pace = std::clamp(int(Options(*this).m_nPace), 0, 10);
    // Kind 1 is a yes/no that turns on at pace 5. Kind 2 scales to 0..100, so 7 gives 70. Kind 3
    // has a floor of 45: paces 0 to 3 all give 45, 4 gives 60 and 10 gives 150. Other kinds return
    // the clamped pace itself.
    switch (kind) {
        case 1:
            return pace > 4 ? 1 : 0;
        case 2:
            return pace * 10;
        case 3:
            return pace > 2 ? pace * 15 : 45;
        default:
            return pace;
    }
}

bool Shell::IsGettingStartedOn(int game) {
    if (game == -1) game = GetCurrentRoomNum();
    Player* player = GetCurrentPlayer();
    // Nobody signed in and an empty profile both read as off.
    return player && !player->IsEmpty() && player->GetGameFlag(game) != 0;
}

uint8_t* Shell::GetGameSpecificSettings(int game) {
    Player* player = GetCurrentPlayer();
    // Null while nobody is signed in, so callers must test the pointer. A game of -1 means the
    // current room's.
    return player ? player->GetGameData(game == -1 ? GetCurrentRoomNum() : game) : nullptr;
}

bool Shell::SaveCurrentPlayer() {
    Player* player = GetCurrentPlayer();
    return player && !player->IsEmpty() && player->Save();
}

void Shell::SetCustomerExperience(bool allowed) {
    m_bUsageReportingAllowed = allowed;
    m_bUsageReportingSet = true;
    // The two members above are set even when there is no settings object to write to.
    if (pApp && pApp->GetSettings())
        pApp->GetSettings()->SetInt("CustomerExperienceProgram", allowed ? 1 : 0);
}

int Shell::PlayGameSound(int number, kivScript* cue, bool compressed, int priority, bool loop, float volume,
                         float pan, Resource** sound) {
    // Any sound a game makes counts as activity at the table, heard or not.
    if (Room* room = GetCurrentRoom()) room->SetLastActivity(RoomClockMs());
    // The loop flag is handed on inverted.
    return PlayOggSound(number, cue, compressed, priority, !loop, volume, pan, sound);
}

int Shell::GetCurrentRoomCardFrontBase() {
    Room* room = GetCurrentRoom();
    return room ? room->GetCardFacePictureBase() : 3150144;
}

bool Shell::PrepareMenu(kivMenu* menu, int32_t menuId) {
    // Other menus pass through untouched. The two edits below are independent: the slide show
    // needs a game room with tutorial pictures, while the tutorial item goes when the room has
    // none or there is no room.
    if (!menu || menuId != kHelpMenu) return true;
    RoomInterface* game = IsGameRoom(-1) ? GetCurrentRoomInterface() : nullptr;
    if (game && game->GetTutorialPictures())
        menu->AddItemById(kSlideShowItem, -1, kGettingStartedItem, false);
    Room* room = GetCurrentRoom();
    if (!room || !room->HasTutorial()) menu->RemoveItem(kTutorialItem, 0);
    return true;
}
