// The lines after our 1NT, strong 2C, weak-two, 2NT, three-level and 3NT openings: the switch's
// table, its routing of every line, its default branch, the slam sequences, the rules' marks on
// the hands their lists name, and seeded auctions opened at 1NT or higher.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "Card/bridge/bidding/bridgeaisaychigherlines.h"
#include "tests/Card/bridge/bridgebiddingtable.h"
#include "tests/support/apptestfixture.h"

namespace bridgeaisayc_higherlines_tests {

using namespace bridge_test;

using S = BridgeAISeat;
using Action = BridgeAIHigherAction;

// The calls of a line of bids: "1NT 2C 2D".
std::string CallsOf(int32_t line) {
    // Eight slots are enough: a line packs a call into one or two four-bit digits of an int32_t,
    // so it holds eight calls at most.
    int codes[8];
    // DecodeBidLine gives 0 for a line it can't spell as bids, such as one with a pass in it; the
    // text is then empty.
    const int n = DecodeBidLine(line, codes);
    std::string out;
    for (int i = 0; i < n; i++) out += (i > 0 ? " " : "") + MarkedCall::Name(codes[i]);
    return out;
}

// The line of our calls "1NT 2C 2D".
int32_t LineOf(const std::string& ours) {
    // An empty text skips the loop and gives LINE_OPEN itself. The words must be parted by single
    // spaces, since a double space would hand CodeOf an empty word.
    int32_t line = LINE_OPEN;
    size_t start = 0;
    while (start < ours.size()) {
        size_t end = ours.find(' ', start);
        // The last word has no space after it, so it runs to the end of the text; start then lands
        // past the end and the loop stops.
        if (end == std::string::npos) end = ours.size();
        line = AppendBid(line, CodeOf(ours.substr(start, end - start)));
        start = end + 1;
    }
    return line;
}

// Our calls from North with the opponents passing after each: "1NT 2C" is 1NT P 2C P.
BridgeAIAuction OurAuction(const std::string& ours) {
    std::string calls;
    size_t start = 0;
    while (start < ours.size()) {
        size_t end = ours.find(' ', start);
        if (end == std::string::npos) end = ours.size();
        // A pass follows the last of our calls too, which leaves our side to speak. After "1NT 2C
        // 2D" North has bid twice and South once, so the next call is South's.
        calls += (calls.empty() ? "" : " ") + ours.substr(start, end - start) + " P";
        start = end + 1;
    }
    return AuctionOf(S::North, calls);
}

// North's side is ours because OurAuction makes North the dealer; East and West can be vulnerable
// here but never get a part score.
BridgeAIScore ScoreOf(int partScore, bool vulnerable, bool theyVulnerable) {
    BridgeAIScore score;
    const BridgeAISide ours = S::North.GetSide();
    score.SetPartScore(ours, partScore);
    score.SetVulnerable(ours, vulnerable);
    score.SetVulnerable(ours.GetOpponents(), theyVulnerable);
    return score;
}

// The switch's marks alone, on a situation marked as the call decision starts it.
struct Switched {
    Switched(const std::string& hand, const BridgeAIAuction& a, const BridgeAIScore& sc = BridgeAIScore())
        : player(BridgeAIPlayer::INTERMEDIATE),
          opponents(BridgeAIPlayer::INTERMEDIATE),
          bhHand(AIHandOf(hand)),
          auction(a),
          score(sc) {
        // The situation is built from the struct's own members, which live as long as s does, and
        // not from the constructor's arguments.
        BridgeAIPlayerSAYC::BuildSituation(s, bhHand, auction, score, opponents);
        // Overwriting each code's mark first means that a CORRECT, PLAUSIBLE or UNLIKELY found
        // later was set by the dispatch below.
        for (int code = 0; code < CALLCODE_COUNT; code++)
            s.m_nCallPlausibilities[code] = auction.IsCallLegal(GetCallFromCode(code)) ? INCORRECT : ILLEGAL;
        // SetHigherTrace keeps a pointer to this object's trace and hands back the one it
        // replaces. The old one must go back before the constructor ends, or later dispatches
        // would write into a Switched that may be gone.
        BridgeAIHigherTrace* previous = SetHigherTrace(&trace);
        player.DispatchHigherOpeningLines(s);
        SetHigherTrace(previous);
    }
    // Names come out in rising code order, so a test that expects several calls must list them in
    // that order. No call with the mark gives an empty text.
    std::string Marked(int mark) const {
        std::string out;
        for (int code = 0; code < CALLCODE_COUNT; code++)
            if (s.m_nCallPlausibilities[code] == mark)
                out += (out.empty() ? "" : " ") + MarkedCall::Name(code);
        return out;
    }

    BridgeAIPlayerSAYC player;
    BridgeAIPlayerSAYC opponents;
    BridgeAIHand bhHand;
    BridgeAIAuction auction;
    BridgeAIScore score;
    BridgeAIPlayerSAYCAuctionSituation s;
    BridgeAIHigherTrace trace;
};

// A hand of 13 cards drawn from a shuffled deck, as text.
std::string RandomHand(std::mt19937& rng) {
    // A card is suit * 13 + rank, with clubs as suit 0 and the deuce as rank 0. Card 51 gives 51 /
    // 13 = 3 and 51 % 13 = 12, the ace of spades.
    std::vector<int> deck(52);
    for (int i = 0; i < 52; i++) deck[i] = i;
    std::shuffle(deck.begin(), deck.end(), rng);
    std::string suits[4];
    // Only the thirteen cards dealt are sorted, highest first, so each suit reads from its top
    // card down. A void leaves nothing between its dots.
    std::sort(deck.begin(), deck.begin() + 13, std::greater<int>());
    for (int i = 0; i < 13; i++) suits[deck[i] / 13] += "23456789TJQKA"[deck[i] % 13];
    return suits[3] + "." + suits[2] + "." + suits[1] + "." + suits[0];
}

// Any action besides these three counts as a slam step, so a new action that is no ace or king
// step must be added here or the step counts go wrong.
bool IsSlamStep(Action action) {
    return action != Action::Handler && action != Action::Pass && action != Action::Default;
}

TEST(BridgeSAYCHigherLines, TheTableHoldsEachLineOnce) {
    const auto routes = HigherOpeningRoutes();
    EXPECT_EQ(routes.size(), 1594u);
    int handlers = 0, passes = 0, steps = 0;
    for (size_t i = 0; i < routes.size(); i++) {
        const BridgeAIHigherRoute& r = routes[i];
        if (i > 0) {
            // The comparison is strict, so a line entered twice fails here just as a line out of
            // order does.
            EXPECT_LT(routes[i - 1].m_nLine, r.m_nLine) << "sorted, each line once";
        }
        // Eight digits fill all 32 bits, so an eight-digit line stays positive only while its
        // first digit is below 8, as with 1NT, whose digit is 5.
        EXPECT_GT(r.m_nLine, 0) << std::hex << r.m_nLine;
        handlers += r.m_action == Action::Handler;
        passes += r.m_action == Action::Pass;
        steps += IsSlamStep(r.m_action);
        // Only handler rows carry a function; in pass rows and slam steps the pointer is null and
        // must not be called.
        EXPECT_EQ(r.m_action == Action::Handler, r.m_pfnRule != nullptr);
        // The line spells its calls back to itself.
        int codes[8];
        const int n = DecodeBidLine(r.m_nLine, codes);
        ASSERT_GT(n, 0) << std::hex << r.m_nLine;
        // Decoding and appending must be exact inverses, or a line built from a real auction would
        // miss its row.
        int32_t rebuilt = LINE_OPEN;
        for (int c = 0; c < n; c++) rebuilt = AppendBid(rebuilt, codes[c]);
        EXPECT_EQ(rebuilt, r.m_nLine) << CallsOf(r.m_nLine);
        // The lines form a tree: a handler or pass line of two calls or more continues a
        // handler line by one call.
        if (n > 1 && !IsSlamStep(r.m_action)) {
            // The base is the same line without its last call: for "1NT 2C 2D" it is "1NT 2C".
            // One-call lines have no base, and slam steps are left out because they may follow
            // another slam step.
            int32_t base = LINE_OPEN;
            for (int c = 0; c + 1 < n; c++) base = AppendBid(base, codes[c]);
            const BridgeAIHigherRoute* parent = FindHigherOpeningRoute(base);
            // This must stop the test on failure, since the next line reads through the pointer.
            ASSERT_NE(parent, nullptr) << CallsOf(r.m_nLine);
            EXPECT_EQ(parent->m_action, Action::Handler) << CallsOf(r.m_nLine);
        }
    }
    // 186 + 283 + 1125 = 1594, the size of the table, so no row carries Default; that action
    // appears in a trace when a line has no row.
    EXPECT_EQ(handlers, 186);
    EXPECT_EQ(passes, 283);
    EXPECT_EQ(steps, 1125);
    EXPECT_EQ(NotrumpOpeningLineHandlers().size() + TwoClubOpeningLineHandlers().size() +
                  WeakTwoOpeningLineHandlers().size() + HigherNotrumpAndThreeLevelLineHandlers().size(),
              186u);

    // The line codes of the worked examples and the longest lines.
    EXPECT_EQ(LINE_1N2C2D, 0x512);
    // A digit counts the denomination from clubs as 1, plus 5 for a level above the lowest
    // possible one. From the start 1C is 1 and 2C is 6; 3C would be 11, which is written with two
    // digits, D and then 6.
    EXPECT_EQ(AppendBid(LINE_OPEN, BidCode(3, SUIT_CLUBS)), 0xD6);
    // Read digit by digit: 1 is 1C, A is 2NT (1NT would be 5), A is 4NT (3NT would be 5), 2 is 5D,
    // 5 is 5NT and 1 is 6C.
    EXPECT_EQ(CallsOf(0x1AA251), "1C 2NT 4NT 5D 5NT 6C");
    // Eight calls of one digit each, 5 1 2 1 A 1 5 1, use the whole code with no room for another
    // call.
    EXPECT_NE(FindHigherOpeningRoute(LineOf("1NT 2C 2D 3C 4NT 5C 5NT 6C")), nullptr);
    // Eight digits are already in use, so a ninth must give the overlong mark instead of pushing
    // the first call out and turning into some other line.
    EXPECT_EQ(AppendBid(static_cast<int32_t>(0x11111111), BidCode(2, SUIT_CLUBS)), LINE_OVERLONG);
    int codes[8];
    EXPECT_EQ(DecodeBidLine(0x5E, codes), 0) << "a line with a pass";
}

class BridgeSAYCHigherRouting : public dravo_test::AppSandboxTest {};

// Every line of the table, as the auction it encodes, reaches exactly its own action once.
TEST_F(BridgeSAYCHigherRouting, EveryLineRunsItsOwnRuleOrStep) {
    // The fixed seed gives a line the same hand in each run, so a failure can be repeated; adding
    // a row shifts the hands of the rows after it.
    std::mt19937 rng(72);
    for (const BridgeAIHigherRoute& route : HigherOpeningRoutes()) {
        const std::string calls = CallsOf(route.m_nLine);
        BridgeAIHigherTrace trace;
        BridgeAIHigherTrace* previous = SetHigherTrace(&trace);
        // The trace has to be in place before this line, because constructing MarkedCall is what
        // makes the whole call decision.
        const MarkedCall m(RandomHand(rng), OurAuction(calls));
        SetHigherTrace(previous);
        // The code is rebuilt from an auction that includes the opponents' passes, so this also
        // shows that those passes leave no digit in it.
        ASSERT_EQ(m.s.m_nLineCode, route.m_nLine) << calls;
        EXPECT_EQ(trace.m_nRuns, 1) << calls;
        EXPECT_EQ(trace.m_nLine, route.m_nLine) << calls;
        EXPECT_EQ(trace.m_action, route.m_action) << calls;
        EXPECT_EQ(BridgeAIPlayerSAYC::AssertCorrectCallCount(m.s), 1) << calls;
        // What the pass lines and the answers mark follows from the line and the hand alone.
        std::string expected;
        if (route.m_action == Action::Pass) expected = "P";
        // The answer climbs one suit per ace from 5C: one ace is 5D, two are 5H, three 5S. Four
        // wrap round to 0 and share 5C with none.
        if (route.m_action == Action::AnswerFourNotrumpAceAsk)
            expected = MarkedCall::Name(BidCode(5, m.s.m_nAces % 4));
        // The ask is itself 5C, so the answers start one step higher: none or four kings give 5D,
        // one 5H, two 5S and three 5NT.
        if (route.m_action == Action::AnswerFiveClubKingAsk)
            expected = MarkedCall::Name(BidCode(5, 1 + m.s.m_nKings % 4));
        // Handlers and the continuing slam steps leave expected empty; for them the test checks
        // the routing and the single CORRECT mark, not which call it is.
        if (!expected.empty()) {
            EXPECT_EQ(m.Marked(CORRECT), expected) << calls;
        }
    }
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText().substr(0, 2000);
}

TEST_F(BridgeSAYCHigherRouting, ARuleReachedForAnotherLineReportsAndStillChooses) {
    Switched s("AK32.K32.Q32.J32", OurAuction("2C"));
    // The dispatch for 2C has already marked its own call. Without clearing it, the count at the
    // end would not show what the rule run next marks.
    for (int code = 0; code < CALLCODE_COUNT; code++)
        if (s.s.m_nCallPlausibilities[code] == CORRECT) s.s.m_nCallPlausibilities[code] = INCORRECT;
    NotrumpOpeningLineHandlers()[0].m_pfnRule(s.s);
    // The text is matched as the rule's source spells it, so renaming the parameter or the
    // constant there means changing it here.
    EXPECT_EQ(CountAsserts("bsaycpaias.m_nLineCode == LINE_1N"), 1);
    EXPECT_EQ(BridgeAIPlayerSAYC::AssertCorrectCallCount(s.s), 1);
}

struct DefaultCase {
    const char* hand;
    BridgeAIAuction auction;
    // The expected action tells a line that has its own Pass row from one that passes because no
    // row was found; the call alone would look the same.
    Action action;
    const char* correct;
};

TEST(BridgeSAYCHigherLines, TheDefaultBranchAnswersOurSidesAsksAndElsePasses) {
    // Two of each, so an ask for aces at 4NT gets 5H and one for kings at 5NT gets 6H.
    const char* twoAcesTwoKings = "AK32.AK2.5432.32";
    // Who asked matters: after 1NT P P 4NT the bid is West's, so North passes, while partner's 4NT
    // after 1NT 2C 2S gets an answer. A row in the table comes before the default: 3NT 4C 4D 4NT
    // has a Pass row and is passed although it ends in 4NT. The 1H lines have no row in this
    // table, yet 1H 4NT still gets its ace answer.
    const DefaultCase cases[] = {
        {twoAcesTwoKings, OurAuction("1NT 2C 2S 4NT"), Action::Default, "5H"},
        {twoAcesTwoKings, OurAuction("2C 2D 4NT 5NT"), Action::Default, "6H"},
        {twoAcesTwoKings, AuctionOf(S::North, "1NT P P 4NT"), Action::Default, "P"},
        {twoAcesTwoKings, OurAuction("3NT 4C 4D 4NT"), Action::Pass, "P"},
        {twoAcesTwoKings, OurAuction("1H 1S 2C 2D"), Action::Default, "P"},
        {twoAcesTwoKings, OurAuction("1H 4NT"), Action::Default, "5H"},
        {twoAcesTwoKings, OurAuction("4H"), Action::Pass, "P"},
        {twoAcesTwoKings, OurAuction("4S"), Action::Pass, "P"},
        {twoAcesTwoKings, OurAuction("5C"), Action::Pass, "P"},
        {twoAcesTwoKings, OurAuction("5D"), Action::Pass, "P"},
        {twoAcesTwoKings, OurAuction("4C"), Action::Default, "P"},
        {twoAcesTwoKings, OurAuction("1NT 3NT"), Action::Pass, "P"},
        {twoAcesTwoKings, OurAuction("1NT 6NT"), Action::Pass, "P"},
        {twoAcesTwoKings, OurAuction("1NT 7NT"), Action::Pass, "P"},
        {"AK32.AK2.K432.Q2", OurAuction("1NT 4NT"), Action::Handler, "6NT"},
        {twoAcesTwoKings, OurAuction("2D 3D"), Action::Pass, "P"},
        {twoAcesTwoKings, OurAuction("2D 3C"), Action::Handler, "3NT"},
        {twoAcesTwoKings, OurAuction("2C 2H 4NT 5C 6H"), Action::Default, "P"},
        {twoAcesTwoKings, OurAuction("1NT 4C 5C"), Action::Default, "P"},
        {twoAcesTwoKings, OurAuction("2C 2D 2NT 3C 3D 3H 3NT"), Action::Pass, "P"},
    };
    for (const DefaultCase& c : cases) {
        const Switched s(c.hand, c.auction);
        EXPECT_EQ(s.trace.m_action, c.action) << std::hex << s.s.m_nLineCode;
        EXPECT_EQ(s.Marked(CORRECT), c.correct) << std::hex << s.s.m_nLineCode;
    }
}

struct SlamCase {
    const char* hand;
    // Our side's calls alone; OurAuction adds the passes, and the hand belongs to whichever
    // partner speaks next.
    const char* ours;
    const char* correct;
};

TEST(BridgeSAYCHigherLines, SlamSequencesAgreeTheirDenomination) {
    // The asker adds the aces shown to its own. After 2C 3C 4NT 5D, one ace is shown: a hand with
    // three makes four and asks for kings with 5NT, while a hand with one settles in 6C. Kings
    // work alike, but an answer above the agreed six forces seven: over 6S a hand agreeing clubs
    // bids 7C with or without the last king. When the answer is itself the agreed slam, as 6C can
    // be, stopping there means a pass.
    const SlamCase cases[] = {
        // Four clubs over 1NT: the first six-card suit with 8 honour points, else notrump.
        {"AKJ432.32.432.32", "1NT 4C 4H", "6S"},
        {"AK5432.AKQ432..2", "1NT 4C 4H", "6H"},
        {"AK32.K32.Q32.J32", "1NT 4C 4H", "6NT"},
        {"AK32.AK2.Q32.J32", "1NT 4C 4S", "5C"},
        // 2NT 4C 4NT shows three aces: the fourth asks for kings.
        {"AK32.K32.Q32.J32", "2NT 4C 4NT", "5C"},
        {"KQ32.K32.Q32.J32", "2NT 4C 4NT", "6NT"},
        {"KQ32.K32.Q32.J32", "2C 2D 2NT 4C 4S", "6NT"},
        // Four-card agreement: clubs with four, else notrump.
        {"A32.A32.A2.K5432", "2C 3C 4NT 5D", "5NT"},
        {"A32.K32.K2.Q5432", "2C 3C 4NT 5D", "6C"},
        {"A32.A432.A32.K32", "2C 3C 4NT 5D", "5NT"},
        {"A32.K432.K32.Q32", "2C 3C 4NT 5D", "6NT"},
        // Fixed agreements.
        {"5432.5432.432.32", "2C 2D 3C 4NT 5H", "6C"},
        {"A32.K32.K432.Q32", "1NT 2C 2D 3D 4NT 5S", "5NT"},
        {"K32.K32.K432.Q32", "1NT 2C 2D 3D 4NT 5S", "6D"},
        {"K32.K32.K432.Q32", "2C 4NT 5C", "5NT"},
        {"A32.K32.K432.Q32", "2C 4NT 5C", "6NT"},
        // The king asks and their answers.
        {"AK32.AK2.5432.32", "2C 2D 4NT 5C 5NT", "6H"},
        {"AK32.AK2.5432.32", "2C 2D 4NT 5S 5NT", "6H"},
        {"AKQ32.AKQJ2.K.Q2", "2C 2D 2H 4NT 5C 5NT 6D", "7H"},
        {"AKQ32.AKQJ2.A.A2", "2C 2D 2H 4NT 5C 5NT 6D", "6H"},
        {"32.32.5432.K5432", "2C 3C 4C 4NT 5H 5NT 6S", "7C"},
        {"32.32.5432.Q5432", "2C 3C 4C 4NT 5H 5NT 6S", "7C"},
        {"32.32.5432.Q5432", "1NT 4C 4S 5C 5H", "6NT"},
        {"32.32.5432.Q5432", "1NT 4C 4NT 5C 5H", "6NT"},
        {"K2.K2.K432.Q5432", "1NT 4C 4NT 5C 5H", "7NT"},
        {"K2.K2.K432.K5432", "1NT 2C 2D 3C 4NT 5C 5NT 6C", "7C"},
        {"K2.K2.K432.A5432", "1NT 2C 2D 3C 4NT 5C 5NT 6C", "P"},
    };
    for (const SlamCase& c : cases) {
        const Switched s(c.hand, OurAuction(c.ours));
        // A hand that reached a handler or the default could still mark the expected call, so the
        // kind of step is checked as well.
        EXPECT_TRUE(IsSlamStep(s.trace.m_action)) << c.ours;
        EXPECT_EQ(s.Marked(CORRECT), c.correct) << c.hand << " after " << c.ours;
    }
}

struct EdgeCase {
    const char* hand;
    const char* ours;
    const char* correct;
    // The empty default is a demand, not a gap: a case that names no plausible or unlikely call
    // fails if the rule marks one.
    const char* plausible = "";
    const char* unlikely = "";
    // Points below the line that our side already has; the opponents' part score stays at its
    // default.
    int partScore = 0;
    bool vulnerable = false;
    bool theyVulnerable = false;
};

// The hands the rule lists single out: (hand, our calls, part score, vulnerability) -> marks.
TEST(BridgeSAYCHigherLines, RulesMarkTheHandsTheirListsName) {
    // A part score lowers the bid that makes the 100 points of a game. KJ32.QJ5432.K2.2 after 1NT
    // 2C 2D bids 4H from nothing (120), 3H with 10 (90 + 10) and 2H with 40 (60 + 40).
    // Vulnerability can swap two marks: with K32.Q32.Q432.J32 over 1NT, 2NT is CORRECT and the
    // pass PLAUSIBLE when vulnerable, and the other way round when not.
    const EdgeCase cases[] = {
        // Over 1NT.
        {"K32.Q32.Q432.J32", "1NT", "2NT", "P", "", 0, true},
        {"K32.Q32.Q432.J32", "1NT", "P", "2NT", ""},
        {"2.A32.KQ543.QJ32", "1NT", "P"},
        {"32.A32.KQ54.QJ32", "1NT", "3NT"},
        {"32.A32.KQ54.QJ32", "1NT", "2NT", "", "", 30},
        {"KJ32.Q5432.K2.32", "1NT", "2C", "2D"},
        {"Q32.Q5432.K32.32", "1NT", "P", "2D"},
        {"32.K65432.J32.32", "1NT", "2D"},
        {"AKQ432.AK2.K2.32", "1NT", "4C"},
        {"32.32.Q65432.Q32", "1NT", "2S", "", "P"},
        // Stayman.
        {"KJ32.Q432.K2.A32", "1NT 2C", "2H", "", "2S"},
        {"KJ432.Q432.K2.A2", "1NT 2C", "2S"},
        {"KQ2.Q32.AQ432.K2", "1NT 2C 2D 3D", "4NT"},
        {"KQ2.Q32.AQ43.K32", "1NT 2C 2D 3D", "5D"},
        {"KQ2.Q32.K2.AQ432", "1NT 2C 2D 3C", "5C"},
        {"KJ32.QJ5432.K2.2", "1NT 2C 2D", "4H"},
        {"KJ32.QJ5432.K2.2", "1NT 2C 2D", "3H", "", "", 10},
        {"KJ32.QJ5432.K2.2", "1NT 2C 2D", "2H", "", "", 40},
        // Transfers and the rest after 1NT.
        {"AQ2.KQ32.KJ2.Q32", "1NT 2D", "3H", "", "2H"},
        {"AQ2.KQ32.KJ2.Q32", "1NT 2D", "2H", "", "", 40},
        {"AQ2.KQ32.KJ2.J32", "1NT 2D", "2H"},
        {"K32.QJ432.K32.32", "1NT 2D 3H", "4H"},
        {"K32.QJ432.Q32.32", "1NT 2D 3H", "4H"},
        {"K32.QJ43.Q32.432", "1NT 2D 3H", "P"},
        {"2.KQ432.AQJ32.32", "1NT 2D 2H", "3H"},
        {"K32.QJ432.K32.32", "1NT 2D 2H", "2NT"},
        {"Q32.J5432.K32.32", "1NT 2D 2H", "P"},
        {"2.32.Q5432.Q5432", "1NT 2S 3C", "P", "3D"},
        {"AQ2.KQ32.KJ2.J32", "1NT 2NT", "P", "", "3NT"},
        {"AQ2.KQ32.KJ2.J32", "1NT 4NT", "6NT", "P"},
        {"KQ32.KQ32.A32.32", "1NT 2H 2S 3H", "4S"},
        {"KQ32.KQ32.A32.32", "1NT 2H 2S 3H", "P", "", "", 10},
        // Strong 2C.
        {"32.AQJ432.32.432", "2C", "2D"},
        {"32.K5432.K32.Q32", "2C", "2H"},
        {"32.Q5432.K32.K32", "2C", "2NT"},
        {"AK2.KQ2.K432.Q32", "2C", "4NT"},
        {"AKQ2.AK2.AQ2.Q32", "2C 2D", "2NT"},
        {"AKQ2.AK2.AQ2.K32", "2C 2D", "3NT"},
        {"AKQ2.AK2.AQ2.K32", "2C 2D", "2NT", "", "", 30},
        {"5432.432.5432.32", "2C 2D 2H", "3H"},
        {"K432.Q432.K32.32", "2C 2D 2H", "4H"},
        {"K432.A432.K32.Q2", "2C 2D 2H", "4NT"},
        {"Q432.32.5432.432", "2C 2D 2NT", "P"},
        {"K432.32.J432.432", "2C 2D 2NT", "3C"},
        {"AK2.AK.AKQ432.32", "2C 2D 3D 4D", "4NT"},
        {"5432.5432.32.432", "2C 2D 3D 3NT 4D", "5D"},
        {"5432.5432.2.5432", "2C 2D 3D 3NT 4D", "P"},
        // After a positive response.
        {"AK2.A32.AKQ2.K32", "2C 2H", "3H"},
        {"AK2.AQ432.AK2.K2", "2C 2H", "4NT"},
        {"AK2.A32.AKQ2.KJ2", "2C 2H", "3H"},
        {"AKQ.AK2.KQ2.J432", "2C 3C", "3NT"},
        {"AKQ2.AK2.K.QJ432", "2C 3C", "4C"},
        {"AKQ2.AK2.KQ2.J32", "2C 3C", "P", "", "", 40},
        {"32.KQ432.K432.Q2", "2C 2H 3C", "P", "", "", 40},
        {"32.KQ432.Q2.K432", "2C 2H 3D", "3NT", "", "", 40},
        {"32.Q32.KJ432.Q32", "2C 2NT 3C", "3NT"},
        {"32.32.Q2.KQJ5432", "2C 3C 3NT", "5C"},
        {"32.32.Q2.KQJ5432", "2C 3C 3NT", "4C", "", "", 20},
        {"K32.KQ432.Q32.J2", "2C 2H 3H", "4NT"},
        {"32.KQ432.Q32.Q32", "2C 2H 3H", "4H"},
        // Weak twos.
        {"AKQ2.K32.AQ2.K32", "2H", "P", "", "", 40},
        {"AKQ2.K32.AQ2.K32", "2D", "2NT", "", "", 40},
        {"AKQ2.K32.AQ2.K32", "2D", "P", "", "", 60},
        {"Q32.K32.K432.J32", "2S", "P", "3S", "", 0, true, false},
        {"KQ2.Q32.Q432.32", "2S", "3S", "P", "", 0, true, false},
        {"432.K32.K432.Q32", "2S", "P", "3S", ""},
        {"432.K32.K432.Q32", "2S", "3S", "P", "", 0, false, true},
        {"432.K32.K432.Q32", "2S", "P", "", "3S", 0, true, true},
        {"Q32.K32.K432.J32", "2S", "P", "3S", "", 0, true, true},
        {"K32.32.AQ32.AQ32", "2H", "3NT"},
        {"K32.32.AQ32.AQ32", "2H", "2NT", "", "", 30},
        {"32.K32.Q65432.A2", "2D 2NT", "3H"},
        {"32.AK32.AK32.K32", "2S 2NT 3NT", "4S"},
        {"2.AK32.AK32.K432", "2S 2NT 3NT", "P"},
        {"K2.QJ432.2.A5432", "2H 2NT 3C", "4H"},
        {"Q2.QJ432.2.A5432", "2H 2NT 3C", "3NT"},
        {"KQJ432.32.432.32", "2S 3H", "P", "", "", 10},
        {"KQJ432.32.432.32", "2S 3C", "3S", "", "", 10},
        {"KQJ432.32.432.32", "2S 3C", "P", "", "", 40},
        // After 2NT, three-level and 3NT openings.
        {"AKJ432.K2.K32.32", "2NT", "4C"},
        {"AK5432.K2.K32.J2", "2NT", "6NT"},
        {"K32.K32.K32.K432", "2NT", "4NT"},
        {"32.Q5432.Q32.432", "2NT", "P"},
        {"32.AJ432.432.432", "2NT", "3D"},
        {"KQ32.AQ32.AK2.K2", "2NT 3C", "3H", "", "3S"},
        {"KQ32.AQ32.AK2.K2", "3NT 4C", "4H", "", "4S"},
        {"AKQ2.K2.AKJ2.Q32", "2NT 3C 3D 3H", "P", "", "", 10},
        {"K2.AKQ2.AKJ2.Q32", "2NT 3C 3D 3S", "3NT", "", "", 10},
        {"AK32.K32.Q432.32", "3C", "P"},
        {"A32.AKJ432.K32.2", "3C", "3H"},
        {"AKQ2.AKJ32..Q32", "3C", "5C"},
        {"AKJ432.32.AJ2.Q2", "3H", "P"},
        {"AKJ432.2.AJ32.Q2", "3H", "3S"},
        {"32.AKJ2.AJ32.Q32", "3S", "P", "", "", 10},
        {"432.AKJ2.AQ32.Q2", "3S", "4S", "", "", 10},
        {"K32.Q32.K432.432", "3NT", "6NT"},
        {"K32.K32.K432.K32", "3NT", "7NT"},
        {"K432.5432.432.32", "3NT", "4C"},
        {"Q432.5432.432.32", "3NT", "P"},
    };
    for (const EdgeCase& c : cases) {
        const Switched s(c.hand, OurAuction(c.ours), ScoreOf(c.partScore, c.vulnerable, c.theyVulnerable));
        // Pass rows and the default also mark a pass, so without this check a case expecting "P"
        // could succeed with its rule never run.
        ASSERT_EQ(s.trace.m_action, Action::Handler) << c.ours;
        EXPECT_EQ(s.Marked(CORRECT), c.correct) << c.hand << " after " << c.ours << " ps " << c.partScore;
        EXPECT_EQ(s.Marked(PLAUSIBLE), c.plausible) << c.hand << " after " << c.ours;
        EXPECT_EQ(s.Marked(UNLIKELY), c.unlikely) << c.hand << " after " << c.ours;
    }
}

// The strong 2C's answers hold whatever the part score: the call decision leaves them alone.
TEST(BridgeSAYCHigherLines, TwoClubAnswersKeepTheirCallWhateverThePartScore) {
    // MarkedCall takes the whole decision, where a part score may change the call afterwards;
    // Switched stops before that. The flag shows that the rule has allowed for the part score
    // itself: 30 and the 70 of 2NT make 100.
    const MarkedCall opener("AKQ2.AK2.AQ2.K32", OurAuction("2C 2D"), ScoreOf(30, false, false));
    EXPECT_TRUE(opener.s.m_bPartScoreHandled);
    EXPECT_EQ(opener.Marked(CORRECT), "2NT");
    // With 60 already scored 2NT would be enough for game, yet the answer must stay at 4NT.
    const MarkedCall responder("AK2.KQ2.K432.Q32", OurAuction("2C"), ScoreOf(60, false, false));
    EXPECT_TRUE(responder.s.m_bPartScoreHandled);
    EXPECT_EQ(responder.Marked(CORRECT), "4NT");
}

// Seeded deals whose first bid is 1NT or higher, the opponents made to pass: every call is
// legal and the only CORRECT one of its decision, and a seed repeats its auctions.
class BridgeSAYCHigherSelfPlay : public dravo_test::AppSandboxTest {
protected:
    std::vector<std::string> Auctions(unsigned seed, int wanted) {
        std::mt19937 rng(seed);
        BridgeAIPlayerSAYC player(BridgeAIPlayer::INTERMEDIATE), opponents(BridgeAIPlayer::INTERMEDIATE);
        std::vector<std::string> auctions;
        // The cap on deals ends the search if bidding changes make such openings rare; the caller
        // then sees a short list and not an endless loop.
        for (int deal = 0; deal < 4000 && static_cast<int>(auctions.size()) < wanted; deal++) {
            std::vector<int> deck(52);
            for (int i = 0; i < 52; i++) deck[i] = i;
            // The standard fixes the generator's numbers but not how shuffle uses them, so a seed
            // repeats its deals within one library, not between libraries.
            std::shuffle(deck.begin(), deck.end(), rng);
            BridgeAIHand hands[4];
            for (int seat = 0; seat < 4; seat++)
                for (int i = 0; i < 13; i++) {
                    const int card = deck[13 * seat + i];
                    // Cards are numbered as in RandomHand, but the rank and suit enums run
                    // downwards from the ace and from spades. Card 51 gives BRIDGEAI_ACE + 0 and
                    // BRIDGEAI_SPADES + 0; card 0 gives + 12 and + 3, the deuce of clubs.
                    hands[seat].AddCard(BridgeAICard(BridgeAIRank(BRIDGEAI_ACE + 12 - card % 13),
                                                     BridgeAISuit(BRIDGEAI_SPADES + 3 - card / 13)));
                }
            BridgeAIScore score;
            // Together with the next line this runs through none, North-South, East-West and both
            // vulnerable in four deals.
            score.SetVulnerable(S::North.GetSide(), deal % 2 == 1);
            score.SetVulnerable(S::East.GetSide(), deal % 4 >= 2);
            // The part score cycles through 0, 20, 40, 60 and 80, always short of the 100 that
            // would end a game.
            score.SetPartScore(S::North.GetSide(), (deal % 5) * 20);
            BridgeAIAuction auction;
            // The deal number goes in unreduced, so this relies on FromIndex to turn any number
            // into a seat.
            auction.Start(S::FromIndex(deal));
            std::string text;
            int openingSide = -1;
            bool skip = false;
            while (auction.IsAuctionInProgress() && !skip) {
                const BridgeAISeat seat = auction.GetCurrentCallSeat();
                // Partners sit two places apart, so their indexes have the same parity.
                const int side = seat.GetIndex() % 2;
                BridgeAICall call(BridgeAICall::Pass);
                // Until someone bids, all four seats decide for themselves, so either side may
                // open. After that the other side keeps the Pass set above.
                if (openingSide < 0 || side == openingSide) {
                    BridgeAIPlayerSAYCAuctionSituation s;
                    BridgeAIPlayerSAYC::BuildSituation(s, hands[seat.GetIndex()], auction, score, opponents);
                    // The marks are made on a situation of the test's own, because ChooseCall
                    // below returns just the call; the two must agree on the CORRECT one.
                    player.MarkCalls(s);
                    EXPECT_EQ(BridgeAIPlayerSAYC::AssertCorrectCallCount(s), 1) << text;
                    call = player.ChooseCall(hands[seat.GetIndex()], auction, score, opponents);
                    EXPECT_EQ(s.m_nCallPlausibilities[GetCodeFromCall(call)], CORRECT) << text;
                }
                EXPECT_TRUE(auction.IsCallLegal(call)) << text;
                const int code = GetCodeFromCall(call);
                if (openingSide < 0 && IsBidCode(code)) {
                    // A suit opening at the one level ends the deal. The flag is needed besides
                    // openingSide, which is set in this case too and would let the auction into
                    // the list.
                    if (code < BidCode(1, SUIT_NOTRUMP)) skip = true;
                    openingSide = side;
                }
                text += (text.empty() ? "" : " ") + MarkedCall::Name(code);
                auction.MakeCall(call);
            }
            // When all four pass, openingSide stays negative and the deal is dropped.
            if (!skip && openingSide >= 0) auctions.push_back(text);
        }
        return auctions;
    }
};

TEST_F(BridgeSAYCHigherSelfPlay, AuctionsOpenedAtOneNotrumpOrHigher) {
    const std::vector<std::string> first = Auctions(20261214, 150);
    EXPECT_EQ(first.size(), 150u);
    // The log is read before the second run, so a report here comes from the first set of
    // auctions.
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText().substr(0, 2000);
    // The second run builds new players and a new generator, so a difference means that a call
    // depends on something besides the hand, the auction and the score.
    EXPECT_EQ(Auctions(20261214, 150), first);
}

}  // namespace bridgeaisayc_higherlines_tests
