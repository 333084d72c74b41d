// The empty foundations' outlines in the real room, headless at pace 0: a foundation that
// starts from the deal's base rank shows that rank, a plain outline while the rank is open, and
// an ace where only an ace starts one.
#include <gtest/gtest.h>

#include "kivlib/kivview.h"
#include "tests/Card/solitaire/kit/solkitroom.h"

namespace foundationoutline_room_tests {

class FoundationOutlineRoomTest : public sol_kit::SolKitRoomTest {
protected:
    static std::vector<SolHand*> Foundations() {
        std::vector<SolHand*> foundations;
        for (int p = 0; p < Game().GetPileCount(); ++p)
            if (Game().GetHand(p)->GetKind() == SOL_FOUNDATION) foundations.push_back(Game().GetHand(p));
        return foundations;
    }
    // The base rank the deal gave: the rank of the first foundation card.
    static int DealtBase() {
        for (SolHand* foundation : Foundations())
            if (foundation->GetTopCard()) return foundation->GetCard(0)->GetRank();
        return 0;
    }
    static void ExpectOutlines(int cel) {
        for (SolHand* foundation : Foundations()) {
            ASSERT_NE(foundation->GetOutline(), nullptr);
            EXPECT_EQ(foundation->GetOutline()->GetCel(), cel);
        }
    }
    void Leave() {
        m_shell->GoToRoom(SHELL_ROOM_MAIN_MENU, false);
        ASSERT_TRUE(RunUntil([] { return FindOpenSolitaireRoom() == nullptr; }));
    }
};

TEST_F(FoundationOutlineRoomTest, EmptyFoundationsShowTheRankTheyStartFrom) {
    struct Case {
        int nType;
        bool bBaseRank;  // else only an ace starts a foundation
        bool bRedeal;    // deals again until the base rank changes
    };
    const Case cases[] = {{17, false, false}, {12, false, false}, {28, false, false},
                          {24, true, false},  {18, true, false},  {8, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nType);
        ASSERT_TRUE(Enter(c.nType, 0));
        if (!c.bBaseRank) {
            ExpectOutlines(2);
        } else {
            const int first = DealtBase();
            ASSERT_GT(first, 0);
            ExpectOutlines(kSolOutlineRankCel + first);
        }
        if (c.bRedeal) {
            // The base rank changes from deal to deal, and the outlines with it.
            const int first = DealtBase();
            for (int deal = 0; deal < 20 && DealtBase() == first; ++deal) {
                Game().OnNewGameChoice(SOL_NEW_DEAL);
                Step();
                ASSERT_TRUE(RunUntil([] { return IsSettled(); }));
            }
            ASSERT_NE(DealtBase(), first);
            ExpectOutlines(kSolOutlineRankCel + DealtBase());
        }
        Leave();
    }
}

// Fortress starts every foundation from the first card home: the outlines stay plain until
// then, show that card's rank after it, and turn plain again with the next deal.
TEST_F(FoundationOutlineRoomTest, AnOpenBaseRankShowsPlainOutlinesUntilTheFirstCardSetsIt) {
    ASSERT_TRUE(Enter(16, 0));
    ExpectOutlines(kSolOutlinePlainCel);
    SolCard* card = Game().GetHand(0)->GetTopCard();
    ASSERT_NE(card, nullptr);
    Foundations()[0]->SetFoundationBase(card);
    ExpectOutlines(kSolOutlineRankCel + card->GetRank());
    Game().OnNewGameChoice(SOL_NEW_DEAL);
    Step();
    ASSERT_TRUE(RunUntil([] { return IsSettled(); }));
    ExpectOutlines(kSolOutlinePlainCel);
    Leave();
}

}  // namespace foundationoutline_room_tests
