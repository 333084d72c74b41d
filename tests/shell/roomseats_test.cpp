// The room's seats and dialogs: emptying a seat and closing the table up, choosing a computer
// character for a seat, the click on a seat's figure, plaque texts and anchors, the shell's
// one-instance dialogs, when Getting Started opens, and the game-selection dialog.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "kivlib/kivcheckbox.h"
#include "kivlib/kivdialogbox.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivmenu.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/application.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/face.h"
#include "shell/gameselectdialog.h"
#include "shell/player.h"
#include "shell/rewardtagdisplay.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/roommenus.h"
#include "shell/shell.h"
#include "shell/shelldialogs.h"
#include "tests/support/apptestfixture.h"
#include "tests/support/shell/stubgame.h"

namespace roomseats_tests {

using dravo_test::Headless;

// One byte for each slot, used only for its address: the pointers are distinct and not null, but
// no Character lies behind them, so they may be compared and passed on but never dereferenced.
// Slots must be 0 to 7.
char g_figures[8];
Character* Figure(int slot) {
    return reinterpret_cast<Character*>(&g_figures[slot]);
}

// A table whose answers the test sets through public fields, and which records the calls the room
// code makes to it.
class SeatRoom : public Room {
public:
    bool IsGameOver() override { return m_bOver; }
    // Answers for the game whether a seat may change hands; with m_bMayChange false,
    // SelectSeatPlayer has to leave the seat as it was.
    bool CanChangePlayer(int seat, Player* player, bool ask) override { return m_bMayChange; }
    // Keeps both arguments in call order. Clearing seat 1 arrives as {1, -1}, seating a character
    // as {0, character}.
    void OnPlayersChanged(int a, int b) override { m_changes.push_back({a, b}); }
    bool StartTutorial() override {
        ++m_nTutorials;
        return true;
    }
    int GetPlaqueLayout() override { return m_nLayout; }
    bool HasOwnBackground() override { return m_bOwnBackground; }
    bool m_bOver = false;
    bool m_bOwnBackground = false;
    int m_nLayout = 1;
    bool m_bMayChange = true;
    int m_nTutorials = 0;
    std::vector<std::pair<int, int>> m_changes;
};

// Two to four players. The fifth limit is 1, one human at most, which is why the seat menu in
// these tests is the one without a real person.
class SeatGame : public dravo_test::StubGame {
public:
    SeatGame() : StubGame("Seats") {
        m_nMinPlayers = 2;
        m_nMaxPlayers = 4;
        // Makes the game's rooms SeatRooms, which the cast in Table relies on.
        MakeRooms<SeatRoom>();
        m_limits = {4, 2, 4, 1, 1, 1, 3};
    }
};

class SeatShell : public dravo_test::StubShell<SeatGame> {
public:
    // Runs before the base destructors and clears the figure pointers, so that no later cleanup
    // treats a byte of g_figures as a real Character.
    ~SeatShell() override {
        for (int slot = 0; slot < GetPlayerSlotCount(); ++slot)
            if (Player* player = GetPlayer(slot)) player->m_pCharacter = nullptr;
    }
    void CreateSoundManager() override {}
    // Tests set this to 0 to get a shell without computer characters, where a seat can only be
    // filled by signing in.
    int GetNumAICharacters() override { return m_nCharacters; }
    // The id equals the index, so tests can count through characters directly; an index out of
    // range gives -1, the id that also means no character.
    int GetAICharacterId(int n) override { return n >= 0 && n < m_nCharacters ? n : -1; }
    const char* GetCharacterName(int character) override { return character == 1 ? "Eloise" : "Someone"; }
    void CreateSeatCharacter(int slot, int character) override {
        if (Player* player = GetPlayer(slot)) player->m_pCharacter = Figure(slot);
        m_created.push_back({slot, character});
    }
    // The figures here are stand-ins: nothing to delete.
    void DeleteSeatCharacter(int slot) override {
        if (Player* player = GetPlayer(slot)) player->m_pCharacter = nullptr;
    }
    // The event's position is ignored; m_bHit alone decides whether a click counts as being on the
    // figure.
    bool CharacterIsHit(Character* character, kivEvent& event) override { return m_bHit; }
    // Stand-ins never speak.
    bool CharacterIsTalking(Character* character) override { return false; }
    // Only the figure of the seat in m_nPlaqueSeat has a plaque; the others give null.
    kivFeature* GetCharacterPlaque(Character* character) override {
        return character == Figure(m_nPlaqueSeat) ? m_pPlaque : nullptr;
    }
    void SetCardTutorialPanelOn(bool on) override { m_bPanel = on; }
    bool HasCommentButtons() override { return m_bComments; }
    bool AreRewardsEnabled() override { return m_bRewards; }
    int GetDefaultBackground() override { return 2300107; }
    bool m_bComments = false;
    bool m_bRewards = false;

    int m_nCharacters = 10;
    bool m_bHit = true;
    // Starts true so that a call turning the panel off leaves a visible change.
    bool m_bPanel = true;
    int m_nPlaqueSeat = -1;
    kivFeature* m_pPlaque = nullptr;
    std::vector<std::pair<int, int>> m_created;
};

class RoomSeatsTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        Headless().m_display.Reset();
        // A global, so TearDown sets it back to false for the tests that follow.
        g_bWindowHasBeenActive = true;
        m_shell = new SeatShell;
        m_shell->Init();
        Step();
    }
    void TearDown() override {
        // The hooks are global as well; empty ones are put back for every dialog kind so that no
        // builder is left for the next test.
        for (int kind = 0; kind < SHELL_DIALOG_COUNT; ++kind) SetShellDialogHooks(ShellDialog(kind), {});
        delete m_shell;
        g_bWindowHasBeenActive = false;
        Headless().m_display.Reset();
        AppSandboxTest::TearDown();
    }
    void Step() {
        // Moves the headless clock on by 17 and runs the shell's loop once. Work that the shell
        // puts off, such as deleting disposed planes, is done in this pass.
        Headless().m_clock.Advance(17);
        m_shell->Doit();
    }
    // Slot types in order: 'h' human, 'c' computer, '-' empty; slot 0 is signed in. Entering
    // the game seats computers in the empty seats.
    void EnterGame(const std::string& types) {
        for (size_t slot = 0; slot < types.size(); ++slot) {
            Player* player = m_shell->GetPlayer(static_cast<int>(slot));
            const int type = types[slot] == 'h'   ? PLAYER_HUMAN
                             : types[slot] == 'c' ? PLAYER_COMPUTER
                                                  : PLAYER_EMPTY;
            player->Initialize(static_cast<int>(slot), type);
            std::snprintf(player->GetGameSettings()->m_szName, 52, "P%zu", slot);
            // The length of the string becomes the chosen number of players for game 0: "h---"
            // asks for a table of four. Clearing a seat later lowers this number.
            player->GetGameSettings()->m_anGamePlayers[0] = static_cast<int8_t>(types.size());
        }
        // A file name ties slot 0 to a profile, so it has to be set before the room is entered.
        std::strcpy(m_shell->GetCurrentPlayer()->m_szFileName, "user0.log");
        m_shell->GoToRoom(0, false);
        Step();
        // Entering the room creates figures too; they are dropped here so that the log holds only
        // what the test itself causes.
        m_shell->m_created.clear();
    }
    // Writes the four seats as one string: a human's name, a computer's character id, or "-" for
    // an empty seat, each followed by a space, as in "P0 4 7 - ". It also checks that each
    // player's seat number still matches its slot, which closing up the table could upset.
    std::string Slots() {
        std::string out;
        for (int slot = 0; slot < 4; ++slot) {
            Player* player = m_shell->GetPlayer(slot);
            EXPECT_EQ(player->GetSeat(), slot);
            out += player->IsHuman()   ? player->GetGameSettings()->m_szName
                   : player->IsEmpty() ? "-"
                                       : std::to_string(player->GetCharacterId());
            out += " ";
        }
        return out;
    }
    // Null when the current room is not a SeatRoom, so tests assert the result before the first
    // use.
    SeatRoom* Table() { return dynamic_cast<SeatRoom*>(m_shell->GetCurrentRoom()); }
    const std::vector<plat::ScriptedMessageBoxes::Shown>& Boxes() { return Headless().m_boxes.GetShown(); }

    SeatShell* m_shell = nullptr;
};

TEST_F(RoomSeatsTest, ClearingASeatAsksDuringAGameClosesTheTableUpAndKeepsTheCount) {
    EnterGame("h---");
    const std::string before = Slots();
    // Both ids are read beforehand, because closing up moves these two characters from seats 2 and
    // 3 to seats 1 and 2.
    const int third = m_shell->GetPlayer(2)->GetCharacterId();
    const int last = m_shell->GetPlayer(3)->GetCharacterId();
    // Confirms that entering the game did seat a computer in the last empty seat; -1 would mean
    // nobody is there.
    ASSERT_NE(last, -1);
    SeatRoom* room = Table();
    ASSERT_NE(room, nullptr);

    // No leaves the seats alone and forgets the seat.
    room->ShowSeatMenu(10, 10, m_shell->GetPlayer(1));
    // The answer must be queued before the command, since the box is raised and answered inside
    // DoMenuCommand.
    Headless().m_boxes.QueueAnswer(plat::IDNO);
    room->DoMenuCommand(CMD_CLEAR_SEAT, MENU_SEAT_FULL);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, GetString("SID_GENERIC_WARNING"));
    EXPECT_EQ(Slots(), before);
    EXPECT_EQ(room->GetSeatPlayer(), nullptr);
    EXPECT_FALSE(room->IsSeatMenuOpen());

    // Yes empties the seat; the others move up in their order.
    room->ShowSeatMenu(10, 10, m_shell->GetPlayer(1));
    // No answer is queued this time and the seat is still cleared, so the headless box answers Yes
    // when it has no script.
    room->DoMenuCommand(CMD_CLEAR_SEAT, MENU_SEAT_FULL);
    // Seat 1 is gone, seat 2 moves to 1 and seat 3 to 2, and the empty seat ends up last.
    EXPECT_EQ(Slots(), "P0 " + std::to_string(third) + " " + std::to_string(last) + " - ");
    EXPECT_EQ(m_shell->GetCurrentPlayer()->GetGamePlayerCount(0), 3) << "the table's size is the new choice";
    // A single entry: the attempt answered with No did not report a change.
    EXPECT_EQ(room->m_changes, (std::vector<std::pair<int, int>>{{1, -1}}));

    // A game that is over empties without asking.
    room->m_bOver = true;
    room->ShowSeatMenu(10, 10, m_shell->GetPlayer(1));
    room->DoMenuCommand(CMD_CLEAR_SEAT, MENU_SEAT_FULL);
    // Still the two boxes from before, so this third clearing did not ask.
    EXPECT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Slots(), "P0 " + std::to_string(last) + " - - ");
    // The count falls with each cleared seat, from 4 to 3 and now to 2, which is also the game's
    // minimum.
    EXPECT_EQ(m_shell->GetCurrentPlayer()->GetGamePlayerCount(0), 2);
}

TEST_F(RoomSeatsTest, ChoosingACharacterForASeat) {
    EnterGame("h---");
    SeatRoom* room = Table();
    ASSERT_NE(room, nullptr);
    Player* second = m_shell->GetPlayer(1);
    const int held = second->GetCharacterId();
    const int elsewhere = m_shell->GetPlayer(2)->GetCharacterId();
    // Finds the lowest character id that nobody holds. Three of the ten characters are seated, so
    // the search ends at 3 at the latest.
    int free = 0;
    while (m_shell->IsAICharacterInUse(free)) ++free;

    // The character the seat already holds: nothing happens, nothing is asked.
    room->SelectSeatPlayer(1, held, true);
    // The seat's own character also counts as in use, so it has to be recognised before the check
    // for characters seated elsewhere; otherwise this call would raise the refusal below.
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(m_shell->m_created.empty());
    EXPECT_EQ(room->GetSeatPlayer(), nullptr);

    // A character seated elsewhere is refused with its name.
    room->SelectSeatPlayer(1, elsewhere, true);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, GetString("SID_SHELL_ALREADYINGAME_TITLE"));
    // The refusal leaves the seat with the character it had.
    EXPECT_EQ(second->GetCharacterId(), held);

    // A free one takes the seat with a new figure, through the seat menu's command.
    room->ShowSeatMenu(10, 10, second);
    // The seat comes from ShowSeatMenu and the character from the command, so the two calls
    // together stand for a pick from the menu.
    room->DoMenuCommand(m_shell->GetCharacterCommand(free), MENU_SEAT_FULL);
    EXPECT_EQ(second->GetCharacterId(), free);
    EXPECT_EQ(second->GetGameSettings()->m_nType, PLAYER_COMPUTER);
    // Exactly one figure is created, in slot 1; the two calls before this one created none.
    EXPECT_EQ(m_shell->m_created, (std::vector<std::pair<int, int>>{{1, free}}));
    EXPECT_EQ(room->m_changes, (std::vector<std::pair<int, int>>{{0, free}}));
    EXPECT_FALSE(room->IsSeatMenuOpen());

    // A refused change keeps a human seat tied to its profile.
    Player* human = m_shell->GetPlayer(3);
    // Turns the computer seat 3 into a human one; the file name is its tie to a profile.
    human->Initialize(3, PLAYER_HUMAN);
    std::strcpy(human->m_szFileName, "user3.log");
    room->m_bMayChange = false;
    // The character in free is seated by now, so the search for another unused one starts just
    // after it.
    int other = free + 1;
    while (m_shell->IsAICharacterInUse(other)) ++other;
    room->SelectSeatPlayer(3, other, false);
    // The type and the file name are both checked, because a change refused halfway could keep one
    // and lose the other.
    EXPECT_TRUE(human->IsHuman());
    EXPECT_STREQ(human->GetFileName(), "user3.log");
}

TEST_F(RoomSeatsTest, AClickOnAFigureOpensTheSeatMenuOrTheSignIn) {
    ShellDialogHooks hooks;
    // Static so that the builder, a lambda without captures, can count with it. It outlives the
    // test body, hence the reset on the next line.
    static int s_nLogins = 0;
    s_nLogins = 0;
    hooks.m_pBuild = [](const ShellDialogRequest& request) -> kivDialogBox* {
        ++s_nLogins;
        EXPECT_EQ(request.m_anArgs[4], 1) << "the sign-in fills a seat";
        return new kivDialogBox(false, nullptr);
    };
    SetShellDialogHooks(SHELL_DIALOG_LOGIN, hooks);
    EnterGame("h---");
    SeatRoom* room = Table();
    ASSERT_NE(room, nullptr);
    // A click reaches the room as the figure's parts hand it on: its body pictures and, for a
    // face-maker face, its face features.
    auto release = [](int x, int y) {
        kivEvent up;
        up.m_nType = EVENT_MOUSE_UP;
        up.m_nX = x;
        up.m_nY = y;
        return up;
    };
    auto clickBody = [&](int slot) {
        CharacterPart part(Figure(slot), nullptr, -1);
        kivEvent up = release(300, 200);
        part.OnLeftUp(up);
        // The click is claimed in every case the helper is used for, including those where no menu
        // opens.
        EXPECT_TRUE(up.m_bClaimed);
        part.Detach();
    };
    auto clickFace = [&](int slot) {
        FacialFeature feature(Figure(slot));
        kivEvent up = release(310, 190);
        feature.OnLeftUp(up);
        EXPECT_TRUE(up.m_bClaimed);
    };

    // Both routes must behave alike, so the same checks run for each. The body goes first and the
    // face last, which matters for the menu position checked after the loop.
    for (const auto& click : {std::function<void(int)>(clickBody), std::function<void(int)>(clickFace)}) {
        click(0);
        EXPECT_FALSE(room->IsSeatMenuOpen()) << "the signed-in player's own figure";
        m_shell->m_bHit = false;
        click(1);
        EXPECT_FALSE(room->IsSeatMenuOpen()) << "a click beside the figure";
        // Turned back on, so that the next click differs from the last one only in hitting the
        // figure.
        m_shell->m_bHit = true;
        click(1);
        EXPECT_TRUE(room->IsSeatMenuOpen());
        EXPECT_EQ(room->GetSeatPlayer(), m_shell->GetPlayer(1));
        EXPECT_TRUE(room->IsMenuShown(MENU_SEAT_NO_HUMANS)) << "one human at most: no real person";
        // The seat's own character again: the menu closes and nothing changes.
        room->CloseAllMenus();
        // The menus were just closed, so the command is sent directly; picking the character that
        // already holds the seat must not open anything again.
        room->DoMenuCommand(m_shell->GetCharacterCommand(m_shell->GetPlayer(1)->GetCharacterId()),
                            MENU_SEAT_NO_HUMANS);
        EXPECT_FALSE(room->IsSeatMenuOpen());
    }
    kivMenu* menu = room->GetMenu(MENU_SEAT_NO_HUMANS);
    ASSERT_NE(menu, nullptr);
    // 310 is the x of the face click, the last one in the loop; the body click was at 300.
    EXPECT_EQ(menu->GetLeft(), 310) << "the menu opens where the face was clicked";

    // Without computer characters the sign-in opens for the seat; while it is open, figures
    // do not answer clicks.
    m_shell->m_nCharacters = 0;
    clickBody(2);
    EXPECT_EQ(s_nLogins, 1);
    // The seat is remembered while the dialog is open, so that the sign-in knows which seat to
    // fill.
    EXPECT_EQ(room->GetSeatPlayer(), m_shell->GetPlayer(2));
    clickFace(1);
    // m_bHit is still true, so only the open sign-in can have kept seat 1 from being selected.
    EXPECT_EQ(room->GetSeatPlayer(), m_shell->GetPlayer(2));
    room->CloseLoginDialog();
}

TEST_F(RoomSeatsTest, PlaqueTextsAndAnchors) {
    EnterGame("h---");
    SeatRoom* room = Table();
    ASSERT_NE(room, nullptr);
    kivView plaque;
    plaque.SetPosition(100, 200);
    kivText text;

    struct Case {
        int which;  // 0 name, 1 second, 2 third
        int layout;
        bool comments;
        int x, y, width, height, font;
    };
    // Positions are offsets from the plaque at (100, 200). The name in layout 1 sits 13 below the
    // top with comment buttons, giving 213, and 19 below without them, giving 219. The second line
    // moves from (3, 21) to (6, 29) in the same way.
    const Case cases[] = {
        {0, 1, true, 100, 213, 111, 19, 145},  {0, 2, true, 100, 207, 111, 19, 145},
        {0, 1, false, 100, 219, 111, 19, 145}, {0, 2, false, 100, 215, 111, 19, 145},
        {1, 1, true, 103, 221, 108, 15, 77},   {1, 1, false, 106, 229, 108, 15, 77},
        {2, 1, true, 106, 241, 108, 15, 77},
    };
    // One text object serves all the cases, so each call has to set position, size and font in
    // full; anything it left out would keep the value from the case before.
    for (const Case& c : cases) {
        room->m_nLayout = c.layout;
        m_shell->m_bComments = c.comments;
        if (c.which == 0)
            room->LayOutPlaqueText(&plaque, &text);
        else if (c.which == 1)
            room->LayOutPlaqueSecondText(&plaque, &text);
        else
            room->LayOutPlaqueThirdText(&plaque, &text);
        const std::string where = std::to_string(c.which) + "/" + std::to_string(c.layout);
        EXPECT_EQ(text.GetX(), c.x) << where;
        EXPECT_EQ(text.GetY(), c.y) << where;
        EXPECT_EQ(text.GetWidth(), c.width) << where;
        EXPECT_EQ(text.GetHeight(), c.height) << where;
        EXPECT_EQ(text.GetFontNumber(), c.font) << where;
    }

    // Anchors beside the plaque; -1 for a seat without one; an assertion outside the seats.
    m_shell->m_nPlaqueSeat = 1;
    m_shell->m_pPlaque = &plaque;
    // With the plaque at x 100, true gives the anchor 2 to its left and false the one 92 to its
    // right; the y anchor is 37 below its top.
    EXPECT_EQ(room->GetPlaqueX(1, true), 98);
    EXPECT_EQ(room->GetPlaqueX(1, false), 192);
    EXPECT_EQ(room->GetPlaqueY(1), 237);
    EXPECT_EQ(room->GetPlaqueX(2, true), -1);
    EXPECT_EQ(room->GetPlaqueY(3), -1);
    // The number of seats is itself the first index out of range.
    EXPECT_EQ(room->GetPlaqueX(m_shell->GetMaxPlayersInAnyGame(), true), -1);
    EXPECT_EQ(room->GetPlaqueY(-1), -1);
    // One assertion each from the two calls outside the range. Seats 2 and 3 are valid and merely
    // have no plaque, so they return -1 without one.
    EXPECT_EQ(CountAsserts("playerIndex >= 0 && playerIndex < shell->GetMaxPlayersInAnyGame()"), 2);
}

// Globals, because the builder and presenter are plain functions with no state of their own. Each
// test resets the counters it reads.
int g_nBuilt = 0;
int g_nPresented = 0;
int g_nPlayPressed = 0;

class CountingDialog : public kivDialogBox {
public:
    // The size is fixed so that the centred position can be worked out in the test.
    CountingDialog() : kivDialogBox(false, nullptr) { SetSize(200, 100); }
    // Id 0 is counted as the Play button, which the demonstration presses by itself.
    void OnButtonClicked(int32_t id) override {
        if (id == 0) ++g_nPlayPressed;
    }
};

kivDialogBox* BuildCounting(const ShellDialogRequest&) {
    ++g_nBuilt;
    return new CountingDialog;
}

// Showing the dialog is left to the presenter when one is given, so it must call Show itself.
void PresentCounting(kivDialogBox* dialog, const ShellDialogRequest&) {
    ++g_nPresented;
    dialog->Show();
}

TEST_F(RoomSeatsTest, ShellDialogsOpenOnceCentredAndLeaveTheirSlotWhenClosedOrDeleted) {
    g_nBuilt = g_nPresented = 0;
    EXPECT_EQ(OpenShellDialog(SHELL_DIALOG_ENVIRONMENT), nullptr) << "no builder, nothing opens";
    SetShellDialogHooks(SHELL_DIALOG_ENVIRONMENT, {BuildCounting, PresentCounting, false});
    Room* room = m_shell->GetCurrentRoom();
    ASSERT_NE(room, nullptr);

    room->OpenEnvironmentDialog();
    kivDialogBox* dialog = GetShellDialog(SHELL_DIALOG_ENVIRONMENT);
    ASSERT_NE(dialog, nullptr);
    // Centred on an 800 by 600 screen: (800 - 200) / 2 is 300 and (600 - 100) / 2 is 250.
    EXPECT_EQ(dialog->GetLeft(), 300);
    EXPECT_EQ(dialog->GetTop(), 250);
    EXPECT_TRUE(dialog->IsShown());
    // Hiding is not closing: the dialog keeps its slot, so the next open finds it and builds
    // nothing.
    dialog->Hide();
    room->OpenEnvironmentDialog();
    EXPECT_EQ(g_nBuilt, 1) << "an open dialog is only shown again";
    // The presenter runs on every open, even when the dialog already exists.
    EXPECT_EQ(g_nPresented, 2);
    EXPECT_TRUE(dialog->IsShown());

    room->CloseEnvironmentDialog();
    EXPECT_FALSE(IsShellDialogOpen(SHELL_DIALOG_ENVIRONMENT));
    // The slot is free at once, but the object lives on until the next Step, so it can still be
    // read here and not after that.
    EXPECT_TRUE(dialog->IsDisposed());
    Step();  // the shell deletes the disposed plane

    // A dialog that disposes of itself counts as closed; one deleted leaves its slot.
    room->OpenEnvironmentDialog();
    EXPECT_EQ(g_nBuilt, 2);
    GetShellDialog(SHELL_DIALOG_ENVIRONMENT)->Dispose();
    EXPECT_FALSE(IsShellDialogOpen(SHELL_DIALOG_ENVIRONMENT));
    Step();
    room->OpenEnvironmentDialog();
    // Deleted outright with no Step in between; the slot must be emptied by the deletion itself,
    // or it would point at freed memory.
    delete GetShellDialog(SHELL_DIALOG_ENVIRONMENT);
    EXPECT_FALSE(IsShellDialogOpen(SHELL_DIALOG_ENVIRONMENT));

    // A builder that refuses opens nothing.
    SetShellDialogHooks(SHELL_DIALOG_CARDS,
                        {[](const ShellDialogRequest&) -> kivDialogBox* { return nullptr; }});
    room->OpenCardsDialog();
    EXPECT_FALSE(IsShellDialogOpen(SHELL_DIALOG_CARDS));
}

TEST_F(RoomSeatsTest, GettingStartedOpensWhenWantedAndGivesWayToATutorial) {
    g_nBuilt = g_nPlayPressed = 0;
    // Without a presenter the dialog is still shown on opening, as the checks further down rely
    // on.
    SetShellDialogHooks(SHELL_DIALOG_GETTING_STARTED, {BuildCounting, nullptr, false});
    EnterGame("hccc");
    SeatRoom* room = Table();
    ASSERT_NE(room, nullptr);

    // Entered from a tutorial entry: the tutorial starts, its panel is turned off.
    m_shell->SetTutorialStart(true);
    // False means that the dialog did not open, here because the tutorial took its place.
    EXPECT_FALSE(room->ShowGettingStarted(false, false));
    EXPECT_EQ(room->m_nTutorials, 1);
    EXPECT_FALSE(m_shell->m_bPanel);
    // The request is used up by this one call, so the next one no longer starts a tutorial.
    EXPECT_FALSE(m_shell->GetTutorialStart());
    EXPECT_EQ(g_nBuilt, 0);

    // The player turned it off for this game: only the menu command (forced) opens it.
    m_shell->GetCurrentPlayer()->GetGameSettings()->m_abShowGettingStarted[0] = 0;
    EXPECT_FALSE(room->ShowGettingStarted(false, false));
    EXPECT_FALSE(IsShellDialogOpen(SHELL_DIALOG_GETTING_STARTED));
    room->DoMenuCommand(CMD_GETTING_STARTED, MENU_HELP_GAME);
    EXPECT_TRUE(IsShellDialogOpen(SHELL_DIALOG_GETTING_STARTED));

    // Closing the settings shows it again.
    room->DoMenuCommand(CMD_GAME_SETTINGS, MENU_VIEW_GAME);
    // Hidden by hand first, so that being shown again can only come from closing the settings.
    GetShellDialog(SHELL_DIALOG_GETTING_STARTED)->Hide();
    room->CloseSettingsDialog();
    EXPECT_TRUE(GetShellDialog(SHELL_DIALOG_GETTING_STARTED)->IsShown());
    room->CloseGettingStarted();
    EXPECT_FALSE(IsShellDialogOpen(SHELL_DIALOG_GETTING_STARTED));

    // While the demonstration plays, Play is pressed at once.
    m_shell->SetDemoRunning(true);
    // The first argument forces the dialog open although the player's setting is still off.
    EXPECT_TRUE(room->ShowGettingStarted(true, false));
    EXPECT_EQ(g_nPlayPressed, 1);
    m_shell->SetDemoRunning(false);
}

// A tag that records what the room tells it.
class FakeRewardTag : public RewardTagDisplay {
public:
    bool Create() override {
        s_log.push_back("create");
        return true;
    }
    bool IsEnabled() override { return m_bEnabled; }
    // Stores the new state as well as logging it. IsEnabled then agrees with the room, and later
    // passes have nothing to report.
    void SetIdleText(bool canEarn) override {
        m_bEnabled = canEarn;
        s_log.push_back(canEarn ? "earns" : "idle");
    }
    void Show() override { s_log.push_back("show"); }
    // Starts enabled, which matches a new game that can earn, so the first entries are only
    // "create" and "show".
    bool m_bEnabled = true;
    // Static, so the log does not depend on the life of one tag and can be read without a pointer
    // to it.
    static std::vector<std::string> s_log;
};
std::vector<std::string> FakeRewardTag::s_log;

TEST_F(RoomSeatsTest, TheRewardTagFollowsWhetherTheGameCanEarn) {
    FakeRewardTag::s_log.clear();
    SetRewardTagFactory([]() -> RewardTagDisplay* { return new FakeRewardTag; });
    EnterGame("h---");
    EXPECT_EQ(Table()->GetRewardTag(), nullptr) << "rewards are off";
    m_shell->m_bRewards = true;
    // The tag is made on entering a game room, so the game has to be entered again once rewards
    // are on.
    EnterGame("h---");
    ASSERT_NE(Table()->GetRewardTag(), nullptr);
    EXPECT_EQ(FakeRewardTag::s_log, (std::vector<std::string>{"create", "show"}));
    Step();
    EXPECT_EQ(FakeRewardTag::s_log.size(), 2u) << "nothing changed";
    // A restored game earns nothing until a new one starts.
    Table()->SetRestored(true);
    // The change is noticed in the loop and not in SetRestored, so a Step is needed after each
    // change.
    Step();
    Table()->NewGame(false);
    Step();
    EXPECT_EQ(FakeRewardTag::s_log,
              (std::vector<std::string>{"create", "show", "idle", "show", "earns", "show"}));
    // The factory is global and would otherwise supply tags to later tests.
    SetRewardTagFactory(nullptr);
}

TEST_F(RoomSeatsTest, AGameRoomShowsThePlayersTableBackgroundUnlessItHasItsOwn) {
    EnterGame("h---");
    m_shell->GetCurrentPlayer()->GetGameSettings()->m_nBackground = m_shell->GetBackgroundNumber(2);
    Table()->ShowBackground();
    // The test has no archives: the default felt stands in for the chosen picture.
    EXPECT_EQ(Table()->GetPicture(), m_shell->GetBackground());
    // Pins the number as well: the shell's default background, not the one chosen above.
    EXPECT_EQ(Table()->GetPicture(), 2300107);
    // Cleared so that the final check can tell an untouched picture from one set by
    // ShowBackground.
    Table()->SetPicture(0);
    Table()->m_bOwnBackground = true;
    Table()->ShowBackground();
    EXPECT_EQ(Table()->GetPicture(), 0);
}

TEST_F(RoomSeatsTest, InternetGamesOpenThePlayUrlSetting) {
    WriteSettings("PlayURL=https://play.example.net/cards\n");
    // The shell from SetUp was initialised before the setting was written, so it is replaced by a
    // new one, which TearDown then deletes.
    delete m_shell;
    m_shell = new SeatShell;
    m_shell->Init();
    Step();
    Headless().m_process.m_urls.clear();
    m_shell->GetCurrentRoom()->DoMenuCommand(CMD_INTERNET_GAMES, MENU_GAMES_MAIN);
    // The product's identification follows the address.
    ASSERT_EQ(Headless().m_process.m_urls.size(), 1u);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test; what follows the # is left open.
    EXPECT_EQ(Headless().m_process.m_urls[0].rfind("https://play.example.net/cards#", 0), 0u)
        << Headless().m_process.m_urls[0];
}

TEST_F(RoomSeatsTest, GameSelectionOffersTwoOrThreeChoicesAndAnyButtonCloses) {
    struct Case {
        int count;
        std::vector<int32_t> ys;
    } cases[] = {{2, {47, 83}}, {3, {40, 65, 90}}};
    for (const Case& c : cases) {
        // On the heap, because the dialog disposes of itself and the shell deletes it in the Step
        // at the end of the loop.
        auto* dialog = new GameSelectDialog;
        EXPECT_TRUE(dialog->IsModal());
        if (c.count == 2)
            dialog->SetupTwoChoices("Which game?", "One", "Two");
        else
            dialog->SetupThreeChoices("Which game?", "One", "Two", "Three");
        EXPECT_EQ(dialog->GetChoice(), 1) << "the first is chosen at first";
        auto* group =
            dynamic_cast<kivRadioButtonGroup*>(dialog->GetControlList(kivPlane::kRadioGroups).At(0));
        ASSERT_NE(group, nullptr);
        ASSERT_EQ(group->Size(), c.count);
        // Two choices stand 36 apart and three stand 25 apart.
        for (int i = 0; i < c.count; ++i) EXPECT_EQ(group->GetButton(i)->GetY(), c.ys[size_t(i)]);
        // Choice ids start at 1, so the count is also the id of the last choice.
        group->SelectId(c.count);
        EXPECT_EQ(dialog->GetChoice(), c.count);
        ASSERT_NE(dialog->GetButton(4), nullptr);
        ASSERT_NE(dialog->GetButton(5), nullptr);
        EXPECT_EQ(dialog->GetButton(4)->GetX(), 38);
        EXPECT_EQ(dialog->GetButton(5)->GetX(), 138);
        dialog->OnButtonClicked(5);
        EXPECT_TRUE(dialog->IsDisposed());
        // Deletes the disposed dialog before the next case makes its own; neither dialog nor group
        // may be used after this.
        Step();
    }
}

}  // namespace roomseats_tests
