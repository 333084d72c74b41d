/*
 * Drives the Skat table's animations as small state machines: the deal, the skat moving to a hand
 * and back, a contract being declared, a card played, a trick swept and the game's end. A state
 * does its step, then names the next state and a delay in ticks; a delay of -1 waits until the
 * sound or motion that was given the script as its cue wakes it. A finished script reports its
 * kind to the game through FinishAnimation, then either hands itself back to the room or starts a
 * follow-up script in its place. Scripts that begin a room animation track it in m_bAnimating.
 */
#include "Card/skat/skatanimations.h"

#include <algorithm>
#include <cstdlib>

#include "Card/cardtablesound.h"
#include "Card/skat/skatcarddisplay.h"
#include "Card/skat/skatdisplay.h"
#include "Card/skat/skatgame.h"
#include "Card/skat/skatkeydisplay.h"
#include "Card/skat/skatplayerdisplay.h"
#include "Card/skat/skatroom.h"
#include "Card/skat/skattable.h"
#include "kivlib/kivmotion.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/kivassert.h"
#include "shell/character/character.h"
#include "shell/look/soundnumbers.h"
#include "shell/shell.h"

// The text is a string, so the macro tests nothing itself; callers check the condition first and
// pass its wording along.
#define SKAT_ANIMATION_ASSERT(text) Assert(text, "skatanimations", __LINE__)

namespace skat_animations {

constexpr int kRamschEffectSound = 4021;
constexpr int kKontraSound = 3118003;
// Cards dealt when each packet starts: three each, the skat, four each, three each.
constexpr int kPacketStarts[] = {0, 3, 6, 9, 11, 15, 19, 23, 26, 29, 32};

// Kind 0 mostly scales the pauses between states, kind 1 is the step interval of dealt cards, and
// kind 4 that of skat and played cards. Zero is a legal value that callers handle, either by
// skipping the flight or by raising the interval to at least 1.
int Pace(SkatTable& table, int kind) {
    return table.GetHooks().GetPaceSetting(kind);
}

// Prefers where the seat's character stands now. Without a shell or a character it falls back to
// the fixed layout position, which is looked up by table side, hence the mapping from seat.
TrickPoint CharacterPoint(int seat) {
    Shell* shell = GetShell();
    if (Character* character = shell ? shell->GetPlayerCharacter(seat) : nullptr)
        return {character->GetX(), character->GetY()};
    return SkatDisplay::GetCharacterPosition(SkatState::MapIndex2(seat));
}

// Same fallback as CharacterPoint, but aims at the character's plaque; dealt cards start here.
TrickPoint AnchorPoint(int seat) {
    Shell* shell = GetShell();
    if (Character* character = shell ? shell->GetPlayerCharacter(seat) : nullptr)
        return {character->GetPlaqueX(), character->GetPlaqueY()};
    return SkatDisplay::GetCharacterPosition(SkatState::MapIndex2(seat));
}

// Takes the number of cards already dealt. 3 is true because the fourth card opens the second
// packet; 4 is false.
bool IsPacketStart(int dealt) {
    for (int start : kPacketStarts)
        if (start == dealt) return true;
    return false;
}

// The cue is the script to wake when the card arrives, so callers put that script on a -1 delay
// before calling this.
void Fly(SkatCardDisplay* card, TrickPoint to, kivScript* cue) {
    card->SetMotion(new kivMotionTo(cue, to.x, to.y, false));
}

}  // namespace skat_animations

// ---- SkatDealScript

SkatDealScript::SkatDealScript(SkatTable& table)
    : m_table(table), m_pFlying(std::make_unique<SkatCardDisplay>(table, 0)) {
    // One face-down card display is reused for the whole deal. It stays hidden except while a card
    // is in flight.
    m_pFlying->m_nCard = FACE_DOWN_CARD;
    m_pFlying->SetStepInterval(skat_animations::Pace(table, 1));
    m_pFlying->m_nSeat = 0;
    m_pFlying->SetPriority(100);
    m_pFlying->Hide();
    m_table.GetRoom().BeginAnimation();
    m_bAnimating = true;
}

// Covers a script dropped before Finish ran. Finish clears the flag, so after a normal end this
// leaves the game's animating state alone.
SkatDealScript::~SkatDealScript() {
    if (m_bAnimating) m_table.GetGame().SetAnimating(false);
}

// Undoes the hands and skat that state 3 filled in for show, then reports the deal as done. The
// room is fetched beforehand, so no member of this script is used once FinishAnimation has been
// called.
void SkatDealScript::Finish() {
    SkatState& state = m_table.GetState();
    // The flow deals the same cards again and lays any preset deal.
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++)
        ClearCards(state.GetPlayerHand(seat), SKAT_HAND_SLOTS);
    state.SetSkat(EMPTY_CARD, EMPTY_CARD);
    m_table.GetRoom().EndAnimation();
    m_bAnimating = false;
    SkatRoom& room = m_table.GetRoom();
    m_table.GetGame().FinishAnimation(SKAT_ANIM_DEAL);
    room.FinishScript();
}

void SkatDealScript::HandleState() {
    using namespace skat_animations;
    SkatState& state = m_table.GetState();
    SkatDisplay& display = m_table.GetDisplay();
    const int dealer = state.GetDealer();
    switch (GetState()) {
        case 0:
            SetNextStateTicks(1, Pace(m_table, 0) * 10);
            break;
        case 1:
            // State 3 draws from this private copy, so the order of the deal is fixed here for the
            // rest of the script.
            std::copy(state.Live().m_deck, state.Live().m_deck + SKAT_DECK_SIZE, m_aDeck);
            m_nSeat = state.GetForehand();
            m_nPacket = 0;
            m_nDealt = 0;
            m_nDeckIndex = 0;
            SetNextStateTicks(2, -1);
            PlayCardTableSound(sounds::kShuffleBeforeDeal, this);
            break;
        case 2: {
            // Each of the first three cards is heard, since the packet number is still 0; after
            // that there is one sound per packet, at 3, 6, 9, 11 and so on.
            if (m_nPacket == 0 || IsPacketStart(m_nDealt)) PlayCardTableSound(sounds::kCardDealt);
            // With an interval of 0 nothing flies, so no cue would come; state 3 is entered
            // directly and the card simply appears in the hand.
            if (m_pFlying->GetStepInterval() == 0) {
                SetNextStateTicks(3, 0);
                break;
            }
            const TrickPoint from = AnchorPoint(dealer);
            m_pFlying->m_nVariant = SkatState::MapIndex2(dealer);
            m_pFlying->SetPosition(from.x, from.y);
            m_pFlying->SetPriority(90);
            TrickPoint to;
            // m_nDealt does not yet count the card in flight, so 9 and 10 mean the tenth and
            // eleventh cards, which go to skat places 0 and 1.
            if (m_nDealt == 9 || m_nDealt == 10) {
                m_pFlying->m_nSeat = SKAT_CARD_SEAT_NONE;
                to = SkatDisplay::GetSkatCardPosition(m_nDealt - 9);
            } else {
                m_pFlying->m_nSeat = m_nSeat;
                const bool faceUp = display.IsShowAllHands() || state.Host().IsPlayerHuman(m_nSeat);
                const int held = state.GetPlayerHandSize(m_nSeat);
                // Aims at the slot the card will have once added: a seat holding 3 cards gets it
                // at index 3 of a hand of 4.
                to = SkatDisplay::GetHandCardPosition(SkatState::MapIndex2(m_nSeat), held, held + 1, faceUp,
                                                      !faceUp);
            }
            m_pFlying->Show();
            SetNextStateTicks(3, -1);
            Fly(m_pFlying.get(), to, this);
            break;
        }
        case 3: {
            m_pFlying->SetMotion(nullptr);
            m_pFlying->Hide();
            // From here the count includes the card that just landed, so the skat cards are now 10
            // and 11 rather than 9 and 10.
            m_nDealt++;
            if (m_nDealt != 10 && m_nDealt != 11) {
                AddCard(state.GetPlayerHand(m_nSeat), SKAT_HAND_SLOTS, m_aDeck[m_nDeckIndex++]);
            } else if (m_nDealt == 10) {
                // The deck index stays put after the first skat card. It is 9 here, and the next
                // pass sets the skat from entries 9 and 10 together before moving on to 11.
                state.SetSkat(m_aDeck[m_nDeckIndex], EMPTY_CARD);
            } else {
                state.SetSkat(m_aDeck[m_nDeckIndex], m_aDeck[m_nDeckIndex + 1]);
                m_nDeckIndex += 2;
            }
            // Draws the card in its hand or in the skat, now that the flying card is hidden.
            display.Refresh();
            SetNextStateTicks(2, 0);
            // Each seat now has 3 + 4 + 3 cards, and the skat has 2. Finish gives the script back
            // to the room, so nothing may run after it.
            if (m_nDealt == SKAT_DECK_SIZE) {
                Finish();
                return;
            }
            // The next card goes to the skat after the ninth, then to the next seat at each
            // packet's start.
            if (m_nDealt == 9) {
                // 9 is also a packet start, so it must be tested first. Moving the seat on here
                // and again at 11 would skip forehand when the packets of four begin.
                m_nPacket++;
            } else if (m_nDealt == 11 || IsPacketStart(m_nDealt)) {
                m_nPacket++;
                m_nSeat = state.GetNextPlayer(m_nSeat);
            }
            break;
        }
        default:
            SKAT_ANIMATION_ASSERT("false");
            break;
    }
}

// ---- SkatExchangeSkatScript

SkatExchangeSkatScript::SkatExchangeSkatScript(SkatTable& table, CardCode first, CardCode second)
    : m_table(table), m_aSkat{first, second} {
    // Picks who receives the skat: normally the declarer, in a Ramsch exchange the player to move,
    // and in Ramsch scoring the seat the state names. A result of SKAT_NUM_PLAYERS there means no
    // single receiver, so the top scorers are served in turn from the end of the list. With two of
    // them, entry 1 comes first and state 2 later switches to entry 0.
    const SkatState& state = table.GetState();
    m_bScoring = state.GetGameStage() == SKAT_GS_SCORING;
    m_nReceiver = state.GetDeclarer();
    if (m_bScoring && state.GetContract() == SKATCT_RAMSCH) {
        m_nReceiver = state.GetRamschSkatReceiver();
        if (m_nReceiver == SKAT_NUM_PLAYERS) {
            m_nRemaining = state.GetRamschTopScorers(m_anReceivers, nullptr, nullptr);
            m_nReceiver = m_anReceivers[std::max(m_nRemaining - 1, 0)];
        }
    } else if (!m_bScoring && state.GetRamschStage() == RAMSCH_GS_EXCHANGE_SKAT) {
        m_nReceiver = state.GetCurrentPlayer();
    }
    // Also catches a game without a valid declarer, so the seat can be used as an index later on.
    if (!SkatState::IsSeat(m_nReceiver)) m_nReceiver = 0;
}

SkatExchangeSkatScript::~SkatExchangeSkatScript() {
    if (m_bAnimating) m_table.GetGame().SetAnimating(false);
}

// Only a computer player's exchange is reported to the game. After scoring, or when the current
// player is human, the script just returns to the room.
void SkatExchangeSkatScript::End() {
    SkatState& state = m_table.GetState();
    SkatRoom& room = m_table.GetRoom();
    room.EndAnimation();
    m_bAnimating = false;
    if (!m_bScoring && !state.IsCurrentPlayerHuman())
        m_table.GetGame().FinishAnimation(SKAT_ANIM_EXCHANGE_SKAT);
    room.FinishScript();
}

// State 0 lays out the skat, and states 1 and 2 alternate to move its two cards to the receiver.
// For a computer player's exchange, states 3 and 4 then alternate to put two cards back. State 5
// ends the script; a human's exchange and scoring go there straight from state 2.
void SkatExchangeSkatScript::ChangeState(int32_t newState) {
    using namespace skat_animations;
    kivScript::ChangeState(newState);
    SkatState& state = m_table.GetState();
    SkatDisplay& display = m_table.GetDisplay();
    const int side = SkatState::MapIndex2(m_nReceiver);
    const bool human = state.Host().IsPlayerHuman(m_nReceiver);
    // Decides whether the real cards may be shown. An opponent's exchange stays face down unless
    // all hands are open, while at scoring the skat is shown to everyone.
    const bool faceUp = display.IsShowAllHands() || human || m_bScoring;
    const int pace = Pace(m_table, 4);
    switch (newState) {
        case 0: {
            // State 0 runs again for each further top scorer, but the room's animation must be
            // begun only once.
            if (!m_bAnimating) m_table.GetRoom().BeginAnimation();
            m_bAnimating = true;
            if (m_bScoring) {
                state.GetSkat(&m_aSkat[0], &m_aSkat[1]);
            } else if (state.IsHandGame() || (state.GetRamschStage() == RAMSCH_GS_EXCHANGE_SKAT &&
                                              !state.GetLookedAtSkat(m_nReceiver))) {
                SetNextStateTicks(5, Pace(m_table, 0) * 10);
                break;
            }
            SkatCardDisplay* refs[2] = {display.GetSkatCard(0), display.GetSkatCard(1)};
            bool hidden = false;
            // If the skat displays are missing or both hidden, the last two pool cards stand in
            // and are registered as the skat cards, so that state 1 can find them.
            if (!refs[0] || !refs[1] || (!refs[0]->IsVisible() && !refs[1]->IsVisible())) {
                refs[0] = display.GetPoolCard(SKAT_CARD_POOL_SIZE - 1);
                refs[1] = display.GetPoolCard(SKAT_CARD_POOL_SIZE - 2);
                hidden = true;
            }
            for (int i = 0; i < SKAT_SKAT_SIZE; i++) {
                const TrickPoint at = SkatDisplay::GetSkatCardPosition(i);
                SkatCardDisplay* card = refs[i];
                display.SetSkatCard(i, card);
                card->SetMotion(nullptr);
                card->SetPosition(at.x, at.y);
                card->SetPriority(80 + i);
                card->m_nCard = faceUp ? m_aSkat[i] : FACE_DOWN_CARD;
                card->m_nVariant = 0;
                card->m_nSeat = SKAT_CARD_SEAT_SKAT;
                card->SetAlpha(255);
                card->Show();
            }
            if (faceUp || hidden) PlayCardTableSound(sounds::kCardDealt);
            SetNextStateTicks(1, Pace(m_table, 0) * 5 + 30);
            break;
        }
        case 1: {
            SetNextStateTicks(2, -1);
            m_pMoving = display.GetSkatCard(m_nMoved);
            if (!m_pMoving) {
                // Replaces the -1 wait set above, as no card will fly and no cue would come.
                SetNextStateTicks(2, 0);
                break;
            }
            m_pMoving->SetStepInterval(std::max(pace, 1));
            // Treats the two cards as a hand of two, then shifts the target by 25 along y for side
            // 0 and along x for the others, so they land beside the hand's own line.
            TrickPoint to = SkatDisplay::GetHandCardPosition(side, m_nMoved, 2, true, !faceUp);
            if (side == 0)
                to.y -= 25;
            else if (side == 3)
                to.x -= 25;
            else
                to.x += 25;
            m_pMoving->SetPriority(82 + 2 * m_nMoved);
            PlayCardTableSound(sounds::kCardDealt);
            Fly(m_pMoving, to, this);
            break;
        }
        case 2: {
            if (m_pMoving) {
                const int held = state.GetPlayerHandSize(m_nReceiver);
                const int priority =
                    m_bScoring
                        ? SkatDisplay::GetHandCardPriority(side, held + m_nMoved - 1, held + m_nMoved, faceUp)
                        : SkatDisplay::GetHandCardPriority(side, m_nMoved + 9, m_nMoved + 10, faceUp);
                m_pMoving->SetMotion(nullptr);
                m_pMoving->SetPriority(priority + 100);
                // A face-down card takes the variant two steps round from its side: side 1 gives
                // 3, and side 3 gives 1.
                m_pMoving->m_nVariant = faceUp ? side : (side + 2) % 4;
                m_pMoving->Show();
            }
            m_nMoved++;
            if (m_nMoved < SKAT_SKAT_SIZE) {
                SetNextStateTicks(1, Pace(m_table, 0));
                break;
            }
            m_nMoved = 0;
            // More top scorers are waiting, so the skat is laid out again for the next one. With
            // two, m_nRemaining drops from 2 to 1 and entry 0 is served; the next time the test
            // fails and the script moves on.
            if (m_nRemaining - 1 >= 1) {
                m_nRemaining--;
                m_nReceiver = m_anReceivers[m_nRemaining - 1];
                SetNextStateTicks(0, 45);
            } else if (human || m_bScoring) {
                SetNextStateTicks(5, 45);
            } else {
                SetNextStateTicks(3, Pace(m_table, 0) * 10);
            }
            break;
        }
        case 3: {
            SetNextStateTicks(4, -1);
            if (human) SKAT_ANIMATION_ASSERT("!isDeclarerHuman");
            // The state's skat now names the cards being put away, which may differ from the two
            // picked up.
            state.GetSkat(&m_aSkat[0], &m_aSkat[1]);
            SkatPlayerDisplay* player = display.GetPlayer(m_nReceiver);
            SkatCardDisplay* card = nullptr;
            // With open hands the very card must be seen to move, so it is searched for by code,
            // first in the hand and then among the picked-up skat cards. With closed hands any
            // back looks the same, and the card at index m_nMoved will do.
            if (display.IsShowAllHands()) {
                for (int n = 0; n < player->GetHandCardCount() && !card; n++)
                    if (player->GetHandCard(n) && player->GetHandCard(n)->m_nCard == m_aSkat[m_nMoved])
                        card = player->GetHandCard(n);
                for (int i = 0; i < SKAT_SKAT_SIZE && !card; i++)
                    if (display.GetSkatCard(i) && display.GetSkatCard(i)->m_nCard == m_aSkat[m_nMoved])
                        card = display.GetSkatCard(i);
            } else if (m_nMoved < player->GetHandCardCount()) {
                card = player->GetHandCard(m_nMoved);
            }
            if (!card) {
                SKAT_ANIMATION_ASSERT("cardDisplay");
                // Without a card there is no flight to wait for, so the -1 delay is replaced and
                // the sequence carries on.
                SetNextStateTicks(4, 0);
                break;
            }
            m_pMoving = card;
            card->SetStepInterval(std::max(pace, 1));
            card->m_nVariant = 0;
            card->SetPriority(100 + m_nMoved);
            card->Show();
            PlayCardTableSound(sounds::kCardDealt);
            Fly(card, SkatDisplay::GetSkatCardPosition(m_nMoved), this);
            break;
        }
        case 4:
            // Drops the finished motion and leaves the card lying in the skat with variant 0.
            if (m_pMoving) {
                m_pMoving->SetMotion(nullptr);
                m_pMoving->m_nVariant = 0;
                m_pMoving->Show();
            }
            m_nMoved++;
            if (m_nMoved >= SKAT_SKAT_SIZE) {
                m_nMoved = 0;
                SetNextStateTicks(5, Pace(m_table, 0) * 10);
            } else {
                SetNextStateTicks(3, Pace(m_table, 0));
            }
            break;
        case 5:
            End();
            return;
        default:
            SKAT_ANIMATION_ASSERT("false");
            break;
    }
}

// ---- SkatDeclareContractScript

void SkatDeclareContractScript::HandleState() {
    switch (GetState()) {
        case 0:
            // Nothing moves here; the script is only a pause, for example 6 ticks at pace 3,
            // before the game goes on.
            SetNextStateTicks(1, 2 * skat_animations::Pace(m_table, 0));
            break;
        case 1: {
            SkatRoom& room = m_table.GetRoom();
            m_table.GetGame().FinishAnimation(SKAT_ANIM_DECLARE_CONTRACT);
            room.FinishScript();
            return;
        }
        default:
            SKAT_ANIMATION_ASSERT("false");
            break;
    }
}

// ---- SkatPlayCardScript

void SkatPlayCardScript::HandleState() {
    using namespace skat_animations;
    switch (GetState()) {
        case 0:
            // Kontra or Re is heard before the card moves.
            if (m_bKontraFirst) m_table.GetGame().SayEvent(SKAT_LE_KONTRA, m_nSeat);
            SetNextStateTicks(1, 0);
            break;
        case 1: {
            SkatState& state = m_table.GetState();
            SkatDisplay& display = m_table.GetDisplay();
            // State 0 has already spoken the call. This shows the new tag on the declarer's
            // plaque, plays the sound, and clears the flag so it happens once.
            if (m_bKontraFirst) {
                display.GetPlayer(state.GetDeclarer())->UpdatePlaqueTags();
                PlayCardTableSound(kKontraSound);
                m_bKontraFirst = false;
            }
            PlayCardTableSound(sounds::kCardPlayed);
            const int pace = Pace(m_table, 4);
            // At pace 0 the card does not fly; state 2 reports the play at once.
            if (pace == 0) {
                SetNextStateTicks(2, 0);
                break;
            }
            SkatCardDisplay* card = m_pDisplay;
            const int side = SkatState::MapIndex2(m_nSeat);
            // For a computer player, or when no display was given, the first card of the hand
            // stands in. It is given the played card's code below, so the right face is seen
            // whichever display flies.
            if (!state.Host().IsPlayerHuman(m_nSeat) || !card) {
                SkatPlayerDisplay* player = display.GetPlayer(m_nSeat);
                card = player->GetHandCardCount() > 0 ? player->GetHandCard(0) : nullptr;
            }
            if (!card) {
                SetNextStateTicks(2, 0);
                break;
            }
            card->m_nCard = m_nCard;
            card->m_nVariant = side;
            card->Show();
            // The added 1 keeps the interval above zero even when the division rounds down: pace 1
            // gives 1, and pace 4 gives 3.
            card->SetStepInterval(pace / 2 + 1);
            card->SetPriority(100);
            SetNextStateTicks(2, -1);
            Fly(card, SkatDisplay::GetTrickCardPosition(side), this);
            break;
        }
        case 2: {
            SkatRoom& room = m_table.GetRoom();
            m_table.GetGame().FinishAnimation(SKAT_ANIM_PLAY_CARD);
            room.FinishScript();
            return;
        }
        default:
            SKAT_ANIMATION_ASSERT("false");
            break;
    }
}

// ---- SkatTakeTrickScript

SkatTakeTrickScript::SkatTakeTrickScript(SkatTable& table) : m_table(table) {
    // The trick cards are collected once, at construction, and the same pointers are used until
    // the sweep ends. An entry may be null, so the states test each one.
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++)
        m_apCards[seat] = table.GetDisplay().GetPlayer(seat)->GetTrickCard();
}

SkatTakeTrickScript::~SkatTakeTrickScript() {
    if (m_bAnimating) m_table.GetGame().SetAnimating(false);
}

void SkatTakeTrickScript::ChangeState(int32_t newState) {
    using namespace skat_animations;
    kivScript::ChangeState(newState);
    SkatState& state = m_table.GetState();
    SkatRoom& room = m_table.GetRoom();
    switch (newState) {
        case 0:
            // The sweep needs a complete trick, because state 2 takes the current player as its
            // winner.
            if (!state.IsTrickOver()) SKAT_ANIMATION_ASSERT("skatState->IsTrickOver()");
            room.BeginAnimation();
            m_bAnimating = true;
            // Leaves the trick readable for at least 45 ticks: pace 2 would give only 30, while
            // pace 5 gives 75.
            SetNextStateTicks(1, std::max(Pace(m_table, 0) * 15, 45));
            break;
        case 1:
            SetNextStateTicks(2, 0);
            break;
        case 2: {
            SetNextStateTicks(3, -1);
            PlayCardTableSound(sounds::kTrickSwept);
            const int winner = state.GetCurrentPlayer();
            const TrickPoint to = CharacterPoint(winner);
            const int pace = Pace(m_table, 0);
            bool moving = false;
            for (SkatCardDisplay* card : m_apCards) {
                if (!card || !card->IsVisible()) continue;
                card->SetStepInterval(pace + 1);
                // Lowers the swept cards in the drawing order while keeping their order among
                // themselves.
                card->SetPriority(card->GetPriority() - 86);
                Fly(card, to, this);
                moving = true;
            }
            // If no card is flying, nothing would wake the script from its -1 delay, so the timer
            // is set to fire at once.
            if (!moving || pace == 0) SetTimer(0);
            break;
        }
        // Every flying card has this script as its cue, so the first to land wakes it while others
        // may still be moving. It then waits in the same state until no card has a motion left.
        case 3: {
            bool moving = false;
            for (SkatCardDisplay* card : m_apCards)
                if (card && card->GetMotion()) moving = true;
            if (moving) {
                SetNextStateTicks(3, -1);
                break;
            }
            for (SkatCardDisplay* card : m_apCards)
                if (card) card->Hide();
            SetNextStateTicks(4, 0);
            break;
        }
        case 4: {
            room.EndAnimation();
            m_bAnimating = false;
            for (SkatCardDisplay* card : m_apCards) {
                if (!card) continue;
                card->Hide();
                card->SetMotion(nullptr);
            }
            // Keeps the table in a local, since the script, and m_table with it, is gone once
            // RunAnimation has replaced it.
            SkatTable& table = m_table;
            table.GetGame().FinishAnimation(SKAT_ANIM_TAKE_TRICK);
            // After the last trick the skat is shown going to its receiver before the script
            // sequence ends. Null and announced Schwarz skip this and return to the room.
            if (state.IsHandOver() && state.GetGameStage() == SKAT_GS_SCORING &&
                state.GetContract() != SKATCT_NULL && !state.IsSchwarzAnnounced()) {
                table.GetDisplay().Refresh();
                CardCode first = EMPTY_CARD, second = EMPTY_CARD;
                state.GetSkat(&first, &second);
                // Replaces (and deletes) this script.
                room.RunAnimation(new SkatExchangeSkatScript(table, first, second));
                return;
            }
            room.FinishScript();
            return;
        }
        default:
            SKAT_ANIMATION_ASSERT("false");
            break;
    }
}

// ---- SkatFinishEarlyScript

SkatFinishEarlyScript::SkatFinishEarlyScript(SkatTable& table, CardCode first, CardCode second)
    : m_table(table), m_aSkat{first, second} {}

SkatFinishEarlyScript::~SkatFinishEarlyScript() {
    if (m_bAnimating) m_table.GetGame().SetAnimating(false);
}

void SkatFinishEarlyScript::ChangeState(int32_t newState) {
    kivScript::ChangeState(newState);
    switch (newState) {
        case 0:
            m_table.GetRoom().BeginAnimation();
            m_bAnimating = true;
            // Jumps from 0 straight to 3 after a fixed pause of 300 ticks that does not depend on
            // the pace settings.
            SetNextStateTicks(3, 300);
            break;
        case 3: {
            SkatTable& table = m_table;
            SkatRoom& room = table.GetRoom();
            // Ends this script's own animation before the exchange script takes over. With the
            // flag cleared too, the destructor will not touch the game's animating state when this
            // script is replaced.
            room.EndAnimation();
            m_bAnimating = false;
            table.GetGame().FinishAnimation(SKAT_ANIM_FINISH_EARLY);
            table.GetDisplay().Refresh();
            CardCode first = EMPTY_CARD, second = EMPTY_CARD;
            // Read after FinishAnimation, so the exchange starts from the skat as the state holds
            // it at that point.
            table.GetState().GetSkat(&first, &second);
            room.RunAnimation(new SkatExchangeSkatScript(table, first, second));
            return;
        }
        default:
            SKAT_ANIMATION_ASSERT("false");
            break;
    }
}

// ---- SkatRamschEffectScript

SkatRamschEffectScript::~SkatRamschEffectScript() {
    // The picture is hidden here as well as in state 2, so a script dropped in mid-fade does not
    // leave it on the table.
    if (m_bAnimating) m_table.GetGame().SetAnimating(false);
    if (kivView* picture = m_table.GetDisplay().GetKeyDisplay()->GetRamschPicture()) picture->Hide();
}

void SkatRamschEffectScript::ChangeState(int32_t newState) {
    using namespace skat_animations;
    kivScript::ChangeState(newState);
    SkatKeyDisplay* key = m_table.GetDisplay().GetKeyDisplay();
    kivView* picture = key->GetRamschPicture();
    switch (newState) {
        case 0: {
            PlayCardTableSound(kRamschEffectSound);
            Shell* shell = GetShell();
            // Without a picture or with animations turned off there is nothing to fade. State 1
            // uses the picture without testing it, so it must be entered only past this check.
            if (!picture || !shell || !shell->AreAnimationsOn()) {
                SetNextStateTicks(2, 0);
                break;
            }
            picture->SetAlpha(0);
            picture->Show();
            m_nAlphaStep = 10;
            SetNextStateTicks(1, 0);
            m_table.GetRoom().BeginAnimation();
            m_bAnimating = true;
            break;
        }
        case 1: {
            // Fades in and out by 10 every 2 ticks. Alpha climbs to 250; the next sum, 260, is not
            // applied but turns the step to -10 and shows the contract values. It then falls to 0,
            // and the sum of -10 ends the fade.
            const int alpha = picture->GetAlpha() + m_nAlphaStep;
            if (alpha < 0) {
                SetNextStateTicks(2, 0);
                break;
            }
            if (alpha >= 255) {
                m_nAlphaStep = -m_nAlphaStep;
                key->ShowContractValues();
            } else {
                picture->SetAlpha(alpha);
            }
            SetNextStateTicks(1, 2);
            break;
        }
        case 2: {
            if (picture) picture->Hide();
            SkatRoom& room = m_table.GetRoom();
            room.EndAnimation();
            m_bAnimating = false;
            m_table.GetGame().FinishAnimation(SKAT_ANIM_RAMSCH_EFFECT);
            room.FinishScript();
            return;
        }
        default:
            SKAT_ANIMATION_ASSERT("false");
            break;
    }
}

// ---- SkatEndGameScript

void SkatEndGameScript::ChangeState(int32_t newState) {
    kivScript::ChangeState(newState);
    SkatState& state = m_table.GetState();
    switch (newState) {
        case 0: {
            const int winner = state.GetGameWinner();
            // A negative winner means there is none, and must not reach the player lookup.
            const bool human = winner >= 0 && state.Host().IsPlayerHuman(winner);
            // Only a human winner gets the win animation in state 1. The pause is 11 ticks at pace
            // 3, and still 5 at pace 0.
            SetNextStateTicks(human ? 1 : 2, 2 * skat_animations::Pace(m_table, 0) + 5);
            break;
        }
        case 1:
            SetNextStateTicks(2, -1);
            // When the win animation is not played, no cue will come, so the timer ends the -1
            // wait at once. Otherwise the animation gets this script as its cue and leads on to
            // state 2.
            if (m_table.GetRoom().IsSaveBlocked())
                SetTimer(0);
            else
                m_table.GetRoom().PlayWinAnimation(this, state.GetGameWinner(), -1);
            break;
        case 2: {
            SkatRoom& room = m_table.GetRoom();
            m_table.GetGame().FinishAnimation(SKAT_ANIM_END_GAME);
            room.FinishScript();
            return;
        }
        default:
            SKAT_ANIMATION_ASSERT("false");
            break;
    }
}

#undef SKAT_ANIMATION_ASSERT
