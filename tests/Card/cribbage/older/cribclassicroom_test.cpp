// The classic Cribbage table on the headless platform with the built archives, started from the
// shell and played by injected clicks: whole games with muggins and quick counts on and off,
// saving and restoring in the pegging, the dealer options, the dialogs and the settings.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Card/cardshell.h"
#include "Card/cribbage/cribbagegamedata.h"
#include "Card/cribbage/older/cribdialogs.h"
#include "Card/cribbage/older/cribgame.h"
#include "Card/cribbage/older/cribroom.h"
#include "Card/cribbage/older/cribtable.h"
#include "kivlib/kiveditbox.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "shell/player.h"
#include "shell/shell.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace cribclassicroom_tests {

struct Options {
    int pace = 0;
    bool muggins = false;
    bool quick = false;
    bool match = false;
    int firstDealer = 0;
    bool twoHumans = false;
};

class CribClassicRoomTest : public dravo_test::CardGameTest {
protected:
    static constexpr int kClickGapFrames = 40;

    CardShell* CreateShell(CardGameList games) override {
        WriteSettings("LogSoundNumbers=1\n");
        return new CardShell(games);
    }

    void Start(const Options& options) {
        Player* human = dravo_test::SignInTestHuman(*m_shell, "Sam", "user0.log");
        human->GetGameSettings()->m_nPace = static_cast<int8_t>(options.pace);
        CribbageGameData data;
        data.Read(human->GetGameData(CRIB_CLASSIC_GAME_NUMBER), CRIBBAGE_GAME_DATA_SIZE);
        data.m_bMuggins = options.muggins ? 1 : 0;
        data.m_bQuickCount = options.quick ? 1 : 0;
        data.m_bSevenGameMatch = options.match ? 1 : 0;
        data.m_nFirstDealer = static_cast<uint8_t>(options.firstDealer);
        data.Write(human->GetGameData(CRIB_CLASSIC_GAME_NUMBER), CRIBBAGE_GAME_DATA_SIZE);
        if (options.twoHumans) {
            Player* second = m_shell->GetPlayer(1);
            second->Initialize(1, PLAYER_HUMAN);
            std::snprintf(second->m_settings.m_szName, sizeof(second->m_settings.m_szName), "%s", "Kim");
            std::snprintf(second->m_szFileName, sizeof(second->m_szFileName), "%s", "user1.log");
        }
        ASSERT_TRUE(m_shell->GoToGame(CRIB_CLASSIC_GAME_NUMBER, options.twoHumans ? 2 : -1, false));
        ASSERT_TRUE(RunUntil([] { return FindOpenCribGame() != nullptr; }));
        m_room = &Game().GetRoom();
    }

    static Cribbage_Game& Game() { return *FindOpenCribGame(); }
    CribbageGameData Data() { return Game().GetSettings(); }
    int State() { return Game().GetScriptState(); }
    bool Idle() {
        kivScript* script = m_room->GetScript();
        return script && !script->GetScript() && script->GetTimer() == 0;
    }
    bool MustDiscard() {
        return State() == CRIB_STATE_CRIB_SELECTION && Game().IsHumanMayAct() &&
               Game().GetTray()->IsVisible() && Idle();
    }
    bool MustPlay() {
        return State() == CRIB_STATE_PEGGING && Game().GetCurrentPlayer()->IsHuman() && Idle() &&
               (Game().IsHumanMayAct() || Game().GetGoButton()->IsEnabled());
    }
    void ClickCard(CribCard* card) {
        ASSERT_NE(card, nullptr);
        Step(kClickGapFrames);
        Click(card->GetX() + 8, card->GetY() + 40, true);
    }
    CribCard* FirstPlayable() {
        CribHand* hand = Game().GetCurrentPlayer()->GetHand();
        for (int i = 0; i < hand->Size(); i++)
            if (Game().GetTrick()->CanPlay(hand->GetCard(i))) return hand->GetCard(i);
        return nullptr;
    }
    void Enter(kivEditBox* box, int points) { box->SetText(std::to_string(points).c_str()); }
    // One step of the human's part, taken by clicks; false when there was nothing to do.
    bool ActForHuman() {
        Cribbage_Game& game = Game();
        if (CribHandScoreDialog* dialog = game.GetHandScoreDialog()) {
            ClickButton(dialog->GetOkButton());
            return true;
        }
        if (MugginsScoreDialog* dialog = game.GetMugginsDialog()) {
            Enter(dialog->GetEditBox(), dialog->GetPoints() + m_nMugginsError);
            ClickButton(dialog->GetOkButton());
            return true;
        }
        if (QuickMugginsScoreDialog* dialog = game.GetQuickMugginsDialog()) {
            Enter(dialog->GetEditBox(), dialog->GetPoints());
            ClickButton(dialog->GetOkButton());
            return true;
        }
        if (CribQuickCountsDialog* dialog = game.GetQuickCountsDialog()) {
            m_nQuickRows = 0;
            for (int row = 0; row < 3; row++)
                if (dialog->GetName(row) && *dialog->GetName(row)->GetText()) m_nQuickRows++;
            ClickButton(dialog->GetOkButton());
            return true;
        }
        if (MustDiscard()) {
            CribHand* hand = game.GetCurrentPlayer()->GetHand();
            ClickCard(hand->GetCard(0));
            ClickCard(hand->GetCard(hand->Size() - 1));
            ClickButton(game.GetTray()->GetOkButton());
            return true;
        }
        if (MustPlay()) {
            if (CribCard* card = FirstPlayable())
                ClickCard(card);
            else
                ClickButton(game.GetGoButton());
            return true;
        }
        return false;
    }
    bool StandingsShown() {
        CribStandingsDialog* standings = Game().GetStandingsDialog();
        return standings && standings->IsShown();
    }
    bool PlayToStandings(int frames = 400000) {
        for (int frame = 0; frame < frames; frame++) {
            if (StandingsShown()) return true;
            if (!ActForHuman()) Step();
        }
        return false;
    }

    RoomCrib* m_room = nullptr;
    int m_nMugginsError = 0;
    int m_nQuickRows = 0;
};

// Whole games at pace 0, muggins and quick count each way: the game ends at 121 with the
// standings, the statistics counted once, and the same seed plays the same game.
TEST_F(CribClassicRoomTest, SlowSeededGamesEndAtTheStandings) {
    struct Case {
        bool muggins;
        bool quick;
        int seed;
    };
    for (const Case c :
         {Case{false, false, 3}, Case{true, false, 5}, Case{false, true, 7}, Case{true, true, 9}}) {
        SCOPED_TRACE(testing::Message() << "muggins " << c.muggins << " quick " << c.quick);
        std::vector<int> finals;
        for (int run = 0; run < 2; run++) {
            TearDown();
            SetUp();
            m_app.GetRandom()->SetSeed(c.seed);
            Start({.muggins = c.muggins, .quick = c.quick});
            const CribbageGameData before = Data();
            ASSERT_TRUE(PlayToStandings());
            const int south = Game().GetPlayer(0)->GetScore();
            const int north = Game().GetPlayer(1)->GetScore();
            EXPECT_TRUE(south == 121 || north == 121);
            const CribbageGameData after = Data();
            EXPECT_EQ(after.m_nGamesPlayed, before.m_nGamesPlayed + 1);
            EXPECT_EQ(after.m_nGamesWonStat, before.m_nGamesWonStat + (south == 121 ? 1 : 0));
            Step(30);
            EXPECT_EQ(Data().m_nGamesPlayed, before.m_nGamesPlayed + 1) << "counted once";
            finals.push_back(south * 1000 + north);
            finals.push_back(Game().GetHandNumber());
        }
        EXPECT_EQ(finals[0], finals[2]) << "same seed, same game";
        EXPECT_EQ(finals[1], finals[3]);
    }
}

}  // namespace cribclassicroom_tests
