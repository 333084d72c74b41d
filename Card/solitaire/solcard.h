// The solitaire card: an older-model card that knows its pile, carries the run above it while
// dragged, and keeps a history of its moves stamped with the deck's move numbers; and the deck
// of a solitaire type, which owns the cards and counts the moves.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Card/oldcard.h"

class SolHand;
class Solitaire_Game;
class kivEvent;
class kivView;

constexpr int kSolHistorySize = 500;
// The pile index of a card that came from the stock.
constexpr int kSolFromStock = -1;

// One recorded move of a card. The history is never saved, so the entry carries every mark a
// variant's undo reads.
struct SolMoveEntry {
    int32_t nMove = -1;  // -1: empty
    int32_t nPile = kSolFromStock;
    bool bLayOnFaceDown = false;  // the card lay on a face-down card in the pile it left
    bool bWasFaceDown = false;
    bool bCarriedRun = false;
    bool bVariantMark = false;  // Slide's card to a foundation
    bool bSuitRemoval = false;  // a card of a suit that Spiderette or Spider cleared
    bool bGroupFirst = false;   // the first card of a group move
};

class SolCard : public DravoCard {
public:
    explicit SolCard(Solitaire_Game& game);
    // Hides the card and deletes its selection marker.
    ~SolCard() override;

    void Init() override;
    void HandleEvent(kivEvent& event) override;

    // Flags cleared, motion stopped, owner -1, hidden, no pile, run or covers, not placed, an
    // empty history.
    void ResetState();
    // Records the move the card is about to make, before it leaves its pile.
    void PushMove();
    // An empty history: nothing to undo.
    void ClearHistory() { m_history.clear(); }
    // Takes back the newest entry of the history.
    void UndoMove();
    // Whether the card may be picked up at the pointer; when it may, the drag starts.
    bool CanPickUp(int x, int y);
    void RememberPriority() { m_nDragPriority = GetPriority(); }
    void RememberPosition() {
        m_nDragX = GetX();
        m_nDragY = GetY();
    }
    // 1 black (suits 0, 1), 2 red (suits 2, 3).
    int GetColour() const { return GetSuit() < 2 ? 1 : 2; }
    void ShowMarker();
    void HideMarker();
    // Sets the current cover links of pile 0's cards back to this card where the dealt links
    // name it.
    void RestoreCoverLinks();

    SolHand* GetPile() const { return m_pPile; }
    void SetPile(SolHand* pile) { m_pPile = pile; }
    kivList* GetCarriedRun() const { return m_pCarriedRun; }
    // The run list, made when absent.
    kivList& CarriedRun();
    // Empties and deletes the run list.
    void DropCarriedRun();
    bool IsPlaced() const { return m_bPlaced; }
    void SetPlaced(bool placed) { m_bPlaced = placed; }
    bool IsDragged() const { return m_bDragged; }
    void SetDragged(bool dragged) { m_bDragged = dragged; }
    int GetDragX() const { return m_nDragX; }
    int GetDragY() const { return m_nDragY; }
    int GetDragPriority() const { return m_nDragPriority; }
    void SetGrab(int x, int y) {
        m_nGrabX = x;
        m_nGrabY = y;
    }
    const SolMoveEntry& GetNewestMove() const { return GetMove(0); }
    void MarkNewestMove() {
        if (m_history.empty()) m_history.emplace_back();
        m_history.back().bVariantMark = true;
    }
    // Newest first; an index past the moves kept is an empty entry.
    const SolMoveEntry& GetMove(int index) const {
        const size_t kept = m_history.size();
        return static_cast<size_t>(index) < kept ? m_history[kept - 1 - index] : kNoMove;
    }
    kivView* GetMarker() const { return m_pMarker; }
    // The card's place in the deck as the deck made it (0 up), kept through every shuffle.
    int GetSerial() const { return m_nSerial; }
    void SetSerial(int serial) { m_nSerial = serial; }
    // The card's word of the playable cards' key: its serial, rank, suit, marks, carried run
    // and owner.
    uint64_t PlayableKeyWord() const;

    // Flower Garden's place of a card dealt to its pile 6.
    void SetDealtPlace(int x, int y, int priority) {
        m_nDealtX = x, m_nDealtY = y, m_nDealtPriority = priority;
    }
    int GetDealtX() const { return m_nDealtX; }
    int GetDealtY() const { return m_nDealtY; }
    int GetDealtPriority() const { return m_nDealtPriority; }

    SolCard* m_pLeftCover = nullptr;
    SolCard* m_pRightCover = nullptr;
    SolCard* m_pDealtLeftCover = nullptr;
    SolCard* m_pDealtRightCover = nullptr;

private:
    void DropNewestMove();

    Solitaire_Game& m_game;
    SolHand* m_pPile = nullptr;
    kivList* m_pCarriedRun = nullptr;
    std::unique_ptr<kivList> m_pSpareRun;  // an empty list the next run takes
    kivView* m_pMarker = nullptr;
    int m_nDragX = 0;
    int m_nDragY = 0;
    int m_nDragPriority = 0;
    int m_nGrabX = 0;
    int m_nGrabY = 0;
    bool m_bPlaced = false;
    bool m_bDragged = false;
    static inline const SolMoveEntry kNoMove{};
    // The newest kSolHistorySize moves, oldest first; the entries past them are empty.
    std::vector<SolMoveEntry> m_history;
    int m_nDealtX = 0;
    int m_nDealtY = 0;
    int m_nDealtPriority = 0;
    int m_nSerial = -1;
};

class Solitaire_Deck : public DravoDeck {
public:
    // The cards of a type: one pack (aces high in Aces Up, Euchre's 24 cards) or two packs in
    // the two-deck types.
    Solitaire_Deck(Solitaire_Game& game, int type);
    ~Solitaire_Deck() override;

    SolCard* GetCard(int index) const {
        return index >= 0 && index < Size() ? static_cast<SolCard*>(At(index)) : nullptr;
    }
    // The deal index of a full deck of the type: 103, 23 or 51.
    static int GetFullDealIndex(int type);
    int32_t m_nMoveCounter = 0;
    int32_t m_nSecondCounter = 0;
};
