// The background music around a win celebration and a tutorial: the stream paused for the
// celebration resumes when it ends while music is on, and stays paused when the player has
// switched music off meanwhile; a tutorial stops the music and its end starts it again.
#include <gtest/gtest.h>

#include "Card/cardshell.h"
#include "kivlib/kivplane.h"
#include "kivlib/platform/syswindow.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/tutorial.h"
#include "shell/winanimation.h"
#include "tests/kivlib/platform/soundfixture.h"

namespace celebration_music_tests {

using dravo_test::Headless;
using plat::WindowMessage;

VWindow* MakeWindow() {
    return new Window;
}

// A card shell with a signed-in player whose music switch the test turns.
class MusicShell : public CardShell {
public:
    Player* SignIn() {
        if (GetPlayerSlotCount() == 0) {
            auto* player = new Player;
            player->Initialize(0, PLAYER_HUMAN);
            m_apPlayers.push_back(player);
        }
        return GetPlayer(0);
    }
};

class CelebrationMusicTest : public dravo_test::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        SetUpSound(dravo_test::SoundBackend::Sink);
        AddMusic(2405010, 2.0);
        Headless().m_display.Reset();
        g_nLastRoutinePurge = Headless().m_clock.CalendarSeconds();
        SetPlaneWindowFactory(MakeWindow);
        m_shell = new MusicShell;
        m_shell->Init();
        WindowMessage activate;
        activate.kind = WindowMessage::Activate;
        Headless().m_display.QueueMessage(activate);
        Headless().m_display.PumpEvents(nullptr);
        Headless().m_clock.Advance(17);
        m_shell->Doit();
    }
    void TearDown() override {
        delete m_shell;
        SetPlaneWindowFactory(nullptr);
        g_bWindowHasBeenActive = false;
        g_nLastRoutinePurge = 0;
        Headless().m_display.Reset();
        SoundFixture::TearDown();
    }

    MusicShell* m_shell = nullptr;
};

TEST_F(CelebrationMusicTest, PausedMusicResumesWhileMusicIsOn) {
    Room* room = m_shell->GetCurrentRoom();
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(m_shell->IsMusicPlaying(2405010));
    Player* player = m_shell->SignIn();
    ASSERT_NE(player, nullptr);
    for (bool musicOn : {true, false}) {
        room->PlayWinAnimation(nullptr, 0, 0);
        ASSERT_NE(room->GetWinAnimation(), nullptr);
        EXPECT_EQ(room->GetWinAnimation()->GetMusicToResume(), 2405010);
        EXPECT_TRUE(Sounds().IsStreamPaused(0));
        player->m_settings.m_bMusic = musicOn ? 1 : 0;
        room->StopWinAnimation(false);
        EXPECT_EQ(Sounds().IsStreamPaused(0), !musicOn) << musicOn;
    }
}

TEST_F(CelebrationMusicTest, TutorialStopsTheMusicAndItsEndStartsItAgain) {
    Room* room = m_shell->GetCurrentRoom();
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(m_shell->IsMusicPlaying(2405010));
    ASSERT_TRUE(room->StartTutorial());
    EXPECT_FALSE(m_shell->IsAnyMusicPlaying());
    room->GetTutorial()->Quit();
    EXPECT_EQ(room->GetTutorial(), nullptr);
    EXPECT_TRUE(m_shell->IsMusicPlaying(2405010));
}

}  // namespace celebration_music_tests
