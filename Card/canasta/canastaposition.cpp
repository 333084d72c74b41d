#include "Card/canasta/canastaposition.h"

#include "Card/canasta/canastastate.h"

namespace canasta_position {

// Two packs, each with the jokers of clubs and diamonds: 54 codes, each twice.
constexpr int kCodes = 54;
constexpr int kCopies = 2;
using CanastaPack = CardPackCount<kCodes>;

int CodeIndex(CardCode card) {
    if (!IsCanastaCard(card)) return -1;
    if (GetRank(card) == JOKER) return 52 + GetSuit(card) - CLUBS;
    return StandardCardIndex(card, true);
}

// Cards packed from the front, each a Canasta card; with `pack`, each taken from it.
int CheckCards(const CardCode* cards, int capacity, CanastaPack* pack) {
    return CheckPackedCards(cards, capacity, pack, CodeIndex);
}

// A card a meld row may hold: its rank, or wild in the rows of 4 to ace.
bool FitsRow(CardCode card, int row) {
    const int rank = GetRank(card);
    if (row == CANASTA_ROW_RED_THREES) return rank == THREE && IsRedCard(card);
    if (row == CANASTA_ROW_BLACK_THREES) return rank == THREE && CardIsBlack(card);
    if (row < CANASTA_FIRST_RANK_ROW) return false;
    return rank == row || rank == TWO || rank == JOKER;
}

bool IsFlag(uint8_t flag) {
    return flag <= 1;
}

bool IsScore(int32_t value) {
    return InRange(value, -kCanastaScoreLimit, kCanastaScoreLimit);
}

bool IsMinimum(int32_t value) {
    return value == 0 || value == 15 || value == 50 || value == 90 || value == 120;
}

template <class IO, class Record>
void TransferSeat(IO& io, Record& s) {
    for (auto& card : s.m_aHand) io.Field(card);
    for (auto& card : s.m_aMeldedCards) io.Field(card);
    for (auto& card : s.m_aDiscardedCards) io.Field(card);
    for (auto& card : s.m_aPickedUpCards) io.Field(card);
    for (auto& card : s.m_aPassedCards) io.Field(card);
    io.Field(s.m_bHasDrawn);
    io.Field(s.m_bOwesReplacement);
    io.Field(s.m_bTookPile);
    io.Field(s.m_bAskedPartner);
    io.Field(s.m_nFrozenTakeMelded);
    io.Field(s.m_bMeldedEarlier);
    io.Pad(3);
    io.Field(s.m_nPartnerAnswer);
}

bool IsUsableSeat(const CanastaSeatRecord& s, CanastaPack& pack, int& held) {
    held = CheckCards(s.m_aHand, CANASTA_MAX_CARDS, &pack);
    if (held < 0) return false;
    for (const CardCode* history :
         {s.m_aMeldedCards, s.m_aDiscardedCards, s.m_aPickedUpCards, s.m_aPassedCards})
        if (CheckCards(history, CANASTA_MAX_CARDS, nullptr) < 0) return false;
    for (uint8_t flag :
         {s.m_bHasDrawn, s.m_bOwesReplacement, s.m_bTookPile, s.m_bAskedPartner, s.m_bMeldedEarlier})
        if (!IsFlag(flag)) return false;
    return InRange(s.m_nFrozenTakeMelded, 0, CANASTA_MAX_CARDS) && InRange(s.m_nPartnerAnswer, -1, 1);
}

// The table as a new hand leaves it before the deal: every seat's record new, nothing melded,
// no draw, no question, the minimum meld of each team's score and the seat after the dealer to
// play.
bool IsDealPending(const CanastaPosition& b) {
    for (const CanastaSeatRecord& s : b.m_aSeats) {
        if (CountPackedCards(s.m_aMeldedCards, CANASTA_MAX_CARDS) +
                CountPackedCards(s.m_aDiscardedCards, CANASTA_MAX_CARDS) +
                CountPackedCards(s.m_aPickedUpCards, CANASTA_MAX_CARDS) +
                CountPackedCards(s.m_aPassedCards, CANASTA_MAX_CARDS) !=
            0)
            return false;
        if (s.m_bHasDrawn || s.m_bOwesReplacement || s.m_bTookPile || s.m_bAskedPartner ||
            s.m_bMeldedEarlier || s.m_nFrozenTakeMelded != 0 || s.m_nPartnerAnswer != -1)
            return false;
    }
    for (int team = 0; team < CANASTA_NUM_TEAMS; team++)
        if (b.m_abHasMelded[team] ||
            b.m_anMinimumMeld[team] != CanastaState::GetMinimumMeldForScore(b.m_anScore[team]) ||
            b.m_anScore[team] >= CANASTA_GAME_TARGET)
            return false;
    return b.m_nCurrentPlayer == CanastaState::NextSeat(b.m_nDealer) && b.m_nHandNumber >= 1 &&
           b.m_nGameNumber >= 0 && !b.m_bUpCardSettled && !b.m_bCanUndo && !b.m_bStockExhausted &&
           !b.m_bHandScored && !b.m_bGameRecorded && !b.m_bStandingsShown && !b.m_bHumanHasDrawn &&
           !b.m_bAllWildsRewarded && !b.m_bBigHandRewarded && b.m_nActiveSeat == -1 &&
           b.m_nFrozenTakeRank == -1 && b.m_nDrawCount == 0 && b.m_nGoOutQuestion == 0;
}

}  // namespace canasta_position

bool IsCanastaCard(CardCode card) {
    const int rank = GetRank(card);
    const int suit = GetSuit(card);
    if (rank == JOKER) return suit == CLUBS || suit == DIAMONDS;
    return rank >= TWO && rank <= ACEHIGH && suit >= CLUBS && suit <= SPADES;
}

template <class IO, class Block>
void CanastaPosition::Transfer(IO& io, Block& b) {
    for (auto& byte : b.m_aReserved) io.Field(byte);
    for (auto& card : b.m_aDrawPile) io.Field(card);
    for (auto& card : b.m_aDiscardPile) io.Field(card);
    for (auto& seat : b.m_aSeats) canasta_position::TransferSeat(io, seat);
    for (auto& score : b.m_anScore) io.Field(score);
    for (auto& minimum : b.m_anMinimumMeld) io.Field(minimum);
    for (auto& team : b.m_aMelds)
        for (auto& row : team)
            for (auto& card : row) io.Field(card);
    for (auto& melded : b.m_abHasMelded) io.Field(melded);
    io.Field(b.m_nCurrentPlayer);
    io.Field(b.m_nDealer);
    io.Field(b.m_nGameNumber);
    io.Field(b.m_nHandNumber);
    io.Field(b.m_bUpCardSettled);
    io.Field(b.m_bCanUndo);
    io.Field(b.m_bStockExhausted);
    io.Pad(1);
    io.Field(b.m_nFrozenTakeRank);
    io.Field(b.m_nDrawCount);
    io.Field(b.m_nActiveSeat);
    io.Field(b.m_nGoOutQuestion);
    io.Field(b.m_bHumanHasDrawn);
    io.Field(b.m_bHandScored);
    io.Field(b.m_bGameRecorded);
    io.Field(b.m_bAIPauseDone);
    io.Field(b.m_bStandingsShown);
    io.Field(b.m_bAllWildsRewarded);
    io.Field(b.m_bBigHandRewarded);
    io.Pad(1);
    io.Field(b.m_nEvent);
    io.Field(b.m_nEventSeat);
}

template struct CardStateBlock<CanastaPosition, CANASTA_POSITION_SIZE>;

bool CanastaPosition::IsUsable(const CanastaPosition& b) {
    using namespace canasta_position;
    if (!InRange(b.m_nCurrentPlayer, 0, 3) || !InRange(b.m_nDealer, 0, 3)) return false;
    if (!InRange(b.m_nGameNumber, -1, kSavedCountLimit) || !IsSavedCount(b.m_nHandNumber) ||
        !IsSavedCount(b.m_nDrawCount))
        return false;
    if (!InRange(b.m_nFrozenTakeRank, -1, JOKER) || !InRange(b.m_nActiveSeat, -1, 3) ||
        !InRange(b.m_nGoOutQuestion, 0, 2) ||
        !InRange(b.m_nEvent, CANASTA_EVENT_NONE, CANASTA_EVENT_GAME_OVER) || !InRange(b.m_nEventSeat, -1, 3))
        return false;
    for (int team = 0; team < CANASTA_NUM_TEAMS; team++)
        if (!IsScore(b.m_anScore[team]) || !IsMinimum(b.m_anMinimumMeld[team]) ||
            !IsFlag(b.m_abHasMelded[team]))
            return false;
    for (uint8_t flag : {b.m_bUpCardSettled, b.m_bCanUndo, b.m_bStockExhausted, b.m_bHumanHasDrawn,
                         b.m_bHandScored, b.m_bGameRecorded, b.m_bAIPauseDone, b.m_bStandingsShown,
                         b.m_bAllWildsRewarded, b.m_bBigHandRewarded})
        if (!IsFlag(flag)) return false;
    CanastaPack pack(kCopies);
    const int stock = CheckCards(b.m_aDrawPile, CANASTA_MAX_CARDS, &pack);
    const int pile = CheckCards(b.m_aDiscardPile, CANASTA_MAX_CARDS, &pack);
    if (stock < 0 || pile < 0) return false;
    int total = stock + pile;
    for (const CanastaSeatRecord& seat : b.m_aSeats) {
        int held = 0;
        if (!IsUsableSeat(seat, pack, held)) return false;
        total += held;
    }
    for (const auto& team : b.m_aMelds) {
        for (int row = 0; row < CANASTA_MELD_ROWS; row++) {
            const int melded = CheckCards(team[row], CANASTA_ROW_SIZE, &pack);
            if (melded < 0) return false;
            for (int i = 0; i < melded; i++)
                if (!FitsRow(team[row][i], row)) return false;
            total += melded;
        }
    }
    // Between hands the table is empty, as a new hand leaves it; otherwise every card is
    // somewhere, once, and a score at the target comes only from the hand just scored.
    if (total == 0) return IsDealPending(b);
    if (!pack.IsWhole()) return false;
    // The minimum meld is set from the score at the deal; the computer players meld to it.
    for (int team = 0; team < CANASTA_NUM_TEAMS; team++)
        if (!b.m_bHandScored &&
            b.m_anMinimumMeld[team] != CanastaState::GetMinimumMeldForScore(b.m_anScore[team]))
            return false;
    // A team lays rank cards short of its initial meld only in its own turn, after the draw.
    for (int team = 0; team < CANASTA_NUM_TEAMS; team++) {
        if (b.m_abHasMelded[team]) continue;
        for (int row = CANASTA_FIRST_RANK_ROW; row <= CANASTA_LAST_RANK_ROW; row++)
            if (b.m_aMelds[team][row][0] != EMPTY_CARD && (b.m_nCurrentPlayer % CANASTA_NUM_TEAMS != team ||
                                                           !b.m_aSeats[b.m_nCurrentPlayer].m_bHasDrawn))
                return false;
    }
    for (int32_t score : b.m_anScore)
        if (score >= CANASTA_GAME_TARGET && !b.m_bHandScored) return false;
    // Only the seat to play takes the pile: it melds the top card as its draw, and picks up the
    // rest before it asks its partner or discards. A frozen take's rank is that take's.
    for (int seat = 0; seat < CANASTA_NUM_SEATS; seat++) {
        const CanastaSeatRecord& s = b.m_aSeats[seat];
        if (s.m_bTookPile &&
            (seat != b.m_nCurrentPlayer || !s.m_bHasDrawn || s.m_aMeldedCards[0] == EMPTY_CARD ||
             s.m_bAskedPartner || s.m_nPartnerAnswer != -1))
            return false;
    }
    // The seat to play asks its partner only after its draw; the discard before clears the question.
    const CanastaSeatRecord& current = b.m_aSeats[b.m_nCurrentPlayer];
    if (!current.m_bHasDrawn && (current.m_bAskedPartner || current.m_nPartnerAnswer != -1)) return false;
    return b.m_nFrozenTakeRank == -1 || current.m_bTookPile;
}
