// One decision of the Hearts computer player for one seat, made from what that seat may see
// (HeartsSeatView): the measures over its hand and the visible cards, the two selectors that
// turn a play type into a card, the moon watch, and the rules for passing, leading, following
// and discarding. Leading, following and discarding each start from an analysis returned as a
// value, then try small rules in a fixed order; the first rule that applies proposes the card.
#pragma once

#include <bit>
#include <cstdint>
#include <optional>

#include "Card/hearts/heartsai.h"
#include "Card/hearts/heartsseatview.h"
#include "shell/card/cardset.h"

// The bits set in each byte value.
struct HeartsByteBits {
    uint8_t count[256];
};
inline constexpr HeartsByteBits kHeartsByteBits = [] {
    HeartsByteBits bits{};
    for (int b = 1; b < 256; b++) bits.count[b] = static_cast<uint8_t>(bits.count[b >> 1] + (b & 1));
    return bits;
}();

class HeartsAIDecision {
public:
    HeartsAIDecision(const HeartsSeatView& view, int skill);

    // The seat's moon watch after `seat` played, or (seat = this seat) its own hopes.
    void WatchMoon(int seat);
    // WatchMoon of every seat in turn, the others' settled here when they read no measures.
    void WatchMoonOfEverySeat();
    // The seat it suspects of shooting the moon after the watches so far, -1 for none.
    int GetMoonSuspect() const { return m_nMoonSuspect; }
    // The watch of another seat's card (`seat`, not the watcher's) when it reads none of the
    // measures: a watcher trying for the moon itself keeps to it, and a seat not alone with
    // points (`alone()` false) is no suspect. Then true, with the suspect afterwards in
    // `after`; false when the position must be weighed.
    template <class Alone>
    static bool WatchWithoutMeasures(int watcher, int suspect, int seat, Alone alone, int* after) {
        if (suspect == watcher) {
            *after = suspect;
            return true;
        }
        if (alone()) return false;
        *after = suspect == seat ? DropSuspect(watcher, seat) : suspect;
        return true;
    }
    // The watcher no longer suspects the seat: -1.
    static int DropSuspect(int watcher, int seat);
    // The points played so far, as the watch of another seat's card weighs them.
    struct PointsPlayed {
        int hearts = 0;
        bool queen = false, jack = false;  // the queen of spades, the jack of diamonds
        bool jackBonus = false;
    };
    // The watch of another seat's card alone with points, before its card (when it led) is
    // weighed against the watcher's hand: enough points played make the seat a suspect.
    static int SuspectByPointsPlayed(int suspect, int seat, const PointsPlayed& points, bool expert) {
        int score = points.hearts;
        if (points.queen) score += expert ? 6 : 1;
        if (points.jackBonus && points.jack) score += 1;
        return score >= 6 ? seat : suspect;
    }
    // Logs the watcher's suspect after a watch, when it has one.
    static void LogSuspect(int watcher, int suspect);
    // The watch of another seat's card once that seat is alone with points (the view may be any
    // seat's): the points played, and when the seat led, its card against the watcher's hand,
    // the cards `mine` with `myCount` of each suit (1 to 4). Returns the watcher's suspect.
    static int WeighSeatAlone(const HeartsSeatView& view, int watcher, int suspect, int seat, bool expert,
                              CardSet mine, const int8_t myCount[5]) {
        PointsPlayed points;
        points.hearts = view.CountSuitPlayed(HEARTS);
        points.queen = view.IsCardPlayed(QUEEN, SPADES);
        points.jack = view.IsCardPlayed(JACK, DIAMONDS);
        points.jackBonus = view.GetRules().jackDiamondsIsBonus;
        suspect = SuspectByPointsPlayed(suspect, seat, points, expert);
        if (view.CountCardsOnTable() == 1 && view.GetCardOnTable(seat) != EMPTY_CARD &&
            IsSuspiciousLead(view, seat, mine, myCount))
            suspect = seat;
        LogSuspect(watcher, suspect);
        return suspect;
    }

    // The card to play; EMPTY_CARD only when the hand is empty.
    CardCode ChooseCard();
    // The three cards to pass, in the order chosen. `priority` is the computer player's pass
    // priority by hand slot, which a few cards leave as the last pass set it.
    void ChoosePassCards(int32_t priority[HEARTS_HAND_SIZE], CardCode cards[HEARTS_PASS_COUNT]);

    // A lead (follow) card for a play type, with the fallback type used when the selector gives
    // no card or, when asked, the queen of spades.
    CardCode PlayLeadType(int suit, int type, int fallbackType, int avoidQueen);
    CardCode PlayFollowType(int suit, int type, int fallbackType);
    // The play type that produced the last card, -1 for the two of clubs or a forced card.
    int GetLastPlayType() const { return m_nLastPlayType; }

private:
    using Proposal = std::optional<CardCode>;

    // The hand's high spades.
    struct Holding {
        int queenSpades = 0, kingSpades = 0, aceSpades = 0;  // 1 when held
        int lowSpades = 0;                                   // spades below the queen
    };

    // Which suits this hand may lead or shed, shared by the lead and the follow analysis.
    struct SuitPlan {
        bool mayLeadHearts = false;
        int highestSpade = 0, highestDiamond = 0;  // ranks, 0 for none
        int longestSuit = -1;                      // the longest suit that may be led
    };

    struct LeadAnalysis {
        SuitPlan plan;
        int safeOpponents = 0;
        int suitOrder[4] = {};  // weakest suit first
        int safestSuit = -1, nextSafestSuit = -1;
        bool suspected = false;  // another seat thinks this one is shooting the moon
        int preferredSuit = -1;
        int masterSuit = -1, exitSuit = -1;
        CardCode keepCard = EMPTY_CARD;
        bool jackPlan = false;
    };

    // Where my cards of the led suit stand against the best card on the table.
    enum class Reach { AllBelow, Mixed, AllAbove };

    struct FollowAnalysis {
        SuitPlan plan;          // for a discard only, as spadesEndangered
        int suitCount[5] = {};  // by suit 1 to 4
        int ledSuit = 0, ledCount = 0, ledBelow = 0, ledAbove = 0;
        Reach reach = Reach::AllBelow;
        int high = 0;                                // best rank of the led suit on the table
        int suspect = -1;                            // the moon watch
        int tablePoints = 0, tablePointsNoJack = 0;  // with and without the jack of diamonds
        bool willWinTrick = false, moonThreat = false;
        int preferredSuit = -1, heartDuckValue = 0;
        bool spadesEndangered = false;
        int discardSuit = -1;
        bool suspectCanBeStopped = false;
        // These four, noOneCanFollow, canBeBeaten and the jack's two below are worked out only
        // while some of my cards of the led suit beat the table; these four also for the jack plan.
        int safeOpponents = 0;
        bool noDumpRiskInLed = false, lastToPlay = false, canTakeCheaply = false;
        int longestHeldSuit = -1, secondHeldSuit = -1;
        bool noOneCanFollow = false, hasOtherThanLoneQueen = false, suspectHasPlayed = false;
        bool canBeBeaten = false;
        bool jackRule = false;    // diamonds led, the jack of diamonds a bonus and held
        bool jackMaster = false;  // no out diamond above the jack
        CardCode keepCard = EMPTY_CARD;
        bool jackPlan = false;
    };

    // The first of the rules that proposes a card, in order; none when none does. The rules are
    // template arguments, so each is a direct call rather than one through a table, whose target
    // the processor would have to guess.
    template <auto... Rules, class Analysis>
    Proposal FirstProposal(const Analysis& a) {
        Proposal card;
        static_cast<void>((... || (card = (this->*Rules)(a)).has_value()));
        return card;
    }

    // Measures over my hand and the visible cards.
    bool Bonus() const { return m_view.GetRules().jackDiamondsIsBonus; }
    bool Expert() const { return m_nSkill == HEARTS_SKILL_EXPERT; }
    bool QueenPlayed() const { return m_view.IsCardPlayed(QUEEN, SPADES); }
    bool JackPlayed() const { return m_view.IsCardPlayed(JACK, DIAMONDS); }
    int GetMoonSuspect(int seat) const {
        return seat == m_nSeat ? m_nMoonSuspect : m_view.GetMoonSuspect(seat);
    }
    // My cards, sorted out as the decision starts: every decision reads them, and a question
    // then needs no check that they are ready.
    struct MyCards {
        int8_t count[5] = {};    // by suit 1 to 4
        unsigned ranks[5] = {};  // by suit: bit r for rank r
        CardSet set;
        CardSet out;                // cards neither mine, nor played, nor on the table
        unsigned outRanks[5] = {};  // the same by suit: bit r for rank r
    };
    const MyCards& Mine() const { return m_mine; }
    void SortOutMyCards();
    bool MyHandHasCard(int rank, int suit) const { return Mine().set.Has(rank, suit); }
    int CountMyCards(int suit) const { return CountInHand(Mine().count, suit); }
    int CountMyCardsInRange(int suit, int low, int high) const {
        if (suit < CLUBS || suit > SPADES) return 0;
        return CountRanksInRange(Mine().ranks[suit], low, high);
    }
    // WeighSeatAlone of a seat whose card is the only one on the table: how the lead looks.
    static bool IsSuspiciousLead(const HeartsSeatView& view, int seat, CardSet mine, const int8_t myCount[5]);
    // Cards of a suit by their counts (1 to 4), or of every suit for ANY_SUIT.
    static int CountInHand(const int8_t count[5], int suit) {
        if (suit == ANY_SUIT) return count[CLUBS] + count[DIAMONDS] + count[HEARTS] + count[SPADES];
        return suit >= CLUBS && suit <= SPADES ? count[suit] : 0;
    }
    // Ranks from low to high (clamped to the two and the ace) of a suit's rank bits.
    static int CountRanksInRange(unsigned ranks, int low, int high) {
        if (low < TWO) low = TWO;
        if (high > ACEHIGH) high = ACEHIGH;
        if (low > high) return 0;
        return CountRanks(ranks & ((2u << high) - (1u << low)));
    }
    // Ranks up to a rank (none below the two) of a suit's rank bits.
    static int CountRanksUpTo(unsigned ranks, int rank) {
        if (rank < TWO) return 0;
        return CountRanks(ranks & ((2u << (rank > ACEHIGH ? ACEHIGH : rank)) - 1));
    }
    // The bits of a suit's ranks (the low sixteen bits) counted a byte at a time from a table,
    // not by a library call.
    static int CountRanks(unsigned ranks) {
        return kHeartsByteBits.count[ranks & 0xFFu] + kHeartsByteBits.count[ranks >> 8 & 0xFFu];
    }
    // The n-th lowest (highest) card I hold of the suit.
    CardCode GetMyLowest(int suit, int n) const {
        const MyCards& mine = Mine();
        if (suit < CLUBS || suit > SPADES || n < 1 || n > mine.count[suit]) return EMPTY_CARD;
        unsigned ranks = mine.ranks[suit];
        while (--n > 0) ranks &= ranks - 1;
        if (ranks == 0) return EMPTY_CARD;  // a card held twice
        return MakeCard(std::countr_zero(ranks), suit);
    }
    CardCode GetMyHighest(int suit, int n) const {
        const MyCards& mine = Mine();
        if (suit < CLUBS || suit > SPADES || n < 1 || n > mine.count[suit]) return EMPTY_CARD;
        unsigned ranks = mine.ranks[suit];
        while (--n > 0 && ranks != 0) ranks &= ~(0x80000000u >> std::countl_zero(ranks));
        if (ranks == 0) return EMPTY_CARD;
        return MakeCard(31 - std::countl_zero(ranks), suit);
    }
    int GetMyLowestRank(int suit, int n = 1) const { return GetRank(GetMyLowest(suit, n)); }
    int GetMyHighestRank(int suit, int n = 1) const { return GetRank(GetMyHighest(suit, n)); }
    CardCode GetMyLowestOutside(int s1, int s2 = -1, int s3 = -1) const;
    CardCode GetMyLowestCard() const;
    int CountOnTable(int suit) const { return m_view.CountSuitOnTable(suit); }
    bool IsOnTable(int rank, int suit) const { return m_view.GetTableCards().Has(rank, suit); }
    bool HasPlayed(int seat) const { return m_view.GetCardOnTable(seat) != EMPTY_CARD; }
    int CountCardsOnTable() const { return m_view.CountCardsOnTable(); }
    int CountPlayersToPlay() const { return HEARTS_NUM_PLAYERS - CountCardsOnTable(); }
    int GetLedSuit() const { return m_view.GetLedSuit(); }
    int GetHighestOnTable() const { return m_view.GetHighestOnTable(); }
    int GetSeatWinningTable() const;
    bool IsWinningRank(int rank, int suit) const;
    int GetPointsOnTable(bool withJack) const;
    int GetPointsPlayed() const;
    bool OthersHoldNone(int suit) const;
    bool CannotHold(int seat, int suit) const { return m_view.CannotHoldSuit(seat, suit); }
    bool VoidIn(int seat, int suit) const { return CannotHold(seat, suit) || OthersHoldNone(suit); }
    // Worked out once for each suit asked.
    int CountVoidToPlay(int suit) const {
        if (suit < CLUBS || suit > SPADES) return CountVoidToPlayNow(suit);
        if (!(m_nVoidsToPlayKnown >> suit & 1)) {
            m_aVoidToPlay[suit] = CountVoidToPlayNow(suit);
            m_nVoidsToPlayKnown |= 1u << suit;
        }
        return m_aVoidToPlay[suit];
    }
    int CountVoidToPlayNow(int suit) const;
    // Out cards of the suit up to a rank.
    int CountOutUpTo(int suit, int rank) const {
        if (suit < CLUBS || suit > SPADES) return 0;
        return CountRanksUpTo(Mine().outRanks[suit], rank);
    }
    // CountOutUpTo(suit, ACEHIGH) - CountOutUpTo(suit, rank) in one count: every out card for a
    // rank below the two, none from the ace up.
    int CountOutAbove(int suit, int rank) const {
        if (suit < CLUBS || suit > SPADES) return 0;
        const unsigned above = rank < TWO ? ~0u : ~((2u << (rank > ACEHIGH ? ACEHIGH : rank)) - 1);
        return CountRanks(Mine().outRanks[suit] & above);
    }
    int CountOutBelow(int suit, int rank) const { return CountOutUpTo(suit, rank - 1); }
    // The seats still to play other than mine, a bit a seat.
    unsigned OthersToPlay() const {
        return HeartsSeatView::kAllSeats & ~m_view.SeatsOnTable() & ~(1u << m_nSeat);
    }
    // The seats VoidIn holds for, a bit a seat.
    unsigned SeatsVoidIn(int suit) const {
        return OthersHoldNone(suit) ? HeartsSeatView::kAllSeats : m_view.SeatsWithout(suit);
    }
    // The seats that may still drop points on a trick, a bit a seat, worked out once for all
    // four: a seat that may hold a heart while others hold hearts, or one that may hold the
    // queen of spades while it is out and not mine.
    unsigned Dumpers() const;
    // One nibble a set of four seats holds its count.
    static int CountSeats(unsigned seats) {
        return static_cast<int>(0x4332322132212110ull >> (4 * (seats & HeartsSeatView::kAllSeats)) & 15);
    }
    int CountSafeOpponents() const;
    int CountSafeVoidOpponents(int suit) const;
    bool NoDumpRisk(int suit) const;
    bool IsMoonThreat() const;
    int GetFirstSeatAlone() const;
    bool IsSuspected() const;
    int GetSuitStrength(int suit) const;
    // GetSuitStrength, worked out once for each suit asked.
    int Strength(int suit) const;
    Holding AnalyseHand() const;
    bool AllHearts() const { return CountMyCards(HEARTS) == CountMyCards(ANY_SUIT); }
    void LogPlay(CardCode card, int type) const;

    // Moon watch: this seat's own hopes, and another seat's card when that seat is alone with points.
    void WatchOwnHopes();
    void WeighSeatAlone(int seat) {
        m_nMoonSuspect =
            WeighSeatAlone(m_view, m_nSeat, m_nMoonSuspect, seat, Expert(), m_mine.set, m_mine.count);
    }
    bool ShouldShootMoon() const;
    bool IsMoonHand() const;

    // Selectors.
    CardCode SearchCandidates(int suit, int type, bool lead);
    CardCode SelectLeadCard(int suit, int type);
    CardCode SelectFollowCard(int suit, int type);

    // Shared by leading and following.
    SuitPlan PlanSuits(bool mayLeadHearts) const;
    int ChoosePreferredSuit(const SuitPlan& plan, int excluded, bool allowHearts) const;
    bool IsQueenSafe(int suit, bool canTakeCheaply) const;
    CardCode GetRidOfLead(const SuitPlan& plan) const;
    CardCode ChooseLosingLead(const SuitPlan& plan) const;

    // Leading.
    CardCode ChooseLead();
    LeadAnalysis AnalyseLead();
    void OrderSuits(LeadAnalysis& a) const;
    bool HoldsMaster(int suit) const;
    int GetExitValue(int suit) const;
    int GetExitSuit(const SuitPlan& plan) const;
    bool PlanJackLead(const SuitPlan& plan, CardCode& keep) const;
    bool CanLoseLead(const LeadAnalysis& a, int suit) const;
    bool CanRunSuit(const LeadAnalysis& a, int suit) const;
    bool CanRunHearts(const LeadAnalysis& a) const;
    Proposal LeadSafeJack(const LeadAnalysis& a);
    Proposal LeadJackPlan(const LeadAnalysis& a);
    Proposal LeadToExit(const LeadAnalysis& a);
    Proposal LeadExitAgainstShooter(const LeadAnalysis& a);
    Proposal LeadHearts(const LeadAnalysis& a);
    Proposal LeadSpadeUnderQueen(const LeadAnalysis& a);
    Proposal LeadSpadeUnderOwnQueen(const LeadAnalysis& a);
    Proposal RunPreferredSuit(const LeadAnalysis& a);
    Proposal DrawOutTheQueen(const LeadAnalysis& a);
    Proposal LeadMasterAgainstShooter(const LeadAnalysis& a);
    Proposal LeadPreferredAgainstShooter(const LeadAnalysis& a);
    Proposal MoonRunHearts(const LeadAnalysis& a);
    Proposal MoonLoseLeadWhenSuspected(const LeadAnalysis& a);
    Proposal MoonLeadSafestSuit(const LeadAnalysis& a);

    // Following and discarding.
    CardCode ChooseFollowOrDiscard();
    FollowAnalysis AnalyseFollow();
    bool AreSpadesEndangeredNow() const;
    int GetDuckValue(int suit) const;
    int ChooseDiscardPreference() const;
    int GetShedValue(const FollowAnalysis& a, int suit) const;
    int ChooseDiscardSuit(const FollowAnalysis& a) const;
    bool PlanJackFollow(const FollowAnalysis& a, CardCode& keep) const;
    // Whether a follow plays for the jack of diamonds at all: the bonus is on, the jack is out and
    // not mine, and the skill plans for it.
    bool PlaysForJack() const {
        return Bonus() && !JackPlayed() && !MyHandHasCard(JACK, DIAMONDS) &&
               m_nSkill != HEARTS_SKILL_BEGINNER;
    }
    bool KeepCardCondition(const FollowAnalysis& a) const;
    CardCode Follow(const FollowAnalysis& a, int type, int fallbackType = -1) {
        return PlayFollowType(a.ledSuit, type, fallbackType);
    }
    CardCode PlayQueenOfSpades() { return PlayFollowType(SPADES, HEARTS_AI_QUEENSPADES, -1); }
    CardCode DiscardQueenOfSpades();
    bool Shooting(const FollowAnalysis& a) const { return a.suspect == m_nSeat; }
    bool Suspecting(const FollowAnalysis& a) const { return a.suspect != m_nSeat && a.suspect != -1; }
    Proposal FollowWithOnlyCard(const FollowAnalysis& a);
    Proposal DropQueenUnderHighSpade(const FollowAnalysis& a);
    Proposal BelowShooterDucks(const FollowAnalysis& a);
    Proposal BelowCleanTrickAgainstShooter(const FollowAnalysis& a);
    Proposal BelowLeaveTrickToShooter(const FollowAnalysis& a);
    Proposal BelowShedHighest(const FollowAnalysis& a);
    Proposal MixedShooter(const FollowAnalysis& a);
    Proposal MixedJack(const FollowAnalysis& a);
    Proposal MixedDuckPoints(const FollowAnalysis& a);
    Proposal MixedTakeBonus(const FollowAnalysis& a);
    Proposal MixedKeepPlan(const FollowAnalysis& a);
    Proposal MixedTakeCheaplyWhenLast(const FollowAnalysis& a);
    Proposal MixedTakeCheaplyInSpades(const FollowAnalysis& a);
    Proposal MixedTakeCheaply(const FollowAnalysis& a);
    Proposal MixedDuck(const FollowAnalysis& a);
    Proposal MixedJackAgainstShooter(const FollowAnalysis& a);
    Proposal MixedBeforeShooter(const FollowAnalysis& a);
    Proposal MixedAfterShooter(const FollowAnalysis& a);
    Proposal AboveShooter(const FollowAnalysis& a);
    Proposal AboveJack(const FollowAnalysis& a);
    Proposal AboveKeepPlan(const FollowAnalysis& a);
    Proposal AboveDuckPoints(const FollowAnalysis& a);
    Proposal AboveDuckCleanTrick(const FollowAnalysis& a);
    Proposal AboveTake(const FollowAnalysis& a);
    Proposal AboveJackAgainstShooter(const FollowAnalysis& a);
    Proposal AboveAfterShooter(const FollowAnalysis& a);
    Proposal AbovePointsBeforeShooter(const FollowAnalysis& a);
    Proposal AboveCleanBeforeShooter(const FollowAnalysis& a);
    Proposal AboveSecondHighest(const FollowAnalysis& a);
    Proposal DiscardForTheMoon(const FollowAnalysis& a);
    Proposal DiscardOnFirstTrick(const FollowAnalysis& a);
    Proposal DiscardQueen(const FollowAnalysis& a);
    Proposal DiscardEndangeredSpade(const FollowAnalysis& a);
    Proposal DiscardDuckingHeart(const FollowAnalysis& a);
    Proposal DiscardHeartAgainstMoonThreat(const FollowAnalysis& a);
    Proposal DiscardHeartOnLoneTaker(const FollowAnalysis& a);
    Proposal DiscardFromDiscardSuit(const FollowAnalysis& a);
    Proposal DiscardBeforeShooter(const FollowAnalysis& a);
    Proposal DiscardUnderShooter(const FollowAnalysis& a);
    Proposal DiscardWhileShooterWatches(const FollowAnalysis& a);

    // Passing.
    void AssignPassPriorities(int32_t priority[HEARTS_HAND_SIZE]) const;
    bool KeepDiamond(CardCode card, int highestDiamond) const;

    const HeartsSeatView& m_view;
    const int m_nSeat;
    const int m_nSkill;
    const CardCode* const m_pHand;

    int m_nMoonSuspect;
    MyCards m_mine;
    mutable int m_nSafeOpponents = -1;        // CountSafeOpponents, once asked
    mutable unsigned m_nStrengthsKnown = 0;   // Strength, one bit a suit once asked
    mutable int m_aSuitStrength[5] = {};      // by suit 1 to 4
    mutable unsigned m_nDuckValuesKnown = 0;  // GetDuckValue, one bit a suit once asked
    mutable int m_aDuckValue[5] = {};
    mutable bool m_bDumpersKnown = false;  // Dumpers, once asked
    mutable unsigned m_nDumpers = 0;
    mutable unsigned m_nVoidsToPlayKnown = 0;  // CountVoidToPlay, one bit a suit once asked
    mutable int m_aVoidToPlay[5] = {};
    // Set when a card or the pass cards are chosen.
    Holding m_holding;
    // What the selectors read from the analysis under way.
    SuitPlan m_plan;
    CardCode m_nKeepCard = EMPTY_CARD;
    int m_nLastPlayType = -1;
};
