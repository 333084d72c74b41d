// Bridge flow test helpers: a stand-in room that notes the flow's cues, animations and dialogs,
// and finished hands written straight into the trick records.
#pragma once

#include <string>
#include <vector>

#include "Card/bridge/ai/bridgeai.h"
#include "Card/bridge/bridgegame.h"
#include "Card/bridge/bridgeroomhooks.h"
#include "shell/card/logicaldeck.h"
#include "tests/Card/bridge/bridgetesttable.h"

namespace bridge_test {

class FakeBridgeHooks : public BridgeRoomHooks, public card_test::FakeCardHost<BRIDGE_GAME_DATA_SIZE> {
public:
    FakeBridgeHooks() { BridgeGameData().Write(m_block, sizeof m_block); }
    void SetOptions(const BridgeGameData& data) { data.Write(m_block, sizeof m_block); }
    BridgeGameData Options() const {
        BridgeGameData data;
        data.Read(m_block, sizeof m_block);
        return data;
    }

    void CueRoomScript(int ticks) override { m_cues.push_back(ticks); }
    void WaitForCue() override { m_nWaits++; }
    void StartDealAnimation() override { m_events.push_back("deal"); }
    void StartPlayCardAnimation(int seat, CardCode card) override {
        m_events.push_back("play");
        m_played.push_back({seat, card});
    }
    void StartSweepAnimation(int winner) override { m_events.push_back("sweep " + std::to_string(winner)); }
    bool PlayWinAnimation() override {
        m_events.push_back("win");
        return true;
    }
    void OpenBiddingBox() override { m_events.push_back("bidding box"); }
    void OpenRubberScore() override { m_events.push_back("rubber score"); }
    bool CanCharacterTalk(int seat) override { return !IsPlayerHuman(seat) || m_bHumanTalks; }

    std::vector<int> m_cues;
    std::vector<std::string> m_events;
    std::vector<std::pair<int, CardCode>> m_played;
    int m_nWaits = 0;
    bool m_bHumanTalks = false;
};

// The rules state, the adapter and the flow on one stand-in room.
struct Flow {
    Flow() : state(&hooks), ai(&state, &hooks), game(&state, &ai, &hooks) { state.Init(); }
    // The deal as the animation makes it, from a deck in its built order.
    void DealFixed() {
        LogicalDeck deck;
        deck.Build(0);
        game.DealCards(deck);
    }
    FakeBridgeHooks hooks;
    BridgeState state;
    BridgeAI ai;
    BridgeGame game;
};

// Ends the hand with `declarerTricks` tricks for the declarer's side, written into the trick
// records: each trick led with its suit's card by the side that takes it, the others discarding.
inline void FinishHand(BridgeState& state, int declarerTricks) {
    BridgeHandState& s = state.Live();
    const int declarer = s.declarer;
    const int lead = s.contractDenomination >= BRIDGE_DENOMINATION_CLUBS && s.contractDenomination <= 4
                         ? s.contractDenomination
                         : SPADES;
    for (int k = 0; k < BRIDGE_NUM_TRICKS; k++) {
        BridgeTrickRecord& trick = s.tricks[k];
        trick.leader = k < declarerTricks ? declarer : BridgeState::GetNextSeat(declarer);
        int other = CLUBS;
        for (int i = 0; i < BRIDGE_NUM_PLAYERS; i++) {
            const int seat = (trick.leader + i) % 4;
            if (other == lead) other++;
            trick.cards[seat] = MakeCard(k + 2, i == 0 ? lead : other++);
        }
    }
    for (auto& player : s.players) {
        player.cardPlayed = EMPTY_CARD;
        std::fill(std::begin(player.hand), std::end(player.hand), EMPTY_CARD);
    }
    s.playStarted = 1;
    s.trickNumber = 14;
}

}  // namespace bridge_test
