// Who comments at the poker table and with which line: the tie speaker's odds, the quiet table
// while the human is out, the broke player's complaint and the no-showdown lines.
#include <gtest/gtest.h>

#include "Card/cardselfplay.h"
#include "tests/Card/poker/pokergametest.h"

namespace {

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

}  // namespace
