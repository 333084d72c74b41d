// The War room on the headless platform with the built archives, started from the shell and
// driven frame by frame; a preset deal in the settings file fixes the first cards.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Card/war/warcarddisplay.h"
#include "Card/war/wardisplay.h"
#include "Card/war/wargame.h"
#include "Card/war/wargamedata.h"
#include "Card/war/warplayacardscript.h"
#include "Card/war/warroom.h"
#include "Card/war/warstate.h"
#include "Card/war/wartable.h"
#include "kivlib/kivview.h"
#include "shell/player.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace war_test {

class WarRoomTest : public dravo_test::CardGameTest {
protected:
    CardShell* CreateShell(CardGameList games) override {
        WriteSettings("LogSoundNumbers=1\n" + m_preset);
        return new CardShell(games);
    }

    // Signs a human in at seat 0 with the pace and options, then starts War from the shell and
    // waits for south's first turn.
    void StartWar(int pace, int warsToWin, bool helicopter = true, bool animations = true) {
        m_app.GetRandom()->SetSeed(777);
        Player* human = dravo_test::SignInTestHuman(*m_shell, "Sam", "user0.log");
        human->GetGameSettings()->m_nPace = static_cast<int8_t>(pace);
        human->GetGameSettings()->m_bAnimations = animations ? 1 : 0;
        WarGameData data;
        data.Read(human->GetGameData(WAR_GAME_NUMBER), WAR_GAME_DATA_SIZE);
        data.m_nWarsToWin = warsToWin;
        data.m_bHelicopter = helicopter ? 1 : 0;
        data.Write(human->GetGameData(WAR_GAME_NUMBER), WAR_GAME_DATA_SIZE);
        ASSERT_TRUE(m_shell->GoToGame(WAR_GAME_NUMBER, -1, false));
        ASSERT_TRUE(RunUntil([] { return FindOpenWarTable() != nullptr; }));
        m_room = &FindOpenWarTable()->GetRoom();
        ASSERT_TRUE(RunUntil([this] { return SouthWaits(); }));
    }

    // The space bar as the window types it: a key press and its character.
    void TypeSpace() {
        plat::WindowMessage message;
        message.kind = plat::WindowMessage::Char;
        message.key = ' ';
        dravo_test::Headless().m_display.QueueMessage(message);
        dravo_test::Headless().m_display.PumpEvents(nullptr);
        Step();
    }

    static WarTable& Table() { return *FindOpenWarTable(); }
    WarState& State() { return Table().GetState(); }
    WarDisplay& Display() { return Table().GetDisplay(); }
    WarStockDisplay* Stock(int seat) { return Display().GetPlayer(seat)->GetStock(); }

    // Nothing moves and nothing is scheduled: the flow waits for south's card.
    bool SouthWaits() {
        return FindOpenWarTable() && !State().IsGameOver() && State().GetCurrentPlayer() == WAR_SOUTH &&
               !m_room->HasActiveScript() && m_room->GetScript() && m_room->GetScript()->GetTimer() == 0;
    }
    // The play animation running now; null when none.
    WarPlayACardScript* Animation() {
        kivScript* script = m_room && m_room->GetScript() ? m_room->GetScript()->GetScript() : nullptr;
        return dynamic_cast<WarPlayACardScript*>(script);
    }
    // Runs frames, calling `watch` after each, until south waits again.
    bool PlayOut(const std::function<void()>& watch = {}, int frames = 20000) {
        m_onFrame = watch;
        const bool done = RunUntil([this] { return SouthWaits() || State().IsGameOver(); }, frames);
        m_onFrame = nullptr;
        return done;
    }
    int Destroyed(int seat) { return State().CountDestroyedUnits(seat); }

    std::string m_preset;
    WarRoom* m_room = nullptr;
};

}  // namespace war_test
