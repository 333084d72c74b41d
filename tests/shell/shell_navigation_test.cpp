// The shell's start operation, its room factory and game navigation: player slots, the human
// limits of a game, leaving rooms, and room changes held back while a message box waits.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "kivlib/kivplane.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/application.h"
#include "kivlib/stringlookup.h"
#include "shell/creditsroom.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/roommenus.h"
#include "shell/shell.h"
#include "shell/syncviewerroom.h"
#include "tests/support/apptestfixture.h"
#include "tests/support/shell/stubgame.h"

namespace shell_navigation_tests {

using dravo_test::Headless;

// A room that records what the shell asks of it.
class FakeRoom : public Room {
public:
    // s_nLive goes up here and down in the destructor, so a room the shell forgets to delete
    // leaves the count above zero and fails the check in TearDown.
    explicit FakeRoom(int kind = 0) : m_nKind(kind) { ++s_nLive; }
    ~FakeRoom() override { --s_nLive; }
    void Init() override {
        // The picture is taken before Room::Init runs, so it shows what the shell had put on the
        // main plane by the time the room was started. It stays -1 when there is no shell or no
        // main plane.
        if (KIVshell && KIVshell->GetMainPlane()) m_nPictureAtInit = KIVshell->GetMainPlane()->GetPicture();
        Room::Init();
    }
    int m_nPictureAtInit = -1;
    const char* GetTitleSuffix() override { return s_suffix.c_str(); }
    // The canned answer s_bMayLeave lets a test allow or refuse leaving without a message box.
    // With s_bAskForReal set, the question goes to the real Room code, which may show one.
    bool ConfirmLeaveGame() override { return s_bAskForReal ? Room::ConfirmLeaveGame() : s_bMayLeave; }
    // Kind 1 is the room FakeGame builds, so the shell's own rooms, kinds 1000 to 1003, never
    // claim the game menu bar.
    bool UsesGameMenuBar() override { return s_bAskForReal && m_nKind == 1; }
    // Only the game and variation are kept. No dialog opens and no player is seated, so the caller
    // is left exactly as short of humans as before.
    void OpenLoginDialog(int mode, int flags, int game, int variation, bool forSeat) override {
        s_logins.push_back({game, variation});
    }
    int m_nKind;
    // These are static because the shell creates and deletes rooms itself: a test can set the
    // behaviour before a room exists and read the records after it is gone. SetUp resets all of
    // them except s_nLive, which has to return to zero by itself.
    static int s_nLive;
    static bool s_bMayLeave;
    static bool s_bAskForReal;  // the game room asks as a game room does
    static std::string s_suffix;
    static std::vector<std::pair<int, int>> s_logins;
};
int FakeRoom::s_nLive = 0;
bool FakeRoom::s_bMayLeave = true;
bool FakeRoom::s_bAskForReal = false;
std::string FakeRoom::s_suffix;
std::vector<std::pair<int, int>> FakeRoom::s_logins;

// A game with four seats for at most maxHumans humans.
class FakeGame : public dravo_test::StubGame {
public:
    explicit FakeGame(int maxHumans = 1) : StubGame("Fake Hearts"), m_nMaxHumans(maxHumans) {
        // The array is static because m_pArchives keeps only a pointer to it, which has to stay
        // valid after the constructor returns.
        static const char* const archives[] = {"fake.pod", ""};
        m_pArchives = archives;
        m_makeRoom = [] { return new FakeRoom(1); };
    }
    // The human limit is read from m_nMaxHumans on every call, so a test can change it while the
    // shell is running and the next GoToGame sees the new value.
    bool GetPlayerCountLimits(PlayerCountLimits* limits, int) override {
        if (!limits) return false;
        *limits = {4, 4, 4, 1, m_nMaxHumans, 0, 3};
        return true;
    }
    // True tells the shell that the game has taken over choosing a variation, and GoToGameOrRoom
    // then requests no room.
    bool ChooseVariation() override { return m_bOwnChooser; }
    bool StartVariation(int game, int variation) override {
        m_started.push_back({game, variation});
        return true;
    }
    void SetPaused(bool paused) override { m_pauses.push_back(paused); }
    int m_nMaxHumans;
    bool m_bOwnChooser = false;
    std::vector<std::pair<int, int>> m_started;
    std::vector<bool> m_pauses;
};

// Starts the shell with FakeGame as its one game, reachable as m_game. The background number 4242
// is there to be recognised in m_nPictureAtInit, and the sound manager is counted instead of
// created.
class GameShell : public dravo_test::StubShell<FakeGame> {
public:
    int GetMainBackground() override { return 4242; }
    bool HasIntroMovieOption() override { return m_bIntro; }
    void CreateSoundManager() override { ++m_nSoundManagers; }
    bool m_bIntro = false;
    int m_nSoundManagers = 0;
};

// Each builder hands back a room whose kind equals its room number, so m_nKind reveals which
// builder the shell called.
Room* NewMainMenu() {
    return new FakeRoom(1000);
}
Room* NewIntro() {
    return new FakeRoom(1001);
}
Room* NewCredits() {
    return new FakeRoom(1002);
}
Room* NewSyncViewer() {
    return new FakeRoom(1003);
}

// Owns the shell and drives it by hand: nothing happens between calls to StepOnce, so a test can
// look at a requested room before the change is carried out.
class ShellNavigationTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        // The display, the message boxes, the global flags and the FakeRoom statics outlive a
        // single test, so each is put back to a known state before a shell is made.
        Headless().m_display.Reset();
        Headless().m_boxes.Clear();
        g_bWindowHasBeenActive = true;
        g_bConfirmQuit = true;
        FakeRoom::s_bMayLeave = true;
        FakeRoom::s_bAskForReal = false;
        FakeRoom::s_suffix.clear();
        FakeRoom::s_logins.clear();
        SetShellRoomBuilder(1000, NewMainMenu);
        SetShellRoomBuilder(1001, NewIntro);
        SetShellRoomBuilder(1002, NewCredits);
        SetShellRoomBuilder(1003, NewSyncViewer);
    }
    void TearDown() override {
        // The shell goes first because it still holds the current room; the live count below can
        // only be zero after that. Deleting null is harmless for a test that made no shell.
        delete m_shell;
        // The builders are registered outside any shell object, so they are taken out again here.
        for (int room = 1000; room <= 1003; ++room) SetShellRoomBuilder(room, nullptr);
        EXPECT_EQ(FakeRoom::s_nLive, 0);
        g_bWindowHasBeenActive = false;
        g_bConfirmQuit = true;
        Headless().m_boxes.Clear();
        Headless().m_display.Reset();
        AppSandboxTest::TearDown();
    }
    // The shell started as the program starts it; the first room is built.
    void Start(const std::string& settings = "") {
        // The settings have to be written before Init, which reads them.
        WriteSettings(settings);
        m_shell = new GameShell;
        m_shell->Init();
        // Init only requests the first room. This step carries out the request, so Current() is
        // usable once Start returns.
        StepOnce();
    }
    void StepOnce() {
        // The clock moves only here, so time in a test depends on the number of steps and not on
        // the speed of the machine.
        Headless().m_clock.Advance(17);
        m_shell->Doit();
    }
    // Gives null both when there is no room and when the current room is not a FakeRoom, such as
    // the shell's own credits room.
    FakeRoom* Current() { return dynamic_cast<FakeRoom*>(m_shell->GetCurrentRoom()); }
    // Slot types in order: 'h' human, 'c' computer, '-' empty.
    void Seat(const std::string& types) {
        // The string may not be longer than the number of player slots; slots beyond its end keep
        // what they had.
        for (size_t slot = 0; slot < types.size(); ++slot) {
            Player* player = m_shell->GetPlayer(static_cast<int>(slot));
            int type = types[slot] == 'h'   ? PLAYER_HUMAN
                       : types[slot] == 'c' ? PLAYER_COMPUTER
                                            : PLAYER_EMPTY;
            player->Initialize(static_cast<int>(slot), type);
            // The name carries the original slot number, so a player who is moved can still be
            // recognised: P2 found in slot 1 came from slot 2. The name is cut to 51 characters
            // and a terminator.
            std::snprintf(player->GetGameSettings()->m_szName, 52, "P%zu", slot);
        }
    }
    // Gives one word and a space for each slot: the name of a human, a dash for an empty slot, c
    // for a computer. Seating "hc--" gives "P0 c - - ".
    std::string Slots() {
        std::string out;
        for (int slot = 0; slot < m_shell->GetPlayerSlotCount(); ++slot) {
            Player* player = m_shell->GetPlayer(slot);
            out += player->IsHuman() ? player->GetGameSettings()->m_szName : player->IsEmpty() ? "-" : "c";
            out += ' ';
        }
        return out;
    }

    // Owned by the fixture and deleted in TearDown. A test that makes a second shell has to delete
    // the first one itself.
    GameShell* m_shell = nullptr;
};

TEST_F(ShellNavigationTest, StartReadsTheSwitchesMakesTheSlotsAndRequestsTheFirstRoom) {
    Start("PlayURL=http://example.org/play\nShowAllHands=1\nNoThinkTime=7\nCustomerExperienceProgram=0\n");
    EXPECT_EQ(m_shell->GetPlayUrl(), "http://example.org/play");
    EXPECT_TRUE(m_shell->IsShowAllHands());
    // The setting was 7, so a value other than 1 also turns the switch on.
    EXPECT_TRUE(m_shell->IsNoThinkTime());
    EXPECT_FALSE(m_shell->IsForceAllHumans());
    // A setting of 0 forbids reporting and still counts as a choice made, which is why the next
    // check is true.
    EXPECT_FALSE(m_shell->IsUsageReportingAllowed());
    EXPECT_TRUE(m_shell->IsUsageReportingSet());
    ASSERT_EQ(m_shell->GetPlayerSlotCount(), 4);
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_TRUE(m_shell->GetPlayer(slot)->IsEmpty());
        EXPECT_EQ(m_shell->GetPlayer(slot)->GetSeat(), slot);
    }
    EXPECT_EQ(m_shell->m_nSoundManagers, 1);
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), 1000);
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->m_nKind, 1000);
    // The main background is up before the room starts.
    EXPECT_EQ(Current()->m_nPictureAtInit, 4242);
}

TEST_F(ShellNavigationTest, DefaultsWithoutSettingsAndTheIntroMovieBranch) {
    WriteSettings("");
    m_shell = new GameShell;
    // This must be set before Init, because Init picks the first room.
    m_shell->m_bIntro = true;
    m_shell->Init();
    // The URL falls back to the shell's; usage reporting stays allowed and unset.
    EXPECT_EQ(m_shell->GetPlayUrl(), "SID_SHELL_DRAVO_INTERNET_GAMES_URL");
    EXPECT_TRUE(m_shell->IsUsageReportingAllowed());
    EXPECT_FALSE(m_shell->IsUsageReportingSet());
    // The intro room comes first and the sound manager waits for it.
    EXPECT_EQ(m_shell->GetNewRoomNum(), 1001);
    EXPECT_EQ(m_shell->m_nSoundManagers, 0);
    StepOnce();
    EXPECT_EQ(Current()->m_nKind, 1001);
    // The movie keeps the main plane as it is.
    EXPECT_NE(Current()->m_nPictureAtInit, 4242);

    // The first shell still holds its intro room. Overwriting the pointer without this delete
    // would leave that room alive and fail the count in TearDown.
    delete m_shell;
    WriteSettings("SkipMovie=1\n");
    m_shell = new GameShell;
    m_shell->m_bIntro = true;
    m_shell->Init();
    // SkipMovie wins over the intro option: the main menu is requested at once, and the sound
    // manager no longer has an intro to wait for.
    EXPECT_EQ(m_shell->GetNewRoomNum(), 1000);
    EXPECT_EQ(m_shell->m_nSoundManagers, 1);
}

TEST_F(ShellNavigationTest, FactoryBuildsTheShellRoomsAndTheLeavingRoomQuits) {
    Start();
    for (int room : {1000, 1001, 1002, 1003, 0}) {
        m_shell->GoToRoom(room, false);
        StepOnce();
        ASSERT_NE(Current(), nullptr) << room;
        // Room 0 is the first game, and its room comes from FakeGame with kind 1. The other
        // numbers come back as their own kind.
        EXPECT_EQ(Current()->m_nKind, room == 0 ? 1 : room);
        // One live room after the step shows that the previous room was deleted and not just
        // replaced.
        EXPECT_EQ(FakeRoom::s_nLive, 1);
    }
    // Without a builder the main menu is a blank room; the credits and the sync viewer are the
    // shell's own rooms.
    SetShellRoomBuilder(1000, nullptr);
    SetShellRoomBuilder(1002, nullptr);
    SetShellRoomBuilder(1003, nullptr);
    m_shell->GoToRoom(1000, false);
    StepOnce();
    EXPECT_NE(m_shell->GetCurrentRoom(), nullptr);
    // The room exists but is not a FakeRoom, so the removed builder was not used.
    EXPECT_EQ(Current(), nullptr);
    // No game is under way there: leaving it asks nothing.
    EXPECT_TRUE(m_shell->GetCurrentRoom()->ConfirmLeaveGame());
    EXPECT_TRUE(Headless().m_boxes.GetShown().empty());
    m_shell->GoToRoom(1002, false);
    StepOnce();
    EXPECT_NE(dynamic_cast<CreditsRoom*>(m_shell->GetCurrentRoom()), nullptr);
    m_shell->GoToRoom(1003, false);
    StepOnce();
    EXPECT_NE(dynamic_cast<SyncViewerRoom*>(m_shell->GetCurrentRoom()), nullptr);
    EXPECT_EQ(CountAsserts("room"), 0);

    m_shell->GoToRoom(1100, false);
    StepOnce();
    // Room 1100 is never built. Asking for it makes the shell quit and leaves no current room,
    // without raising an assert.
    EXPECT_TRUE(m_shell->IsQuitting());
    EXPECT_EQ(m_shell->GetCurrentRoom(), nullptr);
    EXPECT_EQ(CountAsserts("room"), 0);
}

TEST_F(ShellNavigationTest, SyncViewerTurnsTheSignedInPlayersMusicOff) {
    Start();
    Seat("h---");
    // Music starts switched on so that the change made by entering the room can be seen.
    m_shell->GetPlayer(0)->GetGameSettings()->m_bMusic = 1;
    m_shell->GoToRoom(1003, false);
    StepOnce();
    EXPECT_EQ(m_shell->GetPlayer(0)->GetGameSettings()->m_bMusic, 0);
}

// A feature put on the main plane outside its control lists.
class Marker : public kivView {
public:
    // The set holds the markers that are still alive. A test can look up a pointer in it without
    // touching an object the shell may already have deleted.
    Marker() { s_live.insert(this); }
    ~Marker() override { s_live.erase(this); }
    static std::set<Marker*> s_live;
};
std::set<Marker*> Marker::s_live;

TEST_F(ShellNavigationTest, LeavingARoomEmptiesTheMainPlaneButNotForNoRoomOrTheLeavingRoom) {
    Start();
    struct Case {
        int next;
        bool emptied;
    } cases[] = {{1002, true}, {-1, false}, {1100, false}};
    // Each case starts from the main menu. The case with 1100 has to come last, because it sets
    // the shell quitting.
    for (const Case& c : cases) {
        m_shell->GoToRoom(1000, false);
        StepOnce();
        kivPlane* main = m_shell->GetMainPlane();
        auto* marker = new Marker;
        marker->SetPlane(main);
        marker->InitView(0, 5, 5, 1, -1);
        marker->Show();
        // The room's own controls go with the room in every case.
        main->AddView(nullptr, 77, 0, 5, 5, 1, 0, 255, false);
        // GetNewRoomNum uses -1 for no request, so this case calls NewRoom directly, and the room
        // goes at once without a step.
        if (c.next == -1) {
            m_shell->NewRoom(-1);
        } else {
            m_shell->GoToRoom(c.next, false);
            StepOnce();
        }
        EXPECT_EQ(main->GetView(77), nullptr) << c.next;
        EXPECT_EQ(Marker::s_live.count(marker) == 0, c.emptied) << c.next;
        EXPECT_EQ(m_shell->IsQuitting(), c.next == 1100);
    }
}

TEST_F(ShellNavigationTest, TooFewHumansAsksForAnotherPlayer) {
    Start();
    Seat("----");
    EXPECT_FALSE(m_shell->GoToGame(0, 2, false));
    ASSERT_EQ(Headless().m_boxes.GetShown().size(), 1u);
    EXPECT_EQ(Headless().m_boxes.GetShown()[0].text, "SID_GENERIC_NEEDANOTHERPLAYER");
    EXPECT_EQ(Headless().m_boxes.GetShown()[0].caption, "SID_GENERIC_OPPONENTREQUIRED");
    // The low four bits of the style hold the button set; masking leaves out icon and other flags.
    EXPECT_EQ(Headless().m_boxes.GetShown()[0].style & 0xF, plat::MB_OK);
    // The login dialog is asked of the current room and receives the game and variation from the
    // refused call, here 0 and 2.
    ASSERT_EQ(FakeRoom::s_logins.size(), 1u);
    EXPECT_EQ(FakeRoom::s_logins[0], std::make_pair(0, 2));
    EXPECT_TRUE(m_shell->m_game.m_started.empty());
    EXPECT_EQ(m_shell->GetNewRoomNum(), -1);
    EXPECT_EQ(CountInLog("In Shell::GoToGame(): gameNum = 0\n"), 1);
    EXPECT_EQ(CountInLog("In Shell::GoToGame(): minHumans playerCounts = 1\n"), 1);
    EXPECT_EQ(CountInLog("In Shell::GoToGame(): NumHumansInGame() = 0\n"), 1);
}

TEST_F(ShellNavigationTest, TooManyHumansEmptiesEverySlotAfterTheLastOneTaken) {
    struct Case {
        int maxHumans;
        const char* seats;
        const char* after;  // slots after the room change
    } cases[] = {
        {1, "hhch", "P0 - - - "},
        {2, "hchh", "P0 P2 - - "},
        {3, "hchh", "P0 P2 P3 - "},  // within the limit: only the computer goes
        {0, "hh--", "- - - - "},
    };
    Start();
    for (const Case& c : cases) {
        // Take the limit 2 with seats "hchh": P0 and P2 fill it, so P3 is dropped. The computer in
        // slot 1 goes too, and P2 moves down into slot 1, which gives "P0 P2 - - ".
        m_shell->m_game.m_nMaxHumans = c.maxHumans;
        m_shell->m_game.m_started.clear();
        // The case before has emptied and moved slots, so all four are seated afresh.
        Seat(c.seats);
        ASSERT_TRUE(m_shell->GoToGame(0, -1, true)) << c.seats;
        EXPECT_EQ(m_shell->m_game.m_started, (std::vector<std::pair<int, int>>{{0, -1}}));
        EXPECT_TRUE(m_shell->GetTutorialStart());
        StepOnce();
        EXPECT_EQ(m_shell->GetCurrentRoomNum(), 0);
        EXPECT_EQ(Slots(), c.after) << c.maxHumans << " " << c.seats;
        // A player who moves down takes the seat number of the new slot, so slot and seat still
        // agree.
        for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(m_shell->GetPlayer(slot)->GetSeat(), slot);
        // Surplus humans are dropped without a message; only too few humans brings up a box.
        EXPECT_TRUE(Headless().m_boxes.GetShown().empty());
    }
}

TEST_F(ShellNavigationTest, RefusedLeaveChangesNothing) {
    Start();
    Seat("h---");
    FakeRoom::s_bMayLeave = false;
    EXPECT_FALSE(m_shell->GoToGame(0, -1, false));
    EXPECT_EQ(m_shell->GetNewRoomNum(), -1);
    EXPECT_TRUE(m_shell->m_game.m_started.empty());
    // The room is asked before GoToGame writes its first log line, so a refusal leaves no trace in
    // the log.
    EXPECT_EQ(CountInLog("In Shell::GoToGame()"), 0);
}

TEST_F(ShellNavigationTest, RoomQueriesAndTheGameChooser) {
    Start();
    EXPECT_FALSE(m_shell->IsGameRoom(1000));
    EXPECT_FALSE(m_shell->IsGameRoom(-5));
    EXPECT_TRUE(m_shell->IsGameRoom(0));
    EXPECT_FALSE(m_shell->IsGameRoom(-1));  // the main menu is current
    EXPECT_TRUE(m_shell->IsValidGameIndex(0));
    EXPECT_FALSE(m_shell->IsValidGameIndex(1));
    EXPECT_TRUE(m_shell->IsCurrentRoom(1000));
    char name[8];
    m_shell->GetGameName(0, name, sizeof(name));
    // A buffer of 8 holds seven characters and the terminator, so "Fake Hearts" is cut to "Fake
    // He".
    EXPECT_STREQ(name, "Fake He");
    // A null buffer must simply be tolerated; the check is that the call returns.
    m_shell->GetGameName(0, nullptr, 8);

    // A game with a chooser of its own takes over; one without starts at once.
    Seat("h---");
    m_shell->m_game.m_bOwnChooser = true;
    m_shell->GoToGameOrRoom(0);
    EXPECT_EQ(m_shell->GetNewRoomNum(), -1);
    m_shell->m_game.m_bOwnChooser = false;
    m_shell->GoToGameOrRoom(0);
    EXPECT_EQ(m_shell->GetNewRoomNum(), 0);
    StepOnce();
    // -1 stands for the current room, which is now the game, so the answer differs from the one
    // given in the main menu.
    EXPECT_TRUE(m_shell->IsGameRoom(-1));
    m_shell->GoToGameOrRoom(1002);
    EXPECT_EQ(m_shell->GetNewRoomNum(), 1002);

    // Pausing reaches the current game only.
    m_shell->SetPaused(true);
    // Room 1002 is only requested at this point. No step has run, so the game room is still
    // current and the pause reaches the game.
    EXPECT_EQ(m_shell->m_game.m_pauses, std::vector<bool>{true});
}

TEST_F(ShellNavigationTest, GameNameAndRoomSuffixExpand) {
    Start();
    EXPECT_EQ(m_shell->ExpandString("[%g]"), "[]");
    m_shell->GoToRoom(0, false);
    StepOnce();
    EXPECT_EQ(m_shell->ExpandString("[%g]"), "[Fake Hearts]");
    // A room suffix that is not empty takes the place of the game name, and it is read anew at
    // each expansion.
    FakeRoom::s_suffix = "Round 2";
    EXPECT_EQ(m_shell->ExpandString("[%g]"), "[Round 2]");
}

TEST_F(ShellNavigationTest, QuitRequestInTheIntroMovieNeverAsks) {
    Start();
    m_shell->GoToRoom(1001, false);
    StepOnce();
    // SetUp left g_bConfirmQuit on, so the missing question is due to the intro room and not to
    // the global switch.
    m_shell->RequestQuit();
    EXPECT_TRUE(m_shell->IsQuitting());
    EXPECT_TRUE(Headless().m_boxes.GetShown().empty());
}

TEST_F(ShellNavigationTest, RoomChangeWaitsForAMessageBoxToReturn) {
    Start();
    kivRoom* asking = m_shell->GetCurrentRoom();
    int steps = 0;
    // While the box waits, a command asks for another room and frames keep running.
    Headless().m_boxes.m_onShow = [&] {
        // The request is made inside the box's nested loop. Carrying it out there would delete the
        // room that is still waiting for its answer.
        m_shell->GoToRoom(1002, false);
        for (int i = 0; i < 3; ++i) StepOnce();
        steps = 3;
        EXPECT_EQ(m_shell->GetCurrentRoom(), asking);
        EXPECT_EQ(m_shell->GetCurrentRoomNum(), 1000);
    };
    ShowMessageBox("Sure?", "Question", plat::MB_YESNO);
    // Shows that the callback ran; otherwise the checks inside it would have been skipped
    // unnoticed.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(m_shell->GetCurrentRoom(), asking);
    EXPECT_FALSE(m_shell->IsInNestedLoop());
    // The request survives the wait and is carried out by the first step after the box has
    // returned.
    StepOnce();
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), 1002);
    EXPECT_EQ(Current()->m_nKind, 1002);
}

// Exit during a game asks one question: whether to leave the game.
TEST_F(ShellNavigationTest, ExitDuringAGameAsksOnce) {
    Start();
    // From here on the rooms use the real question, and the game room built below claims the game
    // menu bar.
    FakeRoom::s_bAskForReal = true;
    m_shell->GoToRoom(0, false);
    StepOnce();
    ASSERT_NE(Current(), nullptr);
    ASSERT_EQ(Current()->m_nKind, 1);
    Headless().m_boxes.Clear();
    // The answer must be queued before the command, because the box is answered while the command
    // runs.
    Headless().m_boxes.QueueAnswer(plat::IDNO);
    Current()->DoMenuCommand(CMD_EXIT, -1);
    EXPECT_EQ(Headless().m_boxes.GetShown().size(), 1u);
    EXPECT_FALSE(m_shell->IsShuttingDown());

    Headless().m_boxes.Clear();
    Headless().m_boxes.QueueAnswer(plat::IDYES);
    // The refusal left the game room in place, so the same command can be given again with the
    // other answer.
    Current()->DoMenuCommand(CMD_EXIT, -1);
    ASSERT_EQ(Headless().m_boxes.GetShown().size(), 1u);
    EXPECT_EQ(Headless().m_boxes.GetShown()[0].caption, GetString("SID_SHELL_LEAVING"));
    EXPECT_TRUE(m_shell->IsShuttingDown());
    // The shell stays for the fixture to end as it ends every other run.
    m_shell->SetNewRoom(-1);
    FakeRoom::s_bAskForReal = false;
}

TEST_F(ShellNavigationTest, DebugTextsShowTheFrameRateBuildAndPointer) {
    Start("ShowFrameRate=1\nShowBuildVersion=1\nShowMousePosition=1\n");
    Room* room = m_shell->GetCurrentRoom();
    ASSERT_NE(room->GetFrameRateText(), nullptr);
    ASSERT_NE(room->GetBuildText(), nullptr);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(std::string(room->GetBuildText()->GetText()).rfind("Built: ", 0), 0u);
    EXPECT_EQ(room->GetBuildText()->GetX() + room->GetBuildText()->GetWidth(), 800);
    Headless().m_display.m_nCursorX = 123;
    Headless().m_display.m_nCursorY = 45;
    // 70 steps of 17 move the clock by 1190, enough for the frame rate text to be filled in.
    for (int i = 0; i < 70; ++i) StepOnce();
    EXPECT_NE(std::string(room->GetFrameRateText()->GetText()).find(" doits.   ODDR "), std::string::npos)
        << room->GetFrameRateText()->GetText();
    EXPECT_STREQ(room->GetPointerText(0)->GetText(), " Screen: 123,45");
    EXPECT_EQ(room->GetPointerText(2)->GetY(), 600 - 15);
    // Far-off and negative positions still fit their boxes, which stand side by side.
    Headless().m_display.m_nCursorX = -12345;
    Headless().m_display.m_nCursorY = 23456;
    for (int i = 0; i < 3; ++i) StepOnce();
    EXPECT_STREQ(room->GetPointerText(0)->GetText(), " Screen: -12345,23456");
    for (int i = 0; i < 3; ++i) {
        kivText* text = room->GetPointerText(i);
        EXPECT_LE(text->GetTextWidth(), text->GetWidth()) << i << " " << text->GetText();
        EXPECT_GE(text->GetX(), 0) << i;
        // The third text has no neighbour to its right; its right edge is checked against the
        // screen width of 800 after the loop.
        if (i < 2) {
            EXPECT_EQ(text->GetX() + text->GetWidth(), room->GetPointerText(i + 1)->GetX()) << i;
        }
    }
    EXPECT_EQ(room->GetPointerText(2)->GetX() + room->GetPointerText(2)->GetWidth(), 800);
    // Gone with the room; the next room makes its own.
    m_shell->GoToRoom(1002, false);
    StepOnce();
    EXPECT_NE(m_shell->GetCurrentRoom()->GetFrameRateText(), nullptr);
    // The settings switched on globals that outlive this shell, and this fixture's SetUp does not
    // reset them, so they are cleared here.
    g_bShowFrameRate = g_bShowBuildVersion = g_bShowMousePosition = false;
}

TEST_F(ShellNavigationTest, ShutdownLeavesNoRoomAndNoPlayers) {
    Start();
    m_shell->Shutdown();
    EXPECT_EQ(m_shell->GetCurrentRoom(), nullptr);
    EXPECT_EQ(FakeRoom::s_nLive, 0);
    // The slots themselves are gone after Shutdown, not just emptied. TearDown still deletes the
    // shell afterwards, so that must work on a shell already shut down.
    EXPECT_EQ(m_shell->GetPlayer(0), nullptr);
}

}  // namespace shell_navigation_tests
