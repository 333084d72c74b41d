// A button of the Euchre bidding dialogs: its click runs the action the dialog gave it.
#pragma once

#include <functional>
#include <utility>

#include "kivlib/kivbutton.h"

class EuchreBidButton : public kivButton {
public:
    explicit EuchreBidButton(std::function<void()> action) : m_action(std::move(action)) {}
    void Click() override {
        if (IsEnabled() && m_action) m_action();
    }

private:
    std::function<void()> m_action;
};
