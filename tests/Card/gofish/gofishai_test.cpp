// The computer player's memory, its choice of request and fish, and its remarks.
#include <gtest/gtest.h>

#include <set>

#include "kivlib/platform/random.h"
#include "tests/Card/gofish/gofishtesttable.h"
#include "tests/support/apptestfixture.h"

namespace gofishai_tests {

using namespace gofish_test;

class GoFishAITest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        // Seat 1, a computer, is to move; the other three hold cards.
        t.SetHand(0, "2C 4D 6H");
        t.SetHand(2, "10C JD QH KS");
        t.SetHand(3, "3S 5S");
    }
    void Seed(int32_t seed) { m_app.GetRandom()->SetSeed(seed); }

    Table t;
    GoFishState& state = t.state;
    GoFishAI& ai = t.ai;
};

TEST_F(GoFishAITest, SkillOneTrustsAnAskForFourTurns) {
    t.SetHand(1, "7C");
    state.SetTurnCount(10);
    t.RecordAsk(3, 2, SEVEN);  // seat 2 asked seat 3 for sevens
    EXPECT_EQ(ai.GetMemory(2, SEVEN), 10);
    EXPECT_EQ(ai.GetMemory(3, SEVEN), -1);
    for (int32_t seed : {1, 2, 3, 4}) {
        Seed(seed);
        state.SetTurnCount(13);
        t.ChooseRequest();
        EXPECT_EQ(state.GetChosenPlayer(), 2) << seed;
        EXPECT_EQ(state.GetChosenCardIndex(), 0);
        // Expired at turn 14: the seat nobody knows anything about (value 4) is asked instead.
        state.SetTurnCount(14);
        t.ChooseRequest();
        EXPECT_EQ(state.GetChosenPlayer(), 0) << seed;
    }
    EXPECT_EQ(CountInLog("*** MoveValue = 6: Pick Rank 7 (index 0) from player 2.  publicCards = 10\n"), 4);
    EXPECT_EQ(GoFishAI::GetMemoryWindow(2), 9);
    EXPECT_EQ(GoFishAI::GetMemoryWindow(3), 100);
    EXPECT_EQ(GoFishAI::GetMemoryWindow(7), 100);
}

TEST_F(GoFishAITest, SkillThreeCountsTheCardsDrawnSinceASeatHadNone) {
    state.SetSkill(3);
    t.SetHand(1, "9C");
    t.SetHand(0, "");
    state.SetTurnCount(20);
    t.RecordAsk(3, 2, NINE);  // seat 3 gave its nines away
    ai.NoteFishDraw(3);
    ai.NoteFishDraw(3);
    EXPECT_EQ(ai.GetMemory(3, NINE), -3);
    EXPECT_EQ(ai.GetMemory(2, NINE), 20);
    state.SetTurnCount(21);
    t.RecordAsk(2, 1, NINE);  // seat 1 asked for nines: the table knows it holds them
    EXPECT_EQ(ai.GetMemory(2, NINE), -1);
    for (int32_t seed : {1, 2, 3, 4}) {
        Seed(seed);
        t.ChooseRequest();
        EXPECT_EQ(state.GetChosenPlayer(), 3) << seed;  // gap 2, value 5
    }
    // A seat nothing is known about has its whole hand as the gap: four beats two.
    t.SetHand(0, "2C 4D 6H 8S");
    for (int32_t seed : {1, 2, 3, 4}) {
        Seed(seed);
        t.ChooseRequest();
        EXPECT_EQ(state.GetChosenPlayer(), 0) << seed;
    }
    // At skill 1 the gap counts for nothing: the seat without memory gets value 4.
    state.SetSkill(1);
    t.SetHand(0, "");
    t.ChooseRequest();
    EXPECT_EQ(CountInLog("*** MoveValue = 3: Pick Rank 9 (index 0) from player 3.  publicCards = -3\n"), 1);
}

TEST_F(GoFishAITest, EqualValuesGoToTheLastCandidateExamined) {
    t.SetHand(1, "3C 3D 3H 8S");
    const int opponents[3] = {0, 2, 3};
    for (int32_t seed = 1; seed <= 12; seed++) {
        Seed(seed);
        const int start = RandomInt(3);
        const int cardStart = RandomInt(4);
        // Nothing is known, so every request values 4; the last examined card is the last one
        // whose rank differs from the card examined before it.
        int lastRank = 0, lastIndex = -1;
        for (int j = 0; j < 4; j++) {
            const int index = (j + cardStart) % 4;
            const int rank = GetRank(state.GetHandCard(1, index));
            if (rank != lastRank) lastIndex = index;
            lastRank = rank;
        }
        Seed(seed);
        t.ChooseRequest();
        EXPECT_EQ(state.GetChosenPlayer(), opponents[(start + 2) % 3]) << seed;
        EXPECT_EQ(state.GetChosenCardIndex(), lastIndex) << seed;
    }
}

TEST_F(GoFishAITest, WhenNothingScoresARandomOpponentIsAsked) {
    t.SetHand(1, "5C");
    for (int seat : {0, 2, 3}) t.RecordAsk(seat, 1, FIVE);  // everyone said "Go Fish"
    std::set<int> asked;
    Seed(5);
    for (int n = 0; n < 40; n++) {
        t.ChooseRequest();
        EXPECT_EQ(state.GetChosenCardIndex(), 0);
        asked.insert(state.GetChosenPlayer());
    }
    EXPECT_EQ(asked, (std::set<int>{0, 2, 3}));
    // Seats without cards are never asked.
    t.SetHand(2, "");
    t.SetHand(3, "");
    t.ChooseRequest();
    EXPECT_EQ(state.GetChosenPlayer(), 0);
}

TEST_F(GoFishAITest, TheChoiceIgnoresWhatTheOtherHandsHold) {
    t.SetHand(1, "4C 4H 9D JS");
    t.RecordAsk(2, 0, JACK);
    state.SetTurnCount(12);
    Seed(77);
    t.ChooseRequest();
    const int seat = state.GetChosenPlayer();
    const int index = state.GetChosenCardIndex();
    // Other cards of the same counts: the same request.
    t.SetHand(0, "4D JD 4S");
    t.SetHand(2, "JC 9S 9H 4S");
    t.SetHand(3, "AH AS");
    Seed(77);
    t.ChooseRequest();
    EXPECT_EQ(state.GetChosenPlayer(), seat);
    EXPECT_EQ(state.GetChosenCardIndex(), index);
}

TEST_F(GoFishAITest, MemoryEntriesStayWithinEightBits) {
    state.SetTurnCount(300);
    t.RecordAsk(-1, 2, SEVEN);
    EXPECT_EQ(ai.GetMemory(2, SEVEN), 127);
    t.RecordAsk(2, 3, SEVEN);
    for (int n = 0; n < 300; n++) ai.NoteFishDraw(2);
    EXPECT_EQ(ai.GetMemory(2, SEVEN), -128);
    ai.NoteBook(SEVEN);
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++) EXPECT_EQ(ai.GetMemory(seat, SEVEN), -1);
    ai.NoteBook(1);
    t.RecordAsk(0, 1, 15);
    EXPECT_EQ(CountAsserts("rank >= TWO && rank <= ACEHIGH"), 2);
    // A new hand forgets everything.
    state.NewHand();
    EXPECT_EQ(ai.GetMemory(0, SEVEN), 0);
}

TEST_F(GoFishAITest, ChooseFishPrefersTheMiddleOfThePond) {
    FakeRoom& room = t.room;
    room.m_fishCatchable[0] = room.m_fishCatchable[2] = false;
    room.m_fishX[3] = 300;
    for (int32_t seed = 1; seed <= 8; seed++) {
        Seed(seed);
        EXPECT_EQ(ai.ChooseFish(), 3) << seed;
    }
    room.m_fishCatchable[1] = room.m_fishCatchable[3] = false;
    EXPECT_EQ(ai.ChooseFish(), 4);
    // Nothing catchable: any fish still visible.
    room.m_fishCatchable[4] = false;
    for (int f = 0; f < 5; f++) room.m_fishHidden[f] = f != 2;
    EXPECT_EQ(ai.ChooseFish(), 2);
    room.m_fishHidden[2] = true;
    EXPECT_EQ(ai.ChooseFish(), -1);
    EXPECT_EQ(CountAsserts("fish"), 1);
}

TEST_F(GoFishAITest, WithoutSpeechTheScriptIsCuedAfterTheDelay) {
    NotedScript script;
    state.SetChosenPlayer(2);
    t.game.SpeakLine(GOFISH_LINE_HAND_OVER, 2, &script, 75);
    EXPECT_EQ(script.m_nCues, 1);
    EXPECT_EQ(script.m_nLastTicks, 75);
    EXPECT_TRUE(t.room.m_lines.empty());
    t.game.SpeakLine(GOFISH_LINE_GO_FISH, 0, nullptr, 0);  // no script: nothing to cue
}

TEST_F(GoFishAITest, RemarksBySpeakerAndSituation) {
    t.room.m_bSpeechOn = true;
    NotedScript script;
    t.SetHand(1, "AC 2D");
    state.SetChosenPlayer(2);
    state.SetChosenCardIndex(0);
    t.game.SpeakLine(GOFISH_LINE_REQUEST, 0, &script, 0);
    t.game.SpeakLine(GOFISH_LINE_HAND_OVER, 3, &script, 0);
    state.SetChosenPlayer(0);
    t.game.SpeakLine(GOFISH_LINE_ASKING, 0, &script, 0);
    t.game.SpeakLine(GOFISH_LINE_HAND_OVER, 1, &script, 0);  // a human hands over in silence
    ASSERT_EQ(t.room.m_lines.size(), 3u);
    EXPECT_EQ(t.room.m_lines[0].m_nSpeaker, 1);
    EXPECT_EQ(t.room.m_lines[0].m_nSituation, 4072);
    EXPECT_EQ(t.room.m_lines[1].m_nSpeaker, 2);
    EXPECT_EQ(t.room.m_lines[1].m_nSituation, 4076);
    EXPECT_EQ(t.room.m_lines[2].m_nSituation, 1068);
    EXPECT_EQ(script.m_nCues, 1);  // only for the silent one: SayLine cues the others

    // The human fished the asked rank: a computer seat comments.
    state.SetCurrentPlayer(0);
    t.game.SpeakLine(GOFISH_LINE_FISHED_RANK, 0, nullptr, 0);
    EXPECT_GE(t.room.m_lines.back().m_nSpeaker, 1);
    EXPECT_EQ(t.room.m_lines.back().m_nGeneralSituation, 1064);
    EXPECT_EQ(t.room.m_lines.back().m_dGeneralChance, 1.0f);

    // Game over in a tie between two computers.
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++) t.SetHand(seat, "");
    state.Live().m_aSeats[2].m_nBooks = 5;
    state.Live().m_aSeats[3].m_nBooks = 5;
    state.Live().m_aSeats[0].m_nBooks = 3;
    t.game.SpeakLine(GOFISH_LINE_GAME_OVER, 0, nullptr, 0);
    EXPECT_EQ(t.room.m_lines.back().m_nSpeaker, 2);
    EXPECT_EQ(t.room.m_lines.back().m_nGeneralSituation, 1126);
    // A book at game over: no remark.
    const size_t lines = t.room.m_lines.size();
    t.game.SpeakLine(GOFISH_LINE_BOOK, 0, &script, 9);
    EXPECT_EQ(t.room.m_lines.size(), lines);
    EXPECT_EQ(script.m_nLastTicks, 9);
}

}  // namespace gofishai_tests
