// A Go Fish rules state, computer player and turn flow on a stand-in room that records what the
// flow asks of it, with helpers that lay out positions from card text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Card/gofish/gofishai.h"
#include "Card/gofish/gofishgame.h"
#include "Card/gofish/gofishroomhooks.h"
#include "Card/gofish/gofishstate.h"
#include "kivlib/kivscript.h"
#include "tests/Card/support/fakecardhost.h"
#include "tests/support/shell/cardtext.h"

namespace gofish_test {

using card_test::NotedScript;

class FakeRoom : public GoFishRoomHooks, public card_test::FakeCardHost<GOFISH_GAME_DATA_SIZE> {
public:
    FakeRoom() {
        GoFishGameData defaults;
        defaults.Write(m_block, sizeof m_block);
        m_pace = [](int kind) { return kind * 10; };
    }
    void StartDealAnimation() override { m_scripts.push_back("deal"); }
    void StartRemoveFourOfAKindAnimation(int i1, int i2, int i3, int i4) override {
        m_scripts.push_back("book " + std::to_string(i1) + " " + std::to_string(i2) + " " +
                            std::to_string(i3) + " " + std::to_string(i4));
    }
    void StartAskForCardsAnimation() override { m_scripts.push_back("ask"); }
    void StartFishForCardsAnimation(int fish) override {
        m_scripts.push_back("fish " + std::to_string(fish));
    }
    void StartRefillEmptyHandAnimation() override { m_scripts.push_back("refill"); }
    void ShowStandings(bool) override { m_scripts.push_back("standings"); }
    void CueRoomScript(int ticks) override { m_roomScript.SetNextStateTicks(1, ticks); }
    void WaitForCue() override { m_roomScript.SetNextStateTicks(1, -1); }
    bool PlayWinAnimation(int) override {
        m_scripts.push_back("win");
        return m_bWinAnimation;
    }
    void StartBottleBlinking(int seat) override { m_scripts.push_back("blink " + std::to_string(seat)); }
    bool IsFishCatchable(int fish) override { return m_fishCatchable[fish]; }
    bool IsFishHidden(int fish) override { return m_fishHidden[fish]; }
    int GetFishX(int fish) override { return m_fishX[fish]; }
    bool IsSpeechOn() override { return m_bSpeechOn; }

    bool m_bSpeechOn = false;
    bool m_bWinAnimation = true;
    bool m_fishCatchable[5] = {true, true, true, true, true};
    bool m_fishHidden[5] = {};
    int m_fishX[5] = {50, 50, 50, 50, 50};
    std::vector<std::string> m_scripts;
};

// "QS" -> the card code; "" -> EMPTY_CARD.
inline CardCode CardOf(const char* text) {
    return dravo_test::CardFromText(text);
}
// A space-separated card text as codes.
inline std::vector<CardCode> Cards(const char* text) {
    return dravo_test::CardsFromText(text);
}
// A hand as card text ("2C 2D 9H"), empty slots left out.
std::string HandText(const GoFishState& state, int seat);

// Makes the pack whole around the hands and the stock still to draw, as a game in play holds it:
// the rest of each rank they hold goes to the end of the stock, and the ranks they hold none of
// are books of the dealer's.
void MakePackWhole(GoFishState& state);

struct Table {
    FakeRoom room;
    GoFishState state{&room};
    GoFishAI ai{&room};
    GoFishGame game{&state, &ai, &room};

    // A hand in play after the opening round: turn 10, seat 1 to move, no cards anywhere.
    Table();
    // Replaces a seat's hand (compact, the rest empty).
    void SetHand(int seat, const char* cards);
    // The cards still to be drawn, in drawing order, at the end of the stock.
    void SetStock(const char* cards);
    // The computer's request for the seat to move, stored as the turn flow stores it.
    void ChooseRequest() {
        const GoFishRequest request = ai.ChooseRequest(GoFishSeatView(state, state.GetCurrentPlayer()));
        if (request.seat < 0) return;
        state.SetChosenCardIndex(request.cardIndex);
        state.SetChosenPlayer(request.seat);
    }
    // A request of the turn under way, for the computer's memory.
    void RecordAsk(int fromSeat, int askerSeat, int rank) {
        ai.RecordAsk(fromSeat, askerSeat, rank, state.GetTurnCount());
    }
};

}  // namespace gofish_test
