// A sandboxed application with a sound manager, played either through OpenAL Soft's null
// back-end (real time) or through the headless sink (the fake clock's time).
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "kivlib/kivsetup.h"
#include "kivlib/platform/VSoundManager.h"
#include "kivlib/platform/headless/headlessaudio.h"
#include "kivlib/platform/openal/openalaudio.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/resource.h"
#include "tests/support/apptestfixture.h"
#include "tests/support/soundfiles.h"

namespace dravo_test {

// OpenAL plays through the back-end its environment names; OpenALNull sets the null one.
enum class SoundBackend { Sink, OpenALNull, OpenAL };

inline std::string BackendName(const testing::TestParamInfo<SoundBackend>& info) {
    return info.param == SoundBackend::Sink ? "Sink" : "OpenALNull";
}

class SoundFixture : public AppSandboxTest {
protected:
    void SetUpSound(SoundBackend backend, const std::string& settings = "") {
        m_backend = backend;
        if (backend != SoundBackend::Sink) {
            // Read once, at OpenAL's first call in the process.
            if (backend == SoundBackend::OpenALNull) setenv("ALSOFT_DRIVERS", "null", 1);
            m_audio = std::make_unique<plat::OpenALAudio>();
        } else {
            auto sink = std::make_unique<plat::HeadlessAudio>(Headless().m_clock);
            m_sink = sink.get();
            m_audio = std::move(sink);
        }
        Headless().UseAudio(m_audio.get());
        if (!settings.empty()) WriteSettings(settings);
        CreateManager();
    }
    void CreateManager() {
        delete m_app.m_poSoundManager;
        m_app.m_poSoundManager = new VSoundManager;
        static const char* const folders[] = {".\\music", ""};
        m_app.m_poSoundManager->SetMusicFolders(folders);
    }
    void TearDown() override {
        ClearSetupSounds();
        delete m_app.m_poSoundManager;
        m_app.m_poSoundManager = nullptr;
        Headless().UseAudio(nullptr);
        m_audio.reset();
        AppSandboxTest::TearDown();
    }

    VSoundManager& Sounds() { return *m_app.m_poSoundManager; }
    bool RealTime() const { return m_backend != SoundBackend::Sink; }

    // Caches an "OGG " (or other) resource of that number with the given bytes.
    void AddResource(int number, const std::string& bytes, ResourceTypeCode type = kResOGG) {
        ResourceManager* manager = m_app.m_poResourceManager;
        manager->AddResource(
            new Resource(type, number, bytes.data(), static_cast<int>(bytes.size()), manager));
        // The manager keeps it at count 0, as a resource nobody holds.
        manager->ReleaseResource(manager->FindByNumber(type, number)->m_poResource);
    }
    void AddEffect(int number, double seconds, int channels = 2, int rate = 44100) {
        AddResource(number, OggTone(seconds, channels, rate, 440.0));
    }
    void AddMusic(int number, double seconds, double hz = 330.0) {
        m_root.Write("user/music/" + std::to_string(number) + ".ogg", OggTone(seconds, 2, 44100, hz));
    }

    // Time passes: really for OpenAL, on the fake clock for both (the application timer).
    void Wait(int ms) {
        if (RealTime()) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        Headless().m_clock.Advance(static_cast<uint64_t>(ms));
    }
    // Services the manager every 10 ms until the condition holds; false after maxMs.
    bool UpdateUntil(const std::function<bool()>& done, int maxMs) {
        for (int waited = 0; waited <= maxMs; waited += 10) {
            Sounds().Update();
            if (done()) return true;
            Wait(10);
        }
        return false;
    }
    void UpdateFor(int ms) {
        UpdateUntil([] { return false; }, ms);
    }

    SoundBackend m_backend = SoundBackend::Sink;
    std::unique_ptr<plat::Audio> m_audio;
    plat::HeadlessAudio* m_sink = nullptr;
};

}  // namespace dravo_test
