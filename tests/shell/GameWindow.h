#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <functional>
#include <string>
#include <sys/types.h>
#include <thread>

// The game's windows as the X server sees them: found by the owner's pid or
// by title, read and closed the way a window manager would.
class GameWindow {
public:
    GameWindow() : display(XOpenDisplay(nullptr)) { XSetErrorHandler(ignoreXError); }
    ~GameWindow() {
        if (display)
            XCloseDisplay(display);
    }
    GameWindow(GameWindow const&) = delete;
    GameWindow& operator=(GameWindow const&) = delete;

    bool connected() const { return display != nullptr; }

    // Waits until a mapped window of the process appears.
    Window find(pid_t pid, std::chrono::milliseconds timeout) {
        return waitFor(timeout, [&](Window w) {
            // Asked each time: the atom exists only once some window has set it.
            Atom const pidAtom = XInternAtom(display, "_NET_WM_PID", True);
            return pidAtom != None && ownerPid(w, pidAtom) == pid;
        });
    }

    // Waits until a mapped window of that exact title appears.
    Window findTitled(std::string const& name, std::chrono::milliseconds timeout) {
        return waitFor(timeout, [&](Window w) { return title(w) == name; });
    }

    // The bytes of the window's name, whatever type it is stored as: the
    // alert stores UTF-8 under a type of its own.
    std::string title(Window w) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        std::string result;
        if (XGetWindowProperty(display, w, XA_WM_NAME, 0, 256, False, AnyPropertyType, &type, &format, &count, &after,
                               &data) == Success &&
            data) {
            if (format == 8)
                result.assign(reinterpret_cast<char const*>(data), count);
            XFree(data);
        }
        return result;
    }

    XWindowAttributes attributes(Window w) {
        XWindowAttributes a{};
        XGetWindowAttributes(display, w, &a);
        return a;
    }

    // What a window manager sends when the close button is pressed.
    void close(Window w) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, w, False, NoEventMask, &e);
        XFlush(display);
    }

private:
    // Other tests' windows come and go while the tree is walked.
    static int ignoreXError(Display*, XErrorEvent*) { return 0; }

    Window waitFor(std::chrono::milliseconds timeout, std::function<bool(Window)> const& wanted) {
        auto const end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            if (Window w = search(DefaultRootWindow(display), wanted))
                return w;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return 0;
    }

    pid_t ownerPid(Window w, Atom pidAtom) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        pid_t pid = -1;
        if (XGetWindowProperty(display, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
                Success &&
            data) {
            if (count == 1)
                pid = pid_t(*reinterpret_cast<unsigned long*>(data));
            XFree(data);
        }
        return pid;
    }

    Window search(Window w, std::function<bool(Window)> const& wanted) {
        XWindowAttributes a{};
        if (wanted(w) && XGetWindowAttributes(display, w, &a) && a.map_state == IsViewable)
            return w;
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int n = 0;
        Window found = 0;
        if (XQueryTree(display, w, &root, &parent, &children, &n)) {
            for (unsigned int i = 0; i < n && !found; ++i)
                found = search(children[i], wanted);
            if (children)
                XFree(children);
        }
        return found;
    }

    Display* display;
};
