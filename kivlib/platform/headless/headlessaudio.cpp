/*
 * Simulates sound sources and buffers in memory, with no thread of its own. A source's position
 * moves only when a call that depends on it runs Advance, which spends the clock time since the
 * last look on the queued buffers. State, processed count, frames played and peak therefore stay
 * correct however rarely they are asked for. Failed calls leave an error code behind, and the
 * first one is kept until TakeError collects it. Buffers belong to the object, while sources refer
 * to them by id.
 */
#include "kivlib/platform/headless/headlessaudio.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "kivlib/platform/debuglog.h"

namespace plat {

// A frame is one sample for every channel: 4000 bytes of 16-bit stereo make 1000 frames. A buffer
// that was never filled has zero channels and bits and counts as empty instead of dividing by
// zero.
int HeadlessAudio::Buffer::Frames() const {
    int frameBytes = channels * (bits / 8);
    return frameBytes > 0 ? static_cast<int>(data.size()) / frameBytes : 0;
}

bool HeadlessAudio::Open() {
    // A refusal is logged once, however often the open is retried.
    if (m_bRefuseOpen) {
        if (!m_bReportedRefusal) DebugLog("No sound: the output device refused to open.\n");
        m_bReportedRefusal = true;
        return false;
    }
    ++m_nOpens;
    m_bOpen = true;
    m_bOutputPaused = false;
    return true;
}

// Drops all sources and buffers but keeps the id counter, so ids from before a close are not
// handed out again after reopening.
void HeadlessAudio::Close() {
    m_bOpen = false;
    m_sources.clear();
    m_buffers.clear();
    m_nError = kAudioNoError;
}

int HeadlessAudio::TakeError() {
    int error = m_nError;
    m_nError = kAudioNoError;
    return error;
}

void HeadlessAudio::SetError(int error) {
    // Later errors don't overwrite one that is still waiting, so the caller learns of the earliest
    // failure.
    if (m_nError == kAudioNoError) m_nError = error;
}

HeadlessAudio::Source* HeadlessAudio::FindSource(uint32_t id) {
    auto it = m_sources.find(id);
    if (it == m_sources.end()) {
        SetError(kAudioInvalidName);
        return nullptr;
    }
    return &it->second;
}

HeadlessAudio::Buffer* HeadlessAudio::FindBuffer(uint32_t id) {
    auto it = m_buffers.find(id);
    if (it == m_buffers.end()) {
        SetError(kAudioInvalidName);
        return nullptr;
    }
    return &it->second;
}

// Counts every queue entry, played or not: a buffer stays in use until it is unqueued, replaced or
// its source is deleted.
bool HeadlessAudio::IsBufferInUse(uint32_t id) const {
    for (const auto& [sourceId, source] : m_sources)
        for (uint32_t queued : source.queue)
            if (queued == id) return true;
    return false;
}

void HeadlessAudio::GenSources(int count, uint32_t* ids) {
    for (int i = 0; i < count; ++i) {
        // Ids start at 1, which leaves 0 free to mean "no buffer" in SetSourceBuffer. Sources and
        // buffers share the counter.
        ids[i] = m_nNextId++;
        m_sources[ids[i]].lastMs = m_clock.Milliseconds();
    }
}

void HeadlessAudio::DeleteSources(int count, const uint32_t* ids) {
    for (int i = 0; i < count; ++i)
        if (FindSource(ids[i])) m_sources.erase(ids[i]);
}

void HeadlessAudio::GenBuffers(int count, uint32_t* ids) {
    for (int i = 0; i < count; ++i) {
        ids[i] = m_nNextId++;
        m_buffers[ids[i]];
    }
}

void HeadlessAudio::DeleteBuffers(int count, const uint32_t* ids) {
    for (int i = 0; i < count; ++i) {
        if (!FindBuffer(ids[i])) continue;
        // Deleting a queued buffer is refused, so Advance can rely on each queued id. The
        // remaining ids in the list are still handled.
        if (IsBufferInUse(ids[i]))
            SetError(kAudioInvalidOperation);
        else
            m_buffers.erase(ids[i]);
    }
}

void HeadlessAudio::BufferData(uint32_t id, int channels, int bits, const void* data, int bytes,
                               int frequency) {
    Buffer* buffer = FindBuffer(id);
    if (!buffer) return;
    if ((channels != 1 && channels != 2) || (bits != 8 && bits != 16)) return SetError(kAudioInvalidEnum);
    if (bytes < 0 || frequency <= 0 || (bytes > 0 && !data)) return SetError(kAudioInvalidValue);
    // Data under a queued buffer must not change, because a source may hold a frame position
    // inside it. Every check comes before the assignment, so a rejected call leaves the old
    // contents.
    if (IsBufferInUse(id)) return SetError(kAudioInvalidOperation);
    const auto* bytesIn = static_cast<const uint8_t*>(data);
    buffer->data.assign(bytesIn, bytesIn + bytes);
    buffer->channels = channels;
    buffer->bits = bits;
    buffer->frequency = frequency;
}

Audio::BufferInfo HeadlessAudio::GetBufferInfo(uint32_t id) {
    BufferInfo info;
    if (Buffer* buffer = FindBuffer(id)) {
        info.size = static_cast<int>(buffer->data.size());
        info.frequency = buffer->frequency;
        info.bits = buffer->bits;
        info.channels = buffer->channels;
    }
    return info;
}

void HeadlessAudio::SetSourceBuffer(uint32_t id, uint32_t buffer) {
    Source* source = FindSource(id);
    if (!source) return;
    // Catching up first lets a sound that has run out by now count as stopped, so its buffer can
    // be replaced.
    Advance(*source);
    if (source->state == kPlaying || source->state == kPaused) return SetError(kAudioInvalidOperation);
    if (buffer && !FindBuffer(buffer)) return;
    source->queue.clear();
    // One attached buffer makes the source static, which bars queueing; passing 0 empties it and
    // opens it for streaming again.
    source->isStatic = buffer != 0;
    if (buffer) source->queue.push_back(buffer);
    source->current = 0;
    source->frame = 0;
}

void HeadlessAudio::SetSourceLooping(uint32_t id, bool looping) {
    if (Source* source = FindSource(id)) {
        Advance(*source);
        source->looping = looping;
    }
}

void HeadlessAudio::SetSourceGain(uint32_t id, float gain) {
    if (gain < 0.0f) return SetError(kAudioInvalidValue);
    if (Source* source = FindSource(id)) source->gain = gain;
}

float HeadlessAudio::GetSourceGain(uint32_t id) {
    Source* source = FindSource(id);
    return source ? source->gain : 0.0f;
}

void HeadlessAudio::Play(uint32_t id) {
    Source* source = FindSource(id);
    if (!source) return;
    m_bOutputPaused = false;
    // Time played so far is credited before the position is reset. A paused source resumes where
    // it was, while one already playing starts over.
    Advance(*source);
    if (source->state != kPaused) {
        // From the start, every buffer pending again.
        source->current = 0;
        source->frame = 0;
    }
    source->state = source->queue.empty() ? kStopped : kPlaying;
    source->lastMs = m_clock.Milliseconds();
}

void HeadlessAudio::Pause(uint32_t id) {
    Source* source = FindSource(id);
    if (!source) return;
    Advance(*source);
    if (source->state == kPlaying) source->state = kPaused;
}

void HeadlessAudio::Stop(uint32_t id) {
    Source* source = FindSource(id);
    if (!source) return;
    Advance(*source);
    if (source->state == kInitial) return;
    source->state = kStopped;
    // Placing the position past the end marks every buffer as processed, so a stream can unqueue
    // them all after a stop. A source that never played stays initial.
    source->current = source->queue.size();
    source->frame = 0;
}

void HeadlessAudio::Rewind(uint32_t id) {
    Source* source = FindSource(id);
    if (!source) return;
    Advance(*source);
    source->state = kInitial;
    source->current = 0;
    source->frame = 0;
}

Audio::SourceState HeadlessAudio::GetSourceState(uint32_t id) {
    Source* source = FindSource(id);
    if (!source) return kInitial;
    Advance(*source);
    return source->state;
}

void HeadlessAudio::QueueBuffers(uint32_t id, int count, const uint32_t* buffers) {
    Source* source = FindSource(id);
    if (!source) return;
    // Advancing before the new buffers go in keeps past time from being spent on them: a source
    // that ran dry stops first and stays stopped until Play.
    Advance(*source);
    if (source->isStatic) return SetError(kAudioInvalidOperation);
    // All ids are checked before the first is added, so one unknown id leaves the queue untouched.
    for (int i = 0; i < count; ++i)
        if (!FindBuffer(buffers[i])) return;
    for (int i = 0; i < count; ++i) source->queue.push_back(buffers[i]);
}

void HeadlessAudio::UnqueueBuffers(uint32_t id, int count, uint32_t* buffers) {
    Source* source = FindSource(id);
    if (!source) return Audio::UnqueueBuffers(id, count, buffers);
    Advance(*source);
    // Only finished buffers can leave, and only from the front.
    if (count < 0 || static_cast<size_t>(count) > source->current || source->isStatic) {
        SetError(kAudioInvalidValue);
        return Audio::UnqueueBuffers(id, count, buffers);
    }
    for (int i = 0; i < count; ++i) buffers[i] = source->queue[static_cast<size_t>(i)];
    source->queue.erase(source->queue.begin(), source->queue.begin() + count);
    // The index moves down with the erased entries: at 3, after removing 2, it becomes 1 and still
    // names the same buffer.
    source->current -= static_cast<size_t>(count);
}

int HeadlessAudio::GetBuffersProcessed(uint32_t id) {
    Source* source = FindSource(id);
    if (!source) return 0;
    Advance(*source);
    if (source->isStatic || source->state == kInitial) return 0;
    // The index of the current buffer equals the number finished before it; a looping source
    // starts again from 0 on each pass.
    return static_cast<int>(source->current);
}

int HeadlessAudio::GetBuffersQueued(uint32_t id) {
    Source* source = FindSource(id);
    return source ? static_cast<int>(source->queue.size()) : 0;
}

bool HeadlessAudio::PlayWaveImage(const uint8_t* data, int size) {
    if (!data || size <= 0) return false;
    ++m_nWaveImages;
    return true;
}

int64_t HeadlessAudio::GetFramesPlayed(uint32_t id) {
    Source* source = FindSource(id);
    if (!source) return 0;
    Advance(*source);
    return source->framesPlayed;
}

int HeadlessAudio::GetPeakPlayed(uint32_t id) {
    Source* source = FindSource(id);
    if (!source) return 0;
    Advance(*source);
    return source->peak;
}

// Covers frames from up to, but not including, to. The peak only grows, also across restarts.
void HeadlessAudio::NotePlayed(Source& source, const Buffer& buffer, int64_t from, int64_t to) {
    source.framesPlayed += to - from;
    if (to <= from) return;
    // The lowest and highest sample over the frames played, read straight from the bytes.
    const size_t first = static_cast<size_t>(from * buffer.channels);
    const size_t end = static_cast<size_t>(to * buffer.channels);
    const uint8_t* bytes = buffer.data.data();
    int low = 0;
    int high = 0;
    if (buffer.bits == 16) {
        for (size_t at = first; at < end; ++at) {
            // Low byte first, then the cast restores the sign.
            const int value = static_cast<int16_t>(bytes[2 * at] | bytes[2 * at + 1] << 8);
            low = std::min(low, value);
            high = std::max(high, value);
        }
    } else {
        for (size_t at = first; at < end; ++at) {
            // 8-bit samples are unsigned around 128: 0 becomes -32768 and 255 becomes 32512.
            const int value = (bytes[at] - 128) * 256;
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    source.peak = std::max({source.peak, high, -low});
}

void HeadlessAudio::Advance(Source& source) {
    uint64_t now = m_clock.Milliseconds();
    // A clock that went backwards counts as no time passed.
    uint64_t elapsed = now > source.lastMs ? now - source.lastMs : 0;
    source.lastMs = now;
    if (source.state != kPlaying || elapsed == 0) return;
    // Time left to play, in microseconds.
    int64_t budget = static_cast<int64_t>(elapsed) * 1000;
    // Guards against looping forever: empty buffers cost no time, so a pass in which no frame was
    // played ends the source instead of wrapping again.
    bool progressed = true;
    while (budget > 0) {
        if (source.current >= source.queue.size()) {
            if (source.looping && progressed && !source.queue.empty()) {
                source.current = 0;
                source.frame = 0;
                progressed = false;
                continue;
            }
            source.state = kStopped;
            source.current = source.queue.size();
            source.frame = 0;
            return;
        }
        const Buffer& buffer = m_buffers[source.queue[source.current]];
        int64_t frames = buffer.Frames();
        int64_t left = frames - source.frame;
        // Rounded up to whole microseconds, so a buffer is not finished early: one frame at 44100
        // Hz takes 22.7, counted as 23.
        int64_t needed =
            buffer.frequency > 0 ? (left * 1000000 + buffer.frequency - 1) / buffer.frequency : 0;
        if (needed <= budget) {
            NotePlayed(source, buffer, source.frame, frames);
            budget -= needed;
            if (left > 0) progressed = true;
            ++source.current;
            source.frame = 0;
        } else {
            // Rounded down: 10 ms at 44100 Hz gives 441 frames. As the budget is below the time
            // needed, the step is smaller than the frames left and the position stays inside the
            // buffer.
            int64_t step = budget * buffer.frequency / 1000000;
            NotePlayed(source, buffer, source.frame, source.frame + step);
            source.frame += step;
            budget = 0;
        }
    }
}

}  // namespace plat
