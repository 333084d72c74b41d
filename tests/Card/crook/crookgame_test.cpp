// The Crook turn flow and computer player on a stand-in room: the computer's card choices and
// its three-step turn, what it may see, the human's moves and refusals, pending takes, sweeps
// and their rewards, and the end of a hand and of a game with its statistics.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Card/crook/crookai.h"
#include "Card/crook/crookgame.h"
#include "tests/Card/crook/crooktesthost.h"

namespace crookgame_tests {

using namespace crook_test;

// Drives the Crook rules and the computer player without a room, one Advance or one human move at
// a time. CrookGame changes the shared CrookState, asks CrookAI for choices when a computer is to
// move, and reports sounds, delays, rewards, saves and standings to a test host that records them.
// A test normally lays out a position first, then steps the game and checks both the state and the
// host's records. The tests of a game's end build their own host, state and game, so that their
// statistics start fresh.
class CrookFlow : public ::testing::Test {
protected:
    CrookFlow() {
        m_host.m_pState = &m_state;
        // Only a step delay is non-zero, so a cued 20 shows that the game asked for the step pace
        // and a cued 0 that it asked for another kind.
        m_host.m_pace = [](int kind) { return kind == CROOK_PACE_STEP ? 20 : 0; };
    }
    bool Played(int sound) const {
        return std::find(m_host.m_sounds.begin(), m_host.m_sounds.end(), sound) != m_host.m_sounds.end();
    }

    // The order of these four members matters: the state takes the host's address, and the game
    // takes the addresses of the state, the computer player and the host, so the things pointed to
    // come first.
    CrookTestHost m_host;
    CrookState m_state{&m_host};
    CrookAI m_ai;
    CrookGame m_game{&m_state, &m_ai, &m_host};
};

CrookSeatView ViewOf(std::initializer_list<int> hand, std::initializer_list<int> table) {
    CrookSeatView view;
    int i = 0;
    // Hand cards cycle through the four suits while table cards are all hearts; the choices under
    // test depend on ranks. The comma puts the increment after the assignment, and the lists must
    // fit the view's arrays.
    for (int rank : hand) view.hand[i] = MakeCard(rank, 1 + i % 4), i++;
    for (int rank : table) view.table[view.tableCount++] = MakeCard(rank, HEARTS);
    return view;
}

TEST(CrookAI, CardChoices) {
    // A capturing 5 first, else the last capturing card.
    EXPECT_EQ(CrookAI::ChooseCaptureCard(ViewOf({5, 3, 7}, {3, 2, 7})), 0);
    // The 3 takes the 3 and the 7 takes 3 + 4, while the 9 takes nothing, so the last capturing
    // card is at index 1.
    EXPECT_EQ(CrookAI::ChooseCaptureCard(ViewOf({3, 7, 9}, {3, 4})), 1);
    // Builds with a card that is not a 5: 2 on 3 (a 5 kept) rather than 5 on 1 (a 6 kept).
    EXPECT_EQ(CrookAI::ChooseBuildCard(ViewOf({5, 6, 2}, {1, 3})), 2);
    // 5 on 4 makes the 9 that is held; 9 on 4 would be 13, past ten.
    EXPECT_EQ(CrookAI::ChooseBuildCard(ViewOf({5, 9}, {4})), 0) << "only the 5 builds";
    // Discards the highest that is not a 5, the first of equal ranks; only 5s: the last.
    EXPECT_EQ(CrookAI::ChooseDiscardCard(ViewOf({5, 9, 2, 9}, {})), 1);
    EXPECT_EQ(CrookAI::ChooseDiscardCard(ViewOf({5, 5, 5}, {})), 2);
    // The ace goes although it is the lower card, because a 5 is given up only when the hand holds
    // nothing else.
    EXPECT_EQ(CrookAI::ChooseDiscardCard(ViewOf({5, 1}, {})), 1);
}

TEST_F(CrookFlow, AComputerTurnIsHandCardTableCardsThenTheMove) {
    // The 2 could take the 2 of diamonds, but the 5 takes 3 + 2 and a capturing 5 has priority.
    // The step marks table cards 0 and 1, and the move then takes three cards, counting the 5
    // itself, and leaves the 4.
    SetPosition(m_state, 1, Ranks({2, 5, 9}),
                {MakeCard(3, CLUBS), MakeCard(2, DIAMONDS), MakeCard(4, HEARTS)});
    m_game.Advance();
    EXPECT_EQ(m_state.GetSelectedHandCard(), MakeCard(5, CLUBS)) << "the 5 captures";
    EXPECT_EQ(m_host.m_cues.back(), 20);
    m_game.Advance();
    EXPECT_EQ(m_state.CountSelectedTableCards(), 2);
    EXPECT_TRUE(m_state.IsTableCardSelected(0) && m_state.IsTableCardSelected(1));
    m_game.Advance();
    EXPECT_EQ(m_state.CountTableCards(), 1);
    EXPECT_EQ(m_state.CountTakenCards(1), 3);
    EXPECT_EQ(m_state.GetCurrentPlayer(), 2);
    EXPECT_EQ(m_host.m_cues.back(), 20) << "the pace follows the move";
    EXPECT_TRUE(Played(CROOK_SOUND_MOVE));
}

TEST_F(CrookFlow, AComputerThatCannotPlayDiscardsInTwoSteps) {
    // Nothing takes the 10 and building on it would pass ten, so a discard is all that is left. It
    // needs no table cards, which is why the marking step drops out and two calls finish the turn.
    SetPosition(m_state, 2, Ranks({5, 9, 2}), {MakeCard(10, CLUBS)});
    m_game.Advance();
    EXPECT_EQ(GetRank(m_state.GetSelectedHandCard()), 9);
    m_game.Advance();
    // A discard goes to the end of the row, after the 10 already lying there.
    EXPECT_EQ(m_state.GetTableCard(1), MakeCard(9, CLUBS));
    EXPECT_EQ(m_state.GetCurrentPlayer(), 3);
    EXPECT_EQ(m_host.m_cues.back(), 0) << "the next seat follows at once";
}

// A restored game can hold a choice another player made at a seat a computer now plays: a card
// that captures nothing while another does, or table cards that make no move with the card.
TEST_F(CrookFlow, AComputerGivenAnotherPlayersChoiceChoosesAgainAndPlays) {
    SetPosition(m_state, 2, {MakeCard(5, HEARTS), MakeCard(8, DIAMONDS)},
                {MakeCard(8, CLUBS), MakeCard(10, SPADES), MakeCard(7, HEARTS)});
    // The 5 is chosen on the seat's behalf although it takes nothing here: there is no 5 on the
    // table and the cards there are all higher. The 8 can take the 8 of clubs, so the first step
    // must replace the choice.
    m_state.SelectHandCard(0);
    m_game.Advance();
    EXPECT_EQ(m_state.GetSelectedHandCard(), MakeCard(8, DIAMONDS));
    // Marks the 10, which makes no move with the 8. Keeping the mark would get the final move
    // refused, so the second step has to drop it and mark the 8 instead.
    m_state.ToggleTableCard(1);
    m_game.Advance();
    EXPECT_EQ(m_state.CountSelectedTableCards(), 1);
    EXPECT_TRUE(m_state.IsTableCardSelected(0)) << "the marks are made afresh";
    m_game.Advance();
    EXPECT_EQ(m_state.CountTakenCards(2), 2);
    EXPECT_EQ(m_state.GetCurrentPlayer(), 3);
    EXPECT_FALSE(Played(CROOK_SOUND_REFUSED));
}

// The seat's choices come from its hand and the table only.
TEST_F(CrookFlow, OtherHandsAndTheStockNeverChangeAChoice) {
    const std::vector<CardCode> table = {MakeCard(3, CLUBS), MakeCard(6, DIAMONDS), MakeCard(1, HEARTS)};
    const auto play = [&](bool changed) {
        // Both runs start from the same hand and table; the second also fills the other hands and
        // the stock. The filler repeats cards already on the table, which does no harm since no
        // whole pack is needed here.
        SetPosition(m_state, 1, Ranks({4, 7, 10}), table);
        if (changed) {
            for (int seat : {0, 2, 3})
                for (int i = 0; i < 4; i++) m_state.SetHandCard(seat, i, MakeCard(1 + i + seat, SPADES));
            for (int rank = 1; rank <= 10; rank++) m_state.DealToStock(MakeCard(rank, DIAMONDS));
        }
        std::vector<uint8_t> steps;
        for (int step = 0; step < 3; step++) {
            m_game.Advance();
            // Six numbers are kept for a step: the chosen hand index plus one, four table marks
            // and the table count. Three steps give 18, so a difference in an intermediate choice
            // is caught even if the final move is the same.
            steps.push_back(static_cast<uint8_t>(m_state.GetSelectedHandIndex() + 1));
            for (int i = 0; i < 4; i++) steps.push_back(m_state.IsTableCardSelected(i));
            steps.push_back(static_cast<uint8_t>(m_state.CountTableCards()));
        }
        return steps;
    };
    EXPECT_EQ(play(false), play(true));
}

TEST_F(CrookFlow, HumanRefusalsChangeNothing) {
    // The 9 could take 3 + 5 + 1, so the hand still has a play when Discard is tried below.
    SetPosition(m_state, 0, Ranks({7, 9}), Ranks({3, 5, 1}));
    const auto before = [&] {
        std::vector<uint8_t> bytes(CROOK_RECORD_SIZE);
        m_state.Live().Write(bytes.data(), bytes.size());
        return bytes;
    };
    m_game.ToggleTableCard(0);
    EXPECT_EQ(m_state.CountSelectedTableCards(), 0) << "a table card before a hand card does nothing";
    m_game.SelectHandCard(0);
    m_game.ToggleTableCard(0);
    m_game.ToggleTableCard(2);
    // Taken after the selections, so the comparison also shows that a refused move leaves the
    // player's marks in place.
    const auto bytes = before();
    m_game.Match();  // 3 + 1 is not 7
    m_game.Build();  // 7 on 3 is 10, not held
    m_game.Discard();
    EXPECT_EQ(before(), bytes);
    // One refusal for each of the three moves. The table click made before a hand card was chosen
    // is ignored without this sound, or the count would be 4.
    EXPECT_EQ(std::count(m_host.m_sounds.begin(), m_host.m_sounds.end(), CROOK_SOUND_REFUSED), 3);
    EXPECT_FALSE(Played(CROOK_SOUND_MOVE));
}

TEST_F(CrookFlow, AMatchThatEmptiesTheTableSweepsAndChecksItsReward) {
    m_host.m_bRewards = true;
    SetPosition(m_state, 0, Ranks({8, 2}), {MakeCard(2, DIAMONDS), MakeCard(6, HEARTS)});
    m_game.SelectHandCard(0);
    m_game.ToggleTableCard(0);
    m_game.ToggleTableCard(1);
    m_game.Match();
    EXPECT_TRUE(Played(CROOK_SOUND_SWEEP));
    EXPECT_EQ(m_host.RewardIds(), (std::vector<int>{280, 274})) << "a red take, then a sweep of two cards";
    EXPECT_EQ(m_state.GetScore(0), 10 + 2 + 5);
    EXPECT_EQ(m_state.GetCurrentPlayer(), 1);

    // A table pile of k cards counts k points taken: the sweep rewards are graded by them.
    for (int points = 3; points <= 9; points++) {
        // The rewards of the previous round are dropped so that each comparison sees one sweep.
        m_host.m_rewards.clear();
        SetPosition(m_state, 0, Ranks({8}), {MakeCard(8, CLUBS)});
        // Gives the single 8 the weight of a pile. A pile of 3 earns 274, one of 8 earns 279, and
        // one of 9 would reach 280 but is held at 279.
        m_state.Live().m_anBuildSize[0] = points;
        m_game.SelectHandCard(0);
        m_game.ToggleTableCard(0);
        m_game.Match();
        EXPECT_EQ(m_host.RewardIds(), std::vector<int>{std::min(274 + std::max(points - 3, 0), 279)})
            << points;
    }
    // A computer's sweep earns nothing.
    m_host.m_rewards.clear();
    // Seat 1 goes through the same selection and Match calls as the human did, so the seat is what
    // decides that no reward is given.
    SetPosition(m_state, 1, Ranks({8}), {MakeCard(8, CLUBS)});
    m_state.SelectHandCard(0);
    m_state.ToggleTableCard(0);
    m_game.Match();
    EXPECT_TRUE(m_host.m_rewards.empty());
}

TEST_F(CrookFlow, APendingTakeKeepsTheSeatUntilTheLastSum) {
    SetPosition(m_state, 0, Ranks({5, 1}), {MakeCard(2, CLUBS), MakeCard(3, CLUBS), MakeCard(5, SPADES)});
    m_game.SelectHandCard(0);
    m_game.ToggleTableCard(2);
    // The 5 takes the 5 of spades, but 2 + 3 also makes 5 and must be taken too. The take stays
    // open, the turn does not pass, and no sweep is announced yet.
    m_game.Match();
    EXPECT_TRUE(m_state.IsTakePending());
    EXPECT_EQ(m_state.GetCurrentPlayer(), 0);
    EXPECT_FALSE(Played(CROOK_SOUND_SWEEP));
    m_game.ToggleTableCard(0);
    m_game.ToggleTableCard(1);
    m_game.Match();
    EXPECT_FALSE(m_state.IsTakePending());
    EXPECT_EQ(m_state.GetCurrentPlayer(), 1);
    // The played 5, the 5 of spades, the 2 and the 3; the played card is counted once although the
    // take needed two matches.
    EXPECT_EQ(m_state.CountTakenCards(0), 4);
}

// Seat 0 human, one hand of Quick Play with `scores`; the flow runs from the last card played.
struct EndCase {
    const char* what;
    std::vector<int> scores;
    std::vector<int> taken;  // cards each seat took
    bool celebrated;
    int won;
    int tied;
};

TEST_F(CrookFlow, TheEndOfAQuickPlayGame) {
    // The seat with the most cards gains 15 before the scores are compared. In the second case the
    // human's 30 becomes 45 and equals seat 1, which counts as both won and tied. In the third,
    // seat 2 goes from 10 to 25 and passes the 20.
    const EndCase cases[] = {
        {"the human leads alone", {30, 20, 10}, {3, 2, 1}, true, 1, 0},
        {"the human shares the top", {30, 45, 10}, {5, 1, 1}, false, 1, 1},
        {"a computer leads", {10, 20, 10}, {1, 1, 4}, false, 0, 0},
    };
    for (const EndCase& c : cases) {
        CrookTestHost host;
        host.m_pState = nullptr;
        CrookState state(&host);
        CrookAI ai;
        CrookGame game(&state, &ai, &host);
        // Empty hands, table and stock make the next Advance finish the hand. Scores and taken
        // cards are added afterwards, on top of this position.
        SetPosition(state, 0, {}, {}, 3);
        for (int seat = 0; seat < 3; seat++) {
            state.SetScore(seat, c.scores[seat]);
            for (int i = 0; i < c.taken[seat]; i++)
                state.TakeCard(seat, MakeCard(10 - i, 1 + seat), 0, false);
        }
        // The first call settles the hand, updates the statistics and saves once. The next shows
        // either the celebration or the standings, and a celebrated win needs one more call to
        // reach the standings.
        game.Advance();
        EXPECT_EQ(state.GetGameState(), CROOK_GS_HAND_OVER) << c.what;
        EXPECT_EQ(host.Block().m_nGamesPlayed, 1) << c.what;
        EXPECT_EQ(host.Block().m_nGamesWon, c.won) << c.what;
        EXPECT_EQ(host.Block().m_nGamesTied, c.tied) << c.what;
        EXPECT_EQ(host.m_nSaves, 1) << c.what;
        game.Advance();
        EXPECT_EQ(host.m_wins.size(), c.celebrated ? 1u : 0u) << c.what;
        if (c.celebrated) {
            EXPECT_TRUE(host.m_standings.empty()) << "the celebration comes first";
            game.Advance();
        }
        ASSERT_EQ(host.m_standings, std::vector<bool>{true}) << c.what;
        EXPECT_EQ(state.GetGameState(), CROOK_GS_DEAL) << "a new game waits for the standings' OK";
        EXPECT_EQ(state.GetScore(0), 0);
        EXPECT_EQ(host.Block().m_nGamesPlayed, 1) << "counted once";
    }
}

TEST_F(CrookFlow, ATournamentHandEndsWithMostCardsThenTheNextHand) {
    CrookTestHost host(CROOK_TOURNAMENT);
    host.m_pState = nullptr;
    CrookState state(&host);
    state.Init();
    CrookAI ai;
    CrookGame game(&state, &ai, &host);
    SetPosition(state, 0, {}, {}, 2);
    // Set after the position is laid, here and again below. It makes the score decide whether the
    // game is over; a Quick Play game ends with its one hand.
    state.Live().m_nVariation = CROOK_TOURNAMENT;
    state.SetScore(1, 90);
    state.TakeCard(1, MakeCard(1, CLUBS), 0, false);
    game.Advance();
    EXPECT_EQ(state.GetScore(1), 105) << "15 for most cards";
    EXPECT_TRUE(state.IsGameOver());
    EXPECT_EQ(host.Block().m_nGamesPlayed, 1);

    // This time nobody has taken a card, so no bonus is paid and the 60 stays. That is too low to
    // end the game, and the second Advance shows the standings as not final and moves on to the
    // next hand.
    SetPosition(state, 0, {}, {}, 2);
    state.Live().m_nVariation = CROOK_TOURNAMENT;
    state.SetScore(1, 60);
    const int hand = state.GetHandNumber();
    game.Advance();
    EXPECT_FALSE(state.IsGameOver());
    game.Advance();
    EXPECT_EQ(host.m_standings.back(), false);
    EXPECT_EQ(state.GetHandNumber(), hand + 1);
    EXPECT_EQ(state.GetScore(1), 60) << "scores run over the game";
    EXPECT_EQ(state.GetGameState(), CROOK_GS_DEAL);
}

TEST_F(CrookFlow, ANewGameDealsAndTheSeatAfterTheDealerPlaysFirst) {
    m_host.m_nSeats = 3;
    m_state.Init();
    m_game.InitTutorialPanel();
    m_game.NewGame();
    EXPECT_EQ(m_host.m_nDeals, 1);
    EXPECT_EQ(m_state.GetGameState(), CROOK_GS_PICK_A_CARD);
    EXPECT_EQ(m_state.GetDealer(), 0);
    EXPECT_EQ(m_state.GetCurrentPlayer(), 1);
    for (int seat = 0; seat < 3; seat++) EXPECT_EQ(m_state.CountHandCards(seat), 4);
    EXPECT_EQ(m_state.CountHandCards(3), 0);
    // Three seats hold 12 cards, so the other 28 must be on the table or in the stock; a total of
    // 40 shows that none was lost or doubled.
    EXPECT_EQ(CountAllCards(m_state), 40);
    EXPECT_EQ(m_host.m_title, "SID_CROOK_CROOK");
}

}  // namespace crookgame_tests
