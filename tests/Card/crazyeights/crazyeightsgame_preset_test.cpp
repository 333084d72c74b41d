// The debugging deal read from the settings file, which nothing in the program calls: the keys
// by table position, the pack kept whole, the trace; and as the program runs, no key is read.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Card/crazyeights/crazyeightsgame.h"
#include "Card/crazyeights/crazyeightsselfplay.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/inifile.h"
#include "shell/card/logicaldeck.h"
#include "tests/Card/crazyeights/crazytesttable.h"
#include "tests/Card/support/fakecardhost.h"
#include "tests/support/apptestfixture.h"

namespace crazyeightsgame_preset_tests {

using namespace crazy_test;

class Hooks : public CrazyRoomHooks, public card_test::FakeCardHost<CRAZY_GAME_DATA_SIZE> {
public:
    explicit Hooks(int seats) : m_nSeats(seats) { CrazyGameData().Write(m_block, sizeof m_block); }
    uint8_t* GetGameData() override { return m_block; }
    bool IsPlayerEmpty(int seat) override { return seat < 0 || seat >= m_nSeats; }
    void CueRoomScript(int) override {}
    void StartDealAnimation() override {}
    void StartPlayCardAnimation(int, CardCode) override {}
    void StartChooseSuitAnimation(int) override {}
    void ShowStandings(bool) override {}

    uint8_t m_block[CRAZY_GAME_DATA_SIZE] = {};
    int m_nSeats;
};

// Reads through to the settings file and counts the reads of the deal's keys.
class CountingSettings : public VIniFile {
public:
    explicit CountingSettings(VIniFile* inner) : m_pInner(inner) {}
    void GetString(const char* key, const char* def, char* buffer, int size) override {
        if (std::string(key).rfind("Crazy", 0) == 0) m_nDealKeyReads++;
        m_pInner->GetString(key, def, buffer, size);
    }
    void SetString(const char* key, const char* value) override { m_pInner->SetString(key, value); }

    VIniFile* m_pInner;
    int m_nDealKeyReads = 0;
};

std::string HandText(const CardCode* cards, int count) {
    std::string text;
    for (int i = 0; i < count && cards[i] != EMPTY_CARD; i++) {
        char name[CARD_TEXT_SIZE] = {};
        GetCardText(name, GetRank(cards[i]), GetSuit(cards[i]), false);
        text += (text.empty() ? "" : " ") + std::string(name);
    }
    return text;
}

class CrazyPresetDealTest : public dravo_test::AppSandboxTest {};

// Two players: seven cards each dealt, the rest on the draw pile, then the preset deal before
// the up-card is turned.
TEST_F(CrazyPresetDealTest, ATwoPlayerDealReadsTheNorthHandForSeatOne) {
    WriteSettings(
        "CrazySouthHand=2C 3C 4C 5C 6C 7C 9C\nCrazyNorthHand=2D 3D 4D 5D 6D 7D 9D\n"
        "CrazyWestHand=AS KS QS JS 10S 9S 8S\nCrazyDrawPile=AH KH\nCrazyDealer=1\n");
    Hooks hooks(2);
    CrazyState state(&hooks);
    CrazyAI ai;
    CrazyGame game(&state, &ai, &hooks);
    state.Init();
    state.NewGame();
    LogicalDeck deck;
    deck.Build(5);
    deck.Shuffle(true);
    for (int n = 0; n < 14; n++) AddCard(state.GetHand(n % 2), CRAZY_PILE_SIZE, deck.DealCard());
    while (!deck.IsEmpty()) state.PushDrawPile(deck.DealCard());
    game.LoadPresetDeal();

    EXPECT_EQ(HandText(state.GetHand(0), CRAZY_PILE_SIZE), "2C 3C 4C 5C 6C 7C 9C");
    EXPECT_EQ(HandText(state.GetHand(1), CRAZY_PILE_SIZE), "2D 3D 4D 5D 6D 7D 9D");
    EXPECT_EQ(state.GetDrawPileCount(), 38);
    EXPECT_EQ(state.Live().m_aDrawPile[0], CardOf("AH"));
    EXPECT_EQ(state.Live().m_aDrawPile[1], CardOf("KH"));
    EXPECT_EQ(state.GetDealer(), 1);
    EXPECT_EQ(state.GetCurrentPlayer(), 0);
    // The pack is whole: every card once.
    std::vector<CardCode> all(state.Live().m_aDrawPile, state.Live().m_aDrawPile + 38);
    for (int seat = 0; seat < 2; seat++) all.insert(all.end(), state.GetHand(seat), state.GetHand(seat) + 7);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    EXPECT_EQ(all.size(), 52u);

    const std::string log = LogText();
    const std::string pile = "CrazyDrawPile=" + HandText(state.Live().m_aDrawPile, 38) + " \n";
    EXPECT_NE(log.find("SUMMARY: PLAYER SCORES:\nCrazySouthHand score = 0\nCrazyNorthHand score = 0\n"
                       "SUMMARY: HANDS:\nCrazySouthHand=2C 3C 4C 5C 6C 7C 9C \n"
                       "CrazyNorthHand=2D 3D 4D 5D 6D 7D 9D \n" +
                       pile + "CrazyDealer=1\n"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("CrazyWestHand"), std::string::npos) << "no West seat with two players";
}

// As the program is, seeded games never read a key of the preset deal.
TEST_F(CrazyPresetDealTest, SeededGamesReadNoKeyOfIt) {
    WriteSettings("CrazySouthHand=2C 3C 4C 5C 6C\n");
    CountingSettings counting(pApp->m_poSettings);
    VIniFile* real = pApp->m_poSettings;
    pApp->m_poSettings = &counting;
    for (int32_t seed = 1; seed <= 40; seed++) {
        CrazySelfPlaySetup setup;
        setup.seats = 2 + seed % 3;
        setup.options.m_nGameType = seed % 2;
        CrazySelfPlay play(setup);
        EXPECT_TRUE(play.PlayGame(seed).finished) << seed;
    }
    pApp->m_poSettings = real;
    EXPECT_EQ(counting.m_nDealKeyReads, 0);
}

}  // namespace crazyeightsgame_preset_tests
