// A developer's window onto the winnable-deal search: a model's position laid out on the main
// plane with ordinary card displays and a statistics line, and for Four Seasons three buttons
// that make one move, play the deal out or take back a position. Nothing in the program opens
// it; a developer calls the Four Seasons launchers.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Card/solitaire/baronsearchstate.h"
#include "Card/solitaire/bristolsearchstate.h"
#include "Card/solitaire/canfieldsearchstate.h"
#include "Card/solitaire/clocksearchstate.h"
#include "Card/solitaire/eaglesearchstate.h"
#include "Card/solitaire/eightsearchstate.h"
#include "Card/solitaire/fourfreesearchstate.h"
#include "Card/solitaire/fourseasonssearchstate.h"
#include "Card/solitaire/golfsearchstate.h"
#include "Card/solitaire/klondikesearchstate.h"
#include "Card/solitaire/nestorsearchstate.h"
#include "Card/solitaire/penguinsearchstate.h"
#include "Card/solitaire/pyramidsearchstate.h"
#include "Card/solitaire/seahavensearchstate.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivlib.h"

class CardDisplay;
class kivText;
class kivView;

constexpr int kSolStackMarkerId = 1001204;
constexpr int kSolStackCountId = 1001003;

// One model stack on the plane. Every stack display shares the plane's one marker and one count
// label (found by their ids), which end up at the last stack drawn.
class SolStackDisplay : public kivObject {
public:
    SolStackDisplay() = default;
    // Deletes the card displays and hides the count label and the marker.
    ~SolStackDisplay() override;
    SolStackDisplay(const SolStackDisplay&) = delete;
    SolStackDisplay& operator=(const SolStackDisplay&) = delete;

    void Create();
    // Shows the stack at (x, y), fanned by its kind; the pyramid keeps its own layout.
    void Draw(const SolStack& stack, int x, int y);

    kivView* marker = nullptr;
    kivText* countText = nullptr;
    CardDisplay* cardDisplays[kSolStackSlots] = {};
};

// Where a model stack is shown.
struct SolStackPlace {
    const SolStack* stack;
    int x;
    int y;
};

// What the fourteen viewers share: their stack displays, the statistics line, and the game-over
// and button actions on the viewed model.
class SolSearchViewer : public kivObject {
public:
    ~SolSearchViewer() override;
    SolSearchViewer(const SolSearchViewer&) = delete;
    SolSearchViewer& operator=(const SolSearchViewer&) = delete;

    void Create();
    // Every shown stack at its place, then the statistics line.
    void Draw();
    // Counts the ended deal, shows it (a message box unless Ctrl is held) and deals again.
    void GameOver();
    // The buttons: one move, the deal played out (deal after deal while Ctrl is held), a
    // position taken back.
    void Next();
    void All();
    void Undo();

    kivText* GetStatsText() const { return m_pStatsText; }
    const SolStackDisplay& GetStackDisplay(int index) const { return *m_displays[size_t(index)]; }
    int GetStackCount() const { return int(m_displays.size()); }

protected:
    SolSearchViewer(int textId, int stacks);

    // The viewed model's stacks in drawing order; none while no model is viewed.
    virtual std::vector<SolStackPlace> GetPlaces() const = 0;
    virtual bool HasModel() const = 0;
    virtual bool IsModelWon() = 0;
    virtual bool IsModelOver() = 0;
    virtual void StepModel() = 0;
    virtual void DealModel() = 0;
    virtual bool PopModelUndo() = 0;
    virtual int GetMoves() const = 0;
    virtual int32_t& Wins() = 0;
    virtual int32_t& Losses() = 0;

private:
    int m_nTextId;
    std::vector<std::unique_ptr<SolStackDisplay>> m_displays;
    kivText* m_pStatsText = nullptr;
};

// A viewer of one model class, read from that class's process-wide viewed model.
template <class Model>
class SolModelViewer : public SolSearchViewer {
public:
    static inline Model* s_pViewed = nullptr;

protected:
    using SolSearchViewer::SolSearchViewer;
    static Model& M() { return *s_pViewed; }
    bool HasModel() const override { return s_pViewed != nullptr; }
    bool IsModelWon() override { return M().IsWon(); }
    bool IsModelOver() override { return M().IsLost() || M().IsWon(); }
    void StepModel() override {
        SolSearchMove move;
        M().ChooseMove(move);
        M().ApplyMove(move);
    }
    void DealModel() override { M().Deal(); }
    bool PopModelUndo() override { return M().PopUndo(); }
    int GetMoves() const override { return M().state.numMoves; }
    int32_t& Wins() override { return M().wins; }
    int32_t& Losses() override { return M().losses; }
};

class KlondikeDisplay : public SolModelViewer<KlondikeSearchState> {
public:
    KlondikeDisplay() : SolModelViewer(1001004, 13) {}
    std::vector<SolStackPlace> GetPlaces() const override;
};
class CanfieldDisplay : public SolModelViewer<CanfieldSearchState> {
public:
    CanfieldDisplay() : SolModelViewer(1001005, 11) {}
    std::vector<SolStackPlace> GetPlaces() const override;
};
class FourFreeDisplay : public SolModelViewer<FourFreeSearchState> {
public:
    FourFreeDisplay() : SolModelViewer(1001006, 16) {}
    std::vector<SolStackPlace> GetPlaces() const override;
};
class GolfDisplay : public SolModelViewer<GolfSearchState> {
public:
    GolfDisplay() : SolModelViewer(1001007, 9) {}
    std::vector<SolStackPlace> GetPlaces() const override;
};
class BristolDisplay : public SolModelViewer<BristolSearchState> {
public:
    BristolDisplay() : SolModelViewer(1001008, 16) {}
    std::vector<SolStackPlace> GetPlaces() const override;
};
class PyramidDisplay : public SolModelViewer<PyramidSearchState> {
public:
    PyramidDisplay() : SolModelViewer(1001009, 6) {}
    std::vector<SolStackPlace> GetPlaces() const override;
};
class NestorDisplay : public SolModelViewer<NestorSearchState> {
public:
    NestorDisplay() : SolModelViewer(1001010, 17) {}
    std::vector<SolStackPlace> GetPlaces() const override;
};
class BaronDisplay : public SolModelViewer<BaronSearchState> {
public:
    BaronDisplay() : SolModelViewer(1001011, 9) {}
    std::vector<SolStackPlace> GetPlaces() const override;
};
class PenguinDisplay : public SolModelViewer<PenguinSearchState> {
public:
    PenguinDisplay() : SolModelViewer(1001012, 18) {}
    std::vector<SolStackPlace> GetPlaces() const override;
};
class ClockDisplay : public SolModelViewer<ClockSearchState> {
public:
    ClockDisplay() : SolModelViewer(1001013, 15) {}
    std::vector<SolStackPlace> GetPlaces() const override;
};
class EagleDisplay : public SolModelViewer<EagleSearchState> {
public:
    EagleDisplay() : SolModelViewer(1001014, 15) {}
    std::vector<SolStackPlace> GetPlaces() const override;
};
class EightDisplay : public SolModelViewer<EightSearchState> {
public:
    EightDisplay() : SolModelViewer(1001015, 20) {}
    std::vector<SolStackPlace> GetPlaces() const override;
};
class SeahavenDisplay : public SolModelViewer<SeahavenSearchState> {
public:
    SeahavenDisplay() : SolModelViewer(1001016, 18) {}
    std::vector<SolStackPlace> GetPlaces() const override;
};
class FourSeasonsDisplay : public SolModelViewer<FourSeasonsSearchState> {
public:
    FourSeasonsDisplay() : SolModelViewer(1001017, 11) {}
    std::vector<SolStackPlace> GetPlaces() const override;
};

// The Four Seasons viewer's buttons: 4 Next, 5 All, 6 Undo.
class SolSearchButtonFourSeasons : public kivButton {
public:
    explicit SolSearchButtonFourSeasons(int32_t buttonAction) : action(buttonAction) {}
    void Click() override;

    int32_t action;
};

// Open the Four Seasons viewer on a fresh deal (the second also records it) with its three
// buttons; both return the last button made.
kivButton* OpenFourSeasonsViewer();
kivButton* OpenFourSeasonsViewerWithDeal();
// The viewed Four Seasons model and its viewer, while a launcher's are open.
FourSeasonsDisplay* GetFourSeasonsViewer();
// Takes the viewer, its buttons and its model away.
void CloseFourSeasonsViewer();
