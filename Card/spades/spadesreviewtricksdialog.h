// The Spades trick review: the trick family's review of the last trick or of the whole hand,
// with spades as trump in the hands shown, and the replay of the hand from the trick shown, the
// bidding too when it starts from the first trick and the player asks for it.
#pragma once

#include "Card/trick/trickreviewcarddisplay.h"
#include "Card/trick/trickreviewdialog.h"
#include "Card/trick/trickreviewplayer.h"

class SpadesTable;

// Each seat's part and its cards are the trick family's as they stand.
using SpadesReviewTricksPlayer = TrickReviewPlayer;
using SpadesReviewTricksCardDisplay = TrickReviewCardDisplay;

class SpadesReviewTricksDialog : public TrickReviewDialog {
public:
    explicit SpadesReviewTricksDialog(SpadesTable& table);

    // The played cards and the tricks' lines come from the state.
    int GetTrickNumber() const override;
    int GetTrickLeader(int trick) const override;
    CardCode GetTrickCard(int trick, int seat) const override;
    int GetTrickWinner(int trick, char* text, size_t textSize) const override;
    // Each hand is made of its cards in the tricks, in the table's order.
    void GetShownHand(int seat, int trick, CardCode* cards) const override;

private:
    const char* GetFirstTrickReplayKey() const override { return "SID_CARD_REPLAYTRICKBIDDING_FORMAT"; }
    const char* GetFirstTrickQuestionKey() const override { return "SID_CARD_ASKREPLAYREBID"; }
    void BeforeReplay() override;
    void StartReplay(int trick, bool again) override;

    SpadesTable& m_table;
};
