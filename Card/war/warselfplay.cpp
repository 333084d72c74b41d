/*
 * Plays whole games of War without a room, to test the rules and the turn flow. The class answers
 * the flow's hooks itself: animations and spoken lines end at once with a cue, and profiles are
 * blocks in memory. Build creates the state, the AI and the game, then Run advances the flow step
 * by step until the game-over hook marks the run as done. The position is checked after each step
 * and each human move, and the plays, wars, rewards and saves are tallied in the result.
 */
#include "Card/war/warselfplay.h"

#include <cstring>

namespace war_selfplay_detail {

// Far more flow steps than a game needs, even one played until a position repeats.
constexpr int kMaxSteps = 2000000;

}  // namespace war_selfplay_detail

WarSelfPlay::WarSelfPlay(const WarSelfPlayOptions& options) : m_options(options) {}

bool WarSelfPlay::IsPlayerHuman(int seat) {
    return (seat == WAR_SOUTH && m_options.humanSouth) || (seat == WAR_NORTH && m_options.humanNorth);
}

// Each seat has a block of its own, which Run reads back as statistics at the end.
uint8_t* WarSelfPlay::GetSeatGameData(int seat) {
    return seat == WAR_SOUTH || seat == WAR_NORTH ? m_blocks[seat] : nullptr;
}

void WarSelfPlay::SaveSeatPlayer(int seat) {
    if (seat == WAR_SOUTH || seat == WAR_NORTH) m_result.saves[seat]++;
}

void WarSelfPlay::AwardReward(int, int id) {
    m_result.rewards++;
    // The reward id sits in the upper 32 bits, apart from the card and seat that a play records in
    // the lower ones.
    Record(static_cast<uint64_t>(id) << 32);
}

void WarSelfPlay::Build(int32_t seed) {
    StartRun(seed);
    for (auto& block : m_blocks) {
        WarGameData data;
        data.m_nWarsToWin = m_options.warsToWin;
        data.Write(block, WAR_GAME_DATA_SIZE);
        // A supplied profile replaces the whole block, including the wars to win just written from
        // the options. Both seats start from the same profile.
        if (m_options.profile) std::memcpy(block, m_options.profile, WAR_GAME_DATA_SIZE);
    }
    // The old game holds plain pointers to the state and the AI, so it must go before they are
    // replaced.
    m_pGame.reset();
    m_pState = std::make_unique<WarState>(this);
    m_pAI = std::make_unique<WarAI>(m_pState.get());
    m_pGame = std::make_unique<WarGame>(m_pState.get(), m_pAI.get(), this);
    m_pState->Init();
    m_pGame->InitTutorialPanel();
}

WarSelfPlayResult WarSelfPlay::PlayGame(int32_t seed, int saveStep, int32_t restSeed) {
    Build(seed);
    m_pGame->NewGame();
    CheckPosition();
    Run(saveStep, restSeed);
    return m_result;
}

// Build makes a fresh set of objects, and the saved bytes are then loaded into its state. Run gets
// -1 as the save step because a resumed game is not saved again.
WarSelfPlayResult WarSelfPlay::ResumeGame(const std::vector<uint8_t>& saved, int32_t restSeed) {
    Build(restSeed);
    return ResumeSaved(
        *m_pState, saved, restSeed, [&] { CheckPosition(); }, [&] { Run(-1, restSeed); });
}

void WarSelfPlay::Run(int saveStep, int32_t restSeed) {
    const auto advance = [&] {
        // The save is taken before Advance, so a resumed game starts by carrying out this same
        // step.
        if (m_nSteps == saveStep) {
            // The step takes the snapshot the room saves.
            m_pState->TakeSnapshot();
            SaveGame(*m_pState, WAR_RECORD_SIZE, restSeed);
        }
        m_pGame->Advance();
        CheckPosition();
    };
    // The second callback plays for a human seat. It returns false when the game is over or a
    // computer is to move, as there is then no human card to play.
    RunFlow(war_selfplay_detail::kMaxSteps, advance, [&] {
        if (m_pState->IsGameOver() || !IsPlayerHuman(m_pState->GetCurrentPlayer())) return false;
        m_pGame->PlayHumanCard();
        CheckPosition();
        return true;
    });
    for (int seat = 0; seat < WAR_NUM_PLAYERS; seat++)
        m_result.statistics[seat].Read(m_blocks[seat], WAR_GAME_DATA_SIZE);
}

// Two cues in one step would mean that two parts of the flow both expect to continue it, so this
// counts as a failure.
void WarSelfPlay::CueRoomScript(int) {
    if (m_bCued) Fail("the room script was cued twice in one step");
    Cue();
}

bool WarSelfPlay::SayLine(const LineRequest&, kivScript*, int) {
    // The line ends at once and cues the room script.
    Cue();
    return true;
}

// Checks the celebrated seat against the state's winner before cueing.
bool WarSelfPlay::PlayWinAnimation(int winner) {
    if (winner != m_pState->GetWinner()) Fail("the celebration is for a seat that did not win");
    Cue();
    return true;
}

void WarSelfPlay::StartPlayCardAnimation(const WarPlay& play) {
    m_result.plays++;
    // The card takes the low bits and the seat starts at bit 16: card 5 from seat 1 is recorded as
    // 65541.
    Record(play.card | static_cast<uint64_t>(play.seat) << 16);
    if (play.winner >= 0) m_result.battles++;
    // A tie that did not end the game declared a war.
    const bool answered = m_pState->GetCardCount(WAR_SOUTH, WAR_PILE_BATTLE) ==
                          m_pState->GetCardCount(WAR_NORTH, WAR_PILE_BATTLE);
    // A negative winner alone may just mean that the other seat has yet to play. With one battle
    // card against none the play is unanswered; one against one with no winner is a tie.
    if (play.winner < 0 && answered && !m_pState->IsGameOver()) m_result.wars++;
    // The animation's end: the battle rewards after a war, then the flow's next step.
    if (AreRewardsEnabled() && m_pState->Live().m_nTies != 0 && play.winner >= 0)
        m_pGame->CheckRewardTriggers(WAR_REWARDS_BATTLE, play.winner);
    // The cue comes after the reward check, so rewards are recorded before the flow moves on.
    CueRoomScript(0);
}

// Copies the outcome into the result and sets the flag that ends the run.
void WarSelfPlay::ShowGameOver() {
    m_result.result = m_pState->GetResult();
    for (int seat = 0; seat < WAR_NUM_PLAYERS; seat++) m_result.warsWon[seat] = m_pState->GetWarsWon(seat);
    if (m_result.result == WAR_RESULT_NONE) Fail("the game-over message for a game in progress");
    m_bDone = true;
}

// Empty until Build has made a state, so an early failure can still be reported.
std::string WarSelfPlay::FailContext() const {
    return m_pState ? " (turn " + std::to_string(m_pState->GetTurn()) + ")" : std::string();
}

// Writes the live state into a fresh record and checks that, so both the deal and its saved form
// are tested.
void WarSelfPlay::CheckPosition() {
    const WarState& state = *m_pState;
    WarWrittenRecord record;
    if (!state.Live().Write(record.bytes.data(), record.bytes.size()) || !m_recordCheck.Check(record))
        Fail("the position is not a whole, packed deck of 52 cards");
    // A target of 0 sets no number of wars to reach, so the second check is skipped.
    const int target = state.GetWarsToWin();
    if (!state.IsGameOver() && target != 0)
        for (int seat = 0; seat < WAR_NUM_PLAYERS; seat++)
            if (state.GetWarsWon(seat) >= target) Fail("a seat reached its wars without the game ending");
}
