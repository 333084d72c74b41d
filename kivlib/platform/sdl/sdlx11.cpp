/*
 * Asks the X server directly about an SDL window, maps it, and sleeps until its connection has
 * input. Each call first gets the Xlib connection and window id from SDL through GetX11 and
 * returns false if there is none. Nothing is kept between calls, and the connection stays SDL's,
 * so it is not closed here. Without X11 support the same functions just return false.
 */
#include "kivlib/platform/sdl/sdlx11.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(DRAVO_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <poll.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#define DRAVO_X11_WINDOW 1
#endif

namespace plat::x11 {

#ifdef DRAVO_X11_WINDOW
namespace {

bool GetX11(SDL_Window* window, ::Display*& display, ::Window& handle) {
    if (!window) return false;
    SDL_SysWMinfo info;
    // SDL reads this version to know the layout of info, so it must be set before the query.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    display = info.info.x11.display;
    handle = info.info.x11.window;
    return display != nullptr && handle != 0;
}

}  // namespace

bool IsOnX(SDL_Window* window) {
    ::Display* display = nullptr;
    ::Window handle = 0;
    return GetX11(window, display, handle);
}

bool GetWindowGeometry(SDL_Window* window, int& x, int& y, int& width, int& height) {
    ::Display* display = nullptr;
    ::Window handle = 0;
    if (!GetX11(window, display, handle)) return false;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, handle, &attributes)) return false;
    ::Window child = 0;
    // The window's own origin translated to the root gives screen coordinates; attributes.x and y
    // would be relative to its parent, which may be a window manager's frame.
    if (!XTranslateCoordinates(display, handle, attributes.root, 0, 0, &x, &y, &child)) return false;
    width = attributes.width;
    height = attributes.height;
    return true;
}

bool HasWindowManager(SDL_Window* window) {
    ::Display* display = nullptr;
    ::Window handle = 0;
    if (!GetX11(window, display, handle)) return false;
    // True means look up only: the atom is 0 if no client has ever created it.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == 0) return false;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                          &type, &format, &count, &after, &data);
    // Xlib hands back format 32 items as longs, the size of a Window, so the cast reads one whole
    // id.
    const bool found = status == Success && type == XA_WINDOW && format == 32 && count == 1 && data &&
                       *reinterpret_cast<::Window*>(data) != 0;
    if (data) XFree(data);
    return found;
}

// With a timeout of 600 ms the request goes out at about 0, 250 and 500 ms, the state is checked
// about every 5 ms, and false comes back at 600.
bool MapWindow(SDL_Window* window, int timeoutMs) {
    ::Display* display = nullptr;
    ::Window handle = 0;
    if (!GetX11(window, display, handle)) return false;
    constexpr Uint64 kAskAgainMs = 250;
    const Uint64 start = SDL_GetTicks64();
    Uint64 asked = 0;
    for (bool first = true;; first = false) {
        XWindowAttributes attributes;
        if (!first && XGetWindowAttributes(display, handle, &attributes) &&
            attributes.map_state == IsViewable)
            return true;
        const Uint64 now = SDL_GetTicks64();
        if (now - start >= static_cast<Uint64>(timeoutMs)) return false;
        if (first || now - asked >= kAskAgainMs) {
            XMapRaised(display, handle);
            XFlush(display);
            asked = now;
        }
        SDL_Delay(5);
    }
}

// True means the wait was done here, not that input came: a poll that times out gives true as
// well.
bool WaitForInput(SDL_Window* window, int ms) {
    ::Display* display = nullptr;
    ::Window handle = 0;
    if (!GetX11(window, display, handle)) return false;
    // Events already read from the connection wait in Xlib's queue.
    if (XEventsQueued(display, QueuedAfterFlush) > 0) return true;
    pollfd connection{};
    connection.fd = ConnectionNumber(display);
    connection.events = POLLIN;
    poll(&connection, 1, ms);
    return true;
}

#else

bool IsOnX(SDL_Window*) {
    return false;
}

bool WaitForInput(SDL_Window*, int) {
    return false;
}

bool GetWindowGeometry(SDL_Window*, int&, int&, int&, int&) {
    return false;
}

bool HasWindowManager(SDL_Window*) {
    return false;
}

bool MapWindow(SDL_Window*, int) {
    return false;
}

#endif

}  // namespace plat::x11
