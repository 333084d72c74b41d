// The Bridge tutorial and the replay of a hand in the real SDL window on an X server, driven with
// xdotool: the bidding lesson's calls clicked in the bidding box, the first trick of the playing
// lesson clicked card by card, then in a normal hand a replay from the third trick started from
// the review of tricks and ended from the score sheet. Screenshots in the build folder:
// bridge_lesson3_xvfb.tga, bridge_lesson4_xvfb.tga, bridge_review_xvfb.tga, bridge_replay_xvfb.tga
// and bridge_lessons_fullscreen_xvfb.tga. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include "Card/bridge/bridgetutorial.h"
#include "Card/bridge/table/bridgereviewtricksdialog.h"
#include "shell/tutorial.h"
#include "tests/support/program/bridgewindow.h"

namespace bridge_lessons_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_BRIDGE_LESSONS_XVFB_CHILD";
// The tutorial's Next button, in the middle.
constexpr int kNextX = 758;
constexpr int kNextY = 584;

class BridgeLessonsXvfb : public BridgeWindowTest {
protected:
    // Bridge entered from its tutorial entry: the lessons start at once.
    void StartTutorial() {
        CardShellWindowOptions window;
        window.fullScreen = m_nScreenWidth == 800;
        ASSERT_TRUE(m_run.Start(window));
        m_shell = m_run.GetShell();
        Player* human = SignInTestHuman(*m_shell, "Sam");
        human->GetGameSettings()->m_nPace = 0;
        ASSERT_TRUE(m_shell->GoToGame(BRIDGE_GAME_NUMBER, -1, true));
        ASSERT_TRUE(Run([] { return FindOpenBridgeTable() && Table().GetRoom().GetTutorial(); }));
        Xdotool({"search", "--name", m_shell->GetMainPlane()->GetWindow()->GetTitle(), "windowfocus",
                 "--sync", "%1"});
        m_nLeft = (m_nScreenWidth - 800) / 2;
        m_nTop = (m_nScreenHeight - 600) / 2;
        m_tutorial = Table().GetRoom().GetTutorial();
    }
    bool Quiet() { return !Table().GetRoom().HasActiveScript() && !m_shell->IsAnyCharacterTalking(); }
    // Runs the lesson on, clicking Next where a row waits for it, until the condition holds.
    bool RunLessonUntil(const std::function<bool()>& done) {
        const auto waitsForNext = [&] {
            const int32_t* item = m_tutorial->GetCurrentItem();
            return Quiet() && m_tutorial->IsFlashing(TUTORIAL_NEXT) && item &&
                   item[TUTORIAL_ACTION] == TUTORIAL_ACTION_WAIT;
        };
        for (int clicks = 0; clicks < 40; clicks++) {
            if (!Run([&] { return done() || waitsForNext(); }, 120000)) return false;
            if (done()) return true;
            const int row = m_tutorial->GetCurrentRow();
            ClickAt(kNextX, kNextY, 1);
            if (!Run([&] { return m_tutorial->GetCurrentRow() != row; }, 10000)) return false;
        }
        return false;
    }
    void ClickCard(int seat, CardCode card) {
        BridgeCardDisplay* display = Display().GetPlayer(seat)->FindHandCard(card);
        ASSERT_NE(display, nullptr);
        ClickAt(display->GetX() + 6, display->GetY() + 30, 3);
    }

    Tutorial* m_tutorial = nullptr;
};

TEST_F(BridgeLessonsXvfb, TheBiddingLessonByBoxClicksAndAPlayingTrickByCardClicks) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    StartTutorial();
    m_tutorial->GoToTopic(2);
    BridgeCallDialog& box = *Display().GetCallDialog();
    for (int step : {BRIDGE_TUTORIAL_1H_STEP, BRIDGE_TUTORIAL_4H_STEP}) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(RunLessonUntil([&] { return Display().GetTutorialStep() == step && Quiet(); }))
            << "at step " << m_tutorial->GetCurrentParam();
        ASSERT_TRUE(box.IsShown());
        if (step == BRIDGE_TUTORIAL_1H_STEP) Screenshot("bridge_lesson3_xvfb.tga");
        const int calls = State().Live().callCount;
        ClickButton(box.GetCallButton(GetBridgeTutorialExpectedCall(step)));
        ASSERT_TRUE(Run([&] { return State().Live().callCount > calls; }));
        EXPECT_EQ(State().GetPlayerCall(SOUTH, State().GetPlayerCallCount(SOUTH)),
                  GetBridgeTutorialExpectedCall(step));
    }
    ASSERT_TRUE(RunLessonUntil([&] { return m_tutorial->GetCurrentParam() == 46 && Quiet(); }));
    EXPECT_EQ(State().GetContractLevel(), 4);
    EXPECT_EQ(State().GetDeclarer(), SOUTH);

    // The playing lesson: the dummy's ace and South's two of diamonds, each clicked when asked.
    m_tutorial->GoToTopic(3);
    for (int step : {49, 51}) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(RunLessonUntil([&] { return Display().GetTutorialStep() == step && Quiet(); }))
            << "at step " << m_tutorial->GetCurrentParam() << " row " << m_tutorial->GetCurrentRow()
            << " action " << m_tutorial->GetCurrentItem()[TUTORIAL_ACTION] << " north "
            << State().GetPlayerCardPlayed(NORTH) << " east " << State().GetPlayerCardPlayed(EAST)
            << " script " << Table().GetRoom().HasActiveScript() << " talking "
            << m_shell->IsAnyCharacterTalking() << " stopped " << m_tutorial->IsStopped() << " expected "
            << Display().GetTutorialStep();
        const BridgeTutorialPlay* play = FindBridgeTutorialPlay(step);
        ClickCard(play->seat, MakeCard(play->rank, play->suit));
        ASSERT_TRUE(Run([&] { return m_tutorial->GetCurrentParam() >= step; }));
    }
    ASSERT_TRUE(Run([&] { return State().GetTrickNumber() == 2 || State().IsTrickComplete(); }, 60000));
    Screenshot("bridge_lesson4_xvfb.tga");
}

TEST_F(BridgeLessonsXvfb, AReplayFromTheThirdTrickIsStartedAndEnded) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    StartBridge(false, 0);
    BridgeReviewTricksDialog& review = *Display().GetReviewTricksDialog();
    BridgeRubberScoreDialog& sheet = *Display().GetRubberScoreDialog();
    std::vector<uint8_t> finished;
    bool replayed = false;
    // South passes and plays its first legal card; the first played hand is replayed from trick 3.
    for (int moves = 0; moves < 400; moves++) {
        ASSERT_TRUE(Run([] { return SouthMustCall() || HumanMustPlay() || SheetShown(); }, 120000));
        if (SheetShown()) {
            if (State().Live().passedOut) {
                ClickButton(sheet.GetOkButton());
                ASSERT_TRUE(Run([] { return !SheetShown(); }));
                continue;
            }
            if (replayed) break;
            finished.assign(BRIDGE_HAND_STATE_SIZE, 0);
            State().Live().Write(finished.data(), finished.size());
            ClickButton(sheet.GetReviewButton());
            ASSERT_TRUE(Run([&] { return review.IsShown(); }));
            for (int trick = 2; trick <= 3; trick++) {
                ClickButton(review.GetButton(BRIDGE_REVIEW_NEXT));
                ASSERT_TRUE(Run([&] { return review.GetSelectedTrick() == trick; }));
            }
            Screenshot("bridge_review_xvfb.tga");
            ClickButton(review.GetButton(BRIDGE_REVIEW_REPLAY));
            ASSERT_TRUE(Run([] { return Table().GetRoom().IsSaveBlocked(); }));
            EXPECT_EQ(State().GetTrickNumber(), 3);
            EXPECT_TRUE(Display().GetEndReplayButton()->IsVisible());
            replayed = true;
            ASSERT_TRUE(Run([] { return HumanMustPlay(); }, 60000));
            Screenshot("bridge_replay_xvfb.tga");
            continue;
        }
        if (SouthMustCall()) {
            const int before = State().GetPlayerCallCount(SOUTH);
            ClickButton(Display().GetCallDialog()->GetCallButton(BRIDGE_CALL_PASS));
            ASSERT_TRUE(Run([&] { return State().GetPlayerCallCount(SOUTH) == before + 1; }));
            continue;
        }
        const int seat = State().GetNextToPlay();
        const int trick = State().GetTrickNumber();
        const CardCode card = FirstLegal(seat);
        BridgeCardDisplay* display = Display().GetPlayer(seat)->FindHandCard(card);
        ASSERT_NE(display, nullptr);
        ClickAt(display->GetX() + 6, display->GetY() + 30, 1);
        ASSERT_TRUE(Run(
            [&] { return State().GetPlayerCardPlayed(seat) == card || State().GetTrickNumber() != trick; },
            10000));
    }
    ASSERT_TRUE(replayed);
    // The replayed hand's sheet ends the replay: the hand as it was, its review on trick 3.
    ASSERT_TRUE(SheetShown());
    ClickButton(sheet.GetOkButton());
    ASSERT_TRUE(Run([] { return !Table().GetRoom().IsSaveBlocked(); }));
    std::vector<uint8_t> now(BRIDGE_HAND_STATE_SIZE);
    State().Live().Write(now.data(), now.size());
    EXPECT_EQ(now, finished);
    ASSERT_TRUE(Run([&] { return review.IsShown(); }));
    EXPECT_EQ(review.GetSelectedTrick(), 3);
}

// On a screen of the table's size the lessons run full screen.
TEST_F(BridgeLessonsXvfb, TheBiddingLessonFullScreen) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"}, "800x600");
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    m_nScreenWidth = 800;
    m_nScreenHeight = 600;
    StartTutorial();
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    m_tutorial->GoToTopic(2);
    // Naomi counts South's points, pointing at its honours.
    ASSERT_TRUE(RunLessonUntil([&] { return m_tutorial->GetPointerProp(5)->IsVisible(); }));
    Screenshot("bridge_lessons_fullscreen_xvfb.tga");
}

}  // namespace bridge_lessons_xvfb_tests
