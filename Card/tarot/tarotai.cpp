// The Tarot computer player's view of the table: roles, partners, the led suit, the start hand,
// live and dead cards, void beliefs with the skill's errors, and the hand's strength classes.
#include "Card/tarot/tarotai.h"

#include <algorithm>
#include <bit>

#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"

#define TAROT_AI_ASSERT(text) Assert(text, "tarotai", __LINE__)

namespace tarot_ai {

// Card indexes (0 to 77) as bits of two words.
bool HasIndex(const uint64_t bits[2], int index) {
    // Index 70, for example, is bit 6 of word 1. The sign test comes first because a negative
    // index must never reach the array or the shift.
    return index >= 0 && (bits[index >> 6] >> (index & 63) & 1) != 0;
}

// The bits set among the `count` indexes from `first`.
int CountIndexes(const uint64_t bits[2], int first, int count) {
    int n = 0;
    for (int w = 0; w < 2; w++) {
        // The range is clipped to each word. With first 56 and count 22, word 0 gives bits 56 to
        // 63 and word 1 gives bits 0 to 13, 8 + 14 = 22 in all.
        const int low = std::max(first - 64 * w, 0), high = std::min(first + count - 64 * w, 64);
        if (low >= high) continue;
        // A full word has its own case because shifting a 64-bit value by 64 is undefined.
        const uint64_t mask = (high - low == 64 ? ~uint64_t{0} : (uint64_t{1} << (high - low)) - 1) << low;
        n += std::popcount(bits[w] & mask);
    }
    return n;
}

}  // namespace tarot_ai

// Rebuilds the cached picture for one decision, and the order matters: the hand and known voids
// come first, then the held and gone cards, then the void beliefs, and last the values that rest
// on live counts. The other methods read these caches, so they are valid only after this call and
// only until the table changes.
void TarotAICore::SetUp(int seat, int skill) {
    if (!TarotState::IsSeat(seat)) {
        TAROT_AI_ASSERT("false");
        seat = 0;
    }
    m_view = &m_aViews[seat];
    const TarotSeatView& view = *m_view;
    m_nMe = seat;
    // The skill comes first: the void beliefs below are made at this decision's level.
    m_nSkill = skill;
    m_nRole = view.GetRole(seat);
    m_nLeader = view.GetLeader();
    m_nTaker = view.GetTaker();
    m_nTakerCardPlayed = m_nTaker == -1 ? EMPTY_CARD : view.GetPlayerCardPlayed(m_nTaker);
    // A taker keeps its own seat in both partner fields. A defender gets the two other defenders,
    // in playing order from its own seat.
    m_nPartner1 = m_nPartner2 = seat;
    if (m_nTaker != seat) {
        bool first = true;
        for (int other = TarotState::GetNextSeat(seat); other != seat;
             other = TarotState::GetNextSeat(other)) {
            if (other == m_nTaker) continue;
            if (first)
                m_nPartner1 = other;
            else
                m_nPartner2 = other;
            first = false;
        }
    }
    // The led suit stays 0 when this seat leads or nothing has been led. After a led Excuse the
    // next seat's card sets the suit, and until that card falls the suit is TAROT_EXCUSE.
    m_nLedSuit = 0;
    m_nLedSuitTricks = 0;
    const CardCode led = view.GetPlayerCardPlayed(m_nLeader);
    if (m_nLeader != seat && led != EMPTY_CARD) {
        m_nLedSuit = GetSuit(led);
        if (m_nLedSuit == TAROT_EXCUSE) {
            const CardCode next = view.GetPlayerCardPlayed(TarotState::GetNextSeat(m_nLeader));
            m_nLedSuit = next == EMPTY_CARD ? TAROT_EXCUSE : GetSuit(next);
        }
        m_nLedSuitTricks = CountTricksLedInSuit(m_nLedSuit);
    }
    m_pHand = view.GetHand();
    // Until this flag is set, IsLegal asks the view, so answers kept from an earlier decision are
    // not reused. The -1 below likewise makes WouldWinTrick count the leader's side's tricks
    // afresh.
    m_bLegalKnown = false;
    m_nLeaderRoleTricks = -1;
    // CountTarotCardsOfSuit for every suit in one pass.
    for (int& count : m_anSuitCount) count = 0;
    for (int i = 0; i < TAROT_HAND_SLOTS && m_pHand[i] != EMPTY_CARD; i++) {
        const int suit = GetSuit(m_pHand[i]), rank = GetRank(m_pHand[i]);
        // The suit test keeps the write inside the table.
        if (suit >= 1 && suit <= TAROT_EXCUSE && rank >= 1 && rank <= 21) m_anSuitCount[suit]++;
    }
    uint8_t voids[TAROT_NUM_PLAYERS];
    // This seat's own entry is set to zero, so IsVoid judges its own suits from the cards in hand.
    view.GetKnownVoids(voids);
    for (int other = 0; other < TAROT_NUM_PLAYERS; other++)
        m_anKnownVoids[other] = other != seat ? voids[other] : 0;
    MarkGoneCards();
    ClearCards(m_aStartHand, TAROT_HAND_SLOTS);
    int n = 0;
    // The start hand is put together again from this seat's cards in the finished tricks, its card
    // on the table and the cards it still holds. Its discards are not included;
    // GetKnownCountOfSuit adds those.
    for (int trick = 1; trick < view.GetTrickNumber() && trick <= TAROT_NUM_TRICKS; trick++) {
        const CardCode card = view.GetTrick(trick).m_awCards[seat];
        if (card != EMPTY_CARD && n < TAROT_HAND_SLOTS) m_aStartHand[n++] = card;
    }
    const CardCode played = view.GetPlayerCardPlayed(seat);
    if (played != EMPTY_CARD && n < TAROT_HAND_SLOTS) m_aStartHand[n++] = played;
    for (int i = 0; i < TAROT_HAND_SLOTS && m_pHand[i] != EMPTY_CARD && n < TAROT_HAND_SLOTS; i++)
        m_aStartHand[n++] = m_pHand[i];
    m_nBouts = CountBouts(m_pHand, TAROT_HAND_SLOTS);
    m_nTrumps = CountMyCardsOfSuit(TAROT_TRUMPS);
    m_nStartTrumps = CountTarotCardsOfSuit(m_aStartHand, TAROT_HAND_SLOTS, TAROT_TRUMPS);
    m_bPetitOnTable = false;
    for (int s = 0; s < TAROT_NUM_PLAYERS; s++)
        if (view.GetPlayerCardPlayed(s) == m_nPetit) m_bPetitOnTable = true;
    // IsCardLive and CountLiveCardsExact read these counts, so they must not carry over from the
    // last decision.
    for (int& count : m_anVoidOthers) count = 0;
    // IsVoid may answer at random at the lower skills. Counting its answers once here fixes the
    // belief, so that live-card questions agree with each other through the whole decision.
    for (int suit = 1; suit <= TAROT_EXCUSE; suit++)
        for (int other = 0; other < TAROT_NUM_PLAYERS; other++)
            if (other != seat && IsVoid(other, suit)) m_anVoidOthers[suit]++;
    m_nOutsideTrumps = CountLiveCards(TAROT_TRUMPS) - m_anSuitCount[TAROT_TRUMPS];
    // This comes last on purpose: the void beliefs above keep the skill passed in, while later
    // judgements made beside a human partner use 3.
    if (HasHumanPartner()) m_nSkill = 3;
}

bool TarotAICore::HasHumanPartner() const {
    // The role test is needed because a taker's partner fields hold its own seat.
    if (m_nRole != TAROT_ROLE_DEFENSE) return false;
    return m_view->IsSeatHuman(m_nPartner1) || m_view->IsSeatHuman(m_nPartner2);
}

// Returns 0 or 1 when the skill calls for a coin toss, and -1 when the caller should judge
// properly. A beginner always tosses, an intermediate only on a draw of 0 from RandomInt(4).
int TarotAICore::RandomJudgement() const {
    if (IsBeginner() || (IsIntermediate() && RandomInt(4) == 0)) return RandomInt(2) != 0 ? 1 : 0;
    return -1;
}

// Blurs a true count by skill: a beginner may be off by up to two, an intermediate by up to one,
// and other skills get the count unchanged. Repeated calls can differ, so keep the result if a
// stable number is needed.
int TarotAICore::CountError(int count) const {
    if (IsBeginner()) {
        if (RandomInt(2) == 0) count += RandomInt(5) - 2;
    } else if (IsIntermediate()) {
        if (RandomInt(4) == 0) count += RandomInt(3) - 1;
    }
    // A count of 1 shifted by -2 would be negative, so it becomes 0.
    return std::max(count, 0);
}

// The random answer comes before any knowledge, so a beginner may miss even a shown void, and an
// intermediate may do so from the second trick on. Two calls with the same arguments can disagree.
bool TarotAICore::IsVoid(int seat, int suit) {
    if (IsBeginner() || (IsIntermediate() && m_view->GetTrickNumber() >= 2 && RandomInt(4) == 0))
        return RandomInt(2) != 0;
    if (IsKnownVoid(seat, suit)) return true;
    if (seat == m_nMe) return CountMyCardsOfSuit(suit) == 0;
    // If every live card of the suit is in this hand, no other seat can have one.
    return CountLiveCards(suit) - CountMyCardsOfSuit(suit) <= 0;
}

// The hand.

int TarotAICore::CountBouts(const CardCode* cards, int count) {
    int bouts = 0;
    // Hands are packed from the first slot, so the first empty slot ends the scan.
    for (int i = 0; i < count && cards[i] != EMPTY_CARD; i++)
        if (TarotState::IsBout(cards[i])) bouts++;
    return bouts;
}

bool TarotAICore::HoldsCard(int rank, int suit) const {
    return HoldsCardCode(MakeCard(rank, suit));
}

bool TarotAICore::HoldsCardCode(CardCode card) const {
    // Reads the bits set by MarkGoneCards rather than the hand. A card with no valid index counts
    // as not held.
    return tarot_ai::HasIndex(m_anHeld, TarotState::GetCardIndex(card));
}

int TarotAICore::CountMyCardsOfSuit(int suit) const {
    if (suit >= 1 && suit <= TAROT_EXCUSE) return m_anSuitCount[suit];
    return CountTarotCardsOfSuit(m_pHand, TAROT_HAND_SLOTS, suit);
}

bool TarotAICore::IsKnownVoid(int seat, int suit) const {
    if (!TarotState::IsSeat(seat) || suit < 1 || suit > TAROT_EXCUSE) return false;
    // Bit number `suit` of the seat's entry is the flag, so suit 3 is tested with the value 8.
    return (m_anKnownVoids[seat] >> suit & 1) != 0;
}

int TarotAICore::CountMyCardsInRange(int suit, int low, int high) const {
    return CountCardsInRange(m_pHand, TAROT_HAND_SLOTS, suit, low, high);
}

// n counts from 1: with ranks 3, 7 and 12 held, n = 2 gives the 7. Asking for more cards than are
// held gives EMPTY_CARD.
CardCode TarotAICore::GetMyNthLowestCardOfSuit(int n, int suit) const {
    for (int rank = 1, seen = 0; rank <= TopRank(suit); rank++)
        if (HoldsCard(rank, suit) && ++seen == n) return MakeCard(rank, suit);
    return EMPTY_CARD;
}

CardCode TarotAICore::GetMyNthHighestCardOfSuit(int n, int suit) const {
    for (int rank = TopRank(suit), seen = 0; rank >= 1; rank--)
        if (HoldsCard(rank, suit) && ++seen == n) return MakeCard(rank, suit);
    return EMPTY_CARD;
}

CardCode TarotAICore::GetMyLowestCardOfSuit(int suit) const {
    const CardCode low = GetMyNthLowestCardOfSuit(1, suit);
    // The Petit is returned only when it is the sole trump. With trumps 1 and 8 held, the answer
    // is the 8.
    if (low == m_nPetit && CountMyCardsOfSuit(TAROT_TRUMPS) > 1) return GetMyNthLowestCardOfSuit(2, suit);
    return low;
}

CardCode TarotAICore::GetNthLowestTrump(int n) const {
    // Starting at rank 2 leaves trump 1 out altogether, so a hand with no other trump gives
    // EMPTY_CARD, unlike GetMyLowestCardOfSuit.
    for (int rank = 2, seen = 0; rank <= 21; rank++)
        if (HoldsCard(rank, TAROT_TRUMPS) && ++seen == n) return MakeCard(rank, TAROT_TRUMPS);
    return EMPTY_CARD;
}

bool TarotAICore::CanWinTrick() const {
    // A seat about to lead is taken as able to win.
    if (!m_view->IsTrickStarted()) return true;
    for (int i = 0; i < TAROT_HAND_SLOTS && m_pHand[i] != EMPTY_CARD; i++) {
        int reason = 0;
        if (IsLegal(m_pHand[i], &reason) && WouldWinTrick(m_pHand[i])) return true;
    }
    return false;
}

bool TarotAICore::IsLegal(CardCode card, int* reason) const {
    const int index = TarotState::GetCardIndex(card);
    // The stored answers cover held cards only, so any other card goes to the view. Passing the
    // HasIndex test also proves the index is not negative before it is used below.
    if (!m_bLegalKnown || !tarot_ai::HasIndex(m_anHeld, index)) return m_view->IsLegalPlay(card, reason);
    *reason = m_anLegalReason[index];
    return m_abLegal[index];
}

bool TarotAICore::WouldWinTrick(CardCode card) const {
    if (card == EMPTY_CARD) return false;
    if (!m_view->IsTrickStarted()) return true;
    // The leader's side's tricks stay as they are through the decision.
    if (m_nLeaderRoleTricks < 0)
        m_nLeaderRoleTricks = m_view->CountTricksWonByRole(m_view->GetRole(m_nLeader));
    return m_view->WouldWinTrick(card, m_nLeaderRoleTricks);
}

int TarotAICore::GetTrickPoints() const {
    int points = 0;
    for (int s = 0; s < TAROT_NUM_PLAYERS; s++) {
        const CardCode card = m_view->GetPlayerCardPlayed(s);
        // The Excuse counts as a flat 5 here, whatever GetCardValue gives for it.
        if (card != EMPTY_CARD) points += card == m_nExcuse ? 5 : TarotState::GetCardValue(card);
    }
    return points;
}

// Looks through the finished tricks and then the table, since the current trick is not covered by
// the first loop. The result is -1 for a card nobody has played.
int TarotAICore::WhoPlayedCard(CardCode card) const {
    for (int trick = 1; trick < m_view->GetTrickNumber() && trick <= TAROT_NUM_TRICKS; trick++)
        for (int s = 0; s < TAROT_NUM_PLAYERS; s++)
            if (m_view->GetTrick(trick).m_awCards[s] == card) return s;
    for (int s = 0; s < TAROT_NUM_PLAYERS; s++)
        if (m_view->GetPlayerCardPlayed(s) == card) return s;
    return -1;
}

int TarotAICore::GetPositionInTrick() const {
    int position = 1;
    // This seat's own card is left out, so the answer does not change when it plays: with two
    // others down it is third either way.
    for (int s = 0; s < TAROT_NUM_PLAYERS; s++)
        if (s != m_nMe && m_view->GetPlayerCardPlayed(s) != EMPTY_CARD) position++;
    return position;
}

// The taker itself is 0, the next seat to play is 1, and so on; -1 means there is no taker.
int TarotAICore::GetSeatsAfterTaker(int seat) const {
    if (m_nTaker == -1) return -1;
    int other = m_nTaker;
    for (int n = 0; n < TAROT_NUM_PLAYERS; n++, other = TarotState::GetNextSeat(other))
        if (other == seat) return n;
    return -1;
}

// Live cards.

bool TarotAICore::IsCardLive(CardCode card) const {
    const int index = TarotState::GetCardIndex(card);
    if (index < 0) return false;
    if (tarot_ai::HasIndex(m_anHeld, index)) return true;
    if (tarot_ai::HasIndex(m_anGone, index)) return false;
    // An unseen card is live while at least one of the three other seats may still have the suit.
    // Once all three are believed void, it is taken to be out of play.
    return m_anVoidOthers[GetSuit(card)] < 3;
}

// The cards the seat knows are out of play: its own discards or the trumps shown in the chien,
// the cards of the tricks done and those on the table.
void TarotAICore::MarkGoneCards() {
    // Gathered in scalars, not stored into an array card by card.
    uint64_t held0 = 0, held1 = 0, gone0 = 0, gone1 = 0;
    const auto add = [](uint64_t& low, uint64_t& high, CardCode card) {
        const int index = TarotState::GetCardIndex(card);
        // Cards without an index are dropped here, so callers can pass empty slots unchecked.
        if (index >= 0) (index < 64 ? low : high) |= uint64_t{1} << (index & 63);
    };
    const CardCode* hand = m_pHand;
    for (int i = 0; i < TAROT_HAND_SLOTS && hand[i] != EMPTY_CARD; i++) add(held0, held1, hand[i]);
    const auto mark = [&](CardCode card) { add(gone0, gone1, card); };
    const TarotSeatView& view = *m_view;
    // The trick in progress is left out here because its cards are read from the table just below.
    for (int trick = 1, last = view.GetTrickNumber(); trick < last && trick <= TAROT_NUM_TRICKS; trick++)
        for (CardCode card : view.GetTrick(trick).m_awCards) mark(card);
    for (int s = 0; s < TAROT_NUM_PLAYERS; s++) mark(view.GetPlayerCardPlayed(s));
    CardCode chien[TAROT_CHIEN_SIZE];
    view.GetKnownChien(chien);
    for (CardCode card : chien) mark(card);
    m_anHeld[0] = held0;
    m_anHeld[1] = held1;
    m_anGone[0] = gone0;
    m_anGone[1] = gone1;
    // By suit: the cards held, and those neither held nor gone, which are live while fewer than
    // three other seats are void (IsCardLive).
    const uint64_t unseen[2] = {~(m_anHeld[0] | m_anGone[0]), ~(m_anHeld[1] | m_anGone[1])};
    // Counting by range needs the ranks of a suit to have consecutive indexes. The complement also
    // sets the unused bits above index 77, but each range ends at the suit's top rank and leaves
    // them out.
    for (int suit = 1; suit <= TAROT_EXCUSE; suit++) {
        const int first = TarotState::GetCardIndex(MakeCard(1, suit));
        m_anHeldOfSuit[suit] = tarot_ai::CountIndexes(m_anHeld, first, TopRank(suit));
        m_anUnseenOfSuit[suit] = tarot_ai::CountIndexes(unseen, first, TopRank(suit));
    }
}

// Ranks this seat's own cards together with the others' live ones. If the 14 of a suit is gone and
// the 13 is live, n = 1 gives the 13. The result is EMPTY_CARD when fewer than n cards are live.
CardCode TarotAICore::GetNthHighestLiveCard(int n, int suit) const {
    if (n <= 0 || n > 21) {
        TAROT_AI_ASSERT("n > 0 && n <= TR_TWENTYONE");
        return EMPTY_CARD;
    }
    for (int rank = TopRank(suit), seen = 0; rank >= 1; rank--) {
        const CardCode card = MakeCard(rank, suit);
        if (IsCardLive(card) && ++seen == n) return card;
    }
    return EMPTY_CARD;
}

bool TarotAICore::HoldsNthHighestLive(int n, int suit) const {
    // An n out of range is simply false here, without the assertion GetNthHighestLiveCard would
    // raise.
    if (n <= 0 || n > 21) return false;
    return HoldsCardCode(GetNthHighestLiveCard(n, suit));
}

// Gives 1 when this seat has the best live card; with 14, 12 and 11 live and the 12 as its
// highest, it gives 2. The seat must hold a card of the suit, or the assertion fires and 21 comes
// back.
int TarotAICore::GetMyTopLivePosition(int suit) const {
    for (int n = 1; n <= 21; n++) {
        const CardCode card = GetNthHighestLiveCard(n, suit);
        if (card == EMPTY_CARD) break;
        if (HoldsCardCode(card)) return n;
    }
    TAROT_AI_ASSERT("false");
    return 21;
}

// The card must be live. For one that is not, the assertion fires and the result is 21, which
// GetSequenceBottom has to allow for.
int TarotAICore::GetLivePosition(CardCode card) const {
    for (int n = 1; n <= 21; n++) {
        const CardCode live = GetNthHighestLiveCard(n, GetSuit(card));
        if (live == EMPTY_CARD) break;
        if (live == card) return n;
    }
    TAROT_AI_ASSERT("false");
    return 21;
}

// a counts down this seat's own cards and b counts down all live cards of the suit. Without the
// empty test, two missing cards would compare as equal.
bool TarotAICore::IsMyNthHighestLiveMth(int a, int b, int suit) const {
    const CardCode mine = GetMyNthHighestCardOfSuit(a, suit);
    return mine != EMPTY_CARD && b >= 1 && b <= 21 && GetNthHighestLiveCard(b, suit) == mine;
}

// Adds no counting error of its own, but still follows the void beliefs: with 2 held and 5 unseen
// it gives 7, or 2 once all three other seats are believed void.
int TarotAICore::CountLiveCardsExact(int suit) const {
    if (suit >= 1 && suit <= TAROT_EXCUSE)
        return m_anHeldOfSuit[suit] + (m_anVoidOthers[suit] < 3 ? m_anUnseenOfSuit[suit] : 0);
    int live = 0;
    for (int rank = 1; rank <= TopRank(suit); rank++)
        if (IsCardLive(MakeCard(rank, suit))) live++;
    return live;
}

// Counts the unbroken run of this seat's cards from the top of the live ones. With 14, 13, 12 and
// 10 live and 14, 13 and 10 held, the run is 2, since the 12 is elsewhere.
int TarotAICore::CountMasters(int suit) const {
    int n = 0;
    while (n < 21) {
        const CardCode mine = GetMyNthHighestCardOfSuit(n + 1, suit);
        if (mine == EMPTY_CARD || GetNthHighestLiveCard(n + 1, suit) != mine) break;
        n++;
    }
    // The skill error can raise the count, so it is capped at the number of cards held in the
    // suit.
    return std::min(CountError(n), m_anSuitCount[suit]);
}

// Finds the lowest card equal in strength to the given one, by stepping down while the next live
// card is also held. With 14, 12, 11 and 9 live and 12 and 11 held, the 12 leads to the 11.
CardCode TarotAICore::GetSequenceBottom(CardCode card) const {
    if (card == EMPTY_CARD) return card;
    int position = GetLivePosition(card);
    while (position < 21 && HoldsNthHighestLive(position + 1, GetSuit(card))) position++;
    CardCode bottom = GetNthHighestLiveCard(position, GetSuit(card));
    // Covers a card that is not live: its position comes back as 21, where there may be no live
    // card, so the card itself is returned.
    if (bottom == EMPTY_CARD) bottom = card;
    // The Petit is not offered as the cheap end of a run while another trump can take its place.
    if (bottom == m_nPetit && CountMyCardsOfSuit(TAROT_TRUMPS) > 1)
        bottom = GetMyNthLowestCardOfSuit(2, TAROT_TRUMPS);
    return bottom;
}

int TarotAICore::GetKnownCountOfSuit(int suit) const {
    int count = CountTarotCardsOfSuit(m_aStartHand, TAROT_HAND_SLOTS, suit);
    // Adding the discards gives back the suit's length before they were laid away. The pointer may
    // be null, and then only the start hand counts.
    if (const CardCode* discards = m_view->GetOwnDiscards())
        count += CountTarotCardsOfSuit(discards, TAROT_CHIEN_SIZE, suit);
    return CountError(count);
}

bool TarotAICore::IsKingFromChien(int suit) const {
    if (suit < CLUBS || suit > SPADES) return false;
    const CardCode roi = MakeCard(14, suit);
    // A card in this seat's own hand is live too, so the answer can be true for a king it holds
    // itself.
    return IsCardLive(roi) && m_view->WasInShownChien(roi);
}

// Other seats.

int TarotAICore::EffectiveLedSuit(const TarotTrick& trick, int* leader) const {
    *leader = trick.m_nLeader;
    if (trick.m_nLeader < 0) return 0;
    const CardCode led = trick.m_awCards[trick.m_nLeader];
    if (GetSuit(led) != TAROT_EXCUSE) return GetSuit(led);
    const CardCode next = trick.m_awCards[TarotState::GetNextSeat(trick.m_nLeader)];
    return next == EMPTY_CARD ? TAROT_EXCUSE : GetSuit(next);
}

int TarotAICore::CountCardsOfSuitPlayed(int seat, int suit) const {
    int count = 0;
    for (int trick = 1; trick < m_view->GetTrickNumber() && trick <= TAROT_NUM_TRICKS; trick++)
        if (GetSuit(m_view->GetTrick(trick).m_awCards[seat]) == suit) count++;
    const CardCode now = m_view->GetPlayerCardPlayed(seat);
    if (now != EMPTY_CARD && GetSuit(now) == suit) count++;
    // The error is drawn anew on each call, so two calls for the same seat and suit may differ.
    return CountError(count);
}

// Goes by the suit of the card itself, so a led Excuse counts as a lead of TAROT_EXCUSE and not of
// the suit that followed it.
int TarotAICore::CountSuitLeads(int seat, int suit) const {
    int count = 0;
    for (int trick = 1; trick < m_view->GetTrickNumber() && trick <= TAROT_NUM_TRICKS; trick++) {
        const TarotTrick& t = m_view->GetTrick(trick);
        if (t.m_nLeader == seat && GetSuit(t.m_awCards[seat]) == suit) count++;
    }
    const CardCode now = m_view->GetPlayerCardPlayed(seat);
    if (seat == m_nLeader && now != EMPTY_CARD && GetSuit(now) == suit) count++;
    return CountError(count);
}

// Unlike CountSuitLeads, this covers finished tricks only and carries no skill error.
bool TarotAICore::HasLedSuit(int seat, int suit) const {
    for (int trick = 1; trick < m_view->GetTrickNumber() && trick <= TAROT_NUM_TRICKS; trick++) {
        const TarotTrick& t = m_view->GetTrick(trick);
        if (t.m_nLeader == seat && GetSuit(t.m_awCards[seat]) == suit) return true;
    }
    return false;
}

int TarotAICore::CountTricksLedInSuit(int suit) const {
    int count = 0;
    for (int trick = 1; trick < m_view->GetTrickNumber() && trick <= TAROT_NUM_TRICKS; trick++) {
        int leader = 0;
        // A trick opened with the Excuse is credited to the suit of the second card. The trick in
        // progress is not counted.
        if (EffectiveLedSuit(m_view->GetTrick(trick), &leader) == suit) count++;
    }
    return count;
}

int TarotAICore::GetLongestSuitPlayed(int seat) const {
    int longest = 0;
    for (int suit = CLUBS; suit <= SPADES; suit++)
        longest = std::max(longest, CountCardsOfSuitPlayed(seat, suit));
    return longest;
}

// Hand classes.

int TarotAICore::GetTrumpClass(const CardCode* cards, int count) const {
    if ((IsBeginner() && RandomInt(2) == 0) || (IsIntermediate() && RandomInt(4) == 0)) {
        const int r = RandomInt(3);
        return r == 0 ? 0 : r == 1 ? 2 : 1;
    }
    const int trumps = CountTarotCardsOfSuit(cards, count, TAROT_TRUMPS);
    const bool excuse = HasCard(cards, count, m_nExcuse);
    if (trumps > 8 ||
        (trumps == 8 && (excuse || (CountCardsInRange(cards, count, TAROT_TRUMPS, 19, 21) >= 1 &&
                                    CountCardsInRange(cards, count, TAROT_TRUMPS, 14, 21) > 3))))
        return 0;
    return HasCard(cards, count, m_nPetit) ? 2 : 1;
}

// Here a higher class is stronger. Trumps 21, 18, 16, 14 and 13 give 2; 20, 15 and 14 alone give
// 1. It reads the start hand, so the class does not fall as trumps are played.
int TarotAICore::GetTopTrumpClass() const {
    if ((IsBeginner() && RandomInt(2) == 0) || (IsIntermediate() && RandomInt(4) == 0)) return RandomInt(3);
    const CardCode* cards = m_aStartHand;
    if (CountCardsInRange(cards, TAROT_HAND_SLOTS, TAROT_TRUMPS, 18, 21) >= 2 &&
        CountCardsInRange(cards, TAROT_HAND_SLOTS, TAROT_TRUMPS, 13, 21) >= 5)
        return 2;
    if (CountCardsInRange(cards, TAROT_HAND_SLOTS, TAROT_TRUMPS, 19, 21) >= 1 &&
        CountCardsInRange(cards, TAROT_HAND_SLOTS, TAROT_TRUMPS, 14, 21) >= 3)
        return 1;
    return 0;
}

bool TarotAICore::CanPlayLongTrumps() const {
    const int random = RandomJudgement();
    if (random >= 0) return random != 0;
    const int c = GetTopTrumpClass();
    const bool e = HasCard(m_aStartHand, TAROT_HAND_SLOTS, m_nExcuse);
    int h = 0;
    // Each suit adds only its best match, so the total runs from 0 to 80. A queen without the king
    // counts only in a suit of more than two known cards, discards included.
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        const bool roi = HasCard(m_aStartHand, TAROT_HAND_SLOTS, 14, suit);
        const bool dame = HasCard(m_aStartHand, TAROT_HAND_SLOTS, 13, suit);
        const bool cavalier = HasCard(m_aStartHand, TAROT_HAND_SLOTS, 12, suit);
        if (roi && dame)
            h += 20;
        else if (roi && cavalier)
            h += 15;
        else if (roi)
            h += 10;
        else if (dame && GetKnownCountOfSuit(suit) > 2)
            h += 5;
    }
    const int t = m_nStartTrumps;
    // With the Petit, ten trumps are enough, and eight pass with side strength 40, such as king
    // and queen in two suits. Nine need strength 30, the Excuse or a top class of at least 1.
    if (HasCard(m_aStartHand, TAROT_HAND_SLOTS, m_nPetit))
        return t >= 10 || (t >= 8 && h >= 40) || (t >= 9 && h >= 30) || (t == 9 && !(!e && c < 1)) ||
               (t == 8 && ((e && c >= 1) || c == 2));
    // Without the Petit the bar is higher: eleven trumps are enough, while ten also need a top
    // class of at least 1 and strength 10, which one bare king gives.
    return t >= 11 || (t == 10 && c >= 1 && h >= 10) || (t == 9 && c >= 1 && h >= 20) ||
           (t == 8 && h >= 25 && ((e && c >= 1) || c == 2));
}

// Returns the index of the single highest value above the floor, or -1 for a tie or when nothing
// exceeds the floor. It changes the array: 3, 7, 7 with floor 0 becomes 0, 7, 7 and gives -1, so a
// caller can tell the tied entries from the rest.
int TarotAICore::PickUniqueMaximum(int* values, int first, int last, int floor) {
    int best = floor;
    for (int i = first; i <= last; i++)
        if (values[i] > best) best = values[i];
    // This exit comes before any write, so the array is left as it was.
    if (best == floor) return -1;
    int index = -1;
    int count = 0;
    for (int i = first; i <= last; i++) {
        if (values[i] == best) {
            index = i;
            count++;
        } else {
            values[i] = floor;
        }
    }
    return count == 1 ? index : -1;
}

#undef TAROT_AI_ASSERT
