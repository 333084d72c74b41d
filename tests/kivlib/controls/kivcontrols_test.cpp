// Group boxes, spin boxes, sliders, lines and the edit box: layout and drawing, refusal at the
// bounds, value per pixel, clipping, and the edit box's keys, caret and limits.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "kivlib/kivbutton.h"
#include "kivlib/kiveditbox.h"
#include "kivlib/kivgroupbox.h"
#include "kivlib/kivline.h"
#include "kivlib/kivslider.h"
#include "kivlib/kivspinbox.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "tests/kivlib/controls/controlsfixture.h"

namespace controls_kivcontrols_tests {

using namespace controlsfix;
using Notes = std::vector<std::string>;
using Spans = std::vector<std::pair<int, int>>;

// An empty fixture that groups the tests of layout and drawing; the slider and the edit box have
// fixtures with helpers below.
class ControlsDrawTest : public ControlsTest {};

TEST_F(ControlsDrawTest, AGroupBoxTitleSitsInAGapOfTheTopEdge) {
    kivGroupBox* box = m_plane->AddGroupBox(nullptr, 4, "MMMMMM", kFont, 200, 80, 20, 50, 10, 251, 251, 251,
                                            161, 161, 161, false);
    kivText* title = box->GetTitleText();
    // Six glyphs "M" of 10 pixels make 60, and the title adds 8.
    EXPECT_EQ(title->GetWidth(), 68);
    EXPECT_EQ(title->GetX(), 30);
    EXPECT_EQ(title->GetHeight(), 15);
    // The title is 15 high, so starting 7 above row 51 centres it on the top edge.
    EXPECT_EQ(title->GetY(), 51 - 7);
    const FrameBuffer& fb = Render(m_plane);
    // The front outline's top row: up to 3 left of the title, the title's glyphs, then from 2
    // right of it.
    EXPECT_EQ(textfix::InkSpans(fb, 50, 0), (Spans{{20, 28}, {34, 94}, {100, 219}}));
    // Unfilled: only the two offset outlines.
    EXPECT_EQ(textfix::InkSpans(fb, 90, 0), (Spans{{20, 22}, {218, 220}}));
    // The last row belongs to the second outline alone, which is shifted by one pixel and so
    // starts at 21.
    EXPECT_EQ(textfix::InkSpans(fb, 129, 0), (Spans{{21, 220}}));

    box->SetFilled(true);
    // With the filling on, the row is inked across the full width of 200, from 20 up to 220.
    EXPECT_EQ(textfix::InkSpans(Render(m_plane), 90, 0), (Spans{{20, 220}}));
    // Wide titles stop 15 short of the box's width.
    for (auto [text, width] : {std::pair{"MMMMMMMMMMMMMMMMMx", 184}, {"MMMMMMMMMMMMMMMMMM", 185}}) {
        box->SetTitle(text);
        // Seventeen "M" and an "x" need 176 + 8 = 184 and fit. Eighteen "M" would need 188 and are
        // held at 200 - 15 = 185.
        EXPECT_EQ(title->GetWidth(), width) << text;
    }
    box->SetTitle(nullptr);
    // Hiding and showing the box must not bring back a title that was taken away.
    box->Hide();
    box->Show();
    EXPECT_TRUE(title->IsHidden());
}

TEST_F(ControlsDrawTest, SpinBoxStepsAreRefusedAtTheBounds) {
    // The range is 0 to 10 in steps of 3. The down arrow comes first in the arguments and lands at
    // (100, 50), the up arrow at (100, 20).
    kivSpinBox* spin =
        m_plane->AddSpinBox(nullptr, 9, kBackgroundView, 20, 20, 10, kArrowView, 80, 30, kArrowView, 80, 0,
                            "-", kFont, kFont, 40, 14, 5, 5, 0, 10, 3, ALIGN_LEFT);
    EXPECT_EQ(spin->GetValue(), 0);
    EXPECT_STREQ(spin->GetValueText()->GetText(), "-") << "untouched until the first value";
    m_plane->Take();
    spin->SetValue(9);
    // An arrow is disabled when the value stands at its bound. 9 is below 10, so the up arrow
    // stays enabled although a full step does not fit.
    EXPECT_TRUE(spin->GetUpArrow()->IsEnabled());
    Click(105, 25);
    EXPECT_EQ(spin->GetValue(), 9) << "9 + 3 passes 10";
    std::string shown;
    for (int i = 0; i < 4; ++i) {
        // The clicks give 6, 3 and 0; the fourth would pass the minimum and is refused, which
        // leaves 0.
        Click(105, 55);
        shown += std::string(spin->GetValueText()->GetText()) + " ";
    }
    EXPECT_EQ(shown, "6 3 0 0 ");
    EXPECT_FALSE(spin->GetDownArrow()->IsEnabled());
    // One note for SetValue and three for the steps that changed something; refused steps send
    // none.
    EXPECT_EQ(m_plane->Take(), (Notes{"spin 9", "spin 9", "spin 9", "spin 9"})) << "arrows never click";
    // A value set from code is taken even outside the range. 12 is at neither bound, so both
    // arrows are enabled.
    spin->SetValue(12);
    EXPECT_STREQ(spin->GetValueText()->GetText(), "12");
    EXPECT_TRUE(spin->GetUpArrow()->IsEnabled());
    EXPECT_TRUE(spin->GetDownArrow()->IsEnabled());
    // A maximum below the minimum is raised to it, giving 5 to 5. The current value is not pulled
    // into the new range.
    spin->SetRange(5, 2);
    EXPECT_EQ(spin->GetMinimum(), 5);
    EXPECT_EQ(spin->GetMaximum(), 5);
    EXPECT_EQ(spin->GetValue(), 12);
    spin->Disable();
    EXPECT_FALSE(spin->GetUpArrow()->IsEnabled());
}

class SliderTest : public ControlsTest {
protected:
    // Horizontal, travel 199 to 399 (201 pixels), range 0..10: 20.1 pixels a unit.
    kivSlider* NewSlider() {
        // The 9 and 209 count from the ruler's left edge at 190, which gives the thumb positions
        // 199 and 399.
        return m_plane->AddSlider(nullptr, 4, kRulerView, 190, 100, 10, kThumbView, 0, 9, 209, 1, 0, 10);
    }
};

TEST_F(SliderTest, TheValueFollowsThePixelsAndBack) {
    kivSlider* slider = NewSlider();
    // Until a value is set the slider reports -1, a number outside its range, with the thumb at
    // the start.
    EXPECT_EQ(slider->GetValue(), -1);
    EXPECT_EQ(slider->GetThumb()->GetX(), 199);
    // The offset is cut to whole pixels: 1 gives 199 + 20 = 219 and 5 gives 199 + 100 = 299. 10
    // would give 400 and is held at 399.
    for (auto [value, x] : {std::pair{5, 299}, {10, 399}, {0, 199}, {1, 219}}) {
        slider->SetValue(value, true);
        EXPECT_EQ(slider->GetThumb()->GetX(), x) << value;
    }
    m_plane->Take();
    // The thumb is at 219 after the last value, so it is gripped one pixel from its left edge and
    // follows one pixel behind the pointer.
    Send(Mouse(EVENT_MOUSE_DOWN, 220, 102));
    // The move carries no button modifier: the drag goes on because of the press and ends with the
    // release.
    Send(Mouse(EVENT_MOUSE_MOVE, 251, 102, 0));
    EXPECT_EQ(slider->GetThumb()->GetX(), 250);
    // The offset counts the first pixel as one, 250 - 199 + 1 = 52. That is what lets the last
    // position, with 201, reach the full 10.
    EXPECT_EQ(slider->GetValue(), 2) << "offset 52 / 20.1";
    Send(Mouse(EVENT_MOUSE_MOVE, 2000, 102, 0));
    EXPECT_EQ(slider->GetThumb()->GetX(), 399);
    EXPECT_EQ(slider->GetValue(), 10);
    Send(Mouse(EVENT_MOUSE_UP, 2000, 102));
    // Each of the two moves changed the value and the place, and reports them in that order. The
    // press on the thumb and the release add nothing.
    EXPECT_EQ(m_plane->Take(), (Notes{"slider 4", "moved 4", "slider 4", "moved 4"}));
}

TEST_F(SliderTest, SettingFromCodeLimitsAndNotifiesOnlyChanges) {
    kivSlider* slider = NewSlider();
    m_plane->Take();
    // Unlike the spin box, the slider limits a value set from code to its range.
    slider->SetValue(15, true);
    EXPECT_EQ(slider->GetValue(), 10);
    EXPECT_EQ(m_plane->Take(), Notes{"slider 4"});
    slider->SetValue(10, true);
    EXPECT_TRUE(m_plane->Take().empty());
    slider->SetValue(-4, false);
    EXPECT_EQ(slider->GetValue(), 0);
    // With false as the second argument the value changes alone, so thumb and value may disagree
    // until the next move.
    EXPECT_EQ(slider->GetThumb()->GetX(), 399) << "not moved";
}

TEST_F(SliderTest, ARulerPressMovesTheThumbThereAndKeepsDragging) {
    kivSlider* slider = NewSlider();
    slider->SetValue(0, true);
    m_plane->Take();
    Send(Mouse(EVENT_MOUSE_DOWN, 380, 105));
    // The thumb is 8 wide and is placed with its right end at the pointer, 380 - 8 = 372. The
    // offset 174 / 20.1 gives 8.
    EXPECT_EQ(slider->GetThumb()->GetX(), 372);
    EXPECT_EQ(slider->GetValue(), 8);
    Send(Mouse(EVENT_MOUSE_MOVE, 390, 105, 0));
    // The thumb keeps its distance of 8 and goes to 382, where 184 / 20.1 gives 9.
    EXPECT_EQ(slider->GetValue(), 9);
    Send(Mouse(EVENT_MOUSE_UP, 390, 105));
    // Setting 9 from code would put the thumb at 379; a drop does not snap it to that place.
    EXPECT_EQ(slider->GetThumb()->GetX(), 382) << "left where it was dropped";
    EXPECT_EQ(m_plane->Take(), (Notes{"slider 4", "moved 4", "slider 4", "moved 4"}));
    slider->Disable();
    // A disabled slider ignores the whole press, move and release, but code can still set its
    // value, as the last lines show.
    Send(Mouse(EVENT_MOUSE_DOWN, 250, 105));
    Send(Mouse(EVENT_MOUSE_MOVE, 230, 105, 0));
    Send(Mouse(EVENT_MOUSE_UP, 230, 105));
    EXPECT_EQ(slider->GetValue(), 9);
    slider->SetValue(3, true);
    EXPECT_EQ(slider->GetValue(), 3);
}

// A faded disabled cel has no opaque pixel to trim to: the label keeps the place the normal
// look gives it when it is shown or moved in that state, the place of an enabled button's label.
TEST_F(ControlsDrawTest, ADisabledButtonsLabelStandsWhereAnEnabledOnesDoes) {
    // Two looks of the same 40-pixel width: one with a visible block, one with no opaque pixel.
    spritefix::Cel solid{40, 0, 0, {}}, faded{40, 0, 0, {}};
    // The normal look leaves its first two rows and four columns clear.
    for (int y = 0; y < 16; ++y) {
        solid.rows.push_back(y < 2 ? spritefix::Rec(1, 40)
                                   : spritefix::Cat({spritefix::Rec(1, 4), spritefix::Rec(8, 36, {3})}));
        faded.rows.push_back(spritefix::Rec(1, 40));
    }
    // The third cel is the disabled look, so just that state gets the faded picture.
    AddSprite(720, spritefix::MakeSprite({{solid, solid, faded, solid}}));
    kivButton* enabled = m_plane->AddButton(nullptr, 2, 720, 10, 10, 1, "Go", kFont, kFont, kFont, -1, 0);
    kivButton* button = m_plane->AddButton(nullptr, 1, 720, 10, 10, 1, "Go", kFont, kFont, kFont, -1, 0);
    // Disabled before it is moved and shown, so the label's place has to be worked out while the
    // faded cel is the current one.
    button->Disable();
    button->SetPosition(50, 20);
    button->Show();
    enabled->SetPosition(50, 60);
    enabled->Show();
    kivText* label = button->GetLabel();
    kivText* other = enabled->GetLabel();
    ASSERT_NE(label, nullptr);
    ASSERT_NE(other, nullptr);
    // The label starts at the visible part of the normal look: 50 plus 4 clear columns, and 20
    // plus 2 clear rows.
    EXPECT_EQ(label->GetX(), 54);
    EXPECT_EQ(label->GetY(), 22);
    EXPECT_EQ(label->GetX(), other->GetX());
    // The buttons stand at different heights, so the labels are compared by their distance from
    // their own button.
    EXPECT_EQ(label->GetY() - 20, other->GetY() - 60);
    EXPECT_EQ(label->GetWidth(), other->GetWidth());
    EXPECT_EQ(label->GetHeight(), other->GetHeight());
    // Enabled again and moved, it stays in that place.
    button->Enable();
    button->SetPosition(50, 100);
    EXPECT_EQ(label->GetX(), 54);
    EXPECT_EQ(label->GetY() - 100, other->GetY() - 60);
}

TEST_F(ControlsDrawTest, LinesSpanTheirEndsAndClipOnAxesToo) {
    kivLine* diagonal = m_plane->AddLine(nullptr, 3, 10, 10, 50, 30, 5, 255, 255, 255, 255, 2);
    EXPECT_EQ(diagonal->GetRect(), Rect(10, 10, 50, 30));
    // The ends are given right to left here and bottom to top below; the order must not matter for
    // what is drawn.
    kivLine* flat = m_plane->AddLine(nullptr, 4, 50, 60, 10, 60, 5, 255, 255, 255, 255, 2);
    kivLine* upright = m_plane->AddLine(nullptr, 5, 70, 40, 70, 10, 5, 255, 255, 255, 255, 2);
    EXPECT_TRUE(flat->IsHorizontal());
    EXPECT_TRUE(upright->IsVertical());
    const FrameBuffer& fb = Render(m_plane);
    // The diagonal goes 40 across and 20 down, two pixels a row, so its first row covers 10 and
    // 11. The upright line is one pixel wide at 70.
    EXPECT_EQ(textfix::InkSpans(fb, 10, 0), (Spans{{10, 12}, {70, 71}}));
    EXPECT_EQ(textfix::InkSpans(fb, 30, 0), (Spans{{50, 51}, {70, 71}}));
    // Both ends are part of the line: from 10 to 50 makes 41 pixels.
    EXPECT_EQ(textfix::InkSpans(fb, 60, 0), (Spans{{10, 51}}));
    EXPECT_EQ(textfix::InkSpans(fb, 40, 0), (Spans{{70, 71}}));
    EXPECT_EQ(textfix::InkSpans(fb, 41, 0), Spans{});

    // Partial redraws: an area beside a line draws nothing of it, a part of it draws that part.
    flat->Hide();
    Render(m_plane);
    flat->Show();
    // This area contains row 60 but starts at x 60, beyond the line's end at 50.
    flat->Draw(Rect(60, 0, 100, 100));
    EXPECT_EQ(textfix::InkSpans(fb, 60, 0), Spans{});
    flat->Draw(Rect(30, 55, 40, 65));
    // The area's right side is exclusive: 30 to 40 inks ten pixels.
    EXPECT_EQ(textfix::InkSpans(fb, 60, 0), (Spans{{30, 40}}));
    diagonal->Hide();
    Render(m_plane);
    diagonal->Show();
    diagonal->Draw(Rect(30, 0, 40, 100));
    // In row 20 the diagonal is at 10 + 2 * 10 = 30, just inside the area, and the upright line is
    // still there from the full drawing.
    EXPECT_EQ(textfix::InkSpans(fb, 20, 0).size(), 2u) << "the diagonal and the upright line";
    // In the diagonal's rows, ink may lie between 30 and 40 or belong to the upright line at 70;
    // anything else was drawn outside the area.
    for (int y = 10; y <= 30; ++y) {
        for (auto [left, right] : textfix::InkSpans(fb, y, 0)) {
            EXPECT_TRUE(left == 70 || (left >= 30 && right <= 40)) << y;
        }
    }
}

class EditBoxTest : public ControlsTest {
protected:
    // Text box at (25, 153), 120 x 14, in a frame; at most 8 characters.
    kivEditBox* NewBox(int maxLength = 8) {
        // The text starts 5 to the right of and 3 below the frame's corner at (20, 150).
        return m_plane->AddEditBox(nullptr, 8, 0, 20, 150, "", kFont, 120, 14, 5, 3, 10, maxLength,
                                   ALIGN_LEFT | ALIGN_TOP);
    }
    // Returns whether the box took the key. Send works on a copy of the event and gives it back,
    // which is how the claim gets out.
    bool Type(int key, int mods = 0) { return Send(Key(key, mods)).m_bClaimed; }
    void TypeText(const char* text) {
        for (const char* p = text; *p; ++p) Type(*p);
    }
};

TEST_F(EditBoxTest, KeysMoveTheCaretAndEdit) {
    kivEditBox* box = NewBox();
    // A new editable box becomes the active one without a click, so keys reach it at once.
    EXPECT_EQ(m_plane->GetActiveEditBox(), box);
    ASSERT_NE(box->GetCaretHolder(), nullptr);
    EXPECT_NE(box->GetCaretHolder()->GetScript(), nullptr);
    // The frame adds the margins on both sides: 120 + 2 * 5 = 130 wide and 14 + 2 * 3 = 20 high.
    EXPECT_TRUE(box->GetFrame()->GetRect() == Rect(20, 150, 150, 170));
    m_plane->Take();
    TypeText("abc");
    EXPECT_EQ(m_plane->Take(), (Notes{"edit 8", "edit 8", "edit 8"}));
    // A row gives a key and the state expected after it. The rows build on each other, so
    // inserting or moving one changes what the later ones have to expect.
    struct Step {
        int key;
        const char* text;
        int caret;
        bool changed;
    };
    // clang-format off
    const Step steps[] = {
        {KEY_ARROW_LEFT, "abc", 2, false},   {KEY_HOME, "abc", 0, false},
        {KEY_ARROW_LEFT, "abc", 0, false},   {KEY_BACKSPACE, "abc", 0, false},
        {'x', "xabc", 1, true},              {KEY_DELETE, "xbc", 1, true},
        {KEY_END, "xbc", 3, false},          {KEY_ARROW_RIGHT, "xbc", 3, false},
        {KEY_DELETE, "xbc", 3, false},       {KEY_BACKSPACE, "xb", 2, true},
        {KEY_ARROW_UP, "xb", 2, false},      {KEY_ARROW_DOWN, "xb", 2, false},
    };
    // clang-format on
    for (const Step& s : steps) {
        // Backspace is sent with the Ctrl modifier, the other keys without. Keys that have nothing
        // to do, such as Left at the start, are still claimed and do not go on to the dialog.
        EXPECT_TRUE(Type(s.key, s.key == KEY_BACKSPACE ? MOD_CTRL : 0)) << s.key;
        EXPECT_STREQ(box->GetText(), s.text) << s.key;
        EXPECT_EQ(box->GetCaretPosition(), s.caret) << s.key;
        // A change sends exactly one note and a mere caret move none; taking the notes here also
        // clears them for the next row.
        EXPECT_EQ(m_plane->Take().size(), s.changed ? 1u : 0u) << s.key;
    }
    // Left for the dialog: Enter, Escape and the page keys; control characters stay out.
    for (int key : {13, 27, int(KEY_PAGE_UP), int(KEY_PAGE_DOWN)}) EXPECT_FALSE(Type(key)) << key;
    EXPECT_FALSE(Type(1, MOD_CTRL));
    EXPECT_FALSE(Type(9, MOD_CTRL));
    EXPECT_STREQ(box->GetText(), "xb");
    EXPECT_STREQ(m_plane->GetEditBoxString(8), "xb");
}

TEST_F(EditBoxTest, LimitsRefuseCharactersButKeepTheText) {
    kivEditBox* box = NewBox();
    TypeText("abcdefgh");
    // The box already holds its 8 characters. Claiming the refused key keeps it from being handled
    // elsewhere.
    EXPECT_TRUE(Type('i')) << "refused but claimed";
    EXPECT_STREQ(box->GetText(), "abcdefgh");
    box->SetText("");
    box->SetCaretPosition(0);
    // Three glyphs of 6 pixels make 18 and a fourth would make 24, so the width stops the text
    // long before the limit of 8 characters.
    box->SetMaxWidth(20);
    TypeText("abcd");
    EXPECT_STREQ(box->GetText(), "abc") << "18 pixels, and 6 more would pass 20";
    // What is typed after a refused character is refused too: nothing slips in after it.
    EXPECT_TRUE(Type('i'));
    // "i" is 2 pixels wide and would fit exactly, 18 + 2 = 20. It is refused because "d" was
    // refused before it.
    EXPECT_STREQ(box->GetText(), "abc");
    EXPECT_TRUE(box->IsRefusing());
    // Deleting ends the refusal. "ab" takes 12 pixels, so the same "i" is now accepted.
    EXPECT_TRUE(Type(KEY_BACKSPACE, MOD_CTRL));
    EXPECT_FALSE(box->IsRefusing());
    EXPECT_TRUE(Type('i'));
    EXPECT_STREQ(box->GetText(), "abi");
    // Larger limits are cut to 2048.
    box->SetMaxLength(5000);
    EXPECT_EQ(box->GetMaxLength(), 2048);

    // A maximum length of 0 means that nothing can be typed, not that there is no limit; the key
    // is claimed all the same.
    kivEditBox* unset =
        m_plane->AddEditBox(nullptr, 9, 0, 20, 200, "", kFont, 120, 14, 5, 3, 10, 0, ALIGN_LEFT);
    m_plane->SetActiveEditBox(unset);
    // Hiding a box that is not the active one leaves the active one as it is.
    box->Hide();
    EXPECT_TRUE(Type('a'));
    EXPECT_STREQ(unset->GetText(), "");
    EXPECT_EQ(m_plane->GetActiveEditBox(), unset);
}

// A long name keeps its first characters, up to the limit, and the box shows the refusal.
TEST_F(EditBoxTest, ALongNameKeepsWhatFitsAndShowsTheRefusal) {
    // The name has 30 characters, so the limit of 50 plays no part and the width of 100 alone
    // decides.
    kivEditBox* box = NewBox(50);
    box->SetMaxWidth(100);
    Tick(100);
    kivScript* caret = box->GetCaretHolder()->GetScript();
    ASSERT_NE(caret, nullptr);
    // Runs the caret's script once before typing, so the refusal arises while the script is
    // already going.
    caret->Doit();
    const std::string name = "Maximiliana Fitzgerald-Okonkwo";
    TypeText(name.c_str());
    // The start of the name, up to the first character that did not fit, and nothing after it.
    const std::string kept = box->GetText();
    ASSERT_GT(kept.size(), 10u);
    // Beyond stating the result, this keeps the index into the name valid when the first missing
    // character is looked up below.
    ASSERT_LT(kept.size(), name.size());
    EXPECT_EQ(name.substr(0, kept.size()), kept);
    // Proves that the text was not cut too early: with the next character it would be wider than
    // 100.
    EXPECT_GT(box->GetTextWidth() + box->GetCharWidth(uint8_t(name[kept.size()]), -1), 100);
    uint32_t colour = 0;
    Tick(101);
    // The outline is changed by the script, so it has to run once after the refusal before the
    // colour can be seen.
    caret->Doit();
    EXPECT_TRUE(box->IsShowingRefusal());
    ASSERT_TRUE(box->GetFrame()->GetBorderColor(colour));
    EXPECT_NE(colour, 0u) << "the outline turns red";
    // By 29 ticks later the warning is over, and the next run of the script restores the outline.
    Tick(130);
    caret->Doit();
    EXPECT_FALSE(box->IsShowingRefusal());
    ASSERT_TRUE(box->GetFrame()->GetBorderColor(colour));
    EXPECT_EQ(colour, 0u);
    // A new text from the dialog takes characters again.
    box->SetText("");
    // The caret is put back by hand, so that typing starts at the beginning of the emptied text.
    box->SetCaretPosition(0);
    TypeText("Ann");
    EXPECT_STREQ(box->GetText(), "Ann");
}

TEST_F(EditBoxTest, AClickPlacesTheCaret) {
    kivEditBox* box = NewBox();
    TypeText("abc");
    // Glyphs of 6: "b" runs from 6 to 12 in the box.
    for (auto [x, caret] : {std::pair{40, 3}, {7, 1}, {10, 2}, {0, 0}}) {
        // The caret goes to the nearer side of a glyph: 7 is close to the left edge of "b" and
        // gives 1, while 10 is close to its right edge and gives 2. A click past the text gives
        // its end, 3.
        Click(25 + x, 158);
        EXPECT_EQ(box->GetCaretPosition(), caret) << x;
    }
    // A read-only box gives up being the active one, and its caret loses its script.
    box->MakeReadOnly();
    EXPECT_EQ(m_plane->GetActiveEditBox(), nullptr);
    EXPECT_EQ(box->GetCaretHolder()->GetScript(), nullptr);
    Click(25 + 40, 158);
    // Still the 0 from the last click above: the box no longer answers the mouse, and the key
    // below goes unclaimed.
    EXPECT_EQ(box->GetCaretPosition(), 0);
    EXPECT_FALSE(Type('z'));
    box->MakeEditable();
    EXPECT_EQ(m_plane->GetActiveEditBox(), box);
    box->SetText("  two   words ");
    box->SetCaretPosition(5);
    // Trimming removes the outer spaces, shortens the inner run to one and sends the caret to the
    // start, since its old position may no longer fit the text.
    box->TrimText();
    EXPECT_STREQ(box->GetText(), "two words");
    EXPECT_EQ(box->GetCaretPosition(), 0);
}

}  // namespace controls_kivcontrols_tests
