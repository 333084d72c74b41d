#include "Card/bridge/table/bridgereviewtricksplayer.h"

#include <algorithm>

#include "Card/bridge/bridgestate.h"
#include "Card/bridge/bridgetable.h"
#include "Card/bridge/table/bridgereviewtricksdialog.h"
#include "kivlib/kivdialogbox.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "shell/look/picturenumbers.h"
#include "shell/shell.h"

namespace {

constexpr int kStep = 17;

// clang-format off
// By seat: South, West, North, East.
constexpr BridgePoint kNamePlateWholeHand[] = {{249, 523}, {18, 284}, {249, 100}, {495, 284}};
constexpr BridgePoint kNamePlateLastTrick[] = {{157, 313}, {4, 180},  {157, 49},  {312, 180}};
constexpr BridgePoint kTrickCardWholeHand[] = {{250, 312}, {169, 267}, {250, 186}, {295, 267}};
constexpr BridgePoint kTrickCardLastTrick[] = {{152, 199}, {71, 154},  {152, 73},  {197, 154}};
constexpr BridgePoint kFirstHandCard[]      = {{149, 458}, {23, 164},  {149, 38},  {443, 164}};
// clang-format on

bool Upright(int seat) {
    return seat == SOUTH || seat == NORTH;
}

const char* PlayerName(int seat) {
    Shell* shell = GetShell();
    const char* name = shell ? shell->GetPlayerName(seat) : nullptr;
    return name ? name : "";
}

}  // namespace

BridgeReviewTricksCardDisplay::BridgeReviewTricksCardDisplay(BridgeTable& table, int owner, kivPlane* plane)
    : BridgeCardDisplay(table, owner, plane) {
    SetDraggable(false);
}

void BridgeReviewTricksCardDisplay::OnClick() {
    if (m_nOwner == -1) return;
    const int trick = m_table.GetState().GetTrickOfCard(m_nCard, true);
    if (trick < 0 || trick > BRIDGE_NUM_TRICKS) return;
    m_table.GetDisplay().GetReviewTricksDialog()->SelectTrick(trick);
}

BridgeReviewTricksPlayer::~BridgeReviewTricksPlayer() {
    for (auto*& card : m_apHandCards) {
        delete card;
        card = nullptr;
    }
    delete m_pTrickCard;
    m_pTrickCard = nullptr;
}

BridgePoint BridgeReviewTricksPlayer::GetTrickCardPosition(int seat, bool lastTrickOnly) {
    if (seat < 0 || seat >= BRIDGE_NUM_PLAYERS) seat = SOUTH;
    return lastTrickOnly ? kTrickCardLastTrick[seat] : kTrickCardWholeHand[seat];
}

void BridgeReviewTricksPlayer::Init(int seat, kivDialogBox* dialog) {
    m_nSeat = seat;
    for (int i = 0; i < BRIDGE_NUM_TRICKS; i++) {
        m_apHandCards[i] = new BridgeReviewTricksCardDisplay(m_table, seat, dialog);
        m_apHandCards[i]->m_nVariant = seat;
        m_apHandCards[i]->Hide();
        m_apPlayedShades[i] =
            dialog->AddView(nullptr, -1, pictures::kReviewCardShade, 0, 0, 1, seat % 2, 255, false);
        m_apPlayedShades[i]->Hide();
    }
    m_pTrickCard = new BridgeReviewTricksCardDisplay(m_table, -1, dialog);
    m_pTrickCard->m_nVariant = seat;
    m_pTrickCard->SetPriority(1);
    m_pTrickCard->Hide();
    m_pNamePlate = dialog->AddView(nullptr, -1, pictures::kReviewNamePlate, 0, 0, 100, 0, 255, false);
    m_pNameText = dialog->AddText(nullptr, -1, "", 4, m_pNamePlate->GetWidth(), m_pNamePlate->GetHeight(), 0,
                                  0, 101, ALIGN_HCENTER | ALIGN_VCENTER, -1);
    m_pNamePlate->Hide();
    m_pNameText->Hide();
}

void BridgeReviewTricksPlayer::Update(bool lastTrickOnly, int trick) {
    const BridgeState& state = m_table.GetState();
    const BridgeHandState& live = state.Live();
    const int seat = m_nSeat;

    const BridgePoint plate = lastTrickOnly ? kNamePlateLastTrick[seat] : kNamePlateWholeHand[seat];
    m_pNamePlate->SetPosition(plate.x, plate.y);
    m_pNameText->SetPosition(plate.x, plate.y);
    m_pNameText->SetText(PlayerName(seat));
    m_pNamePlate->Show();
    m_pNameText->Show();

    if (trick >= 1 && trick <= BRIDGE_NUM_TRICKS) {
        const BridgeTrickRecord& record = live.tricks[trick - 1];
        const int leader = record.leader >= 0 && record.leader < BRIDGE_NUM_PLAYERS ? record.leader : seat;
        const BridgePoint at = GetTrickCardPosition(seat, lastTrickOnly);
        m_pTrickCard->m_nCard = record.cards[seat];
        m_pTrickCard->SetPosition(at.x, at.y);
        m_pTrickCard->SetPriority((seat - leader + BRIDGE_NUM_PLAYERS) % BRIDGE_NUM_PLAYERS + 1);
        m_pTrickCard->Show();
    } else {
        m_pTrickCard->Hide();
    }

    if (lastTrickOnly) {
        for (auto* card : m_apHandCards) card->Hide();
        for (kivView* shade : m_apPlayedShades) shade->Hide();
        return;
    }
    CardCode cards[BRIDGE_NUM_TRICKS] = {};
    for (int i = 0; i < BRIDGE_NUM_TRICKS; i++)
        cards[i] = trick == 0 ? live.players[seat].hand[i] : live.tricks[i].cards[seat];
    const int trump =
        trick > 0 && state.IsAuctionOver() && state.GetTrumpSuit() != 0 ? state.GetTrumpSuit() : SPADES;
    SortCardsWithTrump(cards, BRIDGE_NUM_TRICKS, trump);
    const bool reverse = !state.GetSortAscending() != (seat == EAST);
    if (reverse) std::reverse(cards, cards + BRIDGE_NUM_TRICKS);

    const BridgePoint first = kFirstHandCard[seat];
    for (int i = 0; i < BRIDGE_NUM_TRICKS; i++) {
        BridgeReviewTricksCardDisplay* card = m_apHandCards[i];
        kivView* shade = m_apPlayedShades[i];
        const int x = first.x + (Upright(seat) ? kStep * i : 0);
        const int y = first.y + (Upright(seat) ? 0 : kStep * i);
        const int priority = seat == EAST ? (BRIDGE_NUM_TRICKS - i) * 2 : 2 * i + 2;
        card->m_nCard = cards[i];
        card->SetPosition(x, y);
        card->SetPriority(priority);
        card->Show();
        if (trick > 0 && cards[i] != EMPTY_CARD && state.GetTrickOfCard(cards[i], true) < trick) {
            shade->SetPosition(x, y);
            shade->SetPriority(priority + 1);
            shade->Show();
        } else {
            shade->Hide();
        }
    }
}
