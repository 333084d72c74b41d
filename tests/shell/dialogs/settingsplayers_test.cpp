// The settings dialog's Players tab: the seat controls of a Hearts-like game, the character
// choice on the working copies, OK's restart matrix, Cancel dropping the copies, and the
// biography's texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "kivlib/kivbutton.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivdroplist.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivmenu.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/platform.h"
#include "shell/biographydialog.h"
#include "tests/shell/dialogs/dialogfixture.h"

namespace settingsplayers_tests {

using dialogfix::DialogTest;
using dravo_test::Headless;

// Seats a table of one signed-in player and three computer players, then gives the tests ways to
// open the dialog, choose from its lists and read either the boxes shown or the shell's seats. The
// tests set the dialog's working copies, read through GetSeatCopy, against the shell's own
// players, read through ShellCharacters.
class SettingsPlayersTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // Ten characters can be offered. The counts of menu items further down rest on this
        // number, as does the highest character the tests choose, 9.
        m_shell->m_nAICharacters = 10;
        WriteProfile(0, "Ann", 0, 0);
        ASSERT_TRUE(m_shell->GetPlayer(0)->Load("user0.log"));
        m_shell->GetPlayer(0)->m_nSeat = 0;
        // Seats 1, 2 and 3 get characters 1, 3 and 5, which leaves the even numbers and those
        // above 5 free. With a character number unlike its seat number in seats 2 and 3, a mix-up
        // of the two shows.
        for (int seat = 1; seat < 4; ++seat) Seat(seat, seat * 2 - 1);
    }
    void TearDown() override {
        // Several tests end with the dialog open, and a failed assertion can leave it open too. It
        // is closed while the room and shell are still there, before the base class takes them
        // down.
        if (GetSettingsDialog()) m_room->CloseSettingsDialog();
        DialogTest::TearDown();
    }
    // The seat is made a computer's before it gets its character. Calling this again on a seat
    // that was cleared or changed puts it back to a known state, which the restart cases use.
    void Seat(int seat, int character) {
        Player* player = m_shell->GetPlayer(seat);
        player->Initialize(seat, PLAYER_COMPUTER);
        player->SetAICharacter(character);
    }
    SettingsDialog* OpenPlayers() {
        m_room->OpenSettingsDialog(4, false);
        return GetSettingsDialog();
    }
    // Hands over the texts shown since the last call and forgets them, so a second call in a row
    // gives an empty list. A test that needs the texts twice must keep the result.
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const auto& shown : Headless().m_boxes.GetShown()) texts.push_back(shown.text);
        Headless().m_boxes.Clear();
        return texts;
    }
    // Reads the shell's players, never the dialog's copies. Both a human and an empty seat give
    // -1, so tests that care which it is ask IsHuman or IsEmpty as well.
    std::vector<int> ShellCharacters() {
        std::vector<int> ids;
        for (int seat = 0; seat < 4; ++seat) ids.push_back(m_shell->GetPlayer(seat)->GetCharacterId());
        return ids;
    }
    // The seat's list opened by its button and the item chosen by the menu's own click: what
    // the menu offers, in order; nothing is chosen when it does not offer the item.
    std::vector<int32_t> ChooseInList(SettingsDialog* dialog, int seat, int32_t item) {
        std::vector<int32_t> offered;
        // Each seat has a button of its own, numbered from the first seat's, but all of them open
        // the one character menu. The choice must therefore find its way back to the seat whose
        // button was clicked.
        kivDropListButton* list = dialog->GetDropListButton(SETTINGS_SEAT_CHARACTER + seat);
        kivMenu* menu = m_room->GetMenu(dialog->GetCharacterMenu());
        EXPECT_NE(list, nullptr);
        EXPECT_NE(menu, nullptr);
        // The assertions that stop a test work only in functions returning void, so the
        // expectations above merely record a failure and this line keeps the null pointers from
        // being used.
        if (!list || !menu) return offered;
        list->Click();
        EXPECT_TRUE(menu->IsShown());
        // The items are read while the menu is open, as what it offers depends on who is seated at
        // that moment.
        for (int i = 0; i < menu->ItemCount(); ++i) offered.push_back(menu->ItemAt(i)->GetItemId());
        // A number the menu lacks, such as -1, has no row. The menu is then closed by its id, so
        // it is never left open for the next step.
        if (kivMenuItem* row = menu->GetItem(item))
            row->Click();
        else
            m_room->CloseMenu(menu->GetMenuId());
        EXPECT_FALSE(menu->IsShown());
        return offered;
    }
    // Menu items are numbered from the first character's item, so character 8 is looked for at
    // that number plus 8.
    static bool Offers(const std::vector<int32_t>& offered, int character) {
        return std::find(offered.begin(), offered.end(), SETTINGS_ITEM_FIRST_CHARACTER + character) !=
               offered.end();
    }
    // The point lies two pixels inside the control's corner. It hits only a control that has a
    // size, which the caller must see to where no pictures are loaded.
    static kivEvent Over(kivFeature* control, int type = 3) {
        kivEvent event;
        event.m_nType = type;
        event.m_nX = control->GetX() + 2;
        event.m_nY = control->GetY() + 2;
        return event;
    }
};

// The seats are full and at their minimum, so the controls differ only by who sits there: the
// human has the face button, the computers have a biography and a preferred-opponent box.
TEST_F(SettingsPlayersTest, HeartsSeatsHaveTheirControlsAndHelp) {
    SettingsDialog* dialog = OpenPlayers();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetCharacterMenu(), 5005);
    EXPECT_EQ(dialog->CountOccupiedSeats(), 4);
    kivDropListButton* seat0 = dialog->GetDropListButton(SETTINGS_SEAT_CHARACTER);
    ASSERT_NE(seat0, nullptr);
    EXPECT_FALSE(seat0->IsEnabled());
    EXPECT_EQ(seat0->GetX(), 12 + 105);
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        const bool human = seat == 0;
        // The minimum of four is seated: nobody has Clear.
        EXPECT_FALSE(dialog->GetButton(SETTINGS_SEAT_CLEAR + seat)->IsVisible());
        EXPECT_EQ(dialog->GetButton(SETTINGS_SEAT_FACE + seat)->IsVisible(), human);
        EXPECT_EQ(dialog->GetButton(SETTINGS_SEAT_BIOGRAPHY + seat)->IsVisible(), !human);
        EXPECT_EQ(dialog->GetCheckBox(SETTINGS_SEAT_PREFERRED + seat)->IsVisible(), !human);
        // The name texts carry the bare seat number as their id, whereas the other controls add
        // the seat to a base number of their own.
        EXPECT_STREQ(dialog->GetText(seat)->GetText(), m_shell->GetPlayerName(seat));
        EXPECT_STREQ(dialog->GetDropListButton(SETTINGS_SEAT_CHARACTER + seat)->GetLabel()->GetText(),
                     "SID_SHELL_REPLACE");
    }
    // The help over a seat's control: seat 0 is the signed-in player, the others are replaced.
    kivDropListButton* seat1 = dialog->GetDropListButton(SETTINGS_SEAT_CHARACTER + 1);
    // Without a size the points from Over would miss both buttons. Seat 0's button is disabled,
    // yet it must still be found and give its own help code.
    seat0->SetSize(160, 22);
    seat1->SetSize(160, 22);
    kivEvent over0 = Over(seat0), over1 = Over(seat1);
    EXPECT_EQ(dialog->GetPlayersHelpCode(over0), 8);
    EXPECT_EQ(dialog->GetPlayersHelpCode(over1), 3);
    EXPECT_STREQ(dialog->GetPlayersHelpKey(3), "SID_SHELL_SETTINGS_ROLLOVER4");

    // The Settings tab hides the seats' controls.
    dialog->GetTabGroup(SETTINGS_TAB_GROUP)->SelectId(SETTINGS_TAB_SETTINGS);
    EXPECT_FALSE(dialog->GetButton(SETTINGS_SEAT_BIOGRAPHY + 1)->IsVisible());
    EXPECT_FALSE(seat1->IsVisible());
}

// The first argument of OnDropListSelected names the character and the second the list, and so the
// seat. Each step reads the shell's seats or the copies, to show that only OK carries a choice
// from one to the other.
TEST_F(SettingsPlayersTest, CharacterChoiceWorksOnTheCopiesUntilOk) {
    SettingsDialog* dialog = OpenPlayers();
    ASSERT_NE(dialog, nullptr);
    // Seat 2 asks for seat 1's character: refused, both unchanged.
    dialog->OnDropListSelected(SETTINGS_ITEM_FIRST_CHARACTER + 1, SETTINGS_SEAT_CHARACTER + 2);
    const std::vector<std::string> refused = Messages();
    ASSERT_EQ(refused.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this checks the
    // beginning of the message and leaves open what follows it.
    EXPECT_EQ(refused[0].rfind("SID_SHELL_ALREADYINGAME_FORMAT", 0), 0u) << refused[0];
    EXPECT_EQ(dialog->GetSeatCopy(2)->GetCharacterId(), 3);
    EXPECT_EQ(dialog->GetSeatCopy(1)->GetCharacterId(), 1);
    // Its own character again: nothing, not even a message.
    dialog->OnDropListSelected(SETTINGS_ITEM_FIRST_CHARACTER + 3, SETTINGS_SEAT_CHARACTER + 2);
    EXPECT_TRUE(Messages().empty());
    // A free character goes to the copy only.
    dialog->OnDropListSelected(SETTINGS_ITEM_FIRST_CHARACTER + 8, SETTINGS_SEAT_CHARACTER + 2);
    EXPECT_EQ(dialog->GetSeatCopy(2)->GetCharacterId(), 8);
    EXPECT_EQ(ShellCharacters(), (std::vector<int>{-1, 1, 3, 5}));
    // No answer is queued, for replacing a character leaves four seats taken, and only a change in
    // their number or in the options calls for the restart question.
    dialog->OnButtonClicked(SETTINGS_BUTTON_OK);
    EXPECT_EQ(GetSettingsDialog(), nullptr);
    EXPECT_EQ(ShellCharacters(), (std::vector<int>{-1, 1, 8, 5}));
    EXPECT_STREQ(m_shell->GetPlayerName(0), "Ann");
}

TEST_F(SettingsPlayersTest, EachSeatsListFillsThatSeatAndOffersOnlyFreeCharacters) {
    // Two to four seats: Ann, computer 1, two open seats.
    m_shell->m_game.m_limits = {4, 2, 4, 1, 1, 1, 3};
    // Only two seats are left taken, the minimum under these limits, so the two open ones can be
    // filled through their lists.
    for (int seat = 2; seat < 4; ++seat) m_shell->GetPlayer(seat)->Initialize(seat, PLAYER_EMPTY);
    SettingsDialog* dialog = OpenPlayers();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->GetCharacterMenu(), 5005);

    // Seat 2's Add: the seated character 1 is not offered; character 8 goes to seat 2.
    std::vector<int32_t> offered = ChooseInList(dialog, 2, SETTINGS_ITEM_FIRST_CHARACTER + 8);
    EXPECT_FALSE(Offers(offered, 1));
    EXPECT_TRUE(Offers(offered, 8));
    // Ten characters less the one seated leave nine. After seat 2 is filled two are seated, and
    // seat 1's list offers eight: its own present character is left out as well as the other
    // seat's.
    EXPECT_EQ(offered.size(), 9u);
    EXPECT_TRUE(dialog->GetSeatCopy(0)->IsHuman());
    EXPECT_EQ(dialog->GetSeatCopy(1)->GetCharacterId(), 1);
    EXPECT_EQ(dialog->GetSeatCopy(2)->GetCharacterId(), 8);
    EXPECT_TRUE(dialog->GetSeatCopy(3)->IsEmpty());

    // Seat 1's Replace: neither seated character is offered; 6 replaces 1 in seat 1.
    offered = ChooseInList(dialog, 1, SETTINGS_ITEM_FIRST_CHARACTER + 6);
    EXPECT_FALSE(Offers(offered, 1));
    EXPECT_FALSE(Offers(offered, 8));
    EXPECT_EQ(offered.size(), 8u);
    EXPECT_EQ(dialog->GetSeatCopy(1)->GetCharacterId(), 6);
    EXPECT_EQ(dialog->GetSeatCopy(2)->GetCharacterId(), 8);
    // The list opened and closed without a choice changes nothing.
    ChooseInList(dialog, 3, -1);
    EXPECT_TRUE(dialog->GetSeatCopy(3)->IsEmpty());
    EXPECT_TRUE(Messages().empty()) << "a seated character is never offered, so never refused";

    // Three seats are now taken in place of two, so OK asks about a new game, and the answer has
    // to be waiting before the button is clicked.
    Headless().m_boxes.QueueAnswer(plat::IDYES);
    dialog->OnButtonClicked(SETTINGS_BUTTON_OK);
    EXPECT_EQ(GetSettingsDialog(), nullptr);
    // The first -1 is the human and the last is the open seat. The ids cannot tell them apart, so
    // the lines below ask each player what it is.
    EXPECT_EQ(ShellCharacters(), (std::vector<int>{-1, 6, 8, -1}));
    EXPECT_TRUE(m_shell->GetPlayer(0)->IsHuman());
    EXPECT_STREQ(m_shell->GetPlayerName(0), "Ann");
    EXPECT_TRUE(m_shell->GetPlayer(3)->IsEmpty());
}

TEST_F(SettingsPlayersTest, ReplaceThroughTheListChangesOnlyItsOwnSeat) {
    SettingsDialog* dialog = OpenPlayers();
    ASSERT_NE(dialog, nullptr);
    for (int seat = 1; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        // Taken anew in each pass, because the earlier passes have already changed the copies of
        // the lower seats.
        std::vector<int> before;
        for (int other = 0; other < 4; ++other)
            before.push_back(dialog->GetSeatCopy(other)->GetCharacterId());
        // Gives 7, 8 and 9 for the three seats: none is seated when its turn comes, so the menu
        // offers each of them.
        const int chosen = 6 + seat;
        ChooseInList(dialog, seat, SETTINGS_ITEM_FIRST_CHARACTER + chosen);
        // The expected seats are the old ones with this one place changed, so a choice that landed
        // in another seat fails twice, once where it went and once where it was missed.
        before[static_cast<size_t>(seat)] = chosen;
        for (int other = 0; other < 4; ++other)
            EXPECT_EQ(dialog->GetSeatCopy(other)->GetCharacterId(), before[static_cast<size_t>(other)])
                << other;
        EXPECT_TRUE(dialog->GetSeatCopy(0)->IsHuman());
    }
}

// A question is asked only while a game is in progress and either the number of seats or the
// options call for a restart. After No nothing is applied and the dialog stays. Once the game is
// over a changed seat starts a new one without asking, even when the options need a restart too.
TEST_F(SettingsPlayersTest, OkRestartMatrix) {
    // Two to four seats, so seats can be cleared and added.
    m_shell->m_game.m_limits = {4, 2, 4, 1, 1, 1, 3};
    struct Case {
        const char* name;
        bool gameOver;
        int seatsChange;  // -1 clears seat 3, +1 adds a computer to an open seat 3
        bool needsRestart;
        int answer;
        bool asked, stillOpen;
        int newGames;
    } cases[] = {
        {"unchanged, no restart needed", false, 0, false, 0, false, false, 0},
        {"unchanged, options need a restart, No", false, 0, true, plat::IDNO, true, true, 0},
        {"unchanged, options need a restart, Yes", false, 0, true, plat::IDYES, true, false, 1},
        {"in progress, seat added, No", false, +1, false, plat::IDNO, true, true, 0},
        {"in progress, seat added, Yes", false, +1, false, plat::IDYES, true, false, 1},
        {"in progress, seat cleared, Yes", false, -1, false, plat::IDYES, true, false, 1},
        {"game over, seat cleared", true, -1, false, 0, false, false, 1},
        {"game over, seat added", true, +1, true, 0, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier cases that went through have changed the shell's seat 3. It is put back to
        // character 5 first, then emptied where the case is to add a player.
        Seat(3, 5);
        if (c.seatsChange > 0) m_shell->GetPlayer(3)->Initialize(3, PLAYER_EMPTY);
        m_room->m_bGameOver = c.gameOver;
        m_room->m_bNeedsRestart = c.needsRestart;
        m_room->m_nNewGames = m_room->m_nApplied = 0;
        Headless().m_boxes.Clear();
        if (c.answer) Headless().m_boxes.QueueAnswer(c.answer);
        SettingsDialog* dialog = OpenPlayers();
        ASSERT_NE(dialog, nullptr);
        // Read from the shell and not from the dialog, before any edit: 4 as a rule, 3 when seat 3
        // was emptied for adding.
        const int before = m_shell->CountOccupiedPlayers();
        if (c.seatsChange < 0) dialog->OnButtonClicked(SETTINGS_SEAT_CLEAR + 3);
        // Character 7 is free in each case, as seats 1 and 2 hold 1 and 3 and seat 3 is open here.
        if (c.seatsChange > 0) ChooseInList(dialog, 3, SETTINGS_ITEM_FIRST_CHARACTER + 7);
        EXPECT_EQ(dialog->CountOccupiedSeats(), before + c.seatsChange);
        dialog->OnButtonClicked(SETTINGS_BUTTON_OK);
        EXPECT_EQ(Messages().size(), c.asked ? 1u : 0u);
        EXPECT_EQ(GetSettingsDialog() != nullptr, c.stillOpen);
        EXPECT_EQ(m_room->m_nNewGames, c.newGames);
        // No keeps the edits in the dialog and the shell's seats as they were.
        EXPECT_EQ(m_shell->CountOccupiedPlayers(), c.stillOpen ? before : before + c.seatsChange);
        // The old pointer is used only if the dialog stayed open, since after a successful OK it
        // is a closed one.
        if (c.stillOpen) {
            EXPECT_EQ(dialog->CountOccupiedSeats(), before + c.seatsChange);
        }
        // The options are applied on each successful OK, also when no new game follows, and not at
        // all after No.
        EXPECT_EQ(m_room->m_nApplied, c.stillOpen ? 0 : 1);
        if (GetSettingsDialog()) m_room->CloseSettingsDialog();
    }
}

TEST_F(SettingsPlayersTest, CancelAfterClearingLeavesSeatsAndProfileAlone) {
    m_shell->m_game.m_limits = {4, 2, 4, 1, 1, 1, 3};
    const std::string profile = ReadUserFile("user0.log");
    SettingsDialog* dialog = OpenPlayers();
    ASSERT_NE(dialog, nullptr);
    // At four of two to four seats, every seat but 0 can be cleared.
    EXPECT_FALSE(dialog->GetButton(SETTINGS_SEAT_CLEAR)->IsVisible());
    EXPECT_TRUE(dialog->GetButton(SETTINGS_SEAT_CLEAR + 1)->IsVisible());
    dialog->OnButtonClicked(SETTINGS_SEAT_CLEAR + 1);
    // The same button is used twice because the players behind a cleared seat move up. The
    // computers go from 1, 3, 5 to 3, 5 and then to 5 alone, so seat 1 ends with character 5.
    dialog->OnButtonClicked(SETTINGS_SEAT_CLEAR + 1);
    // Two left: the minimum, so Clear goes; the open seats moved behind.
    EXPECT_EQ(dialog->CountOccupiedSeats(), 2);
    EXPECT_FALSE(dialog->GetButton(SETTINGS_SEAT_CLEAR + 1)->IsVisible());
    EXPECT_EQ(dialog->GetSeatCopy(1)->GetCharacterId(), 5);
    EXPECT_STREQ(dialog->GetDropListButton(SETTINGS_SEAT_CHARACTER + 3)->GetLabel()->GetText(),
                 "SID_SHELL_ADD");
    dialog->OnButtonClicked(SETTINGS_BUTTON_CANCEL);
    EXPECT_EQ(GetSettingsDialog(), nullptr);
    EXPECT_EQ(ShellCharacters(), (std::vector<int>{-1, 1, 3, 5}));
    // The file is compared with its text from before the dialog opened, so a write that changed it
    // at any step between would show, not only one made by Cancel.
    EXPECT_EQ(ReadUserFile("user0.log"), profile);
}

TEST_F(SettingsPlayersTest, PreferredOpponentIsKeptInTheSignedInCopy) {
    SettingsDialog* dialog = OpenPlayers();
    ASSERT_NE(dialog, nullptr);
    kivCheckBox* box = dialog->GetCheckBox(SETTINGS_SEAT_PREFERRED + 2);
    ASSERT_NE(box, nullptr);
    // The mark is set first and the click sent second, the order in which a mouse release does it.
    box->Check();
    dialog->OnButtonClicked(SETTINGS_SEAT_PREFERRED + 2);
    // Seat 2 holds character 3, but the preference is kept with the player who has it, in seat 0's
    // copy. The shell's own player learns of it only through OK.
    EXPECT_TRUE(dialog->GetSeatCopy(0)->IsPreferredCharacter(3));
    EXPECT_FALSE(m_shell->GetPlayer(0)->IsPreferredCharacter(3));
    dialog->OnButtonClicked(SETTINGS_BUTTON_OK);
    EXPECT_TRUE(m_shell->GetPlayer(0)->IsPreferredCharacter(3));
}

// The first text starts at (131, 43) for each of these characters and only its height varies. A
// second text exists for some of them, so both its presence and its absence are checked.
TEST_F(SettingsPlayersTest, BiographyTextsFollowTheTable) {
    struct Case {
        int id;
        int height0;
        bool second;
        int x1, y1, height1;
    } cases[] = {
        {3, 85, true, 131, 140, 60},    // Hollis
        {21, 150, false, 0, 0, 0},      // Serena
        {24, 100, false, 0, 0, 0},      // Desmond
        {23, 120, true, 131, 147, 60},  // Dana
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Each dialog is a local made for one character and set up by Init alone, with no settings
        // dialog around it.
        AIBiographyDialog dialog(c.id);
        dialog.Init();
        kivText* first = dialog.GetText(0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetX(), 131);
        EXPECT_EQ(first->GetY(), 43);
        EXPECT_EQ(first->GetHeight(), c.height0);
        kivText* second = dialog.GetText(1);
        // Fails both when an expected second text is missing and when an unexpected one exists.
        ASSERT_EQ(second != nullptr, c.second);
        if (second) {
            EXPECT_EQ(second->GetX(), c.x1);
            EXPECT_EQ(second->GetY(), c.y1);
            EXPECT_EQ(second->GetHeight(), c.height1);
        }
        // Three of the ids are above the ten characters the fixture allows at the table, yet each
        // biography still finds its character: that count does not limit this dialog.
        EXPECT_NE(dialog.GetBiographyPlayer()->m_pCharacter, nullptr);
    }
    // Past the table: figure and frame, no text.
    AIBiographyDialog unknown(40);
    unknown.Init();
    // A number without texts gives a dialog that can still be used, with its picture in place, and
    // leaves exactly one report in the log.
    EXPECT_EQ(unknown.GetText(0), nullptr);
    EXPECT_NE(unknown.GetView(0), nullptr);
    EXPECT_EQ(CountInLog("Assert: false\tshell/biographydialog"), 1);
}

TEST_F(SettingsPlayersTest, BiographyOpensFromTheSeatAndClosesWithOk) {
    SettingsDialog* dialog = OpenPlayers();
    ASSERT_NE(dialog, nullptr);
    // The button names the seat, and the dialog turns that into the character seated there: seat 2
    // gives character 3.
    dialog->OnButtonClicked(SETTINGS_SEAT_BIOGRAPHY + 2);
    AIBiographyDialog* biography = dialog->GetBiographyDialog();
    ASSERT_NE(biography, nullptr);
    EXPECT_EQ(biography->GetCharacterId(), 3);
    biography->OnButtonClicked(0);
    EXPECT_EQ(dialog->GetBiographyDialog(), nullptr);
    // The settings dialog forgets the biography at once, while the object itself is only marked as
    // disposed and can still be asked. The settings dialog is left for TearDown to close.
    EXPECT_TRUE(biography->IsDisposed());
}

}  // namespace settingsplayers_tests
