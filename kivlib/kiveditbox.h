// The engine's one text-entry field: a text that takes typed characters at a caret, moves the
// caret with the arrows, Home, End and the mouse, deletes with Backspace and Delete, holds at
// most a number of characters (and optionally a width in pixels) and tells its plane of every
// change. It stands on a background picture or, without one, in a thin black frame.
#pragma once

#include <cstdint>
#include <string>

#include "kivlib/kivtext.h"

class kivProp;
class kivView;

class kivEditBox : public kivText {
public:
    kivEditBox();
    ~kivEditBox() override;

    bool FilterEvent(kivEvent& event) override;
    void OnLeftDown(kivEvent& event) override;
    void OnRightDown(kivEvent& event) override;
    void OnKey(kivEvent& event) override;
    bool WantsKey(kivEvent& event) override;
    // Creates the caret holder on the first call.
    void Init() override;
    // Moves the text only; the background and the frame stay.
    void SetPosition(int32_t x, int32_t y) override;
    void Hide() override;
    void Show() override;
    // Every edit goes through here, so the plane hears of every change. A new text ends a
    // refusal: the box takes characters again.
    void SetText(const char* text) override;

    // Background view 0 draws the frame instead.
    void Setup(int32_t backgroundView, int32_t x, int32_t y, int32_t font, const char* text, int32_t width,
               int32_t height, int32_t textX, int32_t textY, int32_t priority, int32_t alignment, int32_t id);
    // Capped at 2048.
    void SetMaxLength(int32_t length);
    int32_t GetMaxLength() const { return m_iMaxLength; }
    // 0: no pixel limit.
    void SetMaxWidth(int32_t pixels) { m_nMaxWidth = pixels; }
    void MakeEditable();
    void MakeReadOnly();
    bool IsEditable() const { return m_bEditable; }
    void TrimText();

    kivView* GetBackgroundView() const { return m_poBackground; }
    kivRect* GetFrame() const { return m_poFrame; }
    kivProp* GetCaretHolder() const { return m_poCaretHolder; }
    // Once a typed character is refused (the box is full), the characters typed after it are
    // refused too, until the text or the caret changes, and the box's outline shows red a moment.
    bool IsRefusing() const { return m_bRefusing; }
    bool IsShowingRefusal() const { return m_bShowingRefusal; }
    void ShowRefusal(bool on);

private:
    void InsertCharacter(char c);
    void Refuse();
    void PointCaret(kivEvent& event);
    void ApplyEdit(const std::string& text);

    bool m_bEditable = true;
    int32_t m_iMaxLength = 0;
    int32_t m_nMaxWidth = 0;
    kivView* m_poBackground = nullptr;
    kivRect* m_poFrame = nullptr;
    kivProp* m_poCaretHolder = nullptr;
    bool m_bRefusing = false;
    bool m_bShowingRefusal = false;
};
