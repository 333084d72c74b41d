// The Canasta position's 5,556-byte layout and the 16-byte profile block, byte by byte; the
// restore that refuses a damaged position; the saved copy the flow keeps.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "Card/canasta/canastastate.h"
#include "tests/Card/canasta/canastatesttable.h"

namespace canastastate_block_tests {

using namespace canasta_test;

// Reads four bytes low byte first. The top byte is widened to unsigned before its shift, because a
// byte of 0x80 or more shifted by 24 would not fit an int; 88 FF FF FF comes back as -120.
int32_t Int32At(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                static_cast<uint32_t>(bytes[at + 3]) << 24);
}
// A card slot is two bytes, low byte first. The offset is in bytes, so slot n of a list starts at
// the list's offset plus 2 * n.
uint16_t CardAt(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// A whole position with a distinct value in every field the layout names.
class CanastaBlockTest : public ::testing::Test {
protected:
    // The position must be legal as well as distinctive, since the restore tests expect this same
    // block to be accepted.
    void SetUp() override {
        StartTable(state);
        CanastaPosition& p = state.Live();
        p.m_aReserved[0] = 0xA5;
        SetHand(state, 0, "4C 5D");
        SetHand(state, 1, "6H");
        SetHand(state, 2, "7S");
        SetHand(state, 3, "8C 8D");
        SetPile(state, "9H 10S");
        SetRow(state, 0, 4, "4D 4H 2C");
        SetRow(state, 1, 14, "AC AD AH");
        SetRow(state, 0, CANASTA_ROW_RED_THREES, "3D");
        SetStock(state, "JC");
        // Has to follow the hands, the pile and the rows: the restore refuses a block with a
        // missing card or a third copy. The JC set just before stays in the first stock slot,
        // where the offset test looks for it.
        FillStock(state);
        for (int seat = 0; seat < 4; seat++) {
            CanastaSeatRecord& s = state.Seat(seat);
            SetCards(s.m_aMeldedCards, CANASTA_MAX_CARDS, "QC");
            SetCards(s.m_aDiscardedCards, CANASTA_MAX_CARDS, "QD");
            SetCards(s.m_aPickedUpCards, CANASTA_MAX_CARDS, "QH");
            SetCards(s.m_aPassedCards, CANASTA_MAX_CARDS, "QS");
            s.m_bHasDrawn = 1;
            s.m_bOwesReplacement = 0;
            // Only the seat to play takes the pile, and it asks its partner only once it has
            // picked it up.
            s.m_bTookPile = seat == 3 ? 1 : 0;
            s.m_bAskedPartner = seat == 3 ? 0 : 1;
            // Gives 2, 3, 4 and 5, so a seat record read at the wrong stride shows up as another
            // seat's number.
            s.m_nFrozenTakeMelded = 2 + seat;
            s.m_bMeldedEarlier = 1;
            // Seats 0 to 2 get the answers 0, 1 and 0; seat 3 has not asked, so it keeps -1, which
            // also puts a negative number in a seat record.
            s.m_nPartnerAnswer = seat == 3 ? -1 : seat % 2;
        }
        p.m_anScore[0] = -120;
        p.m_anScore[1] = 3100;
        p.m_anMinimumMeld[0] = 15;
        p.m_anMinimumMeld[1] = 120;
        p.m_abHasMelded[0] = 1;
        p.m_nCurrentPlayer = 3;
        p.m_nDealer = 2;
        p.m_nGameNumber = 7;
        p.m_nHandNumber = 4;
        p.m_bCanUndo = 1;
        p.m_bStockExhausted = 1;
        p.m_nFrozenTakeRank = 9;
        p.m_nDrawCount = 41;
        p.m_nActiveSeat = 1;
        p.m_nGoOutQuestion = 2;
        p.m_bHumanHasDrawn = 1;
        p.m_bHandScored = 1;
        p.m_bGameRecorded = 1;
        p.m_bAIPauseDone = 1;
        p.m_bStandingsShown = 1;
        p.m_bAllWildsRewarded = 1;
        p.m_bBigHandRewarded = 1;
        p.m_nEvent = CANASTA_EVENT_CANASTA;
        p.m_nEventSeat = 2;
        // The edits above went to the live position, so the saved copy is brought up to date
        // before the block is written.
        state.UpdateSavedPosition(false);
        bytes.assign(CANASTA_POSITION_SIZE, 0);
        ASSERT_TRUE(state.WriteSavedGame(bytes.data(), bytes.size()));
    }

    CanastaState state;
    // The reference block: the offset test reads it, the restore must reproduce it, and each
    // damage is applied to a copy of it.
    std::vector<uint8_t> bytes;
};

TEST_F(CanastaBlockTest, EveryFieldSitsAtItsOffset) {
    EXPECT_EQ(bytes[0], 0xA5);
    // The stock starts after 16 leading bytes. At 108 slots of two bytes it takes 216, which puts
    // the discard pile at 232 and the first seat at 448.
    EXPECT_EQ(CardAt(bytes, 16), CardOf("JC"));
    EXPECT_EQ(CardAt(bytes, 232), CardOf("9H"));
    EXPECT_EQ(CardAt(bytes, 234), CardOf("10S"));
    for (int seat = 0; seat < 4; seat++) {
        // A seat record is five card lists of 216 bytes, then flags and numbers from 1080, 1096
        // bytes in all. Seat 3 starts at 3736 and ends at 4832, where the scores begin.
        const size_t at = 448 + 1096 * seat;
        EXPECT_EQ(CardAt(bytes, at), state.GetPlayerHand(seat)[0]) << seat;
        EXPECT_EQ(CardAt(bytes, at + 216), CardOf("QC"));
        EXPECT_EQ(CardAt(bytes, at + 432), CardOf("QD"));
        EXPECT_EQ(CardAt(bytes, at + 648), CardOf("QH"));
        EXPECT_EQ(CardAt(bytes, at + 864), CardOf("QS"));
        EXPECT_EQ(bytes[at + 1080], 1);
        EXPECT_EQ(bytes[at + 1081], 0);
        EXPECT_EQ(bytes[at + 1082], seat == 3 ? 1 : 0);
        EXPECT_EQ(bytes[at + 1083], seat == 3 ? 0 : 1);
        EXPECT_EQ(Int32At(bytes, at + 1084), 2 + seat);
        EXPECT_EQ(bytes[at + 1088], 1);
        EXPECT_EQ(Int32At(bytes, at + 1092), seat == 3 ? -1 : seat % 2);
    }
    EXPECT_EQ(Int32At(bytes, 4832), -120);
    EXPECT_EQ(Int32At(bytes, 4836), 3100);
    EXPECT_EQ(Int32At(bytes, 4840), 15);
    EXPECT_EQ(Int32At(bytes, 4844), 120);
    // Team 0 row 4 is the fifth row of eleven slots; team 1 row 14 the last.
    EXPECT_EQ(CardAt(bytes, 4848 + 2 * (4 * 11)), CardOf("4D"));
    EXPECT_EQ(CardAt(bytes, 4848 + 2 * (4 * 11 + 2)), CardOf("2C"));
    EXPECT_EQ(CardAt(bytes, 4848 + 2 * (3 * 11)), CardOf("3D"));
    // Fifteen rows of eleven slots come before team 1's first row, so its row 14 is at 4848 + 2 *
    // 319 = 5486. Its 22 bytes end at 5508, where the single-byte fields start.
    EXPECT_EQ(CardAt(bytes, 4848 + 2 * (15 * 11 + 14 * 11)), CardOf("AC"));
    const uint8_t tail[] = {1, 0, 3, 2};
    for (size_t i = 0; i < sizeof tail; i++) EXPECT_EQ(bytes[5508 + i], tail[i]) << 5508 + i;
    EXPECT_EQ(Int32At(bytes, 5512), 7);
    EXPECT_EQ(Int32At(bytes, 5516), 4);
    EXPECT_EQ(bytes[5520], 1);
    EXPECT_EQ(bytes[5521], 1);
    EXPECT_EQ(bytes[5522], 1);
    EXPECT_EQ(Int32At(bytes, 5524), 9);
    EXPECT_EQ(Int32At(bytes, 5528), 41);
    EXPECT_EQ(Int32At(bytes, 5532), 1);
    EXPECT_EQ(Int32At(bytes, 5536), 2);
    // Seven one-byte flags, all set in SetUp. Byte 5547 is left unchecked, as the next four-byte
    // number starts at 5548.
    for (size_t at = 5540; at <= 5546; at++) EXPECT_EQ(bytes[at], 1) << at;
    EXPECT_EQ(Int32At(bytes, 5548), CANASTA_EVENT_CANASTA);
    EXPECT_EQ(Int32At(bytes, 5552), 2);
}

TEST_F(CanastaBlockTest, ARestoreFillsAllThreeCopiesAndWritesTheSameBytes) {
    CanastaState restored;
    ASSERT_TRUE(restored.ReadSavedGame(bytes.data(), bytes.size()));
    // The cast gives the list one element type: Live() yields a pointer to non-const, and the
    // braces cannot deduce a type from mixed pointers.
    for (const CanastaPosition* copy : {static_cast<const CanastaPosition*>(&restored.Live()),
                                        &restored.GetUndoPosition(), &restored.GetSavedPosition()}) {
        std::vector<uint8_t> again(CANASTA_POSITION_SIZE);
        // Each copy is written by its own Write, so one that the restore left stale cannot hide
        // behind another.
        ASSERT_TRUE(copy->Write(again.data(), again.size()));
        EXPECT_EQ(again, bytes);
    }
}

// Each damage, at its offset, makes the restore refuse the block and leave the state as it was.
TEST_F(CanastaBlockTest, ADamagedPositionIsRefused) {
    // With word false only the low byte at the offset is replaced. That is enough for the
    // four-byte fields here, whose upper bytes are zero: minimum 15 becomes 60. With word true
    // both bytes of a card slot are replaced.
    struct Damage {
        const char* what;
        size_t at;
        uint16_t value;
        bool word;
    };
    // Some entries depend on the cards from SetUp. The stock's JC turned into 4C makes a third 4C,
    // beside the one in South's hand and the one in the stock. The pile fills slots 0 and 1, so a
    // card in slot 5 lies beyond the empty slot that ends it.
    const Damage damages[] = {
        {"seat to act 4", 5510, 4, false},
        {"dealer -1", 5511, 0xFF, false},
        {"question state 3", 5536, 3, false},
        {"event 12", 5548, 12, false},
        {"active seat 4", 5532, 4, false},
        {"a flag of 2", 5521, 2, false},
        {"a seat flag of 2", 448 + 1080, 2, false},
        {"partner answer 2", 448 + 1092, 2, false},
        {"minimum 60", 4840, 60, false},
        {"a card of rank 1", 16, MakeCard(1, CLUBS), true},
        {"a joker of spades", 16, MakeCard(JOKER, SPADES), true},
        {"a third copy of a card", 16, CardOf("4C"), true},
        {"a card after the end of the pile", 232 + 2 * 5, CardOf("JC"), true},
        {"a missing card", 232 + 2, 0, true},
        {"a king in the row of fours", 4848 + 2 * (4 * 11), CardOf("KS"), true},
        {"a card in row 0", 4848, CardOf("4D"), true},
    };
    CanastaState target;
    StartTable(target);
    const CanastaPosition before = target.Live();
    for (const Damage& d : damages) {
        // A fresh copy each time, so that every refusal is due to one damage alone.
        std::vector<uint8_t> damaged = bytes;
        damaged[d.at] = static_cast<uint8_t>(d.value);
        if (d.word) damaged[d.at + 1] = static_cast<uint8_t>(d.value >> 8);
        EXPECT_FALSE(target.ReadSavedGame(damaged.data(), damaged.size())) << d.what;
        EXPECT_EQ(target.Live().m_nGameNumber, before.m_nGameNumber) << d.what;
    }
    EXPECT_FALSE(target.ReadSavedGame(bytes.data(), bytes.size() - 1));
    // The undamaged block is still accepted by the same state, which shows that the refusals came
    // from the damage and did not spoil the target.
    EXPECT_TRUE(target.ReadSavedGame(bytes.data(), bytes.size()));
}

TEST(CanastaBlock, AnEmptyTableBetweenHandsIsAcceptedAndOneCardShortIsNot) {
    CanastaState state;
    state.Init();
    std::vector<uint8_t> bytes(CANASTA_POSITION_SIZE);
    state.UpdateSavedPosition(false);
    ASSERT_TRUE(state.WriteSavedGame(bytes.data(), bytes.size()));
    EXPECT_TRUE(CanastaState().ReadSavedGame(bytes.data(), bytes.size()));
    // An empty table that a new hand does not leave: the up card settled, a flag of the last
    // hand, the seat to play not the dealer's left.
    const std::vector<std::pair<const char*, std::function<void(CanastaPosition&)>>> damages = {
        {"up card settled", [](CanastaPosition& p) { p.m_bUpCardSettled = 1; }},
        {"a seat has drawn", [](CanastaPosition& p) { p.m_aSeats[2].m_bHasDrawn = 1; }},
        {"partner answered", [](CanastaPosition& p) { p.m_aSeats[1].m_nPartnerAnswer = 0; }},
        {"frozen take rank", [](CanastaPosition& p) { p.m_nFrozenTakeRank = 0; }},
        {"minimum meld", [](CanastaPosition& p) { p.m_anMinimumMeld[1] = 120; }},
        {"seat to play", [](CanastaPosition& p) { p.m_nCurrentPlayer = p.m_nDealer; }},
        {"score at the target", [](CanastaPosition& p) { p.m_anScore[0] = CANASTA_GAME_TARGET; }},
    };
    // Each change is made alone to a copy of the accepted empty table. Write must succeed even for
    // these positions; judging them is left to ReadSavedGame.
    for (const auto& [what, change] : damages) {
        CanastaPosition p = state.Live();
        change(p);
        std::vector<uint8_t> damaged(CANASTA_POSITION_SIZE);
        ASSERT_TRUE(p.Write(damaged.data(), damaged.size()));
        EXPECT_FALSE(CanastaState().ReadSavedGame(damaged.data(), damaged.size())) << what;
    }
    StartTable(state);
    // A card in a hand means this is no longer the empty table, and without FillStock the deck is
    // not whole, so the block can be written but not restored.
    SetHand(state, 0, "5C");
    state.UpdateSavedPosition(false);
    ASSERT_TRUE(state.WriteSavedGame(bytes.data(), bytes.size()));
    EXPECT_FALSE(CanastaState().ReadSavedGame(bytes.data(), bytes.size()));
}

TEST(CanastaBlock, TheProfileBlockHoldsItsFieldsAndDefaults) {
    uint8_t block[CANASTA_GAME_DATA_SIZE] = {};
    ASSERT_TRUE(CanastaSettings::InitGameDataBlock(block));
    EXPECT_EQ(block[0], 1);
    EXPECT_EQ(block[1], 1);
    EXPECT_EQ(block[4], 2);
    CanastaSettings settings;
    // The options and the skill differ from the defaults 1 and 2, so the checks below cannot pass
    // on bytes left by InitGameDataBlock. Byte 1 keeps its default of 1.
    settings.m_nOption0 = 0;
    settings.m_nSkillLevel = 3;
    settings.m_nGamesPlayed = 9;
    settings.m_nGamesWon = 4;
    ASSERT_TRUE(settings.Write(block, sizeof block));
    EXPECT_EQ(block[0], 0);
    EXPECT_EQ(block[1], 1);
    EXPECT_EQ(block[4], 3);
    EXPECT_EQ(block[8], 9);
    EXPECT_EQ(block[12], 4);
    // Only the two counts at 8 and 12 go back to zero; the skill of 3 survives.
    ASSERT_TRUE(CanastaSettings::InitStatisticsBlock(block));
    EXPECT_EQ(block[8], 0);
    EXPECT_EQ(block[12], 0);
    EXPECT_EQ(block[4], 3);
    // A skill out of range reads as the default.
    block[4] = 7;
    CanastaSettings read;
    // Unlike a damaged position, a bad skill does not fail the read: 7 is replaced by 2.
    ASSERT_TRUE(read.Read(block, sizeof block));
    EXPECT_EQ(read.m_nSkillLevel, 2);
}

TEST(CanastaBlock, TheSkillIsTheProfilesAndTheHumansPartnerIsAnExpert) {
    // Declared before the state that is given its address, so it is destroyed after it.
    TestHost host;
    CanastaState state(&host);
    // The setting of 1 reaches West and East, while North stays at 3 whatever the profile says
    // here.
    state.SetSkillSetting(1);
    EXPECT_EQ(state.GetSkillSetting(), 1);
    EXPECT_EQ(state.GetSkillLevel(CANASTA_WEST), 1);
    EXPECT_EQ(state.GetSkillLevel(CANASTA_EAST), 1);
    EXPECT_EQ(state.GetSkillLevel(CANASTA_NORTH), 3);
}

}  // namespace canastastate_block_tests
