// The engine's base of every screen. One room is current at a time (KIVroom).
// So far it only takes part in the frame step; scripts, menus and event routing to planes
// join it with the plane layer.
#pragma once

#include <cstdint>

#include "kivlib/kivlib.h"

class kivEvent;

class kivRoom : public kivObject {
public:
    kivRoom();
    ~kivRoom() override;

    virtual void Init();
    virtual void HandleEvent(kivEvent& event);
    // One step of the room.
    virtual void Doit();
    // Run instead of Doit while a modal plane is up.
    virtual void ModalDoit();
    // A chosen menu command or keyboard shortcut; menu is -1 for a shortcut.
    virtual void DoMenuCommand(int32_t command, int32_t menu) {}

    int32_t GetPicture() const { return m_nPicture; }
    void SetPicture(int32_t picture) { m_nPicture = picture; }

protected:
    int32_t m_nPicture = 0;
};

extern kivRoom* KIVroom;
