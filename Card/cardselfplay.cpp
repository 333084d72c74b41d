/*
 * Seeds the application's own generator when there is one, else the kivrandom one.
 */
#include "Card/cardselfplay.h"

#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"

void SeedSelfPlayRandom(int32_t seed) {
    if (pApp && pApp->GetRandom())
        pApp->GetRandom()->SetSeed(seed);
    else
        kivrandom::srandom(static_cast<uint32_t>(seed));
}
