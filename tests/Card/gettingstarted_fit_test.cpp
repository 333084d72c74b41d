// Every game's Getting Started column: each paragraph's text, wrapped in the dialog's font and
// width, takes no more lines than its game gives it, so no sentence is cut off or runs into the
// next paragraph.
#include <gtest/gtest.h>

#include <string>

#include "Card/bridge/bridgegamedata.h"
#include "Card/canasta/canastagamedata.h"
#include "Card/crazyeights/crazyeightsgamedata.h"
#include "Card/cribbage/cribbagegamedata.h"
#include "Card/crook/crookgamedata.h"
#include "Card/euchre/euchregamedata.h"
#include "Card/gin/gingamedata.h"
#include "Card/gofish/gofishgamedata.h"
#include "Card/hearts/heartsgamedata.h"
#include "Card/memorymatch/memorygamedata.h"
#include "Card/oldmaid/oldmaidgamedata.h"
#include "Card/pinochle/pinochlegamedata.h"
#include "Card/pitch/pitchgamedata.h"
#include "Card/poker/pokergamedata.h"
#include "Card/rummy500/rummygamedata.h"
#include "Card/skat/skatgamedata.h"
#include "Card/solitaire/solitairesettings.h"
#include "Card/spaceflight/spaceflightgamedata.h"
#include "Card/spades/spadesgamedata.h"
#include "Card/spite/spitegamedata.h"
#include "Card/tarot/tarotgamedata.h"
#include "Card/war/wargamedata.h"
#include "kivlib/kivtext.h"
#include "shell/helpdialogs.h"
#include "shell/player.h"
#include "shell/room.h"
#include "tests/Card/tutorial/cardgametest.h"
#include "tests/support/textfit.h"

namespace gettingstarted_fit_tests {

class GettingStartedFitTest : public dravo_test::CardGameTest {
protected:
    void SetUp() override {
        dravo_test::UseTestSignIn();
        CardGameTest::SetUp();
    }
    void TearDown() override {
        CardGameTest::TearDown();
        dravo_test::RemoveTestSignIn();
    }

    // Enters the game from the main menu, checks the paragraphs its room gives a dialog of their
    // own and goes back; the number of paragraphs checked.
    int CheckParagraphs(int game, const std::string& name) {
        int checked = 0;
        const bool visited = VisitGame(game, [&] {
            GettingStartedDialog dialog(false);
            m_shell->GetCurrentRoom()->BuildGettingStarted(&dialog);
            for (int n = 0; n < GettingStartedDialog::kParagraphs; ++n) {
                kivText* text = dialog.GetText(n);
                if (!text) continue;
                ++checked;
                EXPECT_TRUE(dravo_test::ShowsWhole(text)) << name << ", paragraph " << n;
                // A key without its text shows as the key itself.
                EXPECT_NE(std::string(text->GetText()).rfind("SID_", 0), 0u)
                    << name << ", paragraph " << n << ": " << text->GetText();
                // The column ends above the rule over the buttons.
                EXPECT_LE(dialog.GetParagraphTop(n) + text->GetHeight(), 337) << name << ", paragraph " << n;
            }
        });
        return visited ? checked : -1;
    }
    void SetSolitaireType(Player* human, int type) {
        SolitaireSettings settings;
        ASSERT_TRUE(settings.Read(human->GetGameData(SOLITAIRE_GAME_NUMBER), SOLITAIRE_GAME_DATA_SIZE));
        settings.m_nCurrentType = type;
        ASSERT_TRUE(settings.Write(human->GetGameData(SOLITAIRE_GAME_NUMBER), SOLITAIRE_GAME_DATA_SIZE));
        human->Save();
    }
};

TEST_F(GettingStartedFitTest, EveryParagraphFitsItsLines) {
    Player* human = SignIn("Sam", "sam.plr");
    EXPECT_EQ(CheckParagraphs(HEARTS_GAME_NUMBER, "Hearts"), 3);
    EXPECT_EQ(CheckParagraphs(CRAZY_GAME_NUMBER, "Crazy Eights"), 3);
    EXPECT_EQ(CheckParagraphs(GOFISH_GAME_NUMBER, "Go Fish"), 3);
    EXPECT_EQ(CheckParagraphs(OLDMAID_GAME_NUMBER, "Old Maid"), 4);
    EXPECT_EQ(CheckParagraphs(BRIDGE_GAME_NUMBER, "Bridge"), 2);
    EXPECT_EQ(CheckParagraphs(RUMMY_GAME_NUMBER, "Rummy 500"), 4);
    SetSolitaireType(human, 45);
    EXPECT_EQ(CheckParagraphs(SOLITAIRE_GAME_NUMBER, "an arcade solitaire"), 4);
    SetSolitaireType(human, 0);
    EXPECT_EQ(CheckParagraphs(SOLITAIRE_GAME_NUMBER, "a solitaire"), 3);
}

// The games whose rooms came later: each paragraph fits and shows its text, not its key.
TEST_F(GettingStartedFitTest, TheOtherGamesParagraphsFitAndHaveTheirTexts) {
    SignIn("Sam", "sam.plr");
    const struct {
        int game;
        const char* name;
    } games[] = {
        {CANASTA_GAME_NUMBER, "Canasta"},
        {CRIBBAGE_GAME_NUMBER, "Cribbage"},
        {CROOK_GAME_NUMBER, "Crook"},
        {EUCHRE_GAME_NUMBER, "Euchre"},
        {GIN_GAME_NUMBER, "Gin"},
        {MEMORY_GAME_NUMBER, "Memory Match"},
        {PINOCHLE_GAME_NUMBER, "Pinochle"},
        {PITCH_GAME_NUMBER, "Pitch"},
        {POKER_GAME_NUMBER, "Poker"},
        {SKAT_GAME_NUMBER, "Skat"},
        {SPACE_FLIGHT_GAME_NUMBER, "Space Flight"},
        {SPADES_GAME_NUMBER, "Spades"},
        {SPITE_GAME_NUMBER, "Spite and Malice"},
        {TAROT_GAME_NUMBER, "Tarot"},
        {WAR_GAME_NUMBER, "War"},
    };
    for (const auto& g : games) EXPECT_GT(CheckParagraphs(g.game, g.name), 0) << g.name;
}

}  // namespace gettingstarted_fit_tests
