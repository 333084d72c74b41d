// The computer player: its uniform pick and the remarks it chooses.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/Card/oldmaid/oldmaidtesttable.h"
#include "tests/support/apptestfixture.h"

namespace oldmaidai_tests {

using namespace oldmaid_test;

// Joins the sandbox, which supplies settings and assert counts, with the card table that holds the
// state, the room and the computer player.
class OldMaidAITest : public dravo_test::AppSandboxTest, public Table {};

// West takes from the seat before it, South, whose hand was never filled. West's own card does not
// matter: the call returns false and the room gets no pick.
TEST_F(OldMaidAITest, NothingToTakeFromAnEmptyHand) {
    SetTurn(OLDMAID_WEST, 5);
    SetHand(OLDMAID_WEST, "Cat1");
    EXPECT_FALSE(ai.StartTakeCard(CurrentView()));
    EXPECT_TRUE(room.m_picks.empty());
}

// Each of two cards is taken about half the time, wherever it lies and whatever was taken
// before: over 20,000 seeded picks each share stays within 2 points of 50% (about six standard
// deviations), and so does the share after each earlier outcome.
TEST_F(OldMaidAITest, APickFromTwoCardsIsAFairCoin) {
    SetTurn(OLDMAID_WEST, 5);
    const int picks = 20000;
    int firstSlot = 0, troll = 0, repeats = 0, afterFirst = 0, firstAfterFirst = 0;
    // No slot is -1, so the first pick counts neither as a repeat nor as following a pick of slot
    // 0.
    int last = -1;
    for (int n = 0; n < picks; n++) {
        // The troll changes place every other pick.
        SetHand(OLDMAID_SOUTH, n % 4 < 2 ? "Troll1 Cat1" : "Cat1 Troll1");
        // The room collects picks, so it is emptied first; the size check below then proves that
        // one call makes exactly one pick.
        room.m_picks.clear();
        ASSERT_TRUE(ai.StartTakeCard(CurrentView()));
        ASSERT_EQ(room.m_picks.size(), 1u);
        const auto [display, slot] = room.m_picks[0];
        ASSERT_EQ(display, slot);
        ASSERT_TRUE(slot == 0 || slot == 1);
        firstSlot += slot == 0;
        troll += state.GetCard(OLDMAID_SOUTH, slot) == OldMaidTroll();
        repeats += slot == last;
        if (last == 0) {
            afterFirst++;
            firstAfterFirst += slot == 0;
        }
        last = slot;
    }
    EXPECT_NEAR(firstSlot / double(picks), 0.5, 0.02);
    EXPECT_NEAR(troll / double(picks), 0.5, 0.02);
    // 20,000 picks have 19,999 neighbours to compare, hence the divisor of picks - 1.
    EXPECT_NEAR(repeats / double(picks - 1), 0.5, 0.02);
    // Only about half the picks follow a pick of slot 0, so chance varies more here. With some
    // 10,000 samples the standard deviation is about 0.005, and the limit of 0.03 is again about
    // six of them.
    EXPECT_NEAR(firstAfterFirst / double(afterFirst), 0.5, 0.03);
    // The computer never looks: the state is left alone.
    EXPECT_EQ(HandText(OLDMAID_SOUTH), "Cat1 Troll1");
}

// One row of the remark table: the position, the event and the request expected from it. In rows
// that stay silent, the speaker, situations, chance and importance are not compared.
struct LineCase {
    const char* name;
    int event;
    int seat;              // the seat concerned; also the current seat
    bool humans[4];        // which seats are human
    // This is the hand the current seat would take from, so its size decides the remarks about the
    // number of cards to take.
    const char* previous;  // the current seat's previous hand
    bool picked;
    bool says;
    int speaker;  // -2: any computer seat
    // A value of -1 in the general situation means there is no general remark to fall back on; the
    // rows that speak then have a chance of 0.
    int situation, general;
    float chance, importance;
    // How many times the assert with the text "false" must fire, which marks a hand size or event
    // that the chooser does not know.
    int asserts;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

// clang-format off
const LineCase kLineCases[] = {
    {"computer found a pair", 0, 1, {true, false, false, false}, "Cat1", false, true, 1, 4095, 1063, 0.5f, 0.5f, 0},
    {"human found a pair", 0, 0, {true, false, false, false}, "Cat1", false, true, -2, 4099, 1064, 0.5f, 0.5f, 0},
    {"computer out of cards", 1, 2, {true, false, false, false}, "Cat1", false, true, 2, 4093, 1060, 0.25f, 0.75f, 0},
    {"human out of cards", 1, 0, {true, false, false, false}, "Cat1", false, true, -2, 4097, 1061, 0.25f, 0.75f, 0},
    {"computer holds the troll", 3, 3, {true, false, false, false}, "Cat1", false, true, 3, 4094, 1046, 0.5f, 1.0f, 0},
    {"human holds the troll", 3, 0, {true, false, false, false}, "Cat1", false, true, -2, 4098, -1, 0.0f, 1.0f, 0},
    {"human with one card to take: the giver speaks", 2, 0, {true, false, false, false}, "Cat1", false, true, 3, 4100, -1, 0.0f, 0.5f, 0},
    {"computer with one card to take", 2, 1, {true, false, false, false}, "Cat1", false, true, 1, 4096, -1, 0.0f, 0.5f, 0},
    {"two cards to take", 2, 1, {true, false, false, false}, "Cat1 Dog1", false, false, 1, -1, -1, 0.0f, 0.5f, 0},
    {"three cards to take", 2, 0, {true, false, false, false}, "Cat1 Dog1 Cow1", false, false, 0, -1, -1, 0.0f, 0.5f, 0},
    {"already picked", 2, 1, {true, false, false, false}, "Cat1", true, false, 1, -1, -1, 0.0f, 0.5f, 0},
    {"four cards to take is reported", 2, 1, {true, false, false, false}, "Cat1 Dog1 Cow1 Pig1", false, false, 1, -1, -1, 0.0f, 0.5f, 1},
    {"a human giver does not speak", 2, 1, {true, true, false, false}, "Cat1", false, false, 0, 4100, -1, 0.0f, 0.5f, 0},
    {"no computer to respond", 0, 0, {true, true, true, true}, "Cat1", false, false, -1, -1, -1, 0.0f, 0.25f, 0},
    {"an unknown event", 7, 1, {true, false, false, false}, "Cat1", false, false, 1, -1, -1, 0.0f, 0.25f, 1},
};
// clang-format on

class OldMaidLineTest : public dravo_test::AppSandboxTest, public testing::WithParamInterface<LineCase> {};

TEST_P(OldMaidLineTest, FillsTheRequest) {
    const LineCase& c = GetParam();
    Table t;
    for (int seat = 0; seat < 4; seat++) t.room.m_human[seat] = c.humans[seat];
    t.SetTurn(c.seat, 5);
    // The seats form a ring, so the seat before 0 is 3. That is why seat 3 speaks when human seat
    // 0 has one card left to take from it.
    t.SetHand(OldMaidState::PreviousSeat(c.seat), c.previous);
    if (c.picked) t.state.SetPickedThisTurn();
    LineRequest request;
    EXPECT_EQ(t.ai.ChooseLine(t.View(c.seat), c.event, &request), c.says);
    EXPECT_EQ(CountAsserts("false"), c.asserts);
    // A refused request has no contents worth checking, so the case ends after its return value
    // and asserts.
    if (!c.says) return;
    if (c.speaker == -2) {
        // When a human causes the event, any computer seat may answer, and the choice can differ
        // between runs. Only the rule is checked: the speaker must not be human.
        EXPECT_FALSE(c.humans[request.m_nSpeaker]);
    } else {
        EXPECT_EQ(request.m_nSpeaker, c.speaker);
    }
    EXPECT_EQ(request.m_nSituation, c.situation);
    EXPECT_EQ(request.m_nGeneralSituation, c.general);
    EXPECT_FLOAT_EQ(request.m_dGeneralChance, c.chance);
    EXPECT_FLOAT_EQ(request.m_dImportance, c.importance);
}

INSTANTIATE_TEST_SUITE_P(Events, OldMaidLineTest, testing::ValuesIn(kLineCases));

TEST_F(OldMaidAITest, AHumansEventIsCommentedOnByTheComputersOnly) {
    room.m_human[OLDMAID_NORTH] = true;
    // The speaker is picked anew on each call, so a set over 200 calls shows who can be chosen. It
    // must hold both computer seats and neither South, who found the pair, nor North, made human
    // above.
    std::set<int> speakers;
    for (int n = 0; n < 200; n++) {
        LineRequest request;
        ASSERT_TRUE(ai.ChooseLine(View(OLDMAID_SOUTH), OLDMAID_REMARK_FOUNDPAIR, &request));
        speakers.insert(request.m_nSpeaker);
    }
    EXPECT_EQ(speakers, (std::set<int>{OLDMAID_WEST, OLDMAID_EAST}));
}

}  // namespace oldmaidai_tests
