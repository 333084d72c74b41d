/*
 * Drives the Cribbage flow from a seed without a table by answering its hooks. Build makes a new
 * state, computer player and game for a run; Run then alternates cued steps of the flow with moves
 * of the scripted human. The animation hooks check the move against the state, record it in the
 * transcript and call the matching Finish method at once, and the count dialogs are answered with
 * an entry in the same way. The position is checked after each step and each human move. The
 * profile block is shared by the options, the flow and the final statistics.
 */
#include "Card/cribbage/cribbageselfplay.h"

#include "kivlib/platform/platform.h"

namespace cribbage_selfplay {

// Far more flow steps than a game needs; reaching it means the flow loops.
constexpr int kStepsPerGame = 20000;

// The position as the room saves and restores it.
struct SavedGame {
    // A reference, so reading a save changes the live state; Build must have made that state
    // first.
    CribbageGameState& block;
    bool WriteSavedGame(uint8_t* data, size_t size) const { return block.Write(data, size); }
    bool ReadSavedGame(const uint8_t* data, size_t size) { return block.Read(data, size); }
};

}  // namespace cribbage_selfplay

CribbageSelfPlay::CribbageSelfPlay(const CribbageGameData& options, const CribbageSelfPlayOptions& run)
    : m_run(run) {
    // GetGameData hands this same block to the flow, and Build only reads it, so a second run on
    // one object starts from the profile the first one left.
    options.Write(m_block, sizeof m_block);
}

void CribbageSelfPlay::Build(int32_t seed) {
    StartRun(seed);
    m_bResumed = false;
    CribbageGameData data;
    data.Read(m_block, sizeof m_block);
    m_nGamesAtStart = data.m_nGamesPlayed;
    SeedHuman(seed);
    // The game holds pointers to the state and the computer player, so it goes before they are
    // replaced.
    m_pGame.reset();
    m_pState = std::make_unique<CribbageState>(this);
    m_pAI = std::make_unique<CribbageAI>(*m_pState);
    m_pGame = std::make_unique<CribbageGame>(m_pState.get(), m_pAI.get(), this);
}

void CribbageSelfPlay::SeedHuman(int32_t seed) {
    // The cast to unsigned lets a negative seed wrap instead of sign-extending. Seed 0 gives 7, so
    // the generator does not start from zero.
    m_nHumanSeed = static_cast<uint64_t>(static_cast<uint32_t>(seed)) * 2654435761u + 7;
}

CribbageSelfPlayResult CribbageSelfPlay::PlayGames(int32_t seed, int saveStep, int32_t restSeed) {
    Build(seed);
    m_pState->Init();
    m_pGame->Start();
    CheckPosition();
    Run(saveStep, restSeed);
    return m_result;
}

CribbageSelfPlayResult CribbageSelfPlay::ResumeGames(const std::vector<uint8_t>& saved, int32_t restSeed) {
    Build(restSeed);
    // Set after Build, which clears it. ShowStandings then allows for a game that was counted
    // before the save.
    m_bResumed = true;
    cribbage_selfplay::SavedGame game{m_pState->gameState};
    return ResumeSaved(
        game, saved, restSeed, [] {}, [&] { Run(-1, restSeed); });
}

void CribbageSelfPlay::Run(int saveStep, int32_t restSeed) {
    // Saved at the first cued step from saveStep on: a restored room's flow takes a cued step.
    const auto advance = [&] {
        // The empty check makes this happen once per run.
        if (saveStep >= 0 && m_nSteps >= saveStep && m_result.saved.empty()) {
            SaveGame(cribbage_selfplay::SavedGame{m_pState->gameState}, CRIBBAGE_STATE_SIZE, restSeed);
            SeedHuman(restSeed);
        }
        m_pGame->Advance();
        CheckPosition();
    };
    const auto idle = [&] {
        const bool moved = HumanMove();
        CheckPosition();
        return moved;
    };
    // The step limit grows with the run: 3 games allow 60000 steps, and a game count of zero or
    // less is taken as 1.
    RunFlow(cribbage_selfplay::kStepsPerGame * (m_run.games > 0 ? m_run.games : 1), advance, idle);
    m_result.steps = m_nSteps;
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++) m_result.scores[seat] = m_pState->GetScore(seat);
    m_result.statistics.Read(m_block, sizeof m_block);
    m_result.matches = m_result.statistics.m_nMatchesPlayed;
}

std::string CribbageSelfPlay::FailContext() const {
    if (!m_pState) return {};
    // The result counts finished games, so the one in progress is one more.
    return " (stage " + std::to_string(m_pState->GetStage()) + ", game " +
           std::to_string(m_result.games + 1) + ", hand " +
           std::to_string(m_pState->gameState.m_nHandNumber) + ")";
}

int CribbageSelfPlay::Draw(int limit) {
    // A 64-bit linear congruential step that wraps by design. The draw uses the upper 31 bits,
    // since the low bits of such a generator repeat quickly. A limit of zero or less gives 0 but
    // still advances the sequence.
    m_nHumanSeed = m_nHumanSeed * 6364136223846793005ull + 1442695040888963407ull;
    return limit > 0 ? static_cast<int>((m_nHumanSeed >> 33) % static_cast<uint64_t>(limit)) : 0;
}

int CribbageSelfPlay::HumanEntry(int points) {
    // With wrongCounts at 3, a draw of 0 out of 0 to 2 makes the entry wrong. At zero or less no
    // draw is spent.
    if (m_run.wrongCounts <= 0 || Draw(m_run.wrongCounts) != 0) return points;
    m_result.wrongEntries++;
    const int off = 1 + Draw(4);
    // The error is 1 to 4 points and the entry never goes below zero: 8 points with an error of 3
    // become 5 or 11, while 2 points with the same error can only become 5.
    return points >= off && Draw(2) == 0 ? points - off : points + off;
}

// Makes at most one move per call, either one seat's two discards or one card or go, so that the
// position is checked between moves.
bool CribbageSelfPlay::HumanMove() {
    CribbageState& s = *m_pState;
    if (s.GetStage() == CRIBBAGE_STAGE_DISCARD) {
        for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++) {
            if (!IsPlayerHuman(seat) || !s.Player(seat).m_bChoosingCrib) continue;
            for (int n = 0; n < 2; n++) {
                // The hand is counted again for the second card, because the first has already
                // left it. Drawing below the count relies on the cards being packed at the front.
                const CardCode card = s.GetHand(seat)[Draw(s.CountHandCards(seat))];
                s.RemoveCardFromHand(seat, card);
                s.AddToCribSelection(card);
            }
            if (!m_pGame->SendCribSelection(seat)) Fail("the crib tray's two cards were refused");
            return true;
        }
        return false;
    }
    const int a = s.GetCurrentPlayer();
    if (s.GetStage() != CRIBBAGE_STAGE_PLAY || !IsPlayerHuman(a)) return false;
    CardCode playable[CRIBBAGE_DEAL_SIZE];
    int n = 0;
    for (int i = 0; i < CRIBBAGE_DEAL_SIZE; i++) {
        const CardCode card = s.GetHand(a)[i];
        if (card == EMPTY_CARD) continue;
        if (s.CanPlayCard(card)) {
            playable[n++] = card;
        } else {
            // Unplayable cards are offered on purpose, to prove that the game refuses them before
            // the real move is made.
            if (m_pGame->PlayCard(a, card)) Fail("a card past 31 was taken");
            m_result.refusedPlays++;
        }
    }
    // Nothing in the hand fits under 31, so the seat says go.
    if (n == 0) {
        Record(0x6000u | static_cast<uint64_t>(a));
        m_pGame->Go();
        return true;
    }
    if (!m_pGame->PlayCard(a, playable[Draw(n)])) Fail("a playable card was refused");
    return true;
}

void CribbageSelfPlay::CheckPosition() {
    const CribbageGameState& g = m_pState->gameState;
    if (g.count < 0 || g.count > 31) Fail("the count is past 31");
    for (const CribbagePlayerState& p : g.players)
        if (p.m_nScore < 0 || p.m_nScore > CRIBBAGE_WINNING_SCORE) Fail("a score is past 121");
    // Dealt, the 52 cards lie in the hands, the crib tray, the crib, the played cards and the
    // pack, each once; the position is one a saved game would be read back from.
    if (!CribbageGameState::IsUsable(g)) Fail("the position is not whole");
}

void CribbageSelfPlay::CueRoomScript(int) {
    // The delay in ticks is dropped, so waits in the flow take no time.
    Cue();
}

void CribbageSelfPlay::ShowStandings(bool gameOver) {
    const CribbageState& s = *m_pState;
    m_result.games++;
    const bool won0 = s.GetScore(0) == CRIBBAGE_WINNING_SCORE;
    const bool won1 = s.GetScore(1) == CRIBBAGE_WINNING_SCORE;
    // Equal flags mean that both seats or neither reached 121.
    if (!gameOver || won0 == won1) Fail("a game ended without one seat on 121");
    CribbageGameData data;
    data.Read(m_block, sizeof m_block);
    // Counted from the profile's count at the start, which stops at its limit; a restored game
    // may have been counted before it was saved.
    const int uncounted = m_result.games - (data.m_nGamesPlayed - m_nGamesAtStart);
    // Starting from 10 games played, the second standings must find 12: 2 - (12 - 10) is 0. In a
    // resumed run a result of 1 is accepted, and a profile stopped at its limit is not compared.
    if (uncounted != 0 && !(m_bResumed && uncounted == 1) && data.m_nGamesPlayed != kStoredCountLimit)
        Fail("the games played were not counted once per game");
    if (m_result.games >= m_run.games)
        m_bDone = true;
    else
        Cue();
}

bool CribbageSelfPlay::PlayWinAnimation(int winner) {
    if (!IsPlayerHuman(winner)) Fail("the win celebration played for a computer");
    m_result.winAnimations++;
    Cue();
    return true;
}

bool CribbageSelfPlay::SayLine(const LineRequest& request, kivScript*, int) {
    Record(0x5A00000u | static_cast<uint64_t>(request.m_nSituation));
    m_result.remarks++;
    Cue();
    return true;
}

int CribbageSelfPlay::ShowMessageBox(const char*, const char*, unsigned) {
    return plat::IDOK;
}

void CribbageSelfPlay::StartDealAnimation() {
    m_result.hands++;
    // The hands are filled by this call, so the size check and the transcript entry have to follow
    // it.
    m_pGame->FinishDeal();
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++)
        if (m_pState->CountHandCards(seat) != CRIBBAGE_DEAL_SIZE) Fail("a seat was not dealt six cards");
    Record(0xDEA1u ^ static_cast<uint64_t>(m_pState->GetHand(0)[0]) << 16);
}

void CribbageSelfPlay::StartCribAnimation(int seat, CardCode card1, CardCode card2) {
    const CribbageState& s = *m_pState;
    for (CardCode card : {card1, card2}) {
        // A human's discards have already moved from the hand to the crib tray, while a computer's
        // are still in its hand.
        const bool held = IsPlayerHuman(seat) ? HasCard(s.gameState.m_aCribSelection, 2, card)
                                              : HasCard(s.GetHand(seat), CRIBBAGE_DEAL_SIZE, card);
        if (!held || card == EMPTY_CARD) Fail("a crib card was not the seat's");
    }
    Record(0xC0000u | static_cast<uint64_t>(seat) << 32 | static_cast<uint64_t>(card1) << 16 | card2);
    m_pGame->FinishCrib(seat, card1, card2);
}

void CribbageSelfPlay::StartPlayCardAnimation(int seat, CardCode card) {
    const CribbageState& s = *m_pState;
    // Checked before FinishPlayCard, while the card is still in the hand and the turn has not
    // passed on.
    if (seat != s.GetCurrentPlayer() || s.GetStage() != CRIBBAGE_STAGE_PLAY ||
        !HasCard(s.GetHand(seat), CRIBBAGE_DEAL_SIZE, card) || !s.CanPlayCard(card))
        Fail("an illegal card was played");
    Record(static_cast<uint64_t>(seat) << 16 | card);
    m_result.cardsPlayed++;
    m_pGame->FinishPlayCard(seat, card);
}

void CribbageSelfPlay::StartPegAnimation(bool switchPlayer, bool otherPlayer, bool muggins) {
    CribbageState& s = *m_pState;
    // The seat is worked out before FinishMovePeg, which is told whether to switch players.
    const int seat = otherPlayer ? CribbageState::OtherSeat(s.GetCurrentPlayer()) : s.GetCurrentPlayer();
    if (s.GetStage() == CRIBBAGE_STAGE_PLAY && !muggins && s.gameState.count == 0) m_result.goPoints++;
    // The pegged seat's character says its queued lines first.
    LineRequest line;
    for (int event = s.TakeLineEvent(seat); event != -1; event = s.TakeLineEvent(seat))
        if (m_pAI->GetRemark(event, seat, line)) m_result.remarks++;
    Record(0x9E6000u | static_cast<uint64_t>(seat) << 8 | static_cast<uint64_t>(s.GetScore(seat)));
    m_pGame->FinishMovePeg(switchPlayer, otherPlayer);
}

void CribbageSelfPlay::OpenHandScoreDialog(bool) {
    m_pGame->FinishHandScore();
}

void CribbageSelfPlay::OpenMugginsDialog(int points, bool isCrib) {
    const int a = m_pState->GetCurrentPlayer();
    // The true points go to the game along with the entry, which may be wrong.
    if (!IsPlayerHuman(a)) Fail("a computer seat was asked for its count");
    m_result.mugginsEntries++;
    const int entry = HumanEntry(points);
    Record(0xE0000u | static_cast<uint64_t>(entry));
    m_pGame->EnterMuggins(entry, points, isCrib);
}

void CribbageSelfPlay::OpenQuickMugginsDialog(int seat, int points, bool isCrib) {
    const CribbageState& s = *m_pState;
    // Only the dealer counts the crib, and -1 marks an entry not made yet, so asking twice fails
    // too.
    if (!IsPlayerHuman(seat) || (isCrib && seat != s.GetDealer()) ||
        s.GetQuickEntry(isCrib ? CRIBBAGE_ENTRY_CRIB : CRIBBAGE_ENTRY_HAND, seat) != -1)
        Fail("a quick-count entry was asked of the wrong seat");
    m_result.quickEntries++;
    const int entry = HumanEntry(points);
    Record(0xF0000u | static_cast<uint64_t>(entry));
    m_pGame->EnterQuickCount(seat, isCrib, entry);
}

void CribbageSelfPlay::OpenQuickCountsDialog() {
    m_result.quickCounts++;
    // A hand of Cribbage has three counts: the two hands and the crib.
    if (m_pState->gameState.quickInfo.finalScoreCount != 3)
        Fail("a quick count recorded other than three counts");
    m_pGame->FinishQuickCounts();
}
