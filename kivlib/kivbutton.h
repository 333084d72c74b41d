// Push buttons: an actor with one cel per state that turns presses, moves and releases into a
// small state machine, reports clicks to its plane, takes up to three hot keys and can repeat
// its click while held. The rollover button adds sounds on roll-over and press.
#pragma once

#include <cstdint>

#include "kivlib/kivscript.h"
#include "kivlib/kivview.h"

enum kivButtonState : int32_t {
    BUTTON_NORMAL = 0,
    BUTTON_PRESSED = 1,
    BUTTON_DISABLED = 2,
    BUTTON_HIGHLIGHTED = 3,
};

// Codes passed with the button to kivShell::OnButtonEvent.
enum kivButtonNotify : int32_t {
    BUTTON_NOTIFY_RELEASED_ELSEWHERE = 0,
    BUTTON_NOTIFY_PRESSED = 1,
    BUTTON_NOTIFY_RELEASED = 3,
};

class kivText;

class kivButton : public kivActor {
public:
    kivButton();
    ~kivButton() override;

    bool FilterEvent(kivEvent& event) override;
    void OnLeftDown(kivEvent& event) override;
    void OnRightDown(kivEvent& event) override {}
    void OnLeftUp(kivEvent& event) override;
    void OnRightUp(kivEvent& event) override {}
    void OnMouseMove(kivEvent& event) override;
    void OnKey(kivEvent& event) override;
    bool WantsKey(kivEvent& event) override;
    void SetPosition(int32_t x, int32_t y) override;
    void SetPriority(int32_t priority) override;
    void Hide() override;
    void Show() override;

    virtual void Click();
    virtual void RightClick();
    virtual void SetView(int32_t view);
    virtual void Enable();
    virtual void Disable();
    virtual void SetEnabled(bool enabled);
    virtual void SetState(int32_t state);
    // Font -1: pressed and disabled take the normal font, highlighted the pressed one.
    virtual void SetLabel(const char* text, int32_t normalFont, int32_t pressedFont, int32_t disabledFont,
                          int32_t highlightedFont, int32_t leftMargin, int32_t topMargin);
    virtual void SetLabelText(const char* text);
    virtual void SetLabelTextClipped(const char* text);
    // Gives the label the size and place of the label area.
    virtual void PlaceLabel();
    virtual void UpdateLook();

    kivText* GetLabel() const { return m_poLabel; }
    // The label's text; "" without a label.
    const char* GetText() const;
    // The label's font in the current state.
    int32_t GetCurrentLabelFont() const { return GetLabelFont(m_nState); }
    void SetLabelMargins(int32_t left, int32_t top);
    // Alignment flags of the label, and of labels set later.
    void SetLabelAlignment(int32_t flags);
    // The region the label covers, relative to the button: the current cel without its
    // transparent border, or the button's rectangle without a sprite.
    Rect GetLabelArea();

    int32_t GetState() const { return m_nState; }
    bool IsEnabled() const { return m_bEnabled; }
    void SetStateCels(int32_t normal, int32_t pressed, int32_t disabled, int32_t highlighted);
    void ResetStateCels() { SetStateCels(0, 1, 2, 3); }
    int32_t GetStateCel(int32_t state) const;
    // The first two are matched without regard to case; the third as given.
    void SetHotKey(char key);
    void SetAltHotKey(char key);
    void SetThirdHotKey(char key) { m_hotKeys[2] = key; }
    // Ticks of the two waits of the repeat cycle; -1, -1 turns repeating off.
    void SetAutoRepeat(int32_t firstWait, int32_t secondWait);
    int32_t GetRepeatWait(int which) const { return m_repeatWaits[which & 1]; }
    void SetAcceptsDoubleClicks(bool accepts) { m_bAcceptsDoubleClicks = accepts; }
    bool AcceptsDoubleClicks() const { return m_bAcceptsDoubleClicks; }
    // Label fonts for the normal, highlighted, disabled and pressed states.
    void SetLabelFonts(int32_t normal, int32_t pressed, int32_t disabled, int32_t highlighted);
    int32_t GetLabelFont(int32_t state) const;

protected:
    // Takes away the repeat script, when the button has one.
    void StopRepeating();

    int32_t m_nState = BUTTON_NORMAL;
    int32_t m_stateCels[4] = {0, 1, 2, 3};
    bool m_bEnabled = true;
    char m_hotKeys[3] = {};
    int32_t m_repeatWaits[2] = {-1, -1};
    bool m_bAcceptsDoubleClicks = true;
    // Normal, highlighted, disabled, pressed.
    int32_t m_labelFonts[4] = {2, 2, 2, 2};
    int32_t m_nLabelAlignment = 48;
    kivText* m_poLabel = nullptr;
};

class kivRolloverButton : public kivButton {
public:
    kivRolloverButton(int32_t pressSound = 0, int32_t rolloverSound = 0, int32_t thirdSound = 0);
    void SetState(int32_t state) override;
    void SetSounds(int32_t pressSound, int32_t rolloverSound, int32_t thirdSound);
    int32_t GetPressSound() const { return m_nPressSound; }
    int32_t GetRolloverSound() const { return m_nRolloverSound; }

protected:
    int32_t m_nPressSound;
    int32_t m_nRolloverSound;
    // Stored, never played.
    int32_t m_nThirdSound;
};

// Repeats a held button's click: the first wait, then every first + second wait.
class kivButtonRepeatScript : public kivScript {
public:
    // which: 0 repeats the click, 1 the right click.
    explicit kivButtonRepeatScript(int which) : m_nWhich(which) {}
    void HandleState() override;

private:
    int m_nWhich;
};
