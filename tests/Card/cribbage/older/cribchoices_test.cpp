// The older Cribbage's computer player against the live one on seeded hands and pegging
// positions at each skill, and the rules' own cases. The one way the two differ: the older
// seat takes its point off for a jack left at a count up to 21 only when it deals; so the older
// choice, made as the dealer would make it, always equals the live one, and equals it as made
// when the older seat deals.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "Card/cribbage/cribbageai.h"
#include "tests/Card/cribbage/older/cribstandin.h"
#include "tests/support/apptestfixture.h"

namespace cribchoices_tests {

using crib_test::StandInGame;

int DrawZero(int) {
    return 0;
}
int DrawOne(int limit) {
    return 1 % limit;
}

class CribChoicesTest : public dravo_test::AppSandboxTest {
protected:
    // The live choice for the seat's unplayed cards in the older hand's order.
    static CardCode LiveChoice(StandInGame& game, int seat, const CribbageTrickInfo& trick, bool oppSaidGo,
                               int oppMin) {
        CribbagePlayView view;
        CribHand* hand = game.players[seat].GetHand();
        int n = 0;
        int oppCards = 0;
        for (int i = 0; i < hand->Size(); i++)
            if (!hand->GetCard(i)->m_bPlayed) view.m_aHand[n++] = StandInGame::CodeOf(hand->GetCard(i));
        CribHand* other = game.players[1 - seat].GetHand();
        for (int i = 0; i < other->Size(); i++)
            if (!other->GetCard(i)->m_bPlayed) oppCards++;
        view.m_trick = trick;
        view.m_nStarter = StandInGame::CodeOf(game.starter);
        view.m_aCribRanks[0] = game.players[seat].m_nCribRank1;
        view.m_aCribRanks[1] = game.players[seat].m_nCribRank2;
        view.m_bOpponentSaidGo = oppSaidGo;
        view.m_nOpponentCards = oppCards;
        view.m_nOpponentMinValue = oppMin;
        view.m_nSkillLevel = game.skill;
        return CribbageAI::ChoosePlayCard(view, game.randomValue ? &DrawOne : &DrawZero);
    }
    static CardCode OlderChoice(StandInGame& game, int seat, bool asDealer) {
        CribPlayer& player = game.players[seat];
        const bool dealer = player.m_bDealer;
        player.m_bDealer = asDealer;
        game.current = seat;
        game.nextState = -1;
        CribCard* card = player.ChoosePegCard(player.GetHand(), game.trick.GetCount());
        player.m_bDealer = dealer;
        if (!card) {
            EXPECT_EQ(game.nextState, CRIB_STATE_GO);
        }
        return card ? StandInGame::CodeOf(card) : EMPTY_CARD;
    }
};

TEST_F(CribChoicesTest, DiscardsAreTheLiveOnesAtEverySkill) {
    std::mt19937 random(7);
    int compared = 0;
    for (int skill = 1; skill <= 3; skill++)
        for (int deal = 0; deal < 300; deal++) {
            StandInGame game;
            game.skill = skill;
            std::vector<int> order(52);
            for (int i = 0; i < 52; i++) order[i] = i;
            std::shuffle(order.begin(), order.end(), random);
            CribPlayer& player = game.players[0];
            for (int k = 0; k < 6; k++) game.Give(0, game.deck.GetCard(order[k]));
            CardCode six[CRIBBAGE_DEAL_SIZE];
            for (int k = 0; k < 6; k++) six[k] = StandInGame::CodeOf(player.GetHand()->GetCard(k));
            for (bool dealer : {false, true}) {
                player.m_bDealer = dealer;
                player.ChooseDiscards(player.GetHand());
                int larger = -1, smaller = -1;
                CribbageAI::ChooseCribCards(six, dealer, skill, &larger, &smaller);
                EXPECT_EQ(player.cribPassCard1, larger) << "skill " << skill << " deal " << deal;
                EXPECT_EQ(player.cribPassCard2, smaller) << "skill " << skill << " deal " << deal;
                EXPECT_EQ(player.m_nCribRank1, GetRank(six[smaller]));
                EXPECT_EQ(player.m_nCribRank2, GetRank(six[larger]));
                compared++;
            }
        }
    EXPECT_EQ(compared, 1800);
}

// Seeded hands played out; at every turn both players choose from the same position.
TEST_F(CribChoicesTest, PeggingChoicesAreTheLiveOnesButForTheDealersJack) {
    std::mt19937 random(11);
    int compared = 0;
    int dealerJackDifferences = 0;
    for (int skill = 1; skill <= 3; skill++)
        for (int deal = 0; deal < 150; deal++) {
            StandInGame game;
            game.skill = skill;
            game.randomValue = deal % 2;
            std::vector<int> order(52);
            for (int i = 0; i < 52; i++) order[i] = i;
            std::shuffle(order.begin(), order.end(), random);
            const int dealer = deal % 2;
            for (int seat = 0; seat < 2; seat++) {
                CribPlayer& player = game.players[seat];
                player.m_bDealer = seat == dealer;
                CardCode six[CRIBBAGE_DEAL_SIZE];
                for (int k = 0; k < 6; k++)
                    six[k] = StandInGame::CodeOf(game.deck.GetCard(order[seat * 6 + k]));
                int larger = -1, smaller = -1;
                CribbageAI::ChooseCribCards(six, seat == dealer, skill, &larger, &smaller);
                player.m_nCribRank1 = GetRank(six[smaller]);
                player.m_nCribRank2 = GetRank(six[larger]);
                for (int k = 0; k < 6; k++)
                    if (k != larger && k != smaller) game.Give(seat, game.deck.GetCard(order[seat * 6 + k]));
                player.GetHand()->SetMinValue(1);
            }
            game.starter = game.deck.GetCard(order[12]);
            CribbageTrickInfo live;
            bool saidGo[2] = {};
            int seat = 1 - dealer;
            for (int plays = 0; plays < 8;) {
                CribPlayer& player = game.players[seat];
                const int oppMin = player.GetHand()->GetMinValue();
                const CardCode expected = LiveChoice(game, seat, live, saidGo[1 - seat], oppMin);
                const CardCode older = OlderChoice(game, seat, true);
                EXPECT_EQ(older, expected) << "skill " << skill << " deal " << deal << " play " << plays;
                if (!player.m_bDealer && OlderChoice(game, seat, false) != expected) dealerJackDifferences++;
                compared++;
                if (expected == EMPTY_CARD) {
                    saidGo[seat] = true;
                    // The other seat learns the lowest card this one could hold.
                    game.players[1 - seat].GetHand()->SetMinValue(32 - game.trick.GetCount());
                    if (saidGo[1 - seat] || !game.players[1 - seat].CanPlay()) {
                        game.trick.ResetCount();
                        live.count = 0;
                        live.m_nSequenceCards = 0;
                        saidGo[0] = saidGo[1] = false;
                    }
                    seat = 1 - seat;
                    continue;
                }
                // Mostly the live choice, sometimes another card that fits, for more positions.
                CribCard* card = nullptr;
                CribHand* hand = player.GetHand();
                for (int i = 0; i < hand->Size() && !card; i++)
                    if (StandInGame::CodeOf(hand->GetCard(i)) == expected) card = hand->GetCard(i);
                if (random() % 4 == 0)
                    for (int i = 0; i < hand->Size(); i++)
                        if (!hand->GetCard(i)->m_bPlayed &&
                            game.trick.GetCount() + hand->GetCard(i)->GetValue() <= 31)
                            card = hand->GetCard(i);
                ASSERT_NE(card, nullptr);
                live.Add(StandInGame::CodeOf(card));
                game.Play(card);
                plays++;
                if (live.count == 31) {
                    game.trick.ResetCount();
                    live.count = 0;
                    live.m_nSequenceCards = 0;
                    saidGo[0] = saidGo[1] = false;
                }
                if (!saidGo[1 - seat]) seat = 1 - seat;
            }
        }
    EXPECT_GT(compared, 3600);
    // The listed difference does occur: the live seat always keeps its jack back.
    EXPECT_GT(dealerJackDifferences, 0);
}

TEST_F(CribChoicesTest, ThePartsCases) {
    StandInGame game;
    CribPlayer& player = game.players[1];
    game.current = 1;
    // At count 24 neither a 9 nor a king fits: go.
    game.Give(1, game.CardOf(9, 0));
    game.Give(1, game.CardOf(13, 1));
    for (int rank : {10, 8, 6}) {
        CribCard* card = game.CardOf(rank, 2);
        card->SetOwner(0);
        game.Play(card);
    }
    ASSERT_EQ(game.trick.GetCount(), 24);
    game.nextState = -1;
    EXPECT_EQ(player.ChoosePegCard(player.GetHand(), 24), nullptr);
    EXPECT_EQ(game.nextState, CRIB_STATE_GO);
    // With a 5 as well, the 5 is the one card that fits and is played.
    game.Give(1, game.CardOf(5, 3));
    game.current = 1;
    EXPECT_EQ(player.ChoosePegCard(player.GetHand(), 24), game.CardOf(5, 3));
    EXPECT_TRUE(game.CardOf(5, 3)->m_bMarked);
    EXPECT_FALSE(game.CardOf(9, 0)->m_bMarked);
    // Two sixes that each pair the last card are one scoring rank: the first six.
    game.Clear();
    CribCard* six = game.CardOf(6, 0);
    six->SetOwner(0);
    game.Play(six);
    for (CribCard* card : {game.CardOf(6, 1), game.CardOf(6, 2), game.CardOf(13, 0)}) game.Give(1, card);
    game.current = 1;
    EXPECT_EQ(player.ChoosePegCard(player.GetHand(), 6), player.GetHand()->GetCard(0));
    EXPECT_EQ(player.GetHand()->GetCard(0)->GetRank(), 6);
    // Splits of equal worth: the first, (0, 1), goes.
    game.Clear();
    game.skill = 1;
    for (CribCard* card : {game.CardOf(1, 0), game.CardOf(1, 1), game.CardOf(1, 2), game.CardOf(1, 3),
                           game.CardOf(2, 0), game.CardOf(2, 1)})
        game.Give(1, card);
    player.ChooseDiscards(player.GetHand());
    EXPECT_EQ(player.cribPassCard1, 1);
    EXPECT_EQ(player.cribPassCard2, 0);
}

}  // namespace cribchoices_tests
