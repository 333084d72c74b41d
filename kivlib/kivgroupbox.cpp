/*
 * Draws a titled frame from three child objects, two outlines and a text, which the box creates on
 * its first Init and owns. Sizes, font and colours are kept in the box and pushed down to the
 * children, and Init can run repeatedly to lay them out from the stored values. Position, size and
 * fill changes end in Init. When an outline paints, it asks its box for the title and interrupts
 * its top edge there.
 */
#include "kivlib/kivgroupbox.h"

#include <algorithm>

#include "kivlib/kivplane.h"
#include "kivlib/kivtext.h"

namespace {

// The colours every new group box starts with, as 0x00BBGGRR.
constexpr uint32_t kDefaultFace = 221 | 221 << 8 | 221 << 16;
constexpr uint32_t kDefaultFront = 251 | 251 << 8 | 251 << 16;
constexpr uint32_t kDefaultBack = 161 | 161 << 8 | 161 << 16;

// The title stands this far right of the box's left edge and takes this much beside its text.
constexpr int32_t kTitleInset = 10;
constexpr int32_t kTitlePadding = 8;
constexpr int32_t kTitleRightReserve = 15;
// The frame's gap runs from this far left of the title to this far right of it.
constexpr int32_t kGapBefore = 3;
constexpr int32_t kGapAfter = 2;

uint32_t Join(int32_t red, int32_t green, int32_t blue) {
    return uint32_t(red & 0xFF) | uint32_t(green & 0xFF) << 8 | uint32_t(blue & 0xFF) << 16;
}

}  // namespace

// kivGroupBoxOutline

void kivGroupBoxOutline::Draw(const Rect& dirty) {
    if (m_bHidden || !m_poPlane) return;
    Rect clip;
    if (!IntersectRects(clip, m_rect, dirty)) return;
    const uint32_t alpha = uint32_t(GetAlpha()) << 24;
    uint32_t colour = 0;
    if (GetFillColor(colour)) {
        for (int32_t y = clip.top; y < clip.bottom; ++y)
            m_poPlane->DrawHLine(clip.left, clip.right - 1, y, colour | alpha, GetDrawMode());
    }
    if (!GetBorderColor(colour)) return;
    colour |= alpha;
    const int32_t mode = GetDrawMode();
    // An edge is drawn only if the dirty area reaches it; otherwise the cut edge of a partial
    // redraw would show up as a frame line inside the box.
    if (clip.top == m_rect.top) {
        kivText* title = m_poBox->GetTitleText();
        if (title && title->GetText()[0] != '\0') {
            // A gap for the title.
            const int32_t firstEnd = std::min(title->GetX() - kGapBefore, clip.right - 1);
            if (clip.left < firstEnd) m_poPlane->DrawHLine(clip.left, firstEnd, clip.top, colour, mode);
            // With a title at x 20 and 60 wide, a full redraw ends the first piece at 17 and
            // resumes at 20 + 60 + 2 = 82. The clamps keep the line inside the dirty area.
            const int32_t secondStart =
                std::max(clip.left, std::min(title->GetX() + title->GetWidth() + kGapAfter, clip.right - 1));
            m_poPlane->DrawHLine(secondStart, clip.right - 1, clip.top, colour, mode);
        } else {
            m_poPlane->DrawHLine(clip.left, clip.right - 1, clip.top, colour, mode);
        }
    }
    if (clip.bottom == m_rect.bottom)
        m_poPlane->DrawHLine(clip.left, clip.right - 1, m_rect.bottom - 1, colour, mode);
    if (clip.left == m_rect.left) m_poPlane->DrawVLine(m_rect.left, clip.top, clip.bottom - 1, colour, mode);
    if (clip.right == m_rect.right)
        m_poPlane->DrawVLine(m_rect.right - 1, clip.top, clip.bottom - 1, colour, mode);
}

// kivGroupBox

kivGroupBox::kivGroupBox()
    : m_faceColor(kDefaultFace), m_frontColor(kDefaultFront), m_backColor(kDefaultBack) {}

kivGroupBox::~kivGroupBox() {
    delete m_poTitleText;
    delete m_poFrontOutline;
    delete m_poBackOutline;
}

// SetFilled runs first, and its Init creates the children, so the font and title that follow reach
// a real text object. The font precedes the title because the title is measured with it.
void kivGroupBox::Setup(const char* title, int32_t titleFont, int32_t width, int32_t height, int32_t x,
                        int32_t y, int32_t priority, int32_t frontRed, int32_t frontGreen, int32_t frontBlue,
                        int32_t backRed, int32_t backGreen, int32_t backBlue, bool bFilled, int32_t id) {
    SetFilled(bFilled);
    SetTitleFont(titleFont);
    SetTitle(title);
    SetSize(width, height);
    SetPosition(x, y);
    SetId(id);
    Init();
    SetPriority(priority);
    SetFrontOutlineColor(frontRed, frontGreen, frontBlue);
    SetBackOutlineColor(backRed, backGreen, backBlue);
}

void kivGroupBox::SetFilled(bool filled) {
    m_bFilled = filled;
    Init();
}

void kivGroupBox::SetPosition(int32_t x, int32_t y) {
    kivFeature::SetPosition(x, y);
    Init();
}

void kivGroupBox::SetSize(int32_t width, int32_t height) {
    kivFeature::SetSize(width, height);
    Init();
}

// -1 means no font was chosen, and Init then leaves the text's own font alone.
void kivGroupBox::SetTitleFont(int32_t font) {
    m_nTitleFont = font;
    if (m_poTitleText) m_poTitleText->SetFont(font, -1, kDefaultFontColor);
}

// In a box 200 wide the limit is 185: text of 60 pixels gets 68, while text of 190 would need 198
// and gets 185. The text must be set before it is measured.
void kivGroupBox::SizeTitle() {
    if (!m_poTitleText || !m_bHasTitle) return;
    m_poTitleText->SetText(m_title.c_str());
    const int32_t limit = GetWidth() - kTitleRightReserve;
    const int32_t width = m_poTitleText->GetTextWidth() + kTitlePadding;
    m_poTitleText->SetWidth(width < limit ? width : limit);
    m_poTitleText->SetHeight(m_poTitleText->GetLineHeight() + 1);
}

// An empty string still counts as a title, although the outlines leave no gap for it; only null
// clears m_bHasTitle, which keeps Show from revealing the text.
void kivGroupBox::SetTitle(const char* title) {
    m_bHasTitle = title != nullptr;
    m_title = title ? title : "";
    if (!m_bHasTitle) {
        if (m_poTitleText) {
            m_poTitleText->SetText("");
            m_poTitleText->Hide();
        }
        return;
    }
    SizeTitle();
}

void kivGroupBox::Init() {
    kivFeature::Init();
    if (!m_poFrontOutline) m_poFrontOutline = new kivGroupBoxOutline(this);
    if (!m_poBackOutline) m_poBackOutline = new kivGroupBoxOutline(this);
    if (!m_poTitleText) m_poTitleText = new kivText;
    m_poFrontOutline->SetPlane(m_poPlane);
    m_poBackOutline->SetPlane(m_poPlane);
    m_poTitleText->SetPlane(m_poPlane);
    const int32_t x = m_rect.left;
    const int32_t y = m_rect.top;
    // One pixel smaller than the box, so that the back outline, shifted by one, still ends on the
    // box's edge. A box 100 wide at x 10 has its front on 10 to 108 and its back on 11 to 109.
    m_poFrontOutline->SetSize(GetWidth() - 1, GetHeight() - 1);
    m_poFrontOutline->SetPosition(x, y);
    m_poFrontOutline->Init();
    m_poBackOutline->SetSize(GetWidth() - 1, GetHeight() - 1);
    m_poBackOutline->SetPosition(x + 1, y + 1);
    m_poBackOutline->Init();
    // Provisional; the final y depends on the title's height, which is known only after SizeTitle,
    // and that in turn needs the font set.
    m_poTitleText->SetPosition(x + kTitleInset, y - 5);
    if (m_nTitleFont != -1) m_poTitleText->SetFont(m_nTitleFont, -1, kDefaultFontColor);
    SizeTitle();
    // Centred on the back outline's top edge.
    m_poTitleText->SetPosition(x + kTitleInset, m_poBackOutline->GetY() - m_poTitleText->GetHeight() / 2);
    if (m_bFilled) m_poTitleText->SetBackColorValue(m_faceColor);
    m_poTitleText->SetAlignment(ALIGN_HCENTER | ALIGN_TOP);
    m_poTitleText->Init();
    if (m_bFilled) {
        SetFaceColorValue(m_faceColor);
    } else {
        // Only the two outlines, and a title without background.
        m_poBackOutline->SetFillColorValue(0);
        m_poTitleText->SetBackColorValue(0);
    }
    // Newly created outlines have not been given the box's colours yet, so the stored ones are
    // applied on every pass.
    SetFrontOutlineColorValue(m_frontColor);
    SetBackOutlineColorValue(m_backColor);
    SetPriority(m_nPriority);
    if (!m_bHidden) Show();
}

// A box at 10 takes 10 for the back outline, 11 for the front and 12 for the title, so the back's
// fill covers neither of the others.
void kivGroupBox::SetPriority(int32_t priority) {
    kivFeature::SetPriority(priority);
    if (m_poBackOutline) m_poBackOutline->SetPriority(priority);
    if (m_poFrontOutline) m_poFrontOutline->SetPriority(priority + 1);
    if (m_poTitleText) m_poTitleText->SetPriority(priority + 2);
}

void kivGroupBox::Show() {
    m_bHidden = false;
    if (m_poFrontOutline) m_poFrontOutline->Show();
    if (m_poBackOutline) m_poBackOutline->Show();
    if (m_poTitleText && m_bHasTitle) m_poTitleText->Show();
}

void kivGroupBox::Hide() {
    m_bHidden = true;
    if (m_poFrontOutline) m_poFrontOutline->Hide();
    if (m_poBackOutline) m_poBackOutline->Hide();
    if (m_poTitleText) m_poTitleText->Hide();
}

void kivGroupBox::SetFaceColor(int32_t red, int32_t green, int32_t blue) {
    SetFaceColorValue(Join(red, green, blue));
}

// Kept even while the box is unfilled, so a later SetFilled(true) brings it back through Init.
void kivGroupBox::SetFaceColorValue(uint32_t colour) {
    m_faceColor = colour & 0xFFFFFF;
    if (!m_bFilled) return;
    if (m_poBackOutline) m_poBackOutline->SetFillColorValue(m_faceColor);
    if (m_poTitleText) m_poTitleText->SetBackColorValue(m_faceColor);
}

void kivGroupBox::SetFrontOutlineColor(int32_t red, int32_t green, int32_t blue) {
    SetFrontOutlineColorValue(Join(red, green, blue));
}

void kivGroupBox::SetFrontOutlineColorValue(uint32_t colour) {
    m_frontColor = colour & 0xFFFFFF;
    if (!m_poFrontOutline) return;
    m_poFrontOutline->SetBorderColorValue(m_frontColor);
    if (m_bFilled) m_poFrontOutline->SetFillColorValue(0);
}

void kivGroupBox::SetBackOutlineColor(int32_t red, int32_t green, int32_t blue) {
    SetBackOutlineColorValue(Join(red, green, blue));
}

void kivGroupBox::SetBackOutlineColorValue(uint32_t colour) {
    m_backColor = colour & 0xFFFFFF;
    if (!m_poBackOutline) return;
    m_poBackOutline->SetBorderColorValue(m_backColor);
    if (m_bFilled) m_poBackOutline->SetFillColorValue(m_faceColor);
}

// Holds until the next SetPriority or Init, which put the title back at the box's priority plus 2.
void kivGroupBox::SetTitlePriority(int32_t priority) {
    if (m_poTitleText) m_poTitleText->SetPriority(priority);
}

void kivGroupBox::SetTitleBackColor(int32_t red, int32_t green, int32_t blue) {
    SetTitleBackColorValue(Join(red, green, blue));
}

// Not stored in the box: the next Init replaces it with the face colour, or with 0 if the box is
// unfilled.
void kivGroupBox::SetTitleBackColorValue(uint32_t colour) {
    if (m_poTitleText) m_poTitleText->SetBackColorValue(colour);
}
