// The timed arcade games' common rounds: each deal is a round against the clock; its score and
// the time bonus join the game's total; a bonus round follows the last regular round only from
// a threshold, and the game is won from a higher one. The clock waits for the round's first
// play. The frame also keeps the two-digit counters the games show and their background.
#pragma once

#include <array>
#include <cstdint>

#include "Card/solitaire/solvariant.h"

class kivProp;
class kivView;

// The rounds of one arcade type.
struct SolArcadeRules {
    int nType;
    int nStockCount;        // the stock after the deal
    int nLastRegularRound;  // the bonus round is the one after it
    int nBonusThreshold;    // the total that earns the bonus round
    int nWinThreshold;      // the total that wins
    bool bWinsInAnyRound;   // else only in the bonus round
};

// The rules of a type 45..49; null outside.
const SolArcadeRules* GetSolArcadeRules(int type);

// A two-digit counter of view 1012: the units always shown, the tens from 10 up.
class SolArcadeReadout {
public:
    SolArcadeReadout() = default;
    ~SolArcadeReadout();
    SolArcadeReadout(const SolArcadeReadout&) = delete;
    SolArcadeReadout& operator=(const SolArcadeReadout&) = delete;

    // Made on the first call; placed at the units' and tens' x, both at y.
    void Create(int unitsX, int tensX, int y);
    // The value's last two digits (a negative value shows as 0).
    void Show(int value);
    void Hide();

    kivProp* GetUnits() const { return m_pUnits; }
    kivProp* GetTens() const { return m_pTens; }

private:
    kivProp* m_pUnits = nullptr;
    kivProp* m_pTens = nullptr;
};

// The largest total a saved arcade game may hold, far above any reached in play.
constexpr int32_t kSolMostArcadeTotal = 10000000;

class SolArcadeGame : public SolVariant {
public:
    // Quick repeated clicks stay single clicks while an arcade game exists.
    SolArcadeGame(SolitaireHost& host, int type);
    ~SolArcadeGame() override;

    // A round's deal: the clock stopped at the round's time, the score digits and round view.
    void NewGame(bool noSearch) override;
    // The next round (or round 1 of a new game), the stock's counts, no undo button, the round's
    // counters cleared and its clock set, stopped.
    void ReadOptions() override;
    void StartPlay() override;
    // The save item and the score digits; a game adds its own end test.
    void CheckGameOver() override;
    // Adds the round's score and time bonus once; ends the game after the last round, below the
    // bonus threshold, or when forced; stops the clock and cues the result.
    void EndArcadeRound(bool force) override;
    bool IsWon() override;

    const SolArcadeRules& GetRules() const { return m_rules; }
    int GetBonusRound() const { return m_rules.nLastRegularRound + 1; }
    // Whether the round has ended (its score added) and the next deal has not yet come.
    bool IsRoundOver() const { return m_bRoundOver; }
    // Whether a saved round number can be played and a saved total reached.
    bool IsRoundSound(int32_t round, int32_t total) const {
        return round >= 1 && round <= GetBonusRound() && total >= -kSolMostArcadeTotal &&
               total <= kSolMostArcadeTotal;
    }

protected:
    // The round's own counters, cleared at every deal (and before a restore).
    virtual void ResetRoundCounters() {}

    // The round's first play: the clock starts, once a round.
    void StartClockOnce();
    // The save item enabled and round score + total on the score digits.
    void ShowArcadeScore();
    // The table picture at (0, 0), priority 2, made on the first call.
    void ShowBackground(int picture);
    kivView* GetBackground() const { return m_pBackground; }
    // A restored round: the seconds saved + 1 (within the round time) on the stopped clock, the
    // round and total, and the clock running on when it had started.
    void RestoreArcadeRound(int32_t seconds, int32_t round, int32_t total, bool clockStarted);

private:
    static int s_nLiveGames;
    const SolArcadeRules& m_rules;
    kivView* m_pBackground = nullptr;
    bool m_bRoundOver = false;
};
