/*
 * Lays out Crazy Eights positions by writing straight into the live state block, without dealing
 * or playing. The constructor makes a complete hand under way, and the setters then replace one
 * hand or pile at a time. They do not check each other, so a card given to a hand stays in the
 * draw pile as well until FillDrawPile runs again.
 */
#include "tests/Card/crazyeights/crazytesttable.h"

namespace crazy_test {

Table::Table(int seats, const char* upcard) {
    host.m_nSeats = seats;
    state.Init();
    CrazyStateBlock& b = state.Live();
    b.m_nGamesStarted = 1;
    b.m_nHandNumber = 1;
    b.m_nDealer = seats - 1;
    b.m_nCurrentSeat = 0;
    SetDiscards(upcard);
    // Every seat holds a card, so no hand is over before the test lays out its own.
    static const char* const hands[CRAZY_NUM_PLAYERS] = {"JC", "JD", "JS", "QC"};
    for (int seat = 0; seat < seats && seat < CRAZY_NUM_PLAYERS; seat++) SetHand(seat, hands[seat]);
    // Has to come last, since it leaves out the cards already placed: with four seats and one
    // up-card, 47 of 52 remain.
    FillDrawPile();
}

void Table::SetHand(int seat, const char* cards) {
    dravo_test::SetCardsFromText(state.GetHand(seat), CRAZY_PILE_SIZE, cards, dravo_test::Aces::Low);
}

void Table::SetDrawPile(const char* cards) {
    CrazyStateBlock& b = state.Live();
    ClearCards(b.m_aDrawPile, CRAZY_PILE_SIZE);
    b.m_nDrawTop = -1;
    // The top is the index of the last card, -1 when empty, so it is raised before each write.
    for (CardCode c : Cards(cards)) b.m_aDrawPile[++b.m_nDrawTop] = c;
}

void Table::SetDiscards(const char* cards) {
    CrazyStateBlock& b = state.Live();
    ClearCards(b.m_aDiscardPile, CRAZY_PILE_SIZE);
    b.m_nDiscardTop = -1;
    for (CardCode c : Cards(cards)) b.m_aDiscardPile[++b.m_nDiscardTop] = c;
}

void Table::FillDrawPile() {
    CrazyStateBlock& b = state.Live();
    ClearCards(b.m_aDrawPile, CRAZY_PILE_SIZE);
    b.m_nDrawTop = -1;
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        for (int rank = 1; rank <= KING; rank++) {
            const CardCode c = MakeCard(rank, suit);
            bool used = state.IsInDiscardPile(c);
            for (int seat = 0; seat < CRAZY_NUM_PLAYERS && !used; seat++)
                used = FindCard(state.GetHand(seat), CRAZY_PILE_SIZE, c) >= 0;
            if (!used) b.m_aDrawPile[++b.m_nDrawTop] = c;
        }
    }
}

void Table::SetVeryCrazy(bool on) {
    state.SetGameType(on ? CRAZY_GAMETYPE_VERYCRAZY : CRAZY_GAMETYPE_NORMAL);
}

void Table::SetReshuffle(bool on) {
    state.SetReshuffleOn(on);
}

void Table::SetScoreTarget(int target) {
    state.SetScoreTarget(target);
}

}  // namespace crazy_test
