// A small program on the shell, run below xvfb-run by the program's own main routine with the
// built archives in an 800x600 window: one game (room 0, also the first room) whose room the
// test writes frame by frame, a signed-in player with a profile on disk, and screenshots
// compared with the frame buffer. Only the tests that link the SDL platform include it.
#pragma once

#include <gtest/gtest.h>

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/sdl/sdlplatform.h"
#include "kivlib/platform/userfolder.h"
#include "kivlib/platform/wakesources.h"
#include "kivlib/platform/window.h"
#include "shell/appmain.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/shell.h"
#include "tests/support/bytes.h"
#include "tests/support/shell/stubgame.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

namespace dravo_test {

inline std::string ProbeBuildFolder() {
    return std::filesystem::path(DRAVO_TOOLS_DIR).parent_path().string();
}

// Shows the frame the main plane's frame buffer holds, reads the window of that title until it
// shows it (ReadWindowUntilItShows), writes the picture as name.tga in the build folder and
// answers how many of its 800x600 pixels differ from the frame buffer (-1 when there is no
// picture).
inline int ShootProbeWindow(const char* title, const char* name) {
    kivPlane* main = KIVshell->GetMainPlane();
    VWindow* window = main->GetWindow();
    main->Redraw();
    PresentFrame(*window);
    TempDir folder;
    XwdImage image;
    const int wrong =
        ReadWindowUntilItShows(title, folder.Str() + "/shot.xwd", *window->GetFrameBuffer(), 800, 600, image);
    if (wrong < 0) {
        ADD_FAILURE() << "no picture of the window for " << name;
        return -1;
    }
    WriteTga(ProbeBuildFolder() + "/" + name + ".tga", image.width, image.height, image.rgb);
    return wrong;
}

// The test's room: Tick runs once a frame, also while a modal dialog runs its own loop. It counts
// steps, so the loop keeps its idle heartbeat.
class ProbeRoom : public Room {
public:
    void Doit() override {
        Room::Doit();
        stepwake::RequestPolling();
        Tick(++m_nFrame);
    }
    void ModalDoit() override {
        stepwake::RequestPolling();
        Tick(++m_nFrame);
    }

protected:
    virtual void Tick(int frame) = 0;

    // Ann at seat 0 with her profile "user0.log" on disk, the other seats empty; adjust may
    // change her before the profile is written.
    template <class Adjust>
    static Player* SeatAnn(Adjust adjust) {
        Shell* shell = GetShell();
        for (int slot = 1; slot < 4; ++slot) shell->GetPlayer(slot)->Initialize(slot, PLAYER_EMPTY);
        Player* ann = shell->GetPlayer(0);
        ann->Initialize(0, PLAYER_HUMAN);
        std::snprintf(ann->GetGameSettings()->m_szName, sizeof(ann->GetGameSettings()->m_szName), "Ann");
        adjust(ann);
        const std::vector<uint8_t> profile = ann->Serialize();
        if (std::FILE* file = std::fopen("user0.log", "wb")) {
            std::fwrite(profile.data(), 1, profile.size(), file);
            std::fclose(file);
        }
        std::snprintf(ann->m_szFileName, sizeof ann->m_szFileName, "user0.log");
        return ann;
    }

    int m_nFrame = 0;
};

// A four-seat game of room 0 with the given room.
template <class R>
class ProbeGame : public StubGame {
public:
    explicit ProbeGame(const char* name) : StubGame(name) {
        MakeRooms<R>();
        m_limits = {4, 4, 4, 1, 1, 3, 3};
    }
    const char* GetShortName() const override { return "heart"; }
};

// The shell of the probe: the one game, its title, the built archives, no sound.
class ProbeShell : public Shell {
public:
    ProbeShell(const char* title, RoomInterface& game) : Shell(800, 600), m_pszTitle(title), m_game(game) {}
    int GetNumberOfGames() override { return 1; }
    RoomInterface* GetRoomInterface(int game) override { return game == 0 ? &m_game : nullptr; }
    Room* CreateRoom(int room) override { return room == 0 ? m_game.CreateRoom() : Shell::CreateRoom(room); }
    int GetFirstRoom() override { return 0; }
    bool WantsSingleInstance() override { return false; }
    bool UsesWindowTitleFormat() override { return false; }
    const char* GetAppTitle() override { return m_pszTitle; }
    const char* GetArchiveName() override { return "Dravo Card Games.pod"; }
    const char* GetIniFileName() override { return "Probe.ini"; }
    const char* const* GetArchiveFolders() override {
        static const std::string program = std::string(DRAVO_PROGRAM_DIR) + "/";
        static const char* const folders[] = {program.c_str(), ""};
        return folders;
    }
    void CreateSoundManager() override {}
    int GetNumAICharacters() override { return 10; }
    int GetAICharacterId(int n) override { return n >= 0 && n < 10 ? n : -1; }

private:
    const char* m_pszTitle;
    RoomInterface& m_game;
};

// The game data registry holds the one game's block.
inline void RegisterProbeGame() {
    ResetGameDataRegistry();
    GameDataEntry entry;
    entry.nGame = 0;
    entry.nDataSize = 4;
    RegisterGameData(entry);
}

// Runs the program with a fresh data folder and an 800x600 window until its room quits.
inline void RunProbeProgram(const char* name, ShellFactory makeShell) {
    TempDir data;
    setenv("XDG_DATA_HOME", data.Str().c_str(), 1);
    data.Write(std::string(GetUserDataFolderName()) + "/Probe.ini", "[Settings]\nFullScreen=0\n");
    signal(SIGCHLD, SIG_DFL);
    std::unique_ptr<plat::Platform> platform = plat::CreateSdlPlatform();
    std::string program = name;
    char* argv[] = {program.data(), nullptr};
    AppMain(1, argv, *platform, makeShell);
    ResetGameDataRegistry();
}

}  // namespace dravo_test
