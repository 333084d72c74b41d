/*
 * Converts a slot-based solitaire table to and from a flat byte record whose offsets come from the
 * game's record shape. Saving and restoring both work on a local byte vector, with spans into it
 * standing for the common part and the slots of each pile. The game's own hooks supply or take the
 * contents, and extras are handled after the shared parts. The rest deals with the foundations'
 * base rank, a button position and how a pile's fan moves.
 */
#include "Card/solitaire/solslotgame.h"

#include <cstring>
#include <vector>

#include "kivlib/kivbutton.h"
#include "kivlib/platform/bytefields.h"

namespace {

constexpr int kButtonY = 547;

// The runs point into bytes, so the vector must outlive them and not be resized; writing to a run
// writes the record. In a block at offset 100 with 20 slots per pile, the third pile starts at
// byte 140.
std::vector<SolSlotRun> SlotRuns(const SolRecordShape& shape, std::vector<uint8_t>& bytes) {
    std::vector<SolSlotRun> runs;
    for (const SolSlotBlock& block : shape.blocks)
        for (int p = 0; p < block.nPiles; ++p) {
            auto* slots = reinterpret_cast<int8_t*>(bytes.data() + block.nOffset + p * block.nSlots);
            runs.push_back(
                {block.nFirstPile + p, std::span<int8_t>(slots, static_cast<size_t>(block.nSlots))});
        }
    return runs;
}

std::span<uint8_t, kSolCardRecordSize> CommonPart(const SolRecordShape& shape, std::vector<uint8_t>& bytes) {
    return std::span<uint8_t, kSolCardRecordSize>(bytes.data() + shape.nCommonAt, kSolCardRecordSize);
}

// The x and y values are two separate arrays of 4-byte little-endian integers with one entry per
// pile, so pile 3 is read 12 bytes into each.
void ReadShapeNextPositions(const SolRecordShape& shape, const std::vector<uint8_t>& bytes, size_t piles,
                            std::vector<int32_t>& xs, std::vector<int32_t>& ys) {
    xs.resize(piles);
    ys.resize(piles);
    for (size_t i = 0; i < piles; ++i) {
        xs[i] = LoadLE<int32_t>(bytes.data() + shape.nNextXAt + 4 * i);
        ys[i] = LoadLE<int32_t>(bytes.data() + shape.nNextYAt + 4 * i);
    }
}

}  // namespace

void SolSlotGame::WriteSaveRecord(uint8_t* record) {
    const SolRecordShape& shape = GetRecordShape();
    // Starts zeroed, so bytes that no later step fills are saved as 0.
    std::vector<uint8_t> bytes(static_cast<size_t>(shape.nSize), 0);
    WriteCardRecord(CommonPart(shape, bytes));
    FillSlots(SlotRuns(shape, bytes));
    std::vector<int32_t> xs(m_pHands.size()), ys(m_pHands.size());
    FillNextPositions(xs, ys);
    for (size_t i = 0; i < xs.size(); ++i) {
        StoreLE(bytes.data() + shape.nNextXAt + 4 * i, xs[i]);
        StoreLE(bytes.data() + shape.nNextYAt + 4 * i, ys[i]);
    }
    WriteRecordExtras(bytes.data());
    std::memcpy(record, bytes.data(), bytes.size());
}

// The checks run in order and stop at the first failure, so extras are examined only when slots
// and positions are sound.
bool SolSlotGame::IsSaveRecordSound(const uint8_t* record) {
    const SolRecordShape& shape = GetRecordShape();
    std::vector<uint8_t> bytes(record, record + shape.nSize);
    std::vector<int32_t> xs, ys;
    ReadShapeNextPositions(shape, bytes, m_pHands.size(), xs, ys);
    return AreSlotsSound(SlotRuns(shape, bytes), CommonPart(shape, bytes)) && ArePositionsSound(xs, ys) &&
           AreRecordExtrasSound(bytes.data());
}

void SolSlotGame::RestoreSaveRecord(const uint8_t* record) {
    RestoreShapedRecord(record);
}

// A refused record returns false before the table is touched. Otherwise the table is rebuilt
// first, then the extras are read, and FinishRestore comes last, when both are in place.
bool SolSlotGame::RestoreShapedRecord(const uint8_t* record) {
    if (!TakesRecord(record)) return false;
    const SolRecordShape& shape = GetRecordShape();
    std::vector<uint8_t> bytes(record, record + shape.nSize);
    std::vector<int32_t> xs, ys;
    ReadShapeNextPositions(shape, bytes, m_pHands.size(), xs, ys);
    RestoreTable(CommonPart(shape, bytes), SlotRuns(shape, bytes), xs, ys);
    ReadRecordExtras(bytes.data());
    FinishRestore();
    return true;
}

// The first foundation with a positive base rank answers for all of them; 0 means none has one.
int SolSlotGame::GetFoundationBase() {
    for (SolHand* pile : m_pHands)
        if (pile && pile->GetKind() == SOL_FOUNDATION && pile->m_nBaseRank > 0) return pile->m_nBaseRank;
    return 0;
}

void SolSlotGame::SetFoundationBase(int rank) {
    for (SolHand* pile : m_pHands)
        if (pile && pile->GetKind() == SOL_FOUNDATION) {
            pile->m_nBaseRank = rank;
            pile->ShowBaseRankOutline();
        }
}

void SolSlotGame::PlaceButtonsLow() {
    // The undo button keeps its place: lower down the menu bar would cover it.
    if (kivButton* newGame = GetNewGameButton()) newGame->SetPosition(700, kButtonY);
}

void SolTableHand::Layout(int index) {
    ApplyPileLayout(*this, index, m_layout);
}

// Direction 0 fans downwards and 1 to the right; other directions leave the next position alone.
void SolTableHand::AdvanceFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() + m_nStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() + m_nStepRight);
}

// Undoes one AdvanceFan exactly, provided the direction and steps haven't changed in between.
void SolTableHand::RetreatFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() - m_nStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() - m_nStepRight);
}
