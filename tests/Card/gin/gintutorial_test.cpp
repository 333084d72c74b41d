// The Gin tutorial in the room: a step jumped to rebuilds its position (the scored first and
// second hands, the game that topic 5 ends), the knock step takes only Knock and then the five of
// hearts, a pass step's stock refuses, and the lessons play plain Gin whatever the profile says.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Card/cardshell.h"
#include "Card/gin/gincarddisplay.h"
#include "Card/gin/gindisplay.h"
#include "Card/gin/gingamedata.h"
#include "Card/gin/ginpiledisplay.h"
#include "Card/gin/ginplayerdisplay.h"
#include "Card/gin/ginroom.h"
#include "Card/gin/ginstandingsdialog.h"
#include "Card/gin/ginstate.h"
#include "Card/gin/gintable.h"
#include "Card/gin/gintutorial.h"
#include "kivlib/kivbutton.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/tutorial.h"
#include "tests/Card/gin/gintesttable.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace gintutorial_tests {

using dravo_test::Headless;
using gin_test::CardOf;

// Drives the Gin tutorial through the shell without a window and checks what the lesson does to
// the table. The fixture signs in, changes the profile, opens the room and starts the lesson;
// after that the tests take two routes. One jumps straight to single steps with SetUpTutorialItem
// and reads the rebuilt position; the other plays forward with WaitForExpected until the lesson
// wants a move, then clicks. The state and display helpers look the table up afresh on each call
// and don't check the result, so they may be used only once the table is open.
GinTable* Table() {
    return FindOpenGinTable();
}
GinState& State() {
    return Table()->GetState();
}
GinDisplay& Display() {
    return Table()->GetDisplay();
}

// Works on its own copy and keeps duplicates, so two hands compare equal whenever they hold the
// same cards, whatever their order.
std::vector<CardCode> Sorted(std::vector<CardCode> cards) {
    std::sort(cards.begin(), cards.end());
    return cards;
}
// Reads the first CountHand slots, which relies on the hand's cards filling the front of the array
// without gaps.
std::vector<CardCode> HandOf(int seat) {
    const CardCode* hand = State().Player(seat).m_aHand;
    return Sorted({hand, hand + State().CountHand(seat)});
}

class GinTutorialTest : public dravo_test::CardGameTest {
protected:
    void SetUp() override {
        CardGameTest::SetUp();
        // A skip in the base class leaves only that SetUp, so this one must stop by itself before
        // it touches the shell.
        if (IsSkipped()) return;
        Player* human = SignIn("Sam", "user0.log");
        // The profile asks for Oklahoma Gin; the lessons play plain Gin all the same.
        GinGameData data;
        // Reading the whole block first and writing it back changes the variant alone and keeps
        // the other fields of the profile.
        data.Read(human->GetGameData(GIN_GAME_NUMBER), GIN_GAME_DATA_SIZE);
        data.m_nVariant = GIN_VARIANT_OKLAHOMA;
        data.Write(human->GetGameData(GIN_GAME_NUMBER), GIN_GAME_DATA_SIZE);
        ASSERT_TRUE(m_shell->GoToGame(GIN_GAME_NUMBER, -1, false));
        // The table need not exist yet when GoToGame returns, so frames run until it can be found.
        ASSERT_TRUE(RunUntil([] { return Table() != nullptr; }));
        Step(5);
        ASSERT_TRUE(Table()->GetRoom().StartTutorial());
        m_tutorial = Table()->GetRoom().GetTutorial();
        ASSERT_NE(m_tutorial, nullptr);
    }
    // A lesson counts as at rest only when neither a script runs nor a character talks.
    bool Quiet() { return !Table()->GetRoom().HasActiveScript() && !m_shell->IsAnyCharacterTalking(); }
    // Goes to the topic and presses Next until the lesson waits for the human's move of `step`.
    void WaitForExpected(int topic, int step) {
        // Topics count from one in this helper and from zero in GoToTopic: topic 3 becomes index
        // 2.
        m_tutorial->GoToTopic(topic - 1);
        for (int frame = 0; frame < 60000 && Display().GetTutorialStep() != step; frame++) {
            // Next is pressed only at rest and only below the wanted step: for step 42, while the
            // parameter is 41 or less. The frame limit turns a lesson that never gets there into a
            // failure instead of an endless loop.
            if (Quiet() && m_tutorial->GetCurrentParam() < step) m_tutorial->Next();
            Step();
        }
        ASSERT_EQ(Display().GetTutorialStep(), step);
        ASSERT_TRUE(RunUntil([&] { return Quiet(); }, 60000));
    }
    void RightClickSouth(const char* text) {
        GinCardDisplay* card = Display().GetPlayer(0)->FindCard(CardOf(text));
        ASSERT_NE(card, nullptr) << text;
        Click(card->GetX() + 8, card->GetY() + 40, true);
    }
    // Counts the boxes shown so far, closed ones too, so the tests compare it with an earlier
    // count.
    size_t Boxes() { return Headless().m_boxes.GetShown().size(); }

    Tutorial* m_tutorial = nullptr;
};

TEST_F(GinTutorialTest, AStepJumpedToRebuildsTheScoredHandsAndTheGame) {
    m_tutorial->GoToTopic(2);
    GinRoom& room = Table()->GetRoom();
    room.SetUpTutorialItem(3, 25);
    // Both references are taken once and read again after later jumps, so a jump has to refill
    // these records in place.
    const GinPlayerRecord& south = State().Player(0);
    const GinPlayerRecord& north = State().Player(1);
    EXPECT_EQ(State().Block().m_nUpCard, CardOf("JH"));
    EXPECT_EQ(HandOf(0), Sorted(gin_test::CardsOf("4S 5S 6S 7S 6C 6D 6H 8H 9H 10H")));
    EXPECT_EQ(HandOf(1), Sorted(gin_test::CardsOf("KC KD KH KS AS 2S 3S 8C 8D 7C")));
    // Four kings and the spade run from ace to three are melded, which leaves 8 + 8 + 7 = 23.
    EXPECT_EQ(north.m_nDeadwood, 23);
    // All ten of South's cards meld, so South scores North's 23 plus 25 for going gin.
    EXPECT_EQ(south.m_nHandScore, 48);
    EXPECT_EQ(State().GetDealer(), 0);
    EXPECT_TRUE(Display().GetStandings()->IsShown());
    EXPECT_TRUE(Display().GetStandings()->IsClosing());
    EXPECT_EQ(State().GetGinVariant(), GIN_VARIANT_GIN);

    room.SetUpTutorialItem(4, 44);
    EXPECT_EQ(State().Block().m_nUpCard, CardOf("9C"));
    EXPECT_EQ(State().GetKnocker(), 0);
    EXPECT_EQ(south.m_nDeadwood, 8);
    EXPECT_EQ(north.m_nDeadwood, 36);
    // A plain knock scores the difference, 36 - 8 = 28, with no bonus.
    EXPECT_EQ(south.m_nHandScore, 28);

    // Two steps after the end of the same game must give the same totals, so a later jump may not
    // add the score twice. The match total is the difference of the game totals: 313 - 48 = 265.
    for (int step : {47, 51}) {
        room.SetUpTutorialItem(5, step);
        EXPECT_EQ(State().Block().m_nUpCard, CardOf("AS"));
        EXPECT_EQ(north.m_nDeadwood, 20);
        EXPECT_EQ(south.m_nHandScore, 17);
        EXPECT_EQ(south.m_nGameTotal, 313);
        EXPECT_EQ(north.m_nGameTotal, 48);
        EXPECT_EQ(south.m_nMatchTotal, 265);
        EXPECT_TRUE(Display().GetStandings()->IsShown());
    }
    // Before the deal of the first hand the table is empty.
    room.SetUpTutorialItem(1, 1);
    // This jump goes backwards from topic 5, so it also shows that the later hands and the
    // standings are cleared.
    EXPECT_EQ(State().CountHand(0), 0);
    EXPECT_FALSE(Display().GetStandings()->IsShown());
}

TEST_F(GinTutorialTest, ThePassStepRefusesTheStockAndTheKnockStepTakesKnockThenTheFiveOfHearts) {
    WaitForExpected(3, 9);
    EXPECT_TRUE(Display().GetPassButton()->IsVisible());
    EXPECT_FALSE(Display().GetStock()->IsSelectable());
    EXPECT_FALSE(Display().GetPlayer(0)->GetCard(0)->IsSelectable());

    WaitForExpected(4, 42);
    EXPECT_TRUE(Display().GetKnockButton()->IsVisible());
    const size_t before = Boxes();
    // The five of hearts is the right card, but before Knock is pressed it is refused with a
    // message of its own.
    RightClickSouth("5H");
    ASSERT_EQ(Boxes(), before + 1);
    EXPECT_EQ(Headless().m_boxes.GetShown().back().text,
              GetString("SID_GIN_INVALIDTUTORIALDICARDWITHOUTKNOCK"));
    EXPECT_EQ(State().CountHand(0), GIN_HAND_SIZE);
    ClickButton(Display().GetKnockButton());
    ASSERT_TRUE(RunUntil([&] { return Display().GetTutorialStep() == 43 && Quiet(); }, 60000));
    EXPECT_TRUE(State().Block().m_bKnockArmed);
    // With the knock armed, a wrong card gets a different message and the step goes on waiting.
    RightClickSouth("AC");
    ASSERT_EQ(Boxes(), before + 2);
    EXPECT_EQ(Headless().m_boxes.GetShown().back().text, GetString("SID_GIN_INVALIDTUTORIALDISCARD"));
    RightClickSouth("5H");
    ASSERT_TRUE(RunUntil([&] { return State().GetKnocker() == 0; }, 2000));
    // An unchanged count shows that the right discard went through without a message.
    EXPECT_EQ(Boxes(), before + 2);
}

}  // namespace gintutorial_tests
