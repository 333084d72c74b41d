/*
 * Draws the cribbage table from the game state and turns clicks, drops and buttons into moves.
 * Refresh is the centre: it lays out hands, stock, board, crib, played cards, tray and count
 * afresh, so handlers change the state first and then call it. Card slots are reused and hold
 * whatever card was last placed in them; the state decides what they should show. The tray
 * collects two cards for the crib before its OK sends them. Hints read the same state to point at
 * the next move. Init must run before the other methods, since it creates the parts they use.
 */
#include "Card/cribbage/cribbagedisplay.h"

#include <algorithm>
#include <string>

#include "Card/cribbage/cribbageai.h"
#include "Card/cribbage/cribbagedialogs.h"
#include "Card/cribbage/cribbagegame.h"
#include "Card/cribbage/cribbagepictures.h"
#include "Card/cribbage/cribbageroom.h"
#include "Card/cribbage/cribbagetable.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivscript.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/shell.h"

#define CRIBBAGE_DISPLAY_ASSERT(text) Assert(text, "cribbagedisplay", __LINE__)

namespace cribbage_display {

constexpr CribbagePoint kSeat[CRIBBAGE_NUM_PLAYERS] = {{63, 405}, {63, 24}};
constexpr int kCharacterPriority = 100;
constexpr int kHandX = 259;
constexpr int kHandY[CRIBBAGE_NUM_PLAYERS] = {430, 35};
constexpr int kCardStep = 20;
// The crib and the counting dialogs end 4 pixels left of the board's edge (at 586).
constexpr int kBesideBoard = 582;
// Added to the dealer's hand positions. With seat 0 dealing, the first crib card lies at 259 + 192
// = 451 and 430 - 15 = 415.
constexpr CribbagePoint kCribOffset = {192, -15};
constexpr CribbagePoint kRowStart[CRIBBAGE_NUM_PLAYERS] = {{315, 290}, {315, 167}};
// Drop areas for playing a card, one for each seat, 140 by 80 pixels.
constexpr CribbageRect kPlayArea[CRIBBAGE_NUM_PLAYERS] = {{351, 312, 491, 392}, {351, 180, 491, 260}};
constexpr CribbagePoint kStock = {77, 236};
constexpr int kStockPriority = 50;
constexpr CribbagePoint kGo = {193, 299};
constexpr CribbagePoint kTray = {257, 202};
constexpr int kTrayCardX = 297;
constexpr int kTrayCardStep = 110;
constexpr int kTrayCardY = 241;
constexpr CribbagePoint kCountBox = {186, 256};
constexpr CribbagePoint kCountText = {202, 265};
constexpr int kTitleFont = 72;
constexpr int kCountFont = 31;
constexpr int kEnter = 13;
constexpr int kMugginsY = 209;
constexpr int kQuickCountsY = 215;
constexpr int kQuickMugginsY = 149;

// Hint messages: hovering over the crib tray, its OK and the Go button; what to do in the
// discard and the play; and the moves shown.
constexpr int kHintTray = 1000370;
constexpr int kHintTrayOk = 1000371;
constexpr int kHintGoButton = 1000372;
constexpr int kHintDiscard = 1000373;
constexpr int kHintSendCrib = 1000374;
constexpr int kHintPlay = 1000375;
constexpr int kHintGo = 1000376;
constexpr int kHintShowDiscard = 1000377;
constexpr int kHintShowPlay = 1000378;
constexpr int kHintSkill = 3;

// A bad seat raises the assertion and then counts as seat 0, so the position tables are not
// indexed out of range.
int ValidSeat(int seat) {
    if (seat == 0 || seat == 1) return seat;
    CRIBBAGE_DISPLAY_ASSERT("false");
    return 0;
}

// Rectangles that only touch do not overlap: a card whose right edge is at 351 is still outside a
// play area starting at 351.
bool Overlaps(const CribbageRect& a, const CribbageRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Disposes of a transient dialog: the shell deletes it.
template <class Dialog>
void Release(Dialog*& dialog) {
    // Clearing the pointer lets the matching open method create a new dialog, and keeps the
    // display's destructor from deleting one already handed over.
    if (!dialog) return;
    dialog->Dispose();
    dialog = nullptr;
}

}  // namespace cribbage_display

// ---- CribbageCardDisplay

bool CribbageCardDisplay::IsSelectable() {
    const CribbageState& state = m_table.GetState();
    // A concealed slot holds the face-down code in place of its card, so it cannot be chosen.
    if (m_nCard == EMPTY_CARD || m_nCard == FACE_DOWN_CARD) return false;
    if (state.IsPlayOver() || m_table.GetRoom().HasActiveScript()) return false;
    const int current = state.GetCurrentPlayer();
    if (!m_table.GetHooks().IsPlayerHuman(current)) return false;
    // A card keeps its owner after it is played, so the owner test below would not rule out cards
    // on the table.
    if (HasCard(state.gameState.m_aPlayed, CRIBBAGE_PLAY_CARDS, m_nCard)) return false;
    return state.GetCardOwner(m_nCard) == current;
}

void CribbageCardDisplay::OnMouseMove(kivEvent& event) {
    CardDisplay::OnMouseMove(event);
    // The card is lifted above the others while dragged, except during the tutorial.
    if (IsPressed() && !m_table.GetHooks().IsTutorialRunning()) SetPriority(GetDragPriority());
}

// A movement in progress is not stopped here; callers that may interrupt one clear the motion
// first.
void CribbageCardDisplay::Place(CardCode card, int x, int y, int priority) {
    m_nCard = card;
    SetPosition(x, y);
    SetPriority(priority);
    Show();
}

// One handler serves clicks and accepted drops. In the discard a click toggles a card between hand
// and tray; in the play it tries to play the card.
void CribbageCardDisplay::OnClick() {
    CribbageState& state = m_table.GetState();
    CribbageDisplay& display = m_table.GetDisplay();
    const CardCode card = m_nCard;
    if (!IsSelectable()) return;
    const int owner = state.GetCardOwner(card);
    if (state.IsHumanChoosingCrib()) {
        // A new choice ends the sent state. Otherwise the tray would go on showing the sent copies
        // and keep its OK disabled.
        display.GetTray()->ClearSent();
        CardCode* selection = state.gameState.m_aCribSelection;
        // A card already in the tray goes back to its owner's hand.
        if (HasCard(selection, 2, card)) {
            m_table.GetHooks().PlaySound(CRIBBAGE_SOUND_CARD, 5);
            state.RemoveFromCribSelection(card);
            state.AddCardToHand(owner, card);
            display.Refresh();
            return;
        }
        // The second slot counts as the last to fill, so an empty one means there is room. With
        // both filled, another hand card is not taken.
        if (selection[1] == EMPTY_CARD) {
            m_table.GetHooks().PlaySound(CRIBBAGE_SOUND_CARD, 5);
            state.AddToCribSelection(card);
            state.RemoveCardFromHand(owner, card);
            display.Refresh();
            return;
        }
    }
    if (state.IsHumanChoosingPlay()) {
        // Both the rule check and the game must accept the card. If either refuses, Refresh puts a
        // dragged card back in place before the message appears.
        if (state.CanPlayCard(card) && m_table.GetGame().PlayCard(owner, card)) return;
        display.Refresh();
        m_table.GetHooks().ShowMessageBox(GetString("SID_CRIBBAGE_ILLEGALPLAY_MESSAGE"),
                                          GetString("SID_CRIBBAGE_ILLEGALPLAY"), plat::MB_OK);
    }
}

void CribbageCardDisplay::OnDrop() {
    using namespace cribbage_display;
    CribbageState& state = m_table.GetState();
    CribbageDisplay& display = m_table.GetDisplay();
    // The drop is judged by the card's whole rectangle, so a slight overlap with the target is
    // enough.
    const CribbageRect rect = {GetX(), GetY(), GetX() + GetWidth(), GetY() + GetHeight()};
    if (state.IsHumanChoosingCrib()) {
        const bool inTray = Overlaps(rect, display.GetTray()->GetArea());
        const bool selected = HasCard(state.gameState.m_aCribSelection, 2, m_nCard);
        // Only a change of side counts: an unselected card dropped on the tray, or a selected one
        // dropped outside it. Moving a card about within the tray or within the hand just puts it
        // back.
        if (inTray != selected) {
            OnClick();
            if (HasCard(state.gameState.m_aCribSelection, 2, m_nCard) != selected) return;
        }
    } else if (state.IsHumanChoosingPlay()) {
        // The card must land in the current player's own area. OnClick then handles both a legal
        // play and a refused one, so no further refresh is needed.
        if (Overlaps(rect, CribbageTrickDisplay::GetPlayArea(state.GetCurrentPlayer()))) {
            OnClick();
            return;
        }
    }
    // The drop changed nothing, so the card returns to where the state has it.
    display.Refresh();
}

// ---- Hints

int CribbageDisplay::GetHintSeat() const {
    // Finds the human seat that has something to do now, or -1 when there is none or a script is
    // running. The other hint methods start from this, so hints stop while cards are being moved
    // by a script.
    const CribbageState& state = m_table.GetState();
    if (m_table.GetRoom().HasActiveScript()) return -1;
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++) {
        if (!m_table.GetHooks().IsPlayerHuman(seat)) continue;
        const CribbagePlayerState& player = state.Player(seat);
        // A seat that has already sent its two cards has nothing left to do in the discard.
        if (state.GetStage() == CRIBBAGE_STAGE_DISCARD && player.m_bChoosingCrib &&
            !state.GetPickedCribCards(seat))
            return seat;
        // In the play, either a card is being chosen or the Go button is waiting to be pressed.
        if (state.GetStage() == CRIBBAGE_STAGE_PLAY && state.GetCurrentPlayer() == seat &&
            (player.m_bChoosingPlay || (m_pGo->IsVisible() && m_pGo->IsEnabled())))
            return seat;
    }
    return -1;
}

int CribbageDisplay::GetHoverHint(kivFeature* feature) const {
    using namespace cribbage_display;
    // Message id 0 stands for no hint.
    if (!feature || GetHintSeat() < 0) return 0;
    if (feature == m_pGo.get()) return kHintGoButton;
    if (feature == m_pTray->GetOkButton()) return kHintTrayOk;
    if (feature == m_pTray.get() || feature == m_pTray->GetSlot(0) || feature == m_pTray->GetSlot(1))
        return kHintTray;
    // Neither a button nor the tray, so look for the card among both hands. A computer player's
    // card gets the hint of its seat.
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++)
        for (int i = 0; i < CRIBBAGE_DEAL_SIZE; i++)
            if (m_apPlayers[seat]->GetCard(i) == feature)
                return m_table.GetHooks().IsPlayerHuman(seat) ? kHintHumanCard
                                                              : m_table.GetRoom().GetSeatHint(seat);
    return 0;
}

int CribbageDisplay::GetHintId() const {
    using namespace cribbage_display;
    const int seat = GetHintSeat();
    if (seat < 0) return 0;
    const CribbageState& state = m_table.GetState();
    // The second tray slot tells the two steps of the discard apart: while it is empty there are
    // cards to choose, and after that the tray has to be sent.
    if (state.GetStage() == CRIBBAGE_STAGE_DISCARD)
        return state.gameState.m_aCribSelection[1] == EMPTY_CARD ? kHintDiscard : kHintSendCrib;
    return state.CanPlay(seat) ? kHintPlay : kHintGo;
}

// Marks where the player can act: the tray or its OK in the discard, and in the play each legal
// card, or the Go button when no card fits. The message added at the end follows the same
// conditions in GetHintId, so the two must be changed together.
void CribbageDisplay::ShowHint() {
    using namespace cribbage_display;
    const int seat = GetHintSeat();
    if (seat < 0) return;
    const CribbageState& state = m_table.GetState();
    CribbageRoom& room = m_table.GetRoom();
    if (state.GetStage() == CRIBBAGE_STAGE_DISCARD) {
        if (state.gameState.m_aCribSelection[1] == EMPTY_CARD) {
            // Aims at the middle of the tray. With the fallback size of 268 by 196 that is x (257
            // + 525) / 2 = 391 and y (202 + 398) / 2 = 300.
            const CribbageRect tray = m_pTray->GetArea();
            room.ShowHintPointerAt(kHintPlacePointer, (tray.left + tray.right) / 2,
                                   (tray.top + tray.bottom) / 2);
        } else {
            kivButton* ok = m_pTray->GetOkButton();
            room.ShowHintPointerAt(kHintPlacePointer, ok->GetX() + 20, ok->GetY() + 10);
        }
    } else if (state.CanPlay(seat)) {
        // Display slot i shows hand slot i, so the state's hand can be read with the same index.
        // Several cards may be marked at once.
        for (int i = 0; i < CRIBBAGE_DEAL_SIZE; i++) {
            CribbageCardDisplay* card = m_apPlayers[seat]->GetCard(i);
            if (card->IsVisible() && state.CanPlayCard(state.GetHand(seat)[i]))
                room.ShowHintPointerAt(kHintCardPointer, card->GetX() - 24, card->GetY() - 19);
        }
    } else {
        room.ShowHintPointerAt(kHintPlacePointer, m_pGo->GetX() + 20, m_pGo->GetY() + 10);
    }
    room.ShowHintMessageOf(GetHintId());
}

// Demonstrates one click of the recommended move per call. A discard may take several calls: take
// back a wrong tray card, add the wanted ones, then press OK.
void CribbageDisplay::ShowHintPointer() {
    using namespace cribbage_display;
    const int seat = GetHintSeat();
    if (seat < 0) return;
    const CribbageState& state = m_table.GetState();
    CribbageRoom& room = m_table.GetRoom();
    // FindCard gives null for a card that has no slot, and then nothing is demonstrated.
    auto click = [&room](kivFeature* feature) {
        if (feature) room.DemonstrateClick(feature->GetX() + 8, feature->GetY() + 10);
    };
    if (state.GetStage() == CRIBBAGE_STAGE_DISCARD) {
        room.ShowHintMessageOf(kHintShowDiscard);
        const CardCode* selection = state.gameState.m_aCribSelection;
        // With two cards in the tray the choice is taken as made, and they are not compared with
        // the recommended pair.
        if (selection[1] != EMPTY_CARD) {
            click(m_pTray->GetOkButton());
            return;
        }
        // The expert's two cards of the six: a tray card it would keep goes back first.
        CardCode six[CRIBBAGE_DEAL_SIZE] = {};
        // Choosing a card for the tray takes it out of the hand, so the full deal has to be
        // gathered from both places.
        int n = 0;
        for (int i = 0; i < CRIBBAGE_DEAL_SIZE && n < CRIBBAGE_DEAL_SIZE; i++)
            if (state.GetHand(seat)[i] != EMPTY_CARD) six[n++] = state.GetHand(seat)[i];
        for (int i = 0; i < 2 && n < CRIBBAGE_DEAL_SIZE; i++)
            if (selection[i] != EMPTY_CARD) six[n++] = selection[i];
        // In one order whatever lies in the tray, so that equal splits always give the same pair.
        std::sort(six, six + n);
        int larger = -1, smaller = -1;
        // The answer comes as two indexes into the sorted cards. If either stays negative there is
        // no advice to show.
        CribbageAI::ChooseCribCards(six, state.GetDealer() == seat, kHintSkill, &larger, &smaller);
        if (larger < 0 || smaller < 0) return;
        const CardCode wanted[2] = {six[smaller], six[larger]};
        // Only the first slot needs checking, because a filled second slot has already returned
        // above.
        if (selection[0] != EMPTY_CARD && !HasCard(wanted, 2, selection[0])) {
            click(m_pTray->FindCard(selection[0]));
            return;
        }
        // Shows the first recommended card that is not yet in the tray.
        for (CardCode card : wanted)
            if (!HasCard(selection, 2, card)) {
                click(m_apPlayers[seat]->FindCard(card));
                return;
            }
        return;
    }
    room.ShowHintMessageOf(kHintShowPlay);
    // The advice is worked out from this seat's view of the game. The skill is then set to the
    // hint level, whatever level the view came with.
    CribbagePlayView view;
    CribbageSeatView(state, seat).MakePlayView(view);
    view.m_nSkillLevel = kHintSkill;
    const CardCode card = CribbageAI::ChoosePlayCard(view, nullptr);
    // No card to play means the right move is Go.
    if (card == EMPTY_CARD)
        click(m_pGo.get());
    else
        click(m_apPlayers[seat]->FindCard(card));
}

// ---- CribbagePlayerDisplay

CribbagePlayerDisplay::~CribbagePlayerDisplay() = default;

void CribbagePlayerDisplay::Init(int seat) {
    m_nSeat = seat;
    for (auto& card : m_apCards) {
        card = std::make_unique<CribbageCardDisplay>(m_table);
        card->Hide();
    }
    // The slots stay hidden until the first Refresh, but the character can take its place at once.
    PlaceCharacter();
}

void CribbagePlayerDisplay::PlaceCharacter() {
    Shell* shell = GetShell();
    // The shell or the character may be absent; then only the placing is skipped.
    Character* character = shell ? shell->GetPlayerCharacter(m_nSeat) : nullptr;
    if (character) {
        const CribbagePoint p = CribbageDisplay::GetSeatPosition(m_nSeat);
        character->SetPriority(cribbage_display::kCharacterPriority);
        character->SetPosition(p.x, p.y);
    }
    UpdatePegTag();
}

// Puts the player's peg colour on the character's plaque. It does nothing without a plaque, so it
// has to run again once a character has been seated.
void CribbagePlayerDisplay::UpdatePegTag() {
    Shell* shell = GetShell();
    Character* character = shell ? shell->GetPlayerCharacter(m_nSeat) : nullptr;
    Plaque* plaque = character ? character->GetPlaque() : nullptr;
    if (!plaque) return;
    // Tags in the colour range are taken off first, so a changed colour does not leave its old tag
    // beside the new one.
    for (int view = CRIBBAGE_TAG_FIRST; view < CRIBBAGE_TAG_FIRST + CRIBBAGE_PEG_COLOURS; view++)
        plaque->RemoveTag(view);
    const CribbageState& state = m_table.GetState();
    plaque->AddTag(cribbage_board::TagView(state.gameState.m_nBoardStyle, state.Player(m_nSeat).m_nPegColor),
                   0, nullptr);
}

void CribbagePlayerDisplay::Refresh() {
    Shell* shell = GetShell();
    if (Character* character = shell ? shell->GetPlayerCharacter(m_nSeat) : nullptr)
        character->Show(false, 0);
    const CribbagePlayerState& player = m_table.GetState().Player(m_nSeat);
    for (int i = 0; i < CRIBBAGE_DEAL_SIZE; i++) {
        const CardCode card = player.m_aHand[i];
        if (card == EMPTY_CARD) {
            // A slot may still be moving from an earlier deal or play, and that motion must not
            // carry on with an empty slot.
            m_apCards[i]->SetMotion(nullptr);
            m_apCards[i]->Hide();
        } else {
            // The true card is put in the slot only when the hand is face up.
            PlaceCard(i, player.m_bHandFaceUp ? card : FACE_DOWN_CARD, 0);
        }
    }
}

void CribbagePlayerDisplay::PlaceCard(int i, CardCode card, int dx) {
    // Indexes at or past the number of cards held are ignored, so this relies on the hand being
    // packed from slot 0.
    if (i < 0 || i >= m_table.GetState().CountHandCards(m_nSeat)) return;
    const CribbagePoint p = CribbageDisplay::GetHandCardPosition(m_nSeat, i);
    m_apCards[i]->SetMotion(nullptr);
    m_apCards[i]->Place(card, p.x + dx, p.y, CribbageDisplay::GetHandCardPriority(m_nSeat, i));
}

// Also works for a concealed hand: the slots are first given the real codes from the state in
// place of the face-down code. They keep those codes until the next Refresh. Searching for the
// empty card finds nothing, even though empty slots would match it.
CribbageCardDisplay* CribbagePlayerDisplay::FindCard(CardCode card) {
    const CardCode* hand = m_table.GetState().GetHand(m_nSeat);
    for (int i = 0; i < CRIBBAGE_DEAL_SIZE; i++) m_apCards[i]->m_nCard = hand[i];
    for (auto& slot : m_apCards)
        if (slot->m_nCard == card && card != EMPTY_CARD) return slot.get();
    return nullptr;
}

void CribbagePlayerDisplay::Hide() {
    Shell* shell = GetShell();
    if (Character* character = shell ? shell->GetPlayerCharacter(m_nSeat) : nullptr) character->Hide(true);
    for (auto& card : m_apCards) card->Hide();
}

// ---- CribbageCribDisplay

CribbageCribDisplay::CribbageCribDisplay(CribbageTable& table) : m_table(table) {
    for (auto& card : m_apCards) {
        card = std::make_unique<CribbageCardDisplay>(table);
        card->Hide();
    }
}

CribbageCribDisplay::~CribbageCribDisplay() = default;

// The crib lies beside the dealer's hand, so its place changes with the deal.
CribbagePoint CribbageCribDisplay::GetCardPosition(int i) const {
    const CribbagePoint p = CribbageDisplay::GetHandCardPosition(m_table.GetState().GetDealer(), i);
    return {p.x + cribbage_display::kCribOffset.x, p.y + cribbage_display::kCribOffset.y};
}

void CribbageCribDisplay::Refresh() {
    const CribbageGameState& g = m_table.GetState().gameState;
    for (int i = 0; i < CRIBBAGE_CRIB_SLOTS; i++) {
        CribbageCardDisplay* card = m_apCards[i].get();
        card->SetMotion(nullptr);
        // An empty slot is skipped before its position is asked for, because without a dealer the
        // seat lookup would raise its assertion.
        if (g.m_aCrib[i] == EMPTY_CARD) {
            card->Hide();
            continue;
        }
        const CribbagePoint p = GetCardPosition(i);
        // The cards stay face down until the state marks the crib as shown.
        card->Place(g.m_bCribShown ? g.m_aCrib[i] : FACE_DOWN_CARD, p.x, p.y, GetCardPriority(i));
    }
}

void CribbageCribDisplay::Hide() {
    for (auto& card : m_apCards) card->Hide();
}

// ---- CribbageTrickDisplay

CribbageTrickDisplay::~CribbageTrickDisplay() = default;

void CribbageTrickDisplay::Init() {
    CribbageGameState& g = m_table.GetState().gameState;
    for (int i = 0; i < CRIBBAGE_PLAY_CARDS; i++) {
        m_apCards[i] = std::make_unique<CribbageCardDisplay>(m_table);
        m_apCards[i]->Hide();
        // Shades and their saved state are set up only once. A later Init makes new cards but
        // leaves the stored shade positions and flags alone.
        if (!m_apShades[i]) {
            m_apShades[i] = std::make_unique<kivView>();
            m_apShades[i]->InitView(CRIBBAGE_SHADE, -100, -100, 1, -1);
            g.m_aShade[i][0] = -100;
            g.m_aShade[i][1] = -100;
            g.m_aShadePriority[i] = 1;
            g.m_aShadeShown[i] = 0;
        }
        m_apShades[i]->Hide();
    }
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++) m_next[seat] = cribbage_display::kRowStart[seat];
}

// Puts a played card at the end of its owner's row and moves that row on by 20 pixels. The third
// card of seat 0 lands at x = 315 + 40 = 355. Must be called in playing order, since both the
// place and the priority depend on the cards before it.
void CribbageTrickDisplay::PlaceCard(int i, CardCode card) {
    const int seat = m_table.GetState().GetCardOwner(card) == 1 ? 1 : 0;
    CribbagePoint& next = m_next[seat];
    // Steps of two leave room for a shade: the first card gets 7 and its shade 8, the next card 9.
    m_nPriority += 2;
    m_apCards[i]->SetMotion(nullptr);
    m_apCards[i]->Place(card, next.x, next.y, m_nPriority);
    next.x += cribbage_display::kCardStep;
}

void CribbageTrickDisplay::Refresh() {
    // Rows and priority start over, so repeated calls give the same layout.
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++) m_next[seat] = cribbage_display::kRowStart[seat];
    m_nPriority = 5;
    const CardCode* played = m_table.GetState().gameState.m_aPlayed;
    for (int i = 0; i < CRIBBAGE_PLAY_CARDS; i++) {
        if (played[i] == EMPTY_CARD)
            m_apCards[i]->Hide();
        else
            PlaceCard(i, played[i]);
    }
}

// Where the seat's next card will land, valid once Refresh has laid out the cards already played.
CribbagePoint CribbageTrickDisplay::GetNextSlot(int seat) const {
    return m_next[seat == 1 ? 1 : 0];
}

// Covers a card at its present place, so the card must have been placed first. The position,
// priority and flag are also written to the game state, from which RestoreShades can rebuild the
// shade.
void CribbageTrickDisplay::Shade(int i) {
    CribbageGameState& g = m_table.GetState().gameState;
    CribbageCardDisplay* card = m_apCards[i].get();
    kivView* shade = m_apShades[i].get();
    shade->SetPosition(card->GetX(), card->GetY());
    shade->SetPriority(card->GetPriority() + 1);
    shade->Show();
    g.m_aShade[i][0] = card->GetX();
    g.m_aShade[i][1] = card->GetY();
    g.m_aShadePriority[i] = card->GetPriority() + 1;
    g.m_aShadeShown[i] = 1;
}

void CribbageTrickDisplay::ShadeAllCards() {
    ClearShades();
    for (int i = 0; i < CRIBBAGE_PLAY_CARDS; i++)
        if (m_apCards[i]->IsVisible()) Shade(i);
}

// Goes by the owner of each played card, so it can mark one player's cards though both players'
// lie mixed in playing order.
void CribbageTrickDisplay::ShadeCardsOf(int seat) {
    ClearShades();
    const CribbageState& state = m_table.GetState();
    for (int i = 0; i < CRIBBAGE_PLAY_CARDS; i++) {
        const CardCode card = state.gameState.m_aPlayed[i];
        if (card != EMPTY_CARD && state.GetCardOwner(card) == seat) Shade(i);
    }
}

void CribbageTrickDisplay::ClearShades() {
    CribbageGameState& g = m_table.GetState().gameState;
    for (int i = 0; i < CRIBBAGE_PLAY_CARDS; i++) {
        m_apShades[i]->Hide();
        // The flag goes with the view; otherwise RestoreShades would bring the shade back.
        g.m_aShadeShown[i] = 0;
    }
}

// Uses the saved values alone and does not look at the cards, so it does not matter whether they
// have been laid out again.
void CribbageTrickDisplay::RestoreShades() {
    const CribbageGameState& g = m_table.GetState().gameState;
    for (int i = 0; i < CRIBBAGE_PLAY_CARDS; i++) {
        kivView* shade = m_apShades[i].get();
        shade->SetPosition(g.m_aShade[i][0], g.m_aShade[i][1]);
        shade->SetPriority(g.m_aShadePriority[i]);
        if (g.m_aShadeShown[i])
            shade->Show();
        else
            shade->Hide();
    }
}

CribbageRect CribbageTrickDisplay::GetPlayArea(int seat) {
    return cribbage_display::kPlayArea[seat == 1 ? 1 : 0];
}

// Leaves the shades as they are; ClearShades removes those.
void CribbageTrickDisplay::Hide() {
    for (auto& card : m_apCards) card->Hide();
}

// ---- Buttons, tray and count

void CribbageGoButton::Click() {
    const CribbageState& state = m_table.GetState();
    // Go is accepted from a human in the play when no script is running and he has no legal card.
    // With a playable card the click does nothing.
    if (!IsEnabled() || m_table.GetRoom().HasActiveScript() || state.GetStage() != CRIBBAGE_STAGE_PLAY ||
        !m_table.GetHooks().IsPlayerHuman(state.GetCurrentPlayer()) ||
        state.CanPlay(state.GetCurrentPlayer()))
        return;
    m_table.GetGame().Go();
}

void CribbageTrayOkayButton::Click() {
    CribbageState& state = m_table.GetState();
    CribbageDisplay& display = m_table.GetDisplay();
    const CardCode* selection = state.gameState.m_aCribSelection;
    if (selection[0] == EMPTY_CARD || selection[1] == EMPTY_CARD || m_table.GetRoom().HasActiveScript())
        return;
    // The tray does not record whose cards it holds, so the seat is the one still choosing that
    // has not sent its cards.
    int seat = -1;
    for (int s = 0; s < CRIBBAGE_NUM_PLAYERS; s++)
        if (state.Player(s).m_bChoosingCrib && !state.GetPickedCribCards(s)) seat = s;
    if (seat < 0) return;
    m_table.GetHooks().PlaySound(CRIBBAGE_SOUND_TRAY, 5);
    // The copies must be made while the slots still show the selection, so before the tray hides
    // and before the game takes the cards.
    display.GetTray()->MarkSent();
    display.GetTray()->Hide();
    // Two people share the screen here, so both hands are turned face down before the game goes
    // on.
    if (state.HasNoComputerSeat()) display.ConcealHands();
    m_table.GetGame().SendCribSelection(seat);
}

CribbageTrayDisplay::CribbageTrayDisplay(CribbageTable& table) : m_table(table) {}

CribbageTrayDisplay::~CribbageTrayDisplay() = default;

void CribbageTrayDisplay::Init() {
    using namespace cribbage_display;
    SetView(CRIBBAGE_TRAY);
    kivView::Init();
    SetPriority(1);
    SetPosition(kTray.x, kTray.y);
    for (int i = 0; i < 2; i++) {
        // Two displays per place: the slot follows the current selection, and the sent copy goes
        // on showing a card after the selection has moved on.
        m_apSlots[i] = std::make_unique<CribbageCardDisplay>(m_table);
        m_apSlots[i]->Hide();
        m_apSent[i] = std::make_unique<CribbageCardDisplay>(m_table);
        m_apSent[i]->Hide();
    }
    m_pTitle = std::make_unique<kivText>();
    m_pTitle->Setup(GetString("SID_CRIBBAGE_CRIB"), kTitleFont, 256, 20, kTray.x + 6, kTray.y + 6, 2,
                    ALIGN_HCENTER | ALIGN_VCENTER, -1);
    m_pOk = std::make_unique<CribbageTrayOkayButton>(m_table);
    m_pOk->SetView(CRIBBAGE_OK_BUTTON);
    m_pOk->Init();
    m_pOk->SetLabel(GetString("SID_GENERIC_OK"), kTitleFont, -1, -1, -1, 0, 0);
    m_pOk->SetLabelMargins(0, 0);
    m_pOk->SetPriority(2);
    m_pOk->SetPosition(352, 367);
    m_pOk->SetHotKey(static_cast<char>(kEnter));
    // Show enables it once both slots are filled.
    m_pOk->Disable();
    kivView::Hide();
    m_pTitle->Hide();
    m_pOk->Hide();
}

// Decides from the state alone whether the tray belongs on the table, so Refresh can call it at
// any stage.
bool CribbageTrayDisplay::ShouldShow() const {
    const CribbageState& state = m_table.GetState();
    if (!state.gameState.m_bDealDone) return false;
    // A filled fourth slot means the crib is complete.
    if (state.gameState.m_aCrib[3] != EMPTY_CARD) return false;
    // Nobody chooses at a table of computer players (the demonstration).
    if (!state.IsHuman(0) && !state.IsHuman(1)) return false;
    // With two humans the tray stays until both have sent their cards. Against a computer it
    // appears only once the computer has picked its own.
    if (state.HasNoComputerSeat()) return !(state.GetPickedCribCards(0) && state.GetPickedCribCards(1));
    return state.GetPickedCribCards(state.GetComputerSeat());
}

void CribbageTrayDisplay::Show() {
    kivView::Show();
    const CardCode* selection = m_table.GetState().gameState.m_aCribSelection;
    // After sending, the copies stand in for the slots, which would otherwise show up as well.
    if (m_bSent) {
        for (int i = 0; i < 2; i++) {
            m_apSent[i]->Show();
            m_apSlots[i]->Hide();
        }
    } else {
        ClearSent();
        int count = 0;
        // The count only sets the priority, which both cards share: 11 for one card in the tray,
        // 12 for two.
        for (int i = 0; i < 2; i++) count += selection[i] != EMPTY_CARD;
        for (int i = 0; i < 2; i++) {
            if (selection[i] == EMPTY_CARD) {
                m_apSlots[i]->Hide();
                continue;
            }
            m_apSlots[i]->SetMotion(nullptr);
            // The two places are 110 pixels apart, at x 297 and 407.
            m_apSlots[i]->Place(selection[i],
                                cribbage_display::kTrayCardX + cribbage_display::kTrayCardStep * i,
                                cribbage_display::kTrayCardY, count + 10);
        }
    }
    m_pTitle->Show();
    // Cards that were already sent must not be sent a second time.
    if (selection[0] != EMPTY_CARD && selection[1] != EMPTY_CARD && !m_bSent)
        m_pOk->Enable();
    else
        m_pOk->Disable();
    m_pOk->Show();
}

void CribbageTrayDisplay::Hide() {
    kivView::Hide();
    // The checks allow a call before Init has created the parts. The sent copies are not hidden
    // here, so they stay on the table after OK has put the tray away, until ClearSent removes
    // them.
    for (auto& slot : m_apSlots)
        if (slot) slot->Hide();
    if (m_pTitle) m_pTitle->Hide();
    if (m_pOk) m_pOk->Hide();
}

void CribbageTrayDisplay::MarkSent() {
    for (int i = 0; i < 2; i++) {
        CribbageCardDisplay* slot = m_apSlots[i].get();
        // Copies the card, place and priority, so the copy lies exactly over its slot.
        m_apSent[i]->Place(slot->m_nCard, slot->GetX(), slot->GetY(), slot->GetPriority());
    }
    m_bSent = true;
}

void CribbageTrayDisplay::ClearSent() {
    for (auto& sent : m_apSent)
        if (sent) {
            // A copy may still be on its way to the crib when a new choice begins.
            sent->SetMotion(nullptr);
            sent->Hide();
        }
    m_bSent = false;
}

CribbageRect CribbageTrayDisplay::GetArea() const {
    const int width = const_cast<CribbageTrayDisplay*>(this)->GetWidth();
    const int height = const_cast<CribbageTrayDisplay*>(this)->GetHeight();
    const int x = cribbage_display::kTray.x;
    const int y = cribbage_display::kTray.y;
    // Falls back to 268 by 196 while the view reports no size, which gives an area from 257, 202
    // to 525, 398. Drops and hints therefore have a usable target either way.
    return {x, y, x + (width > 0 ? width : 268), y + (height > 0 ? height : 196)};
}

// Matches against the selection in the state and not what the slots last showed, since a slot
// keeps its old card when hidden.
CribbageCardDisplay* CribbageTrayDisplay::FindCard(CardCode card) {
    const CardCode* selection = m_table.GetState().gameState.m_aCribSelection;
    for (int i = 0; i < 2; i++) m_apSlots[i]->m_nCard = selection[i];
    for (auto& slot : m_apSlots)
        if (slot->m_nCard == card && card != EMPTY_CARD) return slot.get();
    return nullptr;
}

void CribbageCountDisplay::Init() {
    using namespace cribbage_display;
    m_pText = std::make_unique<kivText>();
    m_pText->Setup("", kCountFont, 75, 15, kCountText.x, kCountText.y, 2, ALIGN_LEFT | ALIGN_VCENTER, -1);
    SetView(CRIBBAGE_COUNT_BOX);
    kivView::Init();
    SetPriority(1);
    SetPosition(kCountBox.x, kCountBox.y);
    // Comes last because it writes into the text created above.
    SetCount(0);
}

void CribbageCountDisplay::SetCount(int n) {
    m_pText->SetText(FormatText(GetString("SID_CRIBBAGE_COUNT_FORMAT"), {n}).c_str());
}

void CribbageCountDisplay::Show() {
    // Showing also updates the number, so a Refresh during the play is enough to keep the count
    // current.
    SetCount(m_table.GetState().gameState.count);
    kivView::Show();
    m_pText->Show();
}

void CribbageCountDisplay::Hide() {
    kivView::Hide();
    if (m_pText) m_pText->Hide();
}

// ---- CribbageDisplay

CribbageDisplay::CribbageDisplay(CribbageTable& table) : m_table(table) {}

// The standings live as long as the display. The other four are non-null only if still open at
// this point, and deleting null does nothing.
CribbageDisplay::~CribbageDisplay() {
    delete m_pStandings;
    delete m_pHandScore;
    delete m_pMuggins;
    delete m_pQuickMuggins;
    delete m_pQuickCounts;
}

void CribbageDisplay::Init() {
    using namespace cribbage_display;
    if (KIVshell) KIVshell->SetWindowTitle(GetString("SID_CRIBBAGE_CRIBBAGE"));
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++) {
        m_apPlayers[seat] = std::make_unique<CribbagePlayerDisplay>(m_table);
        m_apPlayers[seat]->Init(seat);
    }
    // Built once and hidden at once; the other dialogs are created each time they are opened.
    m_pStandings = new CribbageStandingsDialog(m_table);
    m_pStandings->Init();
    m_pStandings->HideStandings();
    m_pStock = std::make_unique<CribbageStockDisplay>();
    m_pStock->Init();
    m_pStock->SetPosition(kStock.x, kStock.y);
    m_pStock->SetPriority(kStockPriority);
    m_pStock->Hide();
    m_pBoard = std::make_unique<CribbageBoardDisplay>(m_table);
    m_pBoard->Init();
    m_pGo = std::make_unique<CribbageGoButton>(m_table);
    m_pGo->SetView(CRIBBAGE_GO_BUTTON);
    m_pGo->Init();
    m_pGo->SetPriority(1);
    m_pGo->SetPosition(kGo.x, kGo.y);
    m_pGo->SetHotKey('g');
    m_pGo->Disable();
    m_pGo->Hide();
    m_pCrib = std::make_unique<CribbageCribDisplay>(m_table);
    m_pTrick = std::make_unique<CribbageTrickDisplay>(m_table);
    m_pTrick->Init();
    m_pTray = std::make_unique<CribbageTrayDisplay>(m_table);
    m_pTray->Init();
    m_pCount = std::make_unique<CribbageCountDisplay>(m_table);
    m_pCount->Init();
    m_pCount->Hide();
    m_pPegPoints = std::make_unique<CribbagePegPointsDisplay>(m_table);
    m_pPegPoints->SetView(CRIBBAGE_BUBBLE);
    m_pPegPoints->Init();
    m_pPegPoints->Hide();
}

// Redraws the table from the state and can be called after any change. It does not touch open
// dialogs, the points bubble, the shades or whether Go is enabled.
void CribbageDisplay::Refresh() {
    const CribbageState& state = m_table.GetState();
    CribbageRoom& room = m_table.GetRoom();
    if (KIVshell) KIVshell->SetWindowTitle(GetString("SID_CRIBBAGE_CRIBBAGE"));
    // The dealer is negative until one is chosen, and then there is no seat to mark.
    if (state.GetDealer() < 0)
        room.ClearCurrentPlayerMark();
    else
        room.MarkCurrentPlayer(state.GetDealer());
    RefreshSeats();
    // The undealt cards are counted from the front of the deck up to the first empty slot, so that
    // part must have no gaps.
    int undealt = 0;
    while (undealt < CRIBBAGE_DECK_SIZE && state.gameState.m_aDeck[undealt] != EMPTY_CARD) undealt++;
    if (undealt > 0) {
        // Once the starter has been cut it shows on the stock; before that a card back does.
        m_pStock->ShowCards(
            undealt, state.gameState.m_nStarter != EMPTY_CARD ? state.gameState.m_nStarter : FACE_DOWN_CARD);
    } else {
        m_pStock->Hide();
    }
    m_pBoard->Show();
    // Compares stages by order, so it relies on the stages before the play having smaller values.
    // Go is only made visible here; SetGoButton decides whether it can be pressed.
    if (state.GetStage() < CRIBBAGE_STAGE_PLAY) {
        m_pCount->Hide();
        m_pGo->Hide();
    } else {
        m_pCount->Show();
        m_pGo->Show();
    }
    m_pCrib->Refresh();
    m_pTrick->Refresh();
    if (m_pTray->ShouldShow())
        m_pTray->Show();
    else
        m_pTray->Hide();
}

// Clears the parts outside the cards. Hands, crib, played cards and tray stay as they are until
// the next Refresh.
void CribbageDisplay::ClearTable() {
    m_pGo->Disable();
    m_pGo->Hide();
    m_pStock->Hide();
    m_pCount->Hide();
    m_pPegPoints->Hide();
    m_pTrick->ClearShades();
}

void CribbageDisplay::SetGoButton(bool show, bool enable) {
    if (enable)
        m_pGo->Enable();
    else
        m_pGo->Disable();
    if (show)
        m_pGo->Show();
    else
        m_pGo->Hide();
}

// The flag is changed in the state, so later refreshes keep the hands face down until something
// turns them up again.
void CribbageDisplay::ConcealHands() {
    for (CribbagePlayerState& player : m_table.GetState().gameState.players) player.m_bHandFaceUp = 0;
    RefreshSeats();
}

void CribbageDisplay::RefreshSeats() {
    for (auto& player : m_apPlayers) player->Refresh();
}

void CribbageDisplay::PlaceCharacters() {
    for (auto& player : m_apPlayers) player->PlaceCharacter();
}

CribbagePoint CribbageDisplay::GetSeatPosition(int seat) {
    return cribbage_display::kSeat[cribbage_display::ValidSeat(seat)];
}

// Cards overlap in steps of 20 pixels: the fourth card of seat 0 lies at x = 259 + 60 = 319, y =
// 430.
CribbagePoint CribbageDisplay::GetHandCardPosition(int seat, int i) {
    using namespace cribbage_display;
    return {kHandX + kCardStep * i, kHandY[ValidSeat(seat)]};
}

int CribbageDisplay::GetHandCardPriority(int seat, int i) {
    // Called for its assertion alone; the priority is the same for both seats.
    cribbage_display::ValidSeat(seat);
    // Gives 10, 12, 14 and so on, so that each card lies over the one to its left.
    return 2 * i + 10;
}

void CribbageDisplay::Reset() {
    CribbageRoom& room = m_table.GetRoom();
    // The script is detached and its timer cleared as well, so that no waiting step runs after the
    // reset.
    if (kivScript* script = room.GetScript()) {
        script->SetScript(nullptr);
        script->ClearTimer();
    }
    if (Shell* shell = GetShell()) shell->ResetCharacterAnimations();
}

// Brings the parts that Refresh does not rebuild into line with a restored state. The tray's sent
// mark is kept in the tray and not in the state, so it has to be cleared here.
void CribbageDisplay::OnRestored() {
    HidePegPoints();
    m_pTray->ClearSent();
    m_pTrick->RestoreShades();
    m_pBoard->RestoreNextPegs();
    // A restore seats new characters: their plaques get the peg tags again.
    PlaceCharacters();
}

void CribbageDisplay::ShowPegPoints(bool heels, bool go, int goSeat) {
    m_pPegPoints->ShowPoints(heels, go, goSeat);
}

void CribbageDisplay::HidePegPoints() {
    m_pPegPoints->Hide();
}

void CribbageDisplay::ShowStandings() {
    m_pStandings->ShowStandings();
}

void CribbageDisplay::HideStandings() {
    m_pStandings->HideStandings();
}

// While one is open a second request is ignored, so the new count is not shown. Setup has to come
// before MoveTo, as it sets the frame picture and the y that the placing uses.
void CribbageDisplay::OpenHandScoreDialog(bool isCrib) {
    if (m_pHandScore) return;
    m_pHandScore = new CribbageHandScoreDialog(m_table);
    m_pHandScore->Setup(isCrib);
    // Subtracting the width keeps the right edge at 582 whatever the frame size.
    m_pHandScore->MoveTo(cribbage_display::kBesideBoard - m_pHandScore->GetWidth(),
                         m_pHandScore->GetPlaceY());
    m_pHandScore->ShowDialog();
}

// Takes the same step as the dialog's OK button, but without a dialog.
void CribbageDisplay::PegHandCount() {
    m_table.GetGame().FinishHandScore();
}

// The caller passes the real points; the dialog hands them to the game together with the entry for
// judging.
void CribbageDisplay::OpenMugginsDialog(int points, bool isCrib) {
    using namespace cribbage_display;
    if (m_pMuggins) return;
    m_pMuggins = new CribbageMugginsScoreDialog(m_table);
    m_pMuggins->Setup(points, isCrib);
    m_pMuggins->MoveTo(kBesideBoard - m_pMuggins->GetWidth(), kMugginsY);
    m_pMuggins->Show();
}

// Init reads the final scores at this moment, so they must already be in the state.
void CribbageDisplay::OpenQuickCountsDialog() {
    using namespace cribbage_display;
    if (m_pQuickCounts) return;
    m_pQuickCounts = new CribbageQuickCountsDialog(m_table);
    m_pQuickCounts->Init();
    m_pQuickCounts->MoveTo(kBesideBoard - m_pQuickCounts->GetWidth(), kQuickCountsY);
    m_pQuickCounts->Show();
}

// Asks for one count of one seat. The entry goes back to the game with the seat and the crib flag,
// which tell it which count was guessed.
void CribbageDisplay::OpenQuickMugginsDialog(int seat, int points, bool isCrib) {
    using namespace cribbage_display;
    if (m_pQuickMuggins) return;
    m_pQuickMuggins = new CribbageQuickMugginsScoreDialog(m_table);
    m_pQuickMuggins->Setup(seat, points, isCrib);
    m_pQuickMuggins->MoveTo(kBesideBoard - m_pQuickMuggins->GetWidth(), kQuickMugginsY);
    m_pQuickMuggins->Show();
}

void CribbageDisplay::CloseHandScoreDialog() {
    cribbage_display::Release(m_pHandScore);
}

void CribbageDisplay::CloseMugginsDialog() {
    cribbage_display::Release(m_pMuggins);
}

void CribbageDisplay::CloseQuickCountsDialog() {
    cribbage_display::Release(m_pQuickCounts);
}

void CribbageDisplay::CloseQuickMugginsDialog() {
    cribbage_display::Release(m_pQuickMuggins);
}

#undef CRIBBAGE_DISPLAY_ASSERT
