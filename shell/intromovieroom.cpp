#include "shell/intromovieroom.h"

#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/movie.h"
#include "kivlib/platform/rect.h"
#include "kivlib/platform/window.h"
#include "shell/shell.h"

bool g_bSkipMovie = false;

namespace {

// Ticks before a playing movie is first checked, and between checks.
constexpr int32_t kFirstCheckTicks = 120;
constexpr int32_t kCheckTicks = 30;

VWindow* MainWindow() {
    return pApp ? pApp->m_poWindow : nullptr;
}

// Opens and plays a movie; false when it cannot.
bool Play(const std::string& fileName) {
    return OpenMovie(MainWindow(), fileName.c_str()) && PlayMovie();
}

// Presenting comes back on, and the movie is over when skipped or at its end.
bool Check() {
    if (VWindow* window = MainWindow()) window->EnablePresent();
    g_bSkipMovie = g_bSkipMovie || IsMovieFinished();
    return g_bSkipMovie;
}

}  // namespace

IntroMovieRoom::IntroMovieRoom() {
    g_bSkipMovie = false;
    SetBackgroundColor(0, 0, 0);
    // The engine must not paint over the video.
    if (VWindow* window = MainWindow()) {
        window->UpdateAll();
        window->DisablePresent();
    }
}

IntroMovieRoom::~IntroMovieRoom() {
    CloseMovie();
    if (Shell* shell = GetShell()) shell->CreateSoundManager();
    if (VWindow* window = MainWindow()) window->EnablePresent();
}

void IntroMovieRoom::Init() {
    Room::Init();
    if (kivPlane* plane = GetShell()->GetMainPlane())
        plane->FillRect(0, 0, plane->GetWidth(), plane->GetHeight(), 0xFF000000, BLEND_ALPHA);
    SetScript(new IntroMovieRoomScript);
}

void IntroMovieRoom::HandleEvent(kivEvent& event) {
    if (event.m_nType == EVENT_MOUSE_DOWN || event.m_nType == EVENT_KEY) g_bSkipMovie = true;
}

void IntroMovieRoomScript::HandleState() {
    Shell* shell = GetShell();
    // A movie that cannot play is skipped at once; one that plays is first checked later.
    auto playThen = [&](const std::string& fileName, int32_t next) {
        if (Play(fileName)) {
            SetNextStateTicks(next, kFirstCheckTicks);
        } else {
            g_bSkipMovie = true;
            SetNextStateTicks(next, 0);
        }
    };
    auto checkThen = [&](int32_t next) {
        if (Check()) {
            CloseMovie();
            g_bSkipMovie = false;
            SetNextStateTicks(next, 0);
        } else {
            SetNextStateTicks(m_nState, kCheckTicks);
        }
    };
    switch (m_nState) {
        case 0: {
            if (OpenMovieDevice()) {
                playThen(g_sPublisherMovie, 1);
            } else {
                g_bSkipMovie = true;
                SetNextStateTicks(1, 0);
            }
            kivPlane* plane = shell->GetMainPlane();
            VWindow* window = MainWindow();
            if (plane && window) window->PresentRect(Rect(0, 0, plane->GetWidth(), 5));
            break;
        }
        case 1:
            checkThen(2);
            break;
        case 2:
            playThen(g_sMakerMovie, 3);
            break;
        case 3:
            checkThen(4);
            break;
        case 4:
            if (VWindow* window = MainWindow()) window->UpdateAll();
            playThen(g_sIntroMovieFile, 5);
            break;
        case 5:
            if (Check()) {
                const int first = shell->GetFirstRoom();
                VIniFile* settings = pApp ? pApp->GetSettings() : nullptr;
                int room = settings ? settings->GetInt("Room", first) : first;
                // A number that names no screen would leave a black window, or play the movies again.
                const bool known = room == SHELL_ROOM_MAIN_MENU || room == SHELL_ROOM_CREDITS ||
                                   room == SHELL_ROOM_SYNC_VIEWER || shell->IsGameRoom(room);
                if (!known) room = first;
                shell->GoToRoom(room, false);
            } else {
                SetNextStateTicks(5, kCheckTicks);
            }
            break;
        default:
            break;
    }
}
