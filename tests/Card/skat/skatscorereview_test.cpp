// The Skat score sheet and trick review on a stand-in table with a known hand: the result lines
// and the score table, the game's winner or tie, the replay's sheet and its end, the Durchmarsch
// sound; the review's trick cards and points, the bid and the skat, the dealt-skat button held
// and released, the last trick of a hand that ended early, a hand given up, and the replay from
// a trick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Card/skat/skatreviewtrickscarddisplay.h"
#include "Card/skat/skatreviewtricksdialog.h"
#include "Card/skat/skatreviewtricksplayer.h"
#include "Card/skat/skatscoredialog.h"
#include "Card/trick/trickholdbutton.h"
#include "Card/trick/trickreviewcarddisplay.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivgroupbox.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/stringlookup.h"
#include "tests/Card/skat/skatdialogtable.h"
#include "tests/Card/skat/skattesttable.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace skatscorereview_tests {

using namespace skat_test;
using dravo_test::Headless;

class SkatScoreSheetTest : public dravo_test::SignedInCardGameTest {
protected:
    void SetUp() override {
        SignedInCardGameTest::SetUp();
        if (IsSkipped()) return;
        m_pSheet = new SkatScoreDialog(table);
        m_pSheet->Init();
        m_pSheet->Close();
    }
    void TearDown() override {
        delete m_pSheet;
        EXPECT_EQ(CountInLog("Assert: "), 0) << LogText();
        SignedInCardGameTest::TearDown();
    }
    // The known hand played to its end and scored, as the flow scores it.
    void ScoreKnownHand(int contract) {
        table.PlayKnownHand(contract, SKAT_NUM_TRICKS);
        table.state.SetGameStage(SKAT_GS_SCORING);
        table.state.ScoreHand(true, nullptr);
    }
    int Number(int row, int column) const { return std::stoi(m_pSheet->GetCell(row, column)->GetText()); }

    DialogTable table;
    SkatScoreDialog* m_pSheet = nullptr;
};

TEST_F(SkatScoreSheetTest, TheSheetListsTheResultAndEachSeatsPreviousHandAndTotalScores) {
    ScoreKnownHand(SKATCT_GRAND);
    table.state.SetPlayerScore(1, 40);
    m_pSheet->Open();
    ASSERT_TRUE(m_pSheet->IsShown());
    EXPECT_STREQ(m_pSheet->GetTitleText()->GetText(), GetString("SID_SKAT_HAND_SCORE"));
    EXPECT_TRUE(m_pSheet->GetReviewButton()->IsVisible());
    EXPECT_FALSE(m_pSheet->GetWinnerBadge()->IsVisible());
    EXPECT_FALSE(m_pSheet->GetReplayBadge()->IsVisible());
    // The lines name the declarer; each stands below the one before.
    ASSERT_GE(m_pSheet->GetLineCount(), 3);
    EXPECT_NE(std::string(m_pSheet->GetLine(0)->GetText()).find("Sam"), std::string::npos);
    for (int line = 1; line < m_pSheet->GetLineCount(); line++)
        EXPECT_GT(m_pSheet->GetLine(line)->GetY(), m_pSheet->GetLine(line - 1)->GetY()) << line;
    for (int line = m_pSheet->GetLineCount(); line < SKAT_NUM_SCORE_LINES; line++)
        EXPECT_FALSE(m_pSheet->GetLine(line)->IsVisible()) << line;
    int values[SKAT_NUM_PLAYERS];
    table.state.ScoreHand(false, values);
    EXPECT_GT(values[0], 0);
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++) {
        SCOPED_TRACE(seat);
        EXPECT_STREQ(m_pSheet->GetCell(seat + 1, 0)->GetText(), table.hooks.GetPlayerName(seat));
        EXPECT_EQ(Number(seat + 1, 2), values[seat]);
        EXPECT_EQ(Number(seat + 1, 3), table.state.GetPlayerScore(seat));
        EXPECT_EQ(Number(seat + 1, 1) + values[seat], table.state.GetPlayerScore(seat));
    }
    EXPECT_STREQ(m_pSheet->GetCell(0, 3)->GetText(), GetString("SID_SKAT_TOTALSCORE_TITLE"));

    // The review opens from the sheet; OK deals the next hand.
    ClickButton(m_pSheet->GetReviewButton());
    ASSERT_EQ(table.reviews.size(), 1u);
    EXPECT_EQ(table.reviews[0], std::make_pair(false, false));
    ClickButton(m_pSheet->GetOkButton());
    EXPECT_FALSE(m_pSheet->IsShown());
    EXPECT_EQ(table.state.GetGameStage(), SKAT_GS_DEAL_CARDS);
    EXPECT_EQ(table.newGames, 0);
}

TEST_F(SkatScoreSheetTest, AtTheGamesEndTheWinnerIsNamedAndMarkedATieIsNot) {
    table.state.SetNumberOfHands(6);
    ScoreKnownHand(SKATCT_GRAND);
    table.state.SetHandNumber(6);
    ASSERT_TRUE(table.state.IsGameOver());
    m_pSheet->Open();
    EXPECT_NE(std::string(m_pSheet->GetTitleText()->GetText()).find("Sam"), std::string::npos);
    kivView* badge = m_pSheet->GetWinnerBadge();
    ASSERT_TRUE(badge->IsVisible());
    kivText* total = m_pSheet->GetCell(1, 3);
    EXPECT_NEAR(badge->GetX() + badge->GetWidth() / 2, total->GetX() + total->GetWidth() / 2, 1);

    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++) table.state.SetPlayerScore(seat, 48);
    m_pSheet->Open();
    EXPECT_STREQ(m_pSheet->GetTitleText()->GetText(), GetString("SID_SKAT_TIE"));
    EXPECT_FALSE(m_pSheet->GetWinnerBadge()->IsVisible());
    // OK at the end starts a new game without asking.
    ClickButton(m_pSheet->GetOkButton());
    EXPECT_EQ(table.newGames, 1);
}

TEST_F(SkatScoreSheetTest, TheReplaysSheetEndsTheReplayAndBringsTheHandBack) {
    ScoreKnownHand(SKATCT_GRAND);
    const int score = table.state.GetPlayerScore(0);
    table.state.LoadTrickSnapshot(3, false);
    table.hooks.replaying = true;
    for (int t = 3; t <= SKAT_NUM_TRICKS; t++) PlayTrick(table.state, kKnownTricks[t - 1]);
    m_pSheet->Open();
    EXPECT_STREQ(m_pSheet->GetTitleText()->GetText(), GetString("SID_CARD_REPLAYHANDRESULTS"));
    EXPECT_FALSE(m_pSheet->GetReviewButton()->IsVisible());
    EXPECT_TRUE(m_pSheet->GetReplayBadge()->IsVisible());
    EXPECT_STREQ(m_pSheet->GetOkButton()->GetText(), GetString("SID_CARD_ENDREPLAY"));
    ClickButton(m_pSheet->GetOkButton());
    EXPECT_FALSE(table.hooks.replaying);
    EXPECT_EQ(table.state.GetPlayerScore(0), score);
    EXPECT_EQ(table.state.GetGameStage(), SKAT_GS_SCORING);
    EXPECT_EQ(table.scoreShown, 1);
    ASSERT_EQ(table.reviews.size(), 1u);
    EXPECT_EQ(table.reviews[0], std::make_pair(false, true));
}

TEST_F(SkatScoreSheetTest, ADurchmarschPlaysItsSoundWhenTheSheetOpens) {
    table.state.SetRamschVersion(SKATR_RAMSCH);
    table.state.SetShootTheMoon(true);
    ScoreKnownHand(SKATCT_RAMSCH);
    ASSERT_TRUE(table.state.IsDurchmarsch());
    m_pSheet->Open();
    ASSERT_EQ(table.hooks.sounds.size(), 1u);
    EXPECT_EQ(table.hooks.sounds[0], 993118002);

    table.state.SetShootTheMoon(false);
    m_pSheet->Open();
    EXPECT_EQ(table.hooks.sounds.size(), 1u);
}

class SkatReviewTest : public dravo_test::SignedInCardGameTest {
protected:
    void SetUp() override {
        SignedInCardGameTest::SetUp();
        if (IsSkipped()) return;
        m_pReview = new SkatReviewTricksDialog(table);
        m_pReview->Init();
        m_pReview->Hide();
    }
    void TearDown() override {
        delete m_pReview;
        // The name plates ask the shell for the names of seats nobody sits in here.
        EXPECT_EQ(CountInLog("Assert: "), CountAsserts("!IsPlayerEmpty(p)")) << LogText();
        SignedInCardGameTest::TearDown();
    }
    SkatReviewTricksPlayer* Player(int seat) const {
        return static_cast<SkatReviewTricksPlayer*>(m_pReview->GetReviewPlayer(seat));
    }
    // Whether the seat's hand in the review holds the card.
    bool HandShows(int seat, const char* card) const {
        for (int i = 0; i < SKAT_HAND_SIZE; i++) {
            const TrickReviewCardDisplay* shown = Player(seat)->GetHandCard(i);
            if (shown->IsVisible() && shown->m_nCard == CardOf(card)) return true;
        }
        return false;
    }
    // Whether the card shows in the seat's hand with the shade of a card played earlier.
    bool HandShaded(int seat, const char* card) const {
        for (int i = 0; i < SKAT_HAND_SIZE; i++) {
            const TrickReviewCardDisplay* shown = Player(seat)->GetHandCard(i);
            if (shown->IsVisible() && shown->m_nCard == CardOf(card))
                return Player(seat)->GetMarker(i)->IsVisible();
        }
        return false;
    }
    void Press(kivButton* button, plat::WindowMessage::Kind kind) {
        kivPlane* plane = button->GetPlane();
        const int x = plane->GetLeft() + button->GetX() + button->GetWidth() / 2;
        const int y = plane->GetTop() + button->GetY() + button->GetHeight() / 2;
        Send(plat::WindowMessage::MouseMove, x, y, false);
        Send(kind, x, y, false);
        Step();
    }

    DialogTable table;
    SkatReviewTricksDialog* m_pReview = nullptr;
};

TEST_F(SkatReviewTest, EachTrickShowsItsCardsPointsLeaderAndWinnerBesideTheBidAndTheSkat) {
    table.state.SetAllowKontra(true);
    table.PlayKnownHand(SKATCT_GRAND, SKAT_NUM_TRICKS);
    table.state.SetKontraTrick(1, 1);
    table.state.SetGameStage(SKAT_GS_SCORING);
    m_pReview->Open(false, false);
    ASSERT_TRUE(m_pReview->IsShown());
    EXPECT_EQ(m_pReview->GetShownTrick(), 1);
    EXPECT_FALSE(m_pReview->GetButton(TRICK_REVIEW_PREVIOUS)->IsEnabled());
    EXPECT_TRUE(m_pReview->GetButton(TRICK_REVIEW_NEXT)->IsEnabled());
    // Trick 1: JC, 9C, 7C; the jack is worth 2.
    EXPECT_EQ(Player(0)->GetTrickCard()->m_nCard, CardOf("JC"));
    EXPECT_EQ(Player(1)->GetTrickCard()->m_nCard, CardOf("9C"));
    // East's cards lie turned to its side of the table, side 3.
    EXPECT_EQ(Player(2)->GetTrickCard()->m_nVariant, 3);
    EXPECT_EQ(Player(2)->GetHandCard(0)->m_nVariant, 3);
    ASSERT_TRUE(Player(0)->GetBadge()->IsVisible());
    EXPECT_STREQ(Player(0)->GetBadgeText()->GetText(), "2 pts");
    const std::string info = m_pReview->GetTrickResult()->GetText();
    EXPECT_NE(info.find("Led by Sam"), std::string::npos) << info;
    EXPECT_NE(info.find("Won by Sam"), std::string::npos) << info;
    EXPECT_NE(info.find("Worth 2 card points"), std::string::npos) << info;
    EXPECT_NE(info.find("Wendy said Kontra"), std::string::npos) << info;
    EXPECT_TRUE(m_pReview->GetLeaderMarker()->IsVisible());
    const std::string bid = m_pReview->GetBidText()->GetText();
    EXPECT_EQ(bid.find("Sam"), 0u) << bid;
    EXPECT_NE(bid.find(GetString("SID_SKAT_GRAND_CAP")), std::string::npos) << bid;
    // The skat laid away, and the hand with the cards taken up.
    EXPECT_EQ(m_pReview->GetSkatCard(0)->m_nCard, CardOf("10D"));
    EXPECT_EQ(m_pReview->GetSkatCard(1)->m_nCard, CardOf("7D"));
    EXPECT_TRUE(HandShows(0, "10C"));
    EXPECT_FALSE(HandShows(0, "7D"));

    // Next steps to trick 10 and stops there; a card of a hand shows its trick.
    for (int t = 2; t <= SKAT_NUM_TRICKS; t++) ClickButton(m_pReview->GetButton(TRICK_REVIEW_NEXT));
    EXPECT_EQ(m_pReview->GetShownTrick(), SKAT_NUM_TRICKS);
    EXPECT_FALSE(m_pReview->GetButton(TRICK_REVIEW_NEXT)->IsEnabled());
    EXPECT_EQ(std::string(m_pReview->GetTrickResult()->GetText()).find("Kontra"), std::string::npos);
    EXPECT_EQ(Player(2)->GetTrickCard()->m_nCard, CardOf("10H"));
}

// A feature's rectangle in the dialog.
struct ReviewBox {
    int left, top, right, bottom;
    explicit ReviewBox(kivFeature* f)
        : left(f->GetX()),
          top(f->GetY()),
          right(f->GetX() + f->GetWidth()),
          bottom(f->GetY() + f->GetHeight()) {}
    bool Overlaps(const ReviewBox& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

TEST_F(SkatReviewTest, TheBidAndSkatColumnStandsRightOfTheHandsInsideTheFrame) {
    table.PlayKnownHand(SKATCT_GRAND, SKAT_NUM_TRICKS);
    table.state.SetGameStage(SKAT_GS_SCORING);
    m_pReview->Open(false, false);
    EXPECT_EQ(m_pReview->GetTrickArea()->GetX(), 200);
    EXPECT_EQ(m_pReview->GetTrickArea()->GetY(), 33);
    EXPECT_EQ(m_pReview->GetSkatCard(0)->GetX(), 678);
    EXPECT_EQ(m_pReview->GetSkatCard(1)->GetY(), 218);
    EXPECT_EQ(m_pReview->GetDealtSkatButton()->GetX(), 670);
    EXPECT_EQ(m_pReview->GetButton(TRICK_REVIEW_DONE)->GetX(), 671);
    std::vector<ReviewBox> cards;
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++) {
        cards.emplace_back(Player(seat)->GetTrickCard());
        for (int i = 0; i < SKAT_HAND_SIZE; i++) cards.emplace_back(Player(seat)->GetHandCard(i));
    }
    kivFeature* column[] = {m_pReview->GetBidBox(),
                            m_pReview->GetSkatBox(),
                            m_pReview->GetBidText(),
                            m_pReview->GetSkatCard(0),
                            m_pReview->GetSkatCard(1),
                            m_pReview->GetDealtSkatButton(),
                            m_pReview->GetButton(TRICK_REVIEW_DONE)};
    // Drawn past the frame, a part would stay on the table when the dialog closes.
    const int inner = m_pReview->GetWidth() - 6;
    for (kivFeature* part : column) {
        const ReviewBox box(part);
        EXPECT_LE(box.right, inner) << box.left << "," << box.top;
        for (const ReviewBox& card : cards) EXPECT_FALSE(box.Overlaps(card)) << box.left << "," << box.top;
    }
    const ReviewBox area(m_pReview->GetTrickArea());
    for (const ReviewBox& card : cards) EXPECT_FALSE(area.Overlaps(card)) << card.left << "," << card.top;
}

// Both skat cards of the review draw the card they hold, not the one they held before.
void ExpectSkatDrawn(SkatReviewTricksDialog& review) {
    for (int n = 0; n < SKAT_SKAT_SIZE; n++) {
        SkatReviewTricksCardDisplay* card = review.GetSkatCard(n);
        EXPECT_EQ(card->GetView(), card->GetCardView()) << n;
        EXPECT_EQ(card->GetCel(), card->GetCardCel()) << n;
    }
}

TEST_F(SkatReviewTest, HoldingTheDealtSkatButtonShowsTheSkatAndHandsAsDealt) {
    table.PlayKnownHand(SKATCT_GRAND, SKAT_NUM_TRICKS);
    table.state.SetGameStage(SKAT_GS_SCORING);
    m_pReview->Open(false, false);
    kivButton* dealt = m_pReview->GetDealtSkatButton();
    ASSERT_TRUE(dealt->IsVisible());
    Press(dealt, plat::WindowMessage::MouseDown);
    EXPECT_TRUE(m_pReview->IsShowingDealtSkat());
    EXPECT_EQ(m_pReview->GetSkatCard(0)->m_nCard, CardOf("10C"));
    EXPECT_EQ(m_pReview->GetSkatCard(1)->m_nCard, CardOf("10S"));
    ExpectSkatDrawn(*m_pReview);
    EXPECT_TRUE(HandShows(0, "7D"));
    EXPECT_TRUE(HandShows(0, "10D"));
    EXPECT_FALSE(HandShows(0, "10C"));
    // A card laid into the skat was never played: it carries no shade.
    EXPECT_FALSE(HandShaded(0, "7D"));
    Press(dealt, plat::WindowMessage::MouseUp);
    EXPECT_FALSE(m_pReview->IsShowingDealtSkat());
    EXPECT_EQ(m_pReview->GetSkatCard(0)->m_nCard, CardOf("10D"));
    ExpectSkatDrawn(*m_pReview);
    EXPECT_TRUE(HandShows(0, "10C"));

    // A hand game has no skat taken up, nor has a plain Ramsch: no button.
    table.state.SetHandGame(true);
    m_pReview->Open(false, false);
    EXPECT_FALSE(m_pReview->GetDealtSkatButton()->IsVisible());
    table.state.SetRamschVersion(SKATR_RAMSCH);
    table.PlayKnownHand(SKATCT_RAMSCH, SKAT_NUM_TRICKS);
    table.state.SetGameStage(SKAT_GS_SCORING);
    m_pReview->Open(false, false);
    EXPECT_FALSE(m_pReview->GetDealtSkatButton()->IsVisible());
    EXPECT_STREQ(m_pReview->GetBidText()->GetText(), GetString("SID_SKAT_RAMSCHROUND"));
}

TEST_F(SkatReviewTest, ALostNullStopsAtItsLastTrickAndTheLastTrickViewShowsIt) {
    // The declarer takes trick 1 with the jack of clubs: the Null is lost at once.
    table.PlayKnownHand(SKATCT_NULL, SKAT_NUM_TRICKS);
    ASSERT_TRUE(table.state.IsHandOver());
    ASSERT_EQ(table.state.GetTrickNumber(), 2);
    m_pReview->Open(true, false);
    EXPECT_EQ(m_pReview->GetShownTrick(), 1);
    EXPECT_FALSE(m_pReview->GetButton(TRICK_REVIEW_NEXT)->IsVisible());
    EXPECT_FALSE(m_pReview->GetBidText()->IsVisible());
    EXPECT_EQ(Player(1)->GetTrickCard()->m_nCard, CardOf("9C"));

    table.state.SetGameStage(SKAT_GS_SCORING);
    m_pReview->Open(false, false);
    EXPECT_FALSE(m_pReview->GetButton(TRICK_REVIEW_NEXT)->IsEnabled());
    // The played jack and the nine cards still held.
    EXPECT_TRUE(HandShows(0, "JC"));
    EXPECT_TRUE(HandShows(0, "10S"));
    EXPECT_TRUE(HandShows(1, "KD"));
}

TEST_F(SkatReviewTest, AConcededHandShowsTheHandsWithoutTricksAndAPlayedHandShowsThemAgain) {
    table.state.SetAllowSchenken(true);
    table.PlayKnownHand(SKATCT_GRAND, 2);
    table.state.SetCurrentPlayer(1);
    table.state.SetConcedingPlayer(1);
    table.state.SetGameStage(SKAT_GS_SCORING);
    m_pReview->Open(false, false);
    ASSERT_TRUE(m_pReview->GetConcededText()->IsVisible());
    EXPECT_STREQ(m_pReview->GetConcededText()->GetText(), GetString("SID_SKAT_HAND_CONCEDED"));
    for (int id : {TRICK_REVIEW_PREVIOUS, TRICK_REVIEW_NEXT}) {
        EXPECT_TRUE(m_pReview->GetButton(id)->IsVisible()) << id;
        EXPECT_FALSE(m_pReview->GetButton(id)->IsEnabled()) << id;
    }
    EXPECT_STREQ(m_pReview->GetTrickResult()->GetText(), "");
    EXPECT_FALSE(m_pReview->GetLeaderMarker()->IsVisible());
    EXPECT_FALSE(m_pReview->GetWinnerMarker()->IsVisible());
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++) {
        EXPECT_FALSE(Player(seat)->GetTrickCard()->IsVisible()) << seat;
        EXPECT_FALSE(Player(seat)->GetBadge()->IsVisible()) << seat;
        int shown = 0;
        for (int i = 0; i < SKAT_HAND_SIZE; i++) shown += Player(seat)->GetHandCard(i)->IsVisible();
        EXPECT_EQ(shown, SKAT_HAND_SIZE) << seat;
    }
    EXPECT_TRUE(HandShows(0, "JC"));
    EXPECT_NE(std::string(m_pReview->GetBidText()->GetText()).find(GetString("SID_SKAT_DECLAREDSCHENKEN")),
              std::string::npos);

    // A hand played out is reviewed trick by trick again.
    table.PlayKnownHand(SKATCT_GRAND, SKAT_NUM_TRICKS);
    table.state.SetGameStage(SKAT_GS_SCORING);
    m_pReview->Open(false, false);
    EXPECT_FALSE(m_pReview->GetConcededText()->IsVisible());
    EXPECT_TRUE(m_pReview->GetLeaderMarker()->IsVisible());
    EXPECT_TRUE(Player(0)->GetTrickCard()->IsVisible());
    EXPECT_TRUE(m_pReview->GetButton(TRICK_REVIEW_NEXT)->IsEnabled());
}

// Replaying from trick 1 asks whether to bid again; from a later trick it does not. Either
// way the sheet goes, the replay starts and the hand goes back to the trick.
TEST_F(SkatReviewTest, TheReplayStartsFromTheTrickShown) {
    table.PlayKnownHand(SKATCT_GRAND, SKAT_NUM_TRICKS);
    table.state.SetGameStage(SKAT_GS_SCORING);
    m_pReview->Open(false, false);
    ClickButton(m_pReview->GetButton(TRICK_REVIEW_NEXT));
    ClickButton(m_pReview->GetButton(TRICK_REVIEW_NEXT));
    ASSERT_EQ(m_pReview->GetShownTrick(), 3);
    const size_t boxes = Headless().m_boxes.GetShown().size();
    ClickButton(m_pReview->GetButton(TRICK_REVIEW_REPLAY));
    EXPECT_EQ(Headless().m_boxes.GetShown().size(), boxes);
    EXPECT_FALSE(m_pReview->IsShown());
    EXPECT_TRUE(table.hooks.replaying);
    EXPECT_EQ(table.scoreHidden, 1);
    EXPECT_EQ(table.state.GetTrickNumber(), 3);
    EXPECT_EQ(table.state.GetGameStage(), SKAT_GS_PLAYING);
    EXPECT_EQ(table.state.GetPlayerHandSize(0), 8);
    ASSERT_FALSE(table.hooks.cues.empty());
    EXPECT_EQ(table.hooks.cues.back(), 0);

    // From trick 1 with Yes: the deal again.
    table.state.RestoreReviewBackup();
    table.hooks.replaying = false;
    m_pReview->Open(false, false);
    Headless().m_boxes.QueueAnswer(plat::IDYES);
    ClickButton(m_pReview->GetButton(TRICK_REVIEW_REPLAY));
    ASSERT_EQ(Headless().m_boxes.GetShown().size(), boxes + 1);
    EXPECT_EQ(Headless().m_boxes.GetShown().back().text, GetString("SID_CARD_ASKREPLAYREBID"));
    EXPECT_EQ(table.state.GetGameStage(), SKAT_GS_DEAL_CARDS);
}

}  // namespace skatscorereview_tests
