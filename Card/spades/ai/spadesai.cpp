// The Spades computer player's object, its snapshot of the table, and the counting,
// perception and trick-reading operations the bidding and card-play rules share.
#include "Card/spades/ai/spadesai.h"

#include <bit>

#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"

// A macro so that __LINE__ is the line of the failing check. CheckFailed hands control back to the
// caller, so the code after each use supplies a fallback result of its own.
#define SPADES_AI_ASSERT(text) CheckFailed(text, __LINE__)

namespace spades_ai {

// The bits of the ranks two to ace.
constexpr unsigned kRankBits = ((1u << (ACEHIGH + 1)) - 1) & ~((1u << TWO) - 1);

}  // namespace spades_ai

SpadesAICore::SpadesAICore(const SpadesState& state) : m_state(state) {}

SpadesAICore::~SpadesAICore() {
    for (SpadesBidThoughts*& thoughts : m_apThoughts) {
        delete thoughts;
        thoughts = nullptr;
    }
}

// Allocates a seat's thoughts on the first call and merely clears them on later ones, so calling
// it again neither leaks nor leaves old estimates behind. The objects are owned here and deleted
// in the destructor.
void SpadesAICore::Init() {
    for (SpadesBidThoughts*& thoughts : m_apThoughts) {
        if (!thoughts) thoughts = new SpadesBidThoughts();
        thoughts->Clear();
    }
}

// Rebuilds the trick estimates that bidding would have left behind. SetUp recovers each seat's
// dealt hand from the tricks, the table and the hand, and the estimate is made anew from those
// cards. Seats that have not bid, or bid nil, keep the cleared thoughts from Init.
void SpadesAICore::Restore() {
    Init();
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++) {
        if (m_state.GetBid(seat) <= 0 || m_state.GetTrickNumber() < 1 ||
            m_state.GetTrickNumber() > SPADES_NUM_TRICKS)
            continue;
        SetUp(seat, 3);
        EstimateTricks(*m_apThoughts[seat], m_aDealtHand);
        // Ends the snapshot SetUp opened, so that later questions go to the live state instead of
        // the caches of this seat.
        m_bDeciding = false;
    }
}

int SpadesAICore::CheckFailed(const char* text, int line) {
    m_nAsserts++;
    Assert(text, "spadesai", line);
    return 0;
}

// Takes the snapshot that the other methods work from: my hand, the bids, the scores, and the
// cards gone or on the table. It must run before each decision, since a card played afterwards
// does not reach these fields. A seat out of range is reported and treated as seat 0.
void SpadesAICore::SetUp(int seat, int skill) {
    if (seat < 0 || seat >= SPADES_NUM_PLAYERS) {
        SPADES_AI_ASSERT("false");
        seat = 0;
    }
    if (!m_apThoughts[0]) Init();
    m_nMe = seat;
    m_nPartner = SpadesState::AcrossSeat(seat);
    CopyCards(m_aHand, m_state.GetHand(seat), SPADES_HAND_SIZE);
    SortCardsBySuit(m_aHand, SPADES_HAND_SIZE);
    for (int& n : m_anSuitCount) n = 0;
    for (uint16_t& bits : m_anMine) bits = 0;
    for (CardCode card : m_aHand) {
        if (card == EMPTY_CARD) continue;
        m_anSuitCount[GetSuit(card)]++;
        // One bit per rank in a word per suit, so holding a card is a bit test and counting a suit
        // is a popcount.
        m_anMine[GetSuit(card)] |= static_cast<uint16_t>(1u << GetRank(card));
    }
    // The table is read off the live block, the seats all in range.
    const SpadesStateBlock& live = m_state.Live();
    m_nLeftOpp = SpadesState::NextSeat(seat);
    m_nRightOpp = SpadesState::AcrossSeat(m_nLeftOpp);
    m_nOurScore = m_state.GetTeamScore(seat, &m_nOurBags);
    m_nTheirScore = m_state.GetTeamScore(m_nLeftOpp, &m_nTheirBags);
    m_nMyBid = live.m_aSeats[seat].m_nBid;
    m_nPartnerBid = live.m_aSeats[m_nPartner].m_nBid;
    m_nLeftBid = live.m_aSeats[m_nLeftOpp].m_nBid;
    m_nRightBid = live.m_aSeats[m_nRightOpp].m_nBid;
    // A negative bid means the seat has not bid yet. It counts as 0 here, so that it cannot lower
    // a total: bids of 4 and -1 add up to 4, not 3.
    const auto counted = [](int bid) { return bid > 0 ? bid : 0; };
    m_nOurBidTotal = counted(m_nMyBid) + counted(m_nPartnerBid);
    m_nTheirBidTotal = counted(m_nLeftBid) + counted(m_nRightBid);
    m_nAllBids = m_nOurBidTotal + m_nTheirBidTotal;
    m_nTrick = live.m_nTrickNumber;
    int won[SPADES_NUM_PLAYERS];
    m_state.CountTricksWon(won);
    for (int s = 0; s < SPADES_NUM_PLAYERS; s++) m_anWon[s] = won[s];
    m_nMyTricks = won[seat];
    m_nPartnerTricks = won[m_nPartner];
    m_nLeftTricks = won[m_nLeftOpp];
    m_nRightTricks = won[m_nRightOpp];
    m_nPartnerCard = live.m_aSeats[m_nPartner].m_nCardPlayed;
    m_nLeftCard = live.m_aSeats[m_nLeftOpp].m_nCardPlayed;
    m_nRightCard = live.m_aSeats[m_nRightOpp].m_nCardPlayed;
    m_nLeader = live.m_nLeader;
    for (int suit = 0; suit < 5; suit++) m_anDone[suit] = m_anTable[suit] = 0;
    // Trick numbers start at 1 and the array at 0, hence t - 1. The trick in progress is left out;
    // its cards go into m_anTable below, so a card is either done or on the table, not both.
    for (int t = 1; t < m_nTrick && t <= SPADES_NUM_TRICKS; t++)
        for (CardCode card : live.m_aTricks[t - 1].m_aCards)
            if (card != EMPTY_CARD) m_anDone[GetSuit(card)] |= static_cast<uint16_t>(1u << GetRank(card));
    for (int s = 0; s < SPADES_NUM_PLAYERS; s++) {
        const CardCode card = live.m_aSeats[s].m_nCardPlayed;
        if (card != EMPTY_CARD) m_anTable[GetSuit(card)] |= static_cast<uint16_t>(1u << GetRank(card));
    }
    const CardCode led = m_state.GetPlayerCardPlayed(m_nLeader);
    m_nLedSuit = m_nLeader != seat && led != EMPTY_CARD ? GetSuit(led) : 0;
    // Reads m_nTrick through CountTimesLed, so it has to come after the trick number is set.
    m_nLedSuitTimes = m_nLedSuit ? CountTimesLed(m_nLedSuit) : 0;
    // As dealt: the cards of the finished tricks, the one on the table (a restored game asks
    // while it lies there) and the hand.
    int n = 0;
    for (int t = 1; t < m_nTrick && t <= SPADES_NUM_TRICKS; t++) {
        const CardCode card = live.m_aTricks[t - 1].m_aCards[seat];
        if (card != EMPTY_CARD && n < SPADES_HAND_SIZE) m_aDealtHand[n++] = card;
    }
    if (live.m_aSeats[seat].m_nCardPlayed != EMPTY_CARD && n < SPADES_HAND_SIZE)
        m_aDealtHand[n++] = live.m_aSeats[seat].m_nCardPlayed;
    for (CardCode card : m_aHand)
        if (card != EMPTY_CARD && n < SPADES_HAND_SIZE) m_aDealtHand[n++] = card;
    while (n < SPADES_HAND_SIZE) m_aDealtHand[n++] = EMPTY_CARD;
    m_nBidsBeforeMe = 0;
    if (m_nMyBid < 0) {
        for (int s = 0; s < SPADES_NUM_PLAYERS; s++)
            if (s != seat) m_nBidsBeforeMe += counted(live.m_aSeats[s].m_nBid);
    } else {
        for (int s = live.m_nDealer; s != seat; s = SpadesState::NextSeat(s))
            m_nBidsBeforeMe += counted(m_state.GetBid(s));
    }
    // A seat whose team counts as human plays at level 3 whatever was asked for. Otherwise the
    // level is held to 1 to 3, so 0 becomes 1 and 7 becomes 3.
    m_nSkill = m_state.IsTeamHuman(seat) ? 3 : (skill < 1 ? 1 : skill > 3 ? 3 : skill);
    m_bHoldBack = false;
    for (int& mark : m_anMark) mark = 0;
    // From here the caches of the last decision are emptied. 0 means the legal cards have not been
    // asked for, and -1 below means a suit has not been counted; an old answer kept here would
    // describe another table or seat.
    m_nLegalKnown = 0;
    m_nShownOutKnown = m_nShownOut = 0;
    for (int& count : m_anPlayedOfSuit) count = -1;
    // Set last, once the caches are empty, because it is what lets the queries below use them.
    m_bDeciding = true;
}

// Remembers the state's answer for the length of a decision in two masks, one for what has been
// asked and one for what was true. The bit is seat * 5 + suit, so seat 3 and suit 4 give bit 19
// and all pairs fit one word. Outside a decision, or out of range, the state is asked directly.
bool SpadesAICore::ShownOut(int seat, int suit) const {
    if (!m_bDeciding || seat < 0 || seat >= SPADES_NUM_PLAYERS || suit < 0 || suit > SPADES)
        return m_state.HasShownOut(seat, suit);
    const unsigned bit = 1u << (seat * 5 + suit);
    if ((m_nShownOutKnown & bit) == 0) {
        m_nShownOutKnown |= bit;
        if (m_state.HasShownOut(seat, suit)) m_nShownOut |= bit;
    }
    return (m_nShownOut & bit) != 0;
}

int SpadesAICore::PlayedOfSuit(int suit) {
    if (!m_bDeciding || suit < 0 || suit > SPADES) return m_state.CountCardsPlayedOfSuit(suit);
    // The count is made once, when a suit is first asked for; -1 marks a suit not counted yet,
    // since 0 is a real answer.
    if (m_anPlayedOfSuit[suit] < 0) m_anPlayedOfSuit[suit] = m_state.CountCardsPlayedOfSuit(suit);
    return m_anPlayedOfSuit[suit];
}

int SpadesAICore::TricksWon(int seat) const {
    return m_bDeciding && seat >= 0 && seat < SPADES_NUM_PLAYERS ? m_anWon[seat] : m_state.GetTricksWon(seat);
}

// Counting over my hand.

int SpadesAICore::CountMyCards(int suit) const {
    return suit >= CLUBS && suit <= SPADES ? m_anSuitCount[suit] : 0;
}

int SpadesAICore::CountMyCardsInRange(int suit, int low, int high) const {
    return CountCardsInRange(m_aHand, SPADES_HAND_SIZE, suit, low, high);
}

int SpadesAICore::SumMyRanks(int suit) const {
    return SumRanksOfSuit(m_aHand, SPADES_HAND_SIZE, suit);
}

int SpadesAICore::FindMyCard(int rank, int suit) const {
    for (int i = 0; i < SPADES_HAND_SIZE; i++)
        if (m_aHand[i] != EMPTY_CARD && GetRank(m_aHand[i]) == rank && GetSuit(m_aHand[i]) == suit) return i;
    return -1;
}

// Goes down the ranks and takes one off n at each match, the && chain leaving n alone otherwise.
// With king, nine and four of the suit, n = 2 gives the nine and n = 4 gives EMPTY_CARD. An n
// below 1 never reaches zero and gives EMPTY_CARD too.
CardCode SpadesAICore::GetNthHighestCardOfSuit(int n, int suit, int count, const CardCode* cards) {
    for (int rank = ACEHIGH; rank >= TWO; rank--)
        for (int i = 0; i < count; i++)
            if (cards[i] != EMPTY_CARD && GetSuit(cards[i]) == suit && GetRank(cards[i]) == rank && --n == 0)
                return cards[i];
    return EMPTY_CARD;
}

CardCode SpadesAICore::GetNthLowestCardOfSuit(int n, int suit, int count, const CardCode* cards) {
    for (int rank = TWO; rank <= ACEHIGH; rank++)
        for (int i = 0; i < count; i++)
            if (cards[i] != EMPTY_CARD && GetSuit(cards[i]) == suit && GetRank(cards[i]) == rank && --n == 0)
                return cards[i];
    return EMPTY_CARD;
}

// The same countdown as above, but over the ranks IsMine reports, so the hand array is not
// searched for each rank.
CardCode SpadesAICore::GetMyNthHighestCardOfSuit(int n, int suit) const {
    if (suit < CLUBS || suit > SPADES || n < 1) return EMPTY_CARD;
    for (int rank = ACEHIGH; rank >= TWO; rank--)
        if (IsMine(rank, suit) && --n == 0) return MakeCard(rank, suit);
    return EMPTY_CARD;
}

CardCode SpadesAICore::GetMyNthLowestCardOfSuit(int n, int suit) const {
    if (suit < CLUBS || suit > SPADES || n < 1) return EMPTY_CARD;
    for (int rank = TWO; rank <= ACEHIGH; rank++)
        if (IsMine(rank, suit) && --n == 0) return MakeCard(rank, suit);
    return EMPTY_CARD;
}

// The table.

bool SpadesAICore::IsNilBid(int seat) const {
    // A seat that has not bid yet has a negative bid and so does not count as nil.
    return m_state.GetBid(seat) == 0;
}

bool SpadesAICore::IsNilSet(int seat) const {
    return IsNilBid(seat) && TricksWon(seat) > 0;
}

bool SpadesAICore::IsUnplayed(CardCode card) const {
    if (card == EMPTY_CARD) return false;
    const int rank = GetRank(card);
    const int suit = GetSuit(card);
    return IsMine(rank, suit) || (!IsDone(rank, suit) && !IsOnTable(rank, suit));
}

// Ranks my cards and the hidden ones together. With the ace done, the king mine, the queen on the
// table and the jack hidden, n = 1 gives the king and n = 2 the jack. An n outside 1 to 13 is
// reported; asking for more cards than remain quietly gives EMPTY_CARD.
CardCode SpadesAICore::GetNthHighestUnplayed(int n, int suit) {
    if (n <= 0 || n > 13) {
        SPADES_AI_ASSERT("n > 0 && n <= 13");
        return EMPTY_CARD;
    }
    for (int rank = ACEHIGH; rank >= TWO; rank--)
        if (IsUnplayed(MakeCard(rank, suit)) && --n == 0) return MakeCard(rank, suit);
    return EMPTY_CARD;
}

CardCode SpadesAICore::GetNthLowestUnplayed(int n, int suit) {
    if (n <= 0 || n > 13) {
        SPADES_AI_ASSERT("n > 0 && n <= 13");
        return EMPTY_CARD;
    }
    for (int rank = TWO; rank <= ACEHIGH; rank++)
        if (IsUnplayed(MakeCard(rank, suit)) && --n == 0) return MakeCard(rank, suit);
    return EMPTY_CARD;
}

// A card that is not unplayed has no position; only the weaker levels may ask for one.
int SpadesAICore::GetPositionFromTop(CardCode card, bool ignoreAssert) {
    if (!IsUnplayed(card)) {
        if (!(ignoreAssert && !Advanced())) SPADES_AI_ASSERT("ignoreAssert && !Advanced()");
        return 0;
    }
    // 1 is the best card left. With the ace done and the king still out, the queen is at 2.
    int position = 1;
    for (int rank = GetRank(card) + 1; rank <= ACEHIGH; rank++)
        if (IsUnplayed(MakeCard(rank, GetSuit(card)))) position++;
    return position;
}

// Mirrors GetPositionFromTop, with 1 for the lowest unplayed card, but the skill at which a played
// card is reported even with ignoreAssert is set by MoreAdvanced rather than Advanced.
int SpadesAICore::GetPositionFromBottom(CardCode card, bool ignoreAssert) {
    if (!IsUnplayed(card)) {
        if (!(ignoreAssert && !MoreAdvanced())) SPADES_AI_ASSERT("ignoreAssert && !MoreAdvanced()");
        return 0;
    }
    int position = 1;
    for (int rank = GetRank(card) - 1; rank >= TWO; rank--)
        if (IsUnplayed(MakeCard(rank, GetSuit(card)))) position++;
    return position;
}

// The range of n is tested before the call, so an n outside 1 to 13 gives false here without the
// report GetNthHighestUnplayed would make.
bool SpadesAICore::IsMyCardNthUnplayed(int myN, int n, int suit) {
    const CardCode mine = GetMyNthHighestCardOfSuit(myN, suit);
    return mine != EMPTY_CARD && n >= 1 && n <= 13 && GetNthHighestUnplayed(n, suit) == mine;
}

bool SpadesAICore::IsNthUnplayedMine(int n, int suit) {
    const CardCode card = GetNthHighestUnplayed(n, suit);
    return card != EMPTY_CARD && HoldsCard(card);
}

int SpadesAICore::GetMyHighestPosition(int suit) {
    const CardCode card = GetMyHighestCardOfSuit(suit);
    return card == EMPTY_CARD ? 0 : GetPositionFromTop(card, true);
}

// Finds the highest card of mine that is worth the same as this one, because no other hand holds a
// rank between them. Holding nine and jack with the ten already done, the nine gives the jack. The
// walk stops at the first unplayed rank that is not mine; a played or empty card comes back
// unchanged.
CardCode SpadesAICore::GetTopOfMySequence(CardCode card) const {
    if (!IsUnplayed(card)) return card;
    const int suit = GetSuit(card);
    CardCode top = card;
    for (int rank = GetRank(card) + 1; rank <= ACEHIGH; rank++) {
        if (!IsUnplayed(MakeCard(rank, suit))) continue;
        if (!IsMine(rank, suit)) break;
        top = MakeCard(rank, suit);
    }
    return top;
}

CardCode SpadesAICore::GetBottomOfMySequence(CardCode card) const {
    if (!IsUnplayed(card)) return card;
    const int suit = GetSuit(card);
    CardCode bottom = card;
    for (int rank = GetRank(card) - 1; rank >= TWO; rank--) {
        if (!IsUnplayed(MakeCard(rank, suit))) continue;
        if (!IsMine(rank, suit)) break;
        bottom = MakeCard(rank, suit);
    }
    return bottom;
}

// Counts the cards in the other three hands that beat this rank within the suit. The rank itself
// is not included, and neither are my own higher cards.
int SpadesAICore::CountOutstandingAbove(int suit, int rank) const {
    int n = 0;
    for (int r = rank + 1; r <= ACEHIGH; r++)
        if (!IsMine(r, suit) && IsUnplayed(MakeCard(r, suit))) n++;
    return n;
}

int SpadesAICore::CountOutstandingBelow(int suit, int rank) const {
    int n = 0;
    for (int r = TWO; r < rank; r++)
        if (!IsMine(r, suit) && IsUnplayed(MakeCard(r, suit))) n++;
    return n;
}

// 0 is returned for a trick without a record or a valid leader. As it equals no real suit, the
// counting loops that compare against a suit pass over such a trick.
int SpadesAICore::GetLedSuit(int trick) const {
    const SpadesTrick* record = m_state.GetTrick(trick);
    if (!record || record->m_nLeader < 0 || record->m_nLeader >= SPADES_NUM_PLAYERS) return 0;
    return GetSuit(record->m_aCards[record->m_nLeader]);
}

int SpadesAICore::CountTimesLed(int suit) const {
    int n = 0;
    for (int t = 1; t < m_nTrick && t <= SPADES_NUM_TRICKS; t++)
        if (GetLedSuit(t) == suit) n++;
    return n;
}

int SpadesAICore::GetTrickWinnerOf(int trick) const {
    const SpadesTrick* record = m_state.GetTrick(trick);
    if (!record || record->m_nLeader < 0 || record->m_nLeader >= SPADES_NUM_PLAYERS) return -1;
    return m_state.FindTrickWinner(record->m_nLeader, record->m_aCards);
}

int SpadesAICore::CountTricksWonWithSuit(int suit) const {
    int n = 0;
    for (int t = 1; t < m_nTrick && t <= SPADES_NUM_TRICKS; t++)
        if (GetTrickWinnerOf(t) == m_nMe && GetSuit(m_state.GetTrick(t)->m_aCards[m_nMe]) == suit) n++;
    return n;
}

// False both for a card that lost its trick and for one not yet played in a finished trick.
bool SpadesAICore::CardWonTrickForMe(CardCode card) const {
    for (int t = 1; t < m_nTrick && t <= SPADES_NUM_TRICKS; t++)
        if (m_state.GetTrick(t)->m_aCards[m_nMe] == card) return GetTrickWinnerOf(t) == m_nMe;
    return false;
}

// The result includes the card played at that trick: for trick 3 the copy starts at entry 2 and
// drops the two cards before it. The rest is filled with EMPTY_CARD.
void SpadesAICore::GetHandAtTrick(CardCode out[SPADES_HAND_SIZE], int trick) const {
    // dealtHand holds my cards in trick order first: the hand at a trick drops those before it.
    int n = 0;
    for (int i = trick - 1; i < SPADES_HAND_SIZE; i++)
        if (i >= 0) out[n++] = m_aDealtHand[i];
    while (n < SPADES_HAND_SIZE) out[n++] = EMPTY_CARD;
}

// Compares by trick first and then by place after the leader, as the seat index alone does not
// give the order of play. Only finished tricks are searched, so if either card is still held or on
// the table the answer is false.
bool SpadesAICore::WasPlayedBefore(CardCode a, CardCode b) const {
    int ta = -1, tb = -1, pa = 0, pb = 0;
    for (int t = 1; t < m_nTrick && t <= SPADES_NUM_TRICKS; t++) {
        const SpadesTrick* record = m_state.GetTrick(t);
        for (int k = 0; k < SPADES_NUM_PLAYERS; k++) {
            const CardCode card = record->m_aCards[(record->m_nLeader + k) % SPADES_NUM_PLAYERS];
            if (card == a) ta = t, pa = k;
            if (card == b) tb = t, pb = k;
        }
    }
    if (ta < 0 || tb < 0) return false;
    return ta < tb || (ta == tb && pa < pb);
}

// Asks whether the card was the n-th highest still to fall at the moment it was played. Higher
// cards from earlier tricks, and those laid earlier in the same trick, no longer count. So a king
// played after the ace was led passes for n = 1, although it loses that trick.
bool SpadesAICore::WasNthHighestWhenPlayed(int n, CardCode card) const {
    int trick = -1, position = 0;
    for (int t = 1; t < m_nTrick && t <= SPADES_NUM_TRICKS && trick < 0; t++) {
        const SpadesTrick* record = m_state.GetTrick(t);
        for (int k = 0; k < SPADES_NUM_PLAYERS; k++)
            if (record->m_aCards[(record->m_nLeader + k) % SPADES_NUM_PLAYERS] == card)
                trick = t, position = k;
    }
    if (trick < 0) return false;
    const int suit = GetSuit(card);
    int higher = 0;
    for (int rank = GetRank(card) + 1; rank <= ACEHIGH; rank++) {
        const CardCode other = MakeCard(rank, suit);
        bool before = false;
        for (int t = 1; t < trick && !before; t++)
            before = HasCard(m_state.GetTrick(t)->m_aCards, SPADES_NUM_PLAYERS, other);
        // Only the seats before this card's place are looked at; a higher card that fell later in
        // the trick was still in a hand and must count.
        const SpadesTrick* record = m_state.GetTrick(trick);
        for (int k = 0; k < position && !before; k++)
            before = record->m_aCards[(record->m_nLeader + k) % SPADES_NUM_PLAYERS] == other;
        if (!before) higher++;
    }
    return higher + 1 == n;
}

// Unlike WasPlayedBefore, this also looks at the trick in progress, after the finished ones.
int SpadesAICore::GetSeatThatPlayed(CardCode card) const {
    if (card == EMPTY_CARD) return -1;
    for (int t = 1; t < m_nTrick && t <= SPADES_NUM_TRICKS; t++)
        for (int s = 0; s < SPADES_NUM_PLAYERS; s++)
            if (m_state.GetTrick(t)->m_aCards[s] == card) return s;
    for (int s = 0; s < SPADES_NUM_PLAYERS; s++)
        if (m_state.GetPlayerCardPlayed(s) == card) return s;
    return -1;
}

int SpadesAICore::GetPositionInTrick() const {
    // Adding the seat count keeps the difference from going negative. With leader 3 and me at seat
    // 1, (1 - 3 + 4) % 4 + 1 makes me third to play.
    return (m_nMe - m_nLeader + SPADES_NUM_PLAYERS) % SPADES_NUM_PLAYERS + 1;
}

bool SpadesAICore::IsPartnerWinning() const {
    return m_nPartnerCard != EMPTY_CARD && GetTrickWinnerSoFar() == m_nPartner;
}

// Lays the card on a copy of the table and lets the rules pick the winner. Seats still to play are
// empty in that copy, so true means winning so far, not that the trick is taken. The seat must not
// have played yet, and unless it leads, the leader's card must be down; both breaches are
// reported.
bool SpadesAICore::WouldSeatWinTrick(int seat, CardCode card) {
    if (card == EMPTY_CARD) return false;
    CardCode cards[SPADES_NUM_PLAYERS];
    for (int s = 0; s < SPADES_NUM_PLAYERS; s++) cards[s] = m_state.GetPlayerCardPlayed(s);
    if (cards[m_nLeader] == EMPTY_CARD && seat != m_nLeader) {
        SPADES_AI_ASSERT("false");
        return true;
    }
    if (cards[seat] != EMPTY_CARD) {
        SPADES_AI_ASSERT("false");
        return false;
    }
    cards[seat] = card;
    return m_state.FindTrickWinner(m_nLeader, cards) == seat;
}

bool SpadesAICore::IsLegal(CardCode card) const {
    if (card == EMPTY_CARD || !HoldsCard(card)) return false;
    // The whole hand is judged on the first question and looked up afterwards. When FindLegalCards
    // could not do so, or the card is face down, the rules are asked about this card alone.
    if (m_bDeciding && m_nLegalKnown == 0) FindLegalCards();
    if (m_bDeciding && m_nLegalKnown > 0 && card != FACE_DOWN_CARD)
        return (m_anLegal[GetSuit(card)] >> GetRank(card) & 1) != 0;
    int reason = 0;
    return m_state.IsLegalPlay(m_nMe, card, &reason, true);
}

// The rules' answer for each card of my hand, once a decision; only while I am to play a card
// the rules can judge without a report (the lead, or a trick led), else each is asked apart.
void SpadesAICore::FindLegalCards() const {
    // Marked as not available before the test below, so that an early return leaves -1. Left at 0,
    // each later IsLegal call would repeat the attempt.
    m_nLegalKnown = -1;
    const int leader = m_state.GetLeader();
    if (m_nMe != m_state.GetCurrentPlayer() ||
        (m_nMe != leader && m_state.GetPlayerCardPlayed(leader) == EMPTY_CARD))
        return;
    for (uint16_t& bits : m_anLegal) bits = 0;
    CardCode legal[SPADES_HAND_SIZE];
    const int count = m_state.GetLegalPlays(m_nMe, legal);
    for (int i = 0; i < count; i++)
        m_anLegal[GetSuit(legal[i])] |= static_cast<uint16_t>(1u << GetRank(legal[i]));
    m_nLegalKnown = 1;
}

bool SpadesAICore::CanWinTrick() {
    // With nothing led there is no card to beat yet, so the answer is yes without looking at the
    // hand.
    if (m_state.GetPlayerCardPlayed(m_nLeader) == EMPTY_CARD) return true;
    for (CardCode card : m_aHand)
        if (card != EMPTY_CARD && IsLegal(card) && WouldWinTrick(card)) return true;
    return false;
}

bool SpadesAICore::CardSetsOpponentNil(CardCode card) const {
    if (m_nLeftCard == EMPTY_CARD || m_nRightCard == EMPTY_CARD || card == EMPTY_CARD) return false;
    CardCode cards[SPADES_NUM_PLAYERS];
    for (int s = 0; s < SPADES_NUM_PLAYERS; s++) cards[s] = m_state.GetPlayerCardPlayed(s);
    cards[m_nMe] = card;
    const int winner = m_state.FindTrickWinner(m_nLeader, cards);
    return (winner == m_nLeftOpp || winner == m_nRightOpp) && IsNilBid(winner) && TricksWon(winner) == 0;
}

bool SpadesAICore::CardWinsAsLast(CardCode card) const {
    if (m_nLeftCard == EMPTY_CARD || m_nRightCard == EMPTY_CARD || card == EMPTY_CARD) return false;
    CardCode cards[SPADES_NUM_PLAYERS];
    for (int s = 0; s < SPADES_NUM_PLAYERS; s++) cards[s] = m_state.GetPlayerCardPlayed(s);
    cards[m_nMe] = card;
    return m_state.FindTrickWinner(m_nLeader, cards) == m_nMe;
}

// Takes the led suit as an argument and orders cards with that suit above the other plain suits
// and spades on top. My own card on the table is skipped, and an empty table gives true.
bool SpadesAICore::BeatsCardsPlayed(CardCode card, int ledSuit) const {
    for (int s = 0; s < SPADES_NUM_PLAYERS; s++) {
        const CardCode other = m_state.GetPlayerCardPlayed(s);
        if (other != EMPTY_CARD && s != m_nMe &&
            !CardSortsAfterWithTwoSuitsLast(card, other, ledSuit, SPADES))
            return false;
    }
    return true;
}

// Points for one seat's bid: 4 is worth 40 and nil 100, or 200 when doubled. A seat that has not
// bid is put at 30, the same as a bid of 3.
int SpadesAICore::GetContractValue(int bid, bool doubleNil) {
    const int value = bid < 0 ? 30 : bid == 0 ? 100 : 10 * bid;
    return doubleNil ? 2 * value : value;
}

bool SpadesAICore::HasTeamMade(int seat) const {
    if (m_state.GetBid(seat) == 0 && m_state.GetBid(SpadesState::AcrossSeat(seat)) == 0) return true;
    if (m_bDeciding) return HasTeamMade(seat, m_anWon);
    int won[SPADES_NUM_PLAYERS];
    m_state.CountTricksWon(won);
    return HasTeamMade(seat, won);
}

// A nil bidder's tricks do not help the partner's contract. With nil on one side, a bid of 4 on
// the other and tricks of 1 and 3, the team has not made it, though four tricks were won. Two
// ordinary bids are pooled, and two nils count as made whatever was won.
bool SpadesAICore::HasTeamMade(int seat, const int (&won)[SPADES_NUM_PLAYERS]) const {
    const int partner = SpadesState::AcrossSeat(seat);
    const int a = m_state.GetBid(seat);
    const int b = m_state.GetBid(partner);
    if (a == 0 && b == 0) return true;
    if (a == 0) return won[partner] >= b;
    if (b == 0) return won[seat] >= a;
    return won[seat] + won[partner] >= (a > 0 ? a : 0) + (b > 0 ? b : 0);
}

bool SpadesAICore::HaveWeMadeBid() const {
    return HasTeamMade(m_nMe);
}

bool SpadesAICore::HaveTheyMadeBid() const {
    return HasTeamMade(m_nLeftOpp);
}

// Perception with the skill's errors.

int SpadesAICore::Blur(int value) {
    if (Beginner()) {
        if (RandomInt(2) == 0) value += RandomInt(5) - 2;
    } else if (Intermediate()) {
        if (RandomInt(4) == 0) value += RandomInt(3) - 1;
    }
    return value < 0 ? 0 : value;
}

bool SpadesAICore::IsSuitHeldOnlyByMe(int suit) {
    if (Beginner()) return RandomInt(2) == 0;
    if (Intermediate() && RandomInt(4) == 0) return RandomInt(2) == 0;
    int done = 0;
    if (suit >= CLUBS && suit <= SPADES) {
        done = std::popcount(m_anDone[suit] & spades_ai::kRankBits);
    } else {
        for (int rank = TWO; rank <= ACEHIGH; rank++)
            if (IsDone(rank, suit)) done++;
    }
    return CountMyCards(suit) + done == 13;
}

// Differs from GetPositionFromTop in that only finished tricks remove a rank, so higher cards on
// the table still count as above. With the ace done and the king not, a queen comes out as 2
// before the skill's error, and the result is held to 1 to 13.
int SpadesAICore::GetRankAmongUnplayed(CardCode card) {
    int n = 1;
    const int suit = GetSuit(card);
    const int above = GetRank(card) + 1;
    if (suit >= CLUBS && suit <= SPADES && above >= TWO && above <= ACEHIGH + 1) {
        // The ranks above the card's up to the ace that are not done.
        const unsigned ranks = spades_ai::kRankBits & ~((1u << above) - 1);
        n += std::popcount(ranks & ~static_cast<unsigned>(m_anDone[suit]));
    } else {
        for (int rank = above; rank <= ACEHIGH; rank++)
            if (!IsDone(rank, suit)) n++;
    }
    if (Beginner())
        n += 3 - RandomInt(7);
    else if (Intermediate())
        n += 1 - RandomInt(3);
    return n < 1 ? 1 : n > 13 ? 13 : n;
}

int SpadesAICore::CountUnplayed(int suit) {
    int n = 0;
    if (suit >= CLUBS && suit <= SPADES) {
        // Mine, or neither done nor on the table, over the ranks' bits.
        const unsigned unplayed = m_anMine[suit] | ~(m_anDone[suit] | m_anTable[suit]);
        n = std::popcount(unplayed & spades_ai::kRankBits);
    } else {
        for (int rank = TWO; rank <= ACEHIGH; rank++)
            if (IsUnplayed(MakeCard(rank, suit))) n++;
    }
    n = Blur(n);
    return n > 13 ? 13 : n;
}

int SpadesAICore::GetDealtLength(int suit) {
    return Blur(CountCardsOfSuit(m_aDealtHand, SPADES_HAND_SIZE, suit));
}

int SpadesAICore::CountMyTopWinners(int suit) {
    int n = 0;
    while (n < 13 && IsNthUnplayedMine(n + 1, suit)) n++;
    n = Blur(n);
    return n > CountMyCards(suit) ? CountMyCards(suit) : n;
}

int SpadesAICore::CountCardsPlayedBy(int seat, int suit) {
    int n = 0;
    for (int t = 1; t < m_nTrick && t <= SPADES_NUM_TRICKS; t++) {
        const CardCode card = m_state.GetTrick(t)->m_aCards[seat];
        if (card != EMPTY_CARD && GetSuit(card) == suit) n++;
    }
    const CardCode now = m_state.GetPlayerCardPlayed(seat);
    if (now != EMPTY_CARD && GetSuit(now) == suit) n++;
    return Blur(n);
}

int SpadesAICore::CountTimesLedBy(int seat, int suit) {
    int n = 0;
    for (int t = 1; t < m_nTrick && t <= SPADES_NUM_TRICKS; t++)
        if (m_state.GetTrick(t)->m_nLeader == seat && GetLedSuit(t) == suit) n++;
    const CardCode now = m_state.GetPlayerCardPlayed(seat);
    if (m_nLeader == seat && now != EMPTY_CARD && GetSuit(now) == suit) n++;
    return Blur(n);
}

// A beginner's answer is a plain guess, even about the own hand, and an intermediate player may
// guess from the second trick on. Otherwise a seat is void if it has failed to follow, or if no
// cards of the suit remain outside my hand. As guesses are drawn anew, repeated calls can
// disagree.
bool SpadesAICore::IsVoid(int seat, int suit) {
    if ((m_nTrick > 1 || Beginner()) && (Beginner() || (Intermediate() && RandomInt(4) == 0)))
        return RandomInt(2) != 0;
    if (ShownOut(seat, suit)) return true;
    if (seat == m_nMe) return CountMyCards(suit) == 0;
    return CountUnplayed(suit) - CountMyCards(suit) < 1;
}

// Nil judgements.

int SpadesAICore::CountSafeLowCards(int suit, bool oneCover) {
    static constexpr int kRows[4][4] = {{3, 5, 7, 10}, {2, 4, 7, 9}, {2, 4, 6, 8}, {2, 4, 6, 8}};
    int t = CountTimesLed(suit);
    if (t > 3) t = 3;
    int result = 0;
    for (int i = oneCover ? 1 : 0; i <= 3; i++) {
        const CardCode card = GetNthLowestUnplayed(kRows[t][i], suit);
        const int c = card == EMPTY_CARD ? 0 : CountMyCardsInRange(suit, TWO, GetRank(card));
        if (c < (oneCover ? i : i + 1)) break;
        result = c;
    }
    return result < 0 ? 0 : result;
}

// Pairs my cards with the others' from the lowest up; each of mine must be no higher than its
// partner. With 3 and 5 against 4 and 7 the suit passes, while 3 and 6 against 4 and 5 fails on
// the second pair. The card given as without is left out, to judge the hand as it would be after
// playing it.
bool SpadesAICore::IsSuitSafeForNil(int suit, const CardCode* cards, int count, CardCode without) {
    // My ranks of the suit against the others' unplayed ranks, both from the bottom.
    int mine[13], others[13];
    int nMine = 0, nOthers = 0;
    for (int rank = TWO; rank <= ACEHIGH; rank++) {
        const CardCode card = MakeCard(rank, suit);
        if (card != without && HasCard(cards, count, card)) mine[nMine++] = rank;
        if (!IsMine(rank, suit) && IsUnplayed(card)) others[nOthers++] = rank;
    }
    for (int i = 0; i < nMine; i++)
        if (mine[i] > (i < nOthers ? others[i] : 14)) return false;
    return true;
}

// Finds the lowest card whose loss leaves the suit safe. Holding 3 and 6 against 4 and 5, giving
// up the 3 leaves a 6 over the 4, so the 6 is returned. EMPTY_CARD means no single discard is
// enough.
CardCode SpadesAICore::GetNilEscapeCard(int suit) {
    for (int i = 1; i <= CountMyCards(suit); i++) {
        const CardCode card = GetMyNthLowestCardOfSuit(i, suit);
        if (IsSuitSafeForNil(suit, m_aHand, SPADES_HAND_SIZE, card)) return card;
    }
    return EMPTY_CARD;
}

int SpadesAICore::GetLowestUnderplayRank(int suit) {
    if (m_nMyBid < 0) return -1;
    if (m_nMyBid != 0 || suit == SPADES) {
        SPADES_AI_ASSERT("false");
        return -1;
    }
    int lowest = -1;
    for (int t = 1; t < m_nTrick && t <= SPADES_NUM_TRICKS; t++) {
        const SpadesTrick* record = m_state.GetTrick(t);
        const CardCode mine = record->m_aCards[m_nMe];
        if (record->m_nLeader == m_nMe || mine == EMPTY_CARD || GetSuit(mine) != suit) continue;
        CardCode held[SPADES_HAND_SIZE];
        GetHandAtTrick(held, t);
        const CardCode high = GetNthHighestCardOfSuit(1, suit, SPADES_HAND_SIZE, held);
        const int myRank = GetRank(mine);
        int found = -1;
        if (GetLedSuit(t) == suit) {
            for (int s = record->m_nLeader; s != m_nMe; s = SpadesState::NextSeat(s)) {
                const CardCode card = record->m_aCards[s];
                const bool spade = GetSuit(card) == SPADES;
                const bool top = GetSuit(card) == suit &&
                                 (WasNthHighestWhenPlayed(1, card) ||
                                  (lowest != -1 && GetRank(card) >= lowest && GetRank(card) > myRank));
                if (spade || top) {
                    found = 1;
                    break;
                }
            }
        } else {
            found = 1;
        }
        if (found > 0 && (lowest == -1 || myRank <= lowest) && high != EMPTY_CARD && myRank < GetRank(high))
            lowest = myRank;
    }
    return lowest;
}

// Cards on the table still count as outstanding here. The search stops at the three, so TWO is
// also the answer when nothing is left and is no proof that the two is out.
int SpadesAICore::HighestOutstandingRankAtOrBelow(int rank, int suit) const {
    for (int r = rank; r >= THREE; r--)
        if (!IsDone(r, suit) && !IsMine(r, suit)) return r;
    return TWO;
}

// Estimates the highest card of the suit a nil bidder can still hold, on the view that a nil
// player sheds the highest card that is covered. If the ace was led and the nil seat played the
// nine, the limit drops to the highest outstanding rank below nine. A void gives 0; a seat that
// has not bid nil, or my own, is reported and gives 14.
int SpadesAICore::GetNilCeiling(int nilSeat, int suit) {
    if (nilSeat < 0 || nilSeat >= SPADES_NUM_PLAYERS || !IsNilBid(nilSeat) || nilSeat == m_nMe) {
        SPADES_AI_ASSERT("false");
        return 14;
    }
    if (IsVoid(nilSeat, suit)) return 0;
    int n = HighestOutstandingRankAtOrBelow(ACEHIGH, suit);
    for (int t = 1; t < m_nTrick && t <= SPADES_NUM_TRICKS; t++) {
        const SpadesTrick* record = m_state.GetTrick(t);
        const CardCode b = record->m_aCards[nilSeat];
        if (record->m_nLeader == nilSeat || b == EMPTY_CARD || GetSuit(b) != suit) continue;
        const int led = GetLedSuit(t);
        // Two cases need a covering card before the nil seat: following the suit led, and ruffing
        // with a spade. A discard from another suit, in the last branch, could not win and lowers
        // the limit by itself.
        if (led == suit || (suit == SPADES && led != SPADES)) {
            const bool ruffWalk = led != suit;
            for (int s = record->m_nLeader; s != nilSeat; s = SpadesState::NextSeat(s)) {
                const CardCode card = record->m_aCards[s];
                bool stops;
                if (ruffWalk)
                    stops =
                        GetSuit(card) == SPADES && (WasNthHighestWhenPlayed(1, card) || GetRank(card) >= n);
                else
                    stops =
                        (GetSuit(card) == suit && (WasNthHighestWhenPlayed(1, card) || GetRank(card) >= n)) ||
                        (suit != SPADES && GetSuit(card) == SPADES);
                if (stops) {
                    // The limit is only moved down. Later plays at a rank above it leave it as it
                    // is.
                    if (n >= GetRank(b)) n = HighestOutstandingRankAtOrBelow(GetRank(b) - 1, suit);
                    break;
                }
            }
        } else if (n >= GetRank(b)) {
            n = HighestOutstandingRankAtOrBelow(GetRank(b) - 1, suit);
        }
    }
    // Stronger levels also rule out cards on the table, which the search above still treated as
    // outstanding.
    if (MoreAdvanced())
        while (n > TWO && (IsDone(n, suit) || IsOnTable(n, suit) || IsMine(n, suit))) n--;
    return n;
}

bool SpadesAICore::IsNilFairlySafeInSuit(int nilSeat, int suit) {
    const int ceiling = GetNilCeiling(nilSeat, suit);
    if (ceiling <= 2) return true;
    int unplayed = 0;
    for (int rank = TWO; rank <= ACEHIGH; rank++)
        if (IsUnplayed(MakeCard(rank, suit))) unplayed++;
    // The limit's place among the cards left decides: lowest always passes, second needs at least
    // four cards left and third at least eight. With 3, 5, 8 and jack left and a limit of 5, the
    // place is 2 of 4 and the suit passes. A limit card that is no longer unplayed gives 0, which
    // passes none of the tests.
    const int position = GetPositionFromBottom(MakeCard(ceiling, suit), true);
    return position == 1 || (position == 2 && unplayed >= 4) || (position == 3 && unplayed >= 8);
}

// kind 0: next went under, 1: next went over, 2: third over second, 3: third under second.
int SpadesAICore::CountLeadsBy(int seat, int suit, int kind) const {
    int n = 0;
    for (int t = 1; t < m_nTrick && t <= SPADES_NUM_TRICKS; t++) {
        const SpadesTrick* record = m_state.GetTrick(t);
        if (record->m_nLeader != seat || GetLedSuit(t) != suit) continue;
        const CardCode lead = record->m_aCards[seat];
        const CardCode next = record->m_aCards[SpadesState::NextSeat(seat)];
        const CardCode third = record->m_aCards[SpadesState::AcrossSeat(seat)];
        // Only cards of the suit led are compared, so a ruff by the next seat does not count as
        // going over. A lead of 5 followed by jack and queen counts for kinds 1 and 2.
        const bool nextIn = GetSuit(next) == suit;
        const bool nextOver = nextIn && GetRank(next) > GetRank(lead);
        const bool thirdIn = GetSuit(third) == suit;
        if ((kind == 0 && nextIn && GetRank(next) < GetRank(lead)) || (kind == 1 && nextOver) ||
            (kind == 2 && nextOver && thirdIn && GetRank(third) > GetRank(next)) ||
            (kind == 3 && nextOver && thirdIn && GetRank(third) < GetRank(next)))
            n++;
    }
    return n;
}

int SpadesAICore::CountLeadsNextWentUnder(int seat, int suit) const {
    return CountLeadsBy(seat, suit, 0);
}
int SpadesAICore::CountLeadsNextWentOver(int seat, int suit) const {
    return CountLeadsBy(seat, suit, 1);
}
int SpadesAICore::CountLeadsThirdOverSecond(int seat, int suit) const {
    return CountLeadsBy(seat, suit, 2);
}
int SpadesAICore::CountLeadsThirdUnderSecond(int seat, int suit) const {
    return CountLeadsBy(seat, suit, 3);
}

// Trick outlook.

int SpadesAICore::GetSuitOutlook(int suit, bool excludeRuffable) {
    if (suit == SPADES) return GetSpadeOutlook();
    if (excludeRuffable && MayOpponentRuff(suit)) return 0;
    const SpadesBidThoughts& thoughts = *m_apThoughts[m_nMe];
    int total = 0;
    for (int i = 0; i < SPADES_BID_GROUPS; i++) {
        CardCode group[SPADES_GROUP_SIZE];
        thoughts.GetGroup(i, group);
        bool holds = false, won = false;
        for (CardCode card : group) {
            if (card == EMPTY_CARD) continue;
            if (GetSuit(card) == suit) holds = true;
            if (CardWonTrickForMe(card)) won = true;
        }
        if (holds && !won) total += thoughts.GetChance(i);
    }
    return total;
}

// Takes the tricks already won with spades off the estimate and limits the rest to one trick for
// each spade still held. An estimate of 350 with two won leaves 150, which a single remaining
// spade cuts to 100.
int SpadesAICore::GetSpadeOutlook() const {
    int n = m_apThoughts[m_nMe]->GetSpadeTotal() - 100 * CountTricksWonWithSuit(SPADES);
    if (n > 100 * CountMyCards(SPADES)) n = 100 * CountMyCards(SPADES);
    return n < 0 ? 0 : n;
}

int SpadesAICore::GetMyTrickOutlook() {
    int total = 0;
    for (int suit = CLUBS; suit <= SPADES; suit++)
        total += 100 * CountTricksWonWithSuit(suit) + GetSuitOutlook(suit, true);
    return total;
}

int SpadesAICore::GetPartnerOvertricks() const {
    const int over = m_nPartnerTricks - m_nPartnerBid;
    return over > 0 ? 100 * over : 0;
}

// Gives a negative figure for tricks the partner seemed to have but lost. A card counts if it was
// ahead when played and a later seat beat it: a ruff that was overruffed costs 50, a plain queen
// or better costs 100. Tricks led in spades are not considered.
int SpadesAICore::GetPartnerLostHonours() const {
    int total = 0;
    for (int t = 1; t < m_nTrick && t <= SPADES_NUM_TRICKS; t++) {
        const SpadesTrick* record = m_state.GetTrick(t);
        if (GetLedSuit(t) == SPADES || GetTrickWinnerOf(t) == m_nPartner) continue;
        const CardCode card = record->m_aCards[m_nPartner];
        const int led = GetLedSuit(t);
        bool beat = true;
        if (record->m_nLeader == m_nPartner) {
            // When the partner led there was no earlier card to beat, so the test is whether the
            // lead was the highest left in its suit.
            beat = GetSuit(card) != SPADES && WasNthHighestWhenPlayed(1, card);
        } else {
            for (int s = record->m_nLeader; s != m_nPartner; s = SpadesState::NextSeat(s))
                if (!CardSortsAfterWithTwoSuitsLast(card, record->m_aCards[s], led, SPADES)) beat = false;
        }
        if (!beat) continue;
        if (GetSuit(card) == SPADES)
            total -= 50;
        else if (GetRank(card) >= QUEEN)
            total -= 100;
    }
    return total;
}

// Corrects the forecast for what the partner has done beyond or short of the bid. With 12 or more
// tricks bid in all, overtricks are left out unless an opponent's nil still stands; with such a
// nil, lost honours are left out below 12. A nil partner contributes nothing.
int SpadesAICore::GetPartnerTrickOutlook() const {
    if (m_nPartnerBid == 0) return 0;
    const bool oppNil = IsNilIntact(m_nLeftOpp) || IsNilIntact(m_nRightOpp);
    if (oppNil) return GetPartnerOvertricks() + (m_nAllBids >= 12 ? GetPartnerLostHonours() : 0);
    if (m_nAllBids >= 12) return GetPartnerLostHonours();
    return GetPartnerOvertricks() + GetPartnerLostHonours();
}

// Needs a whole trick over my own bid: an outlook of 420 against a bid of 3 leaves 120 and is
// enough. After our bid is made, tricks are to spare unless the bids total 12 or more and the
// opponents have yet to make theirs.
bool SpadesAICore::HaveTrickToSpare() {
    if (HaveWeMadeBid()) return HaveTheyMadeBid() || m_nAllBids < 12;
    return GetMyTrickOutlook() + GetPartnerTrickOutlook() - 100 * (m_nMyBid > 0 ? m_nMyBid : 0) >= 100;
}

// The counterpart of HaveTrickToSpare, with a whole trick missing as its threshold; between the
// two both answer no. With 12 or more bid and the opponents not yet home, we count as short even
// after making our own bid, so that test comes first.
bool SpadesAICore::IsShortOfTricks() {
    if (m_nAllBids >= 12 && !HaveTheyMadeBid()) return true;
    if (HaveWeMadeBid()) return false;
    return GetMyTrickOutlook() + GetPartnerTrickOutlook() - 100 * (m_nMyBid > 0 ? m_nMyBid : 0) <= -100;
}

// An opponent can ruff when void in the suit but not in spades. For the left opponent this is
// waived if the partner, not bidding nil, is also void and has spades to play over it; the right
// opponent gets no such exception. At the weaker levels IsVoid may guess, so the answer can vary.
bool SpadesAICore::MayOpponentRuff(int suit) {
    if (IsVoid(m_nLeftOpp, suit) && !IsVoid(m_nLeftOpp, SPADES) &&
        (m_nPartnerBid == 0 || !IsVoid(m_nPartner, suit) || IsVoid(m_nPartner, SPADES)))
        return true;
    return IsVoid(m_nRightOpp, suit) && !IsVoid(m_nRightOpp, SPADES);
}

int SpadesAICore::GetWinChance(CardCode card) const {
    return HoldsCard(card) ? m_apThoughts[m_nMe]->GetChanceOf(card) : 0;
}

int SpadesAICore::GetSafeWinChance(CardCode card) {
    const int chance = GetWinChance(card);
    if (chance == 0 || MayOpponentRuff(GetSuit(card))) return 0;
    return chance;
}

// Choosing among candidates.

int SpadesAICore::FindUniqueBest(int32_t* keys, int first, int last, int32_t floor, bool clearOthers) {
    int best = -1;
    for (int i = first; i <= last; i++)
        if (keys[i] > floor && (best < 0 || keys[i] > keys[best])) best = i;
    if (best < 0) return -1;
    int equal = 0;
    for (int i = first; i <= last; i++)
        if (keys[i] == keys[best]) equal++;
    if (clearOthers)
        for (int i = first; i <= last; i++)
            if (keys[i] != keys[best]) keys[i] = floor;
    return equal == 1 ? best : -1;
}

// Turns a rule number into a card of the suit. A nonzero n first fixes a reference card, the n-th
// highest unplayed; rules 3, 5, 6, 10 and 11 work from it and so need n. Rules 3 and 4 return an
// unplayed card whoever holds it, so the caller has to know it is mine. A reference that does not
// exist is reported and my lowest card used.
CardCode SpadesAICore::PickCard(int rule, int n, int suit) {
    CardCode b = EMPTY_CARD;
    if (n != 0) {
        b = n >= 1 && n <= 13 ? GetNthHighestUnplayed(n, suit) : EMPTY_CARD;
        if (b == EMPTY_CARD) {
            SPADES_AI_ASSERT("false");
            return GetMyLowestCardOfSuit(suit);
        }
    }
    const CardCode highest = GetMyHighestCardOfSuit(suit);
    const CardCode lowest = GetMyLowestCardOfSuit(suit);
    switch (rule) {
        case 2:
            return lowest;
        case 3:
            return b;
        case 4: {
            const CardCode card = n >= 1 && n <= 13 ? GetNthLowestUnplayed(n, suit) : EMPTY_CARD;
            if (card != EMPTY_CARD) return card;
            SPADES_AI_ASSERT("false");
            return lowest;
        }
        case 5:
            return GetTopOfMySequence(b);
        case 6:
            return GetBottomOfMySequence(b);
        // Wins as cheaply as possible, then plays the top of that run, which is worth the same to
        // the others.
        case 7:
            for (int i = 1; i <= CountMyCards(suit); i++) {
                const CardCode card = GetMyNthLowestCardOfSuit(i, suit);
                if (WouldWinTrick(card)) return GetTopOfMySequence(card);
            }
            return lowest;
        // Gets rid of the highest card that does not win at present, or plays the lowest if all of
        // them would.
        case 8:
            for (int i = 1; i <= CountMyCards(suit); i++) {
                const CardCode card = GetMyNthHighestCardOfSuit(i, suit);
                if (!WouldWinTrick(card)) return card;
            }
            return lowest;
        // Play for a nil: on lead the top of the run holding my lowest card. Otherwise the card
        // that leaves the suit safe is given up, provided it does not win now; failing that, rule
        // 8 applies.
        case 9: {
            if (m_nLeader == m_nMe && m_state.GetPlayerCardPlayed(m_nMe) == EMPTY_CARD)
                return GetTopOfMySequence(lowest);
            const CardCode escape = GetNilEscapeCard(suit);
            if (escape != EMPTY_CARD && !WouldWinTrick(escape)) return escape;
            return PickCard(8, 0, suit);
        }
        // My highest card below the reference; rule 11 is its mirror, my lowest card above it. If
        // there is none, 10 falls back to my highest and 11 to my lowest.
        case 10:
            for (int i = 1; i <= CountMyCards(suit); i++) {
                const CardCode card = GetMyNthHighestCardOfSuit(i, suit);
                if (GetRank(card) < GetRank(b)) return card;
            }
            return highest;
        case 11:
            for (int i = 1; i <= CountMyCards(suit); i++) {
                const CardCode card = GetMyNthLowestCardOfSuit(i, suit);
                if (GetRank(card) > GetRank(b)) return card;
            }
            return lowest;
        case 13:
            for (int i = 1; i <= CountMyCards(suit); i++) {
                const CardCode card = GetMyNthHighestCardOfSuit(i, suit);
                if (GetRank(card) <= TEN) return card;
            }
            return lowest;
        case 1:
        case 12:
            return highest;
        default:
            SPADES_AI_ASSERT("false");
            return highest;
    }
}

bool SpadesAICore::OpponentsLeadBy(int points) const {
    const int w = m_state.GetWinningScore();
    int t = m_nTheirScore, o = m_nOurScore;
    int wT = 75, wO = 75;
    bool theyPenalised = false, wePenalised = false;
    // Near the end, a side at the bag limit is charged 100 at once, and its per-bag cost is
    // dropped further down. If only one side is at the limit, the other's bags stop counting when
    // it is within reach of the winning score; if neither is, bags are ignored altogether.
    const auto weigh = [&](int reach, int bags, bool minus40) {
        theyPenalised = m_nTheirBags >= bags;
        wePenalised = m_nOurBags >= bags;
        if (theyPenalised) t -= 100;
        if (wePenalised) o -= 100;
        if (theyPenalised && !wePenalised) {
            if (w - m_nOurScore <= reach) wO = 0;
        } else if (wePenalised && !theyPenalised) {
            if (w - m_nTheirScore <= reach) wT = 0;
        } else if (!theyPenalised && !wePenalised) {
            wT = wO = 0;
        } else if (minus40) {
            if (m_nOurBags > m_nTheirBags && w - m_nTheirScore <= 70) o -= 40;
            if (m_nTheirBags > m_nOurBags && w - m_nOurScore <= 70) t -= 40;
        }
    };
    // The closer range is tested first and uses a limit of 8 bags; the wider one, up to 150 points
    // away, uses 7. Only one of them runs, so the 100 is not charged twice.
    if (w - m_nTheirScore <= 119 || w - m_nOurScore <= 119)
        weigh(119, 8, true);
    else if (w - m_nTheirScore <= 150 || w - m_nOurScore <= 150)
        weigh(150, 7, false);
    // Worked in tenths so that 7.5 a bag stays a whole number. The division in the return drops
    // the fraction toward zero, so a difference of -5 tenths counts as 0 points.
    const int t10 = 10 * t - (theyPenalised ? 0 : wT * m_nTheirBags);
    const int o10 = 10 * o - (wePenalised ? 0 : wO * m_nOurBags);
    return (t10 - o10) / 10 >= points;
}

// The legality guard: the rules propose only legal cards; this is the last resort.
CardCode SpadesAICore::FirstLegalCard() {
    for (CardCode card : m_aHand)
        if (card != EMPTY_CARD && IsLegal(card)) return card;
    SPADES_AI_ASSERT("false");
    return EMPTY_CARD;
}

// Takes the snapshot, lets the goal rules choose, and checks their card against the rules of play
// before it leaves. An illegal choice is logged, counted in m_nFallbacks and replaced by the first
// legal card of the sorted hand.
CardCode SpadesAICore::ChooseCard(int seat, int skill) {
    SetUp(seat, skill);
    const CardCode card = ChooseCardForGoal();
    if (IsLegal(card)) {
        m_bDeciding = false;
        return card;
    }
    char text[CARD_TEXT_SIZE] = {};
    GetCardText(text, GetRank(card), GetSuit(card), false);
    DebugLog("Spades player %d cannot play %s at trick %d; the first legal card is played\n", seat, text,
             m_nTrick);
    SPADES_AI_ASSERT("false");
    m_nFallbacks++;
    const CardCode legal = FirstLegalCard();
    // Cleared only after the replacement is found, so that the search can still use the legal
    // cards worked out for this decision. Both ways out must clear it, or later queries would be
    // answered from this old snapshot.
    m_bDeciding = false;
    return legal;
}

// Works like ChooseCard, with the snapshot open just while the bid is worked out. No check of the
// bid follows here.
int SpadesAICore::ChooseBid(int seat, int skill) {
    SetUp(seat, skill);
    const int bid = BidFromHand(nullptr, 13, -1);
    m_bDeciding = false;
    return bid;
}

#undef SPADES_AI_ASSERT
