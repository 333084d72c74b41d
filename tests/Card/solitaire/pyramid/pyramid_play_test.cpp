// Pyramid played by the kit: the seeded random player over every option mix, and deals found
// winnable laid out as their model laid them and won along its moves by clicks.
#include <gtest/gtest.h>

#include "Card/solitaire/pyramidsearchstate.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "tests/Card/solitaire/pyramid/pyramidkit.h"
#include "tests/support/apptestfixture.h"

namespace {

using namespace pyramid_test;
using cell_kit::SameCard;
using sol_kit::SolKitOutcome;
using sol_kit::SolKitPlayer;
using sol_kit::SolKitTable;

class PyramidPlayTest : public dravo_test::AppSandboxTest {
protected:
    void PlaySeeds(uint32_t first, uint32_t seeds) {
        int ended = 0;
        for (uint32_t seed = first; seed < first + seeds; ++seed) {
            SolKitTable table(Variant());
            table.SetOptions(static_cast<int>(seed % 16) | (seed & 16 ? kShowPlayable : 0));
            ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), seed)));
            const SolKitOutcome outcome = SolKitPlayer(table, seed).Play();
            ASSERT_FALSE(HasFailure()) << "seed " << seed;
            ended += outcome.bWon || outcome.bLost;
        }
        EXPECT_EQ(ended, static_cast<int>(seeds));
    }

    // The model's moves made by clicks and stock clicks on the table.
    void WinAlongTheModel(int options, uint32_t seed) {
        SolKitTable table(Variant());
        table.SetOptions(options | kWinnable);
        table.Game().ReadOptions();
        SolSearchCoins coins(seed);
        PyramidSearchState model(&table.Game());
        model.SetCoins(&coins);
        bool won = false;
        for (int tries = 0; tries < 200000 && !won; ++tries) won = model.Run();
        ASSERT_TRUE(won);
        table.Game().ApplySearchDeal(&model);
        std::vector<uint8_t> order;
        for (int i = 0; i < 52; ++i) order.push_back(table.Game().GetDeck()->GetCard(i)->GetPackedCard());
        ASSERT_TRUE(table.Deal(order));
        PyramidSearchState replay(nullptr);
        replay.state = model.state;
        replay.DealRecorded(model.state.deal);
        Solitaire_Game& game = table.Game();
        SolHand* pyramid = game.GetHand(kPyramidPile);
        for (int k = 0; k < PyramidSearchState::kSlots; ++k)
            ASSERT_TRUE(SameCard(pyramid->GetCard(k), replay.state.pyramid.cards[k])) << k;
        for (int r = 0; r < PyramidSearchState::kReserveSlots; ++r)
            ASSERT_TRUE(replay.state.reserve.cards[r] == EMPTY_CARD
                            ? game.GetHand(kPyramidFirstReserve + r)->Size() == 0
                            : SameCard(game.GetHand(kPyramidFirstReserve + r)->GetTopCard(),
                                       replay.state.reserve.cards[r]));
        auto find = [&game](CardCode code) {
            for (int i = 0; i < game.GetDeck()->Size(); ++i)
                if (SameCard(game.GetDeck()->GetCard(i), code)) return game.GetDeck()->GetCard(i);
            return static_cast<SolCard*>(nullptr);
        };
        const PyramidPosition found = model.state;
        for (int i = 0; i < found.numMoves; ++i) {
            const PyramidSearchMove first = found.moves[i];
            PyramidSearchMove second{};
            if (first.from == PS_STOCK) {
                ASSERT_TRUE(table.ClickStock()) << "move " << i;
            } else {
                CardCode code = EMPTY_CARD;
                auto codeOf = [&replay](const PyramidSearchMove& move) {
                    switch (move.from) {
                        case PS_PYRAMID:
                            return replay.state.pyramid.cards[move.slot];
                        case PS_RESERVE:
                            return replay.state.reserve.cards[move.slot];
                        case PS_FLIP:
                            return replay.state.flip.Top();
                        default:
                            return replay.state.waste.Top();
                    }
                };
                code = codeOf(first);
                const int home = game.GetHand(kPyramidFoundation)->Size();
                table.Click(find(code));
                if (GetRank(code) != KING) {
                    second = found.moves[++i];
                    table.Click(find(codeOf(second)));
                }
                ASSERT_EQ(game.GetHand(kPyramidFoundation)->Size(), home + (GetRank(code) == KING ? 1 : 2))
                    << "move " << i;
            }
            replay.ApplyStep(first, second);
            ASSERT_EQ(table.Check(), "") << "move " << i;
        }
        EXPECT_TRUE(game.IsWon());
        EXPECT_TRUE(game.m_bGameOver);
    }
};

TEST_F(PyramidPlayTest, RandomPlayKeepsTheKitsInvariants) {
    PlaySeeds(1, 64);
}

TEST_F(PyramidPlayTest, SlowAThousandDeals) {
    PlaySeeds(1000, 1000);
}

TEST_F(PyramidPlayTest, FoundDealsAreLaidOutAsTheModelsAndWonByClicks) {
    for (int options : {0, kNoReserve | kNoWaste})
        for (uint32_t seed = 1; seed <= 2; ++seed) {
            SCOPED_TRACE("options " + std::to_string(options) + " seed " + std::to_string(seed));
            WinAlongTheModel(options, seed);
            if (HasFatalFailure()) return;
        }
}

// With all three options the model wins about one try in tens of thousands: two deals of that
// mix, twenty of each other.
TEST_F(PyramidPlayTest, SlowFoundDealsOfEveryOptionMix) {
    for (int mix = 0; mix < 8; ++mix)
        for (uint32_t seed = 1; seed <= (mix == 7 ? 2u : 20u); ++seed) {
            const int options =
                (mix & 1 ? kAllToWin : 0) | (mix & 2 ? kNoReserve : 0) | (mix & 4 ? kNoWaste : 0);
            SCOPED_TRACE("options " + std::to_string(options) + " seed " + std::to_string(seed));
            WinAlongTheModel(options, seed);
            if (HasFatalFailure()) return;
        }
}

}  // namespace
