/*
 * Passes a new hand on to the computer player, if set.
 */
#include "Card/gofish/gofishroomhooks.h"

#include "Card/gofish/gofishai.h"

void GoFishRoomHooks::ClearAIMemory() {
    if (m_pAI) m_pAI->NewHand();
}
