/*
 * Plays the Old Maid table's deal, card pick, pair removal and end-of-hand troll change as scripts
 * stepped through numbered states. A state names its successor and then waits for a tick count or
 * for a sound, motion, cycle or spoken line to cue the script. The game state changes only once
 * the picture has caught up: cards fly first, then the game applies the move and the display is
 * refreshed from it. Pick and pair removal also hold the game busy from state 0 to their last
 * state. Four scripts finish by telling the room; the troll change runs beneath another script and
 * wakes that one instead.
 */
#include "Card/oldmaid/oldmaidanimations.h"

#include <algorithm>

#include "Card/cardtablesound.h"
#include "Card/oldmaid/oldmaidai.h"
#include "Card/oldmaid/oldmaidcarddisplay.h"
#include "Card/oldmaid/oldmaiddisplay.h"
#include "Card/oldmaid/oldmaidgame.h"
#include "Card/oldmaid/oldmaidpictures.h"
#include "Card/oldmaid/oldmaidroom.h"
#include "Card/oldmaid/oldmaidseatview.h"
#include "Card/oldmaid/oldmaidstate.h"
#include "Card/oldmaid/oldmaidtable.h"
#include "kivlib/kivcycle.h"
#include "kivlib/kivmotion.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/shell.h"

#define ANIMATION_ASSERT(text) Assert(text, "oldmaidanimations", __LINE__)

namespace {

constexpr int kDealFlyingPriority = 100;
constexpr int kPickFlyingPriority = 650;
// Below this many cards the picker hears about the giver's few cards.
constexpr int kFewCards = 4;
// The sparkle lies this far up and left of the card it carries away.
constexpr int kEffectDx = -40;
constexpr int kEffectDy = -37;
// A floor for the sparkle's cycle speed: a pace of 2 is raised to 5, a pace of 8 stays 8.
constexpr int kSlowestEffectSpeed = 5;
constexpr int kCloudPriority = 1002;
constexpr int kFigureAboveCharacter = 50;

// Where the two cards of a pair go, by seat: first card x, y, second card x, y.
constexpr int kPairTargets[OLDMAID_NUM_PLAYERS][4] = {
    {310, 292, 413, 292},
    {230, 156, 230, 292},
    {310, 156, 413, 156},
    {493, 292, 493, 156},
};

// Asked afresh at each call, so a changed setting reaches the next step that reads it; the deal,
// which stores its step interval once, is the exception.
int Pace(const OldMaidTable& table, int kind) {
    return table.GetHooks().GetPaceSetting(kind);
}

// The seat's remark for the event; the script is cued when it ends, or after the pause when
// nobody speaks. False, and nothing asked of the script, when the event brings no remark.
bool Remark(const OldMaidTable& table, int seat, int event, kivScript* cue) {
    // The speaker can differ from the seat: for a human's event ChooseLine names a computer
    // character, or nobody.
    LineRequest request;
    if (!table.GetAI().ChooseLine(OldMaidSeatView(table.GetState(), seat), event, &request)) return false;
    table.GetHooks().SayLine(request, cue, Pace(table, OLDMAID_PACE_PAUSE));
    return true;
}

// Null without a shell or a character; callers then use the seat layout's fixed position or skip
// the character's part.
Character* AnimationSeatCharacter(int seat) {
    Shell* shell = GetShell();
    return shell ? shell->GetPlayerCharacter(seat) : nullptr;
}

}  // namespace

// ---- OldMaidDealScript

OldMaidDealScript::OldMaidDealScript(OldMaidTable& table) : m_table(table) {
    OldMaidGame::BuildDeck(m_deck);
    // One display serves for the whole deal: it is repositioned at the dealer for each flight and
    // hidden on landing.
    m_pFlying = std::make_unique<OldMaidCardDisplay>(0, nullptr);
    // Stays face down throughout, so a flight never gives away which card is being dealt.
    m_pFlying->m_nCard = FACE_DOWN_CARD;
    m_pFlying->SetStepInterval(Pace(table, OLDMAID_PACE_ANIMATE));
    m_pFlying->SetPriority(kDealFlyingPriority);
}

OldMaidDealScript::~OldMaidDealScript() = default;

// States 2 and 3 alternate, launching a card and then landing it, until the deck is dealt.
void OldMaidDealScript::HandleState() {
    OldMaidState& state = m_table.GetState();
    OldMaidDisplay& display = m_table.GetDisplay();
    switch (GetState()) {
        case 0:
            SetNextStateTicks(1, Pace(m_table, OLDMAID_PACE_PAUSE));
            break;
        case 1:
            // The first card goes to the seat after the dealer.
            m_nSeat = OldMaidState::NextSeat(state.GetDealer());
            m_nCount = 0;
            // Set before the sound receives this script as its cue, so the cue finds state 2
            // waiting however soon it comes. The other states that wait on a sound or motion keep
            // the same order.
            SetNextState(2);
            PlayCardTableSound(OLDMAID_SOUND_SHUFFLE, this);
            break;
        case 2: {
            // Heard once per round of the table, and also when no card flies.
            if (m_nSeat == OldMaidState::ToPlayer(OLDMAID_SOUTH))
                PlayCardTableSound(OLDMAID_SOUND_DEALT, nullptr);
            // At pace 4 or less nothing flies: the cards appear one a step.
            if (m_pFlying->GetStepInterval() == 0) {
                SetNextStateTicks(3, 0);
                break;
            }
            const int dealer = state.GetDealer();
            // The layout's position is the fallback; a character's plaque replaces it as the
            // starting point.
            OldMaidPoint from = OldMaidDisplay::GetSeatLayout(dealer).character;
            if (Character* character = AnimationSeatCharacter(dealer))
                from = {character->GetPlaqueX(), character->GetPlaqueY()};
            OldMaidPlayerDisplay* receiver = display.GetPlayer(m_nSeat);
            // Whole rounds completed equal the cards this seat already has. With four seats, the
            // tenth card has m_nCount 9, and 9 / 4 = 2 gives the place of the receiver's third
            // card.
            const OldMaidPoint to = receiver->GetDealTarget(m_nCount / OLDMAID_NUM_PLAYERS);
            m_pFlying->m_nOrientation = receiver->GetCardOrientation(false);
            m_pFlying->SetPosition(from.x, from.y);
            m_pFlying->Show();
            SetNextState(3);
            m_pFlying->SetMotion(new kivMotionTo(this, to.x, to.y, false));
            break;
        }
        case 3: {
            m_pFlying->SetMotion(nullptr);
            m_pFlying->Hide();
            // The card leaves the deck only on landing, and the refresh that follows draws it in
            // the receiver's hand.
            m_table.GetGame().ApplyDealtCard(m_nSeat, m_deck.DealCard());
            display.Refresh();
            // Queued for the next card before the count is tested; after the last card the code
            // runs on to finish the deal instead.
            SetNextStateTicks(2, 0);
            if (++m_nCount < OLDMAID_DECK_SIZE) {
                m_nSeat = OldMaidState::NextSeat(m_nSeat);
                break;
            }
            m_table.GetGame().FinishDeal();
            display.Refresh();
            // Comes last, with a return straight after: no member of the script is used once the
            // room has been told.
            m_table.GetRoom().EndAnimation();
            return;
        }
        default:
            ANIMATION_ASSERT("false");
            break;
    }
}

// ---- OldMaidPickCardScript

OldMaidPickCardScript::OldMaidPickCardScript(OldMaidTable& table, int displaySlot, int cardSlot)
    : m_table(table), m_nDisplaySlot(displaySlot), m_nCardSlot(cardSlot) {
    OldMaidState& state = table.GetState();
    OldMaidDisplay& display = table.GetDisplay();
    // Brings the card displays into line with the state before one is fetched by slot.
    display.Refresh();
    const int picker = state.GetCurrentPlayer();
    m_nGiver = OldMaidState::PreviousSeat(picker);
    // The giver's own card display does the flying; the script borrows it and does not delete it.
    // The display slot picks the picture, the card slot the card actually taken.
    m_pFlying = display.GetPlayer(m_nGiver)->GetCard(displaySlot);
    const CardCode card = state.GetCard(m_nGiver, cardSlot);
    // A card taken by or from the human flies face up.
    if (m_pFlying && (state.IsPlayerHuman(picker) || state.IsPlayerHuman(m_nGiver)))
        m_pFlying->m_nCard = card;
    DebugLog("Picking card.  Rank = %i, Suit = %d.\n", GetRank(card), GetSuit(card));
}

void OldMaidPickCardScript::ChangeState(int32_t newState) {
    kivScript::ChangeState(newState);
    if (!m_pFlying) return;
    OldMaidState& state = m_table.GetState();
    OldMaidGame& game = m_table.GetGame();
    OldMaidDisplay& display = m_table.GetDisplay();
    const int picker = state.GetCurrentPlayer();
    switch (newState) {
        case 0: {
            SetNextState(1);
            // Held until state 3, so the game counts as busy through the remark, the flight and
            // the card's sound.
            game.SetBusy(true);
            const int left = state.CountCards(m_nGiver);
            // ChooseLine asserts at four or more cards, hence this guard. It then speaks only when
            // exactly one is left, so with 3 or 2 the script goes on by the timer.
            if (left < kFewCards) {
                if (left == 1)
                    DebugLog("Player %d has only one card to choose from\n", m_nGiver);
                else
                    DebugLog("Player %d has only %d cards to choose from\n", m_nGiver, left);
                if (state.IsPlayerComputer(picker) && Remark(m_table, picker, OLDMAID_REMARK_FEWCARDS, this))
                    break;
            }
            // Reached only when nobody speaks; a remark cues the script itself, and a timer as
            // well would advance it during the line.
            SetTimer(0);
            break;
        }
        case 1: {
            SetNextState(2);
            m_pFlying->SetHighlight(false);
            PlayCardTableSound(OLDMAID_SOUND_PICK, nullptr);
            m_pFlying->SetStepInterval(Pace(m_table, OLDMAID_PACE_VALUE));
            // The picked card is not yet in this count, so an offset of n steps leads to the place
            // just after the picker's last card. With 5 cards in a horizontal hand the target
            // moves 100 to the right.
            const int n = state.CountCards(picker);
            OldMaidPoint to = OldMaidDisplay::GetFirstCardPosition(picker, n);
            const OldMaidPoint step = OldMaidDisplay::GetCardStep(picker, display.IsShowAllHands());
            if (OldMaidDisplay::GetSeatLayout(picker).horizontal)
                to.x += 20 * n;
            else
                to.y += step.y * n;
            m_pFlying->m_nOrientation = 0;
            // Lifts the card above its neighbours for the flight across the table.
            m_pFlying->SetPriority(kPickFlyingPriority);
            m_pFlying->Show();
            m_pFlying->SetMotion(new kivMotionTo(this, to.x, to.y, false));
            break;
        }
        case 2: {
            // Must be read before ApplyPick takes the card out of the giver's hand; the sound
            // below still needs it.
            const CardCode card = state.GetCard(m_nGiver, m_nCardSlot);
            game.ApplyPick(m_nCardSlot);
            display.Refresh();
            SetNextState(3);
            // Only a human picker hears the card's sound, so a computer's pick is not given away.
            if (state.IsPlayerHuman(picker))
                display.PlayCardSound(card, this);
            else
                SetTimer(0);
            break;
        }
        case 3:
            game.SetBusy(false);
            m_table.GetRoom().EndAnimation(OLDMAID_AFTER_MOVE_TICKS);
            return;
        default:
            ANIMATION_ASSERT("false");
            break;
    }
}

// ---- OldMaidRemoveSinglePairScript

OldMaidRemoveSinglePairScript::OldMaidRemoveSinglePairScript(OldMaidTable& table, int first, int second)
    : m_table(table), m_nFirst(first), m_nSecond(second) {
    OldMaidState& state = table.GetState();
    const int seat = state.GetCurrentPlayer();
    OldMaidPlayerDisplay* player = table.GetDisplay().GetPlayer(seat);
    // Here one number serves as both display slot and card slot, unlike in the pick script.
    const int slots[2] = {first, second};
    for (int i = 0; i < 2; i++) {
        // Borrowed from the player's display and possibly null; ChangeState does its work only
        // when both are present.
        m_apCards[i] = player->GetCard(slots[i]);
        // A computer's pair is shown face up.
        if (m_apCards[i]) m_apCards[i]->m_nCard = state.GetCard(seat, slots[i]);
    }
    DebugLog("Removing pair of cards whose ranks are %i.\n", GetRank(state.GetCard(seat, first)));
}

void OldMaidRemoveSinglePairScript::ChangeState(int32_t newState) {
    kivScript::ChangeState(newState);
    if (!m_apCards[0] || !m_apCards[1]) return;
    OldMaidState& state = m_table.GetState();
    OldMaidGame& game = m_table.GetGame();
    OldMaidDisplay& display = m_table.GetDisplay();
    const int seat = state.GetCurrentPlayer();
    switch (newState) {
        case 0:
            // Held until state 5, where the pair really leaves the hand.
            game.SetBusy(true);
            SetNextState(1);
            for (OldMaidCardDisplay* card : m_apCards) {
                card->m_nOrientation = 0;
                card->Show();
            }
            PlayCardTableSound(OLDMAID_SOUND_PAIR_OUT, nullptr);
            // Leaves the pair face up in place for a moment before it moves.
            SetTimer(Pace(m_table, OLDMAID_PACE_PAUSE));
            break;
        case 1: {
            SetNextState(2);
            // The table goes by screen seat, not player number. For screen seat 1, card 0 takes
            // entries 0 and 1 (230, 156) and card 1 takes entries 2 and 3 (230, 292).
            const int* target = kPairTargets[OldMaidState::ToScreenSeat(seat)];
            for (int i = 0; i < 2; i++) {
                m_apCards[i]->SetHighlight(false);
                m_apCards[i]->SetStepInterval(Pace(m_table, OLDMAID_PACE_VALUE));
                // Only the first card's motion cues the script; a cue from both would advance it
                // twice.
                m_apCards[i]->SetMotion(
                    new kivMotionTo(i == 0 ? this : nullptr, target[2 * i], target[2 * i + 1], false));
            }
            break;
        }
        case 2:
            SetNextState(3);
            PlayCardTableSound(OLDMAID_SOUND_PAIR_LANDS, this);
            break;
        case 3: {
            SetNextState(4);
            // The pair is still counted, since it is removed only in state 5. Hence a hand of 2
            // means the seat is about to run out, and a total of 3 means one card will remain in
            // the game.
            const int left = state.CountAllCards();
            if (!state.IsPairMatchingPhase() && left > 1) {
                if (state.CountCards(seat) == 2) {
                    DebugLog("Player %d out of cards\n", seat);
                    if (Remark(m_table, seat, OLDMAID_REMARK_OUTOFCARDS, this)) break;
                } else {
                    DebugLog("Player %d found a pair\n", seat);
                    // The last pair of the game goes without a word.
                    if (left != 3 && Remark(m_table, seat, OLDMAID_REMARK_FOUNDPAIR, this)) break;
                }
            }
            SetTimer(0);
            break;
        }
        case 4: {
            SetNextState(5);
            Shell* shell = GetShell();
            // With animations off the cards simply vanish, and the timer stands in for the
            // sparkle's cue.
            if (shell && !shell->AreAnimationsOn()) {
                for (OldMaidCardDisplay* card : m_apCards) card->Hide();
                SetTimer(0);
                break;
            }
            const int speed = std::max(Pace(m_table, OLDMAID_PACE_VALUE), kSlowestEffectSpeed);
            for (int i = 0; i < 2; i++) {
                kivProp* effect = display.GetPairEffect(i);
                // Placed from where the card landed: a card at 310, 292 puts the sparkle at 270,
                // 255.
                effect->SetPosition(m_apCards[i]->GetX() + kEffectDx, m_apCards[i]->GetY() + kEffectDy);
                // The two effects belong to the display and are used again for later pairs, so
                // alpha and cel are reset before each showing.
                effect->SetAlpha(255);
                effect->SetCel(0);
                effect->SetCycleSpeed(speed);
                effect->SetCycle(new kivCycleForwardTo(effect->GetLastCel(), i == 0 ? this : nullptr));
                effect->Show();
                // The fade cues nobody; the script waits for the first sparkle to reach its last
                // cel.
                m_apCards[i]->StartFade(nullptr);
            }
            PlayCardTableSound(OLDMAID_SOUND_PAIR_GONE, nullptr);
            break;
        }
        case 5:
            for (int i = 0; i < 2; i++) display.GetPairEffect(i)->Hide();
            // The slots given at construction still hold, because the busy game has kept the hand
            // unchanged until now.
            game.ApplyPairRemoval(m_nFirst, m_nSecond);
            display.Refresh();
            game.SetBusy(false);
            m_table.GetRoom().EndAnimation(OLDMAID_AFTER_MOVE_TICKS);
            return;
        default:
            ANIMATION_ASSERT("false");
            break;
    }
}

// ---- OldMaidHandDoneScript

void OldMaidHandDoneScript::HandleState() {
    OldMaidState& state = m_table.GetState();
    OldMaidDisplay& display = m_table.GetDisplay();
    switch (GetState()) {
        case 0: {
            // The computers' cards now lie face up.
            display.Refresh();
            SetNextState(1);
            // Negative when nobody holds the troll; both the remark and the change are then passed
            // over by timer.
            const int holder = state.GetTrollHolder();
            if (holder >= 0 && Remark(m_table, holder, OLDMAID_REMARK_HOLDSTROLL, this)) break;
            SetTimer(0);
            break;
        }
        // A pause between the remark, if there was one, and the start of the change.
        case 1:
            SetNextStateTicks(2, Pace(m_table, OLDMAID_PACE_PAUSE));
            break;
        case 2: {
            SetNextState(3);
            // The change runs as a script with this one as its caller, and wakes it for state 3
            // when done.
            const int holder = state.GetTrollHolder();
            if (holder >= 0)
                display.GetPlayer(holder)->StartTrollChange(this);
            else
                SetTimer(0);
            break;
        }
        case 3:
            m_table.GetRoom().EndAnimation();
            return;
        default:
            ANIMATION_ASSERT("false");
            break;
    }
}

// ---- OldMaidChangeToTrollScript

OldMaidChangeToTrollScript::OldMaidChangeToTrollScript(OldMaidTable& table, int seat, kivScript* caller)
    : kivScript(caller), m_table(table), m_nSeat(seat) {
    // Without a character the left-side picture is used.
    Character* character = AnimationSeatCharacter(seat);
    m_nPicture =
        character && character->IsOnRightSide() ? OLDMAID_TROLL_CHANGE_RIGHT_VIEW : OLDMAID_TROLL_CHANGE_VIEW;
    m_pCloud = new kivView;
    m_pFigure = new kivView;
    if (Shell* shell = GetShell()) shell->ResetCharacterAnimations();
    // Set for as long as the script exists: the destructor clears it, so a change cut short does
    // not leave it on.
    table.GetRoom().SetTrollChangeRunning(true);
}

OldMaidChangeToTrollScript::~OldMaidChangeToTrollScript() {
    delete m_pCloud;
    delete m_pFigure;
    m_table.GetRoom().SetTrollChangeRunning(false);
}

void OldMaidChangeToTrollScript::ChangeState(int32_t newState) {
    kivScript::ChangeState(newState);
    // Looked up again at every state instead of being kept, so no pointer is held across the
    // waits.
    Character* character = AnimationSeatCharacter(m_nSeat);
    switch (newState) {
        case 0: {
            int x = 0, y = 0, priority = 0;
            if (character) {
                x = character->GetX();
                y = character->GetY();
                priority = character->GetPriority();
            } else {
                const OldMaidPoint at = OldMaidDisplay::GetSeatLayout(m_nSeat).character;
                x = at.x;
                y = at.y;
            }
            // Figure and cloud share one picture and position but show different cels. The figure
            // lies just above the character and starts hidden; the cloud's priority is fixed.
            m_pFigure->InitView(m_nPicture, x, y, priority + kFigureAboveCharacter, -1);
            m_pFigure->SetCel(m_nFigureCel);
            m_pFigure->Hide();
            m_pCloud->InitView(m_nPicture, x, y, kCloudPriority, -1);
            m_pCloud->SetCel(0);
            m_pCloud->Show();
            PlayCardTableSound(OLDMAID_SOUND_PUFF, nullptr);
            SetNextStateTicks(1, 9);
            break;
        }
        case 1:
            // The cloud swells over cels 1 to 5; under it the character gives way to the troll.
            m_pCloud->SetCel(++m_nCounter);
            // The swap happens on the first step only, while the cloud covers it; later steps just
            // change the cloud's cel.
            if (m_nCounter == 1) {
                if (character) {
                    character->Hide(true);
                    if (Plaque* plaque = character->GetPlaque()) plaque->Update(0);
                }
                m_pFigure->Show();
            }
            // Counts 1 to 4 repeat this state, 5 moves on.
            SetNextStateTicks(m_nCounter < 5 ? 1 : 2, 9);
            break;
        case 2:
            m_pCloud->Hide();
            // State 4 counts from zero again when the cloud returns.
            m_nCounter = 0;
            // The figure plays forward to its last cel. The test is for equality, so the starting
            // cel must lie below that one.
            m_pFigure->SetCel(++m_nFigureCel);
            if (m_nFigureCel != OLDMAID_TROLL_CHANGE_LAST_CEL)
                SetNextStateTicks(2, 6);
            else
                SetNextStateTicks(3, 15);
            break;
        case 3:
            // The same cels run backwards to the figure's resting cel, which is then held for 120
            // ticks.
            m_pFigure->SetCel(--m_nFigureCel);
            if (m_nFigureCel > OLDMAID_TROLL_CHANGE_FIGURE_CEL)
                SetNextStateTicks(3, 6);
            else
                SetNextStateTicks(4, 120);
            break;
        case 4:
            // Drawn before the counter goes up, unlike in state 1, so the cloud starts at cel 0
            // and ends at OLDMAID_TROLL_CHANGE_CLOUD_CELS - 1.
            m_pCloud->SetCel(m_nCounter);
            m_pCloud->Show();
            if (++m_nCounter == 1) {
                // The reverse swap, again on the first step: the figure goes and the character
                // returns under the cloud.
                m_pFigure->Hide();
                if (character) character->Show(false, 0);
                PlayCardTableSound(OLDMAID_SOUND_TROLL_APPEARS, nullptr);
            }
            SetNextStateTicks(m_nCounter < OLDMAID_TROLL_CHANGE_CLOUD_CELS ? 4 : 5, 9);
            break;
        case 5:
            m_pCloud->Hide();
            // The client goes on at once and deletes this script.
            if (auto* client = dynamic_cast<kivScript*>(GetClient())) {
                // The timer comes first because clearing the client's script destroys this object;
                // after that nothing here may touch a member, hence the immediate return.
                client->SetTimer(0);
                client->SetScript(nullptr);
            }
            return;
        default:
            ANIMATION_ASSERT("false");
            break;
    }
}

#undef ANIMATION_ASSERT
