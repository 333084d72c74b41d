// Scoring of a finished hand on the score table, rubber and four-deal bridge.
#include <algorithm>

#include "Card/bridge/bridgestate.h"
#include "kivlib/platform/kivassert.h"

#define BRIDGE_ASSERT(text) Assert(text, "bridgestatescore", __LINE__)

namespace {

// The undertrick penalty of n tricks down.
int Penalty(int n, bool vulnerable, int doubles) {
    // Undoubled undertricks cost a flat amount each, while doubled ones grow with n. Not
    // vulnerable and doubled, 1, 2, 3 and 4 down give 100, 300, 500 and 800, the last as 500 + 300
    // * (4 - 3). A redouble pays twice that, so 4 down costs 1600.
    if (doubles == 0) return (vulnerable ? 100 : 50) * n;
    int doubled;
    if (vulnerable)
        doubled = 200 + 300 * (n - 1);
    else if (n == 1)
        doubled = 100;
    else if (n <= 3)
        doubled = 100 + 200 * (n - 1);
    else
        doubled = 500 + 300 * (n - 3);
    return doubles == 1 ? doubled : 2 * doubled;
}

}  // namespace

void BridgeState::ClearScores() {
    for (auto& row : handState.score) row[0] = row[1] = 0;
}

int BridgeState::GetScore(int row, int side) const {
    if (row < 0 || row >= BRIDGE_SCORE_ROWS || side < 0 || side > 1) return 0;
    return handState.score[row][side];
}

int BridgeState::GetTotalScore(int seat) {
    const int side = GetSide(((seat % 4) + 4) % 4);
    const int first = IsFourDealScoring() ? BRIDGE_ROW_DEAL1 : BRIDGE_ROW_GAME1;
    const int count = IsFourDealScoring() ? 4 : 3;
    int total = 0;
    for (int row = first; row < first + count; row++) total += handState.score[row][side];
    for (int row = BRIDGE_ROW_PREMIUMS; row <= BRIDGE_ROW_BONUS; row++) total += handState.score[row][side];
    return total;
}

bool BridgeState::IsRubberOver() {
    // A passed-out hand never ends the session, even as hand 4 of the four-deal form. Otherwise
    // that form ends with hand 4, and a rubber with a side's second game.
    if (!IsHandOver() || handState.passedOut) return false;
    if (IsFourDealScoring()) return handState.handNumber == 4;
    return handState.score[BRIDGE_ROW_GAMESWON][0] >= 2 || handState.score[BRIDGE_ROW_GAMESWON][1] >= 2;
}

bool BridgeState::IsRubberWonBy(int seat) {
    return IsRubberOver() && !IsFourDealScoring() &&
           handState.score[BRIDGE_ROW_GAMESWON][GetSide(((seat % 4) + 4) % 4)] >= 2;
}

void BridgeState::ScoreHonours() {
    const int trump = GetTrumpSuit();
    // Each seat's original hand is gathered from the recorded tricks, so defenders' honours count
    // too and the tricks must still be on record here. At no trump four aces score 150; with a
    // trump suit, four cards from its ten upwards score 100 and five score 150. At most one seat
    // can qualify in a hand.
    for (int seat = 0; seat < BRIDGE_NUM_PLAYERS; seat++) {
        int aces = 0, honours = 0;
        for (const auto& trick : handState.tricks) {
            const CardCode card = trick.cards[seat];
            if (card == EMPTY_CARD) continue;
            if (GetRank(card) == ACEHIGH) aces++;
            if (trump != 0 && GetSuit(card) == trump && GetRank(card) >= TEN) honours++;
        }
        int points = 0;
        if (trump == 0)
            points = aces == 4 ? 150 : 0;
        else
            points = honours == 5 ? 150 : honours == 4 ? 100 : 0;
        if (points == 0) continue;
        handState.score[BRIDGE_ROW_HONOURS][GetSide(seat)] += points;
        // Honours held by a side without a human spoil the clean game that ScoreMade requires
        // before it sets shutoutGame.
        if (!SideHasHuman(seat)) handState.cleanGame = 0;
    }
}

void BridgeState::ScoreDefeat(int side, int defenders, int undertricks, int doubles) {
    // The points go to the defenders, but their size depends on the declaring side's
    // vulnerability.
    handState.score[BRIDGE_ROW_UNDERTRICKS][defenders] =
        Penalty(undertricks, handState.vulnerable[side] != 0, doubles);
    if (SideHasHuman(handState.declarer)) handState.cleanGame = 0;
}

void BridgeState::ScoreMade(int side, int defenders, int made, int needed, int doubles) {
    const bool vulnerable = handState.vulnerable[side] != 0;
    const bool humanSide = SideHasHuman(handState.declarer);
    const int level = handState.contractLevel;
    const int denomination = handState.contractDenomination;
    const bool minor =
        denomination == BRIDGE_DENOMINATION_CLUBS || denomination == BRIDGE_DENOMINATION_DIAMONDS;

    if (made > needed) {
        if (humanSide) handState.humanOvertricks = 1;
        const int n = made - needed;
        // For a redouble the factor is 2, so a vulnerable redoubled overtrick is worth 200 * 2 =
        // 400 in any denomination.
        const int each = doubles == 0 ? (minor ? 20 : 30) : (vulnerable ? 200 : 100) * doubles;
        handState.score[BRIDGE_ROW_OVERTRICKS][side] = each * n;
    }
    if (doubles > 0) handState.score[BRIDGE_ROW_INSULT][side] = 50 * doubles;
    if (level == 6) handState.score[BRIDGE_ROW_SLAM][side] = vulnerable ? 750 : 500;
    if (level == 7) handState.score[BRIDGE_ROW_SLAM][side] = vulnerable ? 1500 : 1000;

    const int multiplier = doubles == 0 ? 1 : doubles == 1 ? 2 : 4;
    int value;
    if (minor)
        value = 20 * level;
    else if (denomination == BRIDGE_DENOMINATION_HEARTS || denomination == BRIDGE_DENOMINATION_SPADES)
        value = 30 * level;
    else {
        if (denomination != BRIDGE_DENOMINATION_NOTRUMP)
            BRIDGE_ASSERT("GetContractDenomination() == BRIDGE_DENOMINATION_NOTRUMP");
        value = 30 * level + 10;
    }
    // Three no trump gives 30 * 3 + 10 = 100 and two spades doubled 2 * 60 = 120, so both reach
    // game from nothing.
    const int points = multiplier * value;

    if (IsFourDealScoring()) {
        int32_t* partScore = handState.score[BRIDGE_ROW_PARTSCORE];
        if (humanSide && partScore[side] == 0 && points >= 100) handState.gameInOneHand = 1;
        const int deal = std::clamp(handState.handNumber, 1, 4);
        handState.score[BRIDGE_ROW_DEAL1 + deal - 1][side] = points;
        // The part score is a running count toward 100 that both sides lose when a game is made,
        // while the deal row keeps the points for GetTotalScore. With 60 from an earlier deal, two
        // hearts adds 60, reaches 120 and earns the bonus of 300 or 500.
        partScore[side] += points;
        if (partScore[side] < 100) {
            if (handState.handNumber == 4) handState.score[BRIDGE_ROW_BONUS][side] = 100;
            return;
        }
        handState.score[BRIDGE_ROW_BONUS][side] = vulnerable ? 500 : 300;
        if (humanSide && partScore[defenders] == 0 && handState.cleanGame) handState.shutoutGame = 1;
        handState.cleanGame = 1;
        partScore[0] = partScore[1] = 0;
        return;
    }

    // The games won so far by both sides pick the row of the current game: at one game each, 1 + 1
    // = 2. A won game moves later hands to the next row, so the losers' part score stops counting
    // toward a game.
    const int row =
        std::clamp(handState.score[BRIDGE_ROW_GAMESWON][0] + handState.score[BRIDGE_ROW_GAMESWON][1], 0, 2);
    const bool wasZero = handState.score[row][side] == 0;
    handState.score[row][side] += points;
    if (handState.score[row][side] < 100) return;
    if (humanSide && wasZero) handState.gameInOneHand = 1;
    if (humanSide && handState.score[row][defenders] == 0 && handState.cleanGame) handState.shutoutGame = 1;
    handState.cleanGame = 1;
    if (++handState.score[BRIDGE_ROW_GAMESWON][side] == 2)
        handState.score[BRIDGE_ROW_BONUS][side] =
            handState.score[BRIDGE_ROW_GAMESWON][defenders] == 0 ? 700 : 500;
}

void BridgeState::ScoreHand() {
    // The earlier hands' premiums are folded into one row and their own rows cleared, so those
    // rows show just the latest hand. A second call for the same hand would score it twice.
    for (int side = 0; side < 2; side++) {
        for (int row = BRIDGE_ROW_OVERTRICKS; row <= BRIDGE_ROW_BONUS; row++) {
            handState.score[BRIDGE_ROW_PREMIUMS][side] += handState.score[row][side];
            handState.score[row][side] = 0;
        }
    }
    int doubles = handState.contractDoubles;
    if (doubles < 0 || doubles > 2) {
        BRIDGE_ASSERT("GetContractDoubles() == 2");
        doubles = 2;
    }
    // Honours come first, so that opponents' honours in this very hand already bar the shutout
    // when ScoreMade tests for it.
    ScoreHonours();
    const int declarer = handState.declarer;
    if (declarer < 0 || declarer >= BRIDGE_NUM_PLAYERS) {
        BRIDGE_ASSERT("false");
        return;
    }
    const int side = GetSide(declarer);
    const int defenders = GetSide(GetNextSeat(declarer));
    const int needed = handState.contractLevel + 6;
    const int made = GetSideTricks(declarer);
    if (made < needed)
        ScoreDefeat(side, defenders, needed - made, doubles);
    else
        ScoreMade(side, defenders, made, needed, doubles);
}

#undef BRIDGE_ASSERT
