// The Hearts table drawn with the built pictures on the headless platform: a typical frame
// (one card moving a few pixels) and a full redraw of the table, each also as a multiple of a
// plain memcpy of one 800x600 frame. Only the drawing into the frame buffer is timed: the
// headless display's copy of each presented pixel stands in for the real window's and is left
// out.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "Card/cardshell.h"
#include "Card/hearts/heartscarddisplay.h"
#include "Card/hearts/heartsdisplay.h"
#include "Card/hearts/heartsgamedata.h"
#include "Card/hearts/heartsmodule.h"
#include "Card/hearts/heartsroom.h"
#include "Card/hearts/heartsstate.h"
#include "Card/hearts/heartstable.h"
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

// A Hearts room at South's pass, in a sandbox folder.
class Table {
public:
    Table() {
        m_folder = std::filesystem::temp_directory_path() / "dravo-hearts-bench";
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
        static const CardGameModule* const games[] = {&kHeartsModule};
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
        m_shell->GoToGame(0, -1, false);
        for (int i = 0; i < 5000 && !AtPass(); i++) Step();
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
    bool AtPass() const {
        const HeartsTable* hearts = FindOpenHeartsTable();
        return hearts && hearts->GetState().GetPlayerToPass() == HEARTS_SOUTH &&
               !hearts->GetRoom().HasActiveScript();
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

// A card of South's hand slides to and fro over the table, as a played card does.
void BM_HeartsFrameOneCardMoving(benchmark::State& state) {
    Table& table = GetTable();
    if (!table.AtPass()) {
        state.SkipWithError("the table did not reach the pass");
        return;
    }
    HeartsCardDisplay* card = FindOpenHeartsTable()->GetDisplay().GetPlayer(HEARTS_SOUTH)->GetHandCard(6);
    VWindow* window = table.Plane()->GetWindow();
    const int x = card->GetX(), y = card->GetY();
    int step = 0;
    window->DisablePresent();
    for (auto _ : state) {
        step = (step + 1) % 20;
        card->SetPosition(x, y - 8 * step);
        window->FlushDirtyRects();
        benchmark::ClobberMemory();
    }
    card->SetPosition(x, y);
    window->FlushDirtyRects();
    window->EnablePresent();
}
BENCHMARK(BM_HeartsFrameOneCardMoving)->Apply(RepeatedRuns);

void BM_HeartsFullRedraw(benchmark::State& state) {
    Table& table = GetTable();
    if (!table.AtPass()) {
        state.SkipWithError("the table did not reach the pass");
        return;
    }
    VWindow* window = table.Plane()->GetWindow();
    window->DisablePresent();
    for (auto _ : state) {
        table.Plane()->Redraw();
        window->FlushDirtyRects();
        benchmark::ClobberMemory();
    }
    window->EnablePresent();
}
BENCHMARK(BM_HeartsFullRedraw)->Apply(RepeatedRuns);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter("BM_FullFrameMemcpy", {});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
