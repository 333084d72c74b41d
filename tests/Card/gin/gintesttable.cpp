/*
 * Builds Gin positions for the tests from card texts such as "AC 10S". The text is parsed into
 * card codes, which are laid into hands and piles by writing the state's block directly. StartHand
 * sets up a hand at a chosen turn, and FillStock then completes the stock. That order matters,
 * because the fill leaves out cards already held in a hand or pile.
 */
#include "tests/Card/gin/gintesttable.h"

namespace gin_test {

// The parser may report an ace as high; Gin counts it low, so it is stored as rank 1.
CardCode CardOf(const char* text) {
    int rank = 0;
    int suit = 0;
    ParseCardText(text, 0, &rank, &suit);
    return MakeCard(rank == ACEHIGH ? 1 : rank, suit);
}

std::vector<CardCode> CardsOf(const char* text) {
    std::vector<CardCode> cards;
    for (int n = 0;; n++) {
        int rank = 0;
        int suit = 0;
        ParseCardText(text, n, &rank, &suit);
        // A rank still 0 means the text has no nth card.
        if (rank == 0) return cards;
        cards.push_back(MakeCard(rank == ACEHIGH ? 1 : rank, suit));
    }
}

void SetCards(CardCode* cards, int capacity, const char* text) {
    // Clearing first leaves the slots after a short list empty, which marks its end.
    ClearCards(cards, capacity);
    const std::vector<CardCode> list = CardsOf(text);
    for (size_t i = 0; i < list.size() && static_cast<int>(i) < capacity; i++) cards[i] = list[i];
}

void SetHand(GinState& state, int seat, const char* text) {
    SetCards(state.Player(seat).m_aHand, GIN_HAND_SIZE, text);
}

void StartHand(GinState& state, int dealer, const char* south, const char* north, const char* stock,
               const char* discards, int turn) {
    state.Block().m_nDealer = dealer;
    // A new match resets the counters, so the cards, turn and player are set after it.
    state.NewMatch();
    SetHand(state, 0, south);
    SetHand(state, 1, north);
    SetCards(state.Block().m_aStock, GIN_PILE_SIZE, stock);
    SetCards(state.Block().m_aDiscards, GIN_PILE_SIZE, discards);
    const CardCode up = state.Block().m_aDiscards[0];
    if (up != EMPTY_CARD) {
        // Turned up as the deal does it, from the stock's top.
        CardCode saved[GIN_PILE_SIZE];
        CopyCards(saved, state.Block().m_aDiscards, GIN_PILE_SIZE);
        ClearCards(state.Block().m_aDiscards, GIN_PILE_SIZE);
        // TurnUpCard takes the card from the stock and sets the knock limit; the full discard list
        // is put back afterwards.
        AddCard(state.Block().m_aStock, GIN_PILE_SIZE, up);
        state.TurnUpCard();
        CopyCards(state.Block().m_aDiscards, saved, GIN_PILE_SIZE);
    }
    state.Block().m_nTurnNumber = turn;
    state.Block().m_nCurrentPlayer = turn == 2 ? dealer : GinState::Opponent(dealer);
}

void FillStock(GinState& state, int leave) {
    GinStateBlock& b = state.Block();
    bool held[GIN_PILE_SIZE] = {};
    // Clubs come first, so AC is index 0 and KS is 51. The loop below reverses this.
    const auto mark = [&](const CardCode* cards, int capacity) {
        for (int i = 0; i < capacity && cards[i] != EMPTY_CARD; i++)
            held[(GetSuit(cards[i]) - 1) * 13 + GetRank(cards[i]) - 1] = true;
    };
    mark(b.m_aDiscards, GIN_PILE_SIZE);
    mark(b.m_aStock, GIN_PILE_SIZE);
    for (const GinPlayerRecord& p : b.m_aPlayers) mark(p.m_aHand, GIN_HAND_SIZE);
    // The fillers go below the stock's own cards, so its top stays.
    CardCode stock[GIN_PILE_SIZE] = {};
    int skipped = 0;
    for (int i = 0; i < GIN_PILE_SIZE; i++) {
        if (held[i]) continue;
        // The first `leave` free cards stay out of the stock: 0 adds every free card, 52 adds
        // none.
        if (skipped++ < leave) continue;
        AddCard(stock, GIN_PILE_SIZE, MakeCard(i % 13 + 1, i / 13 + 1));
    }
    for (int i = 0; i < GIN_PILE_SIZE && b.m_aStock[i] != EMPTY_CARD; i++)
        AddCard(stock, GIN_PILE_SIZE, b.m_aStock[i]);
    CopyCards(b.m_aStock, stock, GIN_PILE_SIZE);
}

}  // namespace gin_test
