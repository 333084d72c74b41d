/*
 * Puts a Skat table into fixed positions so that dialog tests start from a known point. The
 * constructor readies the state and the turn flow; each later position starts from a fresh
 * state.Init(), so one table can serve several positions in turn. The contract stage is built on a
 * random deal finished by the turn flow, while the known hand is written card by card into the
 * state and then played trick by trick.
 */
#include "tests/Card/skat/skatdialogtable.h"

#include <gtest/gtest.h>

#include "tests/Card/skat/skattesttable.h"

namespace skat_test {

// The order suits contracts in which only the jacks are trumps: with clubs as trumps, seat 1 would
// have to answer JS with a club, not 9S.
const char* const kKnownTricks[SKAT_NUM_TRICKS] = {"JC 9C 7C",  "JS 9S 7S",  "JH 9H 7H", "JD KD 8D",
                                                   "AC QC 8C",  "AS QS 8S",  "AH QH 8H", "AD KC QD",
                                                   "10C KS 9D", "10S KH 10H"};

DialogTable::DialogTable() {
    state.SetRandom(&random);
    state.Init();
    game.Init();
}

void DialogTable::Deal(int dealer) {
    hooks.cues.clear();
    hooks.animations.clear();
    state.Init();
    state.SetDealer(dealer);
    game.FinishAnimation(SKAT_ANIM_DEAL);
    // Set again so that the seat asked for stands, whatever finishing the deal did with the
    // dealer.
    state.SetDealer(dealer);
}

void DialogTable::ChooseContractStage(bool hand) {
    Deal(2);
    state.SetCurrentPlayer(0);
    state.SetBid(18);
    game.SetDeclarerAfterAuction(0);
    state.SetHandGame(hand);
    // A hand game leaves the skat lying. Otherwise seat 0 holds twelve cards and lays away those
    // in its first two slots, whatever they are.
    if (!hand) {
        state.SetGameStage(SKAT_GS_EXCHANGE_SKAT);
        state.PickUpSkat(0);
        CardCode* held = state.GetPlayerHand(0);
        state.Discard(0, held[0], held[1]);
    }
    state.SetGameStage(SKAT_GS_CHOOSE_CONTRACT);
}

void DialogTable::PlayKnownHand(int contract, int tricks) {
    const bool ramsch = contract == SKATCT_RAMSCH;
    // In Ramsch nobody takes the skat up: seat 0 is dealt the hand it plays.
    const char* const hands[SKAT_NUM_PLAYERS] = {
        ramsch ? "JC JS JH JD AC AS AH AD 10C 10S" : "JC JS JH JD AC AS AH AD 10D 7D",
        "KC QC 9C KS QS 9S KH QH 9H KD", "8C 7C 8S 7S 8H 7H 10H QD 9D 8D"};
    const char* const skat[2] = {ramsch ? "10D" : "10C", ramsch ? "7D" : "10S"};
    state.Init();
    state.SetDealer(2);
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++) {
        CardCode* hand = state.GetPlayerHand(seat);
        ClearCards(hand, SKAT_HAND_SLOTS);
        CardsOf(hands[seat], hand, SKAT_HAND_SIZE);
    }
    // Recorded before the skat is taken up, which changes seat 0's cards.
    state.RecordOriginalHands();
    state.SetSkat(CardOf(skat[0]), CardOf(skat[1]));
    state.SetOriginalSkat(CardOf(skat[0]), CardOf(skat[1]));
    state.SetCurrentPlayer(0);
    state.SetGameStage(SKAT_GS_AUCTION_FM);
    if (ramsch) {
        state.SetContract(SKATCT_RAMSCH);
        state.SetRamschStage(RAMSCH_GS_PLAYING);
        state.SetGameStage(SKAT_GS_PLAYING);
    } else {
        state.SetBid(18);
        state.SetDeclarer(0);
        state.SetGameStage(SKAT_GS_EXCHANGE_SKAT);
        state.PickUpSkat(0);
        EXPECT_TRUE(state.Discard(0, CardOf("10D"), CardOf("7D")));
        state.SetGameStage(SKAT_GS_CHOOSE_CONTRACT);
        state.SetContract(contract);
        state.SetGameStage(SKAT_GS_PLAYING);
    }
    state.SetCurrentPlayer(state.GetForehand());
    for (int t = 0; t < tricks && !state.IsHandOver(); t++) PlayTrick(state, kKnownTricks[t]);
}

}  // namespace skat_test
