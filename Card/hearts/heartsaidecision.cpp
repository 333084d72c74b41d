// The decision's measures, its moon watch, the play types and their two selectors.
#include "Card/hearts/heartsaidecision.h"

#include <algorithm>
#include <bit>

#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"

// Decides one computer seat's card and its moon suspicion for a single position. The constructor
// copies the seat's hand and works out which cards are still out, and the measures count from
// those masks, so they hold only for the position the view showed. Two costlier results, suit
// strengths and the seats that could dump points, are worked out on first use and kept. ChooseCard
// plays forced cards itself and hands the rest to leading or following; a play type then goes
// through PlayLeadType or PlayFollowType, their selectors and usually SearchCandidates. Lead types
// also read m_plan, so it has to describe the present hand before they are tried.
#define AI_ASSERT(text) Assert(text, "heartsai", __LINE__)

namespace {

// The selectors compare against these two cards so often because both need special care: the queen
// costs 13 points, and the jack takes 10 off when the bonus rule is on.
const CardCode kDecisionQueenOfSpades = MakeCard(QUEEN, SPADES);
const CardCode kDecisionJackOfDiamonds = MakeCard(JACK, DIAMONDS);

// Used for log text only. The range check matters because a suspect of -1 means nobody and must
// not index the table.
const char* DecisionDirectionName(int seat) {
    static const char* const names[] = {"SOUTH", "WEST", "NORTH", "EAST"};
    return seat >= 0 && seat < HEARTS_NUM_PLAYERS ? names[seat] : "NOBODY";
}

}  // namespace

// The suspicion starts from what the view has stored for this seat, so a decision that finds
// nothing new hands back the old suspect. Sorting the cards has to come before any measure is
// asked for.
HeartsAIDecision::HeartsAIDecision(const HeartsSeatView& view, int skill)
    : m_view(view),
      m_nSeat(view.GetSeat()),
      m_nSkill(skill),
      m_pHand(view.GetHand()),
      m_nMoonSuspect(view.GetMoonSuspect(view.GetSeat())) {
    SortOutMyCards();
}

// Splits the hand into a count and a rank mask per suit. A rank is the bit of the same number, so
// a two is bit 2 and an ace bit 14.
void HeartsAIDecision::SortOutMyCards() {
    const HeartsHandCards& held = m_view.GetHandCounts();
    const CardSet set = held.set;
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        m_mine.count[suit] = held.count[suit];
        m_mine.ranks[suit] = set.RanksOf(suit);
    }
    m_mine.set = set;
    // What is neither in my hand, nor played, nor on the table must be in another seat's hand.
    // Leaving out any of the three sets would make CountOutAbove see cards that can no longer beat
    // mine.
    m_mine.out = ~(set | m_view.GetPlayedCards() | m_view.GetTableCards());
    for (int suit = CLUBS; suit <= SPADES; suit++) m_mine.outRanks[suit] = m_mine.out.RanksOf(suit);
}

// Each suit is weighed at most once per decision, with one bit of m_nStrengthsKnown marking a
// stored result. A number that is not a suit gives 0 and is not stored, which keeps the array
// index and the shift in range.
int HeartsAIDecision::Strength(int suit) const {
    if (suit < CLUBS || suit > SPADES) return 0;
    if (!(m_nStrengthsKnown >> suit & 1)) {
        m_aSuitStrength[suit] = GetSuitStrength(suit);
        m_nStrengthsKnown |= 1u << suit;
    }
    return m_aSuitStrength[suit];
}

// Leaves before building the text when logging is off, since this runs for nearly every chosen
// card.
void HeartsAIDecision::LogPlay(CardCode card, int type) const {
    if (!DebugLogIsOn()) return;
    char text[CARD_TEXT_SIZE] = {};
    GetCardText(text, GetRank(card), GetSuit(card), false);
    DebugLog("Player %d played %s, reason: %s\n", m_nSeat, text, HeartsAI::GetPlayTypeName(type));
}

// ---- Measures ----

CardCode HeartsAIDecision::GetMyLowestOutside(int s1, int s2, int s3) const {
    // The hand is read up to the first empty slot, so its cards must sit together at the front.
    // Among equal ranks the earlier slot wins because only a strictly lower rank replaces the
    // best. The result is EMPTY_CARD when every held card is in an excluded suit.
    CardCode best = EMPTY_CARD;
    for (int i = 0; i < HEARTS_HAND_SIZE && m_pHand[i] != EMPTY_CARD; i++) {
        const int suit = GetSuit(m_pHand[i]);
        if (suit == s1 || suit == s2 || suit == s3) continue;
        if (best == EMPTY_CARD || GetRank(m_pHand[i]) < GetRank(best)) best = m_pHand[i];
    }
    return best;
}

CardCode HeartsAIDecision::GetMyLowestCard() const {
    const CardCode card = GetMyLowestOutside(-1);
    if (card == EMPTY_CARD) AI_ASSERT("card != EMPTY_CARD");
    return card;
}

// Only the highest card of the led suit can be winning, so it is enough to find who laid exactly
// that card. With no highest card, shown by 0, there is no winner and the answer is -1.
int HeartsAIDecision::GetSeatWinningTable() const {
    const int led = GetLedSuit();
    const int high = GetHighestOnTable();
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
        if (high != 0 && m_view.GetCardOnTable(seat) == MakeCard(high, led)) return seat;
    return -1;
}

// True when a card of this rank would take the trick whatever follows: it is in the led suit, not
// below the best card on the table, and no other hand has a higher one.
bool HeartsAIDecision::IsWinningRank(int rank, int suit) const {
    return suit == GetLedSuit() && rank >= GetHighestOnTable() && CountOutAbove(suit, rank) == 0;
}

// Each heart is one point. Two hearts and the queen of spades make 15, and swapping one heart for
// the bonus jack makes 1 + 13 - 10 = 4. With the jack counted the sum can be negative, so callers
// test it against 0 and not for being positive.
int HeartsAIDecision::GetPointsOnTable(bool withJack) const {
    int points = CountOnTable(HEARTS);
    if (IsOnTable(QUEEN, SPADES)) points += 13;
    if (withJack && Bonus() && IsOnTable(JACK, DIAMONDS)) points -= 10;
    return points;
}

// The bonus jack is left out here, so this runs from 0 to 26.
int HeartsAIDecision::GetPointsPlayed() const {
    return m_view.CountSuitPlayed(HEARTS) + (QueenPlayed() ? 13 : 0);
}

// A suit has 13 cards, so holding 4 with 9 already played leaves none for the others.
bool HeartsAIDecision::OthersHoldNone(int suit) const {
    return CountMyCards(suit) + m_view.CountSuitPlayed(suit) == 13;
}

int HeartsAIDecision::CountVoidToPlayNow(int suit) const {
    return CountSeats(~m_view.SeatsOnTable() & SeatsVoidIn(suit));
}

// The seats that may still hold a heart or the queen of spades, and so could throw points on a
// trick they cannot follow. A seat counts until it is known to lack the suit, which errs towards
// danger.
unsigned HeartsAIDecision::Dumpers() const {
    if (!m_bDumpersKnown) {
        unsigned seats = OthersHoldNone(HEARTS) ? 0 : ~m_view.SeatsWithout(HEARTS);
        if (!MyHandHasCard(QUEEN, SPADES) && !QueenPlayed() && !OthersHoldNone(SPADES))
            seats |= ~m_view.SeatsWithout(SPADES);
        // The complements above also set bits beyond the seats, and these must go before anyone
        // counts them.
        m_nDumpers = seats & HeartsSeatView::kAllSeats;
        m_bDumpersKnown = true;
    }
    return m_nDumpers;
}

// A negative count means not worked out yet; 0 is a real answer and is kept like any other.
int HeartsAIDecision::CountSafeOpponents() const {
    if (m_nSafeOpponents < 0) m_nSafeOpponents = CountSeats(OthersToPlay() & ~Dumpers());
    return m_nSafeOpponents;
}

int HeartsAIDecision::CountSafeVoidOpponents(int suit) const {
    return CountSeats(OthersToPlay() & ~Dumpers() & SeatsVoidIn(suit));
}

// Danger needs one and the same seat to be still to play, void in the suit and able to hold
// points. A void seat with nothing to dump does not count, nor does a dumper who must follow.
bool HeartsAIDecision::NoDumpRisk(int suit) const {
    return (OthersToPlay() & SeatsVoidIn(suit) & Dumpers()) == 0;
}

// If several seats qualify, the lowest-numbered one is returned.
int HeartsAIDecision::GetFirstSeatAlone() const {
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
        if (m_view.NoOtherPlayerHasPoints(seat)) return seat;
    return -1;
}

bool HeartsAIDecision::IsMoonThreat() const {
    const int alone = GetFirstSeatAlone();
    if (alone < 0) return false;
    // The threat ends with this trick when the lone seat has already played, is not winning and
    // there are points on the table, because another seat will then take them. With at most four
    // cards a jack cannot cancel the rest to exactly 0, so the test finds any card that counts.
    if (GetPointsOnTable(true) != 0 && HasPlayed(alone) && alone != GetSeatWinningTable()) return false;
    return true;
}

// Asks the other seats' suspicions, not my own m_nMoonSuspect, so it tells whether somebody at the
// table is watching me.
bool HeartsAIDecision::IsSuspected() const {
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
        if (seat != m_nSeat && GetMoonSuspect(seat) == m_nSeat) return true;
    return false;
}

int HeartsAIDecision::GetSuitStrength(int suit) const {
    const int a = CountMyCards(suit);
    // The cards of the suit in the other hands. With 4 of mine and nothing played or on the table,
    // e is 13 - 4 = 9.
    const int e = 13 - m_view.CountSuitPlayed(suit) - CountOnTable(suit) - a;
    const int d = CountPlayersToPlay();
    // The values 9, 10 and 11 are markers rather than counts, and IsMoonHand treats them apart for
    // hearts. Here the suit is short in my hand against what is out: with 2 of mine and 11 out, 11
    // / 2 = 5 is at least the 4 players to play. Testing a > 0 first prevents a division by zero.
    if (suit != HEARTS && a > 0 && e / a >= d) return 9;
    if (a == 0) return 11;
    if (e == 0) return 10;
    // The number of seats that will probably follow, with one taken off for this seat and no more
    // than there are cards out. With d = 4, no voids and e = 9 this gives f = 3, so per = 3, and
    // holding 4 cards sets limit to 3.
    const int f = std::min(d - CountVoidToPlay(suit) - 1, e);
    const int per = f != 0 ? e / f : 3;
    const int limit = std::min(a, per);
    if (limit <= 0) return 0;
    // From the ace down, the table's cards passed over, until `limit` cards held by me or played
    // are seen: those seen above every other seat's card count for the suit, and the others'
    // cards seen against it. Worked out on rank masks, one bit a rank.
    constexpr unsigned kRanks = 0x7FFCu;  // two to ace
    const unsigned onTable = m_view.GetTableCards().RanksOf(suit);
    const unsigned known = (Mine().set | m_view.GetPlayedCards()).RanksOf(suit) & ~onTable;
    const unsigned unknown = kRanks & ~onTable & ~known;
    // The lowest rank seen: the limit-th highest known one, or the two when there are fewer.
    int lowest = 1, left = limit;
    // Each turn takes the highest rank left and the loop header then clears it, so the walk goes
    // down from the ace. With ace and queen known and limit 2, it stops at the queen.
    for (unsigned rest = known; rest != 0; rest &= ~(1u << lowest)) {
        lowest = 31 - std::countl_zero(rest);
        if (--left == 0) break;
    }
    if (left > 0) lowest = 1;
    const unsigned walked = ~((1u << lowest) - 1);
    const unsigned othersSeen = unknown & walked;
    // Keeps the ranks over the highest one another seat holds. With ace and queen known and the
    // king out, only the ace is above it, so the strength is 1 - 1 = 0; with ace and king known it
    // would be 2. If nothing of the others was seen, every known card counts.
    const unsigned aboveOthers = othersSeen ? ~((2u << (31 - std::countl_zero(othersSeen))) - 1) : ~0u;
    return CountRanks(known & walked & aboveOthers) - CountRanks(othersSeen);
}

HeartsAIDecision::Holding HeartsAIDecision::AnalyseHand() const {
    Holding h;
    h.queenSpades = MyHandHasCard(QUEEN, SPADES);
    h.kingSpades = MyHandHasCard(KING, SPADES);
    h.aceSpades = MyHandHasCard(ACEHIGH, SPADES);
    // The three flags count as 0 or 1, leaving the spades from two to jack. Ace, queen, seven and
    // three give 4 - 1 - 0 - 1 = 2.
    h.lowSpades = CountMyCards(SPADES) - h.queenSpades - h.kingSpades - h.aceSpades;
    return h;
}

// ---- Moon watch ----

void HeartsAIDecision::WatchMoon(int seat) {
    // A beginner's suspicion stays as it came, and so does that of a seat number out of range.
    if (seat < 0 || seat >= HEARTS_NUM_PLAYERS || m_nSkill == HEARTS_SKILL_BEGINNER) return;
    if (seat == m_nSeat) {
        WatchOwnHopes();
        return;
    }
    int after = m_nMoonSuspect;
    // The cheap cases are settled first, with the points question passed as a function so that it
    // is asked only if needed. Only a seat that passes them is worth weighing against my hand.
    if (WatchWithoutMeasures(
            m_nSeat, m_nMoonSuspect, seat, [&] { return m_view.NoOtherPlayerHasPoints(seat); }, &after)) {
        m_nMoonSuspect = after;
        return;
    }
    WeighSeatAlone(seat);
}

// Takes up or gives up this seat's own attempt, stored as being its own suspect. Taking it up
// replaces any suspicion of an opponent, while giving it up clears only its own mark and leaves an
// opponent's in place.
void HeartsAIDecision::WatchOwnHopes() {
    const int seat = m_nSeat;
    // Only the expert tries; the others need not weigh their hands for it.
    if (Expert() && ShouldShootMoon()) {
        if (m_nMoonSuspect != seat)
            DebugLog("HEARTS: %s is going to try to shoot the moon\n", DecisionDirectionName(seat));
        m_nMoonSuspect = seat;
    } else if (m_nMoonSuspect == seat) {
        m_nMoonSuspect = -1;
        DebugLog("HEARTS: %s is NO LONGER going to try to shoot the moon\n", DecisionDirectionName(seat));
    }
}

// Judges a led card by signs that the leader wants to win. It takes the hand as plain sets, so it
// can run without building a whole decision for the watcher.
bool HeartsAIDecision::IsSuspiciousLead(const HeartsSeatView& view, int seat, CardSet mine,
                                        const int8_t myCount[5]) {
    const CardCode card = view.GetCardOnTable(seat);
    const int rank = GetRank(card), suit = GetSuit(card);
    bool suspicious = false;
    if (suit == HEARTS) {
        // The out hearts below the card and mine up to it, as the watcher's decision counts them.
        const unsigned out = (~(mine | view.GetPlayedCards() | view.GetTableCards())).RanksOf(HEARTS);
        // A heart is suspicious when more than five lower ones are still in hands, mine included.
        // With no other hearts gone, the eight has six below it and counts, while the seven has
        // five and does not.
        if (CountRanksUpTo(out, rank - 1) + CountRanksInRange(mine.RanksOf(HEARTS), 2, rank) > 5)
            suspicious = true;
    }
    // Leading the queen, king or ace of spades before the queen has been played risks taking 13
    // points, which a seat avoiding points would not do willingly.
    if (suit == SPADES && rank >= QUEEN && !view.IsCardPlayed(QUEEN, SPADES)) suspicious = true;
    bool othersVoid = true;
    for (int other = 0; other < HEARTS_NUM_PLAYERS; other++)
        if (other != seat && !view.CannotHoldSuit(other, suit)) othersVoid = false;
    // Nobody else can follow the suit, either because each other seat is known to be void or
    // because my cards and the played ones make up all 13. Such a lead cannot be beaten.
    if (othersVoid || CountInHand(myCount, suit) + view.CountSuitPlayed(suit) == 13) suspicious = true;
    return suspicious;
}

// The seats are taken in order, and that order shapes the result. For seat 2, opponents 0 and 1
// are weighed first, then its own hopes may replace what they left, and after that seat 3 is
// passed over if it is trying itself.
void HeartsAIDecision::WatchMoonOfEverySeat() {
    if (m_nSkill == HEARTS_SKILL_BEGINNER) return;
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
        if (seat == m_nSeat) {
            WatchOwnHopes();
            continue;
        }
        // WatchWithoutMeasures, without a call each: a seat trying for the moon keeps to it, and
        // a seat not alone with points is no suspect.
        if (m_nMoonSuspect == m_nSeat) continue;
        if (!m_view.NoOtherPlayerHasPoints(seat)) {
            if (m_nMoonSuspect == seat) m_nMoonSuspect = DropSuspect(m_nSeat, seat);
            continue;
        }
        WeighSeatAlone(seat);
    }
}

void HeartsAIDecision::LogSuspect(int watcher, int suspect) {
    if (suspect >= 0 && DebugLogIsOn())
        DebugLog("HEARTS: %s thinks %s will try to shoot the moon\n", DecisionDirectionName(watcher),
                 DecisionDirectionName(suspect));
}

// Hands back -1 so that the caller can log and clear the suspicion in one assignment.
int HeartsAIDecision::DropSuspect(int watcher, int seat) {
    DebugLog("HEARTS: %s NO LONGER thinks %s will try to shoot the moon\n", DecisionDirectionName(watcher),
             DecisionDirectionName(seat));
    return -1;
}

// The cheap refusals come first: another seat with points rules the moon out, and having more than
// 19 points already makes it worth going on whatever the hand.
bool HeartsAIDecision::ShouldShootMoon() const {
    if (!m_view.NoOtherPlayerHasPoints(m_nSeat)) return false;
    if (m_view.GetPointsTaken(m_nSeat, false) > 19) return true;
    // The hearts in other hands that beat my lowest one. These are the cards that could take a
    // heart trick away from me.
    const int h = CountOutAbove(HEARTS, GetMyLowestRank(HEARTS));
    bool control = true;
    if (h != 0) {
        // The hearts from the ace down that are mine or played, one after another: the leading
        // ones of their rank mask with the ace at the top bit (the ranks below two are never set).
        const unsigned held = Mine().ranks[HEARTS] | m_view.GetPlayedCards().RanksOf(HEARTS);
        const int c = std::countl_one(held << (31 - ACEHIGH));
        // My top run must be longer than half of the hearts that beat my lowest. Holding A K Q J 5
        // with none played, five are out above the five, and 5 / 2 = 2 is less than the run of 4.
        // With A K 5 it is 7 / 2 = 3 against 2, and the attempt is refused.
        control = h / 2 < c;
    }
    // Without control the suits' strengths need not be weighed.
    return control && Strength(HEARTS) >= 0 && IsMoonHand();
}

bool HeartsAIDecision::IsMoonHand() const {
    int h = Strength(HEARTS);
    // Negative strengths and the markers above 8 earn no allowance for the other suits.
    if (h < 0 || h > 8) h = 0;
    // Stronger hearts excuse weaker side suits: a heart strength of 3 lets each of the others fall
    // to -8, and 0 only to -2. A void suit, with strength 11, passes easily.
    const int threshold = -2 * h - 2;
    return Strength(CLUBS) >= threshold && Strength(DIAMONDS) >= threshold && Strength(SPADES) >= threshold;
}

// ---- The card ----

CardCode HeartsAIDecision::ChooseCard() {
    // Cleared first because the early returns for a last card and for the two of clubs use no play
    // type.
    m_nLastPlayType = -1;
    if (CountMyCards(ANY_SUIT) == 1) {
        if (m_pHand[0] == EMPTY_CARD) AI_ASSERT("hand[0] != EMPTY_CARD");
        return m_pHand[0];
    }
    // Has to be set before leading or following is tried, since both work from this hand's spade
    // honours.
    m_holding = AnalyseHand();
    if (CountCardsOnTable() > 0) return ChooseFollowOrDiscard();
    if (m_view.GetTrickNumber() == 1 && m_view.GetRules().twoOfClubsLeads) {
        if (!MyHandHasCard(TWO, CLUBS)) AI_ASSERT("MyHandHasCard(TWO, CLUBS)");
        return MakeCard(TWO, CLUBS);
    }
    return ChooseLead();
}

// ---- Selectors ----

// The candidate search shared by both selectors; see the play types for what each type walks.
CardCode HeartsAIDecision::SearchCandidates(int suit, int type, bool lead) {
    // The common case first, read from my rank bits: the first candidate of a plain type, when
    // nothing makes the search pass it over. Otherwise the search below starts afresh.
    if (suit >= CLUBS && suit <= SPADES) {
        const unsigned ranks = Mine().ranks[suit];
        CardCode first = EMPTY_CARD;
        if (type >= HEARTS_AI_HIGHEST && type <= HEARTS_AI_SECONDLOWEST) {
            const bool second = type == HEARTS_AI_SECONDHIGHEST || type == HEARTS_AI_SECONDLOWEST;
            // Asking for the second card of a suit with only one falls back to that one.
            const int n = second && Mine().count[suit] >= 2 ? 2 : 1;
            first = type >= HEARTS_AI_LOWEST ? GetMyLowest(suit, n) : GetMyHighest(suit, n);
        } else if (!lead && type == HEARTS_AI_JUSTOVER) {
            // The lowest rank I hold above the table.
            const int high = GetHighestOnTable();
            // Clears every bit up to the table's high rank. With a nine on the table, bits 0 to 9
            // go and a held jack, bit 11, stays. The range check gives no card when an ace is
            // already down.
            const unsigned above = high + 1 <= ACEHIGH ? ranks & ~((2u << high) - 1) : 0;
            if (above != 0) first = MakeCard(std::countr_zero(above), suit);
        } else if (!lead && type == HEARTS_AI_JUSTUNDER) {
            // The highest rank I hold below the table, from the two up.
            const int high = GetHighestOnTable();
            const unsigned below = high - 1 >= 2 ? ranks & ((1u << high) - 1) & ~3u : 0;
            if (below != 0) first = MakeCard(31 - std::countl_zero(below), suit);
        }
        // The shortcut may only answer when the full search would accept its first candidate. The
        // card to keep and the jack go through the long way, which knows what to offer instead.
        if (first != EMPTY_CARD && first != m_nKeepCard &&
            !(first == kDecisionJackOfDiamonds && (lead || Bonus())))
            return first;
    }
    const bool cursor = !lead && type >= HEARTS_AI_JUSTOVER && type <= HEARTS_AI_LOWESTOFANYSUIT;
    const bool bonus = Bonus();
    int searchSuit = suit;
    if (type == HEARTS_AI_HIGHESTOFANYPOINTCARD) searchSuit = HEARTS;
    const bool underQueen = !lead && type == HEARTS_AI_HIGHESTUNDERQUEEN && suit == SPADES;

    // Rank cursor of types 10 to 13: the next held rank from r in the search direction.
    const bool down = type == HEARTS_AI_JUSTUNDER;
    int r = 0;
    auto heldAt = [&](int rank) {
        return MyHandHasCard(rank, searchSuit) &&
               (type != HEARTS_AI_LOWESTGUAR || IsWinningRank(rank, searchSuit));
    };
    auto restart = [&]() {
        switch (type) {
            case HEARTS_AI_JUSTOVER:
                // On a second round the bonus jack widens the search to cards below the table's.
                // Holding the jack and five of diamonds against an eight, the jack is offered
                // first and refused, then the walk runs out, restarts at 2 and finds the five.
                r = bonus && !JackPlayed() ? 2 : GetHighestOnTable() + 1;
                break;
            case HEARTS_AI_JUSTUNDER:
                r = ACEHIGH;
                break;
            default:
                r = 2;
                break;
        }
    };
    if (cursor) {
        if (type == HEARTS_AI_LOWESTOFANYSUIT) {
            static const int kSuitOrder[4] = {CLUBS, DIAMONDS, HEARTS, SPADES};
            int best = 0;
            for (int s : kSuitOrder) {
                const int low = GetMyLowestRank(s);
                // Only a strictly lower rank changes the suit, so a tie goes to the one earlier in
                // the order. Later candidates stay in the suit picked here.
                if (low != 0 && (best == 0 || low < best)) {
                    best = low;
                    searchSuit = s;
                }
            }
            if (best == 0) return EMPTY_CARD;
            r = best;
        } else if (type == HEARTS_AI_JUSTOVER) {
            r = GetHighestOnTable() + 1;
            while (r <= ACEHIGH && !heldAt(r)) r++;
            if (r > ACEHIGH) {
                AI_ASSERT("false");
                return EMPTY_CARD;
            }
        } else if (type == HEARTS_AI_JUSTUNDER) {
            r = GetHighestOnTable() - 1;
            while (r >= 2 && !heldAt(r)) r--;
            if (r < 2) {
                AI_ASSERT("false");
                return EMPTY_CARD;
            }
        } else {
            r = 2;
            while (r <= ACEHIGH && !heldAt(r)) r++;
            if (r > ACEHIGH) return EMPTY_CARD;
        }
    }

    int held = underQueen ? CountMyCardsInRange(SPADES, 2, JACK) : CountMyCards(searchSuit);
    // i is the place in the suit to offer next, counted from the high or low end according to the
    // type.
    int i = (type == HEARTS_AI_SECONDHIGHEST || type == HEARTS_AI_SECONDLOWEST) && held >= 2 ? 2 : 1;

    auto next = [&]() -> CardCode {
        CardCode c = EMPTY_CARD;
        if (cursor) {
            const int step = down ? -1 : 1;
            while (r >= 2 && r <= ACEHIGH && !heldAt(r)) r += step;
            if (r >= 2 && r <= ACEHIGH) {
                c = MakeCard(r, searchSuit);
                r += step;
            } else {
                // Having run out in its direction, the cursor marks the list as used up and wraps
                // round once more. If the wrapped card is refused too, the loop below allows just
                // one further candidate.
                i = held;
                restart();
                while (r >= 2 && r <= ACEHIGH && !heldAt(r)) r += step;
                if (r >= 2 && r <= ACEHIGH) {
                    c = MakeCard(r, searchSuit);
                    r += step;
                }
            }
        } else if (type == HEARTS_AI_HIGHESTOFANYPOINTCARD) {
            c = MyHandHasCard(QUEEN, SPADES) ? kDecisionQueenOfSpades : GetMyHighest(HEARTS, i);
        } else if (underQueen) {
            int n = i;
            for (int rank = JACK; rank >= 2 && c == EMPTY_CARD; rank--)
                if (MyHandHasCard(rank, SPADES) && --n == 0) c = MakeCard(rank, SPADES);
        } else if (lead && type == HEARTS_AI_HIGHESTDIAMONDORJACK) {
            // Without the jack, or with it as my highest diamond, the highest is the answer.
            // Otherwise the jack goes only when each higher diamond is mine or played: holding ace
            // and jack, it is led once king and queen are gone, and while either is out the ace
            // goes instead.
            if (!MyHandHasCard(JACK, DIAMONDS) || m_plan.highestDiamond == JACK) {
                c = GetMyHighest(DIAMONDS, i);
            } else {
                c = kDecisionJackOfDiamonds;
                for (int rank : {ACEHIGH, KING, QUEEN}) {
                    if (!m_view.IsCardPlayed(rank, DIAMONDS) && !MyHandHasCard(rank, DIAMONDS)) {
                        c = GetMyHighest(DIAMONDS, 1);
                        break;
                    }
                }
            }
        } else if (type == HEARTS_AI_LOWEST || type == HEARTS_AI_SECONDLOWEST) {
            c = GetMyLowest(searchSuit, i);
        } else {
            c = GetMyHighest(searchSuit, i);
        }
        i++;
        return c;
    };

    if (type == HEARTS_AI_HIGHESTOFANYPOINTCARD && !MyHandHasCard(QUEEN, SPADES) && CountMyCards(HEARTS) == 0)
        return EMPTY_CARD;
    CardCode candidate = next();
    bool finished = false;
    for (int pass = 0; pass < 64; pass++) {
        if (finished) return candidate;
        const bool isJack = candidate == kDecisionJackOfDiamonds && (lead || bonus);
        if (candidate != EMPTY_CARD && candidate != m_nKeepCard && !isJack) return candidate;
        // This type has already weighed the jack itself, so the usual avoidance must not undo its
        // choice.
        if (type == HEARTS_AI_HIGHESTDIAMONDORJACK) return candidate;
        if (i > held) {
            finished = true;
            // Starting again at the first place lets a lone card be played even though it was to
            // be avoided. For the second-card types it brings in the card skipped at the start:
            // with king and jack of diamonds on lead, the second highest is the refused jack, and
            // the king follows.
            if (held == 1 ||
                ((type == HEARTS_AI_SECONDHIGHEST || type == HEARTS_AI_SECONDLOWEST) && held >= 2))
                i = 1;
        }
        if (!finished && isJack) DebugLog("Player %d avoids playing Jack of Diamonds...\n", m_nSeat);
        if (!finished && candidate != EMPTY_CARD && candidate == m_nKeepCard && DebugLogIsOn()) {
            char text[CARD_TEXT_SIZE] = {};
            GetCardText(text, GetRank(candidate), GetSuit(candidate), false);
            DebugLog("Player %d avoids playing %s...\n", m_nSeat, text);
        }
        candidate = next();
    }
    return candidate;
}

// A type that has no meaning for a lead yields EMPTY_CARD, which sends PlayLeadType to its
// fallback.
CardCode HeartsAIDecision::SelectLeadCard(int suit, int type) {
    switch (type) {
        case HEARTS_AI_HIGHEST:
        case HEARTS_AI_SECONDHIGHEST:
        case HEARTS_AI_LOWEST:
        case HEARTS_AI_SECONDLOWEST:
            return SearchCandidates(suit, type, true);
        case HEARTS_AI_HIGHESTDIAMONDORJACK:
            return SearchCandidates(DIAMONDS, type, true);
        case HEARTS_AI_GETRIDOFLEAD:
            return GetRidOfLead(m_plan);
        case HEARTS_AI_JACKDIAMONDS:
            return MyHandHasCard(JACK, DIAMONDS) ? kDecisionJackOfDiamonds : EMPTY_CARD;
        default:
            return EMPTY_CARD;
    }
}

CardCode HeartsAIDecision::SelectFollowCard(int suit, int type) {
    switch (type) {
        case HEARTS_AI_HIGHESTHEART:
            return GetMyHighest(HEARTS, 1);
        case HEARTS_AI_HIGHESTUNDERQUEEN:
            // Outside spades there is no queen to stay under, so the type becomes the plain
            // highest card.
            return SearchCandidates(suit, suit == SPADES ? type : HEARTS_AI_HIGHEST, false);
        case HEARTS_AI_LOWESTNONPOINTCARD: {
            const bool bonus = Bonus();
            // Goes by rank first and suit second, so equal ranks are taken in the order clubs,
            // diamonds, spades. Hearts are left out as they all carry points.
            for (int rank = 2; rank <= ACEHIGH; rank++)
                for (int s : {CLUBS, DIAMONDS, SPADES}) {
                    if (!MyHandHasCard(rank, s)) continue;
                    const CardCode card = MakeCard(rank, s);
                    if (card == kDecisionQueenOfSpades || (bonus && card == kDecisionJackOfDiamonds))
                        continue;
                    return card;
                }
            return EMPTY_CARD;
        }
        case HEARTS_AI_QUEENSPADES:
            if (!MyHandHasCard(QUEEN, SPADES)) {
                AI_ASSERT("MyHandHasCard(QUEEN, SPADES)");
                return EMPTY_CARD;
            }
            return kDecisionQueenOfSpades;
        case HEARTS_AI_MOSTDANGEROUSSPADE:
            return MyHandHasCard(QUEEN, SPADES) ? kDecisionQueenOfSpades : GetMyHighest(SPADES, 1);
        case HEARTS_AI_JACKDIAMONDS:
            if (!Bonus() || !MyHandHasCard(JACK, DIAMONDS)) {
                AI_ASSERT("heartsState->GetJackDiamondsIsBonus() && MyHandHasCard(JACK, DIAMONDS)");
                return EMPTY_CARD;
            }
            return kDecisionJackOfDiamonds;
        case HEARTS_AI_GETRIDOFLEAD:
        case HEARTS_AI_NOTQUEEN:
            return EMPTY_CARD;
        default:
            return SearchCandidates(suit, type, false);
    }
}

// Tries the type, then the fallback. With avoidQueen set, a chosen queen of spades counts as a
// failure, but only if there is a fallback; the fallback's own card is taken as it comes. The type
// is recorded even when no card was found.
CardCode HeartsAIDecision::PlayLeadType(int suit, int type, int fallbackType, int avoidQueen) {
    CardCode c = SelectLeadCard(suit, type);
    if (c != EMPTY_CARD && (avoidQueen == -1 || c != kDecisionQueenOfSpades)) {
        LogPlay(c, type);
        m_nLastPlayType = type;
        return c;
    }
    if (fallbackType < 0) {
        if (c != EMPTY_CARD) LogPlay(c, type);
        m_nLastPlayType = type;
        return c;
    }
    c = SelectLeadCard(suit, fallbackType);
    if (c != EMPTY_CARD) LogPlay(c, fallbackType);
    m_nLastPlayType = fallbackType;
    return c;
}

CardCode HeartsAIDecision::PlayFollowType(int suit, int type, int fallbackType) {
    CardCode c = SelectFollowCard(suit, type);
    int used = type;
    // Giving a fallback also means the queen of spades is unwelcome from the first type. Callers
    // who want the queen played must give none.
    if (c == EMPTY_CARD || (fallbackType >= 0 && c == kDecisionQueenOfSpades)) {
        if (fallbackType < 0) {
            AI_ASSERT("false");
            m_nLastPlayType = type;
            return c;
        }
        c = SelectFollowCard(suit, fallbackType);
        used = fallbackType;
    }
    if (c != EMPTY_CARD) LogPlay(c, used);
    m_nLastPlayType = used;
    return c;
}

// ---- Shared by leading and following ----

HeartsAIDecision::SuitPlan HeartsAIDecision::PlanSuits(bool mayLeadHearts) const {
    SuitPlan plan;
    plan.mayLeadHearts = mayLeadHearts;
    plan.highestSpade = GetMyHighestRank(SPADES);
    plan.highestDiamond = GetMyHighestRank(DIAMONDS);
    int best = -1;
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        if (suit == HEARTS && !mayLeadHearts) continue;
        // Selects, not branches: the hand decides which suit is longer.
        const int n = CountMyCards(suit);
        // Only a longer suit replaces the earlier one, so the first of equals stays. Starting from
        // -1 lets even an empty suit be named, so the plan has a suit whatever the hand.
        const bool longer = n > best;
        plan.longestSuit = longer ? suit : plan.longestSuit;
        best = longer ? n : best;
    }
    return plan;
}

// Prefers the longest suit outside hearts, falls back on hearts if they are allowed, and last on
// the plan's longest suit, which may be the excluded one.
int HeartsAIDecision::ChoosePreferredSuit(const SuitPlan& plan, int excluded, bool allowHearts) const {
    int best = -1, bestCount = 0;
    for (int suit : {CLUBS, DIAMONDS, SPADES}) {
        if (suit == excluded) continue;
        const int n = CountMyCards(suit);
        if (n == 0) continue;
        // A spade as high as the queen could catch her while she is still out. With three clubs
        // and five spades up to the king, clubs are preferred until the queen has been played.
        if (suit == SPADES && !(QueenPlayed() || plan.highestSpade < QUEEN)) continue;
        if (n > bestCount) {
            best = suit;
            bestCount = n;
        }
    }
    if (best != -1) return best;
    if ((plan.mayLeadHearts || allowHearts) && CountMyCards(HEARTS) > 0 && excluded != HEARTS) return HEARTS;
    return plan.longestSuit;
}

// Tells whether a trick can be taken without fear of the queen of spades. The sure answers come
// first: she is gone or mine, she already lies on the table, or nobody plays after me.
bool HeartsAIDecision::IsQueenSafe(int suit, bool canTakeCheaply) const {
    if (QueenPlayed() || MyHandHasCard(QUEEN, SPADES)) return true;
    if (IsOnTable(QUEEN, SPADES)) return false;
    const int toPlay = CountPlayersToPlay();
    if (toPlay == 1) return true;
    const int voidToPlay = CountVoidToPlay(SPADES);
    if (suit == SPADES) {
        if (CountMyCards(SPADES) == 0) return true;
        int n = 0;
        for (int other = 0; other < HEARTS_NUM_PLAYERS; other++)
            if (other != m_nSeat && CannotHold(other, SPADES)) n++;
        if (voidToPlay == toPlay) return true;
        const int x = (3 - n) - (toPlay - voidToPlay);
        if (x == 0) return false;
        return x == toPlay - voidToPlay;
    }
    if (voidToPlay == toPlay || CountVoidToPlay(suit) == 0 || canTakeCheaply) return true;
    int i = 0, n = 0;
    for (int other = 0; other < HEARTS_NUM_PLAYERS; other++) {
        if (other == m_nSeat || CannotHold(other, SPADES)) continue;
        n++;
        if (HasPlayed(other) && VoidIn(other, suit)) i++;
    }
    if (i == 0) return true;
    return n != i;
}

// A card likely to lose the trick, always one that may be led.
CardCode HeartsAIDecision::GetRidOfLead(const SuitPlan& plan) const {
    const CardCode c = ChooseLosingLead(plan);
    if (c == EMPTY_CARD || m_view.MayPlay(c)) return c;
    // Otherwise the lowest card that may be led, the first in hand order among equals.
    CardCode best = EMPTY_CARD;
    for (int i = 0; i < HEARTS_HAND_SIZE && m_pHand[i] != EMPTY_CARD; i++)
        if (m_view.MayPlay(m_pHand[i]) && (best == EMPTY_CARD || GetRank(m_pHand[i]) < GetRank(best)))
            best = m_pHand[i];
    return best;
}

CardCode HeartsAIDecision::ChooseLosingLead(const SuitPlan& plan) const {
    const bool mayHearts = plan.mayLeadHearts;
    CardCode c = mayHearts ? GetMyLowestCard() : GetMyLowestOutside(HEARTS);
    // A card with nothing higher out would win the trick, so the search moves on through the hand
    // until another seat could beat the one found.
    for (int slot = 1; c != EMPTY_CARD && CountOutAbove(GetSuit(c), GetRank(c)) == 0; slot++) {
        if (slot >= HEARTS_HAND_SIZE || m_pHand[slot] == EMPTY_CARD) {
            c = EMPTY_CARD;
            break;
        }
        if (GetSuit(m_pHand[slot]) == HEARTS && !mayHearts) continue;
        c = m_pHand[slot];
    }
    // No card can be beaten, so the lowest is taken again and the checks below deal with the
    // special cards.
    if (c == EMPTY_CARD) c = GetMyLowestCard();
    if (c == kDecisionQueenOfSpades && CountOutAbove(SPADES, QUEEN) == 0) c = GetMyLowestOutside(SPADES);
    // Once the queen has gone, the bonus jack should not be handed to another seat. If nothing
    // higher is out it is led and wins its 10 points; otherwise another card is looked for.
    if (c == kDecisionJackOfDiamonds && Bonus() && QueenPlayed()) {
        if (CountOutAbove(DIAMONDS, JACK) == 0) return c;
        if (CountMyCards(DIAMONDS) > 1) {
            // Hearts that may not be led are no way out.
            const CardCode other =
                mayHearts ? GetMyLowestOutside(DIAMONDS) : GetMyLowestOutside(DIAMONDS, HEARTS);
            const CardCode second = GetMyLowest(DIAMONDS, 2);
            // The lower of the two gives up less. With jack and king of diamonds and a queen of
            // clubs as the lowest other card, the queen of clubs goes.
            if (other != EMPTY_CARD && GetRank(other) < GetRank(second)) return other;
            return second;
        }
        c = GetMyLowestOutside(DIAMONDS);
    }
    if (c == EMPTY_CARD) c = GetMyLowestCard();
    if (c != EMPTY_CARD && GetSuit(c) == HEARTS && !mayHearts) c = GetMyLowestOutside(HEARTS);
    if (c == EMPTY_CARD) return EMPTY_CARD;
    return GetMyLowest(GetSuit(c), 1);
}

#undef AI_ASSERT
