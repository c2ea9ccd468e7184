#pragma once

#include "Common/platform/AppEvent.h"

// The app: one window with a GL 3.3 core context, driving the game's four entry
// points on the main thread (start-up once, a frame per display refresh, an event
// per input event, shutdown once) until a quit is requested.
struct AppDescription {
    void (*init)() = nullptr;
    void (*frame)() = nullptr;
    void (*event)(AppEvent const&) = nullptr;
    void (*cleanup)() = nullptr;
    int width = 0;
    int height = 0;
    char const* title = "";
    bool highDpi = false;
    // Does its work in start-up and quits before the first frame: it runs
    // with no display at all, on a window nobody sees.
    bool headless = false;
};

// Returns the process exit status: the one the quit asked for (0 unless said
// otherwise), 1 when no window or GL context could be made, or when there is
// no display and the run is not headless.
int runApp(AppDescription const& description);

// Ends the app after the current callback; shutdown still runs. Also what the
// window's close button, SIGTERM, SIGINT and SIGHUP do. A run that failed
// asks for a non-zero exit status; the highest asked for is the run's. Main
// thread only.
void requestQuit(int exitStatus = 0);
bool quitRequested();

// True between the window's creation and its destruction.
bool appRunning();

// The drawable in pixels and the pixels per point.
int appWidth();
int appHeight();
float appDpiScale();

// The window system's window (SDL_Window*) and GL context, for the debug GUI's
// backend; null while no window exists.
void* appNativeWindow();
void* appNativeContext();
