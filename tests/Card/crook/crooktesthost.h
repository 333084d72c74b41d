// The Crook rules and flow on a stand-in room: the seats, the signed-in player's block and what
// the flow asks of the table, recorded. Deals happen at once.
#pragma once

#include <string>
#include <vector>

#include "Card/crook/crookai.h"
#include "Card/crook/crookgame.h"
#include "Card/crook/crookgamedata.h"
#include "Card/crook/crookhooks.h"
#include "Card/crook/crookstate.h"
#include "tests/Card/support/fakecardhost.h"

namespace crook_test {

class CrookTestHost : public card_test::FakeCardHost<CROOK_GAME_DATA_SIZE>, public CrookHooks {
public:
    explicit CrookTestHost(int variation = CROOK_QUICK_PLAY) { SetVariation(variation); }

    void SetVariation(int variation) {
        CrookGameData data;
        data.m_nVariation = variation;
        data.Write(m_block, sizeof m_block);
    }
    CrookGameData Block() const {
        CrookGameData data;
        data.Read(m_block, CROOK_GAME_DATA_SIZE);
        return data;
    }

    int CountOccupiedPlayers() override { return m_nSeats; }
    void CueRoomScript(int ticks) override { m_cues.push_back(ticks); }
    void WaitForCue() override { m_nWaits++; }
    bool PlayWinAnimation(int winner) override {
        m_wins.push_back(winner);
        return true;
    }
    void ShowStandings(bool gameOver) override { m_standings.push_back(gameOver); }
    void StartDeal() override {
        m_nDeals++;
        if (m_pState) m_pState->DealAtOnce();
        CueRoomScript(0);
    }
    void StartRefill() override {
        m_nRefills++;
        if (m_pState) m_pState->RefillAtOnce();
        CueRoomScript(0);
    }

    CrookState* m_pState = nullptr;
    int m_nSeats = 4;
    int m_nDeals = 0;
    int m_nRefills = 0;
    int m_nWaits = 0;
    std::vector<int> m_cues, m_wins;
    std::vector<bool> m_standings;
};

// Cards by rank, each of its own suit where ranks repeat: {5, 2, 5} gives 5C 2C 5D.
inline std::vector<CardCode> Ranks(std::initializer_list<int> ranks) {
    std::vector<CardCode> cards;
    int used[11] = {};
    for (int rank : ranks) cards.push_back(MakeCard(rank, 1 + used[rank]++ % 4));
    return cards;
}

// A state of `seats` seats in play with seat `seat` to play; its hand and the table as listed,
// every other pile empty.
inline void SetPosition(CrookState& state, int seat, const std::vector<CardCode>& hand,
                        const std::vector<CardCode>& table, int seats = 4) {
    CrookRecord& r = state.Live();
    r = CrookRecord();
    r.m_nPlayers = seats;
    r.m_nDealer = seats - 1;
    r.m_nGameState = CROOK_GS_PICK_A_CARD;
    r.m_nCurrentPlayer = seat;
    r.m_nTurn = 1;
    r.m_nGamesDealt = 1;
    r.m_nHandNumber = 1;
    for (size_t i = 0; i < hand.size(); i++) r.m_aSeats[seat].m_aHand[i] = hand[i];
    for (CardCode card : table) state.DealToTable(card);
}

inline int CountAllCards(const CrookState& state) {
    int n = state.CountTableCards() + state.CountStockCards();
    for (int seat = 0; seat < CROOK_NUM_PLAYERS; seat++)
        n += state.CountHandCards(seat) + state.CountTakenCards(seat);
    return n;
}

}  // namespace crook_test
