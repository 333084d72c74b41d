// The Go Fish table with the built pictures on the headless platform: a typical pond frame
// (five fish swimming, the crab, bubbles and one card flying, with the frame's drawing) and
// GoFishDisplay::Refresh with its drawing, each also as a multiple of a plain memcpy of one
// 800x600 frame. The headless display's copy of each presented pixel is left out.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "Card/cardshell.h"
#include "Card/gofish/gofishcarddisplay.h"
#include "Card/gofish/gofishdisplay.h"
#include "Card/gofish/gofishgame.h"
#include "Card/gofish/gofishgamedata.h"
#include "Card/gofish/gofishmodule.h"
#include "Card/gofish/gofishroom.h"
#include "Card/gofish/gofishstate.h"
#include "kivlib/kivmotion.h"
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

// A Go Fish room where the human chooses, in a sandbox folder.
class Table {
public:
    Table() {
        m_folder = std::filesystem::temp_directory_path() / "dravo-gofish-bench";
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
        static const CardGameModule* const games[] = {&kGoFishModule};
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
        m_shell->GoToGame(GOFISH_GAME_NUMBER, -1, false);
        for (int i = 0; i < 20000 && !Ready(); i++) Step();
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
    bool Ready() const {
        return goFishState && goFishRoom && goFishState->GetGoFishGameStage() == GOFISH_GS_ASKING_FOR_CARDS &&
               goFishState->IsCurrentPlayerHuman() && !goFishRoom->HasActiveScript();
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

// One frame of the shell while the pond swims and a card flies across the table.
void BM_GoFishPondFrame(benchmark::State& state) {
    Table& table = GetTable();
    if (!table.Ready()) {
        state.SkipWithError("the table did not reach the human's turn");
        return;
    }
    GoFishCardDisplay* card = goFishDisplay->GetPoolCard(GOFISH_CARD_POOL - 1);
    card->m_nCard = MakeCard(QUEEN, HEARTS);
    card->SetPosition(100, 250);
    card->SetStepInterval(1);
    card->Show();
    VWindow* window = table.Plane()->GetWindow();
    window->DisablePresent();
    bool right = true;
    for (auto _ : state) {
        if (!card->GetMotion()) {
            card->SetMotion(new kivMotionTo(nullptr, right ? 600 : 100, 250, false));
            right = !right;
        }
        table.Step();
        benchmark::ClobberMemory();
    }
    card->SetMotion(nullptr);
    card->Hide();
    window->FlushDirtyRects();
    window->EnablePresent();
}
BENCHMARK(BM_GoFishPondFrame)->Apply(RepeatedRuns);

// The table rebuilt from the position and drawn.
void BM_GoFishRefresh(benchmark::State& state) {
    Table& table = GetTable();
    if (!table.Ready()) {
        state.SkipWithError("the table did not reach the human's turn");
        return;
    }
    VWindow* window = table.Plane()->GetWindow();
    window->DisablePresent();
    for (auto _ : state) {
        goFishDisplay->Refresh();
        window->FlushDirtyRects();
        benchmark::ClobberMemory();
    }
    window->EnablePresent();
}
BENCHMARK(BM_GoFishRefresh)->Apply(RepeatedRuns);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter("BM_FullFrameMemcpy", {});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
