/*
 * Runs the part of a screen that outlives any one game: it stamps input times, steps the menus and
 * reward tag, and owns the celebration, tutorial and high-score objects, mostly made on first
 * need. Init builds the menu bar and, in a game room, seats the players and opens the usage
 * feature that the destructor later ends. Each step goes through Doit, which compares the last
 * activity stamp with the clock and may let a computer character speak. Starting a tutorial copies
 * the seats, and ending it restores them before a new game begins.
 */
#include "shell/room.h"
#include "shell/look/picturenumbers.h"

#include <cstring>
#include <ctime>
#include <string>

#include "kivlib/kivevent.h"
#include "kivlib/kivmessagebox.h"
#include "kivlib/kivscript.h"
#include "kivlib/kivshell.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/random.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/platform/timer.h"
#include "kivlib/platform/window.h"
#include "kivlib/stringlookup.h"
#include "shell/analytics.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/facemakerresource.h"
#include "shell/highscoreview.h"
#include "shell/linerequest.h"
#include "shell/player.h"
#include "shell/rewardtagdisplay.h"
#include "shell/roominterface.h"
#include "shell/shell.h"
#include "shell/tutorial.h"
#include "shell/winanimation.h"

namespace {

constexpr int32_t kSaveCommand = 100008;
// The one event type that HandleEvent does not count as activity, so a drifting pointer does not
// put off the idle remark.
constexpr int32_t kMouseMoveEvent = 3;

// clang-format off
constexpr SeatPosition kSeatPositions[] = {
    {12, 70}, {265, 70}, {265, 229}, {12, 229},
    {12, 70}, {265, 70}, {265, 229}, {12, 229},
};
// clang-format on

}  // namespace

// The cast keeps the low 32 bits, so the value wraps after about 49.7 days. Compare two stamps by
// unsigned difference, not by which is larger: from 4294967000 to 500 is 796 ms. Without a
// platform the clock stands at 0.
uint32_t RoomClockMs() {
    plat::Platform* platform = GetAppPlatform();
    return platform ? static_cast<uint32_t>(platform->GetClock().Milliseconds()) : 0;
}

// Hours 4, 10, 11 and 13 to 21 have no situation of their own and go straight to the weekday. The
// late-night range crosses midnight, which is why its two tests are joined with "or".
int TimeOfDaySituation(int hour, int weekday) {
    int situation = -1;
    if (hour > 21 || hour <= 3)
        situation = 1094;
    else if (hour >= 5 && hour <= 9)
        situation = 1093;
    else if (hour == 12)
        situation = 1095;
    // The test for -1 comes first, so no random number is used up when the hour has nothing to
    // offer. At hour 12 on weekday 2 the answer is 1095, or 1006 when the draw is 0; at hour 15 on
    // weekday 0 it is 1004 without a draw.
    if (situation != -1 && RandomInt(3) != 0) return situation;
    // clang-format off
    static const int kWeekdays[7] = {1004, 1002, 1006, 1007, 1005, 1001, 1003};
    // clang-format on
    return weekday >= 0 && weekday < 7 ? kWeekdays[weekday] : -1;
}

Room::Room() {
    // Starting from the current time gives a new room the full idle delay. Left at 0, the stamp
    // would make the first step see a long silence and a remark could come at once.
    m_nLastActivity = RoomClockMs();
}

Room::~Room() {
    if (Shell* shell = GetShell()) shell->ForgetRoom(this);
    // The name is filled only by Init in a game room, so other screens have no feature to end.
    if (!m_sFeature.empty()) Analytics::EndFeature(m_sFeature.c_str());
    // The title loses the room's suffix.
    if (pShell) pShell->SetWindowTitle(nullptr);
    delete m_pSpare1;
    delete m_pSpare2;
    m_pSpare1 = m_pSpare2 = nullptr;
    delete m_poRewardTag;
    delete m_poWinAnimation;
    m_poWinAnimation = nullptr;
    if (m_poTutorial) {
        // The tutorial is told that its room is being destroyed before its destructor runs.
        // EndTutorial deletes it without this call, since there the room lives on.
        m_poTutorial->SetRoomGoing();
        delete m_poTutorial;
        m_poTutorial = nullptr;
    }
    delete m_poFaceResources;
    // Leaving a room forgets where the last results entered the high-score table.
    if (Shell* shell = GetShell()) shell->ClearLatestHighScorePositions();
    delete m_poHighScoresTag;
    // The view belongs to the room it was opened in.
    delete g_poHighScoresDialog;
    // The pointer is shared by all rooms; cleared here, it makes ShowHighScoresView build a new
    // view in the next one.
    g_poHighScoresDialog = nullptr;
}

FMResourceManager* Room::GetFaceResourceManager() {
    if (!m_poFaceResources) m_poFaceResources = new FMResourceManager();
    return m_poFaceResources;
}

void Room::Init() {
    kivRoom::Init();
    Shell* shell = GetShell();
    if (shell && pApp && pApp->m_poSoundManager) shell->StartBackgroundMusic();
    // The bar must exist before the two updates below adjust its items.
    CreateMenuBar();
    UpdateScreenModeMenu();
    UpdateGameMenuItems();
    if (!shell || !shell->IsGameRoom(-1)) return;
    shell->SetUpGamePlayers();
    char game[256] = "";
    shell->GetGameName(shell->GetCurrentRoomNum(), game, sizeof(game));
    // Kept in the member so that the destructor ends the feature under exactly the name begun
    // here.
    m_sFeature = std::string("Games.") + game;
    Analytics::BeginFeature(m_sFeature.c_str());
    Analytics::StartFeatureTimer(m_sFeature.c_str());
    if (shell->AreRewardsEnabled() && !m_poRewardTag) {
        m_poRewardTag = MakeRewardTag();
        if (m_poRewardTag && m_poRewardTag->Create()) m_poRewardTag->Show();
    }
}

void Room::HandleEvent(kivEvent& event) {
    if (event.m_nType != kMouseMoveEvent) m_nLastActivity = RoomClockMs();
    // A press ends a running celebration at once, then the high-score view and the attract
    // mode, before the planes see it.
    if (event.m_nType == EVENT_MOUSE_DOWN) {
        if (m_poWinAnimation && m_poWinAnimation->IsRunning()) StopWinAnimation(true);
        if (g_poHighScoresDialog) EndHighScoreShowing(&event);
        if (m_bHighScoresAttractMode) SetHighScoresAttractMode(false, 0);
    }
    // The engine still gets the press that ended a celebration or the high scores; this method
    // does not return early.
    kivRoom::HandleEvent(event);
}

void Room::Doit() {
    kivRoom::Doit();
    NoOpHook(0);
    UpdateRewardTag();
    // A block wins over everything else. A room that neither blocks nor supports saving leaves the
    // command as it is, which lets a game enable Save itself.
    if (IsSaveBlocked())
        EnableSaveMenu(false);
    else if (SupportsSaving())
        EnableSaveMenu(!HasActiveScript() && !IsSaveWithheld());

    Shell* shell = GetShell();
    if (!shell || !shell->HasIdleLines() || IsTutorialRunning()) return;
    const uint32_t now = RoomClockMs();
    int seat = shell->FindCharacterSlot(GetActiveCharacter());
    Player* player = shell->GetPlayer(seat);
    if (!player || player->GetGameSettings()->m_nType == PLAYER_COMPUTER) {
        // While a computer seat or nobody is to move, the stamp follows the clock, so a human's
        // turn starts with the whole delay ahead.
        m_nLastActivity = now;
        return;
    }
    // Unsigned difference: right across the 32-bit clock's wrap.
    if (now - m_nLastActivity < kIdleLineDelayMs) {
        // Asks for a step just when the delay will be over: with 90000 ms gone, that is 30000 ms
        // from now. Without it the remark would depend on something else causing a step.
        RequestStepAfterMs(kIdleLineDelayMs - (now - m_nLastActivity));
        return;
    }
    // Stamped before a speaker and a situation are looked for, so a try that finds neither also
    // waits a full delay before the next.
    m_nLastActivity = now;
    int speaker = shell->GetRandomAIPlayer();
    if (speaker == -1) return;
    DebugLog(">>> picked character %d to say time of day line\n", speaker);
    int situation = GetTimeOfDaySituation();
    if (situation == -1) return;
    LineRequest request;
    request.m_nSpeaker = speaker;
    request.m_nSituation = situation;
    request.m_nGeneralSituation = -1;
    request.m_dGeneralChance = 0.0;
    request.m_dImportance = 0.5;
    shell->SayLine(request, nullptr, 0, false);
}

void Room::SetRestored(bool restored) {
    const int32_t value = restored ? 1 : 0;
    // NewGame clears the flag every time; leaving on an equal value avoids asking for a step when
    // nothing changed.
    if (value == m_nRestored) return;
    m_nRestored = value;
    stepwake::RequestStepSoon();
}

void Room::UpdateRewardTag() {
    Shell* shell = GetShell();
    if (!m_poRewardTag || !shell || !shell->AreRewardsEnabled()) return;
    RoomInterface* game = shell->GetCurrentRoomInterface();
    const bool canEarn = game && game->CanEarnRewards();
    // Runs on every step, so the tag is touched only when the game's answer differs from what the
    // tag shows.
    if (canEarn == m_poRewardTag->IsEnabled()) return;
    m_poRewardTag->SetIdleText(canEarn);
    m_poRewardTag->Show();
}

bool Room::AllowsSpeech() {
    Shell* shell = GetShell();
    return shell && shell->HasTalkingFaces();
}

int Room::GetTimeOfDaySituation() {
    plat::Platform* platform = GetAppPlatform();
    // Calendar time, not the millisecond clock, because localtime needs seconds since the epoch. A
    // failed conversion gives -1, and Doit then says nothing.
    std::time_t seconds = platform ? static_cast<std::time_t>(platform->GetClock().CalendarSeconds()) : 0;
    std::tm* local = std::localtime(&seconds);
    return local ? TimeOfDaySituation(local->tm_hour, local->tm_wday) : -1;
}

int Room::GetSaveStateSize() {
    // A room that supports saving must override this; reaching the base is a programming error.
    Assert("false", "shell/room", __LINE__);
    return 1;
}

int Room::GetSeatPositions(SeatPosition* out, int capacity) {
    Shell* shell = GetShell();
    int count = shell ? shell->GetMaxPlayersInAnyGame() : 0;
    const int table = static_cast<int>(sizeof(kSeatPositions) / sizeof(kSeatPositions[0]));
    // The count is the smallest of the game maximum, the eight table entries and the caller's
    // capacity: a maximum of 6 with room for 4 gives 4. Entries 4 to 7 repeat the places of 0 to
    // 3. A null array gives 0.
    if (count > table) count = table;
    if (count > capacity) count = capacity;
    for (int i = 0; out && i < count; ++i) out[i] = kSeatPositions[i];
    return out ? count : 0;
}

void Room::PlacePlaque(Plaque* plaque, Character* character) {
    if (plaque && character)
        plaque->SetPosition(character->GetX() - 2, character->GetY() + character->GetPlaqueOffset());
}

int Room::GetPlaqueView(bool alternate) {
    if (pShell && pShell->GetCurrentRoomNum() == SHELL_ROOM_SYNC_VIEWER) return pictures::kPushButton;
    return alternate ? pictures::kPlaqueAlternate : pictures::kPlaque;
}

bool Room::ShowsCommentButtons() {
    Shell* shell = GetShell();
    return shell && shell->HasCommentButtons();
}

bool Room::HasActiveScript() {
    return m_poScript && m_poScript->GetScript();
}

void Room::EnableSaveMenu(bool enable) {
    SetMenuItemEnabled(kSaveCommand, enable);
}

bool Room::ConfirmLeaveGame() {
    if (IsGameOver()) return true;
    char game[256] = "";
    if (Shell* shell = GetShell()) shell->GetGameName(shell->GetCurrentRoomNum(), game, sizeof(game));
    std::string question = FormatText(GetString("SID_SHELL_GAMEINPROGRESS_FORMAT"), {game});
    // Only Yes lets the player leave; any other result keeps the game.
    return ShowMessageBox(question.c_str(), GetString("SID_SHELL_LEAVING"), plat::MB_YESNO) == plat::IDYES;
}

// Win animation.

void Room::PlayWinAnimation(kivScript* caller, int how, int variant) {
    CloseAllMenus();
    Shell* shell = GetShell();
    if (!shell || !shell->AreAnimationsOn()) {
        // The caller may be waiting for the celebration to end, so it is cued even though nothing
        // plays.
        if (caller) caller->SetTimer(0);
        return;
    }
    // A celebration still running ends first, so its caller is not left waiting.
    if (m_poWinAnimation && m_poWinAnimation->IsRunning()) StopWinAnimation(false);
    // -1 stays when no music is playing, so the animation is told that there is none to resume.
    int music = -1;
    if (shell->IsMusicOn() && shell->IsAnyMusicPlaying()) {
        music = shell->GetPlayingMusic();
        shell->PauseMusic(music);
    }
    // StopWinAnimation(false) leaves the object in place, and it is used again here.
    if (!m_poWinAnimation) m_poWinAnimation = new WinAnimation;
    m_poWinAnimation->SetMusicToResume(music);
    m_poWinAnimation->Start(caller, how, variant);
}

void Room::StopWinAnimation(bool deleteIt) {
    if (!m_poWinAnimation) return;
    // A running animation is stopped before it is deleted, so that its caller is cued.
    if (m_poWinAnimation->IsRunning()) m_poWinAnimation->Stop();
    if (!deleteIt) return;
    delete m_poWinAnimation;
    m_poWinAnimation = nullptr;
}

// Tutorial.

bool Room::StartTutorial() {
    if (!IsGameOver() && !HasNoGame() &&
        ShowMessageBox(GetString("SID_GENERIC_CONFIRMTUTORIALSTART"), GetString("SID_SHELL_GAMEINPROGRESS"),
                       plat::MB_YESNO) != plat::IDYES)
        return false;
    if (m_poTutorial) {
        Assert("false", "shell/room", __LINE__);
        delete m_poTutorial;
        m_poTutorial = nullptr;
    }
    // The copies must be taken before the tutorial shows its first item, because the lessons put
    // their own cast in the seats.
    KeepSeatsForTutorial();
    // Doit makes no idle remarks while this is set.
    SetTutorialRunning(true);
    UpdateCardTutorialPanel(true);
    m_poTutorial = new Tutorial(this);
    m_poTutorial->ShowCurrentItem();
    HideMenuBar();
    return true;
}

void Room::EndTutorial() {
    SetTutorialRunning(false);
    UpdateCardTutorialPanel(false);
    ShowMenuBar();
    if (!m_poTutorial) {
        Assert("false", "shell/room", __LINE__);
    } else {
        delete m_poTutorial;
        m_poTutorial = nullptr;
    }
    // The seats come back before NewGame, so the new game is played by the player's own choice of
    // opponents and not by the tutorial's cast.
    PutBackSeatsAfterTutorial();
    NewGame(true);
    ShowGettingStarted(true, true);
}

namespace {

// The seat holds the same player: the same computer character, the same human, or nobody.
bool IsSameSeatPlayer(Player& a, Player& b) {
    const int type = a.GetGameSettings()->m_nType;
    if (type != b.GetGameSettings()->m_nType) return false;
    // For a computer seat the character alone decides; names and files are not compared.
    if (type == PLAYER_COMPUTER) return a.GetCharacterId() == b.GetCharacterId();
    if (a.IsEmpty()) return true;
    return std::strcmp(a.m_szFileName, b.m_szFileName) == 0 &&
           std::strcmp(a.GetGameSettings()->m_szName, b.GetGameSettings()->m_szName) == 0;
}

}  // namespace

void Room::KeepSeatsForTutorial() {
    m_tutorialSeats.clear();
    Shell* shell = GetShell();
    if (!shell) return;
    for (int slot = 0; slot < shell->GetPlayerSlotCount(); ++slot) {
        std::unique_ptr<Player> copy(shell->CreatePlayer());
        if (Player* seated = shell->GetPlayer(slot); copy && seated) CopyPlayer(copy.get(), seated);
        // An entry is added even when no copy could be made, so that the index stays equal to the
        // slot number. PutBackSeatsAfterTutorial skips such null entries.
        m_tutorialSeats.push_back(std::move(copy));
    }
}

void Room::PutBackSeatsAfterTutorial() {
    Shell* shell = GetShell();
    // Moving the copies out leaves the member empty for the next tutorial; the local vector frees
    // them on return.
    std::vector<std::unique_ptr<Player>> kept = std::move(m_tutorialSeats);
    m_tutorialSeats.clear();
    if (!shell) return;
    for (int slot = 0; slot < shell->GetPlayerSlotCount() && slot < static_cast<int>(kept.size()); ++slot) {
        Player* seated = shell->GetPlayer(slot);
        Player* before = kept[static_cast<size_t>(slot)].get();
        // Seats the tutorial left alone are not set again, so only real changes go through
        // SetSeatPlayer.
        if (!seated || !before || IsSameSeatPlayer(*seated, *before)) continue;
        SetSeatPlayer(slot, before->IsEmpty() ? nullptr : before);
    }
}

bool Room::HasTutorialObject() {
    if (m_poTutorial) return true;
    Assert("false", "shell/room", __LINE__);
    return false;
}

void Room::ShowTutorialItem() {
    if (!HasTutorialObject()) return;
    m_poTutorial->ShowCurrentItem();
}

void Room::GetTutorialState() {
    if (!HasTutorialObject()) return;
    m_poTutorial->SkipRow();
}

void Room::AdvanceTutorial(bool restartScript) {
    if (!HasTutorialObject()) return;
    m_poTutorial->OnAdvance();
    if (!restartScript || !m_poScript) return;
    // The room script's next state is set first, then its child script is taken off. Without
    // restartScript the script is left as it is.
    m_poScript->SetNextStateTicks(1, 0);
    m_poScript->SetScript(nullptr);
}

int Room::GetTutorialItemValue(int param) {
    // Without a tutorial the answer is 0.
    if (!HasTutorialObject()) return 0;
    return m_poTutorial->GetItemForParam(param);
}

kivMessageBox* Room::CreateMessageBox() {
    return new kivMessageBox(true, nullptr);
}

bool Room::DisposeMessageBox(kivMessageBox* box) {
    delete box;
    return true;
}

void Room::ShowHighScoresView(bool staged, int stage) {
    if (!g_poHighScoresDialog) {
        auto* dialog = new HighScoresDialog;
        if (!dialog->Setup()) {
            // The shared pointer is still null here, so a later call tries the setup again.
            delete dialog;
            return;
        }
        g_poHighScoresDialog = dialog;
    }
    g_poHighScoresDialog->Show(staged, stage);
}

void Room::SetHighScoresAttractMode(bool on, int firstDelay) {
    // Set before the checks below, so it records the request even when the game keeps no high
    // scores and no attract script starts. ShowHighScoresTag reads it.
    m_bHighScoresAttractMode = on;
    kivScript* script = GetScript();
    if (!script) {
        Assert("script", __FILE__, __LINE__);
        return;
    }
    RoomInterface* game = GetShell() ? GetShell()->GetCurrentRoomInterface() : nullptr;
    if (on && game && game->HasHighScores())
        script->SetScript(new HighScoresAttractModeScript(firstDelay));
    else
        script->SetScript(nullptr);
}

// True means that the game has a tag, not that it is visible: outside a game and the attract mode
// the tag is hidden and the result is still true.
bool Room::ShowHighScoresTag(bool inGame) {
    RoomInterface* game = GetShell() ? GetShell()->GetCurrentRoomInterface() : nullptr;
    if (!game || !game->HasHighScores() || !game->ShowsHighScoresTag()) return false;
    if (!m_poHighScoresTag) {
        m_poHighScoresTag = new HighScoresTag;
        m_poHighScoresTag->Setup();
    }
    if (m_bHighScoresAttractMode || inGame)
        m_poHighScoresTag->Refresh(false);
    else
        m_poHighScoresTag->Hide();
    return true;
}

void Room::ShowBackground() {
    Shell* shell = GetShell();
    if (!shell || !shell->IsGameRoom(-1) || HasOwnBackground()) return;
    // A background of 0 leaves the room's present picture.
    if (int background = shell->GetBackground()) SetPicture(background);
}

int Room::GetCardFrontPicture() {
    Shell* shell = GetShell();
    Player* player = shell ? shell->GetCurrentPlayer() : nullptr;
    // 0 stands for no design, when nobody is signed in or the current player is empty.
    return player && !player->IsEmpty() ? player->GetCardFrontPicture() : 0;
}
