// The framed rollover-help box of the dialogs: a group box that owns the help text inside its
// frame. Each dialog's box sets the text for the control under the pointer.
#pragma once

#include <cstdint>

#include "kivlib/kivgroupbox.h"

class kivText;

class HelpGroupBox : public kivGroupBox {
public:
    HelpGroupBox();
    ~HelpGroupBox() override;

    // The frame, and the empty help text at the offset inside it, one priority above the frame,
    // aligned left and top. The box must be on its plane first.
    void Setup(int32_t x, int32_t y, int32_t priority, int32_t width, int32_t height, int32_t shadowRed,
               int32_t shadowGreen, int32_t shadowBlue, int32_t highlightRed, int32_t highlightGreen,
               int32_t highlightBlue, const char* title, int32_t titleFont, int32_t textX, int32_t textY,
               int32_t textWidth, int32_t textHeight, int32_t textFont, bool filled, int32_t id);
    void Show() override;
    void Hide() override;
    // Null empties the text.
    void SetHelpText(const char* text);
    kivText* GetHelpText() const { return m_poText; }

private:
    kivText* m_poText;
};
