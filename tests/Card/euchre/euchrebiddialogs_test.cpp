// The human's bidding dialogs in the Euchre room, with clicks and keys injected: the take
// button's words, passing after ticking play alone, a stuck dealer's second round; and the
// room's settings page during a game.
#include <gtest/gtest.h>

#include <vector>

#include "Card/euchre/euchrebidbutton.h"
#include "Card/euchre/euchrecard.h"
#include "Card/euchre/euchregame.h"
#include "Card/euchre/euchremodule.h"
#include "Card/euchre/euchrepasstakedialog.h"
#include "Card/euchre/euchrepicktrumpdialog.h"
#include "Card/euchre/euchreroom.h"
#include "Card/euchre/euchresettingspage.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/rect.h"
#include "kivlib/stringlookup.h"
#include "shell/card/carddisplay.h"
#include "shell/card/cardpictures.h"
#include "shell/settingsdialog.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace euchrebiddialogs_tests {

// Runs the Euchre room in a whole card shell and drives its bidding boxes and settings page as a
// human at South. Every test calls StartEuchre, which signs in and opens the table, and then
// AskFirstRound, which waits for South to be asked and puts up the first round's box. Most then
// overwrite the game's dealer or bidRound and call ShowBidDialog again, so that the box comes from
// a known state and not from the luck of the deal. Clicks pass through the box into the game's bid
// and alone fields, where the tests read the result.
class EuchreBidDialogTest : public dravo_test::CardGameTest {
protected:
    // A preset is written before the shell is constructed, so that the settings are already in
    // place when its constructor runs. With m_preset empty nothing is written.
    CardShell* CreateShell(CardGameList games) override {
        if (!m_preset.empty()) WriteSettings(m_preset);
        return new CardShell(games);
    }

    // A human at South.
    void StartEuchre(bool stickTheDealer = false) {
        Player* human = SignIn("Sam", "user0.log");
        human->GetGameSettings()->m_nPace = 0;
        human->GetGameSettings()->m_bSpeech = 0;
        // Byte 6 of the player's Euchre data is the stick-the-dealer option. It is written before
        // GoToGame so that the table opens with it.
        human->GetGameData(EUCHRE_GAME_NUMBER)[6] = stickTheDealer ? 1 : 0;
        ASSERT_TRUE(m_shell->GoToGame(EUCHRE_GAME_NUMBER, -1, false));
        // Game() dereferences what FindOpenEuchreGame returns, so nothing may use it until this
        // wait has found a game.
        ASSERT_TRUE(RunUntil([] { return FindOpenEuchreGame() != nullptr; }));
    }
    static Euchre_Game& Game() { return *FindOpenEuchreGame(); }
    // The cast is unchecked: call this only while the Euchre room is the shell's current room.
    static RoomEuchre& Room() { return static_cast<RoomEuchre&>(*GetShell()->GetCurrentRoom()); }

    // The human is asked to bid in either round; the round-one dialog is then opened on purpose.
    void AskFirstRound() {
        // Depending on who deals, the human may first be asked in round one or, after four passes,
        // in round two, so either box ends the wait.
        ASSERT_TRUE(RunUntil([] { return Room().GetPassTakeDialog() || Room().GetPickTrumpDialog(); }));
        // Set by hand because the wait may have ended in round two; the game's round must agree
        // with the box shown next.
        Game().bidRound = 1;
        Room().ShowBidDialog(1);
        ASSERT_NE(Room().GetPassTakeDialog(), nullptr);
        EXPECT_EQ(Room().GetPickTrumpDialog(), nullptr);
    }

    std::string m_preset;
};

TEST_F(EuchreBidDialogTest, TheFirstRoundOrdersUpAndPassingAfterPlayAloneSendsNothing) {
    StartEuchre();
    AskFirstRound();
    // With East dealing, South is not the dealer, which decides the take button's words. The box
    // is shown again so that it picks up the new dealer.
    Game().dealer = Game().GetPlayer(EUCHRE_EAST);
    Room().ShowBidDialog(1);
    PassTakeOrAloneDialog* dialog = Room().GetPassTakeDialog();
    EXPECT_EQ(Game().currentPlayer->GetIndex(), EUCHRE_SOUTH);
    EXPECT_STREQ(dialog->GetTakeButton()->GetLabel()->GetText(), GetString("SID_EUCHRE_ORDERITUP"));
    ClickButton(dialog->GetAloneCheckBox());
    EXPECT_TRUE(dialog->GetAloneCheckBox()->IsChecked());
    ClickButton(dialog->GetPassButton());
    EXPECT_EQ(Room().GetPassTakeDialog(), nullptr);
    // The tick lives in the check box until a bid is sent with it; a pass leaves the game's own
    // flag unset.
    EXPECT_FALSE(Game().alone);
    EXPECT_EQ(Game().bid, EUCHRE_BID_PASS);
    // The computers bid on.
    ASSERT_TRUE(
        RunUntil([] { return Game().currentPlayer && Game().currentPlayer->GetIndex() != EUCHRE_SOUTH; }));
}

TEST_F(EuchreBidDialogTest, TheDealerPicksItUpWhereOthersOrderItUp) {
    StartEuchre();
    AskFirstRound();
    // South asked as the dealer.
    Game().dealer = Game().currentPlayer;
    Room().ShowBidDialog(1);
    PassTakeOrAloneDialog* dialog = Room().GetPassTakeDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->GetTakeButton()->GetLabel()->GetText(), GetString("SID_EUCHRE_PICKITUP"));
    ClickButton(dialog->GetTakeButton());
    EXPECT_EQ(Room().GetPassTakeDialog(), nullptr);
    // Only the button's words differ for a dealer: picking up is stored as the same bid as
    // ordering up.
    EXPECT_EQ(Game().bid, EUCHRE_BID_ORDERUP);
}

TEST_F(EuchreBidDialogTest, AStuckDealerMayOnlyNameOneOfTheThreeOtherSuits) {
    StartEuchre(true);
    AskFirstRound();
    // A dealer is stuck only when three things hold together: the option passed to StartEuchre,
    // the bidder being the dealer, and the second round.
    Game().dealer = Game().currentPlayer;
    Game().bidRound = 2;
    Room().ShowBidDialog(2);
    PickTrumpDialog* dialog = Room().GetPickTrumpDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Room().GetPassTakeDialog(), nullptr);
    const int turnedDown = Game().upCard->GetSuit();
    EXPECT_FALSE(dialog->GetPassButton()->IsEnabled());
    for (int suit = 0; suit < 4; ++suit)
        EXPECT_EQ(dialog->GetSuitButton(suit)->IsEnabled(), suit != turnedDown);
    // Enter (the pass key) and the turned-down suit do nothing.
    PressKey(13);
    // Click is called on the disabled button itself, so the refusal has to come from the button or
    // the dialog. The box must still be open afterwards.
    dialog->GetSuitButton(turnedDown)->Click();
    EXPECT_EQ(Room().GetPickTrumpDialog(), dialog);
    // The next suit round, which can never be the turned-down one: 1 gives 2, and 3 wraps to 0.
    const int named = (turnedDown + 1) % 4;
    ClickButton(dialog->GetAloneCheckBox());
    ClickButton(dialog->GetSuitButton(named));
    EXPECT_EQ(Room().GetPickTrumpDialog(), nullptr);
    // In the second round the bid is the suit's own number, 0 to 3.
    EXPECT_EQ(Game().bid, named);
    EXPECT_TRUE(Game().alone);
}

// Either round's box stands clear of every hand, face up or down, and of the up card's pile of
// four: the second round's box leaves the turned-down card's place in sight.
TEST_F(EuchreBidDialogTest, BothRoundsBoxesStandClearOfTheHandsAndTheUpCard) {
    StartEuchre();
    AskFirstRound();
    std::vector<Rect> covered;
    // The pile's far edges are those of a card shifted by the stack offset for four cards, so the
    // whole pile is covered and not just its lowest card.
    const Rect pile = {EUCHRE_UP_PILE_X, EUCHRE_UP_PILE_Y,
                       EUCHRE_UP_PILE_X + kCardWidth + StockDisplay::GetStackOffsetX(4),
                       EUCHRE_UP_PILE_Y + kCardHeight + StockDisplay::GetStackOffsetY(4)};
    covered.push_back(pile);
    // Every seat's hand as it lies, and face up as with all hands shown, five cards or six.
    for (int position = 0; position < EUCHRE_NUM_PLAYERS; ++position)
        for (const int size : {5, 6})
            for (int n = 0; n < size; ++n) {
                const EuchrePoint at = Euchre_Game::GetHandCardPosition(position, n, size, true, false);
                // East's and West's cards lie sideways, so their width and height change places.
                const bool side = position == EUCHRE_POS_EAST || position == EUCHRE_POS_WEST;
                covered.push_back({at.x, at.y, at.x + (side ? kCardHeight : kCardWidth),
                                   at.y + (side ? kCardWidth : kCardHeight)});
            }
    // The cards really on the table are added to the computed places. The computed ones are still
    // needed: a hand of six exists only after the dealer picks up, which has not happened during
    // the bidding.
    kivList& cast = GetShell()->GetMainPlane()->GetCast();
    for (int i = 0; i < cast.Size(); ++i)
        if (auto* card = dynamic_cast<EuchreCard*>(cast.At(i)); card && card->IsVisible())
            covered.push_back({card->GetX(), card->GetY(), card->GetX() + card->GetWidth(),
                               card->GetY() + card->GetHeight()});
    const auto expectClear = [&](const kivPlane& box, const char* what) {
        const Rect drawn = {box.GetLeft(), box.GetTop(), box.GetLeft() + box.GetWidth(),
                            box.GetTop() + box.GetHeight()};
        for (const Rect& other : covered) {
            // Receives the overlap, which is not used; only whether the two rectangles meet
            // counts.
            Rect both;
            EXPECT_FALSE(IntersectRects(both, drawn, other))
                << what << " (" << drawn.left << ", " << drawn.top << ")-(" << drawn.right << ", "
                << drawn.bottom << ") over (" << other.left << ", " << other.top << ")-(" << other.right
                << ", " << other.bottom << ")";
        }
    };
    // Checked before ShowBidDialog(2), which takes the first round's box down.
    expectClear(*Room().GetPassTakeDialog(), "the first round's box");
    Game().bidRound = 2;
    Room().ShowBidDialog(2);
    ASSERT_NE(Room().GetPickTrumpDialog(), nullptr);
    expectClear(*Room().GetPickTrumpDialog(), "the second round's box");
}

TEST_F(EuchreBidDialogTest, DuringAGamePointsToWinAsksForARestartAndSortingResortsAtOnce) {
    StartEuchre();
    AskFirstRound();
    // A game is under way once the human has bid.
    EXPECT_TRUE(Room().IsGameOver());
    ClickButton(Room().GetPassTakeDialog()->GetPassButton());
    ASSERT_TRUE(RunUntil([] { return !Room().IsGameOver(); }));
    Room().OpenSettingsDialog(3, false);
    SettingsDialog* dialog = GetSettingsDialog();
    ASSERT_NE(dialog, nullptr);
    // Nothing has been changed yet, so there is nothing to restart for.
    EXPECT_FALSE(Room().SettingsNeedRestart(dialog, 0));
    EXPECT_TRUE(EuchreSettingsHelpText::NeedsRestartNote(3));
    EXPECT_TRUE(EuchreSettingsHelpText::NeedsRestartNote(10));
    EXPECT_FALSE(EuchreSettingsHelpText::NeedsRestartNote(0));
    EXPECT_FALSE(EuchreSettingsHelpText::NeedsRestartNote(-1));
    // Descending sorting: the hand is laid out again, highest first, with nothing to restart.
    dialog->SetRadioSelection(1, 2);
    EXPECT_FALSE(Room().SettingsNeedRestart(dialog, 0));
    const EuchreHand& south = Game().GetPlayer(EUCHRE_SOUTH)->hand;
    // Taken in hand order before the change. Later the hand is read from its last card to its
    // first, so the two lists match only if the order was exactly reversed: A B C must have become
    // C B A. A hand left as it was would fail.
    std::vector<uint8_t> before;
    for (int i = 0; i < south.Size(); ++i) before.push_back(south.GetCard(i)->GetPackedCard());
    Room().ApplySettings(dialog, 0);
    EXPECT_EQ(Game().GetCardSorting(), 2);
    std::vector<uint8_t> after;
    for (int i = south.Size() - 1; i >= 0; --i) after.push_back(south.GetCard(i)->GetPackedCard());
    EXPECT_EQ(after, before);
    dialog->SetRadioSelection(2, 2);
    EXPECT_TRUE(Room().SettingsNeedRestart(dialog, 0));
    // The points choice goes back to where it stood, so that the restart asked for next can come
    // only from check box 12.
    dialog->SetRadioSelection(2, 0);
    dialog->CheckCheckBox(12);
    EXPECT_TRUE(Room().SettingsNeedRestart(dialog, 0));
    Room().CloseSettingsDialog();
}

}  // namespace euchrebiddialogs_tests
