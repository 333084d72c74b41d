/*
 * Runs the Crook turn flow a step at a time: Advance redraws the table, takes a snapshot and then
 * does what the rules state calls for next. Deals, refills, sounds and the standings go out
 * through the hooks, and a move that goes through cues the room script so that Advance is reached
 * again. Human clicks and computer steps end in the same Match, Build and Discard, which test
 * legality before they touch the state. State, AI and hooks are held by reference, so they must
 * outlive this object.
 */
#include "Card/crook/crookgame.h"

#include <algorithm>

#include "Card/crook/crookai.h"
#include "Card/crook/crookgamedata.h"
#include "kivlib/platform/kivassert.h"

namespace crook_game_detail {

const CardTutorialTopic kTutorialTopics[] = {
    {"SID_TUTORIAL_SUMMARY", "SID_VAZAZO_TUTORIAL_SUMMARY", 600, -1},
    {"SID_TUTORIAL_HOWTOPLAY", "SID_VAZAZO_TUTORIAL_HOWTOPLAY", 600, -1},
    {"SID_TUTORIAL_RULES", "SID_VAZAZO_TUTORIAL_RULES", 600, -1},
    {"SID_TUTORIAL_OPTIONS", "SID_VAZAZO_TUTORIAL_OPTIONS", 600, -1},
};

// Reward triggers.
constexpr int kRewardWonGame = 273;
constexpr int kRewardSmallTake = 274;  // 275 to 278: 4 to 7 points; 279: 8 or more
constexpr int kRewardEightOrMore = 279;
constexpr int kRewardRedTake = 280;

}  // namespace crook_game_detail

void CrookGame::InitTutorialPanel() {
    m_bWinShown = false;
    m_hooks.SetTutorialContent("SID_CROOK_CROOK", crook_game_detail::kTutorialTopics);
}

// Takes the seat count from the hooks as it stands now, then runs the first step directly.
// NextTurn must come first, so that Advance finds the turn already set up.
void CrookGame::NewGame() {
    m_bWinShown = false;
    m_state.NewGame(m_hooks.CountOccupiedPlayers());
    NextTurn();
    Advance();
}

void CrookGame::NextTurn() {
    m_state.NextTurn();
    m_hooks.CueRoomScript(0);
}

void CrookGame::Advance() {
    m_hooks.RefreshDisplay();
    // Taken before the step changes anything, so the snapshot holds the position the step starts
    // from.
    m_state.TakeSnapshot();
    // Tested before the empty hands: a hand still waiting for its deal must not be handled as one
    // that has been played out.
    if (m_state.GetGameState() == CROOK_GS_DEAL) {
        m_hooks.StartDeal();
        return;
    }
    if (m_state.AreHandsEmpty()) {
        AdvanceHandsEmpty();
        return;
    }
    if (m_state.GetGameState() != CROOK_GS_PICK_A_CARD) return;
    const int seat = m_state.GetCurrentPlayer();
    // Other seats still hold cards here, since AreHandsEmpty was false. A seat that has run out is
    // passed over, and the cue from NextTurn brings the flow back for the next one.
    if (m_state.CountHandCards(seat) == 0) {
        CheckRewardTriggers(CROOK_REWARDS_TAKE_ENDED, seat);
        NextTurn();
    } else if (!m_state.IsCurrentPlayerHuman()) {
        PlayComputer();
    }
    // A human seat waits for its clicks and buttons.
}

// Passes through here in stages, the game state telling them apart: refill while the stock lasts,
// then close the hand, then show the results and set up what follows.
void CrookGame::AdvanceHandsEmpty() {
    if (m_state.CountStockCards() > 0) {
        m_hooks.StartRefill();
        return;
    }
    // Raising the state to CROOK_GS_HAND_OVER makes this branch run once per hand, so the
    // most-cards award and the statistics are not counted again on the next step.
    if (m_state.GetGameState() < CROOK_GS_HAND_OVER) {
        m_state.AwardMostCards();
        m_state.SetGameState(CROOK_GS_HAND_OVER, true);
        m_hooks.CueRoomScript(0);
        if (m_state.IsGameOver()) {
            UpdateStatistics();
            for (int seat = 0; seat < m_state.GetPlayerCount(); seat++)
                CheckRewardTriggers(CROOK_REWARDS_GAMEOVER, seat);
        }
        return;
    }
    // The standings are modal: their OK runs the next step, which deals.
    const bool gameOver = m_state.IsGameOver();
    // The flag is set before the animation starts. When PlayWinAnimation returns true the step
    // ends here, and the next one must go on to the standings instead of playing it again.
    if (gameOver && !m_bWinShown) {
        m_bWinShown = true;
        if (m_hooks.IsPlayerHuman(0) && m_state.DidHumanWin(false)) {
            m_hooks.WaitForCue();
            if (m_hooks.PlayWinAnimation(m_state.GetLeader(true))) return;
        }
    }
    if (m_state.GetGameState() == CROOK_GS_HAND_OVER) {
        m_state.SetGameState(CROOK_GS_RESULTS, true);
        m_hooks.ShowStandings(gameOver);
    }
    // Uses the value read before the standings, as NewGame and NewHand replace the state it came
    // from. The seats are counted again, so a changed number of players takes effect with the new
    // game.
    if (gameOver) {
        m_state.NewGame(m_hooks.CountOccupiedPlayers());
        m_bWinShown = false;
    } else {
        m_state.NewHand();
    }
    m_state.NextTurn();
}

void CrookGame::PlayComputer() {
    const int seat = m_state.GetCurrentPlayer();
    // The AI gets a view made for its own seat, not the state itself, and answers with a single
    // step; a whole turn takes several calls.
    const CrookAIStep step = m_ai.Play(CrookSeatView::Of(m_state, seat));
    const int pause = m_hooks.GetPaceSetting(CROOK_PACE_STEP);
    switch (step.kind) {
        case CROOK_AI_SELECT_HAND:
            SelectHandCard(step.handIndex);
            m_hooks.CueRoomScript(pause);
            break;
        case CROOK_AI_SELECT_TABLE:
            // Toggles only the cards that differ from the wanted selection. With cards 1 and 4
            // selected and 4 and 6 wanted, 1 and 6 are toggled and 4 is left alone. Going straight
            // to the state also saves a redraw per card.
            for (int i = 0; i < CROOK_DECK_SIZE; i++)
                if ((step.tableSelected[i] != 0) != m_state.IsTableCardSelected(i))
                    m_state.ToggleTableCard(i);
            m_hooks.CueRoomScript(pause);
            m_hooks.RefreshDisplay();
            break;
        case CROOK_AI_MATCH:
            Match();
            // Match has already cued the script with 0; this cue comes after it to put the
            // computer's pause between steps.
            m_hooks.CueRoomScript(pause);
            break;
        case CROOK_AI_BUILD:
            Build();
            m_hooks.CueRoomScript(pause);
            break;
        default:
            // The discard's own continuation stands: the next seat follows at once.
            Discard();
            break;
    }
}

void CrookGame::SelectHandCard(int index) {
    if (m_state.GetGameState() != CROOK_GS_PICK_A_CARD)
        Assert("crookState->GetGameState() == CROOK_GS_PICK_A_CARD", "crookgame", __LINE__);
    m_state.SelectHandCard(index);
    m_hooks.RefreshDisplay();
}

void CrookGame::ToggleTableCard(int index) {
    const int seat = m_state.GetCurrentPlayer();
    // A hand card has to be chosen first. Unlike a refused move, a click that does not count is
    // dropped without a sound.
    if (m_state.MayDiscard(seat) || m_state.GetSelectedHandIndex() < 0) return;
    m_state.ToggleTableCard(index);
    m_hooks.RefreshDisplay();
}

void CrookGame::Match() {
    const int seat = m_state.GetCurrentPlayer();
    if (!m_state.IsMatchLegal(seat)) {
        m_hooks.PlaySound(CROOK_SOUND_REFUSED, 5);
        return;
    }
    // The value and the opening reward check both need the selection as it stands, so they come
    // before TakeSelectedCards.
    const int value = CrookState::GetCardValue(m_state.GetSelectedHandCard());
    CheckRewardTriggers(CROOK_REWARDS_TAKE_BEGINS, seat);
    m_state.TakeSelectedCards(seat);
    // The hand card stays in play while its value can still be made. Say a 9 has just taken 4 and
    // 5 and a 6 and 3 remain: the turn stays with this seat. Only when nothing more fits does the
    // hand card go too and the turn end.
    if (m_state.CanMakeSum(value)) {
        // The same hand card must take what still makes its value. The flow's step keeps the
        // saved game up to date.
        m_state.SetTakePending();
        m_hooks.CueRoomScript(0);
    } else {
        m_state.TakeWithHandCard(seat);
        if (m_state.CountTableCards() == 0) m_hooks.PlaySound(CROOK_SOUND_SWEEP, 5);
        // Comes before NextTurn because the check reads the total taken in this turn.
        CheckRewardTriggers(CROOK_REWARDS_TAKE_ENDED, seat);
        NextTurn();
    }
    m_hooks.RefreshDisplay();
    m_hooks.PlaySound(CROOK_SOUND_MOVE, 5);
}

void CrookGame::Build() {
    const int seat = m_state.GetCurrentPlayer();
    if (!m_state.IsBuildLegal(seat)) {
        m_hooks.PlaySound(CROOK_SOUND_REFUSED, 5);
        return;
    }
    m_state.MakeBuild(seat);
    // The turn passes before the redraw, so the table already shows the next seat to play.
    NextTurn();
    m_hooks.RefreshDisplay();
    m_hooks.PlaySound(CROOK_SOUND_MOVE, 5);
}

void CrookGame::Discard() {
    const int seat = m_state.GetCurrentPlayer();
    if (!m_state.MayDiscard(seat)) {
        m_hooks.PlaySound(CROOK_SOUND_REFUSED, 5);
        return;
    }
    m_state.DiscardHandCard(seat);
    NextTurn();
    m_hooks.RefreshDisplay();
    m_hooks.PlaySound(CROOK_SOUND_MOVE, 5);
}

void CrookGame::UpdateStatistics() {
    if (!m_state.IsGameOver()) Assert("crookState->IsGameOver()", "crookgame", __LINE__);
    uint8_t* block = m_hooks.GetGameData();
    CrookGameData data;
    // Without a block, or with one that cannot be read, nothing is counted and nothing is saved.
    if (!block || !data.Read(block, CROOK_GAME_DATA_SIZE)) return;
    data.m_nGamesPlayed = AddStoredCount(data.m_nGamesPlayed);
    // A shared top score is a tie, and still a win for a human who shares it.
    if (m_hooks.IsPlayerHuman(0) && m_state.DidHumanWin(true))
        data.m_nGamesWon = AddStoredCount(data.m_nGamesWon);
    // Counted apart from the win, so a human who shares the top score raises both the won and the
    // tied count.
    if (m_state.IsTie()) data.m_nGamesTied = AddStoredCount(data.m_nGamesTied);
    data.Write(block, CROOK_GAME_DATA_SIZE);
    m_hooks.SaveCurrentPlayer();
}

void CrookGame::CheckRewardTriggers(int event, int seat) {
    using namespace crook_game_detail;
    // Computer seats are dropped here, which lets callers pass any seat without checking who plays
    // it.
    if (!m_hooks.AreRewardsEnabled() || m_hooks.IsTutorialRunning() || m_hooks.IsSaveBlocked() ||
        m_hooks.IsPlayerAI(seat))
        return;
    switch (event) {
        case CROOK_REWARDS_TAKE_BEGINS:
            // Needs exactly two selected cards, one diamond and one heart in either order; two
            // hearts do not count.
            if (m_state.CountSelectedTableCards() == 2) {
                const int a = GetSuit(m_state.GetSelectedTableCard(0));
                const int b = GetSuit(m_state.GetSelectedTableCard(1));
                if ((a == DIAMONDS && b == HEARTS) || (a == HEARTS && b == DIAMONDS))
                    m_hooks.AwardReward(seat, kRewardRedTake);
            }
            break;
        case CROOK_REWARDS_TAKE_ENDED: {
            // A take earns this reward only if it leaves the table empty.
            if (m_state.CountTableCards() != 0) break;
            const int t = m_state.GetTurnTakenTotal();
            // A total of 3 or less gives 274, 5 gives 274 + 5 - 3 = 276, and 12 would give 283 but
            // is held at 279.
            m_hooks.AwardReward(
                seat, t <= 3 ? kRewardSmallTake : std::min(kRewardEightOrMore, kRewardSmallTake + t - 3));
            break;
        }
        // Called once for every seat; only a sole leader passes, so a tie awards nobody.
        case CROOK_REWARDS_GAMEOVER:
            if (!m_state.IsTie() && seat == m_state.GetLeader(true))
                m_hooks.AwardReward(seat, kRewardWonGame);
            break;
        default:
            break;
    }
}
