// The rewards in the real 800x600 SDL window on an X server, run by the program's own main
// routine with the built archives and rewards switched on: the catalogue is paged, a
// decoration is bought and placed beside the signed-in player's figure through the space
// maker, the checklist and ledger pages are shown, and a bought name plaque replaces the
// seat's. Screenshots are written as rewards_*_xvfb.tga in the build folder. Skips where
// xvfb-run or xwd is missing.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kivlib/kivlistbox.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/sdl/sdlplatform.h"
#include "kivlib/platform/userfolder.h"
#include "kivlib/platform/window.h"
#include "shell/appmain.h"
#include "shell/character/character.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "shell/rewards.h"
#include "shell/rewardsdialog.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/shell.h"
#include "shell/spacemakerdialog.h"
#include "tests/support/bytes.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

namespace {

using namespace dravo_test;
namespace fs = std::filesystem;

const char* kChildMarker = "DRAVO_REWARDS_XVFB_CHILD";
const char* kTitle = "Rewards probe";

std::string BuildFolder() {
    return fs::path(DRAVO_TOOLS_DIR).parent_path().string();
}

struct Findings {
    int shots = 0;
    int wrongPixels = 0;
    int pageAfterTurns = 0;
    int bought = 0;
    int32_t balanceAfter = 0;
    int placed = 0;
    bool partShown = false;
    int plaqueView = 0;
    std::string firstCellName;
} g_findings;

void Shoot(const char* name) {
    kivPlane* main = KIVshell->GetMainPlane();
    VWindow* window = main->GetWindow();
    main->Redraw();
    window->FlushDirtyRects();
    XwdImage image;
    const std::string xwd = BuildFolder() + "/" + name + ".xwd";
    if (!ReadWindow(kTitle, xwd, image) || image.width < 800 || image.height < 600) {
        ADD_FAILURE() << "no picture of the window for " << name;
        return;
    }
    fs::remove(xwd);
    WriteTga(BuildFolder() + "/" + name + ".tga", image.width, image.height, image.rgb);
    ++g_findings.shots;
    FrameBuffer* fb = window->GetFrameBuffer();
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            if (image.rgb[size_t(y) * size_t(image.width) + size_t(x)] != (fb->GetPixelRow(y)[x] & 0xFFFFFF))
                ++g_findings.wrongPixels;
}

// A game room with Ann signed in, her figure at the bottom of the table.
class TableRoom : public Room {
public:
    void Init() override {
        SeatPlayers();
        Room::Init();
        kivPlane* main = KIVshell->GetMainPlane();
        main->SetBackgroundColor(30, 98, 58);
        Player* ann = GetShell()->GetPlayer(0);
        ann->CreateCharacter(-1, main, true, false, false);
        if (ann->m_pCharacter) {
            ann->m_pCharacter->SetPosition(360, 380);
            ann->m_pCharacter->Show(true, 0);
        }
    }
    ~TableRoom() override {
        delete m_pRewards;
        delete m_pSpacemaker;
    }
    void Doit() override {
        Room::Doit();
        Tick();
    }
    void ModalDoit() override { Tick(); }

private:
    static void SeatPlayers() {
        Shell* shell = GetShell();
        for (int slot = 1; slot < 4; ++slot) shell->GetPlayer(slot)->Initialize(slot, PLAYER_EMPTY);
        Player* ann = shell->GetPlayer(0);
        ann->Initialize(0, PLAYER_HUMAN);
        std::snprintf(ann->GetGameSettings()->m_szName, 52, "Ann");
        const std::vector<uint8_t> profile = ann->Serialize();
        if (std::FILE* file = std::fopen("user0.log", "wb")) {
            std::fwrite(profile.data(), 1, profile.size(), file);
            std::fclose(file);
        }
        std::snprintf(ann->m_szFileName, sizeof ann->m_szFileName, "user0.log");
        ann->rewards->CreateFiles();
        ann->Load("user0.log");
        // A little history for the ledger and the checklist.
        for (int id : {1, 2, 2, 4, 5, 1}) shell->AwardReward(0, id);
        ann->rewards->rewBalance += 2000;
    }
    static Rewards* Ann() { return GetShell()->GetPlayer(0)->rewards; }
    void Tick() {
        ++m_nFrame;
        switch (m_nFrame) {
            case 10:
                m_pRewards = new RewardsMainDialog(true);
                m_pRewards->Create();
                m_pRewards->Center(0, 0);
                m_pRewards->Open();
                m_pRewards->DoCommand(REWARDS_PAGE_CATALOG);
                break;
            case 14:
                Shoot("rewards_catalog_xvfb");
                for (int i = 0; i < 5; ++i) m_pRewards->OnButtonClicked(2001);
                g_findings.pageAfterTurns = GetShell()->GetPlayer(0)->GetGameSettings()->m_nCatalogPage;
                break;
            case 18: {
                const int item = RewardsCatalogDisplay::GetItemAt(11, 0);
                g_findings.bought = Ann()->Purchase(item) ? item : 0;
                g_findings.balanceAfter = Ann()->GetBalance();
                m_pRewards->GetCatalog()->Show();
                break;
            }
            case 20:
                Shoot("rewards_decorations_xvfb");
                m_pRewards->DoCommand(REWARDS_PAGE_CHECKLIST);
                break;
            case 24:
                Shoot("rewards_checklist_xvfb");
                m_pRewards->DoCommand(REWARDS_PAGE_LEDGER);
                break;
            case 28:
                Shoot("rewards_ledger_xvfb");
                m_pRewards->DoCommand(REWARDS_PAGE_LEDGER);
                m_pRewards->Close();
                delete m_pRewards;
                m_pRewards = nullptr;
                break;
            case 32: {
                m_pSpacemaker = new SpacemakerDialog;
                m_pSpacemaker->Init();
                m_pSpacemaker->Center(0, 0);
                m_pSpacemaker->Show();
                kivListBox* closet = m_pSpacemaker->GetListBox(4);
                if (closet && closet->GetNumItems() > 0) {
                    closet->SetSelection(0, true);
                    m_pSpacemaker->OnScrollBoxChanged(4);
                    m_pSpacemaker->OnButtonClicked(7);
                }
                g_findings.placed = Ann()->spaceMakerData[0].m_bPlaced;
                break;
            }
            case 36:
                Shoot("rewards_spacemaker_xvfb");
                m_pSpacemaker->OnButtonClicked(1);
                delete m_pSpacemaker;
                m_pSpacemaker = nullptr;
                break;
            case 40: {
                Character* figure = GetShell()->GetPlayer(0)->m_pCharacter;
                CharacterPart* part = figure ? figure->FindDecorationPart(0) : nullptr;
                g_findings.partShown = part && part->IsVisible();
                Shoot("rewards_room_xvfb");
                // The large name plaque, bought and placed, takes the place of the room's plaque.
                Ann()->rewBalance += 10000;
                if (Ann()->Purchase(10164)) {
                    Ann()->spaceMakerData[Ann()->GetDecorationCount() - 1].m_bPlaced = 1;
                    Ann()->SaveDecorations();
                }
                break;
            }
            case 42: {
                Character* figure = GetShell()->GetPlayer(0)->m_pCharacter;
                kivFeature* plaque = figure ? GetShell()->GetCharacterPlaque(figure) : nullptr;
                g_findings.plaqueView = plaque ? static_cast<kivView*>(plaque)->GetView() : 0;
                Shoot("rewards_plaque_xvfb");
                break;
            }
            case 44:
                GetShell()->GoToRoom(SHELL_ROOM_LEAVING, false);
                break;
            default:
                break;
        }
    }

    int m_nFrame = 0;
    RewardsMainDialog* m_pRewards = nullptr;
    SpacemakerDialog* m_pSpacemaker = nullptr;
};

// Six triggers with the Hearts texts, ids 1 to 6.
class TableGame : public RoomInterface {
public:
    Room* CreateRoom() override { return new TableRoom; }
    const char* GetName() override { return "Hearts"; }
    const char* GetShortName() const override { return "heart"; }
    const char* const* GetResourceArchives() override {
        static const char* const none[] = {""};
        return none;
    }
    int GetMinPlayers() override { return 4; }
    int GetMaxPlayers() override { return 4; }
    bool GetPlayerCountLimits(PlayerCountLimits* limits, int variation) override {
        if (!limits) return false;
        *limits = {4, 4, 4, 1, 1, 3, 3};
        return true;
    }
    int GetGameDataSize() override { return 4; }
    bool ChooseVariation() override { return false; }
    int GetRewardValue(int trigger) override { return trigger >= 1 && trigger <= 6 ? 100 * trigger : 0; }
    int GetRewardTriggerCount() override { return 6; }
    bool GetRewardTrigger(int trigger, RewardTrigger* out) override {
        if (trigger < 1 || trigger > 6) return false;
        *out = RewardTrigger();
        out->m_nId = trigger;
        std::snprintf(out->m_szNameKey, sizeof out->m_szNameKey, "SID_HEARTS_REWARDS_TRIGGERNAME%d", trigger);
        std::snprintf(out->m_szDescKey, sizeof out->m_szDescKey, "SID_HEARTS_REWARDS_TRIGGERDESC%d", trigger);
        out->m_nBaseValue = 100 * trigger;
        return true;
    }
};

class ProbeShell : public Shell {
public:
    ProbeShell() : Shell(800, 600) {}
    bool AreRewardsEnabled() override { return true; }
    int GetNumberOfGames() override { return 1; }
    RoomInterface* GetRoomInterface(int game) override { return game == 0 ? &m_game : nullptr; }
    Room* CreateRoom(int room) override { return room == 0 ? m_game.CreateRoom() : Shell::CreateRoom(room); }
    int GetFirstRoom() override { return 0; }
    bool WantsSingleInstance() override { return false; }
    bool UsesWindowTitleFormat() override { return false; }
    const char* GetAppTitle() override { return kTitle; }
    const char* GetArchiveName() override { return "Dravo Card Games.pod"; }
    const char* GetIniFileName() override { return "Probe.ini"; }
    const int* GetStringResources() override {
        static const int tables[] = {3103000, 3100000, 0};
        return tables;
    }
    const char* const* GetArchiveFolders() override {
        static const char* const folders[] = {DRAVO_PROGRAM_DIR "/", ""};
        return folders;
    }
    void CreateSoundManager() override {}
    int GetNumAICharacters() override { return 10; }
    int GetAICharacterId(int n) override { return n >= 0 && n < 10 ? n : -1; }
    TableGame m_game;
};

Shell* MakeProbeShell() {
    ResetGameDataRegistry();
    GameDataEntry entry;
    entry.nGame = 0;
    entry.nDataSize = 4;
    RegisterGameData(entry);
    return new ProbeShell;
}

TEST(RewardsXvfb, TheCatalogueIsPagedAndADecorationIsBoughtAndPlaced) {
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "built without the resource archives";
#endif
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run or xwd is missing";
    if (where == XvfbWhere::Parent) {
        for (const char* name :
             {"catalog", "decorations", "checklist", "ledger", "spacemaker", "room", "plaque"})
            EXPECT_TRUE(fs::exists(BuildFolder() + "/rewards_" + name + "_xvfb.tga")) << name;
        return;
    }

    dravo_test::TempDir data;
    setenv("XDG_DATA_HOME", data.Str().c_str(), 1);
    data.Write(std::string(GetUserDataFolderName()) + "/Probe.ini", "[Settings]\nFullScreen=0\n");
    signal(SIGCHLD, SIG_DFL);
    std::unique_ptr<plat::Platform> platform = plat::CreateSdlPlatform();
    char program[] = "rewards";
    char* argv[] = {program, nullptr};
    g_findings = {};
    AppMain(1, argv, *platform, MakeProbeShell);
    ResetGameDataRegistry();

    EXPECT_EQ(g_findings.shots, 7);
    EXPECT_EQ(g_findings.wrongPixels, 0) << "the window shows the frame buffer";
    EXPECT_EQ(g_findings.pageAfterTurns, 11);
    EXPECT_EQ(g_findings.bought, 10028);
    EXPECT_EQ(g_findings.placed, 1);
    EXPECT_TRUE(g_findings.partShown);
    EXPECT_EQ(g_findings.plaqueView, 2600716);
}

}  // namespace
