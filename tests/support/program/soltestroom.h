// The solitaire room under test: a descriptor that opens the room at once, the game table
// with it in place of the solitaire row, and the test variant with deals laid out to be won
// or to stick.
#pragma once

#include <cstdint>
#include <vector>

#include "Card/cardgamedescriptor.h"
#include "Card/solitaire/collection/solitairemodule.h"
#include "Card/solitaire/solitairesettings.h"
#include "Card/solitaire/solroom.h"
#include "Card/solitaire/solstock.h"
#include "app/cardgames.h"
#include "shell/roommenus.h"
#include "shell/shell.h"
#include "tests/support/program/soltestvariant.h"

namespace sol_test {

class TestSolDescriptor : public CardGameDescriptor {
public:
    explicit TestSolDescriptor(const CardGameModule& row) : CardGameDescriptor(row) {}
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
    const char* GetShortName() const override { return "sol"; }
    // The room's menu button and its menu with the undo item.
    const int* GetMenuButtonDefinition(int menuId) override {
        static int definition[3] = {3101001, 0, 0};
        if (Shell* shell = GetShell()) {
            definition[1] = shell->GetMenuButtonView();
            definition[2] = shell->GetMenuButtonGap(definition[1]);
        }
        return menuId == 3101001 ? definition : nullptr;
    }
    MenuDefinition* GetMenuDefinitions() override {
        static MenuDefinition menus[] = {{3101001, {kSolUndoCommand, -1}}, {-1, {-1}}};
        return menus;
    }
    bool HasHighScores() override { return s_bHighScores; }
    bool ShowsHighScoresTag() override { return s_bHighScores; }
    static inline bool s_bHighScores = false;
};

inline RoomInterface* CreateTestSolDescriptor();

// The solitaire row whose descriptor is the test's.
inline const CardGameModule& TestSolitaireRow() {
    static const CardGameModule row = [] {
        CardGameModule made = kSolitaireModule;
        made.pfnCreateDescriptor = &CreateTestSolDescriptor;
        made.bRoomLanded = true;
        return made;
    }();
    return row;
}

inline RoomInterface* CreateTestSolDescriptor() {
    return new TestSolDescriptor(TestSolitaireRow());
}

// The program's game table with the test's solitaire row.
inline std::vector<const CardGameModule*> TestSolitaireTable() {
    std::vector<const CardGameModule*> games;
    for (const CardGameModule* row : GetCardGames())
        games.push_back(row->nGame == SOLITAIRE_GAME_NUMBER ? &TestSolitaireRow() : row);
    return games;
}

// A deal laid out to be won by playing to the foundations, or one in which nothing ever moves
// and the stock runs out; otherwise shuffled.
enum class Rig { Shuffled, Winnable, Stuck };

class RiggedVariant : public TestVariant {
public:
    static inline Rig s_rig = Rig::Shuffled;
    explicit RiggedVariant(SolitaireHost& host, int type = kType) : TestVariant(host, 1, type) {
        m_bRecycles = s_rig != Rig::Stuck;
    }

    void NewGame(bool noSearch) override {
        TestVariant::NewGame(noSearch);
        m_bRecycles = s_rig != Rig::Stuck;
        if (s_rig == Rig::Shuffled) return;
        const std::vector<uint8_t> order = s_rig == Rig::Winnable ? WinnableOrder() : StuckOrder();
        for (int i = 0; i < 52; ++i) GetDeck()->GetCard(i)->SetPackedCard(order[static_cast<size_t>(i)]);
    }
    // A move is left while a face-up card has one or the waste may go back to the stock (never
    // in the stuck deal).
    bool HasMovesLeft() override {
        if (m_bRecycles && GetStock()->GetCount() == 0 && GetWastePile()->Size() > 0) return true;
        for (int p = 0; p < 12; ++p) {
            SolHand* pile = GetHand(p);
            for (int c = 0; c < pile->Size(); ++c)
                if (pile->GetCard(c)->IsFaceUp() && CanDragCard(pile->GetCard(c))) return true;
        }
        return false;
    }
    bool m_bRecycles = true;

    static uint8_t Card(int rank, int suit) { return static_cast<uint8_t>(rank | suit << 4); }

private:
    // Deck indices: the deal takes 51 down to 24 (row by row across the columns), the stock
    // draws 23 down to 0. columns[j] lists column j's cards from its bottom to its top.
    static std::vector<uint8_t> Place(const std::vector<std::vector<uint8_t>>& columns,
                                      const std::vector<uint8_t>& stock) {
        std::vector<uint8_t> order(52, 0);
        size_t index = 51;
        for (size_t row = 0; row < 7; ++row)
            for (size_t column = row; column < 7; ++column) order[index--] = columns[column][row];
        for (size_t i = 0; i < stock.size(); ++i) order[23 - i] = stock[i];
        return order;
    }
    // Aces to sixes in the stock in the order they go up; the columns hold sevens to kings,
    // each with its lowest card on top.
    static std::vector<uint8_t> WinnableOrder() {
        std::vector<uint8_t> stock, high;
        for (int rank = 1; rank <= 6; ++rank)
            for (int suit = 0; suit < 4; ++suit) stock.push_back(Card(rank, suit));
        for (int rank = 7; rank <= 13; ++rank)
            for (int suit = 0; suit < 4; ++suit) high.push_back(Card(rank, suit));
        std::vector<std::vector<uint8_t>> columns(7);
        size_t next = high.size();
        for (size_t column = 7; column-- > 0;)
            for (size_t row = 0; row <= column; ++row) columns[column].push_back(high[--next]);
        return Place(columns, stock);
    }
    // The aces lie face down at the bottom, the twos and three kings on top and every queen
    // face down: no card ever has a place to go.
    static std::vector<uint8_t> StuckOrder() {
        const uint8_t tops[7] = {Card(2, 0),  Card(2, 1),  Card(2, 2), Card(2, 3),
                                 Card(13, 0), Card(13, 2), Card(13, 1)};
        std::vector<uint8_t> faceDown, stock;
        for (int suit = 0; suit < 4; ++suit) faceDown.push_back(Card(12, suit));
        for (int rank = 3; rank <= 11; ++rank)
            for (int suit = 0; suit < 4; ++suit) stock.push_back(Card(rank, suit));
        stock.push_back(Card(13, 3));
        while (stock.size() > 24) {
            faceDown.push_back(stock.back());
            stock.pop_back();
        }
        std::vector<std::vector<uint8_t>> columns(7);
        size_t down = 0;
        int ace = 0;
        for (size_t column = 0; column < 7; ++column) {
            for (size_t row = 0; row < column; ++row)
                columns[column].push_back(row == 0 && column >= 3 ? Card(1, ace++) : faceDown[down++]);
            columns[column].push_back(tops[column]);
        }
        return Place(columns, stock);
    }
};

}  // namespace sol_test
