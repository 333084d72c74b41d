/*
 * Turns short card texts into card codes and uses them to put a SkatState into a chosen position
 * or to play a trick on it. CardsOf splits a text and hands each word to CardOf, and both
 * SetUpPlay and PlayTrick read their cards through it. PlayTrick needs a state that is already in
 * the playing stage, as SetUpPlay leaves it. Bad input is reported as a test failure and the
 * helpers carry on.
 */
#include "tests/Card/skat/skattesttable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace skat_test {

CardCode CardOf(const char* text) {
    char* end = nullptr;
    int rank = 0;
    switch (text[0]) {
        case 'J':
            rank = JACK, end = const_cast<char*>(text + 1);
            break;
        case 'Q':
            rank = QUEEN, end = const_cast<char*>(text + 1);
            break;
        case 'K':
            rank = KING, end = const_cast<char*>(text + 1);
            break;
        case 'A':
            rank = ACEHIGH, end = const_cast<char*>(text + 1);
            break;
        default:
            // For "10S" strtol gives 10 and leaves end at the suit letter, where the letter ranks
            // put it by hand.
            rank = static_cast<int>(std::strtol(text, &end, 10));
    }
    const char* suits = "CDHS";
    const char* at = std::strchr(suits, *end);
    // strchr also finds the closing zero of the suits, so a text with no suit letter needs its own
    // test.
    if (!at || *end == 0) {
        ADD_FAILURE() << "no card: " << text;
        return EMPTY_CARD;
    }
    return MakeCard(rank, CLUBS + static_cast<int>(at - suits));
}

int CardsOf(const char* text, CardCode* out, int capacity) {
    int count = 0;
    char word[8];
    while (*text) {
        while (*text == ' ') text++;
        if (!*text) break;
        int n = 0;
        while (text[n] && text[n] != ' ' && n < 7) n++;
        std::memcpy(word, text, n);
        word[n] = 0;
        text += n;
        // Cards beyond the capacity are dropped and not counted, so the result never exceeds the
        // capacity.
        if (count < capacity) out[count++] = CardOf(word);
    }
    return count;
}

void SetUpPlay(SkatState& s, int dealer, int declarer, int contract, const char* const hands[3],
               const char* skat) {
    s.Init();
    s.SetDealer(dealer);
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++) {
        CardCode* hand = s.GetPlayerHand(seat);
        ClearCards(hand, SKAT_HAND_SLOTS);
        EXPECT_EQ(CardsOf(hands[seat], hand, SKAT_HAND_SIZE), SKAT_HAND_SIZE) << hands[seat];
    }
    // The hands must be complete before they are recorded as the original ones.
    s.RecordOriginalHands();
    CardCode sk[2] = {};
    EXPECT_EQ(CardsOf(skat, sk, 2), 2);
    s.SetSkat(sk[0], sk[1]);
    s.SetGameStage(SKAT_GS_CHOOSE_CONTRACT);
    s.SetDeclarer(declarer);
    s.SetContract(contract);
    s.SetGameStage(SKAT_GS_PLAYING);
    s.SetCurrentPlayer(s.GetForehand());
}

int PlayTrick(SkatState& s, const char* cards) {
    CardCode played[3] = {};
    EXPECT_EQ(CardsOf(cards, played, 3), 3) << cards;
    int seat = s.GetLeader(0);
    for (CardCode card : played) {
        s.SetCurrentPlayer(seat);
        // A fatal gtest assertion needs a void function, so a refused card is reported and the
        // trick goes on.
        EXPECT_TRUE(s.PlayCard(seat, card)) << "seat " << seat << " card " << card << " in " << cards;
        s.NoteVoidAfterPlay();
        seat = (seat + 1) % SKAT_NUM_PLAYERS;
    }
    const int winner = s.FindTrickWinner();
    // The winner is stored while the trick number still points at this trick, and only then does
    // it advance.
    s.SetTrickWinner(winner, -1);
    s.AdvanceTrickNumber();
    s.SetCurrentPlayer(winner);
    return winner;
}

}  // namespace skat_test
