// A captioned frame with a help text inside it: the dialogs show the help of the control under
// the pointer there.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "kivlib/kivgroupbox.h"

class kivFeature;
class kivText;

// A control and the string key of its help.
struct RolloverHelp {
    kivFeature* control;
    const char* key;
};

// Whether the event lies on the feature while it is visible; false for none.
bool IsRolloverHit(kivFeature* feature, kivEvent& event);
// The key of the first row whose control the event hits; null over none.
const char* FindRolloverHelp(std::initializer_list<RolloverHelp> rows, kivEvent& event);

class HelpGroupBox : public kivGroupBox {
public:
    // The string key of the help for the control under an event; null over none.
    using RolloverKey = std::function<const char*(kivEvent&)>;

    explicit HelpGroupBox(RolloverKey rolloverKey = {});
    ~HelpGroupBox() override;

    // The frame as kivGroupBox::Setup lays it out; the inner text goes on the same plane, empty,
    // at (x + textX, y + textY), one priority above the frame, left and top aligned, no id.
    void Setup(int32_t x, int32_t y, int32_t priority, int32_t width, int32_t height, int32_t shadowRed,
               int32_t shadowGreen, int32_t shadowBlue, int32_t highlightRed, int32_t highlightGreen,
               int32_t highlightBlue, const char* title, int32_t titleFont, int32_t textX, int32_t textY,
               int32_t textWidth, int32_t textHeight, int32_t textFont, bool filled, int32_t id);
    // The frame and its text together.
    void Show() override;
    void Hide() override;
    // Every event that reaches the box: the help of the control under the pointer; a move over
    // none clears it.
    void HandleEvent(kivEvent& event) override;

    kivText* GetHelpText() const { return m_poText; }

private:
    kivText* m_poText;
    RolloverKey m_fnRolloverKey;
};
