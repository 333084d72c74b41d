// The computer seat's choices of the older Cribbage: its two crib cards and its pegging card.
#include <algorithm>
#include <cstdlib>

#include "Card/cribbage/older/cribgamelink.h"
#include "Card/cribbage/older/cribplayer.h"
#include "Card/cribbage/older/cribtrick.h"
#include "kivlib/platform/kivassert.h"

namespace crib_choices {

// The starting mark of cards outside the look-ahead; the final search takes marks strictly above
// it.
constexpr int kLookedOut = -2000;
constexpr int kUnplayable = -200;
constexpr int kJack = 11;

// Jack, queen and king count ten, but keep ranks 11 to 13 for pairs and runs.
int ValueOfRank(int rank) {
    return rank > 10 ? 10 : rank;
}

}  // namespace crib_choices

int CribPlayer::Rank(int i) const {
    return m_scratch.cards[i]->GetRank();
}

int CribPlayer::Value(int i) const {
    return m_scratch.cards[i]->GetValue();
}

// The held counts include card i itself, so its own rank needs two. The range test lets callers
// pass a difference such as 31 - n without checking it.
bool CribPlayer::HoldsOther(int i, int rank) const {
    if (rank < 1 || rank > 13) return false;
    return m_scratch.held[rank] >= (rank == Rank(i) ? 2 : 1);
}

int CribPlayer::OpponentCardsLeft() const {
    // Four, less the opponent's cards on the count.
    int left = 4;
    CribGameLink* game = GetCribGame();
    if (kivList* played = game ? game->GetPlayed() : nullptr)
        for (int i = 0; i < played->Size(); i++) {
            // A card with a negative owner is charged to neither seat.
            const int owner = static_cast<CribCard*>(played->At(i))->GetOwner();
            if (owner >= 0 && owner != m_nSeat) left--;
        }
    return left;
}

// Points for playing these ranks in turn on top of the current trick; a 0 stands for no card.
// Callers use it for the seat's play, the opponent's reply and the seat's answer.
int CribPlayer::Trial(int first, int second, int third) const {
    CribGameLink* game = GetCribGame();
    return game ? game->GetTrick()->ScoreRanks(first, second, third) : 0;
}

// ---- The crib cards

void CribPlayer::ScoreSplit(int k, int* handPoints, int* cribPoints) const {
    using crib_choices::ValueOfRank;
    // The split comes from the scratch that ChooseDiscards fills, so that has to be set up first.
    // With k = 0 the four kept cards are scored alone; otherwise rank k joins both hand and crib
    // as the starter.
    const Scratch& s = m_scratch;
    int kept[5];
    int counts[15] = {};
    int discards[3] = {s.discards[0], s.discards[1], 0};
    std::copy(s.kept, s.kept + 4, kept);
    std::copy(s.keptCounts, s.keptCounts + 14, counts);
    int n = 4;
    int m = 2;
    if (k > 0) {
        kept[n++] = k;
        counts[k]++;
        discards[m++] = k;
    }
    int hand = 0;
    // Fifteens of two cards or more: every subset by the bits of its number.
    for (int subset = 3; subset < (1 << n); subset++) {
        // A power of two has one bit, hence one card. Kept 5, 5, J, Q has four subsets of 15, each
        // five with each court card, for 8 points.
        if ((subset & (subset - 1)) == 0) continue;
        int sum = 0;
        for (int i = 0; i < n; i++)
            if (subset & (1 << i)) sum += ValueOfRank(kept[i]);
        if (sum == 15) hand += 2;
    }
    // The first run of three ranks or more, times the cards of each rank.
    int length = 0;
    // The weight is the number of ways to pick the run: 3, 4, 4, 5 has length 3 and weight 2,
    // giving 6. Rank 14 holds no card and closes a run that ends on the king.
    int weight = 1;
    for (int r = 1; r <= 14; r++) {
        if (r <= 13 && counts[r] > 0) {
            length++;
            weight *= counts[r];
            continue;
        }
        if (length >= 3) {
            hand += length * weight;
            break;
        }
        length = 0;
        weight = 1;
    }
    if (s.keptFlush) hand += 4;
    int crib = 0;
    for (int a = 0; a < m; a++)
        for (int b = a + 1; b < m; b++)
            if (ValueOfRank(discards[a]) + ValueOfRank(discards[b]) == 15) crib += 2;
    if (m == 3) {
        if (ValueOfRank(discards[0]) + ValueOfRank(discards[1]) + ValueOfRank(discards[2]) == 15) crib += 2;
        // The product of the three differences is 2 just for consecutive ranks: 4, 5, 6 give 1, 2
        // and 1. A repeated rank makes it 0.
        if (std::abs((discards[0] - discards[1]) * (discards[0] - k) * (discards[1] - k)) == 2) crib += 3;
    }
    *handPoints = hand;
    *cribPoints = crib;
}

// Tries the 15 ways to discard two of six cards and keeps the best mark. The result goes into
// cribPassCard1 and cribPassCard2; a short hand leaves them untouched, which ChooseCribCards
// checks.
void CribPlayer::ChooseDiscards(CribHand* hand) {
    Scratch& s = m_scratch;
    if (!hand || hand->Size() < 6) {
        Assert("hand->Size() == 6", "cribplayer", __LINE__);
        return;
    }
    // Crib points count for the dealer and against the other seat.
    const int f = m_bDealer ? 1 : -1;
    const int skill = GetSkillLevel();
    int unseenSuit[4] = {13, 13, 13, 13};
    for (int r = 1; r <= 13; r++) s.unseen[r] = 4;
    for (int t = 0; t < 6; t++) {
        s.unseen[hand->GetCard(t)->GetRank()]--;
        unseenSuit[hand->GetCard(t)->GetSuit() & 3]--;
    }
    s.flushSuit = -1;
    // A suit down to 9 unseen means at least four of the six cards share it, and two suits cannot
    // both do that.
    for (int suit = 0; suit < 4 && s.flushSuit < 0; suit++)
        if (unseenSuit[suit] <= 9) s.flushSuit = suit;
    int best = -100;
    int bestI = -1;
    int bestJ = -1;
    for (int i = 0; i < 5; i++)
        for (int j = i + 1; j < 6; j++) {
            // The split: four kept, two discarded.
            int n = 0;
            int keptNobs = 0;
            int cribNobs = 0;
            int flushCards = 0;
            std::fill(s.keptCounts, s.keptCounts + 14, 0);
            for (int t = 0; t < 6; t++) {
                const int rank = hand->GetCard(t)->GetRank();
                const int suit = hand->GetCard(t)->GetSuit() & 3;
                if (t == i || t == j) {
                    s.discards[t == i ? 0 : 1] = rank;
                    // A jack scores nobs when the starter is of its suit, so it weighs as many
                    // points as that suit has unseen cards.
                    if (rank == crib_choices::kJack) cribNobs += unseenSuit[suit];
                    continue;
                }
                s.kept[n++] = rank;
                s.keptCounts[rank]++;
                if (rank == crib_choices::kJack) keptNobs += unseenSuit[suit];
                if (suit == s.flushSuit) flushCards++;
            }
            s.keptFlush = s.flushSuit >= 0 && flushCards == 4;
            // The four flush points are in ScoreSplit; this adds the fifth for those starters that
            // match the suit.
            const int flushWeight = s.keptFlush ? unseenSuit[s.flushSuit] : 0;
            int handPoints = 0;
            int cribPoints = 0;
            int g = 0;
            // Low skill compares plain points without a starter, while higher skill sums over the
            // 46 unseen starters. The two scales differ, but one call uses a single scale.
            if (skill <= 1) {
                ScoreSplit(0, &handPoints, &cribPoints);
                g = handPoints + f * cribPoints;
            } else {
                int handSum = 0;
                int cribSum = 0;
                for (int k = 1; k <= 13; k++) {
                    if (s.unseen[k] == 0) continue;
                    ScoreSplit(k, &handPoints, &cribPoints);
                    // Weighted by the copies still unseen: with one 5 in the hand, a starter of 5
                    // counts three times. A point made with whatever starter thus adds 46.
                    handSum += s.unseen[k] * handPoints;
                    cribSum += s.unseen[k] * cribPoints;
                }
                g = handSum + keptNobs + flushWeight + f * (cribSum + cribNobs);
            }
            // Low cards are worth keeping for the pegging. On the scale of 46 to a point, an ace
            // adds 17, a little over a third of a point, and a third copy of a rank adds nothing.
            if (skill >= 3)
                g += 17 * std::min(s.keptCounts[1], 2) + 16 * std::min(s.keptCounts[2], 2) +
                     15 * std::min(s.keptCounts[3], 2) + 14 * std::min(s.keptCounts[4], 2);
            // Strictly greater, so the first of equal splits stays.
            if (g > best) {
                best = g;
                bestI = i;
                bestJ = j;
            }
        }
    // The larger index, since j runs above i.
    cribPassCard1 = bestJ;
    cribPassCard2 = bestI;
    // The ranks are kept for ChoosePegCard, which counts these cards as seen after they have left
    // the hand.
    m_nCribRank1 = bestI >= 0 ? hand->GetCard(bestI)->GetRank() : 0;
    m_nCribRank2 = bestJ >= 0 ? hand->GetCard(bestJ)->GetRank() : 0;
}

// ---- The pegging card

CribCard* CribPlayer::ChoosePegCard(CribHand* hand, int count) {
    using namespace crib_choices;
    CribGameLink* game = GetCribGame();
    Scratch& s = m_scratch;
    if (!hand || !game) return nullptr;
    // The played cards go to the back of the hand; the others are looked at in their order.
    for (int i = 0, moved = 0; i + moved < hand->Size();) {
        CribCard* card = hand->GetCard(i);
        if (card->m_bPlayed) {
            // The next card slides into place i, so i stays and moved shortens the loop instead;
            // without it the cards put at the back would be visited again. Hand indices taken
            // before this call may no longer hold.
            hand->Delete(card);
            hand->AddToEnd(card);
            moved++;
        } else {
            i++;
        }
    }
    s.n = 0;
    for (int i = 0; i < hand->Size() && s.n < 6; i++)
        if (!hand->GetCard(i)->m_bPlayed) s.cards[s.n++] = hand->GetCard(i);
    // Used as a lower bound on the opponent's cards: replies below it are not considered. At 0 it
    // rules nothing out.
    const int oppMin = hand->GetMinValue();
    const CribTrick* trick = game->GetTrick();
    for (int r = 1; r <= 13; r++) {
        s.unseen[r] = 4;
        s.held[r] = 0;
    }
    auto see = [&s](int rank) {
        // Ignores rank 0, which the crib ranks hold before a discard, and keeps the count from
        // going negative.
        if (rank >= 1 && rank <= 13 && s.unseen[rank] > 0) s.unseen[rank]--;
    };
    see(m_nCribRank1);
    see(m_nCribRank2);
    if (const CribCard* starter = game->GetStarter()) see(starter->GetRank());
    for (int i = 0; i < trick->GetPlayedCount(); i++) see(trick->GetRank(i));
    // Just the unplayed cards are in the scratch, so the seat's own cards in the trick are not
    // counted twice here.
    for (int i = 0; i < s.n; i++) {
        see(Rank(i));
        s.held[Rank(i)]++;
    }
    const int oppCards = OpponentCardsLeft();
    int playables = 0;
    int last = -1;
    for (int i = 0; i < s.n; i++) {
        s.cards[i]->m_bMarked = count + Value(i) <= 31;
        if (s.cards[i]->m_bMarked) {
            playables++;
            last = i;
        }
    }
    // No card fits under 31: the script is sent to the go state, and the null tells
    // PlayComputerCard that nothing was played.
    if (playables == 0) {
        game->SetNextScriptState(CRIB_STATE_GO);
        return nullptr;
    }
    if (playables == 1) return s.cards[last];
    // Immediate points, and how many ranks score.
    s.best = -1;
    s.bestCount = 0;
    s.bestCard = last;
    int ranks = 0;
    int firstRank = 0;
    for (int i = 0; i < s.n; i++) {
        s.points[i] = s.cards[i]->m_bMarked ? Trial(Rank(i)) : 0;
        if (!s.cards[i]->m_bMarked) continue;
        // Starting from -1 lets a card worth 0 become the best, so bestCard is a playable card
        // even when nothing scores.
        if (s.points[i] > s.best) {
            s.best = s.points[i];
            s.bestCard = i;
            s.bestCount = 1;
        } else if (s.points[i] == s.best) {
            s.bestCount++;
        }
        if (s.points[i] <= 0) continue;
        if (ranks == 0) {
            ranks = 1;
            // Further copies of the first rank do not raise the count while it is 1: scoring 7, 7
            // gives 1, and 7, 8 gives 2. Just 0, 1 and more than 1 are told apart below.
            firstRank = Rank(i);
        } else if (!(ranks == 1 && Rank(i) == firstRank)) {
            ranks++;
        }
    }
    if (ranks == 1) return s.cards[s.bestCard];
    if (ranks >= 2) {
        // Several ranks score, so the replies are weighed; a result of -1 falls through to the
        // positional marks.
        const int pick = LookAheadChoice(count, oppMin);
        if (pick >= 0) return s.cards[pick];
    }
    // No scoring card: the position after the play.
    int pick = -1;
    int previous = -1;
    int top = kUnplayable;
    for (int i = 0; i < s.n; i++) {
        s.marks[i] = kUnplayable;
        if (!s.cards[i]->m_bMarked) continue;
        s.marks[i] = PositionalMark(i, count, oppMin, oppCards);
        // Equal marks go to the later card. The card displaced is remembered as the alternative
        // for a slip.
        if (pick < 0 || s.marks[i] >= top) {
            previous = pick;
            pick = i;
            top = s.marks[i];
        }
    }
    // At skill 1 or below a random draw may take the card that the final pick displaced, if there
    // was one. Higher skills make no draw.
    const bool slip = GetSkillLevel() <= 1 && game->RandomInt(2) != 0;
    if (slip && previous >= 0) pick = previous;
    return s.cards[pick];
}

int CribPlayer::LookAheadChoice(int count, int oppMin) {
    using namespace crib_choices;
    Scratch& s = m_scratch;
    CribGameLink* game = GetCribGame();
    const CribTrick* trick = game->GetTrick();
    // The opponent has no cards or almost no room, as with count 24 and a lowest value of 6, so
    // looking ahead is skipped and the points at hand decide.
    if (OpponentCardsLeft() == 0 || count + oppMin >= 30) {
        if (s.best >= 6) return s.bestCard;
        if (count != 0 && trick->GetPlayedCount() > 0) {
            const int lastRank = trick->GetRank(trick->GetPlayedCount() - 1);
            // With less than 6 on offer, pair the last card if a second one would fit too: on a
            // count of 20 after a 5, two fives reach 30, a pair now and perhaps three of a kind
            // next.
            for (int i = 0; i < s.n; i++)
                if (Rank(i) == lastRank && s.held[lastRank] >= 2 && count + 2 * Value(i) <= 31) return i;
        }
        return s.bestCard;
    }
    if (s.bestCount == 1) return s.bestCard;
    // The tied cards are all of one rank, so it makes no difference which is played.
    if (s.bestCount >= 2 && s.held[Rank(s.bestCard)] == s.bestCount) return s.bestCard;
    int remembered[2] = {0, 0};
    int rememberedCount = 0;
    for (int j = 0; j < s.n; j++) {
        // Only cards tied for the best points stay in, so their marks need compare nothing but
        // what follows.
        if (!s.cards[j]->m_bMarked || s.points[j] != s.best) {
            s.marks[j] = kLookedOut;
            continue;
        }
        s.marks[j] = 0;
        const int vj = Value(j);
        const int rj = Rank(j);
        int room = 31 - (count + vj);
        // Ten or more left admits court cards as well, so ranks up to 13 are tried. Count 12 and
        // an 8 leave 11, which becomes 13; count 17 and an 8 leave 6, so replies stop at 6.
        if (room >= 10) room = 13;
        // The opponent's lowest card does not fit, so the mark stays 0.
        if (oppMin > room) continue;
        // A second card of a rank already looked at is not worked out again; it starts from the
        // bottom mark and gains just its follow-up points.
        if ((rememberedCount > 0 && remembered[0] == rj) || (rememberedCount > 1 && remembered[1] == rj)) {
            s.marks[j] = kLookedOut;
            for (int k = 0; k < s.n; k++)
                if (k != j && count + vj + Value(k) <= 31) s.marks[j] += Trial(rj, Rank(k));
            continue;
        }
        remembered[rememberedCount < 2 ? rememberedCount++ : 1] = rj;
        for (int reply = std::max(oppMin, 1); reply <= room && reply <= 13; reply++) {
            const int u = s.unseen[reply];
            if (u == 0) continue;
            int answer = 0;
            for (int k = 0; k < s.n; k++)
                if (k != j && count + vj + ValueOfRank(reply) + Value(k) <= 31)
                    answer = std::max(answer, Trial(rj, reply, Rank(k)));
            // The seat's best answer less the reply's points, weighted by the copies unseen: a
            // reply worth 2, an answer worth 6 and three copies add 12.
            s.marks[j] += (answer - Trial(rj, reply)) * u;
        }
    }
    int pick = -1;
    int previous = -1;
    int top = kLookedOut;
    for (int j = 0; j < s.n; j++)
        if (s.marks[j] > top) {
            previous = pick;
            pick = j;
            top = s.marks[j];
        }
    if (pick < 0) return -1;
    const bool slip = GetSkillLevel() <= 1 && game->RandomInt(2) != 0;
    return slip && previous >= 0 ? previous : pick;
}

// Rates a play by the position it leaves when immediate points do not decide; higher is better.
// Here n is the count after the play, and the steps below add up unless the opponent cannot
// answer.
int CribPlayer::PositionalMark(int i, int count, int oppMin, int oppCards) const {
    const Scratch& s = m_scratch;
    const int v = Value(i);
    const int r = Rank(i);
    const int n = count + v;
    int mark = 0;
    if (oppCards == 0 || n + oppMin > 31) {
        // The opponent cannot answer: this seat's own next play.
        for (int k = 0; k < s.n; k++)
            if (k != i && n + Value(k) <= 31) mark = std::max(mark, Trial(r, Rank(k)));
        return mark;
    }
    // Aces and twos are held back, as they still fit late in a count.
    if (r == 1) mark -= 6;
    if (r == 2) mark -= 4;
    // Costs 3 when the play would leave this seat nothing but fives.
    if (oppCards >= 2 && n >= 17) {
        bool allFives = true;
        for (int k = 0; k < s.n; k++)
            if (k != i && Rank(k) != 5) allFives = false;
        if (allFives) mark -= 3;
    }
    // A jack left for the opponent's nobs only matters to the dealer here.
    if (r == crib_choices::kJack && n <= 21 && m_bDealer) mark -= 1;
    if (n > 21) {
        // A held card that brings the count to exactly 31, such as a 7 on 24, or failing that a
        // twin that still fits, earns one.
        if (HoldsOther(i, 31 - n))
            mark += 1;
        else if (s.held[r] >= 2 && n + v <= 31)
            mark += 1;
    }
    // After an opponent's ten-card: a card to make 31, or 15.
    const int t = n + 10;
    if (t >= 21 && t <= 30) {
        const int need = 31 - t;
        int available = 0;
        // Four ranks are worth ten, so they are counted by value. The card being played is in the
        // tally and must not count as its own follow-up, hence the test against 1.
        if (need == 10) {
            for (int k = 0; k < s.n; k++)
                if (Value(k) == 10) available++;
        } else {
            available = s.held[need];
        }
        if (available > (need == v ? 1 : 0)) mark += 2;
    } else if (t >= 11 && t <= 14) {
        // A play to 3 with a ten on it makes 13, so a held 2 completes 15.
        const int need = 15 - t;
        if (s.held[need] > (need == r ? 1 : 0)) mark += 2;
    }
    // The opponent could reach 31 or 15 with one card that the lower bound still allows.
    if ((n >= 21 && oppMin <= 31 - n) || (n >= 5 && n <= 14 && oppMin <= 15 - n)) {
        // From 5 or 21 a ten-card completes the count, and four ranks are worth ten, hence the
        // heaviest charge.
        mark -= n == 5 || n == 21 ? 12 : n > 21 ? 2 : 4;
        // A card of the same value would complete it, as a 5 does on a count of 10 just made with
        // a 5.
        if (n + v == 15 || n + v == 31) mark -= 8;
        if (n < 15) {
            const int p = Trial(r, 15 - n);
            // The charge grows with a reply that scores more than 4: 5 points cost 6 and 6 cost 8.
            // Twice the seat's best answer is then given back.
            if (p > 4) mark -= 2 * p - 4;
            int reply = 0;
            for (int k = 0; k < s.n; k++)
                if (k != i) reply = std::max(reply, Trial(r, 15 - n, Rank(k)));
            mark += 2 * reply;
        }
        if (n > 21) {
            const int p = Trial(r, 31 - n);
            // Steeper near 31: a reply of 5 points costs 12.
            if (p > 4) mark -= 4 * p - 8;
        }
        if (n == 21) {
            int most = 0;
            // Ten and the court cards all make 31 here but differ in pairs and runs, so the
            // dearest of the four is taken.
            for (int k = 10; k <= 13; k++) most = std::max(most, Trial(r, k));
            if (most > 4) mark -= most - 2;
        }
    }
    const int p = n + v;
    if (p <= 31) {
        const int u = s.unseen[r];
        // The risk of being paired is the number of copies still unseen, if a pair fits under 31
        // at all.
        mark -= u;
        if (s.held[r] >= 2 && p + v <= 31) mark += 2;
        // A held card that makes 15 or 31 after the pair cancels that risk: leading a 4 and being
        // paired makes 8, and a held 7 brings 15.
        if (p >= 6 && p <= 14 && HoldsOther(i, 15 - p)) mark += u;
        if (p >= 22 && p <= 30 && HoldsOther(i, 31 - p)) mark += u;
    }
    return mark;
}
