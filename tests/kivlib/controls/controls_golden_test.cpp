// One plane, and one dialog box over it, holding one of each list, choice and entry control,
// drawn headless and compared with golden frames (tests/kivlib/golden/controls_plane.tga and
// controls_dialog.tga, written only when DRAVO_UPDATE_GOLDEN=1); a full redraw gives the same
// picture as the updates.
#include <gtest/gtest.h>

#include "kivlib/kivcheckbox.h"
#include "kivlib/kivdialogbox.h"
#include "kivlib/kiveditbox.h"
#include "kivlib/kivgroupbox.h"
#include "kivlib/kivline.h"
#include "kivlib/kivlistbox.h"
#include "kivlib/kivslider.h"
#include "kivlib/kivspinbox.h"
#include "kivlib/kivtab.h"
#include "tests/kivlib/controls/controlsfixture.h"
#include "tests/support/golden.h"

namespace controls_golden_tests {

using namespace controlsfix;

// Adds nothing to the shared fixture, which supplies the sprites, the block font and a shown plane
// of 400 by 300; it gives these tests a suite name of their own.
class ControlsGolden : public ControlsTest {};

TEST_F(ControlsGolden, OneOfEachControl) {
    m_plane->SetBackgroundColor(30, 40, 80);
    // The frame is 380 by 280 at (10, 12), so it encloses the controls added after it and the
    // picture also shows them against its outline.
    m_plane->AddGroupBox(nullptr, 1, "Options", kFont, 380, 280, 10, 12, 1, 251, 251, 251, 161, 161, 161,
                         false);
    kivListBox* list = m_plane->AddListBox(nullptr, 2, kBackgroundView, 20, 30, 2, 0, kArrowView, 88, 50,
                                           kArrowView, 88, 0, kThumbView, 89, 10, 48, 88, 10, 10, 40, 0, 2,
                                           80, 14, 4, kFont, kFont, kFont, 40, 60, 120, kHighlightView);
    for (const char* name : {"Anna", "Bert", "Cleo", "Dora", "Emil", "Fritz"})
        list->AddItem(nullptr, name, -1, 0);
    list->SetSelection(4, true);
    // Each AddRadioButton call with group id 3 returns the same group, so the pointer kept from
    // the last pass serves to select among the three buttons.
    kivRadioButtonGroup* radios = nullptr;
    for (int i = 0; i < 3; ++i)
        radios = m_plane->AddRadioButton(nullptr, nullptr, 10 + i, 3, kBoxView, 140, 30 + 20 * i, 2, "Level",
                                         kFont, -1, -1, -1, 16, 0);
    // Indexes count from zero: this is the middle button, the one at y 50.
    radios->SelectIndex(1);
    m_plane->AddCheckBox(nullptr, 4, kBoxView, 140, 100, 2, "Sound", kFont, -1, -1, -1, 16, 0)->Check();
    kivEditBox* edit =
        m_plane->AddEditBox(nullptr, 5, 0, 240, 30, "", kFont, 120, 14, 5, 3, 2, 20, ALIGN_LEFT | ALIGN_TOP);
    edit->SetText("Name");
    // The caret goes behind the last letter. The text has to be set first, since the box starts
    // empty and has no position 4 until then.
    edit->SetCaretPosition(4);
    m_plane
        ->AddSpinBox(nullptr, 6, kThumbView, 240, 70, 2, kArrowView, 30, 12, kArrowView, 30, 0, "", kFont,
                     kFont, 24, 14, 10, 0, 0, 9, 1, ALIGN_LEFT)
        ->SetValue(5);
    // The travel starts 9 pixels into the ruler, at x 29, and a unit is 20.1 pixels, so value 4
    // puts the thumb at 29 + 80 = 109.
    m_plane->AddSlider(nullptr, 7, kRulerView, 20, 140, 2, kThumbView, 1, 9, 209, 1, 0, 10)
        ->SetValue(4, true);
    // One level line and one slanted line, so that both ways of drawing are in the picture.
    m_plane->AddLine(nullptr, 8, 20, 170, 370, 170, 2, 251, 251, 251, 255, 2);
    m_plane->AddLine(nullptr, 9, 20, 180, 120, 230, 2, 226, 180, 74, 255, 4);
    kivTabGroup* tabs = nullptr;
    // The tabs are 40 wide and placed 44 apart, which leaves 4 pixels of background between them.
    for (int i = 0; i < 2; ++i)
        tabs = m_plane->AddTab(nullptr, nullptr, 20 + i, 4, kTabView, 160 + 44 * i, 200, 2, "Tab", kFont, -1,
                               -1, -1);
    tabs->SelectIndex(0);

    VWindow* window = m_plane->GetWindow();
    FrameBuffer* fb = window->GetFrameBuffer();
    // Changes so far have only marked areas as dirty; the frame buffer has to be brought up to
    // date before it is compared.
    window->FlushDirtyRects();
    golden::Check(*fb, "controls_plane", "tests/kivlib/golden");

    // The incremental picture is kept as bytes, because the frame buffer itself is about to be
    // painted over.
    std::vector<uint8_t> updated = golden::ToTga(*fb);
    // The corners are inclusive, so this covers the whole 400 by 300 plane. The green appears in
    // none of the controls' colours set here: a pixel that the redraw leaves out stays green and
    // makes the comparison fail.
    fb->FillRect(0, 0, 399, 299, 0xFF00FF00u, BLEND_OPAQUE);
    m_plane->Redraw();
    window->FlushDirtyRects();
    EXPECT_TRUE(golden::ToTga(*fb) == updated);
}

// The same controls in a modal dialog box centred on the plane, with its title and an etched
// rule; the dialog's controls draw in the dialog's own coordinates.
TEST_F(ControlsGolden, OneOfEachControlInADialogBox) {
    // A background different from the first test's, so the border between plane and dialog shows
    // in the golden frame.
    m_plane->SetBackgroundColor(30, 98, 58);
    auto* dialog = new kivDialogBox(true, nullptr);
    dialog->SetSize(360, 260);
    dialog->SetBackgroundColor(20, 38, 84);
    dialog->SetTitle("Player", kFont, 0, 2);
    dialog->Center(0, 0);
    // Centring leaves (400 - 360) / 2 = 20 and (300 - 260) / 2 = 20. These are assertions that
    // stop the test, since with the dialog elsewhere the picture could not match anyway.
    ASSERT_EQ(dialog->GetLeft(), 20);
    ASSERT_EQ(dialog->GetTop(), 20);
    kivListBox* list = dialog->AddListBox(nullptr, 2, kBackgroundView, 10, 24, 2, 0, kArrowView, 88, 50,
                                          kArrowView, 88, 0, kThumbView, 89, 10, 48, 88, 10, 10, 40, 0, 2, 80,
                                          14, 4, kFont, kFont, kFont, 40, 60, 120, kHighlightView);
    for (const char* name : {"Anna", "Bert", "Cleo", "Dora", "Emil", "Fritz"})
        list->AddItem(nullptr, name, -1, 0);
    list->SetSelection(2, true);
    kivRadioButtonGroup* radios = nullptr;
    for (int i = 0; i < 3; ++i)
        radios = dialog->AddRadioButton(nullptr, nullptr, 10 + i, 3, kBoxView, 130, 24 + 20 * i, 2, "Level",
                                        kFont, -1, -1, -1, 16, 0);
    // The choices differ from those on the plane: here the last radio button, later the second tab
    // and a caret inside the text.
    radios->SelectIndex(2);
    dialog->AddCheckBox(nullptr, 4, kBoxView, 130, 90, 2, "Sound", kFont, -1, -1, -1, 16, 0)->Check();
    kivEditBox* edit =
        dialog->AddEditBox(nullptr, 5, 0, 230, 24, "", kFont, 110, 14, 5, 3, 2, 20, ALIGN_LEFT | ALIGN_TOP);
    edit->SetText("Mina");
    // The caret stands between "Mi" and "na", so the picture covers a caret with text on both
    // sides.
    edit->SetCaretPosition(2);
    dialog
        ->AddSpinBox(nullptr, 6, kThumbView, 230, 60, 2, kArrowView, 30, 12, kArrowView, 30, 0, "", kFont,
                     kFont, 24, 14, 10, 0, 0, 9, 1, ALIGN_LEFT)
        ->SetValue(7);
    // Value 8 puts the thumb at 10 + 9 + 160 = 179 in the dialog, which is 199 on the plane.
    dialog->AddSlider(nullptr, 7, kRulerView, 10, 130, 2, kThumbView, 1, 9, 209, 1, 0, 10)->SetValue(8, true);
    kivTabGroup* tabs = nullptr;
    for (int i = 0; i < 2; ++i)
        tabs = dialog->AddTab(nullptr, nullptr, 20 + i, 4, kTabView, 10 + 44 * i, 160, 2, "Tab", kFont, -1,
                              -1, -1);
    tabs->SelectIndex(1);
    // Starting at 10 with a length of 340, the rule leaves 10 pixels free at either side of the
    // 360-pixel dialog.
    dialog->AddHorizontalRule(10, 200, 340);
    // Shown once it is filled, so the first flush draws the dialog complete.
    dialog->Show();

    VWindow* window = m_plane->GetWindow();
    // The dialog has no frame buffer of its own to compare: the plane's window holds the picture
    // of both.
    FrameBuffer* fb = window->GetFrameBuffer();
    window->FlushDirtyRects();
    golden::Check(*fb, "controls_dialog", "tests/kivlib/golden");

    std::vector<uint8_t> updated = golden::ToTga(*fb);
    fb->FillRect(0, 0, 399, 299, 0xFF00FF00u, BLEND_OPAQUE);
    // The fill wiped out the dialog's pixels together with the plane's, so both need a redraw, the
    // plane first because the dialog lies over it.
    m_plane->Redraw();
    dialog->Redraw();
    window->FlushDirtyRects();
    EXPECT_TRUE(golden::ToTga(*fb) == updated);
}

}  // namespace controls_golden_tests
