// The Spades trick review and hand replay in the room on the headless platform, with injected
// clicks: the last trick from the table button and the menu, the whole-hand review with its
// tags, marks and card clicks, and the replay from the first trick and from a later one, ended
// by its standings or from the table.
#include "Card/spades/spadesreviewtricksdialog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Card/spades/spadesbiddisplay.h"
#include "Card/spades/spadescarddisplay.h"
#include "Card/spades/spadesdisplay.h"
#include "Card/spades/spadesgamedata.h"
#include "Card/spades/spadesplayerdisplay.h"
#include "Card/spades/spadesroom.h"
#include "Card/spades/spadesstandingsdialog.h"
#include "Card/spades/spadesstate.h"
#include "Card/spades/spadestable.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace spadesreview_tests {

using dravo_test::Headless;
using plat::WindowMessage;

// Looks the open table up on each call and gives null until the Spades table exists. The three
// accessors below go through it without a null check, so they may be used only once Start has
// returned successfully.
SpadesTable* Table() {
    return FindOpenSpadesTable();
}
SpadesState& State() {
    return Table()->GetState();
}
SpadesDisplay& Display() {
    return Table()->GetDisplay();
}
SpadesReviewTricksDialog* Review() {
    return Display().GetReviewDialog();
}
SpadesStandingsDialog* Standings() {
    return Display().GetStandings();
}

class SpadesReviewTest : public dravo_test::SignedInCardGameTest {
protected:
    // Spades at pace 0 without claims, so every trick is played out.
    void Start() {
        // The game data is read, changed in one field and written back, so the player's other
        // Spades settings stay as they were stored. This happens before GoToGame, so the game
        // starts with finishing early already turned off.
        Player* human = SignIn("Sam", "user0.log");
        human->GetGameSettings()->m_bSpeech = 0;
        SpadesGameData data;
        data.Read(human->GetGameData(SPADES_GAME_NUMBER), SPADES_GAME_DATA_SIZE);
        data.m_bFinishEarly = 0;
        data.Write(human->GetGameData(SPADES_GAME_NUMBER), SPADES_GAME_DATA_SIZE);
        ASSERT_TRUE(m_shell->GoToGame(SPADES_GAME_NUMBER, -1, false));
        // A true result from GoToGame is not enough to go on: frames run until the table can be
        // found, since everything after this dereferences it.
        ASSERT_TRUE(RunUntil([] { return Table() != nullptr; }));
    }
    bool Idle() { return !Table()->GetRoom().HasActiveScript(); }
    // A bid below 0 means that none has been made, because 0 is itself a bid (nil). Idle is part
    // of the test so that no click is sent while a script is still running.
    bool SouthMustBid() {
        return State().GetCurrentPlayer() == SPADES_SOUTH && State().GetBid(SPADES_SOUTH) < 0 &&
               Display().GetBidDisplay()->IsShown() && Idle();
    }
    // The range 1 to 13 leaves out the times before the deal and after the last trick. The empty
    // played card and the incomplete trick together mean that South still owes a card to the trick
    // on the table.
    bool SouthMustPlay() {
        const SpadesState& s = State();
        return s.IsBiddingOver() && s.GetTrickNumber() >= 1 && s.GetTrickNumber() <= 13 &&
               s.GetCurrentPlayer() == SPADES_SOUTH && s.GetPlayerCardPlayed(SPADES_SOUTH) == EMPTY_CARD &&
               !s.IsTrickComplete() && Idle();
    }
    // Slots of cards already played hold EMPTY_CARD and are skipped; the first legal card is
    // clicked with the right button. The function returns void because googletest's fatal
    // assertions leave it with a plain return.
    void PlayLegalCard() {
        for (int i = 0; i < SPADES_HAND_SIZE; i++) {
            const CardCode card = State().GetHand(SPADES_SOUTH)[i];
            if (card == EMPTY_CARD || !State().IsLegalPlay(SPADES_SOUTH, card, nullptr, true)) continue;
            SpadesCardDisplay* display = Display().GetPlayer(SPADES_SOUTH)->FindHandCard(card);
            ASSERT_NE(display, nullptr);
            // Face-up cards overlap, so the click goes 5 pixels in from the left edge, within the
            // strip that the next card leaves uncovered.
            Click(display->GetX() + 5, display->GetY() + 40, true);
            return;
        }
        FAIL() << "no legal card";
    }
    // South's part (Show hand and a bid of 3, then legal cards) until `done`.
    template <class Done>
    void PlayUntil(Done done) {
        // Each pass makes one bid, plays one card or runs one step, and `done` is tested before
        // acting, so the game stops at the first moment that meets it. The guard turns a stuck
        // game into a failure. `done` runs again in the final assertion, so it must not change
        // anything.
        for (int guard = 0; guard < 40000 && !done(); guard++) {
            if (SouthMustBid()) {
                // Show hand has to come first: the number buttons are disabled until the hand is
                // face up.
                ClickButton(Display().GetBidDisplay()->GetShowHandButton());
                ClickButton(Display().GetBidDisplay()->GetNumberButton(3));
            } else if (SouthMustPlay()) {
                PlayLegalCard();
            } else {
                Step();
            }
        }
        ASSERT_TRUE(done());
    }
    // The dialog is a parameter because the real hand and a replay end at different standings
    // dialogs.
    void PlayUntilStandings(SpadesStandingsDialog* standings) {
        PlayUntil([&] { return standings->IsShown(); });
    }
    // Uses the saved-game bytes as a fingerprint of the position. Two equal results mean that
    // everything a save holds is the same, which is how the tests prove that a replay left no
    // trace.
    std::vector<uint8_t> Position() {
        std::vector<uint8_t> bytes(SPADES_SAVED_GAME_SIZE);
        State().WriteSavedGame(bytes.data(), bytes.size());
        return bytes;
    }
    // Reads a new copy from the player's stored data, so a result kept from before a replay can be
    // compared with a later one.
    SpadesGameData Statistics() {
        SpadesGameData data;
        data.Read(m_shell->GetPlayer(0)->GetGameData(SPADES_GAME_NUMBER), SPADES_GAME_DATA_SIZE);
        return data;
    }
    // Near the card's top left corner, which the next card of a hand leaves uncovered.
    void ClickReviewCard(kivFeature* card) {
        // A card's coordinates count from its plane, while the click needs window coordinates, so
        // the plane's corner is added. With a plane at 100 and a card at 30, the click lands at
        // 135.
        kivPlane* plane = card->GetPlane();
        Click(plane->GetLeft() + card->GetX() + 5, plane->GetTop() + card->GetY() + 5, false);
    }
    // Counts the visible markers of a seat's hand. A tag stands on a card played before the shown
    // trick, so the count should be the shown trick less one.
    int Tags(int seat) {
        int shown = 0;
        for (int i = 0; i < SPADES_HAND_SIZE; i++)
            shown += Review()->GetReviewPlayer(seat)->GetMarker(i)->IsVisible();
        return shown;
    }
    // The number of message boxes shown so far. It is compared before and after a click, so
    // earlier boxes do not matter.
    size_t Boxes() { return Headless().m_boxes.GetShown().size(); }
};

TEST_F(SpadesReviewTest, TheLastTrickFromTheTableButtonAndTheMenuDuringAndAfterTheHand) {
    Start();
    kivButton* button = Display().GetReviewTrickButton();
    // PlayUntil makes South's bid on the way, so this stops at South's first turn to play, still
    // in trick 1. No trick has been finished yet, which is why the button must be hidden.
    PlayUntil([&] { return SouthMustPlay(); });
    ASSERT_EQ(State().GetTrickNumber(), 1);
    EXPECT_FALSE(button->IsVisible());
    // Opened at trick 1 all the same, it shows trick 1.
    Review()->Open(true, false);
    EXPECT_EQ(Review()->GetShownTrick(), 1);
    Review()->OnButtonClicked(TRICK_REVIEW_DONE);

    // South plays in each trick and the condition is tested before a card is clicked, so the play
    // stops at South's turn in trick 5. The last finished trick is then 4.
    PlayUntil([&] { return SouthMustPlay() && State().GetTrickNumber() >= 5; });
    const int trick = State().GetTrickNumber();
    ASSERT_TRUE(button->IsVisible());
    EXPECT_TRUE(Table()->GetRoom().IsMenuItemEnabled(SPADES_CMD_REVIEW_LAST_TRICK));
    ClickButton(button);
    ASSERT_TRUE(Review()->IsShown());
    EXPECT_TRUE(Review()->IsLastTrickOnly());
    EXPECT_EQ(Review()->GetShownTrick(), trick - 1);
    EXPECT_FALSE(Review()->GetButton(TRICK_REVIEW_REPLAY)->IsVisible());
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++) {
        SpadesReviewTricksPlayer* player = Review()->GetReviewPlayer(seat);
        // A trick's cards are indexed by seat, not by the order of play, so they compare directly
        // with the card shown at that seat. The hand cards stay hidden in this form of the dialog.
        EXPECT_EQ(player->GetTrickCard()->m_nCard, State().GetTrick(trick - 1)->m_aCards[seat]) << seat;
        EXPECT_FALSE(player->GetHandCard(0)->IsVisible()) << seat;
    }
    char line[SPADES_LINE_SIZE];
    State().GetTrickSummary(trick - 1, line, sizeof line);
    EXPECT_STREQ(Review()->GetTrickResult()->GetText(), line);
    ClickButton(Review()->GetButton(TRICK_REVIEW_DONE));
    EXPECT_FALSE(Review()->IsShown());

    PlayUntilStandings(Standings());
    // After the hand the same command must give trick 13, although no trick is in progress to
    // count back from.
    Table()->GetRoom().DoMenuCommand(SPADES_CMD_REVIEW_LAST_TRICK, 3104002);
    ASSERT_TRUE(Review()->IsShown());
    EXPECT_EQ(Review()->GetShownTrick(), 13);
}

TEST_F(SpadesReviewTest, TheWholeHandTagsPlayedCardsJumpsToACardsTrickAndKeepsTheMarksApart) {
    Start();
    PlayUntilStandings(Standings());
    ASSERT_TRUE(Standings()->GetReviewButton()->IsVisible());
    EXPECT_STREQ(Standings()->GetOkButton()->GetLabel()->GetText(), GetString("SID_GENERIC_OK"));
    ClickButton(Standings()->GetReviewButton());
    SpadesReviewTricksDialog* review = Review();
    ASSERT_TRUE(review->IsShown());
    EXPECT_FALSE(review->IsLastTrickOnly());
    EXPECT_EQ(review->GetShownTrick(), 1);
    EXPECT_FALSE(review->GetButton(TRICK_REVIEW_PREVIOUS)->IsEnabled());
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++) {
        EXPECT_EQ(Tags(seat), 0) << seat;
        // Every card of the hand is shown, spades as trumps, the highest first by default.
        SpadesReviewTricksPlayer* player = review->GetReviewPlayer(seat);
        for (int i = 0; i < SPADES_HAND_SIZE; i++) EXPECT_TRUE(player->GetHandCard(i)->IsVisible());
        // Only the two ends of the row are compared. East's row runs the other way, with its
        // highest card in slot 12 instead of slot 0, so the arguments are swapped for that seat.
        const CardCode left = player->GetHandCard(0)->m_nCard, right = player->GetHandCard(12)->m_nCard;
        EXPECT_TRUE(seat == SPADES_EAST ? CardSortsAfterWithTrump(right, left, SPADES)
                                        : CardSortsAfterWithTrump(left, right, SPADES))
            << seat;
    }
    // Twelve clicks lead from trick 1 to trick 13.
    for (int t = 2; t <= SPADES_NUM_TRICKS; t++) ClickButton(review->GetButton(TRICK_REVIEW_NEXT));
    EXPECT_EQ(review->GetShownTrick(), 13);
    EXPECT_FALSE(review->GetButton(TRICK_REVIEW_NEXT)->IsEnabled());
    // Calls the handler directly, because a disabled button would not pass a click on. The handler
    // itself has to stop at 13.
    review->OnButtonClicked(TRICK_REVIEW_NEXT);
    EXPECT_EQ(review->GetShownTrick(), 13);
    // At trick 13 the twelve cards of tricks 1 to 12 are tagged, and the card of the shown trick
    // is not.
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++) EXPECT_EQ(Tags(seat), 12) << seat;

    // A card of a hand goes to its trick; the trick's own card in the middle does nothing.
    SpadesReviewTricksPlayer* west = review->GetReviewPlayer(SPADES_WEST);
    // Tries both ends and the middle of the row. The expected trick comes from the state's own
    // record of the card, not from its place in the hand.
    for (int i : {0, 6, 12}) {
        const CardCode card = west->GetHandCard(i)->m_nCard;
        ClickReviewCard(west->GetHandCard(i));
        EXPECT_EQ(review->GetShownTrick(), State().GetTrickOfCard(card, true)) << i;
    }
    const int shown = review->GetShownTrick();
    ClickReviewCard(review->GetReviewPlayer(SPADES_NORTH)->GetTrickCard());
    EXPECT_EQ(review->GetShownTrick(), shown);

    // Trick 1 rewritten so that each seat in turn leads and wins it: its two marks lie apart.
    struct Marks {
        // Offsets of the marks from the top left corner of the seat's trick card: `led` for the
        // leader's mark, `ledAndWon` for the winner's mark when the same seat did both. The x is
        // the same in each pair and the y differs by 22, for example 90 and 68 for South, so the
        // marks do not coincide.
        int seat;
        TrickPoint led, ledAndWon;
    } const cases[] = {
        {SPADES_SOUTH, {0, 90}, {0, 68}},
        {SPADES_WEST, {0, 0}, {0, 22}},
        {SPADES_NORTH, {55, 0}, {55, 22}},
        {SPADES_EAST, {90, 55}, {90, 33}},
    };
    // This is a reference into the live state, so the loop rewrites the real trick. The copy in
    // `kept` puts it back at the end.
    SpadesTrick& first = State().Live().m_aTricks[0];
    const SpadesTrick kept = first;
    for (const Marks& c : cases) {
        first.m_nLeader = c.seat;
        // The chosen seat leads the ace of spades and the others get low clubs of different ranks,
        // 2 plus the seat number, so the leader surely wins the trick as well.
        for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++)
            first.m_aCards[seat] = seat == c.seat ? MakeCard(ACEHIGH, SPADES) : MakeCard(2 + seat, CLUBS);
        // From the second case on the dialog already shows trick 1, so GoToTrick must lay the
        // trick out again even when the number does not change.
        review->GoToTrick(1);
        kivFeature* card = review->GetReviewPlayer(c.seat)->GetTrickCard();
        EXPECT_EQ(review->GetLeaderMarker()->GetX(), card->GetX() + c.led.x) << c.seat;
        EXPECT_EQ(review->GetLeaderMarker()->GetY(), card->GetY() + c.led.y) << c.seat;
        EXPECT_EQ(review->GetWinnerMarker()->GetX(), card->GetX() + c.ledAndWon.x) << c.seat;
        EXPECT_EQ(review->GetWinnerMarker()->GetY(), card->GetY() + c.ledAndWon.y) << c.seat;
    }
    first = kept;
}

TEST_F(SpadesReviewTest, AReplayFromTheFirstTrickAsksWhetherToBidAgain) {
    Start();
    PlayUntilStandings(Standings());
    int bids[SPADES_NUM_PLAYERS];
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++) bids[seat] = State().GetBid(seat);
    // Taken at the standings, before any replay. Ending a replay has to bring back exactly these
    // bytes.
    const std::vector<uint8_t> end = Position();

    // The second pass starts from what the first one restored, so the loop also proves that a hand
    // can be replayed again after a replay was ended.
    for (const int answer : {static_cast<int>(plat::IDNO), static_cast<int>(plat::IDYES)}) {
        SCOPED_TRACE(answer);
        ClickButton(Standings()->GetReviewButton());
        ASSERT_EQ(Review()->GetShownTrick(), 1);
        const size_t boxes = Boxes();
        // The answer is queued before the click, because the box opens and is answered while the
        // click is being handled.
        Headless().m_boxes.QueueAnswer(answer);
        ClickButton(Review()->GetButton(TRICK_REVIEW_REPLAY));
        ASSERT_EQ(Boxes(), boxes + 1);
        EXPECT_EQ(Headless().m_boxes.GetShown().back().text, GetString("SID_CARD_ASKREPLAYREBID"));
        EXPECT_EQ(Headless().m_boxes.GetShown().back().caption, GetString("SID_CARD_REPLAYHAND"));
        // Blocked saving is the sign used here that a replay is running: it must hold from this
        // point until the replay is ended.
        EXPECT_TRUE(Table()->GetRoom().IsSaveBlocked());
        EXPECT_FALSE(Review()->IsShown());
        EXPECT_FALSE(Standings()->IsShown());
        EXPECT_EQ(State().GetTrickNumber(), 1);
        if (answer == plat::IDYES) {
            // The bidding starts again: South bids with the hand face down at first.
            EXPECT_EQ(State().GetBid(SPADES_SOUTH), -1);
            // The double nil flag is already set while no bid is made and the hand is still face
            // down. Asking to see the hand is what gives it up.
            EXPECT_TRUE(State().IsDoubleNil(SPADES_SOUTH));
            PlayUntil([&] { return SouthMustBid(); });
        } else {
            for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++)
                EXPECT_EQ(State().GetBid(seat), bids[seat]) << seat;
            // With the bids kept there is no bidding, so the next thing asked of South is a card.
            PlayUntil([&] { return SouthMustPlay(); });
        }
        // End replay from the table: Cancel keeps the replay, OK brings the hand's end back.
        kivButton* endReplay = Display().GetEndReplayButton();
        ASSERT_TRUE(endReplay->IsVisible());
        Headless().m_boxes.QueueAnswer(plat::IDCANCEL);
        ClickButton(endReplay);
        EXPECT_EQ(Headless().m_boxes.GetShown().back().text, GetString("SID_CARD_CONFIRMENDREPLAY"));
        EXPECT_TRUE(Table()->GetRoom().IsSaveBlocked());
        EXPECT_TRUE(endReplay->IsVisible());
        EXPECT_EQ(State().GetTrickNumber(), 1);
        Headless().m_boxes.QueueAnswer(plat::IDOK);
        ClickButton(endReplay);
        EXPECT_FALSE(Table()->GetRoom().IsSaveBlocked());
        EXPECT_FALSE(endReplay->IsVisible());
        // Compares the whole saved position, not just the trick number, so a bid, score or card
        // left over from the replay would show up.
        EXPECT_EQ(Position(), end);
        EXPECT_TRUE(Standings()->IsShown());
        ASSERT_TRUE(Review()->IsShown());
        EXPECT_FALSE(Review()->IsLastTrickOnly());
        // The review comes back on top of the standings and is closed here, so that the next pass
        // can click the standings' own review button.
        ClickButton(Review()->GetButton(TRICK_REVIEW_DONE));
    }
}

TEST_F(SpadesReviewTest, AReplayFromALaterTrickKeepsTheBidsAndEndsAtItsOwnStandings) {
    Start();
    PlayUntilStandings(Standings());
    int bids[SPADES_NUM_PLAYERS];
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++) bids[seat] = State().GetBid(seat);
    const std::vector<uint8_t> end = Position();
    const SpadesGameData before = Statistics();
    ClickButton(Standings()->GetReviewButton());
    // Three clicks lead from trick 1 to trick 4.
    for (int t = 1; t < 4; t++) ClickButton(Review()->GetButton(TRICK_REVIEW_NEXT));
    ASSERT_EQ(Review()->GetShownTrick(), 4);
    // The replay's help names the trick.
    kivButton* replay = Review()->GetButton(TRICK_REVIEW_REPLAY);
    // Only moves the pointer. The button's position counts from the dialog, so the dialog's corner
    // is added.
    MoveTo(Review()->GetLeft() + replay->GetX() + 5, Review()->GetTop() + replay->GetY() + 5);
    EXPECT_TRUE(Review()->GetReplayHelp()->IsVisible());
    const size_t boxes = Boxes();
    ClickButton(replay);
    // No box may appear: the question about bidding again belongs to a replay from trick 1. Here
    // the bids simply stay.
    EXPECT_EQ(Boxes(), boxes);
    EXPECT_TRUE(Table()->GetRoom().IsSaveBlocked());
    EXPECT_EQ(State().GetTrickNumber(), 4);
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++) EXPECT_EQ(State().GetBid(seat), bids[seat]) << seat;
    int held = 0;
    for (int i = 0; i < SPADES_HAND_SIZE; i++) held += State().GetHand(SPADES_SOUTH)[i] != EMPTY_CARD;
    // Three tricks are already played when trick 4 begins, so 13 less 3 cards remain.
    EXPECT_EQ(held, 10);

    SpadesStandingsDialog* replayStandings = Display().GetReplayStandings();
    PlayUntilStandings(replayStandings);
    EXPECT_FALSE(Standings()->IsShown());
    EXPECT_STREQ(replayStandings->GetTitleText()->GetText(), GetString("SID_CARD_REPLAYHANDRESULTS"));
    EXPECT_STREQ(replayStandings->GetOkButton()->GetLabel()->GetText(), GetString("SID_CARD_ENDREPLAY"));
    EXPECT_FALSE(replayStandings->GetReviewButton()->IsVisible());
    EXPECT_TRUE(replayStandings->GetReplayBadge()->IsVisible());
    // A replayed hand must not count in the player's statistics. Both fields are read again from
    // the stored data and compared with the copy made before the replay.
    EXPECT_EQ(Statistics().m_nGamesPlayed, before.m_nGamesPlayed);
    EXPECT_EQ(Statistics().m_nNilBids, before.m_nNilBids);
    // OK on these standings ends the replay without a question and brings back the finished hand,
    // with the review at trick 4, where the replay started.
    ClickButton(replayStandings->GetOkButton());
    EXPECT_FALSE(replayStandings->IsShown());
    EXPECT_FALSE(Table()->GetRoom().IsSaveBlocked());
    EXPECT_EQ(Position(), end);
    EXPECT_TRUE(Standings()->IsShown());
    EXPECT_TRUE(Review()->IsShown());
    EXPECT_EQ(Review()->GetShownTrick(), 4);
    // Back at the real standings, OK goes on to the next hand.
    ClickButton(Review()->GetButton(TRICK_REVIEW_DONE));
    ClickButton(Standings()->GetOkButton());
    EXPECT_TRUE(RunUntil([] { return State().GetHandNumber() == 2; }));
}

}  // namespace spadesreview_tests
