// A solitaire in the real SDL window on an X server, driven with xdotool: the program's card
// shell at the main menu with a signed-in human at pace 0, the wheel turned to Solitaire, the
// chooser's button of a type clicked, and the table played by clicks, right clicks, drags and
// stock clicks. The test body starts with DRAVO_SOLITAIRE_XVFB_CHILD so that it runs in a child
// below xvfb-run.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Card/cardshell.h"
#include "Card/solitaire/collection/solitairemodule.h"
#include "Card/solitaire/solarcade.h"
#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solchooserroom.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solhand.h"
#include "Card/solitaire/solitaireroominterface.h"
#include "Card/solitaire/solitairesettings.h"
#include "Card/solitaire/solroom.h"
#include "Card/solitaire/solstock.h"
#include "Shared/mainnavigation.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivfeature.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivscript.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/keystate.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/random.h"
#include "kivlib/platform/syswindow.h"
#include "kivlib/platform/timer.h"
#include "kivlib/platform/window.h"
#include "shell/character/character.h"
#include "shell/player.h"
#include "tests/support/bytes.h"
#include "tests/support/program/cardshellwindow.h"
#include "tests/support/program/clickcounter.h"
#include "tests/support/program/testplayer.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

// Runs the test again in a child below xvfb-run (screen "1024x768" or the one given) and ends
// it in the parent; skips where a tool or the archives are missing.
#ifdef DRAVO_ASSETS_BUILT
#define DRAVO_SOLITAIRE_ASSETS_CHECK()
#else
#define DRAVO_SOLITAIRE_ASSETS_CHECK() GTEST_SKIP() << "the archives are not built"
#endif
#define DRAVO_SOLITAIRE_XVFB_CHILD(marker, ...)                                                             \
    do {                                                                                                    \
        const ::dravo_test::XvfbWhere where_ =                                                              \
            ::dravo_test::RunCurrentTestBelowXvfb(marker, {"xwd", "xdotool"} __VA_OPT__(, ) __VA_ARGS__);   \
        if (where_ == ::dravo_test::XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing"; \
        if (where_ == ::dravo_test::XvfbWhere::Parent) return;                                              \
        DRAVO_SOLITAIRE_ASSETS_CHECK();                                                                     \
    } while (false)

namespace dravo_test {

class SolitaireWindowTest : public ::testing::Test {
protected:
    // The program at its main menu, in a window of that title; the human's solitaire block may
    // be changed by prepare (options of a type) before anything starts.
    void StartAtMenu(const char* title, bool fullScreen,
                     const std::function<void(SolitaireSettings&)>& prepare = nullptr) {
        m_szTitle = title;
        InstallSolitaireVariants();
        CardShellWindowOptions window;
        window.fullScreen = fullScreen;
        ASSERT_TRUE(m_run.Start(window));
        m_shell = m_run.GetShell();
        Player* human = SignInTestHuman(*m_shell, "Sam");
        human->GetGameSettings()->m_nPace = 0;
        PrepareHuman(human);
        if (prepare) {
            SolitaireSettings settings;
            ASSERT_TRUE(settings.Read(human->GetGameData(SOLITAIRE_GAME_NUMBER), SOLITAIRE_GAME_DATA_SIZE));
            prepare(settings);
            ASSERT_TRUE(settings.Write(human->GetGameData(SOLITAIRE_GAME_NUMBER), SOLITAIRE_GAME_DATA_SIZE));
        }
        g_bWindowHasBeenActive = true;
        ASSERT_TRUE(Run([&] { return Menu() != nullptr; }));
        m_clicks.Install(*m_shell);
        Title();
        Xdotool({"search", "--name", m_szTitle, "windowfocus", "--sync", "%1"});
        m_nLeft = (m_nScreenWidth - 800) / 2;
        m_nTop = (m_nScreenHeight - 600) / 2;
    }
    // The same on a screen of the table's size, where the room runs full screen.
    void StartFullScreenAtMenu(const char* title,
                               const std::function<void(SolitaireSettings&)>& prepare = nullptr) {
        m_nScreenWidth = 800;
        m_nScreenHeight = 600;
        StartAtMenu(title, true, prepare);
    }
    // Options of a type, for prepare.
    static std::function<void(SolitaireSettings&)> WithOptions(int type, int options) {
        return [type, options](SolitaireSettings& settings) {
            settings.m_anOptions[type] = static_cast<uint8_t>(options);
        };
    }
    void TearDown() override {
        m_clicks.Remove();
        m_run.Stop();
    }
    // The signed-in human before the menu comes up.
    virtual void PrepareHuman(Player* human) {}

    // Turns the wheel with its arrow until the game is in the middle, then clicks it.
    void OpenFromTheMenu(int game) {
        MainNavigation* menu = Menu();
        ASSERT_NE(menu, nullptr);
        for (int turn = 0; turn < 20 && menu->GetMainIndex() != game; ++turn) {
            const int before = menu->GetMainIndex();
            ClickCentre(m_shell->GetMainPlane()->GetButton(NAV_BUTTON_RIGHT));
            ASSERT_TRUE(Run([&] { return menu->GetMainIndex() != before; }));
            Rest(400);
        }
        ASSERT_EQ(menu->GetMainIndex(), game);
        ClickCentre(menu->GetMainButton(game));
    }
    void OpenChooserFromTheMenu() {
        OpenFromTheMenu(SOLITAIRE_GAME_NUMBER);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Run([] { return GetSolitaireChooser() != nullptr; }));
        Rest(300);
    }
    // From the main menu through the chooser to the type's table, dealt and waiting for play;
    // a seed other than 0 seeds the generator just before the click, for a known deal.
    void StartFromChooser(int type, int32_t seed = 0) {
        OpenChooserFromTheMenu();
        Room0Sol* chooser = GetSolitaireChooser();
        ASSERT_NE(chooser, nullptr);
        if (seed != 0) pApp->GetRandom()->SetSeed(seed);
        ClickCentre(chooser->GetGameButton(GetChooserPosition(type)));
        ASSERT_TRUE(Run(
            [type] {
                RoomSol* room = FindOpenSolitaireRoom();
                return room && room->GetGame() && room->GetGame()->GetType() == type && IsSettled();
            },
            60000))
            << "type " << type;
        Title();
        Rest(300);
        Settle();
    }

    static Solitaire_Game& Game() { return *FindOpenSolitaireRoom()->GetGame(); }
    // Dealt, no timer pending, and in play or showing the result.
    static bool IsSettled() {
        RoomSol* room = FindOpenSolitaireRoom();
        kivScript* script = room ? room->GetScript() : nullptr;
        if (!script || !room->GetGame() || script->GetTimer() != 0 || room->GetGame()->m_bDealing)
            return false;
        return script->GetState() == SOL_STATE_PLAY || script->GetState() == SOL_STATE_RESULT;
    }
    MainNavigation* Menu() { return dynamic_cast<MainNavigation*>(m_shell->GetCurrentRoom()); }
    bool Run(const std::function<bool()>& done, int ms = 20000) { return RunUntil(*m_shell, done, ms); }
    void Settle() {
        ASSERT_TRUE(Run([] { return IsSettled(); }));
    }
    // After a change the test made to the table itself: a few steps of the program, then the
    // table settled and at rest, and a rest for what the change may still have due.
    void SettleAfterChange() {
        const int64_t start = m_shell->GetStepCount();
        ASSERT_TRUE(Run([&] {
            if (m_shell->GetStepCount() - start >= kRestSteps) return IsTableAtRest();
            stepwake::RequestStepSoon();
            return false;
        }));
        Rest(300);
        Settle();
    }

    // A point where the pointer reaches the card on the table (the menu bar and the tutorial
    // panel lie over parts of it, the next card of a fan over the rest); false where there is
    // none.
    bool Grip(SolCard* card, int& x, int& y) {
        SolHand* pile = card->GetPile();
        SolCard* next = pile ? pile->GetCard(pile->IndexOfCard(card) + 1) : nullptr;
        const bool fannedDown = next && next->GetY() > card->GetY();
        const bool fannedRight = next && !fannedDown && next->GetX() > card->GetX();
        const int right = fannedRight ? next->GetX() : card->GetX() + 60;
        const int bottom = fannedDown ? next->GetY() : card->GetY() + 80;
        kivPlane* plane = m_shell->GetMainPlane();
        // What lies above the card on its own plane and takes a press there: another card, a
        // button, a character's figure (its comment buttons open a box that holds the window).
        std::vector<kivFeature*> above;
        kivList& cast = plane->GetCast();
        for (int i = 0; i < cast.Size(); ++i) {
            auto* feature = static_cast<kivFeature*>(cast.At(i));
            const bool takesPresses = dynamic_cast<SolCard*>(feature) || dynamic_cast<kivButton*>(feature) ||
                                      dynamic_cast<CharacterPart*>(feature);
            if (takesPresses && feature != card && feature->GetPriority() > card->GetPriority())
                above.push_back(feature);
        }
        const auto free = [&](int px, int py) {
            for (kivFeature* feature : above)
                if (feature->ContainsPoint(px, py)) return false;
            return true;
        };
        for (x = card->GetX() + 8; x < right; x += 8)
            for (y = card->GetY() + 4; y < bottom; y += 2)
                if (m_shell->FindPlaneAt(x, y, plane->GetWindow()) == plane && free(x, y)) return true;
        return false;
    }
    bool CanGrip(SolCard* card) {
        int x = 0, y = 0;
        return Grip(card, x, y);
    }
    // A click of that button at a table point, made once no left click could pair with the last
    // into a double click; waits until the window has it and the table settles.
    void ClickAt(int x, int y, int button = 1) {
        if (button == 1) AwaitNoDoubleClick(m_nLeft + x, m_nTop + y);
        const int releases = BeforeClick();
        Xdotool({"mousemove", std::to_string(m_nLeft + x), std::to_string(m_nTop + y), "click",
                 std::to_string(button)});
        AfterClick(releases + 1);
        if (button == 1) LeftPressed(m_nLeft + x, m_nTop + y);
        Settle();
    }
    void DoubleClickAt(int x, int y) {
        AwaitNoDoubleClick(m_nLeft + x, m_nTop + y);
        const int releases = BeforeClick();
        Xdotool({"mousemove", std::to_string(m_nLeft + x), std::to_string(m_nTop + y), "click", "--repeat",
                 "2", "--delay", "80", "1"});
        AfterClick(releases + 2);
        LeftPressed(m_nLeft + x, m_nTop + y);
        Settle();
    }
    void Click(SolCard* card, int button = 1) {
        int x = 0, y = 0;
        ASSERT_TRUE(Grip(card, x, y)) << "the card is out of reach";
        ClickAt(x, y, button);
    }
    void RightClick(SolCard* card) { Click(card, 3); }
    void DoubleClick(SolCard* card) {
        int x = 0, y = 0;
        ASSERT_TRUE(Grip(card, x, y)) << "the card is out of reach";
        DoubleClickAt(x, y);
    }
    void ClickStock() {
        SolStock* stock = Game().GetStock();
        ClickAt(stock->GetX() + 30, stock->GetY() + 40);
    }
    // A button of a dialog lies where its plane lies.
    void Press(kivButton* button) {
        kivPlane* plane = button->GetPlane();
        const int left = plane ? plane->GetLeft() : 0, top = plane ? plane->GetTop() : 0;
        ClickAt(left + button->GetX() + button->GetWidth() / 2,
                top + button->GetY() + button->GetHeight() / 2);
    }
    // Held where it was grabbed, the card follows the pointer in two steps and is let go; a drag
    // the window lost on the way is made again. A card that left the table (a cleared run) has no pile.
    void DragTo(SolCard* card, SolHand* target) {
        for (int attempt = 0;
             attempt < 3 && card->GetPile() != target && card->GetPile() && !Game().m_bGameOver; ++attempt) {
            SolCard* top = target->GetTopCard();
            const int x = top ? top->GetX() : target->m_nBaseX, y = top ? top->GetY() : target->m_nBaseY;
            int grabX = 0, grabY = 0;
            ASSERT_TRUE(Grip(card, grabX, grabY)) << "the card is out of reach";
            const int dx = grabX - card->GetX(), dy = grabY - card->GetY();
            AwaitNoDoubleClick(m_nLeft + grabX, m_nTop + grabY);
            const int releases = BeforeClick();
            Xdotool({"mousemove", std::to_string(m_nLeft + grabX), std::to_string(m_nTop + grabY),
                     "mousedown", "1"});
            // A box of the room may hold the pointer for a moment: then the drag is made again.
            const bool dragged = Run([&] { return card->IsDragged(); }, 5000);
            LeftPressed(m_nLeft + grabX, m_nTop + grabY);
            if (!dragged) {
                Xdotool({"mouseup", "1"});
                AfterClick(releases + 1);
                continue;
            }
            for (int step = 1; step <= 2; step++) {
                const int px = grabX + (x + dx - grabX) * step / 2, py = grabY + (y + dy - grabY) * step / 2;
                Xdotool({"mousemove", std::to_string(m_nLeft + px), std::to_string(m_nTop + py)});
                Run([&] { return card->GetX() == px - dx && card->GetY() == py - dy; }, 3000);
            }
            Xdotool({"mouseup", "1"});
            AfterClick(releases + 1);
            Settle();
        }
    }

    // The window as the X server shows it, once it equals the frame buffer, written to the
    // build folder under that name.
    void Screenshot(const char* name) {
        Title();
        Rest(300);
        TempDir folder;
        XwdImage image;
        VWindow& window = *m_shell->GetMainPlane()->GetWindow();
        // Between frames: the frame just drawn is shown, then compared.
        auto shown = [&] {
            PresentFrame(window);
            return CountPixelsUnlikeFrameBuffer(m_szTitle, folder.Str() + "/sol.xwd",
                                                *window.GetFrameBuffer(), 800, 600, image) == 0 &&
                   image.width == 800 && image.height == 600;
        };
        ASSERT_TRUE(Run(shown, 10000)) << name;
        WriteTga((std::filesystem::path(DRAVO_TOOLS_DIR).parent_path() / name).string(), image.width,
                 image.height, image.rgb);
    }

    CardShellWindow m_run;
    CardShell* m_shell = nullptr;
    int m_nLeft = 0, m_nTop = 0;
    int m_nScreenWidth = 1024, m_nScreenHeight = 768;

private:
    // The rooms name the window after themselves: the tools find it by the test's title.
    void Title() { m_shell->GetMainPlane()->GetWindow()->SetTitle(m_szTitle.c_str()); }
    void ClickCentre(kivButton* button) {
        ClickAtScreen(button->GetX() + button->GetCelOffsetX() + button->GetWidth() / 2,
                      button->GetY() + button->GetCelOffsetY() + button->GetHeight() / 2);
    }
    void ClickAtScreen(int x, int y) {
        AwaitNoDoubleClick(m_nLeft + x, m_nTop + y);
        const int releases = BeforeClick();
        Xdotool({"mousemove", std::to_string(m_nLeft + x), std::to_string(m_nTop + y), "click", "1"});
        // The caller waits for what the click does.
        AfterClick(releases + 1, 0);
        LeftPressed(m_nLeft + x, m_nTop + y);
    }

    // Steps until nothing the program waits for (a motion, a timer, a script's next step) is due
    // within ms, or an arcade table has been at rest for a few steps (its clock and hint go on
    // moving), or until ms have gone by.
    void Rest(int ms) {
        int64_t restingSince = -1;
        Run(
            [&] {
                RoomSol* room = FindOpenSolitaireRoom();
                if (room && room->GetGame() && room->GetGame()->m_bMoveUnderWay) return false;
                if (IsQuietFor(ms)) return true;
                if (!dynamic_cast<SolArcadeGame*>(room ? room->GetGame() : nullptr) || !IsTableAtRest()) {
                    restingSince = -1;
                    return false;
                }
                const int64_t step = m_shell->GetStepCount();
                if (restingSince < 0) restingSince = step;
                return step - restingSince >= kRestSteps;
            },
            ms);
    }
    // Settled, and no card of the table moving or held.
    bool IsTableAtRest() {
        if (!IsSettled()) return false;
        kivList& cast = m_shell->GetMainPlane()->GetCast();
        for (int i = 0; i < cast.Size(); ++i)
            if (auto* card = dynamic_cast<SolCard*>(static_cast<kivFeature*>(cast.At(i))))
                if (card->GetMotion() || card->IsDragged()) return false;
        return true;
    }
    // The releases the window has handled so far; the counter is put back in front of the
    // window when the window has been made anew.
    // A card takes a press only while no move is under way: waits for that as well.
    int BeforeClick() {
        Run(
            [] {
                RoomSol* room = FindOpenSolitaireRoom();
                return !room || !room->GetGame() || !room->GetGame()->m_bMoveUnderWay;
            },
            5000);
        m_clicks.Install(*m_shell);
        return m_clicks.GetReleases();
    }
    // Steps until the window has handled that many releases (never longer than a few seconds,
    // where the counter could not stand in front of the window), then rests.
    void AfterClick(int releases, int restMs = 400) {
        const bool counted = m_clicks.IsInstalled();
        Run([&] { return !counted || m_clicks.GetReleases() >= releases; }, counted ? 5000 : 400);
        if (restMs > 0) Rest(restMs);
    }
    void AwaitNoDoubleClick(int x, int y) {
        m_spacer.Await(x, y, [this](auto done, int ms) { Run(done, ms); });
    }
    void LeftPressed(int x, int y) { m_spacer.Pressed(x, y); }

    // Steps the table stays at rest before a rest ends early.
    static constexpr int64_t kRestSteps = 3;
    std::string m_szTitle;
    ClickCounter m_clicks;
    DoubleClickSpacer m_spacer;
};

}  // namespace dravo_test
