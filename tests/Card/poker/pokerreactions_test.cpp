// Who comments at the poker table and with which line: the tie speaker's odds, the quiet table
// while the human is out, the broke player's complaint and the no-showdown lines.
#include <gtest/gtest.h>

#include <map>

#include "Card/cardselfplay.h"
#include "tests/Card/poker/pokergametest.h"

namespace pokerreactions_tests {

using poker_test::PokerGameTest;

TEST_F(PokerGameTest, ATieGoesToTheLastComputerWinnerHalfTheTime) {
    SetUpTable(4);
    SeedSelfPlayRandom(11);
    PokerDrawPlayScript& script = game.GetPlayScript();
    int speaker[8] = {};
    const int runs = 4000;
    for (int i = 0; i < runs; ++i) {
        script.ChooseShowdownLine(1, 0, true, true);
        script.ChooseShowdownLine(2, 0, false, true);
        script.ChooseShowdownLine(3, 0, false, true);
        EXPECT_EQ(game.flow.nLineCode, 13);
        ++speaker[game.flow.nSpeakerSeat];
    }
    EXPECT_NEAR(speaker[3] / double(runs), 0.5, 0.04);
    EXPECT_NEAR(speaker[2] / double(runs), 0.25, 0.04);
    EXPECT_NEAR(speaker[1] / double(runs), 0.25, 0.04);
    // Shared with the human, whichever is paid first, the computer speaks.
    script.ChooseShowdownLine(0, 0, true, true);
    script.ChooseShowdownLine(2, 0, true, true);
    EXPECT_EQ(game.flow.nLineCode, 13);
    EXPECT_EQ(game.flow.nSpeakerSeat, 2);
    script.ChooseShowdownLine(1, 0, true, true);
    script.ChooseShowdownLine(0, 0, false, true);
    EXPECT_EQ(game.flow.nSpeakerSeat, 1);
}

TEST_F(PokerGameTest, NobodySpeaksWhileTheHumanIsOutOfTheHand) {
    SetUpTable(3);
    PokerDrawPlayScript& script = game.GetPlayScript();
    for (int status : {PokerPlayer::FOLDED, PokerPlayer::NOTPLAYING}) {
        game.GetPlayer(0)->SetPlayerStatus(status);
        script.SetTimer(PokerScript::kWaits);
        game.GetCharacter(1).OnBet(&script);
        EXPECT_EQ(script.GetTimer(), 0);
        game.GetCharacter(2).OnWinShowdown(&script);
        game.GetCharacter(2).OnHumanWinsUncontested(&script);
    }
    EXPECT_TRUE(room.lines.empty());
}

TEST_F(PokerGameTest, CharacterLinesAndTheirSubstitutions) {
    SetUpTable(3);
    PokerDrawPlayScript& script = game.GetPlayScript();
    game.GetCharacter(1).OnHumanWinsUncontested(&script);
    ASSERT_EQ(room.lines.size(), 1u);
    EXPECT_EQ(room.lines[0].nSituation, PokerCharacter::POKER_YOU_WIN_NO_SHOWDOWN);
    EXPECT_EQ(room.lines[0].nGeneralSituation, PokerCharacter::YOU_WIN_HAND);
    game.GetCharacter(1).OnRaise(&script);
    EXPECT_EQ(room.lines.back().nSituation, PokerCharacter::POKER_I_RAISE);
    EXPECT_EQ(room.lines.back().dblImportance, 1.0);
    // A broke computer still in the hand complains in place of the winner.
    game.GetPlayer(2)->SetBankroll(0);
    game.GetCharacter(1).OnWinShowdown(&script);
    EXPECT_EQ(room.lines.back().nSpeaker, 2);
    EXPECT_EQ(room.lines.back().nGeneralSituation, PokerCharacter::BAD_RESULT_FOR_ME);
    // A line without a situation cues at once and says nothing.
    const size_t said = room.lines.size();
    script.SetTimer(PokerScript::kWaits);
    game.GetCharacter(1).OnSplitPot(&script);
    EXPECT_EQ(script.GetTimer(), 0);
    EXPECT_EQ(room.lines.size(), said);
}

TEST_F(PokerGameTest, AWinnerFarAheadBoastsAndAnOpponentFarBehindMayAnswer) {
    SetUpTable(3);
    SeedSelfPlayRandom(17);
    game.GetPlayer(1)->SetBankroll(20000);
    game.GetPlayer(2)->SetBankroll(1000);
    PokerDrawPlayScript& script = game.GetPlayScript();
    std::map<int, int> said;
    const int runs = 4000;
    for (int i = 0; i < runs; ++i) {
        room.lines.clear();
        game.GetCharacter(1).OnWinShowdown(&script);
        ASSERT_EQ(room.lines.size(), 1u);
        const PokerLineRequest& line = room.lines[0];
        ++said[line.nSituation == -1 ? line.nGeneralSituation : line.nSituation];
        if (line.nGeneralSituation == PokerCharacter::I_AM_BEHIND) {
            EXPECT_EQ(line.nSpeaker, 2);
        }
    }
    EXPECT_NEAR(said[PokerCharacter::I_AM_AHEAD] / double(runs), 0.5, 0.04);
    EXPECT_NEAR(said[PokerCharacter::I_AM_BEHIND] / double(runs), 0.125, 0.03);
    EXPECT_NEAR(said[PokerCharacter::GOOD_RESULT_FOR_ME] / double(runs), 0.1875, 0.03);
    EXPECT_NEAR(said[PokerCharacter::I_WIN_HAND] / double(runs), 0.1875, 0.03);
}

TEST_F(PokerGameTest, PotSizeLinesAtTheShowdown) {
    SetUpTable(3);
    game.flow.nPlayersInHand = 3;
    PokerDrawPlayScript& script = game.GetPlayScript();
    struct Case {
        int chips;
        bool firstLevelAfterLastRound;
        int code;
    };
    // Below four players the small-pot line is below exactly 3 x the mid stake (750); the big
    // pot starts above at least 5 x the maximum after the draw; later levels always say 8.
    for (const Case& c : {Case{749, true, 10}, Case{750, true, 8}, Case{4999, true, 8}, Case{749, false, 8},
                          Case{100000, false, 8}}) {
        game.flow.bShowdownAfterLastRound = c.firstLevelAfterLastRound;
        script.ChooseShowdownLine(1, c.chips, false, false);
        EXPECT_EQ(game.flow.nLineCode, c.code) << c.chips;
        EXPECT_EQ(game.flow.nSpeakerSeat, 1);
    }
}

TEST_F(PokerGameTest, LowballDrawsDrawNoComment) {
    SetUpTable(3, 13);
    PokerDrawPlayScript& script = game.GetPlayScript();
    game.SetDealer(0);
    for (int discards : {0, 1, 4}) {
        game.GetPlayer(1)->nDiscardCount = discards;
        script.SetTimer(PokerScript::kWaits);
        script.ReactToOwnDraw(1);
        EXPECT_EQ(script.GetTimer(), 0);
    }
    EXPECT_TRUE(room.lines.empty());
}

}  // namespace pokerreactions_tests
