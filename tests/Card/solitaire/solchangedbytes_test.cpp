// A real save of a square game and of Euchre Solitaire with one byte changed: a record the check
// takes restores to a table whose save the check takes and which saves the same bytes again; a
// card of a rank no pack holds (the scoring summary reads the ranks) and flags that read back
// as 0 or 1 are refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Card/solitaire/cribsquare/cribsquare.h"
#include "Card/solitaire/euchre/euchresol.h"
#include "Card/solitaire/solcardrecord.h"
#include "tests/Card/solitaire/kit/solkit.h"
#include "tests/support/apptestfixture.h"

namespace solchangedbytes_tests {

using sol_kit::SolKitTable;
using sol_kit::SolKitVariant;

SolKitVariant MakeVariant(int type, std::function<Solitaire_Game*(SolitaireHost&)> create) {
    SolKitVariant variant;
    variant.nType = type;
    variant.create = std::move(create);
    return variant;
}

struct ChangedCase {
    const char* name;
    SolKitVariant variant;
    int nActions;
};

class SolChangedBytesTest : public dravo_test::AppSandboxTest {
protected:
    // A save after `actions` seeded random actions of a seeded deal.
    static std::vector<uint8_t> SaveAfter(const SolKitVariant& variant, int actions, uint32_t seed) {
        SolKitTable table(variant);
        EXPECT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), seed)));
        std::mt19937 random(seed);
        for (int i = 0; i < actions; ++i) {
            const std::vector<sol_kit::SolKitAction> actionsNow = table.LegalActions();
            if (actionsNow.empty()) break;
            table.Act(actionsNow[random() % actionsNow.size()]);
            table.Settle();
        }
        return table.Save();
    }
};

TEST_F(SolChangedBytesTest, ARecordTheCheckTakesSavesBackStably) {
    const ChangedCase cases[] = {
        {"Crib Square",
         MakeVariant(10, [](SolitaireHost& host) -> Solitaire_Game* { return new CribSquare(host); }), 6},
        {"Euchre",
         MakeVariant(14, [](SolitaireHost& host) -> Solitaire_Game* { return new EuchreSol(host); }), 4},
    };
    for (const ChangedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> saved = SaveAfter(c.variant, c.nActions, 3);
        SolKitTable table(c.variant);
        ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), 1)));
        ASSERT_TRUE(table.Game().IsSaveRecordSound(saved.data()));
        const size_t common = saved.size() - kSolCardRecordSize;
        int taken = 0, refused = 0;
        for (size_t i = 0; i < saved.size(); ++i)
            for (int value : {0xFF, saved[i] ^ 1, saved[i] ^ 0x0F}) {
                std::vector<uint8_t> changed = saved;
                changed[i] = static_cast<uint8_t>(value);
                if (changed == saved) continue;
                if (!table.Game().IsSaveRecordSound(changed.data())) {
                    ++refused;
                    continue;
                }
                ++taken;
                table.Restore(changed);
                const std::vector<uint8_t> once = table.Save();
                ASSERT_TRUE(table.Game().IsSaveRecordSound(once.data()))
                    << "byte " << i << " value " << value;
                table.Restore(once);
                ASSERT_EQ(table.Save(), once) << "byte " << i << " value " << value;
            }
        EXPECT_GT(taken, 0);
        EXPECT_GT(refused, 0);

        std::vector<uint8_t> changed = saved;
        // A card of rank 15.
        changed[common] |= 0x0F;
        EXPECT_FALSE(table.Game().IsSaveRecordSound(changed.data()));
        // The entries past the deck, the flags and the padding.
        for (size_t offset : {size_t{103}, size_t{208}, size_t{1248}, size_t{1352}, kSolPadOffset}) {
            changed = saved;
            changed[common + offset] = 2;
            EXPECT_FALSE(table.Game().IsSaveRecordSound(changed.data())) << offset;
        }
    }
}

}  // namespace solchangedbytes_tests
