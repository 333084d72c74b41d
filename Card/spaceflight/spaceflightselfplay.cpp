/*
 * Plays a whole game without a screen and gathers counts of what happened in m_result. Build makes
 * a fresh state, AI and game that use this object as their host; Run then hands RunFlow two
 * callbacks, Step to advance the flow and HumanMove to click for a human seat. The hooks answer
 * the game's requests at once and cue the next step themselves. CheckPosition follows each step
 * and each click, so a broken position shows up where it arose.
 */
#include "Card/spaceflight/spaceflightselfplay.h"

#include <cstring>

#include "kivlib/platform/platform.h"

namespace space_flight_selfplay_detail {

// Far more flow steps than a game to 5000 needs.
constexpr int kMaxSteps = 1000000;

}  // namespace space_flight_selfplay_detail

// A seat beyond the table is neither human nor AI: both tests check the range before they read
// humanSeats.
bool SpaceFlightSelfPlay::IsPlayerHuman(int seat) {
    return seat >= 0 && seat < m_options.players && m_options.humanSeats[seat];
}

bool SpaceFlightSelfPlay::IsPlayerAI(int seat) {
    return seat >= 0 && seat < m_options.players && !m_options.humanSeats[seat];
}

// The id goes in the upper 32 bits, apart from the low bits that plays and clicks use in the
// transcript.
void SpaceFlightSelfPlay::AwardReward(int, int id) {
    m_result.rewards++;
    Record(static_cast<uint64_t>(id) << 32);
}

// Yes is given only when the style equals MB_YESNO exactly; any other style gets OK.
int SpaceFlightSelfPlay::ShowMessageBox(const char*, const char*, unsigned style) {
    m_result.questions++;
    return style == plat::MB_YESNO ? plat::IDYES : plat::IDOK;
}

void SpaceFlightSelfPlay::Build(int32_t seed) {
    StartRun(seed);
    SpaceFlightGameData().Write(m_block, sizeof m_block);
    // A supplied profile replaces the defaults whole, so it must hold at least sizeof m_block
    // bytes.
    if (m_options.profile) std::memcpy(m_block, m_options.profile, sizeof m_block);
    m_nDiscardedBefore = 0;
    // The old game was given plain pointers to the state and the AI, so it goes before they are
    // replaced.
    m_pGame.reset();
    m_pState = std::make_unique<SpaceFlightState>(this);
    m_pAI = std::make_unique<SpaceFlightAI>(m_pState.get());
    m_pGame = std::make_unique<SpaceFlightGame>(m_pState.get(), m_pAI.get(), this);
    m_pState->Init(m_options.players);
    m_pGame->Init();
}

SpaceFlightSelfPlayResult SpaceFlightSelfPlay::PlayGame(int32_t seed, int saveStep, int32_t restSeed) {
    Build(seed);
    m_pGame->NewGame();
    Run(saveStep, restSeed);
    return m_result;
}

SpaceFlightSelfPlayResult SpaceFlightSelfPlay::ResumeGame(const std::vector<uint8_t>& saved,
                                                          int32_t restSeed) {
    Build(restSeed);
    // Discards leave no trace in a save, so they are worked out from what is left: 90 cards in
    // play means 16 were discarded. Before a deal no card is out, and the count stays 0.
    const auto restored = [&] {
        const int phase = m_pState->GetPhase();
        if (phase != PHASE_DEAL && phase != PHASE_RESTART)
            m_nDiscardedBefore = SPACE_FLIGHT_DECK_SIZE - m_pState->CountCardsInPlay();
    };
    return ResumeSaved(*m_pState, saved, restSeed, restored, [&] { Run(-1, restSeed); });
}

void SpaceFlightSelfPlay::Run(int saveStep, int32_t restSeed) {
    RunFlow(
        space_flight_selfplay_detail::kMaxSteps,
        [&] {
            // The save comes before the step, so the restored game starts with that same step.
            // ResumeGame passes -1 to ask for no save.
            if (m_nSteps == saveStep) SaveGame(*m_pState, SPACE_FLIGHT_RECORD_SIZE, restSeed);
            Step();
        },
        [this] { return HumanMove(); });
    // The game writes to m_block through GetGameData, so the statistics are read once the flow has
    // ended.
    m_result.statistics.Read(m_block, sizeof m_block);
}

bool SpaceFlightSelfPlay::HumanMove() {
    SpaceFlightState& state = *m_pState;
    if (state.GetPhase() != PHASE_CHOOSE || !state.IsCurrentPlayerHuman()) return false;
    // The first click selects the computer player's choice, the second plays it.
    const int slot = state.GetSelectedSlot() >= 0 ? state.GetSelectedSlot() : m_pAI->Think();
    // Bit 20 marks a click; a play uses bits 16 and 17 for its seat.
    Record(0x100000u | static_cast<uint64_t>(slot));
    m_pGame->SelectCard(slot);
    CheckPosition();
    return true;
}

void SpaceFlightSelfPlay::Step() {
    SpaceFlightState& state = *m_pState;
    const int phase = state.GetPhase();
    if (phase != PHASE_PLAY) {
        m_pGame->Advance();
        CheckPosition();
        return;
    }
    // A play: the card, its team's need of a go remedy, and what became of it.
    const CardCode card = state.GetSelectedCard();
    // These values are read before Advance, which may change the card, the seat and the flags they
    // describe.
    const int team = state.GetCurrentTeam();
    const bool goNeeded = state.IsBlocked(team, HAZARD_ENGINES_DOWN) && !state.IsBlocked(team, 1) &&
                          !state.IsBlocked(team, 2) && !state.IsBlocked(team, 3);
    const int discards = m_pGame->GetDiscardCount();
    // Both teams are summed because a Fire! call counts for the team the hazard hit, not for the
    // seat that played it.
    const int fires = state.GetFireCount(0) + state.GetFireCount(1);
    Record(card | static_cast<uint64_t>(state.GetCurrentPlayer()) << 16);
    m_result.plays++;
    m_pGame->Advance();
    const bool discarded = m_pGame->GetDiscardCount() != discards;
    if (discarded) m_result.discards++;
    if (state.GetFireCount(0) + state.GetFireCount(1) != fires) m_result.fires++;
    if (discarded && GetSuit(card) == REMEDY_CARD && GetRank(card) == HAZARD_ENGINES_DOWN && goNeeded)
        Fail("a needed go remedy was discarded");
    CheckPosition();
}

void SpaceFlightSelfPlay::CueRoomScript(int) {
    if (m_bCued) Fail("the room script was cued twice in one step");
    Cue();
}

bool SpaceFlightSelfPlay::PlayWinAnimation(int winner) {
    if (!IsPlayerHuman(winner)) Fail("the celebration is for a seat that is not human");
    Cue();
    return true;
}

void SpaceFlightSelfPlay::ShowStandings(bool gameOver) {
    SpaceFlightState& state = *m_pState;
    m_result.hands++;
    if (gameOver != state.IsGameOver()) Fail("the standings disagree with the game's end");
    if (!gameOver) {
        // Between hands this cue stands for the OK click on the standings.
        Cue();
        return;
    }
    for (int team = 0; team < SPACE_FLIGHT_NUM_TEAMS; team++)
        m_result.gameTotals[team] = state.GetGameTotal(team);
    m_bDone = true;
}

void SpaceFlightSelfPlay::StartDealAnimation() {
    // A new deal brings the full deck back, so the discards from before a restore no longer count.
    m_nDiscardedBefore = 0;
    m_pGame->DealAtOnce();
    CueRoomScript(0);
}

void SpaceFlightSelfPlay::StartDrawAnimation(int count) {
    m_pGame->DrawAtOnce(count);
    CueRoomScript(0);
}

std::string SpaceFlightSelfPlay::FailContext() const {
    if (!m_pState) return {};
    return " (hand " + std::to_string(m_pState->GetRoundNumber()) + ", turn " +
           std::to_string(m_pState->GetTurnCount()) + ", phase " + std::to_string(m_pState->GetPhase()) + ")";
}

void SpaceFlightSelfPlay::CheckPosition() {
    const SpaceFlightState& state = *m_pState;
    const int phase = state.GetPhase();
    uint8_t block[SPACE_FLIGHT_RECORD_SIZE];
    if (!state.WriteSavedGame(block, sizeof block) || !SpaceFlightRecord::Accepts(block, sizeof block))
        Fail("the position is not a record the rules accept");
    // For example, 90 cards in play, 4 discards since a restore and 12 before it make 106.
    if (phase != PHASE_DEAL && phase != PHASE_RESTART &&
        state.CountCardsInPlay() + m_pGame->GetDiscardCount() + m_nDiscardedBefore != SPACE_FLIGHT_DECK_SIZE)
        Fail("the 106 cards are not all accounted for");
    for (int team = 0; team < SPACE_FLIGHT_NUM_TEAMS; team++)
        if (state.GetLightYears(team) > SPACE_FLIGHT_TRIP) Fail("a team passed 1000 light years");
}
