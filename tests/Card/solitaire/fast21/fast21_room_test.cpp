// Fast 21 in the real room, headless at pace 0: the room's new game and its resign end the whole
// game with its statistics, and a saved round comes back through the room with its clock.
#include <gtest/gtest.h>

#include "Card/solitaire/fast21/zip.h"
#include "Card/solitaire/fast21/ziphand.h"
#include "Card/solitaire/solstandingsdialog.h"
#include "Card/solitaire/soltimer.h"
#include "kivlib/kivtext.h"
#include "kivlib/stringlookup.h"
#include "tests/Card/solitaire/kit/solkitroom.h"

namespace fast21_room_tests {

constexpr int kType = 47;

class Fast21RoomTest : public sol_kit::SolKitRoomTest {
protected:
    static Zip& Fast21() { return static_cast<Zip&>(Game()); }
    // A card onto the first column it fits, by the pointer.
    void PlayACard() {
        SolCard* card = Fast21().GetHand(kZipFlip)->GetTopCard();
        ASSERT_NE(card, nullptr);
        for (int c = 0; c < kZipColumns; ++c) {
            int count = GetZipCardValue(card);
            for (int i = 0; i < Fast21().GetHand(c)->Size(); ++i)
                count += GetZipCardValue(Fast21().GetHand(c)->GetCard(i));
            if (count > 21) continue;
            DragTo(card, Fast21().GetHand(c));
            break;
        }
        ASSERT_NE(card->GetPile(), Fast21().GetHand(kZipFlip));
    }
    // The standings of an ended game: the title, then OK deals round 1 of a new one.
    void CloseGameOver() {
        ASSERT_TRUE(RunUntil([] { return Room().GetStandingsDialog() != nullptr; }));
        SolArcadeStandingsDialog* dialog = Room().GetStandingsDialog();
        EXPECT_STREQ(dialog->GetText(SOL_STANDINGS_TITLE)->GetText(), GetString("SID_GENERIC_GAMEOVER"));
        kivButton* ok = dialog->GetButton(SOL_STANDINGS_OK);
        ASSERT_NE(ok, nullptr);
        Click(dialog->GetLeft() + ok->GetX() + ok->GetWidth() / 2,
              dialog->GetTop() + ok->GetY() + ok->GetHeight() / 2);
        ASSERT_TRUE(RunUntil([] { return Room().GetStandingsDialog() == nullptr && IsSettled(); }));
        EXPECT_EQ(Game().m_nRound, 1);
        EXPECT_EQ(Game().m_nTotalScore, 0);
    }
};

TEST_F(Fast21RoomTest, TheRoomsNewGameAndResignEndTheWholeGameWithItsStatistics) {
    ASSERT_TRUE(Enter(kType, 0));
    ASSERT_NE(dynamic_cast<Zip*>(&Game()), nullptr);
    EXPECT_FALSE(m_shell->IsDoubleClickDetectionOn());
    const int played = Game().GetProfile().GetSolitaireGamesPlayed(kType);
    PlayACard();
    EXPECT_TRUE(Game().m_bClockStarted);
    Room().NewGame(false);
    EXPECT_TRUE(Game().m_bGameOver);
    EXPECT_EQ(Game().m_nRound, 4);
    CloseGameOver();
    EXPECT_EQ(Game().GetProfile().GetSolitaireGamesPlayed(kType), played + 1);

    // Resigned, once the box says yes.
    PlayACard();
    dravo_test::Headless().m_boxes.QueueAnswer(plat::IDYES);
    Room().DoMenuCommand(100010, -1);
    EXPECT_TRUE(Game().m_bGameOver);
    CloseGameOver();
    EXPECT_EQ(Game().GetProfile().GetSolitaireGamesPlayed(kType), played + 2);
}

TEST_F(Fast21RoomTest, ASavedRoundComesBackThroughTheRoomWithItsClock) {
    ASSERT_TRUE(Enter(kType, 0));
    PlayACard();
    PlayACard();
    Game().m_nSecondsLeft = 30;
    Game().m_nTotalScore = 5000;
    Game().m_nRound = 2;
    const int score = Fast21().GetRoundScore();
    std::vector<uint8_t> record(Room().GetSaveStateSize());
    ASSERT_EQ(record.size(), 1488u);
    Room().SaveState(record.data());
    Room().RestoreState(record.data());
    Settle();
    EXPECT_FALSE(m_shell->IsDoubleClickDetectionOn());
    EXPECT_EQ(Game().m_nRound, 2);
    EXPECT_EQ(Game().m_nTotalScore, 5000);
    EXPECT_EQ(Fast21().GetRoundScore(), score);
    EXPECT_TRUE(Game().m_bClockStarted);
    EXPECT_LE(Game().GetClock()->GetSeconds(), 31);
    EXPECT_GE(Game().GetClock()->GetSeconds(), 29);
}

}  // namespace fast21_room_tests
