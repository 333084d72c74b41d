// A seat's view holds nothing of the cards it cannot see: dealing those afresh (the other hands,
// the dealer's discard, the undealt cards), with the counts and the shown voids kept, leaves the
// view, and so every bid, discard and card it decides, unchanged.
#include <gtest/gtest.h>

#include <vector>

#include <random>
#include "tests/Card/euchre/euchretesttable.h"

namespace euchreseatview_tests {

using namespace euchre_test;

// The cards the seat cannot see, their values swapped about where no shown void forbids it.
void RedealHidden(Euchre_Game& game, int seat, std::mt19937& random) {
    // A slot and who holds it: the redeal changes the value in the slot, never which slots a hand
    // owns, so hand sizes stay as they were.
    struct Hidden {
        EuchreCard* card;
        int owner;  // -1 for no hand
    };
    std::vector<Hidden> hidden;
    for (int s = 0; s < EUCHRE_NUM_PLAYERS; ++s) {
        if (s == seat) continue;
        const EuchreHand& hand = game.GetPlayer(s)->hand;
        // An up card taken up in the first bidding round was seen by the whole table, so in
        // another seat's hand it stays put.
        for (int i = 0; i < hand.Size(); ++i)
            if (hand.GetCard(i) != game.upCard || game.bidRound != 1 || !game.declarer)
                hidden.push_back({hand.GetCard(i), s});
    }
    Euchre_Deck& deck = game.GetDeck();
    // Slots 0 through the deal index, inclusive, are the undealt ones.
    for (int i = 0; i <= deck.GetDealIndex(); ++i) hidden.push_back({deck.GetCard(i), -1});
    // The dealer knows his own discard, so it is hidden only when another seat is looking.
    if (game.dealer && game.dealer->discarded && game.discard && game.dealer->GetIndex() != seat)
        hidden.push_back({game.discard, -1});
    const int trump = game.GetTrump();
    // The suit is the effective one: with hearts trump the jack of diamonds counts as a heart and
    // cannot go to a seat shown void in hearts. Owner -1 takes any card.
    const auto fits = [&](int owner, uint8_t card) {
        return owner < 0 || !game.GetPlayer(owner)->IsVoid(EuchreEffectiveSuit(card, trump));
    };
    // A swap needs two hidden cards, and the size check also keeps the modulo below from dividing
    // by zero. Drawing the same entry twice changes nothing.
    for (int round = 0; round < 40 && hidden.size() > 1; ++round) {
        Hidden& a = hidden[random() % hidden.size()];
        Hidden& b = hidden[random() % hidden.size()];
        const uint8_t x = a.card->GetPackedCard();
        const uint8_t y = b.card->GetPackedCard();
        // Both directions must fit; a refused pair still uses up one of the 40 rounds.
        if (!fits(a.owner, y) || !fits(b.owner, x)) continue;
        a.card->SetPackedCard(y);
        b.card->SetPackedCard(x);
    }
}

TEST(EuchreSeatViewTest, RedealingWhatASeatCannotSeeChangesNothingItDecides) {
    for (int32_t seed = 1; seed <= 6; ++seed) {
        EuchreTestTable table(false, false);
        EuchreGameData options;
        // Seeds 1 to 6 give skills 2, 3, 1, 2, 3, 1, so each skill plays twice.
        options.m_nSkillLevel = 1 + seed % 3;
        table.SetOptions(options);
        std::mt19937 shuffle(static_cast<uint32_t>(seed));
        table.next = EUCHRE_STATE_START_HAND;
        table.cued = true;
        int decisions = 0;
        // The loop ends when a state cues nothing further; the step limit stops a flow that never
        // ends.
        for (int steps = 0; steps < 3000 && table.cued; ++steps) {
            table.cued = false;
            table.current = table.next;
            Euchre_Game& game = table.game;
            const int state = table.current;
            if ((state == EUCHRE_STATE_REQUEST_BID || state == EUCHRE_STATE_REQUEST_PLAY) &&
                game.currentPlayer) {
                // The seat that decides next.
                int seat = game.currentPlayer->GetIndex();
                // On a bid request the current player is still the one before the bidder, the
                // dealer at first, since the state itself moves the turn on.
                if (state == EUCHRE_STATE_REQUEST_BID) seat = EuchreNextSeat(seat);
                const EuchreSeatView before = game.MakeSeatView(seat);
                // Two copies with the same flip seed, so neither decision disturbs the other or
                // the game's own AI, and a random choice falls alike in both.
                EuchreAI first = game.GetAI();
                EuchreAI second = game.GetAI();
                first.SetFlipSeed(seed * 100 + steps);
                second.SetFlipSeed(seed * 100 + steps);
                bool alone1 = false;
                bool alone2 = false;
                const int bid1 = state == EUCHRE_STATE_REQUEST_BID ? first.ChooseBid(before, &alone1) : 0;
                const uint8_t card1 = state == EUCHRE_STATE_REQUEST_PLAY ? first.ChoosePlay(before) : 0;
                // This alters the running game itself, so later steps play on from the redealt
                // cards.
                RedealHidden(game, seat, shuffle);
                const EuchreSeatView after = game.MakeSeatView(seat);
                ASSERT_TRUE(before == after) << "seed " << seed << " step " << steps;
                const int bid2 = state == EUCHRE_STATE_REQUEST_BID ? second.ChooseBid(after, &alone2) : 0;
                const uint8_t card2 = state == EUCHRE_STATE_REQUEST_PLAY ? second.ChoosePlay(after) : 0;
                EXPECT_EQ(bid1, bid2);
                EXPECT_EQ(alone1, alone2);
                EXPECT_EQ(card1, card2);
                ++decisions;
            }
            if (state == EUCHRE_STATE_PICK_UP && game.dealer) {
                // The dealer's discard, decided once the up card is in hand.
                game.dealer->hand.AddCard(game.upCard, false, true);
                const EuchreSeatView before = game.MakeSeatView(game.dealer->GetIndex());
                EuchreAI first = game.GetAI();
                EuchreAI second = game.GetAI();
                first.SetFlipSeed(seed);
                second.SetFlipSeed(seed);
                const int discard1 = first.ChooseDiscard(before);
                RedealHidden(game, game.dealer->GetIndex(), shuffle);
                EXPECT_EQ(second.ChooseDiscard(game.MakeSeatView(game.dealer->GetIndex())), discard1);
                game.dealer->hand.RemoveCard(game.upCard);
            }
            // The standings wait for a player to continue; cueing here takes the place of that.
            if (state == EUCHRE_STATE_STANDINGS || state == EUCHRE_STATE_THROWN_IN_STANDINGS)
                table.cued = true;
            if (state == EUCHRE_STATE_END_GAME) break;
            game.RunState(state);
        }
        // Guards against a game that stalls early and passes with little compared; discards are
        // not counted.
        EXPECT_GT(decisions, 20);
    }
}

}  // namespace euchreseatview_tests
