// The solitaire pile: its rules held as data (kind, capacity, build rule, empty-pile rule, rank
// step and wrap, run rule, lock), the acceptance test, adding and removing cards with their undo
// bookkeeping, the fanned or stacked layout and the pile's outline. Each variant's pile class
// fills the rules in Layout.
#pragma once

#include <array>
#include <cstdint>

#include "Card/oldcard.h"
#include "Card/solitaire/solcard.h"
#include "shell/look/picturenumbers.h"

class Solitaire_Game;
class kivView;

enum SolPileKind { SOL_TABLEAU = 0, SOL_FOUNDATION = 1, SOL_WASTE = 2, SOL_FLIP = 3, SOL_RESERVE = 4 };

constexpr int kSolStackEdges = 1024;
// The foundation outline's plain cel, and its cel of rank r at kSolOutlineRankCel + r.
constexpr int kSolOutlinePlainCel = 5;
constexpr int kSolOutlineRankCel = 6;

class SolHand : public Hand {
public:
    // Registers with the game; a full pile table asserts and leaves the pile outside it.
    explicit SolHand(Solitaire_Game& game);
    // Deletes the pile view, the outline and the stack edges.
    ~SolHand() override;

    virtual void Layout(int index) {}
    virtual void Place(bool withPileView, bool withOutline);
    virtual bool CanAccept(SolCard* card);
    virtual void Relay(int fromIndex);
    virtual void AddCard(SolCard* card);
    virtual void RemoveCard(SolCard* card);
    virtual void AdvanceFan() { AdvancePosition(); }
    virtual void RetreatFan() { RetreatPosition(); }
    // The priority of a card put on top: card count + 5.
    virtual int GetTopPriority() { return Size() + 5; }
    // The free spot and its priority for Pick 2's and Sum 11's grid; (-1, -1) and 0 here.
    virtual void GetSelection(int& x, int& y) { x = y = -1; }
    virtual void SetSelection(SolCard* card) {}
    virtual int GetSelectedCard(SolCard* card) { return 0; }

    // The accessors and rank tests below run for every card of every pile at each move: they
    // stay in the header.
    SolCard* GetCard(int index) const { return static_cast<SolCard*>(At(index)); }
    SolCard* GetTopCard() const { return static_cast<SolCard*>(At(Size() - 1)); }
    int IndexOfCard(const SolCard* card) const { return IndexOf(card); }

    bool FollowsRule(SolCard* lower, SolCard* upper) const {
        if (!lower || !upper) return false;
        const int low = lower->GetRank(), up = upper->GetRank();
        switch (m_nBuildRule) {
            case 1:
                return StepsUp(low, up);
            case 2:
                return StepsDown(low, up);
            case 3:
                return StepsUp(low, up) || StepsDown(low, up);
            case 4:
                return StepsUp(low, up) && IsSameSuit(lower, upper);
            case 5:
                return StepsDown(low, up) && IsSameSuit(lower, upper);
            case 6:
                return StepsUp(low, up) && IsOtherColour(lower, upper);
            case 7:
                return StepsDown(low, up) && IsOtherColour(lower, upper);
            case 8:
                return StepsDown(low, up) && !IsSameSuit(lower, upper);
            case 9:
                return (StepsUp(low, up) || StepsDown(low, up)) && IsOtherColour(lower, upper);
            case 10:
                return true;
            default:
                return false;
        }
    }
    bool IsStepUp(SolCard* lower, SolCard* upper) const {
        return StepsUp(lower->GetRank(), upper->GetRank());
    }
    bool IsStepDown(SolCard* lower, SolCard* upper) const {
        return StepsDown(lower->GetRank(), upper->GetRank());
    }
    static bool IsSameSuit(SolCard* lower, SolCard* upper) { return lower->GetSuit() == upper->GetSuit(); }
    static bool IsOtherColour(SolCard* lower, SolCard* upper) {
        return lower->GetColour() != upper->GetColour();
    }
    bool AcceptsOnEmpty(SolCard* card) const {
        if (Size() > 0 || !card) return false;
        const int rank = card->GetRank();
        switch (m_nEmptyRule) {
            case 1:
                return rank == 1 || rank == 14;
            case 2:
                return rank == 13;
            case 3:
                return m_nBaseRank == 0 || rank == m_nBaseRank;
            case 4:
                return true;
            default:
                return false;
        }
    }
    // By the lock of the card's pile: lock 0 or no pile lets it come, lock 1 only to a
    // foundation, any other never.
    bool IsSourceFree(SolCard* card) const;
    bool CanMoveRunFrom(SolCard* card) const;
    // Writes the pile's rules, count and cards into the playable cards' key from word n, with
    // size words in all; the next word, or 0 when the cards do not fit.
    size_t WritePlayableKey(uint64_t* key, size_t n, size_t size) const;
    // Every foundation of the game takes the card's rank as its base rank and shows it.
    void SetFoundationBase(SolCard* card);
    // A foundation that starts from the base rank shows that rank on its outline, a plain
    // outline while the rank is open; every other outline keeps its cel.
    void ShowBaseRankOutline();
    void RelayFanTable();
    void ShowTopMarker();
    void HideMarkers();
    // The picture of a stack of n cards: 27631 up to 5, else 27629 above 10 cards, 27630.
    int GetStackPicture(int n) const;

    kivView* GetPileView() const { return m_pPileView; }
    kivView* GetOutline() const { return m_pOutline; }
    kivView* GetStackEdge(int index) const { return m_apStackEdges[index]; }
    Solitaire_Game& GetGame() const { return m_game; }
    bool IsRegistered() const { return m_bRegistered; }

    int32_t m_nFaceDownQuota = 0;
    int32_t m_nFaceUpQuota = 0;
    int32_t m_nFaceDownDealt = 0;
    bool m_bWrapRanks = false;
    int32_t m_nMaxCards = 0;
    int32_t m_nBuildRule = 0;
    int32_t m_nRankStep = 1;
    int32_t m_nEmptyRule = 0;
    int32_t m_nBaseRank = 0;
    int32_t m_nRunRule = 0;
    int32_t m_nBaseX = 0;
    int32_t m_nBaseY = 0;
    int32_t m_nLock = 0;

protected:
    // Appends a card as the top: owner, pile link, priority; placed at the next position face
    // up with the fan advanced when `place` holds.
    void TakeCard(SolCard* card, bool place);
    void AdvanceLayout();

    Solitaire_Game& m_game;

private:
    // The rank steps by the pile's step, with or without the wrap past the king.
    bool StepsUp(int low, int up) const {
        return low + m_nRankStep == up || (m_bWrapRanks && low + m_nRankStep == up + 13);
    }
    bool StepsDown(int low, int up) const {
        return low - m_nRankStep == up || (m_bWrapRanks && low - m_nRankStep + 13 == up);
    }
    void AddCardUndoing(SolCard* card);

    kivView* m_pPileView = nullptr;
    kivView* m_pOutline = nullptr;
    std::array<kivView*, kSolStackEdges> m_apStackEdges{};
    // No stack edge lies at or past this index.
    int m_nEdgeEnd = 0;
    bool m_bRegistered = false;
};
