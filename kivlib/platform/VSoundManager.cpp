/*
 * Plays short effects on a fixed set of channels and streams Ogg music through a few slots, both
 * on one plat::Audio. An effect opens the output if needed, gets its resource, takes a free
 * channel or one of no higher priority, fills that channel's buffer and starts its source. A song
 * takes a free slot, and its ogg_stream reads from a file. Update has to be called regularly: it
 * feeds the streams, starts the next piece of a medley and pauses the device after a silence. The
 * flags for sound on, active, WaveOut, unavailable and opened decide what a call may do.
 */
#include "kivlib/platform/VSoundManager.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "kivlib/kivinput.h"
#include "kivlib/kivscript.h"
#include "kivlib/kivsetup.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/audio.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/oggstream.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/random.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/resource.h"
#include "kivlib/platform/timer.h"
#include "kivlib/platform/wavefile.h"

namespace {

constexpr const char* kSoundManagerSource = "kivlib/platform/VSoundManager";
// A channel uses one source and one buffer, a stream one source and two buffers. Channels plus
// streams must therefore not exceed 15, and channels plus twice the streams must not exceed 18; 12
// channels and 3 streams would use up both exactly.
constexpr int kNumSources = 15;
constexpr int kNumBuffers = 18;

plat::Audio& ChooseAudio(plat::Audio* audio) {
    if (audio) return *audio;
    if (plat::Platform* platform = GetAppPlatform()) return platform->GetAudio();
    // Returned by reference, so the last resort has to outlive the call; a static does.
    static plat::Audio none;
    return none;
}

// vorbisfile reading an effect held in memory.
struct MemorySource {
    const uint8_t* data;
    size_t size;
    size_t position;
};

size_t ReadMemory(void* buffer, size_t size, size_t count, void* source) {
    auto* memory = static_cast<MemorySource*>(source);
    // Guards the division at the end. The result counts whole items: with 10 bytes left, a request
    // for 4 items of 4 bytes copies 10 bytes and reports 2.
    if (size == 0) return 0;
    size_t left = memory->size - memory->position;
    size_t bytes = std::min(size * count, left);
    std::memcpy(buffer, memory->data + memory->position, bytes);
    memory->position += bytes;
    return bytes / size;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* memory = static_cast<MemorySource*>(source);
    int64_t size = static_cast<int64_t>(memory->size);
    int64_t position = static_cast<int64_t>(memory->position);
    switch (whence) {
        case SEEK_SET:
            // The clamp keeps the position between 0 and the size. ReadMemory relies on that,
            // because its unsigned subtraction would wrap to a huge count if the position lay past
            // the end.
            position = std::clamp<int64_t>(offset, 0, size);
            break;
        case SEEK_CUR:
            position = std::clamp<int64_t>(position + offset, 0, size);
            break;
        case SEEK_END:
            position = size;
            break;
        default:
            return -1;
    }
    memory->position = static_cast<size_t>(position);
    return 0;
}

int CloseMemory(void*) {
    // The bytes belong to whoever supplied them, so ov_clear has nothing to close here.
    return 0;
}

long TellMemory(void* source) {
    return static_cast<long>(static_cast<MemorySource*>(source)->position);
}

// Keeps the music going while resources load.
void ServiceSoundsWhileLoading() {
    // The hook is a plain function with no object, so it reaches the manager through pApp and does
    // nothing until the application has one.
    if (pApp && pApp->m_poSoundManager) pApp->m_poSoundManager->Update();
}

}  // namespace

VSoundManager::VSoundManager(plat::Audio* audio, bool openLater) : m_audio(ChooseAudio(audio)) {
    VIniFile* settings = pApp ? pApp->GetSettings() : nullptr;
    // Without an application or its settings, sound is on and WaveOut is off.
    m_bSoundOn = settings ? settings->GetInt("Sound", 1) != 0 : true;
    m_bActive = true;
    SetResourceLoadService(ServiceSoundsWhileLoading);
    for (SoundChannel& channel : m_channels) channel = SoundChannel{};
    for (MusicStream& stream : m_streams) stream = MusicStream{};
    m_bWaveOut = settings ? settings->GetInt("UseWaveOut", 0) != 0 : false;
    // WaveOut needs no sources or buffers: effects go through PlayWaveImage, and OpenOutput
    // refuses to open anything in this mode.
    if (m_bWaveOut) {
        DebugLog("Using WaveOut\n");
        return;
    }
    // With sound switched off the device is never opened.
    if (!m_bSoundOn) return;
    if (openLater) {
        // This just starts the opening. The first play call goes through OpenOutput, which creates
        // the sources and buffers.
        m_audio.BeginOpen();
        return;
    }
    OpenOutput();
}

bool VSoundManager::OpenOutput() {
    if (m_bOutputOpened || m_bWaveOut || !m_bSoundOn) return m_bOutputOpened;
    // Set before the attempt, so a device that fails to open is tried once and not again at each
    // sound. The play calls afterwards go by m_bUnavailable, not by the value returned here.
    m_bOutputOpened = true;
    if (!m_audio.Open()) {
        m_bUnavailable = true;
        return false;
    }
    m_audio.GenSources(kNumSources, m_aSources);
    if (m_audio.TakeError() != plat::kAudioNoError) Assert("0 && error", kSoundManagerSource, __LINE__);
    m_audio.GenBuffers(kNumBuffers, m_aBuffers);
    if (m_audio.TakeError() != plat::kAudioNoError) Assert("0 && error", kSoundManagerSource, __LINE__);
    // Channel i owns source i and buffer i. The entries from kNumChannels on are left for the
    // music streams, which OpenStreamFile picks by slot.
    for (int i = 0; i < kNumChannels; ++i) {
        m_channels[i].m_nSource = m_aSources[i];
        m_channels[i].m_nBuffer = m_aBuffers[i];
    }
    // A master volume chosen before the device was open reaches it here.
    m_audio.SetListenerGain(m_fMasterGain);
    return true;
}

VSoundManager::~VSoundManager() {
    // The hook is shared by the whole program. It is left in place when the application uses
    // another manager, which may have installed it for itself.
    if (!pApp || pApp->m_poSoundManager == this || !pApp->m_poSoundManager) SetResourceLoadService(nullptr);
    if (m_bWaveOut) {
        m_bActive = false;
        return;
    }
    if (m_bUnavailable) return;
    if (!m_bOutputOpened) {
        Deactivate();
        // A device still opening in the background is closed.
        m_audio.Close();
        return;
    }
    Deactivate();
    // Streams go first, because they work on sources and buffers that are deleted further down.
    StopAllStreams();
    bool detached = true;
    for (SoundChannel& channel : m_channels) {
        // A playing source cannot give up its buffer.
        m_audio.Stop(channel.m_nSource);
        m_audio.SetSourceBuffer(channel.m_nSource, 0);
        if (m_audio.TakeError() != plat::kAudioNoError) {
            DebugLog("Failure during ~VSoundManager\n");
            // A buffer that may still be attached must not be deleted, so after a failure both
            // sets are left alone and the device is just closed.
            detached = false;
            break;
        }
        if (channel.m_poResource) ReleaseResource(channel.m_poResource);
        channel.m_poResource = nullptr;
    }
    if (detached) {
        m_audio.DeleteBuffers(kNumBuffers, m_aBuffers);
        m_audio.DeleteSources(kNumSources, m_aSources);
    }
    m_audio.Close();
}

void VSoundManager::Deactivate() {
    // From here on PlayNumbered, PlaySoundResource and PlaySong refuse new sounds, and
    // ServiceStreams neither feeds a stream nor advances a medley.
    m_bActive = false;
    StopAllShellSounds();
}

void VSoundManager::Update() {
    if (m_bWaveOut) return;
    if (!m_bUnavailable) ServiceStreams();
    UpdateSetupSounds();
    // Comes last, so that a medley piece started by ServiceStreams a moment ago already counts as
    // sound.
    PauseOutputWhenSilent();
}

bool VSoundManager::AreEffectsPlaying() {
    if (!HasOutput() || !m_bOutputOpened) return false;
    for (int i = 0; i < kNumChannels; ++i)
        if (m_channels[i].m_poResource && !m_channels[i].m_bPaused && !IsChannelDone(i)) return true;
    return false;
}

bool VSoundManager::IsAnythingPlaying() {
    if (!HasOutput() || !m_bOutputOpened) return false;
    if (AreEffectsPlaying()) return true;
    // A medley between two pieces is not done by IsStreamDone, so the gap counts as playing and
    // the device is not paused in it.
    for (int i = 0; i < kNumStreams; ++i)
        if (!m_streams[i].m_bPaused && !IsStreamDone(i)) return true;
    return false;
}

bool VSoundManager::NeedsService() {
    // Stays true while the output runs in silence, so a caller that goes by it keeps calling
    // Update until the grace is over and the device has been paused.
    return IsAnythingPlaying() || (HasOutput() && m_audio.IsOutputRunning());
}

void VSoundManager::PauseOutputWhenSilent() {
    if (!HasOutput() || !m_bOutputOpened || !m_audio.IsOutputRunning()) return;
    const uint64_t now = NowMs();
    if (IsAnythingPlaying()) {
        // The time moves on at each pass that finds something playing, so the grace is counted
        // from the last such pass and not from the start of the sound.
        m_nLastHeardMs = now;
        return;
    }
    // A short grace, so a click after a click does not restart the device.
    if (now - m_nLastHeardMs >= kOutputGraceMs) m_audio.PauseOutput();
}

uint64_t VSoundManager::NowMs() {
    if (pApp && pApp->m_poTimer) return pApp->m_poTimer->GetMilliseconds();
    plat::Platform* platform = GetAppPlatform();
    return platform ? platform->GetClock().Milliseconds() : 0;
}

bool VSoundManager::IsChannelIndex(int channel) {
    if (channel >= 0 && channel < kNumChannels) return true;
    Assert("false", kSoundManagerSource, __LINE__);
    return false;
}

bool VSoundManager::IsStreamIndex(int slot) {
    if (slot >= 0 && slot < kNumStreams) return true;
    Assert("false", kSoundManagerSource, __LINE__);
    return false;
}

void VSoundManager::ReleaseResource(Resource* resource) {
    if (!resource) return;
    ResourceManager* manager = resource->GetManager();
    // The resource's own manager takes it back; the application's stands in when the resource
    // names none.
    if (!manager && pApp) manager = pApp->m_poResourceManager;
    if (manager) manager->ReleaseResource(resource);
}

// ---- Effects ----

int VSoundManager::PlaySound(int number, int priority, bool compressed, bool once, float gain, float level,
                             Resource** resource) {
    // The effects are Ogg Vorbis whatever the caller says.
    return PlayOggSound(number, priority, once, gain, level, resource);
}

int VSoundManager::PlayOggSound(int number, int priority, bool once, float gain, float level,
                                Resource** resource) {
    return PlayNumbered(kResOGG, number, priority, once, gain, level, resource);
}

int VSoundManager::PlayMp3Sound(int number, int priority, bool once, float gain, float level,
                                Resource** resource) {
    return PlayNumbered(kResMP3, number, priority, once, gain, level, resource);
}

// Returns the channel, or -1 when the sound is refused or cannot be loaded. It returns 0 when the
// device is unavailable or WaveOut took the sound; no channel holds the resource then, and the
// caller's resource pointer stays null.
int VSoundManager::PlayNumbered(uint32_t type, int number, int priority, bool once, float gain, float level,
                                Resource** resource) {
    if (resource) *resource = nullptr;
    OpenOutput();
    if (m_bUnavailable) return 0;
    if (!m_bSoundOn || !m_bActive || number == 0) return -1;
    ResourceManager* manager = pApp ? pApp->m_poResourceManager : nullptr;
    if (!manager) return -1;
    Resource* found = manager->GetResource(type, number, Resource::kModeMemory);
    if (!found || !found->GetData()) {
        ReleaseResource(found);
        return -1;
    }
    int channel = PlaySoundResource(found, priority, once, gain, level);
    // The reference goes to the channel that plays it; otherwise it is given back at once.
    if (!(channel >= 0 && m_channels[channel].m_poResource == found)) {
        ReleaseResource(found);
        return channel;
    }
    if (resource) *resource = found;
    return channel;
}

// On success the channel keeps the resource, and a later StopChannel releases it. On -1 the
// reference still belongs to the caller.
int VSoundManager::PlaySoundResource(Resource* resource, int priority, bool once, float gain, float level) {
    OpenOutput();
    if (m_bUnavailable) return 0;
    if (!resource) return -1;
    if (m_bWaveOut) {
        // This path plays wave images alone. An MP3 or Ogg resource is passed over silently, and
        // the result is 0 all the same.
        if (resource->GetType() != kResMP3 && resource->GetType() != kResOGG && resource->GetData())
            m_audio.PlayWaveImage(resource->GetData(), resource->GetSize());
        return 0;
    }
    if (!m_bSoundOn || !m_bActive) return -1;
    int channel = PrepareChannel(priority);
    if (channel == -1) return -1;
    SoundChannel& slot = m_channels[channel];
    slot.m_poResource = resource;
    slot.m_nPriority = priority;

    // An MP3 resource matches neither loader, leaves this false and is refused below.
    bool filled = false;
    if (resource->GetType() == kResOGG)
        filled = LoadOggIntoBuffer(slot.m_nBuffer, resource->GetData(), resource->GetSize(),
                                   resource->GetNumber());
    else if (resource->GetType() != kResMP3)
        filled = LoadWaveIntoBuffer(slot.m_nBuffer, resource->GetData(), resource->GetSize(),
                                    resource->GetNumber());
    if (!filled) {
        // A sound that cannot be played does not keep the channel busy.
        DebugLog("PlaySoundResource() Failed!\n");
        // False leaves the reference with the caller. PlayNumbered releases it when it sees -1,
        // and a release here as well would give it back twice.
        StopChannel(channel, false);
        return -1;
    }

    plat::Audio::BufferInfo info = m_audio.GetBufferInfo(slot.m_nBuffer);
    int64_t duration = SoundDurationMs(info.size, info.channels, info.bits, info.frequency);
    // Capped before the cast, so a very long sound cannot turn into a negative duration in the
    // 32-bit field.
    slot.m_nDuration = static_cast<int32_t>(std::min<int64_t>(duration, INT32_MAX));

    m_audio.SetSourceBuffer(slot.m_nSource, slot.m_nBuffer);
    m_audio.SetSourceLooping(slot.m_nSource, !once);
    slot.m_fGain = gain;
    m_audio.SetSourceGain(slot.m_nSource, gain);
    if (m_audio.TakeError() != plat::kAudioNoError) Assert("false", kSoundManagerSource, __LINE__);
    slot.m_nStartTime = static_cast<int32_t>(NowMs());
    // A playing effect is serviced every step from the next one on.
    stepwake::RequestStepSoon();
    m_audio.Play(slot.m_nSource);
    if (m_audio.TakeError() != plat::kAudioNoError) {
        // The buffer was filled but the source did not start, so the channel is cleared without a
        // release, as after a failed load.
        StopChannel(channel, false);
        return -1;
    }
    return channel;
}

// The number alone is not trusted: size and bytes must match too, so an effect whose data changed
// under the same number is decoded anew. The pointer leads into m_decoded and holds until
// KeepDecoded or StopAllChannels changes that list.
const VSoundManager::DecodedEffect* VSoundManager::FindDecoded(const uint8_t* data, int size,
                                                               int number) const {
    for (const DecodedEffect& effect : m_decoded)
        if (effect.number == number && effect.ogg.size() == static_cast<size_t>(size) &&
            std::memcmp(effect.ogg.data(), data, effect.ogg.size()) == 0)
            return &effect;
    return nullptr;
}

void VSoundManager::KeepDecoded(const uint8_t* data, int size, int number, int channels, int rate,
                                std::vector<char>&& samples) {
    // Taken before the samples are moved away. The limit covers both the Ogg bytes, kept for
    // comparison, and the decoded samples.
    const size_t bytes = static_cast<size_t>(size) + samples.size();
    if (bytes > kMaxDecodedBytes) return;
    if (m_nDecodedBytes + bytes > kMaxDecodedBytes) {
        // The whole list goes rather than its oldest entries. If the limit were 100, with 70 held
        // and 40 arriving, the sum of 110 would empty the list and leave just the new 40.
        m_decoded.clear();
        m_nDecodedBytes = 0;
    }
    // A number whose bytes changed keeps only its new samples.
    std::erase_if(m_decoded, [&](const DecodedEffect& effect) {
        if (effect.number != number) return false;
        // These sizes are the ones added when the entry was kept, so the total stays equal to what
        // the list holds.
        m_nDecodedBytes -= effect.ogg.size() + effect.samples.size();
        return true;
    });
    DecodedEffect& effect = m_decoded.emplace_back();
    effect.number = number;
    effect.ogg.assign(data, data + size);
    effect.channels = channels;
    effect.rate = rate;
    effect.samples = std::move(samples);
    effect.samples.shrink_to_fit();
    m_nDecodedBytes += bytes;
}

bool VSoundManager::FillBuffer(uint32_t buffer, int channels, const std::vector<char>& samples, int rate) {
    // The 16 must agree with LoadOggIntoBuffer, which asks the decoder for two-byte samples.
    m_audio.BufferData(buffer, channels, 16, samples.data(), static_cast<int>(samples.size()), rate);
    if (m_audio.TakeError() == plat::kAudioNoError) return true;
    Assert("false", kSoundManagerSource, __LINE__);
    return false;
}

bool VSoundManager::LoadOggIntoBuffer(uint32_t buffer, const uint8_t* data, int size, int number) {
    if (!data || size <= 0) return false;
    if (const DecodedEffect* kept = FindDecoded(data, size, number))
        return FillBuffer(buffer, kept->channels, kept->samples, kept->rate);
    // The decoder keeps a pointer to this, so it has to live until ov_clear; both are locals of
    // the same call.
    MemorySource memory{data, static_cast<size_t>(size), 0};
    ov_callbacks callbacks = {ReadMemory, SeekMemory, CloseMemory, TellMemory};
    OggVorbis_File file;
    int opened = ogg_stream::OpenDecoder(&memory, &file, callbacks);
    if (opened < 0) {
        DebugLog("Sound %d is not Ogg Vorbis: %s\n", number, ogg_stream::ErrorText(opened));
        return false;
    }
    vorbis_info* info = ov_info(&file, -1);
    if (!info || info->channels < 1 || info->channels > 2 || info->rate <= 0) {
        DebugLog("Sound %d has no channel layout we play\n", number);
        ov_clear(&file);
        return false;
    }
    const int channels = info->channels;
    const int rate = static_cast<int>(info->rate);
    // Each call decodes into its own buffer, grown as needed up to the cap.
    std::vector<char> decoded;
    // A guess that saves regrowth: a 10,000-byte effect reserves 120,000 bytes unless the cap is
    // lower. The insert below still grows the vector when the guess falls short.
    decoded.reserve(std::min<size_t>(static_cast<size_t>(size) * 12, kMaxEffectBytes));
    char block[16384];
    bool cut = false;
    for (;;) {
        // The read asks for no more than this, so the decoded size can reach the cap but not pass
        // it. At 0 the effect is cut and what has been decoded is still played.
        size_t room = kMaxEffectBytes - decoded.size();
        if (room == 0) {
            DebugLog("Sound %d cut at %d bytes\n", number, kMaxEffectBytes);
            cut = true;
            break;
        }
        int section = 0;
        // The arguments ask for little-endian, two-byte, signed samples. One call may return less
        // than requested; 0 means the end and a negative value an error.
        long got = ov_read(&file, block, static_cast<int>(std::min(sizeof block, room)), 0, 2, 1, &section);
        // Any error drops the whole effect, including the part already decoded, and the sound is
        // reported as not loaded.
        if (got < 0) {
            DebugLog("Sound %d does not decode: %s\n", number, ogg_stream::ErrorText(static_cast<int>(got)));
            ov_clear(&file);
            return false;
        }
        if (got == 0) break;
        decoded.insert(decoded.end(), block, block + got);
    }
    ov_clear(&file);
    if (decoded.empty()) {
        DebugLog("Sound %d holds no samples\n", number);
        return false;
    }
    // The buffer has to be filled first, because KeepDecoded moves the samples out of the vector.
    if (!FillBuffer(buffer, channels, decoded, rate)) return false;
    // A cut effect is decoded again each time, so that it says so each time.
    if (!cut) KeepDecoded(data, size, number, channels, rate, std::move(decoded));
    return true;
}

bool VSoundManager::LoadWaveIntoBuffer(uint32_t buffer, const uint8_t* data, int size, int number) {
    WaveData wave;
    const char* reason = "";
    if (!data || size <= 0 || !ParseWave(data, static_cast<size_t>(size), wave, &reason)) {
        DebugLog("Sound %d is not a WAVE we play: %s\n", number, reason);
        return false;
    }
    // A wave goes to the device straight from the parsed data, so nothing is added to the decoded
    // list.
    m_audio.BufferData(buffer, wave.channels, wave.bits, wave.samples, wave.bytes, wave.frequency);
    return m_audio.TakeError() == plat::kAudioNoError;
}

int VSoundManager::DrawRandom(int limit) {
    // ReshuffleMedley uses the result as an index, so it has to stay from 0 to limit - 1.
    if (limit <= 0) return 0;
    if (pApp && pApp->GetRandom())
        return static_cast<int>(pApp->GetRandom()->GetRandom(static_cast<uint32_t>(limit)));
    return static_cast<int>(kivrandom::uniform(static_cast<uint32_t>(limit)));
}

int VSoundManager::AllocateChannel(int priority) {
    // Channel 0 is never taken while it is free: only by priority.
    for (int i = 1; i < kNumChannels; ++i)
        if (IsChannelDone(i)) return i;
    // Reached when channels 1 and up are all busy. With priorities 5, 3, 3 on channels 0 to 2, the
    // strict comparison settles on channel 1, the first of the lowest. A new sound of priority 3
    // replaces it, since equal priority is enough; one of priority 2 gets -1.
    int lowest = 0;
    for (int i = 1; i < kNumChannels; ++i)
        if (m_channels[i].m_nPriority < m_channels[lowest].m_nPriority) lowest = i;
    if (priority < m_channels[lowest].m_nPriority) {
        DebugLog(
            ">>> Unable to play sound with priority %d because all indicies are being used by sounds "
            "with higher priorities.\n",
            priority);
        return -1;
    }
    DebugLog(">>> Replacing sound %d, priority %d with sound of priority %d.\n", lowest,
             m_channels[lowest].m_nPriority, priority);
    StopChannel(lowest, true);
    return lowest;
}

int VSoundManager::PrepareChannel(int priority) {
    int channel = AllocateChannel(priority);
    if (channel == -1) return -1;
    // A channel whose sound has run out still holds its resource, and this gives it back. If
    // AllocateChannel has just stopped the channel, there is nothing left to release.
    StopChannel(channel, true);
    uint32_t source = m_channels[channel].m_nSource;
    m_audio.Stop(source);
    m_audio.Rewind(source);
    m_audio.SetSourceBuffer(source, 0);
    if (m_audio.TakeError() != plat::kAudioNoError) Assert("false", kSoundManagerSource, __LINE__);
    return channel;
}

void VSoundManager::StopChannel(int channel, bool release) {
    if (m_bUnavailable) return;
    if (m_bWaveOut) {
        // WaveOut has no channels, so the index is ignored and the current wave image stops.
        m_audio.StopWaveImage();
        return;
    }
    if (!IsChannelIndex(channel)) return;
    SoundChannel& slot = m_channels[channel];
    m_audio.Stop(slot.m_nSource);
    m_audio.SetSourceBuffer(slot.m_nSource, 0);
    // The error is taken and dropped, so that the next call that checks does not mistake it for
    // its own.
    m_audio.TakeError();
    if (release && slot.m_poResource) ReleaseResource(slot.m_poResource);
    slot.m_poResource = nullptr;
    slot.m_bPaused = false;
    // Marks the channel as free for the priority comparison in AllocateChannel, which would
    // otherwise still see the old sound's rank.
    slot.m_nPriority = kFreePriority;
    slot.m_poScript = nullptr;
}

void VSoundManager::StopResource(Resource* resource, bool release) {
    // The search finds channels that are playing, so a paused or finished sound is left as it is.
    int channel = FindChannelByResource(resource);
    if (channel >= 0) StopChannel(channel, release);
}

void VSoundManager::StopAllChannels() {
    for (int i = 0; i < kNumChannels; ++i) StopChannel(i, true);
    // A stopped channel's buffer still holds the last effect it played, decoded, and the kept
    // effects their samples: the room's sounds leave memory with it (the next effect fills the
    // buffer again).
    m_decoded.clear();
    m_nDecodedBytes = 0;
    // The decoded list is emptied even without a device, but the buffers below exist only once the
    // output has been opened.
    if (!HasOutput() || !m_bOutputOpened) return;
    for (const SoundChannel& channel : m_channels)
        if (channel.m_nBuffer != 0)
            m_audio.BufferData(channel.m_nBuffer, 1, 16, nullptr, 0, kEmptyBufferRate);
    m_audio.TakeError();
}

void VSoundManager::PauseChannel(int channel) {
    if (!HasOutput() || !IsChannelIndex(channel)) return;
    // Just a playing channel gets the paused mark. ResumeChannel acts on that mark, so it does not
    // start again a sound that had already ended.
    if (!IsChannelPlaying(channel)) return;
    DebugLog("pausing sound on channel %d\n", channel);
    m_audio.Pause(m_channels[channel].m_nSource);
    m_channels[channel].m_bPaused = true;
}

void VSoundManager::ResumeChannel(int channel) {
    if (!HasOutput() || !IsChannelIndex(channel)) return;
    if (!m_channels[channel].m_bPaused) return;
    DebugLog("resume sound on channel %d\n", channel);
    m_audio.Play(m_channels[channel].m_nSource);
    m_channels[channel].m_bPaused = false;
}

void VSoundManager::PauseAllChannels() {
    for (int i = 0; i < kNumChannels; ++i) PauseChannel(i);
}

void VSoundManager::ResumeAllChannels() {
    for (int i = 0; i < kNumChannels; ++i) ResumeChannel(i);
}

bool VSoundManager::IsChannelDone(int channel) {
    if (!HasOutput()) return true;
    if (!IsChannelIndex(channel)) return true;
    const SoundChannel& slot = m_channels[channel];
    // A channel with no resource counts as done whatever its source says. A paused source is not a
    // stopped one, so a paused effect keeps its channel.
    return !slot.m_poResource || m_audio.GetSourceState(slot.m_nSource) == plat::Audio::kStopped;
}

bool VSoundManager::IsChannelPlaying(int channel) {
    if (!HasOutput() || !IsChannelIndex(channel)) return false;
    return m_audio.GetSourceState(m_channels[channel].m_nSource) == plat::Audio::kPlaying;
}

bool VSoundManager::IsChannelPaused(int channel) {
    if (!HasOutput() || !IsChannelIndex(channel)) return false;
    return m_channels[channel].m_bPaused;
}

int VSoundManager::FindChannelByResource(Resource* resource) {
    if (!HasOutput() || !resource) return -1;
    for (int i = 0; i < kNumChannels; ++i)
        if (m_channels[i].m_poResource == resource && IsChannelPlaying(i)) return i;
    return -1;
}

int VSoundManager::FindChannelBySoundNumber(int number) {
    if (!HasOutput()) return -1;
    for (int i = 0; i < kNumChannels; ++i) {
        Resource* resource = m_channels[i].m_poResource;
        if (resource && resource->GetNumber() == number && IsChannelPlaying(i)) return i;
    }
    return -1;
}

bool VSoundManager::IsSoundNumberPlaying(int number) {
    return FindChannelBySoundNumber(number) >= 0;
}

Resource* VSoundManager::GetPlayingResource() {
    if (!HasOutput()) return nullptr;
    for (int i = 0; i < kNumChannels; ++i)
        if (m_channels[i].m_poResource && IsChannelPlaying(i)) return m_channels[i].m_poResource;
    return nullptr;
}

int VSoundManager::FindChannelByBuffer(uint32_t buffer) {
    if (!HasOutput()) return -1;
    for (int i = 0; i < kNumChannels; ++i)
        if (m_channels[i].m_nBuffer == buffer) return i;
    return -1;
}

int VSoundManager::FindChannelBySource(uint32_t source) {
    if (!HasOutput()) return -1;
    for (int i = 0; i < kNumChannels; ++i)
        if (m_channels[i].m_nSource == source) return i;
    return -1;
}

int32_t VSoundManager::GetChannelElapsed(int channel) {
    if (!HasOutput() || !IsChannelIndex(channel)) return 0;
    // The time runs on through pauses: a sound started at 1000, paused for 500 and asked about at
    // 3000 gives 2000.
    return static_cast<int32_t>(NowMs()) - m_channels[channel].m_nStartTime;
}

int32_t VSoundManager::GetChannelDuration(int channel) {
    if (!HasOutput() || !IsChannelIndex(channel)) return 0;
    return m_channels[channel].m_nDuration;
}

void VSoundManager::SetChannelVolume(int channel, float gain) {
    if (!HasOutput() || !IsChannelIndex(channel)) return;
    // Remembered here, so GetChannelVolume can answer without asking the device. PlaySoundResource
    // overwrites it for the next effect.
    m_channels[channel].m_fGain = gain;
    m_audio.SetSourceGain(m_channels[channel].m_nSource, gain);
}

float VSoundManager::GetChannelVolume(int channel) {
    if (!HasOutput() || !IsChannelIndex(channel)) return 0.0f;
    return m_channels[channel].m_fGain;
}

void VSoundManager::SetAllChannelsVolume(float gain) {
    for (int i = 0; i < kNumChannels; ++i)
        if (m_channels[i].m_poResource) SetChannelVolume(i, gain);
}

void VSoundManager::SetMasterVolume(float gain) {
    // Kept even without a device, for OpenOutput to apply.
    m_fMasterGain = gain;
    if (HasOutput()) m_audio.SetListenerGain(gain);
}

float VSoundManager::GetMasterVolume() {
    if (!HasOutput()) return 0.0f;
    return m_bOutputOpened ? m_audio.GetListenerGain() : m_fMasterGain;
}

void VSoundManager::SetChannelScript(int channel, kivScript* script) {
    if (!HasOutput() || !IsChannelIndex(channel)) return;
    m_channels[channel].m_poScript = script;
}

kivScript* VSoundManager::GetChannelScript(int channel) {
    if (!HasOutput() || !IsChannelIndex(channel)) return nullptr;
    return m_channels[channel].m_poScript;
}

// Channels hold script pointers without owning them, so a script has to be cleared from them
// before it is destroyed, or GetChannelScript would hand out a dangling pointer. The loop goes
// through all the channels, because several can carry the same script.
void VSoundManager::ClearAllSoundsDWordForSafety(kivScript* script) {
    if (!script) return;
    for (SoundChannel& channel : m_channels) {
        if (channel.m_poScript != script) continue;
        DebugLog("Note: clearing script pointer in VSoundManager::ClearAllSoundsDWordForSafety()\n");
        channel.m_poScript = nullptr;
    }
}

// ---- Music ----

int VSoundManager::PlaySong(int number, const int* segments, bool notLooping, float volume, float level) {
    OpenOutput();
    // Returns 0 without an output, -1 when the song is refused or finds no slot, and otherwise the
    // slot. For a medley the slot comes back before a file has been opened.
    if (!HasOutput()) return 0;
    if (!m_bSoundOn || !m_bActive || number == 0) return -1;
    int slot = FindFreeStream();
    if (slot == -1) return -1;
    MusicStream& stream = m_streams[slot];
    // A slot whose song has ended is free but still holds its stream object, which has to go
    // before a new one takes over the same source and buffers.
    if (stream.m_poStream) {
        stream.m_poStream->Release();
        delete stream.m_poStream;
        stream.m_poStream = nullptr;
    }
    stream.m_nNumber = number;
    if (!segments) {
        stream.m_bMedley = false;
        DebugLog(">>> playing song %d\n", number);
        return OpenStreamFile(slot, notLooping, volume, level);
    }
    stream.m_bMedley = true;
    // -1 means that no piece has been started. ServiceStreams opens the first one at a later
    // Update.
    stream.m_nIndex = -1;
    int count = 0;
    while (count < kMaxSegments && segments[count] != -1) {
        stream.m_anSegments[count] = segments[count];
        ++count;
    }
    // The copy ends with -1 like the original, so the array needs room for kMaxSegments pieces
    // plus this mark.
    stream.m_anSegments[count] = -1;
    stream.m_fVolume = volume;
    stream.m_fLevel = level;
    ReshuffleMedley(slot, false);
    return slot;
}

// Matches a slot that holds a stream, playing or not, so a paused song can be found again for
// ResumeStreamByNumber. A medley is known by its own number, not by that of its current piece.
int VSoundManager::FindStream(int number) {
    if (!HasOutput()) return -1;
    for (int i = 0; i < kNumStreams; ++i)
        if (m_streams[i].m_poStream && m_streams[i].m_nNumber == number) return i;
    return -1;
}

int VSoundManager::FindStreamByObject(ogg_stream* stream) {
    if (!HasOutput() || !stream) return -1;
    for (int i = 0; i < kNumStreams; ++i)
        if (m_streams[i].m_poStream == stream) return i;
    return -1;
}

int VSoundManager::FindFreeStream() {
    if (!HasOutput()) return -1;
    for (int i = 0; i < kNumStreams; ++i)
        if (IsStreamDone(i)) return i;
    return -1;
}

bool VSoundManager::IsStreamDone(int slot) {
    if (!HasOutput()) return true;
    if (!IsStreamIndex(slot)) return true;
    ogg_stream* stream = m_streams[slot].m_poStream;
    // A medley between two segments holds no stream but is not done.
    if (!stream) return !m_streams[slot].m_bMedley;
    return stream->IsStopped();
}

bool VSoundManager::IsStreamPlaying(int slot) {
    if (!HasOutput() || !IsStreamIndex(slot)) return false;
    return m_streams[slot].m_poStream && m_streams[slot].m_poStream->IsPlaying();
}

bool VSoundManager::IsStreamPaused(int slot) {
    if (!HasOutput() || !IsStreamIndex(slot)) return false;
    return m_streams[slot].m_bPaused;
}

bool VSoundManager::IsStreamNumberPlaying(int number) {
    if (!HasOutput()) return false;
    for (int i = 0; i < kNumStreams; ++i)
        if (m_streams[i].m_nNumber == number && IsStreamPlaying(i)) return true;
    return false;
}

int VSoundManager::GetPlayingStreamNumber() {
    if (!HasOutput()) return 0;
    for (int i = 0; i < kNumStreams; ++i)
        if (IsStreamPlaying(i)) return m_streams[i].m_nNumber;
    return 0;
}

void VSoundManager::StopStream(int slot) {
    if (!HasOutput() || !IsStreamIndex(slot)) return;
    MusicStream& stream = m_streams[slot];
    if (stream.m_poStream) {
        stream.m_poStream->Release();
        delete stream.m_poStream;
    }
    // Resets the whole slot. The medley flag must go with the stream, or ServiceStreams would open
    // the next piece.
    stream = MusicStream{};
}

void VSoundManager::StopStreamByNumber(int number) {
    int slot = FindStream(number);
    if (slot >= 0) StopStream(slot);
}

void VSoundManager::StopAllStreams() {
    if (!HasOutput()) return;
    // A medley between pieces holds no stream yet has to be stopped as well, or its next piece
    // would still start.
    for (int i = 0; i < kNumStreams; ++i)
        if (m_streams[i].m_poStream || m_streams[i].m_bMedley) StopStream(i);
    StopHook();
}

void VSoundManager::PauseStream(int slot) {
    if (!HasOutput() || !IsStreamIndex(slot)) return;
    if (!IsStreamPlaying(slot)) return;
    m_streams[slot].m_poStream->Pause(true);
    // This mark also keeps ServiceStreams from taking a paused medley piece for one that has ended
    // and moving on to the next.
    m_streams[slot].m_bPaused = true;
}

void VSoundManager::ResumeStream(int slot) {
    if (!HasOutput() || !IsStreamIndex(slot)) return;
    if (!m_streams[slot].m_bPaused) return;
    if (m_streams[slot].m_poStream) m_streams[slot].m_poStream->Pause(false);
    m_streams[slot].m_bPaused = false;
}

void VSoundManager::PauseStreamByNumber(int number) {
    int slot = FindStream(number);
    if (slot >= 0) PauseStream(slot);
}

void VSoundManager::ResumeStreamByNumber(int number) {
    int slot = FindStream(number);
    if (slot >= 0) ResumeStream(slot);
}

void VSoundManager::PauseAllStreams() {
    if (!HasOutput()) return;
    for (int i = 0; i < kNumStreams; ++i) PauseStream(i);
    if (m_nHookFlag) {
        PauseHook();
        m_bHookPaused = true;
    }
}

void VSoundManager::ResumeAllStreams() {
    if (!HasOutput()) return;
    for (int i = 0; i < kNumStreams; ++i) ResumeStream(i);
    if (m_bHookPaused) ResumeHook();
}

float VSoundManager::GetStreamVolume(int slot) {
    if (!HasOutput() || !IsStreamIndex(slot)) return 0.0f;
    return m_streams[slot].m_fVolume;
}

void VSoundManager::SetStreamVolume(int slot, float volume) {
    if (!HasOutput() || !IsStreamIndex(slot)) return;
    // A medley keeps it for the segments to come.
    m_streams[slot].m_fVolume = volume;
    if (m_streams[slot].m_poStream) m_streams[slot].m_poStream->SetVolume(volume);
}

void VSoundManager::SetAllStreamsVolume(float volume) {
    // Idle slots store the value too, but the next song there brings its own volume and overwrites
    // it.
    for (int i = 0; i < kNumStreams; ++i) SetStreamVolume(i, volume);
}

void VSoundManager::ReshuffleMedley(int slot, bool avoidRepeat) {
    if (!IsStreamIndex(slot)) return;
    MusicStream& stream = m_streams[slot];
    DebugLog(">>> reshuffling medley %d\n", stream.m_nNumber);
    int count = 0;
    while (count < kMaxSegments && stream.m_anSegments[count] != -1) ++count;
    if (count == 0) return;
    // Read before the mixing: when an order has run through, this is the piece just heard.
    int last = stream.m_anSegments[count - 1];
    // Swapping moves pieces about without adding or losing one, so the count and any repeated
    // entries stay as they were. Drawing the same index twice is harmless.
    for (int i = 0; i < 100; ++i) {
        int a = DrawRandom(count);
        int b = DrawRandom(count);
        std::swap(stream.m_anSegments[a], stream.m_anSegments[b]);
    }
    // The piece that ended the old order does not start the new one. A medley may list a piece
    // twice, so the first differing piece takes the front.
    if (avoidRepeat && count > 1 && stream.m_anSegments[0] == last) {
        // If 3, 5, 7 ended with 7 and the mixing gives 7, 3, 5, the first differing piece is 3 at
        // index 1, and the swap gives 3, 7, 5. A medley made of one repeated piece finds no
        // partner and stays as it is.
        for (int i = 1; i < count; ++i) {
            if (stream.m_anSegments[i] != last) {
                std::swap(stream.m_anSegments[0], stream.m_anSegments[i]);
                break;
            }
        }
    }
    DebugLog(">>> reshuffed play order\n");
    for (int i = 0; i < count; ++i) DebugLog(">>>     %d\n", stream.m_anSegments[i]);
}

void VSoundManager::ServiceStreams() {
    if (!m_bSoundOn || !m_bActive) return;
    for (int i = 0; i < kNumStreams; ++i) {
        MusicStream& stream = m_streams[i];
        // Feeds the stream before its state is tested, so a piece that ends during this call is
        // noticed in the same pass.
        if (stream.m_poStream) stream.m_poStream->Update();
        if ((stream.m_poStream && stream.m_poStream->IsPlaying()) || stream.m_bPaused || !stream.m_bMedley)
            continue;
        // A medley whose segment has ended or never started.
        if (stream.m_poStream) {
            stream.m_poStream->Release();
            delete stream.m_poStream;
            stream.m_poStream = nullptr;
        }
        int count = 0;
        while (count < kMaxSegments && stream.m_anSegments[count] != -1) ++count;
        if (count == 0) {
            Assert("false", kSoundManagerSource, __LINE__);
            continue;
        }
        // With two pieces the index goes from -1 to 0 and opens the first, then to 1 for the
        // second. When that ends, the index becomes 2, equal to the count, and the pass stops. The
        // next pass finds 2, mixes the order anew, sets -1 and steps to 0. The first pass of a
        // fresh medley mixes again as well, since it also starts from -1.
        if (stream.m_nIndex == -1 || stream.m_nIndex >= count) {
            ReshuffleMedley(i, true);
            stream.m_nIndex = -1;
        }
        ++stream.m_nIndex;
        // The new order starts at the next pass.
        if (stream.m_nIndex == count) return;
        DebugLog(">>> playing medley %d segment (%d) %d (volume = %f)\n", stream.m_nNumber, stream.m_nIndex,
                 stream.m_anSegments[stream.m_nIndex], static_cast<double>(stream.m_fVolume));
        // Opened without looping, because a looping piece would not end and the medley could not
        // move on.
        OpenStreamFile(i, true, stream.m_fVolume, stream.m_fLevel);
    }
}

int VSoundManager::OpenStreamFile(int slot, bool notLooping, float volume, float level) {
    if (!IsStreamIndex(slot)) return -1;
    MusicStream& stream = m_streams[slot];
    int song = stream.m_bMedley ? stream.m_anSegments[stream.m_nIndex] : stream.m_nNumber;
    // Large enough for any int: at most 11 characters, four for the extension and the terminator
    // make 16.
    char fileName[32];
    std::snprintf(fileName, sizeof fileName, "%d.ogg", song);
    std::string path = FindMusicFile(fileName);
    if (path.empty()) {
        DebugLog(">>> unable to find/open sound file %s\n", fileName);
        // A piece whose file is not found ends the whole medley: without this flag and without a
        // stream the slot counts as free.
        stream.m_bMedley = false;
        return -1;
    }
    DebugLog(">>> opening streamed file: %s\n", path.c_str());
    // Slot 1 gets source kNumChannels + 1 and buffers kNumChannels + 2 and kNumChannels + 3, so
    // slots do not share entries with each other or with the channels.
    const uint32_t source = m_aSources[kNumChannels + slot];
    auto* ogg = new ogg_stream(m_audio, source, m_aBuffers[kNumChannels + 2 * slot],
                               m_aBuffers[kNumChannels + 2 * slot + 1]);
    std::string error;
    if (ogg->open(path.c_str(), error) != 0) {
        DebugLog("ogg_stream::open() Failed!\n%s\n", error.c_str());
        // The slot has not taken the object yet, so it is deleted here. The medley flag stays set,
        // and a medley goes on with its next piece at a later pass.
        delete ogg;
        return -1;
    }
    stream.m_poStream = ogg;
    stream.m_fVolume = volume;
    // Volume and looping are set before Start, so they hold from the first samples on.
    ogg->SetVolume(volume);
    ogg->SetLooping(!notLooping);
    stream.m_bPaused = false;
    stream.m_fPosition = 0.0f;
    ogg->Start();
    return slot;
}

std::string VSoundManager::FindMusicFile(const char* fileName) {
    // Folders are tried in the order given to SetMusicFolders, and the first that has the file
    // wins. An empty result means that none has it.
    for (const std::string& folder : m_musicFolders) {
        std::string path = folder;
        // The test for an empty name comes first, because back() must not be called on an empty
        // string.
        if (path.empty() || (path.back() != '\\' && path.back() != '/')) path += '\\';
        path += fileName;
        if (FileExists(path.c_str())) return path;
    }
    return "";
}

void VSoundManager::SetMusicFolders(const char* const* folders) {
    m_musicFolders.clear();
    // The list ends at a null pointer or an empty string. A null list just leaves no folders, and
    // then no song is found.
    for (; folders && *folders && **folders; ++folders) m_musicFolders.emplace_back(*folders);
}
