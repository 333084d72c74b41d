// The variation dialogs in the poker room, driven by clicks on the headless platform: the
// tournament's levels, games and start; dealer's choice; the high-low declares; the baseball
// match; passing and discarding in trash with the order of the kept cards.
#include <gtest/gtest.h>

#include "Card/poker/baseballmatchdialog.h"
#include "Card/poker/pokerdealerschoicedialog.h"
#include "Card/poker/pokerdeclarehilodialog.h"
#include "Card/poker/pokergamedata.h"
#include "Card/poker/pokerroom.h"
#include "Card/poker/pokerseatdisplay.h"
#include "Card/poker/pokersimpledeclaredialog.h"
#include "Card/poker/pokertabledisplay.h"
#include "Card/poker/pokertournamentdialog.h"
#include "Card/poker/trashdiscarddialog.h"
#include "Card/poker/trashpassdialog.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/random.h"
#include "shell/player.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace pokervariationdialogs_tests {

// Signs in a test human, opens the poker room with a table, and then works each dialog through the
// same steps: open it with its suggestion or defaults, click its buttons, and read back its state,
// its button pictures and the result it leaves in the room's hooks. The tournament and dealer's
// choice dialogs also act on the table, so their tests check the table too. These two remember the
// last choice in static members that outlive a test, which is why the fixture saves and restores
// them. Room and Table dereference what they find, so they may be used only after SetUp has waited
// for both.
class PokerVariationDialogsTest : public dravo_test::SignedInCardGameTest {
protected:
    void SetUp() override {
        SignedInCardGameTest::SetUp();
        // Saved before anything below can fail, because TearDown runs even after a failed
        // assertion here and would otherwise write back the member defaults.
        savedLevel = PokerTournamentDialog::nLastTournamentLevel;
        savedVariation = PokerTournamentDialog::nLastTournamentVariation;
        savedChoice = PokerDealersChoiceDialog::shLastDealersChoice;
        // A fixed seed and a pace of 0 keep the run repeatable and short.
        m_app.GetRandom()->SetSeed(77);
        Player* human = dravo_test::SignInTestHuman(*m_shell, "Sam", "user0.log");
        human->GetGameSettings()->m_nPace = 0;
        human->m_settings.m_anGamePlayers[POKER_GAME_NUMBER] = 4;
        ASSERT_TRUE(m_shell->GoToGame(POKER_GAME_NUMBER, -1, false));
        // Entering the room takes some time on the platform's loop, so wait until both the room
        // and its table can be found.
        ASSERT_TRUE(RunUntil([] { return FindPokerRoom() && FindOpenPokerTable(); }));
    }
    void TearDown() override {
        PokerTournamentDialog::nLastTournamentLevel = savedLevel;
        PokerTournamentDialog::nLastTournamentVariation = savedVariation;
        PokerDealersChoiceDialog::shLastDealersChoice = savedChoice;
        SignedInCardGameTest::TearDown();
    }
    static RoomPoker& Room() { return *FindPokerRoom(); }
    static PokerTable& Table() { return *FindOpenPokerTable(); }
    // The result is kept per kind of dialog, so an answer to one is not mistaken for an answer to
    // another.
    static int16_t Result(int kind) { return Room().GetHooks().anDialogResult[kind]; }
    // Cel 2 is the picture of a chosen button; the declare test below shows 0 for a disabled one
    // and 1 for one that is merely available.
    static bool Chosen(const kivButton* button) { return button->GetStateCel(BUTTON_NORMAL) == 2; }

    int savedLevel = 1, savedVariation = 1;
    int16_t savedChoice = 0;
};

TEST_F(PokerVariationDialogsTest, TheTournamentOffersWhatTheBankrollReachesAndStartsIt) {
    Table().GetPlayer(0)->SetBankroll(30000);
    // The remembered level 6 is beyond a bankroll of 30000, so opening has to fall back to the
    // highest level within reach, which is 3.
    PokerTournamentDialog::nLastTournamentLevel = 6;
    PokerTournamentDialog& dialog = Room().GetTournamentDialog();
    dialog.Open();
    ASSERT_TRUE(dialog.IsShown());
    const bool enabled[PokerTournamentDialog::kLevels] = {true, true, true, false, false};
    for (int i = 0; i < PokerTournamentDialog::kLevels; ++i)
        EXPECT_EQ(dialog.GetLevelButton(i)->IsEnabled(), enabled[i]) << i;
    EXPECT_EQ(dialog.GetLevel(), 3);
    EXPECT_TRUE(Chosen(dialog.GetLevelButton(2)));
    // The dialog has its own numbering of the games: its 6 is the game that the table calls
    // variation 12.
    EXPECT_EQ(dialog.GetChosenVariation(), 6) << "the table's five-card draw";

    ClickButton(dialog.GetLevelButton(1));
    EXPECT_EQ(dialog.GetLevel(), 2);
    EXPECT_FALSE(Chosen(dialog.GetLevelButton(2)));
    // Five steps right from 6 go 7, 8, 9, 10 and then 1.
    for (int i = 0; i < 5; ++i) ClickButton(dialog.GetRightButton());
    EXPECT_EQ(dialog.GetChosenVariation(), 1) << "10 wraps to 1";
    ClickButton(dialog.GetLeftButton());
    EXPECT_EQ(dialog.GetChosenVariation(), 10);
    EXPECT_STREQ(dialog.GetVariationText()->GetText(), "Dealer's Choice");

    ClickButton(dialog.GetStartButton());
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(Result(PokerRoomHooks::TOURNAMENT_DIALOG), PokerRoomHooks::RESULT_OK);
    EXPECT_TRUE(Table().IsCasinoTournamentInProgress());
    EXPECT_EQ(Table().GetPrizeDollars(), 5000);
    // The stake equals the prize level of 5000, which leaves 30000 - 5000 = 25000 in reserve.
    EXPECT_EQ(Table().GetPlayer(0)->GetReservedBankroll(), 25000);
    EXPECT_EQ(Table().GetStakesLevel(), 5);
    // Starting stores the choice for the next opening, replacing the 6 set at the top.
    EXPECT_EQ(PokerTournamentDialog::nLastTournamentLevel, 2);
    EXPECT_EQ(PokerTournamentDialog::nLastTournamentVariation, 10);
}

TEST_F(PokerVariationDialogsTest, ATournamentOutOfReachOrOfTheHighestLevel) {
    // One dollar short of 1000, which is below the stake of the lowest level.
    Table().GetPlayer(0)->SetBankroll(999);
    PokerTournamentDialog& dialog = Room().GetTournamentDialog();
    dialog.Open();
    for (int i = 0; i < PokerTournamentDialog::kLevels; ++i) {
        EXPECT_FALSE(dialog.GetLevelButton(i)->IsEnabled()) << i;
        EXPECT_FALSE(Chosen(dialog.GetLevelButton(i))) << i;
    }
    EXPECT_EQ(dialog.GetLevel(), 0);
    // Called directly because level 0 means nothing is chosen, and the method itself has to refuse
    // that.
    dialog.StartTournament();
    EXPECT_FALSE(Table().IsCasinoTournamentInProgress());

    // Seven-card stud leaves a seat empty at the highest level.
    Table().SetVariation(10);
    // The 10 just passed to SetVariation is a table code; in the dialog's numbering 10 would be
    // Dealer's Choice.
    Table().GetPlayer(0)->SetBankroll(600000);
    PokerTournamentDialog::nLastTournamentLevel = 6;
    dialog.Open();
    EXPECT_EQ(dialog.GetLevel(), 6);
    dialog.StartTournament();
    EXPECT_EQ(dialog.GetRounds(), 32);
    EXPECT_EQ(Table().GetPrizeDollars(), 500000);
    EXPECT_EQ(Table().GetStakesLevel(), 10);
    EXPECT_FALSE(Table().IsOccupied(7));
    EXPECT_TRUE(Table().IsOccupied(6));
}

TEST_F(PokerVariationDialogsTest, DealersChoiceRemembersAndAppliesOnlyWhatTheTableDeals) {
    PokerDealersChoiceDialog& dialog = Room().GetDealersChoiceDialog();
    dialog.Open();
    // The first opening is expected at choice 0, so a choice left behind by another test could
    // upset this check.
    EXPECT_TRUE(Chosen(dialog.GetChoiceButton(0)));
    ClickButton(dialog.GetChoiceButton(3));
    EXPECT_EQ(PokerDealersChoiceDialog::GetVariationCode(dialog.GetChoice()), 20);
    EXPECT_FALSE(Chosen(dialog.GetChoiceButton(0)));
    ClickButton(dialog.GetOKButton());
    EXPECT_FALSE(dialog.IsShown());
    // OK closes the dialog and the choice is remembered, yet the table keeps its five-card draw
    // because it does not deal code 20.
    EXPECT_EQ(Table().GetVariation(), 12) << "Cincinnati is not dealt here: nothing changes";
    EXPECT_FALSE(Table().IsHandRunning());
    dialog.Open();
    EXPECT_EQ(dialog.GetChoice(), 3);
    EXPECT_TRUE(Chosen(dialog.GetChoiceButton(3)));
    dialog.Hide();
}

TEST_F(PokerVariationDialogsTest, DeclaringHighLowOrBothWaysBySplit) {
    PokerDeclareHiLoDialog& dialog = Room().GetDeclareDialog();
    // Blank hand values will do, since the test looks at whether names show at the seat and not at
    // their text.
    const PokerHandValue values[PokerDeclareHiLoDialog::kValues] = {};
    dialog.Open(0, 1, true, 0, values);
    // One split is on offer here, so the second split and its declare button 5 are disabled.
    EXPECT_FALSE(dialog.GetDeclareButton(5)->IsEnabled());
    EXPECT_FALSE(dialog.GetSplitButton(2)->IsEnabled());
    EXPECT_EQ(dialog.GetSplitButton(2)->GetStateCel(BUTTON_NORMAL), 0);
    EXPECT_EQ(dialog.GetSplitButton(1)->GetStateCel(BUTTON_NORMAL), 1);
    EXPECT_EQ(dialog.GetDeclare(), 1);
    EXPECT_FALSE(dialog.GetHintFrame(0)->IsShowing());

    // Choosing a split is itself a declaration of both ways: the declare becomes 3, and buttons 3
    // and 4 light up together while button 1 goes out.
    ClickButton(dialog.GetSplitButton(1));
    EXPECT_EQ(dialog.GetDeclare(), 3);
    EXPECT_EQ(dialog.GetSplit(), 1);
    EXPECT_TRUE(Chosen(dialog.GetDeclareButton(3)));
    EXPECT_TRUE(Chosen(dialog.GetDeclareButton(4)));
    EXPECT_FALSE(Chosen(dialog.GetDeclareButton(1)));
    PokerSeatDisplay& seat = Table().GetDisplay().GetSeat(0);
    EXPECT_TRUE(seat.GetHandName()->IsShowing()) << "values 3 and 4 named at the seat";
    int first = 0, second = 0;
    // Declare 4 with split 1 shows the same pair of values as the click above, 3 for the first
    // line and 4 for the second.
    PokerDeclareHiLoDialog::GetShownValues(4, 1, &first, &second);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 4);
    ClickButton(dialog.GetDeclareButton(2));
    EXPECT_EQ(dialog.GetDeclare(), 2);
    EXPECT_FALSE(seat.GetHandName()->IsShowing()) << "low names the second line only";

    // The second split suggested: both frames, around both ways and around the split.
    dialog.Open(5, 3, false, 0, values);
    EXPECT_EQ(dialog.GetSplit(), 2);
    EXPECT_TRUE(dialog.GetHintFrame(0)->IsShowing());
    // A hint frame starts 2 pixels outside the button it surrounds.
    EXPECT_EQ(dialog.GetHintFrame(1)->GetX(), dialog.GetDeclareButton(5)->GetX() - 2);
    ClickButton(dialog.GetOKButton());
    EXPECT_EQ(Result(PokerRoomHooks::DECLARE_DIALOG), PokerRoomHooks::RESULT_OK);

    PokerSimpleDeclareHiLoDialog& simple = Room().GetSimpleDeclareDialog();
    // The argument is the declare to start with: 2 is low and 1 is high.
    simple.Open(2);
    EXPECT_EQ(simple.GetDeclare(), 2);
    ClickButton(simple.GetHighButton());
    EXPECT_EQ(simple.GetDeclare(), 1);
    EXPECT_TRUE(Chosen(simple.GetHighButton()));
    EXPECT_FALSE(Chosen(simple.GetLowButton()));
    ClickButton(simple.GetOKButton());
    EXPECT_EQ(Result(PokerRoomHooks::SIMPLE_DECLARE_DIALOG), PokerRoomHooks::RESULT_OK);
}

TEST_F(PokerVariationDialogsTest, TheBaseballMatchFramesItsSuggestionAndAnswers) {
    BaseballMatchDialog& dialog = Room().GetBaseballMatchDialog();
    dialog.Open(1);
    // The result stays 0 until the player answers, so a caller can tell waiting from an answer.
    EXPECT_EQ(Result(PokerRoomHooks::BASEBALL_MATCH_DIALOG), 0);
    EXPECT_TRUE(dialog.GetHintFrame()->IsShowing());
    EXPECT_EQ(dialog.GetHintFrame()->GetY(), dialog.GetMatchButton()->GetY() - 2);
    ClickButton(dialog.GetFoldButton());
    EXPECT_FALSE(dialog.IsShown());
    // Folding is an answer of its own with the value 2, and it closes the dialog just as matching
    // would.
    EXPECT_EQ(Result(PokerRoomHooks::BASEBALL_MATCH_DIALOG), 2);
    // Opened without a suggestion, the dialog must also clear the frame left from the opening
    // before.
    dialog.Open(0);
    EXPECT_FALSE(dialog.GetHintFrame()->IsShowing());
    dialog.Hide();
}

TEST_F(PokerVariationDialogsTest, TrashPassesExactlyThree) {
    TrashPassDialog& dialog = Room().GetTrashPassDialog();
    // These are card positions in the hand, marked as if the player had clicked them.
    const int16_t preselect[3] = {0, 2, 4};
    dialog.Open(preselect);
    EXPECT_EQ(dialog.GetPassCount(), 3);
    EXPECT_TRUE(dialog.GetCardMark(2)->IsShowing());
    ClickButton(dialog.GetCardButton(6));
    EXPECT_EQ(dialog.GetPassCount(), 4) << "no limit while marking";
    ClickButton(dialog.GetOKButton());
    EXPECT_TRUE(dialog.IsShown()) << "four cards: warned, still open";
    EXPECT_EQ(Result(PokerRoomHooks::TRASH_PASS_DIALOG), 0);
    // A second click takes the mark off again, which leaves cards 0, 4 and 6 and makes the count
    // right.
    ClickButton(dialog.GetCardButton(2));
    EXPECT_FALSE(dialog.IsPassed(2));
    EXPECT_FALSE(dialog.GetCardMark(2)->IsShowing());
    EXPECT_TRUE(dialog.CheckPassCount());
    ClickButton(dialog.GetOKButton());
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(Result(PokerRoomHooks::TRASH_PASS_DIALOG), PokerRoomHooks::RESULT_OK);
}

TEST_F(PokerVariationDialogsTest, TrashDiscardsTwoThenOrdersTheOtherFive) {
    TrashDiscardDialog& dialog = Room().GetTrashDiscardDialog();
    // Without defaults the dialog starts at the discard step with nothing marked.
    dialog.Open(nullptr, nullptr);
    EXPECT_FALSE(dialog.GetNextButton()->IsEnabled());
    ClickButton(dialog.GetCardButton(1));
    ClickButton(dialog.GetCardButton(5));
    // Next is enabled at exactly two discards: a third disables it, and unmarking that one enables
    // it again.
    EXPECT_TRUE(dialog.GetNextButton()->IsEnabled());
    ClickButton(dialog.GetCardButton(6));
    EXPECT_FALSE(dialog.GetNextButton()->IsEnabled()) << "a third discard";
    ClickButton(dialog.GetCardButton(6));
    EXPECT_TRUE(dialog.GetNextButton()->IsEnabled());

    ClickButton(dialog.GetNextButton());
    EXPECT_FALSE(dialog.IsDiscarding());
    EXPECT_TRUE(dialog.GetBackButton()->IsEnabled());
    // From here a click hands out places instead of marking discards. The current order is the
    // next free place, counted from 0.
    ClickButton(dialog.GetCardButton(1));
    EXPECT_EQ(dialog.GetCurrentOrder(), 0) << "a discarded card takes no place";
    ClickButton(dialog.GetCardButton(3));
    ClickButton(dialog.GetCardButton(3));
    EXPECT_EQ(dialog.GetOrder(3), 0);
    EXPECT_EQ(dialog.GetCurrentOrder(), 1) << "a placed card keeps its place";
    // Going back keeps the two discards but wipes the places already given, so card 3 returns to
    // -1.
    ClickButton(dialog.GetBackButton());
    EXPECT_TRUE(dialog.IsDiscarding());
    EXPECT_TRUE(dialog.IsDiscarded(1));
    EXPECT_EQ(dialog.GetOrder(3), -1);
    ClickButton(dialog.GetNextButton());
    // Places follow the order of the clicks: card 6 gets 0, 4 gets 1, 3 gets 2, 2 gets 3 and 0
    // gets 4. Card 3 held place 0 before going back, so this also shows that numbering starts
    // afresh.
    for (int card : {6, 4, 3, 2, 0}) ClickButton(dialog.GetCardButton(card));
    EXPECT_EQ(dialog.GetOrder(0), 4);
    // In this step Next waits for all five kept cards to have a place, and then it finishes the
    // dialog.
    EXPECT_TRUE(dialog.GetNextButton()->IsEnabled());
    ClickButton(dialog.GetNextButton());
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(Result(PokerRoomHooks::TRASH_DISCARD_DIALOG), PokerRoomHooks::RESULT_OK);

    // Defaults play the two steps.
    const bool discards[TrashDiscardDialog::kCards] = {true, false, false, true, false, false, false};
    // Each entry is the place of that card, not the card at that place: card 6 comes first and
    // card 1 last. The discarded cards 0 and 3 have -1.
    const int16_t order[TrashDiscardDialog::kCards] = {-1, 4, 3, -1, 2, 1, 0};
    dialog.Open(discards, order);
    EXPECT_FALSE(dialog.IsDiscarding());
    EXPECT_EQ(dialog.GetOrder(6), 0);
    // All five places are taken, so the counter stands one past the last place, 4.
    EXPECT_EQ(dialog.GetCurrentOrder(), 5);
    dialog.Hide();
}

}  // namespace pokervariationdialogs_tests
