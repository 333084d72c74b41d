// The Crazy Eights room on the headless platform with the built archives, driven frame by frame
// with injected clicks: the fixture of the room's tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Card/crazyeights/crazyeightscarddisplay.h"
#include "Card/crazyeights/crazyeightsdisplay.h"
#include "Card/crazyeights/crazyeightsgamedata.h"
#include "Card/crazyeights/crazyeightsroom.h"
#include "Card/crazyeights/crazyeightsstate.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivshell.h"
#include "tests/Card/crazyeights/crazytesttable.h"
#include "tests/Card/testsignin.h"
#include "tests/Card/tutorial/cardgametest.h"
#include "tests/support/program/opencrazy.h"
#include "tests/support/program/testplayer.h"

namespace crazy_test {

using dravo_test::Headless;

struct RoomOptions {
    int pace = 0;
    int players = 4;
    int humans = 1;
    CrazyGameData options;
};

class CrazyRoomTest : public dravo_test::SignedInCardGameTest {
protected:
    void SetUp() override {
        SignedInCardGameTest::SetUp();
        g_bLogSoundNumbers = true;
    }
    void TearDown() override {
        g_bLogSoundNumbers = false;
        SignedInCardGameTest::TearDown();
    }

    // Signs the humans in (seat 0 "Sam", then "Tess", ...), then starts Crazy Eights from the main
    // menu; returns once the room is built.
    void StartCrazy(const RoomOptions& room) {
        ASSERT_EQ(m_shell->GetCurrentRoomNum(), SHELL_ROOM_MAIN_MENU);
        Player* human = dravo_test::SignInTestHuman(*m_shell, "Sam");
        human->GetGameSettings()->m_nPace = static_cast<int8_t>(room.pace);
        human->m_settings.m_anGamePlayers[CRAZY_GAME_NUMBER] = static_cast<int8_t>(room.players);
        ASSERT_TRUE(room.options.Write(human->GetGameData(CRAZY_GAME_NUMBER), CRAZY_GAME_DATA_SIZE));
        static const char* const names[] = {"Tess", "Uma", "Vic"};
        for (int seat = 1; seat < room.humans; seat++) {
            Player* other = m_shell->GetPlayer(seat);
            other->Initialize(seat, PLAYER_HUMAN);
            std::snprintf(other->m_settings.m_szName, sizeof other->m_settings.m_szName, "%s",
                          names[seat - 1]);
            dravo_test::TurnOffGettingStarted(other);
        }
        ASSERT_TRUE(m_shell->GoToGame(CRAZY_GAME_NUMBER, -1, false));
        ASSERT_TRUE(RunUntil([] { return FindOpenCrazyTable() != nullptr; }));
    }

    CrazyState& State() { return *OpenCrazyState(); }
    CrazyPlayerDisplay* Seat(int seat) { return OpenCrazyDisplay()->GetPlayer(seat); }
    bool Idle() { return !OpenCrazyRoom()->HasActiveScript(); }
    // The human at the current seat may click a card or the draw pile now.
    bool HumanToMove(int seat = 0) {
        return State().GetCurrentPlayer() == seat && Seat(seat)->GetCard(0)->IsSelectable();
    }
    bool SuitOwed() {
        return Idle() && State().GetChosenSuit() == ANY_SUIT &&
               OpenCrazyDisplay()->GetSuitButton(0)->IsVisible();
    }
    // Steps until the human at seat 0 may move; false when the flow never asks.
    bool RunToHumanTurn(int frames = 40000) {
        return RunUntil([&] { return HumanToMove(); }, frames);
    }

    CardCode FirstCard(int seat, bool legal) {
        const CardCode* hand = State().GetHand(seat);
        for (int i = 0; i < CRAZY_PILE_SIZE && hand[i] != EMPTY_CARD; i++)
            if (State().IsLegalPlay(hand[i]) == legal) return hand[i];
        return EMPTY_CARD;
    }
    // A click on the card's own corner of the fan, which no card of a second row covers.
    void ClickCard(CrazyClickableCardDisplay* card) {
        ASSERT_NE(card, nullptr);
        Click(card->GetX() + 5, card->GetY() + 10, true);
    }
    void Drag(int fromX, int fromY, int toX, int toY) {
        Send(plat::WindowMessage::MouseMove, fromX, fromY, false);
        Send(plat::WindowMessage::MouseDown, fromX, fromY, false);
        Step();
        Send(plat::WindowMessage::MouseMove, toX, toY, false);
        Step();
        Send(plat::WindowMessage::MouseUp, toX, toY, false);
        Step();
    }
    void TypeChar(char c) {
        plat::WindowMessage message;
        message.kind = plat::WindowMessage::Char;
        message.key = static_cast<unsigned char>(c);
        Headless().m_display.QueueMessage(message);
        Headless().m_display.PumpEvents(nullptr);
        Step();
    }
    // A suit button's middle: its cel's offset sets it beside the discard pile.
    void ClickSuitButton(int i) {
        kivButton* button = OpenCrazyDisplay()->GetSuitButton(i);
        Click(button->GetX() + button->GetCelOffsetX() + button->GetWidth() / 2,
              button->GetY() + button->GetCelOffsetY() + button->GetHeight() / 2);
    }
    void ClickDrawPile() {
        CardDisplay* top = OpenCrazyDisplay()->GetDrawPile()->GetTopCardDisplay();
        Click(top->GetX() + 30, top->GetY() + 40, false);
    }

    // Puts the card where `slot` is and what was there where the card was, so the pack stays
    // whole.
    void Swap(CardCode card, CardCode* slot) {
        CrazyStateBlock& b = State().Live();
        auto swapIn = [&](CardCode* at) {
            if (*at != card) return false;
            *at = *slot;
            *slot = card;
            return true;
        };
        for (int i = 0; i <= b.m_nDrawTop; i++)
            if (swapIn(&b.m_aDrawPile[i])) return;
        for (int i = 0; i <= b.m_nDiscardTop; i++)
            if (swapIn(&b.m_aDiscardPile[i])) return;
        for (CrazySeatRecord& seat : b.m_aSeats)
            for (CardCode& at : seat.m_aHand)
                if (swapIn(&at)) return;
    }
    void SetUpcard(CardCode card) {
        Swap(card, &State().Live().m_aDiscardPile[State().Live().m_nDiscardTop]);
        State().Live().m_nChosenSuit = -1;
    }
    // Seat 0 holds these cards first (the rest of its hand stays).
    void GiveSeat0(std::initializer_list<CardCode> cards) {
        int i = 0;
        for (CardCode card : cards) Swap(card, &State().GetHand(0)[i++]);
        OpenCrazyDisplay()->Refresh(false);
    }
    // Seat 0 holds the king of diamonds alone, playable on the five of diamonds turned up: its
    // last card.
    void LeaveSeat0TheLastKing() {
        SetUpcard(CardOf("5D"));
        CrazyStateBlock& b = State().Live();
        for (CardCode& card : b.m_aSeats[0].m_aHand) {
            if (card == EMPTY_CARD) continue;
            b.m_aDrawPile[++b.m_nDrawTop] = card;
            card = EMPTY_CARD;
        }
        Swap(CardOf("KD"), &b.m_aSeats[0].m_aHand[0]);
        OpenCrazyDisplay()->Refresh(false);
    }
    int SoundsLogged(int sound) { return CountInLog("resourceID = " + std::to_string(sound) + ","); }
    size_t BoxesShown() { return Headless().m_boxes.GetShown().size(); }
};

}  // namespace crazy_test
