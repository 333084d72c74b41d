/*
 * Plays a saved game on to its end and reports whether it got there. CardOwnGenerator swaps a
 * private random state in when constructed and the old one back when destroyed, so the swap lasts
 * exactly as long as its scope.
 */
#include "Card/cardplayon.h"

#include "kivlib/platform/application.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/random.h"

CardOwnGenerator::CardOwnGenerator() {
    Random* random = pApp ? pApp->GetRandom() : nullptr;
    // Remembered so that the destructor sets a seed back only if one was read here.
    m_bHadRandom = random != nullptr;
    if (random) m_nSeed = random->GetSeed();
    m_pOld = kivrandom::initstate(static_cast<uint32_t>(kCardPlayOnSeed), reinterpret_cast<char*>(m_state),
                                  sizeof m_state);
}

CardOwnGenerator::~CardOwnGenerator() {
    // The seed goes back first: setting it reseeds the state in use, which is still this one.
    if (Random* random = m_bHadRandom && pApp ? pApp->GetRandom() : nullptr) random->SetSeed(m_nSeed);
    if (m_pOld) kivrandom::setstate(m_pOld);
}

bool CardPlaysOn(const CardGameModule* game, const void* block, int size, const void* options,
                 int optionsSize) {
    if (!game || !game->pfnPlayOn) return true;
    // Options may be null only when their size is 0.
    if (!block || size < 0 || optionsSize < 0 || (optionsSize > 0 && !options)) return false;
    const auto* saved = static_cast<const uint8_t*>(block);
    const auto* beside = static_cast<const uint8_t*>(options);
    const CardSelfPlaySummary run =
        game->pfnPlayOn({saved, static_cast<size_t>(size)}, {beside, static_cast<size_t>(optionsSize)});
    if (!run.finished) DebugLog("The saved game does not play on: %s\n", run.error.c_str());
    return run.finished;
}
