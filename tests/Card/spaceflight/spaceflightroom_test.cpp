// The SpaceFlight room headless, started from the shell with two or four seats: the deal, a
// human's two clicks and the hover name, the play menu, saving and restoring mid-hand, three
// seats brought down to two, and the descriptor's answers.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Card/spaceflight/spaceflightcarddisplay.h"
#include "Card/spaceflight/spaceflightdisplay.h"
#include "Card/spaceflight/spaceflightgame.h"
#include "Card/spaceflight/spaceflightgamedata.h"
#include "Card/spaceflight/spaceflightpictures.h"
#include "Card/spaceflight/spaceflightroom.h"
#include "Card/spaceflight/spaceflightstandingsdialog.h"
#include "Card/spaceflight/spaceflightstate.h"
#include "Card/spaceflight/spaceflighttable.h"
#include "kivlib/kivtext.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/player.h"
#include "shell/roominterface.h"
#include "shell/settingsdialog.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace spaceflightroom_tests {

// Runs the real SpaceFlight room without a screen, from signing in through the shell to clicks at
// pointer positions. Start must come first in a test that plays: it opens the table, stores m_room
// and waits until Sam may choose. GiveFirst and GiveGo then put a wanted card in his first slot,
// ClickCard plays as a user would, and RunUntil lets the room work through its steps until a
// condition holds. Saved takes the room's block for comparison, and the last tests leave the table
// and check seats, settings and the room's descriptor.
class SpaceFlightRoomTest : public dravo_test::CardGameTest {
protected:
    // Signs Sam in with that many seats and starts SpaceFlight from the shell; waits for Sam's
    // first choice.
    void Start(int players) {
        // The fixed seed makes the shuffle repeatable and has to be set before the game starts and
        // deals.
        m_app.GetRandom()->SetSeed(1306);
        Player* human = SignIn("Sam", "user0.log");
        // The number of seats comes from the player's own settings for this game, so it is written
        // before GoToGame.
        human->GetGameSettings()->m_anGamePlayers[SPACE_FLIGHT_GAME_NUMBER] = static_cast<int8_t>(players);
        ASSERT_TRUE(m_shell->GoToGame(SPACE_FLIGHT_GAME_NUMBER, -1, false));
        ASSERT_TRUE(RunUntil([] { return FindOpenSpaceFlightTable() != nullptr; }));
        // HumanChooses reads m_room, so the pointer is stored before the wait below calls it.
        m_room = &Table().GetRoom();
        ASSERT_TRUE(RunUntil([this] { return HumanChooses(); }));
    }
    static SpaceFlightTable& Table() { return *FindOpenSpaceFlightTable(); }
    SpaceFlightState& State() { return Table().GetState(); }
    SpaceFlightDisplay& Display() { return Table().GetDisplay(); }
    // The phase alone is not enough: a running script or a pending timer means the room is still
    // busy, and a click could come too early. The open table is checked first because the later
    // calls dereference it.
    bool HumanChooses() {
        return FindOpenSpaceFlightTable() && State().GetPhase() == PHASE_CHOOSE &&
               State().GetCurrentPlayer() == 0 && !m_room->HasActiveScript() && m_room->GetScript() &&
               m_room->GetScript()->GetTimer() == 0;
    }
    SpaceFlightCardDisplay* HandCard(int slot) { return Display().GetPlayer(0)->GetCard(slot); }
    // The position is read at the moment of the click, so a card already raised by its selection
    // is still hit. A failed ASSERT ends only this helper, not the test.
    void ClickCard(SpaceFlightCardDisplay* card) {
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(card->IsVisible());
        Click(card->GetX() + 25, card->GetY() + 40);
    }
    // Sam's first card changes place with a card of his hand or the draw pile, so the 106 cards
    // stay whole.
    void GiveFirst(CardCode card) {
        SpaceFlightRecord& record = State().Record();
        CardCode* hand = record.m_aPlayers[0].m_aHand;
        for (CardCode* pile : {hand, record.m_aDrawPile})
            for (int i = 0; i < SPACE_FLIGHT_DECK_SIZE && (pile != hand || i < SPACE_FLIGHT_HAND_SIZE); i++)
                if (pile[i] == card) {
                    // A swap keeps the deck complete, where overwriting would duplicate one card
                    // and lose another. If the wanted card is already first, it is swapped with
                    // itself.
                    std::swap(pile[i], hand[0]);
                    // The displays carry their own card codes, so they are refreshed before a test
                    // hovers over or clicks the changed slot.
                    Display().Refresh();
                    return;
                }
        FAIL() << "the card is neither in Sam's hand nor on the draw pile";
    }
    // The go remedy the stopped team needs.
    void GiveGo() { GiveFirst(MakeCard(HAZARD_ENGINES_DOWN, REMEDY_CARD)); }
    std::vector<uint8_t> Saved() {
        // The block starts as zeros, so bytes that SaveState leaves alone cannot make two equal
        // states compare as different.
        std::vector<uint8_t> block(SPACE_FLIGHT_RECORD_SIZE, 0);
        m_room->SaveState(block.data());
        return block;
    }

    // Null until Start has opened the table; the fixture does not own the room.
    SpaceFlightRoom* m_room = nullptr;
};

// Six cards each, Sam's seventh drawn, the rest on the draw pile.
class SpaceFlightDealTest : public SpaceFlightRoomTest, public ::testing::WithParamInterface<int> {};

TEST_P(SpaceFlightDealTest, TwoOrFourSeatsAreDealtAndSamDrawsFirst) {
    const int players = GetParam();
    Start(players);
    EXPECT_EQ(State().GetNumPlayers(), players);
    EXPECT_EQ(State().CountCardsInHand(0), 7) << "six dealt and one drawn";
    for (int seat = 1; seat < players; seat++) EXPECT_EQ(State().CountCardsInHand(seat), 6);
    // 106 cards less 2 * 6 leave 94, less 4 * 6 leave 82, and Sam's first draw takes one more.
    EXPECT_EQ(State().CountDrawPile(), (players == 2 ? 94 : 82) - 1);
    EXPECT_EQ(State().CountCardsInPlay(), SPACE_FLIGHT_DECK_SIZE);
    // Sam's faces show; the others' hands show backs.
    EXPECT_EQ(HandCard(0)->GetCardView(), SPACE_FLIGHT_FACE_VIEW);
    EXPECT_EQ(HandCard(0)->m_nCard, State().GetHandCard(0, 0));
    EXPECT_EQ(Display().GetPlayer(1)->GetCard(0)->GetCardView(), SPACE_FLIGHT_BACK_VIEW);
    // Seat 0's hand lies in two rows: four below, three above.
    EXPECT_EQ(HandCard(6)->GetY(), HandCard(0)->GetY());
    EXPECT_EQ(HandCard(3)->GetY(), HandCard(0)->GetY() - 78);
    EXPECT_STREQ(Display().GetEnginesText(0)->GetText(), GetString("SID_SPACE_FLIGHT_ENGINES_OFFLINE"));
    EXPECT_STREQ(Display().GetLightYearsText(1)->GetText(), "0 LY");
    // Each team's status stands by its own board: nearer its own battle pile than the other's.
    const auto distance = [](kivText* text, SpaceFlightStockDisplay* pile) {
        const int dx = text->GetX() + text->GetWidth() / 2 - pile->GetX();
        const int dy = text->GetY() + text->GetHeight() / 2 - pile->GetY();
        return dx * dx + dy * dy;
    };
    for (int team = 0; team < SPACE_FLIGHT_NUM_TEAMS; team++)
        for (kivText* text : {Display().GetEnginesText(team), Display().GetWarpDriveText(team)})
            EXPECT_LT(distance(text, Display().GetBattlePile(team)),
                      distance(text, Display().GetBattlePile(1 - team)))
                << "team " << team;
    // Each plaque carries its player's name once: no second line under it.
    for (int seat = 0; seat < players; seat++) {
        Plaque* plaque = m_shell->GetPlayerCharacter(seat)->GetPlaque();
        EXPECT_STREQ(plaque->GetNameText()->GetText(), m_shell->GetPlayerName(seat)) << seat;
        EXPECT_STREQ(plaque->GetNumberText()->GetText(), "") << seat;
    }
}

// A parameterized test runs only for the values listed here. Three seats are missing because the
// room brings that number down to two, which a later test covers.
INSTANTIATE_TEST_SUITE_P(Seats, SpaceFlightDealTest, ::testing::Values(2, 4));

TEST_F(SpaceFlightRoomTest, AFirstClickRaisesTheCardAndASecondPlaysIt) {
    Start(2);
    GiveGo();
    // Taken before the pointer reaches the card, so the y - 5 below measures the rise from
    // selection and not the hover lift of 20.
    const int y = HandCard(0)->GetY();
    // From off the hand onto the card (a move to where the pointer already is moves nothing).
    MoveTo(10, 590);
    MoveTo(HandCard(0)->GetX() + 25, HandCard(0)->GetY() + 40);
    EXPECT_STREQ(Display().GetMessageText()->GetText(), GetString("SID_SPACE_FLIGHT_REMEDY_ENGINES_ONLINE"));
    EXPECT_EQ(HandCard(0)->m_nHoverLift, 20);
    ClickCard(HandCard(0));
    EXPECT_EQ(State().GetSelectedSlot(), 0);
    EXPECT_EQ(HandCard(0)->GetY(), y - 5);
    ClickCard(HandCard(0));
    ASSERT_TRUE(RunUntil([this] { return State().GetCurrentPlayer() != 0; }));
    EXPECT_TRUE(State().AreEnginesOnline(0));
    // The go remedy is now the one card on the team's battle pile, and it went there without a
    // question box.
    EXPECT_EQ(State().CountBattlePile(0), 1);
    EXPECT_TRUE(dravo_test::Headless().m_boxes.GetShown().empty());
    // Off the card, the name goes at the next redraw.
    MoveTo(20, 590);
    EXPECT_STREQ(Display().GetMessageText()->GetText(), "");
}

TEST_F(SpaceFlightRoomTest, ThePlayCardCommandIsTheSecondClick) {
    Start(2);
    GiveGo();
    // The command is sent once with no card selected to show that it does not pick a card by
    // itself.
    m_room->DoMenuCommand(SPACE_FLIGHT_MENU_PLAYCARD, SPACE_FLIGHT_MENU_BUTTON);
    EXPECT_EQ(State().GetPhase(), PHASE_CHOOSE) << "nothing selected, nothing played";
    ClickCard(HandCard(0));
    m_room->DoMenuCommand(SPACE_FLIGHT_MENU_PLAYCARD, SPACE_FLIGHT_MENU_BUTTON);
    ASSERT_TRUE(RunUntil([this] { return State().GetCurrentPlayer() != 0; }));
    EXPECT_TRUE(State().AreEnginesOnline(0));
}

TEST_F(SpaceFlightRoomTest, ARestoredBlockResumesItsPhase) {
    Start(2);
    GiveGo();
    ClickCard(HandCard(0));
    // Taken between the two clicks, so the block has to carry a selected card as well as the hands
    // and the phase.
    const std::vector<uint8_t> saved = Saved();
    ClickCard(HandCard(0));
    // Waiting for Sam's next turn lets the other seat play too, so the state has moved well past
    // the saved one before it is restored.
    ASSERT_TRUE(RunUntil([this] { return HumanChooses(); }));
    ASSERT_NE(Saved(), saved);
    m_room->RestoreState(saved.data());
    // Saving again right after the restore must give the same bytes, which covers the whole record
    // and not just the fields checked below.
    EXPECT_EQ(Saved(), saved);
    EXPECT_EQ(State().GetPhase(), PHASE_CHOOSE);
    EXPECT_EQ(State().GetSelectedSlot(), 0);
    EXPECT_EQ(HandCard(0)->m_nCard, MakeCard(HAZARD_ENGINES_DOWN, REMEDY_CARD));
    // A few idle steps show that the restored flow does not run on without a click.
    Step(3);
    EXPECT_TRUE(HumanChooses()) << "the flow waits for Sam again";
    // One click is enough, because the selection came back with the block and this counts as the
    // second click.
    ClickCard(HandCard(0));
    ASSERT_TRUE(RunUntil([this] { return State().GetCurrentPlayer() != 0; }));
    EXPECT_TRUE(State().AreEnginesOnline(0));
    // A refused block changes nothing.
    std::vector<uint8_t> bad = saved;
    bad[12] = 3;
    EXPECT_FALSE(m_room->AcceptsSavedState(bad.data(), static_cast<int>(bad.size())));
}

TEST_F(SpaceFlightRoomTest, AHandEndsWithTheStandingsAndOkDealsTheNext) {
    Start(2);
    State().Record().m_aTeams[0].m_nLightYears = 975;
    // No go remedy has been played, so the stopped status is cleared by hand; otherwise the
    // distance would be refused.
    State().Record().m_aTeams[0].m_abStatus[STATUS_STOPPED] = 0;
    // This distance card is worth 25, and 975 + 25 gives exactly the 1000 that ends the hand.
    GiveFirst(MakeCard(1, DISTANCE_CARD));
    ClickCard(HandCard(0));
    ClickCard(HandCard(0));
    SpaceFlightStandingsDialog* standings = Display().GetStandingsDialog();
    ASSERT_TRUE(RunUntil([&] { return standings->IsShown(); }));
    EXPECT_STREQ(standings->GetText(102)->GetText(), Table().GetHooks().GetPlayerName(0));
    EXPECT_TRUE(standings->GetWinnerMark()->IsVisible());
    // The round number has already gone up while the standings are still on the screen.
    EXPECT_EQ(State().GetRoundNumber(), 2);
    standings->OnButtonClicked(SPACE_FLIGHT_STANDINGS_OK);
    EXPECT_FALSE(standings->IsShown());
    // Waits for the phase alone and not for HumanChooses, because seat 1 opens the next hand.
    ASSERT_TRUE(RunUntil([this] { return State().GetPhase() == PHASE_CHOOSE; }));
    EXPECT_EQ(State().GetDealer(), 0) << "the deal passes on";
    EXPECT_EQ(State().GetCurrentPlayer(), 1);
    // The total is 2200, and it is read after the new deal, so it also shows that a team's game
    // total survives from hand to hand.
    EXPECT_EQ(State().GetGameTotal(0), 1000 + 400 + 300 + 500);
}

TEST_F(SpaceFlightRoomTest, ThreeSeatsPlayAsTwoAndTheCountIsKept) {
    Start(4);
    // Emptying a seat only changes the shell; the room acts on it when OnPlayersChanged is called
    // below.
    m_shell->GetPlayer(3)->Initialize(3, PLAYER_EMPTY);
    ASSERT_EQ(m_shell->CountOccupiedPlayers(), 3);
    m_room->OnPlayersChanged(1, -1);
    EXPECT_EQ(m_shell->CountOccupiedPlayers(), 2);
    EXPECT_EQ(m_shell->GetCurrentPlayer()->GetGameSettings()->m_anGamePlayers[SPACE_FLIGHT_GAME_NUMBER], 2)
        << "the seats taken are the player's count for the game";
    ASSERT_TRUE(RunUntil([this] { return HumanChooses(); }));
    EXPECT_EQ(State().GetNumPlayers(), 2);
    // 93 is the pile of a two-seat game after Sam's first draw (106 - 12 - 1), so the cards were
    // dealt anew for two and the four-seat deal was not carried on.
    EXPECT_EQ(State().CountDrawPile(), 93);
}

TEST_F(SpaceFlightRoomTest, ThePlayersPageRefusesThreeSeats) {
    Start(4);
    m_room->OpenSettingsDialog(4, false);
    SettingsDialog* dialog = GetSettingsDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(m_room->ValidateSettings(dialog, SETTINGS_ID_BASE));
    // The dialog is closed and opened again around the change of seats, and its count of three is
    // checked before validation, so the refusal can be put down to that number.
    m_room->CloseSettingsDialog();
    m_shell->GetPlayer(3)->Initialize(3, PLAYER_EMPTY);
    m_room->OpenSettingsDialog(4, false);
    dialog = GetSettingsDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->CountOccupiedSeats(), 3);
    // Boxes shown earlier are dropped, so the single box counted below must come from this
    // validation.
    dravo_test::Headless().m_boxes.Clear();
    EXPECT_FALSE(m_room->ValidateSettings(dialog, SETTINGS_ID_BASE));
    ASSERT_EQ(dravo_test::Headless().m_boxes.GetShown().size(), 1u);
    EXPECT_EQ(dravo_test::Headless().m_boxes.GetShown().back().text,
              GetString("SID_SPACE_FLIGHT_REQUIRES_PLAYERS"));
    m_room->CloseSettingsDialog();
}

TEST_F(SpaceFlightRoomTest, TheDescriptorsAnswers) {
    SignIn("Sam", "user0.log");
    RoomInterface* descriptor = m_shell->GetRoomInterface(SPACE_FLIGHT_GAME_NUMBER);
    ASSERT_NE(descriptor, nullptr);
    EXPECT_EQ(descriptor->GetGameRoomId(), SPACE_FLIGHT_ROOM_ID);
    EXPECT_EQ(descriptor->GetGameDataSize(), SPACE_FLIGHT_GAME_DATA_SIZE);
    EXPECT_EQ(descriptor->GetMinPlayers(), 2);
    EXPECT_EQ(descriptor->GetMaxPlayers(), 4);
    // The seven reward ids run from 289 to 295, which is why 296 is worth 0. The id 292 is the
    // fourth of them and has the name key ending in 4.
    EXPECT_EQ(descriptor->GetRewardTriggerCount(), 7);
    EXPECT_EQ(descriptor->GetRewardValue(295), 10000);
    EXPECT_EQ(descriptor->GetRewardValue(289), 80);
    EXPECT_EQ(descriptor->GetRewardValue(296), 0);
    RewardTrigger trigger;
    ASSERT_TRUE(descriptor->GetRewardTrigger(292, &trigger));
    EXPECT_STREQ(trigger.m_szNameKey, "SID_SPACE_FLIGHT_REWARDS_TRIGGERNAME4");
    PlayerCountLimits limits;
    ASSERT_TRUE(descriptor->GetPlayerCountLimits(&limits, -1));
    // One human and three computers add up to the four seats given as the maximum above.
    EXPECT_EQ(limits.m_nMaxHumans, 1);
    EXPECT_EQ(limits.m_nMaxComputers, 3);
    // Sam has only signed in here and no game was started, so nothing counts as played yet.
    EXPECT_FALSE(descriptor->HasBeenPlayed());
}

}  // namespace spaceflightroom_tests
