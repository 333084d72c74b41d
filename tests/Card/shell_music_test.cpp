// The card shell's background music: the main menu's theme, no restart of music already
// playing, music across room changes, and the window's activation pausing and resuming it.
#include <gtest/gtest.h>

#include "Card/cardshell.h"
#include "kivlib/kivinput.h"
#include "kivlib/kivplane.h"
#include "kivlib/platform/syswindow.h"
#include "shell/room.h"
#include "tests/kivlib/platform/soundfixture.h"

namespace shell_music_tests {

using dravo_test::Headless;
using plat::WindowMessage;

VWindow* MakeWindow() {
    return new Window;
}

class ShellMusicTest : public dravo_test::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        SetUpSound(dravo_test::SoundBackend::Sink);
        AddMusic(2405010, 2.0);
        Headless().m_display.Reset();
        g_nLastRoutinePurge = Headless().m_clock.CalendarSeconds();
        SetPlaneWindowFactory(MakeWindow);
        m_shell = new CardShell;
        // The shell makes its own sound manager, on the same output.
        m_shell->Init();
        Send(WindowMessage::Activate);
        StepOnce();
        // After the room change, whose purge empties the cache.
        AddEffect(100, 1.0);
    }
    void TearDown() override {
        delete m_shell;
        SetPlaneWindowFactory(nullptr);
        g_bWindowHasBeenActive = false;
        g_nLastRoutinePurge = 0;
        Headless().m_display.Reset();
        SoundFixture::TearDown();
    }
    void StepOnce() {
        Headless().m_clock.Advance(17);
        m_shell->Doit();
    }
    void Send(WindowMessage::Kind kind) {
        WindowMessage message;
        message.kind = kind;
        Headless().m_display.QueueMessage(message);
        Headless().m_display.PumpEvents(nullptr);
    }
    const ogg_stream* Playing() { return Sounds().GetStream(0).m_poStream; }

    CardShell* m_shell = nullptr;
};

TEST_F(ShellMusicTest, TheMainMenuPlaysTheThemeOnce) {
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), 1000);
    EXPECT_TRUE(m_shell->IsMusicPlaying(2405010));
    EXPECT_EQ(CountInLog(">>> playing song 2405010"), 1);
    const ogg_stream* first = Playing();
    m_shell->StartBackgroundMusic();
    RestartShellMusic();
    EXPECT_EQ(Playing(), first) << "music already playing is not restarted";
    // The card shell's music goes on across a room change.
    m_shell->GoToRoom(1000, false);
    StepOnce();
    EXPECT_EQ(Playing(), first);
    EXPECT_EQ(CountInLog(">>> playing song 2405010"), 1);
}

TEST_F(ShellMusicTest, RestartingStartsStoppedMusicAgain) {
    m_shell->StopMusic();
    EXPECT_FALSE(m_shell->IsAnyMusicPlaying());
    RestartShellMusic();
    EXPECT_TRUE(m_shell->IsMusicPlaying(2405010));
}

TEST_F(ShellMusicTest, LeavingTheWindowStopsEffectsAndPausesMusic) {
    m_shell->PlayOggSound(100, nullptr, false, 5, false, 1.0f, 0.5f, nullptr);
    ASSERT_TRUE(m_shell->IsSoundPlaying(100));
    Send(WindowMessage::Deactivate);
    EXPECT_FALSE(m_shell->IsSoundPlaying(100));
    EXPECT_FALSE(m_shell->IsMusicPlaying(2405010));
    EXPECT_TRUE(Sounds().IsStreamPaused(0));
    Send(WindowMessage::Activate);
    EXPECT_TRUE(m_shell->IsMusicPlaying(2405010));
    EXPECT_FALSE(m_shell->IsSoundPlaying(100));
}

// The credits room here plays music of its own.
class OwnMusicRoom : public Room {
public:
    bool HasOwnMusic() override { return true; }
};
Room* NewOwnMusicRoom() {
    return new OwnMusicRoom;
}

TEST_F(ShellMusicTest, ARoomWithMusicOfItsOwnGetsNoBackgroundMusic) {
    SetShellRoomBuilder(1002, NewOwnMusicRoom);
    m_shell->StopMusic();
    m_shell->GoToRoom(1002, false);
    StepOnce();
    EXPECT_FALSE(m_shell->IsAnyMusicPlaying());
    RestartShellMusic();
    EXPECT_FALSE(m_shell->IsAnyMusicPlaying());
    // Back in the main menu the room base starts the theme as the room opens.
    m_shell->GoToRoom(1000, false);
    StepOnce();
    EXPECT_TRUE(m_shell->IsMusicPlaying(2405010));
    SetShellRoomBuilder(1002, nullptr);
}

}  // namespace shell_music_tests
