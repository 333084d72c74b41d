// An Old Maid rules state, computer player and turn flow over a room stand-in that records what
// the flow asks for, with helpers that lay out hands from card text ("Cat1 Dog2 Troll1").
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Card/oldmaid/oldmaidai.h"
#include "Card/oldmaid/oldmaidgame.h"
#include "Card/oldmaid/oldmaidgamedata.h"
#include "Card/oldmaid/oldmaidroomhooks.h"
#include "Card/oldmaid/oldmaidstate.h"
#include "tests/Card/support/fakecardhost.h"

namespace oldmaid_test {

class FakeRoom : public OldMaidRoomHooks, public card_test::FakeCardHost<OLDMAID_GAME_DATA_SIZE> {
public:
    FakeRoom() {
        OldMaidGameData().Write(m_block, sizeof m_block);
        m_pace = [](int kind) { return kind == OLDMAID_PACE_STEP ? 45 : kind * 10; };
    }
    void CueRoomScript(int ticks) override { m_cues.push_back(ticks); }
    void StartDealAnimation() override { m_nDeals++; }
    void StartPickCardAnimation(int displaySlot, int cardSlot) override {
        m_picks.push_back({displaySlot, cardSlot});
    }
    void StartRemovePairAnimation(int first, int second) override { m_pairs.push_back({first, second}); }
    void StartHandDoneAnimation() override { m_nHandDone++; }
    void ResetDisplay() override { m_nResets++; }
    void ShowStandings(bool atGameOver) override { m_standings.push_back(atGameOver); }
    void SetCardHighlight(int seat, int slot, bool on) override { m_highlights[seat][slot] = on; }
    bool IsCardHighlighted(int seat, int slot) override { return m_highlights[seat][slot]; }
    void ShowTutorialSwitchCel(int cel) override { m_switchCels.push_back(cel); }

    OldMaidGameData Data() const {
        OldMaidGameData d;
        d.Read(m_block, sizeof m_block);
        return d;
    }
    void SetTutorialMode(bool on) {
        OldMaidGameData d = Data();
        d.m_nTutorialMode = on ? 1 : 0;
        d.Write(m_block, sizeof m_block);
    }

    bool m_highlights[OLDMAID_NUM_PLAYERS][OLDMAID_HAND_SLOTS] = {};
    std::vector<int> m_cues, m_switchCels;
    std::vector<bool> m_standings;
    std::vector<std::pair<int, int>> m_picks, m_pairs;
    int m_nDeals = 0, m_nHandDone = 0, m_nResets = 0;
};

// "Cat1" -> the card code; "" -> EMPTY_CARD.
CardCode CardOf(const char* text);

// A room stand-in, state, computer player and flow. Built in a picking turn with no cards
// dealt: the tests lay out what they need.
struct Table {
    FakeRoom room;
    OldMaidState state{&room};
    OldMaidAI ai{&room};
    OldMaidGame game{&state, &ai, &room};

    Table();
    // What the seat may see, for the computer player.
    OldMaidSeatView View(int seat) const { return OldMaidSeatView(state, seat); }
    OldMaidSeatView CurrentView() const { return View(state.GetCurrentPlayer()); }
    // Replaces a seat's hand (packed, the rest empty).
    void SetHand(int seat, const char* cards);
    // The hand as card text; an empty slot before the last card shows as "-".
    std::string HandText(int seat) const;
    // Makes `seat` current in turn `turn` (1 to 4: the pair-matching round).
    void SetTurn(int seat, int turn);
};

}  // namespace oldmaid_test
