/*
 * Plays an Ogg Vorbis file by decoding it block by block into two buffers queued on one source.
 * open checks the pages, hands the file to vorbisfile and places the source; Start fills and
 * queues both buffers; Update, called repeatedly, refills those that have been played; Release
 * takes it all apart. A block of 262144 bytes lasts about 1.5 seconds at 44.1 kHz in 16-bit stereo
 * (176400 bytes a second), so Update must come round before the other buffer runs out. After
 * Release the source id is zero, and Update, Pause and the volume calls do nothing.
 */
#include "kivlib/platform/oggstream.h"

#include <ogg/ogg.h>

#include <algorithm>
#include <cstdio>

#include "kivlib/platform/audio.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/paths.h"

namespace {

// This and the next three give vorbisfile C stdio in the shapes ov_callbacks asks for; the void
// pointer is the FILE* passed to OpenDecoder.
size_t ReadFile(void* buffer, size_t size, size_t count, void* file) {
    return std::fread(buffer, size, count, static_cast<FILE*>(file));
}

int SeekFile(void* file, ogg_int64_t offset, int whence) {
    return std::fseek(static_cast<FILE*>(file), static_cast<long>(offset), whence);
}

// Pairs with OpenStream in open, and runs when ov_clear drops the decoder.
int CloseFile(void* file) {
    return CloseStream(static_cast<FILE*>(file));
}

long TellFile(void* file) {
    return std::ftell(static_cast<FILE*>(file));
}

constexpr ov_callbacks kFileCallbacks = {ReadFile, SeekFile, CloseFile, TellFile};

// Pages are looked for in blocks of this size; vorbisfile wants its first page within the
// first 64 KB, and a source that shows none there is left for vorbisfile to refuse.
constexpr long kOggScanBlock = 4096;
constexpr ogg_int64_t kOggFirstPageWithin = 65536;
// More streams begun side by side than this is no sound of ours.
constexpr size_t kOggMostStreams = 16;

// True when every page of the source belongs to a stream begun by the pages at its start.
bool HoldsOneLink(void* source, const ov_callbacks& io) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    long serials[kOggMostStreams];
    size_t streams = 0;
    // opening lasts through the run of begin pages at the start; the first page of another kind
    // ends it for good.
    bool opening = true, one = true, more = true;
    ogg_int64_t scanned = 0;
    while (one) {
        ogg_page page;
        // The result is the page's size, a negative count of bytes skipped, or 0 when more data is
        // needed; only 0 reaches the read below.
        const long got = ogg_sync_pageseek(&sync, &page);
        if (got < 0) continue;  // bytes skipped up to the next capture pattern
        if (got > 0) {
            const long serial = ogg_page_serialno(&page);
            const bool known = std::find(serials, serials + streams, serial) != serials + streams;
            if (opening && ogg_page_bos(&page)) {
                if (!known && streams == kOggMostStreams) one = false;
                if (!known && one) serials[streams++] = serial;
            } else {
                // A first page that begins nothing is vorbisfile's to refuse.
                if (streams == 0) break;
                opening = false;
                // From here a page must carry a serial gathered at the start: with streams 5 and 9
                // begun, a page of stream 7 ends the scan with false.
                one = known;
            }
            continue;
        }
        // Without a page the scan gives up after 65536 bytes, sixteen full blocks, with one still
        // true. Once a page is found it runs to the end of the source.
        if (!more || (streams == 0 && scanned >= kOggFirstPageWithin)) break;
        char* buffer = ogg_sync_buffer(&sync, kOggScanBlock);
        // A null buffer counts as a read of nothing, which ends the scan as the end of the source
        // does.
        const size_t read = buffer ? io.read_func(buffer, 1, size_t(kOggScanBlock), source) : 0;
        ogg_sync_wrote(&sync, long(read));
        scanned += ogg_int64_t(read);
        more = read > 0;
    }
    ogg_sync_clear(&sync);
    // vorbisfile reads from the current position, so a source that cannot be wound back is refused
    // as well.
    return io.seek_func(source, 0, SEEK_SET) == 0 && one;
}

}  // namespace

int ogg_stream::OpenDecoder(void* source, OggVorbis_File* file, const ov_callbacks& io) {
    if (!io.read_func || !io.seek_func || !HoldsOneLink(source, io)) return OV_ENOTVORBIS;
    return ov_open_callbacks(source, file, nullptr, 0, io);
}

ogg_stream::ogg_stream(plat::Audio& audio, uint32_t source, uint32_t buffer0, uint32_t buffer1)
    : m_audio(audio), m_buffers{buffer0, buffer1}, m_source(source) {}

ogg_stream::~ogg_stream() {
    Release();
    // Release returns early without a source, so a decoder opened without one is cleared here.
    if (m_bDecoderOpen) ov_clear(&m_oggStream);
}

int ogg_stream::open(const char* path, std::string& errorText) {
    std::string name = path ? path : "";
    NormalizePath(name);
    m_pFile = OpenStream(name.c_str(), "rb");
    if (!m_pFile) {
        errorText = "Could not open Ogg file.";
        return -1;
    }
    int result = OpenDecoder(m_pFile, &m_oggStream, kFileCallbacks);
    if (result < 0) {
        // vorbisfile does not call the close callback when its open fails, so the file is closed
        // here.
        CloseStream(m_pFile);
        m_pFile = nullptr;
        errorText = std::string("Could not open Ogg stream:\n") + ErrorText(result);
        return -2;
    }
    // The decoder owns the file from here on and closes it when cleared.
    m_bDecoderOpen = true;
    m_vorbisInfo = ov_info(&m_oggStream, -1);
    m_vorbisComment = ov_comment(&m_oggStream, -1);
    m_nChannels = m_vorbisInfo && m_vorbisInfo->channels == 1 ? 1 : 2;
    m_audio.PlaceSourceAtListener(m_source);
    errorText = "No error.";
    return 0;
}

bool ogg_stream::Start() {
    if (IsPlaying()) return true;
    // A file shorter than one block fills only the first buffer; it still plays.
    int filled = 0;
    for (uint32_t buffer : m_buffers) {
        if (!FillBuffer(buffer)) break;
        m_audio.QueueBuffers(m_source, 1, &buffer);
        ++filled;
    }
    if (filled == 0) return false;
    m_audio.Play(m_source);
    // False need not mean silence: with one buffer filled the source plays, but no second block
    // came.
    return CheckALError() && filled == 2;
}

bool ogg_stream::Update() {
    if (!m_bDecoderOpen || !m_source) return false;
    int processed = m_audio.GetBuffersProcessed(m_source);
    // Both buffers are done, so the source may already have run dry.
    if (processed > 1) DebugLog("Need more space in the stream buffer.\n");
    bool refilled = false;
    bool lastFilled = true;
    while (processed-- > 0) {
        uint32_t buffer = 0;
        m_audio.UnqueueBuffers(m_source, 1, &buffer);
        if (!CheckALError()) return false;
        // A buffer that could not be filled stays off the queue.
        lastFilled = FillBuffer(buffer);
        if (lastFilled) {
            m_audio.QueueBuffers(m_source, 1, &buffer);
            if (!CheckALError()) return false;
            refilled = true;
        }
    }
    // The end of a stream that does not loop: it is left to play out.
    if (!lastFilled) return false;
    // A source that used up its queue has stopped, and queueing alone does not start it again. A
    // paused source is not stopped, so it stays paused.
    if (refilled && IsStopped()) {
        DebugLog("restarting audio stream that ran out\n");
        m_audio.Play(m_source);
        if (!CheckALError()) return false;
    }
    return true;
}

void ogg_stream::Release() {
    if (!m_source) return;
    // The order matters: stopping marks the whole queue as processed, which lets EmptyQueue take
    // the buffers off, and only then is the source free of them for the caller.
    m_audio.Stop(m_source);
    EmptyQueue();
    m_audio.SetSourceBuffer(m_source, 0);
    // Drops an error left by the steps above, so that a later check does not report it as its own.
    m_audio.TakeError();
    m_source = 0;
    m_buffers[0] = m_buffers[1] = 0;
    if (m_bDecoderOpen) {
        // This also closes the file through CloseFile, so m_pFile is only forgotten below.
        ov_clear(&m_oggStream);
        m_bDecoderOpen = false;
    }
    m_pFile = nullptr;
}

bool ogg_stream::IsPlaying() {
    return m_source && m_audio.GetSourceState(m_source) == plat::Audio::kPlaying;
}

bool ogg_stream::IsStopped() {
    return m_source && m_audio.GetSourceState(m_source) == plat::Audio::kStopped;
}

bool ogg_stream::IsPaused() {
    return m_source && m_audio.GetSourceState(m_source) == plat::Audio::kPaused;
}

void ogg_stream::SetVolume(float gain) {
    if (m_source) m_audio.SetSourceGain(m_source, gain);
}

// Without a source *gain keeps the value it had.
void ogg_stream::GetVolume(float* gain) {
    if (m_source && gain) *gain = m_audio.GetSourceGain(m_source);
}

// Resuming is a plain Play: a paused source goes on from where it was, while a stopped one starts
// its queue from the beginning.
void ogg_stream::Pause(bool pause) {
    if (!m_source) return;
    if (pause)
        m_audio.Pause(m_source);
    else
        m_audio.Play(m_source);
}

// OpenAL gives back only processed buffers, so the source has to be stopped first, as Release
// does.
bool ogg_stream::EmptyQueue() {
    int queued = m_audio.GetBuffersQueued(m_source);
    while (queued-- > 0) {
        uint32_t buffer = 0;
        m_audio.UnqueueBuffers(m_source, 1, &buffer);
        if (!CheckALError()) return false;
    }
    m_audio.SetSourceBuffer(m_source, 0);
    return CheckALError();
}

// Taking the error clears it, so the answer covers everything since the last take, not just the
// latest call.
bool ogg_stream::CheckALError() {
    int error = m_audio.TakeError();
    if (error == plat::kAudioNoError) return true;
    DebugLog("OpenAL error was raised:\n%s\n", m_audio.ErrorText(error));
    return false;
}

const char* ogg_stream::ErrorText(int code) {
    switch (code) {
        case OV_EREAD:
            return "Read from media.";
        case OV_EFAULT:
            return "Internal logic fault (bug or heap/stack corruption.";
        case OV_ENOTVORBIS:
            return "Not Vorbis data.";
        case OV_EBADHEADER:
            return "Invalid Vorbis header.";
        case OV_EVERSION:
            return "Vorbis version mismatch.";
        case plat::kAudioInvalidName:
            return "Invalid Name parameter passed to AL.";
        default:
            return "Unknown Ogg error.";
    }
}

void ogg_stream::LogInfo() {
    if (!m_vorbisInfo) return;
    DebugLog("version         %d\n", m_vorbisInfo->version);
    DebugLog("channels        %d\n", m_vorbisInfo->channels);
    DebugLog("rate (hz)       %ld\n", m_vorbisInfo->rate);
    DebugLog("bitrate upper   %ld\n", m_vorbisInfo->bitrate_upper);
    DebugLog("bitrate nominal %ld\n", m_vorbisInfo->bitrate_nominal);
    DebugLog("bitrate lower   %ld\n", m_vorbisInfo->bitrate_lower);
    DebugLog("bitrate window  %ld\n", m_vorbisInfo->bitrate_window);
    if (!m_vorbisComment) return;
    DebugLog("\nvendor %s\n", m_vorbisComment->vendor ? m_vorbisComment->vendor : "");
    for (int i = 0; i < m_vorbisComment->comments; ++i)
        DebugLog("   %s\n", m_vorbisComment->user_comments[i]);
    DebugLog("\n");
}

// Decodes up to one block and uploads it. The last block of a file may be shorter; false means
// that nothing was uploaded or that the audio reported an error.
bool ogg_stream::FillBuffer(uint32_t buffer) {
    if (!m_bDecoderOpen) return false;
    m_block.resize(kBlockBytes);
    int size = 0;
    // A looping file that yields nothing after a rewind would spin for ever.
    bool rewoundWithoutData = false;
    while (size < kBlockBytes) {
        int section = 0;
        // One call may return far less than asked, so the pieces are added up. The arguments 0, 2,
        // 1 ask for little-endian, 16-bit, signed samples, matching the 16 given to BufferData.
        long result = ov_read(&m_oggStream, m_block.data() + size, kBlockBytes - size, 0, 2, 1, &section);
        if (result < 0) return false;
        if (result == 0) {
            // At the end a looping file is rewound and goes on filling the same block, which
            // leaves no gap at the join. A second end with no data in between stops the loop.
            if (!m_bLooping || rewoundWithoutData || ov_time_seek(&m_oggStream, 0.0) != 0) break;
            rewoundWithoutData = true;
            continue;
        }
        rewoundWithoutData = false;
        size += static_cast<int>(result);
    }
    if (size == 0) return false;
    long rate = m_vorbisInfo ? m_vorbisInfo->rate : 0;
    m_audio.BufferData(buffer, m_nChannels, 16, m_block.data(), size, static_cast<int>(rate));
    return CheckALError();
}
