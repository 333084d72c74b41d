// The turn flow's steps, the moves the animation scripts make, rewards and statistics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/card/logicaldeck.h"
#include "tests/Card/gofish/gofishtesttable.h"
#include "tests/support/apptestfixture.h"

namespace gofishgame_tests {

using namespace gofish_test;

// Plays the turn flow one step at a time with a fake room in place of the animations. Advance
// looks at the stage and either changes it or starts a script, which the fake room only notes by
// name; the test then makes the calls such a script would make, such as drawing, handing over or
// laying down cards, and calls Advance again. The table starts with seat 1 to move at turn 10 and
// seat 3 as dealer. Tests that run through a list of cases build a new table for each, so no
// stage, memory or count carries over.
class GoFishFlowTest : public dravo_test::AppSandboxTest {
protected:
    // Gives an empty text when no script has been started, so a comparison fails plainly instead
    // of reading an empty list.
    std::string LastScript() const { return t.room.m_scripts.empty() ? "" : t.room.m_scripts.back(); }
    int Cues() const { return t.room.m_roomScript.m_nCues; }

    Table t;
    // These references point into t, which must stay declared above them because members are
    // initialised in the order of declaration.
    GoFishState& state = t.state;
    GoFishGame& game = t.game;
};

TEST_F(GoFishFlowTest, NobodyElseHoldsCardsSoThePlayerFishes) {
    // Only seat 1 holds cards, so there is no opponent to ask although the stock still has two
    // cards.
    t.SetHand(1, "2C 2D");
    t.SetStock("7H 9S");
    game.Advance();
    EXPECT_EQ(state.GetGoFishGameStage(), GOFISH_GS_GO_FISH);
    EXPECT_TRUE(t.room.m_scripts.empty());  // no request is made
    // No animation was started that could carry the game on, so the flow has to cue the room's
    // script itself.
    EXPECT_EQ(Cues(), 1);
    game.Advance();
    EXPECT_EQ(state.GetGoFishGameStage(), GOFISH_GS_FISHING);
    // Searching backwards from position 0 tests the start of the text only; the rest depends on
    // which fish was chosen.
    ASSERT_EQ(LastScript().rfind("fish ", 0), 0u);

    // From here the test does the fish script's work: draw the card, compare it with the asked
    // rank, then put it in the hand.
    const CardCode card = game.DrawFishCard();
    EXPECT_EQ(card, CardOf("7H"));
    EXPECT_FALSE(game.CheckFishedCard(card));
    game.ReceiveFishedCard(card);
    EXPECT_EQ(HandText(state, 1), "2C 2D 7H");
    // A fished card of no asked rank passes the turn; the next seat refills its empty hand.
    game.Advance();
    EXPECT_EQ(state.GetCurrentPlayer(), 2);
    EXPECT_EQ(state.GetGoFishGameStage(), GOFISH_GS_REFILLING_HAND);
    game.Advance();
    EXPECT_EQ(LastScript(), "refill");
    EXPECT_EQ(game.RefillCard(2), CardOf("9S"));
    // The stock held two cards, and the fish and the first refill took them. An empty card tells
    // the script to stop, and the refill still counts as finished with one card.
    EXPECT_EQ(game.RefillCard(2), EMPTY_CARD);
    game.FinishRefill(2);
    EXPECT_EQ(state.GetGoFishGameStage(), GOFISH_GS_CHECKING_BOOKS);
    // The book check reads the previous stage to decide who moves next. After a refill at the
    // start of a turn the same seat goes on to ask.
    EXPECT_EQ(state.GetPreviousStage(), GOFISH_GS_REFILLING_HAND);
    game.Advance();
    EXPECT_EQ(state.GetGoFishGameStage(), GOFISH_GS_ASKING_FOR_CARDS);
    game.Advance();
    EXPECT_EQ(LastScript(), "ask");
    // Seat 1 is the only other seat with cards, so the choice is certain whatever the random
    // numbers are.
    EXPECT_EQ(state.GetChosenPlayer(), 1);
}

TEST_F(GoFishFlowTest, NobodyElseHoldsCardsAndThePondIsEmptySoTheTurnPasses) {
    t.SetHand(1, "2C 2D");
    game.Advance();
    EXPECT_TRUE(t.room.m_scripts.empty());
    EXPECT_EQ(state.GetCurrentPlayer(), 2);
    // Passing the turn raises the count from 10 to 11, even though nobody asked or fished.
    EXPECT_EQ(state.GetTurnCount(), 11);
    EXPECT_EQ(state.GetGoFishGameStage(), GOFISH_GS_REFILLING_HAND);
    EXPECT_EQ(CountInLog("Player 1 has nobody to ask.\n"), 1);
    // The flow must notice that there is nobody to ask before it reaches code that demands an
    // opponent.
    EXPECT_EQ(CountAsserts("numOpponents > 0"), 0);
}

TEST_F(GoFishFlowTest, BookCheckDecidesWhoMovesNext) {
    struct Case {
        const char* what;
        const char* hand;
        int turn, previous;
        bool drewAskedRank, stock;
        const char* script;  // started, or "" when none
        int player, stage;
    };
    // With no book in hand, the turn number and the previous stage decide. In the opening round
    // the check moves on to the next seat. Later the seat keeps the turn after getting cards or
    // fishing the asked rank, and loses it after another rank, a refill in mid-turn, or when hand
    // and pond are both empty. A book comes before all of this: in "3C 8D 8C 8H 8S" it lies at
    // indices 1 to 4, and seat and stage stay put until it is laid down.
    const Case cases[] = {
        {"a book", "3C 8D 8C 8H 8S", 10, GOFISH_GS_FISHING, false, true, "book 1 2 3 4", 1,
         GOFISH_GS_CHECKING_BOOKS},
        {"opening round", "3C 8D", 3, GOFISH_GS_DEALT, false, true, "", 2, GOFISH_GS_CHECKING_BOOKS},
        {"refilled mid-turn", "3C 8D", 10, GOFISH_GS_REFILLED, false, true, "", 2,
         GOFISH_GS_ASKING_FOR_CARDS},
        {"fished another rank", "3C 8D", 10, GOFISH_GS_FISHING, false, true, "", 2,
         GOFISH_GS_ASKING_FOR_CARDS},
        {"fished the asked rank", "3C 8D", 10, GOFISH_GS_FISHING, true, true, "", 1,
         GOFISH_GS_ASKING_FOR_CARDS},
        {"got cards", "3C 8D", 10, GOFISH_GS_ASKING_FOR_CARDS, false, true, "", 1,
         GOFISH_GS_ASKING_FOR_CARDS},
        {"empty hand, empty pond", "", 10, GOFISH_GS_ASKING_FOR_CARDS, false, false, "", 2,
         GOFISH_GS_ASKING_FOR_CARDS},
    };
    for (const Case& c : cases) {
        Table table;
        table.SetHand(1, c.hand);
        table.SetHand(2, "4C");
        table.SetHand(3, "5C");
        if (c.stock) table.SetStock("KH");
        table.state.SetTurnCount(c.turn);
        // Both stages go straight into the live block, so the pair is exactly what the case names,
        // without the effects of a stage change.
        table.state.Live().m_nPreviousStage = c.previous;
        table.state.Live().m_nStage = GOFISH_GS_CHECKING_BOOKS;
        table.state.SetDrewAskedRank(c.drewAskedRank);
        table.game.Advance();
        EXPECT_EQ(table.room.m_scripts.empty() ? "" : table.room.m_scripts.back(), c.script) << c.what;
        EXPECT_EQ(table.state.GetCurrentPlayer(), c.player) << c.what;
        EXPECT_EQ(table.state.GetGoFishGameStage(), c.stage) << c.what;
    }
}

TEST_F(GoFishFlowTest, ABookLaidDownDecidesWhatFollows) {
    struct Case {
        const char* what;
        const char* hand;
        int turn, previous;
        bool drewAskedRank;
        int followUp, stage, previousAfter;
    };
    // While cards are left, what happened before the book decides. After a fish of another rank
    // the previous stage stays FISHING, so the next book check still passes the turn; after a
    // request the seat may ask again at once. An emptied hand is refilled later in the game, but
    // not in the opening round.
    const Case cases[] = {
        {"cards left after a fish of another rank", "8D 8C 8H 8S 3C", 10, GOFISH_GS_FISHING, false,
         GOFISH_BOOK_HAND_HOLDS_CARDS, GOFISH_GS_CHECKING_BOOKS, GOFISH_GS_FISHING},
        {"cards left after a request", "8D 8C 8H 8S 3C", 10, GOFISH_GS_ASKING_FOR_CARDS, false,
         GOFISH_BOOK_HAND_HOLDS_CARDS, GOFISH_GS_ASKING_FOR_CARDS, GOFISH_GS_CHECKING_BOOKS},
        {"cards left in the opening round", "8D 8C 8H 8S 3C", 2, GOFISH_GS_DEALT, false,
         GOFISH_BOOK_HAND_HOLDS_CARDS, GOFISH_GS_CHECKING_BOOKS, GOFISH_GS_DEALT},
        {"empty in the opening round", "8D 8C 8H 8S", 2, GOFISH_GS_DEALT, false, GOFISH_BOOK_OPENING_EMPTY,
         GOFISH_GS_CHECKING_BOOKS, GOFISH_GS_DEALT},
        {"empty later", "8D 8C 8H 8S", 10, GOFISH_GS_ASKING_FOR_CARDS, false, GOFISH_BOOK_REFILL,
         GOFISH_GS_CHECKING_BOOKS, GOFISH_GS_ASKING_FOR_CARDS},
    };
    for (const Case& c : cases) {
        Table table;
        table.SetHand(1, c.hand);
        table.state.SetTurnCount(c.turn);
        table.state.Live().m_nStage = GOFISH_GS_CHECKING_BOOKS;
        table.state.Live().m_nPreviousStage = c.previous;
        table.state.SetDrewAskedRank(c.drewAskedRank);
        // The cards taken and the memory of the eights are filled in first, so that the checks
        // below can show the book clearing both.
        table.state.SetCardsTakenFrom(1, 2, 3);
        table.RecordAsk(-1, 2, EIGHT);
        EXPECT_EQ(table.game.LayDownBook(0, 1, 2, 3), c.followUp) << c.what;
        EXPECT_EQ(table.state.GetGoFishGameStage(), c.stage) << c.what;
        EXPECT_EQ(table.state.GetPreviousStage(), c.previousAfter) << c.what;
        EXPECT_EQ(table.state.GetBookCount(1), 1) << c.what;
        EXPECT_EQ(table.state.GetTurnBookCount(1), 1) << c.what;
        EXPECT_EQ(table.state.GetCardsTakenFrom(1, 2), 0) << c.what;
        EXPECT_EQ(table.ai.GetMemory(2, EIGHT), -1) << c.what;
        EXPECT_EQ(HandText(table.state, 1), c.followUp == GOFISH_BOOK_HAND_HOLDS_CARDS ? "3C" : "") << c.what;
    }
    // Indices that no longer name a book: the book the hand holds is laid down.
    Table table;
    table.SetHand(1, "8D 3C 8C 8H 8S");
    // These indices now name 8D 3C 8C 8H, which is no book. The call asserts once and then finds
    // the four eights at 0, 2, 3 and 4.
    table.game.LayDownBook(0, 1, 2, 3);
    EXPECT_EQ(HandText(table.state, 1), "3C");
    EXPECT_EQ(CountAsserts("false"), 1);
}

TEST_F(GoFishFlowTest, ARequestMovesTheAskedRankAndTeachesTheMemory) {
    t.SetHand(1, "9C KD");
    t.SetHand(2, "9D 4S 9H");
    state.SetChosenPlayer(2);
    state.SetChosenCardIndex(0);
    // Three slots are enough: the asker holds at least one card of the rank, so another seat has
    // at most three.
    CardCode cards[3];
    EXPECT_EQ(game.TakeAskedCards(cards), 2);
    EXPECT_EQ(cards[0], CardOf("9D"));
    EXPECT_EQ(cards[1], CardOf("9H"));
    EXPECT_EQ(cards[2], EMPTY_CARD);
    EXPECT_EQ(HandText(state, 2), "4S");
    EXPECT_EQ(state.GetCardsTakenFrom(1, 2), 2);
    // A memory of -1 means that the seat is known to have none of the rank; the asker's entry is
    // the turn of the request, 10, because asking shows that it holds one.
    EXPECT_EQ(t.ai.GetMemory(2, NINE), -1);
    EXPECT_EQ(t.ai.GetMemory(1, NINE), 10);
    game.ReceiveAskedCards(cards);
    EXPECT_EQ(HandText(state, 1), "9C KD 9D 9H");
    // Receiving the cards clears the chosen seat, so the next request has to choose again.
    EXPECT_EQ(state.GetChosenPlayer(), -1);
    EXPECT_EQ(state.GetGoFishGameStage(), GOFISH_GS_CHECKING_BOOKS);

    // The human has none: the game waits for its "Go Fish", with its bottle blinking.
    state.SetChosenPlayer(0);
    state.SetChosenCardIndex(1);
    // Index 1 is the king, and the human's hand is empty, so no card can be handed over.
    EXPECT_EQ(game.TakeAskedCards(cards), 0);
    game.WaitForGoFish();
    EXPECT_EQ(state.GetGoFishGameStage(), GOFISH_GS_WAITING_FOR_GO_FISH);
    EXPECT_EQ(LastScript(), "blink 0");
    game.Advance();
    EXPECT_EQ(LastScript(), "blink 0");  // nothing happens until the bottle is clicked
    game.SayGoFish();
    EXPECT_EQ(state.GetGoFishGameStage(), GOFISH_GS_GO_FISH);
}

TEST_F(GoFishFlowTest, TheHumanMayChangeTheSeatBeforePickingACard) {
    state.SetCurrentPlayer(0);
    t.SetHand(0, "6C 6D JH");
    t.SetHand(2, "2S");
    t.SetHand(3, "3S");
    game.ChoosePlayerToAsk(2);
    // The second choice replaces the first, and no script starts until a card is picked as well.
    game.ChoosePlayerToAsk(3);
    EXPECT_TRUE(t.room.m_scripts.empty());
    game.ChooseCardToAsk(2);
    EXPECT_EQ(t.room.m_scripts, std::vector<std::string>{"ask"});
    EXPECT_EQ(state.GetChosenPlayer(), 3);
    EXPECT_EQ(state.GetChosenRank(), JACK);
    // Out-of-range choices are refused.
    game.ChoosePlayerToAsk(0);
    // Seat 0 is the asker itself, and index 3 is one past the end of a hand of three; neither call
    // may disturb the choice already made.
    game.ChooseCardToAsk(3);
    EXPECT_EQ(state.GetChosenPlayer(), 3);
    EXPECT_EQ(state.GetChosenCardIndex(), 2);
}

TEST_F(GoFishFlowTest, AComputerPlayerAsksAndTheFishFollowsTheGoFish) {
    t.SetHand(1, "6C");
    t.SetHand(2, "2S");
    t.SetStock("6H");
    game.Advance();
    EXPECT_EQ(LastScript(), "ask");
    EXPECT_EQ(state.GetChosenPlayer(), 2);
    CardCode cards[3];
    EXPECT_EQ(game.TakeAskedCards(cards), 0);
    // Seat 2 is a computer, so the answer comes at once, without the wait for a click on the
    // bottle.
    game.SayGoFish();
    game.Advance();
    EXPECT_EQ(state.GetGoFishGameStage(), GOFISH_GS_FISHING);
    const CardCode card = game.DrawFishCard();
    EXPECT_TRUE(game.CheckFishedCard(card));
    game.ReceiveFishedCard(card);
    EXPECT_TRUE(state.DrewAskedRank());
    // The refusal is remembered as "has none" for seat 2, while seat 1 is known to hold sixes
    // since turn 10.
    EXPECT_EQ(t.ai.GetMemory(2, SIX), -1);
    EXPECT_EQ(t.ai.GetMemory(1, SIX), 10);
    // Fishing the asked rank lets the player ask again.
    game.Advance();
    EXPECT_EQ(state.GetCurrentPlayer(), 1);
    EXPECT_EQ(state.GetGoFishGameStage(), GOFISH_GS_ASKING_FOR_CARDS);
}

TEST_F(GoFishFlowTest, GameOverStatisticsCelebrationStandingsAndTheNextGame) {
    t.room.m_bRewards = true;
    // The books add up to 13, one for each rank, and no hand or stock holds a card, so the first
    // Advance ends the game.
    const int books[4] = {5, 3, 3, 2};
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++) state.Live().m_aSeats[seat].m_nBooks = books[seat];
    game.Advance();
    EXPECT_EQ(state.GetGoFishGameStage(), GOFISH_GS_GAME_OVER);
    GoFishGameData data;
    // The statistics are read back from the room's saved block, which checks that they were
    // written and not just counted.
    data.Read(t.room.m_block, sizeof t.room.m_block);
    EXPECT_EQ(data.m_nGamesPlayed, 1);
    EXPECT_EQ(data.m_nGamesWon, 1);
    EXPECT_EQ(t.room.m_nSaves, 1);
    EXPECT_EQ(t.room.RewardIds(), std::vector<int>{88});
    EXPECT_EQ(Cues(), 1);  // by the remark's timer: no speech
    // Each further Advance takes one step: the celebration, the standings, then the next game. The
    // celebration shows only once because the flow remembers it, and a new game clears that mark.
    game.Advance();
    EXPECT_EQ(LastScript(), "win");
    EXPECT_TRUE(game.IsWinShown());
    game.Advance();
    EXPECT_EQ(LastScript(), "standings");
    EXPECT_EQ(state.GetGoFishGameStage(), GOFISH_GS_STANDINGS);
    game.Advance();
    EXPECT_EQ(state.GetGoFishGameStage(), GOFISH_GS_DEALING);
    EXPECT_EQ(state.GetGameCount(), 2);
    // The deal moves on from seat 3, which wraps round to seat 0.
    EXPECT_EQ(state.GetDealer(), 0);
    EXPECT_FALSE(game.IsWinShown());
    game.Advance();
    EXPECT_EQ(LastScript(), "deal");
}

TEST_F(GoFishFlowTest, ATieForTheMostBooksCountsAsAWinWithoutACelebration) {
    t.room.m_bRewards = true;
    const int books[4] = {4, 4, 3, 2};
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++) state.Live().m_aSeats[seat].m_nBooks = books[seat];
    game.Advance();
    // The second Advance goes straight to the standings, since a shared first place has no
    // celebration in between.
    game.Advance();
    EXPECT_EQ(LastScript(), "standings");
    GoFishGameData data;
    data.Read(t.room.m_block, sizeof t.room.m_block);
    EXPECT_EQ(data.m_nGamesWon, 1);
    // Rewards are switched on, so the empty list comes from the tie and not from the setting.
    EXPECT_TRUE(t.room.m_rewards.empty());
}

TEST_F(GoFishFlowTest, RewardsOfABook) {
    t.room.m_bRewards = true;
    struct Case {
        const char* what;
        int turn, previous;
        bool drewAskedRank;
        int takenFrom[4];
        int turnBooks;
        std::vector<int> rewards;
    };
    // Some cases fit more than one reward, and the list shows which one counts. At turn 3 only the
    // opening reward is given, although three cards came from each of two seats and two books were
    // already down. Three cards from one seat win over cards from two seats. Two earlier books in
    // the turn make this one the third, since the count is set before the book is laid down.
    const Case cases[] = {
        {"opening round", 3, GOFISH_GS_FISHING, false, {0, 0, 3, 3}, 2, {92}},
        {"from two seats", 10, GOFISH_GS_ASKING_FOR_CARDS, false, {0, 0, 1, 2}, 0, {95}},
        {"three cards from one seat", 10, GOFISH_GS_ASKING_FOR_CARDS, false, {0, 0, 3, 2}, 0, {96}},
        {"completed by another rank", 10, GOFISH_GS_FISHING, false, {0, 0, 0, 0}, 0, {94}},
        {"fished the asked rank", 10, GOFISH_GS_FISHING, true, {0, 0, 0, 0}, 0, {}},
        {"third book of the turn", 10, GOFISH_GS_ASKING_FOR_CARDS, false, {0, 0, 2, 0}, 2, {97}},
    };
    for (const Case& c : cases) {
        Table table;
        table.room.m_bRewards = true;
        table.state.SetCurrentPlayer(0);
        table.SetHand(0, "8D 8C 8H 8S 3C");
        table.state.SetTurnCount(c.turn);
        table.state.Live().m_nStage = GOFISH_GS_CHECKING_BOOKS;
        table.state.Live().m_nPreviousStage = c.previous;
        table.state.SetDrewAskedRank(c.drewAskedRank);
        // Starts at 1 because seat 0 is the human who collects the cards, so the first number of
        // takenFrom is not used.
        for (int o = 1; o < 4; o++) table.state.SetCardsTakenFrom(0, o, c.takenFrom[o]);
        table.state.SetTurnBookCount(0, c.turnBooks);
        table.game.LayDownBook(0, 1, 2, 3);
        EXPECT_EQ(table.room.RewardIds(), c.rewards) << c.what;
    }
    // Computer seats earn nothing.
    Table table;
    table.room.m_bRewards = true;
    table.SetHand(1, "8D 8C 8H 8S");
    // At turn 3 the same book would earn the human the opening reward, so only the seat makes the
    // difference here.
    table.state.SetTurnCount(3);
    table.game.LayDownBook(0, 1, 2, 3);
    EXPECT_TRUE(table.room.m_rewards.empty());
}

TEST_F(GoFishFlowTest, RestoringAWaitForGoFishBlinksTheBottleAgain) {
    t.SetHand(1, "2C");
    t.SetHand(0, "3C");
    state.SetChosenPlayer(0);
    state.SetGoFishGameStage(GOFISH_GS_WAITING_FOR_GO_FISH, true);
    // The order matters: the pack is completed first and the snapshot taken afterwards, so the
    // snapshot holds the completed position.
    MakePackWhole(state);
    state.TakeSnapshot();
    std::vector<uint8_t> saved(GOFISH_STATE_BLOCK_SIZE);
    ASSERT_TRUE(game.SaveState(saved.data(), saved.size()));
    // The second table has a room of its own, so the script noted there can only come from
    // restoring.
    Table other;
    ASSERT_TRUE(other.game.RestoreState(saved.data(), saved.size()));
    EXPECT_EQ(other.room.m_scripts, std::vector<std::string>{"blink 0"});
    EXPECT_EQ(other.state.GetGoFishGameStage(), GOFISH_GS_WAITING_FOR_GO_FISH);
}

TEST_F(GoFishFlowTest, TheFlowNeverRestsInTheRefilledStage) {
    t.SetHand(1, "2C");
    // REFILLED serves as a previous stage for the book check. As the current stage it is an error:
    // Advance asserts once and starts no script.
    state.Live().m_nStage = GOFISH_GS_REFILLED;
    game.Advance();
    EXPECT_EQ(CountAsserts("false"), 1);
    EXPECT_TRUE(t.room.m_scripts.empty());
}

TEST_F(GoFishFlowTest, DealGivesFiveCardsEachFromTheSeatAfterTheDealer) {
    state.NewGame();  // dealer 0 after the table's 3
    LogicalDeck deck;
    deck.Build(0);
    // Card n goes to seat (1 + n) % 4, so the first four cards go to seats 1, 2, 3 and 0.
    for (int n = 0; n < 20; n++) EXPECT_EQ(game.DealCard(deck, n), (1 + n) % 4);
    game.FinishDeal(deck);
    // The deck deals from its top: spades ace first.
    EXPECT_EQ(HandText(state, 1), "AS 10S 6S 2S JH");
    // Twenty cards use up the 13 spades and the hearts from the ace down to the eight, so the
    // seven of hearts tops the stock. The two of clubs, the bottom of the deck, lies last at index
    // 31.
    EXPECT_EQ(state.GetStockCard(0), CardOf("7H"));
    EXPECT_EQ(state.GetStockCard(31), CardOf("2C"));
    EXPECT_EQ(state.GetStockPosition(), 0);
    EXPECT_EQ(state.GetGoFishGameStage(), GOFISH_GS_DEALT);
    EXPECT_EQ(state.GetCurrentPlayer(), 1);
}

TEST_F(GoFishFlowTest, TheTutorialPanelGetsTheFourGoFishTopics) {
    game.InitTutorialPanel();
    EXPECT_EQ(t.room.m_title, "SID_GOFISH_GOFISH");
    const char* const expected[4][2] = {{"SID_TUTORIAL_SUMMARY", "SID_GOFISH_TUTORIAL_SUMMARY"},
                                        {"SID_TUTORIAL_HOWTOPLAY", "SID_GOFISH_TUTORIAL_HOWTOPLAY"},
                                        {"SID_TUTORIAL_RULES", "SID_GOFISH_TUTORIAL_RULES"},
                                        {"SID_TUTORIAL_OPTIONS", "SID_GOFISH_TUTORIAL_OPTIONS"}};
    // Stops the test when the number of topics is wrong, so the loop below can't read past the end
    // of the list.
    ASSERT_EQ(t.room.m_topics.size(), 4u);
    for (int i = 0; i < 4; i++) {
        // Compares the characters and not the pointers, and checks the order of the topics as
        // well.
        EXPECT_STREQ(t.room.m_topics[i].szCaption, expected[i][0]);
        EXPECT_STREQ(t.room.m_topics[i].szText, expected[i][1]);
        EXPECT_EQ(t.room.m_topics[i].nWidth, 600);
        EXPECT_EQ(t.room.m_topics[i].nHeight, -1);
    }
}

}  // namespace gofishgame_tests
