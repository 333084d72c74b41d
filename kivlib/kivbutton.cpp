/*
 * Turns mouse and key events on a sprite actor into four looks (normal, pressed, disabled,
 * highlighted) and into click calls on its plane. The event handlers choose a state, SetState
 * ignores an unchanged one, and UpdateLook applies the matching cel and label font. A press takes
 * the plane's focus so that the release comes back here, and a release over the button ends in
 * Click. The label is a separate kivText owned by the button, so moves, priority changes, showing
 * and hiding are passed on to it. A rollover variant adds sounds to state changes, and a script
 * repeats clicks while the button is held.
 */
#include "kivlib/kivbutton.h"

#include <cctype>

#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/sleep.h"
#include "kivlib/platform/window.h"

namespace {

// How long a hot key shows the pressed look.
constexpr int kHotKeyPressMs = 100;

char Lower(char key) {
    // tolower is undefined for negative values other than EOF, and a plain char above 127 may be
    // negative, hence the unsigned step.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(key)));
}

// Label font slots: normal, highlighted, disabled, pressed.
int FontSlot(int32_t state) {
    switch (state) {
        case BUTTON_HIGHLIGHTED:
            return 1;
        case BUTTON_DISABLED:
            return 2;
        case BUTTON_PRESSED:
            return 3;
        default:
            return 0;
    }
}

void NotifyShell(kivButton* button, int code) {
    if (KIVshell) KIVshell->OnButtonEvent(button, code);
}

}  // namespace

// kivButton

kivButton::kivButton() = default;

kivButton::~kivButton() {
    // Without this the plane would keep a focus pointer to a deleted button.
    if (m_poPlane && m_poPlane->GetFocus() == this) m_poPlane->SetFocus(nullptr);
    delete m_poLabel;
}

bool kivButton::FilterEvent(kivEvent& event) {
    return m_bEnabled && kivActor::FilterEvent(event);
}

void kivButton::OnLeftDown(kivEvent& event) {
    // The second press of a double click is left unclaimed unless the button accepts double
    // clicks.
    if ((event.m_nModifiers & MOD_DOUBLE_CLICK) && !m_bAcceptsDoubleClicks) return;
    event.m_bClaimed = true;
    m_bLeftPressed = true;
    // The following moves and the release reach the button wherever they happen.
    if (m_poPlane) m_poPlane->SetFocus(this);
    // The shell is told before the look changes, so its handler still sees the previous state.
    NotifyShell(this, BUTTON_NOTIFY_PRESSED);
    SetState(BUTTON_PRESSED);
    // A wait of -1 means unset; setting either one is enough to start repeating.
    if (m_repeatWaits[0] != -1 || m_repeatWaits[1] != -1) SetScript(new kivButtonRepeatScript(0));
}

void kivButton::OnMouseMove(kivEvent& event) {
    const bool over = ContainsPoint(event.m_nX, event.m_nY);
    if (m_bLeftPressed) {
        event.m_bClaimed = true;
        if (over) {
            SetState(BUTTON_PRESSED);
        } else {
            // Only the look goes back to normal. m_bLeftPressed stays set, so returning with the
            // button held shows it pressed again, and a release there still clicks.
            SetState(BUTTON_NORMAL);
            // Repeating does not resume when the pointer comes back.
            StopRepeating();
        }
        return;
    }
    // Only the front-most button under the pointer lights up.
    if (over && !event.m_bClaimed) {
        SetState(BUTTON_HIGHLIGHTED);
        event.m_bClaimed = true;
    } else {
        // Also reached when a button in front has claimed the move, which puts out a highlight
        // left here from before.
        SetState(BUTTON_NORMAL);
    }
}

void kivButton::OnLeftUp(kivEvent& event) {
    // Another control may have taken the focus since the press; only this button's own focus is
    // given up.
    if (m_poPlane && m_poPlane->GetFocus() == this) m_poPlane->SetFocus(nullptr);
    StopRepeating();
    event.m_bClaimed = true;
    m_bLeftPressed = false;
    m_bRightPressed = false;
    if (ContainsPoint(event.m_nX, event.m_nY)) {
        // State and flags are settled before Click, the last call here, so a handler that disables
        // or hides the button is not overruled afterwards.
        SetState(BUTTON_HIGHLIGHTED);
        NotifyShell(this, BUTTON_NOTIFY_RELEASED);
        Click();
    } else {
        NotifyShell(this, BUTTON_NOTIFY_RELEASED_ELSEWHERE);
        SetState(BUTTON_NORMAL);
    }
}

bool kivButton::WantsKey(kivEvent& event) {
    // Codes above 255 must be refused before the cast to char: 321 would be cut to 65 and pass for
    // 'A'.
    if (event.m_bClaimed || event.m_nKey <= 0 || event.m_nKey > 255) return false;
    const char key = Lower(static_cast<char>(event.m_nKey));
    for (char hot : m_hotKeys)
        if (hot && hot == key) return true;
    return false;
}

// Expects a key that WantsKey has matched. It blocks the calling thread for the length of the
// pressed look, then clicks. The first two hot key slots give a left click, and any other key ends
// in RightClick.
void kivButton::OnKey(kivEvent& event) {
    const char key = Lower(static_cast<char>(event.m_nKey));
    SetState(BUTTON_PRESSED);
    // The pressed look must reach the screen before the wait.
    if (m_poPlane && m_poPlane->GetWindow()) m_poPlane->GetWindow()->UpdateAll();
    SleepMilliseconds(kHotKeyPressMs);
    SetState(BUTTON_NORMAL);
    event.m_bClaimed = true;
    if (key == m_hotKeys[0] || key == m_hotKeys[1])
        Click();
    else
        RightClick();
}

void kivButton::SetPosition(int32_t x, int32_t y) {
    kivActor::SetPosition(x, y);
    if (m_poLabel) PlaceLabel();
}

void kivButton::SetPriority(int32_t priority) {
    kivActor::SetPriority(priority);
    // One step above the button, as in SetLabel, so the text keeps its place relative to the
    // button's picture.
    if (m_poLabel) m_poLabel->SetPriority(priority + 1);
}

void kivButton::Show() {
    kivActor::Show();
    if (m_poLabel) {
        PlaceLabel();
        m_poLabel->Show();
    }
}

void kivButton::Hide() {
    m_bLeftPressed = false;
    m_bRightPressed = false;
    StopRepeating();
    // Clears a highlight or pressed look so the button does not reappear with it; a disabled
    // button keeps its disabled look.
    if (m_bEnabled) SetState(BUTTON_NORMAL);
    kivActor::Hide();
    if (m_poLabel) m_poLabel->Hide();
}

void kivButton::Click() {
    if (m_poPlane) m_poPlane->OnButtonClicked(m_nId);
}

void kivButton::RightClick() {
    if (m_poPlane) m_poPlane->OnButtonRightClicked(m_nId);
}

void kivButton::SetView(int32_t view) {
    kivActor::SetView(view);
    // Another view may have other opaque bounds, so the label is fitted again.
    if (m_poLabel) PlaceLabel();
}

void kivButton::Enable() {
    // Enabling a button that is already enabled keeps a press in progress, though the look is
    // still worked out anew below.
    if (!m_bEnabled) {
        m_bLeftPressed = false;
        m_bRightPressed = false;
    }
    m_bEnabled = true;
    // Uses the plane's last pointer position, so a button enabled under a resting pointer lights
    // up without waiting for a move.
    const bool under = m_poPlane && ContainsPoint(m_poPlane->GetMouseX(), m_poPlane->GetMouseY());
    SetState(under ? BUTTON_HIGHLIGHTED : BUTTON_NORMAL);
}

void kivButton::Disable() {
    m_bEnabled = false;
    m_bLeftPressed = false;
    m_bRightPressed = false;
    StopRepeating();
    SetState(BUTTON_DISABLED);
}

void kivButton::SetEnabled(bool enabled) {
    if (enabled)
        Enable();
    else
        Disable();
}

void kivButton::SetState(int32_t state) {
    // An unchanged state refreshes nothing, so code that alters the cels behind a state must call
    // UpdateLook itself, as SetStateCels does.
    if (state == m_nState) return;
    m_nState = state;
    UpdateLook();
}

void kivButton::SetLabel(const char* text, int32_t normalFont, int32_t pressedFont, int32_t disabledFont,
                         int32_t highlightedFont, int32_t leftMargin, int32_t topMargin) {
    SetLabelFonts(normalFont, pressedFont, disabledFont, highlightedFont);
    // The button owns its label; a second SetLabel replaces the whole text object, and pointers to
    // the old one become invalid.
    delete m_poLabel;
    m_poLabel = new kivText;
    m_poLabel->SetPlane(m_poPlane);
    const Rect area = GetLabelArea();
    m_poLabel->Setup(text, m_labelFonts[0], area.right - area.left + 1, area.bottom - area.top + 1,
                     GetX() + area.left + GetCelOffsetX(), GetY() + area.top + GetCelOffsetY(),
                     GetPriority() + 1, m_nLabelAlignment, -1);
    m_poLabel->SetLeftTopMargin(leftMargin, topMargin);
    PlaceLabel();
    if (IsVisible())
        m_poLabel->Show();
    else
        m_poLabel->Hide();
}

Rect kivButton::GetLabelArea() {
    const Rect whole(0, 0, GetWidth(), GetHeight());
    Rect area = whole;
    if (GetSprite()) {
        // Measured on the normal look, so the label stands in one place whatever the state.
        const int32_t shown = m_nCel;
        // m_nCel is swapped directly and put back after measuring, so SetCel is not involved. If
        // the normal cel lies outside the view's range, the current cel is measured instead.
        const int32_t normal = GetStateCel(BUTTON_NORMAL);
        if (normal >= 0 && normal <= m_nLastCel) m_nCel = normal;
        GetTrimmedRect(area);
        m_nCel = shown;
    }
    // A cel without an opaque pixel (a faded disabled look) trims to nothing: the label keeps
    // the whole button instead of an inverted box beside it.
    if (area.right <= area.left || area.bottom <= area.top) area = whole;
    return area;
}

void kivButton::PlaceLabel() {
    if (!m_poLabel) return;
    const Rect area = GetLabelArea();
    m_poLabel->SetWidth(area.right - area.left + 1);
    m_poLabel->SetHeight(area.bottom - area.top + 1);
    // The area is relative to the cel, so the button's position and the cel offset are added: x
    // 100, left edge 4 and offset -2 put the label at 102.
    m_poLabel->SetPosition(GetX() + area.left + GetCelOffsetX(), GetY() + area.top + GetCelOffsetY());
}

void kivButton::SetLabelText(const char* text) {
    if (m_poLabel) m_poLabel->SetText(text);
}

void kivButton::SetLabelTextClipped(const char* text) {
    if (m_poLabel) m_poLabel->SetTextClipped(text);
}

const char* kivButton::GetText() const {
    return m_poLabel ? m_poLabel->GetText() : "";
}

void kivButton::SetLabelMargins(int32_t left, int32_t top) {
    if (m_poLabel) m_poLabel->SetLeftTopMargin(left, top);
}

void kivButton::SetLabelAlignment(int32_t flags) {
    // Remembered even without a label, because SetLabel passes it to the text it creates. Margins,
    // by contrast, only reach an existing label.
    m_nLabelAlignment = flags;
    if (m_poLabel) m_poLabel->SetAlignment(flags);
}

void kivButton::UpdateLook() {
    SetCel(GetStateCel(m_nState));
    if (m_poLabel) m_poLabel->SetFont(GetLabelFont(m_nState), -1, kDefaultFontColor);
}

void kivButton::SetStateCels(int32_t normal, int32_t pressed, int32_t disabled, int32_t highlighted) {
    m_stateCels[BUTTON_NORMAL] = normal;
    m_stateCels[BUTTON_PRESSED] = pressed;
    m_stateCels[BUTTON_DISABLED] = disabled;
    m_stateCels[BUTTON_HIGHLIGHTED] = highlighted;
    UpdateLook();
}

int32_t kivButton::GetStateCel(int32_t state) const {
    // The state is used as an array index, so a value outside 0 to 3 falls back to the normal cel.
    return state >= 0 && state < 4 ? m_stateCels[state] : m_stateCels[BUTTON_NORMAL];
}

void kivButton::SetHotKey(char key) {
    // Stored in lower case because WantsKey and OnKey lower the typed key before comparing: a hot
    // key 'Y' answers to both 'y' and 'Y'.
    m_hotKeys[0] = Lower(key);
}

void kivButton::SetAltHotKey(char key) {
    m_hotKeys[1] = Lower(key);
}

void kivButton::SetAutoRepeat(int32_t firstWait, int32_t secondWait) {
    m_repeatWaits[0] = firstWait;
    m_repeatWaits[1] = secondWait;
}

void kivButton::SetLabelFonts(int32_t normal, int32_t pressed, int32_t disabled, int32_t highlighted) {
    // Pressed and disabled default to the normal font, highlighted to the pressed one.
    if (pressed == -1) pressed = normal;
    // Pressed is resolved before highlighted, which depends on it: (31, 4, -1, -1) gives disabled
    // 31 and highlighted 4, while (31, -1, -1, -1) gives 31 everywhere.
    if (disabled == -1) disabled = normal;
    if (highlighted == -1) highlighted = pressed;
    m_labelFonts[0] = normal;
    m_labelFonts[1] = highlighted;
    m_labelFonts[2] = disabled;
    m_labelFonts[3] = pressed;
}

int32_t kivButton::GetLabelFont(int32_t state) const {
    return m_labelFonts[FontSlot(state)];
}

void kivButton::StopRepeating() {
    // Removes whatever script the button has, not just a repeat script.
    if (GetScript()) SetScript(nullptr);
}

// kivRolloverButton

kivRolloverButton::kivRolloverButton(int32_t pressSound, int32_t rolloverSound, int32_t thirdSound)
    : m_nPressSound(pressSound), m_nRolloverSound(rolloverSound), m_nThirdSound(thirdSound) {}

void kivRolloverButton::SetSounds(int32_t pressSound, int32_t rolloverSound, int32_t thirdSound) {
    m_nPressSound = pressSound;
    m_nRolloverSound = rolloverSound;
    m_nThirdSound = thirdSound;
}

void kivRolloverButton::SetState(int32_t state) {
    int32_t sound = 0;
    // Compares the old state with the new one, so it must run before the base call overwrites
    // m_nState. Other changes are silent, such as a hot key taking a normal button straight to
    // pressed; a sound of 0 plays nothing.
    if (m_nState == BUTTON_HIGHLIGHTED && state == BUTTON_PRESSED)
        sound = m_nPressSound;
    else if (m_nState == BUTTON_NORMAL && state == BUTTON_HIGHLIGHTED)
        sound = m_nRolloverSound;
    if (sound && KIVshell) KIVshell->PlayButtonSound(sound);
    kivButton::SetState(state);
}

// kivButtonRepeatScript

void kivButtonRepeatScript::HandleState() {
    auto* button = dynamic_cast<kivButton*>(GetClient());
    if (!button) return;
    switch (m_nState) {
        case 0:
            // The first wait runs before every repeated click and the second after it, so clicks
            // are spaced by their sum: waits of 20 and 5 ticks click at about 20, 45 and 70.
            SetNextStateTicks(1, button->GetRepeatWait(0));
            break;
        case 1:
            SetNextStateTicks(0, button->GetRepeatWait(1));
            // The button may have been disabled or hidden while the script was waiting.
            if (button->IsEnabled() && button->IsVisible()) {
                if (m_nWhich == 1)
                    button->RightClick();
                else
                    button->Click();
            }
            break;
        default:
            break;
    }
}
