// The steps the card tables' real-window tests share beyond the window fixture: the table
// entered from the main menu's wheel and waited for, and the standings closed.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "kivlib/kivbutton.h"
#include "shell/player.h"
#include "tests/support/program/cardtablewindow.h"
#include "tests/support/xvfb.h"

namespace dravo_test {

class TableWindowStepsTest : public CardTableWindowTest {
protected:
    // Enters the game from the wheel (see EnterFromWheel; the wheel's screenshot `wheelShot` is
    // taken in a window only) and waits until `open` says its table is open.
    void EnterTable(bool fullScreen, int32_t seed, int roomId, const char* wheelShot,
                    const std::function<bool()>& open, const std::function<void(Player&)>& options = {}) {
        EnterFromWheel(fullScreen, seed, roomId, fullScreen ? nullptr : wheelShot, options);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Run(open, 20000));
    }
    // The standings closed with their OK button, or with Enter when `byKey`; waits until `closed`
    // holds (the next hand under way).
    void CloseStandings(kivButton* ok, const std::function<bool()>& closed, bool byKey = false) {
        if (byKey)
            Xdotool({"key", "Return"});
        else
            ClickButton(ok);
        ASSERT_TRUE(Run(closed, 30000));
    }
    // The screen of the table's own size, on which the room runs full screen.
    void UseTableSizedScreen() {
        m_nScreenWidth = 800;
        m_nScreenHeight = 600;
    }
};

}  // namespace dravo_test
