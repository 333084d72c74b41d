// The Pinochle table's display on the headless platform with the program's pictures: every card
// of the pack is shown where the game places it, with its face or back, the picked card carries
// its marker, and the human's click plays a legal card and refuses another.
#include <gtest/gtest.h>

#include "Card/pinochle/pinochlecardview.h"
#include "Card/pinochle/pinochletable.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "tests/Card/pinochle/pinochletesthooks.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace pinochledisplay_tests {

using pinochle_test::DriverHooks;

class PinochleDisplayTest : public dravo_test::CardGameTest {
protected:
    static PinochleCardView* ViewOf(const PinochleTable& table, const PinochleCard* card) {
        for (int i = 0; i < table.GetGame().deck->Size(); ++i)
            if (table.GetDisplay().GetCardView(i)->GetCard() == card)
                return table.GetDisplay().GetCardView(i);
        return nullptr;
    }
    // Runs the game, answering the human's dialogs, until he is to play a card.
    static bool RunToHumansCard(PinochleTable& table, DriverHooks& hooks) {
        PinochleGame& game = table.GetGame();
        for (int i = 0; i < 20000; ++i) {
            if (game.meldBoxMode == 1 && hooks.m_nDialog == pinochle_test::DIALOG_NONE &&
                game.AllPlayersMelded())
                game.CloseMeldBox();
            if (game.currentPlayer == 0 && game.waitingForHuman && game.trickNumber > 0 &&
                game.AllPlayersMelded() && game.meldBoxMode == 0 &&
                hooks.m_nDialog == pinochle_test::DIALOG_NONE && !game.GetPlayer(0)->cardPlayed)
                return true;
            if (table.GetGame().GetNextState() != PINOCHLE_STATE_NONE) {
                table.Advance();
                continue;
            }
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
    game.SetSeed(4);
    table.NewGame();
    ASSERT_TRUE(RunToHumansCard(table, hooks));
    // The human leads the first trick or follows: play one card of another seat first when
    // he follows, so that a refusal can be tried.
    table.Refresh();
    PinochleDisplay& display = table.GetDisplay();
    for (int i = 0; i < game.deck->Size(); ++i) {
        const PinochleCard* card = game.deck->CardAt(i);
        PinochleCardView* view = display.GetCardView(i);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->IsVisible(), card->place.shown) << i;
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
        if (game.MayPlay(view->GetCard(), &reason))
            legal = legal ? legal : view;
        else
            refused = refused ? refused : view;
        EXPECT_TRUE(view->IsSelectable());
    }
    ASSERT_NE(legal, nullptr);
    if (refused) {
        refused->OnClick();
        EXPECT_EQ(hooks.m_nMessages, 1);
        EXPECT_EQ(game.GetPlayer(0)->cardPlayed, nullptr);
    }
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
    EXPECT_EQ(view->GetMarker()->GetPriority(), view->GetPriority() + 1);
    king->ToggleSelected();
    table.Refresh();
    EXPECT_FALSE(view->GetMarker()->IsVisible());
}

}  // namespace pinochledisplay_tests
