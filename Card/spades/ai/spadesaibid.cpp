// The Spades computer player's bid: a double nil from the bids and the score alone, a nil from
// a danger class for each suit, else a trick count estimated into the seat's worksheet and
// adjusted for the table's bids and the bidding position.
#include "Card/spades/ai/spadesai.h"
#include "kivlib/platform/kivassert.h"

// Expands to a member call, so it works only inside non-static members of SpadesAICore; as a macro
// it passes the line of the check itself. The code after each use is written to carry on and still
// produce a bid.
#define SPADES_AI_ASSERT(text) CheckFailed(text, __LINE__)

// Runs double nil, then nil, then the trick count, and the first that applies decides. Init must
// have created the seat's worksheet and SetUp must have filled the snapshot. Null cards means my
// dealt hand and otherBids of -1 means the bids made before mine. Only EstimateTricks reads the
// cards argument: the nil rules read the snapshot's hand, so a different hand passed in does not
// change them.
int SpadesAICore::BidFromHand(const CardCode* cards, int count, int otherBids) {
    if (!cards) cards = m_aDealtHand;
    if (otherBids == -1) otherBids = m_nBidsBeforeMe;
    if (count != 13) SPADES_AI_ASSERT("false");
    SpadesBidThoughts& thoughts = *m_apThoughts[m_nMe];
    // Cleared before the nil rules, so a nil or double nil leaves no groups from an earlier hand
    // behind.
    thoughts.Clear();
    if (WantsDoubleNil(otherBids)) return SPADES_BID_DOUBLENIL;
    if (WantsNil()) return 0;
    const int e = EstimateTricks(thoughts, cards);
    const int bid = AdjustBid(e, otherBids);
    // Zero would mean nil, so an ordinary bid is held at 1 or more. AdjustBid can return 0: with
    // partner nil, the others at 12 and an estimate of 100, its bid of 1 makes 13 and is lowered
    // to 0.
    return bid > 0 ? bid : 1;
}

// Gives 1 for the first bidder up to 4 for the last. Once my bid is in, the place is counted from
// the seat GetDealer returns, which is 1.
int SpadesAICore::GetBidPosition() const {
    const int dealer = m_state.GetDealer();
    if (m_nMyBid >= 0) return (m_nMe - dealer + SPADES_NUM_PLAYERS) % SPADES_NUM_PLAYERS + 1;
    for (int k = 1; k < SPADES_NUM_PLAYERS; k++) {
        const int seat = (m_nMe + k) % SPADES_NUM_PLAYERS;
        if (m_state.GetBid(seat) >= 0) return SPADES_NUM_PLAYERS - k + 1;
    }
    return 1;
}

// Turns hundredths into whole tricks, rounding up only from 75: 174 gives 1 and 175 gives 2. The
// result is at least 1, even for an estimate of 0.
int SpadesAICore::RoundTricks(int e) {
    const int n = e / 100 + (e % 100 > 74 ? 1 : 0);
    return n < 1 ? 1 : n;
}

// Needs a partner who has bid at least 1 and other bids adding up to 10 or more. The table then
// yields how far the opponents must be ahead; a threshold still at -1 means no double nil. With an
// opponent's nil to the right, partner at 4 and the others at 12, a deficit of 30 is enough.
bool SpadesAICore::WantsDoubleNil(int b) const {
    const int p = m_nPartnerBid;
    if (p <= 0 || b <= 9) return false;
    int threshold = -1;
    if (m_nRightBid == 0) {
        if (b == 10)
            threshold = p >= 3 ? 125 : 175;
        else if (b == 11)
            threshold = p >= 3 ? 75 : 150;
        else if (b >= 12)
            threshold = p >= 3 ? 30 : 150;
    } else if (b <= 10) {
        return false;
    } else if (m_nLeftBid == 0) {
        if (b == 11)
            threshold = p < 3 ? 150 : p == 3 ? 100 : 75;
        else
            threshold = p >= 4 ? 30 : 50;
    } else if (b == 11) {
        threshold = p >= 3 ? 200 : -1;
    } else if (b == 12) {
        threshold = p >= 3 ? 75 : 150;
    } else if (b == 13) {
        // Above 13 with neither opponent nil no branch matches, so the threshold stays -1 and the
        // answer is no.
        threshold = p >= 3 ? 125 : 200;
    }
    return threshold >= 0 && OpponentsLeadBy(threshold);
}

// Rates my spades for a nil from 0, the least danger, to 6, which WantsNil treats as a veto. The
// high card and length settle the extreme hands first; one to three spades then get a base class
// that is raised when low cards are lacking.
int SpadesAICore::GetSpadeNilClass() {
    const int s = CountMyCards(SPADES);
    // A missing card counts as rank 0, so it passes every upper limit below.
    const auto rankOf = [&](int n) {
        const CardCode card = GetMyNthHighestSpade(n);
        return card == EMPTY_CARD ? 0 : GetRank(card);
    };
    const int h = rankOf(1), h2 = rankOf(2), h3 = rankOf(3);
    const int a = CountSafeLowCards(SPADES, false);
    const int c = CountSafeLowCards(SPADES, true);
    const int p = m_nPartnerBid;
    if (h == ACEHIGH) return 6;
    if (s == 0 || (s == 1 && h <= 6) || (s == 2 && h <= 5 && h2 <= 3) ||
        (s == 3 && h <= 7 && h2 <= 5 && h3 <= 3))
        return 0;
    // A partner bid of -1 means partner has not bid yet, and here it is treated like a strong bid
    // of 4 or more.
    if (h == QUEEN || h == KING) return (p >= 4 || p == -1) ? 5 : 6;
    if (s >= 6) return 6;
    if (s == 5) return (a < 4 || CountMyCardsInRange(SPADES, TWO, SEVEN) < 4 || h > 9) ? 6 : 5;
    if (s == 4) return a < 4 ? 6 : (a == 4 && p >= 5) ? 4 : 5;
    // Only one to three spades with a jack or lower on top get here. The base rises with the top
    // card and, from the nine up, depends on partner's bid: a ten is 5 beside a bid of 2, 4 beside
    // a bid of 4 and 3 beside a bid of 5.
    int base;
    if (h <= 7)
        base = 1;
    else if (h == 8)
        base = 2;
    else if (h == 9)
        base = (p >= 1 && p <= 3) ? 4 : 3;
    else if (h == TEN)
        base = (p >= 1 && p <= 2) ? 5 : ((p >= 3 && p <= 4) || p == -1) ? 4 : 3;
    else
        base = (p >= 1 && p <= 2) ? 5 : 4;
    if (s == 1 || (s == 2 && c >= 1)) return base;
    if (s == 2) return base + 1 > 5 ? 5 : base + 1;
    if (a >= 2) return base < 2 ? 2 : base;
    // Three spades with fewer than two safe low cards. The result is kept within 2 to 5, so this
    // step cannot produce the veto class 6: a base of 5 raised by 2 comes back as 5.
    const int raised = base + ((a == 1 || c >= 2) ? 1 : 2);
    return raised < 2 ? 2 : raised > 5 ? 5 : raised;
}

// Fallback rating for a side suit that none of the three key functions placed. It returns 0 or 2
// to 5, so it cannot veto a nil by itself. Here a is the safe low cards counted strictly and c the
// count that allows one cover.
int SpadesAICore::GetSideSuitNilClass(int suit) {
    const int n = CountMyCards(suit);
    if (n == 0 || n == 13) return 0;
    const auto rankOf = [&](CardCode card) { return card == EMPTY_CARD ? 0 : GetRank(card); };
    const int h = rankOf(GetMyNthHighestCardOfSuit(1, suit));
    const int h2 = rankOf(GetMyNthHighestCardOfSuit(2, suit));
    const int l = rankOf(GetMyNthLowestCardOfSuit(1, suit));
    const int l2 = rankOf(GetMyNthLowestCardOfSuit(2, suit));
    const int a = CountSafeLowCards(suit, false);
    const int c = CountSafeLowCards(suit, true);
    // A partner who has not bid yet passes every minimum, so an early bidder gets the milder
    // class.
    const auto pOk = [&](int k) { return m_nPartnerBid >= k || m_nPartnerBid == -1; };
    const int last = a >= 1 ? 2 : 4;
    if (n == 1) {
        if (h <= 9) return 2;
        if (h == TEN) return pOk(3) ? 2 : 3;
        return last;
    }
    if (n == 2) {
        if (a >= 1 || c == 2) return 2;
        if (c == 0) return (h <= 9 && l <= 7) ? 3 : pOk(3) ? 3 : 4;
        if (c != 1) SPADES_AI_ASSERT("numSafeOneCover == 1");
        if (h <= 8 || (h == 9 && l <= 5)) return 2;
        return pOk(3) ? 2 : 3;
    }
    // Four cards headed by a queen or lower are judged like three; four headed by a king or ace
    // fall through to the harsher block below.
    if (n == 3 || (n == 4 && h <= QUEEN)) {
        if ((c >= 3 || a >= 2) && h == QUEEN) return pOk(3) ? 2 : 3;
        // Two high cards on top cost a class or more. With queen and jack, no safe card even with
        // a cover and partner's bid at 3, the class is 5; at 4 it is 4.
        if ((h == QUEEN && h2 >= TEN) || (h == JACK && h2 >= 9)) {
            if (c == 0) return pOk(4) ? 4 : 5;
            return pOk(4) ? 3 : 4;
        }
        if (c >= 3 || a >= 2) return 2;
        if (c == 2 || a == 1) return 3;
        return 4;
    }
    if (n == 4) {
        if (h2 >= JACK) return (h == ACEHIGH && c < 2 && a == 0) ? 5 : 4;
        if (c >= 3 || a >= 2) return pOk(4) ? 3 : 4;
        return (c == 2 || a == 1) ? 4 : 5;
    }
    // Long suits are judged by their low end alone, since the many low cards can be played under
    // others' leads; the top card is not looked at.
    if (n >= 5 && n <= 7) {
        if (c >= 2) return 2;
        if (a >= 1 && l2 <= 9) return 2;
        if (a == 1) return 3;
        if (c == 1) return 4;
        return 5;
    }
    if (n == 8) return l <= 5 ? 2 : 4;
    return last;
}

namespace spades_ai_bid {

// One danger pattern. partner 0 wants partner void in both the suit and spades, 1 wants partner
// not void in the suit, 2 sets no condition. length is my exact count in the suit, n the place my
// highest card must have among the unplayed cards, and the safe low cards must exceed minSafe, so
// 0 asks for at least one. weight drops by 3 from row to row.
struct DangerRow {
    int partner, length, n, minSafe, weight;
};

// Tried in order; minSafe -1 sets no minimum.
constexpr DangerRow kDangerRows[] = {
    {0, 1, 1, -1, 108}, {0, 1, 2, -1, 105}, {1, 1, 1, -1, 102}, {1, 1, 2, -1, 99}, {2, 1, 1, -1, 96},
    {2, 1, 2, -1, 93},  {0, 2, 1, -1, 90},  {0, 2, 2, -1, 87},  {0, 1, 3, -1, 84}, {0, 1, 4, -1, 81},
    {1, 1, 3, -1, 78},  {1, 1, 4, -1, 75},  {1, 2, 1, -1, 72},  {1, 2, 2, -1, 69}, {2, 1, 3, -1, 66},
    {2, 1, 4, -1, 63},  {2, 2, 1, -1, 60},  {2, 2, 2, -1, 57},  {0, 2, 3, -1, 54}, {0, 2, 4, -1, 51},
    {1, 2, 3, -1, 48},  {1, 2, 4, -1, 45},  {2, 2, 3, -1, 42},  {2, 2, 4, -1, 39}, {0, 3, 1, 0, 36},
    {0, 3, 1, -1, 33},  {0, 3, 2, 0, 30},   {0, 3, 2, -1, 27},  {1, 3, 1, 0, 24},  {1, 3, 1, -1, 21},
    {1, 3, 2, 0, 18},   {1, 3, 2, -1, 15},  {2, 3, 1, 0, 12},   {2, 3, 1, -1, 9},  {2, 3, 2, 0, 6},
    {2, 3, 2, -1, 3},
};

// Weights below 15 need a partner judged void in the suit, which only the weaker levels judge
// while bidding; the caller reports it.
int ClassOfDangerWeight(int weight) {
    // The classes do not fall steadily with the weight. The dips to 4 at 75, 45 and 18 to 15 are
    // the rows where partner is not void and my top card stands lowest for that length. Class 6
    // covers a lone top card, or a lone second-highest card with partner void. Changing a weight
    // in the table means checking these limits too.
    if (weight >= 102) return 6;
    if (weight >= 78) return 5;
    if (weight >= 75) return 4;
    if (weight >= 48) return 5;
    if (weight >= 45) return 4;
    if (weight >= 21) return 5;
    if (weight >= 15) return 4;
    return 5;
}

}  // namespace spades_ai_bid

// Finds the first row that fits a side suit of one to three cards and packs it into one number,
// the row's weight on top and finer tie-breakers below.
int32_t SpadesAICore::NilDangerKey(int suit) {
    if (suit == SPADES || CountMyCards(suit) == 0) return SPADES_INVALID_KEY;
    const int length = CountMyCards(suit);
    if (length > 3) return SPADES_INVALID_KEY;
    const int numSafe = CountSafeLowCards(suit, false);
    // A partner void in the suit who may still hold spades meets neither condition, so only rows
    // with partner 2 can match.
    const bool partner0 = IsVoid(m_nPartner, suit) && IsVoid(m_nPartner, SPADES);
    const bool partner1 = !IsVoid(m_nPartner, suit);
    for (const spades_ai_bid::DangerRow& row : spades_ai_bid::kDangerRows) {
        if (row.length != length) continue;
        if ((row.partner == 0 && !partner0) || (row.partner == 1 && !partner1)) continue;
        if (!IsMyCardNthUnplayed(1, row.n, suit)) continue;
        if (row.minSafe >= 0 && numSafe <= row.minSafe) continue;
        // WantsNil reads the weight back with a shift by 23, so the lower fields must never add up
        // to 1 << 23. Fewer safe cards and a shorter dealt suit make the key larger.
        int32_t key = (row.weight << 23) + ((4 - numSafe) << 20) + ((14 - GetDealtLength(suit)) << 16);
        if (length >= 2) {
            const int p1 = GetPositionFromTop(GetMyNthHighestCardOfSuit(1, suit), true);
            const int p2 = GetPositionFromTop(GetMyNthHighestCardOfSuit(2, suit), true);
            // Two high cards close together count extra: places 1 and 3 add 11 at both shifts,
            // while places 1 and 4 add only 10 at the lower one.
            if (p1 <= 2 && p2 - p1 < 3) key += (14 - p2) << 12;
            key += (14 - p2) << 8;
        }
        return key + suit;
    }
    return SPADES_INVALID_KEY;
}

// Picks out side suits whose length or low cards make them comfortable for a nil. The single high
// bit is the tier, and the fields added below it are too small to lift a suit into the next tier.
// A six-card suit with two safe cards, not all of them safe, lands in the 1 << 28 tier.
int32_t SpadesAICore::LongSafeKey(int suit) {
    if (suit == SPADES || CountMyCards(suit) == 0) return SPADES_INVALID_KEY;
    const int a = CountSafeLowCards(suit, false);
    const int s = a + CountTimesLed(suit);
    const int l = CountCardsOfSuit(m_aDealtHand, SPADES_HAND_SIZE, suit);
    const int n = CountMyCards(suit);
    int32_t base;
    if (a == n)
        base = 1 << 30;
    else if (l >= 9 || (s >= 1 && l >= 8))
        base = 1 << 29;
    else if (s >= 2 && l >= 6)
        base = 1 << 28;
    else if (s >= 2 && l >= 5)
        base = 1 << 27;
    else if (s >= 3 && (l == 3 || l == 4))
        base = n == 3 ? 1 << 25 : 1 << 26;
    else
        return SPADES_INVALID_KEY;
    const int p1 = GetPositionFromTop(GetMyNthHighestCardOfSuit(1, suit), true);
    const int p2 = n >= 2 ? GetPositionFromTop(GetMyNthHighestCardOfSuit(2, suit), true) : 0;
    return base + (a != n ? s << 18 : 0) + (l << 14) + (n << 10) + (p1 << 6) + (n >= 2 ? p2 << 2 : 0) + suit;
}

// Two key forms that do not overlap. With a rank to play under, the key is at least 2 << 27, as a
// suit has 13 ranks at most; the other form stays below 1 << 25.
int32_t SpadesAICore::NilExitKey(int suit) {
    if (suit == SPADES || CountMyCards(suit) == 0 || !IsMySuitSafeForNil(suit)) return SPADES_INVALID_KEY;
    const int r = GetLowestUnderplayRank(suit);
    if (r != -1) {
        int k = 0;
        // Fewer unplayed cards at or below that rank give a larger key: two give 13 << 27 and five
        // give 10 << 27.
        for (int rank = TWO; rank <= r; rank++)
            if (IsUnplayed(MakeCard(rank, suit))) k++;
        return ((15 - k) << 27) + suit;
    }
    const int n = CountMyCards(suit);
    const CardCode escape = GetNilEscapeCard(suit);
    int32_t key = 1 << 24;
    if (escape == EMPTY_CARD) key += 1 << 23;
    key += (14 - (escape == EMPTY_CARD ? 0 : GetPositionFromTop(escape, true))) << 19;
    if (n >= CountUnplayed(suit) - n) key += 1 << 18;
    return key + (n << 14) + suit;
}

// Sorts the four suits into danger classes and compares the mix with the score. Classes 0 to 2
// count as good; the worse the rest, the further behind we must be. A mix not listed refuses the
// nil, as does any class 6 or a partner already bidding nil.
bool SpadesAICore::WantsNil() {
    int classes[7] = {};
    classes[GetSpadeNilClass()]++;
    // The tests run from most to least comfortable and the first valid key settles the suit, so
    // their order matters.
    for (int suit = CLUBS; suit <= HEARTS; suit++) {
        int cls;
        if (NilExitKey(suit) != SPADES_INVALID_KEY) {
            cls = 0;
        } else if (LongSafeKey(suit) != SPADES_INVALID_KEY) {
            cls = 1;
        } else {
            const int32_t danger = NilDangerKey(suit);
            cls = danger != SPADES_INVALID_KEY ? spades_ai_bid::ClassOfDangerWeight(danger >> 23)
                                               : GetSideSuitNilClass(suit);
            if (danger != SPADES_INVALID_KEY && (danger >> 23) < 15 && Advanced())
                SPADES_AI_ASSERT("!Advanced()");
        }
        classes[cls]++;
    }
    const int good = classes[0] + classes[1] + classes[2];
    if (classes[6] > 0 || m_nPartnerBid == 0) return false;
    // The first two mixes allow a nil even while ahead, up to the given lead; the later ones
    // demand a deficit.
    if (good == 4) return !WeLeadBy(100);
    if (good == 3 && classes[3] == 1) return !WeLeadBy(65);
    if (good == 2 && classes[3] == 2) return OpponentsLeadBy(30);
    if (good == 3 && classes[4] == 1) return OpponentsLeadBy(75);
    if ((good == 1 && classes[3] == 3) || (good == 2 && classes[4] == 1 && classes[3] == 1))
        return OpponentsLeadBy(30);
    if (good == 2 && classes[4] == 2) return OpponentsLeadBy(225);
    if ((good == 3 && classes[5] == 1) || (good == 2 && classes[5] == 1 && classes[3] == 1))
        return OpponentsLeadBy(275);
    return false;
}

// Builds the worksheet in hundredths of a trick: side-suit honours, then spades card by card, then
// an allowance for the remaining spades, trimmed so that the spades are not counted twice.
int SpadesAICore::EstimateTricks(SpadesBidThoughts& thoughts, const CardCode* cards) {
    CardCode pending[SPADES_GROUP_SIZE] = {};
    const auto hold = [&](int rank, int suit) { return HasCard(cards, SPADES_HAND_SIZE, rank, suit); };
    const auto record = [&](int chance, CardCode card) {
        AddCard(pending, SPADES_GROUP_SIZE, card);
        thoughts.AddGroup(chance, pending);
    };
    for (int suit = CLUBS; suit <= HEARTS; suit++) {
        const int n = CountCardsOfSuit(cards, SPADES_HAND_SIZE, suit);
        const bool ace = hold(ACEHIGH, suit), king = hold(KING, suit), queen = hold(QUEEN, suit);
        if (ace) record(100, MakeCard(ACEHIGH, suit));
        if (king) {
            static constexpr int kWithAce[9] = {0, 0, 100, 100, 85, 50, 33, 25, 0};
            static constexpr int kWithout[9] = {0, 10, 50, 50, 50, 50, 33, 25, 0};
            // The length test comes before the lookup, which keeps the nine-entry tables within
            // bounds. Under the ace a king is worth 100 in a three-card suit and 50 in a five-card
            // one; alone it is worth 10.
            const int chance = n >= 8 ? 0 : ace ? kWithAce[n] : kWithout[n];
            if (chance > 0) record(chance, MakeCard(KING, suit));
        }
        if (queen) {
            int chance = 0;
            if (ace && king) {
                AddCard(pending, SPADES_GROUP_SIZE, MakeCard(QUEEN, suit));
            } else if (ace) {
                chance = n >= 2 && n <= 4 ? 33 : n >= 5 && n <= 7 ? 15 : 0;
            } else if (king) {
                static constexpr int kWithKing[9] = {0, 0, 50, 50, 35, 10, 6, 5, 0};
                chance = n >= 8 ? 0 : kWithKing[n];
            }
            if (chance > 0) record(chance, MakeCard(QUEEN, suit));
        }
    }
    const int s = CountCardsOfSuit(cards, SPADES_HAND_SIZE, SPADES);
    if (s == 0) {
        thoughts.SetSpadeAllowance(0);
        return thoughts.GetTotal();
    }
    const auto spade = [&](int rank) { return MakeCard(rank, SPADES); };
    const auto spadeRank = [&](int n) {
        const CardCode card = GetNthHighestCardOfSuit(n, SPADES, SPADES_HAND_SIZE, cards);
        return card == EMPTY_CARD ? 0 : GetRank(card);
    };
    const bool ace = hold(ACEHIGH, SPADES), king = hold(KING, SPADES), queen = hold(QUEEN, SPADES);
    const bool higherThanJack = ace || king || queen;
    const int per = s == 2 ? 25 : 33;
    if (ace) record(100, spade(ACEHIGH));
    if (king) record(s >= 2 ? 100 : 10, spade(KING));
    if (queen) record(s == 1 ? 10 : s == 2 ? (ace ? 100 : 50) : 100, spade(QUEEN));
    bool jackGroup = false;
    if (hold(JACK, SPADES)) {
        // The jack and its helper form one group worth a single trick. The last card of the group
        // is the third spade under a higher honour, as the nine in A-J-9, or else the second, as
        // the ten in J-10-4.
        if (s == 3 && (hold(TEN, SPADES) || hold(9, SPADES))) {
            AddCard(pending, SPADES_GROUP_SIZE, spade(JACK));
            record(100, spade(spadeRank(higherThanJack ? 3 : 2)));
            jackGroup = true;
        } else {
            const int chance = s == 2 ? 50 : s == 1 ? 0 : higherThanJack ? 100 : s == 3 ? 80 : 90;
            if (chance > 0) record(chance, spade(JACK));
        }
    }
    if (hold(TEN, SPADES) && !jackGroup && (higherThanJack || hold(JACK, SPADES)))
        record(s == 2 ? 33 : 40, spade(TEN));
    // After a jack group the nine counts by itself only when the ten is held too, since otherwise
    // it is already in that group.
    if (hold(9, SPADES) && (!jackGroup || hold(TEN, SPADES)) && (hold(TEN, SPADES) || hold(JACK, SPADES)))
        record(per, spade(9));
    // Walks down an unbroken run and stops at the first gap: 9-8-7-5 files the eight and the
    // seven, while 8-7 without the nine files nothing.
    for (int rank = 8; rank >= TWO && hold(rank, SPADES) && hold(rank + 1, SPADES); rank--)
        record(per, spade(rank));

    int v = 0, k1 = 0, k2 = 0;
    for (int suit = CLUBS; suit <= HEARTS; suit++) {
        const int n = CountCardsOfSuit(cards, SPADES_HAND_SIZE, suit);
        v += n == 0;
        k1 += n == 1;
        k2 += n == 2;
    }
    const int high = spadeRank(1);
    int allowance;
    // Short side suits raise the allowance. With five spades it is 200 beside a void, a singleton
    // or two doubletons, 150 beside one doubleton and 100 beside none.
    if (v > 0 || k1 > 0 || k2 >= 2)
        allowance = s >= 4 ? 100 * (s - 3) : (s <= 2 && high <= 9) ? 50 : 100;
    else if (k2 == 1)
        allowance = s >= 4 ? 100 * (s - 4) + 50 : 50;
    else
        allowance = s >= 5 ? 100 * (s - 4) : 0;
    const int m = thoughts.GetSpadeTotal();
    const int second = spadeRank(2);
    // Within 51 to 125 of one trick per spade, the allowance loses 50 unless the top spades are
    // strong. With four spades that is a sum from 275 to 349.
    if (s >= 2 && m + allowance >= 100 * s - 125 && m + allowance < 100 * s - 50) {
        const bool strong = high == ACEHIGH ||
                            ((high == KING || high == ACEHIGH) && (s == 1 || second >= TEN)) ||
                            (high == QUEEN && (s == 1 || second == JACK));
        if (!strong) allowance = allowance - 50 < 0 ? 0 : allowance - 50;
    }
    // Caps the spades near their number. A solid holding may reach one trick per spade, any other
    // is cut to one fewer: five spades with 300 in groups and an allowance of 200 drop to 400
    // unless solid. The floor of 0 covers groups that already exceed the cap.
    if (m + allowance >= 100 * s - 50) {
        const bool solid =
            high == ACEHIGH &&
            (s == 1 ||
             (second >= QUEEN && (s == 2 || (spadeRank(3) >= JACK && (s == 3 || spadeRank(4) >= TEN)))));
        const int x = 100 * s - m - (solid ? 0 : 100);
        allowance = solid ? (x < allowance ? x : allowance) : x;
        if (allowance < 0) allowance = 0;
    }
    thoughts.SetSpadeAllowance(allowance);
    return thoughts.GetTotal();
}

// Fits the estimate e to b, the sum of the other bids, keeping the total from running far past the
// 13 tricks in a hand. May return 0, which the caller lifts to 1.
int SpadesAICore::AdjustBid(int e, int b) {
    const int partnerBid = m_nPartnerBid > 0 ? m_nPartnerBid : 0;
    int bid;
    if (m_nPartnerBid == 0) {
        bid = e / 100;
        if (bid < 1) bid = 1;
        if (m_nOurBags >= 8 && bid <= 2) bid++;
        // Two separate steps: a total of 13 or more loses one, and only a total still above 13
        // loses another. Others at 12 with a bid of 3 go to 2, then to 1.
        if (b + bid >= 13) bid--;
        if (b + bid > 13) bid--;
        return bid;
    }
    const bool last = GetBidPosition() == 4;
    if (m_nLeftBid == 0 || m_nRightBid == 0) {
        // The extra 50 makes rounding up start at 25 instead of 75, so 125 becomes a bid of 2
        // against a nil.
        bid = RoundTricks(e + 50);
        if (last) {
            for (int k = 0; k < 2 && b + bid > 13; k++) bid--;
            if (b + bid <= 9) bid++;
        }
        return bid;
    }
    bid = RoundTricks(e);
    if (b + bid > 13) bid--;
    // w is the estimate without rounding, so w < bid means the bid rests on a rounded-up trick.
    // Such a bid is dropped first: 280 gives 3, but with the others at 10 it becomes 2. In the
    // last seat a low table does the reverse, and 330 with the others at 5 goes from 3 to 4.
    const int w = e / 100;
    if (b + bid > 13 || (b + bid == 13 && w < bid) || (last && bid + partnerBid >= 10 && w < bid))
        bid--;
    else if (last && b + bid <= 9 && w == bid && e % 100 >= 25)
        bid++;
    return bid;
}

#undef SPADES_AI_ASSERT
