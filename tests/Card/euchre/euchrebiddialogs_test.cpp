// The human's bidding dialogs in the Euchre room, with clicks and keys injected: the take
// button's words, passing after ticking play alone, a stuck dealer's second round.
#include <gtest/gtest.h>

#include "Card/euchre/euchrebidbutton.h"
#include "Card/euchre/euchremodule.h"
#include "Card/euchre/euchrepasstakedialog.h"
#include "Card/euchre/euchrepicktrumpdialog.h"
#include "Card/euchre/euchreroom.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivtext.h"
#include "kivlib/stringlookup.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace euchrebiddialogs_tests {

class EuchreBidDialogTest : public dravo_test::CardGameTest {
protected:
    CardShell* CreateShell(CardGameList games) override {
        if (!m_preset.empty()) WriteSettings(m_preset);
        return new CardShell(games);
    }

    // A human at South.
    void StartEuchre(bool stickTheDealer = false) {
        Player* human = SignIn("Sam", "user0.log");
        human->GetGameSettings()->m_nPace = 0;
        human->GetGameSettings()->m_bSpeech = 0;
        human->GetGameData(EUCHRE_GAME_NUMBER)[6] = stickTheDealer ? 1 : 0;
        ASSERT_TRUE(m_shell->GoToGame(EUCHRE_GAME_NUMBER, -1, false));
        ASSERT_TRUE(RunUntil([] { return FindOpenEuchreGame() != nullptr; }));
    }
    static Euchre_Game& Game() { return *FindOpenEuchreGame(); }
    static RoomEuchre& Room() { return static_cast<RoomEuchre&>(*GetShell()->GetCurrentRoom()); }

    // The human is asked to bid in either round; the round-one dialog is then opened on purpose.
    void AskFirstRound() {
        ASSERT_TRUE(RunUntil([] { return Room().GetPassTakeDialog() || Room().GetPickTrumpDialog(); }));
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
    Game().dealer = Game().GetPlayer(EUCHRE_EAST);
    Room().ShowBidDialog(1);
    PassTakeOrAloneDialog* dialog = Room().GetPassTakeDialog();
    EXPECT_EQ(Game().currentPlayer->GetIndex(), EUCHRE_SOUTH);
    EXPECT_STREQ(dialog->GetTakeButton()->GetLabel()->GetText(), GetString("SID_EUCHRE_ORDERITUP"));
    ClickButton(dialog->GetAloneCheckBox());
    EXPECT_TRUE(dialog->GetAloneCheckBox()->IsChecked());
    ClickButton(dialog->GetPassButton());
    EXPECT_EQ(Room().GetPassTakeDialog(), nullptr);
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
    EXPECT_EQ(Game().bid, EUCHRE_BID_ORDERUP);
}

TEST_F(EuchreBidDialogTest, AStuckDealerMayOnlyNameOneOfTheThreeOtherSuits) {
    StartEuchre(true);
    AskFirstRound();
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
    dialog->GetSuitButton(turnedDown)->Click();
    EXPECT_EQ(Room().GetPickTrumpDialog(), dialog);
    const int named = (turnedDown + 1) % 4;
    ClickButton(dialog->GetAloneCheckBox());
    ClickButton(dialog->GetSuitButton(named));
    EXPECT_EQ(Room().GetPickTrumpDialog(), nullptr);
    EXPECT_EQ(Game().bid, named);
    EXPECT_TRUE(Game().alone);
}

}  // namespace euchrebiddialogs_tests
