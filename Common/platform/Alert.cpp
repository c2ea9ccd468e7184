/*
 * Shows an error box over the app's window, copying both views first because SDL needs
 * null-terminated strings.
 */
#include "Common/platform/Alert.h"

#include "Common/platform/App.h"

#include <SDL2/SDL.h>

#include <string>

void showCriticalAlert(std::string_view title, std::string_view text) {
    if (!appRunning())
        return;
    std::string const t(title);
    std::string const m(text);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, t.c_str(), m.c_str(), static_cast<SDL_Window*>(appNativeWindow()));
}
