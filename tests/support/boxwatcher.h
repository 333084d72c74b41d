// A box that runs a loop of its own holds the frames, and a window test cannot act in it: a
// watcher on a thread of its own presses a key (Return unless told) while such a box is up, and
// remembers that one was. The thread touches no state of the program: it reads what the shell
// publishes for other threads (modalwatch) and sends its keys through Xdotool, which takes turns
// with the test's own input.
#pragma once

#include <atomic>
#include <chrono>
#include <thread>

#include "kivlib/modalwatch.h"
#include "tests/support/xvfb.h"

namespace dravo_test {

class BoxWatcher {
public:
    enum class Boxes {
        // Any modal plane.
        AnyModal,
        // Only a message box in its own loop; the boxes the test answers itself are left alone.
        MessageBoxes,
    };

    explicit BoxWatcher(Boxes boxes = Boxes::AnyModal, const char* key = "Return")
        : m_boxes(boxes), m_key(key), m_thread([this] { Watch(); }) {}
    ~BoxWatcher() {
        m_stop = true;
        m_thread.join();
    }
    BoxWatcher(const BoxWatcher&) = delete;
    BoxWatcher& operator=(const BoxWatcher&) = delete;

    bool Seen() const { return m_bSeen; }

private:
    bool BoxUp() const {
        if (!modalwatch::IsModalPlaneUp()) return false;
        return m_boxes == Boxes::AnyModal || modalwatch::IsInNestedLoop();
    }
    void Watch() {
        while (!m_stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            if (BoxUp()) {
                m_bSeen = true;
                Xdotool({"key", m_key});
            }
        }
    }

    const Boxes m_boxes;
    const char* const m_key;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_bSeen{false};
    std::thread m_thread;
};

}  // namespace dravo_test
