// The computer player's discard: a safety rating of each card of the planned hand, weighing what
// the next seat is known to hold or to have refused, the opponents' melds, the pile, the stock
// and the skill level.
#include "Card/canasta/canastaai.h"

#include "kivlib/platform/kivassert.h"

#define CANASTA_AI_DISCARD_ASSERT(text) Assert(text, "canastaaidiscard", __LINE__)

namespace canasta_discard {

// Tests run from the largest pile down, so each needs only a lower bound: a pile of 8 fails the
// first and takes ratings[1]. Callers must list the five ratings in that order, largest pile
// first.
int ByPile(int pile, const int (&ratings)[5]) {
    // Piles of 10 or more, 7 to 9, 5 or 6, 3 or 4, 2 or less.
    if (pile >= 10) return ratings[0];
    if (pile >= 7) return ratings[1];
    if (pile >= 5) return ratings[2];
    if (pile >= 3) return ratings[3];
    return ratings[4];
}

// Turns the natural cards of a rank still unaccounted for into a rating step: the fewer there are,
// the higher the step. A frozen pile matters only when exactly one is left. The caller keeps the
// count within 0 to 8, so the default stands for 7 and 8.
int ByOutstanding(int outstanding, bool frozen) {
    switch (outstanding) {
        case 0:
            return 5;
        case 1:
            return frozen ? 4 : 3;
        case 2:
            return 2;
        case 3:
            return 1;
        case 4:
            return 0;
        case 5:
            return -1;
        case 6:
            return -2;
        default:
            return -3;
    }
}

}  // namespace canasta_discard

// Takes one snapshot of the table into m_facts, which the ratings then read instead of asking the
// view again. It must run before any rating and again whenever the table changes. The reset at the
// top matters because the tallies below only add to what is there.
void CanastaAI::ReadTableFacts() {
    const CanastaSeatView view = View();
    TableFacts& t = m_facts;
    t = TableFacts();
    t.pile = view.GetDiscardPileCount();
    t.stock = view.GetDrawPileCount();
    t.bottom = view.GetDiscardPile()[0];
    t.minimum = view.GetMinimumMeld(m_nTeam);
    t.ourMelded = view.GetHasMelded(m_nTeam);
    t.theirMelded = view.GetHasMelded(m_nOpponentTeam);
    t.ourCanasta = view.HasCanasta(m_nTeam);
    t.theirCanasta = view.HasCanasta(m_nOpponentTeam);
    t.partnerHuman = view.IsHuman(m_nPartner);
    t.leftHeld = view.CountHand(m_nLeftOpponent);
    // The total counts wild cards in a row, while CountRowRank with the row's own rank counts just
    // its naturals. theirRowOfSix is also set by rows longer than six.
    for (int row = CANASTA_FIRST_RANK_ROW; row <= CANASTA_LAST_RANK_ROW; row++) {
        t.theirTotal[row] = view.CountRow(m_nOpponentTeam, row);
        t.theirNaturals[row] = view.CountRowRank(m_nOpponentTeam, row, row);
        if (t.theirNaturals[row] > 0) t.opponentNaturalRanks++;
        if (t.theirTotal[row] >= 6) t.theirRowOfSix = true;
        t.ourNaturals[row] = view.CountRowRank(m_nTeam, row, row);
        t.ourTwos[row] = view.CountRowRank(m_nTeam, row, TWO);
        t.ourJokers[row] = view.CountRowRank(m_nTeam, row, JOKER);
        t.rowPoints[row] = CanastaState::GetCardPoints(MakeCard(row, CLUBS));
    }
    // Tallies a card list by rank, stopping at the first EMPTY_CARD or at the array's limit. It
    // adds to byRank, so the target has to start at zero.
    const auto count = [](const CardCode* cards, int* byRank) {
        for (int i = 0; i < CANASTA_MAX_CARDS && cards[i] != EMPTY_CARD; i++)
            byRank[GetRank(cards[i]) & 15]++;
    };
    count(view.GetPickedUpCards(m_nLeftOpponent), t.leftPicked);
    count(view.GetPassedCards(m_nLeftOpponent), t.leftPassed);
    count(view.GetDiscardedCards(m_nLeftOpponent), t.leftDiscarded);
    count(view.GetPickedUpCards(m_nPartner), t.partnerPicked);
    count(view.GetPickedUpCards(m_nRightOpponent), t.rightPicked);
    count(view.GetMeldedCards(m_nPartner), t.partnerMelded);
    // Packs the rows where the partner has melded two or more cards into a bit mask: two cards in
    // row 5 set bit 5, value 32.
    for (int row = CANASTA_FIRST_RANK_ROW; row <= CANASTA_LAST_RANK_ROW; row++)
        if (t.partnerMelded[row] >= 2) t.partnerPairs = static_cast<uint16_t>(t.partnerPairs | 1u << row);
    count(view.GetDiscardPile(), t.pileRank);
    // The one rating that draws: a natural of a rank whose opponents' row holds 5, on a small
    // unfrozen pile while they have a canasta.
    t.smallPile = !m_bFrozen && (t.pile == 0 || (t.pile == 1 && GetRank(t.bottom) != THREE));
    // These conditions have to match the small-pile branch of RateRank that calls Draw. Whether
    // our side has a canasta depends on the plan, so the callers test that part themselves.
    if (t.smallPile && !IsBeginner() && t.theirCanasta && (!IsExpert() || t.leftHeld > 1)) {
        for (int row = CANASTA_FIRST_RANK_ROW; row <= CANASTA_LAST_RANK_ROW; row++) {
            t.ratingDraw[row] = t.theirTotal[row] == 5;
            t.ratingDraws = t.ratingDraws || t.ratingDraw[row];
        }
    }
    // The weights depend on the canasta, meld and stock facts, so this call has to come after they
    // are filled in.
    ReadScoreWeights();
    // The generation number stays below 4096. On reaching it, all memos are cleared before
    // numbering restarts at 1, so an entry from an earlier cycle cannot pass for a current one.
    if (++m_nGeneration >= 1u << 12) {
        for (RankMemo& memo : m_aMemo) memo = RankMemo();
        m_nGeneration = 1;
    }
}

void CanastaAI::ReadScoreWeights() {
    TableFacts& t = m_facts;
    const bool team = t.ourCanasta;
    // Index 0 holds the weights for a small number of wild cards kept, index 1 those for a large
    // number.
    const auto wilds = [&t](int twos, int jokers, int manyTwos, int manyJokers) {
        t.perTwo[0] = twos;
        t.perJoker[0] = jokers;
        t.perTwo[1] = manyTwos;
        t.perJoker[1] = manyJokers;
    };
    t.perNatural = 500;
    t.perMixed = 300;
    if (IsExpert()) {
        // By danger: per mixed canasta, the first canasta when it is mixed, per canasta whose wild
        // cards were all on the table, and per two and joker kept with fewer than five.
        const auto expert = [&](int mixed, int firstMixed, int kept, int twos, int jokers) {
            t.perMixed = mixed;
            // Both first-canasta bonuses fall to zero once our side has a canasta.
            t.firstNatural = team ? 0 : 200;
            t.firstMixed = team ? 0 : firstMixed;
            t.perKept = kept;
            wilds(twos, jokers, -300, -310);
        };
        // As danger rises, a mixed canasta gains value (40, 150, 300) and a wild card kept in
        // small numbers loses it (320, 210, 35 for a two).
        if (m_nDanger == 2)
            expert(300, 200, 0, 35, 30);
        else if (m_nDanger == 1)
            expert(150, 150, 150, 210, 201);
        else
            expert(40, 260, 260, 320, 301);
    } else if (!t.theirMelded) {
        wilds(320, 301, 320, 301);
    } else if (t.theirCanasta || t.theirRowOfSix) {
        wilds(35, 30, -30, -35);
    } else {
        wilds(160, 151, -30, -35);
    }
    // With three or fewer cards in the stock, finishing a canasta outweighs nearly everything
    // else: a natural one goes from 500 to 2500.
    if (!IsBeginner() && t.stock <= 3) {
        t.perNatural += 2000;
        t.perMixed += 2000;
    }
}

// Rates each card of the planned hand and picks at random among those tied for the highest rating.
// An empty hand gives EMPTY_CARD.
CardCode CanastaAI::ChooseDiscard(const CanastaMeldPlan& plan) {
    const int held = CountPlanHand(plan);
    if (held == 0) return EMPTY_CARD;
    bool rate = true;
    // Next to a computer partner, the two lower levels skip the ratings when their draw gives 0
    // and throw a random card. With a human partner the ratings are always used.
    if (!m_facts.partnerHuman) {
        if (IsBeginner()) rate = Draw(3) != 0;
        if (IsIntermediate()) rate = Draw(11) != 0;
    }
    if (!rate) return plan.m_aHand[Draw(held)];
    const SearchPlan search = MakeSearchPlan(plan);
    PlanFacts facts;
    ReadPlanFacts(search, facts);
    int best[CANASTA_MAX_CARDS];
    int count = 0;
    int bestRating = 0;
    for (int i = 0; i < held; i++) {
        const int rating = RateRank(GetRank(plan.m_aHand[i]) & 15, search, facts);
        // The count test accepts the first card whatever its rating, since all ratings may be
        // negative. For -3, -1, -1 the second card restarts the list, the third joins it, and
        // Draw(2) decides.
        if (count == 0 || rating > bestRating) {
            bestRating = rating;
            count = 0;
        }
        if (rating == bestRating) best[count++] = i;
    }
    return plan.m_aHand[best[Draw(count)]];
}

// Counts the cards, not the ranks, that the plan could discard with a rating above zero. One
// rating serves all cards of a rank, except for ranks whose rating draws; those are left to
// CountOtherSafeDiscards.
int CanastaAI::CountSafeDiscards(const CanastaMeldPlan& plan) {
    SetSearchRoot(plan);
    SearchPlan search = MakeSearchPlan(plan);
    PlanFacts facts;
    ReadPlanFacts(search, facts);
    const bool drawing = m_facts.ratingDraws && facts.canasta;
    int safe = 0;
    for (int rank = CANASTA_FIRST_RANK_ROW; rank <= CANASTA_LAST_RANK_ROW; rank++) {
        const int held = search.held[rank];
        if (held > 0 && !(drawing && m_facts.ratingDraw[rank]) && RateRank(rank, search, facts) > 0)
            safe += held;
    }
    return safe + CountOtherSafeDiscards(search, facts);
}

// Adds the twos, threes and jokers, whose verdicts are cached in the plan, and then the ranks that
// draw. The cache key packs flags in bits 0 to 2, open in 3 to 6 and black threes in 7 to 10; bit
// 15 is always set, so a key is never zero. Melded, no canasta, loose 2, open 3 and one black
// three give 0x809D. The key leaves out m_facts, so a cached verdict holds only while those facts
// stand.
int CanastaAI::CountOtherSafeDiscards(SearchPlan& plan, const PlanFacts& f) {
    // The ratings of twos, threes and jokers read only these.
    const unsigned key = 0x8000u | (f.melded ? 1u : 0u) | (f.canasta ? 2u : 0u) | (f.loose <= 2 ? 4u : 0u) |
                         static_cast<unsigned>(plan.open & 15) << 3 |
                         static_cast<unsigned>(plan.blackThrees & 15) << 7;
    static constexpr int kOthers[3] = {TWO, THREE, JOKER};
    if (plan.otherKey != key) {
        plan.otherKey = static_cast<uint16_t>(key);
        plan.otherSafe = 0;
        for (int i = 0; i < 3; i++)
            if (RateRank(kOthers[i], plan, f) > 0)
                plan.otherSafe = static_cast<uint8_t>(plan.otherSafe | 1u << i);
    }
    // Held counts are not part of the key, so they are applied here, outside the cached bits.
    int safe = 0;
    for (int i = 0; i < 3; i++)
        if (plan.otherSafe & 1u << i) safe += plan.held[kOthers[i]];
    // The ranks that draw, card by card in the hand's order.
    if (m_facts.ratingDraws && f.canasta) {
        // Each card is rated afresh because each rating may draw, so two cards of one rank can get
        // different verdicts. The held test comes before RateRank so that cards no longer in hand
        // use up no draw.
        for (int i = 0; i < m_nRootCards; i++) {
            const int rank = GetRank(m_aRootHand[i]) & 15;
            if (m_facts.ratingDraw[rank] && IsRootCardHeld(i, plan) && RateRank(rank, plan, f) > 0) safe++;
        }
    }
    return safe;
}

int CanastaAI::RateDiscard(CardCode card, const CanastaMeldPlan& plan) {
    const SearchPlan search = MakeSearchPlan(plan);
    PlanFacts facts;
    ReadPlanFacts(search, facts);
    return RateRank(GetRank(card) & 15, search, facts);
}

// Higher means better to discard. Wild cards and threes return early from their own scales; a
// natural gets one base rating, from the frozen or the unfrozen branch, and then adjustments that
// add up. The result may depend on Draw, so repeated calls can differ.
int CanastaAI::RateRank(int r, const SearchPlan& plan, const PlanFacts& f) {
    using canasta_discard::ByPile;
    const TableFacts& t = m_facts;
    const int pile = t.pile;
    const int stock = t.stock;
    const bool melded = f.melded;
    const int minimum = t.minimum;
    const bool two = r == TWO;
    if (two || r == JOKER) {
        const int g = t.opponentNaturalRanks;
        const int i = plan.open;
        const auto pick = [two](int forTwo, int forJoker) { return two ? forTwo : forJoker; };
        if (melded && m_bFrozen) {
            if (IsExpert() && pile >= 15) return pick(0, -1);
            if (IsExpert() && pile >= 11) return pick(-1, -2);
            return pick(-3, -4);
        }
        if (melded) {
            // Compares open with the opponents' natural ranks by integer cross-multiplication,
            // avoiding division. For an expert with g at 8, an i of 3 gives 753 against 800, so a
            // two rates 1; an i of 4 passes only the 199 test, and a two rates -1.
            if (g >= 3 && ((i >= 2 && g >= 5) || g >= 8)) {
                if (IsBeginner()) {
                    if (i * 100 >= g * 165) return pick(-3, -4);
                } else if (i * 199 <= g * 100) {
                    if (IsExpert() && i * 251 <= g * 100) return pick(1, 0);
                    return pick(-1, -4);
                }
            }
            if (IsExpert() && pile >= 15) return pick(-2, -3);
            return pick(-5, -6);
        }
        // A higher minimum for the first meld makes giving up a wild card costlier. An expert
        // facing a pile of 18 and a minimum of 120 rates a two at -2 - 2 = -4.
        const int minimumCost = minimum == 120 ? 2 : minimum == 90 ? 1 : 0;
        int rating = IsExpert() ? pick(-20, -30) : pick(-11, -12);
        if (IsExpert() && pile >= 18)
            rating = pick(-2, -3) - minimumCost;
        else if (IsExpert() && pile >= 14)
            rating = pick(-3, -4) - minimumCost;
        // The later lines overwrite the rating rather than add to it, and a frozen pile must
        // return before them. The last one wins, so a two can reach 6 whatever the pile gave.
        if (m_bFrozen) return rating;
        if (IsExpert() && pile >= 8 && t.theirMelded) rating = pick(1, 0) - minimumCost;
        if (two && !IsBeginner() && g >= (IsExpert() ? 7 : 8)) rating = 6;
        return rating;
    }
    if (r == THREE) {
        int rating = pile <= 1 ? -2 : pile <= 4 ? -1 : pile <= 10 ? 0 : 1;
        if (IsExpert() && pile >= 12)
            rating = 4;
        else if (IsExpert() && pile >= 9)
            rating = 3;
        const int threes = plan.blackThrees;
        // This overrides the pile's rating. Exactly three black threes are left out, as a discard
        // would leave two, while four still leave three.
        if ((threes <= 2 || threes == 4) && f.canasta && f.loose <= 2) rating = 5;
        return rating;
    }
    // Naturals.
    const int inHand = plan.held[r];
    const int row = plan.Total(r);
    const int leftPicked = t.leftPicked[r];
    const int leftPassed = t.leftPassed[r];
    const int leftDiscarded = t.leftDiscarded[r];
    const int leftHeld = t.leftHeld;
    const int theirRow = t.theirTotal[r];
    const int theirNaturals = t.theirNaturals[r];
    const bool theirCanasta = t.theirCanasta;
    // An expert also treats a rank as ours when three or more are in hand and our side has melded
    // on the table, even with no row of it yet.
    const bool ours = row > 0 || (IsExpert() && inHand >= 3 && t.ourMelded);
    const bool noTheirMeld = theirNaturals == 0;
    // Not ours and no opponent meld: what the next seat showed of the rank, else the pile's size.
    const auto strange = [&] {
        if (leftPicked > 0) return -5;
        if (leftPassed > 0) return 2;
        if (leftDiscarded >= 2) return 2;
        if (leftDiscarded == 1) return 1;
        return pile >= 14 ? -8 : pile >= 9 ? -7 : pile >= 7 ? -5 : -1;
    };
    bool rated = false;
    int rating = 0;
    if (m_bFrozen) {
        rated = true;
        if (!IsBeginner() && row >= 7)
            rating = pile > 3 ? 15 : 4;
        else if (noTheirMeld)
            rating = ours ? 4 : strange();
        else
            rating = ours ? 8 : theirNaturals < 4 ? 5 : 6;
    } else {
        const bool smallPile = pile == 0 || (pile == 1 && GetRank(t.bottom) != THREE);
        // This branch may leave rated false, and the general rules below then decide. The test for
        // a row of six must precede the one for five or more; beginners skip it, so only a row of
        // five reaches the draws.
        if (smallPile && (!IsExpert() || !theirCanasta || leftHeld > 1)) {
            const bool ourCanasta = f.canasta;
            rated = true;
            if (theirRow == 6 && !IsBeginner())
                rating = -18;
            else if (theirRow >= 7)
                rating = 11;
            else if (theirRow == 3)
                rating = 10;
            else if (theirRow == 4)
                rating = 9;
            else if (theirRow >= 5 && theirCanasta && ourCanasta)
                rating = IsBeginner()       ? 5
                         : IsIntermediate() ? (Draw(10) == 0 ? 2 : -1)
                                            : (Draw(10) == 0 ? 1 : -2);
            else
                rated = false;
        }
        if (!rated) {
            // One picked-up card is not held against the rank here unless the next seat is down to
            // two or three cards and its side has a canasta. On piles above 3 the adjustments
            // below subtract for it as well.
            if (IsExpert() && noTheirMeld) {
                if (leftPicked >= 2) {
                    rated = true;
                    rating = -5;
                } else if (leftPicked == 1) {
                    rated = true;
                    rating = leftHeld >= 2 && leftHeld <= 3 && theirCanasta ? -4 : 3;
                }
            } else if (!IsExpert() && leftPicked > 0) {
                rated = true;
                rating = -4;
            }
        }
        if (!rated) {
            rated = true;
            // For a row of seven or more, the expert's 5 is reached only when the pile is a single
            // three, because other piles that small were already rated 11 above.
            if (!noTheirMeld) {
                if (!IsExpert())
                    rating = -10;
                else if (theirRow <= 4)
                    rating = -11;
                else if (theirRow == 5)
                    rating = -13;
                else if (theirRow == 6)
                    rating = -18;
                else
                    rating = pile <= 1 && leftHeld >= 3 ? 5 : -9;
            } else if (ours) {
                if (row >= 7) {
                    // The bracket for 3 or 4 cards is split here: a pile of 4 gives 1, a pile of 3
                    // gives -2.
                    rating = IsExpert() ? ByPile(pile, {15, 6, 2, pile == 4 ? 1 : -2, -3}) : 7;
                } else if (!IsExpert()) {
                    // A negative target means there is none, so it must be tested before it is
                    // used as an index. The rating drops to 2 for the target, or a row of equal
                    // length, once the target's row has five cards.
                    const int target = f.discardTarget;
                    rating =
                        target < 0 || (r != target && row != plan.Total(target)) || plan.Total(target) < 5
                            ? 3
                            : 2;
                } else {
                    const int target = f.discardTarget;
                    // Experts compare naturals instead of row totals. With two in hand and three
                    // naturals in the target's row, 5 exceeds 4, so a pile of 8 rates 2 instead of
                    // 3.
                    if (target >= 0 && (r == target || plan.Naturals(r) == plan.Naturals(target)) &&
                        inHand + plan.Naturals(target) > 4)
                        rating = ByPile(pile, {5, 2, 0, -3, -4});
                    else
                        rating = ByPile(pile, {4, 3, 1, -1, -2});
                }
            } else {
                rating = strange();
            }
        }
    }
    // Adjustments.
    if (inHand > 1 && row < 7) rating -= 2;
    // Before the first meld, breaking up a group costs extra, on top of the 2 just taken: a pair
    // of eights loses 2 + 3 = 5, three eights 2 + 9 = 11.
    if (!IsBeginner() && !melded) {
        if (inHand >= 3) rating -= r >= EIGHT ? 9 : 2;
        if (inHand == 2 && r >= EIGHT) rating -= 3;
        if (inHand >= 2 && r == ACEHIGH) rating -= 2;
    }
    if (IsExpert() && pile > 3) {
        // Two decks hold eight naturals of a rank; those in our hand, in melds, on the pile or
        // picked up by the partner and the right opponent are taken off. The next seat's pickups
        // are not, as they get their own penalty below.
        int outstanding = 8 - inHand - plan.Naturals(r) - theirNaturals - t.pileRank[r] - t.partnerPicked[r] -
                          t.rightPicked[r];
        if (outstanding > 8) {
            Assert("outstandingCount <= 8", "canastaaidiscard", __LINE__);
            outstanding = 8;
        }
        // Without this clamp a negative count would fall into ByOutstanding's default and rate -3
        // instead of 5.
        if (outstanding < 0) {
            Assert("outstandingCount >= 0", "canastaaidiscard", __LINE__);
            outstanding = 0;
        }
        // A large stock scales the count down, rounding toward zero: 5 outstanding become 3 with
        // 45 cards in stock, or 4 with 35.
        if (stock > 40)
            outstanding = outstanding * 2 / 3;
        else if (stock > 30)
            outstanding = outstanding * 4 / 5;
        // On an unfrozen pile a rank the opponents have melded takes a flat 4 off, and the
        // outstanding count plays no part.
        if (!m_bFrozen && !noTheirMeld) {
            rating -= 4;
        } else {
            rating += canasta_discard::ByOutstanding(outstanding, m_bFrozen);
            // With a frozen pile, a single picked-up card costs 3, and only if more than one card
            // is still outstanding after scaling.
            if (leftPicked >= 2)
                rating -= 7;
            else if (leftPicked == 1 && !m_bFrozen)
                rating -= 5;
            else if (leftPicked == 1 && outstanding > 1)
                rating -= 3;
        }
    }
    // Until the opponents have melded, experts lean slightly toward throwing ranks up to seven and
    // away from aces.
    if (IsExpert() && !t.theirMelded) {
        if (r <= SEVEN) rating += 1;
        if (r == ACEHIGH) rating -= 1;
    }
    return rating;
}

#undef CANASTA_AI_DISCARD_ASSERT
