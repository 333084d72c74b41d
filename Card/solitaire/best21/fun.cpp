/*
 * Runs the rounds of a game that builds five blackjack hands side by side. CheckGameOver starts
 * the clock at the first card in a column, refreshes the readouts and score, then ends the round
 * once HasMovesLeft finds a bust or nothing left to play.
 */
#include "Card/solitaire/best21/fun.h"

#include "Card/solitaire/best21/funhand.h"
#include "Card/solitaire/solitairepictures.h"
#include "Card/solitaire/solstock.h"
#include "shell/look/soundnumbers.h"

SolHand* Fun::NewPile() {
    return new FunHand(*this);
}

void Fun::CreateExtras() {
    ShowBackground(SOL_ARCADE_FIRST_TABLE_VIEW + 1);
    CreateColumnReadouts();
    ShowColumnReadouts();
}

bool Fun::HasMovesLeft() {
    // A count of 0 for a column that holds cards means it went past 21.
    for (int c = 0; c < kFunColumns; ++c)
        if (GetHand(c)->Size() > 0 && GetBlackjackCount(c) == 0) {
            PlaySound(sounds::kBust);
            return false;
        }
    if (SolStock* stock = GetStock(); stock && stock->GetCount() > 0) return true;
    return GetHand(kFunFlip)->Size() > 0;
}

void Fun::CheckGameOver() {
    m_host.EnableSaveMenu(true);
    for (int c = 0; c < kFunColumns; ++c)
        if (GetHand(c)->Size() > 0) StartClockOnce();
    ShowColumnReadouts();
    ShowScoreDigits(GetRoundScore() + m_nTotalScore);
    // IsRoundOver is asked first, so a finished round does not play the bust sound again through
    // HasMovesLeft.
    if (!IsRoundOver() && !HasMovesLeft()) EndArcadeRound(false);
}

int Fun::GetRoundScore() {
    // IsOverOrUntouched covers two cases; m_bGameOver rules out the finished one, whose score
    // still counts.
    if (!m_bGameOver && IsOverOrUntouched()) return 0;
    int score = 0;
    for (int c = 0; c < kFunColumns; ++c) {
        if (GetHand(c)->Size() == 0) continue;
        const int count = GetBlackjackCount(c);
        // Counts of 21, 18 and a bust give 12,100 + 1,800 + 0 = 13,900.
        score += 100 * count + (count == 21 ? 10000 : 0);
    }
    return score;
}

// ---- The record

void Fun::WriteSaveRecord(uint8_t* bytes) {
    FunRecord record;
    WriteTable(bytes, record);
}

bool Fun::IsSaveRecordSound(const uint8_t* bytes) {
    FunRecord record = ReadSolRecord<FunRecord>(bytes);
    return IsTableSound(record);
}

void Fun::RestoreSaveRecord(const uint8_t* bytes) {
    FunRecord record;
    if (!RestoreTableFrom(bytes, record)) return;
    FinishRoundRestore(record);
}
