/*
 * Runs the demonstration as a cycle of title, step card and game, driven by g_demo, which outlives
 * the rooms replaced on the way. RunDemoDriver waits for nextStepTime, then AdvanceDemo picks a
 * step and enters the demo room. That room's script holds the card for a moment and, for a step,
 * has StartStep put the guest in slot 0 and open the game. The script's last action sets
 * stepReady, without which AdvanceDemo refuses to move on. StopDemo brings the remembered profile
 * back.
 */
#include "Card/demoroom.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>

#include "Card/cardroomshell.h"
#include "kivlib/kivmenu.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/timer.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/shell.h"

#define DEMO_ASSERT(text) Assert(text, "demoroom", __LINE__)

namespace {

constexpr int kTitleTicks = 100;
constexpr int kPictureView = 1;
constexpr int32_t kPicturePriority = 2000;

DemoState g_demo;
// Set by the room's constructor and null while no demo room exists, so the script checks it before
// use.
DemoRoom* g_pDemoRoom = nullptr;

Shell* ShellOrNull() {
    return GetShell();
}

}  // namespace

// clang-format off
const DemoStep demoSteps[DEMO_STEPS] = {
    {0,  2000, 1, -1},  // Hearts
    {13, 300,  2, 16},  // Solitaire: Fortress
    {13, 300,  2, 39},  // Forty Thieves
    {13, 300,  2, 49},  // Eleven Up
    {18, 2000, 3, -1},  // Gin Rummy
    {7,  2000, 4, -1},  // Cribbage
    {20, 2000, 5, -1},  // Spades
    {2,  2000, 6, -1},  // Go Fish
    {17, 2000, 7, -1},  // Bridge
    {24, 2000, 8, -1},  // Tarot
};
// clang-format on

DemoState& GetDemoState() {
    return g_demo;
}

DemoRoom* GetCurrentDemoRoom() {
    return g_pDemoRoom;
}

bool IsDemoGameAvailable(CardRoomShell& cards, int game) {
    return cards.HasPlayableGame(game);
}

void StartDemo() {
    Shell* shell = ShellOrNull();
    g_demo.step = -1;
    // With setUp and stepReady both true, the next AdvanceDemo goes straight on to a step; this
    // first title is held by kTitleTicks alone.
    g_demo.setUp = true;
    g_demo.stepReady = true;
    g_demo.guestSignedIn = false;
    g_demo.rememberedProfile.clear();
    if (!shell) return;
    shell->SetDemoRunning(true);
    shell->SetDemoInterrupted(false);
    Player* player = shell->GetPlayer(0);
    if (player && !player->IsEmpty()) g_demo.rememberedProfile = player->m_szFileName;
    shell->GoToRoom(DEMO_ROOM, false);
}

void StopDemo() {
    Shell* shell = ShellOrNull();
    if (shell) shell->SetDemoRunning(false);
    // The player's profile returns before the change to the first room is requested. setUp falls
    // last, so a later request begins again from StartDemo.
    RestoreDemoPlayer();
    if (shell) shell->GoToRoom(shell->GetFirstRoom(), false);
    g_demo.setUp = false;
}

int AdvanceDemo(CardRoomShell& cards) {
    if (!g_demo.setUp) {
        StartDemo();
        return kTitleTicks;
    }
    // The script has not finished with the current step. The 0 makes the driver set nextStepTime
    // to the present, so it asks again on the next tick.
    if (!g_demo.stepReady) return 0;
    g_demo.stepReady = false;
    // The steps of games this build does not have are passed over; the title always comes.
    do {
        // Wraps through the title: from step 9, 9 + 1 reaches DEMO_STEPS and gives -1, and from -1
        // the next is 0. Since -1 also ends the loop, it terminates even when no step's game is
        // available.
        g_demo.step = g_demo.step + 1 >= DEMO_STEPS ? -1 : g_demo.step + 1;
    } while (g_demo.step != -1 && !IsDemoGameAvailable(cards, demoSteps[g_demo.step].game));
    if (Shell* shell = ShellOrNull()) shell->GoToRoom(DEMO_ROOM, false);
    return g_demo.step == -1 ? kTitleTicks : demoSteps[g_demo.step].duration;
}

void SaveDemoPlayer() {
    Shell* shell = ShellOrNull();
    Player* player = shell ? shell->GetPlayer(0) : nullptr;
    if (!player) return;
    const int type = player->GetGameSettings()->m_nType;
    if (type != PLAYER_HUMAN && type != PLAYER_HUMAN_CUSTOM_FACE)
        DEMO_ASSERT("shell->players[ 0 ]->IsHuman()");
    // An empty slot has nothing to save. If StartDemo found it empty too, rememberedProfile stays
    // empty and RestoreDemoPlayer empties the slot again.
    if (player->IsEmpty()) return;
    // Written to disk now because signing in the guest loads another profile over this same
    // player.
    player->Save();
    g_demo.rememberedProfile = player->m_szFileName;
}

void SignInDemoGuest() {
    LoadDemoPlayer(DEMO_GUEST_PROFILE, true);
}

void RestoreDemoPlayer() {
    // Nothing to give back while the guest never took the player's place.
    if (!g_demo.guestSignedIn) return;
    // Cleared first, so a second call does nothing until StartStep signs the guest in again.
    g_demo.guestSignedIn = false;
    Shell* shell = ShellOrNull();
    Player* player = shell ? shell->GetPlayer(0) : nullptr;
    if (!player) return;
    if (g_demo.rememberedProfile.empty()) {
        player->Initialize(0, PLAYER_EMPTY);
        return;
    }
    LoadDemoPlayer(g_demo.rememberedProfile.c_str(), false);
}

// Tries the profile on a temporary player first, so a failed read leaves slot 0 untouched. Only
// then does SetDemoPlayer load the same path into the slot.
bool LoadDemoPlayer(const char* path, bool createMissing) {
    Shell* shell = ShellOrNull();
    if (!shell || !path || !path[0]) return false;
    std::unique_ptr<Player> temp(shell->CreatePlayer());
    if (!temp) return false;
    temp->Initialize(0, PLAYER_HUMAN);
    if (!temp->Load(path)) {
        // A profile that is there but cannot be read stays on disk for the user.
        if (!createMissing || FileExists(path)) {
            DebugLog("The demonstration could not read the profile %s\n", path);
            return false;
        }
        // Starts afresh, as the failed load may have left partial data behind.
        temp->Initialize(0, PLAYER_HUMAN);
        GameSettings* settings = temp->GetGameSettings();
        const char* dot = std::strrchr(path, '.');
        // The name is the path up to its last dot: "guest.bin" has it at offset 5, giving "guest".
        const size_t length = dot ? static_cast<size_t>(dot - path) : std::strlen(path);
        std::snprintf(settings->m_szName, sizeof(settings->m_szName), "%.*s", static_cast<int>(length), path);
        settings->m_nType = PLAYER_HUMAN;
        std::snprintf(temp->m_szFileName, sizeof(temp->m_szFileName), "%s", path);
        if (!temp->Save()) return false;
    }
    const GameSettings* settings = temp->GetGameSettings();
    const int type = settings->m_nType;
    const int stockFace = settings->m_nStockFace;
    // The settings came from temp, so what is needed is copied out before the reset. Zero-filling
    // the buffer and copying one byte less than its size keeps the text terminated.
    char faceFile[sizeof(settings->m_szFaceFile)] = {};
    std::memcpy(faceFile, settings->m_szFaceFile, sizeof(faceFile) - 1);
    temp.reset();
    SetDemoPlayer(path, type, stockFace, faceFile);
    return true;
}

// Loads the profile into slot 0, then applies the type and face on top and saves the result under
// that player. A failed load returns before any setting is changed.
void SetDemoPlayer(const char* path, int type, int stockFace, const char* faceFile) {
    Shell* shell = ShellOrNull();
    Player* player = shell ? shell->GetPlayer(0) : nullptr;
    if (!player || !player->Load(path)) return;
    GameSettings* settings = player->GetGameSettings();
    settings->m_nType = type;
    // A plain human shows a stock face and so has no face file; the other types keep the file name
    // and leave the stock face as loaded.
    if (type == PLAYER_HUMAN) {
        settings->m_szFaceFile[0] = 0;
        settings->m_nStockFace = stockFace;
    } else {
        std::snprintf(settings->m_szFaceFile, sizeof(settings->m_szFaceFile), "%s", faceFile ? faceFile : "");
    }
    player->Save();
}

void RequestDemo() {
    Shell* shell = ShellOrNull();
    if (!shell) return;
    shell->SetDemoRunning(true);
    shell->SetDemoInterrupted(false);
    // Puts the due time in the past, so the driver acts at its next call instead of waiting out an
    // earlier step.
    g_demo.nextStepTime = 0;
}

void RunDemoDriver(CardRoomShell& cards) {
    Shell* shell = ShellOrNull();
    if (!shell || !shell->IsDemoRunning()) return;
    // Input counts only once the demonstration is set up; before that there is nothing to stop,
    // and StartDemo clears the flag.
    if (shell->IsDemoInterrupted() && g_demo.setUp) {
        StopDemo();
        return;
    }
    if (!shell->GetCurrentRoom() || shell->HasNoHumans() || shell->IsShuttingDown()) return;
    // The comparison includes equality, so the wake-up is asked for one tick later. A title begun
    // at time 500 sets nextStepTime to 600, and the driver acts at 601.
    if (shell->GetGameTime() <= g_demo.nextStepTime) {
        stepwake::RequestStepAt(g_demo.nextStepTime + 1);
        return;
    }
    if (!g_demo.setUp) {
        // A game under way is left only with the player's agreement.
        shell->SetDemoRunning(false);
        CardRoom* room = cards.GetCurrentCardRoom();
        if (room && !room->ConfirmLeaveGame()) return;
        shell->SetDemoRunning(true);
    }
    g_demo.nextStepTime = AdvanceDemo(cards) + shell->GetGameTime();
    stepwake::RequestStepAt(g_demo.nextStepTime + 1);
}

// DemoRoom

DemoRoom::DemoRoom() {
    g_pDemoRoom = this;
}

DemoRoom::~DemoRoom() {
    // If a new demo room is built before the old one is destroyed, the old destructor must not
    // clear the newer pointer.
    if (g_pDemoRoom == this) g_pDemoRoom = nullptr;
}

void DemoRoom::Init() {
    CardRoom::Init();
    if (Shell* shell = ShellOrNull()) shell->StartBackgroundMusic();
    // Reads g_demo.step, so the step has to be chosen before the room is entered.
    ShowStepPicture();
    SetScript(new DemoRoomScript);
}

void DemoRoom::ShowStepPicture() {
    SetPicture(DEMO_ROOM_PICTURE);
    Shell* shell = ShellOrNull();
    kivPlane* main = shell ? shell->GetMainPlane() : nullptr;
    if (!main) return;
    kivView* view =
        main->AddView(nullptr, kPictureView, DEMO_STEP_PICTURE, 0, 0, kPicturePriority, 0, 255, false);
    // The title, step -1, shows cel 0; the range check also keeps the table from being indexed
    // with it.
    view->SetCel(g_demo.step >= 0 && g_demo.step < DEMO_STEPS ? demoSteps[g_demo.step].picture : 0);
}

// Changes the cel of the view ShowStepPicture added, turning the title into the first step's card
// without a room change.
void DemoRoom::ShowFirstStepPicture() {
    Shell* shell = ShellOrNull();
    kivPlane* main = shell ? shell->GetMainPlane() : nullptr;
    if (kivView* view = main ? main->GetView(kPictureView) : nullptr) view->SetCel(demoSteps[0].picture);
}

void DemoRoom::StartStep() {
    // Happens once per demonstration, at its first step; the guest then stays in slot 0 for later
    // ones. Saving must come first, because signing in replaces the player's data.
    if (!g_demo.guestSignedIn) {
        SaveDemoPlayer();
        SignInDemoGuest();
        g_demo.guestSignedIn = true;
    }
    Shell* shell = ShellOrNull();
    if (shell && g_demo.step >= 0 && g_demo.step < DEMO_STEPS) {
        const DemoStep& row = demoSteps[g_demo.step];
        shell->GoToGame(row.game, row.variation, false);
    }
    // Set as soon as the game is requested; how long it plays is governed by nextStepTime, which
    // AdvanceDemo's duration already fixed.
    g_demo.stepReady = true;
}

bool DemoRoom::PrepareMenu(kivMenu* menu, int32_t menuId) {
    if (menu && menuId == 100001)
        for (int32_t item : {100007, 100010, 100008, 100009}) menu->RemoveItem(item, 0);
    if (menu && menuId == 100059)
        for (int32_t item : {100062, 100063}) menu->RemoveItem(item, 0);
    // Calls Room's version by name, not that of the direct base CardRoom, after the items are
    // gone.
    return Room::PrepareMenu(menu, menuId);
}

// States 0 and 1 serve both kinds of card. A step ends in state 1 with StartStep, while the title
// goes on through 2 and 3. That path takes 40 + 140 = 180 ticks, more than kTitleTicks, so when
// the cycle returns to the title it is stepReady in state 3 that releases the driver.
void DemoRoomScript::HandleState() {
    DemoRoom* room = GetCurrentDemoRoom();
    switch (GetState()) {
        case 0:
            SetNextStateTicks(1, 40);
            break;
        case 1:
            if (g_demo.step == -1)
                SetNextStateTicks(2, 140);
            else if (room)
                room->StartStep();
            break;
        case 2:
            if (room) room->ShowFirstStepPicture();
            SetNextStateTicks(3, 0);
            break;
        case 3:
            g_demo.stepReady = true;
            break;
        default:
            DEMO_ASSERT("false");
            break;
    }
}

// DemoRoomInterface

const char* DemoRoomInterface::GetName() {
    return GetString("SID_GENERIC_EMPTY");
}

const char* const* DemoRoomInterface::GetResourceArchives() {
    static const char* const none[] = {""};
    return none;
}

MenuItemDefinition* DemoRoomInterface::GetGameMenuEntries() {
    // Static because the caller receives a pointer to the array, which must outlive the call.
    static MenuItemDefinition entries[] = {
        {DEMO_MENU_COMMAND, "SID_DEMO_MODE", -1, 0},
        {-2, "SID_GENERIC_EMPTY", -1, 0},
        {-1, "SID_GENERIC_EMPTY", -1, 0},
    };
    return entries;
}

MenuDefinition* DemoRoomInterface::GetMenuDefinitions() {
    // One menu without items, then the end; item lists end with -1.
    static MenuDefinition menus[2];
    for (MenuDefinition& menu : menus) std::fill(std::begin(menu.m_aItems), std::end(menu.m_aItems), -1);
    menus[0].m_nId = DEMO_MENU_COMMAND;
    menus[1].m_nId = -1;
    return menus;
}

MenuItemDefinition* DemoRoomInterface::GetMenuItemDefinitions() {
    static MenuItemDefinition items[] = {{-1, "SID_GENERIC_EMPTY", -1, 0}};
    return items;
}

// Accepts the command from two menus only and merely files the request; RunDemoDriver does the
// room change later. False reports the command as not taken.
bool DemoRoomInterface::HandleMenuCommand(int command, int menu) {
    if (command != DEMO_MENU_COMMAND || (menu != 100029 && menu != 100030)) return false;
    RequestDemo();
    return true;
}

#undef DEMO_ASSERT
