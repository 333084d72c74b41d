// The Crook computer player: one step of a seat's turn at a time (a hand card, then the table
// cards, then the match or the build; or a discard), decided from what the seat sees: its own
// hand and the table. A 5 is worth keeping for a capture, so it builds and discards others.
#pragma once

#include <cstdint>

#include "Card/crook/crookstate.h"
#include "kivlib/kivlib.h"

// What the seat to play sees.
struct CrookSeatView {
    CardCode hand[CROOK_HAND_SIZE] = {};
    CardCode table[CROOK_DECK_SIZE] = {};
    uint8_t tableSelected[CROOK_DECK_SIZE] = {};
    int tableCount = 0;
    int selectedHand = -1;
    bool takePending = false;

    static CrookSeatView Of(const CrookState& state, int seat);
    bool CanMatchAny() const;
    bool CanBuildAny() const;
    bool CanCapture(int handIndex) const;
    bool CanBuild(int handIndex) const;
    int CountSelectedTableCards() const;
    // Whether the marked table cards make a capture, or a build, with the selected hand card.
    bool IsMatchMarked() const;
    bool IsBuildMarked() const;
};

enum CrookAIStepKind {
    CROOK_AI_SELECT_HAND = 0,
    CROOK_AI_SELECT_TABLE = 1,
    CROOK_AI_MATCH = 2,
    CROOK_AI_BUILD = 3,
    CROOK_AI_DISCARD = 4,
};

// One step: the hand card to select, or the table cards to mark, or the move.
struct CrookAIStep {
    int kind = CROOK_AI_DISCARD;
    int handIndex = -1;
    uint8_t tableSelected[CROOK_DECK_SIZE] = {};
};

class CrookAI : public kivObject {
public:
    void Init() {}
    CrookAIStep Play(const CrookSeatView& view) const;

    // The hand-card choices, scanning the hand from the first card.
    // The last capturing 5, else the last capturing card.
    static int ChooseCaptureCard(const CrookSeatView& view);
    // The last card that builds and is not a 5, else the last 5 that builds.
    static int ChooseBuildCard(const CrookSeatView& view);
    // The highest card that is not a 5 (the first of equal ranks); only 5s: the last.
    static int ChooseDiscardCard(const CrookSeatView& view);
};
