// SpaceFlight in the real SDL window on an X server with xdotool: chosen on the main menu's
// wheel, then a whole hand with two players and one with four played by Sam's clicks (a first
// click raises a card, a second plays it), saved and restored on the way, each team's status by
// its own board, to the standings; then the table full screen on a screen of its own size.
// Screenshots in the build folder: spaceflight_*_xvfb.tga. Skips where xvfb-run, xwd or xdotool
// is missing.
//
// The refused plays and the Fire! call ask in the window's own message boxes, which the clicks
// from outside cannot answer while the flow waits inside them (they are covered headless): Sam
// plays only cards that ask nothing, and a card of his that would ask is swapped with one of the
// draw pile that does not, so the 106 cards stay whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Card/spaceflight/spaceflightcarddisplay.h"
#include "Card/spaceflight/spaceflightdisplay.h"
#include "Card/spaceflight/spaceflightgamedata.h"
#include "Card/spaceflight/spaceflightroom.h"
#include "Card/spaceflight/spaceflightstandingsdialog.h"
#include "Card/spaceflight/spaceflightstate.h"
#include "Card/spaceflight/spaceflighttable.h"
#include "kivlib/kivtext.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "tests/support/program/cardtablewindow.h"
#include "tests/support/xvfb.h"

namespace spaceflight_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_SPACEFLIGHT_XVFB_CHILD";

SpaceFlightTable& Table() {
    return *FindOpenSpaceFlightTable();
}

// Whether Sam's card plays without a question; a safety first, as soon as he holds one.
bool PlaysQuietly(const SpaceFlightState& state, CardCode card) {
    const int team = 0, other = 1;
    switch (GetSuit(card)) {
        case SAFETY_CARD:
            return true;
        case REMEDY_CARD:
            return state.IsRemedyNeeded(team, card);
        case HAZARD_CARD:
            // A computer holding the safety calls Fire! without asking.
            return !state.IsProtected(other, GetRank(card));
        case DISTANCE_CARD: {
            const int value = SpaceFlightState::GetDistanceValue(card);
            return state.AreEnginesOnline(team) && state.GetLightYears(team) + value <= SPACE_FLIGHT_TRIP &&
                   (!state.IsBlocked(team, HAZARD_WARP_DRIVE_DOWN) || value <= 50);
        }
        default:
            return false;
    }
}

class SpaceFlightXvfb : public CardTableWindowTest {
protected:
    void Open(bool fullScreen, int players) {
        EnterFromWheel(fullScreen, 2031, SPACE_FLIGHT_ROOM_ID,
                       fullScreen ? nullptr : "spaceflight_wheel_xvfb.tga", [players](Player& human) {
                           human.GetGameSettings()->m_anGamePlayers[SPACE_FLIGHT_GAME_NUMBER] =
                               static_cast<int8_t>(players);
                       });
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Run([] { return FindOpenSpaceFlightTable() != nullptr; }, 20000));
    }
    static bool SamChooses() {
        SpaceFlightTable* table = FindOpenSpaceFlightTable();
        if (!table) return false;
        SpaceFlightRoom& room = table->GetRoom();
        const SpaceFlightState& state = table->GetState();
        return state.GetPhase() == PHASE_CHOOSE && state.GetCurrentPlayer() == 0 &&
               state.CountCardsInHand(0) > 0 && !room.HasActiveScript() && room.GetScript() &&
               room.GetScript()->GetTimer() == 0;
    }
    static bool StandingsUp() {
        SpaceFlightTable* table = FindOpenSpaceFlightTable();
        return table && table->GetDisplay().GetStandingsDialog()->IsShown();
    }
    // Sam's card that asks nothing, a safety first; -1 when none.
    static int QuietSlot() {
        const SpaceFlightState& state = Table().GetState();
        int found = -1;
        for (int slot = 0; slot < state.CountCardsInHand(0); slot++) {
            const CardCode card = state.GetHandCard(0, slot);
            if (!PlaysQuietly(state, card)) continue;
            if (GetSuit(card) == SAFETY_CARD) return slot;
            if (found < 0) found = slot;
        }
        return found;
    }
    // Sam's hand keeps no second safety (a hazard on his team would put Fire! to him) and holds
    // a card that asks nothing: what does not fit changes place with a card of the draw pile.
    void KeepSamQuiet() {
        SpaceFlightState& state = Table().GetState();
        SpaceFlightRecord& record = state.Record();
        CardCode* hand = record.m_aPlayers[0].m_aHand;
        const int pile = state.CountDrawPile();
        auto swapWith = [&](int slot, auto fits) {
            for (int i = 0; i < pile; i++)
                if (fits(record.m_aDrawPile[i])) {
                    std::swap(hand[slot], record.m_aDrawPile[i]);
                    return true;
                }
            return false;
        };
        const int quiet = QuietSlot();
        for (int slot = 0; slot < state.CountCardsInHand(0); slot++)
            if (slot != quiet && GetSuit(hand[slot]) == SAFETY_CARD)
                swapWith(slot, [](CardCode card) { return GetSuit(card) == DISTANCE_CARD; });
        if (QuietSlot() < 0)
            swapWith(
                0, [&](CardCode card) { return GetSuit(card) != SAFETY_CARD && PlaysQuietly(state, card); });
        Table().GetDisplay().Refresh();
    }
    void ClickCard(SpaceFlightCardDisplay* card) {
        ASSERT_NE(card, nullptr);
        ClickAt(card->GetX() + 25, card->GetY() + 40, 1);
    }
    // Sam's turn: the card clicked once (it rises), then again (it is played).
    void PlaySam(bool shot) {
        KeepSamQuiet();
        const int slot = QuietSlot();
        ASSERT_GE(slot, 0) << "no card of Sam's plays without a question";
        SpaceFlightState& state = Table().GetState();
        ClickCard(Table().GetDisplay().GetPlayer(0)->GetCard(slot));
        ASSERT_TRUE(Run([&] { return state.GetSelectedSlot() == slot; }, 20000));
        if (shot) {
            RunUntilQuiet(*m_shell, 100);
            Screenshot("spaceflight_selected_xvfb.tga");
        }
        const int turns = state.GetTurnCount();
        ClickCard(Table().GetDisplay().GetPlayer(0)->GetCard(slot));
        ASSERT_TRUE(
            Run([&] { return state.GetTurnCount() != turns || state.GetPhase() == PHASE_HAND_OVER; }, 5000));
    }
    // Sam's turns until the hand's standings show; saved and restored once on the way.
    void PlayHand(const char* prefix) {
        ASSERT_TRUE(Run([] { return SamChooses(); }, 30000));
        Screenshot((std::string(prefix) + "_start_xvfb.tga").c_str());
        bool restored = false, engines = false;
        std::vector<uint8_t> saved(SPACE_FLIGHT_RECORD_SIZE);
        for (int turns = 0; turns < 200 && !StandingsUp(); turns++) {
            ASSERT_TRUE(Run([] { return SamChooses() || StandingsUp(); }, 60000)) << "turn " << turns;
            if (StandingsUp()) break;
            // The first turn with one ship's engines online and the other's not: each team's
            // status shows beside its own board.
            SpaceFlightState& state = Table().GetState();
            if (!engines && state.AreEnginesOnline(0) != state.AreEnginesOnline(1)) {
                for (int team = 0; team < SPACE_FLIGHT_NUM_TEAMS; team++)
                    EXPECT_STREQ(Table().GetDisplay().GetEnginesText(team)->GetText(),
                                 GetString(state.AreEnginesOnline(team) ? "SID_SPACE_FLIGHT_ENGINES_ONLINE"
                                                                        : "SID_SPACE_FLIGHT_ENGINES_OFFLINE"))
                        << team;
                RunUntilQuiet(*m_shell, 100);
                Screenshot((std::string(prefix) + "_engines_xvfb.tga").c_str());
                engines = true;
            }
            if (!restored && turns == 3) {
                Table().GetRoom().SaveState(saved.data());
                PlaySam(false);
                if (HasFatalFailure()) return;
                Table().GetRoom().RestoreState(saved.data());
                ASSERT_TRUE(Run([] { return SamChooses(); }, 30000));
                std::vector<uint8_t> again(SPACE_FLIGHT_RECORD_SIZE);
                Table().GetRoom().SaveState(again.data());
                EXPECT_EQ(again, saved);
                restored = true;
            }
            PlaySam(turns == 0 && std::string(prefix) == "spaceflight_two");
            if (HasFatalFailure()) return;
        }
        ASSERT_TRUE(Run([] { return StandingsUp(); }, 60000));
        EXPECT_TRUE(restored);
        EXPECT_TRUE(engines);
        RunUntilQuiet(*m_shell, 200);
        Screenshot((std::string(prefix) + "_standings_xvfb.tga").c_str());
        const int round = Table().GetState().GetRoundNumber();
        ClickButton(Table().GetDisplay().GetStandingsDialog()->GetButton(SPACE_FLIGHT_STANDINGS_OK));
        ASSERT_TRUE(
            Run([&] { return !StandingsUp() && Table().GetState().GetPhase() == PHASE_CHOOSE; }, 60000));
        EXPECT_EQ(Table().GetState().GetRoundNumber(), round) << "the next hand is dealt";
    }
};

TEST_F(SpaceFlightXvfb, AHandWithTwoPlayersAndOneWithFourByClicks) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    Open(false, 2);
    ASSERT_EQ(Table().GetState().GetNumPlayers(), 2);
    PlayHand("spaceflight_two");
    if (HasFatalFailure()) return;
    // Four seats from the main menu again.
    m_shell->GoToRoom(1000, false);
    ASSERT_TRUE(Run([] { return FindOpenSpaceFlightTable() == nullptr; }, 20000));
    m_shell->GetCurrentPlayer()->GetGameSettings()->m_anGamePlayers[SPACE_FLIGHT_GAME_NUMBER] = 4;
    ASSERT_TRUE(m_shell->GoToGame(SPACE_FLIGHT_GAME_NUMBER, -1, false));
    ASSERT_TRUE(Run([] { return FindOpenSpaceFlightTable() != nullptr; }, 20000));
    ASSERT_EQ(Table().GetState().GetNumPlayers(), 4);
    PlayHand("spaceflight_four");
}

// On a screen of the table's size the room runs full screen.
TEST_F(SpaceFlightXvfb, TheTableFullScreen) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"}, "800x600");
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    m_nScreenWidth = 800;
    m_nScreenHeight = 600;
    Open(true, 4);
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    ASSERT_TRUE(Run([] { return SamChooses(); }, 30000));
    PlaySam(false);
    ASSERT_TRUE(Run([] { return SamChooses() || StandingsUp(); }, 30000));
    Screenshot("spaceflight_fullscreen_xvfb.tga");
}

}  // namespace spaceflight_xvfb_tests
