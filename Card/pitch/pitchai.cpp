// The Pitch computer player's set-up, hand and memory queries, estimates and bid.
#include "Card/pitch/pitchai.h"

#include <bit>

#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"

// The callers have already tested the condition, so they pass the literal text "false" and then
// carry on with a fallback value.
#define PITCH_AI_ASSERT(text) Assert(text, "pitchai", __LINE__)

// Wraps the seat in a view of the shared state, so that the decision reads the position as that
// seat. The view is a temporary and lives only until the call returns.
int PitchAICore::ChooseBid(int seat, int skill) {
    return ChooseBid(PitchSeatView(m_state, seat), skill);
}

CardCode PitchAICore::ChooseCard(int seat, int skill) {
    return ChooseCard(PitchSeatView(m_state, seat), skill);
}

// The suit that EstimateSuits stored when this seat last estimated its hand; 0 for an invalid seat
// or when no suit scored above zero.
int PitchAICore::GetIntendedTrump(int seat) const {
    return PitchState::IsSeat(seat) ? m_anIntendedTrump[seat] : 0;
}

// Once the bidding is over, the seats playing against a computer bidder play as experts whatever
// their own level. The bidder, and everyone when a human holds the bid, keeps the given skill.
bool PitchAICore::ShouldPlayExpert(const PitchSeatView& view) const {
    if (!view.IsBiddingOver()) return false;
    const int bidder = view.GetHighBidder();
    return PitchState::IsSeat(bidder) && !view.IsSeatHuman(bidder) && view.GetSeat() != bidder;
}

// Must run before any query of the hand or of memory, because those read the members set here.
// Only a pointer to the view is kept, so the view has to outlive the decision.
void PitchAICore::SetUp(const PitchSeatView& view, int skill) {
    m_pView = &view;
    m_nSeat = view.GetSeat();
    m_nTrump = view.GetTrump();
    m_nSkill = ShouldPlayExpert(view) ? 3 : skill;
    m_hand = CardSet::Of(view.GetHand(), PITCH_HAND_SIZE);
    m_nHandSize = view.GetHandSize(m_nSeat);
    m_taken = view.GetTakenCards();
    // Taken cards are those of finished tricks; played cards add the ones now on the table.
    m_played = m_taken | view.GetTrickCards();
    m_nLegalCount = -1;
    m_nTableWinner = -2;
    // Clears the bits that tell NoneHeldChance its counts are worked out. Left set, they would
    // bring an earlier position's counts into this decision.
    m_nNoneHeldKnown = 0;
}

bool PitchAICore::CoinFlip() const {
    return RandomInt(2) != 0;
}

int PitchAICore::ChooseBid(const PitchSeatView& view, int skill) {
    SetUp(view, skill);
    int bid = EstimateBid();
    if (!view.IsLegalBid(bid)) {
        PITCH_AI_ASSERT("false");
        bid = 0;
    }
    // The view may be the caller's temporary, so the pointer is dropped before it can dangle.
    m_pView = nullptr;
    return bid;
}

namespace pitch_ai {

// The falling product n(n-1)... of k factors: n = 5, k = 2 gives 20, and k = 0 gives 1. It works
// in double because products such as 18 factors down from 46 exceed 64-bit integers.
constexpr double MultiplyDown(int n, int k) {
    double result = 1;
    for (int i = 0; i < k; i++) result *= n - i;
    return result;
}

// The products for n below 64, each worked out by the same multiplications while compiling.
constexpr int kPermutationRows = 64;

// Only entries with k <= n are filled. The rest stay 0 and are not reached, since Permutations
// rejects k > n before looking up.
struct PermutationTable {
    double rows[kPermutationRows][kPermutationRows] = {};
    constexpr PermutationTable() {
        for (int n = 0; n < kPermutationRows; n++)
            for (int k = 0; k <= n; k++) rows[n][k] = MultiplyDown(n, k);
    }
};

constexpr PermutationTable kPermutations;

// PitchAICore::Permutations, which the estimates in this file call inline.
inline double Permutations(int n, int k) {
    // Out of range yields -1 after the assertion, not 0, which would turn a sum negative. Callers
    // therefore have to bound k themselves, as the loops of the estimates do.
    if (k < 0 || k > n) {
        PITCH_AI_ASSERT("false");
        return -1;
    }
    if (n < kPermutationRows) return kPermutations.rows[n][k];
    return MultiplyDown(n, k);
}

// n = 0 and n = 1 skip the loop and give 1, as a factorial must.
constexpr double MultiplyUp(int n) {
    double result = 1;
    for (int i = 2; i <= n; i++) result *= i;
    return result;
}

// The factorials below 32, worked out by the same multiplications while compiling.
constexpr int kFactorialRows = 32;

struct FactorialTable {
    double rows[kFactorialRows] = {};
    constexpr FactorialTable() {
        for (int n = 0; n < kFactorialRows; n++) rows[n] = MultiplyUp(n);
    }
};

constexpr FactorialTable kFactorials;

// PitchAICore::Factorial and Combinations, inline for the estimates in this file.
inline double Factorial(int n) {
    if (n < 0) {
        PITCH_AI_ASSERT("false");
        return -1;
    }
    if (n < kFactorialRows) return kFactorials.rows[n];
    return MultiplyUp(n);
}

// Works out n! / (a! b!). With a + b = n this is the usual binomial: (6, 4, 2) gives 30 / 2 = 15.
// With a + b one short, one place is left for a particular card: (6, 3, 2) gives 120 / 2 = 60. The
// estimates use both forms to place cards in a six-card hand.
inline double Combinations(int n, int a, int b) {
    if (b < 0 || b > n) {
        PITCH_AI_ASSERT("false");
        return -1;
    }
    return Permutations(n, n - a) / Factorial(b);
}

}  // namespace pitch_ai

// Counting primitives.

double PitchAICore::Factorial(int n) {
    return pitch_ai::Factorial(n);
}

// Multiplies the whole numbers from 2 up to x and ignores the fraction, so 4.7 gives 24.
double PitchAICore::FactorialReal(double x) {
    if (x < 0) {
        PITCH_AI_ASSERT("false");
        return -1;
    }
    double result = 1;
    for (double i = 2; i <= x; i += 1) result *= i;
    return result;
}

double PitchAICore::Permutations(int n, int k) {
    return pitch_ai::Permutations(n, k);
}

double PitchAICore::Combinations(int n, int a, int b) {
    return pitch_ai::Combinations(n, a, b);
}

// Divides Combinations by one more factorial, giving n! / (a! b! d!): (6, 2, 2, 2) gives 180 / 2 =
// 90.
double PitchAICore::Multinomial(int n, int a, int b, int d) {
    if (d < 0 || d > n) {
        PITCH_AI_ASSERT("false");
        return -1;
    }
    return Combinations(n, a, b) / Factorial(d);
}

// My hand.

int PitchAICore::CountMyCardsInRange(int suit, int low, int high) const {
    if (suit < CLUBS || suit > SPADES) return CountCardsInRange(Hand(), PITCH_HAND_SIZE, suit, low, high);
    // The clamps keep the shifts below within the rank bits; an empty range must leave before the
    // mask is built.
    if (low < 0) low = 0;
    if (high > 15) high = 15;
    if (low > high) return 0;
    // A rank's bit sits at its own number, so 10 to 12 becomes three ones shifted left by 10. The
    // population count of the overlap with the hand is the answer.
    const unsigned ranks = ((1u << (high - low + 1)) - 1) << low;
    return std::popcount(m_hand.RanksOf(suit) & ranks);
}

int PitchAICore::CountMyCards(int suit) const {
    if (suit == 0) return HandSize();
    return CountMyCardsInRange(suit, TWO, ACEHIGH);
}

bool PitchAICore::HoldsCard(int rank, int suit) const {
    // Suit 0 means no trump is set yet, so asking for a trump card finds nothing.
    if (suit == 0) return false;
    // A rank outside the pack's (any rank) or a suit outside the four: the hand's own search.
    if (rank < TWO || rank > ACEHIGH || suit > SPADES) return HasCard(Hand(), PITCH_HAND_SIZE, rank, suit);
    return m_hand.Has(rank, suit);
}

// n counts from 1. Each pass takes the top rank bit and strikes it out: with ranks 13, 9 and 4 and
// n = 2, 13 goes and 9 is returned. Too few cards, or n below 1, ends in EMPTY_CARD.
CardCode PitchAICore::GetNthHighestCardOfSuit(int suit, int n) const {
    unsigned ranks = m_hand.RanksOf(suit);
    while (ranks != 0) {
        const int rank = std::bit_width(ranks) - 1;
        if (--n == 0) return MakeCard(rank, suit);
        ranks &= ~(1u << rank);
    }
    return EMPTY_CARD;
}

CardCode PitchAICore::GetNthLowestCardOfSuit(int suit, int n) const {
    unsigned ranks = m_hand.RanksOf(suit);
    while (ranks != 0) {
        const int rank = std::countr_zero(ranks);
        if (--n == 0) return MakeCard(rank, suit);
        // Clears the lowest set bit, so the next pass finds the next higher card.
        ranks &= ranks - 1;
    }
    return EMPTY_CARD;
}

CardCode PitchAICore::Trump(int rank) const {
    return HoldsCard(rank, m_nTrump) ? MakeCard(rank, m_nTrump) : EMPTY_CARD;
}

int PitchAICore::GetSuitGamePoints(int suit) const {
    int points = 0;
    for (int i = 0; i < PITCH_HAND_SIZE; i++)
        if (Hand()[i] != EMPTY_CARD && GetSuit(Hand()[i]) == suit)
            points += PitchState::GetZazoRuvoPoints(Hand()[i]);
    return points;
}

// My cards of other suits than trump in a rank range.
int PitchAICore::CountMyOtherCardsInRange(int low, int high) const {
    int count = 0;
    // While no trump is set, m_nTrump is 0 and matches none of the four, so all of them count.
    for (int suit = CLUBS; suit <= SPADES; suit++)
        if (suit != m_nTrump) count += CountMyCardsInRange(suit, low, high);
    return count;
}

// Some suit I hold (other than trump) is headed by a card below the rank.
bool PitchAICore::SuitHeadedBelow(int rank) const {
    for (int suit = CLUBS; suit <= SPADES; suit++)
        if (suit != m_nTrump && CountMyCards(suit) > 0 && GetRank(GetHighestCardOfSuit(suit)) < rank)
            return true;
    return false;
}

int PitchAICore::CountSuitsHeadedBy(int rank) const {
    int count = 0;
    for (int suit = CLUBS; suit <= SPADES; suit++)
        if (suit != m_nTrump && GetRank(GetHighestCardOfSuit(suit)) == rank) count++;
    return count;
}

// What has been played, and memory with noise.

bool PitchAICore::Taken(CardCode card) const {
    // A card with no rank or suit goes to the rules, which report it.
    if (GetRank(card) == ANY_RANK || GetSuit(card) == ANY_SUIT) return m_pView->IsCardTaken(card);
    return m_taken.Has(card);
}

bool PitchAICore::Played(CardCode card) const {
    if (GetRank(card) == ANY_RANK || GetSuit(card) == ANY_SUIT) return m_pView->IsCardPlayed(card);
    return m_played.Has(card);
}

int PitchAICore::CountTrumpsTakenInRange(int low) const {
    // Without a trump suit the cards built below would have no suit, which Taken hands to the
    // rules as an error.
    if (m_nTrump == 0) return 0;
    int count = 0;
    for (int rank = low; rank <= ACEHIGH; rank++)
        if (Taken(MakeCard(rank, m_nTrump))) count++;
    return count;
}

// Skill shows here as noise: a beginner tosses a coin, an intermediate does so one time in four,
// and otherwise the recorded show-outs answer. Each call draws afresh, so two calls about the same
// seat can disagree.
bool PitchAICore::BelievesVoid(int seat, int suit) const {
    if (IsBeginner()) return CoinFlip();
    if (IsIntermediate() && RandomInt(4) == 0) return CoinFlip();
    return m_pView->HasShownOut(seat, suit);
}

bool PitchAICore::AllOthersBelievedVoid() const {
    bool all = true;
    // The loop goes on after a false answer, so each other seat is asked. Where asking draws
    // random numbers, as BelievesVoid does, an early exit would change the later draws.
    for (int seat = PitchState::NextSeat(m_nSeat); seat != m_nSeat; seat = PitchState::NextSeat(seat))
        if (!BelievesVoidInTrump(seat)) all = false;
    return all;
}

bool PitchAICore::RemembersLowerCardPlayed(CardCode card) const {
    if (card == EMPTY_CARD) return false;
    const int rank = GetRank(card);
    // Nothing ranks below a two, so its answer is certain and draws no random number. For higher
    // cards a beginner guesses two times in three and an intermediate one in four.
    if (rank > TWO) {
        if (IsBeginner() && RandomInt(3) > 0) return CoinFlip();
        if (IsIntermediate() && RandomInt(4) == 0) return CoinFlip();
    }
    for (int r = TWO; r < rank; r++)
        if (Played(MakeCard(r, GetSuit(card)))) return true;
    return false;
}

// Within three points of winning, a seat is a threat at every skill. An expert also counts a lead
// over its own score of more than 3, or of 3 when the seat needs at most 4. With a target of 7, a
// seat at 3 against my 0 needs 4 and leads by 3, so only an expert sees it.
bool PitchAICore::IsThreat(int seat) const {
    const int target = m_pView->GetWinningScore();
    const int score = m_pView->GetScore(seat);
    if (target - score <= 3) return true;
    if (!IsExpert()) return false;
    const int lead = score - m_pView->GetScore(m_nSeat);
    return lead > 3 || (lead > 2 && target - score <= 4);
}

// True only if each other seat is at least 6 points ahead; IsFarAhead is the mirror test.
bool PitchAICore::IsFarBehind(int seat) const {
    for (int other = 0; other < PITCH_NUM_PLAYERS; other++)
        if (other != seat && m_pView->GetScore(other) < m_pView->GetScore(seat) + 6) return false;
    return true;
}

bool PitchAICore::IsFarAhead(int seat) const {
    for (int other = 0; other < PITCH_NUM_PLAYERS; other++)
        if (other != seat && m_pView->GetScore(seat) < m_pView->GetScore(other) + 6) return false;
    return true;
}

// The estimates.

namespace pitch_ai {

// The ways to deal the other 18 cards of a hand from the 46 unseen at the bid: the common
// divisor of the estimates, worked out while compiling.
constexpr double kUnseenDeals = MultiplyDown(46, 18);
// The ways to deal 12 of 40 cards.
constexpr double kDealsOf12From40 = MultiplyDown(40, 12);

}  // namespace pitch_ai

// The chance that none of `count` particular unseen cards is in a hand that may still hold the
// suit. My hand and the hands of seats shown out of it leave the unseen pool; the other hands are
// dealt from what remains. At the bid the pool is 46 and those hands hold 18, so one card is
// missing from them with chance 28/46, about 0.61.
double PitchAICore::NoneHeldChance(int count, int suit) const {
    // The unseen and held counts of a suit are worked out once a decision; a suit outside the
    // four counts as none, which no seat shows out of.
    const int key = suit >= CLUBS && suit <= SPADES ? suit : 0;
    if ((m_nNoneHeldKnown >> key & 1) == 0) {
        int unseen = 52 - m_pView->GetTotalPlayedCount();
        int held = 0;
        for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++) {
            const int size = m_pView->GetHandSize(seat);
            if (seat == m_nSeat || (suit != 0 && m_pView->HasShownOut(seat, suit)))
                unseen -= size;
            else
                held += size;
        }
        m_anNoneHeldUnseen[key] = unseen;
        m_anNoneHeldHeld[key] = held;
        m_nNoneHeldKnown |= 1 << key;
    }
    const int unseen = m_anNoneHeldUnseen[key];
    const int held = m_anNoneHeldHeld[key];
    // Too few other cards to fill the hands means one of the given cards must be held. Leaving
    // here also keeps the arguments of Permutations in range.
    if (count < 0 || unseen - count < held) return 0;
    return pitch_ai::Permutations(unseen - count, held) / pitch_ai::Permutations(unseen, held);
}

// The same ratio as NoneHeldChance, but seats that have already played to this trick leave the
// pool too. The counts depend on the table, so they are taken afresh on each call.
double PitchAICore::NoneHeldByLaterSeatsChance(int count, int suit) const {
    int unseen = 52 - m_pView->GetTotalPlayedCount();
    int held = 0;
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++) {
        const int size = m_pView->GetHandSize(seat);
        if (seat == m_nSeat || (suit != 0 && m_pView->HasShownOut(seat, suit)) ||
            m_pView->GetPlayerCardPlayed(seat) != EMPTY_CARD)
            unseen -= size;
        else
            held += size;
    }
    if (count < 0 || unseen - count < held) return 0;
    return pitch_ai::Permutations(unseen - count, held) / pitch_ai::Permutations(unseen, held);
}

// The count is of all ranks above the card, so it suits my highest card of the suit, whose higher
// ranks are not mine. An ace gives 1, and a king at the bid 28/46.
double PitchAICore::TopCardChance(CardCode card) const {
    return NoneHeldChance(ACEHIGH - GetRank(card), GetSuit(card));
}

double PitchAICore::BottomCardChance(CardCode card) const {
    return NoneHeldChance(GetRank(card) - TWO, GetSuit(card));
}

double PitchAICore::LowGuardChance(CardCode card) const {
    const int n = CountMyCards(GetSuit(card));
    const int L = 15 - n - GetRank(card);
    double sum = 0;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++)
            for (int k = 0; k < n; k++) {
                const int d = i + j + k;
                // d only grows with k, so the later shares would also need more cards than exist.
                if (d > L) break;
                sum += pitch_ai::Permutations(L, d) * pitch_ai::Permutations(46 - L, 18 - d) *
                       pitch_ai::Combinations(6, 6 - i, i) * pitch_ai::Combinations(6, 6 - j, j) *
                       pitch_ai::Combinations(6, 6 - k, k);
            }
    return sum / pitch_ai::kUnseenDeals;
}

// Sums the chances of winning a lower card j from an opponent. j is the lowest card of the suit
// out, its holder has i more between j and my highest card h1, and the other two hands hold
// nothing below j or above h1. Different j or i are separate deals, so the terms add up.
double PitchAICore::LowCaptureChance(CardCode card) const {
    const int suit = GetSuit(card);
    const int r = GetRank(card);
    const int n = CountMyCards(suit);
    const int h1 = GetRank(GetNthHighestCardOfSuit(suit, 1));
    const int h2 = GetRank(GetNthHighestCardOfSuit(suit, 2));
    const int h3 = GetRank(GetNthHighestCardOfSuit(suit, 3));
    // Ranks strictly between low and high that I do not hold, counted on the suit's rank bits.
    const unsigned held = m_hand.RanksOf(suit);
    // With 5, 9 and 12 held, missing(3, 12) spans the eight ranks 4 to 11 and takes off the 5 and
    // the 9, giving 6. Adjacent ranks return first, since the shift needs a positive width.
    const auto missing = [held](int low, int high) {
        if (high <= low + 1) return 0;
        const unsigned run = ((1u << (high - low - 1)) - 1) << (low + 1);
        return high - low - 1 - std::popcount(held & run);
    };
    const double all = pitch_ai::kDealsOf12From40;
    double sum = 0;
    for (int i = 0; i < n; i++) {
        for (int j = TWO; j < r; j++) {
            const int k = missing(j, h1);
            // Raising j can only shrink the gap below h1, so once i cards do not fit, no higher j
            // will do.
            if (i > k) break;
            double t = 0;
            if (i > 0) {
                // l is declared outside its loop because the sum for i > 1 still reads it
                // afterwards, when it equals h1.
                int l = h2 + 1;
                for (; l < h1; l++) {
                    const int m = missing(j, l) - i;
                    for (int o = 1; o < 6 && o <= m; o++)
                        t += pitch_ai::Permutations(m, o) * 2 * pitch_ai::Permutations(n + 27, 5 - o) *
                             pitch_ai::Permutations(h1 + h2 - j - l + 22, 6) *
                             pitch_ai::Combinations(6, 5 - o, o) / all;
                }
                if (i > 1) {
                    for (int q = h3 + 1; q < h2; q++) {
                        const int m = missing(j, q) - i;
                        for (int o = 2; o < 6 && o <= m; o++)
                            t += pitch_ai::Permutations(m, o) * 2 * pitch_ai::Permutations(n + 27, 5 - o) *
                                 pitch_ai::Permutations(h1 + h2 + h3 - j - l - q + 22, 6) *
                                 pitch_ai::Combinations(6, 5 - o, o) / all;
                    }
                }
            }
            // The factor 3 picks the opponent holding j. The holder's other 5 - i cards come from
            // the n + 33 unseen cards of other suits: 39 in the pack less my 6 - n.
            sum += (1 - t) * pitch_ai::Permutations(k, i) * pitch_ai::Permutations(n + 33, 5 - i) *
                   pitch_ai::Combinations(6, 5 - i, i) * pitch_ai::Permutations(h1 - j + 28, 12) * 3 /
                   pitch_ai::kUnseenDeals;
        }
    }
    return sum;
}

double PitchAICore::JackSafetyChance(int suit) const {
    const int n = CountMyCards(suit);
    double sum = 0;
    int held = 0;
    for (int q : {QUEEN, KING, ACEHIGH}) {
        if (HoldsCard(q, suit)) continue;
        held += CountMyCardsInRange(suit, q, ACEHIGH);
        int m0 = 0;
        for (int rank = TWO; rank < q; rank++)
            if (!HoldsCard(rank, suit)) m0++;
        for (int m = n - 1; m < 6 && m <= m0; m++)
            sum += 3 * pitch_ai::Permutations(m0, m) * pitch_ai::Permutations(n + 33, 5 - m) *
                   pitch_ai::Permutations(q + held + 26, 12) * pitch_ai::Combinations(6, 5 - m, m) /
                   pitch_ai::kUnseenDeals;
    }
    return 1 - sum;
}

// Estimates the tricks from my two highest cards of the suit, so the result lies between 0 and
// about 2. With a single card, or a second card below ten, only the chance that the highest card
// is top counts.
double PitchAICore::SuitTricksEstimate(int suit, int count) const {
    const double e = TopCardChance(GetHighestCardOfSuit(suit));
    const int h1 = GetRank(GetNthHighestCardOfSuit(suit, 1));
    const int h2 = GetRank(GetNthHighestCardOfSuit(suit, 2));
    if (count <= 1 || h2 < TEN) return e;
    double sum = 0;
    // q is the highest rank of the suit in the opponents' hands, so the cases do not overlap. Each
    // adds the chance that one opponent holds q with at least one lower card beside it.
    for (int q = h2 + 1; q <= ACEHIGH; q++) {
        if (HoldsCard(q, suit)) continue;
        int k = 0;
        for (int rank = TWO; rank < q; rank++)
            if (!HoldsCard(rank, suit)) k++;
        // The other two hands are dealt from the 40 cards left, less the unseen ranks above q.
        // With king and ten held and q the jack, the queen and ace drop out: 38, or 11 + 27. Above
        // h1 no card of mine is among those ranks, hence 26.
        const int x = q > h1 ? q + 26 : q + 27;
        for (int l = 1; l < 6 && l <= k; l++)
            sum += 3 * pitch_ai::Permutations(k, l) * pitch_ai::Permutations(count + 33, 5 - l) *
                   pitch_ai::Combinations(6, 5 - l, l) * pitch_ai::Permutations(x, 12) /
                   pitch_ai::kUnseenDeals;
    }
    return (1 - sum) + e;
}

// Scores each suit as trump by adding estimates for high, low, jack and game, each worth about one
// point at most. The best suit is stored for GetIntendedTrump and its total is returned; an empty
// hand leaves suit 0 and total 0.
double PitchAICore::EstimateSuits() {
    m_anIntendedTrump[m_nSeat] = 0;
    int count[5] = {};
    double G = 0;
    // This pass has to finish first, because every suit's game estimate starts from G, the tricks
    // expected over the whole hand.
    for (int s = CLUBS; s <= SPADES; s++) {
        count[s] = CountMyCards(s);
        if (count[s] == 0) continue;
        const double tricks = SuitTricksEstimate(s, count[s]);
        DebugLog("suit for game: %f, suit: %d, player: %d\n", tricks, s, m_nSeat);
        G += tricks;
    }
    double total[5] = {};
    for (int s = CLUBS; s <= SPADES; s++) {
        if (count[s] == 0) continue;
        const CardCode lowest = GetLowestCardOfSuit(s);
        const double high = TopCardChance(GetHighestCardOfSuit(s));
        const double low1 = BottomCardChance(lowest) * LowGuardChance(lowest);
        const double low2 = LowCaptureChance(lowest);
        // The low can be kept or captured; the two chances are simply added, so the sum is capped
        // at 1.
        const double low = low1 + low2 > 1 ? 1 : low1 + low2;
        const double jack = HoldsCard(JACK, s) ? JackSafetyChance(s) : 0;
        double game = G + (count[s] > 2 ? count[s] - 2 : 0);
        for (int p = CLUBS; p <= SPADES; p++) {
            if (count[p] == 0 || !HoldsCard(TEN, p)) continue;
            if (p == s) {
                // v weighs the cards that cover a trump ten. At the bid, king, jack, ten and four
                // start at 3, lose about 0.37 for the four as likely low and 0.1 for the jack, and
                // leave about 2.5, which adds a full 1.
                double v = count[s] - 1;
                if (GetRank(lowest) < TEN) v -= BottomCardChance(lowest);
                if (HoldsCard(JACK, s))
                    v -= count[s] == 2 ? 1 : count[s] == 3 ? 0.5 : count[s] == 4 ? 0.1 : 0;
                game += v >= 2 ? 1 : v >= 1.8 ? 0.75 : v >= 1 ? 0.5 : v >= 0.5 ? 0.25 : 0;
            } else {
                // With a lone trump c is made 0, so a ten in another suit adds nothing.
                const int c = count[s] == 1 ? 0 : count[p];
                if (c == 1 && count[s] > 2) game += 0.15;
                if (c == 2)
                    for (int rank : {JACK, QUEEN, KING, ACEHIGH}) game += HoldsCard(rank, p) ? 0.5 : 0.25;
                if (c >= 3) game += 0.75;
            }
        }
        // Turns the rough tally into a chance: five units or more are worth the whole game point.
        game /= 5;
        if (game > 1) game = 1;
        if (!IsBeginner() && count[s] == 1) game *= 0.67;
        DebugLog("low1 prob: %f, suit: %d, player: %d\n", low1, s, m_nSeat);
        DebugLog("low2 prob: %f, suit: %d, player: %d\n", low2, s, m_nSeat);
        DebugLog("jack prob: %f, suit: %d, player: %d\n", jack, s, m_nSeat);
        DebugLog("high prob: %f, suit: %d, player: %d\n", high, s, m_nSeat);
        DebugLog("low prob: %f, suit: %d, player: %d\n", low, s, m_nSeat);
        DebugLog("game prob: %f, suit: %d, player: %d\n", game, s, m_nSeat);
        total[s] = high + low + jack + game;
    }
    int best = 0;
    double S = 0;
    for (int s = CLUBS; s <= SPADES; s++) {
        // Above beginner level, a suit headed by the jack with a low card below 10 minus its
        // length loses 0.2. Jack, eight and five qualify, as 5 is below 7.
        if (!IsBeginner() && count[s] > 0 && GetRank(GetHighestCardOfSuit(s)) == JACK &&
            GetRank(GetLowestCardOfSuit(s)) < 10 - count[s])
            total[s] -= 0.2;
        DebugLog("Bid Sum: %f, suit: %d, player: %d\n", total[s], s, m_nSeat);
        // The strict comparison keeps the earlier suit on a tie.
        if (total[s] > 0 && total[s] > S) {
            S = total[s];
            best = s;
        }
    }
    m_anIntendedTrump[m_nSeat] = best;
    return S;
}

// Turns the best total into a bid: 0 passes and 5 is the smudge. Skill sets the thresholds, and
// the rules and the seat's turn then adjust the result. EstimateSuits runs first and also records
// the intended trump.
int PitchAICore::EstimateBid(double* bestTotal) {
    const double S = EstimateSuits();
    if (bestTotal) *bestTotal = S;
    int bid = 0;
    if (IsExpert()) {
        // The tests run upwards and the last one passed decides: a total of 3.0 sets 2, then 3,
        // and stops there.
        if (S > 1.75) bid = 2;
        if (S > 2.71) bid = 3;
        if (S > 3.6) bid = 4;
        // An expert bids 5 only if each suit held, apart from any trump already set, is headed by
        // its ace.
        if (S > 3.97) bid = SuitHeadedBelow(ACEHIGH) ? 4 : 5;
    } else if (IsIntermediate()) {
        if (S > 1.8) bid = 2;
        if (S > 2.76) bid = 3;
        if (S > 3.65) bid = 4;
        // One time in 25 lower thresholds apply, so a total of 1.7 bids 2 where it would normally
        // pass.
        if (RandomInt(25) == 0) {
            if (S > 1.65) bid = 2;
            if (S > 2.55) bid = 3;
            if (S > 3.42) bid = 4;
        }
        if (S > 3.95) bid = SuitHeadedBelow(KING) || CountSuitsHeadedBy(KING) > 1 ? 4 : 5;
    } else {
        if (S > 1.9) bid = 2;
        if (S > 2.86) bid = 3;
        if (S > 3.7) bid = 4;
        if (S > 3.95) bid = 5;
        if (RandomInt(9) == 0) {
            if (S > 1.5) bid = 2;
            if (S > 2.45) bid = 3;
            if (S > 3.3) bid = 4;
            if (S > 3.94) bid = 5;
        } else if (RandomInt(5) == 0) {
            // Part of the remaining beginner bids drop one step: 3 becomes 2, while 2 becomes 1,
            // which is no bid and turns into a pass.
            bid--;
            if (bid <= 1) bid = 0;
        }
    }
    const PitchSeatView& view = *m_pView;
    if (!view.IsLegalBid(bid)) bid = 0;
    if (!IsBeginner() && !view.IsLegalBid(bid)) {
        const int h = view.GetHighestBid();
        const int b = view.GetHighBidder();
        if (h == 2 && IsThreat(b) && (S > 2.65 || (S > 2.5 && RandomInt(3) != 0)))
            bid = 3;
        else if (h == 3 && IsThreat(b) && S > 3.5)
            bid = 4;
        else if (h == 4 && IsExpert() && IsThreat(b) && S > 3.95)
            bid = SuitHeadedBelow(ACEHIGH) ? 0 : 5;
    }
    // A dealer who must bid and found no bid takes the smallest the rules allow.
    for (int smallest = 2; !view.IsLegalBid(bid) && smallest <= PITCH_BID_SMUDGE; smallest++) bid = smallest;
    // A bid of -1 marks a seat that has yet to speak; with none left among the others, nobody can
    // bid over this one.
    bool last = true;
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++)
        if (seat != m_nSeat && view.GetBid(seat) == -1) last = false;
    // The last bidder need not offer all the hand is worth. With an estimate of 4, a 3 is returned
    // if the rules allow it and refuse a 2.
    if (last && bid >= 3)
        for (int smallest = 2; smallest <= bid; smallest++)
            if (view.IsLegalBid(smallest)) return smallest;
    return bid;
}

#undef PITCH_AI_ASSERT
