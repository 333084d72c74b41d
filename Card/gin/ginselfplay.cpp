/*
 * Plays Gin matches without a display by answering the turn flow's animation calls at once. Each
 * draw or discard call checks the move against the current position, adds it to the transcript,
 * applies it through the game's Finish method and cues the next step. A standings call cues the
 * flow too, unless the match is over; then it sets the done flag instead. After the run, the
 * totals and the profile block are copied into the result.
 */
#include "Card/gin/ginselfplay.h"

#include <string>

namespace gin_selfplay {

// Far more flow steps than a match of Gin needs; reaching it means the flow loops.
const int kMaxSteps = 400000;

}  // namespace gin_selfplay

GinSelfPlayResult GinSelfPlay::PlayMatch(int32_t seed, int saveStep, int32_t restSeed) {
    // Build has to come first, since the state and the game are used right after it, and the
    // dealer is chosen before the match starts.
    Build(seed);
    m_pState->ChooseFirstDealer();
    m_pGame->StartMatch();
    Run(saveStep, restSeed);
    return m_result;
}

void GinSelfPlay::Run(int saveStep, int32_t restSeed) {
    RunCuedFlow(gin_selfplay::kMaxSteps, saveStep, restSeed, GIN_STATE_BLOCK_SIZE);
    for (int seat = 0; seat < GIN_NUM_PLAYERS; seat++) {
        m_result.matchTotals[seat] = m_pState->Player(seat).m_nMatchTotal;
        m_result.gamesWon[seat] = m_pState->Player(seat).m_nGamesWon;
    }
    m_result.statistics.Read(m_block, sizeof m_block);
}

std::string GinSelfPlay::FailContext() const {
    // A failure reported before a state exists gets no position text.
    if (!m_pState) return {};
    const GinStateBlock& b = m_pState->Block();
    return " (match " + std::to_string(b.m_nMatchNumber) + ", game " + std::to_string(b.m_nGameNumber) +
           ", hand " + std::to_string(b.m_nHandNumber) + ", turn " + std::to_string(b.m_nTurnNumber) + ")";
}

void GinSelfPlay::StartDealAnimation() {
    // The deal is finished before it is recorded, so the hash sees the new dealer, up card and
    // first card of seat 0.
    m_pGame->FinishDeal();
    const GinStateBlock& b = m_pState->Block();
    Record(0xDEA1u ^ static_cast<uint64_t>(b.m_nDealer) << 20 ^ static_cast<uint64_t>(b.m_nUpCard) << 24 ^
           m_pState->Player(0).m_aHand[0]);
    Cue();
}

void GinSelfPlay::StartDrawAnimation(int seat, bool fromDiscards) {
    const GinState& state = *m_pState;
    if (state.IsHandOver() || seat != state.GetCurrentPlayer() || state.CountHand(seat) != GIN_DEAL_SIZE)
        Fail("a draw out of turn");
    else if (fromDiscards ? state.CountDiscards() == 0
                          : state.GetTurnNumber() <= 2 || state.CountStock() == 0)
        Fail("a draw from a pile that does not allow it");
    // The card must be read before FinishDraw, which changes the piles.
    const CardCode card = fromDiscards ? state.GetTopDiscard() : state.GetTopOfStock();
    // The source goes into bit 16 and the seat above it, so equal cards drawn from different piles
    // or by different seats are recorded differently.
    Record(0xD4A0000u | static_cast<uint64_t>(seat) << 17 | (fromDiscards ? 1u << 16 : 0u) | card);
    m_result.draws++;
    m_pGame->FinishDraw(seat, fromDiscards);
    Cue();
}

void GinSelfPlay::StartDiscardAnimation(int seat, CardCode card, bool knock) {
    const GinState& state = *m_pState;
    if (state.IsHandOver() || seat != state.GetCurrentPlayer() || state.CountHand(seat) != GIN_HAND_SIZE)
        Fail("a discard out of turn");
    else if (card == EMPTY_CARD || !HasCard(state.Player(seat).m_aHand, GIN_HAND_SIZE, card))
        Fail("a discard of a card not held");
    if (knock) {
        int deadwood = 0;
        // A knock must satisfy the rules, the hand's limit and the player's own target, which may
        // be lower than the limit.
        if (!state.CanKnock(seat, card, &deadwood) || deadwood > state.GetKnockLimit() ||
            deadwood > state.Player(seat).m_nKnockTarget)
            Fail("a knock beyond the limit");
        m_result.knocks++;
    }
    Record(0xD15C0000u | static_cast<uint64_t>(seat) << 17 | (knock ? 1u << 16 : 0u) | card);
    m_result.discards++;
    m_pGame->FinishDiscard(seat, card, knock);
    Cue();
}

void GinSelfPlay::ShowStandings(bool matchOver) {
    m_result.standings++;
    if (m_pState->Block().m_bHandScored) m_result.scoredHands++;
    if (matchOver)
        m_bDone = true;
    else
        Cue();
}

int GinSelfPlay::ShowMessageBox(const char*, const char*, unsigned) {
    Fail("a message box: a knock was refused");
    return 0;
}

// The position is one a saved game would be read back from, and the knock limit is the one the
// variant gives the up card.
void GinSelfPlay::CheckPosition() {
    // Once an error is noted, later positions are not checked, so the first failure stays the one
    // reported.
    if (!m_result.error.empty()) return;
    const GinStateBlock& b = m_pState->Block();
    if (!GinStateBlock::IsUsable(b)) {
        Fail("the position is not whole");
        return;
    }
    if (b.m_nUpCard == EMPTY_CARD) return;
    int limit = 10;
    if (m_pState->GetGinVariant() == GIN_VARIANT_OKLAHOMA) {
        const int rank = GetRank(b.m_nUpCard);
        // In Oklahoma Gin an ace gives 0, a seven gives 7 and a king gives 10; plain Gin keeps 10
        // for any up card.
        limit = rank == 1 ? 0 : rank > 10 ? 10 : rank;
    }
    if (b.m_nKnockLimit != limit) Fail("the knock limit is not the up card's");
    for (const GinPlayerRecord& p : b.m_aPlayers)
        if (p.m_nKnockTarget > limit) Fail("a knock target above the limit");
}
