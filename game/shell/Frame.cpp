#include "game/shell/EntryPoints.h"

#include "Common/Realtime.h"
#include "game/shell/Globals.h"

void frame()
{
    Realtime::update();
    for (InputEvent const& e : engine.input.events) {
        if (e.type == InputEventType::Resized)
            engine.screen.update({e.sizes[0], e.sizes[1]}, appDpiScale(), Screen::safeAreaInsets());
    }
    appClearWindow(0, 0, 0, 1);
    engine.input.events.clear();
}
