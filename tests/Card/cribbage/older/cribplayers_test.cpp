// The older Cribbage's players, pegs and board: the score's cap, the tracks, the crib cards'
// order, what can be played, the demonstration; the hole tables, the leapfrogging pegs, the
// game hole, the skunks' game points and the layering of the two scoring pegs.
#include <gtest/gtest.h>

#include "Card/cribbage/older/movecardstocribscript.h"
#include "tests/Card/cribbage/older/cribstandin.h"
#include "tests/support/apptestfixture.h"

namespace cribplayers_tests {

using crib_test::StandInGame;

class CribPlayersTest : public dravo_test::AppSandboxTest {};

// The return value and the score differ on purpose: 110 + 29 would be 139, so the score stops at
// 121 while ScoreHand still reports the full 29. The fifth card comes from game.starter, since the
// hand is given just four and could not reach 29 without it.
TEST_F(CribPlayersTest, AHandOf29On110StopsAt121) {
    StandInGame game;
    CribPlayer& south = game.players[0];
    south.SetScore(110);
    for (CribCard* card : {game.CardOf(5, 0), game.CardOf(5, 1), game.CardOf(5, 2), game.CardOf(11, 3)})
        south.GetHand()->AddToEnd(card);
    game.starter = game.CardOf(5, 3);
    EXPECT_EQ(south.ScoreHand(), 29);
    EXPECT_EQ(south.GetScore(), 121);
    EXPECT_TRUE(south.WonGame());
    // Under muggins the human's count is not added here.
    game.muggins = true;
    south.SetScore(10);
    // The hand is emptied and dealt the same four cards again, so the second count starts from the
    // same hand as the first and only the muggins setting and the score differ.
    south.GetHand()->RemoveAll();
    for (CribCard* card : {game.CardOf(5, 0), game.CardOf(5, 1), game.CardOf(5, 2), game.CardOf(11, 3)})
        south.GetHand()->AddToEnd(card);
    EXPECT_EQ(south.ScoreHand(), 29);
    EXPECT_EQ(south.GetScore(), 10);
}

TEST_F(CribPlayersTest, TheTrackOptionPutsTheSeatsOnDifferentTracks) {
    // Both option values are tried because the seats must never share a track: north gets 1 -
    // option, so 0 gives tracks 0 and 1, and 1 gives tracks 1 and 0.
    for (int option : {0, 1}) {
        StandInGame game;
        game.track = option;
        for (CribPlayer& player : game.players) player.ChooseTrack();
        EXPECT_EQ(game.players[0].GetTrack(), option) << "south takes the option";
        EXPECT_EQ(game.players[1].GetTrack(), 1 - option);
    }
}

TEST_F(CribPlayersTest, TheCribCardWithTheHigherIndexMovesFirst) {
    StandInGame game;
    CribPlayer& south = game.players[0];
    CribCard* cards[6];
    for (int i = 0; i < 6; i++) {
        cards[i] = game.CardOf(i + 2, 0);
        game.Give(0, cards[i]);
    }
    // The higher index has to go first because taking a card out shifts those after it. Removing
    // index 1 first would move the card at 4 down to 3, whereas removing 4 first leaves index 1
    // valid.
    south.cribPassCard1 = 1;
    south.cribPassCard2 = 4;
    EXPECT_EQ(south.GetCribCardIndex(1), 4);
    EXPECT_EQ(south.GetCribCardIndex(2), 1);
    // State 1 runs once per card: after the first pass the crib holds one card and state 1 is
    // asked for again, after the second it asks for state 2. Card i has rank i + 2, so the 6
    // arrives before the 3, yet the 3 ends up in front.
    MoveCardsToCribScript script(0);
    script.ChangeState(0);
    script.ChangeState(1);
    ASSERT_EQ(game.crib.Size(), 1);
    EXPECT_EQ(game.crib.GetCard(0), cards[4]);
    EXPECT_EQ(script.GetNextState(), 1);
    script.ChangeState(1);
    EXPECT_EQ(script.GetNextState(), 2);
    script.ChangeState(2);
    ASSERT_EQ(game.crib.Size(), 2);
    EXPECT_EQ(game.crib.GetCard(0), cards[1]) << "the crib keeps its cards by rank";
    EXPECT_EQ(game.crib.GetCard(1), cards[4]);
    EXPECT_TRUE(cards[4]->m_bInCrib);
    EXPECT_EQ(south.GetHand()->Size(), 4);
    EXPECT_EQ(south.GetHand()->IndexOf(cards[4]), -1);
    EXPECT_TRUE(south.m_bCribCardsGiven);
    EXPECT_EQ(game.nextState, CRIB_STATE_AFTER_CRIB);
    EXPECT_EQ(game.sounds, (std::vector<int>{4017, 4017}));
}

TEST_F(CribPlayersTest, WhatCanBePlayedAndWhoIsHuman) {
    StandInGame game;
    CribPlayer& north = game.players[1];
    EXPECT_FALSE(north.CanPlay()) << "an empty hand";
    game.Give(1, game.CardOf(4, 0));
    game.Give(1, game.CardOf(13, 0));
    // These bring the count to 10 + 10 + 8 = 28. North's 4 would make 32 and the king 38, so
    // neither fits; the 3 dealt afterwards makes exactly 31, which is still allowed.
    for (CribCard* card : {game.CardOf(10, 1), game.CardOf(10, 2), game.CardOf(8, 1)}) {
        card->SetOwner(0);
        game.Play(card);
    }
    ASSERT_EQ(game.trick.GetCount(), 28);
    EXPECT_FALSE(north.CanPlay());
    game.Give(1, game.CardOf(3, 3));
    EXPECT_TRUE(north.CanPlay());
    EXPECT_TRUE(game.players[0].IsHuman());
    EXPECT_FALSE(north.IsHuman());
    game.demo = true;
    EXPECT_FALSE(game.players[0].IsHuman()) << "in the demonstration both seats act as computers";
}

TEST_F(CribPlayersTest, HolesOfTheBoard) {
    // The start holes of a track lie 9 apart going down, so hole 2 is at 398 + 18 = 416, and at
    // this end track 1 lies 12 to the left of track 0.
    EXPECT_EQ(crib_board::StartHole(0, 0), (CribPoint{638, 398}));
    EXPECT_EQ(crib_board::StartHole(0, 2), (CribPoint{638, 416}));
    EXPECT_EQ(crib_board::StartHole(1, 1), (CribPoint{626, 407}));
    EXPECT_EQ(crib_board::GameHole(0, 1), (CribPoint{631, 453}));
    EXPECT_EQ(crib_board::GameHole(1, 7), (CribPoint{710, 441}));
    EXPECT_EQ(crib_board::Hole(0, 0), (CribPoint{638, 383}));
    EXPECT_EQ(crib_board::Hole(0, 82), (CribPoint{689, 406}));
    EXPECT_EQ(crib_board::Hole(1, 26), (CribPoint{626, 176}));
    EXPECT_EQ(crib_board::Hole(1, 40), (CribPoint{678, 61}));
    EXPECT_EQ(crib_board::Hole(1, 119), (CribPoint{665, 113}));
    EXPECT_EQ(crib_board::Hole(0, 120), (CribPoint{670, 93}));
    EXPECT_EQ(crib_board::Hole(1, 120), crib_board::Hole(0, 120)) << "the game hole is shared";
}

// With animations off each score moves the rear peg at once and the pegs swap roles.
TEST_F(CribPlayersTest, PegsLeapfrogToTheirScores) {
    StandInGame game;
    CribPlayer& south = game.players[0];
    south.NewGame();
    kivScript script;
    // Step 0 has already put the peg in its new hole when it asks for state 4; that state must be
    // run too before the next score, as no script loop does it here.
    auto move = [&](int score) {
        south.SetScore(score);
        south.MovePegStep(0, &script, false, false);
        EXPECT_EQ(script.GetNextState(), 4);
        south.MovePegStep(4, &script, false, false);
    };
    EXPECT_EQ(south.GetPeg(0)->GetX(), 638);
    EXPECT_EQ(south.GetPeg(0)->GetY(), 398);
    // Score 5 puts peg 0 at value 4, then score 9 takes peg 1 from behind it to value 8. Peg 0 is
    // then the rear one, so it is the peg that goes to 120 for the winning score.
    move(5);
    EXPECT_EQ(south.GetPeg(0)->value, 4);
    EXPECT_EQ(south.GetPeg(0)->GetY(), crib_board::Hole(0, 4).y);
    EXPECT_EQ(south.curPeg, 1);
    move(9);
    EXPECT_EQ(south.GetPeg(1)->value, 8);
    EXPECT_EQ(south.GetPeg(1)->GetY(), crib_board::Hole(0, 8).y);
    EXPECT_EQ(south.curPeg, 0) << "peg 0 moves next";
    EXPECT_EQ(game.drops, 2);
    EXPECT_EQ(game.cues, 2);
    // 121 lands in the game hole and wins; the loser at 95 is no skunk.
    game.players[1].SetScore(95);
    south.SetScore(121);
    south.MovePegStep(0, &script, false, false);
    EXPECT_EQ(south.GetPeg(0)->value, 120);
    EXPECT_EQ(south.GetPeg(0)->GetX(), 670);
    EXPECT_EQ(south.GetPeg(0)->GetY(), 93);
    south.MovePegStep(4, &script, false, false);
    EXPECT_TRUE(game.wonGame);
    EXPECT_TRUE(game.cribShown);
    ASSERT_EQ(game.announcements.size(), 1u);
    EXPECT_EQ(game.announcements[0], (std::pair<int, int>{0, 20})) << "won by more than 9";
}

TEST_F(CribPlayersTest, SkunksAddGamePointsUpToSeven) {
    struct Case {
        int loser;
        int gamesBefore;
        int gamesAfter;
        bool matchWon;
    };
    // The loser's score sets the game points: 91 gives one, 90 down to 61 gives two, 60 gives
    // three. The last case would reach 5 + 3 = 8 but is held at 7, which also wins the match.
    const Case cases[] = {
        {91, 0, 1, false}, {90, 0, 2, false}, {61, 2, 4, false}, {60, 0, 3, false}, {60, 5, 7, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loser);
        StandInGame game;
        game.match = true;
        CribPlayer& south = game.players[0];
        south.NewGame();
        south.SetScore(121);
        south.m_nGamesWon = c.gamesBefore;
        game.players[1].SetScore(c.loser);
        kivScript script;
        south.MovePegStep(5, &script, false, false);
        EXPECT_EQ(south.m_nGamesWon, c.gamesAfter);
        EXPECT_EQ(game.matchWon, c.matchWon);
        // State 5 has added the game points; after state 6 the game peg stands at the new total
        // less one, so 7 games give value 6.
        south.MovePegStep(6, &script, false, false);
        EXPECT_EQ(south.GetPeg(CRIB_GAME_PEG)->value, c.gamesAfter - 1);
    }
}

TEST_F(CribPlayersTest, TheLayeringOfTheScoringPegs) {
    struct Case {
        int track;
        int cur;  // scores, so value + 1
        int other;
        int curPriority;
        int otherPriority;  // 9: left alone
    };
    // Track 1 swaps the two bands of priorities: scores 50 and 40 give 6 and 5 on track 0 but 4
    // and 3 on track 1, and 10 and 5 give 3 and 4 against 5 and 6.
    const Case cases[] = {
        {0, 37, 36, 5, 6},  // the top bend's fixed case
        {0, 82, 81, 4, 3},  // the bottom bend's
        {0, 50, 40, 6, 5},  // both on the far side, going down
        {0, 40, 38, 5, 6},  // both far, still going up
        {0, 50, 20, 6, 9}, {0, 20, 50, 3, 9}, {0, 83, 85, 4, 3},
        {0, 10, 5, 3, 4},  {1, 10, 5, 5, 6},  // the outer track's near side is its far side
        {1, 50, 40, 4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.track) + " " + std::to_string(c.cur) + " " + std::to_string(c.other));
        StandInGame game;
        game.track = c.track;
        CribPlayer& south = game.players[0];
        south.NewGame();
        south.curPeg = 1;
        south.GetPeg(1)->value = c.cur - 1;
        south.GetPeg(0)->value = c.other - 1;
        // Both pegs start at 9, a priority that no case expects for the current peg, so a 9 left
        // on the other peg shows that it was not touched.
        south.GetPeg(0)->SetPriority(9);
        south.GetPeg(1)->SetPriority(9);
        south.SetPegPriorities();
        EXPECT_EQ(south.GetPeg(1)->GetPriority(), c.curPriority);
        EXPECT_EQ(south.GetPeg(0)->GetPriority(), c.otherPriority);
    }
}

// A peg that stands for a score of 1 is laid out in hole 0, not back in its start hole.
TEST_F(CribPlayersTest, AScoreOfOneIsLaidOutInHoleZero) {
    StandInGame game;
    CribPlayer& south = game.players[0];
    south.NewGame();
    // Value 0 is a real hole, so it can't also mean a peg that has not left the start. Score 1
    // puts peg 0 in hole 0, score 0 puts it back in start hole 0, and peg 1 stays in its own start
    // hole meanwhile.
    south.SetScore(1);
    south.PlacePeg(0);
    EXPECT_EQ(south.GetPeg(0)->GetY(), crib_board::Hole(0, 0).y);
    south.PlacePeg(1);
    EXPECT_EQ(south.GetPeg(1)->GetY(), crib_board::StartHole(0, 1).y);
    south.SetScore(0);
    south.PlacePeg(0);
    EXPECT_EQ(south.GetPeg(0)->GetY(), crib_board::StartHole(0, 0).y);
    // The marker's colour goes to the plaque; north takes the other colour.
    game.pegColour = 1;
    game.players[1].NewGame();
    south.PlacePeg(CRIB_MARKER_PEG);
    game.players[1].PlacePeg(CRIB_MARKER_PEG);
    EXPECT_EQ(game.tags[0], 27648);
    EXPECT_EQ(game.tags[1], 27645);
}

}  // namespace cribplayers_tests
