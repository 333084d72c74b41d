// What one seat of a Tarot table may see: its own hand, the bids and declarations, the poignees
// shown, the chien when it was turned up and the discarded trumps shown, the cards played and
// taken, the scores and the options. The computer player decides from this alone.
#pragma once

#include "Card/cardseatview.h"
#include "Card/tarot/tarotstate.h"

class TarotSeatView : public CardSeatView<TarotState> {
public:
    TarotSeatView(const TarotState& state, int seat) : CardSeatView(state, seat), m_live(state.Live()) {}

    const CardCode* GetHand() const {
        return m_live.m_aSeats[TarotState::IsSeat(m_nSeat) ? m_nSeat : 0].m_awHand;
    }
    bool IsSeatHuman(int seat) const { return m_state.Host().IsPlayerHuman(seat); }
    int GetPhase() const { return m_state.GetPhase(); }
    int GetTrickNumber() const { return m_live.m_nTrickNumber; }
    int GetDealer() const { return m_state.GetDealer(); }
    int GetLeader() const { return m_live.m_nLeader; }
    int GetTaker() const { return m_live.m_nTaker; }
    int GetTakerBid() const { return m_state.GetTaker() == -1 ? 0 : m_state.GetTakerBid(); }
    int GetRole(int seat) const {
        if (m_live.m_nTaker == -1) return TAROT_ROLE_NONE;
        return seat == m_live.m_nTaker ? TAROT_ROLE_TAKER : TAROT_ROLE_DEFENSE;
    }
    int GetBid(int seat) const { return m_state.GetBid(seat); }
    int GetHighestBid() const { return m_state.GetHighestBid(); }
    bool GetChelem(int seat) const { return m_state.GetChelem(seat); }
    int GetPoignee(int seat) const { return m_state.GetPoignee(seat); }
    const CardCode* GetShownPoignee(int seat) const {
        return m_state.Live().m_aSeats[TarotState::IsSeat(seat) ? seat : 0].m_awPoignee;
    }
    bool GetTakerLeads() const { return m_state.GetTakerLeads(); }
    int GetScore(int seat) const { return m_state.GetScore(seat); }

    // The chien as this seat knows it. Turned up after a petite or a garde; after the discard
    // the taker knows all of it and the others its trumps.
    bool WasChienShown() const { return m_state.GetTaker() != -1 && GetTakerBid() <= TAROT_BID_GARDE; }
    bool WasInShownChien(CardCode card) const { return WasChienShown() && m_state.WasInOriginalChien(card); }
    bool IsKnownInChien(CardCode card) const {
        if (!WasChienShown() || !HasCard(m_state.GetChien(), TAROT_CHIEN_SIZE, card)) return false;
        return m_nSeat == m_state.GetTaker() || GetSuit(card) == TAROT_TRUMPS;
    }
    // The chien's slot when this seat knows its card, else EMPTY_CARD.
    CardCode GetKnownChienCard(int slot) const {
        const CardCode card = m_state.GetChien()[slot];
        return card != EMPTY_CARD && IsKnownInChien(card) ? card : EMPTY_CARD;
    }
    // GetKnownChienCard of every slot, the chien read once.
    void GetKnownChien(CardCode known[TAROT_CHIEN_SIZE]) const {
        const CardCode* chien = m_live.m_awChien;
        const bool shown = WasChienShown();
        const bool taker = m_nSeat == m_live.m_nTaker;
        // Up to the first empty slot each card is one the chien holds (HasCard).
        bool packed = true;
        for (int slot = 0; slot < TAROT_CHIEN_SIZE; slot++) {
            const CardCode card = chien[slot];
            if (card == EMPTY_CARD) packed = false;
            const bool seen = card != EMPTY_CARD && shown && (taker || GetSuit(card) == TAROT_TRUMPS) &&
                              (packed || HasCard(chien, TAROT_CHIEN_SIZE, card));
            known[slot] = seen ? card : EMPTY_CARD;
        }
    }
    // The taker's own discards.
    const CardCode* GetOwnDiscards() const {
        return m_nSeat == m_state.GetTaker() && WasChienShown() ? m_state.GetChien() : nullptr;
    }

    // The play: the table, the tricks done, the piles and what they show of the hands.
    CardCode GetPlayerCardPlayed(int seat) const {
        return TarotState::IsSeat(seat) ? m_live.m_aSeats[seat].m_wCardPlayed : EMPTY_CARD;
    }
    bool IsTrickStarted() const {
        for (const TarotSeat& seat : m_live.m_aSeats)
            if (seat.m_wCardPlayed != EMPTY_CARD) return true;
        return false;
    }
    const TarotTrick& GetTrick(int trick) const { return m_live.m_aTricks[trick - 1]; }
    int GetTrickWinner() const { return m_state.GetTrickWinner(); }
    bool WouldWinTrick(CardCode card, int leaderRoleTricks) const {
        return m_state.WouldWinTrick(m_nSeat, card, leaderRoleTricks);
    }
    bool IsLegalPlay(CardCode card, int* reason) const { return m_state.IsLegalPlay(m_nSeat, card, reason); }
    int GetLegalPlays(bool legal[TAROT_HAND_SLOTS], int reasons[TAROT_HAND_SLOTS]) const {
        return m_state.GetLegalPlays(m_nSeat, legal, reasons);
    }
    bool IsCardWon(CardCode card) const { return m_state.IsCardWon(card); }
    bool IsKnownVoid(int seat, int suit) const { return m_state.IsKnownVoid(seat, suit); }
    void GetKnownVoids(uint8_t voids[TAROT_NUM_PLAYERS]) const { m_state.GetKnownVoids(voids); }
    int GetHighestPossibleTrump(int seat) const { return m_state.GetHighestPossibleTrump(seat); }
    int CountTricksWonByRole(int role) const { return m_state.CountTricksWonByRole(role); }

    // The seat's own declarations and discard.
    int GetPoigneeLevel() const { return m_state.GetPoigneeLevel(m_nSeat); }
    bool CanDeclareMisere() const { return m_state.CanDeclareMisere(m_nSeat); }
    bool CanDiscard(CardCode card, const CardCode chien[TAROT_CHIEN_SIZE],
                    const CardCode hand[TAROT_HAND_SLOTS], int* reason) const {
        return m_state.CanDiscard(card, chien, hand, reason, false);
    }

private:
    // The state's live block, read straight rather than through the state's virtual members.
    const TarotStateBlock& m_live;
};
