#pragma once

#include "Common/platform/AppEvent.h"

#include <SDL2/SDL.h>

#include <vector>

// Turns the window system's events into the app's own records and hands each
// to the event entry point. Keeps what SDL reports only piecemeal: the fingers
// down (touch events report them all) and whether the last key press repeated
// (text input does not say). A quit event also requests the quit.
class SdlEvents {
public:
    void dispatch(SDL_Event const& sdl, SDL_Window* window, void (*event)(AppEvent const&));

private:
    void dispatchTouch(SDL_Event const& sdl, SDL_Window* window, AppEventType type, void (*event)(AppEvent const&));

    std::vector<AppTouch> fingers; // in the order they touched
    bool lastKeyRepeat = false;
};
