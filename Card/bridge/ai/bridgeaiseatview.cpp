/*
 * Builds the play record as one seat knows it. It gathers the cards that seat has seen, notes the
 * suits each hidden seat failed to follow, deals the unseen cards into two new hands and puts
 * those into a copy of the real record. From the real hidden hands it takes just the played cards
 * and the number still unplayed.
 */
#include "Card/bridge/ai/bridgeaiseatview.h"

#include <vector>

BridgeAIPlay BuildSeatViewPlay(const BridgeAIPlay& real, const BridgeAIAuction& auction,
                               const BridgeAISeat& seat) {
    const BridgeAISeat declarer = auction.GetDeclarer();
    // Needs an auction with a declarer: `visible` then differs from `seat`, and exactly two seats
    // are left for `hidden`.
    const BridgeAISeat visible = seat == declarer.GetPartner() ? declarer : declarer.GetPartner();
    BridgeAISeat hidden[2];
    int n = 0;
    for (int i = 0; i < 4; i++) {
        const BridgeAISeat s = BridgeAISeat::FromIndex(i);
        if (!(s == seat) && !(s == visible)) hidden[n++] = s;
    }
    BridgeAICardBunch seen =
        real.GetHandPointer(seat)->GetUnplayedCards() + real.GetHandPointer(visible)->GetUnplayedCards();
    for (int i = 0; i < 4; i++) seen += real.GetHandPointer(BridgeAISeat::FromIndex(i))->GetPlayedCards();
    bool shownOut[2][4] = {};
    const int rounds = real.IsPlayFinished() ? 13 : real.GetCurrentRound();
    for (int h = 0; h < 2; h++) {
        const BridgeAIHand& hand = *real.GetHandPointer(hidden[h]);
        // In the current round a hidden seat may not have played yet, so its own played count also
        // limits the loop.
        for (int k = 1; k <= rounds && k <= hand.CountPlayedCards(); k++) {
            const BridgeAICard led = real.GetHandPointer(real.GetTrickLead(k))->GetPlayedCard(k);
            if (hand.GetPlayedCard(k).m_nSuit != led.m_nSuit)
                shownOut[h][led.m_nSuit - BRIDGEAI_SPADES] = true;
        }
    }
    BridgeAIHand hands[2];
    int need[2];
    for (int h = 0; h < 2; h++) {
        const BridgeAIHand& hand = *real.GetHandPointer(hidden[h]);
        // Played cards keep their places at the front; `give` adds unplayed ones behind them, so
        // after 5 played cards the first goes to index 5.
        hands[h].m_nPlayed = hand.CountPlayedCards();
        for (int k = 0; k < hand.CountPlayedCards(); k++) hands[h].m_bcCards[k] = hand.m_bcCards[k];
        need[h] = hand.CountUnplayedCards();
    }
    auto give = [&](int h, const BridgeAICard& card) {
        hands[h].m_bcCards[hands[h].m_nPlayed + hands[h].m_nUnplayed++] = card;
    };
    std::vector<BridgeAICard> free;
    for (int suit = BRIDGEAI_SPADES; suit <= BRIDGEAI_CLUBS; suit++) {
        for (int rank = BRIDGEAI_ACE; rank <= BRIDGEAI_TWO; rank++) {
            const BridgeAICard card{BridgeAIRank(rank), BridgeAISuit(suit)};
            if (seen.ContainsCard(card)) continue;
            if (shownOut[0][suit - BRIDGEAI_SPADES]) {
                give(1, card);
            } else if (shownOut[1][suit - BRIDGEAI_SPADES]) {
                give(0, card);
            } else {
                free.push_back(card);
            }
        }
    }
    // Free cards wait until the forced ones are placed, because those already use up part of
    // `need`. If hand 0 needs 6 and was forced 2, it takes the first 4 free cards and hand 1 takes
    // the rest.
    for (const BridgeAICard& card : free) give(hands[0].m_nUnplayed < need[0] ? 0 : 1, card);
    BridgeAIPlay view = real;
    view.ReplaceHands(hidden[0], hands[0], hidden[1], hands[1]);
    return view;
}
