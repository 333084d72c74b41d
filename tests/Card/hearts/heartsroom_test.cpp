// The Hearts room driven frame by frame with injected clicks on the headless platform: a whole
// game from the main menu against three computer players, the pass panel's OK, refused plays,
// drops that miss the table, pace 0 without motion, and a game saved and restored mid-trick.
#include "Card/hearts/heartsroom.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "Card/cardshell.h"
#include "Card/hearts/heartscarddisplay.h"
#include "Card/hearts/heartsdisplay.h"
#include "Card/hearts/heartsgame.h"
#include "Card/hearts/heartspassdisplay.h"
#include "Card/hearts/heartsstandings.h"
#include "Card/hearts/heartsstate.h"
#include "app/cardgames.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/syswindow.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/platform/window.h"
#include "kivlib/stringlookup.h"
#include "shell/card/carddisplay.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "tests/Card/testsignin.h"
#include "tests/support/apptestfixture.h"

namespace {

using dravo_test::Headless;
using plat::WindowMessage;

VWindow* MakeWindow() {
    return new Window;
}

class HeartsRoomTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        dravo_test::UseTestSignIn();
#ifndef DRAVO_ASSETS_BUILT
        GTEST_SKIP() << "the archives are not built";
#endif
        Headless().m_display.Reset();
        Headless().m_boxes.Clear();
        Headless().m_clock.SetMilliseconds(1000);
        AddArchiveDirectory(DRAVO_PROGRAM_DIR);
        AddArchiveName("l8n-en.pod");
        AddArchiveName("Dravo Card Games.pod");
        ASSERT_TRUE(m_app.ScanArchives());
        SetPlaneWindowFactory(MakeWindow);
        ResetGameDataRegistry();
        m_shell = new CardShell(GetCardGames());
        pCardShell = m_shell;
        InstallCardGameDescriptors(*m_shell);
        m_shell->LoadStringSets();
        m_shell->Init();
        Step(3);
    }
    void TearDown() override {
        dravo_test::RemoveTestSignIn();
        if (m_shell) {
            m_shell->Shutdown();
            delete m_shell;
        }
        pCardShell = nullptr;
        ResetGameDataRegistry();
        ClearCardDragging();
        SetPlaneWindowFactory(nullptr);
        ClearArchiveDirectories();
        ClearArchiveNames();
        Headless().m_display.Reset();
        Headless().m_boxes.Clear();
        AppSandboxTest::TearDown();
    }

    // Signs a human in at seat 0 with the pace, then starts Hearts from the main menu.
    void StartHearts(int pace) {
        ASSERT_EQ(m_shell->GetCurrentRoomNum(), SHELL_ROOM_MAIN_MENU);
        Player* human = m_shell->GetPlayer(0);
        human->Initialize(0, PLAYER_HUMAN);
        std::strcpy(human->GetGameSettings()->m_szName, "Sam");
        human->GetGameSettings()->m_nPace = static_cast<int8_t>(pace);
        ASSERT_TRUE(m_shell->GoToGame(0, -1, false));
        ASSERT_TRUE(RunUntil([] { return g_pHeartsRoom != nullptr && g_pHeartsState != nullptr; }));
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Headless().m_clock.Advance(17);
            m_shell->Doit();
            if (m_onFrame) m_onFrame();
        }
    }
    bool RunUntil(const std::function<bool()>& done, int frames = 20000) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    void Send(WindowMessage::Kind kind, int x, int y, bool right) {
        WindowMessage message;
        message.kind = kind;
        message.x = x;
        message.y = y;
        message.right = right;
        Headless().m_display.QueueMessage(message);
        Headless().m_display.PumpEvents(nullptr);
    }
    // A right click: the card's click.
    void RightClick(int x, int y) {
        Send(WindowMessage::MouseMove, x, y, false);
        Send(WindowMessage::MouseDown, x, y, true);
        Send(WindowMessage::MouseUp, x, y, true);
        Step();
    }
    void LeftClick(int x, int y) {
        Send(WindowMessage::MouseMove, x, y, false);
        Send(WindowMessage::MouseDown, x, y, false);
        Send(WindowMessage::MouseUp, x, y, false);
        Step();
    }
    void Drag(int fromX, int fromY, int toX, int toY) {
        Send(WindowMessage::MouseMove, fromX, fromY, false);
        Send(WindowMessage::MouseDown, fromX, fromY, false);
        Step();
        Send(WindowMessage::MouseMove, toX, toY, false);
        Step();
        Send(WindowMessage::MouseUp, toX, toY, false);
        Step();
    }
    // South's hand display that shows the card.
    HeartsCardDisplay* SouthCard(CardCode card) {
        return g_pHeartsDisplay->GetPlayer(HEARTS_SOUTH)->FindHandCard(card);
    }
    // Clicks the card's own strip of the fan.
    void ClickCard(HeartsCardDisplay* card) {
        RightClick(card->GetX() + 5, card->GetY() + 40);
    }

    bool SouthMustPass() {
        return g_pHeartsState->GetPlayerToPass() == HEARTS_SOUTH && !g_pHeartsRoom->HasActiveScript() &&
               g_pHeartsDisplay->GetPassDisplay()->GetOkButton()->IsVisible();
    }
    bool SouthMustPlay() {
        const HeartsState& s = *g_pHeartsState;
        return s.GetPlayerToPass() == -1 && s.Live().m_bPassStarted && s.GetPlayerToPlay() == HEARTS_SOUTH &&
               s.GetTrickNumber() >= 1 && s.GetTrickNumber() <= 13 && !g_pHeartsRoom->HasActiveScript() &&
               s.Live().m_aPlayers[HEARTS_SOUTH].m_nCardPlayed == EMPTY_CARD;
    }
    CardCode FirstCard(bool legal, int* reason = nullptr) {
        const CardCode* hand = g_pHeartsState->GetHand(HEARTS_SOUTH);
        for (int i = 0; i < HEARTS_HAND_SIZE && hand[i] != EMPTY_CARD; i++) {
            int why = 0;
            if (g_pHeartsState->IsLegalPlay(HEARTS_SOUTH, hand[i], &why) == legal) {
                if (reason) *reason = why;
                return hand[i];
            }
        }
        return EMPTY_CARD;
    }
    // Chooses three cards one by one; the OK button is enabled only with the third.
    void PassThreeCards() {
        kivButton* ok = g_pHeartsDisplay->GetPassDisplay()->GetOkButton();
        for (int chosen = 0; chosen < 3; chosen++) {
            EXPECT_FALSE(ok->IsEnabled()) << chosen << " cards chosen";
            const CardCode card = g_pHeartsState->GetHand(HEARTS_SOUTH)[0];
            ClickCard(SouthCard(card));
            Step();
            EXPECT_TRUE(g_pHeartsState->IsPassCardSelected(HEARTS_SOUTH, card));
        }
        EXPECT_TRUE(ok->IsEnabled());
        LeftClick(ok->GetX() + ok->GetWidth() / 2, ok->GetY() + ok->GetHeight() / 2);
    }
    void PlayLegalCard() {
        const CardCode card = FirstCard(true);
        ASSERT_NE(card, EMPTY_CARD) << "trick " << g_pHeartsState->GetTrickNumber() << " leader "
                                    << g_pHeartsState->GetLeader() << " hand[0] "
                                    << g_pHeartsState->GetHand(HEARTS_SOUTH)[0] << " toplay "
                                    << g_pHeartsState->GetPlayerToPlay();
        HeartsCardDisplay* display = SouthCard(card);
        ASSERT_NE(display, nullptr);
        ClickCard(display);
    }
    HeartsGameData Statistics() {
        HeartsGameData data;
        data.Read(m_shell->GetPlayer(0)->GetGameData(0), HEARTS_GAME_DATA_SIZE);
        return data;
    }

    CardShell* m_shell = nullptr;
    std::function<void()> m_onFrame;
};

TEST_F(HeartsRoomTest, AWholeGameFromTheMainMenuAgainstThreeComputers) {
    StartHearts(0);
    EXPECT_TRUE(m_shell->IsPlayerAI(1) && m_shell->IsPlayerAI(2) && m_shell->IsPlayerAI(3));
    EXPECT_TRUE(g_pHeartsRoom->IsGameOver()) << "no game counts as under way before the first pass";
    // Pace 0: no card ever moves.
    bool moved = false;
    m_onFrame = [&] {
        for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
            HeartsPlayerDisplay* player = g_pHeartsDisplay->GetPlayer(seat);
            for (int n = 0; n < HEARTS_HAND_SIZE; n++)
                moved |= player->GetHandCard(n)->GetMotion() != nullptr;
            moved |= player->GetTrickCard()->GetMotion() != nullptr;
        }
    };

    bool fanChecked = false, refusalChecked = false, gameOverShown = false;
    int passes = 0, plays = 0, hands = 0;
    for (int guard = 0; guard < 400000 && !gameOverShown; guard++) {
        HeartsStandingsPanel* standings = g_pHeartsDisplay->GetStandings();
        if (standings->IsShown()) {
            hands++;
            const std::string title = standings->GetTitle()->GetText();
            gameOverShown = title.find(GetString("SID_GENERIC_GAMEOVER")) == 0;
            EXPECT_EQ(Statistics().m_nGamesPlayed, gameOverShown ? 1 : 0) << title;
            kivButton* ok = standings->GetOkButton();
            LeftClick(ok->GetX() + ok->GetWidth() / 2, ok->GetY() + ok->GetHeight() / 2);
            EXPECT_FALSE(standings->IsShown());
            continue;
        }
        if (SouthMustPass()) {
            if (!fanChecked) {
                // Thirteen cards fanned face up, twenty pixels apart.
                HeartsPlayerDisplay* south = g_pHeartsDisplay->GetPlayer(HEARTS_SOUTH);
                for (int n = 0; n < HEARTS_HAND_SIZE; n++) {
                    EXPECT_TRUE(south->GetHandCard(n)->IsVisible());
                    EXPECT_NE(south->GetHandCard(n)->m_nCard, FACE_DOWN_CARD);
                    EXPECT_EQ(south->GetHandCard(n)->GetX(), 242 + 20 * n);
                }
                fanChecked = true;
            }
            PassThreeCards();
            passes++;
            continue;
        }
        if (SouthMustPlay()) {
            int reason = 0;
            const CardCode illegal = FirstCard(false, &reason);
            if (!refusalChecked && illegal != EMPTY_CARD && reason != 0) {
                const size_t shown = Headless().m_boxes.GetShown().size();
                ClickCard(SouthCard(illegal));
                ASSERT_EQ(Headless().m_boxes.GetShown().size(), shown + 1);
                EXPECT_EQ(Headless().m_boxes.GetShown().back().text, GetString(GetIllegalReasonKey(reason)));
                EXPECT_EQ(Headless().m_boxes.GetShown().back().caption, GetString("SID_GENERIC_INVALIDPLAY"));
                EXPECT_TRUE(g_pHeartsState->GetHand(HEARTS_SOUTH)[0] != EMPTY_CARD);
                EXPECT_EQ(g_pHeartsState->GetPlayerCardPlayed(HEARTS_SOUTH), EMPTY_CARD);
                refusalChecked = true;
            }
            PlayLegalCard();
            plays++;
            continue;
        }
        Step();
    }
    EXPECT_TRUE(fanChecked);
    EXPECT_TRUE(refusalChecked);
    EXPECT_GT(passes, 0);
    EXPECT_GT(plays, 0);
    EXPECT_GT(hands, 1);
    EXPECT_FALSE(moved);
    ASSERT_TRUE(gameOverShown);
    ASSERT_EQ(Statistics().m_nGamesPlayed, 1);
    // The next game starts and deals; the statistics are not written again.
    ASSERT_TRUE(RunUntil([&] { return g_pHeartsState->GetTrickNumber() == 1; }));
    EXPECT_EQ(Statistics().m_nGamesPlayed, 1);
}

TEST_F(HeartsRoomTest, ThePlaquesCarryTheScoresTheDealersTagAndTheActiveSeatsFlash) {
    StartHearts(3);
    ASSERT_TRUE(RunUntil([this] { return SouthMustPass(); }));
    const int dealer = g_pHeartsState->GetDealer();
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
        SCOPED_TRACE(seat);
        g_pHeartsState->Live().m_aPlayers[seat].m_nScore = 10 * seat + 3;
    }
    g_pHeartsDisplay->Refresh();
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
        SCOPED_TRACE(seat);
        Character* character = m_shell->GetPlayerCharacter(seat);
        ASSERT_NE(character, nullptr);
        Plaque* plaque = character->GetPlaque();
        ASSERT_NE(plaque, nullptr);
        EXPECT_TRUE(plaque->IsVisible());
        EXPECT_EQ(plaque->GetX(), character->GetX() - 8);
        EXPECT_EQ(plaque->GetY(), character->GetY() + 75);
        const std::string score = FormatText(GetString("SID_HEARTS_SCORE_FORMAT"), {10 * seat + 3});
        EXPECT_STREQ(plaque->GetNumberText()->GetText(), score.c_str());
        EXPECT_TRUE(plaque->GetNumberText()->IsVisible());
        EXPECT_EQ(plaque->GetTag(0) != nullptr, seat == dealer) << "only the dealer's plaque has the tag";
    }
    EXPECT_STREQ(m_shell->GetPlayerCharacter(0)->GetPlaque()->GetNameText()->GetText(), "Sam");

    // South must pass: its plaque changes picture every 500 ms, the others keep theirs.
    Plaque* south = m_shell->GetPlayerCharacter(HEARTS_SOUTH)->GetPlaque();
    Plaque* west = m_shell->GetPlayerCharacter(HEARTS_WEST)->GetPlaque();
    int changes = 0;
    int last = south->GetView();
    for (int frame = 0; frame < 60; frame++) {  // about a second
        Step();
        if (south->GetView() != last) changes++;
        last = south->GetView();
        EXPECT_EQ(west->GetView(), 2300620);
    }
    EXPECT_GE(changes, 2);
    EXPECT_LE(changes, 3);
}

TEST_F(HeartsRoomTest, ACardDroppedPartlyOverTheTableGoesBackAndAFourthPassCardChangesNothing) {
    StartHearts(0);
    ASSERT_TRUE(RunUntil([&] { return SouthMustPass(); }));
    const CardCode first = g_pHeartsState->GetHand(HEARTS_SOUTH)[0];
    HeartsCardDisplay* card = SouthCard(first);
    const int x = card->GetX(), y = card->GetY();
    // Dropped with its lower part outside the drop area (its bottom edge is at 445).
    const size_t shown = Headless().m_boxes.GetShown().size();
    Drag(x + 5, y + 40, 380 + 5, 400 + 40);
    Step();
    card = SouthCard(first);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetX(), x);
    EXPECT_EQ(card->GetY(), y);
    EXPECT_FALSE(g_pHeartsState->IsPassCardSelected(HEARTS_SOUTH, first));
    EXPECT_EQ(Headless().m_boxes.GetShown().size(), shown);

    // Three chosen; a fourth click plays the sound and changes nothing; a chosen one goes back.
    for (int i = 0; i < 3; i++) ClickCard(SouthCard(g_pHeartsState->GetHand(HEARTS_SOUTH)[0]));
    Step();
    const CardCode fourth = g_pHeartsState->GetHand(HEARTS_SOUTH)[0];
    ClickCard(SouthCard(fourth));
    Step();
    EXPECT_FALSE(g_pHeartsState->IsPassCardSelected(HEARTS_SOUTH, fourth));
    EXPECT_TRUE(g_pHeartsDisplay->GetPassDisplay()->GetOkButton()->IsEnabled());
    HeartsCardDisplay* onPanel = g_pHeartsDisplay->GetPassDisplay()->GetCard(1);
    const CardCode back = onPanel->m_nCard;
    RightClick(onPanel->GetX() + 30, onPanel->GetY() + 40);
    Step();
    EXPECT_FALSE(g_pHeartsState->IsPassCardSelected(HEARTS_SOUTH, back));
    EXPECT_FALSE(g_pHeartsDisplay->GetPassDisplay()->GetOkButton()->IsEnabled());
}

TEST_F(HeartsRoomTest, AGameSavedMidTrickResumesTheSameStepWithTheSameBytes) {
    StartHearts(3);
    // Moving cards: the deal's flying card stays still at this pace, the plays fly.
    bool flew = false;
    m_onFrame = [&] {
        for (int seat = 1; seat < HEARTS_NUM_PLAYERS; seat++)
            flew |= g_pHeartsDisplay->GetPlayer(seat)->GetHandCard(0)->GetMotion() != nullptr;
    };
    // Play until a trick is half on the table and the room is between steps.
    auto midTrick = [&] {
        const HeartsState& s = *g_pHeartsState;
        int onTable = 0;
        for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
            onTable += s.GetPlayerCardPlayed(seat) != EMPTY_CARD;
        return s.GetTrickNumber() >= 2 && onTable >= 1 && onTable <= 2 && !g_pHeartsRoom->HasActiveScript();
    };
    for (int guard = 0; guard < 100000 && !midTrick(); guard++) {
        if (SouthMustPass())
            PassThreeCards();
        else if (SouthMustPlay())
            PlayLegalCard();
        else
            Step();
    }
    ASSERT_TRUE(midTrick());
    EXPECT_TRUE(flew);
    EXPECT_FALSE(g_pHeartsRoom->IsGameOver());
    ASSERT_EQ(g_pHeartsRoom->GetSaveStateSize(), 792);
    std::vector<uint8_t> saved(792);
    g_pHeartsRoom->SaveState(saved.data());
    const int player = g_pHeartsState->GetCurrentPlayer();
    const int trick = g_pHeartsState->GetTrickNumber();

    // The game goes on, then the saved one comes back exactly.
    for (int guard = 0; guard < 3000 && g_pHeartsState->GetTrickNumber() == trick; guard++) {
        if (SouthMustPlay())
            PlayLegalCard();
        else
            Step();
    }
    ASSERT_NE(g_pHeartsState->GetTrickNumber(), trick);
    g_pHeartsRoom->RestoreState(saved.data());
    std::vector<uint8_t> again(792);
    g_pHeartsRoom->SaveState(again.data());
    EXPECT_EQ(again, saved);
    EXPECT_EQ(g_pHeartsState->GetCurrentPlayer(), player);
    EXPECT_EQ(g_pHeartsState->GetTrickNumber(), trick);
    // The flow resumes from the restored step: the trick is finished.
    for (int guard = 0; guard < 3000 && g_pHeartsState->GetTrickNumber() == trick; guard++) {
        if (SouthMustPlay())
            PlayLegalCard();
        else
            Step();
    }
    EXPECT_EQ(g_pHeartsState->GetTrickNumber(), trick + 1);
}

}  // namespace

namespace {

TEST_F(HeartsRoomTest, SettingsAskForANewGameOnlyWhenARuleOfTheGameUnderWayChanges) {
    StartHearts(0);
    HeartsRoom& room = *g_pHeartsRoom;
    const HeartsSettingsChoices stored = room.GetSettingsChoices();
    auto with = [&](auto change) {
        HeartsSettingsChoices choices = stored;
        change(choices);
        return choices;
    };
    const HeartsSettingsChoices passing = with([](HeartsSettingsChoices& c) { c.passingItem = 2; });
    const HeartsSettingsChoices queen = with([](HeartsSettingsChoices& c) { c.queenBreaksHearts = false; });
    const HeartsSettingsChoices jack = with([](HeartsSettingsChoices& c) { c.jackDiamondsIsBonus = true; });
    const HeartsSettingsChoices quiet = with([](HeartsSettingsChoices& c) {
        c.sortingItem = 0;
        c.skillItem = 2;
        c.allowFinishEarly = false;
    });

    // Before the first deal has begun nothing needs a restart, and no help carries the note.
    ASSERT_TRUE(g_pHeartsState->Live().m_bNewGame);
    for (const HeartsSettingsChoices* c : {&passing, &queen, &jack, &quiet})
        EXPECT_FALSE(room.SettingsNeedRestart(*c));
    EXPECT_EQ(ComposeSettingsHelp("Help.", 5), "Help.");

    // Dealt, and the human has passed: the game is under way.
    ASSERT_TRUE(RunUntil([&] { return SouthMustPass(); }));
    PassThreeCards();
    ASSERT_FALSE(room.IsGameOver());
    EXPECT_TRUE(room.SettingsNeedRestart(passing));
    EXPECT_TRUE(room.SettingsNeedRestart(queen));
    EXPECT_TRUE(room.SettingsNeedRestart(jack));
    EXPECT_FALSE(room.SettingsNeedRestart(quiet));
    EXPECT_FALSE(room.SettingsNeedRestart(stored));
    const std::string note = GetString("SID_GENERIC_OPTIONWILLRESTART");
    EXPECT_EQ(ComposeSettingsHelp("Help.", 8), "Help." + note);
    EXPECT_EQ(ComposeSettingsHelp("Help.", 2), "Help.");
    EXPECT_EQ(ComposeSettingsHelp("Help.", -1), "Help.");
    // A help text far longer than any buffer keeps the whole note.
    const std::string longHelp(600, 'x');
    EXPECT_EQ(ComposeSettingsHelp(longHelp.c_str(), 0), longHelp + note);

    // Stored, the quiet changes take effect at once without a restart.
    room.ApplySettings(quiet);
    const HeartsSettingsChoices now = room.GetSettingsChoices();
    EXPECT_EQ(now.sortingItem, 0);
    EXPECT_EQ(now.skillItem, 2);
    EXPECT_TRUE(g_pHeartsState->GetSortAscending());
    EXPECT_EQ(g_pHeartsState->GetSkillLevel(), 3);

    // With the game's end reached only the passing rule asks.
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
        g_pHeartsState->Live().m_aPlayers[seat].m_nScore = 100;
    ASSERT_TRUE(g_pHeartsState->IsGameEndReached());
    EXPECT_FALSE(room.SettingsNeedRestart(queen));
    EXPECT_TRUE(room.SettingsNeedRestart(passing));
}

}  // namespace
