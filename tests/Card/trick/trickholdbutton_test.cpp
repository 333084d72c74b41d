// The review's hold-to-show button on a plane of its own, with a plain button beside it: what
// the dialog is told as the pointer goes down and up over it, away from it, and when the
// release never comes.
#include <gtest/gtest.h>

#include <vector>

#include "Card/trick/trickholdbutton.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "shell/look/picturenumbers.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace trickholdbutton_tests {

constexpr int kHoldId = 1;
constexpr int kOtherId = 2;
// Points on the plane: on the hold button, on the other button, on neither.
constexpr int kHoldX = 20, kOtherX = 220, kAwayX = 190, kY = 15;

// Keeps the id of each click the plane is told of, in order, so a case can tell a real click from
// a hold that merely ended.
class ClickPlane : public kivPlane {
public:
    explicit ClickPlane(kivPlane* parent) : kivPlane(false, parent, 400, 100) {}
    void OnButtonClicked(int32_t id) override { m_clicks.push_back(id); }
    std::vector<int> m_clicks;
};

// Puts both buttons on one plane under the shell's main plane. The hold button reports through its
// callback into m_calls, and clicks arrive separately in the plane's m_clicks.
class TrickHoldButtonTest : public dravo_test::CardGameTest {
protected:
    void SetUp() override {
        CardGameTest::SetUp();
        // The base set-up may skip the test; the pointers then stay null, and deleting a null
        // plane in TearDown does nothing.
        if (IsSkipped()) return;
        m_pPlane = new ClickPlane(m_shell->GetMainPlane());
        m_pPlane->SetDragBarHeight(0);
        m_pPlane->Show();
        m_pHold = new TrickHoldButton([this](bool held) { m_calls.push_back(held); });
        // The hold button is made beforehand and handed in, while the null passed for the other
        // one lets the plane create a plain button and return it.
        m_pPlane->AddButton(m_pHold, kHoldId, pictures::kWideButton, 10, 10, 1, nullptr, -1, -1, -1, -1, 0);
        m_pOther = m_pPlane->AddButton(nullptr, kOtherId, pictures::kWideButton, 210, 10, 1, nullptr, -1, -1,
                                       -1, -1, 0);
    }
    void TearDown() override {
        // The plane goes before the base tear-down, since its parent belongs to the shell that the
        // base class works with.
        delete m_pPlane;
        CardGameTest::TearDown();
    }
    // Hands the event directly to the plane. Presses and releases carry the left button; moves
    // carry no button, even in the middle of a drag.
    void Send(int type, int x) {
        kivEvent event;
        event.m_nType = type;
        event.m_nX = x;
        event.m_nY = kY;
        event.m_nModifiers = type == EVENT_MOUSE_MOVE ? 0 : MOD_LEFT_BUTTON;
        event.m_pPlane = m_pPlane;
        m_pPlane->HandleEvent(event);
    }

    ClickPlane* m_pPlane = nullptr;
    TrickHoldButton* m_pHold = nullptr;
    kivButton* m_pOther = nullptr;
    std::vector<bool> m_calls;
};

struct Move {
    int type;
    int x;
};

// One run of pointer moves and what it must leave behind: the callback's values in order (true for
// show, false for hide), the clicked ids, and whether the button is still held.
struct HoldCase {
    const char* name;
    std::vector<Move> moves;
    std::vector<bool> calls;
    std::vector<int> clicks;
    bool held;
};

TEST_F(TrickHoldButtonTest, ThePressShowsAndTheReleaseWhereverItFallsHidesOnce) {
    // The cases rely on these points hitting or missing the buttons, whose extent comes from the
    // picture, so the layout is checked first.
    ASSERT_TRUE(m_pHold->ContainsPoint(kHoldX, kY) && m_pOther->ContainsPoint(kOtherX, kY));
    ASSERT_FALSE(m_pHold->ContainsPoint(kAwayX, kY) || m_pOther->ContainsPoint(kAwayX, kY));
    // Each true in the calls is matched by one false, except in the first case, which ends while
    // held. Pressing twice without a release gives true, false, true, false: the second press
    // closes the old hold and opens a new one, and the single release makes a single click.
    const HoldCase cases[] = {
        {"held", {{EVENT_MOUSE_DOWN, kHoldX}}, {true}, {}, true},
        {"released over it",
         {{EVENT_MOUSE_DOWN, kHoldX}, {EVENT_MOUSE_UP, kHoldX}},
         {true, false},
         {kHoldId},
         false},
        {"dragged off and released away",
         {{EVENT_MOUSE_DOWN, kHoldX}, {EVENT_MOUSE_MOVE, kAwayX}, {EVENT_MOUSE_UP, kAwayX}},
         {true, false},
         {},
         false},
        {"released over the other button",
         {{EVENT_MOUSE_DOWN, kHoldX}, {EVENT_MOUSE_UP, kOtherX}},
         {true, false},
         {},
         false},
        // The release was lost: the next press ends the hold before the other button takes it.
        {"lost release, then the other button",
         {{EVENT_MOUSE_DOWN, kHoldX}, {EVENT_MOUSE_DOWN, kOtherX}, {EVENT_MOUSE_UP, kOtherX}},
         {true, false},
         {kOtherId},
         false},
        {"lost release, then it again",
         {{EVENT_MOUSE_DOWN, kHoldX}, {EVENT_MOUSE_DOWN, kHoldX}, {EVENT_MOUSE_UP, kHoldX}},
         {true, false, true, false},
         {kHoldId},
         false},
        {"a press away does nothing", {{EVENT_MOUSE_DOWN, kAwayX}, {EVENT_MOUSE_UP, kAwayX}}, {}, {}, false},
    };
    for (const HoldCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Move& move : c.moves) Send(move.type, move.x);
        EXPECT_EQ(m_calls, c.calls);
        EXPECT_EQ(m_pPlane->m_clicks, c.clicks);
        EXPECT_EQ(m_pHold->IsHeld(), c.held);
        // Once the hold is over, the button must neither stay in its pressed state nor keep the
        // plane's focus.
        if (!c.held) {
            EXPECT_NE(m_pHold->GetState(), BUTTON_PRESSED);
            EXPECT_NE(m_pPlane->GetFocus(), m_pHold);
        }
        // The next case starts with nothing held.
        if (m_pHold->IsHeld()) Send(EVENT_MOUSE_UP, kAwayX);
        Send(EVENT_MOUSE_MOVE, kAwayX);
        // Cleared last, because the release sent above for a held button reports one more false,
        // which would otherwise open the next case's list.
        m_calls.clear();
        m_pPlane->m_clicks.clear();
    }
}

}  // namespace trickholdbutton_tests
