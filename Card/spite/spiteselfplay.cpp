/*
 * Plays a game without a screen by standing in for the room the game talks to: each start hook
 * carries out its work at once and then cues the next step. Build fills the option block and makes
 * the state, the players and the game; Run then drives Advance, with PlayHuman offered to the flow
 * for south's turns. Moves, and the top stock card of a deal, go into the transcript as they
 * happen, and failures carry the hand, turn and move from FailContext.
 */
#include "Card/spite/spiteselfplay.h"

#include <cstring>

#include "kivlib/platform/random.h"

namespace spite_selfplay_detail {

constexpr int kMaxSteps = 400000;

}  // namespace spite_selfplay_detail

// StartRun comes first because Init draws the dealer from the generator.
void SpiteSelfPlay::Build(int32_t seed) {
    StartRun(seed);
    SpiteGameData data;
    data.m_nCenterPiles = m_options.centerPiles;
    data.m_nScoringMode = m_options.scoringMode;
    data.m_nMatchTarget = m_options.matchTarget;
    data.Write(m_block, SPITE_GAME_DATA_SIZE);
    // A profile replaces the whole block, so the three options written above it then have no
    // effect.
    if (m_options.profile) std::memcpy(m_block, m_options.profile, SPITE_GAME_DATA_SIZE);
    // The game is given plain pointers to the state and the player, so it goes before they are
    // replaced.
    m_pGame.reset();
    m_pState = std::make_unique<SpiteState>(this);
    m_pAI = std::make_unique<SpiteAI>(m_pState.get());
    m_pHumanMoves = std::make_unique<SpiteAI>(m_pState.get());
    m_pGame = std::make_unique<SpiteGame>(m_pState.get(), m_pAI.get(), this);
    m_pState->Init();
    m_pGame->InitTutorialPanel();
}

SpiteSelfPlayResult SpiteSelfPlay::PlayGame(int32_t seed, int saveStep, int32_t restSeed) {
    Build(seed);
    m_pGame->NewGame();
    CheckPosition();
    Run(saveStep, restSeed);
    return m_result;
}

SpiteSelfPlayResult SpiteSelfPlay::ResumeGame(const std::vector<uint8_t>& saved, int32_t restSeed) {
    Build(restSeed);
    return ResumeSaved(
        *m_pState, saved, restSeed, [&] { CheckPosition(); }, [&] { Run(-1, restSeed); });
}

void SpiteSelfPlay::Run(int saveStep, int32_t restSeed) {
    RunFlow(
        spite_selfplay_detail::kMaxSteps,
        [&] {
            // Runs before the save, so a change it makes to the state is in the saved game too.
            if (m_options.beforeStep) m_options.beforeStep(m_nSteps, *m_pState);
            // Steps count from 1, so the -1 passed by ResumeGame matches none and nothing is saved
            // again.
            if (m_nSteps == saveStep) {
                // The position the room saves once the step has taken its snapshot.
                m_pState->TakeSnapshot();
                SaveGame(*m_pState, SPITE_BLOCK_SIZE, restSeed);
            }
            m_pGame->Advance();
            CheckPosition();
        },
        [&] { return PlayHuman(); });
    if (m_pGame->GetFailedChoices() > 0) Fail("the computer player found no move");
    m_result.statistics.Read(m_block, SPITE_GAME_DATA_SIZE);
}

// False means south has nothing to do here: a computer seat, no deal yet, a finished hand or no
// legal move.
bool SpiteSelfPlay::PlayHuman() {
    const int seat = m_pState->GetSeatToMove();
    if (!IsPlayerHuman(seat) || m_pState->NeedsDeal() || m_pState->IsHandOver()) return false;
    const int n = m_pHumanMoves->GenerateAllMoves(seat);
    if (n == 0) return false;
    const SpiteMove& move = m_pHumanMoves->Moves()[RandomInt(n)];
    // Half the moves go through StartMove as clicks. The others call PlayMove as drops, so the
    // legality test, the transcript and the count are repeated here.
    if (RandomInt(2) == 0) {
        StartMove(seat, move.m_nFrom, move.m_nTo);
    } else {
        if (!m_pState->IsLegalMove(seat, move.m_nFrom, move.m_nTo)) Fail("an illegal drop");
        // Packs both piles into one number, distinct while pile numbers stay under 32: from 3 to
        // 21 gives 3 * 32 + 21 = 117.
        Record(static_cast<uint64_t>(move.m_nFrom * 32 + move.m_nTo));
        m_result.moves++;
        bool discarded = false;
        m_pGame->PlayMove(move.m_nFrom, move.m_nTo, &discarded, true);
    }
    CheckPosition();
    return true;
}

void SpiteSelfPlay::CueRoomScript(int) {
    if (m_bCued) Fail("the room script was cued twice in one step");
    Cue();
}

void SpiteSelfPlay::ShowStandings(bool gameOver) {
    m_result.hands++;
    if (gameOver) {
        // A finished game sets the end flag and cues nothing; a finished hand cues the next step
        // instead.
        m_bDone = true;
        m_result.winner = m_pState->GetMatchWinner();
        for (int seat = 0; seat < SPITE_NUM_PLAYERS; seat++)
            m_result.scores[seat] = m_pState->Player(seat).m_nMatchScore;
        return;
    }
    Cue();
}

void SpiteSelfPlay::StartDeal() {
    m_pGame->DealHand();
    // Read after the deal, with the top of the stock, so that two different deals show in the
    // transcript before a move is made.
    m_result.firstMovers.push_back(m_pState->GetSeatToMove());
    Record(m_pState->Pile(SPITE_STOCK).GetTopCard());
    CueRoomScript(0);
}

void SpiteSelfPlay::StartMove(int seat, int from, int to) {
    if (seat != m_pState->GetSeatToMove() || !m_pState->IsLegalMove(seat, from, to)) Fail("an illegal move");
    Record(static_cast<uint64_t>(from * 32 + to));
    m_result.moves++;
    m_pGame->FinishMove(seat, from, to);
    CheckPosition();
    CueRoomScript(0);
}

void SpiteSelfPlay::StartRefill(int seat, bool discarded) {
    m_pGame->FinishRefill(seat, discarded);
    CueRoomScript(0);
}

void SpiteSelfPlay::CheckPosition() {
    int cards = 0;
    for (int i = 0; i < SPITE_NUM_PILES; i++) {
        const SpitePile& pile = m_pState->Pile(i);
        const int n = pile.Count();
        cards += n;
        if (pile.m_nKind == PILE_CENTER && n > SPITE_CENTER_CAPACITY) Fail("a center pile over 12 cards");
        if (pile.m_nKind == PILE_HOLD && n > SPITE_HOLD_CAPACITY) Fail("a hold pile over 10 cards");
    }
    // No cards at all is a valid position: the hand is waiting for its deal.
    if (cards != 0 && cards != SPITE_DECK_SIZE) Fail("cards lost or made: " + std::to_string(cards));
    if (m_pState->GetCenterPileCount() == 3 && !m_pState->Pile(SpiteCenterPile(4)).IsEmpty())
        Fail("a card on the unused center pile");
    SpiteWrittenBlock block;
    if (!m_pState->Live().Write(block.bytes.data(), block.bytes.size()) || !m_blockCheck.Check(block))
        Fail("the position is one the saved-game check refuses");
}

// Empty until Build has made a state, as there is no position to describe.
std::string SpiteSelfPlay::FailContext() const {
    if (!m_pState) return {};
    const SpiteStateBlock& b = m_pState->Live();
    return " (hand " + std::to_string(b.m_nHandNumber) + ", turn " + std::to_string(b.m_nTurnCounter) +
           ", move " + std::to_string(m_result.moves) + ")";
}
