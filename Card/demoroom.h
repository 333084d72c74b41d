// The self-running demonstration: a guest profile signs in and ten steps each start a game and
// let it play for a while, with the demonstration's own title cards between them, round and
// round until a key or a mouse press; then the player signed in before comes back.
#pragma once

#include <cstdint>
#include <string>

#include "Card/cardroom.h"
#include "kivlib/kivscript.h"
#include "shell/look/picturenumbers.h"
#include "shell/roominterface.h"
#include "shell/roommenus.h"

constexpr int DEMO_ROOM = 32;
constexpr int DEMO_STEPS = 10;
constexpr int32_t DEMO_ROOM_PICTURE = pictures::kDemoTable;
constexpr int32_t DEMO_STEP_PICTURE = pictures::kDemoStepPictures;
constexpr int32_t DEMO_MENU_COMMAND = 3121000;
constexpr const char* DEMO_GUEST_PROFILE = "guest.bin";

class CardRoomShell;

struct DemoStep {
    int32_t game;
    int32_t duration;   // ticks
    int32_t picture;    // cel of the title card shown before the step
    int32_t variation;  // the variation the game starts with; -1 the player's
};

extern const DemoStep demoSteps[DEMO_STEPS];

// The demonstration's own state, kept across its room changes.
struct DemoState {
    int step = -1;  // -1: the title
    bool setUp = false;
    bool stepReady = false;
    bool guestSignedIn = false;
    int32_t nextStepTime = 0;
    std::string rememberedProfile;
};
DemoState& GetDemoState();

void StartDemo();
void StopDemo();
// Ticks until the frame driver acts again: 0 while the current step is still busy.
int AdvanceDemo(CardRoomShell& cards);
void SaveDemoPlayer();
void SignInDemoGuest();
void RestoreDemoPlayer();
// Makes slot 0 the profile at the path; with createMissing a profile that does not exist yet
// is made, named after the file. An existing profile is never written over on a failed read.
bool LoadDemoPlayer(const char* path, bool createMissing);
void SetDemoPlayer(const char* path, int type, int stockFace, const char* faceFile);
// Whether a step's game is in this build; the others are passed over.
bool IsDemoGameAvailable(CardRoomShell& cards, int game);
// The start command: the demonstration runs from the next frame on.
void RequestDemo();
// The frame driver: stops on input, starts and steps through the demonstration.
void RunDemoDriver(CardRoomShell& cards);

class DemoRoom : public CardRoom {
public:
    DemoRoom();
    ~DemoRoom() override;

    void Init() override;
    void OnButtonClicked(int32_t id) override {}
    bool PrepareMenu(kivMenu* menu, int32_t menuId) override;
    bool HasGameMenu() override { return false; }
    bool IsGameOver() override { return true; }
    bool ShowsCharacters() override { return false; }
    virtual bool IsDemoPaused() { return false; }

    void ShowStepPicture();
    void ShowFirstStepPicture();
    // Signs the guest in once, then starts the step's game.
    void StartStep();
};

DemoRoom* GetCurrentDemoRoom();

class DemoRoomScript : public kivScript {
public:
    void HandleState() override;
};

class DemoRoomInterface : public RoomInterface {
public:
    Room* CreateRoom() override { return new DemoRoom; }
    const char* GetName() override;
    const char* GetShortName() const override { return "Demo"; }
    int GetGameRoomId() override { return DEMO_ROOM_PICTURE; }
    const char* const* GetResourceArchives() override;
    int GetMinPlayers() override { return 1; }
    int GetMaxPlayers() override { return 1; }
    bool GetPlayerCountLimits(PlayerCountLimits* limits, int variation) override { return false; }
    int GetGameDataSize() override { return 0; }
    bool ChooseVariation() override { return false; }
    bool HasStatistics() override { return false; }
    bool ShowZeroStatistics(StatisticsDialog* dialog) override { return true; }
    bool FillStatistics(StatisticsDialog* dialog, Player* player) override { return true; }
    MenuItemDefinition* GetGameMenuEntries() override;
    MenuDefinition* GetMenuDefinitions() override;
    MenuItemDefinition* GetMenuItemDefinitions() override;
    // 3121000 from the main menu's or a game's games menu starts the demonstration.
    bool HandleMenuCommand(int command, int menu) override;
};
