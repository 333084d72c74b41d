// The Hearts room on the headless platform with the built archives, driven frame by frame with
// injected clicks: the fixture of the room's tests.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "Card/cardshell.h"
#include "Card/hearts/heartscarddisplay.h"
#include "Card/hearts/heartsdisplay.h"
#include "Card/hearts/heartsgamedata.h"
#include "Card/hearts/heartspassdisplay.h"
#include "Card/hearts/heartsroom.h"
#include "Card/hearts/heartsstate.h"
#include "app/cardgames.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivplane.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/syswindow.h"
#include "kivlib/platform/window.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "tests/Card/testsignin.h"
#include "tests/Card/tutorial/cardgametest.h"
#include "tests/support/program/openhearts.h"
#include "tests/support/program/testplayer.h"

namespace hearts_test {

using dravo_test::Headless;
using plat::WindowMessage;

// Gives the tests questions about the game (must South pass, must South play, which card is legal)
// and actions that travel as mouse input through the window, the way a player's would. StartHearts
// has to come first, because the other game helpers dereference the open room, its state and its
// display without checking them.
class HeartsRoomTest : public dravo_test::SignedInCardGameTest {
protected:
    // Signs a human in at seat 0 with the pace, then starts Hearts from the main menu.
    void StartHearts(int pace) {
        ASSERT_EQ(m_shell->GetCurrentRoomNum(), SHELL_ROOM_MAIN_MENU);
        Player* human = dravo_test::SignInTestHuman(*m_shell, "Sam");
        // Set before the game is entered, so the room already finds this pace in the settings when
        // it opens.
        human->GetGameSettings()->m_nPace = static_cast<int8_t>(pace);
        ASSERT_TRUE(m_shell->GoToGame(0, -1, false));
        // GoToGame returning true does not mean that the room is there yet. Frames are run until
        // both the room and its state exist, since the helpers below need both.
        ASSERT_TRUE(RunUntil([] { return OpenHeartsRoom() != nullptr && OpenHeartsState() != nullptr; }));
    }

    // A right click: the card's click.
    void RightClick(int x, int y) { Click(x, y, true); }
    void LeftClick(int x, int y) { Click(x, y, false); }
    // A button on any plane, clicked in its middle.
    void ClickButton(kivButton* button) {
        // A button's position is relative to its plane, while clicks use window coordinates. With
        // a plane at 100 and a button at 20 that is 60 wide, the click lands at 100 + 20 + 30 =
        // 150.
        kivPlane* plane = button->GetPlane();
        LeftClick(plane->GetLeft() + button->GetX() + button->GetWidth() / 2,
                  plane->GetTop() + button->GetY() + button->GetHeight() / 2);
    }
    void Drag(int fromX, int fromY, int toX, int toY) {
        // The pointer is moved to the start before the press. Frames run after the press and after
        // the move, so the room sees the card picked up and carried before the release arrives.
        Send(WindowMessage::MouseMove, fromX, fromY, false);
        Send(WindowMessage::MouseDown, fromX, fromY, false);
        Step();
        Send(WindowMessage::MouseMove, toX, toY, false);
        Step();
        Send(WindowMessage::MouseUp, toX, toY, false);
        Step();
    }
    // South's hand display that shows the card.
    HeartsCardDisplay* SouthCard(CardCode card) {
        return OpenHeartsDisplay()->GetPlayer(HEARTS_SOUTH)->FindHandCard(card);
    }
    // Clicks the card's own strip of the fan.
    void ClickCard(HeartsCardDisplay* card) { RightClick(card->GetX() + 5, card->GetY() + 40); }

    // The state can name South as the passing player before the table is ready for input, so the
    // running script must have ended and the panel's OK button must be visible too.
    bool SouthMustPass() {
        return OpenHeartsState()->GetPlayerToPass() == HEARTS_SOUTH && !OpenHeartsRoom()->HasActiveScript() &&
               OpenHeartsDisplay()->GetPassDisplay()->GetOkButton()->IsVisible();
    }
    bool SouthMustPlay() {
        const HeartsState& s = *OpenHeartsState();
        // No passing player (-1) counts only once the pass phase has been started. The check on
        // the card played keeps South from being asked again after it has already played to the
        // trick.
        return s.GetPlayerToPass() == -1 && s.Live().m_bPassStarted && s.GetPlayerToPlay() == HEARTS_SOUTH &&
               s.GetTrickNumber() >= 1 && s.GetTrickNumber() <= 13 && !OpenHeartsRoom()->HasActiveScript() &&
               s.Live().m_aPlayers[HEARTS_SOUTH].m_nCardPlayed == EMPTY_CARD;
    }
    CardCode FirstCard(bool legal, int* reason = nullptr) {
        const CardCode* hand = OpenHeartsState()->GetHand(HEARTS_SOUTH);
        // The hand is filled from the front, so the first empty slot ends the search. When no card
        // matches, EMPTY_CARD is returned and the caller's reason is left as it was.
        for (int i = 0; i < HEARTS_HAND_SIZE && hand[i] != EMPTY_CARD; i++) {
            int why = 0;
            if (OpenHeartsState()->IsLegalPlay(HEARTS_SOUTH, hand[i], &why) == legal) {
                if (reason) *reason = why;
                return hand[i];
            }
        }
        return EMPTY_CARD;
    }
    // Chooses three cards one by one; the OK button is enabled only with the third.
    void PassThreeCards() {
        kivButton* ok = OpenHeartsDisplay()->GetPassDisplay()->GetOkButton();
        for (int chosen = 0; chosen < 3; chosen++) {
            EXPECT_FALSE(ok->IsEnabled()) << chosen << " cards chosen";
            // Slot 0 gives a new card each time, because a chosen card leaves the hand and the
            // others move up. Each card is confirmed as selected before the next is clicked.
            const CardCode card = OpenHeartsState()->GetHand(HEARTS_SOUTH)[0];
            ClickCard(SouthCard(card));
            Step();
            EXPECT_TRUE(OpenHeartsState()->IsPassCardSelected(HEARTS_SOUTH, card));
        }
        EXPECT_TRUE(ok->IsEnabled());
        ClickButton(ok);
    }
    void PlayLegalCard() {
        const CardCode card = FirstCard(true);
        // The message prints the trick, the leader and the player to play, because having no legal
        // card means the turn was misjudged and these values show where.
        ASSERT_NE(card, EMPTY_CARD) << "trick " << OpenHeartsState()->GetTrickNumber() << " leader "
                                    << OpenHeartsState()->GetLeader() << " hand[0] "
                                    << OpenHeartsState()->GetHand(HEARTS_SOUTH)[0] << " toplay "
                                    << OpenHeartsState()->GetPlayerToPlay();
        HeartsCardDisplay* display = SouthCard(card);
        ASSERT_NE(display, nullptr);
        ClickCard(display);
    }
    HeartsGameData Statistics() {
        HeartsGameData data;
        // Decoded from the stored data of seat 0 at each call, so the result is a snapshot; a test
        // has to call again to see a later change.
        data.Read(m_shell->GetPlayer(0)->GetGameData(0), HEARTS_GAME_DATA_SIZE);
        return data;
    }
};

}  // namespace hearts_test
