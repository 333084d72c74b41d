// The common part of the solitaire save record: its byte layout, and restoring onto a rebuilt
// table (faces, hidden stock cards, play time, counted outcomes, the wrapped score).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Card/solitaire/solcardrecord.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/kivbutton.h"
#include "kivlib/platform/bytefields.h"
#include "tests/Card/solitaire/soltesttable.h"
#include "tests/support/apptestfixture.h"

namespace solsave_tests {

using sol_test::NewDeal;
using sol_test::SolTestHost;
using sol_test::TestVariant;

// Saves a game to raw bytes, rebuilds a second game from them and compares the two. The layout
// test also reads the bytes at fixed offsets, so a moved field fails there even when save and
// restore still agree with each other.
class SolSaveTest : public dravo_test::AppSandboxTest {
protected:
    // The 0xEE fill makes a byte the writer skips differ from the zeros the layout test expects.
    // Two records from this helper share that fill, so comparing them whole can't reveal a byte
    // skipped in both.
    static std::vector<uint8_t> Save(TestVariant& game) {
        std::vector<uint8_t> record(game.GetSaveRecordSize(), 0xEE);
        game.WriteSaveRecord(record.data());
        return record;
    }
    // The common part follows the variant's pile bytes, so the offsets in the tests count from
    // here. The pointer goes into the record, which must outlive it.
    static const uint8_t* Common(const std::vector<uint8_t>& record) {
        return record.data() + TestVariant::kPileBytes;
    }
    // Restores into the game and runs the end-of-move test the room's script would.
    static void Restore(TestVariant& game, SolTestHost& host, const std::vector<uint8_t>& record) {
        game.RestoreSaveRecord(record.data());
        // The end-of-move test runs just when the restore has asked for the play state. The second
        // take then drops whatever state that test requested, so it can't leak into the next step.
        if (host.TakeNextState() == SOL_STATE_PLAY) game.CheckGameOver();
        host.TakeNextState();
    }
    static std::vector<int> Layout(Solitaire_Game& game) {
        std::vector<int> layout;
        for (int i = 0; i < 12; ++i) {
            SolHand* pile = game.GetHand(i);
            // Marks the start of a pile: -1 for pile 0 down to -12 for pile 11. With the markers,
            // a card that slips from the end of one pile to the start of the next changes the
            // sequence.
            layout.push_back(-1 - i);
            for (int c = 0; c < pile->Size(); ++c) {
                SolCard* card = pile->GetCard(c);
                layout.insert(layout.end(),
                              {card->GetPackedCard(), card->IsFaceUp(), card->GetX(), card->GetY()});
            }
        }
        layout.push_back(game.GetStock()->GetCount());
        return layout;
    }

    // Both the saving and the restored game use this one host, so a clock value or menu state set
    // on it reaches both.
    SolTestHost m_host;
};

TEST_F(SolSaveTest, TheCommonPartLiesAtItsOffsets) {
    TestVariant game(m_host);
    ASSERT_TRUE(NewDeal(game, m_host));
    game.GetStock()->DrawCards();
    game.m_nScore = 5;
    game.m_bWinRecorded = true;
    game.m_bUndoUsed = true;
    game.m_nStartTick = 100;
    // With the start tick at 100 the elapsed time is 0x01020304, whose four bytes all differ, so a
    // wrong byte order or a dropped byte shows.
    m_host.m_nGameTime = 100 + 0x01020304;
    const std::vector<uint8_t> record = Save(game);
    const uint8_t* common = Common(record);
    Solitaire_Deck& deck = *game.GetDeck();
    // The first, a middle and the last card. Per-card arrays have 104 slots, so the byte arrays
    // start 104 apart. Positions take 8 bytes a card, x before y: card 51 has x at 416 + 408 = 824
    // and y at 828.
    for (int i : {0, 30, 51}) {
        SolCard* card = deck.GetCard(i);
        EXPECT_EQ(common[0 + i], card->GetPackedCard()) << i;
        EXPECT_EQ(common[104 + i], game.GetDealOrder()[i]) << i;
        EXPECT_EQ(common[208 + i], card->IsVisible() ? 1 : 0) << i;
        EXPECT_EQ(common[312 + i], card->IsFaceUp() ? 1 : 0) << i;
        EXPECT_EQ(LoadLE<int32_t>(common + 416 + 8 * i), card->GetX()) << i;
        EXPECT_EQ(LoadLE<int32_t>(common + 420 + 8 * i), card->GetY()) << i;
        EXPECT_EQ(common[1248 + i], card->IsPlaced() ? 1 : 0) << i;
    }
    // A 52-card deck writes zeros past its cards, so a record's bytes follow from the game.
    EXPECT_EQ(common[52], 0);
    // The last slot of the last per-card array, at 1351, right before the tail.
    EXPECT_EQ(common[1248 + 103], 0);
    // Bytes 1352 to 1358. The 5 is the score set above, and 21 is the stock after one draw of
    // three from 24 cards.
    const uint8_t tail[] = {0, 5, static_cast<uint8_t>(deck.GetDealIndex()), 21, 1, 0, 1};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(common[1352 + i], tail[i]) << 1352 + i;
    EXPECT_EQ(LoadLE<int32_t>(common + 1360), 0x01020304);
}

TEST_F(SolSaveTest, ARestoreGivesTheSameTableAndTheSameRecord) {
    TestVariant game(m_host);
    ASSERT_TRUE(NewDeal(game, m_host));
    // Four draws of three put twelve cards on the waste, so the next draw lands at indexes 12 to
    // 14, which the end of the test compares.
    for (int i = 0; i < 4; ++i) game.GetStock()->DrawCards();
    const std::vector<uint8_t> record = Save(game);

    TestVariant restored(m_host);
    Restore(restored, m_host, record);
    EXPECT_EQ(restored.ReservedQuery(), 0) << "no variant answers the reserved query";
    const std::vector<int> before = Layout(game), after = Layout(restored);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) ASSERT_EQ(after[i], before[i]) << i;
    // Saving the restored game again also covers what the layout list leaves out, such as the deal
    // order and the play time.
    EXPECT_EQ(Save(restored), record);
    // The deck's move counter starts over after a restore and does not carry the earlier draws.
    EXPECT_EQ(restored.GetDeck()->m_nMoveCounter, 0);
    // Play goes on: the stock draws the cards it held.
    restored.GetStock()->DrawCards();
    game.GetStock()->DrawCards();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(restored.GetWastePile()->GetCard(12 + i)->GetPackedCard(),
                  game.GetWastePile()->GetCard(12 + i)->GetPackedCard());
    EXPECT_EQ(restored.GetStock()->GetCount(), game.GetStock()->GetCount());
}

TEST_F(SolSaveTest, ASaveRightAfterTheDealRestoresFreshWithUndoOff) {
    TestVariant game(m_host);
    ASSERT_TRUE(NewDeal(game, m_host));
    const std::vector<uint8_t> record = Save(game);
    TestVariant restored(m_host);
    // Set beforehand, so the check below proves that the restore switched the item off and not
    // that it was off all along.
    m_host.m_bUndoItem = true;
    Restore(restored, m_host, record);
    EXPECT_TRUE(restored.m_bFreshDeal);
    EXPECT_FALSE(m_host.m_bUndoItem);
    EXPECT_FALSE(restored.GetUndoButton()->IsEnabled());
}

TEST_F(SolSaveTest, StockCardsStayHiddenWithTheirFaces) {
    TestVariant game(m_host);
    ASSERT_TRUE(NewDeal(game, m_host));
    const std::vector<uint8_t> record = Save(game);
    TestVariant restored(m_host);
    Restore(restored, m_host, record);
    int hidden = 0;
    for (int i = 0; i < 52; ++i) {
        SolCard* card = restored.GetDeck()->GetCard(i);
        // Cards not placed on a pile are the ones still in the stock. Their faces are compared
        // with the saved game, since a hidden card still has a face state to keep.
        if (card->IsPlaced()) continue;
        ++hidden;
        EXPECT_FALSE(card->IsVisible()) << i;
        EXPECT_EQ(card->IsFaceUp(), game.GetDeck()->GetCard(i)->IsFaceUp()) << i;
    }
    // 52 cards less the 28 dealt to the columns. The count also keeps the loop from passing by
    // skipping every card.
    EXPECT_EQ(hidden, 24);
}

TEST_F(SolSaveTest, TwoSavesAcrossARestoreKeepTheWholePlayTime) {
    TestVariant game(m_host);
    m_host.m_nGameTime = 1000;
    ASSERT_TRUE(NewDeal(game, m_host));
    // The clock runs 60 ticks a second, as the sum at the end shows, so 600 ticks are 10 seconds.
    m_host.m_nGameTime = 1000 + 600;
    const std::vector<uint8_t> first = Save(game);
    EXPECT_EQ(LoadLE<int32_t>(Common(first) + 1360), 600);

    // The clock jumps while no game is played. The restored game has to count on from its saved
    // 600 ticks: 1200 more give 1800, and the gap up to 50000 stays out.
    m_host.m_nGameTime = 50000;
    TestVariant restored(m_host);
    Restore(restored, m_host, first);
    m_host.m_nGameTime = 50000 + 1200;
    const std::vector<uint8_t> second = Save(restored);
    EXPECT_EQ(LoadLE<int32_t>(Common(second) + 1360), 1800);
    EXPECT_EQ(restored.GetPlayMinutes() * 3600 + restored.GetPlaySeconds() * 60, 1800);
}

TEST_F(SolSaveTest, ACountedWinIsNotCountedAgain) {
    TestVariant game(m_host);
    ASSERT_TRUE(NewDeal(game, m_host));
    game.m_nScore = 52;
    game.m_bGameOver = true;
    game.ShowGameOver(false, false);
    const int played = game.GetProfile().GetSolitaireGamesPlayed(TestVariant::kType);
    const int won = game.GetProfile().GetSolitaireGamesWon(TestVariant::kType);
    // Makes sure the first call did count the game; otherwise the unchanged totals below would
    // prove nothing.
    ASSERT_EQ(played, 1);
    const std::vector<uint8_t> record = Save(game);

    TestVariant restored(m_host);
    Restore(restored, m_host, record);
    EXPECT_TRUE(restored.m_bWinRecorded);
    EXPECT_EQ(restored.m_nPendingPlayed, played);
    EXPECT_EQ(restored.m_nPendingWon, won);
    // Puts the restored game into the same won state, so this second call would raise the totals
    // if the recorded flag had been lost.
    restored.m_nScore = 52;
    restored.m_bGameOver = true;
    restored.ShowGameOver(false, false);
    EXPECT_EQ(restored.GetProfile().GetSolitaireGamesPlayed(TestVariant::kType), played);
    EXPECT_EQ(restored.GetProfile().GetSolitaireGamesWon(TestVariant::kType), won);
}

TEST_F(SolSaveTest, TheScoreComesBackAsASignedByte) {
    struct Case {
        int score, restored;
    };
    // One byte holds the score: 200 reads back as 200 - 256 = -56, and 256 keeps just its low
    // byte, 0. The values -3 and 127 fit and come back unchanged.
    for (const Case& c : {Case{200, -56}, Case{-3, -3}, Case{127, 127}, Case{256, 0}}) {
        TestVariant game(m_host);
        ASSERT_TRUE(NewDeal(game, m_host));
        game.m_nScore = c.score;
        const std::vector<uint8_t> record = Save(game);
        TestVariant restored(m_host);
        // Restores directly, without the end-of-move test, so the score is read just as the record
        // gave it.
        restored.RestoreSaveRecord(record.data());
        EXPECT_EQ(restored.m_nScore, c.restored) << c.score;
    }
}

}  // namespace solsave_tests
