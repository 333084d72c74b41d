// Card points, the initial-meld minimum, team scores with their bonuses, the game's end and the
// reward triggers of the Canasta rules state.
#include <algorithm>

#include "Card/canasta/canastastate.h"
#include "kivlib/platform/kivassert.h"

// Adds up plain card points, reading each rank row up to its first empty slot. Canasta bonuses and
// the threes are left to ScoreTeam, which counts them separately.
int CanastaState::GetMeldValue(int team) const {
    int points = 0;
    for (int row = CANASTA_FIRST_RANK_ROW; row <= CANASTA_LAST_RANK_ROW; row++) {
        const CardCode* cards = GetMeldRow(team, row);
        for (int i = 0; i < CANASTA_ROW_SIZE && cards[i] != EMPTY_CARD; i++)
            points += GetCardPoints(cards[i]);
    }
    return points;
}

// ScoreTeam subtracts this sum. A card whose rank lies outside TWO to JOKER adds nothing.
int CanastaState::GetHandValue(int seat) const {
    const CardCode* hand = GetPlayerHand(seat);
    int points = 0;
    for (int i = 0; i < CANASTA_MAX_CARDS && hand[i] != EMPTY_CARD; i++)
        if (GetRank(hand[i]) >= TWO && GetRank(hand[i]) <= JOKER) points += GetCardPoints(hand[i]);
    return points;
}

// A value equal to the minimum is enough. A team already marked returns at once, so later melds do
// not raise the event again.
void CanastaState::UpdateHasMelded(int seat) {
    const int team = GetTeam(seat);
    if (GetHasMelded(team) || !AreMeldsValid(team)) return;
    if (GetMeldValue(team) < GetMinimumMeld(team)) return;
    m_position.m_abHasMelded[team] = 1;
    SetEvent(CANASTA_EVENT_INITIAL_MELD, seat);
}

// Once the team has melded, its stored minimum is shown in place of a sum that would grow with
// later melds.
int CanastaState::GetShownMeldValue(int team) const {
    return GetHasMelded(team) ? m_position.m_anMinimumMeld[team & 1] : GetMeldValue(team);
}

// Works out a team's points for the hand without adding them to its score, so ScoreHand can call
// it more than once. With awardRewards false it awards nothing.
int CanastaState::ScoreTeam(int team, bool awardRewards) {
    const bool tutorial = Host().IsTutorialRunning();
    if (tutorial) awardRewards = false;
    // -1 stands for nobody out. Seats 0 and 2 are team 0, seats 1 and 3 team 1.
    int wentOut = -1;
    if (CountHand(0) == 0 || CountHand(2) == 0) wentOut = 0;
    if (CountHand(1) == 0 || CountHand(3) == 0) wentOut = 1;
    const int natural = CountNaturalCanastas(team);
    const int mixed = CountMixedCanastas(team);
    if (awardRewards && wentOut == 0) {
        const int ourNatural = CountNaturalCanastas(0);
        for (int i = 0; i < ourNatural; i++) AwardReward(CANASTA_REWARD_NATURAL_CANASTA);
        const int canastas = ourNatural + CountMixedCanastas(0);
        // One tier is awarded, the highest reached: 8 canastas give the reward for 7, and a single
        // canasta gives none.
        if (canastas >= 9)
            AwardReward(CANASTA_REWARD_OUT_9_CANASTAS);
        else if (canastas >= 7)
            AwardReward(CANASTA_REWARD_OUT_7_CANASTAS);
        else if (canastas >= 5)
            AwardReward(CANASTA_REWARD_OUT_5_CANASTAS);
        else if (canastas >= 3)
            AwardReward(CANASTA_REWARD_OUT_3_CANASTAS);
        else if (canastas == 2)
            AwardReward(CANASTA_REWARD_OUT_2_CANASTAS);
        if (CountRow(0, CANASTA_ROW_BLACK_THREES) > 0) AwardReward(CANASTA_REWARD_BLACK_THREES);
        if (GetMeldValue(1) == 0) AwardReward(CANASTA_REWARD_THEY_NO_MELD);
        if (GetDrawPileCount() == 0) AwardReward(CANASTA_REWARD_OUT_STOCK_EMPTY);
    }
    // The team number doubles as the seat of its first player, so both partners' hands are
    // subtracted. Melds of 600, 25 points in hand, one natural and one mixed canasta give 600 - 25
    // + 500 + 300 = 1375.
    int points = GetMeldValue(team) + 5 * CountRow(team, CANASTA_ROW_BLACK_THREES) - GetHandValue(team) -
                 GetHandValue(GetPartnerSeat(team)) + 500 * natural + 300 * mixed;
    if (wentOut == team) {
        points += 100;
        // Going out when neither partner melded earlier raises the bonus from 100 to 200, except
        // in the tutorial.
        if (!tutorial && !Seat(team).m_bMeldedEarlier && !Seat(GetPartnerSeat(team)).m_bMeldedEarlier) {
            points += 100;
            if (awardRewards)
                AwardReward(m_position.m_nDrawCount > 4 ? CANASTA_REWARD_CONCEALED_LATE
                                                        : CANASTA_REWARD_CONCEALED_EARLY);
        }
    }
    const int redThrees = CountRow(team, CANASTA_ROW_RED_THREES);
    const int sign = GetHasMelded(team) ? 1 : -1;
    // Four red threes count 800, not 400. Without the initial meld the amount is lost: three of
    // them give -300 instead of 300.
    if (redThrees == 4) {
        points += sign * 800;
        if (awardRewards && wentOut == 0 && team == 0) AwardReward(CANASTA_REWARD_FOUR_RED_THREES);
    } else {
        points += sign * 100 * redThrees;
    }
    return points;
}

// Adds to the running totals, so a second call for the same hand would count it twice.
void CanastaState::ScoreHand() {
    // Both teams are first scored without rewards, just to compare them; a tie awards nothing.
    if (ScoreTeam(0, false) > ScoreTeam(1, false)) AwardReward(CANASTA_REWARD_HAND_WON);
    for (int team = 0; team < CANASTA_NUM_TEAMS; team++) {
        const int points = ScoreTeam(team, team == 0);
        m_position.m_anScore[team] =
            std::clamp(m_position.m_anScore[team] + points, -kCanastaScoreLimit, kCanastaScoreLimit);
        if (team != 0) continue;
        if (points >= 5000)
            AwardReward(CANASTA_REWARD_HAND_5000);
        else if (points >= 4000)
            AwardReward(CANASTA_REWARD_HAND_4000);
        else if (points >= 3000)
            AwardReward(CANASTA_REWARD_HAND_3000);
    }
    // Scanning down picks the highest seat with an empty hand; if there is none, the event seat
    // keeps its value.
    for (int seat = CANASTA_NUM_SEATS - 1; seat >= 0; seat--) {
        if (CountHand(seat) != 0) continue;
        m_position.m_nEventSeat = seat;
        break;
    }
    // Tests the totals updated above, and returns so that the hand's own event does not replace
    // the game-over one.
    if (IsGameOver()) {
        if (m_position.m_anScore[0] > m_position.m_anScore[1]) AwardReward(CANASTA_REWARD_GAME_WON);
        if (m_position.m_anScore[1] <= 0) AwardReward(CANASTA_REWARD_THEY_AT_ZERO);
        m_position.m_nEvent = CANASTA_EVENT_GAME_OVER;
        return;
    }
    bool someoneOut = false;
    for (int seat = 0; seat < CANASTA_NUM_SEATS; seat++)
        if (CountHand(seat) == 0) someoneOut = true;
    m_position.m_nEvent = someoneOut ? CANASTA_EVENT_WENT_OUT : CANASTA_EVENT_STOCK_OUT;
}

bool CanastaState::IsGameOver() const {
    return m_position.m_anScore[0] > CANASTA_GAME_TARGET - 1 ||
           m_position.m_anScore[1] > CANASTA_GAME_TARGET - 1;
}

// Gives -1 for a tie, and -2 with an assertion while the game is still on.
int CanastaState::GetWinningTeam() const {
    if (!IsGameOver()) {
        Assert("false", "canastastatescore", __LINE__);
        return -2;
    }
    if (m_position.m_anScore[0] == m_position.m_anScore[1]) return -1;
    return m_position.m_anScore[0] > m_position.m_anScore[1] ? 0 : 1;
}

// The common gate for rewards: callers such as ScoreHand need not test for the tutorial
// themselves.
void CanastaState::AwardReward(int trigger) {
    CardGameHost& host = Host();
    if (!host.AreRewardsEnabled() || host.IsTutorialRunning() || host.IsSaveBlocked()) return;
    host.AwardReward(0, trigger);
}
