// Positions and a stand-in room for the Rummy 500 tests: cards written as text ("AH 10S QC", an
// ace is rank 14), a hand set up mid-game without a deal, and hooks whose animations make their
// change at once and note what the flow asked for.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "Card/rummy500/rummygame.h"
#include "Card/rummy500/rummyhooks.h"
#include "Card/rummy500/rummystate.h"

namespace rummy_test {

CardCode CardOf(const char* text);
std::vector<CardCode> CardsOf(const char* text);
// Array slots from a text; the rest empty.
void SetCards(CardCode* cards, int capacity, const char* text);

// A hand under way: a fresh game with `dealer` dealing, both hands, the discard pile (bottom
// first) and the melds from texts, the stock the other cards in pack order, and `current` to
// play its turn with nothing drawn yet.
void SetPosition(RummyState& state, int dealer, const char* south, const char* north, const char* discards,
                 const std::vector<const char*>& melds, int current);

// A random position in a turn of seat 0: valid melds taken from a shuffled pack, both hands, a
// pile and the stock.
void RandomPosition(RummyState& state, std::mt19937& random);

class TestHooks : public RummyHooks {
public:
    TestHooks();

    uint8_t* GetGameData() override { return block; }
    bool IsPlayerHuman(int seat) override { return seat == 0; }
    bool IsPlayerAI(int seat) override { return seat == 1; }
    int GetPaceSetting(int kind) override { return kind == 2 ? 20 : 2; }
    bool AreRewardsEnabled() override { return rewardsOn; }
    void AwardReward(int seat, int id) override { rewards.push_back(seat * 1000 + id); }
    void SaveCurrentPlayer() override { saves++; }
    void PlaySound(int sound, int) override { sounds.push_back(sound); }
    void RefreshDisplay() override { refreshes++; }
    void CueRoomScript(int ticks) override { cues.push_back(ticks); }
    void ShowStandings(bool gameOver) override { standings.push_back(gameOver); }
    bool PlayWinAnimation(int winner) override {
        winAnimations.push_back(winner);
        return true;
    }
    bool SayLine(const LineRequest& request, kivScript*, int) override {
        lines.push_back(request.m_nSituation >= 0 ? request.m_nSituation : request.m_nGeneralSituation);
        return true;
    }
    int ShowMessageBox(const char* text, const char*, unsigned) override {
        boxes.push_back(text);
        return 1;
    }
    void StartDealAnimation() override;
    void StartStockDrawAnimation(int seat) override;
    void StartPickAnimation(int seat, int index) override;
    void StartDiscardAnimation(int seat, CardCode card, int x, int y) override;
    void StartMeldAnimation(int seat, const RummyMoveList& moves) override;

    RummyGameData Options() const;
    void SetOptions(const RummyGameData& data);

    uint8_t block[RUMMY_GAME_DATA_SIZE] = {};
    RummyState* state = nullptr;
    RummyGame* game = nullptr;
    bool rewardsOn = true;
    std::vector<int> cues, rewards, sounds, lines, winAnimations;
    std::vector<bool> standings;
    std::vector<std::string> boxes;
    std::vector<std::string> animations;  // "deal", "stock 1", "pick 1 3", "discard 0 QH", "meld 1 4"
    int saves = 0, refreshes = 0;
};

}  // namespace rummy_test
