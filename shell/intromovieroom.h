// The intro movie room: up to three movies one after another in the middle of the black window,
// each skipped by a click or a key, then the room named by the "Room" setting. Sound starts only
// when the room goes.
#pragma once

#include "kivlib/kivscript.h"
#include "shell/room.h"

class IntroMovieRoom : public Room {
public:
    IntroMovieRoom();
    ~IntroMovieRoom() override;
    void Init() override;
    // A press or a key skips the current movie; nothing else sees any event.
    void HandleEvent(kivEvent& event) override;
    bool HasMenuBar() override { return false; }
};

class IntroMovieRoomScript : public kivScript {
public:
    void HandleState() override;
};

// Set by a click or a key: the current movie ends at the next check.
extern bool g_bSkipMovie;
