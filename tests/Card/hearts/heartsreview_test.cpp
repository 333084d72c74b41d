// The Hearts room's standings, trick review and hand replay, and its settings and statistics
// pages opened from the room's menu, on the headless platform with injected clicks.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Card/hearts/heartsreviewtricksdialog.h"
#include "Card/hearts/heartsstandingsdialog.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/roommenus.h"
#include "shell/settingsdialog.h"
#include "shell/statisticsdialog.h"
#include "tests/Card/hearts/heartsroomfixture.h"
#include "tests/support/program/openhearts.h"
#include "tests/support/textfit.h"

namespace heartsreview_tests {

using dravo_test::Headless;
using plat::WindowMessage;

// Drives a Hearts table with injected mouse input and direct dialog calls, then compares what the
// dialogs show with the live game state. Each test begins with Start, since the helpers reach the
// dialogs and the state through the room it opens. From there a test either plays the hand out
// with PlayUntilStandings or writes cards and scores straight into the live block. The replay
// tests take a snapshot with Position before the replay and compare it afterwards, so a replay
// that changes the real hand fails.
class HeartsReviewTest : public hearts_test::HeartsRoomTest {
protected:
    // Hearts at pace 0 without claims, so every trick is played out.
    void Start() {
        Player* human = m_shell->GetPlayer(0);
        human->Initialize(0, PLAYER_HUMAN);
        // The options are read, changed in one field and written back, so the other settings keep
        // the values Initialize gave them. This comes before StartHearts so that the table opens
        // with the option already set.
        HeartsGameData options;
        ASSERT_TRUE(options.Read(human->GetGameData(0), HEARTS_GAME_DATA_SIZE));
        options.m_bAllowFinishEarly = 0;
        ASSERT_TRUE(options.Write(human->GetGameData(0), HEARTS_GAME_DATA_SIZE));
        StartHearts(0);
    }
    HeartsStandingsDialog* Standings() { return OpenHeartsDisplay()->GetStandings(); }
    // A replayed hand ends in a dialog of its own, so a test can tell its results from those of
    // the real hand.
    HeartsStandingsDialog* ReplayStandings() { return OpenHeartsDisplay()->GetReplayStandings(); }
    HeartsReviewTricksDialog* Review() { return OpenHeartsDisplay()->GetReviewDialog(); }
    // Plays South's part until the standings dialog in question is up.
    void PlayUntilStandings(HeartsStandingsDialog* standings) {
        // The guard ends the loop after 40000 turns, so a table that stops moving fails the check
        // below instead of hanging the run. A turn in which South has nothing to do is a plain
        // step, which lets the other seats go on.
        for (int guard = 0; guard < 40000 && !standings->IsShown(); guard++) {
            if (SouthMustPass())
                PassThreeCards();
            else if (SouthMustPlay())
                PlayLegalCard();
            else
                Step();
        }
        // A fatal assertion needs a function returning void and leaves only this helper, not the
        // test that called it.
        ASSERT_TRUE(standings->IsShown());
    }
    std::vector<uint8_t> Position() {
        // The vector starts zero-filled, so two snapshots of the same state compare equal even in
        // bytes the writer does not touch. Comparing them covers everything a saved game holds at
        // once.
        std::vector<uint8_t> bytes(HEARTS_SAVED_GAME_SIZE);
        OpenHeartsState()->WriteSavedGame(bytes.data(), bytes.size());
        return bytes;
    }
    void ClickReviewCard(kivFeature* card) {
        // A card's position is relative to its plane, while a click needs screen coordinates: a
        // plane at 100 and a card at 30 give x = 135. The point is near the card's left edge, not
        // its middle, so that a neighbour lying over the rest of it would not take the click.
        kivPlane* plane = card->GetPlane();
        LeftClick(plane->GetLeft() + card->GetX() + 5, plane->GetTop() + card->GetY() + 40);
    }
    // As a std::string the text is compared by its characters; two char pointers would be compared
    // by address.
    std::string Text(kivText* text) { return text->GetText(); }
};

TEST_F(HeartsReviewTest, StandingsShowTheMoonRowTheTieAndTheReplayTitle) {
    Start();
    ASSERT_TRUE(RunUntil([&] { return SouthMustPass(); }));
    // This is a reference, so the writes below change the state that the standings read.
    HeartsStateBlock& live = OpenHeartsState()->Live();
    // West wins every trick with a spade while the others throw the other suits: a moon shot.
    for (int t = 0; t < HEARTS_NUM_TRICKS; t++) {
        // All four cards of a trick have the same rank, and West wins because the others do not
        // follow the spade led. The ranks run from 2 to 14, so the 13 tricks use each of the 52
        // cards once. West thus takes East's 13 hearts and its own queen of spades, 26 points.
        live.m_aTricks[t].m_nLeader = HEARTS_WEST;
        live.m_aTricks[t].m_aCards[HEARTS_SOUTH] = MakeCard(t + 2, CLUBS);
        live.m_aTricks[t].m_aCards[HEARTS_WEST] = MakeCard(t + 2, SPADES);
        live.m_aTricks[t].m_aCards[HEARTS_NORTH] = MakeCard(t + 2, DIAMONDS);
        live.m_aTricks[t].m_aCards[HEARTS_EAST] = MakeCard(t + 2, HEARTS);
    }
    // Each card now lies in a trick, so none may remain in a hand or on the table.
    for (HeartsPlayerRecord& player : live.m_aPlayers) {
        for (CardCode& card : player.m_aHand) card = EMPTY_CARD;
        player.m_nCardPlayed = EMPTY_CARD;
    }
    // One past the 13 tricks: the hand is over.
    live.m_nTrickNumber = 14;
    const int totals[] = {40, 10, 40, 30};
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) live.m_aPlayers[seat].m_nScore = totals[seat];
    // Checks the cards set up above first, so that a failure here is not mistaken for one in the
    // dialog.
    ASSERT_TRUE(OpenHeartsState()->HasShotTheMoon(HEARTS_WEST));

    HeartsStandingsDialog* standings = Standings();
    standings->ShowResults();
    ASSERT_TRUE(standings->IsShown());
    const char* name[HEARTS_NUM_PLAYERS];
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) name[seat] = m_shell->GetPlayerName(seat);
    // Lowest total first; South and North share 40 and keep seat order.
    const int order[] = {HEARTS_WEST, HEARTS_EAST, HEARTS_SOUTH, HEARTS_NORTH};
    for (int row = 0; row < HEARTS_NUM_PLAYERS; row++) {
        const int seat = order[row];
        EXPECT_EQ(Text(standings->GetRowText(row, 0)), name[seat]) << row;
        // The moon turns the points round: the shooter's hand counts 0 and each other seat's 26.
        // The totals are shown as stored, without adding the hand again, so South's row reads 26
        // and 40.
        EXPECT_EQ(Text(standings->GetRowText(row, 1)), seat == HEARTS_WEST ? "0" : "26") << row;
        EXPECT_EQ(Text(standings->GetRowText(row, 2)), std::to_string(totals[seat])) << row;
    }
    EXPECT_EQ(Text(standings->GetTitleText()),
              FormatText(GetString("SID_HEARTS_SHOTMOON_FORMAT"), {name[1]}));
    // The highest total is 40, so the game goes on and nobody has won it yet.
    EXPECT_FALSE(standings->GetWinnerBadge()->IsVisible());
    EXPECT_TRUE(standings->GetReviewButton()->IsVisible());
    // The review's label has room on both sides, as the dialogs' other labels have, and its
    // button stays clear of OK.
    kivButton* review = standings->GetReviewButton();
    EXPECT_LE(review->GetLabel()->GetTextWidth() + 2 * 16, review->GetWidth()) << review->GetText();
    EXPECT_LT(review->GetX() + review->GetWidth(), standings->GetOkButton()->GetX());

    // The tricks still hold West's moon shot, so these cases also show which title goes first: a
    // total of 100 ends the game and replaces the moon title, and a replay replaces both. The
    // lowest total wins, so 50 and 50 tie without a badge, while 40 against 50 gives South the
    // win.
    struct Case {
        int scores[4];
        bool replay;
        std::string title;
        bool winner;
    } cases[] = {
        {{50, 50, 100, 80},
         false,
         std::string(GetString("SID_GENERIC_GAMEOVER")) + GetString("SID_HEARTS_TIE"),
         false},
        {{40, 50, 100, 80},
         false,
         GetString("SID_GENERIC_GAMEOVER") + FormatText(GetString("SID_HEARTS_WINS_FORMAT"), {name[0]}),
         true},
        {{40, 50, 100, 80}, true, GetString("SID_CARD_REPLAYHANDRESULTS"), false},
    };
    for (const Case& c : cases) {
        for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) live.m_aPlayers[seat].m_nScore = c.scores[seat];
        // The blocked save is what tells the dialog that a replay is running; the same scores give
        // a different title, badge and button label.
        OpenHeartsRoom()->SetSaveBlocked(c.replay);
        standings->ShowResults();
        EXPECT_EQ(Text(standings->GetTitleText()), c.title);
        EXPECT_EQ(standings->GetWinnerBadge()->IsVisible(), c.winner) << c.title;
        EXPECT_EQ(standings->GetReplayBadge()->IsVisible(), c.replay) << c.title;
        EXPECT_EQ(standings->GetReviewButton()->IsVisible(), !c.replay) << c.title;
        EXPECT_STREQ(standings->GetOkButton()->GetLabel()->GetText(),
                     GetString(c.replay ? "SID_CARD_ENDREPLAY" : "SID_GENERIC_OK"));
    }
    // The last case leaves the block on, and the next results would still be titled as a replay.
    OpenHeartsRoom()->SetSaveBlocked(false);
    // During the hand: the current standings.
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) live.m_aPlayers[seat].m_nScore = totals[seat];
    // Trick 5 of 13 makes the hand unfinished, although the tricks written above are still filled
    // in.
    live.m_nTrickNumber = 5;
    standings->ShowResults();
    EXPECT_EQ(Text(standings->GetTitleText()), GetString("SID_HEARTS_CURRENTSTANDINGS"));
}

TEST_F(HeartsReviewTest, WholeHandReviewStepsWithinItsLimitsJumpsToACardsTrickAndShowsThePass) {
    Start();
    PlayUntilStandings(Standings());
    ClickButton(Standings()->GetReviewButton());
    HeartsReviewTricksDialog* review = Review();
    ASSERT_TRUE(review->IsShown());
    EXPECT_FALSE(review->IsLastTrickOnly());
    EXPECT_EQ(review->GetShownTrick(), 1);
    kivButton* previous = review->GetButton(HEARTS_REVIEW_PREVIOUS);
    kivButton* next = review->GetButton(HEARTS_REVIEW_NEXT);
    EXPECT_FALSE(previous->IsEnabled());
    EXPECT_TRUE(next->IsEnabled());
    // Counting from 2 makes 12 clicks, which lead from trick 1 to trick 13.
    for (int t = 2; t <= HEARTS_NUM_TRICKS; t++) ClickButton(next);
    EXPECT_EQ(review->GetShownTrick(), 13);
    EXPECT_FALSE(next->IsEnabled());
    EXPECT_TRUE(previous->IsEnabled());
    // Calls the handler directly, past the disabled button: the handler itself has to stop at 13.
    review->OnButtonClicked(HEARTS_REVIEW_NEXT);
    EXPECT_EQ(review->GetShownTrick(), 13);
    ClickButton(previous);
    EXPECT_EQ(review->GetShownTrick(), 12);

    // Trick 12 shows every seat's card of trick 12; the cards of tricks 1 to 11 are marked.
    HeartsReviewTricksPlayer* south = review->GetPlayer(HEARTS_SOUTH);
    EXPECT_EQ(south->GetTrickCard()->m_nCard, OpenHeartsState()->GetTrick(12)->m_aCards[HEARTS_SOUTH]);
    int marked = 0;
    // A visible marker adds 1, so trick 12 gives 12 - 1 = 11.
    for (int i = 0; i < HEARTS_HAND_SIZE; i++) marked += south->GetMarker(i)->IsVisible();
    EXPECT_EQ(marked, 11);
    EXPECT_FALSE(Text(review->GetTrickResult()).empty());

    // A click on a card of the hand goes to the trick it was played in.
    const CardCode card = south->GetHandCard(4)->m_nCard;
    // Which trick the card fell in depends on how the hand was played, so the expected number
    // comes from the state.
    ClickReviewCard(south->GetHandCard(4));
    EXPECT_EQ(review->GetShownTrick(), OpenHeartsState()->GetTrickOfCard(card));

    // The first hand passes to the left: holding the button shows the pass.
    ASSERT_NE(OpenHeartsState()->GetPassDirection(), HEARTS_PASS_NONE);
    kivButton* showPass = review->GetShowPassButton();
    ASSERT_TRUE(showPass->IsVisible());
    kivPlane* plane = review;
    // The press and the release are sent apart, because the pass shows only while the button is
    // held and a whole click would be over before the checks.
    const int x = plane->GetLeft() + showPass->GetX() + 10, y = plane->GetTop() + showPass->GetY() + 10;
    Send(WindowMessage::MouseMove, x, y, false);
    Send(WindowMessage::MouseDown, x, y, false);
    Step();
    EXPECT_TRUE(review->GetPassText()->IsVisible());
    // The trick cards and the leader's marker make way for the passed cards and come back on
    // release.
    EXPECT_FALSE(review->GetLeaderMarker()->IsVisible());
    EXPECT_FALSE(south->GetTrickCard()->IsVisible());
    for (int i = 0; i < HEARTS_PASS_COUNT; i++) EXPECT_TRUE(south->GetPassCard(i)->IsVisible()) << i;
    Send(WindowMessage::MouseUp, x, y, false);
    Step();
    EXPECT_FALSE(review->GetPassText()->IsVisible());
    EXPECT_TRUE(review->GetLeaderMarker()->IsVisible());
    EXPECT_TRUE(south->GetTrickCard()->IsVisible());
    EXPECT_FALSE(south->GetPassCard(0)->IsVisible());

    // Pointing at the replay button explains the replay.
    kivButton* replay = review->GetButton(HEARTS_REVIEW_REPLAY);
    Send(WindowMessage::MouseMove, plane->GetLeft() + replay->GetX() + 5,
         plane->GetTop() + replay->GetY() + 5, false);
    Step();
    kivText* help = review->GetReplayHelp();
    EXPECT_TRUE(help->IsVisible());
    EXPECT_TRUE(dravo_test::ShowsWhole(help));
    ClickButton(review->GetButton(HEARTS_REVIEW_DONE));
    // Done closes only the review; the standings it was opened from stay up.
    EXPECT_FALSE(review->IsShown());
    EXPECT_TRUE(Standings()->IsShown());
}

TEST_F(HeartsReviewTest, ReplayFromTrickOneAsksAboutThePassAndTheTableButtonRestoresTheEndExactly) {
    Start();
    PlayUntilStandings(Standings());
    const std::vector<uint8_t> end = Position();
    Standings()->OnButtonClicked(HEARTS_STANDINGS_REVIEW);
    ASSERT_EQ(Review()->GetShownTrick(), 1);
    // The count before the click proves that exactly one box opens.
    const size_t boxes = Headless().m_boxes.GetShown().size();
    // The answer has to be waiting before the click, since the box opens while the click is
    // handled. Yes means passing again, which is why South is asked for a pass below.
    Headless().m_boxes.QueueAnswer(plat::IDYES);
    ClickButton(Review()->GetButton(HEARTS_REVIEW_REPLAY));
    ASSERT_EQ(Headless().m_boxes.GetShown().size(), boxes + 1);
    EXPECT_EQ(Headless().m_boxes.GetShown().back().text, GetString("SID_CARD_ASKREPLAYREPASS"));
    EXPECT_EQ(Headless().m_boxes.GetShown().back().caption, GetString("SID_CARD_REPLAYHAND"));
    EXPECT_TRUE(OpenHeartsRoom()->IsSaveBlocked());
    EXPECT_FALSE(Review()->IsShown());
    EXPECT_FALSE(Standings()->IsShown());

    // The pass comes again, then a trick is played.
    ASSERT_TRUE(RunUntil([&] { return SouthMustPass(); }));
    EXPECT_EQ(OpenHeartsRoom()->GetPicture(), kReplayTablePicture);
    PassThreeCards();
    ASSERT_TRUE(RunUntil([&] { return SouthMustPlay(); }));
    // The new pass and this card move the state away from the snapshot, so the comparison below
    // has something to restore.
    PlayLegalCard();
    Step(5);
    kivButton* endReplay = OpenHeartsDisplay()->GetEndReplayButton();
    ASSERT_TRUE(endReplay->IsVisible());
    Headless().m_boxes.QueueAnswer(plat::IDOK);
    ClickButton(endReplay);
    EXPECT_EQ(Headless().m_boxes.GetShown().back().text, GetString("SID_CARD_CONFIRMENDREPLAY"));

    EXPECT_FALSE(OpenHeartsRoom()->IsSaveBlocked());
    EXPECT_EQ(Position(), end);
    EXPECT_FALSE(endReplay->IsVisible());
    EXPECT_TRUE(Standings()->IsShown());
    EXPECT_TRUE(Review()->IsShown());
    // The review comes back at the trick the replay began from, here 1; the test of a later trick
    // expects 5.
    EXPECT_EQ(Review()->GetShownTrick(), 1);
    // The standings' OK goes on to the next hand.
    ClickButton(Review()->GetButton(HEARTS_REVIEW_DONE));
    ClickButton(Standings()->GetOkButton());
    // Reaching the pass of hand 2 shows that the restored game can be played on, not just looked
    // at.
    EXPECT_TRUE(RunUntil([&] { return OpenHeartsState()->GetHandNumber() == 2 && SouthMustPass(); }));
}

TEST_F(HeartsReviewTest, ReplayFromALaterTrickEndsAtItsOwnStandingsWithoutStatistics) {
    Start();
    PlayUntilStandings(Standings());
    const std::vector<uint8_t> end = Position();
    // A copy taken after the real hand has ended, so a difference later on could come only from
    // the replay.
    const HeartsGameData before = Statistics();
    Standings()->OnButtonClicked(HEARTS_STANDINGS_REVIEW);
    // Four steps, from trick 1 to trick 5.
    for (int t = 1; t < 5; t++) Review()->OnButtonClicked(HEARTS_REVIEW_NEXT);
    const size_t boxes = Headless().m_boxes.GetShown().size();
    Review()->OnButtonClicked(HEARTS_REVIEW_REPLAY);
    // No question away from trick 1.
    EXPECT_EQ(Headless().m_boxes.GetShown().size(), boxes);
    EXPECT_EQ(OpenHeartsState()->GetTrickNumber(), 5);
    int cards = 0;
    for (CardCode card : OpenHeartsState()->Live().m_aPlayers[HEARTS_SOUTH].m_aHand)
        cards += card != EMPTY_CARD;
    // Four tricks are already played at the start of trick 5, so South holds 13 - 4 = 9 cards;
    // emptied places in the hand do not count.
    EXPECT_EQ(cards, 9);

    PlayUntilStandings(ReplayStandings());
    EXPECT_FALSE(Standings()->IsShown());
    EXPECT_EQ(Text(ReplayStandings()->GetTitleText()), GetString("SID_CARD_REPLAYHANDRESULTS"));
    EXPECT_EQ(Statistics().m_nGamesPlayed, before.m_nGamesPlayed);
    EXPECT_EQ(Statistics().m_nMoonsShot, before.m_nMoonsShot);
    ClickButton(ReplayStandings()->GetOkButton());
    EXPECT_FALSE(ReplayStandings()->IsShown());
    EXPECT_EQ(Position(), end);
    EXPECT_TRUE(Standings()->IsShown());
    EXPECT_TRUE(Review()->IsShown());
    EXPECT_EQ(Review()->GetShownTrick(), 5);
}

TEST_F(HeartsReviewTest, LastTrickFromTheTableButtonAndTheMenu) {
    Start();
    ASSERT_TRUE(RunUntil([&] { return SouthMustPass(); }));
    // No trick has been finished yet, so there is nothing to review.
    EXPECT_FALSE(OpenHeartsDisplay()->GetReviewButton()->IsVisible());
    // Both conditions are needed: trick 3 may begin while another seat is to play, and at South's
    // turn the table waits for the test. By then at least two tricks are complete.
    for (int guard = 0; guard < 20000 && !(SouthMustPlay() && OpenHeartsState()->GetTrickNumber() >= 3);
         guard++) {
        if (SouthMustPass())
            PassThreeCards();
        else if (SouthMustPlay())
            PlayLegalCard();
        else
            Step();
    }
    ASSERT_TRUE(SouthMustPlay());
    const int trick = OpenHeartsState()->GetTrickNumber();
    ASSERT_TRUE(OpenHeartsDisplay()->GetReviewButton()->IsVisible());
    ClickButton(OpenHeartsDisplay()->GetReviewButton());
    HeartsReviewTricksDialog* review = Review();
    ASSERT_TRUE(review->IsShown());
    EXPECT_TRUE(review->IsLastTrickOnly());
    // The trick under way is not shown but the one before it: in trick 3 the review shows trick 2.
    EXPECT_EQ(review->GetShownTrick(), trick - 1);
    EXPECT_FALSE(review->GetButton(HEARTS_REVIEW_REPLAY)->IsVisible());
    EXPECT_FALSE(review->GetPlayer(HEARTS_SOUTH)->GetHandCard(0)->IsVisible());
    EXPECT_EQ(review->GetPlayer(HEARTS_WEST)->GetTrickCard()->m_nCard,
              OpenHeartsState()->GetTrick(trick - 1)->m_aCards[HEARTS_WEST]);
    ClickButton(review->GetButton(HEARTS_REVIEW_DONE));
    EXPECT_FALSE(review->IsShown());
    // The menu command has to open the same dialog in the same mode as the table's button.
    OpenHeartsRoom()->DoMenuCommand(HEARTS_CMD_REVIEW_LAST_TRICK, 3103002);
    EXPECT_TRUE(review->IsShown());
    EXPECT_TRUE(review->IsLastTrickOnly());
}

TEST_F(HeartsReviewTest, SettingsAndStatisticsOpenFromTheRoomMenuWithTheHeartsPages) {
    Start();
    // The deal has not begun, which the first settings check below relies on.
    ASSERT_TRUE(OpenHeartsState()->Live().m_bNewGame);
    OpenHeartsRoom()->DoMenuCommand(CMD_GAME_SETTINGS, MENU_VIEW_GAME);
    SettingsDialog* dialog = GetSettingsDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->GetRadioButtonGroup(251), nullptr);
    EXPECT_EQ(dialog->GetRadioSelection(2), 0);
    // Before the first deal a new passing rule needs no restart.
    dialog->SetRadioSelection(2, 1);
    EXPECT_FALSE(OpenHeartsRoom()->SettingsNeedRestart(dialog, SETTINGS_ID_BASE));
    const size_t boxes = Headless().m_boxes.GetShown().size();
    dialog->OnButtonClicked(SETTINGS_BUTTON_OK);
    EXPECT_EQ(Headless().m_boxes.GetShown().size(), boxes);
    // OK closes the dialog for good, so the pointer is fetched again for the next visit.
    EXPECT_EQ(GetSettingsDialog(), nullptr);
    EXPECT_EQ(OpenHeartsState()->GetPassingOption(), HEARTS_PASSING_ALWAYSLEFT);

    // Under way: passing asks for a restart, sorting never does and shows at once.
    ASSERT_TRUE(RunUntil([&] { return SouthMustPass(); }));
    PassThreeCards();
    ASSERT_TRUE(RunUntil([&] { return SouthMustPlay(); }));
    OpenHeartsRoom()->DoMenuCommand(CMD_GAME_SETTINGS, MENU_VIEW_GAME);
    dialog = GetSettingsDialog();
    ASSERT_NE(dialog, nullptr);
    // Choice 1 is the rule now in force, so 2 asks for a restart and going back to 1 does not: the
    // values are compared, not whether the setting was touched.
    dialog->SetRadioSelection(2, 2);
    EXPECT_TRUE(OpenHeartsRoom()->SettingsNeedRestart(dialog, SETTINGS_ID_BASE));
    dialog->SetRadioSelection(2, 1);
    // The sort order must start out descending, or choosing ascending would prove nothing.
    ASSERT_FALSE(OpenHeartsState()->GetSortAscending());
    dialog->SetRadioSelection(1, 0);
    EXPECT_FALSE(OpenHeartsRoom()->SettingsNeedRestart(dialog, SETTINGS_ID_BASE));
    dialog->OnButtonClicked(SETTINGS_BUTTON_OK);
    EXPECT_EQ(Headless().m_boxes.GetShown().size(), boxes);
    EXPECT_TRUE(OpenHeartsState()->GetSortAscending());
    // The card drawn first must match the first of the newly sorted hand, which shows that the
    // table was updated along with the state.
    EXPECT_EQ(OpenHeartsDisplay()->GetPlayer(HEARTS_SOUTH)->GetHandCard(0)->m_nCard,
              OpenHeartsState()->GetHand(HEARTS_SOUTH)[0]);

    // The dialog lists the profiles on disk: the signed-in player's is written first.
    Player* human = m_shell->GetPlayer(0);
    std::snprintf(human->m_szFileName, sizeof human->m_szFileName, "user0.log");
    ASSERT_TRUE(human->Save());
    OpenHeartsRoom()->DoMenuCommand(CMD_STATISTICS, MENU_FILE_GAME);
    StatisticsDialog* statistics = GetStatisticsDialog();
    ASSERT_NE(statistics, nullptr);
    ASSERT_NE(statistics->GetText(1), nullptr);
    EXPECT_STREQ(statistics->GetText(1)->GetText(), GetString("SID_GENERIC_GAMESPLAYED_COLON"));
    EXPECT_STREQ(statistics->GetText(3)->GetText(), GetString("SID_GENERIC_GAMESWON_COLON"));
    // The room accepts its own page number and refuses the one next to it.
    EXPECT_TRUE(m_shell->GetRoomInterface(0)->SelectStatisticsPage(3103000));
    EXPECT_FALSE(m_shell->GetRoomInterface(0)->SelectStatisticsPage(3103001));
    OpenHeartsRoom()->CloseStatisticsDialog();
}

}  // namespace heartsreview_tests
