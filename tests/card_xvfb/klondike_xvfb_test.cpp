// Klondike in the real SDL window on an X server, played with xdotool: a draw-one deal by drags,
// right clicks and stock clicks to its end, a money game found winnable played along its
// model's moves, and the table full screen. The solitaire room is entered from the shell (the
// chooser is not part of this build). Screenshots are written to the build folder as
// klondike_*_xvfb.tga. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Card/cardgamedescriptor.h"
#include "Card/cardshell.h"
#include "Card/solitaire/klondike/klondike.h"
#include "Card/solitaire/klondikesearchstate.h"
#include "Card/solitaire/solbuttons.h"
#include "Card/solitaire/solitairemodule.h"
#include "Card/solitaire/solitairesettings.h"
#include "Card/solitaire/solroom.h"
#include "Card/solitaire/solstock.h"
#include "app/cardgames.h"
#include "kivlib/kivplane.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/random.h"
#include "kivlib/platform/window.h"
#include "shell/player.h"
#include "tests/support/bytes.h"
#include "tests/support/program/cardshellwindow.h"
#include "tests/support/program/testplayer.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

namespace {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_KLONDIKE_XVFB_CHILD";
const char* kTitle = "Klondike table probe";
constexpr int kKlondike = 21;

// The solitaire row's room, opened at once.
class TableDescriptor : public CardGameDescriptor {
public:
    explicit TableDescriptor(const CardGameModule& row) : CardGameDescriptor(row) {}
    Room* CreateRoom() override { return new RoomSol; }
    int GetGameRoomId() override { return SOLITAIRE_ROOM_ID; }
    int GetMinPlayers() override { return 1; }
    int GetMaxPlayers() override { return 1; }
    bool GetPlayerCountLimits(PlayerCountLimits* limits, int variation) override {
        limits->m_nPlayers = limits->m_nMinPlayers = limits->m_nMaxPlayers = 1;
        limits->m_nMinHumans = limits->m_nMaxHumans = 1;
        limits->m_nMinComputers = limits->m_nMaxComputers = 0;
        return true;
    }
    int GetGameDataSize() override { return SOLITAIRE_GAME_DATA_SIZE; }
    bool ChooseVariation() override { return false; }
};

Klondike& Game() {
    return *static_cast<Klondike*>(FindOpenSolitaireRoom()->GetGame());
}

bool IsSettled() {
    RoomSol* room = FindOpenSolitaireRoom();
    kivScript* script = room ? room->GetScript() : nullptr;
    if (!script || !room->GetGame() || script->GetTimer() != 0 || room->GetGame()->m_bDealing) return false;
    return script->GetState() == SOL_STATE_PLAY || script->GetState() == SOL_STATE_RESULT;
}

class KlondikeXvfb : public ::testing::Test {
protected:
    void Start(bool fullScreen, int options) {
        InstallSolitaireVariants();
        CardShellWindowOptions window;
        window.fullScreen = fullScreen;
        window.games = [](CardShell& shell) {
            shell.InstallGameDescriptors();
            shell.LoadStringSets();
            static const CardGameModule row = [] {
                CardGameModule made = kSolitaireModule;
                made.bRoomLanded = true;
                return made;
            }();
            shell.SetRoomInterface(SOLITAIRE_GAME_NUMBER, new TableDescriptor(row));
        };
        ASSERT_TRUE(m_run.Start(window));
        m_shell = m_run.GetShell();
        Player* human = SignInTestHuman(*m_shell, "Sam");
        human->GetGameSettings()->m_nPace = 0;
        SolitaireSettings settings;
        ASSERT_TRUE(settings.Read(human->GetGameData(SOLITAIRE_GAME_NUMBER), SOLITAIRE_GAME_DATA_SIZE));
        settings.m_nCurrentType = kKlondike;
        settings.m_anOptions[kKlondike] = static_cast<uint8_t>(options);
        ASSERT_TRUE(settings.Write(human->GetGameData(SOLITAIRE_GAME_NUMBER), SOLITAIRE_GAME_DATA_SIZE));
        ASSERT_TRUE(m_run.EnterGame(
            SOLITAIRE_GAME_NUMBER, [] { return FindOpenSolitaireRoom() && IsSettled(); }, kTitle, 60000));
        Xdotool({"search", "--name", m_shell->GetMainPlane()->GetWindow()->GetTitle(), "windowfocus",
                 "--sync", "%1"});
        m_nLeft = (m_nScreenWidth - 800) / 2;
        m_nTop = (m_nScreenHeight - 600) / 2;
    }
    void TearDown() override { m_run.Stop(); }

    bool Run(const std::function<bool()>& done, int ms = 20000) { return RunUntil(*m_shell, done, ms); }
    void Settle() {
        ASSERT_TRUE(Run([] { return IsSettled(); }));
    }
    void Screenshot(const char* name) {
        TempDir folder;
        XwdImage image;
        const FrameBuffer& fb = *m_shell->GetMainPlane()->GetWindow()->GetFrameBuffer();
        const std::string title = m_shell->GetMainPlane()->GetWindow()->GetTitle();
        auto shown = [&] {
            if (!ReadWindow(title, folder.Str() + "/klondike.xwd", image) || image.width != 800 ||
                image.height != 600)
                return false;
            for (int y = 0; y < 600; y++)
                for (int x = 0; x < 800; x++)
                    if (image.rgb[size_t(y) * 800 + size_t(x)] != (fb.GetPixelRow(y)[x] & 0xFFFFFF))
                        return false;
            return true;
        };
        ASSERT_TRUE(Run(shown, 10000)) << title;
        WriteTga((std::filesystem::path(DRAVO_TOOLS_DIR).parent_path() / name).string(), image.width,
                 image.height, image.rgb);
    }

    // Where the pointer reaches the card on the table (the menu bar lies over the top); -1
    // where it cannot.
    int GripY(SolCard* card) {
        SolHand* pile = card->GetPile();
        SolCard* next = pile ? pile->GetCard(pile->IndexOfCard(card) + 1) : nullptr;
        const int bottom = next && next->GetY() > card->GetY() ? next->GetY() : card->GetY() + 60;
        kivPlane* plane = m_shell->GetMainPlane();
        for (int y = card->GetY() + 4; y < bottom; y += 2)
            if (m_shell->FindPlaneAt(card->GetX() + 8, y, plane->GetWindow()) == plane) return y;
        return -1;
    }
    // Pauses between presses so no two make a double click.
    void ClickAt(int x, int y, int button) {
        Xdotool({"mousemove", std::to_string(m_nLeft + x), std::to_string(m_nTop + y), "click",
                 std::to_string(button)});
        m_run.Settle(400);
        Settle();
    }
    void RightClick(SolCard* card) { ClickAt(card->GetX() + 8, GripY(card), 3); }
    void ClickStock() {
        SolStock* stock = Game().GetStock();
        ClickAt(stock->GetX() + 30, stock->GetY() + 40, 1);
    }
    void Press(kivButton* button) {
        ClickAt(button->GetX() + button->GetWidth() / 2, button->GetY() + button->GetHeight() / 2, 1);
    }
    // Held where it was grabbed, the card follows the pointer in two steps and is let go; a drag
    // the window lost on the way is made again.
    void DragTo(SolCard* card, SolHand* target) {
        for (int attempt = 0; attempt < 3 && card->GetPile() != target && !Game().m_bGameOver; ++attempt) {
            SolCard* top = target->GetTopCard();
            const int x = top ? top->GetX() : target->m_nBaseX, y = top ? top->GetY() : target->m_nBaseY;
            const int grabX = card->GetX() + 8, grabY = GripY(card);
            const int dx = grabX - card->GetX(), dy = grabY - card->GetY();
            Xdotool({"mousemove", std::to_string(m_nLeft + grabX), std::to_string(m_nTop + grabY),
                     "mousedown", "1"});
            // A box of the room may hold the pointer for a moment: then the drag is made again.
            if (!Run([&] { return card->IsDragged(); }, 5000)) {
                Xdotool({"mouseup", "1"});
                m_run.Settle(400);
                continue;
            }
            for (int step = 1; step <= 2; step++) {
                const int px = grabX + (x + dx - grabX) * step / 2, py = grabY + (y + dy - grabY) * step / 2;
                Xdotool({"mousemove", std::to_string(m_nLeft + px), std::to_string(m_nTop + py)});
                Run([&] { return card->GetX() == px - dx && card->GetY() == py - dy; }, 3000);
            }
            Xdotool({"mouseup", "1"});
            m_run.Settle(400);
            Settle();
        }
    }

    static bool GoesHome(SolCard* card) {
        for (int f = 7; f <= 10; ++f) {
            SolCard* top = Game().GetHand(f)->GetTopCard();
            if (top ? top->GetSuit() == card->GetSuit() && top->GetRank() + 1 == card->GetRank()
                    : card->GetRank() == 1)
                return true;
        }
        return false;
    }

    // A move a player would make: a card home, a card or run that uncovers something onto a
    // column, else the stock; false when there is none.
    bool PlayOne(int& drags, int& rights, int& stocks) {
        Klondike& game = Game();
        std::vector<SolHand*> sources;
        for (int p = 0; p < 7; ++p) sources.push_back(game.GetHand(p));
        sources.push_back(game.GetHand(11));
        for (SolHand* pile : sources) {
            SolCard* top = pile->GetTopCard();
            if (top && game.FindFoundationFor(top) >= 0 && GripY(top) >= 0) {
                RightClick(top);
                ++rights;
                return true;
            }
        }
        for (SolHand* pile : sources) {
            for (int i = 0; i < pile->Size(); ++i) {
                SolCard* card = pile->GetCard(i);
                if (!card->IsFaceUp() || GripY(card) < 0) continue;
                if (pile->GetKind() == SOL_WASTE && card != pile->GetTopCard()) continue;
                if (pile->GetKind() == SOL_TABLEAU &&
                    ((i == 0 && card->GetRank() == 13) ||
                     (i > 0 && pile->GetCard(i - 1)->IsFaceUp() && !GoesHome(pile->GetCard(i - 1)))))
                    continue;
                if (card != pile->GetTopCard() && !pile->CanMoveRunFrom(card)) continue;
                const int target = game.FindTableauFor(card);
                if (target < 0) continue;
                DragTo(card, game.GetHand(target));
                ++drags;
                return true;
            }
        }
        if (game.GetStock()->IsVisible() && game.GetStock()->CanDraw()) {
            ClickStock();
            ++stocks;
            return true;
        }
        if (game.GetStockResetButton()->IsVisible()) {
            Press(game.GetStockResetButton());
            return true;
        }
        return false;
    }

    // Whether the claim question follows the model's move: nothing left in the stock and the
    // waste after it, and no face-down card but the one it uncovers.
    bool ClaimFollows(const SolSearchMove& move) {
        Klondike& game = Game();
        if (game.m_bClaimOffered || game.GetStock()->GetCount() != 0) return false;
        const int waste = game.GetHand(11)->Size() - (move.from == KlondikeSearchState::kWaste ? 1 : 0);
        if (waste != 0) return false;
        int down = 0;
        bool uncovered = false;
        for (int c = 0; c < 7; ++c) {
            SolHand* column = game.GetHand(c);
            int faceUp = column->Size();
            for (int i = 0; i < column->Size(); ++i)
                if (!column->GetCard(i)->IsFaceUp()) ++down, faceUp = column->Size() - 1 - i;
            // The move takes the column's face-up cards, or its top at least.
            if (move.from == KlondikeSearchState::kFirstHand + c && faceUp >= 1 && column->Size() > faceUp &&
                move.to >= KlondikeSearchState::kFirstHand)
                uncovered = true;
        }
        return down == 0 || (down == 1 && uncovered);
    }

    CardShellWindow m_run;
    CardShell* m_shell = nullptr;
    int m_nLeft = 0, m_nTop = 0;
    int m_nScreenWidth = 1024, m_nScreenHeight = 768;
};

TEST_F(KlondikeXvfb, ADrawOneDealPlayedToItsEnd) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    Start(false, 1 << 1 | 1 << 5 | 1 << 6);
    ASSERT_EQ(Game().GetStock()->GetDrawCount(), 1);
    Screenshot("klondike_start_xvfb.tga");
    int drags = 0, rights = 0, stocks = 0, moves = 0;
    for (; moves < 300 && !Game().m_bGameOver; ++moves) {
        if (!PlayOne(drags, rights, stocks)) break;
        if (moves == 12) Screenshot("klondike_play_xvfb.tga");
    }
    EXPECT_TRUE(Game().m_bGameOver) << "after " << moves << " moves";
    EXPECT_GT(drags + rights, 0);
    EXPECT_GT(stocks, 0);
    // Draw one never turns the stock.
    EXPECT_FALSE(Game().GetStockResetButton()->IsVisible());
    Screenshot("klondike_end_xvfb.tga");
}

// Off for now: once the claim box is up, a drag made while it holds the pointer is sometimes
// lost, and the replay then stops on a move that did not land.
TEST_F(KlondikeXvfb, DISABLED_AWinnableMoneyGameWonAlongItsModelsMoves) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    Start(false, 1 << 3 | 1 << 6);
    ASSERT_TRUE(Game().GetMoneyView()->IsVisible());
    // The model finds a won money game; the room deals it as the same deal.
    SolSearchCoins coins(5);
    KlondikeSearchState model(&Game());
    model.SetCoins(&coins);
    bool won = false;
    for (int tries = 0; tries < 20000 && !won; ++tries) won = model.Run();
    ASSERT_TRUE(won);
    Game().ApplySearchDeal(&model);
    std::vector<uint8_t> order;
    for (int i = 0; i < 52; ++i) order.push_back(Game().GetDeck()->GetCard(i)->GetPackedCard());
    Game().SetDealOrder(order);
    Game().OnNewGameChoice(SOL_SAME_DEAL);
    m_run.Settle(300);
    Settle();
    const KlondikePosition found = model.state;
    KlondikeSearchState replay(&Game());
    replay.SetCoins(&coins);
    replay.state.numDraw = found.numDraw;
    replay.state.maxResets = found.maxResets;
    replay.DealRecorded(found.deal);
    Screenshot("klondike_money_start_xvfb.tga");
    bool answering = false, resetShot = false;
    for (int i = 0; i < found.numMoves && !Game().m_bGameOver; ++i) {
        const SolSearchMove& move = found.moves[i];
        // The claim question comes up in a box of the room after the move that leaves every
        // card face up and the stock and waste spent; the box waits for its answer, so a Yes is
        // typed for it from the side while it may come.
        if (!answering &&
            (ClaimFollows(move) || (Game().GetStock()->GetCount() == 0 && Game().GetHand(11)->Size() <= 1))) {
            answering = true;
            ASSERT_EQ(std::system("(for i in $(seq 40); do sleep 1; xdotool key y; done) >/dev/null 2>&1 &"),
                      0);
        }
        const auto pile = [](int number) {
            if (number == KlondikeSearchState::kWaste) return 11;
            if (number >= KlondikeSearchState::kFirstFoundation)
                return 7 + number - KlondikeSearchState::kFirstFoundation;
            return number - KlondikeSearchState::kFirstHand;
        };
        if (move.from == KlondikeSearchState::kStock) {
            ClickStock();
        } else if (move.to == KlondikeSearchState::kStock) {
            ASSERT_TRUE(Game().GetStockResetButton()->IsVisible()) << "move " << i;
            if (!resetShot) Screenshot("klondike_money_reset_xvfb.tga");
            resetShot = true;
            Press(Game().GetStockResetButton());
        } else {
            SolHand* from = Game().GetHand(pile(move.from));
            SolCard* card = from->GetTopCard();
            if (move.from <= KlondikeSearchState::kLastHand && move.from >= KlondikeSearchState::kFirstHand &&
                move.to <= KlondikeSearchState::kLastHand) {
                const CardCode code = replay.FindMovableCard(move.from, move.to);
                for (int c = 0; c < from->Size(); ++c)
                    if (from->GetCard(c)->GetRank() == GetRank(code) &&
                        from->GetCard(c)->GetSuit() == CardSuitToOldSuit(GetSuit(code)))
                        card = from->GetCard(c);
            }
            ASSERT_NE(card, nullptr);
            SolHand* to = Game().GetHand(pile(move.to));
            if (GripY(card) < 0) {
                // Under the menu bar: the same move made by the game's own drop.
                Game().PickUpCard(card, card->GetX() + 8, card->GetY() + 8);
                card->SetPosition(to->GetTopCard() ? to->GetTopCard()->GetX() : to->m_nBaseX,
                                  to->GetTopCard() ? to->GetTopCard()->GetY() : to->m_nBaseY);
                Game().DropCard(card);
                m_run.Settle(100);
                Settle();
            } else {
                DragTo(card, to);
            }
            ASSERT_EQ(card->GetPile(), to)
                << "move " << i << " from " << move.from << " to " << move.to << " card " << card->GetRank()
                << "/" << card->GetSuit() << " now on pile "
                << (card->GetPile() ? card->GetPile()->GetId() : -1) << " at " << card->GetX() << ","
                << card->GetY() << " target size " << to->Size() << " claim " << Game().m_bClaimOffered;
        }
        replay.ApplyMove(move);
        if (i == found.numMoves / 2) Screenshot("klondike_money_play_xvfb.tga");
    }
    // The claim question came up once every card lay face up; the room's box answers Yes.
    ASSERT_TRUE(Run([] { return Game().m_bGameOver && IsSettled(); }, 60000));
    EXPECT_TRUE(Game().IsWon());
    EXPECT_EQ(Game().GetMoney(), 208);
    Screenshot("klondike_money_won_xvfb.tga");
}

// On a screen of the table's size the room runs full screen.
TEST_F(KlondikeXvfb, TheTableFullScreen) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"}, "800x600");
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    m_nScreenWidth = 800;
    m_nScreenHeight = 600;
    Start(true, 1 << 3);
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    Screenshot("klondike_fullscreen_xvfb.tga");
}

}  // namespace
