// A game for the main menu's tests whose one menu entry opens a second wheel (the entry's id
// names its menu): the wheel's first item drops a menu of variants down, its second runs a
// command the game records. No shipped game has such entries.
#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "shell/roominterface.h"
#include "shell/roommenus.h"
#include "tests/support/shell/stubgame.h"

namespace dravo_test::collection {

constexpr int kCollection = 3900100, kCollectionMenu = kCollection, kVariants = 3900002, kQuick = 3900003,
              kVariantsMenu = 3900200, kVariantA = 3900005, kVariantB = 3900006;

class CollectionGame : public dravo_test::StubGame {
public:
    CollectionGame() : StubGame("Collection") {
        m_nMinPlayers = 1;
        m_nDataSize = 0;
        for (MenuDefinition& menu : m_menus)
            std::fill(std::begin(menu.m_aItems), std::end(menu.m_aItems), -1);
        m_menus[0].m_nId = kCollectionMenu;
        m_menus[0].m_aItems[0] = kVariants;
        m_menus[0].m_aItems[1] = kQuick;
        m_menus[1].m_nId = kVariantsMenu;
        m_menus[1].m_aItems[0] = kVariantA;
        m_menus[1].m_aItems[1] = kVariantB;
        m_menus[2].m_nId = -1;
    }
    MenuItemDefinition* GetGameMenuEntries() override { return m_entries; }
    MenuDefinition* GetMenuDefinitions() override { return m_menus; }
    MenuItemDefinition* GetMenuItemDefinitions() override { return m_items; }
    bool HandleMenuCommand(int command, int) override {
        if (command < kVariants || command > kVariantB) return false;
        m_commands.push_back(command);
        return true;
    }

    MenuItemDefinition m_entries[2] = {{kCollection, "SID_GOFISH_GOFISH", kCollectionMenu, 0},
                                       {-1, "SID_GENERIC_EMPTY", -1, 0}};
    MenuItemDefinition m_items[5] = {{kVariants, "SID_CRAZY_CRAZYEIGHTS", kVariantsMenu, 0},
                                     {kQuick, "SID_HEARTS_HEARTS", -1, 0},
                                     {kVariantA, "SID_HEARTS_HEARTS", -1, 0},
                                     {kVariantB, "SID_OLDMAID_OLDMAID", -1, 0},
                                     {-1, "SID_GENERIC_EMPTY", -1, 0}};
    MenuDefinition m_menus[3];
    std::vector<int> m_commands;
};

}  // namespace dravo_test::collection
