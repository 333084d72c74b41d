// The SpaceFlight turn flow and computer player on a stand-in room: the play table with its
// questions, Fire!, the end of a hand at 1000, a seat with no card, the game's end with its
// statistics, and the computer player's choices.
#include <gtest/gtest.h>

#include "kivlib/platform/platform.h"
#include "tests/Card/spaceflight/spaceflighttesthost.h"

namespace spaceflightgame_tests {

using namespace space_flight_test;

// Steps the turn flow by hand on a table whose host records question boxes, draws, deals, rewards
// and standings instead of showing them. A test writes hands, statuses and the phase straight into
// the state, then clicks with SelectCard, plays with PlaySlot or moves on with Advance, and reads
// the state and the host's lists. The usual path is choose, play, then the next seat's draw; a
// finished hand goes through hand over, restart and deal. The SpaceFlightAI tests ask the computer
// player directly or let Advance drive it.
TEST(SpaceFlightFlow, AFirstClickSelectsAndASecondPlays) {
    SpaceFlightTestTable table;
    // Distance is refused while the engines are off, so the team is set moving before the play.
    table.SetMoving(0);
    table.GiveHand(0, {Distance(1), Distance(2)});
    table.state.SetPhase(PHASE_CHOOSE);
    table.game.SelectCard(1);
    EXPECT_EQ(table.state.GetSelectedSlot(), 1);
    EXPECT_EQ(table.state.GetPhase(), PHASE_CHOOSE);
    table.game.SelectCard(0);
    EXPECT_EQ(table.state.GetSelectedSlot(), 0) << "another card moves the selection";
    table.game.SelectCard(0);
    EXPECT_EQ(table.state.GetPhase(), PHASE_PLAY);
    // The second click only enters the play phase. This step moves the card, adds the 25, clears
    // the selection and passes the turn.
    table.game.Advance();
    EXPECT_EQ(table.state.GetLightYears(0), 25);
    EXPECT_EQ(table.state.GetPhase(), PHASE_DRAW_ONE);
    EXPECT_EQ(table.state.GetCurrentPlayer(), 1);
    EXPECT_EQ(table.state.GetSelectedSlot(), -1);
    // The menu's Play Card is the second click, only with a human's card selected.
    table.state.SetCurrentPlayer(0);
    table.state.SetPhase(PHASE_CHOOSE);
    // The play above cleared the selection, so the command has nothing to act on and returns
    // false.
    EXPECT_FALSE(table.game.PlaySelectedCard());
    table.game.SelectCard(0);
    EXPECT_TRUE(table.game.PlaySelectedCard());
    EXPECT_EQ(table.state.GetPhase(), PHASE_PLAY);
}

// What each refused play asks, and what the answers do to the card.
TEST(SpaceFlightFlow, RefusedPlaysAskThenDiscardOrKeep) {
    // answer is what the host returns for the question box, and discarded tells whether that
    // answer costs the player the card and the turn.
    struct Case {
        const char* what;
        CardCode card;
        int lightYears;
        bool moving;
        bool limited;
        int answer;
        bool discarded;
    };
    // The limited rows are also moving, so the speed limit is the only reason to refuse the 100.
    // The row past 1000 gets an OK instead of a Yes or No, and the card is discarded.
    const Case cases[] = {
        {"engines off, Yes", Distance(2), 0, false, false, plat::IDYES, true},
        {"engines off, No", Distance(2), 0, false, false, plat::IDNO, false},
        {"past 1000", Distance(3), 950, true, false, plat::IDOK, true},
        {"limited 100, No", Distance(4), 0, true, true, plat::IDNO, false},
        {"limited 100, Yes", Distance(4), 0, true, true, plat::IDYES, true},
        {"remedy not needed, No", Remedy(2), 0, true, false, plat::IDNO, false},
        {"remedy not needed, Yes", Remedy(2), 0, true, false, plat::IDYES, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpaceFlightTestTable table;
        if (c.moving) table.SetMoving(0);
        table.state.Record().m_aTeams[0].m_nLightYears = c.lightYears;
        table.state.Record().m_aTeams[0].m_abStatus[STATUS_SPEED_LIMIT] = c.limited ? 1 : 0;
        // The card under test sits in slot 1 behind a filler, so a selection kept at 1 cannot be
        // mistaken for a reset to slot 0.
        table.GiveHand(0, {Remedy(5), c.card});
        table.host.m_nBoxAnswer = c.answer;
        table.PlaySlot(0, 1);
        EXPECT_EQ(table.host.m_boxes.size(), 1u);
        // Whatever the answer, a refused play adds no distance; the box decides only between
        // discarding and keeping.
        EXPECT_EQ(table.state.GetLightYears(0), c.lightYears);
        if (c.discarded) {
            EXPECT_EQ(table.state.CountCardsInHand(0), 1);
            EXPECT_EQ(table.state.GetPhase(), PHASE_DRAW_ONE);
            EXPECT_EQ(table.state.GetCurrentPlayer(), 1);
            EXPECT_EQ(table.game.GetDiscardCount(), 1);
        } else {
            EXPECT_EQ(table.state.CountCardsInHand(0), 2);
            EXPECT_EQ(table.state.GetPhase(), PHASE_CHOOSE);
            EXPECT_EQ(table.state.GetSelectedSlot(), 1) << "the card stays selected";
            EXPECT_EQ(table.state.GetCurrentPlayer(), 0);
        }
    }
}

TEST(SpaceFlightFlow, UnderASpeedLimitFiftyStillPlays) {
    SpaceFlightTestTable table;
    table.SetMoving(0);
    table.state.Record().m_aTeams[0].m_abStatus[STATUS_SPEED_LIMIT] = 1;
    // 50 is the highest distance a speed limit lets through, so it counts without a question; the
    // 100 in the cases above is the refused side of this border.
    table.GiveHand(0, {Distance(2)});
    table.PlaySlot(0, 0);
    EXPECT_TRUE(table.host.m_boxes.empty());
    EXPECT_EQ(table.state.GetLightYears(0), 50);
}

TEST(SpaceFlightFlow, AHazardOnAProtectedTeamIsDiscardedAfterOk) {
    SpaceFlightTestTable table;
    // The other team already holds the safety with the same number as the hazard, so the hazard
    // can never land.
    table.state.Record().m_aTeams[1].m_aSafeties[0] = Safety(2);
    table.GiveHand(0, {Hazard(2)});
    table.PlaySlot(0, 0);
    EXPECT_EQ(table.host.m_boxes.size(), 1u);
    // The hazard leaves the hand without reaching the battle pile, and the turn is spent all the
    // same.
    EXPECT_EQ(table.state.CountBattlePile(1), 0);
    EXPECT_EQ(table.state.CountCardsInHand(0), 0);
    EXPECT_EQ(table.state.GetCurrentPlayer(), 1);
}

TEST(SpaceFlightFlow, ASafetyGivesNoExtraTurn) {
    SpaceFlightTestTable table;
    table.host.m_bRewards = true;
    table.GiveHand(0, {Safety(3)});
    table.PlaySlot(0, 0);
    EXPECT_TRUE(table.state.HasSafety(0, 3));
    // The turn passes like that of any other card: seat 1 is next and draws one.
    EXPECT_EQ(table.state.GetCurrentPlayer(), 1);
    EXPECT_EQ(table.state.GetPhase(), PHASE_DRAW_ONE);
    EXPECT_EQ(table.host.RewardIds(), std::vector<int>{290});
}

TEST(SpaceFlightFlow, Exactly1000EndsTheHandAtOnce) {
    SpaceFlightTestTable table;
    table.SetMoving(0);
    table.state.Record().m_aTeams[0].m_nLightYears = 900;
    table.GiveHand(0, {Distance(4)});
    // Seat 1 keeps a card, so the hand can only have ended through the 900 + 100 and not through
    // empty hands.
    table.GiveHand(1, {Remedy(5)});
    const int turns = table.state.GetTurnCount();
    table.PlaySlot(0, 0);
    EXPECT_EQ(table.state.GetPhase(), PHASE_HAND_OVER);
    EXPECT_EQ(table.state.GetCurrentPlayer(), 0) << "no turn change";
    EXPECT_EQ(table.state.GetTurnCount(), turns);
    // The 1000 light years and at least 400 on top are counted as soon as the hand ends.
    EXPECT_GE(table.state.GetHandTotal(0), 1400);
    // The next step shows the standings and sets up the next hand.
    table.game.Advance();
    // The single false entry means standings were shown once, for a hand and not for the end of
    // the game.
    EXPECT_EQ(table.host.m_standings, std::vector<bool>{false});
    EXPECT_EQ(table.state.GetPhase(), PHASE_RESTART);
    EXPECT_EQ(table.state.GetRoundNumber(), 2);
    // Restart, deal phase and the deal itself take a step each, so the host sees no deal before
    // this last Advance.
    table.game.Advance();
    EXPECT_EQ(table.state.GetPhase(), PHASE_DEAL);
    table.game.Advance();
    EXPECT_EQ(table.host.m_nDeals, 1);
}

TEST(SpaceFlightFlow, FireWithFourSeatsSkipsTheSeatsBetween) {
    SpaceFlightTestTable table(4);
    table.host.m_bRewards = true;
    table.host.m_nBoxAnswer = plat::IDYES;
    table.SetMoving(0);
    // Seat 1 attacks the team of seat 0 with the hazard that Safety(4), the nacelles, guards
    // against. Seat 0 is a human seat, so the call depends on the Yes set above.
    table.GiveHand(1, {Hazard(5), Distance(1)});
    table.GiveHand(0, {Distance(2), Safety(4)});
    table.PlaySlot(1, 0);
    // Seat 0, human and holding the nacelles, is asked and calls.
    EXPECT_EQ(table.host.m_boxes.size(), 1u);
    EXPECT_TRUE(table.state.HasSafety(0, SAFETY_NACELLES));
    EXPECT_EQ(table.state.GetFireCount(0), 1);
    // The hazard never takes hold: the engines stay online although the team was hit.
    EXPECT_TRUE(table.state.AreEnginesOnline(0));
    // Play would normally go from seat 1 to seat 2. The call moves it to seat 0, who draws two
    // cards instead of one.
    EXPECT_EQ(table.state.GetCurrentPlayer(), 0);
    EXPECT_EQ(table.state.GetPhase(), PHASE_DRAW_TWO);
    // Only 292 is given; the 290 that came with the ordinary play of a safety in the earlier test
    // does not appear beside it.
    EXPECT_EQ(table.host.RewardIds(), std::vector<int>{292});
    table.game.Advance();
    EXPECT_EQ(table.host.m_draws, std::vector<int>{2});
    // Seat 0 plays; seats 2 and 3 lost their turn, play goes on with seat 1.
    table.PlaySlot(0, 0);
    EXPECT_EQ(table.state.GetLightYears(0), 50);
    EXPECT_EQ(table.state.GetCurrentPlayer(), 1);
}

TEST(SpaceFlightFlow, FireIsPutToAHumanHolderAndAComputerHolderAlwaysCalls) {
    // The human hits a computer holder: no question, the call is made.
    SpaceFlightTestTable table;
    table.GiveHand(0, {Hazard(1)});
    table.GiveHand(1, {Safety(1)});
    table.PlaySlot(0, 0);
    // No box may appear, because the holder of the safety is a computer seat and the person who
    // attacked has nothing to decide.
    EXPECT_TRUE(table.host.m_boxes.empty());
    EXPECT_EQ(table.state.GetFireCount(1), 1);
    EXPECT_EQ(table.state.GetCurrentPlayer(), 1);
    // A human holder who answers No keeps the safety and takes the hazard.
    SpaceFlightTestTable refused;
    refused.host.m_nBoxAnswer = plat::IDNO;
    refused.GiveHand(1, {Hazard(1)});
    refused.GiveHand(0, {Safety(1)});
    refused.PlaySlot(1, 0);
    EXPECT_EQ(refused.host.m_boxes.size(), 1u);
    // Without the call the hazard blocks team 0, and the turn passes in the ordinary way with a
    // draw of one card.
    EXPECT_EQ(refused.state.GetFireCount(0), 0);
    EXPECT_TRUE(refused.state.IsBlocked(0, 1));
    EXPECT_EQ(refused.state.GetCurrentPlayer(), 0);
    EXPECT_EQ(refused.state.GetPhase(), PHASE_DRAW_ONE);
}

TEST(SpaceFlightFlow, ASeatWithNoCardPassesAndEmptyHandsEndTheHand) {
    SpaceFlightTestTable table(4);
    table.GiveHand(2, {Distance(1)});
    table.state.SetCurrentPlayer(1);
    table.state.SetPhase(PHASE_CHOOSE);
    // Seat 1 was given no cards, so its turn to choose becomes a pass to seat 2, which still holds
    // one.
    table.game.Advance();
    EXPECT_EQ(table.state.GetCurrentPlayer(), 2);
    EXPECT_EQ(table.state.GetPhase(), PHASE_DRAW_ONE);
    // Taking the last card from seat 2 leaves all four seats empty, and the next step ends the
    // hand instead of passing round the table.
    table.GiveHand(2, {});
    table.game.Advance();
    EXPECT_EQ(table.state.GetPhase(), PHASE_HAND_OVER);
}

TEST(SpaceFlightFlow, TheGameEndCountsTheSignedInPlayersGame) {
    struct Case {
        int totals[2];
        bool won, tied;
        std::vector<int> wins;
    };
    // A total of 5000 is enough to end the game, as the tied row shows. Only the human's win
    // reaches m_wins; a loss and a tie leave it empty but still count as a game played.
    const Case cases[] = {
        {{5100, 300}, true, false, {0}},
        {{300, 5100}, false, false, {}},
        {{5000, 5000}, false, true, {}},
    };
    for (const Case& c : cases) {
        SpaceFlightTestTable table;
        table.host.m_bRewards = true;
        for (int team = 0; team < 2; team++)
            table.state.Record().m_aTeams[team].m_nGameTotal = c.totals[team];
        table.state.SetPhase(PHASE_HAND_OVER);
        table.game.Advance();
        EXPECT_EQ(table.host.m_wins, c.wins);
        // A win needs one step more than a loss or a tie, so the second Advance is made only in
        // that case.
        if (c.won) {
            // The celebration runs first; the standings come on the next step.
            EXPECT_TRUE(table.host.m_standings.empty());
            table.game.Advance();
        }
        EXPECT_EQ(table.host.m_standings, std::vector<bool>{true});
        // A new game is set up; the next step deals it.
        EXPECT_EQ(table.state.GetPhase(), PHASE_DEAL);
        EXPECT_EQ(table.state.GetGameTotal(0), 0);
        // The statistics are read back from the block the host was given, which checks the stored
        // bytes and not just values in memory.
        SpaceFlightGameData data;
        ASSERT_TRUE(data.Read(table.host.m_block, SPACE_FLIGHT_GAME_DATA_SIZE));
        EXPECT_EQ(data.m_nGamesPlayed, 1);
        EXPECT_EQ(data.m_nGamesWon, c.won ? 1 : 0);
        EXPECT_EQ(data.m_nGamesTied, c.tied ? 1 : 0);
        EXPECT_EQ(table.host.m_nSaves, 1);
        EXPECT_EQ(table.host.RewardIds(), c.won ? std::vector<int>{289} : std::vector<int>{});
    }
}

TEST(SpaceFlightAI, ChoosesRepairsSafetiesDistanceHazardsThenDiscards) {
    struct Case {
        const char* what;
        // The array behind each list lives as long as cases, because initializing the aggregate
        // extends its lifetime. A Case copied out of this function would point at a dead array.
        std::initializer_list<CardCode> hand;
        bool moving;
        int flag;  // a status flag set on the computer's team, -1 none
        int expected;
    };
    // In all rows but the last the right card is in slot 1, so a player that merely falls back to
    // slot 0 fails. The last row has nothing to play and expects that fallback.
    const Case cases[] = {
        {"stopped: go", {Distance(5), Remedy(5)}, false, -1, 1},
        {"out of crystals: the mines before the crystals", {Remedy(1), Safety(1)}, false, 1, 1},
        {"no repair: a hazard", {Distance(5), Hazard(3)}, false, 1, 1},
        {"a safety before distance", {Distance(5), Safety(2)}, true, -1, 1},
        {"the longest distance", {Distance(2), Distance(5), Distance(4)}, true, -1, 1},
        {"limited: still the longest", {Distance(2), Distance(4), Distance(1)}, true, STATUS_SPEED_LIMIT, 1},
        {"limited: equal values, the lower slot",
         {Distance(1), Distance(4), Distance(4)},
         true,
         STATUS_SPEED_LIMIT,
         1},
        {"limited: the warp drive first", {Distance(2), Remedy(4)}, true, STATUS_SPEED_LIMIT, 1},
        {"nothing useful: slot 0", {Remedy(2), Remedy(3)}, true, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpaceFlightTestTable table;
        if (c.moving) table.SetMoving(1);
        // A flag of -1 must not be used as an index, so the status array is touched only for real
        // flags.
        if (c.flag >= 0) table.state.Record().m_aTeams[1].m_abStatus[c.flag] = 1;
        // The limit's card lies on the battle pile.
        if (c.flag == STATUS_SPEED_LIMIT) table.state.Record().m_aTeams[1].m_aBattlePile[0] = Hazard(4);
        table.GiveHand(1, c.hand);
        table.state.SetCurrentPlayer(1);
        EXPECT_EQ(table.ai.Think(), c.expected);
    }
}

// Under a speed limit the computer's longest distance may be above 50: the flow discards it
// and the turn passes.
TEST(SpaceFlightAI, ALongDistanceChosenUnderALimitIsDiscardedAndTheTurnPasses) {
    SpaceFlightTestTable table;
    table.SetMoving(1);
    table.state.Record().m_aTeams[1].m_abStatus[STATUS_SPEED_LIMIT] = 1;
    table.state.Record().m_aTeams[1].m_aBattlePile[0] = Hazard(4);
    table.GiveHand(1, {Distance(2), Distance(5)});
    table.state.SetCurrentPlayer(1);
    table.state.SetPhase(PHASE_CHOOSE);
    // A computer seat needs three steps: select, enter the play phase, play. The loop stops once
    // the seat changes, so it never steps into the human's turn, and the bound ends it if the turn
    // does not pass.
    for (int step = 0; step < 3 && table.state.GetCurrentPlayer() == 1; step++) table.game.Advance();
    EXPECT_EQ(table.state.GetLightYears(1), 0);
    EXPECT_EQ(table.game.GetDiscardCount(), 1);
    EXPECT_EQ(table.state.CountCardsInHand(1), 1);
    // The 50 could have been played under the limit, but the choice goes by length alone, so the
    // longer card is lost and the 50 stays.
    EXPECT_EQ(table.state.GetHandCard(1, 0), Distance(2));
    EXPECT_EQ(table.state.GetCurrentPlayer(), 0);
    EXPECT_EQ(table.state.GetPhase(), PHASE_DRAW_ONE);
    EXPECT_TRUE(table.host.m_boxes.empty()) << "a computer seat is asked nothing";
}

TEST(SpaceFlightAI, DiscardsWhatCannotServe) {
    SpaceFlightTestTable table;
    table.SetMoving(1);
    // All three reasons to discard are set up at once, and each hand below brings just one of them
    // into play beside a Remedy(2) in slot 0. The expected answer is slot 1 throughout.
    table.state.Record().m_aTeams[0].m_aSafeties[0] = Safety(3);
    table.state.Record().m_aTeams[1].m_aSafeties[0] = Safety(4);
    table.state.Record().m_aTeams[1].m_nLightYears = 975;
    table.state.SetCurrentPlayer(1);
    const int team = 1, seat = 1;
    table.GiveHand(1, {Remedy(2), Hazard(3)});
    EXPECT_EQ(table.ai.FindDiscard(team, seat), 1) << "a hazard the other team is safe from";
    table.GiveHand(1, {Remedy(2), Distance(2)});
    // 975 + 50 = 1025, so this card can no longer be played in this hand.
    EXPECT_EQ(table.ai.FindDiscard(team, seat), 1) << "a distance past 1000";
    table.GiveHand(1, {Remedy(2), Remedy(5)});
    EXPECT_EQ(table.ai.FindDiscard(team, seat), 1) << "a go remedy under the nacelles";
}

TEST(SpaceFlightAI, AComputerSeatSelectsOnOneStepAndPlaysOnTheNext) {
    SpaceFlightTestTable table;
    table.GiveHand(1, {Distance(1), Remedy(5)});
    table.state.SetCurrentPlayer(1);
    table.state.SetPhase(PHASE_CHOOSE);
    // The engines are off, so the first step picks the go remedy in slot 1 over the distance in
    // slot 0. The second step enters the play phase, and the third carries the play out.
    table.game.Advance();
    EXPECT_EQ(table.state.GetSelectedSlot(), 1);
    table.game.Advance();
    EXPECT_EQ(table.state.GetPhase(), PHASE_PLAY);
    table.game.Advance();
    EXPECT_TRUE(table.state.AreEnginesOnline(1));
    EXPECT_EQ(table.state.GetCurrentPlayer(), 0);
    // A human's turn waits for the click.
    table.state.SetPhase(PHASE_CHOOSE);
    table.GiveHand(0, {Distance(1)});
    // The cue count is taken before the step, so an unchanged count and no selection show that
    // Advance did nothing on the human's turn.
    const size_t cues = table.host.m_cues.size();
    table.game.Advance();
    EXPECT_EQ(table.host.m_cues.size(), cues);
    EXPECT_EQ(table.state.GetSelectedSlot(), -1);
}

}  // namespace spaceflightgame_tests
