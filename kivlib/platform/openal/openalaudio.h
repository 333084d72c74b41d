// Sound output through OpenAL on the default device, in a context of its own; freealut is set up
// beside it.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <string>
#include <thread>

#include "kivlib/platform/audio.h"

namespace plat {

class OpenALAudio : public Audio {
public:
    ~OpenALAudio() override;

    bool Open() override;
    // Opening the device takes tens of milliseconds: a thread does it while the program starts.
    void BeginOpen() override;
    void Close() override;
    bool IsOpen() const override { return m_bOpen; }
    void PauseOutput() override;
    bool IsOutputRunning() const override { return m_bOpen && !m_bPaused; }

    int TakeError() override;
    const char* ErrorText(int error) override;

    void GenSources(int count, uint32_t* ids) override;
    void DeleteSources(int count, const uint32_t* ids) override;
    void GenBuffers(int count, uint32_t* ids) override;
    void DeleteBuffers(int count, const uint32_t* ids) override;
    void BufferData(uint32_t buffer, int channels, int bits, const void* data, int bytes,
                    int frequency) override;
    BufferInfo GetBufferInfo(uint32_t buffer) override;

    void SetSourceBuffer(uint32_t source, uint32_t buffer) override;
    void SetSourceLooping(uint32_t source, bool looping) override;
    void SetSourceGain(uint32_t source, float gain) override;
    float GetSourceGain(uint32_t source) override;
    void PlaceSourceAtListener(uint32_t source) override;
    void Play(uint32_t source) override;
    void Pause(uint32_t source) override;
    void Stop(uint32_t source) override;
    void Rewind(uint32_t source) override;
    SourceState GetSourceState(uint32_t source) override;
    void QueueBuffers(uint32_t source, int count, const uint32_t* buffers) override;
    void UnqueueBuffers(uint32_t source, int count, uint32_t* buffers) override;
    int GetBuffersProcessed(uint32_t source) override;
    int GetBuffersQueued(uint32_t source) override;

    void SetListenerGain(float gain) override;
    float GetListenerGain() override;

private:
    // Opens the default device and context; touches only m_sFailure, so it may run on the
    // opening thread.
    bool Initialise();
    void ResumeOutput();

    std::thread m_opening;
    bool m_bInitialised = false;
    std::string m_sFailure;
    bool m_bPaused = false;
    // The device-pause extension's entry points, null without it.
    LPALCDEVICEPAUSESOFT m_pfnPause = nullptr;
    LPALCDEVICERESUMESOFT m_pfnResume = nullptr;
    ALCdevice* m_pDevice = nullptr;
    bool m_bOpen = false;
    bool m_bFailed = false;
    // An error found before reaching OpenAL (a format it has no name for).
    int m_nPendingError = kAudioNoError;
};

}  // namespace plat
