/*
 * Chooses the computer's cribbage cards and the lines it speaks. For the crib it tries each pair
 * of discards, scores the kept four and the discards with trial starters, and takes the best
 * total. For the play, a short-lived Play object copies the view, looks for cards that score at
 * once, looks ahead among equal ones, and falls back on positional scoring when nothing scores.
 * ChooseCrib also stores the discarded ranks in the player's state, so it has to run while the
 * hand still holds all its cards.
 */
#include "Card/cribbage/cribbageai.h"

#include <algorithm>
#include <cstdlib>

#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"

#define CRIBBAGE_AI_ASSERT(text) Assert(text, "cribbageai", __LINE__)

namespace cribbage_ai {

// One more than the king's rank, so arrays of this size can be indexed by rank directly; slot 0
// stays unused.
constexpr int kNoRank = 14;
// Marks a card left out of the lookahead; far below the totals that the lookahead gives.
constexpr int kLookedOut = -2000;

int ValueOf(int rank) {
    return CribbageCounter::ValueOfRank(rank);
}

// One way of splitting six cards: the four kept and the two discarded, with the ways to make
// each sum up to 15 from the kept cards, worked out once for all the trial starters.
struct Split {
    int keptRanks[5] = {};
    int keptCounts[kNoRank] = {};
    int discardRanks[3] = {};
    int keptWays[16] = {};
    bool keptFlush = false;
};

// Fills the table one card at a time. For 5, 5, 5 and a jack, the fives give ways[5] = 3 and
// ways[15] = 1; the jack then adds ways[5] to ways[15], making 4 ways, or 8 points.
void CountKeptWays(Split& split) {
    // ways[s]: the subsets of the cards so far whose values add up to s.
    int ways[16] = {1};
    for (int i = 0; i < 4; i++) {
        const int value = ValueOf(split.keptRanks[i]);
        // Runs downwards so that ways[sum - value] does not yet include this card; upwards, one
        // card could be counted twice in the same sum.
        for (int sum = 15; sum >= value; sum--) ways[sum] += ways[sum - value];
    }
    std::copy(ways, ways + 16, split.keptWays);
}

// Hand and crib points of the split with a trial starter of rank k (0 none). Pairs, nobs and
// the starter's flush card are left to the caller.
void ScoreStarter(const Split& split, int k, int& hand, int& crib) {
    // The ways to make 15 from the kept cards and the starter (no single card is worth 15).
    const int value = k > 0 ? ValueOf(k) : 0;
    // The second term counts the fifteens that include the starter: the kept cards must supply the
    // other 15 - value.
    hand = 2 * (split.keptWays[15] + (k > 0 ? split.keptWays[15 - value] : 0));
    const int d0 = split.discardRanks[0];
    const int d1 = split.discardRanks[1];
    const int v0 = ValueOf(d0);
    const int v1 = ValueOf(d1);
    crib = v0 + v1 == 15 ? 2 : 0;
    if (k > 0) {
        if (v0 + value == 15) crib += 2;
        if (v1 + value == 15) crib += 2;
        if (v0 + v1 + value == 15) crib += 2;
    }
    // The first stretch of three or more ranks, times the repeats of its ranks.
    const auto count = [&](int r) { return split.keptCounts[r] + (r == k ? 1 : 0); };
    // Five cards have room for only one stretch of three or more, so the search may stop at the
    // first. Ranks 3, 4, 4, 5 give length 3 times product 2, or 6 points. The ace is low only, and
    // a king does not run on to it.
    for (int r = 1; r <= KING;) {
        if (count(r) == 0) {
            r++;
            continue;
        }
        const int start = r;
        int product = 1;
        while (r <= KING && count(r) > 0) product *= count(r++);
        if (r - start >= 3) {
            hand += (r - start) * product;
            break;
        }
    }
    // The product of the three differences is 2 only for three ranks in a row: 6, 7, 8 give 1 * 2
    // * 1. A pair makes it 0, and a wider gap makes it larger.
    if (k > 0 && std::abs((d0 - d1) * (d0 - k) * (d1 - k)) == 2) crib += 3;
    if (split.keptFlush) hand += 4;
}

int CountRank(const CardCode* hand, int n, int rank) {
    int c = 0;
    for (int i = 0; i < n; i++)
        if (GetRank(hand[i]) == rank) c++;
    return c;
}

// The work of one pegging choice.
struct Play {
    const CribbagePlayView& view;
    CribbageRandom random;
    CardCode hand[CRIBBAGE_DEAL_SIZE] = {};
    int n = 0;
    int count = 0;
    // By rank, the cards this seat has not seen; the lookahead uses them as weights for what the
    // opponent may hold.
    int unseen[kNoRank] = {};
    bool playable[CRIBBAGE_DEAL_SIZE] = {};
    int score[CRIBBAGE_DEAL_SIZE] = {};
    // An index into the packed hand above, not into the view's hand, which may have gaps.
    int chosen = -1;
    int best = -1;
    int ties = 0;
    int oppMin = 1;
    bool oppSaidGo = false;
    int oppCards = 0;

    Play(const CribbagePlayView& v, CribbageRandom r) : view(v), random(r) {}

    int Value(int i) const { return CribbageCounter::GetCardValue(hand[i]); }
    int Rank(int i) const { return GetRank(hand[i]); }
    int Peg(CardCode a, CardCode b = EMPTY_CARD, CardCode c = EMPTY_CARD) const {
        return CribbageAI::PegPoints(view.m_trick, a, b, c);
    }
    // At skill 1 or below, a nonzero draw makes the seat take an earlier candidate instead of its
    // pick. Higher levels do not draw a random number here.
    bool Slip() const { return view.m_nSkillLevel <= 1 && random(2) != 0; }
    // Another card of the hand than i with this rank.
    bool HoldsOther(int i, int rank) const {
        for (int k = 0; k < n; k++)
            if (k != i && Rank(k) == rank) return true;
        return false;
    }

    // Runs once per Play, as it appends to the hand. Each known card is taken off the unseen
    // counts; see ignores a rank outside ace to king, such as that of a card not there.
    void Prepare() {
        for (CardCode card : view.m_aHand)
            if (card != EMPTY_CARD && n < CRIBBAGE_DEAL_SIZE) hand[n++] = card;
        count = view.m_trick.count;
        oppMin = view.m_nOpponentMinValue;
        oppSaidGo = view.m_bOpponentSaidGo;
        oppCards = view.m_nOpponentCards;
        for (int r = 1; r <= KING; r++) unseen[r] = 4;
        const auto see = [&](int rank) {
            if (rank >= 1 && rank <= KING && unseen[rank] > 0) unseen[rank]--;
        };
        see(view.m_aCribRanks[0]);
        see(view.m_aCribRanks[1]);
        see(GetRank(view.m_nStarter));
        for (int i = 0; i < view.m_trick.m_nCardsPlayed && i < CRIBBAGE_PLAY_CARDS; i++)
            see(view.m_trick.m_aPlayedRanks[i]);
        for (int i = 0; i < n; i++) see(Rank(i));
    }

    // Returns EMPTY_CARD when no card keeps the count within 31. A single playable card, or a
    // single scoring rank, settles the choice without further search.
    CardCode Choose() {
        Prepare();
        int playables = 0;
        for (int i = 0; i < n; i++) {
            playable[i] = count + Value(i) <= 31;
            if (playable[i]) {
                playables++;
                chosen = i;
            }
        }
        if (playables == 0) return EMPTY_CARD;
        if (playables == 1) return hand[chosen];
        const int scoringRanks = FindScoring();
        if (scoringRanks == 1) return hand[chosen];
        if (scoringRanks >= 2) {
            const int pick = AmongScoring();
            if (pick >= 0) return hand[pick];
        }
        return hand[Positional()];
    }

    // Leaves the first best-scoring card in chosen and the number of cards sharing that score in
    // ties. Since best starts at -1, a playable card worth nothing can also be chosen.
    int FindScoring() {
        int ranks = 0;
        int firstRank = 0;
        for (int i = 0; i < n; i++) {
            score[i] = playable[i] ? Peg(hand[i]) : 0;
            if (!playable[i]) continue;
            if (score[i] > best) {
                best = score[i];
                chosen = i;
                ties = 1;
            } else if (score[i] == best) {
                ties++;
            }
            // The result is exact only for 0 and 1. Once it reaches 2, each further scoring card
            // raises it, even of a rank already counted: 5, 5, 10, 10 give 3. Choose only needs to
            // tell none, one and several apart.
            if (score[i] <= 0) continue;
            if (ranks == 0) {
                ranks = 1;
                firstRank = Rank(i);
            } else if (!(ranks == 1 && Rank(i) == firstRank)) {
                ranks++;
            }
        }
        return ranks;
    }

    int AmongScoring() {
        // The opponent has said go, has no cards, or has at best a card that makes exactly 31
        // after an ace is played here.
        if (oppSaidGo || oppCards == 0 || count + oppMin >= 30) {
            if (best >= 6) return chosen;
            // Pair now, with a pair royal to follow.
            if (count != 0 && view.m_trick.m_nCardsPlayed > 0) {
                // Holding two cards of the last rank pays twice when nobody comes between: 2 for
                // the pair, then 6 for the pair royal. Both must fit, so at count 21 two fours are
                // fine (25, then 29).
                const int last = view.m_trick.m_aPlayedRanks[view.m_trick.m_nCardsPlayed - 1];
                for (int i = 0; i < n; i++)
                    if (Rank(i) == last && CountRank(hand, n, last) >= 2 && count + 2 * Value(i) <= 31)
                        return i;
            }
            return chosen;
        }
        if (ties == 1) return chosen;
        // Suits do not matter in pegging, so cards of one rank score alike. If the ties are as
        // many as the held cards of that rank, no other rank is tied.
        if (ties >= 2 && ties == CountRank(hand, n, Rank(chosen))) return chosen;
        int ahead[CRIBBAGE_DEAL_SIZE];
        int remembered[2] = {0, 0};
        int rememberedCount = 0;
        for (int j = 0; j < n; j++) {
            if (!playable[j] || score[j] < best) {
                ahead[j] = kLookedOut;
                continue;
            }
            const int vj = Value(j);
            int room = 31 - count - vj;
            // Turns the room left from a card value into a highest rank: with 10 or more left, the
            // jack, queen and king fit as well. With 6 left, ranks up to 6 are tried.
            if (room >= 10) room = 13;
            ahead[j] = 0;
            // The opponent cannot answer this card, so it keeps a lookahead of 0.
            if (oppMin > room) continue;
            const int rj = Rank(j);
            if ((rememberedCount > 0 && remembered[0] == rj) ||
                (rememberedCount > 1 && remembered[1] == rj)) {
                // A second card of a rank already examined would repeat the same lookahead. It
                // starts from the low mark and gains only what the seat's own next cards would
                // score.
                ahead[j] = kLookedOut;
                for (int k = 0; k < n; k++)
                    if (k != j && count + vj + Value(k) <= 31) ahead[j] += Peg(hand[j], hand[k]);
                continue;
            }
            remembered[rememberedCount < 2 ? rememberedCount++ : 1] = rj;
            for (int r = std::max(oppMin, 1); r <= room && r <= KING; r++) {
                const int u = unseen[r];
                if (u == 0) continue;
                const CardCode answer = MakeCard(r, HEARTS);
                int reply = 0;
                for (int k = 0; k < n; k++)
                    if (k != j && count + vj + ValueOf(r) + Value(k) <= 31)
                        reply = std::max(reply, Peg(hand[j], answer, hand[k]));
                // Own best reply minus the opponent's points, weighted by the cards of that rank
                // still unseen. An answer worth 2 that allows a reply worth 6, with 3 such cards
                // unseen, adds 12.
                ahead[j] += (reply - Peg(hand[j], answer)) * u;
            }
        }
        int pick = -1;
        int previous = -1;
        int top = kLookedOut;
        // The first of equal cards stays the pick. The previous one is whatever the pick
        // displaced, not always the second best: totals 3, 8, 5 leave 3 as previous.
        for (int j = 0; j < n; j++)
            if (ahead[j] > top) {
                previous = pick;
                pick = j;
                top = ahead[j];
            }
        if (pick < 0) return -1;
        if (Slip() && previous >= 0) return previous;
        return pick;
    }

    // Rates a card by what it leaves behind; higher is better and negative is common. The count
    // after the card, nc, decides which of the rules below apply.
    int PositionalScore(int i) const {
        const int vi = Value(i);
        const int nc = count + vi;
        const int r = Rank(i);
        int s = 0;
        // With no answer possible, only the best score of the seat's own next card counts.
        if (oppSaidGo || oppCards == 0 || nc + oppMin > 31) {
            for (int k = 0; k < n; k++)
                if (k != i && nc + Value(k) <= 31) s = std::max(s, Peg(hand[i], MakeCard(Rank(k), HEARTS)));
            return s;
        }
        // Low cards are held back, since they still fit when the count is high.
        if (r == 1) s -= 6;
        if (r == 2) s -= 4;
        if (oppCards >= 2 && nc >= 17) {
            int others = 0;
            int fives = 0;
            for (int k = 0; k < n; k++)
                if (k != i) {
                    others++;
                    if (Rank(k) == 5) fives++;
                }
            // Avoids being left with nothing but fives.
            if (others > 0 && others == fives) s -= 3;
        }
        if (r == JACK && nc <= 21) s -= 1;
        // From 22 on, the card needed for 31 is worth 1 to 9, so its rank equals its value: at 24,
        // a held 7 completes it.
        if (nc > 21 && (HoldsOther(i, 31 - nc) || (CountRank(hand, n, r) >= 2 && nc + vi <= 31))) s += 1;
        if (nc >= 11 && nc <= 20) {
            // A card to make 31 after the opponent's ten-card.
            const int q = 21 - nc;
            int held = 0;
            for (int k = 0; k < n; k++)
                if (q == 10 ? Rank(k) >= 10 : Rank(k) == q) held++;
            // The held cards include card i itself, so if i has the needed rank a second one is
            // required. At nc = 14 a ten-card brings 24 and a 7 makes 31; playing a 7 needs
            // another 7 in hand.
            const bool own = q == 10 ? r >= 10 : r == q;
            if (held >= (own ? 2 : 1)) s += 2;
        }
        // A ten-card answer can then be turned into 15: after a 3, the ten makes 13 and a held 2
        // completes it.
        if (nc >= 1 && nc <= 4 && HoldsOther(i, 5 - nc)) s += 2;
        // The opponent may be able to reach 31 or 15 with one card.
        if ((nc >= 21 && oppMin <= 31 - nc) || (nc >= 5 && nc <= 14 && oppMin <= 15 - nc)) {
            // At 5 and 21 any ten-card does it, hence the largest deduction.
            s -= nc == 5 || nc == 21 ? 12 : nc > 21 ? 2 : 4;
            // An answer of the same rank would both pair this card and complete the sum: a 7 that
            // brings the count to 8 invites another 7 for 15.
            if (nc + vi == 15 || nc + vi == 31) s -= 8;
            if (nc < 15) {
                const CardCode answer = MakeCard(15 - nc, HEARTS);
                const int e = Peg(hand[i], answer);
                // Charges extra when the completing card earns more than 4: a fifteen that also
                // ends a run of three is worth 5 and costs 6 more.
                if (e > 4) s -= 2 * e - 4;
                int reply = 0;
                for (int k = 0; k < n; k++)
                    if (k != i && 15 + Value(k) <= 31) reply = std::max(reply, Peg(hand[i], answer, hand[k]));
                s += 2 * reply;
            }
            if (nc > 21) {
                const int e = Peg(hand[i], MakeCard(31 - nc, HEARTS));
                if (e > 4) s -= 4 * e - 8;
            }
            if (nc == 21) {
                int e = 0;
                for (int rank = 10; rank <= KING; rank++)
                    e = std::max(e, Peg(hand[i], MakeCard(rank, HEARTS)));
                if (e > 4) s -= e - 2;
            }
        }
        if (nc + vi <= 31) {
            // The opponent could pair it.
            const int u = unseen[r];
            // Up to 3, as the card itself has already been taken off the unseen count.
            s -= u;
            if (CountRank(hand, n, r) >= 2 && nc + 2 * vi <= 31) s += 2;
            const int after = nc + vi;
            // Being paired costs nothing here if the seat can then make 15 or 31, so the deduction
            // is given back. A 4 led and paired makes 8, and a held 7 reaches 15. The ranges keep
            // the needed card between 1 and 9, where rank and value agree.
            if ((after >= 6 && after <= 14 && HoldsOther(i, 15 - after)) ||
                (after >= 22 && after <= 30 && HoldsOther(i, 31 - after)))
                s += u;
        }
        return s;
    }

    int Positional() const {
        int pick = -1;
        int previous = -1;
        int top = 0;
        for (int i = 0; i < n; i++) {
            if (!playable[i]) continue;
            const int s = PositionalScore(i);
            // Scores can be negative, so the first playable card is taken whatever its score.
            // Unlike in the lookahead, a later card wins a tie.
            if (pick < 0 || s >= top) {
                previous = pick;
                pick = i;
                top = s;
            }
        }
        if (Slip() && previous >= 0) return previous;
        return pick;
    }
};

int DrawFromApplication(int limit) {
    return RandomInt(limit);
}

}  // namespace cribbage_ai

CribbageAI::CribbageAI(CribbageState& state, CribbageRandom random)
    : m_state(state), m_pRandom(random ? random : &cribbage_ai::DrawFromApplication) {}

// Scores a copy of the trick after the given cards are added in order, so the view's trick stays
// as it was. The result belongs to the last card added, not to the sequence as a sum. The caller
// keeps the count within 31.
int CribbageAI::PegPoints(const CribbageTrickInfo& ti, CardCode card, CardCode answer, CardCode reply) {
    CribbageTrickInfo trial = ti;
    for (CardCode c : {card, answer, reply})
        if (c != EMPTY_CARD) trial.Add(c);
    if (trial.count > 31) CRIBBAGE_AI_ASSERT("ti.count <= 31");
    return CribbageCounter::ScoreTrick(trial);
}

// Tries all 15 pairs of a six-card hand and returns their positions, with larger the higher index.
// Both stay -1 if a slot is empty.
void CribbageAI::ChooseCribCards(const CardCode hand[CRIBBAGE_DEAL_SIZE], bool ownCrib, int skill,
                                 int* larger, int* smaller) {
    using namespace cribbage_ai;
    *larger = -1;
    *smaller = -1;
    for (int t = 0; t < CRIBBAGE_DEAL_SIZE; t++)
        if (hand[t] == EMPTY_CARD) {
            CRIBBAGE_AI_ASSERT("hand[t]!=EMPTY_CARD");
            return;
        }
    // Crib points count for the dealer and against the other seat.
    const int f = ownCrib ? 1 : -1;
    int unseenRank[kNoRank];
    int unseenSuit[5];
    std::fill(unseenRank, unseenRank + kNoRank, 4);
    std::fill(unseenSuit, unseenSuit + 5, 13);
    for (int t = 0; t < CRIBBAGE_DEAL_SIZE; t++) {
        unseenRank[GetRank(hand[t])]--;
        unseenSuit[GetSuit(hand[t])]--;
    }
    // A suit of which four or more are held.
    int flushSuit = 0;
    for (int s = CLUBS; s <= SPADES && flushSuit == 0; s++)
        if (unseenSuit[s] <= 9) flushSuit = s;
    int best = -100;
    for (int i = 0; i < CRIBBAGE_DEAL_SIZE - 1; i++)
        for (int j = i + 1; j < CRIBBAGE_DEAL_SIZE; j++) {
            Split split;
            int handNobs = 0;
            int cribNobs = 0;
            int kept = 0;
            int flushCards = 0;
            for (int t = 0; t < CRIBBAGE_DEAL_SIZE; t++) {
                const int rank = GetRank(hand[t]);
                const int suit = GetSuit(hand[t]);
                if (t == i || t == j) {
                    split.discardRanks[t == i ? 0 : 1] = rank;
                    // Each unseen card of the jack's suit is one starter that would give a point
                    // for nobs, so this number fits a sum over all starters.
                    if (rank == JACK) cribNobs += unseenSuit[suit];
                    continue;
                }
                split.keptRanks[kept++] = rank;
                split.keptCounts[rank]++;
                if (rank == JACK) handNobs += unseenSuit[suit];
                if (flushSuit != 0 && suit == flushSuit) flushCards++;
            }
            split.keptFlush = flushCards == 4;
            CountKeptWays(split);
            // A starter of the same suit lifts the flush from 4 points to 5, one extra point for
            // each unseen card of that suit.
            const int flushBonus = split.keptFlush ? unseenSuit[flushSuit] : 0;
            int score = 0;
            int handPoints = 0;
            int cribPoints = 0;
            // The lowest levels look only at the cards in hand, without a starter; nobs and the
            // fifth flush card need one and are left out.
            if (skill <= 1) {
                ScoreStarter(split, 0, handPoints, cribPoints);
                score = handPoints + f * cribPoints;
            } else {
                // Expected points over the 46 unseen starters, times 46.
                int handSum = 0;
                int cribSum = 0;
                for (int k = 1; k <= KING; k++) {
                    if (unseenRank[k] == 0) continue;
                    ScoreStarter(split, k, handPoints, cribPoints);
                    handSum += unseenRank[k] * handPoints;
                    cribSum += unseenRank[k] * cribPoints;
                }
                score = handSum + handNobs + flushBonus + f * (cribSum + cribNobs);
            }
            // The weights are on the same scale of 46 to a point: keeping two aces and a 2 adds 34
            // + 16 = 50, a little over one point.
            if (skill >= 3)
                score += 17 * std::min(split.keptCounts[1], 2) + 16 * std::min(split.keptCounts[2], 2) +
                         15 * std::min(split.keptCounts[3], 2) + 14 * std::min(split.keptCounts[4], 2);
            if (score > best) {
                best = score;
                *larger = j;
                *smaller = i;
            }
        }
    if (*larger == *smaller) CRIBBAGE_AI_ASSERT("cribPassCard1 != cribPassCard2");
}

// Works from the view alone; a null random falls back on the application's generator.
CardCode CribbageAI::ChoosePlayCard(const CribbagePlayView& view, CribbageRandom random) {
    cribbage_ai::Play play(view, random ? random : &cribbage_ai::DrawFromApplication);
    return play.Choose();
}

void CribbageAI::ChooseCrib(int seat, int* index1, int* index2) {
    const CribbageSeatView view(m_state, seat);
    ChooseCribCards(view.GetHand(), view.IsDealer(), view.GetSkillLevel(), index1, index2);
    if (*index1 == -1 || *index2 == -1) {
        CRIBBAGE_AI_ASSERT("cribPassCard1 != -1 && cribPassCard2 != -1");
        return;
    }
    // Remembers the ranks by value, as the indexes lose their meaning once the cards leave the
    // hand.
    CribbagePlayerState& own = m_state.Player(seat);
    own.m_aCribRanks[0] = GetRank(view.GetHand()[*index1]);
    own.m_aCribRanks[1] = GetRank(view.GetHand()[*index2]);
}

CardCode CribbageAI::ChoosePlay(int seat) {
    CribbagePlayView view;
    CribbageSeatView(m_state, seat).MakePlayView(view);
    return ChoosePlayCard(view, m_pRandom);
}

// The request is reset and partly filled even when the result is false, which means that the event
// has no line.
bool CribbageAI::GetRemark(int event, int seat, LineRequest& request) const {
    request = LineRequest();
    request.m_nSpeaker = seat;
    request.m_nGeneralSituation = -1;
    request.m_dGeneralChance = 0.0;
    request.m_dImportance = 0.5;
    const int other = CribbageState::OtherSeat(seat);
    const bool won = m_state.GetScore(seat) > 120;
    const int firstHuman = m_state.GetFirstHumanSeat();
    const bool humanWon = m_state.GetScore(firstHuman) == CRIBBAGE_WINNING_SCORE;
    // The winner is the given seat if its score is above 120, otherwise the other seat; the line
    // depends on whether that winner is human.
    const auto skunkLine = [&](int human, int computer) {
        if (won) return m_state.IsHuman(seat) ? human : computer;
        return m_state.IsHuman(other) ? human : computer;
    };
    // Indexed by the distance from CRIBBAGE_EVENT_RUN3, so the five run events must stay
    // consecutive: the second one takes 4044.
    static const int kRunLines[5] = {4047, 4044, 4043, 4046, 4045};
    int line = -1;
    switch (event) {
        case CRIBBAGE_EVENT_HEELS:
            line = 4039;
            break;
        case CRIBBAGE_EVENT_FIFTEEN:
            line = 4036;
            break;
        case CRIBBAGE_EVENT_PAIR:
            line = 4042;
            break;
        case CRIBBAGE_EVENT_PAIRROYAL:
            line = 4049;
            break;
        case CRIBBAGE_EVENT_DOUBLEPAIRROYAL:
            line = 4037;
            break;
        case CRIBBAGE_EVENT_THIRTYONE:
            line = 4048;
            break;
        case CRIBBAGE_EVENT_GO:
            line = 4038;
            request.m_dImportance = 1.0;
            break;
        case CRIBBAGE_EVENT_LASTCARD:
            line = 4040;
            break;
        case CRIBBAGE_EVENT_SKUNK:
            line = skunkLine(1077, 1157);
            break;
        case CRIBBAGE_EVENT_DOUBLESKUNK:
            line = skunkLine(1075, 1155);
            break;
        case CRIBBAGE_EVENT_MUGGINS:
            line = 4041;
            break;
        case CRIBBAGE_EVENT_CLOSEWIN:
            line = humanWon ? 1118 : 1119;
            break;
        case CRIBBAGE_EVENT_ZEROCOUNT:
            line = 1046;
            break;
        case CRIBBAGE_EVENT_BIGWIN:
            line = humanWon ? 1167 : 1091;
            break;
        default:
            if (event >= CRIBBAGE_EVENT_RUN3 && event < CRIBBAGE_EVENT_RUN3 + 5)
                line = kRunLines[event - CRIBBAGE_EVENT_RUN3];
            break;
    }
    if (line < 0) return false;
    request.m_nSituation = line;
    return true;
}

#undef CRIBBAGE_AI_ASSERT
