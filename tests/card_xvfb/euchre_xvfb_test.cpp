// Euchre in the real SDL window on an X server with xdotool: entered from the main menu's wheel
// by a click, South (the dealer, by the settings' debugging deal) bids in the first-round dialog
// after a save and restore, orders the card up, puts a card into the discard tray with a right
// click, takes it out again and drags it back in, discards with OK, drags one card to the table and
// right-clicks the others, saves and restores mid-hand, looks at the last trick, and at the hand's
// end opens the review and holds Show discard. A damaged save of the bidding is refused by File ->
// Restore Game. Then the table full screen on a screen of its own size. Screenshots in the build folder:
// euchre_*_xvfb.tga. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Card/euchre/euchrebidbutton.h"
#include "Card/euchre/euchregame.h"
#include "Card/euchre/euchrepasstakedialog.h"
#include "Card/euchre/euchrereviewtricksdialog.h"
#include "Card/euchre/euchreroom.h"
#include "Card/euchre/euchrestandingsdialog.h"
#include "Card/euchre/euchretabledisplay.h"
#include "Card/trick/trickreviewcarddisplay.h"
#include "Shared/mainnavigation.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivmenu.h"
#include "kivlib/kivscript.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/atomicwrite.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/random.h"
#include "shell/gamesaver.h"
#include "shell/player.h"
#include "shell/roommenus.h"
#include "shell/saverestoredialog.h"
#include "tests/support/boxwatcher.h"
#include "tests/support/program/cardtablewindow.h"
#include "tests/support/shell/savedialogstandin.h"
#include "tests/support/xvfb.h"

namespace euchre_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_EUCHRE_XVFB_CHILD";

Euchre_Game& Game() {
    return *FindOpenEuchreGame();
}
RoomEuchre& Room() {
    return static_cast<RoomEuchre&>(*GetShell()->GetCurrentRoom());
}
EuchreTableDisplay& Table() {
    return *Room().GetTableDisplay();
}

class EuchreXvfb : public CardTableWindowTest {
protected:
    // Signs Sam in, deals South the dealer's hand, waits for the main menu, turns its wheel to
    // Euchre and clicks it.
    void OpenFromMenu(bool fullScreen) {
        EnterFromWheel(
            fullScreen, 2031, EUCHRE_ROOM_ID, fullScreen ? nullptr : "euchre_wheel_xvfb.tga", [&](Player&) {
                // The settings file of the debugging deal: South deals and holds four hearts.
                char path[] = "/tmp/euchre_xvfb_XXXXXX";
                const int file = mkstemp(path);
                ASSERT_GE(file, 0);
                const std::string lines =
                    "[Settings]\nEuchreSouthHand=JH JD AH KH 9C\nEuchreDrawPile=QH 9S 9D "
                    "10S\nEuchreDealer=0\n";
                ASSERT_EQ(write(file, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
                close(file);
                m_settingsPath = path;
                ASSERT_TRUE(pApp->InitSettings(path));
            });
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Run([] { return FindOpenEuchreGame() != nullptr; }, 20000));
    }

    static bool Quiet() { return !Room().HasActiveScript(); }
    static bool SouthMustBid() {
        PassTakeOrAloneDialog* dialog = FindOpenEuchreGame() ? Room().GetPassTakeDialog() : nullptr;
        return dialog && dialog->IsShown() && Quiet();
    }
    static bool SouthMustDiscard() {
        return FindOpenEuchreGame() && Game().dealer && Game().dealer->GetIndex() == EUCHRE_SOUTH &&
               Game().awaitingHumanPlay && Game().dealer->hand.Size() == 6 &&
               Table().GetDiscardTray()->IsVisible() && Quiet();
    }
    static bool SouthMustPlay() {
        Euchre_Game& game = Game();
        return game.awaitingHumanPlay && !game.cardInMotion && game.currentPlayer &&
               game.currentPlayer->GetIndex() == EUCHRE_SOUTH && game.declarer &&
               Room().GetScript()->GetState() == EUCHRE_STATE_REQUEST_PLAY && Quiet();
    }
    static EuchreCard* FirstLegalCard() {
        EuchreHand& hand = Game().GetPlayer(EUCHRE_SOUTH)->hand;
        for (int i = 0; i < hand.Size(); ++i)
            if (Game().GetTrick().CheckPlay(hand.GetCard(i)->GetPackedCard(), hand) ==
                EuchrePlayRefusal::None)
                return hand.GetCard(i);
        return nullptr;
    }
    // The card's visible corner, clear of the card laid over it.
    static int GrabX(EuchreCard* card) { return card->GetX() + 8; }
    static int GrabY(EuchreCard* card) { return card->GetY() + 40; }
    void RightClick(EuchreCard* card) { ClickAt(GrabX(card), GrabY(card), 3); }
    // A plain click: pressed and let go where it was taken.
    void Click(EuchreCard* card) { ClickAt(GrabX(card), GrabY(card), 1); }
    // Held where it was grabbed, the card follows the pointer and is let go at (toX, toY).
    void Drag(EuchreCard* card, int toX, int toY) {
        const int grabX = GrabX(card), grabY = GrabY(card);
        const int dx = grabX - card->GetX(), dy = grabY - card->GetY();
        Xdotool({"mousemove", std::to_string(m_nLeft + grabX), std::to_string(m_nTop + grabY)});
        RunUntilQuiet(*m_shell, 200);
        Xdotool({"mousedown", "1"});
        ASSERT_TRUE(Run([&] { return card->IsDragging(); }, 20000));
        for (int step = 1; step <= 2; step++) {
            const int x = grabX + (toX - grabX) * step / 2, y = grabY + (toY - grabY) * step / 2;
            Xdotool({"mousemove", std::to_string(m_nLeft + x), std::to_string(m_nTop + y)});
            ASSERT_TRUE(Run([&] { return card->GetX() == x - dx && card->GetY() == y - dy; }, 20000))
                << "step " << step << ": card at " << card->GetX() << "," << card->GetY();
        }
        Xdotool({"mouseup", "1"});
        ASSERT_TRUE(Run([&] { return !card->IsDragging(); }, 20000));
    }
    void TearDown() override {
        CardTableWindowTest::TearDown();
        if (!m_settingsPath.empty()) std::remove(m_settingsPath.c_str());
    }
    void SaveAndRestore() {
        std::vector<uint8_t> saved(EUCHRE_SAVE_BLOCK_SIZE);
        Room().SaveState(saved.data());
        Room().RestoreState(saved.data());
    }

    std::string m_settingsPath;
};

TEST_F(EuchreXvfb, AHandFromTheMainMenuWithTheBidDialogTheTrayClicksADragAndTheReview) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    OpenFromMenu(false);
    // The three computers pass (or one orders the card up to South, the dealer).
    ASSERT_TRUE(Run([] { return FindOpenEuchreGame() && (SouthMustBid() || SouthMustDiscard()); }, 60000));
    if (SouthMustBid()) {
        RunUntilQuiet(*m_shell, 300);
        Screenshot("euchre_bid_xvfb.tga");
        // Saved in the bidding; restored, the up card and the dialog come back.
        SaveAndRestore();
        ASSERT_TRUE(Run(SouthMustBid, 10000));
        EXPECT_TRUE(Table().GetUpCardPile()->IsVisible());
        ClickButton(Room().GetPassTakeDialog()->GetTakeButton());
        ASSERT_TRUE(Run(SouthMustDiscard, 20000));
    }
    RunUntilQuiet(*m_shell, 300);
    Screenshot("euchre_discard_xvfb.tga");
    EuchreHand& hand = Game().GetPlayer(EUCHRE_SOUTH)->hand;
    EuchreCard* nine = hand.FindPackedCard(EuchrePack(9, 1));
    ASSERT_NE(nine, nullptr);
    // Into the tray and out again with right clicks, then dragged in.
    RightClick(nine);
    ASSERT_TRUE(Run([&] { return nine->inDiscardTray && Table().GetDiscardOkay()->IsEnabled(); }));
    RightClick(nine);
    ASSERT_TRUE(Run([&] { return !nine->inDiscardTray && !Table().GetDiscardOkay()->IsEnabled(); }));
    // A plain click does the same, in and out.
    RunUntilQuiet(*m_shell, 200);
    Click(nine);
    ASSERT_TRUE(Run([&] { return nine->inDiscardTray && Table().GetDiscardOkay()->IsEnabled(); }));
    RunUntilQuiet(*m_shell, 200);
    Click(nine);
    ASSERT_TRUE(Run([&] { return !nine->inDiscardTray && !Table().GetDiscardOkay()->IsEnabled(); }));
    RunUntilQuiet(*m_shell, 200);
    // With the tray empty its OK's key does nothing.
    Xdotool({"key", "o"});
    RunUntilQuiet(*m_shell, 300);
    EXPECT_EQ(hand.Size(), 6);
    EXPECT_FALSE(Game().dealer->discarded);
    kivView* tray = Table().GetDiscardTray();
    Drag(nine, tray->GetX() + tray->GetWidth() / 2, tray->GetY() + tray->GetHeight() / 2);
    ASSERT_TRUE(Run([&] { return nine->inDiscardTray; }));
    Screenshot("euchre_tray_xvfb.tga");
    ClickButton(Table().GetDiscardOkay());
    ASSERT_TRUE(Run([] { return Game().dealer->discarded; }));
    EXPECT_EQ(Game().discard, nine);

    bool dragged = false, clicked = false, saved = false, lastTrick = false;
    EuchreStandingsDialog* standings = nullptr;
    const auto standingsUp = [&] {
        standings = Room().GetStandingsDialog();
        return standings && standings->IsShown();
    };
    while (!standingsUp()) {
        ASSERT_TRUE(Run([&] { return SouthMustPlay() || standingsUp(); }, 30000))
            << "trick " << Game().GetTrickNumber();
        if (standingsUp()) break;
        const int trick = Game().GetTrickNumber();
        if (!saved && trick >= 2) {
            // Saved and restored in South's turn: the same hand, asked again.
            const int held = hand.Size();
            SaveAndRestore();
            ASSERT_TRUE(Run(SouthMustPlay, 10000));
            EXPECT_EQ(hand.Size(), held);
            saved = true;
        }
        if (!lastTrick && trick >= 3) {
            RunUntilQuiet(*m_shell, 300);
            Screenshot("euchre_trick_xvfb.tga");
            ClickButton(Table().GetReviewTrickButton());
            EuchreReviewTricksDialog* last = Table().GetReviewDialog();
            ASSERT_TRUE(Run([&] { return last->IsShown(); }));
            EXPECT_EQ(last->GetShownTrick(), trick - 1);
            Screenshot("euchre_lasttrick_xvfb.tga");
            ClickButton(last->GetButton(TRICK_REVIEW_DONE));
            ASSERT_TRUE(Run([&] { return !last->IsShown(); }));
            lastTrick = true;
        }
        EuchreCard* card = FirstLegalCard();
        ASSERT_NE(card, nullptr);
        if (!dragged) {
            Drag(card, 380, 250);
            dragged = true;
        } else if (!clicked) {
            // A plain click plays a card, as on the other trick tables.
            Click(card);
            clicked = true;
        } else {
            RightClick(card);
        }
        ASSERT_TRUE(Run([&] { return hand.IndexOf(card) < 0; })) << "trick " << trick;
    }
    EXPECT_TRUE(dragged);
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(saved);
    RunUntilQuiet(*m_shell, 300);
    Screenshot("euchre_standings_xvfb.tga");
    ClickButton(standings->GetReviewButton());
    EuchreReviewTricksDialog* review = Table().GetReviewDialog();
    ASSERT_TRUE(Run([&] { return review->IsShown(); }));
    EXPECT_FALSE(review->GetButton(TRICK_REVIEW_PREVIOUS)->IsEnabled());
    ClickButton(review->GetButton(TRICK_REVIEW_NEXT));
    ASSERT_TRUE(Run([&] { return review->GetHandTrick() == 2; }));
    Screenshot("euchre_review_xvfb.tga");
    // Held down, Show discard shows South's discard.
    kivButton* show = review->GetShowDiscardButton();
    const int x = review->GetLeft() + show->GetX() + show->GetWidth() / 2;
    const int y = review->GetTop() + show->GetY() + show->GetHeight() / 2;
    Xdotool({"mousemove", std::to_string(m_nLeft + x), std::to_string(m_nTop + y)});
    RunUntilQuiet(*m_shell, 300);
    Xdotool({"mousedown", "1"});
    ASSERT_TRUE(Run([&] { return review->GetDiscardCard(EUCHRE_SOUTH)->IsVisible(); }));
    RunUntilQuiet(*m_shell, 200);
    Screenshot("euchre_showdiscard_xvfb.tga");
    Xdotool({"mouseup", "1"});
    ASSERT_TRUE(Run([&] { return !review->GetDiscardCard(EUCHRE_SOUTH)->IsVisible(); }));
    ClickButton(review->GetButton(TRICK_REVIEW_DONE));
    ASSERT_TRUE(Run([&] { return !review->IsShown(); }));
}

// The table saved to a new file of the saver's folder, with `change` made to its state block;
// the file's path.
std::string SaveToFile(const std::function<void(uint8_t*)>& change) {
    SaveDialogStandIn source;
    GetGameSaver()->SetSource(&source);
    std::string path;
    std::vector<uint8_t> file;
    const bool named = GetGameSaver()->FindFreeFileName(source.m_path);
    const bool written = named && GetGameSaver()->Write(false);
    const bool saved = written && ReadWholeFile(source.m_path, file, size_t(1) << 24) &&
                       file.size() > EUCHRE_SAVE_BLOCK_SIZE;
    GetGameSaver()->SetSource(nullptr);
    EXPECT_TRUE(saved) << source.m_path << " named " << named << " written " << written;
    if (!saved) return path;
    change(file.data() + file.size() - EUCHRE_SAVE_BLOCK_SIZE);
    EXPECT_TRUE(WriteFileAtomically(source.m_path.c_str(), file.data(), file.size()));
    return source.m_path;
}

// A save of South's first-round bid with the bid round set to 3 (a round only on the way to a
// thrown-in hand: restored, the table would show no up card nor bid box and wait for ever) is
// refused by File -> Restore Game: the bid box stays up and the table as it was. The same save
// undamaged restores.
TEST_F(EuchreXvfb, ASaveInRoundThreeWithABidToHandleIsRefusedByFileRestore) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    OpenFromMenu(false);
    ASSERT_TRUE(Run([] { return FindOpenEuchreGame() && (SouthMustBid() || SouthMustDiscard()); }, 60000));
    ASSERT_TRUE(SouthMustBid()) << "a computer ordered the card up";
    RunUntilQuiet(*m_shell, 300);
    // Sam's saves go in the folder named after his player file.
    Player* sam = m_shell->GetCurrentPlayer();
    ASSERT_NE(sam, nullptr);
    if (!sam->GetFileName() || !sam->GetFileName()[0])
        std::snprintf(sam->m_szFileName, sizeof sam->m_szFileName, "%s", "user0.log");
    constexpr int kBidRound = 108, kNextState = 912;
    const int sorting = Game().GetCardSorting();
    const std::string damaged = SaveToFile([](uint8_t* block) {
        EXPECT_EQ(block[kNextState], EUCHRE_STATE_HANDLE_BID);
        block[kBidRound] = 3;
    });
    const std::string good = SaveToFile([](uint8_t*) {});
    ASSERT_FALSE(damaged.empty());
    ASSERT_FALSE(good.empty());
    // The restore's question and its answer are boxes of their own: Return says yes to the
    // question and closes the answer.
    BoxWatcher boxes(BoxWatcher::Boxes::MessageBoxes);
    const auto restore = [&](const std::string& path) {
        kivRoom* room = m_shell->GetCurrentRoom();
        ClickButton(room->GetMenuButton(MENU_FILE_GAME));
        ASSERT_TRUE(
            Run([&] { return room->GetMenu(MENU_FILE_GAME) && room->GetMenu(MENU_FILE_GAME)->IsShown(); },
                20000));
        ClickButton(room->GetMenu(MENU_FILE_GAME)->GetItem(CMD_RESTORE));
        ASSERT_TRUE(Run([] { return GetSaveRestoreDialog() && GetSaveRestoreDialog()->IsShown(); }, 20000));
        SavedGamesListBox* list = GetSaveRestoreDialog()->GetSavedGamesList();
        int row = -1;
        for (int i = 0; i < list->GetNumItems(); ++i)
            if (static_cast<SavedGameListText*>(list->GetItem(i))->GetPath() == path) row = i;
        ASSERT_GE(row, 0) << path;
        list->SetSelection(row, true);
        RunUntilQuiet(*m_shell, 200);
        ClickButton(GetSaveRestoreDialog()->GetButton(SAVEDLG_OK));
        ASSERT_TRUE(Run([] { return GetSaveRestoreDialog() == nullptr; }, 20000));
        RunUntilQuiet(*m_shell, 300);
    };
    std::vector<uint8_t> before(EUCHRE_SAVE_BLOCK_SIZE), after(EUCHRE_SAVE_BLOCK_SIZE);
    Room().SaveState(before.data());
    // A restore puts the whole saved history in place.
    Game().TakeHistoryChanges();
    ASSERT_NO_FATAL_FAILURE(restore(damaged));
    EXPECT_TRUE(boxes.Seen());
    ASSERT_TRUE(Run(SouthMustBid, 10000));
    Room().SaveState(after.data());
    EXPECT_EQ(after, before);
    EXPECT_EQ(Game().TakeHistoryChanges(), 0u);
    EXPECT_EQ(Game().bidRound, 1);
    EXPECT_EQ(Game().GetCardSorting(), sorting);
    Screenshot("euchre_damagedrestore_xvfb.tga");
    ASSERT_NO_FATAL_FAILURE(restore(good));
    // (A Return the watcher pressed twice may answer the bid box that opens again.)
    EXPECT_TRUE(Run([&] { return Game().TakeHistoryChanges() == ~0u; }, 10000));
    EXPECT_TRUE(DeleteLocalFile(damaged.c_str()));
    EXPECT_TRUE(DeleteLocalFile(good.c_str()));
}

// On a screen of the table's size the room runs full screen.
TEST_F(EuchreXvfb, TheTableFullScreen) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"}, "800x600");
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    m_nScreenWidth = 800;
    m_nScreenHeight = 600;
    OpenFromMenu(true);
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    ASSERT_TRUE(Run([] { return FindOpenEuchreGame() && (SouthMustBid() || SouthMustDiscard()); }, 60000));
    RunUntilQuiet(*m_shell, 300);
    Screenshot("euchre_fullscreen_xvfb.tga");
}

}  // namespace euchre_xvfb_tests
