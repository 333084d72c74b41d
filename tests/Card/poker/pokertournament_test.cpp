// The casino tournament: the stake and the reserve, the standing, the winner and the prize, the
// seats it fills, its title, and the high-score table in the settings file.
#include <gtest/gtest.h>

#include <string>

#include "kivlib/platform/application.h"
#include "kivlib/platform/inifile.h"
#include "tests/Card/poker/pokergametest.h"

namespace pokertournament_tests {

using poker_test::PokerGameTest;

// Most of these tests set bankrolls by hand, call the tournament methods of game directly and
// check what they report, so ties and wins come about without playing cards. The last one deals
// real hands until the tournament ends by itself. Seats run from 0 to 7 with the human in seat 0,
// and a tournament has to be started before its rounds, standing or winner mean anything. Tables
// set up with 3 or 4 still have all eight seats in use once the tournament runs.
class PokerTournamentTest : public PokerGameTest {
protected:
    int CountOccupied() const {
        int n = 0;
        for (int seat = 0; seat < 8; ++seat) n += game.IsOccupied(seat) ? 1 : 0;
        return n;
    }
};

TEST_F(PokerTournamentTest, TheHumansMoneyBeyondTheStakeWaitsOutside) {
    SetUpTable(8);
    game.GetPlayer(0)->SetBankroll(30000);
    game.StartCasinoTournament(16, 25000, 0);
    EXPECT_TRUE(game.IsCasinoTournamentInProgress());
    // Starting splits the human's money: 30000 - 25000 = 5000 goes into the reserve, and the stake
    // is what each seat plays with.
    EXPECT_EQ(game.GetPlayer(0)->GetReservedBankroll(), 5000);
    for (int seat = 0; seat < 8; ++seat) EXPECT_EQ(game.GetPlayer(seat)->GetBankroll(), 25000) << seat;

    // The human is down 5000 of the stake. Ending adds the reserve back, 20000 + 5000 = 25000, and
    // clears it so that it cannot be paid out twice.
    game.GetPlayer(0)->SetBankroll(20000);
    game.EndCasinoTournament();
    EXPECT_FALSE(game.IsCasinoTournamentInProgress());
    EXPECT_EQ(game.GetPlayer(0)->GetBankroll(), 25000);
    EXPECT_EQ(game.GetPlayer(0)->GetReservedBankroll(), 0);

    // Won: the prize comes on top of what the human played up to.
    game.GetPlayer(0)->SetBankroll(30000);
    game.StartCasinoTournament(16, 25000, 0);
    game.GetPlayer(0)->SetBankroll(20000);
    // With seats 1 to 7 broke, the human wins although no round has been counted yet.
    for (int seat = 1; seat < 8; ++seat) game.GetPlayer(seat)->SetBankroll(0);
    short rank = 0;
    int winnings = 0;
    EXPECT_EQ(game.CheckTournamentOver(&rank, &winnings), 0);
    EXPECT_EQ(winnings, 20000);
    // The winnings above are the winner's own bankroll, not the prize. The award adds up to 20000
    // played up to + 5000 from the reserve + a prize equal to the 25000 stake = 50000.
    game.AwardTournamentPrize();
    EXPECT_EQ(game.GetPlayer(0)->GetBankroll(), 50000);
    EXPECT_EQ(game.GetLimitMultiplier(), 1);
    EXPECT_EQ(CountOccupied(), 8);
}

TEST_F(PokerTournamentTest, RoundsStandingAndTheWinner) {
    SetUpTable(4);
    game.StartCasinoTournament(16, 1000, 0);
    // One call more than there are rounds: the title has to stop at 16/16.
    for (int hand = 0; hand < 17; ++hand) game.NextTournamentRound();
    EXPECT_STREQ(game.FormatTournamentTitle(), "Tournament 16/16");

    // Seats 0, 3 and 6 get 1000, seats 1, 4 and 7 get 1100, seats 2 and 5 get 1200.
    for (int seat = 0; seat < 8; ++seat) game.GetPlayer(seat)->SetBankroll(1000 + 100 * (seat % 3));
    int position = 0, behind = 0;
    game.GetTournamentStanding(2, position, behind);
    EXPECT_EQ(position, 1);
    EXPECT_EQ(behind, 0) << "seats 2 and 5 share the lead";
    // Five seats hold more than seat 0, which puts it sixth, and the distance is measured to the
    // leader: 1200 - 1000 = 200.
    game.GetTournamentStanding(0, position, behind);
    EXPECT_EQ(position, 6);
    EXPECT_EQ(behind, 200);

    // The rank starts at 7 so that the 0 expected after the call proves it was written, even when
    // nobody has won.
    short rank = 7;
    int winnings = 0;
    EXPECT_EQ(game.CheckTournamentOver(&rank, &winnings), -2) << "a tie for the most money";
    EXPECT_EQ(rank, 0);
    game.GetPlayer(5)->SetBankroll(1300);
    EXPECT_EQ(game.CheckTournamentOver(&rank, &winnings), 5);
    EXPECT_EQ(winnings, 1300);
}

TEST_F(PokerTournamentTest, ItGoesOnWhileRoundsRemainAndTwoCanPay) {
    SetUpTable(3);
    game.StartCasinoTournament(5, 1000, 0);
    game.NextTournamentRound();
    short rank = 0;
    int winnings = 0;
    // -1 means the tournament goes on, as against -2 for a tie at the end and a seat number for a
    // winner.
    EXPECT_EQ(game.CheckTournamentOver(&rank, &winnings), -1);
    for (int seat = 1; seat < 8; ++seat) game.GetPlayer(seat)->SetBankroll(0);
    EXPECT_EQ(game.CheckTournamentOver(&rank, &winnings), 0) << "only the human can pay a chip";
}

TEST_F(PokerTournamentTest, EmptySeatsAreTakenFromSevenDown) {
    SetUpTable(8);
    // The argument is the number of seats to leave empty, not the number of players to replace.
    game.ReplaceComputerPlayers(1);
    EXPECT_FALSE(game.IsOccupied(7));
    EXPECT_EQ(CountOccupied(), 7);
    // Three empty seats are 7, 6 and 5, so seat 4 is the highest one still taken.
    game.ReplaceComputerPlayers(3);
    EXPECT_FALSE(game.IsOccupied(5));
    EXPECT_TRUE(game.IsOccupied(4));
    game.ReplaceComputerPlayers(0);
    for (int seat = 1; seat < 8; ++seat) {
        EXPECT_EQ(game.GetPlayer(seat)->GetPlayerType(), 1) << seat;
        EXPECT_EQ(game.GetPlayer(seat)->GetPlayerStatus(), PokerPlayer::ACTIVE) << seat;
    }
    EXPECT_EQ(game.GetPlayer(0)->GetPlayerType(), 2);
}

TEST_F(PokerTournamentTest, HighScoresRankListAndResetInTheSettingsFile) {
    // Game 6 is five-card draw (variation 12), prize 3 is $25,000.
    WriteSettings(
        "PokerHighScore_6_3_1=90000\nPokerHighName_6_3_1=Ann\nPokerHighScore_6_3_2=80000\n"
        "PokerHighScore_6_3_3=70000\nPokerHighScore_6_3_4=60000\nPokerHighScore_6_3_5=50000\n"
        "PokerHighName_6_3_5=Bea\nPokerHighScore_6_2_1=12345\nPokerHighName_6_2_1=Cy\n"
        "PokerHighScore_7_3_1=777\n");
    // Keys end in game, prize and place. The entries for 6_2 and 7_3 are neighbours that the reset
    // must not touch.
    SetUpTable(4);
    game.StartCasinoTournament(8, 25000, 0);
    game.GetPlayer(1)->SetBankroll(50000);
    EXPECT_EQ(game.GetHighScoreRank(1), 0) << "an equal score does not qualify";
    game.GetPlayer(1)->SetBankroll(50001);
    EXPECT_EQ(game.GetHighScoreRank(1), 5);
    // 95000 beats the 90000 in first place.
    game.GetPlayer(1)->SetBankroll(95000);
    EXPECT_EQ(game.GetHighScoreRank(1), 1);

    // Second place was written with a score but no name, and the list has to fill that in as
    // "Empty".
    game.PrepareHighScoreList(6, 3);
    const PokerHighScoreList& list = game.GetHighScoreList();
    EXPECT_STREQ(list.szTitle, "$25,000 Tournament");
    EXPECT_STREQ(list.pszGame, "5 Card Draw");
    EXPECT_STREQ(list.aszScore[0], "$90,000");
    EXPECT_STREQ(list.aszName[0], "Ann");
    EXPECT_STREQ(list.aszName[1], "Empty");

    game.ResetHighScores();
    VIniFile* settings = m_app.GetSettings();
    for (int place = 1; place <= 5; ++place) {
        const std::string suffix = "_6_3_" + std::to_string(place);
        // The default of -1 tells a stored zero from a missing key: the reset must write the
        // entries, not delete them.
        EXPECT_EQ(settings->GetInt(("PokerHighScore" + suffix).c_str(), -1), 0) << place;
        char name[12] = {};
        settings->GetString(("PokerHighName" + suffix).c_str(), "", name, sizeof name);
        EXPECT_STREQ(name, "Empty") << place;
    }
    EXPECT_EQ(settings->GetInt("PokerHighScore_6_2_1", 0), 12345);
    EXPECT_EQ(settings->GetInt("PokerHighScore_7_3_1", 0), 777);
    char name[12] = {};
    settings->GetString("PokerHighName_6_2_1", "", name, sizeof name);
    EXPECT_STREQ(name, "Cy");
}

// A whole tournament played by the table's own flow: it closes itself with the prize.
TEST_F(PokerTournamentTest, TheFlowPlaysATournamentToItsPrize) {
    SetUpTable(4);
    game.GetPlayer(0)->SetBankroll(6000);
    game.StartCasinoTournament(3, 1000, 4);
    // The cap of 40 hands keeps a tournament that fails to close from looping forever; the check
    // after the loop then reports it.
    for (int hand = 0; hand < 40 && game.IsCasinoTournamentInProgress(); ++hand) {
        game.StartDeal();
        ASSERT_TRUE(RunHand()) << hand;
    }
    EXPECT_FALSE(game.IsCasinoTournamentInProgress());
    EXPECT_GE(game.GetTournamentWinnerIndex(), 0);
    EXPECT_EQ(CountOccupied(), 8) << "every seat filled again";
    // The result depends on the cards, but 6000 - 1000 = 5000 was in reserve, so even a lost stake
    // leaves that much.
    EXPECT_GE(game.GetPlayer(0)->GetBankroll(), 5000);
}

}  // namespace pokertournament_tests
