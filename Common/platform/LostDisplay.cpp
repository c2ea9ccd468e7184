#include "Common/platform/LostDisplay.h"

#include "Common/platform/App.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdio>

namespace {

bool lost = false;

// Called for any connection of the process that breaks, on the thread that
// noticed: the main thread, which alone talks to the window system.
int onConnectionLost(Display* display) {
    if (!lost) {
        lost = true;
        std::fprintf(stderr, "Lost the display %s; the game ends.\n", DisplayString(display));
    }
    requestQuit(1);
    return 0;
}

// Returning instead of exiting: from here on every call on the connection
// fails at once, so the frame finishes, and the shutdown runs after it.
void carryOn(Display*, void*) {}

}

bool displayLost() { return lost; }

void watchForLostDisplay(void* sdlWindow) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(static_cast<SDL_Window*>(sdlWindow), &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    XSetIOErrorHandler(onConnectionLost);
    // The window's connection; on any other the X library still ends the
    // process, by exit().
    XSetIOErrorExitHandler(info.info.x11.display, carryOn, nullptr);
}
