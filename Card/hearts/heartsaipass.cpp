// The computer player's choice of the three cards to pass.
#include "Card/hearts/heartsaidecision.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"
#include "kivlib/stringlookup.h"

// The argument is a message, not a condition: nothing is tested here, so the `if` in front of each
// use is the real check.
#define AI_ASSERT(text) Assert(text, "heartsai", __LINE__)

namespace {

// The hand slots chosen so far, in the order chosen, and as a bit a slot.
struct PassChoice {
    int slots[HEARTS_PASS_COUNT] = {-1, -1, -1};
    // Both the number chosen and the next free place in `slots`. Places from here on stay -1,
    // which the end of ChoosePassCards turns into EMPTY_CARD.
    int count = 0;
    unsigned chosen = 0;

    bool Has(int slot) const { return (chosen >> slot & 1) != 0; }
    bool Full() const { return count >= HEARTS_PASS_COUNT; }
    // Slot 0 to HEARTS_HAND_SIZE - 1.
    void Choose(int slot) {
        // A repeated slot and a fourth slot are ignored, so the loops below can offer slots
        // freely: the first three distinct ones win.
        if (!Full() && !Has(slot)) {
            slots[count++] = slot;
            chosen |= 1u << slot;
        }
    }
};

}  // namespace

// Rates the held cards from 0 to 4, a higher number meaning passed sooner. It reads m_holding,
// which must describe the current hand by then, and skips empty slots, so the array has to come in
// cleared.
void HeartsAIDecision::AssignPassPriorities(int32_t priority[HEARTS_HAND_SIZE]) const {
    const Holding& h = m_holding;
    const int highWithoutQueen = h.kingSpades + h.aceSpades;
    // The king and ace count in full only beside the queen: queen and king give 2, all three give
    // 3, but king and ace without the queen give just 1.
    const int highSpades = h.queenSpades ? 1 + highWithoutQueen : highWithoutQueen > 0 ? 1 : 0;
    const bool bonus = Bonus();
    int j = 0;
    if (bonus) {
        const int high =
            MyHandHasCard(QUEEN, DIAMONDS) + MyHandHasCard(KING, DIAMONDS) + MyHandHasCard(ACEHIGH, DIAMONDS);
        // One less than the number of high diamonds, and not below 0. With king and ace j is 1: of
        // four diamonds, 4 - 1 = 3 lets only the ace take diamondValue and the king stays at 0,
        // while with five the king gets diamondValue + 1.
        j = high != 0 ? high - 1 : 0;
    }
    const int highestDiamond = GetMyHighestRank(DIAMONDS);
    const int clubs = CountMyCards(CLUBS), diamonds = CountMyCards(DIAMONDS);
    // Average rank held: the ranks summed from the suit's rank bits, each bit of a rank's number
    // weighing its count; a card held twice (a damaged hand) is summed from the hand.
    const auto sumRanks = [this](int suit, int count) {
        const unsigned ranks = Mine().ranks[suit];
        if (CountRanks(ranks) != count) return SumRanksOfSuit(m_pHand, HEARTS_HAND_SIZE, suit);
        // Each mask picks the ranks whose number contains 1, 2, 4 or 8. For ranks 5 and 12 the
        // counts are 1, 0, 2 and 1, so the sum is 1 + 0 + 8 + 8 = 17.
        return CountRanks(ranks & 0xAAAAu) + 2 * CountRanks(ranks & 0xCCCCu) +
               4 * CountRanks(ranks & 0xF0F0u) + 8 * CountRanks(ranks & 0xFF00u);
    };
    // The division drops the remainder, so an average above 8 needs a full 9: five clubs summing
    // to 44 give 8 and clubValue 0, while 45 gives 9 and clubValue 1.
    const int clubAverage = clubs ? sumRanks(CLUBS, clubs) / clubs : 0;
    const int diamondAverage = diamonds ? sumRanks(DIAMONDS, diamonds) / diamonds : 0;
    const int clubValue = clubs > 4 && clubAverage > 8 ? 1 : 0;
    const int diamondValue = diamonds > 4 && diamondAverage > 8 ? 1 : 0;
    // The number of low spades that decides whether the queen, king and ace are kept. With
    // highSpades 2 and three players to play it is 8 - 2 - 3 = 3: fewer than three low spades rate
    // the high ones 4, exactly three rate them 3 or less, and more rate them 0.
    const int spadeThreshold = 8 - highSpades - CountPlayersToPlay();
    int heartPosition = 0;

    for (int i = 0; i < HEARTS_HAND_SIZE; i++) {
        const CardCode card = m_pHand[i];
        if (card == EMPTY_CARD) continue;
        const int rank = GetRank(card);
        int32_t& p = priority[i];
        switch (GetSuit(card)) {
            case CLUBS:
                p = clubValue;
                break;
            case DIAMONDS:
                if (!bonus) {
                    p = diamondValue;
                } else if (rank == JACK && highestDiamond > JACK) {
                    p = 2;
                } else if (rank >= QUEEN) {
                    // A high diamond that fits neither case keeps its cleared priority, 0.
                    if (rank == highestDiamond && diamonds - j >= 3)
                        p = diamondValue;
                    else if (rank != highestDiamond && diamonds - j > 3)
                        p = diamondValue + 1;
                } else {
                    p = diamondValue;
                }
                break;
            case HEARTS: {
                // clang-format off
                static const int kLimits[4][4] = {
                    // lowest rank of priority 2, 3, 4 (or 1 for the fourth heart); 99 for none
                    {5, 7, 10, 99},
                    {7, 10, 13, 99},
                    {10, 13, 99, 99},
                    {99, 99, 99, 13},
                };
                // clang-format on
                p = 0;
                // The position counts hearts in slot order, so the rating depends on how the hand
                // is sorted. Hearts 3, 8 and king in that order get 0, 2 and 3: 3 is under 5, 8
                // reaches 7 but not 10, and 13 reaches the third row's second limit.
                if (heartPosition < 3) {
                    const int* limit = kLimits[heartPosition];
                    if (rank >= limit[2])
                        p = 4;
                    else if (rank >= limit[1])
                        p = 3;
                    else if (rank >= limit[0])
                        p = 2;
                } else if (heartPosition == 3 && rank >= KING) {
                    p = 1;
                }
                heartPosition++;
                break;
            }
            case SPADES:
                if (rank < QUEEN) {
                    p = 0;
                } else if (h.lowSpades < spadeThreshold) {
                    p = 4;
                } else if (h.lowSpades == spadeThreshold) {
                    p = 3;
                    // A suit that is already void makes the high spade less urgent, one step for
                    // each: without clubs and diamonds the 3 becomes 1.
                    if (clubs == 0 && p > 0) p--;
                    if (diamonds == 0 && p > 0) p--;
                } else {
                    p = 0;
                }
                break;
            default:
                break;
        }
    }
}

// A high diamond kept back for the jack of diamonds.
bool HeartsAIDecision::KeepDiamond(CardCode card, int highestDiamond) const {
    // Applies to the highest diamond held: the jack at any length, a higher card only with three
    // or more diamonds. From queen, 6, 2 the queen is kept; from queen, 6 it is not.
    if (!Bonus() || m_nSkill == HEARTS_SKILL_BEGINNER || GetSuit(card) != DIAMONDS) return false;
    const int rank = GetRank(card);
    return rank > 10 && rank == highestDiamond && (rank == JACK || CountMyCards(DIAMONDS) >= 3);
}

// Fills the three places in stages, from the most urgent priority to a random fill, and each stage
// runs only while places are left. `priority` is also working storage: values of 10 and more mark
// cards already handled, so the caller gets it back changed.
void HeartsAIDecision::ChoosePassCards(int32_t priority[HEARTS_HAND_SIZE],
                                       CardCode cards[HEARTS_PASS_COUNT]) {
    const CardCode* hand = m_pHand;
    const int highestDiamond = GetMyHighestRank(DIAMONDS);
    // Must come before AssignPassPriorities, which takes its spade counts from m_holding.
    m_holding = AnalyseHand();
    AssignPassPriorities(priority);

    PassChoice choice;
    int cardsHeld = 0;
    for (int i = 0; i < HEARTS_HAND_SIZE; i++)
        if (hand[i] != EMPTY_CARD) cardsHeld++;
    // A hand too short to pass from (a damaged position) gives what it has: the searches below
    // look for three cards.
    const bool tooShort = cardsHeld < HEARTS_PASS_COUNT;
    if (tooShort) {
        AI_ASSERT("false");
        for (int i = 0; i < HEARTS_HAND_SIZE; i++)
            if (hand[i] != EMPTY_CARD) choice.Choose(i);
    }
    auto countPriority = [&](int level) {
        int n = 0;
        for (int i = 0; i < HEARTS_HAND_SIZE; i++)
            if (hand[i] != EMPTY_CARD && priority[i] == level && !choice.Has(i)) n++;
        return n;
    };
    auto chooseLevel = [&](int level) {
        for (int i = 0; i < HEARTS_HAND_SIZE && !choice.Full(); i++)
            if (hand[i] != EMPTY_CARD && priority[i] == level) choice.Choose(i);
    };
    // Lowers cards of one suit and level to `to`, from the back of the hand, until the level fits.
    // The level's count is kept as cards leave it rather than counted again at each slot.
    auto lower = [&](int level, int suit, int to) {
        // Chosen cards are left out of this count and added through choice.count. With the queen
        // of spades and three hearts at level 4, 4 + 0 is over three, so the heart furthest back
        // gets 14 and the other three cards are passed.
        int atLevel = countPriority(level);
        for (int i = HEARTS_HAND_SIZE - 1; i >= 0; i--) {
            if (atLevel + choice.count <= HEARTS_PASS_COUNT) return;
            if (hand[i] != EMPTY_CARD && GetSuit(hand[i]) == suit && priority[i] == level && !choice.Has(i)) {
                // The new value, 12 to 14, matches no later level and is not 0, so the card can
                // return only through the picks from the whole hand at the very end.
                priority[i] = to;
                atLevel--;
            }
        }
    };
    // Passes a whole short suit when it fits.
    auto tryVoidSuit = [&](int suit) {
        // Exactly three diamonds headed by the jack or better stay together when the bonus counts.
        if (suit == DIAMONDS && Bonus() && highestDiamond > 10 && CountMyCards(DIAMONDS) == 3) return;
        if (choice.Full()) return;
        int held = 0;
        for (int i = 0; i < HEARTS_HAND_SIZE; i++)
            if (hand[i] != EMPTY_CARD && GetSuit(hand[i]) == suit && !choice.Has(i)) held++;
        // Emptying only part of a suit gains no void, so a suit with more cards than free places
        // is left alone.
        if (held == 0 || held > HEARTS_PASS_COUNT - choice.count) return;
        for (int i = 0; i < HEARTS_HAND_SIZE; i++) {
            if (hand[i] == EMPTY_CARD || GetSuit(hand[i]) != suit || choice.Has(i)) continue;
            choice.Choose(i);
            priority[i] += 10;
        }
    };

    auto searching = [&] { return !tooShort && !choice.Full(); };
    if (searching()) {
        lower(4, HEARTS, 14);
        chooseLevel(4);
    }
    if (searching()) {
        // At this level spades give way before hearts; at level 2 the hearts give way first. Once
        // the level fits, the second call changes nothing.
        lower(3, SPADES, 13);
        lower(3, HEARTS, 13);
        chooseLevel(3);
    }
    if (searching()) {
        // The suit tried first may use up the places the other needs. With two clubs, two diamonds
        // and three places only the first fits, so the draw decides which suit is emptied.
        if (RandomInt(2) == 0) {
            tryVoidSuit(CLUBS);
            tryVoidSuit(DIAMONDS);
        } else {
            tryVoidSuit(DIAMONDS);
            tryVoidSuit(CLUBS);
        }
    }
    if (searching()) {
        lower(2, HEARTS, 12);
        lower(2, SPADES, 12);
        chooseLevel(2);
    }
    if (searching()) {
        int atOne = countPriority(1);
        // Random cards leave the level until the rest fits: with two cards chosen and four at
        // level 1, three are set to 11 and one remains. Should the cap end the loop early,
        // chooseLevel still stops at three cards.
        for (int draws = 0; atOne + choice.count > HEARTS_PASS_COUNT && draws < 100000; draws++) {
            const int slot = RandomInt(HEARTS_HAND_SIZE);
            if (hand[slot] != EMPTY_CARD && priority[slot] == 1 && !choice.Has(slot)) {
                priority[slot] = 11;
                atOne--;
            }
        }
        chooseLevel(1);
    }
    if (searching()) {
        // The random fill.
        auto hasZero = [&](int suit) {
            for (int i = 0; i < HEARTS_HAND_SIZE; i++)
                if (hand[i] != EMPTY_CARD && priority[i] == 0 && !choice.Has(i) &&
                    (suit == ANY_SUIT || GetSuit(hand[i]) == suit))
                    return true;
            return false;
        };
        // The suit the fill draws from first, or -1 for either minor suit. Clubs come before
        // diamonds, and diamonds headed by the jack or better are not preferred while the bonus
        // counts.
        int preferred = -1;
        if (hasZero(CLUBS))
            preferred = CLUBS;
        else if (hasZero(DIAMONDS) && !(Bonus() && highestDiamond >= JACK))
            preferred = DIAMONDS;
        // The draws end with probability 1; the cap only keeps a broken hand from hanging the game.
        for (int draws = 0; !choice.Full() && draws < 100000; draws++) {
            const int slot = RandomInt(HEARTS_HAND_SIZE);
            const CardCode card = hand[slot];
            if (card == EMPTY_CARD) {
                AI_ASSERT("false");
                continue;
            }
            const int suit = GetSuit(card);
            if (priority[slot] == 0 && !choice.Has(slot) && suit != SPADES && suit != HEARTS &&
                !KeepDiamond(card, highestDiamond)) {
                // A suitable card of the other minor suit is passed over unchanged, so it can
                // still be drawn once the preference is dropped.
                if (preferred == -1 || suit == preferred) {
                    priority[slot] = 10;
                    choice.Choose(slot);
                }
                continue;
            }
            // Reached when the drawn card is unsuitable or already chosen. A preference whose suit
            // has run out is dropped here; otherwise the other minor suit could not be chosen.
            if (preferred != -1 && !hasZero(preferred)) preferred = -1;
            // Takes a drawn spade, heart or kept diamond out of the zero cards. When no zero is
            // left, the remaining places are drawn from the whole hand, whatever the priorities.
            if (priority[slot] < 10) priority[slot] += 10;
            if (!hasZero(ANY_SUIT)) {
                // Capped like the draws above; the fill after the loop takes the rest in order.
                for (int picks = 0; !choice.Full() && picks < 100000; picks++) {
                    const int any = RandomInt(HEARTS_HAND_SIZE);
                    if (hand[any] != EMPTY_CARD) choice.Choose(any);
                }
            }
        }
        for (int i = 0; i < HEARTS_HAND_SIZE && !choice.Full(); i++)
            if (hand[i] != EMPTY_CARD) choice.Choose(i);
    }

    const int a = choice.slots[0], b = choice.slots[1], c = choice.slots[2];
    if (!tooShort && (a == -1 || b == -1 || c == -1)) AI_ASSERT("card1 != -1 && card2 != -1 && card3 != -1");
    if (a == b || a == c || b == c) AI_ASSERT("card1 != card2 && card1 != card3 && card2 != card3");
    for (int i = 0; i < HEARTS_PASS_COUNT; i++)
        cards[i] = choice.slots[i] >= 0 ? hand[choice.slots[i]] : EMPTY_CARD;
    // What follows only builds the log text; the cards are already set.
    if (!DebugLogIsOn()) return;
    char text[HEARTS_PASS_COUNT][CARD_TEXT_SIZE] = {};
    for (int i = 0; i < HEARTS_PASS_COUNT; i++)
        GetCardText(text[i], GetRank(cards[i]), GetSuit(cards[i]), false);
    DebugLog("Player %d passed %s, %s and %s\n", m_nSeat, text[0], text[1], text[2]);
}

#undef AI_ASSERT
