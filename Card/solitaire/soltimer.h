// The arcade games' count-down clock: three digits (tens and units of the seconds, then a digit
// that runs through the tick count), a warning under ten seconds and the round's end at zero.
#pragma once

#include <array>

#include "kivlib/kivtimer.h"

class Solitaire_Game;

class SolTimer : public kivSystemTimer {
public:
    explicit SolTimer(Solitaire_Game& game) : m_game(game) {}
    ~SolTimer() override;
    SolTimer(const SolTimer&) = delete;
    SolTimer& operator=(const SolTimer&) = delete;

    // The stopped timer and its three digits at the clock's place, shown.
    void CreateDigits();
    // A stopped count-down of `seconds`, the warning rearmed by the next Resume.
    void RestartClock(int seconds);
    void Doit() override;
    void ShowDigits();
    // Runs on and rearms the warning.
    void Resume();
    void Refresh() override { ShowDigits(); }

    kivProp* GetDigit(int index) const { return m_apDigits[index]; }
    bool HasWarned() const { return m_bWarned; }

private:
    Solitaire_Game& m_game;
    std::array<kivProp*, 3> m_apDigits{};
    bool m_bWarned = false;
};
