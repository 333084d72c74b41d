/*
 * Drives OpenAL behind the Audio interface. Initialise builds device and context, either on the
 * thread BeginOpen starts or directly inside Open; Open waits for that thread, logs a failure and
 * looks up the device-pause calls. m_bInitialised says that a context exists, m_bOpen that Open
 * has accepted it, and the calls on sources and buffers test m_bOpen, doing nothing, returning a
 * default or going to the base class while it is false. A failed Open is remembered and not tried
 * again. OpenAL errors are not returned by the calls but collected by TakeError.
 */
#include "kivlib/platform/openal/openalaudio.h"

#include <AL/alut.h>

#include "kivlib/platform/debuglog.h"

namespace plat {

OpenALAudio::~OpenALAudio() {
    Close();
}

namespace {

// The current context and its device closed; nothing once none is current.
void CloseCurrentContext() {
    // The device is asked for while its context still exists. A context must not be current when
    // it is destroyed, and a device closes only after its contexts are gone.
    ALCcontext* context = alcGetCurrentContext();
    if (!context) return;
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    if (device) alcCloseDevice(device);
}

}  // namespace

// freealut is set up without a context of its own: the context is made here without effect
// sends, which nothing uses and which each voice the context keeps would carry.
bool OpenALAudio::Initialise() {
    if (!alutInitWithoutContext(nullptr, nullptr)) {
        // Failures are stored rather than logged, as this may be running on the opening thread;
        // Open logs the text after the join.
        m_sFailure = alutGetErrorString(alutGetError());
        return false;
    }
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        m_sFailure = alutGetErrorString(ALUT_ERROR_OPEN_DEVICE);
        alutExit();
        return false;
    }
    // A list of name and value pairs: zero sends, then the 0 that ends the list.
    const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        m_sFailure =
            alutGetErrorString(context ? ALUT_ERROR_MAKE_CONTEXT_CURRENT : ALUT_ERROR_CREATE_CONTEXT);
        // Undone in reverse order of making; the context may be null here.
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        alutExit();
        return false;
    }
    if (ALenum error = alGetError(); error != AL_NO_ERROR) {
        // alGetString needs a current context, so the text is copied before the context is closed.
        const ALchar* text = alGetString(error);
        m_sFailure = text ? text : "Unknown error.";
        CloseCurrentContext();
        alutExit();
        return false;
    }
    return true;
}

void OpenALAudio::BeginOpen() {
    // A thread still waiting to be joined blocks a second start; assigning over a joinable
    // std::thread would end the program.
    if (m_bOpen || m_bFailed || m_opening.joinable()) return;
    // The current context belongs to the whole process, so one made on this thread serves the
    // others too.
    m_opening = std::thread([this] { m_bInitialised = Initialise(); });
}

bool OpenALAudio::Open() {
    if (m_bOpen) return true;
    if (m_bFailed) return false;
    // The join also makes m_bInitialised and m_sFailure, written by the thread, readable here.
    if (m_opening.joinable())
        m_opening.join();
    else
        m_bInitialised = Initialise();
    if (!m_bInitialised) {
        DebugLog("No sound: %s\n", m_sFailure.c_str());
        m_bFailed = true;
        return false;
    }
    m_bOpen = true;
    m_bPaused = false;
    m_nPendingError = kAudioNoError;
    ALCdevice* device = alcGetContextsDevice(alcGetCurrentContext());
    m_pDevice = device;
    if (device && alcIsExtensionPresent(device, "ALC_SOFT_pause_device")) {
        m_pfnPause = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device, "alcDevicePauseSOFT"));
        m_pfnResume =
            reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(device, "alcDeviceResumeSOFT"));
        // Both or neither: a device paused without a way to resume would stay silent.
        if (!m_pfnPause || !m_pfnResume) m_pfnPause = m_pfnResume = nullptr;
    }
    return true;
}

void OpenALAudio::Close() {
    // The thread may still be running if Open was never called, and a joinable std::thread must
    // not be destroyed.
    if (m_opening.joinable()) m_opening.join();
    // Tests m_bInitialised, not m_bOpen, because BeginOpen alone can have made a context. Clearing
    // it below makes a second Close do nothing.
    if (m_bInitialised) {
        CloseCurrentContext();
        alutExit();
    }
    m_bInitialised = false;
    m_bOpen = false;
    m_bPaused = false;
    m_pfnPause = m_pfnResume = nullptr;
    m_pDevice = nullptr;
}

void OpenALAudio::PauseOutput() {
    if (!m_bOpen || m_bPaused) return;
    // Without the extension the device goes on mixing; it counts as resting all the same.
    if (m_pfnPause) m_pfnPause(m_pDevice);
    m_bPaused = true;
}

// Called by Play, so output rests until the next sound starts. Sources that were playing when the
// device was paused go on as well.
void OpenALAudio::ResumeOutput() {
    if (!m_bPaused) return;
    if (m_pfnResume) m_pfnResume(m_pDevice);
    m_bPaused = false;
}

// Returns the pending error ahead of OpenAL's own. Both are cleared by one call, so when both are
// set OpenAL's is dropped.
int OpenALAudio::TakeError() {
    if (!m_bOpen) return kAudioNoError;
    int error = m_nPendingError;
    m_nPendingError = kAudioNoError;
    ALenum alError = alGetError();
    return error != kAudioNoError ? error : static_cast<int>(alError);
}

// OpenAL has no text for a code it does not know and gives null; the base class then answers.
const char* OpenALAudio::ErrorText(int error) {
    const ALchar* text = m_bOpen ? alGetString(static_cast<ALenum>(error)) : nullptr;
    return text ? text : Audio::ErrorText(error);
}

void OpenALAudio::GenSources(int count, uint32_t* ids) {
    if (!m_bOpen) return Audio::GenSources(count, ids);
    alGenSources(count, ids);
}

void OpenALAudio::DeleteSources(int count, const uint32_t* ids) {
    if (m_bOpen) alDeleteSources(count, ids);
}

void OpenALAudio::GenBuffers(int count, uint32_t* ids) {
    if (!m_bOpen) return Audio::GenBuffers(count, ids);
    alGenBuffers(count, ids);
}

void OpenALAudio::DeleteBuffers(int count, const uint32_t* ids) {
    if (m_bOpen) alDeleteBuffers(count, ids);
}

void OpenALAudio::BufferData(uint32_t buffer, int channels, int bits, const void* data, int bytes,
                             int frequency) {
    if (!m_bOpen) return;
    // Zero stands for no match: 24-bit mono, for example, leaves it at zero, nothing is uploaded,
    // and the next TakeError returns kAudioInvalidEnum.
    ALenum format = 0;
    if (channels == 1 && bits == 8) format = AL_FORMAT_MONO8;
    if (channels == 1 && bits == 16) format = AL_FORMAT_MONO16;
    if (channels == 2 && bits == 8) format = AL_FORMAT_STEREO8;
    if (channels == 2 && bits == 16) format = AL_FORMAT_STEREO16;
    if (!format) {
        // The first error is kept until taken, as OpenAL does with its own.
        if (m_nPendingError == kAudioNoError) m_nPendingError = kAudioInvalidEnum;
        return;
    }
    alBufferData(buffer, format, data, bytes, frequency);
}

Audio::BufferInfo OpenALAudio::GetBufferInfo(uint32_t buffer) {
    BufferInfo info;
    if (!m_bOpen) return info;
    alGetBufferi(buffer, AL_SIZE, &info.size);
    alGetBufferi(buffer, AL_FREQUENCY, &info.frequency);
    alGetBufferi(buffer, AL_BITS, &info.bits);
    alGetBufferi(buffer, AL_CHANNELS, &info.channels);
    return info;
}

// Buffer 0 detaches whatever the source holds, including its queue; OpenAL refuses this while the
// source is playing or paused.
void OpenALAudio::SetSourceBuffer(uint32_t source, uint32_t buffer) {
    if (m_bOpen) alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
}

void OpenALAudio::SetSourceLooping(uint32_t source, bool looping) {
    if (m_bOpen) alSourcei(source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

void OpenALAudio::SetSourceGain(uint32_t source, float gain) {
    if (m_bOpen) alSourcef(source, AL_GAIN, gain);
}

float OpenALAudio::GetSourceGain(uint32_t source) {
    ALfloat gain = 0.0f;
    if (m_bOpen) alGetSourcef(source, AL_GAIN, &gain);
    return gain;
}

// A position of zero relative to the listener and a rolloff of zero keep the gain the same
// wherever the listener is; a zero direction means the sound goes out evenly.
void OpenALAudio::PlaceSourceAtListener(uint32_t source) {
    if (!m_bOpen) return;
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSource3f(source, AL_VELOCITY, 0.0f, 0.0f, 0.0f);
    alSource3f(source, AL_DIRECTION, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
}

void OpenALAudio::Play(uint32_t source) {
    if (!m_bOpen) return;
    // The device must be mixing again before the source starts, or the sound would not be heard.
    ResumeOutput();
    alSourcePlay(source);
}

void OpenALAudio::Pause(uint32_t source) {
    if (m_bOpen) alSourcePause(source);
}

void OpenALAudio::Stop(uint32_t source) {
    if (m_bOpen) alSourceStop(source);
}

void OpenALAudio::Rewind(uint32_t source) {
    if (m_bOpen) alSourceRewind(source);
}

Audio::SourceState OpenALAudio::GetSourceState(uint32_t source) {
    if (!m_bOpen) return kInitial;
    // A failed query leaves the variable untouched, so it starts at the state to report then.
    ALint state = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    switch (state) {
        case AL_PLAYING:
            return kPlaying;
        case AL_PAUSED:
            return kPaused;
        case AL_STOPPED:
            return kStopped;
        default:
            return kInitial;
    }
}

void OpenALAudio::QueueBuffers(uint32_t source, int count, const uint32_t* buffers) {
    if (m_bOpen) alSourceQueueBuffers(source, count, buffers);
}

// Asking for more buffers than GetBuffersProcessed reports is an OpenAL error, and none are taken
// off.
void OpenALAudio::UnqueueBuffers(uint32_t source, int count, uint32_t* buffers) {
    if (!m_bOpen) return Audio::UnqueueBuffers(source, count, buffers);
    alSourceUnqueueBuffers(source, count, buffers);
}

int OpenALAudio::GetBuffersProcessed(uint32_t source) {
    ALint count = 0;
    if (m_bOpen) alGetSourcei(source, AL_BUFFERS_PROCESSED, &count);
    return count;
}

int OpenALAudio::GetBuffersQueued(uint32_t source) {
    ALint count = 0;
    if (m_bOpen) alGetSourcei(source, AL_BUFFERS_QUEUED, &count);
    return count;
}

void OpenALAudio::SetListenerGain(float gain) {
    if (m_bOpen) alListenerf(AL_GAIN, gain);
}

// Reads as full gain while closed, unlike a source's gain, which reads as 0.
float OpenALAudio::GetListenerGain() {
    ALfloat gain = 1.0f;
    if (m_bOpen) alGetListenerf(AL_GAIN, &gain);
    return gain;
}

}  // namespace plat
