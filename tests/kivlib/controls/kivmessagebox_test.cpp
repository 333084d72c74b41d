// The in-game message box: which buttons each style shows and where, and which answer keys and
// clicks give while the box runs its own loop. Input arrives during the loop's message pump.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kivlib/kivbutton.h"
#include "kivlib/kivmessagebox.h"
#include "kivlib/platform/platform.h"
#include "tests/kivlib/controls/controlsfixture.h"

namespace kivmessagebox_tests {

using controlsfix::Key;
using controlsfix::Mouse;
using dravo_test::Headless;

// Sizes of the sprites the fixture registers for the frame and the buttons. The expected positions
// below are computed from them.
constexpr int kFrameWidth = 300;
constexpr int kFrameHeight = 160;
constexpr int kButtonWidth = 60;
constexpr int kButtonHeight = 20;

// One input the box receives during its loop.
struct Input {
    // Zero means no key, and then button is used: {'y'} presses a key, {0, 1} clicks button 1.
    char key = 0;     // a key, or
    int button = -1;  // a click on that button
};

class MessageBoxTest : public controlsfix::ControlsTest {
protected:
    void SetUp() override {
        controlsfix::ControlsTest::SetUp();
        // Fonts and pictures are registered before a test builds a box, because the layout checks
        // depend on the sizes of these sprites.
        for (int font : {72, 73, 74, 75}) AddBlockFont(font);
        AddSprite(kMessageBoxPicture, scenefix::SolidSprite({1}, kFrameWidth, kFrameHeight));
        AddSprite(kMessageBoxButtonView, scenefix::SolidSprite({4}, kButtonWidth, kButtonHeight));
    }
    void TearDown() override {
        // The pump handlers capture locals of the test by reference. Clearing the handler here
        // keeps a later pump from calling one whose locals are gone.
        Headless().m_display.m_onPump = nullptr;
        controlsfix::ControlsTest::TearDown();
    }

    // Runs a box of the style; at each pump the next input is handed to it. Returns the result,
    // or -1 when the box was still waiting after the inputs ran out.
    int Run(unsigned style, const std::vector<Input>& inputs, kivMessageBox** keep = nullptr) {
        // Made on the heap because it may outlive this call: it is deleted below unless keep is
        // given, and then the caller has to delete it.
        auto* box = new kivMessageBox(true, nullptr);
        size_t next = 0;
        bool exhausted = false;
        // Setup runs the box's loop and returns only when that loop ends, so the locals captured
        // by reference stay alive for every call of this handler.
        Headless().m_display.m_onPump = [&](int) {
            if (next >= inputs.size()) {
                // Out of input: stop the run so the test cannot hang.
                exhausted = true;
                // Any answer would end the loop. The exhausted flag makes Run return -1, so the
                // answer of button 0 is not mistaken for a real one.
                box->EndWithButton(0);
                return;
            }
            // Moves on before the input is handled, so each input is given once and each pump
            // delivers at most one.
            const Input& in = inputs[next++];
            if (in.key) {
                kivEvent e = Key(in.key);
                box->HandleEvent(e);
            } else {
                kivButton* button = box->GetButton(in.button);
                // A failed ASSERT leaves only this lambda, not Run. The loop still ends, because
                // next has already moved on and the inputs run out.
                ASSERT_NE(button, nullptr);
                // The middle of the button, so the press and the release both land on it whatever
                // its size.
                const int x = button->GetX() + button->GetWidth() / 2;
                const int y = button->GetY() + button->GetHeight() / 2;
                kivEvent down = Mouse(EVENT_MOUSE_DOWN, x, y);
                box->HandleEvent(down);
                kivEvent up = Mouse(EVENT_MOUSE_UP, x, y);
                box->HandleEvent(up);
            }
        };
        EXPECT_EQ(box->Setup("Caption", "Body", style, -1), 0);
        // Cleared as soon as the loop is over, before the box can be deleted, since the handler
        // uses the box and this call's locals.
        Headless().m_display.m_onPump = nullptr;
        EXPECT_FALSE(box->IsShown()) << "the box hides itself when answered";
        const int result = exhausted ? -1 : box->GetResult();
        if (keep)
            *keep = box;
        else
            delete box;
        return result;
    }
};

// Each case runs a fresh box with a single input. Enter gives the first button's answer. Escape
// gives No or Cancel, and on a lone OK button it gives OK, unless MB_OWN_ESCAPECLOSES is set: then
// it gives IDCANCEL although the box has no such button.
TEST_F(MessageBoxTest, KeysAndClicksGiveTheStylesAnswers) {
    struct Case {
        unsigned style;
        Input input;
        int expected;
    };
    const unsigned yesNoCancel = MB_OWN_YESNOCANCEL;
    // clang-format off
    const Case cases[] = {
        {plat::MB_YESNO, {'\r'}, plat::IDYES},
        {plat::MB_YESNO, {'y'}, plat::IDYES},
        {plat::MB_YESNO, {'Y'}, plat::IDYES},
        {plat::MB_YESNO, {27}, plat::IDNO},
        {plat::MB_YESNO, {'n'}, plat::IDNO},
        {plat::MB_YESNO, {0, 0}, plat::IDYES},
        {plat::MB_YESNO, {0, 1}, plat::IDNO},
        {plat::MB_OKCANCEL, {'\r'}, plat::IDOK},
        {plat::MB_OKCANCEL, {' '}, plat::IDOK},
        {plat::MB_OKCANCEL, {27}, plat::IDCANCEL},
        {plat::MB_OKCANCEL, {0, 0}, plat::IDOK},
        {plat::MB_OKCANCEL, {0, 1}, plat::IDCANCEL},
        {plat::MB_OK, {'\r'}, plat::IDOK},
        {plat::MB_OK, {' '}, plat::IDOK},
        {plat::MB_OK, {27}, plat::IDOK},
        {plat::MB_OK, {0, 0}, plat::IDOK},
        {plat::MB_OK | MB_OWN_ESCAPECLOSES, {27}, plat::IDCANCEL},
        {plat::MB_OK | MB_OWN_ESCAPECLOSES, {'\r'}, plat::IDOK},
        {plat::MB_OK | MB_OWN_ESCAPECLOSES, {0, 0}, plat::IDOK},
        {yesNoCancel, {'\r'}, plat::IDYES},
        {yesNoCancel, {'n'}, plat::IDNO},
        {yesNoCancel, {0, 1}, plat::IDNO},
        {yesNoCancel, {0, 2}, plat::IDCANCEL},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The key is printed as a number, because Enter and Escape would not be readable as
        // characters.
        SCOPED_TRACE("style " + std::to_string(c.style) + " key " + std::to_string(int(c.input.key)) +
                     " button " + std::to_string(c.input.button));
        EXPECT_EQ(Run(c.style, {c.input}), c.expected);
    }
}

// An ignored input does not end the loop, so the next pump finds the inputs used up and Run
// returns -1.
TEST_F(MessageBoxTest, KeysOfAbsentButtonsAreIgnored) {
    // An OK box has no 'y' or 'n' button: the box keeps waiting.
    EXPECT_EQ(Run(plat::MB_OK, {{'y'}, {'n'}}), -1);
    // A Yes/No box takes no space bar.
    EXPECT_EQ(Run(plat::MB_YESNO, {{' '}}), -1);
}

TEST_F(MessageBoxTest, ButtonsStandWhereTheStyleSaysOnTheFramesSize) {
    kivMessageBox* box = nullptr;
    // The answered box is hidden but keeps its layout, so its buttons and texts can be examined
    // after the run.
    Run(plat::MB_YESNO, {{'y'}}, &box);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetWidth(), kFrameWidth);
    EXPECT_EQ(box->GetHeight(), kFrameHeight);
    // With the 300 x 160 frame d is 280, and y is 160 + 5 - 20 - 18 = 127.
    const int d = kFrameWidth - 20;
    const int y = kFrameHeight + 5 - kButtonHeight - 18;
    // Two buttons: the first at (280 - 120 - 10) / 2 = 75 and the second at 280 / 2 + 5 = 145,
    // which leaves 10 pixels between them.
    EXPECT_EQ(box->GetButton(0)->GetX(), (d - 2 * kButtonWidth - 10) / 2);
    EXPECT_EQ(box->GetButton(1)->GetX(), d / 2 + 5);
    EXPECT_EQ(box->GetButton(0)->GetY(), y);
    // The third button exists in each style and is merely invisible when the style has no use for
    // it.
    EXPECT_FALSE(box->GetButton(2)->IsVisible());
    EXPECT_STREQ(box->GetText(0)->GetText(), "Caption");
    EXPECT_STREQ(box->GetText(1)->GetText(), "Body");
    delete box;

    Run(plat::MB_OK, {{'\r'}}, &box);
    // A lone button is centred within d: (280 - 60) / 2 = 110.
    EXPECT_EQ(box->GetButton(0)->GetX(), (d - kButtonWidth) / 2);
    EXPECT_FALSE(box->GetButton(1)->IsVisible());
    delete box;

    Run(MB_OWN_YESNOCANCEL, {{'\r'}}, &box);
    // Three buttons each start 17 pixels into a third of d. The integer division 280 / 3 gives 93,
    // so they stand at 17, 110 and 203.
    EXPECT_EQ(box->GetButton(0)->GetX(), 17);
    EXPECT_EQ(box->GetButton(1)->GetX(), d / 3 + 17);
    EXPECT_EQ(box->GetButton(2)->GetX(), d / 3 * 2 + 17);
    EXPECT_TRUE(box->GetButton(2)->IsVisible());
    delete box;
}

// The modal plane can only be seen from inside the loop, so the handler records it there and then
// ends the box with button 1, the No button. After Setup returns, no modal plane may be left.
TEST_F(MessageBoxTest, TheBoxIsModalWhileItRunsAndReleasesTheModalPlane) {
    kivPlane* during = nullptr;
    auto* box = new kivMessageBox(true, nullptr);
    Headless().m_display.m_onPump = [&](int) {
        during = m_shell->GetModalPlane();
        box->EndWithButton(1);
    };
    box->Setup("", "", plat::MB_YESNO, -1);
    EXPECT_EQ(during, box);
    EXPECT_EQ(m_shell->GetModalPlane(), nullptr);
    EXPECT_EQ(box->GetResult(), plat::IDNO);
    delete box;
}

// No input is given. The loop ends because the shell was told to quit, so IsAnswered stays false
// while GetResult still yields the style's cancelling answer, which is OK for a box with only that
// button.
TEST_F(MessageBoxTest, AProgramToldToEndLeavesTheBoxWithItsCancellingAnswer) {
    struct Case {
        unsigned style;
        int expected;
    };
    for (const Case& c : {Case{plat::MB_YESNO, plat::IDNO}, Case{plat::MB_OKCANCEL, plat::IDCANCEL},
                          Case{plat::MB_OK, plat::IDOK}, Case{MB_OWN_YESNOCANCEL, plat::IDCANCEL}}) {
        auto* box = new kivMessageBox(true, nullptr);
        int pumps = 0;
        Headless().m_display.m_onPump = [&](int) {
            // Waiting for the third pump shows that the box goes on running until it is told to
            // end. The exact comparison makes Terminate run once per box.
            if (++pumps == 3) m_shell->Terminate();
        };
        box->Setup("", "", c.style, -1);
        EXPECT_EQ(box->GetResult(), c.expected);
        EXPECT_FALSE(box->IsAnswered());
        delete box;
        // All four cases use the same shell, so the quit request has to be withdrawn before the
        // next box starts its loop.
        m_shell->ClearQuit();
    }
}

}  // namespace kivmessagebox_tests
