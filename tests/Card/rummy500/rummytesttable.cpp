#include "tests/Card/rummy500/rummytesttable.h"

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
    animations.push_back("meld " + std::to_string(seat) + " " + std::to_string(moves.m_nNumMoves));
    for (int i = 0; i < moves.m_nNumMoves; i++) state->PlayMove(moves, i);
    state->Player(seat).m_bDoneMelding = 1;
    cues.push_back(0);
}

}  // namespace rummy_test
