// A game's saved state block: the first byte picks the game, the rest is the block. A block the
// game accepts must let its computer players choose, and let the flow run on, without a hang.
#include <cstddef>
#include <cstdint>

#include "Card/crazyeights/crazyeightsai.h"
#include "Card/crazyeights/crazyeightsseatview.h"
#include "Card/crazyeights/crazyeightsstate.h"
#include "Card/gofish/gofishselfplay.h"
#include "Card/hearts/heartsai.h"
#include "Card/hearts/heartsseatview.h"
#include "Card/hearts/heartsstate.h"
#include "Card/oldmaid/oldmaidstate.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "tests/fuzz/fuzzsupport.h"

namespace {

// The moves chosen are dropped, so the state stays as read and each skill level from 1 to 3 faces
// the same position.
void Hearts(const uint8_t* data, size_t size) {
    HeartsState state;
    if (!state.ReadSavedGame(data, size)) return;
    HeartsAI ai;
    const int passer = state.GetPlayerToPass();
    for (int skill = 1; skill <= 3; skill++) {
        // A seat that still has to pass comes first. A negative passer turns to the seat to play,
        // and if that is negative too, no choice is asked.
        if (passer >= 0) {
            ai.ChoosePassCards(HeartsSeatView(state, passer), skill);
        } else if (const int seat = state.GetPlayerToPlay(); seat >= 0) {
            ai.ChooseCard(HeartsSeatView(state, seat), skill);
        }
    }
}

// Card and suit are both asked at each skill, whether or not the position calls for a suit.
void CrazyEights(const uint8_t* data, size_t size) {
    CrazyState state;
    if (!state.ReadSavedGame(data, size)) return;
    CrazyAI ai;
    const int seat = state.Live().m_nCurrentSeat;
    for (int skill = 1; skill <= 3; skill++) {
        ai.ChooseCard(CrazySeatView(state, seat), skill);
        ai.ChooseSuit(CrazySeatView(state, seat), skill);
    }
}

void GoFish(const uint8_t* data, size_t size) {
    GoFishStateBlock block;
    if (!block.Read(data, size)) return;
    GoFishSelfPlayOptions options;
    GoFishSelfPlay play(options);
    play.Begin(1);
    // Replaces the live block after Begin, so the steps go on from the saved position.
    play.State().Live() = block;
    // Stops when Step returns false, or after 3000 steps if the game never ends.
    for (int step = 0; step < 3000 && play.Step(); step++) {
    }
}

// Exercises the reading alone; a refused block ends the same way as an accepted one.
void OldMaid(const uint8_t* data, size_t size) {
    OldMaidStateBlock block;
    block.Read(data, size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dravo_fuzz::Setup();
    if (size < 1) return 0;
    // A fixed seed repeats the same draws for the same input.
    pApp->GetRandom()->SetSeed(7);
    // A first byte of 6 gives 6 % 4 = 2, Go Fish; a one-byte input passes on an empty block.
    switch (data[0] % 4) {
        case 0:
            Hearts(data + 1, size - 1);
            break;
        case 1:
            CrazyEights(data + 1, size - 1);
            break;
        case 2:
            GoFish(data + 1, size - 1);
            break;
        default:
            OldMaid(data + 1, size - 1);
            break;
    }
    return 0;
}
