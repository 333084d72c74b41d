// The Hearts tutorial: its lesson table, the positions rebuilt for every step, and the lessons
// run in the Hearts room with clicks: the scripted pass and play, the refusals of other cards,
// the narrator's lines.
#include "Card/hearts/heartstutorial.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Card/hearts/heartscarddisplay.h"
#include "Card/hearts/heartsdisplay.h"
#include "Card/hearts/heartspassdisplay.h"
#include "Card/hearts/heartsplayerdisplay.h"
#include "Card/hearts/heartsroom.h"
#include "Card/hearts/heartsstate.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/resource.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/character/characterscript.h"
#include "shell/tutorial.h"
#include "tests/Card/tutorial/cardgametest.h"
#include "tests/support/program/openhearts.h"
#include "tests/support/shell/cardtext.h"

namespace heartstutorial_tests {

using dravo_test::Headless;

class TutorialHost : public HeartsStateHost {
public:
    bool IsTutorialRunning() override { return true; }
};

// The position's bytes; the count of games started goes up with every position built.
std::vector<uint8_t> Bytes(const HeartsState& state) {
    HeartsStateBlock block = state.Live();
    block.m_nGamesStarted = 0;
    std::vector<uint8_t> bytes(HEARTS_SAVED_GAME_SIZE / 2);
    EXPECT_TRUE(block.Write(bytes.data(), bytes.size()));
    return bytes;
}

int HandSize(const HeartsState& state, int seat) {
    int count = 0;
    for (int i = 0; i < HEARTS_HAND_SIZE; i++) count += state.GetHand(seat)[i] != EMPTY_CARD;
    return count;
}

CardCode CardOf(const char* text) {
    return dravo_test::CardFromText(text);
}

int CardsInPlay(const HeartsState& state) {
    int count = 0;
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
        count += HandSize(state, seat);
        if (state.GetPlayerCardPlayed(seat) != EMPTY_CARD) count++;
    }
    for (int t = 1; t < state.GetTrickNumber() && t <= HEARTS_NUM_TRICKS; t++)
        for (CardCode card : state.Live().m_aTricks[t - 1].m_aCards) count += card != EMPTY_CARD;
    return count;
}

TEST(HeartsTutorialTable, StepsRiseThroughFiveLessons) {
    int rows = 0, previous = 0;
    for (const auto& row : heartsTutorialTable) {
        if (row[0] == 0) break;
        EXPECT_GE(row[1], previous);
        EXPECT_LE(row[1], previous + 1);
        EXPECT_EQ(row[4], 0);
        previous = row[1];
        rows++;
    }
    EXPECT_EQ(rows, HEARTS_TUTORIAL_ROWS);
    EXPECT_EQ(previous, 84);
    EXPECT_EQ(GetHeartsTutorialLesson(1), 1);
    EXPECT_EQ(GetHeartsTutorialLesson(12), 3);
    EXPECT_EQ(GetHeartsTutorialLesson(81), 4);
    EXPECT_EQ(GetHeartsTutorialLesson(85), 0);
    // Every South play is the one the row before it waits for.
    for (const HeartsTutorialPlay* play = heartsTutorialPlayCardStates; play->step; play++) {
        if (play->seat != HEARTS_SOUTH) continue;
        bool prepared = false;
        for (int r = 0; r + 1 < HEARTS_TUTORIAL_ROWS; r++)
            prepared |= heartsTutorialTable[r][2] == TUTORIAL_ACTION_PREPARE &&
                        heartsTutorialTable[r + 1][1] == play->step;
        EXPECT_TRUE(prepared) << "step " << play->step;
    }
}

// Each step's position is the one before it with that step's scripted moves made by the rules:
// so jumping to a step rebuilds exactly what playing up to it would have left on the table.
TEST(HeartsTutorialPosition, EveryStepOfThePlayingLessonFollowsFromTheOneBefore) {
    TutorialHost host;
    HeartsState built(&host), played(&host);
    BuildHeartsTutorialPosition(played, 4, 15);
    EXPECT_EQ(played.GetTrickNumber(), 1);
    EXPECT_EQ(played.GetLeader(), HEARTS_WEST);
    EXPECT_TRUE(played.IsPassingComplete());
    EXPECT_TRUE(HasCard(played.GetHand(HEARTS_SOUTH), HEARTS_HAND_SIZE, CardOf("AD")));
    EXPECT_TRUE(HasCard(played.GetHand(HEARTS_WEST), HEARTS_HAND_SIZE, CardOf("2C")));
    for (int step = 16; step <= 81; step++) {
        SCOPED_TRACE(step);
        for (const HeartsTutorialPlay* play = heartsTutorialPlayCardStates; play->step; play++) {
            if (play->step != step) continue;
            int reason = 0;
            const CardCode card = MakeCard(play->rank, play->suit);
            ASSERT_TRUE(played.IsLegalPlay(play->seat, card, &reason)) << "reason " << reason;
            ASSERT_TRUE(played.PlayCard(play->seat, card));
        }
        for (const int32_t* sweep = heartsTutorialSweepSteps; *sweep; sweep++)
            if (*sweep == step) {
                ASSERT_TRUE(played.FinishTrick());
            }
        BuildHeartsTutorialPosition(built, 4, step);
        ASSERT_EQ(Bytes(built), Bytes(played));
        EXPECT_EQ(CardsInPlay(built), 52);
    }
    EXPECT_EQ(built.GetTrickNumber(), 14);
    EXPECT_EQ(built.GetPlayerCardPlayed(HEARTS_NORTH), EMPTY_CARD);
}

TEST(HeartsTutorialPosition, TheLessonsBeforeAndAfter) {
    TutorialHost host;
    HeartsState state(&host);
    // Trick taking: seven cards each, East has led, South must follow with a diamond.
    BuildHeartsTutorialPosition(state, 2, 4);
    EXPECT_EQ(HandSize(state, HEARTS_SOUTH), 7);
    EXPECT_EQ(state.GetPlayerCardPlayed(HEARTS_EAST), CardOf("7D"));
    EXPECT_EQ(state.GetPlayerToPlay(), HEARTS_SOUTH);
    EXPECT_TRUE(state.IsLegalPlay(HEARTS_SOUTH, CardOf("10D"), nullptr));
    // The trick goes to North's queen at step 8.
    BuildHeartsTutorialPosition(state, 2, 8);
    EXPECT_EQ(state.GetTrickNumber(), 2);
    EXPECT_EQ(state.GetLeader(), HEARTS_NORTH);

    // Passing: the empty table, the dealt hands, the others' choice, South's, the exchange.
    BuildHeartsTutorialPosition(state, 3, 9);
    EXPECT_EQ(HandSize(state, HEARTS_SOUTH), 0);
    BuildHeartsTutorialPosition(state, 3, 10);
    EXPECT_EQ(HandSize(state, HEARTS_SOUTH), 13);
    EXPECT_EQ(state.GetPlayerToPass(), HEARTS_EAST);
    BuildHeartsTutorialPosition(state, 3, 12);
    EXPECT_EQ(state.GetPlayerToPass(), HEARTS_SOUTH);
    EXPECT_TRUE(state.IsPassCardSelected(HEARTS_NORTH, CardOf("AH")));
    BuildHeartsTutorialPosition(state, 3, 13);
    EXPECT_TRUE(state.IsPassingComplete());
    EXPECT_TRUE(state.IsPassCardSelected(HEARTS_SOUTH, CardOf("9D")));
    BuildHeartsTutorialPosition(state, 3, 14);
    EXPECT_TRUE(HasCard(state.GetHand(HEARTS_SOUTH), HEARTS_HAND_SIZE, CardOf("8H")));
    EXPECT_TRUE(HasCard(state.GetHand(HEARTS_WEST), HEARTS_HAND_SIZE, CardOf("2C")));

    // Scoring: the whole hand played and scored.
    BuildHeartsTutorialPosition(state, 5, 82);
    EXPECT_EQ(state.GetTrickNumber(), 14);
    int total = 0;
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) total += state.GetScore(seat);
    EXPECT_EQ(total, 26);
}

class HeartsTutorialRoomTest : public dravo_test::CardGameTest {
protected:
    void SetUp() override {
        CardGameTest::SetUp();
        if (IsSkipped()) return;
        SignIn("Sam", "user0.log");
        ASSERT_TRUE(m_shell->GoToGame(0, -1, false));
        ASSERT_TRUE(RunUntil([] { return OpenHeartsRoom() != nullptr && OpenHeartsDisplay() != nullptr; }));
        Step(5);
        ASSERT_TRUE(OpenHeartsRoom()->StartTutorial());
        m_tutorial = OpenHeartsRoom()->GetTutorial();
        ASSERT_NE(m_tutorial, nullptr);
    }
    bool Quiet() { return !OpenHeartsRoom()->HasActiveScript() && !m_shell->IsAnyCharacterTalking(); }
    // Goes to the lesson and waits until it expects South's move for the step.
    void WaitForExpected(int lesson, int step) {
        m_tutorial->GoToTopic(lesson - 1);
        ASSERT_TRUE(RunUntil(
            [&] { return OpenHeartsDisplay()->GetTutorialExpectedStep() == step && Quiet(); }, 60000));
    }
    void ClickSouth(const char* text) {
        HeartsCardDisplay* card = OpenHeartsDisplay()->GetPlayer(HEARTS_SOUTH)->FindHandCard(CardOf(text));
        ASSERT_NE(card, nullptr) << text;
        Click(card->GetX() + 5, card->GetY() + 40, true);
    }
    size_t Boxes() { return Headless().m_boxes.GetShown().size(); }

    Tutorial* m_tutorial = nullptr;
};

TEST_F(HeartsTutorialRoomTest, ThePassTakesOnlyTheScriptedCards) {
    WaitForExpected(3, HEARTS_TUTORIAL_PASS_STEP);
    EXPECT_EQ(m_tutorial->GetCurrentParam(), 12);
    // The three cards are pointed at.
    for (int i = 0; i < 3; i++) EXPECT_TRUE(m_tutorial->GetPointerProp(i)->IsVisible()) << i;

    const size_t before = Boxes();
    ClickSouth("JH");
    ASSERT_EQ(Boxes(), before + 1);
    EXPECT_EQ(Headless().m_boxes.GetShown().back().text, GetString("SID_HEARTS_TUTORIAL_BAD_PASS_CARD"));
    EXPECT_EQ(Headless().m_boxes.GetShown().back().caption, GetString("SID_TUTORIAL_TUTORIAL"));
    EXPECT_FALSE(OpenHeartsState()->IsPassCardSelected(HEARTS_SOUTH, CardOf("JH")));

    for (const char* card : {"AS", "9D", "2C"}) {
        ClickSouth(card);
        EXPECT_TRUE(OpenHeartsState()->IsPassCardSelected(HEARTS_SOUTH, CardOf(card))) << card;
    }
    EXPECT_EQ(Boxes(), before + 1);
    kivButton* ok = OpenHeartsDisplay()->GetPassDisplay()->GetOkButton();
    ASSERT_TRUE(ok->IsEnabled());
    ClickButton(ok);
    // The runner goes on to the exchange and waits at the lesson's end.
    ASSERT_TRUE(RunUntil([&] { return m_tutorial->GetCurrentParam() == 14 && Quiet(); }, 60000));
    EXPECT_TRUE(RunUntil([&] { return m_tutorial->IsFlashing(TUTORIAL_NEXT); }, 100));
    EXPECT_TRUE(HasCard(OpenHeartsState()->GetHand(HEARTS_SOUTH), HEARTS_HAND_SIZE, CardOf("AD")));
    EXPECT_FALSE(HasCard(OpenHeartsState()->GetHand(HEARTS_SOUTH), HEARTS_HAND_SIZE, CardOf("AS")));
}

TEST_F(HeartsTutorialRoomTest, APlayStepTakesOnlyTheScriptedLegalCard) {
    WaitForExpected(2, 5);
    // The pointer shows the ten of diamonds.
    HeartsCardDisplay* ten = OpenHeartsDisplay()->GetPlayer(HEARTS_SOUTH)->FindHandCard(CardOf("10D"));
    ASSERT_NE(ten, nullptr);
    EXPECT_TRUE(m_tutorial->GetPointerProp(0)->IsVisible());
    EXPECT_EQ(m_tutorial->GetPointerProp(0)->GetX(), ten->GetX() + 10 - 50);

    // Legal but not the scripted card: refused by name.
    const size_t before = Boxes();
    ClickSouth("5D");
    ASSERT_EQ(Boxes(), before + 1);
    const std::string expected =
        FormatText(GetString("SID_CARD_TUTORIAL_MUST_PLAY_CARD_FORMAT"), {GetCardName(10, DIAMONDS, false)});
    EXPECT_EQ(Headless().m_boxes.GetShown().back().text, expected);
    // Not legal at all: the rules' refusal.
    ClickSouth("AS");
    ASSERT_EQ(Boxes(), before + 2);
    EXPECT_EQ(Headless().m_boxes.GetShown().back().text, GetString("SID_HEARTS_MUSTFOLLOWSUIT"));
    EXPECT_EQ(OpenHeartsState()->GetPlayerCardPlayed(HEARTS_SOUTH), EMPTY_CARD);

    ClickSouth("10D");
    // The lesson goes on from the play: West's king follows.
    ASSERT_TRUE(
        RunUntil([] { return OpenHeartsState()->GetPlayerCardPlayed(HEARTS_WEST) != EMPTY_CARD; }, 60000));
    EXPECT_EQ(OpenHeartsState()->GetPlayerCardPlayed(HEARTS_SOUTH), CardOf("10D"));
    EXPECT_GE(m_tutorial->GetCurrentParam(), 5);
    EXPECT_EQ(Boxes(), before + 2);
}

TEST_F(HeartsTutorialRoomTest, JumpingIntoThePlayingLessonRebuildsTheTable) {
    // The lesson's first step, then straight to later ones.
    m_tutorial->GoToTopic(3);
    ASSERT_EQ(m_tutorial->GetCurrentParam(), 15);
    TutorialHost host;
    HeartsState reference(&host);
    for (int step : {15, 42, 36, 60}) {
        SCOPED_TRACE(step);
        OpenHeartsRoom()->SetUpTutorialItem(4, step);
        BuildHeartsTutorialPosition(reference, 4, step);
        EXPECT_EQ(Bytes(*OpenHeartsState()), Bytes(reference));
        // The cards of the trick under way lie on the table.
        for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
            HeartsCardDisplay* trick = OpenHeartsDisplay()->GetPlayer(seat)->GetTrickCard();
            const CardCode played = reference.GetPlayerCardPlayed(seat);
            EXPECT_EQ(trick->IsVisible(), played != EMPTY_CARD) << seat;
            if (played != EMPTY_CARD) {
                EXPECT_EQ(trick->m_nCard, played);
            }
        }
        // From step 9 on the computer hands lie face down.
        EXPECT_EQ(OpenHeartsDisplay()->GetPlayer(HEARTS_WEST)->GetHandCard(0)->m_nCard, FACE_DOWN_CARD);
    }
}

TEST_F(HeartsTutorialRoomTest, TheNarratorSpeaksEveryLineOfTheTable) {
    ResourceManager* resources = m_app.m_poResourceManager;
    for (const auto& row : heartsTutorialTable) {
        if (row[0] == 0) break;
        if (row[2] != TUTORIAL_ACTION_SPEAK) continue;
        for (ResourceTypeCode type : {kResCDS, kResOGG}) {
            Resource* resource = resources->GetResource(type, row[3], Resource::kModeMemory);
            EXPECT_NE(resource, nullptr) << row[3];
            if (resource) resources->ReleaseResource(resource);
        }
    }
    // The first lesson's lines come one after the other from North, then the lesson waits.
    Character* narrator = OpenHeartsRoom()->GetTutorialCharacter();
    ASSERT_NE(narrator, nullptr);
    EXPECT_EQ(narrator, m_shell->GetPlayerCharacter(HEARTS_NORTH));
    std::vector<int> spoken;
    for (int frame = 0; frame < 60000 && !m_tutorial->IsFlashing(TUTORIAL_NEXT); frame++) {
        CharacterScript* script = narrator->GetScript();
        ASSERT_NE(script, nullptr);
        const int line = script->m_nLineNumber;
        if ((narrator->IsTalking() || narrator->IsAboutToTalk()) && (spoken.empty() || spoken.back() != line))
            spoken.push_back(line);
        Step();
    }
    EXPECT_EQ(spoken, (std::vector<int>{HEARTS_TUTORIAL_LINE_BASE, HEARTS_TUTORIAL_LINE_BASE + 2,
                                        HEARTS_TUTORIAL_LINE_BASE + 4}));
    EXPECT_EQ(m_tutorial->GetCurrentRow(), 3);
}

}  // namespace heartstutorial_tests
