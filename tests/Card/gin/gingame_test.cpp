// The Gin turn flow against a stand-in room: the computer's paced steps, the refused knock, the
// end of a hand (tied, scored, the match's last), statistics, rewards and the debugging deal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Card/gin/ginai.h"
#include "Card/gin/gingame.h"
#include "Card/gin/ginstate.h"
#include "kivlib/platform/platform.h"
#include "tests/Card/gin/gintesttable.h"
#include "tests/support/apptestfixture.h"

namespace gingame_tests {

using namespace gin_test;

// Every animation finishes inside its own start call: the hook calls the game's Finish method at
// once, so the position has already changed when control returns to the flow. The recorders then
// let a test see which step one Advance took.
class TestHooks : public GinHooks {
public:
    // The block is zeroed by its member initialiser first, then filled with the default options,
    // so the state reads a valid set of options and empty statistics.
    TestHooks() { GinGameData().Write(block, sizeof block); }

    uint8_t* GetGameData() override { return block; }
    bool IsPlayerHuman(int seat) override { return seat == 0; }
    bool IsPlayerAI(int seat) override { return seat == 1; }
    // Kind 2 answers 20 and the other kinds 2, so a 20 among the cues shows which pace the flow
    // asked for.
    int GetPaceSetting(int kind) override { return kind == 2 ? 20 : 2; }
    bool AreRewardsEnabled() override { return true; }
    // Seat and id share one number: reward 77 for seat 0 is stored as 77, for seat 1 it would be
    // 1077. A bare id in an expectation therefore also proves the seat.
    void AwardReward(int seat, int id) override { rewards.push_back(seat * 1000 + id); }
    void SaveCurrentPlayer() override { saves++; }

    void CueRoomScript(int ticks) override { cues.push_back(ticks); }
    // The cue of 0 is pushed after FinishDeal, so a cue that FinishDeal makes itself would stand
    // before it in the list. The draw and discard hooks keep the same order.
    void StartDealAnimation() override {
        deals++;
        game->FinishDeal();
        cues.push_back(0);
    }
    void StartDrawAnimation(int seat, bool fromDiscards) override {
        // The tens hold the seat and the units the source: 10 is seat 1 from the stock, 1 is seat
        // 0 from the discards.
        draws.push_back(seat * 10 + (fromDiscards ? 1 : 0));
        game->FinishDraw(seat, fromDiscards);
        cues.push_back(0);
    }
    void StartDiscardAnimation(int seat, CardCode card, bool knock) override {
        // The card fills the low bits, the knock is bit 16 and the seat starts at bit 17, so one
        // integer tells the whole discard.
        discards.push_back(seat << 17 | (knock ? 1 << 16 : 0) | card);
        game->FinishDiscard(seat, card, knock);
        cues.push_back(0);
    }
    void ShowStandings(bool matchOver) override { standings.push_back(matchOver); }
    // Returning true makes the flow hold the standings back until the next Advance, which the test
    // of the human's match win relies on.
    bool PlayWinAnimation(int winner) override {
        winAnimations.push_back(winner);
        return true;
    }
    bool SayLine(const LineRequest& request, kivScript*, int delay) override {
        lines.push_back(request.m_nSituation);
        return true;
    }
    int ShowMessageBox(const char* text, const char*, unsigned) override {
        boxes.push_back(text);
        return plat::IDOK;
    }

    uint8_t block[GIN_GAME_DATA_SIZE] = {};
    // Not owned. SetUp fills it in, and it must be set before anything deals, draws or discards,
    // because those hooks call through it without a check.
    GinGame* game = nullptr;
    std::vector<int> cues, draws, discards, lines, rewards, winAnimations;
    std::vector<bool> standings;
    std::vector<std::string> boxes;
    int deals = 0, saves = 0;
};

// Members are built in the order they are declared, and each takes the addresses of earlier ones:
// the hooks come first, then the state, the AI and the game. Reordering them would hand out
// references to objects not yet built.
class GinGameTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        m_hooks.game = &m_game;
        m_state.Init();
    }
    GinStateBlock& Block() { return m_state.Block(); }
    // A dealt hand after the up-card turns; the stock full unless `stockLeft` says otherwise.
    void Position(const char* south, const char* north, const char* up, int turn, int current,
                  int stockLeft = -1) {
        StartHand(m_state, 0, south, north, "", up, turn);
        // Of 52 cards, 21 are the two hands of ten and the up card. With two to be left in the
        // stock, 52 - 21 - 2 = 29 must go elsewhere, or 28 if North already holds an eleventh.
        FillStock(m_state, stockLeft < 0 ? 0 : 52 - 21 - stockLeft - (CountCards(north) > 10 ? 1 : 0));
        // Set after StartHand, so the seat the test asks for stands whatever StartHand chose.
        Block().m_nCurrentPlayer = current;
    }
    static int CountCards(const char* text) { return static_cast<int>(CardsOf(text).size()); }

    TestHooks m_hooks;
    GinState m_state{&m_hooks};
    GinAI m_ai{m_state};
    GinGame m_game{&m_state, &m_ai, &m_hooks};
};

TEST_F(GinGameTest, AMatchStartsWithTheDealAndTheFirstUpCard) {
    // The non-dealer acts first, so dealer 0 is what makes seat 1 the current player below. The
    // stock is 52 - 20 - 1 = 31.
    Block().m_nDealer = 0;
    m_game.StartMatch();
    EXPECT_EQ(m_hooks.deals, 1);
    EXPECT_EQ(m_state.CountHand(0), 10);
    EXPECT_EQ(m_state.CountHand(1), 10);
    EXPECT_EQ(m_state.CountStock(), 31);
    EXPECT_EQ(m_state.CountDiscards(), 1);
    EXPECT_EQ(Block().m_nUpCard, m_state.GetTopDiscard());
    EXPECT_EQ(m_state.GetKnockLimit(), 10);
    EXPECT_EQ(m_state.GetCurrentPlayer(), 1);
    EXPECT_EQ(m_state.GetTurnNumber(), 1);
}

TEST_F(GinGameTest, AComputerTurnTakesTwoStepsEachAfterThePace) {
    // North has no use for the king on the pile and draws from the stock.
    Position("AC 2C 3C 4D 5D 6D 7S 8S 9S JH", "5C 6S 7H 9C JD QS KH 8D 10S 4H", "KC", 3, 1);
    // The first step only picks the active player and cues the pace of 20 ticks; the draw itself
    // waits for the next Advance. Turn 3 is used because turns 1 and 2 belong to the up card.
    m_game.Advance();
    EXPECT_EQ(m_hooks.cues, std::vector<int>({20}));
    EXPECT_TRUE(m_hooks.draws.empty());
    EXPECT_EQ(Block().m_nActivePlayer, 1);
    m_game.Advance();
    EXPECT_EQ(m_hooks.draws, std::vector<int>({10}));
    EXPECT_EQ(m_state.CountHand(1), 11);
    m_game.Advance();
    // The middle 0 comes from the draw hook. The second 20 is the pause before the discard, so the
    // computer waits once before each of its two moves.
    EXPECT_EQ(m_hooks.cues, std::vector<int>({20, 0, 20}));
    EXPECT_TRUE(m_hooks.discards.empty());
    m_game.Advance();
    ASSERT_EQ(m_hooks.discards.size(), 1u);
    EXPECT_EQ(m_state.CountHand(1), 10);
    EXPECT_EQ(m_state.GetCurrentPlayer(), 0);
    // South's turn: nothing until the human clicks.
    m_hooks.cues.clear();
    m_game.Advance();
    EXPECT_TRUE(m_hooks.cues.empty());
    EXPECT_EQ(m_hooks.draws.size(), 1u);
}

// Turn 2 is the last chance at the up card, so a pass moves on to turn 3, where the ordinary draws
// begin. A pending remark takes a whole Advance for itself before the flow does anything else.
TEST_F(GinGameTest, TheHumanIsAskedForTheUpCardAndForTheDiscard) {
    Position("AC 2C 3C 4D 5D 6D 7S 8S 9S JH", "5C 6S 7H 9C JD QS KH 8D 10S 4H", "KC", 2, 0);
    m_game.Advance();
    EXPECT_EQ(Block().m_bAwaitingUpCardChoice, 1);
    m_game.Pass(0);
    EXPECT_EQ(Block().m_nCommentEvent, GIN_EVENT_PASSED);
    EXPECT_EQ(m_state.GetTurnNumber(), 3);
    m_game.Advance();  // the pass remark
    EXPECT_EQ(m_hooks.lines, std::vector<int>({1084}));
    // Puts South on turn by hand, so the draw from the pile is legal no matter who the pass left
    // to act.
    Block().m_nCurrentPlayer = 0;
    m_game.DrawFromDiscards(0);
    EXPECT_EQ(Block().m_nCommentEvent, GIN_EVENT_TOOKDISCARD);
    m_game.Advance();  // the remark on the taken discard
    EXPECT_EQ(m_hooks.lines.back(), 4058);
    m_game.Advance();
    EXPECT_EQ(Block().m_bAwaitingDiscard, 1);
}

// The clubs and the hearts are two runs of four, leaving 10D, AS and 2S. Throwing 2S keeps 10 + 1
// = 11, one over the limit; throwing 10D keeps 1 + 2 = 3, which may knock.
TEST_F(GinGameTest, AKnockAtElevenAgainstTenShowsBothNumbersAndDiscardsNothing) {
    Position("AC 2C 3C 4C 5H 6H 7H 8H 10D AS 2S", "5C 6S 7D 9C JD QS KH 8D 10S 4H", "KC", 5, 0);
    Block().m_bKnockArmed = 1;
    m_game.Discard(0, CardOf("2S"), true);
    ASSERT_EQ(m_hooks.boxes.size(), 1u);
    const std::string& text = m_hooks.boxes[0];
    const size_t eleven = text.find("11");
    ASSERT_NE(eleven, std::string::npos) << text;
    // The search starts behind the two digits of the 11, so the limit must be named after the
    // deadwood.
    EXPECT_NE(text.find("10", eleven + 2), std::string::npos) << text;
    EXPECT_TRUE(m_hooks.discards.empty());
    EXPECT_EQ(m_state.CountHand(0), 11);
    // The refusal disarms the knock but takes neither the card nor the turn. The next call still
    // knocks, since Discard goes by its own argument and not by this flag.
    EXPECT_EQ(Block().m_bKnockArmed, 0);
    EXPECT_EQ(m_state.GetCurrentPlayer(), 0);
    // A knock within the limit goes through.
    m_game.Discard(0, CardOf("10D"), true);
    EXPECT_EQ(m_hooks.discards.size(), 1u);
    EXPECT_EQ(m_state.GetKnocker(), 0);
}

TEST_F(GinGameTest, ATiedHandGoesStraightToTheStandingsAndTheDealerStays) {
    Position("AC 2C 3C 4D 5D 6D 7S 8S 9S JH", "5C 6S 7H 9C JD QS KH 8D 10S 4H", "KC", 30, 0, 2);
    ASSERT_EQ(m_state.CountStock(), 2);
    ASSERT_TRUE(m_state.IsHandOver());
    // Read before the flow runs, as the second Advance moves the number on. The first one shows
    // the standings without a remark, a save or a counted hand.
    const int hand = Block().m_nHandNumber;
    m_game.Advance();
    EXPECT_EQ(m_hooks.standings, std::vector<bool>({false}));
    EXPECT_TRUE(m_hooks.lines.empty());
    EXPECT_EQ(m_hooks.saves, 0);
    EXPECT_EQ(m_state.GetGinHandsPlayed(), 0);
    m_game.Advance();
    EXPECT_EQ(Block().m_nHandNumber, hand + 1);
    EXPECT_EQ(m_state.GetDealer(), 0);
    EXPECT_EQ(m_state.GetCurrentPlayer(), 1);
    // The new hand is only prepared here: its deal is a separate, later step of the flow.
    EXPECT_TRUE(m_state.NeedsDeal());
}

TEST_F(GinGameTest, AScoredHandIsCountedRemarkedShownAndTheWinnerDeals) {
    // North knocks with 5 against South's 10.
    Position("2S 3S 4S 7C 7D 7H 10S JS QS KD", "AD 2D 3D 4C 5C 6C 9H 10H JH 5S", "KC", 9, 0);
    // Setting the knocker ends the hand without a discard. South's only loose card is KD, North's
    // only one is 5S, and KD fits none of North's melds, so North scores 10 - 5 = 5.
    Block().m_nKnocker = 1;
    m_game.Advance();
    EXPECT_EQ(m_hooks.cues.back(), 0);
    EXPECT_EQ(m_state.Player(1).m_nHandScore, 5);
    EXPECT_EQ(m_state.GetGinHandsPlayed(), 1);
    // The statistics belong to the human: the hand counts as played, but South scored nothing, so
    // the best score stays 0.
    EXPECT_EQ(m_state.GetGinBestHandScore(), 0);
    EXPECT_EQ(m_hooks.saves, 1);
    EXPECT_EQ(Block().m_nCommentEvent, GIN_EVENT_WONHAND);
    EXPECT_EQ(Block().m_nCommentPlayer, 1);
    m_game.Advance();
    EXPECT_EQ(m_hooks.lines, std::vector<int>({1088}));
    m_game.Advance();
    EXPECT_EQ(m_hooks.standings, std::vector<bool>({false}));
    m_game.Advance();
    EXPECT_EQ(m_state.GetDealer(), 1);
    EXPECT_EQ(m_state.GetCurrentPlayer(), 0);
    EXPECT_EQ(Block().m_nHandNumber, 2);
    EXPECT_EQ(m_state.Player(1).m_nHandsTotal, 5);
}

TEST_F(GinGameTest, AMatchWonByTheComputerEndsWithoutCelebrationAndShowsTheStandingsAtOnce) {
    Position("2S 3S 4S 7C 7D 7H 10S JS QS KD", "AD 2D 3D 4C 5C 6C 9H 10H JH 5S", "KC", 9, 0);
    Block().m_nKnocker = 1;
    // The 5 points of this hand lift 98 to 103, past the 100 that win a game, and the game's score
    // carries the 300 over the match's 500.
    m_state.Player(1).m_nHandsTotal = 98;
    m_state.Player(1).m_nHandsWon = 3;
    m_state.Player(1).m_nMatchTotal = 300;
    m_game.Advance();  // scored: the game and the match end
    EXPECT_TRUE(m_state.IsMatchOver());
    EXPECT_EQ(m_state.GetGinGamesPlayed(), 1);
    EXPECT_EQ(Block().m_nCommentEvent, GIN_EVENT_WONMATCH);
    m_game.Advance();
    EXPECT_EQ(m_hooks.lines, std::vector<int>({1091}));
    m_game.Advance();
    // The computer's win goes straight to the final standings within this same Advance, with no
    // stop for an animation. One more Advance opens match 2 with its totals cleared.
    EXPECT_TRUE(m_hooks.winAnimations.empty());
    EXPECT_EQ(m_hooks.standings, std::vector<bool>({true}));
    EXPECT_EQ(m_state.GetGinMatchesPlayed(), 1);
    EXPECT_EQ(m_state.GetGinMatchesWon(), 0);
    EXPECT_TRUE(m_hooks.rewards.empty());
    m_game.Advance();
    EXPECT_EQ(Block().m_nMatchNumber, 2);
    EXPECT_EQ(m_state.Player(1).m_nMatchTotal, 0);
}

TEST_F(GinGameTest, AMatchWonByTheHumanIsCelebratedAndRewarded) {
    // South goes gin with three melds on its first discard.
    Position("AD 2D 3D 4C 5C 6C 9H 10H JH QH", "2S 3S 4S 7C 7D 7H 10S JS QS KD", "KC", 4, 0);
    // A history of a single card is what makes this gin one on the first discard.
    SetCards(m_state.Player(0).m_aDiscardHistory, GIN_PILE_SIZE, "8S");
    Block().m_nKnocker = 0;
    // Gin scores North's 10 for KD plus 25, so 80 becomes 115. With 100 for the game and 25 for
    // each of three hands won that makes 290, which the shutout adds a second time.
    m_state.Player(0).m_nHandsTotal = 80;
    m_state.Player(0).m_nHandsWon = 2;
    m_state.Player(0).m_nMatchTotal = 400;
    m_game.Advance();
    // The hand: won, gin with three melds, gin on the first discard; the game: a shutout.
    EXPECT_EQ(m_hooks.rewards, std::vector<int>({77, 82, 83, 75}));
    EXPECT_EQ(m_state.Player(0).m_nShutoutBonus, 290);
    m_game.Advance();
    EXPECT_EQ(m_hooks.lines, std::vector<int>({1167}));
    m_game.Advance();
    EXPECT_EQ(m_hooks.winAnimations, std::vector<int>({0}));
    // The rewards of the match join the list only at this step, behind the four already given for
    // the hand and the game.
    EXPECT_EQ(m_hooks.rewards, std::vector<int>({77, 82, 83, 75, 72, 73}));
    EXPECT_TRUE(m_hooks.standings.empty());
    EXPECT_EQ(m_state.GetGinMatchesWon(), 1);
    m_game.Advance();
    EXPECT_EQ(m_hooks.standings, std::vector<bool>({true}));
}

TEST_F(GinGameTest, StatisticsKeepTrueRunningMeansOfHandsAndGames) {
    Position("2S 3S 4S 7C 7D 7H 10S JS QS KD", "AD 2D 3D 4C 5C 6C 9H 10H JH 5S", "KC", 9, 0);
    // The mean is 31 / 3, cut to 10. The hand worth 0 still counts, or the mean would be 15.
    for (int score : {10, 0, 21}) {
        m_state.Player(0).m_nHandScore = score;
        m_game.RecordStatistics(GIN_STATS_HAND);
    }
    EXPECT_EQ(m_state.GetGinHandsPlayed(), 3);
    EXPECT_EQ(m_state.GetGinBestHandScore(), 21);
    EXPECT_EQ(m_state.GetGinAverageHandScore(), 10);
    EXPECT_EQ(m_state.GetGinGamesPlayed(), 0);
    // Seat 1 now has enough points to have won the game, so each further hand record also counts a
    // game. What enters the game figures is the human's total: 90 and 300 give a mean of 195.
    m_state.Player(1).m_nHandsTotal = 120;
    m_state.Player(0).m_nGameTotal = 90;
    m_game.RecordStatistics(GIN_STATS_HAND);
    m_state.Player(0).m_nGameTotal = 300;
    m_game.RecordStatistics(GIN_STATS_HAND);
    EXPECT_EQ(m_state.GetGinGamesPlayed(), 2);
    EXPECT_EQ(m_state.GetGinBestGameScore(), 300);
    EXPECT_EQ(m_state.GetGinAverageGameScore(), 195);
    EXPECT_EQ(m_state.GetGinMatchesPlayed(), 0);
    EXPECT_EQ(m_hooks.saves, 5);
}

// The deal as texts: South's ten, North's ten and the 32 of the stock, the last the up card.
std::string DealText(int from, int count) {
    // Cards run through the suits in this order: number 0 is AC, 20 is 8D and 51 is KS. The range
    // must end at 52 or before, since suits has no letter beyond.
    static const char* const suits = "CDHS";
    std::string text;
    for (int i = from; i < from + count; i++) {
        const int rank = i % 13 + 1;
        const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
        text += std::string(ranks[rank - 1]) + suits[i / 13] + " ";
    }
    return text;
}

TEST_F(GinGameTest, ADebugDealIsUsedOnlyWhenItNamesAllFiftyTwoCardsOnce) {
    const std::string south = DealText(0, 10);
    const std::string north = DealText(10, 10);
    const std::string pile = DealText(20, 32);
    WriteSettings("GinDealer=1\nGinSouthHand=" + south + "\nGinNorthHand=" + north + "\nGinDrawPile=" + pile +
                  "\n");
    // Differs from the dealer in the settings on purpose, so the 1 found afterwards can only have
    // come from there.
    Block().m_nDealer = 0;
    m_game.StartMatch();
    EXPECT_EQ(m_state.GetDealer(), 1);
    EXPECT_EQ(m_state.GetCurrentPlayer(), 0);
    for (int seat = 0; seat < 2; seat++) {
        std::vector<CardCode> held(m_state.Player(seat).m_aHand, m_state.Player(seat).m_aHand + 10);
        std::vector<CardCode> named = CardsOf((seat == 0 ? south : north).c_str());
        // Both lists are sorted because the order within a hand is not what the settings promise,
        // only its cards.
        std::sort(held.begin(), held.end());
        std::sort(named.begin(), named.end());
        EXPECT_EQ(held, named) << seat;
    }
    EXPECT_EQ(Block().m_nUpCard, CardOf("KS"));
    EXPECT_EQ(m_state.GetTopOfStock(), CardOf("QS"));
    EXPECT_GE(CountInLog("SUMMARY dealer = 1"), 1);
    EXPECT_GE(CountInLog("GROUPED HAND FOR PLAYER"), 2);

    // A card named twice: the shuffled deal stays.
    WriteSettings("GinSouthHand=" + south + "\nGinNorthHand=" + north + "\nGinDrawPile=AC " +
                  DealText(21, 31) + "\n");
    // AC is already in South's hand and takes the place of 8D, so there are still 52 names but
    // only 51 different cards. The state is set up afresh before the next match.
    m_state.Init();
    m_game.StartMatch();
    EXPECT_EQ(CountInLog("do not name 52 different cards"), 1);
    EXPECT_TRUE(GinStateBlock::IsUsable(Block()));
    // A short pile: the same.
    WriteSettings("GinDrawPile=" + DealText(20, 31) + "\n");
    // This pile runs from 8D to QS, 31 cards, one short of the number a full deal needs.
    m_state.Init();
    m_game.StartMatch();
    EXPECT_EQ(CountInLog("do not name 52 different cards"), 1);
    EXPECT_TRUE(GinStateBlock::IsUsable(Block()));
}

}  // namespace gingame_tests
