// Klondike played by the kit: the seeded random player over every game type with the playable
// highlight and the rollover help mixed in, and deals found winnable won along their model's
// moves.
#include <gtest/gtest.h>

#include "Card/solitaire/klondike/klondike.h"
#include "Card/solitaire/klondikesearchstate.h"
#include "Card/solitaire/solbuttons.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/random.h"
#include "tests/Card/solitaire/klondike/klondikekit.h"
#include "tests/support/apptestfixture.h"

namespace {

using namespace klondike_test;
using sol_kit::SolKitOutcome;
using sol_kit::SolKitPlayer;
using sol_kit::SolKitTable;

constexpr int kGameTypes[] = {kDrawThree, kDrawOne, kOneTurn, kMoney};

class KlondikePlayTest : public dravo_test::AppSandboxTest {
protected:
    // Plays `seeds` deals of each game type; the winnable bit stays out of the mixes.
    void PlaySeeds(uint32_t first, uint32_t seeds) {
        for (int type : kGameTypes) {
            int won = 0, lost = 0, capped = 0;
            for (uint32_t seed = first; seed < first + seeds; ++seed) {
                SolKitTable table(Variant());
                table.SetOptions(type | (seed & 1 ? kShowPlayable : 0) | (seed & 2 ? kRolloverHelp : 0));
                ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), seed)));
                const SolKitOutcome outcome = SolKitPlayer(table, seed).Play(600);
                ASSERT_FALSE(HasFailure()) << "game type " << type << " seed " << seed;
                won += outcome.bWon, lost += outcome.bLost, capped += outcome.bCapped;
            }
            EXPECT_EQ(won + lost + capped, static_cast<int>(seeds));
            // Random play ends most deals itself.
            EXPECT_GT(lost + won, 0) << "game type " << type;
        }
    }
};

TEST_F(KlondikePlayTest, RandomPlayKeepsTheKitsInvariantsInEveryGameType) {
    PlaySeeds(1, 12);
}

TEST_F(KlondikePlayTest, SlowTwoThousandDealsOfEachGameType) {
    PlaySeeds(1000, 2000);
}

TEST_F(KlondikePlayTest, TheSameSeedPlaysTheSameGame) {
    auto play = [](uint32_t seed) {
        SolKitTable table(Variant());
        table.SetOptions(kDrawThree | kShowPlayable);
        table.Deal(sol_kit::ShuffledOrder(table.Game(), seed));
        return SolKitPlayer(table, seed).Play(300).nHash;
    };
    EXPECT_EQ(play(31), play(31));
    EXPECT_NE(play(31), play(32));
}

// A won model's deal dealt by the game, then its moves played through the game's operations.
class KlondikeWinnableTest : public dravo_test::AppSandboxTest {
protected:
    // The table's column cards as the model's codes hold them.
    static bool SameLayout(Solitaire_Game& game, KlondikeSearchState& model) {
        for (int c = 0; c < 7; ++c) {
            const SolStack& stack = model.state.hands[c];
            SolHand* column = game.GetHand(c);
            if (column->Size() != stack.Size()) return false;
            for (int i = 0; i < column->Size(); ++i) {
                const CardCode code = stack.cards[i];
                SolCard* card = column->GetCard(i);
                if (card->GetRank() != GetRank(code) || card->GetSuit() != CardSuitToOldSuit(GetSuit(code)))
                    return false;
                if (card->IsFaceUp() != (stack.faceUp[i] != 0)) return false;
            }
        }
        return true;
    }

    // The model's move made on the table; false when the game refused it.
    static bool Replay(SolKitTable& table, KlondikeSearchState& model, const SolSearchMove& move) {
        Solitaire_Game& game = table.Game();
        const auto pile = [](int number) {
            if (number == KlondikeSearchState::kWaste) return 11;
            if (number >= KlondikeSearchState::kFirstFoundation)
                return 7 + number - KlondikeSearchState::kFirstFoundation;
            return number - KlondikeSearchState::kFirstHand;
        };
        if (move.from == KlondikeSearchState::kStock) return table.ClickStock();
        if (move.to == KlondikeSearchState::kStock) {
            kivButton* reset = AsKlondike(game).GetStockResetButton();
            if (!reset->IsVisible()) return false;
            table.Press(reset);
            return true;
        }
        SolHand* from = game.GetHand(pile(move.from));
        SolHand* to = game.GetHand(pile(move.to));
        SolCard* card = from->GetTopCard();
        if (move.from >= KlondikeSearchState::kFirstHand && move.from <= KlondikeSearchState::kLastHand &&
            move.to <= KlondikeSearchState::kLastHand) {
            // The lowest face-up card that goes on the target column.
            const CardCode code = model.FindMovableCard(move.from, move.to);
            card = nullptr;
            for (int i = 0; i < from->Size() && !card; ++i)
                if (from->GetCard(i)->GetRank() == GetRank(code) &&
                    from->GetCard(i)->GetSuit() == CardSuitToOldSuit(GetSuit(code)))
                    card = from->GetCard(i);
        }
        return card && table.Drag(card, to);
    }
};

TEST_F(KlondikeWinnableTest, FoundDealsAreDealtAsTheModelDealtThemAndWonAlongItsMoves) {
    for (int type : kGameTypes) {
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE("game type " + std::to_string(type) + " seed " + std::to_string(seed));
            SolKitTable table(Variant());
            table.SetOptions(type | kWinnable);
            table.Game().ReadOptions();
            m_app.GetRandom()->SetSeed(static_cast<int32_t>(seed));
            SolSearchCoins coins(seed);
            KlondikeSearchState model(&table.Game());
            model.SetCoins(&coins);
            bool won = false;
            for (int tries = 0; tries < 20000 && !won; ++tries) won = model.Run();
            ASSERT_TRUE(won);
            // The game copies the found deal into its deck and deals it.
            table.Game().ApplySearchDeal(&model);
            std::vector<uint8_t> order;
            for (int i = 0; i < 52; ++i) order.push_back(table.Game().GetDeck()->GetCard(i)->GetPackedCard());
            ASSERT_TRUE(table.Deal(order));
            const KlondikePosition found = model.state;
            KlondikeSearchState replay(&table.Game());
            replay.SetCoins(&coins);
            replay.state.numDraw = found.numDraw;
            replay.state.maxResets = found.maxResets;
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
