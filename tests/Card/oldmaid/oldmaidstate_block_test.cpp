// The 152-byte position block of saved games and the 12-byte profile block of game 3.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Card/cardshell.h"
#include "Card/oldmaid/oldmaidmodule.h"
#include "app/cardgames.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "tests/Card/oldmaid/oldmaidtesttable.h"
#include "tests/support/apptestfixture.h"
#include "tests/support/bytes.h"

namespace oldmaidstate_block_tests {

using namespace oldmaid_test;

using dravo_test::Int16At;
using dravo_test::Int32At;

// A block with a distinct value in every field, each one a real game can reach; the whole deck
// is spread over the hands.
OldMaidStateBlock FilledBlock() {
    OldMaidStateBlock b;
    b.m_nGameCount = 0x01020304;
    b.m_nHandCount = 1;
    b.m_nTurnCount = 77;
    b.m_bFreshGame = 1;
    b.m_nDealer = 2;
    b.m_nCurrentPlayer = 3;
    b.m_bDealPending = 0;
    b.m_bPickedThisTurn = 1;
    b.m_nSelected1 = 9;  // a card of the current seat
    b.m_nSelected2 = -1;
    b.m_bPairHintGiven = 1;
    b.m_bPickHintGiven = 0;
    // Card n goes to seat n % 4, slot n / 4: n = 13 (rank 4, suit 2) lands in seat 1, slot 3. Each
    // hand therefore fills slots 0 to 9 without a gap, which Read insists on.
    int n = 0;
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 1; rank <= 10; rank++, n++) b.m_aSeats[n % 4].m_aCards[n / 4] = MakeCard(rank, suit);
    b.m_aSeats[0].m_aCards[10] = OldMaidTroll();
    // The flag is independent of who holds the troll now (seat 0 does). Setting it on seats 1 and
    // 3 lets the layout test expect seat % 2.
    b.m_aSeats[1].m_bHeldTroll = 1;
    b.m_aSeats[3].m_bHeldTroll = 1;
    return b;
}

std::vector<uint8_t> Bytes(const OldMaidStateBlock& b) {
    // The 0xEE fill exposes any byte that Write skips, so the padding checks show that zeros are
    // really written there.
    std::vector<uint8_t> out(OLDMAID_STATE_BLOCK_SIZE, 0xEE);
    EXPECT_TRUE(b.Write(out.data(), out.size()));
    return out;
}

TEST(OldMaidBlock, LayoutRoundTripsByteExact) {
    // The 152 bytes are three ints (0 to 11), eight flag and padding bytes (12 to 19), two
    // selection ints (20 to 27), two hint bytes, four seats of 30 bytes (30 to 149) and two bytes
    // of padding.
    const OldMaidStateBlock b = FilledBlock();
    const auto bytes = Bytes(b);
    EXPECT_EQ(Int32At(bytes, 0), 0x01020304);
    EXPECT_EQ(Int32At(bytes, 4), 1);
    EXPECT_EQ(Int32At(bytes, 8), 77);
    const uint8_t flags[] = {1, 2, 3, 0, 1, 0, 0, 0};  // fresh .. picked, then padding
    for (size_t i = 0; i < sizeof flags; i++) EXPECT_EQ(bytes[12 + i], flags[i]) << 12 + i;
    EXPECT_EQ(Int32At(bytes, 20), 9);
    EXPECT_EQ(Int32At(bytes, 24), -1);
    EXPECT_EQ(bytes[28], 1);
    EXPECT_EQ(bytes[29], 0);
    for (int seat = 0; seat < 4; seat++) {
        // Seat 2 starts at 30 + 60 = 90. Its 14 two-byte slots take 28 bytes, then come the troll
        // flag and a pad byte.
        const size_t at = 30 + 30 * seat;
        for (int slot = 0; slot < OLDMAID_HAND_SLOTS; slot++)
            EXPECT_EQ(Int16At(bytes, at + 2 * slot), b.m_aSeats[seat].m_aCards[slot]) << seat << " " << slot;
        EXPECT_EQ(bytes[at + 28], seat % 2);
        EXPECT_EQ(bytes[at + 29], 0);  // padding
    }
    EXPECT_EQ(Int16At(bytes, 30 + 20), OldMaidTroll());
    EXPECT_EQ(bytes[150], 0);
    EXPECT_EQ(bytes[151], 0);

    OldMaidStateBlock back;
    ASSERT_TRUE(back.Read(bytes.data(), bytes.size()));
    EXPECT_EQ(Bytes(back), bytes);

    // Padding is never read.
    auto padded = bytes;
    // Offset 59 is 30 + 29, seat 0's pad byte. Writing the block back gives zeros again, so the
    // 0x5A values are not carried along.
    for (size_t at : {17, 18, 19, 59, 150, 151}) padded[at] = 0x5A;
    ASSERT_TRUE(back.Read(padded.data(), padded.size()));
    EXPECT_EQ(Bytes(back), bytes);
}

TEST(OldMaidBlock, DamagedBlocksAreRefusedAndNothingChanges) {
    const auto good = Bytes(FilledBlock());
    struct Case {
        const char* what;
        size_t offset;
        std::vector<uint8_t> value;
    };
    // Card bytes are rank, then suit. The seat and selection values lie just outside their ranges:
    // seat 4 of 0 to 3, slot 14 of 0 to 13, and -2 where -1 means no selection. Offset 60 repeats
    // seat 0's first card in seat 1; offset 90 empties seat 2's first slot while the later ones
    // stay filled.
    const Case cases[] = {
        {"dealer", 13, {4}},
        {"current seat", 14, {0xFF}},
        {"turn counter", 8, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"first selection", 20, {14, 0, 0, 0}},
        {"second selection", 24, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"rank outside the deck", 30, {11, 1}},
        {"suit outside the deck", 30, {1, 5}},
        {"troll of another suit", 30 + 20, {15, 2}},
        {"a card twice", 30 + 30, {1, 1}},
        {"a gap in a hand", 30 + 30 * 2, {0, 0}},
    };
    for (const Case& c : cases) {
        auto bytes = good;
        for (size_t i = 0; i < c.value.size(); i++) bytes[c.offset + i] = c.value[i];
        OldMaidStateBlock b;
        // The damaged bytes still hold 0x01020304 for this field, so a Read that copied before it
        // had checked everything would replace the 9.
        b.m_nGameCount = 9;
        EXPECT_FALSE(b.Read(bytes.data(), bytes.size())) << c.what;
        EXPECT_EQ(b.m_nGameCount, 9) << c.what;
    }
    OldMaidStateBlock b;
    EXPECT_FALSE(b.Read(good.data(), OLDMAID_STATE_BLOCK_SIZE - 1));
    EXPECT_FALSE(b.Read(nullptr, OLDMAID_STATE_BLOCK_SIZE));
    uint8_t small[OLDMAID_STATE_BLOCK_SIZE - 1];
    EXPECT_FALSE(b.Write(small, sizeof small));
}

class OldMaidSavedGameTest : public dravo_test::AppSandboxTest, public Table {};

TEST_F(OldMaidSavedGameTest, SaveStoresTheStepSnapshotAndRestoreRefusesDamage) {
    state.Live() = FilledBlock();
    // SaveState writes this snapshot and not the live block, so the card removed below must still
    // be in the saved bytes.
    state.TakeSnapshot();
    const auto atStep = Bytes(state.Live());
    state.RemoveCards(OLDMAID_SOUTH, 0, -1);  // a change after the step started
    std::vector<uint8_t> saved(OLDMAID_STATE_BLOCK_SIZE);
    ASSERT_TRUE(game.SaveState(saved.data(), saved.size()));
    EXPECT_EQ(saved, atStep);
    EXPECT_FALSE(game.SaveState(saved.data(), saved.size() - 1));

    // A new game differs from the save, so a refused restore that changed the state would show.
    state.NewGame();
    const auto before = Bytes(state.Live());
    auto damaged = saved;
    damaged[13] = 9;
    EXPECT_FALSE(game.RestoreState(damaged.data(), damaged.size()));
    EXPECT_EQ(Bytes(state.Live()), before);
    EXPECT_TRUE(room.m_cues.empty());

    // Busy is set first to prove that a good restore clears it. The restore also resets the
    // display once and cues the room script with 0 ticks.
    game.SetBusy(true);
    ASSERT_TRUE(game.RestoreState(saved.data(), saved.size()));
    EXPECT_EQ(Bytes(state.Live()), saved);
    EXPECT_FALSE(game.IsBusy());
    EXPECT_EQ(room.m_nResets, 1);
    EXPECT_EQ(room.m_cues, std::vector<int>{0});
}

class OldMaidGameDataTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        // The registry is shared by the whole program, so it is emptied before and after each
        // test.
        ResetGameDataRegistry();
        RegisterCardGameData(kOldMaidModule);
    }
    void TearDown() override {
        ResetGameDataRegistry();
        AppSandboxTest::TearDown();
    }
};

TEST_F(OldMaidGameDataTest, TheCardShellRegistersTheBlockAtItsStart) {
    // SetUp has already registered the block; without this reset the check after the shell's
    // construction would prove nothing.
    ResetGameDataRegistry();
    EXPECT_FALSE(IsRegisteredGame(OLDMAID_GAME_NUMBER));
    CardShell shell(GetCardGames());
    EXPECT_TRUE(IsRegisteredGame(OLDMAID_GAME_NUMBER));
    EXPECT_EQ(GetSizeOfGameSpecificSettings(OLDMAID_GAME_NUMBER), OLDMAID_GAME_DATA_SIZE);
}

TEST_F(OldMaidGameDataTest, RegisteredBlockGetsItsDefaultsAndKeepsTheOptionOnStatisticsReset) {
    EXPECT_EQ(GetSizeOfGameSpecificSettings(OLDMAID_GAME_NUMBER), OLDMAID_GAME_DATA_SIZE);
    EXPECT_EQ(GetGameMinPlayers(OLDMAID_GAME_NUMBER), 4);
    uint8_t block[OLDMAID_GAME_DATA_SIZE];
    std::memset(block, 0x77, sizeof block);
    SetGamePlayerData(OLDMAID_GAME_NUMBER, block);
    const uint8_t defaults[OLDMAID_GAME_DATA_SIZE] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(block, defaults, sizeof block));

    OldMaidGameData d;
    // The option is off, unlike its default of 1, so a statistics reset that restored the defaults
    // would be noticed. 70000 is 0x11170, stored low byte first as 70 11 01 00, and needs more
    // than 16 bits.
    d.m_nTutorialMode = 0;
    d.m_nGamesPlayed = 70000;
    d.m_nGamesLost = 3;
    ASSERT_TRUE(d.Write(block, sizeof block));
    const uint8_t written[OLDMAID_GAME_DATA_SIZE] = {0, 0, 0, 0, 0x70, 0x11, 1, 0, 3, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(block, written, sizeof block));
    InitGameStatistics(OLDMAID_GAME_NUMBER, block);
    OldMaidGameData back;
    ASSERT_TRUE(back.Read(block, sizeof block));
    EXPECT_EQ(back.m_nTutorialMode, 0);
    EXPECT_EQ(back.m_nGamesPlayed, 0);
    EXPECT_EQ(back.m_nGamesLost, 0);
    EXPECT_FALSE(back.Read(block, OLDMAID_GAME_DATA_SIZE - 1));
    EXPECT_FALSE(OldMaidGameData::InitGameDataBlock(nullptr));
}

TEST_F(OldMaidGameDataTest, AProfileFromBeforeOldMaidRegisteredItsOwnBlockLoadsUnchanged) {
    // The row the shell kept for Old Maid before the game registered itself.
    ResetGameDataRegistry();
    // Game number and size equal those of the module's own row; only the origin of the row
    // differs.
    GameDataEntry shellRow;
    shellRow.nGame = OLDMAID_GAME_NUMBER;
    shellRow.nDataSize = 12;
    shellRow.pfnInitGameData = [](uint8_t* b) {
        if (!b) return false;
        b[0] = 1;
        return true;
    };
    RegisterGameData(shellRow);
    Player p;
    p.Initialize(0, PLAYER_HUMAN);
    std::strcpy(p.m_szFileName, "user0.log");
    // Option 0, 17 games played and 5 lost all differ from the defaults, so a load that fell back
    // to them would fail below.
    const uint8_t stored[OLDMAID_GAME_DATA_SIZE] = {0, 0, 0, 0, 17, 0, 0, 0, 5, 0, 0, 0};
    std::memcpy(p.GetGameData(OLDMAID_GAME_NUMBER), stored, sizeof stored);
    ASSERT_TRUE(p.Save());
    const std::string file = m_root.Read("user/user0.log");

    RegisterCardGameData(kOldMaidModule);
    Player q;
    ASSERT_TRUE(q.Load("user0.log"));
    OldMaidGameData d;
    ASSERT_TRUE(d.Read(q.GetGameData(OLDMAID_GAME_NUMBER), OLDMAID_GAME_DATA_SIZE));
    EXPECT_EQ(d.m_nTutorialMode, 0);
    EXPECT_EQ(d.m_nGamesPlayed, 17);
    EXPECT_EQ(d.m_nGamesLost, 5);
    EXPECT_EQ(m_root.Read("user/user0.log"), file);  // nothing needed repair
}

}  // namespace oldmaidstate_block_tests
