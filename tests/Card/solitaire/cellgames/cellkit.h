// Shared helpers of the free-cell and building solitaires' tests: packed cards, deck orders that
// deal a given sequence, crafted tables, foundation checks and the replay of a free-cell
// model's moves through the game's own operations.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Card/solitaire/solbuttons.h"
#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solhand.h"
#include "Card/solitaire/solsearchstate.h"
#include "Card/solitaire/solstock.h"
#include "Card/solitaire/solvariant.h"
#include "tests/Card/solitaire/kit/solkit.h"

namespace cell_kit {

// A card as a packed byte: rank in the low four bits, suit (0 spades, 1 clubs, 2 diamonds,
// 3 hearts) above.
inline uint8_t Packed(int rank, int suit) {
    return static_cast<uint8_t>(rank | suit << 4);
}

// The deck order that deals `dealt` first to last (the rest of the pack follows in any order).
inline std::vector<uint8_t> OrderDealing(std::vector<uint8_t> dealt) {
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            if (std::find(dealt.begin(), dealt.end(), Packed(rank, suit)) == dealt.end())
                dealt.push_back(Packed(rank, suit));
    std::vector<uint8_t> order(52);
    for (int i = 0; i < 52; ++i) order[51 - i] = dealt[i];
    return order;
}

inline std::vector<uint8_t> Cards(Solitaire_Game& game, int pile) {
    std::vector<uint8_t> cards;
    SolHand* hand = game.GetHand(pile);
    for (int c = 0; c < hand->Size(); ++c) cards.push_back(hand->GetCard(c)->GetPackedCard());
    return cards;
}

struct LaidPile {
    int nPile;
    std::vector<uint8_t> cards;
};

// Empties the table and lays it out anew, face up, as a deal would (nothing recorded); the cards
// left out go to the stock when there is one. The score counts the cards on the foundations.
inline void LayTable(Solitaire_Game& game, const std::vector<LaidPile>& piles) {
    Solitaire_Deck& deck = *game.GetDeck();
    for (int p = 0; p < game.GetPileCount(); ++p) {
        SolHand* pile = game.GetHand(p);
        pile->RemoveAll();
        pile->SetNextX(pile->m_nBaseX);
        pile->SetNextY(pile->m_nBaseY);
    }
    for (int i = 0; i < deck.Size(); ++i) {
        deck.GetCard(i)->ResetState();
        deck.GetCard(i)->Hide();
    }
    int placed = 0;
    game.m_bDealing = true;
    for (const LaidPile& laid : piles) {
        SolHand* pile = game.GetHand(laid.nPile);
        for (uint8_t packed : laid.cards) {
            SolCard* card = nullptr;
            for (int i = 0; i < deck.Size() && !card; ++i)
                if (deck.GetCard(i)->GetPackedCard() == packed) card = deck.GetCard(i);
            pile->AddCard(card);
            card->SetPosition(pile->GetNextX(), pile->GetNextY());
            card->Show();
            if (pile->IsSpread())
                pile->AdvanceFan();
            else
                pile->RelayFanTable();
            card->ShowFace();
            ++placed;
        }
    }
    game.m_bDealing = false;
    game.m_nScore = 0;
    for (int p = 0; p < game.GetPileCount(); ++p)
        if (game.GetHand(p)->GetKind() == SOL_FOUNDATION) game.m_nScore += game.GetHand(p)->Size();
    game.GetDeck()->SetDealIndex(51);
    if (game.GetStock()) {
        game.GetStock()->SetCount(52 - placed);
        game.GetStock()->Refresh();
    }
}

// Every card of the pack not in `used`, in pack order.
inline std::vector<uint8_t> AllBut(const std::vector<uint8_t>& used) {
    std::vector<uint8_t> rest;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            if (std::find(used.begin(), used.end(), Packed(rank, suit)) == used.end())
                rest.push_back(Packed(rank, suit));
    return rest;
}

// Empty when every foundation is one suit going up by one from `baseRank` (wrapping past the
// king when `wraps`), and the score counts the cards on them.
inline std::string CheckFoundations(Solitaire_Game& game, int first, int count, int baseRank, bool wraps) {
    int home = 0;
    for (int f = first; f < first + count; ++f) {
        SolHand* pile = game.GetHand(f);
        home += pile->Size();
        for (int i = 0; i < pile->Size(); ++i) {
            SolCard* card = pile->GetCard(i);
            int rank = baseRank + i;
            if (wraps && rank > 13) rank -= 13;
            if (card->GetRank() != rank || card->GetSuit() != pile->GetCard(0)->GetSuit())
                return "foundation " + std::to_string(f) + " card " + std::to_string(i);
        }
    }
    if (game.m_nScore != home)
        return "score " + std::to_string(game.m_nScore) + " with " + std::to_string(home) + " cards home";
    return "";
}

// Where a free-cell model's piles lie on the table.
struct CellPiles {
    int nFirstCell;
    int nFirstFoundation;
};

template <class Model>
int TablePile(int number, const CellPiles& piles) {
    if (number >= Model::kFirstFoundation) return piles.nFirstFoundation + number - Model::kFirstFoundation;
    if (number >= Model::kFirstHand) return number - Model::kFirstHand;
    return piles.nFirstCell + number - Model::kFirstReserve;
}

inline bool SameCard(SolCard* card, CardCode code) {
    return card && card->GetRank() == GetRank(code) && card->GetSuit() == CardSuitToOldSuit(GetSuit(code));
}

// The table's columns, cells and foundations as the model holds them.
template <class Model>
bool SameLayout(Solitaire_Game& game, Model& model, const CellPiles& piles) {
    for (int p = Model::kFirstReserve; p <= Model::kLastFoundation; ++p) {
        const SolStack& stack = model.IsHand(p)      ? model.Hand(p)
                                : model.IsReserve(p) ? model.Reserve(p)
                                                     : model.Foundation(p);
        SolHand* hand = game.GetHand(TablePile<Model>(p, piles));
        if (hand->Size() != stack.Size()) return false;
        for (int i = 0; i < hand->Size(); ++i)
            if (!SameCard(hand->GetCard(i), stack.cards[i]) || !hand->GetCard(i)->IsFaceUp()) return false;
    }
    return true;
}

// The model's move made on the table by a drag; false when the game refused it.
template <class Model>
bool ReplayMove(sol_kit::SolKitTable& table, Model& model, const SolSearchMove& move,
                const CellPiles& piles) {
    Solitaire_Game& game = table.Game();
    SolHand* from = game.GetHand(TablePile<Model>(move.from, piles));
    SolHand* to = game.GetHand(TablePile<Model>(move.to, piles));
    SolCard* card = from->GetTopCard();
    if (model.IsHand(move.from) && model.IsHand(move.to)) {
        const CardCode code = model.FindMovableRun(move.from, move.to);
        card = nullptr;
        for (int i = 0; i < from->Size() && !card; ++i)
            if (SameCard(from->GetCard(i), code)) card = from->GetCard(i);
    }
    return card && table.Drag(card, to);
}

// Finds a winnable deal with the model as the game's search would, deals it through the game's
// ApplySearchDeal, checks the layout is the model's and wins along the model's moves.
template <class Model>
void WinAlongTheModel(sol_kit::SolKitTable& table, uint32_t seed, const CellPiles& piles) {
    table.Game().ReadOptions();
    SolSearchCoins coins(seed);
    Model model(&table.Game());
    model.SetCoins(&coins);
    bool won = false;
    for (int tries = 0; tries < 20000 && !won; ++tries) won = model.Run();
    ASSERT_TRUE(won);
    table.Game().ApplySearchDeal(&model);
    std::vector<uint8_t> order;
    for (int i = 0; i < 52; ++i) order.push_back(table.Game().GetDeck()->GetCard(i)->GetPackedCard());
    ASSERT_TRUE(table.Deal(order));
    const auto found = model.state;
    Model replay(&table.Game());
    replay.SetCoins(&coins);
    replay.state = found;
    replay.DealRecorded(found.deal);
    ASSERT_TRUE(SameLayout(table.Game(), replay, piles));
    for (int i = 0; i < found.numMoves; ++i) {
        ASSERT_TRUE(ReplayMove(table, replay, found.moves[i], piles))
            << "move " << i << " from " << found.moves[i].from << " to " << found.moves[i].to;
        replay.ApplyMove(found.moves[i]);
        ASSERT_EQ(table.Check(), "") << "move " << i;
    }
    EXPECT_TRUE(table.Game().IsWon());
    EXPECT_TRUE(table.Game().m_bGameOver);
}

// The game's pile holds the model's stack, face up.
inline bool SameStack(SolHand* hand, const SolStack& stack) {
    if (hand->Size() != stack.Size()) return false;
    for (int i = 0; i < hand->Size(); ++i)
        if (!SameCard(hand->GetCard(i), stack.cards[i])) return false;
    return hand->GetTopCard() == nullptr || hand->GetTopCard()->IsFaceUp();
}

// Finds a winnable deal with a stock game's model as the game's search would, deals it through
// the game's ApplySearchDeal, checks the layout is the model's and wins along the model's moves:
// a stock turn is a click on the stock, a turn of the waste back a press of the reset button,
// and a reserve card the game has already moved into an emptied column is not moved again.
// `pileOf` gives the table pile of a model's pile.
template <class Model, class PileOf>
void WinAlongTheStockModel(sol_kit::SolKitTable& table, uint32_t seed, PileOf pileOf) {
    Solitaire_Game& game = table.Game();
    game.ReadOptions();
    SolSearchCoins coins(seed);
    Model model(&game);
    model.SetCoins(&coins);
    bool won = false;
    for (int tries = 0; tries < 20000 && !won; ++tries) won = model.Run();
    ASSERT_TRUE(won);
    game.ApplySearchDeal(&model);
    std::vector<uint8_t> order;
    for (int i = 0; i < 52; ++i) order.push_back(game.GetDeck()->GetCard(i)->GetPackedCard());
    ASSERT_TRUE(table.Deal(order));
    const auto found = model.state;
    Model replay(&game);
    replay.SetCoins(&coins);
    replay.state = found;
    replay.DealRecorded(found.deal);
    for (int h = 0; h < Model::kLastHand - Model::kFirstHand + 1; ++h)
        ASSERT_TRUE(SameStack(game.GetHand(pileOf(Model::kFirstHand + h)), replay.state.hands[h]))
            << "hand " << h;
    ASSERT_TRUE(SameStack(game.GetHand(pileOf(Model::kFirstFoundation)), replay.state.foundations[0]));
    ASSERT_EQ(game.GetStock()->GetCount(), replay.state.stock.Size());
    for (int i = 0; i < found.numMoves; ++i) {
        const SolSearchMove& move = found.moves[i];
        SCOPED_TRACE("move " + std::to_string(i) + " from " + std::to_string(move.from) + " to " +
                     std::to_string(move.to));
        bool done = true;
        if (move.from == Model::kStock) {
            done = table.ClickStock();
        } else if (move.from == Model::kFlip && move.to == Model::kStock) {
            auto* variant = dynamic_cast<SolVariant*>(&game);
            kivButton* reset = variant ? variant->GetStockResetButton() : nullptr;
            done = reset && reset->IsVisible();
            if (done) table.Press(reset);
        } else {
            SolHand* from = game.GetHand(pileOf(move.from));
            SolHand* to = game.GetHand(pileOf(move.to));
            SolCard* card = from->GetTopCard();
            if (Model::kFirstHand <= move.from && move.from <= Model::kLastHand &&
                Model::kFirstHand <= move.to && move.to <= Model::kLastHand) {
                CardCode code = EMPTY_CARD;
                if constexpr (requires { replay.FindMovableCard(move.from, move.to); })
                    code = replay.FindMovableCard(move.from, move.to);
                else
                    code = replay.FindMovableRun(move.from, move.to);
                card = nullptr;
                for (int c = 0; c < from->Size() && !card; ++c)
                    if (SameCard(from->GetCard(c), code)) card = from->GetCard(c);
            }
            // The game fills an emptied column from the reserve by itself.
            if constexpr (requires { replay.state.reserve; }) {
                if (from->GetKind() == SOL_RESERVE && to->Size() == 1 &&
                    SameCard(to->GetTopCard(), replay.state.reserve.Top()))
                    card = nullptr;
            }
            if (card) done = table.Drag(card, to);
        }
        ASSERT_TRUE(done) << "stock " << game.GetStock()->GetCount() << " model " << replay.state.stock.Size()
                          << " over " << game.m_bGameOver << " waste " << game.GetWastePile()->Size();
        replay.ApplyMove(move);
        ASSERT_EQ(table.Check(), "");
    }
    EXPECT_TRUE(game.IsWon());
    EXPECT_TRUE(game.m_bGameOver);
}

}  // namespace cell_kit
