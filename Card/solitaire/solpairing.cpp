/*
 * Runs solitaire play in which cards are clicked away in pairs or alone. The selected card and its
 * marker are kept in the game object, while SolPairing holds only a reference to it and the
 * pairing rules. In SolPairingGame a press marks the card as dragged, and the release reaches the
 * derived game's SelectCard through DropCard. Removal records one move per card, so Undo loops on
 * the linked-move flag to bring both halves of a pair back.
 */
#include "Card/solitaire/solpairing.h"

#include <vector>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solhand.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/kivview.h"
#include "shell/look/picturenumbers.h"

namespace {

constexpr int kMarkerPriority = 200;

// A queen (12) and an ace (1) make 13; a king would need a partner of rank 0, so it goes through
// IsKing instead.
bool MakeThirteen(const SolCard* a, const SolCard* b) {
    return a->GetRank() + b->GetRank() == 13;
}

bool IsKing(const SolCard* card) {
    return card->GetRank() == 13;
}

bool SameRank(const SolCard* a, const SolCard* b) {
    return a->GetRank() == b->GetRank();
}

}  // namespace

const SolPairRules kSolThirteenRules = {&MakeThirteen, &IsKing};
// With no single-card function, IsSingle is false for every card, so cards leave only in pairs.
const SolPairRules kSolEqualRankRules = {&SameRank, nullptr};

void SolPairing::CreateMarker() {
    if (!m_game.m_pSelectionMarker) {
        auto* marker = new kivView;
        marker->InitView(pictures::kReviewCardShade, 0, 0, kMarkerPriority, -1);
        m_game.m_pSelectionMarker = marker;
    }
    ClearSelection();
}

void SolPairing::DeleteMarker() {
    ClearSelection();
    delete m_game.m_pSelectionMarker;
    m_game.m_pSelectionMarker = nullptr;
}

void SolPairing::ClearSelection() {
    m_game.m_pSelectedCard = nullptr;
    if (m_game.m_pSelectionMarker) m_game.m_pSelectionMarker->Hide();
}

SolCard* SolPairing::GetSelected() const {
    return m_game.m_pSelectedCard;
}

void SolPairing::Select(SolCard* card) {
    m_game.m_pSelectedCard = card;
    if (kivView* marker = m_game.m_pSelectionMarker) {
        marker->SetPosition(card->GetX(), card->GetY());
        // The marker lies one above the card but never below 200: a card at priority 250 gives
        // 251, one at 40 gives 200.
        marker->SetPriority(std::max(kMarkerPriority, card->GetPriority() + 1));
        marker->Show();
    }
}

// The a != b test matters for SameRank, which would otherwise pair a card with itself. The null
// tests let Click pass an empty selection.
bool SolPairing::Pairs(const SolCard* a, const SolCard* b) const {
    return a && b && a != b && m_rules.pfnPairs(a, b);
}

bool SolPairing::IsSingle(const SolCard* card) const {
    return card && m_rules.pfnSingle && m_rules.pfnSingle(card);
}

// Under the thirteen rule, with a 5 selected, clicking an 8 returns both with the 5 first, while
// clicking a 9 moves the selection and returns nothing.
std::vector<SolCard*> SolPairing::Click(SolCard* card) {
    SolCard* selected = m_game.m_pSelectedCard;
    if (card == selected) {
        ClearSelection();
        return {};
    }
    if (Pairs(selected, card)) {
        ClearSelection();
        return {selected, card};
    }
    Select(card);
    // A card that goes alone also drops any earlier selection, because Select has just replaced
    // it.
    if (IsSingle(card)) {
        ClearSelection();
        return {card};
    }
    return {};
}

void SolPairing::Remove(SolHand* foundation, std::span<SolCard* const> cards) {
    ClearSelection();
    // Every card leaves its pile before the first one reaches the foundation.
    for (SolCard* card : cards)
        if (SolHand* pile = card->GetPile()) pile->RemoveCard(card);
    m_game.PlaySound(kSolMoveSound);
    for (SolCard* card : cards) foundation->AddCard(card);
}

std::vector<SolPairGroup> SolPairing::FindGroups(std::span<SolCard* const> cards) const {
    std::vector<SolPairGroup> groups;
    for (size_t i = 0; i < cards.size(); ++i) {
        if (IsSingle(cards[i])) groups.push_back({cards[i], nullptr});
        // Starting at i + 1 lists each pair once: three cards of equal rank give three groups, not
        // six.
        for (size_t j = i + 1; j < cards.size(); ++j)
            if (Pairs(cards[i], cards[j])) groups.push_back({cards[i], cards[j]});
    }
    return groups;
}

bool SolPairing::HasPartner(const SolCard* card, std::span<SolCard* const> others) const {
    if (IsSingle(card)) return true;
    for (const SolCard* other : others)
        if (Pairs(card, other)) return true;
    return false;
}

void SolPairing::Undo() {
    m_game.m_bUndoing = true;
    Solitaire_Deck& deck = *m_game.GetDeck();
    do {
        ClearSelection();
        if (deck.m_nMoveCounter != 0) {
            // Moves are numbered from 0, so with the counter at 5 the newest move is number 4.
            const int last = deck.m_nMoveCounter - 1;
            // The cards are collected before any is undone, so that undoing one cannot change
            // which cards match.
            std::vector<SolCard*> cards;
            for (int i = 0; i < deck.Size(); ++i)
                if (deck.GetCard(i)->GetNewestMove().nMove == last) cards.push_back(deck.GetCard(i));
            for (SolCard* card : cards) card->UndoMove();
        }
        if (m_game.GetStock()) m_game.GetStock()->Refresh();
        // With no moves left the counter drops to -1 and is put back to 0, so the undo item and
        // button are disabled in that case too.
        if (--deck.m_nMoveCounter <= 0) {
            deck.m_nMoveCounter = 0;
            m_game.GetHost().EnableUndoItem(false);
            m_game.EnableUndoButton(false);
        }
        for (int i = 0; i < m_game.GetPileCount(); ++i)
            if (SolHand* pile = m_game.GetHand(i); pile && pile->GetPileView()) pile->Relay(-1);
    } while (m_game.m_bLinkedMove && deck.m_nMoveCounter > 0);
    m_game.m_bLinkedMove = false;
    m_game.m_bUndoing = false;
    m_game.HideResult();
    m_game.GetHost().HideResultPanel();
}

void SolPairing::LinkPartner(const SolCard* card, int foundation) {
    // The last test makes the flag alternate: the first card of a pair sets it, and its partner,
    // coming back with the flag set, clears it. Without that, Undo would run on into earlier
    // pairs.
    m_game.m_bLinkedMove = card->GetOwner() == foundation && !IsSingle(card) && !m_game.m_bLinkedMove;
}

void SolPairing::Press(SolCard* card) {
    card->SetDragged(true);
}

SolPairingGame::SolPairingGame(SolitaireHost& host, int type, const SolPairRules& rules, int discards)
    : SolVariant(host, type), m_pairing(*this, rules), m_nDiscards(discards) {}

// The marker pointer lives in the Solitaire_Game base, which still exists while this destructor
// runs.
SolPairingGame::~SolPairingGame() {
    m_pairing.DeleteMarker();
}

void SolPairingGame::DropCard(SolCard* card) {
    card->SetDragged(false);
    SelectCard(card);
    ShowPlayableCards();
}

bool SolPairingGame::HasMovesLeft() {
    return !m_pairing.FindGroups(GetExposed()).empty();
}

bool SolPairingGame::CanDragCard(SolCard* card) {
    SolHand* pile = card->GetPile();
    if (!pile || pile->GetId() == m_nDiscards || pile->GetTopCard() != card) return false;
    // The exposed cards may include this one; Pairs never matches a card with itself.
    return m_pairing.HasPartner(card, GetExposed());
}

void SolPairingGame::Undo() {
    m_pairing.Undo();
    ShowPlayableCards();
}

void SolPairingGame::OnCardUndo(SolCard* card) {
    m_pairing.LinkPartner(card, m_nDiscards);
}

void SolPairingGame::HideTable() {
    m_pairing.ClearSelection();
    Solitaire_Game::HideTable();
}
