/*
 * Runs an arcade game as a series of timed rounds that add up to one total. ReadOptions moves to
 * the next round and clears its state, StartClockOnce starts the clock, and EndArcadeRound adds
 * score and time bonus, then either leaves the game open for another deal or ends it. The round
 * number and total carry over between deals, while m_bRoundOver keeps a round from being added
 * twice. RestoreArcadeRound sets the same state from saved values.
 */
#include "Card/solitaire/solarcade.h"

#include <algorithm>

#include "Card/solitaire/solitairepictures.h"
#include "Card/solitaire/soltimer.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/kivassert.h"
#include "shell/look/soundnumbers.h"

namespace {

// Fields follow SolArcadeRules: type 45 has regular rounds 1 and 2, reaches bonus round 3 from
// 50000 and wins from 75000.
constexpr SolArcadeRules kRules[] = {
    {45, 23, 2, 50000, 75000, false}, {46, 52, 3, 120000, 160000, false}, {47, 52, 3, 30000, 40000, false},
    {48, 18, 2, 80000, 120000, true}, {49, 29, 2, 80000, 120000, false},
};

constexpr int kBackgroundPriority = 2;
constexpr int kReadoutPriority = 10;

kivProp* NewDigit(int x, int y) {
    auto* digit = new kivProp;
    digit->Init();
    digit->SetView(SOL_ARCADE_DIGITS_VIEW);
    digit->SetCel(0);
    digit->SetPosition(x, y);
    digit->SetPriority(kReadoutPriority);
    return digit;
}

}  // namespace

const SolArcadeRules* GetSolArcadeRules(int type) {
    for (const SolArcadeRules& rules : kRules)
        if (rules.nType == type) return &rules;
    return nullptr;
}

// ---- Read-outs

SolArcadeReadout::~SolArcadeReadout() {
    // Pointers to the members let the loop clear the members themselves, not copies.
    for (kivProp** digit : {&m_pUnits, &m_pTens}) {
        if (*digit) (*digit)->Hide();
        delete *digit;
        *digit = nullptr;
    }
}

void SolArcadeReadout::Create(int unitsX, int tensX, int y) {
    if (!m_pUnits) m_pUnits = NewDigit(unitsX, y);
    if (!m_pTens) m_pTens = NewDigit(tensX, y);
}

void SolArcadeReadout::Show(int value) {
    // Create makes both digits, so testing the units covers the tens as well.
    if (!m_pUnits) return;
    value = std::max(value, 0);
    m_pUnits->SetCel(value % 10);
    m_pUnits->Show();
    if (value >= 10) {
        // The test above uses the whole value, so 105 shows as 05, while 5 shows no tens digit.
        m_pTens->SetCel(value / 10 % 10);
        m_pTens->Show();
    } else {
        m_pTens->Hide();
    }
}

void SolArcadeReadout::Hide() {
    if (m_pUnits) m_pUnits->Hide();
    if (m_pTens) m_pTens->Hide();
}

// ---- The game

int SolArcadeGame::s_nLiveGames = 0;

// The rules are held by reference into the static table; an unknown type falls back to its first
// row.
SolArcadeGame::SolArcadeGame(SolitaireHost& host, int type)
    : SolVariant(host, type), m_rules(GetSolArcadeRules(type) ? *GetSolArcadeRules(type) : kRules[0]) {
    if (!GetSolArcadeRules(type)) Assert("false", "solarcade", __LINE__);
    // Counted, so a second game made beside the first (a restore) leaves them off.
    ++s_nLiveGames;
    if (KIVshell) KIVshell->SetDoubleClickDetection(false);
}

SolArcadeGame::~SolArcadeGame() {
    // Double clicks return only when the last live game goes.
    if (--s_nLiveGames == 0 && KIVshell) KIVshell->SetDoubleClickDetection(true);
    if (m_pBackground) m_pBackground->Hide();
    delete m_pBackground;
    m_pBackground = nullptr;
}

void SolArcadeGame::NewGame(bool noSearch) {
    Solitaire_Game::NewGame(noSearch);
    CreateArcadeDisplays();
}

void SolArcadeGame::ReadOptions() {
    ++m_nRound;
    // In type 45, going on from round 2 with 49999 leads back to round 1, as round 3 needs 50000.
    if (m_nRound == GetBonusRound() && m_nTotalScore < m_rules.nBonusThreshold) m_nRound = 1;
    // EndArcadeRound leaves a finished game at the bonus round, so the next deal counts past it
    // and starts over.
    if (m_nRound > GetBonusRound()) m_nRound = 1;
    if (m_nRound < 1) m_nRound = 1;
    // Cleared here rather than at the game's end, so the final total stands until the next deal.
    if (m_nRound == 1) m_nTotalScore = 0;
    m_nDrawCount = 1;
    m_nStockCount = m_rules.nStockCount;
    if (kivButton* undo = GetUndoButton()) undo->Hide();
    m_bRoundOver = false;
    m_nBustCount = 0;
    ResetRoundCounters();
    StartArcadeRound();
}

void SolArcadeGame::StartPlay() {
    // Undoes the disabling done by EndArcadeRound.
    if (kivButton* button = GetNewGameButton()) button->SetEnabled(true);
}

void SolArcadeGame::CheckGameOver() {
    ShowArcadeScore();
}

void SolArcadeGame::ShowArcadeScore() {
    m_host.EnableSaveMenu(true);
    ShowScoreDigits(GetRoundScore() + m_nTotalScore);
}

void SolArcadeGame::StartClockOnce() {
    if (m_bClockStarted) return;
    m_bClockStarted = true;
    StartArcadeClock();
}

void SolArcadeGame::EndArcadeRound(bool force) {
    m_host.StopSound(sounds::kTimeRunningOut);
    SolTimer* clock = GetClock();
    // The seconds as the clock stands now, as its next tick would write them.
    if (clock && clock->IsEnabled() && !clock->IsStopped()) clock->ShowDigits();
    // A round counts once; a forced end after it still ends the game.
    if (m_bRoundOver && !force) return;
    if (!m_bRoundOver) {
        m_bRoundOver = true;
        m_nTotalScore += GetRoundScore();
        m_nTotalScore += GetTimeBonus();
    }
    if ((m_nRound == m_rules.nLastRegularRound && m_nTotalScore < m_rules.nBonusThreshold) ||
        m_nRound == GetBonusRound() || force) {
        // An early or forced end also moves to the bonus round, so the IsWon call below depends on
        // the total alone.
        m_nRound = GetBonusRound();
        m_bGameOver = true;
    }
    if (clock) {
        clock->Stop();
        clock->SetEnabled(false);
    }
    if (kivButton* button = GetNewGameButton()) button->SetEnabled(false);
    m_host.SetRoomScriptState(IsWon() ? SOL_STATE_WON : SOL_STATE_RESULT, 0);
}

bool SolArcadeGame::IsWon() {
    return m_nTotalScore >= m_rules.nWinThreshold && (m_rules.bWinsInAnyRound || m_nRound == GetBonusRound());
}

void SolArcadeGame::ShowBackground(int picture) {
    // Only the first call's picture is used; later calls just show the existing view.
    if (!m_pBackground) {
        m_pBackground = new kivView;
        m_pBackground->InitView(picture, 0, 0, kBackgroundPriority, -1);
    }
    m_pBackground->Show();
}

void SolArcadeGame::RestoreArcadeRound(int32_t seconds, int32_t round, int32_t total, bool clockStarted) {
    const int roundTime = GetRoundTime(GetType());
    // The clock reads its seconds rounded up: it runs on from the saved count as it stands, so
    // that a restore gives no time and a restored round saves the same seconds again.
    m_nSecondsLeft = std::clamp(seconds, 0, roundTime);
    m_nRound = round;
    m_nTotalScore = total;
    m_bRoundOver = false;
    if (kivProp* view = GetRoundView()) view->SetCel(GetRoundCel());
    if (SolTimer* clock = GetClock()) {
        clock->RestartClock(m_nSecondsLeft);
        clock->ShowDigits();
    }
    // StartClockOnce returns at once while this flag is set, so it must be cleared before the
    // call.
    m_bClockStarted = false;
    if (clockStarted) StartClockOnce();
    ShowScoreDigits(GetRoundScore() + m_nTotalScore);
}
