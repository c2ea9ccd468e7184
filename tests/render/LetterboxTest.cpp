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

// Tells one shown frame from another: the level moves on every frame.
unsigned long pictureKey(XImage* image) {
    unsigned long key = 0;
    for (int y = 0; y < image->height; y += 7)
        for (int x = 0; x < image->width; x += 7)
            key = key * 31 + XGetPixel(image, x, y);
    return key;
}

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

    // The first resize can come before the game has taken its own size, and
    // be lost: the window is asked again until it is 1000 x 500 and the game
    // draws to fit it. Each time the game shows a new picture that does not
    // fit, the window goes through another size so that the game hears of a
    // change; ten such pictures say that it does not fit its window.
    auto const resize = [&](int width) {
        XResizeWindow(display, w, unsigned(width), 500);
        XSync(display, False);
    };
    resize(1000);
    XImage* image = nullptr;
    int left = 0, right = 0;
    int unfitted = 0;
    unsigned long lastUnfitted = 0;
    // A loaded machine or a sanitizer build can take a while to show its first frame.
    for (auto const end = std::chrono::steady_clock::now() + RunLimit;
         run.running() && std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(200ms)) {
        if (windows.attributes(w).width != 1000 || windows.attributes(w).height != 500) {
            resize(1000);
            continue;
        }
        if (image)
            XDestroyImage(image);
        image = XGetImage(display, w, 0, 0, 1000, 500, AllPlanes, ZPixmap);
        if (!image)
            continue;
        left = right = 0;
        while (left < 1000 && isBlack(image, left, 250))
            ++left;
        while (right < 1000 && isBlack(image, 999 - right, 250))
            ++right;
        if (left > 100 && left < 400)
            break;
        if (left < 1000 && pictureKey(image) != lastUnfitted) {
            // A new picture, but not one drawn for this size.
            lastUnfitted = pictureKey(image);
            if (++unfitted == 10)
                break;
            resize(999);
            resize(1000);
        }
    }
    ASSERT_NE(image, nullptr) << run.standardError();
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
