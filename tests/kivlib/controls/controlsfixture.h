// The list, choice and entry controls on a headless plane that records what its controls tell
// it, with plain sprites for arrows, thumbs, boxes and backgrounds and the hand-made block font
// (glyphs 6 pixels wide, "i" 2, blank 4; lines 14 high).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "tests/kivlib/scene/textfixture.h"

namespace controlsfix {

constexpr int kFont = 31;
constexpr int kArrowView = 700;       // 10 x 10, four state cels
constexpr int kThumbView = 701;       // 8 x 8
constexpr int kBoxView = 702;         // 12 x 12, eight cels: the check box
constexpr int kBackgroundView = 703;  // 100 x 60
constexpr int kTabView = 704;         // 40 x 16, two cels
constexpr int kRulerView = 705;       // 220 x 10
constexpr int kHighlightView = 706;   // 80 x 14

class RecordingPlane : public kivPlane {
public:
    RecordingPlane(int w, int h) : kivPlane(false, nullptr, w, h) {}
    void OnButtonClicked(int32_t id) override { Note("click", id); }
    void OnCheckBoxChanged(int32_t id) override { Note("check", id); }
    void OnScrollBoxChanged(int32_t id) override { Note("scroll", id); }
    void OnSpinBoxChanged(int32_t id) override { Note("spin", id); }
    void OnSliderMoved(int32_t id) override { Note("moved", id); }
    void OnSliderChanged(int32_t id) override { Note("slider", id); }
    void OnEditBoxChanged(int32_t id) override { Note("edit", id); }
    void OnDropListSelected(int32_t item, int32_t id) override { Note("drop" + std::to_string(item), id); }

    void Note(const std::string& what, int32_t id) { m_notes.push_back(what + " " + std::to_string(id)); }
    std::vector<std::string> Take() {
        std::vector<std::string> notes;
        notes.swap(m_notes);
        return notes;
    }
    std::vector<std::string> m_notes;
};

inline kivEvent Mouse(int type, int x, int y, int mods = MOD_LEFT_BUTTON) {
    return scenefix::Event(type, x, y, mods);
}

inline kivEvent Key(int key, int mods = 0) {
    kivEvent e;
    e.m_nType = EVENT_KEY;
    e.m_nKey = key;
    e.m_nModifiers = mods;
    return e;
}

class ControlsTest : public textfix::TextTest {
protected:
    void SetUp() override {
        textfix::TextTest::SetUp();
        AddBlockFont(kFont);
        AddSprite(kArrowView, scenefix::SolidSprite({4}, 10, 10));
        AddSprite(kThumbView, scenefix::SolidSprite({1}, 8, 8));
        AddSprite(kBoxView, scenefix::SolidSprite({8}, 12, 12));
        AddSprite(kBackgroundView, scenefix::SolidSprite({1}, 100, 60));
        AddSprite(kTabView, scenefix::SolidSprite({2}, 40, 16));
        AddSprite(kRulerView, scenefix::SolidSprite({1}, 220, 10));
        AddSprite(kHighlightView, scenefix::SolidSprite({1}, 80, 14));
        m_plane = new RecordingPlane(400, 300);
        m_plane->SetBackgroundColor(0, 0, 0);
        m_plane->Show();
        m_shell->SetMainPlane(m_plane);
    }
    // Through the plane, as the shell routes it.
    kivEvent Send(kivEvent e) {
        m_plane->HandleEvent(e);
        return e;
    }
    void Click(int x, int y, int mods = 0) {
        Send(Mouse(EVENT_MOUSE_DOWN, x, y, MOD_LEFT_BUTTON | mods));
        Send(Mouse(EVENT_MOUSE_UP, x, y));
    }

    RecordingPlane* m_plane = nullptr;
};

}  // namespace controlsfix
