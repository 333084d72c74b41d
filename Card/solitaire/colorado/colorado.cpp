/*
 * Runs the Colorado patience: the table layout, the refilling of emptied piles, the check for
 * remaining moves and the save record. A card leaving a tableau pile passes through
 * ColoradoHand::RemoveCard, which calls Refill when the pile is empty; the stock's draw then finds
 * its target through GetWastePile. Refill marks that draw so that the undo hooks can link it to
 * the move that caused it. Saving flattens the twenty piles into one byte stream, and both
 * checking and restoring split that stream again with SplitRecord.
 */
#include "Card/solitaire/colorado/colorado.h"

#include <array>
#include <vector>

#include "Card/solitaire/sollayout.h"
#include "Card/solitaire/solrefilldraw.h"
#include "Card/solitaire/solslotgame.h"
#include "Card/solitaire/solstock.h"

namespace {

// The number under which the collection's variant table lists this class; the two must agree.
constexpr int kType = 38;
// The left edges keep the tableau's step of 78, so foundations stand above columns: the ace group
// over the first four and the king group over the last four, since 10 + 6 * 78 = 478.
constexpr int kAceXs[4] = {10, 88, 166, 244};
constexpr int kKingXs[4] = {478, 556, 634, 712};

// Describes ten piles side by side. With a step of 78 from x = 10 the last one stands at 10 + 9 *
// 78 = 712.
constexpr SolPileLayout Row(int first, int y) {
    return {.nFirst = first,
            .nLast = first + 9,
            .nKind = SOL_TABLEAU,
            .nHomeX = 10,
            .nHomeY = y,
            .nStepX = 78,
            .nDirection = -1,
            .nMaxCards = 100,
            .nBuildRule = 10,
            .nEmptyRule = 4,
            .nLock = 1,
            .nFaceUp = 1,
            .bOutline = true};
}

// Both groups of four share everything but their positions and their build and empty rules, which
// are what tell ace foundations from king foundations.
constexpr SolPileLayout Foundations(int first, const int* xs, int build, int empty) {
    return {.nFirst = first,
            .nLast = first + 3,
            .nKind = SOL_FOUNDATION,
            .nHomeY = 50,
            .pHomeXs = xs,
            .nDirection = -1,
            .bSpread = false,
            .nMaxCards = 13,
            .nBuildRule = build,
            .nEmptyRule = empty,
            .nLock = 2,
            .bPileView = true,
            .bOutline = true};
}

// The pile numbers run without a gap from 0 to 28 and must agree with the constants in the class
// and with the 29 positions in the save record: 0..19 tableau, 20 holding, 21..24 ace foundations,
// 25..28 king foundations.
constexpr std::array<SolPileLayout, 5> kLayout = {{
    Row(0, 180),
    Row(10, 300),
    {.nFirst = 20,
     .nLast = 20,
     .nKind = SOL_FLIP,
     .nHomeX = 407,
     .nHomeY = 450,
     .nDirection = 0,
     .nMaxCards = 1,
     .nBuildRule = 0,
     .nEmptyRule = 4,
     .bOutline = true},
    Foundations(21, kAceXs, 4, 1),
    Foundations(25, kKingXs, 5, 2),
}};

class ColoradoHand : public SolTableHand {
public:
    explicit ColoradoHand(Colorado& game) : SolTableHand(game, kLayout, 17, 20), m_colorado(game) {}

    bool CanAccept(SolCard* card) override {
        // With two packs a second ace or king of a suit could otherwise open another foundation of
        // the same kind. Only the first card needs this test; a null card goes straight to the
        // base class because IsSuitFree reads the card.
        if (card && GetKind() == SOL_FOUNDATION && Size() == 0 && !m_colorado.IsSuitFree(this, card))
            return false;
        return SolTableHand::CanAccept(card);
    }
    void RemoveCard(SolCard* card) override {
        // The base class removes the card first, so that Size() below already shows whether the
        // pile is empty.
        SolTableHand::RemoveCard(card);
        // Undoing and dealing also take cards from piles, and a refill then would draw a stock
        // card nobody played. The test on the kind keeps the holding pile from being refilled when
        // its card leaves.
        if (!m_colorado.m_bUndoing && !m_colorado.m_bDealing && GetKind() == SOL_TABLEAU && Size() == 0)
            m_colorado.Refill();
    }

private:
    Colorado& m_colorado;
};

}  // namespace

Colorado::Colorado(SolitaireHost& host) : SolVariant(host, kType) {}

SolHand* Colorado::NewPile() {
    return new ColoradoHand(*this);
}

void Colorado::ReadOptions() {
    m_nDrawCount = 1;
    // The 104 cards of two packs less the twenty dealt to the tableau.
    m_nStockCount = 84;
}

SolHand* Colorado::GetWastePile() {
    // The lowest-numbered empty pile wins: with 3 and 7 empty the answer is 3. The holding pile is
    // the fallback when no tableau pile is empty.
    for (int p = 0; p < kPiles; ++p)
        if (SolHand* pile = GetHand(p); pile && pile->Size() == 0) return pile;
    return GetHand(kHolding);
}

void Colorado::StartPlay() {
    if (GetStock()) GetStock()->Refresh();
    RecordTime(true);
}

bool Colorado::IsSuitFree(SolHand* foundation, SolCard* card) {
    // Narrows the search to the foundation's own group of four, since each suit is built once
    // upwards and once downwards. With the ace of hearts on 22, foundation 23 refuses the other
    // ace of hearts, while 25..28 have no say.
    const int first = foundation->GetId() < kFirstKingFoundation ? kFirstAceFoundation : kFirstKingFoundation;
    for (int f = first; f < first + 4; ++f) {
        SolCard* top = GetHand(f)->GetTopCard();
        if (f != foundation->GetId() && top && top->GetSuit() == card->GetSuit()) return false;
    }
    return true;
}

void Colorado::Refill() {
    SolStock* stock = GetStock();
    // With the stock used up the emptied pile simply stays empty.
    if (!stock || stock->GetCount() <= 0) return;
    stock->DrawCards();
    stock->Refresh();
    // Must follow the draw, because it marks the latest one; OnStockUndo relies on this mark to
    // recognise a refill.
    SolMarkLastDraw(*GetDeck());
}

void Colorado::OnCardUndo(SolCard* card) {
    // Setting m_bLinkedMove ties this undo to a neighbouring move, so that a refill and the move
    // that emptied the pile are taken back together.
    if (card->GetNewestMove().bVariantMark) m_bLinkedMove = true;
}

void Colorado::OnStockUndo() {
    if (SolIsRefillDrawUndone(*GetDeck())) m_bLinkedMove = true;
}

bool Colorado::HasMovesLeft() {
    // A card left in the stock can still be turned up, so the piles need no search until it is
    // gone.
    if (GetStock() && GetStock()->GetCount() > 0) return true;
    // The bound includes the holding pile. From here on only moves to a foundation count.
    for (int p = 0; p <= kHolding; ++p) {
        SolCard* c = GetHand(p)->GetTopCard();
        if (!c) continue;
        for (int f = kFirstAceFoundation; f < kFirstKingFoundation + 4; ++f) {
            SolHand* foundation = GetHand(f);
            SolCard* top = foundation->GetTopCard();
            const int step = f < kFirstKingFoundation ? 1 : -1;
            // Ace foundations need the next higher rank and king foundations the next lower: on a
            // five, 21 takes the six of its suit and 25 the four. An empty one needs an ace or a
            // king whose suit isn't yet started in its group.
            if (top ? c->GetSuit() == top->GetSuit() && c->GetRank() == top->GetRank() + step
                    : c->GetRank() == (step > 0 ? 1 : 13) && IsSuitFree(foundation, c))
                return true;
        }
    }
    return false;
}

// ---- The record

void Colorado::WriteSaveRecord(uint8_t* bytes) {
    ColoradoRecord record;
    WriteCardRecord(record.anCommon);
    // Filling the stream with separators first means that the writing loop only has to step over a
    // byte to end a pile.
    record.anStream.fill(kColoradoSeparator);
    size_t at = 0;
    for (int p = 0; p < kPiles; ++p) {
        SolHand* pile = GetHand(p);
        for (int i = 0; i < pile->Size() && at + 1 < record.anStream.size(); ++i)
            record.anStream[at++] = static_cast<uint8_t>(GetDeck()->IndexOf(pile->GetCard(i)));
        // Leaves one separator behind each pile, even an empty one. Cards 7 and 12, an empty pile
        // and card 30 give 7, 12, 255, 255, 30, 255. All 104 cards with twenty separators need 124
        // of the 200 bytes.
        ++at;
    }
    std::array<SolSlotRun, 9> runs{};
    runs[0] = {kHolding, record.anHolding};
    for (int f = 0; f < 8; ++f) runs[1 + f] = {kFirstAceFoundation + f, record.anFoundations[f]};
    FillSlots(runs);
    FillNextPositions(record.anNextX, record.anNextY);
    WriteSolRecord(record, bytes);
}

namespace colorado_record {

// The record's runs in restore order: the stream's piles, the foundations, the holding pile. The
// stream is split into piles; after the twentieth separator it holds nothing more. False when the
// stream is damaged.
bool SplitRecord(ColoradoRecord& record, std::array<std::vector<int8_t>, Colorado::kPiles>& piles,
                 std::vector<SolSlotRun>& runs) {
    int pile = 0;
    bool sound = true;
    for (uint8_t byte : record.anStream) {
        // Past the twentieth separator only filler may follow; any other byte marks the stream as
        // damaged.
        if (pile == Colorado::kPiles)
            sound = sound && byte == kColoradoSeparator;
        else if (byte == kColoradoSeparator)
            ++pile;
        else
            piles[pile].push_back(static_cast<int8_t>(byte));
    }
    // The runs are added after the whole stream has been split, when the piles' vectors no longer
    // grow. They are added for a damaged stream too, so the result has to be checked separately.
    for (int p = 0; p < Colorado::kPiles; ++p) runs.push_back({p, piles[p]});
    for (int f = 0; f < 8; ++f) runs.push_back({Colorado::kFirstAceFoundation + f, record.anFoundations[f]});
    runs.push_back({Colorado::kHolding, record.anHolding});
    // Fewer than twenty separators also count as damage.
    return sound && pile == Colorado::kPiles;
}

}  // namespace colorado_record

bool Colorado::IsSaveRecordSound(const uint8_t* bytes) {
    ColoradoRecord record = ReadSolRecord<ColoradoRecord>(bytes);
    std::array<std::vector<int8_t>, kPiles> piles;
    std::vector<SolSlotRun> runs;
    // SplitRecord must stand first: it fills the runs that AreSlotsSound examines, and && stops at
    // the first failure.
    return colorado_record::SplitRecord(record, piles, runs) && AreSlotsSound(runs, record.anCommon) &&
           ArePositionsSound(record.anNextX, record.anNextY);
}

void Colorado::RestoreSaveRecord(const uint8_t* bytes) {
    // A refused record leaves the table as it is, since nothing has been changed yet.
    if (!TakesRecord(bytes)) return;
    ColoradoRecord record = ReadSolRecord<ColoradoRecord>(bytes);
    std::array<std::vector<int8_t>, kPiles> piles;
    std::vector<SolSlotRun> runs;
    colorado_record::SplitRecord(record, piles, runs);
    RestoreTable(record.anCommon, runs, record.anNextX, record.anNextY);
    FinishRestore();
}
