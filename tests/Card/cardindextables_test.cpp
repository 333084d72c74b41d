// The index tables the saved-game checks look cards up in answer as the index functions for
// every code.
#include <gtest/gtest.h>

#include "Card/cardblock.h"
#include "Card/tarot/tarotstate.h"

namespace cardindextables_tests {

TEST(CardIndexTables, TheIndexTablesGiveTheIndexFunctionsAnswers) {
    const CardIndexTable<SPADES + 1>& acesHigh = AcesHighCardIndexes();
    const CardIndexTable<TAROT_EXCUSE + 1> tarot(TarotState::GetCardIndex);
    for (int code = 0; code <= 0xFFFF; code++) {
        const CardCode card = static_cast<CardCode>(code);
        ASSERT_EQ(acesHigh(card), StandardCardIndex(card, true)) << code;
        ASSERT_EQ(tarot(card), TarotState::GetCardIndex(card)) << code;
    }
}

}  // namespace cardindextables_tests
