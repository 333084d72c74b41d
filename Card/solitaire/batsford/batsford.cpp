/*
 * Sets up a two-pack solitaire and decides when it is stuck. The layout table numbers the piles,
 * and the record shape and the loops over piles depend on that numbering. NextDealPile and
 * IsDealDone steer the deal row by row through m_nDealRow, which must be zero when a deal begins.
 * In play, BatsfordHand adds its own refusals ahead of the shared pile rules, while HasMovesLeft
 * looks for a remaining move by reading the piles without changing them.
 */
#include "Card/solitaire/batsford/batsford.h"

#include <array>

#include "Card/solitaire/solstock.h"

namespace {

constexpr int kType = 37;
// A column's cards from one picked up to its top, with the cards of the column it goes onto,
// stay below this.
constexpr int kRunReach = 25;

// The pile numbers must agree with kWaste, kReserve and kFirstFoundation and with the slot blocks
// below. The waste has room for 49 cards, the whole stock.
constexpr std::array<SolPileLayout, 4> kLayout = {{
    {.nFirst = 0,
     .nLast = 9,
     .nKind = SOL_TABLEAU,
     .nHomeX = 11,
     .nHomeY = 10,
     .nStepX = 78,
     .nDirection = 0,
     .nMaxCards = 13,
     .nMaxStep = 1,
     .nBuildRule = 7,
     .nEmptyRule = 2,
     .nRunRule = 2,
     .nFaceDownStep = 1,
     .nFaceUp = 1,
     .bOutline = true},
    {.nFirst = 10,
     .nLast = 10,
     .nKind = SOL_FLIP,
     .nHomeX = 5,
     .nHomeY = 308,
     .nDirection = -1,
     .bSpread = false,
     .nMaxCards = 49,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .bPileView = true,
     .bOutline = true},
    {.nFirst = 11,
     .nLast = 11,
     .nKind = SOL_RESERVE,
     .nHomeX = 87,
     .nHomeY = 308,
     .nDirection = -1,
     .nMaxCards = 3,
     .nBuildRule = 10,
     .nEmptyRule = 2,
     .nFaceUp = 1,
     .bOutline = true},
    {.nFirst = 12,
     .nLast = 19,
     .nKind = SOL_FOUNDATION,
     .nHomeX = 167,
     .nHomeY = 429,
     .nStepX = 78,
     .nDirection = -1,
     .bSpread = false,
     .nMaxCards = 13,
     .nBuildRule = 4,
     .nEmptyRule = 1,
     .nLock = 2,
     .bPileView = true,
     .bOutline = true},
}};

// Restore order: columns, foundations, waste, reserve.
constexpr SolSlotBlock kSlots[] = {{0, 10, 22, 0}, {12, 8, 13, 272}, {10, 1, 49, 220}, {11, 1, 3, 269}};
// The blocks fill the record without gaps: columns 10 x 22 = 220 bytes, waste to 269, reserve to
// 272, foundations 8 x 13 more to 376. Twenty positions of four bytes then take 80 bytes for each
// axis, reaching 456 and 536. Twenty-two slots hold the last column's nine face-down cards plus a
// king-to-ace run.
constexpr SolRecordShape kRecord = {
    .nSize = 1900, .blocks = kSlots, .nNextXAt = 376, .nNextYAt = 456, .nCommonAt = 536};

class BatsfordHand : public SolTableHand {
public:
    explicit BatsfordHand(Solitaire_Game& game) : SolTableHand(game, kLayout, 14, 20) {}

    bool CanAccept(SolCard* card) override {
        if (!card) return false;
        SolHand* source = card->GetPile();
        if (GetKind() == SOL_FLIP && source && source->GetKind() == SOL_TABLEAU) return false;
        // The reserve: bare kings only, never one with cards on it.
        if (GetKind() == SOL_RESERVE) {
            const bool carries = (card->GetCarriedRun() && card->GetCarriedRun()->Size() > 0) ||
                                 (source && source->GetTopCard() != card);
            if (card->GetRank() != 13 || carries) return false;
        }
        if (source && source->GetKind() == SOL_FLIP && source->GetTopCard() != card) return false;
        return SolTableHand::CanAccept(card);
    }
    int GetTopPriority() override { return 2 * Size() + 5; }
};

bool IsOneAboveInSuit(const SolCard* upper, const SolCard* lower) {
    return upper->GetRank() == lower->GetRank() + 1 && upper->GetSuit() == lower->GetSuit();
}

// One rank below, of the other colour.
bool GoesOn(SolCard* card, SolCard* onto) {
    return card->GetRank() + 1 == onto->GetRank() && SolHand::IsOtherColour(onto, card);
}

}  // namespace

Batsford::Batsford(SolitaireHost& host) : SolSlotGame(host, kType) {}

SolHand* Batsford::NewPile() {
    return new BatsfordHand(*this);
}

const SolRecordShape& Batsford::GetRecordShape() const {
    return kRecord;
}

void Batsford::ReadOptions() {
    m_nDrawCount = 1;
    // The columns take 1 + 2 + ... + 10 = 55 of the 104 cards, which leaves 49.
    m_nStockCount = 49;
}

bool Batsford::IsDealDone(SolHand* pile) {
    // Each row ends on the last column, so that one fills last, at nine face-down cards and one
    // face-up.
    return pile->GetId() == kColumns - 1 && pile->Size() == pile->m_nFaceDownQuota + pile->m_nFaceUpQuota;
}

int Batsford::NextDealPile(int index) {
    if (index != kColumns - 1) return index + 1;
    // Each row starts one column further on; the counter starts again after the ninth.
    const int next = ++m_nDealRow;
    if (m_nDealRow >= kColumns - 1) m_nDealRow = 0;
    return next;
}

void Batsford::StartPlay() {
    if (GetStock()) GetStock()->Refresh();
    RecordTime(true);
}

bool Batsford::HasMovesLeft() {
    if (GetStock() && GetStock()->GetCount() > 0) return true;
    auto goesHome = [this](SolCard* c) {
        bool emptyFoundation = false;
        for (int f = kFirstFoundation; f < kFirstFoundation + 8; ++f) {
            SolCard* top = GetHand(f)->GetTopCard();
            if (top && IsOneAboveInSuit(c, top)) return true;
            emptyFoundation = emptyFoundation || !top;
        }
        return c->GetRank() == 1 && emptyFoundation;
    };
    SolCard* wasteTop = GetHand(kWaste)->GetTopCard();
    if (wasteTop && goesHome(wasteTop)) return true;
    for (int i = 0; wasteTop && i < kColumns; ++i) {
        SolCard* top = GetHand(i)->GetTopCard();
        if (top ? GoesOn(wasteTop, top) : wasteTop->GetRank() == 13) return true;
    }
    for (int i = 0; i < kColumns; ++i)
        if (SolCard* top = GetHand(i)->GetTopCard(); top && goesHome(top)) return true;
    for (int i = 0; i < kColumns; ++i) {
        SolHand* onto = GetHand(i);
        SolCard* c = onto->GetTopCard();
        if (!c) continue;
        for (int j = 0; j < kColumns; ++j) {
            if (j == i) continue;
            SolHand* from = GetHand(j);
            if (from->Size() == 0) {
                if (c->GetRank() == 13) return true;
                continue;
            }
            for (int n = from->Size() - 1; n >= 0; --n) {
                SolCard* w = from->GetCard(n);
                // The first face-down card ends the walk, as nothing from there down can belong to
                // a movable run.
                if (!w->IsFaceUp()) break;
                const int above = from->Size() - 1 - n;
                const bool movable = above == 0 || from->CanMoveRunFrom(w);
                // With 12 cards over w and 12 in the target the sum is 24 and the move counts; one
                // more card makes 25 and it does not.
                if (GoesOn(w, c) && movable && above + onto->Size() < kRunReach) return true;
            }
        }
    }
    SolHand* reserve = GetHand(kReserve);
    // A king in the reserve leaves only for a foundation showing the queen of its suit or for an
    // empty column.
    if (SolCard* king = reserve->GetTopCard()) {
        for (int f = kFirstFoundation; f < kFirstFoundation + 8; ++f)
            if (SolCard* top = GetHand(f)->GetTopCard(); top && IsOneAboveInSuit(king, top)) return true;
        for (int i = 0; i < kColumns; ++i)
            if (GetHand(i)->Size() == 0) return true;
    }
    return false;
}
