// The Bridge room on the headless platform with the built archives, driven frame by frame with
// injected clicks from the main menu: the fixture of the room's tests.
#pragma once

#include <gtest/gtest.h>

#include "Card/bridge/bridgegame.h"
#include "Card/bridge/bridgeroom.h"
#include "Card/bridge/bridgestate.h"
#include "Card/bridge/bridgetable.h"
#include "Card/bridge/table/bridgeauctiondialog.h"
#include "Card/bridge/table/bridgecalldialog.h"
#include "Card/bridge/table/bridgecarddisplay.h"
#include "Card/bridge/table/bridgedisplay.h"
#include "Card/bridge/table/bridgeplayerdisplay.h"
#include "Card/bridge/table/bridgerubberscoredialog.h"
#include "Card/demoroom.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivplane.h"
#include "shell/player.h"
#include "tests/Card/testsignin.h"
#include "tests/Card/tutorial/cardgametest.h"
#include "tests/support/program/testplayer.h"

namespace bridge_test {

using dravo_test::Headless;
using plat::WindowMessage;

class BridgeRoomTest : public dravo_test::CardGameTest {
protected:
    void SetUp() override {
        dravo_test::UseTestSignIn();
        CardGameTest::SetUp();
    }
    void TearDown() override {
        if (m_shell && m_shell->IsDemoRunning()) {
            m_shell->SetDemoRunning(false);
            GetDemoState().nextStepTime = 0;
        }
        dravo_test::RemoveTestSignIn();
        CardGameTest::TearDown();
    }

    // Signs a human in at seat 0 with the pace, then starts Bridge from the main menu.
    void StartBridge(int pace) {
        ASSERT_EQ(m_shell->GetCurrentRoomNum(), SHELL_ROOM_MAIN_MENU);
        Player* human = dravo_test::SignInTestHuman(*m_shell, "Sam", "user0.log");
        human->GetGameSettings()->m_nPace = static_cast<int8_t>(pace);
        ASSERT_TRUE(m_shell->GoToGame(BRIDGE_GAME_NUMBER, -1, false));
        ASSERT_TRUE(RunUntil([] { return FindOpenBridgeTable() != nullptr; }));
    }
    // Every seat plays itself, as in the demonstration, whose driver stays on this game.
    void PlayAllSeats() {
        m_shell->SetDemoRunning(true);
        GetDemoState().nextStepTime = 1 << 30;
    }

    static BridgeTable& Table() { return *FindOpenBridgeTable(); }
    static BridgeState& State() { return Table().GetState(); }
    static BridgeDisplay& Display() { return Table().GetDisplay(); }
    static BridgeRoom& Room() { return Table().GetRoom(); }

    void RightClick(int x, int y) { Click(x, y, true); }
    void Drag(int fromX, int fromY, int toX, int toY) {
        Send(WindowMessage::MouseMove, fromX, fromY, false);
        Send(WindowMessage::MouseDown, fromX, fromY, false);
        Step();
        Send(WindowMessage::MouseMove, (fromX + toX) / 2, (fromY + toY) / 2, false);
        Step();
        Send(WindowMessage::MouseMove, toX, toY, false);
        Step();
        Send(WindowMessage::MouseUp, toX, toY, false);
        Step();
    }
    void ClickOnPlane(kivButton* button) {
        ASSERT_NE(button, nullptr);
        kivPlane* plane = button->GetPlane();
        Click(plane->GetLeft() + button->GetX() + button->GetWidth() / 2,
              plane->GetTop() + button->GetY() + button->GetHeight() / 2);
    }

    // The flow rests for South's call: the bidding box is up.
    static bool SouthMustCall() {
        BridgeState& s = State();
        return !Room().HasActiveScript() && s.GetTrickNumber() >= 1 && !s.IsAuctionOver() &&
               s.Live().activeSeat == SOUTH && !s.Live().callRemarkPending &&
               Display().GetCallDialog()->IsShown();
    }
    // The flow rests for a card of a seat South plays (South, or the dummy South declares for).
    static bool HumanMustPlay() {
        BridgeState& s = State();
        if (Room().HasActiveScript() || !s.IsAuctionOver() || s.IsTrickComplete() || s.IsHandOver())
            return false;
        const int seat = s.GetNextToPlay();
        return seat >= 0 && s.Live().activeSeat == seat && s.IsPlayedByHuman(seat) &&
               s.GetPlayerCardPlayed(seat) == EMPTY_CARD;
    }
    static CardCode FirstCard(int seat, bool legal) {
        const CardCode* hand = State().GetHand(seat);
        for (int i = 0; i < BRIDGE_NUM_TRICKS && hand[i] != EMPTY_CARD; i++) {
            bool mustFollow = false;
            if (State().IsLegalPlay(seat, hand[i], &mustFollow) == legal) return hand[i];
        }
        return EMPTY_CARD;
    }
    static BridgeCardDisplay* HandCard(int seat, CardCode card) {
        return Display().GetPlayer(seat)->FindHandCard(card);
    }
    // Clicks the card's own strip of the fan.
    void ClickCard(BridgeCardDisplay* card) { RightClick(card->GetX() + 5, card->GetY() + 40); }
};

}  // namespace bridge_test
