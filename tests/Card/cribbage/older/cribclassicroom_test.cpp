// The classic Cribbage table on the headless platform with the built archives, started from the
// shell and played by injected clicks: whole games with muggins and quick counts on and off,
// saving and restoring in the pegging, the dealer options, the dialogs and the settings.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/settingsdialog.h"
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
    bool speech = true;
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
        human->GetGameSettings()->m_bSpeech = options.speech ? 1 : 0;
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

    // Plays on until a muggins entry is asked for, the entry left to the test.
    bool PlayToMugginsDialog(int frames = 200000) {
        for (int frame = 0; frame < frames; frame++) {
            if (Game().GetMugginsDialog()) return true;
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
            StartAgain();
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

// A run started again starts as the first did, though the first saved the player's profile: the
// menu that the next game is started from waits as long, so a seed plays the same game.
TEST_F(CribClassicRoomTest, ARunStartedAgainStartsAsTheFirst) {
    const uint64_t first = dravo_test::Headless().m_clock.Milliseconds();
    Start({});
    // As the end of a game does.
    ASSERT_TRUE(m_shell->GetPlayer(0)->Save());
    StartAgain();
    EXPECT_EQ(dravo_test::Headless().m_clock.Milliseconds(), first);
}

// What the table shows of the pegging: the count, its series, the played cards in order and how
// many of them lie under a marker.
struct Pegging {
    int count = 0;
    int series = 0;
    std::vector<int> played;
    int marked = 0;
    bool operator==(const Pegging&) const = default;
};

Pegging PeggingOf(Cribbage_Game& game) {
    Pegging p;
    p.count = game.GetTrick()->GetCount();
    p.series = game.GetTrick()->GetSeries();
    for (int i = 0; i < game.GetPlayed()->Size(); i++)
        p.played.push_back(static_cast<CribCard*>(game.GetPlayed()->At(i))->GetPackedCard());
    for (int i = 0; i < CRIB_MARKERS; i++)
        if (game.GetTrick()->GetMarker(i)->IsVisible()) p.marked++;
    return p;
}

// Saved on the human's turn after a Go broke the series and after a 31, the restored game shows
// the same count, series and markers, and plays on.
TEST_F(CribClassicRoomTest, SavedAfterAGoAndAfterThirtyOneRestoresTheCount) {
    m_app.GetRandom()->SetSeed(17);
    Start({});
    ASSERT_EQ(m_room->GetSaveStateSize(), 152);
    EXPECT_TRUE(m_room->SupportsSaving());
    bool afterGo = false, afterThirtyOne = false;
    for (int frame = 0; frame < 400000 && !(afterGo && afterThirtyOne); frame++) {
        if (StandingsShown()) {
            ClickButton(Game().GetStandingsDialog()->GetOkButton());
            continue;
        }
        if (MustPlay()) {
            CribTrick* trick = Game().GetTrick();
            const bool go = !afterGo && trick->GetCount() > 0 && trick->GetSeries() < trick->GetPlayedCount();
            const bool thirtyOne = !afterThirtyOne && trick->GetCount() == 0 && trick->GetPlayedCount() > 0;
            if (go || thirtyOne) {
                SCOPED_TRACE(go ? "after a go" : "after 31");
                const Pegging before = PeggingOf(Game());
                std::vector<uint8_t> saved(152), again(152);
                m_room->SaveState(saved.data());
                EXPECT_EQ(saved[138], before.count);
                EXPECT_EQ(saved[139], before.series);
                m_room->RestoreState(saved.data());
                ASSERT_TRUE(RunUntil([this] { return MustPlay(); }, 3000));
                EXPECT_EQ(PeggingOf(Game()), before);
                m_room->SaveState(again.data());
                EXPECT_EQ(saved, again);
                (go ? afterGo : afterThirtyOne) = true;
            }
        }
        if (!ActForHuman()) Step();
    }
    EXPECT_TRUE(afterGo);
    EXPECT_TRUE(afterThirtyOne);
    EXPECT_TRUE(PlayToStandings());
}

// With the South option South deals the first game and North the second.
TEST_F(CribClassicRoomTest, FirstDealerAlternatesByGame) {
    m_app.GetRandom()->SetSeed(29);
    Start({.firstDealer = 0});
    ASSERT_TRUE(RunUntil([this] { return MustDiscard(); }, 20000));
    EXPECT_EQ(Game().GetDealer(), 0);
    EXPECT_EQ(Game().GetGameNumber(), 1);
    ASSERT_TRUE(PlayToStandings());
    ClickButton(Game().GetStandingsDialog()->GetOkButton());
    ASSERT_TRUE(RunUntil([this] { return MustDiscard(); }, 20000));
    EXPECT_EQ(Game().GetGameNumber(), 2);
    EXPECT_EQ(Game().GetHandNumber(), 1);
    EXPECT_EQ(Game().GetDealer(), 1);
}

// Muggins judged: the counter keeps at most the true points and the opponent takes the
// difference either way; a right entry is not announced.
TEST_F(CribClassicRoomTest, MugginsJudgesTheEntry) {
    m_app.GetRandom()->SetSeed(31);
    Start({.muggins = true});
    ASSERT_TRUE(RunUntil([this] { return MustDiscard(); }, 20000));
    struct Case {
        int points;
        int entry;
        int counter;
        int opponent;
    };
    for (const Case c : {Case{8, 6, 6, 2}, Case{8, 10, 8, 2}, Case{8, 8, 8, 0}, Case{0, 0, 0, 0}}) {
        Cribbage_Game& game = Game();
        game.GetCurrentPlayer()->SetScore(10);
        game.GetOtherPlayer()->SetScore(10);
        EXPECT_EQ(game.JudgeMuggins(c.points, c.entry, false), c.entry - c.points);
        EXPECT_EQ(game.GetCurrentPlayer()->GetScore(), 10 + c.counter);
        EXPECT_EQ(game.GetOtherPlayer()->GetScore(), 10 + c.opponent);
        EXPECT_EQ(game.GetPegPoints(), c.counter);
    }
    // In play: an entry two short is announced, a right one is not.
    m_nMugginsError = -2;
    const int announced = CountInLog("Muggins!");
    ASSERT_TRUE(PlayToMugginsDialog());
    MugginsScoreDialog* dialog = Game().GetMugginsDialog();
    // An empty entry leaves the dialog up.
    dialog->GetEditBox()->SetText("");
    ClickButton(dialog->GetOkButton());
    ASSERT_EQ(Game().GetMugginsDialog(), dialog);
    const int points = dialog->GetPoints();
    const int counter = Game().GetCurrentPlayer()->GetScore();
    const int opponent = Game().GetOtherPlayer()->GetScore();
    ASSERT_TRUE(ActForHuman());
    if (points >= 2) {
        EXPECT_EQ(Game().GetCurrentPlayer()->GetScore(), counter + points - 2);
        EXPECT_EQ(Game().GetOtherPlayer()->GetScore(), opponent + 2);
        EXPECT_EQ(CountInLog("Muggins!"), announced + 1);
    }
    m_nMugginsError = 0;
    const int before = CountInLog("Muggins!");
    ASSERT_TRUE(PlayToMugginsDialog());
    ASSERT_TRUE(ActForHuman());
    EXPECT_EQ(CountInLog("Muggins!"), before);
}

// The settings file lays out South's six cards, the starter and the dealer; a human's 29
// raises its rewards.
TEST_F(CribClassicRoomTest, DebuggingDealAndTheRewardsOfATwentyNine) {
    WriteSettings(
        "LogSoundNumbers=1\nEnableRewards=1\nCribbageSouthHand=5H 5C 5D JS QC KC\nCribbageUpCard=5S\n"
        "CribbageDealer=0\n");
    // The rewards are recorded in the player's folder.
    m_root.Write("user/user0/keep", "");
    m_app.GetRandom()->SetSeed(37);
    Start({.firstDealer = 0});
    ASSERT_TRUE(RunUntil([this] { return MustDiscard(); }, 20000));
    EXPECT_EQ(Game().GetDealer(), 0) << "a dealer key equal to the dealer changes nothing";
    CribHand* hand = Game().GetPlayer(0)->GetHand();
    ASSERT_EQ(hand->Size(), 6);
    const int want[6][2] = {{5, 3}, {5, 1}, {5, 2}, {11, 0}, {12, 1}, {13, 1}};
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(hand->GetCard(i)->GetRank(), want[i][0]);
        EXPECT_EQ(hand->GetCard(i)->GetSuit(), want[i][1]);
    }
    EXPECT_NE(LogText().find("SUMMARY: HANDS:\nCribbageSouthHand=5H 5C 5D JS QC KC \n"), std::string::npos);
    EXPECT_NE(LogText().find("CribbageUpCard=5S\nCribbageDealer=0\n"), std::string::npos);
    // The queen and king go to the crib.
    ClickCard(hand->GetCard(5));
    ClickCard(hand->GetCard(4));
    ClickButton(Game().GetTray()->GetOkButton());
    for (int frame = 0; frame < 200000 && CountInLog("Reward #61") == 0 && !StandingsShown(); frame++)
        if (!ActForHuman()) Step();
    EXPECT_EQ(CountInLog("Reward #61"), 1);
    EXPECT_EQ(CountInLog("Reward #51"), 1);
    EXPECT_EQ(CountInLog("Reward #53"), 1);
}

// A move of no kind the game knows asserts and changes nothing.
TEST_F(CribClassicRoomTest, UnknownMoveAssertsAndChangesNothing) {
    m_app.GetRandom()->SetSeed(41);
    Start({});
    ASSERT_TRUE(RunUntil([this] { return MustDiscard(); }, 20000));
    std::vector<uint8_t> before(152), after(152);
    m_room->SaveState(before.data());
    const int asserts = CountAsserts("false");
    Game().SendMove(9, nullptr, 0);
    EXPECT_EQ(CountAsserts("false"), asserts + 1);
    m_room->SaveState(after.data());
    EXPECT_EQ(before, after);
    EXPECT_EQ(State(), CRIB_STATE_CRIB_SELECTION);
}

// Choosing the colour or track the other seat has swaps the two seats'.
TEST_F(CribClassicRoomTest, SeatColoursAndTracksSwap) {
    Start({});
    m_room->m_aEditPegColor[0] = 0;
    m_room->m_aEditPegColor[1] = 1;
    m_room->OnSettingsDropList(nullptr, 50, 3102006, 62);
    EXPECT_EQ(m_room->m_aEditPegColor[0], 1);
    EXPECT_EQ(m_room->m_aEditPegColor[1], 0);
    m_room->m_aEditTrack[0] = 1;
    m_room->m_aEditTrack[1] = 0;
    m_room->OnSettingsDropList(nullptr, 50, 3102008, 65);
    EXPECT_EQ(m_room->m_aEditTrack[1], 1);
    EXPECT_EQ(m_room->m_aEditTrack[0], 0);
}

// Between two humans nothing is spoken; the captions still show, each clear of the played cards.
TEST_F(CribClassicRoomTest, TwoHumansSeeCaptionsOnly) {
    m_app.GetRandom()->SetSeed(43);
    Start({.twoHumans = true});
    const auto clearOfPlayedCards = [this](kivView& caption) {
        const int left = caption.GetX() + caption.GetCelOffsetX(),
                  top = caption.GetY() + caption.GetCelOffsetY();
        const int right = left + caption.GetWidth(), bottom = top + caption.GetHeight();
        for (int seat = 0; seat < 2; seat++) {
            CribHand* hand = Game().GetPlayer(seat)->GetHand();
            for (int i = 0; i < hand->Size(); i++) {
                CribCard* card = hand->GetCard(i);
                if (!card->m_bPlayed || !card->IsVisible()) continue;
                const int x = card->GetX() + card->GetCelOffsetX(), y = card->GetY() + card->GetCelOffsetY();
                if (left < x + card->GetWidth() && x < right && top < y + card->GetHeight() && y < bottom)
                    return false;
            }
        }
        return right > left;
    };
    int captions = 0;
    for (int frame = 0; frame < 200000 && captions < 5 && !StandingsShown(); frame++) {
        kivView* caption = Game().GetCaption();
        if (caption && caption->IsVisible() && Idle()) {
            ++captions;
            EXPECT_TRUE(clearOfPlayedCards(*caption)) << "caption " << captions;
            Game().HideScoreTexts();
        }
        if (!ActForHuman()) Step();
    }
    EXPECT_EQ(captions, 5);
    EXPECT_EQ(CountInLog("\n*****\n"), 0);
}

// After a lead and an answer, a computer's card that pairs the answer and makes fifteen (after
// an ace and a seven, a seven) says the fifteen, then the pair, and only then pegs its 4 points.
TEST_F(CribClassicRoomTest, AComputersFifteenAndPairAreSaidInTurnBeforeThePeg) {
    // North's four cards (hearts) for each try; South keeps a seven, six, four and three of spades.
    const int tries[][4] = {{1, 7, 13, 12}, {9, 3, 13, 12}, {3, 6, 13, 12}, {7, 4, 13, 12}, {1, 7, 9, 3}};
    bool played = false;
    for (const auto& north : tries) {
        if (played) break;
        TearDown();
        SetUp();
        m_app.GetRandom()->SetSeed(53);
        Start({.firstDealer = 0});
        ASSERT_TRUE(RunUntil([this] { return MustDiscard(); }, 20000));
        ASSERT_EQ(Game().GetDealer(), 0) << "North leads";
        const int south[6] = {7, 6, 4, 3, 13, 12};
        CribHand* northHand = Game().GetPlayer(1)->GetHand();
        CribHand* southHand = Game().GetPlayer(0)->GetHand();
        ASSERT_EQ(northHand->Size(), 4);
        for (int i = 0; i < 4; i++)
            northHand->GetCard(i)->SetPackedCard(static_cast<uint8_t>(0x30 | north[i]));
        for (int i = 0; i < 6; i++) {
            southHand->GetCard(i)->SetPackedCard(static_cast<uint8_t>(south[i]));
            southHand->GetCard(i)->ShowFace();
        }
        ClickCard(southHand->GetCard(5));
        ClickCard(southHand->GetCard(4));
        ClickButton(Game().GetTray()->GetOkButton());
        ASSERT_TRUE(RunUntil([this] { return MustPlay() || StandingsShown(); }, 20000));
        ASSERT_EQ(Game().GetTrick()->GetPlayedCount(), 1);
        // South answers with the card the lead and two of it make fifteen with, when North holds one.
        const int lead = Game().GetTrick()->GetRank(0);
        const int answer = (15 - (lead > 10 ? 10 : lead)) % 2 == 0 ? (15 - (lead > 10 ? 10 : lead)) / 2 : 0;
        bool northHolds = false;
        for (int i = 0; i < 4; i++) northHolds |= north[i] == answer && north[i] != lead;
        CribCard* reply = nullptr;
        for (int i = 0; i < southHand->Size(); i++)
            if (southHand->GetCard(i)->GetRank() == answer) reply = southHand->GetCard(i);
        if (!northHolds || !reply) continue;
        const int before = Game().GetPlayer(1)->GetScore();
        const size_t logged = LogText().size();
        ClickCard(reply);
        ASSERT_TRUE(RunUntil([this] { return MustPlay() || StandingsShown(); }, 20000));
        ASSERT_EQ(Game().GetTrick()->GetRank(2), answer);
        EXPECT_EQ(Game().GetPlayer(1)->GetScore(), before + 4);
        const std::string log = LogText().substr(logged);
        const size_t fifteen = log.find("\n*****\nFifteen for 2!\n*****\n");
        const size_t pair = log.find("\n*****\nPair for 2!\n*****\n");
        const size_t peg = log.find("resourceID = 4024");
        ASSERT_NE(fifteen, std::string::npos);
        ASSERT_NE(pair, std::string::npos);
        ASSERT_NE(peg, std::string::npos);
        EXPECT_LT(fifteen, pair);
        EXPECT_LT(pair, peg);
        played = true;
    }
    EXPECT_TRUE(played) << "North never led into a fifteen with a pair";
}

// With speech off, a computer's Go shows the Go caption.
TEST_F(CribClassicRoomTest, WithSpeechOffAComputersGoShowsItsCaption) {
    m_app.GetRandom()->SetSeed(47);
    Start({.speech = false});
    bool shown = false;
    const std::string go = GetString("SID_CRIBBAGE_GO");
    for (int frame = 0; frame < 400000 && !shown && !StandingsShown(); frame++) {
        kivText* line = Game().GetCaptionText(0);
        shown = line && line->IsVisible() && go == line->GetText();
        if (!ActForHuman()) Step();
    }
    EXPECT_TRUE(shown);
}

// Quick count on: when the non-dealer's hand wins in the pass, the dealer's hand and the crib are
// not counted, the quick counts show one row, and the normal count then ends the game.
TEST_F(CribClassicRoomTest, AWinInTheQuickPassLeavesOneRow) {
    m_app.GetRandom()->SetSeed(59);
    Start({.quick = true});
    bool set = false;
    int nonDealer = -1;
    m_onFrame = [&] {
        Cribbage_Game* game = FindOpenCribGame();
        kivScript* script = game ? game->GetRoom().GetScript() : nullptr;
        if (set || !script || script->GetNextState() != CRIB_STATE_COUNT_START ||
            script->GetState() == CRIB_STATE_COUNT_START)
            return;
        // The non-dealer is one short of the game when the counting starts.
        nonDealer = 1 - game->GetDealer();
        game->GetPlayer(nonDealer)->SetScore(120);
        set = true;
    };
    for (int frame = 0; frame < 400000 && !StandingsShown() && m_nQuickRows == 0; frame++)
        if (!ActForHuman()) Step();
    m_onFrame = nullptr;
    ASSERT_TRUE(set);
    ASSERT_EQ(m_nQuickRows, 1) << "the pass stops at the winning hand";
    EXPECT_EQ(Game().GetQuickInfo().finalScoreCount, 1);
    EXPECT_EQ(Game().GetQuickInfo().finalScorePlayers[0], nonDealer);
    ASSERT_TRUE(PlayToStandings());
    EXPECT_EQ(Game().GetPlayer(nonDealer)->GetScore(), 121);
}

// Before the first deal no change restarts; once a game is under way muggins and the first dealer
// do, the card sorting does not, and a new sorting lays the human's hand out again.
TEST_F(CribClassicRoomTest, SettingsThatRestartAndASortingChange) {
    m_app.GetRandom()->SetSeed(61);
    Start({});
    const auto needsRestart = [this](int option, int value) {
        m_room->OpenSettingsDialog(SETTINGS_TAB_SETTINGS, false);
        SettingsDialog* dialog = GetSettingsDialog();
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return false;
        if (option == 11)
            dialog->CheckCheckBox(option);
        else
            dialog->SetRadioSelection(option, value);
        const bool restart = m_room->SettingsNeedRestart(dialog, SETTINGS_ID_BASE);
        m_room->CloseSettingsDialog();
        return restart;
    };
    ASSERT_TRUE(Game().IsGameOver());
    EXPECT_FALSE(needsRestart(11, 1)) << "muggins before the first deal";
    ASSERT_TRUE(RunUntil([this] { return MustDiscard(); }, 20000));
    ClickCard(Game().GetPlayer(0)->GetHand()->GetCard(0));
    ClickCard(Game().GetPlayer(0)->GetHand()->GetCard(1));
    ClickButton(Game().GetTray()->GetOkButton());
    ASSERT_TRUE(RunUntil([this] { return !Game().IsGameOver() && MustPlay(); }, 20000));
    EXPECT_TRUE(needsRestart(11, 1)) << "muggins in a game";
    EXPECT_TRUE(needsRestart(2, 1)) << "the first dealer in a game";
    EXPECT_FALSE(needsRestart(1, 2)) << "the sorting";
    // Descending: the highest card lies first.
    m_room->OpenSettingsDialog(SETTINGS_TAB_SETTINGS, false);
    GetSettingsDialog()->SetRadioSelection(1, 2);
    m_room->ApplySettings(GetSettingsDialog(), SETTINGS_ID_BASE);
    m_room->CloseSettingsDialog();
    CribHand* hand = Game().GetPlayer(0)->GetHand();
    int leftmost = -1, highest = 0;
    for (int i = 0; i < hand->Size(); i++) {
        CribCard* card = hand->GetCard(i);
        if (card->m_bPlayed) continue;
        highest = std::max(highest, card->GetRank());
        if (leftmost < 0 || card->GetX() < hand->GetCard(leftmost)->GetX()) leftmost = i;
    }
    EXPECT_EQ(hand->GetCard(leftmost)->GetRank(), highest);
    EXPECT_EQ(Data().m_nCardSorting, 2);
    EXPECT_TRUE(MustPlay()) << "no restart";
}

}  // namespace cribclassicroom_tests
