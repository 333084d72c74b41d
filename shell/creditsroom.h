// The credits room: the credits picture scrolls up over the background for ever, until a click
// or a key goes back to the first room.
#pragma once

#include <cstdint>

#include "kivlib/kivscript.h"
#include "shell/room.h"

class CreditsRoom : public Room {
public:
    CreditsRoom();
    ~CreditsRoom() override;
    void Init() override;
    void HandleEvent(kivEvent& event) override;
    bool HasMenuBar() override { return false; }
};

// Moves the credits one step at a time; off the top, they come back in from below.
class CreditsRoomScript : public kivScript {
public:
    void HandleState() override;
};

// Where the credits picture is.
extern int32_t g_nCreditsX;
extern int32_t g_nCreditsY;
