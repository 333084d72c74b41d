/*
 * Draws the position of a solitaire search model on the shell's main plane and lets the user step
 * it, play it out or take a position back. A draw asks the concrete viewer for a list of stack
 * pointers with coordinates and pairs entry i with stack display i. The model is reached through a
 * static pointer per model class, which must be set before anything can be drawn or stepped. For
 * Four Seasons, the functions at the end create and destroy that model, its viewer and the
 * buttons, so at most one such viewer is open at a time.
 */
#include "Card/solitaire/solsearchviewer.h"

#include <cstdio>

#include "Card/solitaire/solitairepictures.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/keystate.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/window.h"
#include "shell/card/carddisplay.h"
#include "shell/look/picturenumbers.h"

namespace {

constexpr uint32_t kGrey = 0x00808080;
constexpr int kViewerFont = 4;
constexpr int kButtonFont = 31;

// Null while there is no shell. The plane is asked for anew on each use, so callers test the
// result before touching it.
kivPlane* MainPlane() {
    return pShell ? pShell->GetMainPlane() : nullptr;
}

// Fills in a run of stacks: count places from (x, y), stepping by (dx, dy).
void AddRun(std::vector<SolStackPlace>& places, const SolStack* stacks, int count, int x, int y, int dx,
            int dy) {
    // Stores addresses, not copies, so the list is good only while the model's state stays where
    // it is. Four stacks from (20, 20) with dy 90 land at y 20, 110, 200 and 290.
    for (int i = 0; i < count; ++i) places.push_back({&stacks[i], x + dx * i, y + dy * i});
}

FourSeasonsDisplay* g_pFourSeasonsViewer = nullptr;
// Remembered only so that CloseFourSeasonsViewer can hand them back to the plane for deletion.
std::vector<kivButton*> g_fourSeasonsButtons;

}  // namespace

// The card displays belong to this object and are deleted. The label and marker were looked up or
// added on the plane under fixed ids, so they are only hidden and the next Create finds them
// again.
SolStackDisplay::~SolStackDisplay() {
    for (CardDisplay*& display : cardDisplays) {
        delete display;
        display = nullptr;
    }
    if (countText) countText->Hide();
    if (marker) marker->Hide();
}

// Without a plane this returns early and leaves the pointers null, which Draw allows for. The
// label and marker are looked up before being added, so the first display to run this makes them
// and the others pick up the same two objects.
void SolStackDisplay::Create() {
    kivPlane* plane = MainPlane();
    if (!plane) return;
    countText = plane->GetText(kSolStackCountId);
    if (!countText) {
        countText = plane->AddText(nullptr, kSolStackCountId, "", kViewerFont, 30, 16, 0, 0, 1000, 48, -1);
        countText->SetFont(kViewerFont, -1, kGrey);
    }
    marker = plane->GetView(kSolStackMarkerId);
    if (!marker)
        marker = plane->AddView(nullptr, kSolStackMarkerId, SOL_SEARCH_MARKER_VIEW, 0, 0, 0, 0, 255, false);
    for (CardDisplay*& display : cardDisplays) display = new CardDisplay(0, plane);
}

void SolStackDisplay::Draw(const SolStack& stack, int x, int y) {
    if (marker) {
        marker->SetPosition(x, y);
        marker->Show();
    }
    // The label is shared, so whatever the previous stack showed is cleared first; only stock and
    // waste stacks show it again, with their card count.
    if (countText) countText->Hide();
    int stepX = 0, stepY = 0;
    switch (stack.kind) {
        case STACK_STOCK:
        case STACK_WASTE:
            if (countText) {
                countText->SetPosition(x, y + 30);
                countText->SetNumber(stack.Size());
                countText->Show();
            }
            break;
        // The steps set the fan: a hand runs downwards 20 at a time, a row runs right 62 at a
        // time, and kinds without a step pile their cards on one spot.
        case STACK_HAND:
            stepY = 20;
            break;
        case STACK_ROW:
            stepX = 62;
            break;
        default:
            break;
    }
    int pointX = x, pointY = y;
    for (int i = 0; i < kSolStackSlots; ++i) {
        CardDisplay* display = cardDisplays[i];
        if (!display) continue;
        const CardCode card = stack.CardAt(i);
        // An empty slot hides its display, which may still show a card from an earlier draw, and
        // skips the stepping below, so it leaves no gap in a fan.
        if (card == EMPTY_CARD) {
            display->Hide();
            continue;
        }
        display->m_nCard = stack.IsFaceUp(i) ? card : FACE_DOWN_CARD;
        // The pyramid places a card from its slot number alone, so removed cards don't shift the
        // rest. Slot 4 passes row 0 (first 0) and row 1 (first 1) and stops at row 2 (first 3),
        // giving x = 311 - 60 + 60 = 311 and y = 31 + 60 = 91. The cap at row 6 makes that the
        // last row, starting at slot 21.
        if (stack.kind == STACK_PYRAMID) {
            // Rows of 1, 2, 3 … cards; row r starts 30 × r left of and below the apex.
            int row = 0, first = 0;
            while (row < 6 && i >= first + row + 1) first += ++row;
            pointX = 311 - 30 * row + 60 * (i - first);
            pointY = 31 + 30 * row;
        }
        display->SetPosition(pointX, pointY);
        // Priority rises with the slot, so the order in which fanned cards overlap follows their
        // order in the stack.
        display->SetPriority(i + 1);
        display->Show();
        pointX += stepX;
        pointY += stepY;
    }
}

// The count given here has to match the length of the subclass's GetPlaces list, since Draw stops
// at the shorter of the two and would leave surplus stacks unshown.
SolSearchViewer::SolSearchViewer(int textId, int stacks) : m_nTextId(textId) {
    for (int i = 0; i < stacks; ++i) m_displays.push_back(std::make_unique<SolStackDisplay>());
}

SolSearchViewer::~SolSearchViewer() {
    if (m_pStatsText) m_pStatsText->Hide();
    m_displays.clear();
}

// The statistics line has an id per viewer class, unlike the shared count label, and is reused if
// the plane already has it.
void SolSearchViewer::Create() {
    for (auto& display : m_displays) display->Create();
    kivPlane* plane = MainPlane();
    if (!plane) return;
    m_pStatsText = plane->GetText(m_nTextId);
    if (!m_pStatsText) {
        m_pStatsText = plane->AddText(nullptr, m_nTextId, "", kViewerFont, 300, 16, 0, 0, 1000, 17, -1);
        m_pStatsText->SetFont(kViewerFont, -1, kGrey);
    }
}

void SolSearchViewer::Draw() {
    // GetPlaces and the counters dereference the viewed model without a test of their own, so this
    // check has to come first.
    if (!HasModel()) return;
    const std::vector<SolStackPlace> places = GetPlaces();
    for (size_t i = 0; i < places.size() && i < m_displays.size(); ++i)
        m_displays[i]->Draw(*places[i].stack, places[i].x, places[i].y);
    if (!m_pStatsText) return;
    const int ended = Wins() + Losses();
    // With no ended deals the share is set to 0 instead of dividing by zero; 3 wins and 1 loss
    // give 75.
    const double share = ended ? 100.0 * Wins() / ended : 0.0;
    char line[128];
    std::snprintf(line, sizeof line, "Moves: %d     Wins: %d (%f%%)     Losses %d", GetMoves(), Wins(), share,
                  Losses());
    m_pStatsText->SetText(line);
}

// Whatever isn't won is counted as a loss, so callers make sure the deal has ended first. The
// result is read before DealModel replaces the position.
void SolSearchViewer::GameOver() {
    if (!HasModel()) return;
    const bool won = IsModelWon();
    // Both accessors return references, so this raises the model's own counter. It runs before
    // Draw so that the statistics line already includes this deal.
    ++(won ? Wins() : Losses());
    Draw();
    // With Ctrl held there is no message box to wait for; the window is updated instead, so the
    // final position can be seen before the next deal is drawn.
    if (IsControlKeyDown()) {
        kivPlane* plane = MainPlane();
        if (plane && plane->GetWindow()) plane->GetWindow()->UpdateAll();
    } else {
        ShowMessageBox(won ? "Winner!" : "Sorry, the game is over.", "Game Over", plat::MB_OK);
    }
    DealModel();
    Draw();
}

void SolSearchViewer::Next() {
    if (!HasModel()) return;
    // The move that ends a deal only draws the final position. The following call finds it over,
    // counts it and deals again without making a move.
    if (IsModelOver()) {
        GameOver();
        return;
    }
    StepModel();
    Draw();
}

// Moves are made without drawing between them, and the inner loop ends only when the model reports
// a win or a loss. Ctrl is read again after GameOver, so releasing it stops the run with a new
// deal on the table.
void SolSearchViewer::All() {
    if (!HasModel()) return;
    do {
        while (!IsModelOver()) StepModel();
        Draw();
        GameOver();
    } while (IsControlKeyDown());
}

void SolSearchViewer::Undo() {
    if (!HasModel()) return;
    if (!PopModelUndo()) ShowMessageBox("No more undos avaialable.", "SolSearch", plat::MB_OK);
    Draw();
}

// The order of the list decides which stack display shows which stack, and the last entry is where
// the shared marker ends up. The same holds for the other GetPlaces methods.
std::vector<SolStackPlace> KlondikeDisplay::GetPlaces() const {
    const KlondikePosition& p = s_pViewed->state;
    std::vector<SolStackPlace> places = {{&p.stock, 50, 400}, {&p.waste, 130, 400}};
    AddRun(places, p.hands, 7, 130, 20, 70, 0);
    AddRun(places, p.foundations, 4, 20, 20, 0, 90);
    return places;
}

std::vector<SolStackPlace> CanfieldDisplay::GetPlaces() const {
    const CanfieldPosition& p = s_pViewed->state;
    std::vector<SolStackPlace> places = {{&p.stock, 50, 400}, {&p.flip, 130, 400}, {&p.reserve, 70, 200}};
    AddRun(places, p.hands, 4, 130, 100, 70, 0);
    AddRun(places, p.foundations, 4, 130, 20, 70, 0);
    return places;
}

std::vector<SolStackPlace> FourFreeDisplay::GetPlaces() const {
    const FourFreePosition& p = s_pViewed->state;
    std::vector<SolStackPlace> places;
    AddRun(places, p.hands, 8, 60, 150, 70, 0);
    AddRun(places, p.reserves, 4, 20, 20, 70, 0);
    AddRun(places, p.foundations, 4, 310, 20, 70, 0);
    return places;
}

std::vector<SolStackPlace> GolfDisplay::GetPlaces() const {
    const GolfPosition& p = s_pViewed->state;
    std::vector<SolStackPlace> places;
    AddRun(places, p.hands, 7, 60, 50, 70, 0);
    places.push_back({&p.stock, 50, 400});
    places.push_back({&p.foundation, 200, 400});
    return places;
}

std::vector<SolStackPlace> BristolDisplay::GetPlaces() const {
    const BristolPosition& p = s_pViewed->state;
    std::vector<SolStackPlace> places = {{&p.stock, 50, 400}};
    AddRun(places, p.flips, 3, 110, 400, 60, 0);
    AddRun(places, p.hands, 8, 25, 120, 65, 0);
    AddRun(places, p.foundations, 4, 550, 100, 0, 90);
    return places;
}

std::vector<SolStackPlace> PyramidDisplay::GetPlaces() const {
    const PyramidPosition& p = s_pViewed->state;
    // The pyramid's (0, 0) only positions the marker, because its cards are laid out from a fixed
    // apex in SolStackDisplay::Draw.
    return {{&p.stock, 460, 34},     {&p.flip, 527, 34},    {&p.pyramid, 0, 0},
            {&p.foundation, 58, 69}, {&p.reserve, 65, 325}, {&p.waste, 527, 124}};
}

std::vector<SolStackPlace> NestorDisplay::GetPlaces() const {
    const NestorPosition& p = s_pViewed->state;
    std::vector<SolStackPlace> places;
    AddRun(places, p.hands, 6, 134, 20, 73, 0);
    places.push_back({&p.foundation, 85, 246});
    AddRun(places, p.reserves, 5, 175, 222, 72, 0);
    // The ten reserves form two rows of five, so the second run starts at index 5, 84 lower.
    AddRun(places, p.reserves + 5, 5, 175, 306, 72, 0);
    return places;
}

std::vector<SolStackPlace> BaronDisplay::GetPlaces() const {
    const BaronPosition& p = s_pViewed->state;
    std::vector<SolStackPlace> places;
    AddRun(places, p.hands, 7, 42, 117, 73, 0);
    places.push_back({&p.foundation, 497, 25});
    places.push_back({&p.stock, 497, 315});
    return places;
}

std::vector<SolStackPlace> PenguinDisplay::GetPlaces() const {
    const PenguinPosition& p = s_pViewed->state;
    std::vector<SolStackPlace> places;
    AddRun(places, p.hands, 7, 197, 74, 63, 0);
    AddRun(places, p.reserves, 7, 207, 370, 63, 0);
    AddRun(places, p.foundations, 4, 75, 35, 0, 83);
    return places;
}

std::vector<SolStackPlace> ClockDisplay::GetPlaces() const {
    // Clockwise from one o'clock: index 0 is upper right, index 5 at the bottom and index 11 at
    // the top.
    static constexpr int kHours[12][2] = {{461, 51},  {542, 119}, {588, 227}, {542, 335},
                                          {461, 403}, {373, 435}, {285, 403}, {204, 335},
                                          {158, 227}, {204, 119}, {285, 51},  {373, 19}};
    const ClockPosition& p = s_pViewed->state;
    std::vector<SolStackPlace> places;
    for (int i = 0; i < 12; ++i) places.push_back({&p.hands[i], kHours[i][0], kHours[i][1]});
    places.push_back({&p.flip, 333, 172});
    places.push_back({&p.waste, 37, 155});
    places.push_back({&p.stock, 275, 172});
    return places;
}

std::vector<SolStackPlace> EagleDisplay::GetPlaces() const {
    static constexpr int kWings[8][2] = {{74, 146},  {136, 155}, {197, 166}, {258, 178},
                                         {323, 178}, {384, 166}, {446, 155}, {508, 146}};
    const EaglePosition& p = s_pViewed->state;
    std::vector<SolStackPlace> places = {{&p.stock, 100, 320}, {&p.flip, 161, 320}, {&p.reserve, 286, 320}};
    for (int i = 0; i < 8; ++i) places.push_back({&p.hands[i], kWings[i][0], kWings[i][1]});
    AddRun(places, p.foundations, 4, 167, 20, 83, 0);
    return places;
}

std::vector<SolStackPlace> EightDisplay::GetPlaces() const {
    const EightPosition& p = s_pViewed->state;
    std::vector<SolStackPlace> places;
    AddRun(places, p.hands, 8, 88, 79, 58, 0);
    AddRun(places, p.reserves, 8, 88, 325, 58, 0);
    AddRun(places, p.foundations, 4, 520, 39, 0, 82);
    return places;
}

std::vector<SolStackPlace> SeahavenDisplay::GetPlaces() const {
    const SeahavenPosition& p = s_pViewed->state;
    std::vector<SolStackPlace> places;
    AddRun(places, p.hands, 10, 40, 180, 60, 0);
    AddRun(places, p.reserves, 4, 20, 40, 70, 0);
    AddRun(places, p.foundations, 4, 310, 35, 70, 0);
    return places;
}

std::vector<SolStackPlace> FourSeasonsDisplay::GetPlaces() const {
    // The hands and foundations together fill a three by three grid with a pitch of 100: hands on
    // the middle row and column, foundations in the corners.
    static constexpr int kCross[5][2] = {{285, 85}, {185, 185}, {285, 185}, {385, 185}, {285, 285}};
    static constexpr int kCorners[4][2] = {{185, 85}, {385, 85}, {185, 285}, {385, 285}};
    const FourSeasonsPosition& p = s_pViewed->state;
    std::vector<SolStackPlace> places = {{&p.stock, 20, 185}, {&p.flip, 80, 185}};
    for (int i = 0; i < 5; ++i) places.push_back({&p.hands[i], kCross[i][0], kCross[i][1]});
    for (int i = 0; i < 4; ++i) places.push_back({&p.foundations[i], kCorners[i][0], kCorners[i][1]});
    return places;
}

void SolSearchButtonFourSeasons::Click() {
    if (!g_pFourSeasonsViewer) return;
    switch (action) {
        case 4:
            g_pFourSeasonsViewer->Next();
            break;
        case 5:
            g_pFourSeasonsViewer->All();
            break;
        case 6:
            g_pFourSeasonsViewer->Undo();
            break;
        default:
            break;
    }
}

namespace {

// Closing first keeps a single viewer and model. The model must be published in s_pViewed and
// dealt before the viewer draws, and RecordDeal needs the deal made by NewDeal. Without a plane
// the result is null and no buttons exist, though model and viewer remain until closed.
kivButton* OpenFourSeasons(bool recordDeal) {
    CloseFourSeasonsViewer();
    auto* model = new FourSeasonsSearchState;
    FourSeasonsDisplay::s_pViewed = model;
    model->NewDeal();
    if (recordDeal) model->RecordDeal();
    g_pFourSeasonsViewer = new FourSeasonsDisplay;
    g_pFourSeasonsViewer->Create();
    g_pFourSeasonsViewer->Draw();
    kivPlane* plane = MainPlane();
    if (!plane) return nullptr;
    struct ButtonRow {
        const char* label;
        int32_t id;
        int32_t x;
        int32_t action;
    };
    // Click switches on the action number, the last column. The table's order also fixes the
    // returned button, which is All.
    static constexpr ButtonRow kButtons[] = {{"Undo", 3, 300, 6}, {"Next", 1, 400, 4}, {"All", 1, 500, 5}};
    kivButton* last = nullptr;
    for (const ButtonRow& row : kButtons) {
        last =
            plane->AddButton(new SolSearchButtonFourSeasons(row.action), row.id, pictures::kMessageBoxButton,
                             row.x, 440, 1, row.label, kButtonFont, -1, -1, -1, 0);
        g_fourSeasonsButtons.push_back(last);
    }
    return last;
}

}  // namespace

kivButton* OpenFourSeasonsViewer() {
    return OpenFourSeasons(false);
}

kivButton* OpenFourSeasonsViewerWithDeal() {
    return OpenFourSeasons(true);
}

FourSeasonsDisplay* GetFourSeasonsViewer() {
    return g_pFourSeasonsViewer;
}

// Can be called with nothing open, as OpenFourSeasons does the first time: the list is empty and
// deleting null does nothing. Resetting both pointers keeps Click and HasModel from reaching
// deleted objects.
void CloseFourSeasonsViewer() {
    kivPlane* plane = MainPlane();
    for (kivButton* button : g_fourSeasonsButtons)
        if (plane) plane->DeleteControl(button, -1);
    g_fourSeasonsButtons.clear();
    delete g_pFourSeasonsViewer;
    g_pFourSeasonsViewer = nullptr;
    delete FourSeasonsDisplay::s_pViewed;
    FourSeasonsDisplay::s_pViewed = nullptr;
}
