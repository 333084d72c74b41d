// The sync viewer room: a character's situations and lines, lines without a cue list marked,
// the character buttons wrapping, a chosen line played, and the blinks mode.
#include "shell/syncviewerroom.h"

#include <gtest/gtest.h>

#include <strings.h>

#include <set>
#include <string>

#include "kivlib/kivcheckbox.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/resman.h"
#include "shell/character/character.h"
#include "shell/character/characterlines.h"
#include "shell/character/characterscript.h"
#include "shell/characterfigures.h"
#include "shell/player.h"
#include "shell/shell.h"
#include "tests/support/apptestfixture.h"

namespace syncviewer_tests {

using dravo_test::Headless;

constexpr int HEARTS_I_BREAK_HEARTS = 4079;
// The order matters: the tests expect HOLLIS as the starting character and OSWALD as the one
// before it when wrapping.
const int kCharacters[] = {HOLLIS, ELOISE, JONAH, OSWALD};

// A shell with a fixed cast of four computer characters and an empty CreateSoundManager, so the
// room can be driven without creating a sound manager.
class SyncShell : public Shell {
public:
    SyncShell() : Shell(800, 600) {}
    void CreateSoundManager() override {}
    int GetNumAICharacters() override { return 4; }
    // Must stay in step with GetNumAICharacters(): indexes 0 to 3 give a character, others -1.
    int GetAICharacterId(int n) override { return n >= 0 && n < 4 ? kCharacters[n] : -1; }
    bool HasTalkingFaces() override { return true; }
};

// Writes the value low byte first whatever the host's byte order: 3 becomes 03 00 00 00.
std::string Int32(int32_t value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

class SyncViewerTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        Headless().m_display.Reset();
        g_bWindowHasBeenActive = true;
        // The directory list is shared beyond this fixture, so it is emptied first and again in
        // TearDown.
        ClearResourceDirectories();
        AddResourceDirectory("res");
        // Hollis breaks hearts in three lines; the second has no cue list.
        const int base = CharacterLines::GetLineBase(HOLLIS, HEARTS_I_BREAK_HEARTS);
        // The .CLC file holds the number of lines, 3, which is why the line list later shows items
        // 0 to 2.
        m_root.Write("user/res/" + std::to_string(base) + ".CLC", Int32(3));
        for (int line : {0, 2})
            m_root.Write(
                "user/res/" +
                    std::to_string(CharacterLines::GetLineResource(HOLLIS, HEARTS_I_BREAK_HEARTS, line)) +
                    ".CDS",
                std::string("\x01\x05", 2));
        m_shell = new SyncShell;
        m_shell->Init();
        Step();
        m_shell->GoToRoom(SHELL_ROOM_SYNC_VIEWER, false);
        Step();
        // The cast gives null if the shell is in another room. A failed assertion in SetUp skips
        // the test body, so the tests can use m_room unchecked.
        m_room = dynamic_cast<SyncViewerRoom*>(m_shell->GetCurrentRoom());
        ASSERT_NE(m_room, nullptr);
    }
    void TearDown() override {
        // The shell goes first, while the directories and display it was set up with are still in
        // place. m_room is borrowed from it and isn't deleted here.
        delete m_shell;
        ClearResourceDirectories();
        Headless().m_display.Reset();
        g_bWindowHasBeenActive = false;
        AppSandboxTest::TearDown();
    }
    // One pass of the main loop with the fake clock moved on 17 ms, so time passes only when a
    // test asks for it.
    void Step() {
        Headless().m_clock.Advance(17);
        m_shell->Doit();
    }
    std::vector<std::string> Items(kivListBox* list) {
        std::vector<std::string> items;
        for (int i = 0; i < list->GetNumItems(); ++i) items.push_back(list->GetItemText(i));
        return items;
    }
    // Asked afresh through the player each time, since the character buttons change the answer.
    int CharacterId() { return m_room->GetPlayer()->GetCharacterId(); }

    SyncShell* m_shell = nullptr;
    SyncViewerRoom* m_room = nullptr;
};

TEST_F(SyncViewerTest, ListsTheSituationsSortedAndTheLinesOfTheChosenOne) {
    EXPECT_EQ(CharacterId(), HOLLIS) << "RoomChar 0: the first computer character";
    Character* figure = m_room->GetPlayer()->m_pCharacter;
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->GetX(), 100);
    EXPECT_EQ(figure->GetY(), 77);
    EXPECT_TRUE(m_room->GetLockCharacterCheckBox()->IsChecked());
    EXPECT_FALSE(m_room->GetLockSituationCheckBox()->IsChecked());
    EXPECT_EQ(m_room->GetMode(), SYNC_MODE_SPEECH);

    const std::vector<std::string> situations = Items(m_room->GetSituationList());
    // All situations are listed, even though the sandbox has line files for just one of them.
    EXPECT_EQ(static_cast<int>(situations.size()), CharacterLines::GetSituationCount());
    // Compares neighbours without regard to case; equal names are allowed.
    for (size_t i = 1; i < situations.size(); ++i)
        EXPECT_LE(strcasecmp(situations[i - 1].c_str(), situations[i].c_str()), 0) << situations[i];
    EXPECT_TRUE(m_room->GetInstanceList()->GetNumItems() == 0) << "no situation chosen yet";

    // Selecting the situation is enough to fill the line list; no button is clicked.
    m_room->GetSituationList()->SelectItemByText("HEARTS_I_BREAK_HEARTS", true);
    EXPECT_EQ(Items(m_room->GetInstanceList()), (std::vector<std::string>{"0", "1 [missing line]", "2"}));

    // Choosing a line plays it.
    m_room->GetInstanceList()->Select(2);
    CharacterScript* script = figure->GetScript();
    ASSERT_NE(script, nullptr);
    // The script holds the line's resource number, not its index 2 in the list. No Step() has run
    // since the selection, so the script is still waiting to speak.
    EXPECT_EQ(script->m_nLineNumber, CharacterLines::GetLineResource(HOLLIS, HEARTS_I_BREAK_HEARTS, 2));
    EXPECT_EQ(script->GetNextState(), CS_WAIT_TO_SPEAK);
    // Prev steps back a line and plays it.
    m_room->OnButtonClicked(3);
    EXPECT_EQ(m_room->GetInstanceList()->GetSelection(), 1);
    EXPECT_EQ(script->m_nLineNumber, CharacterLines::GetLineResource(HOLLIS, HEARTS_I_BREAK_HEARTS, 1));
}

TEST_F(SyncViewerTest, TheCharacterButtonsWrapAroundTheComputerCharacters) {
    // Traced by index in kCharacters: Prev goes from 0 to 3 and then 2, and the two Next clicks go
    // to 3 and back to 0.
    m_room->OnButtonClicked(1);
    EXPECT_EQ(CharacterId(), OSWALD) << "Prev on the first shows the last";
    m_room->OnButtonClicked(1);
    EXPECT_EQ(CharacterId(), JONAH);
    m_room->OnButtonClicked(2);
    m_room->OnButtonClicked(2);
    EXPECT_EQ(CharacterId(), HOLLIS) << "Next on the last shows the first";
    EXPECT_FALSE(m_room->GetPlayer()->m_pCharacter->IsHidden());

    // The mirror follows "reverse East/West" after every button.
    m_room->GetReverseCheckBox()->Check();
    // The box is checked from code, so a button click follows to make the room apply it.
    m_room->OnButtonClicked(4);
    EXPECT_EQ(m_room->GetPlayer()->m_pCharacter->m_bMirrored, 1);
}

TEST_F(SyncViewerTest, BlinksModeListsOneItemPerBlink) {
    m_room->GetModeGroup()->SelectId(SYNC_MODE_BLINKS);
    // The mode's value is also its button id. The test sends the click itself after setting the
    // group, so the room rebuilds its lists.
    m_room->OnButtonClicked(SYNC_MODE_BLINKS);
    EXPECT_EQ(Items(m_room->GetSituationList()), (std::vector<std::string>{"<blinks>"}));
    m_room->GetSituationList()->Select(0);
    // The expected count comes from the figure table, so a change to that table doesn't break the
    // test.
    int blinks = 0;
    for (const CharacterFigure& f : kCharacterFigures)
        if (f.id == HOLLIS) blinks = f.blinks;
    EXPECT_EQ(m_room->GetInstanceList()->GetNumItems(), blinks);

    m_room->GetModeGroup()->SelectId(SYNC_MODE_HABITS);
    m_room->OnButtonClicked(SYNC_MODE_HABITS);
    const std::vector<std::string> habits = Items(m_room->GetSituationList());
    // Must hold before front() is called, which is undefined on an empty vector.
    ASSERT_FALSE(habits.empty());
    const char* first = nullptr;
    // The loop runs on after a match, so the !first test is what keeps the earliest entry.
    for (const CharacterAnimation& entry : kCharacterAnimations)
        if (entry.id == HOLLIS && !first) first = entry.name;
    EXPECT_EQ(habits.front(), first) << "the character's animations in table order";
    EXPECT_LE(habits.size(), 20u);
}

}  // namespace syncviewer_tests
