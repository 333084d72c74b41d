#include "kivlib/platform/sdl/sdldisplay.h"

#include <SDL.h>

#include <time.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kivlib/platform/programicon.h"
#include "kivlib/platform/sdl/sdlservices.h"
#include "kivlib/platform/sdl/sdlx11.h"
#include "kivlib/platform/textcodec.h"

namespace plat {

int VirtualKeyFromSdl(const SDL_Keysym& key) {
    // Letters and digits follow the keyboard layout, as Windows' codes do.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return 'A' + (key.sym - SDLK_a);
    if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return '0' + (key.sym - SDLK_0);
    const SDL_Scancode sc = key.scancode;
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return VK_F1 + (sc - SDL_SCANCODE_F1);
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return 0x61 + (sc - SDL_SCANCODE_KP_1);
    switch (sc) {
        case SDL_SCANCODE_BACKSPACE:
            return VK_BACK;
        case SDL_SCANCODE_TAB:
            return VK_TAB;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return VK_RETURN;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT:
            return VK_SHIFT;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL:
            return VK_CONTROL;
        case SDL_SCANCODE_LALT:
        case SDL_SCANCODE_RALT:
            return VK_MENU;
        case SDL_SCANCODE_PAUSE:
            return 0x13;
        case SDL_SCANCODE_CAPSLOCK:
            return 0x14;
        case SDL_SCANCODE_ESCAPE:
            return VK_ESCAPE;
        case SDL_SCANCODE_SPACE:
            return VK_SPACE;
        case SDL_SCANCODE_PAGEUP:
            return VK_PRIOR;
        case SDL_SCANCODE_PAGEDOWN:
            return VK_NEXT;
        case SDL_SCANCODE_END:
            return VK_END;
        case SDL_SCANCODE_HOME:
            return VK_HOME;
        case SDL_SCANCODE_LEFT:
            return VK_LEFT;
        case SDL_SCANCODE_UP:
            return VK_UP;
        case SDL_SCANCODE_RIGHT:
            return VK_RIGHT;
        case SDL_SCANCODE_DOWN:
            return VK_DOWN;
        case SDL_SCANCODE_PRINTSCREEN:
            return 0x2C;
        case SDL_SCANCODE_INSERT:
            return 0x2D;
        case SDL_SCANCODE_DELETE:
            return VK_DELETE;
        case SDL_SCANCODE_LGUI:
            return 0x5B;
        case SDL_SCANCODE_RGUI:
            return 0x5C;
        case SDL_SCANCODE_APPLICATION:
            return 0x5D;
        case SDL_SCANCODE_KP_0:
            return 0x60;
        case SDL_SCANCODE_KP_MULTIPLY:
            return 0x6A;
        case SDL_SCANCODE_KP_PLUS:
            return 0x6B;
        case SDL_SCANCODE_KP_MINUS:
            return 0x6D;
        case SDL_SCANCODE_KP_PERIOD:
            return 0x6E;
        case SDL_SCANCODE_KP_DIVIDE:
            return 0x6F;
        case SDL_SCANCODE_NUMLOCKCLEAR:
            return 0x90;
        case SDL_SCANCODE_SCROLLLOCK:
            return 0x91;
        case SDL_SCANCODE_SEMICOLON:
            return 0xBA;
        case SDL_SCANCODE_EQUALS:
            return 0xBB;
        case SDL_SCANCODE_COMMA:
            return 0xBC;
        case SDL_SCANCODE_MINUS:
            return 0xBD;
        case SDL_SCANCODE_PERIOD:
            return 0xBE;
        case SDL_SCANCODE_SLASH:
            return 0xBF;
        case SDL_SCANCODE_GRAVE:
            return 0xC0;
        case SDL_SCANCODE_LEFTBRACKET:
            return 0xDB;
        case SDL_SCANCODE_BACKSLASH:
            return 0xDC;
        case SDL_SCANCODE_RIGHTBRACKET:
            return 0xDD;
        case SDL_SCANCODE_APOSTROPHE:
            return 0xDE;
        case SDL_SCANCODE_NONUSBACKSLASH:
            return 0xE2;
        default:
            return 0;
    }
}

namespace {

bool StartVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return true;
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// Left Alt makes a key a system key; right Alt is AltGr on many layouts and types characters.
bool IsSystemKey(Uint16 mods) {
    return (mods & KMOD_LALT) != 0 && (mods & KMOD_CTRL) == 0;
}

// The character Windows would send for a key SDL gives no text for; 0 when none.
int ControlCharacterFor(const SDL_Keysym& key) {
    switch (key.scancode) {
        case SDL_SCANCODE_BACKSPACE:
            return 8;
        case SDL_SCANCODE_TAB:
            return 9;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return 13;
        case SDL_SCANCODE_ESCAPE:
            return 27;
        default:
            break;
    }
    // Ctrl+letter types the control characters 1 to 26.
    if ((key.mod & KMOD_CTRL) != 0 && (key.mod & KMOD_ALT) == 0 && key.sym >= SDLK_a && key.sym <= SDLK_z)
        return 1 + (key.sym - SDLK_a);
    return 0;
}

namespace sdldisplay {

// A row copied with stores that pass the cache by: the program reads neither copy of a presented
// rectangle again soon, so the lines are written without first being fetched.
void StreamRow(uint8_t* to, const uint8_t* from, size_t bytes) {
#if defined(__SSE2__)
    // Pixels one by one up to a 16-byte boundary of the target, then 16 bytes a store.
    const uint8_t* end = from + bytes;
    for (; from + 4 <= end && reinterpret_cast<uintptr_t>(to) % 16 != 0; from += 4, to += 4) {
        int word;
        std::memcpy(&word, from, 4);
        _mm_stream_si32(reinterpret_cast<int*>(to), word);
    }
    for (; from + 16 <= end; from += 16, to += 16)
        _mm_stream_si128(reinterpret_cast<__m128i*>(to),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
    for (; from + 4 <= end; from += 4, to += 4) {
        int word;
        std::memcpy(&word, from, 4);
        _mm_stream_si32(reinterpret_cast<int*>(to), word);
    }
    if (from < end) std::memcpy(to, from, static_cast<size_t>(end - from));
#else
    std::memcpy(to, from, bytes);
#endif
}

// The streamed rows are in memory before the server is told of them.
void EndStreaming() {
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

}  // namespace sdldisplay

// The frame buffer goes to the window's own surface, the cheapest way SDL offers to show a
// picture drawn in software: no renderer and no graphics driver. A copy of the picture is
// kept, so a window surface made again after a resize or full-screen switch can be filled at
// once. When the window has the picture's size, the dirty rectangles are copied and sent as
// they are; any other size (full screen, a maximised window) shows the picture scaled to fit,
// centred on black. The size used is the one the window really has, read back after every
// change: SDL reports the size it asked for, which the screen need not have granted.
class SdlWindowDisplay : public Display {
public:
    ~SdlWindowDisplay() override { Close(); }

    bool Open(int width, int height, const std::string& title) override {
        if (m_window) return true;
        if (!StartVideo()) return false;
        // Without this SDL may back the window surface with a renderer, which on a machine
        // without a graphics card means a software OpenGL driver. The environment still decides.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // Made hidden and shown below: SDL's own showing waits on X for as long as it takes.
        m_window = SDL_CreateWindow(Cp1252ToUtf8(title).c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_HIDDEN);
        if (!m_window) return false;
        SetIcon();
        Show();
        SDL_Surface* surface = SDL_GetWindowSurface(m_window);
        // The picture takes the window's pixel format when that is the frame buffer's layout,
        // so both copying and scaling are straight.
        Uint32 format = SDL_PIXELFORMAT_ARGB8888;
        if (surface && surface->format->format == SDL_PIXELFORMAT_RGB888) format = SDL_PIXELFORMAT_RGB888;
        m_picture = surface ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format) : nullptr;
        if (!m_picture) {
            Close();
            return false;
        }
        SDL_SetSurfaceBlendMode(m_picture, SDL_BLENDMODE_NONE);
        SDL_FillRect(m_picture, nullptr, SDL_MapRGB(m_picture->format, 0, 0, 0));
        SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
        SDL_StartTextInput();
        ReadRealPlace();
        m_bRepaint = true;
        Flip();
        return true;
    }

    void Close() override {
        if (m_picture) SDL_FreeSurface(m_picture);
        if (m_window) SDL_DestroyWindow(m_window);
        m_picture = nullptr;
        m_bPictureIsSource = false;
        m_window = nullptr;
        m_surface = nullptr;
        m_dirty.clear();
        m_sent.clear();
        m_bFullScreen = false;
    }

    bool IsOpen() const override { return m_window != nullptr; }
    SDL_Window* GetWindow() const { return m_window; }

    void SetTitle(const std::string& title) override {
        if (m_window) SDL_SetWindowTitle(m_window, Cp1252ToUtf8(title).c_str());
    }

    // The picture becomes the source's pixels themselves, so that a presented rectangle is
    // copied only to the window's surface; before the source goes, the picture takes a copy of
    // it again.
    void SetPictureSource(const uint8_t* pixels, int pitch, int width, int height) override {
        if (!m_picture) return;
        if (!pixels) {
            if (!m_bPictureIsSource) return;
            SDL_Surface* copy = SDL_ConvertSurface(m_picture, m_picture->format, 0);
            if (!copy) return;  // kept as it is: the source stays the picture
            SDL_FreeSurface(m_picture);
            m_picture = copy;
            m_bPictureIsSource = false;
            SDL_SetSurfaceBlendMode(m_picture, SDL_BLENDMODE_NONE);
            return;
        }
        if (width != m_picture->w || height != m_picture->h || pitch <= 0) return;
        if (m_bPictureIsSource && m_picture->pixels == pixels && m_picture->pitch == pitch) return;
        SDL_Surface* shown = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels), width, height,
                                                                32, pitch, m_picture->format->format);
        if (!shown) return;
        SDL_SetSurfaceBlendMode(shown, SDL_BLENDMODE_NONE);
        // What the old picture shows reaches the screen again from the source's pixels.
        SDL_FreeSurface(m_picture);
        m_picture = shown;
        m_bPictureIsSource = true;
        m_bRepaint = true;
    }

    void Present(const uint8_t* pixels, int pitch, int x, int y, int width, int height) override {
        if (!m_picture || !pixels) return;
        // Clip to the picture, moving the source with the destination.
        if (x < 0) {
            pixels += 4 * -x;
            width += x;
            x = 0;
        }
        if (y < 0) {
            pixels += static_cast<intptr_t>(-y) * pitch;
            height += y;
            y = 0;
        }
        width = std::min(width, m_picture->w - x);
        height = std::min(height, m_picture->h - y);
        if (width <= 0 || height <= 0) return;
        // B,G,R,A in memory is ARGB8888 (and RGB888, which ignores the top byte) on a
        // little-endian machine. The rows go to the picture's copy and, when the window's surface
        // shows the picture as it is, straight to the surface too: the flip then only sends them.
        SDL_Surface* direct = DirectSurface();
        auto* target =
            static_cast<uint8_t*>(m_picture->pixels) + static_cast<intptr_t>(y) * m_picture->pitch + 4 * x;
        uint8_t* shown =
            direct ? static_cast<uint8_t*>(direct->pixels) + static_cast<intptr_t>(y) * direct->pitch + 4 * x
                   : nullptr;
        // Rows that are the picture's own need no copy there.
        if (m_bPictureIsSource && (target != pixels || pitch != m_picture->pitch))
            SetPictureSource(nullptr, 0, 0, 0);
        const bool toPicture = !m_bPictureIsSource;
        target =
            static_cast<uint8_t*>(m_picture->pixels) + static_cast<intptr_t>(y) * m_picture->pitch + 4 * x;
        const size_t bytes = static_cast<size_t>(width) * 4;
        if (toPicture || shown) {
            for (int row = 0; row < height; ++row) {
                const uint8_t* from = pixels + static_cast<intptr_t>(row) * pitch;
                if (toPicture)
                    sdldisplay::StreamRow(target + static_cast<intptr_t>(row) * m_picture->pitch, from,
                                          bytes);
                if (shown)
                    sdldisplay::StreamRow(shown + static_cast<intptr_t>(row) * direct->pitch, from, bytes);
            }
            sdldisplay::EndStreaming();
        }
        m_bPresented = true;
        if (m_dirty.size() + m_sent.size() >= kMaxDirtyRects)
            m_bRepaint = true;
        else
            (direct ? m_sent : m_dirty).push_back(SDL_Rect{x, y, width, height});
    }

    void Flip() override {
        if (!m_window || (!m_bRepaint && m_dirty.empty() && m_sent.empty())) return;
        SDL_Surface* surface = SDL_GetWindowSurface(m_window);
        if (!surface) return;  // tried again at the next flip
        if (surface != m_surface || surface->w != m_surfaceWidth || surface->h != m_surfaceHeight) {
            // A new surface holds nothing yet.
            m_surface = surface;
            m_surfaceWidth = surface->w;
            m_surfaceHeight = surface->h;
            m_bRepaint = true;
        }
        if (m_bRepaint) ReadRealPlace();
        const PictureRect place = Place();
        if (place.width == m_picture->w && place.height == m_picture->h) {
            if (m_bRepaint) {
                m_dirty.assign(1, SDL_Rect{0, 0, m_picture->w, m_picture->h});
                m_sent.clear();
                if (place.x != 0 || place.y != 0) ClearSurface(surface);
            }
            for (SDL_Rect& rect : m_dirty) {
                SDL_Rect to{rect.x + place.x, rect.y + place.y, rect.w, rect.h};
                SDL_BlitSurface(m_picture, &rect, surface, &to);
                rect = to;
            }
            // Copied into this surface, at the corner, as they were presented.
            m_dirty.insert(m_dirty.end(), m_sent.begin(), m_sent.end());
            if (m_bRepaint && (place.x != 0 || place.y != 0))
                SDL_UpdateWindowSurface(m_window);
            else
                SDL_UpdateWindowSurfaceRects(m_window, m_dirty.data(), static_cast<int>(m_dirty.size()));
        } else {
            // Scaled: the whole picture each time, which happens only in full screen or a
            // maximised window.
            if (m_bRepaint) ClearSurface(surface);
            SDL_Rect to{place.x, place.y, place.width, place.height};
            if (surface->format->format != m_picture->format->format ||
                SDL_SoftStretchLinear(m_picture, nullptr, surface, &to) != 0)
                SDL_BlitScaled(m_picture, nullptr, surface, &to);
            SDL_UpdateWindowSurface(m_window);
        }
        m_dirty.clear();
        m_sent.clear();
        m_bRepaint = false;
        // The black fill shown as the window opens is not a frame of the program's.
        if (!m_bFirstFrameShown && m_bPresented) {
            m_bFirstFrameShown = true;
            ReportFirstFrame();
        }
    }

    // The desktop keeps its mode; the picture is scaled to the size the window gets, centred
    // on black. Full screen counts only once the window covers its screen: without a window
    // manager the request changes nothing but SDL's idea of the size, so it is taken back, and
    // it is not made at all where the window does not cover the screen already: SDL waits a
    // tenth of a second for each change nobody is going to make.
    bool SetFullScreen(bool fullScreen) override {
        if (!m_window) return false;
        if (fullScreen && !m_bFullScreen && !FullScreenCanBeGranted()) return false;
        if (SDL_SetWindowFullscreen(m_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            MatchSdlToRealSize();
            return false;
        }
        bool granted = true;
        if (fullScreen) {
            granted = WaitForRealPlace([this] { return CoversScreen(); });
            if (!granted) SDL_SetWindowFullscreen(m_window, 0);
        } else {
            WaitForRealPlace([this] { return !CoversScreen() || ScreenIsPictureSized(); });
        }
        MatchSdlToRealSize();
        m_bFullScreen = fullScreen && granted;
        m_bRepaint = true;
        Flip();
        return granted;
    }

    bool IsFullScreen() const override { return m_bFullScreen; }

    void Minimize() override {
        if (m_window) SDL_MinimizeWindow(m_window);
    }

    bool HasFocus() const override {
        return m_window && (SDL_GetWindowFlags(m_window) & SDL_WINDOW_INPUT_FOCUS) != 0;
    }

    // Flip scales the picture to fit a maximised window.
    void Maximize() override {
        if (!m_window || m_bFullScreen) return;
        SDL_SetWindowResizable(m_window, SDL_TRUE);
        SDL_MaximizeWindow(m_window);
        ReadRealPlace();
        m_bRepaint = true;
    }

    void Restore() override {
        if (!m_window) return;
        SDL_RestoreWindow(m_window);
        SDL_SetWindowResizable(m_window, SDL_FALSE);
        if (m_picture) SDL_SetWindowSize(m_window, m_picture->w, m_picture->h);
        ReadRealPlace();
        m_bRepaint = true;
    }

    bool IsMaximized() const override {
        return m_window && (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MAXIMIZED) != 0;
    }

    bool GetClientAreaSize(int& width, int& height) override {
        if (!m_picture) return false;
        width = m_picture->w;
        height = m_picture->h;
        return true;
    }

    bool GetFrameSize(int& left, int& top, int& right, int& bottom) override {
        return m_window && SDL_GetWindowBordersSize(m_window, &top, &left, &bottom, &right) == 0;
    }

    void SetMouseCapture(bool capture) override {
        if (m_window) SDL_CaptureMouse(capture ? SDL_TRUE : SDL_FALSE);
    }

    bool GetCursorScreenPos(int& x, int& y) override {
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
        SDL_GetGlobalMouseState(&x, &y);
        return true;
    }

    void SetCursorScreenPos(int x, int y) override {
        if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_WarpMouseGlobal(x, y);
    }

    // Through the window's place on the desktop and the picture's place in the window, the
    // same mapping the mouse events get.
    bool ScreenToClient(int& x, int& y) override {
        if (!m_window || !m_picture) return false;
        ReadRealPlace();
        x -= m_realX;
        y -= m_realY;
        WindowToPicture(x, y);
        return true;
    }

    bool ClientToScreen(int& x, int& y) override {
        if (!m_window || !m_picture) return false;
        ReadRealPlace();
        const PictureRect place = Place();
        const int wx = m_realX, wy = m_realY;
        // The middle of the picture's pixel, so that the way back lands on it.
        x = wx + place.x +
            static_cast<int>((2 * static_cast<int64_t>(x) + 1) * place.width / (2 * m_picture->w));
        y = wy + place.y +
            static_cast<int>((2 * static_cast<int64_t>(y) + 1) * place.height / (2 * m_picture->h));
        return true;
    }

    void ShowCursor(bool show) override {
        if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
    }

    void PumpEvents(DisplayListener* listener) override {
        if (TerminationRequested() && listener) listener->OnTerminateRequested();
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
        Flip();
        SDL_Event event;
        while (SDL_PollEvent(&event)) Translate(event, listener);
    }

    void WaitForEvent(int ms) override {
        if (ms <= 0 || TerminationRequested()) return;
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
            SDL_Delay(static_cast<Uint32>(ms));
            return;
        }
        Flip();
        // The pump before the wait took every event; SDL's own wait would pump twice more before
        // it sleeps. On X the connection is watched alone.
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || x11::WaitForInput(m_window, ms)) return;
        SDL_WaitEventTimeout(nullptr, ms);
    }

private:
    // The start-up benchmark sets DRAVO_FIRST_FRAME_REPORT to the nanosecond (calendar clock) it
    // started the program at: the first frame shown is reported on the error stream and the
    // program told to end, as by a termination signal; with DRAVO_FIRST_FRAME_HOLD set it first
    // stops on that frame, so that the frame can be photographed.
    static void ReportFirstFrame() {
        const char* started = std::getenv("DRAVO_FIRST_FRAME_REPORT");
        if (!started || !*started) return;
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        const long long nanoseconds = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
        std::fprintf(stderr, "first frame after %.1f ms\n", (nanoseconds - std::atoll(started)) / 1e6);
        std::fflush(stderr);
        // Held, the program stops itself on that frame until it is continued.
        const char* hold = std::getenv("DRAVO_FIRST_FRAME_HOLD");
        if (hold && *hold) std::raise(SIGSTOP);
        std::raise(SIGTERM);
    }

    // The window's surface when a presented rectangle may go straight into it: the one the last
    // flip drew into, showing the picture unscaled at its corner in the picture's format, with
    // no repaint waiting. Null otherwise: the flip copies from the picture.
    SDL_Surface* DirectSurface() {
        if (m_bRepaint || !m_surface) return nullptr;
        SDL_Surface* surface = SDL_GetWindowSurface(m_window);
        if (surface != m_surface || surface->w != m_surfaceWidth || surface->h != m_surfaceHeight ||
            SDL_MUSTLOCK(surface) || surface->format->format != m_picture->format->format)
            return nullptr;
        const PictureRect place = Place();
        if (place.x != 0 || place.y != 0 || place.width != m_picture->w || place.height != m_picture->h)
            return nullptr;
        return surface;
    }

    bool m_bFirstFrameShown = false;
    bool m_bPresented = false;
    // Beyond this many rectangles in one frame the whole picture goes.
    static constexpr size_t kMaxDirtyRects = 64;
    // How long the window may take to show before the program carries on without it.
    static constexpr int kShowWaitMs = 3000;
    static constexpr Uint32 kWindowManagerWaitMs = 1000;
    static constexpr int kIconSize = 64;

    // On X the window is mapped here, with a bounded wait: a window manager that is starting can
    // miss the request, and SDL would wait for the window forever. Not shown in time, it carries
    // on; SDL takes the window as shown when the server says it is.
    void Show() {
        if (!x11::IsOnX(m_window)) {
            SDL_ShowWindow(m_window);
            return;
        }
        if (x11::MapWindow(m_window, kShowWaitMs)) SDL_ShowWindow(m_window);
    }

    // The program's icon, for the window's frame and the task list.
    void SetIcon() {
        std::vector<uint32_t> pixels = DrawProgramIcon(kIconSize);
        SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kIconSize, kIconSize, 32,
                                                               kIconSize * 4, SDL_PIXELFORMAT_ARGB8888);
        if (!icon) return;
        SDL_SetWindowIcon(m_window, icon);
        SDL_FreeSurface(icon);
    }

    PictureRect Place() const { return FitPicture(m_realWidth, m_realHeight, m_picture->w, m_picture->h); }

    // The window's place and size as the screen holds them.
    void ReadRealPlace() {
        if (!m_window) return;
        if (x11::GetWindowGeometry(m_window, m_realX, m_realY, m_realWidth, m_realHeight)) return;
        SDL_GetWindowPosition(m_window, &m_realX, &m_realY);
        SDL_GetWindowSize(m_window, &m_realWidth, &m_realHeight);
    }

    bool ScreenBounds(SDL_Rect& bounds) const {
        const int index = SDL_GetWindowDisplayIndex(m_window);
        return index >= 0 && SDL_GetDisplayBounds(index, &bounds) == 0;
    }

    bool CoversScreen() const {
        SDL_Rect bounds;
        if (!ScreenBounds(bounds)) return false;
        return m_realX <= bounds.x && m_realY <= bounds.y && m_realX + m_realWidth >= bounds.x + bounds.w &&
               m_realY + m_realHeight >= bounds.y + bounds.h;
    }

    // Only a window manager makes a window cover the screen; without one it must do so already.
    bool FullScreenCanBeGranted() {
        if (!x11::IsOnX(m_window) || x11::HasWindowManager(m_window)) return true;
        ReadRealPlace();
        return CoversScreen();
    }

    bool ScreenIsPictureSized() const {
        SDL_Rect bounds;
        return ScreenBounds(bounds) && bounds.w <= m_picture->w && bounds.h <= m_picture->h;
    }

    // Reads the window back until the condition holds; a window manager may take a moment
    // after SDL's own wait, and without one nothing is going to change.
    template <class Condition>
    bool WaitForRealPlace(Condition done) {
        ReadRealPlace();
        if (done()) return true;
        if (!x11::IsOnX(m_window) || !x11::HasWindowManager(m_window)) return false;
        const Uint32 start = SDL_GetTicks();
        while (SDL_GetTicks() - start < kWindowManagerWaitMs) {
            SDL_PumpEvents();
            SDL_Delay(10);
            ReadRealPlace();
            if (done()) return true;
        }
        return false;
    }

    // SDL's window surface takes SDL's size; it must be the window's.
    void MatchSdlToRealSize() {
        ReadRealPlace();
        int width = 0, height = 0;
        SDL_GetWindowSize(m_window, &width, &height);
        if ((width != m_realWidth || height != m_realHeight) && m_realWidth > 0 && m_realHeight > 0 &&
            (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) == 0)
            SDL_SetWindowSize(m_window, m_realWidth, m_realHeight);
    }

    // A window point into the picture's pixels (outside the picture it runs past its edges).
    void WindowToPicture(int& x, int& y) const {
        const PictureRect place = Place();
        if (place.width <= 0 || place.height <= 0) return;
        x = FloorDiv(static_cast<int64_t>(x - place.x) * m_picture->w, place.width);
        y = FloorDiv(static_cast<int64_t>(y - place.y) * m_picture->h, place.height);
    }

    static int FloorDiv(int64_t value, int64_t divisor) {
        int64_t q = value / divisor;
        if ((value % divisor != 0) && ((value < 0) != (divisor < 0))) --q;
        return static_cast<int>(q);
    }

    static void ClearSurface(SDL_Surface* surface) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    }

    void Send(const WindowMessage& message, DisplayListener* listener) { Deliver(message, listener); }

    void Translate(const SDL_Event& event, DisplayListener* listener) {
        WindowMessage m;
        switch (event.type) {
            case SDL_QUIT:
                m.kind = WindowMessage::Close;
                Send(m, listener);
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        m.kind = WindowMessage::Activate;
                        // The button is still down when a click brought the window forward.
                        m.clickActivation = (SDL_GetGlobalMouseState(nullptr, nullptr) &
                                             (SDL_BUTTON_LMASK | SDL_BUTTON_RMASK)) != 0;
                        Send(m, listener);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        m.kind = WindowMessage::Deactivate;
                        Send(m, listener);
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        m_bRepaint = true;
                        Flip();
                        break;
                    case SDL_WINDOWEVENT_MOVED:
                        ReadRealPlace();
                        m.kind = WindowMessage::Move;
                        Send(m, listener);
                        break;
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_RESTORED:
                        m.kind = WindowMessage::Size;
                        m.sizeKind =
                            event.window.event == SDL_WINDOWEVENT_MAXIMIZED   ? WindowMessage::Maximized
                            : event.window.event == SDL_WINDOWEVENT_MINIMIZED ? WindowMessage::Minimized
                                                                              : WindowMessage::Restored;
                        Send(m, listener);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEMOTION:
                m_mouseX = event.motion.x;
                m_mouseY = event.motion.y;
                WindowToPicture(m_mouseX, m_mouseY);
                m.kind = WindowMessage::MouseMove;
                m.x = m_mouseX;
                m.y = m_mouseY;
                Send(m, listener);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) break;
                m_mouseX = event.button.x;
                m_mouseY = event.button.y;
                WindowToPicture(m_mouseX, m_mouseY);
                m.kind =
                    event.type == SDL_MOUSEBUTTONDOWN ? WindowMessage::MouseDown : WindowMessage::MouseUp;
                m.x = m_mouseX;
                m.y = m_mouseY;
                m.right = event.button.button == SDL_BUTTON_RIGHT;
                Send(m, listener);
                break;
            case SDL_MOUSEWHEEL: {
                int notches = event.wheel.y;
                if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
                if (notches == 0) break;
                m.kind = WindowMessage::MouseWheel;
                // Wheel events carry no position in the picture's pixels; the last one seen stands in.
                m.x = m_mouseX;
                m.y = m_mouseY;
                m.wheel = notches * 120;
                Send(m, listener);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                int vk = VirtualKeyFromSdl(event.key.keysym);
                const bool down = event.type == SDL_KEYDOWN;
                const bool sys = IsSystemKey(event.key.keysym.mod) || vk == VK_MENU;
                if (vk != 0) {
                    m.kind = down ? (sys ? WindowMessage::SysKeyDown : WindowMessage::KeyDown)
                                  : (sys ? WindowMessage::SysKeyUp : WindowMessage::KeyUp);
                    m.key = vk;
                    Send(m, listener);
                }
                int ch = down && !sys ? ControlCharacterFor(event.key.keysym) : 0;
                if (ch != 0) {
                    WindowMessage c;
                    c.kind = WindowMessage::Char;
                    c.key = ch;
                    c.extended = event.key.keysym.scancode == SDL_SCANCODE_KP_ENTER;
                    Send(c, listener);
                }
                break;
            }
            case SDL_TEXTINPUT: {
                if (IsSystemKey(static_cast<Uint16>(SDL_GetModState()))) break;
                std::string text = Utf8ToCp1252(event.text.text);
                for (unsigned char ch : text) {
                    WindowMessage c;
                    c.kind = WindowMessage::Char;
                    c.key = ch;
                    Send(c, listener);
                }
                break;
            }
            case SDL_DISPLAYEVENT: {
                SDL_DisplayMode mode;
                if (SDL_GetDesktopDisplayMode(static_cast<int>(event.display.display), &mode) != 0) break;
                m.kind = WindowMessage::DisplayChange;
                m.bitsPerPixel = static_cast<int>(SDL_BITSPERPIXEL(mode.format));
                Send(m, listener);
                break;
            }
            case SDL_DROPFILE:
                if (event.drop.file) {
                    m.kind = WindowMessage::DropFile;
                    m.path = Utf8ToCp1252(event.drop.file);
                    SDL_free(event.drop.file);
                    Send(m, listener);
                }
                break;
            default:
                break;
        }
    }

    SDL_Window* m_window = nullptr;
    SDL_Surface* m_picture = nullptr;  // the frame buffer's copy, or its pixels themselves
    bool m_bPictureIsSource = false;   // the picture is the frame buffer's pixels
    SDL_Surface* m_surface = nullptr;  // the window surface last drawn into, to notice a new one
    int m_surfaceWidth = 0;
    int m_surfaceHeight = 0;
    std::vector<SDL_Rect> m_dirty;  // presented since the last flip, in the picture's pixels
    std::vector<SDL_Rect> m_sent;   // of those, the ones already copied into the window surface
    bool m_bRepaint = false;        // the whole window at the next flip
    bool m_bFullScreen = false;
    int m_realX = 0;  // the window on the screen, as read back
    int m_realY = 0;
    int m_realWidth = 0;
    int m_realHeight = 0;
    int m_mouseX = 0;
    int m_mouseY = 0;
};

}  // namespace

PictureRect FitPicture(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return {};
    if (windowWidth == pictureWidth && windowHeight == pictureHeight)
        return {0, 0, pictureWidth, pictureHeight};
    const int64_t w = windowWidth, h = windowHeight, pw = pictureWidth, ph = pictureHeight;
    PictureRect place;
    if (w * ph <= h * pw) {  // the width decides
        place.width = windowWidth;
        place.height = static_cast<int>((w * ph + pw / 2) / pw);
    } else {
        place.height = windowHeight;
        place.width = static_cast<int>((h * pw + ph / 2) / ph);
    }
    place.x = (windowWidth - place.width) / 2;
    place.y = (windowHeight - place.height) / 2;
    return place;
}

std::unique_ptr<Display> CreateSdlWindowDisplay() {
    return std::make_unique<SdlWindowDisplay>();
}

SDL_Window* SdlWindowOf(Display& display) {
    auto* sdl = dynamic_cast<SdlWindowDisplay*>(&display);
    return sdl ? sdl->GetWindow() : nullptr;
}

}  // namespace plat
