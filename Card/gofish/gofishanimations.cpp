/*
 * Plays the deal, the refill of an empty hand, the removal of a book, the request and the fishing
 * as scripts that move cards on screen and call the game to change the hands. Each HandleState
 * runs one state and names the next, with a delay in ticks or with -1 to wait for a cue from a
 * flight, sound, cycle or spoken line. Every path that waits must therefore start something that
 * cues the script, or set a timer itself. Game calls come before the Refresh that shows their
 * result. Card displays may be missing, and the steps that move the hands still run without them.
 */
#include "Card/gofish/gofishanimations.h"

#include <algorithm>

#include "Card/gofish/gofishai.h"
#include "Card/gofish/gofishcarddisplay.h"
#include "Card/gofish/gofishdisplay.h"
#include "Card/gofish/gofishgame.h"
#include "Card/gofish/gofishpictures.h"
#include "Card/gofish/gofishroom.h"
#include "Card/gofish/gofishstate.h"
#include "Card/gofish/gofishtable.h"
#include "kivlib/kivcycle.h"
#include "kivlib/kivmotion.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"
#include "shell/card/logicaldeck.h"
#include "shell/character/character.h"
#include "shell/player.h"
#include "shell/shell.h"

#define SCRIPT_ASSERT(text) Assert(text, "gofishanimations", __LINE__)

namespace {

constexpr int kFlyingPriority = 100;
constexpr int kBookPriority = 200;
constexpr int kFishCardPriority = 500;
constexpr int kHandedOverPriority = 900;
constexpr int kFanStep = 20;
constexpr int kEndTicks = 30;

// The pace as a moving card's step interval.
int StepPace() {
    // The pace can be 0, but a step interval here is at least 1.
    return std::max(1, GetShellPace(4));
}

bool AnimationsOn() {
    Shell* shell = GetShell();
    return shell && shell->AreAnimationsOn();
}

bool SpeechOn() {
    Shell* shell = GetShell();
    return shell && shell->IsSpeechOn(false);
}

// A point moved along a seat's hand: x for South and North, y for West and East.
GoFishPoint Along(int seat, GoFishPoint at, int by) {
    const int position = GoFishState::GetPositionOfSeat(seat);
    if (position == 0 || position == 2) return {at.x + by, at.y};
    return {at.x, at.y + by};
}

// Where the dealer's cards and a refill's cards come from: the seat's name plaque.
GoFishPoint PlaqueAnchor(const GoFishDisplay& display, int seat) {
    Shell* shell = GetShell();
    Character* character = shell ? shell->GetPlayerCharacter(seat) : nullptr;
    if (character) return {character->GetPlaqueX(), character->GetPlaqueY()};
    return display.GetSeatLayout(seat).character;
}

// The cue is the script to wake on arrival; null lets a card fly without waking anyone.
void Fly(GoFishCardDisplay* card, GoFishPoint to, kivScript* cue) {
    card->SetMotion(new kivMotionTo(cue, to.x, to.y, false));
}

// A flying card of its own, face down.
std::unique_ptr<GoFishCardDisplay> MakeFlyingCard(GoFishTable& table) {
    auto card = std::make_unique<GoFishCardDisplay>(table);
    card->m_nCard = FACE_DOWN_CARD;
    card->SetPriority(kFlyingPriority);
    card->SetStepInterval(GetShellPace(1));
    card->Hide();
    return card;
}

// Face, owner, size and rotation are set before Show, so the card never appears with the look of
// its previous flight. The rotation is the one the seat uses for face-down cards.
void StartFlight(const GoFishDisplay& display, GoFishCardDisplay* card, int seat, GoFishPoint from,
                 GoFishPoint to, int index, kivScript* cue) {
    card->m_nCard = FACE_DOWN_CARD;
    card->m_nOwnerSeat = seat;
    card->m_nIndex = index;
    card->m_bCompact = display.GetSeatLayout(seat).compact;
    card->m_nRotation = display.GetPlayer(seat)->GetCardRotation(true);
    card->SetPosition(from.x, from.y);
    card->Show();
    Fly(card, to, cue);
}

}  // namespace

// ---- GoFishDealScript

GoFishDealScript::GoFishDealScript(GoFishTable& table)
    : m_table(table), m_pDeck(std::make_unique<LogicalDeck>()), m_pFlying(MakeFlyingCard(table)) {
    // The whole order of the deal is settled here, before the first state runs; the states only
    // take cards from this deck.
    m_pDeck->Build(0);
    m_pDeck->Shuffle(true);
}

GoFishDealScript::~GoFishDealScript() = default;

// State 2 flies one card and state 3 deals it, in turn, until every seat has its cards. One flying
// card serves the whole deal.
void GoFishDealScript::HandleState() {
    GoFishState& state = m_table.GetState();
    GoFishGame& game = m_table.GetGame();
    GoFishDisplay& display = m_table.GetDisplay();
    switch (GetState()) {
        case 0:
            SetNextStateTicks(1, GetShellPace(2));
            break;
        case 1:
            // The deal starts with the seat after the dealer. State 3 advances this target once
            // per card, in step with the count that DealCard receives.
            m_nTarget = GoFishState::GetNextSeat(state.GetDealer());
            m_nDealt = 0;
            SetNextStateTicks(2, -1);
            display.PlaySound(GOFISH_SOUND_DEAL_START, this);
            break;
        case 2:
            // Only cards going to position 0 make the sound, one in each round of the table.
            if (GoFishState::GetPositionOfSeat(m_nTarget) == 0) display.PlaySound(GOFISH_SOUND_CARD_DEALT);
            if (GetShellPace(1)) {
                // Four cards make a round, so the count divided by 4 is the card's place in the
                // hand: with 9 cards dealt, the next goes to place 2.
                const GoFishPoint to = display.GetPlayer(m_nTarget)->GetDealTarget(m_nDealt / 4);
                m_pFlying->SetStepInterval(GetShellPace(1));
                // The next state is set before the flight starts, so the arrival cue finds state 3
                // waiting.
                SetNextStateTicks(3, -1);
                StartFlight(display, m_pFlying.get(), m_nTarget, PlaqueAnchor(display, state.GetDealer()), to,
                            m_nDealt / 4, this);
                m_nFlights++;
            } else {
                // At pace 0 there is no flight and so no cue; the next state must come by itself.
                SetNextStateTicks(3, 0);
            }
            break;
        case 3:
            // Also runs after a skipped flight. Hiding the flying card before Refresh keeps it
            // from showing on top of the card now in the hand.
            m_pFlying->SetMotion(nullptr);
            m_pFlying->Hide();
            game.DealCard(*m_pDeck, m_nDealt);
            m_nDealt++;
            display.Refresh();
            if (m_nDealt == GOFISH_NUM_PLAYERS * GOFISH_DEAL_SIZE) {
                game.FinishDeal(*m_pDeck);
                display.Refresh();
                m_table.GetRoom().EndScript(0, true);
                // The return matters: falling through would set another state after the script has
                // been told to end.
                return;
            }
            m_nTarget = GoFishState::GetNextSeat(m_nTarget);
            SetNextStateTicks(2, 0);
            break;
        default:
            SCRIPT_ASSERT("false");
            break;
    }
}

// ---- GoFishRefillEmptyHandScript

GoFishRefillEmptyHandScript::GoFishRefillEmptyHandScript(GoFishTable& table)
    : m_table(table), m_nSeat(table.GetState().GetCurrentPlayer()), m_pFlying(MakeFlyingCard(table)) {}

GoFishRefillEmptyHandScript::~GoFishRefillEmptyHandScript() = default;

// States 1 and 2 alternate, one card each time, until the hand has a full deal or the stock runs
// out. The seat was taken from the state at construction, so the whole refill goes to the same
// player.
void GoFishRefillEmptyHandScript::HandleState() {
    GoFishState& state = m_table.GetState();
    GoFishGame& game = m_table.GetGame();
    GoFishDisplay& display = m_table.GetDisplay();
    switch (GetState()) {
        case 0:
            game.SetBusy(true);
            SetNextStateTicks(1, GetShellPace(2));
            break;
        case 1:
            // Checked before every card: with three cards left in the stock, the fourth visit goes
            // to the end with a hand of three.
            if (!state.IsStockAvailable()) {
                SetNextStateTicks(3, 0);
                break;
            }
            display.PlaySound(GOFISH_SOUND_CARD_DEALT);
            if (GetShellPace(1)) {
                const GoFishPoint to = display.GetPlayer(m_nSeat)->GetDealTarget(m_nDrawn);
                m_pFlying->SetStepInterval(GetShellPace(1));
                SetNextStateTicks(2, -1);
                // The cards come from the seat's own plaque, not the dealer's. The index -1 says
                // that the flying card stands for no card of the hand.
                StartFlight(display, m_pFlying.get(), m_nSeat, PlaqueAnchor(display, m_nSeat), to, -1, this);
            } else {
                SetNextStateTicks(2, 0);
            }
            break;
        case 2:
            m_pFlying->SetMotion(nullptr);
            m_pFlying->Hide();
            game.RefillCard(m_nSeat);
            m_nDrawn++;
            display.Refresh();
            // The count has already been raised, so the last card leads straight to state 3.
            SetNextStateTicks(m_nDrawn >= GOFISH_DEAL_SIZE ? 3 : 1, 0);
            break;
        case 3:
            display.Refresh();
            // Deferred: the script stays whole until its state returns.
            m_table.GetRoom().EndScript(0, true);
            game.FinishRefill(m_nSeat);
            game.SetBusy(false);
            break;
        default:
            SCRIPT_ASSERT("false");
            break;
    }
}

// ---- GoFishRemoveFourOfAKindScript

GoFishRemoveFourOfAKindScript::GoFishRemoveFourOfAKindScript(GoFishTable& table, int i1, int i2, int i3,
                                                             int i4)
    : m_table(table), m_aIndex{i1, i2, i3, i4} {
    // Borrows four of the player's hand displays and gives them the faces of the book. The indices
    // are used again in state 4, so the hand must not change while the script runs.
    const GoFishState& state = table.GetState();
    const int cur = state.GetCurrentPlayer();
    GoFishPlayerDisplay* player = table.GetDisplay().GetPlayer(cur);
    const bool human = state.IsPlayerHuman(cur);
    for (int j = 0; j < 4; j++) {
        // A computer's book is shown with its first four displays, wherever the cards lie: indices
        // 3 to 6 use displays 0 to 3. The face assigned below still comes from the real index.
        GoFishCardDisplay* card = player->GetHandCard(human ? m_aIndex[j] : j);
        if (!card) {
            SCRIPT_ASSERT("card");
            continue;
        }
        // The display may have been face down; from here it holds the real card, upright, so that
        // everyone can see the book.
        card->m_nCard = state.GetHandCard(cur, m_aIndex[j]);
        card->m_nRotation = 0;
        card->SetPriority(kBookPriority + j);
        m_apCards[j] = card;
    }
    m_nRank = GetRank(state.GetHandCard(cur, m_aIndex[0]));
    DebugLog("Removing four cards whose ranks are %i.\n", m_nRank);
}

void GoFishRemoveFourOfAKindScript::HandleState() {
    GoFishGame& game = m_table.GetGame();
    GoFishDisplay& display = m_table.GetDisplay();
    const int pace = StepPace();
    switch (GetState()) {
        case 0:
            game.SetBusy(true);
            SetNextStateTicks(1, GetShellPace(2));
            for (GoFishCardDisplay* card : m_apCards)
                if (card) card->Show();
            display.PlaySound(GOFISH_SOUND_BOOK_SHOWN);
            break;
        case 1:
            SetNextStateTicks(2, -1);
            for (int j = 0; j < 4; j++) {
                if (!m_apCards[j]) continue;
                m_apCards[j]->SetStepInterval(pace);
                m_apCards[j]->m_nRotation = 0;
                m_apCards[j]->Show();
                // The cards line up at x 265, 340, 415 and 490. Only the first one cues the
                // script, so that four arrivals do not push it through four states.
                Fly(m_apCards[j], {265 + 75 * j, 240}, j == 0 ? this : nullptr);
            }
            // Without the first card nobody would send the cue.
            if (!m_apCards[0]) SetTimer(0);
            break;
        case 2: {
            // The first card's arrival says nothing about the others, which may have further to
            // fly. The state repeats every 10 ticks until none has a motion left.
            bool moving = false;
            for (GoFishCardDisplay* card : m_apCards) moving |= card && card->GetMotion() != nullptr;
            if (moving) {
                SetNextStateTicks(2, 10);
                break;
            }
            SetNextStateTicks(3, -1);
            display.PlaySound(GOFISH_SOUND_BOOK_GATHERED, this);
            break;
        }
        case 3:
            SetNextStateTicks(4, -1);
            if (AnimationsOn()) {
                bool cued = false;
                for (int j = 0; j < 4; j++) {
                    kivProp* effect = display.GetBookEffect(j);
                    GoFishCardDisplay* card = m_apCards[j];
                    if (!effect || !card) continue;
                    // Each effect is placed relative to its card's landing place, read from the
                    // card itself.
                    effect->SetPosition(card->GetX() - GOFISH_BOOK_EFFECT_LEFT,
                                        card->GetY() - GOFISH_BOOK_EFFECT_ABOVE);
                    effect->SetCel(0);
                    effect->SetCycleSpeed(std::max(pace, 5));
                    // The first effect alone moves the script on.
                    effect->SetCycle(new kivCycleForwardTo(effect->GetLastCel(), cued ? nullptr : this));
                    cued = true;
                    effect->Show();
                    card->FadeOut(nullptr);
                }
                // No card had an effect to play, so the script moves itself on.
                if (!cued) SetTimer(0);
                display.PlaySound(GOFISH_SOUND_BOOK_DONE);
            } else {
                for (GoFishCardDisplay* card : m_apCards)
                    if (card) card->Hide();
                SetTimer(0);
            }
            break;
        case 4: {
            SetNextStateTicks(5, -1);
            for (int j = 0; j < 4; j++)
                if (kivProp* effect = display.GetBookEffect(j)) {
                    // Only the first effect was waited for; the others are cut off here if they
                    // still run.
                    effect->SetCycle(nullptr);
                    effect->Hide();
                }
            for (GoFishCardDisplay* card : m_apCards)
                if (card) {
                    // The displays belong to the hand and are used again, so the fade is stopped
                    // and full opacity restored before Refresh.
                    card->SetCycle(nullptr);
                    card->SetAlpha(255);
                }
            // The hand changes only now, after the show. The result decides what follows: a remark
            // if cards are left, nothing further for an empty hand in the opening, otherwise a
            // refill.
            const int followUp = game.LayDownBook(m_aIndex[0], m_aIndex[1], m_aIndex[2], m_aIndex[3]);
            display.Refresh();
            if (followUp == GOFISH_BOOK_HAND_HOLDS_CARDS)
                game.SpeakLine(GOFISH_LINE_BOOK, 0, this, GetShellPace(3));
            else if (followUp == GOFISH_BOOK_OPENING_EMPTY)
                SetTimer(0);
            else
                // The refill carries on; its end ends this script too.
                SetScript(new GoFishRefillEmptyHandScript(m_table));
            break;
        }
        case 5:
            game.SetBusy(false);
            m_table.GetRoom().EndScript(kEndTicks, false);
            break;
        default:
            SCRIPT_ASSERT("false");
            break;
    }
}

// ---- GoFishAskForCardsScript

GoFishAskForCardsScript::GoFishAskForCardsScript(GoFishTable& table)
    : m_table(table),
      m_nAsked(table.GetState().GetChosenPlayer()),
      m_nRank(table.GetState().GetChosenRank()) {}

// States 0 and 1 speak the request and state 2 looks for the cards. From there 3 and 4 hand them
// over, 5 to 7 play the "go fish" answer, and 8 ends without cards. The asked seat was copied at
// construction, so the script does not depend on the choice staying in the state.
void GoFishAskForCardsScript::HandleState() {
    GoFishState& state = m_table.GetState();
    GoFishGame& game = m_table.GetGame();
    GoFishDisplay& display = m_table.GetDisplay();
    const int cur = state.GetCurrentPlayer();
    const int pace = StepPace();
    const bool askedValid = m_nAsked >= 0 && m_nAsked < GOFISH_NUM_PLAYERS;
    switch (GetState()) {
        case 0:
            game.SetBusy(true);
            display.Refresh();
            SetNextStateTicks(1, -1);
            // A seat without cards has nothing to ask with, so it gets a refill and no request is
            // spoken here.
            if (state.GetPlayerHandSize(cur) == 0) {
                m_table.GetRoom().StartScript(new GoFishRefillEmptyHandScript(m_table));
                break;
            }
            if (!state.CanPlayerSpeak(cur)) {
                // A seat that cannot speak skips both spoken lines and goes straight to the
                // answer.
                SetNextStateTicks(2, 0);
                break;
            }
            // Without speech, a human's request skips state 1, while a computer's is shown in its
            // balloon. The SpeakLine call below still sends the cue for whichever state is set.
            if (!SpeechOn()) {
                if (state.IsCurrentPlayerHuman())
                    SetNextStateTicks(2, -1);
                else if (state.GetChosenCardIndex() >= 0)
                    display.GetPlayer(cur)->GetBalloon()->ShowRequest();
            }
            game.SpeakLine(GOFISH_LINE_ASKING, 0, this, 0);
            break;
        case 1:
            SetNextStateTicks(2, -1);
            // When nothing is spoken, the delay keeps the balloon readable for at least 180 ticks,
            // even at a fast pace.
            game.SpeakLine(GOFISH_LINE_REQUEST, 0, this, std::max(GetShellPace(3), 180));
            break;
        case 2: {
            display.HideBalloons();
            // The count steers the rest of the script, and m_aCards keeps the cards until state 4
            // passes them on.
            m_nCount = game.TakeAskedCards(m_aCards);
            if (m_nCount > 0 && askedValid) {
                display.Refresh();
                // Answered: the asked hand is no longer lit.
                GoFishPlayerDisplay* asked = display.GetPlayer(m_nAsked);
                for (int j = 0; j < asked->GetHandCount(); j++) asked->GetHandCard(j)->SetHighlight(false);
                const int position = GoFishState::GetPositionOfSeat(m_nAsked);
                // Cards at the side positions 1 and 3 are laid sideways, in opposite directions;
                // the other two stay upright.
                const int rotation = position == 1 ? 3 : position == 3 ? 1 : 0;
                const GoFishPoint at = display.GetPlayer(m_nAsked)->GetArrivalPoint(m_nCount);
                for (int j = 0; j < m_nCount; j++) {
                    // The cards shown in transit are spare displays with no owner or index,
                    // because they belong to neither hand's row. A slot may be null, and state 3
                    // checks for that.
                    GoFishCardDisplay* card = display.TakeCardDisplay();
                    m_apCards[j] = card;
                    if (!card) continue;
                    const GoFishPoint p = Along(m_nAsked, at, kFanStep * j);
                    card->m_nCard = m_aCards[j];
                    card->m_nOwnerSeat = -1;
                    card->m_nIndex = -1;
                    card->m_bCompact = false;
                    card->m_nRotation = rotation;
                    card->SetAlpha(255);
                    card->SetPosition(p.x, p.y);
                    card->SetPriority(kHandedOverPriority + j);
                    card->SetStepInterval(pace);
                    card->Show();
                }
                SetNextStateTicks(3, -1);
                m_nMoved = 0;
                game.SpeakLine(GOFISH_LINE_HAND_OVER, m_nCount, this, GetShellPace(3));
            } else if (askedValid && state.IsPlayerHuman(m_nAsked)) {
                // A human who has none of the rank must answer in person, so this script ends
                // through state 8 and leaves the answer to the player.
                game.WaitForGoFish();
                SetNextStateTicks(8, 0);
            } else {
                SetNextStateTicks(5, 0);
            }
            break;
        }
        case 3: {
            display.HideBalloons();
            // Each visit first reports the card that the previous one sent off, then sends the
            // next. Two cards take three visits: flight, sound and flight, sound and on to state
            // 4.
            if (m_nMoved > 0) display.PlaySound(GOFISH_SOUND_CARD_ARRIVES);
            if (m_nMoved >= m_nCount) {
                SetNextStateTicks(4, GetShellPace(2));
                break;
            }
            SetNextStateTicks(3, -1);
            GoFishPlayerDisplay* player = display.GetPlayer(cur);
            GoFishCardDisplay* card = m_apCards[m_nMoved];
            // The fan is laid out as in state 2, but at the asking seat, so the cards keep their
            // order and spacing.
            const GoFishPoint to = Along(cur, player->GetArrivalPoint(m_nCount), kFanStep * m_nMoved);
            m_nMoved++;
            if (!card) {
                SetTimer(0);
                break;
            }
            card->m_nRotation = player->GetCardRotation(false);
            card->Show();
            Fly(card, to, this);
            break;
        }
        case 4:
            // The cards join the hand only after the last one has landed, and Refresh then draws
            // them in their places.
            game.ReceiveAskedCards(m_aCards);
            display.Refresh();
            game.SetBusy(false);
            m_table.GetRoom().EndScript(kEndTicks, false);
            break;
        case 5: {
            SetNextStateTicks(6, -1);
            // Reached when the asked seat is not a human and gave nothing; the game answers for
            // it.
            game.SayGoFish();
            display.Refresh();
            m_nPause = 0;
            const bool computerAsked = askedValid && !state.IsPlayerHuman(m_nAsked);
            // The apology is written out only when it cannot be heard and no fishing can follow.
            // The pause gives time to read it.
            if (computerAsked && !SpeechOn() && !state.IsStockAvailable()) {
                GoFishPlayerChatBalloon* balloon = display.GetPlayer(m_nAsked)->GetBalloon();
                balloon->SetText(GetString("SID_GOFISH_IMSORRY"));
                balloon->Show();
                m_nPause = GetShellPace(3);
            }
            m_bWait = true;
            if (state.IsStockAvailable()) {
                GoFishBottle* bottle = askedValid ? display.GetPlayer(m_nAsked)->GetBottle() : nullptr;
                if (bottle && AnimationsOn()) {
                    bottle->SetBlinking(false);
                    bottle->SetCycleSpeed(pace);
                    // Runs the bottle's cels back to 0 and then cues state 6. Without the
                    // animation, the branch below sets cel 0 at once and uses a timer of 60 ticks.
                    bottle->SetCycle(new kivCycleReverseTo(0, this));
                    display.PlaySound(GOFISH_SOUND_BOTTLE_BUBBLING);
                } else {
                    if (bottle) {
                        bottle->SetCel(0);
                        bottle->Show();
                    }
                    m_bWait = false;
                    SetTimer(60);
                }
                // The null script is deliberate: the bottle or the timer already sends the cue,
                // and a second one would skip ahead.
                game.SpeakLine(GOFISH_LINE_GO_FISH, m_nCount, nullptr, 0);
            } else {
                // With the stock gone there is no bottle to open, so state 6 is replaced by the
                // end of the script.
                SetNextStateTicks(8, -1);
                game.SpeakLine(GOFISH_LINE_GO_FISH, m_nCount, this, m_nPause);
            }
            break;
        }
        case 6: {
            // The line was spoken without a cue, so its end is found by looking every 15 ticks
            // until no player is talking.
            bool talking = false;
            if (Shell* shell = GetShell())
                for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++)
                    if (Player* player = shell->GetPlayer(seat)) talking |= player->IsTalking();
            if (talking) {
                SetNextStateTicks(6, 15);
            } else if (m_bWait && !SpeechOn()) {
                // The extra reading pause is given once; clearing the flag lets the next visit
                // move on. A pace of 100 gives 90 ticks, and one below 10 gives none.
                m_bWait = false;
                SetNextStateTicks(6, std::max(0, GetShellPace(3) - 10));
            } else {
                SetNextStateTicks(AnimationsOn() ? 7 : 8, 60);
            }
            break;
        }
        case 7: {
            SetNextStateTicks(8, -1);
            display.PlaySound(GOFISH_SOUND_BOTTLE_UNCORKED);
            GoFishBottle* bottle = askedValid ? display.GetPlayer(m_nAsked)->GetBottle() : nullptr;
            if (bottle)
                bottle->SetCycle(new kivCycleForwardTo(bottle->GetLastCel(), this));
            else
                SetTimer(0);
            break;
        }
        case 8:
            // The bottle and the fish take clicks again; the flow goes on without them.
            game.SetBusy(false);
            m_table.GetRoom().EndScript(kEndTicks, false);
            break;
        default:
            SCRIPT_ASSERT("false");
            break;
    }
}

// ---- GoFishFishForCardsScript

GoFishFishForCardsScript::GoFishFishForCardsScript(GoFishTable& table, GoFishFish* fish)
    : m_table(table), m_pFish(fish) {}

// Fades the fish into a card, flies the card to the player and then adds it to the hand. The fish
// may be null, in which case the card appears at a fixed point in the pond.
void GoFishFishForCardsScript::HandleState() {
    GoFishState& state = m_table.GetState();
    GoFishGame& game = m_table.GetGame();
    GoFishDisplay& display = m_table.GetDisplay();
    const int cur = state.GetCurrentPlayer();
    const int pace = StepPace();
    GoFishPlayerDisplay* player = display.GetPlayer(cur);
    switch (GetState()) {
        case 0: {
            // Set first, so that leaving early without a card display still moves the script on.
            SetNextStateTicks(1, 0);
            display.HideBalloons();
            m_pCard = display.TakeCardDisplay();
            // The card is drawn even when there is no display to show it; m_nCard carries it
            // through to state 4.
            m_nCard = game.DrawFishCard();
            if (!m_pCard) break;
            // Only a human's catch is shown at once. A computer's stays face down unless state 3
            // finds that it is the rank asked for.
            const bool faceUp = state.IsCurrentPlayerHuman();
            m_pCard->SetMotion(nullptr);
            m_pCard->SetCycle(nullptr);
            m_pCard->SetPosition(m_pFish ? m_pFish->GetX() : 360, m_pFish ? m_pFish->GetY() : 250);
            m_pCard->SetPriority(kFishCardPriority);
            m_nFade = 0;
            m_pCard->SetAlpha(0);
            m_pCard->m_nCard = faceUp ? m_nCard : FACE_DOWN_CARD;
            m_pCard->m_nOwnerSeat = -1;
            m_pCard->m_nIndex = -1;
            m_pCard->m_bCompact = false;
            m_pCard->m_nRotation = player->GetCardRotation(!faceUp);
            m_pCard->Show();
            if (m_pFish) {
                // The fish must stay still and out of reach while the card takes its place.
                m_pFish->SetSwimming(false);
                m_pFish->SetCatchable(false);
            }
            display.PlaySound(GOFISH_SOUND_OUT_OF_FISH);
            break;
        }
        case 1:
            // Card and fish always add up to full opacity. Steps of 20 reach 240 after twelve
            // visits, and the thirteenth is capped at 255.
            m_nFade = std::min(255, m_nFade + 20);
            if (m_pCard) {
                m_pCard->SetAlpha(m_nFade);
                m_pCard->Show();
            }
            if (m_pFish) {
                m_pFish->SetAlpha(255 - m_nFade);
                m_pFish->Show();
            }
            SetNextStateTicks(m_nFade >= 255 ? 2 : 1, pace);
            break;
        case 2:
            if (m_pFish) {
                // The fish is made opaque again as it is hidden, so it does not come back
                // invisible the next time it is shown.
                m_pFish->SetAlpha(255);
                m_pFish->Hide();
            }
            SetNextStateTicks(3, -1);
            if (!m_pCard) {
                SetTimer(0);
                break;
            }
            m_pCard->SetStepInterval(pace);
            // The landing point is one fan step along the hand from the arrival point for a single
            // card.
            Fly(m_pCard, Along(cur, player->GetArrivalPoint(1), kFanStep), this);
            break;
        case 3:
            SetNextStateTicks(4, -1);
            display.PlaySound(GOFISH_SOUND_CARD_ARRIVES);
            if (game.CheckFishedCard(m_nCard)) {
                // The asked rank shows, whoever fished it.
                if (m_pCard) {
                    m_pCard->m_nCard = m_nCard;
                    m_pCard->m_nRotation = player->GetCardRotation(false);
                    m_pCard->Show();
                }
                // The 120 ticks apply when no remark is spoken and leave time to see the card.
                game.SpeakLine(GOFISH_LINE_FISHED_RANK, 0, this, 120);
            } else {
                SetTimer(0);
            }
            break;
        case 4:
            // Until now the card was only on screen; here it joins the hand, whether or not it was
            // the rank asked for.
            game.ReceiveFishedCard(m_nCard);
            display.Refresh();
            if (m_pFish) {
                // The fish has a script of its own, which is sent to its state 1 after 15 ticks so
                // that it goes on by itself.
                if (kivScript* swim = m_pFish->GetScript()) swim->SetNextStateTicks(1, 15);
                m_pFish->SetSwimming(true);
            }
            game.SetBusy(false);
            m_table.GetRoom().EndScript(kEndTicks, false);
            break;
        default:
            SCRIPT_ASSERT("false");
            break;
    }
}

#undef SCRIPT_ASSERT
