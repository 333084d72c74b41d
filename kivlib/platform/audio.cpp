/*
 * Gives the default Audio, which plays nothing, the methods too long for its header. Error codes
 * become fixed texts, and the calls that return handles fill the caller's array with 0, the handle
 * for none.
 */
#include "kivlib/platform/audio.h"

namespace plat {

const char* Audio::ErrorText(int error) {
    switch (error) {
        case kAudioNoError:
            return "No error.";
        case kAudioInvalidName:
            return "Invalid name.";
        case kAudioInvalidEnum:
            return "Invalid enumeration.";
        case kAudioInvalidValue:
            return "Invalid value.";
        case kAudioInvalidOperation:
            return "Invalid operation.";
        case kAudioOutOfMemory:
            return "Out of memory.";
        default:
            return "Unknown error.";
    }
}

void Audio::GenSources(int count, uint32_t* ids) {
    for (int i = 0; i < count; ++i) ids[i] = 0;
}

void Audio::GenBuffers(int count, uint32_t* ids) {
    for (int i = 0; i < count; ++i) ids[i] = 0;
}

// No buffer was ever queued here, so each entry reports none.
void Audio::UnqueueBuffers(uint32_t source, int count, uint32_t* buffers) {
    for (int i = 0; i < count; ++i) buffers[i] = 0;
}

}  // namespace plat
