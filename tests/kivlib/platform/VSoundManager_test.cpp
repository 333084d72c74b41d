// The sound manager on OpenAL Soft's null back-end and on the headless sink: channel choice by
// priority, lengths, damaged sounds, streamed music with loops and medleys, and deactivation.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "kivlib/kivscript.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/oggstream.h"
#include "tests/kivlib/platform/soundfixture.h"

namespace vsoundmanager_tests {

using dravo_test::Headless;
using dravo_test::SoundBackend;

class SoundManagerTest : public dravo_test::SoundFixture, public testing::WithParamInterface<SoundBackend> {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        SetUpSound(GetParam());
        ASSERT_FALSE(Sounds().IsSoundUnavailable()) << "no output opened";
        // Long looping effects keep their channels busy for as long as a test needs.
        AddEffect(100, 1.0);
    }
    // Plays the looping effect at a priority; the channel.
    int PlayBusy(int priority) { return Sounds().PlaySound(100, priority, true, false, 1.0f, 0.5f, nullptr); }
};

TEST_P(SoundManagerTest, ChannelZeroIsNeverTakenWhileItIsFree) {
    for (int expected = 1; expected < VSoundManager::kNumChannels; ++expected)
        EXPECT_EQ(PlayBusy(5), expected);
    EXPECT_TRUE(Sounds().IsChannelDone(0));
    // Channel 0 rests at priority 5, so an equal sound now takes it by priority.
    EXPECT_EQ(PlayBusy(5), 0);
    EXPECT_EQ(CountInLog(">>> Replacing sound 0, priority 5 with sound of priority 5."), 1);
}

TEST_P(SoundManagerTest, PriorityDecidesWhichSoundIsReplaced) {
    struct Case {
        const char* name;
        std::vector<int> busy;  // priorities of channels 1..11
        int priority;
        int expected;
    };
    const Case cases[] = {
        // Channel 0 free at 5 loses to a lower busy priority.
        {"lowest busy beats free channel 0", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 3, 1},
        {"equal lowest: the lower number", {6, 6, 6, 2, 6, 6, 2, 6, 6, 6, 6}, 2, 4},
        {"higher replaces the lowest", {8, 8, 8, 8, 8, 8, 8, 8, 8, 4, 8}, 9, 10},
        {"below the lowest is refused", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sounds().StopAllChannels();
        for (int priority : c.busy) PlayBusy(priority);
        EXPECT_EQ(PlayBusy(c.priority), c.expected);
        if (c.expected == -1) {
            EXPECT_EQ(
                CountInLog(">>> Unable to play sound with priority 2 because all indicies are being used by "
                           "sounds with higher priorities."),
                1);
        } else {
            EXPECT_EQ(Sounds().GetChannel(c.expected).m_nPriority, c.priority);
        }
    }
}

TEST_P(SoundManagerTest, LengthComesFromWholeFrames) {
    AddEffect(200, 1.0, 2, 44100);
    AddEffect(201, 0.5, 1, 22050);
    // The uncompressed flag makes no difference: the effects are Ogg Vorbis.
    int stereo = Sounds().PlaySound(200, 5, false, true, 1.0f, 0.5f, nullptr);
    int mono = Sounds().PlaySound(201, 5, true, true, 1.0f, 0.5f, nullptr);
    ASSERT_GE(stereo, 1);
    ASSERT_GE(mono, 1);
    EXPECT_EQ(Sounds().GetChannelDuration(stereo), 1000);
    EXPECT_EQ(Sounds().GetChannelDuration(mono), 500);
    Wait(250);
    EXPECT_GE(Sounds().GetChannelElapsed(stereo), 250);
}

// An effect played again comes from its kept samples; one whose bytes changed is decoded anew.
TEST_P(SoundManagerTest, AnEffectWhoseBytesChangedPlaysItsNewSamples) {
    AddEffect(600, 0.5, 1, 22050);
    for (int play = 0; play < 2; ++play) {
        SCOPED_TRACE(play);
        const int channel = Sounds().PlaySound(600, 5, true, true, 1.0f, 0.5f, nullptr);
        ASSERT_GE(channel, 1);
        EXPECT_EQ(Sounds().GetChannelDuration(channel), 500);
        Sounds().StopChannel(channel, true);
    }
    ASSERT_TRUE(m_app.m_poResourceManager->DropIfUnused(kResOGG, 600));
    AddEffect(600, 1.0, 2, 44100);
    const int channel = Sounds().PlaySound(600, 5, true, true, 1.0f, 0.5f, nullptr);
    ASSERT_GE(channel, 1);
    EXPECT_EQ(Sounds().GetChannelDuration(channel), 1000);
}

TEST_P(SoundManagerTest, DamagedSoundsAreRefusedAndLeaveTheChannelFree) {
    std::string ogg = dravo_test::OggTone(0.5, 2, 44100, 440.0);
    std::string wave = dravo_test::WaveTone(0.2, 1, 22050, 440.0);
    std::string badRate = wave;
    badRate[24] = badRate[25] = badRate[26] = badRate[27] = 0;  // 0 Hz
    std::string longChunk = wave;
    longChunk[40] = longChunk[41] = longChunk[42] = static_cast<char>(0xFF);  // data past the end
    // Two streams one after the other, and the same with a byte lost from the second's headers:
    // vorbisfile's open of such a chain keeps memory it took.
    const std::string second = dravo_test::OggTone(0.5, 2, 44100, 440.0, "second tone");
    std::string brokenChain = ogg + second;
    brokenChain.erase(ogg.size() + 100, 1);
    struct Case {
        const char* name;
        std::string bytes;
        ResourceTypeCode type;
    };
    const Case cases[] = {
        {"not ogg at all", std::string(4000, 'x'), kResOGG},
        {"ogg cut inside its headers", ogg.substr(0, 60), kResOGG},
        {"ogg with a wrecked body", ogg.substr(0, ogg.size() / 3) + std::string(3000, '\x5A'), kResOGG},
        {"a chain of two streams", ogg + second, kResOGG},
        {"a chain whose second stream is damaged", brokenChain, kResOGG},
        {"wave header only", wave.substr(0, 20), kResWAV},
        {"wave at 0 Hz", badRate, kResWAV},
        {"wave chunk past the end", longChunk, kResWAV},
        {"mp3", std::string(500, 'm'), kResMP3},
    };
    int number = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddResource(number, c.bytes, c.type);
        Resource* resource = m_app.m_poResourceManager->GetResource(c.type, number, Resource::kModeMemory);
        int before = CountInLog("PlaySoundResource() Failed!");
        int channel = Sounds().PlaySoundResource(resource, 5, true, 1.0f, 0.5f);
        if (channel >= 0) {
            // A body the decoder skips over may still leave a playable start.
            EXPECT_EQ(c.type, kResOGG);
            Sounds().StopChannel(channel, true);
        } else {
            EXPECT_EQ(CountInLog("PlaySoundResource() Failed!"), before + 1);
            m_app.m_poResourceManager->ReleaseResource(resource);
        }
        for (int i = 0; i < VSoundManager::kNumChannels; ++i) EXPECT_TRUE(Sounds().IsChannelDone(i)) << i;
        ++number;
    }
    // The manager still plays a good sound afterwards.
    EXPECT_EQ(Sounds().PlaySound(100, 5, true, true, 1.0f, 0.5f, nullptr), 1);
}

TEST_P(SoundManagerTest, AWaveEffectPlaysThroughTheSameChannels) {
    AddResource(400, dravo_test::WaveTone(0.2, 1, 22050, 440.0, 8), kResWAV);
    Resource* resource = m_app.m_poResourceManager->GetResource(kResWAV, 400, Resource::kModeMemory);
    int channel = Sounds().PlaySoundResource(resource, 5, true, 1.0f, 0.5f);
    ASSERT_EQ(channel, 1);
    EXPECT_EQ(Sounds().GetChannelDuration(channel), 200);
    EXPECT_TRUE(UpdateUntil([&] { return Sounds().IsChannelDone(channel); }, 3000));
    Sounds().StopChannel(channel, true);
}

TEST_P(SoundManagerTest, AShortLoopingSongKeepsPlaying) {
    AddMusic(2405010, 0.3);
    int slot = Sounds().PlaySong(2405010, nullptr, false, 0.8f, 0.5f);
    ASSERT_EQ(slot, 0);
    EXPECT_EQ(Sounds().GetStreamVolume(slot), 0.8f);
    // Well past both buffers: each fill wraps round the file many times.
    UpdateFor(RealTime() ? 1500 : 6000);
    EXPECT_TRUE(Sounds().IsStreamPlaying(slot));
    EXPECT_TRUE(Sounds().IsStreamNumberPlaying(2405010));
    EXPECT_EQ(Sounds().GetPlayingStreamNumber(), 2405010);
    if (m_sink) {
        EXPECT_GT(m_sink->GetPeakPlayed(Sounds().GetStreamSource(slot)), 8000) << "not silence";
    }
    Sounds().StopStream(slot);
    EXPECT_TRUE(Sounds().IsStreamDone(slot));
}

TEST_P(SoundManagerTest, ASongThatDoesNotLoopEnds) {
    AddMusic(2405000, 0.4);
    int slot = Sounds().PlaySong(2405000, nullptr, true, 1.0f, 0.5f);
    ASSERT_EQ(slot, 0);
    EXPECT_TRUE(UpdateUntil([&] { return Sounds().IsStreamDone(slot); }, 5000));
    EXPECT_EQ(Sounds().GetPlayingStreamNumber(), 0);
    // A done slot is the first free one again.
    EXPECT_EQ(Sounds().FindFreeStream(), 0);
}

TEST_P(SoundManagerTest, AMissingSongIsReported) {
    EXPECT_EQ(Sounds().PlaySong(2405003, nullptr, false, 1.0f, 0.5f), -1);
    EXPECT_EQ(CountInLog(">>> unable to find/open sound file 2405003.ogg"), 1);
    m_root.Write("user/music/2405004.ogg", "not an ogg file at all, but long enough to be read");
    EXPECT_EQ(Sounds().PlaySong(2405004, nullptr, false, 1.0f, 0.5f), -1);
    EXPECT_EQ(CountInLog("ogg_stream::open() Failed!"), 1);
    EXPECT_EQ(CountInLog("Not Vorbis data."), 1);
    // A chain of two songs, the second's headers damaged: refused before the decoder opens it.
    const std::string first = dravo_test::OggTone(0.3, 2, 44100, 440.0);
    std::string chain = first + dravo_test::OggTone(0.3, 2, 44100, 330.0, "second tone");
    chain.erase(first.size() + 100, 1);
    m_root.Write("user/music/2405005.ogg", chain);
    EXPECT_EQ(Sounds().PlaySong(2405005, nullptr, false, 1.0f, 0.5f), -1);
    EXPECT_EQ(CountInLog("Not Vorbis data."), 2);
}

TEST_P(SoundManagerTest, AMedleyNeverRepeatsAPieceAcrossAReshuffle) {
    const int songs[] = {2405591, 2405592, 2405593, -1};
    for (int i = 0; songs[i] != -1; ++i) AddMusic(songs[i], 0.12, 300.0 + 50 * i);
    int slot = Sounds().PlaySong(2405590, songs, false, 0.7f, 0.5f);
    ASSERT_EQ(slot, 0);
    std::vector<int> played;
    // A new piece moves the index (a freed stream's address may come back for the next one).
    int lastIndex = -1;
    UpdateUntil(
        [&] {
            const MusicStream& stream = Sounds().GetStream(slot);
            if (stream.m_poStream && stream.m_nIndex != lastIndex) {
                lastIndex = stream.m_nIndex;
                played.push_back(stream.m_anSegments[stream.m_nIndex]);
                EXPECT_EQ(Sounds().GetStreamVolume(slot), 0.7f);
            }
            return played.size() >= 13;
        },
        RealTime() ? 12000 : 60000);
    ASSERT_GE(played.size(), 13u);
    for (size_t i = 1; i < played.size(); ++i) EXPECT_NE(played[i], played[i - 1]) << "at " << i;
    // Every order holds each piece once.
    for (size_t start = 0; start + 3 <= 12; start += 3)
        EXPECT_EQ(std::set<int>(played.begin() + start, played.begin() + start + 3).size(), 3u);
    EXPECT_GE(CountInLog(">>> reshuffling medley 2405590"), 4);
}

TEST_P(SoundManagerTest, DeactivatingStopsEffectsAndPausesMusic) {
    kivShell shell(800, 600);
    AddMusic(2405010, 2.0);
    class Waiting : public kivScript {};
    Waiting script;
    int channel = PlayBusy(5);
    Sounds().SetChannelScript(channel, &script);
    script.SetTimer(999);
    int slot = Sounds().PlaySong(2405010, nullptr, false, 1.0f, 0.5f);
    UpdateFor(100);
    ASSERT_TRUE(Sounds().IsStreamPlaying(slot));

    Sounds().Deactivate();
    Sounds().PauseAllStreams();
    EXPECT_TRUE(Sounds().IsChannelDone(channel));
    EXPECT_EQ(script.GetTimer(), shell.GetGameTime()) << "the waiting script is cued";
    EXPECT_TRUE(Sounds().IsStreamPaused(slot));
    EXPECT_FALSE(Sounds().IsStreamPlaying(slot));
    // Inactive: nothing starts and the music is not serviced.
    EXPECT_EQ(PlayBusy(5), -1);
    UpdateFor(100);
    EXPECT_TRUE(Sounds().IsStreamPaused(slot));

    Sounds().Activate();
    Sounds().ResumeAllStreams();
    EXPECT_TRUE(Sounds().IsStreamPlaying(slot));
    EXPECT_TRUE(Sounds().IsChannelDone(channel)) << "effects stay stopped";
}

TEST_P(SoundManagerTest, ScriptsBeingDestroyedAreForgotten) {
    int channel = PlayBusy(5);
    {
        kivScript script;
        Sounds().SetChannelScript(channel, &script);
    }
    EXPECT_EQ(Sounds().GetChannelScript(channel), nullptr);
    EXPECT_EQ(CountInLog("Note: clearing script pointer in VSoundManager::ClearAllSoundsDWordForSafety()"),
              1);
}

// The device stops mixing after a moment of silence and starts again for the next sound, which
// still plays to its end.
TEST_P(SoundManagerTest, DeviceRestsWhileNothingPlaysAndWakesForASound) {
    AddEffect(200, 0.1);
    const int channel = Sounds().PlaySound(200, 5, true, true, 1.0f, 0.5f, nullptr);
    ASSERT_GE(channel, 1);
    EXPECT_TRUE(Sounds().NeedsService());
    ASSERT_TRUE(UpdateUntil([&] { return Sounds().IsChannelDone(channel); }, 2000));
    ASSERT_TRUE(UpdateUntil([&] { return !Sounds().GetAudio().IsOutputRunning(); }, 2000));
    EXPECT_FALSE(Sounds().NeedsService());

    const int again = Sounds().PlaySound(200, 5, true, true, 1.0f, 0.5f, nullptr);
    ASSERT_GE(again, 1);
    EXPECT_TRUE(Sounds().GetAudio().IsOutputRunning());
    EXPECT_TRUE(UpdateUntil([&] { return Sounds().IsChannelDone(again); }, 2000));
}

INSTANTIATE_TEST_SUITE_P(Backends, SoundManagerTest,
                         testing::Values(SoundBackend::Sink, SoundBackend::OpenALNull),
                         dravo_test::BackendName);

// What only the clock-speed sink can show quickly.
class SoundSinkTest : public dravo_test::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        SetUpSound(SoundBackend::Sink);
    }
};

TEST_F(SoundSinkTest, AStarvedStreamIsRestarted) {
    AddMusic(2405010, 8.0);
    int slot = Sounds().PlaySong(2405010, nullptr, false, 1.0f, 0.5f);
    ASSERT_EQ(slot, 0);
    Sounds().Update();
    // A long load: no updates for longer than both buffers last.
    Wait(4000);
    ogg_stream* stream = Sounds().GetStream(slot).m_poStream;
    ASSERT_NE(stream, nullptr);
    EXPECT_TRUE(stream->IsStopped());
    Sounds().Update();
    EXPECT_EQ(CountInLog("restarting audio stream that ran out"), 1);
    EXPECT_TRUE(Sounds().IsStreamPlaying(slot));
}

// An effect that decodes past the cap is cut there, with a log line, and still plays.
TEST_F(SoundSinkTest, AnEffectLongerThanTheCapIsCutAndPlays) {
    AddEffect(500, 90.0, 2, 44100);
    int channel = Sounds().PlaySound(500, 5, true, true, 1.0f, 0.5f, nullptr);
    ASSERT_GE(channel, 1);
    EXPECT_EQ(CountInLog("Sound 500 cut at 15000000 bytes"), 1);
    // 15,000,000 bytes of 16-bit stereo at 44.1 kHz.
    EXPECT_EQ(Sounds().GetChannelDuration(channel), 15000000LL / 4 * 1000 / 44100);
}

TEST_F(SoundSinkTest, AMedleyOfOneReplaysIt) {
    const int songs[] = {2405596, -1};
    AddMusic(2405596, 0.2);
    int slot = Sounds().PlaySong(2405595, songs, false, 1.0f, 0.5f);
    int starts = 0;
    const ogg_stream* last = nullptr;
    UpdateUntil(
        [&] {
            const ogg_stream* now = Sounds().GetStream(slot).m_poStream;
            if (now && now != last) ++starts;
            last = now;
            return starts >= 3;
        },
        20000);
    EXPECT_EQ(starts, 3);
}

TEST_F(SoundSinkTest, AListedTwiceSongDoesNotStartTheNextOrderAfterItself) {
    // The medley 2405530 lists its last piece twice.
    int segments[] = {1, 2, 3, 4, 5, 6, 6, -1};
    AddMusic(1, 0.1);
    int slot = Sounds().PlaySong(2405530, segments, false, 1.0f, 0.5f);
    for (int round = 0; round < 200; ++round) {
        const MusicStream& stream = Sounds().GetStream(slot);
        int last = stream.m_anSegments[6];
        Sounds().ReshuffleMedley(slot, true);
        EXPECT_NE(stream.m_anSegments[0], last) << "round " << round;
    }
}

TEST_F(SoundSinkTest, SoundOffAndNoDevice) {
    WriteSettings("Sound=0\n");
    CreateManager();
    EXPECT_EQ(Sounds().PlaySound(100, 5, true, true, 1.0f, 0.5f, nullptr), -1);
    EXPECT_EQ(Sounds().PlaySong(2405010, nullptr, false, 1.0f, 0.5f), -1);

    // No device at all: every call does nothing and reports "nothing".
    WriteSettings("");
    m_sink->m_bRefuseOpen = true;
    CreateManager();
    CreateManager();
    EXPECT_TRUE(Sounds().IsSoundUnavailable());
    AddEffect(100, 0.2);
    Resource* resource = nullptr;
    EXPECT_EQ(Sounds().PlaySound(100, 5, true, true, 1.0f, 0.5f, &resource), 0);
    EXPECT_EQ(resource, nullptr);
    EXPECT_EQ(Sounds().PlaySong(2405010, nullptr, false, 1.0f, 0.5f), 0);
    EXPECT_TRUE(Sounds().IsChannelDone(3));
    EXPECT_EQ(CountInLog("No sound"), 1);
}

TEST_F(SoundSinkTest, DeviceOpensOnlyWhenASoundNeedsIt) {
    // Sound switched off: the device is never opened.
    WriteSettings("Sound=0\n");
    m_sink->m_nOpens = 0;
    CreateManager();
    AddEffect(100, 0.2);
    EXPECT_EQ(Sounds().PlaySound(100, 5, true, true, 1.0f, 0.5f, nullptr), -1);
    Sounds().Update();
    EXPECT_FALSE(Sounds().NeedsService());
    EXPECT_EQ(m_sink->m_nOpens, 0);

    // Opened later: by the first sound, which plays, with the volume set before it.
    WriteSettings("");
    delete m_app.m_poSoundManager;
    m_app.m_poSoundManager = new VSoundManager(nullptr, true);
    Sounds().SetMasterVolume(0.25f);
    EXPECT_EQ(m_sink->m_nOpens, 0);
    EXPECT_FALSE(Sounds().IsSoundUnavailable());
    EXPECT_GE(Sounds().PlaySound(100, 5, true, true, 1.0f, 0.5f, nullptr), 1);
    EXPECT_EQ(m_sink->m_nOpens, 1);
    EXPECT_FLOAT_EQ(m_sink->GetListenerGain(), 0.25f);
    EXPECT_TRUE(Sounds().OpenOutput());
    EXPECT_EQ(m_sink->m_nOpens, 1);
}

TEST_F(SoundSinkTest, WaveOutModePlaysWaveEffectsWithoutOpenAL) {
    m_sink->m_nOpens = 0;
    WriteSettings("UseWaveOut=1\n");
    CreateManager();
    EXPECT_TRUE(Sounds().IsWaveOutMode());
    EXPECT_EQ(m_sink->m_nOpens, 0);
    EXPECT_EQ(CountInLog("Using WaveOut"), 1);
    AddResource(500, dravo_test::WaveTone(0.1, 1, 22050, 440.0), kResWAV);
    AddEffect(501, 0.1);
    Resource* wave = m_app.m_poResourceManager->GetResource(kResWAV, 500, Resource::kModeMemory);
    Resource* ogg = m_app.m_poResourceManager->GetResource(kResOGG, 501, Resource::kModeMemory);
    EXPECT_EQ(Sounds().PlaySoundResource(wave, 5, true, 1.0f, 0.5f), 0);
    EXPECT_EQ(Sounds().PlaySoundResource(ogg, 5, true, 1.0f, 0.5f), 0);
    EXPECT_EQ(m_sink->m_nWaveImages, 1);
    Sounds().StopChannel(4, true);
    EXPECT_EQ(m_sink->m_nWaveStops, 1);
    EXPECT_EQ(Sounds().PlaySong(2405010, nullptr, false, 1.0f, 0.5f), 0);
    m_app.m_poResourceManager->ReleaseResource(wave);
    m_app.m_poResourceManager->ReleaseResource(ogg);
}

}  // namespace vsoundmanager_tests
