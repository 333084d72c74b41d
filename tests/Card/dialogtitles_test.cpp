// The newer tables' dialogs, built as their rooms build them with the real pictures: every title
// in the dialogs' title font stands centred across its dialog's title band, as the older tables'
// titles do; and each table names itself in the window's caption.
#include <gtest/gtest.h>

#include <string>

#include "Card/canasta/canastagamedata.h"
#include "Card/cribbage/cribbagegamedata.h"
#include "Card/crook/crookgamedata.h"
#include "Card/euchre/euchregamedata.h"
#include "Card/gin/gingamedata.h"
#include "Card/memorymatch/memorygamedata.h"
#include "Card/pinochle/pinochlegamedata.h"
#include "Card/pitch/pitchgamedata.h"
#include "Card/poker/pokergamedata.h"
#include "Card/poker/pokerroom.h"
#include "Card/rummy500/rummygamedata.h"
#include "Card/skat/skatgamedata.h"
#include "Card/spaceflight/spaceflightgamedata.h"
#include "Card/spades/spadesgamedata.h"
#include "Card/spite/spitegamedata.h"
#include "Card/tarot/tarotgamedata.h"
#include "Card/war/wargamedata.h"
#include "shell/room.h"
#include "tests/Card/tutorial/cardgametest.h"
#include "tests/support/shell/dialogtitles.h"

namespace dialogtitles_tests {

class DialogTitlesTest : public dravo_test::SignedInCardGameTest {
protected:
    // Enters the game, checks the title of every dialog its room has built, shown or hidden,
    // and goes back; the number of titles checked. The dialogs built later in a game are checked
    // by the real-window tests where they show.
    int CheckTitles(int game, const std::string& name) {
        int checked = 0;
        const std::string menuTitle = m_shell->GetMainPlane()->GetWindow()->GetTitle();
        const bool visited = VisitGame(game, [&] {
            // The window's caption names the table.
            EXPECT_NE(m_shell->GetMainPlane()->GetWindow()->GetTitle(), menuTitle) << name;
            // Poker builds its variations' dialogs when a dealer first calls one.
            if (auto* poker = dynamic_cast<RoomPoker*>(m_shell->GetCurrentRoom())) {
                poker->GetTournamentDialog();
                poker->GetDealersChoiceDialog();
                poker->GetDeclareDialog();
                poker->GetSimpleDeclareDialog();
                poker->GetBaseballMatchDialog();
                poker->GetTrashPassDialog();
                poker->GetTrashDiscardDialog();
            }
            checked = dravo_test::ExpectDialogTitlesCentred(m_shell->GetPlanes(), name, false);
        });
        return visited ? checked : -1;
    }
};

TEST_F(DialogTitlesTest, EveryNewerTablesDialogTitleIsCentred) {
    SignIn("Sam", "sam.plr");
    // titled: the room has built a dialog with a title by the time the table is up. Memory
    // Match, Pinochle and War build theirs later in a game (the real-window tests check those
    // where they show); here they have their caption checked.
    const struct {
        int game;
        const char* name;
        bool titled;
    } games[] = {
        {CANASTA_GAME_NUMBER, "Canasta", true},
        {CRIBBAGE_GAME_NUMBER, "Cribbage", true},
        {CROOK_GAME_NUMBER, "Crook", true},
        {EUCHRE_GAME_NUMBER, "Euchre", true},
        {GIN_GAME_NUMBER, "Gin", true},
        {MEMORY_GAME_NUMBER, "Memory Match", false},
        {PINOCHLE_GAME_NUMBER, "Pinochle", false},
        {PITCH_GAME_NUMBER, "Pitch", true},
        {POKER_GAME_NUMBER, "Poker", true},
        {RUMMY_GAME_NUMBER, "Rummy 500", true},
        {SKAT_GAME_NUMBER, "Skat", true},
        {SPACE_FLIGHT_GAME_NUMBER, "Space Flight", true},
        {SPADES_GAME_NUMBER, "Spades", true},
        {SPITE_GAME_NUMBER, "Spite and Malice", true},
        {TAROT_GAME_NUMBER, "Tarot", true},
        {WAR_GAME_NUMBER, "War", false},
    };
    int total = 0;
    for (const auto& g : games) {
        const int checked = CheckTitles(g.game, g.name);
        ASSERT_GE(checked, 0) << g.name << ": the table did not open or close";
        // A table that has titled dialogs and shows none here would pass without a check.
        if (g.titled) {
            EXPECT_GT(checked, 0) << g.name << ": no dialog title to check";
        }
        total += checked;
    }
    EXPECT_GE(total, 13);
}

}  // namespace dialogtitles_tests
