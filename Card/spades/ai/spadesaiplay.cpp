// The Spades computer player's card play for the contract: the marking of sure spade winners
// and of the cards that should take the tricks still needed, the choice of goal, and the lead,
// follow and discard rules of taking and ducking.
#include "Card/spades/ai/spadesai.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"

#define SPADES_AI_ASSERT(text) CheckFailed(text, __LINE__)

// A single legal card is played at once, without touching marks or hold-back flag. Otherwise the
// hand is marked, a goal chosen, and the lead, follow or discard routine for that goal proposes a
// card, which is checked before it is returned.
CardCode SpadesAICore::ChooseCardForGoal() {
    int legal = 0;
    CardCode only = EMPTY_CARD;
    for (CardCode card : m_aHand)
        if (card != EMPTY_CARD && IsLegal(card)) {
            legal++;
            only = card;
        }
    if (legal == 1) return only;
    // The order matters: ChooseGoal needs the count of sure spades, and the contract routines read
    // the marks. The flag is cleared first because NeedTricks may set it for this trick.
    const int sure = MarkCards();
    m_bHoldBack = false;
    int goal = ChooseGoal(sure);
    const bool leading = m_nLeader == m_nMe;
    CardCode card;
    // Cards from the nil-setting routines go back directly, without the legality check below.
    if (goal == SPADES_G_SET_NIL) return leading ? LeadToSetNil() : FollowToSetNil();
    if (goal == SPADES_G_NIL) {
        card = leading ? LeadForMyNil() : FollowForMyNil();
    } else if (goal == SPADES_G_COVER_NIL) {
        card = leading ? LeadToCoverNil() : FollowToCoverNil();
    } else if (leading) {
        card = LeadForContract(goal);
    } else {
        if (m_state.GetPlayerCardPlayed(m_nLeader) == EMPTY_CARD)
            SPADES_AI_ASSERT("spadesState->GetPlayerCardPlayed(spadesState->GetLeader()) != EMPTY_CARD");
        card = CountMyCards(m_nLedSuit) > 0 ? FollowForContract(goal) : DiscardForContract(goal, sure);
    }
    int reason = 0;
    if (card != EMPTY_CARD && HoldsCard(card) &&
        m_state.IsLegalPlay(m_nMe, card, &reason, goal == SPADES_G_COVER_NIL))
        return card;
    // The cover routines may return EMPTY_CARD in normal play, so a miss there is neither reported
    // nor counted in m_nFallbacks.
    if (goal != SPADES_G_COVER_NIL) {
        SPADES_AI_ASSERT("(goal == SPADES_G_COVER_NIL)");
        m_nFallbacks++;
    }
    return FirstLegalCard();
}

// Writes a provisional rating that MarkCards later turns into a mark. Spades in a hand of six or
// more rate rank + 50, shorter spades 10. Side cards start from their place among the unplayed
// ones and lose points for anything that makes a trick less likely.
void SpadesAICore::RateCard(int slot, int rank, int suit) {
    if (suit == SPADES) {
        m_anMark[slot] = CountMyCards(SPADES) >= 6 ? rank + 50 : 10;
        return;
    }
    const int among = GetRankAmongUnplayed(MakeCard(rank, suit));
    // The top unplayed card starts at 90, the next at 80. With no voids, eight cards of the suit
    // played and six in hand, the second best ends at 80 - 10 - 5 = 65, leaving the random shift
    // aside.
    int v = 100 - 10 * among;
    if (IsSuitHeldOnlyByMe(suit) || IsVoid(m_nLeftOpp, suit) || IsVoid(m_nRightOpp, suit))
        v -= 40;
    else if (IsVoid(m_nPartner, suit))
        v -= 20;
    int d = PlayedOfSuit(suit);
    // The two lower skill levels see the number of played cards shifted at random, so they
    // misjudge how worn out a suit is. The clamp below keeps it within 1 to 13.
    if (Beginner())
        d += 3 - RandomInt(7);
    else if (Intermediate())
        d += 1 - RandomInt(3);
    d = d < 1 ? 1 : d > 13 ? 13 : d;
    if (d > 6) v -= 5 * (d - 6);
    const int n = CountMyCards(suit);
    if (n > 5) v -= 5 * (n - 5);
    // Too few cards to let the higher ones fall first: a lone third-best card has 1 < 2 and loses
    // 30.
    if (n < among - 1) v -= 30;
    // The floor of 10 keeps the card eligible when MarkCards fills the tricks still needed.
    m_anMark[slot] = v < 10 ? 10 : v;
}

// Leaves three marks behind: 2 for sure spade winners, 1 for cards meant to take the remaining
// tricks of the bid, 0 for cards free to throw. Ratings share the same array in between, and start
// at 10 so as not to clash with the marks. Returns the number of sure spades.
int SpadesAICore::MarkCards() {
    for (int& mark : m_anMark) mark = 0;
    int sure = 0, higher = 0;
    // Goes down the spades and counts the higher ones not held. Each own spade is spent on one of
    // those, and a spade with none left above it is sure. With A-Q-J the ace is sure, the queen
    // pays for the king, and the jack is sure again, giving 2. Beginners do not skip spades
    // already gone.
    for (int rank = ACEHIGH; rank >= TWO; rank--) {
        if (!Beginner() && IsDone(rank, SPADES)) continue;
        if (IsMine(rank, SPADES)) {
            if (higher == 0) {
                m_anMark[FindMyCard(rank, SPADES)] = 2;
                sure++;
            } else {
                higher--;
            }
        } else {
            higher++;
        }
    }
    // Rating stops at the first empty slot or sure spade. Later slots keep 0 or 2 and so cannot be
    // picked below.
    for (int slot = 0; slot < SPADES_HAND_SIZE && m_aHand[slot] != EMPTY_CARD && m_anMark[slot] != 2; slot++)
        RateCard(slot, GetRank(m_aHand[slot]), GetSuit(m_aHand[slot]));
    // The cards still needed, best rated first (a later slot first among equals), take mark 1.
    int need = m_nMyBid - (m_nMyTricks + sure);
    if (need > 0) {
        int order[SPADES_HAND_SIZE];
        int count = 0;
        for (int slot = SPADES_HAND_SIZE - 1; slot >= 0; slot--) {
            const int value = m_anMark[slot];
            if (m_aHand[slot] == EMPTY_CARD || value < 10 || value > 100) continue;
            int at = count++;
            for (; at > 0 && m_anMark[order[at - 1]] < value; at--) order[at] = order[at - 1];
            order[at] = slot;
        }
        for (int i = 0; i < count && need > 0; i++, need--) m_anMark[order[i]] = 1;
    }
    for (int& mark : m_anMark)
        if (mark > 2) mark = 0;
    return sure;
}

// The tests run in order of priority: own nil, setting a double nil, covering partner's nil,
// setting an opponent's nil, then the contract. Sets of nils are tried at the higher skill levels
// only.
int SpadesAICore::ChooseGoal(int sure) {
    if (m_nMyBid == 0) {
        // The highest unplayed spade cannot be beaten, so a nil hand that holds it stops playing
        // for nil.
        if (!IsNilSet(m_nMe) && !IsMyCardNthUnplayed(1, 1, SPADES)) return SPADES_G_NIL;
        if (IsNilIntact(m_nPartner)) return SPADES_G_COVER_NIL;
        return NeedTricks(sure);
    }
    const int lastSuit = m_state.AreSpadesBroken(false) ? SPADES : HEARTS;
    if (MoreAdvanced())
        for (int opp : {m_nLeftOpp, m_nRightOpp})
            if (IsNilIntact(opp) && m_state.IsDoubleNil(opp))
                for (int suit = CLUBS; suit <= lastSuit; suit++)
                    if (!IsNilSafeInSuit(opp, suit)) return SPADES_G_SET_NIL;
    if (IsNilIntact(m_nPartner)) return SPADES_G_COVER_NIL;
    if (MoreAdvanced() && (IsNilIntact(m_nLeftOpp) || IsNilIntact(m_nRightOpp))) {
        if (HaveWeMadeBid() && HaveTheyMadeBid()) return SPADES_G_SET_NIL;
        // The tricks still open to this side no longer reach its bid, so attacking the nil costs
        // nothing there. With a bid of 6 and 8 tricks lost, 13 - 8 = 5 is too few.
        if (13 - m_nLeftTricks - m_nRightTricks < m_nOurBidTotal) return SPADES_G_SET_NIL;
        // High bids in total, a large one on this side and a trick number of 4 or more keep the
        // hand on its contract instead of chasing the nil.
        if (!(m_nAllBids >= 12 && m_nOurBidTotal >= 8 && m_nTrick >= 4))
            for (int opp : {m_nLeftOpp, m_nRightOpp})
                if (IsNilIntact(opp))
                    for (int suit = CLUBS; suit <= lastSuit; suit++)
                        if (!IsNilFairlySafeInSuit(opp, suit)) return SPADES_G_SET_NIL;
    }
    // With 12 or more bid in all there are hardly any spare tricks, so it takes them until the
    // opponents have made their bid. With less, an unreachable bid of its own leads to ducking.
    if (m_nAllBids >= 12) return HaveTheyMadeBid() ? NeedTricks(sure) : SPADES_G_TAKE;
    return 13 - m_nLeftTricks - m_nRightTricks >= m_nOurBidTotal ? NeedTricks(sure) : SPADES_G_DUCK;
}

// Projects the score at the end of the hand, counting a bid that can still be made as made. The
// opponents must pass both the winning score and this side's total; reaching it exactly is not
// enough.
bool SpadesAICore::OpponentsAboutToWin(bool oppMade, bool oppCan, bool weMade, bool weCan) const {
    const auto value = [&](int seat) {
        const int bid = m_state.GetBid(seat);
        return GetContractValue(bid, bid == 0 && m_state.IsDoubleNil(seat));
    };
    int theirs = m_nTheirScore, ours = m_nOurScore;
    if (oppMade || oppCan) theirs += value(m_nLeftOpp) + value(m_nRightOpp);
    if (weMade || weCan) ours += value(m_nMe) + value(m_nPartner);
    return theirs > m_state.GetWinningScore() && theirs > ours;
}

// Decides between taking and ducking by a chain of rules in which a later one can overrule an
// earlier one, so their order is part of the result. Beginners use just the first comparison and
// the final nil check. m_bHoldBack is set as a side effect and read by the follow and discard
// routines.
int SpadesAICore::NeedTricks(int sure) {
    // Tricks left, the current one included: 13 in trick 1, 1 in trick 13.
    const int v = 14 - m_nTrick;
    const auto counted = [](int bid) { return bid > 0 ? bid : 0; };
    const int pOver =
        m_nPartnerBid != 0 && m_nPartnerTricks - m_nPartnerBid > 0 ? m_nPartnerTricks - m_nPartnerBid : 0;
    const int oppNeed = counted(m_nLeftBid) + counted(m_nRightBid) - m_nLeftTricks - m_nRightTricks;
    const bool oppMade = oppNeed <= 0 && !IsNilSet(m_nLeftOpp) && !IsNilSet(m_nRightOpp);
    const bool oppCan = oppMade || oppNeed <= v;
    const int ourNeed = counted(m_nMyBid) + counted(m_nPartnerBid) - m_nMyTricks - m_nPartnerTricks;
    const bool weMade = ourNeed <= 0 && !IsNilSet(m_nMe) && !IsNilSet(m_nPartner);
    const bool weCan = weMade || ourNeed <= v;
    const bool partnerWinning = IsPartnerWinning();
    // Partner's overtricks count towards this player's bid: bid 4 with 1 won, 1 sure and 1 over
    // gives 3 < 4, so take.
    bool take = m_nMyTricks + sure + pOver < m_nMyBid;
    bool heldByRule7 = false;
    if (!Beginner()) {
        if (oppMade && !weCan) take = false;
        if (OpponentsAboutToWin(oppMade, oppCan, weMade, weCan)) {
            // With their bid made, the opponents may be pushed to ten bags by the tricks left to
            // them, so ducking is preferred. If they still need more than half of the remaining
            // tricks, taking may set them.
            if (oppMade && m_nTheirBags + v >= 10) take = false;
            if (!oppMade && oppNeed > v / 2) take = true;
        }
        // The side needs all or all but one of the remaining tricks and partner is behind, so this
        // hand helps out but is flagged to hold back.
        if (!take && weCan && m_nPartnerTricks < m_nPartnerBid && !partnerWinning && ourNeed >= v - 1) {
            take = true;
            m_bHoldBack = true;
        }
        if (take) {
            const bool cover = m_nPartnerBid > m_nPartnerTricks ||
                               (m_nTrick >= 7 && m_nMyBid > m_nMyTricks + sure && m_nPartnerBid != 0);
            // Leaves the trick to partner when partner's card looks strong enough: the left
            // opponent has already played, it is a spade above 6 or any spade after trick 10, or
            // it is among the two best unplayed.
            if (cover && partnerWinning) {
                const CardCode p = m_nPartnerCard;
                if (m_nLeftCard != EMPTY_CARD ||
                    (GetSuit(p) == SPADES && (GetRank(p) > 6 || m_nTrick > 10)) ||
                    GetRankAmongUnplayed(p) <= 2) {
                    take = false;
                    m_bHoldBack = true;
                }
            }
        }
        if (!take && m_nTrick >= 8 && ourNeed != 0 && partnerWinning && sure >= ourNeed) take = true;
        // Second to play after a lead from the right, void in the led suit, with a left opponent
        // who bid nil and has no trick yet: taking the trick would spare that nil, so the hand
        // holds back.
        if (take && m_nLeader != m_nMe && m_nPartnerCard == EMPTY_CARD && m_nRightCard != EMPTY_CARD) {
            const int suit = GetSuit(m_nRightCard);
            if (CountMyCards(suit) == 0 && m_nLeftBid == 0 && m_nLeftTricks == 0 &&
                !IsVoid(m_nLeftOpp, suit)) {
                take = false;
                m_bHoldBack = true;
                heldByRule7 = true;
            }
        }
        if (m_nLeader == m_nMe && ourNeed >= v - 1) take = true;
    }
    // A zero bid with no tricks yet does not set out to win. The hold-back flag is dropped too,
    // unless the nil rule above set it.
    if (take && m_nMyBid == 0 && m_nMyTricks == 0) {
        take = false;
        if (!heldByRule7) m_bHoldBack = false;
    }
    return take ? SPADES_G_TAKE : SPADES_G_DUCK;
}

// Both goals are lists of rules in which the first card found is led. Rules that find nothing, for
// example because the shortest suit is void, fall through to the next, down to the first legal
// card.
CardCode SpadesAICore::LeadForContract(int goal) {
    const bool broken = m_state.AreSpadesBroken(false);
    // A spade may be led once spades are broken or nothing else is left.
    const auto mayLead = [&](CardCode card) { return card != EMPTY_CARD && IsLegal(card); };
    const auto shortestSideSuit = [&]() {
        int best = CLUBS;
        for (int suit = DIAMONDS; suit <= HEARTS; suit++)
            if (CountMyCards(suit) < CountMyCards(best)) best = suit;
        return best;
    };
    if (goal == SPADES_G_TAKE) {
        for (int slot = SPADES_HAND_SIZE - 1; slot >= 0; slot--) {
            const CardCode card = m_aHand[slot];
            if (card != EMPTY_CARD && GetSuit(card) != SPADES && m_anMark[slot] == 1 &&
                GetRankAmongUnplayed(card) == 1)
                return card;
        }
        int shortSuit = 0;
        // Among several singletons the last suit wins, as the loop has no break. The pair search
        // below stops at the first one and runs if there is no singleton.
        for (int suit = CLUBS; suit <= HEARTS; suit++)
            if (CountMyCards(suit) == 1) shortSuit = suit;
        for (int suit = CLUBS; suit <= HEARTS && !shortSuit; suit++)
            if (CountMyCards(suit) == 2) shortSuit = suit;
        if (shortSuit) return GetMyLowestCardOfSuit(shortSuit);
        // Scanning down from the last slot, it remembers the suit of the latest card marked 1 and
        // leads the next card of that suit without that mark, which keeps the marked card back.
        int passedSuit = 0;
        for (int slot = SPADES_HAND_SIZE - 1; slot >= 0; slot--) {
            const CardCode card = m_aHand[slot];
            if (card == EMPTY_CARD) continue;
            if (m_anMark[slot] == 1) {
                passedSuit = GetSuit(card);
            } else if (GetSuit(card) == passedSuit && mayLead(card) && (GetSuit(card) != SPADES || broken)) {
                return card;
            }
        }
        if (Advanced() && broken)
            for (int slot = SPADES_HAND_SIZE - 1; slot >= 0; slot--)
                if (m_aHand[slot] != EMPTY_CARD && GetSuit(m_aHand[slot]) == SPADES &&
                    GetRank(m_aHand[slot]) < TEN)
                    return m_aHand[slot];
        if (!Beginner()) {
            const int suit = shortestSideSuit();
            for (int slot = SPADES_HAND_SIZE - 1; slot >= 0; slot--)
                if (m_aHand[slot] != EMPTY_CARD && GetSuit(m_aHand[slot]) == suit && m_anMark[slot] == 0)
                    return m_aHand[slot];
        }
        for (int slot = SPADES_HAND_SIZE - 1; slot >= 0; slot--)
            if (m_aHand[slot] != EMPTY_CARD && m_anMark[slot] == 0 && mayLead(m_aHand[slot]) &&
                (GetSuit(m_aHand[slot]) != SPADES || broken))
                return m_aHand[slot];
    } else {
        // A zero bid can arrive here with the goal of ducking when the hand holds the top spade.
        // It opens with its lowest side card, taking the shorter suit among equal ranks.
        if (m_nMyBid == 0 && m_nTrick == 1) {
            CardCode best = EMPTY_CARD;
            for (CardCode card : m_aHand) {
                if (card == EMPTY_CARD || GetSuit(card) == SPADES) continue;
                if (best == EMPTY_CARD || GetRank(card) < GetRank(best) ||
                    (GetRank(card) == GetRank(best) &&
                     CountMyCards(GetSuit(card)) < CountMyCards(GetSuit(best))))
                    best = card;
            }
            if (best != EMPTY_CARD) return best;
        }
        // Partner still needs tricks and may have spades, so a suit partner can ruff is led.
        if (m_nPartnerTricks < m_nPartnerBid && !IsVoid(m_nPartner, SPADES))
            for (int slot = SPADES_HAND_SIZE - 1; slot >= 0; slot--) {
                const CardCode card = m_aHand[slot];
                if (card != EMPTY_CARD && GetSuit(card) != SPADES &&
                    (IsVoid(m_nPartner, GetSuit(card)) || IsSuitHeldOnlyByMe(GetSuit(card))))
                    return card;
            }
        // The other three have all made their bids, so it leads a suit in which at least one
        // opponent is not void and may have to take the trick.
        if (!Beginner() && m_nPartnerTricks >= m_nPartnerBid && m_nLeftTricks >= m_nLeftBid &&
            m_nRightTricks >= m_nRightBid)
            for (CardCode card : m_aHand)
                if (mayLead(card) &&
                    (!IsVoid(m_nLeftOpp, GetSuit(card)) || !IsVoid(m_nRightOpp, GetSuit(card))))
                    return card;
        if (!Beginner()) {
            const int suit = shortestSideSuit();
            for (int slot = 0; slot < SPADES_HAND_SIZE; slot++)
                if (m_aHand[slot] != EMPTY_CARD && GetSuit(m_aHand[slot]) == suit && m_anMark[slot] == 0)
                    return m_aHand[slot];
        }
        for (int slot = 0; slot < SPADES_HAND_SIZE; slot++)
            if (m_aHand[slot] != EMPTY_CARD && GetSuit(m_aHand[slot]) != SPADES && m_anMark[slot] == 0)
                return m_aHand[slot];
    }
    for (CardCode card : m_aHand)
        if (mayLead(card)) return card;
    return m_aHand[0];
}

// A card already played settles the question. Before that it is an estimate: the seat must still
// need tricks, appear void in the suit, and enough spades must be out. With 4 held here and 6 gone
// the sum is 10, which leaves three elsewhere and passes; 11 does not.
bool SpadesAICore::MayRuff(int seat, int suit) {
    const CardCode played = m_state.GetPlayerCardPlayed(seat);
    if (played != EMPTY_CARD) return GetSuit(played) == SPADES;
    if (IsVoid(seat, SPADES) || IsSuitHeldOnlyByMe(SPADES)) return false;
    int spadesDone = 0;
    for (int rank = TWO; rank <= ACEHIGH; rank++) spadesDone += IsDone(rank, SPADES);
    return TricksWon(seat) < m_state.GetBid(seat) && CountMyCards(SPADES) + spadesDone < 11 &&
           (IsVoid(seat, suit) || IsSuitHeldOnlyByMe(suit));
}

// Without lookAhead it reports spades already on the table; with it, the left opponent and partner
// are judged by MayRuff as well, except by beginners. The player on the right has played before
// this hand follows, so needs no estimate.
bool SpadesAICore::IsTrickRuffed(int ledSuit, bool lookAhead) {
    if (ledSuit == SPADES) return false;
    for (CardCode card : {m_nPartnerCard, m_nLeftCard, m_nRightCard})
        if (card != EMPTY_CARD && GetSuit(card) == SPADES) return true;
    if (!lookAhead) return false;
    if (m_nRightCard == EMPTY_CARD) SPADES_AI_ASSERT("opponent2Play != EMPTY_CARD");
    return !Beginner() && (MayRuff(m_nLeftOpp, ledSuit) || MayRuff(m_nPartner, ledSuit));
}

// A card that sets an opponent's nil comes before either goal, tried from the highest down. Taking
// then plays the highest card if it is the top unplayed one or beats the table and no ruff is
// expected. Ducking looks for a card that loses.
CardCode SpadesAICore::FollowForContract(int goal) {
    const int led = m_nLedSuit;
    const int n = CountMyCards(led);
    for (int i = 1; i <= n; i++) {
        const CardCode card = GetMyNthHighestCardOfSuit(i, led);
        if (CardSetsOpponentNil(card)) return card;
    }
    const CardCode highest = GetMyHighestCardOfSuit(led);
    const CardCode lowest = GetMyLowestCardOfSuit(led);
    if (goal == SPADES_G_TAKE) {
        if (!IsTrickRuffed(led, true) &&
            (GetRankAmongUnplayed(highest) == 1 || BeatsCardsPlayed(highest, led)))
            return highest;
        for (int slot = 0; slot < SPADES_HAND_SIZE; slot++)
            if (m_aHand[slot] != EMPTY_CARD && GetSuit(m_aHand[slot]) == led && m_anMark[slot] == 0)
                return m_aHand[slot];
        return lowest;
    }
    // A card of the led suit cannot win once a spade is on the trick, so the highest can be shed,
    // or the lowest when holding back. Only spades already played count here, not a guess.
    if (IsTrickRuffed(led, false)) return m_bHoldBack ? lowest : highest;
    if (m_bHoldBack) {
        for (int i = 1; i <= n; i++) {
            const CardCode card = GetMyNthLowestCardOfSuit(i, led);
            if (!BeatsCardsPlayed(card, led)) return card;
        }
    } else {
        // Without the hold-back flag it sheds the highest loser; with it, the loop above plays the
        // lowest and keeps the rest.
        for (int i = 1; i <= n; i++) {
            const CardCode card = GetMyNthHighestCardOfSuit(i, led);
            if (!BeatsCardsPlayed(card, led)) return card;
        }
    }
    // No card loses. If the left opponent has played, this hand is last and wins in any case, so
    // the highest goes when holding back. Otherwise the lowest leaves others a chance to beat it.
    return m_bHoldBack && m_nLeftCard != EMPTY_CARD ? highest : lowest;
}

// Called with no card of the led suit, so winning takes a spade. If some card in hand would set an
// opponent's nil, the goal is switched to ducking for this call, whatever was passed in.
CardCode SpadesAICore::DiscardForContract(int goal, int sure) {
    const int led = m_nLedSuit;
    for (CardCode card : m_aHand)
        if (card != EMPTY_CARD && CardSetsOpponentNil(card)) {
            goal = SPADES_G_DUCK;
            break;
        }
    CardCode highCard = EMPTY_CARD, highLoser = EMPTY_CARD;
    for (CardCode card : m_aHand) {
        if (card == EMPTY_CARD) continue;
        if (highCard == EMPTY_CARD || GetRank(card) > GetRank(highCard)) highCard = card;
        if (!BeatsCardsPlayed(card, led) && (highLoser == EMPTY_CARD || GetRank(card) > GetRank(highLoser)))
            highLoser = card;
    }
    const CardCode highSpade = GetMyHighestSpade();
    const auto beats = [&](CardCode card) { return BeatsCardsPlayed(card, led); };
    if (goal == SPADES_G_TAKE) {
        const int spadesLeft = 13 - m_state.CountCardsPlayedOfSuit(SPADES);
        const int mine = CountMyCards(SPADES);
        // With at most half of the spades left in this hand, the cheapest winning spade ruffs;
        // with more, the highest does. After five are played, eight are left: four held means the
        // lowest, five the highest.
        if (mine <= spadesLeft / 2) {
            for (int i = 1; i <= mine; i++)
                if (beats(GetMyNthLowestSpade(i))) return GetMyNthLowestSpade(i);
        } else {
            for (int i = 1; i <= mine; i++)
                if (beats(GetMyNthHighestSpade(i))) return GetMyNthHighestSpade(i);
        }
        const auto counted = [](int bid) { return bid > 0 ? bid : 0; };
        const int need = counted(m_nMyBid) + counted(m_nPartnerBid) - sure - m_nMyTricks - m_nPartnerTricks;
        // No ruff was found. If sure spades already cover the joint bid, or bids are low and at
        // most two tricks are missing by trick 9, an unmarked spade that loses can go.
        if (need < 1 || (m_nAllBids <= 9 && m_nTrick <= 9 && need <= 2))
            for (int slot = SPADES_HAND_SIZE - 1; slot >= 0; slot--) {
                const CardCode card = m_aHand[slot];
                if (card != EMPTY_CARD && GetSuit(card) == SPADES && m_anMark[slot] == 0 && !beats(card))
                    return card;
            }
        int fewest = CLUBS;
        for (int suit = DIAMONDS; suit <= HEARTS; suit++)
            if (CountMyCards(suit) < CountMyCards(fewest)) fewest = suit;
        for (int slot = SPADES_HAND_SIZE - 1; slot >= 0; slot--)
            if (m_aHand[slot] != EMPTY_CARD && GetSuit(m_aHand[slot]) == fewest && m_anMark[slot] == 0)
                return m_aHand[slot];
        for (int slot = 0; slot < SPADES_HAND_SIZE; slot++)
            if (m_aHand[slot] != EMPTY_CARD && m_anMark[slot] == 0) return m_aHand[slot];
        return m_aHand[0];
    }
    if (m_bHoldBack)
        for (int slot = 0; slot < SPADES_HAND_SIZE; slot++)
            if (m_aHand[slot] != EMPTY_CARD && m_anMark[slot] == 0 && !beats(m_aHand[slot]))
                return m_aHand[slot];
    // Ducking sheds the dangerous cards first, provided they lose: spades from the ten up, then
    // cards marked 1, then any spade, then the highest loser.
    for (int slot = SPADES_HAND_SIZE - 1; slot >= 0; slot--) {
        const CardCode card = m_aHand[slot];
        if (card != EMPTY_CARD && GetSuit(card) == SPADES && GetRank(card) >= TEN && !beats(card))
            return card;
    }
    for (int slot = SPADES_HAND_SIZE - 1; slot >= 0; slot--)
        if (m_aHand[slot] != EMPTY_CARD && m_anMark[slot] == 1 && !beats(m_aHand[slot])) return m_aHand[slot];
    for (int slot = SPADES_HAND_SIZE - 1; slot >= 0; slot--) {
        const CardCode card = m_aHand[slot];
        if (card != EMPTY_CARD && GetSuit(card) == SPADES && !beats(card)) return card;
    }
    if (highLoser != EMPTY_CARD) return highLoser;
    // Reached when every card would beat the table, so the highest spade is spent on a trick that
    // cannot be avoided.
    if (highSpade != EMPTY_CARD) return highSpade;
    if (highCard == EMPTY_CARD) SPADES_AI_ASSERT("highCard != EMPTY_CARD");
    return highCard;
}

#undef SPADES_AI_ASSERT
