/*
 * Rebuilds one seat's picture from the live hand each time Refresh runs, holding no game data of
 * its own beyond the seat number. Init allocates thirteen hand displays and one trick display that
 * are then reused: Refresh hides them all, sorts the seat's cards, decides whether they lie face
 * up and whether they form the dummy, and shows as many as the seat holds. BridgeDisplay's static
 * layout functions give the places, and the table's state, room, hooks and display give the facts.
 */
#include "Card/bridge/table/bridgeplayerdisplay.h"

#include "Card/bridge/bridgepictures.h"
#include "Card/bridge/bridgeroom.h"
#include "Card/bridge/bridgestate.h"
#include "Card/bridge/bridgetable.h"
#include "Card/bridge/table/bridgecarddisplay.h"
#include "Card/bridge/table/bridgedisplay.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/player.h"
#include "shell/shell.h"

namespace {

// Hand cards start at 10 and trick cards at 24, so a dummy card of order 12 gets 22 and still lies
// below the trick.
constexpr int kHandPriority = 10;
constexpr int kTrickPriority = 24;
constexpr int kCharacterPriority = 100;

// The compass tag's cel of each seat: North 0, South 1, East 2, West 3.
constexpr int kCompassCels[BRIDGE_NUM_PLAYERS] = {1, 3, 0, 2};

// Null when there is no shell, so callers test the result before using it.
Character* PlayerDisplayCharacterOf(int seat) {
    Shell* shell = GetShell();
    return shell ? shell->GetPlayerCharacter(seat) : nullptr;
}

}  // namespace

BridgePlayerDisplay::~BridgePlayerDisplay() {
    for (BridgeCardDisplay*& card : m_apHand) {
        delete card;
        card = nullptr;
    }
    delete m_pTrickCard;
}

// Must run once before Refresh, which uses the displays without testing them. The object owns them
// until its destructor.
void BridgePlayerDisplay::Init(int seat) {
    m_nSeat = seat;
    for (BridgeCardDisplay*& card : m_apHand) {
        card = new BridgeCardDisplay(m_table, seat);
        card->m_nVariant = seat;
    }
    m_pTrickCard = new BridgeCardDisplay(m_table, seat);
    m_pTrickCard->m_nVariant = seat;
    if (Character* character = PlayerDisplayCharacterOf(seat)) {
        const BridgePoint at = BridgeDisplay::GetCharacterPosition(seat);
        character->SetPriority(kCharacterPriority);
        character->SetPosition(at.x, at.y);
    }
}

// The visibility test matters: a display hidden by Refresh keeps its old card code. A face-down
// card holds FACE_DOWN_CARD, so searching for its real code finds nothing.
BridgeCardDisplay* BridgePlayerDisplay::FindHandCard(CardCode card) const {
    for (BridgeCardDisplay* display : m_apHand)
        if (display && display->IsVisible() && display->m_nCard == card) return display;
    return nullptr;
}

void BridgePlayerDisplay::ShowCharacter() {
    Character* character = PlayerDisplayCharacterOf(m_nSeat);
    if (!character) return;
    if (Plaque* plaque = character->GetPlaque())
        plaque->AddTag(BRIDGE_COMPASS_TAG_VIEW, kCompassCels[m_nSeat], nullptr);
    character->Show(false, 0);
}

void BridgePlayerDisplay::Refresh() {
    BridgeState& state = m_table.GetState();
    BridgeRoom& room = m_table.GetRoom();
    const BridgeHandState& live = state.Live();
    const bool tutorial = room.IsTutorialRunning();
    ShowCharacter();
    // Hiding everything first clears the leftovers of a longer hand: with 9 cards left, displays 9
    // to 12 stay hidden.
    for (BridgeCardDisplay* card : m_apHand) card->Hide();
    m_pTrickCard->Hide();

    // The first count entries of the hand must be filled; an empty one among them is reported.
    const int count = state.CountCardsInHand(m_nSeat);
    CardCode sorted[BRIDGE_NUM_TRICKS] = {};
    for (int i = 0; i < count; i++) {
        sorted[i] = live.players[m_nSeat].hand[i];
        if (sorted[i] == EMPTY_CARD) Assert("sortedCards[i] != EMPTY_CARD", "bridgedisplay", __LINE__);
    }
    // Nobody is dummy before play starts, and in the tutorial only North is laid out as one.
    const bool isDummy = live.playStarted && m_nSeat == BridgeState::GetPartner(state.GetDeclarer()) &&
                         (!tutorial || m_nSeat == NORTH);
    const bool faceUp = m_table.GetDisplay().IsShowAllHands() ||
                        m_table.GetDisplay().IsTutorialSpadeContract() || (live.doubleDummy && !tutorial) ||
                        m_table.GetHooks().IsPlayerHuman(m_nSeat) || isDummy || state.GetTrickNumber() > 13 ||
                        (live.humanPlaysDeclarerSide && m_nSeat == state.GetDeclarer());
    const bool descending = !state.GetSortAscending();
    // False only for face-up hands of seats other than North; a side seat's dummy is then turned
    // back to true.
    bool facingTable = !(faceUp && m_nSeat != NORTH);
    if (isDummy && (m_nSeat == WEST || m_nSeat == EAST)) facingTable = true;
    // Spades stand in as the leading suit until the auction is over, or when the trump suit is 0.
    const int trump = state.IsAuctionOver() && state.GetTrumpSuit() != 0 ? state.GetTrumpSuit() : SPADES;
    SortCardsWithTrump(sorted, count, trump);

    for (int n = 0; n < count; n++) {
        BridgeCardDisplay* display = m_apHand[n];
        if (faceUp) {
            // Of 13 cards in descending order, place 0 takes sorted[12] and place 12 takes
            // sorted[0].
            display->m_nCard = descending ? sorted[count - 1 - n] : sorted[n];
            // A side seat's dummy stands upright.
            display->m_nVariant = isDummy && (m_nSeat == WEST || m_nSeat == EAST) ? SOUTH : m_nSeat;
        } else {
            display->m_nCard = FACE_DOWN_CARD;
            // A face-down card uses the variant of the seat opposite: seat 1 gets 3, seat 3 gets
            // 1.
            display->m_nVariant = (m_nSeat + 2) % BRIDGE_NUM_PLAYERS;
        }
        BridgePoint at;
        int priority;
        if (isDummy) {
            at = BridgeDisplay::GetDummyCardPosition(m_nSeat, n, count, facingTable);
            priority = kHandPriority + BridgeDisplay::GetDummyCardOrder(m_nSeat, n, count, facingTable);
        } else {
            at = BridgeDisplay::GetHandCardPosition(m_nSeat, n, count, faceUp, facingTable);
            priority =
                kHandPriority + BridgeDisplay::GetHandCardPriority(m_nSeat, n, count, faceUp, facingTable);
        }
        display->SetPosition(at.x, at.y);
        display->SetPriority(priority);
        display->Show();
    }

    const CardCode played = state.GetPlayerCardPlayed(m_nSeat);
    // Once the sweep has started the card is no longer shown here, even though the state may still
    // name it.
    if (!live.trickSweepStarted && played != EMPTY_CARD) {
        const BridgePoint at = BridgeDisplay::GetTrickCardPosition(m_nSeat);
        // A card still on its way to the last trick's winner starts afresh.
        m_pTrickCard->SetMotion(nullptr);
        m_pTrickCard->m_nCard = played;
        m_pTrickCard->m_nVariant = m_nSeat;
        m_pTrickCard->SetPosition(at.x, at.y);
        // Cards stack in playing order: the leader gets 24, the next seat 25. With leader 3, seat
        // 0 gives (0 - 3 + 4) % 4 = 1; adding 4 keeps the remainder from going negative.
        m_pTrickCard->SetPriority(kTrickPriority + (m_nSeat - live.trickLeader + 4) % 4);
        m_pTrickCard->Show();
    }

    Shell* shell = GetShell();
    Player* player = shell ? shell->GetPlayer(m_nSeat) : nullptr;
    Character* character = PlayerDisplayCharacterOf(m_nSeat);
    // Every other seat gets an empty text, which wipes the dummy line left from an earlier hand.
    if (player && character && character->GetPlaque())
        player->SetPlaqueText(live.playStarted && isDummy ? GetString("SID_BRIDGE_DUMMY") : "");
}
