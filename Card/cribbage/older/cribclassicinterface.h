// The classic Cribbage table's descriptor: the Cribbage statistics, rewards and defaults on its
// own block; the peg colour and track menus stay the Cribbage descriptor's.
#pragma once

#include "Card/cribbage/cribbageroominterface.h"

class CribClassicRoomInterface : public CribbageRoomInterface {
public:
    CribClassicRoomInterface();
    Room* CreateRoom() override;
    MenuDefinition* GetMenuDefinitions() override { return CardGameDescriptor::GetMenuDefinitions(); }
    MenuItemDefinition* GetMenuItemDefinitions() override {
        return CardGameDescriptor::GetMenuItemDefinitions();
    }
};

RoomInterface* CreateCribClassicRoomInterface();
