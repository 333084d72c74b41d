// The Bridge table played by a human South from the main menu with injected clicks: the bidding
// box enables exactly the legal calls, the live auction grid, the play summary and the score
// sheet, refused and accepted plays by click and by drop, and the settings page's restart rules.
#include <gtest/gtest.h>

#include <string>

#include "Card/bridge/bridgepictures.h"
#include "Card/bridge/bridgesettingspage.h"
#include "Card/bridge/table/bridgeplaysummarydialog.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/stringlookup.h"
#include "shell/settingsdialog.h"
#include "tests/Card/bridge/bridgeroomfixture.h"

namespace bridgetable_tests {

using bridge_test::BridgeRoomTest;
using dravo_test::Headless;

// Adds short cuts to the auction dialogs and a way to put the table into a chosen position. Tests
// that set the state themselves call DealAndHold first, because the room's own flow would
// otherwise go on bidding or playing over the values they write.
class BridgeTableTest : public BridgeRoomTest {
protected:
    // A fresh auction on the dealt hands, dealt by `dealer`, with the calls made.
    void SetAuction(int dealer, std::initializer_list<int> calls) {
        BridgeState& s = State();
        // The dealer has to be set before ResetAuction, since the reset auction starts with the
        // dealer: SetAuction(WEST, {}) leaves West as the current caller.
        s.Live().dealer = dealer;
        s.ResetAuction();
        for (int call : calls) {
            // A failed ASSERT returns from this helper alone, not from the test that called it.
            // The tests therefore check the current caller again after a set auction before they
            // rely on it.
            ASSERT_TRUE(s.ValidCall(s.GetCurrentCaller(), call)) << call;
            s.MakeCall(s.GetCurrentCaller(), call);
        }
    }
    BridgeCallDialog& Box() { return *Display().GetCallDialog(); }
    BridgeAuctionDialog& Live() { return *Display().GetAuctionDialog(); }
    std::string Cell(BridgeAuctionDialog& grid, int row, int column) {
        // A hidden cell counts as an empty one here, so a test can compare with "" whether the
        // grid hides the text or clears it.
        kivText* text = grid.GetCallText(row, column);
        return text->IsVisible() ? text->GetText() : "";
    }
    // Waits for the deal, then stops the flow so that the test sets the table itself.
    void DealAndHold() {
        // Thirteen cards in South's hand are not enough by themselves: the deal's script may still
        // be running and would change the table after the test has set it.
        ASSERT_TRUE(
            RunUntil([] { return State().CountCardsInHand(SOUTH) == 13 && !Room().HasActiveScript(); }));
        // Cueing -1 and clearing the timer of the current script work together to keep the room
        // from moving on while the test writes the state. There may be no script at this moment,
        // hence the null check.
        Room().CueRoomScript(-1);
        if (kivScript* script = Room().GetScript()) script->ClearTimer();
    }
};

TEST_F(BridgeTableTest, TheBiddingBoxEnablesExactlyTheLegalCalls) {
    StartBridge(0);
    DealAndHold();
    // West opens 1NT and North and East pass.
    SetAuction(WEST, {BridgeBidCode(1, BRIDGE_DENOMINATION_NOTRUMP), BRIDGE_CALL_PASS, BRIDGE_CALL_PASS});
    // One bid and two passes, counted from West, bring the turn to South, and the auction is still
    // open because a third pass is missing.
    ASSERT_EQ(State().GetCurrentCaller(), SOUTH);
    Display().ShowCallDialog();
    ASSERT_TRUE(Box().IsShown());
    // Walks all the bids in rank order. Over West's 1NT the five bids 1C to 1NT must be visible
    // but disabled, and everything from 2C to 7NT enabled, which shows that the box greys out low
    // bids instead of removing them.
    for (int call = BRIDGE_CALL_1C; call <= BRIDGE_CALL_7NT; call++) {
        SCOPED_TRACE(call);
        kivButton* button = Box().GetCallButton(call);
        EXPECT_TRUE(button->IsVisible());
        EXPECT_EQ(button->IsEnabled(), call >= BridgeBidCode(2, BRIDGE_DENOMINATION_CLUBS));
    }
    EXPECT_TRUE(Box().GetCallButton(BRIDGE_CALL_PASS)->IsEnabled());
    EXPECT_TRUE(Box().GetCallButton(BRIDGE_CALL_DOUBLE)->IsVisible());
    // The last bid is West's, an opponent of South, and the two passes since then do not take away
    // the right to double it. Redouble needs a double to answer, so its button stays hidden.
    EXPECT_TRUE(Box().GetCallButton(BRIDGE_CALL_DOUBLE)->IsEnabled());
    EXPECT_FALSE(Box().GetCallButton(BRIDGE_CALL_REDOUBLE)->IsVisible());
    // The bidder's side against the other, and the vulnerability from the bidder's side.
    EXPECT_STREQ(Box().GetScoreLabel(0)->GetText(), GetString("SID_BRIDGE_WE_COLON"));
    EXPECT_STREQ(Box().GetScoreLabel(1)->GetText(), GetString("SID_BRIDGE_THEY_COLON"));
    EXPECT_STREQ(Box().GetScoreValue(0)->GetText(), "0");

    // Our 1S doubled by the opponents: Redouble stands in Double's place.
    SetAuction(SOUTH, {BridgeBidCode(1, BRIDGE_DENOMINATION_SPADES), BRIDGE_CALL_DOUBLE, BRIDGE_CALL_PASS,
                       BRIDGE_CALL_PASS});
    // South's 1S, West's double and the passes of North and East lead back to South. Two passes
    // after a double leave the auction open, which is what makes the redouble legal.
    ASSERT_EQ(State().GetCurrentCaller(), SOUTH);
    // The auction was replaced behind the box's back, so the box has to be shown again before its
    // buttons are read.
    Display().ShowCallDialog();
    EXPECT_FALSE(Box().GetCallButton(BRIDGE_CALL_DOUBLE)->IsVisible());
    EXPECT_TRUE(Box().GetCallButton(BRIDGE_CALL_REDOUBLE)->IsVisible());
    EXPECT_TRUE(Box().GetCallButton(BRIDGE_CALL_REDOUBLE)->IsEnabled());
}

TEST_F(BridgeTableTest, AWestBidderInFourDealSeesItsOwnPartScoreAndVulnerability) {
    StartBridge(0);
    DealAndHold();
    State().Live().fourDealBridge = 1;
    // The second index is the side: 0 for North and South, 1 for East and West. The two sides get
    // different values so that a mix-up would show in the box.
    State().Live().score[BRIDGE_ROW_PARTSCORE][1] = 60;
    State().Live().score[BRIDGE_ROW_PARTSCORE][0] = 40;
    State().Live().vulnerable[0] = 0;
    State().Live().vulnerable[1] = 1;
    // With no calls made, West as dealer is also the one to call, and the box must take its point
    // of view from that seat instead of from South.
    SetAuction(WEST, {});
    ASSERT_EQ(State().GetCurrentCaller(), WEST);
    Box().Update();
    // The first value belongs to the caller's own side. For West that is side 1 with 60, and North
    // and South's 40 moves to the second place; the vulnerability reads "we" because side 1 alone
    // is vulnerable.
    EXPECT_STREQ(Box().GetScoreValue(0)->GetText(), "60");
    EXPECT_STREQ(Box().GetScoreValue(1)->GetText(), "40");
    EXPECT_STREQ(Box().GetScoreValue(2)->GetText(), GetString("SID_BRIDGE_WE"));
}

TEST_F(BridgeTableTest, TheLiveGridLeavesTheDealersBlanksMarksTheCallerAndScrolls) {
    StartBridge(0);
    DealAndHold();
    // South deals and opens 1C: West, North and East of the first row are empty.
    SetAuction(SOUTH, {BridgeBidCode(1, BRIDGE_DENOMINATION_CLUBS)});
    Live().Open();
    // The columns run West, North, East, South. A South dealer starts in column 3, so the three
    // cells before it stay blank and the next caller, West, comes at the start of row 1.
    for (int column = 0; column < 3; column++) EXPECT_EQ(Cell(Live(), 0, column), "") << column;
    // The cell's text carries the level and four blanks, while the suit is a separate picture over
    // the same cell. Both have to be checked to know that 1C is shown.
    EXPECT_EQ(Cell(Live(), 0, 3), "1    ");
    EXPECT_TRUE(Live().GetSuitView(0, 3)->IsVisible());
    EXPECT_EQ(Live().GetSuitView(0, 3)->GetView(), BRIDGE_CLUBS_SYMBOL_VIEW);
    EXPECT_EQ(Cell(Live(), 1, 0), GetString("SID_GENERIC_QUESTIONMARK"));

    // West deals; twenty calls fill five rows and the 21st call's cell scrolls the grid by one.
    std::vector<int> calls;
    // Fills levels 1 to 4 with five denominations each, which gives twenty calls. Each bid
    // outranks the one before and nobody passes, so the auction cannot end while the grid is being
    // filled.
    for (int level = 1; calls.size() < 20; level++)
        for (int denomination = 1; denomination <= 5 && calls.size() < 20; denomination++) {
            calls.push_back(BridgeBidCode(level, denomination));
        }
    BridgeState& s = State();
    // Sets the auction by hand in the same order as SetAuction, which takes an initializer list
    // and so cannot be given this vector.
    s.Live().dealer = WEST;
    s.ResetAuction();
    for (int call : calls) s.MakeCall(s.GetCurrentCaller(), call);
    Live().FillCalls();
    // Row 0 now shows the second round: West's second call, the fifth bid (1NT).
    EXPECT_EQ(Cell(Live(), 0, 0), GetString("SID_BRIDGE_1NT"));
    // The question mark is the 21st entry, in column 0 of the auction's sixth row. With the first
    // row scrolled away it appears in row 4 of the live grid.
    EXPECT_EQ(Cell(Live(), 4, 0), GetString("SID_GENERIC_QUESTIONMARK"));
    BridgeAuctionDialog& review = *Display().GetAuctionReviewDialog();
    review.Open();
    // The review grid holds the same auction without scrolling: the opening 1C is still in row 0
    // and the question mark stands in row 5, one row lower than in the live grid.
    EXPECT_EQ(Cell(review, 0, 0), "1    ");
    EXPECT_EQ(Cell(review, 5, 0), GetString("SID_GENERIC_QUESTIONMARK"));
    review.OnButtonClicked(1);
    EXPECT_FALSE(review.IsShown());
}

TEST_F(BridgeTableTest, ThePlaySummaryShowsTheContractAndTheDeclaringSidesTricks) {
    StartBridge(0);
    DealAndHold();
    BridgeHandState& live = State().Live();
    // The contract is written straight into the state, with no auction behind it. The summary
    // reads these fields in Update, so each change below needs another Update before its texts are
    // checked.
    live.contractLevel = 3;
    live.contractDenomination = BRIDGE_DENOMINATION_NOTRUMP;
    live.contractDoubles = 1;
    live.declarer = EAST;
    BridgePlaySummaryDialog& summary = *Display().GetPlaySummary();
    summary.Update();
    EXPECT_EQ(std::string(summary.GetContractText()->GetText()),
              std::string("3") + GetString("SID_BRIDGE_NT"));
    // Notrump is spelled out in the contract text, so no suit picture may remain. For spades it is
    // the other way round: the text is just the level, and the picture names the suit.
    EXPECT_FALSE(summary.GetSuitSymbol()->IsVisible());
    EXPECT_EQ(std::string(summary.GetDeclarerText()->GetText()),
              std::string(GetString("SID_BRIDGE_DBL_SPACE")) + GetString("SID_GENERIC_DIRECTION_E"));

    live.contractLevel = 4;
    live.contractDenomination = BRIDGE_DENOMINATION_SPADES;
    // Without a double, five blanks take the place of the double mark in front of the declarer's
    // direction, so the expected text is not the bare direction.
    live.contractDoubles = 0;
    live.declarer = SOUTH;
    summary.Update();
    EXPECT_STREQ(summary.GetContractText()->GetText(), "4");
    EXPECT_TRUE(summary.GetSuitSymbol()->IsVisible());
    EXPECT_EQ(summary.GetSuitSymbol()->GetView(), BRIDGE_SPADES_SYMBOL_VIEW);
    EXPECT_EQ(std::string(summary.GetDeclarerText()->GetText()),
              std::string("     ") + GetString("SID_GENERIC_DIRECTION_S"));
}

TEST_F(BridgeTableTest, TheScoreSheetOfTheFirstHandAndOfAWonRubber) {
    StartBridge(0);
    DealAndHold();
    BridgeRubberScoreDialog& sheet = *Display().GetRubberScoreDialog();
    sheet.Update();
    // While the hand is still to be played, row 4 has the combined over and under label. It
    // changes to one of the two words once the result is known, as the later parts of this test
    // show.
    EXPECT_STREQ(sheet.GetRowLabel(4)->GetText(), GetString("SID_BRIDGE_OVERUNDER_COLON"));
    EXPECT_STREQ(sheet.GetRowLabel(6)->GetText(), GetString("SID_BRIDGE_GAME1"));
    EXPECT_STREQ(sheet.GetRowLabel(7)->GetText(), "");
    // The zeros are checked in the first six rows, above the row of game 1.
    for (int r = 0; r < 6; r++) EXPECT_STREQ(sheet.GetWeValue(r)->GetText(), "0") << r;
    EXPECT_FALSE(sheet.GetWinnerMark()->IsVisible());
    sheet.Hide();

    // North-South won the rubber 2-0, the last hand made with an overtrick.
    BridgeHandState& live = State().Live();
    live.handNumber = 3;
    // A hand has thirteen tricks, so trick number 14 stands for a finished hand. The sheet needs
    // this to show a result for the last contract.
    live.trickNumber = 14;
    live.score[BRIDGE_ROW_GAME1][0] = 120;
    live.score[BRIDGE_ROW_GAME1 + 1][0] = 100;
    live.score[BRIDGE_ROW_GAMESWON][0] = 2;
    live.score[BRIDGE_ROW_OVERTRICKS][0] = 30;
    live.score[BRIDGE_ROW_BONUS][0] = 700;
    sheet.Update();
    EXPECT_STREQ(sheet.GetRowLabel(4)->GetText(), GetString("SID_BRIDGE_OVERTRICKS_COLON"));
    EXPECT_STREQ(sheet.GetWeValue(4)->GetText(), "30");
    EXPECT_STREQ(sheet.GetRowLabel(7)->GetText(), GetString("SID_BRIDGE_GAME2"));
    EXPECT_STREQ(sheet.GetRowLabel(8)->GetText(), "") << "no third game after 2-0";
    // Row 10 is the total. It is compared with the state's own sum and not with a fixed number, so
    // the check is that sheet and state agree.
    EXPECT_STREQ(sheet.GetWeValue(10)->GetText(), std::to_string(State().GetTotalScore(SOUTH)).c_str());
    EXPECT_TRUE(sheet.GetWinnerMark()->IsVisible());
    EXPECT_STREQ(sheet.GetTitle()->GetText(), GetString("SID_BRIDGE_WEWIN"));
    sheet.Hide();

    // One game all: the third game's row shows; a defeated contract shows the undertricks.
    live.score[BRIDGE_ROW_GAMESWON][0] = 1;
    live.score[BRIDGE_ROW_GAMESWON][1] = 1;
    // North and South's 30 for overtricks from the part above is still in the state. The label
    // must nevertheless turn to undertricks, with the 100 in the column of the other side.
    live.score[BRIDGE_ROW_UNDERTRICKS][1] = 100;
    sheet.Update();
    EXPECT_STREQ(sheet.GetRowLabel(8)->GetText(), GetString("SID_BRIDGE_GAME3"));
    EXPECT_STREQ(sheet.GetRowLabel(4)->GetText(), GetString("SID_BRIDGE_UNDERTRICKS_COLON"));
    EXPECT_STREQ(sheet.GetTheyValue(4)->GetText(), "100");
    EXPECT_FALSE(sheet.GetWinnerMark()->IsVisible());
}

// Plays real hands through injected input until five things have been seen: a refused card, a
// failed drop, a good drop, a click and the score sheet. Each turn of the loop handles one
// situation and starts again, so the state is read afresh after every input.
TEST_F(BridgeTableTest, AHumanCallsInTheBoxAndPlaysByClickAndByDrop) {
    StartBridge(0);
    bool refused = false, clicked = false, dropped = false, missed = false, sheet = false;
    int calls = 0;
    // The guard bounds the run, so a table that gets stuck ends in the failed checks below instead
    // of hanging. If the sheet comes before the other events, the loop goes on into the next hand
    // to find them.
    for (int guard = 0; guard < 600000 && !(sheet && refused && clicked && dropped && missed); guard++) {
        BridgeRubberScoreDialog& score = *Display().GetRubberScoreDialog();
        if (score.IsShown()) {
            sheet = true;
            ClickOnPlane(score.GetOkButton());
            continue;
        }
        if (SouthMustCall()) {
            // A bid the first time the box allows one, else Pass, clicked in the box.
            int call = BRIDGE_CALL_PASS;
            // South bids just once, with the lowest bid enabled: after an opening of 1NT that
            // would be 2C. Passing from then on keeps the auction from being pushed higher by this
            // seat.
            if (calls == 0)
                for (int c = BRIDGE_CALL_1C; c <= BRIDGE_CALL_7NT; c++)
                    if (Box().GetCallButton(c)->IsEnabled()) {
                        call = c;
                        break;
                    }
            const int before = State().GetPlayerCallCount(SOUTH);
            ClickOnPlane(Box().GetCallButton(call));
            ASSERT_EQ(State().GetPlayerCallCount(SOUTH), before + 1);
            // A player's calls are numbered from 1, so the newest call has the number before + 1.
            // If South had called twice before, this reads call 3.
            EXPECT_EQ(State().GetPlayerCall(SOUTH, before + 1), call);
            EXPECT_FALSE(Box().IsShown());
            calls++;
            continue;
        }
        if (HumanMustPlay()) {
            // The seat is not fixed to South: the human also plays North's cards when that hand is
            // the dummy, so the card must be looked for in the hand whose turn it is.
            const int seat = State().GetNextToPlay();
            const CardCode illegal = FirstCard(seat, false);
            // An illegal card exists only when the seat can follow the suit led and also holds
            // another suit. When there is none, the refusal is left for a later trick and the turn
            // is used for a legal play.
            if (!refused && illegal != EMPTY_CARD) {
                const size_t shown = Headless().m_boxes.GetShown().size();
                ClickCard(HandCard(seat, illegal));
                ASSERT_EQ(Headless().m_boxes.GetShown().size(), shown + 1);
                EXPECT_EQ(Headless().m_boxes.GetShown().back().text, GetString("SID_BRIDGE_MUSTFOLLOWSUIT"));
                EXPECT_EQ(State().GetPlayerCardPlayed(seat), EMPTY_CARD);
                refused = true;
                continue;
            }
            const CardCode card = FirstCard(seat, true);
            BridgeCardDisplay* display = HandCard(seat, card);
            ASSERT_NE(display, nullptr);
            // The place is remembered before the drag, both to compute the grab point and to check
            // that the card has come back to exactly the same spot.
            const int x = display->GetX(), y = display->GetY();
            if (!missed) {
                // Half over the play area's edge: back to its place without a word.
                const size_t shown = Headless().m_boxes.GetShown().size();
                // The card is gripped 40 below its top. Letting go at 130 + 40 - 60 = 110
                // therefore puts its top at 70, which is 60 short of 130.
                Drag(x + 5, y + 40, x + 5, 130 + 40 - 60);
                EXPECT_EQ(Headless().m_boxes.GetShown().size(), shown);
                EXPECT_EQ(display->GetX(), x);
                EXPECT_EQ(display->GetY(), y);
                EXPECT_EQ(State().GetPlayerCardPlayed(seat), EMPTY_CARD);
                missed = true;
                // The card is still in the hand and the seat still has to play, so the next turn
                // can take the same card for the drop that succeeds.
                continue;
            }
            if (!dropped) {
                Drag(x + 5, y + 40, 380, 260);
                // The second condition covers a card that ends the trick, so the wait does not
                // depend on the card alone. Without a wait the loop could look at the table before
                // the drop has taken effect.
                ASSERT_TRUE(RunUntil(
                    [&] { return State().GetPlayerCardPlayed(seat) == card || State().IsTrickComplete(); }));
                dropped = true;
                continue;
            }
            // Reached only after the failed and the good drop have been done. From here on every
            // play is a click, which carries the hand to its score sheet.
            ClickCard(display);
            clicked = true;
            continue;
        }
        Step();
    }
    EXPECT_GT(calls, 0);
    EXPECT_TRUE(refused);
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(dropped);
    EXPECT_TRUE(missed);
    EXPECT_TRUE(sheet);
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(BridgeTableTest, TheSettingsPageRestartsOnlyWhereTheRulesChange) {
    StartBridge(0);
    DealAndHold();
    BridgeState& s = State();
    // The stored values are those of the game under way, the plain ones are what the player picks
    // in the dialog. Hand and led say how far the game has come, which decides whether a change of
    // the dummy option costs a restart.
    struct Case {
        const char* what;
        int hand;
        bool led;
        int storedType, storedDummy;
        int type, sorting, skill, dummy;
        bool restarts;
    };
    // clang-format off
    const Case cases[] = {
        {"sorting only", 2, true, 0, 0, 0, 0, 0, 0, false},
        {"skill only", 2, true, 0, 0, 0, 1, 2, 0, false},
        {"game type", 1, false, 0, 0, 1, 1, 1, 0, true},
        {"never to can be dummy before the lead of deal 1", 1, false, 0, 0, 0, 1, 1, 1, false},
        {"never to can be dummy after the lead", 1, true, 0, 1, 0, 1, 1, 0, true},
        {"never to can be dummy in deal 2", 2, false, 0, 0, 0, 1, 1, 1, true},
        {"to double dummy before the lead", 1, false, 0, 0, 0, 1, 1, 2, true},
        {"from double dummy", 1, false, 0, 2, 0, 1, 1, 1, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.Live().handNumber = c.hand;
        s.Live().playStarted = c.led;
        // Marks the rubber as begun. The cases are about a game that a restart would throw away;
        // the call with true further down covers the opposite situation.
        s.Live().rubberNotStarted = 0;
        s.SetGameType(c.storedType);
        s.SetDummyOption(c.storedDummy);
        Room().OpenSettingsDialog(3, false);
        SettingsDialog* dialog = GetSettingsDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->SetRadioSelection(BRIDGE_OPTION_GAMETYPE, c.type);
        dialog->SetRadioSelection(BRIDGE_OPTION_SORTING, c.sorting);
        dialog->SetRadioSelection(BRIDGE_OPTION_SKILL, c.skill);
        dialog->SetRadioSelection(BRIDGE_OPTION_DUMMY, c.dummy);
        // The dummy option shows the rule best: going from 0 to 1 needs no restart in deal 1
        // before the lead, but does in deal 2 even before the lead. Sorting and skill can change
        // at any of these points.
        EXPECT_EQ(Room().SettingsNeedRestart(dialog, 0), c.restarts);
        EXPECT_FALSE(BridgeSettingsNeedRestart(dialog, s, true)) << "nothing under way";
        // The help's restart note follows the same rules.
        BridgeSettingsHelpText help(&s);
        EXPECT_TRUE(help.NeedsRestartNote(0));
        EXPECT_TRUE(help.NeedsRestartNote(6));
        // Entry 4 depends on the progress of the game and has no note only in deal 1 before the
        // lead. Entries 0 and 6 carry the note in all the cases, entries 2 and -1 in none.
        EXPECT_EQ(help.NeedsRestartNote(4), !(c.hand == 1 && !c.led));
        EXPECT_FALSE(help.NeedsRestartNote(2));
        EXPECT_FALSE(help.NeedsRestartNote(-1));
        // The dialog is closed before the next case, which changes the stored options and then
        // opens a dialog of its own.
        Room().CloseSettingsDialog();
    }
}

}  // namespace bridgetable_tests
