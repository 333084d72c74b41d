/*
 * Runs a two-pack game on ten columns (piles 0 to 9), a waste (10) and eight foundations (11 to
 * 18). One table gives the piles their places and rules, and a pile class adds the limits on the
 * waste. A second table tells the base class where each pile's cards lie in the saved bytes. The
 * search for remaining moves goes from the stock to the foundations, then the columns, then the
 * waste.
 */
#include "Card/solitaire/fortythieves/fortythieves.h"

#include <array>

#include "Card/solitaire/solstock.h"

namespace {

constexpr int kType = 39;

constexpr std::array<SolPileLayout, 3> kLayout = {{
    {.nFirst = 0,
     .nLast = 9,
     .nKind = SOL_TABLEAU,
     .nHomeX = 11,
     .nHomeY = 120,
     .nStepX = 78,
     .nDirection = 0,
     .nMaxCards = 15,
     .nBuildRule = 5,
     .nEmptyRule = 4,
     .bOutline = true},
    {.nFirst = 10,
     .nLast = 10,
     .nKind = SOL_FLIP,
     .nHomeX = 408,
     .nHomeY = 458,
     .nDirection = -1,
     .bSpread = false,
     .nMaxCards = 104,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .bWrapRanks = true,
     .bPileView = true,
     .bOutline = true},
    {.nFirst = 11,
     .nLast = 18,
     .nKind = SOL_FOUNDATION,
     .nHomeX = 89,
     .nHomeY = 5,
     .nStepX = 78,
     .nDirection = -1,
     .bSpread = false,
     .nMaxCards = 13,
     .nBuildRule = 4,
     .nEmptyRule = 1,
     .nLock = 2,
     .bWrapRanks = true,
     .nFaceUp = 1,
     .bPileView = true,
     .bOutline = true},
}};

// Restore order: columns, foundations, waste.
constexpr SolSlotBlock kSlots[] = {{0, 10, 15, 0}, {11, 8, 13, 254}, {10, 1, 104, 150}};
// The blocks fill 150 bytes of columns, 104 of waste from 150 and 104 of foundations from 254,
// ending at 358. The positions start at 360, a multiple of four, and 19 piles of four bytes each
// give 436 and 512.
constexpr SolRecordShape kRecord = {
    .nSize = 1876, .blocks = kSlots, .nNextXAt = 360, .nNextYAt = 436, .nCommonAt = 512};

// Nothing is laid on the waste, and only its top card leaves it.
class FortyThievesHand : public SolTableHand {
public:
    explicit FortyThievesHand(Solitaire_Game& game) : SolTableHand(game, kLayout, 17, 20) {}

    // Refuses a column card on the waste and any waste card but the top one, then leaves the rest
    // to the table's rules. A null card, or one in no pile, skips both tests.
    bool CanAccept(SolCard* card) override {
        SolHand* source = card ? card->GetPile() : nullptr;
        if (GetKind() == SOL_FLIP && source && source->GetKind() == SOL_TABLEAU) return false;
        if (source && source->GetKind() == SOL_FLIP && source->GetTopCard() != card) return false;
        return SolTableHand::CanAccept(card);
    }
};

// Ranks do not wrap here: an ace (1) is not above a king (13), since 13 + 1 is 14. Both cards must
// be non-null.
bool IsRankAbove(SolCard* upper, SolCard* lower) {
    return upper->GetRank() == lower->GetRank() + 1 && upper->GetSuit() == lower->GetSuit();
}

}  // namespace

FortyThieves::FortyThieves(SolitaireHost& host) : SolSlotGame(host, kType) {}

SolHand* FortyThieves::NewPile() {
    return new FortyThievesHand(*this);
}

const SolRecordShape& FortyThieves::GetRecordShape() const {
    return kRecord;
}

void FortyThieves::ReadOptions() {
    m_nDrawCount = 1;
    // Two packs are 104 cards, and ten columns of four take 40, leaving 64.
    m_nStockCount = 64;
}

void FortyThieves::StartPlay() {
    if (GetStock()) GetStock()->Refresh();
    RecordTime(true);
}

bool FortyThieves::HasMovesLeft() {
    // Cards in the stock can still be turned, so the piles need no look.
    if (GetStock() && GetStock()->GetCount() > 0) return true;
    // The bound includes the waste, pile 10, whose top card may also go to a foundation.
    for (int p = 0; p <= kWaste; ++p) {
        SolCard* c = GetHand(p)->GetTopCard();
        if (!c) continue;
        for (int f = kFirstFoundation; f < kFirstFoundation + kFoundations; ++f) {
            SolCard* top = GetHand(f)->GetTopCard();
            if (top ? IsRankAbove(c, top) : c->GetRank() == 1) return true;
        }
    }
    for (int i = 0; i < kColumns; ++i) {
        SolCard* c = GetHand(i)->GetTopCard();
        if (!c) continue;
        for (int j = 0; j < kColumns; ++j) {
            if (j == i) continue;
            SolHand* other = GetHand(j);
            SolCard* top = other->GetTopCard();
            // Card c can move to this empty column.
            if (!top) return true;
            if (other->Size() < 13 && (IsRankAbove(top, c) || IsRankAbove(c, top))) return true;
        }
    }
    // A long column with a waste card counts as a move whatever the cards.
    SolCard* wasteTop = GetHand(kWaste)->GetTopCard();
    if (!wasteTop) return false;
    for (int i = 0; i < kColumns; ++i) {
        SolHand* column = GetHand(i);
        SolCard* top = column->GetTopCard();
        if (column->Size() >= 13) return true;
        if (top && IsRankAbove(top, wasteTop)) return true;
    }
    return false;
}
