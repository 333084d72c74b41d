#include "Card/hearts/heartscarddisplay.h"

#include "Card/hearts/heartsanimations.h"
#include "Card/hearts/heartsdisplay.h"
#include "Card/hearts/heartsroom.h"
#include "Card/hearts/heartssounds.h"
#include "Card/hearts/heartsstate.h"
#include "kivlib/kivrect.h"
#include "shell/tutorial.h"

namespace {

bool IsPlaying(const HeartsState& state) {
    return state.GetPlayerToPass() == -1;
}

}  // namespace

bool HeartsCardDisplay::IsSelectable() {
    if (!g_pHeartsRoom || !g_pHeartsState || !g_pHeartsDisplay) return false;
    if (g_pHeartsRoom->HasActiveScript()) return false;
    const HeartsState& state = *g_pHeartsState;
    if (m_nOwner < 0 || m_nOwner >= HEARTS_NUM_PLAYERS) return false;
    if (!g_pHeartsRoom->GetHooks().IsPlayerHuman(m_nOwner)) return false;
    if (m_nOwner != state.GetCurrentPlayer() || state.GetPlayerCardPlayed(m_nOwner) != EMPTY_CARD ||
        state.IsTrickComplete())
        return false;
    // The tutorial's script says when South moves.
    if (g_pHeartsRoom->IsTutorialRunning()) return g_pHeartsDisplay->GetTutorialExpectedStep() != 0;
    // Once every seat has chosen, no card is played before the passed cards are exchanged.
    return !IsPlaying(state) || state.Live().m_bPassStarted;
}

void HeartsCardDisplay::OnClick() {
    if (!g_pHeartsRoom || !g_pHeartsState || !g_pHeartsDisplay) return;
    HeartsState& state = *g_pHeartsState;
    const bool tutorial = g_pHeartsRoom->IsTutorialRunning();
    if (IsPlaying(state)) {
        int reason = HEARTS_LEGAL;
        if (!state.IsLegalPlay(m_nOwner, m_nCard, &reason)) {
            g_pHeartsDisplay->ShowInvalidPlay(reason);
            return;
        }
        if (tutorial && !g_pHeartsDisplay->IsTutorialPlay(m_nOwner, m_nCard)) {
            g_pHeartsDisplay->ShowInvalidPlay(HEARTS_TUTORIAL_WRONG_CARD);
            return;
        }
        g_pHeartsRoom->StartAnimation(new HeartsPlayCardScript(m_nOwner, m_nCard));
        return;
    }
    if (state.IsPassCardSelected(m_nOwner, m_nCard)) {
        state.UnselectPassCard(m_nOwner, m_nCard);
        SortCardsWithTrump(state.GetHand(m_nOwner), HEARTS_HAND_SIZE, HEARTS);
    } else if (!tutorial || g_pHeartsDisplay->IsTutorialPlay(m_nOwner, m_nCard)) {
        int chosen = 0;
        for (CardCode card : state.Live().m_aPlayers[m_nOwner].m_aPassCards)
            if (card != EMPTY_CARD) chosen++;
        // A fourth card leaves the choice as it is.
        if (chosen < HEARTS_PASS_COUNT) state.SelectPassCard(m_nOwner, m_nCard);
    } else {
        g_pHeartsDisplay->ShowInvalidPlay(HEARTS_TUTORIAL_BAD_PASS);
    }
    PlayHeartsSound(HEARTS_SOUND_CARD_CHOSEN);
    AfterPassChange();
}

void HeartsCardDisplay::OnDrop() {
    if (!g_pHeartsRoom || !g_pHeartsState || !g_pHeartsDisplay) {
        GoBack();
        return;
    }
    HeartsState& state = *g_pHeartsState;
    bool onTable = false;
    if (kivRect* area = g_pHeartsDisplay->GetDropArea()) {
        const Rect& r = area->GetRect();
        onTable = GetX() >= r.left && GetY() >= r.top && GetX() + GetWidth() <= r.right &&
                  GetY() + GetHeight() <= r.bottom;
    }
    const bool tutorial = g_pHeartsRoom->IsTutorialRunning();
    if (IsPlaying(state)) {
        int reason = HEARTS_LEGAL;
        if (!onTable) {
            GoBack();
            return;
        }
        if (!state.IsLegalPlay(m_nOwner, m_nCard, &reason)) {
            GoBack();
            g_pHeartsDisplay->ShowInvalidPlay(reason);
            return;
        }
        if (tutorial && !g_pHeartsDisplay->IsTutorialPlay(m_nOwner, m_nCard)) {
            GoBack();
            g_pHeartsDisplay->ShowInvalidPlay(HEARTS_TUTORIAL_WRONG_CARD);
            return;
        }
        // The card flies on from where it was dropped.
        g_pHeartsRoom->StartAnimation(new HeartsPlayCardScript(m_nOwner, m_nCard));
        return;
    }
    const bool chosen = state.IsPassCardSelected(m_nOwner, m_nCard);
    if (onTable) {
        if (!chosen) {
            if (tutorial && !g_pHeartsDisplay->IsTutorialPlay(m_nOwner, m_nCard)) {
                g_pHeartsDisplay->ShowInvalidPlay(HEARTS_TUTORIAL_BAD_PASS);
            } else {
                int count = 0;
                for (CardCode card : state.Live().m_aPlayers[m_nOwner].m_aPassCards)
                    if (card != EMPTY_CARD) count++;
                if (count < HEARTS_PASS_COUNT) state.SelectPassCard(m_nOwner, m_nCard);
                PlayHeartsSound(HEARTS_SOUND_CARD_CHOSEN);
            }
        }
    } else if (chosen) {
        state.UnselectPassCard(m_nOwner, m_nCard);
        SortCardsWithTrump(state.GetHand(m_nOwner), HEARTS_HAND_SIZE, HEARTS);
        PlayHeartsSound(HEARTS_SOUND_CARD_CHOSEN);
    }
    GoBack();
    AfterPassChange();
}

void HeartsCardDisplay::GoBack() {
    SetPriority(GetSavedPriority());
    SetPosition(GetStartX(), GetStartY());
}

void HeartsCardDisplay::AfterPassChange() {
    if (g_pHeartsRoom->IsTutorialRunning()) {
        g_pHeartsDisplay->Refresh();
        if (Tutorial* tutorial = g_pHeartsRoom->GetTutorial()) tutorial->UpdatePointers();
    } else
        g_pHeartsRoom->CueRoomScript(0);
}
