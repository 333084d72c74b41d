// The solitaire restore's dry run: records of every type saved at several points of seeded games
// play on; a damaged record the record check takes but play then breaks is refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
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

TEST_F(SolPlayOnTest, TheDryRunLeavesTheTablesGeneratorAsItWas) {
    Random& random = *m_app.GetRandom();
    auto draws = [&random] {
        std::vector<int32_t> values;
        for (int i = 0; i < 8; ++i) values.push_back(random.Next());
        return values;
    };
    for (int type : {21, 42, 45}) {
        const std::vector<uint8_t> saved = Saves(type, 7, 0, 1).at(0);
        random.SetSeed(99);
        const std::vector<int32_t> expected = draws();
        // A restore shuffles the deck before it lays the record out: it draws.
        random.SetSeed(99);
        {
            SolitaireHost host;
            std::unique_ptr<Solitaire_Game> game(GetSolitaireVariant(type)(host));
            game->RestoreSaveRecord(saved.data());
        }
        EXPECT_NE(draws(), expected) << type;
        random.SetSeed(99);
        EXPECT_TRUE(PlaySolitaireOn(GetSolitaireVariant(type), saved.data(), nullptr).bPlaysOn) << type;
        EXPECT_EQ(random.GetSeed(), 99);
        EXPECT_EQ(draws(), expected) << type;
    }
}

}  // namespace solplayon_tests
