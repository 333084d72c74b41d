/*
 * Runs the Rummy 500 turn flow without a screen by answering the calls a room would get. Each
 * animation hook checks the move, records it in the transcript, applies it to the state and cues
 * the next step at once. PlayGame sets a game up from the seed, and Run drives the flow and then
 * collects totals and statistics. Broken rules are reported through Fail, but the move hooks do
 * not return early after it: they still apply the move and cue.
 */
#include "Card/rummy500/rummyselfplay.h"

#include <string>

#include "Card/rummy500/rummysavedgame.h"

namespace rummy_selfplay {

// Far more flow steps than a game to 500 needs; reaching it means the flow loops.
const int kMaxSteps = 200000;

}  // namespace rummy_selfplay

RummySelfPlayResult RummySelfPlay::PlayGame(int32_t seed, int saveStep, int32_t restSeed) {
    Build(seed);
    m_pGame->NewGame();
    Run(saveStep, restSeed);
    return m_result;
}

void RummySelfPlay::Run(int saveStep, int32_t restSeed) {
    RunCuedFlow(rummy_selfplay::kMaxSteps, saveStep, restSeed, RUMMY_STATE_BLOCK_SIZE);
    // The last hand's scores with its bonus or penalty, shown in the standings the game ended on.
    const RummyHandScore& scores = m_pState->Block().m_scores;
    // If the score block holds no computed hand, the running total in the player record is used
    // instead.
    for (int seat = 0; seat < RUMMY_NUM_PLAYERS; seat++)
        m_result.totals[seat] = scores.IsComputed() ? scores.GetTotal(seat) : m_pState->Player(seat).m_nTotal;
    m_result.statistics.Read(m_block, sizeof m_block);
    // The count is read after the flow has ended, so a game that reached its end still fails if a
    // discard fell back.
    if (m_pGame->GetFallbackCount() != 0) Fail("a computer seat's discard was refused");
}

std::string RummySelfPlay::FailContext() const {
    // A failure can be reported before there is a state; the context is then empty.
    if (!m_pState) return {};
    const RummyStateBlock& b = m_pState->Block();
    return " (game " + std::to_string(b.m_nGameNumber) + ", hand " + std::to_string(b.m_nHandNumber) +
           ", turn " + std::to_string(b.m_nTurnNumber) + ")";
}

void RummySelfPlay::ShowStandings(bool gameOver) {
    m_result.hands++;
    // A hand adds one pass at most, even if both seats passed.
    if (m_pState->Player(0).m_bHasPassed || m_pState->Player(1).m_bHasPassed) m_result.passes++;
    // The standings that end the game set the done flag and cue nothing; after any other hand the
    // cue carries the flow into the next step.
    if (gameOver)
        m_bDone = true;
    else
        Cue();
}

// Nobody is there to answer a box, so its appearance alone is a failure.
int RummySelfPlay::ShowMessageBox(const char*, const char*, unsigned) {
    Fail("a message box");
    return 0;
}

// The result lets a caller skip its further checks when the move is already out of turn, so one
// mistake is not reported twice.
bool RummySelfPlay::CheckDraw(int seat, const char* what) {
    const RummyState& state = *m_pState;
    if (state.IsHandOver() || seat != state.GetCurrentPlayer() || state.Player(seat).m_bHasDrawn) {
        Fail(std::string(what) + " out of turn");
        return false;
    }
    return true;
}

void RummySelfPlay::StartDealAnimation() {
    // The dealing flag is up only around FinishDeal and is lowered before the cue, so the next
    // step does not find a deal still running.
    m_pState->Block().m_bDealing = 1;
    m_pGame->FinishDeal();
    m_pState->Block().m_bDealing = 0;
    const RummyStateBlock& b = m_pState->Block();
    Record(0xDEA1u ^ static_cast<uint64_t>(b.m_nDealer) << 20 ^
           static_cast<uint64_t>(b.m_nFirstUpCard) << 24 ^ m_pState->Player(0).m_aHand[0]);
    Cue();
}

void RummySelfPlay::StartStockDrawAnimation(int seat) {
    if (CheckDraw(seat, "a stock draw") && m_pState->CountStock() == 0) Fail("a draw from an empty stock");
    // Count and top card are read before DrawFromStock changes the stock. An empty stock gives
    // EMPTY_CARD instead of an index of -1.
    const int stock = m_pState->CountStock();
    const CardCode top = stock > 0 ? m_pState->Block().m_aStock[stock - 1] : EMPTY_CARD;
    // The seat goes in at bit 17 and the card in the low bits: seat 1 drawing card code 5 records
    // 0x57E0005.
    Record(0x57C0000u | static_cast<uint64_t>(seat) << 17 | top);
    m_result.draws++;
    m_pState->DrawFromStock(seat);
    Cue();
}

void RummySelfPlay::StartPickAnimation(int seat, int index) {
    RummyState& state = *m_pState;
    if (CheckDraw(seat, "a pick")) {
        // The pick test from the seat's side, with both hands where they are.
        RummyMeldSet melds;
        state.CopyMelds(melds);
        RummyCardList pile;
        pile.CopyFrom(state.Block().m_aDiscards);
        RummyCardLocations table;
        table.Build(melds, pile, state.Player(seat).m_aHand,
                    state.Player(RummyState::Opponent(seat)).m_aHand);
        // The range tests come first, so takeDis is not asked about an index outside the pile.
        if (index < 0 || index >= state.CountDiscards() || !state.takeDis(true, pile, index, table))
            Fail("a pick the pick test refuses");
    }
    // A pick takes the chosen card and those above it: index 4 in a pile of 7 takes 3 cards and
    // counts as a deep pick. This must be worked out before TakeDiscards shortens the pile.
    const int taken = state.CountDiscards() - index;
    const CardCode card =
        index >= 0 && index < state.CountDiscards() ? state.Block().m_aDiscards[index] : EMPTY_CARD;
    Record(0x91C0000u | static_cast<uint64_t>(seat) << 17 | static_cast<uint64_t>(taken) << 20 | card);
    m_result.picks++;
    if (taken > 1) m_result.deepPicks++;
    state.TakeDiscards(seat, card);
    // For a pick in turn the flag was clear beforehand, so finding it set shows that TakeDiscards
    // made the move.
    if (!state.Player(seat).m_bHasDrawn) Fail("a pick was not made");
    Cue();
}

void RummySelfPlay::StartDiscardAnimation(int seat, CardCode card, int, int) {
    RummyState& state = *m_pState;
    // Only the first broken rule is reported: turn, card held, melds, then the starter, which has
    // to be melded and so cannot be the discard.
    if (state.IsHandOver() || seat != state.GetCurrentPlayer() || !state.Player(seat).m_bHasDrawn)
        Fail("a discard out of turn");
    else if (!HasCard(state.Player(seat).m_aHand, RUMMY_FULL_HAND_SIZE, card))
        Fail("a discard of a card not held");
    else if (!state.AreMeldsValid() || !state.IsStarterMelded())
        Fail("a discard with a meld invalid or the starter unmelded");
    else if (card == state.Player(seat).m_nDiscardStarter)
        Fail("the starter discarded");
    Record(0xD15C0000u | static_cast<uint64_t>(seat) << 17 | card);
    m_result.discards++;
    state.Discard(seat, card);
    Cue();
}

void RummySelfPlay::StartMeldAnimation(int seat, const RummyMoveList& moves) {
    RummyState& state = *m_pState;
    if (seat != state.GetCurrentPlayer() || !state.Player(seat).m_bHasDrawn) Fail("melds out of turn");
    // Each card is looked up just before its own move is played, against the hand as the earlier
    // moves left it.
    for (int i = 0; i < moves.m_nNumMoves; i++) {
        const RummyMove& move = moves.m_aMoves[i];
        if (!HasCard(state.Player(seat).m_aHand, RUMMY_FULL_HAND_SIZE, move.m_nCard))
            Fail("a meld of a card not held");
        Record(0x3E1D0000u | static_cast<uint64_t>(move.m_nMeld) << 17 | move.m_nCard);
        state.PlayMove(moves, i);
        m_result.melds++;
    }
    // Validity is tested after the whole list, because a new meld is no set or run until enough of
    // its cards are down.
    if (!state.AreMeldsValid()) Fail("a meld that is no set or run");
    // An empty move list ends the melding too.
    state.Player(seat).m_bDoneMelding = 1;
    Cue();
}

// The position is one a saved game would be read back from under the game's options, with every
// meld valid between turns.
void RummySelfPlay::CheckPosition() {
    // Once an error is recorded, the position is not checked again.
    if (!m_result.error.empty()) return;
    const RummyStateBlock& b = m_pState->Block();
    if (!RummySavedGame::IsSavedPosition(b, m_pState->ReadGameData())) {
        Fail("the position is not whole");
        return;
    }
    if (b.m_nFirstUpCard != EMPTY_CARD && !m_pState->AreMeldsValid()) Fail("a meld that is no set or run");
}
