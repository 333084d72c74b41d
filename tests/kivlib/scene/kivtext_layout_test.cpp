// Text layout with a hand-made sprite font of known widths: line breaking, ESC tags,
// alignment and margins, the caret's place, the caret from a point, and drawing that never
// changes the text.
#include <string>
#include <vector>

#include "kivlib/kivtext.h"
#include "kivlib/kivtextfit.h"
#include "tests/kivlib/scene/textfixture.h"

namespace kivtext_layout_tests {

using textfix::InkBounds;

// Matches the colour set in Panel(). InkBounds() and InkSpans() take it as the colour that is not
// ink.
constexpr uint32_t kBack = 0x00203040;

// Uses two block fonts with known letter sizes, so that the expected places can be worked out by
// hand. In font 31 most letters are 6 wide, M is 10 and a blank 4; lines are 14 apart and the ink
// is 10 high.
class TextLayout : public textfix::TextTest {
protected:
    void SetUp() override {
        textfix::TextTest::SetUp();
        // Font 31: spacing 0, line height 14. Font 23: spacing -3, line height 17.
        AddBlockFont(31);
        AddBlockFont(23);
    }
    // Makes a plane without a parent the shell's main plane. The caret tests ask for a modal one,
    // because a plain root plane gets no keyboard focus.
    kivPlane* Panel(bool modal = false) {
        auto* plane = new kivPlane(modal, nullptr, 120, 80);
        plane->SetBackgroundColor(0x20, 0x30, 0x40);
        plane->Show();
        m_shell->SetMainPlane(plane);
        return plane;
    }
    // The lines of the text as "characters|width".
    static std::vector<std::string> Lines(kivText& text) {
        const std::string s = text.GetText();
        std::vector<std::string> out;
        int32_t start = 0;
        for (;;) {
            int32_t lineStart = 0, nextStart = 0, width = 0;
            // Each call gets the place where the last line ended. It returns the line's first
            // character after any dropped blanks, the place to go on from, and the width in
            // pixels.
            text.FindLineBreak(start, lineStart, nextStart, width);
            // Ends the walk when no character is left, so an empty text has no lines.
            if (lineStart >= int32_t(s.size())) break;
            // The next start may lie past the end of the text, which substr() must not be asked
            // for.
            const int32_t end = std::min(nextStart, int32_t(s.size()));
            out.push_back(s.substr(size_t(lineStart), size_t(end - lineStart)) + "|" + std::to_string(width));
            start = nextStart;
        }
        return out;
    }
};

TEST_F(TextLayout, LineBreaks) {
    struct Case {
        const char* name;
        const char* text;
        int width;
        std::vector<std::string> lines;
    };
    // At width 36 "hello" and its blank take 34 and the next letter would need 40, so the line
    // breaks at the blank, whose width is not counted. At 26 "abcd" takes 24 and a fifth letter
    // would make 30. In "ab   cd" at 16 one blank still fits, 12 + 4, and the others are dropped.
    // A newline stays in its line's characters but adds no width, and ESC forms a line of width 0.
    const Case cases[] = {
        {"break at the blank", "hello world", 36, {"hello|30", "world|30"}},
        {"word and blank fit, two words do not", "hello world", 34, {"hello|30", "world|30"}},
        {"a long word breaks at the last letter that fits", "abcdefghij", 26, {"abcd|24", "efghi|26", "j|6"}},
        {"a letter wider than the line stays on its own", "MM", 8, {"M|10", "M|10"}},
        {"the first line keeps its leading blanks", "  ab", 100, {"  ab|20"}},
        {"a wrapped line drops its leading blanks", "ab   cd", 16, {"ab |16", "cd|12"}},
        {"newline", "ab\ncd", 100, {"ab\n|12", "cd|12"}},
        {"blanks after a newline are dropped", "ab\n  cd", 100, {"ab\n|12", "cd|12"}},
        {"tag",
         "Name\x1b"
         "12",
         100,
         {"Name|24", "\x1b|0", "12|12"}},
        {"empty", "", 100, {}},
    };
    kivPlane* plane = Panel();
    for (const Case& c : cases) {
        kivText* text = NewText(plane, c.text, 31, c.width, 60, 0, 0);
        EXPECT_EQ(Lines(*text), c.lines) << c.name;
        // The count must agree with the walk in Lines(), since both describe the same wrapping.
        EXPECT_EQ(text->CountWrappedLines(), int32_t(c.lines.size())) << c.name;
        delete text;
    }
}

TEST_F(TextLayout, MarginsNarrowTheWrapWidthAndMeasuresFollowTheLines) {
    kivPlane* plane = Panel();
    // The text needs 30 + 4 + 30 = 64, exactly the box's width, and stays on one line.
    kivText* text = NewText(plane, "hello world", 31, 64, 60, 0, 0);
    EXPECT_EQ(Lines(*text).size(), 1u);
    // The two side margins take 10 from the 64, and the 54 left are too few for both words.
    text->SetLeftTopMargin(6, 0);
    text->SetRightBottomMargin(4, 0);
    EXPECT_EQ(Lines(*text), (std::vector<std::string>{"hello|30", "world|30"}));
    EXPECT_EQ(text->GetWrappedWidth(), 30);
    EXPECT_EQ(text->GetWrappedHeight(), 28);
    // This measure takes the text as a single line and ignores the wrapping: still 64.
    EXPECT_EQ(text->GetTextWidth(), 64);
    text->SetText("ab\nMMM\nc");
    // The widest line is "MMM", 3 x 10. The height is three lines of 14.
    EXPECT_EQ(text->GetMaxLineWidth(), 30);
    EXPECT_EQ(text->GetNewlineHeight(), 42);
    EXPECT_EQ(text->GetTextWidth(), 12 + 4 + 30 + 4 + 6);  // newlines count as blanks
    // The box takes the widest line and the height of the three lines; the margins are not added.
    text->SizeToText();
    EXPECT_EQ(text->GetBoxWidth(), 30);
    EXPECT_EQ(text->GetHeight(), 42);
    text->SetText("");
    int32_t widest = 0, height = 0;
    // A text without characters still measures one line high.
    text->MeasureWrapped(nullptr, widest, height);
    EXPECT_EQ(height, 14);
}

TEST_F(TextLayout, AlignmentAndMargins) {
    struct Case {
        const char* name;
        int font;
        const char* text;
        int alignment;
        int left, top;  // margins
        Rect ink;       // in the plane; the box is 60 x 40 at (10, 10)
    };
    const Case cases[] = {
        {"left top", 31, "ab", ALIGN_LEFT | ALIGN_TOP, 0, 0, Rect(10, 10, 22, 20)},
        {"right", 31, "ab", ALIGN_RIGHT | ALIGN_TOP, 0, 0, Rect(58, 10, 70, 20)},
        {"centre", 31, "ab", ALIGN_HCENTER | ALIGN_TOP, 0, 0, Rect(34, 10, 46, 20)},
        {"bottom", 31, "ab", ALIGN_LEFT | ALIGN_BOTTOM, 0, 0, Rect(10, 36, 22, 46)},
        {"vertical centre", 31, "ab", ALIGN_LEFT | ALIGN_VCENTER, 0, 0, Rect(10, 23, 22, 33)},
        {"margins", 31, "ab", ALIGN_LEFT | ALIGN_TOP, 5, 3, Rect(15, 13, 27, 23)},
        {"right beats left", 31, "ab", ALIGN_LEFT | ALIGN_RIGHT, 0, 0, Rect(58, 10, 70, 20)},
        {"centre beats right", 31, "ab", ALIGN_RIGHT | ALIGN_HCENTER, 0, 0, Rect(34, 10, 46, 20)},
        {"vertical centre beats bottom", 31, "ab", ALIGN_BOTTOM | ALIGN_VCENTER, 0, 0, Rect(10, 23, 22, 33)},
        {"no horizontal flag: left", 31, "ab", ALIGN_TOP, 0, 0, Rect(10, 10, 22, 20)},
        {"two lines centred", 31, "ab\nMMM", ALIGN_HCENTER | ALIGN_VCENTER, 0, 0, Rect(25, 16, 55, 40)},
        // Spacing -3: letters 3 apart, left lines start at spacing / 2, right lines at spacing.
        {"tight left", 23, "ab", ALIGN_LEFT | ALIGN_TOP, 0, 0, Rect(10, 10, 18, 20)},
        {"tight right", 23, "ab", ALIGN_RIGHT | ALIGN_TOP, 0, 0, Rect(61, 10, 70, 20)},
        {"tag in a one-line box", 31,
         "Name\x1b"
         "12",
         ALIGN_LEFT | ALIGN_TOP, 0, 0, Rect(10, 10, 34, 20)},
    };
    for (const Case& c : cases) {
        kivPlane* plane = Panel();
        // The tagged text gets a box of one line, 14 high. ESC and the digits after it wrap to
        // lines of their own, so they fall outside and only "Name" is drawn.
        kivText* text =
            NewText(plane, c.text, c.font, 60, c.name == std::string("tag in a one-line box") ? 14 : 40, 10,
                    10, c.alignment);
        text->SetLeftTopMargin(c.left, c.top);
        EXPECT_EQ(InkBounds(Render(plane), kBack), c.ink) << c.name;
    }
}

TEST_F(TextLayout, ABlockTallerThanItsBoxKeepsItsBottomInside) {
    // Three lines in a two-line box aligned to the bottom: the first two, from the top.
    kivPlane* plane = Panel();
    // Three lines need 42 rows and the box has 28. Plain bottom alignment would start 14 rows
    // above the box; instead the text starts at its top and the third line is left out.
    NewText(plane, "aa\nbb\ncc", 31, 60, 28, 10, 10, ALIGN_LEFT | ALIGN_BOTTOM);
    FrameBuffer& fb = Render(plane);
    // Line one has ink in rows 10 to 19 and line two in rows 24 to 33, so row 21 falls in the gap
    // between them.
    EXPECT_EQ(InkBounds(fb, kBack), Rect(10, 10, 22, 34));
    // Two blocks of ink rows: lines one and two.
    EXPECT_FALSE(textfix::InkSpans(fb, 19, kBack).empty());
    EXPECT_TRUE(textfix::InkSpans(fb, 21, kBack).empty());
    EXPECT_FALSE(textfix::InkSpans(fb, 24, kBack).empty());
}

TEST_F(TextLayout, CaretPlaces) {
    struct Case {
        const char* name;
        const char* text;
        int alignment;
        int width;
        int position;
        int x, y;
    };
    const int L = ALIGN_LEFT | ALIGN_TOP;
    // Before the first letter the caret stands one pixel to the left: -1, or 87 for a
    // right-aligned "ab" that starts at 88. Elsewhere it stands at the right edge of the letter
    // before it, and a position past the end counts as the end. Around the wrap of "hello world",
    // position 5 is still the end of line one, x = 30, and position 6 is the start of line two.
    // Centred, "ab" starts at 44, so position 1 is at 50.
    const Case cases[] = {
        {"empty text", "", L, 100, 0, -1, 0},
        {"position 0", "ab", L, 100, 0, -1, 0},
        {"between letters", "ab", L, 100, 1, 6, 0},
        {"at the end", "ab", L, 100, 2, 12, 0},
        {"past the end", "ab", L, 100, 9, 12, 0},
        {"after a final newline", "ab\n", L, 100, 3, 0, 14},
        {"before the newline", "ab\ncd", L, 100, 2, 12, 0},
        {"on the dropped blank", "hello world", L, 36, 5, 30, 0},
        {"start of a wrapped line", "hello world", L, 36, 6, 0, 14},
        {"end of a wrapped text", "hello world", L, 36, 11, 30, 14},
        {"right aligned, position 0", "ab", ALIGN_RIGHT | ALIGN_TOP, 100, 0, 87, 0},
        {"right aligned, end", "ab", ALIGN_RIGHT | ALIGN_TOP, 100, 2, 100, 0},
        {"centred", "ab", ALIGN_HCENTER | ALIGN_TOP, 100, 1, 50, 0},
    };
    kivPlane* plane = Panel();
    for (const Case& c : cases) {
        kivText* text = NewText(plane, c.text, 31, c.width, 60, 0, 0, c.alignment);
        text->SetCaretPosition(c.position);
        // No case expects -100, so a call that left the point unset would fail.
        int32_t x = -100, y = -100;
        text->GetCaretPoint(x, y);
        EXPECT_EQ(x, c.x) << c.name;
        EXPECT_EQ(y, c.y) << c.name;
        delete text;
    }
}

TEST_F(TextLayout, CaretFromPoint) {
    struct Case {
        const char* name;
        const char* text;
        int alignment;
        int x, y;
        int position;
    };
    const int L = ALIGN_LEFT | ALIGN_TOP;
    // The nearer side of a letter wins: with letters 6 wide, x = 2 gives the place before the
    // first and x = 4 the one after it. Positions count the newline, so the second line of
    // "ab\ncd" starts at 3. Right-aligned, "abc" starts at 82, and x = 95 is 13 pixels in, on the
    // left half of "c": position 2. Points above or below the text take the first or last line.
    const Case cases[] = {
        {"left half of a letter", "abc", L, 2, 5, 0},
        {"right half of a letter", "abc", L, 4, 5, 1},
        {"on a letter's right edge", "abc", L, 6, 5, 1},
        {"beyond the last letter", "abc", L, 90, 5, 3},
        {"second line", "ab\ncd", L, 1, 20, 3},
        {"beyond a line's end", "ab\ncd", L, 90, 5, 2},
        {"beyond the last line's end", "ab\ncd", L, 90, 20, 5},
        {"below the text: the last line", "ab\ncd", L, 1, 70, 3},
        {"above the text: the first line", "ab\ncd", L, 1, -5, 0},
        {"right aligned", "abc", ALIGN_RIGHT | ALIGN_TOP, 95, 5, 2},
        {"centred, left of the text", "abc", ALIGN_HCENTER | ALIGN_TOP, 3, 5, 0},
        {"wrapped", "hello world", L, 7, 20, 7},
    };
    kivPlane* plane = Panel();
    for (const Case& c : cases) {
        kivText* text =
            NewText(plane, c.text, 31, std::string(c.name) == "wrapped" ? 36 : 100, 60, 0, 0, c.alignment);
        // A position no case expects, so a call that changed nothing would show.
        text->SetCaretPosition(-7);
        text->SetCaretFromPoint(c.x, c.y);
        EXPECT_EQ(text->GetCaretPosition(), c.position) << c.name;
        delete text;
    }
    kivText* empty = NewText(plane, "", 31, 100, 60, 0, 0);
    // With no letters to choose from, the call leaves the position as it was, even at 4, beyond
    // the end.
    empty->SetCaretPosition(4);
    empty->SetCaretFromPoint(3, 3);
    EXPECT_EQ(empty->GetCaretPosition(), 4);
}

TEST_F(TextLayout, DrawingNeverChangesTheText) {
    // A last newline whose empty line would pass the box, with the caret after it.
    kivPlane* plane = Panel(true);
    // The box holds two lines, and the final newline opens a third that does not fit. Position 6
    // puts the caret there, where drawing could be tempted to shorten the text.
    kivText* text = NewText(plane, "ab\ncd\n", 31, 60, 28, 0, 0);
    plane->SetActiveEditBox(text);
    text->EnableCaret();
    text->SetCaretPosition(6);
    // Turns the caret on by hand, as no script runs here to blink it.
    text->SetCaretPhase(true);
    Render(plane);
    EXPECT_STREQ(text->GetText(), "ab\ncd\n");
}

TEST_F(TextLayout, TheCaretDrawsOnlyWithFocusAndANullTextDrawsNothing) {
    kivPlane* plane = Panel(true);
    kivText* text = NewText(plane, "", 31, 60, 20, 10, 10);
    text->EnableCaret();
    text->SetCaretPhase(true);
    // The caret is enabled and in its visible phase, yet nothing shows: the plane must also name
    // this text as its active edit box.
    EXPECT_EQ(InkBounds(Render(plane), kBack), Rect());  // not the active edit box
    plane->SetActiveEditBox(text);
    EXPECT_TRUE(text->HasFocus());
    // An empty text shows the caret alone, at its box's left edge, as tall as "|".
    EXPECT_EQ(InkBounds(Render(plane), kBack), Rect(10, 10, 11, 20));
    // A null text differs from an empty one: even with the focus, no caret is drawn.
    text->SetText(nullptr);
    EXPECT_EQ(InkBounds(Render(plane), kBack), Rect());
    text->SetText("ab");
    // The caret after "a" falls between the edges of the letters' ink, so the bounds are those of
    // "ab" alone.
    text->SetCaretPosition(1);
    EXPECT_EQ(InkBounds(Render(plane), kBack), Rect(10, 10, 22, 20));
    text->SetCaretPhase(false);
    // Once the caret is disabled, a request for the visible phase is ignored.
    text->DisableCaret();
    text->SetCaretPhase(true);
    EXPECT_FALSE(text->GetCaretPhase());
}

TEST_F(TextLayout, FocusGoesToTheTopPlaneOfAWindow) {
    kivPlane* root = Panel();
    kivText* onRoot = NewText(root, "a", 31, 60, 20, 0, 0);
    root->SetActiveEditBox(onRoot);
    EXPECT_FALSE(onRoot->HasFocus());  // a plain root plane takes no keys
    // Not modal, but it has a parent plane, and that is enough for its edit box to get the keys.
    auto* dialog = new kivPlane(false, root, 60, 40);
    dialog->Show();
    kivText* box = NewText(dialog, "a", 31, 60, 20, 0, 0);
    dialog->SetActiveEditBox(box);
    EXPECT_TRUE(box->HasFocus());
    // Has no edit box of its own and still takes the focus away, because only the top plane of the
    // window counts. Hiding it gives the focus back.
    auto* above = new kivPlane(false, root, 60, 40);
    above->Show();
    EXPECT_FALSE(box->HasFocus());
    above->Hide();
    EXPECT_TRUE(box->HasFocus());
    // A hidden text has no focus, although it is still the plane's active edit box.
    box->Hide();
    EXPECT_FALSE(box->HasFocus());
}

TEST_F(TextLayout, CaretScriptBlinksEveryHalfSecond) {
    kivPlane* plane = Panel(true);
    kivText* text = NewText(plane, "ab", 31, 60, 20, 0, 0);
    plane->SetActiveEditBox(text);
    text->EnableCaret();
    Tick(100);
    CaretScript script(text);
    script.Init(text);
    std::vector<bool> phases;
    // Entry i of the phases belongs to tick 100 + i. The caret is visible for 30 ticks, entries 0
    // to 29, hidden for the next 30, and visible again from entry 60.
    for (int t = 100; t <= 161; ++t) {
        Tick(t);
        script.Doit();
        phases.push_back(text->GetCaretPhase());
    }
    EXPECT_TRUE(phases[0]);
    EXPECT_TRUE(phases[29]);
    EXPECT_FALSE(phases[30]);
    EXPECT_FALSE(phases[59]);
    EXPECT_TRUE(phases[60]);
}

TEST_F(TextLayout, ClippedTextsKeepTheirStartOrTheirEnd) {
    kivPlane* plane = Panel();
    kivText* text = NewText(plane, "", 31, 30, 14, 0, 0);
    // "abcde" would be exactly 30 wide, the same as the box, and is already cut. "abcd" at 24 is
    // kept.
    text->SetTextClipped("abcdefgh");
    EXPECT_STREQ(text->GetText(), "abcd");
    // A right-aligned text loses its start instead and keeps its last letters.
    text->SetAlignment(ALIGN_RIGHT | ALIGN_TOP);
    text->SetTextClipped("abcdefgh");
    EXPECT_STREQ(text->GetText(), "efgh");
    const std::string longName(255, 'x');
    text->SetTextClipped(longName.c_str());
    EXPECT_EQ(text->GetText(), longName);
}

TEST_F(TextLayout, FittedTextsEndInAnEllipsisOnlyWhenTooWide) {
    kivPlane* plane = Panel();
    kivText* text = NewText(plane, "", 31, 30, 14, 0, 0);
    SetTextFitted(*text, "abc");
    EXPECT_STREQ(text->GetText(), "abc");
    // A sprite font has no glyph for the code page's ellipsis: three full stops stand for it.
    ASSERT_EQ(text->MapCharToGlyph(0x85), 0);
    const std::string ellipsis = "...";
    const std::string longName(300, 'x');
    // The second name has blanks near the cut, to show that they are removed before the dots. The
    // third is far longer than the box could hold.
    for (const char* name : {"abcdefgh", "ab  cdefgh", longName.c_str()}) {
        SetTextFitted(*text, name);
        const std::string shown = text->GetText();
        // At least one letter of the name must remain. The check stops the test here, since
        // start.back() below needs a string that is not empty.
        ASSERT_GT(shown.size(), ellipsis.size()) << name;
        EXPECT_EQ(shown.substr(shown.size() - ellipsis.size()), ellipsis) << name;
        // Strictly narrower: a text exactly as wide as the box counts as too wide.
        EXPECT_LT(text->GetTextWidth(), text->GetBoxWidth()) << name;
        // Whole glyphs of the name's start, no space before the ellipsis.
        const std::string start = shown.substr(0, shown.size() - ellipsis.size());
        EXPECT_EQ(std::string(name).compare(0, start.size(), start), 0) << name;
        EXPECT_NE(start.back(), ' ') << name;
    }
}

TEST_F(TextLayout, AFittedNameKeepsTheWordsAroundIt) {
    kivPlane* plane = Panel();
    kivText* text = NewText(plane, "", 31, 90, 14, 0, 0);
    // Only the name put in for %s is shortened. The words of the pattern stay whole and take their
    // share of the width.
    SetNameFitted(*text, "%s's", "Sam");
    EXPECT_STREQ(text->GetText(), "Sam's");
    SetNameFitted(*text, "%s's", "Samuel Newcomer");
    const std::string shown = text->GetText();
    EXPECT_LT(text->GetTextWidth(), text->GetBoxWidth());
    // One letter of the name plus the five characters of "...'s".
    ASSERT_GE(shown.size(), 6u);
    EXPECT_EQ(shown.substr(shown.size() - 5), "...'s");
    EXPECT_EQ(shown.compare(0, 3, "Sam"), 0);
}

TEST_F(TextLayout, TextsAndLineHeights) {
    kivPlane* plane = Panel();
    kivText* text = NewText(plane, "ab", 31, 60, 20, 0, 0);
    EXPECT_EQ(text->GetLineHeight(), 14);
    // The override takes effect at the next font load, not for the font in force.
    text->SetLineHeight(20);
    // Font 31 is already in force, so this loads nothing and the height stays 14. The change to
    // font 23 does load, and gives 20 instead of that font's own 17.
    text->SetFont(31);
    EXPECT_EQ(text->GetLineHeight(), 14);
    text->SetFont(23);
    EXPECT_EQ(text->GetLineHeight(), 20);
    auto* early = new kivText();
    // Set before the text has a font, so the first load in Setup() already uses it.
    early->SetLineHeight(18);
    early->SetPlane(plane);
    early->Setup("ab", 23, 60, 20, 0, 0, 1, ALIGN_LEFT | ALIGN_TOP, -1);
    EXPECT_EQ(early->GetLineHeight(), 18);

    text->SetNumber(-42);
    EXPECT_STREQ(text->GetText(), "-42");
    std::string tagged;
    AppendTextTag(tagged, "Row", 7);
    EXPECT_EQ(tagged,
              "Row\x1b"
              "7");
    // Despite its name the call replaces what the string held: after "Row" with tag 7 the result
    // is just "Row". A tag of -1 adds neither ESC nor number.
    AppendTextTag(tagged, "Row", -1);
    EXPECT_EQ(tagged, "Row");
}

}  // namespace kivtext_layout_tests
