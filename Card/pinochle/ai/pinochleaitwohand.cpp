// The computer player's card in two-handed play: in the stock phase it keeps the cards of its
// melds, made and still possible, and gives the others away; in the end phase it reads the
// opponent's hand from what is left of the pack.
#include "Card/pinochle/ai/pinochleai.h"
#include "kivlib/platform/kivassert.h"

// Picks one card for the computer in a two-player hand, by skill level and phase.
// ChooseTwoHandCard sends tricks 1 to 12 to the stock methods and later tricks to the end-phase
// methods, with separate paths for leading and following. The stock methods set keepForMeld on the
// hand's own cards, search among the unmarked ones and clear the marks before returning. The
// end-phase methods use no marks: they subtract m_mine from m_inHands to learn what the opponent
// holds, and lead or follow on that.
#define PINOCHLE_AI_TWO_ASSERT(text) Assert(text, "pinochleai", __LINE__)

namespace pinochle_ai_two {

// The order matters: MarkMeldKeepers uses the index into this table both as an offset from
// mtAcesAround and as the index into kAroundValues.
constexpr int kAroundRanks[] = {ACEHIGH, KING, QUEEN, JACK};
constexpr int kRunRanks[] = {ACEHIGH, TEN, KING, QUEEN, JACK};

// Accepts null so that a card lookup can be passed in directly, even when it finds nothing.
void Keep(PinochleCard* card) {
    if (card) card->keepForMeld = true;
}

// A card by suit and power, for the end phase.
struct Seen {
    int suit = 0;
    int power = 0;
};

bool Beats(Seen card, Seen led, int trump) {
    return PinochleAI::Beats(card.suit, card.power, led.suit, led.power, trump);
}

}  // namespace pinochle_ai_two

PinochleCard* PinochleAI::ChooseTwoHandCard(PinochleGame& game, int player, int position) {
    PinochlePlayer& p = *game.GetPlayer(player);
    const bool stock = game.trickNumber <= 12;
    // The follow methods read ledSuitCount and trumpCount, so the suits are counted before any of
    // them runs. A leader has no led suit to count.
    if (position == 1) CountSuits(game);
    if (skill <= 1) {
        if (stock) return Lowest();
        if (position == 0) return Highest();
        if (ledSuitCount > 0) return Highest(ledSuit);
        return trumpCount > 0 ? Lowest(trump) : Lowest();
    }
    if (skill == 2) {
        if (stock) return position == 0 ? TwoHandIntermediateLead(p) : TwoHandIntermediateFollow(p);
        return position == 0 ? Highest() : TwoHandEndFollow();
    }
    if (stock) return position == 0 ? TwoHandExpertLead(p) : TwoHandExpertFollow(p);
    return position == 0 ? TwoHandExpertEndLead() : TwoHandEndFollow();
}

// Tells whether a card played second takes the trick from the led card. Equal powers return false,
// so of two identical cards the one led wins. Two trumps pass the first two tests and are compared
// by power like any other suit.
bool PinochleAI::Beats(int suit, int power, int ledSuit, int ledPower, int trump) {
    if (ledSuit == trump && suit != trump) return false;
    if (suit == trump && ledSuit != trump) return true;
    if (suit != ledSuit) return false;
    return power > ledPower;
}

// Keepers.

void PinochleAI::ClearKeepers() const {
    for (int i = 0; i < hand->Size(); ++i) hand->CardAt(i)->keepForMeld = false;
}

// Marks the cards of every meld that can be made now and returns the value of the first one found,
// not a total or the best. With a royal marriage and aces around, v stays 40. The callers here
// just ask whether it is zero. Marks are added and none removed, so each caller must run
// ClearKeepers once it has chosen.
int PinochleAI::MarkMeldKeepers(PinochlePlayer& player) {
    using pinochle_ai_two::Keep;
    // The whole hand stays selected while the CanMeld questions are asked, and is deselected again
    // before returning.
    player.SelectAllCards(true);
    const int t = trump;
    int v = 0;
    if (player.CanMeldRun()) {
        for (int rank : pinochle_ai_two::kRunRanks) Keep(hand->HasCard(rank, t, PIN_SUITMELD));
        v = 150;
    } else if (hand->HasCard(ACEHIGH, t, PIN_SUITMELD) && hand->HasCard(TEN, t, PIN_SUITMELD) &&
               hand->FindCard(KING, t) && hand->FindCard(QUEEN, t) && hand->HasCard(JACK, t, PIN_SUITMELD)) {
        Keep(hand->HasCard(ACEHIGH, t, PIN_SUITMELD));
        Keep(hand->HasCard(TEN, t, PIN_SUITMELD));
        Keep(hand->FindCard(KING, t));
        Keep(hand->FindCard(QUEEN, t));
        Keep(hand->HasCard(JACK, t, PIN_SUITMELD));
        v = 110;
    }
    if (player.CanMeldRoyalMarriage()) {
        Keep(hand->HasCard(KING, t, PIN_SUITMELD));
        Keep(hand->HasCard(QUEEN, t, PIN_SUITMELD));
        if (v == 0) v = 40;
    }
    static const int kAroundValues[] = {100, 80, 60, 40};
    for (int i = 0; i < 4; ++i) {
        const int rank = pinochle_ai_two::kAroundRanks[i];
        const int type = mtAcesAround + i;
        if (!player.CanMeld(type, NOSUIT)) continue;
        for (int suit = CLUBS; suit <= SPADES; ++suit) Keep(hand->HasCard(rank, suit, PIN_AROUND));
        if (v == 0) v = kAroundValues[i];
    }
    if (player.CanMeldPinochle()) {
        Keep(hand->HasCard(QUEEN, SPADES, PIN_SPECIAL));
        Keep(hand->HasCard(JACK, DIAMONDS, PIN_SPECIAL));
        if (v == 0) v = 40;
    }
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        // The trump marriage was handled above as the royal marriage, so it is skipped here.
        if (suit == t || !player.CanMeldMarriage(suit)) continue;
        Keep(hand->HasCard(KING, suit, PIN_SUITMELD));
        Keep(hand->HasCard(QUEEN, suit, PIN_SUITMELD));
        if (v == 0) v = 20;
    }
    if (hand->HasCard(NINE, t, PIN_SPECIAL)) {
        // Walks the hand instead of using the single card found, because the pack has two nines of
        // trump and both may be unused.
        for (int i = 0; i < hand->Size(); ++i) {
            PinochleCard* card = hand->CardAt(i);
            if (card->rank == NINE && card->suit == t && !card->IsUsedInClass(PIN_SPECIAL))
                card->keepForMeld = true;
        }
        if (v == 0) v = 10;
    }
    player.SelectAllCards(false);
    return v;
}

// An optimistic test: one copy still unseen is enough, even though it may sit in the opponent's
// hand and never arrive. The hand is searched by rank but Unseen takes a power, hence the
// conversion.
bool PinochleAI::CardCounts(int rank, int suit, int meldClass) const {
    return hand->HasCard(rank, suit, meldClass) || Unseen(PinochleRankPower(rank), suit) > 0;
}

bool PinochleAI::PinochleStillPossible() const {
    return CardCounts(JACK, DIAMONDS, PIN_SPECIAL) && CardCounts(QUEEN, SPADES, PIN_SPECIAL);
}

bool PinochleAI::RunStillPossible() const {
    if (!CardCounts(JACK, trump, PIN_SUITMELD)) return false;
    for (int rank : {TEN, QUEEN, KING, ACEHIGH})
        if (!CardCounts(rank, trump, PIN_SUITMELD)) return false;
    return true;
}

bool PinochleAI::AroundStillPossible(int rank) const {
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (!CardCounts(rank, suit, PIN_AROUND)) return false;
    return true;
}

bool PinochleAI::MarriageStillPossible(int suit) const {
    return CardCounts(QUEEN, suit, PIN_SUITMELD) && CardCounts(KING, suit, PIN_SUITMELD);
}

// Adds marks for melds that could still be completed. It must follow MarkMeldKeepers, because the
// test for a spare card below counts cards without a mark.
void PinochleAI::MarkFutureKeepers(PinochlePlayer& player) {
    using pinochle_ai_two::Keep;
    player.SelectAllCards(true);
    if (PinochleStillPossible()) {
        Keep(hand->HasCard(QUEEN, SPADES, PIN_SPECIAL));
        Keep(hand->HasCard(JACK, DIAMONDS, PIN_SPECIAL));
    }
    if (RunStillPossible()) {
        for (int i = 0; i < hand->Size(); ++i) {
            PinochleCard* card = hand->CardAt(i);
            // Nines are left out because they are no part of a run. Both copies of a higher trump
            // are marked if neither is used in a suit meld.
            if (card->suit == trump && card->rank >= TEN && !card->IsUsedInClass(PIN_SUITMELD))
                card->keepForMeld = true;
        }
    }
    // Queens, kings and aces are held back for future melds just when some nine, ten or jack is
    // still unmarked and can be thrown instead. Pinochle and run cards were marked first, so a ten
    // of trump held for a run does not count as spare.
    bool spare = false;
    for (int suit = CLUBS; suit <= SPADES && !spare; ++suit)
        for (int rank : {NINE, TEN, JACK}) {
            const PinochleCard* card = hand->FindCard(rank, suit);
            if (card && !card->keepForMeld) spare = true;
        }
    if (spare) {
        for (int rank : {QUEEN, KING, ACEHIGH}) {
            if (!AroundStillPossible(rank)) continue;
            for (int suit = CLUBS; suit <= SPADES; ++suit) Keep(hand->HasCard(rank, suit, PIN_AROUND));
        }
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            if (!MarriageStillPossible(suit)) continue;
            Keep(hand->HasCard(KING, suit, PIN_SUITMELD));
            Keep(hand->HasCard(QUEEN, suit, PIN_SUITMELD));
        }
    }
    player.SelectAllCards(false);
}

// The stock phase.

PinochleCard* PinochleAI::TwoHandIntermediateLead(PinochlePlayer& player) {
    MarkMeldKeepers(player);
    PinochleCard* card = LowestUnkept(NOSUIT);
    ClearKeepers();
    // If every card is marked, a meld card has to go.
    return card ? card : Lowest();
}

// Tries the cheapest unmarked card that beats the lead in its suit, then the lowest unmarked
// trump. The leader's card must already be on the table, since its power is read.
PinochleCard* PinochleAI::TwoHandIntermediateFollow(PinochlePlayer& player) {
    MarkMeldKeepers(player);
    const PinochleCard* led = m_pGame->GetPlayer(m_pGame->leader)->cardPlayed;
    PinochleCard* card = nullptr;
    if (ledSuitCount > 0) {
        card = MinimalUnkeptAbove(ledSuit, led->GetPower());
        if (!card && trumpCount > 0) card = LowestUnkept(trump);
    } else {
        card = LowestUnkept(trumpCount > 0 ? trump : NOSUIT);
    }
    ClearKeepers();
    return card ? card : Lowest();
}

PinochleCard* PinochleAI::TwoHandExpertLead(PinochlePlayer& player) {
    const int v = MarkMeldKeepers(player);
    const int trick = m_pGame->trickNumber;
    PinochleCard* card = nullptr;
    // Trick 12 is the last of the stock phase. The top trump is spent to win it just when it is a
    // boss, is not part of a meld and there is a meld to declare (v > 0). The marks are read
    // before they are cleared.
    if (trick == 12) {
        PinochleCard* top = hand->GetHighestCard(trump);
        card = top && !top->keepForMeld && IsBoss(top) && v > 0 ? top : Lowest();
        ClearKeepers();
        return card;
    }
    // From trick 9 on, hopes of new melds are dropped and just the cards of melds already possible
    // are held.
    if (trick < 9) MarkFutureKeepers(player);
    card = LowestUnkeptOfLongestSuit();
    // The longest suit is passed over if its card is a trump with no meld to win for, or has power
    // 4 to 6. If no unmarked plain card exists, the next line can still bring that card back.
    if (!card || (card->suit == trump && v == 0) || card->GetPower() > 3) card = LowestUnkeptNonTrump();
    if (!card) card = LowestUnkept(NOSUIT);
    ClearKeepers();
    return card ? card : Lowest();
}

PinochleCard* PinochleAI::TwoHandExpertFollow(PinochlePlayer& player) {
    const PinochleCard* led = m_pGame->GetPlayer(m_pGame->leader)->cardPlayed;
    const int trick = m_pGame->trickNumber;
    const int v = MarkMeldKeepers(player);
    if (trick < 9) MarkFutureKeepers(player);
    PinochleCard* card = nullptr;
    bool decided = false;
    // With nothing to declare and a lead of power 1 to 3, the trick is not worth much: take it
    // with a cheap plain card below the ace, or throw a plain card of power 1 or 2. If neither
    // exists, the general rules below decide.
    if (v == 0 && led->GetPower() < 4 && trick != 12) {
        PinochleCard* c = MinimalUnkeptAbove(ledSuit, led->GetPower());
        if (c && c->suit != trump && c->rank != ACEHIGH) {
            card = c;
            decided = true;
        } else {
            PinochleCard* low = LowestUnkeptNonTrump();
            if (low && low->GetPower() < 3) {
                card = low;
                decided = true;
            }
        }
    }
    if (!decided) {
        if (ledSuitCount > 0) {
            card = MinimalUnkeptAbove(ledSuit, led->GetPower());
            if (!card && ledSuit != trump && trumpCount > 0) card = LowestUnkept(trump);
            // On the last stock trick even a marked card may be used to win.
            if (!card && trick == 12) card = MinimalCardAbove(ledSuit, led->GetPower());
            // An ace is saved before trick 12 if there is no meld to win for, or if it is a trump.
            // With v at 40, a plain ace may still take the trick.
            if (card && card->rank == ACEHIGH && trick != 12 && (v == 0 || card->suit == trump))
                card = LowestUnkeptNonTrump();
        } else if (trumpCount > 0) {
            // Trumping goes ahead just for a lead of power 5 or 6 with a meld in hand; a trump ace
            // also needs trick 12. With v at 40, a low trump takes a lead of power 5 but not one
            // of power 3.
            card = LowestUnkept(trump);
            if (card && card->rank == ACEHIGH && (trick != 12 || v == 0))
                card = LowestUnkeptNonTrump();
            else if (card && (led->GetPower() < 5 || v == 0))
                card = LowestUnkeptNonTrump();
            if (!card) card = LowestUnkept(NOSUIT);
        } else {
            card = LowestUnkept(NOSUIT);
        }
    }
    // Clearing comes before the fallbacks on purpose: with no marks left, the same searches now
    // offer meld cards too, plain suits before trumps.
    ClearKeepers();
    if (card) return card;
    if ((card = LowestUnkeptNonTrump()) != nullptr) return card;
    if ((card = LowestUnkept(NOSUIT)) != nullptr) return card;
    return Lowest();
}

// The end phase: the opponent's hand is what the pack holds beyond mine.

int PinochleAI::OpponentCount(int suit) const {
    int n = 0;
    for (int power = 1; power <= 6; ++power) n += m_inHands[suit][power] - m_mine[suit][power];
    return n;
}

// Returns 0 for a void suit, which is below every real power, so callers can compare without a
// special case.
int PinochleAI::OpponentHighest(int suit) const {
    for (int power = 6; power >= 1; --power)
        if (m_inHands[suit][power] - m_mine[suit][power] > 0) return power;
    return 0;
}

// Judges a card as a lead. An equal card in the other hand does no harm, because the led one wins
// ties. If the opponent has the suit he must follow and cannot trump; if he is void, a plain card
// wins just when he has no trumps either.
bool PinochleAI::IsSureWinner(int suit, int power) const {
    if (OpponentHighest(suit) > power) return false;
    if (OpponentCount(suit) > 0) return true;
    return suit == trump || OpponentCount(trump) == 0;
}

bool PinochleAI::OpponentHoldsBetter(int suit) const {
    if (OpponentCount(suit) > 0) {
        const PinochleCard* mine = hand->GetHighestCard(suit);
        return !mine || OpponentHighest(suit) > mine->GetPower();
    }
    // When the opponent is void in the suit, the question becomes who has more trumps.
    return OpponentCount(trump) > CountMine(trump);
}

// Finds a discard from suits whose top card would not surely win if led, so suits with a sure
// winner stay whole. Returns null if no such suit is held.
PinochleCard* PinochleAI::LowestLosingLead() const {
    PinochleCard* best = nullptr;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const PinochleCard* top = hand->GetHighestCard(suit);
        if (!top || IsSureWinner(suit, top->GetPower())) continue;
        PinochleCard* low = hand->GetLowestCard(suit);
        if (low && (!best || low->GetPower() < best->GetPower())) best = low;
    }
    return best;
}

// Looks for the lead that lets the card kept back win the final trick, trying each of the two
// cards in turn. Null means no such lead was found, or both cards win anyway, and the general lead
// rules take over. The hand must hold exactly two cards.
PinochleCard* PinochleAI::TwoCardEndgame() const {
    using pinochle_ai_two::Beats;
    using pinochle_ai_two::Seen;
    PinochleCard* a = hand->CardAt(0);
    PinochleCard* b = hand->CardAt(1);
    Seen theirs[2];
    int n = 0;
    // Turns the counts back into cards; a pair of identical cards gives two entries. The test on n
    // keeps the writes inside the array.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        for (int power = 1; power <= 6; ++power)
            for (int k = m_inHands[suit][power] - m_mine[suit][power]; k > 0 && n < 2; --k)
                theirs[n++] = {suit, power};
    if (!a || !b || n < 2) {
        PINOCHLE_AI_TWO_ASSERT("cardOne && cardTwo && opponentCardOne && opponentCardTwo");
        return nullptr;
    }
    if (IsSureWinner(a->suit, a->GetPower()) && IsSureWinner(b->suit, b->GetPower())) return nullptr;
    const Seen x = theirs[0];
    const Seen y = theirs[1];
    for (int pass = 0; pass < 2; ++pass) {
        PinochleCard* lead = pass == 0 ? a : b;
        const Seen kept = pass == 0 ? Seen{b->suit, b->GetPower()} : Seen{a->suit, a->GetPower()};
        const bool xFollows = x.suit == lead->suit;
        const bool yFollows = y.suit == lead->suit;
        if (xFollows != yFollows) {
            if (Beats(kept, xFollows ? y : x, trump)) return lead;
        } else if (xFollows) {
            // He may follow with either card, so the kept one must beat both.
            if (!IsSureWinner(lead->suit, lead->GetPower()) && Beats(kept, x, trump) && Beats(kept, y, trump))
                return lead;
        } else {
            // With neither card following, a single trump must be played and leaves the other card
            // behind. With two trumps either may remain, so both must be beaten. With none, this
            // lead forces nothing.
            const bool xTrump = x.suit == trump;
            const bool yTrump = y.suit == trump;
            if (xTrump != yTrump && Beats(kept, xTrump ? y : x, trump)) return lead;
            if (xTrump && yTrump && Beats(kept, x, trump) && Beats(kept, y, trump)) return lead;
        }
    }
    return nullptr;
}

PinochleCard* PinochleAI::TwoHandExpertEndLead() const {
    if (hand->Size() == 2)
        if (PinochleCard* card = TwoCardEndgame()) return card;
    const bool theyTrump = OpponentCount(trump) > 0;
    // Sure trump winners go first, drawing the opponent's trumps before plain winners are led.
    if (theyTrump) {
        PinochleCard* top = hand->GetHighestCard(trump);
        if (top && IsSureWinner(trump, top->GetPower())) return top;
    }
    const int* order = RandomSuitOrder();
    for (int j = 0; j < 4; ++j) {
        const int suit = order[j];
        if (suit == trump) continue;
        PinochleCard* top = hand->GetHighestCard(suit);
        if (top && IsSureWinner(suit, top->GetPower())) return top;
    }
    if (theyTrump) {
        order = RandomSuitOrder();
        PinochleCard* best = nullptr;
        for (int j = 0; j < 4; ++j) {
            const int suit = order[j];
            // Leads low into a suit he is void in, to make him spend a trump. Trump itself drops
            // out here because he is known to hold some. Power 6 cards are held back.
            if (OpponentCount(suit) > 0) continue;
            PinochleCard* low = hand->GetLowestCard(suit);
            if (low && low->GetPower() < 6 && (!best || low->GetPower() < best->GetPower())) best = low;
        }
        if (best) return best;
    } else {
        order = RandomSuitOrder();
        for (int j = 0; j < 4; ++j) {
            const int suit = order[j];
            if (suit == trump || OpponentCount(suit) > 0) continue;
            if (PinochleCard* low = hand->GetLowestCard(suit)) return low;
        }
    }
    if (PinochleCard* card = LowestNonTrump()) return card;
    PinochleCard* card = Lowest();
    if (!card) PINOCHLE_AI_TWO_ASSERT("card");
    return card;
}

// Wins if it can. If the opponent still has a better card in the suit, my highest is used now,
// since it would fall later; otherwise the cheapest winner will do. Holding powers 3 and 5 against
// a lead of 2, it plays 5 if he has a 6 left, but 3 if his best is 4.
PinochleCard* PinochleAI::TwoHandEndFollow() const {
    const PinochleCard* led = m_pGame->GetPlayer(m_pGame->leader)->cardPlayed;
    if (ledSuitCount > 0) {
        if (PinochleCard* cheapest = MinimalCardAbove(ledSuit, led->GetPower()))
            return OpponentHoldsBetter(ledSuit) ? hand->GetHighestCard(ledSuit) : cheapest;
        return Lowest(ledSuit);
    }
    // Void in the led suit, a trump has to be played, and the same choice between highest and
    // lowest applies.
    if (trumpCount > 0) return OpponentHoldsBetter(trump) ? Highest(trump) : Lowest(trump);
    if (PinochleCard* card = LowestLosingLead()) return card;
    return Lowest();
}

#undef PINOCHLE_AI_TWO_ASSERT
