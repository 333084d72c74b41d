// The board at the right of the Cribbage table: two tracks of 121 holes, two leapfrogging
// scoring pegs and a games peg per seat, the five board styles with their peg colours, and the
// bubble that lists what the last pegging play scored. The peg animation drives the pegs
// through the operations here.
#pragma once

#include <memory>

#include "Card/cribbage/cribbagestate.h"
#include "kivlib/kivview.h"

class CribbageTable;
class kivScript;
class kivText;

struct CribbagePoint {
    int x = 0;
    int y = 0;
    bool operator==(const CribbagePoint&) const = default;
};

// Where holes and pegs lie, relative to the board's anchor, and the styles' pictures.
namespace cribbage_board {

constexpr int kTracks = 2;  // 0 inner, 1 outer
constexpr int kHoles = 121;
constexpr int kPegsPerSeat = 3;  // two scoring pegs, then the games peg
constexpr int kGamesPeg = 2;

// Hole h is the hole of score h + 1; hole 120 is the game hole of both tracks.
CribbagePoint Hole(int track, int hole);
// A scoring peg (0 or 1) not on the board yet.
CribbagePoint StartPosition(int track, int peg);
// The games peg after `gamesWon` games; the start hole while none is won or without the match.
CribbagePoint GamesPosition(int track, int gamesWon, bool match);
// The peg view of a style and a colour choice (any choice but 1 is the first colour).
int PegView(int style, int choice);
int TagView(int style, int choice);
const char* FirstColourKey(int style);
const char* SecondColourKey(int style);
// The priorities the moved and the other scoring peg take after a move (`moved` and `other` the
// holes, -1 off the board); an unchanged priority is returned as -1.
struct PegPriorities {
    int moved = -1;
    int other = -1;
};
PegPriorities PriorityAfterMove(int track, int moved, int other);
// The scoring peg that moves at the seat's next score: the rear one.
int RearPeg(const int32_t holes[3]);

}  // namespace cribbage_board

class CribbagePegDisplay : public kivActor {};

class CribbageBoardDisplay : public kivView {
public:
    explicit CribbageBoardDisplay(CribbageTable& table);
    ~CribbageBoardDisplay() override;

    void Init() override;
    // Shows board, overlay and every peg where the state puts them, in the state's style.
    void Show() override;
    void Hide() override;
    void ApplyStyle();
    // A new game: every peg at its start, peg 0 moves first.
    void ResetPegs();
    // A restored game: each seat's rear peg moves next.
    void RestoreNextPegs();

    CribbagePoint GetPegPosition(int seat, int peg) const;
    CribbagePoint GetGamesPegPosition(int seat) const;
    CribbagePegDisplay* GetPeg(int seat, int peg) const;
    CribbagePegDisplay* GetMovingPeg(int seat) const;
    int GetNextPeg(int seat) const;
    // The moving peg's hole becomes the seat's score - 1; returns where it goes.
    CribbagePoint AdvancePeg(int seat);
    // After the moving peg landed: the drawing order of the seat's two scoring pegs, then the
    // other peg moves next.
    void FinishPegMove(int seat);
    int GetPegView(int seat) const;

private:
    void SetPegPriorities(int seat, int moved);
    int TrackOf(int seat) const;
    CribbagePoint Anchored(CribbagePoint p) const;

    CribbageTable& m_table;
    std::unique_ptr<kivView> m_pOverlay;
    std::unique_ptr<CribbagePegDisplay> m_apPegs[CRIBBAGE_NUM_PLAYERS][cribbage_board::kPegsPerSeat];
    int m_anNextPeg[CRIBBAGE_NUM_PLAYERS] = {};
};

// The bubble beside the pegging rows: heels, a go, or the lines the last play scored.
class CribbagePegPointsDisplay : public kivView {
public:
    explicit CribbagePegPointsDisplay(CribbageTable& table);
    ~CribbagePegPointsDisplay() override;

    void ShowPoints(bool heels, bool go, int goSeat);
    void Hide() override;
    int GetLineCount() const { return m_nLines; }
    kivText* GetLine(int n) const { return n >= 0 && n < 3 ? m_apLines[n].get() : nullptr; }

private:
    CribbageTable& m_table;
    std::unique_ptr<kivText> m_apLines[3];
    int m_nLines = 0;
};
