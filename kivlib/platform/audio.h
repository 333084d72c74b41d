// Sound output as the engine sees it: sources that play buffers of PCM samples, behind small
// integer handles (0 is none). A source plays either one attached buffer, optionally looping,
// or a queue of buffers it marks processed as it finishes them. Errors stay pending until
// TakeError reads them, the first one winning, as in OpenAL.
#pragma once

#include <cstdint>

namespace plat {

// Error codes (OpenAL's values, so logs read the same whatever plays the sound).
enum : int {
    kAudioNoError = 0,
    kAudioInvalidName = 0xA001,
    kAudioInvalidEnum = 0xA002,
    kAudioInvalidValue = 0xA003,
    kAudioInvalidOperation = 0xA004,
    kAudioOutOfMemory = 0xA005,
};

class Audio {
public:
    enum SourceState { kInitial, kPlaying, kPaused, kStopped };

    struct BufferInfo {
        int size = 0;  // bytes
        int frequency = 0;
        int bits = 0;
        int channels = 0;
    };

    virtual ~Audio() = default;

    // Opens the default output device and makes it current; false when none answers. A device
    // that failed once is not tried again, so "no sound" holds for the process.
    virtual bool Open() { return false; }
    // Starts opening the device in the background; Open finishes it.
    virtual void BeginOpen() {}
    virtual void Close() {}
    virtual bool IsOpen() const { return false; }
    // Stops the device's mixing while nothing plays; the next Play starts it again.
    virtual void PauseOutput() {}
    // The device is open and mixing.
    virtual bool IsOutputRunning() const { return false; }

    virtual int TakeError() { return kAudioNoError; }
    virtual const char* ErrorText(int error);

    virtual void GenSources(int count, uint32_t* ids);
    virtual void DeleteSources(int count, const uint32_t* ids) {}
    virtual void GenBuffers(int count, uint32_t* ids);
    virtual void DeleteBuffers(int count, const uint32_t* ids) {}

    // Samples are signed 16-bit or unsigned 8-bit, little-endian, channels interleaved.
    virtual void BufferData(uint32_t buffer, int channels, int bits, const void* data, int bytes,
                            int frequency) {}
    virtual BufferInfo GetBufferInfo(uint32_t buffer) { return {}; }

    // Attaching buffer 0 detaches whatever the source holds (its whole queue).
    virtual void SetSourceBuffer(uint32_t source, uint32_t buffer) {}
    virtual void SetSourceLooping(uint32_t source, bool looping) {}
    virtual void SetSourceGain(uint32_t source, float gain) {}
    virtual float GetSourceGain(uint32_t source) { return 0.0f; }
    // Position, velocity and direction at the listener, no distance attenuation.
    virtual void PlaceSourceAtListener(uint32_t source) {}
    virtual void Play(uint32_t source) {}
    virtual void Pause(uint32_t source) {}
    virtual void Stop(uint32_t source) {}
    virtual void Rewind(uint32_t source) {}
    virtual SourceState GetSourceState(uint32_t source) { return kInitial; }
    virtual void QueueBuffers(uint32_t source, int count, const uint32_t* buffers) {}
    // Only processed buffers can be taken off the front of the queue.
    virtual void UnqueueBuffers(uint32_t source, int count, uint32_t* buffers);
    virtual int GetBuffersProcessed(uint32_t source) { return 0; }
    virtual int GetBuffersQueued(uint32_t source) { return 0; }

    virtual void SetListenerGain(float gain) {}
    virtual float GetListenerGain() { return 1.0f; }

    // The wave-out mode: a whole RIFF WAVE image handed to the system to play on its own; a new
    // one replaces the one playing. False when the system cannot play it.
    virtual bool PlayWaveImage(const uint8_t* data, int size) { return false; }
    virtual void StopWaveImage() {}
};

}  // namespace plat
