// The computer player's knowledge of the table, its card pickers, the bid and trump, and the
// meld finder.
#include "Card/pinochle/ai/pinochleai.h"

#include <cstring>

#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"

#define PINOCHLE_AI_ASSERT(text) Assert(text, "pinochleai", __LINE__)

// clang-format off
const int PinochleAI::kSuitOrders[24][4] = {
    {4, 1, 2, 3}, {4, 2, 1, 3}, {4, 2, 3, 1}, {4, 1, 3, 2}, {4, 3, 1, 2}, {4, 3, 2, 1},
    {1, 4, 2, 3}, {1, 2, 4, 3}, {1, 2, 3, 4}, {1, 4, 3, 2}, {1, 3, 4, 2}, {1, 3, 2, 4},
    {2, 1, 4, 3}, {2, 4, 1, 3}, {2, 4, 3, 1}, {2, 1, 3, 4}, {2, 3, 1, 4}, {2, 3, 4, 1},
    {3, 1, 2, 4}, {3, 2, 1, 4}, {3, 2, 4, 1}, {3, 1, 4, 2}, {3, 4, 1, 2}, {3, 4, 2, 1},
};
// clang-format on

int PinochleRankPower(int rank) {
    // The ten ranks between king and ace, as Pinochle orders it. Powers 1 to 6 index the count
    // tables, and 0 marks a rank outside the pack. Powers above 3, the king, ten and ace, are the
    // counters the pickers ask about.
    switch (rank) {
        case ACEHIGH:
            return 6;
        case TEN:
            return 5;
        case KING:
            return 4;
        case QUEEN:
            return 3;
        case JACK:
            return 2;
        case NINE:
            return 1;
        default:
            return 0;
    }
}

int PinochlePowerRank(int power) {
    // The inverse of PinochleRankPower, with the power as index; place 0 is a filler.
    static const int kRanks[7] = {0, NINE, JACK, QUEEN, KING, TEN, ACEHIGH};
    return power >= 1 && power <= 6 ? kRanks[power] : 0;
}

namespace pinochle_ai {

bool ValidSuit(int suit) {
    return suit >= CLUBS && suit <= SPADES;
}

// Adds or, with add -1, takes away one copy. A card of unknown suit or rank is skipped, which
// keeps the indexes inside the table.
void CountCard(int8_t (&counts)[5][7], const PinochleCard* card, int add) {
    const int power = PinochleRankPower(card->rank);
    if (ValidSuit(card->suit) && power > 0)
        counts[card->suit][power] = static_cast<int8_t>(counts[card->suit][power] + add);
}

}  // namespace pinochle_ai

namespace pinochle_ai {

// Adapts the generator to the plain function and context pair that SetDraw takes.
int DrawFromRandom(void* context, int limit) {
    return static_cast<int>(static_cast<Random*>(context)->GetRandom(static_cast<uint32_t>(limit)));
}

}  // namespace pinochle_ai

void PinochleAI::SetRandom(Random* random) {
    SetDraw(random ? &pinochle_ai::DrawFromRandom : nullptr, random);
}

// Knowledge.

void PinochleAI::Observe(const PinochleGame& game, int me) {
    // Rebuilds everything the questions below are answered from, so it has to run again whenever
    // hands or the trick change. The unplayed cards are the whole pack less the trick pile, the
    // cards played from hands and a turned-up card still on the table. Beside them it counts the
    // player's own cards, the melded cards each hand shows, and how many cards each hand keeps
    // hidden.
    m_pGame = &game;
    m_nMe = me;
    hand = game.GetPlayer(me)->hand;
    trump = game.trumpSuit;
    std::memset(m_mine, 0, sizeof m_mine);
    std::memset(m_shown, 0, sizeof m_shown);
    std::memset(m_hidden, 0, sizeof m_hidden);
    // The pack's counts stay while it holds the same cards.
    const int packSize = game.deck->Size();
    // The counts are reused only if the deck object, its size and the card setup counter are all
    // unchanged, since the same deck can be set up again with other cards.
    if (game.deck != m_pPackCounted || packSize != m_nPackSize ||
        PinochleCard::GetSetupCount() != m_nPackSetups) {
        std::memset(m_pack, 0, sizeof m_pack);
        for (int i = 0; i < packSize; ++i) pinochle_ai::CountCard(m_pack, game.deck->CardAt(i), 1);
        m_pPackCounted = game.deck;
        m_nPackSize = packSize;
        m_nPackSetups = PinochleCard::GetSetupCount();
    }
    // The subtractions work on a copy, so the cached pack counts stay whole for the next call.
    std::memcpy(m_inHands, m_pack, sizeof m_inHands);
    for (int i = 0; i < game.trickPile->Size(); ++i)
        pinochle_ai::CountCard(m_inHands, game.trickPile->CardAt(i), -1);
    const PinochleCard* up = game.trumpCard;
    bool upInPlay = false;
    const int players = game.GetNumberOfPlayers();
    for (int p = 0; p < players; ++p) {
        const PinochlePlayer* player = game.GetPlayer(p);
        const PinochleCard* played = player->cardPlayed;
        // A played card that is still found in the hand counts as held and is not taken off yet.
        if (played && player->hand->IndexOf(played) < 0) {
            pinochle_ai::CountCard(m_inHands, played, -1);
            // Remembers that the turned-up card was already taken off as a played card, so that it
            // is not subtracted a second time below.
            upInPlay = upInPlay || played == up;
        }
        int shown = 0;
        for (int i = 0; i < player->hand->Size(); ++i) {
            const PinochleCard* card = player->hand->CardAt(i);
            // A card with a meld group has been laid open, so its place is known to everyone at
            // the table.
            if (card->meldGroup > 0) {
                pinochle_ai::CountCard(m_shown[p], card, 1);
                ++shown;
            }
        }
        m_hidden[p] = static_cast<int8_t>(player->hand->Size() - shown);
    }
    // The turned-up card lies face up on the table until a hand takes it.
    if (up && !up->owner && !upInPlay && game.trickPile->IndexOf(up) < 0)
        pinochle_ai::CountCard(m_inHands, up, -1);
    for (int i = 0; i < hand->Size(); ++i) pinochle_ai::CountCard(m_mine, hand->CardAt(i), 1);
}

int PinochleAI::CountMine(int suit) const {
    int n = 0;
    for (int power = 1; power <= 6; ++power) n += m_mine[suit][power];
    return n;
}

int PinochleAI::CountSuitInAllHands(int suit) const {
    if (!pinochle_ai::ValidSuit(suit)) return 0;
    int n = 0;
    for (int power = 1; power <= 6; ++power) n += m_inHands[suit][power];
    return n;
}

int PinochleAI::CountMeldedOfSuit(int p, int suit) const {
    if (p < 0 || p > 3 || !pinochle_ai::ValidSuit(suit)) return 0;
    int n = 0;
    for (int power = 1; power <= 6; ++power) n += m_shown[p][suit][power];
    return n;
}

// Gives a power from 6 down to 1, or 0 when no card of the suit is left. The player's own cards
// are included.
int PinochleAI::HighestOutstanding(int suit) const {
    if (!pinochle_ai::ValidSuit(suit)) return 0;
    for (int power = 6; power >= 1; --power)
        if (m_inHands[suit][power] > 0) return power;
    return 0;
}

// The pack holds equal copies, so this means no outstanding card of the suit is higher, not that
// the card is the only one of its power. Trumps are not considered.
bool PinochleAI::IsBoss(const PinochleCard* card) const {
    return card && card->GetPower() == HighestOutstanding(card->suit);
}

// Looks only at seats 0 and 1. What remains are copies the player neither holds nor sees in the
// other seat's meld.
int PinochleAI::Unseen(int power, int suit) const {
    const int other = m_nMe == 0 ? 1 : 0;
    return m_inHands[suit][power] - m_mine[suit][power] - m_shown[other][suit][power];
}

// Answers certain cases first and then guesses from hidden card counts. It needs four players and
// a p other than the observing player, because f and g must be the two remaining seats.
bool PinochleAI::IsLikelyVoid(int p, int suit) const {
    const PinochlePlayer* player = m_pGame->GetPlayer(p);
    if (!player || !pinochle_ai::ValidSuit(suit)) return false;
    if (player->voidInSuit[suit]) return true;
    // A melded card of the suit still in the hand proves the player is not void.
    if (CountMeldedOfSuit(p, suit) > 0) return false;
    int f = -1;
    int g = -1;
    for (int i = 0; i < m_pGame->GetNumberOfPlayers(); ++i) {
        if (i == p || i == m_nMe) continue;
        if (f < 0)
            f = i;
        else
            g = i;
    }
    if (g < 0) {
        PINOCHLE_AI_ASSERT("anotherPlayerIndexTwo != -1");
        return false;
    }
    const int mine = CountMine(suit);
    const int total = CountSuitInAllHands(suit);
    const PinochlePlayer* fp = m_pGame->GetPlayer(f);
    const PinochlePlayer* gp = m_pGame->GetPlayer(g);
    // Cards of the suit are still out and neither other seat can have them, so p must hold them.
    if (mine < total && fp->voidInSuit[suit] && gp->voidInSuit[suit]) return false;
    // k counts the cards of the suit whose place is known to be outside p's hand. If that is the
    // whole total, nothing is left for p.
    const int k = mine + CountMeldedOfSuit(f, suit) + CountMeldedOfSuit(g, suit);
    if (k == total) return true;
    const double hp = m_hidden[p];
    const double hf = m_hidden[f];
    const double hg = m_hidden[g];
    // One card is missing: p is taken as void if it hides fewer cards than the other two together.
    if (k + 1 == total) return hp < hf + hg;
    // l is the share of hidden cards that lie outside p's hand, leaving out a seat known to be
    // void. It stands for the chance that one missing card is not with p.
    double l = 0;
    if (fp->voidInSuit[suit])
        l = hg + hp > 0 ? hg / (hg + hp) : 0;
    else if (gp->voidInSuit[suit])
        l = hf + hp > 0 ? hf / (hf + hp) : 0;
    else
        l = hf + hg + hp > 0 ? (hf + hg) / (hf + hg + hp) : 0;
    // Each missing card multiplies the chance once more. With 4 cards hidden at p and 6 at each
    // other seat, l is 12 / 16 = 0.75: two missing cards give 0.5625 and count as void, three give
    // about 0.42 and do not.
    if (k + 2 == total) return l * l >= 0.5;
    if (k + 3 == total) return l * l * l >= 0.5;
    if (k + 4 == total) return l * l * l * l >= 0.5;
    return false;
}

// Finds the highest power p could hold in the suit, or -1 when p is likely void. Like IsLikelyVoid
// it needs two other seats besides p and the observer.
int PinochleAI::HighestPossible(int p, int suit) const {
    if (IsLikelyVoid(p, suit)) return -1;
    int f = -1;
    int g = -1;
    for (int i = 0; i < m_pGame->GetNumberOfPlayers(); ++i) {
        if (i == p || i == m_nMe) continue;
        if (f < 0)
            f = i;
        else
            g = i;
    }
    if (g < 0) {
        PINOCHLE_AI_ASSERT("anotherPlayerIndexTwo != -1");
        return -1;
    }
    int n = HighestOutstanding(suit);
    if (n == 0) n = 6;
    while (n > 0 && m_inHands[suit][n] == m_shown[f][suit][n] + m_shown[g][suit][n] + m_mine[suit][n]) --n;
    // The walk down passes powers whose copies are all in view elsewhere: with two aces left, one
    // mine and one shown by f, it moves on to the ten. The ceiling recorded for the player may
    // then lower the result further.
    const int held = m_pGame->GetPlayer(p)->highestHeld[suit];
    return n < held ? n : held;
}

// Seats count round the table, so + 1 and + 3 are the opponents and + 2 the partner. The last test
// holds when the player's cards and the partner's shown ones make up the whole suit.
bool PinochleAI::OpponentsOutOf(int suit) const {
    const int next = (m_nMe + 1) % 4;
    const int prev = (m_nMe + 3) % 4;
    const int partner = (m_nMe + 2) % 4;
    if (IsLikelyVoid(next, suit) && IsLikelyVoid(prev, suit)) return true;
    return CountMine(suit) + CountMeldedOfSuit(partner, suit) == CountSuitInAllHands(suit);
}

// Not the opposite of OpponentsOutOf: when just one opponent is likely void, both functions can be
// false.
bool PinochleAI::BothOpponentsMayHold(int suit) const {
    const int next = (m_nMe + 1) % 4;
    const int prev = (m_nMe + 3) % 4;
    const int partner = (m_nMe + 2) % 4;
    if (IsLikelyVoid(next, suit) || IsLikelyVoid(prev, suit)) return false;
    return CountMine(suit) + CountMeldedOfSuit(partner, suit) != CountSuitInAllHands(suit);
}

// Asks whether the next player is unlikely to trump this suit. A trump lead, no trumps at that
// seat, or a shown card of the suit, which has to follow, answers yes; a likely void with trumps
// possible answers no.
bool PinochleAI::IsSafeFromNextPlayer(int suit) const {
    const int next = (m_nMe + 1) % 4;
    const int prev = (m_nMe + 3) % 4;
    const int partner = (m_nMe + 2) % 4;
    if (suit == trump || IsLikelyVoid(next, trump)) return true;
    if (CountMine(trump) + CountMeldedOfSuit(partner, trump) + CountMeldedOfSuit(prev, trump) ==
        CountSuitInAllHands(trump))
        return true;
    if (CountMeldedOfSuit(next, suit) > 0) return true;
    if (IsLikelyVoid(next, suit)) return false;
    return true;
}

bool PinochleAI::IsSafeToLead(int suit) const {
    const int next = (m_nMe + 1) % 4;
    const int prev = (m_nMe + 3) % 4;
    const int partner = (m_nMe + 2) % 4;
    // With no trumps at the opponents nothing they hold can ruff, so the suit does not matter.
    if (OpponentsOutOf(trump)) return true;
    // A melded card is still in the hand, so an opponent who shows the suit must follow it.
    const bool nextShows = CountMeldedOfSuit(next, suit) > 0;
    const bool prevShows = CountMeldedOfSuit(prev, suit) > 0;
    if (nextShows && prevShows) return true;
    if ((IsLikelyVoid(next, trump) && prevShows) || (IsLikelyVoid(prev, trump) && nextShows)) return true;
    // An opponent likely void in the suit who may still hold a trump can ruff the lead.
    for (int opponent : {next, prev})
        if (IsLikelyVoid(opponent, suit) &&
            (CountMeldedOfSuit(opponent, trump) > 0 || !IsLikelyVoid(opponent, trump)))
            return false;
    // Exactly one card of the suit is unaccounted for. If neither opponent shows the suit, that
    // card lets only one of them follow, so the other may ruff; if just one shows it, the other
    // seat is judged by its shown trumps.
    if (CountMine(suit) + CountMeldedOfSuit(partner, suit) + 1 == CountSuitInAllHands(suit)) {
        if (!nextShows && !prevShows) {
            if (BothOpponentsMayHold(trump)) return false;
        } else {
            const int blank = nextShows ? prev : next;
            if (CountMeldedOfSuit(blank, trump) > 0) return false;
        }
    }
    if (IsLikelyVoid(partner, trump) && CountMine(trump) == 0 && CountSuitInAllHands(trump) > 0) {
        for (int opponent : {next, prev})
            if (IsLikelyVoid(opponent, suit) && !IsLikelyVoid(opponent, trump)) return false;
    }
    if ((IsLikelyVoid(next, trump) || !IsLikelyVoid(next, suit)) &&
        (IsLikelyVoid(prev, trump) || !IsLikelyVoid(prev, suit)))
        return true;
    return BothOpponentsMayHold(suit);
}

int PinochleAI::CountCardsPlayed(const PinochleGame& game) const {
    int n = 0;
    for (int i = 0; i < game.GetNumberOfPlayers(); ++i) n += game.GetPlayer(i)->cardPlayed ? 1 : 0;
    return n;
}

// Needs the leader's card on the table, since the led suit is read from it. Without one it asserts
// and sets the led suit to 0.
void PinochleAI::CountSuits(const PinochleGame& game) {
    for (int suit = CLUBS; suit <= SPADES; ++suit) suitCount[suit] = hand->CountSuit(suit);
    const PinochlePlayer* lead = game.GetPlayer(game.leader);
    if (!lead || !lead->cardPlayed) {
        PINOCHLE_AI_ASSERT("pinochleGame->players[pinochleGame->leader]->cardPlayed");
        ledSuit = 0;
    } else {
        ledSuit = lead->cardPlayed->suit;
    }
    ledSuitCount = pinochle_ai::ValidSuit(ledSuit) ? suitCount[ledSuit] : 0;
    trumpCount = pinochle_ai::ValidSuit(trump) ? suitCount[trump] : 0;
}

// Pickers.

const int* PinochleAI::RandomSuitOrder() const {
    // The table lists the 24 orders of four suits, so each draw names a complete order.
    return kSuitOrders[Draw(24)];
}

// which is 0 for the highest and 1 for the lowest; other values give null.
PinochleCard* PinochleAI::PlayHighOrLow(int suit, int which) const {
    if (which == 0) {
        DebugLog("ai: trying to play the highest card in suit\n");
        return hand->GetHighestCard(suit);
    }
    if (which == 1) {
        DebugLog("ai: trying to play the lowest card in suit\n");
        return hand->GetLowestCard(suit);
    }
    return nullptr;
}

PinochleCard* PinochleAI::LowestNonTrump() const {
    DebugLog("ai: trying to play the lowest card in non-trump suit\n");
    const int* order = RandomSuitOrder();
    PinochleCard* best = nullptr;
    for (int j = 0; j < 4; ++j) {
        const int suit = order[j];
        if (suit == trump) continue;
        PinochleCard* card = hand->GetLowestCard(suit);
        // Only a strictly lower card replaces the best, so among equal cards the suit drawn
        // earlier wins and the random order settles ties. A hand of trumps alone gives null.
        if (card && (!best || card->GetPower() < best->GetPower())) best = card;
    }
    return best;
}

namespace pinochle_ai {

// Shared scan of the lowest pickers: equal cards go to the one nearest the front of the hand, and
// null means nothing fits.
template <class Fits>
PinochleCard* LowestWhere(const PinochleHand& hand, Fits fits) {
    PinochleCard* best = nullptr;
    for (int i = 0; i < hand.Size(); ++i) {
        PinochleCard* card = hand.CardAt(i);
        if (fits(card) && (!best || card->GetPower() < best->GetPower())) best = card;
    }
    return best;
}

// NOSUIT acts as a wildcard, so the pickers can be asked about the whole hand.
bool InSuit(const PinochleCard* card, int suit) {
    return suit == NOSUIT || card->suit == suit;
}

}  // namespace pinochle_ai

PinochleCard* PinochleAI::MinimalCardAbove(int suit, int power) const {
    PinochleCard* card = pinochle_ai::LowestWhere(
        *hand, [&](const PinochleCard* c) { return pinochle_ai::InSuit(c, suit) && c->GetPower() > power; });
    if (card)
        DebugLog("ai: trying to play the minimal card in suit %d above rank: %d\n", suit, power);
    else
        DebugLog("ai: Couldn't find a minimal card in suit %d above rank: %d\n", suit, power);
    return card;
}

// Above a jack (power 2) the queen is passed over and the king is the first candidate, because
// only powers over 3 are counters.
PinochleCard* PinochleAI::MinimalCounterAbove(int suit, int power) const {
    return pinochle_ai::LowestWhere(*hand, [&](const PinochleCard* c) {
        return pinochle_ai::InSuit(c, suit) && c->GetPower() > 3 && c->GetPower() > power;
    });
}

// Picks from queen, jack and nine, the cards that bring no points, and gives up the strongest of
// them.
PinochleCard* PinochleAI::HighestNonCounter(int suit) const {
    PinochleCard* best = nullptr;
    for (int i = 0; i < hand->Size(); ++i) {
        PinochleCard* card = hand->CardAt(i);
        if (pinochle_ai::InSuit(card, suit) && card->GetPower() <= 3 &&
            (!best || card->GetPower() > best->GetPower()))
            best = card;
    }
    return best;
}

PinochleCard* PinochleAI::LowestUnkept(int suit) const {
    return pinochle_ai::LowestWhere(
        *hand, [&](const PinochleCard* c) { return pinochle_ai::InSuit(c, suit) && !c->keepForMeld; });
}

PinochleCard* PinochleAI::LowestUnkeptNonTrump() const {
    return pinochle_ai::LowestWhere(
        *hand, [&](const PinochleCard* c) { return c->suit != trump && !c->keepForMeld; });
}

// The length includes cards kept for melds, and trump competes like any other suit. Equal lengths
// go to the earlier suit, and the result is null when every card of the chosen suit is kept.
PinochleCard* PinochleAI::LowestUnkeptOfLongestSuit() const {
    int longest = -1;
    int most = -1;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int n = hand->CountSuit(suit);
        if (n > most) {
            most = n;
            longest = suit;
        }
    }
    if (longest == -1) {
        PINOCHLE_AI_ASSERT("maxSuit != -1");
        return nullptr;
    }
    return LowestUnkept(longest);
}

PinochleCard* PinochleAI::MinimalUnkeptAbove(int suit, int power) const {
    return pinochle_ai::LowestWhere(*hand, [&](const PinochleCard* c) {
        return pinochle_ai::InSuit(c, suit) && !c->keepForMeld && c->GetPower() > power;
    });
}

// The auction.

int PinochleAI::EstimateBid(PinochleGame& game, int player) {
    // Tries each suit as trump in the real game object and keeps the best value, so the trump, the
    // meld list, the card marks and the meld points must be put back at the end. The one lasting
    // result in the player is trumpChoice.
    PinochlePlayer& p = *game.GetPlayer(player);
    const int savedTrump = game.trumpSuit;
    const int16_t savedMeld = p.meldPoints;
    const bool doublePack = game.GetGameType() == PGT_DOUBLEPACK;
    int best = 0;
    int bestMeld = 0;
    for (int t = CLUBS; t <= SPADES; ++t) {
        game.trumpSuit = static_cast<int16_t>(t);
        p.ClearMeldList();
        const int m = CountMeld(game, player);
        // A meld of 40 with three aces, two tens and five trumps is worth 40 + 60 + 20 + 40 = 160;
        // each trump beyond the third adds 20.
        int v =
            m + 20 * p.hand->CountCards(NOSUIT, ACEHIGH, ACEHIGH) + 10 * p.hand->CountCards(NOSUIT, TEN, TEN);
        const int length = p.hand->CountSuit(t);
        if (length > 3) v += 20 * length - 60;
        // With the double pack a suit counts for nothing as trump unless the hand has its king and
        // queen.
        if (doublePack && !(p.hand->FindCard(KING, t) && p.hand->FindCard(QUEEN, t))) v = 0;
        // Equal values go to the later suit. Starting from 0, this also sets a trump choice for a
        // hand that is worth nothing.
        if (v >= best) {
            p.trumpChoice = static_cast<int16_t>(t);
            best = v;
            bestMeld = m;
        }
    }
    DebugLog("ai: %s will bid %d with %d in meld\n", game.GetHooks().GetPlayerName(p.seat), best, bestMeld);
    // The table is left as it was: the meld is made when the meld is asked for.
    game.trumpSuit = static_cast<int16_t>(savedTrump);
    p.ClearMeldList();
    p.hand->meldCount = 0;
    for (int i = 0; i < p.hand->Size(); ++i) p.hand->CardAt(i)->ClearMeld();
    p.meldPoints = savedMeld;
    return best;
}

// Gathers what DecideBid needs to know of the seats; 0 is a pass, also given when a neighbour or
// partner is missing.
int PinochleAI::ChooseBid(PinochleGame& game, int player) {
    PinochlePlayer& p = *game.GetPlayer(player);
    const PinochlePlayer* next = p.GetNextPlayer();
    const PinochlePlayer* prev = p.GetPreviousPlayer();
    const PinochlePlayer* partner = p.GetPartner();
    if (!next || !prev || !partner) return 0;
    BidSeats seats;
    seats.opponentBidding = next->isBidding || prev->isBidding;
    seats.opponentsPassed = next->hasPassed && prev->hasPassed;
    seats.partnerBidding = partner->isBidding;
    seats.partnerScore = partner->gameScore;
    seats.nextScore = next->gameScore;
    return DecideBid(game.GetGameType(), EstimateBid(game, player), game.highBid, seats);
}

int PinochleAI::DecideBid(int type, int estimate, int highBid, const BidSeats& seats) const {
    // The allowance covers more than the hand itself shows: an estimate of 210 counts as 260 in
    // the team auction.
    int a = estimate + (type == PGT_DOUBLEPACK ? 100 : type == PGT_TEAMAUCTION ? 50 : 0);
    // Close to an opponents' win, with the own side far behind, the limit is stretched to keep
    // them from the bid.
    if (seats.opponentBidding) {
        if (type == PGT_DOUBLEPACK && seats.partnerScore < 1550 && seats.nextScore > 3050) a += 100;
        if (type == PGT_TEAMAUCTION && seats.partnerScore < 600 && seats.nextScore > 900) a += 50;
    }
    // Only the partner is left in the auction, so the raise is 50 or nothing: a limit of 300 lifts
    // a high bid of 250 to 300 and passes at 260.
    if (seats.opponentsPassed && seats.partnerBidding) return a - 50 < highBid ? 0 : highBid + 50;
    // With at least 100 to spare, half of the draws jump by 50. The draw is made only if the
    // margin is there, so the margin also affects the random sequence.
    if (a - 100 >= highBid && Draw(10) + 1 > 5) return highBid + 50;
    // The ordinary raise of 10 stays within the limit: at 260 a high bid of 250 becomes 260, and a
    // high bid of 260 is a pass.
    return a - 10 < highBid ? 0 : highBid + 10;
}

// Meld.

int PinochleAI::CountMeld(PinochleGame& game, int player) {
    // Melds everything the hand allows, one FindNextMeld after another until it returns 0. The
    // player's meld list is really filled, which is why EstimateBid cleans up afterwards.
    PinochlePlayer& p = *game.GetPlayer(player);
    const bool dix = p.hasDix;
    p.hand->meldCount = 0;
    // An auction hand is counted afresh, so repeated calls do not add up. In the other games
    // earlier melds stay in place.
    if (game.IsAuctionGame()) {
        p.ClearMeldList();
        for (int i = 0; i < p.hand->Size(); ++i) p.hand->CardAt(i)->ClearMeld();
    }
    // The cards have to be selected first, as the finder works on the player's picks; the
    // selection is dropped again at the end.
    p.SelectAllCards(true);
    int total = dix ? 10 : 0;
    for (int points = FindNextMeld(game, player); points > 0; points = FindNextMeld(game, player))
        total += points;
    if (game.ScoreMeldListForPlayer(&p) != total)
        PINOCHLE_AI_ASSERT("pinochleGame->ScoreMeldListForPlayer(player) == totalMeldPoints");
    p.meldPoints = static_cast<int16_t>(game.ScoreMeldListForPlayer(&p));
    p.SelectAllCards(false);
    return p.meldPoints;
}

// Lays down copies of one meld type and returns the points gained, measured as the change in the
// meld list's score, or 0 when nothing was melded. groupShare is the number of successive copies
// put into one group.
int PinochleAI::MeldStep(PinochlePlayer& player, int type, int suit, bool repeat, int groupShare) {
    const PinochleGame& game = player.GetGame();
    const int gameType = game.GetGameType();
    const bool twoHand = gameType == PGT_TWOHANDPINOCHLE;
    // The points before the first copy, read only once one can be melded.
    int before = 0;
    int copies = 0;
    int group = 0;
    while (player.CanMeld(type, suit)) {
        if (copies == 0) before = game.ScoreMeldListForPlayer(&player);
        // The first copy of a run, an around or a pinochle stands apart in two-hand.
        const bool merge =
            copies > 0 || !twoHand ||
            !(type == mtRun || (type >= mtAcesAround && type <= mtJacksAround) || type == mtPinochle);
        // With a groupShare of 2, copy 0 opens a group, copy 1 joins it, and copy 2 opens the
        // next. With 0 no copy shares.
        const bool shared = groupShare > 0 && copies % groupShare != 0;
        bool wasUsed[20] = {};
        const int meldClass = GetPinochleMeldClass(type);
        // The use marks are noted before the meld, so that afterwards only a human's newly used
        // cards lose their pick.
        for (int i = 0; i < player.hand->Size() && i < 20; ++i)
            wasUsed[i] = player.hand->CardAt(i)->IsUsedInClass(meldClass);
        if (!player.TakeMeld(type, suit, merge, shared ? group : 0)) break;
        group = player.hand->meldCount;
        if (player.IsHuman()) {
            for (int i = 0; i < player.hand->Size() && i < 20; ++i) {
                PinochleCard* card = player.hand->CardAt(i);
                if (!wasUsed[i] && card->IsUsedInClass(meldClass)) card->pickedForMeld = false;
            }
        }
        ++copies;
        // Pinochles past two only with the double pack.
        if (type == mtPinochle && copies >= 2 && gameType != PGT_DOUBLEPACK) break;
        if (type == mtDix && copies >= 2) break;
        // In two-hand one copy ends the step, even when the caller asks for repeats.
        if (!repeat || twoHand) break;
    }
    return copies > 0 ? game.ScoreMeldListForPlayer(&player) - before : 0;
}

// Takes the first meld available in a fixed order and returns its points; 0 means nothing is left.
// Runs are tried before the royal marriage, whose king and queen belong to the run as well.
int PinochleAI::FindNextMeld(PinochleGame& game, int player) {
    PinochlePlayer& p = *game.GetPlayer(player);
    const bool twoHand = game.IsTwoHand();
    if (twoHand && &p != game.saveWinner) PINOCHLE_AI_ASSERT("player == pinochleGame->saveWinner");
    const int t = game.trumpSuit;
    int points = MeldStep(p, mtRun, t, true, 0);
    if (points > 0) return points;
    if (p.CanMeldRunOverRoyalMarriage() && p.HasRunSelected()) {
        points = MeldStep(p, mtRunOverMarriage, t, true, 0);
        if (points > 0) return points;
    }
    points = MeldStep(p, mtRoyalMarriage, t, true, 2);
    if (points > 0) return points;
    for (int type : {mtAcesAround, mtKingsAround, mtQueensAround, mtJacksAround}) {
        points = MeldStep(p, type, NOSUIT, true, 0);
        if (points > 0) return points;
    }
    if (twoHand && p.CanMeldPinochle() && p.hand->FindCardUsedInMeldClass(QUEEN, SPADES, PIN_SPECIAL) &&
        p.hand->FindCardUsedInMeldClass(JACK, DIAMONDS, PIN_SPECIAL)) {
        // A second pinochle beside the first makes the double: it joins the first's group.
        PinochleCard* queen = p.hand->HasCard(QUEEN, SPADES, PIN_SPECIAL);
        PinochleCard* jack = p.hand->HasCard(JACK, DIAMONDS, PIN_SPECIAL);
        if (!jack) PINOCHLE_AI_ASSERT("player->hand->HasCard(JACK, DIAMONDS, PIN_SPECIAL)");
        if (!queen) PINOCHLE_AI_ASSERT("player->hand->HasCard(QUEEN, SPADES, PIN_SPECIAL)");
        if (queen && jack) {
            const int before = game.ScoreMeldListForPlayer(&p);
            const PinochleCard* first = p.hand->FindCardUsedInMeldClass(QUEEN, SPADES, PIN_SPECIAL);
            for (PinochleCard* card : {queen, jack}) {
                card->SetUsedInClass(PIN_SPECIAL, true);
                // A card already lying in another meld keeps that group; only an ungrouped one
                // joins the first pinochle.
                if (card->meldGroup == 0) card->meldGroup = first->meldGroup;
                if (p.IsHuman()) card->pickedForMeld = false;
            }
            p.AddMeld(mtPinochle, NOSUIT, true);
            return game.ScoreMeldListForPlayer(&p) - before;
        }
    }
    points = MeldStep(p, mtPinochle, NOSUIT, true, 2);
    if (points > 0) return points;
    points = MeldStep(p, mtDix, t, true, 2);
    if (points > 0) return points;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        // The marriage in trump is the royal one, already tried above under its own type.
        if (suit == t) continue;
        points = MeldStep(p, mtMarriage, suit, true, 2);
        if (points > 0) return points;
    }
    return 0;
}

#undef PINOCHLE_AI_ASSERT
