// The card tutorial panel in the Hearts room: its captions and cels, the info box a caption
// opens beside it, the texts it shows, and the close button that turns the setting off.
#include "Card/cardtutorial.h"

#include <gtest/gtest.h>

#include <string>

#include "Card/cardroom.h"
#include "Card/hearts/heartsroom.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivdialogbox.h"
#include "kivlib/kivmenu.h"
#include "kivlib/kivroom.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/files.h"
#include "kivlib/stringlookup.h"
#include "tests/Card/tutorial/cardgametest.h"
#include "tests/support/program/openhearts.h"

namespace cardtutorial_tests {

using dravo_test::Headless;

class CardTutorialPanelTest : public dravo_test::CardGameTest {
protected:
    void SetUp() override {
        CardGameTest::SetUp();
        if (IsSkipped()) return;
        SignIn("Sam", "user0.log");
        plat::WindowMessage activate;
        activate.kind = plat::WindowMessage::Activate;
        Headless().m_display.QueueMessage(activate);
        ASSERT_TRUE(m_shell->GoToGame(0, -1, false));
        ASSERT_TRUE(
            RunUntil([] { return OpenHeartsRoom() != nullptr && GetCardTutorialDialog() != nullptr; }));
        m_panel = GetCardTutorialDialog();
    }
    // A point inside the panel, below its strip: the panel opens under it.
    void Hover(int x, int y) { MoveTo(m_panel->GetLeft() + x, m_panel->GetTop() + y); }
    void HoverCaption(int i) {
        CardTutorialTitle* caption = m_panel->GetCaption(i);
        ASSERT_NE(caption, nullptr);
        Hover(caption->GetX() + 5, caption->GetY() + 5);
    }

    static bool Checked(Room* room, int32_t item) {
        kivMenuItem* found = room->GetMenuItem(item, 0);
        return found && found->IsChecked();
    }

    CardTutorialDialog* m_panel = nullptr;
};

TEST_F(CardTutorialPanelTest, HeartsTopicsOpenUnderThePointerWithTheirTexts) {
    ASSERT_TRUE(m_panel->IsShown());
    EXPECT_EQ(m_panel->GetLeft(), 0);
    EXPECT_EQ(m_panel->GetTop(), 0);
    ASSERT_EQ(m_panel->GetTopicCount(), 4);
    EXPECT_STREQ(m_panel->GetTitleKey(), "SID_HEARTS_HEARTS");
    // Collapsed: the strip alone.
    EXPECT_EQ(m_panel->GetBackgroundCel(), 0);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(m_panel->GetCaption(i)->GetY(), 65 + 15 * i);
        EXPECT_FALSE(m_panel->GetCaption(i)->IsVisible());
    }
    EXPECT_FALSE(m_panel->GetGameTitle()->IsVisible());

    Hover(40, 20);
    EXPECT_TRUE(m_panel->IsExpanded());
    EXPECT_EQ(m_panel->GetBackgroundCel(), 3);
    EXPECT_EQ(m_panel->GetHeight(), 65 + 15 * 4 + 9);
    const char* captions[] = {"SID_TUTORIAL_SUMMARY", "SID_TUTORIAL_HOWTOPLAY", "SID_TUTORIAL_RULES",
                              "SID_TUTORIAL_OPTIONS"};
    for (int i = 0; i < 4; i++) {
        EXPECT_TRUE(m_panel->GetCaption(i)->IsVisible());
        EXPECT_STREQ(m_panel->GetCaption(i)->GetText(), GetString(captions[i]));
    }
    EXPECT_TRUE(m_panel->GetGameTitle()->IsVisible());
    EXPECT_STREQ(m_panel->GetGameTitle()->GetText(), GetString("SID_HEARTS_HEARTS"));

    // A caption opens its topic in the box beside the caption, fitted to the text.
    HoverCaption(2);
    CardTutorialInfoBox* box = m_panel->GetInfoBox();
    ASSERT_TRUE(box->IsShown());
    EXPECT_EQ(box->GetTopic(), 2);
    EXPECT_TRUE(m_panel->GetCaption(2)->IsHighlighted());
    EXPECT_FALSE(m_panel->GetCaption(1)->IsHighlighted());
    CardTutorialTitle* caption = m_panel->GetCaption(2);
    EXPECT_EQ(box->GetLeft(), m_panel->GetLeft() + caption->GetX() + caption->GetWidth());
    EXPECT_EQ(box->GetTop(), m_panel->GetTop() + caption->GetY() - 4);
    EXPECT_EQ(box->GetWidth(), 600);
    EXPECT_STREQ(box->GetText()->GetText(), GetString("SID_HEARTS_TUTORIAL_RULES"));
    EXPECT_EQ(box->GetHeight(), box->GetText()->GetWrappedHeight() + 20);
    EXPECT_LE(box->GetHeight(), 480);
    for (int i = 0; i < 6; i++) {
        EXPECT_TRUE(box->GetFrame(i)->IsVisible());
        EXPECT_EQ(box->GetFrame(i)->GetX(), (i + 2) / 2);
        EXPECT_EQ(box->GetFrame(i)->GetWidth(), 600 - i - 1);
    }

    // Off the panel and the box, both close again.
    MoveTo(400, 500);
    EXPECT_FALSE(box->IsShown());
    EXPECT_EQ(box->GetTopic(), -1);
    EXPECT_FALSE(m_panel->IsExpanded());
    EXPECT_EQ(m_panel->GetBackgroundCel(), 0);
    EXPECT_FALSE(m_panel->GetCaption(0)->IsVisible());
}

// A dialog over the collapsed panel puts it aside and back: its captions stay hidden, so no
// whole redraw (nor a saved game's picture) shows them bare on the table under the strip.
TEST_F(CardTutorialPanelTest, TheCollapsedPanelKeepsItsCaptionsHiddenAfterADialog) {
    ASSERT_TRUE(m_panel->IsShown());
    ASSERT_FALSE(m_panel->IsExpanded());
    auto* dialog = new kivDialogBox(true, nullptr);
    dialog->SetSize(300, 200);
    dialog->MoveTo(0, 0);
    dialog->Show();
    Step(3);
    EXPECT_TRUE(m_panel->IsAside());
    dialog->Dispose();
    Step(3);
    ASSERT_TRUE(m_panel->IsShown());
    EXPECT_FALSE(m_panel->IsExpanded());
    for (int i = 0; i < m_panel->GetTopicCount(); i++)
        EXPECT_FALSE(m_panel->GetCaption(i)->IsVisible()) << m_panel->GetCaption(i)->GetText();
    // Opened and closed under the pointer, the same.
    Hover(40, 20);
    HoverCaption(1);
    MoveTo(400, 500);
    ASSERT_FALSE(m_panel->IsExpanded());
    for (int i = 0; i < m_panel->GetTopicCount(); i++) EXPECT_FALSE(m_panel->GetCaption(i)->IsVisible()) << i;
}

TEST_F(CardTutorialPanelTest, TopicsOfOtherPlatformsHintsAndReplacedTexts) {
    CardTutorialContent content;
    std::snprintf(content.szTitle, sizeof(content.szTitle), "SID_HEARTS_HEARTS");
    auto topic = [](const char* caption, const char* text) {
        CardTutorialTopic t = {};
        std::snprintf(t.szCaption, sizeof(t.szCaption), "%s", caption);
        std::snprintf(t.szText, sizeof(t.szText), "%s", text);
        t.nWidth = 300;
        t.nHeight = -1;
        return t;
    };
    content.topics = {topic("SID_TUTORIAL_SUMMARY", "SID_HEARTS_TUTORIAL_SUMMARY"),
                      topic("SID_TUTORIAL_HINTBUTTON", "SID_HEARTS_TUTORIAL_RULES"),
                      topic("SID_TUTORIAL_RULES", "SID_TUTORIAL_CHANGEPLAYER"),
                      topic("", "SID_HEARTS_TUTORIAL_OPTIONS"), topic("SID_TUTORIAL_OPTIONS", "x")};
    // More topics asked for than given: only those given.
    m_panel->SetContent(9, &content);
    ASSERT_EQ(m_panel->GetTopicCount(), 5);
    Hover(40, 20);
    // The third topic without a caption ends the run the picture is sized for.
    EXPECT_EQ(m_panel->GetBackgroundCel(), 2);
    EXPECT_TRUE(m_panel->GetCaption(0)->IsVisible());
    EXPECT_FALSE(m_panel->GetCaption(1)->IsVisible()) << "the hint button's topic shows no caption";
    EXPECT_FALSE(m_panel->GetCaption(3)->IsVisible());
    EXPECT_EQ(m_panel->GetTopicText(2), GetString("SID_TUTORIAL_CHANGEPLAYER_WIN"));
    EXPECT_NE(m_panel->GetTopicText(2), GetString("SID_TUTORIAL_CHANGEPLAYER"));

    m_panel->SetTopicText(5, "Beyond", "the topics");
    EXPECT_EQ(m_panel->GetTopicText(4), GetString("x"));
    m_panel->SetTopicText(0, "", "My own text");
    m_panel->SetTopicText(2, "My caption", "");
    EXPECT_EQ(m_panel->GetTopicText(0), "My own text");
    m_panel->Refresh();
    EXPECT_STREQ(m_panel->GetCaption(2)->GetText(), "My caption");
    EXPECT_EQ(m_panel->GetTopicText(2), GetString("SID_TUTORIAL_CHANGEPLAYER_WIN"));

    // A topic with a picture: the box grows by the picture under the text.
    m_panel->SetTopicValues(0, 3400020, 0, 0, 0);
    HoverCaption(0);
    CardTutorialInfoBox* box = m_panel->GetInfoBox();
    ASSERT_EQ(box->GetTopic(), 0);
    EXPECT_STREQ(box->GetText()->GetText(), "My own text");
    kivView* picture = box->GetPicture(0);
    EXPECT_TRUE(picture->IsVisible());
    EXPECT_EQ(picture->GetY(), box->GetText()->GetWrappedHeight());
    EXPECT_EQ(box->GetHeight(), box->GetText()->GetWrappedHeight() + picture->GetHeight() + 30);
    EXPECT_FALSE(box->GetPicture(1)->IsVisible());
}

TEST_F(CardTutorialPanelTest, InTheBackgroundTheBoxFollowsButStaysHidden) {
    Hover(40, 20);
    plat::WindowMessage deactivate;
    deactivate.kind = plat::WindowMessage::Deactivate;
    Headless().m_display.QueueMessage(deactivate);
    HoverCaption(1);
    CardTutorialInfoBox* box = m_panel->GetInfoBox();
    EXPECT_EQ(box->GetTopic(), 1);
    EXPECT_STREQ(box->GetText()->GetText(), GetString("SID_HEARTS_TUTORIAL_HOWTOPLAY"));
    EXPECT_FALSE(box->IsShown());
}

TEST_F(CardTutorialPanelTest, ClosingTurnsTheSettingOffAndSavesThePlayer) {
    Room* room = m_shell->GetCurrentRoom();
    // The options menu with the panel's item, marked as the room marks it.
    if (!room->GetMenuItem(CMD_CARD_TUTORIAL_PANEL, 0)) room->CreateMenu(100037, 0, false);
    OpenHeartsRoom()->ShowCardTutorialPanel();
    ASSERT_TRUE(Checked(room, CMD_CARD_TUTORIAL_PANEL));
    ASSERT_TRUE(FileExists("user0.log"));
    ASSERT_TRUE(DeleteLocalFile("user0.log"));
    kivButton* close = m_panel->GetCloseButton();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->GetX(), 124);
    EXPECT_EQ(close->GetY(), 3);
    Click(m_panel->GetLeft() + 130, m_panel->GetTop() + 10);
    EXPECT_FALSE(m_shell->GetCardTutorialPanelSetting());
    EXPECT_FALSE(m_panel->IsShown());
    EXPECT_FALSE(Checked(room, CMD_CARD_TUTORIAL_PANEL));
    EXPECT_TRUE(FileExists("user0.log")) << "the signed-in player is saved";
    EXPECT_EQ(m_panel->GetLeft(), 0) << "a press on the close button does not drag the panel";

    EXPECT_TRUE(m_shell->DoMenuCommand(CMD_CARD_TUTORIAL_PANEL, -1));
    EXPECT_TRUE(m_panel->IsShown());
    EXPECT_TRUE(Checked(room, CMD_CARD_TUTORIAL_PANEL));
}

// No corner tab over a dialog: the panel steps aside while any modal dialog covers its corner, stays
// aside under a second dialog elsewhere and when switched on again meanwhile, and comes back when
// the covering one closes. The dialogs say nothing to the panel themselves.
TEST_F(CardTutorialPanelTest, TheTabStepsAsideWhileADialogCoversItsCorner) {
    ASSERT_TRUE(m_panel->IsShown());
    auto open = [](int x, int y, int w, int h) {
        auto* dialog = new kivDialogBox(true, nullptr);
        dialog->SetSize(w, h);
        dialog->MoveTo(x, y);
        dialog->Show();
        return dialog;
    };
    kivDialogBox* review = open(0, 0, 560, 390);
    EXPECT_FALSE(m_panel->IsShown()) << "the tab lies over the dialog";
    kivDialogBox* question = open(300, 250, 200, 100);
    EXPECT_FALSE(m_panel->IsShown()) << "the first dialog is still up under the second";
    question->Dispose();
    EXPECT_FALSE(m_panel->IsShown());
    EXPECT_TRUE(m_shell->DoMenuCommand(CMD_CARD_TUTORIAL_PANEL, -1));
    EXPECT_TRUE(m_shell->DoMenuCommand(CMD_CARD_TUTORIAL_PANEL, -1));
    EXPECT_FALSE(m_panel->IsShown()) << "switched off and on again under the dialog";
    review->Dispose();
    EXPECT_TRUE(m_panel->IsShown()) << "the tab comes back";
    // A dialog clear of the corner leaves the tab alone.
    question = open(300, 250, 200, 100);
    EXPECT_TRUE(m_panel->IsShown());
    question->Dispose();
    Step();
}

TEST_F(CardTutorialPanelTest, OpenFirstTopicHoldsUntilThePointerComes) {
    MoveTo(500, 300);
    m_panel->OpenFirstTopic();
    CardTutorialInfoBox* box = m_panel->GetInfoBox();
    EXPECT_TRUE(m_panel->IsForced());
    EXPECT_EQ(box->GetTopic(), 1);
    Step(5);
    EXPECT_EQ(box->GetTopic(), 1) << "the forced panel stays open away from the pointer";
    // A press in the box closes it.
    Click(box->GetLeft() + 20, box->GetTop() + 20);
    EXPECT_FALSE(m_panel->IsForced());
    EXPECT_FALSE(box->IsShown());
}

}  // namespace cardtutorial_tests
