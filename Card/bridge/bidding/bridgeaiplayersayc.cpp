// The SAYC player's call choice: the marking of every call, its repairs and adjustments.
#include "Card/bridge/bidding/bridgeaiplayersayc.h"

#include "Card/bridge/ai/bridgeaicheck.h"
#include "Card/bridge/bidding/bridgeaisaychigherlines.h"

namespace bridgeaiplayersayc {

// The code of the auction's current contract bid; 0 without one.
int ContractCode(const BridgeAIAuction& auction) {
    const BridgeAIContract contract = auction.GetContract();
    // Zero lies below the bid codes 1 to 35, so before the first bid the test against the contract
    // code in MarkCalls lets every bid through.
    if (contract.GetType() == BridgeAIContract::NoContract) return 0;
    return GetCodeFromCall(BridgeAICall(contract.GetBid()));
}

}  // namespace bridgeaiplayersayc

// The situation keeps pointers to the arguments, not copies, so it must not outlive them. They are
// set first because EvaluateHand and SetScoreSituation receive nothing but the situation.
void BridgeAIPlayerSAYC::BuildSituation(BridgeAIPlayerSAYCAuctionSituation& s, const BridgeAIHand& hand,
                                        const BridgeAIAuction& auction, const BridgeAIScore& score,
                                        BridgeAIPlayer& opponentUnderstanding) {
    using namespace bridgeaiplayersayc;
    s.m_pbhHand = &hand;
    s.m_pbaAuction = &auction;
    s.m_pbsScore = &score;
    s.m_pbpaiOpponentUnderstanding = &opponentUnderstanding;
    EvaluateHand(s);
    SetScoreSituation(s);
}

// The rules leave marks in the situation and the call is read back from them. MarkCalls checks
// that exactly one mark is CORRECT, so the order of the scan does not affect the result.
BridgeAICall BridgeAIPlayerSAYC::ChooseCall(const BridgeAIHand& hand, const BridgeAIAuction& auction,
                                            const BridgeAIScore& score,
                                            BridgeAIPlayer& opponentUnderstanding) {
    using namespace bridgeaiplayersayc;
    BridgeAIPlayerSAYCAuctionSituation s;
    BuildSituation(s, hand, auction, score, opponentUnderstanding);
    MarkCalls(s);
    for (int code = 0; code < CALLCODE_COUNT; code++) {
        if (s.m_nCallPlausibilities[code] != CORRECT) continue;
        return GetCallFromCode(code);
    }
    BRIDGE_CHECK(false, "0");
    return BridgeAICall(BridgeAICall::Pass);
}

// Marks the whole question again along the same path as ChooseCall and then reads the one entry
// asked for.
int BridgeAIPlayerSAYC::IsCallPlausible(const BridgeAICall& call, const BridgeAIHand& hand,
                                        const BridgeAIAuction& auction, const BridgeAIScore& score,
                                        BridgeAIPlayer& opponentUnderstanding) {
    using namespace bridgeaiplayersayc;
    BridgeAIPlayerSAYCAuctionSituation s;
    BuildSituation(s, hand, auction, score, opponentUnderstanding);
    MarkCalls(s);
    const int code = GetCodeFromCall(call);
    // A call whose code falls outside the table is answered ILLEGAL instead of being used as an
    // index.
    return code >= 0 && code < CALLCODE_COUNT ? s.m_nCallPlausibilities[code] : ILLEGAL;
}

int BridgeAIPlayerSAYC::AssertCorrectCallCount(const BridgeAIPlayerSAYCAuctionSituation& s) {
    using namespace bridgeaiplayersayc;
    int n = 0;
    for (int mark : s.m_nCallPlausibilities) n += mark == CORRECT ? 1 : 0;
    return n;
}

void BridgeAIPlayerSAYC::MarkCalls(BridgeAIPlayerSAYCAuctionSituation& s) {
    using namespace bridgeaiplayersayc;
    const BridgeAIAuction& auction = *s.m_pbaAuction;
    // Bid codes rank as the bids: those above the contract's are legal.
    const int contractCode = ContractCode(auction);
    bool legal[CALLCODE_COUNT];
    // Calls start as INCORRECT or ILLEGAL, so a rule only has to raise the ones it cares about.
    // Over 1H, code 3, the bids from 1S, code 4, upward are legal.
    for (int code = 0; code < CALLCODE_COUNT; code++) {
        legal[code] = IsBidCode(code) ? code > contractCode : auction.IsCallLegal(GetCallFromCode(code));
        s.m_nCallPlausibilities[code] = legal[code] ? INCORRECT : ILLEGAL;
    }
    s.m_bPartScoreHandled = false;

    if (s.m_nLineCode == LINE_OVERLONG) {
        s.Mark(CALLCODE_PASS) = CORRECT;
    } else if (s.m_nLineCode == LINE_OPEN && s.m_nOpposingLineCode == LINE_OPEN) {
        BidOpen(s);
    } else if (s.m_nLineCode == LINE_OPEN) {
        ChooseCallOverOpening(s);
    } else if (s.m_nLineCode == LINE_Pa) {
        DispatchPassLines(s);
    } else if (!DispatchCompetitiveLines(s) && !DispatchMajorOpeningLines(s) &&
               !DispatchMinorOpeningLines(s)) {
        // Reached only when the three dispatchers before it have declined; the chain stops at the
        // first that answers true, so later ones do not mark a line already handled.
        DispatchHigherOpeningLines(s);
    }

    // Repair comes first: AdjustForPartScore needs a single CORRECT mark, and DoubleOpponentsSlam
    // reads the contract from the ILLEGAL marks.
    RepairMarks(s, legal);
    if (!s.m_bPartScoreHandled && s.m_nLineCode != LINE_OPEN && s.m_bOwnSideBidLast) AdjustForPartScore(s);
    if (s.m_nLineCode != LINE_OPEN && !s.m_bOwnSideBidLast) DoubleOpponentsSlam(s);
    BRIDGE_CHECK(AssertCorrectCallCount(s) == 1, "AssertCorrectCallCount(bsaycpaias) == 1");
}

void BridgeAIPlayerSAYC::RepairMarks(BridgeAIPlayerSAYCAuctionSituation& s,
                                     const bool legal[CALLCODE_COUNT]) {
    using namespace bridgeaiplayersayc;
    for (int code = 0; code < CALLCODE_COUNT; code++) {
        if (legal[code] || s.m_nCallPlausibilities[code] == ILLEGAL) continue;
        // Pass is marked before the illegal choice is wiped, so the choice moves instead of being
        // lost: a 2H chosen over 2S ends as Pass.
        if (s.m_nCallPlausibilities[code] == CORRECT) s.Mark(CALLCODE_PASS) = CORRECT;
        s.m_nCallPlausibilities[code] = ILLEGAL;
    }
}

// Lowers a raise of the own side's contract to the level that completes game with the part score,
// or to Pass when the contract already does.
void BridgeAIPlayerSAYC::AdjustForPartScore(BridgeAIPlayerSAYCAuctionSituation& s) {
    using namespace bridgeaiplayersayc;
    if (s.m_nPartScore == 0 || AssertCorrectCallCount(s) != 1) return;
    int chosen = -1;
    for (int code = 0; code < CALLCODE_COUNT; code++)
        if (s.m_nCallPlausibilities[code] == CORRECT) chosen = code;
    const BridgeAIContract contract = s.m_pbaAuction->GetContract();
    if (!IsBidCode(chosen) || contract.GetType() == BridgeAIContract::NoContract) return;

    const bool redoubled = contract.GetType() == BridgeAIContract::Redoubled;
    const bool doubled = contract.GetType() == BridgeAIContract::Doubled;
    BRIDGE_CHECK(doubled == s.m_bDoubled, "bDoubled == bsaycpaias.m_bDoubled");
    BRIDGE_CHECK(redoubled == s.m_bRedoubled, "bRedoubled == bsaycpaias.m_bRedoubled");
    const int x = redoubled ? 4 : doubled ? 2 : 1;

    const int contractCode = ContractCode(*s.m_pbaAuction);
    const int denomination = BidCodeDenomination(contractCode);
    const int level = BidCodeLevel(chosen);
    if (BidCodeDenomination(chosen) != denomination) return;
    const bool notrump = denomination == SUIT_NOTRUMP;
    const bool major = denomination == SUIT_HEARTS || denomination == SUIT_SPADES;
    // Bids above the usual game level, such as 5H, aim higher than game and keep their mark.
    if (level > (notrump ? 3 : major ? 4 : 5)) return;

    const int trick = notrump || major ? 30 : 20;
    const int firstTrick = notrump ? 40 : trick;
    const int c = BidCodeLevel(contractCode);
    // The contract may already give game as it stands: part score 40 with 2H is 40 + 30 + 30 =
    // 100. Doubling counts, so part score 20 with 2D doubled is 20 + 40 + 40 = 100.
    if (s.m_nPartScore + x * firstTrick + (c - 1) * x * trick >= 100) {
        s.Mark(chosen) = PLAUSIBLE;
        s.Mark(CALLCODE_PASS) = CORRECT;
        return;
    }
    // A new bid cancels a double, so the raise is counted without x.
    const int sum = s.m_nPartScore + firstTrick + (c - 1) * trick;
    int d = level - c;
    if (d * trick + sum <= 99) return;
    // Steps down while one level less still reaches 100. With part score 30, contract 2H and
    // choice 4H, sum is 90 and d is 2: 150 reaches 130, so 3H becomes CORRECT, and then 120 stops
    // the loop. Since sum is below 100 here, d never drops to 0 and the result stays above the
    // contract.
    while (d * trick + sum >= trick + 100) {
        s.Mark(BidCode(c + d, denomination)) = PLAUSIBLE;
        d--;
        s.Mark(BidCode(c + d, denomination)) = CORRECT;
    }
}

void BridgeAIPlayerSAYC::DoubleOpponentsSlam(BridgeAIPlayerSAYCAuctionSituation& s) {
    using namespace bridgeaiplayersayc;
    if (s.m_nCallPlausibilities[CALLCODE_DOUBLE] == ILLEGAL ||
        s.m_nCallPlausibilities[CALLCODE_PASS] != CORRECT)
        return;
    // The contract is the highest bid no longer legal.
    int contract = 0;
    // Bids are illegal up to the contract and legal above it, so the last illegal code is the
    // contract. This holds only after RepairMarks.
    for (int code = 1; code <= 35; code++)
        if (s.m_nCallPlausibilities[code] == ILLEGAL) contract = code;
    if (contract < BidCode(6, SUIT_CLUBS)) return;
    const int level = BidCodeLevel(contract);
    const int denomination = BidCodeDenomination(contract);
    bool doubleIt;
    // Two tricks beat a six-level contract and one beats a seven-level one. Against a suit, points
    // in trumps are counted: on the usual 4-3-2-1 scale ace and king make 7, enough against six,
    // and a lone ace makes 4, enough against seven.
    if (denomination == SUIT_NOTRUMP)
        doubleIt = s.m_nAces >= (level == 7 ? 1 : 2);
    else
        doubleIt = s.SuitHCP(denomination) > (level == 7 ? 3 : 6);
    if (!doubleIt) return;
    s.Mark(CALLCODE_PASS) = PLAUSIBLE;
    s.Mark(CALLCODE_DOUBLE) = CORRECT;
}

// ---- Dispatchers: the rule issues fill them in ----

bool BridgeAIPlayerSAYC::DispatchHigherOpeningLines(BridgeAIPlayerSAYCAuctionSituation& s) {
    using namespace bridgeaiplayersayc;
    return RunHigherOpeningSwitch(s);
}
