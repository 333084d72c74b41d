// The debugging deal read from the settings file after every deal, and its card texts.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/Card/oldmaid/oldmaidtesttable.h"
#include "tests/support/apptestfixture.h"

namespace oldmaidgame_preset_tests {

using namespace oldmaid_test;

// A whole deck spread over the four seats.
const char* const kSouth = "Cat1 Cat2 Cat3 Cat4 Cow1 Cow2 Cow3 Cow4 Dog1 Dog2 Dog3 Dog4 Troll1";
// With South's 13, the hands of 12, 8 and 8 make 41 cards: ten animals in four suits and the one
// troll. The hands may differ in size, but together they must hold each card once.
const char* const kWest = "Duck1 Duck2 Duck3 Duck4 Goat1 Goat2 Goat3 Goat4 Horse1 Horse2 Horse3 Horse4";
const char* const kNorth = "Mouse1 Mouse2 Mouse3 Mouse4 Pig1 Pig2 Pig3 Pig4";
const char* const kEast = "Rooster1 Rooster2 Rooster3 Rooster4 Sheep1 Sheep2 Sheep3 Sheep4";

class OldMaidPresetDealTest : public dravo_test::AppSandboxTest, public Table {
protected:
    void SetUp() override {
        // The base class runs first, so the sandbox exists before the table is filled.
        AppSandboxTest::SetUp();
        // As dealt: the same cards, each hand in another order.
        SetTurn(OLDMAID_WEST, 1);
        // The state is left as it stands between dealing and finishing the deal, since that is
        // when the preset is read.
        state.SetDealPending(true);
        SetHand(OLDMAID_SOUTH, "Troll1 Dog4 Dog3 Dog2 Dog1 Cow4 Cow3 Cow2 Cow1 Cat4 Cat3 Cat2 Cat1");
        SetHand(OLDMAID_WEST, "Horse4 Horse3 Horse2 Horse1 Goat4 Goat3 Goat2 Goat1 Duck4 Duck3 Duck2 Duck1");
        SetHand(OLDMAID_NORTH, "Pig4 Pig3 Pig2 Pig1 Mouse4 Mouse3 Mouse2 Mouse1");
        SetHand(OLDMAID_EAST, "Sheep4 Sheep3 Sheep2 Sheep1 Rooster4 Rooster3 Rooster2 Rooster1");
        // Keeps the texts of the shuffled hands, so that later checks can tell an ignored preset
        // from an applied one. The hands hold the same cards as the constants in reverse order,
        // which makes the two differ for every seat.
        for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; seat++) m_dealt[seat] = HandText(seat);
    }
    void ExpectDealtHands(const char* what) {
        for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; seat++)
            EXPECT_EQ(HandText(seat), m_dealt[seat]) << what;
    }
    std::string m_dealt[OLDMAID_NUM_PLAYERS];
};

TEST_F(OldMaidPresetDealTest, AWholeDeckIsDealtAsWrittenWithTheDealer) {
    WriteSettings(std::string("OldMaidSouthHand=") + kSouth + "\nOldMaidWestHand=" + kWest +
                  "\nOldMaidNorthHand=" + kNorth + "\nOldMaidEastHand=" + kEast + "\nOldMaidDealer=2\n");
    game.FinishDeal();
    EXPECT_EQ(HandText(OLDMAID_SOUTH), kSouth);
    EXPECT_EQ(HandText(OLDMAID_WEST), kWest);
    EXPECT_EQ(HandText(OLDMAID_NORTH), kNorth);
    EXPECT_EQ(HandText(OLDMAID_EAST), kEast);
    EXPECT_EQ(state.GetDealer(), OLDMAID_NORTH);
    // Play starts with the seat after the dealer: dealer 2 is North, so East is first.
    EXPECT_EQ(state.GetCurrentPlayer(), OLDMAID_EAST);
    EXPECT_EQ(state.GetTurnCount(), 1);
    EXPECT_FALSE(state.IsDealPending());
    // Troll records follow the preset hands too: South is noted as having held the troll.
    EXPECT_TRUE(state.HasHeldTroll(OLDMAID_SOUTH));
    EXPECT_EQ(CountInLog("\nSUMMARY: HANDS:\n"), 1);
    // The log writes hands in the form of the settings file, so a logged deal can be copied back
    // to replay it. A blank follows the last card.
    EXPECT_EQ(CountInLog(std::string("OldMaidNorthHand=") + kNorth + " \n"), 1);
    EXPECT_EQ(CountInLog("OldMaidDealer=2\n"), 1);
    EXPECT_EQ(CountAsserts("false"), 0);
}

TEST_F(OldMaidPresetDealTest, KeysLeftEmptyKeepTheirDealtHands) {
    // South's cards in a new order; the other hands as dealt complete the deck.
    WriteSettings(std::string("OldMaidSouthHand=") + kSouth + "\n");
    // Calls the loader alone, without the rest of FinishDeal. With no dealer key the dealer stays
    // South and West still plays first.
    game.LoadPresetDeal();
    EXPECT_EQ(HandText(OLDMAID_SOUTH), kSouth);
    EXPECT_EQ(HandText(OLDMAID_WEST), m_dealt[OLDMAID_WEST]);
    EXPECT_EQ(state.GetDealer(), OLDMAID_SOUTH);
    EXPECT_EQ(state.GetCurrentPlayer(), OLDMAID_WEST);

    WriteSettings("");
    // South's hand was replaced by the first half of the test, so it is put back before checking
    // that empty settings change nothing.
    SetHand(OLDMAID_SOUTH, m_dealt[OLDMAID_SOUTH].c_str());
    game.LoadPresetDeal();
    ExpectDealtHands("no keys");
    // Having no preset is the normal case and must not be logged as a rejected one.
    EXPECT_EQ(CountInLog("shuffled deal"), 0);
}

TEST_F(OldMaidPresetDealTest, ADealWithoutTheWholeDeckOnceIsIgnored) {
    // The other three hands are correct in every case, so the fault always lies in South's text.
    const std::string whole = std::string("OldMaidWestHand=") + kWest + "\nOldMaidNorthHand=" + kNorth +
                              "\nOldMaidEastHand=" + kEast + "\n";
    struct Case {
        const char* what;
        std::string south;
        int asserts;
    };
    // Two kinds of fault are told apart by the asserts. A text that names no card, such as Lion4
    // or Dog without a suit, raises one. Readable cards that do not make up the deck raise none
    // and are simply refused, among them Troll2, since the deck's troll is Troll1.
    const Case cases[] = {
        {"the troll left out", "Cat1 Cat2 Cat3 Cat4 Cow1 Cow2 Cow3 Cow4 Dog1 Dog2 Dog3 Dog4", 0},
        {"a card twice", "Cat1 Cat1 Cat3 Cat4 Cow1 Cow2 Cow3 Cow4 Dog1 Dog2 Dog3 Dog4 Troll1", 0},
        {"a troll of another suit", "Cat1 Cat2 Cat3 Cat4 Cow1 Cow2 Cow3 Cow4 Dog1 Dog2 Dog3 Dog4 Troll2", 0},
        {"an unknown animal", "Cat1 Cat2 Cat3 Cat4 Cow1 Cow2 Cow3 Cow4 Dog1 Dog2 Dog3 Lion4 Troll1", 1},
        {"a token without a suit", "Cat1 Cat2 Cat3 Cat4 Cow1 Cow2 Cow3 Cow4 Dog1 Dog2 Dog3 Dog Troll1", 1},
        {"a fifteenth card", "Cat1 Cat2 Cat3 Cat4 Cow1 Cow2 Cow3 Cow4 Dog1 Dog2 Dog3 Dog4 Goat1 Goat2 Troll1",
         0},
        {"the deck twice over", std::string(kSouth) + " " + kWest, 0},
    };
    for (const Case& c : cases) {
        WriteSettings("OldMaidSouthHand=" + c.south + "\n" + whole);
        game.FinishDeal();
        // A refusal covers the whole deal: West, North and East keep their shuffled hands even
        // though their texts were good.
        ExpectDealtHands(c.what);
        // The same count is expected on every pass, so it covers one deal and does not add up over
        // the loop.
        EXPECT_EQ(CountInLog("the shuffled deal is kept\n"), 1) << c.what;
        EXPECT_EQ(CountAsserts("false"), c.asserts) << c.what;
        EXPECT_GE(state.GetTrollHolder(), 0) << c.what;
    }
}

TEST_F(OldMaidPresetDealTest, ADealerThatIsNoSeatIsIgnored) {
    WriteSettings("OldMaidDealer=7\n");
    game.LoadPresetDeal();
    // The bad dealer is logged and skipped, and the seat that was dealing before keeps the deal.
    EXPECT_EQ(state.GetDealer(), OLDMAID_SOUTH);
    EXPECT_EQ(state.GetCurrentPlayer(), OLDMAID_WEST);
    EXPECT_EQ(CountInLog("OldMaidDealer=7 is not a seat"), 1);
    ExpectDealtHands("dealer 7");
}

TEST(OldMaidCardText, TokensAndCardTexts) {
    struct Case {
        const char* text;
        int n;
        int rank, suit;
    };
    // Tokens are counted from 0 and ranks from 1: in "Cat1 Dog2 Troll1", token 1 is Dog2, rank 3
    // and suit 2. The troll has rank 15. A negative index, one past the last token or an empty
    // text gives 0 for both; a trailing blank does not make another token.
    const Case cases[] = {
        {"Cat1 Dog2 Troll1", 0, 1, 1},
        {"Cat1 Dog2 Troll1", 1, 3, 2},
        {"Cat1 Dog2 Troll1", 2, 15, 1},
        {"Cat1 Dog2 Troll1", 3, 0, 0},
        {"Rooster4", 0, 9, 4},
        {"Sheep3 ", 1, 0, 0},
        {"", 0, 0, 0},
        {"Horse2 Mouse1", -1, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting at -1 proves that a missing token really writes the zeros.
        int rank = -1, suit = -1;
        OldMaidGame::GetCardToken(c.text, c.n, &rank, &suit);
        EXPECT_EQ(rank, c.rank) << c.text << " " << c.n;
        EXPECT_EQ(suit, c.suit) << c.text << " " << c.n;
    }
    for (int rank : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15}) {
        // Ranks 11 to 14 have no card, so the list jumps to 15. The formula moves through suits 1
        // to 4, for example rank 7 gives 1 + 3 = 4, while the troll exists in suit 1 alone.
        const CardCode card = MakeCard(rank, rank == 15 ? 1 : 1 + rank % 4);
        EXPECT_EQ(CardOf(OldMaidGame::FormatCardText(card).c_str()), card) << rank;
    }
    EXPECT_EQ(OldMaidGame::FormatCardText(MakeCard(7, 3)), "Mouse3");
}

class OldMaidCardTextTest : public dravo_test::AppSandboxTest {};

TEST_F(OldMaidCardTextTest, BadArgumentsAreReported) {
    int rank = 11, suit = 1;
    char text[16] = {};
    // The last argument is the direction: 0 turns rank and suit into text, 1 turns text into rank
    // and suit, and 2 is neither. Rank 11 has no name, so this call, the formatting call and the
    // one with direction 2 account for the three asserts.
    EXPECT_FALSE(OldMaidGame::ConvertCardText(&rank, &suit, text, sizeof text, 0));
    EXPECT_EQ(OldMaidGame::FormatCardText(MakeCard(11, 1)), "?");
    EXPECT_FALSE(OldMaidGame::ConvertCardText(&rank, &suit, text, sizeof text, 2));
    EXPECT_EQ(CountAsserts("false"), 3);
    EXPECT_FALSE(OldMaidGame::ConvertCardText(&rank, &suit, nullptr, 0, 1));
    EXPECT_EQ(CountAsserts("s"), 1);
    std::snprintf(text, sizeof text, "Cat1");
    // Reading text needs both outputs, so one null pointer is enough for a refusal, though the
    // text itself is good.
    EXPECT_FALSE(OldMaidGame::ConvertCardText(nullptr, &suit, text, sizeof text, 1));
    EXPECT_EQ(CountAsserts("suit && rank"), 1);
    // A small buffer is cut, never overrun.
    rank = 9;
    suit = 4;
    // Filled with x, so the terminator must come from the call. "Rooster4" needs nine bytes; with
    // four, the result is three letters and the terminator, and the call still returns true.
    char small[4] = {'x', 'x', 'x', 'x'};
    EXPECT_TRUE(OldMaidGame::ConvertCardText(&rank, &suit, small, sizeof small, 0));
    EXPECT_STREQ(small, "Roo");
}

}  // namespace oldmaidgame_preset_tests
