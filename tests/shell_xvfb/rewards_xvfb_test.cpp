// The rewards in the real 800x600 SDL window on an X server, run by the program's own main
// routine with the built archives and rewards switched on: the catalogue is paged, a
// decoration is bought and placed beside the signed-in player's figure through the space
// maker, the checklist and ledger pages are shown, and a bought name plaque replaces the
// seat's. Screenshots are written as rewards_*_xvfb.tga in the build folder. Skips where
// xvfb-run or xwd is missing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "kivlib/kivlistbox.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "shell/character/character.h"
#include "shell/player.h"
#include "shell/rewards.h"
#include "shell/rewardsdialog.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/shell.h"
#include "shell/spacemakerdialog.h"
#include "tests/support/program/probeprogram.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

namespace rewards_xvfb_tests {

using namespace dravo_test;
namespace fs = std::filesystem;

const char* kChildMarker = "DRAVO_REWARDS_XVFB_CHILD";
const char* kTitle = "Rewards probe";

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
    const int wrong = ShootProbeWindow(kTitle, name);
    if (wrong < 0) return;
    ++g_findings.shots;
    g_findings.wrongPixels += wrong;
}

// A game room with Ann signed in, her figure at the bottom of the table.
class TableRoom : public ProbeRoom {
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

private:
    static void SeatPlayers() {
        Player* ann = SeatAnn([](Player*) {});
        ann->rewards->CreateFiles();
        ann->Load("user0.log");
        // A little history for the ledger and the checklist.
        for (int id : {1, 2, 2, 4, 5, 1}) GetShell()->AwardReward(0, id);
        ann->rewards->rewBalance += 2000;
    }
    static Rewards* Ann() { return GetShell()->GetPlayer(0)->rewards; }
    void Tick(int frame) override {
        switch (frame) {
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

    RewardsMainDialog* m_pRewards = nullptr;
    SpacemakerDialog* m_pSpacemaker = nullptr;
};

// Six triggers with the Hearts texts, ids 1 to 6.
class TableGame : public ProbeGame<TableRoom> {
public:
    TableGame() : ProbeGame("Hearts") {}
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

// Rewards on, and the Hearts texts for the triggers.
class RewardsShell : public ProbeShell {
public:
    explicit RewardsShell(RoomInterface& game) : ProbeShell(kTitle, game) {}
    bool AreRewardsEnabled() override { return true; }
    const int* GetStringResources() override {
        static const int tables[] = {3103000, 3100000, 0};
        return tables;
    }
};

Shell* MakeProbeShell() {
    static TableGame game;
    RegisterProbeGame();
    return new RewardsShell(game);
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
            EXPECT_TRUE(fs::exists(ProbeBuildFolder() + "/rewards_" + name + "_xvfb.tga")) << name;
        return;
    }

    g_findings = {};
    RunProbeProgram("rewards", MakeProbeShell);

    EXPECT_EQ(g_findings.shots, 7);
    EXPECT_EQ(g_findings.wrongPixels, 0) << "the window shows the frame buffer";
    EXPECT_EQ(g_findings.pageAfterTurns, 11);
    EXPECT_EQ(g_findings.bought, 10028);
    EXPECT_EQ(g_findings.placed, 1);
    EXPECT_TRUE(g_findings.partShown);
    EXPECT_EQ(g_findings.plaqueView, 2600716);
}

}  // namespace rewards_xvfb_tests
