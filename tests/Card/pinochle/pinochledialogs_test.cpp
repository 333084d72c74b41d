// The human's bidding and trump dialogs in the Pinochle room, with clicks and keys injected:
// the spin box's range and steps, the high bid line, a pass, the double pack's marriage rule
// for a bid and for trump, the suit keys, the meld box's picks, tiles and review, and the
// settings page.
#include <gtest/gtest.h>

#include <string>

#include "Card/pinochle/pinochlecardview.h"
#include "Card/pinochle/pinochlegamedata.h"
#include "Card/pinochle/pinochleroom.h"
#include "Card/pinochle/pinochlesettingspage.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivgroupbox.h"
#include "kivlib/kivspinbox.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/settingsdialog.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace pinochledialogs_tests {

using dravo_test::Headless;

PinochleTable* OpenTable() {
    return PinochleRoom::FindOpenTable();
}
PinochleGame& Game() {
    return OpenTable()->GetGame();
}
PinochleRoomHooks& Hooks() {
    return static_cast<PinochleRoomHooks&>(OpenTable()->GetHooks());
}

class PinochleDialogTest : public dravo_test::CardGameTest {
protected:
    // A human at South, the game of the type started and run until he is to bid.
    void Start(int type) {
        Player* human = SignIn("Sam", "user0.log");
        human->GetGameSettings()->m_bSpeech = 0;
        SetPinochleGameType(human->GetGameData(PINOCHLE_GAME_NUMBER), type);
        ASSERT_TRUE(m_shell->GoToGame(PINOCHLE_GAME_NUMBER, -1, false));
        ASSERT_TRUE(RunUntil([] { return OpenTable() != nullptr; }));
        // Each opening deals afresh: the game waits for South, with a step still pending while
        // he is asked when his question came before the last remark had ended.
        ASSERT_TRUE(RunUntil([] {
            return Game().trickNumber > 0 &&
                   (Game().GetNextState() == PINOCHLE_STATE_NONE || Hooks().IsAsking());
        }));
    }
    // The bidding dialog opened for South with the high bid as given (-1: none yet).
    PinHumanBiddingDialog& AskBid(int highBidder, int highBid) {
        PinochleGame& game = Game();
        game.currentPlayer = 0;
        game.highBidder = static_cast<int16_t>(highBidder);
        game.highBid = static_cast<int16_t>(highBid);
        game.GetPlayer(0)->bid = static_cast<int16_t>(highBid + 10);
        // Whatever South was asked is put away first.
        Hooks().ResetDisplay();
        Hooks().ShowBiddingDialog(0);
        EXPECT_TRUE(
            RunUntil([] { return Hooks().GetBiddingDialog() && Hooks().GetBiddingDialog()->IsShown(); }));
        return *Hooks().GetBiddingDialog();
    }
    void AskTrump() {
        Game().highBidder = 0;
        Game().trumpChosen = false;
        Hooks().ResetDisplay();
        Hooks().ShowTrumpDialog(0, "SID_PINOCHLE_SELECTTRUMP");
        ASSERT_TRUE(RunUntil([] { return Hooks().GetTrumpDialog() && Hooks().GetTrumpDialog()->IsShown(); }));
    }
    // A key as the window types it: its character.
    void TypeKey(char key) {
        plat::WindowMessage message;
        message.kind = plat::WindowMessage::Char;
        message.key = key;
        Headless().m_display.QueueMessage(message);
        Headless().m_display.PumpEvents(nullptr);
        Step();
    }
    // Takes every king and queen out of South's hand.
    static void DropMarriages() {
        PinochleHand& hand = *Game().GetPlayer(0)->hand;
        for (int i = hand.Size() - 1; i >= 0; --i)
            if (hand.CardAt(i)->rank == KING || hand.CardAt(i)->rank == QUEEN) {
                hand.CardAt(i)->owner = nullptr;
                hand.RemoveCard(hand.CardAt(i));
            }
    }
};

TEST_F(PinochleDialogTest, TheSpinBoxBidsFromTheLowestBidTo2000InTensAndAPassSendsNothing) {
    Start(PGT_TEAMAUCTION);
    PinHumanBiddingDialog& dialog = AskBid(-1, 90);
    kivSpinBox& spin = *dialog.GetBidSpinBox();
    EXPECT_EQ(spin.GetValue(), 100);
    EXPECT_STREQ(dialog.GetHighBidText()->GetText(), "");
    ClickButton(spin.GetDownArrow());
    EXPECT_EQ(spin.GetValue(), 100);
    ClickButton(spin.GetUpArrow());
    EXPECT_EQ(spin.GetValue(), 110);
    spin.SetValue(1990);
    ClickButton(spin.GetUpArrow());
    ClickButton(spin.GetUpArrow());
    EXPECT_EQ(spin.GetValue(), 2000);

    // An opponent's bid, then the partner's, on the high bid line; the spin box starts above.
    PinHumanBiddingDialog& again = AskBid(1, 250);
    EXPECT_EQ(again.GetBidSpinBox()->GetMinimum(), 260);
    EXPECT_EQ(again.GetBidSpinBox()->GetValue(), 260);
    EXPECT_NE(std::string(again.GetHighBidText()->GetText()).find("250"), std::string::npos);
    const std::string opponents = again.GetHighBidText()->GetText();
    AskBid(2, 250);
    EXPECT_NE(opponents, again.GetHighBidText()->GetText());

    // A pass: nothing is bid, South's bid stays the high bid.
    ClickButton(again.GetPassButton());
    EXPECT_FALSE(again.IsShown());
    EXPECT_TRUE(Game().GetPlayer(0)->hasPassed);
    EXPECT_EQ(Game().GetPlayer(0)->bid, 250);
    EXPECT_EQ(Game().highBid, 250);
    EXPECT_EQ(Game().highBidder, 2);
}

TEST_F(PinochleDialogTest, TheDoublePackBidsFrom500AndNeedsAMarriageToBidOrNameTrump) {
    Start(PGT_DOUBLEPACK);
    PinHumanBiddingDialog& dialog = AskBid(-1, 490);
    EXPECT_EQ(dialog.GetBidSpinBox()->GetMinimum(), 500);
    DropMarriages();
    const size_t boxes = Headless().m_boxes.GetShown().size();
    ClickButton(dialog.GetBidButton());
    ASSERT_EQ(Headless().m_boxes.GetShown().size(), boxes + 1);
    EXPECT_EQ(Headless().m_boxes.GetShown().back().text, GetString("SID_PINOCHLE_MUSTHAVEMARRIAGETOBID"));
    EXPECT_TRUE(dialog.IsShown());
    EXPECT_FALSE(Game().GetPlayer(0)->isBidding);

    // Trump: a suit without its king and queen is refused and nothing is sent.
    AskTrump();
    TypeKey('h');
    EXPECT_EQ(Headless().m_boxes.GetShown().back().text, GetString("SID_PINOCHLE_MARRIAGEREQUIRED2"));
    EXPECT_TRUE(Hooks().GetTrumpDialog()->IsShown());
    EXPECT_FALSE(Game().trumpChosen);
}

TEST_F(PinochleDialogTest, TheKeysCDHAndSNameTheTrumpSuit) {
    Start(PGT_TEAMAUCTION);
    const struct {
        char key;
        int suit;
    } keys[] = {{'c', CLUBS}, {'d', DIAMONDS}, {'h', HEARTS}, {'s', SPADES}};
    for (const auto& k : keys) {
        AskTrump();
        TypeKey(k.key);
        EXPECT_EQ(Hooks().GetTrumpDialog(), nullptr) << k.key;
        EXPECT_TRUE(Game().trumpChosen);
        EXPECT_EQ(Game().trumpSuit, k.suit);
    }
}

TEST_F(PinochleDialogTest, TheMeldBoxAddsThePickedMeldRefusesABadOneAndShowsTheTablesMeld) {
    Start(PGT_TEAMAUCTION);
    // South passes and names hearts if he must, until his meld box opens.
    const auto meldBox = [] { return Hooks().GetMeldBox() && Hooks().GetMeldBox()->IsShown(); };
    for (int i = 0; i < 20 && !meldBox(); ++i) {
        ASSERT_TRUE(RunUntil([&] {
            return meldBox() || (Hooks().GetBiddingDialog() && Hooks().GetBiddingDialog()->IsShown()) ||
                   Hooks().GetTrumpDialog();
        }));
        if (Hooks().GetTrumpDialog())
            TypeKey('h');
        else if (!meldBox())
            ClickButton(Hooks().GetBiddingDialog()->GetPassButton());
    }
    ASSERT_TRUE(meldBox());
    PinMeldDialog& box = *Hooks().GetMeldBox();
    PinochleGame& game = Game();
    PinochlePlayer& south = *game.GetPlayer(0);
    ASSERT_EQ(game.meldingPlayer, &south);
    EXPECT_TRUE(box.GetAddButton()->IsVisible());
    EXPECT_TRUE(box.GetDoneButton()->IsVisible());
    EXPECT_FALSE(box.GetOkButton()->IsVisible());
    // A marriage of clubs in his hand (trump is hearts or another suit).
    south.hand->CardAt(0)->Setup(KING, CLUBS);
    south.hand->CardAt(1)->Setup(QUEEN, CLUBS);
    for (int i = 0; i < south.hand->Size(); ++i) south.hand->CardAt(i)->ClearMeld();
    south.ClearMeldList();
    south.meldPoints = 0;

    // One king makes no meld: the bad-meld box, nothing scored, the pick cleared.
    const size_t boxes = Headless().m_boxes.GetShown().size();
    EXPECT_EQ(game.ToggleCardSelection(south.hand->CardAt(0)), PINOCHLE_CARD_TOGGLED);
    EXPECT_FALSE(box.GetDoneButton()->IsEnabled());
    ClickButton(box.GetAddButton());
    ASSERT_EQ(Headless().m_boxes.GetShown().size(), boxes + 1);
    EXPECT_EQ(Headless().m_boxes.GetShown().back().text, GetString("SID_PINOCHLE_BADMELD"));
    EXPECT_EQ(south.meldPoints, 0);
    EXPECT_EQ(south.CountSelected(), 0);
    EXPECT_TRUE(box.GetDoneButton()->IsEnabled());

    // The king and queen, added by Enter: a marriage tile of clubs, its points in the title.
    game.ToggleCardSelection(south.hand->CardAt(0));
    game.ToggleCardSelection(south.hand->CardAt(1));
    TypeKey(13);
    EXPECT_EQ(south.meldPoints, game.trumpSuit == CLUBS ? 40 : 20);
    EXPECT_TRUE(box.GetTile(0)->IsVisible());
    EXPECT_EQ(box.GetTile(0)->GetCel(), 9);
    EXPECT_EQ(box.GetOverlay(0)->GetCel(), 0);
    EXPECT_FALSE(box.GetTile(1)->IsVisible());
    EXPECT_NE(std::string(box.GetTitleText()->GetText()).find(std::to_string(south.meldPoints)),
              std::string::npos);
    // Resting on the tile explains the meld in place of the help; leaving it brings the help back.
    const std::string help = box.GetHelpText()->GetText();
    MoveTo(box.GetLeft() + box.GetTile(0)->GetX() + 5, box.GetTop() + box.GetTile(0)->GetY() + 5);
    const std::string explained = box.GetHelpText()->GetText();
    EXPECT_NE(explained.find(GetString("SID_PINOCHLE_SUITTEXT_1")), std::string::npos) << explained;
    EXPECT_NE(explained.find(std::to_string(south.meldPoints)), std::string::npos) << explained;
    MoveTo(box.GetLeft() + 5, box.GetTop() + box.GetHeight() - 5);
    EXPECT_EQ(box.GetHelpText()->GetText(), help);

    // Done sends the meld; OK waits for the others, then starts the play.
    ClickButton(box.GetDoneButton());
    EXPECT_TRUE(south.didMeld);
    EXPECT_EQ(game.meldBoxMode, 2);
    EXPECT_TRUE(box.GetOkButton()->IsVisible());
    ASSERT_TRUE(RunUntil([&] { return box.GetOkButton()->IsEnabled(); }));
    // Over a computer's cards the box shows his meld, under his name.
    PinochleCardView* west = OpenTable()->GetDisplay().FindCardView(game.GetPlayer(1)->hand->CardAt(0));
    ASSERT_NE(west, nullptr);
    MoveTo(west->GetX() + 5, west->GetY() + 5);
    EXPECT_NE(std::string(box.GetTitleText()->GetText()).find(GetShell()->GetPlayerName(1)),
              std::string::npos)
        << box.GetTitleText()->GetText();
    // Another player's title: his points, else still melding while the table's meld is shown,
    // else his name alone; South's own titles say "your".
    PinochlePlayer& other = *game.GetPlayer(1);
    const int otherPoints = other.meldPoints;
    const bool otherMelded = other.didMeld;
    const std::string name = GetShell()->GetPlayerName(1);
    struct TitleCase {
        PinochlePlayer* player;
        int points;
        bool melded;
        int mode;
        std::string title;
    };
    const TitleCase titles[] = {
        {&other, 30, true, 2, FormatText(GetString("SID_PINOCHLE_PLAYERMELD_FORMAT"), {name.c_str(), 30})},
        {&other, 0, false, 2, FormatText(GetString("SID_PINOCHLE_PLAYERMELD_STILLMELDING"), {name.c_str()})},
        {&other, 0, true, 2, FormatText(GetString("SID_PINOCHLE_MELD_FORMAT3"), {name.c_str()})},
        {&other, 0, false, 1, FormatText(GetString("SID_PINOCHLE_MELD_FORMAT3"), {name.c_str()})},
        {&south, 20, true, 2, FormatText(GetString("SID_PINOCHLE_YOURMELD_FORMAT"), {20})},
        {&south, 0, false, 2, GetString("SID_PINOCHLE_YOURMELD_STILLMELDING")},
        {&south, 0, true, 2, GetString("SID_PINOCHLE_YOURMELD")},
    };
    const int southPoints = south.meldPoints;
    for (const TitleCase& c : titles) {
        c.player->meldPoints = static_cast<int16_t>(c.points);
        c.player->didMeld = c.melded;
        game.meldBoxMode = c.mode;
        box.UpdateMeldTitle(*c.player);
        EXPECT_EQ(std::string(box.GetTitleText()->GetText()), c.title);
    }
    other.meldPoints = static_cast<int16_t>(otherPoints);
    other.didMeld = otherMelded;
    south.meldPoints = static_cast<int16_t>(southPoints);
    south.didMeld = true;
    game.meldBoxMode = 2;
    EXPECT_TRUE(game.AllPlayersMelded());
    TypeKey(13);
    EXPECT_EQ(game.meldBoxMode, 0);
    EXPECT_FALSE(box.IsShown());
    EXPECT_EQ(south.meldPoints, game.trumpSuit == CLUBS ? 40 : 20);
}

// The page of a started game of the type: the options read from the block, changed and stored.
void CheckSettingsPage(int type) {
    PinochleRoom& room = static_cast<PinochleRoom&>(*GetShell()->GetCurrentRoom());
    room.OpenSettingsDialog(3, false);
    SettingsDialog* dialog = GetSettingsDialog();
    ASSERT_NE(dialog, nullptr);
    // The game-type group is there only with four players.
    EXPECT_EQ(dialog->GetRadioSelection(2), type == PGT_TWOHANDPINOCHLE ? 0 : type - 1);
    EXPECT_FALSE(room.SettingsNeedRestart(dialog, 0));
    EXPECT_TRUE(dialog->IsCheckBoxChecked(8));
    EXPECT_EQ(dialog->GetRadioSelection(1), 1);
    dialog->SetRadioSelection(1, 0);
    dialog->SetRadioSelection(3, 2);
    if (type != PGT_TWOHANDPINOCHLE) {
        dialog->SetRadioSelection(2, 3);
        EXPECT_TRUE(room.SettingsNeedRestart(dialog, 0));
        dialog->SetRadioSelection(2, 0);
    }
    room.ApplySettings(dialog, 0);
    const uint8_t* block = Game().GetGameData();
    EXPECT_TRUE(IsPinochleCardOrderAscending(block));
    EXPECT_EQ(GetPinochleSkillLevel(block), 3);
    EXPECT_EQ(GetPinochleGameType(block), type);
    // The options frame holds the whole label of its check box.
    kivCheckBox* finish = dialog->GetCheckBox(SettingsDialog::GetControlId(8, -1));
    kivGroupBox* options = dialog->GetGroupBox(SettingsDialog::GetControlId(7, -1));
    ASSERT_NE(finish, nullptr);
    ASSERT_NE(options, nullptr);
    EXPECT_LE(finish->GetLabel()->GetX() + finish->GetLabel()->GetTextWidth(),
              options->GetX() + options->GetWidth())
        << finish->GetLabel()->GetText();
    room.CloseSettingsDialog();
}

TEST_F(PinochleDialogTest, TheSettingsPageStoresTheOptions) {
    Start(PGT_TEAMAUCTION);
    CheckSettingsPage(PGT_TEAMAUCTION);
    EXPECT_TRUE(PinochleSettingsHelpText::ShowsRestartNote(0, false));
    EXPECT_FALSE(PinochleSettingsHelpText::ShowsRestartNote(0, true));
    EXPECT_FALSE(PinochleSettingsHelpText::ShowsRestartNote(4, false));
}

TEST_F(PinochleDialogTest, TheTwoHandSettingsPageHasNoGameType) {
    Start(PGT_TWOHANDPINOCHLE);
    CheckSettingsPage(PGT_TWOHANDPINOCHLE);
}

}  // namespace pinochledialogs_tests
