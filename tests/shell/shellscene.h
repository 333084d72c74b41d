// A shell with a main plane on the headless platform, for the shell's scene tests: its game
// time is set by the test, its player slots are filled by hand, the figures' speech is recorded,
// and the program folder's main archive can be opened for the real pictures.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "kivlib/kivplane.h"
#include "kivlib/kivroom.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/resman.h"
#include "shell/linerequest.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/shell.h"
#include "tests/support/apptestfixture.h"

namespace shellscene {

class SceneShell : public Shell {
public:
    SceneShell() : Shell(800, 600) {}
    void SetMainPlane(kivPlane* plane) { pMainPlane = plane; }
    void SetGameTime(int32_t t) { m_nGameTime = t; }
    // A human in the next slot.
    Player* AddPlayer(const char* name) {
        auto* player = new Player;
        player->Initialize(GetPlayerSlotCount(), PLAYER_HUMAN);
        std::strncpy(player->m_settings.m_szName, name, sizeof(player->m_settings.m_szName) - 1);
        m_apPlayers.push_back(player);
        return player;
    }
    void CharacterPlayLine(Character* character, int line, kivScript* cue, int cueDelay) override {
        m_lines.push_back(line);
        m_cueValues.push_back(cueDelay);
    }
    bool AreRewardsEnabled() override { return m_bRewards; }
    bool HasTalkingFaces() override { return m_bTalkingFaces; }
    std::vector<int> m_lines;
    std::vector<int> m_cueValues;
    bool m_bRewards = false;
    bool m_bTalkingFaces = false;
};

class ShellSceneTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        m_shell = new SceneShell;
        m_main = new kivPlane(false, nullptr, 800, 600);
        m_main->SetBackgroundColor(30, 98, 58);
        m_main->Show();
        m_shell->SetMainPlane(m_main);
        m_shell->SetGameTime(1);
    }
    void TearDown() override {
        // Planes leave the shell's list as they go; the newest first.
        kivList& planes = m_shell->GetPlanes();
        while (planes.Size() > 0) delete planes.At(planes.Size() - 1);
        m_shell->SetMainPlane(nullptr);
        delete m_shell;
        ClearArchiveDirectories();
        ClearArchiveNames();
        AppSandboxTest::TearDown();
    }
    // The pictures of the program folder's main archive; false in a build without them.
    bool UseBuiltPictures() {
#ifndef DRAVO_ASSETS_BUILT
        return false;
#else
        AddArchiveDirectory(DRAVO_PROGRAM_DIR);
        AddArchiveName("Dravo Card Games.pod");
        return pApp->m_poResourceManager->ScanArchives();
#endif
    }
    // One step of the room at the next game tick.
    void Step(kivRoom& room) {
        m_shell->SetGameTime(m_shell->GetGameTime() + 1);
        room.Doit();
    }

    SceneShell* m_shell = nullptr;
    kivPlane* m_main = nullptr;
};

}  // namespace shellscene
