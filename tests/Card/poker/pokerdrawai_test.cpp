// The draw computer player: its win chance against all-in opponents and an opener, the monster
// plan, the pot-odds fold, the stand-pat quads, and decisions blind to hidden cards.
#include <gtest/gtest.h>

#include "Card/cardselfplay.h"
#include "Card/poker/ai/pokerdrawai.h"
#include "tests/Card/poker/pokergametest.h"

namespace pokerdrawai_tests {

using poker_test::PokerGameTest;

// Puts chosen cards in seat 1 of a three-seat table and asks the draw player for its decision,
// often hundreds of times. Random choices are seeded first, so shares such as one in eight can be
// checked against a tolerance and still repeat from run to run. SeatOneHolds builds the table and
// Decide asks for one action, while each test sets the pot and turn that it needs. The last test
// deals real hands on the shared fixture instead and covers lowball as well.
class PokerDrawAITest : public PokerGameTest {
protected:
    // Three seats in a limit hand; seat 1, the computer to act, holds these cards.
    void SeatOneHolds(const std::string& cards) {
        // The table comes first, because the moods, cards and pot positions below are set on its
        // players.
        SetUpTable(3);
        for (int seat = 0; seat < 3; ++seat) {
            game.GetPlayer(seat)->SetPotPlayerIndex(seat);
            game.GetPlayer(seat)->SetPlayMood(0);
        }
        // A set strategy and mood 0 for every seat leave the cards and the betting as what varies
        // between tests.
        game.GetPlayer(1)->SetDrawStrategy(1);
        GiveCards(1, cards);
        GiveCards(0, "2C 7D 9H JS 4C");
        GiveCards(2, "3C 8D TH QS 5C");
        game.thePot.Initialize(3);
        game.SetCurrentPlayer(1);
    }
    int Decide(bool beforeDraw) {
        // Zeroes the seat's entry before every call, so that repeated decisions do not start from
        // what the previous one left there.
        game.flow.ai.shRoundPrepared[1] = 0;
        return ChooseDrawAction(game, beforeDraw, 3, 3, 1);
    }
};

TEST_F(PokerDrawAITest, AllInOpponentsLeaveTheChanceAtTheHandFactor) {
    SeatOneHolds("TC TD 4H 8S 2D");
    game.GetPlayer(0)->SetPlayerStatus(PokerPlayer::ALLIN);
    game.GetPlayer(2)->SetPlayerStatus(PokerPlayer::ALLIN);
    DrawAIMemory& m = game.flow.ai;
    // The estimate is called directly here, so the memory it reads is filled in by hand.
    m.shPlayedHandIndex[1] = 13;
    // With both opponents all-in the result is the factor itself; 1.3 also comes back unchanged,
    // so the estimate is not capped at 1.
    for (double factor : {1.0, 1.3}) {
        m.dblHandFactor[1] = factor;
        EXPECT_DOUBLE_EQ(EstimateDrawHighWinChance(game, true, 3), factor);
    }
}

TEST_F(PokerDrawAITest, DecisionTable) {
    SeedSelfPlayRandom(3);
    struct Case {
        const char* what;
        const char* cards;
        bool afterDraw;  // seat 0 opened before the draw and bets now
        bool facingBet;
    };
    // Plan 6 (a straight flush) never folds; a pair of fives after the draw against an opener
    // has no chance, so V is 0 and the pot odds fold it every time.
    const Case cases[] = {{"straight flush facing a bet", "5H 6H 7H 8H 9H", false, true},
                          {"pair against an opener", "5C 5D 9S KH 2D", true, true}};
    for (const Case& c : cases) {
        SeatOneHolds(c.cards);
        // Counts the returned action codes, where index 0 is a fold.
        int actions[5] = {};
        for (int i = 0; i < 400; ++i) {
            // A new round for each try clears the previous bet, so seat 1 faces the same 100 every
            // time.
            game.thePot.StartBettingRound(0, 3);
            game.GetPlayer(0)->bBettingFlag = c.afterDraw ? 1 : 0;
            game.GetPlayer(0)->nDiscardCount = 1;
            game.SetCurrentPlayer(0);
            game.flow.bAfterDraw = c.afterDraw;
            if (c.facingBet) BetAction(game, false, 100);
            // Refills the bettor: at 100 a try, 5000 would be used up after 50 of the 400 tries.
            game.GetPlayer(0)->SetBankroll(5000);
            game.SetCurrentPlayer(1);
            ++actions[Decide(!c.afterDraw)];
        }
        if (c.afterDraw) {
            EXPECT_EQ(actions[0], 400) << c.what;
        } else {
            EXPECT_EQ(actions[0], 0) << c.what;
        }
    }
}

TEST_F(PokerDrawAITest, AMonsterChecksOneTimeInEightWhileOthersHaveNotChecked) {
    SeedSelfPlayRandom(5);
    SeatOneHolds("5H 6H 7H 8H 9H");
    int checks = 0;
    const int runs = 2000;
    for (int i = 0; i < runs; ++i) {
        // The round starts at seat 1, so nobody has checked or bet when it decides.
        game.thePot.StartBettingRound(1, 3);
        const int action = Decide(true);
        EXPECT_TRUE(action == 1 || action == 2) << action;
        checks += action == 1;
    }
    // Action 1 is the check. About 250 of the 2000 tries should check, and the tolerance allows
    // 200 to 300, more than three standard deviations either way.
    EXPECT_NEAR(checks / double(runs), 0.125, 0.025);
}

TEST_F(PokerDrawAITest, FourOfAKindStandsPatHalfTheTime) {
    SeedSelfPlayRandom(9);
    // The king is at position 4, so when one card is thrown it must be flag 4; any other would
    // break up the four sevens.
    SeatOneHolds("7C 7D 7H 7S KD");
    int pat = 0;
    const int runs = 2000;
    for (int i = 0; i < runs; ++i) {
        uint8_t flags[5] = {};
        ChooseDrawDiscardsForSeat(game, flags, 3);
        const int discards = flags[0] + flags[1] + flags[2] + flags[3] + flags[4];
        ASSERT_TRUE(discards == 0 || (discards == 1 && flags[4] == 1)) << discards;
        pat += discards == 0;
    }
    // The share is expected at 1000 of 2000 tries, with 920 to 1080 allowed.
    EXPECT_NEAR(pat / double(runs), 0.5, 0.04);
    // An all-in seat has no betting left to mislead anyone in, and the style comes back as -1.
    game.GetPlayer(1)->SetPlayerStatus(PokerPlayer::ALLIN);
    EXPECT_EQ(ChooseDrawHighDiscardStyle(game), -1);
}

// Decides twice from the same memory and random seed, with the other hands swapped in between, so
// a different answer could only come from looking at hidden cards.
TEST_F(PokerGameTest, DecisionsIgnoreHiddenCards) {
    for (int variation : {12, 13}) {
        SetUpTable(4, variation);
        RunDeal();
        const int seat = 1;
        game.SetCurrentPlayer(seat);
        game.thePot.StartBettingRound(int16_t(game.GetPlayer(seat)->GetPotPlayerIndex()), 3);
        // A copy, because a decision may change the memory; it is put back before each run.
        const DrawAIMemory memory = game.flow.ai;
        auto decide = [&](uint8_t flags[5]) {
            game.flow.ai = memory;
            // Seeding again gives both runs the same random draws.
            SeedSelfPlayRandom(21);
            const int action = variation == 13 ? ChooseLowballAction(game, true, 4, 4)
                                               : ChooseDrawAction(game, true, 4, 4, 1);
            if (variation == 13)
                ChooseLowballDiscardsForSeat(game, flags, 4);
            else
                ChooseDrawDiscardsForSeat(game, flags, 4);
            return action;
        };
        uint8_t before[5] = {};
        const int first = decide(before);
        // Every other seat's cards change places with undealt deck cards.
        int undealt = game.GetDeckCounter();
        for (int s = 0; s < 8; ++s) {
            // Skips the deciding seat, whose own cards must stay the same, and the unoccupied
            // ones.
            if (s == seat || !game.IsOccupied(s)) continue;
            kivList& row = *game.GetPlayer(s)->hand;
            // Four hands use 20 cards, so the 15 replacements come from the 32 that are still
            // undealt.
            for (int i = 0; i < row.Size(); ++i) row.SetAt(i, game.GetDeck().GetCard(undealt++));
        }
        uint8_t after[5] = {};
        EXPECT_EQ(decide(after), first) << variation;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(after[i], before[i]) << variation;
    }
}

}  // namespace pokerdrawai_tests
