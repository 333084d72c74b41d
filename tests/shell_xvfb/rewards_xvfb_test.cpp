// The rewards in the real 800x600 SDL window on an X server, run by the program's own main
// routine with the built archives and rewards switched on: the catalogue is paged, a
// decoration is bought and placed beside the signed-in player's figure through the space
// maker, the checklist and ledger pages are shown, and a bought name plaque replaces the
// seat's; the turn, Place and Done buttons are clicked through the X server. Screenshots are
// written as rewards_*_xvfb.tga in the build folder. Skips where xvfb-run, xwd or xdotool is
// missing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "kivlib/kivbutton.h"
#include "kivlib/kivlistbox.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "shell/character/character.h"
#include "shell/optiondialogs.h"
#include "shell/player.h"
#include "shell/rewards.h"
#include "shell/rewardsdialog.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/shell.h"
#include "shell/shelldialogs.h"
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
    bool played = false;
} g_findings;

void Shoot(const char* name) {
    const int wrong = ShootProbeWindow(kTitle, name);
    if (wrong < 0) return;
    ++g_findings.shots;
    g_findings.wrongPixels += wrong;
}

// A game room with Ann signed in, her figure at the bottom of the table.
class TableRoom : public ProbeScriptRoom {
public:
    void Init() override {
        SeatPlayers();
        // The shell's own dialogs, the space maker among them (the child runs this test alone).
        InstallOptionDialogs();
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
    ~TableRoom() override { delete m_pRewards; }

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
    static SpacemakerDialog* Spacemaker() {
        return dynamic_cast<SpacemakerDialog*>(GetShellDialog(SHELL_DIALOG_SPACEMAKER));
    }
    void Script() override {
        Then([] { return true; },
             [this] {
                 m_pRewards = new RewardsMainDialog(true);
                 m_pRewards->Create();
                 m_pRewards->Center(0, 0);
                 m_pRewards->Open();
                 m_pRewards->DoCommand(REWARDS_PAGE_CATALOG);
             });
        // Five pages on with the catalogue's turn button, a click once the last has turned.
        Then([this] { return m_pRewards->GetButton(2001) && m_pRewards->GetButton(2001)->IsVisible(); },
             [this] {
                 Shoot("rewards_catalog_xvfb");
                 TurnPage();
             });
        for (int i = 1; i < 5; ++i) Then([this] { return CatalogPage() != m_nPage; }, [this] { TurnPage(); });
        Then([this] { return CatalogPage() != m_nPage; },
             [this] {
                 g_findings.pageAfterTurns = CatalogPage();
                 const int item = RewardsCatalogDisplay::GetItemAt(11, 0);
                 g_findings.bought = Ann()->Purchase(item) ? item : 0;
                 g_findings.balanceAfter = Ann()->GetBalance();
                 m_pRewards->GetCatalog()->Show();
             });
        Then([] { return true; },
             [this] {
                 Shoot("rewards_decorations_xvfb");
                 m_pRewards->DoCommand(REWARDS_PAGE_CHECKLIST);
             });
        Then([] { return true; },
             [this] {
                 Shoot("rewards_checklist_xvfb");
                 m_pRewards->DoCommand(REWARDS_PAGE_LEDGER);
             });
        Then([] { return true; },
             [this] {
                 Shoot("rewards_ledger_xvfb");
                 m_pRewards->DoCommand(REWARDS_PAGE_LEDGER);
                 m_pRewards->Close();
                 delete m_pRewards;
                 m_pRewards = nullptr;
                 OpenSpacemakerDialog();
             });
        // The first decoration in the closet chosen, then Place clicked once it may be.
        Then([] { return Spacemaker() && Spacemaker()->IsShown(); },
             [] {
                 kivListBox* closet = Spacemaker()->GetListBox(4);
                 if (closet && closet->GetNumItems() > 0) {
                     closet->SetSelection(0, true);
                     Spacemaker()->OnScrollBoxChanged(4);
                 }
             });
        Then([] { return Spacemaker()->GetButton(7)->IsEnabled(); },
             [] { ProbeClick(Spacemaker()->GetButton(7)); });
        Then([] { return Ann()->spaceMakerData[0].m_bPlaced != 0; },
             [] {
                 g_findings.placed = Ann()->spaceMakerData[0].m_bPlaced;
                 Shoot("rewards_spacemaker_xvfb");
                 ProbeClick(Spacemaker()->GetButton(1));
             });
        Then([] { return Spacemaker() == nullptr; },
             [] {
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
             });
        Then([] { return true; },
             [this] {
                 Character* figure = GetShell()->GetPlayer(0)->m_pCharacter;
                 kivFeature* plaque = figure ? GetShell()->GetCharacterPlaque(figure) : nullptr;
                 g_findings.plaqueView = plaque ? static_cast<kivView*>(plaque)->GetView() : 0;
                 Shoot("rewards_plaque_xvfb");
                 g_findings.played = Played();
             });
    }
    void TurnPage() {
        m_nPage = CatalogPage();
        ProbeClick(m_pRewards->GetButton(2001));
    }
    static int CatalogPage() { return GetShell()->GetPlayer(0)->GetGameSettings()->m_nCatalogPage; }

    int m_nPage = 0;
    RewardsMainDialog* m_pRewards = nullptr;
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
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) {
        for (const char* name :
             {"catalog", "decorations", "checklist", "ledger", "spacemaker", "room", "plaque"})
            EXPECT_TRUE(fs::exists(ProbeBuildFolder() + "/rewards_" + name + "_xvfb.tga")) << name;
        return;
    }

    g_findings = {};
    RunProbeProgram("rewards", MakeProbeShell);

    EXPECT_TRUE(g_findings.played) << "the player's part was not played to its end";
    EXPECT_EQ(g_findings.shots, 7);
    EXPECT_EQ(g_findings.wrongPixels, 0) << "the window shows the frame buffer";
    EXPECT_EQ(g_findings.pageAfterTurns, 11);
    EXPECT_EQ(g_findings.bought, 10028);
    EXPECT_EQ(g_findings.placed, 1);
    EXPECT_TRUE(g_findings.partShown);
    EXPECT_EQ(g_findings.plaqueView, 2600716);
}

}  // namespace rewards_xvfb_tests
