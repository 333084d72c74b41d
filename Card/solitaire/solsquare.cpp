/*
 * Plays a game in which one turned card at a time goes to an empty cell or, while the option and
 * the limit allow it, to the discard pile. The turn-up pile also serves as the waste, so the
 * stock's ordinary draw fills it, and SolSquareHand::RemoveCard starts that draw when the turned
 * card leaves. Saving, checking and restoring share one SolSquareRecord, whose vectors are sized
 * first and then tied to the piles as slot runs.
 */
#include "Card/solitaire/solsquare.h"

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/bytefields.h"

namespace {

// Reserved bytes after the card slots, up to a four-byte boundary.
int ReservedBytes(int cells, int discards) {
    // With 25 cells and 5 discards the slots take 31 bytes, so 1 is reserved. The outer remainder
    // turns a result of 4 into 0 when the slots already end on a boundary.
    return (4 - (cells + 1 + discards) % 4) % 4;
}

// One field order serves both the reader and the writer, so the two cannot drift apart. A change
// here alters the layout of the record and must be matched in GetSquareRecordSize.
template <class IO, class Record>
void TransferSquareRecord(IO& io, Record& r, int reserved) {
    io.Bytes(r.anCells.data(), r.anCells.size());
    io.Bytes(r.anTurnUp, 1);
    io.Bytes(r.anDiscards.data(), r.anDiscards.size());
    io.Pad(static_cast<size_t>(reserved));
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}

}  // namespace

SolSquareRecord MakeSquareRecord(int cells, int discards) {
    SolSquareRecord record;
    record.anCells.assign(static_cast<size_t>(cells), -1);
    record.anDiscards.assign(static_cast<size_t>(discards), -1);
    record.anNextX.assign(static_cast<size_t>(cells + 2), 0);
    record.anNextY.assign(static_cast<size_t>(cells + 2), 0);
    return record;
}

int GetSquareRecordSize(int cells, int discards) {
    // Each of the cells + 2 piles stores two int32 positions, hence 8 bytes a pile. For 25 cells
    // and 5 discards that is 31 + 1 + 216 = 248 bytes before the common part.
    return cells + 1 + discards + ReservedBytes(cells, discards) + 8 * (cells + 2) + kSolCardRecordSize;
}

bool WriteSquareRecord(const SolSquareRecord& record, std::span<uint8_t> out) {
    const int cells = static_cast<int>(record.anCells.size());
    const int discards = static_cast<int>(record.anDiscards.size());
    ByteWriter writer(out.data(), out.size());
    // The shared transfer takes a record it may change, since reading fills it; writing from a
    // const record therefore needs a copy.
    SolSquareRecord copy = record;
    TransferSquareRecord(writer, copy, ReservedBytes(cells, discards));
    return writer.Ok();
}

bool ReadSquareRecord(std::span<const uint8_t> in, SolSquareRecord& record) {
    // The vector sizes decide how many bytes are read, so the record must come from
    // MakeSquareRecord with the game's own counts.
    const int cells = static_cast<int>(record.anCells.size());
    const int discards = static_cast<int>(record.anDiscards.size());
    ByteReader reader(in.data(), in.size());
    TransferSquareRecord(reader, record, ReservedBytes(cells, discards));
    return reader.Ok();
}

// ---- The game

SolSquare::SolSquare(SolitaireHost& host, int type, int cells, int discards)
    : SolVariant(host, type), m_nCells(cells), m_nDiscards(discards) {}

void SolSquare::ReadOptions() {
    m_bNoDiscardPile = GetOption(0) ? 1 : 0;
    m_nDrawCount = 1;
    m_nStockCount = 52;
}

void SolSquare::CreatePiles() {
    SolVariant::CreatePiles();
    ShowDiscardPile();
}

void SolSquare::ShowDiscardPile() {
    SolHand* discard = GetHand(GetDiscardIndex());
    if (!discard) return;
    if (kivView* outline = discard->GetOutline()) m_bNoDiscardPile ? outline->Hide() : outline->Show();
    discard->m_nEmptyRule = m_bNoDiscardPile ? 0 : 4;
}

void SolSquare::StartPlay() {
    SolHand* turnUp = GetHand(GetTurnUpIndex());
    // The first card is turned before m_bDealing is cleared, because DrawCards counts a move
    // whenever that flag is clear.
    if (SolStock* stock = GetStock()) stock->DrawCards();
    if (SolCard* card = turnUp->GetTopCard()) {
        card->SetPosition(turnUp->GetNextX(), turnUp->GetNextY());
        card->ShowFace();
        card->Show();
    }
    m_bDealing = false;
    if (SolStock* stock = GetStock()) stock->Refresh();
    RecordTime(true);
}

bool SolSquare::MayDiscard(SolCard* card) {
    return card && card->GetPile() == GetHand(GetTurnUpIndex()) && !m_bNoDiscardPile &&
           GetHand(GetDiscardIndex())->Size() < m_nDiscards;
}

int SolSquare::FindFoundationFor(SolCard* card) {
    return MayDiscard(card) ? GetDiscardIndex() : -1;
}

int SolSquare::FindTableauFor(SolCard* card) {
    if (!card || card->GetPile() != GetHand(GetTurnUpIndex())) return -1;
    // The discard pile comes before the cells: while it is open and has room, a turned card is
    // sent there, and only then to the lowest empty cell.
    if (MayDiscard(card)) return GetDiscardIndex();
    for (int c = 0; c < m_nCells; ++c)
        if (GetHand(c)->Size() == 0) return c;
    return -1;
}

bool SolSquare::HasMovesLeft() {
    // Only the cells count. Room on the discard pile does not keep the game going once the square
    // is full.
    for (int c = 0; c < m_nCells; ++c)
        if (GetHand(c)->Size() == 0) return true;
    return false;
}

void SolSquare::ApplyOptions() {
    // The options are read again only while the game is over or untouched; the piles are laid
    // out again either way, so the discard pile's outline follows the option in force.
    Solitaire_Game::ApplyOptions();
    ShowDiscardPile();
}

// ---- The record

int SolSquare::GetSaveRecordSize() {
    return GetSquareRecordSize(m_nCells, m_nDiscards);
}

namespace {

// The runs are views into the record, not copies: filling them writes the record itself. The
// record must outlive them, and its vectors must not be resized while they are in use.
std::vector<SolSlotRun> SquareSlotRuns(SolSquareRecord& record, int cells) {
    std::vector<SolSlotRun> runs;
    for (int c = 0; c < cells; ++c) runs.push_back({c, std::span<int8_t>(&record.anCells[c], 1)});
    runs.push_back({cells, std::span<int8_t>(record.anTurnUp, 1)});
    runs.push_back({cells + 1, record.anDiscards});
    return runs;
}

}  // namespace

void SolSquare::WriteSaveRecord(uint8_t* bytes) {
    SolSquareRecord record = MakeSquareRecord(m_nCells, m_nDiscards);
    WriteCardRecord(record.anCommon);
    FillSlots(SquareSlotRuns(record, m_nCells));
    FillNextPositions(record.anNextX, record.anNextY);
    WriteSquareRecord(record, std::span<uint8_t>(bytes, static_cast<size_t>(GetSaveRecordSize())));
}

bool SolSquare::IsSaveRecordSound(const uint8_t* bytes) {
    SolSquareRecord record = MakeSquareRecord(m_nCells, m_nDiscards);
    ReadSquareRecord(std::span<const uint8_t>(bytes, static_cast<size_t>(GetSaveRecordSize())), record);
    return AreSlotsSound(SquareSlotRuns(record, m_nCells), record.anCommon) &&
           ArePositionsSound(record.anNextX, record.anNextY);
}

void SolSquare::RestoreSaveRecord(const uint8_t* bytes) {
    if (!TakesRecord(bytes)) return;
    SolSquareRecord record = MakeSquareRecord(m_nCells, m_nDiscards);
    ReadSquareRecord(std::span<const uint8_t>(bytes, static_cast<size_t>(GetSaveRecordSize())), record);
    RestoreTable(record.anCommon, SquareSlotRuns(record, m_nCells), record.anNextX, record.anNextY);
    RereadOptions();
    // Comes after the options are read again, so that the outline and the empty rule match the
    // discard setting then in force.
    ShowDiscardPile();
    if (SolCard* card = GetHand(GetTurnUpIndex())->GetTopCard()) card->ShowFace();
    FinishRestore();
}

// ---- The pile

void SolSquareHand::RemoveCard(SolCard* card) {
    SolHand::RemoveCard(card);
    auto& square = static_cast<SolSquare&>(m_game);
    // The card has already left the pile at this point, which matters because DrawCards refuses a
    // waste that is full. During an undo no card may be turned, or taking back a move would itself
    // draw from the stock.
    if (m_game.m_bUndoing || GetKind() != SOL_FLIP || !square.TurnsNextCard()) return;
    if (SolStock* stock = m_game.GetStock()) {
        stock->DrawCards();
        stock->Refresh();
    }
}
