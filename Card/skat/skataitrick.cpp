// The computer player's knowledge of the trick and of the cards still out, and its card pickers.
// Every query reads the seat's own cards and what the table has shown; nothing is remembered.
#include "Card/skat/skatai.h"
#include "Card/skat/skatstate.h"
#include "kivlib/platform/kivassert.h"

namespace skat_ai_trick {

// Works out who sits where in the trick, which card is winning, which cards are out and who may
// still follow, and picks held cards for a purpose. Cards out come from bit masks with one byte
// per suit, or from the table state for a card without a bit. The tests for voids, trumps and safe
// suits count on top of that, and the pickers further down combine them. Skill decides how much is
// inferred: shown voids first, card counting from level 2, passed-up rich tricks from level 3. A
// rank of 0 means that there is none.
constexpr int kSuits[4] = {CLUBS, DIAMONDS, HEARTS, SPADES};
constexpr int kTrumpRanksDown[7] = {ACEHIGH, 10, KING, QUEEN, 9, 8, SEVEN};
constexpr int kJacksDown[4] = {CLUBS, SPADES, HEARTS, DIAMONDS};
constexpr int kJacksUp[4] = {DIAMONDS, HEARTS, SPADES, CLUBS};
// The ten is missing because it ranks between ace and king; GetHighestUnplayedRank tests for it
// before walking this list.
constexpr int kPlainRanksDown[6] = {ACEHIGH, KING, QUEEN, 9, 8, SEVEN};
constexpr int kPlainRanksUp[5] = {SEVEN, 8, 9, QUEEN, KING};

int Points(CardCode card) {
    return card == EMPTY_CARD ? 0 : SkatState::GetCardPoints(GetRank(card));
}

// Whether a suit's lowest rank replaces the lowest so far outside Null: ranks compare by number
// except that a ten ranks above the king, and a later ten replaces a ten.
bool IsLowerSideRank(int rank, int lowest) {
    // Doubling leaves a free number between king and ace: the ten gets 2 * KING + 1, just under 2
    // * ACEHIGH.
    auto key = [](int r) { return r == 10 ? 2 * KING + 1 : 2 * r; };
    return key(rank) < key(lowest) || (rank == 10 && lowest == 10);
}

}  // namespace skat_ai_trick

// Positions and roles.

int SkatAICore::LeaderSeat() const {
    // Index 0 is the trick on the table; finished tricks are looked up by their number.
    return m_pState->GetLeader(0);
}

int SkatAICore::MiddleSeat() const {
    return (LeaderSeat() + 1) % SKAT_NUM_PLAYERS;
}

int SkatAICore::EndSeat() const {
    return (LeaderSeat() + 2) % SKAT_NUM_PLAYERS;
}

bool SkatAICore::IsThisASuitGame() const {
    return InRange(m_pState->GetContract(), SKATCT_CLUBS, SKATCT_DIAMONDS);
}

int SkatAICore::GetPartner() const {
    const int declarer = m_pState->GetDeclarer();
    if (m_nSeat == declarer) Assert("me != skatState->GetDeclarer()", "skatai", __LINE__);
    // Seats 0, 1 and 2 add up to 3, so seat 0 against declarer 2 has partner 1. For the declarer
    // the sum has no meaning, hence the assertion.
    return 3 - m_nSeat - declarer;
}

bool SkatAICore::DoesSoloistPlaySecond() const {
    return GetPartner() == EndSeat();
}

bool SkatAICore::DoesSoloistPlayEnd() const {
    // Fits the seat on lead as well: with my partner in the middle, the end is left for the
    // declarer.
    return GetPartner() == MiddleSeat();
}

bool SkatAICore::DidSoloistLead() const {
    return m_pState->GetDeclarer() == LeaderSeat();
}

int SkatAICore::TrumpSuitOf() const {
    return SkatState::GetTrumpSuit(m_pState->GetContract());
}

bool SkatAICore::IsAnnounced() const {
    return m_pState->IsOpenAnnounced() || m_pState->IsSchwarzAnnounced();
}

// The current trick.

CardCode SkatAICore::LeadCard() const {
    return m_pState->GetPlayedCard(LeaderSeat(), 0);
}

CardCode SkatAICore::MiddleCard() const {
    return m_pState->GetPlayedCard(MiddleSeat(), 0);
}

int SkatAICore::CardsInTrick() const {
    int n = 0;
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++) n += m_pState->GetPlayedCard(seat, 0) != EMPTY_CARD;
    return n;
}

int SkatAICore::SuitAsPlayed(CardCode card, bool trumpAsSuit) const {
    if (card == EMPTY_CARD) return 0;
    // A jack belongs to the trumps and not to the suit printed on it. With clubs as trump, the
    // heart jack is reported as CLUBS; without a trump suit it is TRUMPS.
    if (trumpAsSuit && m_pState->IsTrump(card))
        return InRange(TrumpSuitOf(), CLUBS, SPADES) ? TrumpSuitOf() : TRUMPS;
    return GetSuit(card);
}

int SkatAICore::GetRankOfLeadCard() const {
    const CardCode lead = LeadCard();
    return lead == EMPTY_CARD ? 0 : GetRank(lead);
}

int SkatAICore::GetPointsOfLeadCard() const {
    return skat_ai_trick::Points(LeadCard());
}

int SkatAICore::GetSuitOfLeadCard(bool trumpAsSuit) const {
    return SuitAsPlayed(LeadCard(), trumpAsSuit);
}

bool SkatAICore::AmIEndHand() const {
    // The queries about the middle card pass through here, so from another seat they assert and
    // give 0 or false.
    if (m_nSeat != EndSeat()) {
        Assert("false", "skatai", __LINE__);
        return false;
    }
    return true;
}

int SkatAICore::GetRankOfMiddleCard() const {
    if (!AmIEndHand()) return 0;
    const CardCode middle = MiddleCard();
    return middle == EMPTY_CARD ? 0 : GetRank(middle);
}

int SkatAICore::GetPointsOfMiddleCard() const {
    return AmIEndHand() ? skat_ai_trick::Points(MiddleCard()) : 0;
}

int SkatAICore::GetSuitOfMiddleCard(bool trumpAsSuit) const {
    return AmIEndHand() ? SuitAsPlayed(MiddleCard(), trumpAsSuit) : 0;
}

bool SkatAICore::IsLeadCardWinning() const {
    if (!AmIEndHand()) return false;
    return SkatState::CardBeats(LeadCard(), MiddleCard(), m_pState->GetContract(), GetSuitOfLeadCard(true),
                                false);
}

int SkatAICore::GetHighestRankPlayed() const {
    // This is the rank of the card that wins so far, not the highest number on the table. If the
    // middle hand has trumped, it is the rank of that trump.
    return IsLeadCardWinning() ? GetRankOfLeadCard() : GetRankOfMiddleCard();
}

int SkatAICore::GetTablePoints() const {
    return GetPointsOfLeadCard() + GetPointsOfMiddleCard();
}

bool SkatAICore::MiddlemanTrumpedLead() const {
    if (m_nSeat != EndSeat()) Assert("me == (skatState->GetLeader() + 2) % 3", "skatai", __LINE__);
    const int trumps = InRange(TrumpSuitOf(), CLUBS, SPADES) ? TrumpSuitOf() : TRUMPS;
    // False when trumps were led, since a trump then merely follows suit.
    return GetSuitOfLeadCard(true) != trumps && SuitAsPlayed(MiddleCard(), true) == trumps;
}

bool SkatAICore::IsLeadCardHighest() const {
    const int suit = GetSuitOfLeadCard(true);
    const int r = GetHighestUnplayedRank(suit);
    if (r == 0) return true;
    // The four jacks share one rank, so the suit of the highest one in play has to match too. In
    // Null the jack is an ordinary rank of its suit and is compared below.
    if (r == JACK && m_pState->GetContract() != SKATCT_NULL)
        return LeadCard() == MakeCard(JACK, GetHighestUnplayedJackSuit());
    return LeadCard() == MakeCard(r, suit);
}

// Cards still out.

bool SkatAICore::IsInPlay(CardCode card) const {
    const int bit = CardBit(card);
    // A card on the table may already be marked as played. The trick mask brings it back, so the
    // current trick still counts as in play.
    if (bit >= 0) return !((m_playedBits >> bit) & 1) || ((m_trickBits >> bit) & 1);
    const SkatState& s = *m_pState;
    if (!s.HasCardBeenPlayed(GetRank(card), GetSuit(card))) return true;
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++)
        if (s.GetPlayedCard(seat, 0) == card) return true;
    return false;
}

bool SkatAICore::IsPlayedCard(CardCode card) const {
    const int bit = CardBit(card);
    if (bit >= 0) return (m_playedBits >> bit) & 1;
    return m_pState->HasCardBeenPlayed(GetRank(card), GetSuit(card));
}

bool SkatAICore::IsMine(CardCode card) const {
    const int bit = CardBit(card);
    // For a plain hand one bit test decides, and a card without a bit is not mine. Otherwise the
    // slots are searched, where the empty test keeps an empty card from matching a vacant slot.
    if (m_bPlainHand) return bit >= 0 && ((m_handBits >> bit) & 1);
    for (CardCode mine : m_hand)
        if (mine == card && card != EMPTY_CARD) return true;
    return false;
}

bool SkatAICore::KnowsSkat() const {
    return m_bKnowsSkat;
}

bool SkatAICore::IsKnownSkatCard(int rank, int suit) const {
    const CardCode card = MakeCard(rank, suit);
    return m_bKnowsSkat && (card == m_knownSkat[0] || card == m_knownSkat[1]);
}

bool SkatAICore::IsLeft(CardCode card) const {
    const int bit = CardBit(card);
    if (bit >= 0) return (m_leftBits >> bit) & 1;
    // My own unplayed cards count as left too, so the others' share is this count minus mine. Skat
    // cards drop out if the seat knows them.
    return !IsPlayedCard(card) && !IsKnownSkatCard(GetRank(card), GetSuit(card));
}

int SkatAICore::HowManyJacksLeft() const {
    // The masks hold one byte per suit with the seven at bit 0, so the shifted constant picks the
    // jack bit of all four suits.
    return SkatBitCount(m_leftBits & (0x01010101u << (JACK - SEVEN)));
}

int SkatAICore::CountLeftInSuit(int suit, bool withJack) const {
    if (suit == TRUMPS) return HowManyJacksLeft();
    int n = 0;
    if (InRange(suit, CLUBS, SPADES)) {
        const uint32_t left = (m_leftBits >> (8 * (suit - CLUBS))) & 0xFF;
        n = SkatBitCount(withJack ? left : left & ~(1u << (JACK - SEVEN)));
    } else {
        for (int rank = SEVEN; rank <= ACEHIGH; rank++)
            if ((rank != JACK || withJack) && IsLeft(MakeCard(rank, suit))) n++;
    }
    // The suit's own jack was left out above, so adding the four jacks counts none twice. At the
    // start of a clubs game seven plain clubs and four jacks give 11, less the ones known to lie
    // in the skat.
    if (!withJack && suit == TrumpSuitOf()) n += HowManyJacksLeft();
    return n;
}

int SkatAICore::HowManyTrumpDoIHave() const {
    if (IsThisASuitGame()) return CountMySuit(TrumpSuitOf(), false);
    // Contracts other than the suit games and Grand give 0.
    return m_pState->GetContract() == SKATCT_GRAND ? CountJacks() : 0;
}

int SkatAICore::HowManyTrumpLeft() const {
    if (IsThisASuitGame()) return CountLeftInSuit(TrumpSuitOf(), false);
    return m_pState->GetContract() == SKATCT_GRAND ? HowManyJacksLeft() : 0;
}

int SkatAICore::GetHighestUnplayedJackSuit() const {
    // Suit 0 as the result means that no jack is in play, which callers use as a plain yes or no.
    for (int suit : skat_ai_trick::kJacksDown)
        if (IsInPlay(MakeCard(JACK, suit))) return suit;
    return 0;
}

int SkatAICore::GetHighestUnplayedRank(int suit) const {
    using namespace skat_ai_trick;
    const int contract = m_pState->GetContract();
    if (contract == SKATCT_NULL) {
        for (int rank = ACEHIGH; rank >= SEVEN; rank--)
            if (IsInPlay(MakeCard(rank, suit))) return rank;
        return 0;
    }
    if (suit == TrumpSuitOf()) {
        // A jack in play outranks the plain trumps. JACK comes back without its suit, which
        // GetHighestUnplayedJackSuit supplies.
        if (GetHighestUnplayedJackSuit()) return JACK;
        if (suit == TRUMPS) return 0;
    }
    if (suit == TRUMPS) return 0;
    // Outside Null the ten is second to the ace. With the ace gone and both ten and king in play
    // the answer is the ten, which kPlainRanksDown does not contain.
    if (!IsInPlay(MakeCard(ACEHIGH, suit)) && IsInPlay(MakeCard(10, suit))) return 10;
    for (int rank : kPlainRanksDown)
        if (IsInPlay(MakeCard(rank, suit))) return rank;
    return 0;
}

int SkatAICore::GetLowestUnplayedRank(int suit) const {
    using namespace skat_ai_trick;
    if (m_pState->GetContract() == SKATCT_NULL) {
        for (int rank = SEVEN; rank <= ACEHIGH; rank++)
            if (IsInPlay(MakeCard(rank, suit))) return rank;
        return 0;
    }
    if (suit == TrumpSuitOf()) {
        if (GetHighestUnplayedJackSuit()) return JACK;
        if (suit == TRUMPS) return 0;
    }
    if (suit == TRUMPS) return 0;
    for (int rank : kPlainRanksUp)
        if (IsInPlay(MakeCard(rank, suit))) return rank;
    // Ten and ace come last because they are the two highest plain cards in the play order.
    if (IsInPlay(MakeCard(10, suit))) return 10;
    return IsInPlay(MakeCard(ACEHIGH, suit)) ? ACEHIGH : 0;
}

int SkatAICore::CountUnplayedBelow(int suit, int rank) const {
    int n = 0;
    // Goes by number, with ten and jack in their numeric places, and counts my own unplayed cards
    // too. For a seven the loop does not run and the result is 0.
    for (int r = rank - 1; r >= SEVEN; r--) n += IsPlayedCard(MakeCard(r, suit)) ? 0 : 1;
    return n;
}

int SkatAICore::GetTopOfLowSequence(int suit) const {
    if (!Has(SEVEN, suit)) return -1;
    // The run must be unbroken: with 7 and 9 but no 8 the answer is SEVEN.
    if (!Has(8, suit)) return SEVEN;
    return Has(9, suit) ? 9 : 8;
}

// Who can follow.

bool SkatAICore::IAmVoidInSuit(int suit, bool withJack) const {
    return suit == TRUMPS ? CountJacks() == 0 : CountMySuit(suit, withJack) == 0;
}

bool SkatAICore::OthersMayHoldTrumps() const {
    const SkatState& s = *m_pState;
    const int trump = TrumpSuitOf();
    const int a = (m_nSeat + 1) % 3, b = (m_nSeat + 2) % 3;
    if (s.IsVoid(a, trump) && s.IsVoid(b, trump)) return false;
    if (m_nSkill <= 1) return true;
    const int mine = HowManyTrumpDoIHave(), left = HowManyTrumpLeft();
    if (mine > left) Assert("howManyTrumpDoIHave <= howManyTrumpLeft", "skatai", __LINE__);
    if (m_nSkill >= 3 && s.GetPassedUpRichTrick(a) && s.GetPassedUpRichTrick(b)) return false;
    // Trumps in an unknown skat also count as left, so true does not prove that another seat holds
    // one.
    return mine < left;
}

bool SkatAICore::AmIShortOfTrumps() const {
    const SkatState& s = *m_pState;
    const int mine = HowManyTrumpDoIHave(), left = HowManyTrumpLeft();
    if (mine < left / 3) return true;
    if (!IsThisASuitGame()) return false;
    const int trump = TrumpSuitOf();
    const bool shown = s.IsVoid((m_nSeat + 1) % 3, trump) || s.IsVoid((m_nSeat + 2) % 3, trump);
    return shown && mine < left / 2;
}

bool SkatAICore::HaveIMoreThanHalfTheTrumpsLeft() const {
    if (m_nSeat == m_pState->GetDeclarer()) Assert("me != skatState->GetDeclarer()", "skatai", __LINE__);
    return HowManyTrumpDoIHave() > HowManyTrumpLeft() / 2;
}

bool SkatAICore::IsOtherOutOfSuit(int seat, int suit, bool withJack) const {
    const SkatState& s = *m_pState;
    if (s.IsVoid(seat, suit)) return true;
    if (m_nSkill <= 1) return false;
    const int mine = suit == TRUMPS ? CountJacks() : CountMySuit(suit, withJack);
    const int left = suit == TRUMPS ? HowManyJacksLeft() : CountLeftInSuit(suit, withJack);
    if (mine > left) Assert("numInSuit <= numLeftInSuit", "skatai", __LINE__);
    // If the cards left are all mine, nobody else can follow. Cards in an unknown skat keep left
    // higher, so false does not prove that the seat still has the suit.
    if (mine == left) return true;
    return m_nSkill >= 3 && suit == TrumpSuitOf() && s.GetPassedUpRichTrick(seat);
}

bool SkatAICore::IsDeclarerOutOfSuit(int suit, bool withJack) const {
    return IsOtherOutOfSuit(m_pState->GetDeclarer(), suit, withJack);
}

bool SkatAICore::IsPartnerOutOfSuit(int suit, bool withJack) const {
    return IsOtherOutOfSuit(GetPartner(), suit, withJack);
}

bool SkatAICore::IsEndHandOutOfSuit(int suit) const {
    if (m_nSeat != m_pState->GetDeclarer()) Assert("me == skatState->GetDeclarer()", "skatai", __LINE__);
    // Relies on voids shown at the table and does not count cards, unlike IsOtherOutOfSuit.
    return m_pState->IsVoid(EndSeat(), suit);
}

bool SkatAICore::CanEndHandRuff(int suit) const {
    return IsEndHandOutOfSuit(suit) && !IsEndHandOutOfSuit(TrumpSuitOf());
}

bool SkatAICore::IsSuitSafeToLead(int suit) const {
    const SkatState& s = *m_pState;
    if (s.GetContract() == SKATCT_NULL) Assert("skatState->GetContract() != SKATCT_NULL", "skatai", __LINE__);
    const int a = (m_nSeat + 1) % 3, b = (m_nSeat + 2) % 3;
    if (s.IsVoid(a, suit) || s.IsVoid(b, suit)) return false;
    if (m_nSkill <= 1) return true;
    const int mine = suit == TRUMPS ? CountJacks() : CountMySuit(suit, false);
    // At least three cards of the suit must be outside my hand, or four if the skat is unknown and
    // may hide one. With 3 of 6 cards mine, 3 + 2 stays below 6 and passes, but 3 + 3 does not.
    if (mine + (KnowsSkat() ? 2 : 3) >= CountLeftInSuit(suit, false)) return false;
    return !(m_nSkill >= 3 && suit == TrumpSuitOf() &&
             (s.GetPassedUpRichTrick(a) || s.GetPassedUpRichTrick(b)));
}

bool SkatAICore::CanOthersFollowSuit(int suit, bool withJack) const {
    const SkatState& s = *m_pState;
    if (s.IsVoid((m_nSeat + 1) % 3, suit) && s.IsVoid((m_nSeat + 2) % 3, suit)) return false;
    if (suit == TrumpSuitOf()) return OthersMayHoldTrumps();
    if (m_nSkill <= 1) return true;
    const int mine = suit == TRUMPS ? CountJacks() : CountMySuit(suit, withJack);
    const int left = CountLeftInSuit(suit, withJack);
    if (mine > left) Assert("numInSuit >= myNumInSuit", "skatai", __LINE__);
    // A weaker demand than in IsSuitSafeToLead: two cards outside my hand are enough, and a single
    // void seat does not spoil it.
    return mine + 1 < left;
}

bool SkatAICore::IsSuitSafeFromRuff(int suit) const {
    const int declarer = m_pState->GetDeclarer();
    if (m_nSeat == declarer) Assert("me != skatState->GetDeclarer()", "skatai", __LINE__);
    const int trump = TrumpSuitOf();
    const bool trumpsGone = IsOtherOutOfSuit(declarer, trump, false);
    // The declarer can ruff when out of the suit with trumps left. The order of the two tests
    // matters: once the trumps are gone, a void does no harm and the suit is safe.
    if (IsOtherOutOfSuit(declarer, suit, false) && !trumpsGone) return false;
    if (trumpsGone) return true;
    const int partner = 3 - m_nSeat - declarer;
    // What remains is a thin suit. Holding 3 of 5 cards leaves two outside, and a partner who has
    // not shown a void may have them, so the declarer may be out and the suit is not counted as
    // safe.
    return !(CountMySuit(suit, false) + 2 >= CountLeftInSuit(suit, false) &&
             !m_pState->IsVoid(partner, suit));
}

bool SkatAICore::CanPartnerRuff(int suit) const {
    const int trump = TrumpSuitOf();
    if (suit == trump || HowManyTrumpLeft() == 0) return false;
    if (m_pState->GetContract() == SKATCT_GRAND) {
        if (HowManyTrumpLeft() != HowManyJacksLeft())
            Assert("HowManyTrumpLeft() == HowManyJacksLeft()", "skatai", __LINE__);
        // While the declarer may hold trumps, the last jack in Grand is not credited to the
        // partner; in a suit game the same goes for the last two trumps.
        if (!IsDeclarerOutOfSuit(trump, false) && HowManyJacksLeft() <= 1) return false;
    } else if (!IsDeclarerOutOfSuit(trump, false) && HowManyTrumpLeft() <= 2) {
        return false;
    }
    return IsPartnerOutOfSuit(suit, false) && !IsPartnerOutOfSuit(trump, false);
}

bool SkatAICore::IHaveHighestCardInThisSuit(int suit) const {
    const int contract = m_pState->GetContract();
    if (contract == SKATCT_NULL) {
        const int r = GetHighestUnplayedRank(suit);
        return InRange(r, SEVEN, ACEHIGH) && Has(r, suit);
    }
    if (suit == TRUMPS) {
        const int jack = GetHighestUnplayedJackSuit();
        return jack && HasJack(jack);
    }
    const int r = GetHighestUnplayedRank(suit);
    if (!InRange(r, SEVEN, ACEHIGH)) return false;
    // The highest jack in play may be of another suit, so its own suit is looked up instead of
    // asking for the jack of this one.
    if (r == JACK) {
        const int jack = GetHighestUnplayedJackSuit();
        return IsThisASuitGame() && jack && HasJack(jack);
    }
    return Has(r, suit);
}

bool SkatAICore::IHoldHighestTrump() const {
    return IHaveHighestCardInThisSuit(TrumpSuitOf());
}

// Ranks of my hand.

bool SkatAICore::IsMemberOfSuit(CardCode card, int suit, bool nullOrder) const {
    if (card == EMPTY_CARD) return false;
    if (nullOrder) return GetSuit(card) == suit;
    // Outside Null a jack is no member of its printed suit. It belongs to TRUMPS and, in a suit
    // game, to the trump suit.
    if (GetRank(card) == JACK) return suit == TRUMPS || (suit == TrumpSuitOf() && IsThisASuitGame());
    return GetSuit(card) == suit;
}

int SkatAICore::OrderOf(int rank, bool nullOrder) const {
    return SkatState::GetRankOrder(rank, nullOrder);
}

int SkatAICore::GetHighestRankInSuitInHand(int suit, bool nullOrder) const {
    // Stays 0 if the suit is not held. For the trump suit the result can be JACK on the strength
    // of a jack from another suit, so a caller must not combine it with this suit unchecked.
    int best = 0;
    for (CardCode card : m_hand) {
        if (!IsMemberOfSuit(card, suit, nullOrder)) continue;
        const int rank = GetRank(card);
        if (best == 0 || OrderOf(rank, nullOrder) > OrderOf(best, nullOrder)) best = rank;
    }
    return best;
}

int SkatAICore::GetLowestRankInSuitInHand(int suit, bool nullOrder) const {
    int best = 0;
    for (CardCode card : m_hand) {
        if (!IsMemberOfSuit(card, suit, nullOrder)) continue;
        const int rank = GetRank(card);
        if (best == 0 || OrderOf(rank, nullOrder) < OrderOf(best, nullOrder)) best = rank;
    }
    return best;
}

int SkatAICore::GetNextHigherRankInHand(int suit, int rank, bool nullOrder) const {
    // Starting from the argument makes it the answer when nothing is higher, and callers test for
    // that. Holding 9, king and 10, the rank above the 9 is the king, above the king the 10, and
    // above the 10 the 10 again. Outside Null jacks are passed over, even in the trump suit.
    int best = rank;
    for (CardCode card : m_hand) {
        if (card == EMPTY_CARD || GetSuit(card) != suit || (!nullOrder && GetRank(card) == JACK)) continue;
        const int r = GetRank(card);
        if (OrderOf(r, nullOrder) > OrderOf(rank, nullOrder) &&
            (best == rank || OrderOf(r, nullOrder) < OrderOf(best, nullOrder)))
            best = r;
    }
    return best;
}

int SkatAICore::GetNextLowerRankInHand(int suit, int rank, bool nullOrder) const {
    // Gives the argument back when nothing is lower, which HaveICardBelow relies on.
    int best = rank;
    for (CardCode card : m_hand) {
        if (card == EMPTY_CARD || GetSuit(card) != suit || (!nullOrder && GetRank(card) == JACK)) continue;
        const int r = GetRank(card);
        if (OrderOf(r, nullOrder) < OrderOf(rank, nullOrder) &&
            (best == rank || OrderOf(r, nullOrder) > OrderOf(best, nullOrder)))
            best = r;
    }
    return best;
}

int SkatAICore::GetSecondLowestRankInHand(int suit, bool nullOrder) const {
    return GetNextHigherRankInHand(suit, GetLowestRankInSuitInHand(suit, nullOrder), nullOrder);
}

int SkatAICore::GetThirdLowestRankInHand(int suit, bool nullOrder) const {
    // In a shorter suit the chain stops at its highest card: with two cards the third lowest
    // equals the second.
    return GetNextHigherRankInHand(suit, GetSecondLowestRankInHand(suit, nullOrder), nullOrder);
}

int SkatAICore::GetFourthLowestRankInHand(int suit, bool nullOrder) const {
    return GetNextHigherRankInHand(suit, GetThirdLowestRankInHand(suit, nullOrder), nullOrder);
}

// Cards of one suit.

CardCode SkatAICore::MyHighestJack() const {
    for (int suit : skat_ai_trick::kJacksDown)
        if (HasJack(suit)) return MakeCard(JACK, suit);
    return EMPTY_CARD;
}

CardCode SkatAICore::MyLowestJack() const {
    for (int suit : skat_ai_trick::kJacksUp)
        if (HasJack(suit)) return MakeCard(JACK, suit);
    return EMPTY_CARD;
}

CardCode SkatAICore::GetMyHighestCardInThisSuit(int suit, bool nullOrder) const {
    const int r = GetHighestRankInSuitInHand(suit, nullOrder);
    if (r == 0) return EMPTY_CARD;
    if (r == JACK && !nullOrder && (suit == TRUMPS || suit == TrumpSuitOf())) return MyHighestJack();
    if (!Has(r, suit)) Assert("MyHandHasCard(rank, suit)", "skatai", __LINE__);
    return MakeCard(r, suit);
}

CardCode SkatAICore::GetLowestCardInThisSuit(int suit, bool nullOrder) const {
    const int r = GetLowestRankInSuitInHand(suit, nullOrder);
    if (r == 0) return EMPTY_CARD;
    if (r == JACK && !nullOrder && (suit == TRUMPS || suit == TrumpSuitOf())) return MyLowestJack();
    if (!Has(r, suit)) Assert("MyHandHasCard(rank, suit)", "skatai", __LINE__);
    return MakeCard(r, suit);
}

bool SkatAICore::HaveICardBelow(int suit, int rank, bool nullOrder) const {
    const int below = GetNextLowerRankInHand(suit, rank, nullOrder);
    return below != rank && OrderOf(rank, nullOrder) > OrderOf(below, nullOrder);
}

CardCode SkatAICore::GetMyCardJustBelow(int suit, int rank, bool nullOrder) const {
    if (!nullOrder && rank == JACK && suit == TrumpSuitOf())
        Assert("suit != skatState->GetTrumpSuit(skatState->GetContract()) || rank != JACK", "skatai",
               __LINE__);
    return HaveICardBelow(suit, rank, nullOrder)
               ? MakeCard(GetNextLowerRankInHand(suit, rank, nullOrder), suit)
               : EMPTY_CARD;
}

bool SkatAICore::CanIBeatRankInSuit(int suit, int rank) const {
    if (rank == JACK) Assert("rank != JACK", "skatai", __LINE__);
    // A jack beats the plain trumps, so holding one settles it. This holds only for a plain rank,
    // which the assertion above demands.
    if (suit == TrumpSuitOf() && CountJacks() > 0) return true;
    const int next = GetNextHigherRankInHand(suit, rank, false);
    return next != rank && OrderOf(next, false) > OrderOf(rank, false);
}

bool SkatAICore::HasCardJustAbove(int suit, int rank, int limit) const {
    const int d = GetNextHigherRankInHand(suit, rank, false);
    if (d == rank || d == limit) return false;
    if (OrderOf(d, false) <= OrderOf(rank, false)) return false;
    // limit is an upper bound that is itself excluded, and 100 switches it off. Above a 9 with
    // limit 10, a king qualifies but the ten does not.
    return limit == 100 || OrderOf(limit, false) > OrderOf(d, false);
}

CardCode SkatAICore::GetCardJustAbove(int suit, int rank, int limit) const {
    if (!HasCardJustAbove(suit, rank, limit)) {
        Assert("false", "skatai", __LINE__);
        return EMPTY_CARD;
    }
    return MakeCard(GetNextHigherRankInHand(suit, rank, false), suit);
}

namespace skat_ai_trick {

// The cards of a suit in the order given, the trump suit's jacks at the place marked 0.
constexpr int kCountingDown[9] = {ACEHIGH, 10, KING, QUEEN, 0, 9, 8, SEVEN, -1};
// The jacks stand before ten and ace, so in the trump suit a jack is spent sooner than a ten. The
// closing -1 ends the walk in FirstHeldThatBeats and must stay last.
constexpr int kLowestUp[9] = {SEVEN, 8, 9, QUEEN, KING, 0, 10, ACEHIGH, -1};

}  // namespace skat_ai_trick

CardCode SkatAICore::FirstHeldThatBeats(const int* order, int suit, int rank) const {
    const CardCode target = MakeCard(rank, suit);
    for (int i = 0; order[i] >= 0; i++) {
        if (order[i] == 0) {
            if (suit != TrumpSuitOf()) continue;
            // The marker 0 is expanded into the jacks from the lowest up, so no higher jack is
            // spent than needed.
            for (int jack : skat_ai_trick::kJacksUp)
                if (HasJack(jack) &&
                    SkatState::CardBeats(MakeCard(JACK, jack), target, SKATCT_NONE, suit, false))
                    return MakeCard(JACK, jack);
            continue;
        }
        const CardCode card = MakeCard(order[i], suit);
        if (IsMine(card) && SkatState::CardBeats(card, target, SKATCT_NONE, suit, false)) return card;
    }
    return EMPTY_CARD;
}

CardCode SkatAICore::GetMyHighestCountingCardInThisSuitHigherThanThisRank(int suit, int rank) const {
    return FirstHeldThatBeats(skat_ai_trick::kCountingDown, suit, rank);
}

CardCode SkatAICore::GetMyLowestCardAbove(int suit, int rank) const {
    return FirstHeldThatBeats(skat_ai_trick::kLowestUp, suit, rank);
}

CardCode SkatAICore::GetTheHighestCountingCardInThisSuit(int suit, bool nullOrder) const {
    if (nullOrder) return GetMyHighestCardInThisSuit(suit, true);
    CardCode best = EMPTY_CARD;
    for (CardCode card : m_hand)
        if (IsMemberOfSuit(card, suit, false) &&
            (best == EMPTY_CARD || skat_ai_trick::Points(card) > skat_ai_trick::Points(best)))
            best = card;
    return best;
}

// Trumps.

bool SkatAICore::IsMyTrump(CardCode card) const {
    if (card == EMPTY_CARD || m_pState->GetContract() == SKATCT_NULL) return false;
    return GetRank(card) == JACK || GetSuit(card) == TrumpSuitOf();
}

int SkatAICore::TrumpOrder(CardCode* order) const {
    int n = 0;
    for (int suit : skat_ai_trick::kJacksDown) order[n++] = MakeCard(JACK, suit);
    const int trump = TrumpSuitOf();
    // The caller's array needs room for 11 cards: four jacks and seven plain trumps. Without a
    // trump suit the four jacks are the whole order.
    if (InRange(trump, CLUBS, SPADES))
        for (int rank : skat_ai_trick::kTrumpRanksDown) order[n++] = MakeCard(rank, trump);
    return n;
}

CardCode SkatAICore::GetLowestCountingTrump() const {
    CardCode best = EMPTY_CARD;
    for (CardCode card : m_hand) {
        if (!IsMyTrump(card)) continue;
        if (best == EMPTY_CARD) {
            best = card;
            continue;
        }
        const bool jack = GetRank(card) == JACK, bestJack = GetRank(best) == JACK;
        if (jack && bestJack) {
            if (SkatState::JackBeats(GetSuit(best), GetSuit(card))) best = card;
        } else if (jack) {
            // A jack takes the place of a plain trump if that is a ten or an ace, so these two are
            // kept back.
            if (GetRank(best) == 10 || GetRank(best) == ACEHIGH) best = card;
        } else if (skat_ai_trick::Points(card) < skat_ai_trick::Points(best)) {
            best = card;
        }
    }
    return best;
}

CardCode SkatAICore::GetTheLowestTrumpThatStillWins() const {
    const int trump = TrumpSuitOf();
    if (!IHaveHighestCardInThisSuit(trump))
        Assert("IHaveHighestCardInThisSuit(trumpSuit)", "skatai", __LINE__);
    // If nobody else has trumps, the lowest one wins as well as the highest.
    if (!OthersMayHoldTrumps()) return GetLowestCardInThisSuit(trump, false);
    CardCode order[11];
    const int n = TrumpOrder(order);
    CardCode answer = EMPTY_CARD;
    // Walks down from the club jack; my last card before the first trump that is out elsewhere
    // still wins. With the club and spade jacks mine and the heart jack out, the answer is the
    // spade jack. Played trumps are stepped over, so it can move further down as the hand goes on.
    for (int i = 0; i < n; i++) {
        if (IsMine(order[i]))
            answer = order[i];
        else if (!IsPlayedCard(order[i]))
            break;
    }
    return answer;
}

CardCode SkatAICore::GetHighestCountingUnsafeTrump() const {
    const int trump = TrumpSuitOf();
    if (IHaveHighestCardInThisSuit(trump)) {
        // Suit 0 sets no jack to beat, so this gives my lowest jack.
        if (!IsThisASuitGame()) return GetTheLowestJackHigherThanThisSuit(0);
        const CardCode w = GetTheLowestTrumpThatStillWins();
        CardCode card = EMPTY_CARD;
        // Looks for the best trump below the run of winners, so that the winners stay in the hand.
        // If the run ends among the jacks this is the ace, or without it the next plain trump
        // down. If nothing lies below, the general choice at the end applies.
        if (w != EMPTY_CARD && GetRank(w) == JACK)
            card = Has(ACEHIGH, trump) ? MakeCard(ACEHIGH, trump) : GetMyCardJustBelow(trump, ACEHIGH, false);
        else if (w != EMPTY_CARD)
            card = GetMyCardJustBelow(trump, GetRank(w), false);
        if (card != EMPTY_CARD) return card;
    }
    return GetTheHighestCountingCardInThisSuit(trump, false);
}

bool SkatAICore::DoIHaveHigherJack(int suit) const {
    // Suit 0 stands for no jack to beat: a held jack then qualifies here, while DoIHaveLowerJack
    // answers false.
    for (int jack : skat_ai_trick::kSuits)
        if (HasJack(jack) && jack != suit && (suit == 0 || SkatState::JackBeats(jack, suit))) return true;
    return false;
}

bool SkatAICore::DoIHaveLowerJack(int suit) const {
    for (int jack : skat_ai_trick::kSuits)
        if (HasJack(jack) && jack != suit && suit != 0 && SkatState::JackBeats(suit, jack)) return true;
    return false;
}

CardCode SkatAICore::GetTheLowestJackHigherThanThisSuit(int suit) const {
    for (int jack : skat_ai_trick::kJacksUp)
        if (HasJack(jack) && jack != suit && (suit == 0 || SkatState::JackBeats(jack, suit)))
            return MakeCard(JACK, jack);
    return EMPTY_CARD;
}

CardCode SkatAICore::GetTheHighestJackLowerThanThisSuit(int suit) const {
    for (int jack : skat_ai_trick::kJacksDown)
        if (HasJack(jack) && jack != suit && suit != 0 && SkatState::JackBeats(suit, jack))
            return MakeCard(JACK, jack);
    return EMPTY_CARD;
}

// Whole hand.

CardCode SkatAICore::GetTheLowestCard(bool nullOrder) const {
    CardCode best = EMPTY_CARD;
    for (int suit : skat_ai_trick::kSuits) {
        // Trumps are a last resort outside Null; GetLowestCountingTrump below supplies one when
        // the side suits are empty.
        if (!nullOrder && suit == TrumpSuitOf()) continue;
        const int low = GetLowestRankInSuitInHand(suit, nullOrder);
        if (low == 0) continue;
        // In Null the lowest number wins and a tie keeps the earlier suit.
        const bool lower =
            best == EMPTY_CARD ||
            (nullOrder ? low < GetRank(best) : skat_ai_trick::IsLowerSideRank(low, GetRank(best)));
        if (lower) best = MakeCard(low, suit);
    }
    if (best != EMPTY_CARD) return best;
    best = GetLowestCountingTrump();
    if (best == EMPTY_CARD) Assert("false", "skatai", __LINE__);
    return best;
}

CardCode SkatAICore::GetTheHighestCountingCard(bool nullOrder) const {
    CardCode best = EMPTY_CARD;
    if (nullOrder) {
        for (CardCode card : m_hand)
            if (card != EMPTY_CARD && (best == EMPTY_CARD || GetRank(card) > GetRank(best))) best = card;
        return best;
    }
    // Side cards are compared by points, and on a tie the earlier slot stays. Trumps are
    // considered once no side card is left.
    for (CardCode card : m_hand)
        if (card != EMPTY_CARD && !IsMyTrump(card) &&
            (best == EMPTY_CARD || skat_ai_trick::Points(card) > skat_ai_trick::Points(best)))
            best = card;
    return best != EMPTY_CARD ? best : GetHighestCountingUnsafeTrump();
}

bool SkatAICore::IsCardSafeToSmear(CardCode card) const {
    const int suit = GetSuit(card), rank = GetRank(card);
    if (!IsMyTrump(card)) {
        const bool acePlayed = IsPlayedCard(MakeCard(ACEHIGH, suit));
        const bool bareTen = rank == 10 && CountMySuit(suit, false) == 1;
        // A lone ten is given away while its ace is still to come, since that ace could take it.
        if (bareTen && !acePlayed) return true;
        if (rank != ACEHIGH && !bareTen) return false;
        // What is left is an ace, or a lone ten after its ace. Such a card is kept while its suit
        // is safe from a ruff and given away otherwise.
        return !IsSuitSafeFromRuff(suit);
    }
    if (!IHoldHighestTrump()) return true;
    return !(HowManyJacksLeft() < CountJacks() + 1 || (rank != 10 && rank != ACEHIGH));
}

CardCode SkatAICore::GetTheHighestCountingUnsafeCard() const {
    if (m_nSeat == m_pState->GetDeclarer()) Assert("me != skatState->GetDeclarer()", "skatai", __LINE__);
    // Ranks are the outer loop, so an ace in the last suit goes before a ten in the first.
    for (int rank : {static_cast<int>(ACEHIGH), 10})
        for (int suit : skat_ai_trick::kSuits) {
            const CardCode card = MakeCard(rank, suit);
            if (IsMine(card) && IsCardSafeToSmear(card)) return card;
        }
    return GetTheHighestCountingCard(false);
}

CardCode SkatAICore::GetTheLowestSingleton() const {
    CardCode best = EMPTY_CARD;
    for (int suit : skat_ai_trick::kSuits) {
        if (suit == TrumpSuitOf() || CountMySuit(suit, false) != 1) continue;
        const CardCode card = GetLowestCardInThisSuit(suit, false);
        if (card != EMPTY_CARD &&
            (best == EMPTY_CARD || skat_ai_trick::Points(card) < skat_ai_trick::Points(best)))
            best = card;
    }
    return best;
}

CardCode SkatAICore::GetTheLowestSingletonOrLowestCard() const {
    const CardCode single = GetTheLowestSingleton();
    // A lone low card leaves a void behind, which is useful with more than two trumps to ruff
    // with.
    if (single != EMPTY_CARD && GetRank(single) != ACEHIGH && GetRank(single) != 10 &&
        HowManyTrumpDoIHave() > 2)
        return single;
    if (m_pState->GetTrickNumber() >= 6 && m_nSeat != m_pState->GetDeclarer()) {
        const CardCode low = GetDefenderLowNonMasterCard();
        if (low != EMPTY_CARD) return low;
    }
    return GetTheLowestCard(false);
}

CardCode SkatAICore::GetDefenderLowNonMasterCard() const {
    if (m_nSeat == m_pState->GetDeclarer()) Assert("me != skatState->GetDeclarer()", "skatai", __LINE__);
    CardCode best = EMPTY_CARD;
    for (int suit : skat_ai_trick::kSuits) {
        if (suit == TrumpSuitOf()) continue;
        const int low = GetLowestRankInSuitInHand(suit, false);
        // Leaves out a suit where my lowest card is already the highest in play, and one that the
        // declarer can no longer follow.
        if (low == 0 || low == GetHighestUnplayedRank(suit) || IsDeclarerOutOfSuit(suit, false)) continue;
        if (best == EMPTY_CARD || skat_ai_trick::IsLowerSideRank(low, GetRank(best)))
            best = MakeCard(low, suit);
    }
    return best;
}

bool SkatAICore::HasLowSingleton() const {
    for (int suit : skat_ai_trick::kSuits)
        if (suit != TrumpSuitOf() && CountMySuit(suit, false) == 1 && IsLowRankHeld(suit)) return true;
    return false;
}

bool SkatAICore::IsLowRankHeld(int suit) const {
    return Has(SEVEN, suit) || Has(8, suit) || Has(9, suit);
}

CardCode SkatAICore::GetLowestNonTrumpSingletonBelowTen() const {
    if (!HasLowSingleton()) return EMPTY_CARD;
    int lowestSuit = 100, lowestRank = 100;
    for (int suit : skat_ai_trick::kSuits) {
        if (suit == TrumpSuitOf() || CountMySuit(suit, false) != 1) continue;
        const int rank = GetLowestRankInSuitInHand(suit, false);
        // HasLowSingleton has made sure of a lone 7, 8 or 9. A lone queen or king may therefore
        // enter the comparison but cannot win it, and comparing by number is enough.
        if (rank == 0 || rank == 10 || rank == ACEHIGH) continue;
        if (rank < lowestRank) lowestRank = rank, lowestSuit = suit;
    }
    if (lowestSuit >= 100 || lowestRank >= 100) {
        Assert("lowestSuit < 100 && lowestRank < 100", "skatai", __LINE__);
        return EMPTY_CARD;
    }
    return MakeCard(lowestRank, lowestSuit);
}

int SkatAICore::GetMyLongestSuit() const {
    // 100 marks that no suit is chosen yet. It is also the result when no suit counts a card, so
    // callers have to test for it.
    int best = 100;
    for (int suit : skat_ai_trick::kSuits) {
        const int n = CountMySuit(suit, false);
        if (n == 0) continue;
        if (best == 100) {
            best = suit;
            continue;
        }
        const int m = CountMySuit(best, false);
        if (n != m) {
            if (n > m) best = suit;
            continue;
        }
        const int high = GetHighestRankInSuitInHand(suit, false),
                  bestHigh = GetHighestRankInSuitInHand(best, false);
        // On equal length the higher top card decides, then the next card below it, both by
        // number, so a king counts above a ten here. If these are equal too, the earlier suit
        // stays.
        if (high != bestHigh) {
            if (high > bestHigh) best = suit;
            continue;
        }
        if (GetNextLowerRankInHand(suit, high, false) > GetNextLowerRankInHand(best, bestHigh, false))
            best = suit;
    }
    return best;
}

int SkatAICore::GetMyShortestSuit() const {
    int best = 100;
    for (int suit : skat_ai_trick::kSuits) {
        const int n = CountMySuit(suit, false);
        if (n == 0) continue;
        if (best == 100) {
            best = suit;
            continue;
        }
        const int m = CountMySuit(best, false);
        if (n != m) {
            if (n < m) best = suit;
            continue;
        }
        const int low = GetLowestRankInSuitInHand(suit, false),
                  bestLow = GetLowestRankInSuitInHand(best, false);
        // The mirror of GetMyLongestSuit: on equal length the lower bottom card decides, then the
        // lower card above it.
        if (low != bestLow) {
            if (low < bestLow) best = suit;
            continue;
        }
        if (GetNextHigherRankInHand(suit, low, false) < GetNextHigherRankInHand(best, bestLow, false))
            best = suit;
    }
    return best;
}

int SkatAICore::GetMyShortestSuitWithManyLeft() const {
    int best = 0;
    for (int suit : skat_ai_trick::kSuits) {
        // A side suit has seven cards without its jack, so more than 6 left means that none has
        // been played or is known to lie in the skat.
        if (suit == TrumpSuitOf() || CountLeftInSuit(suit, false) <= 6) continue;
        const int n = CountMySuit(suit, false);
        if (n >= 1 && (best == 0 || n < CountMySuit(best, false))) best = suit;
    }
    return best;
}
