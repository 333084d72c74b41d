// The computer player's Standard American Yellow Card bidding system.
//
// Names: the competitive bidding rules know some of these by other names, given on the right
// as aliases:
//   MarkCalls                         MarkCallPlausibilities
//   m_nCallPlausibilities             m_nCallMarks
//   m_bPartScoreHandled               m_bFinal
//   m_nPartScore                      m_nOurPartScore
//   m_bVulnerable                     m_bWeVulnerable
//   m_bOpponentsVulnerable            m_bTheyVulnerable
//   m_bOwnSideBidLast                 m_bOurContract
//   m_nSuitHighCardPoints             m_nSuitPoints
//   DispatchMinorOpeningLines         BidAfterMinorOpening
//   AnswerFourNotrumpAceAsk           AnswerBlackwood
//   AnswerFiveNotrumpKingAsk          AnswerKingAsk
//   ContinueAfterFourNotrumpAnswer    ContinueAfterBlackwood
//   ContinueAfterFiveNotrumpAnswer    ContinueAfterKingAsk
//   AnswerFourClubAceAsk              AnswerGerber
//   AnswerFiveClubKingAsk             AnswerGerberKingAsk
//   ContinueAfterFourClubAnswer       ContinueAfterGerber
//   ContinueAfterFiveClubAnswer       ContinueAfterGerberKingAsk
//   ChooseCallOverOpening             OvercallOpening
//   DispatchPassLines                 BidAfterOurPass
//   DispatchCompetitiveLines          BidInCompetition
//   DispatchMajorOpeningLines         BidAfterMajorOpening
//   DispatchHigherOpeningLines        BidAfterNotrumpOrHigherOpening
#pragma once

#include "Card/bridge/ai/bridgeaiplayer.h"
#include "Card/bridge/bidding/bridgeaiplayersaycauctionsituation.h"
#include "Card/bridge/bidding/bridgeaiplayersaycleadsituation.h"
#include "Card/bridge/bidding/bridgeaisaycminorlines.h"

class BridgeAIPlayerSAYC final : public BridgeAIPlayer {
public:
    explicit BridgeAIPlayerSAYC(const BridgeAIStrength& strength) : BridgeAIPlayer(strength) {}
    ~BridgeAIPlayerSAYC() = default;

    BridgeAICall ChooseCall(const BridgeAIHand& hand, const BridgeAIAuction& auction,
                            const BridgeAIScore& score, BridgeAIPlayer& opponentUnderstanding) override;
    BridgeAICard ChooseOpeningLead(const BridgeAIHand& hand, const BridgeAIAuction& auction,
                                   const BridgeAIScore& score,
                                   BridgeAIPlayer& opponentUnderstanding) override;
    bool HasShownSuit(const BridgeAIAuction& auction, const BridgeAISuit& suit,
                      const BridgeAISeat& seat) override;
    bool HasShownSuitForLead(const BridgeAIAuction& auction, const BridgeAISuit& suit,
                             const BridgeAISeat& seat) override;
    unsigned ShownSuitBits(const BridgeAIAuction& auction, const BridgeAISeat& seat) override;
    int IsCallPlausible(const BridgeAICall& call, const BridgeAIHand& hand, const BridgeAIAuction& auction,
                        const BridgeAIScore& score, BridgeAIPlayer& opponentUnderstanding) override;
    int IsLeadPlausible(const BridgeAICard& lead, const BridgeAIHand& hand, const BridgeAIAuction& auction,
                        const BridgeAIScore& score, BridgeAIPlayer& opponentUnderstanding) override;

    // The evaluated and marked situation of a call question (what ChooseCall and
    // IsCallPlausible both build).
    static void BuildSituation(BridgeAIPlayerSAYCAuctionSituation& bsaycpaias, const BridgeAIHand& hand,
                               const BridgeAIAuction& auction, const BridgeAIScore& score,
                               BridgeAIPlayer& opponentUnderstanding);

    // Evaluation and line codes.
    static void EvaluateHand(BridgeAIPlayerSAYCAuctionSituation& bsaycpaias);
    static int CountQuickTricks(const BridgeAIHand& hand);
    static void SetLineCodes(BridgeAIPlayerAuctionSituation& bpaias);

    // Marking.
    void MarkCalls(BridgeAIPlayerSAYCAuctionSituation& bsaycpaias);
    static int AssertCorrectCallCount(const BridgeAIPlayerSAYCAuctionSituation& bsaycpaias);
    // A rule's mark on an illegal call is dropped; an illegal choice becomes Pass.
    static void RepairMarks(BridgeAIPlayerSAYCAuctionSituation& bsaycpaias, const bool legal[CALLCODE_COUNT]);
    static void AdjustForPartScore(BridgeAIPlayerSAYCAuctionSituation& bsaycpaias);
    static void DoubleOpponentsSlam(BridgeAIPlayerSAYCAuctionSituation& bsaycpaias);

    // Dispatchers, in the order MarkCalls asks them; each answers whether it handled the line.
    void ChooseCallOverOpening(BridgeAIPlayerSAYCAuctionSituation& bsaycpaias);
    void DispatchPassLines(BridgeAIPlayerSAYCAuctionSituation& bsaycpaias);
    bool DispatchCompetitiveLines(BridgeAIPlayerSAYCAuctionSituation& bsaycpaias);
    bool DispatchMajorOpeningLines(BridgeAIPlayerSAYCAuctionSituation& bsaycpaias);
    bool DispatchMinorOpeningLines(BridgeAIPlayerSAYCAuctionSituation& bsaycpaias);
    bool DispatchHigherOpeningLines(BridgeAIPlayerSAYCAuctionSituation& bsaycpaias);

    // The opening bid: the rule of LINE_OPEN.
    void BidOpen(BridgeAIPlayerSAYCAuctionSituation& bsaycpaias);

    // The rules of the own lines that begin 1C or 1D: Bid1C1D1H for LINE_1C1D1H.
#define BRIDGE_DECLARE_LINE_RULE(name) void Bid##name(BridgeAIPlayerSAYCAuctionSituation& bsaycpaias);
    BRIDGE_MINOR_OPENING_RULE_LINES(BRIDGE_DECLARE_LINE_RULE)
#undef BRIDGE_DECLARE_LINE_RULE

    // Opening leads.
    static void SetLeader(BridgeAIPlayerSAYCLeadSituation& bsaycpails);
    void InferLeadSuits(BridgeAIPlayerSAYCLeadSituation& bsaycpails);
    static void MarkOpeningLeads(BridgeAIPlayerSAYCLeadSituation& bsaycpails);
    static int AssertCorrectLeadCount(const BridgeAIPlayerSAYCLeadSituation& bsaycpails);
    void BuildLeadSituation(BridgeAIPlayerSAYCLeadSituation& bsaycpails, const BridgeAIHand& hand,
                            const BridgeAIAuction& auction, const BridgeAIScore& score,
                            BridgeAIPlayer& opponentUnderstanding);

    // Suits shown: one walk of the seat's calls, all of them or only those in competition.
    static bool CheckSuitShown(const BridgeAIAuction& auction, const BridgeAISuit& suit,
                               const BridgeAISeat& seat, bool bCompetitionOnly);
    // Every suit the walk finds, as bits by suit index.
    static unsigned ShownSuits(const BridgeAIAuction& auction, const BridgeAISeat& seat,
                               bool bCompetitionOnly);

    // Answers to ace and king asks, and the asker's continuations.
    static void AnswerFourNotrumpAceAsk(BridgeAIPlayerSAYCAuctionSituation& bsaycpaias);
    static void AnswerFiveNotrumpKingAsk(BridgeAIPlayerSAYCAuctionSituation& bsaycpaias);
    static void AnswerFourClubAceAsk(BridgeAIPlayerSAYCAuctionSituation& bsaycpaias);
    static void AnswerFiveClubKingAsk(BridgeAIPlayerSAYCAuctionSituation& bsaycpaias);
    static void ContinueAfterFourNotrumpAnswer(BridgeAIPlayerSAYCAuctionSituation& bsaycpaias,
                                               const BridgeAIDenomination& agreed,
                                               const BridgeAIDenomination& answer);
    static void ContinueAfterFiveNotrumpAnswer(BridgeAIPlayerSAYCAuctionSituation& bsaycpaias,
                                               const BridgeAIDenomination& agreed,
                                               const BridgeAIDenomination& answer);
    static void ContinueAfterFourClubAnswer(BridgeAIPlayerSAYCAuctionSituation& bsaycpaias,
                                            const BridgeAIDenomination& agreed,
                                            const BridgeAIDenomination& answer);
    static void ContinueAfterFiveClubAnswer(BridgeAIPlayerSAYCAuctionSituation& bsaycpaias,
                                            const BridgeAIDenomination& agreed,
                                            const BridgeAIDenomination& answer);

private:
    // ShownSuits, kept for the calls of the last auction asked about.
    unsigned ShownSuitsOf(const BridgeAIAuction& auction, const BridgeAISeat& seat, bool bCompetitionOnly);

    BridgeAIAuction m_baShownAuction;
    int m_nShownSuits[2][4] = {{-1, -1, -1, -1}, {-1, -1, -1, -1}};  // [in competition only][seat index]
};
