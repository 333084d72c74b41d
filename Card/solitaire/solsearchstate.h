// The winnable-deal search: the card stack every model builds its position from, the move
// record, the coin flips and the frame of one try. A model plays a freshly shuffled deal out
// greedily under a step cap and says whether it was won; the won deal is recorded in the order
// the variant deals its deck.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>

#include "kivlib/kivlib.h"
#include "shell/card/cardcode.h"
#include "shell/card/logicaldeck.h"

class Solitaire_Game;
class Solitaire_Deck;

enum SolStackKind {
    STACK_STOCK = 0,
    STACK_FLIP = 1,
    STACK_WASTE = 2,
    STACK_HAND = 3,
    STACK_FOUNDATION = 4,
    STACK_RESERVE = 5,
    STACK_PYRAMID = 6,
    STACK_ROW = 7,
};

constexpr int kSolStackSlots = 104;
constexpr int kSolSearchMaxMoves = 10000;
constexpr int kSolSearchStepCap = 200;
constexpr int kSolSearchUndoCount = 20;
constexpr int kSolSearchDealSize = 52;

// The assertion source of the search.
extern const char* const kSolSearchSource;

// Cards by slot, slot 0 the bottom; 0 marks an empty slot. Cards lie packed from slot 0 up;
// only TakeAt leaves a hole. The model sets every field when it deals.
class SolStack : public kivObject {
public:
    // Kind, all slots empty, every face-up flag as given.
    void Reset(int stackKind, bool faceUpFlags);
    // Cards from slot 0 up to the first empty slot.
    int Size() const;
    // Slot of the card up to the first empty slot; -1 when not there.
    int Find(CardCode card) const;
    // The card of the highest occupied slot and that slot; 0 and -1 when empty.
    CardCode Top(int* slot = nullptr) const;
    CardCode CardAt(int slot) const { return slot >= 0 && slot < kSolStackSlots ? cards[slot] : EMPTY_CARD; }
    bool IsFaceUp(int slot) const { return slot >= 0 && slot < kSolStackSlots && faceUp[slot] != 0; }
    bool IsEmpty() const { return Top() == EMPTY_CARD; }
    // Removes the top card and clears its flag; an empty stack gives 0 and stays as it is.
    CardCode Pop();
    // Clears the slot and its flag, moving nothing down.
    CardCode TakeAt(int slot);
    // Into the first empty slot, face up.
    void Push(CardCode card);
    // Takes the card (found in any slot) and every card above it up to the first empty slot,
    // bottom first, into run (104 codes, ended by 0 when shorter).
    void TakeRun(CardCode card, CardCode* run);
    // Appends the run's cards up to its first 0, face up; what does not fit is dropped.
    void PutRun(const CardCode* run);

    // Left as they are by the constructor: the model sets them when it deals.
    int32_t kind;
    CardCode cards[kSolStackSlots];
    uint8_t faceUp[kSolStackSlots];
};

// Pile numbers of the model's own game; from 0 is no move.
struct SolSearchMove {
    int32_t from;
    int32_t to;
};

// The coin flips' generator: one stream for the whole run from a fixed seed, so one search
// after another continues the same sequence. Heads is an odd draw.
class SolSearchCoins {
public:
    static constexpr uint64_t kDefaultSeed = 1;
    explicit SolSearchCoins(uint64_t seed = kDefaultSeed) : m_nState(seed) {}
    void SetSeed(uint64_t seed) { m_nState = seed; }
    // A value in 0 .. 2^31 - 1.
    int32_t Next();
    bool Flip() { return (Next() & 1) != 0; }
    // The stream every model flips from unless given another.
    static SolSearchCoins& Shared();

private:
    uint64_t m_nState;
};

class SolitaireSearchState : public kivObject {
public:
    explicit SolitaireSearchState(Solitaire_Game* game = nullptr) : m_pGame(game) {}
    ~SolitaireSearchState() override = default;
    SolitaireSearchState(const SolitaireSearchState&) = delete;
    SolitaireSearchState& operator=(const SolitaireSearchState&) = delete;

    // One try on a fresh shuffle: true when the deal just played was won.
    virtual bool Run() { return false; }
    // The recorded deal (52 codes, the first card dealt first); null for the bare base.
    virtual const CardCode* GetDeal() const { return nullptr; }

    void SetCoins(SolSearchCoins* coins) { m_pCoins = coins ? coins : &SolSearchCoins::Shared(); }
    // The game whose options each try reads; none keeps the options stored last.
    void SetGame(Solitaire_Game* game) { m_pGame = game; }
    // Steps taken by the last try.
    int GetLastSteps() const { return m_nSteps; }

protected:
    // The common try: options, deal, recorded deal, greedy play under the step cap, result.
    bool RunTry();

    // The model's parts of a try; the bare base has no position and loses at once.
    virtual void ReadOptionsAndDeal() {}
    virtual void RecordDeal() {}
    virtual bool IsLost() { return true; }
    virtual bool IsWon() { return false; }
    // Fills the move; a move from 0 is none.
    virtual void ChooseMove(SolSearchMove& move) { move = {}; }
    virtual void ApplyMove(const SolSearchMove& move) {}
    // Steps per try; 0 for none (the model's lost test ends the try).
    virtual int GetStepCap() const { return kSolSearchStepCap; }
    // True for a position that no play can win: the try ends there as lost.
    virtual bool CannotBeWon() const { return false; }

    bool IsOver() { return IsLost() || IsWon(); }
    bool FlipCoin() { return m_pCoins->Flip(); }
    // The option flag of the game, false without one.
    bool GetRuleFlag(int index) const;
    // Reports through the engine's assertion with the search's source.
    static void Fail(const char* expression, int line);

    Solitaire_Game* m_pGame;
    SolSearchCoins* m_pCoins = &SolSearchCoins::Shared();
    int m_nSteps = 0;
};

// A model over its plain position record: the record, the viewer's 20 undo snapshots and its
// win and loss counts. The record holds the stacks, then `moves`, `numMoves`, the options and
// counters, and `deal`.
template <class Position>
class SolSearchModel : public SolitaireSearchState {
public:
    using SolitaireSearchState::SolitaireSearchState;

    bool Run() override { return RunTry(); }
    const CardCode* GetDeal() const override { return state.deal; }

    // Keeps a copy of the position; with 20 held the oldest goes.
    void PushUndo() {
        if (numUndo >= kSolSearchUndoCount) {
            for (int i = 1; i < kSolSearchUndoCount; ++i) undo[i - 1] = undo[i];
            numUndo = kSolSearchUndoCount - 1;
        }
        undo[numUndo++] = state;
    }
    // False (and nothing changed) with no snapshot.
    bool PopUndo() {
        if (numUndo <= 0) return false;
        state = undo[--numUndo];
        return true;
    }

    Position state{};
    // Filled only by PushUndo.
    Position undo[kSolSearchUndoCount];
    int32_t numUndo = 0;
    int32_t wins = 0;
    int32_t losses = 0;

protected:
    // The common start of a deal given its options.
    void ResetCounts() { numUndo = wins = losses = 0; }
    // The common end of a deal: the move list cleared.
    void ClearMoves() {
        std::memset(state.moves, 0, sizeof(state.moves));
        state.numMoves = 0;
    }
    // Appends the move; false when the list is full, and the move is then ignored.
    bool RecordMove(const SolSearchMove& move) {
        if (state.numMoves >= kSolSearchMaxMoves) return false;
        state.moves[state.numMoves++] = move;
        return true;
    }
};

// A foundation built up in suit from the base rank, the king followed by the ace: whether card
// goes on top (on an empty one, only a card of the base rank).
bool GoesOnWrappingFoundation(CardCode card, CardCode top, int baseRank);

// A model over hands and foundations numbered as two runs of piles: the pile numbers, the piles
// by number and the moves and tests the hand models share. The position holds `hands` and
// `foundations`; one built on the wrapping foundations also holds `baseRank`.
template <class Position, int FirstHand, int LastHand, int FirstFoundation, int LastFoundation>
class SolPileModel : public SolSearchModel<Position> {
public:
    static constexpr int kFirstHand = FirstHand;
    static constexpr int kLastHand = LastHand;
    static constexpr int kFirstFoundation = FirstFoundation;
    static constexpr int kLastFoundation = LastFoundation;

    using SolSearchModel<Position>::SolSearchModel;

protected:
    // A pile that must stand empty once every foundation is full, and the claim reported if not.
    struct EmptiedPile {
        const SolStack* pile;
        const char* expression;
    };

    SolStack& Hand(int pile) { return this->state.hands[pile - kFirstHand]; }
    SolStack& Foundation(int pile) { return this->state.foundations[pile - kFirstFoundation]; }
    static bool IsHand(int pile) { return pile >= kFirstHand && pile <= kLastHand; }
    static bool IsFoundation(int pile) { return pile >= kFirstFoundation && pile <= kLastFoundation; }

    // Empties the hands, their face-up flags as given, and the foundations.
    void ResetPiles(bool handsFaceUp) {
        for (SolStack& hand : this->state.hands) hand.Reset(STACK_HAND, handsFaceUp);
        for (SolStack& foundation : this->state.foundations) foundation.Reset(STACK_FOUNDATION, true);
    }
    // A card from next() to each hand, then one to the first foundation, whose rank becomes the
    // base of the wrapping foundations.
    template <class Next>
    void DealHandsAndBase(Next&& next) {
        for (SolStack& hand : this->state.hands) hand.Push(next());
        this->state.foundations[0].Push(next());
        this->state.baseRank = GetRank(this->state.foundations[0].CardAt(0));
    }
    // Records the cards DealHandsAndBase dealt; the count recorded.
    int RecordHandsAndBase() {
        int n = 0;
        for (const SolStack& hand : this->state.hands) this->state.deal[n++] = hand.CardAt(0);
        this->state.deal[n++] = this->state.foundations[0].CardAt(0);
        return n;
    }

    // The wrapping foundation the card goes on; 0 for none.
    int FoundationFor(CardCode card) {
        for (int f = kFirstFoundation; f <= kLastFoundation; ++f)
            if (GoesOnWrappingFoundation(card, Foundation(f).Top(), this->state.baseRank)) return f;
        return 0;
    }
    // The move from `from` to `to` when `to` is a pile; false, the move left, for 0.
    static bool Propose(SolSearchMove& move, int from, int to) {
        if (to == 0) return false;
        move = {from, to};
        return true;
    }
    // The last hand whose top card goes on a wrapping foundation, as the move.
    bool ProposeHandToFoundation(SolSearchMove& move) {
        for (int h = kLastHand; h >= kFirstHand; --h)
            if (Propose(move, h, FoundationFor(Hand(h).Top()))) return true;
        return false;
    }

    // Moves card and the cards above it from one hand onto another. A move onto its own hand,
    // or without a card, is reported and does nothing.
    bool MoveRunBetweenHands(int from, int to, CardCode card) {
        if (from == to) {
            this->Fail("move->from != move->to", __LINE__);
            return false;
        }
        if (card == EMPTY_CARD) {
            this->Fail("false", __LINE__);
            return false;
        }
        CardCode run[kSolStackSlots];
        Hand(from).TakeRun(card, run);
        Hand(to).PutRun(run);
        return true;
    }

    // Won when every foundation holds 13 cards; then the piles named and every hand must be
    // empty, and one that is not is reported.
    bool AllFoundationsFull(std::initializer_list<EmptiedPile> emptied) {
        for (const SolStack& foundation : this->state.foundations)
            if (foundation.Size() < 13) return false;
        for (const EmptiedPile& named : emptied)
            if (!named.pile->IsEmpty()) this->Fail(named.expression, __LINE__);
        for (const SolStack& hand : this->state.hands)
            if (!hand.IsEmpty()) this->Fail("this->state.hands[i].Size() == 0", __LINE__);
        return true;
    }
};

// The search's shuffle: a 52-card deck, ace low, shuffled with the application's generator.
// Deals from the top; asserts "deck->IsEmpty()" when cards are left at the end.
class SolSearchDeck {
public:
    SolSearchDeck();
    SolSearchDeck(const SolSearchDeck&) = delete;
    SolSearchDeck& operator=(const SolSearchDeck&) = delete;
    CardCode Deal();
    void CheckEmpty() const;

private:
    // Held in place: a try allocates nothing for its shuffle. Dealt from the top, the last.
    CardCode m_aCards[kSolSearchDealSize];
    int m_nTop = kSolSearchDealSize - 1;
};

// A variant's ApplySearchDeal: entry i of the deal to deck position 51 - i, so it is dealt
// i-th, with the suits in the deck's numbering.
void CopySearchDealToDeck(const CardCode* deal, Solitaire_Deck& deck);
