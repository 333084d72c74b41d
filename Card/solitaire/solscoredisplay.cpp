/*
 * Builds a result panel from a picture and three text lines, which are separate objects owned by
 * the panel. Init creates the lines hidden, ShowResult fills and shows them with the picture, and
 * Hide takes all of it down. Init has to come before ShowResult, which uses the lines without a
 * null test.
 */
#include "Card/solitaire/solscoredisplay.h"

#include "Card/solitaire/solitairepictures.h"
#include "kivlib/kivtext.h"

namespace {

kivText* NewLine(int width, int height, int x, int y, int alignment, int lineHeight) {
    auto* text = new kivText;
    // A height of -1, as the title passes, leaves the text's own line height alone.
    if (lineHeight > 0) text->SetLineHeight(lineHeight);
    text->Setup("", 73, width, height, x, y, 10001, alignment, -1);
    text->Hide();
    return text;
}

}  // namespace

SolScoreDisplay::~SolScoreDisplay() {
    delete m_pScoreLine;
    delete m_pTimeLine;
    delete m_pTitle;
}

void SolScoreDisplay::Init() {
    kivView::Init();
    SetView(SOL_RESULT_PANEL_VIEW);
    SetPosition(81, 59);
    SetPriority(10000);
    // The null tests let a second Init keep the lines it already has.
    if (!m_pScoreLine) m_pScoreLine = NewLine(165, 48, 396, 470, 6, 18);
    if (!m_pTimeLine) m_pTimeLine = NewLine(300, 48, 239, 470, 5, 18);
    if (!m_pTitle) m_pTitle = NewLine(115, 16, 343, 459, 36, -1);
}

void SolScoreDisplay::ShowResult(const char* title, const char* scoreLine, const char* timeLine) {
    const bool titled = title && *title;
    SetView(titled ? SOL_RESULT_PANEL_VIEW + 1 : SOL_RESULT_PANEL_VIEW);
    kivView::Show();
    // A null string becomes empty text, so nothing from an earlier result stays up.
    m_pTitle->SetText(title ? title : "");
    m_pScoreLine->SetText(scoreLine ? scoreLine : "");
    m_pTimeLine->SetText(timeLine ? timeLine : "");
    for (kivText* text : {m_pTitle, m_pScoreLine, m_pTimeLine}) text->Show();
}

void SolScoreDisplay::Hide() {
    kivView::Hide();
    for (kivText* text : {m_pTitle, m_pScoreLine, m_pTimeLine})
        if (text) text->Hide();
}
