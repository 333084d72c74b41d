/*
 * Runs a Fast 21 round: after a move CheckGameOver clears the columns that have earned a bonus,
 * shows the score and ends the round when no card is left to place. Cleared cards leave the piles,
 * so their worth lives on only in the two counters and in the number of cards played. The bust
 * count comes from ZipHand, which raises it when it refuses a card.
 */
#include "Card/solitaire/fast21/zip.h"

#include "Card/solitaire/fast21/ziphand.h"
#include "Card/solitaire/solitairepictures.h"
#include "Card/solitaire/solstock.h"
#include "shell/look/soundnumbers.h"

namespace {

constexpr int kReadoutY = 132;

}  // namespace

SolHand* Zip::NewPile() {
    return new ZipHand(*this);
}

void Zip::ResetRoundCounters() {
    m_nTwentyOnes = 0;
    m_nFiveCardHands = 0;
}

void Zip::CreateExtras() {
    ShowBackground(SOL_ARCADE_FIRST_TABLE_VIEW + 2);
    m_twentyOnesReadout.Create(432, 418, kReadoutY);
    m_fiveCardReadout.Create(545, 531, kReadoutY);
    CreateColumnReadouts();
    ShowReadouts();
}

void Zip::ClearColumn(int column) {
    SolHand* pile = GetHand(column);
    while (SolCard* card = pile->GetTopCard()) {
        // The move is recorded first, while the card still belongs to the column.
        card->PushMove();
        pile->RemoveCard(card);
        card->Hide();
        card->SetPile(nullptr);
    }
    // The emptied column takes its next card at its base position again.
    pile->SetNextX(pile->m_nBaseX);
    pile->SetNextY(pile->m_nBaseY);
}

void Zip::CheckGameOver() {
    m_host.EnableSaveMenu(true);
    for (int c = 0; c < kZipColumns; ++c) {
        if (GetHand(c)->Size() == 0) continue;
        StartClockOnce();
        const int count = GetBlackjackCount(c);
        // Testing 21 first means five cards that make 21 earn the 1,000 and not the 750.
        if (count == 21) {
            PlaySound(sounds::kTwentyOne);
            ClearColumn(c);
            ++m_nTwentyOnes;
        } else if (count <= 20 && GetHand(c)->Size() == 5) {
            PlaySound(sounds::kFiveCardHand);
            ClearColumn(c);
            ++m_nFiveCardHands;
        }
    }
    ShowScoreDigits(GetRoundScore() + m_nTotalScore);
    ShowReadouts();
    SolStock* stock = GetStock();
    if (stock && stock->GetCount() == 0 && GetHand(kZipFlip)->Size() == 0 && !IsRoundOver())
        EndArcadeRound(false);
}

void Zip::ShowReadouts() {
    ShowColumnReadouts();
    m_twentyOnesReadout.Show(m_nTwentyOnes);
    m_fiveCardReadout.Show(m_nFiveCardHands);
}

int Zip::GetCardsPlayed() {
    SolStock* stock = GetStock();
    if (!stock) return 0;
    // Cards cleared from a column lie in none of these piles and so still count as played.
    return 52 - stock->GetCount() - GetHand(kZipFlip)->Size() - GetHand(kZipDiscard)->Size();
}

int Zip::GetRoundScore() {
    // An untouched round scores nothing, while one that has ended keeps its score.
    if (!m_bGameOver && IsOverOrUntouched()) return 0;
    int score = 0;
    for (int c = 0; c < kZipColumns; ++c)
        if (GetHand(c)->Size() > 0) score += GetBlackjackCount(c);
    const int played = GetCardsPlayed();
    score += 100 * played;
    // One card on the discard pile holds the count at 51 or less, so this bonus needs a round
    // without discards. For 20 cards played, two 21s, one five-card hand, one bust and columns
    // standing at 15 and 8, the score is 23 + 2000 + 2000 + 750 - 100 = 4673.
    if (played == 52) score += 10000;
    score += 1000 * m_nTwentyOnes + 750 * m_nFiveCardHands - 100 * m_nBustCount;
    return score;
}

// ---- The record

void Zip::WriteSaveRecord(uint8_t* bytes) {
    ZipRecord record;
    record.nTwentyOnes = static_cast<uint8_t>(m_nTwentyOnes);
    record.nFiveCardHands = static_cast<uint8_t>(m_nFiveCardHands);
    record.nBustCount = m_nBustCount;
    WriteTable(bytes, record);
}

bool Zip::IsSaveRecordSound(const uint8_t* bytes) {
    ZipRecord record = ReadSolRecord<ZipRecord>(bytes);
    // No round has more busts than cards.
    return IsTableSound(record) && record.nBustCount >= 0 && record.nBustCount <= 52;
}

void Zip::RestoreSaveRecord(const uint8_t* bytes) {
    ZipRecord record;
    if (!RestoreTableFrom(bytes, record)) return;
    m_nTwentyOnes = record.nTwentyOnes;
    m_nFiveCardHands = record.nFiveCardHands;
    m_nBustCount = record.nBustCount;
    FinishRoundRestore(record);
}
