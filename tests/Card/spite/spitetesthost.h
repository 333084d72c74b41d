// The Spite and Malice rules and flow on a stand-in room: the profile block, the seats and what
// the flow asks of the table, recorded. The deal and moves are carried out at once.
#pragma once

#include <initializer_list>
#include <vector>

#include "Card/spite/spiteai.h"
#include "Card/spite/spitegame.h"
#include "Card/spite/spitegamedata.h"
#include "Card/spite/spiteroomhooks.h"
#include "Card/spite/spitestate.h"
#include "tests/Card/support/fakecardhost.h"

namespace spite_test {

struct SpiteMoveCall {
    int seat, from, to;
};

class SpiteTestHost : public card_test::FakeCardHost<SPITE_GAME_DATA_SIZE>, public SpiteRoomHooks {
public:
    SpiteTestHost() { SetOptions(4, SPITE_SINGLE_GAMES, 25); }

    void SetOptions(int centers, int mode, int target, int skill = SPITE_INTERMEDIATE) {
        SpiteGameData data;
        data.m_nCenterPiles = centers;
        data.m_nScoringMode = mode;
        data.m_nMatchTarget = target;
        data.m_nSkillLevel = skill;
        data.Write(m_block, sizeof m_block);
    }
    SpiteGameData Block() const {
        SpiteGameData data;
        data.Read(m_block, SPITE_GAME_DATA_SIZE);
        return data;
    }

    void CueRoomScript(int ticks) override { m_cues.push_back(ticks); }
    void WaitForCue() override { m_nWaits++; }
    bool PlayWinAnimation(int winner) override {
        m_wins.push_back(winner);
        return true;
    }
    void ShowStandings(bool gameOver) override { m_standings.push_back(gameOver); }
    void StartDeal() override { m_nDeals++; }
    void StartMove(int seat, int from, int to) override { m_moves.push_back({seat, from, to}); }
    void StartRefill(int seat, bool discarded) override { m_refills.push_back({seat, discarded ? 1 : 0, 0}); }

    std::vector<int> m_cues, m_wins;
    std::vector<bool> m_standings;
    std::vector<SpiteMoveCall> m_moves, m_refills;
    int m_nWaits = 0;
    int m_nDeals = 0;
};

// Cards by rank (1 Ace .. 13 King), each of its own suit where ranks repeat.
inline std::vector<CardCode> Ranks(std::initializer_list<int> ranks) {
    std::vector<CardCode> cards;
    int used[14] = {};
    for (int rank : ranks) cards.push_back(MakeCard(rank, 1 + used[rank]++ % 4));
    return cards;
}

// Empties a pile and stacks the ranks on it, bottom first.
inline void SetPile(SpiteState& state, int pile, std::initializer_list<int> ranks) {
    state.Pile(pile).Clear();
    for (CardCode card : Ranks(ranks)) state.Pile(pile).Push(card);
}

inline void SetHand(SpiteState& state, int seat, std::initializer_list<int> ranks) {
    for (int slot = 1; slot <= SPITE_HAND_SLOTS; slot++) state.Pile(SpiteHandPile(seat, slot)).Clear();
    for (CardCode card : Ranks(ranks)) state.AddToHand(seat, card);
}

// An empty table, a game started, every pile cleared.
inline void ClearTable(SpiteState& state) {
    for (int i = 0; i < SPITE_NUM_PILES; i++) state.Pile(i).Clear();
}

// The cards of the two packs that lie nowhere yet go under the stock, so that the packs are
// whole, as in every dealt hand; the stock's top stays as it was.
inline void FillStockWithTheRest(SpiteState& state) {
    int left[52];
    for (int& n : left) n = 2;
    for (int i = 0; i < SPITE_NUM_PILES; i++) {
        const SpitePile& pile = state.Pile(i);
        for (int n = 0; n < pile.Count(); n++) left[StandardCardIndex(pile.m_pCards[n])]--;
    }
    SpitePile& stock = state.Pile(SPITE_STOCK);
    std::vector<CardCode> top(stock.m_pCards, stock.m_pCards + stock.Count());
    stock.Clear();
    for (int index = 0; index < 52; index++)
        for (; left[index] > 0; left[index]--) stock.Push(MakeCard(index % 13 + 1, index / 13 + CLUBS));
    for (CardCode card : top) stock.Push(card);
}

}  // namespace spite_test
