// The winnable-deal option's promise, certified: for each searchable type and every mix of the
// options its model reads, deals the model found are dealt into the real game as the model laid
// them out and won along the model's moves. Two seeds of each mix run with the unit tests, a
// hundred in the slow runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "tests/Card/solitaire/bristol/bristolkit.h"
#include "tests/Card/solitaire/canfield/canfieldkit.h"
#include "tests/Card/solitaire/certify/certify.h"
#include "tests/Card/solitaire/eaglewing/eaglekit.h"
#include "tests/Card/solitaire/eightoff/eightoffkit.h"
#include "tests/Card/solitaire/golf/golfkit.h"
#include "tests/Card/solitaire/klondike/klondikekit.h"
#include "tests/Card/solitaire/nestor/nestorkit.h"
#include "tests/Card/solitaire/penguin/penguinkit.h"
#include "tests/Card/solitaire/pyramid/pyramidkit.h"
#include "tests/support/apptestfixture.h"

namespace certify {

const std::vector<CertifiedType>& CertifiedTypes() {
    using namespace pyramid_test;
    static const std::vector<CertifiedType> types = {
        {"Baroness", &CertifyBaroness, {{0}}},
        {"Bristol",
         &CertifyBristol,
         {{0},
          {bristol_test::kKingsFill},
          {bristol_test::kInSuit},
          {bristol_test::kKingsFill | bristol_test::kInSuit}}},
        {"Canfield",
         &CertifyCanfield,
         {{0},
          {canfield_test::kThirteen},
          {canfield_test::kFullBuilds},
          {canfield_test::kThirteen | canfield_test::kFullBuilds}}},
        {"Clock", &CertifyClock, {{0}}},
        {"EagleWing", &CertifyEagleWing, {{0}, {eagle_test::kSeventeen}}},
        {"EightOff",
         &CertifyEightOff,
         {{0},
          {eightoff_test::kOnlyKings},
          {eightoff_test::kFourToReserves},
          {eightoff_test::kOnlyKings | eightoff_test::kFourToReserves}},
         2},
        {"FourFree", &CertifyFourFree, {{0}}, 2},
        {"FourSeasons", &CertifyFourSeasons, {{0}}},
        {"Golf",
         &CertifyGolf,
         {{0},
          {golf_test::kSixColumns},
          {golf_test::kNoKings},
          {golf_test::kSixColumns | golf_test::kNoKings}},
         2},
        {"Klondike",
         &CertifyKlondike,
         {{klondike_test::kDrawThree},
          {klondike_test::kDrawOne},
          {klondike_test::kOneTurn},
          {klondike_test::kMoney}},
         2},
        {"Nestor", &CertifyNestor, {{0}, {nestor_test::kFourReserve}}, 3},
        {"Penguin",
         &CertifyPenguin,
         {{0},
          {penguin_test::kFillingRestricted},
          {penguin_test::kFourthFirst},
          {penguin_test::kFillingRestricted | penguin_test::kFourthFirst}},
         2},
        {"Pyramid",
         &CertifyPyramid,
         {{0},
          {kAllToWin},
          {kNoReserve},
          {kNoWaste},
          {kAllToWin | kNoReserve},
          {kAllToWin | kNoWaste},
          {kNoReserve | kNoWaste}},
         3},
        // With all three options the model wins about one try in two hundred thousand.
        {"PyramidAllThree", &CertifyPyramid, {{kAllToWin | kNoReserve | kNoWaste}}, 3},
        {"SeahavenTowers", &CertifySeahaven, {{0}}},
    };
    return types;
}

namespace certify_tests {

class CertifyTest : public dravo_test::AppSandboxTest {
protected:
    // Certifies the seeds first .. last of each of the type's mixes, up to the mix's own count.
    void CertifySeeds(const CertifiedType& type, uint32_t first, uint32_t last) {
        for (const CertifiedMix& mix : type.mixes) {
            for (uint32_t seed = first; seed <= std::min(last, mix.nSeeds); ++seed) {
                SCOPED_TRACE(std::string(type.szName) + " options " + std::to_string(mix.nOptions) +
                             " seed " + std::to_string(seed));
                m_app.GetRandom()->SetSeed(static_cast<int32_t>(seed));
                type.certify(mix.nOptions, seed);
                if (HasFatalFailure()) return;
            }
        }
    }
};

// The hardest mixes (under a hundred seeds) stay out of the unit run.
TEST_F(CertifyTest, FoundDealsOfEveryTypeAndMixAreDealtAsFoundAndWonAlongTheirMoves) {
    for (const CertifiedType& type : CertifiedTypes()) {
        if (type.mixes.front().nSeeds < 100) continue;
        CertifySeeds(type, 1, 2);
        if (HasFatalFailure()) return;
    }
}

// The seeds of each type and mix, in blocks short enough for a process each.
struct SlowBlock {
    int nType;
    uint32_t nFirst;
    uint32_t nLast;
};

std::vector<SlowBlock> SlowBlocks() {
    std::vector<SlowBlock> blocks;
    for (int t = 0; t < static_cast<int>(CertifiedTypes().size()); ++t) {
        const CertifiedType& type = CertifiedTypes()[t];
        uint32_t seeds = 0;
        for (const CertifiedMix& mix : type.mixes) seeds = std::max(seeds, mix.nSeeds);
        for (int b = 0; b < type.nSlowBlocks; ++b)
            blocks.push_back({t, 1 + seeds * b / type.nSlowBlocks, seeds * (b + 1) / type.nSlowBlocks});
    }
    return blocks;
}

class CertifySlowTest : public CertifyTest, public ::testing::WithParamInterface<SlowBlock> {};

TEST_P(CertifySlowTest, FoundDealsOfEachMix) {
    const SlowBlock block = GetParam();
    CertifySeeds(CertifiedTypes()[block.nType], block.nFirst, block.nLast);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CertifySlowTest, ::testing::ValuesIn(SlowBlocks()),
                         [](const ::testing::TestParamInfo<SlowBlock>& param) {
                             return std::string(CertifiedTypes()[param.param.nType].szName) + "From" +
                                    std::to_string(param.param.nFirst);
                         });

}  // namespace certify_tests
}  // namespace certify
