#include "game/shell/EntryPoints.h"

#include "Common/Input.h"
#include "Common/platform/DebugGui.h"
#include "game/shell/Globals.h"

void event(AppEvent const& e) {
    KeyModifiers const m = KeyModifiersFromAppEvent(e);
    // The event still goes on to the game.
    if (isQuitShortcut(e, m))
        requestQuit();
    // The debug GUI sees every event first; what it takes, the game does not.
    bool take = true;
    if (parameters.debug)
        take = !DebugGui::processEvent(e.native);
    translateEvent(engine.input, e, engine.screen, take);
}
