// The pond: the kind a new pass takes, fish that shy away from the pointer while the human
// must fish, a pond that empties when the stock does and moves once a beat; and a
// book of the opening round.
#include "Card/gofish/gofishpond.h"

#include <gtest/gtest.h>

#include <vector>

#include "kivlib/platform/framebuffer.h"
#include "shell/character/character.h"
#include "shell/character/characterscript.h"
#include "shell/character/plaque.h"
#include "tests/Card/gofish/gofishroomfixture.h"
#include "tests/support/testplatform.h"

namespace gofishpond_tests {

using dravo_test::Headless;
using gofish_test::GoFishRoomTest;

TEST(GoFishPondPool, ANewPassTakesTheStrictlyRarestSpeedElseAnyKind) {
    struct Case {
        int slow, medium, fast;
        GoFishFishPool pool;
    };
    const Case cases[] = {
        {5, 0, 0, GOFISH_POOL_ANY}, {4, 0, 1, GOFISH_POOL_MEDIUM}, {4, 1, 0, GOFISH_POOL_FAST},
        {3, 1, 1, GOFISH_POOL_ANY}, {1, 2, 2, GOFISH_POOL_SLOW},   {2, 2, 1, GOFISH_POOL_FAST},
        {0, 0, 0, GOFISH_POOL_ANY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.slow) + " " + std::to_string(c.medium) + " " + std::to_string(c.fast));
        EXPECT_EQ(PickFishPool(c.slow, c.medium, c.fast), c.pool);
    }
    for (int draw = 0; draw < 50; draw++) {
        EXPECT_EQ(GetFishSpeedClass(PickFishKind(GOFISH_POOL_SLOW)), 0);
        EXPECT_EQ(GetFishSpeedClass(PickFishKind(GOFISH_POOL_MEDIUM)), 1);
        EXPECT_EQ(GetFishSpeedClass(PickFishKind(GOFISH_POOL_FAST)), 2);
    }
}

class GoFishPondTest : public GoFishRoomTest {
protected:
    // The human must fish; the flow is held so that only the fish move.
    GoFishFishScript* HoldFishing() {
        StartGoFish(0);
        EXPECT_TRUE(RunUntil([this] { return HumanMustChoose(); }, 60000));
        OpenGoFishRoom()->GetScript()->SetNextStateTicks(1, -1);
        OpenGoFishRoom()->GetScript()->ClearTimer();
        OpenGoFishState()->SetCurrentPlayer(0);
        OpenGoFishState()->SetGoFishGameStage(GOFISH_GS_GO_FISH, true);
        GoFishFish* fish = OpenGoFishDisplay()->GetFish(2);
        GoFishFishScript* script = fish->GetFishScript();
        script->StartPass(16, 1);
        fish->SetPosition(300, fish->GetY());
        return script;
    }
    void PointAt(int x, int y) { Send(plat::WindowMessage::MouseMove, x, y, false); }
};

TEST_F(GoFishPondTest, AFishHeadingAtThePointerTurnsWithin75PixelsAndCalmsPast100) {
    GoFishFishScript* script = HoldFishing();
    GoFishFish* fish = OpenGoFishDisplay()->GetFish(2);
    const int x = fish->GetX(), y = fish->GetY();
    const int hw = fish->GetWidth() / 2, hh = fish->GetHeight() / 2;
    ASSERT_GT(hw, 0);
    // 80 pixels ahead: no turn.
    PointAt(x + hw + 80, y + hh);
    script->ChangeState(2);
    EXPECT_NE(script->GetNextState(), 3);
    // 60 pixels ahead: it is excited and turns away.
    fish->SetPosition(x, y);
    PointAt(x + hw + 60, y + hh);
    script->ChangeState(2);
    EXPECT_TRUE(script->IsExcited());
    EXPECT_EQ(script->GetNextState(), 3);
    // Far away, it calms down.
    PointAt(x + 250, y + hh);
    script->ChangeState(2);
    EXPECT_FALSE(script->IsExcited());
}

TEST_F(GoFishPondTest, WithTheStockEmptyNoPassStartsAndTheFishLeaveAtTheEdge) {
    GoFishFishScript* script = HoldFishing();
    GoFishFish* fish = OpenGoFishDisplay()->GetFish(2);
    OpenGoFishState()->SetStockPosition(GOFISH_STOCK_SIZE);
    // At the right edge, at the eighth step, it leaves instead of turning.
    fish->SetPosition(600, fish->GetY());
    for (int step = 0; step < 8; step++) script->ChangeState(2);
    EXPECT_TRUE(fish->IsLeaving());
    EXPECT_EQ(script->GetDirection(), 1);
    // A new pass starts nothing.
    fish->SetPosition(900, fish->GetY());
    script->SetNextStateTicks(1, -1);
    script->ChangeState(1);
    EXPECT_EQ(fish->GetX(), 900);
    EXPECT_EQ(script->GetNextState(), 1);
}

// While the human thinks, the fish, the crab and the bubbles move together on the fish's beat:
// only the first step at or after a beat's tick moves anything in the pond, so that the pond
// wakes the frame loop 10 times a second and not at every tick. The faces' blinks and the
// plaque's flash join those steps too: no frame draws between two beats but a character's idle
// animation, which keeps its own ticks.
TEST_F(GoFishRoomTest, WhileThePlayerThinksThePondMovesOnceABeat) {
    StartGoFish(0);
    ASSERT_TRUE(RunUntil([this] { return HumanMustChoose(); }, 60000));
    GoFishDisplay& display = *OpenGoFishDisplay();
    Character* characters[GOFISH_NUM_PLAYERS] = {};
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++) {
        characters[seat] = m_shell->GetPlayerCharacter(seat);
        ASSERT_NE(characters[seat], nullptr);
    }
    const auto animating = [&](int seat) {
        const kivScript* script = characters[seat]->GetPortraitPart()->GetScript();
        return script &&
               (script->GetState() == CS_ANIMATION_START || script->GetState() == CS_ANIMATION_FRAMES);
    };
    // The pond's parts, then each seat's face and plaque.
    enum Part { kFish, kCrab, kBubble, kFace, kPlaque = kFace + GOFISH_NUM_PLAYERS, kParts };
    const auto snapshot = [&] {
        std::vector<std::vector<int>> parts(kParts);
        const auto add = [&](int part, kivView* view) {
            parts[part].insert(parts[part].end(), {view->GetX(), view->GetY(), view->GetView(),
                                                   view->GetCel(), view->IsHidden() ? 1 : 0});
        };
        for (int f = 0; f < GOFISH_POND_FISH; f++) add(kFish, display.GetFish(f));
        add(kCrab, display.GetCrab());
        for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++) {
            add(kBubble, display.GetPlayer(seat)->GetBubble());
            add(kFace + seat, characters[seat]->GetPortraitPart());
            add(kFace + seat, characters[seat]->GetExpressionPart());
            add(kPlaque, characters[seat]->GetPlaque());
        }
        return parts;
    };
    // What the turn's start draws is over in a second.
    const uint64_t settled = Headless().m_clock.Milliseconds() + 1000;
    while (Headless().m_clock.Milliseconds() < settled) Step();
    auto last = snapshot();
    int moves[kParts] = {}, offBeat[kParts] = {}, steps = 0, pondSteps = 0, drawnOffBeat = 0;
    int64_t lastStep = m_shell->GetStepCount();
    int32_t lastTick = m_shell->GetGameTime();
    uint32_t lastPresented = g_nPresentedArea;
    m_onFrame = [&] {
        const int64_t ran = m_shell->GetStepCount() - lastStep;
        if (ran == 0) return;
        const int32_t tick = m_shell->GetGameTime();
        const int32_t before = ran == 1 ? lastTick : tick - 1;
        lastStep += ran;
        lastTick = tick;
        steps += static_cast<int>(ran);
        const bool onBeat = before < tick / kGoFishFishBeat * kGoFishFishBeat;
        bool anyAnimating = false;
        for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++) anyAnimating = anyAnimating || animating(seat);
        if (g_nPresentedArea != lastPresented && !onBeat && !anyAnimating) drawnOffBeat++;
        lastPresented = g_nPresentedArea;
        const auto now = snapshot();
        bool moved = false;
        for (int part = 0; part < kParts; part++) {
            if (now[part] == last[part]) continue;
            moves[part]++;
            const bool excused = part >= kFace && part < kPlaque && animating(part - kFace);
            if (!onBeat && !excused) offBeat[part]++;
            moved = part < kFace || moved;
        }
        last = now;
        if (moved) pondSteps++;
    };
    const uint64_t end = Headless().m_clock.Milliseconds() + 30000;
    while (Headless().m_clock.Milliseconds() < end) Step();
    m_onFrame = nullptr;
    ASSERT_TRUE(HumanMustChoose()) << Where();
    EXPECT_GT(moves[kFish], 100);
    EXPECT_GT(moves[kCrab], 0);
    EXPECT_GT(moves[kBubble], 0);
    int faceMoves = 0;
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++) faceMoves += moves[kFace + seat];
    EXPECT_GT(faceMoves, 0);
    EXPECT_GT(moves[kPlaque], 0);
    for (int part = 0; part < kParts; part++) EXPECT_EQ(offBeat[part], 0) << "part " << part;
    EXPECT_EQ(drawnOffBeat, 0);
    // At most one step of the pond's a beat, over the 30 s.
    EXPECT_LE(pondSteps, 30 * 60 / kGoFishFishBeat + 1) << steps << " steps";
}

TEST_F(GoFishRoomTest, ABookOfTheOpeningRoundLeavesTheStageAlone) {
    StartGoFish(0);
    ASSERT_TRUE(RunUntil([this] { return HumanMustChoose(); }, 60000));
    GoFishState& state = *OpenGoFishState();
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++) state.SetBookCount(seat, 0);
    const CardCode hand1[] = {MakeCard(KING, CLUBS), MakeCard(KING, DIAMONDS), MakeCard(KING, HEARTS),
                              MakeCard(KING, SPADES), MakeCard(TWO, CLUBS)};
    for (int i = 0; i < GOFISH_MAX_HAND_SIZE; i++) state.SetHandCard(1, i, i < 5 ? hand1[i] : EMPTY_CARD);
    state.SetTurnCount(2);
    state.SetCurrentPlayer(1);
    state.SetGoFishGameStage(GOFISH_GS_CHECKING_BOOKS, true);
    OpenGoFishRoom()->CueRoomScript(0);
    int stageAfterBook = -1;
    m_onFrame = [&] {
        if (stageAfterBook < 0 && state.GetBookCount(1) == 1) stageAfterBook = state.GetGoFishGameStage();
    };
    ASSERT_TRUE(RunUntil([&] { return stageAfterBook >= 0; }, 3000)) << Where();
    m_onFrame = nullptr;
    EXPECT_EQ(stageAfterBook, GOFISH_GS_CHECKING_BOOKS);
}

}  // namespace gofishpond_tests
