// The save and restore dialog in the real 800x600 SDL window on an X server, run by the
// program's own main routine with the built archives: a game is saved twice through the dialog
// by names typed on the keyboard and OK clicked, each step waiting for the last; then the save
// dialog and the restore dialog are shown over the table and closed with Cancel. The
// screenshots are written as savedialog_xvfb.tga and restoredialog_xvfb.tga in the build
// folder and compared with the frame buffer. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kivlib/kivbutton.h"
#include "kivlib/kiveditbox.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/bitmap.h"
#include "shell/gamesaver.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/saverestoredialog.h"
#include "shell/shell.h"
#include "tests/support/program/probeprogram.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

namespace savedialog_xvfb_tests {

using namespace dravo_test;
namespace fs = std::filesystem;

const char* kChildMarker = "DRAVO_SAVE_DIALOG_XVFB_CHILD";
const char* kTitle = "Save dialog probe";
constexpr int kCardFaces = 3150144;
constexpr int kCardBack = 3150654;

// What the child found; checked after the program has shut down.
struct Findings {
    int shots = 0;
    int wrongPixels = 0;
    int listed = -1;
    std::string selectedName;
    std::string date;
    bool restoredHasThumbnail = false;
    std::string help;
    bool finished = false;
} g_findings;

void Shoot(const char* name) {
    const int wrong = ShootProbeWindow(kTitle, name);
    if (wrong < 0) return;
    ++g_findings.shots;
    g_findings.wrongPixels += wrong;
}

bool DialogUp() {
    return GetSaveRestoreDialog() && GetSaveRestoreDialog()->IsShown();
}
bool NameIs(const char* name) {
    SaveRestoreDialog* dialog = GetSaveRestoreDialog();
    return dialog && dialog->GetNameBox() && std::strcmp(dialog->GetNameBox()->GetText(), name) == 0;
}
std::string HelpShown() {
    SaveRestoreDialog* dialog = GetSaveRestoreDialog();
    return dialog ? dialog->GetHelpBox()->GetHelpText()->GetText() : "";
}

// A card table: felt, the south hand face up, the other hands face down, and the seats' names.
class TableRoom : public ProbeScriptRoom {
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
    bool SupportsSaving() override { return true; }
    int GetSaveStateSize() override { return 16; }
    void SaveState(void* block) override { std::memset(block, m_nFrame & 0xFF, 16); }

private:
    // Ann, signed in with a profile on disk, and three computer players.
    static void SeatPlayers() {
        Player* ann = SeatAnn([](Player* player) { player->GetGameSettings()->m_anGamePlayers[0] = 4; });
        ann->Load("user0.log");
    }
    kivView* AddCard(kivPlane* plane, int picture, int cel, int x, int y) {
        return plane->AddView(nullptr, -1, picture, x, y, 3 + y / 10, cel, 255, false);
    }
    // The save dialog opened, the name typed and OK clicked.
    void SaveAs(const char* name) {
        Then([] { return true; }, [this] { OpenSaveDialog(); });
        Then(DialogUp, [name] { ProbeType(name); });
        Then([name] { return NameIs(name); },
             [] { ProbeClick(GetSaveRestoreDialog()->GetButton(SAVEDLG_OK)); });
    }
    // The pointer moved over a control of the dialog (dialog coordinates); once its help
    // changes, what it says.
    void Hover(int x, int y) {
        Then(DialogUp, [this, x, y] {
            m_help = HelpShown();
            ProbePointAt(GetSaveRestoreDialog(), x, y);
        });
        Then([this] { return HelpShown() != m_help; }, [] { g_findings.help += HelpShown() + "|"; });
    }
    void Script() {
        // The window has the keyboard once the table is up.
        Then([this] { return m_nFrame >= 10; },
             [] {
                 Xdotool({"search", "--name", kTitle, "windowfocus", "--sync", "%1"});
             });
        SaveAs("Tuesday rubber");
        // The trick moves on before the second save.
        Then([] { return GetSaveRestoreDialog() == nullptr; }, [this] { m_pTrick->SetPosition(470, 260); });
        SaveAs("Evening game");
        Then([] { return GetSaveRestoreDialog() == nullptr; }, [this] { OpenSaveDialog(); });
        // The name of a saved game typed: its row is chosen.
        Then(DialogUp, [] { ProbeType("Evening game"); });
        Then([] { return NameIs("Evening game"); },
             [] {
                 SaveRestoreDialog* dialog = GetSaveRestoreDialog();
                 g_findings.listed = dialog->GetSavedGameCount();
                 g_findings.selectedName = dialog->GetText(SAVEDLG_TEXT_SAVE_NAME)->GetText();
                 g_findings.date = dialog->GetText(SAVEDLG_TEXT_DATE)->GetText();
             });
        Hover(150, 200);
        Then([] { return true; },
             [] {
                 Shoot("savedialog_xvfb");
                 ProbeClick(GetSaveRestoreDialog()->GetButton(SAVEDLG_CANCEL));
             });
        Then([] { return GetSaveRestoreDialog() == nullptr; }, [this] { OpenRestoreDialog(); });
        Then(DialogUp, [] {
            const uint8_t* row = GetSaveRestoreDialog()->GetThumbnailFeature()->GetBitmap()->GetData();
            for (size_t i = 0; row && i < kThumbnailRowBytes; ++i)
                g_findings.restoredHasThumbnail |= row[i] != 0;
        });
        Hover(480, 200);
        Then([] { return true; },
             [] {
                 Shoot("restoredialog_xvfb");
                 ProbeClick(GetSaveRestoreDialog()->GetButton(SAVEDLG_CANCEL));
             });
        Then([] { return GetSaveRestoreDialog() == nullptr; }, [this] { g_findings.finished = Played(); });
    }
    std::string m_help;
    kivView* m_pTrick = nullptr;
};

Shell* MakeProbeShell() {
    static ProbeGame<TableRoom> game("Table");
    RegisterProbeGame();
    return new ProbeShell(kTitle, game);
}

TEST(SaveDialogXvfb, ASavedGameIsListedInTheSaveAndRestoreDialogs) {
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "built without the resource archives";
#endif
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) {
        EXPECT_TRUE(fs::exists(ProbeBuildFolder() + "/savedialog_xvfb.tga"));
        EXPECT_TRUE(fs::exists(ProbeBuildFolder() + "/restoredialog_xvfb.tga"));
        return;
    }

    g_findings = {};
    RunProbeProgram("savedialog", MakeProbeShell);

    EXPECT_TRUE(g_findings.finished) << "the player's part was not played to its end";
    EXPECT_EQ(g_findings.shots, 2);
    EXPECT_EQ(g_findings.wrongPixels, 0) << "the window shows the frame buffer";
    EXPECT_EQ(g_findings.listed, 2);
    EXPECT_EQ(g_findings.selectedName, "Evening game");
    EXPECT_NE(g_findings.date, "");
    EXPECT_TRUE(g_findings.restoredHasThumbnail);
    EXPECT_EQ(g_findings.help, std::string("Your saved games of this game. Click one to save over it.|") +
                                   "The table as it was when the game was saved.|");
}

}  // namespace savedialog_xvfb_tests
