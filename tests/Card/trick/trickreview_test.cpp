// The trick family's review dialog over a fixture of tricks, for a three-seat and a four-seat
// table: each trick's cards where the layout puts them, stacked from the leader, the markers on
// the leader and the winner, the hands shaded up to the trick shown, the steps between the
// first and last trick, a click on a hand's card and the replay's calls to the room.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "Card/cardtablehooks.h"
#include "Card/trick/trickreviewcarddisplay.h"
#include "Card/trick/trickreviewdialog.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace trickreview_tests {

// South, West and East round a table of three.
// clang-format off
constexpr TrickReviewLayout kThreeSeats = {3, {
    {{249, 523}, {157, 313}, {250, 312}, {152, 199}, {149, 458}, true,  false, {0, 90},  {0, 68}},
    {{18, 284},  {4, 180},   {169, 267}, {71, 154},  {23, 164},  false, false, {0, 0},   {0, 22}},
    {{495, 284}, {312, 180}, {295, 267}, {197, 154}, {443, 164}, false, true,  {90, 55}, {90, 33}},
}};
// clang-format on

class FixtureHooks : public CardTableHooks {
public:
    void CueRoomScript(int ticks) override { m_cues.push_back(ticks); }
    void ShowStandings(bool) override {}
    void SetSaveBlocked(bool blocked) override { m_bBlocked = blocked; }

    std::vector<int> m_cues;
    bool m_bBlocked = false;
};

// A hand of `tricks` tricks, each card of the pack once: the leader goes round the table; the
// leader wins the even tricks and the seat after it the odd ones.
class FixtureReview : public TrickReviewDialog {
public:
    FixtureReview(FixtureHooks& hooks, const TrickReviewLayout& layout, int tricks)
        : TrickReviewDialog(hooks, layout, tricks), m_nSeats(layout.seats) {}

    static CardCode CardOf(int trick, int seat, int seats) {
        const int index = (trick - 1) * seats + seat;
        return MakeCard(2 + index % 13, CLUBS + index / 13);
    }
    int Leader(int trick) const { return (trick - 1) % m_nSeats; }
    int Winner(int trick) const { return trick % 2 == 0 ? Leader(trick) : (Leader(trick) + 1) % m_nSeats; }

    int GetTrickNumber() const override { return m_nTrickNumber; }
    int GetTrickLeader(int trick) const override { return Leader(trick); }
    CardCode GetTrickCard(int trick, int seat) const override {
        return trick < m_nTrickNumber ? CardOf(trick, seat, m_nSeats) : EMPTY_CARD;
    }
    int GetTrickWinner(int trick, char* text, size_t textSize) const override {
        std::snprintf(text, textSize, "Trick %d", trick);
        return Winner(trick);
    }
    void GetShownHand(int seat, int trick, CardCode* cards) const override {
        for (int t = 1; t <= GetTrickCount(); t++) cards[t - 1] = CardOf(t, seat, m_nSeats);
    }

    int m_nTrickNumber = 1;
    std::vector<std::array<int, 2>> m_replays;

private:
    const char* GetFirstTrickReplayKey() const override { return "SID_CARD_REPLAYTRICK_FORMAT"; }
    const char* GetFirstTrickQuestionKey() const override { return nullptr; }
    void StartReplay(int trick, bool again) override { m_replays.push_back({trick, again}); }

    const int m_nSeats;
};

struct TableCase {
    const char* name;
    const TrickReviewLayout* layout;
    int tricks;
};

class TrickReviewTest : public dravo_test::CardGameTest, public ::testing::WithParamInterface<TableCase> {
protected:
    void SetUp() override {
        CardGameTest::SetUp();
        if (IsSkipped()) return;
        m_pReview = new FixtureReview(m_hooks, *GetParam().layout, GetParam().tricks);
        m_pReview->Init();
        m_pReview->Hide();
    }
    void TearDown() override {
        delete m_pReview;
        CardGameTest::TearDown();
    }
    int Seats() const { return GetParam().layout->seats; }
    int Tricks() const { return GetParam().tricks; }
    const TrickReviewSeatLayout& Seat(int seat) const { return GetParam().layout->seat[seat]; }

    FixtureHooks m_hooks;
    FixtureReview* m_pReview = nullptr;
};

TEST_P(TrickReviewTest, TheWholeHandStepsFromTheFirstTrickToTheLastWithItsCardsMarkersAndShades) {
    FixtureReview& review = *m_pReview;
    review.m_nTrickNumber = Tricks() + 1;
    review.Open(false, false);
    ASSERT_TRUE(review.IsShown());
    kivButton* previous = review.GetButton(TRICK_REVIEW_PREVIOUS);
    kivButton* next = review.GetButton(TRICK_REVIEW_NEXT);
    for (int trick = 1; trick <= Tricks(); trick++) {
        SCOPED_TRACE(trick);
        ASSERT_EQ(review.GetShownTrick(), trick);
        EXPECT_EQ(previous->IsEnabled(), trick > 1);
        EXPECT_EQ(next->IsEnabled(), trick < Tricks());
        const int leader = review.Leader(trick);
        for (int seat = 0; seat < Seats(); seat++) {
            TrickReviewPlayer* player = review.GetReviewPlayer(seat);
            TrickReviewCardDisplay* card = player->GetTrickCard();
            EXPECT_TRUE(card->IsVisible());
            EXPECT_EQ(card->m_nCard, FixtureReview::CardOf(trick, seat, Seats()));
            EXPECT_EQ(card->GetX(), Seat(seat).trickCardWholeHand.x);
            EXPECT_EQ(card->GetY(), Seat(seat).trickCardWholeHand.y);
            // The leader's card lies lowest, the others over it in the order they were played.
            EXPECT_EQ(card->GetPriority(), 1 + (seat - leader + Seats()) % Seats());
            int shaded = 0;
            for (int i = 0; i < Tricks(); i++) {
                EXPECT_TRUE(player->GetHandCard(i)->IsVisible()) << seat << " " << i;
                shaded += player->GetMarker(i)->IsVisible();
            }
            EXPECT_EQ(shaded, trick - 1) << seat;
        }
        const TrickPoint led = Seat(leader).trickCardWholeHand;
        EXPECT_EQ(review.GetLeaderMarker()->GetX(), led.x + Seat(leader).leaderOffset.x);
        EXPECT_EQ(review.GetLeaderMarker()->GetY(), led.y + Seat(leader).leaderOffset.y);
        const int winner = review.Winner(trick);
        const TrickPoint won = Seat(winner).trickCardWholeHand;
        // A winner who also led is marked beside the leader's mark.
        const TrickPoint offset = winner == leader ? Seat(winner).winnerLedOffset : Seat(winner).leaderOffset;
        EXPECT_EQ(review.GetWinnerMarker()->GetX(), won.x + offset.x);
        EXPECT_EQ(review.GetWinnerMarker()->GetY(), won.y + offset.y);
        EXPECT_STREQ(review.GetTrickResult()->GetText(), ("Trick " + std::to_string(trick)).c_str());
        review.OnButtonClicked(TRICK_REVIEW_NEXT);
    }
    EXPECT_EQ(review.GetShownTrick(), Tricks()) << "no step past the last trick";
    review.OnButtonClicked(TRICK_REVIEW_PREVIOUS);
    EXPECT_EQ(review.GetShownTrick(), Tricks() - 1);

    // A click on a card of a hand shows the trick it was played in; a trick card does nothing.
    review.GetReviewPlayer(1)->GetHandCard(2)->OnClick();
    EXPECT_EQ(review.GetShownTrick(), 3);
    review.GetReviewPlayer(0)->GetTrickCard()->OnClick();
    EXPECT_EQ(review.GetShownTrick(), 3);
    // Opened again, the review keeps its trick only when asked to.
    review.Open(false, true);
    EXPECT_EQ(review.GetShownTrick(), 3);
    review.Open(false, false);
    EXPECT_EQ(review.GetShownTrick(), 1);
}

TEST_P(TrickReviewTest, TheLastTrickAloneIsTheOneBeforeTheTrickInPlayAndShowsNoHand) {
    FixtureReview& review = *m_pReview;
    review.m_nTrickNumber = 3;
    review.Open(true, false);
    EXPECT_TRUE(review.IsLastTrickOnly());
    EXPECT_EQ(review.GetShownTrick(), 2);
    EXPECT_FALSE(review.GetButton(TRICK_REVIEW_PREVIOUS)->IsVisible());
    EXPECT_FALSE(review.GetButton(TRICK_REVIEW_REPLAY)->IsVisible());
    for (int seat = 0; seat < Seats(); seat++) {
        TrickReviewPlayer* player = review.GetReviewPlayer(seat);
        EXPECT_EQ(player->GetTrickCard()->GetX(), Seat(seat).trickCardLastTrick.x);
        EXPECT_EQ(player->GetTrickCard()->GetY(), Seat(seat).trickCardLastTrick.y);
        for (int i = 0; i < Tricks(); i++) EXPECT_FALSE(player->GetHandCard(i)->IsVisible());
    }
    // A click on a hand's card means nothing here.
    review.GoToTrick(1);
    EXPECT_EQ(review.GetShownTrick(), 2);
    // Before any trick is over, the last trick is the first.
    review.m_nTrickNumber = 1;
    review.Open(true, false);
    EXPECT_EQ(review.GetShownTrick(), 1);
}

TEST_P(TrickReviewTest, TheReplayStartsFromTheTrickShownBlocksSavingAndCuesTheRoom) {
    FixtureReview& review = *m_pReview;
    review.m_nTrickNumber = Tricks() + 1;
    review.Open(false, false);
    review.GoToTrick(2);
    review.OnButtonClicked(TRICK_REVIEW_REPLAY);
    EXPECT_FALSE(review.IsShown());
    EXPECT_TRUE(m_hooks.m_bBlocked);
    ASSERT_EQ(review.m_replays.size(), 1u);
    EXPECT_EQ(review.m_replays[0][0], 2);
    EXPECT_EQ(review.m_replays[0][1], 0) << "no question, so no second choice";
    EXPECT_EQ(m_hooks.m_cues, std::vector<int>{0});
    // The other buttons of the dialog mean nothing to the room.
    review.Open(false, true);
    review.OnButtonClicked(TRICK_REVIEW_GAME);
    review.OnButtonClicked(99);
    EXPECT_EQ(m_hooks.m_cues.size(), 1u);
    review.OnButtonClicked(TRICK_REVIEW_DONE);
    EXPECT_FALSE(review.IsShown());
}

INSTANTIATE_TEST_SUITE_P(Tables, TrickReviewTest,
                         ::testing::Values(TableCase{"ThreeSeats", &kThreeSeats, 17},
                                           TableCase{"FourSeats", &kFourSeatTrickReview, 13}),
                         [](const ::testing::TestParamInfo<TableCase>& table) { return table.param.name; });

}  // namespace trickreview_tests
