// The Pinochle profile block of game 9, pinned byte by byte, its accessors and its row.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Card/pinochle/pinochlegamedata.h"
#include "Card/pinochle/pinochlemodule.h"
#include "Card/pinochle/pinochlepictures.h"
#include "tests/Card/support/olderprofile.h"
#include "tests/support/bytes.h"

namespace pinochlegamedata_tests {

using dravo_test::Int32At;

TEST(PinochleGameDataTest, TheBlockHasItsFieldsAtTheirOffsetsAndOutOfRangeValuesReadAsDefaults) {
    // Filling with 0xEE exposes any byte that Write skips: bytes 2 and 3 belong to no field and
    // must still come out as 0.
    std::vector<uint8_t> bytes(PINOCHLE_GAME_DATA_SIZE, 0xEE);
    PinochleGameData d;
    d.m_bFinishEarly = 0;
    d.m_bCardOrderAscending = 1;
    d.m_nGameType = PGT_TWOHANDPINOCHLE;
    d.m_nSkillLevel = 3;
    d.m_nGamesPlayed = 0x01020304;
    d.m_nGamesWon = 7;
    ASSERT_TRUE(d.Write(bytes.data(), bytes.size()));
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[1], 1);
    EXPECT_EQ(bytes[2], 0);
    EXPECT_EQ(bytes[3], 0);
    EXPECT_EQ(Int32At(bytes, 4), 5);
    EXPECT_EQ(Int32At(bytes, 8), 3);
    EXPECT_EQ(bytes[12], 4);  // little-endian
    EXPECT_EQ(Int32At(bytes, 12), 0x01020304);
    EXPECT_EQ(Int32At(bytes, 16), 7);

    // Each value set here is outside its field's range, and Read replaces it on its own instead of
    // refusing the block: flag 2 becomes 1, flag 9 becomes 0, type 6 becomes the team auction,
    // skill 0 becomes 2 and -1 games won becomes 0. The games played at offset 12 are untouched
    // and must survive.
    bytes[0] = 2;
    bytes[1] = 9;
    dravo_test::SetInt32At(bytes, 4, 6);
    dravo_test::SetInt32At(bytes, 8, 0);
    dravo_test::SetInt32At(bytes, 16, -1);
    PinochleGameData read;
    ASSERT_TRUE(read.Read(bytes.data(), bytes.size()));
    EXPECT_EQ(read.m_bFinishEarly, 1);
    EXPECT_EQ(read.m_bCardOrderAscending, 0);
    EXPECT_EQ(read.m_nGameType, PGT_TEAMAUCTION);
    EXPECT_EQ(read.m_nSkillLevel, 2);
    EXPECT_EQ(read.m_nGamesPlayed, 0x01020304);
    EXPECT_EQ(read.m_nGamesWon, 0);
    // A buffer one byte short is refused outright, unlike a bad value.
    EXPECT_FALSE(read.Read(bytes.data(), PINOCHLE_GAME_DATA_SIZE - 1));
}

TEST(PinochleGameDataTest, TheAccessorsReadAndWriteTheLiveBlock) {
    uint8_t block[PINOCHLE_GAME_DATA_SIZE] = {};
    ASSERT_TRUE(kPinochleModule.pfnInitGameData(block));
    EXPECT_TRUE(IsPinochleFinishEarly(block));
    EXPECT_FALSE(IsPinochleCardOrderAscending(block));
    EXPECT_EQ(GetPinochleGameType(block), PGT_TEAMAUCTION);
    EXPECT_EQ(GetPinochleSkillLevel(block), 2);
    // The raw bytes are checked after these calls, not the getters, so a setter and getter that
    // share a wrong offset cannot pass together.
    SetPinochleFinishEarly(block, false);
    SetPinochleCardOrderAscending(block, true);
    SetPinochleGameType(block, PGT_DOUBLEPACK);
    SetPinochleSkillLevel(block, 1);
    EXPECT_EQ(block[0], 0);
    EXPECT_EQ(block[1], 1);
    EXPECT_EQ(block[4], 2);
    EXPECT_EQ(block[8], 1);
    // A null block (nobody signed in) answers the defaults and takes no write.
    SetPinochleGameType(nullptr, PGT_TWOHANDPINOCHLE);
    EXPECT_EQ(GetPinochleGameType(nullptr), PGT_TEAMAUCTION);
}

TEST(PinochleGameDataTest, TheRowRegistersGameNineForTwoSeatsAndUp) {
    EXPECT_EQ(kPinochleModule.nGame, 9);
    EXPECT_EQ(kPinochleModule.nRoomId, 3112000);
    EXPECT_EQ(kPinochleModule.nDataSize, 20);
    EXPECT_EQ(kPinochleModule.nMinPlayers, 2);
    EXPECT_TRUE(kPinochleModule.bRoomLanded);
    EXPECT_EQ(kPinochleModule.nWheelPicture, pinochle_pictures::kWheel);
    uint8_t block[PINOCHLE_GAME_DATA_SIZE] = {};
    // Offset 12 is the low byte of the games played. Setting the defaults has to keep it at 9 and
    // only the statistics reset clears it, so the two functions are not interchangeable.
    block[12] = 9;
    ASSERT_TRUE(kPinochleModule.pfnInitGameData(block));
    EXPECT_EQ(block[12], 9);
    ASSERT_TRUE(kPinochleModule.pfnInitStatistics(block));
    EXPECT_EQ(block[12], 0);
}

using PinochleProfileTest = card_test::OlderProfileTest;

TEST_F(PinochleProfileTest, AProfileWrittenBeforeGameNineLoadsWithItsDefaultsAndNothingElseChanges) {
    Player q;
    SaveThenLoadWith(kPinochleModule, q);
    // A fatal failure inside the helper returns only from the helper, so the test has to stop
    // itself here.
    if (HasFatalFailure()) return;
    PinochleGameData d;
    // Changed first, so that the type checked below comes from the block and not from the
    // constructor.
    d.m_nGameType = 0;
    ASSERT_TRUE(d.Read(q.GetGameData(PINOCHLE_GAME_NUMBER), PINOCHLE_GAME_DATA_SIZE));
    EXPECT_EQ(d.m_bFinishEarly, 1);
    EXPECT_EQ(d.m_bCardOrderAscending, 0);
    EXPECT_EQ(d.m_nGameType, PGT_TEAMAUCTION);
    EXPECT_EQ(d.m_nSkillLevel, 2);
    EXPECT_EQ(d.m_nGamesPlayed, 0);
    ExpectGrownAndStable(q, PINOCHLE_GAME_DATA_SIZE);
}

}  // namespace pinochlegamedata_tests
