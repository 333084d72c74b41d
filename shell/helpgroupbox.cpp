/*
 * Shows a help text in a frame, chosen by the control under the pointer. A callback given at
 * construction maps an event to a string key, for which FindRolloverHelp can search a table of
 * controls; HandleEvent then looks the string up and puts it in the inner text.
 */
#include "shell/helpgroupbox.h"

#include <utility>

#include "kivlib/kivevent.h"
#include "kivlib/kivtext.h"
#include "kivlib/stringlookup.h"

bool IsRolloverHit(kivFeature* feature, kivEvent& event) {
    // The null check comes first, so a table may list controls that a dialog did not create.
    return feature && feature->IsVisible() && feature->IsHit(event);
}

const char* FindRolloverHelp(std::initializer_list<RolloverHelp> rows, kivEvent& event) {
    for (const RolloverHelp& row : rows)
        if (IsRolloverHit(row.control, event)) return row.key;
    return nullptr;
}

HelpGroupBox::HelpGroupBox(RolloverKey rolloverKey)
    : m_poText(new kivText), m_fnRolloverKey(std::move(rolloverKey)) {}

// The box owns its text, which is created in the constructor.
HelpGroupBox::~HelpGroupBox() {
    delete m_poText;
}

void HelpGroupBox::Setup(int32_t x, int32_t y, int32_t priority, int32_t width, int32_t height,
                         int32_t shadowRed, int32_t shadowGreen, int32_t shadowBlue, int32_t highlightRed,
                         int32_t highlightGreen, int32_t highlightBlue, const char* title, int32_t titleFont,
                         int32_t textX, int32_t textY, int32_t textWidth, int32_t textHeight,
                         int32_t textFont, bool filled, int32_t id) {
    kivGroupBox::Setup(title, titleFont, width, height, x, y, priority, shadowRed, shadowGreen, shadowBlue,
                       highlightRed, highlightGreen, highlightBlue, filled, id);
    m_poText->SetPlane(m_poPlane);
    m_poText->Setup("", textFont, textWidth, textHeight, x + textX, y + textY, priority + 1,
                    ALIGN_LEFT | ALIGN_TOP, -1);
}

void HelpGroupBox::Show() {
    kivGroupBox::Show();
    m_poText->Show();
}

void HelpGroupBox::Hide() {
    kivGroupBox::Hide();
    m_poText->Hide();
}

void HelpGroupBox::HandleEvent(kivEvent& event) {
    kivGroupBox::HandleEvent(event);
    // Only a mouse move clears the text. Another kind of event that hits no control, such as a key
    // press, leaves the last help standing.
    if (!m_fnRolloverKey) return;
    if (const char* key = m_fnRolloverKey(event))
        m_poText->SetText(GetString(key));
    else if (event.m_nType == EVENT_MOUSE_MOVE)
        m_poText->SetText("");
}
