// The sound manager: effects decoded whole and played on twelve prioritised channels, and
// music streamed from Ogg Vorbis files on three slots, each a looping song or a shuffled medley.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kivlib/platform/object.h"

class Resource;
class kivScript;
class ogg_stream;

namespace plat {
class Audio;
}

// One effect channel. A free channel holds no resource and has priority 5.
struct SoundChannel {
    uint32_t m_nBuffer = 0;
    uint32_t m_nSource = 0;
    Resource* m_poResource = nullptr;  // held with one reference
    bool m_bPaused = false;
    int32_t m_nPriority = 5;
    kivScript* m_poScript = nullptr;  // cued when the sound ends
    float m_fGain = 1.0f;
    int32_t m_nStartTime = 0;  // application timer, milliseconds
    int32_t m_nDuration = 0;   // milliseconds
};

// One music slot: a song, or a medley whose segments play in a shuffled order.
struct MusicStream {
    ogg_stream* m_poStream = nullptr;
    bool m_bPaused = false;
    float m_fPosition = 0.0f;
    int32_t m_nNumber = 0;  // the song's or the medley's number
    bool m_bMedley = false;
    int32_t m_nIndex = -1;  // current segment; -1 before the first
    int32_t m_anSegments[20] = {-1};
    float m_fVolume = 1.0f;
    float m_fLevel = 0.5f;
};

class VSoundManager : public Object {
public:
    enum { kNumChannels = 12, kNumStreams = 3, kMaxSegments = 19, kFreePriority = 5 };
    // Largest effect decoded into memory; a longer one is cut there.
    static constexpr int kMaxEffectBytes = 15000000;

    // Plays through the given output, or the platform's when null. openLater: the device is
    // opened by OpenOutput or the first sound, not here (it is never opened with sound off).
    explicit VSoundManager(plat::Audio* audio = nullptr, bool openLater = false);
    ~VSoundManager() override;

    void Activate() { m_bActive = true; }
    // Stops every effect (cueing the scripts that wait on them); music is paused by the window.
    void Deactivate();
    bool IsActive() const { return m_bActive; }
    // Once per frame step: refills the streams, advances the scene set-up fades and pauses the
    // device once nothing has played for a moment.
    void Update();
    // Opens the device unless sound is off or it was tried already; false without one.
    bool OpenOutput();
    // An effect or music plays (paused ones do not count).
    bool IsAnythingPlaying();
    // An effect plays (paused ones do not count).
    bool AreEffectsPlaying();
    // The frame loop must go on calling Update: something plays or the device still runs.
    bool NeedsService();

    bool IsSoundUnavailable() const { return m_bUnavailable; }
    bool IsSoundOn() const { return m_bSoundOn; }
    bool IsWaveOutMode() const { return m_bWaveOut; }

    // Effects. Each returns the channel, -1 when nothing plays, or 0 when there is no sound at
    // all. The resource played is handed out (null when no channel keeps it). A channel that
    // plays a resource takes over one reference to it; on failure the caller keeps its own.
    int PlaySound(int number, int priority, bool compressed, bool once, float gain, float level,
                  Resource** resource);
    int PlayOggSound(int number, int priority, bool once, float gain, float level, Resource** resource);
    int PlayMp3Sound(int number, int priority, bool once, float gain, float level, Resource** resource);
    int PlaySoundResource(Resource* resource, int priority, bool once, float gain, float level);
    void StopChannel(int channel, bool release);
    void StopResource(Resource* resource, bool release);
    void StopAllChannels();
    void PauseChannel(int channel);
    void ResumeChannel(int channel);
    void PauseAllChannels();
    void ResumeAllChannels();
    bool IsChannelDone(int channel);
    bool IsChannelPlaying(int channel);
    bool IsChannelPaused(int channel);
    int FindChannelByResource(Resource* resource);
    int FindChannelBySoundNumber(int number);
    bool IsSoundNumberPlaying(int number);
    Resource* GetPlayingResource();
    int FindChannelByBuffer(uint32_t buffer);
    int FindChannelBySource(uint32_t source);
    int32_t GetChannelElapsed(int channel);
    int32_t GetChannelDuration(int channel);
    // The bytes of the decoded effects kept for their next play.
    size_t GetKeptEffectBytes() const { return m_nDecodedBytes; }
    void SetChannelVolume(int channel, float gain);
    float GetChannelVolume(int channel);
    void SetAllChannelsVolume(float gain);
    void SetMasterVolume(float gain);
    float GetMasterVolume();
    void SetChannelScript(int channel, kivScript* script);
    kivScript* GetChannelScript(int channel);
    // A script being destroyed: no channel may cue it any more.
    void ClearAllSoundsDWordForSafety(kivScript* script);
    int AllocateChannel(int priority);
    int PrepareChannel(int priority);

    // Music. A segment list ends with -1. notLooping plays a song once.
    int PlaySong(int number, const int* segments, bool notLooping, float volume, float level);
    int FindStream(int number);
    int FindStreamByObject(ogg_stream* stream);
    int FindFreeStream();
    bool IsStreamDone(int slot);
    bool IsStreamPlaying(int slot);
    bool IsStreamPaused(int slot);
    bool IsStreamNumberPlaying(int number);
    int GetPlayingStreamNumber();
    void StopStream(int slot);
    void StopStreamByNumber(int number);
    void StopAllStreams();
    void PauseStream(int slot);
    void ResumeStream(int slot);
    void PauseStreamByNumber(int number);
    void ResumeStreamByNumber(int number);
    void PauseAllStreams();
    void ResumeAllStreams();
    float GetStreamVolume(int slot);
    void SetStreamVolume(int slot, float volume);
    void SetAllStreamsVolume(float volume);
    // Play positions are not kept: these have no effect and report 0.
    float GetStreamPosition(int slot) { return 0.0f; }
    float SetStreamPosition(int slot, float seconds) { return 0.0f; }
    float SetStreamPositionFraction(int slot, float fraction) { return 0.0f; }
    void ReshuffleMedley(int slot, bool avoidRepeat);
    void ServiceStreams();
    int OpenStreamFile(int slot, bool notLooping, float volume, float level);
    // The first existing "folder\name" of the music folders, or "" when none.
    std::string FindMusicFile(const char* fileName);
    // The folders searched for "%d.ogg" music files, in order (a list ended by "").
    void SetMusicFolders(const char* const* folders);

    // A draw below limit on the application's seeded generator (the shuffles and the set-up
    // sounds' alternatives).
    static int DrawRandom(int limit);

    const SoundChannel& GetChannel(int channel) const { return m_channels[channel]; }
    const MusicStream& GetStream(int slot) const { return m_streams[slot]; }
    uint32_t GetStreamSource(int slot) const { return m_aSources[kNumChannels + slot]; }
    plat::Audio& GetAudio() { return m_audio; }

private:
    bool IsChannelIndex(int channel);
    bool IsStreamIndex(int slot);
    // Neither unavailable nor in the wave-out mode: OpenAL is in use.
    bool HasOutput() const { return !m_bUnavailable && !m_bWaveOut; }
    int PlayNumbered(uint32_t type, int number, int priority, bool once, float gain, float level,
                     Resource** resource);
    bool LoadOggIntoBuffer(uint32_t buffer, const uint8_t* data, int size, int number);
    // 16-bit samples into the buffer; false (and asserted) when the output refuses them.
    bool FillBuffer(uint32_t buffer, int channels, const std::vector<char>& samples, int rate);
    // An effect's samples, decoded once and kept with the bytes they came from.
    struct DecodedEffect {
        int number = 0;
        std::vector<uint8_t> ogg;
        int channels = 0;
        int rate = 0;
        std::vector<char> samples;
    };
    const DecodedEffect* FindDecoded(const uint8_t* data, int size, int number) const;
    void KeepDecoded(const uint8_t* data, int size, int number, int channels, int rate,
                     std::vector<char>&& samples);
    bool LoadWaveIntoBuffer(uint32_t buffer, const uint8_t* data, int size, int number);
    void ReleaseResource(Resource* resource);
    uint64_t NowMs();
    void PauseOutputWhenSilent();
    void PauseHook() {}
    void ResumeHook() {}
    void StopHook() {}

    plat::Audio& m_audio;
    bool m_bActive = false;
    bool m_bSoundOn = true;
    bool m_bWaveOut = false;
    int32_t m_nHookFlag = 0;
    bool m_bHookPaused = false;
    bool m_bUnavailable = false;
    bool m_bOutputOpened = false;
    // Silence this long pauses the device.
    static constexpr uint64_t kOutputGraceMs = 1000;
    // The rate given with an emptied buffer's no samples.
    static constexpr int kEmptyBufferRate = 22050;
    uint64_t m_nLastHeardMs = 0;
    float m_fMasterGain = 1.0f;
    uint32_t m_aSources[15] = {};
    uint32_t m_aBuffers[18] = {};
    SoundChannel m_channels[kNumChannels];
    MusicStream m_streams[kNumStreams];
    std::vector<std::string> m_musicFolders;
    // Decoded effects; emptied with every channel stopped and whenever they would pass
    // kMaxDecodedBytes, which holds the few effects a table plays over and over.
    static constexpr size_t kMaxDecodedBytes = 2u << 20;
    std::vector<DecodedEffect> m_decoded;
    size_t m_nDecodedBytes = 0;
};
