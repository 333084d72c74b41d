// The computer player's record of one auction: dealer, calls in order, the contract so far and
// whether bidding goes on.
#pragma once

#include <cstdint>

#include "Card/bridge/ai/bridgeaicall.h"
#include "Card/bridge/ai/bridgeaicontract.h"
#include "Card/bridge/ai/bridgeaiseat.h"

// The longest legal auction: three passes, then every bid doubled and redoubled with two passes
// after each call, and the final three passes.
constexpr int BRIDGEAI_MAX_CALLS = 319;

class BridgeAIAuction {
public:
    BridgeAIAuction() = default;

    // Same dealer, count, contract, progress and the calls made.
    bool operator==(const BridgeAIAuction& rhs) const;

    // The call slots are not cleared.
    void Start(const BridgeAISeat& dealer);
    // Records the call even when illegal (reported); a call past the last slot is reported and
    // dropped.
    void MakeCall(const BridgeAICall& bcNewCall);
    bool IsAuctionInProgress() const { return m_bInProgress; }
    bool IsAuctionOver() const;
    bool IsCallLegal(const BridgeAICall& call) const;
    BridgeAISeat GetDealer() const;
    BridgeAISeat GetCurrentCallSeat() const;
    BridgeAIContract GetContract() const;
    BridgeAISeat GetLastBidSeat() const;
    BridgeAISeat GetDeclarer() const;
    int GetCallCount() const { return m_nCallCount; }
    // From 1.
    BridgeAICall GetCall(int nCallNumber) const;
    int GetCallCountMadeBySeat(const BridgeAISeat& seat) const;
    BridgeAICall GetCallMadeBySeat(const BridgeAISeat& bsCallSeat, int nRound) const;

    BridgeAISeat m_pbsDealer;
    BridgeAICall m_bcCalls[BRIDGEAI_MAX_CALLS];
    int32_t m_nCallCount = 0;
    BridgeAIContract m_bcCurrentContract;
    bool m_bInProgress = false;

private:
    void CheckDealer() const;
    int DealerIndex() const { return m_pbsDealer.IsSeat() ? m_pbsDealer.GetIndex() : 0; }
    // The seat of the call at position i (from 0).
    BridgeAISeat SeatOfPosition(int i) const { return BridgeAISeat::FromIndex(DealerIndex() + i); }
    bool SameSide(const BridgeAISeat& a, const BridgeAISeat& b) const { return a.GetSide() == b.GetSide(); }
};
