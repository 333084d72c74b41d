/*
 * Plays Hearts games without a display by answering each request of the turn flow on the spot.
 * Build makes a fresh state, computer player and flow, and Run advances the flow step by step;
 * each animation call changes the state as needed and cues the next step. ShowStandings checks the
 * finished hand, then either ends the run or cues the next deal. The profile block outlives these
 * pieces, so options and statistics pass from one game to the next.
 */
#include "Card/hearts/heartsselfplay.h"

#include <chrono>
#include <cstring>
#include <utility>

#include "kivlib/platform/platform.h"
#include "shell/card/cardset.h"
#include "shell/card/logicaldeck.h"

namespace {

// Far more flow steps than a game of Hearts needs; reaching it means the flow loops.
const int kMaxSteps = 200000;

}  // namespace

// The rules state reads its options from this block through GetGameData, so they must be in place
// before a game is built.
HeartsSelfPlay::HeartsSelfPlay(const HeartsGameData& options) {
    options.Write(m_block, sizeof m_block);
}

// Order matters: the hooks let go of the old computer player before it is replaced, and the old
// flow is destroyed before the state and computer player whose pointers it was given. Init comes
// last, with the new computer player already attached.
void HeartsSelfPlay::Build(int32_t seed) {
    StartRun(seed);
    SetAI(nullptr);
    m_pGame.reset();
    m_pState = std::make_unique<HeartsState>(this);
    m_pAI = std::make_unique<HeartsAI>();
    m_pGame = std::make_unique<HeartsGame>(m_pState.get(), m_pAI.get(), this);
    SetAI(m_pAI.get());
    m_pState->Init();
}

HeartsSelfPlayResult HeartsSelfPlay::PlayGame(int32_t seed, int saveStep, int32_t restSeed) {
    Build(seed);
    m_pGame->NewGame();
    Run(saveStep, restSeed);
    return m_result;
}

HeartsSelfPlayResult HeartsSelfPlay::ResumeGame(const std::vector<uint8_t>& saved, int32_t restSeed) {
    Build(restSeed);
    ResumeSaved(
        *m_pState, saved, restSeed, [] {}, [&] { Run(-1, restSeed); });
    // Run detaches the computer player itself; this also covers a restore that ends without
    // reaching Run.
    SetAI(nullptr);
    return m_result;
}

void HeartsSelfPlay::Run(int saveStep, int32_t restSeed) {
    const auto idle = [] { return false; };
    // Called before each step, but acts only when the step counter equals saveStep; the default of
    // -1 asks for no save. Saving before Advance means the resumed game still has this step to
    // play.
    const auto save = [&] {
        if (m_nSteps != saveStep) return;
        // The step takes the snapshot the room saves.
        m_pState->TakeSnapshot();
        SaveGame(*m_pState, HEARTS_SAVED_GAME_SIZE, restSeed);
    };
    // Every seat is a computer's: nothing moves without a cue.
    if (!m_bTimeSteps) {
        RunFlow(
            kMaxSteps,
            [&] {
                save();
                if (!m_pGame->Advance()) Fail("the flow stopped on an impossible position");
            },
            idle);
    } else {
        // The timed run is a loop of its own, so the ordinary one never reads the clock.
        RunFlow(
            kMaxSteps,
            [&] {
                save();
                TimedAdvance();
            },
            idle);
    }
    // The fallback count is read before the computer player is detached. The statistics come from
    // the profile block, where the next game finds them too.
    m_result.fallbacks = m_pAI->GetFallbackCount();
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) m_result.scores[seat] = m_pState->GetScore(seat);
    m_result.statistics.Read(m_block, sizeof m_block);
    SetAI(nullptr);
}

// The clock is stopped before the maximum is updated or a failure reported, so only Advance is
// measured.
void HeartsSelfPlay::TimedAdvance() {
    const auto start = std::chrono::steady_clock::now();
    const bool ok = m_pGame->Advance();
    const int64_t ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
            .count();
    if (ns > m_result.slowestStepNs) m_result.slowestStepNs = ns;
    if (!ok) Fail("the flow stopped on an impossible position");
}

// The requested delay is ignored: the next step is due at once.
void HeartsSelfPlay::CueRoomScript(int) {
    Cue();
}

void HeartsSelfPlay::StartDealAnimation() {
    HeartsState& state = *m_pState;
    if (std::as_const(state).Live().m_bNewGame) state.StartFirstDeal();
    LogicalDeck deck;
    deck.Build(0);
    deck.Shuffle(true);
    // The hands are empty before the deal: each card goes into its seat's next slot, and each
    // hand goes to the rules state whole.
    CardCode hands[HEARTS_NUM_PLAYERS][HEARTS_HAND_SIZE];
    for (int s = 0; s < HEARTS_NUM_PLAYERS; s++)
        std::memcpy(hands[s], std::as_const(state).Live().m_aPlayers[s].m_aHand, sizeof hands[s]);
    int held[HEARTS_NUM_PLAYERS] = {};
    // Read after StartFirstDeal has run, so the deal starts from the dealer that call leaves. One
    // card goes to each seat in turn, thirteen rounds in all.
    int seat = HeartsState::GetNextPlayer(state.GetDealer());
    for (int n = 0; n < HEARTS_NUM_PLAYERS * HEARTS_HAND_SIZE; n++) {
        const CardCode card = deck.DealCard();
        // The count is tested first, so a full hand is never indexed past its last slot. An
        // occupied slot fails the run instead of being overwritten.
        if (held[seat] < HEARTS_HAND_SIZE && hands[seat][held[seat]] == EMPTY_CARD)
            hands[seat][held[seat]++] = card;
        else
            Fail("a hand was not empty before the deal");
        seat = HeartsState::GetNextPlayer(seat);
    }
    for (int s = 0; s < HEARTS_NUM_PLAYERS; s++) state.SetHand(s, hands[s], HEARTS_HAND_SIZE);
    state.EndDeal();
    CueRoomScript(0);
}

// The chosen cards are checked and hashed seat by seat before the exchange, while they still
// belong to the passers. The first leader is asked for afterwards, so the answer rests on the
// hands as they will be played.
void HeartsSelfPlay::StartPassAnimation() {
    HeartsState& state = *m_pState;
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
        for (CardCode card : std::as_const(state).Live().m_aPlayers[seat].m_aPassCards) {
            if (!IsRealCard(card)) Fail("a seat passed fewer than three cards");
            Mix(card);
        }
    state.ExchangePassedCards();
    state.SetLeader(state.GetFirstLeader());
    CueRoomScript(0);
}

void HeartsSelfPlay::StartPlayCardAnimation(int seat, CardCode card) {
    // The seat is placed above the low 16 bits, so seat 2 adds 0x20000 and the transcript records
    // who played as well as what.
    Mix(static_cast<uint64_t>(seat) << 16 | card);
    // The commit refuses a card the rules do not accept.
    if (m_pGame->PlayCard(seat, card)) {
        m_result.cardsPlayed++;
    } else {
        m_result.illegalPlays++;
        Fail("an illegal card was played");
    }
    CueRoomScript(0);
}

void HeartsSelfPlay::StartSweepAnimation(int) {
    CueRoomScript(0);
}

// Agrees to whatever is asked, Yes to a yes/no box and OK to others, so that no game waits for an
// answer.
int HeartsSelfPlay::ShowMessageBox(const char*, const char*, unsigned style) {
    m_result.claims++;
    return style == plat::MB_YESNO ? plat::IDYES : plat::IDOK;
}

void HeartsSelfPlay::CheckHand() {
    const HeartsState& state = *m_pState;
    m_result.hands++;
    // The trick number has moved one past the last of the thirteen tricks.
    if (state.GetTrickNumber() != 14) Fail("the hand ended before the thirteenth trick");
    CardSet seen;
    for (const HeartsTrick& trick : state.Live().m_aTricks) {
        if (trick.m_nLeader < 0) {
            Fail("a trick has no leader");
            continue;
        }
        // Four distinct cards of the pack make a set of four; anything else is looked at card by card.
        CardSet cards;
        for (CardCode card : trick.m_aCards) cards.Add(card);
        if (cards.Count() != HEARTS_NUM_PLAYERS)
            for (CardCode card : trick.m_aCards)
                if (!CardSet::IsPackCard(card)) Fail("a trick does not hold four cards");
        seen = seen | cards;
    }
    // A set counts a repeated card once, so a card found in two tricks leaves at most 51.
    if (seen.Count() != 52) Fail("the hand's tricks do not hold 52 distinct cards");
    const HeartsPlayedCards& played = state.GetPlayedCards();
    int points = 0;
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) points += played.GetPointsTaken(seat, false);
    // Thirteen hearts at one point each plus thirteen for the queen of spades. The jack of
    // diamonds bonus is left out by passing false, as it would change the sum.
    if (points != 26) Fail("the hand's points do not add up to 26");
}

// The hand is checked before the next deal can replace its tricks. At the game's end no cue is
// given; setting the done flag ends the run instead.
void HeartsSelfPlay::ShowStandings(bool) {
    CheckHand();
    if (m_pState->IsGameEndReached())
        m_bDone = true;
    else
        CueRoomScript(0);
}
