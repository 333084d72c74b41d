/*
 * Turns a text into an entry field. Keys reach OnKey, which moves the caret, deletes, or hands a
 * character to InsertCharacter; typed changes end in ApplyEdit, which sets the text and tells the
 * plane. A character that doesn't fit starts a refusal, shown as a red outline that the caret's
 * script takes down again. That script runs on the caret holder, a separate prop made by Init, so
 * Init must come before Show for the box to get a caret and become the plane's active edit box.
 */
#include "kivlib/kiveditbox.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/StringManagerBase.h"
#include "kivlib/platform/kivassert.h"

namespace {

// SetMaxLength caps at this value, but InsertCharacter stops one short of it, so typing can't take
// the text past 2047 characters.
constexpr int32_t kMaxEditLength = 2048;
constexpr int32_t kEditPriority = 1000;
// The frame stands this far outside the text on each side.
constexpr int32_t kFrameMarginX = 5;
constexpr int32_t kFrameMarginY = 3;
constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int32_t kRefusalTicks = 20;

// The caret's blink, and the red outline of a refused character, which it takes down.
class EditCaretScript : public CaretScript {
public:
    explicit EditCaretScript(kivEditBox* box) : CaretScript(box), m_poBox(box) {}
    // State 10 turns the red on, state 11 takes it down 20 ticks later, and state 0 follows one
    // tick after that. The base script handles the other states, so it doesn't run while the red
    // is timed.
    void HandleState() override {
        if (m_nState == kRefusedState) {
            m_poBox->ShowRefusal(true);
            SetNextStateTicks(kRefusalOverState, kRefusalTicks);
            return;
        }
        if (m_nState == kRefusalOverState) {
            m_poBox->ShowRefusal(false);
            SetNextStateTicks(0, 1);
            return;
        }
        CaretScript::HandleState();
    }
    static constexpr int32_t kRefusedState = 10;
    static constexpr int32_t kRefusalOverState = 11;

private:
    // Not owned. The box removes the script in Hide and in its destructor, so this pointer isn't
    // used after the box is gone.
    kivEditBox* m_poBox;
};

}  // namespace

kivEditBox::kivEditBox() {
    m_nPriority = kEditPriority;
}

kivEditBox::~kivEditBox() {
    // The caret holder's script must not reach a box being taken apart.
    if (m_poCaretHolder) m_poCaretHolder->SetScript(nullptr);
    // Another box may have become the active one since, and its registration must survive.
    if (m_poPlane && m_poPlane->GetActiveEditBox() == this) m_poPlane->SetActiveEditBox(nullptr);
    delete m_poCaretHolder;
    delete m_poBackground;
    delete m_poFrame;
}

void kivEditBox::Setup(int32_t backgroundView, int32_t x, int32_t y, int32_t font, const char* text,
                       int32_t width, int32_t height, int32_t textX, int32_t textY, int32_t priority,
                       int32_t alignment, int32_t id) {
    kivText::Setup(text, font, width, height, x + textX, y + textY, priority + 1, alignment, id);
    if (backgroundView != 0) {
        if (!m_poBackground) {
            m_poBackground = new kivView;
            m_poBackground->SetPlane(m_poPlane);
        }
        m_poBackground->InitView(backgroundView, x, y, priority, -1);
        return;
    }
    if (!m_poFrame) {
        m_poFrame = new kivRect;
        m_poFrame->SetPlane(m_poPlane);
    }
    // With x 100, textX 10 and width 80 the text starts at 110, so the frame starts at 105 and is
    // 90 wide.
    m_poFrame->InitAtSized(width + 2 * kFrameMarginX, height + 2 * kFrameMarginY, x + textX - kFrameMarginX,
                           y + textY - kFrameMarginY, priority, -1);
    m_poFrame->SetBorderColor(0, 0, 0);
}

void kivEditBox::SetMaxLength(int32_t length) {
    // Only the upper end is limited. The length starts at 0 and InsertCharacter asserts that it is
    // positive, so a limit has to be set before anyone types.
    m_iMaxLength = std::min(length, kMaxEditLength);
}

void kivEditBox::SetText(const char* text) {
    m_bRefusing = false;
    ApplyEdit(text ? text : "");
}

void kivEditBox::ApplyEdit(const std::string& text) {
    kivText::SetText(text.c_str());
    // Told after the text is set, so the plane's handler can read the new text.
    if (m_poPlane) m_poPlane->OnEditBoxChanged(m_nId);
}

void kivEditBox::ShowRefusal(bool on) {
    // Hide calls this even when no red is showing; without this return it would remove a border
    // that the refusal never set.
    if (on == m_bShowingRefusal) return;
    m_bShowingRefusal = on;
    // A framed box recolours its frame. A box on a background picture has no frame, so the text's
    // own border is put on and taken off instead.
    if (m_poFrame) {
        if (on)
            m_poFrame->SetBorderColor(200, 0, 0);
        else
            m_poFrame->SetBorderColor(0, 0, 0);
        return;
    }
    if (on) {
        SetBorderColor(200, 0, 0);
    } else {
        RemoveBorder();
        Invalidate();
    }
}

void kivEditBox::Refuse() {
    m_bRefusing = true;
    kivScript* script = m_poCaretHolder ? m_poCaretHolder->GetScript() : nullptr;
    // Without the caret script nothing times the red, so it stays until ShowRefusal(false), which
    // Hide calls.
    if (script && dynamic_cast<EditCaretScript*>(script))
        script->SetNextStateTicks(EditCaretScript::kRefusedState, 1);
    else
        ShowRefusal(true);
}

void kivEditBox::Init() {
    // The base goes first because it can settle which plane the text is on, and the caret holder
    // has to join the same one.
    kivText::Init();
    if (m_poCaretHolder) return;
    m_poCaretHolder = new kivProp;
    m_poCaretHolder->SetPlane(m_poPlane);
    m_poCaretHolder->Init();
    m_poCaretHolder->Show();
}

void kivEditBox::Show() {
    kivRect::Show();
    if (m_poBackground) m_poBackground->Show();
    if (m_poFrame) m_poFrame->Show();
    if (!m_poCaretHolder) return;
    if (m_bEditable) {
        if (m_poPlane) m_poPlane->SetActiveEditBox(this);
        // Showing a box that is already visible keeps the running script.
        if (!m_poCaretHolder->GetScript()) m_poCaretHolder->SetScript(new EditCaretScript(this));
        EnableCaret();
    } else {
        if (m_poPlane && m_poPlane->GetActiveEditBox() == this) m_poPlane->SetActiveEditBox(nullptr);
        DisableCaret();
        m_poCaretHolder->SetScript(nullptr);
    }
}

void kivEditBox::Hide() {
    kivRect::Hide();
    if (m_poBackground) m_poBackground->Hide();
    if (m_poFrame) m_poFrame->Hide();
    if (!m_poCaretHolder) return;
    if (m_poPlane && m_poPlane->GetActiveEditBox() == this) m_poPlane->SetActiveEditBox(nullptr);
    m_poCaretHolder->SetScript(nullptr);
    DisableCaret();
    // The script that would have taken the red down is gone by now, so it is cleared here.
    ShowRefusal(false);
}

void kivEditBox::SetPosition(int32_t x, int32_t y) {
    kivRect::SetPosition(x, y);
}

void kivEditBox::MakeEditable() {
    m_bEditable = true;
    // Show switches the script, the caret and the active box to match the flag, so changing the
    // mode also reveals a hidden box.
    Show();
}

void kivEditBox::MakeReadOnly() {
    m_bEditable = false;
    Invalidate();
    Show();
}

void kivEditBox::TrimText() {
    std::string text = GetText();
    if (!CollapseBlanks(text.data())) return;
    // Goes straight to the base class, so trimming sends no OnEditBoxChanged and leaves a refusal
    // standing.
    kivText::SetText(text.c_str());
    m_nCaretPos = 0;
    Invalidate();
}

bool kivEditBox::FilterEvent(kivEvent& event) {
    // A read-only box turns down every event, mouse presses included, so a click can't move its
    // caret.
    return m_bEditable && kivText::FilterEvent(event);
}

void kivEditBox::PointCaret(kivEvent& event) {
    m_bRefusing = false;
    Press(event);
    event.m_bClaimed = true;
    // Events carry plane coordinates, while the caret wants a point within the text: x 130 on a
    // box at 110 becomes 20.
    SetCaretFromPoint(event.m_nX - GetX(), event.m_nY - GetY());
    Invalidate();
}

void kivEditBox::OnLeftDown(kivEvent& event) {
    PointCaret(event);
}

void kivEditBox::OnRightDown(kivEvent& event) {
    PointCaret(event);
}

bool kivEditBox::WantsKey(kivEvent& event) {
    // Control characters carry MOD_CTRL and stay out of the box; Backspace carries it too.
    return event.m_nKey == KEY_BACKSPACE || !(event.m_nModifiers & MOD_CTRL);
}

void kivEditBox::InsertCharacter(char c) {
    KIV_ASSERT(m_iMaxLength > 0);
    // The pixel limit may be met exactly: at a limit of 100, a text of 95 takes a character 5 wide
    // but refuses one 6 wide.
    const std::string text = GetText();
    const int32_t length = int32_t(text.size());
    // A refused character leaves the text as it is; so do the ones typed after it, so that a
    // narrow letter cannot slip in after a wide one was refused.
    if (m_bRefusing || length >= kMaxEditLength - 1 || length >= m_iMaxLength ||
        (m_nMaxWidth > 0 && GetTextWidth() + GetCharWidth(uint8_t(c), -1) > m_nMaxWidth)) {
        if (m_iMaxLength > 0) Refuse();
        return;
    }
    // The caret may lie beyond the text, so it is clamped: caret 10 in a text of 3 characters
    // inserts at 3 and becomes 4.
    const int32_t caret = std::clamp(m_nCaretPos, 0, length);
    std::string edited = text;
    edited.insert(size_t(caret), 1, c);
    // Moved before ApplyEdit, so the plane's handler finds caret and text in agreement.
    m_nCaretPos = caret + 1;
    ApplyEdit(edited);
}

void kivEditBox::OnKey(kivEvent& event) {
    const std::string text = GetText();
    const int32_t length = int32_t(text.size());
    // The range test below depends on the arrows, Home, End and the page keys having consecutive
    // codes, 1 to 8.
    const int key = event.m_nKey;
    // Moving the caret or deleting starts afresh after a refusal.
    if ((key >= KEY_ARROW_UP && key <= KEY_PAGE_DOWN) || key == KEY_BACKSPACE || key == KEY_DELETE)
        m_bRefusing = false;
    switch (key) {
        case KEY_ARROW_UP:
        case KEY_ARROW_DOWN:
            // Up and Down do nothing here but are still claimed below.
            break;
        case KEY_ARROW_LEFT:
            if (m_nCaretPos > 0) --m_nCaretPos;
            Invalidate();
            break;
        case KEY_ARROW_RIGHT:
            if (m_nCaretPos < length) ++m_nCaretPos;
            Invalidate();
            break;
        case KEY_HOME:
            m_nCaretPos = 0;
            Invalidate();
            break;
        case KEY_END:
            m_nCaretPos = length;
            Invalidate();
            break;
        case KEY_PAGE_UP:
        case KEY_PAGE_DOWN:
        case kEnter:
        case kEscape:
            // Left for the dialog's buttons and hot keys.
            return;
        case KEY_BACKSPACE:
            // Removes the character before the caret: "abc" with the caret at 2 becomes "ac" with
            // the caret at 1.
            if (length > 0 && m_nCaretPos > 0 && m_nCaretPos <= length) {
                std::string edited = text;
                edited.erase(size_t(m_nCaretPos - 1), 1);
                --m_nCaretPos;
                SetText(edited.c_str());
            }
            break;
        case KEY_DELETE:
            // Removes the character after the caret, which stays put; at the end of the text there
            // is none.
            if (length > 0 && m_nCaretPos >= 0 && m_nCaretPos < length) {
                std::string edited = text;
                edited.erase(size_t(m_nCaretPos), 1);
                SetText(edited.c_str());
            }
            break;
        default:
            // Only single-byte characters are typed text.
            if (key <= 0 || key > 255) return;
            InsertCharacter(char(key));
            break;
    }
    // Refused characters and deletions with nothing to delete get here too. Only the early returns
    // above leave a key for others.
    event.m_bClaimed = true;
}
