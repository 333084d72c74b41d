// The Hearts computer player. One object serves every computer seat: each decision is handed
// a view of what that seat may see (HeartsSeatView) and works out afresh what it needs
// (HeartsAIDecision). It never writes the rules state: the moon watch it keeps for a seat comes
// back with each answer, and the state stores it.
#pragma once

#include <cstdint>

#include "Card/hearts/heartsstate.h"
#include "kivlib/kivlib.h"
#include "shell/card/cardcode.h"

class HeartsRoomHooks;
class HeartsSeatView;
struct LineRequest;

enum HeartsPlayType {
    HEARTS_AI_HIGHESTHEART = 0,
    HEARTS_AI_HIGHESTUNDERQUEEN = 1,
    HEARTS_AI_LOWESTNONPOINTCARD = 2,
    HEARTS_AI_HIGHESTOFANYPOINTCARD = 3,
    HEARTS_AI_QUEENSPADES = 4,
    HEARTS_AI_HIGHEST = 5,
    HEARTS_AI_SECONDHIGHEST = 6,
    HEARTS_AI_LOWEST = 7,
    HEARTS_AI_SECONDLOWEST = 8,
    HEARTS_AI_MOSTDANGEROUSSPADE = 9,
    HEARTS_AI_JUSTOVER = 10,
    HEARTS_AI_JUSTUNDER = 11,
    HEARTS_AI_LOWESTGUAR = 12,
    HEARTS_AI_LOWESTOFANYSUIT = 13,
    HEARTS_AI_GETRIDOFLEAD = 14,
    HEARTS_AI_NOTQUEEN = 15,
    HEARTS_AI_HIGHESTDIAMONDORJACK = 16,
    HEARTS_AI_JACKDIAMONDS = 17,
};

enum HeartsSkill { HEARTS_SKILL_BEGINNER = 1, HEARTS_SKILL_INTERMEDIATE = 2, HEARTS_SKILL_EXPERT = 3 };

// A computer seat's card, and the seat its moon watch suspects afterwards.
struct HeartsAIPlay {
    CardCode card = EMPTY_CARD;
    int moonSuspect = -1;
};

// A computer seat's three pass cards, in the order chosen, and its moon watch afterwards.
struct HeartsAIPass {
    CardCode cards[HEARTS_PASS_COUNT] = {};
    int moonSuspect = -1;
};

class HeartsAI : public kivObject {
public:
    HeartsAI() = default;
    ~HeartsAI() override = default;

    void Init() {}
    // The watcher's moon watch after `seat` played (or, seat = watcher, its own hopes of
    // shooting the moon); returns the watcher's suspect, -1 for none.
    int UpdateMoonTracking(const HeartsSeatView& watcher, int seat, int skill);
    // The same for every watching seat (bit w of `watchers`), each suspect in suspects[w], after
    // `seat` played: the position is weighed only for the watchers that need it.
    void WatchPlay(const HeartsState& state, int seat, unsigned watchers, int skill,
                   int suspects[HEARTS_NUM_PLAYERS]);
    // Whether the moon watch at this skill ever changes a suspect: a beginner keeps none.
    static bool WatchesMoon(int skill) { return skill != HEARTS_SKILL_BEGINNER; }
    HeartsAIPass ChoosePassCards(const HeartsSeatView& view, int skill);
    // Always a card the rules accept while the hand holds one.
    HeartsAIPlay ChooseCard(const HeartsSeatView& view, int skill);
    static const char* GetPlayTypeName(int playType);
    // Whether a computer character remarks on event 1 (a card was played), 2 (the trick is
    // complete, before the sweep) or 3 (the hand is scored); the request is filled only on true.
    // The speaker is always a computer seat.
    bool ChooseLine(const HeartsState& state, HeartsRoomHooks& hooks, int event, LineRequest* request);

    // How often ChooseCard had to fall back on the first legal card (its rules gave an
    // illegal or empty card); self-play checks it stays 0.
    int GetFallbackCount() const { return m_nFallbackCount; }
    // The play type that produced the last card, -1 for the two of clubs or a forced card.
    int GetLastPlayType() const { return m_nLastPlayType; }

private:
    // WatchPlay's watchers (bit w) that weigh the play against their hands.
    void WeighPlay(const HeartsState& state, int seat, unsigned watchers, int skill,
                   int suspects[HEARTS_NUM_PLAYERS]);

    int m_nFallbackCount = 0;
    int m_nLastPlayType = -1;
};
