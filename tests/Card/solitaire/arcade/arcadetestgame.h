// A bare arcade game for the round frame's tests: plain piles in a row, the round's score set by
// the test, a first play that only starts the clock, and the frame's restore reachable.
#pragma once

#include <array>

#include "Card/solitaire/solarcade.h"
#include "Card/solitaire/sollayout.h"

namespace arcade_test {

class ArcadeTestPile : public SolHand {
public:
    using SolHand::SolHand;
    void Layout(int index) override {
        static constexpr std::array<SolPileLayout, 1> kLayout = {{{.nFirst = 0,
                                                                   .nLast = 9,
                                                                   .nKind = SOL_TABLEAU,
                                                                   .nHomeX = 100,
                                                                   .nHomeY = 220,
                                                                   .nStepX = 80,
                                                                   .nDirection = 0,
                                                                   .nMaxCards = 52,
                                                                   .nBuildRule = 10,
                                                                   .nEmptyRule = 4,
                                                                   .nFaceUp = 52,
                                                                   .bOutline = true}}};
        ApplyPileLayout(*this, index, kLayout);
    }
};

class ArcadeTestGame : public SolArcadeGame {
public:
    ArcadeTestGame(SolitaireHost& host, int type) : SolArcadeGame(host, type) {}

    // Types that deal cards lay the dealt ones on pile 0.
    bool IsDealDone(SolHand* pile) override { return pile->Size() == 52 - GetRules().nStockCount; }
    int NextDealPile(int) override { return 0; }
    int GetRoundScore() override { return m_nTestRoundScore; }
    void ResetRoundCounters() override { ++m_nCounterResets; }

    // The round's first play.
    void Play() { StartClockOnce(); }
    using SolArcadeGame::RestoreArcadeRound;

    int m_nTestRoundScore = 0;
    int m_nCounterResets = 0;

protected:
    SolHand* NewPile() override { return new ArcadeTestPile(*this); }
};

}  // namespace arcade_test
