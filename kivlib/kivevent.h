// The one input-event record: built by the window layer, routed by the shell, handled by features.
#pragma once

#include <cstdint>

#include "kivlib/kivlib.h"

class kivPlane;

// kivFeature::HandleEvent has handlers for mouse down, up and move, EVENT_KEY and the wheel; other
// types go to OnOtherEvent.
enum kivEventType : int32_t {
    EVENT_NONE = 0,
    EVENT_MOUSE_DOWN = 1,
    EVENT_MOUSE_UP = 2,
    EVENT_MOUSE_MOVE = 3,
    EVENT_KEY = 4,
    EVENT_KEY_DOWN = 21,
    EVENT_KEY_UP = 22,
    EVENT_WHEEL = 24,
};

// Bits that combine: a left press with Shift held is 0x09. For mouse down and up, the button bits
// say which button it was.
enum kivEventModifier : int32_t {
    MOD_SHIFT = 0x01,
    MOD_CTRL = 0x02,
    MOD_ALT = 0x04,
    MOD_LEFT_BUTTON = 0x08,
    MOD_RIGHT_BUTTON = 0x10,
    MOD_DOUBLE_CLICK = 0x20,
    MOD_SPECIAL_KEY = 0x40,
};

// These share m_nKey with typed characters, so a handler must test for them before treating a key
// as text.
enum kivSpecialKey : int32_t {
    KEY_ARROW_UP = 1,
    KEY_ARROW_DOWN = 2,
    KEY_ARROW_LEFT = 3,
    KEY_ARROW_RIGHT = 4,
    KEY_HOME = 5,
    KEY_END = 6,
    KEY_PAGE_UP = 7,
    KEY_PAGE_DOWN = 8,
    KEY_BACKSPACE = 22,
    KEY_DELETE = 23,
};

class kivEvent : public kivObject {
public:
    kivEvent() = default;
    // The fields first take their defaults, then the assignment overwrites them.
    kivEvent(const kivEvent& other) : kivObject() { *this = other; }
    kivEvent& operator=(const kivEvent& other);

    bool m_bClaimed = false;
    int32_t m_nX = 0;
    int32_t m_nY = 0;
    int32_t m_nWheel = 0;
    int32_t m_nKey = 0;
    int32_t m_nType = 0;
    int32_t m_nModifiers = 0;
    kivPlane* m_pPlane = nullptr;
};
