/*
 * Runs Gaps as a game of clicks: one click selects a card, and a click on a gap it fits exchanges
 * the two. Aces are ordinary cards of the deck shown blank, so every row keeps its length and a
 * move is a swap of two cards. SwapWithGap serves both play and Undo, with m_bUndoing telling it
 * whether to add to the cards' move history or take it back. CanFillGap holds the placing rule,
 * and CanDragCard repeats it over a list of gaps that is valid only while no card moves.
 * InPlaceRun measures the finished part of a row, on which the score, the win and the reshuffle
 * all depend.
 */
#include "Card/solitaire/gaps/gaps.h"

#include <array>
#include <vector>

#include "Card/solitaire/gaps/gapshand.h"
#include "Card/solitaire/solbuttons.h"
#include "Card/solitaire/solcard.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/kivassert.h"
#include "shell/look/picturenumbers.h"

namespace {

constexpr const char* kSource = "gaps";
constexpr int kType = 19;
constexpr int kPlaceStep = 50;
constexpr int kMarkerPriority = 5;
constexpr int kReDealX = 353;
constexpr int kReDealY = 505;
constexpr int kMostRedeals = 2;

std::array<SolSlotRun, 4> SlotRuns(GapsRecord& record) {
    std::array<SolSlotRun, 4> runs{};
    for (int r = 0; r < 4; ++r) runs[r] = {r, record.anPlaces[r]};
    return runs;
}

// An ace shows the blank card; every other card its face, even one blank in an earlier game.
void ShowAsDealt(SolCard* card) {
    if (Gaps::IsGap(card)) {
        card->SetFaceView(kBlankCardView);
        card->SetView(kBlankCardView);
        card->SetCel(0);
    } else if (card->GetView() == kBlankCardView) {
        // A card that stood for a gap gets its face back, shown or hidden, up or down as it was.
        const bool shown = card->IsVisible();
        // Both states are read before the face is rebuilt. Hiding comes last, after the call that
        // turns the card up or down, so a hidden card ends hidden.
        const bool faceUp = card->IsFaceUp();
        card->SetPackedCard(card->GetPackedCard());
        card->SetView(card->GetFaceView());
        faceUp ? card->ShowFace() : card->ShowBack();
        if (!shown) card->Hide();
    }
}

// True when card is the next rank up in the same suit, such as the 7 of hearts after the 6. A null
// on either side gives false, so callers can pass the missing neighbour at a row's end.
bool Follows(const SolCard* card, const SolCard* lower) {
    return card && lower && card->GetSuit() == lower->GetSuit() && card->GetRank() == lower->GetRank() + 1;
}

}  // namespace

Gaps::Gaps(SolitaireHost& host) : SolVariant(host, kType) {}

Gaps::~Gaps() {
    if (m_pSelectionMarker) m_pSelectionMarker->Hide();
    delete m_pSelectionMarker;
    m_pSelectionMarker = nullptr;
}

SolHand* Gaps::NewPile() {
    return new GapsHand(*this);
}

void Gaps::ReadOptions() {
    m_bPlayHigherOnly = GetOption(0) ? 1 : 0;
    m_bTwoRedeals = GetOption(1) ? 1 : 0;
}

void Gaps::CreatePiles() {
    SolVariant::CreatePiles();
}

void Gaps::CreateExtras() {
    m_nRedeals = 0;
    // The marker is made once and reused by later calls; the destructor deletes it.
    if (!m_pSelectionMarker) {
        m_pSelectionMarker = new kivView;
        m_pSelectionMarker->InitView(pictures::kReviewCardShade, 0, 0, kMarkerPriority, -1);
    }
    ClearSelection();
    MakeReDealButton(kReDealX, kReDealY);
    if (!m_bTwoRedeals) HideRedealButton();
}

void Gaps::ClearSelection() {
    m_pSelectedCard = nullptr;
    if (m_pSelectionMarker) m_pSelectionMarker->Hide();
}

void Gaps::PrepareDeck() {
    Solitaire_Deck& deck = *GetDeck();
    // The 2s are gathered first and moved afterwards, because moving cards inside the first loop
    // would shift the indices it walks.
    std::vector<SolCard*> twos;
    for (int i = 0; i < deck.Size(); ++i) {
        SolCard* card = deck.GetCard(i);
        ShowAsDealt(card);
        card->ShowFace();
        card->Hide();
        if (card->GetRank() == 2) twos.push_back(card);
    }
    // Dealt from the end, the 2s open the four rows.
    for (SolCard* two : twos) {
        deck.Delete(two);
        deck.AddToEnd(two);
    }
}

bool Gaps::IsDealDone(SolHand*) {
    // Cards go round the rows in turn, 0 to 3, so the thirteenth card of row 3 is the last of the
    // 52.
    return GetHand(3)->Size() == kPlaces;
}

void Gaps::PickUpCard(SolCard* card, int, int) {
    // A press only marks the card, so that its release is a click; nothing is dragged.
    card->SetDragged(true);
}

void Gaps::DropCard(SolCard* card) {
    card->SetDragged(false);
    HandleClick(card);
    ShowPlayableCards();
}

bool Gaps::IsOverOrUntouched() {
    // A reshuffled game is never untouched.
    return m_bGameOver || (Solitaire_Game::IsOverOrUntouched() && m_nRedeals == 0);
}

// With nothing selected, a click on a gap is not used. A second click on the selected card drops
// the selection, and a click on another card that is no gap moves the selection there. A gap the
// selected card does not fit leaves the selection standing.
bool Gaps::HandleClick(SolCard* card) {
    if (m_bGameOver || !card || !card->GetPile()) return false;
    if (!m_pSelectedCard && IsGap(card)) return false;
    if (card == m_pSelectedCard) {
        ClearSelection();
        return true;
    }
    if (m_pSelectedCard && IsGap(card)) {
        if (!CanSelectedFillGap(card)) return false;
        SwapWithGap(card);
        return true;
    }
    m_pSelectedCard = card;
    m_pSelectionMarker->SetPosition(card->GetX(), card->GetY());
    // One above the card's own priority, so the shade is drawn over it.
    m_pSelectionMarker->SetPriority(card->GetPriority() + 1);
    m_pSelectionMarker->Show();
    CheckGameOver();
    return true;
}

// A gap between the 6 and the 9 of hearts takes the 7 by its left neighbour or, when play-higher
// is off, the 8 by its right one. A 2 is refused everywhere, which keeps the row openers in place,
// and a gap right of a king gets nothing from its left side.
bool Gaps::CanFillGap(SolCard* card, SolCard* gap) {
    if (!card || !IsGap(gap) || IsGap(card) || card->GetRank() == 2) return false;
    SolHand* row = gap->GetPile();
    const int place = row ? row->IndexOfCard(gap) : -1;
    if (place < 0) return false;
    SolCard* left = place > 0 ? row->GetCard(place - 1) : nullptr;
    SolCard* right = place < kPlaces - 1 ? row->GetCard(place + 1) : nullptr;
    if (!IsGap(left) && Follows(card, left)) return true;
    return !m_bPlayHigherOnly && !IsGap(right) && Follows(right, card);
}

void Gaps::ListGaps() {
    m_gaps.clear();
    for (int r = 0; r < kRows; ++r) {
        SolHand* row = GetHand(r);
        const int size = row->Size();
        for (int p = 0; p < size; ++p)
            if (SolCard* gap = row->GetCard(p); IsGap(gap))
                m_gaps.push_back({row, p, gap, gap->GetPile() == row && row->IndexOfCard(gap) == p});
    }
}

bool Gaps::CanDragCard(SolCard* card) {
    if (!card || IsGap(card) || card->GetRank() == 2) return false;
    // A lone call lists the gaps afresh; within a pass the caller has already done so and set the
    // flag.
    if (!m_bGapsListed) ListGaps();
    for (const GapPlace& gap : m_gaps) {
        if (!gap.bInPlace) {
            // The gap's own links disagree with the row it was found in, so CanFillGap looks its
            // place up from those links.
            if (CanFillGap(card, gap.pGap)) return true;
            continue;
        }
        // CanFillGap's test, with the gap's place known.
        const int p = gap.nPlace;
        SolCard* left = p > 0 ? gap.pRow->GetCard(p - 1) : nullptr;
        if (!IsGap(left) && Follows(card, left)) return true;
        SolCard* right = p < kPlaces - 1 ? gap.pRow->GetCard(p + 1) : nullptr;
        if (!m_bPlayHigherOnly && !IsGap(right) && Follows(right, card)) return true;
    }
    return false;
}

void Gaps::ShowPlayableCards() {
    ListGaps();
    m_bGapsListed = true;
    Solitaire_Game::ShowPlayableCards();
    // The flag must drop as soon as the pass ends, or CanDragCard would go on using places that
    // the next swap makes stale.
    m_bGapsListed = false;
}

void Gaps::EnableUndo() {
    const bool enabled = !IsOverOrUntouched() && GetDeck()->m_nMoveCounter >= 1;
    m_host.EnableUndoItem(enabled);
    EnableUndoButton(enabled);
}

void Gaps::SwapWithGap(SolCard* gap) {
    SolCard* selected = m_pSelectedCard;
    SolHand* selectedRow = selected ? selected->GetPile() : nullptr;
    SolHand* gapRow = gap ? gap->GetPile() : nullptr;
    // Both places are found before anything changes, so a card missing from its row ends the swap
    // with the table and the history untouched.
    const int gapIndex = gapRow ? gapRow->IndexOfCard(gap) : -1;
    const int selIndex = selectedRow ? selectedRow->IndexOfCard(selected) : -1;
    if (!(gapIndex > -1 && gapIndex < kPlaces)) {
        Assert("gapIndex > -1 && gapIndex < 13", kSource, __LINE__);
        return;
    }
    if (!(selIndex > -1 && selIndex < kPlaces)) {
        Assert("selIndex > -1 && selIndex < 13", kSource, __LINE__);
        return;
    }
    Solitaire_Deck& deck = *GetDeck();
    if (!m_bUndoing) {
        // Both cards carry the swap's move number; it counts once.
        m_bGroupMove = true;
        selected->PushMove();
        gap->PushMove();
        m_bGroupMove = false;
        ++deck.m_nMoveCounter;
    } else {
        selected->UndoMove();
        gap->UndoMove();
    }
    selectedRow->SetAt(selIndex, gap);
    gapRow->SetAt(gapIndex, selected);
    // The gap's position is saved because the gap takes over the selected card's position first,
    // which overwrites it.
    const int gapX = gap->GetX(), gapY = gap->GetY(), gapPriority = gap->GetPriority();
    gap->SetOwner(selectedRow->GetId());
    gap->SetPile(selectedRow);
    gap->SetPosition(selected->GetX(), selected->GetY());
    gap->SetPriority(selected->GetPriority());
    selected->SetOwner(gapRow->GetId());
    selected->SetPile(gapRow);
    selected->SetPosition(gapX, gapY);
    selected->SetPriority(gapPriority);
    ClearSelection();
    EnableUndo();
    // Tested after both cards are in their new places, since either answer depends on the finished
    // swap.
    if (!HasMovesLeft() || IsWon()) m_host.SetRoomScriptState(SOL_STATE_PLAY, 0);
    PlaySound(kSolDealSound);
    ShowPlayableCards();
}

void Gaps::Undo() {
    m_bUndoing = true;
    Solitaire_Deck& deck = *GetDeck();
    if (deck.m_nMoveCounter != 0) {
        ClearSelection();
        // Swaps are numbered from 0, so with a counter of 3 the one to take back is number 2. Its
        // two cards are those whose newest move has that number, one a gap and one not.
        const int last = deck.m_nMoveCounter - 1;
        SolCard* gap = nullptr;
        for (int i = 0; i < deck.Size(); ++i) {
            SolCard* card = deck.GetCard(i);
            if (card->GetNewestMove().nMove != last) continue;
            (IsGap(card) ? gap : m_pSelectedCard) = card;
            if (gap && m_pSelectedCard) {
                SwapWithGap(gap);
                break;
            }
        }
        ClearSelection();
    }
    // SwapWithGap leaves the counter alone during an undo, so it is lowered here. With nothing to
    // undo it would fall to -1 and is set back to 0.
    if (--deck.m_nMoveCounter <= 0) {
        deck.m_nMoveCounter = 0;
        m_host.EnableUndoItem(false);
        EnableUndoButton(false);
    }
    ShowPlayableCards();
    HideResult();
    m_host.HideResultPanel();
    m_bUndoing = false;
}

// A row of 2, 3, 4 and 9 of one suit gives 3. A row that does not open with a 2 gives 0, whatever
// follows. The longest run is 12, from the 2 to the king.
int Gaps::InPlaceRun(int r) {
    SolHand* row = GetHand(r);
    SolCard* two = row ? row->GetCard(0) : nullptr;
    if (!two || two->GetRank() != 2) return 0;
    int run = 1;
    while (run < row->Size() && Follows(row->GetCard(run), row->GetCard(run - 1))) ++run;
    return run;
}

void Gaps::ReshuffleRemaining() {
    m_bDealing = true;
    ClearSelection();
    Solitaire_Deck& deck = *GetDeck();
    deck.Shuffle();
    // Dealing starts at the last card and works towards the front. If the runs hold 10 cards, the
    // other 42 fill the 42 open places and the deal stops short of the ten at the front.
    deck.SetDealIndex(deck.Size() - 1);
    PlaySound(kSolDealSound);
    std::array<int, kRows> runs{};
    for (int r = 0; r < kRows; ++r) {
        runs[r] = InPlaceRun(r);
        // At the front of the deck the cards in place are never dealt.
        for (int p = 0; p < runs[r]; ++p) {
            SolCard* card = GetHand(r)->GetCard(p);
            deck.Delete(card);
            deck.AddToFront(card);
        }
    }
    for (int r = 0; r < kRows; ++r) {
        SolHand* row = GetHand(r);
        // Goes from the end of the row so that each removal leaves the lower indices valid.
        for (int p = row->Size() - 1; p >= runs[r]; --p) {
            SolCard* card = row->GetCard(p);
            card->Hide();
            row->RemoveCard(card);
        }
    }
    for (int r = 0; r < kRows; ++r) {
        SolHand* row = GetHand(r);
        // The fan resumes after the cards that stay: a run of 3 puts the next card 150 pixels
        // right of the row's base.
        row->SetNextX(row->m_nBaseX + kPlaceStep * runs[r]);
        row->SetNextY(row->m_nBaseY);
        for (int p = runs[r]; p < kPlaces; ++p) {
            auto* card = static_cast<SolCard*>(deck.DealCard());
            if (!card) break;
            row->AddCard(card);
            card->SetPosition(row->GetNextX(), row->GetNextY());
            card->ShowFace();
            row->AdvanceFan();
        }
    }
    if (++m_nRedeals >= kMostRedeals) HideRedealButton();
    m_bDealing = false;
    // No undo reaches back past a reshuffle.
    deck.m_nMoveCounter = 0;
    m_host.EnableUndoItem(false);
    EnableUndoButton(false);
    // Move numbers start again at 0, so an old number left on a card could match a new swap in
    // Undo.
    for (int i = 0; i < deck.Size(); ++i) deck.GetCard(i)->ClearHistory();
    // A reshuffle that leaves no move ends the game as a swap would.
    if (!HasMovesLeft() || IsWon()) m_host.SetRoomScriptState(SOL_STATE_PLAY, 0);
}

bool Gaps::HasMovesLeft() {
    // While a reshuffle remains the game goes on, even if no card fits a gap.
    if (m_bTwoRedeals && m_nRedeals < kMostRedeals) return true;
    ListGaps();
    m_bGapsListed = true;
    const SolPlayableCards& playable = FindPlayableCards();
    bool moves = false;
    for (int r = 0; r < kRows && !moves; ++r) {
        SolHand* row = GetHand(r);
        for (int p = 0; p < row->Size() && !moves; ++p)
            moves = !IsGap(row->GetCard(p)) && playable.Has(row->GetCard(p));
    }
    m_bGapsListed = false;
    return moves;
}

bool Gaps::IsWon() {
    for (int r = 0; r < kRows; ++r)
        if (InPlaceRun(r) < kPlaces - 1) return false;
    return true;
}

int Gaps::GetScore() {
    int score = 0;
    // A won game scores 48, four runs of 12.
    for (int r = 0; r < kRows; ++r) score += InPlaceRun(r);
    return score;
}

void Gaps::ApplyOptions() {
    Solitaire_Game::ApplyOptions();
    // A game under way keeps its button as it is; the option takes effect on the button only
    // before the first move or after the end.
    if (!IsOverOrUntouched() || !m_pReDealButton) return;
    if (m_bTwoRedeals) {
        m_pReDealButton->Show();
        m_pReDealButton->SetEnabled(true);
    } else {
        m_pReDealButton->Hide();
    }
}

void Gaps::HideRedealButton() {
    if (!m_pReDealButton) return;
    m_pReDealButton->SetEnabled(false);
    m_pReDealButton->Hide();
}

// ---- The record

void Gaps::WriteSaveRecord(uint8_t* bytes) {
    GapsRecord record;
    record.nRedeals = static_cast<int8_t>(m_nRedeals);
    WriteSlotRecord(bytes, record, SlotRuns);
}

bool Gaps::IsSaveRecordSound(const uint8_t* bytes) {
    // A count outside 0 to 2 rejects the record, since no game can have made more reshuffles.
    return IsSlotRecordSound(bytes, SlotRuns, [](const GapsRecord& record) {
        return record.nRedeals >= 0 && record.nRedeals <= kMostRedeals;
    });
}

void Gaps::RestoreSaveRecord(const uint8_t* bytes) {
    GapsRecord record;
    if (!RestoreSlotRecord(bytes, record, SlotRuns)) return;
    for (int i = 0; i < GetDeck()->Size(); ++i) {
        SolCard* card = GetDeck()->GetCard(i);
        // Blank views are not part of the card slots in the record, so each card's look is set
        // again from its rank.
        ShowAsDealt(card);
        if (IsGap(card)) card->Show();
    }
    m_nRedeals = record.nRedeals;
    if (m_nRedeals >= kMostRedeals || !m_bTwoRedeals) HideRedealButton();
    FinishRestore();
}
