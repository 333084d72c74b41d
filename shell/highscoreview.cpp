/*
 * Shows a category's ten high scores over the game, a one-line tag with the best one, and the
 * timed display that appears by itself. HighScoresDialog::Setup reads the entries and builds the
 * features hidden; Show then reveals them at once or in three stages. The open view is reached
 * through g_poHighScoresDialog, which the attract mode script and EndHighScoreShowing both delete
 * and clear, so code that runs later has to test it for null. Titles, score format and tag
 * position come from the current room's game interface, looked up afresh rather than stored.
 */
#include "shell/highscoreview.h"

#include <cstdio>
#include <string>

#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivrect.h"
#include "kivlib/kivshell.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/shell.h"

HighScoresDialog* g_poHighScoresDialog = nullptr;

namespace {

// Pictures and fonts of the view.
constexpr int32_t kBackgroundPicture = 2505000;
constexpr int32_t kHighScoreFramePicture = 2505001;
// Layers count up from here: the background takes 10000, the frame and the bar 10001, the texts
// and the dialog picture 10002.
constexpr int32_t kViewPriority = 10000;
constexpr int kHighScoreTitleFont = 153;
constexpr int kSubtitleFont = 150;
constexpr int kHighScoreRowFont = 151;
constexpr int kFirstHighlightFont = 155;
constexpr int kRowHighlightFont = 154;
constexpr int kSmallFont = 139;
constexpr uint32_t kHighlightColour = 0x7F7F7F;  // 127, 127, 127

// Layout on the 800 x 600 plane: rows 24 pixels apart below the first place's bar.
constexpr int kLeft = 100;
constexpr int kBarLeft = 173;
constexpr int kFirstRowTop = 180;
constexpr int kRowTop = kFirstRowTop + 44;
constexpr int kRowPitch = 24;

// Null without a shell or when the shell has no interface for the current room; Setup then fails
// and scores are printed as plain numbers.
RoomInterface* CurrentGameRoom() {
    Shell* shell = GetShell();
    return shell ? shell->GetCurrentRoomInterface() : nullptr;
}

std::string FormatEntryScore(RoomInterface* game, int score) {
    char buffer[64] = "";
    if (game)
        game->FormatScore(score, buffer);
    else
        std::snprintf(buffer, sizeof buffer, "%d", score);
    return buffer;
}

}  // namespace

// The dialog owns what Setup built. Deleting null is harmless, which covers the optional texts,
// the absent number of first place and a Setup that returned false.
HighScoresDialog::~HighScoresDialog() {
    for (kivFeature* element :
         {static_cast<kivFeature*>(m_poFrame), static_cast<kivFeature*>(m_poPicture),
          static_cast<kivFeature*>(m_poBar), static_cast<kivFeature*>(m_poTitle),
          static_cast<kivFeature*>(m_poSubtitle), static_cast<kivFeature*>(m_poClickToEnd),
          static_cast<kivFeature*>(m_poFooter)})
        delete element;
    for (int i = 0; i < kHighScoresPerCategory; ++i) {
        delete m_apNames[i];
        delete m_apScores[i];
        delete m_apPlaces[i];
    }
    if (g_poHighScoresDialog == this) g_poHighScoresDialog = nullptr;
}

kivText* HighScoresDialog::NewText(const char* text, int font, int width, int height, int x, int y,
                                   int alignment) {
    auto* feature = new kivText;
    feature->Setup(text, font, width, height, x, y, kViewPriority + 2, alignment, -1);
    feature->Hide();
    return feature;
}

bool HighScoresDialog::Setup() {
    Shell* shell = GetShell();
    RoomInterface* game = CurrentGameRoom();
    if (!shell || !game || !shell->ReadHighScores(m_entries, kHighScoresPerCategory)) return false;
    InitView(kBackgroundPicture, 0, 0, kViewPriority, -1);
    kivView::Hide();
    m_poFrame = new kivView;
    m_poFrame->InitView(kHighScoreFramePicture, 0, 0, kViewPriority + 1, -1);
    m_poFrame->Hide();

    m_poTitle = NewText(game->GetHighScoresTitle(), kHighScoreTitleFont, 599, 39, kLeft, 80,
                        ALIGN_HCENTER | ALIGN_VCENTER);
    if (const char* subtitle = game->GetHighScoresText47())
        m_poSubtitle = NewText(subtitle, kSubtitleFont, 599, 25, kLeft, 122, ALIGN_HCENTER | ALIGN_VCENTER);

    m_poBar = new kivRect;
    m_poBar->SetPriority(kViewPriority + 1);
    m_poBar->SetSize(453, 34);
    m_poBar->SetPosition(kBarLeft, kFirstRowTop);
    m_poBar->SetFillColor(222, 255, 0);
    m_poBar->Init();
    m_poBar->Hide();

    for (int place = 0; place < kHighScoresPerCategory; ++place) {
        const bool first = place == 0;
        // Second place (place 1) lands at 224, ten pixels below the bar's end at 214, and tenth
        // (place 9) at 224 + 8 * 24 = 416.
        const int top = first ? kFirstRowTop : kRowTop + (place - 1) * kRowPitch;
        const int font = first ? kHighScoreTitleFont : kHighScoreRowFont;
        const int width = first ? 320 : 295;
        const int height = first ? 34 : 24;
        m_apNames[place] = NewText("", font, width, height, kBarLeft + 10, top, ALIGN_LEFT | ALIGN_VCENTER);
        // First place's score box runs from 493 to 616, ten short of the bar's right edge at 626,
        // as the name starts ten in from its left edge.
        m_apScores[place] =
            NewText("", font, first ? 123 : 150, height, kBarLeft + 320, top, ALIGN_RIGHT | ALIGN_VCENTER);
        // First place has the bar instead of a number, so m_apPlaces[0] stays null and code using
        // that array must allow for it.
        if (!first) {
            char number[8];
            std::snprintf(number, sizeof number, "%d", place + 1);
            m_apPlaces[place] = NewText(number, kHighScoreRowFont, 25, height, kBarLeft - 30, top,
                                        ALIGN_RIGHT | ALIGN_VCENTER);
        }
    }
    // The players who just entered the table stand out.
    for (int slot = 0; slot < 10; ++slot) {
        // A slot without a place in the table gives a negative number; the range test keeps it
        // from indexing the arrays.
        const int place = shell->GetLatestHighScorePosition(slot);
        if (place < 0 || place >= kHighScoresPerCategory) continue;
        const int font = place == 0 ? kFirstHighlightFont : kRowHighlightFont;
        m_apNames[place]->SetFont(font, -1, kHighlightColour);
        m_apScores[place]->SetFont(font, -1, kHighlightColour);
        if (place == 0)
            m_poBar->SetFillColor(128, 216, 255);
        else
            m_apPlaces[place]->SetFont(kRowHighlightFont, -1, kHighlightColour);
    }

    m_poPicture = new kivView;
    m_poPicture->InitView(shell->GetHighScoreDialogPicture(), 40, 440, kViewPriority + 2, -1);
    m_poPicture->Hide();
    const std::string clickToEnd = std::string(shell->GetString("SID_SHELL_HIGHSCORES_CLICKTOEND")) + " ";
    m_poClickToEnd =
        NewText(clickToEnd.c_str(), kSmallFont, 200, 20, 300, 500, ALIGN_HCENTER | ALIGN_VCENTER);
    if (const char* footer = game->GetHighScoresText48())
        m_poFooter = NewText(footer, kSmallFont, 599, 25, kLeft, 530, ALIGN_HCENTER | ALIGN_VCENTER);
    return true;
}

// The texts were created empty and get name and score only here, from the entries Setup read.
// Outside a game room the row stays as it was, so leaving the game between stages keeps the later
// rows hidden.
void HighScoresDialog::ShowRow(int place) {
    RoomInterface* game = CurrentGameRoom();
    Shell* shell = GetShell();
    if (!shell || !shell->IsGameRoom(-1)) return;
    m_apNames[place]->SetText(m_entries[place].szName);
    m_apNames[place]->Show();
    m_apScores[place]->SetText(FormatEntryScore(game, m_entries[place].nScore).c_str());
    m_apScores[place]->Show();
    if (m_apPlaces[place]) m_apPlaces[place]->Show();
}

// Stages add up: each reveals its own part and hides nothing, so a staged caller goes 1, 2, 3.
// With staged false the stage number is ignored.
void HighScoresDialog::Show(bool staged, int stage) {
    const bool all = !staged;
    if (all || stage == 1) {
        kivView::Show();
        m_poFrame->Show();
        m_poTitle->Show();
        if (m_poSubtitle) m_poSubtitle->Show();
        m_poPicture->Show();
        m_poClickToEnd->Show();
        if (m_poFooter) m_poFooter->Show();
    }
    if (all || stage == 2) {
        m_poBar->Show();
        ShowRow(0);
    }
    if (all || stage == 3)
        for (int place = 1; place < kHighScoresPerCategory; ++place) ShowRow(place);
}

void HighScoresDialog::HideAll() {
    kivView::Hide();
    for (kivFeature* element :
         {static_cast<kivFeature*>(m_poFrame), static_cast<kivFeature*>(m_poPicture),
          static_cast<kivFeature*>(m_poBar), static_cast<kivFeature*>(m_poTitle),
          static_cast<kivFeature*>(m_poSubtitle), static_cast<kivFeature*>(m_poClickToEnd),
          static_cast<kivFeature*>(m_poFooter)})
        if (element) element->Hide();
    for (int i = 0; i < kHighScoresPerCategory; ++i)
        for (kivText* text : {m_apNames[i], m_apScores[i], m_apPlaces[i]})
            if (text) text->Hide();
}

// The view is deleted whether or not the event is claimed; without an open view the delete does
// nothing.
void EndHighScoreShowing(kivEvent* event) {
    Room* room = GetShell() ? GetShell()->GetCurrentRoom() : nullptr;
    RoomInterface* game = CurrentGameRoom();
    const bool passOn = room && room->IsHighScoresAttractMode() && game && game->ShowsHighScoresTagInGame();
    if (event && !passOn) event->m_bClaimed = true;
    delete g_poHighScoresDialog;
    g_poHighScoresDialog = nullptr;
}

HighScoresTag::~HighScoresTag() {
    delete m_poPicture;
}

// Font 0 and position 0, 0 are placeholders: Refresh sets the game's values before the text is
// shown. The picture takes priority 4999 against the text's 5000.
void HighScoresTag::Setup() {
    kivText::Setup("", 0, 295, 17, 0, 0, 5000, ALIGN_HCENTER | ALIGN_VCENTER, -1);
    kivText::Hide();
    RoomInterface* game = CurrentGameRoom();
    if (game && game->GetHighScoresTagPicture()) {
        m_poPicture = new kivView;
        m_poPicture->InitView(game->GetHighScoresTagPicture(), 0, 0, 4999, -1);
        m_poPicture->Hide();
    }
}

void HighScoresTag::Refresh(bool reread) {
    RoomInterface* game = CurrentGameRoom();
    Shell* shell = GetShell();
    if (!game || !shell) return;
    SetSize(295, 17);
    SetPosition(game->GetHighScoresTagX(), game->GetHighScoresTagY());
    SetFont(game->GetHighScoresTagWidth());
    // A score of -1 marks that no entry has been read yet. Otherwise the kept name and score are
    // used, sparing a read of the table. A failed read returns before the text is changed or
    // shown.
    if (m_nScore == -1 || reread) {
        HighScoreEntry best;
        if (!shell->ReadHighScores(&best, 1)) return;
        std::snprintf(m_szName, sizeof m_szName, "%s", best.szName);
        m_nScore = best.nScore;
    }
    const std::string line = std::string(m_szName) + "   " + FormatEntryScore(game, m_nScore);
    SetText(line.c_str());
    kivText::Show();
    if (m_poPicture) {
        m_poPicture->SetView(game->GetHighScoresTagPicture());
        m_poPicture->Show();
    }
}

void HighScoresTag::Hide() {
    kivText::Hide();
    if (m_poPicture) m_poPicture->Hide();
}

// A delay of zero or less becomes 60 ticks, one second.
HighScoresAttractModeScript::HighScoresAttractModeScript(int firstDelay)
    : m_nFirstDelay(firstDelay > 0 ? firstDelay : 60) {
    if (RoomInterface* game = CurrentGameRoom()) m_bOnce = game->IsHighScoresAttractOnce();
}

HighScoresAttractModeScript::~HighScoresAttractModeScript() {
    delete g_poHighScoresDialog;
    g_poHighScoresDialog = nullptr;
}

// With a delay of 60 the view starts at tick 60, first place follows at 150 and the other nine at
// 240; the hold begins at 330, the view goes at 930 and, unless shown once only, returns at 1230.
void HighScoresAttractModeScript::HandleState() {
    Room* room = GetShell() ? GetShell()->GetCurrentRoom() : nullptr;
    switch (m_nState) {
        case 0:
            SetNextStateTicks(1, m_nFirstDelay);
            break;
        case 1:
            if (room) room->ShowHighScoresView(true, 1);
            SetNextStateTicks(2, 90);
            break;
        // State numbers 2 and 3 double as the stage numbers for Show, so renumbering the states
        // would reveal the wrong parts.
        case 2:
        case 3:
            // A click may have ended the view since the last state; the script then keeps its
            // timing without it.
            if (g_poHighScoresDialog) g_poHighScoresDialog->Show(true, m_nState);
            SetNextStateTicks(m_nState + 1, 90);
            break;
        case 4:
            ++m_nShowings;
            SetNextStateTicks(5, 600);
            break;
        case 5:
            delete g_poHighScoresDialog;
            g_poHighScoresDialog = nullptr;
            // Shown once: the script stays, idle, until the room switches the attract mode off.
            if (!m_bOnce) SetNextStateTicks(1, 300);
            break;
        default:
            break;
    }
}
