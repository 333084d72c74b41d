// Decoration behaviours, the cuckoo clock, the space maker's depth and position rules and the
// catalogue book's page arithmetic.
#include <gtest/gtest.h>

#include "shell/decorations.h"
#include "shell/rewards.h"
#include "shell/rewardscatalogdisplay.h"
#include "shell/rewardsdialog.h"
#include "shell/shell.h"
#include "shell/spacemakerdialog.h"
#include "tests/support/apptestfixture.h"

namespace decorations_tests {

SpaceMakerItem Item(int id, int state = 0, int frame = 0) {
    SpaceMakerItem item;
    item.m_nItem = id;
    item.state = state;
    item.m_nFrame = frame;
    return item;
}

class DecorationsTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        m_shell = new Shell(800, 600);
    }
    void TearDown() override {
        delete m_shell;
        AppSandboxTest::TearDown();
    }
    Shell* m_shell = nullptr;
};

TEST_F(DecorationsTest, PressesOnLampsPlantsAndBobbleheads) {
    DecorationSounds sounds;
    SpaceMakerItem lava = Item(10071, 1);
    PressDecoration(lava, sounds);
    EXPECT_EQ(lava.state, 0);  // 89 - 1 = 88 goes out at once
    lava.state = 50;
    PressDecoration(lava, sounds);
    EXPECT_EQ(lava.state, 39);  // back into the lit loop

    SpaceMakerItem plant = Item(10081, 3);
    sounds = {};
    EXPECT_FALSE(PressDecoration(plant, sounds));
    EXPECT_EQ(plant.state, 3);
    EXPECT_EQ(sounds.play, std::vector<int>{2600323});
    SpaceMakerItem other = Item(10080, 4);
    EXPECT_FALSE(PressDecoration(other, sounds));
    EXPECT_EQ(other.state, 4);

    // A bobblehead ignores presses while it wobbles; each wobble lasts 160 frames.
    SpaceMakerItem bob = Item(10028);
    PressDecoration(bob, sounds);
    int frames = 0;
    while (bob.state == 1 && frames < 1000) {
        StepDecoration(bob, sounds);
        ++frames;
        if (frames == 50) {
            PressDecoration(bob, sounds);
            EXPECT_EQ(bob.m_nFrame, 50);
        }
    }
    EXPECT_EQ(frames, 160);
    EXPECT_EQ(DecorationCel(bob), 0);

    // The calendars step through cels 0 to 6, one press each.
    SpaceMakerItem calendar = Item(10036);
    for (int i = 1; i <= 7; ++i) {
        EXPECT_TRUE(PressDecoration(calendar, sounds));
        EXPECT_EQ(DecorationCel(calendar), i % 7);
    }
}

TEST_F(DecorationsTest, WindChimesFinishTheirCycleAfterAPress) {
    DecorationSounds sounds;
    SpaceMakerItem chimes = Item(10034);
    PressDecoration(chimes, sounds);  // starts
    for (int i = 0; i < 6 * 5; ++i) StepDecoration(chimes, sounds);
    EXPECT_EQ(chimes.state, 5);
    PressDecoration(chimes, sounds);  // stops at the end of this cycle
    int frames = 0;
    while ((chimes.state != 0 || chimes.m_nFrame != 0) && frames < 500) {
        StepDecoration(chimes, sounds);
        ++frames;
    }
    EXPECT_EQ(chimes.state, 0);
    EXPECT_EQ(frames, 6 * 14);
}

// Runs the clock from the given time until it rests; returns the calls it made.
int RunClock(int hour, int minute, int32_t& lastHour) {
    SpaceMakerItem clock = Item(kCuckooClockItem);
    int calls = 0;
    for (int frame = 0; frame < 2000; ++frame) {
        DecorationSounds sounds;
        StepCuckooClock(clock, hour, minute, &lastHour, sounds);
        for (int sound : sounds.play) calls += sound == 2600366;
        EXPECT_GE(clock.state, 0);
        EXPECT_LE(clock.state, 7);
    }
    EXPECT_EQ(clock.state, 0);
    return calls;
}

TEST_F(DecorationsTest, CuckooClockCallsTheHour) {
    int32_t lastHour = -1;
    EXPECT_EQ(RunClock(12, 0, lastHour), 12);
    EXPECT_EQ(lastHour, 12);
    EXPECT_EQ(RunClock(12, 0, lastHour), 0);  // once per hour
    lastHour = -1;
    EXPECT_EQ(RunClock(0, 0, lastHour), 12);
    lastHour = -1;
    EXPECT_EQ(RunClock(13, 0, lastHour), 1);
    lastHour = -1;
    EXPECT_EQ(RunClock(1, 30, lastHour), 0);
    // Without a clock object (the preview) it never starts.
    SpaceMakerItem clock = Item(kCuckooClockItem);
    DecorationSounds sounds;
    StepCuckooClock(clock, 12, 0, nullptr, sounds);
    EXPECT_EQ(clock.state, 0);

    const CuckooClockCels noon = GetCuckooClockCels(12, 45);
    EXPECT_EQ(noon.halfHourA, 150);
    EXPECT_EQ(noon.halfHourB, 153);
    EXPECT_EQ(noon.hourHand, 71);
    EXPECT_EQ(noon.minuteHand, 53);
}

TEST_F(DecorationsTest, DepthOrderIsCompactedAndStepsPassOneNeighbour) {
    // Two bobbleheads in front (kind 4), the clock and a lamp behind (kinds 2 and 3).
    SpaceMakerItem records[5] = {Item(10028), Item(10029), Item(kCuckooClockItem), Item(10064), Item(10033)};
    for (SpaceMakerItem& r : records) r.m_bPlaced = 1;
    records[0].m_nPriority = 300;
    records[1].m_nPriority = 301;
    records[2].m_nPriority = -1;
    records[3].m_nPriority = -1;
    records[4].m_nPriority = 250;
    RecomputePriorities(records, 5);
    EXPECT_EQ(records[4].m_nPriority, 200);
    EXPECT_EQ(records[0].m_nPriority, 201);
    EXPECT_EQ(records[1].m_nPriority, 202);
    EXPECT_EQ(records[3].m_nPriority, 99);  // kind 3 is the front of the back layer
    EXPECT_EQ(records[2].m_nPriority, 96);  // two values left free above the clock

    MoveForwardBack(records, 5, 1, -1);  // 10029 passes 10028
    EXPECT_EQ(records[1].m_nPriority, 201);
    EXPECT_EQ(records[0].m_nPriority, 202);
    MoveForwardBack(records, 5, 4, -1);  // already the back of the front layer
    EXPECT_EQ(records[4].m_nPriority, 200);
    EXPECT_TRUE(HasNeighbourInDirection(records, 5, 1, +1));
    EXPECT_FALSE(HasNeighbourInDirection(records, 5, 0, +1));
    SendToBack(records, 5, 0);
    EXPECT_LT(records[0].m_nPriority, records[1].m_nPriority);
}

TEST_F(DecorationsTest, NudgesStayInsideTheBoundsAndPresetsCycle) {
    SpaceMakerItem bob = Item(10028);
    int dx = 0, dy = 0;
    ClampNudge(bob, 0, -1, &dx, &dy);
    EXPECT_EQ(dy, 0);  // bobbleheads only move sideways
    bob.m_nX = 45;
    ClampNudge(bob, 1, 0, &dx, nullptr);
    EXPECT_EQ(dx, 0);
    NudgeItem(bob, -1, 0);
    EXPECT_EQ(bob.m_nX, 44);
    // From no preset to the first; from preset 4 back to preset 0.
    bob.m_nX = 0;
    NextPosition(bob);
    EXPECT_EQ(bob.m_nX, -40);
    bob.m_nX = 15;
    NextPosition(bob);
    EXPECT_EQ(bob.m_nX, -40);
    // String lights have no presets: nothing moves.
    SpaceMakerItem lights = Item(10056);
    NextPosition(lights);
    EXPECT_EQ(lights.m_nX, 0);
    EXPECT_EQ(lights.m_nY, 0);
}

TEST_F(DecorationsTest, CatalogueBookPages) {
    EXPECT_EQ(RewardsCatalogDisplay::GetLastCatalogPage(), 62);
    struct Case {
        int kind, pages, first;
    };
    const Case kinds[] = {{1, 6, 1}, {2, 2, 7}, {3, 2, 9}, {4, 36, 11}, {5, 10, 47}, {6, 6, 57}};
    for (const Case& c : kinds) {
        EXPECT_EQ(RewardsCatalogDisplay::GetPagesOfKind(c.kind), c.pages) << c.kind;
        EXPECT_EQ(RewardsCatalogDisplay::GetFirstPageOfKind(c.kind), c.first) << c.kind;
        EXPECT_EQ(RewardsCatalogDisplay::GetKindOfPage(c.first), c.kind) << c.kind;
    }
    struct Cell {
        int page, slot, id;
    };
    const Cell cells[] = {
        {1, 0, 10000},  {5, 3, 10019},  {5, 4, -10},  {7, 0, 10020},  {7, 3, 10023},
        {7, 4, -10},    {45, 0, 10164}, {45, 4, -10}, {57, 0, 10203}, {57, 7, 10210},
        {59, 0, 10211}, {61, 3, 10222}, {61, 4, -10}, {11, 7, 10035},
    };
    for (const Cell& c : cells) EXPECT_EQ(RewardsCatalogDisplay::GetItemAt(c.page, c.slot), c.id) << c.page;
    // Page 7 shows card-table items, whose header has no section link.
    EXPECT_EQ(m_shell->GetRewardItemType(RewardsCatalogDisplay::GetItemAt(7, 0)), 2);
    EXPECT_EQ(m_shell->GetRewardItemSubtype(RewardsCatalogDisplay::GetItemAt(7, 0)), 3);
}

TEST_F(DecorationsTest, CatalogueRecordsAndPlacements) {
    int count = 0;
    const CatalogRecord* table = m_shell->GetCatalog(count);
    ASSERT_EQ(count, kCatalogSize);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(table[i].nId, kFirstCatalogId + i);
        EXPECT_GT(table[i].nPrice, 0) << table[i].nId;
        EXPECT_NE(table[i].nPicture, 0) << table[i].nId;
        EXPECT_NE(table[i].szNameKey[0], 0) << table[i].nId;
    }
    EXPECT_EQ(m_shell->GetRewardPrice(10000), 65);
    EXPECT_EQ(m_shell->GetRewardPrice(10203), 30);
    EXPECT_EQ(m_shell->GetRewardItemValue(kCuckooClockItem), kCuckooClockPicture);
    const DecorationPlacement clock = GetItemPlacement(kCuckooClockItem);
    EXPECT_EQ(clock.nKind, 2);
    EXPECT_EQ(clock.anPresetX[0], -40);
    EXPECT_EQ(clock.nMaxY, 47);
    EXPECT_EQ(GetItemPlacement(10148).nKind, 5);
}

}  // namespace decorations_tests

namespace decorations_tests {

TEST(RewardsChecklistPages, EntriesFillPagesGameByGame) {
    // Short descriptions: 55 pixels and the 24-pixel gap each, five to a page.
    const std::vector<std::vector<int>> games = {std::vector<int>(11, 40), {}, std::vector<int>(7, 40)};
    const std::vector<RewardsChecklistPage> pages = BuildChecklistPages(games);
    struct Expected {
        int game, first, last, firstOfGame;
    };
    const Expected expected[] = {{0, 1, 5, 1}, {0, 6, 10, 0}, {0, 11, 11, 0}, {2, 1, 5, 1}, {2, 6, 7, 0}};
    ASSERT_EQ(pages.size(), std::size(expected));
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i].m_nGame, expected[i].game) << i;
        EXPECT_EQ(pages[i].m_nFirst, expected[i].first) << i;
        EXPECT_EQ(pages[i].m_nLast, expected[i].last) << i;
        EXPECT_EQ(pages[i].m_bFirstOfGame, expected[i].firstOfGame) << i;
    }
    // An entry 10 pixels too tall still ends its page; the next starts a new one.
    const std::vector<RewardsChecklistPage> tall = BuildChecklistPages({{320, 608, 10}});
    ASSERT_EQ(tall.size(), 2u);
    EXPECT_EQ(tall[0].m_nLast, 2);
    EXPECT_EQ(tall[1].m_nFirst, 3);
    EXPECT_EQ(tall[1].m_bFirstOfGame, 0);
}

// Tab labels measured at 5 pixels a character against 42: the name whole on one line or two, else
// short words left out first, then the last words; two games take a line each.
TEST(RewardsChecklistTabs, LabelsAreWholeWordsOnTwoLinesAtMost) {
    const auto width = [](const std::string& line) { return int(line.size()) * 5; };
    struct Case {
        const char* name;
        int lines;
        const char* label;
        bool whole;
    };
    const Case cases[] = {
        {"Hearts", 2, "Hearts", true},
        {"Crazy Eights", 2, "Crazy\nEights", true},
        {"Rummy 500", 2, "Rummy\n500", true},
        {"SpaceFlight", 2, "Space\nFlight", true},
        {"Cribbage (classic table)", 2, "Cribbage\nclassic", false},
        {"Spite and Malice", 2, "Spite\nMalice", false},
        {"Go Fish", 1, "Go Fish", true},
        {"Memory Match", 1, "Memory", false},
        {"Extraordinarily", 2, "Extraordinarily", false},
        {"", 2, "", true},
    };
    for (const Case& c : cases) {
        const ChecklistTabLabel label = MakeChecklistTabLabel(c.name, 42, width, c.lines);
        EXPECT_EQ(label.text, c.label) << c.name;
        EXPECT_EQ(label.whole, c.whole) << c.name;
    }
}

}  // namespace decorations_tests
