// The poker profile block and saved game byte by byte, the statistics page's texts, the reward
// values, and the seat captions' texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Card/poker/pokergamedata.h"
#include "Card/poker/pokermodule.h"
#include "Card/poker/pokerroominterface.h"
#include "Card/poker/pokersaveblock.h"
#include "Card/poker/pokerseatdisplay.h"
#include "app/cardgames.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "tests/support/apptestfixture.h"

namespace pokerblocks_tests {

// Compares the bytes that poker's Write methods produce with offsets spelled out by hand, decoding
// them through two little-endian helpers so that the readers under test never vouch for their own
// writers. The block tests then feed altered or shortened bytes back to Read and Accepts. The
// profile test changes the game data registry between a save and a load and compares the two
// resulting files. The remaining tests are tables of inputs and expected texts or prices, where an
// assertion count in the log shows whether an input was reported.
int32_t Int32At(const uint8_t* data, int offset) {
    // Each byte is widened to unsigned before its shift, so a top byte of 0x80 or more does not
    // overflow a signed int; the last cast restores the sign.
    return int32_t(uint32_t(data[offset]) | uint32_t(data[offset + 1]) << 8 |
                   uint32_t(data[offset + 2]) << 16 | uint32_t(data[offset + 3]) << 24);
}

// The cast back to int16_t restores the sign: bytes FF FF read as -1, not 65535.
int16_t Int16At(const uint8_t* data, int offset) {
    return int16_t(uint16_t(data[offset]) | uint16_t(data[offset + 1]) << 8);
}

TEST(PokerGameDataTest, SixteenBytesRoundTripAndANewBlockIsZero) {
    uint8_t block[POKER_GAME_DATA_SIZE];
    std::memset(block, 0, sizeof block);
    // Both initialisers must succeed on a zeroed block and leave it zero, so a zero-filled block
    // already counts as a new one.
    ASSERT_TRUE(PokerGameData::InitGameDataBlock(block));
    ASSERT_TRUE(PokerGameData::InitStatisticsBlock(block));
    for (uint8_t byte : block) EXPECT_EQ(byte, 0);

    PokerGameData data;
    data.nWinOption = 2;
    data.nGamesPlayed = 7;
    data.nGamesWon = 3;
    // A negative total shows that the sign survives storage: -1234 is stored as 2E FB FF FF.
    data.lTotalNetMoney = -1234;
    ASSERT_TRUE(data.Write(block, sizeof block));
    EXPECT_EQ(Int32At(block, 0), 2);
    EXPECT_EQ(Int32At(block, 4), 7);
    EXPECT_EQ(Int32At(block, 8), 3);
    EXPECT_EQ(Int32At(block, 12), -1234);
    PokerGameData read;
    ASSERT_TRUE(read.Read(block, sizeof block));
    EXPECT_EQ(read.nWinOption, 2);
    EXPECT_EQ(read.lTotalNetMoney, -1234);
    // The options page's value is kept; the statistics are the player's.
    ASSERT_TRUE(PokerGameData::InitStatisticsBlock(block));
    // Only bytes 4 to 15 were cleared, so the option 2 written at offset 0 is still read back.
    ASSERT_TRUE(read.Read(block, sizeof block));
    EXPECT_EQ(read.nWinOption, 2);
    EXPECT_EQ(read.nGamesPlayed, 0);
    EXPECT_EQ(read.lTotalNetMoney, 0);
    // A win option no page can give takes the default; a short block is refused.
    block[0] = 9;
    // Bytes 1 to 3 are still zero from the stored 2, so the option now reads as 9. Read still
    // succeeds and puts 0 in its place, unlike the short block, which makes it fail.
    ASSERT_TRUE(read.Read(block, sizeof block));
    EXPECT_EQ(read.nWinOption, 0);
    EXPECT_FALSE(read.Read(block, sizeof block - 1));
}

// The layout is three 16-bit fields at 0, 2 and 4, two zero bytes, the hand count at 8 and eight
// 32-bit bankrolls from 12, which ends at 12 + 32 = 44.
TEST(PokerSaveBlockTest, FortyFourBytesAtTheirOffsets) {
    PokerSaveBlock block;
    block.shDealer = 3;
    block.shWinOption = 1;
    block.shLimitMultiplier = 2;
    block.nHandsPlayed = 17;
    // -1 marks an empty seat, while 0 is a seated player without money. Dealer 3 therefore has to
    // point at one of the first four seats for the block to be accepted.
    const int32_t bankrolls[8] = {4100, 0, 9900, 1000, -1, -1, -1, -1};
    std::memcpy(block.alBankrolls, bankrolls, sizeof bankrolls);
    uint8_t data[POKER_SAVE_BLOCK_SIZE];
    // The filler makes a byte that Write skips stand out; bytes 6 and 7 belong to no field and
    // must still come out as 0.
    std::memset(data, 0xCD, sizeof data);
    ASSERT_TRUE(block.Write(data, sizeof data));
    EXPECT_EQ(Int16At(data, 0), 3);
    EXPECT_EQ(Int16At(data, 2), 1);
    EXPECT_EQ(Int16At(data, 4), 2);
    EXPECT_EQ(data[6], 0);
    EXPECT_EQ(data[7], 0);
    EXPECT_EQ(Int32At(data, 8), 17);
    for (int seat = 0; seat < 8; ++seat) EXPECT_EQ(Int32At(data, 12 + 4 * seat), bankrolls[seat]) << seat;
    EXPECT_TRUE(PokerSaveBlock::Accepts(data, sizeof data));
    PokerSaveBlock read;
    ASSERT_TRUE(read.Read(data, sizeof data));
    EXPECT_EQ(read.alBankrolls[2], 9900);
}

// Each case damages one field of an acceptable block, so a refusal can only come from that field.
TEST(PokerSaveBlockTest, BlocksPlayCannotReachAreRefused) {
    struct Case {
        const char* what;
        int offset;
        int32_t value;
        // Tells a two-byte field from a four-byte one. Writing four bytes at offset 0 would also
        // overwrite the win option at offset 2.
        bool int16;
    };
    const Case cases[] = {
        {"dealer outside the table", 0, 8, true},
        {"dealer at an empty seat", 0, 5, true},
        {"multiplier 0", 4, 0, true},
        {"multiplier 5", 4, 5, true},
        {"negative hand count", 8, -1, false},
        {"human's seat empty", 12, -1, false},
        {"bankroll below -1", 16, -2, false},
        {"only the human seated", 16, -1, false},
    };
    // Seats 2 to 7 keep their default bankrolls. The cases with the dealer at seat 5 and with only
    // the human seated depend on those seats being empty.
    PokerSaveBlock good;
    good.alBankrolls[0] = 5000;
    good.alBankrolls[1] = 5000;
    uint8_t data[POKER_SAVE_BLOCK_SIZE];
    for (const Case& c : cases) {
        // The block is written anew for every case, so damage from the previous one does not carry
        // over.
        ASSERT_TRUE(good.Write(data, sizeof data));
        ASSERT_TRUE(PokerSaveBlock::Accepts(data, sizeof data));
        // Through unsigned, -1 becomes FF FF FF FF and can be split into bytes by plain shifts.
        const auto v = uint32_t(c.value);
        data[c.offset] = uint8_t(v);
        data[c.offset + 1] = uint8_t(v >> 8);
        if (!c.int16) {
            data[c.offset + 2] = uint8_t(v >> 16);
            data[c.offset + 3] = uint8_t(v >> 24);
        }
        EXPECT_FALSE(PokerSaveBlock::Accepts(data, sizeof data)) << c.what;
    }
    // Restores an acceptable block, so that the missing last byte is the sole reason for the
    // refusal.
    ASSERT_TRUE(good.Write(data, sizeof data));
    EXPECT_FALSE(PokerSaveBlock::Accepts(data, sizeof data - 1));
}

// The registry outlives a test's fixture object, so it is reset here to keep one test's choice of
// games from reaching the next.
class PokerProfileTest : public dravo_test::AppSandboxTest {
protected:
    void TearDown() override {
        ResetGameDataRegistry();
        AppSandboxTest::TearDown();
    }
};

// The order matters: save while poker is unregistered, keep the file's bytes, register poker, then
// load.
TEST_F(PokerProfileTest, AProfileFromBeforePokerGainsOnlyItsBlock) {
    ResetGameDataRegistry();
    for (const CardGameModule* game : GetCardGames())
        if (game != &kPokerModule) RegisterCardGameData(*game);
    Player before;
    before.Initialize(0, PLAYER_HUMAN);
    std::strcpy(before.m_szFileName, "user0.log");
    std::strcpy(before.GetGameSettings()->m_szName, "Ann");
    // A marker in another game's block, which would be lost or moved if that block were disturbed
    // by the added one.
    before.GetGameData(0)[16] = 9;
    ASSERT_TRUE(before.Save());
    const std::string old = m_root.Read("user/user0.log");

    RegisterCardGameData(kPokerModule);
    Player after;
    // No Save follows, so the longer file read below has to be written by Load itself.
    ASSERT_TRUE(after.Load("user0.log"));
    const uint8_t* block = after.GetGameData(POKER_GAME_NUMBER);
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < POKER_GAME_DATA_SIZE; ++i) EXPECT_EQ(block[i], 0) << i;
    EXPECT_EQ(after.GetGameData(0)[16], 9);
    // The block's size field grows from 0 to 16 and its sixteen bytes follow; nothing else moves.
    const std::string now = m_root.Read("user/user0.log");
    ASSERT_EQ(now.size(), old.size() + POKER_GAME_DATA_SIZE);
    size_t at = 0;
    while (at < old.size() && old[at] == now[at]) ++at;
    // The first difference is the low byte of the size field, 0 before and 16 now. In
    // little-endian order that is also where the field starts, so the size can be read at this
    // position.
    ASSERT_LT(at, old.size());
    EXPECT_EQ(Int32At(reinterpret_cast<const uint8_t*>(now.data()), int(at)), POKER_GAME_DATA_SIZE);
    EXPECT_EQ(now.substr(at + 4, POKER_GAME_DATA_SIZE), std::string(POKER_GAME_DATA_SIZE, '\0'));
    // The old file has no block bytes after its size field, so its remainder starts at once, while
    // the new one resumes 16 bytes later.
    EXPECT_EQ(now.substr(at + 4 + POKER_GAME_DATA_SIZE), old.substr(at + 4));
}

// The minus sign stands before the dollar sign here, and 2000005 checks that inner groups keep
// their zeros.
TEST(PokerStatisticsTextTest, MoneyAndGamesWon) {
    const struct {
        int dollars;
        const char* text;
    } money[] = {{-1234, "-$1,234"},      {999, "$999"}, {1000, "$1,000"},
                 {2000005, "$2,000,005"}, {0, "$0"},     {-5, "-$5"}};
    char text[64];
    for (const auto& m : money) {
        FormatPokerNetMoney(m.dollars, text, sizeof text);
        EXPECT_STREQ(text, m.text) << m.dollars;
    }
}

class PokerRewardTest : public dravo_test::AppSandboxTest {};

// With 156, two seats give 75 and eight give 750. Three quarters of 750 is 562.5, and the half is
// dropped.
TEST_F(PokerRewardTest, ValueFollowsTheWinOptionAndTheSeats) {
    EXPECT_EQ(PricePokerReward(156, 0, 2), 75);
    EXPECT_EQ(PricePokerReward(156, 0, 8), 750);
    // The 25-hand game pays three quarters, the 50-hand game the whole.
    EXPECT_EQ(PricePokerReward(156, 1, 8), 562);
    EXPECT_EQ(PricePokerReward(156, 2, 6), 500);
    EXPECT_EQ(PricePokerReward(164, 1, 2), 900);
    // A price of 0 is an ordinary result here: the count that follows confirms that nothing was
    // reported.
    EXPECT_EQ(PricePokerReward(155, 0, 4), 0);
    EXPECT_EQ(CountInLog("Assert:"), 0);
    // A table outside two to eight seats is reported and priced at the nearest end.
    EXPECT_EQ(PricePokerReward(156, 0, 1), 75);
    EXPECT_EQ(PricePokerReward(156, 0, 9), 750);
    // The count covers the whole test, so 2 means one report for each of the two seat counts out
    // of range.
    EXPECT_EQ(CountInLog("Assert:"), 2);
}

// Caption codes, rank letters and money are separate tables; of the captions, the one for 1007 is
// plain text and not a SID_ key.
TEST(PokerSeatTextTest, CaptionsRankLettersAndMoney) {
    const struct {
        int action;
        const char* line1;
        bool money;
    } rows[] = {{2, "SID_POKER_RAISE_COLON", true},         {8, "SID_POKER_OPEN_COLON", true},
                {0, "SID_POKER_OPEN_COLON", true},          {103, "SID_POKER_DRAW3", false},
                {99, "SID_POKER_THINKING_ELLIPSIS", false}, {1007, "Texas", false},
                {1023, "SID_POKER_OPEN_COLON", true},       {201, "SID_POKER_SITOUT", false}};
    for (const auto& row : rows) {
        const PokerSeatDisplay::ActionText text = PokerSeatDisplay::GetActionText(row.action);
        EXPECT_STREQ(text.line1, row.line1) << row.action;
        EXPECT_EQ(text.moneyOnLine2, row.money) << row.action;
    }
    const std::string letters = {PokerSeatDisplay::GetRankLetter(0),  PokerSeatDisplay::GetRankLetter(2),
                                 PokerSeatDisplay::GetRankLetter(9),  PokerSeatDisplay::GetRankLetter(10),
                                 PokerSeatDisplay::GetRankLetter(13), PokerSeatDisplay::GetRankLetter(14),
                                 PokerSeatDisplay::GetRankLetter(1),  PokerSeatDisplay::GetRankLetter(15)};
    // The ace has a letter both as 1 and as 14, ten is a single T, 0 gives x and 15, past the ace,
    // gives a question mark.
    EXPECT_EQ(letters, "x29TKAA?");
    const struct {
        int dollars;
        const char* text;
    } money[] = {{999, "$999"}, {1000, "$1,000"}, {1000000, "$1,000,000"}, {-5, "$-5"}, {0, "$0"}};
    char text[32];
    // Unlike the statistics page, this formatter puts the minus sign after the dollar sign: -5 is
    // "$-5".
    for (const auto& m : money) {
        PokerSeatDisplay::FormatMoney(m.dollars, text, sizeof text);
        EXPECT_STREQ(text, m.text);
    }
}

}  // namespace pokerblocks_tests
