// A stand-in table for poker player tests, and a scripted generator the player draws from.
#pragma once

#include <vector>

#include "Card/poker/pokerplayer.h"
#include "tests/support/apptestfixture.h"

namespace poker_test {

// The draws a scripted generator hands out, in order (0 once they run out), and the limits it
// was asked for.
struct ScriptedDraws {
    std::vector<int> values;
    size_t next = 0;
    std::vector<int> limits;
};

// An inline function's static local is one object across the whole program, so the generator and
// the fixture see the same draws whichever source file uses them.
inline ScriptedDraws& TheScriptedDraws() {
    static ScriptedDraws draws;
    return draws;
}

inline int ScriptedPokerRandomInt(int limit) {
    ScriptedDraws& draws = TheScriptedDraws();
    // Recorded even when the values have run out, so the limits count the requests, not the
    // scripted values.
    draws.limits.push_back(limit);
    // The value is not checked against the limit; a test must script draws that lie below the
    // limit it expects.
    return draws.next < draws.values.size() ? draws.values[draws.next++] : 0;
}

class StandInPokerTable : public PokerTableHooks {
public:
    int GetHighStake() const override { return nHighStake; }
    int GetLimitMultiplier() const override { return nMultiplier; }
    int GetWildCardMode() const override { return nWildCardMode; }
    int GetGameType() const override { return nGameType; }
    bool IsCasinoTournamentInProgress() const override { return bTournament; }
    // The player argument is ignored: one standing serves whoever asks.
    void GetTournamentStanding(int, int& nPosition, int& lBehind) const override {
        nPosition = nStandingPosition;
        lBehind = nStandingBehind;
    }
    int GetTournamentRounds() const override { return nRounds; }
    int GetTournamentRoundsPlayed() const override { return nRoundsPlayed; }
    // Different bases for x and y make swapped coordinates visible.
    int GetSeatX(int seat) const override { return 100 + seat; }
    int GetSeatY(int seat) const override { return 200 + seat; }
    void ReplaceCharacter(PokerPlayer&) override { ++nCharacters; }
    void LayOutPlayer(PokerPlayer&, int x, int y) override { layouts.push_back({x, y}); }

    int nHighStake = 500, nMultiplier = 1, nWildCardMode = 0, nGameType = 0;
    bool bTournament = false;
    int nStandingPosition = 1, nStandingBehind = 0, nRounds = 0, nRoundsPlayed = 0;
    int nCharacters = 0;
    std::vector<std::pair<int, int>> layouts;
};

class PokerPlayerFixture : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        // The draws are static and outlive the fixture, so they are cleared before and after each
        // test.
        TheScriptedDraws() = ScriptedDraws();
    }
    void TearDown() override {
        TheScriptedDraws() = ScriptedDraws();
        AppSandboxTest::TearDown();
    }
    // The player draws these values from now on.
    void Script(PokerPlayer& player, std::vector<int> values) {
        player.pfnRandomInt = ScriptedPokerRandomInt;
        // Dropping the old state also clears the recorded limits, so DrawLimits covers just the
        // draws since this call. Players share one script, and scripting a second one replaces the
        // first one's values.
        TheScriptedDraws() = ScriptedDraws();
        TheScriptedDraws().values = std::move(values);
    }
    const std::vector<int>& DrawLimits() const { return TheScriptedDraws().limits; }

    StandInPokerTable table;
};

}  // namespace poker_test
