// The Pinochle table's display on the headless platform with the program's pictures: every card
// of the pack is shown where the game places it, with its face or back, the picked card carries
// its marker, and the human's click plays a legal card and refuses another.
#include <gtest/gtest.h>

#include <algorithm>

#include "Card/pinochle/pinochlecardview.h"
#include "Card/pinochle/pinochletable.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "shell/card/cardpictures.h"
#include "tests/Card/pinochle/pinochletesthooks.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace pinochledisplay_tests {

using pinochle_test::DriverHooks;

// Drives a PinochleTable through DriverHooks instead of the room. A test sets up the hooks, builds
// the table on them, brings the game to the wanted state and calls Refresh before comparing the
// views with the places the game gave its cards. The button test needs no game in progress and
// only measures positions.
class PinochleDisplayTest : public dravo_test::CardGameTest {
protected:
    static PinochleCardView* ViewOf(const PinochleTable& table, const PinochleCard* card) {
        // The deck's size bounds the search, since every index below it is expected to have a
        // view. A card that no view holds gives null, which the caller has to check.
        for (int i = 0; i < table.GetGame().deck->Size(); ++i)
            if (table.GetDisplay().GetCardView(i)->GetCard() == card)
                return table.GetDisplay().GetCardView(i);
        return nullptr;
    }
    // Runs the game, answering the human's dialogs, until he is to play a card.
    static bool RunToHumansCard(PinochleTable& table, DriverHooks& hooks) {
        PinochleGame& game = table.GetGame();
        // The limit turns a game that never reaches South's turn into a false result instead of an
        // endless loop.
        for (int i = 0; i < 20000; ++i) {
            // The stop test below accepts only mode 0, so a box in mode 1 is closed here, but not
            // before everyone has melded and no dialog is open.
            if (game.meldBoxMode == 1 && hooks.m_nDialog == pinochle_test::DIALOG_NONE &&
                game.AllPlayersMelded())
                game.CloseMeldBox();
            // Tested before the game is advanced or the human is answered for, so the caller gets
            // the turn with South's card still unplayed.
            if (game.currentPlayer == 0 && game.waitingForHuman && game.trickNumber > 0 &&
                game.AllPlayersMelded() && game.meldBoxMode == 0 &&
                hooks.m_nDialog == pinochle_test::DIALOG_NONE && !game.GetPlayer(0)->cardPlayed)
                return true;
            // Pending game steps run first; the human is acted for only when none is left.
            if (table.GetGame().GetNextState() != PINOCHLE_STATE_NONE) {
                table.Advance();
                continue;
            }
            // With no step pending, a false here ends the run at once instead of using up the
            // remaining passes.
            if (!pinochle_test::ActForHuman(game, hooks)) return false;
        }
        return false;
    }
};

TEST_F(PinochleDisplayTest, TheCardsFollowTheGameAndTheHumansClickPlaysOnlyALegalCard) {
    DriverHooks hooks(PGT_TEAMAUCTION, 4);
    hooks.m_bUseAI = true;
    hooks.m_bHumanSouth = true;
    PinochleTable table(hooks);
    PinochleGame& game = table.GetGame();
    // The seed has to be set before NewGame deals, so that each run meets the same cards.
    game.SetSeed(4);
    table.NewGame();
    ASSERT_TRUE(RunToHumansCard(table, hooks));
    // The human leads the first trick or follows: play one card of another seat first when
    // he follows, so that a refusal can be tried.
    table.Refresh();
    PinochleDisplay& display = table.GetDisplay();
    // View i belongs to card i of the deck, so one index serves both sides of the comparison.
    for (int i = 0; i < game.deck->Size(); ++i) {
        const PinochleCard* card = game.deck->CardAt(i);
        PinochleCardView* view = display.GetCardView(i);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->IsVisible(), card->place.shown) << i;
        // For a hidden card only its invisibility matters; its position, face and code are not
        // compared.
        if (!card->place.shown) continue;
        EXPECT_EQ(view->GetX(), card->place.x) << i;
        EXPECT_EQ(view->GetY(), card->place.y) << i;
        EXPECT_EQ(view->m_bFaceDown, !card->faceUp) << i;
        EXPECT_EQ(view->m_nCard, card->GetCode()) << i;
    }
    EXPECT_TRUE(display.GetTrumpIndicator()->IsVisible());
    EXPECT_TRUE(display.GetScoreText(0)->IsVisible());
    PinochleHand& hand = *game.GetPlayer(0)->hand;
    PinochleCardView* refused = nullptr;
    PinochleCardView* legal = nullptr;
    for (int i = 0; i < game.deck->Size(); ++i) {
        PinochleCardView* view = display.GetCardView(i);
        if (hand.IndexOf(view->GetCard()) < 0) continue;
        int reason = 0;
        // Each branch keeps the first card it finds, so later ones do not replace it.
        if (game.MayPlay(view->GetCard(), &reason))
            legal = legal ? legal : view;
        else
            refused = refused ? refused : view;
        // Refused cards are selectable too: the rule is applied when the card is clicked, not by
        // blocking the click.
        EXPECT_TRUE(view->IsSelectable());
    }
    ASSERT_NE(legal, nullptr);
    // Every card in the hand may be legal, so the refusal is tried only if there is one. It comes
    // before the legal click, which fills cardPlayed and would spoil the null check. The count of
    // 1 also means that no message was raised on the way here.
    if (refused) {
        refused->OnClick();
        EXPECT_EQ(hooks.m_nMessages, 1);
        EXPECT_EQ(game.GetPlayer(0)->cardPlayed, nullptr);
    }
    // The test calls no Refresh after this click, so the click itself must move the view to the
    // played card's spot and end its selectability.
    legal->OnClick();
    ASSERT_EQ(game.GetPlayer(0)->cardPlayed, legal->GetCard());
    EXPECT_EQ(legal->GetX(), game.GetPlayedCardPosition(0).x);
    EXPECT_FALSE(legal->IsSelectable());
}

TEST_F(PinochleDisplayTest, APickedCardShowsTheMarkerJustAboveIt) {
    DriverHooks hooks(PGT_TEAMAUCTION, 2);
    PinochleTable table(hooks);
    PinochleGame& game = table.GetGame();
    pinochle_test::SetUpTable(game, SPADES);
    pinochle_test::GiveHand(game, 1, "KH QH");
    game.GetPlayer(1)->hand->LayOut(true);
    PinochleCard* king = game.GetPlayer(1)->hand->FindCard(KING, HEARTS);
    king->ToggleSelected();
    table.Refresh();
    PinochleCardView* view = ViewOf(table, king);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetMarker(), nullptr);
    EXPECT_TRUE(view->GetMarker()->IsVisible());
    // The height is relative to the card: a card at priority 20 has its marker at 21.
    EXPECT_EQ(view->GetMarker()->GetPriority(), view->GetPriority() + 1);
    // The second toggle undoes the first. The view found earlier is used again, so Refresh must
    // update it in place.
    king->ToggleSelected();
    table.Refresh();
    EXPECT_FALSE(view->GetMarker()->IsVisible());
}

// The Last Trick and End Replay buttons lie inside the table's gold border (at 785), clear of
// South's figure and plaque, East's figure, plaque and hand, at two and four.
TEST_F(PinochleDisplayTest, TheLastTrickAndEndReplayButtonsStayInsideTheBorderAndOffTheSeats) {
    // Right and bottom edges are exclusive: a box ending at x 780 does not overlap one that starts
    // at 780.
    struct Box {
        int left, top, right, bottom;
        bool Overlaps(const Box& o) const {
            return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
        }
    };
    // The table's positions: South 0, East 3.
    constexpr int kSouth = 0, kEast = 3;
    for (const int type : {PGT_TEAMAUCTION, PGT_TWOHANDPINOCHLE}) {
        SCOPED_TRACE(type);
        DriverHooks hooks(type);
        PinochleTable table(hooks);
        const PinochleGame& game = table.GetGame();
        const PinochleDisplay& display = table.GetDisplay();
        kivButton* review = display.GetReviewButton();
        kivButton* endReplay = display.GetEndReplayButton();
        ASSERT_NE(review, nullptr);
        ASSERT_NE(endReplay, nullptr);
        // Both boxes of a seat are offsets from this point. The figure's frame is 82 wide and 77
        // high; the plaque is 116 by 58 and starts 9 pixels above the frame's lower edge.
        const PinochlePoint south = game.GetPlaquePosition(kSouth);
        const PinochlePoint east = game.GetPlaquePosition(kEast);
        // The figure's frame and the plaque as the room draws them.
        const Box seats[] = {{south.x + 13, south.y + 7, south.x + 95, south.y + 84},
                             {south.x - 8, south.y + 75, south.x + 108, south.y + 133},
                             {east.x + 13, east.y + 7, east.x + 95, east.y + 84},
                             {east.x - 8, east.y + 75, east.x + 108, east.y + 133}};
        // Starts inside out, so that the first card sets all four edges and the later ones only
        // widen them. This holds for cards lying within 800 by 600.
        Box eastHand = {800, 600, 0, 0};
        for (int n = 0; n < 12; n++) {
            // East's cards lie sideways, so the card's height is added to x and its width to y.
            const PinochlePoint at = game.GetHandCardPosition(kEast, n, 12, false, false);
            eastHand = {std::min(eastHand.left, at.x), std::min(eastHand.top, at.y),
                        std::max(eastHand.right, at.x + kCardHeight),
                        std::max(eastHand.bottom, at.y + kCardWidth)};
        }
        for (kivButton* button : {review, endReplay}) {
            const Box box = {button->GetX(), button->GetY(), button->GetX() + button->GetWidth(),
                             button->GetY() + button->GetHeight()};
            // Stops 5 pixels short of the border at 785: a button 80 wide may start at x 700 but
            // not at 701.
            EXPECT_LE(box.right, 780);
            for (const Box& seat : seats) EXPECT_FALSE(box.Overlaps(seat)) << button->GetY();
            EXPECT_FALSE(box.Overlaps(eastHand))
                << button->GetY() << " hand " << eastHand.left << "," << eastHand.top << "-" << eastHand.right
                << "," << eastHand.bottom;
        }
        // End Replay sits above Last Trick; their edges may touch but not cross.
        EXPECT_LE(endReplay->GetY() + endReplay->GetHeight(), review->GetY());
    }
}

}  // namespace pinochledisplay_tests
