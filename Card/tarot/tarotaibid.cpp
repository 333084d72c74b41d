// The Tarot computer player's bid from the hand's guaranteed points and bid evaluation, and its
// poignee and misere.
#include <algorithm>
#include <utility>

#include "Card/tarot/tarotai.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/random.h"

namespace tarot_aibid {

// By bouts 0 to 3: target points, garde and petite thresholds (and when last after all passed),
// the trump norm and the shortfall weight.
constexpr int kTarget[4] = {56, 51, 41, 36};
// EvaluateBid compares these after adding 700 to its evaluation, so with one bout a logged 2250 is
// enough to reach the garde threshold of 2950.
constexpr int kGarde[4] = {4150, 2950, 2225, 1700};
constexpr int kGardeLast[4] = {4000, 2800, 2075, 1650};
constexpr int kPetite[4] = {4000, 2800, 2075, 1525};
constexpr int kPetiteLast[4] = {3800, 2600, 1875, 1425};
constexpr int kTrumpNorm[4] = {8, 8, 6, 5};
constexpr int kShortfall[4] = {325, 325, 150, 100};

// The length of one suit in the hand and which of its ranks 14 down to 11 are held; the scoring
// chains below test these flags together with n.
struct SuitHolding {
    int n = 0;
    bool roi = false, dame = false, cavalier = false, valet = false;
};

SuitHolding HoldingOf(const CardCode* hand, int suit) {
    SuitHolding h;
    h.n = CountTarotCardsOfSuit(hand, TAROT_HAND_SLOTS, suit);
    h.roi = HasCard(hand, TAROT_HAND_SLOTS, 14, suit);
    h.dame = HasCard(hand, TAROT_HAND_SLOTS, 13, suit);
    h.cavalier = HasCard(hand, TAROT_HAND_SLOTS, 12, suit);
    h.valet = HasCard(hand, TAROT_HAND_SLOTS, 11, suit);
    return h;
}

}  // namespace tarot_aibid

// Counts round from the seat after the dealer, which is position 1, so the dealer comes out as 4.
int TarotAICore::GetBiddingPosition() const {
    int seat = TarotState::GetNextSeat(m_view->GetDealer());
    for (int position = 1; position <= TAROT_NUM_PLAYERS; position++, seat = TarotState::GetNextSeat(seat))
        if (seat == m_nMe) return position;
    return 4;
}

bool TarotAICore::IsLastAfterAllPassed() const {
    if (GetBiddingPosition() != 4) return false;
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++)
        if (seat != m_nMe && m_view->GetBid(seat) != TAROT_BID_PASS) return false;
    return true;
}

// Counts held trumps from the 21 downwards, stepping over as many missing ranks as gaps allows.
// With two gaps, 21, 19, 18, 16 and 14 give 4: the 20 and 17 use up the gaps and the missing 15
// ends the run.
int TarotAICore::CountTopTrumpRun(int gaps) const {
    int count = 0;
    for (int rank = 21; rank >= 1; rank--) {
        if (HoldsCard(rank, TAROT_TRUMPS)) {
            count++;
        } else if (gaps > 0) {
            gaps--;
        } else {
            break;
        }
    }
    return count;
}

// Adds up the bouts, an estimate for the trumps and a figure for the honours of each suit.
// EvaluateBid measures the result against a target that falls as the bouts rise.
int TarotAICore::GetGuaranteedPoints() const {
    using tarot_aibid::HoldingOf;
    const bool petit = HoldsCardCode(m_nPetit);
    const int trumps = m_nTrumps;
    const int withExcuse = trumps + (HoldsCardCode(m_nExcuse) ? 1 : 0);
    int gp = 0;
    if (HoldsCardCode(m_nExcuse)) gp += 4;
    if (HoldsCardCode(TAROT_TWENTYONE)) gp += 6;
    if (petit) gp += 6;
    // A petit among four or fewer trumps, Excuse included, turns its 6 points into a net loss of
    // 5.
    if (petit && withExcuse <= 4) gp -= 11;
    // Trumps beyond four count, but no more than are held from 11 to 20; a hand with the petit
    // starts at 0 and relies on its top run alone. Holding 21, 15, 12, 11, 5, 3, 2 and the Excuse
    // gives 8 - 4 = 4, capped to 3, above the run of 1, so 6 points. The run also lifts a negative
    // count back to 0 or more.
    int d = petit ? 0 : withExcuse - 4;
    d = std::min(d, CountMyCardsInRange(TAROT_TRUMPS, 11, 20));
    d = std::max(d, CountTopTrumpRun(2));
    gp += 2 * d;
    bool longHonoured = false;
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        const auto h = HoldingOf(m_pHand, suit);
        if (h.n >= 5 && (h.dame || h.roi)) longHonoured = true;
    }
    // Long trumps relax the suit scoring: a drops the deduction for length from the two-honour
    // holdings, and b lets three-honour holdings score in full at lengths other than three.
    bool a = false, b = false;
    if (trumps >= 10) a = longHonoured;
    if (trumps >= 12 || withExcuse >= 12) {
        a = true;
        b = longHonoured;
    }
    if (trumps >= 13) b = true;
    // The first matching holding wins, so the order of the tests matters. A five-card suit with
    // 14, 13 and 12 fails the first test unless b is set, then scores 9 as a pair, or 11 if a is
    // set.
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        const auto h = HoldingOf(m_pHand, suit);
        if (h.roi && h.dame && h.cavalier && (b || h.n == 3))
            gp += 12;
        else if (h.roi && h.dame)
            gp += (a || h.n <= 4) ? 11 : h.n == 5 ? 9 : h.n == 6 ? 8 : h.n == 7 ? 7 : 6;
        else if (h.roi && h.cavalier && h.valet && (b || h.n == 3))
            gp += 7;
        else if (h.roi)
            gp += 6;
        else if (h.dame && h.cavalier && h.valet && (b || h.n == 3))
            gp += 6;
        else if (h.dame && h.cavalier)
            gp += (a || h.n <= 4) ? 5 : h.n == 5 ? 3 : h.n == 6 ? 2 : 1;
    }
    return gp;
}

// Works in three stages, each reached only if the one before names no bid: guaranteed points for
// the two highest bids, the weighted evaluation for garde and petite, then guaranteed points with
// extras for a last chance of petite. The table's highest bid is left to ChooseBid.
int TarotAICore::EvaluateBid() {
    using namespace tarot_aibid;
    int gp = GetGuaranteedPoints();
    DebugLog("BIDDING: player: %d\n", m_nMe);
    DebugLog("Guaranteed Points: %d\n", gp);
    const bool petit = HoldsCardCode(m_nPetit);
    const int trumps = m_nTrumps;
    const bool excuse = HoldsCardCode(m_nExcuse);
    const int withExcuse = trumps + (excuse ? 1 : 0);
    bool shortSuit = false;
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        const int n = CountMyCardsOfSuit(suit);
        if (n == 0 || (n == 1 && !HoldsCard(14, suit))) shortSuit = true;
    }
    // The petit counts as protected with eight or more trumps, or with a suit that is void or a
    // singleton other than the king.
    const bool petitSafe = petit && (trumps > 7 || shortSuit);
    const int bouts = std::min(m_nBouts, 3);
    const bool last = IsLastAfterAllPassed();
    const int target = kTarget[bouts] - (last ? 1 : 0);
    // Weaker skills overrate the hand by 3 or 6 points, and this stays in gp for the final petite
    // test as well.
    const int skillAdd = IsIntermediate() ? 3 : IsBeginner() ? 6 : 0;
    gp += 1 + skillAdd;
    // Takes the 11 points off for an unprotected petit among five or more trumps; with four or
    // fewer GetGuaranteedPoints has already done so. gp itself stays unreduced.
    const int slamGp = gp - (petit && !petitSafe && withExcuse > 4 ? 11 : 0);
    if (slamGp >= target) return TAROT_BID_GARDECONTRE;
    // With one bout and a target of 51, a total of 44 to 50 gives this bid and 51 the one above.
    if (slamGp + 7 >= target) return TAROT_BID_GARDESANS;

    int e = 0;
    if (last) e += 150;
    // The bidding position matters only when the taker does not lead; otherwise a flat bonus
    // replaces it.
    if (m_view->GetTakerLeads()) {
        e += 25;
    } else {
        const int position = GetBiddingPosition();
        e += position == 1 ? 25 : position == 2 ? -25 : position == 4 ? 12 : 0;
    }
    e += 200 * trumps;
    // Five trumps with one bout are three below the norm of 8, so their 1000 shrinks by 975 to 25.
    e -= std::max(kTrumpNorm[bouts] - trumps, 0) * kShortfall[bouts];
    const int lengthFrom = bouts <= 1 ? 9 : 8;
    // These bonuses add up: twelve trumps with one bout collect 300.
    if (trumps >= lengthFrom) e += 100;
    if (trumps >= lengthFrom + 1) e += 100;
    if (trumps >= lengthFrom + 2) e += 50;
    if (trumps >= lengthFrom + 3) e += 50;
    bool allLong = true;
    for (int suit = CLUBS; suit <= SPADES; suit++)
        if (CountMyCardsOfSuit(suit) < 2) allLong = false;
    // A petit in a very short trump holding costs 1000; with four trumps, Excuse included, only
    // when each suit has at least two cards and so offers no early ruff.
    if (petit && (withExcuse <= 3 || (withExcuse == 4 && allLong))) e -= 1000;
    const int top = CountMyCardsInRange(TAROT_TRUMPS, 19, 21);
    if (top >= 1 && CountMyCardsInRange(TAROT_TRUMPS, 14, 21) >= 4)
        e += 200;
    else if (CountMyCardsInRange(TAROT_TRUMPS, 11, 21) < 4 || CountMyCardsInRange(TAROT_TRUMPS, 18, 21) == 0)
        e -= 100;
    // Stacks on the deduction above: fewer than four trumps from 10 up also means fewer than four
    // from 11 up, so such a hand loses 200 in all.
    if (CountMyCardsInRange(TAROT_TRUMPS, 10, 21) < 4 && CountMyCardsInRange(TAROT_TRUMPS, 17, 21) == 0)
        e -= 100;
    if (excuse) e += trumps >= 6 ? 100 : 50;
    if (HoldsCardCode(TAROT_TWENTYONE)) e += 150;
    // The 12 and 11 earn their own points besides the combination, so 14, 13 and 12 alone in a
    // suit bring 50 + 1150 = 1200.
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        const auto h = HoldingOf(m_pHand, suit);
        if (h.cavalier) e += 50;
        if (h.valet) e += 25;
        if (h.roi && h.dame && h.cavalier && h.n == 3)
            e += 1150;
        else if (h.roi && h.dame)
            e += h.n <= 4 ? 1100 : h.n == 5 ? 1000 : h.n == 6 ? 850 : 775;
        else if (h.roi && h.cavalier)
            e += h.valet && h.n == 3 ? 725 : h.n <= 4 ? 675 : 625;
        else if (h.roi)
            e += 600;
        else if (h.dame && h.cavalier)
            e += h.valet && h.n == 3 ? 475 : h.n <= 4 ? 450 : h.n == 5 ? 350 : h.n == 6 ? 200 : 125;
        else if (h.dame)
            e += h.valet && h.n <= 4 ? 150 : 100;
    }
    // Only the first qualifying suit, from clubs to spades, earns the length bonus; the break
    // keeps later ones from adding to it.
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        const auto h = HoldingOf(m_pHand, suit);
        if (!(h.dame || h.roi)) continue;
        if (h.n >= 5) {
            e += trumps >= 5 ? 100 : 50;
            break;
        }
        if (trumps >= 6 && h.n == 4) {
            e += 50;
            break;
        }
    }
    DebugLog("Bid Evaluation: %d\n", e);
    // Added after the logging, so the logged evaluation is 700 below the scale of the thresholds.
    e += 700;

    const int garde = last ? kGardeLast[bouts] : kGarde[bouts];
    const int petite = last ? kPetiteLast[bouts] : kPetite[bouts];
    if (IsExpert()) {
        // A pass here is not final, as the modified points below may still find a petite.
        const int bid = ExpertBidFromEvaluation(e, bouts, last);
        if (bid != TAROT_BID_PASS) return bid;
    } else {
        // m is the margin a weaker skill demands beyond a threshold, and k closes the band where
        // it guesses. For an intermediate with one bout, not last, petite is 2800: from 3200 it
        // bids petite, from 2400 to 2849 it guesses, and from 2850 to 3199 it goes on to the
        // modified points.
        const int m = IsIntermediate() ? 400 : 800;
        const int k = IsIntermediate() ? 50 : 100;
        if (e - m >= garde) return TAROT_BID_GARDE;
        if (e - m >= petite) return TAROT_BID_PETITE;
        if (e + m >= petite && e - k < petite) {
            const bool guess = IsBeginner() ? RandomInt(8) < 7 : RandomInt(4) < 3;
            if (guess) return RandomInt(8) == 0 ? TAROT_BID_GARDE : TAROT_BID_PETITE;
        }
    }

    // The modified guaranteed points.
    int extras[12] = {};
    int count = 0;
    // A suit adds at most three values, so twelve slots are enough for the four suits.
    const auto add = [&](int value) {
        if (count < 12) extras[count++] = value;
    };
    // Collects values for honours and length that the guaranteed points leave out, while short
    // suits rich in honours lose a little directly from gp. A king without another honour adds
    // nothing.
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        const auto h = HoldingOf(m_pHand, suit);
        if (h.roi && h.dame && h.cavalier && h.valet) {
            add(3);
            add(2);
            if (h.n >= 5)
                add(1);
            else
                gp -= 2;
        } else if (h.roi && h.dame && h.cavalier) {
            add(3);
            if (h.n >= 5)
                add(2);
            else
                gp -= 1;
        } else if (h.roi && h.dame) {
            if (h.valet) add(1);
            if (h.n >= 5) add(3);
        } else if (h.roi && h.cavalier && h.valet) {
            add(2);
            add(1);
            if (h.n < 4) gp -= 1;
        } else if (h.roi && h.cavalier) {
            add(2);
        } else if (h.roi && h.valet) {
            add(1);
        } else if (h.roi) {
        } else if (h.dame && h.cavalier && h.valet) {
            add(3);
            if (h.n >= 5) {
                add(2);
                add(1);
            } else {
                gp -= 1;
            }
        } else if (h.dame && h.cavalier) {
            if (h.n >= 5) {
                add(3);
                add(2);
            }
        } else if (h.dame && h.valet) {
            add(3);
            add(1);
        } else if (h.dame) {
            add(3);
        } else {
            if (h.cavalier) add(2);
            if (h.valet) add(1);
        }
    }
    // Sorts the extras in descending order, since only the best three count.
    for (int i = 1; i < count; i++)
        for (int j = i; j > 0 && extras[j] > extras[j - 1]; j--) std::swap(extras[j], extras[j - 1]);
    // The third extra counts one less: 3, 3, 2, 1 adds 3 + 3 + 1 = 7.
    for (int i = 0; i < 3 && i < count; i++) gp += i == 2 && extras[i] > 0 ? extras[i] - 1 : extras[i];
    DebugLog("Modified Guaranteed Points: %d\n", gp);
    return gp + 7 >= target ? TAROT_BID_PETITE : TAROT_BID_PASS;
}

int TarotAICore::ExpertBidFromEvaluation(int e, int bouts, bool lastAfterAllPassed) {
    using namespace tarot_aibid;
    // Keeps the table index in range for callers that pass a bout count outside 0 to 3.
    bouts = std::clamp(bouts, 0, 3);
    const int garde = lastAfterAllPassed ? kGardeLast[bouts] : kGarde[bouts];
    const int petite = lastAfterAllPassed ? kPetiteLast[bouts] : kPetite[bouts];
    // Without a bout both need the threshold passed, not just reached.
    if (bouts == 0 ? e > garde : e >= garde) return TAROT_BID_GARDE;
    if (bouts == 0 ? e > petite : e >= petite) return TAROT_BID_PETITE;
    return TAROT_BID_PASS;
}

// SetUp must come first, because the evaluation reads the view, hand and skill it prepares. The
// hand's own bid then stands only if it beats the highest so far.
int TarotAICore::ChooseBid(int seat, int skill) {
    SetUp(seat, skill);
    const int r = EvaluateBid();
    const int h = m_view->GetHighestBid();
    if (r > h) {
        // With no bid of petite or more on the table, a weaker skill sometimes understates a garde
        // as petite.
        if (r == TAROT_BID_GARDE && !IsExpert() && h < TAROT_BID_PETITE) {
            if (IsBeginner() ? RandomInt(10) < 4 : RandomInt(3) < 1) return TAROT_BID_PETITE;
        }
        return r;
    }
    // When the hand is worth just the current highest bid, a weaker skill occasionally goes one
    // higher; an expert passes. The skill is tested before the draw, so other skills do not
    // advance the generator.
    if (r == TAROT_BID_PETITE && h == TAROT_BID_PETITE) {
        if ((IsBeginner() && RandomInt(4) == 0) || (IsIntermediate() && RandomInt(10) == 0))
            return TAROT_BID_GARDE;
    } else if (r == TAROT_BID_GARDE && h == TAROT_BID_GARDE) {
        if ((IsBeginner() && RandomInt(25) == 0) || (IsIntermediate() && RandomInt(100) == 0))
            return TAROT_BID_GARDESANS;
    }
    return TAROT_BID_PASS;
}

// Starts from the level the view allows. A beginner may skip a level 1 or announce a higher one a
// step too low; an intermediate may forget only a level 1 with exactly nine trumps.
int TarotAICore::DecidePoignee() const {
    const int level = m_view->GetPoigneeLevel();
    if (level <= 0) return 0;
    if (IsBeginner()) {
        if (level == 1 && RandomInt(3) == 0) return 0;
        if (level > 1 && RandomInt(4) == 0) return level - 1;
    } else if (IsIntermediate()) {
        if (level == 1 && m_nTrumps == 9 && RandomInt(4) == 0) return 0;
    }
    return level;
}

bool TarotAICore::DecideMisere() const {
    if (!m_view->CanDeclareMisere()) return false;
    if (IsBeginner()) return RandomInt(2) != 0;
    // One time in four an intermediate tosses a coin, so it declares in about seven cases of
    // eight.
    if (IsIntermediate() && RandomInt(4) == 0) return RandomInt(2) != 0;
    return true;
}

TarotDeclaration TarotAICore::Declare(int seat, int skill) {
    SetUp(seat, skill);
    TarotDeclaration declaration;
    // Both decisions may draw random numbers, so swapping them would change the outcome for a
    // given seed.
    declaration.misere = DecideMisere();
    declaration.poignee = DecidePoignee();
    return declaration;
}
