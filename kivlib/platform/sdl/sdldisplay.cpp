#include "kivlib/platform/sdl/sdldisplay.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "kivlib/platform/sdl/sdlservices.h"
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

class SdlWindowDisplay : public Display {
public:
    ~SdlWindowDisplay() override { Close(); }

    bool Open(int width, int height, const std::string& title) override {
        if (m_window) return true;
        if (!StartVideo()) return false;
        m_window = SDL_CreateWindow(Cp1252ToUtf8(title).c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_SHOWN);
        if (!m_window) return false;
        m_renderer = SDL_CreateRenderer(m_window, -1, 0);
        if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
        if (m_renderer)
            m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                          width, height);
        if (!m_texture) {
            Close();
            return false;
        }
        m_width = width;
        m_height = height;
        // Full screen shows the picture scaled and centred; mouse events come back in its pixels.
        SDL_RenderSetLogicalSize(m_renderer, width, height);
        SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(m_texture, SDL_ScaleModeNearest);
        ClearTexture();
        SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
        SDL_StartTextInput();
        m_bPending = true;
        Flip();
        return true;
    }

    void Close() override {
        if (m_texture) SDL_DestroyTexture(m_texture);
        if (m_renderer) SDL_DestroyRenderer(m_renderer);
        if (m_window) SDL_DestroyWindow(m_window);
        m_texture = nullptr;
        m_renderer = nullptr;
        m_window = nullptr;
        m_bFullScreen = false;
    }

    bool IsOpen() const override { return m_window != nullptr; }

    void SetTitle(const std::string& title) override {
        if (m_window) SDL_SetWindowTitle(m_window, Cp1252ToUtf8(title).c_str());
    }

    void Present(const uint8_t* pixels, int pitch, int x, int y, int width, int height) override {
        if (!m_texture || !pixels) return;
        // Clip to the texture, moving the source with the destination.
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
        if (x + width > m_width) width = m_width - x;
        if (y + height > m_height) height = m_height - y;
        if (width <= 0 || height <= 0) return;
        SDL_Rect rect{x, y, width, height};
        void* texels = nullptr;
        int texPitch = 0;
        if (SDL_LockTexture(m_texture, &rect, &texels, &texPitch) != 0) return;
        // B,G,R,A in memory is ARGB8888 on a little-endian machine.
        for (int row = 0; row < height; ++row)
            std::memcpy(static_cast<uint8_t*>(texels) + static_cast<intptr_t>(row) * texPitch,
                        pixels + static_cast<intptr_t>(row) * pitch, static_cast<size_t>(width) * 4);
        SDL_UnlockTexture(m_texture);
        m_bPending = true;
    }

    void Flip() override {
        if (!m_renderer || !m_bPending) return;
        m_bPending = false;
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        SDL_RenderCopy(m_renderer, m_texture, nullptr, nullptr);
        SDL_RenderPresent(m_renderer);
    }

    bool SetFullScreen(bool fullScreen) override {
        if (!m_window) return false;
        if (!fullScreen) {
            if (SDL_SetWindowFullscreen(m_window, 0) != 0) return false;
            m_bFullScreen = false;
            SDL_SetTextureScaleMode(m_texture, SDL_ScaleModeNearest);
        } else {
            // The desktop keeps its mode; the picture is scaled to fit, centred on black.
            const bool done = SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
            if (!done) return false;
            m_bFullScreen = true;
            SDL_SetTextureScaleMode(m_texture, SDL_ScaleModeLinear);
        }
        m_bPending = true;
        Flip();
        return true;
    }

    bool IsFullScreen() const override { return m_bFullScreen; }

    void Minimize() override {
        if (m_window) SDL_MinimizeWindow(m_window);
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

    // Through the window's place on the desktop and the renderer's logical scaling, the same
    // mapping SDL gives mouse events.
    bool ScreenToClient(int& x, int& y) override {
        if (!m_window || !m_renderer) return false;
        int wx = 0, wy = 0;
        SDL_GetWindowPosition(m_window, &wx, &wy);
        float lx = 0, ly = 0;
        SDL_RenderWindowToLogical(m_renderer, x - wx, y - wy, &lx, &ly);
        x = static_cast<int>(std::floor(lx));
        y = static_cast<int>(std::floor(ly));
        return true;
    }

    bool ClientToScreen(int& x, int& y) override {
        if (!m_window || !m_renderer) return false;
        int wx = 0, wy = 0;
        SDL_GetWindowPosition(m_window, &wx, &wy);
        int px = 0, py = 0;
        SDL_RenderLogicalToWindow(m_renderer, static_cast<float>(x), static_cast<float>(y), &px, &py);
        x = px + wx;
        y = py + wy;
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
        SDL_WaitEventTimeout(nullptr, ms);
    }

private:
    void ClearTexture() {
        void* texels = nullptr;
        int texPitch = 0;
        if (SDL_LockTexture(m_texture, nullptr, &texels, &texPitch) != 0) return;
        std::memset(texels, 0, static_cast<size_t>(texPitch) * m_height);
        SDL_UnlockTexture(m_texture);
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
                        m_bPending = true;
                        Flip();
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEMOTION:
                m_mouseX = event.motion.x;
                m_mouseY = event.motion.y;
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
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
    int m_width = 0;
    int m_height = 0;
    bool m_bPending = false;
    bool m_bFullScreen = false;
    int m_mouseX = 0;
    int m_mouseY = 0;
};

}  // namespace

std::unique_ptr<Display> CreateSdlWindowDisplay() {
    return std::make_unique<SdlWindowDisplay>();
}

}  // namespace plat
