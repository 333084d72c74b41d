// The result panel on the solitaire table: the panel with the title, the score line and the
// time line.
#pragma once

#include "kivlib/kivview.h"

class kivText;

class SolScoreDisplay : public kivView {
public:
    SolScoreDisplay() = default;
    ~SolScoreDisplay() override;
    SolScoreDisplay(const SolScoreDisplay&) = delete;
    SolScoreDisplay& operator=(const SolScoreDisplay&) = delete;

    void Init() override;
    // The titled panel when the title is not empty.
    void ShowResult(const char* title, const char* scoreLine, const char* timeLine);
    void Hide() override;

    kivText* GetTitle() const { return m_pTitle; }
    kivText* GetScoreLine() const { return m_pScoreLine; }
    kivText* GetTimeLine() const { return m_pTimeLine; }

private:
    kivText* m_pScoreLine = nullptr;
    kivText* m_pTimeLine = nullptr;
    kivText* m_pTitle = nullptr;
};
