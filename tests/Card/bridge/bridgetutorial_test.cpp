// The Bridge tutorial: its lesson table and deals, the positions rebuilt for every step, and the
// lessons run in the Bridge room: the scripted calls in the bidding box with the refusals of
// other calls, the dealt hands, jumps into the playing lesson, the score of the last lesson and
// the lines the lessons speak.
#include "Card/bridge/bridgetutorial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Card/bridge/table/bridgeplaysummarydialog.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/resource.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/tutorial.h"
#include "tests/Card/bridge/bridgeroomfixture.h"
#include "tests/Card/bridge/bridgetesttable.h"

namespace bridgetutorial_tests {

using bridge_test::FakeBridgeHost;
using dravo_test::Headless;

std::vector<uint8_t> Bytes(const BridgeState& state) {
    // Works on a copy, so the state under test keeps its values while the fields that may differ
    // between two equal positions are levelled.
    BridgeHandState live = state.Live();
    // Every position built starts a new rubber and names the seat to act.
    live.rubberCount = 0;
    live.activeSeat = -1;
    std::vector<uint8_t> bytes(BRIDGE_HAND_STATE_SIZE);
    // Comparing the written form covers everything the state saves, not a chosen few fields. The
    // check on Write matters because two failed writes could leave equal buffers.
    EXPECT_TRUE(live.Write(bytes.data(), bytes.size()));
    return bytes;
}

// Every card on the table, in the hands, the trick and the finished tricks; none twice.
int CountDistinctCards(const BridgeState& state, bool* twice) {
    // A multiset keeps a repeated card, so the returned number counts it twice. A total of 52
    // therefore proves a full deck only together with a false `twice`.
    std::multiset<CardCode> cards;
    const BridgeHandState& live = state.Live();
    for (const BridgePlayerCards& player : live.players) {
        for (CardCode card : player.hand)
            if (card != EMPTY_CARD) cards.insert(card);
        // A card played to the current trick has left the hand, so it has to be counted from here
        // or the total would fall short in the middle of a trick.
        if (player.cardPlayed != EMPTY_CARD) cards.insert(player.cardPlayed);
    }
    // Tricks are numbered from 1 and stored from 0, and the trick under way is not among the
    // finished ones. After the hand the trick number is 14, and the loop still stops at trick 13.
    for (int t = 1; t < live.trickNumber && t <= BRIDGE_NUM_TRICKS; t++)
        for (CardCode card : live.tricks[t - 1].cards)
            if (card != EMPTY_CARD) cards.insert(card);
    *twice = std::set<CardCode>(cards.begin(), cards.end()).size() != cards.size();
    return static_cast<int>(cards.size());
}

// Gives a state outside the room the same condition as in a lesson: its host reports a running
// tutorial.
class TutorialHost : public FakeBridgeHost {
public:
    TutorialHost() { m_bTutorialRunning = true; }
};

TEST(BridgeTutorialTable, FiveLessonsAndEveryHumanMoveIsAwaited) {
    int rows = 0, previous = 0;
    std::set<int> lessons;
    for (const auto& row : bridgeTutorialItems) {
        // A row with lesson 0 ends the table, so the rows counted here are the real ones and can
        // be compared with BRIDGE_TUTORIAL_ROWS.
        if (row[0] == 0) break;
        // One row goes back to step 30 to run the lesson on from there.
        if (row[1] != 30) {
            // Steps may repeat over several rows but must not go down. Rows of step 30 are left
            // out and do not change `previous`, so the row after the jump back is compared with
            // the step reached before it.
            EXPECT_GE(row[1], previous) << "row " << rows;
        }
        if (row[2] == TUTORIAL_ACTION_SPEAK) {
            EXPECT_TRUE(row[3] == 1003104826 || (row[3] >= 1003111800 && row[3] <= 1003111922)) << row[3];
        }
        EXPECT_EQ(row[4], 0);
        lessons.insert(row[0]);
        if (row[1] != 30) previous = row[1];
        rows++;
    }
    EXPECT_EQ(rows, BRIDGE_TUTORIAL_ROWS);
    EXPECT_EQ(lessons, (std::set<int>{1, 2, 3, 4, 5}));
    // The lesson is found from the step alone: 16 ends lesson 2, 112 ends lesson 4, and a step
    // past the last lesson gives 0.
    EXPECT_EQ(GetBridgeTutorialLesson(16), 2);
    EXPECT_EQ(GetBridgeTutorialLesson(112), 4);
    EXPECT_EQ(GetBridgeTutorialLesson(117), 0);
    // Every play of South, and of North in the playing lesson, is what a row waits for; the
    // others are run by the room.
    for (const BridgeTutorialPlay* play = bridgeTutorialPlayCardStates; play->step; play++) {
        // North's cards belong to the human only after step 47, when North is the dummy of the
        // playing lesson. In the earlier lesson about tricks the room plays them.
        const bool human = play->seat == SOUTH || (play->seat == NORTH && play->step > 47);
        bool awaited = false, run = false;
        for (int r = 0; r + 1 < BRIDGE_TUTORIAL_ROWS; r++) {
            // Picks the rows from which the script enters the play's step: the next row has that
            // step and this one does not. The action of this row tells how the move comes about,
            // by waiting for the human or by the room's own act.
            if (bridgeTutorialItems[r + 1][1] != play->step || bridgeTutorialItems[r][1] == play->step)
                continue;
            awaited |= bridgeTutorialItems[r][2] == TUTORIAL_ACTION_PREPARE;
            run |= bridgeTutorialItems[r][2] == TUTORIAL_ACTION_ACT;
        }
        // Both checks are needed: a play that is neither awaited nor run would stall the lesson,
        // and one that is both would be made twice.
        EXPECT_EQ(awaited, human) << "step " << play->step;
        EXPECT_EQ(run, !human) << "step " << play->step;
    }
}

TEST(BridgeTutorialTable, BothDealsHoldEachCardOnce) {
    for (int lesson : {2, 3}) {
        SCOPED_TRACE(lesson);
        std::set<CardCode> cards;
        // Four seats with thirteen cards each put 52 cards into the set. A repeated card would
        // make it smaller, and an empty slot would show up as EMPTY_CARD.
        for (int seat = 0; seat < BRIDGE_NUM_PLAYERS; seat++)
            for (int n = 0; n < BRIDGE_NUM_TRICKS; n++) cards.insert(GetBridgeTutorialCard(lesson, seat, n));
        EXPECT_EQ(cards.size(), 52u);
        EXPECT_EQ(cards.count(EMPTY_CARD), 0u);
    }
}

// Each step's position is the one before it with that step's scripted moves made by the rules,
// every card legal: so jumping to a step rebuilds exactly what playing up to it leaves.
TEST(BridgeTutorialPosition, EveryStepFollowsFromTheOneBeforeWithLegalPlays) {
    TutorialHost host;
    // One state is rebuilt from nothing for every step, the other is built once at the first step
    // and then moved on by the rules of play.
    BridgeState built(&host), played(&host);
    struct Lesson {
        int lesson, first, last;
    };
    for (const Lesson& l : {Lesson{2, 3, 16}, Lesson{4, 47, 112}}) {
        BuildBridgeTutorialPosition(played, l.lesson, l.first);
        for (int step = l.first; step <= l.last; step++) {
            SCOPED_TRACE(step);
            for (const BridgeTutorialPlay* play = bridgeTutorialPlayCardStates; play->step; play++) {
                if (play->step != step) continue;
                const CardCode card = MakeCard(play->rank, play->suit);
                // The turn is checked before the card, so a script that names the wrong seat stops
                // here and does not put the state out of order for the steps that follow.
                ASSERT_EQ(played.GetNextToPlay(), play->seat);
                ASSERT_TRUE(played.IsLegalPlay(play->seat, card, nullptr));
                played.PlayCard(play->seat, card);
            }
            // The dummy goes down after the opening lead.
            if (!played.Live().playStarted && played.GetTrickNumber() == 1 && played.IsAuctionOver() &&
                played.GetPlayerCardPlayed(WEST) != EMPTY_CARD)
                played.SetDeclarerControl();
            for (const int32_t* end = bridgeTutorialTrickEnds; *end; end++)
                if (*end == step) {
                    // The trick must have all its cards before it is completed. The order is the
                    // same as in a real game: find the winner, clear the table, then count up the
                    // trick number.
                    ASSERT_TRUE(played.IsTrickComplete());
                    played.CompleteTrick();
                    played.ClearTrickCards();
                    played.Live().trickNumber++;
                }
            BuildBridgeTutorialPosition(built, l.lesson, step);
            // Stops at the first difference, because the played state carries its moves forward
            // and every later step would differ as well.
            ASSERT_EQ(Bytes(built), Bytes(played));
            bool twice = true;
            EXPECT_EQ(CountDistinctCards(built, &twice), 52);
            EXPECT_FALSE(twice);
        }
    }
    // The playing lesson: eleven tricks for South's side, the human playing North as dummy.
    EXPECT_EQ(built.GetTrickNumber(), 14);
    // After the last lesson `built` still holds step 112. Trick number 14 means that all thirteen
    // tricks are done, and 11 is one more than the ten that a contract of four needs.
    EXPECT_EQ(built.GetSideTricks(SOUTH), 11);
}

TEST(BridgeTutorialPosition, TheLessonsTablesAuctionsAndScore) {
    TutorialHost host;
    BridgeState state(&host);
    // Lesson 2: spades by West after five tricks to North, whose club lead is next.
    BuildBridgeTutorialPosition(state, 2, 3);
    EXPECT_EQ(state.GetContractDenomination(), BRIDGE_DENOMINATION_SPADES);
    EXPECT_EQ(state.GetDeclarer(), WEST);
    EXPECT_EQ(state.GetTrickNumber(), 6);
    // The finished tricks must have winners in the history as well, although the lesson starts at
    // trick 6 and nobody has played them in the room.
    for (int t = 1; t <= 5; t++) EXPECT_EQ(state.GetTrickHistory(t, nullptr, 0), NORTH) << t;
    EXPECT_EQ(state.GetNextToPlay(), NORTH);
    BuildBridgeTutorialPosition(state, 2, 16);
    EXPECT_EQ(state.GetTrickHistory(6, nullptr, 0), NORTH);
    EXPECT_EQ(state.GetTrickHistory(7, nullptr, 0), SOUTH);

    // Lesson 3: no hands before the deal, the calls made by each step, South to call at 29 and 41.
    BuildBridgeTutorialPosition(state, 3, 17);
    EXPECT_EQ(state.CountCardsInHand(SOUTH), 0);
    struct Call {
        int step, callCount, caller;
    };
    // The counts follow the order East, South, West, North. At step 41 five calls have been made,
    // East's second being the last, so South is next; at step 46 three calls have followed South's
    // sixth call, the auction is over and there is no caller.
    for (const Call& c : {Call{18, 0, EAST}, Call{29, 1, SOUTH}, Call{30, 2, WEST}, Call{41, 5, SOUTH},
                          Call{42, 6, WEST}, Call{46, 9, -1}}) {
        SCOPED_TRACE(c.step);
        BuildBridgeTutorialPosition(state, 3, c.step);
        EXPECT_EQ(state.Live().callCount, c.callCount);
        EXPECT_EQ(state.GetCurrentCaller(), c.caller);
        bool twice = true;
        EXPECT_EQ(CountDistinctCards(state, &twice), 52);
        EXPECT_FALSE(twice);
    }
    EXPECT_EQ(state.GetContractLevel(), 4);
    EXPECT_EQ(state.GetContractDenomination(), BRIDGE_DENOMINATION_HEARTS);
    EXPECT_EQ(state.GetDeclarer(), SOUTH);

    // Lesson 4 past its first step: South declares and the human plays North's cards.
    BuildBridgeTutorialPosition(state, 4, 49);
    EXPECT_TRUE(state.Live().playStarted);
    EXPECT_TRUE(state.IsPlayedByHuman(NORTH));
    EXPECT_TRUE(state.IsPlayedByHuman(SOUTH));

    // Lesson 5: four hearts made with an overtrick.
    BuildBridgeTutorialPosition(state, 5, 113);
    EXPECT_TRUE(state.IsHandOver());
    // Four hearts score 4 x 30 = 120 below the line, enough for a game, and the eleventh trick
    // adds 30 as an overtrick.
    EXPECT_EQ(state.GetScore(BRIDGE_ROW_GAME1, 0), 120);
    EXPECT_EQ(state.GetScore(BRIDGE_ROW_OVERTRICKS, 0), 30);
    EXPECT_EQ(state.GetScore(BRIDGE_ROW_GAMESWON, 0), 1);
}

// Starts the tutorial in a real Bridge room and drives it as a player would. The tests go to a
// lesson, let it run until it needs the human, and then compare the table with the script or with
// a rebuilt position.
class BridgeTutorialRoomTest : public bridge_test::BridgeRoomTest {
protected:
    void SetUp() override {
        BridgeRoomTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so it has to be asked for
        // here before a room is used that may not have been started.
        if (IsSkipped()) return;
        StartBridge(0);
        Step(5);
        ASSERT_TRUE(Room().StartTutorial());
        m_tutorial = Room().GetTutorial();
        ASSERT_NE(m_tutorial, nullptr);
    }
    // Says that the lesson is at rest: no script is running and nobody is speaking. Clicking
    // earlier could hit a table that is still changing.
    bool Quiet() { return !Room().HasActiveScript() && !m_shell->IsAnyCharacterTalking(); }
    // Runs the lesson on, pressing Next where a row waits for it, until the condition holds.
    template <class Condition>
    bool RunTutorialUntil(Condition condition, int frames = 400000) {
        return RunUntil(
            [&] {
                // The condition is tested before Next is pressed. Otherwise a test waiting for the
                // last row of a lesson could be carried past it in the same frame.
                if (condition()) return true;
                const int32_t* item = m_tutorial->GetCurrentItem();
                // Next is pressed only when the button flashes and the current row waits for it.
                // Rows that wait for a card or a call are left alone, so the human's moves must
                // come from the test itself.
                if (Quiet() && m_tutorial->IsFlashing(TUTORIAL_NEXT) && item &&
                    item[TUTORIAL_ACTION] == TUTORIAL_ACTION_WAIT)
                    m_tutorial->Next();
                return false;
            },
            frames);
    }
    // Goes to the lesson and waits until it expects the human's move for the step.
    void WaitForExpected(int lesson, int step) {
        // Topics count from 0 and lessons from 1, so lesson 4 is topic 3.
        m_tutorial->GoToTopic(lesson - 1);
        ASSERT_TRUE(RunTutorialUntil([&] { return Display().GetTutorialStep() == step && Quiet(); }))
            << "at step " << m_tutorial->GetCurrentParam();
    }
    size_t Boxes() { return Headless().m_boxes.GetShown().size(); }
    BridgeCallDialog& Box() { return *Display().GetCallDialog(); }

    Tutorial* m_tutorial = nullptr;
};

TEST_F(BridgeTutorialRoomTest, TheBiddingLessonTakesOnlyTheScriptedCalls) {
    struct Case {
        int step;
        int expected;
        const char* message;
        // Calls that the auction's rules may well allow but the lesson does not, so the refusal
        // has to come from the tutorial and not from disabled buttons.
        int wrong[2];
    };
    const Case cases[] = {
        {BRIDGE_TUTORIAL_1H_STEP,
         BridgeBidCode(1, BRIDGE_DENOMINATION_HEARTS),
         "SID_BRIDGE_TUTORIAL_MUST_BID_1H",
         {BRIDGE_CALL_PASS, BridgeBidCode(1, BRIDGE_DENOMINATION_SPADES)}},
        {BRIDGE_TUTORIAL_4H_STEP,
         BridgeBidCode(4, BRIDGE_DENOMINATION_HEARTS),
         "SID_BRIDGE_TUTORIAL_MUST_BID_4H",
         {BRIDGE_CALL_PASS, BridgeBidCode(3, BRIDGE_DENOMINATION_NOTRUMP)}},
    };
    // The guide points at South's six honours while counting the points.
    m_tutorial->GoToTopic(2);
    // Waits for the sixth pointer, so the count below does not run while there are fewer of them
    // on the table.
    ASSERT_TRUE(RunTutorialUntil([&] { return m_tutorial->GetPointerProp(5)->IsVisible(); }));
    EXPECT_EQ(m_tutorial->GetCurrentParam(), 26) << "the line of step 25 is spoken";
    int pointers = 0;
    for (int i = 0; i < kTutorialPointers; i++) pointers += m_tutorial->GetPointerProp(i)->IsVisible();
    EXPECT_EQ(pointers, 6);
    // Both cases belong to one run of the lesson. The second starts where the accepted 1H has left
    // the auction, so their order matters.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        if (c.step == BRIDGE_TUTORIAL_1H_STEP)
            ASSERT_TRUE(RunTutorialUntil([&] { return Display().GetTutorialStep() == c.step && Quiet(); }));
        else
            ASSERT_TRUE(RunTutorialUntil([&] { return Display().GetTutorialStep() == c.step && Quiet(); }));
        ASSERT_TRUE(Box().IsShown());
        EXPECT_TRUE(m_tutorial->GetPointerProp(0)->IsVisible());
        for (int wrong : c.wrong) {
            const size_t before = Boxes();
            ClickOnPlane(Box().GetCallButton(wrong));
            ASSERT_EQ(Boxes(), before + 1);
            EXPECT_EQ(Headless().m_boxes.GetShown().back().text, GetString(c.message));
            EXPECT_EQ(Headless().m_boxes.GetShown().back().caption, GetString("SID_TUTORIAL_TUTORIAL"));
            EXPECT_TRUE(Box().IsShown());
            // A refused call must leave everything as it was: the box open, South still to call,
            // and the right call possible without going back in the lesson.
            EXPECT_EQ(State().GetCurrentCaller(), SOUTH);
        }
        const int calls = State().Live().callCount;
        ClickOnPlane(Box().GetCallButton(c.expected));
        // The count is watched and not the caller, because the lesson may go on and make the next
        // seats' calls. South's own last call is then read by its number.
        ASSERT_TRUE(RunUntil([&] { return State().Live().callCount > calls; }, 1000));
        EXPECT_EQ(State().GetPlayerCall(SOUTH, State().GetPlayerCallCount(SOUTH)), c.expected);
    }
    // The lesson runs to its end: the auction over, four hearts by South.
    ASSERT_TRUE(RunTutorialUntil([&] { return m_tutorial->GetCurrentParam() == 46 && Quiet(); }));
    EXPECT_TRUE(State().IsAuctionOver());
    EXPECT_EQ(State().GetDeclarer(), SOUTH);
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(BridgeTutorialRoomTest, TheDealGivesEverySeatItsLessonHand) {
    m_tutorial->GoToTopic(2);
    ASSERT_EQ(m_tutorial->GetCurrentParam(), 17);
    // While the cards fly, each one lands in the hand of the lesson's seat that holds it.
    std::set<CardCode> lesson[BRIDGE_NUM_PLAYERS];
    // The set for each seat lets a card be checked in whatever order the deal delivers it.
    for (int seat = 0; seat < BRIDGE_NUM_PLAYERS; seat++)
        for (int n = 0; n < BRIDGE_NUM_TRICKS; n++) lesson[seat].insert(GetBridgeTutorialCard(3, seat, n));
    bool stray = false;
    int most = 0;
    // Looks at the hands in each frame, as a wrong card that is put right before the end of the
    // deal would not be seen afterwards. The function refers to local variables of this test and
    // is therefore removed once the deal is over.
    m_onFrame = [&] {
        BridgeTable* table = FindOpenBridgeTable();
        if (!table || !table->GetRoom().HasActiveScript() || m_tutorial->GetCurrentParam() != 18) return;
        int held = 0;
        for (int seat = 0; seat < BRIDGE_NUM_PLAYERS; seat++) {
            const CardCode* hand = table->GetState().GetHand(seat);
            // The hands are read up to the first empty slot, and `held` goes on counting over all
            // four seats, so `most` becomes the largest number of cards seen on the table during
            // the deal.
            for (int n = 0; n < BRIDGE_NUM_TRICKS && hand[n] != EMPTY_CARD; n++, held++)
                stray |= lesson[seat].count(hand[n]) == 0;
        }
        most = std::max(most, held);
    };
    ASSERT_TRUE(RunUntil([&] { return m_tutorial->GetCurrentParam() == 18 && Quiet(); }, 200000));
    m_onFrame = nullptr;
    EXPECT_FALSE(stray);
    // Proves that the deal was really watched; with no frames seen, `stray` would be false as
    // well. One card fewer than 52 is accepted because the check stops as soon as the script has
    // ended.
    EXPECT_GE(most, 51);
}

TEST_F(BridgeTutorialRoomTest, TheSpadeContractOfTheTricksLessonLiesFaceUp) {
    m_tutorial->GoToTopic(1);
    Room().SetUpTutorialItem(2, 5);
    EXPECT_TRUE(Display().IsTutorialSpadeContract());
    for (int seat = 0; seat < BRIDGE_NUM_PLAYERS; seat++)
        EXPECT_NE(Display().GetPlayer(seat)->GetHandCard(0)->m_nCard, FACE_DOWN_CARD) << seat;
    // Going on to the playing lesson must also undo the open table of the spade contract: West's
    // cards turn face down again.
    Room().SetUpTutorialItem(4, 50);
    EXPECT_FALSE(Display().IsTutorialSpadeContract());
    EXPECT_EQ(Display().GetPlayer(WEST)->GetHandCard(0)->m_nCard, FACE_DOWN_CARD);
}

TEST_F(BridgeTutorialRoomTest, JumpingIntoThePlayingLessonRebuildsTheTable) {
    m_tutorial->GoToTopic(3);
    ASSERT_EQ(m_tutorial->GetCurrentParam(), 47);
    TutorialHost host;
    BridgeState reference(&host);
    // The steps go back as well as forward, from 66 to 59, so a position that kept anything from
    // the one before would differ from the reference.
    for (int step : {48, 66, 59, 95, 111}) {
        SCOPED_TRACE(step);
        Room().SetUpTutorialItem(4, step);
        BuildBridgeTutorialPosition(reference, 4, step);
        EXPECT_EQ(Bytes(State()), Bytes(reference));
        EXPECT_TRUE(State().IsPlayedByHuman(NORTH));
        EXPECT_TRUE(Display().GetPlaySummary()->IsShown());
        // The dummy lies face up; the cards of the trick under way lie on the table.
        if (State().CountCardsInHand(NORTH) > 0) {
            // Late in the hand the dummy may have no cards left, and then there is no hand card
            // whose face could be checked.
            EXPECT_NE(Display().GetPlayer(NORTH)->GetHandCard(0)->m_nCard, FACE_DOWN_CARD);
        }
        for (int seat = 0; seat < BRIDGE_NUM_PLAYERS; seat++) {
            const CardCode played = reference.GetPlayerCardPlayed(seat);
            // Checked in both directions: a seat that has played shows its card, and a seat that
            // has not shows none left over from the previous jump.
            EXPECT_EQ(Display().GetPlayer(seat)->GetTrickCard()->IsVisible(), played != EMPTY_CARD) << seat;
        }
    }
}

TEST_F(BridgeTutorialRoomTest, APlayStepTakesOnlyTheScriptedCardAndTheDummyIsPlayedByTheHuman) {
    WaitForExpected(4, 49);
    BridgeCardDisplay* ace = HandCard(NORTH, MakeCard(ACEHIGH, DIAMONDS));
    ASSERT_NE(ace, nullptr);
    EXPECT_TRUE(m_tutorial->GetPointerProp(0)->IsVisible());
    const size_t before = Boxes();
    // The king is of the same suit as the expected ace, so following suit cannot be the reason for
    // the refusal. The message has to name the ace.
    ClickCard(HandCard(NORTH, MakeCard(KING, DIAMONDS)));
    ASSERT_EQ(Boxes(), before + 1);
    EXPECT_EQ(Headless().m_boxes.GetShown().back().text,
              FormatText(GetString("SID_CARD_TUTORIAL_MUST_PLAY_CARD_FORMAT"),
                         {GetCardName(ACEHIGH, DIAMONDS, false)}));
    ClickCard(ace);
    // East plays after North, so a card from East shows that the ace was accepted and that the
    // lesson has gone on by itself.
    ASSERT_TRUE(RunUntil([] { return State().GetPlayerCardPlayed(EAST) != EMPTY_CARD; }, 200000));
    EXPECT_EQ(State().GetPlayerCardPlayed(NORTH), MakeCard(ACEHIGH, DIAMONDS));
    // South's two of diamonds follows from a click, and the trick goes to North.
    ASSERT_TRUE(RunTutorialUntil([&] { return Display().GetTutorialStep() == 51 && Quiet(); }));
    ClickCard(HandCard(SOUTH, MakeCard(2, DIAMONDS)));
    ASSERT_TRUE(RunUntil([&] { return m_tutorial->GetCurrentParam() == 51; }, 200000));
    EXPECT_EQ(State().GetPlayerCardPlayed(SOUTH), MakeCard(2, DIAMONDS));
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(BridgeTutorialRoomTest, TheCardLessonsRunToTheirEndsWithTheHumansClicks) {
    // Here `tricks` is the trick number at the end, one more than the tricks completed: 8 after
    // seven tricks in lesson 2, and 14 after all thirteen in lesson 4.
    struct Lesson {
        int lesson, lastStep, tricks;
    };
    // Each runs until its last row waits, or the next lesson begins.
    for (const Lesson& l : {Lesson{2, 16, 8}, Lesson{4, 113, 14}}) {
        SCOPED_TRACE(l.lesson);
        m_tutorial->GoToTopic(l.lesson - 1);
        int clicks = 0;
        ASSERT_TRUE(RunTutorialUntil([&] {
            // Lesson 2 ends on a row that waits for Next, so the button must flash as well; step
            // 16 alone would be too early. Step 113 already belongs to lesson 5, and being quiet
            // there is enough.
            if (m_tutorial->GetCurrentParam() == l.lastStep && Quiet() &&
                (l.lastStep == 113 || m_tutorial->IsFlashing(TUTORIAL_NEXT)))
                return true;
            // The step names the card that the lesson is waiting for. Steps without a play give
            // null, and the seat is checked too, so a card that has already been played is not
            // clicked again.
            const BridgeTutorialPlay* play = FindBridgeTutorialPlay(Display().GetTutorialStep());
            if (play && Quiet() && State().GetNextToPlay() == play->seat) {
                BridgeCardDisplay* card = HandCard(play->seat, MakeCard(play->rank, play->suit));
                if (card && card->IsVisible()) {
                    // The card's own click handler is called without moving the mouse, and the
                    // condition then returns false so that the lesson can react in the following
                    // frames.
                    card->OnClick();
                    clicks++;
                }
            }
            return false;
        })) << "at step "
            << m_tutorial->GetCurrentParam();
        EXPECT_EQ(State().GetTrickNumber(), l.tricks);
        EXPECT_GT(clicks, 0);
    }
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(BridgeTutorialRoomTest, TheScoringLessonOpensTheScoreSheet) {
    m_tutorial->GoToTopic(4);
    ASSERT_EQ(m_tutorial->GetCurrentParam(), 113);
    EXPECT_TRUE(State().IsHandOver());
    // The lesson opens with the finished hand and no sheet. It must appear at its own step, so the
    // check before the jump makes the one after it meaningful.
    EXPECT_FALSE(Display().GetRubberScoreDialog()->IsShown());
    Room().SetUpTutorialItem(5, BRIDGE_TUTORIAL_SCORE_STEP);
    BridgeRubberScoreDialog& sheet = *Display().GetRubberScoreDialog();
    ASSERT_TRUE(sheet.IsShown());
    // Row 4 is the overtricks and row 6 is game 1, so the sheet shows the same 30 and 120 that the
    // rebuilt position of lesson 5 has in its score.
    EXPECT_STREQ(sheet.GetWeValue(4)->GetText(), "30");
    EXPECT_STREQ(sheet.GetWeValue(6)->GetText(), "120");
}

TEST_F(BridgeTutorialRoomTest, EveryLineTheScriptNamesIsInTheArchive) {
    ResourceManager* resources = m_app.m_poResourceManager;
    for (const auto& row : bridgeTutorialItems) {
        if (row[0] == 0) break;
        if (row[2] != TUTORIAL_ACTION_SPEAK) continue;
        // Each spoken line needs a resource of both types under the same number. Whatever was
        // found is released at once, so the loop does not hold on to all the lines.
        for (ResourceTypeCode type : {kResCDS, kResOGG}) {
            Resource* resource = resources->GetResource(type, row[3], Resource::kModeMemory);
            EXPECT_NE(resource, nullptr) << row[3];
            if (resource) resources->ReleaseResource(resource);
        }
    }
    // The one who speaks the lessons is the character sitting in North's seat, not a separate
    // figure.
    EXPECT_EQ(Room().GetTutorialCharacter(), m_shell->GetPlayerCharacter(NORTH));
    for (const char* key :
         {"SID_TUTORIAL_INTRODUCTION", "SID_TUTORIAL_TRICKS_AND_TRUMPS", "SID_TUTORIAL_BIDDING",
          "SID_TUTORIAL_PLAYING", "SID_TUTORIAL_SCORING", "SID_BRIDGE_TUTORIAL"})
        EXPECT_STRNE(GetString(key), "") << key;
}

}  // namespace bridgetutorial_tests
