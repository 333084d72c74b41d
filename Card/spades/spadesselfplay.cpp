/*
 * Plays a Spades game with no display, from a seed or from saved bytes. Build makes a fresh rules
 * state, both deciders and the turn flow; Run then advances the flow step by step until
 * ShowStandings reports the end of the game. The flow calls back through the hooks, and each
 * animation or line is finished and cued at once, so no step waits on a screen. On the way the
 * hooks count events and hash them into the transcript, and the checks report broken rules through
 * Fail. The profile block carries the options into the state and the statistics back out.
 */
#include "Card/spades/spadesselfplay.h"

#include <ctime>

#include "kivlib/platform/platform.h"

namespace spades_selfplay {

// Far more flow steps than a game of Spades needs; reaching it means the flow loops.
const int kMaxSteps = 400000;

}  // namespace spades_selfplay

// The options go into the profile block that GetGameData hands to the state, so the rules read
// them as they would a player's profile. Build does not write the block again: a second game on
// the same object starts with the block as the first one left it.
SpadesSelfPlay::SpadesSelfPlay(const SpadesGameData& options, const SpadesSelfPlaySetup& setup)
    : m_setup(setup) {
    options.Write(m_block, sizeof m_block);
}

// Looked up at each question because Build replaces both deciders for every game, while this
// object lives as long as the self-play.
SpadesPlayer& SpadesSelfPlay::Decider::Player() {
    if (m_play.m_setup.standIn) return *m_play.m_pPlayer;
    return *m_play.m_pAI;
}

// A seat's own skill wins when it is above 0. With seatSkill {0, 3, 0, 0} and a flow skill of 1,
// seat 1 decides at 3 and the others at 1.
int SpadesSelfPlay::Decider::Skill(int seat, int skill) const {
    const int own = seat >= 0 && seat < SPADES_NUM_PLAYERS ? m_play.m_setup.seatSkill[seat] : 0;
    return own > 0 ? own : skill;
}

// Keeps the longest decision of the game, not a sum. The return type is deduced, so this body has
// to stand before the methods that call it.
template <class Decide>
auto SpadesSelfPlay::Decider::Timed(Decide decide) {
    if (!m_play.m_setup.timeDecisions) return decide();
    // Processor time: the decision's own cost, whatever else the machine runs.
    const std::clock_t start = std::clock();
    const auto answer = decide();
    // Clock ticks become nanoseconds by a whole factor: with CLOCKS_PER_SEC at 1000000 the factor
    // is 1000, and 250 ticks give 250000 ns.
    const int64_t ns = static_cast<int64_t>(std::clock() - start) * (1000000000 / CLOCKS_PER_SEC);
    if (ns > m_play.m_result.slowestDecisionNs) m_play.m_result.slowestDecisionNs = ns;
    return answer;
}

int SpadesSelfPlay::Decider::ChooseBid(int seat, int skill) {
    return Timed([&] { return Player().ChooseBid(seat, Skill(seat, skill)); });
}

CardCode SpadesSelfPlay::Decider::ChooseCard(int seat, int skill) {
    return Timed([&] { return Player().ChooseCard(seat, Skill(seat, skill)); });
}

bool SpadesSelfPlay::Decider::ChooseLine(int event, LineRequest& line, int seat, bool firstDown,
                                         bool secondDown) {
    return Player().ChooseLine(event, line, seat, firstDown, secondDown);
}

void SpadesSelfPlay::Build(int32_t seed) {
    StartRun(seed);
    m_pState = std::make_unique<SpadesState>(this);
    m_pPlayer = std::make_unique<SpadesRandomPlayer>(*m_pState, seed);
    m_pAI = std::make_unique<SpadesAI>(*m_pState);
    m_pAI->Init();
    // Forgets a bid prompt left by an earlier game, which HumanMove would otherwise answer at
    // once.
    m_nBidShown = -1;
    m_pGame = std::make_unique<SpadesGame>(m_pState.get(), &m_decider, this);
    m_pState->Init();
}

SpadesSelfPlayResult SpadesSelfPlay::PlayGame(int32_t seed, int saveStep, int32_t restSeed) {
    Build(seed);
    m_pGame->NewGame();
    Run(saveStep, restSeed);
    return m_result;
}

SpadesSelfPlayResult SpadesSelfPlay::ResumeGame(const std::vector<uint8_t>& saved, uint64_t stream,
                                                int32_t restSeed) {
    Build(restSeed);
    // As the room restores: the saved game passes its check first.
    if (!SpadesSavedGame::Accepts(saved.data(), saved.size())) {
        Fail("the saved game was refused");
        return m_result;
    }
    const auto restored = [&] {
        m_pPlayer->SetStream(stream);
        m_pAI->Restore();
    };
    return ResumeSaved(*m_pState, saved, restSeed, restored, [&] { Run(-1, restSeed); });
}

// Drives the flow to its end, then gathers the totals from the state, the computer player and the
// profile block.
void SpadesSelfPlay::Run(int saveStep, int32_t restSeed) {
    const auto advance = [&] {
        if (m_nSteps == saveStep) {
            m_result.savedStream = m_pPlayer->GetStream();
            SaveGame(*m_pState, SPADES_SAVED_GAME_SIZE, restSeed);
        }
        m_pGame->Advance();
        CheckPack();
    };
    // Without a cue only the stand-in human moves.
    RunFlow(spades_selfplay::kMaxSteps, advance, [this] {
        const bool moved = HumanMove();
        if (moved) CheckPack();
        return moved;
    });
    m_result.steps = m_nSteps;
    m_result.fallbacks = m_pAI->GetFallbackCount();
    m_result.asserts = m_pAI->GetAssertCount();
    if (m_result.fallbacks > 0) Fail("the computer player fell back on the first legal card");
    for (int team = 0; team < SPADES_NUM_TEAMS; team++)
        m_result.scores[team] = m_pState->Live().m_anScore[team];
    m_result.statistics.Read(m_block, sizeof m_block);
}

// Answers at most one question per call and returns false when South has nothing to do. A shown
// bid prompt goes first; otherwise South plays only when bidding is over, the trick is open and
// both the table order and m_nSeatToAct name South.
bool SpadesSelfPlay::HumanMove() {
    if (!m_setup.humanSouth) return false;
    if (m_nBidShown == SPADES_SOUTH) {
        // Cleared before the bid is made, so one prompt gives one bid.
        m_nBidShown = -1;
        m_pGame->MakeBid(SPADES_SOUTH, m_pPlayer->ChooseBid(SPADES_SOUTH, 3), false);
        m_pGame->SayRemark(SPADES_SOUTH, SPADES_EVENT_BID);
        return true;
    }
    if (!m_pState->IsBiddingOver() || m_pState->IsTrickComplete() ||
        m_pState->GetNextPlayer() != SPADES_SOUTH || m_pState->Live().m_nSeatToAct != SPADES_SOUTH)
        return false;
    m_pGame->PlayCard(SPADES_SOUTH, m_pPlayer->ChooseCard(SPADES_SOUTH, 3));
    return true;
}

void SpadesSelfPlay::CueRoomScript(int) {
    Cue();
}

void SpadesSelfPlay::StartDealAnimation() {
    // The deal is finished first, as the record below hashes a dealt card.
    m_pGame->FinishDeal();
    // The shift binds tighter than the xor: dealer 2 gives 0x200000, and with 0xDEA1 that makes
    // 0x20DEA1 before the card is mixed in.
    Record(0xDEA1u ^ static_cast<uint64_t>(m_pState->GetDealer()) << 20 ^ m_pState->GetPlayerCard(0, 0));
    Cue();
}

void SpadesSelfPlay::StartPlayCardAnimation(int seat, CardCode card) {
    int reason = 0;
    // Checked before FinishPlayCard, which moves the position on.
    if (!m_pState->IsLegalPlay(seat, card, &reason, true)) Fail("an illegal card was played");
    Record(static_cast<uint64_t>(seat) << 16 | card);
    m_result.cardsPlayed++;
    m_pGame->FinishPlayCard(seat, card);
    Cue();
}

void SpadesSelfPlay::StartSweepAnimation(int) {
    Cue();
}

bool SpadesSelfPlay::SayLine(const LineRequest& request, kivScript*, int) {
    const int seat = request.m_nSpeaker;
    const int situation = request.m_nSituation;
    const bool bidLine = (situation >= 1108 && situation <= 1116) || situation == 1123 || situation == 1057 ||
                         situation == 1127 || situation == 1124 || situation == 4132 || situation == 4133;
    // A bid line counts as a bid only if its speaker is a seat with a bid set; failing that it
    // adds to the announcements alone.
    if (!bidLine) {
        m_result.remarks++;
        Record(0x5A1D0000u | static_cast<uint64_t>(situation) << 4 | static_cast<uint64_t>(seat & 0xF));
    } else if (seat >= 0 && seat < SPADES_NUM_PLAYERS && m_pState->GetBid(seat) >= 0) {
        m_result.bids++;
        Record(0xB1D00u | static_cast<uint64_t>(seat) << 8 |
               static_cast<uint64_t>(m_pState->GetBid(seat)) << 1 | (m_pState->IsDoubleNil(seat) ? 1 : 0));
    }
    m_result.announcements++;
    Cue();
    return true;
}

int SpadesSelfPlay::ShowMessageBox(const char*, const char*, unsigned style) {
    m_result.claims++;
    Record(0xC1A1u);
    return style == plat::MB_YESNO ? plat::IDYES : plat::IDOK;
}

bool SpadesSelfPlay::PlayWinAnimation(int) {
    m_result.winAnimations++;
    Cue();
    return true;
}

void SpadesSelfPlay::ShowStandings(bool gameOver) {
    m_result.hands++;
    CheckStandings();
    // The last standings end the run instead of cueing another step.
    if (gameOver)
        m_bDone = true;
    else
        Cue();
}

// The first value is the score carried into the hand and the last is the total; lines between them
// may be blank. Values 120, 64, blank, 2, blank and 186 pass when the team's score is 186.
void SpadesSelfPlay::CheckStandings() {
    const SpadesStateBlock& live = m_pState->Live();
    for (int team = 0; team < SPADES_NUM_TEAMS; team++) {
        const int32_t* values = live.m_aanValues[team];
        int sum = values[0];
        for (int i = 1; i < SPADES_STANDINGS_LINES - 1; i++)
            if (values[i] != SPADES_NO_VALUE) sum += values[i];
        if (sum != values[SPADES_STANDINGS_LINES - 1] || sum != live.m_anScore[team])
            Fail("a score is not the sum of its standings values");
        if (live.m_anBags[team] < 0 || live.m_anBags[team] > 9) Fail("a team carries ten bags or more");
    }
}

// Every position of the flow is one a saved game may hold: it passes the check the room's
// restore runs (SpadesState::IsSavedPosition).
void SpadesSelfPlay::CheckPack() {
    // Only the first failure matters; once there is one, later positions are not checked.
    if (!m_result.error.empty()) return;
    if (!SpadesState::IsSavedPosition(m_pState->Live(), m_pState->HandStart()))
        Fail(SpadesStateBlock::HoldsWholePack(m_pState->Live()) ? "a position a saved game refuses"
                                                                : "the pack is not whole");
}
