// The SpaceFlight computer player. It decides from what its seat sees: its own hand, both teams'
// piles, safeties and status; never another hand or the draw pile's order.
#pragma once

#include "kivlib/kivlib.h"

class SpaceFlightState;

class SpaceFlightAI : public kivObject {
public:
    explicit SpaceFlightAI(const SpaceFlightState* state) : m_state(*state) {}

    void Init() {}
    // The hand slot the current seat chooses: a repair when blocked or limited, a safety, the
    // longest distance it may play, a hazard for the other team, else the least useful card.
    int Think() const;

    int FindRepairCard(int team, int seat) const;
    int FindSafetyToPlay(int seat) const;
    int FindBestDistance(int team, int seat) const;
    int FindHazardToPlay(int team, int seat) const;
    int FindDiscard(int team, int seat) const;

private:
    // The nacelles, else the warp-drive remedy; -1 when the seat holds neither.
    int FindRepairForLimit(int seat) const;

    const SpaceFlightState& m_state;
};
