#include "shell/helpgroupbox.h"

#include "kivlib/kivtext.h"

HelpGroupBox::HelpGroupBox() : m_poText(new kivText) {}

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
