// The reward tag of a game room and the recent-rewards box: an award lists the reward and
// sparkles, rewards earned together sparkle 30 frames apart on the fake clock, the box keeps the
// newest four and grows under the pointer, the fold button shuts the tag with its picture and
// sound, the balance opens the rewards dialog; the reward warning before an undo or a hint; and
// the rewards dialog's pages turned with the arrow keys.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kivlib/kivcheckbox.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/tsprite.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/rewards.h"
#include "shell/rewardsdialog.h"
#include "shell/rewardtagdisplay.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/shell.h"
#include "shell/shelldialogs.h"
#include "tests/kivlib/scene/scenefixture.h"
#include "tests/support/apptestfixture.h"
#include "tests/support/shell/stubgame.h"

namespace rewardtag_tests {

using dravo_test::Headless;

// Stands in for the real room: a request to open the rewards dialog only raises a counter, so a
// test can tell that a click got through without a dialog taking over the frames that follow.
class TagRoom : public Room {
public:
    void OpenRewardsDialog() override { ++m_nRewardsDialogs; }
    int m_nRewardsDialogs = 0;
};

// Six triggers, ids 1 to 6, named "Trick 1" to "Trick 6".
class TagGame : public dravo_test::StubGame {
public:
    TagGame() : StubGame("Tags") {
        MakeRooms<TagRoom>();
        m_limits = {4, 4, 4, 1, 1, 3, 3};
    }
    // Each trigger has its own value, 100 for id 1 up to 600 for id 6, and the same number is the
    // base value given by GetRewardTrigger. Ids outside 1 to 6 are worth 0.
    int GetRewardValue(int trigger) override { return trigger >= 1 && trigger <= 6 ? 100 * trigger : 0; }
    int GetRewardTriggerCount() override { return 6; }
    // An id out of range returns false before anything is written, so the caller's record stays as
    // it was. Otherwise the record is reset first and then filled.
    bool GetRewardTrigger(int trigger, RewardTrigger* out) override {
        if (trigger < 1 || trigger > 6) return false;
        *out = RewardTrigger();
        out->m_nId = trigger;
        std::snprintf(out->m_szNameKey, sizeof out->m_szNameKey, "SID_GENERIC_EMPTY");
        std::snprintf(out->m_szDescKey, sizeof out->m_szDescKey, "SID_GENERIC_EMPTY");
        out->m_nBaseValue = 100 * trigger;
        return true;
    }
    // The text lives in one static buffer that the next call overwrites, so a caller that wants to
    // keep two names must copy them. The buffer is rewritten even for an id out of range, which
    // gets nullptr back.
    const char* GetRewardName(int trigger) override {
        static char name[16];
        std::snprintf(name, sizeof name, "Trick %d", trigger);
        return trigger >= 1 && trigger <= 6 ? name : nullptr;
    }
};

struct Played {
    int number;
    int priority;
};

// Sounds are recorded instead of played, and no sound manager or seat character is made, so the
// tests can ask which sounds the tag wanted and with what priority.
class TagShell : public dravo_test::StubShell<TagGame> {
public:
    bool AreRewardsEnabled() override { return m_bRewards; }
    void CreateSoundManager() override {}
    int GetNumAICharacters() override { return 0; }
    void CreateSeatCharacter(int, int) override {}
    void DeleteSeatCharacter(int) override {}
    int PlayOggSound(int number, kivScript*, bool, int priority, bool, float, float, Resource**) override {
        m_played.push_back({number, priority});
        return 0;
    }
    // m_played is not cleared during a test, so the counts are totals since the shell was made. A
    // test that expects a second sound must look for 2, not 1.
    int CountPlayed(int number) const {
        int n = 0;
        for (const Played& p : m_played) n += p.number == number;
        return n;
    }
    // Read afresh on each AreRewardsEnabled call, so a test can switch rewards off and on in the
    // middle of a game.
    bool m_bRewards = true;
    std::vector<Played> m_played;
};

// The tag's pictures as plain blocks where the product draws them.
struct Picture {
    // x and y are the top left corner on the screen. The pointer positions in the tests depend on
    // them: 650, 589 lies inside picture 2600006, which covers x 603 to 794 and y 581 to 598, and
    // 520, 589 lies inside 2600005, x 470 to 573. Move a picture and those points must move with
    // it.
    int number, cels, w, h, x, y;
};
// clang-format off
const Picture kTagPictures[] = {
    {2600000, 1, 352, 22, 448, 578}, {2600001, 4, 18, 20, 451, 580}, {2600002, 4, 22, 21, 777, 579},
    {2600003, 11, 44, 44, 438, 568}, {2600004, 11, 44, 44, 766, 567}, {2600005, 1, 104, 18, 470, 581},
    {2600006, 2, 192, 18, 603, 581}, {2600007, 1, 110, 21, 467, 579}, {2600008, 8, 352, 22, 448, 578},
    {2600009, 8, 352, 22, 448, 578},
};
// clang-format on

class RewardTagTest : public dravo_test::AppSandboxTest {
protected:
    // The pictures are added after Init and before a test enters a room, so they are in place when
    // the room makes its tag. The last Step runs one frame with everything set up.
    void SetUp() override {
        AppSandboxTest::SetUp();
        Headless().m_display.Reset();
        g_bWindowHasBeenActive = true;
        m_shell = new TagShell;
        m_shell->Init();
        for (const Picture& p : kTagPictures) {
            const spritefix::Bytes data = scenefix::SolidSprite({p.cels}, p.w, p.h, p.x, p.y);
            pApp->m_poResourceManager->AddResource(
                new TSprite(kResTEX, p.number, data.data(), int(data.size()), pApp->m_poResourceManager));
        }
        Step();
    }
    // The shell goes first, while the display and the sandbox are still there. The window flag is
    // global and would otherwise carry over into the next test.
    void TearDown() override {
        delete m_shell;
        g_bWindowHasBeenActive = false;
        Headless().m_display.Reset();
        AppSandboxTest::TearDown();
    }
    // The fake clock moves on before Doit, so each frame sees a later time than the one before.
    // Waiting is therefore counted in frames and does not depend on the speed of the machine.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Headless().m_clock.Advance(17);
            m_shell->Doit();
        }
    }
    // Ann signed in at seat 0 with fresh reward files, three empty seats, then the game room.
    void EnterGame() {
        // Order matters here. The profile is written to disk and loaded as user0.log before
        // CreateFiles, because the reward files are named after the digits in the profile's file
        // name. The room comes last, so its tag starts with a player whose reward files exist.
        for (int slot = 0; slot < 4; ++slot)
            m_shell->GetPlayer(slot)->Initialize(slot, slot ? PLAYER_EMPTY : PLAYER_HUMAN);
        Player* ann = m_shell->GetPlayer(0);
        std::snprintf(ann->GetGameSettings()->m_szName, 52, "Ann");
        const std::vector<uint8_t> profile = ann->Serialize();
        m_root.Write("user/user0.log", std::string(profile.begin(), profile.end()));
        ASSERT_TRUE(ann->Load("user0.log"));
        ASSERT_NE(ann->rewards, nullptr);
        ASSERT_TRUE(ann->rewards->CreateFiles());
        m_shell->GoToRoom(0, false);
        Step();
        ASSERT_NE(Tag(), nullptr);
    }
    // Gives nullptr when the current room is not a TagRoom, and Tag passes that on. Box and the
    // helpers that read its rows do not check, so they may be used only once a tag exists, which
    // EnterGame asserts.
    TagRoom* Table() { return dynamic_cast<TagRoom*>(m_shell->GetCurrentRoom()); }
    RewardTagDisplay* Tag() { return Table() ? Table()->GetRewardTag() : nullptr; }
    RewardsTriggerTextBox* Box() { return Tag()->GetTriggerBox(); }
    std::string Name(int row) { return Box()->GetNameText(row)->GetText(); }
    std::string Amount(int row) { return Box()->GetAmountText(row)->GetText(); }
    // Expected amounts go through the shell's own formatting, so the tests compare values and do
    // not fix how money is written.
    std::string Currency(int amount) {
        char text[32];
        m_shell->FormatCurrency(text, sizeof text, amount, true);
        return text;
    }
    // The tests keep the event in a variable because the handler writes to it: the balance test
    // reads m_bClaimed back after the click.
    kivEvent Mouse(int type, int x, int y, int modifiers = 0) {
        kivEvent event;
        event.m_nType = type;
        event.m_nX = x;
        event.m_nY = y;
        event.m_nModifiers = modifiers;
        return event;
    }
    // Frames until the sparkle's cycle ends; -1 when it never does.
    int FramesUntilSparkleEnds() {
        // Steps before it looks, so the frame in which the cycle ends is part of the result and
        // the smallest answer is 1, even if nothing was sparkling. It gives up after 999 frames.
        for (int frames = 1; frames < 1000; ++frames) {
            Step();
            if (!Tag()->IsAnimating()) return frames;
        }
        return -1;
    }

    TagShell* m_shell = nullptr;
};

TEST_F(RewardTagTest, AGameRoomShowsTheOpenTagIdleUntilARewardIsEarned) {
    EnterGame();
    RewardTagDisplay* tag = Tag();
    EXPECT_TRUE(tag->IsVisible());
    EXPECT_EQ(tag->GetView(), 2600000);
    EXPECT_TRUE(tag->GetBalancePanel()->IsVisible());
    EXPECT_STREQ(tag->GetBalanceText()->GetText(), Currency(0).c_str());
    EXPECT_TRUE(Box()->IsVisible());
    EXPECT_TRUE(Box()->IsIdle());
    EXPECT_EQ(Name(0), GetString("SID_SHELL_REWARDS_NORECENTTRIGGER"));
    // The idle text in the first row is a message and not a reward, so no amount stands beside it.
    EXPECT_FALSE(Box()->GetAmountText(0)->IsVisible());
    EXPECT_TRUE(tag->GetOpenButton()->IsVisible());
    EXPECT_EQ(tag->GetOpenButton()->GetView(), 2600001);
    EXPECT_FALSE(tag->IsAnimating());
}

TEST_F(RewardTagTest, AnAwardListsTheRewardSparklesAndTheNextOnesFollowThirtyFramesApart) {
    EnterGame();
    m_shell->AwardReward(0, 1);
    const int value1 = m_shell->GetRewardValue(1, false);
    // With a value of 0 the amount and balance checks below would pass even if the award had done
    // nothing to the balance.
    ASSERT_GT(value1, 0);
    EXPECT_FALSE(Box()->IsIdle());
    // The game's name is "Trick 1"; the row's text has a space after it, which the comparisons
    // must include.
    EXPECT_EQ(Name(0), "Trick 1 ");
    EXPECT_EQ(Amount(0), Currency(value1));
    EXPECT_TRUE(Box()->GetAmountText(0)->IsVisible());
    EXPECT_STREQ(Tag()->GetBalanceText()->GetText(), Currency(value1).c_str()) << "the balance is refreshed";
    EXPECT_TRUE(Tag()->IsAnimating());
    ASSERT_EQ(m_shell->CountPlayed(2600000), 1);
    EXPECT_EQ(m_shell->m_played.back().priority, 11);

    // Two more in the same frame wait their turn.
    m_shell->AwardReward(0, 2);
    // The list is updated at once, but sparkle and sound wait: after three awards the box holds
    // three rows while one sound has played and two animations are pending.
    m_shell->AwardReward(0, 3);
    EXPECT_EQ(Tag()->GetPendingAnimations(), 2);
    EXPECT_EQ(m_shell->CountPlayed(2600000), 1);
    EXPECT_EQ(Name(0), "Trick 3 ");
    EXPECT_EQ(Name(1), "Trick 2 ");
    EXPECT_EQ(Name(2), "Trick 1 ");
    EXPECT_FALSE(Box()->GetNameText(1)->IsVisible()) << "one row until pointed at";

    // The sparkle runs its eleven cels at 7 ticks each, then rests on cel 0; 30 frames after
    // it ends (counting the frame it ends in) the next one starts.
    for (int pending = 1; pending >= 0; --pending) {
        // Eleven cels at 7 ticks make 77 ticks. The bounds leave room on both sides, so the test
        // does not depend on exactly how ticks fall into frames.
        const int frames = FramesUntilSparkleEnds();
        EXPECT_GT(frames, 60);
        EXPECT_LT(frames, 100);
        int wait = 0;
        // The limit of 100 keeps a sparkle that never starts from hanging the test; the exact
        // count is checked after the loop.
        while (!Tag()->IsAnimating() && wait < 100) {
            Step();
            ++wait;
            if (wait == 1) {
                EXPECT_EQ(Tag()->GetOpenButton()->GetSparkle()->GetCel(), 0);
            }
        }
        // FramesUntilSparkleEnds has already used the frame in which the sparkle ended, which is
        // the first of the 30, so 29 are left.
        EXPECT_EQ(wait, 29);
        EXPECT_EQ(Tag()->GetPendingAnimations(), pending);
        // First pass: one animation still pending and 3 - 1 = 2 sounds so far. Second pass: none
        // pending and 3 sounds.
        EXPECT_EQ(m_shell->CountPlayed(2600000), 3 - pending);
    }
}

TEST_F(RewardTagTest, TheBoxKeepsTheNewestFourAndGrowsUnderThePointerOnlyWithTwoOrMore) {
    EnterGame();
    const int x = 650, y = 589;
    kivEvent over = Mouse(EVENT_MOUSE_MOVE, x, y);
    m_shell->AwardReward(0, 1);
    Box()->HandleEvent(over);
    EXPECT_EQ(Box()->GetCel(), 0) << "one reward: nothing to grow for";
    EXPECT_FALSE(Box()->GetNameText(1)->IsVisible());

    // Together with the first award this makes five, one more than the box has rows. Newest first,
    // the rows are then 5, 4, 3, 2, and trigger 1 has dropped out.
    for (int id = 2; id <= 5; ++id) m_shell->AwardReward(0, id);
    EXPECT_EQ(Name(0), "Trick 5 ");
    EXPECT_EQ(Name(3), "Trick 2 ") << "the oldest of five has gone";
    EXPECT_EQ(Amount(3), Currency(m_shell->GetRewardValue(2, false)));

    kivEvent overAgain = Mouse(EVENT_MOUSE_MOVE, x, y);
    Box()->HandleEvent(overAgain);
    EXPECT_EQ(Box()->GetCel(), 1);
    for (int row = 0; row < 4; ++row) EXPECT_TRUE(Box()->GetNameText(row)->IsVisible()) << row;
    kivEvent away = Mouse(EVENT_MOUSE_MOVE, 100, 100);
    Box()->HandleEvent(away);
    EXPECT_EQ(Box()->GetCel(), 0);
    EXPECT_FALSE(Box()->GetNameText(3)->IsVisible());
    // A tutorial keeps the box small.
    Table()->SetTutorialRunning(true);
    kivEvent during = Mouse(EVENT_MOUSE_MOVE, x, y);
    Box()->HandleEvent(during);
    EXPECT_EQ(Box()->GetCel(), 0);
    Table()->SetTutorialRunning(false);
}

TEST_F(RewardTagTest, TheFoldButtonShutsTheTagWithItsPictureAndSoundAndRewardsStillCount) {
    EnterGame();
    RewardTagDisplay* tag = Tag();
    tag->GetOpenButton()->Click();
    // IsOpening is true while the tag moves in either direction, so it also marks the closing that
    // has just begun. The view number tells the two apart: 2600009 shutting, 2600008 opening.
    EXPECT_TRUE(tag->IsOpening());
    EXPECT_EQ(tag->GetView(), 2600009) << "the closing picture";
    EXPECT_FALSE(tag->GetOpenButton()->IsEnabled());
    EXPECT_FALSE(tag->GetBalancePanel()->IsVisible());
    // The player's setting changes with the click itself and not when the animation ends.
    EXPECT_EQ(m_shell->GetCurrentPlayer()->GetGameSettings()->m_bRewardTagOpen, 0);
    // The closing sound is checked after one more frame, not straight after the click.
    Step();
    EXPECT_EQ(m_shell->CountPlayed(2600002), 1);
    // The loop stops after 200 frames at the latest; the assertion that follows tells a finished
    // animation from one that ran into the limit.
    for (int i = 0; i < 200 && tag->IsOpening(); ++i) Step();
    ASSERT_FALSE(tag->IsOpening());
    EXPECT_FALSE(tag->IsVisible());
    EXPECT_FALSE(tag->GetBalancePanel()->IsVisible());
    EXPECT_FALSE(Box()->IsVisible());
    EXPECT_TRUE(tag->GetOpenButton()->IsVisible());
    EXPECT_TRUE(tag->GetOpenButton()->IsEnabled());
    // The button and its sparkle change to pictures at the right end of the tag: 2600002 is at x
    // 777 where 2600001 was at 451, and 2600004 is at 766 where 2600003 was at 438.
    EXPECT_EQ(tag->GetOpenButton()->GetView(), 2600002);
    EXPECT_EQ(tag->GetOpenButton()->GetSparkle()->GetView(), 2600004);

    // Shut, a reward fills the box and sparkles without a sound.
    m_shell->AwardReward(0, 4);
    EXPECT_EQ(Name(0), "Trick 4 ");
    EXPECT_TRUE(tag->IsAnimating());
    // No reward was earned before the tag was shut, so the total for this sound must still be 0.
    EXPECT_EQ(m_shell->CountPlayed(2600000), 0);
    EXPECT_FALSE(Box()->IsVisible());

    // Opening again shows the box with the reward.
    tag->GetOpenButton()->Click();
    EXPECT_EQ(tag->GetView(), 2600008);
    for (int i = 0; i < 200 && tag->IsOpening(); ++i) Step();
    EXPECT_EQ(m_shell->CountPlayed(2600001), 1);
    EXPECT_TRUE(tag->IsVisible());
    EXPECT_TRUE(Box()->IsVisible());
    EXPECT_TRUE(Box()->GetAmountText(0)->IsVisible());
}

TEST_F(RewardTagTest, TheBalancePanelOpensTheRewardsDialogAndHighlightsUnderThePointer) {
    EnterGame();
    RewardTagDisplay* tag = Tag();
    kivEvent hover = Mouse(EVENT_MOUSE_MOVE, 520, 589);
    tag->HandleEvent(hover);
    EXPECT_TRUE(tag->GetBalanceHover()->IsVisible());
    kivEvent away = Mouse(EVENT_MOUSE_MOVE, 300, 300);
    tag->HandleEvent(away);
    EXPECT_FALSE(tag->GetBalanceHover()->IsVisible());

    Table()->SetTutorialRunning(true);
    // The panel acts when the left button is released. The two cases that must do nothing come
    // before the real click, so the final count of 1 can only come from that click.
    kivEvent during = Mouse(EVENT_MOUSE_UP, 520, 589, MOD_LEFT_BUTTON);
    tag->HandleEvent(during);
    EXPECT_EQ(Table()->m_nRewardsDialogs, 0) << "not during a tutorial";
    Table()->SetTutorialRunning(false);

    kivEvent elsewhere = Mouse(EVENT_MOUSE_UP, 300, 300, MOD_LEFT_BUTTON);
    tag->HandleEvent(elsewhere);
    EXPECT_EQ(Table()->m_nRewardsDialogs, 0);
    kivEvent click = Mouse(EVENT_MOUSE_UP, 520, 589, MOD_LEFT_BUTTON);
    tag->HandleEvent(click);
    EXPECT_EQ(Table()->m_nRewardsDialogs, 1);
    EXPECT_EQ(m_shell->CountPlayed(2600003), 1);
    EXPECT_TRUE(click.m_bClaimed);
}

TEST_F(RewardTagTest, AGameThatStopsEarningEmptiesTheBoxUntilANewGame) {
    EnterGame();
    m_shell->AwardReward(0, 1);
    m_shell->AwardReward(0, 2);
    Table()->SetRestored(true);
    // The tag takes up the room's new state during a frame, so a Step is needed after SetRestored
    // and again after NewGame before anything is checked.
    Step();
    EXPECT_FALSE(Tag()->IsEnabled());
    EXPECT_TRUE(Box()->IsIdle());
    EXPECT_EQ(Name(0), GetString("SID_SHELL_REWARDS_INACTIVE"));
    EXPECT_EQ(Name(1), "");
    EXPECT_EQ(Amount(0), "");
    // Nothing is listed while the game earns nothing.
    Box()->AddTrigger(3, false);
    EXPECT_EQ(Name(0), GetString("SID_SHELL_REWARDS_INACTIVE"));

    Table()->NewGame(false);
    Step();
    EXPECT_TRUE(Tag()->IsEnabled());
    EXPECT_EQ(Name(0), GetString("SID_SHELL_REWARDS_NORECENTTRIGGER"));
}

TEST_F(RewardTagTest, RewardsOffMakeNoTag) {
    m_shell->m_bRewards = false;
    // EnterGame cannot be used here, since it asserts that the room has a tag.
    for (int slot = 0; slot < 4; ++slot)
        m_shell->GetPlayer(slot)->Initialize(slot, slot ? PLAYER_EMPTY : PLAYER_HUMAN);
    m_shell->GoToRoom(0, false);
    Step();
    EXPECT_EQ(Tag(), nullptr);
}

// ---- The reward warning ---------------------------------------------------------------------

class RewardWarningTest : public RewardTagTest {
protected:
    // The hook uses the shell through this fixture, so it must be gone before the base class
    // deletes the shell. Warn clears it as well; this covers a Warn that did not reach its end.
    void TearDown() override {
        Headless().m_display.m_onPump = nullptr;
        RewardTagTest::TearDown();
    }
    // Runs the warning; while it waits, ticks its box when asked and presses the button.
    // Returns the answer; m_nShown counts the warnings that appeared.
    int Warn(bool hint, bool tick, int button) {
        // ShowRewardsWarning does not return until it has an answer, so the answer has to come
        // from inside its wait, through this hook. The hook holds references to Warn's own
        // parameters and must be removed before Warn returns.
        Headless().m_display.m_onPump = [&](int) {
            auto* dialog = dynamic_cast<RewardsWarningDialog*>(m_shell->GetModalPlane());
            // While the modal plane is anything else, or there is none, the hook does nothing. If
            // no warning appears m_nShown stays the same, and the tests rely on that.
            if (!dialog) return;
            ++m_nShown;
            m_sText = dialog->GetText(1) ? dialog->GetText(1)->GetText() : "";
            // The comma keeps both calls under the one condition. They must come before the button
            // below, which ends the warning.
            if (tick) dialog->OnButtonClicked(30000), dialog->GetCheckBox()->Toggle();
            dialog->OnButtonClicked(button);
        };
        const int answer = Table()->ShowRewardsWarning(hint);
        Headless().m_display.m_onPump = nullptr;
        return answer;
    }
    uint8_t Warnings() { return m_shell->GetCurrentPlayer()->GetGameSettings()->m_bRewardWarnings; }
    int m_nShown = 0;
    std::string m_sText;
};

TEST_F(RewardWarningTest, OkGoesOnCancelStopsAndTheTickedBoxEndsTheWarningsOnlyWithOk) {
    EnterGame();
    ASSERT_EQ(Warnings(), 1);
    // Button 0 is OK and button 1 is Cancel. m_nShown keeps counting through the whole test, so it
    // reaches 3 and then 4.
    EXPECT_EQ(Warn(false, false, 0), plat::IDOK);
    EXPECT_EQ(m_nShown, 1);
    EXPECT_EQ(m_sText, GetString("SID_SHELL_REWARDS_WARN_UNDO"));
    EXPECT_EQ(Warn(true, false, 1), plat::IDCANCEL);
    EXPECT_EQ(m_sText, GetString("SID_SHELL_REWARDS_WARN_HINT"));
    // Ticked and cancelled: asked again next time.
    EXPECT_EQ(Warn(true, true, 1), plat::IDCANCEL);
    EXPECT_EQ(Warnings(), 1);
    EXPECT_EQ(m_nShown, 3);
    // Ticked with OK: saved in the profile and never asked again.
    EXPECT_EQ(Warn(false, true, 0), plat::IDOK);
    EXPECT_EQ(Warnings(), 0);
    EXPECT_EQ(m_nShown, 4);
    // A second Player loaded from the file shows that the choice reached the disk and is not just
    // held in memory.
    Player saved;
    saved.Initialize(0, PLAYER_HUMAN);
    ASSERT_TRUE(saved.Load("user0.log")) << LogText();
    EXPECT_EQ(saved.GetGameSettings()->m_bRewardWarnings, 0);
    // Button 1 would give IDCANCEL if the warning came up, so IDOK together with an unchanged
    // count shows that nobody was asked.
    EXPECT_EQ(Warn(false, false, 1), plat::IDOK);
    EXPECT_EQ(m_nShown, 4);
}

TEST_F(RewardWarningTest, NoWarningWithoutRewardsOrWhenTheGameEarnsNothing) {
    EnterGame();
    m_shell->m_bRewards = false;
    EXPECT_EQ(Warn(false, false, 1), plat::IDOK);
    // Rewards are switched on again so that the restored game is the only reason left for the
    // warning to stay away.
    m_shell->m_bRewards = true;
    Table()->SetRestored(true);
    EXPECT_EQ(Warn(true, false, 1), plat::IDOK);
    EXPECT_EQ(m_nShown, 0);
}

TEST_F(RewardTagTest, EscClosesTheRewardsScreenAsItsCloseButtonDoes) {
    EnterGame();
    // The hooks tell OpenShellDialog how to make and open this dialog, so Esc is tried on a real
    // RewardsMainDialog opened the usual way.
    SetShellDialogHooks(SHELL_DIALOG_REWARDS, {[](const ShellDialogRequest&) -> kivDialogBox* {
                                                   auto* dialog = new RewardsMainDialog(true);
                                                   dialog->Create();
                                                   return dialog;
                                               },
                                               [](kivDialogBox* dialog, const ShellDialogRequest&) {
                                                   static_cast<RewardsMainDialog*>(dialog)->Open();
                                               },
                                               false});
    kivDialogBox* dialog = OpenShellDialog(SHELL_DIALOG_REWARDS);
    ASSERT_NE(dialog, nullptr);
    kivEvent escape;
    escape.m_nType = EVENT_KEY;
    escape.m_nKey = 27;
    dialog->HandleEvent(escape);
    EXPECT_FALSE(IsShellDialogOpen(SHELL_DIALOG_REWARDS));
    // Closes the dialog in case Esc did not, then empties the hooks so that they do not outlast
    // the test.
    CloseShellDialog(SHELL_DIALOG_REWARDS);
    SetShellDialogHooks(SHELL_DIALOG_REWARDS, {});
}

// ---- The rewards dialog's arrow keys ------------------------------------------------------

class RewardsArrowKeysTest : public RewardTagTest {
protected:
    // The dialog is closed and deleted while the shell still exists; the base class deletes the
    // shell. A test that never called Open leaves the pointer null.
    void TearDown() override {
        if (m_pDialog) {
            m_pDialog->Close();
            delete m_pDialog;
        }
        RewardTagTest::TearDown();
    }
    // Set m_nCatalogPage before calling this for the catalogue, as both tests do, so that the book
    // opens at a known spread.
    void Open(int page) {
        m_pDialog = new RewardsMainDialog(true);
        m_pDialog->Create();
        m_pDialog->Open();
        m_pDialog->DoCommand(page);
    }
    void Press(int key) {
        kivEvent event;
        event.m_nType = EVENT_KEY;
        event.m_nKey = key;
        // Arrow keys carry MOD_SPECIAL_KEY, unlike the Esc event above, which is sent by its plain
        // code 27.
        event.m_nModifiers = MOD_SPECIAL_KEY;
        m_pDialog->HandleEvent(event);
    }
    GameSettings* Settings() { return m_shell->GetCurrentPlayer()->GetGameSettings(); }
    RewardsMainDialog* m_pDialog = nullptr;
};

// On every spread of the catalogue each cell's badge, name, description, picture, Buy button,
// count and price lie apart (without the archives a picture is the point where it is placed),
// and every name fits its line.
TEST_F(RewardsArrowKeysTest, EveryCatalogueCellKeepsItsPartsApart) {
    EnterGame();
    Settings()->m_nCatalogPage = 1;
    Open(REWARDS_PAGE_CATALOG);
    RewardsCatalogDisplay* catalog = m_pDialog->GetCatalog();
    // Edges that touch count as apart: a part whose right is 100 and another whose left is 100
    // share no pixel.
    auto apart = [](const Rect& a, const Rect& b) {
        return a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
    };
    int cells = 0;
    // A spread is two pages with eight cells in all and is known by its odd page, hence the step
    // of 2. Show is called again after each change so that the cells are filled from the new page.
    for (int page = 1; page <= RewardsCatalogDisplay::GetLastCatalogPage(); page += 2) {
        Settings()->m_nCatalogPage = page;
        catalog->Show();
        for (int slot = 0; slot < 8; ++slot) {
            const RewardsCatalogItem& cell = catalog->GetCell(slot);
            // A cell without a visible picture holds no item and is neither measured nor counted.
            if (!cell.m_pPicture->IsVisible()) continue;
            ++cells;
            const std::string where = "page " + std::to_string(page) + " slot " + std::to_string(slot);
            EXPECT_LE(cell.m_pName->GetTextWidth(), cell.m_pName->GetBoxWidth()) << where;
            // A failure names two parts by their place in this list, from 0 for the badge to 6 for
            // the price. Comparing each with the later ones gives 21 pairs a cell.
            const kivFeature* parts[7] = {cell.m_pKindBadge, cell.m_pName,      cell.m_pDescription,
                                          cell.m_pPicture,   cell.m_pBuyButton, cell.m_pCountText,
                                          cell.m_pPriceText};
            for (int a = 0; a < 7; ++a)
                for (int b = a + 1; b < 7; ++b)
                    EXPECT_TRUE(apart(parts[a]->GetRect(), parts[b]->GetRect()))
                        << where << ": parts " << a << " and " << b;
        }
    }
    // Shows that the loop met as many filled cells as the catalogue has items; without it, a
    // catalogue that showed nothing would pass.
    EXPECT_EQ(cells, kCatalogSize);
}

TEST_F(RewardsArrowKeysTest, LeftAndRightTurnTheShownBooksPages) {
    EnterGame();
    Settings()->m_nCatalogPage = 1;
    Open(REWARDS_PAGE_CATALOG);
    // Each key turns a whole spread: right goes from 1 to 3, right again to 5, and left back to 3.
    Press(KEY_ARROW_RIGHT);
    EXPECT_EQ(Settings()->m_nCatalogPage, 3);
    Press(KEY_ARROW_RIGHT);
    Press(KEY_ARROW_LEFT);
    EXPECT_EQ(Settings()->m_nCatalogPage, 3);
    Press(KEY_ARROW_UP);
    EXPECT_EQ(Settings()->m_nCatalogPage, 3) << "up and down turn nothing";

    // Another page takes the keys once the catalogue is gone.
    m_pDialog->DoCommand(REWARDS_PAGE_LEDGER);
    // The 45 awards give 45 ledger entries, which at 20 to a page fill two pages and leave 5 for
    // the third.
    for (int i = 0; i < 45; ++i) m_shell->AwardReward(0, 1 + i % 6);
    m_pDialog->DoCommand(REWARDS_PAGE_LEDGER);
    m_pDialog->DoCommand(REWARDS_PAGE_LEDGER);
    RewardsLedgerDisplay* ledger = m_pDialog->GetLedger();
    ASSERT_EQ(ledger->GetPageCount(), 3);
    const int first = ledger->GetPage();
    // The key depends on the page shown: from page 1 only right can turn, and from the later pages
    // left can. The test therefore holds whichever page the ledger opens on.
    Press(first == 1 ? KEY_ARROW_RIGHT : KEY_ARROW_LEFT);
    EXPECT_NE(ledger->GetPage(), first);
    EXPECT_EQ(Settings()->m_nCatalogPage, 3) << "the hidden catalogue ignores the keys";
}

}  // namespace rewardtag_tests
