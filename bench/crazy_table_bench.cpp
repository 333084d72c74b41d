// The Crazy Eights table with the built pictures on the headless platform: a typical frame (one
// card flying over the table) and CrazyDisplay::Refresh after a move, each also as a multiple of
// a plain memcpy of one 800x600 frame. Only the drawing into the frame buffer is timed: the
// headless display's copy of each presented pixel stands in for the real window's and is left
// out.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "Card/cardshell.h"
#include "Card/crazyeights/crazyeightscarddisplay.h"
#include "Card/crazyeights/crazyeightsdisplay.h"
#include "Card/crazyeights/crazyeightsgamedata.h"
#include "Card/crazyeights/crazyeightsmodule.h"
#include "Card/crazyeights/crazyeightsroom.h"
#include "Card/crazyeights/crazyeightsstate.h"
#include "kivlib/kivplane.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/headless/headlessplatform.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/syswindow.h"
#include "kivlib/platform/window.h"
#include "ratioreporter.h"
#include "shell/gameregistry.h"
#include "shell/player.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr size_t kFrameBytes = size_t(kWidth) * kHeight * 4;

// A Crazy Eights room at the human's first turn, in a sandbox folder.
class Table {
public:
    Table() {
        m_folder = std::filesystem::temp_directory_path() / "dravo-crazy-bench";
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
        static const CardGameModule* const games[] = {&kCrazyEightsModule};
        m_shell = new CardShell(games);
        pCardShell = m_shell;
        m_shell->InstallGameDescriptors();
        m_shell->LoadStringSets();
        m_shell->Init();
        Player* human = m_shell->GetPlayer(0);
        human->Initialize(0, PLAYER_HUMAN);
        std::strcpy(human->GetGameSettings()->m_szName, "Sam");
        human->GetGameSettings()->m_nPace = 0;
        std::memset(human->GetGameSettings()->m_abShowGettingStarted, 0,
                    sizeof(human->GetGameSettings()->m_abShowGettingStarted));
        CrazyGameData options;
        options.m_nGameType = CRAZY_GAMETYPE_VERYCRAZY;
        options.Write(human->GetGameData(CRAZY_GAME_NUMBER), CRAZY_GAME_DATA_SIZE);
        m_shell->GoToGame(CRAZY_GAME_NUMBER, -1, false);
        for (int i = 0; i < 5000 && !AtHumanTurn(); i++) Step();
    }
    ~Table() {
        m_shell->Shutdown();
        delete m_shell;
        pCardShell = nullptr;
        ResetGameDataRegistry();
        SetPlaneWindowFactory(nullptr);
        m_app.Shutdown();
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }
    bool AtHumanTurn() const {
        return pCrazyState && pCrazyRoom && pCrazyDisplay && pCrazyState->GetCurrentPlayer() == 0 &&
               pCrazyDisplay->GetPlayer(0)->GetCard(0)->IsSelectable();
    }
    void Step() {
        m_platform.m_clock.Advance(17);
        m_shell->Doit();
    }
    kivPlane* Plane() { return m_shell->GetMainPlane(); }

private:
    std::filesystem::path m_folder;
    plat::HeadlessPlatform m_platform;
    VApplication m_app{m_platform};
    CardShell* m_shell = nullptr;
};

Table& GetTable() {
    static Table table;
    return table;
}

void BM_FullFrameMemcpy(benchmark::State& state) {
    std::vector<uint8_t> target(kFrameBytes), source(kFrameBytes, 0x5A);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), kFrameBytes);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullFrameMemcpy)->Apply(RepeatedRuns);

// A card of the bottom hand flies towards the discard pile in the actor's 25-pixel steps.
void BM_CrazyFrameOneCardFlying(benchmark::State& state) {
    Table& table = GetTable();
    if (!table.AtHumanTurn()) {
        state.SkipWithError("the table did not reach the human's turn");
        return;
    }
    CrazyClickableCardDisplay* card = pCrazyDisplay->GetPlayer(0)->GetCard(0);
    VWindow* window = table.Plane()->GetWindow();
    const int x = card->GetX(), y = card->GetY();
    const int priority = card->GetPriority();
    card->SetPriority(1050);
    int step = 0;
    window->DisablePresent();
    for (auto _ : state) {
        step = (step + 1) % 8;
        card->SetPosition(x + 12 * step, y - 22 * step);
        window->FlushDirtyRects();
        benchmark::ClobberMemory();
    }
    card->SetPriority(priority);
    card->SetPosition(x, y);
    window->FlushDirtyRects();
    window->EnablePresent();
}
BENCHMARK(BM_CrazyFrameOneCardFlying)->Apply(RepeatedRuns);

// The table rebuilt from the state after a move, without drawing.
void BM_CrazyDisplayRefresh(benchmark::State& state) {
    Table& table = GetTable();
    if (!table.AtHumanTurn()) {
        state.SkipWithError("the table did not reach the human's turn");
        return;
    }
    for (auto _ : state) {
        pCrazyDisplay->Refresh(false);
        benchmark::ClobberMemory();
    }
    table.Plane()->GetWindow()->FlushDirtyRects();
}
BENCHMARK(BM_CrazyDisplayRefresh)->Apply(RepeatedRuns);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter("BM_FullFrameMemcpy", {});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
