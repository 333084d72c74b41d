// The standings of four-handed Pinochle, where everybody plays for himself: each player's meld,
// trick points, hand score and total, ranked by total (equal totals in seat order), with the
// leader or the tie named in the game-over title.
#pragma once

#include "Card/pinochle/pinochlestandingsdialog.h"

class PinochleFourHandStandingDialog final : public PinochleStandingsDialog {
public:
    PinochleFourHandStandingDialog(PinochleGame& game, std::function<void()> closed);

    void Init() override;
    void ShowStandings() override;

    // The players' indices by total, highest first; equal totals keep the table's order.
    static void RankPlayers(const int totals[4], int order[4]);
    // Rank r's texts: name, meld, tricks, points taken, total.
    kivText* GetRankText(int rank, int column) const { return m_apRows[rank][column]; }

private:
    kivText* m_apHeadings[4] = {};
    kivText* m_apRows[4][5] = {};
};
