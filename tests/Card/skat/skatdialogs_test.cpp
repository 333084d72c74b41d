// The Skat auction and contract dialogs on a stand-in table, with clicks injected: the bid
// ladder's spin box, the responder's hold, the opening bid, the sort order, a pass; the pick-up
// and Ramsch grand answers; the contract dialog's announcement rules, the Schieberamsch grand
// and resigning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Card/skat/skatbiddialog.h"
#include "Card/skat/skatbidspinbox.h"
#include "Card/skat/skatcontractdialog.h"
#include "Card/skat/skatquestiondialog.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivtext.h"
#include "kivlib/stringlookup.h"
#include "tests/Card/skat/skatdialogtable.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace skatdialogs_tests {

using namespace skat_test;

// Googletest builds a new fixture object for each test, so table starts afresh every time. Within
// one test it carries its state along, which is why the loops below deal again and put their
// switches back.
class SkatDialogTest : public dravo_test::SignedInCardGameTest {
protected:
    // No rule of the state or the flow was broken on the way.
    void TearDown() override {
        // An expectation rather than an assertion, so the base teardown still runs when it fails,
        // and the whole log is printed with the failure.
        EXPECT_EQ(CountInLog("Assert: "), 0) << LogText();
        SignedInCardGameTest::TearDown();
    }
    // The hands dealt, dealer `dealer`, the auction at `stage` with seat 0 (the human) to speak.
    void StartAuction(int dealer, int stage) {
        // The stage and the seat are written after the deal, so they are the values the dialog
        // finds, whatever the deal left there.
        table.Deal(dealer);
        table.state.SetGameStage(stage);
        table.state.SetCurrentPlayer(0);
    }
    void ClickRadio(kivPlane& dialog, int id, int group) { ClickButton(dialog.GetRadioButton(id, group)); }

    // The state the dialogs act on, plus hooks that record what they set off (cues, refreshes,
    // animations, questions asked) and hold the switches a test sets beforehand (talks, yes).
    DialogTable table;
};

// The spin box walks the ladder from the step above the standing bid to 264, one step a click.
TEST_F(SkatDialogTest, TheSpinBoxShowsOnlyLadderStepsAboveTheStandingBidUpTo264) {
    // Dealer 1: forehand 2, seat 0 is middlehand and names numbers.
    StartAuction(1, SKAT_GS_AUCTION_FM);
    // Forehand is the seat after the dealer, (1 + 1) % 3 = 2, and middlehand is (1 + 2) % 3 = 0.
    // The 20 is entered while seat 2 has the turn, which must be back at seat 0 before the dialog
    // opens.
    table.state.SetCurrentPlayer(2);
    table.state.SetBid(20);
    table.state.SetCurrentPlayer(0);
    SkatBidDialog dialog(table);
    dialog.Init();
    dialog.Open();
    SkatBidSpinBox& spin = *dialog.GetSpinBox();
    ASSERT_TRUE(spin.IsVisible());
    EXPECT_TRUE(dialog.GetYourBidText()->IsVisible());
    EXPECT_STREQ(dialog.GetButton(SkatBidDialog::kBidButton)->GetText(), GetString("SID_SKAT_BID"));
    EXPECT_NE(std::string(dialog.GetStandingText()->GetText()).find("20"), std::string::npos);
    EXPECT_EQ(spin.GetMinimum(), 22);
    EXPECT_EQ(spin.GetValue(), 22);
    EXPECT_EQ(spin.GetMaximum(), 264);
    // The box already stands at its minimum, so a click down has to leave 22 alone instead of
    // offering a bid that does not beat 20.
    ClickButton(spin.GetDownArrow());
    EXPECT_EQ(spin.GetValue(), 22);

    // 22 is left out because the box shows it before the first click up; the list holds what the
    // clicks should bring.
    std::vector<int> expected;
    for (int bid : SkatState::kBidLadder)
        if (bid > 22) expected.push_back(bid);
    std::vector<int> seen;
    // Two clicks more than there are steps, to press on past the top. Repeats of the last value
    // are not recorded, so staying at 264 adds nothing, while a skipped step or a number off the
    // ladder makes the lists differ.
    for (size_t i = 0; i < expected.size() + 2; i++) {
        ClickButton(spin.GetUpArrow());
        if (seen.empty() || seen.back() != spin.GetValue()) seen.push_back(spin.GetValue());
    }
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(spin.GetUpArrow()->IsEnabled());
    // One step back from the top, so that the bid made next differs from both the minimum and the
    // maximum and can only have come from the current value of the box.
    ClickButton(spin.GetDownArrow());
    EXPECT_EQ(spin.GetValue(), expected[expected.size() - 2]);

    // The bid named is the spin box's; the turn passes to forehand and the dialog goes.
    ClickButton(dialog.GetButton(SkatBidDialog::kBidButton));
    EXPECT_EQ(table.state.GetBid(), expected[expected.size() - 2]);
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(table.state.GetCurrentPlayer(), 2);
    // A recorded cue is the sign that the dialog has handed control back to the flow of the game.
    EXPECT_FALSE(table.hooks.cues.empty());

    // With 264 standing the seat naming numbers can only pass.
    table.state.SetCurrentPlayer(2);
    table.state.SetBid(264);
    table.state.SetCurrentPlayer(0);
    // The same dialog object is opened a second time, so opening must read the standing bid again;
    // what it showed for 20 no longer holds.
    dialog.Open();
    // No step lies above 264, so the box shows the standing bid itself, and the bid button is
    // disabled because that number cannot be named again.
    EXPECT_EQ(spin.GetValue(), 264);
    EXPECT_FALSE(dialog.GetButton(SkatBidDialog::kBidButton)->IsEnabled());
    EXPECT_TRUE(dialog.GetButton(SkatBidDialog::kPassButton)->IsEnabled());
}

TEST_F(SkatDialogTest, TheResponderHoldsWithoutASpinBoxAndTheOpeningBidIs18) {
    // Dealer 2: seat 0 is forehand and answers.
    StartAuction(2, SKAT_GS_AUCTION_FM);
    // With dealer 2 forehand is (2 + 1) % 3 = 0. Seat 1 names 18 and the turn goes to seat 0,
    // which has to hold or pass.
    table.state.SetCurrentPlayer(1);
    table.state.SetBid(18);
    table.state.SetCurrentPlayer(0);
    SkatBidDialog dialog(table);
    dialog.Init();
    dialog.Open();
    EXPECT_FALSE(dialog.GetSpinBox()->IsVisible());
    EXPECT_FALSE(dialog.GetYourBidText()->IsVisible());
    // Holding uses the same button as bidding; the caption alone tells the two roles apart.
    EXPECT_STREQ(dialog.GetButton(SkatBidDialog::kBidButton)->GetText(), GetString("SID_SKAT_ACCEPTBID"));
    ClickButton(dialog.GetButton(SkatBidDialog::kBidButton));
    // Holding marks seat 0 as having bid but does not raise the 18, and the turn returns to seat 1
    // to name the next number.
    EXPECT_TRUE(table.state.HasPlayerBid(0));
    EXPECT_EQ(table.state.GetBid(), 18);
    EXPECT_EQ(table.state.GetCurrentPlayer(), 1);

    // Nobody bid: the text asks for 18, and the bid button opens with it and makes a declarer.
    StartAuction(2, SKAT_GS_NO_BIDS_YET);
    dialog.Open();
    EXPECT_STREQ(dialog.GetStandingText()->GetText(), GetString("SID_SKAT_BID18"));
    EXPECT_STREQ(dialog.GetButton(SkatBidDialog::kBidButton)->GetText(), GetString("SID_SKAT_BID"));
    EXPECT_FALSE(dialog.GetSpinBox()->IsVisible());
    ClickButton(dialog.GetButton(SkatBidDialog::kBidButton));
    EXPECT_EQ(table.state.GetBid(), 18);
    EXPECT_EQ(table.state.GetDeclarer(), 0);
    EXPECT_EQ(table.state.GetGameStage(), SKAT_GS_PICKUP_SKAT);
}

TEST_F(SkatDialogTest, AContractChoiceSortsTheHandWithoutAnsweringAndPassAnswers) {
    StartAuction(1, SKAT_GS_AUCTION_FM);
    SkatBidDialog dialog(table);
    dialog.Init();
    dialog.Open();
    // No contract is checked on opening, so the hand is not re-sorted until the player picks one.
    EXPECT_EQ(dialog.GetContractGroup()->GetChecked(), nullptr);
    EXPECT_STREQ(dialog.GetStandingText()->GetText(), GetString("SID_SKAT_NOBIDYET"));
    // Counted before the radio clicks, so the same number serves twice: unchanged after the two
    // choices, larger after the pass.
    const size_t cues = table.hooks.cues.size();
    // Radio ids stand for contracts: 5 is Grand and 1 is Diamonds. A choice changes the sort order
    // and redraws the hand, but the turn stays with seat 0.
    ClickRadio(dialog, 5, SkatBidDialog::kContractGroup);
    EXPECT_EQ(table.state.GetSortOrder(), SKATCT_GRAND);
    EXPECT_EQ(table.hooks.refreshes, 1);
    ClickRadio(dialog, 1, SkatBidDialog::kContractGroup);
    EXPECT_EQ(table.state.GetSortOrder(), SKATCT_DIAMONDS);
    EXPECT_EQ(table.hooks.cues.size(), cues);
    EXPECT_TRUE(dialog.IsShown());
    EXPECT_EQ(table.state.GetCurrentPlayer(), 0);

    ClickButton(dialog.GetButton(SkatBidDialog::kPassButton));
    EXPECT_TRUE(table.state.HasPassed(0));
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_GT(table.hooks.cues.size(), cues);
}

// Yes takes up the skat, No plays hand; in Schieberamsch Yes looks at it, No pushes it on.
TEST_F(SkatDialogTest, ThePickUpDialogTakesTheSkatOrPlaysHandOrPushesItOn) {
    for (const int answer : {SkatPickupSkatDialog::kYesButton, SkatPickupSkatDialog::kNoButton}) {
        SCOPED_TRACE(answer);
        StartAuction(2, SKAT_GS_AUCTION_FM);
        table.state.SetDeclarer(0);
        table.state.SetGameStage(SKAT_GS_PICKUP_SKAT);
        // The test owns the dialog. It is still read after the click has closed it, so closing
        // must hide it and not destroy it; the delete at the end of the loop frees it.
        auto* dialog = new SkatPickupSkatDialog(table);
        dialog->Init();
        dialog->Show();
        ClickButton(dialog->GetButton(answer));
        const bool yes = answer == SkatPickupSkatDialog::kYesButton;
        EXPECT_FALSE(dialog->IsShown());
        // Yes leads to exchanging cards with the skat. No makes it a hand game and skips the
        // exchange, going straight to the choice of contract.
        EXPECT_EQ(table.state.IsHandGame(), !yes);
        EXPECT_EQ(table.state.GetGameStage(), yes ? SKAT_GS_EXCHANGE_SKAT : SKAT_GS_CHOOSE_CONTRACT);
        EXPECT_EQ(table.hooks.cues.back(), 0);
        // With hooks.talks off the human's seat announces nothing, so no event may be left behind
        // for either answer.
        EXPECT_EQ(table.state.GetLastEvent(), nullptr);
        delete dialog;
    }
    // A human whose face speaks says "hand" before the flow goes on.
    table.hooks.talks = true;
    StartAuction(2, SKAT_GS_AUCTION_FM);
    table.state.SetDeclarer(0);
    table.state.SetGameStage(SKAT_GS_PICKUP_SKAT);
    auto* talking = new SkatPickupSkatDialog(table);
    talking->Init();
    talking->Show();
    ClickButton(talking->GetButton(SkatPickupSkatDialog::kNoButton));
    // An assertion, because the next lines read through the pointer and a null one would crash the
    // run.
    ASSERT_NE(table.state.GetLastEvent(), nullptr);
    EXPECT_EQ(table.state.GetLastEvent()->situation, SKAT_LE_HAND);
    EXPECT_EQ(table.state.GetLastEvent()->player, 0);
    EXPECT_EQ(table.hooks.cues.back(), 0);
    delete talking;
    // Switched off again so that the Schieberamsch rounds below run with a silent human.
    table.hooks.talks = false;
    for (const int answer : {SkatPickupSkatDialog::kYesButton, SkatPickupSkatDialog::kNoButton}) {
        SCOPED_TRACE(answer);
        table.state.SetRamschVersion(SKATR_SCHIEBERAMSCH);
        StartAuction(2, SKAT_GS_AUCTION_FM);
        // The game stage is not set by hand here. Setting the Ramsch stage to the exchange has to
        // bring it to the pick-up stage, and the assertion checks this before the dialog is built
        // on it.
        table.state.SetContract(SKATCT_RAMSCH);
        table.state.SetRamschStage(RAMSCH_GS_EXCHANGE_SKAT);
        ASSERT_EQ(table.state.GetGameStage(), SKAT_GS_PICKUP_SKAT);
        auto* dialog = new SkatPickupSkatDialog(table);
        dialog->Init();
        dialog->Show();
        ClickButton(dialog->GetButton(answer));
        if (answer == SkatPickupSkatDialog::kYesButton) {
            EXPECT_TRUE(table.state.GetLookedAtSkat(0));
            // After a look the two cards marked to be passed on start out as the skat's own two,
            // in the same order, so the seat has a complete pair to push even before it swaps
            // anything.
            CardCode skat[2], passed[2];
            table.state.GetSkat(&skat[0], &skat[1]);
            table.state.GetPassedSkat(&passed[0], &passed[1]);
            EXPECT_EQ(passed[0], skat[0]);
            EXPECT_EQ(passed[1], skat[1]);
            EXPECT_EQ(table.state.GetGameStage(), SKAT_GS_EXCHANGE_SKAT);
            EXPECT_EQ(table.state.GetCurrentPlayer(), 0);
        } else {
            // Pushed on unseen: the multiplier doubles and the next seat has the skat.
            EXPECT_FALSE(table.state.GetLookedAtSkat(0));
            EXPECT_EQ(table.state.GetMultiplier(), 2);
            EXPECT_EQ(table.state.GetCurrentPlayer(), 1);
        }
        delete dialog;
        table.state.SetRamschVersion(SKATR_NONE);
    }
}

TEST_F(SkatDialogTest, TheRamschGrandDialogBidsTheGrandOrPasses) {
    table.state.SetRamschVersion(SKATR_SCHIEBERAMSCH);
    for (const int answer : {SkatRamschBidGrandDialog::kYesButton, SkatRamschBidGrandDialog::kNoButton}) {
        SCOPED_TRACE(answer);
        StartAuction(2, SKAT_GS_NO_BIDS_YET);
        // The grand question belongs to a Ramsch round, so the contract is Ramsch before the stage
        // is set. A Yes then replaces it with Grand and makes seat 0 declarer; a No leaves the
        // question to seat 1.
        table.state.SetContract(SKATCT_RAMSCH);
        table.state.SetRamschStage(RAMSCH_GS_GRAND_BID);
        auto* dialog = new SkatRamschBidGrandDialog(table);
        dialog->Init();
        dialog->Show();
        ClickButton(dialog->GetButton(answer));
        EXPECT_FALSE(dialog->IsShown());
        if (answer == SkatRamschBidGrandDialog::kYesButton) {
            EXPECT_EQ(table.state.GetRamschStage(), RAMSCH_GS_DECLARE_GRAND);
            EXPECT_EQ(table.state.GetContract(), SKATCT_GRAND);
            EXPECT_EQ(table.state.GetDeclarer(), 0);
        } else {
            EXPECT_TRUE(table.state.HasPassed(0));
            EXPECT_EQ(table.state.GetCurrentPlayer(), 1);
        }
        delete dialog;
    }
}

// The announcements a contract allows: Null none or open; a suit or grand game any of the four
// in a hand game or with the always option, else none.
struct AnnouncementCase {
    // Becomes the last part of the test's name, so it must be unique among the rows and hold no
    // spaces or punctuation.
    const char* name;
    // The id of the contract's radio button, 1 to 6, not the contract constant; ContractOfChoice
    // translates between them.
    int choice;
    bool hand;
    bool always;
    bool enabled[4];  // none, Schneider, Schwarz, open
    // The announcement the state should hold after the open button is clicked. It is not read when
    // enabled[3] is false, so those rows carry 0.
    int openValue;
};

// Joins the shared fixture to googletest's parameter interface, so the plain tests above and below
// need no parameter while this one runs once for each row.
class SkatAnnouncementTest : public SkatDialogTest, public ::testing::WithParamInterface<AnnouncementCase> {};

TEST_P(SkatAnnouncementTest, TheContractAllowsItsAnnouncements) {
    const AnnouncementCase& c = GetParam();
    table.state.SetAlwaysAnnouncements(c.always);
    table.ChooseContractStage(c.hand);
    auto* dialog = new SkatContractDialog(table);
    dialog->Init();
    dialog->Show();
    // Nothing chosen during the auction: no announcement and no OK yet.
    kivRadioButtonGroup* announcements = dialog->GetAnnouncementGroup();
    // The group's GetButton counts positions from 0, in the order of the enabled array, whereas
    // GetRadioButton on the dialog looks up an id within a group.
    for (int i = 0; i < 4; i++) EXPECT_FALSE(announcements->GetButton(i)->IsEnabled()) << i;
    EXPECT_FALSE(dialog->GetButton(SkatContractDialog::kOkButton)->IsEnabled());

    ClickButton(dialog->GetRadioButton(c.choice, SkatContractDialog::kContractGroup));
    EXPECT_TRUE(dialog->GetButton(SkatContractDialog::kOkButton)->IsEnabled());
    for (int i = 0; i < 4; i++) EXPECT_EQ(announcements->GetButton(i)->IsEnabled(), c.enabled[i]) << i;
    // When announcements are allowed, None is selected without a click; otherwise nothing is,
    // which reads as -1. NullHand gives kNoneButton, ClubsTakenUp gives -1.
    EXPECT_EQ(announcements->GetSelectedId(), c.enabled[0] ? SkatContractDialog::kNoneButton : -1);
    EXPECT_EQ(table.state.GetAnnouncements(), SKATA_NONE);
    // The open button gives different values by contract: SKATA_NULL_OPEN with Null and SKATA_OPEN
    // with a suit or Grand.
    if (c.enabled[3]) {
        ClickButton(
            dialog->GetRadioButton(SkatContractDialog::kOpenButton, SkatContractDialog::kAnnouncementGroup));
        EXPECT_EQ(table.state.GetAnnouncements(), c.openValue);
    }
    // OK declares the contract; the human's seat says nothing, so play starts at once.
    ClickButton(dialog->GetButton(SkatContractDialog::kOkButton));
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(table.state.GetContract(), SkatBidDialog::ContractOfChoice(c.choice));
    EXPECT_EQ(table.state.GetGameStage(), SKAT_GS_PLAYING);
    EXPECT_EQ(table.hooks.cues.back(), 0);
    delete dialog;
}

// The two Null rows differ only in hand and expect the same, as Null ignores it. HeartsAlways is
// not a hand game, yet all four buttons open because of the option; ClubsTakenUp has neither and
// gets none.
INSTANTIATE_TEST_SUITE_P(
    Contracts, SkatAnnouncementTest,
    ::testing::Values(
        AnnouncementCase{"NullTakenUp", 6, false, false, {true, false, false, true}, SKATA_NULL_OPEN},
        AnnouncementCase{"NullHand", 6, true, false, {true, false, false, true}, SKATA_NULL_OPEN},
        AnnouncementCase{"ClubsTakenUp", 4, false, false, {false, false, false, false}, 0},
        AnnouncementCase{"GrandTakenUp", 5, false, false, {false, false, false, false}, 0},
        AnnouncementCase{"SpadesHand", 2, true, false, {true, true, true, true}, SKATA_OPEN},
        AnnouncementCase{"HeartsAlways", 3, false, true, {true, true, true, true}, SKATA_OPEN}),
    [](const ::testing::TestParamInfo<AnnouncementCase>& param) { return std::string(param.param.name); });

TEST_F(SkatDialogTest, AHumanWhoseFaceSpeaksDeclaresThroughTheAnimation) {
    table.hooks.talks = true;
    // A hand game, because a Grand with the skat taken up would leave the Schwarz button disabled.
    table.ChooseContractStage(true);
    auto* dialog = new SkatContractDialog(table);
    dialog->Init();
    dialog->Show();
    ClickButton(dialog->GetRadioButton(5, SkatContractDialog::kContractGroup));
    ClickButton(
        dialog->GetRadioButton(SkatContractDialog::kSchwarzButton, SkatContractDialog::kAnnouncementGroup));
    ClickButton(dialog->GetButton(SkatContractDialog::kOkButton));
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(table.state.GetContract(), SKATCT_GRAND);
    EXPECT_EQ(table.state.GetAnnouncements(), SKATA_SCHWARZ);
    ASSERT_EQ(table.hooks.animations.size(), 1u);
    EXPECT_EQ(table.hooks.animations[0], SKAT_ANIM_DECLARE_CONTRACT);
    // The contract and announcement are already stored, but the stage has not moved on to play:
    // with a speaking human OK starts the declaring animation instead.
    EXPECT_EQ(table.state.GetGameStage(), SKAT_GS_CHOOSE_CONTRACT);
    delete dialog;
}

TEST_F(SkatDialogTest, TheSortOrderOfTheAuctionComesPreselected) {
    table.ChooseContractStage(false);
    // Has to be set before Init, which turns the sort order into the selected contract. The dialog
    // is never shown here, so the selection, the None announcement and the enabled OK all come
    // from Init.
    table.state.SetSortOrder(SKATCT_NULL);
    auto* dialog = new SkatContractDialog(table);
    dialog->Init();
    EXPECT_EQ(dialog->GetContractGroup()->GetSelectedId(), 6);
    EXPECT_EQ(dialog->GetAnnouncementGroup()->GetSelectedId(), SkatContractDialog::kNoneButton);
    EXPECT_TRUE(dialog->GetButton(SkatContractDialog::kOkButton)->IsEnabled());
    delete dialog;
}

TEST_F(SkatDialogTest, TheSchieberamschGrandBidderCanOnlyChooseGrandAndCannotResign) {
    table.state.SetRamschVersion(SKATR_SCHIEBERAMSCH);
    table.ChooseContractStage(true);
    // Spoiled matadors would normally offer resigning, so the disabled button checked below is due
    // to the Schieberamsch grand and not to a missing reason to resign.
    table.state.SetSkatSpoiledMatadors(true);
    table.state.SetContract(SKATCT_GRAND);
    table.state.SetRamschStage(RAMSCH_GS_DECLARE_GRAND);
    ASSERT_EQ(table.state.GetGameStage(), SKAT_GS_CHOOSE_CONTRACT);
    auto* dialog = new SkatContractDialog(table);
    dialog->Init();
    dialog->Show();
    kivRadioButtonGroup* contracts = dialog->GetContractGroup();
    for (int id = 1; id <= 6; id++) EXPECT_EQ(contracts->FindById(id)->IsEnabled(), id == 5) << id;
    EXPECT_EQ(contracts->GetSelectedId(), 5);
    EXPECT_EQ(dialog->GetAnnouncementGroup()->GetSelectedId(), SkatContractDialog::kNoneButton);
    EXPECT_FALSE(dialog->GetButton(SkatContractDialog::kResignButton)->IsEnabled());
    EXPECT_EQ(table.state.GetSortOrder(), SKATCT_GRAND);
    // Clubs is disabled, so the click must change nothing: the hand stays sorted for Grand and OK
    // still declares Grand.
    ClickButton(dialog->GetRadioButton(4, SkatContractDialog::kContractGroup));
    EXPECT_EQ(table.state.GetSortOrder(), SKATCT_GRAND);
    ClickButton(dialog->GetButton(SkatContractDialog::kOkButton));
    EXPECT_EQ(table.state.GetContract(), SKATCT_GRAND);
    EXPECT_EQ(table.state.GetRamschStage(), RAMSCH_GS_PLAYING);
    delete dialog;
}

// Resigning is offered only when the skat spoiled the matadors; a No to the question keeps the
// dialog, a Yes gives the hand up with the cheapest contract.
TEST_F(SkatDialogTest, ResigningAsksAndGivesTheHandUp) {
    table.ChooseContractStage(false);
    auto* dialog = new SkatContractDialog(table);
    dialog->Init();
    EXPECT_FALSE(dialog->GetButton(SkatContractDialog::kResignButton)->IsEnabled());
    delete dialog;

    // The flag is changed between two dialogs, and a new one is built so that it is set up with
    // the changed state.
    table.state.SetSkatSpoiledMatadors(true);
    dialog = new SkatContractDialog(table);
    dialog->Init();
    dialog->Show();
    kivButton* resign = dialog->GetButton(SkatContractDialog::kResignButton);
    ASSERT_TRUE(resign->IsEnabled());
    // The hook's ready-made reply to the confirmation question; asked counts how often it was put.
    // After this No the same dialog and button are used again for the Yes.
    table.hooks.yes = false;
    ClickButton(resign);
    EXPECT_EQ(table.hooks.asked, 1);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(table.state.GetGameStage(), SKAT_GS_CHOOSE_CONTRACT);
    table.hooks.yes = true;
    ClickButton(resign);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(table.state.GetConcedingPlayer(), 0);
    EXPECT_TRUE(table.state.DidDeclarerResign());
    EXPECT_EQ(table.state.GetGameStage(), SKAT_GS_SCORING);
    // No contract was picked in the dialog, so resigning has to enter one itself before the hand
    // reaches scoring.
    EXPECT_NE(table.state.GetContract(), SKATCT_NONE);
    delete dialog;
}

}  // namespace skatdialogs_tests
