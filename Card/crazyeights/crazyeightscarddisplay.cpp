/*
 * Picks the picture of each card from the rules state and turns clicks, drops and keys on cards
 * and piles into calls to the game. Input passes two gates: IsSelectable decides whether the table
 * is open to this card or pile at all, and OnClick or OnDrop then asks the rules whether the move
 * is legal and shows a refusal if not. No rules state is changed here; an accepted move goes to
 * PlayCard, with EMPTY_CARD standing for a draw.
 */
#include "Card/crazyeights/crazyeightscarddisplay.h"

#include "Card/crazyeights/crazyeightsdisplay.h"
#include "Card/crazyeights/crazyeightsgame.h"
#include "Card/crazyeights/crazyeightspictures.h"
#include "Card/crazyeights/crazyeightsroom.h"
#include "Card/crazyeights/crazyeightstable.h"
#include "kivlib/kivevent.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"
#include "shell/card/cardpictures.h"

namespace {

constexpr int kSpaceKey = ' ';

// Whether the human at the current seat may act on the table now.
bool IsHumanTurnOpen(const CrazyTable& table) {
    const CrazyState& state = table.GetState();
    if (state.HasGameWinner() || state.IsHandOver() || state.NeedsDeal()) return false;
    // A running animation has yet to apply its move, so input now would act on an outdated state.
    if (table.GetRoom().HasActiveScript()) return false;
    const int seat = state.GetCurrentPlayer();
    if (!table.GetHooks().IsPlayerHuman(seat)) return false;
    // While a suit is owed, cards and piles stay closed and only the suit controls answer.
    return state.Live().m_nLastEvent == CRAZY_EVENT_NONE && state.GetChosenSuit() != ANY_SUIT;
}

}  // namespace

void ShowCrazyRefusal(const CrazyState& state) {
    // The sign carries the meaning: -2 must be answered with a two, 2 must be drawn, and 0 leaves
    // the ordinary duty to match.
    const int penalty = state.GetPenalty();
    const char* key = penalty < 0   ? "SID_CRAZY_MUSTPLAY2"
                      : penalty > 0 ? "SID_CRAZY_MUSTDRAWPENALTY"
                                    : "SID_CRAZY_MUSTMATCH";
    ShowMessageBox(GetString(key), GetString("SID_CRAZY_CRAZYEIGHTS"), plat::MB_OK);
}

// ---- CrazyCardDisplay

int CrazyCardDisplay::GetFaceCel(CardCode card, bool marked) {
    // Plain faces run by rank within a suit: with a suit offset of 13, a seven is cel 13 + 7 - 1 =
    // 19. Marked faces have one cel per suit, so an offset of 26 gives the marked jack at its base
    // cel + 2.
    const int suit = GetSuit(card);
    int rank = GetRank(card);
    // Aces are low; an ace high takes the same cel.
    if (rank == ACEHIGH) rank = 1;
    const int base = GetSuitPictureOffset(suit);
    if (marked) {
        switch (rank) {
            case TWO:
                return crazy_pictures::kMarkedTwoCel + base / 13;
            case JACK:
                return crazy_pictures::kMarkedJackCel + base / 13;
            case QUEEN:
                // The other queens carry no mark and fall through to the plain face.
                if (suit == SPADES) return crazy_pictures::kMarkedQueenOfSpadesCel;
                break;
            case KING:
                return crazy_pictures::kMarkedKingCel + base / 13;
            default:
                break;
        }
    }
    return base + rank - 1;
}

int CrazyCardDisplay::GetCardView() {
    // The player's own card design.
    if (!CrazyDisplay::UsesOwnArtwork()) return CardDisplay::GetCardView();
    // GetCardCel makes the same tests in the same order; the two must agree, or a cel would be
    // taken from the wrong view.
    if (m_nCard == FACE_DOWN_CARD || m_bFaceDown) return crazy_pictures::kCardBack;
    switch (m_nVariant) {
        case 1:
            return crazy_pictures::kFacesLeft;
        case 3:
            return crazy_pictures::kFacesRight;
        default:
            return crazy_pictures::kFacesUpright;
    }
}

int CrazyCardDisplay::GetCardCel() {
    if (!CrazyDisplay::UsesOwnArtwork()) return CardDisplay::GetCardCel();
    // The back has a cel per variant, while the faces have a separate view per variant.
    if (m_nCard == FACE_DOWN_CARD || m_bFaceDown) return m_nVariant;
    // The marks show Very Crazy's special cards, which Mau-Mau does not have.
    const bool veryCrazy = m_table.GetState().IsVeryCrazy() && !CrazyState::IsMauMauRules();
    return GetFaceCel(m_nCard, veryCrazy && IsMarked());
}

bool CrazyCardDisplay::IsMarked() {
    return m_table.GetState().GetDiscardCount() > 1;
}

// ---- CrazyClickableCardDisplay

bool CrazyClickableCardDisplay::IsMarked() {
    // A hand card is marked from the start, though GetCardCel still drops the mark outside Very
    // Crazy.
    return true;
}

bool CrazyClickableCardDisplay::IsSelectable() {
    const CrazyState& state = m_table.GetState();
    if (!IsHumanTurnOpen(m_table) || m_nOwner != state.GetCurrentPlayer() || m_bFaceDown) return false;
    // Mau-Mau: a drawn card that may be played is played or passed on with its two buttons.
    if (state.GetDrawnCard() != EMPTY_CARD) return false;
    // One card at a time: none of another seat's cards is held.
    for (int seat = 0; seat < CRAZY_NUM_PLAYERS; seat++) {
        if (state.IsSeatEmpty(seat)) continue;
        const CrazyPlayerDisplay* player = m_table.GetDisplay().GetPlayer(seat);
        if (!player) continue;
        for (int i = 0; i < CRAZY_PILE_SIZE; i++) {
            CrazyClickableCardDisplay* card = player->GetCard(i);
            // The card itself is exempt, so that it stays selectable while it is being pressed or
            // dragged.
            if (card != this && card->IsPressed()) return false;
        }
    }
    return true;
}

// Does not ask IsSelectable: the button that plays a drawn card calls this directly while hand
// cards are closed to the mouse.
void CrazyClickableCardDisplay::OnClick() {
    const CrazyState& state = m_table.GetState();
    if (!state.IsLegalPlay(m_nCard)) {
        ShowCrazyRefusal(state);
        return;
    }
    m_table.GetGame().PlayCard(m_nOwner, m_nCard);
}

bool CrazyClickableCardDisplay::IsOverDiscards() {
    // The whole rectangle must fit: a card 71 wide at x 400 ends at 471, within 513, but at x 450
    // it ends at 521 and misses.
    return GetX() >= CRAZY_DROP_LEFT && GetY() >= CRAZY_DROP_TOP && GetX() + GetWidth() <= CRAZY_DROP_RIGHT &&
           GetY() + GetHeight() <= CRAZY_DROP_BOTTOM;
}

void CrazyClickableCardDisplay::OnDrop() {
    if (!IsOverDiscards()) {
        GoBack();
        return;
    }
    const CrazyState& state = m_table.GetState();
    if (!state.IsLegalPlay(m_nCard)) {
        // The card returns before the message opens, so it does not hang over the table meanwhile.
        GoBack();
        ShowCrazyRefusal(state);
        return;
    }
    // The card flies on from where it was dropped.
    m_table.GetGame().PlayCard(m_nOwner, m_nCard);
}

void CrazyClickableCardDisplay::GoBack() {
    // Dragging raised the priority, so both depth and place are restored.
    SetPriority(GetSavedPriority());
    SetPosition(GetStartX(), GetStartY());
}

// ---- CrazyStockDisplay

void CrazyStockDisplay::OnRightDown(kivEvent& event) {
    if (event.m_bClaimed || !IsVisible() || !IsSelectable() || !IsHit(event)) return;
    Press(event);
    event.m_bClaimed = true;
}

void CrazyStockDisplay::OnRightUp(kivEvent& event) {
    // Read first, because Release ends the press.
    const bool pressed = m_bRightPressed;
    Release(event);
    // Selectability is asked again, since the table may have changed between press and release.
    if (pressed && IsHit(event) && IsSelectable()) {
        event.m_bClaimed = true;
        OnClick();
    }
}

void CrazyStockDisplay::OnKey(kivEvent& event) {
    if (event.m_nKey != kSpaceKey || !IsVisible() || !IsSelectable()) return;
    event.m_bClaimed = true;
    OnClick();
}

bool CrazyStockDisplay::IsSelectable() {
    // A click the rules refuse (Mau-Mau, a legal card in hand) is answered in OnClick.
    if (!m_bClickable || !IsHumanTurnOpen(m_table)) return false;
    const CrazyState& state = m_table.GetState();
    // An empty pile, or a drawn card still awaiting its decision, leaves nothing to draw.
    return state.GetDrawPileCount() > 0 && state.GetDrawnCard() == EMPTY_CARD;
}

void CrazyStockDisplay::OnClick() {
    const CrazyState& state = m_table.GetState();
    if (!state.MayDraw()) {
        // With a suit still owed the click is ignored silently, as the message about a playable
        // card would not fit.
        if (state.GetChosenSuit() != ANY_SUIT)
            ShowMessageBox(GetString("SID_CRAZY_MUSTPLAYPLAYABLE"), GetString("SID_CRAZY_CRAZYEIGHTS"),
                           plat::MB_OK);
        return;
    }
    m_table.GetGame().PlayCard(state.GetCurrentPlayer(), EMPTY_CARD);
}

CardDisplay* CrazyStockDisplay::CreateCardDisplay(kivPlane* plane) {
    // Gives the piles the game's own card pictures; owner 0 has no meaning for a pile card.
    return new CrazyCardDisplay(m_table, 0, plane);
}
