// The base of every dialog: a plane over the main plane with the engine's default size, an
// optional title, centring, etched rules and an optional rule that it swallows every event.
#pragma once

#include <cstdint>

#include "kivlib/kivplane.h"

class kivRect;
class kivText;

class kivDialogBox : public kivPlane {
public:
    // A null parent means the shell's main plane. The dialog stays hidden until shown.
    kivDialogBox(bool modal, kivPlane* parent);
    ~kivDialogBox() override;

    void HandleEvent(kivEvent& event) override;
    // Builds the dialog's controls; the owner calls it right after construction.
    virtual void Init() {}

    void MoveTo(int32_t x, int32_t y) { kivPlane::MoveTo(x, y); }
    // Centres the dialog on the main plane, then offsets it; the offsets are signed 16-bit.
    void Center(int32_t dx, int32_t dy);
    // The first call creates the title; later calls set it up again.
    void SetTitle(const char* text, int32_t font, int32_t dx, int32_t dy);
    kivText* GetTitle() const { return m_poTitle; }
    // Etched rules of two one-pixel rectangles; each returns the light one.
    kivRect* AddHorizontalRule(int32_t x, int32_t y, int32_t length);
    kivRect* AddVerticalRule(int32_t x, int32_t y, int32_t length);

    // When set, every event offered to the dialog comes back claimed.
    bool m_bClaimAllEvents = false;

private:
    kivRect* AddRule(int32_t x, int32_t y, int32_t width, int32_t height, int32_t lightDx, int32_t lightDy);

    kivText* m_poTitle = nullptr;
};
