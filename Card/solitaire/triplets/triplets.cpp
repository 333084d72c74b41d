/*
 * Runs a game in which clicks gather fan tops, and a matching third sends all three to the
 * foundation. A press and its release lead to SelectCard, which keeps up to two chosen cards with
 * their markers, tests the third by IsTriplet, then settles the undo controls and the end of play.
 * The score stands for the foundation's cards: seventeen triplets make 51, and GetScore raises
 * that to 156 for a last king, so IsWon accepts both. Undo clears the selection first and relies
 * on OnCardUndo to link three cards into one move.
 */
#include "Card/solitaire/triplets/triplets.h"

#include <algorithm>
#include <array>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/triplets/tripletshand.h"
#include "kivlib/kivview.h"
#include "shell/look/picturenumbers.h"

namespace {

constexpr int kType = 33;
constexpr int kMarkerPriority = 200;

// Pairs each pile's index with its slots in the record. Saving, checking and restoring all pass
// this same function, so a pile cannot be written to one place and read from another.
std::array<SolSlotRun, kTripletsPiles> SlotRuns(TripletsRecord& record) {
    std::array<SolSlotRun, kTripletsPiles> runs{};
    for (int f = 0; f < kTripletsFans; ++f) runs[f] = {f, record.anFans[f]};
    runs[kTripletsFans] = {Triplets::kFoundation, record.anFoundation};
    return runs;
}

kivView* NewMarker() {
    auto* marker = new kivView;
    marker->InitView(pictures::kReviewCardShade, 0, 0, kMarkerPriority, -1);
    marker->Hide();
    return marker;
}

// Takes the pointer by reference and leaves it null, so a second call does nothing; a marker never
// created is accepted too.
void DeleteMarker(kivView*& marker) {
    if (marker) marker->Hide();
    delete marker;
    marker = nullptr;
}

}  // namespace

Triplets::Triplets(SolitaireHost& host) : SolVariant(host, kType) {}

Triplets::~Triplets() {
    DeleteMarker(m_pSelectionMarker);
    DeleteMarker(m_pSecondSelectionMarker);
}

SolHand* Triplets::NewPile() {
    return new TripletsHand(*this);
}

void Triplets::CreateExtras() {
    // Markers from an earlier call are kept, so calling this again does not leak them.
    if (!m_pSelectionMarker) m_pSelectionMarker = NewMarker();
    if (!m_pSecondSelectionMarker) m_pSecondSelectionMarker = NewMarker();
    ClearSelection();
    m_nUndoPhase = 0;
}

void Triplets::ClearSelection() {
    m_pSelectedCard = m_pSecondSelectedCard = nullptr;
    // The markers may not exist yet, hence the null tests; the card pointers are cleared either
    // way.
    if (m_pSelectionMarker) m_pSelectionMarker->Hide();
    if (m_pSecondSelectionMarker) m_pSecondSelectionMarker->Hide();
}

void Triplets::ShowMarker(kivView* marker, SolCard* card) {
    marker->SetPosition(card->GetX(), card->GetY());
    // One step past the card's own priority, in place of the fixed one the marker was created
    // with.
    marker->SetPriority(card->GetPriority() + 1);
    marker->Show();
}

// Fan 16 is the last to get its third card: sixteen fans of three and two of two make 52.
bool Triplets::IsDealDone(SolHand*) {
    return GetHand(16)->Size() == 3;
}

// Deals in rounds over fans 0 to 17. The first two rounds visit every fan; in the third, 10 is
// followed by 12 because fan 11 already holds its two cards, and 16 no longer leads to 17.
int Triplets::NextDealPile(int index) {
    if (index == 17) return 0;
    if (index == 16 && GetHand(17)->Size() == 2) return 0;
    if (index == 10 && GetHand(11)->Size() == 2) return 12;
    return index + 1;
}

void Triplets::PickUpCard(SolCard* card, int, int) {
    // A press only marks the card, so that its release is a click; nothing is dragged.
    card->SetDragged(true);
}

void Triplets::DropCard(SolCard* card) {
    card->SetDragged(false);
    SelectCard(card);
}

bool Triplets::IsTriplet(const SolCard* a, const SolCard* b, const SolCard* c) const {
    if (!a || !b || !c) return false;
    // Sorting makes the order of the clicks irrelevant: 7, 5, 6 becomes 5, 6, 7. The two wraps are
    // listed in sorted form too, so K-A-2 is looked for as 1, 2, 13.
    std::array<int, 3> ranks = {a->GetRank(), b->GetRank(), c->GetRank()};
    std::sort(ranks.begin(), ranks.end());
    if (ranks[0] == ranks[1] || ranks[1] == ranks[2]) return false;
    if (m_bThreeSuits &&
        (a->GetSuit() == b->GetSuit() || a->GetSuit() == c->GetSuit() || b->GetSuit() == c->GetSuit()))
        return false;
    // The ace joins the king (Q-K-A) and the two (K-A-2).
    return (ranks[1] == ranks[0] + 1 && ranks[2] == ranks[1] + 1) || ranks == std::array<int, 3>{1, 12, 13} ||
           ranks == std::array<int, 3>{1, 2, 13};
}

// Handles one click. Null, a card in no pile, a foundation card or a covered card is ignored. A
// chosen card is released again, and a new one takes the first free place, so after releasing the
// first of two the next click fills the first place, not a third.
void Triplets::SelectCard(SolCard* card) {
    SolHand* fan = card ? card->GetPile() : nullptr;
    if (!fan || fan->GetKind() == SOL_FOUNDATION || fan->GetTopCard() != card) return;
    if (card == m_pSelectedCard || card == m_pSecondSelectedCard) {
        if (card == m_pSelectedCard) {
            m_pSelectedCard = nullptr;
            m_pSelectionMarker->Hide();
        } else {
            m_pSecondSelectedCard = nullptr;
            m_pSecondSelectionMarker->Hide();
        }
        ShowPlayableCards();
        return;
    }
    if (m_pSelectedCard && m_pSecondSelectedCard) {
        if (IsTriplet(m_pSelectedCard, m_pSecondSelectedCard, card)) {
            PlaySound(kSolDealSound);
            SolHand* foundation = GetHand(kFoundation);
            for (SolCard* taken : {m_pSelectedCard, m_pSecondSelectedCard, card}) {
                // The source fan is fetched before the foundation takes the card, so the removal
                // does not depend on which pile the card names afterwards.
                SolHand* from = taken->GetPile();
                foundation->AddCard(taken);
                from->RemoveCard(taken);
            }
            ClearSelection();
            const bool undo = !IsOverOrUntouched() && GetDeck()->m_nMoveCounter >= 1;
            m_host.EnableUndoItem(undo);
            EnableUndoButton(undo);
            // Asked only once all three cards have left their fans, because HasMovesLeft looks at
            // the tops just uncovered.
            if (!HasMovesLeft() || IsWon()) m_host.SetRoomScriptState(SOL_STATE_PLAY, 0);
        } else {
            // A third card that does not fit starts a new selection with itself as the first card.
            ClearSelection();
            m_pSelectedCard = card;
            ShowMarker(m_pSelectionMarker, card);
        }
    } else if (!m_pSelectedCard) {
        m_pSelectedCard = card;
        ShowMarker(m_pSelectionMarker, card);
    } else {
        m_pSecondSelectedCard = card;
        ShowMarker(m_pSecondSelectionMarker, card);
    }
    ShowPlayableCards();
}

// Tries every set of three different fans once, with i < j < k. An empty fan has a null top: the
// loop conditions skip it in the first two places and IsTriplet refuses it in the third.
bool Triplets::HasMovesLeft() {
    std::array<SolCard*, kTripletsFans> tops{};
    for (int f = 0; f < kTripletsFans; ++f) tops[f] = GetHand(f)->GetTopCard();
    for (int i = 0; i < kTripletsFans; ++i)
        for (int j = i + 1; tops[i] && j < kTripletsFans; ++j)
            for (int k = j + 1; tops[j] && k < kTripletsFans; ++k)
                if (IsTriplet(tops[i], tops[j], tops[k])) return true;
    return false;
}

bool Triplets::CanDragCard(SolCard* card) {
    SolHand* own = card ? card->GetPile() : nullptr;
    if (!own || own->GetKind() == SOL_FOUNDATION || own->GetTopCard() != card) return false;
    for (int j = 0; j < kTripletsFans; ++j) {
        SolCard* second = GetHand(j)->GetTopCard();
        // The card's own fan is left out of both places, since a triplet needs three separate
        // fans.
        if (!second || GetHand(j) == own) continue;
        for (int k = j + 1; k < kTripletsFans; ++k) {
            SolCard* third = GetHand(k)->GetTopCard();
            if (third && GetHand(k) != own && IsTriplet(card, second, third)) return true;
        }
    }
    return false;
}

// Also updates the stored score. The king is looked for only at exactly 51, when one card is left
// in the fans; once the score is 156 the search is not repeated.
int Triplets::GetScore() {
    if (m_nScore == kScore)
        for (int f = 0; f < kTripletsFans; ++f) {
            SolHand* fan = GetHand(f);
            if (fan->Size() == 1 && fan->GetTopCard()->GetRank() == 13) m_nScore = kKingScore;
        }
    return m_nScore;
}

void Triplets::Undo() {
    ClearSelection();
    // The king's bonus goes with the triplet that earned it.
    if (m_nScore == kKingScore) m_nScore = kScore;
    m_nUndoPhase = 0;
    Solitaire_Game::Undo();
}

void Triplets::OnCardUndo(SolCard* card) {
    // A triplet's three cards come back as one move: the first two taken back link the next.
    SolHand* pile = card->GetPile();
    if (pile && pile->GetKind() == SOL_FOUNDATION) {
        // The phase runs 1, 2, 0 over a triplet, so the link is set for the first two cards and
        // dropped at the third. Undo resets it to 0 so that counting starts at a triplet's edge.
        m_nUndoPhase = (m_nUndoPhase + 1) % 3;
        m_bLinkedMove = m_nUndoPhase != 0;
    } else {
        m_bLinkedMove = false;
    }
}

// ---- The record

void Triplets::WriteSaveRecord(uint8_t* bytes) {
    TripletsRecord record;
    WriteSlotRecord(bytes, record, SlotRuns);
}

bool Triplets::IsSaveRecordSound(const uint8_t* bytes) {
    return IsSlotRecordSound(bytes, SlotRuns);
}

void Triplets::RestoreSaveRecord(const uint8_t* bytes) {
    TripletsRecord record;
    // A record that cannot be restored leaves the score and the selection as they were.
    if (!RestoreSlotRecord(bytes, record, SlotRuns)) return;
    // The common part keeps the score in a byte, too small for the king's bonus: the
    // foundation counts it again (GetScore adds the bonus).
    m_nScore = GetHand(kFoundation)->Size();
    ClearSelection();
    FinishRestore();
}
