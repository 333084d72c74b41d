#include "kivlib/platform/sdl/sdlplatform.h"

#include <SDL.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "kivlib/platform/audio.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/sdl/sdlaudio.h"
#include "kivlib/platform/sdl/sdldisplay.h"
#include "kivlib/platform/sdl/sdlservices.h"
#include "kivlib/platform/textcodec.h"
#include "kivlib/platform/textformat.h"

extern char** environ;

namespace plat {
namespace {

class SteadyClock : public Clock {
public:
    SteadyClock() : m_start(std::chrono::steady_clock::now()) {}
    uint64_t Milliseconds() override {
        auto elapsed = std::chrono::steady_clock::now() - m_start;
        return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
    }
    int64_t CalendarSeconds() override { return static_cast<int64_t>(std::time(nullptr)); }
    void Sleep(int ms) override {
        if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }

private:
    std::chrono::steady_clock::time_point m_start;
};

// About 500 pixels of the box's own font.
constexpr size_t kMessageBoxLineChars = 72;

class SdlMessageBoxes : public MessageBoxes {
public:
    // The box belongs to the display's window: it opens over it, not behind it.
    void SetDisplay(Display* display) { m_pDisplay = display; }

    int Show(const std::string& text, const std::string& caption, unsigned style) override {
        // The box does not break its lines itself: a long one would run off the screen.
        std::string utfText = Cp1252ToUtf8(WrapTextLines(text, kMessageBoxLineChars));
        std::string utfCaption = Cp1252ToUtf8(caption);
        SDL_MessageBoxButtonData buttons[3];
        int count = 0;
        auto add = [&](int id, const char* label, Uint32 flags) {
            buttons[count].flags = flags;
            buttons[count].buttonid = id;
            buttons[count].text = label;
            ++count;
        };
        switch (style & 0xF) {
            case MB_OKCANCEL:
                add(IDOK, "OK", SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT);
                add(IDCANCEL, "Cancel", SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT);
                break;
            case MB_YESNOCANCEL:
                add(IDYES, "Yes", SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT);
                add(IDNO, "No", 0);
                add(IDCANCEL, "Cancel", SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT);
                break;
            case MB_YESNO:
                add(IDYES, "Yes", SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT);
                add(IDNO, "No", SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT);
                break;
            default:
                add(IDOK, "OK",
                    SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT);
                break;
        }
        Uint32 kind = SDL_MESSAGEBOX_INFORMATION;
        if ((style & 0xF0) == MB_ICONERROR)
            kind = SDL_MESSAGEBOX_ERROR;
        else if ((style & 0xF0) == MB_ICONWARNING)
            kind = SDL_MESSAGEBOX_WARNING;
        SDL_MessageBoxData data{};
        data.flags = kind;
        data.window = m_pDisplay ? SdlWindowOf(*m_pDisplay) : nullptr;
        data.title = utfCaption.c_str();
        data.message = utfText.c_str();
        data.numbuttons = count;
        data.buttons = buttons;
        int pressed = -1;
        // The log is on disk while the box waits for the user, and the box's helper process
        // inherits nothing left to write.
        FlushDebugLog();
        // A termination signal ends a box that is up; after one, no box is shown.
        SetMessageBoxShowing(true);
        const bool shown = !TerminationRequested() && SDL_ShowMessageBox(&data, &pressed) == 0;
        SetMessageBoxShowing(false);
        if (!shown || pressed < 0) {
            // No display to show it on, or the program is ending: take the safe answer.
            unsigned b = style & 0xF;
            return (b == MB_YESNO) ? IDNO : (b == MB_OK ? IDOK : IDCANCEL);
        }
        return pressed;
    }

private:
    Display* m_pDisplay = nullptr;
};

class SdlFolders : public Folders {
public:
    std::string ProgramFolder() override {
        if (m_program.empty()) {
            char* base = SDL_GetBasePath();
            m_program = base ? base : "./";
            SDL_free(base);
            if (m_program.back() != '/') m_program += '/';
        }
        return m_program;
    }
    std::string AppDataFolder() override {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        std::string folder;
        if (xdg && xdg[0] == '/') {
            folder = xdg;
        } else {
            const char* home = std::getenv("HOME");
            folder = std::string(home && home[0] ? home : ".") + "/.local/share";
        }
        if (folder.back() != '/') folder += '/';
        return folder;
    }

private:
    std::string m_program;
};

bool SpawnVector(const std::string& program, const std::vector<std::string>& args,
                 const std::string& workingFolder) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 29))
    if (!workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
#endif
    pid_t pid = 0;
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc == 0) AddSpawnedChild(pid);
    return rc == 0;
}

class PosixProcess : public Process {
public:
    bool Spawn(const std::string& program, const std::vector<std::string>& args,
               const std::string& workingFolder) override {
        return SpawnVector(program, args, workingFolder);
    }
    bool OpenUrl(const std::string& url) override {
        // xdg-open is found on the PATH; the address is one argument, never a shell line.
        std::vector<char*> argv = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
        pid_t pid = 0;
        if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) return false;
        // Without a browser xdg-open ends at once with a failure; a browser it starts may keep
        // it running, and then the page is taken to be on its way.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBrowserAnswerMs);
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            const pid_t done = waitpid(pid, &status, WNOHANG);
            if (done == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (done < 0) return true;  // already reaped: nothing more to learn
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        AddSpawnedChild(pid);
        return true;
    }

private:
    static constexpr int kBrowserAnswerMs = 1500;
};

// Windows virtual-key codes to SDL scancodes for the keys the engine asks about.
SDL_Scancode ScancodeFor(int vk) {
    switch (vk) {
        case VK_BACK:
            return SDL_SCANCODE_BACKSPACE;
        case VK_TAB:
            return SDL_SCANCODE_TAB;
        case VK_RETURN:
            return SDL_SCANCODE_RETURN;
        case VK_ESCAPE:
            return SDL_SCANCODE_ESCAPE;
        case VK_SPACE:
            return SDL_SCANCODE_SPACE;
        case VK_PRIOR:
            return SDL_SCANCODE_PAGEUP;
        case VK_NEXT:
            return SDL_SCANCODE_PAGEDOWN;
        case VK_END:
            return SDL_SCANCODE_END;
        case VK_HOME:
            return SDL_SCANCODE_HOME;
        case VK_LEFT:
            return SDL_SCANCODE_LEFT;
        case VK_UP:
            return SDL_SCANCODE_UP;
        case VK_RIGHT:
            return SDL_SCANCODE_RIGHT;
        case VK_DOWN:
            return SDL_SCANCODE_DOWN;
        case VK_DELETE:
            return SDL_SCANCODE_DELETE;
        default:
            break;
    }
    if (vk >= 'A' && vk <= 'Z') return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (vk - 'A'));
    if (vk >= '1' && vk <= '9') return static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (vk - '1'));
    if (vk == '0') return SDL_SCANCODE_0;
    if (vk >= VK_F1 && vk < VK_F1 + 12) return static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + (vk - VK_F1));
    return SDL_SCANCODE_UNKNOWN;
}

class SdlKeyboard : public Keyboard {
public:
    bool IsKeyDown(int vk) override {
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
        SDL_Keymod mods = SDL_GetModState();
        if (vk == VK_SHIFT) return (mods & KMOD_SHIFT) != 0;
        if (vk == VK_CONTROL) return (mods & KMOD_CTRL) != 0;
        if (vk == VK_MENU) return (mods & KMOD_ALT) != 0;
        SDL_Scancode sc = ScancodeFor(vk);
        if (sc == SDL_SCANCODE_UNKNOWN) return false;
        const Uint8* state = SDL_GetKeyboardState(nullptr);
        return state && state[sc];
    }
};

class SdlPlatform : public Platform {
public:
    SdlPlatform()
        : m_lock(CreateFlockInstanceLock()),
          m_system(CreateSdlSystemInfo()),
          m_display(CreateSdlWindowDisplay()),
          m_audio(CreateSdlAudio()) {
        // Our handlers, not SDL's: a termination signal must not become a window close.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        m_boxes.SetDisplay(m_display.get());
        InstallTerminationHandlers();
        WatchChildExits();
    }
    ~SdlPlatform() override {
        m_audio.reset();
        m_display.reset();
        SDL_Quit();
        StopWatchingChildExits();
        RemoveTerminationHandlers();
    }
    bool IsHeadless() const override { return false; }
    Clock& GetClock() override { return m_clock; }
    MessageBoxes& GetMessageBoxes() override { return m_boxes; }
    Folders& GetFolders() override { return m_folders; }
    Process& GetProcess() override { return m_process; }
    Keyboard& GetKeyboard() override { return m_keyboard; }
    InstanceLock& GetInstanceLock() override { return *m_lock; }
    SystemInfo& GetSystemInfo() override { return *m_system; }
    Display& GetDisplay() override { return *m_display; }
    Audio& GetAudio() override { return *m_audio; }

private:
    SteadyClock m_clock;
    SdlMessageBoxes m_boxes;
    SdlFolders m_folders;
    PosixProcess m_process;
    SdlKeyboard m_keyboard;
    std::unique_ptr<InstanceLock> m_lock;
    std::unique_ptr<SystemInfo> m_system;
    std::unique_ptr<Display> m_display;
    std::unique_ptr<Audio> m_audio;
};

}  // namespace

std::unique_ptr<Platform> CreateSdlPlatform() {
    // Blocks of a megabyte or more (the Bridge players' trial caches, a large picture) get pages
    // of their own, so that freeing one gives the memory back. By default the C library raises
    // this threshold after the first such block is freed and keeps later ones in its heap.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    return std::make_unique<SdlPlatform>();
}

}  // namespace plat
