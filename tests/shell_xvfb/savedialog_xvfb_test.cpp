// The save and restore dialog in the real 800x600 SDL window on an X server, run by the
// program's own main routine with the built archives: a game is saved twice through the dialog
// by typed names, then the save dialog and the restore dialog are shown over the table. The
// screenshots are written as savedialog_xvfb.tga and restoredialog_xvfb.tga in the build
// folder and compared with the frame buffer. Skips where xvfb-run or xwd is missing.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/bitmap.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/sdl/sdlplatform.h"
#include "kivlib/platform/userfolder.h"
#include "kivlib/platform/window.h"
#include "shell/appmain.h"
#include "shell/gameregistry.h"
#include "shell/gamesaver.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/saverestoredialog.h"
#include "shell/shell.h"
#include "tests/support/bytes.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

namespace {

using namespace dravo_test;
namespace fs = std::filesystem;

const char* kChildMarker = "DRAVO_SAVE_DIALOG_XVFB_CHILD";
const char* kTitle = "Save dialog probe";
constexpr int kCardFaces = 3150144;
constexpr int kCardBack = 3150654;

std::string BuildFolder() {
    return fs::path(DRAVO_TOOLS_DIR).parent_path().string();
}

// What the child found; checked after the program has shut down.
struct Findings {
    int shots = 0;
    int wrongPixels = 0;
    int listed = -1;
    std::string selectedName;
    std::string date;
    bool restoredHasThumbnail = false;
    std::string help;
} g_findings;

// Reads the window, writes it beside the build and counts pixels that differ from the frame
// buffer.
void Shoot(const char* name) {
    kivPlane* main = KIVshell->GetMainPlane();
    VWindow* window = main->GetWindow();
    main->Redraw();
    window->FlushDirtyRects();
    XwdImage image;
    const std::string xwd = BuildFolder() + "/" + name + ".xwd";
    if (!ReadWindow(kTitle, xwd, image) || image.width < 800 || image.height < 600) {
        ADD_FAILURE() << "no picture of the window for " << name;
        return;
    }
    fs::remove(xwd);
    WriteTga(BuildFolder() + "/" + name + ".tga", image.width, image.height, image.rgb);
    ++g_findings.shots;
    FrameBuffer* fb = window->GetFrameBuffer();
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            if (image.rgb[size_t(y) * size_t(image.width) + size_t(x)] != (fb->GetPixelRow(y)[x] & 0xFFFFFF))
                ++g_findings.wrongPixels;
}

void Type(kivFeature* box, const char* text) {
    for (const char* c = text; *c; ++c) {
        kivEvent event;
        event.m_nType = EVENT_KEY;
        event.m_nKey = static_cast<unsigned char>(*c);
        box->HandleEvent(event);
    }
}

// A card table: felt, the south hand face up, the other hands face down, and the seats' names.
class TableRoom : public Room {
public:
    void Init() override {
        SeatPlayers();
        Room::Init();
        kivPlane* main = KIVshell->GetMainPlane();
        main->SetBackgroundColor(30, 98, 58);
        for (int i = 0; i < 13; ++i) {
            AddCard(main, kCardFaces, (i * 4 + 1) % 52, 180 + 30 * i, 470);
            AddCard(main, kCardBack, 0, 250 + 20 * i, 30);
            AddCard(main, kCardBack, 0, 20, 110 + 22 * i);
            AddCard(main, kCardBack, 0, 709, 110 + 22 * i);
        }
        m_pTrick = AddCard(main, kCardFaces, 11, 330, 250);
        AddCard(main, kCardFaces, 24, 400, 230);
        const int spots[][2] = {{360, 575}, {20, 84}, {360, 132}, {690, 84}};
        for (int seat = 0; seat < 4; ++seat) {
            auto* text = new kivText;
            text->SetPlane(main);
            text->Setup(GetShell()->GetPlayerName(seat), 72, 100, 20, spots[seat][0], spots[seat][1], 5,
                        ALIGN_LEFT | ALIGN_TOP, -1);
            text->Show();
        }
    }
    void Doit() override {
        Room::Doit();
        Tick();
    }
    void ModalDoit() override { Tick(); }
    bool SupportsSaving() override { return true; }
    int GetSaveStateSize() override { return 16; }
    void SaveState(void* block) override { std::memset(block, m_nFrame & 0xFF, 16); }

private:
    // Ann, signed in with a profile on disk, and three computer players.
    static void SeatPlayers() {
        Shell* shell = GetShell();
        for (int slot = 1; slot < 4; ++slot) shell->GetPlayer(slot)->Initialize(slot, PLAYER_EMPTY);
        Player* ann = shell->GetPlayer(0);
        ann->Initialize(0, PLAYER_HUMAN);
        std::snprintf(ann->GetGameSettings()->m_szName, 52, "Ann");
        ann->GetGameSettings()->m_anGamePlayers[0] = 4;
        const std::vector<uint8_t> profile = ann->Serialize();
        std::FILE* file = std::fopen("user0.log", "wb");
        if (file) {
            std::fwrite(profile.data(), 1, profile.size(), file);
            std::fclose(file);
        }
        ann->Load("user0.log");
    }
    kivView* AddCard(kivPlane* plane, int picture, int cel, int x, int y) {
        return plane->AddView(nullptr, -1, picture, x, y, 3 + y / 10, cel, 255, false);
    }
    void SaveAs(const char* name) {
        OpenSaveDialog();
        SaveRestoreDialog* dialog = GetSaveRestoreDialog();
        if (!dialog) return;
        Type(dialog->GetNameBox(), name);
        dialog->OnButtonClicked(SAVEDLG_OK);
    }
    // The pointer rests over a control of the dialog (dialog coordinates): its help shows.
    static void Hover(int x, int y) {
        SaveRestoreDialog* dialog = GetSaveRestoreDialog();
        if (!dialog) return;
        kivEvent move;
        move.m_nType = EVENT_MOUSE_MOVE;
        move.m_nX = x;
        move.m_nY = y;
        dialog->HandleEvent(move);
        g_findings.help += dialog->GetHelpBox()->GetHelpText()->GetText();
        g_findings.help += "|";
    }
    void Tick() {
        ++m_nFrame;
        switch (m_nFrame) {
            case 10:
                SaveAs("Tuesday rubber");
                break;
            case 12:
                // The trick moves on before the second save.
                if (m_pTrick) m_pTrick->SetPosition(470, 260);
                break;
            case 14:
                SaveAs("Evening game");
                break;
            case 20: {
                OpenSaveDialog();
                SaveRestoreDialog* dialog = GetSaveRestoreDialog();
                if (!dialog) break;
                Type(dialog->GetNameBox(), "Evening game");
                g_findings.listed = dialog->GetSavedGameCount();
                g_findings.selectedName = dialog->GetText(SAVEDLG_TEXT_SAVE_NAME)->GetText();
                g_findings.date = dialog->GetText(SAVEDLG_TEXT_DATE)->GetText();
                break;
            }
            case 24:
                Hover(150, 200);
                break;
            case 26:
                Shoot("savedialog_xvfb");
                CloseSaveRestoreDialog();
                break;
            case 30: {
                OpenRestoreDialog();
                SaveRestoreDialog* dialog = GetSaveRestoreDialog();
                if (!dialog) break;
                const uint8_t* row = dialog->GetThumbnailFeature()->GetBitmap()->GetData();
                for (size_t i = 0; row && i < kThumbnailRowBytes; ++i)
                    g_findings.restoredHasThumbnail |= row[i] != 0;
                break;
            }
            case 34:
                Hover(480, 200);
                break;
            case 36:
                Shoot("restoredialog_xvfb");
                CloseSaveRestoreDialog();
                break;
            case 40:
                GetShell()->GoToRoom(SHELL_ROOM_LEAVING, false);
                break;
            default:
                break;
        }
    }

    int m_nFrame = 0;
    kivView* m_pTrick = nullptr;
};

class TableGame : public RoomInterface {
public:
    Room* CreateRoom() override { return new TableRoom; }
    const char* GetName() override { return "Table"; }
    const char* GetShortName() const override { return "heart"; }
    const char* const* GetResourceArchives() override {
        static const char* const none[] = {""};
        return none;
    }
    int GetMinPlayers() override { return 4; }
    int GetMaxPlayers() override { return 4; }
    bool GetPlayerCountLimits(PlayerCountLimits* limits, int variation) override {
        if (!limits) return false;
        *limits = {4, 4, 4, 1, 1, 3, 3};
        return true;
    }
    int GetGameDataSize() override { return 4; }
    bool ChooseVariation() override { return false; }
};

class ProbeShell : public Shell {
public:
    ProbeShell() : Shell(800, 600) {}
    int GetNumberOfGames() override { return 1; }
    RoomInterface* GetRoomInterface(int game) override { return game == 0 ? &m_game : nullptr; }
    Room* CreateRoom(int room) override { return room == 0 ? m_game.CreateRoom() : Shell::CreateRoom(room); }
    int GetFirstRoom() override { return 0; }
    bool WantsSingleInstance() override { return false; }
    bool UsesWindowTitleFormat() override { return false; }
    const char* GetAppTitle() override { return kTitle; }
    const char* GetArchiveName() override { return "Dravo Card Games.pod"; }
    const char* GetIniFileName() override { return "Probe.ini"; }
    const char* const* GetArchiveFolders() override {
        static const char* const folders[] = {DRAVO_PROGRAM_DIR "/", ""};
        return folders;
    }
    void CreateSoundManager() override {}
    int GetNumAICharacters() override { return 10; }
    int GetAICharacterId(int n) override { return n >= 0 && n < 10 ? n : -1; }
    TableGame m_game;
};

Shell* MakeProbeShell() {
    ResetGameDataRegistry();
    GameDataEntry entry;
    entry.nGame = 0;
    entry.nDataSize = 4;
    RegisterGameData(entry);
    return new ProbeShell;
}

TEST(SaveDialogXvfb, ASavedGameIsListedInTheSaveAndRestoreDialogs) {
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "built without the resource archives";
#endif
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run or xwd is missing";
    if (where == XvfbWhere::Parent) {
        EXPECT_TRUE(fs::exists(BuildFolder() + "/savedialog_xvfb.tga"));
        EXPECT_TRUE(fs::exists(BuildFolder() + "/restoredialog_xvfb.tga"));
        return;
    }

    dravo_test::TempDir data;
    setenv("XDG_DATA_HOME", data.Str().c_str(), 1);
    // An 800x600 window, not the full screen.
    data.Write(std::string(GetUserDataFolderName()) + "/Probe.ini", "[Settings]\nFullScreen=0\n");
    signal(SIGCHLD, SIG_DFL);
    std::unique_ptr<plat::Platform> platform = plat::CreateSdlPlatform();
    char program[] = "savedialog";
    char* argv[] = {program, nullptr};
    g_findings = {};
    AppMain(1, argv, *platform, MakeProbeShell);
    ResetGameDataRegistry();

    EXPECT_EQ(g_findings.shots, 2);
    EXPECT_EQ(g_findings.wrongPixels, 0) << "the window shows the frame buffer";
    EXPECT_EQ(g_findings.listed, 2);
    EXPECT_EQ(g_findings.selectedName, "Evening game");
    EXPECT_NE(g_findings.date, "");
    EXPECT_TRUE(g_findings.restoredHasThumbnail);
    EXPECT_EQ(g_findings.help, std::string("Your saved games of this game. Click one to save over it.|") +
                                   "The table as it was when the game was saved.|");
}

}  // namespace
