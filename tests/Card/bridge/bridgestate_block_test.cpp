/*
 * Pins the byte layout of the bridge hand record, the saved game and the profile block, and checks
 * what their readers accept. One filled record that real play can reach is the shared starting
 * point: it is written and compared offset by offset, read back, and then damaged in one place at
 * a time. A saved game holds two such records and is taken or refused as a whole, so a fault in
 * either must leave the target state as it was. The profile block follows another rule: an
 * out-of-range value is replaced by a default and the read still succeeds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Card/bridge/bridgemodule.h"
#include "Card/bridge/bridgestate.h"
#include "tests/Card/bridge/bridgetesttable.h"
#include "tests/support/bytes.h"

namespace bridgestate_block_tests {

using namespace bridge_test;

using dravo_test::Int16At;
using dravo_test::Int32At;

// Writes the record into a buffer prefilled with 0xEE, so a byte that Write leaves alone stays
// visible. The padding check relies on this: an untouched gap would read 0xEE and not 0.
std::vector<uint8_t> Bytes(const BridgeHandState& s) {
    std::vector<uint8_t> bytes(BRIDGE_HAND_STATE_SIZE, 0xEE);
    EXPECT_TRUE(s.Write(bytes.data(), bytes.size()));
    return bytes;
}

// A record in trick 4 with a distinct value in every field, each one a real game can reach.
BridgeHandState FilledRecord() {
    BridgeHandState s;
    // The two low bytes differ, so a swapped byte order or a field cut to one byte shows up at
    // offset 0.
    s.rubberCount = 0x0302;
    s.fourDealBridge = 1;
    s.handNumber = 3;
    s.trickNumber = 4;
    s.dealer = WEST;
    s.trickLeader = EAST;
    s.vulnerable[0] = 0;
    s.vulnerable[1] = 1;
    // Each cell is different, from 1000 in row 0 to 1151 in row 15, so swapped rows or sides
    // cannot pass.
    for (int row = 0; row < 16; row++)
        for (int side = 0; side < 2; side++) s.score[row][side] = 1000 + 10 * row + side;
    uint8_t* flags[] = {&s.rubberNotStarted, &s.playStarted,       &s.humanPlaysDeclarerSide,
                        &s.doubleDummy,      &s.claimOffered,      &s.rubberScoreShown,
                        &s.handEndDone,      &s.rubberEndDone,     &s.trickSweepStarted,
                        &s.callDelayDone,    &s.callRemarkPending, &s.passedOut,
                        &s.playDelayDone};
    // The values alternate 1, 0, 1 and so on, so two neighbouring flags written in the wrong order
    // are caught. passedOut is the twelfth and gets 0, which it needs, because a record with both
    // a contract and passedOut set is refused on reading.
    for (size_t i = 0; i < std::size(flags); i++) *flags[i] = static_cast<uint8_t>((i + 1) % 2);
    s.activeSeat = NORTH;
    s.auctionFinished = 1;
    // Dealer West: 1S P 4S X XX P P P (8 calls).
    const int calls[] = {BridgeBidCode(1, 4),  BRIDGE_CALL_PASS, BridgeBidCode(4, 4), BRIDGE_CALL_DOUBLE,
                         BRIDGE_CALL_REDOUBLE, BRIDGE_CALL_PASS, BRIDGE_CALL_PASS,    BRIDGE_CALL_PASS};
    // A position counts the seats from the dealer: West 0, North 1, East 2, South 3. The reader
    // refuses a position that does not fit the dealer.
    for (int seat = 0; seat < 4; seat++) s.auction[seat].position = (seat - WEST + 4) % 4;
    for (int i = 0; i < 8; i++) {
        // Seats run South 0, West 1, North 2, East 3, and i / 4 is the round of the auction. For i
        // = 3, the double, the seat is (1 + 3) % 4 = 0, South's first call; for i = 4, the
        // redouble, it is West's second.
        const int seat = (WEST + i) % 4;
        s.auction[seat].calls[i / 4] = calls[i];
    }
    s.callCount = 8;
    // The contract fields have to agree with the calls above: 4S is the last bid, the redouble
    // gives 2, and West is declarer because West named spades before East did.
    s.contractDenomination = BRIDGE_DENOMINATION_SPADES;
    s.contractLevel = 4;
    s.contractDoubles = 2;
    s.declarer = WEST;
    s.humanOvertricks = 1;
    s.gameInOneHand = 0;
    s.shutoutGame = 1;
    s.cleanGame = 0;
    // Three tricks done: all of clubs 2..K? Use distinct cards per trick and seat.
    int n = 0;
    // Hands out the deck in order, from the 2 to the ace of suit 1, then suit 2 and so on. The
    // tricks take 12 cards, the table 1 and the hands 39, so n ends at 52 and no card occurs
    // twice.
    auto next = [&n] {
        const CardCode card = MakeCard(2 + n % 13, 1 + n / 13);
        n++;
        return card;
    };
    // West's 4S: North leads clubs, East wins the three tricks and leads the fourth.
    const int leaders[] = {NORTH, EAST, EAST};
    // Cards are stored by seat starting with South, so East gets the highest card of each trick:
    // the 5, the 9 and the king of the first suit. That makes East the winner of all three, which
    // the leaders and trickLeader must match.
    for (int t = 0; t < 3; t++) {
        s.tricks[t].leader = leaders[t];
        for (auto& card : s.tricks[t].cards) card = next();
    }
    for (int seat = 0; seat < 4; seat++) {
        s.players[seat].cardPlayed = seat == EAST ? next() : EMPTY_CARD;
        // East has already led to trick 4, so it holds 9 cards with one on the table, while the
        // others still hold 10. The slots are filled from 0 up because a gap in a hand is refused.
        const int held = seat == EAST ? 9 : 10;
        for (int i = 0; i < held; i++) s.players[seat].hand[i] = next();
    }
    return s;
}

// The offsets are spelled out as numbers, so a change in the struct cannot move the expectation
// along with it. The blocks join up: 180 + 4 * 324 = 1476 for the auction, 1500 + 13 * 12 = 1656
// for the tricks and 1656 + 4 * 28 = 1768 for the hands.
TEST(BridgeStateBlock, EveryFieldLandsAtItsOffset) {
    const BridgeHandState s = FilledRecord();
    const std::vector<uint8_t> b = Bytes(s);
    ASSERT_EQ(b.size(), 1768u);
    EXPECT_EQ(Int32At(b, 0), 0x0302);
    EXPECT_EQ(b[4], 1);
    EXPECT_EQ(Int32At(b, 8), 3);
    EXPECT_EQ(Int32At(b, 12), 4);
    EXPECT_EQ(Int32At(b, 16), WEST);
    EXPECT_EQ(Int32At(b, 20), EAST);
    EXPECT_EQ(b[24], 0);
    EXPECT_EQ(b[25], 1);
    for (int row = 0; row < 16; row++)
        for (int side = 0; side < 2; side++)
            EXPECT_EQ(Int32At(b, 28 + 8 * row + 4 * side), 1000 + 10 * row + side);
    for (int i = 0; i < 13; i++) EXPECT_EQ(b[156 + i], (i + 1) % 2) << "flag at " << 156 + i;
    EXPECT_EQ(Int32At(b, 172), NORTH);
    EXPECT_EQ(b[176], 1);
    for (int seat = 0; seat < 4; seat++) {
        // One seat's auction takes 324 bytes: a position of 4 bytes and 80 call slots of 4 bytes
        // each.
        const size_t at = 180 + seat * 324;
        EXPECT_EQ(Int32At(b, at), (seat - WEST + 4) % 4);
        EXPECT_EQ(Int32At(b, at + 4), s.auction[seat].calls[0]);
        EXPECT_EQ(Int32At(b, at + 8), s.auction[seat].calls[1]);
    }
    EXPECT_EQ(Int32At(b, 180 + WEST * 324 + 4), BridgeBidCode(1, 4));
    EXPECT_EQ(Int32At(b, 1476), 8);
    EXPECT_EQ(Int32At(b, 1480), BRIDGE_DENOMINATION_SPADES);
    EXPECT_EQ(Int32At(b, 1484), 4);
    EXPECT_EQ(Int32At(b, 1488), 2);
    EXPECT_EQ(Int32At(b, 1492), WEST);
    EXPECT_EQ(b[1496], 1);
    EXPECT_EQ(b[1497], 0);
    EXPECT_EQ(b[1498], 1);
    EXPECT_EQ(b[1499], 0);
    for (int t = 0; t < 13; t++) {
        const size_t at = 1500 + 12 * t;
        EXPECT_EQ(Int32At(b, at), s.tricks[t].leader);
        for (int seat = 0; seat < 4; seat++)
            EXPECT_EQ(Int16At(b, at + 4 + 2 * seat), s.tricks[t].cards[seat]);
    }
    for (int seat = 0; seat < 4; seat++) {
        // One seat takes 28 bytes: the card on the table and 13 hand slots, 2 bytes each. Empty
        // slots are compared as well.
        const size_t at = 1656 + 28 * seat;
        EXPECT_EQ(Int16At(b, at), s.players[seat].cardPlayed);
        for (int i = 0; i < 13; i++) EXPECT_EQ(Int16At(b, at + 2 + 2 * i), s.players[seat].hand[i]);
    }
    // Padding is zero.
    for (size_t at : {5, 6, 7, 26, 27, 169, 170, 171, 177, 178, 179}) EXPECT_EQ(b[at], 0) << "padding " << at;
}

// Comparing bytes instead of fields covers the whole record at once, so a field that Read forgets
// shows up as a difference after the second Write.
TEST(BridgeStateBlock, WriteReadWriteGivesTheSameBytes) {
    const std::vector<uint8_t> first = Bytes(FilledRecord());
    BridgeHandState read;
    ASSERT_TRUE(read.Read(first.data(), first.size()));
    EXPECT_EQ(Bytes(read), first);
}

TEST(BridgeStateBlock, SavedGameIsLiveRecordThenStartCopy) {
    FakeBridgeHost host;
    BridgeState state(&host);
    state.Live() = FilledRecord();
    state.StartOfAuction() = BridgeHandState();
    // The 7 differs from the live record's count, so finding it at offset 1768 proves that the
    // second record is the start copy and not the live one again.
    state.StartOfAuction().rubberCount = 7;
    std::vector<uint8_t> saved(BRIDGE_SAVED_GAME_SIZE);
    ASSERT_TRUE(state.WriteSavedGame(saved.data(), saved.size()));
    EXPECT_EQ(std::vector<uint8_t>(saved.begin(), saved.begin() + 1768), Bytes(state.Live()));
    EXPECT_EQ(Int32At(saved, 1768), 7);

    BridgeState restored(&host);
    ASSERT_TRUE(restored.ReadSavedGame(saved.data(), saved.size()));
    std::vector<uint8_t> again(BRIDGE_SAVED_GAME_SIZE);
    ASSERT_TRUE(restored.WriteSavedGame(again.data(), again.size()));
    EXPECT_EQ(again, saved);
    // A buffer one byte too small is refused instead of being filled in part.
    EXPECT_FALSE(restored.WriteSavedGame(again.data(), again.size() - 1));
}

// Each entry damages a fresh copy of one good save, so a refusal can only come from that entry's
// change.
TEST(BridgeStateBlock, DamagedBlocksAreRefusedAndChangeNothing) {
    FakeBridgeHost host;
    BridgeState state(&host);
    state.Live() = FilledRecord();
    state.StartOfAuction() = FilledRecord();
    std::vector<uint8_t> good(BRIDGE_SAVED_GAME_SIZE);
    ASSERT_TRUE(state.WriteSavedGame(good.data(), good.size()));

    const CardCode heldByEast = state.Live().players[EAST].hand[0];
    struct Damage {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> apply;
    };
    // Builds a change that stores a 32-bit value at an offset. The value passes through 64 bits,
    // so -1 ends up as four 0xFF bytes and reads back as a negative number.
    auto set32 = [](size_t at, int64_t v) {
        return
            [at, v](std::vector<uint8_t>& b) { dravo_test::SetValueAt(b, at, static_cast<uint64_t>(v), 4); };
    };
    // Offsets are built as in the layout test, and adding 1768 reaches the same field of the start
    // copy. Several entries hold values that are valid alone and wrong only in context. Declarer
    // East is a real seat, but West named spades first; doubles of 1 is in range, but the calls
    // hold a redouble.
    const std::vector<Damage> damages = {
        {"short", [](std::vector<uint8_t>& b) { b.resize(b.size() - 1); }},
        {"dealer seat 7", set32(16, 7)},
        {"trick leader -1", set32(20, -1)},
        {"start copy dealer 7", set32(1768 + 16, 7)},
        {"trick 15", set32(12, 15)},
        {"trick -1", set32(12, -1)},
        {"declarer 5", set32(1492, 5)},
        {"active seat 4", set32(172, 4)},
        {"call 40", set32(180 + WEST * 324 + 4, 40)},
        {"call past the count", set32(180 + SOUTH * 324 + 4 + 4 * 5, BRIDGE_CALL_PASS)},
        {"call count 321", set32(1476, 321)},
        {"level 8", set32(1484, 8)},
        {"doubles 3", set32(1488, 3)},
        {"denomination 6", set32(1480, 6)},
        {"position wrong", set32(180 + WEST * 324, 3)},
        // The auction, dealer West: 1S P 4S X XX P P P.
        {"a bid where the closing pass belongs", set32(180 + SOUTH * 324 + 4 + 4, BridgeBidCode(5, 4))},
        {"a double of the partner's bid", set32(180 + EAST * 324 + 4, BRIDGE_CALL_DOUBLE)},
        {"a bid below the contract", set32(180 + EAST * 324 + 4, BridgeBidCode(1, 3))},
        {"doubles the calls did not make", set32(1488, 1)},
        {"a contract the calls did not bid", set32(1484, 3)},
        {"declarer the second of the side to name the suit", set32(1492, EAST)},
        {"an auction still open after three passes", [](std::vector<uint8_t>& b) { b[176] = 0; }},
        {"passed out with a contract", [](std::vector<uint8_t>& b) { b[156 + 11] = 1; }},
        // The play: North led trick 1, East won each trick and leads trick 4.
        {"the first trick led by the dummy", set32(1500, EAST)},
        {"a trick led by a seat that did not win the last", set32(1500 + 12, NORTH)},
        {"the trick to play led by a seat that did not win the last", set32(20, NORTH)},
        {"a seat that did not follow suit with the suit in its hand",
         [](std::vector<uint8_t>& b) {
             // The D2 in South's hand trades places with the C2 South played to trick 1. All 52
             // cards are still there once, so the only fault left is that South played a diamond
             // to a club lead while holding the ace of clubs.
             const uint16_t offSuit = static_cast<uint16_t>(Int16At(b, 1656 + 4));  // South's D2, beside CA
             dravo_test::SetValueAt(b, 1656 + 4, Int16At(b, 1504), 2);
             dravo_test::SetValueAt(b, 1504, offSuit, 2);
         }},
        {"a trick recorded ahead of the play", set32(1500 + 12 * 3, EAST)},
        {"flag 2", [](std::vector<uint8_t>& b) { b[160] = 2; }},
        {"rubber count at the limit", set32(0, INT32_MAX)},
        {"hand number at the limit", set32(8, INT32_MAX)},
        {"score cell past the limit", set32(28 + 4, 100000001)},
        {"negative score cell", set32(28 + 15 * 8, -1)},
        {"card twice in hands",
         [heldByEast](std::vector<uint8_t>& b) { dravo_test::SetValueAt(b, 1656 + 2, heldByEast, 2); }},
        {"held card already swept",
         [](std::vector<uint8_t>& b) { dravo_test::SetValueAt(b, 1656 + 2, Int16At(b, 1504), 2); }},
        {"card twice in tricks",
         [](std::vector<uint8_t>& b) { dravo_test::SetValueAt(b, 1512 + 4, Int16At(b, 1504), 2); }},
        {"no card",
         [](std::vector<uint8_t>& b) { dravo_test::SetValueAt(b, 1656 + 2, MakeCard(15, SPADES), 2); }},
        {"face-down card", [](std::vector<uint8_t>& b) { dravo_test::SetValueAt(b, 1656 + 2, 0xFFFF, 2); }},
        {"gap in a hand", [](std::vector<uint8_t>& b) { dravo_test::SetValueAt(b, 1656 + 2, 0, 2); }},
    };
    for (const Damage& damage : damages) {
        std::vector<uint8_t> bad = good;
        damage.apply(bad);
        BridgeState target(&host);
        // The mark of 99 would be overwritten by even a partial read, so finding it afterwards
        // shows that the live record was not touched before the refusal.
        target.Live().rubberCount = 99;
        EXPECT_FALSE(target.ReadSavedGame(bad.data(), bad.size())) << damage.name;
        EXPECT_EQ(target.Live().rubberCount, 99) << damage.name;
    }
    EXPECT_FALSE(state.ReadSavedGame(nullptr, BRIDGE_SAVED_GAME_SIZE));
}

TEST(BridgeStateBlock, CompletedTrickStillOnTheTableAndClaimedHandsRestore) {
    FakeBridgeHost host;
    BridgeState state(&host);
    state.Live() = FilledRecord();
    // Trick 4 complete but not swept: its record and the table hold the same cards.
    BridgeHandState& s = state.Live();
    for (int seat = 0; seat < 4; seat++) {
        if (seat != EAST) {
            // The last of the ten cards is played, so no gap opens in the hand. The choice also
            // keeps to the suit East led: North follows with the 4 under East's 5, while South and
            // West hold no card of that suit.
            s.players[seat].cardPlayed = s.players[seat].hand[9];
            s.players[seat].hand[9] = EMPTY_CARD;
        }
        // The same four cards now stand both on the table and in the record of trick 4. That is no
        // duplicate as long as the trick has not been swept.
        s.tricks[3].cards[seat] = s.players[seat].cardPlayed;
    }
    s.tricks[3].leader = EAST;
    EXPECT_TRUE(s.IsUsable());
    // After a claim the hands keep their cards while the records hold them too.
    BridgeHandState claimed = FilledRecord();
    claimed.trickNumber = 14;
    // Each hand's first card is copied into a trick record from trick 4 on and stays in the hand.
    // With the trick number at 14, past the last trick, this overlap has to be accepted.
    for (int seat = 0; seat < 4; seat++) claimed.tricks[3 + seat].cards[0] = claimed.players[seat].hand[0];
    EXPECT_TRUE(claimed.IsUsable());
}

TEST(BridgeProfileBlock, FieldsLandAtTheirOffsets) {
    BridgeGameData d;
    d.m_bFinishEarly = 1;
    d.m_bSortAscending = 1;
    d.m_nGameType = 1;
    d.m_nDummyOption = 2;
    d.m_nSkill = 3;
    // Won must not exceed played for the round trip to hold, since Read sets a larger won count to
    // 0. The negative net points check that the sign survives.
    d.m_nRubbersPlayed = 40;
    d.m_nRubbersWon = 21;
    d.m_nNetPoints = -1234;
    std::vector<uint8_t> b(28, 0xEE);
    ASSERT_TRUE(d.Write(b.data(), b.size()));
    EXPECT_EQ(b[0], 1);
    EXPECT_EQ(b[1], 1);
    EXPECT_EQ(b[2], 0);
    EXPECT_EQ(b[3], 0);
    EXPECT_EQ(Int32At(b, 4), 1);
    EXPECT_EQ(Int32At(b, 8), 2);
    EXPECT_EQ(Int32At(b, 12), 3);
    EXPECT_EQ(Int32At(b, 16), 40);
    EXPECT_EQ(Int32At(b, 20), 21);
    EXPECT_EQ(Int32At(b, 24), -1234);
    BridgeGameData read;
    ASSERT_TRUE(read.Read(b.data(), b.size()));
    std::vector<uint8_t> again(28);
    ASSERT_TRUE(read.Write(again.data(), again.size()));
    EXPECT_EQ(again, b);
    EXPECT_FALSE(read.Read(b.data(), 27));
}

// A zeroed block goes through both init functions of the module and must then read as the
// defaults. Skill shows that they do real work: it becomes 2, where the zeroed block held 0.
TEST(BridgeProfileBlock, NewBlockDefaultsAndOutOfRangeValues) {
    std::vector<uint8_t> b(28, 0);
    ASSERT_TRUE(kBridgeModule.pfnInitGameData(b.data()));
    ASSERT_TRUE(kBridgeModule.pfnInitStatistics(b.data()));
    BridgeGameData d;
    ASSERT_TRUE(d.Read(b.data(), b.size()));
    EXPECT_EQ(d.m_bFinishEarly, 0);
    EXPECT_EQ(d.m_bSortAscending, 0);
    EXPECT_EQ(d.m_nGameType, BRIDGE_GAMETYPE_RUBBER);
    EXPECT_EQ(d.m_nDummyOption, BRIDGE_DUMMY_NEVER);
    EXPECT_EQ(d.m_nSkill, 2);
    EXPECT_EQ(d.m_nRubbersPlayed, 0);
    EXPECT_EQ(kBridgeModule.nGame, 17);
    EXPECT_EQ(kBridgeModule.nDataSize, 28);
    EXPECT_TRUE(kBridgeModule.bRoomLanded);
    EXPECT_NE(kBridgeModule.pfnCreateDescriptor, nullptr);

    // Each value lies just outside its range: game types are 0 and 1, dummy options 0 to 2, and
    // skill starts at 1.
    dravo_test::SetValueAt(b, 4, 2, 4);   // game type
    dravo_test::SetValueAt(b, 8, 3, 4);   // dummy option
    dravo_test::SetValueAt(b, 12, 0, 4);  // skill
    dravo_test::SetValueAt(b, 16, 5, 4);
    dravo_test::SetValueAt(b, 20, 6, 4);  // more won than played
    b[0] = 9;
    // Unlike a damaged hand record, this block is not refused. Each bad field falls back to its
    // default on its own, and the good played count of 5 is kept.
    ASSERT_TRUE(d.Read(b.data(), b.size()));
    EXPECT_EQ(d.m_bFinishEarly, 0);
    EXPECT_EQ(d.m_nGameType, 0);
    EXPECT_EQ(d.m_nDummyOption, 0);
    EXPECT_EQ(d.m_nSkill, 2);
    EXPECT_EQ(d.m_nRubbersPlayed, 5);
    EXPECT_EQ(d.m_nRubbersWon, 0);
}

TEST(BridgeProfileBlock, TutorialReadsTheFixedOptions) {
    FakeBridgeHost host;
    BridgeState state(&host);
    state.SetFinishEarly(true);
    state.SetGameType(BRIDGE_GAMETYPE_FOURDEAL);
    state.SetDummyOption(BRIDGE_DUMMY_DOUBLEDUMMY);
    state.SetSkill(3);
    EXPECT_TRUE(state.GetFinishEarly());
    EXPECT_EQ(state.GetGameType(), 1);
    EXPECT_EQ(state.GetDummyOption(), 2);
    EXPECT_EQ(host.Options().m_nSkill, 3);
    // The stored options stay as they are and only the answers change while the tutorial runs.
    // Skill is the exception and still reads 3.
    host.m_bTutorialRunning = true;
    EXPECT_FALSE(state.GetFinishEarly());
    EXPECT_EQ(state.GetGameType(), 0);
    EXPECT_EQ(state.GetDummyOption(), 0);
    EXPECT_EQ(state.GetSkill(), 3);
    // Without a signed-in player the defaults answer and nothing is written.
    host.m_bHasBlock = false;
    host.m_bTutorialRunning = false;
    EXPECT_EQ(state.GetSkill(), 2);
    // The call has no block to write to, so the next read gives the default 2 and not 1.
    state.SetSkill(1);
    EXPECT_EQ(state.GetSkill(), 2);
}

}  // namespace bridgestate_block_tests
