// One Ogg Vorbis file played from disk on one source while it is decoded: two buffers take
// turns in the source's queue, each refilled with the next decoded block once played.
#pragma once

#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace plat {
class Audio;
}

class ogg_stream {
public:
    // Bytes of 16-bit samples decoded into one buffer fill.
    static constexpr int kBlockBytes = 262144;

    // The source and both buffers belong to the caller.
    ogg_stream(plat::Audio& audio, uint32_t source, uint32_t buffer0, uint32_t buffer1);
    ~ogg_stream();
    ogg_stream(const ogg_stream&) = delete;
    ogg_stream& operator=(const ogg_stream&) = delete;

    // 0 on success, -1 when the file does not open, -2 when it is not Ogg Vorbis; the error
    // text says which.
    int open(const char* path, std::string& errorText);
    bool Start();
    // Refills the buffers the source has finished; false once the stream has ended or failed.
    bool Update();
    void Release();
    bool IsPlaying();
    bool IsStopped();
    bool IsPaused();
    void SetVolume(float gain);
    void GetVolume(float* gain);
    void SetLooping(bool looping) { m_bLooping = looping; }
    bool IsLooping() const { return m_bLooping; }
    void Pause(bool pause);
    bool EmptyQueue();
    bool CheckALError();
    static const char* ErrorText(int code);
    // vorbisfile's open over a seekable source, which must hold one stream (one link): a chain
    // of streams, or pages of a stream its start never began, is refused with OV_ENOTVORBIS
    // before vorbisfile sees it, for its open keeps memory it took when a later link is damaged.
    // On failure nothing is left to clear and the source is the caller's to close.
    static int OpenDecoder(void* source, OggVorbis_File* file, const ov_callbacks& io);
    void LogInfo();

private:
    bool FillBuffer(uint32_t buffer);

    plat::Audio& m_audio;
    FILE* m_pFile = nullptr;
    OggVorbis_File m_oggStream{};
    bool m_bDecoderOpen = false;
    vorbis_info* m_vorbisInfo = nullptr;
    vorbis_comment* m_vorbisComment = nullptr;
    uint32_t m_buffers[2];
    uint32_t m_source;
    int m_nChannels = 2;
    bool m_bLooping = false;
    std::vector<char> m_block;
};
