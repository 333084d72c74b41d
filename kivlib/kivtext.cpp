/*
 * Lays out a string in a box, draws it glyph by glyph, measures it and places a caret in it.
 * FindLineBreak decides where one line ends and ForEachLine repeats it over the string; wrapped
 * measuring, drawing, caret placement and hit testing go through that walk, so they agree on the
 * wraps. The vertical start likewise comes from BlockHeightForDrawing and VerticalStart for glyphs
 * and caret alike. Setters store their value and invalidate, and Draw later reads the state
 * without changing it. CaretScript only flips the caret's phase; whether the caret appears also
 * depends on HasFocus.
 */
#include "kivlib/kivtext.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/tsprite.h"
#include "kivlib/platform/window.h"

// "Save" with 12 becomes "Save", ESC, "12". A null source counts as empty, and -1 leaves the plain
// copy.
void AppendTextTag(std::string& destination, const char* source, int number) {
    destination = source ? source : "";
    if (number == -1) return;
    destination += kTextTagMark;
    destination += std::to_string(number);
}

kivText::kivText() : m_poResourceManager(pApp ? pApp->m_poResourceManager : nullptr) {
    SetFont(kDefaultFont, -1, kDefaultFontColor);
}

kivText::~kivText() {
    ReleaseFont();
}

void kivText::Init() {
    kivFeature::Init();
    Invalidate();
}

void kivText::Setup(const char* text, int32_t font, int32_t width, int32_t height, int32_t x, int32_t y,
                    int32_t priority, int32_t alignment, int32_t id) {
    InitAt(x, y, priority, id);
    SetFont(font, -1, kDefaultFontColor);
    SetText(text);
    SetWidth(width);
    SetHeight(height);
    SetAlignment(alignment);
}

// Text.

void kivText::SetText(const char* text) {
    // Null and "" are different states: null means no text, so nothing is drawn, while "" is a
    // text whose box and caret can still be drawn. An unchanged text returns here without a
    // redraw.
    if (text ? m_bHasText && m_text == text : !m_bHasText) return;
    // For other texts the caret position is kept, even if it now lies past the end; GetCaretPoint
    // clamps it when it is used.
    if (!text || !*text) m_nCaretPos = 0;
    m_bHasText = text != nullptr;
    m_text = text ? text : "";
    Invalidate();
}

const char* kivText::GetText() const {
    return TextOrEmpty();
}

void kivText::SetNumber(int n) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%i", n);
    SetText(buffer);
}

void kivText::SetTextClipped(const char* text) {
    SetText(text);
    if (!text || std::strlen(text) >= 255) return;
    // A copy is cut, because GetTextWidth measures the stored text and each shorter version has to
    // be set before it can be measured. A width equal to the box is still too wide: with a box of
    // 50 and advances of 10, "ABCDEF" ends as "ABCD", or as "CDEF" when aligned right.
    std::string shown = text;
    while (!shown.empty() && GetTextWidth() >= m_nBoxWidth) {
        if (m_nAlignment & ALIGN_RIGHT)
            shown.erase(0, 1);
        else
            shown.pop_back();
        SetText(shown.c_str());
    }
}

// Box.

void kivText::SetBackColor(uint8_t red, uint8_t green, uint8_t blue) {
    SetFillColor(red, green, blue);
    m_backColor[0] = red;
    m_backColor[1] = green;
    m_backColor[2] = blue;
    Invalidate();
}

void kivText::SetBackColorValue(uint32_t colour) {
    // The lowest byte is red: 0x00FF8000 gives red 0, green 128, blue 255.
    SetBackColor(uint8_t(colour), uint8_t(colour >> 8), uint8_t(colour >> 16));
}

void kivText::SetWidth(int32_t width) {
    // Both widths are compared, since the feature's own width can differ from the box width kept
    // here.
    if (width == m_nBoxWidth && width == GetWidth()) return;
    // Invalidated before and after the change, so that both the old and the new area are redrawn;
    // otherwise a shrinking box would leave its old edge on screen.
    Invalidate();
    m_nBoxWidth = width;
    kivFeature::SetWidth(width);
    Invalidate();
}

void kivText::SetHeight(int32_t height) {
    if (height == m_nBoxHeight && height == GetHeight()) return;
    Invalidate();
    m_nBoxHeight = height;
    kivFeature::SetHeight(height);
    Invalidate();
}

void kivText::SetAlignment(int32_t flags) {
    if (flags == m_nAlignment) return;
    m_nAlignment = flags;
    Invalidate();
}

void kivText::SetLeftTopMargin(int32_t left, int32_t top) {
    m_nLeftMargin = left;
    m_nTopMargin = top;
    Invalidate();
}

void kivText::SetRightBottomMargin(int32_t right, int32_t bottom) {
    m_nRightMargin = right;
    m_nBottomMargin = bottom;
    Invalidate();
}

void kivText::SetLineHeight(int32_t height) {
    m_nLineHeightOverride = height;
    Invalidate();
}

void kivText::SetAlpha(int alpha) {
    kivRect::SetAlpha(alpha);
    // Expects 0 to 255, as only the low byte is kept for the glyphs.
    m_nTextAlpha = uint8_t(alpha);
    if (m_poPlane && IsVisible()) m_poPlane->AddDirtyRect(m_rect);
}

// Draw relies on this check: DrawGlyph uses the plane and the glyph sprite without testing them
// again.
bool kivText::IsDrawable() {
    return m_bHasText && m_bAdded && m_poPlane && m_poGlyphSprite && IsVisible();
}

bool kivText::HasFocus() {
    if (IsHidden() || !m_poPlane || !m_poPlane->IsShown() || m_poPlane->GetActiveEditBox() != this)
        return false;
    kivPlane* root = m_poPlane;
    while (root->GetParent()) root = root->GetParent();
    // Under a modal root only a text on the root itself has the focus. Otherwise the text has to
    // be on a child plane, and that plane must be the one found below.
    if (root->IsModal()) return root == m_poPlane;
    if (root == m_poPlane || !KIVshell) return false;
    // The top-most shown plane of the root's window takes the keys.
    kivList& planes = KIVshell->GetPlanes();
    // Walked from the end, where the top-most planes are; the first shown plane of the same window
    // decides.
    for (int i = planes.Size() - 1; i >= 0; --i) {
        auto* plane = static_cast<kivPlane*>(planes.At(i));
        if (plane && plane->GetWindow() == root->GetWindow() && plane->IsShown()) return plane == m_poPlane;
    }
    return false;
}

// Layout.

void kivText::FindLineBreak(int32_t start, int32_t& lineStart, int32_t& nextStart, int32_t& lineWidth,
                            const char* string) {
    // Adds up advances until a newline, the tag mark or the wrap width stops the line. With a wrap
    // width of 50 and advances of 10, "one two" overflows at "w" (60), so it goes back to the
    // blank: the line is "one", width 30, and nextStart is 3. The next call skips that blank and
    // starts at 4.
    const char* s = string ? string : TextOrEmpty();
    const int32_t length = int32_t(std::strlen(s));
    start = std::clamp(start, 0, length);
    // Wrapped lines drop their leading blanks; the first line keeps them.
    if (start > 0)
        while (start < length && s[start] == ' ') ++start;
    lineStart = start;
    // At least one character is consumed, so a caller that continues from nextStart moves forward
    // even when the first character is too wide.
    nextStart = start + 1;
    lineWidth = 0;
    const int32_t wrapWidth = m_nBoxWidth - m_nLeftMargin - m_nRightMargin;
    int32_t breakAt = -1, breakWidth = 0;
    for (int32_t i = lineStart; i < length; ++i) {
        const int c = uint8_t(s[i]);
        if (c == kTextTagMark) break;
        const int32_t width = lineWidth + GetAdvance(c);
        if (c == ' ') {
            // The width is the one before the blank, so a line broken here does not count it.
            breakAt = i;
            breakWidth = lineWidth;
        }
        if (c == '\n') {
            // The newline belongs to the line it ends but adds nothing to its width.
            nextStart = i + 1;
            break;
        }
        if (width > wrapWidth) {
            // The width test rejects a blank at the very start of the line. Breaking there would
            // return nextStart equal to lineStart, and ForEachLine would not end. Without a usable
            // blank the word is cut before the character that overflows.
            if (breakAt >= 0 && breakWidth > 0) {
                nextStart = breakAt;
                lineWidth = breakWidth;
            } else if (i == lineStart) {
                // A character wider than the line still makes a line of its own.
                lineWidth = width;
            }
            break;
        }
        lineWidth = width;
        nextStart = i + 1;
    }
}

// An empty string gets no visit, and a trailing newline opens no further line: "a\n" is one line,
// while "a\n\nb" is three.
template <class Visit>
void kivText::ForEachLine(const char* string, Visit visit) {
    const int32_t length = int32_t(std::strlen(string));
    int32_t start = 0;
    for (;;) {
        int32_t lineStart = 0, nextStart = 0, width = 0;
        FindLineBreak(start, lineStart, nextStart, width, string);
        if (lineStart >= length) return;
        if (!visit(Line{lineStart, std::min(nextStart, length), width})) return;
        start = nextStart;
    }
}

void kivText::MeasureWrapped(const char* string, int32_t& widest, int32_t& height) {
    int32_t lines = 0, maxWidth = 0;
    ForEachLine(string ? string : TextOrEmpty(), [&](const Line& line) {
        ++lines;
        maxWidth = std::max(maxWidth, line.width);
        return true;
    });
    widest = maxWidth - GetExtraWidth();
    // An empty string still takes the height of one line, although CountWrappedLines returns 0 for
    // it.
    height = GetLineHeight() * std::max(lines, 1);
}

int32_t kivText::CountWrappedLines() {
    int32_t lines = 0;
    ForEachLine(TextOrEmpty(), [&](const Line&) {
        ++lines;
        return true;
    });
    return lines;
}

int32_t kivText::GetWrappedWidth() {
    int32_t widest = 0, height = 0;
    MeasureWrapped(TextOrEmpty(), widest, height);
    return widest;
}

int32_t kivText::GetWrappedHeight() {
    int32_t widest = 0, height = 0;
    MeasureWrapped(TextOrEmpty(), widest, height);
    return height;
}

// Ignores wrapping and counts the empty line after a trailing newline. With a line height of 12,
// "a\nb\n" gives 36, where GetWrappedHeight gives 24 if nothing wraps.
int32_t kivText::GetNewlineHeight() {
    const char* s = TextOrEmpty();
    return GetLineHeight() * int32_t(1 + std::count(s, s + std::strlen(s), '\n'));
}

int32_t kivText::GetMaxLineWidth() {
    int32_t widest = 0, width = 0;
    for (const char* p = TextOrEmpty(); *p; ++p) {
        if (*p == '\n') {
            width = 0;
            continue;
        }
        width += GetAdvance(uint8_t(*p));
        widest = std::max(widest, width);
    }
    return widest;
}

int32_t kivText::GetTextWidth() {
    int32_t width = 0;
    // The text is measured as one line, with each newline as wide as a blank.
    for (const char* p = TextOrEmpty(); *p; ++p) width += GetAdvance(*p == '\n' ? ' ' : uint8_t(*p));
    return width;
}

void kivText::SizeToText() {
    if (!m_bHasText) return;
    if (m_nFontKind != FONTKIND_BITMAP) {
        SetWidth(GetMaxLineWidth());
        SetHeight(GetNewlineHeight());
        return;
    }
    // The box is first opened to the main plane's size, so that the measuring below wraps at that
    // width and not at the old box. Without a main plane the current width still applies.
    if (kivPlane* main = KIVshell ? KIVshell->GetMainPlane() : nullptr) {
        SetWidth(main->GetWidth());
        SetHeight(main->GetHeight());
    }
    int32_t widest = 0, height = 0;
    MeasureWrapped(TextOrEmpty(), widest, height);
    // Room for the descender of the lower-reaching of "Y" and "y".
    int32_t descender = 0;
    const GlyphBox* upper = FindGlyphBox(MapCharToGlyph('Y'));
    const GlyphBox* lower = FindGlyphBox(MapCharToGlyph('y'));
    const GlyphBox* deeper = upper && (!lower || upper->bottom >= lower->bottom) ? upper : lower;
    // The fraction is dropped: a box from 10 to 25 gives 0.3 * 15 = 4.5, so 4.
    if (deeper) descender = int32_t(0.3 * (int32_t(deeper->bottom) - int32_t(deeper->top)));
    SetWidth(widest + 2);
    SetHeight(height + descender);
}

// Placement.

int32_t kivText::BlockHeightForDrawing() {
    int32_t widest = 0, height = 0;
    MeasureWrapped(TextOrEmpty(), widest, height);
    const int32_t featureHeight = GetHeight(), lineHeight = GetLineHeight();
    if (!m_text.empty() && (featureHeight < height || GetWidth() < widest)) {
        // Keeps bottom and centred blocks anchored inside the box.
        if (lineHeight <= 0 || height < featureHeight + lineHeight)
            height = std::min(height, featureHeight);
        else
            while (height > featureHeight) height -= lineHeight;
    }
    return height;
}

// Centring wins over bottom when both flags are set. A block of 30 in a box of 50 starts at 10
// centred and at 20 at the bottom, before the top margin is added.
int32_t kivText::VerticalStart(int32_t blockHeight) const {
    int32_t y = 0;
    if (m_nAlignment & ALIGN_VCENTER)
        y = (m_nBoxHeight - blockHeight) / 2;
    else if (m_nAlignment & ALIGN_BOTTOM)
        y = m_nBoxHeight - blockHeight;
    return y + m_nTopMargin;
}

int32_t kivText::DrawStart(int32_t lineWidth) const {
    int32_t x;
    if (m_nAlignment & ALIGN_HCENTER)
        x = (m_nBoxWidth - lineWidth) / 2;
    else if (m_nAlignment & ALIGN_RIGHT)
        x = m_font.nSpacing + m_nBoxWidth - lineWidth;
    else
        x = m_font.nSpacing / 2;
    return x + m_nLeftMargin;
}

// Leaves out the spacing that DrawStart adds. GetCaretPoint and SetCaretFromPoint both use this
// start, so a click and the caret it places agree.
int32_t kivText::CaretStart(int32_t lineWidth) const {
    int32_t x = 0;
    if (m_nAlignment & ALIGN_HCENTER)
        x = (m_nBoxWidth - lineWidth) / 2;
    else if (m_nAlignment & ALIGN_RIGHT)
        x = m_nBoxWidth - lineWidth;
    return x + m_nLeftMargin;
}

// Drawing.

void kivText::Draw(const Rect& dirty) {
    if (!IsDrawable()) return;
    // The box is filled and outlined first, the glyphs go over it and the caret comes last.
    kivRect::Draw(dirty);
    Rect clip;
    if (!IntersectRects(clip, m_rect, dirty)) return;
    const int32_t lineHeight = GetLineHeight(), featureHeight = GetHeight();
    int32_t y = VerticalStart(BlockHeightForDrawing());
    bool first = true;
    ForEachLine(m_text.c_str(), [&](const Line& line) {
        // Only lines that fit wholly, but always the first.
        if (!first && featureHeight < y + lineHeight) return false;
        first = false;
        int32_t x = DrawStart(line.width);
        for (int32_t i = line.start; i < line.end; ++i) {
            const int ch = uint8_t(m_text[size_t(i)]);
            DrawGlyph(ch, x, y, clip);
            x += GetAdvance(ch);
        }
        y += lineHeight;
        return true;
    });
    DrawCaret(clip);
}

// Null means that no boxes are loaded, so callers have to check. The pointer leads into the font's
// own table and must not be kept across a font change.
const GlyphBox* kivText::FindGlyphBox(int32_t glyph) const {
    if (!m_pGlyphBoxes || m_pGlyphBoxes->count == 0) return nullptr;
    // Glyphs beyond the font's boxes show glyph 0.
    if (glyph < 0 || glyph >= m_pGlyphBoxes->count) glyph = 0;
    return &m_pGlyphBoxes->boxes[glyph];
}

void kivText::DrawGlyph(int ch, int32_t x, int32_t y, const Rect& clip) {
    VWindow* window = m_poPlane->GetWindow();
    FrameBuffer* frameBuffer = window ? window->GetFrameBuffer() : nullptr;
    if (!frameBuffer || m_poGlyphSprite->GetLoopCount() == 0) return;
    const int32_t glyph = MapCharToGlyph(ch);
    const int cels = m_poGlyphSprite->GetCelCount(0);
    Rect source;
    int cel = 0;
    if (m_nFontKind == FONTKIND_BITMAP) {
        const GlyphBox* box = FindGlyphBox(glyph);
        if (!box) return;
        // The box edges are inclusive, hence the + 1: left 10 and right 17 are 8 pixels wide
        // before the extra width.
        source = Rect(box->left, box->top, box->right + 1 + m_font.nExtraWidth,
                      box->bottom + 1 + m_font.nExtraHeight);
    } else {
        if (m_nFontKind == FONTKIND_TRUETYPE && (ch == '\r' || ch == '\n')) return;
        // Sprite fonts begin at glyph 32, so glyph 65 is cel 33 and anything below 32 uses cel 0.
        // A sprite with a single cel uses that one throughout.
        if (cels > 1) cel = m_nFontKind == FONTKIND_SPRITE ? std::max(glyph - 32, 0) : glyph;
        source = Rect(0, 0, GetCharWidth(ch, -1), GetCharHeight(ch));
    }
    if (cel >= cels || source.IsEmpty()) return;
    Rect dest(m_rect.left + x, m_rect.top + y, m_rect.left + x + source.Width(),
              m_rect.top + y + source.Height());
    const Rect sourceBounds = source;
    if (!ClipBlitRects(dest, clip, source, sourceBounds)) return;
    // Clipping is done in the plane's coordinates, like the dirty rectangle; the plane's position
    // is added only afterwards, for the window's frame buffer.
    const int32_t dx = m_poPlane->GetLeft(), dy = m_poPlane->GetTop();
    dest = Rect(dest.left + dx, dest.top + dy, dest.right + dx, dest.bottom + dy);
    m_poGlyphSprite->Draw(0, cel, *frameBuffer, dest, source, m_nTextAlpha, 1, false);
}

// Caret.

void kivText::DisableCaret() {
    const bool shown = m_bCaretEnabled && m_bCaretPhase;
    m_bCaretEnabled = false;
    m_bCaretPhase = false;
    if (shown) Invalidate();
}

void kivText::SetCaretPhase(bool on) {
    // A blink that arrives after DisableCaret is ignored, so the caret does not come back.
    if (!m_bCaretEnabled) return;
    m_bCaretPhase = on;
    if (HasFocus()) Invalidate();
}

void kivText::GetCaretPoint(int32_t& x, int32_t& y) {
    const char* s = TextOrEmpty();
    const int32_t length = int32_t(std::strlen(s));
    const int32_t position = std::clamp(m_nCaretPos, 0, length);
    const int32_t lineHeight = GetLineHeight();
    int32_t top = VerticalStart(BlockHeightForDrawing());
    if (position == 0) {
        int32_t lineStart = 0, nextStart = 0, width = 0;
        FindLineBreak(0, lineStart, nextStart, width, s);
        // One pixel left of the first glyph's start. DrawCaret clamps it back when that falls
        // outside the box.
        x = CaretStart(lineStart < length ? width : 0) - 1;
        y = top;
        return;
    }
    bool placed = false;
    // Just after the last line walked.
    int32_t endX = CaretStart(0), endY = top;
    ForEachLine(s, [&](const Line& line) {
        // In "one two" wrapped after "one", position 3 is the dropped blank and the next line
        // starts at 4, so the caret stays behind the "e".
        if (position < line.start) {
            // In the blanks dropped at a wrapped line's start: after the line before.
            x = endX;
            y = endY;
            placed = true;
            return false;
        }
        int32_t at = CaretStart(line.width);
        for (int32_t i = line.start; i < line.end; ++i) {
            if (i == position) {
                x = at;
                y = top;
                placed = true;
                return false;
            }
            if (s[i] != '\n') at += GetAdvance(uint8_t(s[i]));
        }
        endX = at;
        endY = top;
        top += lineHeight;
        return true;
    });
    if (placed) return;
    // Reached when the position is at the text's end. The index is valid because position 0, and
    // with it the empty text, has returned above.
    if (s[length - 1] == '\n') {
        // At the start of the empty line below.
        x = CaretStart(0);
        y = endY + lineHeight;
    } else {
        x = endX;
        y = endY;
    }
}

void kivText::DrawCaret(const Rect& clip) {
    if (!m_bCaretEnabled || !m_bCaretPhase || !HasFocus()) return;
    int32_t x = 0, y = 0;
    GetCaretPoint(x, y);
    // Kept inside the box, which is what a blink redraws.
    x = std::clamp(m_rect.left + x, m_rect.left, m_rect.right - 1);
    const int32_t top = std::max(m_rect.top + y, clip.top);
    const int32_t bottom = std::min(m_rect.top + y + GetCharHeight('|'), clip.bottom);
    if (x < clip.left || x >= clip.right || top >= bottom) return;
    // The bottom is exclusive, so the last row drawn is the one before it.
    m_poPlane->DrawVLine(x, top, bottom - 1, 0xFF000000u, BLEND_OPAQUE);
}

void kivText::SetCaretFromPoint(int32_t x, int32_t y) {
    const char* s = TextOrEmpty();
    const int32_t length = int32_t(std::strlen(s));
    if (length == 0) return;
    // Collected first, because the loop must know which line is the last: a point below the text
    // goes to the last line, and one above it to the first.
    std::vector<Line> lines;
    ForEachLine(s, [&](const Line& line) {
        lines.push_back(line);
        return true;
    });
    const int32_t lineHeight = GetLineHeight();
    int32_t top = VerticalStart(BlockHeightForDrawing());
    for (size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        const bool within = y < top + lineHeight && (y >= top || n == 0);
        if (!within && n + 1 < lines.size()) {
            top += lineHeight;
            continue;
        }
        int32_t left = CaretStart(line.width);
        int32_t end = line.end;
        // A click past the end of a line puts the caret before its newline, not at the start of
        // the next line.
        if (end > line.start && s[end - 1] == '\n') --end;
        for (int32_t i = line.start; i < end; ++i) {
            const int ch = uint8_t(s[i]);
            const int next = i + 1 < end ? uint8_t(s[i + 1]) : -1;
            const int32_t right = left + GetCharWidth(ch, next);
            if (x <= right) {
                // The nearer side wins: for character 3 between 30 and 40, x = 34 gives position 3
                // and x = 35 gives 4.
                m_nCaretPos = x < (left + right) / 2 ? i : i + 1;
                return;
            }
            if (i == length - 1) {
                m_nCaretPos = i + 1;
                return;
            }
            left += GetAdvance(ch);
        }
        // Beyond the line's end.
        m_nCaretPos = end;
        return;
    }
}

// The two states schedule each other, 30 ticks apart, without an end. The text is neither owned
// nor checked, so it must outlive the script.
void CaretScript::HandleState() {
    switch (m_nState) {
        case 0:
            m_poText->SetCaretPhase(true);
            SetNextStateTicks(1, 30);
            break;
        case 1:
            m_poText->SetCaretPhase(false);
            SetNextStateTicks(0, 30);
            break;
        default:
            break;
    }
}
