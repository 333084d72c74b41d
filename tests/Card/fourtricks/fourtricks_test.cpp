// Four Tricks, a trick game that joins the collection with its folder, its art tool and its row
// alone: its room plays a seeded game through to the review of its tricks, saves and restores a
// game under way, and the wheel shows its own picture.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "Card/trick/trickreviewcarddisplay.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/resource.h"
#include "tests/Card/fourtricks/fourtricksmodule.h"
#include "tests/Card/fourtricks/fourtrickspictures.h"
#include "tests/Card/fourtricks/fourtricksroom.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace fourtricks_tests {

using Bytes = std::array<uint8_t, FOURTRICKS_SAVED_GAME_SIZE>;

class FourTricksTest : public dravo_test::SignedInCardGameTest {
protected:
    CardGameList Games() override {
        m_games.assign(GetCardGames().begin(), GetCardGames().end());
        m_games.push_back(&kFourTricksModule);
        return m_games;
    }
    // Signs a human in at pace 0 and enters the game's room.
    void Enter() {
        SignIn("Sam", "user0.log");
        ASSERT_TRUE(m_shell->GoToGame(FOURTRICKS_GAME_NUMBER, -1, false));
        ASSERT_TRUE(RunUntil([] { return FourTricksRoom::FindOpenTable() != nullptr; }));
    }
    FourTricksTable& Table() { return *FourTricksRoom::FindOpenTable(); }
    FourTricksRoom& Room() { return Table().GetRoom(); }
    bool SouthToPlay() {
        return !Table().GetState().IsOver() && Table().GetState().toPlay == 0 && !Room().HasActiveScript();
    }
    // Plays South's first legal card with a click on it.
    void PlaySouth() {
        for (int i = 0; i < FOURTRICKS_TRICKS; i++) {
            FourTricksCard* card = Table().GetHandCard(0, i);
            if (card->IsVisible() && card->IsSelectable()) {
                card->OnClick();
                return;
            }
        }
        FAIL() << "South has no card to play";
    }
    // Plays until `done`, South by her first legal card.
    bool PlayUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 5000; frame++) {
            if (done()) return true;
            if (SouthToPlay())
                PlaySouth();
            else
                Step();
        }
        return done();
    }
    Bytes Saved() {
        Bytes bytes{};
        Room().SaveState(bytes.data());
        return bytes;
    }

    std::vector<const CardGameModule*> m_games;
};

TEST_F(FourTricksTest, ASeededGamePlaysThroughToItsReviewOfTricksTheSameEachTime) {
    Enter();
    Table().Deal(7);
    ASSERT_TRUE(PlayUntil([&] { return Table().GetReview().IsShown(); }));
    const FourTricksState& state = Table().GetState();
    ASSERT_TRUE(state.IsOver());
    ASSERT_TRUE(Room().IsGameOver());
    int won = 0;
    for (int seat = 0; seat < FOURTRICKS_SEATS; seat++) won += state.CountTricksWon(seat);
    EXPECT_EQ(won, FOURTRICKS_TRICKS);
    for (int t = 1; t < FOURTRICKS_TRICKS; t++)
        EXPECT_EQ(state.leaders[t], state.winners[t - 1]) << "the taker of a trick leads the next";
    const Bytes first = Saved();

    // The review shows trick by trick what was played, with the taker's name.
    FourTricksReview& review = Table().GetReview();
    EXPECT_FALSE(review.IsLastTrickOnly());
    for (int trick = 1; trick <= FOURTRICKS_TRICKS; trick++) {
        ASSERT_EQ(review.GetShownTrick(), trick);
        for (int seat = 0; seat < FOURTRICKS_SEATS; seat++)
            EXPECT_EQ(review.GetReviewPlayer(seat)->GetTrickCard()->m_nCard, state.tricks[trick - 1][seat]);
        EXPECT_STREQ(review.GetTrickResult()->GetText(), m_shell->GetPlayerName(state.winners[trick - 1]));
        review.OnButtonClicked(TRICK_REVIEW_NEXT);
    }
    review.OnButtonClicked(TRICK_REVIEW_DONE);

    // The same seed deals and plays the same game again; another seed does not.
    Table().Deal(7);
    EXPECT_FALSE(review.IsShown());
    ASSERT_TRUE(PlayUntil([&] { return review.IsShown(); }));
    EXPECT_EQ(Saved(), first);
    Table().Deal(8);
    ASSERT_TRUE(PlayUntil([&] { return review.IsShown(); }));
    EXPECT_NE(Saved(), first);
}

TEST_F(FourTricksTest, AGameSavedUnderWayIsRestoredAndPlaysOnAsBefore) {
    Enter();
    Table().Deal(11);
    ASSERT_TRUE(PlayUntil([&] { return Table().GetState().trickNumber == 2 && SouthToPlay(); }));
    ASSERT_TRUE(Room().SupportsSaving());
    const Bytes saved = Saved();
    ASSERT_TRUE(Room().AcceptsSavedState(saved.data(), static_cast<int>(saved.size())));
    ASSERT_TRUE(PlayUntil([&] { return Table().GetReview().IsShown(); }));
    const Bytes end = Saved();

    Room().RestoreState(saved.data());
    EXPECT_EQ(Saved(), saved);
    EXPECT_FALSE(Room().IsGameOver());
    EXPECT_FALSE(Table().GetReview().IsShown());
    // South's hand shows the restored cards.
    for (int i = 0; i < FOURTRICKS_TRICKS; i++)
        EXPECT_EQ(Table().GetHandCard(0, i)->m_nCard, Table().GetState().hands[0][i]);
    ASSERT_TRUE(PlayUntil([&] { return Table().GetReview().IsShown(); }));
    EXPECT_EQ(Saved(), end);

    // A block that is not a game of Four Tricks is refused and changes nothing.
    Bytes other = saved;
    other[0] ^= 0xFF;
    EXPECT_FALSE(Room().AcceptsSavedState(other.data(), static_cast<int>(other.size())));
    EXPECT_FALSE(Room().AcceptsSavedState(saved.data(), static_cast<int>(saved.size()) - 1));
    Room().RestoreState(other.data());
    EXPECT_EQ(Saved(), end);
}

TEST_F(FourTricksTest, TheWheelShowsTheGamesOwnPictureFromTheArchive) {
    EXPECT_EQ(m_shell->GetMainMenuEntryPicture(FOURTRICKS_ROOM_ID), fourtricks_pictures::kWheel);
    Resource* picture =
        m_app.m_poResourceManager->GetResource(kResTEX, fourtricks_pictures::kWheel, Resource::kModeMemory);
    ASSERT_NE(picture, nullptr) << "the art tool drew it into the main archive";
    m_app.m_poResourceManager->ReleaseResource(picture);
}

}  // namespace fourtricks_tests
