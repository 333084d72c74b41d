// The solitaire benchmarks' sandbox: the headless platform and application in a folder of their
// own under the temporary folder, removed afterwards, and a host whose block shows the playable
// cards of a type.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solitairesettings.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/headless/headlessplatform.h"
#include "kivlib/platform/platform.h"

// Keeps the settings in its own zero-filled block, written once by the constructor and handed out
// by GetGameData, so no saved options are read here.
class SolBenchHost : public SolitaireHost {
public:
    explicit SolBenchHost(int type) {
        SolitaireSettings settings;
        settings.InitOptions();
        // Adds one bit to what InitOptions left, so the type's other options stay as they were;
        // type indexes the array unchecked.
        settings.m_anOptions[type] |= 1 << kSolOptionShowPlayable;
        settings.Write(m_block, sizeof(m_block));
    }
    uint8_t* GetGameData() override { return m_block; }
    // Answers No at once, so no question holds up a run.
    int ShowMessageBox(const char*, const char*, unsigned) override { return plat::IDNO; }
    uint8_t m_block[SOLITAIRE_GAME_DATA_SIZE] = {};
};

class SolBenchSandbox {
public:
    explicit SolBenchSandbox(const std::string& folderName) : m_app(m_platform) {
        m_folder = std::filesystem::temp_directory_path() / folderName;
        std::filesystem::create_directories(m_folder);
        // The folder must exist by now, or this throws; the change holds for the whole process.
        std::filesystem::current_path(m_folder);
        m_platform.m_folders.SetAppDataFolder((m_folder / "appdata").string());
        m_app.Init();
    }
    ~SolBenchSandbox() {
        m_app.Shutdown();
        std::error_code error;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(m_folder, error);
    }
    // A copy's destructor would remove the folder while the other still uses it.
    SolBenchSandbox(const SolBenchSandbox&) = delete;
    SolBenchSandbox& operator=(const SolBenchSandbox&) = delete;

    plat::HeadlessPlatform& GetPlatform() { return m_platform; }
    VApplication& GetApp() { return m_app; }

private:
    // Declared before m_app, which is constructed from it and destroyed first.
    plat::HeadlessPlatform m_platform;
    VApplication m_app;
    std::filesystem::path m_folder;
};
