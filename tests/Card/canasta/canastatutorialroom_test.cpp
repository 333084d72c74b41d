// The Canasta lesson in its room, started from its Tutorials menu entry: saving held off while it
// runs, the lesson table's steps, the lesson's characters, and the human's moves refused or
// accepted with the pointers at them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Card/canasta/canastacarddisplay.h"
#include "Card/canasta/canastadisplay.h"
#include "Card/canasta/canastamelddisplay.h"
#include "Card/canasta/canastapiledisplay.h"
#include "Card/canasta/canastaplayerdisplay.h"
#include "Card/canasta/canastaroom.h"
#include "Card/canasta/canastastandingsdialog.h"
#include "Card/canasta/canastastate.h"
#include "Card/canasta/canastatable.h"
#include "Card/canasta/canastatutorial.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/resource.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/roommenus.h"
#include "shell/tutorial.h"
#include "tests/Card/canasta/canastatesttable.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace canastatutorialroom_tests {

using namespace canasta_test;
using dravo_test::Headless;

// Every step of the lesson that waits for the human is prepared by the step before it, and every
// other step whose rows the computer plays is acted by the step before it.
TEST(CanastaTutorialLessons, EachMoveOfTheHandIsPreparedOrActedByTheStepBeforeIt) {
    std::set<int> prepared, acted;
    int previous = 0, rows = 0;
    for (const auto& row : canastaTutorialLessons) {
        if (row[0] == 0) break;
        EXPECT_GE(row[1], previous);
        EXPECT_LE(row[1], previous + 1);
        previous = row[1];
        rows++;
        if (row[2] == TUTORIAL_ACTION_PREPARE) prepared.insert(row[1] + 1);
        if (row[2] == TUTORIAL_ACTION_ACT) acted.insert(row[1] + 1);
    }
    EXPECT_EQ(rows, CANASTA_TUTORIAL_LESSON_ROWS);
    EXPECT_EQ(previous, 72);
    std::set<int> moves;
    for (const CanastaTutorialRow* r = canastaTutorialPlayCardStates; r->state; r++) {
        if (r->type < CANASTA_TUTORIAL_DRAW || r->type > CANASTA_TUTORIAL_PICK_UP) continue;
        moves.insert(r->state);
        const bool human = IsCanastaTutorialHumanStep(r->state);
        if (human) {
            EXPECT_EQ(r->seat, CANASTA_SOUTH) << r->state;
        }
        EXPECT_EQ(prepared.count(r->state), human ? 1u : 0u) << r->state;
        EXPECT_EQ(acted.count(r->state), human ? 0u : 1u) << r->state;
    }
    for (int step : prepared) EXPECT_EQ(moves.count(step), 1u) << step;
}

class CanastaTutorialRoomTest : public dravo_test::CardGameTest {
protected:
    void SetUp() override {
        CardGameTest::SetUp();
        if (IsSkipped()) return;
        Player* human = SignIn("Sam", "user0.log");
        human->GetGameSettings()->m_bSpeech = 0;
        m_shell->GetCurrentRoom()->DoMenuCommand(3115001, MENU_TUTORIALS);
        ASSERT_TRUE(RunUntil([] { return FindOpenCanastaTable() && Room().GetTutorial(); }));
        m_tutorial = Room().GetTutorial();
    }
    static CanastaRoom& Room() { return FindOpenCanastaTable()->GetRoom(); }
    static CanastaState& State() { return FindOpenCanastaTable()->GetState(); }
    static CanastaDisplay& Display() { return FindOpenCanastaTable()->GetDisplay(); }
    bool Quiet() { return !Room().HasActiveScript() && !m_shell->IsAnyCharacterTalking(); }
    void WaitForExpected(int step) {
        ASSERT_TRUE(RunUntil([&] { return Display().GetTutorialState() == step && Quiet(); }, 60000)) << step;
    }
    void ClickPile(CanastaPileDisplay* pile) {
        CardDisplay* top = pile->GetTopCardDisplay();
        ASSERT_NE(top, nullptr);
        Click(top->GetX() + 20, top->GetY() + 40);
    }
    bool PointsAt(int i, int x, int y) {
        kivProp* pointer = m_tutorial->GetPointerProp(i);
        return pointer->IsVisible() && pointer->GetX() + 50 == x && pointer->GetY() + 42 == y;
    }
    size_t Boxes() { return Headless().m_boxes.GetShown().size(); }
    void DragTo(CanastaCardDisplay* card, int toX, int toY) {
        using plat::WindowMessage;
        const int fromX = card->GetX() + 5, fromY = card->GetY() + 10;
        Send(WindowMessage::MouseMove, fromX, fromY, false);
        Send(WindowMessage::MouseDown, fromX, fromY, false);
        Step();
        Send(WindowMessage::MouseMove, (fromX + toX) / 2, (fromY + toY) / 2, false);
        Step();
        Send(WindowMessage::MouseMove, toX, toY, false);
        Step();
        Send(WindowMessage::MouseUp, toX, toY, false);
        Step();
    }

    Tutorial* m_tutorial = nullptr;
};

TEST_F(CanastaTutorialRoomTest, NothingIsSavedWhileTheLessonRunsAndSavingComesBackAfterIt) {
    EXPECT_TRUE(Room().IsTutorialRunning());
    EXPECT_FALSE(Room().SupportsSaving());
    // The stacked table is no game to save: both packs whole and an extra up-card.
    m_tutorial->GoToTopic(1);
    ASSERT_TRUE(RunUntil([&] { return State().CountHand(CANASTA_SOUTH) == 11; }, 60000));
    EXPECT_FALSE(Room().SupportsSaving());
    EXPECT_EQ(m_shell->GetPlayerCharacter(CANASTA_WEST)->GetCharacterId(), CANASTA_TUTORIAL_WEST_CHARACTER);
    EXPECT_EQ(m_shell->GetPlayerCharacter(CANASTA_NORTH)->GetCharacterId(), CANASTA_TUTORIAL_NORTH_CHARACTER);
    EXPECT_EQ(m_shell->GetPlayerCharacter(CANASTA_EAST)->GetCharacterId(), CANASTA_TUTORIAL_EAST_CHARACTER);
    EXPECT_EQ(State().GetDealer(), CANASTA_NORTH);

    m_tutorial->Quit();
    EXPECT_FALSE(Room().IsTutorialRunning());
    EXPECT_TRUE(Room().SupportsSaving());
}

TEST_F(CanastaTutorialRoomTest, TheFirstDrawRefusesThePileAndTakesTheNineOfSpades) {
    m_tutorial->GoToTopic(1);
    WaitForExpected(6);
    CanastaPileDisplay* stock = Display().GetStock();
    EXPECT_TRUE(PointsAt(0, stock->GetX() + 30, stock->GetY() + 35));
    const size_t before = Boxes();
    ClickPile(Display().GetDiscards());
    EXPECT_EQ(Boxes(), before + 1);
    EXPECT_EQ(State().CountHand(CANASTA_SOUTH), 11);
    ClickPile(stock);
    // The human's discard of the seven of hearts is the next move the lesson waits for.
    WaitForExpected(12);
    EXPECT_TRUE(HasCard(State().GetPlayerHand(CANASTA_SOUTH), CANASTA_MAX_CARDS, CardOf("9S")));
    EXPECT_EQ(Boxes(), before + 1);
    CanastaCardDisplay* seven = Display().GetPlayer(CANASTA_SOUTH)->FindCard(CardOf("7H"));
    ASSERT_NE(seven, nullptr);
    const CardRoomPoint at = CardRoom::GetCardPointerPosition(seven);
    EXPECT_TRUE(PointsAt(0, at.x, at.y));
}

}  // namespace canastatutorialroom_tests

namespace canastatutorialroom_tests {

// The playing lesson from its first step: every move the lesson waits for is made as the human
// makes it (a click on a pile or a card, a card dragged to the discard area or onto a meld), and
// the computer seats' moves run between them, up to the scored hand's standings.
TEST_F(CanastaTutorialRoomTest, ThePlayingLessonRunsThroughTheHumansMovesToTheStandings) {
    m_tutorial->GoToTopic(1);
    std::vector<int> made;
    for (int frame = 0; frame < 200000 && m_tutorial->GetCurrentParam() < 72; frame++) {
        const int step = Display().GetTutorialState();
        // Next only where the lesson stops for it, not while a move's animation ends.
        if (step == 0 && Quiet() && m_tutorial->GetCurrentItem()[TUTORIAL_ACTION] == TUTORIAL_ACTION_WAIT) {
            m_tutorial->Next();
            continue;
        }
        if (step == 0 || !Quiet()) {
            Step();
            continue;
        }
        SCOPED_TRACE(step);
        const CanastaTutorialRow* r = FindCanastaTutorialMove(step);
        ASSERT_NE(r, nullptr);
        made.push_back(step);
        // Moves a moment apart, as a player's: two clicks on one spot at once make a double click.
        Step(30);
        const CardCode card = MakeCard(r->rank, r->suit);
        CanastaCardDisplay* display = Display().GetPlayer(CANASTA_SOUTH)->FindCard(card);
        if (step == 48) {
            // The card of a meld dropped on the pile is no discard: the lesson keeps its step.
            ASSERT_NE(display, nullptr);
            const size_t boxes = Boxes();
            DragTo(display, 455, 220);
            EXPECT_EQ(Boxes(), boxes + 1);
            EXPECT_EQ(Display().GetTutorialState(), step);
            EXPECT_TRUE(HasCard(State().GetPlayerHand(CANASTA_SOUTH), CANASTA_MAX_CARDS, card));
            Step(30);
            display = Display().GetPlayer(CANASTA_SOUTH)->FindCard(card);
        }
        switch (r->type) {
            case CANASTA_TUTORIAL_DRAW:
            case CANASTA_TUTORIAL_DRAW_RED_THREE:
                ClickPile(Display().GetStock());
                break;
            case CANASTA_TUTORIAL_TAKE_TOP:
                ClickPile(Display().GetDiscards());
                break;
            case CANASTA_TUTORIAL_DISCARD:
                ASSERT_NE(display, nullptr);
                DragTo(display, 455, 220);
                break;
            case CANASTA_TUTORIAL_MELD:
                ASSERT_NE(display, nullptr);
                Click(display->GetX() + 5, display->GetY() + 10);
                break;
            default: {
                ASSERT_NE(display, nullptr);
                CanastaMeldDisplay* meld = Display().GetMeld(0, r->row);
                ASSERT_NE(meld, nullptr);
                DragTo(display, meld->GetX() + 10, meld->GetY() + 10);
                break;
            }
        }
        ASSERT_TRUE(RunUntil([&] { return Display().GetTutorialState() != step; }, 2000))
            << (Boxes() ? Headless().m_boxes.GetShown().back().text : std::string());
    }
    ASSERT_EQ(m_tutorial->GetCurrentParam(), 72);
    EXPECT_EQ(made, (std::vector<int>{6, 12, 27, 30, 43, 45, 46, 48, 49, 50, 51, 52, 53, 54, 55}));
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

// North narrates every line of the lesson table, and the scoring lesson shows the scored hand's
// standings without their OK.
TEST_F(CanastaTutorialRoomTest, TheNarratorsLinesAndTheScoringLessonsStandings) {
    ResourceManager* resources = m_app.m_poResourceManager;
    int lines = 0;
    for (const auto& row : canastaTutorialLessons) {
        if (row[0] == 0) break;
        if (row[2] != TUTORIAL_ACTION_SPEAK) continue;
        lines++;
        for (ResourceTypeCode type : {kResCDS, kResOGG}) {
            Resource* resource = resources->GetResource(type, row[3], Resource::kModeMemory);
            EXPECT_NE(resource, nullptr) << row[3];
            if (resource) resources->ReleaseResource(resource);
        }
    }
    EXPECT_EQ(lines, 15);
    EXPECT_EQ(Room().GetTutorialCharacter(), m_shell->GetPlayerCharacter(CANASTA_NORTH));

    m_tutorial->GoToTopic(2);
    CanastaStandingsDialog* standings = Display().GetStandings(false);
    ASSERT_TRUE(RunUntil([&] { return standings->IsShown(); }, 60000));
    EXPECT_FALSE(Display().GetStandings(true)->IsShown());
    EXPECT_FALSE(standings->GetOkButton()->IsVisible());
    for (int team = 0; team < CANASTA_NUM_TEAMS; team++)
        EXPECT_EQ(State().Live().m_anScore[team], State().ScoreTeam(team, false)) << team;
    EXPECT_NE(State().Live().m_anScore[0], 0);
}

}  // namespace canastatutorialroom_tests
