// The free-cell models' shared play: one-card reserves, hands that give up only their top card,
// foundations built up in suit from the ace, and the uncovering test, which prefers the move
// after which a card can reach a foundation with the fewest cards in the way.
//
// Pile numbers: the reserves from 1, then the hands, then the four foundations. Each hand is
// dealt whole before the next; the record lists the hands row by row, then the reserves dealt.
#pragma once

#include "Card/solitaire/solsearchstate.h"

template <class Position>
class SolFreeCellSearch : public SolSearchModel<Position> {
    using Base = SolSearchModel<Position>;

public:
    static constexpr int kReserves = sizeof(Position::reserves) / sizeof(SolStack);
    static constexpr int kHands = sizeof(Position::hands) / sizeof(SolStack);
    static constexpr int kFirstReserve = 1;
    static constexpr int kLastReserve = kReserves;
    static constexpr int kFirstHand = kReserves + 1;
    static constexpr int kLastHand = kReserves + kHands;
    static constexpr int kFirstFoundation = kLastHand + 1;
    static constexpr int kLastFoundation = kLastHand + 4;
    // A try still open after this many moves counts as lost.
    static constexpr int kMoveLimit = 200;

    using Base::Base;
    using Base::state;

    bool Run() override { return this->RunTry(); }

    // Whether the card may lie on the top card of a hand (0: an empty hand).
    virtual bool CanBuildOn(CardCode card, CardCode top) const = 0;

    bool IsHand(int pile) const { return pile >= kFirstHand && pile <= kLastHand; }
    bool IsReserve(int pile) const { return pile >= kFirstReserve && pile <= kLastReserve; }
    bool IsFoundation(int pile) const { return pile >= kFirstFoundation && pile <= kLastFoundation; }
    SolStack& Hand(int pile) { return state.hands[pile - kFirstHand]; }
    SolStack& Reserve(int pile) { return state.reserves[pile - kFirstReserve]; }
    SolStack& Foundation(int pile) { return state.foundations[pile - kFirstFoundation]; }

    bool CanMoveToHand(CardCode card, int hand) {
        return card != EMPTY_CARD && Hand(hand).Size() < HandLimit() && CanBuildOn(card, Hand(hand).Top());
    }
    virtual bool CanMoveToFoundation(CardCode card, int foundation) {
        if (card == EMPTY_CARD) return false;
        const CardCode top = Foundation(foundation).Top();
        if (top == EMPTY_CARD) return GetRank(card) == 1;
        return GetSuit(card) == GetSuit(top) && GetRank(card) == GetRank(top) + 1;
    }
    bool CanMoveToAnyFoundation(CardCode card) {
        for (int f = kFirstFoundation; f <= kLastFoundation; ++f)
            if (CanMoveToFoundation(card, f)) return true;
        return false;
    }
    // The lowest card of what moves between two hands; here only the source's top card, when
    // it fits.
    virtual CardCode FindMovableRun(int from, int to) {
        const CardCode card = Hand(from).Top();
        if (card == EMPTY_CARD || Hand(to).Size() >= HandLimit()) return EMPTY_CARD;
        return CanBuildOn(card, Hand(to).Top()) ? card : EMPTY_CARD;
    }
    int CountEmptyReserves() {
        int n = 0;
        for (const SolStack& reserve : state.reserves) n += reserve.IsEmpty() ? 1 : 0;
        return n;
    }
    bool CanGoToOtherHand(CardCode card, int hand) {
        for (int h = kFirstHand; h <= kLastHand; ++h)
            if (h != hand && CanMoveToHand(card, h)) return true;
        return false;
    }
    int CountHandsAccepting(int hand, CardCode c1, CardCode c2, CardCode c3) {
        int n = 0;
        for (CardCode card : {c1, c2, c3})
            if (card != EMPTY_CARD && CanGoToOtherHand(card, hand)) ++n;
        return n;
    }
    bool UncoverDepth(int from, int to, int& depth) {
        const CardCode card = FindMovableRun(from, to);
        if (card == EMPTY_CARD) {
            this->Fail("false", __LINE__);
            return false;
        }
        return Uncover(from, card, 0, depth);
    }
    bool UncoverDepthToReserve(int from, int reserve, int& depth) {
        if (!Reserve(reserve).IsEmpty()) return false;
        const CardCode card = Hand(from).Top();
        if (card == EMPTY_CARD) {
            this->Fail("false", __LINE__);
            return false;
        }
        // The moved card itself takes an empty reserve.
        return Uncover(from, card, 1, depth);
    }

    // Public for the tests and the viewer.
    void ChooseMove(SolSearchMove& move) override {
        move = {};
        if (ScansHandsAscendingFirst() && HandToFoundation(true, move)) return;
        if (HandToFoundation(false, move)) return;
        for (int r = kFirstReserve; r <= kLastReserve; ++r) {
            const CardCode card = Reserve(r).Top();
            for (int f = kFirstFoundation; card != EMPTY_CARD && f <= kLastFoundation; ++f) {
                if (CanMoveToFoundation(card, f)) {
                    move = {r, f};
                    return;
                }
            }
        }
        // The shallowest uncovering move; on a tie a move between hands before one into a
        // reserve, then the higher source and the lower destination.
        int best = 10;
        SolSearchMove bestHand{}, bestReserve{};
        int bestReserveDepth = 10;
        for (int s = kLastHand; s >= kFirstHand; --s) {
            for (int d = kFirstHand; d <= kLastHand; ++d) {
                int depth = 0;
                if (s != d && FindMovableRun(s, d) != EMPTY_CARD && UncoverDepth(s, d, depth) &&
                    depth < best) {
                    best = depth;
                    bestHand = {s, d};
                }
            }
        }
        for (int s = kLastHand; s >= kFirstHand; --s) {
            if (Hand(s).IsEmpty()) continue;
            for (int r = kFirstReserve; r <= kLastReserve; ++r) {
                int depth = 0;
                if (Reserve(r).IsEmpty() && UncoverDepthToReserve(s, r, depth) && depth < bestReserveDepth) {
                    bestReserveDepth = depth;
                    bestReserve = {s, r};
                }
            }
        }
        if (bestHand.from != 0 && best <= bestReserveDepth) {
            move = bestHand;
            return;
        }
        if (bestReserve.from != 0) {
            move = bestReserve;
            return;
        }
        for (int r = kFirstReserve; r <= kLastReserve; ++r) {
            const CardCode card = Reserve(r).Top();
            for (int h = kFirstHand; card != EMPTY_CARD && h <= kLastHand; ++h) {
                if (CanMoveToHand(card, h)) {
                    move = {r, h};
                    return;
                }
            }
        }
        ChooseLastMove(move);
    }
    void ApplyMove(const SolSearchMove& move) override {
        if (move.from == 0 || !this->RecordMove(move)) return;
        const int to = move.to;
        if (IsReserve(move.from)) {
            if (IsHand(to))
                Hand(to).Push(Reserve(move.from).Pop());
            else if (IsFoundation(to))
                Foundation(to).Push(Reserve(move.from).Pop());
        } else if (IsHand(move.from)) {
            if (IsHand(to)) {
                if (move.from == to) {
                    this->Fail("move->from != move->to", __LINE__);
                    return;
                }
                const CardCode card = FindMovableRun(move.from, to);
                if (card == EMPTY_CARD) {
                    this->Fail("false", __LINE__);
                    return;
                }
                CardCode run[kSolStackSlots];
                Hand(move.from).TakeRun(card, run);
                Hand(to).PutRun(run);
            } else if (IsReserve(to)) {
                Reserve(to).Push(Hand(move.from).Pop());
            } else if (IsFoundation(to)) {
                Foundation(to).Push(Hand(move.from).Pop());
            }
        } else {
            this->Fail("false", __LINE__);
        }
    }
    bool IsLost() override {
        if (state.numMoves >= kMoveLimit) return true;
        for (int r = kFirstReserve; r <= kLastReserve; ++r) {
            const CardCode card = Reserve(r).Top();
            if (card == EMPTY_CARD) continue;
            if (CanMoveToAnyFoundation(card)) return false;
            for (int h = kFirstHand; h <= kLastHand; ++h)
                if (CanMoveToHand(card, h)) return false;
        }
        for (int h = kFirstHand; h <= kLastHand; ++h)
            if (CanMoveToAnyFoundation(Hand(h).Top())) return false;
        for (int s = kFirstHand; s <= kLastHand; ++s) {
            if (Hand(s).IsEmpty()) continue;
            for (int r = kFirstReserve; r <= kLastReserve; ++r) {
                int depth = 0;
                if (Reserve(r).IsEmpty() && UncoverDepthToReserve(s, r, depth)) return false;
            }
            for (int d = kFirstHand; d <= kLastHand; ++d)
                if (d != s && IsHandMoveLeft(s, d)) return false;
        }
        return true;
    }
    bool IsWon() override {
        for (const SolStack& foundation : state.foundations)
            if (foundation.Size() < 13) return false;
        for (const SolStack& hand : state.hands)
            if (!hand.IsEmpty()) this->Fail("state.hands[i].Size() == 0", __LINE__);
        for (const SolStack& reserve : state.reserves)
            if (!reserve.IsEmpty()) this->Fail("state.reserves[i].Size() == 0", __LINE__);
        return true;
    }

    // The deal: each hand whole, bottom card first, then the reserves that get a card.
    virtual void Deal() {
        ResetStacks();
        SolSearchDeck deck;
        for (int h = 0; h < kHands; ++h)
            for (int i = 0; i < HandDealSize(h); ++i) state.hands[h].Push(deck.Deal());
        for (int r = 0; r < ReserveDealCount(); ++r) state.reserves[r].Push(deck.Deal());
        deck.CheckEmpty();
        this->ClearMoves();
    }
    void RecordDeal() override {
        int n = 0;
        for (int row = 0; n < kSolSearchDealSize && row < kSolStackSlots; ++row) {
            bool any = false;
            for (int h = 0; h < kHands && n < kSolSearchDealSize; ++h) {
                if (row < HandDealSize(h)) {
                    state.deal[n++] = state.hands[h].CardAt(row);
                    any = true;
                }
            }
            if (!any) break;
        }
        for (int r = 0; r < ReserveDealCount() && n < kSolSearchDealSize; ++r)
            state.deal[n++] = state.reserves[r].CardAt(0);
        if (n != kSolSearchDealSize) this->Fail("n == 52", __LINE__);
    }
    // Lays out a recorded deal as the variant deals it, keeping the stored options.
    virtual void DealRecorded(const CardCode* deal) {
        ResetStacks();
        int n = 0;
        for (int row = 0; n < kSolSearchDealSize && row < kSolStackSlots; ++row) {
            bool any = false;
            for (int h = 0; h < kHands && n < kSolSearchDealSize; ++h) {
                if (row < HandDealSize(h)) {
                    state.hands[h].Push(deal[n++]);
                    any = true;
                }
            }
            if (!any) break;
        }
        for (int r = 0; r < ReserveDealCount() && n < kSolSearchDealSize; ++r)
            state.reserves[r].Push(deal[n++]);
        this->ClearMoves();
        std::memcpy(state.deal, deal, sizeof(state.deal));
    }

protected:
    // The most cards a hand holds.
    virtual int HandLimit() const { return kSolStackSlots; }
    // Cards dealt to hand h (from 0) and reserves that get one card.
    virtual int HandDealSize(int hand) const = 0;
    virtual int ReserveDealCount() const { return 0; }
    // The first scan of hands for foundation plays runs ascending when this holds.
    virtual bool ScansHandsAscendingFirst() { return false; }
    // A move class after every other; none here.
    virtual void ChooseLastMove(SolSearchMove& move) {}
    // Whether the lost test sees a move between the two hands.
    virtual bool IsHandMoveLeft(int from, int to) {
        int depth = 0;
        return FindMovableRun(from, to) != EMPTY_CARD && UncoverDepth(from, to, depth);
    }
    void ResetStacks() {
        for (SolStack& reserve : state.reserves) reserve.Reset(STACK_RESERVE, true);
        for (SolStack& hand : state.hands) hand.Reset(STACK_HAND, true);
        for (SolStack& foundation : state.foundations) foundation.Reset(STACK_FOUNDATION, true);
    }

private:
    bool HandToFoundation(bool ascending, SolSearchMove& move) {
        for (int i = 0; i < kHands; ++i) {
            const int h = ascending ? kFirstHand + i : kLastHand - i;
            const CardCode card = Hand(h).Top();
            for (int f = kFirstFoundation; card != EMPTY_CARD && f <= kLastFoundation; ++f) {
                if (CanMoveToFoundation(card, f)) {
                    move = {h, f};
                    return true;
                }
            }
        }
        return false;
    }
    // What moving the source's top card uncovers below it; `extra` more places are needed
    // when the card itself goes into a reserve.
    bool Uncover(int from, CardCode card, int extra, int& depth) {
        SolStack& source = Hand(from);
        const int k = source.Find(card);
        if (k < 0) {
            this->Fail("false", __LINE__);
            return false;
        }
        if (k == 0) return false;
        const CardCode c1 = source.CardAt(k - 1);
        if (CanMoveToAnyFoundation(c1)) {
            depth = 1;
            return true;
        }
        if (k == 1) return false;
        const int empty = CountEmptyReserves();
        if (!(empty >= 1 + extra || CanGoToOtherHand(c1, from))) return false;
        const CardCode c2 = source.CardAt(k - 2);
        if (CanMoveToAnyFoundation(c2)) {
            depth = 2;
            return true;
        }
        if (k == 2) return false;
        if (empty + CountHandsAccepting(from, c1, c2, EMPTY_CARD) < 2 + extra) return false;
        const CardCode c3 = source.CardAt(k - 3);
        if (CanMoveToAnyFoundation(c3)) {
            depth = 3;
            return true;
        }
        if (k == 3) return false;
        if (empty + CountHandsAccepting(from, c1, c2, c3) < 3 + extra) return false;
        if (CanMoveToAnyFoundation(source.CardAt(k - 4))) {
            depth = 4;
            return true;
        }
        return false;
    }
};
