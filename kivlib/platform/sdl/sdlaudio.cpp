/*
 * Plays a wave image from memory through SDL's audio device and leaves other sound to the OpenAL
 * base class. The device and SDL's audio subsystem start with the first sound that parses, stay up
 * between sounds, and close together on a format change or destruction.
 */
#include "kivlib/platform/sdl/sdlaudio.h"

#include <SDL.h>

#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/openal/openalaudio.h"
#include "kivlib/platform/wavefile.h"

namespace plat {
namespace {

class SdlAudio : public OpenALAudio {
public:
    ~SdlAudio() override { CloseWaveDevice(); }

    bool PlayWaveImage(const uint8_t* data, int size) override {
        WaveData wave;
        const char* reason = "";
        if (!data || size <= 0 || !ParseWave(data, static_cast<size_t>(size), wave, &reason)) {
            DebugLog("Wave-out sound refused: %s\n", reason);
            return false;
        }
        // The zeroed callback is what lets samples be queued.
        SDL_AudioSpec want{};
        want.freq = wave.frequency;
        want.format = wave.bits == 8 ? AUDIO_U8 : AUDIO_S16LSB;
        want.channels = static_cast<Uint8>(wave.channels);
        want.samples = 2048;
        // A sound of another format needs the device opened again.
        if (m_device &&
            (m_spec.freq != want.freq || m_spec.format != want.format || m_spec.channels != want.channels))
            CloseWaveDevice();
        if (!m_device) {
            if (!m_bSubsystem) {
                if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
                    DebugLog("Wave-out has no device: %s\n", SDL_GetError());
                    return false;
                }
                m_bSubsystem = true;
            }
            // With no changes allowed, SDL converts for the hardware itself and m_spec returns the
            // requested format, so the comparison above holds for the next sound.
            m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &m_spec, 0);
            if (!m_device) {
                DebugLog("Wave-out has no device: %s\n", SDL_GetError());
                return false;
            }
        }
        // A new sound replaces the one playing.
        SDL_ClearQueuedAudio(m_device);
        // SDL copies the samples, so the caller's data may go after the return.
        SDL_QueueAudio(m_device, wave.samples, static_cast<Uint32>(wave.bytes));
        // A newly opened device starts paused.
        SDL_PauseAudioDevice(m_device, 0);
        return true;
    }

    // The device stays open, so the next sound of the same format only needs queueing.
    void StopWaveImage() override {
        if (m_device) SDL_ClearQueuedAudio(m_device);
    }

private:
    void CloseWaveDevice() {
        if (m_device) SDL_CloseAudioDevice(m_device);
        m_device = 0;
        // SDL counts subsystem starts; only the one made here is given back.
        if (m_bSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_bSubsystem = false;
    }

    SDL_AudioDeviceID m_device = 0;
    SDL_AudioSpec m_spec{};
    bool m_bSubsystem = false;
};

}  // namespace

std::unique_ptr<Audio> CreateSdlAudio() {
    return std::make_unique<SdlAudio>();
}

}  // namespace plat
