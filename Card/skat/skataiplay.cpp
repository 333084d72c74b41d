// The computer player's skat discard and its card play: Ramsch, Null, the declarer and the
// defenders in suit and grand games.
#include "Card/skat/skatai.h"
#include "Card/skat/skatstate.h"
#include "kivlib/platform/kivassert.h"

namespace skat_ai_play {

constexpr int kSuits[4] = {CLUBS, DIAMONDS, HEARTS, SPADES};
// Plain ranks in trick order, lowest first, and trump ranks from the top.
constexpr int kPlainOrder[7] = {SEVEN, 8, 9, QUEEN, KING, 10, ACEHIGH};
constexpr int kTrumpRanksDown[7] = {ACEHIGH, 10, KING, QUEEN, 9, 8, SEVEN};
constexpr int kJacksDown[4] = {CLUBS, SPADES, HEARTS, DIAMONDS};

bool IsLowRank(int rank) {
    return rank <= 9 && rank != 0;
}

// The k-th highest rank (from 0) of a grand-ordered list, staying on the last when there are fewer.
int NthHighestRank(const int* ranks, int n, int k) {
    return n == 0 ? 0 : ranks[k < n ? k : n - 1];
}

}  // namespace skat_ai_play

// The skat discard.

bool SkatAI::DiscardKeepsAGame(int first, int second) {
    // The probe works on a copy of the cards: the ten that stay.
    CardCode kept[SKAT_AI_SLOTS] = {};
    CardCode all[SKAT_AI_SLOTS];
    for (int i = 0; i < SKAT_AI_SLOTS; i++) all[i] = m_hand[i];
    int n = 0;
    for (int i = 0; i < SKAT_AI_SLOTS; i++)
        if (i != first && i != second && all[i] != EMPTY_CARD) kept[n++] = all[i];
    ServeCards(kept, n);
    const int type = ChooseContractType();
    ServeCards(all, SKAT_AI_SLOTS);
    return type != SKATCT_NONE;
}

void SkatAI::PickDiscards(int planned, int* first, int* second) {
    using namespace skat_ai_play;
    *first = *second = -1;
    const bool suitGame = planned != SKATCT_NULL && planned != SKATCT_RAMSCH;
    for (int level = 7; level >= 1 && *second < 0; level--) {
        for (int i = 0; i < SKAT_AI_SLOTS && *second < 0; i++) {
            if (m_priority[i] != level || i == *first) continue;
            if (level != 5 || *first < 0 || m_priority[*first] == 5) {
                (*first < 0 ? *first : *second) = i;
                continue;
            }
            // A pair that leaves together: the partner card comes from this suit.
            const int suit = GetSuit(m_hand[i]);
            int pick = -1;
            for (int k = 0; k < SKAT_AI_SLOTS; k++) {
                const CardCode card = m_hand[k];
                if (card == EMPTY_CARD || GetSuit(card) != suit || GetRank(card) == JACK || k == *first)
                    continue;
                if (pick < 0 || SkatState::GetRankOrder(GetRank(card), planned == SKATCT_NULL) >
                                    SkatState::GetRankOrder(GetRank(m_hand[pick]), planned == SKATCT_NULL))
                    pick = k;
            }
            if (pick >= 0 && suitGame && GetRank(m_hand[pick]) < QUEEN && GetRank(m_hand[pick]) != 10) {
                for (int k = 0; k < SKAT_AI_SLOTS; k++) {
                    const CardCode card = m_hand[k];
                    if (card == EMPTY_CARD || GetSuit(card) != suit || GetRank(card) == JACK || k == *first)
                        continue;
                    if (SkatState::GetRankOrder(GetRank(card), false) <
                        SkatState::GetRankOrder(GetRank(m_hand[pick]), false))
                        pick = k;
                }
            }
            if (pick >= 0 && pick != *first) *second = pick;
        }
    }
}

void SkatAI::ChooseSkatDiscards(const SkatState& s, int seat, CardCode* first, CardCode* second) {
    using namespace skat_ai_play;
    Serve(s, seat, s.GetSkillLevel());
    for (int& p : m_priority) p = 0;
    const int planned = ChooseContractType();
    const int trump = SkatState::GetTrumpSuit(planned);
    const bool ramsch = planned == SKATCT_RAMSCH;
    auto slotOf = [&](int rank, int suit) {
        for (int i = 0; i < SKAT_AI_SLOTS; i++)
            if (m_hand[i] != EMPTY_CARD && GetRank(m_hand[i]) == rank && GetSuit(m_hand[i]) == suit) return i;
        return -1;
    };
    auto mark = [&](int rank, int suit, int level) {
        const int slot = slotOf(rank, suit);
        if (slot >= 0 && level > m_priority[slot]) m_priority[slot] = level;
    };
    for (int suit : kSuits) {
        // The suit's cards (without its jack outside Null), ascending in the play order.
        int ranks[8];
        int n = 0;
        const bool nullOrder = planned == SKATCT_NULL;
        for (CardCode card : m_hand)
            if (card != EMPTY_CARD && GetSuit(card) == suit && (nullOrder || GetRank(card) != JACK))
                ranks[n++] = GetRank(card);
        for (int a = 0; a < n; a++)
            for (int b = a + 1; b < n; b++)
                if (SkatState::GetRankOrder(ranks[b], nullOrder) <
                    SkatState::GetRankOrder(ranks[a], nullOrder)) {
                    const int t = ranks[a];
                    ranks[a] = ranks[b], ranks[b] = t;
                }
        if (n == 0) continue;
        const int high = ranks[n - 1], low = ranks[0];
        const bool ace = Has(ACEHIGH, suit), ten = Has(10, suit), king = Has(KING, suit),
                   queen = Has(QUEEN, suit);
        if (planned == SKATCT_NULL) {
            const int losers = CountNullLosersInSuit(suit);
            if (n == 1 && losers == 1) mark(high, suit, 7);
            if (n == 2) {
                if (losers == 2) mark(high, suit, 5), mark(low, suit, 5);
                if (losers == 1) mark(high, suit, 7);
            }
            if (n >= 3) {
                if (losers > 1) mark(high, suit, 5), mark(ranks[n - 2], suit, 5);
                if (losers == 1) mark(high, suit, n == 3 ? 6 : 3);
            }
        } else if (ramsch) {
            if (n == 1)
                mark(high, suit, high == ACEHIGH || high == 10 ? 7 : high >= QUEEN ? 6 : high == 9 ? 2 : 0);
            if (n == 2 && SkatState::GetRankOrder(low, false) >= SkatState::GetRankOrder(10, false))
                mark(high, suit, 7), mark(low, suit, 7);
            else if (n == 2 && SkatState::GetRankOrder(low, false) >= SkatState::GetRankOrder(QUEEN, false))
                mark(high, suit, 5), mark(low, suit, 5);
            if (n >= 2 && low > 8 && (high == ACEHIGH || high == 10)) mark(high, suit, 3);
        } else if (suit != trump) {
            if (n == 1) {
                mark(high, suit, high == ACEHIGH ? 0 : high == 10 ? 7 : high >= QUEEN ? 6 : 4);
            } else if (n == 2) {
                if (ace && !ten) mark(low, suit, 3);
                if (!ace && ten && !king) mark(10, suit, 2);
                if (!ace && !ten && !king) mark(high, suit, 5), mark(low, suit, 5);
                if (!ace && ten && king) mark(10, suit, 2), mark(KING, suit, 1);
                if (!ace && !ten && king) mark(high, suit, 5), mark(low, suit, 5);
            } else if (n == 3) {
                if (ace) {
                    const int level = IsLowRank(low) ? 3 : 1;
                    mark(low, suit, level), mark(ranks[1], suit, IsLowRank(ranks[1]) ? 3 : 1);
                } else if (ten && king) {
                    mark(10, suit, 2), mark(KING, suit, 1);
                } else if (ten || king || queen) {
                    mark(high, suit, 2);
                    mark(IsLowRank(ranks[1]) ? low : ranks[1], suit, 2);
                } else {
                    mark(low, suit, 2), mark(ranks[1], suit, 2);
                }
            } else if (!ace) {
                const int level = ten || king ? 1 : 2;
                mark(high, suit, level), mark(ranks[n - 2], suit, level);
            } else {
                for (int k = 0; k < 2; k++)
                    if (ranks[k] != 10) mark(ranks[k], suit, IsLowRank(ranks[k]) ? 2 : 1);
            }
        }
    }
    // Never an ace or a ten that guards its suit's ace-ten pair, nor a trump, in a suit game.
    int a = -1, b = -1;
    PickDiscards(planned, &a, &b);
    // Anything still missing: the lowest cards that are no jack and no trump, then any.
    for (int pass = 0; pass < 2 && b < 0; pass++) {
        for (int i = 0; i < SKAT_AI_SLOTS && b < 0; i++) {
            const CardCode card = m_hand[i];
            if (card == EMPTY_CARD || i == a) continue;
            if (GetRank(card) == JACK && (ramsch || pass == 0)) continue;
            if (pass == 0 && !ramsch && planned != SKATCT_NULL && GetSuit(card) == trump) continue;
            if (pass == 0 && GetRank(card) == ACEHIGH) continue;
            (a < 0 ? a : b) = i;
        }
    }
    if (!ramsch && planned != SKATCT_NONE && a >= 0 && b >= 0 && !DiscardKeepsAGame(a, b)) {
        // No game after that discard: the skat goes back as it came.
        CardCode o1 = EMPTY_CARD, o2 = EMPTY_CARD;
        s.GetOriginalSkat(&o1, &o2);
        const int i1 = slotOf(GetRank(o1), GetSuit(o1)), i2 = slotOf(GetRank(o2), GetSuit(o2));
        if (i1 >= 0 && i2 >= 0 && i1 != i2) a = i1, b = i2;
    }
    *first = a >= 0 ? m_hand[a] : EMPTY_CARD;
    *second = b >= 0 ? m_hand[b] : EMPTY_CARD;
}

// Card play.

int SkatAI::Strength(CardCode card) const {
    const int contract = m_pState->GetContract();
    const int rank = GetRank(card);
    if (contract == SKATCT_NULL) return SkatState::GetRankOrder(rank, true);
    if (rank == JACK) {
        constexpr int kJack[5] = {0, 4, 1, 2, 3};  // clubs highest, then spades, hearts, diamonds
        return 40 + kJack[GetSuit(card)];
    }
    const int order = SkatState::GetRankOrder(rank, false);
    return m_pState->IsTrump(card) ? 20 + order : order;
}

int SkatAI::CardsInTrick() const {
    int n = 0;
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++) n += m_pState->GetPlayedCard(seat, 0) != EMPTY_CARD;
    return n;
}

int SkatAI::TrickWinnerSoFar() const {
    const SkatState& s = *m_pState;
    const int leader = s.GetLeader(0);
    const int led = s.GetLedSuit(false, 0);
    int winner = leader;
    for (int i = 1; i < SKAT_NUM_PLAYERS; i++) {
        const int seat = (leader + i) % SKAT_NUM_PLAYERS;
        const CardCode card = s.GetPlayedCard(seat, 0);
        if (card != EMPTY_CARD &&
            SkatState::CardBeats(card, s.GetPlayedCard(winner, 0), s.GetContract(), led, false))
            winner = seat;
    }
    return winner;
}

int SkatAI::TrickPointsSoFar() const {
    int points = 0;
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++) {
        const CardCode card = m_pState->GetPlayedCard(seat, 0);
        if (card != EMPTY_CARD) points += SkatState::GetCardPoints(GetRank(card));
    }
    return points;
}

// A card this seat cannot see anywhere: not held, not played. (The skat counts as out for all
// but the declarer who took it.)
bool SkatAI::IsOut(CardCode card) const {
    const SkatState& s = *m_pState;
    for (CardCode mine : m_hand)
        if (mine == card) return false;
    if (s.HasCardBeenPlayed(GetRank(card), GetSuit(card))) return false;
    if (m_nSeat == s.GetDeclarer() && !s.IsHandGame() && s.GetContract() != SKATCT_RAMSCH) {
        CardCode a = EMPTY_CARD, b = EMPTY_CARD;
        s.GetSkat(&a, &b);
        if (card == a || card == b) return false;
    }
    return true;
}

int SkatAI::CountTrumpsOut() const {
    int n = 0;
    for (int suit : skat_ai_play::kSuits) {
        for (int rank = SEVEN; rank <= ACEHIGH; rank++) {
            const CardCode card = MakeCard(rank, suit);
            if (m_pState->IsTrump(card) && IsOut(card)) n++;
        }
    }
    return n;
}

bool SkatAI::IsHighestOutstanding(CardCode card) const {
    const int contract = m_pState->GetContract();
    const bool trump = m_pState->IsTrump(card);
    for (int suit : skat_ai_play::kSuits) {
        for (int rank = SEVEN; rank <= ACEHIGH; rank++) {
            const CardCode other = MakeCard(rank, suit);
            if (other == card || !IsOut(other)) continue;
            const bool sameKind =
                trump ? m_pState->IsTrump(other) : (!m_pState->IsTrump(other) && suit == GetSuit(card));
            if (sameKind &&
                SkatState::CardBeats(other, card, contract, trump ? TRUMPS : GetSuit(card), false))
                return false;
        }
    }
    return true;
}

namespace skat_ai_play {

// The legal card with the smallest (or largest) key.
template <class Key>
CardCode Pick(const CardCode* legal, int count, Key key, bool largest) {
    CardCode best = EMPTY_CARD;
    int bestKey = 0;
    for (int i = 0; i < count; i++) {
        const int k = key(legal[i]);
        if (best == EMPTY_CARD || (largest ? k > bestKey : k < bestKey)) best = legal[i], bestKey = k;
    }
    return best;
}

}  // namespace skat_ai_play

CardCode SkatAI::ChooseCard(const SkatState& s, int seat, int skill) {
    Serve(s, seat, skill);
    CardCode legal[SKAT_HAND_SIZE];
    int count = 0;
    for (int slot = 0; slot < SKAT_HAND_SIZE; slot++) {
        const CardCode card = s.GetHandCard(seat, slot);
        if (card != EMPTY_CARD && s.IsLegalPlay(seat, card, 0)) legal[count++] = card;
    }
    if (count <= 1) return count ? legal[0] : EMPTY_CARD;
    const int contract = s.GetContract();
    if (contract == SKATCT_RAMSCH) return PlayRamsch(legal, count);
    if (contract == SKATCT_NULL) return PlayNull(legal, count);
    return seat == s.GetDeclarer() ? PlayDeclarer(legal, count) : PlayDefender(legal, count);
}

CardCode SkatAI::PlayRamsch(const CardCode* legal, int count) const {
    using skat_ai_play::Pick;
    const int inTrick = CardsInTrick();
    auto strength = [&](CardCode c) { return Strength(c); };
    if (inTrick == 0) {
        // A low jack without the top one goes out as an exit card.
        if ((HasJack(DIAMONDS) || HasJack(HEARTS)) && !IHoldHighestTrump()) {
            const CardCode exit = GetLowestCountingTrump();
            if (exit != EMPTY_CARD) return exit;
        }
        // Lead low, keeping the jacks back; in the first four tricks not the suit another seat
        // led last.
        const SkatState& s = *m_pState;
        const int done = s.GetTrickNumber() - 1;
        int avoid = 0;
        if (done >= 1 && done <= 3 && s.GetLeader(done) != m_nSeat) {
            const CardCode led = s.GetPlayedCard(s.GetLeader(done), done);
            avoid = GetRank(led) == JACK ? TRUMPS : GetSuit(led);
        }
        CardCode plain[SKAT_HAND_SIZE];
        int n = 0;
        for (int i = 0; i < count; i++)
            if (GetRank(legal[i]) != JACK && GetSuit(legal[i]) != avoid) plain[n++] = legal[i];
        if (!n)
            for (int i = 0; i < count; i++)
                if (GetRank(legal[i]) != JACK) plain[n++] = legal[i];
        return n ? Pick(plain, n, strength, false) : Pick(legal, count, strength, false);
    }
    const SkatState& s = *m_pState;
    const int leader = s.GetLeader(0);
    const CardCode lead = s.GetPlayedCard(leader, 0);
    const int winner = TrickWinnerSoFar();
    const CardCode top = s.GetPlayedCard(winner, 0);
    // Shoot-the-moon defence: take a trick from a seat that has taken them all.
    if (s.GetShootTheMoon() && s.GetTrickNumber() > 4 && !IHoldHighestTrump()) {
        const int taker = s.GetTrickWinner(1);
        bool all = taker >= 0;
        for (int t = 2; t < s.GetTrickNumber() && all; t++) all = s.GetTrickWinner(t) == taker;
        if (all && taker == leader && winner == taker && taker != m_nSeat) {
            CardCode beat = EMPTY_CARD;
            for (int i = 0; i < count; i++)
                if (s.IsWinningCard(m_nSeat, legal[i]) &&
                    (beat == EMPTY_CARD || Strength(legal[i]) < Strength(beat)))
                    beat = legal[i];
            if (beat != EMPTY_CARD) return beat;
        }
    }
    const bool follows = GetRank(lead) == JACK
                             ? GetRank(legal[0]) == JACK
                             : GetSuit(legal[0]) == GetSuit(lead) && GetRank(legal[0]) != JACK;
    if (!follows) {
        // Void: a jack under a jack that trumped, else the Ramsch discard.
        if (inTrick == 2 && GetRank(top) == JACK && GetRank(lead) != JACK) {
            CardCode under = EMPTY_CARD;
            for (int i = 0; i < count; i++)
                if (GetRank(legal[i]) == JACK && Strength(legal[i]) < Strength(top) &&
                    (under == EMPTY_CARD || Strength(legal[i]) > Strength(under)))
                    under = legal[i];
            if (under != EMPTY_CARD) return under;
        }
        // A dangerous singleton ace or ten first, then the richest card of a dangerous suit.
        CardCode single = EMPTY_CARD, risky = EMPTY_CARD, any = EMPTY_CARD;
        auto richer = [](CardCode a, CardCode b) {
            return b == EMPTY_CARD ||
                   SkatState::GetCardPoints(GetRank(a)) > SkatState::GetCardPoints(GetRank(b));
        };
        for (int i = 0; i < count; i++) {
            const CardCode card = legal[i];
            if (GetRank(card) == JACK) continue;
            const int suit = GetSuit(card);
            if (IsSuitRiskyInRamsch(suit)) {
                if (CountMySuit(suit, false) == 1 && richer(card, single)) single = card;
                if (richer(card, risky)) risky = card;
            }
            if (richer(card, any)) any = card;
        }
        auto counting = [](CardCode c) {
            return c != EMPTY_CARD && SkatState::GetCardPoints(GetRank(c)) >= 10;
        };
        if (counting(single)) return single;
        if (counting(risky)) return risky;
        if (single != EMPTY_CARD) return single;
        if (risky != EMPTY_CARD) return risky;
        if (any != EMPTY_CARD) return any;
        return Pick(legal, count, strength, true);
    }
    // Following: just under the winning card when I can; else as low as I can (the middle
    // hand), or my highest (the end hand, which takes the trick anyway).
    CardCode under = EMPTY_CARD, lowest = EMPTY_CARD;
    for (int i = 0; i < count; i++) {
        if (Strength(legal[i]) < Strength(top) &&
            (under == EMPTY_CARD || Strength(legal[i]) > Strength(under)))
            under = legal[i];
        if (lowest == EMPTY_CARD || Strength(legal[i]) < Strength(lowest)) lowest = legal[i];
    }
    if (under != EMPTY_CARD) return under;
    if (inTrick == 2) return Pick(legal, count, strength, true);
    return lowest;
}

namespace skat_ai_play {

// My cards of a suit (its jack included), ascending by rank.
int NullSuit(const CardCode* hand, int suit, int* ranks) {
    int n = 0;
    for (int rank = SEVEN; rank <= ACEHIGH; rank++)
        for (int i = 0; i < SKAT_AI_SLOTS; i++)
            if (hand[i] != EMPTY_CARD && GetSuit(hand[i]) == suit && GetRank(hand[i]) == rank)
                ranks[n++] = rank;
    return n;
}

}  // namespace skat_ai_play

// Null: the declarer takes no trick; ranks in their natural order, the jack in its suit.
CardCode SkatAI::PlayNull(const CardCode* legal, int count) const {
    using namespace skat_ai_play;
    const SkatState& s = *m_pState;
    const int declarer = s.GetDeclarer();
    const bool soloist = m_nSeat == declarer;
    const bool ouvert = s.IsOpenAnnounced();
    const int inTrick = CardsInTrick();
    auto strength = [&](CardCode c) { return Strength(c); };
    // Cards of a suit not yet played (mine included); the highest of them.
    auto left = [&](int suit) {
        int n = 0;
        for (int rank = SEVEN; rank <= ACEHIGH; rank++) n += IsPlayedCard(MakeCard(rank, suit)) ? 0 : 1;
        return n;
    };
    auto highestUnplayed = [&](int suit) {
        for (int rank = ACEHIGH; rank >= SEVEN; rank--)
            if (!IsPlayedCard(MakeCard(rank, suit))) return rank;
        return 0;
    };
    auto unplayedBelow = [&](int suit, int rank) {
        int n = 0;
        for (int r = SEVEN; r < rank; r++)
            n += !IsPlayedCard(MakeCard(r, suit)) && !IsMine(MakeCard(r, suit));
        return n;
    };
    auto bothVoid = [&](int suit) {
        int voids = 0;
        for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++)
            if (seat != m_nSeat && s.IsVoid(seat, suit)) voids++;
        return voids == 2;
    };
    auto othersFollow = [&](int suit, int mine) {
        return !bothVoid(suit) && (m_nSkill < 2 || mine + 1 < left(suit));
    };
    // The declarer's cards of a suit, only when they lie open.
    auto declarerRanks = [&](int suit, int* ranks) {
        if (!ouvert) return 0;
        int n = 0;
        for (int rank = SEVEN; rank <= ACEHIGH; rank++)
            if (s.HasCardCode(declarer, MakeCard(rank, suit), false)) ranks[n++] = rank;
        return n;
    };
    auto isUnseen = [&](int suit, int rank) {
        const CardCode card = MakeCard(rank, suit);
        return !IsMine(card) && !IsPlayedCard(card) && !s.HasCardCode(declarer, card, false);
    };
    auto lowestUnseen = [&](int suit) {
        if (s.IsVoid(3 - m_nSeat - declarer, suit)) return 0;
        for (int rank = SEVEN; rank <= ACEHIGH; rank++)
            if (isUnseen(suit, rank)) return rank;
        return 0;
    };
    int ranks[8];
    if (inTrick == 0) {
        if (soloist) {
            for (int suit : kSuits) {
                const int n = NullSuit(m_hand, suit, ranks);
                if (n == 1 && (ranks[0] == 8 || (ouvert && ranks[0] == 9)) && left(suit) > 1 &&
                    highestUnplayed(suit) > 8)
                    return MakeCard(ranks[0], suit);
                if (ouvert && n == 2 && ranks[0] == SEVEN && ranks[1] == 9 && highestUnplayed(suit) > 9)
                    return MakeCard(9, suit);
            }
            // The top of a low run 7-8(-9) that the others can follow.
            int bestSuit = 0, bestTop = 7;
            for (int suit : kSuits) {
                const int n = NullSuit(m_hand, suit, ranks);
                if (n == 0 || n >= 6 || ranks[0] != SEVEN) continue;
                int top = SEVEN;
                for (int i = 1; i < n && ranks[i] == top + 1 && top < 9; i++) top = ranks[i];
                if (top > bestTop) bestTop = top, bestSuit = suit;
            }
            if (bestSuit && othersFollow(bestSuit, NullSuit(m_hand, bestSuit, ranks)))
                return MakeCard(bestTop, bestSuit);
            for (int suit : kSuits) {
                const int n = NullSuit(m_hand, suit, ranks);
                if (n == 1 && ranks[0] == SEVEN && left(suit) > 1 && highestUnplayed(suit) > SEVEN)
                    return MakeCard(SEVEN, suit);
                if (n >= 2 && n < 4 && ranks[0] == SEVEN && Has(9, suit) && highestUnplayed(suit) > 9)
                    return MakeCard(9, suit);
            }
            return Pick(legal, count, strength, false);
        }
        if (ouvert) {
            int theirs[8];
            for (int suit : kSuits) {
                const int n = NullSuit(m_hand, suit, ranks), d = declarerRanks(suit, theirs);
                const int unseen = lowestUnseen(suit);
                if (n && d && ranks[0] < theirs[0] && (unseen == 0 || unseen < theirs[0]))
                    return MakeCard(ranks[0], suit);
            }
            for (int suit : kSuits) {
                const int n = NullSuit(m_hand, suit, ranks), d = declarerRanks(suit, theirs);
                if (n && d && lowestUnseen(suit) == 0) return MakeCard(ranks[n - 1], suit);
            }
            for (int suit : kSuits)
                if (NullSuit(m_hand, suit, ranks) == 1) return MakeCard(ranks[0], suit);
            return Pick(legal, count, strength, false);
        }
        // Against a hidden Null: the lowest card of a short suit the declarer still holds.
        for (int group = 0; group < 4; group++) {
            CardCode best = EMPTY_CARD;
            for (int suit : kSuits) {
                const int n = NullSuit(m_hand, suit, ranks);
                const bool declarerOut = s.IsVoid(declarer, suit);
                const bool fits = n > 0 && (group == 0   ? !declarerOut && n < 4
                                            : group == 1 ? n == 1
                                            : group == 2 ? n <= 2
                                                         : !declarerOut);
                if (fits && (best == EMPTY_CARD || ranks[0] < GetRank(best))) best = MakeCard(ranks[0], suit);
            }
            if (best != EMPTY_CARD) return best;
        }
        return Pick(legal, count, strength, false);
    }
    // Following.
    const int led = s.GetLedSuit(false, 0);
    const bool follows = GetSuit(legal[0]) == led;
    if (!follows) {
        // A discard: the top of a suit with low cards still out under it.
        CardCode pick = EMPTY_CARD;
        for (int suit : kSuits) {
            const int n = NullSuit(m_hand, suit, ranks);
            if (n == 0) continue;
            const int below = unplayedBelow(suit, ranks[n - 1]);
            if ((n == 1 && below > (soloist ? 1 : 2)) || (pick == EMPTY_CARD && n == 2 && below > 3) ||
                (soloist && pick == EMPTY_CARD && n == 3 && below > 3))
                pick = MakeCard(ranks[n - 1], suit);
        }
        return pick != EMPTY_CARD ? pick : Pick(legal, count, strength, true);
    }
    // Within the led suit: just under the winning card when I can, else my highest (a defender)
    // or my lowest beaten card (the declarer, who then must take it with the lowest).
    const int winner = TrickWinnerSoFar();
    const CardCode top = s.GetPlayedCard(winner, 0);
    CardCode below = EMPTY_CARD;
    for (int i = 0; i < count; i++)
        if (GetRank(legal[i]) < GetRank(top) && (below == EMPTY_CARD || GetRank(legal[i]) > GetRank(below)))
            below = legal[i];
    if (soloist) return below != EMPTY_CARD ? below : Pick(legal, count, strength, inTrick == 2);
    const bool declarerWinning = winner == declarer;
    if (declarerWinning && below != EMPTY_CARD) return below;
    if (!declarerWinning && inTrick == 1 && below != EMPTY_CARD && !s.IsVoid(declarer, led)) return below;
    return Pick(legal, count, strength, true);
}

CardCode SkatAI::PlayDeclarer(const CardCode* legal, int count) const {
    using skat_ai_play::Pick;
    const SkatState& s = *m_pState;
    const int inTrick = CardsInTrick();
    auto strength = [&](CardCode c) { return Strength(c); };
    auto cheap = [&](CardCode c) { return SkatState::GetCardPoints(GetRank(c)) * 64 + Strength(c); };
    if (inTrick == 0) {
        int myTrumps = 0;
        CardCode topTrump = EMPTY_CARD;
        for (int i = 0; i < count; i++) {
            if (!s.IsTrump(legal[i])) continue;
            myTrumps++;
            if (topTrump == EMPTY_CARD || Strength(legal[i]) > Strength(topTrump)) topTrump = legal[i];
        }
        const int out = CountTrumpsOut();
        const int trump = TrumpSuitOf();
        // With the trump ace and ten but not the top trump: a low jack draws the higher ones.
        if (InRange(trump, CLUBS, SPADES) && !IHoldHighestTrump() && out + myTrumps > 7 &&
            ((Has(ACEHIGH, trump) || IsPlayedCard(MakeCard(ACEHIGH, trump))) &&
             (Has(10, trump) || IsPlayedCard(MakeCard(10, trump)))) &&
            !(IsPlayedCard(MakeCard(ACEHIGH, trump)) && IsPlayedCard(MakeCard(10, trump)))) {
            for (int suit : {DIAMONDS, HEARTS, SPADES})
                if (HasJack(suit)) return MakeCard(JACK, suit);
            const CardCode low = GetLowestCountingTrump();
            if (low != EMPTY_CARD && GetRank(low) != 10) return low;
        }
        if (out > 0 && topTrump != EMPTY_CARD && IHoldHighestTrump()) {
            const CardCode draw = GetTheLowestTrumpThatStillWins();
            if (draw != EMPTY_CARD) return draw;
        }
        // Ace, king and 9 (or ace, ten and 8) of a side suit with trumps to spare: the low card.
        if (myTrumps > 4 && m_nSkill >= 2 && !s.IsOpenAnnounced() && !s.IsSchwarzAnnounced()) {
            for (int suit : skat_ai_play::kSuits) {
                if (suit == trump || CountMySuit(suit, false) != 3 || !Has(ACEHIGH, suit)) continue;
                if (Has(KING, suit) && Has(9, suit)) return MakeCard(9, suit);
                if (Has(10, suit) && Has(8, suit)) return MakeCard(8, suit);
            }
        }
        for (int i = 0; i < count; i++)
            if (!s.IsTrump(legal[i]) && GetRank(legal[i]) == ACEHIGH) return legal[i];
        for (int i = 0; i < count; i++)
            if (!s.IsTrump(legal[i]) && IsHighestOutstanding(legal[i]) &&
                SkatState::GetCardPoints(GetRank(legal[i])) >= 10)
                return legal[i];
        if (out > 0 && myTrumps >= 4) {
            CardCode trumps[SKAT_HAND_SIZE];
            int n = 0;
            for (int i = 0; i < count; i++)
                if (s.IsTrump(legal[i])) trumps[n++] = legal[i];
            return Pick(trumps, n, strength, false);
        }
        CardCode side[SKAT_HAND_SIZE];
        int n = 0;
        for (int i = 0; i < count; i++)
            if (!s.IsTrump(legal[i])) side[n++] = legal[i];
        return n ? Pick(side, n, cheap, false) : Pick(legal, count, strength, false);
    }
    const CardCode lead = s.GetPlayedCard(s.GetLeader(0), 0);
    const int led = GetSuit(lead);
    const bool plainLead = !s.IsTrump(lead);
    const bool follows = plainLead ? !s.IsTrump(legal[0]) && GetSuit(legal[0]) == led : s.IsTrump(legal[0]);
    const bool announced = s.IsOpenAnnounced() || s.IsSchwarzAnnounced();
    if (plainLead && follows) {
        // In an announced grand the middle hand goes over at once.
        if (inTrick == 1 && announced && s.GetContract() == SKATCT_GRAND)
            return Pick(legal, count, strength, true);
        // An expert end hand keeps the ace back for the ten under a cheap trick.
        if (inTrick == 2 && m_nSkill >= 3 && Has(ACEHIGH, led) && !Has(10, led) &&
            !IsPlayedCard(MakeCard(10, led)) && TrickPointsSoFar() < 10 && TrickWinnerSoFar() != m_nSeat)
            return Pick(legal, count, strength, false);
    }
    if (plainLead && !follows && inTrick == 1) {
        // A cheap lead with no ace or ten of its suit left: a low card goes instead of a trump.
        int top = 0;
        for (int rank : skat_ai_play::kTrumpRanksDown) {
            const CardCode card = MakeCard(rank, led);
            if (!IsPlayedCard(card) || card == lead) {
                top = SkatState::GetCardPoints(rank);
                break;
            }
        }
        const CardCode low = GetTheLowestCard();
        if (SkatState::GetCardPoints(GetRank(lead)) < 10 && top < 10 && low != EMPTY_CARD &&
            !s.IsTrump(low) && SkatState::GetCardPoints(GetRank(low)) < 10)
            return low;
    }
    CardCode winning[SKAT_HAND_SIZE];
    int n = 0;
    for (int i = 0; i < count; i++)
        if (s.IsWinningCard(m_nSeat, legal[i])) winning[n++] = legal[i];
    if (!n) return Pick(legal, count, cheap, false);
    if (inTrick == 2) return Pick(winning, n, strength, false);
    // Second: a sure winner, else a strong one when the trick is rich.
    for (int i = 0; i < n; i++)
        if (IsHighestOutstanding(winning[i])) return winning[i];
    if (TrickPointsSoFar() >= 10) return Pick(winning, n, strength, true);
    return Pick(legal, count, cheap, false);
}

// Against an open grand: the top jack in play draws; else my highest of a suit where one of my
// top three cards, or a card unseen, outranks the declarer's card of the same place.
CardCode SkatAI::LeadAgainstOpenGrand() const {
    const SkatState& s = *m_pState;
    if (IHoldHighestTrump()) {
        const CardCode draw = GetTheLowestTrumpThatStillWins();
        if (draw != EMPTY_CARD) return draw;
    }
    const int declarer = s.GetDeclarer();
    for (int suit : skat_ai_play::kSuits) {
        int mine[7], theirs[7], unseen[7];
        int m = 0, t = 0, u = 0;
        CardCode top = EMPTY_CARD;
        for (int rank : skat_ai_play::kTrumpRanksDown) {
            const CardCode card = MakeCard(rank, suit);
            if (IsMine(card)) {
                if (top == EMPTY_CARD) top = card;
                mine[m++] = rank;
            } else if (s.HasCardCode(declarer, card, false)) {
                theirs[t++] = rank;
            } else if (!IsPlayedCard(card)) {
                unseen[u++] = rank;
            }
        }
        if (m == 0 || t == 0) continue;
        for (int k = 0; k < 3; k++) {
            const int d = skat_ai_play::NthHighestRank(theirs, t, k);
            if (d < skat_ai_play::NthHighestRank(mine, m, k) ||
                (u > k && d < skat_ai_play::NthHighestRank(unseen, u, k)))
                return top;
        }
    }
    return EMPTY_CARD;
}

CardCode SkatAI::PlayDefender(const CardCode* legal, int count) const {
    using skat_ai_play::Pick;
    const SkatState& s = *m_pState;
    const int inTrick = CardsInTrick();
    const int declarer = s.GetDeclarer();
    auto strength = [&](CardCode c) { return Strength(c); };
    auto cheap = [&](CardCode c) { return SkatState::GetCardPoints(GetRank(c)) * 64 + Strength(c); };
    const int trump = TrumpSuitOf();
    if (inTrick == 0 && s.GetContract() == SKATCT_GRAND && s.IsOpenAnnounced()) {
        const CardCode open = LeadAgainstOpenGrand();
        if (open != EMPTY_CARD) return open;
    }
    if (inTrick == 0) {
        // Holding more than half the trumps left, the top one among them: draw them.
        CardCode order[11];
        const int trumps = TrumpOrder(order);
        int mine = 0, out = 0;
        for (int i = 0; i < trumps; i++) mine += IsMine(order[i]), out += IsOut(order[i]);
        if (mine > (mine + out) / 2 && out > 0 && IHoldHighestTrump()) {
            const CardCode draw = GetTheLowestTrumpThatStillWins();
            if (draw != EMPTY_CARD) return draw;
        }
        for (int i = 0; i < count; i++)
            if (!s.IsTrump(legal[i]) && GetRank(legal[i]) == ACEHIGH &&
                !s.IsVoid(declarer, GetSuit(legal[i])))
                return legal[i];
        // The longest side suit: the card below a ten at its top, else its lowest.
        int longest = 0, length = 0;
        for (int suit : skat_ai_play::kSuits) {
            if (suit == trump) continue;
            const int k = CountMySuit(suit, false);
            if (k > length) length = k, longest = suit;
        }
        if (longest && length > 1 && Has(10, longest) && !Has(ACEHIGH, longest)) {
            CardCode under = EMPTY_CARD;
            for (int i = 0; i < count; i++)
                if (GetSuit(legal[i]) == longest && !s.IsTrump(legal[i]) && GetRank(legal[i]) != 10 &&
                    (under == EMPTY_CARD || Strength(legal[i]) > Strength(under)))
                    under = legal[i];
            if (under != EMPTY_CARD) return under;
        }
        for (int i = 0; i < count; i++)
            if (!s.IsTrump(legal[i]) && IsHighestOutstanding(legal[i]) &&
                SkatState::GetCardPoints(GetRank(legal[i])) >= 10)
                return legal[i];
        CardCode side[SKAT_HAND_SIZE];
        int n = 0;
        for (int i = 0; i < count; i++)
            if (!s.IsTrump(legal[i]) && GetRank(legal[i]) != 10) side[n++] = legal[i];
        return n ? Pick(side, n, cheap, false) : Pick(legal, count, cheap, false);
    }
    const int winner = TrickWinnerSoFar();
    const bool declarerPlayed = s.GetPlayedCard(declarer, 0) != EMPTY_CARD;
    const bool partnerWins = winner != declarer;
    if (partnerWins && (inTrick == 2 || declarerPlayed || IsHighestOutstanding(s.GetPlayedCard(winner, 0)))) {
        // The partner takes it. Void in the lead: a safe ace or ten first.
        const CardCode lead = s.GetPlayedCard(s.GetLeader(0), 0);
        const bool follows = s.IsTrump(lead) ? s.IsTrump(legal[0])
                                             : !s.IsTrump(legal[0]) && GetSuit(legal[0]) == GetSuit(lead);
        if (!follows) {
            const CardCode smear = GetTheHighestCountingUnsafeCard();
            if (smear != EMPTY_CARD && GetRank(smear) != JACK) return smear;
        }
        // Otherwise give points, never a jack.
        CardCode give[SKAT_HAND_SIZE];
        int n = 0;
        for (int i = 0; i < count; i++)
            if (GetRank(legal[i]) != JACK) give[n++] = legal[i];
        auto points = [&](CardCode c) { return SkatState::GetCardPoints(GetRank(c)) * 64 - Strength(c); };
        return n ? Pick(give, n, points, true) : Pick(legal, count, strength, false);
    }
    // An expert end hand keeps its ace for the ten still out: the low card under a cheap trick.
    const int led = s.GetLedSuit(false, 0);
    if (inTrick == 2 && m_nSkill >= 3 && led != TRUMPS && led != trump && GetSuit(legal[0]) == led &&
        !s.IsTrump(legal[0]) && CountMySuit(led, false) == 2 && Has(ACEHIGH, led) && !Has(10, led) &&
        !IsPlayedCard(MakeCard(10, led)) && TrickPointsSoFar() < 10 && IsSuitSafeFromRuff(led) &&
        CountLeftInSuit(led, true) > 5) {
        for (int i = 0; i < count; i++)
            if (GetRank(legal[i]) != ACEHIGH) return legal[i];
    }
    CardCode winning[SKAT_HAND_SIZE];
    int n = 0;
    for (int i = 0; i < count; i++)
        if (s.IsWinningCard(m_nSeat, legal[i])) winning[n++] = legal[i];
    if (n && inTrick == 2) return Pick(winning, n, cheap, false);
    if (n && TrickPointsSoFar() >= 10) return Pick(winning, n, strength, true);
    return Pick(legal, count, cheap, false);
}

// Pickers.

bool SkatAI::IsMine(CardCode card) const {
    for (CardCode mine : m_hand)
        if (mine == card && card != EMPTY_CARD) return true;
    return false;
}

bool SkatAI::IsPlayedCard(CardCode card) const {
    return m_pState->HasCardBeenPlayed(GetRank(card), GetSuit(card));
}

int SkatAI::TrumpSuitOf() const {
    return SkatState::GetTrumpSuit(m_pState->GetContract());
}

bool SkatAI::IsMyTrump(CardCode card) const {
    if (card == EMPTY_CARD || m_pState->GetContract() == SKATCT_NULL) return false;
    return GetRank(card) == JACK || GetSuit(card) == TrumpSuitOf();
}

// The trumps from the top: the four jacks, then the trump suit's ace, ten, king, queen, 9, 8, 7.
int SkatAI::TrumpOrder(CardCode* order) const {
    int n = 0;
    for (int suit : skat_ai_play::kJacksDown) order[n++] = MakeCard(JACK, suit);
    const int trump = TrumpSuitOf();
    if (InRange(trump, CLUBS, SPADES))
        for (int rank : skat_ai_play::kTrumpRanksDown) order[n++] = MakeCard(rank, trump);
    return n;
}

bool SkatAI::OthersMayHoldTrumps() const {
    int left = 0, mine = 0;
    CardCode order[11];
    const int n = TrumpOrder(order);
    for (int i = 0; i < n; i++) {
        if (IsMine(order[i]))
            mine++;
        else if (IsOut(order[i]))
            left++;
    }
    (void)mine;
    return left > 0;
}

bool SkatAI::IHoldHighestTrump() const {
    CardCode order[11];
    const int n = TrumpOrder(order);
    for (int i = 0; i < n; i++) {
        if (IsMine(order[i])) return true;
        if (!IsPlayedCard(order[i])) return false;
    }
    return false;
}

CardCode SkatAI::GetLowestCountingTrump() const {
    CardCode best = EMPTY_CARD;
    for (CardCode card : m_hand) {
        if (!IsMyTrump(card)) continue;
        if (best == EMPTY_CARD) {
            best = card;
            continue;
        }
        const int points = SkatState::GetCardPoints(GetRank(card));
        const int bestPoints = SkatState::GetCardPoints(GetRank(best));
        if (GetRank(card) == JACK && GetRank(best) == JACK) {
            if (SkatState::JackBeats(GetSuit(best), GetSuit(card))) best = card;
        } else if (GetRank(card) == JACK) {
            if (GetRank(best) == 10 || GetRank(best) == ACEHIGH) best = card;
        } else if (points < bestPoints) {
            best = card;
        }
    }
    return best;
}

CardCode SkatAI::GetTheLowestCard() const {
    // A ten ranks above the king here.
    auto key = [](int rank) { return rank == 10 ? 2 * KING + 1 : 2 * rank; };
    CardCode best = EMPTY_CARD;
    for (int suit : skat_ai_play::kSuits) {
        if (suit == TrumpSuitOf()) continue;
        CardCode low = EMPTY_CARD;
        for (CardCode card : m_hand)
            if (card != EMPTY_CARD && GetSuit(card) == suit && GetRank(card) != JACK &&
                (low == EMPTY_CARD || SkatState::GetRankOrder(GetRank(card), false) <
                                          SkatState::GetRankOrder(GetRank(low), false)))
                low = card;
        if (low != EMPTY_CARD && (best == EMPTY_CARD || key(GetRank(low)) < key(GetRank(best)))) best = low;
    }
    return best != EMPTY_CARD ? best : GetLowestCountingTrump();
}

CardCode SkatAI::GetTheLowestTrumpThatStillWins() const {
    CardCode order[11];
    const int n = TrumpOrder(order);
    if (!OthersMayHoldTrumps()) {
        // My lowest trump.
        for (int i = n - 1; i >= 0; i--)
            if (IsMine(order[i])) return order[i];
        return EMPTY_CARD;
    }
    CardCode answer = EMPTY_CARD;
    for (int i = 0; i < n; i++) {
        if (IsMine(order[i]))
            answer = order[i];
        else if (!IsPlayedCard(order[i]))
            break;
    }
    return answer;
}

CardCode SkatAI::GetHighestCountingUnsafeTrump() const {
    CardCode order[11];
    const int n = TrumpOrder(order);
    if (IHoldHighestTrump()) {
        if (TrumpSuitOf() == TRUMPS) {
            for (int i = n - 1; i >= 0; i--)
                if (IsMine(order[i])) return order[i];
        } else {
            const CardCode w = GetTheLowestTrumpThatStillWins();
            // My trump just below the lowest sure winner (or below the ace).
            int from = 0;
            while (from < n && order[from] != w) from++;
            if (w != EMPTY_CARD && GetRank(w) == JACK) {
                if (IsMine(MakeCard(ACEHIGH, TrumpSuitOf()))) return MakeCard(ACEHIGH, TrumpSuitOf());
                from = 4;
            }
            for (int i = from + 1; i < n; i++)
                if (IsMine(order[i])) return order[i];
        }
    }
    CardCode best = EMPTY_CARD;
    for (CardCode card : m_hand)
        if (IsMyTrump(card) && (best == EMPTY_CARD || SkatState::GetCardPoints(GetRank(card)) >
                                                          SkatState::GetCardPoints(GetRank(best))))
            best = card;
    return best;
}

// Safety of a lead and of a card given to the partner.

bool SkatAI::KnowsSkat() const {
    const SkatState& s = *m_pState;
    if (s.GetContract() == SKATCT_RAMSCH) return s.GetSchieberamschSkatHolder() == m_nSeat;
    return m_nSeat == s.GetDeclarer() && !s.IsHandGame();
}

bool SkatAI::IsLeft(CardCode card) const {
    if (m_pState->HasCardBeenPlayed(GetRank(card), GetSuit(card))) return false;
    if (!KnowsSkat()) return true;
    CardCode a = EMPTY_CARD, b = EMPTY_CARD;
    m_pState->GetSkat(&a, &b);
    return card != a && card != b;
}

int SkatAI::HowManyJacksLeft() const {
    int n = 0;
    for (int suit : skat_ai_play::kSuits) n += IsLeft(MakeCard(JACK, suit)) ? 1 : 0;
    return n;
}

int SkatAI::CountLeftInSuit(int suit, bool withJack) const {
    if (suit == TRUMPS) return HowManyJacksLeft();
    int n = 0;
    for (int rank = SEVEN; rank <= ACEHIGH; rank++)
        if ((rank != JACK || withJack) && IsLeft(MakeCard(rank, suit))) n++;
    if (!withJack && suit == TrumpSuitOf()) n += HowManyJacksLeft();
    return n;
}

bool SkatAI::IsOtherOutOfSuit(int seat, int suit, bool withJack) const {
    const SkatState& s = *m_pState;
    if (s.IsVoid(seat, suit)) return true;
    if (m_nSkill <= 1) return false;
    const int mine = suit == TRUMPS ? CountJacks() : CountMySuit(suit, withJack);
    const int left = suit == TRUMPS ? HowManyJacksLeft() : CountLeftInSuit(suit, withJack);
    if (mine > left) Assert("numInSuit <= numLeftInSuit", "skatai", __LINE__);
    if (mine == left) return true;
    return m_nSkill >= 3 && suit == TrumpSuitOf() && s.GetPassedUpRichTrick(seat);
}

bool SkatAI::IsSuitSafeToLead(int suit) const {
    const SkatState& s = *m_pState;
    if (s.GetContract() == SKATCT_NULL) Assert("skatState->GetContract() != SKATCT_NULL", "skatai", __LINE__);
    const int a = (m_nSeat + 1) % 3, b = (m_nSeat + 2) % 3;
    if (s.IsVoid(a, suit) || s.IsVoid(b, suit)) return false;
    if (m_nSkill <= 1) return true;
    const int mine = suit == TRUMPS ? CountJacks() : CountMySuit(suit, false);
    if (mine + (KnowsSkat() ? 2 : 3) >= CountLeftInSuit(suit, false)) return false;
    return !(m_nSkill >= 3 && suit == TrumpSuitOf() &&
             (s.GetPassedUpRichTrick(a) || s.GetPassedUpRichTrick(b)));
}

bool SkatAI::IsSuitSafeFromRuff(int suit) const {
    const int declarer = m_pState->GetDeclarer();
    if (m_nSeat == declarer) Assert("me != skatState->GetDeclarer()", "skatai", __LINE__);
    const int trump = TrumpSuitOf();
    const bool trumpsGone = IsOtherOutOfSuit(declarer, trump, false);
    if (IsOtherOutOfSuit(declarer, suit, false) && !trumpsGone) return false;
    if (trumpsGone) return true;
    const int partner = 3 - m_nSeat - declarer;
    return !(CountMySuit(suit, false) + 2 >= CountLeftInSuit(suit, false) &&
             !m_pState->IsVoid(partner, suit));
}

bool SkatAI::IsCardSafeToSmear(CardCode card) const {
    const int suit = GetSuit(card), rank = GetRank(card);
    if (!IsMyTrump(card)) {
        const bool acePlayed = IsPlayedCard(MakeCard(ACEHIGH, suit));
        const bool bareTen = rank == 10 && CountMySuit(suit, false) == 1;
        if (bareTen && !acePlayed) return true;
        if (rank != ACEHIGH && !bareTen) return false;
        return !IsSuitSafeFromRuff(suit);
    }
    if (!IHoldHighestTrump()) return true;
    return HowManyJacksLeft() >= CountJacks() + 1 && (rank == 10 || rank == ACEHIGH);
}

CardCode SkatAI::GetTheHighestCountingCard() const {
    CardCode best = EMPTY_CARD;
    for (CardCode card : m_hand)
        if (card != EMPTY_CARD && !IsMyTrump(card) &&
            (best == EMPTY_CARD ||
             SkatState::GetCardPoints(GetRank(card)) > SkatState::GetCardPoints(GetRank(best))))
            best = card;
    return best != EMPTY_CARD ? best : GetHighestCountingUnsafeTrump();
}

CardCode SkatAI::GetTheHighestCountingUnsafeCard() const {
    if (m_nSeat == m_pState->GetDeclarer()) Assert("me != skatState->GetDeclarer()", "skatai", __LINE__);
    for (int rank : {static_cast<int>(ACEHIGH), 10})
        for (int suit : skat_ai_play::kSuits) {
            const CardCode card = MakeCard(rank, suit);
            if (IsMine(card) && IsCardSafeToSmear(card)) return card;
        }
    return GetTheHighestCountingCard();
}

bool SkatAI::IHaveLowestCardInThisSuit(int suit) const {
    for (int rank : skat_ai_play::kPlainOrder) {
        const CardCode card = MakeCard(rank, suit);
        if (IsMine(card)) return true;
        if (!IsPlayedCard(card)) return false;
    }
    return false;
}

bool SkatAI::IsSuitRiskyInRamsch(int suit) const {
    int ranks[8];
    int n = 0;
    for (int rank : skat_ai_play::kPlainOrder)
        if (IsMine(MakeCard(rank, suit))) ranks[n++] = rank;
    if (n == 0) return false;
    const bool lowest = IHaveLowestCardInThisSuit(suit);
    if (n == 1) return ranks[0] >= 10 && !lowest;
    if (ranks[0] > 8 && !lowest) return true;
    // Two neighbours of mine with more than one card still out between them.
    for (int i = 0; i + 1 < n && i < 4; i++) {
        int between = 0;
        for (int rank : skat_ai_play::kPlainOrder) {
            const int order = SkatState::GetRankOrder(rank, false);
            if (order > SkatState::GetRankOrder(ranks[i], false) &&
                order < SkatState::GetRankOrder(ranks[i + 1], false) && !IsPlayedCard(MakeCard(rank, suit)))
                between++;
        }
        if (between > 1) return true;
    }
    return false;
}
