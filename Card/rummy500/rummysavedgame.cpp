#include "Card/rummy500/rummysavedgame.h"

#include <memory>

#include "Card/rummy500/rummyai.h"
#include "Card/rummy500/rummyhooks.h"

namespace rummy_saved_game {

// A rules state's hooks with the options it plays under.
class OptionsHooks final : public RummyNoHooks {
public:
    explicit OptionsHooks(const RummyGameData& options) { options.Write(m_block, sizeof m_block); }
    uint8_t* GetGameData() override { return m_block; }

private:
    uint8_t m_block[RUMMY_GAME_DATA_SIZE] = {};
};

}  // namespace rummy_saved_game

bool RummySavedGame::Accepts(const uint8_t* data, size_t size) {
    RummyState probe;
    return probe.ReadSavedGame(data, size);
}

bool RummySavedGame::AcceptsWithOptions(const uint8_t* data, size_t size, const uint8_t* options,
                                        size_t optionsSize) {
    RummyStateBlock block;
    if (!block.Read(data, size)) return false;
    RummyGameData read;
    if (!options || !read.Read(options, optionsSize)) read = RummyGameData();
    return IsSavedPosition(block, read);
}

bool RummySavedGame::IsSavedPosition(const RummyStateBlock& b, const RummyGameData& options) {
    if (!RummyStateBlock::IsUsable(b)) return false;
    const RummyPlayerRecord& p = b.m_aPlayers[b.m_nCurrentPlayer];
    if (!p.m_bHasDrawn || p.m_nDiscardStarter == EMPTY_CARD) return true;
    rummy_saved_game::OptionsHooks hooks(options);
    RummyState state(&hooks);
    state.Block() = b;
    if (state.IsStarterMelded() || state.IsHandOver()) return true;
    // A refused discard takes the turn back only to where it was restored: a starter its seat
    // cannot lay holds the turn for ever.
    if (p.m_bDoneMelding) return false;
    const auto ai = std::make_unique<RummyAI>(state);
    return ai->LaysStarter();
}
