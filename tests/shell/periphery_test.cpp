// The shell's periphery driven through a running shell: the credits and intro movie rooms, the
// high-score tables of a game that keeps them, rewards and web pages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivscript.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/window.h"
#include "shell/creditsroom.h"
#include "shell/highscoreview.h"
#include "shell/intromovieroom.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/shell.h"
#include "tests/support/apptestfixture.h"
#include "tests/support/framestep.h"
#include "tests/support/shell/stubgame.h"

namespace periphery_tests {

using dravo_test::Headless;

// A game that keeps two categories of high scores, lower is better, and has two reward triggers.
class ScoringGame : public dravo_test::StubGame {
public:
    ScoringGame() : StubGame("Fake Patience") {
        m_nMinPlayers = 1;
        m_nMaxPlayers = 4;
        MakeRooms<Room>();
    }

    bool HasHighScores() override { return true; }
    bool ShowsHighScoresTag() override { return true; }
    int GetHighScoreCategoryCount() override { return 2; }
    const char* GetHighScoreFileKey() override { return "fakehs"; }
    int GetHighScoreCategory(int) override { return 1; }
    int GetDefaultHighScore(int category, int place) override { return 100 + 10 * place; }
    bool IsBetterScore(int a, int b) override { return a <= b; }
    int GetHighScore(int slot) override { return slot < int(m_scores.size()) ? m_scores[slot] : -1; }

    int GetRewardTriggerCount() override { return 2; }
    bool GetRewardTrigger(int trigger, RewardTrigger* out) override {
        if (trigger != 7 && trigger != 8) return false;
        *out = RewardTrigger{};
        out->m_nId = trigger;
        std::strcpy(out->m_szNameKey, trigger == 7 ? "SID_FAKE_SEVEN" : "SID_FAKE_EIGHT");
        out->m_nBaseValue = 75;
        return true;
    }
    int GetRewardValue(int trigger) override { return 75; }
    bool GetRewardTier(int* tier) override {
        *tier = 1;
        return true;
    }

    std::vector<int> m_scores;
};

class PeripheryShell : public dravo_test::StubShell<ScoringGame> {
public:
    void CreateSoundManager() override { ++m_nSoundManagers; }
    const char* GetTitleFormat() override { return "%s - %s"; }
    // The card shell's credits.
    int GetCreditsBackground() override { return 3101100; }
    int GetCreditsPicture() override { return 3101101; }
    IntPair GetCreditsTextOrigin() override { return {0, 300}; }
    IntPair GetCreditsTextEnd() override { return {0, 605}; }
    int GetCreditsScrollStep() override { return 1; }
    int GetCreditsScrollTicks() override { return 5; }
    bool AreRewardsEnabled() override { return m_bRewards; }
    bool RecordReward(int slot, int id) override {
        m_rewards.push_back(id);
        return true;
    }

    int m_nSoundManagers = 0;
    bool m_bRewards = true;
    std::vector<int> m_rewards;
};

class PeripheryTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        Headless().m_display.Reset();
        g_bWindowHasBeenActive = true;
    }
    void TearDown() override {
        delete m_shell;
        g_bWindowHasBeenActive = false;
        Headless().m_display.Reset();
        AppSandboxTest::TearDown();
    }
    void Start(const std::string& settings = "") {
        WriteSettings(settings);
        m_shell = new PeripheryShell;
        m_shell->Init();
        Step();
    }
    // One step of the frame loop, at the tick it comes due.
    void Step() { dravo_test::RunToNextStep(m_shell); }
    void Enter(int room) {
        m_shell->GoToRoom(room, false);
        Step();
    }
    void Send(int type) {
        kivEvent event;
        event.m_nType = type;
        event.m_pPlane = m_shell->GetMainPlane();
        m_shell->GetCurrentRoom()->HandleEvent(event);
        m_bClaimed = event.m_bClaimed;
    }
    Room* CurrentRoom() { return m_shell->GetCurrentRoom(); }

    PeripheryShell* m_shell = nullptr;
    bool m_bClaimed = false;
};

TEST_F(PeripheryTest, CreditsScrollPastTheTopAndComeBackFromBelow) {
    Start();
    Enter(SHELL_ROOM_CREDITS);
    ASSERT_NE(dynamic_cast<CreditsRoom*>(CurrentRoom()), nullptr);
    EXPECT_EQ(CurrentRoom()->GetPicture(), 3101100);
    const std::string title = pApp->m_poWindow->GetTitle();
    EXPECT_NE(title.find("SID_SHELL_CREDITS"), std::string::npos) << title;
    kivView* credits = m_shell->GetMainPlane()->GetView(0);
    ASSERT_NE(credits, nullptr);
    EXPECT_EQ(credits->GetView(), 3101101);
    // The picture is 400 pixels tall here.
    credits->SetSize(800, 400);

    // One pixel every 5 ticks from 300 until the picture has left the top, then from 605.
    std::vector<int> ys;
    std::vector<int> times;
    for (int frame = 0; frame < 5000 && (ys.empty() || ys.back() != 604); ++frame) {
        Step();
        if (!credits->IsHidden() && (ys.empty() || credits->GetY() != ys.back())) {
            ys.push_back(credits->GetY());
            times.push_back(m_shell->GetGameTime());
        }
    }
    ASSERT_EQ(ys.size(), 703u);
    EXPECT_EQ(ys.front(), 300);
    const size_t top = 300 + 400;  // index of -400, the last place before the restart
    EXPECT_EQ(ys[top], -400);
    EXPECT_EQ(ys[top + 1], 605);
    EXPECT_EQ(ys[top + 2], 604);
    for (size_t i = 1; i < ys.size(); ++i) EXPECT_EQ(times[i] - times[i - 1], 5) << i;
    EXPECT_EQ(credits->GetX(), 0);

    // A press stays; a release or a key goes to the first room.
    Send(EVENT_MOUSE_DOWN);
    EXPECT_FALSE(m_bClaimed);
    EXPECT_EQ(m_shell->GetNewRoomNum(), -1);
    Send(EVENT_MOUSE_UP);
    EXPECT_TRUE(m_bClaimed);
    EXPECT_EQ(m_shell->GetNewRoomNum(), 1000);
    Step();
    EXPECT_EQ(std::string(pApp->m_poWindow->GetTitle()).find("SID_SHELL_CREDITS"), std::string::npos);
}

TEST_F(PeripheryTest, IntroRoomSkipsEveryMovieAndGoesToTheConfiguredRoom) {
    struct Case {
        const char* settings;
        int room;
    };
    // A room that is no screen, or the movies again, gives the first room.
    const Case cases[] = {
        {"", 1000}, {"Room=1002\n", 1002}, {"Room=0\n", 0}, {"Room=1001\n", 1000}, {"Room=4242\n", 1000}};
    for (const Case& c : cases) {
        const char* settings = c.settings;
        Start(settings);
        const int managers = m_shell->m_nSoundManagers;
        Enter(SHELL_ROOM_INTRO_MOVIE);
        ASSERT_NE(dynamic_cast<IntroMovieRoom*>(CurrentRoom()), nullptr);
        Send(EVENT_KEY);
        EXPECT_TRUE(g_bSkipMovie);
        EXPECT_FALSE(m_bClaimed);  // nothing else sees it
        for (int frame = 0; frame < 20 && dynamic_cast<IntroMovieRoom*>(CurrentRoom()); ++frame) Step();
        EXPECT_EQ(m_shell->GetCurrentRoomNum(), c.room) << settings;
        EXPECT_EQ(m_shell->m_nSoundManagers, managers + 1) << "sound starts after the movies";
        EXPECT_EQ(CountInLog("Could not find movie"),
                  2);  // the maker's and the intro; no device for the first
        delete m_shell;
        m_shell = nullptr;
        ResetDebugLogForTests();
    }
}

TEST_F(PeripheryTest, ResultsEnterTheTableAndTheViewShowsThem) {
    Start();
    // Entering the game seats its players: the results' players are seated after.
    Enter(0);
    for (int slot = 0; slot < 2; ++slot) {
        Player* player = m_shell->GetPlayer(slot);
        player->Initialize(slot, PLAYER_HUMAN);
        std::snprintf(player->GetGameSettings()->m_szName, 52, "Player%d", slot);
    }
    ASSERT_TRUE(m_shell->IsGameRoom(-1));
    EXPECT_TRUE(CurrentRoom()->ShowHighScoresTag(true));
    ASSERT_NE(CurrentRoom()->GetHighScoresTag(), nullptr);
    EXPECT_STRNE(CurrentRoom()->GetHighScoresTag()->GetText(), "");

    // Lower is better: 105 enters at place 1, then 95 at place 0 pushes it to 2.
    m_shell->m_game.m_scores = {105, 95};
    m_shell->RecordHighScore();
    EXPECT_EQ(m_shell->GetLatestHighScorePosition(0), 2);
    EXPECT_EQ(m_shell->GetLatestHighScorePosition(1), 0);
    EXPECT_EQ(m_root.Read("user/data/fakehs.hs").size(), 2u * kHighScoreCategorySize);
    HighScoreEntry best[3];
    ASSERT_TRUE(m_shell->ReadHighScores(best, 3));
    EXPECT_STREQ(best[0].szName, "Player1");
    EXPECT_EQ(best[0].nScore, 95);
    EXPECT_EQ(best[1].nScore, 100);
    EXPECT_STREQ(best[2].szName, "Player0");
    EXPECT_EQ(best[2].nKind, HIGHSCORE_STOCK_FACE);
    EXPECT_STREQ(CurrentRoom()->GetHighScoresTag()->GetText(), "Player1   95");

    // The view shows every row; a press ends it and is claimed.
    CurrentRoom()->ShowHighScoresView(false, 0);
    ASSERT_NE(g_poHighScoresDialog, nullptr);
    EXPECT_STREQ(g_poHighScoresDialog->GetEntry(2).szName, "Player0");
    Send(EVENT_MOUSE_DOWN);
    EXPECT_TRUE(m_bClaimed);
    EXPECT_EQ(g_poHighScoresDialog, nullptr);

    // Leaving the room forgets the latest positions.
    Enter(SHELL_ROOM_MAIN_MENU);
    EXPECT_EQ(m_shell->GetLatestHighScorePosition(1), -1);
}

TEST_F(PeripheryTest, AttractModeShowsTheTableInStagesAndAgain) {
    Start();
    Enter(0);
    CurrentRoom()->SetScript(new kivScript);
    CurrentRoom()->SetHighScoresAttractMode(true, 0);
    ASSERT_TRUE(CurrentRoom()->IsHighScoresAttractMode());
    // Steps until the table is shown or gone; the game time it changed at.
    auto runUntilShown = [&](bool shown) {
        for (int step = 0; step < 2000 && (g_poHighScoresDialog != nullptr) != shown; ++step) Step();
        return m_shell->GetGameTime();
    };
    const int begin = m_shell->GetGameTime();
    const int shown = runUntilShown(true);
    EXPECT_NEAR(shown - begin, 60, 1);  // the first delay
    // Stages 90 ticks apart, then held ten seconds; again five seconds later.
    EXPECT_EQ(runUntilShown(false), shown + 3 * 90 + 600);
    EXPECT_EQ(runUntilShown(true), shown + 3 * 90 + 600 + 300);
    ASSERT_NE(g_poHighScoresDialog, nullptr);
    // A press ends the showing and the attract mode.
    Send(EVENT_MOUSE_DOWN);
    EXPECT_EQ(g_poHighScoresDialog, nullptr);
    EXPECT_FALSE(CurrentRoom()->IsHighScoresAttractMode());
    EXPECT_EQ(CurrentRoom()->GetScript()->GetScript(), nullptr);
}

TEST_F(PeripheryTest, RewardsAreScaledAndAwardedOnlyToHumans) {
    Start();
    Enter(0);
    m_shell->GetPlayer(0)->Initialize(0, PLAYER_HUMAN);
    m_shell->GetPlayer(1)->Initialize(1, PLAYER_COMPUTER);
    EXPECT_EQ(m_shell->CountGameRewards(), 2);
    EXPECT_EQ(m_shell->GetRewardTriggerRarity(7), 75);
    EXPECT_EQ(m_shell->GetRewardValue(7, false), 20);
    EXPECT_STREQ(m_shell->GetRewardName(8), "SID_FAKE_EIGHT");
    EXPECT_EQ(m_shell->GetRewardValue(9, false), 0);  // no game owns it
    EXPECT_EQ(m_shell->GetRewardTriggerRarity(10000), -1);
    EXPECT_EQ(m_shell->GetRewardValue(10000, true), -65);  // a background bought for its price
    EXPECT_STREQ(m_shell->GetRewardCategoryName(10030, true), "SID_SHELL_REWARDS_PURCHASE_DECOR");
    EXPECT_EQ(m_shell->CountRewardKinds(), 6);

    m_shell->AwardReward(0, 7);
    m_shell->AwardReward(1, 8);  // a computer earns nothing
    EXPECT_EQ(m_shell->m_rewards, std::vector<int>{7});
    EXPECT_EQ(CountInLog("REWARD GIVEN: Game Fake Patience, Reward #7, Value = DB 20"), 1);
    m_shell->m_bRewards = false;
    m_shell->AwardReward(0, 7);
    EXPECT_EQ(m_shell->m_rewards.size(), 1u);

    char text[32];
    m_shell->FormatCurrency(text, sizeof text, 1234, true);
    EXPECT_STREQ(text, "$1,234.00");
}

TEST_F(PeripheryTest, WebPagesCarryTheProductIdentAndOnlyWebAddressesOpen) {
    Start();
    auto& urls = Headless().m_process.m_urls;
    urls.clear();
    Headless().m_boxes.Clear();
    m_shell->OpenWebPage("https://example.org/play");
    m_shell->OpenWebPage("");
    m_shell->OpenWebPage(nullptr);
    m_shell->OpenWebPage("file:///etc/passwd");
    m_shell->OpenWebPage("javascript:alert(1)");
    m_shell->RunProgram("http://example.org/more");
    m_shell->RunProgram("/bin/sh");
    EXPECT_EQ(urls, (std::vector<std::string>{"https://example.org/play#2000", "http://example.org/more"}));
    urls.clear();
    EXPECT_TRUE(Headless().m_boxes.GetShown().empty()) << "refused addresses say nothing";

    // Without a browser the player is told, once per attempt.
    Headless().m_process.m_bSucceed = false;
    m_shell->OpenWebPage("https://example.org/play");
    Headless().m_process.m_bSucceed = true;
    ASSERT_EQ(Headless().m_boxes.GetShown().size(), 1u);
    EXPECT_NE(Headless().m_boxes.GetShown()[0].text.find("https://example.org/play#2000"), std::string::npos);
    urls.clear();
}

}  // namespace periphery_tests
