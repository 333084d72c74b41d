// The debugging deal read from the settings file, and the tutorial panel's content.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Card/hearts/heartsai.h"
#include "Card/hearts/heartsgame.h"
#include "tests/Card/hearts/heartstesttable.h"
#include "tests/Card/support/fakecardhost.h"
#include "tests/support/apptestfixture.h"

namespace heartsgame_preset_tests {

using namespace hearts_test;

// Checks how HeartsGame::LoadPresetDeal rebuilds a deal from the settings file, what it logs, and
// which topics InitTutorialPanel sends to the room. The fixture deals one whole suit to each seat,
// so any card that moved stands out. A test writes the settings text, calls LoadPresetDeal and
// compares the hands, the dealer and the leader. Cards are exchanged between seats and not
// created, so the pack stays whole. This room answers the flow's animation calls with nothing, as
// the tests look at state, log and topics alone.
class QuietRoom : public HeartsRoomHooks, public card_test::FakeCardHost<HEARTS_GAME_DATA_SIZE> {
public:
    QuietRoom() {
        HeartsGameData defaults;
        defaults.Write(m_block, sizeof m_block);
    }
    void CueRoomScript(int) override {}
    void StartDealAnimation() override {}
    void StartPassAnimation() override {}
    void StartPlayCardAnimation(int, CardCode) override {}
    void StartSweepAnimation(int) override {}
    void ShowStandings(bool) override {}
};

// Written in the order in which a sorted hand prints, so these strings serve both as the deal and
// as the expected text of a hand that did not change.
const char* const kClubs = "2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC AC";
const char* const kDiamonds = "2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD AD";
const char* const kHearts = "2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH AH";
const char* const kSpades = "2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS AS";

// The state must be dealt before LoadPresetDeal runs, because the named cards are taken out of the
// hands already there. The game keeps pointers to the room, state and computer player and is
// therefore declared after them.
class HeartsPresetDealTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        room.SetAI(&ai);
        // Dealt: South all clubs, West all diamonds, North all hearts, East all spades.
        const char* hands[4] = {kClubs, kDiamonds, kHearts, kSpades};
        for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) SetHand(seat, hands[seat]);
        state.Live().m_nTrickNumber = 1;
        // East deals and South leads, in agreement with the rule that the seat after the dealer
        // leads.
        state.Live().m_nDealer = 3;
        state.Live().m_nLeader = 0;
    }
    void SetHand(int seat, const char* cards) {
        dravo_test::SetCardsFromText(state.GetHand(seat), HEARTS_HAND_SIZE, cards);
    }
    std::string HandText(int seat) {
        return dravo_test::CardsText(state.GetHand(seat), HEARTS_HAND_SIZE, false);
    }
    // Every card of the pack is in exactly one hand.
    void ExpectWholePack() {
        std::vector<CardCode> all;
        // Empty slots are skipped. No equal neighbours after sorting and a count of 52 together
        // rule out both a doubled and a lost card.
        for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
            for (int i = 0; i < HEARTS_HAND_SIZE; i++)
                if (state.GetHand(seat)[i] != EMPTY_CARD) all.push_back(state.GetHand(seat)[i]);
        std::sort(all.begin(), all.end());
        EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << "a card is in two hands";
        EXPECT_EQ(all.size(), 52u);
    }

    QuietRoom room;
    HeartsState state{&room};
    HeartsAI ai;
    HeartsGame game{&state, &ai, &room};
};

// The expected hands are in sorted order, so a case also checks that changed hands were sorted
// again.
struct PresetCase {
    const char* name;
    const char* settings;
    const char* hands[4];  // expected, by seat
};

// GoogleTest finds this by the argument's type and prints the case name where it would otherwise
// dump the bytes of the struct.
void PrintTo(const PresetCase& c, std::ostream* os) {
    *os << c.name;
}

// In the short text South names AH and 2D. North held AH and gets South's lowest card, 2C; West
// held 2D and gets the next, 3C. A named card is not given away: West names 2C after receiving it
// from South, so West pays for AS with 3D. Sorted hands run clubs, diamonds, spades, hearts, which
// is why 3S stands before AH.
const PresetCase kPresetCases[] = {
    {"no keys leaves the deal alone", "", {kClubs, kDiamonds, kHearts, kSpades}},
    {"an empty key leaves the seat alone", "HeartsSouthHand=\n", {kClubs, kDiamonds, kHearts, kSpades}},
    // The cards a seat gives up go, lowest first, to the seats that held the named ones.
    {"a full hand takes its thirteen cards; a fourteenth token is not read",
     "HeartsSouthHand=AS KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AH\n",
     {kSpades, kDiamonds, kHearts, kClubs}},
    {"a short text names some cards and leaves the rest dealt",
     "HeartsSouthHand=AH 2D\n",
     {"4C 5C 6C 7C 8C 9C 10C JC QC KC AC 2D AH", "3C 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD AD",
      "2C 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH", kSpades}},
    {"tokens that are not cards of the pack leave their slots to the deal",
     "HeartsSouthHand=QS ZZ 1C 9X Jo KH\n",
     {"4C 5C 6C 7C 8C 9C 10C JC QC KC AC QS KH", kDiamonds, "3C 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH AH",
      "2C 2S 3S 4S 5S 6S 7S 8S 9S 10S JS KS AS"}},
    {"a card named twice goes to the first naming only",
     "HeartsSouthHand=QS QS KH\nHeartsNorthHand=QS 2H\n",
     {"4C 5C 6C 7C 8C 9C 10C JC QC KC AC QS KH", kDiamonds, "3C 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH AH",
      "2C 2S 3S 4S 5S 6S 7S 8S 9S 10S JS KS AS"}},
    {"a later seat does not take back what an earlier one named",
     "HeartsSouthHand=2D\nHeartsWestHand=2D 2C AS\n",
     {"3C 4C 5C 6C 7C 8C 9C 10C JC QC KC AC 2D", "2C 4D 5D 6D 7D 8D 9D 10D JD QD KD AD AS", kHearts,
      "3D 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS"}},
    {"written unsorted, a hand is still sorted for play",
     "HeartsEastHand=AH 2C KS\n",
     {"3C 4C 5C 6C 7C 8C 9C 10C JC QC KC AC 3S", kDiamonds, "2S 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH",
      "2C 4S 5S 6S 7S 8S 9S 10S JS QS KS AS AH"}},
};

class HeartsPresetHandsTest : public HeartsPresetDealTest, public testing::WithParamInterface<PresetCase> {};

// Comparing all four seats matters even when one key is set, since the seats that lose a card must
// show the one they got for it.
TEST_P(HeartsPresetHandsTest, NamedCardsComeIntoTheHandAndThePackStaysWhole) {
    const PresetCase& c = GetParam();
    WriteSettings(c.settings);
    game.LoadPresetDeal();
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) EXPECT_EQ(HandText(seat), c.hands[seat]) << seat;
    ExpectWholePack();
}

INSTANTIATE_TEST_SUITE_P(Cases, HeartsPresetHandsTest, testing::ValuesIn(kPresetCases));

// The leader is (dealer + 1) % 4, so dealer 3 gives 0 and dealer 1 gives 2. If the two of clubs
// leads, its holder goes first whoever deals: South holds all the clubs, so the leader is 0. A
// number that is not a seat leaves the current dealer in place.
TEST_F(HeartsPresetDealTest, DealerComesFromTheSettingsAndTheLeaderFollowsIt) {
    struct Case {
        const char* settings;
        bool twoOfClubs;
        int dealer, leader;
    };
    const Case cases[] = {
        {"", false, 3, 0},  // the current dealer; the seat after it leads
        {"HeartsDealer=1\n", false, 1, 2},
        {"HeartsDealer=1\n", true, 1, 0},   // the two of clubs decides who leads
        {"HeartsDealer=7\n", false, 3, 0},  // not a seat
        {"HeartsDealer=-1\n", false, 3, 0},
    };
    for (const Case& c : cases) {
        // Loading changes the dealer and leader, so both are reset; otherwise a rejected value
        // would keep the dealer of the case before.
        state.Live().m_nDealer = 3;
        state.Live().m_nLeader = 0;
        state.SetTwoOfClubsLeads(c.twoOfClubs);
        WriteSettings(c.settings);
        game.LoadPresetDeal();
        EXPECT_EQ(state.GetDealer(), c.dealer) << c.settings;
        EXPECT_EQ(state.GetLeader(), c.leader) << c.settings;
    }
}

// The queen waits among East's passed cards. South's request for her is dropped, while AS moves in
// exchange for 2C. Placing her in South's hand as well would double her once the pass is
// completed.
TEST_F(HeartsPresetDealTest, ACardOutOfEveryHandIsNotCopied) {
    // East has chosen the queen of spades to pass: no hand holds her.
    SetHand(3, "2S 3S 4S 5S 6S 7S 8S 9S 10S JS KS AS");
    state.Live().m_aPlayers[3].m_aPassCards[0] = CardOf("QS");
    WriteSettings("HeartsSouthHand=QS AS\n");
    game.LoadPresetDeal();
    EXPECT_EQ(HandText(0), "3C 4C 5C 6C 7C 8C 9C 10C JC QC KC AC AS");
    // East still has twelve cards, one received for the one given. The hands hold 51 cards in all,
    // so the whole-pack check does not apply here.
    EXPECT_EQ(HandText(3), "2C 2S 3S 4S 5S 6S 7S 8S 9S 10S JS KS");
}

// The log shows the deal after the exchange: South has AH and no longer 2C. Hands and dealer are
// written in the key=value form the settings file uses, with a space after each card, so a logged
// deal can be used as a preset.
TEST_F(HeartsPresetDealTest, TheDealIsWrittenToTheLog) {
    state.Live().m_aPlayers[1].m_nScore = 42;
    WriteSettings("HeartsDealer=2\nHeartsSouthHand=AH\n");
    game.LoadPresetDeal();
    const std::string log = LogText();
    EXPECT_NE(log.find("SUMMARY: SOUTH SCORE: 0\nSUMMARY: WEST SCORE: 42\nSUMMARY: NORTH SCORE: 0\n"
                       "SUMMARY: EAST SCORE: 0\nSUMMARY: HANDS:\n"
                       "HeartsSouthHand=3C 4C 5C 6C 7C 8C 9C 10C JC QC KC AC AH \n"
                       "HeartsWestHand=2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD AD \n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("HeartsEastHand=2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS AS \nHeartsDealer=2\n"),
              std::string::npos)
        << log;
}

// The captions and texts are compared as string table keys, because this room keeps what it is
// given.
TEST_F(HeartsPresetDealTest, TheTutorialPanelGetsTheFourHeartsTopics) {
    game.InitTutorialPanel();
    EXPECT_EQ(room.m_title, "SID_HEARTS_HEARTS");
    const char* const expected[4][2] = {{"SID_TUTORIAL_SUMMARY", "SID_HEARTS_TUTORIAL_SUMMARY"},
                                        {"SID_TUTORIAL_HOWTOPLAY", "SID_HEARTS_TUTORIAL_HOWTOPLAY"},
                                        {"SID_TUTORIAL_RULES", "SID_HEARTS_TUTORIAL_RULES"},
                                        {"SID_TUTORIAL_OPTIONS", "SID_HEARTS_TUTORIAL_OPTIONS"}};
    // The count has to stop the test when wrong, as the loop below indexes four topics.
    ASSERT_EQ(room.m_topics.size(), 4u);
    for (int i = 0; i < 4; i++) {
        EXPECT_STREQ(room.m_topics[i].szCaption, expected[i][0]);
        EXPECT_STREQ(room.m_topics[i].szText, expected[i][1]);
        EXPECT_EQ(room.m_topics[i].nWidth, 600);
        EXPECT_EQ(room.m_topics[i].nHeight, -1);
    }
}

}  // namespace heartsgame_preset_tests
