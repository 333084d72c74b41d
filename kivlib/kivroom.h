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
    // A control of a plane was used; nothing here.
    virtual void OnButtonClicked(int32_t id) {}
    virtual void OnButtonRightClicked(int32_t id) {}
    virtual void OnCheckBoxChanged(int32_t id) {}
    virtual void OnScrollBoxChanged(int32_t id) {}
    // A chosen menu command or keyboard shortcut; menu is -1 for a shortcut.
    virtual void DoMenuCommand(int32_t command, int32_t menu) {}

    int32_t GetPicture() const { return m_nPicture; }
    // Also the main plane's background picture.
    void SetPicture(int32_t picture);
    void SetBackgroundColor(int red, int green, int blue);

protected:
    int32_t m_nPicture = 0;
};

extern kivRoom* KIVroom;
