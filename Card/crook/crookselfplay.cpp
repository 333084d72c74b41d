/*
 * Plays complete Crook games without a display and checks the position after each step. PlayGame
 * and ResumeGame both build a fresh state, computer player and game, then hand over to Run, which
 * advances the flow, closes standings and plays south's moves. The game calls back into this
 * object for deals, refills, sounds and standings; deals and refills are carried out at once and
 * cued on. CheckStep follows each advance and each move, because it recognises a build by
 * comparing with the totals of the step before.
 */
#include "Card/crook/crookselfplay.h"

#include <cstring>

namespace crook_selfplay_detail {

// Far more flow steps than a game needs, even a long tournament.
constexpr int kMaxSteps = 200000;

// This total rises by one with a build, which is how CheckStep tells a used-up hand card from a
// lost one.
int TableBuildTotal(const CrookState& state) {
    int total = 0;
    for (int i = 0; i < state.CountTableCards(); i++) total += state.GetBuildSize(i);
    return total;
}

// A built pile counts as one card here, however many went into it. Seats out of play are counted
// too, so a stray card there still shows in the sum.
int CountCards(const CrookState& state) {
    int n = state.CountTableCards() + state.CountStockCards();
    for (int seat = 0; seat < CROOK_NUM_PLAYERS; seat++)
        n += state.CountHandCards(seat) + state.CountTakenCards(seat);
    return n;
}

}  // namespace crook_selfplay_detail

void CrookSelfPlay::Build(int32_t seed) {
    StartRun(seed);
    CrookGameData data;
    data.m_nVariation = m_options.variation;
    data.Write(m_block, CROOK_GAME_DATA_SIZE);
    // A given profile replaces the whole block, including the variation just written. The checks
    // in ShowStandings still go by m_options.variation.
    if (m_options.profile) std::memcpy(m_block, m_options.profile, CROOK_GAME_DATA_SIZE);
    m_bStandingsUp = false;
    m_nConsumed = m_nBuildTotal = 0;
    m_nRestoredTurn = m_nRestoredSelection = -1;
    // The old game goes first, since it holds plain pointers to the state and the computer player
    // that the next lines replace.
    m_pGame.reset();
    m_pState = std::make_unique<CrookState>(this);
    m_pAI = std::make_unique<CrookAI>();
    m_pGame = std::make_unique<CrookGame>(m_pState.get(), m_pAI.get(), this);
    m_pState->Init();
    m_pGame->InitTutorialPanel();
}

CrookSelfPlayResult CrookSelfPlay::PlayGame(int32_t seed, int saveStep, int32_t restSeed) {
    Build(seed);
    m_pGame->NewGame();
    CheckStep();
    Run(saveStep, restSeed);
    return m_result;
}

// The restored callback rebuilds the counters CheckStep needs, which are not read from the save.
CrookSelfPlayResult CrookSelfPlay::ResumeGame(const std::vector<uint8_t>& saved, int32_t restSeed) {
    using namespace crook_selfplay_detail;
    Build(restSeed);
    const auto restored = [&] {
        // The hand cards the builds on the table and in the taken piles used up.
        if (m_pState->GetGameState() != CROOK_GS_DEAL) {
            // What is missing from 40 was used up by builds: 37 cards counted means 3 consumed.
            // Between hands the counters stay at zero, as StartDeal resets them anyway.
            m_nConsumed = CROOK_DECK_SIZE - CountCards(*m_pState);
            m_nBuildTotal = TableBuildTotal(*m_pState);
        }
        m_nRestoredTurn = m_pState->GetTurn();
        m_nRestoredSelection = m_pState->GetSelectedHandIndex();
    };
    return ResumeSaved(*m_pState, saved, restSeed, restored, [&] { Run(-1, restSeed); });
}

// The first callback advances the flow by one step; the second answers what it waits for, either
// the standings or south's move, and returns false when there is neither. Saving comes before
// Advance, so the snapshot holds the position that step starts from.
void CrookSelfPlay::Run(int saveStep, int32_t restSeed) {
    RunFlow(
        crook_selfplay_detail::kMaxSteps,
        [&] {
            if (m_nSteps == saveStep) {
                // The step takes the snapshot the room saves.
                m_pState->TakeSnapshot();
                SaveGame(*m_pState, CROOK_RECORD_SIZE, restSeed);
            }
            m_pGame->Advance();
            CheckStep();
        },
        [&] {
            if (m_bStandingsUp) {
                // The standings' OK.
                m_bStandingsUp = false;
                m_pGame->Advance();
                CheckStep();
                return true;
            }
            return PlayHuman();
        });
    // Read only after the flow has ended, so the result has the counts as the game left them.
    m_result.statistics.Read(m_block, CROOK_GAME_DATA_SIZE);
}

// Makes one move a call: the computer player gets a view for the current seat, and its choice goes
// through the same game methods as a player's clicks. A selection and the match or build that
// follows are therefore separate steps, each checked.
bool CrookSelfPlay::PlayHuman() {
    CrookState& state = *m_pState;
    if (state.GetGameState() != CROOK_GS_PICK_A_CARD || !state.IsCurrentPlayerHuman()) return false;
    const CrookAIStep step = m_pAI->Play(CrookSeatView::Of(state, state.GetCurrentPlayer()));
    switch (step.kind) {
        case CROOK_AI_SELECT_HAND:
            m_pGame->SelectHandCard(step.handIndex);
            break;
        case CROOK_AI_SELECT_TABLE:
            // Only cards whose wanted and current selection differ are toggled. If 0 and 2 are
            // wanted while 0 and 1 are selected, cards 1 and 2 are toggled and 0 is left alone.
            for (int i = 0; i < CROOK_DECK_SIZE; i++)
                if ((step.tableSelected[i] != 0) != state.IsTableCardSelected(i)) m_pGame->ToggleTableCard(i);
            break;
        case CROOK_AI_MATCH:
            m_pGame->Match();
            break;
        case CROOK_AI_BUILD:
            m_pGame->Build();
            break;
        default:
            m_pGame->Discard();
            break;
    }
    CheckStep();
    return true;
}

void CrookSelfPlay::AwardReward(int, int id) {
    m_result.rewards++;
    // The reward goes into the transcript as well, so comparing two runs also compares their
    // rewards.
    Record(static_cast<uint64_t>(id) << 40);
}

// The refusal sound is how an illegal move shows itself here, so hearing it fails the run.
void CrookSelfPlay::PlaySound(int sound, int) {
    if (sound == CROOK_SOUND_REFUSED) Fail("a move the rules refuse");
    if (sound == CROOK_SOUND_MOVE) m_result.moves++;
}

// Only a finished game without a tie, led by a human, may be celebrated. The cue takes the place
// of the animation's end, so the flow carries on.
bool CrookSelfPlay::PlayWinAnimation(int winner) {
    if (!m_pState->IsGameOver() || m_pState->IsTie() || winner != m_pState->GetLeader(true) ||
        !IsPlayerHuman(winner))
        Fail("a celebration without a human winner");
    Cue();
    return true;
}

// Called after each hand. Midway it only raises a flag, which Run answers as the OK button; at the
// end of the game it copies the scores, checks the ending and stops the run.
void CrookSelfPlay::ShowStandings(bool gameOver) {
    const CrookState& state = *m_pState;
    m_result.hands++;
    if (gameOver != state.IsGameOver()) Fail("the standings' title is for another stage");
    if (!gameOver) {
        m_bStandingsUp = true;
        return;
    }
    for (int seat = 0; seat < CROOK_NUM_PLAYERS; seat++) m_result.scores[seat] = state.GetScore(seat);
    if (m_options.variation == CROOK_QUICK_PLAY && state.GetHandNumber() != 1)
        Fail("Quick Play went on past a hand");
    if (m_options.variation == CROOK_TOURNAMENT) {
        // One seat in play at the winning score is enough; the others may be below it.
        bool reached = false;
        for (int seat = 0; seat < state.GetPlayerCount(); seat++)
            reached |= state.GetScore(seat) >= CROOK_WINNING_SCORE;
        if (!reached) Fail("a tournament ended below 100");
    }
    m_bDone = true;
}

// A new hand brings all 40 cards back, so the build counters start again from zero.
void CrookSelfPlay::StartDeal() {
    if (m_pState->GetGameState() != CROOK_GS_DEAL) Fail("a deal in the middle of a hand");
    m_pState->DealAtOnce();
    m_nConsumed = m_nBuildTotal = 0;
    Cue();
}

// Unlike a deal, a refill keeps the build counters, because it continues the same hand and the
// used-up cards are still missing.
void CrookSelfPlay::StartRefill() {
    if (!m_pState->AreHandsEmpty()) Fail("a refill while a hand holds cards");
    m_result.refills++;
    m_pState->RefillAtOnce();
    Cue();
}

std::string CrookSelfPlay::FailContext() const {
    return m_pState ? " (hand " + std::to_string(m_pState->GetHandNumber()) + ", turn " +
                          std::to_string(m_pState->GetTurn()) + ")"
                    : std::string();
}

void CrookSelfPlay::CheckStep() {
    using namespace crook_selfplay_detail;
    const CrookState& state = *m_pState;
    // Between hands the cards need not add up, so nothing is checked until they have been dealt.
    if (state.GetGameState() == CROOK_GS_DEAL) return;
    // A build moves one hand card into a table pile, which stands for it from then on.
    const int builds = TableBuildTotal(state);
    const int cards = CountCards(state);
    // A first build leaves 39 cards while the build total goes from 0 to 1; consumed becomes 1 and
    // the sum is 40 again. A card that vanishes without that rise is not excused and fails below.
    if (cards + m_nConsumed == CROOK_DECK_SIZE - 1 && builds == m_nBuildTotal + 1) {
        m_nConsumed++;
        m_result.builds++;
    }
    // Updated at each check, not just after a build, because the total falls when a built pile
    // leaves the table.
    m_nBuildTotal = builds;
    if (cards + m_nConsumed != CROOK_DECK_SIZE) Fail("the cards do not add up to 40");
    if (!CrookRecord::IsUsable(state.Live())) Fail("the position is outside the record's limits");
    for (int seat = state.GetPlayerCount(); seat < CROOK_NUM_PLAYERS; seat++)
        if (state.CountHandCards(seat) + state.CountTakenCards(seat) > 0) Fail("cards at a seat not in play");
    const int seat = state.GetCurrentPlayer();
    // The selection that came with a save is exempt while its turn and hand index are unchanged: a
    // player may pick a useless card, the computer player may not.
    const bool restored =
        state.GetTurn() == m_nRestoredTurn && state.GetSelectedHandIndex() == m_nRestoredSelection;
    if (state.GetSelectedHandIndex() >= 0 && !restored) {
        if (state.GetSelectedHandCard() == EMPTY_CARD) Fail("an empty hand slot selected");
        const int v = CrookState::GetCardValue(state.GetSelectedHandCard());
        // A useless card is accepted only when no card in the hand can match or build, since then
        // there is nothing better to choose.
        if (!state.CanMakeSum(v) && !state.CanBuildWith(seat, v) &&
            (state.CanMatchAny(seat) || state.CanBuildAny(seat)))
            Fail("a card chosen that can do nothing while another can");
    }
    // The shifts keep the fields apart: a seat from 0 to 3 fits the four bits from 16, and counts
    // up to 40 fit the eight bits from 20 and from 28.
    Record(static_cast<uint64_t>(state.GetSelectedHandCard()) | static_cast<uint64_t>(seat) << 16 |
           static_cast<uint64_t>(state.CountTableCards()) << 20 |
           static_cast<uint64_t>(state.CountSelectedTableCards()) << 28 |
           static_cast<uint64_t>(state.GetScore(seat)) << 36);
}
