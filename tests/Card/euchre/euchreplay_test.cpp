// Trick play with the bowers, the void marks a trick shows, the hand's score and the game's end.
#include <gtest/gtest.h>

#include "tests/Card/euchre/euchretesttable.h"

namespace euchreplay_tests {

using namespace euchre_test;

// Sets up a table with hearts as trump and chosen hands, so that a test can add cards to the trick
// directly or ask whether a card may be played. In these tests suit 0 is spades, 2 is diamonds and
// 3 is hearts.
class EuchreTrickPlayTest : public ::testing::Test {
protected:
    EuchreTrickPlayTest() : table(true, true) {}
    // Hearts trump; each seat holds the given cards (at most five).
    void Deal(const std::vector<std::string>& south, const std::vector<std::string>& west = {}) {
        // The hand has to be started first, because the given cards and the trump suit are then
        // laid over what it set up.
        table.StartHand(EUCHRE_EAST);
        table.GiveHand(EUCHRE_SOUTH, south);
        if (!west.empty()) table.GiveHand(EUCHRE_WEST, west);
        table.game.GetTrick().SetTrump(3);
    }
    // Returns the deck's own card object, which is what the trick is given, or null when no card
    // in the deck matches.
    EuchreCard* Find(const std::string& card) {
        Euchre_Deck& deck = table.game.GetDeck();
        for (int i = 0; i < EUCHRE_DECK_SIZE; ++i)
            if (deck.GetCard(i)->GetPackedCard() == CardOf(card)) return deck.GetCard(i);
        return nullptr;
    }
    // Asks for the refusal reason without adding the card to the trick or showing a message.
    EuchrePlayRefusal Check(const std::string& card, int seat = EUCHRE_SOUTH) {
        return table.game.GetTrick().CheckPlay(CardOf(card), table.game.GetPlayer(seat)->hand);
    }
    EuchreTestTable table;
};

TEST_F(EuchreTrickPlayTest, TheLeftBowerFollowsTrumpAndNeverItsOwnSuit) {
    Deal({"JD", "9D", "KS", "QS", "10C"}, {"JC", "AS", "9S", "10S", "KC"});
    EuchreTrick& trick = table.game.GetTrick();
    trick.AddCard(Find("AD"), EUCHRE_EAST);
    EXPECT_EQ(trick.ledSuit, 2);
    // With hearts trump the jack of diamonds counts as a heart, so the nine is the diamond that
    // has to be played on the ace.
    EXPECT_EQ(Check("JD"), EuchrePlayRefusal::MustFollowSuit) << "a diamond is held";
    EXPECT_EQ(Check("9D"), EuchrePlayRefusal::None);
    // Refused through the table: the message is shown.
    EXPECT_FALSE(trick.IsLegalPlay(table.game.GetPlayer(EUCHRE_SOUTH)->hand.FindPackedCard(CardOf("JD")),
                                   table.game.GetPlayer(EUCHRE_SOUTH)->hand));
    // One message, although the jack was refused twice: the earlier check returned its reason
    // silently.
    ASSERT_EQ(table.messages.size(), 1u);
    EXPECT_EQ(table.messages[0], "SID_EUCHRE_MUSTFOLLOWSUIT");
    trick.RemoveAll();
    // The led suit is cleared by hand so that the next card added counts as a new lead.
    trick.ledSuit = -1;
    // Hearts led: the jack of diamonds follows and a spade may not be thrown.
    trick.AddCard(Find("9H"), EUCHRE_EAST);
    EXPECT_EQ(Check("JD"), EuchrePlayRefusal::None);
    EXPECT_EQ(Check("KS"), EuchrePlayRefusal::MustFollowSuit);
    // The jack of clubs is black and so no bower under hearts, which leaves west without a trump
    // and free to throw the ace.
    EXPECT_EQ(Check("AS", EUCHRE_WEST), EuchrePlayRefusal::None) << "west holds no heart";
}

TEST_F(EuchreTrickPlayTest, TheLeftBowerLedIsATrumpLeadAndVoidsShow) {
    Deal({"JD", "9D", "KS", "QS", "10C"});
    EuchreTrick& trick = table.game.GetTrick();
    trick.AddCard(Find("JD"), EUCHRE_SOUTH);
    // The jack of diamonds leads suit 3, not 2, so the seats after it must follow in hearts.
    EXPECT_EQ(trick.ledSuit, 3);
    EXPECT_EQ(trick.bestTrumpRank, EUCHRE_LEFT_RANK);
    trick.AddCard(Find("AH"), EUCHRE_WEST);
    // The left bower outranks the ace of trump, and the right bower, played next, beats both.
    EXPECT_EQ(trick.currentWinner, EUCHRE_SOUTH);
    trick.AddCard(Find("JH"), EUCHRE_NORTH);
    EXPECT_EQ(trick.currentWinner, EUCHRE_NORTH);
    trick.AddCard(Find("AS"), EUCHRE_EAST);
    // East threw a spade on a trump lead and is marked void in hearts; west followed with the ace
    // and is not.
    EXPECT_TRUE(table.game.GetPlayer(EUCHRE_EAST)->IsVoid(3));
    EXPECT_FALSE(table.game.GetPlayer(EUCHRE_WEST)->IsVoid(3));
    trick.RemoveAll();
    trick.ledSuit = -1;
    // The best ranks go back to 0 too, or the bowers of the last trick would still be the cards to
    // beat.
    trick.bestTrumpRank = trick.bestLedRank = 0;
    // A trump on a spade lead shows a void in spades; a discard while the partner is not winning
    // shows one in trump too.
    trick.AddCard(Find("KS"), EUCHRE_SOUTH);
    trick.AddCard(Find("10H"), EUCHRE_WEST);
    EXPECT_TRUE(table.game.GetPlayer(EUCHRE_WEST)->IsVoid(0));
    // West's ten of hearts has beaten south's king, so north's partner is losing when north throws
    // a club. That marks north void in spades, the led suit, and in hearts, since it did not trump
    // in.
    trick.AddCard(Find("9C"), EUCHRE_NORTH);
    EXPECT_TRUE(table.game.GetPlayer(EUCHRE_NORTH)->IsVoid(0));
    EXPECT_TRUE(table.game.GetPlayer(EUCHRE_NORTH)->IsVoid(3));
}

// Three or four tricks earn the makers 1 point, all five earn 2, or 4 when alone. Below three the
// defenders get 2, whether or not the maker played alone.
TEST_F(EuchreTrickPlayTest, TheHandScoresByTheMakersTricksAndAlone) {
    const struct {
        int makerTricks;
        bool alone;
        int makerPoints;
        int defenderPoints;
    } cases[] = {{3, false, 1, 0}, {4, false, 1, 0}, {5, false, 2, 0}, {5, true, 4, 0},
                 {2, false, 0, 2}, {1, true, 0, 2},  {0, false, 0, 2}};
    for (const auto& c : cases) {
        // A fresh table for each case keeps the points of one from adding to the next.
        EuchreTestTable t(true, true);
        t.StartHand(EUCHRE_EAST);
        Euchre_Game& game = t.game;
        game.declarer = game.GetPlayer(EUCHRE_WEST);
        game.alone = c.alone;
        // One seat of each side takes that side's tricks, yet the checks below expect both
        // partners to carry the result.
        for (int i = 0; i < 5; ++i)
            game.GetPlayer(i < c.makerTricks ? EUCHRE_WEST : EUCHRE_SOUTH)->AddTrick();
        game.ScoreHand();
        EXPECT_EQ(game.GetPlayer(EUCHRE_WEST)->GetScore(), c.makerPoints)
            << c.makerTricks << " alone " << c.alone;
        EXPECT_EQ(game.GetPlayer(EUCHRE_EAST)->GetScore(), c.makerPoints);
        EXPECT_EQ(game.GetPlayer(EUCHRE_SOUTH)->GetScore(), c.defenderPoints);
        EXPECT_EQ(game.GetPlayer(EUCHRE_NORTH)->handPoints, c.defenderPoints);
        // The largest award here is 4, one short of a game to 5.
        EXPECT_FALSE(game.gameOver);
    }
}

TEST_F(EuchreTrickPlayTest, AGameToFiveEndsAtTheCappedScoreAndCountsTheWin) {
    table.StartHand(EUCHRE_EAST);
    Euchre_Game& game = table.game;
    // South starts on 4, and five tricks as declarer add 2. The stored score keeps the full 6,
    // while the score shown stops at 5.
    game.GetPlayer(EUCHRE_SOUTH)->AddHandPoints(4);
    game.declarer = game.GetPlayer(EUCHRE_SOUTH);
    // The tricks go to north, so the declarer's points depend on the partner's tricks being
    // counted.
    for (int i = 0; i < 5; ++i) game.GetPlayer(EUCHRE_NORTH)->AddTrick();
    game.ScoreHand();
    EXPECT_TRUE(game.gameOver);
    EXPECT_EQ(game.GetPlayer(EUCHRE_SOUTH)->GetStoredScore(), 6);
    EXPECT_EQ(game.GetPlayer(EUCHRE_SOUTH)->GetScore(), 5);
    EXPECT_EQ(table.next, EUCHRE_STATE_CELEBRATE);
    EXPECT_EQ(game.GetStandingsWinnerColumn(), 0);
    EXPECT_EQ(game.GetStandingsTitleKey(), std::string("SID_EUCHRE_PLAYERWON_FORMAT"));
    table.cued = false;
    // The states are run by hand from here: standings leads to the end of the game, and that leads
    // to a new hand with a new game pending.
    game.RunState(EUCHRE_STATE_STANDINGS);
    EXPECT_TRUE(table.lastStandingsOver);
    EXPECT_EQ(table.next, EUCHRE_STATE_END_GAME);
    game.RunState(EUCHRE_STATE_END_GAME);
    EuchreGameData data;
    // The counts are read from the table's data block, which shows that the finished game was
    // written out and not just held in the game object.
    ASSERT_TRUE(data.Read(table.block, sizeof table.block));
    EXPECT_EQ(data.m_nGamesPlayed, 1);
    EXPECT_EQ(data.m_nGamesWon, 1);
    EXPECT_TRUE(game.newGamePending);
    EXPECT_EQ(table.next, EUCHRE_STATE_START_HAND);
}

}  // namespace euchreplay_tests
