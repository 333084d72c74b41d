// What the player sees of the high-score tables: the view of a category's ten entries, the
// one-line tag with the best entry, and the attract mode that shows the view by itself.
#pragma once

#include <cstdint>

#include "kivlib/kivscript.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "shell/highscores.h"

class kivEvent;
class kivRect;

class HighScoresDialog : public kivView {
public:
    ~HighScoresDialog() override;
    // Builds the view for the current room's game on the main plane, hidden; false (nothing
    // built) when the table cannot be read.
    bool Setup();
    // Without staging everything; staged, stage 1 the frame and titles, 2 the first row,
    // 3 the other nine. Rows show only while a game room is current.
    void Show(bool staged, int stage);
    void HideAll();
    const HighScoreEntry& GetEntry(int place) const { return m_entries[place]; }

private:
    void ShowRow(int place);
    kivText* NewText(const char* text, int font, int width, int height, int x, int y, int alignment);

    HighScoreEntry m_entries[kHighScoresPerCategory];
    kivView* m_poFrame = nullptr;
    kivView* m_poPicture = nullptr;
    kivRect* m_poBar = nullptr;
    kivText* m_poTitle = nullptr;
    kivText* m_poSubtitle = nullptr;
    kivText* m_poClickToEnd = nullptr;
    kivText* m_poFooter = nullptr;
    kivText* m_apNames[kHighScoresPerCategory] = {};
    kivText* m_apScores[kHighScoresPerCategory] = {};
    kivText* m_apPlaces[kHighScoresPerCategory] = {};
};

// The open high-score view; null while none is up.
extern HighScoresDialog* g_poHighScoresDialog;

// Ends the high-score view: a click that ends it is claimed, unless the attract mode is running
// in a game that keeps its tag during play. event may be null.
void EndHighScoreShowing(kivEvent* event);

// "name   score" of the table's best entry on the game table.
class HighScoresTag : public kivText {
public:
    ~HighScoresTag() override;
    void Setup();
    // Reads the best entry again when reread is set or none is known yet.
    void Refresh(bool reread);
    void Hide() override;

private:
    char m_szName[kHighScoreNameSize] = {};
    int32_t m_nScore = -1;
    kivView* m_poPicture = nullptr;
};

// Shows the view step by step after a first delay, holds it ten seconds, takes it down and,
// unless the game shows it once only, starts again five seconds later.
class HighScoresAttractModeScript : public kivScript {
public:
    explicit HighScoresAttractModeScript(int firstDelay);
    ~HighScoresAttractModeScript() override;
    void HandleState() override;
    int GetShowings() const { return m_nShowings; }

private:
    int32_t m_nFirstDelay;
    bool m_bOnce = false;
    int m_nShowings = 0;
};
