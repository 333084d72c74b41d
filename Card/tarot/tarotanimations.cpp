/*
 * Plays the movements of a Tarot hand as timed state machines: the deal, the chien going into the
 * taker's hand, the discards coming out, a card being played and the trick being swept up. A step
 * sets the next state either after some ticks or with -1, where a motion or sound given the script
 * brings it on. The scripts change the shared game state card by card as the flights land, so a
 * refresh draws what has arrived. Except for the sweep, the last step ends the room's animation,
 * after the game's own finishing call where there is one. The deal and the discards complete their
 * cards in the destructor if stopped early.
 */
#include "Card/tarot/tarotanimations.h"

#include <cstring>

#include "Card/cardtablesound.h"
#include "Card/tarot/tarotcarddisplay.h"
#include "Card/tarot/tarotchiendisplay.h"
#include "Card/tarot/tarotdisplay.h"
#include "Card/tarot/tarotgame.h"
#include "Card/tarot/tarotplayerdisplay.h"
#include "Card/tarot/tarotroom.h"
#include "Card/tarot/tarottable.h"
#include "Card/trick/trickseatcards.h"
#include "kivlib/kivmotion.h"
#include "kivlib/platform/kivassert.h"
#include "shell/look/soundnumbers.h"
#include "shell/shell.h"

#define TAROT_ANIMATION_ASSERT(text) Assert(text, "tarotdisplay", __LINE__)

namespace tarot_animations {

constexpr int kDealStartTicks = 60;
constexpr int kCardTicks = 2;
constexpr int kChienCardTicks = 10;
constexpr int kDiscardsShownTicks = 120;
constexpr int kPacket = 3;
// Six rounds of three cards give each of the four seats 18, and with the six of the chien that
// makes the 78 cards of the pack.
constexpr int kRounds = 6;
constexpr int kDealPriority = 58;
constexpr int kFlyingPriority = 100;
constexpr int kExcuseSound = 3117000;
constexpr int kPetitSound = 3117001;
constexpr int kTwentyOneSound = 3117002;

// The deal and the chien move cards only above pace 4.
bool MovesCards() {
    return GetShellPace(1) > 0;
}

TrickPoint CharacterPoint(int seat) {
    return GetTrickFigurePoint(seat, TarotDisplay::GetCharacterPosition(seat));
}

// Makes the single face-down card that a script reuses for its flights. It starts hidden and takes
// its speed from the pace at the moment the script is created. The caller owns it.
std::unique_ptr<TarotCardDisplay> MakeFlyingCard(TarotTable& table) {
    auto card = std::make_unique<TarotCardDisplay>(table, 0);
    card->m_nCard = FACE_DOWN_CARD;
    card->SetStepInterval(GetShellPace(1));
    card->SetPriority(kFlyingPriority);
    card->Hide();
    return card;
}

bool IsFaceUp(TarotTable& table, int seat) {
    return table.GetDisplay().IsShowAllHands() || table.GetState().Host().IsPlayerHuman(seat);
}

}  // namespace tarot_animations

// ---- TarotDealScript

TarotDealScript::TarotDealScript(TarotTable& table)
    : m_table(table), m_pFlying(tarot_animations::MakeFlyingCard(table)) {}

// The real hands are emptied while the cards are being shown, so a script stopped in the middle
// must put the whole deal back. The flag is set only between the dealing step and Finish.
TarotDealScript::~TarotDealScript() {
    if (m_bDealt) Finish();
}

// Looks at the flying card's own interval, set when the script was made, rather than asking for
// the shell's pace again.
bool TarotDealScript::Animates() const {
    return m_pFlying->GetStepInterval() > 0;
}

// Copies the saved arrays over the hands and the chien, replacing whatever had been handed out.
// This also restores the sorted order, which dealing card by card does not promise. Clearing the
// flag keeps the destructor from doing it again.
void TarotDealScript::Finish() {
    TarotState& state = m_table.GetState();
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++)
        std::memcpy(state.GetHand(seat), m_aaDealt[seat], sizeof(m_aaDealt[seat]));
    std::memcpy(state.GetChien(), m_aChien, sizeof(m_aChien));
    m_bDealt = false;
}

// State 1 takes the finished deal apart, states 2 and 3 alternate once per card to fly and then
// place it, and state 4 restores the sorted hands and ends.
void TarotDealScript::HandleState() {
    using namespace tarot_animations;
    TarotState& state = m_table.GetState();
    TarotDisplay& display = m_table.GetDisplay();
    const int dealer = state.GetDealer();
    switch (GetState()) {
        case 0:
            SetNextStateTicks(1, kDealStartTicks);
            break;
        case 1:
            // The flow deals, lays the preset deal and sorts; the cards are then handed out
            // again in the dealing order.
            m_table.GetGame().FinishDeal();
            for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++) {
                std::memcpy(m_aaDealt[seat], state.GetHand(seat), sizeof(m_aaDealt[seat]));
                ClearCards(state.GetHand(seat), TAROT_HAND_SLOTS);
            }
            std::memcpy(m_aChien, state.GetChien(), sizeof(m_aChien));
            ClearCards(state.GetChien(), TAROT_CHIEN_SIZE);
            m_bDealt = true;
            m_nSeat = TarotState::GetNextSeat(dealer);
            m_nRound = 1;
            m_nPacketCard = 1;
            // The next state is set before the shuffle sound starts, because the sound is given
            // this script and brings on the first card.
            SetNextStateTicks(2, -1);
            PlayCardTableSound(sounds::kShuffleBeforeDeal, this);
            break;
        case 2: {
            // One sound per packet rather than per card. Packet card 4 is the one for the chien
            // and has its own.
            if (m_nPacketCard == 1 || m_nPacketCard == 4) PlayCardTableSound(sounds::kCardDealt);
            if (!Animates()) {
                SetNextStateTicks(3, 0);
                break;
            }
            TrickPoint to;
            if (m_nPacketCard == 4) {
                to = display.GetChienDisplay()->GetCardPosition(m_anGiven[TAROT_NUM_PLAYERS]);
            } else {
                const bool faceUp = IsFaceUp(m_table, m_nSeat);
                const int held = m_anGiven[m_nSeat];
                // Asks for the place the card will have in a hand one card larger, so it lands
                // where the next refresh draws it.
                to = TarotDisplay::GetHandCardPosition(m_nSeat, held, held + 1, faceUp,
                                                       faceUp && m_nSeat == TAROT_NORTH);
            }
            SetNextStateTicks(3, -1);
            FlyTrickDealtCard(m_pFlying.get(), dealer, TarotDisplay::GetCharacterPosition(dealer), to,
                              kDealPriority, this);
            break;
        }
        case 3: {
            m_pFlying->SetMotion(nullptr);
            m_pFlying->Hide();
            const bool chien = m_nPacketCard == 4;
            if (chien) {
                // The extra counter after the four seats counts the chien's cards.
                CardCode& card = m_aChien[m_anGiven[TAROT_NUM_PLAYERS]++];
                AddCard(state.GetChien(), TAROT_CHIEN_SIZE, card);
            } else {
                AddCard(state.GetHand(m_nSeat), TAROT_HAND_SLOTS, m_aaDealt[m_nSeat][m_anGiven[m_nSeat]++]);
            }
            // Without flights, the table is redrawn only for the first card of a packet and for
            // the chien. The others appear with a later refresh.
            if (Animates() || m_nPacketCard == 1 || chien) display.Refresh();
            // This is the default step to the next card. The end of the deal replaces it below
            // with state 4.
            SetNextStateTicks(2, kCardTicks);
            m_nPacketCard++;
            if (m_nPacketCard < 4) break;
            // After three cards to the first seat of a round, the count stands at 4 and the same
            // seat's turn goes on with one card for the chien. That raises it to 5, so this test
            // fails and the next seat follows. Six rounds fill the chien's six places.
            if (m_nSeat == TarotState::GetNextSeat(dealer) && m_nPacketCard == 4 && m_nRound <= kRounds &&
                m_anGiven[TAROT_NUM_PLAYERS] < TAROT_CHIEN_SIZE)
                break;
            m_nPacketCard = 1;
            // The round advances only after the dealer's packet, the last of each round, since the
            // increment is not evaluated for other seats. After round 6 it becomes 7 and the deal
            // ends.
            if (m_nSeat == dealer && ++m_nRound > kRounds) {
                SetNextStateTicks(4, 0);
                break;
            }
            m_nSeat = TarotState::GetNextSeat(m_nSeat);
            break;
        }
        case 4:
            Finish();
            display.Refresh();
            m_table.GetRoom().EndAnimation();
            return;
        default:
            TAROT_ANIMATION_ASSERT("false");
            break;
    }
}

// ---- TarotInputChienScript

TarotInputChienScript::TarotInputChienScript(TarotTable& table)
    : m_table(table), m_pFlying(tarot_animations::MakeFlyingCard(table)) {}

TarotInputChienScript::~TarotInputChienScript() = default;

// States 1 and 2 repeat once for each of the six cards: the first lifts a card from the panel, the
// second puts it in the taker's hand. The slot counter measures the cards already moved, not their
// place in the chien.
void TarotInputChienScript::HandleState() {
    using namespace tarot_animations;
    TarotState& state = m_table.GetState();
    TarotDisplay& display = m_table.GetDisplay();
    const int taker = state.GetTaker();
    switch (GetState()) {
        case 0:
            m_nSlot = 0;
            SetNextStateTicks(1, 0);
            break;
        case 1: {
            PlayCardTableSound(sounds::kCardDealt);
            // The chien's next card is its first; the panel draws the slots in the hand's order.
            int first = 0;
            while (first < TAROT_CHIEN_SIZE - 1 && state.GetChien()[first] == EMPTY_CARD) first++;
            // When the hand sorts downwards the panel is mirrored, so chien slot 0 is drawn at
            // place 5 and slot 2 at place 3.
            const int shownAt = state.GetSortAscending() ? first : TAROT_CHIEN_SIZE - 1 - first;
            TarotCardDisplay* shown = display.GetChienDisplay()->GetCard(shownAt);
            const int x = shown->GetX();
            const int y = shown->GetY();
            shown->Hide();
            if (!MovesCards()) {
                SetNextStateTicks(2, 0);
                break;
            }
            const bool faceUp = IsFaceUp(m_table, taker);
            // The hand already has its 18 cards plus those moved so far. The third card, with the
            // counter at 2, thus flies to index 20 in a hand of 21.
            const TrickPoint to = TarotDisplay::GetHandCardPosition(taker, TAROT_HAND_SIZE + m_nSlot,
                                                                    TAROT_HAND_SIZE + 1 + m_nSlot, faceUp,
                                                                    faceUp && taker == TAROT_NORTH);
            m_pFlying->SetPosition(x, y);
            m_pFlying->Show();
            SetNextStateTicks(2, -1);
            m_pFlying->SetMotion(new kivMotionTo(this, to.x, to.y, false));
            break;
        }
        case 2: {
            m_pFlying->SetMotion(nullptr);
            CardCode* chien = state.GetChien();
            // Takes the first card still in the chien, the same one whose picture state 1 hid.
            // Only one is moved per pass.
            for (int slot = 0; slot < TAROT_CHIEN_SIZE; slot++) {
                if (chien[slot] == EMPTY_CARD) continue;
                AddCard(state.GetHand(taker), TAROT_HAND_SLOTS, chien[slot]);
                chien[slot] = EMPTY_CARD;
                break;
            }
            display.Refresh();
            if (++m_nSlot < TAROT_CHIEN_SIZE)
                SetNextStateTicks(1, kChienCardTicks);
            else
                SetNextStateTicks(3, 0);
            break;
        }
        case 3:
            // The hand sorted and the discard begins.
            m_table.GetGame().FinishChienIn();
            display.Refresh();
            m_table.GetRoom().EndAnimation();
            return;
        default:
            TAROT_ANIMATION_ASSERT("false");
            break;
    }
}

// ---- TarotOutputChienScript

TarotOutputChienScript::TarotOutputChienScript(TarotTable& table)
    : m_table(table), m_pFlying(tarot_animations::MakeFlyingCard(table)) {
    // Changes the game state at once, before the first step runs, so from here on the chien is
    // empty until MoveDiscard refills it.
    TarotState& state = m_table.GetState();
    m_nTaker = state.GetTaker();
    // The discards go back to the hand, which shows its 24 cards, and leave it one by one.
    CardCode* chien = state.GetChien();
    for (int slot = 0; slot < TAROT_CHIEN_SIZE; slot++) {
        m_aDiscards[slot] = chien[slot];
        if (chien[slot] == EMPTY_CARD) {
            // An empty slot counts as already moved, so neither the steps nor the destructor try
            // to take an empty card from the hand.
            m_abMoved[slot] = true;
            continue;
        }
        AddCard(state.GetHand(m_nTaker), TAROT_HAND_SLOTS, chien[slot]);
        chien[slot] = EMPTY_CARD;
    }
}

// Moves any discards still in the hand, so a stopped script leaves the same hand and chien as a
// completed one.
TarotOutputChienScript::~TarotOutputChienScript() {
    for (int slot = 0; slot < TAROT_CHIEN_SIZE; slot++)
        if (!m_abMoved[slot]) MoveDiscard(slot);
}

// Puts the card back in the chien slot it came from, whatever order the hand has. It does not
// check the moved flag itself, so callers must, or the card would be taken from the hand twice.
void TarotOutputChienScript::MoveDiscard(int slot) {
    TarotState& state = m_table.GetState();
    CardCode* hand = state.GetHand(m_nTaker);
    RemoveCard(hand, TAROT_HAND_SLOTS, m_aDiscards[slot]);
    TarotState::SortTarotCards(hand, TAROT_HAND_SLOTS);
    state.GetChien()[slot] = m_aDiscards[slot];
    m_abMoved[slot] = true;
}

void TarotOutputChienScript::HandleState() {
    using namespace tarot_animations;
    TarotDisplay& display = m_table.GetDisplay();
    switch (GetState()) {
        case 0:
            m_nSlot = 0;
            SetNextStateTicks(1, 0);
            display.Refresh();
            break;
        case 1: {
            PlayCardTableSound(sounds::kCardDealt);
            if (!MovesCards()) {
                SetNextStateTicks(2, 0);
                break;
            }
            TarotState& state = m_table.GetState();
            // Counts the hand as it is now, with the discards that have not left yet, so the
            // starting point follows the shrinking hand.
            const int held = CountTarotCardsOfSuit(state.GetHand(m_nTaker), TAROT_HAND_SLOTS, ANY_SUIT);
            const bool faceUp = IsFaceUp(m_table, m_nTaker);
            const TrickPoint from = TarotDisplay::GetHandCardPosition(m_nTaker, 0, held, faceUp,
                                                                      faceUp && m_nTaker == TAROT_NORTH);
            const TrickPoint to = display.GetChienDisplay()->GetCardPosition(m_nSlot);
            // The variant is the seat opposite the taker, so taker 3 gives 1.
            m_pFlying->m_nVariant = (m_nTaker + 2) % TAROT_NUM_PLAYERS;
            m_pFlying->SetPosition(from.x, from.y);
            m_pFlying->Show();
            SetNextStateTicks(2, -1);
            m_pFlying->SetMotion(new kivMotionTo(this, to.x, to.y, false));
            break;
        }
        case 2:
            m_pFlying->SetMotion(nullptr);
            m_pFlying->Hide();
            if (!m_abMoved[m_nSlot]) MoveDiscard(m_nSlot);
            display.Refresh();
            // After the last discard, the table rests for 120 ticks if cards were moving, and goes
            // straight on otherwise.
            if (++m_nSlot < TAROT_CHIEN_SIZE)
                SetNextStateTicks(1, kChienCardTicks);
            else
                SetNextStateTicks(3, MovesCards() ? kDiscardsShownTicks : 0);
            break;
        case 3:
            m_table.GetGame().FinishChien();
            m_table.GetRoom().EndAnimation();
            return;
        default:
            TAROT_ANIMATION_ASSERT("false");
            break;
    }
}

// ---- TarotPlayCardScript

int TarotPlayCardScript::GetPlaySound(CardCode card) {
    using namespace tarot_animations;
    if (card == TAROT_EXCUSE_CARD) return kExcuseSound;
    if (card == TAROT_PETIT) return kPetitSound;
    if (card == TAROT_TWENTYONE) return kTwentyOneSound;
    return sounds::kCardPlayed;
}

void TarotPlayCardScript::HandleState() {
    using namespace tarot_animations;
    TarotDisplay& display = m_table.GetDisplay();
    switch (GetState()) {
        case 0: {
            PlayCardTableSound(GetPlaySound(m_nCard));
            const int pace = GetShellPace(4);
            // At pace 0 nothing flies, and the next step records the play directly.
            if (pace == 0) {
                SetNextStateTicks(1, 0);
                break;
            }
            TarotPlayerDisplay* player = display.GetPlayer(m_nSeat);
            const bool human = m_table.GetState().Host().IsPlayerHuman(m_nSeat);
            TarotCardDisplay* moving = TakeTrickCardToPlay(*player, m_nCard, m_nSeat, human);
            if (player->GetShading(0)) player->GetShading(0)->Hide();
            // The waiting state is set before the movement starts, since the movement is given
            // this script and brings on state 1.
            SetNextStateTicks(1, -1);
            moving->SetPriority(kFlyingPriority);
            MoveTrickCard(moving, TarotDisplay::GetPlayedCardPosition(m_nSeat), pace, this);
            break;
        }
        case 1:
            // The flight is stopped before the game records the card, and the refresh then draws
            // the new state. Until this step the play has not been entered in the game.
            display.GetPlayer(m_nSeat)->StopMotion();
            m_table.GetGame().FinishPlayCard(m_nSeat, m_nCard);
            display.Refresh();
            m_table.GetRoom().EndAnimation();
            break;
        default:
            TAROT_ANIMATION_ASSERT("false");
            break;
    }
}

// ---- TarotSweepCardsScript

TarotSweepCardsScript::TarotSweepCardsScript(TarotTable& table, int winner)
    : TrickSweepScript(table.GetRoom(), TAROT_NUM_PLAYERS, winner, tarot_animations::CharacterPoint(winner),
                       GetShellPace(2)),
      m_table(table),
      m_nWinner(winner) {
    const TarotState& state = table.GetState();
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++) {
        SetTrickCard(seat, table.GetDisplay().GetPlayer(seat)->GetPlayedCard());
        if (state.GetPlayerCardPlayed(seat) == TAROT_EXCUSE_CARD) m_nExcuseSeat = seat;
    }
    // The excuse needs a path of its own only when it is owed and the seat that has it is not the
    // winner. Otherwise the ordinary sweep already takes it to the right place.
    if (m_nExcuseSeat >= 0 && state.Live().m_bExcuseOwed) {
        const int owner = state.FindWonCardSeat(TAROT_EXCUSE_CARD);
        if (TarotState::IsSeat(owner) && owner != winner) m_nExcuseOwner = owner;
    }
}

void TarotSweepCardsScript::HandleState() {
    // Read before the base step runs, because that step may move the script on to another state.
    const bool sweeping = GetState() == 1;
    TrickSweepScript::HandleState();
    if (!sweeping || m_nExcuseOwner < 0) return;
    // The excuse goes home; when it was to cue the script, it still does.
    const bool cues = m_nExcuseSeat == (m_nWinner + TAROT_NUM_PLAYERS / 2) % TAROT_NUM_PLAYERS;
    TarotCardDisplay* excuse = m_table.GetDisplay().GetPlayer(m_nExcuseSeat)->GetPlayedCard();
    MoveTrickCard(excuse, tarot_animations::CharacterPoint(m_nExcuseOwner), GetShellPace(4),
                  cues ? this : nullptr);
}

#undef TAROT_ANIMATION_ASSERT
