// The kit in the real solitaire room, headless at pace 0: the player's type and options stored,
// the room entered through the shell, deals given by their card order, and every action sent as
// the pointer events a player makes (drags, right clicks, clicks on the stock and the buttons)
// or as the room's undo command.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "Card/cardgamedescriptor.h"
#include "Card/solitaire/collection/solitairemodule.h"
#include "Card/solitaire/solitairesettings.h"
#include "Card/solitaire/solnewgamedialog.h"
#include "Card/solitaire/solroom.h"
#include "Card/solitaire/solstock.h"
#include "app/cardgames.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "tests/Card/solitaire/kit/solkit.h"
#include "tests/Card/testsignin.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace sol_kit {

// The solitaire row with a descriptor that opens the room at once, past the chooser.
class SolKitDescriptor : public CardGameDescriptor {
public:
    explicit SolKitDescriptor(const CardGameModule& row) : CardGameDescriptor(row) {}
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

inline const CardGameModule& SolKitRow();
inline RoomInterface* CreateSolKitDescriptor() {
    return new SolKitDescriptor(SolKitRow());
}
inline const CardGameModule& SolKitRow() {
    static const CardGameModule row = [] {
        CardGameModule made = kSolitaireModule;
        made.pfnCreateDescriptor = &CreateSolKitDescriptor;
        made.bRoomLanded = true;
        return made;
    }();
    return row;
}

class SolKitRoomTest : public dravo_test::CardGameTest {
protected:
    CardGameList Games() override {
        m_games.clear();
        for (const CardGameModule* row : GetCardGames())
            m_games.push_back(row->nGame == SOLITAIRE_GAME_NUMBER ? &SolKitRow() : row);
        return m_games;
    }

    void SetUp() override {
        dravo_test::UseTestSignIn();
        for (int type = 0; type < 50; ++type) m_factories[type] = GetSolitaireVariant(type);
        InstallSolitaireVariants();
        CardGameTest::SetUp();
    }
    void TearDown() override {
        CardGameTest::TearDown();
        for (int type = 0; type < 50; ++type) SetSolitaireVariant(type, m_factories[type]);
        dravo_test::RemoveTestSignIn();
    }

    // Signs a player in with the type and its option byte stored and opens the room; true once
    // the first deal is in play.
    bool Enter(int type, int options) {
        Player* human = SignIn("Sam", "sam.plr");
        SolitaireSettings settings;
        if (!settings.Read(human->GetGameData(SOLITAIRE_GAME_NUMBER), SOLITAIRE_GAME_DATA_SIZE)) return false;
        settings.m_nCurrentType = type;
        if (!settings.Write(human->GetGameData(SOLITAIRE_GAME_NUMBER), SOLITAIRE_GAME_DATA_SIZE))
            return false;
        human->Save();
        if (!m_shell->GoToGame(SOLITAIRE_GAME_NUMBER, -1, false)) return false;
        if (!RunUntil([] { return FindOpenSolitaireRoom() && FindOpenSolitaireRoom()->GetGame(); }))
            return false;
        for (int bit = 0; bit <= 6; ++bit)
            Game().GetProfile().SetSolitaireOption(type, bit, (options >> bit) & 1);
        return RunUntil([] { return IsSettled(); });
    }

    static RoomSol& Room() { return *FindOpenSolitaireRoom(); }
    static Solitaire_Game& Game() { return *Room().GetGame(); }
    // The room waits for the player: the deal and every move finished, the end-of-move test run.
    static bool IsSettled() {
        RoomSol* room = FindOpenSolitaireRoom();
        kivScript* script = room ? room->GetScript() : nullptr;
        if (!script || !room->GetGame() || script->GetTimer() != 0 || room->GetGame()->m_bDealing)
            return false;
        if (room->GetNewGameDialog()) return false;
        return script->GetState() == SOL_STATE_PLAY || script->GetState() == SOL_STATE_RESULT;
    }
    void Settle() {
        EXPECT_TRUE(RunUntil([] { return IsSettled(); }));
    }

    // A same deal of the given order, dealt by the room.
    bool DealFrom(std::span<const uint8_t> order) {
        Game().SetDealOrder(order);
        Game().OnNewGameChoice(SOL_SAME_DEAL);
        Step();
        return RunUntil([] { return IsSettled(); });
    }

    // Window coordinates of a point of the table.
    static int WindowX(int x) {
        return x + (KIVshell && KIVshell->GetMainPlane() ? KIVshell->GetMainPlane()->GetLeft() : 0);
    }
    static int WindowY(int y) {
        return y + (KIVshell && KIVshell->GetMainPlane() ? KIVshell->GetMainPlane()->GetTop() : 0);
    }
    // A card's visible corner, in the window.
    static int Grip(SolCard* card) { return WindowX(card->GetX() + 8); }
    // The lowest point of the card's visible strip that lies on the table's plane, or -1.
    static int GripY(SolCard* card) {
        SolHand* pile = card->GetPile();
        const int index = pile ? pile->IndexOfCard(card) : -1;
        SolCard* next = pile ? pile->GetCard(index + 1) : nullptr;
        const int bottom = next && next->GetY() > card->GetY() ? next->GetY() : card->GetY() + 60;
        kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
        for (int y = card->GetY() + 4; y < bottom; y += 2)
            if (!plane ||
                KIVshell->FindPlaneAt(WindowX(card->GetX() + 8), WindowY(y), plane->GetWindow()) == plane)
                return WindowY(y);
        return -1;
    }

    // Presses far enough apart in time that none counts as a double click.
    void Pause() { dravo_test::Headless().m_clock.Advance(1000); }

    void DragTo(SolCard* card, SolHand* target) {
        Pause();
        SolCard* top = target->GetTopCard();
        const int x = top ? top->GetX() : target->m_nBaseX, y = top ? top->GetY() : target->m_nBaseY;
        const int fromX = Grip(card), fromY = GripY(card);
        const int toX = x + fromX - card->GetX(), toY = y + fromY - card->GetY();
        Send(plat::WindowMessage::MouseMove, fromX, fromY, false);
        Send(plat::WindowMessage::MouseDown, fromX, fromY, false);
        Step();
        Send(plat::WindowMessage::MouseMove, toX, toY, false);
        Step();
        Send(plat::WindowMessage::MouseUp, toX, toY, false);
        Step();
        Settle();
    }

    SolKitRoomOps Ops() {
        SolKitRoomOps ops;
        ops.game = [] { return &Game(); };
        ops.deal = [this](std::span<const uint8_t> order) { return DealFrom(order); };
        ops.drag = [this](SolCard* card, SolHand* target) { DragTo(card, target); };
        ops.doubleClick = [this](SolCard* card) {
            Pause();
            Click(Grip(card), GripY(card), true);
            Settle();
        };
        ops.clickStock = [this] {
            SolStock* stock = Game().GetStock();
            Pause();
            Click(WindowX(stock->GetX() + 20), WindowY(stock->GetY() + 30));
            Settle();
        };
        ops.press = [this](kivButton* button) {
            Pause();
            Click(WindowX(button->GetX() + button->GetWidth() / 2),
                  WindowY(button->GetY() + button->GetHeight() / 2));
            Settle();
        };
        ops.undo = [this] {
            Room().DoMenuCommand(kSolUndoCommand, -1);
            Step();
            Settle();
        };
        ops.settle = [this] { Settle(); };
        ops.reachable = [](SolCard* card) { return GripY(card) >= 0; };
        return ops;
    }

    std::vector<const CardGameModule*> m_games;
    SolVariantFactory m_factories[50] = {};
};

}  // namespace sol_kit
