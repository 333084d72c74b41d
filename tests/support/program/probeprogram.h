// A small program on the shell, run below xvfb-run by the program's own main routine with the
// built archives in an 800x600 window: one game (room 0, also the first room) whose room the
// test writes frame by frame, a signed-in player with a profile on disk, and screenshots
// compared with the frame buffer. Only the tests that link the SDL platform include it.
#pragma once

#include <gtest/gtest.h>

#include <signal.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kivlib/kivbutton.h"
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

// The window sits in the middle of the 1024x768 screen.
inline constexpr int kProbeWindowLeft = (1024 - 800) / 2, kProbeWindowTop = (768 - 600) / 2;

// The pointer moved through the X server to that point of the plane, and clicked there when
// `click`.
inline void ProbePointAt(kivPlane* plane, int x, int y, bool click = false) {
    std::vector<std::string> args = {"mousemove", std::to_string(kProbeWindowLeft + plane->GetLeft() + x),
                                     std::to_string(kProbeWindowTop + plane->GetTop() + y)};
    if (click) args.insert(args.end(), {"click", "1"});
    Xdotool(args);
}
// The middle of the button as drawn (its picture may lie off its anchor).
inline void ProbeClick(kivButton* button) {
    ProbePointAt(button->GetPlane(), button->GetX() + button->GetCelOffsetX() + button->GetWidth() / 2,
                 button->GetY() + button->GetCelOffsetY() + button->GetHeight() / 2, true);
}
// The text typed on the keyboard, a key at a time.
inline void ProbeType(const char* text) {
    std::vector<std::string> args = {"key"};
    for (const char* c = text; *c; ++c) {
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
        if (*c == ' ')
            args.emplace_back("space");
        else if (lower != *c)
            args.push_back(std::string("shift+") + lower);
        else
            args.emplace_back(1, *c);
    }
    Xdotool(args);
}

// A probe room that plays the player's part as a script of steps: each waits until it is
// ready, then acts (a click, keys, a look); a step that waits too long fails the run. The room
// leaves once the script is played.
class ProbeScriptRoom : public ProbeRoom {
protected:
    // Adds the steps, once, at the first frame.
    virtual void Script() = 0;
    void Then(std::function<bool()> ready, std::function<void()> act) {
        m_steps.push_back({std::move(ready), std::move(act)});
    }
    // Every step was ready and acted.
    bool Played() const { return m_bScripted && m_nNext == m_steps.size() && !m_bTimedOut; }

    void Tick(int) override {
        if (!m_bScripted) {
            m_bScripted = true;
            // The window has the keyboard once the program's first frames are up.
            Then([this] { return m_nFrame >= 10; },
                 [] {
                     Xdotool({"search", "--name", GetShell()->GetAppTitle(), "windowfocus", "--sync", "%1"});
                 });
            Script();
        }
        if (m_nNext >= m_steps.size()) {
            if (!m_bLeaving) GetShell()->GoToRoom(SHELL_ROOM_LEAVING, false);
            m_bLeaving = true;
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        if (m_since == std::chrono::steady_clock::time_point{}) m_since = now;
        if (now - m_since > std::chrono::seconds(30)) {
            ADD_FAILURE() << "step " << m_nNext << " was never ready";
            m_bTimedOut = true;
            m_nNext = m_steps.size();
            return;
        }
        if (!m_steps[m_nNext].ready()) return;
        // A step may run a loop of its own that ticks on.
        const size_t step = m_nNext++;
        m_since = now;
        m_steps[step].act();
    }

private:
    struct Step {
        std::function<bool()> ready;
        std::function<void()> act;
    };
    std::vector<Step> m_steps;
    size_t m_nNext = 0;
    std::chrono::steady_clock::time_point m_since;
    bool m_bScripted = false, m_bTimedOut = false, m_bLeaving = false;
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
