// The engine shell's sound services: scripts cued when a sound has played, sounds off,
// stopping with and without cues, medleys by number, and what a room change stops and frees.
#include <gtest/gtest.h>

#include <set>

#include "kivlib/kivroom.h"
#include "kivlib/kivscript.h"
#include "kivlib/kivshell.h"
#include "tests/kivlib/platform/soundfixture.h"

namespace kivshell_sound_tests {

using dravo_test::Headless;
using dravo_test::SoundBackend;

// Lets a test switch sounds off through m_bSounds, which the shell asks for through the virtual
// AreSoundsOn.
class QuietShell : public kivShell {
public:
    QuietShell() : kivShell(800, 600) {}
    bool AreSoundsOn() override { return m_bSounds; }
    bool m_bSounds = true;
};

// Sounds go to the sink backend, and effects 100 and 101 last 60 and 30 ticks. The shell is a
// member, so it is built before SetUp prepares the sound; only the room change test calls Init on
// it. The script is declared after the shell and is therefore destroyed first.
class ShellSoundTest : public dravo_test::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        SetUpSound(SoundBackend::Sink);
        AddEffect(100, 1.0);
        AddEffect(101, 0.5);
    }
    QuietShell m_shell;
    kivScript m_script;
};

TEST_F(ShellSoundTest, TheScriptIsCuedWhenTheSoundHasPlayed) {
    // The return value is the length in ticks: 1.0 second at 60 ticks a second is 60, and 0.5
    // below gives 30. The cue is a timer set on the script when the sound starts, so the test need
    // not wait for the end.
    int ticks = m_shell.PlayOggSound(100, &m_script, false, 5, true, 1.0f, 0.5f, nullptr);
    EXPECT_EQ(ticks, 60);
    EXPECT_EQ(m_script.GetTimer(), m_shell.GetTicks() + 60);
    EXPECT_TRUE(m_shell.IsSoundPlaying(100));
    EXPECT_EQ(m_shell.PlayOggSound(101, nullptr, false, 5, true, 1.0f, 0.5f, nullptr), 30);
}

TEST_F(ShellSoundTest, SoundsOffPlayOnlyPriorityEleven) {
    m_shell.m_bSounds = false;
    // A timer far from the game time shows that the refused sound really changed it. A script
    // waiting on a sound that isn't played must still go on.
    m_script.SetTimer(500);
    EXPECT_EQ(m_shell.PlayOggSound(100, &m_script, false, 5, true, 1.0f, 0.5f, nullptr), 0);
    EXPECT_EQ(m_script.GetTimer(), m_shell.GetGameTime()) << "cued at the next step";
    EXPECT_FALSE(m_shell.IsSoundPlaying(100));
    EXPECT_EQ(m_shell.PlayOggSound(100, nullptr, false, 11, true, 1.0f, 0.5f, nullptr), 60);
    EXPECT_TRUE(m_shell.IsSoundPlaying(100));
}

TEST_F(ShellSoundTest, StoppingCuesOnlyWhenAsked) {
    // Each sound gets its own script, so that a cue from one stop can't be mistaken for a cue from
    // the other.
    kivScript other;
    Resource* resource = nullptr;
    m_shell.PlayOggSound(100, &m_script, false, 5, false, 1.0f, 0.5f, &resource);
    m_shell.PlayOggSound(101, &other, false, 5, false, 1.0f, 0.5f, nullptr);
    ASSERT_NE(resource, nullptr);
    EXPECT_TRUE(m_shell.IsResourcePlaying(resource));
    m_shell.StopSound(101, false);
    // Stopped without a cue, the script keeps the timer set when its sound started, 30 ticks
    // ahead.
    EXPECT_NE(other.GetTimer(), m_shell.GetGameTime());
    m_shell.StopAllSounds(true);
    // Stopping with a cue pulls the timer back from 60 ticks ahead to the present game time.
    EXPECT_EQ(m_script.GetTimer(), m_shell.GetGameTime());
    EXPECT_FALSE(m_shell.IsSoundPlaying(100));
    EXPECT_EQ(Sounds().GetPlayingResource(), nullptr);
}

TEST_F(ShellSoundTest, MusicByNumberPlaysAMedleyOrASong) {
    ASSERT_NE(FindMedley(2405510), nullptr);
    // Neither a plain song nor a piece of the medley counts as a medley itself.
    EXPECT_EQ(FindMedley(2405010), nullptr);
    EXPECT_EQ(FindMedley(2405511), nullptr);
    for (int song = 2405511; song <= 2405520; ++song) AddMusic(song, 0.5);
    AddMusic(2405010, 0.5);
    int slot = m_shell.PlayMusic(2405510, 0.6f);
    ASSERT_EQ(slot, 0);
    const MusicStream& medley = Sounds().GetStream(slot);
    EXPECT_TRUE(medley.m_bMedley);
    // The set ignores the order of the pieces and drops repeats, so a size of 10 proves that all
    // ten differ. The entry after them is -1, which ends the list.
    std::set<int> songs(medley.m_anSegments, medley.m_anSegments + 10);
    EXPECT_EQ(songs.size(), 10u);
    EXPECT_EQ(*songs.begin(), 2405511);
    EXPECT_EQ(medley.m_anSegments[10], -1);
    // The first piece starts at the next service.
    Sounds().Update();
    EXPECT_TRUE(m_shell.IsMusicPlaying(2405510));
    EXPECT_EQ(m_shell.GetPlayingMusic(), 2405510);

    // The song takes the next slot, 1, while the medley keeps slot 0. StopMusic further down must
    // end both.
    EXPECT_EQ(m_shell.PlayMusic(2405010, 1.0f), 1);
    EXPECT_TRUE(m_shell.IsMusicPlaying(2405010));
    m_shell.SetMusicVolume(2405010, 0.25f);
    EXPECT_FLOAT_EQ(Sounds().GetStreamVolume(1), 0.25f);
    m_shell.PauseMusic(2405010);
    EXPECT_FALSE(m_shell.IsMusicPlaying(2405010));
    m_shell.ResumeAllMusic();
    EXPECT_TRUE(m_shell.IsMusicPlaying(2405010));
    m_shell.StopMusic();
    EXPECT_FALSE(m_shell.IsAnyMusicPlaying());
    EXPECT_TRUE(Sounds().IsStreamDone(0));
}

TEST_F(ShellSoundTest, StoppingMusicAlsoStopsAMedleyThatHasNotStartedYet) {
    for (int song = 2405541; song <= 2405543; ++song) AddMusic(song, 0.5);
    // No Update follows, so the medley is still waiting for its first piece when StopMusic comes.
    // If it stayed pending, the Update below could start it beside or instead of the song.
    m_shell.PlayMusic(2405540, 1.0f);
    m_shell.StopMusic();
    AddMusic(2405010, 0.5);
    m_shell.PlayMusic(2405010, 1.0f);
    Sounds().Update();
    EXPECT_EQ(Sounds().GetPlayingStreamNumber(), 2405010);
    EXPECT_FALSE(m_shell.IsMusicPlaying(2405540));
}

TEST_F(ShellSoundTest, ARoomChangeStopsTheSoundsAndHandsTheirMemoryBack) {
    // This test sets the global itself and clears it on its last line. It uses EXPECT throughout,
    // since a failing ASSERT would return early and leave the flag set for later tests.
    g_bWindowHasBeenActive = true;
    m_shell.Init();
    AddMusic(2405010, 1.0);
    new kivRoom;  // becomes KIVroom
    m_shell.PlayOggSound(100, nullptr, false, 5, false, 1.0f, 0.5f, nullptr);
    const int channel = Sounds().FindChannelBySoundNumber(100);
    EXPECT_GE(channel, 0);
    // The buffer number is saved now so that the same buffer can be measured after the room
    // change. If no channel was found, 0 is used rather than indexing with a negative number.
    const uint32_t buffer = channel >= 0 ? Sounds().GetChannel(channel).m_nBuffer : 0;
    EXPECT_GT(Sounds().GetAudio().GetBufferInfo(buffer).size, 0);
    m_shell.PlayMusic(2405010, 1.0f);
    EXPECT_GT(Sounds().GetKeptEffectBytes(), 0u);
    // The counter belongs to the shared headless system and may not be 0 here, so the check below
    // looks for one more release than before.
    const int releases = Headless().m_system.m_nFreeMemoryReleases;
    m_shell.ChangeRoom(6);
    EXPECT_EQ(Sounds().GetKeptEffectBytes(), 0u);
    EXPECT_EQ(Headless().m_system.m_nFreeMemoryReleases, releases + 1);
    EXPECT_FALSE(m_shell.IsSoundPlaying(100));
    EXPECT_FALSE(m_shell.IsAnyMusicPlaying());
    // The decoded effect leaves memory with the room, as the effects nobody holds do; the
    // channels play again.
    EXPECT_EQ(Sounds().GetAudio().GetBufferInfo(buffer).size, 0);
    AddEffect(101, 0.5);
    EXPECT_GT(m_shell.PlayOggSound(101, nullptr, false, 5, false, 1.0f, 0.5f, nullptr), 0);
    EXPECT_TRUE(m_shell.IsSoundPlaying(101));
    g_bWindowHasBeenActive = false;
}

}  // namespace kivshell_sound_tests
