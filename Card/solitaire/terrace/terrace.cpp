/*
 * Plays a two-pack game of nine piles, a waste, a reserve and eight foundations. TerraceHand
 * decides which cards a pile takes, and its add and remove hooks drive the rest: the first card
 * home fixes the base rank, and emptying a pile calls RefillPiles. Both effects are held back
 * during an undo. Draws made for a refill are marked, so that the undo hooks can link them to the
 * move that caused them.
 */
#include "Card/solitaire/terrace/terrace.h"

#include <array>

#include "Card/solitaire/solrefilldraw.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/kivbutton.h"

namespace {

constexpr int kType = 44;
constexpr int kBaseRankAt = 508;
constexpr int kFoundationXs[8] = {42, 122, 202, 282, 442, 522, 602, 682};

constexpr std::array<SolPileLayout, 4> kLayout = {{
    {.nFirst = 0,
     .nLast = 8,
     .nKind = SOL_TABLEAU,
     .nHomeX = 42,
     .nHomeY = 253,
     .nStepX = 80,
     .nDirection = 0,
     .nMaxCards = 15,
     .nBuildRule = 7,
     .nEmptyRule = 4,
     .bWrapRanks = true,
     .nFaceUp = 1,
     .bOutline = true},
    {.nFirst = 9,
     .nLast = 9,
     .nKind = SOL_FLIP,
     .nHomeX = 103,
     .nHomeY = 20,
     .nDirection = -1,
     .bSpread = false,
     .nMaxCards = 104,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .bWrapRanks = true,
     .bPileView = true,
     .bOutline = true},
    {.nFirst = 10,
     .nLast = 10,
     .nKind = SOL_RESERVE,
     .nHomeX = 200,
     .nHomeY = 20,
     .nDirection = 1,
     .nMaxCards = 11,
     .nBuildRule = 0,
     .nEmptyRule = 4,
     .nFaceUp = 11},
    {.nFirst = 11,
     .nLast = 18,
     .nKind = SOL_FOUNDATION,
     .nHomeY = 137,
     .pHomeXs = kFoundationXs,
     .nDirection = -1,
     .bSpread = false,
     .nMaxCards = 13,
     .nBuildRule = 6,
     .nEmptyRule = 3,
     .nLock = 2,
     .bWrapRanks = true,
     .nFaceUp = 1,
     .bPileView = true,
     .bOutline = true},
}};

// Restore order: piles, foundations, waste, reserve.
constexpr SolSlotBlock kSlots[] = {{0, 9, 15, 0}, {11, 8, 13, 250}, {9, 1, 104, 135}, {10, 1, 11, 239}};
// The blocks follow one another: nine piles of 15 take bytes 0 to 134, the waste's 104 run to 238,
// the reserve's 11 to 249 and eight foundations of 13 to 353. The next positions of the 19 piles,
// four bytes each, take 356 to 431 and 432 to 507, which leaves 508 for the base rank.
constexpr SolRecordShape kRecord = {
    .nSize = 1876, .blocks = kSlots, .nNextXAt = 356, .nNextYAt = 432, .nCommonAt = 512};

class TerraceHand : public SolTableHand {
public:
    explicit TerraceHand(Terrace& game) : SolTableHand(game, kLayout, 20, 20), m_terrace(game) {}

    // A reserve card can go home but can't be the first to do so, so the base rank comes from a
    // pile or the waste. Until then the piles don't trade cards either. A null card passes these
    // tests and is left to the base class.
    bool CanAccept(SolCard* card) override {
        SolHand* source = card ? card->GetPile() : nullptr;
        const int from = source ? source->GetKind() : -1;
        if (GetKind() == SOL_FLIP && from == SOL_TABLEAU) return false;
        if (from == SOL_FLIP && source->GetTopCard() != card) return false;
        if (GetKind() == SOL_TABLEAU && from == SOL_TABLEAU && !m_terrace.IsAnyFoundationStarted())
            return false;
        if (from == SOL_RESERVE) {
            if (GetKind() == SOL_FLIP || GetKind() == SOL_TABLEAU || source->GetTopCard() != card)
                return false;
            if (GetKind() == SOL_FOUNDATION && !m_terrace.IsAnyFoundationStarted()) return false;
        }
        return SolTableHand::CanAccept(card);
    }
    void AddCard(SolCard* card) override {
        // The first card home sets every foundation's base rank; an undo leaves it.
        if (card && !m_terrace.m_bUndoing && GetKind() == SOL_FOUNDATION && m_nBaseRank == 0)
            m_terrace.SetBaseRank(card->GetRank());
        SolTableHand::AddCard(card);
    }
    void RemoveCard(SolCard* card) override {
        SolTableHand::RemoveCard(card);
        // Size() has to be read after the base class has taken the card out. Without the two flags
        // an undo or the deal would set off refills of its own, and the kind test keeps the waste
        // from doing so when it gives up its last card.
        if (!m_terrace.m_bUndoing && !m_terrace.m_bDealing && GetKind() == SOL_TABLEAU && Size() == 0)
            m_terrace.RefillPiles();
    }
    // 20 pixels a card up to the ninth, then 3.
    void AdvanceFan() override {
        if (GetDirection() == 0)
            SetNextY(GetNextY() + (Size() < 10 ? 20 : 3));
        else
            SolTableHand::AdvanceFan();
    }
    // The limit is one lower than in AdvanceFan because both go by the count after the change: the
    // tenth card adds 3 at size 10 and takes 3 off again at size 9.
    void RetreatFan() override {
        if (GetDirection() == 0)
            SetNextY(GetNextY() - (Size() < 9 ? 20 : 3));
        else
            SolTableHand::RetreatFan();
    }

private:
    Terrace& m_terrace;
};

// One rank below (a king below an ace), of the other colour.
bool IsBelow(SolCard* lower, SolCard* upper) {
    return lower->GetRank() % 13 + 1 == upper->GetRank() && SolHand::IsOtherColour(lower, upper);
}

}  // namespace

Terrace::Terrace(SolitaireHost& host) : SolSlotGame(host, kType) {}

SolHand* Terrace::NewPile() {
    return new TerraceHand(*this);
}

const SolRecordShape& Terrace::GetRecordShape() const {
    return kRecord;
}

void Terrace::ReadOptions() {
    m_nDrawCount = 1;
    // The two packs' 104 cards less eleven in the reserve and one on each of three piles.
    m_nStockCount = 90;
}

void Terrace::CreatePiles() {
    SolVariant::CreatePiles();
    SetFoundationBase(0);
}

void Terrace::AfterDeal() {
    if (kivButton* newGame = GetNewGameButton()) newGame->SetPosition(657, 61);
    if (kivButton* undo = GetUndoButton()) undo->SetPosition(557, 61);
}

int Terrace::NextDealPile(int index) {
    // The deal starts at the reserve, stays there for eleven cards and then goes to piles 0, 1 and
    // 2, where IsDealDone stops it.
    if (index != kReserve) return index + 1;
    return GetHand(kReserve)->Size() < 11 ? kReserve : 0;
}

void Terrace::StartPlay() {
    if (GetStock()) GetStock()->Refresh();
    RecordTime(true);
}

bool Terrace::IsAnyFoundationStarted() {
    // Goes by cards and not by the base rank, which outlasts an undo. Taking back the first card
    // home therefore stops the piles from trading again.
    for (int f = kFirstFoundation; f < kFirstFoundation + 8; ++f)
        if (GetHand(f)->Size() > 0) return true;
    return false;
}

void Terrace::RefillPiles() {
    SolHand* waste = GetHand(kWaste);
    SolStock* stock = GetStock();
    for (int p = 0; p < kPiles; ++p) {
        SolHand* pile = GetHand(p);
        if (pile->Size() > 0) continue;
        // A refill comes from the top of the waste. If the waste is empty, a stock card is turned
        // onto it first, and marking that draw lets OnStockUndo recognise it.
        if (waste->Size() > 0 || !stock || stock->GetCount() <= 0) {
            PlaySound(kSolMoveSound);
        } else {
            stock->DrawCards();
            stock->Refresh();
            SolMarkLastDraw(*GetDeck());
        }
        SolLayWasteTop(*waste, *pile);
    }
}

void Terrace::OnCardUndo(SolCard* card) {
    if (card->GetNewestMove().bVariantMark) m_bLinkedMove = true;
}

void Terrace::OnStockUndo() {
    if (SolIsRefillDrawUndone(*GetDeck())) m_bLinkedMove = true;
}

bool Terrace::CanDragCard(SolCard* card) {
    // A covered card of the waste, the reserve or a foundation goes nowhere: the waste and the
    // reserve give only their tops, a foundation no card.
    return !IsCoveredOffTableau(card) && Solitaire_Game::CanDragCard(card);
}

bool Terrace::HasMovesLeft() {
    if (GetStock() && GetStock()->GetCount() > 0) return true;
    auto goesHome = [this](SolCard* c) {
        for (int f = kFirstFoundation; f < kFirstFoundation + 8; ++f) {
            SolHand* foundation = GetHand(f);
            SolCard* top = foundation->GetTopCard();
            // Foundations build up and piles build down, so the arguments of IsBelow swap places:
            // here the card must rank one above the top, in the pile test further down one below
            // it.
            if (top ? foundation->Size() < 13 && IsBelow(top, c) : foundation->m_nBaseRank == c->GetRank())
                return true;
        }
        return false;
    };
    for (int p = 0; p <= kReserve; ++p)
        if (SolCard* top = GetHand(p)->GetTopCard(); top && goesHome(top)) return true;
    // The reserve is left out of this loop because its cards may go to foundations only.
    for (int p = 0; p <= kWaste; ++p) {
        SolCard* c = GetHand(p)->GetTopCard();
        for (int t = 0; c && t < kPiles; ++t) {
            SolHand* onto = GetHand(t);
            SolCard* top = onto->GetTopCard();
            if (t != p && top && onto->Size() < 13 && IsBelow(c, top)) return true;
        }
    }
    return false;
}

bool Terrace::AreRecordExtrasSound(const uint8_t* record) {
    return IsStoredBaseSound(record[kBaseRankAt]);
}

void Terrace::WriteRecordExtras(uint8_t* record) {
    record[kBaseRankAt] = static_cast<uint8_t>(static_cast<int8_t>(GetFoundationBase()));
}

void Terrace::ReadRecordExtras(const uint8_t* record) {
    SetFoundationBase(static_cast<int8_t>(record[kBaseRankAt]));
}
