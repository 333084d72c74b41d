// A Crazy Eights rules state with a scripted host and helpers that lay out positions from card
// text (ace low: "A" or "a" is rank 1).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Card/crazyeights/crazyeightsstate.h"
#include "tests/support/shell/cardtext.h"

namespace crazy_test {

class FakeHost : public CrazyStateHost {
public:
    FakeHost() {
        CrazyGameData defaults;
        defaults.Write(m_block, sizeof m_block);
    }
    uint8_t* GetGameData() override { return m_block; }
    bool IsPlayerEmpty(int seat) override { return seat < 0 || seat >= m_nSeats; }
    bool IsPlayerHuman(int seat) override { return !IsPlayerEmpty(seat) && m_human[seat]; }
    bool IsPlayerAI(int seat) override { return !IsPlayerEmpty(seat) && !m_human[seat]; }
    const char* GetPlayerName(int seat) override {
        static const char* const names[] = {"Sam", "Wes", "Nia", "Eli"};
        return seat >= 0 && seat < 4 ? names[seat] : "?";
    }
    void ClearRestartFlag() override { m_nRestartCleared++; }

    CrazyGameData Options() const {
        CrazyGameData d;
        d.Read(m_block, sizeof m_block);
        return d;
    }
    void SetOptions(const CrazyGameData& d) { d.Write(m_block, sizeof m_block); }

    uint8_t m_block[CRAZY_GAME_DATA_SIZE] = {};
    int m_nSeats = 4;
    bool m_human[4] = {true, false, false, false};
    int m_nRestartCleared = 0;
};

// "QS" -> the card code (aces low); "" -> EMPTY_CARD.
inline CardCode CardOf(const char* text) {
    return dravo_test::CardFromText(text, dravo_test::Aces::Low);
}
// A space-separated card text as codes.
inline std::vector<CardCode> Cards(const char* text) {
    return dravo_test::CardsFromText(text, dravo_test::Aces::Low);
}

struct Table {
    FakeHost host;
    CrazyState state{&host};

    // A hand under way: the given seats each holding one court card, seat 0 to play, the
    // up-card on the discard pile and the rest of the pack, in pack order, on the draw pile.
    explicit Table(int seats = 4, const char* upcard = "5H");
    void SetHand(int seat, const char* cards);
    // The draw pile, bottom first; "" empties it.
    void SetDrawPile(const char* cards);
    // The discard pile, bottom first (the last card is the up-card).
    void SetDiscards(const char* cards);
    // Every card of the pack not in a hand or the discards goes onto the draw pile.
    void FillDrawPile();
    void SetVeryCrazy(bool on = true);
    void SetReshuffle(bool on = true);
    void SetScoreTarget(int target);
    int Current() const { return state.GetCurrentPlayer(); }
};

}  // namespace crazy_test
