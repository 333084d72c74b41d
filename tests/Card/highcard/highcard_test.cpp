// A game added by its own folder and its row alone: the card shell keeps its profile block,
// leaves it off the menus until its room lands, and plays it from the row's self-play entry.
#include <gtest/gtest.h>

#include <vector>

#include "Card/cardshell.h"
#include "Card/cardtabledescriptor.h"
#include "app/cardgames.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "shell/roommenus.h"
#include "tests/Card/highcard/highcard.h"
#include "tests/Card/support/fakecardhost.h"
#include "tests/support/apptestfixture.h"

namespace highcard_tests {

// Builds a game list with High Card added, so a shell can be started on it while the program's own
// list stays as it is.
class HighCardTest : public dravo_test::AppSandboxTest {
protected:
    // The program's rows, and High Card's.
    std::vector<const CardGameModule*> Collection(const CardGameModule& highCard) {
        // The rows are held by address, so the module passed in must outlive the list and whatever
        // takes its pointers.
        std::vector<const CardGameModule*> games(GetCardGames().begin(), GetCardGames().end());
        games.push_back(&highCard);
        return games;
    }
};

// Runs two shells one after the other: the first with the row as it stands, the second with a copy
// marked as landed. The inner scope matters, because the first shell must be gone before the check
// that its registration went with it.
TEST_F(HighCardTest, ItsRowGivesEveryProfileItsBlockAndKeepsItOffTheMenusUntilItsRoomLands) {
    const std::vector<const CardGameModule*> games = Collection(kHighCardModule);
    {
        CardShell shell(games);
        shell.InstallGameDescriptors();
        ASSERT_TRUE(IsRegisteredGame(HIGHCARD_GAME_NUMBER));
        // Games are looked up by number, so the count has to exceed 4 for High Card to be in
        // range.
        EXPECT_GT(GetNumberOfGames(), HIGHCARD_GAME_NUMBER);
        EXPECT_EQ(GetSizeOfGameSpecificSettings(HIGHCARD_GAME_NUMBER), HIGHCARD_GAME_DATA_SIZE);
        EXPECT_EQ(shell.GetGameRoomId(HIGHCARD_GAME_NUMBER), HIGHCARD_ROOM_ID);

        Player player;
        player.Initialize(0, PLAYER_HUMAN);
        HighCardGameData data;
        // The test writes nothing into this block, so the five rounds and zero games come from the
        // player's initialization through the installed row.
        ASSERT_TRUE(data.Read(player.GetGameData(HIGHCARD_GAME_NUMBER), HIGHCARD_GAME_DATA_SIZE));
        EXPECT_EQ(data.m_nRounds, 5);
        EXPECT_EQ(data.m_nGamesPlayed, 0);

        RoomInterface* descriptor = shell.GetRoomInterface(HIGHCARD_GAME_NUMBER);
        ASSERT_NE(descriptor, nullptr);
        // An id of -1 marks an entry that is not offered.
        EXPECT_EQ(descriptor->GetGameMenuEntries()->m_nId, -1) << "not offered before its room lands";
        EXPECT_FALSE(descriptor->HandleMenuCommand(HIGHCARD_ROOM_ID, MENU_GAMES_MAIN));
        EXPECT_FALSE(shell.HasPlayableGame(HIGHCARD_GAME_NUMBER));
        // The program's own games without a room are left off the same way; those with one are
        // offered.
        for (const CardGameModule* game : GetCardGames())
            EXPECT_EQ(shell.GetRoomInterface(game->nGame)->GetGameMenuEntries()->m_nId,
                      game->bRoomLanded ? game->nRoomId : -1)
                << game->nGame;
    }
    EXPECT_FALSE(IsRegisteredGame(HIGHCARD_GAME_NUMBER)) << "the rows go with the shell";

    // The shared row is const, so a copy carries the changed flag. It is declared before the shell
    // and therefore destroyed after it.
    CardGameModule landed = kHighCardModule;
    landed.bRoomLanded = true;
    CardShell shell(Collection(landed));
    shell.InstallGameDescriptors();
    MenuItemDefinition* entries = shell.GetRoomInterface(HIGHCARD_GAME_NUMBER)->GetGameMenuEntries();
    EXPECT_EQ(entries->m_nId, HIGHCARD_ROOM_ID);
    EXPECT_STREQ(entries->m_pszLabel, "SID_HIGHCARD_HIGHCARD");
}

// Compares transcripts, which depend on the cards drawn and their order, to show that the seed
// alone decides a game played with default rounds.
TEST(HighCardGame, PlaysFromItsRowTheSameForASeedAndReportsToItsHost) {
    ASSERT_NE(kHighCardModule.pfnSelfPlay, nullptr);
    const CardSelfPlaySummary first = kHighCardModule.pfnSelfPlay(7);
    EXPECT_TRUE(first.finished) << first.error;
    EXPECT_EQ(kHighCardModule.pfnSelfPlay(7).transcript, first.transcript);
    EXPECT_NE(kHighCardModule.pfnSelfPlay(8).transcript, first.transcript);

    card_test::FakeCardHost<HIGHCARD_GAME_DATA_SIZE> host;
    // The same default block that self-play uses, so five rounds are played here too and the
    // transcripts can match.
    HighCardGameData().Write(host.m_block, sizeof host.m_block);
    EXPECT_EQ(PlayHighCard(host, 7).transcript, first.transcript);
    ASSERT_EQ(host.m_lines.size(), 1u);
    EXPECT_EQ(host.m_lines[0].m_nSituation, 1091);
    // One game gives one spoken line and one save, however many rounds it has.
    EXPECT_EQ(host.m_nSaves, 1);
    HighCardGameData data;
    ASSERT_TRUE(data.Read(host.m_block, sizeof host.m_block));
    // Reads the count back from the host's block, which shows that the raised value was written
    // there and not just kept in a local copy.
    EXPECT_EQ(data.m_nGamesPlayed, 1);

    // With no block to read, the game returns before the first draw and is not marked finished.
    host.m_bHasBlock = false;
    EXPECT_FALSE(PlayHighCard(host, 7).finished);
}

}  // namespace highcard_tests
