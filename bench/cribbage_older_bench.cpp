// The older Cribbage's decision costs, as the live game's: hands counted per second (target: 2
// million) and one expert discard and one pegging choice (target: under 1 ms each).
#include <benchmark/benchmark.h>

#include "Card/cribbage/older/cribbagedeck.h"
#include "Card/cribbage/older/cribgamelink.h"
#include "Card/cribbage/older/cribplayer.h"
#include "Card/cribbage/older/cribtrick.h"

namespace cribbage_older_bench {

// The table a computer seat decides at, answering nothing else.
class BenchGame : public CribGameLink {
public:
    // The members, deck included, are already built when this body runs. The link is set before
    // the trick and the seats are set up, so whatever they ask of the game reaches this object.
    BenchGame() {
        SetCribGame(this);
        trick.Reset();
        for (int seat = 0; seat < 2; seat++) players[seat].Init(seat);
    }
    // Unhooks the link, since each benchmark keeps its game on the stack and the pointer would
    // otherwise outlive it.
    ~BenchGame() override { SetCribGame(nullptr); }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    // Searches the deck by rank and suit and gives null when nothing matches. The callers use the
    // result unchecked, so they must name a card the deck holds.
    CribCard* CardOf(int rank, int suit) {
        for (int i = 0; i < deck.Size(); i++)
            if (deck.GetCard(i)->GetRank() == rank && deck.GetCard(i)->GetSuit() == suit)
                return deck.GetCard(i);
        return nullptr;
    }
    void Give(int seat, CribCard* card) {
        card->SetOwner(seat);
        players[seat].GetHand()->InsertCard(card, false);
    }
    // The card's owner decides whose play this is, so it must be set beforehand; an owner other
    // than 1 counts as seat 0. The seat becomes current before the trick takes the card.
    void Play(CribCard* card) {
        current = card->GetOwner() == 1 ? 1 : 0;
        trick.AddCard(card);
    }

    CribTrick* GetTrick() override { return &trick; }
    // A seat number other than 1 gives seat 0, which keeps the index inside the array.
    CribPlayer* GetPlayer(int seat) override { return &players[seat == 1 ? 1 : 0]; }
    CribPlayer* GetCurrentPlayer() override { return &players[current]; }
    CribPlayer* GetOtherPlayer() override { return &players[1 - current]; }
    CribHand* GetCrib() override { return nullptr; }
    CribCard* GetStarter() override { return starter; }
    kivList* GetPlayed() override { return &played; }
    int GetSkillLevel() override { return 3; }
    bool IsMugginsOn() override { return false; }
    int GetCardSortingOption() override { return 1; }
    int GetPegColourOption() override { return 0; }
    int GetTrackOption() override { return 0; }
    bool IsSevenGameMatch() override { return false; }
    bool IsHandDealt() override { return true; }
    bool IsRestoring() override { return false; }
    void SetCardPending(bool) override {}
    bool TakeLastCardPending() override { return false; }
    void SetWonGame() override {}
    void SetMatchWon() override {}
    int GetSkunkLevel() override { return 0; }
    void SetHandCounts(const CribCountParts&) override {}
    void RecordPeggingEvent(int) override {}
    // Stays at pegging even while the discard is timed.
    int GetScriptState() override { return CRIB_STATE_PEGGING; }
    void SetNextScriptState(int) override {}
    void CueScript() override {}
    kivScript* GetRoomScript() override { return nullptr; }
    void DropChildScript() override {}
    bool CanActOnCard(CribCard*) override { return false; }
    void OnCardClicked(CribCard*) override {}
    void OnCardDragStart(CribCard*) override {}
    void SendPlayCard(CribCard*) override {}
    void SendCribCards(int, int, int) override {}
    int GetTrayCount() override { return 0; }
    bool IsOverTray(int, int) override { return false; }
    void AddCardToTray(CribCard*) override {}
    void ShowCrib() override {}
    void SwitchCurrentPlayer() override {}
    void ShowHandScoreDialog(bool) override {}
    void Announce(int, int, kivScript*) override {}
    void ShowMessage(const char*, const char*) override {}
    void SetPlaqueTag(int, int) override {}
    void SetCountText(int) override {}
    bool IsPlayerHuman(int seat) override { return seat == 0; }
    bool IsDemoRunning() override { return false; }
    bool CanTalk(int) override { return true; }
    int GetPace() override { return 0; }
    bool AreAnimationsOn() override { return false; }
    void PlaySound(int, kivScript*) override {}
    // With a constant 0, choices that draw on it do not vary from run to run.
    int RandomInt(int) override { return 0; }

    // Declared ahead of the trick and the players, so it is destroyed after them: they are handed
    // pointers to its cards.
    Cribbage_Deck deck;
    CribTrick trick;
    CribPlayer players[2];
    CribCard* starter = nullptr;
    kivList played;
    int current = 0;
};

}  // namespace cribbage_older_bench

static void BM_OlderCribbageCountHands(benchmark::State& state) {
    cribbage_older_bench::BenchGame game;
    CribHand hand;
    hand.SetUp(CRIB_HAND_SOUTH);
    int i = 0;
    int64_t hands = 0;
    // Emptying and refilling the hand is timed too, so the rate covers slightly more than the
    // counting.
    for (auto _ : state) {
        // Five different cards spread over the pack.
        hand.RemoveAll();
        // The offsets 0, 11, 22, 33 and 44 stay below 52, so no card repeats even when the index
        // wraps: i = 50 takes cards 50, 9, 20, 31 and 42.
        for (int k = 0; k < 5; k++) hand.AddToEnd(game.deck.GetCard((i + 11 * k) % 52));
        benchmark::DoNotOptimize(hand.CountScore());
        i = (i + 1) % 52;
        hands++;
    }
    state.counters["hands_per_s"] =
        benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OlderCribbageCountHands);

static void BM_OlderCribbageExpertDiscard(benchmark::State& state) {
    cribbage_older_bench::BenchGame game;
    CribPlayer& player = game.players[1];
    int i = 0;
    for (auto _ : state) {
        player.GetHand()->RemoveAll();
        // Six different cards by the same method: i = 20 takes 20, 27, 34, 41, 48 and 3.
        for (int k = 0; k < 6; k++) player.GetHand()->AddToEnd(game.deck.GetCard((i + 7 * k) % 52));
        // The dealer changes with each pass. As 52 is even, a given hand always meets the same
        // role: i = 0 never deals, i = 1 always does.
        player.m_bDealer = (i & 1) != 0;
        player.ChooseDiscards(player.GetHand());
        // The choice is left in these two fields; reading both keeps the compiler from dropping
        // the work.
        benchmark::DoNotOptimize(player.cribPassCard1 + player.cribPassCard2);
        i = (i + 1) % 52;
    }
}
BENCHMARK(BM_OlderCribbageExpertDiscard)->Unit(benchmark::kMicrosecond);

static void BM_OlderCribbagePeggingChoice(benchmark::State& state) {
    // The live benchmark's position: the opponent able to answer, the look-ahead's full work.
    cribbage_older_bench::BenchGame game;
    CribPlayer& player = game.players[1];
    for (CribCard* card : {game.CardOf(5, 3), game.CardOf(5, 1), game.CardOf(6, 0), game.CardOf(10, 2)})
        game.Give(1, card);
    // The led card goes straight to the trick and never enters seat 0's hand, so its owner is set
    // here instead of by Give.
    CribCard* led = game.CardOf(4, 1);
    led->SetOwner(0);
    game.Play(led);
    game.starter = game.CardOf(9, 3);
    // Play left seat 0 current; the turn must pass to seat 1, whose choice is timed.
    game.current = 1;
    // Nothing is laid out again between passes, so the figure describes this position only as long
    // as the choice leaves hand and trick unchanged.
    for (auto _ : state)
        benchmark::DoNotOptimize(player.ChoosePegCard(player.GetHand(), game.trick.GetCount()));
}
BENCHMARK(BM_OlderCribbagePeggingChoice)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
