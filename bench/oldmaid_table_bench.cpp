// The Old Maid table drawn with the built pictures on the headless platform: a typical frame (one
// card flying over the table while the sparkle of a pair turns) and the display's Refresh, which
// lays all four seats out again, each also as a multiple of a plain memcpy of one 800x600 frame.
// Only the drawing into the frame buffer is timed: the headless display's copy of each presented
// pixel stands in for the real window's and is left out.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "Card/cardshell.h"
#include "Card/oldmaid/oldmaidcarddisplay.h"
#include "Card/oldmaid/oldmaiddisplay.h"
#include "Card/oldmaid/oldmaidgamedata.h"
#include "Card/oldmaid/oldmaidmodule.h"
#include "Card/oldmaid/oldmaidroom.h"
#include "Card/oldmaid/oldmaidstate.h"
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

// An Old Maid room dealt and waiting for South, in a sandbox folder.
class Table {
public:
    Table() {
        m_folder = std::filesystem::temp_directory_path() / "dravo-oldmaid-bench";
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
        static const CardGameModule* const games[] = {&kOldMaidModule};
        m_shell = new CardShell(games);
        pCardShell = m_shell;
        m_shell->InstallGameDescriptors();
        m_shell->LoadStringSets();
        m_shell->Init();
        Player* human = m_shell->GetPlayer(0);
        human->Initialize(0, PLAYER_HUMAN);
        std::strcpy(human->GetGameSettings()->m_szName, "Sam");
        human->GetGameSettings()->m_nPace = 0;
        // Getting Started would hold the deal until the player closed it.
        std::memset(human->GetGameSettings()->m_abShowGettingStarted, 0,
                    sizeof(human->GetGameSettings()->m_abShowGettingStarted));
        m_shell->GoToGame(OLDMAID_GAME_NUMBER, -1, false);
        for (int i = 0; i < 5000 && !Waiting(); i++) Step();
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
    // Dealt, with nothing moving: the flow waits for South.
    bool Waiting() const {
        return pOldMaidState && pOldMaidRoom && !pOldMaidState->IsDealPending() &&
               pOldMaidState->GetCurrentPlayer() == OLDMAID_SOUTH && !pOldMaidRoom->HasActiveScript() &&
               pOldMaidRoom->GetScript() && pOldMaidRoom->GetScript()->GetTimer() == 0;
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

// A card of North's hand flies down towards South while a pair's sparkle turns in the middle.
void BM_OldMaidFrameCardFlyingAndSparkle(benchmark::State& state) {
    Table& table = GetTable();
    if (!table.Waiting()) {
        state.SkipWithError("the table was not dealt");
        return;
    }
    OldMaidCardDisplay* card = pOldMaidDisplay->GetPlayer(OLDMAID_NORTH)->GetCard(0);
    kivProp* sparkle = pOldMaidDisplay->GetPairEffect(0);
    VWindow* window = table.Plane()->GetWindow();
    const int x = card->GetX(), y = card->GetY();
    const int priority = card->GetPriority();
    card->SetPriority(650);
    sparkle->SetPosition(310 - 40, 292 - 37);
    sparkle->Show();
    const int cels = sparkle->GetLastCel() + 1;
    int step = 0;
    window->DisablePresent();
    for (auto _ : state) {
        step = (step + 1) % 16;
        card->SetPosition(x, y + 25 * step);
        sparkle->SetCel(step % cels);
        window->FlushDirtyRects();
        benchmark::ClobberMemory();
    }
    sparkle->Hide();
    card->SetPriority(priority);
    card->SetPosition(x, y);
    window->FlushDirtyRects();
    window->EnablePresent();
}
BENCHMARK(BM_OldMaidFrameCardFlyingAndSparkle)->Apply(RepeatedRuns);

// The four seats laid out again from the position, as after every step of the game.
void BM_OldMaidDisplayRefresh(benchmark::State& state) {
    Table& table = GetTable();
    if (!table.Waiting()) {
        state.SkipWithError("the table was not dealt");
        return;
    }
    for (auto _ : state) {
        pOldMaidDisplay->Refresh();
        benchmark::ClobberMemory();
    }
    table.Plane()->GetWindow()->FlushDirtyRects();
}
BENCHMARK(BM_OldMaidDisplayRefresh)->Apply(RepeatedRuns);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter("BM_FullFrameMemcpy",
                           {{"BM_OldMaidFrameCardFlyingAndSparkle", 4.0}, {"BM_OldMaidDisplayRefresh", 4.0}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
