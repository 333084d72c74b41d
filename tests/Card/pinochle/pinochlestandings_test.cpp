// The Pinochle standings and trick review in the room, with clicks injected: the partnership
// and two-hand rows, the winner named in the game-over title with its badge, the four-handed
// ranking, the replay's End Replay, the review's arrows, equal cards told apart, the melded
// cards shown while the button is held, and the question before a replay from the first trick.
#include <gtest/gtest.h>

#include <string>

#include "Card/pinochle/pinochlefourhandstandingdialog.h"
#include "Card/pinochle/pinochlegamedata.h"
#include "Card/pinochle/pinochleroom.h"
#include "Card/pinochle/pinochleroominterface.h"
#include "Card/trick/trickreviewcarddisplay.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/stringlookup.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace pinochlestandings_tests {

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
PinochleRoom& Room() {
    return static_cast<PinochleRoom&>(*GetShell()->GetCurrentRoom());
}
bool Shown(kivPlane* dialog) {
    return dialog && dialog->IsShown();
}
bool StandingsUp() {
    return Shown(Hooks().GetStandingsDialog());
}
std::string TextOf(kivText* text) {
    return text ? text->GetText() : "";
}

class PinochleStandingsTest : public dravo_test::CardGameTest {
protected:
    void Start(int type) {
        Player* human = SignIn("Sam", "user0.log");
        human->GetGameSettings()->m_bSpeech = 0;
        human->GetGameSettings()->m_nPace = 0;
        SetPinochleGameType(human->GetGameData(PINOCHLE_GAME_NUMBER), type);
        ASSERT_TRUE(m_shell->GoToGame(PINOCHLE_GAME_NUMBER, type == PGT_TWOHANDPINOCHLE ? 2 : 4, false));
        ASSERT_TRUE(RunUntil([] { return OpenTable() != nullptr; }));
        ASSERT_EQ(Game().GetGameType(), type);
    }
    // South passes, names hearts, melds nothing and plays his first allowed card, until the
    // standings are up.
    void PlayToStandings() {
        for (int i = 0; i < 400 && !StandingsUp(); ++i) {
            ASSERT_TRUE(RunUntil([] { return StandingsUp() || SouthIsAsked(); }, 40000))
                << "trick " << Game().trickNumber << " state " << Game().GetNextState();
            if (!StandingsUp()) ActForSouth();
        }
        ASSERT_TRUE(StandingsUp());
    }
    static bool SouthIsAsked() {
        PinochleRoomHooks& hooks = Hooks();
        if (Room().HasActiveScript()) return false;
        if (Shown(hooks.GetBiddingDialog()) || hooks.GetTrumpDialog() || Shown(hooks.GetMeldBox()))
            return true;
        return !hooks.IsAsking() && SouthsCard() != nullptr;
    }
    static PinochleCard* SouthsCard() {
        PinochleGame& game = Game();
        if (game.GetNextState() != PINOCHLE_STATE_NONE || game.currentPlayer != 0 || game.meldBoxMode != 0)
            return nullptr;
        PinochleHand& hand = *game.GetPlayer(0)->hand;
        for (int i = 0; i < hand.Size(); ++i) {
            int reason = 0;
            if (game.IsCardActive(hand.CardAt(i)) && game.MayPlay(hand.CardAt(i), &reason))
                return hand.CardAt(i);
        }
        return nullptr;
    }
    void ActForSouth() {
        PinochleRoomHooks& hooks = Hooks();
        if (Shown(hooks.GetBiddingDialog())) {
            ClickButton(hooks.GetBiddingDialog()->GetPassButton());
        } else if (hooks.GetTrumpDialog()) {
            ClickButton(hooks.GetTrumpDialog()->GetSuitButton(HEARTS));
        } else if (Shown(hooks.GetMeldBox())) {
            PinMeldDialog& box = *hooks.GetMeldBox();
            for (kivButton* button : {box.GetTwoHandDoneButton(), box.GetDoneButton(), box.GetOkButton()})
                if (button && button->IsVisible() && button->IsEnabled()) {
                    ClickButton(button);
                    return;
                }
            Step();
        } else if (PinochleCard* card = SouthsCard()) {
            Game().ClickCard(card);
            Step();
        }
    }
    void CheckFirstTrickReplay(int type, const char* question, int tricks);
    PinochleReviewTricksDialog& OpenWholeHandReview() {
        ClickButton(Hooks().GetStandingsDialog()->GetReviewButton());
        EXPECT_TRUE(Shown(Hooks().GetReviewDialog()));
        return *Hooks().GetReviewDialog();
    }
};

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
    EXPECT_EQ(TextOf(standings.GetRowValue(5)), std::to_string(south.gameScore));
    EXPECT_EQ(TextOf(standings.GetRowValue(11)), std::to_string(west.gameScore));
    EXPECT_EQ(TextOf(standings.GetRowValue(3)), std::to_string(south.countersTaken));
    // The bid row only on the side that holds the bid.
    const bool ours = game.highBidder == 0 || game.highBidder == 2;
    EXPECT_EQ(TextOf(standings.GetRowLabel(ours ? 0 : 6)), GetString("SID_PINOCHLE_BID"));
    EXPECT_EQ(TextOf(standings.GetRowLabel(ours ? 6 : 0)), "");
    EXPECT_TRUE(standings.GetReviewButton()->IsVisible());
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
        for (int i = 0; i < 4; ++i)
            game.GetPlayer(i)->gameScore = static_cast<int16_t>(i % 2 ? c.theirs : c.ours);
        standings.ShowStandings();
        const std::string title = TextOf(standings.GetTitleText());
        EXPECT_EQ(title.rfind(GetString("SID_GENERIC_GAMEOVER"), 0), 0u) << title;
        EXPECT_NE(title.find(c.line), std::string::npos) << title;
        EXPECT_EQ(standings.GetWinnerBadge()->IsVisible(), c.badge) << title;
        if (c.badge) {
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
    auto* standings = dynamic_cast<PinochleFourHandStandingDialog*>(Hooks().GetStandingsDialog());
    ASSERT_NE(standings, nullptr);
    EXPECT_EQ(TextOf(standings->GetTitleText()), GetString("SID_PINOCHLE_CURRENTSTANDINGS"));
    PinochleGame& game = Game();
    const int totals[4] = {700, 1020, 1020, 400};
    for (int i = 0; i < 4; ++i) game.GetPlayer(i)->gameScore = static_cast<int16_t>(totals[i]);
    standings->ShowStandings();
    const char* names[4];
    for (int i = 0; i < 4; ++i) names[i] = GetShell()->GetPlayerName(i);
    EXPECT_EQ(TextOf(standings->GetRankText(0, 0)), names[1]);
    EXPECT_EQ(TextOf(standings->GetRankText(1, 0)), names[2]);
    EXPECT_EQ(TextOf(standings->GetRankText(2, 0)), names[0]);
    EXPECT_EQ(TextOf(standings->GetRankText(3, 4)), "400");
    std::string title = TextOf(standings->GetTitleText());
    EXPECT_NE(title.find(GetString("SID_PINOCHLE_TIE")), std::string::npos) << title;
    EXPECT_FALSE(standings->GetWinnerBadge()->IsVisible());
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
    Hooks().GetReviewDialog()->Hide();
    PinochleReviewTricksDialog& review = OpenWholeHandReview();
    PinochleGame& game = Game();
    EXPECT_EQ(review.GetShownTrick(), 1);
    kivButton* previous = review.GetButton(TRICK_REVIEW_PREVIOUS);
    kivButton* next = review.GetButton(TRICK_REVIEW_NEXT);
    EXPECT_FALSE(previous->IsEnabled());
    for (int t = 1; t < 12; ++t) ClickButton(next);
    EXPECT_EQ(review.GetShownTrick(), 12);
    EXPECT_FALSE(next->IsEnabled());
    EXPECT_TRUE(previous->IsEnabled());

    // A card held twice: each copy goes to the trick it was played in.
    bool found = false;
    for (int seat = 0; seat < 4 && !found; ++seat) {
        TrickReviewPlayer& player = *review.GetReviewPlayer(seat);
        for (int i = 0; i + 1 < 12 && !found; ++i) {
            TrickReviewCardDisplay* first = player.GetHandCard(i);
            TrickReviewCardDisplay* second = player.GetHandCard(i + 1);
            if (first->m_nCard != second->m_nCard) continue;
            found = true;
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
    EXPECT_EQ(game.FindTrickWithCard(review.GetReviewPlayer(0)->GetHandCard(0)->m_nCard, 0, 2), 25);

    // Held down, the show-meld button covers every card that was not melded.
    kivButton* meld = review.GetShowMeldButton();
    ASSERT_TRUE(meld->IsVisible());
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
    const int scores[2] = {game.GetPlayer(0)->gameScore, game.GetPlayer(1)->gameScore};
    PinochleReviewTricksDialog& review = OpenWholeHandReview();
    review.GoToTrick(4);
    ClickButton(review.GetButton(TRICK_REVIEW_REPLAY));
    EXPECT_TRUE(Room().IsSaveBlocked());
    EXPECT_EQ(game.GetTrickNumber(), 4);
    EXPECT_FALSE(StandingsUp());
    ASSERT_TRUE(RunUntil([] { return Room().GetTable()->GetDisplay().GetEndReplayButton()->IsVisible(); }));

    PlayToStandings();
    PinochleStandingsDialog& standings = *Hooks().GetStandingsDialog();
    EXPECT_EQ(TextOf(standings.GetTitleText()), GetString("SID_CARD_REPLAYHANDRESULTS"));
    EXPECT_STREQ(standings.GetOkButton()->GetText(), GetString("SID_CARD_ENDREPLAY"));
    EXPECT_EQ(standings.GetOkButton()->GetX(), 110);
    EXPECT_FALSE(standings.GetReviewButton()->IsVisible());
    EXPECT_TRUE(standings.GetReplayBadge()->IsVisible());

    // End Replay: the hand as first played, its standings and the review at the trick it showed.
    ClickButton(standings.GetOkButton());
    ASSERT_TRUE(RunUntil([] { return StandingsUp() && Shown(Hooks().GetReviewDialog()); }));
    EXPECT_FALSE(Room().IsSaveBlocked());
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
    for (int t = 1; t < tricks; ++t) ClickButton(review.GetButton(TRICK_REVIEW_NEXT));
    EXPECT_EQ(review.GetShownTrick(), tricks);
    EXPECT_FALSE(review.GetButton(TRICK_REVIEW_NEXT)->IsEnabled());
    EXPECT_EQ(review.GetShowMeldButton()->IsVisible(), type != PGT_TWOHANDPINOCHLE);
    review.GoToTrick(1);
    const size_t boxes = Headless().m_boxes.GetShown().size();
    Headless().m_boxes.QueueAnswer(plat::IDNO);
    ClickButton(review.GetButton(TRICK_REVIEW_REPLAY));
    if (question) {
        ASSERT_EQ(Headless().m_boxes.GetShown().size(), boxes + 1);
        EXPECT_EQ(Headless().m_boxes.GetShown().back().text, GetString(question));
    } else {
        EXPECT_EQ(Headless().m_boxes.GetShown().size(), boxes);
    }
    EXPECT_EQ(Game().GetTrickNumber(), 1);
    EXPECT_TRUE(Room().IsSaveBlocked());
}

TEST_F(PinochleStandingsTest, AReplayFromTheFirstTrickAsksAboutTheAuction) {
    CheckFirstTrickReplay(PGT_TEAMAUCTION, "SID_CARD_ASKREPLAYREBID", 12);
}

TEST_F(PinochleStandingsTest, TwoHandReviewsItsTwentyFourTricksAndReplaysWithoutAsking) {
    CheckFirstTrickReplay(PGT_TWOHANDPINOCHLE, nullptr, 24);
}

}  // namespace pinochlestandings_tests
