// A review's hold-to-show button: while it is held down the dialog shows something more (the
// meld, the pass, the dealt skat or chien, the discard), and shows the trick again when it comes
// up, over the button or elsewhere. A release that never came (the window lost the pointer)
// ends the hold at the next press the button sees.
#pragma once

#include <functional>
#include <utility>

#include "kivlib/kivbutton.h"

class TrickHoldButton final : public kivButton {
public:
    // Called with true as the button goes down, with false as it comes up.
    explicit TrickHoldButton(std::function<void(bool held)> onHold) : m_onHold(std::move(onHold)) {}

    bool FilterEvent(kivEvent& event) override;
    void OnLeftDown(kivEvent& event) override;
    void OnLeftUp(kivEvent& event) override;

    bool IsHeld() const { return m_bHeld; }

private:
    // Ends a hold whose release was lost, without taking the press that found it.
    void LetGo();

    std::function<void(bool held)> m_onHold;
    bool m_bHeld = false;
};
