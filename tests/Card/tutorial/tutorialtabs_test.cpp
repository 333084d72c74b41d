// The topic tabs of every game's tutorial: each label shows whole, on one line, inside its tab's
// inner frame in each of the four fonts its states use; a long label's tab is widened for it.
#include <gtest/gtest.h>

#include <string>

#include "Card/bridge/bridgegamedata.h"
#include "Card/canasta/canastagamedata.h"
#include "Card/gin/gingamedata.h"
#include "Card/hearts/heartsgamedata.h"
#include "Card/spades/spadesgamedata.h"
#include "kivlib/kivtext.h"
#include "shell/room.h"
#include "shell/tutorial.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace tutorialtabs_tests {

class TutorialTabsTest : public dravo_test::CardGameTest, public ::testing::WithParamInterface<int> {};

TEST_P(TutorialTabsTest, EveryTopicLabelFitsItsTabInEveryStateFont) {
    SignIn("Sam", "user0.log");
    ASSERT_TRUE(m_shell->GoToGame(GetParam(), -1, false));
    ASSERT_TRUE(
        RunUntil([&] { return m_shell->GetCurrentRoom() && m_shell->GetCurrentRoom()->HasTutorial(); }));
    Step(5);
    Room* room = m_shell->GetCurrentRoom();
    ASSERT_TRUE(room->StartTutorial());
    Tutorial* tutorial = room->GetTutorial();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_GT(tutorial->CountTopics(), 0);
    EXPECT_EQ(tutorial->GetTopicLeft(tutorial->CountTopics()),
              tutorial->GetTopicWidth() * tutorial->CountTopics());
    for (int i = 0; i < tutorial->CountTopics(); ++i) {
        TutorialButton* tab = tutorial->GetTopicButton(i);
        ASSERT_NE(tab, nullptr);
        kivText* label = tab->GetLabel();
        ASSERT_NE(label, nullptr);
        // The inner frame lies four pixels inside the tab; a pixel of air either side of it.
        const int space = tab->GetFrame(4)->GetWidth() - 2;
        // One line: the tab is not tall enough for two in any face.
        for (int font = 171; font <= 174; ++font) {
            tab->ApplyLabelFont(font);
            EXPECT_LE(label->GetWrappedWidth(), space) << label->GetText() << " in font " << font;
            EXPECT_EQ(label->CountWrappedLines(), 1) << label->GetText() << " in font " << font;
        }
        // The tabs tile the bar, each on its own part of it.
        EXPECT_EQ(tab->GetX(), tutorial->GetTopicLeft(i) + 4);
        EXPECT_EQ(tab->GetWidth(), tutorial->GetTopicShare(i) + 2);
        tab->UpdateLook();
        EXPECT_EQ(std::string(label->GetText()).find('\x85'), std::string::npos) << label->GetText();
    }
}

INSTANTIATE_TEST_SUITE_P(Games, TutorialTabsTest,
                         ::testing::Values(HEARTS_GAME_NUMBER, SPADES_GAME_NUMBER, CANASTA_GAME_NUMBER,
                                           BRIDGE_GAME_NUMBER, GIN_GAME_NUMBER));

}  // namespace tutorialtabs_tests
