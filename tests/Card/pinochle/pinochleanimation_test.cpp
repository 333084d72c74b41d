// The Pinochle table's flights in the room at a slow pace: the dealt cards fly from the dealer to
// their places one after another, and a finished trick is swept to its winner before it leaves
// the table; the flow goes on only when each has landed; a game restored while cards fly shows
// every card at its place at once.
#include <gtest/gtest.h>

#include "Card/pinochle/pinochlecardview.h"
#include "Card/pinochle/pinochlegamedata.h"
#include "Card/pinochle/pinochleroom.h"
#include "shell/gamesaver.h"
#include "tests/Card/tutorial/cardgametest.h"
#include "tests/support/shell/savedialogstandin.h"

namespace pinochleanimation_tests {

PinochleTable* OpenTable() {
    return PinochleRoom::FindOpenTable();
}
PinochleRoom& Room() {
    return static_cast<PinochleRoom&>(*GetShell()->GetCurrentRoom());
}

class PinochleAnimationTest : public dravo_test::CardGameTest {
protected:
    void Start(int type) {
        Player* human = SignIn("Sam", "user0.log");
        human->GetGameSettings()->m_bSpeech = 0;
        human->GetGameSettings()->m_nPace = 6;
        SetPinochleGameType(human->GetGameData(PINOCHLE_GAME_NUMBER), type);
        ASSERT_TRUE(m_shell->GoToGame(PINOCHLE_GAME_NUMBER, type == PGT_TWOHANDPINOCHLE ? 2 : 4, false));
        ASSERT_TRUE(RunUntil([] { return OpenTable() != nullptr; }));
    }
    // The views of dealt cards that are shown, and of those that are flying.
    static void CountViews(int* shown, int* flying) {
        *shown = *flying = 0;
        PinochleDisplay& display = OpenTable()->GetDisplay();
        for (int i = 0; i < 80; ++i) {
            PinochleCardView* view = display.GetCardView(i);
            if (!view || !view->GetCard() || !view->GetCard()->owner) continue;
            if (view->IsVisible()) ++*shown;
            if (view->GetMotion()) ++*flying;
        }
    }
};

TEST_F(PinochleAnimationTest, TheDealFliesCardByCardAndTheFlowWaitsForTheLastCard) {
    Start(PGT_TEAMAUCTION);
    PinochleGame& game = OpenTable()->GetGame();
    // The hands are dealt at once; the cards show one by one.
    ASSERT_TRUE(RunUntil([&] { return game.GetPlayer(0)->hand->Size() == 12 && Room().HasActiveScript(); }));
    int shown = 0, flying = 0;
    CountViews(&shown, &flying);
    EXPECT_LT(shown, 48);
    ASSERT_TRUE(RunUntil([&] {
        int s = 0, f = 0;
        CountViews(&s, &f);
        return f > 0;
    }));
    // Nobody bids while the cards fly.
    EXPECT_EQ(game.highBidder, -1);
    ASSERT_TRUE(RunUntil([] { return !Room().HasActiveScript(); }));
    CountViews(&shown, &flying);
    EXPECT_EQ(shown, 48);
    EXPECT_EQ(flying, 0);
    // Every card lies at its place.
    PinochleHand& south = *game.GetPlayer(0)->hand;
    for (int i = 0; i < south.Size(); ++i) {
        PinochleCardView* view = OpenTable()->GetDisplay().FindCardView(south.CardAt(i));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetX(), south.CardAt(i)->place.x);
        EXPECT_EQ(view->GetY(), south.CardAt(i)->place.y);
    }
}

TEST_F(PinochleAnimationTest, AFinishedTrickIsSweptToItsWinnerBeforeItLeaves) {
    Start(PGT_TWOHANDPINOCHLE);
    PinochleGame& game = OpenTable()->GetGame();
    PinochleRoomHooks& hooks = Room().GetHooks();
    // South plays the first card he may, until a trick is complete and its sweep runs.
    const auto sweeping = [&] {
        return game.GetNextState() == 4 && Room().HasActiveScript() && game.GetPlayer(0)->cardPlayed &&
               game.GetPlayer(1)->cardPlayed;
    };
    for (int i = 0; i < 5000 && !sweeping(); ++i) {
        Step();
        if (game.GetNextState() != PINOCHLE_STATE_NONE || game.currentPlayer != 0 || game.meldBoxMode != 0 ||
            hooks.IsAsking() || Room().HasActiveScript() || game.GetPlayer(0)->cardPlayed)
            continue;
        PinochleHand& hand = *game.GetPlayer(0)->hand;
        for (int c = 0; c < hand.Size(); ++c) {
            int reason = 0;
            if (game.IsCardActive(hand.CardAt(c)) && game.MayPlay(hand.CardAt(c), &reason)) {
                game.ClickCard(hand.CardAt(c));
                break;
            }
        }
    }
    ASSERT_TRUE(RunUntil(sweeping));
    PinochleCard* cards[2] = {game.GetPlayer(0)->cardPlayed, game.GetPlayer(1)->cardPlayed};
    ASSERT_TRUE(
        RunUntil([&] { return OpenTable()->GetDisplay().FindCardView(cards[0])->GetMotion() != nullptr; }));
    // The flow waits for the sweep, then the trick leaves the table.
    EXPECT_EQ(game.trickNumber, 1);
    ASSERT_TRUE(RunUntil([&] { return game.trickNumber == 2; }));
    for (PinochleCard* card : cards) EXPECT_FALSE(card->place.shown);
}

// Saved at South's first turn, restored through the shell while a trick is swept: no card keeps
// its flight, each shows its own face at its place and height, South's hand whole.
TEST_F(PinochleAnimationTest, ARestoreWhileATrickIsSweptShowsEveryCardAtItsPlace) {
    Start(PGT_TWOHANDPINOCHLE);
    PinochleGame& game = OpenTable()->GetGame();
    PinochleRoomHooks& hooks = Room().GetHooks();
    PinochleDisplay& display = OpenTable()->GetDisplay();
    const auto southToPlay = [&] {
        return game.GetNextState() == PINOCHLE_STATE_NONE && game.currentPlayer == 0 &&
               game.meldBoxMode == 0 && !hooks.IsAsking() && !Room().HasActiveScript() &&
               !game.GetPlayer(0)->cardPlayed;
    };
    ASSERT_TRUE(RunUntil(southToPlay));
    dravo_test::SaveDialogStandIn source("Pinochle");
    GetGameSaver()->SetSource(&source);
    ASSERT_TRUE(m_shell->GetPlayer(0)->Save());
    ASSERT_TRUE(GetGameSaver()->FindFreeFileName(source.m_path));
    ASSERT_TRUE(GetGameSaver()->Write(false));
    int flying = 0;
    for (int i = 0; i < 5000 && flying == 0; ++i) {
        if (southToPlay()) {
            PinochleHand& hand = *game.GetPlayer(0)->hand;
            for (int c = 0; c < hand.Size(); ++c) {
                int reason = 0;
                if (game.IsCardActive(hand.CardAt(c)) && game.MayPlay(hand.CardAt(c), &reason)) {
                    game.ClickCard(hand.CardAt(c));
                    break;
                }
            }
        }
        Step();
        int shown = 0;
        CountViews(&shown, &flying);
    }
    ASSERT_GT(flying, 0) << "no card flew";
    EXPECT_TRUE(GetGameSaver()->RestoreSelected());
    GetGameSaver()->SetSource(nullptr);
    Step();
    int checked = 0;
    for (int i = 0; i < game.GetDeckSize(); ++i) {
        PinochleCardView* view = display.GetCardView(i);
        ASSERT_NE(view, nullptr);
        PinochleCard* card = view->GetCard();
        ASSERT_EQ(card, game.deck->CardAt(i));
        EXPECT_EQ(view->GetMotion(), nullptr) << i;
        EXPECT_EQ(view->IsVisible(), card->place.shown) << i;
        if (!card->place.shown) continue;
        EXPECT_EQ(view->GetX(), card->place.x) << i;
        EXPECT_EQ(view->GetY(), card->place.y) << i;
        EXPECT_EQ(view->GetPriority(), card->place.priority) << i;
        EXPECT_EQ(view->m_nCard, card->GetCode()) << i;
        EXPECT_EQ(view->m_bFaceDown, !card->faceUp) << i;
        ++checked;
    }
    EXPECT_GE(checked, game.GetPlayer(0)->hand->Size());
    for (int c = 0; c < game.GetPlayer(0)->hand->Size(); ++c)
        EXPECT_TRUE(display.FindCardView(game.GetPlayer(0)->hand->CardAt(c))->IsVisible()) << c;
}

}  // namespace pinochleanimation_tests
