// A seeded player of whole arcade games on the kit's table: round after round it clicks the plays
// a player can see, turns the stock, clicks cards that take no play, and ends rounds by emptying
// the table, by the new-game button or by letting the injected clock run out. A recount of its
// own, from what each action did to the table, gives every round's score; with the seconds the
// clock ran it must match the game's total, and the rounds must follow the table of thresholds.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Card/solitaire/solarcade.h"
#include "Card/solitaire/solstock.h"
#include "Card/solitaire/soltimer.h"
#include "kivlib/kivbutton.h"
#include "tests/Card/solitaire/kit/solkit.h"
#include "tests/support/testplatform.h"

namespace arcade_clicks {

// The table of rounds the player holds the game to.
struct ArcadeRounds {
    int nRoundSeconds;
    int nBonusPerSecond;
    int nLastRegularRound;
    int nBonusThreshold;
    int nWinningTotal;
    bool bWinsInAnyRound;
};

// A game's own recount of a round's score, from what the player's actions did.
class ArcadeRecount {
public:
    virtual ~ArcadeRecount() = default;
    virtual void StartRound(Solitaire_Game& game) = 0;
    virtual void BeforeAction(Solitaire_Game& game, const sol_kit::SolKitAction& action) = 0;
    virtual void AfterAction(Solitaire_Game& game, const sol_kit::SolKitAction& action) = 0;
    virtual int RoundScore(Solitaire_Game& game) = 0;
};

struct ArcadeOutcome {
    int nGames = 0;
    int nRounds = 0;
    int nWon = 0;
    int nTimeOuts = 0;
    int nButtons = 0;
    int nCleared = 0;
    uint64_t nHash = 1469598103934665603ull;
};

class ArcadePlayer {
public:
    ArcadePlayer(sol_kit::SolKitTable& table, const ArcadeRounds& rounds, ArcadeRecount& recount,
                 std::function<std::vector<SolCard*>(Solitaire_Game&)> anyCards, uint32_t seed)
        : m_table(table),
          m_rounds(rounds),
          m_recount(recount),
          m_anyCards(std::move(anyCards)),
          m_random(seed),
          m_nSeed(seed) {}

    // Plays until `games` whole games have ended; stops at the first fault. Half the games start
    // from a total given at their first round, near the thresholds, so that bonus rounds and wins
    // come up.
    ArcadeOutcome Play(int games) {
        ArcadeOutcome outcome;
        int round = 1, total = 0;
        if (!Deal()) return outcome;
        while (outcome.nGames < games) {
            Solitaire_Game& game = m_table.Game();
            if (round == 1 && m_random() % 2 && game.m_nTotalScore == 0) {
                const int low = m_rounds.nBonusThreshold - 20000;
                total = low + static_cast<int>(m_random() % (m_rounds.nWinningTotal + 5000 - low));
                game.m_nTotalScore = total;
            }
            if (game.m_nRound != round || game.m_nTotalScore != total)
                return Fail("round " + std::to_string(game.m_nRound) + " with " +
                            std::to_string(game.m_nTotalScore) + " dealt, not round " +
                            std::to_string(round) + " with " + std::to_string(total)),
                       outcome;
            m_table.Host().m_states.clear();
            const size_t standings = m_table.Host().m_standings.size();
            const int ended = PlayRound(outcome);
            if (ended < 0) return outcome;
            ++outcome.nRounds;
            total += m_recount.RoundScore(game) + ended * m_rounds.nBonusPerSecond;
            if (game.m_nTotalScore != total)
                return Fail("total " + std::to_string(game.m_nTotalScore) + ", recounted " +
                            std::to_string(total)),
                       outcome;
            const int bonusRound = m_rounds.nLastRegularRound + 1;
            const bool over = round == bonusRound ||
                              (round == m_rounds.nLastRegularRound && total < m_rounds.nBonusThreshold);
            const bool won =
                total >= m_rounds.nWinningTotal && (m_rounds.bWinsInAnyRound || round == bonusRound);
            const std::vector<int>& states = m_table.Host().m_states;
            if (std::count(states.begin(), states.end(), won ? SOL_STATE_WON : SOL_STATE_RESULT) != 1 ||
                std::count(states.begin(), states.end(), won ? SOL_STATE_RESULT : SOL_STATE_WON) != 0)
                return Fail(won ? "a won round did not cue the win once"
                                : "the round's result was not cued once"),
                       outcome;
            m_table.Settle();
            if (game.m_nRound != (over ? bonusRound : round))
                return Fail("the game's end does not follow the table"), outcome;
            if (m_table.Host().m_standings.size() != standings + 1)
                return Fail("no standings after the round"), outcome;
            Mix(outcome.nHash, static_cast<uint64_t>(total) * 8 + static_cast<uint64_t>(round));
            if (over) {
                ++outcome.nGames;
                outcome.nWon += won ? 1 : 0;
                round = 1, total = 0;
            } else {
                ++round;
            }
            if (!Deal()) return outcome;
        }
        return outcome;
    }

private:
    static void Mix(uint64_t& hash, uint64_t value) { hash = (hash ^ value) * 1099511628211ull; }

    bool Fail(const std::string& what) {
        ADD_FAILURE() << "type " << m_table.Variant().nType << " seed " << m_nSeed << ": " << what;
        return false;
    }

    bool Deal() {
        if (!m_table.Deal(sol_kit::ShuffledOrder(m_table.Game(), m_random())))
            return Fail("the deal did not end");
        m_table.Game().GetClock()->SetRunsWhileInactive(true);
        if (std::string broken = m_table.Check(); !broken.empty()) return Fail("dealt: " + broken);
        return true;
    }

    // Runs the clock on whole seconds, a tick for each.
    void RunClock(int seconds) {
        for (int s = 0; s < seconds; ++s) {
            dravo_test::Headless().m_clock.Advance(1000);
            m_table.Game().GetClock()->Doit();
        }
    }

    // Plays one round to its end: the seconds left that earn the time bonus, or -1 on a fault.
    int PlayRound(ArcadeOutcome& outcome) {
        Solitaire_Game& game = m_table.Game();
        auto* arcade = dynamic_cast<SolArcadeGame*>(&game);
        m_recount.StartRound(game);
        int elapsed = 0;
        bool started = false;
        for (int step = 0; step < 400 && !arcade->IsRoundOver(); ++step) {
            const uint32_t pick = m_random() % 100;
            if (started && pick < 1) {
                // The clock runs out.
                RunClock(m_rounds.nRoundSeconds - elapsed);
                if (!arcade->IsRoundOver()) return Fail("the clock ran out and the round went on"), -1;
                ++outcome.nTimeOuts;
                return 0;
            }
            if (started && pick < 15) {
                const int seconds = static_cast<int>(m_random() % 3);
                if (elapsed + seconds >= m_rounds.nRoundSeconds) {
                    RunClock(m_rounds.nRoundSeconds - elapsed);
                    ++outcome.nTimeOuts;
                    return arcade->IsRoundOver() ? 0 : (Fail("the clock ran out and the round went on"), -1);
                }
                RunClock(seconds);
                elapsed += seconds;
            }
            std::vector<sol_kit::SolKitAction> actions;
            for (const std::array<SolCard*, 2>& click : m_table.Variant().removals(game))
                actions.push_back({sol_kit::SolKitAction::CLICK, click[0], nullptr, nullptr, click[1]});
            SolStock* stock = game.GetStock();
            const bool stockDraws = stock && stock->IsVisible() && stock->CanDraw() && stock->GetCount() > 0;
            if (actions.empty() && !stockDraws) break;
            sol_kit::SolKitAction action{sol_kit::SolKitAction::STOCK};
            const uint32_t kind = m_random() % 10;
            if (kind == 0) {
                // A click on any card on the table: a refused one changes no score.
                const std::vector<SolCard*> cards = m_anyCards(game);
                if (cards.empty()) continue;
                action = {sol_kit::SolKitAction::CLICK, cards[m_random() % cards.size()]};
            } else if ((kind < 3 && stockDraws) || actions.empty()) {
                action = {sol_kit::SolKitAction::STOCK};
            } else {
                action = actions[m_random() % actions.size()];
            }
            m_recount.BeforeAction(game, action);
            const bool clickable =
                action.eKind == sol_kit::SolKitAction::CLICK &&
                (action.pCard->GetPile() && (kind != 0 || IsListed(actions, action.pCard)));
            m_table.Act(action);
            started = started || game.m_bClockStarted;
            // The clock starts at the round's first play and not before.
            if ((clickable || action.eKind == sol_kit::SolKitAction::STOCK) && !game.m_bClockStarted &&
                !arcade->IsRoundOver())
                return Fail("a play did not start the clock"), -1;
            m_recount.AfterAction(game, action);
            for (int value : m_table.Layout()) Mix(outcome.nHash, static_cast<uint64_t>(value));
            if (std::string broken = m_table.Check(); !broken.empty()) return Fail(broken), -1;
        }
        if (arcade->IsRoundOver()) {
            ++outcome.nCleared;
            return m_rounds.nRoundSeconds - elapsed;
        }
        // Nothing left to play, or enough: the new-game button ends the round.
        ++outcome.nButtons;
        game.GetNewGameButton()->Click();
        if (!arcade->IsRoundOver()) return Fail("the new-game button did not end the round"), -1;
        return m_rounds.nRoundSeconds - elapsed;
    }

    static bool IsListed(const std::vector<sol_kit::SolKitAction>& actions, const SolCard* card) {
        for (const sol_kit::SolKitAction& a : actions)
            if (a.pCard == card || a.pSecond == card) return true;
        return false;
    }

    sol_kit::SolKitTable& m_table;
    ArcadeRounds m_rounds;
    ArcadeRecount& m_recount;
    std::function<std::vector<SolCard*>(Solitaire_Game&)> m_anyCards;
    std::mt19937 m_random;
    uint32_t m_nSeed;
};

}  // namespace arcade_clicks
