/*
 * Keeps the pegging state of one hand: the running count, the ranks played in order and the length
 * of the current series, and lays the played cards out in two rows. Reset must run before each
 * hand, since it also creates the markers that ResetCount and RestoreCount place over cards out of
 * the count. AddCard is the real play and goes through Push, which the trial scoring in ScoreRanks
 * shares before putting the state back. Marker i belongs to card i of the game's played list.
 */
#include "Card/cribbage/older/cribtrick.h"

#include <algorithm>

#include "Card/cribbage/older/cribcard.h"
#include "Card/cribbage/older/cribgamelink.h"
#include "Card/cribbage/older/cribhand.h"
#include "Card/cribbage/older/cribplayer.h"
#include "kivlib/kivmotion.h"
#include "kivlib/kivview.h"

namespace crib_trick {

constexpr int kMarkerView = 3100014;
constexpr int kPlaySound = 4020;
constexpr int kRowStep = 20;

int ValueOfRank(int rank) {
    return rank > 10 ? 10 : rank;
}

}  // namespace crib_trick

CribTrick::~CribTrick() {
    // The trick owns its markers; a null entry, when Reset never ran, is harmless to delete.
    for (kivView*& marker : m_pMarkers) {
        delete marker;
        marker = nullptr;
    }
}

void CribTrick::Reset() {
    m_nPlayed = 0;
    m_nCount = 0;
    m_nSeries = 0;
    std::fill(m_ranks, m_ranks + CRIB_PLAY_CARDS, 0);
    m_nNorthX = m_nSouthX = 315;
    m_nNorthY = 167;
    m_nSouthY = 290;
    for (kivView*& marker : m_pMarkers) {
        // Markers are made once and reused by later hands, so a second Reset only hides them.
        if (!marker) {
            marker = new kivView;
            marker->SetView(crib_trick::kMarkerView);
            marker->SetPosition(-100, -100);
            marker->SetPriority(1);
            marker->Init();
        }
        marker->Hide();
    }
}

void CribTrick::ResetCount() {
    m_nCount = 0;
    m_nSeries = 0;
    CribGameLink* game = GetCribGame();
    kivList* played = game ? game->GetPlayed() : nullptr;
    for (int i = 0; played && i < played->Size() && i < CRIB_MARKERS; i++) {
        kivView* marker = m_pMarkers[i];
        auto* card = static_cast<CribCard*>(played->At(i));
        // A visible marker already covers a card from an earlier count and keeps its place.
        if (!marker || marker->IsVisible()) continue;
        marker->SetPosition(card->GetX(), card->GetY());
        marker->SetPriority(card->GetPriority() + 1);
        marker->Show();
    }
    if (game) game->SetCountText(0);
}

void CribTrick::RestoreCount(int count, int series) {
    m_nCount = count;
    m_nSeries = series;
    CribGameLink* game = GetCribGame();
    kivList* played = game ? game->GetPlayed() : nullptr;
    for (int i = 0; i < CRIB_MARKERS; i++) {
        kivView* marker = m_pMarkers[i];
        if (!marker) continue;
        auto* card = played && i < played->Size() ? static_cast<CribCard*>(played->At(i)) : nullptr;
        // The last series cards still count. With 5 played and a series of 2, markers 0 to 2 show
        // and the rest hide, so m_nPlayed must be restored before this runs.
        if (!card || i >= m_nPlayed - series) {
            marker->Hide();
            continue;
        }
        marker->SetPosition(card->GetX(), card->GetY());
        marker->SetPriority(card->GetPriority() + 1);
        marker->Show();
    }
}

bool CribTrick::CanPlay(CribCard* card) {
    if (!card || card->m_bPlayed) return false;
    // Exactly 31 is allowed: 21 plus a ten-value card fits, 22 plus the same card does not.
    if (m_nCount + card->GetValue() > 31) {
        if (CribGameLink* game = GetCribGame()) game->SetCardPending(false);
        return false;
    }
    return true;
}

void CribTrick::Push(int rank) {
    // A full trick ignores further ranks, which keeps trial plays inside the array.
    if (m_nPlayed >= CRIB_PLAY_CARDS) return;
    m_ranks[m_nPlayed++] = rank;
    m_nCount += crib_trick::ValueOfRank(rank);
    m_nSeries++;
}

bool CribTrick::AddCard(CribCard* card) {
    using namespace crib_trick;
    CribGameLink* game = GetCribGame();
    if (!card || !game) return false;
    if (m_nCount + card->GetValue() > 31) {
        // Once the hand is dealt an overflow refuses the card; before that, it starts a new count
        // and the card is played onto it.
        if (game->IsHandDealt()) {
            game->SetCardPending(false);
            return false;
        }
        ResetCount();
    }
    kivList* played = game->GetPlayed();
    const CribCard* last =
        played && played->Size() > 0 ? static_cast<CribCard*>(played->At(played->Size() - 1)) : nullptr;
    // Steps of two (5, 7, 9) leave a free priority above each card for its marker.
    const int priority = last ? last->GetPilePriority() + 2 : 5;
    card->SetPilePriority(priority);
    card->ShowFace();
    card->m_bPlayed = true;
    Push(card->GetRank());
    if (played) played->AddToEnd(card);
    const bool north = card->GetOwner() == 1;
    const int x = north ? m_nNorthX : m_nSouthX;
    const int y = north ? m_nNorthY : m_nSouthY;
    (north ? m_nNorthX : m_nSouthX) += kRowStep;
    card->SetPriority(priority);
    game->PlaySound(kPlaySound, nullptr);
    const int pace = game->GetPace();
    // A restored card is placed without cueing the script. In play the script goes on after the
    // motion, or by CueScript when the pace is 0.
    if (game->IsRestoring()) {
        card->SetPosition(x, y);
    } else if (pace != 0) {
        card->SetStepInterval(pace);
        card->SetMotion(new kivMotionTo(game->GetRoomScript(), x, y, false));
    } else {
        card->SetPosition(x, y);
        game->CueScript();
    }
    return true;
}

int CribTrick::ScorePlay(CribCard* first, CribCard* second, CribCard* third) {
    return ScoreRanks(first ? first->GetRank() : 0, second ? second->GetRank() : 0,
                      third ? third->GetRank() : 0);
}

int CribTrick::ScoreRanks(int first, int second, int third) {
    // There is one set of saved fields, so trial plays cannot be nested.
    m_nSavedPlayed = m_nPlayed;
    m_nSavedCount = m_nCount;
    m_nSavedSeries = m_nSeries;
    std::copy(m_ranks, m_ranks + CRIB_PLAY_CARDS, m_savedRanks);
    // Ranks of 0 are skipped, and the 31 limit is not checked here.
    for (int rank : {first, second, third})
        if (rank > 0) Push(rank);
    CribGameLink* game = GetCribGame();
    CribPlayer* current = game ? game->GetCurrentPlayer() : nullptr;
    const int points = current && current->GetHand() ? current->GetHand()->ScorePegging() : 0;
    m_nPlayed = m_nSavedPlayed;
    m_nCount = m_nSavedCount;
    m_nSeries = m_nSavedSeries;
    std::copy(m_savedRanks, m_savedRanks + CRIB_PLAY_CARDS, m_ranks);
    return points;
}
