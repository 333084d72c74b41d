/*
 * Checks how the engine picks a card, from reading the position, through the heuristic scores, to
 * the trials it keeps between decisions and finally whole deals against random play. A PlayTable
 * supplies the deal, auction and cards played so far; Situation runs the engine's preparation
 * steps on it, while other tests call ChoosePlay on a view built for one seat. The trial cache is
 * shared state that outlives a single choice, and several tests look into it through
 * PeekTrialCache. The fixture therefore frees the caches around a test, and loops that compare
 * runs free them again in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Card/bridge/ai/bridgeaiplayerplaysituation.h"
#include "Card/bridge/ai/bridgeaitrialcache.h"
#include "Card/bridge/bidding/bridgeaiplayersayc.h"
#include "tests/Card/bridge/bridgeplaytable.h"
#include "tests/support/apptestfixture.h"

namespace bridgeaiplayengine_tests {

using namespace bridge_test;

using S = BridgeAISeat;

// A notrump deal: North declares 3NT, East leads, South is dummy, West the right-hand opponent.
// Dummy has no spades.
const char* kNorth = "AKQJ.AK2.AK2.432";
// North opens the auction and ends as declarer, so East, the next seat, leads and South lays down
// its hand. Hands are written spades, hearts, diamonds, clubs, and an empty part is a void, such
// as South's spades here.
const char* kEast = "T98765.QJT9.QJ.K";
const char* kSouth = ".876.98765.AT965";
const char* kWest = "432.543.T43.QJ87";
const char* k3NT = "1NT P 3NT P P P";

// A spade deal: North declares 4S; West is void in diamonds, dummy in hearts.
const char* kTrumpNorth = "AKQJ.AK2.AK2.432";
const char* kTrumpEast = "T98.QJT9.543.KQJ";
const char* kTrumpSouth = "762..QJT9876.AT9";
const char* kTrumpWest = "543.876543..8765";
const char* k4S = "4S P P P";

// The situation of the play's current seat, built as the engine builds it.
struct Situation {
    // The situation keeps pointers into the table and to the opponents member, so the table must
    // outlive this object. The steps build on one another: the position is filled in first, then
    // the suits shown, then the score, and the legal cards are marked last so that Scores can
    // choose from them.
    explicit Situation(PlayTable& table)
        : player(BridgeAIPlayer::BEGINNER), opponents(BridgeAIPlayer::BEGINNER) {
        s.m_pbpPlay = &table.play;
        s.m_pbaAuction = &table.auction;
        s.m_pbsScore = &table.score;
        s.m_pbpaiOpponentUnderstanding = &opponents;
        BuildPlaySituation(s);
        InferSuitsShown(s, player);
        SetScoreSituation(s);
        MarkLegalPlays(s);
    }
    // Heuristic scores of every legal card, by card text.
    std::map<std::string, double> Scores() {
        // Passing true asks for the list used inside a trial, which holds every legal card once.
        // With false a single legal card would be listed twice, as BridgePlayTestPlays shows.
        ChooseTestPlays(s, true);
        ApplyPlayHeuristics(s);
        std::map<std::string, double> out;
        for (int i = 0; i < s.m_nTestPlaySize; i++) out[Name(s.TestPlayCard(i))] = s.m_dTestPlayScores[i];
        return out;
    }
    // Ranks count down from 1 for the ace to 13 for the two, and suits count up from spades, so
    // rank 5 of the second suit gives "HT". The card must be set, because its numbers index the
    // two strings directly.
    static std::string Name(const BridgeAICard& card) {
        const char suits[] = "SHDC";
        const char ranks[] = "AKQJT98765432";
        return std::string(1, suits[card.m_nSuit - BRIDGEAI_SPADES]) + ranks[card.m_nRank - 1];
    }
    BridgeAIPlayerSAYC player, opponents;
    BridgeAIPlayerPlaySituation s;
};

// The caches are reachable without a player object and would carry over from one test to the next.
// They are freed once the sandbox is up and again before it is taken down, so a test may expect
// PeekTrialCache to be null until a choice runs trials.
class BridgePlayEngine : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        FreeTrialCaches();
    }
    void TearDown() override {
        FreeTrialCaches();
        AppSandboxTest::TearDown();
    }
};

TEST_F(BridgePlayEngine, SituationRolesTrickWinnerAndShownOut) {
    // Dummy to play: the declarer decides with dummy as its own hand.
    PlayTable nt(kNorth, kEast, kSouth, kWest, k3NT, "HQ");
    Situation dummy(nt);
    // South is to play, yet the decision is seen from dummy's side: its cards are the own cards
    // and the declarer's are the partner's. Positions in the trick count from 0, so South is at 1
    // and the heart queen led is winning card 0.
    EXPECT_EQ(dummy.s.m_nOwnHand, DUMMY);
    EXPECT_EQ(dummy.s.m_bcbOwnCards, AIHandOf(kSouth).GetUnplayedCards());
    EXPECT_EQ(dummy.s.m_bcbDummyOrDeclarerCards, AIHandOf(kNorth).GetUnplayedCards());
    EXPECT_EQ(dummy.s.m_nPlaySeat, 1);
    EXPECT_EQ(dummy.s.m_nWinningCard, 0);
    // Suits are numbered here from the low end, with diamonds 1, hearts 2 and spades 3, the
    // reverse of the direction used by the card's own suit number.
    EXPECT_EQ(dummy.s.m_bShownOut[DUMMY][3], 1) << "dummy holds no spade";
    EXPECT_EQ(dummy.s.m_bShownOut[DECLARER_LHO][3], 0);
    EXPECT_EQ(dummy.s.m_nContractTricks, 9);

    // Third hand after a ruff: the two of trumps on a heart lead is worth -13 and wins.
    PlayTable trumps(kTrumpNorth, kTrumpEast, kTrumpSouth, kTrumpWest, k4S, "H9 S2");
    Situation third(trumps);
    EXPECT_EQ(third.s.m_nOwnHand, DECLARER_RHO);
    EXPECT_EQ(third.s.m_nPlaySeat, 2);
    EXPECT_EQ(third.s.m_nWinningCard, 1);
    EXPECT_EQ(third.s.m_nTrumpSuit, 3);
    EXPECT_EQ(third.s.m_bShownOut[DUMMY][2], 1) << "dummy ruffed a heart";

    // A discard never wins; the hand that discarded on this trick is shown out, the one still to
    // play is not judged.
    trumps.Play("H3 H2 D6 C5");
    Situation discard(trumps);
    EXPECT_EQ(discard.s.m_nOwnHand, DECLARER);
    // Dummy's ruff won the first trick, so dummy led the diamond six and West, void, threw a club.
    // The winning card stays at position 0, and West at position 1 is marked as out of diamonds.
    EXPECT_EQ(discard.s.m_nWinningCard, 0);
    EXPECT_EQ(discard.s.m_bShownOut[DECLARER_RHO][1], 1);
    EXPECT_EQ(discard.s.m_bShownOut[DECLARER_LHO][1], 0);
    // Missing, played, own and partner's cards must split the deck without overlap. Six cards have
    // been played, declarer holds 12 and dummy 11, which leaves 23 missing in the two defenders'
    // hands.
    EXPECT_EQ(discard.s.m_bcbMissingCards.GetCount() + discard.s.m_bcbPlayedCards.GetCount() +
                  discard.s.m_bcbOwnCards.GetCount() + discard.s.m_bcbDummyOrDeclarerCards.GetCount(),
              52);
}

TEST(BridgePlayTestPlays, OnlyCardTwiceAndThirteenWhenLeading) {
    BridgeAIPlayerPlaySituation s;
    s.m_nOwnHand = DECLARER;
    s.m_nTotalCount = 5;
    s.m_bFollowingSuit = 1;
    // The marks run parallel to the hand, and the test plays are positions in it rather than
    // cards. Only position 2 is legal here, so it is the one that appears, twice outside a trial
    // and once inside.
    const int marks[5] = {ILLEGAL, ILLEGAL, CORRECT, ILLEGAL, ILLEGAL};
    std::copy(std::begin(marks), std::end(marks), s.m_nPlayOptions);
    ChooseTestPlays(s, false);
    EXPECT_EQ(s.m_nLegalCount, 1);
    ASSERT_EQ(s.m_nTestPlaySize, 2);
    EXPECT_EQ(s.m_nTestPlays[0], 2);
    EXPECT_EQ(s.m_nTestPlays[1], 2);

    ChooseTestPlays(s, true);
    EXPECT_EQ(s.m_nTestPlaySize, 1) << "inside a trial every legal card once";

    s.m_bFollowingSuit = 0;
    s.m_nTotalCount = 13;
    for (int& mark : s.m_nPlayOptions) mark = CORRECT;
    ChooseTestPlays(s, false);
    EXPECT_EQ(s.m_nTestPlaySize, 13);
    for (int i = 0; i < 13; i++) EXPECT_EQ(s.m_nTestPlays[i], i);
}

TEST(BridgePlayMarks, GapsAndTiesToTheLaterTestPlay) {
    struct Case {
        double gap;
        int mark;
    };
    // The score gap to the best test play decides the mark: 0.05 behind is still plausible, 0.2
    // unlikely and 0.3 incorrect. In the last case both score 1.0, and the later test play is the
    // one marked correct, while the earlier one drops to plausible.
    const Case cases[] = {{0.05, PLAUSIBLE}, {0.2, UNLIKELY}, {0.3, INCORRECT}, {0.0, CORRECT}};
    for (const Case& c : cases) {
        BridgeAIPlayerPlaySituation s;
        s.m_nTotalCount = 2;
        s.m_nTestPlaySize = 2;
        s.m_nTestPlays[0] = 0;
        s.m_nTestPlays[1] = 1;
        s.m_nPlayOptions[0] = s.m_nPlayOptions[1] = CORRECT;
        s.m_dTestPlayScores[0] = 1.0 - c.gap;
        s.m_dTestPlayScores[1] = 1.0;
        BridgeAIPlayer::MarkPlayOptions(s, true);
        EXPECT_EQ(s.m_nPlayOptions[1], CORRECT) << c.gap;
        EXPECT_EQ(s.m_nPlayOptions[0], c.gap == 0.0 ? PLAUSIBLE : c.mark) << c.gap;
    }
}

// A position for the heuristics: the deal in hand notation, the auction, the cards played, the
// card that must score best (any of several when they tie), and one card's full score worked
// out by hand from the rules.
struct HeuristicCase {
    // Shown only when a check fails, to tell which position it was.
    const char* what;
    const char* hands[4];  // North, East, South, West
    const char* calls;
    // Card texts in the order played from the opening lead. The seat that is next after them is
    // the one whose cards are scored, so adding or dropping one card moves the case to another
    // role.
    const char* played;
    const char* best;  // alternatives separated by spaces
    const char* card;
    double score;
};

// Notrump: North declares 3NT, East leads, South is dummy (no spades).
#define NT_DEAL {kNorth, kEast, kSouth, kWest}, k3NT
// Spades: North declares 4S, East leads, South is dummy (no hearts), West has no diamonds.
#define TRUMP_DEAL {kTrumpNorth, kTrumpEast, kTrumpSouth, kTrumpWest}, k4S
// The same with the diamond ace and king in East's hand instead of North's.
#define TRUMP_DEAL_B {"AKQJ.AK2.542.432", "T98.QJT9.AK3.KQJ", kTrumpSouth, kTrumpWest}, k4S

// Notrump again: North runs eight hearts; East, void in them, holds the top diamonds.
#define DISCARD_DEAL {"AK.AKQJT987.2.AK", "7532..AKJ98.9643", "QJT.654.QT76.QJT", "9864.32.543.8752"}, k3NT
// Six tricks: East discards down to the spade seven, the club nine and A K J 9 8 of diamonds.
#define SIX "S2 ST S4 SA  HA S3 H4 H2  HK S5 H5 H3  HQ C3 H6 S6  HJ C4 SJ S8  HT C6 SQ S9 "

// Four tricks of the spade deal put every role at every position of the trick.
#define T1 "D3 DQ S3 D2 "
// The literals join into one string, and the trailing space keeps the next card apart. Play passes
// from West, who ruffed the first trick, to dummy's club ace in the second and to declarer's
// diamond ace in the third. T1, T2 and T3 therefore put West, dummy and declarer on lead.
#define T2 T1 "C5 C2 CJ CA "
#define T3 T2 "D7 H3 DA D4 "

// Sums are left written out so that a term can be followed. After SIX and the heart nine, the club
// nine scores 0.03 + 0.2 + 0.005 + 0.25 + 0.05 = 0.535 and the diamond eight 0.56 - 0.5 = 0.06;
// without the deduction the diamond would go first. Where several cards may tie, as with dummy's
// trumps after T2, the best field lists them all and the score is checked for one.
const HeuristicCase kHeuristicCases[] = {
    // Notrump.
    {"declarer leads from AKQJ, dummy void: the ace", NT_DEAL, "HQ H6 H3 HA", "SA", "SA", 0.2552},
    {"defender holding the rest of a suit cashes it (5.0)", NT_DEAL,
     "HQ H6 H3 HA  SA S5 D5 S2  SK S6 D6 S3  SQ S7 D7 S4  SJ S8 D8 H4  D2 DQ D9 DT", "ST", "ST", 5.586},
    {"right-hand opponent: 0.21 for a suit dummy lacks", NT_DEAL, "HQ H6 H3 HA  C3 CK CA C7  C5 CQ C2 H9",
     "H4", "S4", 0.592},
    {"defender fourth: the lowest card under partner's winner", NT_DEAL, "HQ H6 H3 HA  H2 HJ H7", "H4", "H4",
     0.91},

    // Notrump discards of a defender.
    {"defender fourth discards the lowest card of its longest suit without a top card", DISCARD_DEAL,
     "S2 ST S4 SA  HA S3 H4 H2  HK S5 H5 H3  HQ C3 H6", "C2", "C2", 12.0 / 200 + 0.2 + 0.02 + 0.25 + 0.1},
    {"defender second discards the small club", DISCARD_DEAL, SIX "H9", "C9", "C9",
     6.0 / 200 + 0.2 + 0.005 + 0.25 + 0.05},
    {"and keeps the diamonds whose top cards it holds", DISCARD_DEAL, SIX "H9", "C9", "D8",
     7.0 / 200 + 0.2 + 0.025 + 0.25 + 0.05 - 0.5},
    {"on the next heart the spade seven goes", DISCARD_DEAL, SIX "H9 C9 CT C2  H8", "S7", "S7",
     2.0 / 200 + 0.2 + 0.005 + 0.25},

    // Trumps, the declaring side.
    {"dummy second: lowest card when declarer holds the top", TRUMP_DEAL, "D3", "D6", "D6", 9.0 / 150 + 0.4},
    {"declarer fourth after a ruff: the lowest card", TRUMP_DEAL, "D3 DQ S3", "D2", "D2", 0.31},
    {"declarer second below the card led", TRUMP_DEAL, T1 "C5", "C2", "C2", 12.0 / 260 + 0.4},
    {"dummy fourth: the ace wins", TRUMP_DEAL, T1 "C5 C2 CJ", "CA", "CA", 0.46},
    {"dummy leads trumps while trumps are out", TRUMP_DEAL, T2 "", "S7 S6 S2", "S2", 0.602},
    {"declarer third unblocks over partner's winner", TRUMP_DEAL, T2 "D7 H3", "DA", "DA", 12.0 / 65 + 0.75},
    {"declarer leads: the ace of trumps", TRUMP_DEAL, T3 "", "SA", "SA", 0.654},
    {"dummy third under partner's winning ace of trumps", TRUMP_DEAL, T3 "SA S8", "S2", "S2",
     10.0 / 65 + 0.75},

    // Trumps, the declarer's left-hand opponent.
    {"left-hand opponent leads dummy's suit", TRUMP_DEAL, "", "D3", "D3", 1.078},
    {"left-hand opponent third under partner's card", TRUMP_DEAL, T1 "C5 C2", "CJ", "CJ", 4.0 / 260 + 0.45},
    {"left-hand opponent fourth below the declarer's ace", TRUMP_DEAL, T2 "D7 H3 DA", "D4", "D4",
     8.0 / 130 + 0.3},
    {"left-hand opponent second under the ace of trumps", TRUMP_DEAL, T3 "SA", "S8", "S8", 6.0 / 260 + 0.25},
    {"left-hand opponent second in a suit dummy ruffs: no try to win", TRUMP_DEAL, T3 "HA", "H9", "H9",
     5.0 / 130 + 0.4},

    // Trumps, the declarer's right-hand opponent.
    {"right-hand opponent ruffs dummy's winner", TRUMP_DEAL, "D3 DQ", "S3", "S3", 0.92},
    {"right-hand opponent ruffs partner's winner far lower", TRUMP_DEAL_B, "DA D6", "C5", "S3", 0.37},
    {"right-hand opponent leads a suit both opponents hold", TRUMP_DEAL, T1 "", "C5", "C5", 0.935},
    {"right-hand opponent second ruffs", TRUMP_DEAL, T2 "D7", "S4", "S4", 0.855},
    {"right-hand opponent fourth under the ace of trumps", TRUMP_DEAL, T3 "SA S8 S2", "S4", "S4", 0.69},
};

TEST_F(BridgePlayEngine, HeuristicPositions) {
    for (const HeuristicCase& c : kHeuristicCases) {
        PlayTable table(c.hands[0], c.hands[1], c.hands[2], c.hands[3], c.calls, c.played);
        // The Situation is a temporary, which is fine because Scores returns its map by value and
        // the table lives on to the end of the loop body.
        std::map<std::string, double> scores = Situation(table).Scores();
        std::string best;
        // The map is ordered by card text and only a strictly higher score replaces the best one.
        // On a tie the first text wins, for example S2 before S6 and S7, and that is why any
        // listed alternative is accepted.
        for (const auto& [card, score] : scores)
            if (best.empty() || score > scores[best]) best = card;
        const std::vector<std::string> allowed = Tokens(c.best);
        EXPECT_TRUE(std::find(allowed.begin(), allowed.end(), best) != allowed.end())
            << c.what << ": " << best;
        EXPECT_EQ(scores.count(c.card), 1u) << c.what;
        // EXPECT_EQ lets the test go on after a failure, and reading the map for a card that is
        // not there would add it with score 0. The guard leaves just the one clear failure about
        // the missing card.
        if (scores.count(c.card) == 1) {
            EXPECT_NEAR(scores[c.card], c.score, 1e-5) << c.what << ": " << c.card;
        }
    }
    // Failed assertions inside the engine are looked for in the log, so a position can score
    // correctly and still fail here. The message shows just the first 2000 characters of the log.
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText().substr(0, 2000);
}

TEST_F(BridgePlayEngine, PlayChoiceAndPlausibility) {
    BridgeAIPlayerSAYC player(BridgeAIPlayer::BEGINNER), opponents(BridgeAIPlayer::BEGINNER);
    PlayTable table(kNorth, kEast, kSouth, kWest, k3NT, "HQ");
    // Two different reasons lead to the same mark: the spade ace is not in dummy's hand at all,
    // while the club ace is there but may not be played on a heart lead. The six of hearts follows
    // suit and so must get one of the legal marks.
    EXPECT_EQ(player.GetPlayPlausibility(AICard("SA"), table.play, table.auction, table.score, opponents),
              ILLEGAL)
        << "dummy holds no spade";
    EXPECT_EQ(player.GetPlayPlausibility(AICard("CA"), table.play, table.auction, table.score, opponents),
              ILLEGAL)
        << "a heart must be played";
    const int followMark =
        player.GetPlayPlausibility(AICard("H6"), table.play, table.auction, table.score, opponents);
    EXPECT_GE(followMark, INCORRECT);

    // Dummy with a single legal card: played at once, no trial cache taken.
    PlayTable single(kNorth, kEast, kSouth, kWest, k3NT, "HQ H6 H3 HA  HK HJ H7 H4  H2 HT");
    // Two full heart tricks and the start of a third have taken dummy's six and seven, so the
    // eight is its only heart and East's ten does not matter. The null check after this also
    // covers the plausibility queries above, which must not leave a cache behind either.
    EXPECT_EQ(player.ChoosePlay(single.play, single.auction, single.score, opponents), AICard("H8"));
    EXPECT_EQ(PeekTrialCache(0), nullptr);
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText().substr(0, 2000);
}

// Random legal cards up to the given card count.
void PlayRandomly(BridgeAIPlay& play, std::mt19937& rng, int untilPlayed) {
    // The target is a total for the whole table, so cards played before the call count towards it.
    // Asking for 48 after six cards adds 42 and leaves one card in every hand.
    int played = 0;
    for (int i = 0; i < 4; i++) played += play.GetHandPointer(S::FromIndex(i))->CountPlayedCards();
    for (; played < untilPlayed && !play.IsPlayFinished(); played++) {
        const BridgeAIHand& hand = *play.GetHandPointer(play.GetCurrentPlaySeat());
        std::vector<BridgeAICard> legal;
        for (int i = 1; i <= hand.CountUnplayedCards(); i++) {
            if (play.IsCardPlayLegal(hand.GetUnplayedCard(i))) legal.push_back(hand.GetUnplayedCard(i));
        }
        // The seat to play holds at least one card while the play is unfinished, and one of them
        // is legal, so the list is not empty here. The choice depends on the generator's state
        // alone, so equal seeds and equal positions give the same card.
        play.PlayCard(legal[rng() % legal.size()]);
    }
}

// With trials too, at every strength, East discards twice and keeps its diamonds.
TEST_F(BridgePlayEngine, ADefenderKeepsTheTopCardsOfItsSuit) {
    for (const BridgeAIStrength strength :
         {BridgeAIPlayer::BEGINNER, BridgeAIPlayer::INTERMEDIATE, BridgeAIPlayer::ADVANCED}) {
        BridgeAIPlayerSAYC player(strength), opponents(strength);
        PlayTable table("AK.AKQJT987.2.AK", "7532..AKJ98.9643", "QJT.654.QT76.QJT", "9864.32.543.8752", k3NT,
                        SIX "H9");
        // The strings hold what the others play after East's discard: dummy's and West's clubs and
        // then North's next heart lead. The second round ends with East's own discard, so nothing
        // follows it. East begins with one spade, one club and five diamonds, just enough for two
        // discards outside diamonds.
        for (const char* next : {"CT C2 H8", ""}) {
            BridgeAIPlay view = BuildSeatViewPlay(table.play, table.auction, S::East);
            const BridgeAICard card = player.ChoosePlay(view, table.auction, table.score, opponents);
            // This has to come before the check below, whose message calls Name, and Name needs a
            // card that is set.
            ASSERT_TRUE(card.IsSet());
            EXPECT_NE(card.GetSuit(), AICard("D2").GetSuit()) << Situation::Name(card);
            table.play.PlayCard(card);
            for (const std::string& played : Tokens(next)) table.play.PlayCard(AICard(played));
        }
        // Freed before the next strength, so that its decisions start from trials of their own.
        FreeTrialCaches();
    }
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText().substr(0, 2000);
}

TEST_F(BridgePlayEngine, LastCardLeavesTheCacheAlone) {
    BridgeAIPlayerSAYC player(BridgeAIPlayer::BEGINNER), opponents(BridgeAIPlayer::BEGINNER);
    // North must follow to the club five and holds the 4, 3 and 2. With three legal cards the
    // first choice has to run trials, and that fills the cache whose bytes are saved below.
    PlayTable table(kTrumpNorth, kTrumpEast, kTrumpSouth, kTrumpWest, k4S, "D3 DQ S3 D2 C5");
    BridgeAIPlay view = BuildSeatViewPlay(table.play, table.auction, S::North);
    const BridgeAICard card = player.ChoosePlay(view, table.auction, table.score, opponents);
    ASSERT_TRUE(card.IsSet());
    const std::vector<char> before(
        reinterpret_cast<const char*>(PeekTrialCache(0)),
        reinterpret_cast<const char*>(PeekTrialCache(0)) + sizeof(BridgeAITrialCache));
    std::mt19937 rng(5);
    table.play.PlayCard(card);
    // Twelve complete tricks leave every seat with one card, whatever the random cards were, so
    // the next choice is forced for whoever won the twelfth.
    PlayRandomly(table.play, rng, 48);
    const BridgeAIHand& hand = *table.play.GetHandPointer(table.play.GetCurrentPlaySeat());
    ASSERT_EQ(hand.CountUnplayedCards(), 1);
    EXPECT_EQ(player.ChoosePlay(table.play, table.auction, table.score, opponents), hand.GetUnplayedCard(1));
    // Comparing raw bytes catches a write to any field of the cache, not just to those a test
    // would think of naming.
    EXPECT_EQ(std::memcmp(before.data(), PeekTrialCache(0), before.size()), 0);
}

TEST_F(BridgePlayEngine, TrialCountsAndShownOutSuits) {
    struct Case {
        BridgeAIStrength strength;
        int count;
        int toUse;
    };
    // Each row gives the number of trials laid out and the smaller number picked for use: a
    // beginner prepares 75 and uses 5, an advanced player 450 and 20. Changing the engine's limits
    // means changing these rows too.
    const Case cases[] = {{BridgeAIPlayer::BEGINNER, 75, 5},
                          {BridgeAIPlayer::INTERMEDIATE, 150, 10},
                          {BridgeAIPlayer::ADVANCED, 450, 20}};
    for (const Case& c : cases) {
        FreeTrialCaches();
        BridgeAIPlayerSAYC player(c.strength), opponents(c.strength);
        PlayTable table(kTrumpNorth, kTrumpEast, kTrumpSouth, kTrumpWest, k4S, "D3 DQ S3 D2 C5");
        BridgeAIPlay view = BuildSeatViewPlay(table.play, table.auction, S::North);
        const BridgeAICard card = player.ChoosePlay(view, table.auction, table.score, opponents);
        EXPECT_EQ(card.m_nSuit, BRIDGEAI_CLUBS) << "clubs must be followed";
        const BridgeAITrialCache* cache = PeekTrialCache(0);
        ASSERT_NE(cache, nullptr);
        EXPECT_TRUE(cache->m_bValid);
        EXPECT_EQ(cache->m_nTrialCount, c.count);
        EXPECT_EQ(cache->m_nTrialsToUse, c.toUse);
        EXPECT_FALSE(IsTrialCacheInUse());
        // Hidden hand 0 is East and hand 1 is West, as seen by the declaring side. West ruffed the
        // diamond lead, so a trial that gives it an unplayed diamond contradicts the play. Trials
        // marked ILLEGAL are skipped because they need not fit. The two hands count played cards
        // as well and so hold 26 at any stage.
        for (int i = 0; i < c.count; i++) {
            if (cache->m_nTrialPlausibilities[i] == ILLEGAL) continue;
            EXPECT_EQ(cache->m_bthHiddenHands[1][i].CountUnplayedCardsInSuit(BridgeAICard::DiamondsSuit), 0)
                << "West showed out of diamonds; trial " << i;
            EXPECT_EQ(cache->m_bthHiddenHands[0][i].CountCards() + cache->m_bthHiddenHands[1][i].CountCards(),
                      26);
        }
    }
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText().substr(0, 2000);
}

TEST(BridgePlayTrials, Weights) {
    for (int best : {INCORRECT, UNLIKELY, PLAUSIBLE, CORRECT}) {
        // Indexed by the mark itself, so the order must match the values from INCORRECT up to
        // CORRECT. The scale depends on the best mark present: a plausible trial counts 0.75 next
        // to a correct one, but 0.9 when plausible is the best there is.
        const double expected[] = {0.6, 0.75, 0.9, 1.0};
        EXPECT_NEAR(GetTrialWeight(best) * GetTrialWeightScale(best), expected[best], 1e-12);
    }
    EXPECT_NEAR(GetTrialWeight(PLAUSIBLE) * GetTrialWeightScale(CORRECT), 0.75, 1e-12);
    EXPECT_NEAR(GetTrialWeight(INCORRECT) * GetTrialWeightScale(INCORRECT), 0.6, 1e-12);
}

// The same seat-visible position from two deals that split the hidden cards otherwise.
TEST_F(BridgePlayEngine, HiddenSplitChangesNothing) {
    // East's HQ and West's H8 change places; neither is played.
    const char* eastB = "T98.8JT9.543.KQJ";
    const char* westB = "543.Q76543..8765";
    std::vector<char> bytes[2];
    BridgeAICard chosen[2][2];
    for (int d = 0; d < 2; d++) {
        // Both runs need the same start, so the caches are emptied and the application's random
        // generator gets the same seed. Otherwise the trials would differ for reasons that have
        // nothing to do with the hidden cards.
        FreeTrialCaches();
        m_app.GetRandom()->SetSeed(777);
        BridgeAIPlayerSAYC player(BridgeAIPlayer::BEGINNER), opponents(BridgeAIPlayer::BEGINNER);
        PlayTable table(kTrumpNorth, d == 0 ? kTrumpEast : eastB, kTrumpSouth, d == 0 ? kTrumpWest : westB,
                        k4S, "D3 DQ S3 D2 C5");
        BridgeAIPlay view = BuildSeatViewPlay(table.play, table.auction, S::North);
        chosen[d][0] = player.ChoosePlay(view, table.auction, table.score, opponents);
        table.play.PlayCard(chosen[d][0]);
        table.Play("CJ");
        // The second decision is dummy's, after East's jack, which East holds in both deals. It
        // works on trials from the first decision, so a hidden card that slipped into those would
        // show up in the later choice or in the saved bytes.
        view = BuildSeatViewPlay(table.play, table.auction, S::South);
        chosen[d][1] = player.ChoosePlay(view, table.auction, table.score, opponents);
        const char* raw = reinterpret_cast<const char*>(PeekTrialCache(0));
        bytes[d].assign(raw, raw + sizeof(BridgeAITrialCache));
    }
    EXPECT_EQ(chosen[0][0], chosen[1][0]);
    EXPECT_EQ(chosen[0][1], chosen[1][1]);
    // Equal bytes are stricter than equal choices: two runs could pick the same card from
    // different trials. EXPECT_TRUE also keeps a failure from printing both caches.
    EXPECT_TRUE(bytes[0] == bytes[1]);
}

// From a viewpoint's second decision, a kept trial plays the hidden seats' cards from its own
// hands instead of taking the hidden seats' cards.
TEST_F(BridgePlayEngine, KeptTrialsKeepTheirOwnLayout) {
    BridgeAIPlayerSAYC player(BridgeAIPlayer::BEGINNER), opponents(BridgeAIPlayer::BEGINNER);
    PlayTable table(kTrumpNorth, kTrumpEast, kTrumpSouth, kTrumpWest, k4S, "D3 DQ S3 D2 C5");
    BridgeAIPlay view = BuildSeatViewPlay(table.play, table.auction, S::North);
    table.play.PlayCard(player.ChoosePlay(view, table.auction, table.score, opponents));
    // Copied out now because the second decision works on the same cache and may replace trials in
    // it. GetCards covers played and unplayed cards, so a layout stays comparable after cards have
    // been played from it.
    std::vector<BridgeAICardBunch> firstLayouts;
    for (int i = 0; i < PeekTrialCache(0)->m_nTrialCount; i++) {
        firstLayouts.push_back(PeekTrialCache(0)->m_bthHiddenHands[0][i].GetCards());
    }
    table.Play("CJ");
    view = BuildSeatViewPlay(table.play, table.auction, S::South);
    player.ChoosePlay(view, table.auction, table.score, opponents);
    const BridgeAITrialCache& cache = *PeekTrialCache(0);
    const BridgeAIHand& east = *view.GetHandPointer(S::East);
    int ownLayouts = 0;
    for (int i = 0; i < cache.m_nTrialCount; i++) {
        if (cache.m_nTrialPlausibilities[i] == ILLEGAL) continue;
        const BridgeAITrialHand& trialEast = cache.m_bthHiddenHands[0][i];
        // Whatever cards a trial deals to East and West, the ones it counts as played must be
        // those really played, or the trial would stand at a different point of the deal.
        EXPECT_EQ(trialEast.GetPlayedCards(), east.GetPlayedCards()) << i;
        EXPECT_EQ(cache.m_bthHiddenHands[1][i].GetPlayedCards(),
                  view.GetHandPointer(S::West)->GetPlayedCards())
            << i;
        // Not every trial has to survive the second decision, so matches are counted and just one
        // is required.
        ownLayouts += trialEast.GetCards() == firstLayouts[i] ? 1 : 0;
    }
    EXPECT_GT(ownLayouts, 0) << "kept trials keep the first decision's layout";
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText().substr(0, 2000);
}

// A kept play-out that still agrees with the cards played since is not played out again: every
// test play gets the same play and tricks from it.
TEST_F(BridgePlayEngine, KeptPlayOutServesEveryTestPlay) {
    BridgeAIPlayerSAYC player(BridgeAIPlayer::INTERMEDIATE), opponents(BridgeAIPlayer::INTERMEDIATE);
    PlayTable table(kTrumpNorth, kTrumpEast, kTrumpSouth, kTrumpWest, k4S, "D3 DQ S3 D2 C5");
    BridgeAIPlay view = BuildSeatViewPlay(table.play, table.auction, S::North);
    table.play.PlayCard(player.ChoosePlay(view, table.auction, table.score, opponents));
    table.Play("CJ");
    view = BuildSeatViewPlay(table.play, table.auction, S::South);
    player.ChoosePlay(view, table.auction, table.score, opponents);
    const BridgeAITrialCache& cache = *PeekTrialCache(0);
    int reused = 0;
    // Only trials listed as in use are looked at, and the list holds positions in the larger set
    // of prepared trials. The first index of the completed plays is the test play and the second
    // is the trial.
    for (int u = 0; u < cache.m_nTrialsToUse; u++) {
        const int trial = cache.m_nTrialsInUse[u];
        // A fresh play-out of another card differs byte for byte; a kept one is copied alike.
        if (std::memcmp(&cache.m_bpCompletedTrialPlay[0][trial], &cache.m_bpCompletedTrialPlay[1][trial],
                        sizeof(BridgeAIPlay)) != 0) {
            continue;
        }
        reused++;
        // Dummy must follow suit with the ace, ten or nine of clubs, which makes three test plays.
        // The byte comparison above looked at the first two, and the trick counts here extend the
        // check to the third.
        for (int t = 1; t < 3; t++) {
            EXPECT_EQ(cache.m_nCompletedTrialTricksWon[t][trial], cache.m_nCompletedTrialTricksWon[0][trial]);
        }
    }
    EXPECT_GT(reused, 0);
}

// Engine declarer (declarer and dummy) against random defenders, and random declarer play.
TEST_F(BridgePlayEngine, EngineDeclarerBeatsRandomPlay) {
    BridgeAIPlayerSAYC player(BridgeAIPlayer::BEGINNER), opponents(BridgeAIPlayer::BEGINNER);
    int tricks[2] = {};
    for (int deal = 0; deal < 8; deal++) {
        std::mt19937 dealer(900 + deal);
        std::vector<BridgeAICard> deck;
        for (int suit = BRIDGEAI_SPADES; suit <= BRIDGEAI_CLUBS; suit++)
            for (int rank = BRIDGEAI_ACE; rank <= BRIDGEAI_TWO; rank++)
                deck.push_back(BridgeAICard(BridgeAIRank(rank), BridgeAISuit(suit)));
        // The order std::shuffle gives for a seed may differ between standard libraries, so no
        // exact trick count is expected. Both runs of a deal use this one shuffled deck, which is
        // what makes their totals comparable.
        std::shuffle(deck.begin(), deck.end(), dealer);
        for (int engine = 0; engine < 2; engine++) {
            FreeTrialCaches();
            BridgeAIAuction auction = AuctionOf(S::North, k3NT);
            BridgeAIPlay play;
            for (int seat = 0; seat < 4; seat++) {
                BridgeAIHand hand;
                for (int i = 0; i < 13; i++) hand.AddCard(deck[seat * 13 + i]);
                play.SetHand(S::FromIndex(seat), hand);
            }
            play.Initialize(S::East, BridgeAIBid::NotrumpDenomination);
            // The same seed in both runs gives the same random opening lead. After that the
            // streams part, because in the run without the engine the declaring side draws from
            // the generator too.
            std::mt19937 rng(40 + deal);
            PlayRandomly(play, rng, 1);
            while (!play.IsPlayFinished()) {
                const BridgeAISeat seat = play.GetCurrentPlaySeat();
                if (engine && (seat == S::North || seat == S::South)) {
                    // The engine sees the play through a view for the seat to move and plays for
                    // both North and South. The chosen card goes to the real play, and the view is
                    // built anew for the next decision.
                    BridgeAIPlay view = BuildSeatViewPlay(play, auction, seat);
                    play.PlayCard(player.ChoosePlay(view, auction, BridgeAIScore(), opponents));
                } else {
                    int played = 0;
                    for (int i = 0; i < 4; i++)
                        played += play.GetHandPointer(S::FromIndex(i))->CountPlayedCards();
                    PlayRandomly(play, rng, played + 1);
                }
            }
            tricks[engine] += play.CountTricksWon(S::North) + play.CountTricksWon(S::South);
        }
    }
    // The engine has to win more than 8 extra tricks over the 8 deals, so more than one a deal on
    // average. A single deal may go the other way without failing the test.
    EXPECT_GT(tricks[1], tricks[0] + 8) << tricks[1] << " against " << tricks[0];
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText().substr(0, 2000);
}

}  // namespace bridgeaiplayengine_tests

#undef NT_DEAL
#undef TRUMP_DEAL
#undef TRUMP_DEAL_B
#undef T1
#undef T2
#undef T3
