// RIFF WAVE images in memory, read with every chunk length checked against the bytes left.
#pragma once

#include <cstddef>
#include <cstdint>

struct WaveData {
    const uint8_t* samples = nullptr;  // points into the image
    int bytes = 0;                     // whole frames only
    int channels = 0;
    int bits = 0;
    int frequency = 0;
};

// PCM with 1 or 2 channels of 8 or 16 bits at 1 to 192,000 Hz. False, with the reason in
// *reason, for anything else or for a chunk that runs past the end of the image.
bool ParseWave(const uint8_t* data, size_t size, WaveData& out, const char** reason);

// Milliseconds of sound in that many bytes, from whole frames in 64 bits; 0 when the format
// gives no frame size or rate.
int64_t SoundDurationMs(int64_t bytes, int channels, int bits, int frequency);
