// A game's real room that writes down its table hints instead of showing nothing, and the
// descriptor that builds it: the card shell takes the descriptor in place of the game's own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <vector>

#include "Card/cardroom.h"
#include "kivlib/platform/random.h"

namespace card_test {

// One call of the room's hint output; ShowHintText is noted as kind 0 with the id as value.
struct HintCall {
    int kind = 0;
    int value = 0;
    int x = 0;
    int y = 0;
    kivFeature* feature = nullptr;

    bool operator==(const HintCall&) const = default;
};

template <class GameRoom>
class HintRecordingRoom : public GameRoom {
public:
    using GameRoom::ShowHint;
    void ShowHint(int kind, int value, int x, int y, kivFeature* feature, int) override {
        m_calls.push_back({kind, value, x, y, feature});
    }
    void ShowHintText(int id) override { m_calls.push_back({0, id}); }

    // The calls since the last take.
    std::vector<HintCall> TakeCalls() {
        std::vector<HintCall> calls;
        calls.swap(m_calls);
        return calls;
    }

private:
    std::vector<HintCall> m_calls;
};

template <class Descriptor, class GameRoom>
class HintRecordingDescriptor : public Descriptor {
public:
    Room* CreateRoom() override { return new HintRecordingRoom<GameRoom>; }
};

// Only the calls of one kind.
inline std::vector<HintCall> CallsOfKind(const std::vector<HintCall>& calls, int kind) {
    std::vector<HintCall> of;
    for (const HintCall& call : calls)
        if (call.kind == kind) of.push_back(call);
    return of;
}

// The ids of the messages among the calls, in order.
inline std::vector<int> Messages(const std::vector<HintCall>& calls) {
    std::vector<int> ids;
    for (const HintCall& call : CallsOfKind(calls, CARD_HINT_MESSAGE)) ids.push_back(call.value);
    return ids;
}

// What the room would save now.
inline std::vector<uint8_t> SavedBytes(Room& room) {
    std::vector<uint8_t> bytes(static_cast<size_t>(room.GetSaveStateSize()));
    room.SaveState(bytes.data());
    return bytes;
}

// For its life the process-wide generator runs seeded in a buffer of its own, so that whether
// anything drew from it can be seen without a draw.
class WatchedGenerator {
public:
    explicit WatchedGenerator(uint32_t seed)
        : m_old(kivrandom::initstate(seed, reinterpret_cast<char*>(m_state), sizeof m_state)) {}
    ~WatchedGenerator() { kivrandom::setstate(m_old); }
    WatchedGenerator(const WatchedGenerator&) = delete;
    WatchedGenerator& operator=(const WatchedGenerator&) = delete;

    std::vector<uint32_t> State() const { return {std::begin(m_state), std::end(m_state)}; }

private:
    uint32_t m_state[64] = {};
    char* m_old;
};

// Asks the hover and hint questions (ask) and says whether they left everything a game goes on
// from as it was: the saved game, the live position (live) and the generator. A game asked so
// every frame plays as one never asked.
inline bool AsksOnly(Room& room, const WatchedGenerator& generator,
                     const std::function<std::vector<uint8_t>()>& live, const std::function<void()>& ask) {
    const std::vector<uint8_t> saved = SavedBytes(room);
    const std::vector<uint8_t> position = live();
    const std::vector<uint32_t> drawn = generator.State();
    ask();
    return SavedBytes(room) == saved && live() == position && generator.State() == drawn;
}

}  // namespace card_test
