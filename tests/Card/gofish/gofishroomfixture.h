// The Go Fish room on the headless platform with the built archives, driven frame by frame with
// injected clicks: the human's cards, the characters, the bottle, the fish and the standings.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "Card/gofish/gofishanimations.h"
#include "Card/gofish/gofishcarddisplay.h"
#include "Card/gofish/gofishdisplay.h"
#include "Card/gofish/gofishgame.h"
#include "Card/gofish/gofishgamedata.h"
#include "Card/gofish/gofishroom.h"
#include "Card/gofish/gofishstandingsdialog.h"
#include "Card/gofish/gofishstate.h"
#include "kivlib/kivbutton.h"
#include "kivlib/platform/random.h"
#include "shell/player.h"
#include "tests/Card/gofish/opengofish.h"
#include "tests/Card/testsignin.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace gofish_test {

class GoFishRoomTest : public dravo_test::SignedInCardGameTest {
protected:
    // Signs a human in at seat 0 with the pace and skill, then starts Go Fish from the main menu
    // and waits for the deal to end.
    void StartGoFish(int pace, int skill = 1) {
        ASSERT_EQ(m_shell->GetCurrentRoomNum(), SHELL_ROOM_MAIN_MENU);
        Player* human = SignIn("Sam", "user0.log");
        human->GetGameSettings()->m_nPace = static_cast<int8_t>(pace);
        human->GetGameSettings()->m_bSpeech = 0;
        GoFishGameData data;
        data.m_nSkill = skill;
        data.Write(human->GetGameData(GOFISH_GAME_NUMBER), GOFISH_GAME_DATA_SIZE);
        ASSERT_TRUE(m_shell->GoToGame(GOFISH_GAME_NUMBER, -1, false));
        ASSERT_TRUE(RunUntil([] { return FindOpenGoFishTable() != nullptr; }));
    }
    bool Dealt() { return OpenGoFishState()->GetGoFishGameStage() >= GOFISH_GS_CHECKING_BOOKS; }
    bool HumanMustChoose() {
        const GoFishState& s = *OpenGoFishState();
        return s.GetGoFishGameStage() == GOFISH_GS_ASKING_FOR_CARDS && s.IsCurrentPlayerHuman() &&
               !OpenGoFishGame()->IsBusy() && !OpenGoFishRoom()->HasActiveScript() && !s.IsOpeningRound();
    }
    bool HumanMustSayGoFish() {
        return OpenGoFishState()->GetGoFishGameStage() == GOFISH_GS_WAITING_FOR_GO_FISH &&
               !OpenGoFishGame()->IsBusy() && OpenGoFishDisplay()->GetPlayer(0)->GetBottle()->IsBlinking();
    }
    GoFishAskForCardsScript* AskScript() {
        return dynamic_cast<GoFishAskForCardsScript*>(OpenGoFishRoom()->GetScript()->GetScript());
    }
    // Clicks the visible strip of a card.
    void ClickCard(GoFishCardDisplay* card) {
        ASSERT_NE(card, nullptr);
        Click(card->GetX() + 8, card->GetY() + 30);
    }
    void ClickCenter(kivFeature* feature, bool right = false) {
        ASSERT_NE(feature, nullptr);
        const Rect& r = feature->GetRect();
        Click((r.left + r.right) / 2, (r.top + r.bottom) / 2, right);
    }
    void ClickSeat(int seat) { ClickCenter(OpenGoFishDisplay()->GetPlayer(seat)->GetChooser()); }
    GoFishCardDisplay* SouthCard(int i) { return OpenGoFishDisplay()->GetPlayer(0)->GetHandCard(i); }
    // A seat other than South that holds cards; -1 for none.
    int SeatWithCards(int nth = 0) {
        for (int seat = 1; seat < GOFISH_NUM_PLAYERS; seat++)
            if (OpenGoFishState()->GetPlayerHandSize(seat) > 0 && nth-- == 0) return seat;
        return -1;
    }
    int CatchableFish() {
        for (int f = 0; f < GOFISH_POND_FISH; f++) {
            GoFishFish* fish = OpenGoFishDisplay()->GetFish(f);
            const Rect& r = fish->GetRect();
            if (fish->IsCatchable() && fish->IsVisible() && r.left > 10 && r.right < 790) return f;
        }
        return -1;
    }
    GoFishGameData Statistics() {
        GoFishGameData data;
        data.Read(m_shell->GetPlayer(0)->GetGameData(GOFISH_GAME_NUMBER), GOFISH_GAME_DATA_SIZE);
        return data;
    }
    // One move of the human when one is due (a request, "Go Fish", a fish, the standings' OK);
    // false when nothing was due.
    bool PlayHuman(bool clickFish) {
        GoFishStandingsDialog* standings = OpenGoFishDisplay()->GetStandings();
        if (standings->IsShown()) {
            ClickButton(standings->GetOkButton());
            m_nStandings++;
            return true;
        }
        if (HumanMustSayGoFish()) {
            ClickCenter(OpenGoFishDisplay()->GetPlayer(0)->GetBottle());
            return true;
        }
        if (clickFish && OpenGoFishState()->GetGoFishGameStage() == GOFISH_GS_GO_FISH &&
            OpenGoFishState()->IsCurrentPlayerHuman()) {
            const int f = CatchableFish();
            if (f >= 0) {
                ClickCenter(OpenGoFishDisplay()->GetFish(f));
                return true;
            }
        }
        if (!HumanMustChoose()) return false;
        const int size = OpenGoFishState()->GetPlayerHandSize(0);
        int n = 0;
        while (SeatWithCards(n) >= 0) n++;
        if (size == 0 || n == 0) return false;
        const int seat = SeatWithCards(RandomInt(n));
        if (RandomInt(2)) {
            ClickCard(SouthCard(RandomInt(size)));
            ClickSeat(seat);
        } else {
            ClickSeat(seat);
            ClickCard(SouthCard(RandomInt(size)));
        }
        return true;
    }

    // Where the flow stands, for failure messages.
    std::string Where() {
        kivScript* child = OpenGoFishRoom()->GetScript()->GetScript();
        return "stage " + std::to_string(OpenGoFishState()->GetGoFishGameStage()) + " current " +
               std::to_string(OpenGoFishState()->GetCurrentPlayer()) + " busy " +
               std::to_string(OpenGoFishGame()->IsBusy()) + " child " +
               (child ? typeid(*child).name() + std::string(" state ") + std::to_string(child->GetState())
                      : "none") +
               " room next " + std::to_string(OpenGoFishRoom()->GetScript()->GetNextState()) + " timer " +
               std::to_string(OpenGoFishRoom()->GetScript()->GetTimer());
    }

    int m_nStandings = 0;
};

}  // namespace gofish_test
