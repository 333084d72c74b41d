// The Rummy 500 computer player: which pick it takes (a zero rating only for the top card, and
// only without an obligation it cannot meet), the discard it keeps and throws, when it passes,
// the search's best sequence within its limits, its remarks, and choices that do not change
// when the cards it cannot see are shuffled.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "Card/rummy500/rummyai.h"
#include "Card/rummy500/rummygame.h"
#include "Card/rummy500/rummystate.h"
#include "tests/Card/rummy500/rummytesttable.h"
#include "tests/support/apptestfixture.h"

namespace rummyai_tests {

using namespace rummy_test;

class RummyAITest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        hooks.state = &state;
        hooks.game = &game;
        state.Init();
    }
    void SetOption(uint8_t RummyGameData::*field, uint8_t value) {
        RummyGameData data = hooks.Options();
        data.*field = value;
        hooks.SetOptions(data);
    }
    // The computer (seat 1) to play on this position.
    int Pick(const char* hand, const char* pile, std::vector<const char*> melds = {}) {
        SetPosition(state, 0, "2H", hand, pile, melds, 1);
        ai.LoadPosition();
        return ai.ChooseDiscardToTake();
    }
    // The stock's cards go to the human's hand.
    void EmptyStock() {
        RummyStateBlock& b = state.Block();
        for (int i = 0; i < RUMMY_PILE_SIZE && b.m_aStock[i] != EMPTY_CARD; i++)
            AddCard(state.Player(0).m_aHand, RUMMY_FULL_HAND_SIZE, b.m_aStock[i]);
        ClearCards(b.m_aStock, RUMMY_PILE_SIZE);
    }

    TestHooks hooks;
    RummyState state{&hooks};
    RummyAI ai{state};
    RummyGame game{&state, &ai, &hooks};
};

TEST_F(RummyAITest, AZeroRatingTakesTheTopOnlyWithoutAnObligationItCannotMeet) {
    // Nothing melds either way: the top card without an obligation, not one thrown away itself.
    SetOption(&RummyGameData::m_bTopDiscardMustMeld, 0);
    EXPECT_EQ(Pick("2C 7D 9S KH", "4H 8C"), 1);
    SetPosition(state, 0, "2H", "2C 7D 9S KH", "4H 8C", {}, 1);
    SetCards(state.Player(1).m_aDiscarded, RUMMY_FULL_HAND_SIZE, "8C");
    ai.LoadPosition();
    EXPECT_EQ(ai.ChooseDiscardToTake(), -1);
    // With the obligation the top card must meld, and here it cannot.
    SetOption(&RummyGameData::m_bTopDiscardMustMeld, 1);
    EXPECT_EQ(Pick("2C 7D 9S KH", "4H 8C"), -1);
    // A top card that melds is taken.
    EXPECT_EQ(Pick("2C 7D 9S KH 8D 8S", "4H 8C"), 1);
}

TEST_F(RummyAITest, ADeepPickIsTakenForTheMostPoints) {
    EXPECT_EQ(Pick("5C 5H 2S 9D", "5D QS 7C"), 0);
    // Three queens beat three fives; the deeper pick that brings both beats either.
    EXPECT_EQ(Pick("5C QC QH 2S", "5D QS 7C"), 1);
    EXPECT_EQ(Pick("5C 5H QC QH 2S", "5D QS 7C"), 0);
}

TEST_F(RummyAITest, TheStarterIsNeverDiscardedAndAcesAndKingsAreKept) {
    SetPosition(state, 0, "2H", "AS KD 3C 9H", "7C", {}, 1);
    ai.LoadPosition();
    EXPECT_EQ(ai.ChooseDiscard(), CardOf("3C"));
    state.Player(1).m_nDiscardStarter = CardOf("3C");
    ai.LoadPosition();
    EXPECT_EQ(ai.ChooseDiscard(), CardOf("9H"));
    // A card whose rank lies in the pile is kept longer.
    SetPosition(state, 0, "2H", "4S 9H", "4C 10D", {}, 1);
    ai.LoadPosition();
    EXPECT_EQ(ai.RateDiscard(CardOf("4S")), 2 - 5);
    EXPECT_EQ(ai.ChooseDiscard(), CardOf("9H"));
}

TEST_F(RummyAITest, ThePassOnlyWhenItMust) {
    // The stock empty and no pick worth taking: the computer passes.
    SetPosition(state, 0, "2H", "2C 7D 9S KH", "4H 8C", {}, 1);
    EmptyStock();
    state.Block().m_bThinkPauseDone = 1;
    game.Advance();
    EXPECT_TRUE(state.Player(1).m_bHasPassed);
    // A pick worth taking is taken even on an empty stock.
    SetPosition(state, 0, "2H", "5C 5H 2S 9D", "5D QS 7C", {}, 1);
    EmptyStock();
    state.Block().m_bThinkPauseDone = 1;
    game.Advance();
    EXPECT_FALSE(state.Player(1).m_bHasPassed);
    EXPECT_EQ(state.Player(1).m_nDiscardStarter, CardOf("5D"));
    // The pass rule: no draw at all on an empty stock.
    SetOption(&RummyGameData::m_bPassOnEmptyStock, 1);
    SetPosition(state, 0, "2H", "5C 5H 2S 9D", "5D QS 7C", {}, 1);
    EmptyStock();
    state.Block().m_bThinkPauseDone = 1;
    game.Advance();
    EXPECT_TRUE(state.Player(1).m_bHasPassed);
    // With cards in the stock it draws.
    SetPosition(state, 0, "2H", "2C 7D 9S KH", "4H 8C", {}, 1);
    state.Block().m_bThinkPauseDone = 1;
    hooks.animations.clear();
    game.Advance();
    EXPECT_EQ(hooks.animations, std::vector<std::string>{"stock 1"});
}

TEST_F(RummyAITest, TheSearchFindsTheBestSequenceWithinItsLimits) {
    SetPosition(state, 0, "2H", "7H 8H 9H 9C 9D", "4C", {}, 1);
    ai.LoadPosition();
    ai.ResetSearch();
    EXPECT_EQ(ai.SearchMelds(0, state.Player(1).m_aHand, 0), 27);
    // With the starter: only sequences that lay it count.
    ai.ResetSearch();
    EXPECT_EQ(ai.SearchMeldsWithStarter(0, state.Player(1).m_aHand, 0, CardOf("7H")), 24);
    // Lay-offs on the table's melds, the ace high on a run to the king.
    SetPosition(state, 0, "2H", "AH 9S", "4C", {"10H JH QH KH"}, 1);
    ai.LoadPosition();
    ai.ResetSearch();
    EXPECT_EQ(ai.SearchMelds(0, state.Player(1).m_aHand, 0), 15);

    // Twenty-six cards of two suits: the sequence stops at its limits and every move plays.
    SetPosition(state, 0, "2H",
                "2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC AC 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD AD", "4H", {},
                1);
    state.Player(1).m_bHasDrawn = 1;
    ai.LoadPosition();
    ai.ResetSearch();
    ai.SearchMelds(0, state.Player(1).m_aHand, 0);
    const RummyMoveList best = ai.GetBestMoves();
    EXPECT_LE(best.m_nNumMoves, RUMMY_RECORDED_MOVES);
    EXPECT_GT(best.m_nNumMoves, 10);
    for (int i = 0; i < best.m_nNumMoves; i++) state.PlayMove(best, i);
    EXPECT_TRUE(state.AreMeldsValid());
    // The search counts A-2-3 found from the two or the three as 20, the scoring as 6.
    EXPECT_GT(state.Player(1).m_nTotal, 100);
}

TEST_F(RummyAITest, RemarksOnTheGamesEvents) {
    const struct {
        int event, seat, line;
    } cases[] = {
        {RUMMY_EVENT_PASS, 1, 1084},     {RUMMY_EVENT_PASS, 0, -1},
        {RUMMY_EVENT_HAND_WON, 0, 1164}, {RUMMY_EVENT_HAND_WON, 1, 1088},
        {RUMMY_EVENT_GAME_WON, 0, 1167}, {RUMMY_EVENT_GAME_WON, 1, 1091},
        {RUMMY_EVENT_BIG_MOVE, 0, 1061}, {RUMMY_EVENT_BIG_MOVE, 1, 1060},
        {RUMMY_EVENT_HAND_WON, -1, -1},  {4, 1, -1},
    };
    for (const auto& c : cases) {
        LineRequest line;
        const bool said = ai.ChooseLine(c.event, c.seat, line);
        EXPECT_EQ(said, c.line != -1) << c.event << " " << c.seat;
        if (!said) continue;
        EXPECT_EQ(line.m_nSpeaker, 1);
        EXPECT_EQ(line.m_nSituation >= 0 ? line.m_nSituation : line.m_nGeneralSituation, c.line);
    }
    LineRequest aces;
    ASSERT_TRUE(ai.ChooseLine(RUMMY_EVENT_THREE_ACES, 0, aces));
    EXPECT_TRUE(aces.m_nSituation == 1025 || aces.m_nSituation == 1026);

    // A move worth more than 10 points is remarked on, one of 10 or less is not.
    SetPosition(state, 0, "2C 3C 4C 4D 4H 4S", "9D", "7H", {}, 0);
    state.DrawFromStock(0);
    CardCode run[RUMMY_MELD_SIZE];
    SetCards(run, RUMMY_MELD_SIZE, "2C 3C 4C");
    state.AddMeld(run);
    EXPECT_EQ(state.Block().m_nPendingEvent, RUMMY_EVENT_NONE);
    CardCode set[RUMMY_MELD_SIZE];
    SetCards(set, RUMMY_MELD_SIZE, "4D 4H 4S");
    state.AddMeld(set);
    EXPECT_EQ(state.Block().m_nPendingEvent, RUMMY_EVENT_BIG_MOVE);
    EXPECT_EQ(state.Block().m_nEventPlayer, 0);
}

// The pick, the best sequence after it and the discard the computer would choose.
struct Choices {
    int pick = -1;
    std::vector<CardCode> moves;
    CardCode discard = EMPTY_CARD;
    bool operator==(const Choices&) const = default;
};

TEST_F(RummyAITest, ChoicesStayTheSameWhenTheUnseenCardsAreShuffled) {
    std::mt19937 random(77);
    int picks = 0;
    for (int position = 0; position < 60; position++) {
        RandomPosition(state, random);
        RummyStateBlock& b = state.Block();
        b.m_nCurrentPlayer = 1;
        // Some of the human's cards were seen arriving from the pile.
        for (int i = 0; i < 3 && state.Player(0).m_aHand[i] != EMPTY_CARD; i += 2)
            AddCard(state.Player(0).m_aKnownCards, RUMMY_FULL_HAND_SIZE, state.Player(0).m_aHand[i]);
        const auto choose = [&] {
            Choices c;
            ai.LoadPosition();
            c.pick = ai.ChooseDiscardToTake();
            ai.ResetSearch();
            ai.SearchMelds(0, state.Player(1).m_aHand, 0);
            for (int i = 0; i < ai.GetBestMoves().m_nNumMoves; i++)
                c.moves.push_back(ai.GetBestMoves().m_aMoves[i].m_nCard);
            c.discard = ai.ChooseDiscard();
            return c;
        };
        const Choices before = choose();
        if (before.pick >= 0) picks++;
        // The human's unseen cards and the stock, dealt again in another order.
        std::vector<CardCode> unseen;
        RummyPlayerRecord& human = state.Player(0);
        std::vector<int> slots;
        for (int i = 0; i < RUMMY_FULL_HAND_SIZE && human.m_aHand[i] != EMPTY_CARD; i++)
            if (!HasCard(human.m_aKnownCards, RUMMY_FULL_HAND_SIZE, human.m_aHand[i])) {
                unseen.push_back(human.m_aHand[i]);
                slots.push_back(i);
            }
        const int stock = state.CountStock();
        for (int i = 0; i < stock; i++) unseen.push_back(b.m_aStock[i]);
        std::shuffle(unseen.begin(), unseen.end(), random);
        size_t next = 0;
        for (int slot : slots) human.m_aHand[slot] = unseen[next++];
        for (int i = 0; i < stock; i++) b.m_aStock[i] = unseen[next++];
        ASSERT_TRUE(RummyStateBlock::IsUsable(b));
        EXPECT_TRUE(choose() == before) << "position " << position;
    }
    EXPECT_GT(picks, 5);
}

}  // namespace rummyai_tests
