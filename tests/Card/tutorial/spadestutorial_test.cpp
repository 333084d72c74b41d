// The Spades tutorial: its table and script, the positions rebuilt for its steps, and the
// tutorial run in the Spades room from its menu entry with clicks: the refused moves and their
// messages, the jumps between topics, the scoring topic's standings, saving held off, the
// narrator's lines, and the whole tutorial played through to its end.
#include "Card/spades/spadestutorial.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Card/cardgamehost.h"
#include "Card/spades/spadesbiddisplay.h"
#include "Card/spades/spadescarddisplay.h"
#include "Card/spades/spadesdisplay.h"
#include "Card/spades/spadesgamedata.h"
#include "Card/spades/spadesplayerdisplay.h"
#include "Card/spades/spadesroom.h"
#include "Card/spades/spadesstandingsdialog.h"
#include "Card/spades/spadesstate.h"
#include "Card/spades/spadestable.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/resource.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/character/characterscript.h"
#include "shell/character/plaque.h"
#include "shell/roommenus.h"
#include "shell/shelldialogs.h"
#include "shell/tutorial.h"
#include "tests/Card/tutorial/cardgametest.h"
#include "tests/support/shell/cardtext.h"

namespace spadestutorial_tests {

using dravo_test::Headless;

// A host without a room or shell: it supplies the two things these tests need from one, a zeroed
// game data block and the answer that a tutorial is running, so positions can be built and checked
// on their own.
class TutorialHost : public CardGameHost {
public:
    // The buffer belongs to the host, so the host has to outlive any state built on it. The tests
    // declare it before their states, and two states on one host get the same block.
    uint8_t* GetGameData() override { return m_block; }
    bool IsTutorialRunning() override { return true; }

private:
    uint8_t m_block[SPADES_GAME_DATA_SIZE] = {};
};

CardCode CardOf(const char* text) {
    return dravo_test::CardFromText(text);
}

// Counts filled slots wherever they lie, so the result does not depend on the hand being packed to
// the front.
int HandSize(const SpadesState& state, int seat) {
    int count = 0;
    for (int i = 0; i < SPADES_HAND_SIZE; i++) count += state.GetHand(seat)[i] != EMPTY_CARD;
    return count;
}

// Serializes a position so that two can be compared byte for byte. The count of games started is
// zeroed in a copy, because it may differ between positions that are otherwise equal; the state
// itself is left alone.
std::vector<uint8_t> Bytes(const SpadesState& state) {
    SpadesStateBlock block = state.Live();
    block.m_nGamesStarted = 0;
    std::vector<uint8_t> bytes(SPADES_STATE_BLOCK_SIZE);
    EXPECT_TRUE(block.Write(bytes.data(), bytes.size()));
    return bytes;
}

// Checks the tutorial's data without running it: the rows, the topic boundaries, and that the
// tables of plays and sweeps agree with them.
TEST(SpadesTutorialTable, StepsRiseThroughFiveTopicsAndEverySouthPlayIsWaitedFor) {
    int rows = 0, previous = 0;
    std::set<int> lines;
    for (const auto& row : spadesTutorialTable) {
        // A zero in the first column ends the table.
        if (row[0] == 0) break;
        // Together these two checks let a step repeat over several rows or rise by one, but not
        // fall or skip. From 4, the next row may be 4 or 5.
        EXPECT_GE(row[1], previous);
        EXPECT_LE(row[1], previous + 1);
        // A set, so a line spoken by more than one row counts once.
        if (row[2] == TUTORIAL_ACTION_SPEAK) lines.insert(row[3]);
        previous = row[1];
        rows++;
    }
    EXPECT_EQ(rows, SPADES_TUTORIAL_ROWS);
    EXPECT_EQ(previous, 99);
    EXPECT_EQ(lines.size(), 38u);
    struct {
        int step, topic;
    } const topics[] = {{1, 1},  {2, 2},  {14, 2}, {15, 3}, {23, 3},
                        {24, 4}, {90, 4}, {91, 5}, {99, 5}, {100, 0}};
    // The cases sit on the edges of the topics, where an off-by-one would show: 14 is still topic
    // 2 and 15 already topic 3. Step 100 lies past the table and gives 0.
    for (const auto& c : topics) EXPECT_EQ(GetSpadesTutorialTopic(c.step), c.topic) << c.step;
    int plays = 0;
    for (const SpadesTutorialPlay* play = spadesTutorialPlayCardStates; play->step; play++) {
        plays++;
        if (play->seat != SPADES_SOUTH) continue;
        bool waited = false;
        // A South play must come right after a prepare row: row r prepares and row r + 1 carries
        // the play's step. Without that pair the tutorial would not stop for the player's click.
        // The bound keeps r + 1 inside the table.
        for (int r = 0; r + 1 < SPADES_TUTORIAL_ROWS; r++)
            waited |= spadesTutorialTable[r][2] == TUTORIAL_ACTION_PREPARE &&
                      spadesTutorialTable[r + 1][1] == play->step;
        EXPECT_TRUE(waited) << "step " << play->step;
    }
    // 60 plays are 15 tricks of four cards, which matches the 15 sweeps counted below.
    EXPECT_EQ(plays, 60);
    int sweeps = 0;
    for (const int32_t* sweep = spadesTutorialSweepSteps; *sweep; sweep++) sweeps++;
    EXPECT_EQ(sweeps, 15);
}

// Each step's position is the one before it with that step's scripted moves made by the rules,
// so jumping to a step shows what playing up to it would have left.
TEST(SpadesTutorialPosition, EveryStepOfTheHandFollowsLegallyFromTheOneBefore) {
    // Two states walk the hand side by side: one is moved forward by the rules, the other is
    // rebuilt from nothing at every step.
    TutorialHost host;
    SpadesState built(&host), played(&host);
    BuildSpadesTutorialPosition(played, 4, 24);
    EXPECT_EQ(played.GetLeader(), SPADES_EAST);
    EXPECT_EQ(played.GetDealer(), SPADES_NORTH);
    EXPECT_TRUE(played.IsBiddingOver());
    for (int step = 25; step <= 90; step++) {
        SCOPED_TRACE(step);
        // A step may have no play at all; then the callback does not run and only a sweep, if
        // there is one, changes the position.
        spadesTutorial.ForEachPlay(step, [&](const CardTutorialPlay& play) {
            const CardCode card = MakeCard(play.rank, play.suit);
            int reason = 0;
            // Legality alone is not enough: the script must also name the seat whose turn it is.
            EXPECT_EQ(played.GetNextPlayer(), play.seat);
            EXPECT_TRUE(played.IsLegalPlay(play.seat, card, &reason, true)) << "reason " << reason;
            played.PlayCard(play.seat, card);
        });
        if (spadesTutorial.IsSweepStep(step)) {
            // The order matters: the four cards are recorded while they are still on the table,
            // and then cleared. The trick number is moved on by hand here and reaches 14 after the
            // thirteenth trick.
            ASSERT_TRUE(played.IsTrickComplete());
            played.RecordTrick();
            played.ClearTrick();
            played.Live().m_nTrickNumber++;
        }
        BuildSpadesTutorialPosition(built, 4, step);
        // The seat to act is stored in the block and takes part in the comparison, so it is
        // brought up to date from the current player first.
        played.Live().m_nSeatToAct = played.GetCurrentPlayer();
        // An assertion rather than an expectation, since after one wrong step the later ones would
        // mostly repeat the same failure.
        ASSERT_EQ(Bytes(built), Bytes(played));
    }
    EXPECT_EQ(built.GetTrickNumber(), 14);
    // Step 60: seven tricks played and the eighth to come.
    BuildSpadesTutorialPosition(built, 4, 60);
    EXPECT_EQ(built.GetTrickNumber(), 8);
    for (int t = 1; t <= SPADES_NUM_TRICKS; t++)
        EXPECT_EQ(built.GetTrickSummary(t, nullptr) >= 0, t <= 7) << t;
    // Thirteen cards less seven tricks leave six in each hand.
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++) EXPECT_EQ(HandSize(built, seat), 6) << seat;
}

// One state is reused for all the topics, so this also shows that a build replaces whatever the
// previous one left, such as the hands that must be gone at step 15.
TEST(SpadesTutorialPosition, TheTricksTheBiddingAndTheScoringTopics) {
    TutorialHost host;
    SpadesState state(&host);
    // Tricks: South keeps one heart, the ten, and trumps the second trick with the five.
    BuildSpadesTutorialPosition(state, 2, 5);
    EXPECT_EQ(state.GetPlayerCardPlayed(SPADES_NORTH), CardOf("AH"));
    EXPECT_EQ(state.GetNextPlayer(), SPADES_SOUTH);
    EXPECT_EQ(CountCardsOfSuit(state.GetHand(SPADES_SOUTH), SPADES_HAND_SIZE, HEARTS), 1);
    BuildSpadesTutorialPosition(state, 2, 12);
    EXPECT_EQ(state.GetTrickNumber(), 2);
    EXPECT_TRUE(state.AreSpadesBroken(true));

    // Bidding: no hands before the deal, then North, East, South and West in turn.
    BuildSpadesTutorialPosition(state, 3, 15);
    EXPECT_EQ(HandSize(state, SPADES_SOUTH), 0);
    BuildSpadesTutorialPosition(state, 3, 16);
    EXPECT_EQ(HandSize(state, SPADES_SOUTH), 13);
    EXPECT_EQ(state.GetCurrentPlayer(), SPADES_NORTH);
    BuildSpadesTutorialPosition(state, 3, 18);
    EXPECT_EQ(state.GetBid(SPADES_NORTH), 3);
    // Zero is a bid of nil, while -1 further down means that the seat has not bid yet.
    EXPECT_EQ(state.GetBid(SPADES_EAST), 0);
    EXPECT_EQ(state.GetCurrentPlayer(), SPADES_SOUTH);
    // Double nil stays open to South until the hand is shown. Step 19 is after Show hand, so the
    // flag is gone though South still has no bid.
    EXPECT_TRUE(state.IsDoubleNil(SPADES_SOUTH));
    BuildSpadesTutorialPosition(state, 3, 19);
    EXPECT_FALSE(state.IsDoubleNil(SPADES_SOUTH));
    EXPECT_EQ(state.GetBid(SPADES_SOUTH), -1);
    BuildSpadesTutorialPosition(state, 3, 21);
    EXPECT_EQ(state.GetBid(SPADES_SOUTH), 5);
    EXPECT_EQ(state.GetBid(SPADES_WEST), 4);
    EXPECT_TRUE(state.IsBiddingOver());

    // Scoring: North-South bid 8 and made 11; West-East bid 4 beside East's nil, made.
    BuildSpadesTutorialPosition(state, 5, 91);
    EXPECT_EQ(state.GetTrickNumber(), 14);
    // The team bid is North's 3 and South's 5.
    EXPECT_EQ(state.GetTeamBid(SPADES_SOUTH), 8);
    EXPECT_EQ(state.GetTeamBid(SPADES_WEST), 4);
    EXPECT_EQ(state.GetBid(SPADES_EAST), 0);
    EXPECT_EQ(state.GetTeamTricks(SPADES_NORTH), 11);
    EXPECT_EQ(state.GetTricksWon(SPADES_EAST), 0);
    // A bid of 8 with 11 tricks gives 80 points and 3 for the extra tricks.
    EXPECT_EQ(state.GetTeamScore(SPADES_SOUTH, nullptr), 83);
    // West took the remaining 2 tricks against a bid of 4, which costs 40; East's nil brings 100,
    // so the team has 60.
    EXPECT_EQ(state.GetTeamScore(SPADES_WEST, nullptr), 60);
}

// Runs the tutorial in the real room, entered through its menu command, with a signed-in profile
// whose options differ from the tutorial's own.
class SpadesTutorialRoomTest : public dravo_test::CardGameTest {
protected:
    void SetUp() override {
        CardGameTest::SetUp();
        // A skip in the base class returns from its own SetUp only, so it has to be checked before
        // the shell is used.
        if (IsSkipped()) return;
        Player* human = SignIn("Sam", "user0.log");
        // Options a tutorial must not read.
        SpadesGameData data;
        // The block is read first and written back whole, so options not set here keep their
        // values.
        data.Read(human->GetGameData(SPADES_GAME_NUMBER), SPADES_GAME_DATA_SIZE);
        data.m_nWinningScore = 1000;
        data.m_nLosingScore = -100;
        data.m_bFinishEarly = 1;
        data.Write(human->GetGameData(SPADES_GAME_NUMBER), SPADES_GAME_DATA_SIZE);
        // The tutorial's menu entry, as the main menu's Tutorials menu gives it.
        m_shell->GetCurrentRoom()->DoMenuCommand(3104001, MENU_TUTORIALS);
        // The room opens over several steps. The table is tested first because Room() dereferences
        // it.
        ASSERT_TRUE(RunUntil([] { return FindOpenSpadesTable() && Room().GetTutorial(); }));
        m_tutorial = Room().GetTutorial();
    }
    // These three look the table up on each call and need it to be open; they do not check for
    // null.
    static SpadesRoom& Room() { return FindOpenSpadesTable()->GetRoom(); }
    static SpadesState& State() { return FindOpenSpadesTable()->GetState(); }
    static SpadesDisplay& Display() { return FindOpenSpadesTable()->GetDisplay(); }
    // True once no script is running and no character is talking, which is when the tests make
    // their clicks.
    bool Quiet() { return !Room().HasActiveScript() && !m_shell->IsAnyCharacterTalking(); }
    // Goes to the topic and waits until it expects South's move for the step.
    void WaitForExpected(int topic, int step) {
        // Topics count from 1 in these tests and in the position builder, but from 0 in GoToTopic.
        // A failed assertion in this helper leaves the helper, not the test that called it.
        m_tutorial->GoToTopic(topic - 1);
        ASSERT_TRUE(RunUntil([&] { return Display().GetTutorialExpectedStep() == step && Quiet(); }, 60000));
    }
    void ClickSouth(CardCode card) {
        // The card is looked up at the moment of the click, so its position is the current one. It
        // must still be in South's hand.
        SpadesCardDisplay* display = Display().GetPlayer(SPADES_SOUTH)->FindHandCard(card);
        ASSERT_NE(display, nullptr) << card;
        Click(display->GetX() + 5, display->GetY() + 40, true);
    }
    size_t Boxes() { return Headless().m_boxes.GetShown().size(); }
    // Needs at least one box to have been shown, as back() on an empty list is undefined.
    std::string LastBox() { return Headless().m_boxes.GetShown().back().text; }
    // Where the pointer's tip lies.
    bool PointsAt(int i, int x, int y) {
        // The tip is 50 right of and 42 below the prop's top left corner, so a prop at (542, 92)
        // points at (592, 134). A hidden pointer points at nothing.
        kivProp* pointer = m_tutorial->GetPointerProp(i);
        return pointer->IsVisible() && pointer->GetX() + 50 == x && pointer->GetY() + 42 == y;
    }

    Tutorial* m_tutorial = nullptr;
};

TEST_F(SpadesTutorialRoomTest, TheBiddingStepsTakeOnlyShowHandAndThenABidOfFive) {
    EXPECT_FALSE(Room().SupportsSaving());
    WaitForExpected(3, SPADES_TUTORIAL_SHOWHAND_STEP);
    SpadesBidDisplay* bid = Display().GetBidDisplay();
    ASSERT_TRUE(bid->IsShown());
    const size_t before = Boxes();
    ClickButton(bid->GetNilButton());
    ASSERT_EQ(Boxes(), before + 1);
    EXPECT_EQ(LastBox(), GetString("SID_SPADES_TUTORIAL_MUST_CLICK_SHOW_HAND"));
    EXPECT_EQ(Headless().m_boxes.GetShown().back().caption, GetString("SID_TUTORIAL_TUTORIAL"));
    EXPECT_EQ(State().GetBid(SPADES_SOUTH), -1);

    ClickButton(bid->GetShowHandButton());
    // The next step expects its bid only after the narration, so the wait covers both the new step
    // and silence.
    ASSERT_TRUE(RunUntil(
        [&] { return Display().GetTutorialExpectedStep() == SPADES_TUTORIAL_BID_STEP && Quiet(); }, 60000));
    EXPECT_FALSE(State().IsDoubleNil(SPADES_SOUTH));
    EXPECT_TRUE(Display().GetPlayer(SPADES_SOUTH)->IsHandFaceUp());
    for (int wrong : {4, 13}) {
        ClickButton(bid->GetNumberButton(wrong));
        EXPECT_EQ(LastBox(), GetString("SID_SPADES_TUTORIAL_MUST_BID_5")) << wrong;
    }
    ClickButton(bid->GetNilButton());
    EXPECT_EQ(LastBox(), GetString("SID_SPADES_TUTORIAL_MUST_BID_5"));
    // One refusal at Show hand and three here: the bids of 4 and 13, and nil.
    EXPECT_EQ(Boxes(), before + 4);
    EXPECT_EQ(State().GetBid(SPADES_SOUTH), -1);
    ClickButton(bid->GetNumberButton(5));
    EXPECT_EQ(State().GetBid(SPADES_SOUTH), 5);
    // West bids next, and the plaques of the partnerships are pointed at.
    ASSERT_TRUE(RunUntil(
        [&] { return m_tutorial->GetCurrentParam() == 21 && m_tutorial->GetPointerProp(0)->IsVisible(); },
        60000));
    EXPECT_EQ(State().GetBid(SPADES_WEST), 4);
    EXPECT_EQ(Boxes(), before + 4);
    for (int i = 0; i < 2; i++) {
        // Pointer 0 belongs to North's plaque and pointer 1 to South's, each touching the middle
        // of the top edge.
        Plaque* plaque = m_shell->GetPlayerCharacter(i == 0 ? SPADES_NORTH : SPADES_SOUTH)->GetPlaque();
        EXPECT_TRUE(PointsAt(i, plaque->GetX() + plaque->GetWidth() / 2, plaque->GetY())) << i;
    }
}

TEST_F(SpadesTutorialRoomTest, AtTheFirstPlayAnyOtherCardNamesTheTenOfHearts) {
    WaitForExpected(2, 6);
    SpadesCardDisplay* ten = Display().GetPlayer(SPADES_SOUTH)->FindHandCard(CardOf("10H"));
    ASSERT_NE(ten, nullptr);
    EXPECT_TRUE(PointsAt(0, ten->GetX() + 10, ten->GetY() + 12));
    // The other hands lie face up in this topic.
    EXPECT_NE(Display().GetPlayer(SPADES_WEST)->GetHandCard(0)->m_nCard, FACE_DOWN_CARD);
    const std::string expected =
        FormatText(GetString("SID_CARD_TUTORIAL_MUST_PLAY_CARD_FORMAT"), {GetCardName(10, HEARTS, false)});
    const size_t before = Boxes();
    // None of these is a heart, though North led one and South can follow. The tutorial's message
    // still comes up instead of a refusal by the rules.
    for (const char* other : {"AS", "QD", "3C"}) {
        ClickSouth(CardOf(other));
        EXPECT_EQ(LastBox(), expected) << other;
    }
    EXPECT_EQ(Boxes(), before + 3);
    EXPECT_EQ(State().GetPlayerCardPlayed(SPADES_SOUTH), EMPTY_CARD);
    ClickSouth(CardOf("10H"));
    // West plays after South, so West's nine shows that the lesson went on by itself from the
    // accepted card.
    ASSERT_TRUE(RunUntil([] { return State().GetPlayerCardPlayed(SPADES_WEST) == CardOf("9H"); }, 60000));
    EXPECT_EQ(State().GetPlayerCardPlayed(SPADES_SOUTH), CardOf("10H"));
    EXPECT_EQ(Boxes(), before + 3);
}

TEST_F(SpadesTutorialRoomTest, JumpsRebuildTheTableAndTheScoringTopicShowsTheTutorialHand) {
    m_tutorial->GoToTopic(3);
    // The same position as in the rebuild test above, now checked through the room and its
    // display.
    Room().SetUpTutorialItem(4, 60);
    EXPECT_EQ(State().GetTrickNumber(), 8);
    int tricks = 0;
    for (int t = 1; t <= SPADES_NUM_TRICKS; t++) tricks += State().GetTrickSummary(t, nullptr) >= 0;
    EXPECT_EQ(tricks, 7);
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++)
        EXPECT_FALSE(Display().GetPlayer(seat)->GetPlayedCard()->IsVisible()) << seat;
    // No claim, whatever the profile holds, nor the review of the last trick.
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++) EXPECT_FALSE(State().CanClaimTricks(seat)) << seat;
    EXPECT_FALSE(Display().GetReviewTrickButton()->IsVisible());
    // The tutorial's limits, not the 1000 and -100 that SetUp wrote to the profile.
    EXPECT_EQ(State().GetWinningScore(), 500);
    EXPECT_EQ(State().GetLosingScore(), -300);

    m_tutorial->GoToTopic(4);
    SpadesStandingsDialog* standings = Display().GetStandings();
    ASSERT_TRUE(standings->IsShown());
    EXPECT_TRUE(standings->HasTutorialMark());
    EXPECT_FALSE(standings->GetOkButton()->IsVisible());
    EXPECT_FALSE(standings->GetReviewButton()->IsVisible());
    EXPECT_EQ(State().GetTeamBid(SPADES_SOUTH), 8);
    EXPECT_EQ(State().GetTeamBid(SPADES_EAST), 4);
    EXPECT_EQ(State().GetBid(SPADES_EAST), 0);
    EXPECT_TRUE(PointsAt(0, 592, 134));

    // Leaving it: a normal game with its Getting Started, saving allowed again.
    m_tutorial->Quit();
    EXPECT_FALSE(Room().IsTutorialRunning());
    EXPECT_FALSE(standings->HasTutorialMark());
    EXPECT_TRUE(Room().SupportsSaving());
    EXPECT_TRUE(IsShellDialogOpen(SHELL_DIALOG_GETTING_STARTED));
    // The profile's own limit is back in force, so the tutorial's 500 did not overwrite it.
    EXPECT_EQ(State().GetWinningScore(), 1000);
}

TEST_F(SpadesTutorialRoomTest, TheNarratorSpeaksEveryLineOfTheTable) {
    ResourceManager* resources = m_app.m_poResourceManager;
    for (const auto& row : spadesTutorialTable) {
        if (row[0] == 0) break;
        if (row[2] != TUTORIAL_ACTION_SPEAK) continue;
        // Each spoken row needs a resource of both types under the same number.
        for (ResourceTypeCode type : {kResCDS, kResOGG}) {
            Resource* resource = resources->GetResource(type, row[3], Resource::kModeMemory);
            EXPECT_NE(resource, nullptr) << row[3];
            if (resource) resources->ReleaseResource(resource);
        }
    }
    Character* narrator = Room().GetTutorialCharacter();
    ASSERT_NE(narrator, nullptr);
    EXPECT_EQ(narrator, m_shell->GetPlayerCharacter(SPADES_NORTH));
    std::vector<int> spoken;
    for (int frame = 0; frame < 60000 && !m_tutorial->IsFlashing(TUTORIAL_NEXT); frame++) {
        CharacterScript* script = narrator->GetScript();
        ASSERT_NE(script, nullptr);
        const int line = script->m_nLineNumber;
        // A line lasts many frames, so it is noted only when it differs from the last one noted.
        // Being about to talk counts too, which catches a line before its sound starts.
        if ((narrator->IsTalking() || narrator->IsAboutToTalk()) && (spoken.empty() || spoken.back() != line))
            spoken.push_back(line);
        Step();
    }
    EXPECT_EQ(spoken, (std::vector<int>{SPADES_TUTORIAL_LINE_BASE, SPADES_TUTORIAL_LINE_BASE + 2}));
}

// The whole tutorial from its menu entry: Next where a topic stops, and the expected move,
// pointed at, wherever a step waits for South.
TEST_F(SpadesTutorialRoomTest, TheWholeTutorialRunsToItsLastStep) {
    int moves = 0;
    for (int frame = 0; frame < 400000 && m_tutorial->GetCurrentParam() != 99; frame++) {
        // A flashing Next is not enough: it is pressed only in silence and when no move is
        // awaited, so no step that needs South is jumped over.
        if (m_tutorial->IsFlashing(TUTORIAL_NEXT) && Quiet() && Display().GetTutorialExpectedStep() == 0) {
            m_tutorial->Next();
            continue;
        }
        const int step = Display().GetTutorialExpectedStep();
        if (step == 0 || !Quiet()) {
            Step();
            continue;
        }
        SCOPED_TRACE(step);
        moves++;
        SpadesBidDisplay* bid = Display().GetBidDisplay();
        if (step == SPADES_TUTORIAL_SHOWHAND_STEP) {
            ClickButton(bid->GetShowHandButton());
        } else if (step == SPADES_TUTORIAL_BID_STEP) {
            ClickButton(bid->GetNumberButton(SPADES_TUTORIAL_SOUTH_BID));
        } else {
            // Any other awaited step is a card, taken from the same script that the tutorial
            // follows.
            const SpadesTutorialPlay* play = spadesTutorial.FindPlay(step);
            ASSERT_NE(play, nullptr);
            const CardCode card = MakeCard(play->rank, play->suit);
            SpadesCardDisplay* display = Display().GetPlayer(SPADES_SOUTH)->FindHandCard(card);
            ASSERT_NE(display, nullptr);
            EXPECT_TRUE(PointsAt(0, display->GetX() + 10, display->GetY() + 12));
            ClickSouth(card);
        }
        // Waits for the step to change, or the next pass would make the same move again and count
        // it twice.
        ASSERT_TRUE(RunUntil([&] { return Display().GetTutorialExpectedStep() != step; }, 60000));
    }
    // Tells a finished tutorial from a loop that ran out of frames.
    ASSERT_EQ(m_tutorial->GetCurrentParam(), 99);
    // South's 15 plays, Show hand and the bid.
    EXPECT_EQ(moves, 17);
    EXPECT_EQ(State().GetTrickNumber(), 14);
    EXPECT_TRUE(Display().GetStandings()->IsShown());
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

}  // namespace spadestutorial_tests
