// The in-game message box: a dialog with a caption, a body text and up to three buttons chosen
// by the style bits, run modally in a loop of its own until a button answers it.
#pragma once

#include <cstdint>

#include "kivlib/kivdialogbox.h"

// This program's own Yes/No/Cancel style bit (the system's value is not used).
constexpr unsigned MB_OWN_YESNOCANCEL = 0x8;
// With an OK box: Escape closes it without its answer, as IDCANCEL, so the caller can tell a box
// put away from one confirmed.
constexpr unsigned MB_OWN_ESCAPECLOSES = 0x100;
// The message box's own frame when the caller gives none.
constexpr int32_t kMessageBoxPicture = 3100224;
constexpr int32_t kMessageBoxButtonView = 3300200;

class kivMessageBox : public kivDialogBox {
public:
    // A null parent means the shell's main plane.
    kivMessageBox(bool modal, kivPlane* parent);

    // Builds the box and runs it until a button ends it; the answer is left in the box.
    // A picture of -1 is the box's own frame. Returns 0.
    int Setup(const char* caption, const char* text, unsigned style, int32_t picture);
    // Builds and shows the box without running its loop.
    void Build(const char* caption, const char* text, unsigned style, int32_t picture);
    // One turn of the loop: the message pump, a full window update and the sound manager.
    virtual void RunLoopOnce();

    void HandleEvent(kivEvent& event) override;
    void OnButtonClicked(int32_t id) override { EndWithButton(id); }
    void EndWithButton(int32_t button);

    bool IsAnswered() const { return m_bAnswered != 0; }
    int32_t GetResult() const { return m_nResult; }
    void SetBodyShift(int32_t shift) { m_nBodyShift = shift; }

private:
    uint8_t m_bAnswered = 0;
    int32_t m_nResult = 0;
    int32_t m_anResults[3] = {0, 0, 0};
    int32_t m_nBodyShift = 0;
    // One button only: Escape answers with it.
    uint8_t m_bEscapeAnswers = 0;
    // ... and it answers IDCANCEL (MB_OWN_ESCAPECLOSES).
    uint8_t m_bEscapeCloses = 0;
    // The answer when the run ends without a button (the program is told to end).
    int32_t m_nDefaultResult = 0;
};
