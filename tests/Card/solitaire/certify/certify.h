// The certification of the winnable-deal option: a deal a search model found is dealt into the
// real game through the game's own ApplySearchDeal and deal script, its layout compared with the
// model's, and the model's recorded moves carried out through the game's own operations (drags
// dropped where the game finds a target, automatic moves, stock clicks and resets, the clicks of
// the click-played games) until the game is won.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solhand.h"
#include "Card/solitaire/solsearchstate.h"
#include "Card/solitaire/solstock.h"
#include "Card/solitaire/solvariant.h"
#include "kivlib/kivbutton.h"
#include "kivlib/platform/platform.h"
#include "tests/Card/solitaire/cellgames/cellkit.h"
#include "tests/Card/solitaire/kit/solkit.h"

namespace certify {

// One certification: a deal found with the options (the winnable bit included) from the seed's
// coins, dealt and won.
using CertifyFn = void (*)(int options, uint32_t seed);

// A mix of the options a model reads, certified with the seeds 1 .. nSeeds in the slow runs.
struct CertifiedMix {
    int nOptions;
    uint32_t nSeeds = 100;
};

// A searchable type and every mix of the options its model reads; the slow runs split its seeds
// into nSlowBlocks processes.
struct CertifiedType {
    const char* szName;
    CertifyFn certify;
    std::vector<CertifiedMix> mixes;
    int nSlowBlocks = 1;
};

// The fourteen types, in the order of their names.
const std::vector<CertifiedType>& CertifiedTypes();

// The adapters, one a type.
void CertifyBaroness(int options, uint32_t seed);
void CertifyBristol(int options, uint32_t seed);
void CertifyCanfield(int options, uint32_t seed);
void CertifyClock(int options, uint32_t seed);
void CertifyEagleWing(int options, uint32_t seed);
void CertifyEightOff(int options, uint32_t seed);
void CertifyFourFree(int options, uint32_t seed);
void CertifyFourSeasons(int options, uint32_t seed);
void CertifyGolf(int options, uint32_t seed);
void CertifyKlondike(int options, uint32_t seed);
void CertifyNestor(int options, uint32_t seed);
void CertifyPenguin(int options, uint32_t seed);
void CertifyPyramid(int options, uint32_t seed);
void CertifySeahaven(int options, uint32_t seed);

using cell_kit::SameCard;

// The deck's card the code names.
inline SolCard* FindCard(Solitaire_Game& game, CardCode code) {
    Solitaire_Deck& deck = *game.GetDeck();
    for (int i = 0; i < deck.Size(); ++i)
        if (SameCard(deck.GetCard(i), code)) return deck.GetCard(i);
    return nullptr;
}

// Empty when the pile holds the stack's cards bottom first (with `faces`, each face as the
// stack's flag has it), else what differs.
inline std::string SamePile(SolHand* pile, const SolStack& stack, const std::string& name,
                            bool faces = false) {
    if (pile->Size() != stack.Size())
        return name + " holds " + std::to_string(pile->Size()) + " cards, the model " +
               std::to_string(stack.Size());
    for (int i = 0; i < pile->Size(); ++i) {
        if (!SameCard(pile->GetCard(i), stack.cards[i])) return name + " card " + std::to_string(i);
        if (faces && pile->GetCard(i)->IsFaceUp() != stack.IsFaceUp(i))
            return name + " card " + std::to_string(i) + " face";
    }
    return "";
}

// The adapter's position type.
template <class Model>
using PositionOf = std::remove_reference_t<decltype(std::declval<Model&>().state)>;

// Finds a deal with the model as the game's search would, deals it through the game's
// ApplySearchDeal and the table's deal script, checks the adapter's layout and plays the
// recorded moves by the adapter's Play (which carries a move, or more, out on the table and in
// the replaying model) until the game is over; the game must end won. The adapter gives
// `nTries`, `bAnswerNo` (message boxes answered No), `Layout(game, replay)` and
// `Play(table, replay, found, i)` (both empty when all is well).
template <class Model, class Adapter>
void WinAlongTheModel(const sol_kit::SolKitVariant& variant, int options, uint32_t seed, Adapter adapter) {
    sol_kit::SolKitTable table(variant);
    table.SetOptions(options);
    Solitaire_Game& game = table.Game();
    game.ReadOptions();
    SolSearchCoins coins(seed);
    auto model = std::make_unique<Model>(&game);
    model->SetCoins(&coins);
    bool won = false;
    for (int tries = 0; tries < adapter.nTries && !won; ++tries) won = model->Run();
    ASSERT_TRUE(won) << "no deal found in " << adapter.nTries << " tries";
    game.ApplySearchDeal(model.get());
    std::vector<uint8_t> order;
    for (int i = 0; i < game.GetDeck()->Size(); ++i)
        order.push_back(game.GetDeck()->GetCard(i)->GetPackedCard());
    ASSERT_TRUE(table.Deal(order));
    const PositionOf<Model>& found = model->state;
    auto replay = std::make_unique<Model>(&game);
    replay->SetCoins(&coins);
    replay->state = found;
    replay->DealRecorded(found.deal);
    ASSERT_EQ(adapter.Layout(game, *replay), "");
    if (adapter.bAnswerNo) table.Host().m_nBoxAnswer = plat::IDNO;
    int played = 0;
    for (; played < found.numMoves && !game.m_bGameOver; ++played) {
        const int first = played;
        ASSERT_EQ(adapter.Play(table, *replay, found, played), "")
            << "move " << first << " from " << found.moves[first].from << " to " << found.moves[first].to;
        ASSERT_EQ(table.Check(), "") << "move " << first;
    }
    EXPECT_TRUE(game.IsWon()) << "after " << played << " of " << found.numMoves << " moves, the game "
                              << (game.m_bGameOver ? "over" : "still on");
    EXPECT_TRUE(game.m_bGameOver);
}

// A move of a game played by drags: a stock click, a press of the stock's reset button, or the
// card (for a column-to-column move the run's lowest card the model moves) dragged onto its
// pile. A reserve card the game has already moved into an emptied column is not moved again.
// `pileOf` gives the table pile of a model's pile. The move is made in the replaying model too.
template <class Model, class PileOf>
std::string PlayDrag(sol_kit::SolKitTable& table, Model& replay, const SolSearchMove& move, PileOf pileOf) {
    Solitaire_Game& game = table.Game();
    const auto isHand = [](int pile) { return Model::kFirstHand <= pile && pile <= Model::kLastHand; };
    std::string refused;
    if constexpr (requires { Model::kStock; }) {
        if (move.from == Model::kStock) {
            if (!table.ClickStock()) refused = "the stock did not turn";
        } else if (move.to == Model::kStock) {
            auto* variant = dynamic_cast<SolVariant*>(&game);
            kivButton* reset = variant ? variant->GetStockResetButton() : nullptr;
            if (reset && reset->IsVisible())
                table.Press(reset);
            else
                refused = "no stock reset button shows";
        }
        if (move.from == Model::kStock || move.to == Model::kStock) {
            if (refused.empty()) replay.ApplyMove(move);
            return refused;
        }
    }
    SolHand* from = game.GetHand(pileOf(move.from));
    SolHand* to = game.GetHand(pileOf(move.to));
    SolCard* card = from->GetTopCard();
    if (isHand(move.from) && isHand(move.to)) {
        CardCode code = EMPTY_CARD;
        if constexpr (requires { replay.FindMovableCard(move.from, move.to); })
            code = replay.FindMovableCard(move.from, move.to);
        else
            code = replay.FindMovableRun(move.from, move.to);
        card = nullptr;
        for (int c = 0; c < from->Size() && !card; ++c)
            if (SameCard(from->GetCard(c), code)) card = from->GetCard(c);
    }
    bool done = false;
    if constexpr (requires {
                      replay.state.reserve.Top();
                      Model::kReserve;
                  }) {
        // The game fills an emptied column from the reserve by itself.
        done = move.from == Model::kReserve && isHand(move.to) && to->Size() == 1 &&
               SameCard(to->GetTopCard(), replay.state.reserve.Top());
    }
    if (!done) {
        if (!card) return "no card to move";
        if (!table.Drag(card, to)) return "the drag was refused";
    }
    replay.ApplyMove(move);
    return "";
}

}  // namespace certify
