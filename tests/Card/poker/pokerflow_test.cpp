// The player actions and the round flow of a hand: all-ins, raises that become calls, dry runs,
// hands that end early, refunds, the cancelled bet and the dealing with its reshuffle.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Card/cardselfplay.h"
#include "Card/poker/pokercardactor.h"
#include "Card/poker/pokerdrawplayscript.h"
#include "tests/Card/poker/pokergametest.h"

namespace pokerflow_tests {

using poker_test::PokerGameTest;

// Runs player actions and whole hands against a scripted room and checks the money, the flow
// states and the dialogs that result. The fixture here stops in the middle of a betting round, so
// that a single call or raise can be examined. The other tests set up a table, script the room's
// answers and let RunHand step the hand to its end, recording each state passed. Settings such as
// the dealer go into the room before the deal starts, and the total of all bankrolls serves as a
// check that no money appears or vanishes.
class PokerActionTest : public PokerGameTest {
protected:
    // Two seats in a limit betting round; seat 0 has bet 100 and seat 1 is to act.
    void FacingABet(int seat1Bankroll) {
        // Rebuilds the table, so a test can call this again for a second situation without
        // leftovers from the first.
        SetUpTable(2);
        game.GetPlayer(1)->SetBankroll(seat1Bankroll);
        for (int seat = 0; seat < 2; ++seat) game.GetPlayer(seat)->SetPotPlayerIndex(seat);
        game.thePot.Initialize(2);
        game.thePot.StartBettingRound(0, 3);
        // BetAction acts for the current player, so the turn is seat 0's for the bet and then
        // passes to seat 1.
        game.SetCurrentPlayer(0);
        BetAction(game, false, 100);
        game.SetCurrentPlayer(1);
    }
};

// Paying the call of 100 leaves exactly 0, which counts as all-in although the call was covered in
// full.
TEST_F(PokerActionTest, AnExactBankrollGoesAllIn) {
    FacingABet(100);
    CallAction(game, false);
    EXPECT_EQ(game.GetPlayer(1)->GetPlayerStatus(), PokerPlayer::ALLIN);
    EXPECT_EQ(game.GetPlayer(1)->GetBankroll(), 0);
    EXPECT_EQ(game.thePot.GetTotalPot(), 200);
}

TEST_F(PokerActionTest, ThePotTextHoldsEachPaymentOnceMade) {
    FacingABet(5000);
    EXPECT_EQ(room.potShown, 100 * game.GetChipValue());
    RaiseAction(game, false, 100);
    // The raise pays 200, 100 to call and 100 on top, so the text goes from 100 to 300 chips.
    EXPECT_EQ(room.potShown, 300 * game.GetChipValue());
    // The all-in path has to update the text too: 100 from each seat makes 200.
    FacingABet(100);
    CallAction(game, false);
    EXPECT_EQ(room.potShown, 200 * game.GetChipValue()) << "all in";
}

// After the call of 100 only 40 is left, too little for a raise. Just the call is paid, line code
// 3 says so, and the seat stays active with its 40.
TEST_F(PokerActionTest, ARaiseLeavingLessThanTheMinimumBecomesACall) {
    FacingABet(140);
    RaiseAction(game, false, 100);
    EXPECT_EQ(game.flow.nLineCode, 3);
    EXPECT_EQ(game.GetPlayer(1)->GetBankroll(), 40);
    EXPECT_EQ(game.GetPlayer(1)->GetPlayerStatus(), PokerPlayer::ACTIVE);
    EXPECT_EQ(game.thePot.GetTotalPot(), 200);
}

TEST_F(PokerActionTest, FixedBetAmountIsZeroForASeatThatCanOnlyCallAllIn) {
    // One bankroll equals the call of 100 and the other falls short of it; neither leaves anything
    // to raise with.
    for (int bankroll : {100, 80}) {
        FacingABet(bankroll);
        EXPECT_EQ(FixedBetAmount(game), 0) << bankroll;
    }
    FacingABet(5000);
    EXPECT_EQ(FixedBetAmount(game), game.GetMidStake());
}

// A dry run sets the line code without moving money, so bankroll and pot must be unchanged
// afterwards. With 80 against a call of 100 the code is 3, the call; with 5000 it is 6.
TEST_F(PokerActionTest, ADryRunRaiseThatCannotCoverTheCallSaysCall) {
    FacingABet(80);
    EXPECT_EQ(RaiseAction(game, true, 0), -99);
    EXPECT_EQ(game.flow.nLineCode, 3);
    EXPECT_EQ(game.GetPlayer(1)->GetBankroll(), 80);
    EXPECT_EQ(game.thePot.GetTotalPot(), 100);
    FacingABet(5000);
    RaiseAction(game, true, 100);
    EXPECT_EQ(game.flow.nLineCode, 6);
}

TEST_F(PokerGameTest, OnePlayerDealtInEndsTheHandAtOnce) {
    SetUpTable(2);
    // A seat without money is not dealt in, which leaves one player and nobody to play against.
    game.GetPlayer(1)->SetBankroll(0);
    game.StartDeal();
    ASSERT_TRUE(RunHand());
    // The exact set shows that the flow goes from its first state straight to 44, without dealing
    // a card.
    EXPECT_EQ(states, (std::set<int>{0, 44}));
    EXPECT_EQ(game.GetPlayer(0)->hand->Size(), 0);
}

TEST_F(PokerGameTest, AFoldToOnePaysWithoutDrawOrShowdown) {
    SetUpTable(2);
    // With the dealer at seat 1, the human at seat 0 comes next and can fold before anything else
    // is played.
    room.ints["PokerDealer"] = 1;
    room.scriptedChoices = {3};
    game.StartDeal();
    ASSERT_TRUE(RunHand());
    EXPECT_TRUE(states.count(38));
    EXPECT_FALSE(states.count(15));
    EXPECT_FALSE(states.count(35));
    EXPECT_EQ(room.dialogsAnswered[PokerRoomHooks::DISCARD_DIALOG], 0);
    // Both seats start with 5000, so the total must still be 10000 whoever was paid.
    EXPECT_EQ(game.GetPlayer(0)->GetBankroll() + game.GetPlayer(1)->GetBankroll(), 10000);
    EXPECT_EQ(game.GetPlayScript().GetState(), 44);
}

TEST_F(PokerGameTest, TheHumansDrawReplacesTheMarkedCardsAndKeepsTheOthers) {
    // The dialog's flags run from the right: flags 4, 3 and 2 mark the cards at positions 0 to 2.
    SetUpTable(2);
    room.scriptedChoices = {1, 1, 1, 1};
    // Flags 2, 3 and 4 are set, and position is 4 minus flag, so the cards at 2, 1 and 0 go while
    // 3 and 4 stay.
    for (int i = 0; i < 5; ++i) room.discardMarks[i] = i >= 2 ? 1 : 0;
    game.StartDeal();
    std::vector<uint8_t> before, after;
    // The bound keeps a flow that never finishes from hanging the test.
    for (int i = 0; i < 20000 && game.IsHandRunning(); ++i) {
        // StepHand returns false when the hand waits for a dialog; only then are the cards looked
        // at.
        if (game.StepHand()) continue;
        if (room.pendingKind == PokerRoomHooks::DISCARD_DIALOG) {
            // Shown as the table shows a dealt hand (the stand-in room draws nothing).
            for (int at = 0; at < 5; ++at) {
                // The hand is copied before the dialog is answered, since the answer replaces
                // cards in it.
                auto* card = static_cast<PokerCard*>(game.GetPlayer(0)->hand->At(at));
                before.push_back(card->GetSuitAndRank());
                // The actors are made visible first; otherwise finding a discard hidden later
                // would prove nothing.
                if (card->actor) card->actor->Show();
            }
        } else if (!before.empty() && after.empty()) {
            // Reached at the first stop after the discard dialog, when the new cards have been
            // dealt.
            for (int at = 0; at < game.GetPlayer(0)->hand->Size(); ++at)
                after.push_back(static_cast<PokerCard*>(game.GetPlayer(0)->hand->At(at))->GetSuitAndRank());
        }
        if (!room.AnswerDialog()) break;
    }
    ASSERT_EQ(before.size(), 5u);
    ASSERT_EQ(after.size(), 5u);
    // A discard's picture leaves the table with it; the seat shows its cards in the row.
    for (int at = 0; at < 5; ++at) {
        const bool kept = std::find(after.begin(), after.end(), before[size_t(at)]) != after.end();
        EXPECT_EQ(kept, at >= 3) << "card at " << at;
        const PokerCard* card = game.GetDeck().FindCard(before[size_t(at)]);
        ASSERT_TRUE(card && card->actor);
        // Only discards are checked for being hidden, because the two kept cards remain in the
        // hand.
        if (!kept) {
            EXPECT_FALSE(card->actor->IsVisible()) << "card at " << at;
        }
    }
}

TEST_F(PokerGameTest, AnAllInAnteRefundsAndSkipsBettingButDrawsAndShowsDown) {
    SetUpTable(2);
    // The human cannot pay the full ante and goes all-in with 60. The other seat gets back what
    // exceeds that, so the pot is 60 + 60 = 120.
    game.GetPlayer(0)->SetBankroll(60);
    game.StartDeal();
    ASSERT_TRUE(RunHand());
    EXPECT_EQ(room.dialogsAnswered[PokerRoomHooks::MAKEPLAY_DIALOG], 0);
    EXPECT_EQ(room.dialogsAnswered[PokerRoomHooks::DISCARD_DIALOG], 1);
    EXPECT_TRUE(states.count(17));
    EXPECT_TRUE(states.count(36));
    EXPECT_FALSE(states.count(4));
    const int human = game.GetPlayer(0)->GetBankroll();
    // The human ends with the whole pot or with nothing, and together the seats must hold 60 +
    // 5000.
    EXPECT_TRUE(human == 0 || human == 120) << human;
    EXPECT_EQ(human + game.GetPlayer(1)->GetBankroll(), 5060);
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText();
}

TEST_F(PokerGameTest, ACancelledBetBringsTheMakePlayDialogBack) {
    SetUpTable(2);
    room.ints["PokerDealer"] = 1;
    // Choice 2 opens the bet dialog, which is cancelled; the make-play dialog must then return to
    // take choice 1.
    room.scriptedChoices = {2, 1};
    room.cancelNextBet = true;
    game.StartDeal();
    ASSERT_TRUE(RunHand());
    EXPECT_GE(room.dialogsAnswered[PokerRoomHooks::MAKEPLAY_DIALOG], 2);
    EXPECT_GE(room.dialogsAnswered[PokerRoomHooks::BET_DIALOG], 1);
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText();
}

TEST_F(PokerGameTest, EightPlayersDrawPastTheDeckIntoTheReshuffledDiscards) {
    SetUpTable(8);
    RunDeal();
    // Eight hands of five leave 12 cards in the deck.
    ASSERT_EQ(game.GetDeckCounter(), 40);
    // Thirteen cards discarded before the draw.
    for (int seat = 0; seat < 3; ++seat) {
        PokerPlayer& p = *game.GetPlayer(seat);
        for (int i = 0; i < 5 && game.GetDiscardPile().Size() < 13; ++i) {
            // The card goes to the pile before it is removed from the hand, because it is looked
            // up through the hand at position 0.
            game.AddToDiscardPile(static_cast<PokerCard*>(p.hand->At(0)));
            p.hand->Delete(p.hand->At(0));
        }
    }
    // Drops the sounds of the deal, so the counts below cover the draws alone.
    room.sounds.clear();
    PokerPlayer& drawer = *game.GetPlayer(5);
    // Eleven draws bring the counter to 51 and leave one card, so the reshuffle sound must not
    // have played yet.
    for (int i = 0; i < 11; ++i) game.DealCards(&drawer, 1, false, nullptr);
    EXPECT_EQ(std::count(room.sounds.begin(), room.sounds.end(), 4019), 0);
    // The twelfth draw takes the last card, and the reshuffle comes with it, not with the next
    // draw.
    game.DealCards(&drawer, 1, false, nullptr);
    EXPECT_EQ(game.GetDeckCounter(), 52);
    EXPECT_EQ(room.sounds.back(), 4019);
    game.DealCards(&drawer, 1, false, nullptr);
    EXPECT_EQ(game.GetDiscardPileCounter(), 1);
    // A new card enters the hand at position 0. It also stays listed in the pile, where the
    // counter marks it as dealt.
    EXPECT_TRUE(game.GetDiscardPile().Contains(drawer.hand->At(0)));
}

TEST_F(PokerGameTest, ChipPicturesByAmountAndNoFiftyFirst) {
    SetUpTable(2);
    // The pairs sit on both sides of each step: 4 and 5, 24 and 25, up to 24999 and 25000, so a
    // limit that is off by one shows up.
    const std::pair<int, int> cases[] = {{4, 31026},     {5, 31027},    {24, 31027},   {25, 31028},
                                         {99, 31028},    {100, 31029},  {499, 31029},  {500, 31030},
                                         {999, 31030},   {1000, 31031}, {4999, 31031}, {5000, 31032},
                                         {24999, 31032}, {25000, 31033}};
    for (const auto& [dollars, view] : cases)
        EXPECT_EQ(PokerGame::ChipViewForAmount(dollars), view) << dollars;
    // The pot shows at most 50 chip pictures, and the 51st call adds none.
    for (int i = 0; i < 51; ++i) game.UpdatePotDisplay(10);
    EXPECT_EQ(game.GetChipPictureCount(), 50);
    EXPECT_EQ(room.chipViews.size(), 50u);
    // Clearing makes room again, so the next amount gets a picture.
    game.ClearPotDisplay();
    game.UpdatePotDisplay(30000);
    EXPECT_EQ(room.chipViews.back(), 31033);
}

TEST_F(PokerGameTest, ADebugDeckAndDealerFixEveryDeal) {
    std::string deck;
    const char* ranks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    // Spells out all 52 cards from the two of spades to the ace of clubs, so positions 0 and 51
    // have known cards.
    for (const char* suit : {"S", "H", "D", "C"})
        for (const char* rank : ranks) deck += std::string(rank) + suit + " ";
    room.strings["PokerDeck"] = deck;
    room.ints["PokerDealer"] = 3;
    SetUpTable(6);
    // A second hand shows that neither the dealer nor the card order moves on between deals.
    for (int hand = 0; hand < 2; ++hand) {
        RunDeal();
        EXPECT_EQ(game.GetDealer(), 3);
        EXPECT_EQ(game.GetDeck().GetCard(0)->GetSuitAndRank(), poker_test::CardByte("2S"));
        EXPECT_EQ(game.GetDeck().GetCard(51)->GetSuitAndRank(), poker_test::CardByte("AC"));
        // Seat 4, the first after the dealer, got the first card.
        EXPECT_TRUE(game.GetPlayer(4)->hand->Contains(game.GetDeck().FindCard(poker_test::CardByte("2S"))));
        // The hand is played to its end before the next deal starts.
        ASSERT_TRUE(RunHand());
    }
    EXPECT_NE(LogText().find("PokerDeck=2S 3S"), std::string::npos);
}

TEST_F(PokerGameTest, ADebugDeckWithoutFiftyTwoDistinctCardsIsIgnored) {
    // Three cards with one repeated fall short on both counts; the order is refused and the
    // refusal logged.
    room.strings["PokerDeck"] = "AS AS KH";
    SetUpTable(2);
    EXPECT_FALSE(game.ApplyDebugDeckOrder("PokerDeck"));
    EXPECT_NE(LogText().find("PokerDeck ignored"), std::string::npos);
}

}  // namespace pokerflow_tests
