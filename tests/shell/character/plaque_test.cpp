// A seat's name plaque under its figure: the tags' places and tips, the active seat's flash on
// a fake clock, the large decoration plaque's offset, the open-seat name, and the revenge and
// comment buttons.
#include "shell/character/plaque.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivrect.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/resman.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/character/characterscript.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/shell.h"
#include "tests/support/apptestfixture.h"
#include "tests/support/framestep.h"
#include "tests/support/shell/stubgame.h"

namespace plaque_tests {

using dravo_test::Headless;

// The tag most tests add. Its number is also the key: RemoveTag finds the tag by it, and a second
// AddTag with it is refused while the first is there.
constexpr int kTag = 3100011;

// A table with fixed seats: 0 at the bottom, 1 on the left, 2 at the top and 3 on the right. The
// tests call seats 0, 1 and 3 south, west and east.
class PlaqueRoom : public Room {
public:
    int GetSeatX(int seat) override { return seat == 1 ? 20 : seat == 3 ? 672 : 346; }
    int GetSeatY(int seat) override { return seat == 0 ? 470 : seat == 2 ? 20 : 250; }
    Character* GetActiveCharacter() override { return m_pActive; }
    // Set by a test to choose whose plaque flashes. It is null until then, so no seat is active.
    // The room only borrows the figure.
    Character* m_pActive = nullptr;
};

class PlaqueGame : public dravo_test::StubGame {
public:
    PlaqueGame() : StubGame("Plaques") {
        MakeRooms<PlaqueRoom>();
        m_limits = {4, 4, 4, 0, 4, 0, 4};
    }
};

// Turns on both the revenge and the comment buttons, so that the talking faces setting alone
// decides which of them a computer seat gets.
class PlaqueShell : public dravo_test::StubShell<PlaqueGame> {
public:
    void CreateSoundManager() override {}
    int GetNumAICharacters() override { return 4; }
    int GetAICharacterId(int n) override { return n >= 0 && n < 4 ? HOLLIS : -1; }
    bool HasTalkingFaces() override { return m_bTalkingFaces; }
    bool HasRevengeButtons() override { return true; }
    bool HasCommentButtons() override { return true; }
    // The flash interval in milliseconds that the flip test measures on the fake clock.
    int GetPlaqueAnimationDelay() override { return 500; }

    // Change this before calling Seat, as the revenge button test does, so that the figure is
    // created under the new setting.
    bool m_bTalkingFaces = true;
};

class PlaqueTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        Headless().m_display.Reset();
        g_bWindowHasBeenActive = true;
        // The fake clock gets a fixed start before the shell is created, so every test begins at
        // the same time.
        Headless().m_clock.SetMilliseconds(1000);
        m_shell = new PlaqueShell;
        m_shell->Init();
#ifdef DRAVO_ASSETS_BUILT
        AddArchiveDirectory(DRAVO_PROGRAM_DIR);
        AddArchiveName("l8n-en.pod");
        AddArchiveName("Dravo Card Games.pod");
        m_app.m_poResourceManager->ScanArchives();
        m_shell->LoadStringSets();
#endif
        Step();
        m_shell->GoToRoom(0, false);
        Step();
        // A fatal failure here makes gtest skip the test body, so the tests can use Table()
        // without checking it for null. TearDown still runs.
        ASSERT_NE(Table(), nullptr);
    }
    // The shell goes first, while the sandbox it was created in still stands. The archive lists,
    // the display and the window flag are global, so they are reset here to keep one test from
    // affecting the next.
    void TearDown() override {
        delete m_shell;
        ClearArchiveDirectories();
        ClearArchiveNames();
        Headless().m_display.Reset();
        g_bWindowHasBeenActive = false;
        AppSandboxTest::TearDown();
    }
    // Moves the clock before each Doit, so the shell sees the new time in that same frame. The
    // default of 17 ms is just over a sixtieth of a second.
    void Step(int frames = 1, int ms = 17) {
        for (int i = 0; i < frames; ++i) {
            Headless().m_clock.Advance(ms);
            m_shell->Doit();
        }
    }
    PlaqueRoom* Table() {
        // The cast is unchecked. It holds because PlaqueGame makes its rooms as PlaqueRoom; a null
        // current room stays null.
        return static_cast<PlaqueRoom*>(m_shell->GetCurrentRoom());
    }
    // A seat with a figure: a computer character, or a human (computer false) named `name`.
    Character* Seat(int slot, bool computer, const char* name = "Sam") {
        Player* player = m_shell->GetPlayer(slot);
        // Any figure already in the slot is deleted, so a Character pointer from an earlier Seat
        // call for the same slot must not be used again.
        player->DeleteCharacter();
        player->Initialize(slot, computer ? PLAYER_COMPUTER : PLAYER_HUMAN);
        std::snprintf(player->GetGameSettings()->m_szName, 52, "%s", name);
        player->CreateCharacter(computer ? HOLLIS : -1, nullptr, true, true, true);
        // A human's name is written again after CreateCharacter, so Show runs with the name the
        // test asked for whatever the creation left there. An empty name stays empty, which the
        // open-seat test needs.
        if (!computer) std::snprintf(player->GetGameSettings()->m_szName, 52, "%s", name);
        // The second argument picks the plaque's picture. With 0 a new figure shows the normal
        // one, 2300620.
        player->m_pCharacter->Show(false, 0);
        return player->m_pCharacter;
    }

    PlaqueShell* m_shell = nullptr;
};

// Tags stand 18 pixels apart, centred on column 31: two tags start at 31 - 9 = 22 and the next is
// at 40. A tip is 20 pixels high for each started line, counted as length / 23 + 1 in whole
// numbers, so 22 characters give 20, 23 give 40 and 69 give 80.
TEST(PlaqueTables, TagColumnsAndTipHeights) {
    // clang-format off
    const struct { int present; int columns[3]; } columns[] = {
        {1, {31}}, {2, {22, 40}}, {3, {13, 31, 49}},
    };
    const struct { int length; int height; } tips[] = {
        {0, 20}, {22, 20}, {23, 40}, {45, 40}, {46, 60}, {69, 80},
    };
    // clang-format on
    for (const auto& c : columns)
        for (int n = 0; n < c.present; ++n)
            EXPECT_EQ(GetPlaqueTagColumn(c.present, n), c.columns[n]) << c.present << " tags, tag " << n;
    for (const auto& t : tips) EXPECT_EQ(GetPlaqueTipHeight(t.length), t.height) << t.length << " characters";
}

TEST_F(PlaqueTest, TagsLineUpBelowThePlaqueAndKeepTheirPlacesWhenOneGoes) {
    Plaque* plaque = Seat(0, true)->GetPlaque();
    ASSERT_NE(plaque, nullptr);
    // Checks each tag present and returns their x offsets from the plaque in slot order. Free
    // slots are skipped, so a gap shows only as a shorter list.
    auto offsets = [&] {
        std::vector<int> xs;
        for (int slot = 0; slot < kPlaqueTagSlots; ++slot)
            if (PlaqueTag* tag = plaque->GetTag(slot)) {
                EXPECT_EQ(tag->GetY(), plaque->GetY() + 50);
                EXPECT_TRUE(tag->IsVisible());
                xs.push_back(tag->GetX() - plaque->GetX());
            }
        return xs;
    };
    // AddTag returns the slot it used, or -1 when the tag is already there or all three slots are
    // taken.
    EXPECT_EQ(plaque->AddTag(kTag, 0, nullptr), 0);
    EXPECT_EQ(offsets(), (std::vector<int>{31}));
    EXPECT_EQ(plaque->AddTag(kTag, 0, nullptr), -1) << "the turn tag is shown once";
    EXPECT_EQ(plaque->AddTag(3100012, 0, nullptr), 1);
    EXPECT_EQ(offsets(), (std::vector<int>{22, 40}));
    EXPECT_EQ(plaque->AddTag(3100013, 0, nullptr), 2);
    EXPECT_EQ(offsets(), (std::vector<int>{13, 31, 49}));
    EXPECT_EQ(plaque->AddTag(3100014, 0, nullptr), -1) << "a fourth tag has no slot";

    // Removal does not lay the row out again: two tags placed afresh would stand at 22 and 40, but
    // these keep 31 and 49. The next AddTag fills slot 0 and places all three.
    plaque->RemoveTag(kTag);
    EXPECT_EQ(plaque->GetTag(0), nullptr);
    EXPECT_EQ(offsets(), (std::vector<int>{31, 49})) << "the others stay where they were";
    EXPECT_EQ(plaque->AddTag(kTag, 0, nullptr), 0) << "the free slot is taken first";
    EXPECT_EQ(offsets(), (std::vector<int>{13, 31, 49}));

    // Hiding the plaque leaves its tags.
    plaque->Hide();
    // Tags are not hidden along with their plaque; they stay until they are removed.
    EXPECT_TRUE(plaque->GetTag(1)->IsVisible());
    plaque->RemoveAllTags();
    EXPECT_EQ(plaque->GetTag(1), nullptr);
}

TEST_F(PlaqueTest, ATipGrowsWithItsTextAndEndsLevelWithTheFigure) {
    Character* west = Seat(1, true);
    Character* east = Seat(3, true);
    const struct {
        Character* figure;
        int length;
        int height;
    } cases[] = {{west, 22, 20}, {west, 23, 40}, {east, 46, 60}};
    for (const auto& c : cases) {
        Plaque* plaque = c.figure->GetPlaque();
        // West is used twice, and without this the second AddTag of the same tag would return -1.
        plaque->RemoveAllTags();
        const std::string text(static_cast<size_t>(c.length), 'x');
        ASSERT_EQ(plaque->AddTag(kTag, 0, text.c_str()), 0);
        PlaqueTag* tag = plaque->GetTag(0);
        tag->ShowTip();
        kivRect* box = tag->GetTipBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetHeight(), c.height) << c.length;
        EXPECT_EQ(box->GetWidth(), 125);
        // The bottom edge is fixed 95 pixels below the figure's top, so a longer text makes the
        // box grow upwards: a height of 60 puts its top at 35.
        EXPECT_EQ(box->GetY() + box->GetHeight(), c.figure->GetY() + 95);
        // The tip opens towards the table's middle. For a figure on the right the box starts 135
        // pixels to its left and is 125 wide, which leaves a gap of 10.
        const int x = c.figure->IsOnLeftSide() ? c.figure->GetX() + 95 : c.figure->GetX() - 135;
        EXPECT_EQ(box->GetX(), x) << c.length;
        EXPECT_EQ(tag->GetTipText()->GetX(), box->GetX() + 3);
        EXPECT_TRUE(tag->GetTipText()->IsVisible());
        // Hiding the tag must take its open tip along, or the box would be left on the screen
        // alone.
        tag->Hide();
        EXPECT_FALSE(box->IsVisible());
    }
    // A tag without a text has no tip.
    Plaque* plaque = west->GetPlaque();
    plaque->RemoveAllTags();
    plaque->AddTag(kTag, 0, nullptr);
    EXPECT_EQ(plaque->GetTag(0)->GetTipBox(), nullptr);
}

TEST_F(PlaqueTest, TheActiveSeatsPlaqueFlipsEvery500Milliseconds) {
    Character* south = Seat(0, false);
    Character* west = Seat(1, true);
    Plaque* plaque = west->GetPlaque();
    ASSERT_EQ(plaque->GetView(), 2300620);
    Table()->m_pActive = west;
    // The first step flips at once; then every 500 ms of the clock, however long each frame takes.
    std::vector<int> views;
    std::vector<uint64_t> flips;
    const uint64_t start = Headless().m_clock.Milliseconds();
    // Ends after four changes of picture. The limit of 200 steps lets a plaque that never flips
    // fail the test instead of looping forever.
    for (int step = 0; step < 200 && flips.size() < 4; ++step) {
        dravo_test::RunToNextStep(m_shell);
        // The first pass is recorded whatever the picture is, so the expected list starting with
        // 2300621 is what proves that the first step flips at once.
        if (views.empty() || plaque->GetView() != views.back()) {
            views.push_back(plaque->GetView());
            flips.push_back(Headless().m_clock.Milliseconds() - start);
        }
        // A slow frame: its drawing takes 125 ms.
        Headless().m_clock.Advance(125);
    }
    EXPECT_EQ(views, (std::vector<int>{2300621, 2300620, 2300621, 2300620}));
    ASSERT_EQ(flips.size(), 4u);
    EXPECT_LT(flips[0], 20u);
    for (size_t i = 1; i < flips.size(); ++i) {
        EXPECT_GE(flips[i] - flips[i - 1], 500u) << i;
        // A flip may come late by less than one 17 ms frame. Timing that counted frames would miss
        // this window, since each pass here also spends 125 ms on drawing.
        EXPECT_LT(flips[i] - flips[i - 1], 517u) << i;
    }
    EXPECT_EQ(south->GetPlaque()->GetView(), 2300620) << "only the active seat flashes";
    // The turn passes: at the next step the plaque shows its normal picture again.
    Table()->m_pActive = south;
    // One step does both halves of the change: the old seat goes back to its normal picture and
    // the new one flips at once, without waiting 500 ms.
    dravo_test::RunToNextStep(m_shell);
    EXPECT_EQ(plaque->GetView(), 2300620);
    EXPECT_FALSE(plaque->IsHighlighted());
    EXPECT_EQ(south->GetPlaque()->GetView(), 2300621);
}

TEST_F(PlaqueTest, TheLargeDecorationPlaqueSitsUpAndLeftWhileItsContentsStayPut) {
    Character* figure = Seat(0, false);
    Plaque* plaque = figure->GetPlaque();
    plaque->AddTag(kTag, 0, nullptr);
    // Updates the plaque once before the positions are read, so that the values kept below are
    // those of a plaque already laid out.
    plaque->Update(0);
    const int x = plaque->GetX(), y = plaque->GetY();
    const int nameX = plaque->GetNameText()->GetX(), nameY = plaque->GetNameText()->GetY();
    const int numberY = plaque->GetNumberText()->GetY();
    const int tagX = plaque->GetTag(0)->GetX();
    const int buttonX = figure->GetCommentButton(true)->GetX();
    EXPECT_EQ(x, figure->GetX() - 2);
    EXPECT_EQ(y, figure->GetY() + figure->GetPlaqueOffset());

    // Showing the figure again with another picture changes the existing plaque, so the pointers
    // and positions taken above still serve for comparison.
    figure->Show(false, kLargePlaquePicture);
    EXPECT_EQ(plaque->GetView(), kLargePlaquePicture);
    // Only the picture moves, by -31 and -40. Whatever is placed relative to the plaque must make
    // up for that shift, or the texts, tags and buttons would jump with it.
    EXPECT_EQ(plaque->GetX(), x - 31);
    EXPECT_EQ(plaque->GetY(), y - 40);
    EXPECT_EQ(plaque->GetNameText()->GetX(), nameX);
    EXPECT_EQ(plaque->GetNameText()->GetY(), nameY);
    EXPECT_EQ(plaque->GetNumberText()->GetY(), numberY);
    EXPECT_EQ(plaque->GetTag(0)->GetX(), tagX);
    EXPECT_EQ(figure->GetCommentButton(true)->GetX(), buttonX);
    // With the large picture showing, 0 gives that picture's offset, while the normal picture's
    // own number gives none.
    EXPECT_EQ(plaque->GetPictureOffset(0).dx, -31);
    EXPECT_EQ(plaque->GetPictureOffset(2300620).dy, 0);
}

TEST_F(PlaqueTest, ThePlaqueReadsThePlayersNameOrTheOpenSeatText) {
    Character* named = Seat(0, false, "Sam");
    EXPECT_STREQ(named->GetPlaque()->GetNameText()->GetText(), "Sam");
    EXPECT_TRUE(named->GetPlaque()->GetNameText()->IsVisible());
    Character* unnamed = Seat(1, false, "");
    // Compared with the same string lookup and not with fixed words, so the test does not depend
    // on which string set is loaded.
    EXPECT_STREQ(unnamed->GetPlaque()->GetNameText()->GetText(), GetString("SID_SHELL_OPENSEAT"));
    // Hiding the figure hides its plaque, texts and comment buttons.
    Character* computer = Seat(2, true, "Jonah");
    // Makes sure the button is visible first; otherwise the checks after Hide could pass on a
    // button that was never shown.
    ASSERT_TRUE(computer->GetCommentButton(true)->IsVisible());
    named->Hide(false);
    computer->Hide(false);
    EXPECT_TRUE(named->GetPlaque()->IsHidden());
    EXPECT_FALSE(named->GetPlaque()->GetNameText()->IsVisible());
    EXPECT_FALSE(computer->GetCommentButton(true)->IsVisible());
    EXPECT_FALSE(computer->GetCommentButton(false)->IsVisible());
}

TEST_F(PlaqueTest, CommentButtonsFlankThePlaqueWithTheSeatsHotKeys) {
    Character* human = Seat(0, false);
    Character* computer = Seat(2, true);
    Plaque* plaque = computer->GetPlaque();
    CommentButton* positive = computer->GetCommentButton(true);
    CommentButton* negative = computer->GetCommentButton(false);
    ASSERT_NE(positive, nullptr);
    ASSERT_NE(negative, nullptr);
    EXPECT_TRUE(positive->IsVisible());
    // The two buttons are placed from the plaque's left edge, at -2 and +92, and share a row 37
    // pixels below its top.
    EXPECT_EQ(positive->GetX(), plaque->GetX() - 2);
    EXPECT_EQ(negative->GetX(), plaque->GetX() + 92);
    EXPECT_EQ(positive->GetY(), plaque->GetY() + 37);
    EXPECT_EQ(positive->GetView(), 2300632) << "the buttons of a computer seat";
    EXPECT_EQ(negative->GetView(), 2300633);
    EXPECT_EQ(human->GetCommentButton(true)->GetView(), 2300630) << "the buttons of a human seat";
    EXPECT_EQ(human->GetCommentButton(false)->GetView(), 2300631);
    // The button's priority is tied to that of the number text, two above it, so changing the
    // text's priority must move the button's too.
    EXPECT_EQ(positive->GetPriority(), plaque->GetNumberText()->GetPriority() + 2);
    // With talking faces the computer seat has comment buttons and no revenge button.
    EXPECT_EQ(computer->GetRevengeButton(), nullptr);
}

TEST_F(PlaqueTest, TheRevengeButtonReactsOnThePressAlone) {
    // Must come before Seat. Without talking faces the computer seat gets the revenge button and
    // no comment buttons, although the shell still says it has both.
    m_shell->m_bTalkingFaces = false;
    Character* computer = Seat(1, true);
    RevengeButton* button = computer->GetRevengeButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetView(), kRevengeButtonPicture);
    EXPECT_TRUE(button->IsVisible());
    EXPECT_EQ(button->GetX(), Table()->GetSeatBalloonX(1));
    EXPECT_EQ(computer->GetCommentButton(true), nullptr);

    // The events are built by hand and passed straight to the button, so no mouse position or hit
    // test is involved.
    kivEvent press;
    press.m_nType = EVENT_MOUSE_DOWN;
    button->OnLeftDown(press);
    EXPECT_TRUE(press.m_bClaimed);
    EXPECT_EQ(press.m_nKey, 'r') << "the figure's parts leave the speech alone";
    CharacterScript* script = computer->GetScript();
    // The script may be null, in which case -1 stands for its state both here and after the
    // release, and the comparison still holds.
    const int stateAfterPress = script ? script->GetNextState() : -1;
    kivEvent release;
    release.m_nType = EVENT_MOUSE_UP;
    button->OnLeftUp(release);
    // The release is claimed as well, so it goes no further, but it must leave the script's next
    // state as the press set it.
    EXPECT_TRUE(release.m_bClaimed);
    EXPECT_EQ(script ? script->GetNextState() : -1, stateAfterPress) << "the release does nothing more";
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(PlaqueTest, APlaneClearedUnderAPlaqueDeletesEachPartOnce) {
    // A room change clears the main plane, parts first or plaque first: each goes once. (The
    // seats' figures go first, as the room change takes them.)
    for (int slot = 0; slot < m_shell->GetPlayerSlotCount(); ++slot)
        m_shell->GetPlayer(slot)->DeleteCharacter();
    auto* plaque = new Plaque(nullptr, m_shell->GetMainPlane());
    plaque->Init();
    plaque->AddTag(kTag, 0, "a tip");
    plaque->AddTag(3100012, 0, nullptr);
    // The plane deletes the plaque, its texts and its tags, so the plaque pointer is dead from
    // here on and must not be deleted by the test.
    m_shell->GetMainPlane()->DeleteContents();
    auto* again = new Plaque(nullptr, m_shell->GetMainPlane());
    again->Init();
    again->AddTag(kTag, 0, "a tip");
    // The other way round: the plaque is deleted directly and must take its texts and tags off the
    // plane, which the empty cast confirms.
    delete again;
    EXPECT_EQ(m_shell->GetMainPlane()->GetCast().Size(), 0);
}

}  // namespace plaque_tests
