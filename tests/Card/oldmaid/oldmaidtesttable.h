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

namespace oldmaid_test {

class FakeRoom : public OldMaidRoomHooks {
public:
    FakeRoom() { OldMaidGameData().Write(m_block, sizeof m_block); }
    uint8_t* GetGameData() override { return m_bHasBlock ? m_block : nullptr; }
    bool IsPlayerHuman(int seat) override { return m_human[seat]; }
    bool IsPlayerAI(int seat) override { return !m_human[seat]; }
    void ClearRestartFlag() override { m_nRestartCleared++; }
    void StopSound(int sound) override { m_stopped.push_back(sound); }
    void CueRoomScript(int ticks) override { m_cues.push_back(ticks); }
    void RunDealScript() override { m_nDeals++; }
    void RunPickCardScript(int displaySlot, int cardSlot) override {
        m_picks.push_back({displaySlot, cardSlot});
    }
    void RunRemoveSinglePairScript(int first, int second) override { m_pairs.push_back({first, second}); }
    void RunHandDoneScript() override { m_nHandDone++; }
    void ResetDisplay() override { m_nResets++; }
    void ShowStandings(bool atGameOver) override { m_standings.push_back(atGameOver); }
    void SetCardHighlight(int seat, int slot, bool on) override { m_highlights[seat][slot] = on; }
    bool IsCardHighlighted(int seat, int slot) override { return m_highlights[seat][slot]; }
    void ShowTutorialSwitchCel(int cel) override { m_switchCels.push_back(cel); }
    void SetTutorialContent(const char* titleKey, const OldMaidTutorialTopic* topics, int count) override {
        m_title = titleKey;
        m_topics.assign(topics, topics + count);
    }
    void PlaySound(int sound, int) override { m_sounds.push_back(sound); }
    bool SayLine(const OldMaidLineRequest& request, int) override {
        m_lines.push_back(request);
        return true;
    }
    int GetPaceSetting(int kind) override { return kind == OLDMAID_PACE_STEP ? 45 : kind * 10; }
    bool AreRewardsEnabled() override { return m_bRewards; }
    bool IsTutorialRunning() override { return m_bTutorialRunning; }
    bool IsSaveBlocked() override { return m_bSaveBlocked; }
    void AwardReward(int seat, int id) override { m_rewards.push_back({seat, id}); }
    void SaveCurrentPlayer() override { m_nSaves++; }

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

    uint8_t m_block[OLDMAID_GAME_DATA_SIZE] = {};
    bool m_bHasBlock = true;
    bool m_human[OLDMAID_NUM_PLAYERS] = {true, false, false, false};
    bool m_bRewards = false;
    bool m_bTutorialRunning = false;
    bool m_bSaveBlocked = false;
    bool m_highlights[OLDMAID_NUM_PLAYERS][OLDMAID_HAND_SLOTS] = {};
    std::vector<int> m_cues, m_sounds, m_stopped, m_switchCels;
    std::vector<bool> m_standings;
    std::vector<std::pair<int, int>> m_picks, m_pairs, m_rewards;
    std::vector<OldMaidLineRequest> m_lines;
    std::string m_title;
    std::vector<OldMaidTutorialTopic> m_topics;
    int m_nRestartCleared = 0, m_nDeals = 0, m_nHandDone = 0, m_nResets = 0, m_nSaves = 0;
};

// "Cat1" -> the card code; "" -> EMPTY_CARD.
CardCode Card(const char* text);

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
