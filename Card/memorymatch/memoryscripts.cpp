/*
 * Runs the timed sequences of a round as children of the room script: turning back a failed pair,
 * removing a match, the peek screen and the blackout screen. Each is a small state machine that
 * sets its own next state and delay, and that last removes itself through the room. The match and
 * no-match scripts first tell the room script where to go on; the peek and blackout scripts leave
 * that to the state chosen when they were started. Removal deletes the script, so it must be the
 * last thing a state does.
 */
#include "Card/memorymatch/memoryscripts.h"

#include "Card/memorymatch/memorycard.h"
#include "Card/memorymatch/memorygame.h"
#include "Card/memorymatch/memorymatchpictures.h"
#include "Card/memorymatch/memoryroom.h"
#include "kivlib/kivcycle.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/kivassert.h"

namespace memoryscripts {

int Pace(MemoryGame& game) {
    return game.GetHooks().GetPaceSetting(0);
}

// Ends a child of the room script: the room script goes on at `state` at once.
void HandBack(MemoryGame& game, int state) {
    // The state is cued before the removal, because removing the child deletes the script that is
    // calling.
    game.GetRoom().SetScriptState(state, 0);
    game.GetRoom().RemoveChildScript();
}

}  // namespace memoryscripts

void NoMatchScript::ChangeState(int32_t state) {
    MemoryState& rules = m_game.GetState();
    MemoryCard* first = m_game.GetCard(rules.GetTurned(0));
    MemoryCard* second = m_game.GetCard(rules.GetTurned(1));
    switch (state) {
        case 0:
            m_game.ShowCurrentPlaque();
            // The time both cards stay face up grows with the pace setting: at pace 3 it is 3 * 10
            // + 60 = 90 ticks.
            SetNextStateTicks(1, memoryscripts::Pace(m_game) * 10 + 60);
            break;
        case 1: {
            const bool animate = m_game.GetHooks().AreAnimationsOn();
            for (MemoryCard* card : {first, second}) {
                if (!card) continue;
                if (animate)
                    card->SetScript(new FrontToBackScript(*card, memoryscripts::Pace(m_game)));
                else
                    card->TurnFaceDown();
            }
            m_game.GetHooks().PlaySound(MEMORY_SOUND_NO_MATCH, 1);
            // The delay gives the turning animation time to run; without animations the cards are
            // already face down and the script goes on at once.
            SetNextStateTicks(2, animate ? 10 : 0);
            break;
        }
        case 2:
            for (MemoryCard* card : {first, second})
                if (card) card->MakeSelectable();
            // Comes after the cards are made selectable, since they are found through the rules'
            // turned slots.
            rules.FinishNoMatch();
            memoryscripts::HandBack(m_game, MEMORY_STATE_SWITCH_PLAYER);
            break;
        default:
            break;
    }
}

void MatchScript::ChangeState(int32_t state) {
    MemoryState& rules = m_game.GetState();
    switch (state) {
        case 0:
            m_game.ShowCurrentPlaque();
            // State 1 fades the cards out. Without animations it is skipped, and state 2 hides
            // them in one step after the same wait.
            SetNextStateTicks(m_game.GetHooks().AreAnimationsOn() ? 1 : 2,
                              memoryscripts::Pace(m_game) * 9 + 30);
            break;
        case 1: {
            MemoryCard* first = m_game.GetCard(rules.GetTurned(0));
            // The first card's alpha sets the fade for the whole match, so the cards stay in step.
            // At pace 5 each pass takes off 10: from 255 it reaches 5 after 25 passes, and the
            // next one would go below 0 and ends the fade.
            const int alpha = (first ? first->GetAlpha() : 0) - (15 - memoryscripts::Pace(m_game));
            if (alpha <= 0) {
                SetNextStateTicks(2, 0);
                break;
            }
            // Up to three cards can be turned; slots without a card are skipped.
            for (int n = 0; n < 3; ++n)
                if (MemoryCard* card = m_game.GetCard(rules.GetTurned(n))) card->SetAlpha(alpha);
            SetNextStateTicks(1, 0);
            break;
        }
        case 2:
            for (int n = 0; n < 3; ++n)
                if (MemoryCard* card = m_game.GetCard(rules.GetTurned(n))) {
                    card->Hide();
                    // Full opacity is restored on the hidden card, so it is not left nearly
                    // transparent for its next showing.
                    card->SetAlpha(255);
                }
            // Only now are the cards taken out, as the loops above still find them through the
            // turned slots.
            m_game.RemoveTurnedCards();
            memoryscripts::HandBack(m_game, MEMORY_STATE_CHECK_WINNER);
            break;
        default:
            break;
    }
}

PeekScreenScript::PeekScreenScript(MemoryGame& game, kivScript* caller)
    : kivScript(caller), m_game(game), m_pPicture(new kivView) {
    m_pPicture->InitView(MEMORY_PEEK_VIEW, 0, 0, 9000, -1);
    m_pPicture->Hide();
}

PeekScreenScript::~PeekScreenScript() {
    // The picture belongs to this script, so removing the script early also clears it from the
    // screen.
    delete m_pPicture;
}

void PeekScreenScript::ChangeState(int32_t state) {
    MemoryRoom& room = m_game.GetRoom();
    switch (state) {
        case 0:
            m_pPicture->Show();
            room.GetStarterBanner().Show(m_game.GetState().GetCurrentPlayer(), false, 0);
            SetNextStateTicks(1, 180);
            break;
        case 1:
            m_pPicture->Hide();
            room.GetStarterBanner().Hide();
            SetNextStateTicks(2, 20);
            break;
        case 2:
            room.RemoveChildScript();
            break;
        default:
            Assert("0", "memoryscripts", __LINE__);
            break;
    }
}

BlackOutScript::~BlackOutScript() {
    // The picture is made in state 0, so it is still null when the script is removed before it has
    // run.
    if (m_pPicture) {
        m_pPicture->SetCycle(nullptr);
        m_pPicture->Hide();
        delete m_pPicture;
    }
}

void BlackOutScript::ChangeState(int32_t state) {
    MemoryRoom& room = m_game.GetRoom();
    switch (state) {
        case 0:
            room.GetStarterBanner().Show(m_game.GetState().GetCurrentPlayer(), true, 0);
            m_pPicture = new kivProp;
            m_pPicture->InitView(MEMORY_BLACKOUT_VIEW, 80, 60, 500, -1);
            m_pPicture->Show();
            if (m_game.GetHooks().AreAnimationsOn()) {
                m_pPicture->SetAlpha(0);
                SetNextStateTicks(1, 0);
            } else {
                SetNextStateTicks(2, 180);
            }
            break;
        case 1:
            // Fades in by 25 a pass: ten passes reach 250, and as 275 would exceed 255 the
            // eleventh starts the cel animation instead.
            if (m_pPicture->GetAlpha() + 25 <= 255) {
                m_pPicture->SetAlpha(m_pPicture->GetAlpha() + 25);
                SetNextStateTicks(1, 0);
                break;
            }
            m_pPicture->SetCycleSpeed(7);
            m_pPicture->SetCycle(new kivCycleForwardToEnd);
            SetNextStateTicks(2, 0);
            break;
        case 2:
            // Looks again on each pass until the animation is gone. Without animations no cycle
            // was set, so the 180 ticks from state 0 are the whole wait.
            if (m_pPicture->GetCycle()) {
                SetNextStateTicks(2, 0);
                break;
            }
            room.GetStarterBanner().Hide();
            // The clock starts only when the screen is done, so the time it was shown is not
            // counted from here.
            room.GetClock().Start();
            room.RemoveChildScript();
            break;
        default:
            Assert("0", "memoryscripts", __LINE__);
            break;
    }
}
