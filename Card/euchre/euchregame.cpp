/*
 * Runs the Euchre table: whose turn it is, where cards lie, how a move is carried out and what one
 * seat knows. The Send methods pack a decision into a byte message, and ProcessMove unpacks it at
 * once, changes the state and, for a deal, bid or play, sets the script state to follow. A card
 * dragged into the play area goes straight to PlayCard instead. Mouse input passes through
 * HandleCardEvent, which depends on currentPlayer, awaitingHumanPlay and cardInMotion to decide
 * whether a card may be touched. The discard tray works by a mark on the card and a count that
 * must change together.
 */
#include "Card/euchre/euchregame.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Card/carddebugdeal.h"
#include "Card/trick/trickhandfan.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivmotion.h"
#include "kivlib/kivscript.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"

namespace euchregame_layout {

// The three tables are indexed by table position, not by seat index: top, bottom, right and left
// of the screen, in that order.
constexpr EuchrePoint kCharacter[4] = {{290, 5}, {210, 416}, {690, 190}, {10, 190}};
constexpr EuchrePoint kTrickCard[4] = {{362, 134}, {362, 264}, {409, 217}, {279, 217}};
// Each hand lies beside its seat's figure and plaque, not behind them. North's runs backwards
// from its start, the others are centred; face-down cards lie 15 apart.
constexpr TrickHandFan kHandFans[4] = {{{402, 3}, true, true, false, 15},
                                       {{310, 394}, true, false, true, 15},
                                       {{582, 186}, false, true, true, 15},
                                       {{122, 187}, false, false, true, 15}};
// The play area: a card dropped wholly inside it is played.
constexpr int kPlayLeft = 175;
constexpr int kPlayTop = 125;
constexpr int kPlayWidth = 450;
// The far edges come to 175 + 450 = 625 across and 125 + 320 = 445 down; a card must lie within
// them with its whole width and height.
constexpr int kPlayHeight = 320;

}  // namespace euchregame_layout

Euchre_Game::Euchre_Game(EuchreHooks& hooks) : m_hooks(hooks), trick(*this) {
    // Seats run south, west, north, east, so stepping through the seat indexes goes clockwise
    // round the table. The position is a separate number, used for layout.
    static constexpr int kPositions[EUCHRE_NUM_PLAYERS] = {EUCHRE_POS_SOUTH, EUCHRE_POS_WEST,
                                                           EUCHRE_POS_NORTH, EUCHRE_POS_EAST};
    for (int seat = 0; seat < EUCHRE_NUM_PLAYERS; ++seat)
        players[seat] = std::make_unique<EuchrePlayer>(*this, seat, kPositions[seat]);
}

// The deck owns the cards, while the trick, the played pile and the hands only refer to them, so
// these are emptied before the members are destroyed.
Euchre_Game::~Euchre_Game() {
    trick.RemoveAll();
    playedCards.RemoveAll();
    for (auto& player : players) player->hand.Clear();
}

// The options are read from the block anew on each call, and defaults are returned while there is
// no block. A caller needing several values should keep the result, as MakeSeatView does.
EuchreGameData Euchre_Game::GetOptions() const {
    const uint8_t* block = m_hooks.GetGameData();
    if (!block) return EuchreGameData();
    return m_options.Read(block);
}

// An index outside the seats, such as the -1 used for nobody, gives null.
EuchrePlayer* Euchre_Game::GetPlayer(int seat) const {
    return seat >= 0 && seat < EUCHRE_NUM_PLAYERS ? players[seat].get() : nullptr;
}

EuchrePlayer* Euchre_Game::GetPlayerAtPosition(int position) const {
    for (const auto& player : players)
        if (player->GetPosition() == position) return player.get();
    Assert("false", "euchregame", __LINE__);
    return nullptr;
}

// Steps against the order of the seats. The default branch serves west, whose predecessor is
// south.
int Euchre_Game::GetPreviousPosition(int position) {
    switch (position) {
        case EUCHRE_POS_NORTH:
            return EUCHRE_POS_WEST;
        case EUCHRE_POS_SOUTH:
            return EUCHRE_POS_EAST;
        case EUCHRE_POS_EAST:
            return EUCHRE_POS_NORTH;
        default:
            return EUCHRE_POS_SOUTH;
    }
}

// Null when nobody sits out. The bid sets alone by itself in ProcessMove, so the declarer is
// checked as well.
EuchrePlayer* Euchre_Game::SittingOut() const {
    return alone && declarer ? declarer->GetPartner() : nullptr;
}

// -1 means the next seat in turn; other values name the seat directly, even one that is sitting
// out. With no current player the count starts from seat 0.
void Euchre_Game::SetCurrentPlayer(int index) {
    if (index != -1) {
        currentPlayer = GetPlayer(index);
        return;
    }
    const int from = currentPlayer ? currentPlayer->GetIndex() : 0;
    currentPlayer = GetPlayer(EuchreNextSeat(from));
    // One extra step is enough, because at most one seat sits out. When south plays alone, the
    // turn goes from west past north to east.
    if (currentPlayer == SittingOut()) currentPlayer = GetPlayer(EuchreNextSeat(currentPlayer->GetIndex()));
}

// SetCurrentPlayer alone leaves the marker on the table where it was; this also moves it, or
// passes -1 when there is no current player.
void Euchre_Game::SetTurn(int index) {
    SetCurrentPlayer(index);
    m_hooks.MarkCurrentPlayer(currentPlayer ? currentPlayer->GetIndex() : -1);
}

// ---- Layout

EuchrePoint Euchre_Game::GetCharacterPosition(int position) {
    // A bad position falls back on south's place, so the caller still gets usable coordinates.
    if (position < 0 || position > 3) {
        Assert("false", "euchregame", __LINE__);
        return euchregame_layout::kCharacter[EUCHRE_POS_SOUTH];
    }
    return euchregame_layout::kCharacter[position];
}

EuchrePoint Euchre_Game::GetTrickCardPosition(int position) {
    if (position < 0 || position > 3) {
        Assert("false", "euchregame", __LINE__);
        return euchregame_layout::kTrickCard[EUCHRE_POS_SOUTH];
    }
    return euchregame_layout::kTrickCard[position];
}

EuchrePoint Euchre_Game::GetHandCardPosition(int position, int n, int handSize, bool faceUp, bool flip) {
    if (position < 0 || position > 3) position = EUCHRE_POS_SOUTH;
    if (handSize > EUCHRE_HAND_SIZE + 1) Assert("handSize <= EUCHRE_HAND_SIZE+1", "euchregame", __LINE__);
    if (n >= handSize) Assert("n < handSize", "euchregame", __LINE__);
    // South's place holds the hand and the picked-up card.
    const int full = position == EUCHRE_POS_SOUTH ? 6 : 5;
    const TrickPoint at =
        euchregame_layout::kHandFans[position].GetCardPosition(n, handSize, full, faceUp, flip);
    return {at.x, at.y};
}

// The order depends only on the card's index, the hand's size and whether it is face up; the
// position and flip are accepted but not used.
int Euchre_Game::GetHandCardPriority(int, int n, int handSize, bool faceUp, bool) {
    return TrickHandFan::GetCardOrder(n, handSize, faceUp);
}

bool Euchre_Game::IsShowAllHands() const {
    // Every hand laid out asks; the setting is read again only when the settings change.
    VIniFile* settings = pApp ? pApp->GetSettings() : nullptr;
    if (!settings) return false;
    // Both the settings object and its revision are compared, since another object could carry the
    // same revision number.
    if (settings != m_pShowAllSettings || settings->GetRevision() != m_nShowAllRevision) {
        m_bShowAllHands = settings->GetInt("ShowAllHands", 0) != 0;
        m_pShowAllSettings = settings;
        m_nShowAllRevision = settings->GetRevision();
    }
    return m_bShowAllHands;
}

// With a positive interval and a room script the card glides; otherwise it jumps. When cue is set,
// the script is handed to the motion, or cued here at once if there is no motion, so a caller must
// have set the next state before calling.
void Euchre_Game::MoveCard(EuchreCard& card, EuchrePoint to, int stepInterval, bool cue) {
    kivScript* script = m_hooks.GetRoomScript();
    card.SetStepInterval(stepInterval);
    if (stepInterval > 0 && script) {
        card.SetMotion(new kivMotionTo(cue ? script : nullptr, to.x, to.y, false));
        return;
    }
    // An earlier motion is dropped before the card is placed, or it could carry the card away
    // again.
    card.SetMotion(nullptr);
    card.SetPosition(to.x, to.y);
    if (cue) m_hooks.CueRoomScript(0);
}

// The partner of a player going alone is passed over, so that hand is not laid out again.
void Euchre_Game::LayOutHands() {
    for (auto& player : players)
        if (player.get() != SittingOut()) player->hand.Arrange();
}

// ---- Moves

void Euchre_Game::SendMove(uint8_t type, const uint8_t* data, int length) {
    // Byte 0 holds the type and the payload starts at byte 1. Payload bytes not supplied stay
    // zero, and a payload that is too long is cut to fit.
    uint8_t message[EUCHRE_MOVE_SIZE] = {};
    message[0] = type;
    if (length > EUCHRE_MOVE_SIZE - 1) length = EUCHRE_MOVE_SIZE - 1;
    if (data && length > 0) std::memcpy(message + 1, data, static_cast<size_t>(length));
    // The move is carried out before SendMove returns, so callers must finish their own clearing
    // up first.
    ProcessMove(message);
}

// Sends the values in deck order; ProcessMove writes them back by index, so byte 1 + i belongs to
// card i. The deck must exist.
void Euchre_Game::SendDeal() {
    uint8_t cards[EUCHRE_DECK_SIZE] = {};
    for (int i = 0; i < EUCHRE_DECK_SIZE; ++i) cards[i] = deck->GetCard(i)->GetPackedCard();
    SendMove(EMOVE_DEAL, cards, EUCHRE_DECK_SIZE);
}

void Euchre_Game::SendChooseTrump(int value, bool goAlone) {
    // A negative bid survives the trip through a byte: -1 travels as 255, and the int8_t cast in
    // ProcessMove turns it back into -1.
    const uint8_t payload[2] = {static_cast<uint8_t>(static_cast<int8_t>(value)),
                                static_cast<uint8_t>(goAlone ? 1 : 0)};
    SendMove(EMOVE_CHOOSETRUMP, payload, 2);
}

// The index is turned into the card's packed value, and ProcessMove looks that value up in the
// dealer's hand. SendPlay does the same with the current player's hand.
void Euchre_Game::SendDiscard(int handIndex) {
    EuchreCard* card = dealer ? dealer->hand.GetCard(handIndex) : nullptr;
    const uint8_t packed = card ? card->GetPackedCard() : 0;
    SendMove(EMOVE_DISCARD, &packed, 1);
}

void Euchre_Game::SendPlay(int handIndex) {
    EuchreCard* card = currentPlayer ? currentPlayer->hand.GetCard(handIndex) : nullptr;
    const uint8_t packed = card ? card->GetPackedCard() : 0;
    SendMove(EMOVE_PLAY, &packed, 1);
}

// A message does not say who is moving: a discard applies to the dealer and a play to the current
// player, so both must be right before the call.
int Euchre_Game::ProcessMove(const uint8_t* message) {
    switch (message[0]) {
        case EMOVE_SEEDAI:
            break;
        case EMOVE_DEAL:
            for (int i = 0; i < EUCHRE_DECK_SIZE; ++i)
                if (EuchreCard* card = deck ? deck->GetCard(i) : nullptr) card->SetPackedCard(message[1 + i]);
            // The deal goes on when the shuffle has been heard.
            SetNext(EUCHRE_STATE_DEAL, -1);
            m_hooks.PlaySoundThenCue(EUCHRE_SOUND_SHUFFLE, 5);
            break;
        case EMOVE_CHOOSETRUMP:
            bid = static_cast<int8_t>(message[1]);
            alone = message[2] != 0;
            // The bid is only recorded here and is acted on in the next state. A human's bid goes
            // on without delay, a computer's after the pace setting.
            SetNext(EUCHRE_STATE_HANDLE_BID,
                    currentPlayer && currentPlayer->IsHuman() ? 0 : m_hooks.GetPaceSetting(2));
            break;
        case EMOVE_DISCARD: {
            EuchreCard* card = dealer ? dealer->hand.FindPackedCard(message[1]) : nullptr;
            // A card the dealer does not hold is refused; the dealer is asked again.
            if (!card || dealer->hand.Size() <= EUCHRE_HAND_SIZE) {
                Assert("card", "euchregame", __LINE__);
                break;
            }
            // Old marks are cleared from the whole hand so that exactly one card, the one named in
            // the message, is marked when ApplyDiscard runs.
            for (int i = 0; i < dealer->hand.Size(); ++i) dealer->hand.GetCard(i)->inDiscardTray = false;
            card->inDiscardTray = true;
            m_nTrayCount = 0;
            ApplyDiscard();
            // From here on MakeSeatView can show the dealer its own discard.
            dealer->discarded = true;
            awaitingHumanPlay = false;
            GiveLead();
            break;
        }
        case EMOVE_PLAY: {
            EuchreCard* card = currentPlayer ? currentPlayer->hand.FindPackedCard(message[1]) : nullptr;
            if (!card ||
                trick.CheckPlay(card->GetPackedCard(), currentPlayer->hand) != EuchrePlayRefusal::None) {
                // Not the player's card, or one the rules refuse: the turn is asked again.
                Assert("roomEuchre->cardPlayed", "euchregame", __LINE__);
                SetNext(EUCHRE_STATE_REQUEST_PLAY, 0);
                break;
            }
            // PlayCard does not set cardPlayed, so it is recorded first, as on the drag path in
            // HandleCardEvent.
            cardPlayed = card;
            // Only a computer's card is first put at its hand's place; a human's card glides from
            // where it lies.
            PlayCard(card, currentPlayer->IsComputer() == 1);
            break;
        }
        default:
            Assert("false", "euchregame", __LINE__);
            break;
    }
    return 0;
}

void Euchre_Game::DescribeMove(const uint8_t* message, char* buffer, size_t size) {
    // Payload bytes are read as signed, so a byte of 255 is printed as -1.
    const auto value = [message](int i) { return static_cast<int>(static_cast<int8_t>(message[1 + i])); };
    switch (message[0]) {
        case EMOVE_NONE:
            std::snprintf(buffer, size, "NONE");
            break;
        case EMOVE_SEEDAI:
            std::snprintf(buffer, size, "SEEDAI: seed = %hd", static_cast<short>(value(0)));
            break;
        case EMOVE_DEAL:
            std::snprintf(buffer, size, "DEAL: card1 = %hd, card2 = %hd, card3 = %hd, card4 = %hd, ...",
                          static_cast<short>(value(0)), static_cast<short>(value(1)),
                          static_cast<short>(value(2)), static_cast<short>(value(3)));
            break;
        case EMOVE_CHOOSETRUMP:
            bid = value(0);
            alone = value(1) != 0;
            std::snprintf(buffer, size, "CHOOSETRUMP: theBid = %hd, alone = %hd.",
                          static_cast<short>(value(0)), static_cast<short>(value(1)));
            break;
        case EMOVE_DISCARD:
            std::snprintf(buffer, size, "DISCARD: cardIndex = %hd", static_cast<short>(value(0)));
            break;
        case EMOVE_PLAY:
            std::snprintf(buffer, size, "PLAY: cardIndex = %hd", static_cast<short>(value(0)));
            break;
        default:
            // An unknown type gives an empty string, and a buffer of size zero is left untouched.
            if (size > 0) buffer[0] = '\0';
            break;
    }
}

// ---- Playing a card

void Euchre_Game::PlayCard(EuchreCard* card, bool fromHand) {
    if (!card || !currentPlayer) return;
    // This locks the human's cards through IsCardLocked, so a second card cannot be played while
    // this one travels. It is set together with the next state before MoveCard, which may cue the
    // script at once when there is no animation.
    cardInMotion = true;
    SetNext(EUCHRE_STATE_CARD_ARRIVED, -1);
    EuchreHand& hand = currentPlayer->hand;
    const int position = currentPlayer->GetPosition();
    if (fromHand) {
        // The starting point is worked out while the card still counts in the hand. The size
        // passed is one more than the hand's, at most 6: five cards give 6, two give 3.
        const EuchrePoint at =
            GetHandCardPosition(position, 0, hand.Size() + 1 < 7 ? hand.Size() + 1 : 6, false, true);
        card->SetPosition(at.x, at.y);
    }
    hand.RemoveCard(card);
    // The trick does not hold this card yet, so the first card played gets priority 16 and the
    // fourth 19.
    card->SetPriority(16 + trick.Size());
    card->SetVariant(currentPlayer->GetIndex());
    card->ShowFace();
    const bool right = card == rightBower && !m_hooks.IsSaveBlocked();
    m_hooks.PlaySound(right ? EUCHRE_SOUND_RIGHT_BOWER : EUCHRE_SOUND_PLAY, 5);
    MoveCard(*card, GetTrickCardPosition(position), m_hooks.GetPaceSetting(4), true);
}

// A card is free only when a human is to move, has been asked, no played card is travelling and
// the card belongs to that seat. Without a current player every card is locked.
bool Euchre_Game::IsCardLocked(const EuchreCard& card) const {
    return !(currentPlayer && currentPlayer->IsHuman() && awaitingHumanPlay && !cardInMotion &&
             card.GetOwner() == currentPlayer->GetIndex());
}

// Returning false lets EuchreCard::HandleEvent pass the event to the ordinary card code; true
// means it has been dealt with. A right press acts at once, while a left press starts a drag whose
// outcome is decided on release.
bool Euchre_Game::HandleCardEvent(EuchreCard& card, kivEvent& event) {
    // A card being dragged is let through even when the pointer is not on it, so its release still
    // arrives here.
    if (event.m_bClaimed || (!card.IsHit(event) && !card.IsDragging()) || IsCardLocked(card)) return false;
    const int state = m_hooks.GetCurrentScriptState();
    EuchreHand& hand = currentPlayer->hand;
    const int index = hand.IndexOf(&card);
    // Discarding is open only to the dealer in the pick-up state, playing only in the request-play
    // state; the card must be in the current hand for either.
    const bool pickUp = state == EUCHRE_STATE_PICK_UP && currentPlayer == dealer && index >= 0;
    const bool play = state == EUCHRE_STATE_REQUEST_PLAY && index >= 0;
    const bool press = event.m_nType == EVENT_MOUSE_DOWN && !card.IsDragging();
    if (press && (event.m_nModifiers & MOD_RIGHT_BUTTON)) {
        if (pickUp) {
            if (card.inDiscardTray) {
                TakeOutOfDiscardTray(card);
            } else if (m_nTrayCount == 0) {
                // TakeOutOfDiscardTray sends the card back to this saved place and priority, so
                // both are stored before the card moves.
                card.SavePriority();
                card.SavePosition();
                PutInDiscardTray(card);
            } else {
                m_hooks.ShowMessageBox(m_hooks.GetText("SID_EUCHRE_ONECARDINTRAY"),
                                       m_hooks.GetText("SID_GENERIC_INVALIDPLAY"), plat::MB_OK);
            }
        } else if (play && trick.IsLegalPlay(&card, hand)) {
            m_hooks.EnableSave(false);
            SendPlay(index);
        }
        // A right click is claimed even when the card was not legal to play, so it goes no
        // further.
        event.m_bClaimed = true;
        return true;
    }
    if (!pickUp && !play) return false;
    if (press && (event.m_nModifiers & MOD_LEFT_BUTTON)) {
        // A card dragged out of the tray leaves it; it goes back to the hand unless dropped in.
        if (pickUp && card.inDiscardTray) {
            // The mark and the count change together. With the tray empty again, the discard can
            // no longer be confirmed.
            card.inDiscardTray = false;
            --m_nTrayCount;
            m_hooks.EnableDiscardOkay(false);
            m_hooks.PlaySound(EUCHRE_SOUND_CARD, 5);
        }
        // The base class is named explicitly; the virtual call would come straight back to this
        // method.
        card.DravoCard::HandleEvent(event);
        event.m_bClaimed = true;
        return true;
    }
    // Other events, such as movement during the drag, are left to the ordinary card code.
    if (event.m_nType != EVENT_MOUSE_UP || !card.IsDragging()) return false;
    // The base handler takes the release first, and the distance is measured after it.
    card.DravoCard::HandleEvent(event);
    // A click, the card let go where it was taken, plays it or lays it in the tray, as a right
    // click does.
    constexpr int kClickSlop = 3;
    // The distance is that of the card, not the pointer: 3 across and 3 down is still a click,
    // while 4 in either direction is a drop.
    const bool click = std::abs(card.GetX() - card.GetSavedX()) <= kClickSlop &&
                       std::abs(card.GetY() - card.GetSavedY()) <= kClickSlop;
    if (click) {
        card.SetPosition(card.GetSavedX(), card.GetSavedY());
        // The press has already cleared the tray mark, so the saved position is what tells that
        // the card came from the tray. Such a click returns it to the hand.
        const bool fromTray = card.GetSavedX() == EUCHRE_TRAY_X && card.GetSavedY() == EUCHRE_TRAY_Y;
        if (pickUp && fromTray) {
            hand.Arrange();
        } else if (pickUp && m_nTrayCount == 0) {
            PutInDiscardTray(card);
        } else if (play && trick.IsLegalPlay(&card, hand)) {
            m_hooks.EnableSave(false);
            SendPlay(index);
        }
        event.m_bClaimed = true;
        return true;
    }
    if (pickUp) {
        // For the tray the pointer's position decides, whereas the play area below tests the
        // card's whole rectangle. A full tray sends the card back to the hand.
        if (m_nTrayCount == 0 && m_hooks.IsOverDiscardTray(event.m_nX, event.m_nY))
            PutInDiscardTray(card);
        else
            hand.Arrange();
    } else {
        // A release wholly inside the play area plays a legal card; elsewhere the card goes back.
        using namespace euchregame_layout;
        const bool inside = card.GetX() >= kPlayLeft && card.GetY() >= kPlayTop &&
                            card.GetX() + card.GetWidth() <= kPlayLeft + kPlayWidth &&
                            card.GetY() + card.GetHeight() <= kPlayTop + kPlayHeight;
        if (inside && trick.IsLegalPlay(&card, hand)) {
            m_hooks.EnableSave(false);
            // The dropped card bypasses SendPlay and ProcessMove, so the legality test above and
            // this assignment do their part. Passing false leaves the card gliding from where it
            // was dropped.
            cardPlayed = &card;
            PlayCard(&card, false);
        } else {
            hand.Arrange();
        }
    }
    event.m_bClaimed = true;
    return true;
}

// ---- The discard tray

void Euchre_Game::PutInDiscardTray(EuchreCard& card) {
    ++m_nTrayCount;
    card.inDiscardTray = true;
    // The count has just been raised, so the single card in the tray gets priority 11.
    card.SetPriority(m_nTrayCount + 10);
    const int pace = m_hooks.GetPaceSetting(0);
    card.SetStepInterval(pace);
    if (pace > 0 && m_hooks.GetRoomScript()) {
        // No script is given to the motion: reaching the tray does not move the game on, which
        // waits for the discard to be confirmed.
        card.SetMotion(new kivMotionTo(nullptr, EUCHRE_TRAY_X, EUCHRE_TRAY_Y, false));
    } else {
        card.SetMotion(nullptr);
        card.SetPosition(EUCHRE_TRAY_X, EUCHRE_TRAY_Y);
    }
    m_hooks.PlaySound(EUCHRE_SOUND_CARD, 5);
    m_hooks.EnableDiscardOkay(true);
}

void Euchre_Game::TakeOutOfDiscardTray(EuchreCard& card) {
    // Without this check a card outside the tray would bring the count below its true value.
    if (!card.inDiscardTray) return;
    card.inDiscardTray = false;
    --m_nTrayCount;
    // Relies on the priority and position saved before the card went into the tray.
    card.SetPriority(card.GetSavedPriority());
    const int pace = m_hooks.GetPaceSetting(0);
    card.SetStepInterval(pace);
    if (pace > 0 && m_hooks.GetRoomScript()) {
        card.SetMotion(new kivMotionTo(nullptr, card.GetSavedX(), card.GetSavedY(), false));
    } else {
        card.SetMotion(nullptr);
        card.SetPosition(card.GetSavedX(), card.GetSavedY());
    }
    m_hooks.PlaySound(EUCHRE_SOUND_CARD, 5);
    m_hooks.EnableDiscardOkay(false);
}

// Does nothing unless exactly one card is in the tray and the dealer is the current player.
void Euchre_Game::ConfirmDiscard() {
    if (m_nTrayCount != 1 || !currentPlayer || currentPlayer != dealer) return;
    m_hooks.EnableDiscardOkay(false);
    awaitingHumanPlay = false;
    m_hooks.HideDiscardTray();
    EuchreHand& hand = currentPlayer->hand;
    for (int i = 0; i < hand.Size(); ++i)
        if (hand.GetCard(i)->inDiscardTray) {
            // The count is cleared before sending, because SendDiscard carries out the whole move,
            // including passing on the lead, before it returns.
            m_nTrayCount = 0;
            SendDiscard(i);
            return;
        }
}

// ---- What a seat sees

EuchreSeatView Euchre_Game::MakeSeatView(int seat) const {
    // The view is a copy made of packed values and seat numbers instead of pointers. Only the
    // asking seat's cards are listed; the other hands appear as card counts and known voids. An
    // unknown seat gets a default view.
    EuchreSeatView view;
    const EuchrePlayer* me = GetPlayer(seat);
    if (!me) return view;
    view.seat = seat;
    // The partner asked once and the options read once.
    const EuchrePlayer* partner = me->GetPartner();
    view.partnerHuman = partner && partner->IsHuman();
    const EuchreGameData options = GetOptions();
    view.skill = EuchrePlayer::SkillLevelFor(view.partnerHuman, options.m_nSkillLevel);
    view.dealer = dealer ? dealer->GetIndex() : 0;
    // -1 stands for no declarer, while a missing dealer is reported as seat 0.
    view.declarer = declarer ? declarer->GetIndex() : -1;
    view.bidRound = bidRound;
    view.trump = trick.GetTrump();
    view.alone = alone && declarer;
    // 0 stands for no up card, and the search at the end skips its comparisons in that case.
    view.upCard = upCard ? upCard->GetPackedCard() : 0;
    view.pointsToWin = options.GetPointsNeededToWin();
    view.stickTheDealer = options.m_bStickTheDealer != 0;
    for (int s = 0; s < EUCHRE_NUM_PLAYERS; ++s) {
        const EuchrePlayer* player = GetPlayer(s);
        // GetScore's cap, from the options read above.
        const int score = player->GetStoredScore();
        // In a game to 10, a stored score of 11 is shown as 10.
        view.scores[s] = score > view.pointsToWin ? view.pointsToWin : score;
        view.tricksWon[s] = player->GetTricksWon();
        view.cardCounts[s] = player->hand.Size();
        for (int suit = 0; suit < 4; ++suit) view.voids[s][suit] = player->IsVoid(suit);
        view.firstSeats[s] = firstSeats[s];
    }
    for (int suit = 0; suit < 4; ++suit)
        view.suitLeader[suit] = trick.suitLeader[suit] ? trick.suitLeader[suit]->GetIndex() : -1;
    // Only the dealer learns this card, and only once the discard has been made.
    if (me == dealer && me->discarded && discard) view.ownDiscard = discard->GetPackedCard();
    // Six is the most a hand holds, when the dealer has picked up and not yet discarded.
    view.handSize = me->hand.Size() < 6 ? me->hand.Size() : 6;
    for (int i = 0; i < view.handSize; ++i) view.hand[i] = me->hand.GetCard(i)->GetPackedCard();
    view.bidStrength = me->hand.bidStrength;
    for (int i = 0; i < playedCards.Size() && i < EUCHRE_DECK_SIZE; ++i)
        view.played[view.playedCount++] = static_cast<EuchreCard*>(playedCards.At(i))->GetPackedCard();
    // A trick whose cards are still on the table after it was finished counts as played.
    const bool finished = trick.ledSuit < 0 && trick.Size() > 0;
    for (int i = 0; i < trick.Size() && i < EUCHRE_NUM_PLAYERS; ++i) {
        const uint8_t card = trick.GetCard(i)->GetPackedCard();
        // Cards of a finished trick join the played list and skip the trick list, so the seat sees
        // an empty table, with no led suit and no winner.
        if (finished && view.playedCount < EUCHRE_DECK_SIZE) {
            view.played[view.playedCount++] = card;
            continue;
        }
        // The card and its seat share one index, so the count is raised only in the second
        // statement.
        view.trick[view.trickCount] = card;
        view.trickSeats[view.trickCount++] = trick.cardSeats[i];
    }
    view.ledSuit = finished ? -1 : trick.ledSuit;
    view.winningCard = trick.winningCard ? trick.winningCard->GetPackedCard() : 0;
    view.winnerSeat = view.trickCount > 0 ? trick.currentWinner : -1;
    bool upPlayed = false;
    // The up card may be in an earlier trick or in the current one, so both lists are searched.
    for (int i = 0; i < view.playedCount; ++i)
        upPlayed = upPlayed || (view.upCard && view.played[i] == view.upCard);
    for (int i = 0; i < view.trickCount; ++i)
        upPlayed = upPlayed || (view.upCard && view.trick[i] == view.upCard);
    // A turned-down up card is never played.
    view.upCardPlayed = bidRound == 1 && upPlayed;
    return view;
}

// ---- The debugging deal

void Euchre_Game::ApplyDebuggingDeal() {
    CardDebugDeal settings("Euchre");
    if (!settings.HasSettings() || !deck) return;
    // Every named card comes to its slot by swapping with the card that holds its value, so no
    // card lies in two places; the seats and slots not named keep what the deal gave them.
    bool fixed[EUCHRE_DECK_SIZE] = {};
    // Swaps values, not card objects, so hands and deck keep their pointers. If a slot holds a
    // nine and the wanted ace lies elsewhere, the slot becomes the ace and the other card the
    // nine. Empty codes and unusable ranks change nothing.
    const auto place = [&](EuchreCard* slot, CardCode code) {
        if (!slot || code == EMPTY_CARD) return;
        int rank = GetRank(code);
        // The settings' codes count the ace as 1, while this deck ranks it highest. It is
        // converted first, or the test for ranks below nine would reject it.
        if (rank == 1) rank = EUCHRE_ACE;
        if (rank < 9 || rank > EUCHRE_ACE) return;
        const uint8_t packed = EuchrePack(rank, CardSuitToOldSuit(GetSuit(code)));
        for (int i = 0; i < EUCHRE_DECK_SIZE; ++i) {
            EuchreCard* holder = deck->GetCard(i);
            if (holder->GetPackedCard() != packed) continue;
            const int slotIndex = deck->IndexOf(slot);
            // A slot already filled by name is neither overwritten nor robbed of its card, so when
            // a card is named twice the first place keeps it.
            if (fixed[i] || fixed[slotIndex]) return;
            holder->SetPackedCard(slot->GetPackedCard());
            slot->SetPackedCard(packed);
            fixed[slotIndex] = true;
            return;
        }
    };
    for (int seat = 0; seat < EUCHRE_NUM_PLAYERS; ++seat) {
        const std::string text = settings.ReadHand(seat);
        if (text.empty()) continue;
        CardCode cards[EUCHRE_HAND_SIZE] = {};
        CardSet named;
        CardDebugDeal::ReadCards(text, cards, EUCHRE_HAND_SIZE, &named);
        EuchreHand& hand = players[seat]->hand;
        EuchreCard* slots[EUCHRE_HAND_SIZE] = {};
        for (int i = 0; i < EUCHRE_HAND_SIZE; ++i) slots[i] = hand.GetCard(i);
        for (int i = 0; i < EUCHRE_HAND_SIZE; ++i) {
            if (!slots[i]) Assert("card", "euchregame", __LINE__);
            place(slots[i], cards[i]);
        }
    }
    const std::string pile = settings.ReadText(settings.GetKey("DrawPile"), 50);
    if (!pile.empty()) {
        CardCode cards[4] = {};
        CardSet named;
        CardDebugDeal::ReadCards(pile, cards, 4, &named);
        // Twenty of the 24 cards are dealt from the back, leaving indexes 3 to 0. The first card
        // named goes to index 3, the last to index 0.
        for (int i = 0; i < 4; ++i) place(deck->GetCard(3 - i), cards[i]);
    }
    // Each hand filed again by its new cards.
    for (auto& player : players) {
        EuchreHand& hand = player->hand;
        EuchreCard* cards[6] = {};
        const int count = hand.Size() < 6 ? hand.Size() : 6;
        // The pointers are copied out before Clear empties the hand; they are then added back one
        // by one.
        for (int i = 0; i < count; ++i) cards[i] = hand.GetCard(i);
        hand.Clear();
        for (int i = 0; i < count; ++i) hand.AddCard(cards[i], false, true);
        hand.Arrange();
    }
    const int chosen = settings.ReadDealer(dealer ? dealer->GetIndex() : 0, EUCHRE_NUM_PLAYERS);
    dealer = GetPlayer(chosen);
    // The bidding starts at the dealer's left.
    SetTurn(chosen);
    DebugLog("SUMMARY: NS SCORE: %d\n", players[EUCHRE_SOUTH]->GetScore());
    DebugLog("SUMMARY: EW SCORE: %d\n", players[EUCHRE_WEST]->GetScore());
    DebugLog("SUMMARY: HANDS:\n");
    const auto text = [](const EuchreCard* card) {
        return CardDebugDeal::CardText(MakeCard(card->GetRank(), OldSuitToCardSuit(card->GetSuit())));
    };
    for (int seat = 0; seat < EUCHRE_NUM_PLAYERS; ++seat) {
        std::string line = settings.GetHandKey(seat) + "=";
        for (int i = 0; i < players[seat]->hand.Size(); ++i)
            line += text(players[seat]->hand.GetCard(i)) + " ";
        DebugLog("%s\n", line.c_str());
    }
    std::string line = "EuchreDrawPile=";
    // The pile is logged from index 3 down to 0, the same order in which the setting is read.
    for (int i = 3; i >= 0; --i) line += text(deck->GetCard(i)) + " ";
    DebugLog("%s\n", line.c_str());
    DebugLog("EuchreDealer=%d\n", chosen);
}

// Brings figures, hands, plaques and score board into line with the current state without making a
// move.
void Euchre_Game::Refresh() {
    for (int seat = 0; seat < EUCHRE_NUM_PLAYERS; ++seat) m_hooks.ShowCharacter(seat);
    LayOutHands();
    for (auto& player : players) player->RefreshPlaqueText();
    m_hooks.UpdateScoreBoard();
}
