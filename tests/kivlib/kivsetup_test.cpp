// Scene set-up sounds: fades in and out by game ticks, pause and resume, and sounds that end.
#include <gtest/gtest.h>

#include "kivlib/kivsetup.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/timer.h"
#include "tests/kivlib/platform/soundfixture.h"

namespace kivsetup_tests {

using dravo_test::Headless;
using dravo_test::SoundBackend;

// Fixture that plays set-up sounds through a real shell while the test drives the clock by hand.
// Each test runs once per backend given by GetParam(). The shell, the set-up sound list and two
// globals must be put back in TearDown, because the list and the globals outlive the fixture.
class SetupSoundTest : public dravo_test::SoundFixture, public testing::WithParamInterface<SoundBackend> {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        SetUpSound(GetParam());
        AddEffect(100, 1.0);
        AddEffect(101, 1.0);
        AddEffect(102, 1.0);
        AddEffect(110, 0.2);
        // Frames run no steps until the window has been active, so without this the fades would
        // stand still.
        g_bWindowHasBeenActive = true;
        // The routine purge would take the test's sounds out of the cache.
        g_nLastRoutinePurge = Headless().m_clock.CalendarSeconds();
        m_shell = new kivShell(800, 600);
        m_shell->Init();
        // Counting starts at the shell's own tick, so that Steps moves the clock forward from
        // there.
        m_tick = m_shell->GetTicks();
        Steps(1);
    }
    void TearDown() override {
        ClearSetupSounds();
        delete m_shell;
        g_bWindowHasBeenActive = false;
        g_nLastRoutinePurge = 0;
        SoundFixture::TearDown();
    }
    // Frames of one step each: the game time moves on by n ticks.
    void Steps(int n) {
        // Ticks are sixtieths of a second, and the division rounds up to the first millisecond of
        // the tick: tick 1 gives 17, tick 2 gives 34, tick 3 gives 50. A gap of one tick makes the
        // shell run exactly one step per frame.
        for (int i = 0; i < n; ++i) {
            ++m_tick;
            Headless().m_clock.SetMilliseconds(static_cast<uint64_t>((m_tick * 50 + 2) / 3));
            m_shell->Doit();
        }
    }
    // Null once the list is empty. Stopping a sound can remove its entry, so tests copy the
    // channel number before they stop it.
    const SetupSoundEntry* Entry() const {
        return GetSetupSounds().empty() ? nullptr : &GetSetupSounds().front();
    }
    // Needs an entry in the list, as it reads the channel through Entry() without a check.
    float Volume() { return Sounds().GetChannelVolume(Entry()->mChannel); }

    kivShell* m_shell = nullptr;
    int64_t m_tick = 0;
};

// Looping keeps sound 100 from ending by itself, so only the fades and the stop calls decide what
// happens to it.
SetupSoundInfo Looping(float volume, int fadeIn, int fadeOut) {
    SetupSoundInfo info;
    info.mSound = 100;
    info.mLoop = 1;
    info.mFadeInTicks = fadeIn;
    info.mFadeOutTicks = fadeOut;
    info.mVolume = volume;
    return info;
}

TEST_P(SetupSoundTest, FadeInReachesItsVolumeOnTime) {
    SetupSoundInfo info = Looping(0.9f, 30, 0);
    StartSetupSound(&info);
    ASSERT_NE(Entry(), nullptr);
    ASSERT_GE(Entry()->mChannel, 1);
    EXPECT_FLOAT_EQ(Volume(), 0.0f);
    // The rise is linear: 0.9 over 30 ticks is 0.03 a tick, so tick 10 gives 0.3 and tick 30 the
    // full 0.9.
    for (int tick = 1; tick <= 30; ++tick) {
        Steps(1);
        EXPECT_NEAR(Volume(), 0.03f * tick, 1e-4) << "tick " << tick;
    }
    EXPECT_FALSE(Entry()->mFading);
    Steps(5);
    EXPECT_FLOAT_EQ(Volume(), 0.9f);
    EXPECT_TRUE(Sounds().IsChannelPlaying(Entry()->mChannel));
}

TEST_P(SetupSoundTest, FadeOutLowersThenStopsAndStoppingAgainChangesNothing) {
    SetupSoundInfo info = Looping(0.9f, 0, 30);
    StartSetupSound(&info);
    const int channel = Entry()->mChannel;
    EXPECT_FLOAT_EQ(Volume(), 0.9f);
    StopSetupSound(&info, false);
    // After 29 ticks 0.03 is left and the entry still exists; the thirtieth tick stops the channel
    // and removes the entry.
    for (int tick = 1; tick <= 29; ++tick) {
        Steps(1);
        ASSERT_NE(Entry(), nullptr) << "tick " << tick;
        EXPECT_NEAR(Volume(), 0.9f - 0.03f * tick, 1e-4) << "tick " << tick;
        // The second stop must not restart the fade. Starting again from 0.6 over 30 ticks would
        // give 0.58 at tick 11 instead of 0.57.
        if (tick == 10) StopSetupSound(&info, false);
    }
    Steps(1);
    EXPECT_EQ(Entry(), nullptr);
    EXPECT_TRUE(Sounds().IsChannelDone(channel));
}

TEST_P(SetupSoundTest, StoppingAtOnce) {
    struct Case {
        const char* name;
        float volume;
        bool immediately;
    };
    // The second case asks for a fade of 30 ticks, yet at volume 0.005 the sound must stop within
    // the call, with no step run.
    for (const Case& c : {Case{"asked to", 0.9f, true}, Case{"too quiet to fade", 0.005f, false}}) {
        SCOPED_TRACE(c.name);
        SetupSoundInfo info = Looping(c.volume, 0, 30);
        StartSetupSound(&info);
        int channel = Entry()->mChannel;
        StopSetupSound(&info, c.immediately);
        EXPECT_EQ(Entry(), nullptr);
        EXPECT_TRUE(Sounds().IsChannelDone(channel));
    }
}

TEST_P(SetupSoundTest, PausedWithAFadeThenStartedResumesTheSameChannel) {
    SetupSoundInfo info = Looping(0.8f, 20, 20);
    StartSetupSound(&info);
    Steps(20);
    const int channel = Entry()->mChannel;
    EXPECT_FLOAT_EQ(Volume(), 0.8f);
    PauseSetupSound(&info, false);
    // When the fade ends the channel is paused, not stopped, and its entry stays for the later
    // start to find.
    Steps(20);
    EXPECT_TRUE(Sounds().IsChannelPaused(channel));
    EXPECT_EQ(CountInLog("pausing sound on channel"), 1);

    StartSetupSound(&info);
    ASSERT_EQ(GetSetupSounds().size(), 1u);
    EXPECT_EQ(Entry()->mChannel, channel);
    EXPECT_FALSE(Sounds().IsChannelPaused(channel));
    // Resuming fades in again from silence: 10 of 20 ticks towards 0.8 give 0.4.
    EXPECT_FLOAT_EQ(Volume(), 0.0f);
    Steps(10);
    EXPECT_NEAR(Volume(), 0.4f, 1e-4);
}

TEST_P(SetupSoundTest, ASoundThatEndsLeavesTheList) {
    SetupSoundInfo info;
    info.mSound = 110;
    StartSetupSound(&info);
    ASSERT_NE(Entry(), nullptr);
    Wait(RealTime() ? 600 : 400);
    // The end of a sound is noticed during a step, so frames are run until the entry goes. The
    // limit of 100 lets a failure reach the check below instead of looping forever.
    for (int i = 0; i < 100 && Entry(); ++i) {
        Steps(1);
        if (Entry()) Wait(20);
    }
    EXPECT_EQ(Entry(), nullptr);
}

TEST_P(SetupSoundTest, AlternativesPickOneSound) {
    const int32_t alternatives[] = {101, 102, 0};
    SetupSoundInfo info = Looping(1.0f, 0, 0);
    // Looping() filled in sound 100; it is cleared so that the choice comes from the list, which a
    // closing 0 ends.
    info.mSound = 0;
    info.mAlternatives = alternatives;
    StartSetupSound(&info);
    ASSERT_NE(Entry(), nullptr);
    Resource* playing = Sounds().GetChannel(Entry()->mChannel).m_poResource;
    ASSERT_NE(playing, nullptr);
    EXPECT_TRUE(playing->GetNumber() == 101 || playing->GetNumber() == 102);
    // A list matches by its numbers, not by where it lives.
    const int32_t copy[] = {101, 102, 0};
    SetupSoundInfo same = info;
    same.mAlternatives = copy;
    StopSetupSound(&same, true);
    EXPECT_EQ(Entry(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Backends, SetupSoundTest,
                         testing::Values(SoundBackend::Sink, SoundBackend::OpenALNull),
                         dravo_test::BackendName);

}  // namespace kivsetup_tests
