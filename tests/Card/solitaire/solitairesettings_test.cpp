// The solitaire block of the profile: its layout, defaults and accessors, and profiles written
// before the block was registered.
#include "Card/solitaire/solitairesettings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Card/cardshell.h"
#include "Card/solitaire/collection/solitairemodule.h"
#include "app/cardgames.h"
#include "kivlib/platform/bytefields.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "tests/Card/solitaire/soltesttable.h"
#include "tests/support/apptestfixture.h"

namespace solitairesettings_tests {

using sol_test::SolTestHost;

// These tests check the solitaire block first as raw bytes and then through the layers that use
// it. A settings struct is written, compared at fixed offsets and read back; then come the
// module's init functions, the profile accessors over a host's block, and a player file saved and
// loaded again. The game data registry is shared between tests, and what it holds when a player is
// saved or loaded decides which blocks are expected, so the order of registering and loading
// matters.
class SolitaireSettingsTest : public dravo_test::AppSandboxTest {
protected:
    // The override replaces the base version, so it has to call it itself. Without the reset, rows
    // registered by one test would still be there for the next.
    void TearDown() override {
        ResetGameDataRegistry();
        AppSandboxTest::TearDown();
    }
};

TEST_F(SolitaireSettingsTest, TheBlockRoundTripsAtItsOffsets) {
    SolitaireSettings s;
    s.m_anOptions[0] = 0x41;
    s.m_anOptions[49] = 0x22;
    s.m_anStatistics[0] = 0x00030002;
    s.m_anStatistics[49] = 0x7FFF0001;
    s.m_anArcadeBest[0] = 123456;
    s.m_anArcadeBest[4] = -1;
    s.m_nCurrentType = 26;
    s.m_abFavorites[0] = 1;
    s.m_abFavorites[49] = 1;
    uint8_t block[SOLITAIRE_GAME_DATA_SIZE];
    // With a nonzero fill, any byte that Write skips, padding included, fails the zero checks
    // below.
    std::memset(block, 0xEE, sizeof(block));
    ASSERT_TRUE(s.Write(block, sizeof(block)));

    // The fifty option bytes end at 49; two zero bytes pad them so that the statistics words start
    // at 52, a multiple of four.
    const uint8_t at0[] = {0x41}, at49[] = {0x22}, at50[] = {0, 0};
    EXPECT_EQ(0, std::memcmp(block + 0, at0, 1));
    EXPECT_EQ(0, std::memcmp(block + 49, at49, 1));
    EXPECT_EQ(0, std::memcmp(block + 50, at50, 2));
    const uint8_t at52[] = {0x02, 0x00, 0x03, 0x00};
    EXPECT_EQ(0, std::memcmp(block + 52, at52, 4));
    // The last statistics word sits at 52 + 4 * 49 = 248, and 0x7FFF0001 is stored low byte first.
    const uint8_t at248[] = {0x01, 0x00, 0xFF, 0x7F};
    EXPECT_EQ(0, std::memcmp(block + 52 + 4 * 49, at248, 4));
    // 123456 is 0x0001E240. The fifth best score follows at 252 + 4 * 4 = 268.
    const uint8_t at252[] = {0x40, 0xE2, 0x01, 0x00};
    EXPECT_EQ(0, std::memcmp(block + 252, at252, 4));
    const uint8_t at268[] = {0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(0, std::memcmp(block + 268, at268, 4));
    const uint8_t at272[] = {26, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(block + 272, at272, 4));
    EXPECT_EQ(block[276], 1);
    EXPECT_EQ(block[276 + 48], 0);
    EXPECT_EQ(block[276 + 49], 1);
    EXPECT_EQ(block[326], 0);
    EXPECT_EQ(block[327], 0);

    SolitaireSettings back;
    ASSERT_TRUE(back.Read(block, sizeof(block)));
    uint8_t again[SOLITAIRE_GAME_DATA_SIZE];
    ASSERT_TRUE(back.Write(again, sizeof(again)));
    // Comparing whole blocks also covers the entries not checked one by one. A buffer one byte
    // short must be refused.
    EXPECT_EQ(0, std::memcmp(block, again, sizeof(block)));
    EXPECT_FALSE(back.Read(block, SOLITAIRE_GAME_DATA_SIZE - 1));
}

TEST_F(SolitaireSettingsTest, ANewBlockStartsOnKlondikeDrawingThree) {
    uint8_t block[SOLITAIRE_GAME_DATA_SIZE];
    std::memset(block, 0, sizeof(block));
    ASSERT_TRUE(kSolitaireModule.pfnInitGameData(block));
    ASSERT_TRUE(kSolitaireModule.pfnInitStatistics(block));
    EXPECT_EQ(LoadLE<int32_t>(block + kSolCurrentTypeOffset), kKlondikeType);
    for (int type = 0; type < kSolitaireTypes; ++type) {
        // Klondike's byte of 1 is its option 0, which GetKlondikeChoice reports as choice 0.
        EXPECT_EQ(block[type], type == kKlondikeType ? 1 : 0) << type;
        EXPECT_EQ(block[kSolFavoritesOffset + type], type == kKlondikeType ? 1 : 0) << type;
        EXPECT_EQ(GetStatisticsWord(block, type), 0) << type;
    }
    for (int i = 0; i < kArcadeTypes; ++i)
        EXPECT_EQ(LoadLE<int32_t>(block + kSolArcadeBestOffset + 4 * i), 0);
}

TEST_F(SolitaireSettingsTest, AccessorsFollowTheirTable) {
    SolTestHost host;
    SolitaireProfile profile(host);
    EXPECT_EQ(profile.GetSolitaireType(), kKlondikeType);

    // Played n then won m packs as n * 65536 + m; setting played again keeps m.
    profile.SetSolitaireGamesPlayed(3, 7);
    profile.SetSolitaireGamesWon(3, 5);
    // 7 * 65536 + 5 = 458757: played in the high half, won in the low half.
    EXPECT_EQ(GetStatisticsWord(host.m_block, 3), 7 * 65536 + 5);
    profile.SetSolitaireGamesPlayed(3, 9);
    EXPECT_EQ(profile.GetSolitaireGamesWon(3), 5);
    EXPECT_EQ(profile.GetSolitaireGamesPlayed(3), 9);

    // The halves are clamped so neither spills into the other.
    profile.SetSolitaireGamesWon(4, 70000);
    profile.SetSolitaireGamesPlayed(4, 70000);
    EXPECT_EQ(profile.GetSolitaireGamesWon(4), 65535);
    // With both halves full the word is 0xFFFFFFFF, so the played half must be read as unsigned or
    // it would come back as -1.
    EXPECT_EQ(profile.GetSolitaireGamesPlayed(4), 65535);
    profile.SetSolitaireGamesPlayed(4, -3);
    EXPECT_EQ(profile.GetSolitaireGamesPlayed(4), 0);
    EXPECT_EQ(profile.GetSolitaireGamesWon(4), 65535);

    // The assert counts are running totals, so an extra rejected call placed in between shifts
    // each later expectation.
    EXPECT_EQ(CountAsserts("false"), 0);
    EXPECT_EQ(profile.GetArcadeBest(44), 0);
    EXPECT_EQ(CountAsserts("false"), 1);
    uint8_t before[SOLITAIRE_GAME_DATA_SIZE];
    std::memcpy(before, host.m_block, sizeof(before));
    profile.SetArcadeBest(50, 10);
    EXPECT_EQ(0, std::memcmp(before, host.m_block, sizeof(before)));
    EXPECT_EQ(CountAsserts("false"), 2);
    profile.SetArcadeBest(47, 3300);
    EXPECT_EQ(profile.GetArcadeBest(47), 3300);

    // A type out of range asserts and then falls back to type 0, whose favourite flag ends up set.
    profile.SetSolitaireFavorite(60, true);
    EXPECT_EQ(CountAsserts("false"), 3);
    EXPECT_TRUE(profile.IsSolitaireFavorite(0));

    profile.SetSolitaireType(77);
    EXPECT_EQ(profile.GetSolitaireType(), 0);
    // Storing 99 directly bypasses the setter, so this checks the range test in the getter.
    StoreLE<int32_t>(host.m_block + kSolCurrentTypeOffset, 99);
    EXPECT_EQ(profile.GetSolitaireType(), 0);

    // Klondike's draw choice: bit 1 ? 1 : bit 2 ? 2 : bit 3 ? 3 : 0.
    for (int bit = 0; bit < 4; ++bit) profile.SetSolitaireOption(kKlondikeType, bit, false);
    EXPECT_EQ(profile.GetKlondikeChoice(), 0);
    profile.SetSolitaireOption(kKlondikeType, 3, true);
    EXPECT_EQ(profile.GetKlondikeChoice(), 3);
    // Bit 3 is still set here, so the answer 1 shows that the lower bit wins.
    profile.SetSolitaireOption(kKlondikeType, 1, true);
    EXPECT_EQ(profile.GetKlondikeChoice(), 1);
    // Options of one type never touch another's byte.
    EXPECT_EQ(host.m_block[kKlondikeType + 1], 0);
    EXPECT_EQ(host.m_block[kKlondikeType - 1], 0);
}

TEST_F(SolitaireSettingsTest, AProfileWrittenBeforeTheBlockLoadsWithItsDefaults) {
    ResetGameDataRegistry();
    RegisterGameData({0, 12, 4, nullptr, nullptr});
    RegisterGameData({3, 12, 4, nullptr, nullptr});
    Player p;
    p.Initialize(0, PLAYER_HUMAN);
    strcpy(p.m_szFileName, "user0.log");
    p.GetGameData(0)[0] = 5;
    p.GetGameData(3)[11] = 7;
    ASSERT_TRUE(p.Save());
    const std::string before = m_root.Read("user/user0.log");

    // Registration comes after the save, so the file holds no solitaire block, and before Load,
    // which has to supply it.
    RegisterCardGameData(kSolitaireModule);
    Player q;
    ASSERT_TRUE(q.Load("user0.log"));
    EXPECT_EQ(q.GetGameData(0)[0], 5);
    EXPECT_EQ(q.GetGameData(3)[11], 7);
    const uint8_t* block = q.GetGameData(SOLITAIRE_GAME_NUMBER);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(LoadLE<int32_t>(block + kSolCurrentTypeOffset), kKlondikeType);
    EXPECT_EQ(block[kSolFavoritesOffset + kKlondikeType], 1);
    EXPECT_EQ(GetStatisticsWord(block, kKlondikeType), 0);
    // Rewritten: the old bytes as they were, then empty blocks 4..12 and block 13.
    const std::string after = m_root.Read("user/user0.log");
    // Nine empty blocks add 36 bytes, and block 13 adds 4 plus its data. Nothing calls Save on q,
    // so Load itself rewrites the file.
    ASSERT_EQ(after.size(), before.size() + 9 * 4 + 4 + SOLITAIRE_GAME_DATA_SIZE);
    EXPECT_EQ(after.substr(0, before.size()), before);
}

TEST_F(SolitaireSettingsTest, WalksOverGameNumbersSkipTheNumbersWithoutARow) {
    CardShell shell(GetCardGames());
    EXPECT_EQ(GetSizeOfGameSpecificSettings(SOLITAIRE_GAME_NUMBER), SOLITAIRE_GAME_DATA_SIZE);
    EXPECT_GT(shell.GetNumberOfGames(), SOLITAIRE_GAME_NUMBER);
    for (int game = 4; game < SOLITAIRE_GAME_NUMBER; ++game) {
        // Looking each number up in the game list keeps the test valid when a number between 4 and
        // 12 gains a row.
        bool hasRow = false;
        for (const CardGameModule* row : GetCardGames()) hasRow = hasRow || row->nGame == game;
        if (hasRow) continue;
        EXPECT_FALSE(IsRegisteredGame(game)) << game;
        EXPECT_EQ(GetSizeOfGameSpecificSettings(game), 0) << game;
        EXPECT_EQ(shell.GetRoomInterface(game), nullptr) << game;
    }
    EXPECT_FALSE(shell.HasPlayableGame(SOLITAIRE_GAME_NUMBER));
    // Asking about a number without a row must be answered quietly, with no assert logged.
    EXPECT_EQ(CountInLog("Assert:"), 0);
}

}  // namespace solitairesettings_tests
