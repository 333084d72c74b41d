// A solitaire save record or the solitaire profile block. The first byte picks the variant whose
// record the rest is (read as if zero-filled to the record's size), or past the variants the
// profile block; a record the variant takes is restored and saved again (that save taken and
// restoring to the same bytes), and the profile block is read by every accessor and by its
// type's variant. A first byte of 0x80 is followed by the profile block saved beside a record
// and the record of the block's type, taken as the room takes it: the record check and the dry
// run with those options.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Card/cardgamehost.h"
#include "Card/solitaire/collection/solitairemodule.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solitairehost.h"
#include "Card/solitaire/solitairesettings.h"
#include "Card/solitaire/solplayon.h"
#include "Card/solitaire/solroom.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/bytefields.h"
#include "kivlib/platform/random.h"
#include "tests/fuzz/fuzzplayon.h"
#include "tests/fuzz/fuzzsupport.h"

namespace {

// A room that keeps nothing, with a profile block of its own.
class FuzzSolitaireHost final : public SolitaireHost {
public:
    FuzzSolitaireHost() {
        SolitaireSettings defaults;
        defaults.InitOptions();
        defaults.InitStatistics();
        defaults.Write(m_block, sizeof(m_block));
    }
    uint8_t* GetGameData() override { return m_block; }
    int ShowMessageBox(const char* text, const char* caption, unsigned style) override { return 1; }

    uint8_t m_block[SOLITAIRE_GAME_DATA_SIZE] = {};
};

// With `options` (the profile block saved beside the record) the game plays with them, and the
// record is taken only when it also plays on with them, as File > Restore Game takes it.
void Record(int type, const uint8_t* data, size_t size, const uint8_t* options = nullptr) {
    FuzzSolitaireHost host;
    const SolVariantFactory factory = GetSolitaireVariant(type);
    if (!factory) return;
    if (options) std::memcpy(host.m_block, options, sizeof(host.m_block));
    std::unique_ptr<Solitaire_Game> game(factory(host));
    if (options) game->ReadOptions();
    std::vector<uint8_t> record(static_cast<size_t>(game->GetSaveRecordSize()), 0);
    std::memcpy(record.data(), data, std::min(size, record.size()));
    if (!game->IsSaveRecordSound(record.data())) return;
    if (options && !PlaySolitaireOn(factory, record.data(), options).bPlaysOn) return;
    // The restore rests on the record alone: the two restores run on different draws, each
    // picked by the record.
    uint32_t draw = 1;
    for (uint8_t byte : record) draw = draw * 31 + byte;
    pApp->GetRandom()->SetSeed(static_cast<int32_t>(draw & 0x7FFFFFFF));
    game->RestoreSaveRecord(record.data());
    std::vector<uint8_t> again(record.size(), 0);
    game->WriteSaveRecord(again.data());
    // The restored game's save is taken, and restores to the same save.
    if (!game->IsSaveRecordSound(again.data()))
        dravo_fuzz::Finding("a restored game saves a record it refuses");
    pApp->GetRandom()->SetSeed(static_cast<int32_t>((draw + 1) & 0x7FFFFFFF));
    game->RestoreSaveRecord(again.data());
    std::vector<uint8_t> twice(record.size(), 0);
    game->WriteSaveRecord(twice.data());
    if (twice != again) {
        const size_t at = static_cast<size_t>(std::mismatch(twice.begin(), twice.end(), again.begin()).first -
                                              twice.begin());
        dravo_fuzz::Finding("a restored game of type " + std::to_string(type) +
                            " saves other bytes each time, from byte " + std::to_string(at));
    }
}

void ProfileBlock(const uint8_t* data, size_t size) {
    FuzzSolitaireHost host;
    std::memcpy(host.m_block, data, std::min(size, sizeof(host.m_block)));
    SolitaireSettings settings;
    settings.Read(host.m_block, sizeof(host.m_block));
    const SolitaireProfile profile(host);
    for (int type = 0; type < kSolitaireTypes; ++type) {
        for (int bit = 0; bit < 8; ++bit) profile.GetSolitaireOption(type, bit);
        profile.GetSolitaireGamesPlayed(type);
        profile.GetSolitaireGamesWon(type);
        profile.IsSolitaireFavorite(type);
    }
    for (int type = 45; type < kSolitaireTypes; ++type) profile.GetArcadeBest(type);
    profile.GetKlondikeChoice();
    const int type = profile.GetSolitaireType();
    if (const SolVariantFactory factory = GetSolitaireVariant(type)) {
        std::unique_ptr<Solitaire_Game> game(factory(host));
        game->ReadOptions();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dravo_fuzz::Setup();
    static const bool installed = (InstallSolitaireVariants(), true);
    (void)installed;
    if (size < 1) return 0;
    // The profile block saved beside the record, then the record of the block's type.
    if (data[0] == dravo_fuzz::kBesideSelector) {
        const std::vector<uint8_t> options =
            dravo_fuzz::AsBlock(data + 1, size - 1, SOLITAIRE_GAME_DATA_SIZE);
        const size_t head = std::min(size - 1, options.size());
        const int type = LoadLE<int32_t>(options.data() + kSolCurrentTypeOffset);
        if (IsSolitaireType(type)) Record(type, data + 1 + head, size - 1 - head, options.data());
        return 0;
    }
    const int pick = data[0] % (kSolitaireTypes + 1);
    if (pick < kSolitaireTypes)
        Record(pick, data + 1, size - 1);
    else
        ProfileBlock(data + 1, size - 1);
    return 0;
}
