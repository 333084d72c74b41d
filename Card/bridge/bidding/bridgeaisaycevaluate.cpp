// The SAYC player's reading of a call question: the line codes of the auction and the
// evaluation of the hand.
#include <cstdint>

#include <initializer_list>

#include "Card/bridge/ai/bridgeaicheck.h"
#include "Card/bridge/bidding/bridgeaiplayersayc.h"

namespace bridgeaisaycevaluate {

// One side's line as the walk builds it.
struct SideLine {
    // One hex digit for each call, the oldest call in the highest place, with extra D digits for
    // big jumps.
    uint32_t code = 0;
    bool overflow = false;
    int lastLevel = 0;
    int lastDenomination = 5;  // notrump before the side's first bid

    void Append(uint32_t digit) {
        // Eight digits fill the 32 bits. Once the top digit is in use, the next shift pushes the
        // oldest call out, so the flag has to be set before it.
        if (code >= 0x10000000u) overflow = true;
        code = (code << 4) + digit;
    }
    void Add(const BridgeAICall& call) {
        const BridgeAICallType type = call.GetType();
        if (type == BridgeAICall::Pass) return Append(0xE);
        if (type == BridgeAICall::Double) return Append(0xB);
        if (type == BridgeAICall::Redouble) return Append(0xC);
        const BridgeAIBid bid = call.GetBid();
        const int level = bid.GetOddTricks().GetNumber();
        const int d = bid.GetDenomination().GetNumber();
        int jump = 0;
        // The jump is measured from this side's own last bid, whatever the opponents bid in
        // between. After 1H, 3H gives 3 - 1 - 1 = 1 and 2S, a higher denomination, gives 2 - 1 =
        // 1. The starting values 0 and 5 make a first bid at the one level 1 - 0 - 1 = 0.
        if (level != lastLevel) jump = d > lastDenomination ? level - lastLevel : level - lastLevel - 1;
        if (jump <= 0) {
            Append(static_cast<uint32_t>(d));
        } else {
            // Each level of jump beyond the first costs a D, so a first bid at the three level
            // (jump 2) becomes D and then d + 5. As notrump is 5, the jump digits end at A, just
            // below the B of a double.
            for (int i = 1; i < jump; i++) Append(0xD);
            Append(static_cast<uint32_t>(d + 5));
        }
        lastLevel = level;
        lastDenomination = d;
    }
    // No call appends F, so INT_MAX (0x7FFFFFFF) cannot be mistaken for a line that fits. An
    // eight-digit line starting with 8 or more comes out negative, so codes are for equality
    // tests, not for ordering.
    int32_t Value() const { return overflow ? INT_MAX : static_cast<int32_t>(code); }
};

}  // namespace bridgeaisaycevaluate

void BridgeAIPlayerSAYC::SetLineCodes(BridgeAIPlayerAuctionSituation& bpaias) {
    using namespace bridgeaisaycevaluate;
    if (!BRIDGE_CHECK(bpaias.m_pbaAuction != nullptr, "bpaias.m_pbaAuction != 0")) return;
    const BridgeAIAuction& auction = *bpaias.m_pbaAuction;
    bpaias.m_pbsSeat = auction.GetCurrentCallSeat();
    // Adding 4 keeps the difference from going negative: dealer 3 and caller 0 give (0 - 3 + 4) %
    // 4 = 1, hence position 2.
    const int offset = (bpaias.m_pbsSeat.GetIndex() - auction.GetDealer().GetIndex() + 4) % 4;
    bpaias.m_nSeatPosition = offset + 1;
    bpaias.m_bDoubled = false;
    bpaias.m_bRedoubled = false;
    bpaias.m_bOwnSideBidLast = true;
    bpaias.m_nLineCode = LINE_OPEN;
    bpaias.m_nOpposingLineCode = LINE_OPEN;
    // The walk below needs a bid to start from. Passes before the opening bid are never coded.
    if (auction.GetContract().GetType() == BridgeAIContract::NoContract) return;

    int first = 0;
    const int count = auction.GetCallCount();
    for (int n = 1; n <= count && first == 0; n++)
        if (auction.GetCall(n).IsBid()) first = n;
    SideLine lines[2];  // the opening side, the other side
    for (int n = first; n <= count; n++) {
        const BridgeAICall call = auction.GetCall(n);
        // A pass touches neither flag, so a double stays in force until a redouble or a new bid
        // clears it.
        if (call.m_nType == BridgeAICall::Double.m_nValue) {
            bpaias.m_bDoubled = true;
        } else if (call.m_nType == BridgeAICall::Redouble.m_nValue) {
            bpaias.m_bRedoubled = true;
            bpaias.m_bDoubled = false;
        } else if (call.IsBid()) {
            bpaias.m_bDoubled = bpaias.m_bRedoubled = false;
        }
        lines[(n - first) % 2].Add(call);
    }
    bpaias.m_bOwnSideBidLast = bpaias.m_pbsSeat.GetSide() == auction.GetLastBidSeat().GetSide();
    // Calls and seat positions are both counted from the dealer, so equal parity means the same
    // side: an opening bid at call 2 belongs to positions 2 and 4.
    const bool openingSide = first % 2 == bpaias.m_nSeatPosition % 2;
    bpaias.m_nLineCode = lines[openingSide ? 0 : 1].Value();
    bpaias.m_nOpposingLineCode = lines[openingSide ? 1 : 0].Value();
}

// The result is in half tricks: ace-king in one suit, king-queen in another and a guarded king in
// a third give 4 + 2 + 1 = 7, or three and a half tricks. Stronger holdings are tested first, so a
// suit adds one amount at most.
int BridgeAIPlayerSAYC::CountQuickTricks(const BridgeAIHand& hand) {
    using namespace bridgeaisaycevaluate;
    int halves = 0;
    const BridgeAICardBunch cards = hand.GetCards();
    for (int i = 0; i < 4; i++) {
        const BridgeAIRankBunch ranks = cards.GetRanksInSuit(GetSuitFromIndex(i));
        const bool ace = ranks.ContainsRank(BridgeAICard::AceRank);
        const bool king = ranks.ContainsRank(BridgeAICard::KingRank);
        const bool queen = ranks.ContainsRank(BridgeAICard::QueenRank);
        if (ace && king)
            halves += 4;
        else if (ace && queen)
            halves += 3;
        else if (ace || (king && queen))
            halves += 2;
        else if (king && ranks.GetCount() >= 2)
            halves += 1;
    }
    return halves;
}

void BridgeAIPlayerSAYC::EvaluateHand(BridgeAIPlayerSAYCAuctionSituation& s) {
    using namespace bridgeaisaycevaluate;
    // If this returns early for want of an auction, the hand is still evaluated below.
    SetLineCodes(s);
    if (!BRIDGE_CHECK(s.m_pbhHand != nullptr, "bsaycpaias.m_pbhHand != 0")) return;
    const BridgeAIHand& hand = *s.m_pbhHand;
    s.m_bhdDistribution = hand.GetDistribution();
    s.m_nAces = hand.CountCardsWithRank(BridgeAICard::AceRank);
    s.m_nKings = hand.CountCardsWithRank(BridgeAICard::KingRank);
    s.m_nQueens = hand.CountCardsWithRank(BridgeAICard::QueenRank);
    s.m_nJacks = hand.CountCardsWithRank(BridgeAICard::JackRank);
    s.m_nTens = hand.CountCardsWithRank(BridgeAICard::TenRank);
    s.m_nNines = hand.CountCardsWithRank(BridgeAICard::NineRank);
    s.m_nHighCardPoints = 4 * s.m_nAces + 3 * s.m_nKings + 2 * s.m_nQueens + s.m_nJacks;
    const BridgeAICardBunch cards = hand.GetCards();
    for (int i = 0; i < 4; i++) {
        const BridgeAIRankBunch ranks = cards.GetRanksInSuit(GetSuitFromIndex(i));
        // The slot follows GetSuitFromIndex, so readers of the array must use the same suit
        // mapping.
        s.m_nSuitHighCardPoints[i] = (ranks.ContainsRank(BridgeAICard::AceRank) ? 4 : 0) +
                                     (ranks.ContainsRank(BridgeAICard::KingRank) ? 3 : 0) +
                                     (ranks.ContainsRank(BridgeAICard::QueenRank) ? 2 : 0) +
                                     (ranks.ContainsRank(BridgeAICard::JackRank) ? 1 : 0);
    }
    s.m_nQuickTricks = CountQuickTricks(hand);
    const BridgeAIHandDistribution& d = s.m_bhdDistribution;
    // Each card past the fourth counts one. Two suits are enough, as thirteen cards cannot hold
    // three five-card suits. A 6-5-1-1 hand scores 2 + 1 = 3.
    s.m_nLengthPoints = (d.GetLongestSize() > 4 ? d.GetLongestSize() - 4 : 0) +
                        (d.GetSecondLongestSize() > 4 ? d.GetSecondLongestSize() - 4 : 0);
    s.m_nShortnessPoints = 0;
    // The longest suit is left out because it has at least four cards. A void adds 3, a singleton
    // 2 and a doubleton 1, so 6-5-1-1 scores 2 + 2 = 4.
    for (int length : {d.GetSecondLongestSize(), d.GetThirdLongestSize(), d.GetFourthLongestSize()})
        if (length < 3) s.m_nShortnessPoints += 3 - length;
}
