#include "Card/hearts/heartsreviewtricksplayer.h"

#include <algorithm>

#include "Card/hearts/heartsdisplay.h"
#include "Card/hearts/heartsreviewtricksdialog.h"
#include "Card/hearts/heartstable.h"
#include "kivlib/kivdialogbox.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/picturenumbers.h"
#include "shell/shell.h"

namespace {

constexpr int kMarkerView = pictures::kReviewCardShade;
constexpr int kPointsPlateView = pictures::kReviewPointsPlate;
constexpr int kNamePlateView = pictures::kReviewNamePlate;
constexpr int kStep = 17;

struct Point {
    int x;
    int y;
};

// clang-format off
// By seat: South, West, North, East.
constexpr Point kNamePlateWholeHand[] = {{249, 523}, {18, 284}, {249, 100}, {495, 284}};
constexpr Point kNamePlateLastTrick[] = {{157, 313}, {4, 180},  {157, 49},  {312, 180}};
constexpr Point kTrickCardWholeHand[] = {{250, 312}, {169, 267}, {250, 186}, {295, 267}};
constexpr Point kTrickCardLastTrick[] = {{152, 199}, {71, 154},  {152, 73},  {197, 154}};
constexpr Point kHandOrigin[]         = {{149, 458}, {23, 164},  {149, 38},  {443, 164}};
constexpr Point kPassOrigin[]         = {{234, 342}, {120, 253}, {234, 155}, {346, 253}};
// clang-format on

bool Upright(int seat) {
    return seat == HEARTS_SOUTH || seat == HEARTS_NORTH;
}

Point Step(int seat, int i) {
    return Upright(seat) ? Point{kStep * i, 0} : Point{0, kStep * i};
}

// The points plate's offset from the seat's trick card: beside or above it, clear of every
// card of the trick and of the name plates.
constexpr Point kPlateOffset[] = {{75, 60}, {0, -24}, {-68, 10}, {32, -24}};
// The points text is the table's readable 13-pixel face.
constexpr int kPointsFont = 12;

const char* PlayerName(int seat) {
    Shell* shell = GetShell();
    const char* name = shell ? shell->GetPlayerName(seat) : nullptr;
    return name ? name : "";
}

}  // namespace

HeartsReviewTricksCardDisplay::HeartsReviewTricksCardDisplay(HeartsTable& table, int owner, kivPlane* plane)
    : HeartsCardDisplay(table, owner, plane) {
    SetDraggable(false);
}

void HeartsReviewTricksCardDisplay::OnClick() {
    if (m_nOwner == -1) return;
    const int trick = m_table.GetState().GetTrickOfCard(m_nCard);
    if (trick < 1 || trick > HEARTS_NUM_TRICKS) return;
    m_table.GetDisplay().GetReviewDialog()->GoToTrick(trick);
}

HeartsReviewTricksPlayer::~HeartsReviewTricksPlayer() {
    for (auto*& card : m_apPass) {
        delete card;
        card = nullptr;
    }
    for (auto*& card : m_apHand) {
        delete card;
        card = nullptr;
    }
    delete m_pTrickCard;
    m_pTrickCard = nullptr;
}

void HeartsReviewTricksPlayer::GetTrickCardPosition(int seat, bool lastTrickOnly, int& x, int& y) {
    if (seat < 0 || seat >= HEARTS_NUM_PLAYERS) seat = HEARTS_SOUTH;
    const Point p = lastTrickOnly ? kTrickCardLastTrick[seat] : kTrickCardWholeHand[seat];
    x = p.x;
    y = p.y;
}

void HeartsReviewTricksPlayer::GetPointsPlatePosition(int seat, bool lastTrickOnly, int& x, int& y) {
    GetTrickCardPosition(seat, lastTrickOnly, x, y);
    if (seat < 0 || seat >= HEARTS_NUM_PLAYERS) seat = HEARTS_SOUTH;
    x += kPlateOffset[seat].x;
    y += kPlateOffset[seat].y;
}

void HeartsReviewTricksPlayer::Init(kivDialogBox* dialog, int seat) {
    m_nSeat = seat;
    auto makeCard = [&](int owner) {
        auto* card = new HeartsReviewTricksCardDisplay(m_table, owner, dialog);
        card->m_nVariant = seat;
        card->Hide();
        return card;
    };
    for (auto*& card : m_apPass) card = makeCard(seat);
    for (auto*& card : m_apHand) card = makeCard(seat);
    m_pTrickCard = makeCard(-1);
    m_pTrickCard->SetPriority(1);
    for (kivView*& marker : m_apMarkers) {
        marker = dialog->AddView(nullptr, -1, kMarkerView, 0, 0, 1, Upright(seat) ? 0 : 1, 255, false);
        marker->Hide();
    }
    m_pPointsPlate = dialog->AddView(nullptr, -1, kPointsPlateView, 0, 0, 100, 0, 255, false);
    m_pPointsText =
        dialog->AddText(nullptr, -1, "", kPointsFont, m_pPointsPlate->GetWidth(), m_pPointsPlate->GetHeight(),
                        0, 0, 101, ALIGN_HCENTER | ALIGN_VCENTER, -1);
    m_pNamePlate = dialog->AddView(nullptr, -1, kNamePlateView, 0, 0, 100, 0, 255, false);
    m_pNameText = dialog->AddText(nullptr, -1, "", 4, m_pNamePlate->GetWidth(), m_pNamePlate->GetHeight(), 0,
                                  0, 101, ALIGN_HCENTER | ALIGN_VCENTER, -1);
    m_pPointsPlate->Hide();
    m_pPointsText->Hide();
    m_pNamePlate->Hide();
    m_pNameText->Hide();
}

void HeartsReviewTricksPlayer::OrderForShow(CardCode* cards, int count) const {
    SortCardsWithTrump(cards, count, HEARTS);
    int shown = 0;
    while (shown < count && cards[shown] != EMPTY_CARD) shown++;
    const bool descending = !m_table.GetState().GetSortAscending();
    if (descending != (m_nSeat == HEARTS_EAST)) std::reverse(cards, cards + shown);
}

void HeartsReviewTricksPlayer::ShowTrick(bool lastTrickOnly, int trick, bool showPass) {
    if (trick < 1 || trick > HEARTS_NUM_TRICKS) return;
    const HeartsState& state = m_table.GetState();
    const HeartsTrick* entry = state.GetTrick(trick);
    if (!entry) return;
    const int seat = m_nSeat;

    const Point name = lastTrickOnly ? kNamePlateLastTrick[seat] : kNamePlateWholeHand[seat];
    m_pNamePlate->SetPosition(name.x, name.y);
    m_pNameText->SetPosition(name.x, name.y);
    m_pNameText->SetText(PlayerName(seat));
    m_pNamePlate->Show();
    m_pNameText->Show();

    int x = 0, y = 0;
    GetTrickCardPosition(seat, lastTrickOnly, x, y);
    const int leader = entry->m_nLeader >= 0 ? entry->m_nLeader : seat;
    const CardCode card = entry->m_aCards[seat];
    m_pTrickCard->m_nCard = card;
    m_pTrickCard->SetPosition(x, y);
    m_pTrickCard->SetPriority(1 + (seat - leader + HEARTS_NUM_PLAYERS) % HEARTS_NUM_PLAYERS);
    m_pTrickCard->Show();

    int plateX = 0, plateY = 0;
    GetPointsPlatePosition(seat, lastTrickOnly, plateX, plateY);
    m_pPointsPlate->SetPosition(plateX, plateY);
    m_pPointsText->SetPosition(plateX, plateY);
    const int points = state.GetCardPoints(card, true);
    m_pPointsText->SetText(
        FormatText(GetString(points == 1 ? "SID_HEARTS_CARDPOINT_FORMAT" : "SID_HEARTS_CARDPOINTS_FORMAT"),
                   {points})
            .c_str());
    m_pPointsPlate->Show();
    m_pPointsText->Show();

    if (lastTrickOnly) {
        for (auto* hand : m_apHand) hand->Hide();
        for (kivView* marker : m_apMarkers) marker->Hide();
    } else {
        CardCode cards[HEARTS_HAND_SIZE] = {};
        for (int t = 1; t <= HEARTS_NUM_TRICKS; t++)
            if (const HeartsTrick* played = state.GetTrick(t)) cards[t - 1] = played->m_aCards[seat];
        // A claimed or short hand leaves gaps: the cards are packed first.
        std::stable_partition(cards, cards + HEARTS_HAND_SIZE, [](CardCode c) { return c != EMPTY_CARD; });
        OrderForShow(cards, HEARTS_HAND_SIZE);
        // The cards this seat received in the pass.
        CardCode received[HEARTS_NUM_PLAYERS * HEARTS_PASS_COUNT] = {};
        int receivedCount = 0;
        for (int from = 0; from < HEARTS_NUM_PLAYERS; from++)
            if (from != seat && state.GetPassTarget(from) == seat)
                for (CardCode given : state.Live().m_aGivenCards[from]) received[receivedCount++] = given;

        const Point origin = kHandOrigin[seat];
        for (int i = 0; i < HEARTS_HAND_SIZE; i++) {
            HeartsReviewTricksCardDisplay* display = m_apHand[i];
            kivView* marker = m_apMarkers[i];
            if (cards[i] == EMPTY_CARD) {
                display->Hide();
                marker->Hide();
                continue;
            }
            const Point step = Step(seat, i);
            const int priority = seat == HEARTS_EAST ? 2 * (HEARTS_HAND_SIZE - i) : 2 + 2 * i;
            display->m_nCard = cards[i];
            display->SetPosition(origin.x + step.x, origin.y + step.y);
            display->SetPriority(priority);
            display->Show();
            bool marked = state.GetTrickOfCard(cards[i]) < trick;
            if (!marked && showPass)
                marked = std::find(received, received + receivedCount, cards[i]) != received + receivedCount;
            marker->SetPosition(origin.x + step.x, origin.y + step.y);
            marker->SetPriority(priority + 1);
            if (marked)
                marker->Show();
            else
                marker->Hide();
        }
    }

    if (showPass)
        ShowPassCards();
    else
        HidePassCards();
}

void HeartsReviewTricksPlayer::ShowPassCards() {
    CardCode cards[HEARTS_PASS_COUNT] = {};
    for (int i = 0; i < HEARTS_PASS_COUNT; i++)
        cards[i] = m_table.GetState().Live().m_aGivenCards[m_nSeat][i];
    std::stable_partition(cards, cards + HEARTS_PASS_COUNT, [](CardCode c) { return c != EMPTY_CARD; });
    OrderForShow(cards, HEARTS_PASS_COUNT);
    m_pTrickCard->Hide();
    m_pPointsPlate->Hide();
    m_pPointsText->Hide();
    const Point origin = kPassOrigin[m_nSeat];
    for (int i = 0; i < HEARTS_PASS_COUNT; i++) {
        HeartsReviewTricksCardDisplay* display = m_apPass[i];
        const Point step = Step(m_nSeat, i);
        display->m_nCard = cards[i];
        display->SetPosition(origin.x + step.x, origin.y + step.y);
        display->SetPriority(m_nSeat == HEARTS_EAST ? 6 - 2 * i : 2 + 2 * i);
        // An empty slot hides itself.
        display->Show();
    }
}

void HeartsReviewTricksPlayer::HidePassCards() {
    for (auto* card : m_apPass) card->Hide();
}
