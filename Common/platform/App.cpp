#include "Common/platform/App.h"

#include "Common/platform/FrameLimiter.h"
#include "Common/platform/LostDisplay.h"
#include "Common/platform/RepeatedLines.h"
#include "Common/platform/SdlEvents.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <string>

namespace {

// Written by the signal handler, so lock-free and nothing else.
std::atomic<bool> quitFlag{false};
static_assert(std::atomic<bool>::is_always_lock_free);

// The status the quit asks for; main thread only.
int exitStatus = 0;

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;

void onTerminate(int) { quitFlag.store(true); }

void installSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = onTerminate;
    // Interrupted calls inside the window system's libraries must carry on.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    // Closing the terminal the game was started from.
    sigaction(SIGHUP, &action, nullptr);
}

// Keeps the GL driver that the context loaded in memory until the process ends.
// Unloaded at shutdown, it takes with it the statics that point at its own
// one-time allocations, which leak checkers then report as ours.
void pinGraphicsDriver() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            char const* name = info->dlpi_name;
            // libEGL: the window of a display-less (headless) run sits on EGL.
            if (name &&
                (std::strstr(name, "_dri.so") || std::strstr(name, "libgallium") || std::strstr(name, "libEGL")))
                dlopen(name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

float pixelsPerPoint() {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &pw, &ph);
    return w > 0 ? float(pw) / float(w) : 1.0f;
}

// The display that the environment names for a window, or null.
char const* namedDisplay() {
    for (char const* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (char const* name = std::getenv(variable); name && *name)
            return name;
    return nullptr;
}

// Whether SDL reached a window system rather than falling back to a driver
// that shows nothing, as it does when the named display refuses to connect.
bool reachedWindowSystem() {
    char const* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

// Starts SDL's video and events. A windowed run needs a window system: an X
// server refuses new clients for a moment while it resets, which a test
// server does whenever its last client leaves, so a named display that
// refuses is asked again for a while before the run gives up. The wait is
// told once, and what the libraries under SDL say at each attempt once too.
bool startVideo(bool headless) {
    constexpr auto Patience = std::chrono::seconds(10);
    auto const deadline = std::chrono::steady_clock::now() + Patience;
    RepeatedLines fromBelow;
    bool waiting = false;
    for (;;) {
        fromBelow.begin();
        bool const started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        bool const reached = started && (headless || reachedWindowSystem());
        // Kept: SDL_Quit clears it.
        std::string const error = SDL_GetError();
        if (!reached)
            SDL_Quit();
        fromBelow.end();
        if (reached)
            return true;
        char const* display = headless ? nullptr : namedDisplay();
        if (display && std::chrono::steady_clock::now() < deadline) {
            if (!waiting)
                std::fprintf(stderr, "Waiting for the display %s to answer.\n", display);
            waiting = true;
            SDL_Delay(50);
            continue;
        }
        if (!started)
            std::fprintf(stderr, "Cannot open a window: %s\n", error.c_str());
        else if (!display)
            std::fprintf(stderr, "Cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY names one). "
                                 "The headless runs --soak and --checklevels need none.\n");
        else
            std::fprintf(stderr, "Cannot open a window: the display %s does not answer.\n", display);
        return false;
    }
}

int refreshRate() {
    SDL_DisplayMode mode{};
    int const display = SDL_GetWindowDisplayIndex(window);
    return display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
}

}

// Leak-checking builds: the system libraries under the window keep a few
// allocations to the end of the process that are theirs to free, not ours.
extern "C" char const* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libX11.so\n";
}

extern "C" char const* __lsan_default_options() { return "print_suppressions=0"; }

void requestQuit(int status) {
    exitStatus = std::max(exitStatus, status);
    quitFlag.store(true);
}

bool quitRequested() { return quitFlag.load(); }

bool appRunning() { return window != nullptr; }

int appWidth() {
    int w = 0, h = 0;
    if (window)
        SDL_GL_GetDrawableSize(window, &w, &h);
    return w;
}

int appHeight() {
    int w = 0, h = 0;
    if (window)
        SDL_GL_GetDrawableSize(window, &w, &h);
    return h;
}

float appDpiScale() { return window ? pixelsPerPoint() : 1.0f; }

void* appNativeWindow() { return window; }

void* appNativeContext() { return context; }

int runApp(AppDescription const& app) {
    installSignalHandlers();
    // Our own handlers turn SIGTERM, SIGINT and SIGHUP into a quit request.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without a window system SDL falls back to a driver that shows nothing; a
    // window there would run unseen for ever.
    if (!startVideo(app.headless))
        return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    if (app.highDpi)
        flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    window = SDL_CreateWindow(app.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, app.width, app.height, flags);
    if (!window) {
        std::fprintf(stderr, "Cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        std::fprintf(stderr, "Cannot create an OpenGL 3.3 core context: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        window = nullptr;
        SDL_Quit();
        return 1;
    }
    SDL_GL_MakeCurrent(window, context);
    watchForLostDisplay(window);
    pinGraphicsDriver();
    bool const vsync = SDL_GL_SetSwapInterval(1) == 0;
    SDL_StartTextInput();

    FrameLimiter limiter;
    limiter.start(vsync, refreshRate());
    SdlEvents events;
    app.init();
    while (!quitRequested()) {
        SDL_Event sdl;
        while (SDL_PollEvent(&sdl))
            events.dispatch(sdl, window, app.event);
        if (quitRequested())
            break;
        // Minimised: nothing to draw into.
        if (appWidth() <= 0 || appHeight() <= 0) {
            SDL_Delay(16);
            continue;
        }
        app.frame();
        SDL_GL_SwapWindow(window);
        limiter.endFrame();
    }
    app.cleanup();
    // SDL would wait for ever for a lost server to confirm the window's end.
    if (displayLost())
        return exitStatus;

    SDL_StopTextInput();
    SDL_GL_DeleteContext(context);
    context = nullptr;
    SDL_DestroyWindow(window);
    window = nullptr;
    SDL_Quit();
    return exitStatus;
}
