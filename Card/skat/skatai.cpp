// The computer player's hand evaluation and the decisions before the first card: the bid, the
// Schieberamsch grand, hand or pick-up, the contract, the announcement and resigning.
#include "Card/skat/skatai.h"

#include "Card/skat/skatstate.h"
#include "kivlib/platform/kivassert.h"

namespace skat_ai {

// The order settles ties: loops that replace their best only on a greater value keep the earlier
// suit.
constexpr int kSuits[4] = {CLUBS, DIAMONDS, HEARTS, SPADES};

// Extras bits: hand, Schneider, Schneider announced, Schwarz, Schwarz announced, open.
constexpr int kExtraHand = 1;
// Two bits, reached and announced, so CountBits adds two steps for it.
constexpr int kExtraSchneider = 2 | 4;
constexpr int kExtraSchwarz = 8 | 16;
constexpr int kExtraOpen = 32;

// Each bit set is one step of the game's multiplier: Hand with Schneider is 1 | 2 | 4 and gives 3.
int CountBits(int extras) {
    int n = 0;
    for (int bit = 0; bit < 6; bit++) n += (extras >> bit) & 1;
    return n;
}

}  // namespace skat_ai

// Loads what the other methods read, so each decision starts with it. Only a pointer to the state
// is kept, so the state must outlive the questions that follow.
void SkatAICore::Serve(const SkatState& s, int seat, int skill) {
    m_pState = &s;
    m_nSeat = seat;
    m_nSkill = skill;
    // What the decision asks again and again, read once.
    const bool live = s.GetGameStage() > SKAT_GS_CHOOSE_CONTRACT || s.GetRamschStage() != RAMSCH_GS_NONE;
    // Until the contract stands this is -1, which equals no suit, so during the bidding
    // IsCurrentTrump is false and the jacks are not added to a suit's count.
    m_nLiveTrump = live ? SkatState::GetTrumpSuit(s.GetContract()) : -1;
    m_bRamschOn = s.GetRamschVersion() != SKATR_NONE;
    // The skat a seat may know: the declarer's who took it, the Schieberamsch holder's.
    if (s.GetContract() == SKATCT_RAMSCH)
        m_bKnowsSkat = s.GetRamschVersion() == SKATR_SCHIEBERAMSCH && s.GetGameStage() >= SKAT_GS_PLAYING &&
                       s.GetRamschStage() > RAMSCH_GS_EXCHANGE_SKAT && s.GetSchieberamschSkatHolder() == seat;
    else
        m_bKnowsSkat = seat == s.GetDeclarer() && !s.IsHandGame();
    // Filled whichever seat asks; m_bKnowsSkat tells whether that seat may use it, and must be
    // tested before these cards are.
    s.GetSkat(&m_knownSkat[0], &m_knownSkat[1]);
    // The cards played, as HasCardBeenPlayed reads them: each seat's up to its first gap.
    m_playedBits = m_trickBits = 0;
    const SkatStateRecord& r = s.Live();
    const int current = s.GetTrickNumber();
    for (const SkatPlayerRecord& p : r.m_players) {
        for (CardCode played : p.m_playedCard) {
            if (played == EMPTY_CARD) break;
            const int bit = CardBit(played);
            if (bit >= 0) m_playedBits |= 1u << bit;
        }
        // Trick numbers start at 1 and the array at 0. Outside the tricks of a hand there is no
        // current card, and -1 keeps it out of the shift.
        const int bit = InRange(current, 1, SKAT_NUM_TRICKS) ? CardBit(p.m_playedCard[current - 1]) : -1;
        if (bit >= 0) m_trickBits |= 1u << bit;
    }
    // Starts from all cards not played. The seat's own hand stays in; only a skat it knows is
    // taken out below.
    m_leftBits = ~m_playedBits;
    for (CardCode card : m_knownSkat) {
        const int bit = m_bKnowsSkat ? CardBit(card) : -1;
        if (bit >= 0) m_leftBits &= ~(1u << bit);
    }
    const CardCode* hand = s.GetPlayerHand(seat);
    for (int i = 0; i < SKAT_AI_SLOTS; i++) m_hand[i] = hand[i];
    // Must come after the copy, since it derives the bits from m_hand.
    NoteHand();
}

// Puts other cards in place of the hand while everything else from Serve stays, so the same
// evaluation can judge them. Slots past `count` are emptied, and cards beyond SKAT_AI_SLOTS are
// ignored.
void SkatAICore::ServeCards(const CardCode* cards, int count) {
    for (int i = 0; i < SKAT_AI_SLOTS; i++) m_hand[i] = i < count ? cards[i] : EMPTY_CARD;
    NoteHand();
}

// Gives each of the 32 cards its own bit, eight to a suit with the seven lowest: the ten of the
// suit next after CLUBS is 8 + 3 = 11. Anything else gives -1, which callers must catch before
// shifting.
int SkatAICore::CardBit(CardCode card) {
    const int rank = GetRank(card), suit = GetSuit(card);
    if (!InRange(rank, SEVEN, ACEHIGH) || !InRange(suit, CLUBS, SPADES)) return -1;
    return 8 * (suit - CLUBS) + rank - SEVEN;
}

void SkatAICore::NoteHand() {
    // The remembered results belong to one hand, so they are dropped whenever the cards change;
    // otherwise the getters would answer for the old hand.
    m_facts = HandFacts();
    m_handBits = 0;
    m_bPlainHand = true;
    for (CardCode card : m_hand) {
        if (card == EMPTY_CARD) continue;
        const int index = CardBit(card);
        if (index < 0) {
            m_bPlainHand = false;
            continue;
        }
        const uint32_t bit = 1u << index;
        // A card twice would vanish in the bits. The hand then stops being plain, and the counts
        // go through the slots instead.
        if (m_handBits & bit) m_bPlainHand = false;
        m_handBits |= bit;
    }
}

// Hand queries.

bool SkatAICore::HasOther(int rank, int suit) const {
    // Searches the slots themselves, so it also finds cards that have no bit of their own.
    for (CardCode card : m_hand)
        if (card != EMPTY_CARD && GetRank(card) == rank && GetSuit(card) == suit) return true;
    return false;
}

int SkatAICore::CountMyRank(int rank) const {
    if (m_bPlainHand)
        return InRange(rank, SEVEN, ACEHIGH) ? SkatBitCount(m_handBits & (0x01010101u << (rank - SEVEN))) : 0;
    int n = 0;
    for (CardCode card : m_hand) n += card != EMPTY_CARD && GetRank(card) == rank ? 1 : 0;
    return n;
}

bool SkatAICore::IsCurrentTrump(int suit) const {
    return suit == m_nLiveTrump;
}

// With withJack a jack counts in its printed suit. Without it the jacks are left out, except that
// the current trump suit gets all of them. With A, 10 and jack of hearts plus the club jack,
// hearts give 3 with withJack; without it 2, or 4 once hearts are trumps. TRUMPS counts the jacks
// alone.
int SkatAICore::CountMySuit(int suit, bool withJack) const {
    if (suit == TRUMPS) return CountJacks();
    int n = 0;
    if (!m_bPlainHand) {
        for (CardCode card : m_hand)
            if (card != EMPTY_CARD && GetSuit(card) == suit && (withJack || GetRank(card) != JACK)) n++;
    } else if (InRange(suit, CLUBS, SPADES)) {
        const uint32_t jack = 1u << (JACK - SEVEN);
        n = SkatBitCount(withJack ? SuitBits(suit) : SuitBits(suit) & ~jack);
    }
    if (!withJack && IsCurrentTrump(suit)) n += CountJacks();
    return n;
}

int SkatAICore::SuitTrumps(int suit) const {
    // CountMySuit includes the jacks once the suit is trump, so they are taken off again there;
    // the result is the same before and after the contract is named.
    const int t = CountMySuit(suit, false) + CountJacks();
    return IsCurrentTrump(suit) ? t - CountJacks() : t;
}

bool SkatAICore::AmILeader() const {
    const SkatState& s = *m_pState;
    // Before play the forehand counts as leader, since that seat leads to the first trick.
    if (s.GetGameStage() < SKAT_GS_PLAYING) return s.GetForehand() == m_nSeat;
    return s.GetLeader(0) == m_nSeat;
}

bool SkatAICore::IsRamschOn() const {
    return m_bRamschOn;
}

// All conditions must hold in one and the same suit, and a 0 switches its condition off: (ACEHIGH,
// 10, 0, KING, 0) asks for ace and ten without the king.
bool SkatAICore::HasSuitWithRanks(int r1, int r2, int r3, int notR4, int notR5) const {
    for (int suit : skat_ai::kSuits) {
        if ((r1 && !Has(r1, suit)) || (r2 && !Has(r2, suit)) || (r3 && !Has(r3, suit))) continue;
        if ((notR4 && Has(notR4, suit)) || (notR5 && Has(notR5, suit))) continue;
        return true;
    }
    return false;
}

// A side suit whose only card besides its jack is rank1 (or rank2).
bool SkatAICore::HasBareCard(int rank1, int rank2) const {
    const int trump = SkatState::GetTrumpSuit(m_pState->GetContract());
    for (int suit : skat_ai::kSuits) {
        // A suit is left out only once it is really trump; during the bidding all four are looked
        // at.
        if (suit == trump && IsCurrentTrump(suit)) continue;
        if (m_bPlainHand) {
            const uint32_t side = SuitBits(suit) & ~(1u << (JACK - SEVEN));
            if (SkatBitCount(side) != 1) continue;
            // Just one bit is left at this point, so its position gives the rank.
            const int rank = std::countr_zero(side) + SEVEN;
            if (rank == rank1 || (rank2 && rank == rank2)) return true;
            continue;
        }
        int n = 0;
        bool bare = false;
        for (CardCode card : m_hand) {
            if (card == EMPTY_CARD || GetSuit(card) != suit || GetRank(card) == JACK) continue;
            n++;
            // Overwritten by each card of the suit, so it means something only together with n ==
            // 1 below.
            bare = GetRank(card) == rank1 || (rank2 && GetRank(card) == rank2);
        }
        if (n == 1 && bare) return true;
    }
    return false;
}

// Evaluation.

float SkatAICore::GetJackScore() const {
    // Both the number of jacks and which they are count: the club jack alone is 1 and any other
    // 0.5; clubs with spades make 2.5, any other pair 2.
    const bool c = HasJack(CLUBS), s = HasJack(SPADES);
    switch (CountJacks()) {
        case 1:
            return c ? 1.0f : 0.5f;
        case 2:
            return c && s ? 2.5f : 2.0f;
        case 3:
            return c && s && HasJack(HEARTS) ? 4.0f : 3.5f;
        case 4:
            return 5.0f;
        default:
            return 0.0f;
    }
}

float SkatAICore::GetHandStrength() const {
    if (!m_facts.handStrengthKnown) {
        m_facts.handStrength = WorkOutHandStrength();
        m_facts.handStrengthKnown = true;
    }
    return m_facts.handStrength;
}

float SkatAICore::WorkOutHandStrength() const {
    // Single high cards first, then a bonus for holdings within one suit. Each pattern counts
    // once, however many suits show it. The club jack with A-10-K of one suit gives 1 + 1 + 0.5 +
    // 2.5 = 5.
    float strength = GetJackScore() + CountMyRank(ACEHIGH) + 0.5f * CountMyRank(10);
    if (HasSuitWithRanks(ACEHIGH, 10, 0, KING, 0)) strength += 2;
    if (HasSuitWithRanks(ACEHIGH, 10, KING, 0, 0)) strength += 2.5f;
    if (HasSuitWithRanks(ACEHIGH, KING, 9, 10, 0)) strength += 1;
    if (HasSuitWithRanks(ACEHIGH, KING, QUEEN, 10, 0)) strength += 1.5f;
    if (HasSuitWithRanks(10, KING, QUEEN, ACEHIGH, 0)) strength += 1;
    if (HasSuitWithRanks(KING, QUEEN, 9, ACEHIGH, 10)) strength += 0.5f;
    return strength;
}

namespace skat_ai {

// What a side suit adds; forStrength: the changed rows of the suit-game strength.
float SideSuitValue(bool a, bool t, bool k, bool q, bool nine, int n, int trumps, bool forStrength) {
    // The rows are read from the top and the first match decides, so stronger holdings must stay
    // above weaker ones. A-10-K with a fourth card is worth 4 as tricks but 3 as strength.
    if (a && t && k) return forStrength || n < 4 ? 3.0f : 4.0f;
    // Must stand before the queen's row: for strength A-10 gives 2 however long the suit, while
    // A-10-Q with five cards gives 4 as tricks.
    if (a && t && forStrength) return 2.0f;
    if (a && t && q) return n >= 5 ? 4.0f : 3.0f;
    if (a && t) return 2.0f;
    if (a && k && q) return 2.0f;
    if (a && k) return 1.5f;
    if (a) return 1.0f;
    if (t && k && q) return 1.5f;
    if (t && k) return 1.0f;
    // A bare ten counts nothing, as it falls under the ace; with another card beside it, it counts
    // half.
    if (t) return n >= 2 ? 0.5f : 0.0f;
    if (k && q && nine) return 1.0f;
    // A void is worth something only with trumps to ruff with: 1 from six trumps on, half at five.
    if (n == 0) return trumps >= 6 ? 1.0f : trumps == 5 ? 0.5f : 0.0f;
    return 0.0f;
}

}  // namespace skat_ai

float SkatAICore::GetSideSuitTricks(int trumpSuit) const {
    // TRUMPS stands for a grand and has its own place in the cache. Any other value falls back to
    // it, which keeps the index inside the array.
    if (!InRange(trumpSuit, CLUBS, TRUMPS)) {
        Assert("trumpSuit == TRUMPS", "skatai", __LINE__);
        trumpSuit = TRUMPS;
    }
    const unsigned bit = 1u << (trumpSuit - CLUBS);
    if (!(m_facts.sideTricksKnown & bit)) {
        m_facts.sideTricks[trumpSuit - CLUBS] = WorkOutSideSuitTricks(trumpSuit);
        m_facts.sideTricksKnown |= bit;
    }
    return m_facts.sideTricks[trumpSuit - CLUBS];
}

float SkatAICore::WorkOutSideSuitTricks(int trumpSuit) const {
    const int trumps = CountJacks() + (trumpSuit != TRUMPS ? CountMySuit(trumpSuit, false) : 0);
    float total = 0;
    for (int suit : skat_ai::kSuits) {
        // For a grand no suit equals TRUMPS, so all four count as side suits.
        if (suit == trumpSuit) continue;
        total += skat_ai::SideSuitValue(Has(ACEHIGH, suit), Has(10, suit), Has(KING, suit), Has(QUEEN, suit),
                                        Has(9, suit), CountMySuit(suit, false), trumps, false);
    }
    return total;
}

float SkatAICore::GetSuitGameStrength(int suit) const {
    // The cache has room for the four suits only, so any other value is worked out each time.
    if (!InRange(suit, CLUBS, SPADES)) return WorkOutSuitGameStrength(suit);
    const unsigned bit = 1u << (suit - CLUBS);
    if (!(m_facts.suitStrengthKnown & bit)) {
        m_facts.suitStrength[suit - CLUBS] = WorkOutSuitGameStrength(suit);
        m_facts.suitStrengthKnown |= bit;
    }
    return m_facts.suitStrength[suit - CLUBS];
}

float SkatAICore::WorkOutSuitGameStrength(int suit) const {
    const int trumps = SuitTrumps(suit);
    // One point for each trump, plus the side suits. Six trumps, an A-10, a void and a third suit
    // worth nothing make 6 + 2 + 1 = 9.
    float total = static_cast<float>(trumps);
    for (int side : skat_ai::kSuits) {
        if (side == suit) continue;
        total += skat_ai::SideSuitValue(Has(ACEHIGH, side), Has(10, side), Has(KING, side), Has(QUEEN, side),
                                        Has(9, side), CountMySuit(side, false), trumps, true);
    }
    return total;
}

// Half a point for a single card and one for a void, capped by the jacks available to ruff with:
// two voids give 1 with two jacks and 2 with three. With fewer than two jacks there is no bonus.
float SkatAICore::GetShortSuitBonus() const {
    float v = 0;
    for (int suit : skat_ai::kSuits) {
        const int n = CountMySuit(suit, false);
        v += n == 0 ? 1.0f : n == 1 ? 0.5f : 0.0f;
    }
    switch (CountJacks()) {
        case 2:
            return v < 1 ? v : 1;
        case 3:
            return v < 2 ? v : 2;
        case 4:
            return v;
        default:
            return 0;
    }
}

bool SkatAICore::IsHandTooStrongForRamsch() const {
    if (!IsRamschOn()) return false;
    const bool c = HasJack(CLUBS), s = HasJack(SPADES);
    // The two top jacks reach 4 together and pass at once; one of them with an ace and a ten makes
    // 2 + 1 + 1 = 4 as well.
    int score = c && s ? 4 : (c || s) ? 2 : 0;
    score += HasJack(HEARTS) + HasJack(DIAMONDS) + CountMyRank(ACEHIGH) + CountMyRank(10);
    return score > 3;
}

bool SkatAICore::IsSuitLongEnough(int suit) const {
    const int t = CountMySuit(suit, false) + CountJacks();
    const float x = GetSideSuitTricks(suit);
    const bool c = HasJack(CLUBS), s = HasJack(SPADES), h = HasJack(HEARTS);
    const bool poor = m_nSkill < 2;
    // The fewer the trumps, the more is asked beside them. Seven are enough alone; five with the
    // club jack fail at 2 side tricks and pass at 2.5.
    if (t >= 7) return true;
    if (t >= 6 && (c || s)) return true;
    if (t >= 6 && x >= 1 && (c || s || h)) return true;
    if (t >= 5 && x >= 2.5f && (c || s)) return true;
    if (t >= 5 && x >= 3.5f && CountJacks() >= 1) return true;
    // The same length passes on less than 2.5 side tricks for a low skill, or when the hand would
    // do badly in a Ramsch.
    return t >= 5 && x > 2 && (poor || IsHandTooStrongForRamsch());
}

bool SkatAICore::IsSuitGamePlayable(int suit) const {
    const int t = CountMySuit(suit, false) + CountJacks();
    const int jacks = CountJacks();
    if (m_nSkill < 2) return t >= 3;
    // Has to come before the ace-or-ten test, which would refuse some of these hands: with Ramsch
    // as the alternative, two jacks and four trumps are enough.
    if (IsRamschOn() && m_nSkill >= 3 && IsHandTooStrongForRamsch() && jacks >= 2 && t >= 4) return true;
    if (jacks <= 2 && !Has(ACEHIGH, suit) && !Has(10, suit)) return false;
    if (m_nSkill == 2 && t >= 4) return true;
    const bool c = HasJack(CLUBS), s = HasJack(SPADES), h = HasJack(HEARTS);
    // From here on shorter trumps need better jacks: three only as clubs, spades and hearts, four
    // with one of those, five with any jack.
    if (t <= 3) return c && s && h;
    if (t == 4) return c || s || h;
    if (t == 5) return jacks >= 1;
    return true;
}

bool SkatAICore::IsSuitHandGame(int suit) const {
    const int t = SuitTrumps(suit);
    const float x = GetSideSuitTricks(suit);
    // A bare ten is easily lost, so it raises the demands. Seven trumps with 1.5 side tricks would
    // pass the last line, but are refused here; with AlwaysAnnouncements the limits lie one trump
    // higher.
    if (HasBareCard(10, 0)) {
        if (m_pState->GetAlwaysAnnouncements()) {
            if ((t <= 7 && x <= 2.5f) || (t <= 8 && x <= 1.5f)) return false;
        } else if ((t <= 6 && x <= 2.5f) || (t <= 7 && x <= 1.5f)) {
            return false;
        }
    }
    if (HasBareCard(KING, QUEEN) && ((t <= 6 && x <= 2) || (t <= 7 && x <= 1))) return false;
    return (t >= 6 && x >= 2) || (t >= 7 && x >= 1);
}

bool SkatAICore::IsSuitSchneiderWorthy(int suit) const {
    // A suit game has eleven trumps, seven of the suit and the four jacks, so this leaves at most
    // one outside.
    return SuitTrumps(suit) >= 10;
}

bool SkatAICore::IsSuitSchwarzWorthy(int suit) const {
    int n = CountMySuit(suit, false);
    // Leaves the suit's own cards without jacks. Six with four jacks or seven with three both make
    // ten trumps, so a hand that passes here passes the Schneider test too.
    if (IsCurrentTrump(suit)) n -= CountJacks();
    const int jacks = CountJacks();
    return (n >= 6 && jacks == 4) || (n >= 7 && jacks == 3 && HasJack(CLUBS));
}

bool SkatAICore::IsGrandPlayable() const {
    float lead = 5, strength = 6;
    const bool expert = m_nSkill >= 3, middle = m_nSkill == 2;
    // When only bidding a grand against a Ramsch, less is asked than for a normal contract: an
    // expert needs 4 and more than 5 here, against 5 and more than 6 otherwise.
    if (m_pState->GetGameStage() == SKAT_GS_RAMSCH_GRAND_BID) {
        lead = expert ? 4 : middle ? 3.5f : 3;
        strength = lead + 1;
    } else {
        lead = expert ? 5 : middle ? 4.5f : 3.5f;
        if (expert && IsRamschOn() && IsHandTooStrongForRamsch()) lead = 4.5f;
        strength = lead + 1;
    }
    const float x = GetSideSuitTricks(TRUMPS);
    const float b = GetShortSuitBonus();
    const int a = CountMyRank(ACEHIGH), j = CountJacks();
    const bool l = AmILeader(), cs = HasJack(CLUBS) && HasJack(SPADES);
    if (CountAcesJacksAndLead() >= lead && b + x > strength) return true;
    // The rows from here on do not depend on the skill: each names a holding of aces, jacks and
    // side tricks that is enough by itself.
    if (a == 4 && x >= 5 && j >= 1) return true;
    if (a >= 3 && x >= 5 && j >= 2) return true;
    if (a >= 2 && j == 4) return true;
    if (a >= 2 && x >= 4 && j >= 3) return true;
    if (x >= 3 && j == 4) return true;
    if (x >= 3 && a >= 2 && j >= 3 && cs) return true;
    if (x >= 5 && a >= 1 && j >= 3 && cs) return true;
    if (l && j >= 3 && cs && x >= 5) return true;
    if (l && j >= 2 && HasJack(CLUBS) && x >= 6) return true;
    if (l && j >= 3 && a >= 2 && x >= 4) return true;
    // Three jacks with a long A-10 suit pass too. The suit's own jack counts towards its length,
    // so A-10-7 with that jack makes the four needed.
    if (j >= 3)
        for (int suit : skat_ai::kSuits)
            if (Has(ACEHIGH, suit) && Has(10, suit) && CountMySuit(suit, true) > 3) return true;
    return false;
}

bool SkatAICore::IsGrandHandGame() const {
    const float x = GetSideSuitTricks(TRUMPS);
    const float b = GetShortSuitBonus();
    const int a = CountMyRank(ACEHIGH), j = CountJacks();
    const bool l = AmILeader(), bareTen = HasBareCard(10, 0);
    if (CountAcesJacksAndLead() > 4 && b + x > 7) return true;
    // From here on the first row whose main condition holds gives the answer, so a refusal for a
    // bare ten is final and no later row is asked. With four jacks and a bare ten, 4 side tricks
    // are refused and 4.5 accepted.
    if (j == 4 && x > 3) return !(bareTen && x <= 4);
    if (j == 4 && a >= 2 && x <= 3) return !(bareTen && a == 2);
    if (l && j > 2 && x > 4) return !(bareTen && (j == 3 || x <= 5));
    if (l && j > 2 && a > 2 && x > 3) return !(bareTen && (j == 3 || a == 3 || x <= 4));
    if (l && j > 2 && HasJack(CLUBS) && a > 1 && x > 3) return !(bareTen && (j == 3 || a == 2 || x <= 4));
    if (l && j >= 2 && a == 4 && x > 4) return !(bareTen && (j == 2 || x <= 5));
    return false;
}

bool SkatAICore::IsGrandSchneiderWorthy() const {
    const float x = GetSideSuitTricks(TRUMPS);
    const int j = CountJacks();
    const bool l = AmILeader();
    // Four jacks do it from any seat; with three the seat must also lead, so that it can draw the
    // last jack before the others ruff.
    return (j == 4 && x > 4) || (j == 4 && x + GetShortSuitBonus() >= 5) ||
           (l && j >= 3 && HasJack(CLUBS) && HasJack(SPADES) && x > 5) || (l && j >= 3 && x > 6);
}

bool SkatAICore::IsGrandSchwarzWorthy() const {
    if (!IsGrandSchneiderWorthy()) return false;
    // Schwarz allows no lost trick, so each suit held must be headed by its ace. Jacks do not
    // count as cards of a suit here.
    for (int suit : skat_ai::kSuits)
        if (CountMySuit(suit, false) > 0 && !Has(ACEHIGH, suit)) return false;
    const float x = GetSideSuitTricks(TRUMPS), xb = x + GetShortSuitBonus();
    const int j = CountJacks();
    const bool l = AmILeader();
    return (j == 4 && x >= 5) || (l && HasJack(CLUBS) && HasJack(SPADES) && xb >= 10) ||
           (l && HasJack(CLUBS) && j > 2 && xb >= 10);
}

bool SkatAICore::IsGrandOpenWorthy() const {
    const float x = GetSideSuitTricks(TRUMPS);
    const int j = CountJacks();
    // Builds on the Schwarz test, which builds on the Schneider test, so each step implies the
    // ones below it.
    return IsGrandSchwarzWorthy() &&
           ((j == 4 && x >= 6) || (AmILeader() && j > 2 && x + GetShortSuitBonus() >= 10));
}

// The lowest card of the suit above `rank`, or `rank` itself when there is none, so callers
// comparing with a higher limit see no gap.
int SkatAICore::NextHigherNull(int suit, int rank) const {
    int next = rank;
    for (CardCode card : m_hand)
        if (card != EMPTY_CARD && GetSuit(card) == suit && GetRank(card) > rank &&
            (next == rank || GetRank(card) < next))
            next = GetRank(card);
    return next;
}

int SkatAICore::CountNullLosersInSuit(int suit) const {
    const int n = CountMySuit(suit, true);
    const bool h7 = Has(SEVEN, suit), h8 = Has(8, suit), h9 = Has(9, suit);
    // `run` means two of the three lowest cards are held, and `single` the seven or eight without
    // the others. In a Null the jack ranks as an ordinary card, so it is counted in its suit.
    const bool run = (h7 && (h8 || h9)) || (h8 && h9);
    const bool single = (h7 && !h8 && !h9) || (h8 && !h7 && !h9);
    switch (n) {
        case 0:
            return 0;
        case 1:
            return h7 || h8 ? 0 : 1;
        case 2:
            // The seven covers one other card up to the nine: 7-9 has no loser, 7-10 has one.
            if (h7) return NextHigherNull(suit, SEVEN) > 9 ? 1 : 0;
            if (h8) return NextHigherNull(suit, 8) > 9 ? 1 : 0;
            return 2;
        case 3:
            // Two low cards cover a third up to the jack: 7-8-J loses nothing, 7-8-Q counts one.
            if (run) return NextHigherNull(suit, 9) > JACK ? 1 : 0;
            return single ? 2 : 3;
        case 4:
            if (run) {
                if (NextHigherNull(suit, 9) > JACK) return 2;
                return NextHigherNull(suit, JACK) > KING ? 1 : 0;
            }
            return single ? 3 : 4;
        default:
            // Five or more cards need the seven itself with the eight or nine. 7-8-9-J-K loses
            // nothing, while an ace in place of the king makes two losers.
            if (h7 && (h8 || h9)) {
                if (NextHigherNull(suit, 9) > JACK) return 3;
                return NextHigherNull(suit, JACK) == ACEHIGH ? 2 : 0;
            }
            return h7 ? 4 : 5;
    }
}

int SkatAICore::CountNullLosers() const {
    // Asked several times for one hand, so the sum is kept until NoteHand clears it.
    if (!m_facts.nullLosersKnown) {
        int n = 0;
        for (int suit : skat_ai::kSuits) n += CountNullLosersInSuit(suit);
        m_facts.nullLosers = n;
        m_facts.nullLosersKnown = true;
    }
    return m_facts.nullLosers;
}

bool SkatAICore::IsNullHandWorthy() const {
    int risky = 0;
    bool void_ = false;
    for (int suit : skat_ai::kSuits) {
        const int n = CountMySuit(suit, true);
        void_ = void_ || n == 0;
        bool r = false;
        if (n == 1) {
            for (CardCode card : m_hand)
                if (card != EMPTY_CARD && GetSuit(card) == suit) r = GetRank(card) > 8;
        } else if (n >= 2) {
            // A longer suit is risky without the seven or with any expected loser; a single card
            // is risky above the eight.
            r = !Has(SEVEN, suit) || CountNullLosersInSuit(suit) >= 1;
        }
        risky += r ? 1 : 0;
    }
    // One risky suit is accepted if a void gives the chance to throw its cards away: a bare nine
    // passes with a void and fails without one.
    return risky == 0 || (risky == 1 && void_);
}

// Values.

int SkatAICore::GetExtras(int contract) const {
    using namespace skat_ai;
    int extras = 0;
    // Each step is asked only when the one below it holds, so Schwarz never appears without
    // Schneider, nor open without Schwarz.
    if (contract == SKATCT_GRAND) {
        if (IsGrandHandGame()) extras |= kExtraHand;
        if (IsGrandSchneiderWorthy()) {
            extras |= kExtraSchneider;
            if (IsGrandSchwarzWorthy()) {
                extras |= kExtraSchwarz;
                if (IsGrandOpenWorthy()) extras |= kExtraOpen;
            }
        }
        return extras;
    }
    const int suit = SkatState::GetTrumpSuit(contract);
    // A Null or Ramsch has no trump suit and takes no extras.
    if (!InRange(suit, CLUBS, SPADES)) return 0;
    if (IsSuitHandGame(suit)) extras |= kExtraHand;
    if (IsSuitSchneiderWorthy(suit)) {
        extras |= kExtraSchneider;
        // A suit game's open test is its Schwarz test.
        if (IsSuitSchwarzWorthy(suit)) extras |= kExtraSchwarz | kExtraOpen;
    }
    return extras;
}

int SkatAICore::GetGameValue(int contract, int extras, bool withSkat) const {
    const int matadors = m_pState->GetNumMatadors(m_nSeat, contract, withSkat);
    // The 1 is for the game itself: two matadors and Hand make 2 + 1 + 1 = 4 times the base value.
    return m_pState->GetBaseValue(contract) * (matadors + 1 + skat_ai::CountBits(extras));
}

int SkatAICore::GetSuitGameValue(int suit) const {
    const int contract = SkatState::GetContractForSuit(suit);
    // Announcements count only in a hand game, unless the table allows them always; without either
    // the plain game is valued.
    const bool extras = IsSuitHandGame(suit) || m_pState->GetAlwaysAnnouncements();
    return GetGameValue(contract, extras ? GetExtras(contract) : 0, false);
}

int SkatAICore::GetGrandGameValue() const {
    const bool extras = IsGrandHandGame() || m_pState->GetAlwaysAnnouncements();
    return GetGameValue(SKATCT_GRAND, extras ? GetExtras(SKATCT_GRAND) : 0, false);
}

int SkatAICore::GetNullGameValue() const {
    // The first answer chooses the Hand value and the second the open one, which is taken only
    // with no loser at all.
    return SkatState::GetNullValue(IsNullHandWorthy(), CountNullLosers() == 0);
}

// Sets the strength and suit thresholds of the bid and the contract.
int SkatAICore::Thresholds(float* strength, float* suit, bool requireNoBid) const {
    *strength = 4, *suit = 7;
    // An expert asks for a little less when a strong hand would otherwise end in a Ramsch. With
    // requireNoBid, as in the auction, this holds only until someone has bid.
    if (m_nSkill >= 3 && (!requireNoBid || m_pState->GetBid() == 0) && IsRamschOn() &&
        IsHandTooStrongForRamsch())
        *strength = 3.5f, *suit = 6.5f;
    // This and the next line overwrite what stands above, so the lower skills end with lower
    // demands: 3 and 5 below skill 2.
    if (m_nSkill == 2) *strength = IsRamschOn() ? 3 : 3.5f, *suit = 6.5f;
    if (m_nSkill < 2) *strength = 3, *suit = 5;
    return 0;
}

int SkatAICore::GetHighestBiddableValue(int* contract) const {
    float strengthNeeded = 0, suitNeeded = 0;
    Thresholds(&strengthNeeded, &suitNeeded, true);
    int value = 0, type = SKATCT_NONE;
    // The strength gate is for trump games only; a Null is judged by its losers after it.
    if (GetHandStrength() >= strengthNeeded) {
        if (IsGrandPlayable()) value = GetGrandGameValue(), type = SKATCT_GRAND;
        for (int suit : skat_ai::kSuits) {
            if (!(IsSuitLongEnough(suit) || GetSuitGameStrength(suit) >= suitNeeded) ||
                !IsSuitGamePlayable(suit))
                continue;
            const int v = GetSuitGameValue(suit);
            // Strictly greater, so a grand of the same value stays the choice.
            if (v > value) value = v, type = SkatState::GetContractForSuit(suit);
        }
    }
    // One expected loser is still accepted. If nothing qualifies, the value stays 0 and the type
    // SKATCT_NONE, which GetBid answers as a pass.
    if (CountNullLosers() < 2 && GetNullGameValue() > value) value = GetNullGameValue(), type = SKATCT_NULL;
    if (contract) *contract = type;
    return value;
}

// False for a hand the key cannot stand for (a card outside the 32 or twice).
bool SkatAICore::GetBidKey(BidKey* key) const {
    const SkatState& s = *m_pState;
    if (!m_bPlainHand) return false;
    // The key must hold each input of the valuation that can change between two questions. An
    // input added there needs a field here, or the memo would answer with an old value.
    key->state = &s;
    key->hand = m_handBits;
    key->original = 0;
    for (int i = 0; i < SKAT_HAND_SIZE; i++) {
        const CardCode card = s.GetOriginalHandCard(m_nSeat, i);
        if (card == EMPTY_CARD) continue;
        const int bit = CardBit(card);
        if (bit < 0) return false;
        key->original |= 1u << bit;
    }
    key->skill = m_nSkill;
    key->liveTrump = m_nLiveTrump;
    key->stage = s.GetGameStage();
    key->contract = s.GetContract();
    key->ramsch = m_bRamschOn;
    key->noBid = s.GetBid() == 0;
    key->leader = AmILeader();
    key->always = s.GetAlwaysAnnouncements();
    return true;
}

int SkatAICore::GetBid(const SkatState& s, int seat, int skill) {
    Serve(s, seat, skill);
    // Each step of the auction asks again: the value is worked out once for the same inputs.
    BidKey key;
    // Without a valid seat or a usable key there is no memo, and the value is worked out each
    // time.
    BidMemo* memo = SkatState::IsSeat(seat) && GetBidKey(&key) ? &m_bidMemo[seat] : nullptr;
    int most = 0;
    if (memo && memo->valid && memo->key == key) {
        most = memo->value;
    } else {
        most = GetHighestBiddableValue(nullptr);
        if (memo) *memo = BidMemo{key, most, true};
    }
    // Before the first bid any worthwhile game opens with the lowest bid.
    if (s.GetGameStage() == SKAT_GS_NO_BIDS_YET) return most > 0 ? SkatState::GetLowestBid() : 0;
    // The responder has to hold the bid on the table, the other side has to go to the next one.
    // With a limit of 24, a 23 is answered with 24 and a 27 with 0.
    const int bid = s.IsCurrentPlayerResponder() ? s.GetBid() : s.GetNextBid(-1);
    // The flow names the next bid itself; the answer is the most this seat goes to.
    return bid <= most && bid > 0 && s.IsLegalBid(bid) ? most : 0;
}

bool SkatAICore::WantsRamschGrandBid(const SkatState& s, int seat) {
    Serve(s, seat, s.GetSkillLevel());
    // The strength needed rises with skill, from 2 at skill 1 to 3 at skill 3.
    return GetHandStrength() >= (m_nSkill - 1) * 0.5f + 2 && IsGrandPlayable();
}

int SkatAICore::ChooseContractType() const {
    const SkatState& s = *m_pState;
    // A Ramsch is not chosen by a player, so it stays as it is.
    if (s.GetContract() == SKATCT_RAMSCH) return SKATCT_RAMSCH;
    float strengthNeeded = 0, suitNeeded = 0;
    Thresholds(&strengthNeeded, &suitNeeded, false);
    int best = 0, type = SKATCT_NONE;
    if (GetHandStrength() >= strengthNeeded) {
        if (IsGrandPlayable()) best = GetGrandGameValue(), type = SKATCT_GRAND;
        float bestStrength = 0;
        for (int suit : skat_ai::kSuits) {
            const float f = GetSuitGameStrength(suit);
            if (!(IsSuitLongEnough(suit) || f >= suitNeeded) || !IsSuitGamePlayable(suit)) continue;
            const int v = GetSuitGameValue(suit);
            // Takes the strongest suit rather than the dearest, as long as it covers the bid. A
            // grand gives way only to a suit worth at least as much.
            if (f > bestStrength && (type != SKATCT_GRAND || v >= best) && v >= s.GetBid())
                bestStrength = f, type = SkatState::GetContractForSuit(suit), best = v;
        }
    }
    if (CountNullLosers() < 2 && best < GetNullGameValue()) type = SKATCT_NULL;
    // The usual demands found nothing, so the looser ones are tried.
    if (type == SKATCT_NONE) type = GetPossibleWinningGame();
    return type;
}

// A second search with lower demands: strength 2, suit strength 6 or a long suit, at least four
// trumps. It can still end with SKATCT_NONE.
int SkatAICore::GetPossibleWinningGame() const {
    const int bid = m_pState->GetBid();
    int best = 0, type = SKATCT_NONE;
    if (GetHandStrength() >= 2) {
        if (IsGrandPlayable()) best = GetGrandGameValue(), type = SKATCT_GRAND;
        float bestStrength = 0;
        for (int suit : skat_ai::kSuits) {
            const float f = GetSuitGameStrength(suit);
            if (!(IsSuitLongEnough(suit) || f >= 6)) continue;
            if (CountMySuit(suit, false) + CountJacks() <= 3) continue;
            const int v = GetSuitGameValue(suit);
            // Here a suit must be worth more than the bid, not just as much.
            if (v <= bid) continue;
            if (f > bestStrength || (f == bestStrength && v > best))
                bestStrength = f, type = SkatState::GetContractForSuit(suit), best = v;
        }
    }
    // Up to three losers are accepted, where the first search stops at one.
    if (CountNullLosers() <= 3 && best < GetNullGameValue()) return SKATCT_NULL;
    return type;
}

bool SkatAICore::WantsToPassRamschSkat() const {
    // Pushing the skat on unseen doubles the loss: only a hand that cannot take many points.
    int score = 2 * CountJacks();
    for (int suit : skat_ai::kSuits) {
        const int n = CountMySuit(suit, false);
        const bool seven = Has(SEVEN, suit);
        // Without the seven to duck with, the ace and ten are likely to take tricks.
        if (n >= 2 && !seven) score += Has(ACEHIGH, suit) + Has(10, suit);
        if (n == 1) {
            for (CardCode card : m_hand) {
                if (card == EMPTY_CARD || GetSuit(card) != suit || GetRank(card) == JACK) continue;
                const int rank = GetRank(card);
                // A single ace or ten counts 2, a nine up to the king 1, a seven or eight nothing.
                // One jack, a bare ten and a void make 2 + 2 - 1 = 3, already too much to pass the
                // skat on.
                score += rank == ACEHIGH || rank == 10 ? 2 : rank > 8 ? 1 : 0;
            }
        }
        if (n == 0) score--;
        if (seven && IsSuitRiskyInRamsch(suit)) score += 2;
    }
    return score < 3;
}

bool SkatAICore::WantsHandGame(const SkatState& s, int seat) {
    Serve(s, seat, s.GetSkillLevel());
    // Chooses the game first as if the skat stayed unseen, then asks whether that game can do
    // without it. With no game found the answer is false.
    const int type = ChooseContractType();
    if (type == SKATCT_NULL) return IsNullHandWorthy();
    if (InRange(type, SKATCT_CLUBS, SKATCT_DIAMONDS)) return IsSuitHandGame(SkatState::GetTrumpSuit(type));
    if (type == SKATCT_GRAND) return IsGrandHandGame();
    if (type == SKATCT_RAMSCH && s.GetRamschVersion() == SKATR_SCHIEBERAMSCH) return WantsToPassRamschSkat();
    return false;
}

int SkatAICore::ChooseContract(const SkatState& s, int seat) {
    Serve(s, seat, s.GetSkillLevel());
    int type = ChooseContractType();
    if (type == SKATCT_NONE) {
        // Nothing qualifies: the suit with the most trumps.
        int most = -1;
        for (int suit : skat_ai::kSuits)
            if (CountMySuit(suit, false) > most)
                most = CountMySuit(suit, false), type = SkatState::GetContractForSuit(suit);
    }
    return type;
}

int SkatAICore::ChooseAnnouncement(const SkatState& s, int seat) {
    Serve(s, seat, s.GetSkillLevel());
    const int contract = s.GetContract();
    if (contract == SKATCT_GRAND)
        return IsGrandOpenWorthy()        ? SKATA_OPEN
               : IsGrandSchwarzWorthy()   ? SKATA_SCHWARZ
               : IsGrandSchneiderWorthy() ? SKATA_SCHNEIDER
                                          : SKATA_NONE;
    if (InRange(contract, SKATCT_CLUBS, SKATCT_DIAMONDS)) {
        const int suit = SkatState::GetTrumpSuit(contract);
        if (IsSuitSchwarzWorthy(suit)) return SKATA_OPEN;
        return IsSuitSchneiderWorthy(suit) ? SKATA_SCHNEIDER : SKATA_NONE;
    }
    if (contract != SKATCT_NULL) Assert("skatState->GetContract() == SKATCT_NULL", "skatai", __LINE__);
    // With even one expected loser the cards stay hidden.
    return CountNullLosers() == 0 ? SKATA_NULL_OPEN : SKATA_NONE;
}

bool SkatAICore::WantsToResign(const SkatState& s, int seat) {
    Serve(s, seat, s.GetSkillLevel());
    if (!s.CanResignNow() || m_nSkill < 3) return false;
    // Looks for a reason to play on: the present contract with its extras, or the game the hand
    // would choose now without any. The skat counts for the matadors, and one value that reaches
    // the bid is enough.
    const int candidates[2][2] = {{s.GetContract(), GetExtras(s.GetContract())}, {ChooseContractType(), 0}};
    for (const auto& c : candidates) {
        // These have no game value to hold against the bid.
        if (c[0] == SKATCT_NONE || c[0] == SKATCT_RAMSCH) continue;
        const int value = c[0] == SKATCT_NULL ? SkatState::GetNullValue(false, s.IsOpenAnnounced())
                                              : GetGameValue(c[0], c[1], true);
        if (value >= s.GetBid()) return false;
    }
    return true;
}

// Kontra and Re.

float SkatAICore::GetDefenderTrumpStrength() const {
    const int trump = SkatState::GetTrumpSuit(m_pState->GetContract());
    const int trumps = CountMySuit(trump, false);
    // GetJackScore has already weighed the jacks, so they are taken out of the trump count. The
    // spade jack, three more trumps and an ace, with no void, make 0.5 + 3 + 1 = 4.5. In a grand
    // the jacks are the only trumps.
    float strength = GetJackScore() + (trump == TRUMPS ? 0 : trumps - CountJacks());
    for (int suit : skat_ai::kSuits) {
        if (suit == trump) continue;
        const int n = CountMySuit(suit, false);
        if (Has(ACEHIGH, suit)) strength += 1;
        if (Has(10, suit) && n > 1) strength += 0.5f;
        // A void helps a defender only with trumps enough to ruff, here at least four.
        if (n == 0 && trumps > 3) strength += 0.5f;
    }
    return strength;
}

// Short suits with low cards score best, since the defender can stay under the declarer or throw
// cards off. A bare seven and a void make 4 + 3 = 7, so WantsKontra's mark of more than 7 needs a
// point from elsewhere.
int SkatAICore::GetNullDefenceScore() const {
    int score = 0;
    for (int suit : skat_ai::kSuits) {
        const int n = CountMySuit(suit, true);
        const bool h7 = Has(SEVEN, suit), h8 = Has(8, suit);
        if (n == 0)
            score += 3;
        else if (n == 1)
            score += h7 ? 4 : h8 ? 3 : 2;
        else if (n == 2)
            score += h7 ? 3 : h8 ? 2 : 0;
        else
            score += h7 ? 2 : h8 ? 1 : 0;
    }
    return score;
}

// A side suit of the open declarer's that it cannot keep: not the ace alone, nor the ace with
// ten or king against my ten guarded.
bool SkatAICore::IsOpenSideSuitBeatable(const SkatState& s, int declarer, int trump) const {
    for (int suit : skat_ai::kSuits) {
        if (suit == trump) continue;
        int theirs = 0;
        for (int i = 0; i < SKAT_HAND_SIZE; i++) {
            const CardCode card = s.GetHandCard(declarer, i);
            if (card != EMPTY_CARD && GetSuit(card) == suit && GetRank(card) != JACK) theirs++;
        }
        // A suit the declarer does not hold offers nothing to attack.
        if (theirs == 0) continue;
        const bool ace = s.HasCardCode(declarer, MakeCard(ACEHIGH, suit), false);
        const bool tenOrKing = s.HasCardCode(declarer, MakeCard(10, suit), false) ||
                               s.HasCardCode(declarer, MakeCard(KING, suit), false);
        const bool myTenGuarded = Has(10, suit) && CountMySuit(suit, false) >= 2;
        if (!(ace && (theirs == 1 || (tenOrKing && !myTenGuarded)))) return true;
    }
    return false;
}

// Against an open Null: a suit where my n-th lowest card, and the partner's or skat's card of the
// same place, lies under the declarer's n-th lowest.
bool SkatAICore::CanBeatNullOuvert(const SkatState& s, int declarer) const {
    const int leader = s.GetLeader(0);
    // The declarer's place in the first trick; if both are false the declarer leads.
    const bool second = declarer == (leader + 1) % 3, end = declarer == (leader + 2) % 3;
    for (int suit : skat_ai::kSuits) {
        // My ranks, the declarer's, and those in neither hand nor played, which the partner or the
        // skat must hold. The loop runs upwards, so each list is sorted and index 0 is its lowest
        // card.
        int m[8], d[8], u[8];
        int nm = 0, nd = 0, nu = 0;
        for (int rank = SEVEN; rank <= ACEHIGH; rank++) {
            const CardCode card = MakeCard(rank, suit);
            if (Has(rank, suit))
                m[nm++] = rank;
            else if (s.HasCardCode(declarer, card, false))
                d[nd++] = rank;
            else if (!s.HasCardBeenPlayed(rank, suit))
                u[nu++] = rank;
        }
        if (nd == 0) continue;
        // The declarer's lowest card must take the trick if both others can go under it: my seven
        // and an unseen eight catch a nine.
        if (nm > 0 && m[0] < d[0] && (nu == 0 || u[0] < d[0])) return true;
        if (nm == 0 && nu > 0 && u[0] < d[0]) return true;
        if (nd > 1) {
            // The second-lowest unseen card, or the only one. With none, 0 stands for no card and
            // passes the comparison, as the partner cannot take the trick in this suit.
            const int c = nu == 1 ? u[0] : nu == 0 ? 0 : u[1];
            if (nm > 1 && m[1] < d[1] && c < d[1]) return true;
            if (nm <= 1 && nu > 1 && u[1] < d[1] && (nm == 1 ? m[0] : 0) < d[1]) return true;
        }
        if (nm > 2 && nd > 2 && m[2] < d[2]) {
            // In the third round it depends on the declarer's place how many unseen cards must lie
            // under; otherwise 0 lets my own card decide.
            const int c = second && nu > 1 ? u[1] : end && nu > 2 ? u[2] : 0;
            if (c < d[2]) return true;
        }
        if (nm > 3 && nd > 3 && m[3] < d[3]) return true;
    }
    return false;
}

bool SkatAICore::WantsKontra(const SkatState& s, int seat, int skill) {
    Serve(s, seat, skill);
    if (s.GetDeclarer() == seat) Assert("skatState->GetDeclarer() != p", "skatai", __LINE__);
    const int contract = s.GetContract();
    const int declarer = s.GetDeclarer();
    if (contract == SKATCT_NULL) {
        // A hidden Null is judged by my hand alone, an open one by comparing it with the
        // declarer's cards.
        if (!s.IsOpenAnnounced()) return GetNullDefenceScore() > 7;
        return CanBeatNullOuvert(s, declarer);
    }
    const int trump = SkatState::GetTrumpSuit(contract);
    const int trumps = CountMySuit(trump, false);
    // After these announcements a single trick for the defenders defeats the game, so far less is
    // needed than below.
    if (s.IsSchwarzAnnounced() || s.IsOpenAnnounced()) {
        if (s.IsOpenAnnounced()) {
            if (IsOpenSideSuitBeatable(s, declarer, trump)) return true;
            const bool c = s.HasCardCode(declarer, MakeCard(JACK, CLUBS), false);
            const bool sp = s.HasCardCode(declarer, MakeCard(JACK, SPADES), false);
            const bool h = s.HasCardCode(declarer, MakeCard(JACK, HEARTS), false);
            // A declarer without the club jack, or without both of the next two, cannot draw the
            // trumps undisturbed.
            if (!c || (!sp && !h)) return true;
        }
        // A jack wins a trick if enough smaller trumps can be played under the higher jacks first:
        // none are needed for clubs, one for spades, two for hearts, three for diamonds.
        if (HasJack(CLUBS) || (HasJack(SPADES) && trumps >= 2) || (HasJack(HEARTS) && trumps >= 3) ||
            (HasJack(DIAMONDS) && trumps >= 4))
            return true;
        return GetDefenderTrumpStrength() >= 2;
    }
    // Against an ordinary game the defender needs real strength, and trumps as well: two jacks in
    // a grand, otherwise a jack among at least four trumps.
    if (GetDefenderTrumpStrength() < 6) return false;
    return (contract == SKATCT_GRAND && CountJacks() > 1) || (CountJacks() >= 1 && trumps > 3);
}

bool SkatAICore::WantsRe(const SkatState& s, int seat, int skill) {
    Serve(s, seat, skill);
    if (s.GetContract() == SKATCT_RAMSCH)
        Assert("skatState->GetContract() != SKATCT_RAMSCH", "skatai", __LINE__);
    if (s.GetContract() == SKATCT_NULL) return CountNullLosers() == 0;
    // A general gate; the contract's own test must hold as well.
    if (GetHandStrength() < 5) return false;
    if (s.GetContract() == SKATCT_GRAND) return CountAcesJacksAndLead() >= 5;
    // Six trumps, an A-10, a bare ace and a third side suit worth nothing make 6 + 2 + 1 = 9 and
    // pass; with five trumps the same side suits make 8 and fail.
    return GetSuitGameStrength(SkatState::GetTrumpSuit(s.GetContract())) >= 8.5f;
}
