/*
 * Draws one seat of the table from the current SkatState. Init creates the status texts, contract
 * icon and markers, all hidden; Update then places them and takes cards for the hand and the trick
 * from the display's shared pool. Update calls UpdatePlaqueTags and UpdateStatus, and UpdateStatus
 * leaves the placing of its line to LayoutStatus. Init has to run first, because the other methods
 * work with the seat number and pointers it stores.
 */
#include "Card/skat/skatplayerdisplay.h"

#include <cstdio>

#include "Card/skat/skatcarddisplay.h"
#include "Card/skat/skatdisplay.h"
#include "Card/skat/skatpictures.h"
#include "Card/skat/skatroom.h"
#include "Card/skat/skattable.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivtextfit.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/shell.h"

namespace skat_player_display {

constexpr int kCharacterPriority = 200;
constexpr int kHandPriority = 10;
constexpr int kTrickPriority = 91;
constexpr int kRaise = 20;
constexpr int kStatusFont = 31;
constexpr int kStatusHeight = 16;
constexpr int kWinningMarkerDx = -5;
constexpr int kWinningMarkerDy = -25;

Plaque* PlaqueOf(int seat) {
    Shell* shell = GetShell();
    Character* character = shell ? shell->GetPlayerCharacter(seat) : nullptr;
    return character ? character->GetPlaque() : nullptr;
}

}  // namespace skat_player_display

SkatPlayerDisplay::~SkatPlayerDisplay() = default;

// Each call adds new texts and views to the main plane and overwrites the stored pointers, so it
// belongs once in the set-up of a seat.
void SkatPlayerDisplay::Init(int seat) {
    using namespace skat_player_display;
    m_nSeat = seat;
    Shell* shell = GetShell();
    Character* character = shell ? shell->GetPlayerCharacter(seat) : nullptr;
    if (character) {
        const TrickPoint at = SkatDisplay::GetCharacterPosition(SkatState::MapIndex2(seat));
        character->SetPriority(kCharacterPriority);
        character->SetPosition(at.x, at.y);
        character->Show(false, 0);
    }
    kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    if (!plane) return;
    Plaque* plaque = PlaqueOf(seat);
    // A seat without a plaque gets priority 300 and a text width of 104. A plaque 116 wide gives
    // the same 104, as 12 comes off its width.
    const int plaquePriority = plaque ? plaque->GetPriority() : 300;
    const int width = plaque ? plaque->GetWidth() - 12 : 104;
    for (kivText*& status : m_apStatus) {
        status = plane->AddText(nullptr, -1, "", kStatusFont, width, kStatusHeight, 0, 0, plaquePriority + 1,
                                17, -1);
        status->Hide();
    }
    m_pIcon = plane->AddView(nullptr, -1, skat_pictures::kNullIcon, 0, 0, plaquePriority + 10, 0, 255, false);
    m_pIcon->Hide();
    if (shell && shell->IsPlayerHuman(seat)) {
        for (kivView*& marker : m_apMarkers) {
            marker = plane->AddView(nullptr, -1, skat_pictures::kWinningMarker, 0, 0, 1, 0, 255, false);
            marker->Hide();
        }
    }
}

// One reason is enough: a human seat, all hands shown, a trick number past the last trick, the
// caller's reveal, or a declarer who announced open once play has begun.
bool SkatPlayerDisplay::IsHandFaceUp(bool reveal) const {
    const SkatState& state = m_table.GetState();
    return state.Host().IsPlayerHuman(m_nSeat) || m_table.GetDisplay().IsShowAllHands() ||
           state.GetTrickNumber() > SKAT_NUM_TRICKS || reveal ||
           (state.IsOpenAnnounced() && state.GetGameStage() >= SKAT_GS_PLAYING &&
            m_nSeat == state.GetDeclarer());
}

// After the figure and name it hides the old markers, status and icon before rebuilding, so
// nothing of the previous position remains. With nameOnly it stops early and leaves cards, tags
// and status as they were.
void SkatPlayerDisplay::Update(bool nameOnly, bool reveal) {
    using namespace skat_player_display;
    SkatState& state = m_table.GetState();
    SkatDisplay& display = m_table.GetDisplay();
    const int side = SkatState::MapIndex2(m_nSeat);
    Shell* shell = GetShell();
    Character* character = shell ? shell->GetPlayerCharacter(m_nSeat) : nullptr;
    if (character) {
        const TrickPoint at = SkatDisplay::GetCharacterPosition(side);
        character->SetPriority(kCharacterPriority);
        character->SetPosition(at.x, at.y);
        if (Plaque* plaque = character->GetPlaque())
            if (kivText* name = plaque->GetNameText()) SetTextFitted(*name, shell->GetPlayerName(m_nSeat));
    }
    if (!nameOnly) UpdatePlaqueTags();
    if (character) character->Show(false, 0);
    if (nameOnly) return;

    for (kivView* marker : m_apMarkers)
        if (marker) marker->Hide();
    for (kivText* status : m_apStatus)
        if (status) status->Hide();
    if (m_pIcon) m_pIcon->Hide();
    UpdateStatus(false);

    const int stage = state.GetGameStage();
    // Sorts the hand inside the SkatState itself, not a copy, so a slot number read before this
    // call may name another card afterwards.
    if (stage >= SKAT_GS_AUCTION_FM)
        SkatState::SortCards(state.GetPlayerHand(m_nSeat), SKAT_HAND_SLOTS, state.GetSortOrder());
    const bool faceUp = IsHandFaceUp(reveal);
    const bool forward = state.GetCardSorting();
    const int handSize = state.GetPlayerHandSize(m_nSeat);
    const bool human = state.Host().IsPlayerHuman(m_nSeat);
    CardCode passed[2] = {EMPTY_CARD, EMPTY_CARD};
    bool raise = false;
    // During the exchange the human seat that is dealing with the skat sees the two passed cards
    // lifted out of its hand. Ramsch has no declarer, so there the current player is that seat;
    // otherwise it is the declarer.
    if (stage == SKAT_GS_EXCHANGE_SKAT && human) {
        const bool ramsch = state.GetContract() == SKATCT_RAMSCH;
        raise = ramsch ? m_nSeat == state.GetCurrentPlayer() : m_nSeat == state.GetDeclarer();
        state.GetPassedSkat(&passed[0], &passed[1]);
    }
    const bool markers = state.GetShowLegalAndWinning() && stage == SKAT_GS_PLAYING &&
                         m_nSeat == state.GetCurrentPlayer() && human && !state.IsHandOver() &&
                         !state.IsTrickOver();
    int n = 0;
    for (int k = 0; k < SKAT_HAND_SLOTS; k++) {
        // With forward off the slots are read from the far end: k = 0 reads slot SKAT_HAND_SLOTS -
        // 1.
        const CardCode card = state.GetHandCard(m_nSeat, forward ? k : SKAT_HAND_SLOTS - 1 - k);
        // Empty slots do not advance n, so the cards close up and n is the place on the screen,
        // not the slot.
        if (card == EMPTY_CARD) continue;
        SkatCardDisplay* shown = display.TakeCard();
        m_apHand[n] = shown;
        // No card came from the pool. The count stays at the cards shown so far, and the loop
        // further down clears the remaining pointers.
        if (!shown) break;
        shown->m_nCard = faceUp ? card : FACE_DOWN_CARD;
        // A face-down card takes the variant of the opposite side: side 1 gives 3 and side 2 gives
        // 0. Odd stays odd, so the card keeps its upright or sideways lie.
        shown->m_nVariant = faceUp ? side : (side + 2) % 4;
        shown->m_nSeat = m_nSeat;
        shown->m_nOwner = m_nSeat;
        shown->m_bFaceDown = false;
        shown->SetAlpha(255);
        TrickPoint at = SkatDisplay::GetHandCardPosition(side, n, handSize, faceUp, !faceUp);
        if (raise && (card == passed[0] || card == passed[1])) at.y -= kRaise;
        const int priority = SkatDisplay::GetHandCardPriority(side, n, handSize, faceUp) + kHandPriority;
        shown->SetPosition(at.x, at.y);
        shown->SetPriority(priority);
        shown->Show();
        if (markers && n < SKAT_HAND_SIZE && m_apMarkers[n]) {
            kivView* marker = m_apMarkers[n];
            // An illegal card is shaded and a legal winning card gets the mark; a legal card that
            // does not win stays plain.
            if (!state.IsLegalPlay(m_nSeat, card, 0)) {
                marker->SetView(skat_pictures::kShading);
                marker->SetCel(shown->m_nVariant % 2);
                marker->SetPosition(at.x, at.y);
                marker->SetPriority(priority + 1);
                marker->Show();
            } else if (state.IsWinningCard(m_nSeat, card)) {
                marker->SetView(skat_pictures::kWinningMarker);
                marker->SetCel(0);
                marker->SetPosition(at.x + kWinningMarkerDx, at.y + kWinningMarkerDy);
                marker->SetPriority(priority + 1);
                marker->Show();
            }
        }
        n++;
    }
    m_nHandCount = n;
    // The pool may give these cards to another seat at the next update, so places past the count
    // must not keep old pointers.
    for (int k = n; k < SKAT_HAND_SLOTS; k++) m_apHand[k] = nullptr;

    m_pTrickCard = nullptr;
    const CardCode played = state.GetPlayedCard(m_nSeat, 0);
    if (stage == SKAT_GS_PLAYING && state.GetTrickNumber() <= SKAT_NUM_TRICKS && played != EMPTY_CARD) {
        if (SkatCardDisplay* trick = display.TakeCard()) {
            const TrickPoint at = SkatDisplay::GetTrickCardPosition(side);
            trick->m_nCard = played;
            trick->m_nSeat = m_nSeat;
            trick->m_nOwner = m_nSeat;
            trick->m_nVariant = side;
            trick->m_bFaceDown = false;
            trick->SetAlpha(255);
            trick->SetPosition(at.x, at.y);
            // Priority follows the order of play, so later cards lie over earlier ones. With seat
            // 2 leading, seat 2 gets 91, seat 0 gets 91 + (0 - 2 + 3) % 3 = 92 and seat 1 gets 93.
            trick->SetPriority(kTrickPriority + (m_nSeat - state.GetLeader(0) + 3) % 3);
            trick->Show();
            m_pTrickCard = trick;
        }
    }
}

// Chooses the words by stage: the auction first, then Ramsch, then declarer or defender, each
// branch ending in LayoutStatus. In a stage that fits none of them it returns without touching the
// texts, which Update has already hidden.
void SkatPlayerDisplay::UpdateStatus(bool auctionView) {
    const SkatState& state = m_table.GetState();
    kivText* first = m_apStatus[0];
    kivText* second = m_apStatus[1];
    if (!first || !second) return;
    const int stage = state.GetGameStage();
    const int ramsch = state.GetRamschStage();
    if (auctionView || (stage >= SKAT_GS_AUCTION_FM && stage <= SKAT_GS_CHOOSE_CONTRACT &&
                        ramsch != RAMSCH_GS_EXCHANGE_SKAT)) {
        second->SetText("");
        // A seat reads as passed when the state says so. In the forced auction view it also does
        // in the stages listed here, such as a fresh deal or Ramsch play, whatever HasPassed
        // returns.
        const bool passedView =
            state.HasPassed(m_nSeat) ||
            (auctionView &&
             (stage == SKAT_GS_DEAL_CARDS || (ramsch == RAMSCH_GS_GRAND_BID && state.GetNumPassed() == 0) ||
              ramsch == RAMSCH_GS_EXCHANGE_SKAT || ramsch == RAMSCH_GS_PLAYING));
        if (passedView) {
            // A passed seat is labelled as passing while bidding lasts and as a defender from
            // SKAT_GS_PICKUP_SKAT on. Ramsch has no defenders, so its exchange and play keep the
            // pass label.
            const bool pass = stage < SKAT_GS_PICKUP_SKAT || ramsch == RAMSCH_GS_EXCHANGE_SKAT ||
                              ramsch == RAMSCH_GS_PLAYING;
            first->SetText(GetString(pass ? "SID_GENERIC_PASS" : "SID_SKAT_DEFENDERS"));
        } else if ((m_nSeat == state.GetAuctionOpponent(state.GetCurrentPlayer()) && state.GetBid() > 0) ||
                   (m_nSeat == state.GetDeclarer() && stage >= SKAT_GS_PICKUP_SKAT)) {
            first->SetText(FormatText(GetString("SID_SKAT_BID_FORMAT"), {state.GetBid()}).c_str());
        } else {
            first->SetText("");
        }
        LayoutStatus(false);
        first->Show();
        return;
    }
    if (stage != SKAT_GS_PLAYING && stage != SKAT_GS_SCORING && ramsch != RAMSCH_GS_EXCHANGE_SKAT) return;
    second->SetText("");
    if (state.GetContract() == SKATCT_RAMSCH) {
        const char* text = "";
        if (ramsch == RAMSCH_GS_GRAND_BID) {
            text = state.HasPassed(m_nSeat) ? GetString("SID_GENERIC_PASS") : "";
        } else if (ramsch == RAMSCH_GS_EXCHANGE_SKAT ||
                   (ramsch > RAMSCH_GS_EXCHANGE_SKAT && state.GetRamschVersion() == SKATR_SCHIEBERAMSCH)) {
            text = state.GetLookedAtSkat(m_nSeat) ? "" : GetString("SID_SKAT_PASS_SCHIEBERAMSCH_SKAT");
        }
        first->SetText(text);
        LayoutStatus(false);
        return;
    }
    if (m_nSeat == state.GetDeclarer()) {
        char bid[16];
        std::snprintf(bid, sizeof bid, "%d ", state.GetBid());
        first->SetText(bid);
        const int contract = state.GetContract();
        // Suit contracts find their icon by offset: contract 2 gives 3100058 + 2 = 3100060, clubs.
        // Null and Grand have pictures outside that run and are picked by name.
        const int icon = contract == SKATCT_NULL    ? skat_pictures::kNullIcon
                         : contract == SKATCT_GRAND ? skat_pictures::kGrandIcon
                                                    : skat_pictures::kContractIconBase + contract;
        if (m_pIcon) m_pIcon->SetView(icon);
        second->SetText(state.IsHandGame() ? GetString("SID_SKAT_SPACEHAND") : "");
        LayoutStatus(true);
        return;
    }
    first->SetText(GetString("SID_SKAT_DEFENDER"));
    LayoutStatus(false);
}

// Centres first text, icon and second text as one group on the plaque's number line. With the line
// at x 100 and 104 wide, widths of 30, 12 and 20 sum to 62, so the group starts at 100 + (104 -
// 62) / 2 = 121, the icon at 151 and the second text at 163.
void SkatPlayerDisplay::LayoutStatus(bool withIcon) {
    const SkatState& state = m_table.GetState();
    kivText* first = m_apStatus[0];
    kivText* second = m_apStatus[1];
    Plaque* plaque = skat_player_display::PlaqueOf(m_nSeat);
    kivText* line = plaque ? plaque->GetNumberText() : nullptr;
    if (!first || !second) return;
    int lineX = 0, lineY = 0, lineWidth = first->GetBoxWidth();
    if (line) {
        lineX = line->GetX();
        lineY = line->GetY();
        lineWidth = line->GetWidth();
        // The font has to be taken over before the text widths are measured below, or the group
        // would be centred by the wrong widths.
        for (kivText* text : {first, second}) {
            text->SetFont(line->GetFontNumber());
            text->SetHeight(line->GetBoxHeight());
        }
    }
    const bool playing = state.GetGameStage() >= SKAT_GS_PLAYING;
    // The second text counts only when it is not empty and play has been reached; otherwise it
    // adds no width and is hidden.
    const bool hasSecond = second->GetText() && *second->GetText() && playing;
    const int w1 = first->GetMaxLineWidth();
    const int w2 = hasSecond ? second->GetMaxLineWidth() : 0;
    const int wi = withIcon && m_pIcon ? m_pIcon->GetWidth() : 0;
    const int x = lineX + (lineWidth - (w1 + w2 + wi)) / 2;
    first->SetPosition(x, lineY);
    first->Show();
    if (m_pIcon) {
        if (withIcon) {
            m_pIcon->SetPosition(x + w1, lineY + 3);
            m_pIcon->Show();
        } else {
            m_pIcon->Hide();
        }
    }
    if (hasSecond) {
        second->SetPosition(x + w1 + wi, lineY);
        second->Show();
    } else {
        second->Hide();
    }
}

// The old tags go first, since every full update adds its tags anew and they would otherwise pile
// up.
void SkatPlayerDisplay::UpdatePlaqueTags() {
    const SkatState& state = m_table.GetState();
    Plaque* plaque = skat_player_display::PlaqueOf(m_nSeat);
    SkatRoom& room = m_table.GetRoom();
    if (plaque) plaque->RemoveAllTags();
    const int stage = state.GetGameStage();
    if (stage >= SKAT_GS_AUCTION_FM && stage <= SKAT_GS_NO_BIDS_YET) {
        room.ClearCurrentPlayerMark();
        const int view = m_nSeat == state.GetDealer()     ? skat_pictures::kDealerTag
                         : m_nSeat == state.GetForehand() ? skat_pictures::kForehandTag
                                                          : skat_pictures::kThirdSeatTag;
        if (plaque) plaque->AddTag(view, 0, nullptr);
    } else {
        room.MarkCurrentPlayer(state.GetDealer());
    }
    const bool ramsch = state.GetContract() == SKATCT_RAMSCH;
    // Together these two tests let through only the declarer of a game other than Ramsch, once the
    // contract has been chosen.
    if (stage <= SKAT_GS_CHOOSE_CONTRACT && !ramsch) return;
    if (!plaque || m_nSeat != state.GetDeclarer() || ramsch) return;
    if (state.GetAnnouncements() > 0) {
        // The first test that holds wins, so at most one tag stands for the announcements: open
        // before Schwarz before Schneider.
        if (state.IsOpenAnnounced())
            plaque->AddTag(skat_pictures::kOpenTag, 0,
                           GetString(state.GetContract() == SKATCT_NULL ? "SID_SKAT_NULLOPENDESCRIPTION"
                                                                        : "SID_SKAT_OPENDESCRIPTION"));
        else if (state.IsSchwarzAnnounced())
            plaque->AddTag(skat_pictures::kSchwarzTag, 0, GetString("SID_SKAT_SCHWARZDESCRIPTION"));
        else if (state.IsSchneiderAnnounced())
            plaque->AddTag(skat_pictures::kSchneiderTag, 0, GetString("SID_SKAT_SCHNEIDERDESCRIPTION"));
    }
    if (state.GetAllowKontra()) {
        const int multiplier = state.GetMultiplier();
        const int view = multiplier == 2   ? skat_pictures::kMultiplier2Tag
                         : multiplier == 4 ? skat_pictures::kMultiplier4Tag
                         : multiplier == 8 ? skat_pictures::kMultiplier8Tag
                                           : 0;
        if (view) plaque->AddTag(view, 0, nullptr);
    }
}
