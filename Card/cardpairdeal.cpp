/*
 * Fills a 52-card deck in dealing order, either parsed from a text or drawn from a shuffled deck.
 */
#include "Card/cardpairdeal.h"

#include "shell/card/logicaldeck.h"

void FillPairDealDeck(CardCode (&deck)[kPairDealDeckSize], const char* deckText, bool acesLow) {
    if (deckText) {
        for (int token = 0; token < kPairDealDeckSize; token++) {
            int rank = 0;
            int suit = 0;
            ParseCardText(deckText, token, &rank, &suit);
            if (acesLow && rank == ACEHIGH) rank = 1;
            deck[token] = MakeCard(rank, suit);
        }
        return;
    }
    LogicalDeck shuffled;
    shuffled.Build(acesLow ? 5 : 0);
    shuffled.Shuffle(true);
    // If the shuffled deck runs out early, the slots left keep what the caller had there.
    for (int n = 0; n < kPairDealDeckSize && !shuffled.IsEmpty(); n++) deck[n] = shuffled.DealCard();
}
