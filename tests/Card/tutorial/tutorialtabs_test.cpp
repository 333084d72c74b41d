// The topic tabs of every game's tutorial: each label shows whole inside its tab's inner frame in
// each of the four fonts its states use.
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
    for (int i = 0; i < tutorial->CountTopics(); ++i) {
        TutorialButton* tab = tutorial->GetTopicButton(i);
        ASSERT_NE(tab, nullptr);
        kivText* label = tab->GetLabel();
        ASSERT_NE(label, nullptr);
        // The inner frame lies four pixels inside the tab; a pixel of air either side of it.
        const int space = tab->GetFrame(4)->GetWidth() - 2;
        for (int font = 171; font <= 174; ++font) {
            tab->ApplyLabelFont(font);
            EXPECT_LE(label->GetWrappedWidth(), space) << label->GetText() << " in font " << font;
            EXPECT_LE(label->CountWrappedLines() * label->GetLineHeight(), tab->GetHeight())
                << label->GetText();
        }
        tab->UpdateLook();
        EXPECT_EQ(std::string(label->GetText()).find('\x85'), std::string::npos) << label->GetText();
    }
}

INSTANTIATE_TEST_SUITE_P(Games, TutorialTabsTest,
                         ::testing::Values(HEARTS_GAME_NUMBER, SPADES_GAME_NUMBER, CANASTA_GAME_NUMBER,
                                           BRIDGE_GAME_NUMBER, GIN_GAME_NUMBER));

}  // namespace tutorialtabs_tests
