#include "Card/canasta/canastaselfplay.h"

#include <string>

namespace canasta_selfplay {

// Far more flow steps than a game to 5,000 needs; reaching it means the flow loops.
const int kMaxSteps = 2000000;

bool SamePosition(const CanastaPosition& a, const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> written(CANASTA_POSITION_SIZE);
    return a.Write(written.data(), written.size()) && written == bytes;
}

}  // namespace canasta_selfplay

CanastaSelfPlay::CanastaSelfPlay(const CanastaSettings& options) {
    options.Write(m_block, sizeof m_block);
}

void CanastaSelfPlay::Build(int32_t seed) {
    StartRun(seed);
    m_pState = std::make_unique<CanastaState>(this);
    m_pAI = std::make_unique<CanastaAI>(*m_pState);
    m_pGame = std::make_unique<CanastaGame>(m_pState.get(), m_pAI.get(), this);
    m_bCopiesMatched = false;
}

CanastaSelfPlayResult CanastaSelfPlay::PlayGame(int32_t seed, int saveStep, int32_t restSeed) {
    Build(seed);
    m_pState->Init();
    Cue();
    Run(saveStep, restSeed);
    return m_result;
}

CanastaSelfPlayResult CanastaSelfPlay::ResumeGame(const std::vector<uint8_t>& saved, int32_t restSeed) {
    Build(restSeed);
    const auto restored = [&] {
        m_bCopiesMatched = canasta_selfplay::SamePosition(m_pState->Live(), saved) &&
                           canasta_selfplay::SamePosition(m_pState->GetUndoPosition(), saved) &&
                           canasta_selfplay::SamePosition(m_pState->GetSavedPosition(), saved);
    };
    return ResumeSaved(*m_pState, saved, restSeed, restored, [&] { Run(-1, restSeed); });
}

void CanastaSelfPlay::Run(int saveStep, int32_t restSeed) {
    const auto advance = [&] {
        // The room saves the copy the step about to run takes first (no seat is human, so the
        // live position, never the undo point).
        if (m_nSteps == saveStep) {
            m_pState->UpdateSavedPosition(false);
            SaveGame(*m_pState, CANASTA_POSITION_SIZE, restSeed);
        }
        m_pGame->Advance();
        CheckPosition();
    };
    RunFlow(canasta_selfplay::kMaxSteps, advance, [] { return false; });
    m_result.steps = m_nSteps;
    m_result.scores[0] = m_pState->Live().m_anScore[0];
    m_result.scores[1] = m_pState->Live().m_anScore[1];
    m_result.statistics.Read(m_block, sizeof m_block);
}

std::string CanastaSelfPlay::FailContext() const {
    if (!m_pState) return {};
    const CanastaPosition& p = m_pState->Live();
    return " (game " + std::to_string(p.m_nGameNumber) + ", hand " + std::to_string(p.m_nHandNumber) +
           ", seat " + std::to_string(p.m_nCurrentPlayer) + ", draws " + std::to_string(p.m_nDrawCount) + ")";
}

void CanastaSelfPlay::CueRoomScript(int) {
    Cue();
}

void CanastaSelfPlay::StartDealAnimation() {
    m_pGame->FinishDeal();
    m_result.hands++;
    const CanastaPosition& p = m_pState->Live();
    Record(0xDEA1u ^ static_cast<uint64_t>(p.m_nDealer) << 20 ^
           static_cast<uint64_t>(p.m_aDrawPile[0]) << 24 ^ m_pState->GetPlayerHand(0)[0]);
    Cue();
}

void CanastaSelfPlay::StartMoveAnimation(const CanastaMove& move) {
    CanastaState& state = *m_pState;
    const int seat = move.m_nSeat;
    const int team = CanastaState::GetTeam(seat);
    Record(0x30000000u | static_cast<uint64_t>(move.m_nKind) << 20 | static_cast<uint64_t>(seat & 7) << 16 |
           move.m_nCard);
    switch (move.m_nKind) {
        case CANASTA_MOVE_DRAW: {
            const CanastaSeatRecord& s = state.Seat(seat);
            if (state.GetDrawPileCount() == 0) Fail("a draw from an empty stock");
            if (!s.m_bOwesReplacement && (seat != state.GetCurrentPlayer() || s.m_bHasDrawn))
                Fail("a draw out of turn");
            m_result.draws++;
            break;
        }
        case CANASTA_MOVE_PLAY_CARD:
            if (!CanastaState::IsRedThree(move.m_nCard) || move.m_nRow != CANASTA_ROW_RED_THREES)
                Fail("a single play that is not a red three");
            break;
        case CANASTA_MOVE_PICK_UP:
            if (!state.IsPileTakeComplete(seat)) Fail("a pick-up before the take is complete");
            break;
        case CANASTA_MOVE_TAKE_AND_MELD:
            m_result.pileTakes++;
            break;
        default:
            break;
    }
    m_pGame->FinishMove(move, this);
    if (move.m_nKind == CANASTA_MOVE_TAKE_AND_MELD || move.m_nKind == CANASTA_MOVE_SEQUENCE) {
        // The plan was carried out whole: the team's rows are the plan's.
        for (int row = CANASTA_ROW_BLACK_THREES; row < CANASTA_MELD_ROWS; row++) {
            if (row == CANASTA_ROW_RED_THREES) continue;
            const CardCode* cards = state.GetMeldRow(team, row);
            if (state.CountRow(team, row) != move.m_plan.Total(row) ||
                CanastaState::CountRank(cards, CANASTA_ROW_SIZE, TWO) != move.m_plan.Twos(row) ||
                CanastaState::CountRank(cards, CANASTA_ROW_SIZE, JOKER) != move.m_plan.Jokers(row))
                Fail("a planned meld was not carried out");
        }
        if (move.m_nKind == CANASTA_MOVE_TAKE_AND_MELD && !state.IsPileTakeComplete(seat))
            Fail("a pile take left incomplete");
    }
    Cue();
}

void CanastaSelfPlay::BeforePlay(int kind, int seat, CardCode card, int row) {
    const CanastaState& state = *m_pState;
    int reason = 0;
    Record(0x50000000u | static_cast<uint64_t>(kind) << 24 | static_cast<uint64_t>(row) << 16 | card);
    switch (kind) {
        case CANASTA_PLAY_MELD:
            if (CanastaState::IsRedThree(card)) {
                if (!HasCard(state.GetPlayerHand(seat), CANASTA_MAX_CARDS, card))
                    Fail("a red three not held");
            } else if (!state.IsLegalMeld(seat, card, row, reason)) {
                Fail("an illegal meld, reason " + std::to_string(reason));
            }
            m_result.melds++;
            break;
        case CANASTA_PLAY_TAKE_TOP:
            if (!state.IsLegalPileTake(seat, card, reason))
                Fail("an illegal pile take, reason " + std::to_string(reason));
            break;
        case CANASTA_PLAY_DISCARD:
            if (!state.IsLegalDiscard(seat, card, reason))
                Fail("an illegal discard, reason " + std::to_string(reason));
            if (!state.AreMeldsValid(CanastaState::GetTeam(seat))) Fail("invalid melds at a discard");
            m_result.discards++;
            break;
        default:
            break;
    }
}

void CanastaSelfPlay::ShowStandings(bool gameOver) {
    if (gameOver)
        m_bDone = true;
    else
        Cue();
}

bool CanastaSelfPlay::SayLine(const LineRequest& request, kivScript*, int) {
    m_result.remarks++;
    if (request.m_nSituation == 4020) m_result.questions++;
    Cue();
    return true;
}

int CanastaSelfPlay::ShowMessageBox(const char*, const char*, unsigned) {
    Fail("a message box with speech on");
    return 0;
}

void CanastaSelfPlay::CheckPosition() {
    if (!m_result.error.empty()) return;
    const CanastaPosition& p = m_pState->Live();
    if (!CanastaPosition::IsUsable(p)) Fail("the position is not whole");
    if (!CanastaPosition::IsUsable(m_pState->GetSavedPosition())) Fail("the saved copy is not whole");
}
