// The War rules and flow on a stand-in room: the seats, the profile blocks of both seats and
// what the flow asks of the table, recorded.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "Card/war/warai.h"
#include "Card/war/wargame.h"
#include "Card/war/wargamedata.h"
#include "Card/war/warroomhooks.h"
#include "Card/war/warstate.h"
#include "tests/Card/support/fakecardhost.h"

namespace war_test {

class WarTestHost : public card_test::FakeCardHost<WAR_GAME_DATA_SIZE>, public WarRoomHooks {
public:
    WarTestHost() { SetOptions(6, true); }

    void SetOptions(int warsToWin, bool helicopter) {
        WarGameData data;
        data.m_nWarsToWin = warsToWin;
        data.m_bHelicopter = helicopter ? 1 : 0;
        data.Write(m_block, sizeof m_block);
        data.Write(m_northBlock, sizeof m_northBlock);
    }
    WarGameData Block(int seat) const {
        WarGameData data;
        data.Read(seat == 0 ? m_block : m_northBlock, WAR_GAME_DATA_SIZE);
        return data;
    }

    uint8_t* GetSeatGameData(int seat) override {
        return seat == 0 ? m_block : seat == 1 ? m_northBlock : nullptr;
    }
    void SaveSeatPlayer(int seat) override { m_seatSaves.push_back(seat); }
    void CueRoomScript(int ticks) override { m_cues.push_back(ticks); }
    void WaitForCue() override { m_nWaits++; }
    bool PlayWinAnimation(int winner) override {
        m_wins.push_back(winner);
        return m_bCelebrates;
    }
    void StartPlayCardAnimation(const WarPlay& play) override { m_plays.push_back(play); }
    void ShowGameOver() override { m_nGameOverShown++; }

    uint8_t m_northBlock[WAR_GAME_DATA_SIZE] = {};
    bool m_bCelebrates = true;
    std::vector<int> m_seatSaves, m_cues, m_wins;
    std::vector<WarPlay> m_plays;
    int m_nWaits = 0;
    int m_nGameOverShown = 0;
};

// Cards by rank, each of its own suit where ranks repeat: "5 K 5" gives 5C KC 5D.
inline std::vector<CardCode> Ranks(std::initializer_list<int> ranks) {
    std::vector<CardCode> cards;
    int used[15] = {};
    for (int rank : ranks) cards.push_back(MakeCard(rank, 1 + used[rank]++ % 4));
    return cards;
}

// Empties every pile and gives each seat the hand listed, top card first.
inline void SetHands(WarState& state, const std::vector<CardCode>& south,
                     const std::vector<CardCode>& north) {
    state.ClearSeats();
    for (CardCode card : south) state.AddPlayerCard(WAR_SOUTH, WAR_PILE_HAND, card);
    for (CardCode card : north) state.AddPlayerCard(WAR_NORTH, WAR_PILE_HAND, card);
}

inline std::vector<CardCode> Pile(const WarState& state, int seat, int type) {
    std::vector<CardCode> cards;
    for (int i = 0; i < state.GetCardCount(seat, type); i++)
        cards.push_back(state.GetPlayerCard(seat, type, i));
    return cards;
}

inline int CountAllCards(const WarState& state) {
    int n = 0;
    for (int seat = 0; seat < WAR_NUM_PLAYERS; seat++)
        for (int type = WAR_PILE_HAND; type <= WAR_PILE_WAR; type++) n += state.GetCardCount(seat, type);
    return n;
}

}  // namespace war_test
