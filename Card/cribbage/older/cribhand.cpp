#include "Card/cribbage/older/cribhand.h"

#include "Card/cribbage/older/cribplayer.h"
#include "Card/cribbage/older/cribtrick.h"

namespace crib_hand {

constexpr int kSpreads[8] = {0, 0, 0, 3, 6, 10, 15, 21};
constexpr int kFarestX = 700;
constexpr int kArrangePasses = 7;

int ValueOf(const CribCard* card) {
    return card->GetValue();
}

}  // namespace crib_hand

void CribHand::SetUp(int id) {
    SetId(id);
    SetDirection(1);
    SetSpread(true);
    if (id == CRIB_HAND_NORTH) {
        SetHomeX(259);
        SetHomeY(35);
        m_nFaceDown = 6;
        m_nFaceUp = 0;
    } else if (id == CRIB_HAND_CRIB) {
        SetHomeX(459);
        SetHomeY(415);
        m_nFaceDown = 0;
        m_nFaceUp = 0;
    } else {
        SetHomeX(259);
        SetHomeY(430);
        m_nFaceDown = 0;
        m_nFaceUp = 6;
    }
    SetNextX(GetHomeX());
    SetNextY(GetHomeY());
}

void CribHand::Reset() {
    RemoveAll();
    SetNextX(GetHomeX());
    SetNextY(GetHomeY());
    if (m_nOwnerSeat >= 0) {
        m_nMinValue = 1;
        m_nFaceDownDealt = 0;
    }
}

void CribHand::AddCard(CribCard* card) {
    if (!card) return;
    card->SetPriority(GetTopPriority());
    const int owner = card->GetOwner();
    CribGameLink* game = GetCribGame();
    if ((owner == 0 || owner == 1) && game)
        if (CribPlayer* seat = game->GetPlayer(owner))
            if (seat->GetHand() != this) seat->GetHand()->RemoveCard(card);
    AdvancePosition();
    InsertCard(card, false);
    card->SetOwner(m_nOwnerSeat);
    if (GetId() == CRIB_HAND_CRIB) {
        card->m_bInCrib = true;
        card->ShowBack();
    }
}

void CribHand::RemoveCard(CribCard* card) {
    SetNextX(GetHomeX());
    SetNextY(GetHomeY());
    Delete(card);
    for (int i = 0; i < Size(); i++) {
        CribCard* other = GetCard(i);
        if (other->m_bInTray) continue;
        other->SetPosition(GetNextX(), GetNextY());
        AdvancePosition();
    }
}

void CribHand::InsertCard(CribCard* card, bool descending) {
    CribGameLink* game = GetCribGame();
    if ((game && game->IsRestoring()) || IsEmpty()) {
        AddToEnd(card);
        return;
    }
    for (int i = 0; i < Size(); i++) {
        const int rank = GetCard(i)->GetRank();
        if (descending ? rank <= card->GetRank() : rank >= card->GetRank()) {
            if (i == 0)
                AddToFront(card);
            else
                AddAfter(At(i - 1), card);
            return;
        }
    }
    AddToEnd(card);
}

void CribHand::Arrange() {
    using namespace crib_hand;
    CribGameLink* game = GetCribGame();
    const int sorting = game ? game->GetCardSortingOption() : 1;
    SetNextX(GetHomeX());
    SetNextY(GetHomeY());
    auto laid = [](const CribCard* card) { return !card->m_bInTray && !card->m_bInCrib && !card->m_bPlayed; };
    auto place = [this](CribCard* card, int priority) {
        card->SetPosition(GetNextX(), GetNextY());
        card->SetPriority(priority);
        AdvancePosition();
    };
    if (sorting == 1) {
        for (int i = 0; i < Size(); i++)
            if (laid(GetCard(i))) place(GetCard(i), i + 5);
    } else if (sorting == 2) {
        for (int i = Size() - 1; i >= 0; i--)
            if (laid(GetCard(i))) place(GetCard(i), 10 - i);
    } else {
        // The player's own order: each pass takes the leftmost card not left of the next place.
        bool taken[16] = {};
        for (int pass = 0; pass < kArrangePasses; pass++) {
            int best = -1;
            int bestX = kFarestX;
            for (int i = 0; i < Size() && i < 16; i++) {
                CribCard* card = GetCard(i);
                if (taken[i] || !laid(card)) continue;
                if (card->GetX() >= GetNextX() && card->GetX() <= bestX) {
                    best = i;
                    bestX = card->GetX();
                }
            }
            if (best < 0) break;
            taken[best] = true;
            place(GetCard(best), pass + 5);
        }
    }
}

void CribHand::ShowFaces() {
    for (int i = 0; i < Size(); i++)
        if (!GetCard(i)->m_bInCrib && !GetCard(i)->m_bPlayed) GetCard(i)->ShowFace();
}

void CribHand::ShowBacks() {
    for (int i = 0; i < Size(); i++)
        if (!GetCard(i)->m_bInCrib && !GetCard(i)->m_bPlayed) GetCard(i)->ShowBack();
}

// ---- Counting a hand

int CribHand::CountScore() {
    CribGameLink* game = GetCribGame();
    if (game) game->SetHandCounts(CribCountParts());
    CribCountParts parts;
    int runs = 0;
    parts.fifteens = CountFifteens();
    parts.pairs = CountPairs();
    parts.runs = CountRuns(&runs);
    parts.flush = CountFlush();
    parts.nobs = CountNobs();
    if (game) game->SetHandCounts(parts);
    m_nPlayPoints = parts.Total();
    return m_nPlayPoints;
}

int CribHand::CountFifteens() {
    // Every subset of the five, by the bits of its index.
    int points = 0;
    for (int subset = 3; subset < 32; subset++) {
        int sum = 0;
        for (int i = 0; i < 5; i++)
            if (subset & (1 << i)) sum += crib_hand::ValueOf(GetCard(i));
        if (sum == 15) points += 2;
    }
    return points;
}

int CribHand::CountPairs() {
    int counts[14] = {};
    for (int i = 0; i < 5; i++) counts[GetCard(i)->GetRank()]++;
    int points = 0;
    int three = 0;
    for (int r = 1; r <= 13; r++) {
        if (counts[r] == 4) return 12;
        if (counts[r] == 3) {
            points += 6;
            three = r;
        }
    }
    for (int r = 1; r <= 13; r++)
        if (counts[r] == 2 && r != three) points += 2;
    return points;
}

bool CribHand::IsRun(const int* ranks, int n) {
    if (n < 3 || n > 5) return false;
    int low = ranks[0];
    int sum = 0;
    for (int i = 0; i < n; i++) {
        for (int j = i + 1; j < n; j++)
            if (ranks[i] == ranks[j]) return false;
        if (ranks[i] < low) low = ranks[i];
        sum += ranks[i];
    }
    return sum - n * low == crib_hand::kSpreads[n];
}

int CribHand::CountRuns(int* runCountOut) {
    int ranks[5];
    for (int i = 0; i < 5; i++) ranks[i] = GetCard(i)->GetRank();
    int runs = 0;
    int points = 0;
    if (IsRun(ranks, 5)) {
        runs = 1;
        points = 5;
    } else {
        // Every four of the five (leaving one out), then, with none, every three (two out).
        for (int out = 0; out < 5; out++) {
            int four[4];
            int n = 0;
            for (int i = 0; i < 5; i++)
                if (i != out) four[n++] = ranks[i];
            if (IsRun(four, 4)) {
                runs++;
                points += 4;
            }
        }
        if (runs == 0)
            for (int a = 0; a < 5; a++)
                for (int b = a + 1; b < 5; b++) {
                    int three[3];
                    int n = 0;
                    for (int i = 0; i < 5; i++)
                        if (i != a && i != b) three[n++] = ranks[i];
                    if (IsRun(three, 3)) {
                        runs++;
                        points += 3;
                    }
                }
    }
    if (runCountOut) *runCountOut = runs;
    return points;
}

int CribHand::CountFlush() {
    const int suit = GetCard(0)->GetSuit();
    for (int i = 1; i < 4; i++)
        if (GetCard(i)->GetSuit() != suit) return 0;
    if (GetCard(4)->GetSuit() == suit) return 5;
    return GetId() == CRIB_HAND_CRIB ? 0 : 4;
}

int CribHand::CountNobs() {
    const int suit = GetCard(4)->GetSuit();
    for (int i = 0; i < 4; i++)
        if (GetCard(i)->GetRank() == 11 && GetCard(i)->GetSuit() == suit) return 1;
    return 0;
}

// ---- Scoring a pegging play

namespace crib_hand {

CribTrick* GameTrick() {
    CribGameLink* game = GetCribGame();
    return game ? game->GetTrick() : nullptr;
}

bool IsRecording() {
    CribGameLink* game = GetCribGame();
    return game && game->GetScriptState() == CRIB_STATE_SCORE_PLAY;
}

void Record(bool record, int event) {
    if (record)
        if (CribGameLink* game = GetCribGame()) game->RecordPeggingEvent(event);
}

}  // namespace crib_hand

int CribHand::ScorePegging() {
    const bool record = crib_hand::IsRecording();
    const int points =
        ScoreFifteenAndThirtyOne(record) + ScorePairs(record) + ScoreRuns(record) + ScoreLastCard();
    m_nPlayPoints = points;
    return points;
}

int CribHand::ScoreFifteenAndThirtyOne(bool record) {
    const CribTrick* trick = crib_hand::GameTrick();
    if (!trick) return 0;
    if (trick->GetCount() == 15) {
        crib_hand::Record(record, 2);
        return 2;
    }
    if (trick->GetCount() == 31) {
        crib_hand::Record(record, 11);
        return 2;
    }
    return 0;
}

int CribHand::ScorePairs(bool record) {
    const CribTrick* trick = crib_hand::GameTrick();
    if (!trick) return 0;
    const int s = trick->GetSeries();
    const int n = trick->GetPlayedCount();
    const int r = trick->GetRank(n - 1);
    if (s < 2 || trick->GetRank(n - 2) != r) return 0;
    int points = 2;
    int event = 3;
    if (s > 2 && trick->GetRank(n - 3) == r) {
        points = 6;
        event = 4;
        if (s > 3 && trick->GetRank(n - 4) == r) {
            points = 12;
            event = 5;
        }
    }
    crib_hand::Record(record, event);
    return points;
}

bool CribHand::IsRunOfLast(int n) {
    const CribTrick* trick = crib_hand::GameTrick();
    if (!trick || n < 3 || n > 7) return false;
    const int played = trick->GetPlayedCount();
    int ranks[7];
    for (int i = 0; i < n; i++) ranks[i] = trick->GetRank(played - n + i);
    int low = ranks[0];
    int sum = 0;
    for (int i = 0; i < n; i++) {
        for (int j = i + 1; j < n; j++)
            if (ranks[i] == ranks[j]) return false;
        if (ranks[i] < low) low = ranks[i];
        sum += ranks[i];
    }
    return sum - n * low == crib_hand::kSpreads[n];
}

int CribHand::ScoreRuns(bool record) {
    const CribTrick* trick = crib_hand::GameTrick();
    if (!trick || trick->GetSeries() < 3 || ScorePairs(false) != 0) return 0;
    int longest = 0;
    for (int n = 3; n <= trick->GetSeries() && n <= trick->GetPlayedCount() && n <= 7; n++)
        if (IsRunOfLast(n)) longest = n;
    if (longest > 0) crib_hand::Record(record, longest + 3);
    return longest;
}

int CribHand::ScoreLastCard() {
    m_nLastCardPoint = AreAllCardsPlayed() && !IsCountThirtyOne() ? 1 : 0;
    return m_nLastCardPoint;
}

bool CribHand::IsCountThirtyOne() {
    const CribTrick* trick = crib_hand::GameTrick();
    return trick && trick->GetCount() == 31;
}

bool CribHand::AreAllCardsPlayed() {
    const CribTrick* trick = crib_hand::GameTrick();
    return trick && trick->AreAllCardsPlayed();
}

bool CribHand::HasLastCardPoint() {
    return AreAllCardsPlayed() && m_nLastCardPoint != 0;
}
