/*
 * Keeps one player's side of a Pinochle hand: which melds he can lay down, which he has laid, the
 * card he has in the trick and the points he took. TakeMeld drives the melding: it asks CanMeld,
 * marks the cards with a class and a group, then books the meld through AddMeld. PlayCard leaves
 * the card in cardPlayed, where the trick points and the winner search read it from the players at
 * the table. Points must therefore be counted before EndTrick empties it, and ResetForHand clears
 * the state between hands.
 */
#include "Card/pinochle/pinochleplayer.h"

#include "Card/pinochle/pinochlegame.h"
#include "kivlib/platform/kivassert.h"

#define PINOCHLE_PLAYER_ASSERT(text) Assert(text, "pinochleplayer", __LINE__)

namespace pinochle_player {

// The run tests and TakeMeld share this list, so a run is tested and taken with the same five
// ranks.
constexpr int kRunRanks[] = {ACEHIGH, TEN, KING, QUEEN, JACK};
constexpr int kAllSuits[] = {CLUBS, DIAMONDS, HEARTS, SPADES};
// Points of a trick card by rank 9..14 (index rank - 9).
constexpr int kCounterPoints[] = {0, 10, 0, 0, 10, 10};
// Indexed by rank - 9 like the table above, but with finer values: ranks 14, 10 and 13 in one
// trick give 11 + 10 + 4 = 25 here and 30 there.
constexpr int kCardPoints[] = {0, 10, 2, 3, 4, 11};

}  // namespace pinochle_player

// The player owns his hand until the destructor deletes it, and the hand points back to him
// through owner. The game is only referenced.
PinochlePlayer::PinochlePlayer(PinochleGame* game) : m_pGame(game) {
    hand = new PinochleHand;
    hand->owner = this;
}

PinochlePlayer::~PinochlePlayer() {
    delete hand;
}

// Returns the count of the first entry with this type and suit, 0 when there is none. The index
// tells more than the count: an entry whose count has dropped to 0 still sets it, while -1 means
// no entry at all.
int PinochlePlayer::FindMeld(int type, int suit, int* index) const {
    if (!(type > mtNone && type < mtLast)) PINOCHLE_PLAYER_ASSERT("meldType > mtNone && meldType < mtLast");
    if (index) *index = -1;
    for (int i = 0; i < iMeldsInList; ++i)
        if (meldList[i].type == type && meldList[i].suit == suit) {
            if (index) *index = i;
            return meldList[i].count;
        }
    return 0;
}

// With merge, a repeated meld raises the count of its entry instead of taking a new one. This
// changes its value: one pinochle entry with count 2 is worth 300, two entries with count 1 are
// worth 40 each.
void PinochlePlayer::AddMeld(int type, int suit, bool merge) {
    if (!(type > mtNone && type < mtLast)) {
        PINOCHLE_PLAYER_ASSERT("meldType > mtNone && meldType < mtLast");
        return;
    }
    // Outside two-hand this type has no value of its own, so the royal marriage in the list is
    // turned into a plain run instead.
    if (type == mtRunOverMarriage && !m_pGame->IsTwoHand()) {
        AddRunOverRoyalMarriage(suit);
        return;
    }
    int where = -1;
    if (merge && FindMeld(type, suit, &where) > 0) {
        if (!(where < iMeldsInList)) PINOCHLE_PLAYER_ASSERT("whereIsMeld < iMeldsInList");
        ++meldList[where].count;
        return;
    }
    if (iMeldsInList >= MELD_TILES) {
        PINOCHLE_PLAYER_ASSERT("iMeldsInList < MELD_TILES");
        return;
    }
    MeldEntry& entry = meldList[iMeldsInList++];
    entry = MeldEntry();
    entry.type = static_cast<uint8_t>(type);
    entry.count = 1;
    entry.suit = static_cast<uint8_t>(suit);
}

// Moves one copy from the royal marriage entry to the run entry. With two royal marriages and no
// run, the list ends with one of each; with a single royal marriage, its entry becomes the run.
void PinochlePlayer::AddRunOverRoyalMarriage(int suit) {
    if (suit != m_pGame->trumpSuit) PINOCHLE_PLAYER_ASSERT("suit == pinochleGame->trumpSuit");
    int royal = -1;
    if (!FindMeld(mtRoyalMarriage, suit, &royal)) {
        PINOCHLE_PLAYER_ASSERT("count");
        return;
    }
    // Taken off first, because the branches below depend on whether a royal marriage is left.
    --meldList[royal].count;
    int run = -1;
    FindMeld(mtRun, suit, &run);
    if (run < 0) {
        if (meldList[royal].count > 0) {
            if (iMeldsInList >= MELD_TILES) {
                PINOCHLE_PLAYER_ASSERT("iMeldsInList < MELD_TILES");
                // Without room for the run the marriage gets its copy back, so the list is as it
                // was before the call.
                ++meldList[royal].count;
                return;
            }
            run = iMeldsInList++;
            meldList[run] = MeldEntry();
        } else {
            // The last royal marriage is used up, so its slot is reused and the list does not
            // grow. This works even when the list is full.
            run = royal;
            meldList[run].count = 0;
        }
    } else if (meldList[royal].count == 0) {
        // A run entry exists already, so the used-up marriage slot is blanked but stays in the
        // list. Closing the gap would shift the rows behind it, the run's index among them.
        meldList[royal] = MeldEntry();
    }
    meldList[run].type = mtRun;
    meldList[run].suit = static_cast<uint8_t>(suit);
    ++meldList[run].count;
}

// Looks at the entry in the last slot, which is not the latest meld when that one was merged into
// an earlier entry.
int PinochlePlayer::GetLastMeldType() const {
    return iMeldsInList ? meldList[iMeldsInList - 1].type : static_cast<int>(mtNone);
}

void PinochlePlayer::ClearMeldList() {
    iMeldsInList = 0;
    for (MeldEntry& entry : meldList) entry = MeldEntry();
}

// The column follows the order of the meld tile pictures: suits 1 to 4 give 0 to 3, and the around
// melds give their own type number, 4 to 7. An entry without a suit, or a row outside the list,
// gives 0.
int PinochlePlayer::GetMeldPictureColumn(int row) const {
    if (row < 0 || row >= MELD_TILES) return 0;
    const MeldEntry& entry = meldList[row];
    if (entry.type >= mtAcesAround && entry.type <= mtJacksAround) return entry.type;
    const int suit = entry.type == mtDix ? m_pGame->trumpSuit : entry.suit;
    return suit > 0 ? suit - 1 : 0;
}

// Picking.

void PinochlePlayer::SelectAllCards(bool on) {
    // Both flags are set together, since the counts and meld tests below read pickedForMeld and
    // not selected.
    for (int i = 0; i < hand->Size(); ++i) {
        hand->CardAt(i)->selected = on;
        hand->CardAt(i)->pickedForMeld = on;
    }
}

int PinochlePlayer::CountSelected() const {
    int n = 0;
    for (int i = 0; i < hand->Size(); ++i) n += hand->CardAt(i)->pickedForMeld ? 1 : 0;
    return n;
}

int PinochlePlayer::CountSelectedOfSuit(int suit) const {
    int n = 0;
    for (int i = 0; i < hand->Size(); ++i)
        n += hand->CardAt(i)->pickedForMeld && hand->CardAt(i)->suit == suit ? 1 : 0;
    return n;
}

int PinochlePlayer::CountSelectedWithRank(int rank) const {
    int n = 0;
    for (int i = 0; i < hand->Size(); ++i)
        n += hand->CardAt(i)->pickedForMeld && hand->CardAt(i)->rank == rank ? 1 : 0;
    return n;
}

void PinochlePlayer::ClearCardSelection() {
    for (int i = 0; i < hand->Size(); ++i) hand->CardAt(i)->SetSelected(false);
}

int PinochlePlayer::CountCards(int rank, int suit) const {
    int n = 0;
    for (int i = 0; i < hand->Size(); ++i)
        n += hand->CardAt(i)->rank == rank && hand->CardAt(i)->suit == suit ? 1 : 0;
    return n;
}

// Meld tests.

template <class Fits>
bool PinochlePlayer::PickIsWhole(int size, Fits fits) const {
    // Accepts several copies of a meld at once: with size 5, ten picked cards pass and seven do
    // not. It does not check how the ranks are spread, so callers with more than one rank compare
    // the counts themselves.
    const int picked = CountSelected();
    if (picked == 0 || picked % size != 0) return false;
    for (int i = 0; i < hand->Size(); ++i) {
        const PinochleCard* card = hand->CardAt(i);
        if (card->pickedForMeld && !fits(card)) return false;
    }
    return true;
}

// Asks for at least one picked card of each kind and ignores extra ones; PickIsWhole is what
// refuses those.
bool PinochlePlayer::PickHasEach(const int* ranks, const int* suits, int n) const {
    for (int i = 0; i < n; ++i)
        if (!hand->FindPickedCard(ranks[i], suits[i])) return false;
    return true;
}

bool PinochlePlayer::HasRunSelected() const {
    const int t = m_pGame->trumpSuit;
    const int suits[] = {t, t, t, t, t};
    return PickHasEach(pinochle_player::kRunRanks, suits, 5);
}

// A human's pick must consist of whole runs and nothing else, and then the hand itself is tested.
// For other players only the hand counts.
bool PinochlePlayer::CanMeldRun() const {
    const int t = m_pGame->trumpSuit;
    if (IsHuman()) {
        if (!HasRunSelected()) return false;
        // Ten picked cards make each 2, so every run rank must be picked twice. Three kings and
        // one jack would still be ten trumps, but fail here.
        const int each = CountSelected() / 5;
        if (!PickIsWhole(5, [t](const PinochleCard* c) { return c->suit == t; })) return false;
        for (int rank : pinochle_player::kRunRanks)
            if (CountSelectedWithRank(rank) != each) return false;
    }
    for (int rank : pinochle_player::kRunRanks)
        if (!hand->HasCard(rank, t, PIN_SUITMELD)) return false;
    return true;
}

// Needs a royal marriage still in the list, its king and queen marked as used in a suit meld, and
// an ace, ten and jack for the same class. The picked cards are not looked at, even for a human.
bool PinochlePlayer::CanMeldRunOverRoyalMarriage() const {
    const int t = m_pGame->trumpSuit;
    if (FindMeld(mtRoyalMarriage, t, nullptr) == 0) return false;
    return hand->HasCard(ACEHIGH, t, PIN_SUITMELD) && hand->HasCard(TEN, t, PIN_SUITMELD) &&
           hand->HasCard(JACK, t, PIN_SUITMELD) && hand->FindCardUsedInMeldClass(KING, t, PIN_SUITMELD) &&
           hand->FindCardUsedInMeldClass(QUEEN, t, PIN_SUITMELD);
}

// Meant for a human's pick only: for another player it asserts and returns false. The can-meld
// test therefore calls it only after IsHuman, as the other melds with such a check do.
bool PinochlePlayer::HasRoyalMarriageSelected() const {
    if (!m_pGame->PlayerIsHumanAtThisGame(this)) {
        PINOCHLE_PLAYER_ASSERT("pinochleGame->PlayerIsHumanAtThisGame(this)");
        return false;
    }
    const int t = m_pGame->trumpSuit;
    return hand->FindPickedCard(KING, t) && hand->FindPickedCard(QUEEN, t);
}

bool PinochlePlayer::CanMeldRoyalMarriage() const {
    const int t = m_pGame->trumpSuit;
    if (IsHuman()) {
        if (!HasRoyalMarriageSelected()) return false;
        if (!PickIsWhole(2, [t](const PinochleCard* c) { return c->suit == t; })) return false;
        const int each = CountSelected() / 2;
        if (CountSelectedWithRank(KING) != each || CountSelectedWithRank(QUEEN) != each) return false;
    }
    return hand->HasCard(KING, t, PIN_SUITMELD) && hand->HasCard(QUEEN, t, PIN_SUITMELD);
}

namespace pinochle_player {

bool PickHasRankAround(const PinochleHand& hand, int rank) {
    for (int suit : kAllSuits)
        if (!hand.FindPickedCard(rank, suit)) return false;
    return true;
}

}  // namespace pinochle_player

bool PinochlePlayer::HasAround(int rank) const {
    if (!m_pGame->PlayerIsHumanAtThisGame(this)) {
        PINOCHLE_PLAYER_ASSERT("pinochleGame->PlayerIsHumanAtThisGame(this)");
        return false;
    }
    return pinochle_player::PickHasRankAround(*hand, rank);
}

// With oneNew, a two-hand player must bring at least one card that is in no meld yet. Kings and
// queens ask for this, aces and jacks do not, and in the other games the flag has no effect.
bool PinochlePlayer::CanMeldAround(int rank, bool oneNew) const {
    if (IsHuman()) {
        if (!HasAround(rank)) return false;
        if (!PickIsWhole(4, [rank](const PinochleCard* c) { return c->rank == rank; })) return false;
    }
    for (int suit : pinochle_player::kAllSuits)
        if (!hand->HasCard(rank, suit, PIN_AROUND)) return false;
    if (oneNew && m_pGame->IsTwoHand()) {
        for (int suit : pinochle_player::kAllSuits)
            if (hand->HasUnmeldedCard(rank, suit)) return true;
        return false;
    }
    return true;
}

bool PinochlePlayer::HasAcesAroundSelected() const {
    return HasAround(ACEHIGH);
}
bool PinochlePlayer::CanMeldAcesAround() const {
    return CanMeldAround(ACEHIGH, false);
}
bool PinochlePlayer::HasKingsAroundSelected() const {
    return HasAround(KING);
}
bool PinochlePlayer::CanMeldKingsAround() const {
    return CanMeldAround(KING, true);
}
bool PinochlePlayer::HasQueensAroundSelected() const {
    return HasAround(QUEEN);
}
bool PinochlePlayer::CanMeldQueensAround() const {
    return CanMeldAround(QUEEN, true);
}
bool PinochlePlayer::HasJacksAroundSelected() const {
    return HasAround(JACK);
}
bool PinochlePlayer::CanMeldJacksAround() const {
    return CanMeldAround(JACK, false);
}

bool PinochlePlayer::HasPinochleSelected() const {
    if (!m_pGame->PlayerIsHumanAtThisGame(this)) {
        PINOCHLE_PLAYER_ASSERT("pinochleGame->PlayerIsHumanAtThisGame(this)");
        return false;
    }
    return hand->FindPickedCard(QUEEN, SPADES) && hand->FindPickedCard(JACK, DIAMONDS);
}

bool PinochlePlayer::CanMeldPinochle() const {
    if (IsHuman()) {
        if (!HasPinochleSelected()) return false;
        if (!PickIsWhole(2, [](const PinochleCard* c) {
                return (c->rank == QUEEN && c->suit == SPADES) || (c->rank == JACK && c->suit == DIAMONDS);
            }))
            return false;
        // Four picked cards make each 2: two spade queens and two diamond jacks pass, three queens
        // and one jack do not.
        const int each = CountSelected() / 2;
        if (CountSelectedOfSuit(SPADES) != each || CountSelectedOfSuit(DIAMONDS) != each ||
            CountSelectedWithRank(QUEEN) != each || CountSelectedWithRank(JACK) != each)
            return false;
    }
    if (!hand->HasCard(QUEEN, SPADES, PIN_SPECIAL) || !hand->HasCard(JACK, DIAMONDS, PIN_SPECIAL))
        return false;
    // In two-hand a pinochle made wholly of cards already melded is refused; one new card of the
    // two is enough.
    if (m_pGame->IsTwoHand())
        return hand->HasUnmeldedCard(QUEEN, SPADES) || hand->HasUnmeldedCard(JACK, DIAMONDS);
    return true;
}

bool PinochlePlayer::HasMarriageSelected(int suit) const {
    if (!m_pGame->PlayerIsHumanAtThisGame(this)) {
        PINOCHLE_PLAYER_ASSERT("pinochleGame->PlayerIsHumanAtThisGame(this)");
        return false;
    }
    return hand->FindPickedCard(KING, suit) && hand->FindPickedCard(QUEEN, suit);
}

bool PinochlePlayer::CanMeldMarriage(int suit) const {
    // King and queen of trump are a royal marriage, a type with its own value, so they must not
    // also pass as a plain one.
    if (suit == m_pGame->trumpSuit) return false;
    if (IsHuman()) {
        if (!HasMarriageSelected(suit)) return false;
        if (!PickIsWhole(2, [suit](const PinochleCard* c) { return c->suit == suit; })) return false;
        const int each = CountSelected() / 2;
        if (CountSelectedWithRank(KING) != each || CountSelectedWithRank(QUEEN) != each) return false;
    }
    if (!hand->HasCard(KING, suit, PIN_SUITMELD) || !hand->HasCard(QUEEN, suit, PIN_SUITMELD)) return false;
    // As with the pinochle, two-hand wants at least one card here that no earlier meld has used.
    if (m_pGame->IsTwoHand()) return hand->HasUnmeldedCard(KING, suit) || hand->HasUnmeldedCard(QUEEN, suit);
    return true;
}

bool PinochlePlayer::HasDixSelected() const {
    if (!m_pGame->PlayerIsHumanAtThisGame(this)) {
        PINOCHLE_PLAYER_ASSERT("pinochleGame->PlayerIsHumanAtThisGame(this)");
        return false;
    }
    return hand->FindPickedCard(NINE, m_pGame->trumpSuit) != nullptr;
}

bool PinochlePlayer::CanMeldDix() const {
    const int t = m_pGame->trumpSuit;
    if (IsHuman()) {
        if (!HasDixSelected()) return false;
        // With size 1 any number of picked cards is whole, as long as each is a nine of trump.
        if (!PickIsWhole(1, [t](const PinochleCard* c) { return c->suit == t && c->rank == NINE; }))
            return false;
    }
    return hand->HasCard(NINE, t, PIN_SPECIAL) != nullptr;
}

// The suit matters only for a plain marriage; the other tests take trump or fixed cards. A type
// not listed, such as mtDixTraded, cannot be melded this way.
bool PinochlePlayer::CanMeld(int type, int suit) const {
    switch (type) {
        case mtDix:
            return CanMeldDix();
        case mtPinochle:
            return CanMeldPinochle();
        case mtAcesAround:
            return CanMeldAcesAround();
        case mtKingsAround:
            return CanMeldKingsAround();
        case mtQueensAround:
            return CanMeldQueensAround();
        case mtJacksAround:
            return CanMeldJacksAround();
        case mtMarriage:
            return CanMeldMarriage(suit);
        case mtRoyalMarriage:
            return CanMeldRoyalMarriage();
        case mtRun:
            return CanMeldRun();
        case mtRunOverMarriage:
            return CanMeldRunOverRoyalMarriage();
        default:
            return false;
    }
}

// Lays down one copy of a meld and returns false, with nothing changed, when CanMeld refuses. A
// pick holding two copies still needs two calls.
bool PinochlePlayer::TakeMeld(int type, int suit, bool merge, int group) {
    const int t = m_pGame->trumpSuit;
    // The suit is put into one fixed form per type whatever the caller passed, because FindMeld
    // compares it: two pinochles booked under different suits would never merge.
    if (type == mtRun || type == mtRoyalMarriage || type == mtDix || type == mtRunOverMarriage) suit = t;
    if (type == mtPinochle || (type >= mtAcesAround && type <= mtJacksAround)) suit = NOSUIT;
    if (!CanMeld(type, suit)) return false;
    const int meldClass = GetPinochleMeldClass(type);
    int ranks[5] = {};
    int suits[5] = {};
    int n = 0;
    auto add = [&](int rank, int cardSuit) {
        ranks[n] = rank;
        suits[n++] = cardSuit;
    };
    switch (type) {
        case mtDix:
            add(NINE, t);
            break;
        case mtPinochle:
            add(QUEEN, SPADES), add(JACK, DIAMONDS);
            break;
        case mtAcesAround:
        case mtKingsAround:
        case mtQueensAround:
        case mtJacksAround: {
            const int rank = type == mtAcesAround     ? ACEHIGH
                             : type == mtKingsAround  ? KING
                             : type == mtQueensAround ? QUEEN
                                                      : JACK;
            for (int s : pinochle_player::kAllSuits) add(rank, s);
            break;
        }
        case mtMarriage:
        case mtRoyalMarriage:
            add(KING, suit), add(QUEEN, suit);
            break;
        case mtRun:
            for (int rank : pinochle_player::kRunRanks) add(rank, t);
            break;
        case mtRunOverMarriage:
            // Only three cards are listed, since the king and queen already carry the class mark
            // from the royal marriage.
            add(ACEHIGH, t), add(TEN, t), add(JACK, t);
            break;
        default:
            return false;
    }
    // A positive group joins the cards to that group; otherwise the hand's counter opens the next
    // one. ResetForHand sets the counter to 0, so the first group of a hand is 1.
    if (group <= 0) group = ++hand->meldCount;
    for (int i = 0; i < n; ++i) {
        // A card in no meld yet goes first, so that two-hand's one new card is the one taken.
        PinochleCard* card = nullptr;
        for (int k = 0; k < hand->Size() && !card; ++k) {
            PinochleCard* c = hand->CardAt(k);
            if (c->rank == ranks[i] && c->suit == suits[i] && !c->IsUsedInClass(meldClass) &&
                c->meldGroup == 0)
                card = c;
        }
        // With no unmelded copy left, a card from a meld of another class may serve again, as a
        // spade queen does in both a marriage and a pinochle.
        if (!card) card = hand->HasCard(ranks[i], suits[i], meldClass);
        if (!card) continue;
        card->SetUsedInClass(meldClass, true);
        // A card that is already in a group stays there and only gains the new class mark.
        if (card->meldGroup == 0) card->meldGroup = static_cast<int16_t>(group);
    }
    if (type == mtRunOverMarriage) {
        for (int rank : {KING, QUEEN}) {
            // The royal marriage's king and queen join the run.
            PinochleCard* card = hand->FindCardUsedInMeldClass(rank, t, PIN_SUITMELD);
            // Here the old group is overwritten on purpose, so that all five cards of the run
            // share one group.
            if (card) card->meldGroup = static_cast<int16_t>(group);
        }
    }
    AddMeld(type, suit, merge);
    return true;
}

// Neighbours.

PinochlePlayer* PinochlePlayer::GetPartner() const {
    const int type = m_pGame->GetGameType();
    // Without partnerships a player counts as his own partner, so callers get a usable pointer
    // rather than null.
    if (type == PGT_FOURHANDPINOCHLE || type == PGT_TWOHANDPINOCHLE) return const_cast<PinochlePlayer*>(this);
    if (position < 0 || position > 3) {
        PINOCHLE_PLAYER_ASSERT("false");
        return nullptr;
    }
    // Partners sit opposite each other: position 3 has its partner at (3 + 2) % 4 = 1.
    return m_pGame->GetPlayer(m_pGame->GetPlayerAtPosition((position + 2) % 4));
}

PinochlePlayer* PinochlePlayer::GetNextPlayer() const {
    // Two-hand seats its players at positions 0 and 2 only, so another position asserts and gives
    // null.
    if (m_pGame->IsTwoHand() && position != 0 && position != 2) {
        PINOCHLE_PLAYER_ASSERT("false");
        return nullptr;
    }
    return m_pGame->GetPlayer(m_pGame->GetPlayerAtPosition(m_pGame->GetNextPosition(position)));
}

PinochlePlayer* PinochlePlayer::GetPreviousPlayer() const {
    if (m_pGame->IsTwoHand() || position < 0 || position > 3) {
        PINOCHLE_PLAYER_ASSERT("false");
        return nullptr;
    }
    // Adding 3 steps back one place without going negative: position 0 gives 3.
    return m_pGame->GetPlayer(m_pGame->GetPlayerAtPosition((position + 3) % 4));
}

// Play.

void PinochlePlayer::PlayCard(PinochleCard* card) {
    m_pGame->pendingLineState = -1;
    cardPlayed = card;
    hand->RemoveAndLayOut(card);
    PinochlePlayer* leader = m_pGame->GetPlayer(m_pGame->leader);
    // While the hand is being played out, the card gets no place on the table and its face is not
    // shown; the notes on what he holds are still made.
    if (!m_pGame->playingOut) {
        const PinochlePoint at = m_pGame->GetPlayedCardPosition(position);
        const int leaderPosition = leader ? leader->position : position;
        card->place.x = static_cast<int16_t>(at.x);
        card->place.y = static_cast<int16_t>(at.y);
        // Cards stack in playing order from the leader up. With the leader at position 3, a player
        // at position 1 gets 151 + (1 - 3 + 4) % 4 = 153, above the leader's 151.
        card->place.priority = static_cast<int16_t>(151 + (position - leaderPosition + 4) % 4);
        m_pGame->ShowCardFace(card, true);
    }
    // From here on the card is read for what it tells about his hand. A lead tells nothing, as it
    // answers no other card.
    if (!leader || leader == this || !leader->cardPlayed) return;
    const int led = leader->cardPlayed->suit;
    const int trump = m_pGame->trumpSuit;
    const int me = m_pGame->IndexOf(this);
    if (card->suit == led) {
        const int highest = m_pGame->GetHighestPlayedInSuitBefore(led, me);
        // He followed suit without beating the best card so far, so its power is noted for that
        // suit. Once the trick is trumped a low card of the led suit says nothing, and no note is
        // made.
        if (card->GetPower() <= highest && !m_pGame->IsTrickTrumped())
            highestHeld[led] = static_cast<int16_t>(highest);
        return;
    }
    // Not following suit shows that he has none of it, and playing no trump either shows that he
    // is out of trump too.
    voidInSuit[led] = true;
    if (card->suit != trump) {
        if (trump >= 1 && trump <= 4) voidInSuit[trump] = true;
    } else if (m_pGame->WasTrumpedBefore(me)) {
        // An undertrump is read the same way: he did not beat the highest trump before him, so
        // that power is noted for trump.
        const int highest = m_pGame->GetHighestPlayedInSuitBefore(trump, me);
        if (card->GetPower() <= highest) highestHeld[trump] = static_cast<int16_t>(highest);
    }
}

void PinochlePlayer::EndTrick() {
    // The card is encoded before the pointer is cleared, so the last trick can still be known
    // afterwards. A null cardPlayed then marks the next trick as not begun.
    lastTrickCard = PinochleGame::EncodeCard(cardPlayed);
    cardPlayed = nullptr;
}

// Adds up the cards of all players in the trick, not just his own. A missing card asserts and adds
// nothing, and the rank check keeps the index within the six table values.
int PinochlePlayer::TrickPoints(const int* points) const {
    int total = 0;
    for (int i = 0; i < m_pGame->GetNumberOfPlayers(); ++i) {
        const PinochleCard* card = m_pGame->GetPlayer(i)->cardPlayed;
        if (!card) {
            PINOCHLE_PLAYER_ASSERT("card");
            continue;
        }
        if (card->rank >= NINE && card->rank <= ACEHIGH) total += points[card->rank - NINE];
    }
    return total;
}

void PinochlePlayer::TakeCounters() {
    if (m_pGame->GetGameType() < PGT_TEAMAUCTION || m_pGame->GetGameType() > PGT_FOURHANDPINOCHLE) {
        PINOCHLE_PLAYER_ASSERT("false");
        return;
    }
    countersTaken = static_cast<int16_t>(countersTaken + TrickPoints(pinochle_player::kCounterPoints));
}

// Credits the trick to the partner instead of this player. The team check is needed because
// GetPartner returns the player himself in games without partners.
void PinochlePlayer::TakePartnerCounters() {
    PinochlePlayer* partner = GetPartner();
    if (!partner || !m_pGame->IsTeamGame()) {
        PINOCHLE_PLAYER_ASSERT("false");
        return;
    }
    partner->countersTaken =
        static_cast<int16_t>(partner->countersTaken + TrickPoints(pinochle_player::kCounterPoints));
}

// Uses the finer card values and, unlike the counters above, accepts every game type.
void PinochlePlayer::TakeCardPoints() {
    countersTaken = static_cast<int16_t>(countersTaken + TrickPoints(pinochle_player::kCardPoints));
}

void PinochlePlayer::ResetForHand() {
    handScore = 0;
    countersTaken = 0;
    cardPlayed = nullptr;
    lastTrickCard = 0;
    didMeld = isBidding = hasPassed = dixChecked = hasDix = false;
    saidPlayLine = saidTrickLine = saidMeldLine = false;
    // A player who has not been seated has no plaque to clear.
    if (seat >= 0) m_pGame->GetHooks().SetPlaqueText(seat, "", 0);
    meldPoints = 0;
    hand->meldCount = 0;
    ClearMeldList();
    hand->RemoveAll();
    // Suits 1 to 4 index these arrays directly, hence five slots. What was learned about his suits
    // holds for one hand only.
    for (int suit = 0; suit < 5; ++suit) {
        voidInSuit[suit] = signalledSuit[suit] = false;
        highestHeld[suit] = 6;
    }
}

// The seat is what the room's hooks are asked about, while the position gives the place in playing
// order and is used to find neighbours.
void PinochlePlayer::SetSeat(int newSeat, int newPosition) {
    seat = static_cast<int16_t>(newSeat);
    position = static_cast<int16_t>(newPosition);
}

bool PinochlePlayer::IsHuman() const {
    if (seat < 0 || seat > 3) {
        PINOCHLE_PLAYER_ASSERT("false");
        return false;
    }
    return m_pGame->GetHooks().IsPlayerHuman(seat);
}

// Finds who holds the trick before this player's own card. For the third to play, only the first
// two cards are compared; for the leader, all cards played so far are. Null means that the trick
// has not begun.
PinochlePlayer* PinochlePlayer::GetTrickWinnerBefore() const {
    PinochlePlayer* leader = m_pGame->GetPlayer(m_pGame->leader);
    if (!leader || !leader->cardPlayed) return nullptr;
    const bool isLeader = leader == this;
    PinochlePlayer* best = isLeader ? nullptr : leader;
    PinochlePlayer* p = leader;
    for (int i = 0; i < m_pGame->GetNumberOfPlayers(); ++i) {
        // Play goes in order, so the first player without a card ends the search.
        if (!p->cardPlayed) break;
        if (p == this && !isLeader) break;
        if (!best || m_pGame->CardBeats(p->cardPlayed, best->cardPlayed)) best = p;
        p = m_pGame->GetPlayer(m_pGame->GetNextPlayer(m_pGame->IndexOf(p)));
    }
    return best;
}

bool PinochlePlayer::IsPartnerWinningTrick() const {
    if (!m_pGame->IsTeamGame()) return false;
    PinochlePlayer* leader = m_pGame->GetPlayer(m_pGame->leader);
    PinochlePlayer* partner = GetPartner();
    // A partner who has yet to play cannot be winning, so the answer is false until his card is
    // down.
    if (!leader || !leader->cardPlayed || !partner || !partner->cardPlayed) return false;
    return GetTrickWinnerBefore() == partner;
}

#undef PINOCHLE_PLAYER_ASSERT
