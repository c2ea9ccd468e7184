/*
 * Keeps SDL's window and GL context as untyped pointers, so the header needs no SDL types. open
 * stores them only once both exist; close and swap test them first, and so do nothing before open
 * or after it failed.
 */
#include "Common/platform/HeadlessContext.h"

#include <SDL.h>

bool HeadlessContext::open(int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    // Set before the window is created, because SDL chooses the window's pixel format from these
    // attributes.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* w = SDL_CreateWindow("brakmoor-test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!w)
        return false;
    SDL_GLContext c = SDL_GL_CreateContext(w);
    if (!c) {
        SDL_DestroyWindow(w);
        return false;
    }
    SDL_GL_MakeCurrent(w, c);
    window = w;
    context = c;
    return true;
}

void HeadlessContext::close() {
    // The context goes before its window. Clearing both pointers afterwards lets the destructor
    // call close again.
    if (context)
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    if (window)
        SDL_DestroyWindow(static_cast<SDL_Window*>(window));
    context = nullptr;
    window = nullptr;
}

void HeadlessContext::swap() {
    if (window)
        SDL_GL_SwapWindow(static_cast<SDL_Window*>(window));
}
