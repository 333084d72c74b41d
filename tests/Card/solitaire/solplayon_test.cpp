// The solitaire restore's dry run: records of every type saved at several points of seeded games
// play on; a damaged record the record check takes but play then breaks is refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Card/solitaire/collection/solitairemodule.h"
#include "Card/solitaire/solplayon.h"
#include "Card/solitaire/solroom.h"
#include "kivlib/platform/random.h"
#include "tests/Card/solitaire/kit/solkit.h"
#include "tests/support/apptestfixture.h"

namespace solplayon_tests {

using sol_kit::SolKitAction;
using sol_kit::SolKitTable;
using sol_kit::SolKitVariant;

class SolPlayOnTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        InstallSolitaireVariants();
    }
    // Records of the type's seeded deal, saved before the first action and every `every`
    // actions of a seeded random player after it.
    static std::vector<std::vector<uint8_t>> Saves(int type, uint32_t seed, int actions, int every) {
        SolKitTable table(SolKitVariant{.nType = type, .create = GetSolitaireVariant(type)});
        std::vector<std::vector<uint8_t>> saves;
        if (!table.Deal(sol_kit::ShuffledOrder(table.Game(), seed))) return saves;
        std::mt19937 random(seed);
        saves.push_back(table.Save());
        for (int i = 1; i <= actions && !table.Game().m_bGameOver; ++i) {
            std::vector<SolKitAction> plays = table.LegalActions();
            std::erase_if(plays, [](const SolKitAction& a) { return a.eKind == SolKitAction::UNDO; });
            if (plays.empty()) break;
            table.Act(plays[random() % plays.size()]);
            if (i % every == 0) saves.push_back(table.Save());
        }
        return saves;
    }
    SolitaireVariantScope m_variants;
};

TEST_F(SolPlayOnTest, SavesOfEveryTypePlayOn) {
    for (int type = 0; type < kSolitaireTypes; ++type) {
        for (uint32_t seed : {3u, 11u}) {
            const std::vector<std::vector<uint8_t>> saves = Saves(type, seed, 120, 30);
            ASSERT_FALSE(saves.empty()) << "type " << type;
            for (size_t i = 0; i < saves.size(); ++i) {
                const SolPlayOnResult run =
                    PlaySolitaireOn(GetSolitaireVariant(type), saves[i].data(), nullptr);
                EXPECT_TRUE(run.bPlaysOn)
                    << "type " << type << " seed " << seed << " save " << i << ": " << run.error;
            }
        }
    }
}

}  // namespace solplayon_tests
