/*
 * Runs a test on a real X server by starting the same binary again below xvfb-run, then drives the
 * program there and compares what the server shows with the frame buffer. The parent reserves
 * display numbers, builds the environment and the command, and waits; the child finds its marker
 * and goes on with the test body. Input is tried first on an XTest connection inside the process
 * and otherwise handed to xdotool. Screenshots go from xwd through a file into 24-bit pixels,
 * which the comparisons count. The display band and the XTest connection are made on first use and
 * kept until the process ends.
 */
#include "tests/support/xvfb.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <thread>

#include "kivlib/platform/application.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/timer.h"
#include "kivlib/platform/window.h"
#include "tests/support/bytes.h"
#include "tests/support/testplatform.h"

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace dravo_test {

// The command's output goes through a file, not a pipe: a process forked meanwhile by another
// thread (an X message box) would hold a pipe's write end open and the read would never end.
std::string CommandOutput(const std::string& command) {
    std::string out;
    char name[] = "/tmp/dravo-command-XXXXXX";
    // Close-on-exec keeps the descriptor out of other children; the copy that dup2 makes on the
    // shell's standard output does not carry the flag and stays open there.
    const int fd = mkostemp(name, O_CLOEXEC);
    if (fd < 0) return out;
    // The name goes at once and the open descriptor keeps the file alive, so nothing is left in
    // /tmp even if the process dies here.
    unlink(name);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fd, STDOUT_FILENO);
    const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, "/bin/sh", &actions, nullptr, const_cast<char**>(argv), environ) == 0) {
        int status = 0;
        // A signal can interrupt the wait. Without the retry the file would be read before the
        // command had finished writing.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        char buffer[4096];
        ssize_t got;
        off_t at = 0;
        // The shell shares this descriptor's file offset and has moved it to the end of the
        // output, so a plain read would find nothing. pread starts from an offset of its own, at
        // 0.
        while ((got = pread(fd, buffer, sizeof buffer, at)) > 0) {
            out.append(buffer, static_cast<size_t>(got));
            at += got;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    close(fd);
    return out;
}

bool OnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    std::string folder;
    // An unset PATH finds nothing, and empty entries are skipped: "/bin::/usr/bin" tries two
    // folders, not the current one.
    while (std::getline(folders, folder, ':'))
        if (!folder.empty() && access((folder + "/" + name).c_str(), X_OK) == 0) return true;
    return false;
}

int RunProgram(const std::vector<std::string>& args, const std::vector<std::string>* env,
               const char* folder) {
    std::vector<char*> argv, envp;
    // The vectors hold pointers into the caller's strings, which outlive the call because it waits
    // for the program. Both lists need the closing null.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (env) {
        for (const auto& e : *env) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The change of folder happens in the child, so the working directory of this process, shared
    // by its threads, stays as it is.
    if (folder) posix_spawn_file_actions_addchdir_np(&actions, folder);
    pid_t pid = 0;
    const int spawned =
        posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), env ? envp.data() : environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number instead of setting errno, so any value but 0 means
    // that there is no child to wait for.
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    // An exit with 3 returns 3; a death by signal 9 returns 128 + 9 = 137, the way a shell reports
    // it.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool IsQuietFor(int ms) {
    plat::Platform* platform = GetAppPlatform();
    if (!platform) return true;
    const int32_t now = Timer::TicksFromMilliseconds(platform->GetClock().Milliseconds());
    // The difference is taken in 64 bits so that two distant 32-bit ticks cannot overflow. A tick
    // already past gives a negative number and so counts as not quiet, as does one due exactly at
    // the end of ms.
    return int64_t{stepwake::GetDueTick()} - now > Timer::TicksFromMilliseconds(uint64_t(ms));
}

std::vector<std::string> XvfbChildEnvironment() {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        // A search from position 0 that answers 0 is a prefix test. DISPLAY is dropped because
        // xvfb-run sets the one of its own server, and LSAN_OPTIONS because a new value is added
        // below and two entries of one name would be ambiguous.
        if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("LSAN_OPTIONS=", 0) == 0) continue;
        // The child runs the one test it is given, whatever shard its parent ran.
        if (entry.rfind("GTEST_TOTAL_SHARDS=", 0) == 0 || entry.rfind("GTEST_SHARD_INDEX=", 0) == 0 ||
            entry.rfind("GTEST_SHARD_STATUS_FILE=", 0) == 0)
            continue;
        env.push_back(entry);
    }
    env.push_back("LSAN_OPTIONS=suppressions=" + std::string(DRAVO_SOURCE_DIR) +
                  "/tests/app_xvfb/lsan.supp:print_suppressions=0");
    env.push_back("SDL_AUDIODRIVER=dummy");
    return env;
}

namespace {

// A server killed before it could clean up leaves its lock file behind, and xvfb-run takes any
// lock file for a server in use: the band's own numbers whose server is gone are freed again.
void FreeStaleDisplays(int band) {
    for (int display = band; display < band + 10; ++display) {
        const std::string lock = "/tmp/.X" + std::to_string(display) + "-lock";
        std::ifstream in(lock);
        long pid = 0;
        // Signal 0 only asks whether the process exists. ESRCH alone means it is gone; EPERM means
        // it runs under another user, so its lock stays. A file without a positive number is left
        // alone too, since kill takes 0 and negative numbers for process groups.
        if (!(in >> pid) || pid <= 0 || kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        unlink(lock.c_str());
        unlink(("/tmp/.X11-unix/X" + std::to_string(display)).c_str());
    }
}

// A band of ten display numbers held by this process for its lifetime through a lock on a file
// of its own; a crashed process lets its band go with its lock.
int ReservedDisplayBand() {
    // The static makes the search run once, even with several threads calling, so later calls get
    // the same band.
    static const int band = [] {
        for (int k = 0; k < 400; ++k) {
            const std::string lock = "/tmp/dravo-xvfb-band-" + std::to_string(k) + ".lock";
            // The lock belongs to the open file, not to the process: a child that inherited the
            // descriptor would hold the band after this process had ended, hence O_CLOEXEC. A name
            // that cannot be opened, a symbolic link among them, moves the search to the next k.
            int fd = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
            if (fd < 0) continue;
            if (flock(fd, LOCK_EX | LOCK_NB) == 0) {  // fd stays open
                // Band 0 covers displays 200 to 209 and band 3 covers 230 to 239. Stale files are
                // removed only while the band's lock is held, so two test processes never tidy the
                // same numbers.
                FreeStaleDisplays(200 + 10 * k);
                return 200 + 10 * k;
            }
            close(fd);
        }
        return 99;  // xvfb-run's own start
    }();
    return band;
}

}  // namespace

// The server's options travel as one argument after -s: "1024x768" becomes "-screen 0 1024x768x24
// -noreset". Splitting them would make xvfb-run take the rest for its own.
std::vector<std::string> XvfbRunCommand(const std::string& screen) {
    // -n before -a: xvfb-run searches for a free number from the one given. -noreset: a server that
    // resets whenever its last client leaves (a polling xprop, say) can turn away a client that
    // connects during the reset.
    return {"xvfb-run", "-n", std::to_string(ReservedDisplayBand()),
            "-a",       "-s", "-screen 0 " + screen + "x24 -noreset"};
}

XvfbWhere RunCurrentTestBelowXvfb(const char* childMarker, const std::vector<std::string>& tools,
                                  const std::string& screen) {
    // This check has to come first: the child runs the same test body, and without it would start
    // another server and another child without end.
    if (std::getenv(childMarker)) return XvfbWhere::Child;
    if (!OnPath("xvfb-run")) return XvfbWhere::Skip;
    for (const auto& tool : tools)
        if (!OnPath(tool)) return XvfbWhere::Skip;
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    // The filter names the running test in full, as suite.test, so the child runs this one and not
    // the rest of the binary.
    std::string filter = std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
    std::vector<std::string> env = XvfbChildEnvironment();
    env.push_back(std::string(childMarker) + "=1");
    char self[4096] = {};
    // readlink writes no terminator; the zeroed buffer and the byte held back from it supply one.
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) return XvfbWhere::Skip;
    std::vector<std::string> command = XvfbRunCommand(screen);
    command.insert(command.end(), {self, filter});
    // The child works in a folder of its own: the profiles and saves it writes meet no other
    // test's, and go with it.
    TempDir work;
    // Blocks until the child's whole run is over. The child inherits the standard output, so its
    // own failure messages appear in the log before the one below.
    int status = RunProgram(command, &env, work.Path().c_str());
    EXPECT_EQ(status, 0) << "the test below xvfb-run failed (see its output above)";
    return XvfbWhere::Parent;
}

namespace {
uint32_t BigEndian32(const std::string& bytes, size_t at) {
    // Each byte goes through uint8_t because char may be signed: 0xFF would otherwise widen to
    // 0xFFFFFFFF and overwrite the higher bytes. The caller makes sure that at + 3 lies within the
    // data.
    return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
           uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3]));
}
}  // namespace

namespace {

// The XTest extension on a connection of this process to the X server: the pointer and key
// events xdotool would make, without starting a process for each. Null where the libraries,
// the server or the extension are missing.
class FakeInput {
public:
    static FakeInput* Get() {
        // The outcome of the first call is kept, a failure included, so DISPLAY must be set before
        // then. The object is never deleted and its connection lasts as long as the process.
        static FakeInput* input = [] {
            auto* made = new FakeInput;
            if (made->Open()) return made;
            delete made;
            return static_cast<FakeInput*>(nullptr);
        }();
        return input;
    }

    void Move(int x, int y) {
        m_move(m_display, -1, x, y, 0);
        // Button events carry no position, so the last one is remembered here for the double-click
        // check.
        m_nX = x, m_nY = y;
    }
    // Before a left press of its own: one near the last left press waits until the program's
    // double-click time (with a margin for its lag) has passed since that one, so that no
    // double click comes of two commands.
    void AwaitNoDoubleClick() {
        constexpr int kSlop = 5;
        constexpr auto kApart = std::chrono::milliseconds(500 + 150);
        // After a press at 100,100, one at 104,103 waits until 650 ms have passed since the first,
        // while one at 106,100 goes ahead at once. When the time is already over, sleep_until
        // returns immediately.
        if (std::abs(m_nX - m_nPressX) > kSlop || std::abs(m_nY - m_nPressY) > kSlop) return;
        std::this_thread::sleep_until(m_lastPress + kApart);
    }
    void NoteLeftPress() {
        m_nPressX = m_nX, m_nPressY = m_nY;
        m_lastPress = std::chrono::steady_clock::now();
    }
    void Button(int button, bool press) { m_button(m_display, static_cast<unsigned>(button), press, 0); }
    // A key's keycode, 0 where the server's map has none for the name.
    unsigned KeyCode(const std::string& name) {
        const unsigned long sym = m_stringToKeysym(name.c_str());
        return sym ? m_keysymToKeycode(m_display, sym) : 0;
    }
    void Key(unsigned code, bool press) { m_key(m_display, code, press, 0); }
    // Returns once the server has handled every event sent so far.
    void Sync() { m_sync(m_display, 0); }

private:
    using Display = void;
    template <class F>
    static bool Find(void* library, const char* name, F& fn) {
        // F comes from the pointer passed in, so each function's signature is written once, at its
        // declaration, and must match the library's.
        fn = reinterpret_cast<F>(dlsym(library, name));
        return fn != nullptr;
    }
    bool Open() {
        const char* where = std::getenv("DISPLAY");
        if (!where || !*where) return false;
        void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_GLOBAL);
        void* xtst = x11 ? dlopen("libXtst.so.6", RTLD_NOW | RTLD_GLOBAL) : nullptr;
        Display* (*open)(const char*) = nullptr;
        int (*query)(Display*, int*, int*, int*, int*) = nullptr;
        // Every function is looked up before the connection is opened, so an object that Get hands
        // out has no null function pointers.
        if (!xtst || !Find(x11, "XOpenDisplay", open) || !Find(x11, "XSync", m_sync) ||
            !Find(x11, "XStringToKeysym", m_stringToKeysym) ||
            !Find(x11, "XKeysymToKeycode", m_keysymToKeycode) || !Find(xtst, "XTestQueryExtension", query) ||
            !Find(xtst, "XTestFakeMotionEvent", m_move) || !Find(xtst, "XTestFakeButtonEvent", m_button) ||
            !Find(xtst, "XTestFakeKeyEvent", m_key))
            return false;
        m_display = open(where);
        int event = 0, error = 0, major = 0, minor = 0;
        return m_display && query(m_display, &event, &error, &major, &minor);
    }

    Display* m_display = nullptr;
    int m_nX = -1000, m_nY = -1000;
    int m_nPressX = -1000, m_nPressY = -1000;
    std::chrono::steady_clock::time_point m_lastPress;
    int (*m_sync)(Display*, int) = nullptr;
    unsigned long (*m_stringToKeysym)(const char*) = nullptr;
    unsigned char (*m_keysymToKeycode)(Display*, unsigned long) = nullptr;
    int (*m_move)(Display*, int, int, int, unsigned long) = nullptr;
    int (*m_button)(Display*, unsigned, int, unsigned long) = nullptr;
    int (*m_key)(Display*, unsigned, int, unsigned long) = nullptr;
};

// xdotool's pause between a press and its release, and between keys.
constexpr auto kInputDelay = std::chrono::milliseconds(12);

bool ParseNumber(const std::string& text, int& value) {
    char* end = nullptr;
    const long n = std::strtol(text.c_str(), &end, 10);
    // The whole text must be a number: "12" gives 12, while "12a" and an empty text are refused
    // and leave value as it was.
    if (text.empty() || *end != '\0') return false;
    value = static_cast<int>(n);
    return true;
}

// Sends the pointer and key commands of an xdotool command line (mousemove X Y, click with
// --repeat and --delay, mousedown, mouseup, key, sleep) through XTest; false, with nothing sent,
// for any other command or option.
bool SendFakeInput(const std::vector<std::string>& args) {
    FakeInput* input = FakeInput::Get();
    if (!input) return false;
    // A box watcher's thread and the test share the connection and the last press: one command
    // line at a time.
    static std::mutex s_turn;
    std::lock_guard<std::mutex> turn(s_turn);
    // The line is first parsed into steps and run only when all of it is understood. A refusal
    // halfway therefore has sent nothing, and Xdotool can pass the full line on without doing its
    // beginning twice.
    std::vector<std::function<void()>> steps;
    const auto pause = [](std::chrono::milliseconds ms) { return [ms] { std::this_thread::sleep_for(ms); }; };
    for (size_t i = 0; i < args.size();) {
        const std::string& command = args[i++];
        const auto number = [&](int& value) { return i < args.size() && ParseNumber(args[i++], value); };
        if (command == "mousemove") {
            int x = 0, y = 0;
            if (!number(x) || !number(y)) return false;
            steps.push_back([input, x, y] { input->Move(x, y); });
        } else if (command == "click") {
            int repeat = 1, delay = 100, button = 0;
            for (;;) {
                if (i < args.size() && args[i] == "--repeat") {
                    ++i;
                    if (!number(repeat)) return false;
                } else if (i < args.size() && args[i] == "--delay") {
                    ++i;
                    if (!number(delay)) return false;
                } else {
                    break;
                }
            }
            if (!number(button)) return false;
            // "click --repeat 2 1" becomes press, 12 ms, release, 100 ms, press, 12 ms, release.
            // The double-click wait stands before the first press alone, so a repeat asked for in
            // one command still arrives as a double click.
            for (int n = 0; n < repeat; ++n) {
                if (n > 0) steps.push_back(pause(std::chrono::milliseconds(delay)));
                if (button == 1 && n == 0) steps.push_back([input] { input->AwaitNoDoubleClick(); });
                steps.push_back([input, button] {
                    input->Button(button, true);
                    if (button == 1) input->NoteLeftPress();
                });
                // Xlib buffers requests. Without the round trip the press could leave together
                // with the release, and the pause between them would be lost.
                steps.push_back([input] { input->Sync(); });
                steps.push_back(pause(kInputDelay));
                steps.push_back([input, button] { input->Button(button, false); });
            }
        } else if (command == "mousedown" || command == "mouseup") {
            int button = 0;
            if (!number(button)) return false;
            const bool press = command == "mousedown";
            if (button == 1 && press) steps.push_back([input] { input->AwaitNoDoubleClick(); });
            steps.push_back([input, button, press] {
                input->Button(button, press);
                if (button == 1 && press) input->NoteLeftPress();
            });
        } else if (command == "key") {
            // Chords such as ctrl+z up to the next command.
            for (; i < args.size() && args[i] != "mousemove" && args[i] != "click" && args[i] != "sleep";
                 ++i) {
                // "ctrl+shift+z" becomes the codes of Control_L, Shift_L and z. They are looked up
                // while parsing, so an unknown name refuses the line before a key goes down.
                std::vector<unsigned> codes;
                std::stringstream chord(args[i]);
                std::string name;
                while (std::getline(chord, name, '+')) {
                    if (name == "ctrl")
                        name = "Control_L";
                    else if (name == "shift")
                        name = "Shift_L";
                    else if (name == "alt")
                        name = "Alt_L";
                    // A capital or a sign needs a shift that xdotool works out itself.
                    else if (name.size() == 1 && !std::islower(static_cast<unsigned char>(name[0])) &&
                             !std::isdigit(static_cast<unsigned char>(name[0])))
                        return false;
                    const unsigned code = input->KeyCode(name);
                    if (code == 0) return false;
                    codes.push_back(code);
                }
                if (codes.empty()) return false;
                // The codes are copied into the step, since the vector ends with this round of the
                // loop. Keys are released in reverse order, so the modifiers are still down when
                // the last key comes up.
                steps.push_back([input, codes] {
                    for (unsigned code : codes) input->Key(code, true);
                    input->Sync();
                    std::this_thread::sleep_for(kInputDelay);
                    for (auto code = codes.rbegin(); code != codes.rend(); ++code) input->Key(*code, false);
                });
            }
        } else if (command == "sleep") {
            char* end = nullptr;
            const double seconds = i < args.size() ? std::strtod(args[i++].c_str(), &end) : -1;
            // A missing number arrives as -1 and is refused; "0.5" pauses for 500 ms.
            if (seconds < 0 || !end || *end != '\0') return false;
            steps.push_back(pause(std::chrono::milliseconds(static_cast<int>(seconds * 1000))));
        } else {
            return false;
        }
    }
    for (const auto& step : steps) step();
    // Waits for the server to take the last events, so the caller can look at their effect next.
    input->Sync();
    return true;
}

}  // namespace

void Xdotool(const std::vector<std::string>& args) {
    // A line such as "key A" is refused above because of its capital and goes to the real program
    // instead.
    if (SendFakeInput(args)) return;
    std::vector<std::string> command = {"xdotool"};
    command.insert(command.end(), args.begin(), args.end());
    ASSERT_EQ(RunProgram(command), 0);
}

namespace {
bool ReadXwdFile(const std::string& file, XwdImage& image);
}

bool ReadWindow(const std::string& title, const std::string& file, XwdImage& image) {
    // A failed xwd ends here, so a file left by an earlier read is not taken for the window's
    // present content.
    if (RunProgram({"xwd", "-silent", "-name", title, "-out", file}) != 0) return false;
    return ReadXwdFile(file, image);
}

bool ReadWindowWithId(const std::string& id, const std::string& file, XwdImage& image) {
    if (RunProgram({"xwd", "-silent", "-id", id, "-out", file}) != 0) return false;
    return ReadXwdFile(file, image);
}

namespace {
bool ReadXwdFile(const std::string& file, XwdImage& image) {
    std::ifstream in(file, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The 25 header words of 4 bytes read next need these 100 bytes.
    if (data.size() < 100) return false;
    uint32_t field[25];
    for (int i = 0; i < 25; ++i) field[i] = BigEndian32(data, 4 * i);
    const uint32_t headerSize = field[0], width = field[4], height = field[5], byteOrder = field[7];
    const uint32_t bitsPerPixel = field[11], bytesPerLine = field[12], redMask = field[14],
                   ncolors = field[19];
    // The pixel loop relies on 4 bytes a pixel with red in bits 16 to 23, and the next check
    // divides by the line length.
    if (bitsPerPixel != 32 || redMask != 0xFF0000 || bytesPerLine == 0) return false;
    const size_t start = size_t(headerSize) + size_t(ncolors) * 12;
    // Pixels follow the header and 12 bytes for each colour entry: a header of 107 bytes and 256
    // colours put them at 107 + 3072 = 3179. Testing the size first keeps the subtraction from
    // wrapping, and dividing avoids a product with a height taken from the file.
    if (data.size() < start || (data.size() - start) / bytesPerLine < height) return false;
    image.width = int(width);
    image.height = int(height);
    image.rgb.resize(size_t(width) * height);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            // Lines are stepped by their stored length, which may include padding after the last
            // pixel.
            size_t at = start + size_t(y) * bytesPerLine + 4 * size_t(x);
            // With byte order 0 the bytes 33 22 11 00 give 0x112233; otherwise 00 11 22 33 give
            // the same. The mask below drops the unused top byte.
            uint32_t v = byteOrder == 0 ? uint32_t(uint8_t(data[at])) | uint32_t(uint8_t(data[at + 1])) << 8 |
                                              uint32_t(uint8_t(data[at + 2])) << 16
                                        : BigEndian32(data, at);
            image.rgb[size_t(y) * width + x] = v & 0xFFFFFF;
        }
    return true;
}
}  // namespace

void PresentFrame(VWindow& window) {
    window.FlushDirtyRects();
    if (plat::Platform* platform = GetAppPlatform()) platform->GetDisplay().Flip();
}

int CountPixelsUnlikeFrameBuffer(const std::string& title, const std::string& file, const FrameBuffer& fb,
                                 int width, int height, XwdImage& image) {
    // A window that was read but is too small also answers -1, yet its pixels stay in image;
    // ExpectWindowShowsFrameBuffer tells the two cases apart by that.
    if (!ReadWindow(title, file, image) || image.width < width || image.height < height ||
        fb.GetWidth() < width || fb.GetHeight() < height)
        return -1;
    int wrong = 0;
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = fb.GetPixelRow(y);
        // Rows are found by the image's own width, which may exceed the width compared.
        const uint32_t* shown = image.rgb.data() + size_t(y) * size_t(image.width);
        for (int x = 0; x < width; ++x) wrong += shown[x] != (row[x] & 0xFFFFFF);
    }
    return wrong;
}

int ReadWindowUntilItShows(const std::string& title, const std::string& file, const FrameBuffer& fb,
                           int width, int height, XwdImage& image, int ms) {
    int wrong = -1;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // The -1 it starts with forces a first read, and an unreadable window is tried again like a
    // differing one, so this also waits for a window that has yet to appear.
    for (int reads = 0; wrong != 0 && (reads < 3 || std::chrono::steady_clock::now() < end); ++reads)
        wrong = CountPixelsUnlikeFrameBuffer(title, file, fb, width, height, image);
    return wrong;
}

bool ExpectWindowShowsFrameBuffer(const std::string& title, const std::string& screenshot,
                                  const FrameBuffer& fb, int width, int height, XwdImage& image) {
    if (plat::Platform* platform = GetAppPlatform()) platform->GetDisplay().Flip();
    // Checked before reading, because a frame buffer that is too small would answer -1 each time
    // and use up the whole waiting time.
    if (fb.GetWidth() < width || fb.GetHeight() < height) {
        ADD_FAILURE() << "the frame buffer is smaller than " << width << "x" << height;
        return false;
    }
    TempDir folder;
    const int wrong = ReadWindowUntilItShows(title, folder.Str() + "/window.xwd", fb, width, height, image);
    // No pixels means that no read succeeded. This holds for an image that came in empty, as
    // failed reads leave old content in place.
    if (image.rgb.empty()) {
        ADD_FAILURE() << "cannot read the window " << title;
        return false;
    }
    // Written before the checks that follow, so a failing test still leaves its picture behind.
    WriteTga(screenshot, image.width, image.height, image.rgb);
    if (wrong < 0) {
        ADD_FAILURE() << "the window is " << image.width << "x" << image.height << ", smaller than " << width
                      << "x" << height;
        return false;
    }
    int named = 0;
    // The search ends at five named pixels or once all the wrong ones are named: with two
    // differences it stops after the row of the second.
    for (int y = 0; y < height && named < wrong && named < 5; ++y)
        for (int x = 0; x < width && named < 5; ++x) {
            const uint32_t expected = fb.GetPixelRow(y)[x] & 0xFFFFFF;
            const uint32_t shown = image.rgb[size_t(y) * size_t(image.width) + size_t(x)];
            if (shown == expected) continue;
            ++named;
            ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << shown << ", frame buffer "
                          << expected << std::dec;
        }
    EXPECT_EQ(wrong, 0) << "pixels of the window unlike the frame buffer";
    // Differing pixels have failed the test by now but still return true; false is kept for a
    // comparison that could not be made.
    return true;
}

void PumpFor(plat::Display& display, int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // The time is checked between rounds, so the last wait may run past the end.
    while (std::chrono::steady_clock::now() < end) {
        display.PumpEvents(nullptr);
        display.WaitForEvent(20);
    }
}

}  // namespace dravo_test
