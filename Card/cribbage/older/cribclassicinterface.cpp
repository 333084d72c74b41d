/*
 * Supplies the classic table's descriptor, which passes its own module row to the Cribbage
 * descriptor and creates a RoomCrib as its room.
 */
#include "Card/cribbage/older/cribclassicinterface.h"

#include "Card/cribbage/older/cribclassicmodule.h"
#include "Card/cribbage/older/cribroom.h"

CribClassicRoomInterface::CribClassicRoomInterface() : CribbageRoomInterface(kCribbageClassicModule) {}

Room* CribClassicRoomInterface::CreateRoom() {
    return new RoomCrib;
}

RoomInterface* CreateCribClassicRoomInterface() {
    return new CribClassicRoomInterface;
}
