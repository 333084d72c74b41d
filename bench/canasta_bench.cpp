// Canasta: a computer seat's turn plan (go-out, initial-meld and meld searches with the plan
// score) on positions from real games and on worst cases (25-card hands with most rows open), and
// a full discard rating of a 25-card hand, with the slowest of each by processor time beside the
// mean (goal: the worst case inside one 16 ms frame); and games a second of self-play.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "Card/canasta/canastaai.h"
#include "Card/canasta/canastagame.h"
#include "Card/canasta/canastaselfplay.h"
#include "Card/canasta/canastastate.h"
#include "Card/cardselfplay.h"

#include "gamesreporter.h"
#include "threadcpu.h"

namespace {

constexpr double kGoalGamesPerSecond = 2;

// Four computer seats of one skill; every move applied at once; the positions where a seat is
// about to plan its melds are kept.
class PositionHooks : public CanastaHooks {
public:
    explicit PositionHooks(int skill) {
        CanastaSettings settings;
        settings.m_nSkillLevel = skill;
        settings.Write(block, sizeof block);
    }
    uint8_t* GetGameData() override { return block; }
    bool IsPlayerHuman(int) override { return false; }
    bool IsPlayerAI(int) override { return true; }
    bool IsSpeechOn() override { return true; }
    void CueRoomScript(int) override {}
    void StartDealAnimation() override { game->FinishDeal(); }
    void StartMoveAnimation(const CanastaMove& move) override { game->FinishMove(move); }
    void ShowStandings(bool gameOver) override { over = over || gameOver; }

    uint8_t block[CANASTA_GAME_DATA_SIZE] = {};
    CanastaGame* game = nullptr;
    bool over = false;
};

std::vector<CanastaPosition> GamePositions(int skill) {
    PositionHooks hooks(skill);
    CanastaState state(&hooks);
    CanastaAI ai(state);
    CanastaGame game(&state, &ai, &hooks);
    hooks.game = &game;
    std::vector<CanastaPosition> positions;
    for (int32_t seed = 1; positions.size() < 400 && seed < 50; seed++) {
        SeedSelfPlayRandom(seed);
        state.Init();
        hooks.over = false;
        for (int step = 0; step < 200000 && !hooks.over && positions.size() < 400; step++) {
            const CanastaSeatRecord& s = state.Seat(state.GetCurrentPlayer());
            const CanastaPosition& p = state.Live();
            if (s.m_bHasDrawn && p.m_bAIPauseDone && !state.IsHandOver()) positions.push_back(p);
            game.Advance();
        }
    }
    return positions;
}

// South to plan with 25 cards, both teams melded and most rows open on both sides.
std::vector<CanastaPosition> WorstPositions() {
    std::mt19937 random(7);
    std::vector<CanastaPosition> positions;
    CanastaState state;
    for (int n = 0; n < 16; n++) {
        state.Init();
        CanastaPosition& p = state.Live();
        p.m_bUpCardSettled = 1;
        p.m_nDrawCount = 30 + n;
        p.m_nCurrentPlayer = CANASTA_SOUTH;
        p.m_abHasMelded[0] = 1;
        p.m_abHasMelded[1] = 1;
        state.Seat(CANASTA_SOUTH).m_bHasDrawn = 1;
        std::vector<CardCode> hand;
        for (int rank = FOUR; rank <= ACEHIGH; rank++) {
            // Our rows of three with two more in hand; theirs of three where ours are even.
            p.m_aMelds[0][rank][0] = MakeCard(rank, CLUBS);
            p.m_aMelds[0][rank][1] = MakeCard(rank, DIAMONDS);
            p.m_aMelds[0][rank][2] = MakeCard(rank, HEARTS);
            hand.push_back(MakeCard(rank, SPADES));
            hand.push_back(MakeCard(rank, n % 2 ? SPADES : CLUBS));
        }
        // Two black threes can never be laid, so no plan goes out and every search runs whole.
        hand.push_back(MakeCard(THREE, CLUBS));
        hand.push_back(MakeCard(THREE, SPADES));
        hand.push_back(MakeCard(n % 2 ? JOKER : TWO, CLUBS));
        std::shuffle(hand.begin(), hand.end(), random);
        for (size_t i = 0; i < hand.size(); i++) state.Seat(CANASTA_SOUTH).m_aHand[i] = hand[i];
        for (int seat = 1; seat < 4; seat++)
            for (int i = 0; i < 9; i++) state.Seat(seat).m_aHand[i] = MakeCard(FIVE + i, 1 + seat);
        for (int i = 0; i < 6 + n; i++) p.m_aDiscardPile[i] = MakeCard(FOUR + i % 10, 1 + i % 4);
        for (int i = 0; i < 20; i++) p.m_aDrawPile[i] = MakeCard(FOUR + i % 10, 1 + i % 4);
        positions.push_back(p);
    }
    return positions;
}

template <class Work>
void Measure(benchmark::State& bench, const std::vector<CanastaPosition>& positions, CanastaState& state,
             Work work) {
    size_t next = 0;
    for (auto _ : bench) {
        state.Live() = positions[next++ % positions.size()];
        work();
    }
    int64_t slowest = 0;
    for (const CanastaPosition& position : positions) {
        state.Live() = position;
        const int64_t start = ThreadCpuNs();
        work();
        slowest = std::max(slowest, ThreadCpuNs() - start);
    }
    bench.counters["slowest_ms"] = static_cast<double>(slowest) / 1e6;
}

void BM_CanastaPlanTurnInGames(benchmark::State& bench) {
    const int skill = static_cast<int>(bench.range(0));
    const std::vector<CanastaPosition> positions = GamePositions(skill);
    CanastaState state;
    CanastaAI ai(state);
    CanastaMeldPlan plan;
    Measure(bench, positions, state,
            [&] { benchmark::DoNotOptimize(ai.PlanTurn(state.GetCurrentPlayer(), plan, skill)); });
}
BENCHMARK(BM_CanastaPlanTurnInGames)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_CanastaPlanTurnWorstCase(benchmark::State& bench) {
    const int skill = static_cast<int>(bench.range(0));
    const std::vector<CanastaPosition> positions = WorstPositions();
    CanastaState state;
    CanastaAI ai(state);
    CanastaMeldPlan plan;
    Measure(bench, positions, state,
            [&] { benchmark::DoNotOptimize(ai.PlanTurn(CANASTA_SOUTH, plan, skill)); });
}
BENCHMARK(BM_CanastaPlanTurnWorstCase)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_CanastaDiscardRating(benchmark::State& bench) {
    const std::vector<CanastaPosition> positions = WorstPositions();
    CanastaState state;
    CanastaAI ai(state);
    CanastaMeldPlan plan;
    Measure(bench, positions, state, [&] {
        ai.Prepare(CANASTA_SOUTH, CANASTA_SKILL_EXPERT, plan);
        benchmark::DoNotOptimize(ai.ChooseDiscard(plan));
    });
}
BENCHMARK(BM_CanastaDiscardRating)->Unit(benchmark::kMicrosecond);

void BM_CanastaSelfPlay(benchmark::State& bench) {
    CanastaSettings options;
    options.m_nSkillLevel = static_cast<int32_t>(bench.range(0));
    int32_t seed = 1;
    int64_t games = 0;
    for (auto _ : bench) {
        const CanastaSelfPlayResult r = CanastaSelfPlay(options).PlayGame(seed++);
        if (!r.finished) bench.SkipWithError(r.error.c_str());
        games++;
    }
    bench.counters["games_per_s"] =
        benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CanastaSelfPlay)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunGamesPerSecondBenchmarks(argc, argv, kGoalGamesPerSecond);
}
