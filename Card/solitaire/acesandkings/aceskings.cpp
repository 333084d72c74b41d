/*
 * Sets up the fifteen piles of Aces and Kings and adds this game's rules to the shared slot game.
 * AcesKingsHand filters drops before the common pile rules see them, and when play empties a
 * one-card pile it calls AcesKings::Refill. That draws from the stock to the waste and lays the
 * waste's top card on the pile. The undo hooks set m_bLinkedMove for the steps of a refill, so
 * that they are undone along with the move that caused them.
 */
#include "Card/solitaire/acesandkings/aceskings.h"

#include <array>

#include "Card/solitaire/solrefilldraw.h"
#include "Card/solitaire/solstock.h"

namespace {

constexpr int kType = 35;
// Used by the one-card piles and the king foundations alike, so each king foundation shares a
// column with a pile.
constexpr int kPileXs[4] = {403, 501, 599, 697};
constexpr int kReserveXs[2] = {31, 423};
constexpr int kAceXs[4] = {1, 99, 197, 295};

// The id ranges 0-3, 4, 5-6, 7-10 and 11-14 must agree with kPiles, kWaste, kFirstReserve and the
// two foundation constants in the header, which the game code uses to find its piles.
constexpr std::array<SolPileLayout, 5> kLayout = {{
    {.nFirst = 0,
     .nLast = 3,
     .nKind = SOL_TABLEAU,
     .nHomeY = 380,
     .pHomeXs = kPileXs,
     .nDirection = 0,
     .nMaxCards = 1,
     .nBuildRule = 5,
     .nEmptyRule = 4,
     .nFaceUp = 1,
     .bOutline = true},
    {.nFirst = 4,
     .nLast = 4,
     .nKind = SOL_FLIP,
     .nHomeX = 143,
     .nHomeY = 380,
     .nDirection = -1,
     .bSpread = false,
     .nMaxCards = 104,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .bWrapRanks = true,
     .bPileView = true,
     .bOutline = true},
    {.nFirst = 5,
     .nLast = 6,
     .nKind = SOL_RESERVE,
     .nHomeY = 20,
     .pHomeXs = kReserveXs,
     .nDirection = 1,
     .nMaxCards = 13,
     .nBuildRule = 0,
     .nEmptyRule = 4,
     .nLock = 1,
     .nFaceUp = 11},
    {.nFirst = 7,
     .nLast = 10,
     .nKind = SOL_FOUNDATION,
     .nHomeY = 200,
     .pHomeXs = kAceXs,
     .nDirection = -1,
     .bSpread = false,
     .nMaxCards = 13,
     .nBuildRule = 1,
     .nEmptyRule = 1,
     .nLock = 1,
     .nFaceUp = 1,
     .bPileView = true,
     .bOutline = true},
    {.nFirst = 11,
     .nLast = 14,
     .nKind = SOL_FOUNDATION,
     .nHomeY = 200,
     .pHomeXs = kPileXs,
     .nDirection = -1,
     .bSpread = false,
     .nMaxCards = 13,
     .nBuildRule = 2,
     .nEmptyRule = 2,
     .nLock = 1,
     .nFaceUp = 1,
     .bPileView = true,
     .bOutline = true},
}};

// Restore order: piles, foundations, waste, reserves.
constexpr SolSlotBlock kSlots[] = {{0, 4, 1, 0}, {7, 8, 13, 134}, {4, 1, 104, 4}, {5, 2, 13, 108}};
// The blocks fit end to end: piles 0 to 3, waste 4 to 107, reserves 108 to 133 (2 x 13),
// foundations 134 to 237 (8 x 13). That ends just short of the table at 240, so a larger block
// would need every later offset moved.
constexpr SolRecordShape kRecord = {
    .nSize = 1724, .blocks = kSlots, .nNextXAt = 240, .nNextYAt = 300, .nCommonAt = 360};

// A null pile is of no kind, so callers can pass a card's pile without testing it.
bool IsKind(const SolHand* pile, int kind) {
    return pile && pile->GetKind() == kind;
}

class AcesKingsHand : public SolTableHand {
public:
    explicit AcesKingsHand(AcesKings& game) : SolTableHand(game, kLayout, 17, 20), m_aces(game) {}

    // Special cases are settled in order, and only what is left reaches the common rules. From a
    // reserve or the waste only the top card may move.
    bool CanAccept(SolCard* card) override {
        SolHand* source = card ? card->GetPile() : nullptr;
        const bool fromReserve = IsKind(source, SOL_RESERVE);
        if (fromReserve && source->GetTopCard() != card) return false;
        SolStock* stock = m_aces.GetStock();
        // Must stand before the general refusal of reserve cards below. While the stock has cards
        // an empty pile is filled by Refill; once it is spent, a reserve card may take the gap.
        if (fromReserve && GetKind() == SOL_TABLEAU && Size() == 0 && !(stock && stock->GetCount() > 0))
            return true;
        if (GetKind() == SOL_FLIP && IsKind(source, SOL_TABLEAU)) return false;
        if (fromReserve && (GetKind() == SOL_FLIP || GetKind() == SOL_TABLEAU)) return false;
        if (IsKind(source, SOL_FLIP) && source->GetTopCard() != card) return false;
        return SolTableHand::CanAccept(card);
    }
    // The base call comes first so that Size() is the count after the removal. Undoing and dealing
    // are excluded because a pile emptied by them must not draw a new card.
    void RemoveCard(SolCard* card) override {
        SolTableHand::RemoveCard(card);
        if (!m_aces.m_bUndoing && !m_aces.m_bDealing && GetKind() == SOL_TABLEAU && Size() == 0)
            m_aces.Refill(this);
    }

private:
    AcesKings& m_aces;
};

}  // namespace

AcesKings::AcesKings(SolitaireHost& host) : SolSlotGame(host, kType) {}

SolHand* AcesKings::NewPile() {
    return new AcesKingsHand(*this);
}

const SolRecordShape& AcesKings::GetRecordShape() const {
    return kRecord;
}

void AcesKings::ReadOptions() {
    m_nDrawCount = 1;
    // Two packs less the deal: 104 - 26 in the reserves - 4 on the piles = 74.
    m_nStockCount = 74;
}

// The deal starts at pile 5 and alternates 5, 6, 5, 6 until pile 6 holds its thirteenth card. Then
// it goes to pile 0 and on through 1 and 2 to 3, where IsDealDone ends it.
int AcesKings::NextDealPile(int index) {
    if (index != kFirstReserve + 1) return index + 1;
    return GetHand(kFirstReserve + 1)->Size() < 13 ? kFirstReserve : 0;
}

void AcesKings::StartPlay() {
    if (GetStock()) GetStock()->Refresh();
    RecordTime(true);
}

int AcesKings::GetScore() {
    int home = 0;
    for (int f = kFirstAceFoundation; f < kFirstAceFoundation + 8; ++f) home += GetHand(f)->Size();
    return home;
}

bool AcesKings::IsWon() {
    // 104 is both packs, thirteen cards on each of the eight foundations.
    return !IsOverOrUntouched() && GetScore() == 104;
}

// With the stock spent nothing is drawn and the pile stays empty, which is the state CanAccept
// looks for. Otherwise the card passes through the waste, so the draw must come before the waste's
// top is laid.
void AcesKings::Refill(SolHand* pile) {
    SolStock* stock = GetStock();
    SolHand* waste = GetHand(kWaste);
    if (!stock || stock->GetCount() <= 0) return;
    stock->DrawCards();
    stock->Refresh();
    SolMarkLastDraw(*GetDeck());
    SolLayWasteTop(*waste, *pile);
}

void AcesKings::OnCardUndo(SolCard* card) {
    if (card->GetNewestMove().bVariantMark) m_bLinkedMove = true;
}

void AcesKings::OnStockUndo() {
    if (SolIsRefillDrawUndone(*GetDeck())) m_bLinkedMove = true;
}

// Any card left in the stock counts as a move, so everything below deals with a spent stock.
bool AcesKings::HasMovesLeft() {
    if (GetStock() && GetStock()->GetCount() > 0) return true;
    // Compares ranks only, as suits don't matter here. An ace foundation showing 5 takes a 6, a
    // king foundation showing 9 takes an 8, and empty ones take a 1 or a 13.
    auto fitsHome = [this](SolCard* c) {
        for (int f = kFirstAceFoundation; f < kFirstAceFoundation + 8; ++f) {
            SolCard* top = GetHand(f)->GetTopCard();
            const bool up = f < kFirstKingFoundation;
            if (top ? c->GetRank() == top->GetRank() + (up ? 1 : -1) : c->GetRank() == (up ? 1 : 13))
                return true;
        }
        return false;
    };
    // Ids 0 to 6 cover the one-card piles, the waste and both reserves, whose top cards can all go
    // to a foundation.
    for (int p = 0; p < kFirstAceFoundation; ++p)
        if (SolCard* top = GetHand(p)->GetTopCard(); top && fitsHome(top)) return true;
    const bool feeders = GetHand(kWaste)->Size() > 0 || GetHand(kFirstReserve)->Size() > 0 ||
                         GetHand(kFirstReserve + 1)->Size() > 0;
    // An empty pile is a move only if the waste or a reserve can fill it; shifting a card from
    // another one-card pile would merely move the gap.
    for (int p = 0; p < kPiles; ++p)
        if (GetHand(p)->Size() == 0 && feeders) return true;
    // Foundation to foundation.
    for (int a = kFirstAceFoundation; a < kFirstKingFoundation; ++a) {
        SolCard* up = GetHand(a)->GetTopCard();
        for (int k = kFirstKingFoundation; k < kFirstKingFoundation + 4; ++k) {
            SolCard* down = GetHand(k)->GetTopCard();
            // With 6 on the ace foundation and 7 on the king foundation, either card fits on the
            // other. The next two tests cover a king or an ace that can start an empty foundation.
            if (up && down && up->GetRank() + 1 == down->GetRank()) return true;
            if (up && !down && up->GetRank() == 13) return true;
            if (down && !up && down->GetRank() == 1) return true;
        }
    }
    return false;
}
