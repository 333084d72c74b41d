// A Hearts rules state with a scripted host and helpers that lay out positions from card text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Card/hearts/heartsseatview.h"
#include "Card/hearts/heartsstate.h"
#include "tests/support/shell/cardtext.h"

namespace hearts_test {

class FakeHost : public HeartsStateHost {
public:
    FakeHost() {
        HeartsGameData defaults;
        defaults.Write(m_block, sizeof m_block);
    }
    uint8_t* GetGameData() override { return m_bHasBlock ? m_block : nullptr; }
    bool IsPlayerHuman(int seat) override { return seat == m_nHumanSeat; }
    bool IsPlayerAI(int seat) override { return seat != m_nHumanSeat; }
    const char* GetPlayerName(int seat) override {
        static const char* const names[] = {"Sam", "Wes", "Nia", "Eli"};
        return seat >= 0 && seat < 4 ? names[seat] : "?";
    }
    bool IsTutorialRunning() override { return m_bTutorial; }
    bool IsSaveBlocked() override { return m_bSaveBlocked; }
    void ClearRestartFlag() override { m_nRestartCleared++; }
    int UpdateMoonTracking(const HeartsSeatView& watcher, int seat, int skill) override {
        m_moonCalls.push_back({watcher.GetSeat(), seat, skill});
        return watcher.GetMoonSuspect(watcher.GetSeat());
    }

    struct MoonCall {
        int watcher, seat, skill;
    };
    uint8_t m_block[HEARTS_GAME_DATA_SIZE] = {};
    bool m_bHasBlock = true;
    int m_nHumanSeat = 0;
    bool m_bTutorial = false;
    bool m_bSaveBlocked = false;
    int m_nRestartCleared = 0;
    std::vector<MoonCall> m_moonCalls;
};

// "QS" -> the card code; "" -> EMPTY_CARD.
inline CardCode CardOf(const char* text) {
    return dravo_test::CardFromText(text);
}
// A space-separated card text as codes.
inline std::vector<CardCode> Cards(const char* text) {
    return dravo_test::CardsFromText(text);
}

struct Table {
    FakeHost host;
    HeartsState state{&host};

    Table();
    // Replaces a seat's hand (packed, the rest empty).
    void SetHand(int seat, const char* cards);
    // Finished trick t, cards given by seat 0..3.
    void SetTrick(int trick, int leader, const char* cardsBySeat);
    // Puts a card on the table for a seat without taking it from a hand.
    void SetPlayed(int seat, const char* card);
    void SetTrickNumber(int trick) { state.Live().m_nTrickNumber = static_cast<int8_t>(trick); }
    void SetLeader(int seat) { state.Live().m_nLeader = static_cast<int8_t>(seat); }
    // The usual end of a trick: record, winner leads, clear the table, next trick.
    void FinishTrick();
};

}  // namespace hearts_test
