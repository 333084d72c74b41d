// The test stand-in for sound output: buffers are consumed at the speed of the platform's clock,
// so a sound ends, a stream drains and a starved source stops when the test's clock says so.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "kivlib/platform/audio.h"
#include "kivlib/platform/platform.h"

namespace plat {

class HeadlessAudio : public Audio {
public:
    explicit HeadlessAudio(Clock& clock) : m_clock(clock) {}

    bool Open() override;
    void Close() override;
    bool IsOpen() const override { return m_bOpen; }
    void PauseOutput() override {
        if (m_bOpen && !m_bOutputPaused) ++m_nOutputPauses;
        m_bOutputPaused = m_bOpen;
    }
    bool IsOutputRunning() const override { return m_bOpen && !m_bOutputPaused; }

    int TakeError() override;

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
    void PlaceSourceAtListener(uint32_t source) override {}
    void Play(uint32_t source) override;
    void Pause(uint32_t source) override;
    void Stop(uint32_t source) override;
    void Rewind(uint32_t source) override;
    SourceState GetSourceState(uint32_t source) override;
    void QueueBuffers(uint32_t source, int count, const uint32_t* buffers) override;
    void UnqueueBuffers(uint32_t source, int count, uint32_t* buffers) override;
    int GetBuffersProcessed(uint32_t source) override;
    int GetBuffersQueued(uint32_t source) override;

    void SetListenerGain(float gain) override { m_fListenerGain = gain; }
    float GetListenerGain() override { return m_fListenerGain; }

    bool PlayWaveImage(const uint8_t* data, int size) override;
    void StopWaveImage() override { ++m_nWaveStops; }

    // Frames a source has played since it was generated (every buffer, every pass).
    int64_t GetFramesPlayed(uint32_t source);
    // Peak absolute 16-bit sample a source has played (8-bit samples scaled up).
    int GetPeakPlayed(uint32_t source);

    // Test knobs and records.
    bool m_bRefuseOpen = false;
    int m_nOpens = 0;
    int m_nWaveImages = 0;
    int m_nWaveStops = 0;
    int m_nOutputPauses = 0;
    bool m_bOutputPaused = false;

private:
    struct Buffer {
        std::vector<uint8_t> data;
        int channels = 0;
        int bits = 0;
        int frequency = 0;
        int Frames() const;
    };
    struct Source {
        SourceState state = kInitial;
        bool isStatic = false;
        std::vector<uint32_t> queue;
        size_t current = 0;  // index of the buffer playing; queue.size() once all are done
        int64_t frame = 0;   // position inside the current buffer
        bool looping = false;
        float gain = 1.0f;
        uint64_t lastMs = 0;
        int64_t framesPlayed = 0;
        int peak = 0;
    };

    Source* FindSource(uint32_t id);
    Buffer* FindBuffer(uint32_t id);
    bool IsBufferInUse(uint32_t id) const;
    void SetError(int error);
    // Plays the time since the source was last looked at.
    void Advance(Source& source);
    void NotePlayed(Source& source, const Buffer& buffer, int64_t from, int64_t to);

    Clock& m_clock;
    bool m_bOpen = false;
    bool m_bReportedRefusal = false;
    int m_nError = kAudioNoError;
    uint32_t m_nNextId = 1;
    std::map<uint32_t, Source> m_sources;
    std::map<uint32_t, Buffer> m_buffers;
    float m_fListenerGain = 1.0f;
};

}  // namespace plat
