// The Pinochle standings and trick review in the room, with clicks injected: the partnership
// and two-hand rows, the winner named in the game-over title with its badge, the four-handed
// ranking, the replay's End Replay, the review's arrows, equal cards told apart, the melded
// cards shown while the button is held, the cards' point plates, the double pack's two rows,
// the raised turned-up card, two-hand's trump card by trick, the question before a replay from
// the first trick; the table's hints, which show nothing; and South's figure clear of every
// hand, button and panel in each variation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "Card/cardtutorial.h"
#include "Card/pinochle/pinochlecardview.h"
#include "Card/pinochle/pinochlefourhandstandingdialog.h"
#include "Card/pinochle/pinochlegamedata.h"
#include "Card/pinochle/pinochlereviewtricksplayer.h"
#include "Card/pinochle/pinochleroom.h"
#include "Card/pinochle/pinochleroominterface.h"
#include "Card/pinochle/pinochlestate.h"
#include "Card/trick/trickreviewcarddisplay.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "tests/Card/support/hintrecorder.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace pinochlestandings_tests {

using dravo_test::Headless;

// Null until a table is open, which is the condition Start waits for. The helpers below
// dereference the result unchecked, so they may be called only once a table is there.
PinochleTable* OpenTable() {
    return PinochleRoom::FindOpenTable();
}
PinochleGame& Game() {
    return OpenTable()->GetGame();
}
// The cast is unchecked and relies on the open table having been given Pinochle's own hooks.
PinochleRoomHooks& Hooks() {
    return static_cast<PinochleRoomHooks&>(OpenTable()->GetHooks());
}
PinochleRoom& Room() {
    return static_cast<PinochleRoom&>(*GetShell()->GetCurrentRoom());
}
// Takes a null dialog as not shown, so callers can pass dialogs that have not been created yet.
bool Shown(kivPlane* dialog) {
    return dialog && dialog->IsShown();
}
bool StandingsUp() {
    return Shown(Hooks().GetStandingsDialog());
}
// A missing text reads the same as a blank one, so comparing with "" does not prove that the text
// exists.
std::string TextOf(kivText* text) {
    return text ? text->GetText() : "";
}

// Plays whole hands through the real room. Start opens a table of the wanted variation, then
// PlayToStandings alternates between waiting for South's turn and ActForSouth until the hand is
// scored. Tests then read the dialogs through Hooks() and the state through Game(), and may write
// scores straight into the players to stage an outcome.
class PinochleStandingsTest : public dravo_test::CardGameTest {
protected:
    // recordHints: the room writes down its hint output.
    void Start(int type, bool recordHints = false) {
        // The settings and the game type are written before GoToGame, so the room already finds
        // them when it opens.
        Player* human = SignIn("Sam", "user0.log");
        human->GetGameSettings()->m_bSpeech = 0;
        human->GetGameSettings()->m_nPace = 0;
        SetPinochleGameType(human->GetGameData(PINOCHLE_GAME_NUMBER), type);
        // The replacement descriptor has to be in place before GoToGame, since the room is entered
        // through it.
        if (recordHints)
            m_shell->SetRoomInterface(
                PINOCHLE_GAME_NUMBER,
                new card_test::HintRecordingDescriptor<PinochleRoomInterface, PinochleRoom>);
        // Two-hand seats 2 players and the other variations 4. The table may open some steps after
        // the room does, hence the wait on the next line before the game type is read back from
        // it.
        ASSERT_TRUE(m_shell->GoToGame(PINOCHLE_GAME_NUMBER, type == PGT_TWOHANDPINOCHLE ? 2 : 4, false));
        ASSERT_TRUE(RunUntil([] { return OpenTable() != nullptr; }));
        ASSERT_EQ(Game().GetGameType(), type);
    }
    // South passes, names hearts, melds nothing and plays his first allowed card, until the
    // standings are up.
    void PlayToStandings() {
        // Each pass answers one request to South. The limit of 400 passes turns a hand that never
        // finishes into a failure at the end of this method instead of an endless loop.
        for (int i = 0; i < 400 && !StandingsUp(); ++i) {
            ASSERT_TRUE(RunUntil([] { return StandingsUp() || SouthIsAsked(); }, 40000))
                << "trick " << Game().trickNumber << " state " << Game().GetNextState();
            // The wait above also ends when the standings come up, and then there is nothing left
            // for South to answer.
            if (!StandingsUp()) ActForSouth();
        }
        ASSERT_TRUE(StandingsUp());
    }
    // Static, so that the lambdas given to RunUntil can call it without capturing the fixture. It
    // reports true only for situations that ActForSouth can answer, so the two must be changed
    // together.
    static bool SouthIsAsked() {
        PinochleRoomHooks& hooks = Hooks();
        // While a script runs the table is not ready for input, even if a dialog or a playable
        // card is already there.
        if (Room().HasActiveScript()) return false;
        // The bidding dialog and the meld box may exist while hidden, so they are tested for being
        // shown. The trump dialog counts as soon as it exists.
        if (Shown(hooks.GetBiddingDialog()) || hooks.GetTrumpDialog() || Shown(hooks.GetMeldBox()))
            return true;
        // With no dialog to answer, South is asked only when the hooks await nothing else and he
        // has a card he may play.
        return !hooks.IsAsking() && SouthsCard() != nullptr;
    }
    // Gives the first card, in hand order, that is both active and allowed by the rules. It gives
    // null when a state is still pending, when another seat is to play or while the meld box mode
    // is on, so null also means that it is not South's turn to play.
    static PinochleCard* SouthsCard() {
        PinochleGame& game = Game();
        if (game.GetNextState() != PINOCHLE_STATE_NONE || game.currentPlayer != 0 || game.meldBoxMode != 0)
            return nullptr;
        PinochleHand& hand = *game.GetPlayer(0)->hand;
        for (int i = 0; i < hand.Size(); ++i) {
            // MayPlay writes why a card is refused into this; only its yes or no matters here.
            int reason = 0;
            if (game.IsCardActive(hand.CardAt(i)) && game.MayPlay(hand.CardAt(i), &reason))
                return hand.CardAt(i);
        }
        return nullptr;
    }
    // Tests the dialogs in the same order as SouthIsAsked and handles one of them per call. If
    // nothing is asked it does nothing.
    void ActForSouth() {
        PinochleRoomHooks& hooks = Hooks();
        if (Shown(hooks.GetBiddingDialog())) {
            ClickButton(hooks.GetBiddingDialog()->GetPassButton());
        } else if (hooks.GetTrumpDialog()) {
            ClickButton(hooks.GetTrumpDialog()->GetSuitButton(HEARTS));
        } else if (Shown(hooks.GetMeldBox())) {
            PinMeldDialog& box = *hooks.GetMeldBox();
            // Which of the three buttons exists or can be used depends on the variation and the
            // stage of the melding, so the first one that is present, visible and enabled is
            // pressed. Later stages are handled by later calls.
            for (kivButton* button : {box.GetTwoHandDoneButton(), box.GetDoneButton(), box.GetOkButton()})
                if (button && button->IsVisible() && button->IsEnabled()) {
                    ClickButton(button);
                    return;
                }
            // No button can be used yet, so the room is moved on one step and the caller's loop
            // tries again.
            Step();
        } else if (PinochleCard* card = SouthsCard()) {
            // The card is clicked through the game instead of through its view on the table, and
            // the step lets the room act on it.
            Game().ClickCard(card);
            Step();
        }
    }
    // question is the string ID of the message box expected before the replay, or null when no box
    // may appear. tricks is the number of the hand's last trick.
    void CheckFirstTrickReplay(int type, const char* question, int tricks);
    // Every trick's cards carry their points (two-hand: from the stock's end).
    static void CheckPointPlates(PinochleReviewTricksDialog& review);
    // Goes through the button in the standings, so the standings must be up and still offer the
    // review.
    PinochleReviewTricksDialog& OpenWholeHandReview() {
        ClickButton(Hooks().GetStandingsDialog()->GetReviewButton());
        EXPECT_TRUE(Shown(Hooks().GetReviewDialog()));
        return *Hooks().GetReviewDialog();
    }
};

// order[rank] receives a seat, not a total. For 100, 300, 200, 400 the highest is seat 3, then
// seats 1, 2 and 0. In the second case seats 0, 1 and 3 share 500 and keep their seat order ahead
// of seat 2. The last case has negative totals, where -20 ranks above -50.
TEST(PinochleFourHandRanking, ListsByTotalHighestFirstAndEqualTotalsInSeatOrder) {
    const struct {
        int totals[4];
        int order[4];
    } cases[] = {
        {{100, 300, 200, 400}, {3, 1, 2, 0}},
        {{500, 500, 200, 500}, {0, 1, 3, 2}},
        {{0, 0, 0, 0}, {0, 1, 2, 3}},
        {{-50, 10, 10, -20}, {1, 2, 3, 0}},
    };
    for (const auto& c : cases) {
        // Left unset on purpose: RankPlayers has to fill all four places.
        int order[4];
        PinochleFourHandStandingDialog::RankPlayers(c.totals, order);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(order[i], c.order[i]) << c.totals[0] << " rank " << i;
    }
}

TEST_F(PinochleStandingsTest, ThePartnershipStandingsShowEachSideAndNameTheWinnersInTheTitle) {
    Start(PGT_TEAMAUCTION);
    PlayToStandings();
    PinochleStandingsDialog& standings = *Hooks().GetStandingsDialog();
    PinochleGame& game = Game();
    const PinochlePlayer& south = *game.GetPlayer(0);
    const PinochlePlayer& west = *game.GetPlayer(1);
    EXPECT_EQ(TextOf(standings.GetTitleText()), GetString("SID_PINOCHLE_SCORES"));
    // Rows 0 to 5 belong to South's side and rows 6 to 11 to West's, so the same item lies six
    // rows further on: the total in 5 and 11, the bid in 0 and 6. Partners share a score, so one
    // player of each side is enough.
    EXPECT_EQ(TextOf(standings.GetRowValue(5)), std::to_string(south.gameScore));
    EXPECT_EQ(TextOf(standings.GetRowValue(11)), std::to_string(west.gameScore));
    EXPECT_EQ(TextOf(standings.GetRowValue(3)), std::to_string(south.countersTaken));
    // The bid row only on the side that holds the bid.
    const bool ours = game.highBidder == 0 || game.highBidder == 2;
    EXPECT_EQ(TextOf(standings.GetRowLabel(ours ? 0 : 6)), GetString("SID_PINOCHLE_BID"));
    EXPECT_EQ(TextOf(standings.GetRowLabel(ours ? 6 : 0)), "");
    EXPECT_TRUE(standings.GetReviewButton()->IsVisible());
    // The position of OK while the review button is shown as well. In a replay's results, where
    // that button is hidden, OK is expected at 110 instead.
    EXPECT_EQ(standings.GetOkButton()->GetX(), 214);
    EXPECT_FALSE(standings.GetWinnerBadge()->IsVisible());
    EXPECT_FALSE(standings.GetReplayBadge()->IsVisible());

    // The game over, South's side ahead: the badge by its total and both partners named; equal
    // totals: no badge and the tie in the title.
    const struct {
        int ours;
        int theirs;
        bool badge;
        std::string line;
    } cases[] = {
        {1200, 900, true, "Sam"},
        {800, 1050, true, std::string()},
        {1100, 1100, false, GetString("SID_PINOCHLE_OVERTIE")},
    };
    for (const auto& c : cases) {
        // Even seats are South's side and odd seats West's. In the first case seats 0 and 2 get
        // 1200 and seats 1 and 3 get 900, so both partners carry the same total, as they do in
        // play.
        for (int i = 0; i < 4; ++i)
            game.GetPlayer(i)->gameScore = static_cast<int16_t>(i % 2 ? c.theirs : c.ours);
        // Filling the dialog again from the changed scores stages the end of a game without
        // playing one.
        standings.ShowStandings();
        const std::string title = TextOf(standings.GetTitleText());
        // rfind with start position 0 can match only at the very beginning, so this checks that
        // the title starts with the game-over text.
        EXPECT_EQ(title.rfind(GetString("SID_GENERIC_GAMEOVER"), 0), 0u) << title;
        EXPECT_NE(title.find(c.line), std::string::npos) << title;
        EXPECT_EQ(standings.GetWinnerBadge()->IsVisible(), c.badge) << title;
        if (c.badge) {
            // The badge must stand 12 to the left of the winning side's total: row 5 for 1200
            // against 900, row 11 for 800 against 1050.
            kivText* total = standings.GetRowValue(c.ours > c.theirs ? 5 : 11);
            EXPECT_EQ(standings.GetWinnerBadge()->GetX(), total->GetX() - 12);
        }
    }
    // OK deals the next game.
    ClickButton(standings.GetOkButton());
    EXPECT_FALSE(standings.IsShown());
    EXPECT_FALSE(Hooks().IsAsking());
}

TEST_F(PinochleStandingsTest, FourHandedStandingsRankThePlayersAndNoteATieInTheTitle) {
    Start(PGT_FOURHANDPINOCHLE);
    PlayToStandings();
    // Four-handed play has its own standings class with ranked lines, so the cast also checks that
    // the right dialog was made for this variation.
    auto* standings = dynamic_cast<PinochleFourHandStandingDialog*>(Hooks().GetStandingsDialog());
    ASSERT_NE(standings, nullptr);
    EXPECT_EQ(TextOf(standings->GetTitleText()), GetString("SID_PINOCHLE_CURRENTSTANDINGS"));
    PinochleGame& game = Game();
    // Seats 1 and 2 tie at 1020, so the expected order is seat 1, seat 2, seat 0 with 700 and seat
    // 3 with 400.
    const int totals[4] = {700, 1020, 1020, 400};
    for (int i = 0; i < 4; ++i) game.GetPlayer(i)->gameScore = static_cast<int16_t>(totals[i]);
    standings->ShowStandings();
    const char* names[4];
    for (int i = 0; i < 4; ++i) names[i] = GetShell()->GetPlayerName(i);
    EXPECT_EQ(TextOf(standings->GetRankText(0, 0)), names[1]);
    EXPECT_EQ(TextOf(standings->GetRankText(1, 0)), names[2]);
    EXPECT_EQ(TextOf(standings->GetRankText(2, 0)), names[0]);
    // The first index is the rank and the second the column: column 0 holds the name and column 4
    // the total. The last rank is seat 3 with 400.
    EXPECT_EQ(TextOf(standings->GetRankText(3, 4)), "400");
    std::string title = TextOf(standings->GetTitleText());
    EXPECT_NE(title.find(GetString("SID_PINOCHLE_TIE")), std::string::npos) << title;
    EXPECT_FALSE(standings->GetWinnerBadge()->IsVisible());
    // Ten more points for seat 2 break the tie at 1020, so the title must now name that player and
    // the badge must appear.
    game.GetPlayer(2)->gameScore = 1030;
    standings->ShowStandings();
    title = TextOf(standings->GetTitleText());
    EXPECT_NE(title.find(names[2]), std::string::npos) << title;
    EXPECT_TRUE(standings->GetWinnerBadge()->IsVisible());
}

TEST_F(PinochleStandingsTest, TheReviewStepsThroughTheHandAndTellsEqualCardsApart) {
    Start(PGT_TEAMAUCTION);
    PlayToStandings();
    // The room's menu reviews the last trick.
    Room().DoMenuCommand(PINOCHLE_CMD_REVIEW_LAST_TRICK, PINOCHLE_ROOM_MENU);
    ASSERT_TRUE(Shown(Hooks().GetReviewDialog()));
    EXPECT_TRUE(Hooks().GetReviewDialog()->IsLastTrickOnly());
    EXPECT_EQ(Hooks().GetReviewDialog()->GetShownTrick(), 12);
    // Put away first, so that the review seen next is the one opened from the standings, which
    // covers the whole hand and starts at trick 1.
    Hooks().GetReviewDialog()->Hide();
    PinochleReviewTricksDialog& review = OpenWholeHandReview();
    PinochleGame& game = Game();
    EXPECT_EQ(review.GetShownTrick(), 1);
    kivButton* previous = review.GetButton(TRICK_REVIEW_PREVIOUS);
    kivButton* next = review.GetButton(TRICK_REVIEW_NEXT);
    EXPECT_FALSE(previous->IsEnabled());
    // Eleven clicks lead from trick 1 to trick 12, the last, where the next button must be
    // disabled.
    for (int t = 1; t < 12; ++t) ClickButton(next);
    EXPECT_EQ(review.GetShownTrick(), 12);
    EXPECT_FALSE(next->IsEnabled());
    EXPECT_TRUE(previous->IsEnabled());

    // A card held twice: each copy goes to the trick it was played in.
    bool found = false;
    for (int seat = 0; seat < 4 && !found; ++seat) {
        TrickReviewPlayer& player = *review.GetReviewPlayer(seat);
        // Only neighbours are compared, so a pair is found when the two equal cards lie side by
        // side in the row. One pair in any hand is enough.
        for (int i = 0; i + 1 < 12 && !found; ++i) {
            TrickReviewCardDisplay* first = player.GetHandCard(i);
            TrickReviewCardDisplay* second = player.GetHandCard(i + 1);
            if (first->m_nCard != second->m_nCard) continue;
            found = true;
            // The last argument says which copy is meant, 0 for the first and 1 for the second.
            // Each seat plays one card to a trick, so the two answers must differ.
            const int one = game.FindTrickWithCard(first->m_nCard, seat, 0);
            const int two = game.FindTrickWithCard(first->m_nCard, seat, 1);
            ASSERT_NE(one, two);
            second->OnClick();
            EXPECT_EQ(review.GetShownTrick(), two);
            // At that trick the first copy is shaded and the second not yet.
            EXPECT_EQ(player.GetMarker(i)->IsVisible(), one < two);
            EXPECT_FALSE(player.GetMarker(i + 1)->IsVisible());
            first->OnClick();
            EXPECT_EQ(review.GetShownTrick(), one);
        }
    }
    EXPECT_TRUE(found) << "no hand held a card twice";
    // Index 2 asks for a third copy. This pack holds each card twice, so there is none and the
    // answer is 25, a number beyond even two-hand's 24 tricks.
    EXPECT_EQ(game.FindTrickWithCard(review.GetReviewPlayer(0)->GetHandCard(0)->m_nCard, 0, 2), 25);

    // Held down, the show-meld button covers every card that was not melded.
    kivButton* meld = review.GetShowMeldButton();
    ASSERT_TRUE(meld->IsVisible());
    // Called directly in place of holding the button. The leader marker and the trick's cards stay
    // hidden until the matching call with false brings them back.
    review.ShowMeldCards(true);
    for (int seat = 0; seat < 4; ++seat)
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(review.GetReviewPlayer(seat)->GetMarker(i)->IsVisible(), !review.IsMelded(seat, i));
    EXPECT_FALSE(review.GetLeaderMarker()->IsVisible());
    EXPECT_FALSE(review.GetReviewPlayer(0)->GetTrickCard()->IsVisible());
    review.ShowMeldCards(false);
    EXPECT_TRUE(review.GetLeaderMarker()->IsVisible());
    EXPECT_TRUE(review.GetReviewPlayer(0)->GetTrickCard()->IsVisible());
}

TEST_F(PinochleStandingsTest, AReplayEndsWithEndReplayAndBringsTheHandBackWithItsReview) {
    Start(PGT_TEAMAUCTION);
    PlayToStandings();
    PinochleGame& game = Game();
    // Taken before the replay changes them. Partners share a score, so seats 0 and 1 stand for
    // both sides.
    const int scores[2] = {game.GetPlayer(0)->gameScore, game.GetPlayer(1)->gameScore};
    PinochleReviewTricksDialog& review = OpenWholeHandReview();
    // Starting after the first trick avoids the question about the auction, so no answer has to be
    // queued for a message box.
    review.GoToTrick(4);
    ClickButton(review.GetButton(TRICK_REVIEW_REPLAY));
    // Saving stays blocked from here until End Replay has put the original hand back.
    EXPECT_TRUE(Room().IsSaveBlocked());
    EXPECT_EQ(game.GetTrickNumber(), 4);
    EXPECT_FALSE(StandingsUp());
    ASSERT_TRUE(RunUntil([] { return Room().GetTable()->GetDisplay().GetEndReplayButton()->IsVisible(); }));

    // The same loop plays out the rest of the replayed hand, from trick 4 to its results.
    PlayToStandings();
    PinochleStandingsDialog& standings = *Hooks().GetStandingsDialog();
    EXPECT_EQ(TextOf(standings.GetTitleText()), GetString("SID_CARD_REPLAYHANDRESULTS"));
    // The standings' OK button doubles as End Replay: its text and position change, and the click
    // below goes to the same button.
    EXPECT_STREQ(standings.GetOkButton()->GetText(), GetString("SID_CARD_ENDREPLAY"));
    EXPECT_EQ(standings.GetOkButton()->GetX(), 110);
    EXPECT_FALSE(standings.GetReviewButton()->IsVisible());
    EXPECT_TRUE(standings.GetReplayBadge()->IsVisible());

    // End Replay: the hand as first played, its standings and the review at the trick it showed.
    ClickButton(standings.GetOkButton());
    // The return takes some steps, and the hand counts as restored only when the standings and the
    // review are both up again.
    ASSERT_TRUE(RunUntil([] { return StandingsUp() && Shown(Hooks().GetReviewDialog()); }));
    EXPECT_FALSE(Room().IsSaveBlocked());
    // Whatever the replay scored is dropped and the totals from before it return.
    EXPECT_EQ(game.GetPlayer(0)->gameScore, scores[0]);
    EXPECT_EQ(game.GetPlayer(1)->gameScore, scores[1]);
    EXPECT_EQ(TextOf(standings.GetTitleText()), GetString("SID_PINOCHLE_SCORES"));
    EXPECT_EQ(Hooks().GetReviewDialog()->GetShownTrick(), 4);
    EXPECT_FALSE(Room().GetTable()->GetDisplay().GetEndReplayButton()->IsVisible());
}

// The review's last trick and the replay from the first: a question about the auction, or none.
void PinochleStandingsTest::CheckFirstTrickReplay(int type, const char* question, int tricks) {
    Start(type);
    PlayToStandings();
    PinochleReviewTricksDialog& review = OpenWholeHandReview();
    // One click fewer than there are tricks, because the review opens at trick 1.
    for (int t = 1; t < tricks; ++t) ClickButton(review.GetButton(TRICK_REVIEW_NEXT));
    EXPECT_EQ(review.GetShownTrick(), tricks);
    EXPECT_FALSE(review.GetButton(TRICK_REVIEW_NEXT)->IsEnabled());
    EXPECT_EQ(review.GetShowMeldButton()->IsVisible(), type != PGT_TWOHANDPINOCHLE);
    review.GoToTrick(1);
    // Boxes shown earlier stay in the list, so only the growth from this count tells whether the
    // replay asked something.
    const size_t boxes = Headless().m_boxes.GetShown().size();
    // The answer must be waiting before the click, as the box is answered while the click is
    // handled. When no question is expected it is simply not used.
    Headless().m_boxes.QueueAnswer(plat::IDNO);
    ClickButton(review.GetButton(TRICK_REVIEW_REPLAY));
    if (question) {
        ASSERT_EQ(Headless().m_boxes.GetShown().size(), boxes + 1);
        EXPECT_EQ(Headless().m_boxes.GetShown().back().text, GetString(question));
    } else {
        EXPECT_EQ(Headless().m_boxes.GetShown().size(), boxes);
    }
    // Answering No declines only a new auction, not the replay: play still starts over at trick 1
    // with saving blocked, just as it does in the variation that does not ask.
    EXPECT_EQ(Game().GetTrickNumber(), 1);
    EXPECT_TRUE(Room().IsSaveBlocked());
}

TEST_F(PinochleStandingsTest, AReplayFromTheFirstTrickAsksAboutTheAuction) {
    CheckFirstTrickReplay(PGT_TEAMAUCTION, "SID_CARD_ASKREPLAYREBID", 12);
}

TEST_F(PinochleStandingsTest, TwoHandReviewsItsTwentyFourTricksAndReplaysWithoutAsking) {
    CheckFirstTrickReplay(PGT_TWOHANDPINOCHLE, nullptr, 24);
}

// Walks through every trick and leaves the review at the last one, so callers go to the trick they
// need afterwards. The cast requires the dialog's review players to be Pinochle's own class.
void PinochleStandingsTest::CheckPointPlates(PinochleReviewTricksDialog& review) {
    PinochleGame& game = Game();
    const int seats = game.GetNumberOfPlayers();
    for (int t = 1; t <= game.GetTricksPerHand(); ++t) {
        review.GoToTrick(t);
        for (int seat = 0; seat < seats; ++seat) {
            auto& player = static_cast<PinochleReviewTricksPlayer&>(*review.GetReviewPlayer(seat));
            // In two-hand the first 12 tricks are played while the stock lasts, and they show no
            // points plate.
            const bool stock = game.IsTwoHand() && t <= 12;
            ASSERT_EQ(player.GetPointsPlate()->IsVisible(), !stock) << "trick " << t << " seat " << seat;
            if (stock) continue;
            TrickReviewCardDisplay* card = player.GetTrickCard();
            const int points = game.GetTrickPoints(card->m_nCard);
            // The singular text is for exactly 1 point; 0 takes the plural.
            const char* key =
                points == 1 ? "SID_PINOCHLE_CARDPOINT_FORMAT" : "SID_PINOCHLE_CARDPOINTS_FORMAT";
            EXPECT_EQ(TextOf(player.GetPointsText()), FormatText(GetString(key), {points}));
            // The plate's offset depends on how the card lies: 8 and 45 for South and North, 26
            // and 27 for the cards at the sides. In two-hand both seats use the first pair, since
            // nobody sits at a side.
            const bool across = seat == 0 || seat == 2 || game.IsTwoHand();
            EXPECT_EQ(player.GetPointsPlate()->GetX() - card->GetX(), across ? 8 : 26);
            EXPECT_EQ(player.GetPointsPlate()->GetY() - card->GetY(), across ? 45 : 27);
        }
    }
}

TEST_F(PinochleStandingsTest, TheDoublePackReviewShowsTwoRowsOfTenAndEachCardsPoints) {
    Start(PGT_DOUBLEPACK);
    PlayToStandings();
    PinochleReviewTricksDialog& review = OpenWholeHandReview();
    CheckPointPlates(review);
    review.GoToTrick(1);
    // South's and North's rows lie one above the other, West's and East's side by side; the
    // second row is staggered by its offset and every card stays inside the dialog.
    const struct {
        int seat;
        bool across;
    } seats[] = {{0, true}, {1, false}, {2, true}, {3, false}};
    for (const auto& s : seats) {
        TrickReviewPlayer& player = *review.GetReviewPlayer(s.seat);
        // Cards 0 to 9 form the first row and 10 to 19 the second.
        for (int k = 0; k < 20; ++k) {
            TrickReviewCardDisplay* card = player.GetHandCard(k);
            ASSERT_TRUE(card->IsVisible()) << s.seat << " " << k;
            EXPECT_GE(card->GetX(), 0);
            EXPECT_LE(card->GetX() + card->GetWidth(), review.GetWidth()) << s.seat << " " << k;
            EXPECT_LE(card->GetY() + card->GetHeight(), review.GetHeight()) << s.seat << " " << k;
            EXPECT_EQ(player.GetMarker(k)->GetX(), card->GetX());
            EXPECT_EQ(player.GetMarker(k)->GetY(), card->GetY());
            // Cards 0 and 10 begin a row, so they have no neighbour before them to measure from.
            // Within a row the step is 17 along it and nothing across.
            if (k % 10 == 0) continue;
            TrickReviewCardDisplay* before = player.GetHandCard(k - 1);
            EXPECT_EQ(card->GetX() - before->GetX(), s.across ? 17 : 0);
            EXPECT_EQ(card->GetY() - before->GetY(), s.across ? 0 : 17);
        }
        TrickReviewCardDisplay* first = player.GetHandCard(0);
        TrickReviewCardDisplay* eleventh = player.GetHandCard(10);
        const int rowGap = s.across ? eleventh->GetY() - first->GetY() : eleventh->GetX() - first->GetX();
        // The second row may lie on either side of the first, depending on the seat, so only the
        // distance counts.
        EXPECT_EQ(std::abs(rowGap), 33) << "seat " << s.seat;
    }
    EXPECT_EQ(review.GetReviewPlayer(2)->GetNameText()->GetY(), 130);
}

TEST_F(PinochleStandingsTest, TheTurnedUpCardLiesRaisedWhileTheMeldIsShown) {
    Start(PGT_TEAMPINOCHLE);
    PlayToStandings();
    PinochleGame& game = Game();
    PinochleReviewTricksDialog& review = OpenWholeHandReview();
    CheckPointPlates(review);
    review.GoToTrick(1);
    // A zero byte stands for no card and becomes EMPTY_CARD, whatever DecodeCard made of it.
    const auto codeOf = [](uint8_t code) {
        int rank = 0, suit = 0;
        PinochleGame::DecodeCard(code, &rank, &suit);
        return code ? MakeCard(rank, suit) : EMPTY_CARD;
    };
    // The card turned up at the deal, and the one its trade left on the table (the dix).
    const CardCode turned = codeOf(game.GetCheckpoint(0).Get8(pinochle_state::kTrumpCard));
    const CardCode kept = codeOf(game.GetCheckpoint(1).Get8(pinochle_state::kTrumpCard));
    // Negative when no player holds the card; the check after the loops then expects no owner's
    // card to be raised.
    const int owner = game.GetCheckpoint(1).Get32(pinochle_state::kTrumpCardOwner);
    ASSERT_NE(turned, EMPTY_CARD);
    // Nothing lies raised in the trick's view. With the meld shown, the turned-up card's holder
    // has one card nearer the middle; a player who traded his dix for it has it raised and melded.
    int positions[4][12][2] = {};
    // Recorded before the meld is shown, so that the differences taken later are exactly the
    // distance each card was raised.
    for (int seat = 0; seat < 4; ++seat)
        for (int k = 0; k < 12; ++k) {
            positions[seat][k][0] = review.GetReviewPlayer(seat)->GetHandCard(k)->GetX();
            positions[seat][k][1] = review.GetReviewPlayer(seat)->GetHandCard(k)->GetY();
        }
    review.ShowMeldCards(true);
    // By seat: South's card moves up by 13, West's to the right, North's down and East's to the
    // left.
    const int toMiddle[4][2] = {{0, -13}, {13, 0}, {0, 13}, {-13, 0}};
    bool ownerRaised = false;
    for (int seat = 0; seat < 4; ++seat) {
        int raised = 0;
        for (int k = 0; k < 12; ++k) {
            TrickReviewCardDisplay* card = review.GetReviewPlayer(seat)->GetHandCard(k);
            const int dx = card->GetX() - positions[seat][k][0], dy = card->GetY() - positions[seat][k][1];
            if (!review.IsRaised(seat, k)) {
                EXPECT_EQ(dx, 0);
                EXPECT_EQ(dy, 0);
                continue;
            }
            ++raised;
            // A trade shows in the two checkpoints holding different cards. If nobody traded,
            // turned equals kept, and only the owner's own card may be raised.
            const bool traded = card->m_nCard == turned && review.IsMelded(seat, k) && turned != kept;
            ownerRaised = ownerRaised || (seat == owner && card->m_nCard == kept);
            EXPECT_TRUE(traded || (seat == owner && card->m_nCard == kept)) << "seat " << seat;
            EXPECT_EQ(dx, toMiddle[seat][0]);
            EXPECT_EQ(dy, toMiddle[seat][1]);
        }
        EXPECT_LE(raised, 1) << "seat " << seat;
    }
    EXPECT_EQ(ownerRaised, owner >= 0);
    // South's plate shows his meld in place of his card's points.
    auto& south = static_cast<PinochleReviewTricksPlayer&>(*review.GetReviewPlayer(0));
    EXPECT_EQ(south.GetPointsPlate()->GetX(), 254);
    EXPECT_EQ(south.GetPointsPlate()->GetY(), 393);
    const int meld = game.GetPlayer(0)->meldPoints;
    EXPECT_EQ(
        TextOf(south.GetPointsText()),
        FormatText(GetString(meld == 1 ? "SID_PINOCHLE_CARDPOINT_FORMAT" : "SID_PINOCHLE_CARDPOINTS_FORMAT"),
                   {meld}));
    review.ShowMeldCards(false);
}

TEST_F(PinochleStandingsTest, TwoHandReviewShowsEachTricksTrumpCardUntilTheStocksEnd) {
    Start(PGT_TWOHANDPINOCHLE);
    PlayToStandings();
    PinochleGame& game = Game();
    PinochleReviewTricksDialog& review = OpenWholeHandReview();
    CheckPointPlates(review);
    for (int t = 1; t <= 24; ++t) {
        review.GoToTrick(t);
        TrickReviewCardDisplay* trump = review.GetTrumpCard();
        ASSERT_NE(trump, nullptr);
        // Zero means no card. It is forced after trick 12, when the stock is gone, and may also
        // come from the checkpoint itself; in both cases the trump card must be hidden.
        const uint8_t code = t <= 12 ? game.GetCheckpoint(t).Get8(pinochle_state::kTrumpCard) : 0;
        ASSERT_EQ(trump->IsVisible(), code != 0) << "trick " << t;
        if (code) {
            int rank = 0, suit = 0;
            PinochleGame::DecodeCard(code, &rank, &suit);
            EXPECT_EQ(trump->m_nCard, MakeCard(rank, suit)) << "trick " << t;
            EXPECT_EQ(trump->GetX(), 400);
            EXPECT_EQ(trump->GetY(), 242);
        }
        // Before the stock's end a hand's first melded card lies raised, and nothing is shaded.
        for (int seat = 0; seat < 2; ++seat) {
            TrickReviewPlayer& player = *review.GetReviewPlayer(seat);
            int raised = 0;
            for (int k = 0; k < 12; ++k) {
                raised += review.IsRaised(seat, k) ? 1 : 0;
                if (t <= 12) {
                    EXPECT_FALSE(player.GetMarker(k)->IsVisible()) << t << " " << seat << " " << k;
                }
            }
            // Up to trick 12 a hand may have one raised card, or none if it has melded nothing
            // yet. From trick 13 on no card may be raised.
            EXPECT_LE(raised, t <= 12 ? 1 : 0) << "trick " << t;
        }
    }
    // Back to a trick from the stock's time, as the loop ended at trick 24: the show-meld button
    // must be missing here too.
    review.GoToTrick(12);
    EXPECT_FALSE(review.GetShowMeldButton()->IsVisible());
}

// The table gives no hints: hover answers 0 over every card and dialog, and asking for the
// situation's message, hint or demonstration shows nothing and leaves the game as it was.
TEST_F(PinochleStandingsTest, TheTableShowsNoHintsAndAskingChangesNothing) {
    Start(PGT_TEAMAUCTION, true);
    // Fails if the ordinary room was opened instead of the recording one, in which case the checks
    // below would have nothing to read.
    auto* room = dynamic_cast<card_test::HintRecordingRoom<PinochleRoom>*>(GetShell()->GetCurrentRoom());
    ASSERT_NE(room, nullptr);
    // Order matters: drop the calls recorded during play, save the state, ask for everything, then
    // compare. Both the list of calls and the saved bytes must be unchanged by the asking.
    const auto checkNoHints = [&](const char* when) {
        room->TakeCalls();
        const std::vector<uint8_t> before = card_test::SavedBytes(*room);
        PinochleDisplay& display = OpenTable()->GetDisplay();
        for (int i = 0; i < Game().GetDeckSize(); ++i)
            EXPECT_EQ(room->GetHoverHint(display.GetCardView(i), 0, 0), 0) << when << " card " << i;
        PinHumanBiddingDialog* bidding = Hooks().GetBiddingDialog();
        // The casts give the three entries one common type. The last is a deliberate null, and the
        // bidding button is null too when there is no dialog, so hovering over nothing is covered
        // as well.
        for (kivFeature* feature :
             {static_cast<kivFeature*>(bidding ? bidding->GetPassButton() : nullptr),
              static_cast<kivFeature*>(display.GetReviewButton()), static_cast<kivFeature*>(nullptr)})
            EXPECT_EQ(room->GetHoverHint(feature, 0, 0), 0) << when;
        room->ShowHintMessage();
        room->ShowHint();
        room->ShowHintPointer();
        EXPECT_TRUE(room->TakeCalls().empty()) << when;
        EXPECT_EQ(card_test::SavedBytes(*room), before) << when;
    };
    ASSERT_TRUE(RunUntil([] { return SouthIsAsked(); }, 40000));
    ASSERT_TRUE(Shown(Hooks().GetBiddingDialog()));
    checkNoHints("bidding");
    // Waits for a card to play and not just for any request, so the bidding, trump and meld
    // dialogs are answered on the way. The limit of 200 keeps a stuck hand from looping forever.
    for (int i = 0; i < 200 && !SouthsCard(); ++i) {
        ActForSouth();
        ASSERT_TRUE(RunUntil([] { return SouthIsAsked(); }, 40000));
    }
    ASSERT_NE(SouthsCard(), nullptr);
    checkNoHints("South's card");
}

struct LayoutBox {
    int left, top, width, height;
    // Boxes that only touch do not meet: one from 0 with width 10 and one starting at 10 fail the
    // test 10 < 10. A box without width or height meets nothing.
    bool Meets(const LayoutBox& o) const {
        return width > 0 && height > 0 && o.width > 0 && o.height > 0 && left < o.left + o.width &&
               o.left < left + width && top < o.top + o.height && o.top < top + height;
    }
};
// A null or hidden view gives an empty box, which by the rule in Meets overlaps nothing.
LayoutBox BoxOf(kivView* view) {
    return view && view->IsVisible()
               ? LayoutBox{view->GetX(), view->GetY(), view->GetWidth(), view->GetHeight()}
               : LayoutBox{};
}

// South's figure and plaque overlap no card of any hand once dealt, nor the table's buttons nor
// the tutorial panel, in every variation (full screen scales the same table).
class PinochleFigureLayoutTest : public PinochleStandingsTest, public ::testing::WithParamInterface<int> {};

TEST_P(PinochleFigureLayoutTest, SouthsFigureClearsTheHandsButtonsAndPanel) {
    Start(GetParam());
    // South is asked only after the deal, so the cards have reached their places in the hands by
    // now.
    ASSERT_TRUE(RunUntil([] { return SouthIsAsked(); }, 40000));
    Character* south = m_shell->GetPlayerCharacter(0);
    ASSERT_NE(south, nullptr);
    const LayoutBox figure[] = {BoxOf(south->GetPortraitPart()), BoxOf(south->GetPlaque())};
    // An empty box would pass every overlap check below, so both parts of the figure must really
    // be visible.
    ASSERT_GT(figure[0].width, 0);
    ASSERT_GT(figure[1].width, 0);
    PinochleDisplay& display = OpenTable()->GetDisplay();
    std::vector<std::pair<std::string, LayoutBox>> others;
    for (int i = 0; i < Game().GetDeckSize(); ++i)
        if (PinochleCardView* card = display.GetCardView(i); card && card->IsVisible())
            others.push_back({"card " + std::to_string(i), BoxOf(card)});
    // Where the buttons show once offered.
    for (kivButton* button : {display.GetReviewButton(), display.GetEndReplayButton()})
        others.push_back(
            {"button", LayoutBox{button->GetX(), button->GetY(), button->GetWidth(), button->GetHeight()}});
    // The place comes from the room and the size from the dialog, so the area is checked even
    // while the panel is not on display.
    const CardRoomPoint panel = Room().GetCardTutorialPanelPosition();
    if (CardTutorialDialog* dialog = GetCardTutorialDialog())
        others.push_back(
            {"tutorial panel", LayoutBox{panel.x, panel.y, dialog->GetWidth(), dialog->GetHeight()}});
    // The menu bar's tab in the bottom-left corner.
    others.push_back({"menu bar", LayoutBox{0, 556, 288, 44}});
    // The buttons, the panel and the menu bar add only a few boxes, so this fails if the cards
    // were not visible and the overlap check had little to compare.
    ASSERT_GT(others.size(), static_cast<size_t>(Game().GetCardsPerHand()));
    for (const auto& [what, box] : others)
        for (const LayoutBox& part : figure)
            EXPECT_FALSE(part.Meets(box)) << what << " at " << box.left << "," << box.top
                                          << " meets the figure at " << part.left << "," << part.top;
    // The figure stays on the 800 x 600 table.
    for (const LayoutBox& part : figure) {
        EXPECT_GE(part.left, 0);
        EXPECT_LE(part.left + part.width, 800);
        EXPECT_LE(part.top + part.height, 600);
    }
}

// The layout test runs once for each type listed, so a new variation is covered only after it is
// added here.
INSTANTIATE_TEST_SUITE_P(EachVariation, PinochleFigureLayoutTest,
                         ::testing::Values(PGT_TEAMAUCTION, PGT_DOUBLEPACK, PGT_TEAMPINOCHLE,
                                           PGT_FOURHANDPINOCHLE, PGT_TWOHANDPINOCHLE));

}  // namespace pinochlestandings_tests
