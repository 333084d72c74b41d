// Euchre Solitaire: the trick rules, following suit, North's turns and their waits, the trump
// dialogs, scoring and standings, the end of a game, the record and the mends (settings in an
// untouched hand, the pause after a trick, North's turned cards in a save).
#include "Card/solitaire/euchre/euchresol.h"

#include <gtest/gtest.h>

#include <memory>

#include "Card/solitaire/euchre/euchrerules.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "tests/Card/solitaire/euchre/euchrekit.h"
#include "tests/support/apptestfixture.h"

namespace euchre_tests {

using namespace euchre_test;
using cell_kit::LaidPile;
using sol_kit::SolKitTable;

// Tests Euchre Solitaire from the bare rule functions up to whole hands. The fixture's tests start
// from one crafted deal and mostly choose a trump through the dialogs. They then either play a
// card and let EuchreDriver run North, or lay out piles and tallies and set the room's state so
// that the game goes on from there. RunNorthTurn stops with the trick still on the table, while
// Settle carries the game past it. The record tests restore a save into a second table and compare
// the two.
struct TrickCase {
    const char* name;
    int playerRank, playerSuit, northRank, northSuit, trump;
    bool playerLed, playerTakes;
};

// The game's PlayerTakesTrick and the kit's ExpectPlayerTakes must both give the written answer,
// so the table that the random games are checked against is itself checked here.
TEST(EuchreRulesTest, WhoTakesATrick) {
    // With hearts as trump the jack of diamonds ranks as a heart, just under the jack of hearts.
    // When neither card is trump and the suits differ, rank does not matter: a nine that was led
    // beats an ace.
    const TrickCase cases[] = {
        {"the left bower beats the ace of trump", J, D, A, H, H, false, true},
        {"the ace of trump loses to North's left bower", A, H, J, D, H, true, false},
        {"the right bower beats the left", J, H, J, D, H, false, true},
        {"the left loses to North's right", J, D, J, H, H, true, false},
        {"one non-trump suit: ace over king", A, S, K, S, H, false, true},
        {"one non-trump suit: the higher wins", 10, S, Q, S, H, true, false},
        {"two non-trump suits: the player led", 9, S, A, C, H, true, true},
        {"two non-trump suits: North led", A, C, 9, S, H, false, false},
        {"a trump beats the led suit", 9, H, A, S, H, false, true},
        {"the jack of a suit of the other colour is no bower", J, S, 9, H, H, true, false},
    };
    for (const TrickCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            PlayerTakesTrick(c.playerRank, c.playerSuit, c.northRank, c.northSuit, c.trump, c.playerLed),
            c.playerTakes);
        EXPECT_EQ(
            ExpectPlayerTakes(c.playerRank, c.playerSuit, c.northRank, c.northSuit, c.trump, c.playerLed),
            c.playerTakes);
    }
    EXPECT_EQ(GetLeftBowerSuit(S), C);
    EXPECT_EQ(GetLeftBowerSuit(D), H);
}

TEST(EuchreRulesTest, HandPoints) {
    struct Case {
        int tricks;
        bool doubleStakes;
        int player, north;
    };
    // Doubled stakes pay the player only for all five tricks: four tricks give the player 1 point
    // at plain stakes, but give North 2 when doubled.
    const Case cases[] = {{5, true, 4, 0},  {4, true, 0, 2},  {0, true, 0, 2},  {5, false, 2, 0},
                          {4, false, 1, 0}, {3, false, 1, 0}, {2, false, 0, 2}, {0, false, 0, 2}};
    for (const Case& c : cases) {
        const EuchreHandPoints points = ScoreEuchreHand(c.tricks, c.doubleStakes);
        EXPECT_EQ(points.nPlayer, c.player) << c.tricks << " " << c.doubleStakes;
        EXPECT_EQ(points.nNorth, c.north) << c.tricks << " " << c.doubleStakes;
    }
}

class EuchreTest : public dravo_test::AppSandboxTest {
protected:
    EuchreTest()
        : m_pTable(std::make_unique<SolKitTable>(Variant())), m_table(*m_pTable), m_driver(m_table) {}
    // The dialogs go before the application shuts down.
    void TearDown() override {
        // m_table refers to the object freed here, so neither it nor the driver may be used
        // afterwards.
        m_pTable.reset();
        AppSandboxTest::TearDown();
    }
    EuchreSol& Game() { return AsEuchre(m_table.Game()); }
    SolHand* Pile(int index) { return Game().GetHand(index); }
    SolCard* Card(int rank, int suit) { return FindCard(Game(), Packed(rank, suit)); }
    // A failed ASSERT in here leaves only this helper, and the calling test runs on.
    void Deal(const std::vector<uint8_t>& order) {
        ASSERT_TRUE(m_table.Deal(order));
        m_driver.Settle();
    }
    // The crafted deal: the player holds AS 9C 10C QD KD, the turn-up is 9D; North turns QC KC
    // 10D AD JD first (after a pass; an order up plays the turn-up first).
    void DealCrafted() {
        Deal(EuchreOrder(
            {Packed(A, S), Packed(9, C), Packed(10, C), Packed(Q, D), Packed(K, D)}, Packed(9, D),
            {Packed(9, S), Packed(Q, C), Packed(K, C), Packed(10, D), Packed(A, D), Packed(J, D)}));
    }
    // The suit must not be the turn-up's, whose button is disabled: with the crafted deal,
    // anything but diamonds.
    void PassAndPick(int suit) {
        Game().GetPassDialog()->m_pPassButton->Click();
        Game().GetPickTrumpDialog()->m_apSuitButtons[suit]->Click();
        m_driver.Settle();
    }
    // Only drags the card; the caller decides whether to run North's turn alone or to settle the
    // whole trick.
    void Play(SolCard* card) { ASSERT_TRUE(m_table.Drag(card, Pile(EuchreSol::kPlayerTrick))); }

    // The table has to stay declared before the reference and the driver, because members are
    // built in the order of their declaration and both of those are bound to it.
    std::unique_ptr<SolKitTable> m_pTable;
    SolKitTable& m_table;
    EuchreDriver m_driver;
};

TEST_F(EuchreTest, TheDealGivesFiveCardsAndATurnUpAndAsksForTrump) {
    DealCrafted();
    for (int p = 0; p < 6; ++p) {
        EXPECT_EQ(Pile(p)->Size(), 1) << p;
        EXPECT_TRUE(Pile(p)->GetTopCard()->IsFaceUp()) << p;
    }
    // The 24 cards from nine to ace, less five in hand and the turn-up, leave 18.
    EXPECT_EQ(Game().GetStock()->GetCount(), 18);
    EXPECT_EQ(Game().m_nTrumpSuit, -1);
    ASSERT_NE(Game().GetPassDialog(), nullptr);
    EXPECT_TRUE(Game().GetPassDialog()->IsShown());
    // No card plays before a trump is chosen.
    for (int p = 0; p < 5; ++p) EXPECT_FALSE(Pile(EuchreSol::kPlayerTrick)->CanAccept(Pile(p)->GetTopCard()));
}

TEST_F(EuchreTest, OrderingUpMakesTheTurnUpNorthsFirstCard) {
    DealCrafted();
    Game().GetPassDialog()->m_pDoubleStakesBox->Check();
    Game().GetPassDialog()->m_pOrderItUpButton->Click();
    EXPECT_EQ(Game().m_nTrumpSuit, D);
    EXPECT_EQ(Game().m_bDoubleStakes, 1);
    // The dialog clears its box once the choice is taken, so a tick does not carry over to the
    // next time it is shown.
    EXPECT_FALSE(Game().GetPassDialog()->m_pDoubleStakesBox->IsChecked());
    EXPECT_FALSE(Game().GetPassDialog()->IsShown());
    EXPECT_TRUE(Game().GetTrumpIcon()->IsVisible());
    EXPECT_EQ(Game().GetTrumpIcon()->GetView(), GetEuchreSuitPicture(D));
    EXPECT_TRUE(Card(9, D)->IsVisible());
    Play(Card(A, S));
    m_driver.RunNorthTurn();
    ASSERT_EQ(Pile(EuchreSol::kNorthTrick)->Size(), 1);
    // Diamonds are trump, so the nine of diamonds answers the ace of spades at once. North turns
    // nothing from the stock, which therefore stays at 18.
    EXPECT_EQ(Pile(EuchreSol::kNorthTrick)->GetTopCard(), Card(9, D));
    EXPECT_EQ(Pile(EuchreSol::kTurnUp)->Size(), 0);
    EXPECT_EQ(Game().GetStock()->GetCount(), 18);
}

TEST_F(EuchreTest, APassHidesTheTurnUpAndDisablesItsSuit) {
    DealCrafted();
    Game().GetPassDialog()->m_pPassButton->Click();
    EXPECT_FALSE(Card(9, D)->IsVisible());
    // Index 0 is the place in the deck that is turned last, so a passed card comes up only when
    // the rest of the stock is gone.
    EXPECT_EQ(Game().GetDeck()->GetCard(0), Card(9, D));
    SolPickTrumpDialog* pick = Game().GetPickTrumpDialog();
    ASSERT_NE(pick, nullptr);
    EXPECT_TRUE(pick->IsShown());
    for (int suit = 0; suit < 4; ++suit)
        EXPECT_EQ(pick->m_apSuitButtons[suit]->IsEnabled(), suit != D) << suit;
    pick->m_apSuitButtons[H]->Click();
    EXPECT_EQ(Game().m_nTrumpSuit, H);
    EXPECT_FALSE(pick->IsShown());
    EXPECT_EQ(Game().GetTrumpIcon()->GetView(), GetEuchreSuitPicture(H));
}

TEST_F(EuchreTest, NorthTurnsUntilItFollowsOrTrumpsAndOnlyItsLastCardCounts) {
    DealCrafted();
    PassAndPick(H);
    Play(Card(A, S));
    m_driver.RunNorthTurn();
    // QC, KC, 10D and AD neither follow nor trump; the jack of diamonds is the left bower.
    SolHand* north = Pile(EuchreSol::kNorthTrick);
    ASSERT_EQ(north->Size(), 5);
    EXPECT_EQ(north->GetTopCard(), Card(J, D));
    EXPECT_EQ(north->GetCard(0), Card(Q, C));
    EXPECT_EQ(Game().GetStock()->GetCount(), 13);
    // The first card comes after a wait of 30 and the other four after 20 each, with a zero after
    // every card and one more at the end.
    EXPECT_EQ(m_driver.m_waits, (std::vector<int>{30, 0, 20, 0, 20, 0, 20, 0, 20, 0, 0}));
    EXPECT_EQ(m_table.Host().m_nNextTicks, 50);
    EXPECT_TRUE(Game().m_bMoveUnderWay);
    m_driver.Settle();
    // The left bower beats the ace of spades, so the player has no trick and North leads.
    EXPECT_EQ(Game().m_nTricksWon, 0);
    EXPECT_EQ(Game().m_bPlayerLeads, 0);
    // North leads next: its card arrives, then the player may follow.
    EXPECT_EQ(Pile(EuchreSol::kNorthTrick)->Size(), 1);
    EXPECT_FALSE(Game().m_bMoveUnderWay);
}

TEST_F(EuchreTest, ThePassedTurnUpIsNorthsLastCardAndLeavesItsPile) {
    DealCrafted();
    PassAndPick(H);
    // Only the passed card is left to turn.
    Game().GetDeck()->SetDealIndex(0);
    Game().GetStock()->SetCount(1);
    Play(Card(A, S));
    m_driver.RunNorthTurn();
    EXPECT_EQ(Pile(EuchreSol::kNorthTrick)->GetTopCard(), Card(9, D));
    // The hidden turn-up was still in its own pile; turning it has to take it out of there, or the
    // card would lie in two piles at once.
    EXPECT_EQ(Pile(EuchreSol::kTurnUp)->Size(), 0);
    EXPECT_EQ(Card(9, D)->GetPile(), Pile(EuchreSol::kNorthTrick));
    m_driver.Settle();
    // The stock is spent: the hand ends, the four cards left counting as tricks.
    EXPECT_EQ(Game().m_nTricksWon, 5);
    EXPECT_TRUE(Game().GetStandingsDialog()->IsShown());
}

TEST_F(EuchreTest, TheTrickStaysInViewForAPauseOnTheRoomsTimer) {
    DealCrafted();
    PassAndPick(H);
    Play(Card(A, S));
    m_driver.RunNorthTurn();
    // The pending state is taken off the host and CheckGameOver called by hand, to see the game
    // between the end of the trick and its clearing.
    m_table.Host().TakeNextState();
    Game().CheckGameOver();
    EXPECT_EQ(m_table.Host().m_nNextState, SOL_STATE_PLAY);
    EXPECT_EQ(m_table.Host().m_nNextTicks, EuchreSol::kTrickPause);
    EXPECT_TRUE(Game().IsTrickShown());
    EXPECT_TRUE(Game().m_bMoveUnderWay);
    EXPECT_EQ(Pile(EuchreSol::kPlayerTrick)->Size(), 1);
    EXPECT_EQ(Pile(EuchreSol::kNorthTrick)->Size(), 5);
    // The player's other cards are locked during the pause, so no card can be added while the
    // finished trick is still in view.
    EXPECT_FALSE(m_table.CanPickUp(Pile(1)->GetTopCard()));
    m_driver.Settle();
    EXPECT_FALSE(Game().IsTrickShown());
    EXPECT_EQ(Pile(EuchreSol::kPlayerTrick)->Size(), 0);
}

TEST_F(EuchreTest, APlayerHoldingTheLedSuitMustFollowAndTheLeftBowerFollowsTrump) {
    DealCrafted();
    PassAndPick(H);
    EuchreSol& game = Game();
    // Set by hand so that CanAccept judges each card against North's laid card and not as a lead
    // of the player's own.
    game.m_bPlayerLeads = 0;
    struct Case {
        const char* name;
        uint8_t led;
        uint8_t card;
        bool plays;
    };
    // The hand: JD (the left bower), QD, 9C, AS, KH.
    const Case cases[] = {
        {"a diamond lead: the queen follows", Packed(9, D), Packed(Q, D), true},
        {"a diamond lead: the left bower is no diamond", Packed(9, D), Packed(J, D), false},
        {"a diamond lead: no off suit while holding a diamond", Packed(9, D), Packed(9, C), false},
        {"a trump lead: the left bower follows", Packed(10, H), Packed(J, D), true},
        {"a trump lead: the king of trump follows", Packed(10, H), Packed(K, H), true},
        {"a trump lead: the queen of diamonds may not", Packed(10, H), Packed(Q, D), false},
        {"a spade lead: the ace follows", Packed(9, S), Packed(A, S), true},
        {"a spade lead: no trump while holding a spade", Packed(9, S), Packed(K, H), false},
        {"a left bower lead is a trump lead", Packed(J, D), Packed(K, H), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cards that are not in hand must come off the deck: the left bower lead uses JD.
        std::vector<uint8_t> hand = {Packed(J, D), Packed(Q, D), Packed(9, C), Packed(A, S), Packed(K, H)};
        // A card can lie in only one pile, so when the jack of diamonds is led the ace of hearts
        // takes its place in the hand.
        if (c.led == Packed(J, D)) hand[0] = Packed(A, H);
        std::vector<LaidPile> piles;
        for (int p = 0; p < 5; ++p) piles.push_back({p, {hand[p]}});
        piles.push_back({EuchreSol::kNorthTrick, {c.led}});
        LayPiles(game, piles);
        EXPECT_EQ(Pile(EuchreSol::kPlayerTrick)->CanAccept(Card(c.card & 0x0F, c.card >> 4)), c.plays);
    }
    // The player to lead may lead any card.
    LayPiles(game, {{0, {Packed(9, C)}}, {1, {Packed(A, S)}}});
    game.m_bPlayerLeads = 1;
    EXPECT_TRUE(Pile(EuchreSol::kPlayerTrick)->CanAccept(Card(9, C)));
    EXPECT_TRUE(Pile(EuchreSol::kPlayerTrick)->CanAccept(Card(A, S)));
}

TEST_F(EuchreTest, AnEmptiedStockEndsTheHandAndTheCardsLeftAreTricks) {
    DealCrafted();
    PassAndPick(H);
    EuchreSol& game = Game();
    // The last trick of the stock: the player's AS against North's last card, the 9C and KD left.
    LayPiles(game, {{1, {Packed(9, C)}},
                    {4, {Packed(K, D)}},
                    {EuchreSol::kPlayerTrick, {Packed(A, S)}},
                    {EuchreSol::kNorthTrick, {Packed(9, S)}}});
    game.GetStock()->SetCount(0);
    // One trick already won, the ace of spades over the nine, and two cards left in hand make 1 +
    // 1 + 2 = 4. Four tricks at plain stakes score one point, so the player's 3 becomes 4.
    game.m_nTricksWon = 1;
    game.m_nPlayerPoints = 3;
    game.m_nNorthPoints = 4;
    // No card was dragged here, so the room's state is set by hand to make the game deal with the
    // laid trick.
    m_table.Host().SetRoomScriptState(SOL_STATE_PLAY, 0);
    m_driver.Settle();
    EXPECT_EQ(game.m_nTricksWon, 4);
    EXPECT_EQ(game.m_nPlayerPoints, 4);
    ASSERT_NE(game.GetStandingsDialog(), nullptr);
    EXPECT_TRUE(game.GetStandingsDialog()->IsShown());
}

TEST_F(EuchreTest, TheStandingsShowTheHandAndEnterDealsTheNext) {
    DealCrafted();
    PassAndPick(H);
    EuchreSol& game = Game();
    game.m_nTricksWon = 3;
    game.m_nPlayerPoints = 5;
    game.m_nNorthPoints = 2;
    // Opened directly, the dialog adds no points, so the totals it shows are the ones set above.
    game.ShowVariantDialog(EUCHRE_STANDINGS);
    SolEuchreStandingsDialog* standings = game.GetStandingsDialog();
    // North has the rest of the five tricks, 5 - 3 = 2. Three tricks at plain stakes give the
    // player 1 point and North 0, and the totals come last.
    const char* expected[6] = {"3", "2", "1", "0", "5", "2"};
    for (int v = 0; v < 6; ++v) EXPECT_STREQ(standings->m_apValues[v]->GetText(), expected[v]) << v;
    ASSERT_NE(standings->m_pOkayButton, nullptr);
    kivEvent enter;
    enter.m_nType = EVENT_KEY;
    enter.m_nKey = 13;
    standings->HandleEvent(enter);
    m_driver.Settle();
    EXPECT_FALSE(standings->IsShown());
    // The next hand clears the trump and the tricks but keeps both totals.
    EXPECT_EQ(game.m_nTrumpSuit, -1);
    EXPECT_EQ(game.m_nTricksWon, 0);
    EXPECT_EQ(game.m_nPlayerPoints, 5);
    EXPECT_EQ(game.m_nNorthPoints, 2);
    EXPECT_EQ(Game().GetStock()->GetCount(), 18);
    EXPECT_TRUE(game.GetPassDialog()->IsShown());
}

TEST_F(EuchreTest, NinePlusTwoEndsTheGameAtElevenAndTheNextStartsLevel) {
    DealCrafted();
    PassAndPick(H);
    EuchreSol& game = Game();
    // No cards are laid in the hand, so only this trick is added: 4 + 1 = 5 tricks are worth 2
    // points, and 9 + 2 = 11 goes past 10 without being cut back.
    LayPiles(game, {{EuchreSol::kPlayerTrick, {Packed(A, H)}}, {EuchreSol::kNorthTrick, {Packed(9, H)}}});
    game.m_nTricksWon = 4;
    game.m_nPlayerPoints = 9;
    game.m_nNorthPoints = 7;
    m_table.Host().SetRoomScriptState(SOL_STATE_PLAY, 0);
    m_driver.Settle();
    EXPECT_EQ(game.m_nPlayerPoints, 11);
    EXPECT_TRUE(game.m_bGameOver);
    EXPECT_TRUE(game.IsWon());
    EXPECT_NE(std::find(m_table.Host().m_states.begin(), m_table.Host().m_states.end(), SOL_STATE_WON),
              m_table.Host().m_states.end());
    // A deal asked of the table starts a new game and clears the totals, unlike the next hand
    // after the standings.
    ASSERT_TRUE(m_table.Deal());
    EXPECT_EQ(game.m_nPlayerPoints, 0);
    EXPECT_EQ(game.m_nNorthPoints, 0);
}

TEST_F(EuchreTest, ConfirmingSettingsInAnUntouchedHandKeepsTheHand) {
    DealCrafted();
    // The choice still open: the dialog stays.
    Game().AfterMove();
    EXPECT_TRUE(Game().GetPassDialog()->IsShown());
    Game().GetPassDialog()->m_pDoubleStakesBox->Check();
    Game().GetPassDialog()->m_pOrderItUpButton->Click();
    // A trump is chosen but no card is played, so the hand still counts as untouched. That alone
    // must not make a settings change deal it again.
    ASSERT_TRUE(Game().IsOverOrUntouched());
    // Emptied here so that the list shows only the states that AfterMove and ApplyOptions ask for.
    m_table.Host().m_states.clear();
    Game().AfterMove();
    Game().ApplyOptions();
    EXPECT_EQ(Game().m_nTrumpSuit, D);
    EXPECT_EQ(Game().m_bDoubleStakes, 1);
    EXPECT_TRUE(Game().GetTrumpIcon()->IsVisible());
    EXPECT_TRUE(m_table.Host().m_states.empty());
    EXPECT_TRUE(Pile(EuchreSol::kPlayerTrick)->CanAccept(Card(A, S)));
}

TEST_F(EuchreTest, TheRecordHoldsTheHandAndNorthsTurnedCards) {
    DealCrafted();
    PassAndPick(H);
    // The two totals differ, so a mix-up of the bytes at 76 and 78 would show.
    Game().m_nPlayerPoints = 7;
    Game().m_nNorthPoints = 3;
    Play(Card(A, S));
    m_driver.RunNorthTurn();
    // North's five turned cards wait on pile 6; the record keeps only the bottom one.
    std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1448u);
    EXPECT_EQ(record[0], Game().GetDeck()->IndexOf(Card(9, D)));
    EXPECT_EQ(record[1], Game().GetDeck()->IndexOf(Card(Q, C)));
    EXPECT_EQ(record[7], Game().GetDeck()->IndexOf(Card(A, S)));
    EXPECT_EQ(record[72], H);
    EXPECT_EQ(record[73], 0);
    EXPECT_EQ(record[74], 0);
    EXPECT_EQ(record[76], 7);
    EXPECT_EQ(record[78], 3);
    EXPECT_EQ(record[80], 1);
    EXPECT_EQ(record[81], 0);

    SolKitTable twin(Variant());
    twin.Game().RestoreSaveRecord(record.data());
    EuchreSol& restored = AsEuchre(twin.Game());
    std::vector<uint8_t> northCards;
    for (int c = 0; c < restored.GetHand(EuchreSol::kNorthTrick)->Size(); ++c)
        northCards.push_back(restored.GetHand(EuchreSol::kNorthTrick)->GetCard(c)->GetPackedCard());
    // The record's pile bytes do not hold the other four cards, so the restore has to rebuild
    // them, in the order in which North turned them.
    EXPECT_EQ(northCards,
              (std::vector<uint8_t>{Packed(Q, C), Packed(K, C), Packed(10, D), Packed(A, D), Packed(J, D)}));
    EXPECT_EQ(restored.m_nTrumpSuit, H);
    EXPECT_EQ(restored.m_nPlayerPoints, 7);
    EXPECT_TRUE(restored.GetTrumpIcon()->IsVisible());
    EXPECT_EQ(restored.GetTrumpIcon()->GetView(), GetEuchreSuitPicture(H));
    EXPECT_FALSE(restored.GetHand(EuchreSol::kTurnUp)->GetTopCard()->IsVisible());
    EXPECT_EQ(twin.Save(), record);
    // The restored trick goes on as the saved one would have.
    twin.Host().SetRoomScriptState(SOL_STATE_PLAY, 0);
    EuchreDriver(twin).Settle();
    EXPECT_EQ(restored.m_bPlayerLeads, 0);

    const size_t boxes = m_table.Host().m_boxes.size();
    // Suits run from 0 to 3, so 4 cannot be a trump, and the restore answers with one more message
    // box.
    record[72] = 4;
    m_table.Restore(record);
    EXPECT_EQ(m_table.Host().m_boxes.size(), boxes + 1);
}

TEST_F(EuchreTest, ARestoredHandHidesAPassedTurnUpAndShowsOneOrderedUp) {
    for (bool orderUp : {false, true}) {
        SCOPED_TRACE(orderUp ? "ordered up" : "passed");
        DealCrafted();
        if (orderUp)
            Game().GetPassDialog()->m_pOrderItUpButton->Click();
        else
            PassAndPick(S);
        SolKitTable twin(Variant());
        twin.Restore(m_table.Save());
        EuchreSol& restored = AsEuchre(twin.Game());
        // Ordering up fixes the turn-up's suit, diamonds, while the pass let the player name
        // spades.
        EXPECT_EQ(restored.m_nTrumpSuit, orderUp ? D : S);
        EXPECT_TRUE(restored.GetTrumpIcon()->IsVisible());
        ASSERT_EQ(restored.GetHand(EuchreSol::kTurnUp)->Size(), 1);
        EXPECT_EQ(restored.GetHand(EuchreSol::kTurnUp)->GetTopCard()->IsVisible(), orderUp);
        // With a trump in the record there is nothing left to ask, so the dialog may be absent or
        // hidden, but not shown.
        EXPECT_TRUE(!restored.GetPassDialog() || !restored.GetPassDialog()->IsShown());
    }
}

}  // namespace euchre_tests
