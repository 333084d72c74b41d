// The Bridge review of tricks and the replay of a hand, on the headless platform with a human
// South: the whole-hand review trick by trick, the last trick, the passed-out hand's review,
// and replays from the first and from a later trick that leave the real game as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Card/bridge/table/bridgereviewtricksdialog.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/stringlookup.h"
#include "tests/Card/bridge/bridgeroomfixture.h"
#include "tests/support/textfit.h"

namespace bridgereview_tests {

using bridge_test::BridgeRoomTest;
using dravo_test::Headless;

// The live hand as its saved bytes, so that two moments of a game can be compared whole. It looks
// the table up on each call and needs one open.
std::vector<uint8_t> LiveBytes() {
    std::vector<uint8_t> bytes(BRIDGE_HAND_STATE_SIZE);
    FindOpenBridgeTable()->GetState().Live().Write(bytes.data(), bytes.size());
    return bytes;
}

class BridgeReviewTest : public BridgeRoomTest {
protected:
    BridgeReviewTricksDialog& Review() { return *Display().GetReviewTricksDialog(); }
    BridgeRubberScoreDialog& Sheet() { return *Display().GetRubberScoreDialog(); }

    // South passes and plays its first legal card until the score sheet of a played hand is up.
    void PlayToSheet() {
        // A passed-out hand brings up the sheet as well; its OK button moves on to the next deal,
        // and the loop goes on until a hand has really been played. The guard turns an endless run
        // into a failure.
        for (int guard = 0; guard < 800000; guard++) {
            if (Sheet().IsShown() && State().IsHandOver()) {
                if (!State().Live().passedOut) return;
                ClickOnPlane(Sheet().GetOkButton());
                continue;
            }
            if (SouthMustCall()) {
                ClickOnPlane(Display().GetCallDialog()->GetCallButton(BRIDGE_CALL_PASS));
                continue;
            }
            if (HumanMustPlay()) {
                // With South passing throughout, North may declare, and then South plays North's
                // cards too. The seat is therefore read from the state, not taken as SOUTH.
                const int seat = State().GetNextToPlay();
                ClickCard(HandCard(seat, FirstCard(seat, true)));
                continue;
            }
            Step();
        }
        FAIL() << "no score sheet";
    }
    // A shade lies over each card of the hand played in a trick before the selected one, so the
    // count shows how far the review has gone.
    int VisibleShades(int seat) {
        int n = 0;
        for (int i = 0; i < BRIDGE_NUM_TRICKS; i++)
            n += Review().GetPlayer(seat)->GetPlayedShade(i)->IsVisible();
        return n;
    }
    kivButton* Button(int id) { return Review().GetButton(id); }
    void Press(int id) { ClickOnPlane(Button(id)); }
    // The pointer over the replay button: the hint under it, which must show whole.
    kivText* HoverReplay() {
        kivButton* replay = Button(BRIDGE_REVIEW_REPLAY);
        // The button's place is relative to the dialog, so the dialog's corner is added; 5 pixels
        // more puts the pointer inside the button. The frame that Step runs lets the hint follow
        // the pointer.
        Send(plat::WindowMessage::MouseMove, Review().GetLeft() + replay->GetX() + 5,
             Review().GetTop() + replay->GetY() + 5, false);
        Step();
        kivText* hint = Review().GetHintBox();
        EXPECT_TRUE(hint->IsVisible());
        EXPECT_TRUE(dravo_test::ShowsWhole(hint));
        return hint;
    }
};

TEST_F(BridgeReviewTest, TheWholeHandStepsThroughItsTricksWithMarksAndShades) {
    StartBridge(0);
    PlayToSheet();
    ASSERT_TRUE(Sheet().GetReviewButton()->IsVisible());
    EXPECT_STREQ(Sheet().GetReviewButton()->GetText(), GetString("SID_CARD_REVIEWTRICKS"));
    ClickOnPlane(Sheet().GetReviewButton());
    ASSERT_TRUE(Review().IsShown());
    EXPECT_FALSE(Review().IsLastTrickOnly());
    EXPECT_EQ(Review().GetSelectedTrick(), 1);
    EXPECT_FALSE(Button(BRIDGE_REVIEW_PREVIOUS)->IsEnabled());
    EXPECT_TRUE(Button(BRIDGE_REVIEW_NEXT)->IsEnabled());
    for (int seat = 0; seat < BRIDGE_NUM_PLAYERS; seat++) EXPECT_EQ(VisibleShades(seat), 0) << seat;

    // Every trick: the cards as played, stacked from the leader, and the two marks.
    const BridgePoint leaderOffset[] = {{0, 90}, {0, 0}, {55, 0}, {90, 55}};
    // Both tables are indexed by seat. A winner's mark uses the first one too, unless its seat
    // also led: then the two marks share a card and the winner's sits 22 pixels away, for seat 0
    // at y 68 against 90.
    const BridgePoint leaderWonOffset[] = {{0, 68}, {0, 22}, {55, 22}, {90, 33}};
    bool leaderWonSeen = false;
    for (int trick = 1; trick <= BRIDGE_NUM_TRICKS; trick++) {
        SCOPED_TRACE(trick);
        // The review opens on trick 1, so twelve presses reach trick 13.
        if (trick > 1) Press(BRIDGE_REVIEW_NEXT);
        ASSERT_EQ(Review().GetSelectedTrick(), trick);
        const BridgeTrickRecord& record = State().Live().tricks[trick - 1];
        const int winner = State().GetTrickWinner(record.leader, record.cards);
        for (int seat = 0; seat < BRIDGE_NUM_PLAYERS; seat++) {
            BridgeReviewTricksCardDisplay* card = Review().GetPlayer(seat)->GetTrickCard();
            EXPECT_EQ(card->m_nCard, record.cards[seat]);
            // Priority follows the order of play, 1 for the leader and 4 for the last card. With
            // seat 2 leading, seat 1 gets (1 - 2 + 4) % 4 + 1 = 4; the added 4 keeps the remainder
            // from going negative.
            EXPECT_EQ(card->GetPriority(), (seat - record.leader + 4) % 4 + 1);
            EXPECT_EQ(VisibleShades(seat), trick - 1);
        }
        const BridgePoint leaderCard = BridgeReviewTricksPlayer::GetTrickCardPosition(record.leader, false);
        const BridgePoint winnerCard = BridgeReviewTricksPlayer::GetTrickCardPosition(winner, false);
        const BridgePoint winnerOffset =
            winner == record.leader ? leaderWonOffset[winner] : leaderOffset[winner];
        // Remembers that the table for a leading winner was put to use at least once; without it
        // that branch could pass untested.
        leaderWonSeen |= winner == record.leader;
        EXPECT_EQ(Review().GetLeaderMark()->GetX(), leaderCard.x + leaderOffset[record.leader].x);
        EXPECT_EQ(Review().GetLeaderMark()->GetY(), leaderCard.y + leaderOffset[record.leader].y);
        EXPECT_EQ(Review().GetWinnerMark()->GetX(), winnerCard.x + winnerOffset.x);
        EXPECT_EQ(Review().GetWinnerMark()->GetY(), winnerCard.y + winnerOffset.y);
        EXPECT_NE(std::string(Review().GetHistoryText()->GetText()), "");
    }
    EXPECT_TRUE(leaderWonSeen) << "some leader wins a trick in a whole hand";
    EXPECT_FALSE(Button(BRIDGE_REVIEW_NEXT)->IsEnabled());
    // The card of the selected trick is not shaded, so the thirteenth trick leaves twelve.
    for (int seat = 0; seat < BRIDGE_NUM_PLAYERS; seat++) EXPECT_EQ(VisibleShades(seat), 12) << seat;

    // A card of a hand jumps to its trick; a card of the trick does nothing.
    BridgeReviewTricksCardDisplay* west = Review().GetPlayer(WEST)->GetHandCard(4);
    // The expected trick is looked up from the card before the click, since the hand's order on
    // screen does not tell when a card was played.
    const int trickOfCard = State().GetTrickOfCard(west->m_nCard, true);
    west->OnClick();
    EXPECT_EQ(Review().GetSelectedTrick(), trickOfCard);
    Review().GetPlayer(NORTH)->GetTrickCard()->OnClick();
    EXPECT_EQ(Review().GetSelectedTrick(), trickOfCard);

    Press(BRIDGE_REVIEW_DONE);
    EXPECT_FALSE(Review().IsShown());
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(BridgeReviewTest, TheLastTrickOpensFromTheSecondTrickOn) {
    StartBridge(0);
    bool trickOneSeen = false;
    for (int guard = 0; guard < 800000 && State().GetTrickNumber() < 2; guard++) {
        // The button is looked at only while no script runs, at rest in trick 1. The flag proves
        // below that such a moment came, so the check was not skipped.
        if (State().IsAuctionOver() && State().GetTrickNumber() == 1 && !Room().HasActiveScript()) {
            trickOneSeen = true;
            EXPECT_FALSE(Display().GetReviewTrickButton()->IsVisible());
        }
        if (SouthMustCall()) {
            ClickOnPlane(Display().GetCallDialog()->GetCallButton(BRIDGE_CALL_PASS));
        } else if (HumanMustPlay()) {
            const int seat = State().GetNextToPlay();
            ClickCard(HandCard(seat, FirstCard(seat, true)));
        } else {
            Step();
        }
    }
    EXPECT_TRUE(trickOneSeen);
    // Trick 2 may start with computer seats; the review is opened at the human's turn.
    ASSERT_TRUE(RunUntil([] { return HumanMustPlay(); }, 400000));
    ASSERT_GE(State().GetTrickNumber(), 2);
    ASSERT_TRUE(Display().GetReviewTrickButton()->IsVisible());
    ClickOnPlane(Display().GetReviewTrickButton());
    ASSERT_TRUE(Review().IsShown());
    EXPECT_TRUE(Review().IsLastTrickOnly());
    // The trick in progress is not complete, so the last one is numbered one less; its record sits
    // at index GetLastTrick() - 1.
    EXPECT_EQ(Review().GetLastTrick(), State().GetTrickNumber() - 1);
    EXPECT_STREQ(Review().GetTitle()->GetText(), GetString("SID_CARD_REVIEWLASTTRICK"));
    EXPECT_FALSE(Button(BRIDGE_REVIEW_REPLAY)->IsVisible());
    EXPECT_FALSE(Button(BRIDGE_REVIEW_PREVIOUS)->IsVisible());
    for (int seat = 0; seat < BRIDGE_NUM_PLAYERS; seat++) {
        EXPECT_FALSE(Review().GetPlayer(seat)->GetHandCard(0)->IsVisible());
        EXPECT_EQ(Review().GetPlayer(seat)->GetTrickCard()->m_nCard,
                  State().Live().tricks[Review().GetLastTrick() - 1].cards[seat]);
    }
    Press(BRIDGE_REVIEW_DONE);
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(BridgeReviewTest, AReplayFromALaterTrickRunsUnsavedAndPutsTheHandBack) {
    StartBridge(0);
    PlayToSheet();
    // Three records are taken before the replay: the hand's bytes, the profile block's bytes and a
    // copy of the hand to compare field by field. The data pointer is read again at the end, so it
    // has to stay valid throughout.
    const std::vector<uint8_t> finished = LiveBytes();
    const uint8_t* data = Table().GetHooks().GetGameData();
    ASSERT_NE(data, nullptr);
    const std::vector<uint8_t> statistics(data, data + BRIDGE_GAME_DATA_SIZE);
    BridgeHandState done = State().Live();

    ClickOnPlane(Sheet().GetReviewButton());
    // Four presses go from trick 1 to trick 5.
    for (int i = 1; i < 5; i++) Press(BRIDGE_REVIEW_NEXT);
    const size_t boxes = Headless().m_boxes.GetShown().size();
    Press(BRIDGE_REVIEW_REPLAY);
    EXPECT_EQ(Headless().m_boxes.GetShown().size(), boxes) << "no question after trick 1";
    EXPECT_FALSE(Review().IsShown());
    EXPECT_FALSE(Sheet().IsShown());
    EXPECT_TRUE(Room().IsSaveBlocked());
    EXPECT_EQ(State().GetTrickNumber(), 5);
    EXPECT_EQ(State().Live().callCount, done.callCount);
    EXPECT_EQ(State().GetDeclarer(), done.declarer);
    for (int t = 0; t < 4; t++)
        for (int seat = 0; seat < BRIDGE_NUM_PLAYERS; seat++)
            EXPECT_EQ(State().Live().tricks[t].cards[seat], done.tricks[t].cards[seat]);
    // Four tricks are kept as played, which leaves 13 - 4 = 9 cards in a hand.
    for (int seat = 0; seat < BRIDGE_NUM_PLAYERS; seat++) EXPECT_EQ(State().CountCardsInHand(seat), 9);

    // The replayed hand ends on the same sheet, so the same helper serves; only the OK button now
    // ends the replay and the review button is gone.
    PlayToSheet();
    EXPECT_STREQ(Sheet().GetOkButton()->GetText(), GetString("SID_CARD_ENDREPLAY"));
    EXPECT_FALSE(Sheet().GetReviewButton()->IsVisible());
    ClickOnPlane(Sheet().GetOkButton());
    EXPECT_FALSE(Room().IsSaveBlocked());
    // Ending the replay brings back the finished hand byte for byte, and the review reopens on
    // trick 5, where the replay began.
    EXPECT_EQ(LiveBytes(), finished);
    EXPECT_EQ(std::vector<uint8_t>(data, data + BRIDGE_GAME_DATA_SIZE), statistics);
    EXPECT_TRUE(Sheet().IsShown());
    ASSERT_TRUE(Review().IsShown());
    EXPECT_EQ(Review().GetSelectedTrick(), 5);
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(BridgeReviewTest, AReplayFromTheFirstTrickAsksWhetherToBidAgain) {
    struct Case {
        int answer;
        bool auctionKept;
    };
    // Yes clears the auction and no keeps its calls. Both start from full hands of 13 cards, as
    // the replay is from trick 1.
    for (const Case& c : {Case{plat::IDYES, false}, Case{plat::IDNO, true}}) {
        SCOPED_TRACE(c.answer);
        // The second case goes on at the table of the first, whose last click on the sheet's OK
        // leads to the next deal.
        if (FindOpenBridgeTable() == nullptr) StartBridge(0);
        PlayToSheet();
        const int calls = State().Live().callCount;
        ClickOnPlane(Sheet().GetReviewButton());
        // From the first trick the hint offers the auction too, its longest form.
        EXPECT_NE(std::string(HoverReplay()->GetText()).find("trick 1,"), std::string::npos);
        // The answer has to be queued before the press, since the box comes up and is answered
        // within it.
        Headless().m_boxes.QueueAnswer(c.answer);
        const size_t boxes = Headless().m_boxes.GetShown().size();
        Press(BRIDGE_REVIEW_REPLAY);
        ASSERT_EQ(Headless().m_boxes.GetShown().size(), boxes + 1);
        EXPECT_EQ(Headless().m_boxes.GetShown().back().text, GetString("SID_CARD_ASKREPLAYREBID"));
        EXPECT_EQ(Headless().m_boxes.GetShown().back().caption, GetString("SID_CARD_REPLAYHAND"));
        EXPECT_TRUE(Room().IsSaveBlocked());
        EXPECT_EQ(State().IsAuctionOver(), c.auctionKept);
        EXPECT_EQ(State().Live().callCount, c.auctionKept ? calls : 0);
        for (int seat = 0; seat < BRIDGE_NUM_PLAYERS; seat++) EXPECT_EQ(State().CountCardsInHand(seat), 13);
        // End the replay from the table's button.
        Headless().m_boxes.QueueAnswer(plat::IDOK);
        ClickOnPlane(Display().GetEndReplayButton());
        EXPECT_FALSE(Room().IsSaveBlocked());
        EXPECT_TRUE(State().IsHandOver());
        EXPECT_TRUE(Review().IsShown());
        Press(BRIDGE_REVIEW_DONE);
        ClickOnPlane(Sheet().GetOkButton());
    }
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(BridgeReviewTest, APassedOutHandShowsItsFourHandsAndReplaysTheAuction) {
    StartBridge(0);
    ASSERT_TRUE(RunUntil([] { return SouthMustCall(); }, 400000));
    // Every seat passes.
    BridgeState& s = State();
    while (!s.IsAuctionOver()) s.MakeCall(s.GetCurrentCaller(), BRIDGE_CALL_PASS);
    // The passes went straight into the state, not through the turn flow, so the mark of a
    // passed-out hand and the closing of South's call dialog are done by hand.
    s.Live().passedOut = 1;
    Display().HideCallDialog();
    Room().CueRoomScript(-1);
    Display().ShowReview(false, true);
    ASSERT_TRUE(Review().IsShown());
    EXPECT_STREQ(Review().GetTitle()->GetText(), GetString("SID_BRIDGE_REVIEWHAND"));
    // Trick 0 stands for no trick: nothing was played, so there are no trick cards, shades or
    // steps, and each hand shows its full 13 cards.
    EXPECT_EQ(Review().GetSelectedTrick(), 0);
    for (int seat = 0; seat < BRIDGE_NUM_PLAYERS; seat++) {
        for (int i = 0; i < BRIDGE_NUM_TRICKS; i++)
            EXPECT_TRUE(Review().GetPlayer(seat)->GetHandCard(i)->IsVisible()) << seat << " " << i;
        EXPECT_FALSE(Review().GetPlayer(seat)->GetTrickCard()->IsVisible());
        EXPECT_EQ(VisibleShades(seat), 0);
    }
    EXPECT_FALSE(Review().GetTrickArea()->IsVisible());
    EXPECT_FALSE(Button(BRIDGE_REVIEW_PREVIOUS)->IsVisible());
    EXPECT_FALSE(Button(BRIDGE_REVIEW_NEXT)->IsVisible());
    kivButton* replay = Button(BRIDGE_REVIEW_REPLAY);
    EXPECT_EQ(replay->GetX(), 631);
    EXPECT_EQ(replay->GetY(), 226);
    // The hint under the replay button is the rebid text.
    EXPECT_STREQ(HoverReplay()->GetText(), GetString("SID_BRIDGE_REBIDINSTRUCTIONS"));
    // A click on a card of a hand lies in no trick: the review stays as it is.
    Review().GetPlayer(EAST)->GetHandCard(0)->OnClick();
    EXPECT_EQ(Review().GetSelectedTrick(), 0);

    const size_t boxes = Headless().m_boxes.GetShown().size();
    Press(BRIDGE_REVIEW_REPLAY);
    EXPECT_EQ(Headless().m_boxes.GetShown().size(), boxes) << "no question for a new auction";
    EXPECT_TRUE(Room().IsSaveBlocked());
    EXPECT_FALSE(State().IsAuctionOver());
    EXPECT_EQ(State().Live().callCount, 0);
    EXPECT_FALSE(State().Live().passedOut);
    // The dealer may be South or a computer seat, so either South's turn or a first call shows
    // that the new auction is running.
    ASSERT_TRUE(RunUntil([] { return SouthMustCall() || State().Live().callCount > 0; }, 400000));
}

}  // namespace bridgereview_tests
