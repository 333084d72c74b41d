// Seeded random play of the test variant: drags, automatic moves, stock clicks, recycles and
// undos, with the table's invariants checked after every action.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "tests/Card/solitaire/soltesttable.h"
#include "tests/support/apptestfixture.h"

namespace solrandomplay_tests {

using sol_test::NewDeal;
using sol_test::SolTestHost;
using sol_test::TestVariant;

// Plays a test table at random from a seed and checks it after each action, so a rule broken by an
// unusual order of moves shows up with the seed, deal and action that reach it. Play drives the
// loop: it picks an action, RunRoom carries out the states the game asked for, and CheckTable then
// looks for the first broken rule. The order matters, since an automatic move may still be under
// way until RunRoom has finished it. Layout takes a snapshot after the deal that must match again
// once the moves are undone, and the returned hash lets two runs be compared.
class SolRandomPlayTest : public dravo_test::AppSandboxTest {
protected:
    // Flattens the table into numbers so that two states compare with ==. Each pile opens with a
    // negative mark (-1 for pile 0, -2 for pile 1), so a card shifted to a neighbouring pile
    // changes the result even when the card order stays the same. Doubling the packed card leaves
    // the lowest bit for the face: packed card 20 gives 41 face up and 40 face down.
    static std::vector<int> Layout(Solitaire_Game& game) {
        std::vector<int> layout;
        for (int i = 0; i < game.GetPileCount(); ++i) {
            SolHand* pile = game.GetHand(i);
            layout.push_back(-1 - i);
            for (int c = 0; c < pile->Size(); ++c)
                layout.push_back(pile->GetCard(c)->GetPackedCard() * 2 + pile->GetCard(c)->IsFaceUp());
        }
        layout.push_back(game.GetStock()->GetCount());
        return layout;
    }

    // Every card in one place, the stock counting the cards in none, the score the
    // foundations' cards. Empty when all holds.
    static std::string CheckTable(TestVariant& game) {
        Solitaire_Deck& deck = *game.GetDeck();
        int unplaced = 0, onFoundations = 0;
        for (int i = 0; i < deck.Size(); ++i) {
            SolCard* card = deck.GetCard(i);
            int holders = 0;
            for (int p = 0; p < 12; ++p)
                if (game.GetHand(p)->IndexOfCard(card) >= 0) ++holders;
            // A card in the stock must be free of all three links: no pile lists it, it has no
            // pile pointer and its owner is -1.
            if (!card->IsPlaced()) {
                ++unplaced;
                if (holders != 0 || card->GetPile() || card->GetOwner() != -1)
                    return "card " + std::to_string(i) + " in the stock lies in a pile";
                continue;
            }
            if (holders != 1)
                return "card " + std::to_string(i) + " lies in " + std::to_string(holders) + " piles";
            // The pile pointer, the pile's own list and the owner id must name the same pile; a
            // move or undo that updates only some of them fails here.
            SolHand* pile = card->GetPile();
            if (!pile || pile->IndexOfCard(card) < 0 || card->GetOwner() != pile->GetId())
                return "card " + std::to_string(i) + " has the wrong pile";
            if (pile->GetKind() == SOL_FOUNDATION) ++onFoundations;
        }
        if (unplaced != game.GetStock()->GetCount())
            return "stock count " + std::to_string(game.GetStock()->GetCount()) + " for " +
                   std::to_string(unplaced);
        if (game.m_nScore != onFoundations)
            return "score " + std::to_string(game.m_nScore) + " for " + std::to_string(onFoundations);
        if (game.m_bMoveUnderWay) return "a move is left under way";
        for (int p = 0; p < 12; ++p) {
            SolCard* top = game.GetHand(p)->GetTopCard();
            if (top && !top->IsFaceUp()) return "pile " + std::to_string(p) + " shows its back on top";
        }
        return "";
    }

    // The room's script: the end-of-move test and the finish of an automatic move.
    static void RunRoom(TestVariant& game, SolTestHost& host) {
        // Finishing a move or testing for the end can ask for a further state, so states are taken
        // until one comes that needs no work. The bound of 8 keeps states that keep requesting
        // each other from hanging the test.
        for (int guard = 0; guard < 8; ++guard) {
            const int state = host.TakeNextState();
            if (state == SOL_STATE_FINISH_MOVE)
                game.FinishMove();
            else if (state == SOL_STATE_PLAY)
                game.CheckGameOver();
            else if (state == SOL_STATE_WON || state == SOL_STATE_RESULT)
                game.ShowGameOver(false, false);
            else
                return;
        }
    }

    // Face-up cards that could be taken up.
    static std::vector<SolCard*> Candidates(TestVariant& game) {
        // Cards under others are included without asking whether they may be picked up, so play
        // also tries pick-ups the table has to refuse.
        std::vector<SolCard*> cards;
        for (int p = 0; p < 12; ++p) {
            SolHand* pile = game.GetHand(p);
            for (int c = 0; c < pile->Size(); ++c)
                if (pile->GetCard(c)->IsFaceUp()) cards.push_back(pile->GetCard(c));
        }
        return cards;
    }

    // Plays one seeded game of `actions` actions; returns a hash of what happened, or fails.
    uint64_t Play(uint32_t seed, int deals, int actions) {
        // Both generators restart from the seed: the application's serves the game code, while
        // chance makes the player's choices.
        m_app.GetRandom()->SetSeed(static_cast<int32_t>(seed));
        std::mt19937 chance(seed);
        SolTestHost host;
        host.m_pace = nullptr;
        TestVariant game(host, seed % 2 ? 1 : 3);
        uint64_t hash = 1469598103934665603ull;
        auto mix = [&hash](uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
        for (int deal = 0; deal < deals; ++deal) {
            EXPECT_TRUE(NewDeal(game, host));
            const std::vector<int> dealt = Layout(game);
            int mostMoves = 0;
            for (int action = 0; action < actions; ++action) {
                mostMoves = std::max(mostMoves, game.GetDeck()->m_nMoveCounter);
                // A finished game is reopened by undoing a move, so the remaining actions still
                // have something to play.
                if (game.m_bGameOver) game.PressUndo();
                // Of 20 values, 8 mean a drag, 4 an automatic move, 6 a stock click and 2 an undo.
                // With no face-up card, the first 12 fall through to the stock click as well.
                const int kind = static_cast<int>(chance() % 20);
                std::vector<SolCard*> cards = Candidates(game);
                SolStock& stock = *game.GetStock();
                if (kind < 8 && !cards.empty()) {
                    // A drag, half the time onto a pile that takes the card.
                    SolCard* card = cards[chance() % cards.size()];
                    SolHand* target = game.GetHand(static_cast<int>(chance() % 12));
                    // The loop runs on past a match, so the last accepting pile wins; if none
                    // accepts, the random target stays.
                    if (chance() % 2)
                        for (int p = 0; p < 12; ++p)
                            if (game.GetHand(p) != card->GetPile() && game.GetHand(p)->CanAccept(card))
                                target = game.GetHand(p);
                    game.PickUpCard(card, card->GetX() + 4, card->GetY() + 4);
                    SolCard* top = target->GetTopCard();
                    // DropCard is given only the card, so its position has to point at the target:
                    // 10 below the top card's place, or on the base of an empty pile.
                    card->SetPosition(top ? top->GetX() : target->m_nBaseX,
                                      top ? top->GetY() + 10 : target->m_nBaseY);
                    game.DropCard(card);
                    // Records the attempt, not its outcome: card index 3 aimed at pile id 5 mixes
                    // 1000 + 48 + 5 = 1053.
                    mix(1000 + game.GetDeck()->IndexOf(card) * 16 + target->GetId());
                } else if (kind < 12 && !cards.empty()) {
                    SolCard* card = cards[chance() % cards.size()];
                    game.AutoMoveCard(card, card->GetX() + 2, card->GetY() + 2);
                    mix(2000 + game.GetDeck()->IndexOf(card));
                } else if (kind < 18) {
                    if (stock.CanDraw()) {
                        stock.DrawCards();
                        mix(3000);
                    } else if (stock.GetCount() == 0 && game.GetWastePile()->Size() > 0) {
                        stock.RecycleWaste();
                        mix(4000);
                    }
                } else if (game.GetDeck()->m_nMoveCounter > 0) {
                    game.PressUndo();
                    mix(5000);
                }
                RunRoom(game, host);
                const std::string broken = CheckTable(game);
                if (!broken.empty()) {
                    ADD_FAILURE() << "seed " << seed << " deal " << deal << " action " << action << ": "
                                  << broken;
                    // Stops at the first broken table, as later failures would only follow from
                    // this one.
                    return hash;
                }
                // The outcome enters the hash here: score 3 with 20 cards in the stock gives 3 *
                // 256 + 20 = 788.
                mix(static_cast<uint64_t>(game.m_nScore) << 8 | static_cast<uint64_t>(stock.GetCount()));
            }
            // Without this, a game that refused nearly everything would pass the checks while
            // testing very little.
            EXPECT_GT(mostMoves, 10) << "seed " << seed << ": the play made hardly a move";
            // Undoing every move gives back the dealt layout.
            for (int guard = 0; guard < 2000 && game.GetDeck()->m_nMoveCounter > 0; ++guard) game.PressUndo();
            EXPECT_EQ(game.GetDeck()->m_nMoveCounter, 0);
            EXPECT_EQ(Layout(game), dealt) << "seed " << seed << " deal " << deal;
            EXPECT_EQ(game.m_nScore, 0);
            EXPECT_EQ(CheckTable(game), "");
        }
        return hash;
    }
};

// Odd and even seeds build the variant with 1 and 3, so both settings are played. The three deals
// share one game object, so each new deal also has to clear what the last one left.
TEST_F(SolRandomPlayTest, SeededPlayKeepsTheTableWholeAndUndoesToTheDeal) {
    for (uint32_t seed : {1u, 2u, 7u, 42u}) Play(seed, 3, 150);
}

TEST_F(SolRandomPlayTest, TheSameSeedPlaysTheSameGame) {
    const uint64_t first = Play(99, 2, 120);
    const uint64_t again = Play(99, 2, 120);
    EXPECT_EQ(first, again);
    // Seed 100 is even, so this game differs from seed 99's in the variant's setting as well as in
    // its random draws.
    EXPECT_NE(first, Play(100, 2, 120));
}

// Up to 30 * 2 * 300 = 18000 actions, in longer games than the tests above play.
TEST_F(SolRandomPlayTest, SlowManyDealsOfRandomPlay) {
    for (uint32_t seed = 1000; seed < 1030; ++seed) Play(seed, 2, 300);
}

}  // namespace solrandomplay_tests
