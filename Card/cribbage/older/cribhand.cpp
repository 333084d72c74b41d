/*
 * Keeps a hand's or the crib's cards in rank order, lays them out on the table and works out
 * cribbage points. Two kinds of scoring share m_nPlayPoints, so each overwrites the other's
 * result: CountScore reads the hand's own first five cards, while ScorePegging ignores them and
 * reads the cards played so far from the game's trick. Layout runs on a next place that starts at
 * the home position and moves on with each card, so any full relayout must first set it back to
 * home.
 */
#include "Card/cribbage/older/cribhand.h"

#include "Card/cribbage/older/cribplayer.h"
#include "Card/cribbage/older/cribtrick.h"

namespace crib_hand {

// Entry n is 0+1+...+(n-1), the sum of n ranks in a row measured from the lowest. Distinct ranks
// reach it only when they have no gap: 3, 4, 5 give 12 - 3*3 = 3.
constexpr int kSpreads[8] = {0, 0, 0, 3, 6, 10, 15, 21};
constexpr int kFarestX = 700;
constexpr int kArrangePasses = 7;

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

// The old owner must be read before SetOwner replaces it, because it tells which seat's hand still
// holds the card. The card is not positioned here; only the next place moves on.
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

// Closes the gap by laying the remaining cards again from home. Delete must leave the card object
// alive, since AddCard goes on using it afterwards.
void CribHand::RemoveCard(CribCard* card) {
    SetNextX(GetHomeX());
    SetNextY(GetHomeY());
    Delete(card);
    for (int i = 0; i < Size(); i++) {
        CribCard* other = GetCard(i);
        // A card in the tray keeps its position and takes up no place in the row.
        if (other->m_bInTray) continue;
        other->SetPosition(GetNextX(), GetNextY());
        AdvancePosition();
    }
}

void CribHand::InsertCard(CribCard* card, bool descending) {
    CribGameLink* game = GetCribGame();
    // While restoring, cards keep the order in which they arrive instead of being sorted.
    if ((game && game->IsRestoring()) || IsEmpty()) {
        AddToEnd(card);
        return;
    }
    for (int i = 0; i < Size(); i++) {
        const int rank = GetCard(i)->GetRank();
        // An equal rank also stops the search, so a 7 added to 3, 7, 9 goes in front of the old 7.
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
    // Cards in the tray, in the crib or already played stay where they are and use no place.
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
        // Runs the row backwards but still gives rising priorities: with six cards, index 5 gets 5
        // and index 0 gets 10, so cards further along lie on top.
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
                // On equal positions the later card in the hand wins, and a card beyond kFarestX
                // is not picked.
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

namespace crib_hand {

// The first five cards' ranks and suits, read once.
struct Five {
    // Five cards must be in the hand. The order matters for Flush and Nobs, which treat the fifth
    // card as the starter.
    int ranks[5];
    int suits[5];
    explicit Five(const CribHand& hand) {
        for (int i = 0; i < 5; i++) {
            ranks[i] = hand.GetCard(i)->GetRank();
            suits[i] = hand.GetCard(i)->GetSuit();
        }
    }
};

int Fifteens(const Five& f) {
    // ways[s]: the sets of the cards so far whose values add up to s; no one card is 15.
    int ways[16] = {1};
    // Cards are added one at a time, with tens and court cards worth 10. After four fives ways[5]
    // is 4 and ways[15] is 4; a jack then adds ways[5] to ways[15], making 8 sets and 16 points.
    for (int i = 0; i < 5; i++) {
        const int v = f.ranks[i] > 9 ? 10 : f.ranks[i];
        // Going down from 15 reads sums that do not yet include this card, so no card is used
        // twice in a set.
        for (int s = 15; s >= v; s--) ways[s] += ways[s - v];
    }
    return 2 * ways[15];
}

int Pairs(const Five& f) {
    int counts[14] = {};
    for (int r : f.ranks) counts[r]++;
    int points = 0;
    int three = 0;
    for (int r = 1; r <= 13; r++) {
        // Four of a kind leaves a single fifth card, which cannot pair, so nothing more can be
        // added.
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

// Five in a row scores 5; else each four in a row 4; with none, each three in a row 3. Among
// five cards only one stretch of three or more ranks can lie in a row: its length times the
// cards of each of its ranks.
int Runs(const Five& f, int* runCountOut) {
    int counts[15] = {};
    for (int r : f.ranks) counts[r]++;
    int runs = 0;
    int points = 0;
    int length = 0;
    // Rank 14 is a step past the king that closes a stretch ending there. The ace is only low, so
    // queen, king, ace is no run.
    for (int r = 1; r <= 14 && runs == 0; r++) {
        if (r <= 13 && counts[r] > 0) {
            length++;
            continue;
        }
        if (length >= 3) {
            runs = 1;
            // For 3, 4, 4, 5, 9 the stretch closes at rank 6 with length 3; the counts 1*2*1 give
            // two runs and 6 points.
            for (int k = r - length; k < r; k++) runs *= counts[k];
            points = runs * length;
        }
        length = 0;
    }
    if (runCountOut) *runCountOut = runs;
    return points;
}

// The first four cards must share a suit. A hand then scores 4, or 5 if the starter matches; the
// crib scores only with all five.
int Flush(const Five& f, bool crib) {
    for (int i = 1; i < 4; i++)
        if (f.suits[i] != f.suits[0]) return 0;
    if (f.suits[4] == f.suits[0]) return 5;
    return crib ? 0 : 4;
}

// Only the first four cards are searched, so a jack that is itself the fifth card earns nothing
// here.
int Nobs(const Five& f) {
    for (int i = 0; i < 4; i++)
        if (f.ranks[i] == 11 && f.suits[i] == f.suits[4]) return 1;
    return 0;
}

}  // namespace crib_hand

// Besides returning the total, this hands the separate parts to the game and stores the total in
// m_nPlayPoints. The single Count methods below recompute their part and store nothing.
int CribHand::CountScore() {
    using namespace crib_hand;
    CribGameLink* game = GetCribGame();
    const Five five(*this);
    CribCountParts parts;
    parts.fifteens = Fifteens(five);
    parts.pairs = Pairs(five);
    parts.runs = Runs(five, nullptr);
    parts.flush = Flush(five, GetId() == CRIB_HAND_CRIB);
    parts.nobs = Nobs(five);
    if (game) game->SetHandCounts(parts);
    m_nPlayPoints = parts.Total();
    return m_nPlayPoints;
}

int CribHand::CountFifteens() {
    return crib_hand::Fifteens(crib_hand::Five(*this));
}

int CribHand::CountPairs() {
    return crib_hand::Pairs(crib_hand::Five(*this));
}

bool CribHand::IsRun(const int* ranks, int n) {
    if (n < 3 || n > 5) return false;
    int low = ranks[0];
    int sum = 0;
    for (int i = 0; i < n; i++) {
        // Duplicates must be refused before the sum test, which they can fool: 2, 2, 5 gives 9 -
        // 3*2 = 3, the same as a real run of three.
        for (int j = i + 1; j < n; j++)
            if (ranks[i] == ranks[j]) return false;
        if (ranks[i] < low) low = ranks[i];
        sum += ranks[i];
    }
    return sum - n * low == crib_hand::kSpreads[n];
}

int CribHand::CountRuns(int* runCountOut) {
    return crib_hand::Runs(crib_hand::Five(*this), runCountOut);
}

int CribHand::CountFlush() {
    return crib_hand::Flush(crib_hand::Five(*this), GetId() == CRIB_HAND_CRIB);
}

int CribHand::CountNobs() {
    return crib_hand::Nobs(crib_hand::Five(*this));
}

// ---- Scoring a pegging play

namespace crib_hand {

CribTrick* GameTrick() {
    CribGameLink* game = GetCribGame();
    return game ? game->GetTrick() : nullptr;
}

// Events are recorded only in the score-play state, so scoring a play at any other time leaves no
// events behind.
bool IsRecording() {
    CribGameLink* game = GetCribGame();
    return game && game->GetScriptState() == CRIB_STATE_SCORE_PLAY;
}

void Record(bool record, int event) {
    if (record)
        if (CribGameLink* game = GetCribGame()) game->RecordPeggingEvent(event);
}

}  // namespace crib_hand

// Scores the trick as it stands after the latest play. The last-card point is added without an
// event, and m_nLastCardPoint is refreshed as a side effect.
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
    // The series length limits how far back the comparison may look, so an equal card before it
    // does not count.
    const int s = trick->GetSeries();
    const int n = trick->GetPlayedCount();
    const int r = trick->GetRank(n - 1);
    if (s < 2 || trick->GetRank(n - 2) != r) return 0;
    int points = 2;
    int event = 3;
    // Each further card counts only if all later ones matched: 7, 7, 7 in one series scores 6 with
    // event 4, not 2 plus 6.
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

// Tests the last n cards played, in whatever order they fell: 4, 6, 5 gives 15 - 3*4 = 3 and is a
// run. The limit of 7 fits both the ranks array and kSpreads.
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
    // When the last two cards pair, every longer tail holds a duplicate and no run is possible.
    // Passing false keeps this check from recording the pair a second time.
    if (!trick || trick->GetSeries() < 3 || ScorePairs(false) != 0) return 0;
    int longest = 0;
    // The loop goes on after a failed length, because a longer tail may still be a run: after 4,
    // 2, 5, 3 the last three fail but all four score 4.
    for (int n = 3; n <= trick->GetSeries() && n <= trick->GetPlayedCount() && n <= 7; n++)
        if (IsRunOfLast(n)) longest = n;
    // Lengths 3 to 7 become events 6 to 10, between the pair events and the 11 used for
    // thirty-one.
    if (longest > 0) crib_hand::Record(record, longest + 3);
    return longest;
}

int CribHand::ScoreLastCard() {
    // A final card that makes exactly 31 has already earned 2 points, so it gets no extra one.
    // Every other case resets the stored point to 0.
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

// Relies on ScoreLastCard having run for the final play; while cards remain to be played, a stored
// point is not reported.
bool CribHand::HasLastCardPoint() {
    return AreAllCardsPlayed() && m_nLastCardPoint != 0;
}
