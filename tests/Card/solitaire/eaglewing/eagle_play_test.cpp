// Eagle Wing played by the kit: the seeded random player with either trunk, and deals found
// winnable dealt as the model dealt them and won along its moves.
#include <gtest/gtest.h>

#include "Card/solitaire/eaglesearchstate.h"
#include "Card/solitaire/solbuttons.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/random.h"
#include "tests/Card/solitaire/eaglewing/eaglekit.h"
#include "tests/support/apptestfixture.h"

namespace {

using namespace eagle_test;
using sol_kit::SolKitOutcome;
using sol_kit::SolKitPlayer;
using sol_kit::SolKitTable;

class EaglePlayTest : public dravo_test::AppSandboxTest {
protected:
    void PlaySeeds(uint32_t first, uint32_t seeds) {
        for (const int trunk : {0, kSeventeen}) {
            int ended = 0;
            for (uint32_t seed = first; seed < first + seeds; ++seed) {
                SolKitTable table(Variant());
                table.SetOptions(trunk | (seed & 1 ? 1 << kSolOptionShowPlayable : 0));
                ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), seed)));
                const SolKitOutcome outcome = SolKitPlayer(table, seed).Play(600);
                ASSERT_FALSE(HasFailure()) << "trunk " << trunk << " seed " << seed;
                ended += outcome.bWon || outcome.bLost;
            }
            EXPECT_GT(ended, 0) << "trunk " << trunk;
        }
    }
};

TEST_F(EaglePlayTest, RandomPlayKeepsTheKitsInvariantsWithEitherTrunk) {
    PlaySeeds(1, 10);
}

// A thousand deals of each trunk in eight processes.
class EagleSlowPlayTest : public EaglePlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(EagleSlowPlayTest, DealsKeepTheKitsInvariantsWithEitherTrunk) {
    PlaySeeds(1000 + 125 * GetParam(), 125);
}

INSTANTIATE_TEST_SUITE_P(Thousand, EagleSlowPlayTest, ::testing::Range(0, 8));

class EagleWinnableTest : public dravo_test::AppSandboxTest {
protected:
    static int PileOf(int number) {
        if (number == EagleSearchState::kFlip) return kFlip;
        if (number == EagleSearchState::kReserve) return kTrunk;
        if (number >= EagleSearchState::kFirstFoundation)
            return 10 + number - EagleSearchState::kFirstFoundation;
        return number - EagleSearchState::kFirstHand;
    }

    static bool SameCards(SolHand* pile, const SolStack& stack) {
        if (pile->Size() != stack.Size()) return false;
        for (int i = 0; i < pile->Size(); ++i) {
            const CardCode code = stack.cards[i];
            SolCard* card = pile->GetCard(i);
            if (card->GetRank() != GetRank(code) || card->GetSuit() != CardSuitToOldSuit(GetSuit(code)))
                return false;
        }
        return true;
    }

    static bool SameLayout(Solitaire_Game& game, EagleSearchState& model) {
        for (int w = 0; w < 8; ++w)
            if (!SameCards(game.GetHand(w), model.state.hands[w])) return false;
        return SameCards(game.GetHand(10), model.state.foundations[0]) &&
               SameCards(game.GetHand(kTrunk), model.state.reserve) &&
               game.GetStock()->GetCount() == model.state.stock.Size();
    }

    // The model's move made on the table; false when the game refused it. A move of the trunk's
    // card to an empty wing is the refill the game has made already.
    static bool Replay(SolKitTable& table, EagleSearchState& model, const SolSearchMove& move) {
        Solitaire_Game& game = table.Game();
        if (move.from == EagleSearchState::kStock) return table.ClickStock();
        if (move.to == EagleSearchState::kStock) {
            kivButton* reset = AsEagle(game).GetStockResetButton();
            if (!reset->IsVisible()) return false;
            table.Press(reset);
            return true;
        }
        SolHand* from = game.GetHand(PileOf(move.from));
        SolHand* to = game.GetHand(PileOf(move.to));
        const auto isWing = [](int number) {
            return number >= EagleSearchState::kFirstHand && number <= EagleSearchState::kLastHand;
        };
        if (move.from == EagleSearchState::kReserve && isWing(move.to) &&
            model.state.hands[move.to - EagleSearchState::kFirstHand].IsEmpty())
            return to->Size() == 1;
        SolCard* card = from->GetTopCard();
        if (isWing(move.from) && isWing(move.to)) {
            const CardCode code = model.FindMovableRun(move.from, move.to);
            card = nullptr;
            for (int i = 0; i < from->Size() && !card; ++i)
                if (from->GetCard(i)->GetRank() == GetRank(code) &&
                    from->GetCard(i)->GetSuit() == CardSuitToOldSuit(GetSuit(code)))
                    card = from->GetCard(i);
        }
        return card && table.Drag(card, to);
    }
};

TEST_F(EagleWinnableTest, FoundDealsAreDealtAsTheModelDealtThemAndWonAlongItsMoves) {
    for (const int trunk : {0, kSeventeen}) {
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE("trunk " + std::to_string(trunk) + " seed " + std::to_string(seed));
            SolKitTable table(Variant());
            table.SetOptions(trunk | kWinnable);
            table.Game().ReadOptions();
            m_app.GetRandom()->SetSeed(static_cast<int32_t>(seed));
            SolSearchCoins coins(seed);
            EagleSearchState model(&table.Game());
            model.SetCoins(&coins);
            bool won = false;
            for (int tries = 0; tries < 20000 && !won; ++tries) won = model.Run();
            ASSERT_TRUE(won);
            table.Game().ApplySearchDeal(&model);
            std::vector<uint8_t> order;
            for (int i = 0; i < 52; ++i) order.push_back(table.Game().GetDeck()->GetCard(i)->GetPackedCard());
            ASSERT_TRUE(table.Deal(order));
            const EaglePosition found = model.state;
            EagleSearchState replay(&table.Game());
            replay.SetCoins(&coins);
            replay.state.seventeen = found.seventeen;
            replay.DealRecorded(found.deal);
            ASSERT_TRUE(SameLayout(table.Game(), replay));
            table.Host().m_nBoxAnswer = plat::IDNO;
            for (int i = 0; i < found.numMoves; ++i) {
                ASSERT_TRUE(Replay(table, replay, found.moves[i])) << "move " << i;
                replay.ApplyMove(found.moves[i]);
                ASSERT_EQ(table.Check(), "") << "move " << i;
            }
            EXPECT_TRUE(table.Game().IsWon());
            EXPECT_TRUE(table.Game().m_bGameOver);
        }
    }
}

}  // namespace
