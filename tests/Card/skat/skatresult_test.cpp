// Skat's result texts and their bounds, the forced Ramsch tie, the characters' reactions, the
// reward triggers and the debugging deal.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Card/skat/skatgame.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/random.h"
#include "tests/Card/skat/skattesttable.h"
#include "tests/support/apptestfixture.h"

namespace skatresult_tests {

using namespace skat_test;

// South holds all four jacks; the tricks' points are 5 2 2 16 21 25 17 15 13 4.
const char* const kGrandDeal[3] = {"JC JS JH JD AC 10C KC AS 10S KS", "QC 9C 8C QS 9S AH 10H KH QH 9H",
                                   "7C 7S 8S AD 10D KD QD 9D 8D 7D"};
// Trick t is card t of each seat; the points are 6 5 11 10 8 14 14 18 23 11.
const char* const kSuitDeal[3] = {"JC JS AH 10H KH AC 10C AS 10S AD", "JH QH 9H 8H KC QC 9C KS QS 7S",
                                  "JD 7H 8C 7C 9S 8S KD QD 10D 9D"};

// Ends a hand without playing it: each seat's card t goes straight into trick t and out of its
// hand. SetUpPlay must have dealt the same `deal` before. No rule is checked and the winners are
// simply assigned, so a test picks the result by `declarerTricks` alone; in Ramsch `declarer` is
// just the seat given the first tricks.
void FinishTricks(SkatState& s, const char* const deal[3], int declarer, int declarerTricks) {
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++) {
        CardCode cards[SKAT_HAND_SIZE];
        CardsOf(deal[seat], cards, SKAT_HAND_SIZE);
        SkatPlayerRecord& p = s.Live().m_players[seat];
        for (int t = 0; t < SKAT_NUM_TRICKS; t++) {
            p.m_playedCard[t] = cards[t];
            RemoveCard(p.m_hand, SKAT_HAND_SLOTS, cards[t]);
        }
    }
    // The first tricks go to the declarer and the rest to the next seat, so the third seat takes
    // none. With declarer 0 and 7 tricks, seat 0 wins tricks 0 to 6, seat 1 wins 7 to 9.
    for (int t = 0; t < SKAT_NUM_TRICKS; t++)
        s.Live().m_trickWinner[t] = t < declarerTricks ? declarer : (declarer + 1) % SKAT_NUM_PLAYERS;
    // One past the last trick, as after a hand played to its end.
    s.SetTrickNumber(SKAT_NUM_TRICKS + 1);
}

// The texts the result lines are made of, as the string tables give them.
struct TextShell : kivShell {
    // An unknown key gives an empty text, not null. The pointer belongs to the map entry, so it
    // may go stale once a test changes that text.
    const char* GetString(const char* key) override {
        auto it = texts.find(key);
        return it == texts.end() ? "" : it->second.c_str();
    }
    // A member rather than a shared table: a test can change or lengthen its texts without
    // touching those of the next test.
    std::map<std::string, std::string> texts = {
        {"SID_SKAT_GRAND_CAP", "Grand"},
        {"SID_GENERIC_HEARTS_CAP", "Hearts"},
        {"SID_SKAT_CONTRACT_INITIALS", "NCSHDGR"},
        {"SID_SKAT_SPACEHAND", " Hand"},
        {"SID_SKAT_LONGFORMBID_FORMAT", "%d, %s"},
        {"SID_SKAT_SCHNEIDER", "Schneider"},
        {"SID_SKAT_GAMEWORTH_FORMAT", "Worth %d"},
        {"SID_SKAT_WITH", "with"},
        {"SID_SKAT_GAMEPOINT_FORMAT", ", game %d"},
        {"SID_SKAT_HANDPOINT_FORMAT", ", hand %d"},
        {"SID_SKAT_SCHNEIDERMADEANNOUNCED_FORMAT", ", Schneider %d, announced %d"},
        {"SID_SKAT_TIMES_FORMAT", ") x %s %d"},
        {"SID_SKAT_NORMALPTSTAKEN_FORMAT", "%s took %d and %d: %d."},
        {"SID_SKAT_NORMALPTSNEEDED_FORMAT", "%d needed."},
        {"SID_SKAT_WONLOSTGAME_FORMAT", "%s %s"},
        {"SID_SKAT_WON", "won"},
        {"SID_SKAT_LOST", "lost"},
        {"SID_SKAT_BIDINFO_FORMAT", "%s: %s   "},
        {"SID_SKAT_PLAYERRESULTS_FORMAT", " (%s %s)"},
        {"SID_SKAT_MADELOSTBID_FORMAT", "%s bid %d; %s %s it."},
        {"SID_SKAT_MADE", "made"},
        {"SID_SKAT_WINLOSEPTS_FORMAT", "%s %s %d"},
        {"SID_SKAT_SCORED", "scored"},
        {"SID_SKAT_TOTAL", " = %d."},
        {"SID_SKAT_KONTRABONUS", " x2 Kontra"},
    };
};

class SkatResultTextTest : public dravo_test::AppSandboxTest {
protected:
    // The state keeps a pointer to the host, so the host is declared before it and outlives it.
    TextShell shell;
    SkatOptionsHost host;
    SkatState state{&host};
};

// Seven tricks bring 5+2+2+16+21+25+17 = 88 points and the skat of 8H 7H adds 0. The defenders
// keep 32, just enough to avoid Schneider, so no extra step is counted.
TEST_F(SkatResultTextTest, TheScoreLinesOfAWonGrand) {
    SetUpPlay(state, 2, 0, SKATCT_GRAND, kGrandDeal, "8H 7H");
    state.Live().m_nBid = 48;
    FinishTricks(state, kGrandDeal, 0, 7);
    state.SetAllowKontra(true);
    // Kontra doubles the score but not the worth: with four jacks the game counts 5, 5 x 24 = 120
    // is the worth shown, and 240 is what is scored.
    state.ApplyMultiplier(2);
    SkatResultLines lines;
    int values[3];
    state.ScoreHand(false, &lines, values, "Mira");
    EXPECT_STREQ(lines[0], "Mira: 48, Grand (Mira won)");
    EXPECT_STREQ(lines[1], "Mira took 88 and 0: 88.\n61 needed.");
    EXPECT_STREQ(lines[2], "Mira won");
    EXPECT_STREQ(lines[3], "Worth 120 (with 4, game 5) x Grand 24");
    EXPECT_STREQ(lines[4], "Mira bid 48; Mira made it.");
    EXPECT_STREQ(lines[5], "Mira scored 120 x2 Kontra = 240.");
    EXPECT_STREQ(lines[6], "");
    EXPECT_EQ(values[0], 240);
}

// The short form picks one letter of the initials by contract, the long form uses the contract's
// full name.
TEST_F(SkatResultTextTest, TheShortContractTextTakesItsLetterOnlyWhenTheInitialsHaveOne) {
    SetUpPlay(state, 2, 0, SKATCT_HEARTS, kSuitDeal, "8D 7D");
    state.Live().m_nBid = 20;
    state.SetHandGame(true);
    char text[SKAT_TEXT_SIZE];
    state.GetContractText(text, false);
    EXPECT_STREQ(text, "20 H Hand");
    // Two letters end before the place of H, the fourth in the full string, so a question mark
    // must stand in instead of a read past the end.
    shell.texts["SID_SKAT_CONTRACT_INITIALS"] = "NC";
    state.GetContractText(text, false);
    EXPECT_STREQ(text, "20 ? Hand");
    state.SetAnnouncements(SKATA_SCHNEIDER);
    state.GetContractText(text, true);
    EXPECT_STREQ(text, "20, Hearts Hand Schneider");
}

// Both sources of length are stretched at once: a name of 400 characters and 300 more on each
// text. The format marks stay at the front, so the numbers and names are still filled in.
TEST_F(SkatResultTextTest, EveryLineStaysWithinItsBufferWhateverTheTexts) {
    const std::string name(400, 'n');
    for (auto& [key, text] : shell.texts) text += std::string(300, 'x');
    SetUpPlay(state, 2, 0, SKATCT_GRAND, kGrandDeal, "8H 7H");
    state.Live().m_nBid = 18;
    // Three tricks bring only 5+2+2 = 9 points, so the lines are those of a lost game.
    FinishTricks(state, kGrandDeal, 0, 3);
    SkatResultLines lines;
    // Filled with a non-zero byte so that a line left without its end mark is found: memchr would
    // then meet no zero within the buffer.
    std::memset(lines, 'z', sizeof lines);
    state.ScoreHand(false, &lines, nullptr, name.c_str());
    int filled = 0;
    for (const char* line : lines) {
        const void* end = std::memchr(line, 0, SKAT_TEXT_SIZE);
        ASSERT_NE(end, nullptr);
        filled += line[0] ? 1 : 0;
    }
    // Guards against passing by leaving the lines empty.
    EXPECT_GE(filled, 5);
    // The first line must be cut exactly at the buffer's end, with the last byte kept for the
    // zero, not dropped or cut sooner.
    EXPECT_EQ(std::strlen(lines[0]), static_cast<size_t>(SKAT_TEXT_SIZE - 1));
}

TEST(SkatRamschTieTest, TheForcedTieGivesEverySeatFortyPoints) {
    SkatOptionsHost host;
    SkatState state{&host};
    state.SetRamschVersion(SKATR_RAMSCH);
    state.SetShootTheMoon(false);
    SetUpPlay(state, 2, 0, SKATCT_RAMSCH, kSuitDeal, "8D 7D");
    // Seat 0 gets 6+5+11+10+8+14+14 = 68 points and seat 1 gets 18+23+11 = 52, so without the
    // forced tie seat 0 is the one loser.
    FinishTricks(state, kSuitDeal, 0, 7);
    EXPECT_EQ(state.GetRamschLoser(), 0);
    state.SetForceRamschTie(true);
    int seats[3];
    EXPECT_EQ(state.GetRamschTopScorers(seats, nullptr, nullptr), 3);
    // Seats run from 0 to 2, so 3 names no seat: nobody loses alone. The points are 120 / 3 = 40
    // each, no longer the 68 and 52 of the tricks.
    EXPECT_EQ(state.GetRamschLoser(), 3);
    EXPECT_EQ(state.GetRamschLoserPoints(), 40);
    int values[3];
    // The tie replaces the points but not the trick winners, so seat 2 still counts as having
    // taken none: 40 x 2 = 80 is lost by each seat.
    state.ScoreHand(false, values);
    // Seat 2 took no trick: one virgin doubles.
    for (int seat = 0; seat < 3; seat++) EXPECT_EQ(values[seat], -80) << seat;
}

// South human; what the characters say and the rewards given are written down.
class RecordingHooks : public SkatHooks {
public:
    RecordingHooks() { SkatGameData().Write(block, sizeof block); }
    uint8_t* GetGameData() override { return block; }
    bool IsPlayerHuman(int seat) override { return seat == human; }
    bool IsPlayerAI(int seat) override { return SkatState::IsSeat(seat) && seat != human; }
    // Notes the specific line when there is one, and the general line when `specific` is negative,
    // so a test compares a single number.
    void SaySituation(int seat, int specific, int general, float, float) override {
        said.push_back({seat, specific >= 0 ? specific : general});
    }
    bool IsSpeechOrSoundOn() override { return speech; }
    int ShowMessageBox(const char*, const char*, unsigned) override { return ++boxes; }
    // Fixed instead of random, so a test knows which seat will speak.
    int GetRandomAIPlayer() override { return 2; }
    bool AreRewardsEnabled() override { return true; }
    // Only the id is kept; the order of the ids is part of what the tests compare.
    void AwardReward(int seat, int id) override { rewards.push_back(id); }
    void StartAnimation(int kind) override { animation = kind; }

    uint8_t block[SKAT_GAME_DATA_SIZE] = {};
    // A test may move the human to another seat; the other two then count as computers.
    int human = 0;
    bool speech = true;
    int boxes = 0;
    int animation = -1;
    std::vector<std::pair<int, int>> said;
    std::vector<int> rewards;
};

class SkatReactionTest : public ::testing::Test {
protected:
    // Declared in the order of need: the state takes the hooks, the player takes the random
    // source, and the game takes the state, the hooks and the player.
    RecordingHooks hooks;
    Random random{5};
    SkatState state{&hooks};
    SkatRandomPlayer player{random};
    SkatGame game{state, hooks, player};
};

TEST_F(SkatReactionTest, DeclarationsAnnouncementsAndKontraSayTheirLines) {
    struct Case {
        int situation, contract, announcements, multiplier, line;
    };
    const Case cases[] = {
        {SKAT_LE_DECLARE, SKATCT_CLUBS, 0, 1, 1052},
        {SKAT_LE_DECLARE, SKATCT_DIAMONDS, 0, 1, 1055},
        {SKAT_LE_DECLARE, SKATCT_NULL, 0, 1, 4128},
        {SKAT_LE_DECLARE, SKATCT_GRAND, 0, 1, 4127},
        {SKAT_LE_ANNOUNCE, SKATCT_GRAND, SKATA_OPEN, 1, 4124},
        {SKAT_LE_ANNOUNCE, SKATCT_CLUBS, SKATA_SCHWARZ, 1, 4126},
        {SKAT_LE_ANNOUNCE, SKATCT_CLUBS, SKATA_SCHNEIDER, 1, 4125},
        {SKAT_LE_KONTRA, SKATCT_CLUBS, 0, 2, 4130},
        {SKAT_LE_KONTRA, SKATCT_CLUBS, 0, 4, 4131},
    };
    state.SetAllowKontra(true);
    for (const Case& c : cases) {
        SetUpPlay(state, 2, 1, c.contract, kSuitDeal, "8D 7D");
        state.SetAnnouncements(c.announcements);
        // Doubles step by step up to the wanted multiplier: 1 makes no call, 2 makes one and 4
        // makes two, the Kontra and its answer.
        for (int m = 1; m < c.multiplier; m *= 2) state.ApplyMultiplier(2);
        hooks.said.clear();
        game.SayEvent(c.situation, 1);
        ASSERT_EQ(hooks.said.size(), 1u) << c.line;
        EXPECT_EQ(hooks.said[0], std::make_pair(1, c.line));
    }
    // Without speech or sounds Kontra is a message, and nobody speaks.
    hooks.speech = false;
    // The table is still that of the last case, clubs doubled twice; only the speech switch
    // differs.
    hooks.said.clear();
    game.SayEvent(SKAT_LE_KONTRA, 1);
    EXPECT_TRUE(hooks.said.empty());
    EXPECT_EQ(hooks.boxes, 1);
}

// The event names no seat (-1), so the game itself must choose who speaks from the result and from
// who is human.
TEST_F(SkatReactionTest, AHandOverMakesTheDeclarerOrAnotherSeatReact) {
    SetUpPlay(state, 2, 1, SKATCT_GRAND, kGrandDeal, "8H 7H");
    state.Live().m_nBid = 18;
    FinishTricks(state, kGrandDeal, 1, 10);
    game.SayEvent(SKAT_LE_HAND_OVER, -1);
    // A computer declarer taking every trick: a decisive win.
    ASSERT_EQ(hooks.said.size(), 1u);
    EXPECT_EQ(hooks.said[0], std::make_pair(1, 1027));
    // The human declarer loses: the random computer seat is pleased.
    SetUpPlay(state, 2, 0, SKATCT_GRAND, kGrandDeal, "8H 7H");
    state.Live().m_nBid = 18;
    // With 9 points the human is far below 61. The speaker is seat 2 because the hooks' random
    // pick is fixed there, and the line is the same as for a computer's own decisive win.
    FinishTricks(state, kGrandDeal, 0, 3);
    hooks.said.clear();
    game.SayEvent(SKAT_LE_HAND_OVER, -1);
    ASSERT_EQ(hooks.said.size(), 1u);
    EXPECT_EQ(hooks.said[0].first, 2);
    EXPECT_EQ(hooks.said[0].second, 1027);
}

TEST_F(SkatReactionTest, RewardsForTheHumanDeclarerAndDefender) {
    SetUpPlay(state, 2, 0, SKATCT_GRAND, kGrandDeal, "8H 7H");
    state.SetOriginalSkat(CardOf("8H"), CardOf("7H"));
    // The bid equals the worth of the game, 5 x 24 = 120, the highest bid this hand can still
    // cover.
    state.Live().m_nBid = 120;
    FinishTricks(state, kGrandDeal, 0, 7);
    game.AwardRewards(0);
    EXPECT_EQ(hooks.rewards, (std::vector<int>{183, 188}));
    // The human defends against a lost grand.
    hooks.human = 1;
    hooks.rewards.clear();
    SetUpPlay(state, 2, 0, SKATCT_GRAND, kGrandDeal, "8H 7H");
    state.Live().m_nBid = 18;
    // Five tricks bring 5+2+2+16+21 = 46 points, short of 61. The other 74 go to seat 1, now the
    // human.
    FinishTricks(state, kGrandDeal, 0, 5);
    game.AwardRewards(0);
    EXPECT_EQ(hooks.rewards, (std::vector<int>{193}));
}

class SkatDebugDealTest : public dravo_test::AppSandboxTest {};

// Fourteen cards are fixed by the settings: ten for South, two for East and two for the skat. The
// other 18 must fill East up with eight and give the third hand its ten.
TEST_F(SkatDebugDealTest, TheSettingsKeysLayOutTheHandsTheSkatAndTheDealer) {
    // Written before the game is built and started, so the keys are there whenever they are read.
    WriteSettings(
        "SkatSouthHand=JC JS JH JD AC 10C KC AS 10S KS\nSkatEastHand=7D 8D\nSkatSkat=AH 10H\nSkatDealer=0\n");
    RecordingHooks hooks;
    Random random{9};
    SkatState state{&hooks};
    state.SetRandom(&random);
    SkatRandomPlayer player{random};
    SkatGame game{state, hooks, player};
    state.Init();
    game.Init();
    game.StartGame();
    // The first step only starts the deal animation; the hands are checked after the test reports
    // that animation as finished.
    game.Advance();
    ASSERT_EQ(hooks.animation, SKAT_ANIM_DEAL);
    game.FinishAnimation(SKAT_ANIM_DEAL);
    for (const char* card : {"JC", "JS", "JH", "JD", "AC", "10C", "KC", "AS", "10S", "KS"})
        EXPECT_TRUE(state.HasCardCode(0, CardOf(card), false)) << card;
    // East is seat 2. Two listed cards are a partial hand, and the size check below shows that it
    // was filled up.
    EXPECT_TRUE(state.HasCardCode(2, CardOf("7D"), false));
    EXPECT_TRUE(state.HasCardCode(2, CardOf("8D"), false));
    CardCode a = EMPTY_CARD, b = EMPTY_CARD;
    state.GetSkat(&a, &b);
    // The order of the two skat cards is left open; only the pair matters.
    EXPECT_TRUE((a == CardOf("AH") && b == CardOf("10H")) || (a == CardOf("10H") && b == CardOf("AH")));
    EXPECT_EQ(state.GetDealer(), 0);
    EXPECT_EQ(state.GetCurrentPlayer(), 2) << "middlehand of dealer 0 is seat 2 in bidding order";
    for (int seat = 0; seat < 3; seat++) EXPECT_EQ(state.GetPlayerHandSize(seat), 10);
    // Each setting that took effect must be noted in the log exactly once, not again on a second
    // read.
    EXPECT_EQ(CountInLog("SkatSouthHand="), 1);
    EXPECT_EQ(CountInLog("SkatSkat="), 1);
    EXPECT_EQ(CountInLog("SkatDealer=0"), 1);
}

}  // namespace skatresult_tests
