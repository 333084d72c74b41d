// Klondike's winnable-deal model: seven columns, four foundations not bound to a suit, the
// stock turned one or three at a time onto the waste, redeals as the draw mode allows.
#pragma once

#include "Card/solitaire/solsearchstate.h"

// Pile numbers: 1 stock, 2 waste, 3..9 the columns, 10..13 the foundations.
struct KlondikePosition {
    SolStack stock;
    SolStack waste;
    SolStack hands[7];
    SolStack foundations[4];
    SolSearchMove moves[kSolSearchMaxMoves];
    int32_t numMoves;
    int32_t maxResets;  // redeals allowed in one try; -1 unlimited
    int32_t numDraw;    // cards turned per draw, 1 or 3
    int32_t numResets;  // redeals made in this try
    CardCode deal[kSolSearchDealSize];
};

class KlondikeSearchState : public SolPileModel<KlondikePosition, 3, 9, 10, 13> {
public:
    static constexpr int kStock = 1;
    static constexpr int kWaste = 2;

    using SolPileModel::SolPileModel;

    // The draw count and redeal limit of the game's draw-mode flags (0 draw three, 1 draw
    // one, 2 draw one with one redeal, 3 money Klondike, which allows two redeals).
    static void GetDrawMode(bool flipThree, bool flipOne, bool flipOneOne, bool money, int& numDraw,
                            int& maxResets);
    // Stores the options and deals a fresh shuffle.
    void NewDeal(int numDraw, int maxResets);
    void Deal();
    // Lays out a recorded deal as the variant deals it, keeping the stored options.
    void DealRecorded(const CardCode* deal);

    // The rules, by pile number.
    static bool CanStack(CardCode card, CardCode cover);
    bool CanPlayOnHand(CardCode card, int pile);
    bool CanPlayOnFoundation(CardCode card, int pile);
    CardCode FindMovableCard(int from, int to);
    bool IsUsefulHandMove(int from, int to);

    // Public for the tests and the viewer.
    void RecordDeal() override;
    bool IsLost() override;
    bool IsWon() override;
    void ChooseMove(SolSearchMove& move) override;
    void ApplyMove(const SolSearchMove& move) override;

private:
    void ReadOptionsAndDeal() override;
    void ResetStacks();
    void TurnUpTop(int pile);
    bool FoundationTakes(CardCode card);
    // Whether a card the stock turns up in this pass can be played, as the game's end test sees
    // the pass: every draw's last card, and the stock's bottom card when the pass ends short.
    bool StockPassHasPlay();
};
