// The counting half of CribbageState: hands and crib with the starter, muggins and quick counts.
#include <algorithm>
#include <cstdlib>

#include "Card/cribbage/cribbagestate.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"

#define CRIBBAGE_COUNT_ASSERT(text) Assert(text, "cribbagestate", __LINE__)

// The breakdown goes into gameState.m_count, so that field always describes the latest count, and
// CountScoreLines reads it from there. CountCrib passes -1 as the seat, so a crib count leaves the
// players' m_nLastPoints alone.
int CribbageState::CountCards(int seat, const CardCode cards[CRIBBAGE_COUNT_CARDS], bool isCrib) {
    const int points = CribbageCounter::CountCards(cards, gameState.m_nStarter, isCrib, &gameState.m_count);
    if (IsSeat(seat)) Player(seat).m_nLastPoints = points;
    return points;
}

// Rebuilds a seat's hand from the played cards by owner, so a card not yet played is missing from
// it. The cards are packed from the front, one slot is held back for the starter, and the starter
// follows the last card found.
void CribbageState::CollectHand(int seat, CardCode cards[CRIBBAGE_COUNT_CARDS]) const {
    ClearCards(cards, CRIBBAGE_COUNT_CARDS);
    int n = 0;
    for (CardCode card : gameState.m_aPlayed)
        if (card != EMPTY_CARD && n < CRIBBAGE_COUNT_CARDS - 1 && GetCardOwner(card) == seat)
            cards[n++] = card;
    cards[n] = gameState.m_nStarter;
}

int CribbageState::CountHandOf(int seat) {
    CardCode cards[CRIBBAGE_COUNT_CARDS];
    CollectHand(seat, cards);
    return CountCards(seat, cards, false);
}

// CountCards expects the starter among the cards, so it joins the crib for the count. It must come
// out again, or the next count would add it a second time.
int CribbageState::CountCrib() {
    AddCardToCrib(gameState.m_nStarter);
    const int points = CountCards(-1, gameState.m_aCrib, true);
    RemoveCardFromCrib(gameState.m_nStarter);
    return points;
}

void CribbageState::ScoreHand() {
    const int a = gameState.m_nCurrentPlayer;
    Hooks().HidePegPoints();
    Hooks().ShadeCardsOf(OtherSeat(a));
    CardCode cards[CRIBBAGE_COUNT_CARDS];
    CollectHand(a, cards);
    LogHand(cards);
    const int points = CountCards(a, cards, false);
    // The record is for humans only and takes the true count, before PegCount looks at any muggins
    // claim.
    if (IsHuman(a) && ReadGameData().m_nHighestHand < points) {
        ChangeGameData([&](CribbageGameData& d) { d.m_nHighestHand = static_cast<int8_t>(points); });
        Hooks().SaveCurrentPlayer();
    }
    PegCount(a, points, CRIBBAGE_ENTRY_HAND);
}

void CribbageState::ScoreCrib() {
    const int a = gameState.m_nCurrentPlayer;
    const int points = CountCrib();
    if (IsHuman(a) && ReadGameData().m_nHighestCrib < points) {
        ChangeGameData([&](CribbageGameData& d) { d.m_nHighestCrib = static_cast<int8_t>(points); });
        Hooks().SaveCurrentPlayer();
    }
    PegCount(a, points, CRIBBAGE_ENTRY_CRIB);
}

// Outside the quick count a human's count under muggins has been judged by its entry dialog
// already; here only the quick count's stored entry is judged.
void CribbageState::PegCount(int seat, int points, int kind) {
    if (!GetMuggins() || !IsHuman(seat)) {
        AddScore(seat, points);
        return;
    }
    if (!QuickCountMode()) return;
    const int entry = GetQuickEntry(kind, seat);
    if (entry < 0) {
        AddScore(seat, points);
        gameState.m_nMugginsPegged = points;
        return;
    }
    ApplyMuggins(points, entry);
}

// The player pegs the smaller of count and claim. With a real 8, a claim of 6 pegs 6, gives the
// opponent 2 and returns -2; a claim of 10 pegs 8, gives the opponent 2 and returns 2. Zero means
// the claim was right.
int CribbageState::ApplyMuggins(int realPoints, int claimedPoints) {
    const int a = gameState.m_nCurrentPlayer;
    const int pegged = std::min(realPoints, claimedPoints);
    AddScore(a, pegged);
    gameState.m_nMugginsPegged = pegged;
    // Whether the claim is too high or too low, the opponent pegs the difference.
    if (claimedPoints != realPoints) AddScore(OtherSeat(a), std::abs(claimedPoints - realPoints));
    return claimedPoints - realPoints;
}

void CribbageState::UpdateQuickCountMode() {
    gameState.m_bQuickCountMode = GetQuickCount() ? 1 : 0;
}

// Takes the snapshot that EndQuickCount restores, so it must run before the quick count pegs
// anything. The fresh CribbageQuickInfo drops the entries and final rows of the previous count.
void CribbageState::StartQuickCount() {
    UpdateQuickCountMode();
    DebugLog("QuickStart\n");
    gameState.m_nMugginsPegged = 0;
    CribbageQuickInfo& q = gameState.quickInfo;
    q = CribbageQuickInfo();
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++) {
        for (int i = 0; i < CRIBBAGE_DEAL_SIZE; i++)
            q.hands[seat][i] = static_cast<int16_t>(GetHand(seat)[i]);
        q.startScores[seat] = GetScore(seat);
    }
    if (gameState.m_aCrib[0] != EMPTY_CARD)
        for (int i = 0; i < 4; i++) q.crib[i] = static_cast<int16_t>(gameState.m_aCrib[i]);
    q.savedPlayer = static_cast<uint8_t>(gameState.m_nCurrentPlayer);
}

// Rows are appended in call order; finalScoreCount is the next free index. The count also
// overwrites m_count and the seat's m_nLastPoints.
void CribbageState::AddQuickHandScore(int seat) {
    CribbageQuickInfo& q = gameState.quickInfo;
    if (q.finalScoreCount >= CRIBBAGE_QUICK_ROWS) {
        CRIBBAGE_COUNT_ASSERT("gameState.quickInfo.finalScoreCount < 5");
        return;
    }
    q.finalScoreSeats[q.finalScoreCount] = seat;
    q.finalScores[q.finalScoreCount] = CountHandOf(seat);
    q.finalScoreCount++;
}

void CribbageState::AddQuickCribScore() {
    CribbageQuickInfo& q = gameState.quickInfo;
    if (q.finalScoreCount >= CRIBBAGE_QUICK_ROWS) {
        CRIBBAGE_COUNT_ASSERT("gameState.quickInfo.finalScoreCount < 5");
        return;
    }
    q.finalScoreSeats[q.finalScoreCount] = gameState.m_nDealer;
    q.finalScores[q.finalScoreCount] = CountCrib();
    q.finalScoreCount++;
}

// Puts the scores and the current player back as StartQuickCount found them, undoing whatever was
// pegged in between. The entries and final rows stay in quickInfo.
void CribbageState::EndQuickCount() {
    CribbageQuickInfo& q = gameState.quickInfo;
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++) Player(seat).m_nScore = q.startScores[seat];
    gameState.m_nCurrentPlayer = q.savedPlayer;
    q.curGuess = 0;
    gameState.m_nMugginsPegged = 0;
}

void CribbageState::SetQuickEntry(int kind, int seat, int points) {
    if (kind < 0 || kind > 1 || !IsSeat(seat)) {
        CRIBBAGE_COUNT_ASSERT("false");
        return;
    }
    CribbageQuickInfo& q = gameState.quickInfo;
    q.entryPoints[kind][seat] = points;
    if (q.curGuess < 4) q.curGuess++;
}

// An invalid kind or seat gives -1, which PegCount takes as no entry.
int CribbageState::GetQuickEntry(int kind, int seat) const {
    if (kind < 0 || kind > 1 || !IsSeat(seat)) return -1;
    return gameState.quickInfo.entryPoints[kind][seat];
}

// Turns the latest count's points into the number of separate scoring combinations. For 5-5-5-J
// with a 5 as starter and nobs, 16 fifteen points make 8 lines, 12 pair points 1 and nobs 1, so
// 10.
int CribbageState::CountScoreLines() const {
    const CribbageCountParts& c = gameState.m_count;
    int lines = c.m_nFifteenPoints / 2;
    // A pair, three of a kind and four of a kind are one line each; 4 is two pairs and 8 is three
    // of a kind plus a pair.
    switch (c.m_nPairPoints) {
        case 2:
        case 6:
        case 12:
            lines += 1;
            break;
        case 4:
        case 8:
            lines += 2;
            break;
        default:
            break;
    }
    // Above 5 the points come from repeated ranks: 6 is two runs of three, 8 two runs of four, 9
    // three runs of three (3-3-3-4-5) and 12 four runs of three (3-3-4-4-5).
    switch (c.m_nRunPoints) {
        case 3:
        case 4:
        case 5:
            lines += 1;
            break;
        case 6:
        case 8:
            lines += 2;
            break;
        case 9:
            lines += 3;
            break;
        case 12:
            lines += 4;
            break;
        default:
            break;
    }
    if (c.m_nFlushPoints) lines++;
    if (c.m_nNobsPoints) lines++;
    return lines;
}

void CribbageState::LogHand(const CardCode* cards) const {
    if (!DebugLogIsOn()) return;
    // One line, written once: the log flushes every write.
    char line[CRIBBAGE_COUNT_CARDS * CARD_TEXT_SIZE + 2];
    size_t used = 0;
    for (int i = 0; i < CRIBBAGE_COUNT_CARDS && cards[i] != EMPTY_CARD; i++) {
        char text[CARD_TEXT_SIZE];
        GetCardText(text, GetRank(cards[i]), GetSuit(cards[i]), false);
        // A card's text has at most CARD_TEXT_SIZE - 1 characters before its space; the 2 extra
        // bytes of the buffer hold the newline and the terminator.
        for (const char* c = text; *c; c++) line[used++] = *c;
        line[used++] = ' ';
    }
    line[used++] = '\n';
    line[used] = '\0';
    DebugLogString(line);
}

#undef CRIBBAGE_COUNT_ASSERT
