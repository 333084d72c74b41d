// Positions and a stand-in room for the Cribbage tests: cards from card texts, and hooks that
// record what the flow asks of its room and apply the animations' changes at once.
#pragma once

#include <vector>

#include "Card/cribbage/cribbageai.h"
#include "Card/cribbage/cribbagegame.h"
#include "Card/cribbage/cribbagehooks.h"
#include "Card/cribbage/cribbagestate.h"

namespace cribbage_test {

// "5H" or "JS"; "A" is an ace (rank 1).
CardCode CardOf(const char* text);
// Up to n cards from a text such as "5H 5C JS"; the rest empty.
void CardsOf(const char* text, CardCode* cards, int n);

class TestHooks : public CribbageHooks {
public:
    TestHooks();

    bool human[CRIBBAGE_NUM_PLAYERS] = {true, false};
    uint8_t block[CRIBBAGE_GAME_DATA_SIZE] = {};
    CribbageGame* game = nullptr;
    CribbageState* state = nullptr;
    // Entries the muggins dialogs answer with, in order; past the end the true count.
    std::vector<int> entries;

    int cues = 0;
    int lastCue = -1;
    int deals = 0;
    std::vector<int> pegs;         // switchPlayer * 4 + otherPlayer * 2 + muggins
    std::vector<int> handScores;   // 1 for the crib
    std::vector<int> mugginsAsks;  // seat * 100 + points, crib + 1000
    std::vector<int> quickAsks;    // seat * 100 + points, crib + 1000
    std::vector<int> rewards;      // seat * 1000 + id
    std::vector<int> lines;        // situations said
    int standings = 0;
    int quickDialogs = 0;

    uint8_t* GetGameData() override { return block; }
    bool IsPlayerHuman(int seat) override { return seat >= 0 && seat < CRIBBAGE_NUM_PLAYERS && human[seat]; }
    bool IsPlayerAI(int seat) override { return seat >= 0 && seat < CRIBBAGE_NUM_PLAYERS && !human[seat]; }
    int GetPaceSetting(int kind) override { return kind == 2 ? 20 : 2; }
    bool AreRewardsEnabled() override { return true; }
    void AwardReward(int seat, int id) override { rewards.push_back(seat * 1000 + id); }
    bool SayLine(const LineRequest& request, kivScript*, int) override;
    int ShowMessageBox(const char*, const char*, unsigned) override;

    void CueRoomScript(int ticks) override;
    void ShowStandings(bool) override { standings++; }
    void StartDealAnimation() override;
    void StartCribAnimation(int seat, CardCode card1, CardCode card2) override;
    void StartPlayCardAnimation(int seat, CardCode card) override;
    void StartPegAnimation(bool switchPlayer, bool otherPlayer, bool muggins) override;
    void OpenHandScoreDialog(bool isCrib) override;
    void OpenMugginsDialog(int points, bool isCrib) override;
    void OpenQuickMugginsDialog(int seat, int points, bool isCrib) override;
    void OpenQuickCountsDialog() override;

    // Runs the flow while it cues itself; returns the steps taken.
    int RunWhileCued(int limit = 10000);

private:
    bool m_bCued = false;
    size_t m_nEntry = 0;
    int NextEntry(int points);
};

// A state, computer player and flow on a TestHooks, with the profile's options set.
struct Table {
    TestHooks hooks;
    CribbageState state{&hooks};
    CribbageAI ai{state};
    CribbageGame game{&state, &ai, &hooks};

    Table();
    // A hand ready for the count: dealer, the starter, both seats' four cards played in turn
    // (non-dealer first) and the crib.
    void SetUpCount(int dealer, const char* nonDealer, const char* dealerCards, const char* crib,
                    const char* starter);
};

}  // namespace cribbage_test
