// The notation of the bidding rules: a rule list reads like the rules as written, one rule
// per line, tried in order over the named terms of the call question.
//
//     BridgeAIRuleList r(s);
//     r.When(r.Balanced() && r.HCP(15, 17) && r.Len(SUIT_SPADES) == 5 && r.SuitHCP(SUIT_SPADES) <= 5, "1NT")
//         .Mark("1S", PLAUSIBLE);
//     r.When(r.HCP() >= 13).Mark("P", UNLIKELY).GoOn();
//     r.Otherwise("P");
//
// The first rule whose condition holds marks its call CORRECT, adds its marks on other calls
// and ends the list; a rule followed by GoOn() marks and lets the list go on. A rule after the
// end does nothing. Final() after a rule's call records that the rule already chose its level
// with the part score in mind (m_bPartScoreHandled), so the part-score adjustment leaves the call
// alone. GameCall gives the lowest contract that completes game with the own side's part score.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "Card/bridge/bidding/bridgeaiplayersaycauctionsituation.h"

class BridgeAIRuleList {
public:
    explicit BridgeAIRuleList(BridgeAIPlayerSAYCAuctionSituation& s) : m_s(s) {}

    // A call written as in the rules: "P", "X", "XX", "1C" .. "7NT".
    static int Code(std::string_view call);

    // The rules.
    // When `condition` holds and the list goes on: `call` (none when empty) becomes CORRECT and
    // the rule ends the list, unless GoOn follows.
    BridgeAIRuleList& When(bool condition, std::string_view call = {});
    BridgeAIRuleList& When(bool condition, int code);
    // The rule that holds whenever the list is still going.
    BridgeAIRuleList& Otherwise(std::string_view call) { return When(true, call); }
    BridgeAIRuleList& Otherwise(int code) { return When(true, code); }
    // A grade on another call, from the rule that just held; a negative code marks nothing.
    BridgeAIRuleList& Mark(std::string_view call, int grade);
    BridgeAIRuleList& Mark(int code, int grade);
    // The rule that just held does not end the list.
    BridgeAIRuleList& GoOn();
    // The rule that just held took the part score into account: no later adjustment.
    BridgeAIRuleList& Final();
    bool Ended() const { return m_bEnded; }

    // The named terms.
    int HCP() const { return m_s.m_nHighCardPoints; }
    bool HCP(int low, int high) const { return HCP() >= low && HCP() <= high; }
    int SuitHCP(int suit) const { return m_s.SuitHCP(suit); }
    int Len(int suit) const { return m_s.Length(suit); }
    bool Balanced() const { return m_s.m_bhdDistribution.IsBalanced(); }
    int Longest() const { return m_s.m_bhdDistribution.GetLongestSize(); }
    int SecondLongest() const { return m_s.m_bhdDistribution.GetSecondLongestSize(); }
    int Shortest() const { return m_s.m_bhdDistribution.GetFourthLongestSize(); }
    int LengthPoints() const { return m_s.m_nLengthPoints; }
    int ShortnessPoints() const { return m_s.m_nShortnessPoints; }
    int SeatPosition() const { return m_s.m_nSeatPosition; }
    bool Vulnerable() const { return m_s.m_bVulnerable; }
    bool TheyVulnerable() const { return m_s.m_bOpponentsVulnerable; }
    int PartScore() const { return m_s.m_nPartScore; }
    int Aces() const { return m_s.m_nAces; }
    int Kings() const { return m_s.m_nKings; }
    // A stopper: at least 3 HCP in the suit (so at least one card there).
    bool Stop(int suit) const { return Len(suit) >= 1 && SuitHCP(suit) >= 3; }
    // Suit `a` is preferred to `b`: longer, or stronger in HCP; with both equal, `b`.
    bool Beats(int a, int b) const { return Len(a) > Len(b) || SuitHCP(a) > SuitHCP(b); }

    // The game call in a denomination (clubs 0 .. notrump 4) with the part score: 3NT, 2NT
    // with 30+, 1NT with 60+; 4 of a major, 3 with 10+, 2 with 40+; 5 of a minor, 4 with 20+,
    // 3 with 40+, 2 with 60+.
    static int GameCall(int denomination, int partScore);
    // A call with the lower calls that replace it from a part score on, as the rules write
    // them: ByPartScore("5C", {{20, "4C"}, {40, "3C"}}) is "5C (4C with part score 20-39, 3C
    // with part score 40+)". The limits rise.
    int ByPartScore(std::string_view call, std::initializer_list<std::pair<int, const char*>> lower) const;
    int GameCall(int denomination) const { return GameCall(denomination, PartScore()); }

private:
    BridgeAIPlayerSAYCAuctionSituation& m_s;
    bool m_bEnded = false;
    bool m_bHeld = false;  // the last rule's condition held
};
