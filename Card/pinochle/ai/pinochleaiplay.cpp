// The computer player's card in the four-player games: the dispatch by variation, skill and
// place in the trick, and the rules of the partnership and four-handed games.
#include "Card/pinochle/ai/pinochleai.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"

// Picks one card for a computer seat in a trick. ChooseCard has Observe load the table first,
// because the rules below read the members it fills instead of taking arguments. The number of
// cards already played then selects a lead, second, third or last rule, and skill and variation
// select which form of it. Each rule is a ladder of tests where the first match returns, so the
// order of the tests is the strategy. The result passes through MakeLegal at the end, since the
// rules themselves do not check whether a card may be played.
#define PINOCHLE_AI_PLAY_ASSERT(text) Assert(text, "pinochleai", __LINE__)

namespace pinochle_ai_play {

// Accepts null, so callers can pass the result of a search, or a missing winning card, without
// testing it first.
bool IsAce(const PinochleCard* card) {
    return card && card->rank == ACEHIGH;
}

}  // namespace pinochle_ai_play

// Observe has to run before anything else here, since hand and the counts belong to the decision
// being made. The rule is then chosen by position, 0 for the leader up to 3 for the last seat,
// within the variation and skill. A rule may return null; the lowest card then stands in before
// the legality check.
PinochleCard* PinochleAI::ChooseCard(PinochleGame& game, int player) {
    PinochlePlayer& p = *game.GetPlayer(player);
    Observe(game, player);
    // With one card left there is nothing to decide, so it goes back without running the rules or
    // MakeLegal.
    if (hand->Size() == 1) return hand->CardAt(0);
    const int type = game.GetGameType();
    skill = GetPinochleSkillLevel(game.GetGameData());
    if (type >= PGT_TEAMAUCTION && type <= PGT_TEAMPINOCHLE) {
        const PinochlePlayer* partner = p.GetPartner();
        // A human partner raises the seat to the expert rules whatever skill is set. The test
        // against &p keeps a player who is listed as his own partner from counting.
        if (partner && partner != &p && partner->IsHuman()) skill = 3;
    }
    const int position = CountCardsPlayed(game);
    // The suit counts concern the led suit, which does not exist until a card has been played. The
    // four-player lead rules therefore use CountMine and Holds and must not read ledSuitCount or
    // trumpCount.
    if (position > 0) CountSuits(game);
    PinochleCard* card = nullptr;
    bool matched = true;
    if (type >= PGT_TEAMAUCTION && type <= PGT_FOURHANDPINOCHLE) {
        const bool team = type != PGT_FOURHANDPINOCHLE;
        switch (position) {
            case 0:
                card = skill == 3 ? (team ? TeamExpertLead() : FourHandExpertLead()) : LeadBossAce();
                break;
            case 1:
                card = skill == 3 ? (team ? TeamExpertSecond() : FourHandExpertSecond()) : FollowCheapest();
                break;
            case 2:
                // Three levels split here: skill 1 plays by its own cards, skill 2 also looks at
                // the cards on the table, and the rest use the expert's knowledge of the other
                // hands.
                card = skill == 1   ? BeginnerThird()
                       : skill == 2 ? (team ? TeamIntermediateThird() : FourHandIntermediateLate())
                                    : (team ? TeamExpertThird() : FourHandExpertThird());
                break;
            case 3:
                // Skills 2 and 3 share a rule in the last seat. Nobody plays afterwards, so the
                // expert's guesses about the next player have nothing to add.
                card = skill == 1 ? BeginnerLast() : team ? TeamLast() : FourHandIntermediateLate();
                break;
            default:
                matched = false;
                break;
        }
    } else if (type == PGT_TWOHANDPINOCHLE && position <= 1) {
        card = ChooseTwoHandCard(game, player, position);
    } else {
        matched = false;
    }
    // Reached for a variation or position that no branch covers. After the assert the lowest card
    // of the hand is still offered, so play can go on.
    if (!matched) {
        PINOCHLE_AI_PLAY_ASSERT("0");
        card = PlayHighOrLow(0, 1);
    }
    if (!card) card = Lowest();
    return MakeLegal(card);
}

// Returns the card unchanged when it is null or may be played. Otherwise it searches the hand
// twice, and if neither search finds a playable card the original comes back, so a non-null
// argument never turns into null.
PinochleCard* PinochleAI::MakeLegal(PinochleCard* card) const {
    int reason = 0;
    if (!card || m_pGame->MayPlay(card, &reason)) return card;
    // The rules do not test legality: the nearest card above it in its suit that may be played,
    // else the lowest card that may be played.
    DebugLog("ai: the chosen card may not be played; taking the nearest that may\n");
    // The first search stays in the suit and goes strictly upward. If a queen (power 3) is refused
    // and both the king (4) and the ten (5) may be played, the king is taken.
    PinochleCard* best = nullptr;
    for (int i = 0; i < hand->Size(); ++i) {
        PinochleCard* c = hand->CardAt(i);
        if (c->suit != card->suit || c->GetPower() <= card->GetPower() || !m_pGame->MayPlay(c, &reason))
            continue;
        if (!best || c->GetPower() < best->GetPower()) best = c;
    }
    if (best) return best;
    // Here best is still null, and suit no longer matters, so a lower card of the same suit can
    // also be found. The strict comparison keeps the first of equal cards in hand order.
    for (int i = 0; i < hand->Size(); ++i) {
        PinochleCard* c = hand->CardAt(i);
        if (m_pGame->MayPlay(c, &reason) && (!best || c->GetPower() < best->GetPower())) best = c;
    }
    return best ? best : card;
}

// Shared simple rules.

PinochleCard* PinochleAI::LeadBossAce() const {
    PinochleCard* top = hand->GetHighestCard(trump);
    if (pinochle_ai_play::IsAce(top)) return top;
    top = hand->GetHighestCard(NOSUIT);
    if (pinochle_ai_play::IsAce(top)) return top;
    return Lowest();
}

// Used in second place, where the led card is the only one to beat. Void in the suit, the lowest
// trump is enough to beat a plain lead, so no higher one is spent.
PinochleCard* PinochleAI::FollowCheapest() const {
    if (ledSuitCount > 0) {
        PinochleCard* card = MinimalCardAbove(ledSuit, m_pGame->GetHighestPlayedInSuit(ledSuit));
        return card ? card : Lowest(ledSuit);
    }
    return trumpCount > 0 ? Lowest(trump) : Lowest();
}

// Plays the highest card of the led suit without asking who is winning, so it may overtake its own
// partner or waste a high card under a trump.
PinochleCard* PinochleAI::BeginnerThird() const {
    if (ledSuitCount > 0) return Highest(ledSuit);
    return trumpCount > 0 ? Lowest(trump) : Lowest();
}

// Differs from the third-seat rule when void in the led suit: the highest trump goes instead of
// the lowest, which also beats an earlier trump where the hand can.
PinochleCard* PinochleAI::BeginnerLast() const {
    if (ledSuitCount > 0) return Highest(ledSuit);
    return trumpCount > 0 ? Highest(trump) : Lowest();
}

// The partnership games.

PinochleCard* PinochleAI::TeamExpertLead() const {
    const int me = m_nMe;
    const int next = (me + 1) % 4;
    const int partner = (me + 2) % 4;
    const int prev = (me + 3) % 4;
    const int mineTrump = CountMine(trump);
    const int totalTrump = CountSuitInAllHands(trump);
    PinochleCard* topTrump = hand->GetHighestCard(trump);
    DebugLog("ai: 0) If you have a high trump and majority of trumps, play it\n");
    // Needs strictly more than half of the trumps still in all hands, the own ones included: 5 of
    // 9 passes (9 < 10), 5 of 10 does not.
    if (topTrump && totalTrump < 2 * mineTrump && IsBoss(topTrump) && !OpponentsOutOf(trump)) return topTrump;
    DebugLog("ai: 1) If you have a lone high trump, play it\n");
    if (topTrump && mineTrump == 1 && IsBoss(topTrump)) {
        const int power = topTrump->GetPower();
        // Asks for a copy that is neither in this hand nor shown by the partner. With two aces
        // still held and one of them here, 2 > 0 + 1 leads it; if the partner has shown the other,
        // 2 > 1 + 1 fails and the pair is not spent on one trick.
        if (CountOfPowerInAllHands(power, trump) >
            CountMeldedOfPower(power, trump, partner) + CountInHandOfPower(power, trump))
            return topTrump;
    }
    DebugLog("ai: 2) Win with a lone non-trump ACEHIGH\n");
    // The order is drawn again for each rule that uses it, so when several suits qualify the
    // choice is not fixed to the lowest suit number.
    const int* order = RandomSuitOrder();
    for (int j = 0; j < 4; ++j) {
        const int suit = order[j];
        if (suit == trump) continue;
        PinochleCard* top = hand->GetHighestCard(suit);
        // Besides taking the trick, playing a lone ace leaves the hand void in that suit, which
        // lets it trump there later.
        if (pinochle_ai_play::IsAce(top) && CountMine(suit) == 1 && IsSafeToLead(suit)) return top;
    }
    DebugLog("ai: 2b) Win with a high non-trump\n");
    order = RandomSuitOrder();
    for (int j = 0; j < 4; ++j) {
        const int suit = order[j];
        if (suit == trump) continue;
        PinochleCard* top = hand->GetHighestCard(suit);
        if (top && IsBoss(top) && IsSafeToLead(suit)) return top;
    }
    DebugLog("ai: 3) Try to pass lead to partner\n");
    DebugLog("ai: ..play a non-trump suit that opponents don't have and can't trump\n");
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != trump && Holds(suit) && OpponentsOutOf(suit) && IsSafeToLead(suit))
            return hand->GetHighestCard(suit);
    DebugLog("ai: Play a suit that partner should win\n");
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (suit == trump || !Holds(suit)) continue;
        // Looks for a suit whose best remaining card the partner has shown and this hand lacks.
        // Zero means no card of the suit is left to count. The next player must stay strictly
        // below that card, because of two equal cards the first played wins. With an ace (6) at
        // the partner and at most a ten (5) next, a king can be led for the partner to collect.
        const int boss = HighestOutstanding(suit);
        if (boss == 0 || CountMeldedOfPower(boss, suit, partner) == 0) continue;
        const PinochleCard* top = hand->GetHighestCard(suit);
        if (top->GetPower() != boss && HighestPossible(next, suit) < boss && IsSafeToLead(suit)) {
            if (PinochleCard* counter = MinimalCounterAbove(suit, 3)) return counter;
        }
    }
    DebugLog("ai: Play a card/suit that your partner is void in so that he can trump\n");
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (suit == trump || !IsSafeToLead(suit) || IsLikelyVoid(partner, trump) ||
            !IsLikelyVoid(partner, suit))
            continue;
        PinochleCard* counter = MinimalCounterAbove(suit, 3);
        // A king gives the partner a counter at the lowest cost. Failing that a queen is preferred
        // to a ten or ace, which go only when the suit offers neither.
        if (counter && counter->rank == KING) return counter;
        PinochleCard* low = HighestNonCounter(suit);
        if (low && low->rank == QUEEN) return low;
        if (counter) return counter;
    }
    DebugLog("ai: Play a trump suit that opponent should win, but avoid 2 for 1\n");
    const int bossTrump = HighestOutstanding(trump);
    // The same idea in trumps. Both opponents must still be able to hold one, as otherwise the
    // side spends two trumps to draw a single one.
    if (bossTrump > 0 && CountMeldedOfPower(bossTrump, trump, partner) > 0 && mineTrump > 0 &&
        CountInHandOfPower(bossTrump, trump) == 0 && HighestPossible(next, trump) < bossTrump &&
        BothOpponentsMayHold(trump)) {
        PinochleCard* low = HighestNonCounter(trump);
        if (low && low->rank == QUEEN) return low;
        if (PinochleCard* counter = MinimalCounterAbove(trump, 3)) return counter;
    }
    // Drawing trumps pays when the partner has none to lose while an opponent still may, or when
    // both opponents may have to give one up.
    const bool drawTrumps =
        (!OpponentsOutOf(trump) && IsLikelyVoid(partner, trump)) || BothOpponentsMayHold(trump);
    DebugLog("ai: 4) Play the highest non-counter trump to force out opponents trumps\n");
    // Half is enough here, unlike the first rule: 4 of 8 passes. A non-counter is led, so losing
    // the trick gives away no points with this card.
    if (drawTrumps && 2 * mineTrump >= totalTrump)
        if (PinochleCard* card = HighestNonCounter(trump)) return card;
    DebugLog("ai: 5) play the highest non-counter non-trump\n");
    order = RandomSuitOrder();
    for (int j = 0; j < 4; ++j) {
        const int suit = order[j];
        if (suit == trump) continue;
        PinochleCard* card = HighestNonCounter(suit);
        if (card && card->rank == QUEEN && HighestPossible(partner, suit) >= HighestPossible(prev, suit) &&
            IsSafeToLead(suit))
            return card;
    }
    DebugLog("ai: 6) Try to become void in a suit\n");
    order = RandomSuitOrder();
    for (int j = 0; j < 4; ++j) {
        const int suit = order[j];
        if (suit == trump || CountMine(suit) != 1) continue;
        PinochleCard* card = hand->GetHighestCard(suit);
        // Becoming void helps only with trumps to use afterwards, so more than a quarter of them
        // must be in this hand: 3 of 11 passes (11 < 12), 3 of 12 does not.
        if (card->GetPower() <= 3 && totalTrump < 4 * mineTrump) return card;
    }
    DebugLog("ai: 7) Play the highest non-counter trump to force out opponents trumps\n");
    if (drawTrumps)
        if (PinochleCard* card = HighestNonCounter(trump)) return card;
    DebugLog("ai: 8) Play a winning trump, but only if opponents have trumps (avoid 2 for 1)\n");
    if (topTrump && IsBoss(topTrump) && drawTrumps) return topTrump;
    DebugLog("ai: 9) play a low non-trump to force trumps out of opponents\n");
    order = RandomSuitOrder();
    for (int j = 0; j < 4; ++j) {
        const int suit = order[j];
        if (suit == trump) continue;
        PinochleCard* low = hand->GetLowestCard(suit);
        // Here the unsafe suit is the one wanted: a card below the king invites an opponent to
        // spend a trump on a lead that carries no counter.
        if (low && low->GetPower() < 4 && !IsSafeToLead(suit)) return low;
    }
    DebugLog("ai: 10) Instead play the lowest non-trump suit\n");
    if (PinochleCard* card = LowestNonTrump()) return card;
    DebugLog("ai: 11) else play the lowest card\n");
    return Lowest();
}

// True when the partner, who plays after the next player, has shown the best card left in the suit
// and neither the cards played nor the next player can match it. The partner's strength counts
// only as far as melds have shown it, so false does not mean that he will lose.
bool PinochleAI::PartnerWillWin(int suit) const {
    const int next = (m_nMe + 1) % 4;
    const int partner = (m_nMe + 2) % 4;
    const int boss = HighestOutstanding(suit);
    return boss > 0 && boss > m_pGame->GetHighestPlayedInSuit(ledSuit) && IsSafeFromNextPlayer(suit) &&
           CountMeldedOfPower(boss, suit, partner) > 0 && HighestPossible(next, suit) < boss;
}

// The leader is an opponent, another opponent follows, and the partner plays last. The rule
// therefore weighs what the next player can do before it commits a high card or a counter.
PinochleCard* PinochleAI::TeamExpertSecond() const {
    const int partner = (m_nMe + 2) % 4;
    const int best = m_pGame->GetHighestPlayedInSuit(ledSuit);
    const bool partnerTrumps = CountMeldedOfSuit(partner, trump) > 0;
    if (ledSuitCount > 0) {
        if (PinochleCard* cheapest = MinimalCardAbove(ledSuit, best)) {
            if (IsSafeFromNextPlayer(ledSuit)) {
                PinochleCard* top = hand->GetHighestCard(ledSuit);
                if (IsBoss(top)) return top;
                // The partner is expected to trump, so a counter that beats the lead is worth more
                // in this trick than the cheapest winner.
                if (IsLikelyVoid(partner, ledSuit) && partnerTrumps)
                    if (PinochleCard* counter = MinimalCounterAbove(ledSuit, best)) return counter;
            }
            return cheapest;
        }
        // The lead cannot be beaten from here, so a counter is thrown when the partner should win
        // by rank or by trumping. Trumping is ruled out for a trump lead, where a partner void in
        // the suit has nothing to trump with.
        if (PartnerWillWin(ledSuit) || (IsLikelyVoid(partner, ledSuit) && ledSuit != trump &&
                                        IsSafeFromNextPlayer(ledSuit) && partnerTrumps)) {
            PinochleCard* counter = MinimalCounterAbove(ledSuit, 3);
            return counter ? counter : Lowest(ledSuit);
        }
        return Lowest(ledSuit);
    }
    if (trumpCount > 0) {
        // The next player may trump over this card, so the best trump is used if it is held. A
        // middling trump could be lost for nothing, and the lowest goes instead.
        if (!IsSafeFromNextPlayer(ledSuit)) {
            PinochleCard* top = hand->GetHighestCard(trump);
            if (!top) PINOCHLE_AI_PLAY_ASSERT("card");
            if (IsBoss(top)) return top;
        }
        return Lowest(trump);
    }
    if (PartnerWillWin(ledSuit) ||
        (IsSafeFromNextPlayer(ledSuit) && IsLikelyVoid(partner, ledSuit) && partnerTrumps))
        if (PinochleCard* counter = MinimalCounterAbove(NOSUIT, 3)) return counter;
    return Lowest();
}

// The partner led and one opponent is still to play. The rule first settles whether the partner
// holds the trick, then whether the last player could take it away.
PinochleCard* PinochleAI::TeamExpertThird() const {
    const int next = (m_nMe + 1) % 4;
    const int partner = (m_nMe + 2) % 4;
    const PinochlePlayer* winner = m_pGame->GetTrickWinner();
    const bool partnerWinning = winner && m_pGame->IndexOf(winner) == partner;
    const PinochleCard* winning = winner ? winner->cardPlayed : nullptr;
    const int winningRank = m_pGame->GetWinningRankOfLedSuit();
    const bool trumped = m_pGame->IsTrickTrumped();
    const char* name = m_pGame->GetHooks().GetPlayerName(m_pGame->GetPlayer(m_nMe)->seat);
    if (ledSuitCount > 0) {
        DebugLog("ai: %s has cards in lead suit\n", name);
        if (!partnerWinning) {
            DebugLog("ai: %s believes partner is losing\n", name);
            PinochleCard* cheapest = MinimalCardAbove(ledSuit, winningRank);
            // Once the trick has been trumped, no card of a plain led suit can win it, so the hand
            // falls through to its lowest.
            if (cheapest && !trumped) {
                PinochleCard* top = hand->GetHighestCard(ledSuit);
                if (IsBoss(top) && IsSafeFromNextPlayer(ledSuit)) return top;
                return cheapest;
            }
        } else if (winning) {
            DebugLog("ai: %s believes partner is winning\n", name);
            // The partner's card equals or beats everything left in the suit, so the danger is a
            // trump from the last player. If that is unlikely a king or ten is thrown at once,
            // while an ace has to pass further tests.
            if (winning->suit == ledSuit && winning->GetPower() >= HighestOutstanding(ledSuit)) {
                DebugLog("ai: %s: trying to throw a point to my partner\n", name);
                PinochleCard* counter = MinimalCounterAbove(ledSuit, 3);
                if (counter && IsSafeFromNextPlayer(ledSuit)) {
                    if (!pinochle_ai_play::IsAce(counter)) return counter;
                    if (ledSuit != trump && CountSuitInAllHands(ledSuit) < 7 && IsSafeToLead(ledSuit))
                        return counter;
                }
            } else {
                // The partner leads the trick but a higher card is still about. The best card
                // secures it, or the cheapest higher one makes the last player work harder.
                PinochleCard* top = hand->GetHighestCard(ledSuit);
                const bool beats = winning->suit == ledSuit && top->GetPower() > winning->GetPower();
                if (beats && IsBoss(top) && IsSafeFromNextPlayer(ledSuit)) return top;
                if (winning->suit == ledSuit)
                    if (PinochleCard* cheapest = MinimalCardAbove(ledSuit, winning->GetPower()))
                        return cheapest;
            }
        }
        return Lowest(ledSuit);
    }
    if (trumpCount > 0) {
        PinochleCard* top = hand->GetHighestCard(trump);
        // An opponent has trumped, so the card must beat that trump. The best trump is used when
        // the last player may trump as well, otherwise the cheapest that wins.
        if (!partnerWinning && winning && winning->suit == trump) {
            if (PinochleCard* cheapest = MinimalCardAbove(trump, winning->GetPower())) {
                if (IsBoss(top) && !IsSafeFromNextPlayer(ledSuit)) return top;
                return cheapest;
            }
            return Lowest(trump);
        }
        if (!IsSafeFromNextPlayer(ledSuit) && IsBoss(top)) return top;
        return Lowest(trump);
    }
    // With neither the suit nor a trump, the card cannot win. A counter of any suit is given when
    // the partner's card is either the best left or beyond the last player's reach.
    if (partnerWinning && winning &&
        (winning->GetPower() >= HighestOutstanding(winning->suit) ||
         winning->GetPower() >= HighestPossible(next, winning->suit)) &&
        IsSafeFromNextPlayer(ledSuit))
        if (PinochleCard* counter = MinimalCounterAbove(NOSUIT, 3)) return counter;
    return Lowest();
}

// Judges by the cards on the table and its own hand alone, with no estimate of what the last
// player holds. An ace from the partner is treated as good enough to receive a king or ten.
PinochleCard* PinochleAI::TeamIntermediateThird() const {
    const int partner = (m_nMe + 2) % 4;
    const PinochlePlayer* winner = m_pGame->GetTrickWinner();
    const bool partnerWinning = winner && m_pGame->IndexOf(winner) == partner;
    const PinochleCard* winning = winner ? winner->cardPlayed : nullptr;
    const PinochlePlayer* lead = m_pGame->GetPlayer(m_pGame->leader);
    const PinochleCard* led = lead ? lead->cardPlayed : nullptr;
    if (ledSuitCount > 0) {
        if (!partnerWinning) {
            PinochleCard* cheapest = MinimalCardAbove(ledSuit, m_pGame->GetWinningRankOfLedSuit());
            if (cheapest && !m_pGame->IsTrickTrumped()) return cheapest;
        } else if (pinochle_ai_play::IsAce(winning)) {
            PinochleCard* counter = MinimalCounterAbove(ledSuit, 3);
            if (counter && !pinochle_ai_play::IsAce(counter)) return counter;
        } else if (winning) {
            PinochleCard* top = hand->GetHighestCard(ledSuit);
            if (pinochle_ai_play::IsAce(top)) return top;
            if (PinochleCard* cheapest = MinimalCardAbove(ledSuit, winning->GetPower())) return cheapest;
        }
        return Lowest(ledSuit);
    }
    if (trumpCount > 0) {
        // Overtrumps deliberately only if the winning trump or the led card is above a queen. A
        // queen (3) trumped by a jack (2) gets the lowest trump; a king (4) trumped by the same
        // jack gets the cheapest trump that beats it.
        if (!partnerWinning && winning && winning->suit == trump &&
            (winning->GetPower() > 3 || (led && led->GetPower() > 3)))
            if (PinochleCard* cheapest = MinimalCardAbove(trump, winning->GetPower())) return cheapest;
        return Lowest(trump);
    }
    if (partnerWinning && pinochle_ai_play::IsAce(winning)) {
        PinochleCard* counter = MinimalCounterAbove(NOSUIT, 3);
        if (counter && !pinochle_ai_play::IsAce(counter)) return counter;
    }
    return Lowest();
}

// Nobody follows, so a winning card cannot be beaten any more, and counters can be played wherever
// the trick ends on the own side.
PinochleCard* PinochleAI::TeamLast() const {
    const int partner = (m_nMe + 2) % 4;
    const PinochlePlayer* winner = m_pGame->GetTrickWinner();
    const bool partnerWinning = winner && m_pGame->IndexOf(winner) == partner;
    const PinochleCard* winning = winner ? winner->cardPlayed : nullptr;
    const int winningRank = m_pGame->GetWinningRankOfLedSuit();
    const bool trumped = m_pGame->IsTrickTrumped();
    // A counter thrown to the partner: an ace only where it would not win later.
    auto mayThrow = [&](const PinochleCard* c) {
        return c &&
               (!pinochle_ai_play::IsAce(c) || !IsSafeToLead(c->suit) || CountSuitInAllHands(c->suit) < 7);
    };
    if (ledSuitCount > 0 && winning) {
        if (!partnerWinning) {
            if (ledSuit == trump || winning->suit == trump) {
                PinochleCard* cheapest = MinimalCardAbove(ledSuit, winningRank);
                if (cheapest && !trumped) return cheapest;
            } else {
                // Wins with a counter where possible, since its points come home at once: over a
                // jack (2), a hand with queen (3) and king (4) plays the king. The cheapest winner
                // comes second.
                if (PinochleCard* counter = MinimalCounterAbove(ledSuit, winning->GetPower())) return counter;
                if (PinochleCard* cheapest = MinimalCardAbove(ledSuit, winning->GetPower())) return cheapest;
            }
        } else if (winning->suit == trump) {
            if (ledSuit == trump) {
                if (PinochleCard* counter = MinimalCounterAbove(ledSuit, winningRank)) return counter;
                if (PinochleCard* cheapest = MinimalCardAbove(ledSuit, winningRank)) return cheapest;
            } else {
                // The partner has trumped a plain suit, so rank no longer matters here and the
                // card is chosen as a gift of points.
                PinochleCard* counter = MinimalCounterAbove(ledSuit, 3);
                if (counter && !pinochle_ai_play::IsAce(counter)) return counter;
                if (counter && (!IsSafeToLead(ledSuit) || CountSuitInAllHands(ledSuit) < 7)) return counter;
            }
        } else {
            // Overtaking the partner costs nothing, because the trick stays with the side. A
            // counter that cannot overtake is thrown under his card instead.
            if (PinochleCard* counter = MinimalCounterAbove(ledSuit, winning->GetPower())) return counter;
            if (PinochleCard* cheapest = MinimalCardAbove(ledSuit, winning->GetPower())) return cheapest;
            PinochleCard* counter = MinimalCounterAbove(ledSuit, 3);
            if (mayThrow(counter)) return counter;
        }
        return Lowest(ledSuit);
    }
    if (ledSuitCount > 0) return Lowest(ledSuit);
    if (trumpCount > 0) {
        // Beats the winning trump even if it is the partner's. If no trump has been played, the
        // lowest one already wins.
        if (winning && winning->suit == trump)
            if (PinochleCard* cheapest = MinimalCardAbove(trump, winning->GetPower())) return cheapest;
        return Lowest(trump);
    }
    if (partnerWinning) {
        PinochleCard* counter = MinimalCounterAbove(NOSUIT, 3);
        if (mayThrow(counter)) return counter;
    }
    return Lowest();
}

// The four-handed game: every other player is an opponent.

PinochleCard* PinochleAI::FourHandExpertLead() const {
    const int others[3] = {(m_nMe + 1) % 4, (m_nMe + 2) % 4, (m_nMe + 3) % 4};
    PinochleCard* topTrump = hand->GetHighestCard(trump);
    if (topTrump && IsBoss(topTrump)) {
        for (int p : others)
            if (!IsLikelyVoid(p, trump)) return topTrump;
    }
    const int* order = RandomSuitOrder();
    for (int j = 0; j < 4; ++j) {
        const int suit = order[j];
        if (suit == trump) continue;
        PinochleCard* top = hand->GetHighestCard(suit);
        if (!top || !IsBoss(top)) continue;
        bool safe = true;
        // A player is a threat if he may hold trumps and is likely void in the suit. One such
        // player among the three rules the suit out.
        for (int p : others) safe = safe && (IsLikelyVoid(p, trump) || !IsLikelyVoid(p, suit));
        if (safe) return top;
    }
    if (PinochleCard* card = LowestNonTrump()) return card;
    return Lowest();
}

PinochleCard* PinochleAI::FourHandExpertSecond() const {
    const int next = (m_nMe + 1) % 4;
    const int across = (m_nMe + 2) % 4;
    bool unsafe = false;
    // Both players still to come are checked; the leader has already played and can do no more
    // harm.
    for (int p : {next, across}) unsafe = unsafe || (!IsLikelyVoid(p, trump) && IsLikelyVoid(p, ledSuit));
    if (ledSuitCount > 0) {
        if (PinochleCard* cheapest = MinimalCardAbove(ledSuit, m_pGame->GetHighestPlayedInSuit(ledSuit))) {
            PinochleCard* top = hand->GetHighestCard(ledSuit);
            if (!top) PINOCHLE_AI_PLAY_ASSERT("card");
            if (!unsafe && IsBoss(top)) return top;
            return cheapest;
        }
        return Lowest(ledSuit);
    }
    if (trumpCount > 0) {
        if (unsafe) {
            PinochleCard* top = hand->GetHighestCard(trump);
            if (!top) PINOCHLE_AI_PLAY_ASSERT("card");
            if (IsBoss(top)) return top;
        }
        return Lowest(trump);
    }
    return Lowest();
}

// One player is left, so the danger is judged from him alone. Unlike the second seat, this one may
// find the trick already trumped, and then following suit cannot win and a trump has to beat the
// one on the table.
PinochleCard* PinochleAI::FourHandExpertThird() const {
    const int next = (m_nMe + 1) % 4;
    const bool trumped = m_pGame->IsTrickTrumped();
    const bool nextUnsafe = !IsLikelyVoid(next, trump) && IsLikelyVoid(next, ledSuit);
    if (ledSuitCount > 0) {
        PinochleCard* cheapest = MinimalCardAbove(ledSuit, m_pGame->GetHighestPlayedInSuit(ledSuit));
        if (!trumped && cheapest) {
            PinochleCard* top = hand->GetHighestCard(ledSuit);
            if (!top) PINOCHLE_AI_PLAY_ASSERT("card");
            if (IsBoss(top) && (IsLikelyVoid(next, trump) || !IsLikelyVoid(next, ledSuit))) return top;
            return cheapest;
        }
        return Lowest(ledSuit);
    }
    if (trumpCount > 0) {
        PinochleCard* top = hand->GetHighestCard(trump);
        // Stays null while no trump has been played on the lead, since any trump then wins and the
        // choice is just between the lowest and the best.
        PinochleCard* cheapest =
            trumped ? MinimalCardAbove(trump, m_pGame->GetHighestPlayedInSuit(trump)) : nullptr;
        if (cheapest) {
            if (!top) PINOCHLE_AI_PLAY_ASSERT("card");
            if (nextUnsafe && IsBoss(top)) return top;
            return cheapest;
        }
        if (nextUnsafe && IsBoss(top)) return top;
        return Lowest(trump);
    }
    return Lowest();
}

// Serves the third seat at skill 2 and the last seat at skills 2 and 3. It takes the trick as
// cheaply as it can and otherwise gives up its lowest card, without regard to who may play
// afterwards.
PinochleCard* PinochleAI::FourHandIntermediateLate() const {
    if (ledSuitCount > 0) {
        PinochleCard* cheapest = MinimalCardAbove(ledSuit, m_pGame->GetHighestPlayedInSuit(ledSuit));
        if (!m_pGame->IsTrickTrumped() && cheapest) return cheapest;
        return Lowest(ledSuit);
    }
    if (trumpCount > 0) {
        if (m_pGame->IsTrickTrumped())
            if (PinochleCard* cheapest = MinimalCardAbove(trump, m_pGame->GetHighestPlayedInSuit(trump)))
                return cheapest;
        return Lowest(trump);
    }
    return Lowest();
}

#undef PINOCHLE_AI_PLAY_ASSERT
