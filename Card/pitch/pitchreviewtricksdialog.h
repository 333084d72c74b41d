// The Pitch trick review: the trick review of the trick family over a hand of six tricks, with
// each card's points; a hand all four passed shows the dealt hands and is bid again.
#pragma once

#include "Card/trick/trickreviewdialog.h"

class PitchTable;
class PitchReviewTricksPlayer;

class PitchReviewTricksDialog : public TrickReviewDialog {
public:
    explicit PitchReviewTricksDialog(PitchTable& table);

    PitchTable& GetTable() const { return m_table; }
    PitchReviewTricksPlayer* GetPlayer(int seat) const;

    // The played cards and the tricks' lines come from the state.
    int GetTrickNumber() const override;
    int GetTrickLeader(int trick) const override;
    CardCode GetTrickCard(int trick, int seat) const override;
    int GetTrickWinner(int trick, char* text, size_t textSize) const override;
    // A hand is its cards in the tricks (trick 0: the hand as dealt), in the table's order.
    void GetShownHand(int seat, int trick, CardCode* cards) const override;

private:
    TrickReviewPlayer* MakePlayer(int seat) override;
    bool IsDealOnly() const override;
    const char* GetWholeHandTitleKey() const override;
    // Trick 1 is replayed with or without the bidding.
    const char* GetFirstTrickReplayKey() const override { return "SID_CARD_REPLAYTRICKBIDDING_FORMAT"; }
    const char* GetFirstTrickQuestionKey() const override { return "SID_CARD_ASKREPLAYREBID"; }
    const char* GetDealReplayHelpKey() const override { return "SID_PITCH_REBIDINSTRUCTIONS"; }
    void BeforeReplay() override;
    void StartReplay(int trick, bool again) override;

    PitchTable& m_table;
};
