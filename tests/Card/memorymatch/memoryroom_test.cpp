// The Memory Match room on the headless platform with the built archives: the room script's
// openings (solo, peek, no peek), turns played by clicks, the end of a solo game, saving with a
// card face up and restoring, the descriptor's dialog and answers, and the settings page.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Card/cardshell.h"
#include "Card/memorymatch/memorycard.h"
#include "Card/memorymatch/memorygame.h"
#include "Card/memorymatch/memorygamedata.h"
#include "Card/memorymatch/memorymatchpictures.h"
#include "Card/memorymatch/memoryplayer.h"
#include "Card/memorymatch/memoryroom.h"
#include "Card/memorymatch/memoryroominterface.h"
#include "Card/memorymatch/memoryscripts.h"
#include "Card/memorymatch/memorysettingspage.h"
#include "Card/memorymatch/memorystandingsdialog.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/stringlookup.h"
#include "shell/analytics.h"
#include "shell/player.h"
#include "shell/settingsdialog.h"
#include "shell/statisticsdialog.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace memoryroom_tests {

using dravo_test::Headless;

// Opens the Memory Match room inside a real card shell and drives it with simulated clicks and
// keys, then checks what the room script, the table, the profile and the dialogs report.
// StartMemory has to run first in tests that use m_game or m_room, because it signs the players
// in, writes their options and fills both pointers. From there a test lets frames pass with
// RunUntil, often with an m_onFrame hook that notes when something appears or goes. WaitsForTurn
// is the usual meeting point: PlayTurn starts and normally ends there, so turns can be chained
// without counting ticks.
class MemoryRoomTest : public dravo_test::CardGameTest {
protected:
    CardShell* CreateShell(CardGameList games) override {
        // The setting is written before the shell is constructed. SoundsPlayed depends on sound
        // numbers being in the log.
        WriteSettings("LogSoundNumbers=1\n");
        return new CardShell(games);
    }
    // A typed key, as a dialog's hot keys see it.
    void Type(int key) {
        plat::WindowMessage message;
        message.kind = plat::WindowMessage::Char;
        message.key = key;
        Headless().m_display.QueueMessage(message);
        // Pumping hands the queued key over first, so the frame stepped next already runs with it.
        Headless().m_display.PumpEvents(nullptr);
        Step();
    }

    // Signs the players in with the options and enters the game in its one- or two-player
    // variation; waits until the room script has reached its first state.
    void StartMemory(int players, int grid = 0, int difficulty = 1, bool peek = true, int pairs = 0) {
        m_shell->GetPlayer(0);
        Player* human = SignIn("Sam", "user0.log");
        if (players == 2) {
            // Seat 1 gets its name and file name by hand rather than through SignIn. The name
            // matters later, when the starter banner is searched for "Kim".
            Player* second = m_shell->GetPlayer(1);
            second->Initialize(1, PLAYER_HUMAN);
            std::snprintf(second->m_settings.m_szName, sizeof(second->m_settings.m_szName), "%s", "Kim");
            std::snprintf(second->m_szFileName, sizeof(second->m_szFileName), "%s", "user1.log");
        }
        MemoryGameData data;
        // The whole block is read, four fields are changed and the block is written back, so the
        // other fields keep their values. This must come before GoToGame for the game to open with
        // these options.
        ASSERT_TRUE(data.Read(human->GetGameData(MEMORY_GAME_NUMBER), MEMORY_GAME_DATA_SIZE));
        data.m_nGridSize = grid;
        data.m_nDeckDifficulty = difficulty;
        data.m_bPeek = peek ? 1 : 0;
        data.m_nPairsToWin = pairs;
        ASSERT_TRUE(data.Write(human->GetGameData(MEMORY_GAME_NUMBER), MEMORY_GAME_DATA_SIZE));
        ASSERT_TRUE(m_shell->GoToGame(MEMORY_GAME_NUMBER, players, false));
        // The wait ends as soon as an open game is found, not when play may begin. A test can
        // therefore still set m_onFrame and watch the opening.
        ASSERT_TRUE(RunUntil([] { return FindOpenMemoryGame() != nullptr; }));
        m_game = FindOpenMemoryGame();
        m_room = &m_game->GetRoom();
    }
    // A result of -1 stands for a room that has no script.
    int ScriptState() const { return m_room->GetScript() ? m_room->GetScript()->GetState() : -1; }
    // The turn state alone is not enough: a nested script may still be running or the game may be
    // busy. Clicks are held back until all three conditions agree.
    bool WaitsForTurn() const {
        return ScriptState() == MEMORY_STATE_TURN && !m_room->GetScript()->GetScript() && !m_game->IsBusy();
    }
    int Now() const { return KIVshell->GetGameTime(); }
    // Clicks the middle of the card. The index is the deck index, not the place on the table, and
    // a card that has already left the table fails the visibility check.
    void ClickCard(int index) {
        MemoryCard* card = m_game->GetCard(index);
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(card->IsVisible());
        Click(card->GetX() + MEMORY_CARD_WIDTH / 2, card->GetY() + MEMORY_CARD_HEIGHT / 2);
    }
    // One turn of two clicks, run until the next turn may start (or the game is over).
    void PlayTurn(int a, int b) {
        ASSERT_TRUE(RunUntil([this] { return WaitsForTurn(); }));
        ClickCard(a);
        ClickCard(b);
        // After the last match no further turn comes, so reaching the end-game state or a later
        // one also ends the wait.
        ASSERT_TRUE(RunUntil([this] { return WaitsForTurn() || ScriptState() >= MEMORY_STATE_END_GAME; }));
    }
    // The partner of a card on the table, by the rules' ranks.
    int Partner(int index) const { return m_game->GetState().FindPartner(index); }
    // The comma closes the number, so a search for 11 does not also count 110. The count covers
    // the log so far, which is why a caller compares it with an earlier count.
    int SoundsPlayed(int sound) { return CountInLog("resourceID = " + std::to_string(sound) + ","); }
    // Decodes the seat's profile block afresh on each call, so a test sees what the game has
    // stored there since the last look.
    MemoryGameData Data(int seat = 0) {
        MemoryGameData data;
        data.Read(m_shell->GetPlayer(seat)->GetGameData(MEMORY_GAME_NUMBER), MEMORY_GAME_DATA_SIZE);
        return data;
    }

    // Both stay null until StartMemory has found the open game. The room is obtained from that
    // game, and the fixture deletes neither.
    MemoryGame* m_game = nullptr;
    MemoryRoom* m_room = nullptr;
};

TEST_F(MemoryRoomTest, SoloOpensWithoutBannerPeekOrBlackout) {
    StartMemory(1);
    bool bannerSeen = false, faceUpSeen = false;
    // The flags are or-ed frame by frame, so a banner or a face that shows for a single frame is
    // still caught after the wait.
    m_onFrame = [&] {
        bannerSeen |= m_room->GetStarterBanner().IsShown();
        for (int i = 0; i < m_game->GetState().GetCardCount(); ++i)
            faceUpSeen |= m_game->GetCard(i)->IsVisible() && m_game->GetCard(i)->IsFaceUp();
    };
    ASSERT_TRUE(RunUntil([this] { return WaitsForTurn(); }));
    // The hook refers to local variables of this test, so it is removed once the watching is done.
    m_onFrame = nullptr;
    EXPECT_FALSE(bannerSeen);
    EXPECT_FALSE(faceUpSeen);
    EXPECT_EQ(m_game->GetState().GetCardCount(), 16);
    // Laid out row by row from (199, 77), 90 apart; deck card i at position 15 - i.
    EXPECT_EQ(m_game->GetCardAt(0)->GetX(), 199);
    // Position 5 on the 4 by 4 table is row 1, column 1: x is 199 + 90 = 289 and y is 77 + 90 =
    // 167.
    EXPECT_EQ(m_game->GetCardAt(5)->GetX(), 289);
    EXPECT_EQ(m_game->GetCardAt(5)->GetY(), 167);
    EXPECT_EQ(m_game->GetCardAt(0), m_game->GetCard(15));
    // A solo game counts as over until a card has been turned, even though the table is dealt and
    // waiting.
    EXPECT_TRUE(m_room->IsGameOver());
}

// Records the calls the usage report hears for one feature; set for its own lifetime.
class FeatureCalls : public AnalyticsWatcher {
public:
    // Registers itself and keeps the watcher it replaces, which the destructor puts back. Nested
    // objects must therefore end in reverse order. The list and the feature name are declared
    // before m_pPrevious, so both exist by the time calls can arrive.
    explicit FeatureCalls(std::string feature)
        : m_feature(std::move(feature)), m_pPrevious(Analytics::SetWatcher(this)) {}
    ~FeatureCalls() override { Analytics::SetWatcher(m_pPrevious); }
    // Copying is barred because the registered address is that of this object, and a copy's
    // destructor would restore the previous watcher too early.
    FeatureCalls(const FeatureCalls&) = delete;
    FeatureCalls& operator=(const FeatureCalls&) = delete;
    void BeginFeature(const char* feature) override { Note("begin", feature); }
    void StartFeatureTimer(const char* feature) override { Note("timer", feature); }
    void EndFeature(const char* feature) override { Note("end", feature); }

    std::vector<std::string> calls;

private:
    // Compares the text, not the pointer, and drops calls for other features. The name must not be
    // null.
    void Note(const char* call, const char* feature) {
        if (m_feature == feature) calls.push_back(call);
    }
    std::string m_feature;
    AnalyticsWatcher* m_pPrevious;
};

TEST_F(MemoryRoomTest, TheRoomReportsItsFeatureFromEntryToLeaving) {
    // Created before the room is entered, since "begin" and "timer" are already expected when
    // StartMemory returns.
    FeatureCalls calls("Games.MemoryMatch");
    StartMemory(1);
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"begin", "timer"}));
    m_shell->GoToRoom(SHELL_ROOM_MAIN_MENU, false);
    ASSERT_TRUE(RunUntil([this] { return m_shell->GetCurrentRoomNum() == SHELL_ROOM_MAIN_MENU; }));
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"begin", "timer", "end"}));
}

TEST_F(MemoryRoomTest, TwoPlayersPeekThenPlay) {
    StartMemory(2);
    // A value of -1 means not seen yet, so each variable keeps the time of the first frame that
    // fits.
    int pictureShown = -1, pictureHidden = -1, faceUp = -1, faceDown = -1;
    m_onFrame = [&] {
        // The cast gives null both when no nested script runs and when it is of another kind. The
        // picture therefore also counts as hidden once the peek script has gone.
        auto* peek = dynamic_cast<PeekScreenScript*>(m_room->GetScript()->GetScript());
        if (peek && peek->GetPicture()->IsVisible() && pictureShown < 0) pictureShown = Now();
        if (pictureShown >= 0 && pictureHidden < 0 && (!peek || !peek->GetPicture()->IsVisible()))
            pictureHidden = Now();
        // Card 0 stands for the whole table while timing; the loop after the wait checks that all
        // 16 cards are face down.
        const bool up = m_game->GetCard(0)->IsFaceUp();
        if (up && faceUp < 0) faceUp = Now();
        if (faceUp >= 0 && !up && faceDown < 0) faceDown = Now();
    };
    const int before = SoundsPlayed(MEMORY_SOUND_PEEK_OVER);
    ASSERT_TRUE(RunUntil([this] { return WaitsForTurn(); }));
    m_onFrame = nullptr;
    // With the picture first seen at tick t, it goes at about t + 180, the cards turn up at t +
    // 200 and down again at t + 500. Times are sampled per frame, hence the margin of 3.
    EXPECT_NEAR(pictureHidden - pictureShown, 180, 3);
    EXPECT_NEAR(faceUp - pictureHidden, 20, 3);
    EXPECT_NEAR(faceDown - faceUp, 300, 3);
    EXPECT_EQ(SoundsPlayed(MEMORY_SOUND_PEEK_OVER), before + 1);
    for (int i = 0; i < 16; ++i) EXPECT_FALSE(m_game->GetCard(i)->IsFaceUp());

    // A miss hands the turn over; a match keeps it.
    const int first = m_game->GetState().GetCurrentPlayer();
    // b moves up until its rank differs from card 0 and neither card is wild, which makes the turn
    // a certain miss. With ranks 5, 5, 9 it stops at index 2.
    int a = 0, b = 1;
    while (m_game->GetState().GetRank(a) == m_game->GetState().GetRank(b) || m_game->GetState().IsWild(a) ||
           m_game->GetState().IsWild(b))
        ++b;
    PlayTurn(a, b);
    EXPECT_EQ(m_game->GetState().GetCurrentPlayer(), 1 - first);
    EXPECT_EQ(m_game->GetState().GetMisses(), 1);
    // The missed cards are still on the table, so card 0 can be used again, this time by the other
    // player, who keeps the turn after the match.
    PlayTurn(a, Partner(a));
    EXPECT_EQ(m_game->GetState().GetCurrentPlayer(), 1 - first);
    EXPECT_FALSE(m_game->GetCard(a)->IsVisible());
    EXPECT_FALSE(m_room->IsGameOver());
}

TEST_F(MemoryRoomTest, EveryThirdRoundIsABlackoutWithoutAPeek) {
    StartMemory(2);
    ASSERT_TRUE(RunUntil([this] { return WaitsForTurn(); }));
    // On to round 3, as two cleared tables would bring it.
    m_game->NewRound();
    m_game->NewRound();
    ASSERT_TRUE(m_game->GetState().IsBlackoutRound());
    // NewRound was called outside the script, so the script is sent back to an opening state to
    // play the opening of round 3.
    m_room->SetScriptState(MEMORY_STATE_READY_SOUND, 0);
    bool blackout = false, faceUp = false, banner = false;
    m_onFrame = [&] {
        // The blackout is recognised by the type of the nested script, looked at on each frame
        // because it has ended by the time a turn may start.
        blackout |= dynamic_cast<BlackOutScript*>(m_room->GetScript()->GetScript()) != nullptr;
        banner |= m_room->GetStarterBanner().IsShown();
        for (int i = 0; i < m_game->GetState().GetCardCount(); ++i)
            faceUp |= m_game->GetCard(i)->IsVisible() && m_game->GetCard(i)->IsFaceUp();
    };
    Step(2);
    ASSERT_TRUE(RunUntil([this] { return WaitsForTurn(); }));
    m_onFrame = nullptr;
    EXPECT_TRUE(blackout);
    EXPECT_TRUE(banner);
    EXPECT_FALSE(faceUp);
    EXPECT_FALSE(m_room->GetStarterBanner().IsShown());
}

TEST_F(MemoryRoomTest, WithoutPeekTheBannerNamesTheStarter) {
    StartMemory(2, 0, 1, false);
    int shown = -1, hidden = -1;
    m_onFrame = [&] {
        const bool on = m_room->GetStarterBanner().IsShown();
        if (on && shown < 0) shown = Now();
        if (shown >= 0 && !on && hidden < 0) hidden = Now();
    };
    ASSERT_TRUE(RunUntil([this] { return WaitsForTurn(); }));
    m_onFrame = nullptr;
    EXPECT_NEAR(hidden - shown, 180, 3);
    // The text can still be read after the banner has been hidden. It is searched for the name
    // rather than compared whole, as other words may surround it.
    const std::string name = m_room->GetStarterBanner().GetNameText()->GetText();
    EXPECT_NE(name.find(m_game->GetState().GetCurrentPlayer() == 0 ? "Sam" : "Kim"), std::string::npos)
        << name;
}

TEST_F(MemoryRoomTest, ASoloGamePlayedToItsStandings) {
    StartMemory(1, 0, 0);
    ASSERT_TRUE(RunUntil([this] { return WaitsForTurn(); }));
    // A miss first, then every pair by its partner.
    int a = 0, b = 1;
    while (m_game->GetState().GetRank(a) == m_game->GetState().GetRank(b) || m_game->GetState().IsWild(a) ||
           m_game->GetState().IsWild(b))
        ++b;
    PlayTurn(a, b);
    EXPECT_FALSE(m_room->IsGameOver());
    const MemoryState& state = m_game->GetState();
    // Each pass takes the lowest card left and its partner. Sixteen cards need far fewer than 20
    // passes, so the guard just keeps a game that never ends from looping forever.
    for (int guard = 0; guard < 20 && !state.IsGameWon(); ++guard) {
        int first = -1;
        for (int i = 0; i < state.GetCardCount() && first < 0; ++i)
            if (state.IsOnTable(i)) first = i;
        // A last card without a partner is a turn of one click, so PlayTurn with its two clicks
        // does not fit.
        if (state.CountOnTable() == 1) {
            ASSERT_TRUE(RunUntil([this] { return WaitsForTurn(); }));
            ClickCard(first);
            ASSERT_TRUE(
                RunUntil([this] { return WaitsForTurn() || ScriptState() >= MEMORY_STATE_END_GAME; }));
            continue;
        }
        const int second =
            state.IsWild(first) ? (first + 1 < state.GetCardCount() ? Partner(first) : -1) : Partner(first);
        PlayTurn(first, second);
    }
    // The dialog may not exist yet when the last card leaves, so the pointer is tested before
    // IsShown.
    ASSERT_TRUE(
        RunUntil([this] { return m_game->GetStandingsDialog() && m_game->GetStandingsDialog()->IsShown(); }));
    const MemoryGameData data = Data();
    EXPECT_EQ(data.m_nSoloGames, 1);
    // This is the profile's first solo game, so the total equals its score. The high score starts
    // at 0: a score of -20 would go into the total as it is but leave the high score at 0.
    EXPECT_EQ(data.m_nSoloScoreTotal, state.GetScore());
    EXPECT_EQ(data.m_nSoloHighScore, std::max(0, state.GetScore()));
    EXPECT_EQ(std::string(m_game->GetStandingsDialog()->GetTextAt(24)->GetText()),
              std::to_string(state.GetScore()));
    // Enter closes it; 30 ticks later a new game is dealt.
    Type(13);
    // The full count of 16 tells the newly dealt table from the finished one.
    ASSERT_TRUE(RunUntil([this] { return WaitsForTurn() && m_game->GetState().CountOnTable() == 16; }));
    EXPECT_FALSE(m_game->GetStandingsDialog()->IsShown());
}

TEST_F(MemoryRoomTest, SavingWithAFirstCardUpAndRestoring) {
    StartMemory(2);
    ASSERT_TRUE(RunUntil([this] { return WaitsForTurn(); }));
    // A match keeps the turn, so the seat read next is the one that owns the single match checked
    // after restoring.
    PlayTurn(0, Partner(0));
    const int seat = m_game->GetState().GetCurrentPlayer();
    ASSERT_TRUE(RunUntil([this] { return WaitsForTurn(); }));
    int first = 0;
    while (!m_game->GetState().IsOnTable(first)) ++first;
    // The save is taken straight after this click, in the middle of a turn with one card chosen.
    ClickCard(first);
    std::vector<uint8_t> block(MEMORY_SAVE_RECORD_SIZE, 0);
    m_room->SaveState(block.data());
    EXPECT_TRUE(m_room->AcceptsSavedState(block.data(), MEMORY_SAVE_RECORD_SIZE));
    EXPECT_TRUE(m_room->SupportsSaving());
    // Play on, then go back.
    RunUntil([this] { return WaitsForTurn(); }, 2000);
    // The block still holds the moment of the save, whatever has happened on the table since, and
    // it is restored into the room that is already open.
    m_room->RestoreState(block.data());
    Step(2);
    ASSERT_TRUE(RunUntil([this] { return WaitsForTurn(); }));
    EXPECT_EQ(m_game->GetState().GetCurrentPlayer(), seat);
    EXPECT_EQ(m_game->GetState().GetMatches(seat), 1);
    // Card 0 has left the table, yet its partner can still be looked up by rank, which gives the
    // two cards that must stay invisible.
    const int partner = Partner(0);
    for (int i = 0; i < 16; ++i) {
        MemoryCard* card = m_game->GetCard(i);
        const bool matched = i == 0 || i == partner;
        EXPECT_EQ(card->IsVisible(), !matched) << i;
        // This includes the card that was up when saving: the restored turn starts over with both
        // choices open.
        EXPECT_FALSE(card->IsFaceUp()) << i;
    }
    // The restored game carries its options into the profile.
    MemorySaveRecord record;
    ASSERT_TRUE(record.Read(block.data(), block.size()));
    record.m_nGridSize = 1;
    record.m_nDeckDifficulty = 3;
    // The arrays hold 36 slots, enough for 6 x 6, while this grid uses 24. Ranks go in pairs by 2
    // + i / 2: cards 0 and 1 get 2, cards 22 and 23 get 13. Unused slots are -1 in both arrays.
    for (int i = 0; i < 36; ++i) {
        record.m_anRanks[i] = i < 24 ? 2 + i / 2 : -1;
        record.m_anHidden[i] = i < 24 ? 0 : -1;
    }
    ASSERT_TRUE(record.Write(block.data(), block.size()));
    m_room->RestoreState(block.data());
    // No frame is stepped after RestoreState, so the profile and the card count must have changed
    // within the call itself.
    EXPECT_EQ(Data().m_nGridSize, 1);
    EXPECT_EQ(Data().m_nDeckDifficulty, 3);
    EXPECT_EQ(m_game->GetState().GetCardCount(), 24);
}

TEST_F(MemoryRoomTest, VariationDialogAndDescriptorAnswers) {
    SignIn("Sam", "user0.log");
    RoomInterface* descriptor = m_shell->GetRoomInterface(MEMORY_GAME_NUMBER);
    ASSERT_NE(descriptor, nullptr);
    EXPECT_EQ(descriptor->GetGameRoomId(), MEMORY_ROOM_ID);
    EXPECT_EQ(descriptor->GetGameDataSize(), MEMORY_GAME_DATA_SIZE);
    // Escape closes the dialog without starting anything.
    ASSERT_TRUE(descriptor->ChooseVariation());
    ASSERT_NE(GetMemoryVariationDialog(), nullptr);
    EXPECT_TRUE(GetMemoryVariationDialog()->IsShown());
    Type(27);
    Step(2);
    // The dialog is gone altogether after closing, not merely hidden, so the getter returns null.
    EXPECT_EQ(GetMemoryVariationDialog(), nullptr);
    EXPECT_EQ(FindOpenMemoryGame(), nullptr);

    PlayerCountLimits one, two;
    ASSERT_TRUE(descriptor->GetPlayerCountLimits(&one, 1));
    ASSERT_TRUE(descriptor->GetPlayerCountLimits(&two, 2));
    EXPECT_EQ(one.m_nMinHumans, 1);
    EXPECT_EQ(one.m_nMaxHumans, 1);
    EXPECT_EQ(two.m_nMinHumans, 2);
    EXPECT_EQ(two.m_nMaxHumans, 2);
    EXPECT_EQ(two.m_nMaxComputers, 0);

    // Reward values: 110 by the target, 114 at 6 x 6 brain strain.
    Player* second = m_shell->GetPlayer(1);
    // Reward 110 is asked with a second human seated; the seat is emptied again before reward 114
    // is asked.
    second->Initialize(1, PLAYER_HUMAN);
    uint8_t* block = m_shell->GetPlayer(0)->GetGameData(MEMORY_GAME_NUMBER);
    MemoryGameData data;
    ASSERT_TRUE(data.Read(block, MEMORY_GAME_DATA_SIZE));
    const int expected[3] = {100, 200, 350};
    for (int pairs = 0; pairs < 3; ++pairs) {
        data.m_nPairsToWin = pairs;
        data.m_nGridSize = pairs;
        data.m_nDeckDifficulty = pairs == 2 ? 3 : 0;
        // The descriptor answers from the options in the profile block, so they are written before
        // each question. Targets 0, 1 and 2 give 100, 200 and 350.
        ASSERT_TRUE(data.Write(block, MEMORY_GAME_DATA_SIZE));
        EXPECT_EQ(descriptor->GetRewardValue(110), expected[pairs]);
    }
    second->Initialize(1, PLAYER_EMPTY);
    data.m_nGridSize = 2;
    data.m_nDeckDifficulty = 3;
    ASSERT_TRUE(data.Write(block, MEMORY_GAME_DATA_SIZE));
    EXPECT_EQ(descriptor->GetRewardValue(114), 4200);
    EXPECT_EQ(descriptor->GetRewardValue(109), 0);
    EXPECT_EQ(descriptor->GetRewardTriggerCount(), 11);
}

TEST_F(MemoryRoomTest, StatisticsShowTheWinShare) {
    StartMemory(1);
    Player* human = m_shell->GetPlayer(0);
    MemoryGameData data;
    ASSERT_TRUE(data.Read(human->GetGameData(MEMORY_GAME_NUMBER), MEMORY_GAME_DATA_SIZE));
    // One win in three games is 33.33 percent at two decimals, the text expected in the last row.
    data.m_nTwoPlayerGames = 3;
    data.m_nTwoPlayerWins = 1;
    ASSERT_TRUE(data.Write(human->GetGameData(MEMORY_GAME_NUMBER), MEMORY_GAME_DATA_SIZE));
    ASSERT_TRUE(human->Save());
    m_room->OpenStatisticsDialog();
    StatisticsDialog* dialog = GetStatisticsDialog();
    ASSERT_NE(dialog, nullptr);
    // No solo game: no average row; the heading, then games played and won.
    EXPECT_STREQ(dialog->GetText(2)->GetText(), "0");
    EXPECT_STREQ(dialog->GetText(6)->GetText(), "");
    EXPECT_STREQ(dialog->GetText(8)->GetText(), "3");
    EXPECT_STREQ(dialog->GetText(10)->GetText(), "1 (33.33%)");
}

TEST_F(MemoryRoomTest, ColourChangesAtOnceAndGridChangeAsksForARestart) {
    StartMemory(1);
    ASSERT_TRUE(RunUntil([this] { return WaitsForTurn(); }));
    // Turning a card puts the game under way, so the restart question is asked about a game that
    // has something to lose.
    ClickCard(0);
    ASSERT_FALSE(m_room->IsGameOver());
    m_room->OpenSettingsDialog(SETTINGS_TAB_SETTINGS, false);
    SettingsDialog* dialog = GetSettingsDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->SetRadioSelection(MEMORY_OPTION_COLOR, 3);
    EXPECT_FALSE(m_room->SettingsNeedRestart(dialog, SETTINGS_ID_BASE));
    m_room->ApplySettings(dialog, SETTINGS_ID_BASE);
    EXPECT_EQ(m_game->GetCard(1)->GetView(), MEMORY_BACK_VIEWS[3]);
    // Card 0 lies face up and its current view is not its back, so the new back is read through
    // GetBackView. Card 1 is face down and shows it directly.
    EXPECT_EQ(m_game->GetCard(0)->GetBackView(), MEMORY_BACK_VIEWS[3]);
    EXPECT_FALSE(m_room->IsGameOver());
    dialog->SetRadioSelection(MEMORY_OPTION_GRID, 2);
    // The grid choice is made in the dialog but not applied; the question compares the dialog with
    // the running game.
    EXPECT_TRUE(m_room->SettingsNeedRestart(dialog, SETTINGS_ID_BASE));
    // A solo page has no peek or pairs controls.
    EXPECT_EQ(dialog->GetCheckBox(SettingsDialog::GetControlId(MEMORY_OPTION_PEEK, 0)), nullptr);
}

}  // namespace memoryroom_tests
