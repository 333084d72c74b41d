// The SpaceFlight rules and flow on a stand-in room: the seats, the signed-in player's block and
// what the flow asks of the table, recorded; the deal and draws happen at once.
#pragma once

#include <memory>
#include <vector>

#include "Card/spaceflight/spaceflightai.h"
#include "Card/spaceflight/spaceflightgame.h"
#include "Card/spaceflight/spaceflightgamedata.h"
#include "Card/spaceflight/spaceflightroomhooks.h"
#include "Card/spaceflight/spaceflightstate.h"
#include "tests/Card/support/fakecardhost.h"

namespace space_flight_test {

class SpaceFlightTestHost : public card_test::FakeCardHost<SPACE_FLIGHT_GAME_DATA_SIZE>,
                            public SpaceFlightRoomHooks {
public:
    int CountSeatedPlayers() override { return m_nPlayers; }
    void CueRoomScript(int ticks) override { m_cues.push_back(ticks); }
    void WaitForCue() override { m_nWaits++; }
    bool PlayWinAnimation(int winner) override {
        m_wins.push_back(winner);
        return true;
    }
    void ShowStandings(bool gameOver) override { m_standings.push_back(gameOver); }
    void StartDealAnimation() override { m_nDeals++; }
    void StartDrawAnimation(int count) override { m_draws.push_back(count); }

    int m_nPlayers = 2;
    int m_nWaits = 0;
    int m_nDeals = 0;
    std::vector<int> m_cues, m_wins, m_draws;
    std::vector<bool> m_standings;
};

// A table of two or four with an empty hand in play: every team stopped, nothing dealt.
struct SpaceFlightTestTable {
    explicit SpaceFlightTestTable(int players = 2) {
        host.m_nPlayers = players;
        state.Init(players);
        state.NewGame(players);
        game.Init();
    }
    // Empties the hands and gives `seat` the cards listed.
    void GiveHand(int seat, std::initializer_list<CardCode> cards) {
        CardCode* hand = state.Record().m_aPlayers[seat].m_aHand;
        ClearCards(hand, SPACE_FLIGHT_HAND_SIZE);
        for (CardCode card : cards) AddCard(hand, SPACE_FLIGHT_HAND_SIZE, card);
    }
    // The team may move: its stop lifted.
    void SetMoving(int team) { state.Record().m_aTeams[team].m_abStatus[STATUS_STOPPED] = 0; }
    // `seat` chooses: its turn, the slot selected, the play phase.
    void PlaySlot(int seat, int slot) {
        state.SetCurrentPlayer(seat);
        state.SetPhase(PHASE_CHOOSE);
        state.SetSelectedSlot(slot);
        state.SetPhase(PHASE_PLAY);
        game.Advance();
    }

    SpaceFlightTestHost host;
    SpaceFlightState state{&host};
    SpaceFlightAI ai{&state};
    SpaceFlightGame game{&state, &ai, &host};
};

inline CardCode Distance(int rank) {
    return MakeCard(rank, DISTANCE_CARD);
}
inline CardCode Hazard(int rank) {
    return MakeCard(rank, HAZARD_CARD);
}
inline CardCode Remedy(int rank) {
    return MakeCard(rank, REMEDY_CARD);
}
inline CardCode Safety(int rank) {
    return MakeCard(rank, SAFETY_CARD);
}

}  // namespace space_flight_test
