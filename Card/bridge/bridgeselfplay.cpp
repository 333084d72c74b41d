#include "Card/bridge/bridgeselfplay.h"

#include <bitset>
#include <chrono>
#include <cstring>
#include <vector>

#include "Card/bridge/ai/bridgeaitrialcache.h"
#include "kivlib/platform/platform.h"
#include "shell/card/logicaldeck.h"

namespace {

int64_t NanosecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
        .count();
}

// What a made or defeated contract is worth to each side, leaving out honours and the game and
// rubber bonuses: trick points, overtricks, the insult, the slam bonus, the undertricks.
void ContractScore(int level, int denomination, int doubles, bool vulnerable, int made, int out[2]) {
    // out[0] is for the declarer's side and out[1] for the defenders; at most one of them ends up
    // above zero.
    out[0] = out[1] = 0;
    const int needed = level + 6;
    // `doubles` is 0, 1 for doubled or 2 for redoubled, giving trick points times 1, 2 or 4.
    const int multiplier = doubles == 0 ? 1 : doubles == 1 ? 2 : 4;
    if (made < needed) {
        const int down = needed - made;
        int penalty = 0;
        for (int i = 1; i <= down; i++) {
            if (doubles == 0) {
                penalty += vulnerable ? 100 : 50;
            } else {
                // Doubled rates per undertrick, doubled once more by a redouble. Down three and
                // not vulnerable costs 100 + 200 + 200 = 500 doubled and 1000 redoubled.
                const int each = vulnerable ? (i == 1 ? 200 : 300) : (i == 1 ? 100 : i <= 3 ? 200 : 300);
                penalty += each * doubles;
            }
        }
        out[1] = penalty;
        return;
    }
    const bool minor = denomination <= BRIDGE_DENOMINATION_DIAMONDS;
    const int perTrick = minor ? 20 : 30;
    // The extra 10 is for the first trick at no trump, so 3NT gives 30 * 3 + 10 = 100. It stands
    // inside the brackets because doubling multiplies it too.
    out[0] = multiplier * (perTrick * level + (denomination == BRIDGE_DENOMINATION_NOTRUMP ? 10 : 0));
    const int over = made - needed;
    // Overtricks have a flat rate once doubled, whatever the suit. Four spades doubled and
    // vulnerable with 11 tricks gives 240 here, plus 200 for the overtrick and 50 for the insult,
    // 490 in all.
    out[0] += over * (doubles == 0 ? perTrick : (vulnerable ? 200 : 100) * doubles);
    out[0] += 50 * doubles;
    if (level == 6) out[0] += vulnerable ? 750 : 500;
    if (level == 7) out[0] += vulnerable ? 1500 : 1000;
}

}  // namespace

// The computer player with the run's checks around it: passing seats, timing, legality and the
// honesty probe.
class BridgeSelfPlay::AI : public BridgeAI {
public:
    // The base class is given a raw pointer to the current state, so this object must be replaced
    // whenever the state is; Attach does that.
    explicit AI(BridgeSelfPlay& owner) : BridgeAI(owner.m_pState.get(), &owner), m_owner(owner) {}

    int ChooseCall(int seat, int strength, int opponentStrength) override {
        BridgeState& state = *m_owner.m_pState;
        int call = BRIDGE_CALL_PASS;
        // One bit per seat: a mask of 5 makes seats 0 and 2 pass. A forced pass skips the probe
        // and the timing but is still checked, counted and recorded below.
        if (!(m_owner.m_options.passingSeats >> seat & 1)) {
            // The probe runs before the clock starts, so its extra decisions do not count as
            // thinking time. The call is qualified with BridgeAI:: because a virtual call would
            // come back into this override and probe again.
            Probe(seat,
                  [&](BridgeAI& ai) { return ai.BridgeAI::ChooseCall(seat, strength, opponentStrength); });
            const auto start = std::chrono::steady_clock::now();
            call = BridgeAI::ChooseCall(seat, strength, opponentStrength);
            Time(start, m_owner.m_result.callNs);
        }
        if (!state.ValidCall(seat, call)) m_owner.Fail("an illegal call");
        m_owner.m_result.calls++;
        // Seat and call are packed into one number: seat 2 with call value 5 is recorded as
        // 0x10205.
        m_owner.Record(0x10000u | static_cast<uint64_t>(seat) << 8 | static_cast<uint64_t>(call));
        return call;
    }

    // Legality is not tested here; StartPlayCardAnimation does it when the flow plays the card.
    CardCode ChooseCard(int seat, int strength, int opponentStrength) override {
        Probe(seat,
              [&](BridgeAI& ai) { return int{ai.BridgeAI::ChooseCard(seat, strength, opponentStrength)}; });
        const auto start = std::chrono::steady_clock::now();
        const CardCode card = BridgeAI::ChooseCard(seat, strength, opponentStrength);
        Time(start, m_owner.m_result.cardNs);
        return card;
    }

private:
    void Time(std::chrono::steady_clock::time_point start, int64_t& total) {
        const int64_t ns = NanosecondsSince(start);
        total += ns;
        // The slowest decision is kept across calls and cards together.
        if (ns > m_owner.m_result.slowestDecisionNs) m_owner.m_result.slowestDecisionNs = ns;
    }

    // Now and then: the same decision on a copy of the game whose unseen cards are split
    // otherwise (a card of one suit changes places between two hands the seat cannot see) must
    // come out the same from the same seed and empty trial caches.
    template <class Decide>
    void Probe(int seat, Decide decide) {
        std::uniform_real_distribution<double> chance(0.0, 1.0);
        if (m_owner.m_options.honestyChance <= 0 || chance(m_owner.m_rng) >= m_owner.m_options.honestyChance)
            return;
        BridgeState& state = *m_owner.m_pState;
        const BridgeSeatView view(state, seat, state.IsFourDealScoring());
        std::vector<int> hidden;
        // Three seats are hidden during the auction, when no other hand is visible, and two once
        // the opening lead is made.
        for (int s = 0; s < BRIDGE_NUM_PLAYERS; s++)
            if (s != seat && s != view.GetVisibleSeat()) hidden.push_back(s);
        // The swap is made on a copy, so the real game keeps its cards.
        BridgeState other(state);
        if (!SwapUnseenCard(other, hidden)) return;
        const int32_t seed = static_cast<int32_t>(m_owner.m_rng() & 0x7fffffff);
        // Both decisions must start from the same seed and empty caches. Trials left by the first
        // could otherwise steer the second, and a difference would prove nothing about the cards.
        ForgetTrialCaches();
        SeedSelfPlayRandom(seed);
        BridgeAI otherAI(&other, &m_owner);
        const int resplit = decide(otherAI);
        ForgetTrialCaches();
        SeedSelfPlayRandom(seed);
        const int real = decide(*this);
        // Emptied again so that the real decision after the probe does not start from the probe's
        // trials.
        ForgetTrialCaches();
        m_owner.m_result.honestyChecks++;
        if (resplit != real) m_owner.Fail("a re-split of the unseen cards changed a decision");
    }

    bool SwapUnseenCard(BridgeState& other, const std::vector<int>& hidden) {
        for (size_t a = 0; a < hidden.size(); a++) {
            for (size_t b = a + 1; b < hidden.size(); b++) {
                CardCode* first = other.Live().players[hidden[a]].hand;
                CardCode* second = other.Live().players[hidden[b]].hand;
                for (int i = 0; i < BRIDGE_NUM_TRICKS; i++) {
                    for (int j = 0; j < BRIDGE_NUM_TRICKS; j++) {
                        if (first[i] == EMPTY_CARD || second[j] == EMPTY_CARD) continue;
                        // Swapping within a suit leaves each hand's suit lengths as they were, so
                        // a void already shown in the play still holds.
                        if (GetSuit(first[i]) != GetSuit(second[j])) continue;
                        std::swap(first[i], second[j]);
                        return true;
                    }
                }
            }
        }
        // No two hidden hands hold a card of the same suit, as can happen late in the play; the
        // probe is then dropped without being counted.
        return false;
    }

    BridgeSelfPlay& m_owner;
};

BridgeSelfPlay::BridgeSelfPlay(const BridgeSelfPlayOptions& options) : m_options(options) {
    // The options go into the profile block that GetGameData hands to the state. It is filled here
    // and not in Play, so another run on the same object starts from the block as the last one
    // left it.
    options.options.Write(m_block, sizeof m_block);
}

// Defined here, where AI is a complete type, because the unique_ptr to it needs that to delete it.
BridgeSelfPlay::~BridgeSelfPlay() = default;

void BridgeSelfPlay::Attach() {
    // The old flow goes first, as it was given a raw pointer to the computer player that the next
    // line destroys.
    m_pGame.reset();
    m_pAI = std::make_unique<AI>(*this);
    m_pGame = std::make_unique<BridgeGame>(m_pState.get(), m_pAI.get(), this);
}

BridgeSelfPlayResult BridgeSelfPlay::Play(int32_t seed, int saveStep) {
    StartRun(seed);
    m_rng.seed(static_cast<uint32_t>(seed));
    m_aTotals[0] = m_aTotals[1] = 0;
    m_pState = std::make_unique<BridgeState>(this);
    Attach();
    PrepareTrialCaches();
    // Trials left from an earlier run would make the result depend on more than the seed.
    ForgetTrialCaches();
    m_pState->Init();
    m_pGame->NewGame();
    const auto advance = [&] {
        // The save is taken before the named step runs, so the restored game carries out that step
        // itself.
        if (m_nSteps == saveStep) {
            m_result.saved.assign(BRIDGE_SAVED_GAME_SIZE, 0);
            if (!m_pState->WriteSavedGame(m_result.saved.data(), m_result.saved.size()))
                Fail("the game could not be saved");
            Restore(m_result.saved);
        }
        m_pGame->Advance();
        CheckCards();
        std::uniform_real_distribution<double> chance(0.0, 1.0);
        if (m_options.saveChance > 0 && chance(m_rng) < m_options.saveChance) SaveAndRestore();
    };
    const auto idle = [&] {
        if (!HumanMove()) return false;
        CheckCards();
        return true;
    };
    // The bound grows with the deals asked for, 2000 + 600 * 48 = 30800 for the default 8, and
    // leaves room for the deals that finish the last rubber.
    RunFlow(2000 + 600 * (m_options.deals + 40), advance, idle);
    m_result.statistics.Read(m_block, sizeof m_block);
    m_result.final.assign(BRIDGE_SAVED_GAME_SIZE, 0);
    m_pState->WriteSavedGame(m_result.final.data(), m_result.final.size());
    FreeTrialCaches();
    return m_result;
}

std::string BridgeSelfPlay::FailContext() const {
    if (!m_pState) return {};
    // Scored deals are counted, so while the third is being played the count is 2 and the text
    // says 3.
    return " (deal " + std::to_string(m_result.deals + 1) + ", trick " +
           std::to_string(m_pState->GetTrickNumber()) + ")";
}

void BridgeSelfPlay::CueRoomScript(int) {
    Cue();
}

void BridgeSelfPlay::StartDealAnimation() {
    LogicalDeck deck;
    deck.Build(0);
    deck.Shuffle(true);
    m_pGame->DealCards(deck);
    // Lets ShowStandings score the new hand once.
    m_bScored = false;
    Cue();
}

void BridgeSelfPlay::StartPlayCardAnimation(int seat, CardCode card) {
    bool mustFollow = false;
    // Judged before RecordPlay changes the state. An illegal card is neither recorded nor followed
    // by a cue.
    if (!m_pState->IsLegalPlay(seat, card, &mustFollow)) {
        Fail("an illegal card");
        return;
    }
    m_result.cards++;
    Record(static_cast<uint64_t>(seat) << 16 | card);
    // The animation's pause after the opening lead ends by exposing the dummy.
    if (m_pGame->RecordPlay(seat, card)) m_pGame->ExposeDummy();
    Cue();
}

void BridgeSelfPlay::StartSweepAnimation(int) {
    Cue();
}

int BridgeSelfPlay::ShowMessageBox(const char*, const char*, unsigned style) {
    // Yes/no questions are answered by a coin toss and counted only when accepted; any other box
    // gets OK and is counted as a claim.
    if (style == plat::MB_YESNO) {
        const bool yes = (m_rng() & 1) != 0;
        if (yes) m_result.claims++;
        return yes ? plat::IDYES : plat::IDNO;
    }
    m_result.claims++;
    return plat::IDOK;
}

bool BridgeSelfPlay::HumanMove() {
    BridgeState& state = *m_pState;
    if (!state.IsHandOver() && !state.IsAuctionOver() && state.GetTrickNumber() > 0) {
        const int caller = state.GetCurrentCaller();
        // The next call waits while the remark on the last one is pending.
        if (caller < 0 || !state.IsPlayedByHuman(caller) || state.Live().callRemarkPending) return false;
        std::vector<int> legal;
        for (int call = BRIDGE_CALL_PASS; call <= BRIDGE_CALL_7NT; call++)
            if (state.ValidCall(caller, call)) legal.push_back(call);
        // Mostly passes, so that auctions end.
        const int call = m_rng() % 3 != 0 ? BRIDGE_CALL_PASS : legal[m_rng() % legal.size()];
        m_result.calls++;
        Record(0x10000u | static_cast<uint64_t>(caller) << 8 | static_cast<uint64_t>(call));
        m_pGame->MakeCall(caller, call, false);
        m_pGame->SayCallRemark(caller, BRIDGE_REMARK_ANNOUNCE);
        return true;
    }
    if (!state.IsAuctionOver() || state.IsHandOver() || state.IsTrickComplete()) return false;
    const int seat = state.GetNextToPlay();
    if (seat < 0 || !state.IsPlayedByHuman(seat)) return false;
    std::vector<CardCode> legal;
    for (CardCode card : state.Live().players[seat].hand) {
        bool mustFollow = false;
        if (card != EMPTY_CARD && state.IsLegalPlay(seat, card, &mustFollow)) legal.push_back(card);
    }
    // Returning false tells the caller that no move was made.
    if (legal.empty()) return false;
    m_pGame->PlayCard(seat, legal[m_rng() % legal.size()]);
    return true;
}

void BridgeSelfPlay::CheckCards() {
    const BridgeHandState& s = m_pState->Live();
    // Trick number 0 means no hand is under way, so there is nothing to count.
    if (s.trickNumber == 0) return;
    std::bitset<52> seen;
    int count = 0;
    const auto add = [&](CardCode card) {
        if (card == EMPTY_CARD) return;
        // Maps suits 1 to 4 and ranks 2 to 14 onto 0 to 51: suit 2 with rank 14 gives 13 + 12 =
        // 25. The range is tested before the bitset is read, since its test throws on a bad index.
        const int i = (GetSuit(card) - 1) * 13 + GetRank(card) - 2;
        if (i < 0 || i >= 52 || seen.test(i)) {
            Fail("a card twice or a card that is none");
            return;
        }
        seen.set(i);
        count++;
    };
    // Just the finished tricks; the current one is still in the players' cardPlayed. In trick 5
    // with two cards down, the sum is 16 from tricks, 2 on the table and 34 in hands.
    for (int t = 0; t < s.trickNumber - 1 && t < BRIDGE_NUM_TRICKS; t++)
        for (CardCode card : s.tricks[t].cards) add(card);
    // A claim writes the remaining tricks and leaves the hands as they were.
    if (s.trickNumber > BRIDGE_NUM_TRICKS) {
        if (count != 52) Fail("the finished hand's tricks do not hold 52 cards");
        return;
    }
    for (const BridgePlayerCards& player : s.players) {
        add(player.cardPlayed);
        for (CardCode card : player.hand) add(card);
    }
    // The deal fills the hands inside the deal step; from then on 52 cards are always there.
    if (count != 52 && count != 0) Fail("the deal does not hold 52 cards");
}

void BridgeSelfPlay::CheckScoredHand() {
    BridgeState& state = *m_pState;
    const BridgeHandState& s = state.Live();
    // Index 0 is South's side and 1 is West's, the same numbering that GetSide gives for the
    // declarer below.
    int totals[2] = {state.GetTotalScore(SOUTH), state.GetTotalScore(WEST)};
    if (s.passedOut) {
        if (totals[0] != m_aTotals[0] || totals[1] != m_aTotals[1]) Fail("a passed-out hand scored");
        return;
    }
    // The number stands one past the last trick once the hand is over.
    if (s.trickNumber != 14) Fail("the hand ended before its thirteenth trick");
    int tricks = 0;
    for (int seat = 0; seat < BRIDGE_NUM_PLAYERS; seat++) tricks += state.GetTricksWon(seat);
    if (tricks != 13) Fail("the tricks do not add up to 13");

    // The computer player's records of the same hand name the same declarer and trick winners.
    const BridgeAIAuction auction = m_pAI->BuildAuction();
    if (BridgeSeatOf(auction.GetDeclarer()) != s.declarer) Fail("the records disagree on the declarer");
    const BridgeAIPlay play = m_pAI->BuildPlay(SOUTH);
    if (!play.IsPlayFinished()) Fail("the computer player's record of the play did not finish");
    for (int k = 1; k <= BRIDGE_NUM_TRICKS && play.IsPlayFinished(); k++)
        if (BridgeSeatOf(play.GetTrickWinner(k)) != state.GetTrickHistory(k, nullptr, 0))
            Fail("the records disagree on a trick's winner");

    const int side = BridgeState::GetSide(s.declarer);
    int expected[2];
    ContractScore(s.contractLevel, s.contractDenomination, s.contractDoubles, s.vulnerable[side] != 0,
                  state.GetSideTricks(s.declarer), expected);
    for (int i = 0; i < 2; i++) {
        const int who = i == 0 ? side : 1 - side;
        // Honours and bonuses are taken off because ContractScore leaves them out. If 3NT made
        // exactly also brings 150 for honours, the total rises by 250 and 100 remains to compare.
        const int gained =
            totals[who] - m_aTotals[who] - s.score[BRIDGE_ROW_HONOURS][who] - s.score[BRIDGE_ROW_BONUS][who];
        if (gained != expected[i]) Fail("a side's score does not agree with a recomputation");
    }
    // Kept as the base from which the next hand's gain is measured.
    m_aTotals[0] = totals[0];
    m_aTotals[1] = totals[1];
}

void BridgeSelfPlay::ShowStandings(bool gameOver) {
    BridgeState& state = *m_pState;
    // The standings may be shown more than once for a hand, and this flag keeps it from being
    // counted and checked twice.
    if (!m_bScored) {
        m_bScored = true;
        m_result.deals++;
        if (state.Live().passedOut) m_result.passedOut++;
        CheckScoredHand();
    }
    if (state.IsRubberOver()) {
        m_result.rubbers++;
        // A new rubber starts from zero, so the next hand's gain must too.
        m_aTotals[0] = m_aTotals[1] = 0;
        // The count is tested at the end of a rubber alone. With 8 deals asked for, a rubber
        // ending at deal 6 is followed by a whole further one. The return leaves out the cue, so
        // the flow is not sent on.
        if (m_result.deals >= m_options.deals) {
            m_bDone = true;
            return;
        }
    }
    Cue();
}

void BridgeSelfPlay::SaveAndRestore() {
    std::vector<uint8_t> saved(BRIDGE_SAVED_GAME_SIZE);
    if (!m_pState->WriteSavedGame(saved.data(), saved.size())) {
        Fail("the game could not be saved");
        return;
    }
    if (m_options.keptSaves) m_options.keptSaves->push_back(saved);
    // Read before Restore, which replaces the state it comes from.
    const int current = m_pState->GetCurrentPlayer();
    Restore(saved);
    if (m_pState->GetCurrentPlayer() != current) Fail("a restored game has another seat to act");
    m_result.saves++;
}

void BridgeSelfPlay::Restore(const std::vector<uint8_t>& saved) {
    auto restored = std::make_unique<BridgeState>(this);
    // The save is read into a separate state, so a failed restore leaves the running game in
    // place.
    if (!RestoreGame(*restored, saved)) return;
    CheckSavesAgain(*restored, saved, BRIDGE_SAVED_GAME_SIZE);
    m_pState = std::move(restored);
    // The computer player and the flow still point to the old state, so both are rebuilt before
    // anything else uses them.
    Attach();
    m_pGame->KeepTrialCachesIfTheirs();
}
