#include "tests/shell/ProgramRun.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdlib>
#include <thread>

using namespace std::chrono_literals;

namespace {

int ignoreXError(Display*, XErrorEvent*) { return 0; }

// The game's window, found by its owner's pid.
Window findWindow(Display* display, Window w, pid_t pid) {
    Atom const pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom != None) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
                Success &&
            data) {
            bool ours = count == 1 && pid_t(*reinterpret_cast<unsigned long*>(data)) == pid;
            XFree(data);
            XWindowAttributes a{};
            if (ours && XGetWindowAttributes(display, w, &a) && a.map_state == IsViewable)
                return w;
        }
    }
    Window root = 0, parent = 0, found = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    if (XQueryTree(display, w, &root, &parent, &children, &n)) {
        for (unsigned int i = 0; i < n && !found; ++i)
            found = findWindow(display, children[i], pid);
        if (children)
            XFree(children);
    }
    return found;
}

bool isBlack(XImage* image, int x, int y) { return (XGetPixel(image, x, y) & 0xffffff) == 0; }

}

// A window much wider than 4:3 shows the virtual screen between two equal black bars.
TEST(Letterbox, ResizedWindowShowsThePictureBetweenEqualBars) {
    Display* display = std::getenv("DISPLAY") ? XOpenDisplay(nullptr) : nullptr;
    if (!display)
        GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    XSetErrorHandler(ignoreXError);
    ProgramRun run({"--level", "grass-2-01"});
    ASSERT_TRUE(run.started());
    Window w = 0;
    for (auto const end = std::chrono::steady_clock::now() + RunLimit; !w && std::chrono::steady_clock::now() < end;) {
        w = findWindow(display, DefaultRootWindow(display), run.processId());
        if (!w)
            std::this_thread::sleep_for(20ms);
    }
    ASSERT_NE(w, 0u) << run.standardError();
    XResizeWindow(display, w, 1000, 500);
    XSync(display, False);

    XWindowAttributes a{};
    XGetWindowAttributes(display, w, &a);
    ASSERT_EQ(a.width, 1000);
    ASSERT_EQ(a.height, 500);
    // Start-up may still be loading: wait until a frame of the new size is shown.
    XImage* image = nullptr;
    int left = 0, right = 0;
    // A loaded machine or a sanitizer build can take a while to show its first frame.
    for (int attempt = 0; attempt < 600; ++attempt) {
        if (image)
            XDestroyImage(image);
        image = XGetImage(display, w, 0, 0, 1000, 500, AllPlanes, ZPixmap);
        ASSERT_NE(image, nullptr);
        left = right = 0;
        while (left < 1000 && isBlack(image, left, 250))
            ++left;
        while (right < 1000 && isBlack(image, 999 - right, 250))
            ++right;
        if (left > 100 && left < 400)
            break;
        std::this_thread::sleep_for(200ms);
    }
    // 4:3 of 500 rows is 666.7 columns, leaving about 166.7 on each side.
    EXPECT_NEAR(left, 167, 2);
    EXPECT_NEAR(right, 167, 2);
    EXPECT_FALSE(isBlack(image, 500, 250));
    EXPECT_FALSE(isBlack(image, 500, 2)); // no bars at the top
    XDestroyImage(image);
    XCloseDisplay(display);

    run.stop(SIGTERM);
    EXPECT_EQ(run.wait(RunLimit), 0) << run.standardError();
}
