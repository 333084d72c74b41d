// Eagle Wing: the deal and its option, the trunk's refill with its one undo, the wrapping
// foundations, the flip pile and trunk that give only their tops, the claim and its play-out,
// and the record.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "Card/solitaire/collection/solitairemodule.h"
#include "Card/solitaire/solbuttons.h"
#include "Card/solitaire/solroom.h"
#include "kivlib/platform/platform.h"
#include "tests/Card/solitaire/eaglewing/eaglekit.h"
#include "tests/Card/solitaire/sultan/twopackkit.h"
#include "tests/support/apptestfixture.h"

namespace eagle_tests {

using namespace eagle_test;
using sol_kit::SolKitTable;

// Checks Eagle Wing's rules on the kit's table, where piles 0 to 7 are the wings, 8 the flip pile,
// 9 the trunk and 10 to 13 the foundations. Tests reach a position either by dealing a chosen or
// shuffled order or by laying the piles directly, then act through drags, stock clicks and button
// presses. The claim tests share one laid position, and the record tests compare a restored second
// table with the first.
class EagleTest : public dravo_test::AppSandboxTest {};

TEST_F(EagleTest, TheTrunkHoldsFourteenOrSeventeenAndTheOptionRedealsAnUntouchedGame) {
    SolKitTable table(Variant());
    ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), 3)));
    Solitaire_Game& game = table.Game();
    EXPECT_EQ(game.GetHand(kTrunk)->Size(), 14);
    // Eight wings, one foundation card and a trunk of 14 leave 52 - 23 = 29 cards; a trunk of 17
    // leaves 26.
    EXPECT_EQ(game.GetStock()->GetCount(), 29);
    for (int w = 0; w < 8; ++w) EXPECT_EQ(game.GetHand(w)->Size(), 1);
    EXPECT_EQ(game.GetHand(10)->Size(), 1);
    // The card dealt to the foundation already counts as home.
    EXPECT_EQ(game.GetScore(), 1);
    EXPECT_EQ(table.Check(), "");
    // No card has moved yet, so applying the option may deal again; Settle must run before the new
    // piles are counted.
    table.SetOptions(kSeventeen);
    game.ApplyOptions();
    table.Settle();
    EXPECT_EQ(game.GetHand(kTrunk)->Size(), 17);
    EXPECT_EQ(game.GetStock()->GetCount(), 26);
    EXPECT_TRUE(game.GetRuleFlag(0));
    EXPECT_EQ(table.Check(), "");
}

TEST_F(EagleTest, AnEmptiedWingRefillsFromTheTrunkAndOneUndoTakesBothBack) {
    SolKitTable table(Variant());
    // Wing 0's two of spades goes on wing 1's three; the foundation starts with the nine.
    ASSERT_TRUE(table.Deal(OrderDealing({Packed(2, kSpades), Packed(3, kSpades), Packed(5, kHearts),
                                         Packed(6, kHearts), Packed(7, kHearts), Packed(8, kHearts),
                                         Packed(10, kHearts), Packed(11, kHearts), Packed(9, kClubs)})));
    Solitaire_Game& game = table.Game();
    // The trunk's top is remembered before the drag, because the refill moves that very card to
    // wing 0 and leaves 13 of the 14 behind.
    SolCard* trunkTop = game.GetHand(kTrunk)->GetTopCard();
    const sol_kit::SolKitLayout dealt = table.Layout();
    ASSERT_TRUE(table.Drag(game.GetHand(0)->GetTopCard(), game.GetHand(1)));
    ASSERT_EQ(game.GetHand(0)->Size(), 1);
    EXPECT_EQ(game.GetHand(0)->GetTopCard(), trunkTop);
    EXPECT_EQ(game.GetHand(kTrunk)->Size(), 13);
    EXPECT_TRUE(game.GetHand(kTrunk)->GetTopCard()->IsFaceUp());
    // A single undo has to return both the two and the refill card; the counter at zero shows that
    // the refill left no move of its own.
    table.Undo();
    EXPECT_EQ(table.Layout(), dealt);
    EXPECT_EQ(game.GetDeck()->m_nMoveCounter, 0);
}

TEST_F(EagleTest, AKingBaseGoesOnWithTheAce) {
    SolKitTable table(Variant());
    ASSERT_TRUE(table.Deal(OrderDealing({Packed(1, kSpades), Packed(2, kSpades), Packed(13, kHearts),
                                         Packed(6, kHearts), Packed(7, kHearts), Packed(8, kHearts),
                                         Packed(10, kHearts), Packed(11, kHearts), Packed(13, kSpades)})));
    Solitaire_Game& game = table.Game();
    // The king lies on foundation 10, yet foundation 12 must know the rank too, since all four
    // share one base.
    EXPECT_EQ(game.GetHand(12)->m_nBaseRank, 13);
    // The two is tried before the ace on purpose: after the king the rank wraps to one, so the
    // same two is refused here and accepted once the ace is home.
    EXPECT_FALSE(table.Drag(game.GetHand(1)->GetTopCard(), game.GetHand(10)));
    EXPECT_TRUE(table.Drag(game.GetHand(0)->GetTopCard(), game.GetHand(10)));
    EXPECT_TRUE(table.Drag(game.GetHand(1)->GetTopCard(), game.GetHand(10)));
    // Another suit starts on an empty foundation with a king only.
    EXPECT_FALSE(game.GetHand(11)->CanAccept(game.GetHand(3)->GetTopCard()));
    EXPECT_TRUE(game.GetHand(11)->CanAccept(game.GetHand(2)->GetTopCard()));
    EXPECT_EQ(game.GetScore(), 3);
}

TEST_F(EagleTest, TheFlipPileAndTheTrunkGiveOnlyTheirTopsAndTakeNothing) {
    SolKitTable table(Variant());
    ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), 8)));
    Solitaire_Game& game = table.Game();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(table.ClickStock());
    for (int p : {kFlip, kTrunk}) {
        SolHand* pile = game.GetHand(p);
        // Card 0 is the bottom of the pile, so it must have no target while other cards cover it.
        EXPECT_TRUE(table.Targets(pile->GetCard(0)).empty()) << "pile " << p;
        EXPECT_FALSE(table.CanPickUp(pile->GetCard(0)) && !table.Targets(pile->GetCard(0)).empty());
        for (int w = 0; w < 8; ++w) EXPECT_FALSE(pile->CanAccept(game.GetHand(w)->GetTopCard()));
    }
}

// Every card home but the hearts, which lie in the wings, each pair's top card needed before
// the card under it, but the seven: it lies under the six, which its foundation needs last. The
// foundations' base rank is seven; wing 7 is empty.
void LayBuriedSeven(Solitaire_Game& game) {
    // Starting at seven, rank % 13 + 1 steps 7, 8, up to 13, then wraps to 1 and ends at 6, which
    // gives a full foundation of 13 cards.
    auto run = [](int suit) {
        std::vector<uint8_t> cards;
        for (int n = 0, rank = 7; n < 13; ++n, rank = rank % 13 + 1) cards.push_back(Packed(rank, suit));
        return cards;
    };
    // Each pile is written bottom card first, so the six covers the seven in wing 0. Nothing is
    // laid in the trunk, so an emptied wing stays empty.
    twopack_test::LayTable(game, {{0, {Packed(7, kHearts), Packed(6, kHearts)}},
                                  {1, {Packed(1, kHearts), Packed(8, kHearts)}},
                                  {2, {Packed(2, kHearts), Packed(9, kHearts)}},
                                  {3, {Packed(3, kHearts), Packed(10, kHearts)}},
                                  {4, {Packed(4, kHearts), Packed(11, kHearts)}},
                                  {5, {Packed(5, kHearts), Packed(12, kHearts)}},
                                  {6, {Packed(13, kHearts)}},
                                  {10, run(kSpades)},
                                  {11, run(kClubs)},
                                  {12, run(kDiamonds)}});
    // The heart foundation is empty and has no card to show its base, so the rank is set on it as
    // well; CheckEagle also demands the same rank on all four.
    for (int f = 10; f <= 13; ++f) game.GetHand(f)->m_nBaseRank = 7;
}

TEST_F(EagleTest, TheClaimIsAskedOnceAndItsPlayOutStopsAtABuriedCard) {
    for (const int answer : {plat::IDNO, plat::IDYES}) {
        SCOPED_TRACE(answer == plat::IDYES ? "yes" : "no");
        SolKitTable table(Variant());
        ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), 1)));
        Solitaire_Game& game = table.Game();
        LayBuriedSeven(game);
        ASSERT_EQ(table.Check(), "");
        table.Host().m_nBoxAnswer = answer;
        // Boxes shown before this point are dropped, so the counts below cover the claim alone.
        table.Host().m_boxes.clear();
        const sol_kit::SolKitLayout before = table.Layout();
        game.CheckGameOver();
        game.CheckGameOver();
        EXPECT_EQ(table.Host().m_boxes.size(), 1u);
        // Nothing could go home: the game goes on, not won.
        EXPECT_EQ(table.Layout(), before);
        EXPECT_FALSE(game.m_bGameOver);
        // The six to the empty wing frees the seven; a second claim is not asked.
        ASSERT_TRUE(table.Drag(game.GetHand(0)->GetTopCard(), game.GetHand(7)));
        // The seven is accepted by the empty heart foundation because it is the base rank.
        ASSERT_TRUE(table.Drag(game.GetHand(0)->GetTopCard(), game.GetHand(13)));
        EXPECT_EQ(table.Host().m_boxes.size(), 1u);
    }
}

TEST_F(EagleTest, AnAcceptedClaimPlaysEveryCardHome) {
    SolKitTable table(Variant());
    ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), 1)));
    Solitaire_Game& game = table.Game();
    LayBuriedSeven(game);
    // The claim is used up with a no, so the drag that follows does not ask again and the play-out
    // comes from the direct AutoFinish call.
    table.Host().m_nBoxAnswer = plat::IDNO;
    game.CheckGameOver();
    ASSERT_TRUE(table.Drag(game.GetHand(0)->GetTopCard(), game.GetHand(7)));
    // With the seven free, the hearts can go home as 7 from wing 0, 8 to 12 from wings 1 to 5, the
    // king from wing 6, then 1 to 5 from the wings they were buried in and the six from wing 7.
    AsEagle(game).AutoFinish();
    EXPECT_TRUE(game.IsWon());
    EXPECT_EQ(game.GetHand(13)->Size(), 13);
}

TEST_F(EagleTest, TheRecordRoundTripsWithTheTurnAndTheBaseRank) {
    SolKitTable table(Variant());
    ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), 41)));
    Solitaire_Game& game = table.Game();
    while (game.GetStock()->GetCount() > 0) ASSERT_TRUE(table.ClickStock());
    ASSERT_EQ(table.SaveAndRestore(), "");
    std::vector<uint8_t> record = table.Save();
    ASSERT_EQ(record.size(), 1628u);
    // Byte 260 holds the flag for the used turn of the stock and byte 261 the foundations' base
    // rank.
    EXPECT_EQ(record[260], 0);
    EXPECT_EQ(record[261], game.GetHand(10)->m_nBaseRank);
    {
        SolKitTable twin(Variant());
        // The twin first gets a deal of its own, so whatever matches afterwards was brought by the
        // record.
        ASSERT_TRUE(twin.Deal());
        twin.Restore(record);
        // With the stock run out and the turn still unused, the restored game must offer the reset
        // button again.
        EXPECT_TRUE(AsEagle(twin.Game()).GetStockResetButton()->IsVisible());
        EXPECT_EQ(twin.Game().GetHand(12)->m_nBaseRank, game.GetHand(10)->m_nBaseRank);
    }
    table.Press(AsEagle(game).GetStockResetButton());
    ASSERT_TRUE(table.ClickStock());
    record = table.Save();
    EXPECT_EQ(record[260], 1);
    SolKitTable twin(Variant());
    ASSERT_TRUE(twin.Deal());
    twin.Restore(record);
    EXPECT_EQ(AsEagle(twin.Game()).m_bRedealUsed, 1);
    EXPECT_FALSE(AsEagle(twin.Game()).GetStockResetButton()->IsVisible());
    EXPECT_EQ(twin.Layout(), table.Layout());
}

// Each game of the stock-turn and refill family is in the room's variant factory.
TEST_F(EagleTest, TheSixGamesAreInTheVariantFactory) {
    // The factory table outlives this test, so its 50 entries are kept here and put back at the
    // end.
    std::array<SolVariantFactory, 50> before{};
    for (int type = 0; type < 50; ++type) before[type] = GetSolitaireVariant(type);
    InstallSolitaireVariants();
    sol_test::SolTestHost host;
    for (const int type : {4, 7, 11, 36, 41, 43}) {
        const SolVariantFactory factory = GetSolitaireVariant(type);
        // A missing factory is reported without leaving the test, so the loop carries on and the
        // saved entries are still restored.
        EXPECT_NE(factory, nullptr) << "type " << type;
        if (!factory) continue;
        std::unique_ptr<Solitaire_Game> game(factory(host));
        EXPECT_EQ(game->GetType(), type);
    }
    for (int type = 0; type < 50; ++type) SetSolitaireVariant(type, before[type]);
}

}  // namespace eagle_tests
