/*
 * Plays a seat at random among its legal cards or, above beginner skill, by weighing each card
 * against what the opponents seem to want or lack. Choosing a card or suit first stores the view
 * and skill, which the later steps read. Weigh works out the fixed part of a value once, and
 * ValueOf adds the beliefs, which are random at intermediate skill and come from the view
 * otherwise. Remarks take a separate path that uses neither the stored view nor the skill.
 */
#include "Card/crazyeights/crazyeightsai.h"

#include <algorithm>
#include <cstdlib>

#include "kivlib/platform/random.h"

namespace {

// What a belief about the first, second and third opponent in turn is worth.
constexpr int kLastCardWeight[3] = {1000, 250, 100};
// Used while the opponent holds any number of cards but one; at exactly one card kLastCardWeight
// applies instead.
constexpr int kWeight[3] = {100, 15, 10};

int Rank(int kind) {
    return CrazyState::GetSpecialValue(kind);
}

bool IsWild(CardCode card) {
    return GetRank(card) == Rank(CRAZY_RANK_WILD);
}

bool IsDrawFive(CardCode card) {
    return GetRank(card) == Rank(CRAZY_RANK_DRAWFIVE) && GetSuit(card) == Rank(CRAZY_SUIT_DRAWFIVE);
}

bool IsHuman(const CrazySeatView& table, int seat) {
    return table.IsSeatHuman(seat);
}

}  // namespace

void CrazyAI::SetSeat(const CrazySeatView& view, int skill) {
    m_pView = &view;
    m_nSeat = view.GetSeat();
    m_nSkill = skill;
}

CardCode CrazyAI::ChooseCard(const CrazySeatView& view, int skill) {
    SetSeat(view, skill);
    if (!view.GetHand()) return EMPTY_CARD;
    return m_nSkill <= CRAZY_SKILL_BEGINNER ? ChooseSimpleCard() : ChooseWeighedCard();
}

int CrazyAI::ChooseSuit(const CrazySeatView& view, int skill) {
    SetSeat(view, skill);
    // A seat without a hand still gets a valid suit, since callers expect 1 to 4.
    if (!view.GetHand()) return CLUBS;
    return m_nSkill <= CRAZY_SKILL_BEGINNER ? ChooseSimpleSuit() : ChooseWeighedSuit();
}

CardCode CrazyAI::ChooseSimpleCard() {
    const CardCode* hand = m_pView->GetHand();
    CardCode legal[CRAZY_PILE_SIZE] = {};
    int n = 0;
    // Every slot is tested, so a gap in the hand is skipped; ChooseWeighedCard instead stops at
    // the first empty slot.
    for (int i = 0; i < CRAZY_PILE_SIZE; i++)
        if (hand[i] != EMPTY_CARD && m_pView->IsLegalPlay(hand[i])) legal[n++] = hand[i];
    if (n == 0) return EMPTY_CARD;
    return legal[RandomInt(n)];
}

CardCode CrazyAI::ChooseWeighedCard() {
    const CardCode* hand = m_pView->GetHand();
    CardCode legal[CRAZY_PILE_SIZE] = {};
    int n = 0;
    for (int i = 0; i < CRAZY_PILE_SIZE && hand[i] != EMPTY_CARD; i++)
        if (m_pView->IsLegalPlay(hand[i])) legal[n++] = hand[i];
    if (n == 0) return EMPTY_CARD;
    // After this legal[0] is the best card, so if even it is below -500 every choice is bad. For
    // example, a next opponent on one card who named the suit costs 1000, and a rest of 20 leaves
    // -980.
    SortByValue(legal, n);
    // Rather draw than hand an opponent the game, where the rules allow a draw; under Mau-Mau
    // the answer passes on a drawn card.
    if (IsExpert() && GetCardValue(legal[0]) < -500 && m_pView->CountCards(m_nSeat) > 1 &&
        m_pView->GetDrawPileCount() > 0 && (m_pView->MayDraw() || m_pView->GetDrawnCard() != EMPTY_CARD))
        return EMPTY_CARD;
    // Stays false in a game without a score target, so there a wild card goes out only when
    // nothing else is legal.
    bool danger = false;
    if (m_pView->GetScoreTarget() > 0)
        for (int seat = 0; seat < CRAZY_NUM_PLAYERS; seat++)
            if (seat != m_nSeat && m_pView->CountCards(seat) <= 2) danger = true;
    // An eight is held back while another card will do, unless an opponent is close to going out.
    CardCode wild = EMPTY_CARD;
    // The cards are in falling value, so the first one that is not wild is the best of its kind,
    // and under danger legal[0] is returned whatever it is. The loop runs to its end only when all
    // legal cards are wild.
    for (int i = 0; i < n; i++) {
        if (!IsWild(legal[i]) || danger) return legal[i];
        wild = legal[i];
    }
    return wild;
}

// Names the suit held most often, wild cards included. A tie goes to the suit that reached the
// count first: hearts, spades, spades, hearts gives spades, because the second heart only equals
// the best count. An empty hand gives clubs.
int CrazyAI::ChooseSimpleSuit() const {
    const CardCode* hand = m_pView->GetHand();
    int counts[SPADES + 1] = {};
    int best = CLUBS;
    int bestCount = 0;
    for (int i = 0; i < CRAZY_PILE_SIZE; i++) {
        const int suit = GetSuit(hand[i]);
        // The range test must come before counts is indexed by the suit.
        if (hand[i] == EMPTY_CARD || suit < CLUBS || suit > SPADES) continue;
        if (++counts[suit] > bestCount) {
            best = suit;
            bestCount = counts[suit];
        }
    }
    return best;
}

// Weighs the four aces as samples of their suits, so the beliefs that rate cards also rate suits.
// If none stands out, the longest suit in hand decides.
int CrazyAI::ChooseWeighedSuit() {
    CardCode aces[4] = {MakeCard(1, CLUBS), MakeCard(1, DIAMONDS), MakeCard(1, HEARTS), MakeCard(1, SPADES)};
    SortByValue(aces, 4);
    // The usual weights add up to at most 100 + 15 + 10 = 125, while a next opponent on one card
    // who lacks the suit brings 1000. At intermediate skill the beliefs are drawn again here, so
    // the value can differ from the one sorted by.
    if (GetCardValue(aces[0]) > 250) return GetSuit(aces[0]);
    // With one card left the longest suit is that card's own, so a random suit one time in four
    // keeps the name from always giving it away.
    if (IsExpert() && m_pView->CountCards(m_nSeat) == 1 && !CrazyState::IsMauMauRules() && RandomInt(4) == 0)
        return RandomInt(4) + 1;
    return ChooseSimpleSuit();
}

// Swaps by hand rather than with std::sort, which needs a consistent ordering; at intermediate
// skill two comparisons of the same cards can disagree. Cards past CRAZY_PILE_SIZE are left where
// they are.
void CrazyAI::SortByValue(CardCode* cards, int count) {
    Weighing weighed[CRAZY_PILE_SIZE];
    count = std::min(count, CRAZY_PILE_SIZE);
    for (int i = 0; i < count; i++) Weigh(cards[i], weighed[i]);
    for (int i = 0; i < count; i++) {
        for (int j = i + 1; j < count; j++) {
            // The later card's beliefs are drawn first.
            const int later = ValueOf(weighed[j]);
            if (later > ValueOf(weighed[i])) std::swap(weighed[i], weighed[j]);
        }
    }
    for (int i = 0; i < count; i++) cards[i] = weighed[i].card;
}

// A special card makes WantsSuit false and LacksSuit true for every opponent, so all their weights
// count in its favour: 125 with three opponents who each hold several cards.
bool CrazyAI::IsSpecialCard(CardCode card, bool veryCrazy) const {
    if (!veryCrazy) return false;
    // Nobody is counted as wanting the queen of spades or a two that makes the next player draw.
    return IsDrawFive(card) || (GetRank(card) == Rank(CRAZY_RANK_DRAWTWO) && m_pView->GetDrawPileCount() > 0);
}

bool CrazyAI::WantsSuit(int seat, CardCode card, bool special) {
    if (special) return false;
    // This draw is independent of the one in LacksSuit, so an opponent may both want and lack a
    // suit, and the two then cancel out in ValueOf.
    if (m_nSkill == CRAZY_SKILL_INTERMEDIATE) return RandomInt(5) == 0;
    return m_pView->HasNamedSuit(seat, GetSuit(card));
}

bool CrazyAI::LacksSuit(int seat, CardCode card, bool special) {
    if (special) return true;
    if (m_nSkill == CRAZY_SKILL_INTERMEDIATE) return RandomInt(5) == 0;
    return m_pView->CouldNotFollow(seat, GetSuit(card));
}

bool CrazyAI::SeatWantsSuit(int seat, CardCode card) {
    return WantsSuit(seat, card, IsSpecialCard(card, IsVeryCrazy()));
}

bool CrazyAI::SeatLacksSuit(int seat, CardCode card) {
    return LacksSuit(seat, card, IsSpecialCard(card, IsVeryCrazy()));
}

// Fills in everything about a card that does not depend on the beliefs, so that sorting can redraw
// those without repeating this work.
void CrazyAI::Weigh(CardCode card, Weighing& w) const {
    const CrazySeatView& v = *m_pView;
    const int rank = GetRank(card);
    const bool veryCrazy = IsVeryCrazy();
    w = Weighing();
    w.card = card;
    w.special = IsSpecialCard(card, veryCrazy);

    // The opponents in the order they play after this card.
    w.count = std::clamp(v.CountOccupiedSeats() - 1, 0, 3);
    bool reversed = v.GetDirection() == CRAZY_REVERSED;
    // The card's own effect comes first: a reverse turns the direction before the next seat is
    // looked up, and a skip then moves one seat further. With four players, a skip at seat 0 whose
    // next seats are 1, 2 and 3 gives the order 2, 3, 0.
    if (veryCrazy && rank == Rank(CRAZY_RANK_REVERSE)) reversed = !reversed;
    int next = v.GetNextSeat(m_nSeat, reversed);
    if (veryCrazy && rank == Rank(CRAZY_RANK_SKIP)) next = v.GetNextSeat(next, reversed);
    for (int i = 0; i < w.count; i++) {
        w.order[i] = next;
        next = v.GetNextSeat(next, reversed);
        const int amount = v.CountCards(w.order[i]) == 1 ? kLastCardWeight[i] : kWeight[i];
        // With a jack and four players the third in turn is the player itself.
        w.weight[i] = i == 2 && w.order[i] == m_nSeat ? -amount : amount;
    }

    int value = 0;
    // Answering a two with a two passes the penalty on: a penalty of 4 adds 800, enough to
    // outweigh the usual beliefs.
    if (veryCrazy && GetRank(v.GetUpcard()) == Rank(CRAZY_RANK_DRAWTWO) && rank == Rank(CRAZY_RANK_DRAWTWO))
        value += 200 * std::abs(v.GetPenalty());
    if (veryCrazy && IsDrawFive(card)) value += 50;
    // The charge for spending a wild card is dropped once the next opponent is down to one card.
    if (IsWild(card) && w.count > 0 && v.CountCards(w.order[0]) > 1) value -= 100;
    // An expert playing for points sheds costly cards first; a card worth 10 points gains 20.
    if (IsExpert() && v.GetScoreTarget() > 0) value += 2 * v.GetCardPoints(card);
    // Mau-Mau also keeps a rank in hand to follow with.
    const bool sameRank = CrazyState::IsMauMauRules();
    const CardCode* hand = v.GetHand();
    // Rewards a card that leaves others of its suit behind to follow with: two more hearts in hand
    // add 6 to a heart. The card itself is not counted.
    for (int i = 0; hand && i < CRAZY_PILE_SIZE && hand[i] != EMPTY_CARD; i++)
        if (hand[i] != card) {
            if (GetSuit(hand[i]) == GetSuit(card)) value += 3;
            if (sameRank && GetRank(hand[i]) == rank) value += 1;
        }
    w.rest = value;
}

// A wanted suit costs the opponent's weight and a lacked one earns it. If the next opponent lacks
// the suit and the second wants it, both with several cards, the result is 100 - 15 = 85 plus the
// rest. Each call draws anew at intermediate skill.
int CrazyAI::ValueOf(const Weighing& w) {
    int value = 0;
    for (int i = 0; i < w.count; i++)
        if (WantsSuit(w.order[i], w.card, w.special)) value -= w.weight[i];
    for (int i = 0; i < w.count; i++)
        if (LacksSuit(w.order[i], w.card, w.special)) value += w.weight[i];
    return value + w.rest;
}

int CrazyAI::GetCardValue(CardCode card) {
    Weighing weighing;
    Weigh(card, weighing);
    return ValueOf(weighing);
}

// Builds the remark in a local request and copies it out only on success, so the caller's request
// is untouched when false is returned.
bool CrazyAI::ChooseLine(const CrazySeatView& table, const CrazyRemarkFacts& facts, LineRequest* request) {
    if (!request) return false;
    LineRequest r;
    r.m_dImportance = 1.0;
    r.m_nSpeaker = facts.seat != -1 ? facts.seat : facts.fallbackSpeaker;
    const bool speakerHuman = IsHuman(table, r.m_nSpeaker);
    const bool canDraw = table.GetDrawPileCount() > 0;
    switch (facts.event) {
        case CRAZY_EVENT_SUITNAMED: {
            // Indexed by suit, which starts at 1, so slot 0 is only padding.
            static const int bySuit[SPADES + 1] = {-1, 1148, 1048, 1065, 1117};
            const int suit = table.GetSuitInForce();
            if (suit >= CLUBS && suit <= SPADES) r.m_nSituation = bySuit[suit];
            break;
        }
        case CRAZY_EVENT_DREWSTUCK:
            if (!canDraw) break;
            r.m_nGeneralSituation = speakerHuman ? 1047 : 1046;
            r.m_dGeneralChance = 1.0;
            if (table.CountCards(r.m_nSpeaker) > 2) r.m_dImportance = 0.25;
            break;
        case CRAZY_EVENT_DREWSTUCKLONG:
            if (!canDraw) break;
            r.m_nSituation = speakerHuman ? 4034 : 4024;
            r.m_nGeneralSituation = speakerHuman ? 1047 : 1046;
            r.m_dGeneralChance = 0.5;
            r.m_dImportance = 0.5;
            break;
        case CRAZY_EVENT_DRAWTWO:
        case CRAZY_EVENT_DRAWFIVE: {
            if (!facts.victimHasNoLegalPlay || !canDraw) break;
            const int victim = table.GetCurrentSeat();
            const int penalty = std::abs(table.GetPenalty());
            // A computer player that must draw speaks for itself instead of the one who played the
            // card. A penalty outside the listed sizes, such as 10, sets only the general
            // situation.
            if (!IsHuman(table, victim)) {
                r.m_nSpeaker = victim;
                if (penalty == 2)
                    r.m_nSituation = 4025;
                else if (penalty == 4 || penalty == 6 || penalty == 8)
                    r.m_nSituation = 4026;
                else if (penalty == 105)
                    r.m_nSituation = 4032;
                r.m_nGeneralSituation = 1046;
                r.m_dGeneralChance = 0.5;
            } else if (!speakerHuman) {
                // Here a computer has hit a human: a two always sets the situation, a penalty of
                // 100 or more only about half the time.
                const bool drawFive = table.GetPenalty() >= 100;
                if (!drawFive || RandomInt(2) != 0) r.m_nSituation = 4035;
            }
            break;
        }
        case CRAZY_EVENT_SKIP:
            if (speakerHuman) {
                r.m_nSituation = 4029;
            } else {
                r.m_nSituation = 4028;
                r.m_nGeneralSituation = 1046;
                r.m_dGeneralChance = 0.5;
            }
            break;
        case CRAZY_EVENT_REVERSE:
            if (!speakerHuman) r.m_nSituation = 4027;
            break;
        case CRAZY_EVENT_PASS:
            if (speakerHuman) {
                r.m_nSituation = 1160;
                r.m_nGeneralSituation = 1047;
                r.m_dGeneralChance = 0.2;
            } else {
                r.m_nSituation = 1084;
            }
            break;
        case CRAZY_EVENT_HANDWON:
            // The speaker is used below as a seat to look up scores, so it must be a real one.
            if (r.m_nSpeaker < 0) break;
            if (table.HasGameWinner()) {
                // Without a score target a win is close if every other seated player has exactly
                // one card. With one, each must be less than 25 points behind: against 100, a
                // score of 76 is close and 75 is not.
                bool close = true;
                for (int seat = 0; seat < CRAZY_NUM_PLAYERS; seat++) {
                    if (seat == r.m_nSpeaker || table.IsSeatEmpty(seat)) continue;
                    if (table.GetScoreTarget() == 0
                            ? table.CountCards(seat) != 1
                            : table.GetScore(r.m_nSpeaker) >= table.GetScore(seat) + 25)
                        close = false;
                }
                if (speakerHuman)
                    r.m_nSituation = close ? 1118 : 1167;
                else
                    r.m_nSituation = close ? 1119 : 1091;
            } else {
                const int points = facts.handPoints;
                // Both limits belong to the middle band, so 25 and 100 give 1088. A human
                // speaker's situations lie 76 higher: 40 points give 1164.
                r.m_nSituation = points > 100 ? 1089 : points < 25 ? 1090 : 1088;
                if (speakerHuman) r.m_nSituation += 76;
            }
            break;
        default:
            break;
    }
    if ((r.m_nSituation == -1 && r.m_nGeneralSituation == -1) || r.m_nSpeaker == -1) return false;
    *request = r;
    return true;
}
