// Euchre Solitaire for the tests: the kit's row, a driver that runs North's turns as the room
// runs its child scripts (noting each wait), crafted deals and tables, and an independent rule
// table of who takes a trick.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Card/solitaire/euchre/euchredialogs.h"
#include "Card/solitaire/euchre/euchresol.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/kivcheckbox.h"
#include "tests/Card/solitaire/cellgames/cellkit.h"

namespace euchre_test {

constexpr int kType = 14;
constexpr int S = 0, C = 1, D = 2, H = 3;
constexpr int A = 1, J = 11, Q = 12, K = 13;

inline EuchreSol& AsEuchre(Solitaire_Game& game) {
    return static_cast<EuchreSol&>(game);
}

inline sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new EuchreSol(host); };
    return variant;
}

inline uint8_t Packed(int rank, int suit) {
    return cell_kit::Packed(rank, suit);
}

// A deck order (deck index to packed card) that deals the hand to piles 0..4, the turn-up card,
// then gives North `north` in turning order from deck index 17 down; the rest follow.
inline std::vector<uint8_t> EuchreOrder(const std::vector<uint8_t>& hand, uint8_t turnUp,
                                        const std::vector<uint8_t>& north) {
    std::vector<uint8_t> dealt = hand;
    dealt.push_back(turnUp);
    for (uint8_t card : north) dealt.push_back(card);
    for (int suit = 0; suit < 4; ++suit)
        for (int rank : {9, 10, J, Q, K, A})
            if (std::find(dealt.begin(), dealt.end(), Packed(rank, suit)) == dealt.end())
                dealt.push_back(Packed(rank, suit));
    std::vector<uint8_t> order(24);
    for (int i = 0; i < 24; ++i) order[23 - i] = dealt[i];
    return order;
}

// Runs the room for the table: its states and every North turn to its end, noting the wait
// each script state asked for.
class EuchreDriver {
public:
    explicit EuchreDriver(sol_kit::SolKitTable& table) : m_table(table) {}

    void Settle() {
        sol_test::SolTestHost& host = m_table.Host();
        for (int guard = 0; guard < 200; ++guard) {
            m_table.Settle();
            if (!host.m_child) return;
            RunNorthTurn();
        }
        ADD_FAILURE() << "the room never settled";
    }
    // Only North's turn now waiting, the trick not yet decided.
    void RunNorthTurn() {
        sol_test::SolTestHost& host = m_table.Host();
        if (!host.m_child) return;
        kivScript* script = host.m_child.get();
        host.m_bChildDropped = false;
        script->Init(nullptr);
        for (int step = 0; step < 200 && !host.m_bChildDropped; ++step) {
            const int32_t before = GetEngineGameTime();
            script->Cue();
            if (!host.m_bChildDropped) m_waits.push_back(script->GetTimer() - before);
        }
        host.m_child.reset();
    }

    std::vector<int> m_waits;

private:
    sol_kit::SolKitTable& m_table;
};

// Empties every pile, then lays the cards on the piles as a deal would.
inline void LayPiles(EuchreSol& game, const std::vector<cell_kit::LaidPile>& piles) {
    for (int p = 0; p < game.GetPileCount(); ++p) {
        SolHand* pile = game.GetHand(p);
        while (SolCard* card = pile->GetTopCard()) {
            pile->RemoveCard(card);
            card->SetPile(nullptr);
            card->Hide();
        }
        pile->SetNextX(pile->m_nBaseX);
        pile->SetNextY(pile->m_nBaseY);
    }
    game.m_bDealing = true;
    for (const cell_kit::LaidPile& laid : piles) {
        SolHand* pile = game.GetHand(laid.nPile);
        for (uint8_t packed : laid.cards)
            for (int i = 0; i < game.GetDeck()->Size(); ++i)
                if (SolCard* card = game.GetDeck()->GetCard(i); card->GetPackedCard() == packed) {
                    pile->AddCard(card);
                    card->SetPosition(pile->GetNextX(), pile->GetNextY());
                    card->ShowFace();
                }
    }
    game.m_bDealing = false;
}

inline SolCard* FindCard(Solitaire_Game& game, uint8_t packed) {
    for (int i = 0; i < game.GetDeck()->Size(); ++i)
        if (game.GetDeck()->GetCard(i)->GetPackedCard() == packed) return game.GetDeck()->GetCard(i);
    return nullptr;
}

// Who takes a trick by the usual ranking: the right bower, the left bower, the other trumps
// from the ace down, then the led suit; a card of neither is worth nothing.
inline int TrickPower(int rank, int suit, int trump, int led) {
    const int partner = trump == S ? C : trump == C ? S : trump == D ? H : D;
    const int counted = rank == A ? 14 : rank;
    if (rank == J && suit == trump) return 100;
    if (rank == J && suit == partner) return 99;
    if (suit == trump) return 50 + counted;
    return suit == led ? counted : 0;
}

inline bool ExpectPlayerTakes(int playerRank, int playerSuit, int northRank, int northSuit, int trump,
                              bool playerLed) {
    const auto effective = [trump](int rank, int suit) {
        const int partner = trump == S ? C : trump == C ? S : trump == D ? H : D;
        return rank == J && suit == partner ? trump : suit;
    };
    const int led = playerLed ? effective(playerRank, playerSuit) : effective(northRank, northSuit);
    return TrickPower(playerRank, playerSuit, trump, led) > TrickPower(northRank, northSuit, trump, led);
}

}  // namespace euchre_test
