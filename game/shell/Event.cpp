#include "game/shell/EntryPoints.h"

#include "Common/Input.h"
#include "game/shell/Globals.h"

void event(AppEvent const& e)
{
    KeyModifiers const m = KeyModifiersFromAppEvent(e);
    // The event still goes on to the game.
    if (isQuitShortcut(e, m))
        requestQuit();
    translateEvent(engine.input, e, engine.screen, true);
}
