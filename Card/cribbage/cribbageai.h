// The Cribbage computer player: the two cards it puts into the crib, the card it pegs (or go),
// and its character's remarks. The choices are pure functions of what the seat may see (its
// six cards, or a CribbagePlayView) and a draw for the beginner's slips, so they can be called
// and compared on their own.
#pragma once

#include "Card/cribbage/cribbageseatview.h"
#include "Card/cribbage/cribbagestate.h"
#include "shell/linerequest.h"

// A draw in 0 .. limit - 1.
using CribbageRandom = int (*)(int limit);

class CribbageAI {
public:
    // `random` draws the beginner's slips; null: the application's generator.
    explicit CribbageAI(CribbageState& state, CribbageRandom random = nullptr);

    // The seat's discards from its six cards: the larger and the smaller index. The ranks go into
    // the seat's m_aCribRanks.
    void ChooseCrib(int seat, int* index1, int* index2);
    // EMPTY_CARD: go.
    CardCode ChoosePlay(int seat);
    // The line a character says on an event; false when the event has none.
    bool GetRemark(int event, int seat, LineRequest& request) const;

    // The discards of six cards: `larger` and `smaller` get their indices (-1 with a missing
    // card). A tie goes to the pair found first.
    static void ChooseCribCards(const CardCode hand[CRIBBAGE_DEAL_SIZE], bool ownCrib, int skill, int* larger,
                                int* smaller);
    static CardCode ChoosePlayCard(const CribbagePlayView& view, CribbageRandom random);
    // Points of the last of up to three cards played in turn on the sequence.
    static int PegPoints(const CribbageTrickInfo& ti, CardCode card, CardCode answer = EMPTY_CARD,
                         CardCode reply = EMPTY_CARD);

private:
    CribbageState& m_state;
    CribbageRandom m_pRandom;
};
