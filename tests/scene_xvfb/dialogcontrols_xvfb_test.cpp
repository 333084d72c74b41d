// The list, choice and entry controls in a modal dialog box of the real 800x600 SDL window on an
// X server, with the pictures and fonts of the program folder's main archive, driven by real
// clicks and keys through xdotool: the list scrolls, a radio button moves, a typed name shows in
// the edit box. The screenshot is written as dialogcontrols_xvfb.tga in the build folder and
// compared with the frame buffer. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kivlib/kivcheckbox.h"
#include "kivlib/kivdialogbox.h"
#include "kivlib/kiveditbox.h"
#include "kivlib/kivgroupbox.h"
#include "kivlib/kivline.h"
#include "kivlib/kivlistbox.h"
#include "kivlib/kivroom.h"
#include "kivlib/kivslider.h"
#include "kivlib/kivspinbox.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/sdl/sdlplatform.h"
#include "kivlib/platform/syswindow.h"
#include "tests/kivlib/scene/textfixture.h"
#include "tests/support/realwindow.h"
#include "tests/support/xvfb.h"

namespace dialogcontrols_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_DIALOG_CONTROLS_XVFB_CHILD";
const char* kTitle = "Dialog controls probe";

// Pictures of the main archive.
constexpr int kCheckBox = 3300201;
constexpr int kRadioButton = 3300202;
constexpr int kArrowUp = 3300203;
constexpr int kArrowDown = 3300204;
constexpr int kThumb = 3300207;
constexpr int kRuler = 3300211;
constexpr int kSliderThumb = 3300212;
constexpr int kListBackground = 3300216;
constexpr int kSelection = 3300217;
constexpr int kNameField = 3300233;
constexpr int kSpinField = 3300270;
constexpr int kOkButton = 3300229;
constexpr int kCancelButton = 3300222;
constexpr int kFont = 31;

// The dialog box's corner: centred on the window.
constexpr int kLeft = 120;
constexpr int kTop = 90;

bool PumpUntil(plat::Display& display, const std::function<bool()>& done, int ms = 4000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        display.PumpEvents(nullptr);
        if (done()) return true;
        display.WaitForEvent(20);
    }
    display.PumpEvents(nullptr);
    return done();
}

// xdotool on the probe window; x, y in the window.
int ClickAt(int x, int y) {
    return RunProgram({"xdotool", "search", "--sync", "--name", kTitle, "mousemove", "--window", "%1",
                       std::to_string(x), std::to_string(y), "click", "1"});
}

class DialogControlsXvfb : public textfix::TextTest {
public:
    void BackToHeadless() { MoveApplicationTo(dravo_test::Headless()); }
};

TEST_F(DialogControlsXvfb, RealClicksAndKeysDriveTheControls) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;

    std::unique_ptr<plat::Platform> platform = plat::CreateSdlPlatform();
    MoveApplicationTo(*platform);
    PrepareRealWindow(kTitle);
    UseBuiltFonts();
    kivPlane* plane = NewRealWindowPlane(800, 600, 30, 98, 58);
    m_shell->SetMainPlane(plane);
    auto* room = new kivRoom;
    // The room, the planes and their window, and the application go before the platform.
    struct Cleanup {
        scenefix::TestShell* shell;
        kivRoom* room;
        DialogControlsXvfb* test;
        ~Cleanup() {
            delete room;
            DeleteAllPlanes(*shell);
            test->BackToHeadless();
        }
    } cleanup{m_shell, room, this};

    // The dialog box: a deep-blue panel with its title, a list, three choices, a check box, a
    // name field, a spin box, a slider, an etched rule and its buttons bottom right.
    auto* dialog = new kivDialogBox(true, nullptr);
    dialog->SetSize(560, 420);
    dialog->SetBackgroundColor(20, 38, 84);
    dialog->SetTitle("Player", 73, 0, 4);
    dialog->Center(0, 0);
    ASSERT_EQ(dialog->GetLeft(), kLeft);
    ASSERT_EQ(dialog->GetTop(), kTop);
    dialog->AddGroupBox(nullptr, 1, "Choices", kFont, 520, 320, 20, 40, 1, 120, 150, 200, 10, 20, 50, false);
    kivListBox* list = dialog->AddListBox(nullptr, 2, kListBackground, 40, 60, 2, 0, kArrowDown, 211, 108,
                                          kArrowUp, 211, 22, kThumb, 210, 38, 88, 210, 39, 16, 67, 7, 24, 200,
                                          16, 6, kFont, 69, 66, 0, 0, 0, kSelection);
    for (const char* name :
         {"Anna", "Bert", "Cleo", "Dora", "Emil", "Fritz", "Greta", "Hugo", "Ida", "Jonas"})
        list->AddItem(nullptr, name, -1, 0);
    list->SetSelection(1, true);
    kivRadioButtonGroup* level = nullptr;
    const char* levels[] = {"Beginner", "Standard", "Expert"};
    for (int i = 0; i < 3; ++i)
        level = dialog->AddRadioButton(nullptr, nullptr, 10 + i, 3, kRadioButton, 310, 70 + 26 * i, 2,
                                       levels[i], kFont, 69, 66, -1, 20, 0);
    level->SelectIndex(1);
    dialog->AddCheckBox(nullptr, 4, kCheckBox, 310, 160, 2, "Sound effects", kFont, 69, 66, -1, 20, 0)
        ->Check();
    kivEditBox* name = dialog->AddEditBox(nullptr, 5, kNameField, 40, 210, "", kFont, 250, 16, 9, 24, 2, 20,
                                          ALIGN_LEFT | ALIGN_VCENTER);
    kivSpinBox* rounds = dialog->AddSpinBox(nullptr, 6, kSpinField, 310, 220, 2, kArrowDown, 53, 17, kArrowUp,
                                            53, 1, "", kFont, 66, 36, 16, 8, 9, 1, 9, 1, ALIGN_LEFT);
    rounds->SetValue(3);
    kivSlider* speed = dialog->AddSlider(nullptr, 7, kRuler, 40, 290, 2, kSliderThumb, 20, -2, 198, 1, 0, 10);
    speed->SetValue(6, true);
    dialog->AddHorizontalRule(20, 370, 520);
    dialog->AddButton(nullptr, 20, kOkButton, 344, 380, 2, "OK", 72, 75, 74, -1, 13);
    dialog->AddButton(nullptr, 21, kCancelButton, 456, 382, 2, "Cancel", 72, 75, 74, -1, 27);
    dialog->Show();

    VWindow* window = plane->GetWindow();
    ASSERT_NE(dynamic_cast<Window*>(window), nullptr);
    plat::Display& display = platform->GetDisplay();
    auto settle = [&](int ms) {
        PumpUntil(
            display, [&] { return false; }, ms);
        window->FlushDirtyRects();
    };
    window->FlushDirtyRects();
    settle(300);

    // Three clicks on the list's down arrow scroll it; a click on "Expert" moves the choice;
    // a click in the name field and typing put the name there.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(ClickAt(kLeft + 40 + 211 + 8, kTop + 60 + 108 + 8), 0);
    EXPECT_TRUE(PumpUntil(display, [&] { return list->GetFirstVisibleItem() == 3; }))
        << list->GetFirstVisibleItem();
    ASSERT_EQ(ClickAt(kLeft + 310 + 6, kTop + 70 + 52 + 6), 0);
    EXPECT_TRUE(PumpUntil(display, [&] { return level->GetSelectedId() == 12; }));
    ASSERT_EQ(ClickAt(kLeft + 60, kTop + 210 + 30), 0);
    ASSERT_EQ(RunProgram({"xdotool", "search", "--sync", "--name", kTitle, "windowfocus", "--sync", "%1",
                          "type", "--delay", "60", "Alice"}),
              0);
    EXPECT_TRUE(PumpUntil(display, [&] { return std::string(name->GetText()) == "Alice"; }))
        << name->GetText();
    window->FlushDirtyRects();
    settle(300);

    XwdImage image;
    ExpectWindowShowsFrameBuffer(kTitle, BuildFolderFile("dialogcontrols_xvfb.tga"),
                                 *window->GetFrameBuffer(), 800, 600, image);
}

}  // namespace dialogcontrols_xvfb_tests
