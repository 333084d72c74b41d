#include "Card/solitaire/penguin/penguin.h"

#include <algorithm>
#include <array>
#include <vector>

#include "Card/solitaire/penguinsearchstate.h"
#include "kivlib/platform/random.h"

namespace {

constexpr int kType = 24;
constexpr int kColumns = 7;
constexpr int kFirstCell = 7;
constexpr int kFirstFoundation = 14;
constexpr int kNoBaseRank = 255;

constexpr int kColumnXs[7] = {127, 206, 285, 364, 443, 522, 601};
constexpr int kFoundationYs[4] = {55, 168, 281, 394};

constexpr std::array<SolPileLayout, 4> kLayout = {{
    {.nFirst = 0,
     .nLast = 6,
     .nKind = SOL_TABLEAU,
     .nHomeY = 5,
     .pHomeXs = kColumnXs,
     .nDirection = 0,
     .bSpread = true,
     .nMaxCards = 18,
     .nBuildRule = 5,
     .nEmptyRule = 4,
     // A run in suit moves whole, or its top card alone.
     .nRunRule = 1,
     .bWrapRanks = true,
     .nFaceUp = 7,
     .bPileView = false,
     .bOutline = true},
    {.nFirst = 7,
     .nLast = 13,
     .nKind = SOL_RESERVE,
     // The cells end above the menu bar's tab in the bottom left corner.
     .nHomeY = 456,
     .pHomeXs = kColumnXs,
     .nDirection = 0,
     .bSpread = true,
     .nMaxCards = 1,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .bPileView = false,
     .bOutline = true},
    {.nFirst = 14,
     .nLast = 16,
     .nKind = SOL_FOUNDATION,
     .nHomeX = 20,
     .pHomeYs = kFoundationYs,
     .nDirection = -1,
     .bSpread = false,
     .nMaxCards = 13,
     .nBuildRule = 4,
     .nEmptyRule = 3,
     .nLock = 2,
     .bWrapRanks = true,
     .nFaceUp = 1,
     .bPileView = true,
     .bOutline = true},
    {.nFirst = 17,
     .nLast = 17,
     .nKind = SOL_FOUNDATION,
     .nHomeX = 20,
     .nHomeY = 394,
     .nDirection = -1,
     .bSpread = false,
     .nMaxCards = 13,
     .nBuildRule = 4,
     .nEmptyRule = 3,
     .nLock = 2,
     .bWrapRanks = true,
     .bPileView = true,
     .bOutline = true},
}};

// Restore order: columns, foundations, cells.
constexpr SolSlotBlock kSlots[] = {{0, 7, 18, 52}, {14, 4, 13, 0}, {7, 7, 1, 178}};
constexpr SolRecordShape kRecord = {
    .nSize = 1700, .blocks = kSlots, .nNextXAt = 188, .nNextYAt = 260, .nCommonAt = 336};
constexpr int kBaseRankAt = 332;
constexpr int kDealBaseRankAt = 333;

int RankBelow(int rank) {
    return rank == 1 ? 13 : rank - 1;
}

// Penguin's pile: an empty column under the filling restriction takes only the card below the
// base rank, unless it comes from a foundation.
class PenguinHand : public SolTableHand {
public:
    explicit PenguinHand(Penguin& game) : SolTableHand(game, kLayout, 18, 20), m_penguin(game) {}

    bool CanAccept(SolCard* card) override {
        SolHand* source = card ? card->GetPile() : nullptr;
        if (card && GetKind() == SOL_TABLEAU && Size() == 0 &&
            !(source && source->GetKind() == SOL_FOUNDATION) && !m_penguin.MayFillColumn(card))
            return false;
        return SolTableHand::CanAccept(card);
    }
    int GetTopPriority() override { return 2 * Size() + 5; }

private:
    Penguin& m_penguin;
};

}  // namespace

Penguin::Penguin(SolitaireHost& host)
    : SolCellGame(host, kType,
                  {.nColumns = kColumns,
                   .nFirstCell = kFirstCell,
                   .nCells = 7,
                   .nFirstFoundation = kFirstFoundation}) {}

SolHand* Penguin::NewPile() {
    return new PenguinHand(*this);
}

const SolRecordShape& Penguin::GetRecordShape() const {
    return kRecord;
}

void Penguin::ReadOptions() {
    m_bFillingRestricted = GetOption(0) ? 1 : 0;
    m_bFourthFirst = GetOption(1) ? 1 : 0;
    m_bWinnableOnly = GetOption(2) ? 1 : 0;
    m_bReplayingSameDeal = m_bSameDeal ? 1 : 0;
}

bool Penguin::GetRuleFlag(int index) {
    switch (index) {
        case 0:
            return m_bFillingRestricted != 0;
        case 1:
            return m_bFourthFirst != 0;
        default:
            return m_bWinnableOnly != 0;
    }
}

int Penguin::GetBaseRank() {
    SolCard* base = GetHand(kFirstFoundation)->GetCard(0);
    return base ? base->GetRank() : GetFoundationBase();
}

bool Penguin::MayFillColumn(SolCard* card) {
    if (!m_bFillingRestricted) return true;
    const int base = GetBaseRank();
    return base == 0 || card->GetRank() == RankBelow(base);
}

bool Penguin::FillsEmptyColumn(SolHand* column, SolCard* card) {
    return column->AcceptsOnEmpty(card) && MayFillColumn(card);
}

bool Penguin::HasRunOnto(SolHand* from, SolCard* card) {
    // The whole run in suit under the top of `from` moves from its lowest card, a rank below.
    int base = from->Size() - 1;
    if (base < 0) return false;
    while (base > 0 && from->FollowsRule(from->GetCard(base - 1), from->GetCard(base))) --base;
    SolCard* run = from->GetCard(base);
    if (run->GetSuit() != card->GetSuit() || run->GetRank() != RankBelow(card->GetRank())) return false;
    return card->GetPile()->Size() + from->Size() - base <= card->GetPile()->m_nMaxCards;
}

void Penguin::PrepareDeck() {
    const int drawn = RandomInt(13) + 1;
    if (m_nDealBaseRank == kNoBaseRank) m_nDealBaseRank = static_cast<uint8_t>(drawn);
    if (!m_bReplayingSameDeal && !m_bBaseRankFound) m_nDealBaseRank = static_cast<uint8_t>(drawn);
    m_bBaseRankFound = false;
    // The first base-rank cards from the front go to the end, in the order found: dealt first.
    Solitaire_Deck& deck = *GetDeck();
    std::vector<uint8_t> cards, moved;
    const size_t moving = m_bFourthFirst ? 4 : 3;
    for (int i = 0; i < deck.Size(); ++i) {
        const uint8_t packed = deck.GetCard(i)->GetPackedCard();
        if ((packed & 0x0F) == m_nDealBaseRank && moved.size() < moving)
            moved.push_back(packed);
        else
            cards.push_back(packed);
    }
    cards.insert(cards.end(), moved.begin(), moved.end());
    for (int i = 0; i < deck.Size(); ++i) deck.GetCard(i)->SetPackedCard(cards[i]);
    m_nScore = 3;
}

int Penguin::NextDealPile(int index) {
    return index == 16 || index == 6 ? 0 : index + 1;
}

bool Penguin::IsDealDone(SolHand*) {
    return GetHand(6)->Size() == 7;
}

void Penguin::StartPlay() {
    if (SolCard* base = GetHand(kFirstFoundation)->GetTopCard())
        GetHand(kFirstFoundation)->SetFoundationBase(base);
    RecordTime(true);
}

SolitaireSearchState* Penguin::NewSearchState() {
    return new PenguinSearchState(this);
}

void Penguin::ApplySearchDeal(SolitaireSearchState* state) {
    auto* model = dynamic_cast<PenguinSearchState*>(state);
    if (!model) return;
    // The model lists the 49 column cards in dealing order, then the three foundation cards.
    // Dealt: the foundation cards, with the fourth first the model's first column card, then
    // the columns. The deck is arranged so that moving the base-rank cards to its end deals so.
    const CardCode* found = model->state.deal;
    std::vector<CardCode> dealt(found + 49, found + 52);
    dealt.insert(dealt.end(), found, found + 49);
    const size_t moved = m_bFourthFirst ? 4 : 3;
    std::vector<CardCode> order(dealt.rend() - static_cast<long>(moved), dealt.rend());
    order.insert(order.end(), dealt.rbegin(), dealt.rend() - static_cast<long>(moved));
    // Deck card 51 - i gets code i: reverse so that code i lands on deck card i.
    std::reverse(order.begin(), order.end());
    LayFoundDeal(order.data());
    m_nDealBaseRank = static_cast<uint8_t>(GetRank(found[49]));
    m_bBaseRankFound = true;
}

void Penguin::WriteRecordExtras(uint8_t* record) {
    record[kBaseRankAt] = static_cast<uint8_t>(static_cast<int8_t>(GetFoundationBase()));
    record[kDealBaseRankAt] = m_nDealBaseRank;
}

bool Penguin::AreRecordExtrasSound(const uint8_t* record) {
    return IsStoredBaseSound(record[kBaseRankAt]);
}

void Penguin::ReadRecordExtras(const uint8_t* record) {
    SetFoundationBase(static_cast<int8_t>(record[kBaseRankAt]));
    m_nDealBaseRank = record[kDealBaseRankAt];
}
