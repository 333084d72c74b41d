// The older Cribbage's hand counting and pegging scorers against the live Cribbage's: the
// Part's examples, then every hand of four with a starter (hand and crib rule, slow) and seeded
// pegging sequences with their new counts after 31 and go.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "tests/Card/cribbage/older/cribstandin.h"
#include "tests/support/apptestfixture.h"

namespace cribcounting_tests {

using crib_test::StandInGame;

class CribCountingTest : public dravo_test::AppSandboxTest {
protected:
    // The hand (or crib) holding the four cards and the starter last; the total.
    int Count(CribHand& hand, std::initializer_list<CribCard*> cards) {
        hand.RemoveAll();
        for (CribCard* card : cards) hand.AddToEnd(card);
        return hand.CountScore();
    }
    // The live count of the same five, with its parts.
    static int LiveCount(const CribHand& hand, bool isCrib, CribbageCountParts* parts) {
        CardCode cards[CRIBBAGE_COUNT_CARDS];
        for (int i = 0; i < CRIBBAGE_COUNT_CARDS; i++) cards[i] = StandInGame::CodeOf(hand.GetCard(i));
        return CribbageCounter::CountCards(cards, cards[4], isCrib, parts);
    }
    static void ExpectSameParts(const CribCountParts& older, const CribbageCountParts& live) {
        EXPECT_EQ(older.fifteens, live.m_nFifteenPoints);
        EXPECT_EQ(older.pairs, live.m_nPairPoints);
        EXPECT_EQ(older.runs, live.m_nRunPoints);
        EXPECT_EQ(older.flush, live.m_nFlushPoints);
        EXPECT_EQ(older.nobs, live.m_nNobsPoints);
    }
};

TEST_F(CribCountingTest, ThePartsExamples) {
    StandInGame game;
    CribHand hand;
    hand.SetUp(CRIB_HAND_SOUTH);
    CribHand crib;
    crib.SetUp(CRIB_HAND_CRIB);
    // 5-5-5-J with the 5 of the jack's suit: fifteens 16, pairs 12, nobs 1.
    EXPECT_EQ(Count(hand, {game.CardOf(5, 0), game.CardOf(5, 1), game.CardOf(5, 2), game.CardOf(11, 3),
                           game.CardOf(5, 3)}),
              29);
    EXPECT_EQ(game.counts.fifteens, 16);
    EXPECT_EQ(game.counts.pairs, 12);
    EXPECT_EQ(game.counts.nobs, 1);
    EXPECT_EQ(hand.GetPlayPoints(), 29);
    // 4-4-5-6 with a 6: fifteens 8, pairs 4, four runs of three 12.
    int runs = 0;
    EXPECT_EQ(Count(hand, {game.CardOf(4, 0), game.CardOf(4, 1), game.CardOf(5, 2), game.CardOf(6, 3),
                           game.CardOf(6, 0)}),
              24);
    EXPECT_EQ(game.counts.fifteens, 8);
    EXPECT_EQ(game.counts.pairs, 4);
    EXPECT_EQ(game.counts.runs, 12);
    hand.CountRuns(&runs);
    EXPECT_EQ(runs, 4);
    // Four hearts: 4 in a hand, nothing in the crib; with a heart starter 5 in both.
    const auto hearts = {game.CardOf(2, 3), game.CardOf(4, 3), game.CardOf(8, 3), game.CardOf(12, 3)};
    for (CribHand* h : {&hand, &crib}) {
        h->RemoveAll();
        for (CribCard* card : hearts) h->AddToEnd(card);
        h->AddToEnd(game.CardOf(13, 0));
        EXPECT_EQ(h->CountFlush(), h == &crib ? 0 : 4);
        h->SetAt(4, game.CardOf(13, 3));
        EXPECT_EQ(h->CountFlush(), 5);
    }
}

// Every four cards with every starter of the other 48, counted by both as a hand and as a crib.
TEST_F(CribCountingTest, SlowEveryHandWithItsStarterCountsAsTheLiveGameCounts) {
    StandInGame game;
    CribHand hand;
    hand.SetUp(CRIB_HAND_SOUTH);
    CribHand crib;
    crib.SetUp(CRIB_HAND_CRIB);
    CribCard* cards[52];
    for (int i = 0; i < 52; i++) cards[i] = game.deck.GetCard(i);
    long combinations = 0;
    long mismatches = 0;
    for (int a = 0; a < 52; a++)
        for (int b = a + 1; b < 52; b++)
            for (int c = b + 1; c < 52; c++)
                for (int d = c + 1; d < 52; d++)
                    for (int s = 0; s < 52; s++) {
                        if (s == a || s == b || s == c || s == d) continue;
                        combinations++;
                        for (CribHand* h : {&hand, &crib}) {
                            const int older = Count(*h, {cards[a], cards[b], cards[c], cards[d], cards[s]});
                            CribbageCountParts parts;
                            const int live = LiveCount(*h, h == &crib, &parts);
                            const CribCountParts& o = game.counts;
                            if (older != live || o.fifteens != parts.m_nFifteenPoints ||
                                o.pairs != parts.m_nPairPoints || o.runs != parts.m_nRunPoints ||
                                o.flush != parts.m_nFlushPoints || o.nobs != parts.m_nNobsPoints) {
                                if (mismatches++ < 5) {
                                    ADD_FAILURE() << "cards " << a << " " << b << " " << c << " " << d
                                                  << " starter " << s << (h == &crib ? " crib" : " hand");
                                    ExpectSameParts(o, parts);
                                }
                            }
                        }
                    }
    EXPECT_EQ(combinations, 12994800);
    EXPECT_EQ(mismatches, 0);
}

// Seeded random pegging, both seats playing legal cards: every card's points before it is played
// (the trial) and after (the seat's hand) equal the live scorer's, new counts included.
TEST_F(CribCountingTest, PeggingScoresAsTheLiveGameOnSeededSequences) {
    std::mt19937 random(2024);
    int compared = 0;
    int resets = 0;
    for (int deal = 0; deal < 400; deal++) {
        StandInGame game;
        std::vector<int> order(52);
        for (int i = 0; i < 52; i++) order[i] = i;
        std::shuffle(order.begin(), order.end(), random);
        for (int k = 0; k < 8; k++) game.Give(k % 2, game.deck.GetCard(order[k]));
        CribbageTrickInfo live;
        int seat = static_cast<int>(random() % 2);
        bool saidGo[2] = {};
        for (int plays = 0; plays < 8;) {
            CribHand* hand = game.players[seat].GetHand();
            std::vector<CribCard*> fits;
            for (int i = 0; i < hand->Size(); i++)
                if (!hand->GetCard(i)->m_bPlayed &&
                    game.trick.GetCount() + hand->GetCard(i)->GetValue() <= 31)
                    fits.push_back(hand->GetCard(i));
            if (fits.empty()) {
                saidGo[seat] = true;
                if (saidGo[1 - seat] || !game.players[1 - seat].CanPlay()) {
                    // Nobody can go on: a new count.
                    game.trick.ResetCount();
                    live.count = 0;
                    live.m_nSequenceCards = 0;
                    saidGo[0] = saidGo[1] = false;
                    resets++;
                }
                seat = 1 - seat;
                continue;
            }
            CribCard* card = fits[random() % fits.size()];
            game.current = seat;
            const int trial = game.trick.ScorePlay(card);
            CribbageTrickInfo after = live;
            after.Add(StandInGame::CodeOf(card));
            const int expected = CribbageCounter::ScoreTrick(after);
            EXPECT_EQ(trial, expected) << "deal " << deal << " play " << plays;
            game.Play(card);
            live = after;
            EXPECT_EQ(game.players[seat].GetHand()->ScorePegging(), expected);
            compared++;
            plays++;
            if (live.count == 31) {
                game.trick.ResetCount();
                live.count = 0;
                live.m_nSequenceCards = 0;
                saidGo[0] = saidGo[1] = false;
                resets++;
            }
            if (!saidGo[1 - seat]) seat = 1 - seat;
        }
        EXPECT_EQ(game.trick.GetPlayedCount(), 8);
    }
    EXPECT_EQ(compared, 3200);
    EXPECT_GT(resets, 400);
}

TEST_F(CribCountingTest, ThePartsPeggingCases) {
    StandInGame game;
    auto play = [&game](int rank, int suit) {
        CribCard* card = game.CardOf(rank, suit);
        card->SetOwner(0);
        const bool recording = game.scriptState == CRIB_STATE_SCORE_PLAY;
        const int trial = recording ? -1 : game.trick.ScorePlay(card);
        game.Play(card);
        const int points = game.players[0].GetHand()->ScorePegging();
        if (!recording) {
            EXPECT_EQ(points, trial);
        }
        return points;
    };
    // 5, 5, 5: a pair, then fifteen and three of a kind; recorded only while a play is scored.
    game.scriptState = CRIB_STATE_SCORE_PLAY;
    EXPECT_EQ(play(5, 0), 0);
    EXPECT_EQ(play(5, 1), 2);
    EXPECT_EQ(play(5, 2), 8);
    EXPECT_EQ(game.events, (std::vector<int>{3, 2, 4}));
    game.scriptState = CRIB_STATE_PEGGING;
    game.Clear();
    EXPECT_EQ(play(3, 0), 0);
    EXPECT_EQ(play(5, 0), 0);
    EXPECT_EQ(play(4, 0), 3) << "3, 5, 4 is a run";
    EXPECT_EQ(play(4, 1), 2) << "a pair of fours and no run";
    EXPECT_EQ(game.events.size(), 3u) << "nothing recorded outside the scoring state";
}

}  // namespace cribcounting_tests
