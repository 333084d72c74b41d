// Sound output through OpenAL, with freealut opening the default device and context.
#pragma once

#include "kivlib/platform/audio.h"

namespace plat {

class OpenALAudio : public Audio {
public:
    ~OpenALAudio() override;

    bool Open() override;
    void Close() override;
    bool IsOpen() const override { return m_bOpen; }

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
    bool m_bOpen = false;
    bool m_bFailed = false;
    // An error found before reaching OpenAL (a format it has no name for).
    int m_nPendingError = kAudioNoError;
};

}  // namespace plat
