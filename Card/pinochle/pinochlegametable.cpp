// The table's face of the game: seats, the positions of characters and cards, the hands'
// layouts, the play area, the score board's bid marker, and the human's clicks on his cards.
#include <algorithm>

#include "Card/pinochle/pinochlegame.h"
#include "Card/trick/trickhandfan.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"

// Passes the tag and the current line number to Assert. The callers below test the condition
// themselves and call this only once it has failed, so the text merely describes the rule that was
// broken.
#define PINOCHLE_TABLE_ASSERT(text) Assert(text, "pinochlegame", __LINE__)

namespace pinochle_table {

// Table positions, not seat numbers: a two-handed game puts seat 1 at position 2. The layout
// methods of PinochleHand compare the position with a plain 2 for North, so these values cannot be
// renumbered on their own.
constexpr int kSouth = 0;
constexpr int kWest = 1;
constexpr int kNorth = 2;
constexpr int kEast = 3;
// Above a figure's plaque and buttons (its priority + 301).
constexpr int kMeldShownPriority = 500;
// How far the human's melded cards stand out of his hand.
constexpr int kMeldRaise = 14;

// GetInvalidPlayKey indexes this array with the reason code itself, with no offset. The order must
// follow the codes from PINOCHLE_MUST_FOLLOW to PINOCHLE_MUST_BEAT_TRUMP, and those must run from
// 0 to 3.
const char* const kInvalidPlayKeys[] = {"SID_PINOCHLE_MUSTFOLLOWSUIT", "SID_PINOCHLE_MUSTBEAT",
                                        "SID_PINOCHLE_MUSTPLAYTRUMP", "SID_PINOCHLE_MUSTBEATTRUMP"};

// The forward flag of a hand card's priority. In a face-up row each card lies over the one before
// it (left to right, top to bottom), so every card's corner index stays in sight; face-down rows
// keep the stacking they are given.
bool PriorityRunsForward(int side, bool faceUp, bool reversed) {
    if (!faceUp) return reversed;
    const bool fromEnd = side == kEast || side == kNorth;
    // East and North count their cards from the far end, so their flag is the opposite of the
    // others'. A face-up East hand laid out with reversed false gives false, while West with the
    // same argument gives true.
    return reversed == fromEnd;
}

}  // namespace pinochle_table

// Two-handed play swaps positions 1 and 2, so that the second player faces the first across the
// table while his seat number stays 1. SetSeat has to come before PrepareSeat, which reads both
// seat and position to place the figure and its texts.
void PinochleGame::SeatPlayers(bool keepCards) {
    const bool twoHand = IsTwoHand();
    for (int i = 0; i < PINOCHLE_MAX_PLAYERS; ++i) {
        int position = i;
        if (twoHand && i == 1) position = 2;
        if (twoHand && i == 2) position = 1;
        players[i]->SetSeat(i, position);
        players[i]->PrepareSeat(keepCards);
    }
    DebugLog("game type is: %d\n", GetGameType());
}

// Positions.

PinochlePoint PinochleGame::GetPlaquePosition(int position) const {
    const bool twoHand = IsTwoHand();
    switch (position) {
        case pinochle_table::kSouth:
            // Beside the hand, right of its last card. The double pack's hand reaches the East
            // hand's buttons: its figure sits left of it, under West's hand and over the menu bar.
            if (GetGameType() == PGT_DOUBLEPACK) return {62, 418};
            return {twoHand ? 548 : 540, twoHand ? 436 : 440};
        case pinochle_table::kWest:
            return {9, 193};
        case pinochle_table::kNorth:
            return twoHand ? PinochlePoint{245, 15} : PinochlePoint{206, 2};
        case pinochle_table::kEast:
            return {691, 193};
        default:
            PINOCHLE_TABLE_ASSERT("false");
            return {180, twoHand ? 436 : 440};
    }
}

PinochlePoint PinochleGame::GetPlayedCardPosition(int position) const {
    switch (position) {
        case pinochle_table::kSouth:
            return {362, 264};
        case pinochle_table::kWest:
            return {279, 217};
        case pinochle_table::kNorth:
            return {362, IsTwoHand() ? 144 : 134};
        case pinochle_table::kEast:
            return {409, 217};
        default:
            PINOCHLE_TABLE_ASSERT("false");
            return {362, 264};
    }
}

// Only South and North are expected here. The drawn card lies 5 further from the middle than that
// side's played card: South goes from y 264 to 269, and two-handed North from 144 to 139.
PinochlePoint PinochleGame::GetDrawnCardPosition(int position) const {
    PinochlePoint at = GetPlayedCardPosition(position);
    if (position == pinochle_table::kNorth) {
        at.y -= 5;
        return at;
    }
    if (position != pinochle_table::kSouth) PINOCHLE_TABLE_ASSERT("false");
    at.y += 5;
    return at;
}

// Sets up a fan for the side, lets it place the card within a single row, then shifts cards that
// belong to a second row. The size must be the number of cards being laid out, not merely an upper
// bound, because it decides both where the fan lies and whether East makes room for a second
// column.
PinochlePoint PinochleGame::GetHandCardPosition(int type, int position, int n, int size, bool faceUp,
                                                bool reversed) const {
    using namespace pinochle_table;
    const bool doublePack = type == PGT_DOUBLEPACK;
    const bool twoHand = type == PGT_TWOHANDPINOCHLE;
    // Cards per row. Only a face-up double-pack hand away from South is split, into rows of 10, so
    // card 13 there is card 3 of row 1. The other hands fit their full 20 or 12 cards in one row.
    const int rowCards = doublePack ? (!faceUp || position == kSouth ? 20 : 10) : 12;
    const int full = doublePack ? 20 : 12;
    if (size > full) PINOCHLE_TABLE_ASSERT("handSize <= fullHandSize");
    if (n >= size) PINOCHLE_TABLE_ASSERT("n < handSize");
    TrickHandFan fan{{}, false, false, true, twoHand ? 10 : 8};
    switch (position) {
        // West's, North's and East's hands and melds lie beside their figures and plaques, not
        // over them; a double pack's second column lies beside the first.
        case kWest:
        case kEast:
            // With more than 10 face-up cards East starts at 548 instead of 583. The second column
            // is moved 35 to the right further down, so it ends up where a single column would
            // have been.
            if (position == kWest)
                fan.start.x = 121;
            else
                fan.start.x = doublePack && faceUp && size > 10 ? 548 : 583;
            fan.start.y = doublePack ? (faceUp ? 147 : 176) : 156;
            fan.reversed = position == kEast;
            break;
        case kNorth:
            fan.start = {twoHand ? 357 : 318, twoHand ? 10 : 3};
            fan.alongX = fan.reversed = true;
            fan.centred = false;
            break;
        default:
            fan.start = {doublePack ? 185 : twoHand ? 252 : 242, twoHand ? 394 : 395};
            fan.alongX = true;
            if (doublePack) fan.faceUpStep = 19;
            break;
    }
    // A double pack's face-down hand keeps its place: it is not moved to the middle of where the
    // face-up hand would lie.
    if (doublePack && !faceUp) fan.faceUpStep = fan.faceDownStep;
    // Both rows are placed with the length of the first one. A hand of 13 in rows of 10 passes 10
    // for every card, so the three cards of the second row line up with the first row instead of
    // being arranged as a short row of their own.
    TrickPoint at = fan.GetCardPosition(n % rowCards, std::min(size, rowCards), rowCards, faceUp, reversed);
    const int row = n / rowCards;
    if (row > 0) {
        // The second row lies a card's width or height on, and half a step along.
        const int half = (faceUp ? fan.faceUpStep : fan.faceDownStep) / 2;
        // True when the column is filled from its far end, as for a face-up East hand with
        // reversed false. The half step must then be taken backwards to stay in the direction the
        // cards run.
        const bool fromEnd = (fan.reversed != reversed) == faceUp;
        if (fan.alongX)
            at = {at.x + half, at.y + 35 * row};
        else
            at = {at.x + 35 * row, at.y + (fromEnd ? -half : half)};
    }
    return {at.x, at.y};
}

// Groups run leftwards from x 155 and the cards of a group run down in steps of 35. The value of
// group must be a position among the groups shown, below groups, and not the card's own meldGroup
// number.
PinochlePoint PinochleGame::GetMeldTilePosition(bool top, int card, int group, int groups) {
    if (group >= groups) PINOCHLE_TABLE_ASSERT("m < numberOfMelds");
    int step = 80;
    // The leftmost group may lie at most 145 from the first, which keeps x at 10 or more. Two
    // groups use the step of 80 and three use 50; four would need 150, so the step shrinks to 48
    // and the last group lands at 155 - 144 = 11.
    if (80 * (groups - 1) > 145) {
        step = 50;
        while (step > 0 && step * (groups - 1) > 145) --step;
    }
    return {155 - step * group, card * 35 + (top ? 10 : 321)};
}

int PinochleGame::GetMeldTilePriority(int card, int group, int groups) {
    if (group >= groups) PINOCHLE_TABLE_ASSERT("m < numberOfMelds");
    // Earlier groups lie further right and get higher priorities, five slots to a group. With
    // three groups, card 2 of group 0 gets 2 * (10 + 2) = 24 and card 2 of group 2 gets 4. The
    // ranges of neighbouring groups stay apart only while a group has at most five cards.
    return 2 * ((groups - group - 1) * 5 + card);
}

PinochlePoint PinochleGame::GetTrumpCardPosition() const {
    return IsTwoHand() ? PinochlePoint{707, 172} : PinochlePoint{363, 170};
}

PinochleRect PinochleGame::GetPlayArea() const {
    if (IsTwoHand()) return {235, 125, 400, 320};
    if (GetGameType() == PGT_DOUBLEPACK) return {195, 135, 410, 290};
    return {175, 125, 450, 320};
}

PinochleBidMarker PinochleGame::GetBidMarker() const {
    PinochleBidMarker marker;
    // The marker is returned as constructed until trump is chosen and a high bidder is known, so
    // callers have to look at shown before using the frames.
    if (!IsAuctionGame() || !trumpChosen || highBidder < 0) return marker;
    const PinochlePlayer* bidder = GetPlayer(highBidder);
    if (!bidder) return marker;
    static const int kTop[4] = {8, 48, 22, 62};
    static const int kBottom[4] = {23, 63, 34, 74};
    // The mask keeps the index inside the two tables of four. Seat 2, for example, gets a name
    // frame of {5, 20, 91, 12}, while the bid text and score frame share one row for seats 0 and 2
    // and another for 1 and 3.
    const int seat = bidder->seat & 3;
    const bool southNorth = seat == 0 || seat == 2;
    marker.shown = true;
    marker.nameFrame = {9 - 4, kTop[seat] - 2, 100 - 9, kBottom[seat] - kTop[seat]};
    marker.bidText = {104, southNorth ? 19 : 59};
    marker.scoreFrame = {102, southNorth ? 20 : 60, 35, 12};
    return marker;
}

// Faces and layouts.

void PinochleGame::ShowCardFace(PinochleCard* card, bool faceUp, bool twoHand) {
    const PinochlePlayer* owner = card->owner;
    int orientation = 0;
    // Backs are turned half a round from faces: seat 1 gets 1 face up and 3 face down. Two-handed
    // games use only 0 and 2 for faces and leave backs at 0, as cards without an owner are.
    if (owner && !twoHand) orientation = faceUp ? owner->seat & 3 : (owner->seat + 2) & 3;
    if (owner && twoHand && faceUp) orientation = owner->seat == 0 ? 0 : 2;
    card->faceUp = faceUp;
    card->place.orientation = static_cast<int8_t>(orientation);
    card->place.shown = true;
}

int GetPinochleMarkerCel(const PinochleCard& card, bool twoHand) {
    // Seats 0 and 2 share cel 0 and seats 1 and 3 share cel 1. Two-handed games and cards without
    // an owner use cel 0.
    return twoHand || !card.owner ? 0 : card.owner->seat % 2;
}

int PinochleHand::GetDisplaySize(bool doublePack) const {
    // A double-pack hand counts as 10 cards larger, capped at 20: 5 cards give 15, and 12 give 20.
    // An empty hand still gives 10.
    return doublePack ? std::min(Size() + 10, 20) : Size();
}

namespace pinochle_table {

void PlaceCard(PinochleCard* card, PinochlePoint at, int priority) {
    // Positions and priorities are stored in 16 bits, so values outside that range would not
    // survive the casts.
    card->place.x = static_cast<int16_t>(at.x);
    card->place.y = static_cast<int16_t>(at.y);
    card->place.priority = static_cast<int16_t>(priority);
}

bool ShowsFaces(const PinochlePlayer& owner) {
    return owner.IsHuman() || owner.GetGame().showAllHands;
}

}  // namespace pinochle_table

// Places the whole hand in display order and ignores meld groups. With turnCards false the cards
// are moved and shown but keep their present face and orientation.
void PinochleHand::LayOut(bool turnCards) {
    if (!owner) return;
    const PinochleGame& game = owner->GetGame();
    // While the game is playing out, the cards keep the places they have.
    if (game.playingOut) return;
    const int side = owner->position;
    const bool faces = pinochle_table::ShowsFaces(*owner);
    // False only for face-up hands away from North. The same flag must go to both the position and
    // the priority, or the stacking would no longer match the direction in which the cards lie.
    const bool reversed = !(faces && side != 2);
    const bool ascending = IsPinochleCardOrderAscending(game.GetGameData());
    const int type = game.GetGameType();
    const int n = Size();
    for (int i = 0; i < n; ++i) {
        PinochleCard* card = GetDisplayCard(i, ascending);
        pinochle_table::PlaceCard(card, game.GetHandCardPosition(type, side, i, n, faces, reversed),
                                  PinochleGame::GetHandCardPriority(
                                      i, n, pinochle_table::PriorityRunsForward(side, faces, reversed)) +
                                      10);
        if (turnCards)
            PinochleGame::ShowCardFace(card, faces, type == PGT_TWOHANDPINOCHLE);
        else
            card->place.shown = true;
    }
}

void PinochleHand::LayOutMeld() {
    if (!owner) return;
    // The human keeps his whole hand in sight under the meld box, his melded cards raised.
    if (owner->IsHuman()) {
        LayOut(true);
        // LayOut has to come first, since it writes y from scratch and the raise is subtracted
        // from that value.
        for (int i = 0; i < Size(); ++i)
            if (CardAt(i)->meldGroup != 0) CardAt(i)->place.y -= pinochle_table::kMeldRaise;
        return;
    }
    const PinochleGame& game = owner->GetGame();
    const int side = owner->position;
    // Holds a full double-pack hand, and the loop's count < 20 test keeps writes inside it.
    // Collecting group by group, from 1 to meldCount, puts the cards of one meld next to each
    // other.
    PinochleCard* melded[20];
    int count = 0;
    for (int group = 1; group <= meldCount; ++group)
        for (int i = 0; i < Size() && count < 20; ++i) {
            PinochleCard* card = CardAt(i);
            if (card->meldGroup != group) continue;
            bool seen = false;
            for (int k = 0; k < count && !seen; ++k) seen = melded[k] == card;
            if (!seen) melded[count++] = card;
        }
    const bool ascending = IsPinochleCardOrderAscending(game.GetGameData());
    const int type = game.GetGameType();
    for (int i = 0; i < count; ++i) {
        PinochleCard* card = melded[ascending ? i : count - 1 - i];
        // Beside the figures, as the hands.
        pinochle_table::PlaceCard(card, game.GetHandCardPosition(type, side, i, count, true, side == 2),
                                  PinochleGame::GetHandCardPriority(
                                      i, count, pinochle_table::PriorityRunsForward(side, true, side == 2)) +
                                      pinochle_table::kMeldShownPriority);
        PinochleGame::ShowCardFace(card, true, type == PGT_TWOHANDPINOCHLE);
    }
    // Group 0 means the card is in no meld. These cards stay hidden until another layout such as
    // LayOut shows them again.
    for (int i = 0; i < Size(); ++i)
        if (CardAt(i)->meldGroup == 0) CardAt(i)->place.shown = false;
}

// Lays the melds out as tiles apart from the hand and closes up the remaining cards as a smaller
// hand. RemoveAndLayOut and LayOutAllHands choose it for two-handed games while the stock still
// has cards.
void PinochleHand::LayOutWithMeld() {
    if (!owner) return;
    const PinochleGame& game = owner->GetGame();
    const int side = owner->position;
    const bool faces = pinochle_table::ShowsFaces(*owner);
    const bool reversed = !(faces && side != 2);
    const int type = game.GetGameType();
    const bool twoHand = type == PGT_TWOHANDPINOCHLE;
    int groups = 0;
    // Group numbers may have gaps, so the groups present are counted first and m numbers them
    // without holes. With meldCount 3 and group 2 gone, groups is 2 and group 3 takes column 1.
    for (int group = 1; group <= meldCount; ++group) groups += HasMeldGroup(group) ? 1 : 0;
    int m = 0;
    for (int group = 1; group <= meldCount; ++group) {
        if (!HasMeldGroup(group)) continue;
        int k = 0;
        for (int i = 0; i < Size(); ++i) {
            PinochleCard* card = CardAt(i);
            if (card->meldGroup != group) continue;
            pinochle_table::PlaceCard(card, PinochleGame::GetMeldTilePosition(side == 2, k, m, groups),
                                      PinochleGame::GetMeldTilePriority(k, m, groups) + 10);
            PinochleGame::ShowCardFace(card, true, twoHand);
            ++k;
        }
        ++m;
    }
    int unmelded = 0;
    // The count must be complete before the first card is placed, because GetHandCardPosition
    // arranges the row by its size and asserts that the index lies below it. For the same reason j
    // advances only on unmelded cards.
    for (int i = 0; i < Size(); ++i) unmelded += CardAt(i)->meldGroup == 0 ? 1 : 0;
    const bool ascending = IsPinochleCardOrderAscending(game.GetGameData());
    int j = 0;
    for (int i = 0; i < Size(); ++i) {
        PinochleCard* card = GetDisplayCard(i, ascending);
        if (card->meldGroup != 0) continue;
        pinochle_table::PlaceCard(
            card, game.GetHandCardPosition(type, side, j, unmelded, faces, reversed),
            PinochleGame::GetHandCardPriority(j, unmelded,
                                              pinochle_table::PriorityRunsForward(side, faces, reversed)) +
                10);
        PinochleGame::ShowCardFace(card, faces, twoHand);
        ++j;
    }
}

// The card leaves the hand in every case; only the new layout is skipped when there is no owner or
// the game is playing out.
void PinochleHand::RemoveAndLayOut(PinochleCard* card) {
    RemoveCard(card);
    if (!owner) return;
    const PinochleGame& game = owner->GetGame();
    if (game.playingOut) return;
    if (game.IsTwoHand() && game.GetStockCount() > 0)
        LayOutWithMeld();
    else
        LayOut(true);
}

void PinochleGame::LayOutAllHands() {
    const bool withMeld = IsTwoHand() && GetStockCount() > 0;
    for (int i = 0; i < GetNumberOfPlayers(); ++i) {
        if (withMeld)
            players[i]->hand->LayOutWithMeld();
        else
            players[i]->hand->LayOut(true);
    }
}

// Seats.

void PinochlePlayer::PrepareSeat(bool keepCards) {
    // The hand is emptied before PlaceCharacter lays it out, and the plaque is cleared before
    // ShowBid, which would otherwise have its text wiped. With keepCards true, the cards and the
    // plaque's old text are left alone.
    if (!keepCards) hand->RemoveAll();
    if (seat >= 0 && !keepCards) m_pGame->GetHooks().SetPlaqueText(seat, "", 0);
    ShowBid();
    PlaceCharacter(keepCards);
}

void PinochlePlayer::PlaceCharacter(bool keepCards) {
    if (seat < 0 || position < 0) return;
    // Two-handed games have no use for seats 2 and 3. The hook is still called for them, with
    // shown false, so that their figures are told to disappear.
    const bool shown = !(m_pGame->IsTwoHand() && seat >= 2);
    const PinochlePoint at = m_pGame->GetPlaquePosition(position);
    m_pGame->GetHooks().ShowCharacter(seat, at.x, at.y, shown);
    if (shown && !keepCards) hand->LayOut(false);
}

void PinochlePlayer::ShowBid() {
    if (!m_pGame->IsAuctionGame() || seat < 0) return;
    // Bids belong on the plaque only between the start of the deal's tricks count and the choice
    // of trump. A player who is neither bidding nor has passed keeps the text he has.
    if (m_pGame->trumpChosen || m_pGame->trickNumber <= 0) return;
    if (isBidding)
        m_pGame->GetHooks().SetPlaqueText(seat, "SID_PINOCHLE_BID_FORMAT", bid);
    else if (hasPassed)
        m_pGame->GetHooks().SetPlaqueText(seat, "SID_GENERIC_PASS", 0);
}

// The score board.

void PinochleGame::UpdateScoreDisplay() {
    if (IsTeamGame()) {
        m_hooks.UpdateScoreBoard();
        return;
    }
    for (int i = 0; i < GetNumberOfPlayers(); ++i)
        m_hooks.SetPlaqueText(players[i]->seat, "SID_PINOCHLE_SCORE_FORMAT", players[i]->gameScore);
}

// The human's cards.

const char* PinochleGame::GetInvalidPlayKey(int reason) {
    // Any other reason gives null, and ShowInvalidPlay then opens no message box.
    return reason >= PINOCHLE_MUST_FOLLOW && reason <= PINOCHLE_MUST_BEAT_TRUMP
               ? pinochle_table::kInvalidPlayKeys[reason]
               : nullptr;
}

void PinochleGame::ShowInvalidPlay(int reason) {
    const char* key = GetInvalidPlayKey(reason);
    if (key) m_hooks.ShowMessageBox(GetString(key), GetString("SID_GENERIC_INVALIDPLAY"), plat::MB_OK);
}

// Tells whether the human may handle the card at all, be it to play or to select it for a meld.
// ClickCard and DropCard add the test for the current player, and MayPlay judges the rules of the
// trick.
bool PinochleGame::IsCardActive(const PinochleCard* card) const {
    if (!card || !IsHumanTurnToAct()) return false;
    const PinochlePlayer* owner = card->owner;
    if (!owner || owner->cardPlayed || IsTrickComplete() || !owner->IsHuman()) return false;
    if (IsAuctionGame() && !trumpChosen) return false;
    // Once all melds are in, only the current player's cards respond, unless meldBoxMode is 2.
    // Before that, a human can select meld cards without being the current player.
    if (!IsTwoHand() && AllPlayersMelded() && owner != GetPlayer(currentPlayer) && meldBoxMode != 2)
        return false;
    return true;
}

int PinochleGame::ClickCard(PinochleCard* card) {
    if (!IsCardActive(card) || card->owner != GetPlayer(currentPlayer)) return PINOCHLE_CARD_IGNORED;
    if (!IsTwoHand() && !AllPlayersMelded()) return PINOCHLE_CARD_IGNORED;
    if (IsTwoHand() && meldBoxMode == 1) return PINOCHLE_CARD_IGNORED;
    int reason = 0;
    // MayPlay supplies the reason that ShowInvalidPlay turns into a message, so a refused card is
    // explained while an ignored one gets no response.
    if (!MayPlay(card, &reason)) {
        ShowInvalidPlay(reason);
        return PINOCHLE_CARD_REFUSED;
    }
    // The card's index is worked out before SendPlay runs, so it refers to the hand with the card
    // still in it.
    SendPlay(EncodeCard(card), card->owner->hand->IndexOf(card));
    return PINOCHLE_CARD_PLAYED;
}

// Follows ClickCard's path for a card dragged by the human. A card dropped outside the play area
// is returned without a message, even if playing it would have been against the rules.
int PinochleGame::DropCard(PinochleCard* card, bool inPlayArea) {
    if (!IsCardActive(card) || card->owner != GetPlayer(currentPlayer)) return PINOCHLE_CARD_RETURNED;
    if (!IsTwoHand() && !AllPlayersMelded()) return PINOCHLE_CARD_RETURNED;
    int reason = 0;
    const bool allowed = MayPlay(card, &reason);
    if (inPlayArea && allowed) {
        SendPlay(EncodeCard(card), card->owner->hand->IndexOf(card));
        return PINOCHLE_CARD_PLAYED;
    }
    if (inPlayArea) {
        ShowInvalidPlay(reason);
        return PINOCHLE_CARD_REFUSED;
    }
    return PINOCHLE_CARD_RETURNED;
}

int PinochleGame::ToggleCardSelection(PinochleCard* card) {
    if (!IsCardActive(card) || !IsEnteringMeld()) return PINOCHLE_CARD_IGNORED;
    // The toggle comes before the scan below, so the button reflects the new selection. Meld done
    // is enabled only when no card in the melding player's hand is selected; one selected card is
    // enough to disable it.
    card->ToggleSelected();
    if (!IsTwoHand() && meldingPlayer) {
        bool any = false;
        for (int i = 0; i < meldingPlayer->hand->Size() && !any; ++i)
            any = meldingPlayer->hand->CardAt(i)->selected;
        m_hooks.EnableMeldDone(!any);
    }
    return PINOCHLE_CARD_TOGGLED;
}

#undef PINOCHLE_TABLE_ASSERT
