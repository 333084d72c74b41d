/*
 * Chooses a hand slot for the computer's turn by trying fixed priorities: repair, safety,
 * distance, hazard, discard. Each finder returns -1 when it has nothing, which passes the choice
 * to the next, and FindDiscard always names a slot, so Think never returns -1. Nothing here
 * changes the game state; the caller gets just the slot number, not whether the card is meant as a
 * play or a discard.
 */
#include "Card/spaceflight/spaceflightai.h"

#include "Card/spaceflight/spaceflightstate.h"

int SpaceFlightAI::Think() const {
    const int seat = m_state.GetCurrentPlayer();
    const int team = m_state.GetCurrentTeam();
    // Repairs come first while the team is held up; if none is in hand the turn goes on to the
    // other choices.
    if (m_state.IsBlocked(team, 0) || !m_state.IsWarpDriveOnline(team))
        if (const int slot = FindRepairCard(team, seat); slot >= 0) return slot;
    if (const int slot = FindSafetyToPlay(seat); slot >= 0) return slot;
    if (m_state.AreEnginesOnline(team))
        if (const int slot = FindBestDistance(team, seat); slot >= 0) return slot;
    if (const int slot = FindHazardToPlay(team, seat); slot >= 0) return slot;
    return FindDiscard(team, seat);
}

// Looks for a safety before a remedy in every case, so the remedy stays in hand when both would
// help.
int SpaceFlightAI::FindRepairCard(int team, int seat) const {
    // Only the lowest blocked kind from 1 to 3 is considered. If no card answers it, the search
    // ends with a repair for kind 4 or -1, and the later kinds are not tried.
    for (int kind = 1; kind <= 3; kind++) {
        if (!m_state.IsBlocked(team, kind)) continue;
        const int safety = m_state.FindSafetyInHand(seat, kind);
        if (safety >= 0) return safety;
        const int remedy = m_state.FindRemedyInHand(seat, kind);
        if (remedy >= 0) return remedy;
        // Without its repair the stop cannot be lifted either.
        return m_state.IsBlocked(team, 4) ? FindRepairForLimit(seat) : -1;
    }
    // Unlike the kinds above, a missing card here falls through to the check of kind 4.
    if (m_state.IsBlocked(team, 5)) {
        const int safety = m_state.FindSafetyInHand(seat, SAFETY_NACELLES);
        if (safety >= 0) return safety;
        const int remedy = m_state.FindRemedyInHand(seat, HAZARD_ENGINES_DOWN);
        if (remedy >= 0) return remedy;
    }
    return m_state.IsBlocked(team, 4) ? FindRepairForLimit(seat) : -1;
}

// The same safety answers kinds 4 and 5, but the remedies differ.
int SpaceFlightAI::FindRepairForLimit(int seat) const {
    const int safety = m_state.FindSafetyInHand(seat, SAFETY_NACELLES);
    return safety >= 0 ? safety : m_state.FindRemedyInHand(seat, HAZARD_WARP_DRIVE_DOWN);
}

int SpaceFlightAI::FindSafetyToPlay(int seat) const {
    // The list is an order of preference: with several safeties in hand, the earliest named here
    // goes first.
    for (int rank : {SAFETY_NACELLES, SAFETY_MINES, SAFETY_CARTOGRAPHY, SAFETY_PHASER_PISTOL})
        if (const int slot = m_state.FindSafetyInHand(seat, rank); slot >= 0) return slot;
    return -1;
}

int SpaceFlightAI::FindBestDistance(int team, int seat) const {
    // The speed limit is not weighed here: a longer card chosen under it is discarded by the flow.
    const int room = SPACE_FLIGHT_TRIP - m_state.GetLightYears(team);
    int best = -1, bestValue = 0;
    for (int slot = 0; slot < SPACE_FLIGHT_HAND_SIZE; slot++) {
        const int value = SpaceFlightState::GetDistanceValue(m_state.GetHandCard(seat, slot));
        // Zero marks a card that adds no distance, and a value above the room left would overshoot
        // the trip. With 60 left and 25, 50 and 75 in hand, the 50 is chosen.
        if (value == 0 || value > room) continue;
        // The strict comparison keeps the lower slot when two values are equal.
        if (value > bestValue) {
            best = slot;
            bestValue = value;
        }
    }
    return best;
}

int SpaceFlightAI::FindHazardToPlay(int team, int seat) const {
    // The next team in turn order, wrapping from the last to the first.
    const int other = (team + 1) % SPACE_FLIGHT_NUM_TEAMS;
    for (int slot = 0; slot < SPACE_FLIGHT_HAND_SIZE; slot++) {
        const CardCode card = m_state.GetHandCard(seat, slot);
        if (GetSuit(card) == HAZARD_CARD && !m_state.IsProtected(other, GetRank(card))) return slot;
    }
    return -1;
}

// Gives up the first card that has lost its use: a hazard the other team is protected from, a
// distance longer than the trip left, or a remedy whose safety the team already has.
int SpaceFlightAI::FindDiscard(int team, int seat) const {
    const int other = (team + 1) % SPACE_FLIGHT_NUM_TEAMS;
    const int room = SPACE_FLIGHT_TRIP - m_state.GetLightYears(team);
    for (int slot = 0; slot < SPACE_FLIGHT_HAND_SIZE; slot++) {
        const CardCode card = m_state.GetHandCard(seat, slot);
        const int rank = GetRank(card);
        switch (GetSuit(card)) {
            case HAZARD_CARD:
                if (m_state.IsProtected(other, rank)) return slot;
                break;
            case DISTANCE_CARD:
                if (SpaceFlightState::GetDistanceValue(card) > room) return slot;
                break;
            case REMEDY_CARD:
                if (m_state.HasSafety(team, SpaceFlightState::GetSafetyRankForHazard(rank))) return slot;
                break;
            default:
                break;
        }
    }
    // With no such card, the first slot goes, whatever it holds.
    return 0;
}
