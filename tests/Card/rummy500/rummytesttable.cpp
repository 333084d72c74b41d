/*
 * Builds Rummy 500 positions for tests and stands in for the room the game talks to. Card texts
 * become arrays through CardsOf and SetCards; SetPosition fills hands, pile and melds from them
 * and puts the unused cards in the stock, while RandomPosition fills the same areas from a
 * shuffled pack. TestHooks notes each animation and makes its change at once through `state` or
 * `game`, so both pointers must be set before play starts.
 */
#include "tests/Card/rummy500/rummytesttable.h"

#include <algorithm>

#include "shell/card/cardset.h"

namespace rummy_test {

CardCode CardOf(const char* text) {
    int rank = 0;
    int suit = 0;
    ParseCardText(text, 0, &rank, &suit);
    return MakeCard(rank, suit);
}

std::vector<CardCode> CardsOf(const char* text) {
    std::vector<CardCode> cards;
    // Ends when ParseCardText leaves the rank at 0, so both values are zeroed afresh on each pass;
    // a rank kept from the card before would keep the loop going.
    for (int n = 0;; n++) {
        int rank = 0;
        int suit = 0;
        ParseCardText(text, n, &rank, &suit);
        if (rank == 0) return cards;
        cards.push_back(MakeCard(rank, suit));
    }
}

void SetCards(CardCode* cards, int capacity, const char* text) {
    ClearCards(cards, capacity);
    const std::vector<CardCode> list = CardsOf(text);
    for (size_t i = 0; i < list.size() && static_cast<int>(i) < capacity; i++) cards[i] = list[i];
}

void SetPosition(RummyState& state, int dealer, const char* south, const char* north, const char* discards,
                 const std::vector<const char*>& melds, int current) {
    RummyStateBlock& b = state.Block();
    // Set to the other seat before NewGame is called, so that the fresh game comes out with
    // `dealer` dealing.
    b.m_nDealer = RummyState::Opponent(dealer);
    state.NewGame();
    b.m_bDealPending = 0;
    SetCards(state.Player(0).m_aHand, RUMMY_FULL_HAND_SIZE, south);
    SetCards(state.Player(1).m_aHand, RUMMY_FULL_HAND_SIZE, north);
    SetCards(b.m_aDiscards, RUMMY_PILE_SIZE, discards);
    b.m_nFirstUpCard = b.m_aDiscards[0];
    for (size_t i = 0; i < melds.size(); i++) {
        SetCards(b.m_aMelds[i], RUMMY_MELD_SIZE, melds[i]);
        state.ChooseMeldSlot(&b.m_aMeldSlots[i][0], &b.m_aMeldSlots[i][1]);
    }
    CardSet used;
    const auto mark = [&](const CardCode* cards, int capacity) {
        // Stops at the first EMPTY_CARD, so cards must lie packed from slot 0; one behind a gap
        // would be missed and turn up again in the stock.
        for (int i = 0; i < capacity && cards[i] != EMPTY_CARD; i++) used.Add(cards[i]);
    };
    mark(state.Player(0).m_aHand, RUMMY_FULL_HAND_SIZE);
    mark(state.Player(1).m_aHand, RUMMY_FULL_HAND_SIZE);
    mark(b.m_aDiscards, RUMMY_PILE_SIZE);
    for (const auto& meld : b.m_aMelds) mark(meld, RUMMY_MELD_SIZE);
    for (int suit = CLUBS; suit <= SPADES; suit++)
        for (int rank = TWO; rank <= ACEHIGH; rank++)
            if (!used.Has(rank, suit)) AddCard(b.m_aStock, RUMMY_PILE_SIZE, MakeCard(rank, suit));
    // The turn opens on this position: the first turn of the hand keeps the seat, and the
    // snapshot a take-back returns to is this position.
    b.m_nTurnNumber = 0;
    b.m_nCurrentPlayer = current;
    state.NextTurn();
    b.m_nActivePlayer = current;
}

// A random position: valid melds taken from a shuffled pack, both hands, a pile and the stock.
void RandomPosition(RummyState& state, std::mt19937& random) {
    std::vector<CardCode> pack;
    for (int suit = CLUBS; suit <= SPADES; suit++)
        for (int rank = TWO; rank <= ACEHIGH; rank++) pack.push_back(MakeCard(rank, suit));
    // The order depends on the standard library's std::shuffle as well as the generator, so a seed
    // can give another position elsewhere.
    std::shuffle(pack.begin(), pack.end(), random);
    state.NewGame();
    RummyStateBlock& b = state.Block();
    b.m_bDealPending = 0;
    CardSet left;
    for (CardCode card : pack) left.Add(card);
    const int melds = static_cast<int>(random() % 8);
    int placed = 0;
    // Seeds come from the whole pack, so a card already melded costs a try; the limit of 40 ends
    // the search when little still fits, leaving `placed` below `melds`.
    for (int tries = 0; tries < 40 && placed < melds; tries++) {
        const CardCode seed = pack[random() % pack.size()];
        if (!left.Has(seed)) continue;
        std::vector<CardCode> meld;
        if (random() % 2) {
            for (int s = CLUBS; s <= SPADES; s++)
                if (left.Has(GetRank(seed), s) && meld.size() < 3 + random() % 2)
                    meld.push_back(MakeCard(GetRank(seed), s));
        } else {
            // Runs climb from the seed to the ace at most: a queen gives Q K A, while a king finds
            // only 2 cards and the meld is dropped below. The limit of 3 to 5 is drawn again at
            // each step.
            for (int r = GetRank(seed);
                 r <= ACEHIGH && left.Has(r, GetSuit(seed)) && meld.size() < 3 + random() % 3; r++)
                meld.push_back(MakeCard(r, GetSuit(seed)));
        }
        if (meld.size() < 3) continue;
        for (size_t i = 0; i < meld.size(); i++) {
            b.m_aMelds[placed][i] = meld[i];
            left.Remove(meld[i]);
        }
        RummyMeld::SortCards(b.m_aMelds[placed]);
        state.ChooseMeldSlot(&b.m_aMeldSlots[placed][0], &b.m_aMeldSlots[placed][1]);
        placed++;
    }
    std::vector<CardCode> rest;
    for (CardCode card : pack)
        if (left.Has(card)) rest.push_back(card);
    // Long melds can leave little to deal: seven runs of 5 leave 17 cards, so a south hand of 14
    // leaves 3 for north and none for the pile or stock. Hence the check on `next` in each loop.
    const int south = 1 + static_cast<int>(random() % 14);
    const int pile = 1 + static_cast<int>(random() % 18);
    size_t next = 0;
    for (int i = 0; i < south && next < rest.size(); i++)
        AddCard(state.Player(0).m_aHand, RUMMY_FULL_HAND_SIZE, rest[next++]);
    for (int i = 0; i < 8 && next < rest.size(); i++)
        AddCard(state.Player(1).m_aHand, RUMMY_FULL_HAND_SIZE, rest[next++]);
    for (int i = 0; i < pile && next < rest.size(); i++)
        AddCard(b.m_aDiscards, RUMMY_PILE_SIZE, rest[next++]);
    while (next < rest.size()) AddCard(b.m_aStock, RUMMY_PILE_SIZE, rest[next++]);
    b.m_nFirstUpCard = b.m_aDiscards[0];
}

TestHooks::TestHooks() {
    RummyGameData().Write(block, sizeof block);
}

RummyGameData TestHooks::Options() const {
    RummyGameData data;
    data.Read(block, sizeof block);
    return data;
}

void TestHooks::SetOptions(const RummyGameData& data) {
    data.Write(block, sizeof block);
}

void TestHooks::StartDealAnimation() {
    animations.push_back("deal");
    game->FinishDeal();
    cues.push_back(0);
}

void TestHooks::StartStockDrawAnimation(int seat) {
    animations.push_back("stock " + std::to_string(seat));
    state->DrawFromStock(seat);
    cues.push_back(0);
}

void TestHooks::StartPickAnimation(int seat, int index) {
    animations.push_back("pick " + std::to_string(seat) + " " + std::to_string(index));
    state->TakeDiscards(seat, state->Block().m_aDiscards[index]);
    cues.push_back(0);
}

void TestHooks::StartDiscardAnimation(int seat, CardCode card, int, int) {
    char text[CARD_TEXT_SIZE];
    GetCardText(text, GetRank(card), GetSuit(card), false);
    animations.push_back("discard " + std::to_string(seat) + " " + text);
    state->Discard(seat, card);
    cues.push_back(0);
}

void TestHooks::StartMeldAnimation(int seat, const RummyMoveList& moves) {
    // Notes the number of moves, not of cards. The seat is marked done melding even when the list
    // is empty.
    animations.push_back("meld " + std::to_string(seat) + " " + std::to_string(moves.m_nNumMoves));
    for (int i = 0; i < moves.m_nNumMoves; i++) state->PlayMove(moves, i);
    state->Player(seat).m_bDoneMelding = 1;
    cues.push_back(0);
}

}  // namespace rummy_test
