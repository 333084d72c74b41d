// The scoring of SpadesState: the partnerships, a hand's contract, nils and bags, the game's end.
#include <algorithm>
#include <cstdio>
#include <string>

#include "Card/spades/spadesstate.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"

namespace spades_score {

// Text too long for the line is cut and still null-terminated; line must have room for
// SPADES_LINE_SIZE chars.
void PutLine(char* line, const std::string& text) {
    std::snprintf(line, SPADES_LINE_SIZE, "%s", text.c_str());
}

void PutKey(char* line, const char* key) {
    std::snprintf(line, SPADES_LINE_SIZE, "%s", GetString(key));
}

}  // namespace spades_score

// A bid below zero counts as zero: 4 and -1 give 4. ScoreTeamHand adds the bids without this
// clamp.
int SpadesState::GetTeamBid(int seat) const {
    if (!IsSeat(seat)) return 0;
    const int bid = GetBid(seat) > 0 ? GetBid(seat) : 0;
    const int partner = GetBid(AcrossSeat(seat)) > 0 ? GetBid(AcrossSeat(seat)) : 0;
    return bid + partner;
}

int SpadesState::GetTeamTricks(int seat) const {
    return IsSeat(seat) ? GetTricksWon(seat) + GetTricksWon(AcrossSeat(seat)) : 0;
}

bool SpadesState::HasTeamNilBid(int seat) const {
    return IsSeat(seat) && (GetBid(seat) == 0 || GetBid(AcrossSeat(seat)) == 0);
}

bool SpadesState::IsTeamHuman(int seat) const {
    return IsSeat(seat) && (IsPlayerHuman(seat) || IsPlayerHuman(AcrossSeat(seat)));
}

int SpadesState::GetTeamScore(int seat, int* bags) const {
    const int team = GetTeam(seat);
    if (bags) *bags = m_live.m_anBags[team];
    return m_live.m_anScore[team];
}

void SpadesState::SetTeamScore(int seat, int score, int bags) {
    const int team = GetTeam(seat);
    m_live.m_anScore[team] = score;
    m_live.m_anBags[team] = static_cast<int8_t>(bags);
}

int SpadesState::GetTotalBags(int team) const {
    return m_live.m_anTotalBags[team == 0 ? 0 : 1];
}

void SpadesState::SetTotalBags(int team, int n) {
    m_live.m_anTotalBags[team == 0 ? 0 : 1] = n;
}

// Strict, so at a tie neither partnership is ahead.
bool SpadesState::IsTeamAhead(int seat) const {
    return GetTeamScore(seat, nullptr) > GetTeamScore(NextSeat(seat), nullptr);
}

bool SpadesState::IsTeamAtLosingScore(int seat) const {
    return GetTeamScore(seat, nullptr) <= GetLosingScore();
}

// Reaching a limit exactly is enough, for either partnership. Which side won isn't decided here.
bool SpadesState::IsGameOver() const {
    const int winning = GetWinningScore();
    const int losing = GetLosingScore();
    for (int score : m_live.m_anScore)
        if (score >= winning || score <= losing) return true;
    return false;
}

// Returns how many lines it filled, which the caller uses to step to its next free row; line2 and
// value2 are left alone unless there are overtricks. score and bags are added to, not overwritten.
// With bid 5 and 7 tricks, value1 is 50, value2 is 2, score rises by 52 and bags by 2; with 4
// tricks, value1 is -50 and score falls by 50.
int SpadesState::ScoreContract(int bid, int tricks, char* line1, char* line2, int* value1, int* value2,
                               int* score, int* bags) const {
    using spades_score::PutLine;
    if (tricks < bid) {
        PutLine(line1, FormatText(GetString("SID_SPADES_BIDSET_FORMAT"), {bid}));
        *value1 = -10 * bid;
        *score -= 10 * bid;
        return 1;
    }
    PutLine(line1, FormatText(GetString("SID_SPADES_BIDMADE_FORMAT"), {bid}));
    *value1 = 10 * bid;
    *score += 10 * bid;
    if (tricks == bid) return 1;
    const int over = tricks - bid;
    PutLine(line2,
            FormatText(GetString("SID_SPADES_BIDEXCEEDED_FORMAT"),
                       {over, GetString(over == 1 ? "SID_SPADES_TRICK_SINGLE" : "SID_SPADES_TRICK_PLURAL")}));
    *value2 = over;
    *score += over;
    *bags += over;
    return 2;
}

// Must run once a hand for each partnership, as it builds on the stored score and bags and writes
// both back. At most five rows come before the end row: start, contract, overtricks, one nil and
// the bag penalty, since two nils leave no contract. Returns true when the score fell.
bool SpadesState::ScoreTeamHand(int seat, int partner, char lines[SPADES_STANDINGS_LINES][SPADES_LINE_SIZE],
                                int32_t values[SPADES_STANDINGS_LINES]) {
    using spades_score::PutKey;
    if (!IsSeat(seat) || !IsSeat(partner)) return false;
    for (int i = 0; i < SPADES_STANDINGS_LINES; i++) {
        lines[i][0] = 0;
        values[i] = SPADES_NO_VALUE;
    }
    int carried = 0;
    int score = GetTeamScore(seat, &carried);
    PutKey(lines[0], "SID_SPADES_SCORESTART_COLON");
    values[0] = score;
    int n = 1;
    int handBags = 0;

    const int seatBid = GetBid(seat);
    const int partnerBid = GetBid(partner);
    if (seatBid != 0 || partnerBid != 0) {
        int contract = seatBid + partnerBid;
        int tricks = GetTricksWon(seat) + GetTricksWon(partner);
        // A nil bidder's tricks don't help the partner's contract; they are judged in the loop
        // below.
        if (seatBid == 0) {
            contract = partnerBid;
            tricks = GetTricksWon(partner);
        } else if (partnerBid == 0) {
            contract = seatBid;
            tricks = GetTricksWon(seat);
        }
        int first = 0;
        int second = 0;
        n += ScoreContract(contract, tricks, lines[n], lines[n + 1], &first, &second, &score, &handBags);
        values[1] = first;
        // n starts at 1, so it is 3 here only if ScoreContract wrote the overtrick line too.
        if (n > 2) values[2] = second;
    }
    for (int nil : {seat, partner}) {
        if (GetBid(nil) != 0) continue;
        const int taken = GetTricksWon(nil);
        const bool doubled = IsDoubleNil(nil);
        const int worth = doubled ? 200 : 100;
        if (taken == 0) {
            PutKey(lines[n], doubled ? "SID_SPADES_DOUBLENILMADE_COLON" : "SID_SPADES_NILMADE_COLON");
            values[n] = worth;
            score += worth;
        } else {
            PutKey(lines[n], doubled ? "SID_SPADES_DOUBLENILSET_COLON" : "SID_SPADES_NILSET_COLON");
            values[n] = -worth;
            score -= worth;
            // Tricks taken by a failed nil become bags but earn no points. If seat bids nil and
            // takes 2 while partner bids 4 and takes 5, the hand gives 41 - 100 = -59 and 3 bags.
            handBags += taken;
        }
        n++;
    }
    int bags = carried + handBags;
    const int team = GetTeam(seat);
    // The running total takes the hand's own bags and isn't lowered by the penalty below; it stops
    // at kSavedCountLimit.
    m_live.m_anTotalBags[team] = std::min(m_live.m_anTotalBags[team] + handBags, kSavedCountLimit);
    // Bags past the penalty carry over: 8 carried and 3 new make 11, which costs 100 points and
    // leaves 1.
    if (bags >= 10) {
        const bool twenty = bags >= 20;
        PutKey(lines[n], twenty ? "SID_SPADES_20BAGS_COLON" : "SID_SPADES_10BAGS_COLON");
        values[n] = twenty ? -200 : -100;
        score += values[n];
        bags -= twenty ? 20 : 10;
        m_live.m_abBagPenalty[team] = 1;
    }
    PutKey(lines[SPADES_STANDINGS_LINES - 1], "SID_SPADES_SCOREEND_COLON");
    values[SPADES_STANDINGS_LINES - 1] = score;
    SetTeamScore(seat, score, bags);
    return values[0] > values[SPADES_STANDINGS_LINES - 1];
}
