// Ogg Vorbis sounds: the first byte picks an effect, decoded whole from memory, or a song,
// streamed from a file of the music folder. Leak detection finds what a refused open keeps.
#include <cstddef>
#include <cstdint>

#include "kivlib/platform/VSoundManager.h"
#include "kivlib/platform/resource.h"
#include "tests/fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dravo_fuzz::Setup();
    static VSoundManager* sounds = [] {
        auto* manager = new VSoundManager;
        static const char* const folders[] = {".\\music", ""};
        manager->SetMusicFolders(folders);
        return manager;
    }();
    if (size < 1) return 0;
    constexpr int kNumber = 2405900;
    if (data[0] % 2 == 0) {
        Resource effect(kResOGG, kNumber, data + 1, int(size - 1), nullptr);
        const int channel = sounds->PlaySoundResource(&effect, 5, true, 1.0f, 0.5f);
        if (channel >= 0) sounds->StopChannel(channel, false);
    } else {
        dravo_fuzz::WriteLocalFile("music/2405900.ogg", data + 1, size - 1);
        const int slot = sounds->PlaySong(kNumber, nullptr, true, 1.0f, 0.5f);
        if (slot >= 0) {
            for (int step = 0; step < 4; ++step) sounds->Update();
            sounds->StopStream(slot);
        }
    }
    return 0;
}
