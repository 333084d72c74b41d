/*
 * Plays the computer's Rummy 500 seat one step at a time and picks the character's remarks.
 * PlayTurn reloads the position, then draws, melds or discards depending on how far the turn has
 * got. Choosing a pick and choosing melds share one depth-first search, which works in member
 * fields: the table in ply 0, a changed copy of it per deeper ply, the sequence being tried and
 * the best one so far. LoadPosition therefore has to run before a search, and ResetSearch before a
 * new one starts, since scores and visited nodes would otherwise carry over.
 */
#include "Card/rummy500/rummyai.h"

#include <algorithm>

#include "Card/rummy500/rummygame.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"
#include "shell/card/cardset.h"

#define RUMMY_AI_ASSERT(text) Assert(text, "rummyai", __LINE__)

namespace rummy_ai {

// Row of the run tables for an ace below the two. The cards themselves carry ACEHIGH, so RunCard
// turns this rank back before a card is looked up.
constexpr int kLowAce = 1;

// Lines of the computer character.
constexpr int kLinePass = 1084;
// For won hands and games ChooseLine picks between two lines by seat number, seat 0 against the
// other, while the big-move lines go by whether the seat is human.
constexpr int kLineHumanWonHand = 1164;
constexpr int kLineAIWonHand = 1088;
constexpr int kLineHumanWonGame = 1167;
constexpr int kLineAIWonGame = 1091;
constexpr int kLineHumanBigMove = 1061;
constexpr int kLineAIBigMove = 1060;

// clang-format off
// For a card of rank r, the two other ranks of each three-card run through it (r on top, in the
// middle, at the bottom) and a weight; row 1 is the ace below the two.
constexpr RummyRunTable kPipRunTable = {
    {},
    {{2, 3, 6}},
    {{1, 3, 6}, {3, 4, 9}},
    {{1, 2, 6}, {2, 4, 9}, {4, 5, 12}},
    {{2, 3, 9}, {3, 5, 12}, {5, 6, 15}},
    {{3, 4, 12}, {4, 6, 15}, {6, 7, 18}},
    {{4, 5, 15}, {5, 7, 18}, {7, 8, 21}},
    {{5, 6, 18}, {6, 8, 21}, {8, 9, 24}},
    {{6, 7, 21}, {7, 9, 24}, {9, 10, 27}},
    {{7, 8, 24}, {8, 10, 27}, {10, 11, 29}},
    {{8, 9, 27}, {9, 11, 29}, {11, 12, 30}},
    {{9, 10, 29}, {10, 12, 30}, {12, 13, 30}},
    {{10, 11, 30}, {11, 13, 30}, {13, 14, 35}},
    {{11, 12, 30}, {12, 14, 35}},
    {{12, 13, 35}},
};
// Lists the same ranks as kPipRunTable, entry for entry, so the choice of table changes the
// weights and not which runs are found.
constexpr RummyRunTable kFiveRunTable = {
    {},
    {{2, 3, 15}},
    {{1, 3, 15}, {3, 4, 15}},
    {{1, 2, 15}, {2, 4, 15}, {4, 5, 15}},
    {{2, 3, 15}, {3, 5, 15}, {5, 6, 15}},
    {{3, 4, 15}, {4, 6, 15}, {6, 7, 15}},
    {{4, 5, 15}, {5, 7, 15}, {7, 8, 15}},
    {{5, 6, 15}, {6, 8, 15}, {8, 9, 15}},
    {{6, 7, 15}, {7, 9, 15}, {9, 10, 15}},
    {{7, 8, 15}, {8, 10, 15}, {10, 11, 15}},
    {{8, 9, 20}, {9, 11, 25}, {11, 12, 30}},
    {{9, 10, 25}, {10, 12, 30}, {12, 13, 30}},
    {{10, 11, 30}, {11, 13, 30}, {13, 14, 35}},
    {{11, 12, 30}, {12, 14, 35}},
    {{12, 13, 35}},
};
// clang-format on

CardCode RunCard(int rank, int suit) {
    return MakeCard(rank == kLowAce ? ACEHIGH : rank, suit);
}

// The hand without the cards given, in `out`.
void HandWithout(const CardCode* hand, CardCode* out, CardCode a, CardCode b = EMPTY_CARD,
                 CardCode c = EMPTY_CARD) {
    // Stopping at the first empty slot keeps an unused b or c from matching anything. The cards
    // left stay packed and in their old order, as the search's loops need, and the tail is filled
    // so that `out` is a full hand array.
    int n = 0;
    for (int i = 0; i < RUMMY_FULL_HAND_SIZE && hand[i] != EMPTY_CARD; i++)
        if (hand[i] != a && hand[i] != b && hand[i] != c) out[n++] = hand[i];
    std::fill(out + n, out + RUMMY_FULL_HAND_SIZE, EMPTY_CARD);
}

// The result depends on the order in which values are mixed in, so a caller that wants order
// ignored has to add up finished keys instead.
uint64_t MixKey(uint64_t key, uint64_t value) {
    key ^= value + 0x9E3779B97F4A7C15ull + (key << 6) + (key >> 2);
    return key;
}

}  // namespace rummy_ai

// Fills the fields that the search and the choices read. Ply 0 receives the table's melds and
// ResetSearch leaves that ply alone, so one load serves the many searches of ChooseDiscardToTake.
void RummyAI::LoadPosition() {
    const RummySeatView view(m_state, m_state.GetCurrentPlayer());
    m_nSeat = view.GetSeat();
    m_nOtherSeat = RummyState::Opponent(m_nSeat);
    const RummyGameData options = view.GetOptions();
    m_bLowCardsFive = options.m_bLowCardsFive != 0;
    m_bAceAtBothEnds = options.m_bAceAtBothEnds != 0;
    m_bTopDiscardMustMeld = options.m_bTopDiscardMustMeld != 0;
    m_pRunTable = m_bLowCardsFive ? &rummy_ai::kFiveRunTable : &rummy_ai::kPipRunTable;
    CopyCards(m_aHand, view.GetHand(), RUMMY_FULL_HAND_SIZE);
    m_nHandSize = CountPackedCards(m_aHand, RUMMY_FULL_HAND_SIZE);
    CopyCards(m_aOtherKnown, view.GetOtherKnownCards(), RUMMY_FULL_HAND_SIZE);
    CopyCards(m_aOwnDiscarded, view.GetOwnDiscarded(), RUMMY_FULL_HAND_SIZE);
    m_nStarter = view.GetDiscardStarter();
    m_discards.CopyFrom(view.GetDiscards());
    view.CopyMelds(m_aPlies[0]);
    m_aPlies[0].LogAll();
    DebugLogString("AI Hand =");
    RummyState::LogCards(m_aHand, RUMMY_FULL_HAND_SIZE);
    m_locations.Build(m_aPlies[0], m_discards, m_aHand, m_aOtherKnown);
    m_locations.SetHandSizes(view.CountOtherHand(), m_nHandSize);
    m_locations.Log();
}

void RummyAI::PlayTurn(RummyGame& game) {
    LoadPosition();
    const RummySeatView view(m_state, m_nSeat);
    RummyHooks& hooks = m_state.Hooks();
    if (view.HasDrawn()) {
        if (view.IsDoneMelding()) {
            // Melding may have used up the hand; the discard step then goes ahead with an empty
            // card.
            if (m_nHandSize == 0) {
                game.Discard(m_nSeat, EMPTY_CARD, 0, 0);
                return;
            }
            if (m_nHandSize == 1) DebugLogString("AI discards last card!\n");
            CardCode card = ChooseDiscard();
            // Only the unmelded starter is left: the flow refuses it and takes the turn back.
            if (card == EMPTY_CARD) card = m_aHand[0];
            game.Discard(m_nSeat, card, 0, 0);
            return;
        }
        // The hand now includes the drawn cards, so the search runs afresh. When a starter is owed
        // and no sequence lays it, m_best stays empty and the meld step is started without a move.
        ResetSearch();
        SearchMeldsWithStarter(0, m_aHand, 0, m_nStarter);
        hooks.StartMeldAnimation(m_nSeat, m_best);
        return;
    }
    if (view.MustPass()) {
        m_state.Pass();
        return;
    }
    const int index = ChooseDiscardToTake();
    // Noted before the pick starts, because the meld and discard steps are separate calls that
    // load the position again and need to know which card is owed. A draw from the stock clears
    // it.
    m_state.Player(m_nSeat).m_nDiscardStarter = index >= 0 ? m_discards.GetAt(index) : EMPTY_CARD;
    if (index >= 0)
        game.StartPick(m_nSeat, index);
    else if (view.CountStock() > 0)
        game.StartDrawFromStock(m_nSeat);
    else
        m_state.Pass();
}

// Reloads the position and searches again, so the best moves and score of an earlier search are
// lost.
bool RummyAI::LaysStarter() {
    LoadPosition();
    ResetSearch();
    SearchMeldsWithStarter(0, m_aHand, 0, m_nStarter);
    return m_best.HasCard(m_nStarter);
}

int RummyAI::ChooseDiscardToTake() {
    m_discards.Log();
    ResetSearch();
    // What the hand can meld without a pick is the yardstick for the ratings: if it makes 15 and a
    // pick makes 40, the pick rates 25.
    const int base = SearchMelds(0, m_aHand, 0);
    const RummySeatView view(m_state, m_nSeat);
    const int n = m_discards.GetSize();
    const int top = n - 1;
    int bestRating = -1;
    int bestIndex = -1;
    bool topAllowed = false;
    for (int i = 0; i < n; i++) {
        if (!view.CanTake(m_discards, i, m_locations)) continue;
        DebugLog("Can take discard: %d\n", i);
        bool meldsStarter = false;
        const int rating = RateDiscardTake(i, base, &meldsStarter);
        DebugLog("Rating = %d\n", rating);
        // A pick whose best sequence leaves its starter unmelded could not be discarded from.
        if (!meldsStarter) continue;
        if (i == top) topAllowed = true;
        // The strict test keeps the lower index on a tie, which is the pick that takes more cards.
        // A negative rating cannot beat the starting -1, so a pick that melds less than the hand
        // alone leaves the seat with the stock.
        if (rating > bestRating) {
            bestRating = rating;
            bestIndex = i;
        }
    }
    // Zero means that a pick is possible but gains no points. A deeper pick with that rating is
    // dropped in favour of the top card alone or the stock.
    if (bestRating == 0) {
        DebugLogString("Best rating is 0, so try taking the last discard!\n");
        // A card the seat threw away this hand is not taken back for nothing: two computer
        // seats would pass it to and fro for ever.
        if (topAllowed && !HasCard(m_aOwnDiscarded, RUMMY_FULL_HAND_SIZE, m_discards.GetTop())) return top;
        return -1;
    }
    if (bestRating > 0) {
        DebugLog("Score most points by taking discard %d\n", bestRating);
        m_best.Log();
        return bestIndex;
    }
    return -1;
}

int RummyAI::RateDiscardTake(int index, int base, bool* meldsStarter) {
    CardCode hand[RUMMY_FULL_HAND_SIZE];
    CopyCards(hand, m_aHand, RUMMY_FULL_HAND_SIZE);
    const int n = m_discards.GetSize();
    // A pick takes the chosen card and those above it: index 4 in a pile of 7 adds cards 4, 5 and
    // 6.
    for (int i = index; i < n; i++) AddCard(hand, RUMMY_FULL_HAND_SIZE, m_discards.m_aCards[i]);
    ResetSearch();
    const CardCode starter = m_discards.GetAt(index);
    // With the option off, the top card taken alone need not be melded; a deeper pick is bound
    // either way.
    const bool obliged = m_bTopDiscardMustMeld || index != n - 1;
    // An obliged search that cannot lay the starter returns 0 and leaves m_best empty, which is
    // how the test below tells the caller to skip this pick.
    const int points = obliged ? SearchMeldsWithStarter(0, hand, 0, starter) : SearchMelds(0, hand, 0);
    *meldsStarter = !obliged || m_best.HasCard(starter);
    return points - base;
}

CardCode RummyAI::ChooseDiscard() {
    CardCode chosen = EMPTY_CARD;
    int best = -100;
    for (int i = 0; i < m_nHandSize; i++) {
        const CardCode card = m_aHand[i];
        // The starter is owed to a meld, so it is passed over; if nothing else is held the result
        // is EMPTY_CARD, which PlayTurn has to handle.
        if (card == m_nStarter) continue;
        const int rating = RateDiscard(card);
        if (chosen == EMPTY_CARD || rating > best) {
            best = rating;
            chosen = card;
        }
    }
    return chosen;
}

// A higher rating means readier to throw, and the penalties add up: a king with one other king in
// the pile and no run there rates -10 - 5 = -15, while a 3 with neither rates 2.
int RummyAI::RateDiscard(CardCode card) const {
    const int rank = GetRank(card);
    const int suit = GetSuit(card);
    int rating = 0;
    if (rank == ACEHIGH || rank == KING) rating -= 10;
    if (rank <= 4) rating += 2;
    const int same = m_discards.CountRank(rank);
    if (same == 1) rating -= 5;
    if (same == 2) rating -= 10;
    if (m_discards.HasRunAbove(rank, suit) || m_discards.HasRunAround(rank, suit) ||
        m_discards.HasRunBelow(rank, suit))
        rating -= 5;
    return rating;
}

// False means there is nothing to say, yet `out` may have been overwritten by then, so go by the
// result. A human's pass is such a case: both situations stay -1.
bool RummyAI::ChooseLine(int event, int seat, LineRequest& out) const {
    using namespace rummy_ai;
    if (seat < 0) return false;
    const bool human = m_state.IsPlayerHuman(seat);
    out = LineRequest();
    out.m_nSpeaker = 1;
    out.m_nSituation = -1;
    out.m_nGeneralSituation = -1;
    out.m_dGeneralChance = 0.0;
    switch (event) {
        case RUMMY_EVENT_PASS:
            out.m_nSituation = human ? -1 : kLinePass;
            out.m_dImportance = human ? 0.5 : 1.0;
            break;
        case RUMMY_EVENT_HAND_WON:
            out.m_nGeneralSituation = seat == 0 ? kLineHumanWonHand : kLineAIWonHand;
            out.m_dGeneralChance = 1.0;
            out.m_dImportance = 0.75;
            break;
        case RUMMY_EVENT_GAME_WON:
            out.m_nGeneralSituation = seat == 0 ? kLineHumanWonGame : kLineAIWonGame;
            out.m_dGeneralChance = 1.0;
            out.m_dImportance = 0.75;
            break;
        case RUMMY_EVENT_BIG_MOVE:
            out.m_nSituation = human ? kLineHumanBigMove : kLineAIBigMove;
            out.m_dImportance = 0.5;
            break;
        case RUMMY_EVENT_THREE_ACES:
            out.m_nSituation = human ? RandomChoice(1026, 1025) : RandomChoice(1028, 1027);
            out.m_dImportance = 0.5;
            break;
        default:
            return false;
    }
    return out.m_nSituation != -1 || out.m_nGeneralSituation != -1;
}

void RummyAI::ResetSearch() {
    m_current.Clear();
    m_best.Clear();
    m_nBestScore = 0;
    m_nNodes = 0;
    m_nNumMelds = 0;
    for (RummyMinMeld& meld : m_aMinMelds) meld = RummyMinMeld();
    // Ply 0 is left out because it holds the table from LoadPosition, from which the next search
    // starts too.
    for (int ply = 1; ply < RUMMY_MAX_PLIES; ply++) m_aPlies[ply].ClearAll();
    // A new generation forgets every node reached before.
    if (++m_nGeneration == 0) {
        // After a wrap-around old entries could match a number about to be used again, so they are
        // wiped. Generation 0 is skipped because it marks an unused entry.
        for (KnownNode& node : m_aKnown) node = KnownNode();
        m_nGeneration = 1;
    }
}

// The starter is not part of the key, which works as long as one search keeps the same starter
// throughout and ResetSearch runs before the next.
bool RummyAI::IsKnownNode(const RummyMeldSet& melds, const CardCode* hand, int points) {
    // One bit per card, sixteen to a suit: rank 7 in the suit with code CLUBS + 1 sets bit 16 + 7
    // = 23.
    uint64_t cards = 0;
    for (int i = 0; i < RUMMY_FULL_HAND_SIZE && hand[i] != EMPTY_CARD; i++)
        cards |= uint64_t{1} << ((GetSuit(hand[i]) - CLUBS) * 16 + GetRank(hand[i]));
    // The melds in any order make one node: the same melds opened in another order lead on alike
    // (but for where an ace that fits two melds would go).
    uint64_t table = 0;
    for (const RummyMeld& meld : melds.m_aMelds) {
        if (meld.IsEmpty()) continue;
        uint64_t packed = 0xC0FFEEull;
        for (int i = 0; i < RUMMY_MELD_SIZE && meld.m_aCards[i] != EMPTY_CARD; i++)
            packed = rummy_ai::MixKey(packed, meld.m_aCards[i]);
        // A sum is the same whichever slot a meld sits in, which chaining the melds through MixKey
        // would not give.
        table += rummy_ai::MixKey(packed, packed);
    }
    const uint64_t key = rummy_ai::MixKey(rummy_ai::MixKey(0x5EEDull, cards), table);
    // The mask needs kKnownNodes to be a power of two. Nodes that share a slot overwrite one
    // another, at the cost of searching a forgotten node again.
    KnownNode& node = m_aKnown[key & (kKnownNodes - 1)];
    if (node.generation == m_nGeneration && node.key == key && points <= node.points) return true;
    node.key = key;
    node.points = points;
    node.generation = m_nGeneration;
    return false;
}

// Tries the lay-offs and new melds open to `hand` and calls itself on what remains, adding card
// values to `points` on the way down. The return is the best score of the whole search so far, not
// of this node; the moves behind it are in m_best.
int RummyAI::SearchMeldsWithStarter(int ply, const CardCode* hand, int points, CardCode starter) {
    // The same table and hand reached again with no more points can add nothing better.
    if (IsKnownNode(m_aPlies[ply], hand, points)) return m_nBestScore;
    // Past its budget of nodes the search only closes the sequences it is in.
    const bool deeper = ply + 1 < RUMMY_MAX_PLIES && ++m_nNodes <= kMaxSearchNodes;
    // A node that can go on leaves the scoring to the nodes below it; one where this stays false
    // is the end of a sequence and may be recorded.
    bool branched = false;
    CardCode rest[RUMMY_FULL_HAND_SIZE];
    // Where each card stands in the hand: a new meld is opened from its first card only, as
    // its other cards would open the very same meld again.
    const CardSet held = CardSet::Of(hand, RUMMY_FULL_HAND_SIZE);
    uint8_t position[4][ACEHIGH + 1] = {};
    for (int i = 0; i < RUMMY_FULL_HAND_SIZE && hand[i] != EMPTY_CARD; i++)
        position[GetSuit(hand[i]) - CLUBS][GetRank(hand[i])] = static_cast<uint8_t>(i);
    const auto positionOf = [&](CardCode c) { return position[GetSuit(c) - CLUBS][GetRank(c)]; };
    for (int i = 0; i < RUMMY_FULL_HAND_SIZE && hand[i] != EMPTY_CARD; i++) {
        // Out of budget, a node that has branched leaves its other branches unopened.
        if (branched && m_nNodes > kMaxSearchNodes) break;
        const CardCode card = hand[i];
        int meld = -1;
        if (deeper && m_current.m_nNumMoves + 1 <= RUMMY_RECORDED_MOVES &&
            m_aPlies[ply].FindLayOff(card, &meld, m_bAceAtBothEnds)) {
            branched = true;
            RummyMeldSet& next = m_aPlies[ply + 1];
            // The next ply works on its own copy, so this ply's table is intact for the next card.
            // The plies share m_current, which therefore has to be saved and put back around the
            // call.
            next = m_aPlies[ply];
            const int value = m_aPlies[ply].m_aMelds[meld].GetCardValue(card, m_bLowCardsFive);
            next.m_aMelds[meld].AddCard(card);
            const RummyMoveList saved = m_current;
            RummyMove move;
            move.m_nKind = RUMMY_MOVE_LAY;
            move.m_nMeld = meld;
            move.m_nCard = card;
            m_current.Add(move);
            rummy_ai::HandWithout(hand, rest, card);
            SearchMeldsWithStarter(ply + 1, rest, points + value, starter);
            m_current = saved;
        }
        const int n = FindMinMelds(card, held);
        RummyMeld* empty = m_aPlies[ply].FirstEmpty();
        // Three moves must still fit in the list, one for each card, or the meld would be searched
        // without being recorded whole.
        if (n == 0 || !deeper || !empty || m_current.m_nNumMoves + 3 > RUMMY_RECORDED_MOVES) continue;
        // The recursive call refills m_aMinMelds, so the loop has to walk a copy.
        RummyMinMeld candidates[RUMMY_MAX_MINMELDS];
        std::copy(m_aMinMelds, m_aMinMelds + n, candidates);
        const int index = empty->m_nIndex;
        for (int k = 0; k < n; k++) {
            const RummyMinMeld& candidate = candidates[k];
            branched = true;
            // With the 5, 6 and 7 of a suit at places 0, 1 and 2, the run is opened at i = 0; at i
            // = 1 and i = 2 the 5 stands earlier and the candidate is passed over.
            if (positionOf(candidate.cards[0]) < i || positionOf(candidate.cards[1]) < i ||
                positionOf(candidate.cards[2]) < i)
                continue;
            RummyMeldSet& next = m_aPlies[ply + 1];
            next = m_aPlies[ply];
            const RummyMoveList saved = m_current;
            for (CardCode c : candidate.cards) {
                next.m_aMelds[index].AddCard(c);
                RummyMove move;
                move.m_nKind = RUMMY_MOVE_LAY;
                move.m_nMeld = index;
                move.m_nCard = c;
                m_current.Add(move);
            }
            rummy_ai::HandWithout(hand, rest, candidate.cards[0], candidate.cards[1], candidate.cards[2]);
            SearchMeldsWithStarter(ply + 1, rest, points + candidate.value, starter);
            m_current = saved;
        }
    }
    // A sequence that cannot go on (or may go no further) is a candidate for the best.
    if (!branched && points > m_nBestScore && (starter == EMPTY_CARD || m_current.HasCard(starter))) {
        // More points are needed to replace the best, so the first sequence found wins a tie. With
        // a starter to lay, the score stays 0 until a sequence includes it.
        m_nBestScore = points;
        m_best = m_current;
    }
    return m_nBestScore;
}

int RummyAI::CandidateCardValue(CardCode card) const {
    const int rank = GetRank(card);
    if (rank == ACEHIGH || rank == rummy_ai::kLowAce) return 15;
    if (rank >= 10) return 10;
    return m_bLowCardsFive ? 5 : rank;
}

void RummyAI::AddMinMeld(CardCode a, CardCode b, CardCode c, int value) {
    // A card finds at most three runs and three sets, six in all, so the nine slots are enough for
    // the present tables.
    if (m_nNumMelds < 0 || m_nNumMelds >= RUMMY_MAX_MINMELDS) {
        RUMMY_AI_ASSERT("0<=n && n<RUMMY_MAX_MINMELDS");
        return;
    }
    RummyMinMeld& meld = m_aMinMelds[m_nNumMelds++];
    meld.cards[0] = a;
    meld.cards[1] = b;
    meld.cards[2] = c;
    // Swapping the arguments turns a test for sorting after into one for sorting before. The fixed
    // order makes a meld look the same whichever of its cards it was found from.
    std::sort(meld.cards, meld.cards + 3, [](CardCode x, CardCode y) { return CardSortsAfterBySuit(y, x); });
    meld.value = value;
}

int RummyAI::FindMinMelds(CardCode card, const CardCode* hand) {
    return FindMinMelds(card, CardSet::Of(hand, RUMMY_FULL_HAND_SIZE));
}

// Leaves in m_aMinMelds the three-card melds of `card` with two cards from `held`; `card` itself
// is not looked up. The list lasts until the next call.
int RummyAI::FindMinMelds(CardCode card, const CardSet& held) {
    using namespace rummy_ai;
    m_nNumMelds = 0;
    const int rank = GetRank(card);
    const int suit = GetSuit(card);
    const auto holds = [&](CardCode c) { return held.Has(c); };
    const auto addRun = [&](int first, int a, int b) {
        const CardCode x = RunCard(a, suit);
        const CardCode y = RunCard(b, suit);
        if (!holds(x) || !holds(y)) return;
        // The table rows give the lower rank first, so an ace in `b` means queen, king and ace: 10
        // + 10 + 15 = 35.
        int value = 0;
        if (first == kLowAce)
            value = 6;
        else if (b == ACEHIGH)
            value = 35;
        else
            value = CandidateCardValue(card) + CandidateCardValue(x) + CandidateCardValue(y);
        AddMinMeld(card, x, y, value);
    };
    if (!m_bAceAtBothEnds) {
        for (const RummyRunEntry& entry : (*m_pRunTable)[rank]) {
            // Rows with fewer than three runs are padded with zeros, so a zero weight ends them:
            // the row for 14 holds just 12 and 13.
            if (entry.weight == 0) break;
            addRun(rank, entry.rankA, entry.rankB);
        }
        // The ace's own row gave the run with queen and king; row 1 adds the one with the two and
        // the three.
        if (rank == ACEHIGH)
            for (const RummyRunEntry& entry : (*m_pRunTable)[kLowAce]) {
                if (entry.weight == 0) break;
                addRun(kLowAce, entry.rankA, entry.rankB);
            }
    } else if (rank != ACEHIGH) {
        // No run may hold an ace: only the runs between the two and the king.
        for (const RummyRunEntry& entry : (*m_pRunTable)[rank]) {
            if (entry.weight == 0) break;
            if (entry.rankA != kLowAce && entry.rankA != ACEHIGH && entry.rankB != kLowAce &&
                entry.rankB != ACEHIGH)
                addRun(rank, entry.rankA, entry.rankB);
        }
    }
    int others[3];
    int count = 0;
    for (int s = CLUBS; s <= SPADES; s++)
        if (s != suit) others[count++] = s;
    // Sevens give 21, or 15 when low cards count five.
    const int setValue = rank == ACEHIGH ? 45 : 3 * CandidateCardValue(card);
    const int pairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    // Two of the other suits in hand make one set, and all three make three different sets.
    for (const auto& pair : pairs) {
        const CardCode x = MakeCard(rank, others[pair[0]]);
        const CardCode y = MakeCard(rank, others[pair[1]]);
        if (holds(x) && holds(y)) AddMinMeld(card, x, y, setValue);
    }
    return m_nNumMelds;
}

#undef RUMMY_AI_ASSERT
