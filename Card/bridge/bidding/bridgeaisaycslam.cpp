// Answers to ace and king asks, by steps, and the asker's continuations.
#include "Card/bridge/ai/bridgeaicheck.h"
#include "Card/bridge/bidding/bridgeaiplayersayc.h"

namespace bridgeaisaycslam {

// The denomination index of a denomination: clubs 0 .. notrump 4.
int DenominationIndex(const BridgeAIDenomination& d) {
    // Denomination numbers start at 1, so clubs become 0 and notrump 4, the scale on which
    // PartnerCount measures steps and the slam bids are built.
    return d.GetNumber() - 1;
}

// The answer by steps: the cheapest (0 or 4) first.
void MarkStep(BridgeAIPlayerSAYCAuctionSituation& s, int count, int level, int firstDenomination) {
    const int step = count % 4;  // 0 or 4 share the cheapest answer
    // Adding the step relies on call codes running on without a gap through one level. Three aces
    // from a 5C base give 5S, and from a 4D base 4NT, so no answer leaves its level.
    const int code = BidCode(level, firstDenomination) + step;
    s.Mark(code) = CORRECT;
}

// Partner's count from its answer: the cheapest answer stands for 4 (0 or 4), then 1, 2, 3.
int PartnerCount(const BridgeAIDenomination& answer, int cheapest) {
    const int step = DenominationIndex(answer) - cheapest;
    // A notrump answer measured from clubs is step 4 and ends up here. The 0 returned then enters
    // the caller's sum as if partner held none.
    if (step < 0 || step > 3) {
        BRIDGE_CHECK(false, "0");
        return 0;
    }
    return step == 0 ? 4 : step;
}

}  // namespace bridgeaisaycslam

void BridgeAIPlayerSAYC::AnswerFourNotrumpAceAsk(BridgeAIPlayerSAYCAuctionSituation& s) {
    using namespace bridgeaisaycslam;
    // 5C shows 0 or 4 aces, 5D one, 5H two and 5S three. The base suit must match the one
    // ContinueAfterFourNotrumpAnswer gives to PartnerCount, or the asker misreads the count.
    MarkStep(s, s.m_nAces, 5, SUIT_CLUBS);
}

void BridgeAIPlayerSAYC::AnswerFiveNotrumpKingAsk(BridgeAIPlayerSAYCAuctionSituation& s) {
    using namespace bridgeaisaycslam;
    MarkStep(s, s.m_nKings, 6, SUIT_CLUBS);
}

void BridgeAIPlayerSAYC::AnswerFourClubAceAsk(BridgeAIPlayerSAYCAuctionSituation& s) {
    using namespace bridgeaisaycslam;
    // The steps start just above the ask: 4D for 0 or 4 aces, 4H one, 4S two, 4NT three.
    MarkStep(s, s.m_nAces, 4, SUIT_DIAMONDS);
}

void BridgeAIPlayerSAYC::AnswerFiveClubKingAsk(BridgeAIPlayerSAYCAuctionSituation& s) {
    using namespace bridgeaisaycslam;
    MarkStep(s, s.m_nKings, 5, SUIT_DIAMONDS);
}

void BridgeAIPlayerSAYC::ContinueAfterFourNotrumpAnswer(BridgeAIPlayerSAYCAuctionSituation& s,
                                                        const BridgeAIDenomination& agreed,
                                                        const BridgeAIDenomination& answer) {
    using namespace bridgeaisaycslam;
    // One ace here and three shown by partner make 4, remainder 0; two and one make 3, and the
    // test fails.
    const bool allFour = (PartnerCount(answer, SUIT_CLUBS) + s.m_nAces) % 4 == 0;
    // 5NT, the king ask, still lies above the highest answer, 5S.
    s.Mark(allFour ? BidCode(5, SUIT_NOTRUMP) : BidCode(6, DenominationIndex(agreed))) = CORRECT;
}

void BridgeAIPlayerSAYC::ContinueAfterFourClubAnswer(BridgeAIPlayerSAYCAuctionSituation& s,
                                                     const BridgeAIDenomination& agreed,
                                                     const BridgeAIDenomination& answer) {
    using namespace bridgeaisaycslam;
    const bool allFour = (PartnerCount(answer, SUIT_DIAMONDS) + s.m_nAces) % 4 == 0;
    // 5C lies above the highest answer, 4NT, and is the king ask that AnswerFiveClubKingAsk
    // answers.
    s.Mark(allFour ? BidCode(5, SUIT_CLUBS) : BidCode(6, DenominationIndex(agreed))) = CORRECT;
}

void BridgeAIPlayerSAYC::ContinueAfterFiveClubAnswer(BridgeAIPlayerSAYCAuctionSituation& s,
                                                     const BridgeAIDenomination& agreed,
                                                     const BridgeAIDenomination& answer) {
    using namespace bridgeaisaycslam;
    const bool allFour = (PartnerCount(answer, SUIT_DIAMONDS) + s.m_nKings) % 4 == 0;
    // The answers end at 5NT, so both slams are still biddable in any denomination.
    s.Mark(BidCode(allFour ? 7 : 6, DenominationIndex(agreed))) = CORRECT;
}

void BridgeAIPlayerSAYC::ContinueAfterFiveNotrumpAnswer(BridgeAIPlayerSAYCAuctionSituation& s,
                                                        const BridgeAIDenomination& agreed,
                                                        const BridgeAIDenomination& answer) {
    using namespace bridgeaisaycslam;
    const int trump = DenominationIndex(agreed);
    if ((PartnerCount(answer, SUIT_CLUBS) + s.m_nKings) % 4 == 0) {
        s.Mark(BidCode(7, trump)) = CORRECT;
        return;
    }
    // The small slam while it is still above the answer; the answer itself when it names the
    // agreed suit; else the grand slam.
    const int answerIndex = DenominationIndex(answer);
    // With hearts agreed (2), a 6D answer (1) leaves room for 6H. With diamonds agreed, a 6H
    // answer has gone past 6D, so 7D is the lowest contract left in the suit.
    if (trump > answerIndex)
        s.Mark(BidCode(6, trump)) = CORRECT;
    else if (trump == answerIndex)
        s.Mark(CALLCODE_PASS) = CORRECT;
    else
        s.Mark(BidCode(7, trump)) = CORRECT;
}
