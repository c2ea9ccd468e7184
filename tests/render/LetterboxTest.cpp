#include "tests/shell/ProgramRun.h"

#include <gtest/gtest.h>

// After gtest: the X headers define None, a name gtest uses.
#include "tests/shell/GameWindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdlib>
#include <thread>

using namespace std::chrono_literals;

namespace {

bool isBlack(XImage* image, int x, int y) { return (XGetPixel(image, x, y) & 0xffffff) == 0; }

}

// A window much wider than 4:3 shows the virtual screen between two equal black bars.
TEST(Letterbox, ResizedWindowShowsThePictureBetweenEqualBars) {
    GameWindow windows;
    if (!windows.connected())
        GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    ProgramRun run({"--level", "grass-2-01"});
    ASSERT_TRUE(run.started());
    Window const w = windows.find(run.processId(), RunLimit);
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
    for (auto const end = std::chrono::steady_clock::now() + RunLimit; std::chrono::steady_clock::now() < end;) {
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
