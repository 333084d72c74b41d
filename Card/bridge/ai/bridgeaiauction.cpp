/*
 * Records an auction call by call and answers questions about it from the dealer and the call
 * list. Start must come before MakeCall, which adds each call, keeps the contract current and
 * notices the closing passes. No seat is stored with a call: it follows from the call's position
 * and the dealer, so the order and completeness of the list matter to nearly every query.
 */
#include "Card/bridge/ai/bridgeaiauction.h"

#include <algorithm>

#include "Card/bridge/ai/bridgeaicheck.h"

namespace {

// Compares the stored codes directly, so an unset call is simply no match instead of being
// reported as GetType would do.
bool IsType(const BridgeAICall& call, const BridgeAICallType& type) {
    return call.m_nType == type.m_nValue;
}

}  // namespace

bool BridgeAIAuction::operator==(const BridgeAIAuction& rhs) const {
    if (!(m_pbsDealer == rhs.m_pbsDealer) || m_nCallCount != rhs.m_nCallCount ||
        !(m_bcCurrentContract == rhs.m_bcCurrentContract) || m_bInProgress != rhs.m_bInProgress)
        return false;
    // Slots past the count may hold calls of an earlier auction, because Start leaves them, so
    // they must not take part.
    const int count = std::clamp(m_nCallCount, 0, BRIDGEAI_MAX_CALLS);
    for (int i = 0; i < count; i++)
        if (!(m_bcCalls[i] == rhs.m_bcCalls[i])) return false;
    return true;
}

void BridgeAIAuction::CheckDealer() const {
    BRIDGE_CHECK(m_pbsDealer.m_nValue != 0, "m_pbsDealer != 0");
}

// Resetting the count is enough to discard the old calls.
void BridgeAIAuction::Start(const BridgeAISeat& dealer) {
    m_pbsDealer = dealer;
    m_nCallCount = 0;
    m_bcCurrentContract.Reset();
    m_bInProgress = true;
}

void BridgeAIAuction::MakeCall(const BridgeAICall& bcNewCall) {
    BRIDGE_CHECK(IsAuctionInProgress(), "IsAuctionInProgress()");
    // Legality has to be tested before the count goes up, because IsCallLegal takes the count as
    // the position of the caller.
    BRIDGE_CHECK(IsCallLegal(bcNewCall), "IsCallLegal(bcNewCall)");
    if (!BRIDGE_CHECK(m_nCallCount >= 0 && m_nCallCount < BRIDGEAI_MAX_CALLS, "m_nCallCount < 319")) return;
    m_bcCalls[m_nCallCount++] = bcNewCall;
    if (IsType(bcNewCall, BridgeAICall::Bid)) {
        // A new bid also cancels any double or redouble of the previous one.
        m_bcCurrentContract.Set(BridgeAIContract::Undoubled, bcNewCall.GetBid());
    } else if (IsType(bcNewCall, BridgeAICall::Double)) {
        m_bcCurrentContract.m_nType = BridgeAIContract::Doubled.m_nValue;
    } else if (IsType(bcNewCall, BridgeAICall::Redouble)) {
        m_bcCurrentContract.m_nType = BridgeAIContract::Redoubled.m_nValue;
    } else if (m_nCallCount >= 4 && IsType(m_bcCalls[m_nCallCount - 2], BridgeAICall::Pass) &&
               IsType(m_bcCalls[m_nCallCount - 3], BridgeAICall::Pass)) {
        m_bInProgress = false;
    }
}

// A record that was never started also counts as over, but is reported for having fewer than 4
// calls.
bool BridgeAIAuction::IsAuctionOver() const {
    if (m_bInProgress) return false;
    BRIDGE_CHECK(m_nCallCount >= 4, "false");
    return true;
}

bool BridgeAIAuction::IsCallLegal(const BridgeAICall& call) const {
    BRIDGE_CHECK(IsAuctionInProgress(), "IsAuctionInProgress()");
    const bool haveContract = !(m_bcCurrentContract.GetType() == BridgeAIContract::NoContract);
    if (IsType(call, BridgeAICall::Bid)) {
        return !haveContract || m_bcCurrentContract.GetBid() < call.GetBid();
    }
    // Testing haveContract first keeps GetLastBidSeat from reporting an auction without a bid.
    // Only opponents of the last bidder may double, and only the bidder's side may redouble.
    const bool ownSideBidLast = haveContract && SameSide(GetLastBidSeat(), SeatOfPosition(m_nCallCount));
    if (IsType(call, BridgeAICall::Double))
        return m_bcCurrentContract.GetType() == BridgeAIContract::Undoubled && !ownSideBidLast;
    if (IsType(call, BridgeAICall::Redouble))
        return m_bcCurrentContract.GetType() == BridgeAIContract::Doubled && ownSideBidLast;
    return true;
}

BridgeAISeat BridgeAIAuction::GetDealer() const {
    CheckDealer();
    return m_pbsDealer;
}

BridgeAISeat BridgeAIAuction::GetCurrentCallSeat() const {
    CheckDealer();
    BRIDGE_CHECK(IsAuctionInProgress(), "IsAuctionInProgress()");
    return SeatOfPosition(m_nCallCount);
}

BridgeAIContract BridgeAIAuction::GetContract() const {
    CheckDealer();
    return m_bcCurrentContract;
}

// Searches backwards, so doubles and passes after the bid are skipped. Without a bid it reports
// and returns the dealer.
BridgeAISeat BridgeAIAuction::GetLastBidSeat() const {
    CheckDealer();
    for (int i = std::min(m_nCallCount, BRIDGEAI_MAX_CALLS) - 1; i >= 0; i--)
        if (IsType(m_bcCalls[i], BridgeAICall::Bid)) return SeatOfPosition(i);
    BRIDGE_CHECK(false, "false");
    return m_pbsDealer;
}

// The declarer is the first of the winning side to name the final denomination, not the last
// bidder: after 1H P 4H P P P the opener declares.
BridgeAISeat BridgeAIAuction::GetDeclarer() const {
    CheckDealer();
    BRIDGE_CHECK(!(m_bcCurrentContract.GetType() == BridgeAIContract::NoContract),
                 "m_bcCurrentContract.GetType() != BridgeAIContract::NoContract");
    const BridgeAISeat lastBidder = GetLastBidSeat();
    const bool bContractNS = lastBidder.GetSide() == BridgeAISide::NorthSouth;
    const int dealer = DealerIndex();
    // The side's first position: the dealer's parity for its own side.
    int i = ((dealer % 2 == 0) == bContractNS) ? 0 : 1;
    const int count = std::min(m_nCallCount, BRIDGEAI_MAX_CALLS);
    // Steps of two stay with one partnership. With dealer index 1 and a North-South contract the
    // search starts at position 1, which is seat 2, then seat 0.
    for (; i < count; i += 2) {
        const BridgeAICall& call = m_bcCalls[i];
        if (IsType(call, BridgeAICall::Bid) &&
            call.m_nBidDenomination == m_bcCurrentContract.m_nDenomination) {
            const int nFirstBid = (dealer + i) % 4;
            BRIDGE_CHECK(bContractNS || nFirstBid == 1 || nFirstBid == 3,
                         "bContractNS || (nFirstBid == 1) || (nFirstBid == 3)");
            BRIDGE_CHECK(!bContractNS || nFirstBid == 0 || nFirstBid == 2,
                         "!bContractNS || (nFirstBid == 0) || (nFirstBid == 2)");
            return BridgeAISeat::FromIndex(nFirstBid);
        }
    }
    BRIDGE_CHECK(false, "false");
    return m_pbsDealer;
}

BridgeAICall BridgeAIAuction::GetCall(int nCallNumber) const {
    BRIDGE_CHECK(nCallNumber >= 1, "nCallNumber>=1");
    BRIDGE_CHECK(nCallNumber <= m_nCallCount, "nCallNumber<=m_nCallCount");
    return m_bcCalls[std::clamp(nCallNumber - 1, 0, BRIDGEAI_MAX_CALLS - 1)];
}

// Full rounds count for everyone, and a started round for the seats it has reached: after 6 calls
// the dealer and the next seat have 2, the others 1.
int BridgeAIAuction::GetCallCountMadeBySeat(const BridgeAISeat& seat) const {
    const int k = (seat.GetIndex() - DealerIndex() + 4) % 4;
    return m_nCallCount / 4 + (k < m_nCallCount % 4 ? 1 : 0);
}

BridgeAICall BridgeAIAuction::GetCallMadeBySeat(const BridgeAISeat& bsCallSeat, int nRound) const {
    BRIDGE_CHECK(nRound >= 1, "nRound>=1");
    BRIDGE_CHECK(nRound <= GetCallCountMadeBySeat(bsCallSeat), "nRound<=GetCallCountMadeBySeat(bsCallSeat)");
    const int k = (bsCallSeat.GetIndex() - DealerIndex() + 4) % 4;
    // Round 2 of the seat after the dealer is position 4 + 1 = 5.
    return m_bcCalls[std::clamp(4 * (nRound - 1) + k, 0, BRIDGEAI_MAX_CALLS - 1)];
}
