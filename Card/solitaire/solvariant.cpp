/*
 * Gives a variant its piles, its redeal buttons and the shared steps of saving and restoring. A
 * restore goes in a fixed order: TakesRecord checks the raw bytes while the table is still
 * untouched, RestoreTable puts the cards back from the slots and then through PlaceUnslottedCards,
 * and FinishRestore lays the piles again and hands over to the room's play state. A refused record
 * ends in RefuseRecord and a new deal instead. The pile table and the two button pointers own what
 * they point to.
 */
#include "Card/solitaire/solvariant.h"

#include <algorithm>
#include <climits>

#include "Card/solitaire/solbuttons.h"
#include "Card/solitaire/solsearchstate.h"
#include "Card/solitaire/solstock.h"
#include "Card/solitaire/solvarianttable.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"

namespace {

constexpr int kStockResetView = 1030;
constexpr int kReDealView = 1032;

// Types whose pile views stay as they are between deals.
bool KeepsPileViews(int type) {
    return type == 10 || type == 25 || type == 46 || type == 47;
}

}  // namespace

SolVariant::SolVariant(SolitaireHost& host, int type) : Solitaire_Game(host, type) {
    // The entries stay null until the first CreatePiles.
    m_pHands.assign(static_cast<size_t>(GetPileCount()), nullptr);
    SetPileTable(m_pHands);
}

SolVariant::~SolVariant() {
    if (m_pResetButton) m_pResetButton->Hide();
    delete m_pResetButton;
    m_pResetButton = nullptr;
    if (m_pReDealButton) m_pReDealButton->Hide();
    delete m_pReDealButton;
    m_pReDealButton = nullptr;
    for (SolHand*& pile : m_pHands) {
        delete pile;
        pile = nullptr;
    }
}

void SolVariant::CreatePiles() {
    for (int i = 0; i < static_cast<int>(m_pHands.size()); ++i) {
        SolHand*& pile = m_pHands[i];
        if (pile) {
            pile->RemoveAll();
        } else {
            pile = NewPile();
            pile->Layout(i);
        }
        pile->SetNextX(pile->m_nBaseX);
        pile->SetNextY(pile->m_nBaseY);
        pile->m_nFaceDownDealt = 0;
        // These types skip only the hiding; their piles are emptied and reset like the others.
        if (KeepsPileViews(GetType())) continue;
        pile->HideMarkers();
        if (kivView* view = pile->GetPileView()) view->Hide();
    }
    // Needs all the piles made, so it follows the loop.
    IndexPilesByKind();
    ResetDealCounters();
}

bool SolVariant::IsRedealButtonShown() {
    return (m_pResetButton && m_pResetButton->IsVisible()) ||
           (m_pReDealButton && m_pReDealButton->IsVisible());
}

void SolVariant::HideRedealButton() {
    if (m_pResetButton) m_pResetButton->Hide();
}

// The offset counts only on the first call: for type 4, whose stock is at (164, 226), an offset of
// (0, 10) puts the button at (164, 236), and later calls do not move it. A type with no stock has
// its offset taken from (0, 0).
StockResetButton* SolVariant::MakeStockResetButton(int dx, int dy) {
    if (!m_pResetButton) {
        int x = 0, y = 0;
        GetSolVariantStockPlace(GetType(), x, y);
        m_pResetButton = new StockResetButton(*this);
        m_pResetButton->InitView(kStockResetView, x + dx, y + dy, 1, -1);
    }
    m_pResetButton->Hide();
    return m_pResetButton;
}

ReDealButton* SolVariant::MakeReDealButton(int x, int y) {
    if (!m_pReDealButton) {
        m_pReDealButton = new ReDealButton(*this);
        m_pReDealButton->InitView(kReDealView, x, y, 1, -1);
    }
    m_pReDealButton->Show();
    m_pReDealButton->SetEnabled(true);
    return m_pReDealButton;
}

void SolVariant::ShowStockResetButton(bool shown) {
    if (!m_pResetButton) return;
    if (shown) {
        m_pResetButton->Show();
        m_pResetButton->SetEnabled(true);
    } else {
        m_pResetButton->Hide();
    }
}

// ---- The record

void SolVariant::FillSlots(std::span<const SolSlotRun> runs) {
    // Cards above the last slot are not written here; a restore finds their pile again by position
    // in PlaceUnslottedCards. A pile of 3 cards in a run of 5 slots gives three deck indexes, then
    // -1 twice.
    for (const SolSlotRun& run : runs) {
        SolHand* pile = GetHand(run.nPile);
        for (size_t s = 0; s < run.slots.size(); ++s) {
            SolCard* card = pile ? pile->GetCard(static_cast<int>(s)) : nullptr;
            run.slots[s] = static_cast<int8_t>(card ? GetDeck()->IndexOf(card) : -1);
        }
    }
}

void SolVariant::FillNextPositions(std::span<int32_t> xs, std::span<int32_t> ys) {
    for (size_t i = 0; i < xs.size() && i < ys.size(); ++i) {
        SolHand* pile = GetHand(static_cast<int>(i));
        xs[i] = pile ? pile->GetNextX() : 0;
        ys[i] = pile ? pile->GetNextY() : 0;
    }
}

bool SolVariant::AreSlotsSound(std::span<const SolSlotRun> runs,
                               std::span<const uint8_t, kSolCardRecordSize> common) {
    const int size = GetDeck()->Size();
    std::vector<bool> named(static_cast<size_t>(size), false);
    for (const SolSlotRun& run : runs)
        for (int8_t slot : run.slots) {
            if (slot == -1) continue;
            // The range test comes first, since the slot then indexes named and, further down, the
            // record's arrays.
            if (slot < 0 || slot >= size || named[slot]) return false;
            named[slot] = true;
        }
    const SolCardRecord record = ReadSolRecord<SolCardRecord>(common.data());
    if (!ArePositionsSound(record.anX, record.anY) || !IsCardRecordSound(common)) return false;
    // A card on a pile has been placed.
    for (const SolSlotRun& run : runs)
        for (int8_t slot : run.slots)
            if (slot != -1 && record.anPlaced[slot] == 0) return false;
    // A card in play that no slot names lies beyond the slots of a full pile: with no full pile
    // it would go back on none.
    const std::vector<bool> full = FullPiles(runs);
    if (std::find(full.begin(), full.end(), true) == full.end())
        for (int i = 0; i < size; ++i)
            if (!named[i] && record.anPlaced[i] && record.anVisible[i] && !IsFixedCode(record.anPacked[i]))
                return false;
    // With 52 cards, a stock count of 0 to 52 passes and a deal index of -1 to 51.
    return record.nStockCount >= 0 && record.nStockCount <= size && record.nDealIndex >= -1 &&
           record.nDealIndex < size;
}

bool SolVariant::ArePositionsSound(std::span<const int32_t> xs, std::span<const int32_t> ys) {
    auto within = [](int32_t at) { return at >= -kSolMostPosition && at <= kSolMostPosition; };
    return std::all_of(xs.begin(), xs.end(), within) && std::all_of(ys.begin(), ys.end(), within);
}

void SolVariant::RestoreTable(std::span<const uint8_t, kSolCardRecordSize> common,
                              std::span<const SolSlotRun> runs, std::span<const int32_t> xs,
                              std::span<const int32_t> ys) {
    Solitaire_Game::RestoreSaveRecord(common.data());
    ReadCardRecord(common);
    m_bDealing = true;
    for (const SolSlotRun& run : runs) {
        SolHand* pile = GetHand(run.nPile);
        if (!pile) continue;
        for (int8_t slot : run.slots)
            if (slot != -1) pile->AddCard(GetDeck()->GetCard(slot));
    }
    // Runs after the slots are filled, because it takes a card without a pile for one the slots
    // left out.
    PlaceUnslottedCards(runs);
    m_bDealing = false;
    // Written last, so that the saved values stand over whatever adding the cards left there.
    for (size_t i = 0; i < xs.size() && i < ys.size(); ++i) {
        if (SolHand* pile = GetHand(static_cast<int>(i))) {
            pile->SetNextX(xs[i]);
            pile->SetNextY(ys[i]);
        }
    }
}

std::vector<bool> SolVariant::FullPiles(std::span<const SolSlotRun> runs) const {
    // One -1 is enough to clear a pile: slots 5, 9, -1 are not full, while 5, 9, 12 are.
    std::vector<bool> full(m_pHands.size(), true);
    for (const SolSlotRun& run : runs)
        if (run.nPile >= 0 && run.nPile < static_cast<int>(full.size()) &&
            std::find(run.slots.begin(), run.slots.end(), int8_t{-1}) != run.slots.end())
            full[static_cast<size_t>(run.nPile)] = false;
    return full;
}

bool SolVariant::IsFixedCode(uint8_t packed) {
    Solitaire_Deck& deck = *GetDeck();
    // Searched by identity, as this check runs before the record has been read into the deck. The
    // first card with the code decides.
    for (int i = 0; i < deck.Size(); ++i)
        if (SolCard* card = deck.GetCard(i); card->GetPackedCard() == packed) return IsFixedCard(card);
    return false;
}

void SolVariant::PlaceUnslottedCards(std::span<const SolSlotRun> runs) {
    // Only a full pile holds more cards than its slots name: a card goes back on no other, so
    // that where it goes rests on the record alone.
    const std::vector<bool> full = FullPiles(runs);
    struct Extra {
        SolCard* card;
        int pile;
        int order;
    };
    std::vector<Extra> extras;
    Solitaire_Deck& deck = *GetDeck();
    for (int i = 0; i < deck.Size(); ++i) {
        SolCard* card = deck.GetCard(i);
        // A fixed card lies beside the piles; a hidden card in play has left the table (a
        // cleared suit).
        if (!card->IsPlaced() || card->GetPile() || IsFixedCard(card) || !card->IsVisible()) continue;
        int bestPile = -1, bestOrder = 0;
        long bestDistance = LONG_MAX;
        for (int p = 0; p < static_cast<int>(m_pHands.size()); ++p) {
            SolHand* pile = m_pHands[p];
            if (!pile || !full[static_cast<size_t>(p)]) continue;
            const int dx = card->GetX() - pile->m_nBaseX, dy = card->GetY() - pile->m_nBaseY;
            // One fan step of the pile, measured from its base.
            const int nextX = pile->GetNextX(), nextY = pile->GetNextY();
            // AdvanceFan works on the pile's own next position, so that is saved, set to the base,
            // advanced once and put back. A pile that is not spread keeps a step of (0, 0).
            pile->SetNextX(pile->m_nBaseX);
            pile->SetNextY(pile->m_nBaseY);
            if (pile->IsSpread()) pile->AdvanceFan();
            const int sx = pile->GetNextX() - pile->m_nBaseX, sy = pile->GetNextY() - pile->m_nBaseY;
            pile->SetNextX(nextX);
            pile->SetNextY(nextY);
            // Whole steps from the base, checked by multiplying back. With a step of (0, 18), a
            // card 72 below the base is at step 4; one 75 below also divides to 4, but 4 * 18 is
            // not 75, so it is not on this fan and competes by distance. A negative count fails
            // too.
            const int steps = sx != 0 ? dx / sx : sy != 0 ? dy / sy : 0;
            if ((sx != 0 || sy != 0) && steps >= 0 && dx == steps * sx && dy == steps * sy) {
                bestPile = p, bestOrder = steps, bestDistance = -1;
                break;
            }
            // A stacked pile: the nearest base; its cards lie in the order they were turned.
            const long distance = static_cast<long>(dx) * dx + static_cast<long>(dy) * dy;
            // A higher deck index sorts lower: of 52 cards, card 40 gets order 12 and card 30 gets
            // 22, so card 40 goes on first.
            if (distance < bestDistance) bestPile = p, bestOrder = deck.Size() - i, bestDistance = distance;
        }
        if (bestPile >= 0) extras.push_back({card, bestPile, bestOrder});
    }
    // The loop meets the cards in deck order, not fan order, so they are gathered and sorted
    // before AddCard puts them on.
    std::stable_sort(extras.begin(), extras.end(), [](const Extra& a, const Extra& b) {
        return a.pile != b.pile ? a.pile < b.pile : a.order < b.order;
    });
    for (const Extra& extra : extras) m_pHands[extra.pile]->AddCard(extra.card);
}

void SolVariant::FinishRestore() {
    for (SolHand* pile : m_pHands)
        if (pile) pile->Relay(-1);
    RecordTime(true);
    // In this state SolTable::RunState refreshes the base-rank outlines and tests for the end of
    // the game.
    m_host.SetRoomScriptState(SOL_STATE_PLAY, 0);
}

void SolVariant::RefuseRecord() {
    m_host.ShowMessageBox(GetString("SID_SHELL_RESTOREDAMAGED"), GetString("SID_SOLITAIRE_SOLITAIRE"),
                          plat::MB_OK);
    m_host.DropRoomChildScript();
    // SolTable::RunState answers this state with NewGame(false), so the deal owes nothing to the
    // refused record.
    m_host.SetRoomScriptState(SOL_STATE_NEW_DEAL, 0);
}

bool SolVariant::TakesRecord(const uint8_t* record) {
    if (IsSaveRecordSound(record)) return true;
    RefuseRecord();
    return false;
}

void SolVariant::LayFoundDeal(const CardCode* deal) {
    // The shuffle has to come first: after the copy it would scatter the found deal.
    GetDeck()->Shuffle();
    CopySearchDealToDeck(deal, *GetDeck());
}
