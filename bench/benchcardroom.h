// A card shell with one game on the headless platform, in a sandbox folder, for the table
// benchmarks: the built archives loaded, South a human called Sam at pace 0 with Getting
// Started off. The benchmark enters its game and steps to the position it times.
#pragma once

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "Card/cardgamemodule.h"
#include "Card/cardshell.h"
#include "kivlib/kivplane.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/headless/headlessplatform.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/syswindow.h"
#include "kivlib/platform/window.h"
#include "shell/gameregistry.h"
#include "shell/player.h"

class BenchCardRoom {
public:
    BenchCardRoom(const std::string& folderName, const CardGameModule& game) : m_game(&game) {
        m_folder = std::filesystem::temp_directory_path() / folderName;
        std::filesystem::create_directories(m_folder / "user");
        std::filesystem::create_directories(m_folder / "program");
        std::filesystem::current_path(m_folder / "user");
        m_platform.m_folders.SetProgramFolder((m_folder / "program").string() + "/");
        m_platform.m_folders.SetAppDataFolder((m_folder / "appdata").string());
        m_platform.m_clock.SetMilliseconds(1000);
        m_app.Init();
        AddArchiveDirectory(DRAVO_PROGRAM_DIR);
        AddArchiveName("l8n-en.pod");
        AddArchiveName("Dravo Card Games.pod");
        m_app.ScanArchives();
        SetPlaneWindowFactory([]() -> VWindow* { return new Window; });
        ResetGameDataRegistry();
        m_shell = new CardShell(CardGameList(&m_game, 1));
        pCardShell = m_shell;
        m_shell->InstallGameDescriptors();
        m_shell->LoadStringSets();
        m_shell->Init();
        Player* human = Human();
        human->Initialize(0, PLAYER_HUMAN);
        std::strcpy(human->GetGameSettings()->m_szName, "Sam");
        human->GetGameSettings()->m_nPace = 0;
        // Getting Started would hold the deal until the player closed it.
        std::memset(human->GetGameSettings()->m_abShowGettingStarted, 0,
                    sizeof(human->GetGameSettings()->m_abShowGettingStarted));
    }
    ~BenchCardRoom() {
        m_shell->Shutdown();
        delete m_shell;
        pCardShell = nullptr;
        ResetGameDataRegistry();
        SetPlaneWindowFactory(nullptr);
        m_app.Shutdown();
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }
    BenchCardRoom(const BenchCardRoom&) = delete;
    BenchCardRoom& operator=(const BenchCardRoom&) = delete;

    Player* Human() { return m_shell->GetPlayer(0); }
    // Enters the game's room and steps until `ready` holds, `limit` frames at the most.
    template <class Ready>
    void EnterAndStepUntil(Ready ready, int limit) {
        m_shell->GoToGame(m_game->nGame, -1, false);
        for (int i = 0; i < limit && !ready(); i++) Step();
    }
    void Step() {
        m_platform.m_clock.Advance(17);
        m_shell->Doit();
    }
    kivPlane* Plane() { return m_shell->GetMainPlane(); }

    // Times `frame` followed by the drawing of what it changed into the frame buffer; nothing
    // is presented.
    template <class Frame>
    void TimeFrames(benchmark::State& state, Frame frame) {
        VWindow* window = Plane()->GetWindow();
        window->DisablePresent();
        for (auto _ : state) {
            frame();
            window->FlushDirtyRects();
            benchmark::ClobberMemory();
        }
        window->EnablePresent();
    }
    // Times frames in which the card moves by (dx, dy) a step, `steps` steps out from where it
    // lies and back; the card is put back after.
    template <class Card>
    void TimeCardSteps(benchmark::State& state, Card* card, int steps, int dx, int dy) {
        const int x = card->GetX(), y = card->GetY();
        int step = 0;
        TimeFrames(state, [&] {
            step = (step + 1) % steps;
            card->SetPosition(x + dx * step, y + dy * step);
        });
        card->SetPosition(x, y);
        Plane()->GetWindow()->FlushDirtyRects();
    }
    // Times frames in which the peg climbs the board (10 pixels a step, through its three cels)
    // while the card flies up to the right, 24 steps out and back to the start; both are put back
    // after.
    template <class Peg, class Card>
    void TimePegAndCardSteps(benchmark::State& state, Peg* peg, Card* card) {
        const int px = peg->GetX(), py = peg->GetY();
        const int cx = card->GetX(), cy = card->GetY();
        int step = 0;
        TimeFrames(state, [&] {
            step = (step + 1) % 24;
            peg->SetPosition(px, py - 10 * step);
            peg->SetCel(step % 3);
            card->SetPosition(cx + 2 * step, cy - 6 * step);
        });
        peg->SetPosition(px, py);
        peg->SetCel(0);
        card->SetPosition(cx, cy);
        Plane()->GetWindow()->FlushDirtyRects();
    }

private:
    const CardGameModule* m_game;
    std::filesystem::path m_folder;
    plat::HeadlessPlatform m_platform;
    VApplication m_app{m_platform};
    CardShell* m_shell = nullptr;
};

// The benchmark's room, made on first use and kept for the run: Room is a BenchCardRoom with
// `bool Reached() const` (it stands at the position timed) and `kNotReached`, the reason a
// benchmark is skipped when it does not. Null after skipping.
template <class Room>
Room* GetReachedBenchRoom(benchmark::State& state) {
    static Room room;
    if (room.Reached()) return &room;
    state.SkipWithError(Room::kNotReached);
    return nullptr;
}
