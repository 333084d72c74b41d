/*
 * Moves the game forward one step per call and leaves the slow work to the hooks. NewGame leads
 * into Advance, which sends a finished hand to EndOfHand and a live one to TakeTurn; a human seat
 * then waits for input, while a computer seat plays through m_ai.PlayTurn. Moves come back in
 * through StartDrawFromStock, StartPick and Discard. The step flags in the state block change
 * before the work they guard, so a repeated call goes on to the next stage.
 */
#include "Card/rummy500/rummygame.h"

#include "Card/rummy500/rummyai.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"
#include "shell/card/logicaldeck.h"

namespace rummy_game {

const CardTutorialTopic kRummyTutorialTopics[] = {
    {"SID_TUTORIAL_SUMMARY", "SID_RUMMY_TUTORIAL_SUMMARY", 600, -1},
    {"SID_TUTORIAL_HOWTOPLAY", "SID_RUMMY_TUTORIAL_HOWTOPLAY", 600, -1},
    {"SID_TUTORIAL_RULES", "SID_RUMMY_TUTORIAL_RULES", 600, -1},
    {"SID_TUTORIAL_OPTIONS", "SID_RUMMY_TUTORIAL_OPTIONS", 600, -1},
};

// Reward triggers of the descriptor.
constexpr int kRewardGameWon = 165;
constexpr int kRewardHand125 = 166;
constexpr int kRewardHand150 = 167;
constexpr int kRewardThreeAces = 168;
constexpr int kRewardLongMeld = 169;
constexpr int kRewardTookBack = 170;

}  // namespace rummy_game

// The three pointers are dereferenced at once, so none may be null. The state must outlive the
// game, because the destructor still calls it to drop its pointer.
RummyGame::RummyGame(RummyState* state, RummyAI* ai, RummyHooks* hooks)
    : m_state(*state), m_ai(*ai), m_hooks(*hooks) {
    m_state.SetGame(this);
}

RummyGame::~RummyGame() {
    m_state.SetGame(nullptr);
}

void RummyGame::InitTutorialPanel() {
    m_hooks.SetTutorialContent("SID_RUMMY_RUMMY", rummy_game::kRummyTutorialTopics);
}

void RummyGame::NewGame() {
    m_state.NewGame();
    if (m_hooks.IsTutorialRunning())
        m_hooks.WaitForCue();
    else
        Advance();
}

void RummyGame::Advance() {
    RummyStateBlock& b = Block();
    // A remark that is said uses up the step: the redraw, the deal, the scoring and the turn wait
    // for the next call.
    if (m_hooks.SayPendingRemark(m_ai, b.m_nPendingEvent, b.m_nEventPlayer)) return;
    m_hooks.RefreshDisplay();
    b.m_nActivePlayer = -1;
    if (b.m_bDealPending) {
        b.m_bDealPending = 0;
        m_hooks.StartDealAnimation();
        return;
    }
    if (m_state.IsHandOver()) {
        EndOfHand();
        return;
    }
    TakeTurn();
}

// Runs over several calls while the hand stays over. A won hand that ends the game first queues
// its remark, then counts the game and may play the win animation, then shows the standings, and
// on the last call applies the scores and starts the next game. A level hand that does not end the
// game goes straight to the standings.
void RummyGame::EndOfHand() {
    RummyStateBlock& b = Block();
    if (!b.m_scores.IsComputed()) m_state.ComputeScores();
    // A level hand has no remark and no hand-end reward check.
    if (m_state.GetHandWinner() != -1 && !b.m_bHandOverDone) {
        b.m_bHandOverDone = 1;
        CheckRewardTriggers(RUMMY_REWARDS_HAND);
        if (m_state.IsGameOver()) {
            b.m_nPendingEvent = RUMMY_EVENT_GAME_WON;
            b.m_nEventPlayer = m_state.GetGameWinner();
        } else {
            b.m_nPendingEvent = RUMMY_EVENT_HAND_WON;
            b.m_nEventPlayer = m_state.GetHandWinner();
        }
        m_hooks.CueRoomScript(0);
        return;
    }
    // Without this flag the next call, made while the game is still over, would count the game and
    // check its reward again.
    if (m_state.IsGameOver() && !b.m_bGameOverDone) {
        b.m_bGameOverDone = 1;
        UpdateStatistics();
        CheckRewardTriggers(RUMMY_REWARDS_GAME);
        const int winner = m_state.GetGameWinner();
        if (m_state.IsPlayerHuman(winner)) {
            m_hooks.WaitForCue();
            if (m_hooks.PlayWinAnimation(winner)) return;
        }
    }
    if (!b.m_bStandingsShown) {
        b.m_bStandingsShown = 1;
        m_hooks.WaitForCue();
        m_hooks.ShowStandings(m_state.IsGameOver());
        return;
    }
    const bool gameOver = m_state.IsGameOver();
    m_state.ApplyScores();
    b.m_bHandOverDone = 0;
    b.m_bGameOverDone = 0;
    b.m_bStandingsShown = 0;
    // A new game deals its first hand itself, so the dealer still alternates.
    if (gameOver)
        m_state.NewGame();
    else
        m_state.NewHand();
    // Left computed, the old record would make the next EndOfHand skip ComputeScores and reuse
    // this hand's result.
    b.m_scores.Reset();
    m_hooks.CueRoomScript(0);
}

void RummyGame::TakeTurn() {
    RummyStateBlock& b = Block();
    const int seat = b.m_nCurrentPlayer;
    b.m_nActivePlayer = seat;
    if (!m_state.IsPlayerAI(seat)) {
        // The stock, the discard pile, the melds and the buttons take the human's input.
        m_hooks.WaitForCue();
        return;
    }
    if (!b.m_bThinkPauseDone) {
        b.m_bThinkPauseDone = 1;
        m_hooks.CueRoomScript(GetPace());
        return;
    }
    m_ai.PlayTurn(*this);
}

void RummyGame::StartDrawFromStock(int seat) {
    m_hooks.StartStockDrawAnimation(seat);
}

void RummyGame::StartPick(int seat, int index) {
    m_hooks.StartPickAnimation(seat, index);
}

// The melds and the starter are checked before the card, so a turn ended with EMPTY_CARD must pass
// them too. EMPTY_CARD with cards still in hand reaches the end without a message: a human seat
// sees nothing happen, a computer seat falls back.
void RummyGame::Discard(int seat, CardCode card, int x, int y) {
    const bool human = m_state.IsPlayerHuman(seat);
    const char* title = nullptr;
    const char* message = nullptr;
    if (!m_state.AreMeldsValid()) {
        title = "SID_RUMMY_TITLE2";
        message = "SID_RUMMY_MESSAGE2";
    } else if (!m_state.IsStarterMelded()) {
        title = "SID_RUMMY_TITLE3";
        message = "SID_RUMMY_MESSAGE3";
    } else if (card != EMPTY_CARD) {
        m_hooks.StartDiscardAnimation(seat, card, x, y);
        return;
    } else if (m_state.CountHand(seat) == 0) {
        // The last card went onto a meld: the next step finds the hand over.
        m_hooks.CueRoomScript(GetPace());
        return;
    }
    if (human) {
        if (message) m_hooks.ShowMessageBox(GetString(message), GetString(title), plat::MB_OK);
        return;
    }
    // A computer seat that cannot discard takes its turn back and draws from the stock instead.
    DebugLogString("warning: discard starter not in melds!\n");
    m_nFallbacks++;
    m_state.UndoTurn();
    // A seat that still counts as having drawn after the undo only needs its next step; otherwise
    // it draws, or passes when the stock is empty.
    if (m_state.Player(seat).m_bHasDrawn)
        m_hooks.CueRoomScript(GetPace());
    else if (m_state.CountStock() > 0)
        StartDrawFromStock(seat);
    else
        m_state.Pass();
}

void RummyGame::FinishDeal(const CardCode* deck) {
    CardCode pack[RUMMY_PILE_SIZE];
    if (deck) {
        CopyCards(pack, deck, RUMMY_PILE_SIZE);
    } else {
        LogicalDeck shuffled;
        shuffled.Build(0);
        shuffled.Shuffle(true);
        for (CardCode& card : pack) card = shuffled.DealCard();
    }
    RummyStateBlock& b = Block();
    // The deal alternates: with seat 0 as dealer, seat 1 gets pack[0], pack[2] and so on to
    // pack[24], seat 0 the odd places up to pack[25], and next ends at 26.
    int seat = RummyState::Opponent(b.m_nDealer);
    int next = 0;
    for (int n = 0; n < RUMMY_NUM_PLAYERS * RUMMY_DEAL_SIZE; n++) {
        AddCard(m_state.Player(seat).m_aHand, RUMMY_DEAL_SIZE, pack[next++]);
        seat = RummyState::Opponent(seat);
    }
    FinishDealFrom(pack, next);
}

void RummyGame::FinishDealFrom(const CardCode* pack, int next) {
    RummyStateBlock& b = Block();
    while (next < RUMMY_PILE_SIZE) AddCard(b.m_aStock, RUMMY_PILE_SIZE, pack[next++]);
    OnDealDone();
    m_state.TurnUpFirstDiscard();
    for (RummyPlayerRecord& p : b.m_aPlayers) SortCardsByRank(p.m_aHand, RUMMY_FULL_HAND_SIZE);
}

void RummyGame::UpdateStatistics() {
    if (!m_state.IsGameOver()) return;
    // The whole block is read, changed and written back, so the options stored beside the counts
    // are kept.
    RummyGameData data = m_state.ReadGameData();
    data.m_nGamesPlayed = AddStoredCount(data.m_nGamesPlayed);
    if (m_state.GetGameWinner() == 0) data.m_nGamesWon = AddStoredCount(data.m_nGamesWon);
    m_state.WriteGameData(data);
    m_hooks.SaveCurrentPlayer();
}

void RummyGame::CheckRewardTriggers(int event) {
    using namespace rummy_game;
    if (!m_hooks.AreRewardsEnabled() || m_hooks.IsTutorialRunning() || m_hooks.IsSaveBlocked()) return;
    if (!m_state.IsPlayerHuman(0) || m_state.IsPlayerHuman(1)) return;
    const auto award = [&](int id) { m_hooks.AwardReward(0, id); };
    const RummyStateBlock& b = Block();
    if (event == RUMMY_REWARDS_GAME) {
        if (m_state.GetGameWinner() == 0) award(kRewardGameWon);
        return;
    }
    if (event == RUMMY_REWARDS_HAND) {
        const RummyPlayerRecord& south = m_state.Player(0);
        // A total going from 200 to 349 makes 149 points and gives the first reward; one point
        // more gives the second instead.
        const int32_t points = south.m_nTotal - south.m_nPreviousTotal;
        if (points >= 125 && points <= 149) award(kRewardHand125);
        if (points > 149) award(kRewardHand150);
        return;
    }
    if (event != RUMMY_REWARDS_TURN) return;
    if (b.m_moves.HasThreeAcesOnOneMeld()) award(kRewardThreeAces);
    if (b.m_moves.HasLongMeld()) award(kRewardLongMeld);
    const CardCode* discarded = m_state.Player(1).m_aDiscarded;
    // Takes the last card in seat 1's discarded list; the test for n above 0 keeps the index from
    // becoming -1 when the list is empty.
    const int n = CountPackedCards(discarded, RUMMY_FULL_HAND_SIZE);
    if (n > 0 && b.m_moves.HasCard(discarded[n - 1])) award(kRewardTookBack);
}
