/*
 * Counts an arcade round down and draws what is left on three digit props. CreateDigits comes
 * first, RestartClock sets the length, Resume starts the count, and each running Doit then updates
 * the digits until it ends the round.
 */
#include "Card/solitaire/soltimer.h"

#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solitairepictures.h"
#include "shell/look/soundnumbers.h"

namespace {

constexpr int kDigitX[3] = {201, 215, 234};
constexpr int kDigitY = 489;
constexpr int kWarningSound = sounds::kTimeRunningOut;
constexpr int kTimeUpSound = sounds::kTimeUp;

}  // namespace

SolTimer::~SolTimer() {
    for (kivProp*& digit : m_apDigits) {
        delete digit;
        digit = nullptr;
    }
}

void SolTimer::CreateDigits() {
    InitTimer(true);
    for (int i = 0; i < 3; ++i) {
        if (!m_apDigits[i]) {
            m_apDigits[i] = new kivProp;
            m_apDigits[i]->Init();
        }
        m_apDigits[i]->SetView(SOL_ARCADE_DIGITS_VIEW);
        m_apDigits[i]->SetCel(0);
        m_apDigits[i]->SetPosition(kDigitX[i], kDigitY);
        m_apDigits[i]->SetPriority(10);
        m_apDigits[i]->Show();
    }
}

void SolTimer::RestartClock(int seconds) {
    for (kivProp* digit : m_apDigits)
        if (digit) digit->SetCycle(nullptr);
    if (m_apDigits[2]) m_apDigits[2]->SetCel(0);
    Restart(seconds);
}

void SolTimer::ShowDigits() {
    m_game.m_nSecondsLeft = GetSeconds();
    const int ticks = GetElapsedTicks();
    // Sixty ticks make a second: 754 ticks give 12 seconds and cels 1, 2 and 4. Two digits show at
    // most 99, so 125 seconds would read 25.
    const int seconds = ticks / 60;
    // The last digit runs through the tick count; it is not tenths of a second.
    const int cels[3] = {seconds / 10 % 10, seconds % 10, ticks % 10};
    for (int i = 0; i < 3; ++i) {
        if (!m_apDigits[i]) continue;
        m_apDigits[i]->SetCel(cels[i]);
        m_apDigits[i]->Show();
    }
}

void SolTimer::Resume() {
    // A resume with under ten seconds left sounds the warning again.
    m_bWarned = false;
    Begin();
}

void SolTimer::Doit() {
    if (!IsEnabled() || IsStopped()) return;
    kivSystemTimer::Doit();
    ShowDigits();
    if (GetSeconds() < 10 && !m_bWarned) {
        m_game.PlaySound(kWarningSound);
        m_bWarned = true;
    }
    if (GetElapsedTicks() == 0) {
        m_game.PlaySound(kTimeUpSound);
        // Disabled before the round ends, so that a later Doit returns at once and does not end it
        // again.
        SetEnabled(false);
        m_game.EndArcadeRound(false);
    }
}
