// The selection of the games played by clicks: a first click selects a card (a shade drawn over
// it), a second click on a card that pairs with it removes both, on the same card clears the
// selection and on any other card moves it; a card that goes alone (a king) leaves at once. The
// pairs leave onto one foundation, each card a move of its own, and one undo takes a pair back.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "Card/solitaire/solvariant.h"

class SolCard;
class SolHand;

struct SolPairRules {
    // Whether two cards leave together.
    bool (*pfnPairs)(const SolCard* a, const SolCard* b) = nullptr;
    // Whether a card leaves alone; none where no card does.
    bool (*pfnSingle)(const SolCard* card) = nullptr;
};

// Ranks adding up to 13, kings alone.
extern const SolPairRules kSolThirteenRules;
// Equal ranks.
extern const SolPairRules kSolEqualRankRules;

// The cards one removal takes: the first always, the second for a pair.
using SolPairGroup = std::array<SolCard*, 2>;

class SolPairing {
public:
    SolPairing(Solitaire_Game& game, const SolPairRules& rules) : m_game(game), m_rules(rules) {}

    // The marker made on first use (hidden); nothing selected.
    void CreateMarker();
    // The marker hidden and deleted.
    void DeleteMarker();
    // Nothing selected, the marker hidden.
    void ClearSelection();
    SolCard* GetSelected() const;

    // A click on a card the game lets be clicked: the selection changes and the cards to remove
    // are returned (none when the click only selected or deselected).
    std::vector<SolCard*> Click(SolCard* card);
    // Takes each card off its pile onto the foundation, in order (each a move of its own), with
    // the move sound; the selection is cleared.
    void Remove(SolHand* foundation, std::span<SolCard* const> cards);

    // The removals the cards offer: each single card, each pair of two of them.
    std::vector<SolPairGroup> FindGroups(std::span<SolCard* const> cards) const;
    // Whether the card can leave with one of the others (or alone).
    bool HasPartner(const SolCard* card, std::span<SolCard* const> others) const;
    bool Pairs(const SolCard* a, const SolCard* b) const;
    bool IsSingle(const SolCard* card) const;

    // The undo of these games: the newest move and, while the linked-move flag asks, the one
    // before it, the selection cleared first; the piles with a pile view re-laid.
    void Undo();
    // For OnCardUndo: a card coming back off the foundation (not one that leaves alone) sets the
    // linked-move flag when it is clear, so its partner follows; every other card clears it.
    void LinkPartner(const SolCard* card, int foundation);

    // The pressed card's release reaches the game's DropCard; no drag starts.
    static void Press(SolCard* card);

private:
    void Select(SolCard* card);

    Solitaire_Game& m_game;
    SolPairRules m_rules;
};

// A variant whose exposed cards leave by clicks onto one pile, in pairs or alone: the marker,
// the clicks, the undo and the end of play the pairing games share.
class SolPairingGame : public SolVariant {
public:
    // `discards` is the pile the cards leave onto.
    SolPairingGame(SolitaireHost& host, int type, const SolPairRules& rules, int discards);
    ~SolPairingGame() override;

    void CreateExtras() override { m_pairing.CreateMarker(); }
    void PickUpCard(SolCard* card, int x, int y) override { SolPairing::Press(card); }
    void AutoMoveCard(SolCard* card, int x, int y) override { ShowPlayableCards(); }
    // The released card is clicked.
    void DropCard(SolCard* card) override;
    // Some exposed cards can leave.
    bool HasMovesLeft() override;
    // An exposed card that can leave, with a partner or alone.
    bool CanDragCard(SolCard* card) override;
    void Undo() override;
    void OnCardUndo(SolCard* card) override;
    void ClearSelection() override { m_pairing.ClearSelection(); }
    void HideTable() override;

    // A click on a card: the selection changes or cards leave.
    virtual void SelectCard(SolCard* card) = 0;
    // The top card of every pile the cards leave from.
    virtual std::vector<SolCard*> GetExposed() = 0;

protected:
    SolPairing m_pairing;
    const int m_nDiscards;
};
