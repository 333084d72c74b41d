// Positions for the Canasta tests: cards written as card texts ("5D JoC 10H"), a host with
// chosen human seats, tutorial and rewards, hooks that record the flow's moves and apply them at
// once, and a whole pack laid out so that a crafted position can be saved.
#pragma once

#include <vector>

#include "Card/canasta/canastagame.h"
#include "Card/canasta/canastastate.h"

namespace canasta_test {

CardCode CardOf(const char* text);
std::vector<CardCode> CardsOf(const char* text);
// Array slots from a text; the rest empty.
void SetCards(CardCode* cards, int capacity, const char* text);

// The profile block, the human seats, the tutorial, the rewards raised.
class TestHost : public virtual CardGameHost {
public:
    TestHost();
    uint8_t* GetGameData() override { return m_block; }
    bool IsPlayerHuman(int seat) override { return seat >= 0 && seat < 4 && m_abHuman[seat]; }
    bool IsPlayerAI(int seat) override { return seat >= 0 && seat < 4 && !m_abHuman[seat]; }
    bool IsTutorialRunning() override { return m_bTutorial; }
    bool AreRewardsEnabled() override { return m_bRewards; }
    void AwardReward(int seat, int id) override { m_anRewards.push_back(id); }
    void SetSkill(int skill);

    uint8_t m_block[CANASTA_GAME_DATA_SIZE] = {};
    bool m_abHuman[4] = {true, false, false, false};
    bool m_bTutorial = false;
    bool m_bRewards = false;
    std::vector<int> m_anRewards;
};

// The flow's room calls: moves recorded and applied at once, cues counted, message boxes and
// lines recorded.
class TestHooks : public CanastaHooks, public TestHost {
public:
    void Attach(CanastaGame* game) { m_pGame = game; }
    void CueRoomScript(int ticks) override;
    void StartDealAnimation() override;
    void StartMoveAnimation(const CanastaMove& move) override;
    void ShowStandings(bool gameOver) override { m_nStandings++; }
    bool SayLine(const LineRequest& request, kivScript*, int) override;
    int ShowMessageBox(const char* text, const char* caption, unsigned style) override;
    bool IsSpeechOn() override { return m_bSpeech; }

    CanastaGame* m_pGame = nullptr;
    bool m_bApply = true;
    bool m_bSpeech = false;
    int m_nCues = 0;
    int m_nStandings = 0;
    int m_nBoxes = 0;
    std::vector<CanastaMove> m_moves;
    std::vector<LineRequest> m_lines;
};

// An empty table in the middle of the first hand: South to act, scores 0, nothing dealt, the
// up-card settled, `draws` draws made.
void StartTable(CanastaState& state, int draws = 8);
void SetHand(CanastaState& state, int seat, const char* text);
void SetRow(CanastaState& state, int team, int row, const char* text);
void SetPile(CanastaState& state, const char* text);
void SetStock(CanastaState& state, const char* text);
// Every card of the pack that the position does not hold goes to the end of the stock: the
// 108 cards once, as a saved game needs them.
void FillStock(CanastaState& state);

}  // namespace canasta_test
