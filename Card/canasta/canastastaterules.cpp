// The legality checks of the Canasta rules state and the messages of their reasons.
#include "Card/canasta/canastastate.h"
#include "kivlib/platform/kivassert.h"

// Decides whether a discard, a meld or a pile take is allowed, reading the live position without
// changing it. The checks take their cards and counts from the hand, the team's rows and the seat
// record, and hand back a reason number that GetCanastaReasonText turns into caption and text
// keys. Unfinished rows are tolerated while a turn's cards go down one by one. IsLegalDiscard
// judges them when the turn is to end, and IsLegalMeld does so when the last card would be melded.
#define CANASTA_RULES_ASSERT(text) Assert(text, "canastastaterules", __LINE__)

namespace canasta_rules {

// Indexed by reason minus one, so the order must match CanastaReason exactly; a new reason needs
// its entry at the same place.
const CanastaReasonText kReasonTexts[] = {
    {"SID_CANASTA_INVALIDDISCARD", "SID_CANASTA_MELDNOTMET"},
    {"SID_CANASTA_INVALIDDISCARD", "SID_CANASTA_ILLEGALMELD"},
    {"SID_CANASTA_INVALIDDISCARD", "SID_CANASTA_MUSTMELDBLACKTHREES"},
    {"SID_CANASTA_INVALIDDISCARD", "SID_CANASTA_NOCANASTA"},
    {"SID_GENERIC_INVALIDPLAY", "SID_CANASTA_MORETHANTHREEWILDS"},
    {"SID_GENERIC_INVALIDPLAY", "SID_CANASTA_NOTENOUGHMELD"},
    {"SID_GENERIC_INVALIDPLAY", "SID_CANASTA_ILLEGALMELDLAST"},
    {"SID_GENERIC_INVALIDPLAY", "SID_CANASTA_NOCANASTALAST"},
    {"SID_CANASTA_INVALIDDRAW", "SID_CANASTA_NODRAWWILD"},
    {"SID_CANASTA_INVALIDDRAW", "SID_CANASTA_NODRAWBLACKTHREE"},
    {"SID_CANASTA_INVALIDDRAW", "SID_CANASTA_CANNOTDRAWNOMELD"},
    {"SID_CANASTA_INVALIDDRAW", "SID_CANASTA_CANNOTTAKEFROZEN"},
    {"SID_CANASTA_INVALIDDRAW", "SID_CANASTA_CANNOTTAKEPLAY"},
    {"SID_CANASTA_INVALIDDRAW", "SID_CANASTA_CANNOTTAKEEMPTY"},
    {"SID_CANASTA_INVALIDDISCARD", "SID_CANASTA_MUSTGOOUT"},
    {"SID_CANASTA_INVALIDDISCARD", "SID_CANASTA_MUSTNOTGOOUT_DISCARD"},
    {"SID_GENERIC_INVALIDPLAY", "SID_CANASTA_MUSTNOTGOOUT_PLAY"},
    {"SID_CANASTA_INVALIDDISCARD", "SID_CANASTA_MUSTPLAYMELDAFTERFROZENDRAW"},
    {"SID_TUTORIAL_TUTORIAL", "SID_CANASTA_TUTORIAL_MUST_PLAY_HIGHLIGHTED"},
};

// Rows 4 to ace of a team with one more card in a row, for the last-card test.
struct TrialRows {
    int total[CANASTA_MELD_ROWS] = {};
    // Wild cards are counted in total as well, so total minus wilds gives the naturals.
    int wilds[CANASTA_MELD_ROWS] = {};
    int points = 0;

    bool Valid() const {
        for (int row = CANASTA_FIRST_RANK_ROW; row <= CANASTA_LAST_RANK_ROW; row++) {
            if (total[row] == 0) continue;
            // Two naturals and a wild pass; one natural and two wilds fail, although the row has
            // three cards.
            if (total[row] < 3 || total[row] - wilds[row] < 2 || wilds[row] > 3) return false;
        }
        return true;
    }
    bool HasCanasta() const {
        for (int row = CANASTA_FIRST_RANK_ROW; row <= CANASTA_LAST_RANK_ROW; row++)
            if (total[row] >= 7) return true;
        return false;
    }
};

}  // namespace canasta_rules

const CanastaReasonText* GetCanastaReasonText(int reason) {
    // CANASTA_REASON_NONE has no entry and would index before the table.
    if (reason < CANASTA_REASON_MELD_NOT_MET || reason > CANASTA_REASON_TUTORIAL) return nullptr;
    return &canasta_rules::kReasonTexts[reason - 1];
}

bool CanastaState::IsOwnCard(int seat, CardCode card) const {
    return seat == GetCurrentPlayer() && IsRealCard(card) &&
           HasCard(GetPlayerHand(seat), CANASTA_MAX_CARDS, card);
}

// The first matching case gives the reason, so the order decides which message appears. The card
// to discard is still counted in held: held == 1 means that this discard empties the hand. A
// partner answer other than 0 or 1 forces nothing.
bool CanastaState::IsLegalDiscard(int seat, CardCode card, int& reason) const {
    reason = CANASTA_REASON_NONE;
    if (!IsOwnCard(seat, card)) {
        CANASTA_RULES_ASSERT("false");
        // The reason stays CANASTA_REASON_NONE here, so a caller must go by the returned value and
        // not by the reason.
        return false;
    }
    const CanastaSeatRecord& s = Seat(seat);
    const int team = GetTeam(seat);
    const int held = CountHand(seat);
    const int blackThrees = CountRow(team, CANASTA_ROW_BLACK_THREES);
    int rankRowCards = 0;
    for (int row = CANASTA_FIRST_RANK_ROW; row <= CANASTA_LAST_RANK_ROW; row++)
        rankRowCards += CountRow(team, row);
    if (s.m_nPartnerAnswer == 1 && held >= 2)
        reason = CANASTA_REASON_MUST_GO_OUT;
    else if (s.m_nPartnerAnswer == 0 && held == 1)
        reason = CANASTA_REASON_MUST_NOT_GO_OUT_DISCARD;
    else if (!AreMeldsValid(team))
        reason = CANASTA_REASON_ILLEGAL_MELD;
    else if (!GetHasMelded(team) && rankRowCards > 0)
        reason = CANASTA_REASON_MELD_NOT_MET;
    else if (blackThrees == 1 || blackThrees == 2 || (blackThrees == 3 && held == 2))
        reason = CANASTA_REASON_MUST_MELD_BLACK_THREES;
    else if (held == 1 && !HasCanasta(team))
        reason = CANASTA_REASON_NO_CANASTA;
    else if (s.m_bTookPile && IsPileFrozen() && s.m_nFrozenTakeMelded < 2)
        reason = CANASTA_REASON_MUST_MELD_AFTER_FROZEN_TAKE;
    return reason == CANASTA_REASON_NONE;
}

// With more than one card held, just the partner's answer and the limit on wilds can refuse; the
// row's shape is left to the later discard check.
bool CanastaState::IsLegalMeld(int seat, CardCode card, int row, int& reason) const {
    reason = CANASTA_REASON_NONE;
    if (!IsOwnCard(seat, card) || row < 0 || row >= CANASTA_MELD_ROWS) {
        CANASTA_RULES_ASSERT("false");
        return false;
    }
    const CanastaSeatRecord& s = Seat(seat);
    const int team = GetTeam(seat);
    const int held = CountHand(seat);
    // Melding one of two cards would leave a single card, which IsLegalDiscard refuses after the
    // partner's no.
    if (s.m_nPartnerAnswer == 0 && held == 2) {
        reason = CANASTA_REASON_MUST_NOT_GO_OUT_PLAY;
        return false;
    }
    if (IsWildCard(card) && CountRowWilds(team, row) >= 3) {
        reason = CANASTA_REASON_MORE_THAN_THREE_WILDS;
        return false;
    }
    if (held > 1) return true;
    // Going out by melding the last card: the rows as they would be.
    canasta_rules::TrialRows trial;
    // The method is const, so the last card is tried on a copy of the counts. A card for a row
    // outside the rank rows leaves these counts as they are.
    for (int r = CANASTA_FIRST_RANK_ROW; r <= CANASTA_LAST_RANK_ROW; r++) {
        trial.total[r] = CountRow(team, r);
        trial.wilds[r] = CountRowWilds(team, r);
    }
    if (row >= CANASTA_FIRST_RANK_ROW && row <= CANASTA_LAST_RANK_ROW) {
        trial.total[row]++;
        if (IsWildCard(card)) trial.wilds[row]++;
    }
    if (!trial.Valid()) {
        reason = CANASTA_REASON_ILLEGAL_MELD_LAST;
        return false;
    }
    // The card's own points count towards the minimum: with a minimum of 50, rows worth 40 and a
    // last card of 10 are enough.
    const bool meldedAfter =
        GetHasMelded(team) ||
        (GetMeldValue(team) + (row >= CANASTA_FIRST_RANK_ROW ? GetCardPoints(card) : 0) >=
         GetMinimumMeld(team));
    if (!meldedAfter) {
        reason = CANASTA_REASON_NOT_ENOUGH_MELD;
        return false;
    }
    // After a pile take with two or more cards still on the pile, emptying the hand needs no
    // canasta.
    if (s.m_bTookPile && GetDiscardPileCount() >= 2) return true;
    if (trial.HasCanasta()) return true;
    reason = CANASTA_REASON_NO_CANASTA_LAST;
    return false;
}

// Neither the hand nor the rows are changed. Whether the initial minimum is reached is not tested
// here; IsLegalDiscard holds the team to it later.
bool CanastaState::IsLegalPileTake(int seat, CardCode topCard, int& reason) const {
    reason = CANASTA_REASON_NONE;
    if (seat != GetCurrentPlayer() || !IsRealCard(topCard)) {
        CANASTA_RULES_ASSERT("false");
        return false;
    }
    const CardCode* hand = GetPlayerHand(seat);
    const int team = GetTeam(seat);
    const int rank = GetRank(topCard);
    const int naturals = CountRank(hand, CANASTA_MAX_CARDS, rank);
    const int wilds = CountWildCards(hand, CANASTA_MAX_CARDS);
    const int held = CountHand(seat);
    const int pile = GetDiscardPileCount();
    // Rank rows are indexed by the rank itself; other ranks have no row here and count as 0.
    const int meld =
        rank >= CANASTA_FIRST_RANK_ROW && rank <= CANASTA_LAST_RANK_ROW ? CountRow(team, rank) : 0;
    const bool frozen = IsPileFrozen();
    // One natural with a wild helps only a team that has melded and a pile that is not frozen,
    // since the cases below refuse fewer than two naturals otherwise. When hand and pile total
    // four cards or fewer and there is no canasta, a further case wants seven cards within reach:
    // two naturals, a row of four and the top card make 7 and pass. Without such a pair, the top
    // card needs a row of at least three to join.
    const bool canTake = naturals >= 2 || (naturals == 1 && wilds >= 1);
    if (IsWildCard(topCard))
        reason = CANASTA_REASON_NO_DRAW_WILD;
    else if (IsBlackThree(topCard))
        reason = CANASTA_REASON_NO_DRAW_BLACK_THREE;
    else if (!GetHasMelded(team) && naturals < 2)
        reason = CANASTA_REASON_CANNOT_DRAW_NO_MELD;
    else if (frozen && naturals < 2)
        reason = CANASTA_REASON_CANNOT_TAKE_FROZEN;
    else if (held + pile <= 4 && held >= 2 && !HasCanasta(team) && (frozen || meld == 0) && canTake)
        reason = naturals + meld + 1 + wilds >= 7 ? CANASTA_REASON_NONE : CANASTA_REASON_CANNOT_TAKE_EMPTY;
    else if (canTake)
        reason = CANASTA_REASON_NONE;
    else if (meld < 3)
        reason = CANASTA_REASON_CANNOT_TAKE_PLAY;
    else if (held >= 2 || pile >= 2 || HasCanasta(team))
        reason = CANASTA_REASON_NONE;
    else if (naturals + meld + 1 < 7)
        reason = CANASTA_REASON_CANNOT_TAKE_EMPTY;
    return reason == CANASTA_REASON_NONE;
}

// Once a black three lies in the team's row, the rest may follow without the other tests.
bool CanastaState::CanMeldBlackThrees(int seat) const {
    const int team = GetTeam(seat);
    if (CountRow(team, CANASTA_ROW_BLACK_THREES) > 0) return true;
    if (!IsHuman(seat) || seat != GetCurrentPlayer() || !Seat(seat).m_bHasDrawn || !GetHasMelded(team))
        return false;
    const CardCode* hand = GetPlayerHand(seat);
    int blackThrees = 0;
    for (int i = 0; i < CANASTA_MAX_CARDS && hand[i] != EMPTY_CARD; i++)
        if (IsBlackThree(hand[i])) blackThrees++;
    // At most one other card may remain: four black threes among five cards pass, three among five
    // fail.
    return blackThrees >= 3 && HasCanasta(team) && AreMeldsValid(team) && CountHand(seat) - blackThrees <= 1;
}

bool CanastaState::IsPileTakeComplete(int seat) const {
    const CanastaSeatRecord& s = Seat(seat);
    const int team = GetTeam(seat);
    if (!s.m_bTookPile || !AreMeldsValid(team) || !GetHasMelded(team)) return false;
    // A pile that still counts as frozen needs two cards in m_nFrozenTakeMelded, the same limit
    // IsLegalDiscard applies.
    return !IsPileFrozen() || s.m_nFrozenTakeMelded >= 2;
}

#undef CANASTA_RULES_ASSERT
