// Helpers for the tests that run a real window on an X server started by xvfb-run.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kivlib/platform/timer.h"
#include "kivlib/platform/wakesources.h"

class FrameBuffer;
class VWindow;

namespace plat {
class Display;
}

namespace dravo_test {

// True when the program is an executable on the PATH.
bool OnPath(const std::string& name);

// Runs a program with an argument vector and returns its exit status (128 + signal when
// killed, -1 when it could not run). Without env the current environment is passed; with a
// folder the program starts in it.
int RunProgram(const std::vector<std::string>& args, const std::vector<std::string>* env = nullptr,
               const char* folder = nullptr);

// What a shell command line prints on its standard output.
std::string CommandOutput(const std::string& command);

// Runs an xdotool command line; a failure fails the test. Pointer and key commands go through
// the XTest extension on a connection of this process, as xdotool would send them, without
// starting it for each. Threads take turns: one command line is sent whole before the next.
void Xdotool(const std::vector<std::string>& args);

// Steps the shell's frames until the condition holds or the time is up. The condition is polled
// (what the X server shows changes without waking the program): the loop keeps its idle
// heartbeat meanwhile.
template <class FrameLoop>
bool RunUntil(FrameLoop& shell, const std::function<bool()>& done, int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        stepwake::RequestPolling();
        shell.Doit();
        if (done()) return true;
    }
    return done();
}

// True when nothing the program waits for (an animation, a timer, a script's next step) is due
// within ms.
bool IsQuietFor(int ms);

// Steps the shell a few times, then until nothing is due within ms, or until ms have gone by: a
// pause that ends as soon as the program has nothing left to do in it.
template <class FrameLoop>
void RunUntilQuiet(FrameLoop& shell, int ms) {
    const int64_t start = shell.GetStepCount();
    RunUntil(
        shell,
        [&] {
            if (shell.GetStepCount() - start >= 2) return IsQuietFor(ms);
            stepwake::RequestStepSoon();
            return false;
        },
        ms);
}

// The current environment without DISPLAY and LSAN_OPTIONS, set up for a child below
// xvfb-run: the leak check lets through only the system libraries' blocks, and SDL plays no
// sound.
std::vector<std::string> XvfbChildEnvironment();

// The start of xvfb-run's command line, up to the program: its own screen of that size, on a
// display number that no other test process of ours searches from at the same time. Tests
// started together with a plain -a could pick one number and end up on each other's server.
std::vector<std::string> XvfbRunCommand(const std::string& screen = "1024x768");

// The root-window property openbox sets once it has taken over the windows already there, late
// in its start. Its earlier check window comes before it handles map requests: a window mapped
// then may never be mapped at all.
inline constexpr char kWindowManagerUpProperty[] = "_NET_CLIENT_LIST";

enum class XvfbWhere { Child, Parent, Skip };

// In the parent: runs the current test again, in this binary, below a fresh X server with a
// screen of that size (1024x768 unless given), with childMarker set in its environment, in a
// fresh working folder, and expects it to pass. Skip when one of the tools is missing. In the
// child (childMarker set): Child.
XvfbWhere RunCurrentTestBelowXvfb(const char* childMarker, const std::vector<std::string>& tools,
                                  const std::string& screen = "1024x768");

struct XwdImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> rgb;  // 0xRRGGBB
};

// The window of that title as the X server holds it, read with xwd into file
// (32-bit TrueColor images only).
bool ReadWindow(const std::string& title, const std::string& file, XwdImage& image);
// The same for the window of an X window id, whatever its title says now.
bool ReadWindowWithId(const std::string& id, const std::string& file, XwdImage& image);

// Shows the frame the window's frame buffer holds: presents its dirty rectangles and flips the
// program's display, so that the X server has the frame before a test compares it.
void PresentFrame(VWindow& window);

// Reads the window of that title into image (through file) and answers how many of its top left
// width x height pixels differ from the frame buffer's, -1 when it could not be read or either
// is smaller.
int CountPixelsUnlikeFrameBuffer(const std::string& title, const std::string& file, const FrameBuffer& fb,
                                 int width, int height, XwdImage& image);

// The same, read again while they differ: at least three reads, then more for up to ms, since on
// a busy machine one read alone may take seconds. The count of the last read.
int ReadWindowUntilItShows(const std::string& title, const std::string& file, const FrameBuffer& fb,
                           int width, int height, XwdImage& image, int ms = 30000);

// Flips the program's display, reads the window of that title until it shows the frame
// buffer (ReadWindowUntilItShows), writes it as a TGA file at screenshot, and expects its top
// left width x height pixels to be the frame buffer's (the first five differences are named).
// The image comes back in image; false when the window could not be read or is smaller.
bool ExpectWindowShowsFrameBuffer(const std::string& title, const std::string& screenshot,
                                  const FrameBuffer& fb, int width, int height, XwdImage& image);

// Pumps the display's events for a while.
void PumpFor(plat::Display& display, int ms);

}  // namespace dravo_test
