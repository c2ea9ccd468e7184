#include "tests/shell/ProgramRun.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

using namespace std::chrono_literals;

// Start-up loads every data file; a sanitizer build on a busy machine needs time.
constexpr auto startLimit = 60s;

namespace {

// Other tests' windows come and go while the tree is walked.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

// The program's window as the X server sees it, found by the owner's pid.
class GameWindow {
public:
    GameWindow() : display(XOpenDisplay(nullptr)) { XSetErrorHandler(ignoreXError); }
    ~GameWindow() {
        if (display)
            XCloseDisplay(display);
    }

    bool connected() const { return display != nullptr; }

    // Waits until a mapped window of the process appears.
    Window find(pid_t pid, std::chrono::milliseconds timeout) {
        auto const end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            if (Window w = search(DefaultRootWindow(display), pid))
                return w;
            std::this_thread::sleep_for(20ms);
        }
        return 0;
    }

    std::string title(Window w) {
        char* name = nullptr;
        std::string result;
        if (XFetchName(display, w, &name) && name)
            result = name;
        if (name)
            XFree(name);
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
    Window search(Window w, pid_t pid) {
        Atom const pidAtom = XInternAtom(display, "_NET_WM_PID", True);
        if (pidAtom != None) {
            Atom type = None;
            int format = 0;
            unsigned long count = 0, after = 0;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(display, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                                   &data) == Success &&
                data) {
                bool const ours = count == 1 && pid_t(*reinterpret_cast<unsigned long*>(data)) == pid;
                XFree(data);
                XWindowAttributes a{};
                if (ours && XGetWindowAttributes(display, w, &a) && a.map_state == IsViewable)
                    return w;
            }
        }
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int n = 0;
        Window found = 0;
        if (XQueryTree(display, w, &root, &parent, &children, &n)) {
            for (unsigned int i = 0; i < n && !found; ++i)
                found = search(children[i], pid);
            if (children)
                XFree(children);
        }
        return found;
    }

    Display* display;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY") || !window.connected())
            GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    }
    GameWindow window;
};

}

TEST_F(WindowTest, OpensItsWindowRunsFramesAndEndsCleanlyOnSigterm) {
    ProgramRun run({});
    ASSERT_TRUE(run.started());
    Window const w = window.find(run.processId(), startLimit);
    ASSERT_NE(w, 0u) << run.standardError();
    EXPECT_EQ(window.title(w), "Brakmoor");
    XWindowAttributes const a = window.attributes(w);
    EXPECT_EQ(a.width, 1024);
    EXPECT_EQ(a.height, 768);

    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(run.running()) << run.standardError();
    kill(run.processId(), SIGTERM);
    EXPECT_EQ(run.wait(startLimit), 0) << run.standardError();
    // Also no sanitizer report in a sanitizer build.
    EXPECT_EQ(run.standardError(), "");
}

TEST_F(WindowTest, ClosingTheWindowEndsTheProgramCleanly) {
    ProgramRun run({});
    ASSERT_TRUE(run.started());
    Window const w = window.find(run.processId(), startLimit);
    ASSERT_NE(w, 0u) << run.standardError();
    std::this_thread::sleep_for(300ms);
    window.close(w);
    EXPECT_EQ(run.wait(startLimit), 0) << run.standardError();
    EXPECT_EQ(run.standardError(), "");
}

TEST_F(WindowTest, AHeadlessRunQuitsFromStartUpAndEndsCleanly) {
    // The quickest headless run: a soak of a level that does not exist.
    ProgramRun run({"--soak", "no-such-level"});
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.wait(startLimit), 0) << run.standardError();
}
