#include "Card/pitch/pitchselfplay.h"

#include <ctime>

namespace pitch_selfplay {

// Far more flow steps than a game of Pitch needs; reaching it means the flow loops.
const int kMaxSteps = 200000;

}  // namespace pitch_selfplay

PitchSelfPlay::PitchSelfPlay(const PitchGameData& options, bool humanSouth)
    : m_options(options), m_bHumanSouth(humanSouth) {}

int PitchSelfPlay::CheckedPlayer::ChooseBid(int seat, int skill) {
    const int bid = m_ai.ChooseBid(seat, skill);
    if (!m_owner.m_pState->IsLegalBid(bid)) m_owner.Fail("an illegal bid was chosen");
    return bid;
}

void PitchSelfPlay::Build(int32_t seed) {
    StartRun(seed);
    m_options.Write(m_block, sizeof m_block);
    m_nStream = static_cast<uint64_t>(static_cast<uint32_t>(seed)) * 2654435761u + 1;
    m_pState = std::make_unique<PitchState>(this);
    m_pAI = std::make_unique<PitchAI>(*m_pState);
    m_pPlayer = std::make_unique<CheckedPlayer>(*this, *m_pAI);
    m_pGame = std::make_unique<PitchGame>(m_pState.get(), m_pPlayer.get(), this);
    m_pState->Init();
    m_pGame->Init();
}

PitchSelfPlayResult PitchSelfPlay::PlayGame(int32_t seed, int saveStep, int32_t restSeed) {
    Build(seed);
    m_pGame->NewGame();
    Run(saveStep, restSeed);
    return m_result;
}

PitchSelfPlayResult PitchSelfPlay::ResumeGame(const std::vector<uint8_t>& saved, uint64_t stream,
                                              int32_t restSeed) {
    Build(restSeed);
    // As the room restores: the saved game passes its check first.
    if (!PitchSavedGame::AcceptsWithOptions(saved.data(), saved.size(), m_block, sizeof m_block)) {
        Fail("the saved game was refused");
        return m_result;
    }
    const auto restored = [&] {
        CheckSavesAgain(*m_pState, saved, PITCH_SAVED_GAME_SIZE);
        m_nStream = stream;
        // A hand restored after its deal keeps the scores it was dealt with in the hand-start block.
        for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++)
            m_anHandStartScores[seat] = m_pState->HandStart().m_aSeat[seat].m_cScore;
    };
    return ResumeSaved(*m_pState, saved, restSeed, restored, [&] { Run(-1, restSeed); });
}

void PitchSelfPlay::Run(int saveStep, int32_t restSeed) {
    const auto advance = [&] {
        if (saveStep >= 0 && m_nSteps >= saveStep && m_result.saved.empty()) {
            m_result.savedStream = m_nStream;
            SaveGame(*m_pState, PITCH_SAVED_GAME_SIZE, restSeed);
        }
        if (m_bTimeSteps) {
            // Processor time: a step's own cost, whatever else the machine runs.
            const std::clock_t start = std::clock();
            m_pGame->Advance();
            const int64_t ns = static_cast<int64_t>(std::clock() - start) * (1000000000 / CLOCKS_PER_SEC);
            if (ns > m_result.slowestStepNs) m_result.slowestStepNs = ns;
        } else {
            m_pGame->Advance();
        }
        CheckPack();
    };
    RunFlow(pitch_selfplay::kMaxSteps, advance, [&] {
        const bool moved = MoveHuman();
        if (moved) CheckPack();
        return moved;
    });
    m_result.steps = m_nSteps;
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++) m_result.scores[seat] = m_pState->GetScore(seat);
    m_result.fallbacks = m_pAI->GetFallbackCount();
    if (m_result.fallbacks > 0) Fail("the computer player fell back on the first legal card");
    m_result.statistics.Read(m_block, sizeof m_block);
}

// A small generator of its own, so the stand-in human's choices leave the game's draws alone.
int PitchSelfPlay::Draw(int limit) {
    m_nStream = m_nStream * 6364136223846793005ull + 1442695040888963407ull;
    return limit > 0 ? static_cast<int>((m_nStream >> 33) % static_cast<uint64_t>(limit)) : 0;
}

// The stand-in human's bid or card when the flow waits for South; false when it does not.
bool PitchSelfPlay::MoveHuman() {
    if (!m_bHumanSouth) return false;
    if (m_pState->Live().m_nTurnSeat != PITCH_SOUTH) return false;
    if (m_pState->FindNextBidder() == PITCH_SOUTH) {
        int legal[5];
        int count = 0;
        for (int bid : {0, 2, 3, 4, PITCH_BID_SMUDGE})
            if (m_pState->IsLegalBid(bid)) legal[count++] = bid;
        if (count == 0) return false;
        // Mostly a pass, as a careful player would.
        const int bid = Draw(2) == 0 && m_pState->IsLegalBid(0) ? 0 : legal[Draw(count)];
        m_pGame->MakeBid(PITCH_SOUTH, bid);
        Record(0xB1D00u | static_cast<uint64_t>(bid));
        m_result.bids++;
        return true;
    }
    if (m_pState->FindNextBidder() == -1 && m_pState->GetNextPlayer() == PITCH_SOUTH) {
        CardCode legal[PITCH_HAND_SIZE];
        const int count = m_pState->GetLegalPlays(PITCH_SOUTH, legal);
        if (count == 0) return false;
        m_pGame->PlayCard(PITCH_SOUTH, legal[Draw(count)]);
        return true;
    }
    return false;
}

void PitchSelfPlay::CueRoomScript(int) {
    Cue();
}

void PitchSelfPlay::StartDealAnimation() {
    m_pGame->FinishDeal();
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++) m_anHandStartScores[seat] = m_pState->GetScore(seat);
    Record(0xDEA1u ^ static_cast<uint64_t>(m_pState->GetDealer()) << 20 ^ m_pState->GetHand(0)[0]);
    Cue();
}

void PitchSelfPlay::StartPlayCardAnimation(int seat, CardCode card) {
    int reason = 0;
    if (!m_pState->IsLegalPlay(seat, card, &reason)) Fail("an illegal card was played");
    Record(static_cast<uint64_t>(seat) << 16 | card);
    m_result.cardsPlayed++;
    m_pGame->FinishPlayCard(seat, card);
    Cue();
}

void PitchSelfPlay::StartSweepAnimation(int) {
    Cue();
}

bool PitchSelfPlay::SayLine(const LineRequest& request, kivScript*, int) {
    m_result.remarks++;
    Record(0x5A1D0000u | static_cast<uint64_t>(request.m_nSituation) << 4 |
           static_cast<uint64_t>(request.m_nSpeaker & 0xF));
    Cue();
    return true;
}

bool PitchSelfPlay::PlayWinAnimation(int) {
    m_result.winAnimations++;
    Cue();
    return true;
}

void PitchSelfPlay::ShowStandings(bool gameOver) {
    m_result.hands++;
    if (m_pState->AllPassed()) m_result.passedOut++;
    CheckScores();
    if (gameOver)
        m_bDone = true;
    else
        Cue();
}

// The hand's points went to the scores in order: outside the game's last hand every seat's
// score moved by its hand points; in the last, the winner stopped exactly at the winning score
// and nobody else reached it.
void PitchSelfPlay::CheckScores() {
    const int target = m_pState->GetWinningScore();
    const int winner = m_pState->GetMatchWinner();
    int reached = 0;
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++)
        if (m_pState->GetScore(seat) >= target) reached++;
    if (winner == -1) {
        for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++)
            if (m_pState->GetScore(seat) - m_anHandStartScores[seat] != m_pState->GetHandPoints(seat) &&
                m_pState->GetScore(seat) > -128)
                Fail("a score moved by other than its hand points");
        return;
    }
    if (reached != 1 || m_pState->GetScore(winner) != target)
        Fail("the points went on past the winning score");
}

// Every position of the flow is one a saved game may hold: it passes the check the room's
// restore runs (PitchState::IsSavedPosition), under the game's options.
void PitchSelfPlay::CheckPack() {
    if (!m_result.error.empty()) return;
    if (!PitchState::IsSavedPosition(m_pState->Live(), m_pState->HandStart(), m_options))
        Fail(PitchStateBlock::HoldsWholePack(m_pState->Live()) ? "a position a saved game refuses"
                                                               : "the 24 dealt cards are not all there");
}
